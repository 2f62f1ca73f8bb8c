/*
 * Runs the generation of the monthly trial-balance XML end to end and checks what it leaves
 * behind: the document, the database rows, the memo lines, the dialogs and the status rows. A test
 * first fills the database, with diary postings that still have to be calculated or with ready
 * balance rows for the month, then queues the answers to the questions, then calls gera(). The
 * answers have to be queued before the run, in the order in which the questions come. The recorded
 * screen and the saved XML are shared through the fixture, and are read only after the run.
 * Parameterised suites repeat one scenario with different answers, totals, moments of cancelling
 * or dates.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "monthly/contacontabil/ContaContabilTeste.h"
#include "monthly/contacontabil/GeracaoContasContabeis.h"
#include "support/Arquivos.h"
#include "support/PastaTemporaria.h"
#include "xml/ValidadorXsd.h"

namespace audesp::teste {
namespace {

using ContasContabeisTest = ContaContabilTeste;

const char* const Sucesso = "Arquivos gerados com sucesso!";
const char* const ComErros = "Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!";
// A run that wrote no file never says "Arquivos gerados".
const char* const NadaGeradoComErros =
    "Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!";
// Compared as a whole string, so the carriage returns, the accents and the blank before the last
// question mark all count.
const std::string PerguntaRecalculo =
    "Deseja recalcular o balancete?\rJá foi encontrado um arquivo contendo o calculo do "
    "BALANCETE-ISOLADO do mês de Maio!\rDeseja recalcular antes de gerar o arquivo XML ?";

// The May balance of entity 1 as the calculation gives it from diarioDeMaio(): every account of the
// chart under the four analytic accounts, in account order.
std::vector<std::string> BalanceteDeMaio()
{
    // An item reads account, entity code, opening balance and its nature, credits, debits, closing
    // balance and its nature, joined by bars.
    std::vector<std::string> itens;
    // Gives one set of values to a whole branch: with a single analytic account below them, the
    // synthetic accounts carry the same sums as that account.
    const auto nivel = [&](std::initializer_list<const char*> contas, const std::string& valores) {
        for (const char* conta : contas) itens.push_back(std::string(conta) + "|6291|" + valores);
    };
    // A debit balance grows with debits: 1000.00 - 250.00 + 400.00 = 1150.00. This branch has six
    // accounts and the other three have five, which makes the 21 rows that other checks count.
    nivel({"100000000", "110000000", "111000000", "111110000", "111110100", "111110101"},
          "1000.00|D|250.00|400.00|1150.00|D");
    // A credit balance grows with credits: 1000.00 + 300.00 - 250.00 = 1050.00.
    nivel({"200000000", "210000000", "211000000", "211110000", "211110100"}, "1000.00|C|300.00|250.00|1050.00|C");
    // A zero opening balance still carries a nature when the account has movement, D here and C in
    // the next branch. Over the four analytic accounts credits and debits are both 950.00, and
    // 1150.00 + 300.00 equals 1050.00 + 400.00, so the month closes.
    nivel({"300000000", "310000000", "311000000", "311110000", "311110100"}, "0.00|D|0.00|300.00|300.00|D");
    nivel({"400000000", "450000000", "451000000", "451100000", "451100100"}, "0.00|C|400.00|0.00|400.00|C");
    return itens;
}

std::vector<std::string> perguntas(const TelaGravada& tela)
{
    // Keeps the order in which the boxes were shown and leaves out plain notices, so a comparison
    // with a full list also proves that no further question was asked.
    std::vector<std::string> textos;
    for (const auto& d : tela.dialogos)
        if (d.pergunta) textos.push_back(d.texto);
    return textos;
}

// The document follows the run context it is given: the request, what the checks worked out and the
// client record (its exercise, the by-code mode) changed after the context was built change nothing.
TEST_F(ContasContabeisTest, DocumentoSegueOContextoDaExecucaoNaoOCadastroDoCliente)
{
    diarioDeMaio();
    gera();
    ASSERT_TRUE(gerado()) << tela.textoMemo();
    // The first run supplies the expected content. The file is then removed, so that finding it
    // again proves the second run wrote it.
    const std::string esperado = DocumentoGravado(arquivo());
    // Kept in a local because the request fields change below, and the later checks must look at
    // the path of the first run.
    const std::filesystem::path destino = arquivo();
    std::filesystem::remove(destino);
    const ContextoExecucao contexto = contextoETrocaOsCampos();
    // The first run stored the calculated month, so this second run finds a balance and asks about
    // recalculating.
    tela.responde(ResultadoModal::mrNo);  // the month's balance stays as calculated
    GeracaoContasContabeis().ContasContabeis(mensais(), contexto);

    ASSERT_TRUE(std::filesystem::exists(destino)) << tela.textoMemo();
    EXPECT_EQ(DocumentoGravado(destino), esperado);
    // GoogleTest evaluates the streamed text only when the check fails, so front() is not reached
    // on an empty memo. Other checks here rely on the same thing.
    EXPECT_TRUE(tela.memo().empty()) << tela.memo().front();
}

TEST_F(ContasContabeisTest, MesSemBalanceteCalculaSemPerguntarEGravaODocumento)
{
    diarioDeMaio();
    // Two files under other names for the same month are planted with dummy content; a successful
    // run has to delete both.
    const auto antigo1 = pastaXml() / "BALANCETE-ISOLADO_CONTASCONTABEIS_2022_A_Maio.XML";
    const auto antigo2 = pastaXml() / "BALANCETE-ISOLADO_2022_Maio_CONTA-CONTABIL_A.XML";
    PastaTemporaria::grava(antigo1, "velho");
    PastaTemporaria::grava(antigo2, "velho");
    gera();

    ASSERT_TRUE(gerado()) << arquivo();
    EXPECT_FALSE(std::filesystem::exists(antigo1));
    EXPECT_FALSE(std::filesystem::exists(antigo2));
    EXPECT_TRUE(perguntas(tela).empty()) << perguntas(tela).front();
    EXPECT_TRUE(tela.memo().empty()) << tela.memo().front();
    EXPECT_THAT(dialogos(), ::testing::Contains(Sucesso));

    const std::string nome = arquivo().filename().string();
    // An ASSERT, since the next checks index into the rows.
    ASSERT_EQ(tela.linhas().size(), 2u);
    EXPECT_EQ(tela.linhas()[0].descricao, "Descritor");
    EXPECT_EQ(tela.linhas()[1].descricao, "ContaContabil");
    for (const LinhaArquivo& l : tela.linhas()) {
        EXPECT_EQ(l.arquivo, nome) << "the calculation's and the writer's texts leave the label as it was";
        EXPECT_EQ(l.status, StatusArquivo::Concluido);
    }
    // One record for each account of the branches in BalanceteDeMaio().
    EXPECT_EQ(tela.linhas()[1].registros, "21");
    EXPECT_THAT(tela.labels, ::testing::Contains("Salvando Arquivo..."));

    const LeituraXml xml = leitura();
    EXPECT_EQ(LeituraXml::nome(xml.raiz()), "BalanceteContabilGeral");
    EXPECT_EQ(LeituraXml::namespaceDe(xml.raiz()), "http://www.tce.sp.gov.br/audesp/xml/dadoscontabeis");
    const std::string texto = PastaTemporaria::le(arquivo());
    // Looks at the raw text, because a parsed tree would not show the order in which the prefixes
    // are declared on the root.
    EXPECT_NE(texto.find("<BalanceteContabilGeral xmlns=\"http://www.tce.sp.gov.br/audesp/xml/dadoscontabeis\" "
                         "xmlns:aux=\"http://www.tce.sp.gov.br/audesp/xml/auxiliar\" "
                         "xmlns:cadc=\"http://www.tce.sp.gov.br/audesp/xml/cadcontabeis\" "
                         "xmlns:gen=\"http://www.tce.sp.gov.br/audesp/xml/generico\""),
              std::string::npos)
        << texto.substr(0, 600);
    EXPECT_EQ(LeituraXml::atributo(xml.raiz(), "schemaLocation"),
              "http://www.tce.sp.gov.br/audesp/xml/dadoscontabeis ../dadoscontabeis/AUDESP_CONTASCONTABEIS_2022_A.XSD");
    EXPECT_EQ(contexto().mensal.esquemas.CONTASCONTABEIS, "AUDESP_CONTASCONTABEIS_2022_A") << "the run's name";
    // The names are compared as an ordered list, so a missing, extra or moved element fails here
    // before the single values are read.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(xml.caminho("Descritor")),
              (std::vector<std::string>{"gen:AnoExercicio", "gen:TipoDocumento", "gen:Entidade", "gen:Municipio",
                                        "gen:DataCriacaoXML", "gen:MesExercicio"}));
    EXPECT_EQ(xml.texto("Descritor/gen:AnoExercicio"), "2022");
    EXPECT_EQ(xml.texto("Descritor/gen:TipoDocumento"), "BALANCETE-ISOLADO-CONTA-CONTABIL");
    EXPECT_EQ(xml.texto("Descritor/gen:Entidade"), "6291");
    EXPECT_EQ(xml.texto("Descritor/gen:Municipio"), "6291");
    EXPECT_EQ(xml.texto("Descritor/gen:DataCriacaoXML"), "2022-06-10");
    EXPECT_EQ(xml.texto("Descritor/gen:MesExercicio"), "5");
    EXPECT_EQ(LeituraXml::nomesDosFilhos(xml.caminho("MovimentoMensal")),
              (std::vector<std::string>{"CodigoContabil", "MovimentoContabil"}));
    EXPECT_EQ(LeituraXml::nomesDosFilhos(xml.caminho("MovimentoMensal/MovimentoContabil")),
              (std::vector<std::string>{"SaldoInicial", "NatInicial", "MovimentoCredito", "MovimentoDebito",
                                        "SaldoFinal", "NatFinal"}));
    EXPECT_EQ(itens(), BalanceteDeMaio());

    const EsquemaXsd esquema(std::filesystem::path(AUDESP_SOURCE_DIR) / "tests/xml/xsd/UContasContabeis.xsd");
    // Each schema error becomes a failure of its own without ending the test, so one run shows
    // them all.
    for (const ErroDeValidacao& erro : esquema.Valida(arquivo()).erros) ADD_FAILURE() << erro.Texto();

    EXPECT_EQ(conta("SELECT COUNT(*) FROM PCASP_LOG WHERE TIPO_LANC = 'XML_CONTABIL' AND REF = '05' AND USUARIO = "
                    "'TESTE'"),
              1);
    // The calculation also stores its result: as many rows as the document has items, under the
    // entity's internal number 1 and not the code 6291.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONPLA_TCE_MES WHERE MES = 5 AND UG = 1"), 21);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONPLA_TCE_MES WHERE UG <> 1"), 0) << "only the run's entity is calculated";
}

struct CasoRecalculo {
    const char* nome;
    ResultadoModal resposta;
    bool recalculado;
    // GoogleTest finds this function by argument lookup and prints the case name in its messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const CasoRecalculo& c, std::ostream* saida) { *saida << c.nome; }
};

class RecalculoTest : public ContaContabilTeste, public ::testing::WithParamInterface<CasoRecalculo> {};

TEST_P(RecalculoTest, BalanceteGuardadoSoEhRecalculadoQuandoOUsuarioPede)
{
    // The diary is filled too, so that a recalculation has a source and its result can be told
    // apart from the stored rows.
    diarioDeMaio();
    // Stored rows whose closing balances disagree with their movements (the totals still close).
    linhaDoBalancete(5, 1, "111110101", "1000.00", "250.00", "400.00", "1100.00", "F");
    // Stored amounts are signed, with credit balances negative. The movement gives -1000.00 -
    // 300.00 + 250.00 = -1050.00, while the row says -1000.00. The stored closings still add up to
    // zero: 1100.00 - 1000.00 + 300.00 - 400.00.
    linhaDoBalancete(5, 1, "211110100", "-1000.00", "300.00", "250.00", "-1000.00");
    linhaDoBalancete(5, 1, "311110100", "0", "0", "300.00", "300.00");
    linhaDoBalancete(5, 1, "451100100", "0", "400.00", "0", "-400.00");
    // An account with neither balance nor movement stays in the document, but both of its natures
    // come out empty.
    linhaDoBalancete(5, 1, "711110100", "0", "0", "0", "0");
    // Belongs to another entity and must not show up in the document of entity 1.
    linhaDoBalancete(5, 2, "111110101", "5.00", "0", "0", "5.00");
    tela.responde(GetParam().resposta);
    gera();

    ASSERT_EQ(perguntas(tela), std::vector<std::string>{PerguntaRecalculo});
    EXPECT_EQ(tela.dialogos.front().titulo, "Recalcular Balancete?");
    ASSERT_TRUE(gerado());
    if (GetParam().recalculado) {
        // After a yes the stored rows are replaced: the synthetic accounts appear and 711110100 is
        // gone.
        EXPECT_EQ(itens(), BalanceteDeMaio());
        return;
    }
    // After a no the document holds just the accounts that were stored, with no synthetic levels
    // added. The closing of 111110101 is 1000.00 - 250.00 + 400.00 = 1150.00, not the stored
    // 1100.00.
    EXPECT_EQ(itens(), (std::vector<std::string>{"111110101|6291|1000.00|D|250.00|400.00|1150.00|D",
                                                 "211110100|6291|1000.00|C|300.00|250.00|1050.00|C",
                                                 "311110100|6291|0.00|D|0.00|300.00|300.00|D",
                                                 "451100100|6291|0.00|C|400.00|0.00|400.00|C",
                                                 "711110100|6291|0.00||0.00|0.00|0.00|"}))
        << "the closing balance comes from the opening balance and the movement, not from the stored one";
    EXPECT_EQ(linha("ContaContabil")->status, StatusArquivo::Concluido);
}

// The names become part of the test names, so they have to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Respostas, RecalculoTest,
                         ::testing::Values(CasoRecalculo{"NaoUsaAsLinhasGuardadas", ResultadoModal::mrNo, false},
                                           CasoRecalculo{"SimRecalculaDoDiario", ResultadoModal::mrYes, true}),
                         [](const auto& info) { return std::string(info.param.nome); });

struct CasoTotais {
    const char* nome;
    // Opening, credits, debits and closing of one more analytic row beside two that close.
    const char* si;
    // Kept as text like the other amounts, and handed to linhaDoBalancete() unchanged.
    const char* cr;
    const char* db;
    const char* sf;
    const char* mensagem;  // null: none
    friend void PrintTo(const CasoTotais& c, std::ostream* saida) { *saida << c.nome; }
};

class TotaisTest : public ContaContabilTeste, public ::testing::WithParamInterface<CasoTotais> {};

TEST_P(TotaisTest, OPrimeiroTotalDiferenteDeZeroDaSuaMensagemEODocumentoSaiComErro)
{
    const CasoTotais& c = GetParam();
    // These two rows cancel out in every total, so the row from the case alone decides whether the
    // month closes.
    linhaDoBalancete(5, 1, "111110101", "100.00", "0", "0", "100.00");
    linhaDoBalancete(5, 1, "211110100", "-100.00", "0", "0", "-100.00");
    linhaDoBalancete(5, 1, "311110100", c.si, c.cr, c.db, c.sf);
    // Neither synthetic accounts nor other entities count.
    linhaDoBalancete(5, 1, "100000000", "100.00", "7.00", "0", "93.00");
    // If this row or the synthetic one above were counted, even the closed case would report an
    // error: the opening total would be 103.00 instead of zero.
    linhaDoBalancete(5, 2, "111110101", "3.00", "0", "1.00", "4.00");
    tela.responde(ResultadoModal::mrNo);
    gera();

    ASSERT_TRUE(gerado()) << "the document is built all the same";
    const auto mensagens = dialogosComTitulo("BALANCETE COM ERROS!!!");
    // The closed case has to be free of the error box, and the checks below it do not apply.
    if (c.mensagem == nullptr) {
        EXPECT_TRUE(mensagens.empty()) << mensagens.front().texto;
        EXPECT_EQ(linha("ContaContabil")->status, StatusArquivo::Concluido);
        return;
    }
    // Exactly one box, even when several totals are off: the first case breaks all three and must
    // report the opening balance alone.
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0].texto, c.mensagem);
    EXPECT_EQ(mensagens[0].tipo, TipoDialogo::mtError);
    // The total error marks the balance row but not the header row, and the run is still entered
    // in the log.
    EXPECT_EQ(linha("ContaContabil")->status, StatusArquivo::Erro);
    EXPECT_EQ(linha("Descritor")->status, StatusArquivo::Concluido);
    EXPECT_EQ(registrosDoLog(), 1);
}

// The totals are tested in the order opening, movement, closing. In the SaldoFinal case opening
// and movement are zero and just the stored closing is 3.00, so the check has to add up the stored
// column; a closing worked out from the movement would be zero and pass.
INSTANTIATE_TEST_SUITE_P(
    Casos, TotaisTest,
    ::testing::Values(
        CasoTotais{"SaldoInicialMesmoComOsOutrosErrados", "0.01", "1.00", "0", "5.00",
                   "O total do Saldo inicial do balancete está diferente de zero! Entre no diário audesp, anexos, e "
                   "confira o balancete!"},
        CasoTotais{"Movimento", "0", "0", "2.50", "0",
                   "O total do movimento de crédito não confere com o total de movimento de débito! Entre no diário "
                   "audesp, anexos, e confira o balancete!"},
        CasoTotais{"SaldoFinal", "0", "0", "0", "3.00",
                   "O total do Saldo Final do balancete está diferente de zero! Entre no diário audesp, anexos, e "
                   "confira o balancete!"},
        CasoTotais{"BalanceteFechado", "0", "1.00", "1.00", "0", nullptr}),
    [](const auto& info) { return std::string(info.param.nome); });

// The consolidated package of entity 1 with the chamber (entity 2), which has budget data and its
// trial-balance file of the month marked as built.
class ConjuntoTest : public ContaContabilTeste {
protected:
    void SetUp() override
    {
        // Has to come first: the statements below need the connection and the base data that the
        // common fixture prepares.
        ContaContabilTeste::SetUp();
        pacote(1);
        conexao().execute("INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA) VALUES (-1, 1, 2)");
        conexao().execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO) VALUES "
                          "(-1, 2, '05', '2022', 'CONTABIL')");
    }
    // The same sentence goes to the memo with a full stop and to the question with a different
    // ending, so the caller passes the ending.
    static std::string semBalancete(const std::string& final)
    {
        return "Não foi encontrado os Lançamentos da Entidade 2-CÂMARA MUNICIPAL DE TESTE no Balancete, é necessário "
               "efetuar a importação do arquivo XML das Contas Contábeis referente ao Mês de Maio" +
               final;
    }
};

TEST_F(ConjuntoTest, EntidadeSemBalanceteVaiAoLogEPerguntaSeContinua)
{
    // Entity 1 closes by itself, so the error expected below can come only from the chamber's
    // missing rows.
    linhaDoBalancete(5, 1, "111110101", "100.00", "0", "0", "100.00");
    linhaDoBalancete(5, 1, "211110100", "-100.00", "0", "0", "-100.00");
    tela.responde(ResultadoModal::mrNo);   // no recalculation
    tela.responde(ResultadoModal::mrYes);  // go on without the chamber
    gera();

    EXPECT_EQ(perguntas(tela),
              (std::vector<std::string>{
                  "Deseja recalcular o balancete?\rJá foi encontrado um arquivo contendo o calculo do "
                  "BALANCETE-CONJUNTO do mês de Maio!\rDeseja recalcular antes de gerar o arquivo XML ?",
                  semBalancete("!!!\rDeseja continuar mesmo assim?")}));
    EXPECT_EQ(tela.dialogos[1].titulo, "Atenção");
    // The sentence that names an entity is followed by an empty memo line.
    EXPECT_EQ(tela.memo(), (std::vector<std::string>{semBalancete("."), ""}));
    ASSERT_TRUE(gerado());
    // Going on does not clear the problem: the file is written, but the row stays in error and the
    // month is not registered for entity 1.
    EXPECT_EQ(linha("ContaContabil")->status, StatusArquivo::Erro);
    EXPECT_EQ(leitura().texto("Descritor/gen:TipoDocumento"), "BALANCETE-CONJUNTO-CONTA-CONTABIL");
    EXPECT_EQ(ultimoDialogo(), ComErros);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE ENTIDADE_KOVA = 1"), 0);
}

TEST_F(ConjuntoTest, NaoParaContinuarSemAEntidadeTerminaSemArquivo)
{
    linhaDoBalancete(5, 1, "111110101", "100.00", "0", "0", "100.00");
    tela.responde(ResultadoModal::mrNo);
    // The second no answers the question about going on without the chamber.
    tela.responde(ResultadoModal::mrNo);
    gera();
    EXPECT_FALSE(gerado());
    EXPECT_EQ(registrosDoLog(), 0);
    EXPECT_EQ(tela.memo(), (std::vector<std::string>{semBalancete("."), ""}));
}

TEST_F(ConjuntoTest, SemLinhasDoMesCalculaAEntidadeEAvisaQueFaltamAsOutras)
{
    diarioDeMaio();
    // With no rows for the month there is no recalculation question, so this single answer goes to
    // the question about going on.
    tela.responde(ResultadoModal::mrNo);
    gera();
    const std::string frase = "Não foi encontrado os Lançamentos das Entidades no Balancete, é necessário efetuar a "
                              "importação do arquivo XML das Contas Contábeis referente ao Mês de Maio";
    EXPECT_EQ(perguntas(tela), std::vector<std::string>{frase + "!!!\rDeseja continuar mesmo assim?"});
    // When no entity at all has rows, the general sentence is used, and no empty line follows it.
    EXPECT_EQ(tela.memo(), std::vector<std::string>{frase + "."});
    EXPECT_FALSE(gerado());
    // The calculation comes before the question, so its rows stay stored although the user stops
    // the run.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONPLA_TCE_MES WHERE MES = 5 AND UG = 1"), 21);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONPLA_TCE_MES WHERE UG <> 1"), 0);
}

TEST_F(ConjuntoTest, CadaContaPorEntidadeComSeuCodigoEASomaComCodigoZero)
{
    linhaDoBalancete(5, 1, "111110101", "100.00", "20.00", "0", "80.00");
    linhaDoBalancete(5, 1, "211110100", "-100.00", "0", "20.00", "-80.00");
    linhaDoBalancete(5, 2, "111110101", "50.00", "0", "5.00", "55.00");
    linhaDoBalancete(5, 2, "211110100", "-50.00", "5.00", "0", "-55.00");
    tela.responde(ResultadoModal::mrNo);
    gera();

    EXPECT_TRUE(tela.memo().empty()) << tela.memo().front();
    // Items are ordered by account and then by code, so the sum under code 0 leads each group. For
    // 111110101 it is 100.00 + 50.00 = 150.00 opening, credits 20.00, debits 5.00, and a closing
    // of 150.00 - 20.00 + 5.00 = 135.00.
    EXPECT_EQ(itens(), (std::vector<std::string>{
                           "111110101|0|150.00|D|20.00|5.00|135.00|D", "111110101|6291|100.00|D|20.00|0.00|80.00|D",
                           "111110101|6292|50.00|D|0.00|5.00|55.00|D", "211110100|0|150.00|C|5.00|20.00|135.00|C",
                           "211110100|6291|100.00|C|0.00|20.00|80.00|C", "211110100|6292|50.00|C|5.00|0.00|55.00|C"}));
    EXPECT_EQ(linha("ContaContabil")->status, StatusArquivo::Concluido);
    EXPECT_THAT(dialogos(), ::testing::Contains(Sucesso));
}

TEST_F(ConjuntoTest, RecalculoRefazSoAEntidadeDaExecucaoEGuardaAsLinhasCarregadasDasOutras)
{
    diarioDeMaio();
    // This row of entity 1 has to give way to the 21 calculated ones, while the two rows of entity
    // 2 below must survive.
    linhaDoBalancete(5, 1, "111110101", "1.00", "0", "0", "1.00");
    linhaDoBalancete(5, 2, "111110101", "50.00", "0", "0", "50.00");
    linhaDoBalancete(5, 2, "211110100", "-50.00", "0", "0", "-50.00");
    tela.responde(ResultadoModal::mrYes);
    gera();

    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONPLA_TCE_MES WHERE MES = 5 AND UG = 1"), 21);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONPLA_TCE_MES WHERE MES = 5 AND UG = 2"), 2)
        << "the chamber's loaded rows stay although its diary has an entry of May";
    // The sum under code 0 belongs to the document and is not stored as a balance.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONPLA_TCE_MES WHERE UG = 0"), 0);
}

struct CasoCancelamento {
    const char* nome;
    // When the user presses "Cancelar", from the step bar: its total parts and the parts done.
    int total;
    int posicao;
    friend void PrintTo(const CasoCancelamento& c, std::ostream* saida) { *saida << c.nome; }
};

class CancelamentoTest : public ContaContabilTeste, public ::testing::WithParamInterface<CasoCancelamento> {};

TEST_P(CancelamentoTest, CancelamentoConfirmadoTerminaSemArquivoESemLog)
{
    diarioDeMaio();
    // Read before the run and captured by value, because the callback compares it with the label
    // while gera() is working.
    const std::string nome = arquivo().filename().string();
    tela.aoProcessarEventos = [this, nome] {
        const Progresso p = tela.progresso(BarraProgresso::Etapa);
        // The label confines the request to the stage that shows the file name, and the total
        // picks the step within it: 1 for the header, 21 for the items. Testing for at least the
        // position still works if the events are not processed at that exact part.
        if (tela.label() == nome && p.total == GetParam().total && p.posicao >= GetParam().posicao)
            tela.pedeCancelamento();
    };
    tela.responde(ResultadoModal::mrYes);
    gera();

    // The condition can stay true over several calls, yet the user must be asked just once.
    EXPECT_EQ(perguntas(tela), std::vector<std::string>{"Cancelar?"});
    EXPECT_FALSE(gerado());
    EXPECT_EQ(registrosDoLog(), 0);
    EXPECT_EQ(ultimoDialogo(), "Operação cancelada pelo usuário!");
}

INSTANTIATE_TEST_SUITE_P(Momentos, CancelamentoTest,
                         ::testing::Values(CasoCancelamento{"DepoisDoCabecalho", 1, 0},
                                           CasoCancelamento{"EntreOsItens", 21, 3}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ContasContabeisTest, FalhaAoGravarCulpavaOColetorEMostravaOErroDoSistemaEmIngles)
{
    // The folder made below gets a folder inside it, because std::filesystem::remove deletes an
    // empty directory but fails on one with content.
    diarioDeMaio();
    // A folder where the file should be: the writer cannot replace it.
    std::filesystem::create_directories(arquivo() / "ocupado");
    gera();

    const auto& d = tela.dialogos;
    EXPECT_TRUE(
        std::none_of(d.begin(), d.end(), [](const auto& x) { return x.texto.find("coletor") != std::string::npos; }));
    const std::string naoGravado = "Não foi possível gravar o arquivo " + arquivo().string();
    const auto caixa =
        std::find_if(d.begin(), d.end(), [&](const auto& x) { return x.texto.starts_with(naoGravado + "!"); });
    // Ends the test when the box was not found, since the iterator is dereferenced next.
    ASSERT_NE(caixa, d.end());
    EXPECT_EQ(caixa->titulo, "Atenção");
    EXPECT_EQ(caixa->tipo, TipoDialogo::mtWarning);
    EXPECT_FALSE(caixa->detalhe.empty()) << "the system's own text under the details";
    ASSERT_EQ(tela.memo().size(), 1u);
    EXPECT_TRUE(tela.memo()[0].starts_with("ERRO: " + naoGravado + ": ")) << tela.memo()[0];
    EXPECT_EQ(linha("ContaContabil")->status, StatusArquivo::Erro);
    EXPECT_EQ(registrosDoLog(), 0);
    // The failed write must leave what stood at the path untouched.
    EXPECT_TRUE(std::filesystem::is_directory(arquivo()));
    EXPECT_EQ(ultimoDialogo(), NadaGeradoComErros);
}

TEST_F(ContasContabeisTest, ConsultaDoBalanceteQueFalhaEhRelatadaDuasVezesENaoGravaArquivo)
{
    linhaDoBalancete(5, 1, "111110101", "100.00", "0", "0", "100.00");
    linhaDoBalancete(5, 1, "211110100", "-100.00", "0", "0", "-100.00");
    // The balance query reads the account's title; nothing before it does.
    conexao().executeScript("ALTER TABLE CONPLA_TCE DROP TITCO;");
    // Without a recalculation the run goes on to the balance query with the stored rows, and that
    // is where the dropped column is missed.
    tela.responde(ResultadoModal::mrNo);
    gera();

    // The failure gives two lines: the database error naming the column, then the error from using
    // the result set that never opened.
    ASSERT_EQ(tela.memo().size(), 2u);
    EXPECT_EQ(tela.memo()[0].rfind("ERRO: ", 0), 0u);
    EXPECT_NE(tela.memo()[0].find("TITCO"), std::string::npos) << tela.memo()[0];
    EXPECT_EQ(tela.memo()[1], "ERRO: QrGeral: Operação não permitida com o conjunto de dados fechado");
    const auto avisos = dialogosComTitulo("Atenção");
    // Two boxes repeat the memo lines without the "ERRO: " prefix, and the third is the closing
    // notice under the same title.
    ASSERT_EQ(avisos.size(), 3u);
    EXPECT_EQ("ERRO: " + avisos[0].texto, tela.memo()[0]);
    EXPECT_EQ("ERRO: " + avisos[1].texto, tela.memo()[1]);
    EXPECT_EQ(avisos[2].texto, NadaGeradoComErros);
    ASSERT_EQ(tela.linhas().size(), 1u) << "the failed query adds no row";
    EXPECT_EQ(tela.linhas()[0].status, StatusArquivo::Erro);
    EXPECT_FALSE(gerado());
    EXPECT_EQ(registrosDoLog(), 0);
}

TEST_F(ContasContabeisTest, CalculoRecusadoNaoGravaDocumentoVazioNemRegistraNemMoveATrava)
{
    diarioDeMaio();
    conexao().execute("UPDATE CONPLA_TCE SET N1 = NULL WHERE BALCO = '111110101'");  // a chart the calculation refuses
    gera();

    EXPECT_FALSE(gerado()) << "no document without the month's balance";
    EXPECT_EQ(ultimoDialogo(), "Nenhum arquivo foi registrado, pois não foi gerado o arquivo CONTA-CONTABIL!");
    EXPECT_THAT(dialogos(), ::testing::Not(::testing::Contains(Sucesso)));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
    // The diary lock keeps the last day of April: a month without a document must not move it
    // forward to May.
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022");
}

TEST_F(ContasContabeisTest, SemMesDeReferenciaPedeOMesENaoComeca)
{
    pedido.textoMes.clear();
    gera();
    ASSERT_FALSE(dialogosComTitulo("Atenção").empty());
    EXPECT_EQ(dialogosComTitulo("Atenção").front().texto, "Informe o mês de referência!");
    EXPECT_TRUE(tela.linhas().empty());
    // The month is checked before any calculation, so no balance row is left behind.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONPLA_TCE_MES"), 0);
}

struct CasoExtincao {
    const char* nome;
    Date extincao;
    // Whether the missing balance of the closed entity is demanded, which shows as a memo line.
    bool cobrada;
    friend void PrintTo(const CasoExtincao& c, std::ostream* saida) { *saida << c.nome; }
};

class ExtincaoTest : public ConjuntoTest, public ::testing::WithParamInterface<CasoExtincao> {};

TEST_P(ExtincaoTest, EntidadeExtintaAntesDoMesNaoPrecisaDeBalancete)
{
    conexao().execute("UPDATE TABEMPRESA SET DATA_EXT = :D WHERE EMPRESA = 2", db::Params{{"D", GetParam().extincao}});
    // A single row of zeros is enough: it marks the month as calculated for entity 1, and its
    // totals close.
    linhaDoBalancete(5, 1, "111110101", "0", "0", "0", "0");
    tela.responde(ResultadoModal::mrNo);
    // Needed just for the case in which the chamber is demanded; in the other one the question is
    // not expected.
    tela.responde(ResultadoModal::mrYes);
    gera();
    EXPECT_EQ(tela.memo().empty(), !GetParam().cobrada);
    EXPECT_TRUE(gerado());
}

// The two dates lie on either side of the limit for May 2022: an entity closed on 30 April is
// excused, and one closed on 1 May still existed in the month and has to have a balance.
INSTANTIATE_TEST_SUITE_P(Datas, ExtincaoTest,
                         ::testing::Values(CasoExtincao{"NoUltimoDiaDoMesAnterior", Date(2022, 4, 30), false},
                                           CasoExtincao{"NoPrimeiroDiaDoMes", Date(2022, 5, 1), true}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
