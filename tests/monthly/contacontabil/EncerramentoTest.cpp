/*
 * Runs the account balance step against a test database, mostly for the closing months 13 and 14,
 * and checks the document, the screen memo and lines, the dialogs and the log. A test prepares the
 * database first: encerramento sets the month and registers the routine, finalizacao adds closing
 * entries to the diary, and linhaDoBalancete adds the balance rows. An answer to the step's
 * question is queued on the screen before gera starts the step, as nothing can answer once it
 * runs. Amounts are signed, with credit balances negative.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/Valores.h"
#include "monthly/contacontabil/ContaContabilTeste.h"
#include "monthly/contacontabil/FiltroContasEncerramento.h"

namespace audesp::teste {
namespace {

// The closing months 13 and 14 of entity 1, with the closing entries given by each test.
class EncerramentoTest : public ContaContabilTeste {
protected:
    // Call this before the other set-up of a closing test, since the routine is registered for the
    // month held in the context at that moment.
    void encerramento(int mesDoArquivo)
    {
        // The month must change before the next line, because MesComDoisDigitos reads it from the
        // context; in the other order the routine would be registered under the previous month.
        mes(mesDoArquivo);
        registraRotina(MesComDoisDigitos(contexto()), "FINAL", 2600);
    }
    // Adds one closing entry for the entity and event given. The count guards the insert of the
    // account, so a case with two entries creates 237110100 once.
    void finalizacao(int ug, const std::string& evento)
    {
        // The closing entries' account is in the chart, as in a real town.
        if (conta("SELECT COUNT(*) FROM CONPLA_TCE WHERE BALCO = '237110100'") == 0)
            conexao().execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO) VALUES (-1, '237110100')");
        // Date, accounts and amount are fixed, so the entries of a case differ only in the entity
        // and the event.
        lancamento(ug, 34, Date(2022, 12, 31), "237110100", "211110100", "10.00", evento);
    }
};

const char* const SemFinalizacao =
    "Não foi encontrado nenhum lançamento de finalização! Portanto não será possível calcular o balancete!";

// One closing entry to post: the entity it belongs to and its event code.
struct Finalizacao {
    int ug;
    const char* evento;
};

// A set of closing entries and the outcome expected from it. PrintTo is found by
// argument-dependent lookup, so a failure prints the name of the case rather than its raw bytes.
struct CasoFinalizacao {
    const char* nome;
    std::vector<Finalizacao> lancamentos;
    // SemLancamento ends with a dialog, ARefazer with lines in the memo, and Gera with a document.
    enum { SemLancamento, ARefazer, Gera } resultado;
    friend void PrintTo(const CasoFinalizacao& c, std::ostream* saida) { *saida << c.nome; }
};

class FinalizacaoTest : public EncerramentoTest, public ::testing::WithParamInterface<CasoFinalizacao> {};

// The balance rows are the same in each case and net to zero (10.00 and -10.00), so the closing
// entries alone decide which of the three outcomes is reached.
TEST_P(FinalizacaoTest, SoOsLancamentosDeFinalizacaoDaEntidadeContam)
{
    encerramento(14);
    for (const Finalizacao& f : GetParam().lancamentos) finalizacao(f.ug, f.evento);
    linhaDoBalancete(14, 1, "111110101", "10.00", "0", "0", "10.00");
    linhaDoBalancete(14, 1, "211110100", "-10.00", "0", "0", "-10.00");
    // Queued for each case, including those that stop early; the ARefazer branch uses the unread
    // answer as evidence.
    tela.responde(ResultadoModal::mrNo);
    gera();

    switch (GetParam().resultado) {
    case CasoFinalizacao::SemLancamento:
        // An assertion that stops the test is needed here, because the next line calls front(),
        // which is undefined on an empty list.
        ASSERT_FALSE(dialogosComTitulo("Atenção").empty());
        EXPECT_EQ(dialogosComTitulo("Atenção").front().texto, SemFinalizacao);
        EXPECT_TRUE(tela.linhas().empty()) << "the step ends before its header";
        EXPECT_FALSE(gerado());
        break;
    case CasoFinalizacao::ARefazer: {
        // The ruler of 74 hyphens opens and closes the notice. Parentheses are required: braces
        // would choose the initializer-list constructor and build a two-character string.
        const std::string regua(74, '-');
        EXPECT_EQ(tela.memo(),
                  (std::vector<std::string>{
                      regua, "ATENÇÃO: DEVIDO ALGUNS AJUSTES FEITOS PELO TCE-SP NOS BALANCETES DE FINALIZAÇÃO ",
                      "         OS LANÇAMENTOS DE FINALIZAÇÃO DEVEM SER EFETUADOS NOVAMENTE",
                      "SOLUÇÃO: FINALIZE O DIÁRIO E RECALCULE O BALANCETE DE VERIFICAÇÃO NOVAMENTE",
                      "         CASO ESSA MENSAGEM NÃO DESAPARECER APÓS A FINALIZAÇÃO DO DIÁRIO E RECALCULO DO "
                      "BALANCETE DE VERIFICAÇÃO SERÁ NECESSÁRIO ATUALIZAR O PELTRU E FINALIZAR NOVAMENTE",
                      regua}));
        EXPECT_EQ(tela.pagina, 1);
        EXPECT_TRUE(tela.linhas().empty());
        EXPECT_FALSE(gerado());
        // The single answer queued before gera is still there, so the step stopped before reaching
        // its question.
        EXPECT_EQ(tela.respostasPendentes(), 1u) << "no question asked";
        break;
    }
    case CasoFinalizacao::Gera:
        EXPECT_TRUE(gerado());
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on the empty memo of a passing run.
        EXPECT_TRUE(tela.memo().empty()) << tela.memo().front();
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, FinalizacaoTest,
                         ::testing::Values(CasoFinalizacao{"NenhumaFinalizacao", {}, CasoFinalizacao::SemLancamento},
                                           CasoFinalizacao{"FinalizacaoSoDeOutraEntidadeNaoServe",
                                                           {{2, "4.0.0.1"}},
                                                           CasoFinalizacao::SemLancamento},
                                           CasoFinalizacao{"FinalizacaoComOEventoAlteradoPeloTribunal",
                                                           {{1, "4.0.0.1"}, {1, "4.0.0.2"}},
                                                           CasoFinalizacao::ARefazer},
                                           CasoFinalizacao{"EventoAlteradoSoNaOutraEntidadeNaoImpede",
                                                           {{1, "4.0.0.1"}, {2, "4.0.0.2"}},
                                                           CasoFinalizacao::Gera}),
                         [](const auto& info) { return std::string(info.param.nome); });

// What the document of one closing month must carry. The schema name is kept without its
// extension, which the test appends.
struct CasoMesDeEncerramento {
    int mes;
    const char* tipoDocumento;
    const char* raiz;
    const char* esquema;
    friend void PrintTo(const CasoMesDeEncerramento& c, std::ostream* saida) { *saida << "mes" << c.mes; }
};

class MesDeEncerramentoTest : public EncerramentoTest, public ::testing::WithParamInterface<CasoMesDeEncerramento> {};

TEST_P(MesDeEncerramentoTest, DescritorERaizDoMes)
{
    const CasoMesDeEncerramento& c = GetParam();
    encerramento(c.mes);
    finalizacao(1, "4.0.0.1");
    linhaDoBalancete(c.mes, 1, "111110101", "10.00", "0", "0", "10.00");
    linhaDoBalancete(c.mes, 1, "211110100", "-10.00", "0", "0", "-10.00");
    tela.responde(ResultadoModal::mrNo);
    gera();

    // Stops here when nothing was generated, since everything below reads the document.
    ASSERT_TRUE(gerado());
    const LeituraXml xml = leitura();
    EXPECT_EQ(LeituraXml::nome(xml.raiz()), c.raiz);
    EXPECT_EQ(xml.texto("Descritor/gen:TipoDocumento"), c.tipoDocumento);
    EXPECT_EQ(xml.texto("Descritor/gen:MesExercicio"), std::to_string(c.mes));
    // The attribute is a namespace and a relative schema path separated by one space; for month 13
    // the path ends in AUDESP_CONTASCONTABEIS_13_2022_A.XSD.
    EXPECT_EQ(LeituraXml::atributo(xml.raiz(), "schemaLocation"),
              std::string("http://www.tce.sp.gov.br/audesp/xml/dadoscontabeis ../dadoscontabeis/") + c.esquema +
                  ".XSD");
    EXPECT_EQ(contas(), (std::vector<std::string>{"111110101", "211110100"}));
    // One run leaves exactly one log row, whose REF is the two-digit month, "13" or "14".
    EXPECT_EQ(conta("SELECT COUNT(*) FROM PCASP_LOG WHERE TIPO_LANC = 'XML_CONTABIL' AND REF = '" +
                    MesComDoisDigitos(contexto()) + "'"),
              1);
}

INSTANTIATE_TEST_SUITE_P(
    Meses, MesDeEncerramentoTest,
    ::testing::Values(CasoMesDeEncerramento{13, "BALANCETE-ISOLADO-ENCERRAMENTO-13-CONTA-CONTABIL",
                                            "BalanceteContabilGeral_13", "AUDESP_CONTASCONTABEIS_13_2022_A"},
                      CasoMesDeEncerramento{14, "BALANCETE-ISOLADO-ENCERRAMENTO-14-CONTA-CONTABIL",
                                            "BalanceteContabilGeral_14", "AUDESP_CONTASCONTABEIS_14_2022_A"}),
    [](const auto& info) { return "Mes" + std::to_string(info.param.mes); });

// A balance row with four zero amounts is listed in month 14 only through the filter. Accounts
// come into it from the details of the same entity and month, together with their upper levels,
// and synthetic accounts also from a diary balance under their prefix.
TEST_F(EncerramentoTest, NoMes14ContaZeradaSoEntraPelosDetalhesDoMesOuPeloSaldoNoDiario)
{
    encerramento(14);
    finalizacao(1, "4.0.0.1");
    // The detail's own balance is 0.00, so it is the existence of the row that brings the account
    // in, not its value. The month is stored as text.
    const auto detalhe = [this](int entidade, const char* mesDoDetalhe, const char* contaContabil) {
        conexao().execute("INSERT INTO ADP_CCR_BANCARIO (PK_ADP_CCR_BANCARIO, CODIGO, ENTIDADE_KOVA, MES, EXERC, "
                          "CONTACONTABIL, SALDOFINAL) VALUES (-1, 0, :E, :MES, '2022', :CONTA, '0.00')",
                          db::Params{{"E", std::int64_t{entidade}},
                                     {"MES", std::string(mesDoDetalhe)},
                                     {"CONTA", std::string(contaContabil)}});
    };
    detalhe(1, "14", "111110101");  // lists 111110101 and its five levels
    detalhe(2, "14", "451100100");  // another entity
    detalhe(1, "13", "311110100");  // another month
    // The diary: a balance under 211 in the entity; under 311 only a balance that nets to zero, and one
    // of another entity.
    lancamento(1, 1, Date(2022, 1, 1), "111110101", "211110100", "500.00");
    // In entity 1 the two amounts of 80.00 cancel out under 311. If the 9.00 of entity 2 were
    // added by mistake, the balance would not be zero and 311000000 would appear in the list.
    lancamento(1, 5, Date(2022, 3, 1), "311110100", "111110101", "80.00");
    lancamento(1, 5, Date(2022, 3, 2), "111110101", "311110100", "80.00");
    lancamento(2, 5, Date(2022, 3, 1), "311110100", "211110100", "9.00");
    for (const char* zerada : {"100000000", "110000000", "111000000", "111110000", "111110100", "111110101",
                               "211000000", "211110000", "311000000", "311110100", "451100100"})
        linhaDoBalancete(14, 1, zerada, "0", "0", "0", "0");
    // This account has neither a detail nor a diary entry; it is listed because its amounts are
    // not all zero, and so it is absent from the filter count below.
    linhaDoBalancete(14, 1, "711110100", "0", "0.01", "0", "-0.01");
    linhaDoBalancete(14, 2, "211110100", "0", "0", "0", "0");
    tela.responde(ResultadoModal::mrNo);
    gera();

    ASSERT_TRUE(gerado());
    EXPECT_EQ(contas(), (std::vector<std::string>{"100000000", "110000000", "111000000", "111110000", "111110100",
                                                  "111110101", "211000000", "211110000", "711110100"}))
        << "211000000 and 211110000 have a diary balance under 211 and 21111; 311000000 nets to zero in the "
           "entity; 311110100 and 451100100 are analytic without a detail of the month";
    EXPECT_EQ(mensais().CdsFiltro.recordCount(), 8) << "the six levels of 111110101 and the two synthetic accounts";
}

// With no detail in the month the filter stays empty, and the step must still list accounts by
// value: the two zero rows drop out, while a closing balance of 0.01 is enough to keep 211110100.
TEST_F(EncerramentoTest, SemContaNoFiltroSoEntramAsContasComValor)
{
    encerramento(14);
    finalizacao(1, "4.0.0.1");
    linhaDoBalancete(14, 1, "111110100", "0", "0", "0", "0");
    linhaDoBalancete(14, 1, "111110101", "0", "0", "0", "0");
    linhaDoBalancete(14, 1, "211110100", "0", "0", "0", "0.01");
    tela.responde(ResultadoModal::mrNo);
    gera();
    EXPECT_EQ(contas(), std::vector<std::string>{"211110100"});
    EXPECT_EQ(mensais().CdsFiltro.recordCount(), 0);
}

// Firebird takes at most 1,500 values in one IN list; the filter of a large town may hold more codes.
TEST_F(EncerramentoTest, FiltroComMaisCodigosDoQueCabemNumaListaDoBanco)
{
    // The codes run from 100000000 to 100003199, so at 1,500 a list they need three lists.
    std::vector<std::string> codigos;
    for (int i = 0; i < 3200; ++i) codigos.push_back(std::to_string(100000000 + i));
    // These zero rows probe the edges: the first code, one beyond the first 1,500, the last one,
    // and 100003200, which is one past the end and must not be found.
    for (const char* balco : {"100000000", "100001999", "100003199", "100003200"})
        linhaDoBalancete(14, 1, balco, "0", "0", "0", "0");
    // Not among the codes, but found all the same because its amounts are not zero.
    linhaDoBalancete(14, 1, "900000000", "1.00", "0", "0", "1.00");
    // The condition is appended straight after "A.MES = 14", so its text has to bring its own
    // leading connector, and its values travel as bound parameters.
    const CondicaoSql filtro = CondicaoDoFiltro(codigos);
    const auto r =
        conexao().query("SELECT A.BALCO FROM CONPLA_TCE_MES A WHERE A.MES = 14" + filtro.texto + " ORDER BY A.BALCO",
                        filtro.parametros);
    std::vector<std::string> achadas;
    for (const auto& l : r.rows) achadas.push_back(data::textoDe(l[0]));
    EXPECT_EQ(achadas, (std::vector<std::string>{"100000000", "100001999", "100003199", "900000000"}));
}

TEST_F(ContaContabilTeste, PorCodigoAudespSomaAsEntidadesDoCodigoNumaLinhaPorConta)
{
    conexao().execute("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'");
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
                      "(3, 'FUNDO DE SAÚDE DE TESTE', 4, 6291, 'S')");
    linhaDoBalancete(5, 1, "111110101", "100.00", "20.00", "0", "80.00");
    linhaDoBalancete(5, 3, "111110101", "5.00", "0", "1.00", "6.00");
    linhaDoBalancete(5, 1, "211110100", "-105.00", "1.00", "20.00", "-86.00");
    linhaDoBalancete(5, 2, "211110100", "-7.00", "0", "0", "-7.00");
    tela.responde(ResultadoModal::mrNo);
    gera();

    EXPECT_EQ(itens(), (std::vector<std::string>{"111110101|6291|105.00|D|20.00|1.00|86.00|D",
                                                 "211110100|6291|105.00|C|1.00|20.00|86.00|C"}));
    // Without entity 2 the openings cancel (105.00 and -105.00), and so do the closings (86.00 and
    // -86.00); its -7.00 would unbalance both.
    EXPECT_TRUE(dialogosComTitulo("BALANCETE COM ERROS!!!").empty()) << "the totals read the same entities";
}

// The step shows the database error to the user and then lets the same exception reach the caller,
// leaving no screen line and no document behind.
TEST_F(EncerramentoTest, FalhaAoContarAsFinalizacoesARefazerEhMostradaEPassaAdiante)
{
    encerramento(14);
    finalizacao(1, "4.0.0.1");
    // Only the count of the finalisations to redo reads the event column (the index of values
    // ending in a blank goes with it).
    conexao().executeScript("DROP INDEX IDX_CONDIA_TCE_BRANCO_AO_FIM; ALTER TABLE CONDIA_TCE DROP EVENTO;");
    EXPECT_THROW(gera(), db::DbError);

    ASSERT_FALSE(tela.dialogos.empty());
    // rfind with position 0 can match only at the start, so this tests that the text begins with
    // the phrase.
    EXPECT_EQ(tela.dialogos.back().texto.rfind("O seguinte erro ocorreu:", 0), 0u) << tela.dialogos.back().texto;
    // The database's own message must be kept in the dialog, as it names the missing column.
    EXPECT_NE(tela.dialogos.back().texto.find("EVENTO"), std::string::npos);
    EXPECT_EQ(tela.dialogos.back().titulo, "") << "a plain message";
    EXPECT_TRUE(tela.linhas().empty());
    EXPECT_FALSE(gerado());
}

}  // namespace
}  // namespace audesp::teste
