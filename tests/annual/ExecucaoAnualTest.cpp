/*
 * Runs the yearly XML export end to end against a seeded database and checks what a user and the
 * court would see: dialog boxes, memo, step lines, button states and the files on disk. A request
 * goes in through executa, the run works on the fixture's database, ini and XML folder, and the
 * tests read the result back from the recorded screen and the written files. Table-driven tests
 * rebuild the fixture for each case, then prepare the data, reset the screen, install hooks and
 * run, in that order.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>

#include "AnualTeste.h"
#include "common/Charset.h"
#include "support/LeituraXml.h"

namespace audesp::teste {
namespace {

const char* const Sucesso = "Arquivos gerados com sucesso!";
// The carriage returns belong to the text of the box; dialogs are compared whole, so a change of
// spacing or line ending breaks the tests.
const char* const ComErro = "Existem Arquivos Gerados com Erro!!!\rVerifique o Log de Erros!!!";
// The year in the names is that of the accounts, not the year of delivery that the Descritor gives
// as AnoExercicio.
const char* const Isolado = "AUDESP_BALANCO_ISOLADO_2023.XML";
const char* const Conjunto = "AUDESP_BALANCO_CONJUNTO_2023.XML";

// pacote is 0 for ISOLADO, 1 for CONJUNTO and -1 for no choice. documentos holds positions in
// DocumentosAnuais(), so the default {0} asks for the balance sheets alone, while an explicit {}
// means nothing was ticked.
PedidoAnual Pedido(int pacote, std::string entidade = {}, std::vector<int> documentos = {0})
{
    return {pacote, std::move(entidade), std::move(documentos)};
}

// Seeds two entities with figures that differ, so that a total shows whose rows went into it: 400
// is entity 1 alone, 45 entity 2 alone, 445 both.
class ExecucaoAnualTest : public AnualTeste {
protected:
    void SetUp() override
    {
        AnualTeste::SetUp();
        auto& c = conexao();
        // The third decimal is deliberate input for rounding: 1000.456 has to come out as 1000.46
        // in the XML.
        c.execute("INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA, TOTOR) VALUES (10, 10, 1, 'N', 1000.456)");
        c.execute("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, DTLAN, VAREC) VALUES (1, 10, 10, '2023-04-01', 400)");
        c.execute("INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA, TOTOR) VALUES (20, 20, 2, 'N', 50)");
        c.execute("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, DTLAN, VAREC) VALUES (2, 20, 20, '2023-04-01', 45)");
        conta("311110100", "");
        conta("411110100", "");
        // These two entries give the economic result its negative sign: 300 credited to 411110100
        // less 317.50 debited to 311110100 is -17.50. Both belong to ug 1, and the tests expect
        // the same two amounts again as the extra-budget totals of BalancoFinanceiro.
        lanca({.balco = "411110100", .debito = "0", .credito = "300", .ie = 5, .ug = 1});
        lanca({.balco = "311110100", .debito = "317.5", .credito = "0", .ie = 5, .ug = 1});
    }

    std::unique_ptr<LeituraXml> le(const std::string& nome)
    {
        // The files are read as Latin-1 and converted first, so that accented text can be compared
        // with the UTF-8 literals of the tests.
        return std::make_unique<LeituraXml>(latin1ToUtf8(arquivo(nome)));
    }
    bool existe(const std::string& nome) const { return std::filesystem::exists(pastaXml() / nome); }
    // Ends the run's attachment as a lost server does, the first time it is called.
    std::function<void()> derrubaConexao()
    {
        // The id is read now, through the run's own connection, because that connection can no
        // longer answer once it is gone. The delete below goes through the fixture's other
        // connection; in Firebird, deleting a row of MON$ATTACHMENTS ends that attachment.
        const db::Value sessao = auxiliar().Conexao().scalar("SELECT CURRENT_CONNECTION FROM RDB$DATABASE");
        // The flag lives inside the closure, hence mutable. A copy of the returned function would
        // carry its own flag, so callers keep one object and let their hooks refer to it.
        return [this, sessao, derrubada = false]() mutable {
            if (derrubada) return;
            derrubada = true;
            conexao().execute("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :ID", {{"ID", sessao}});
        };
    }
    // Gives the index of the first step line whose whole text matches, or -1. Leading blanks and
    // dot padding count, so callers pass the line exactly as shown.
    int linhaDe(const std::string& texto) const
    {
        for (size_t i = 0; i < tela.linhas().size(); ++i)
            if (tela.linhas()[i].descricao == texto) return static_cast<int>(i);
        return -1;
    }
};

// Each check stops the run with its text, in the order of the checks, and writes nothing.
TEST_F(ExecucaoAnualTest, CadaVerificacaoParaComOSeuTextoEmOrdem)
{
    fechaDiario();
    struct Caso {
        const char* texto;
        std::function<void(ExecucaoAnualTest&)> prepara;
        PedidoAnual pedido;
    };
    // Several cases break more than one condition to prove the order. In the first, no package is
    // chosen and the ini is empty, yet only the package text may appear; in the third, the missing
    // entity code must be reported before the missing SIAFI code. A new check needs its row at the
    // matching place.
    const Caso casos[] = {
        {"Selecione o tipo de pacote a ser gerado!!!", [](ExecucaoAnualTest& t) { t.escreveAudespIni(""); },
         Pedido(-1, "1")},
        {"Selecione a Entidade para Gerar o Movimento Isolado!!!", [](ExecucaoAnualTest& t) { t.escreveAudespIni(""); },
         Pedido(0, " ")},
        {"Existem empresas sem especificação do codigo audesp fornecido pelo TCE. Entre na opção \"Configurações "
         "Iniciais\" e informe o codigo Audesp de cada uma das entidades existentes!",
         [](ExecucaoAnualTest& t) {
             t.escreveAudespIni("");
             t.conexao().execute("UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 2");
         },
         Pedido(0, "1")},
        {"O código SIAFI não foi definido! Entre nas configurações iniciais e informe o código SIAFI do município!",
         [](ExecucaoAnualTest& t) { t.escreveAudespIni(std::string("[") + Cnpj + "]\r\nSIAFI_CODIGO=\r\n"); },
         Pedido(0, "1")},
        {"A entidade contábil não foi definida! Entre no módulo Orçamento ou Contas no menu \"Parametros\" "
         "\"Informações da Entidade\" e especifique a Entidade Contábil referente a este controle contábil!",
         [](ExecucaoAnualTest& t) { t.conexao().execute("UPDATE CADCLI SET EMPRESA = NULL"); }, Pedido(0, "1")},
        {"O diretório  onde serão salvos os arquivos XML não foi especificado! Entre na opção \"Configurações "
         "Iniciais\" e  especifique!",
         [](ExecucaoAnualTest& t) {
             // This ini has a SIAFI code but no DIR2023 key, so the run gets past the SIAFI check
             // and stops at the folder check.
             t.escreveAudespIni(std::string("[") + Cnpj + "]\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
         },
         Pedido(0, "1")},
        {"Nenhuma opção foi selecionada para Geração do XML!!!", [](ExecucaoAnualTest&) {}, Pedido(0, "1", {})},
        {"Selecione a Entidade cujo código Audesp identifica o pacote CONJUNTO!!!",
         [](ExecucaoAnualTest& t) { t.grupoPorCodigo(); }, Pedido(1)},
    };
    for (const Caso& caso : casos) {
        // GoogleTest has already called SetUp once and will call TearDown after the body, so each
        // pass tears down first and sets up again. That keeps the calls paired and gives every
        // case its own data.
        TearDown();
        SetUp();
        fechaDiario();
        // Must follow SetUp and fechaDiario, since it spoils the ini or the rows they have just
        // prepared.
        caso.prepara(*this);
        // Drops the lines and memo recorded so far, so that what is checked below comes from this
        // case's run.
        tela = {};
        EXPECT_TRUE(executa(caso.pedido).empty()) << caso.texto;
        // Comparing the whole list, not just the last entry, proves that no later check added a
        // second box.
        EXPECT_EQ(dialogos(), std::vector<std::string>{caso.texto});
        EXPECT_TRUE(std::filesystem::is_empty(pastaXml())) << caso.texto;
        EXPECT_TRUE(tela.memo().empty()) << caso.texto;
    }
}

TEST_F(ExecucaoAnualTest, PastaInexistenteCriadaSoComOSim)
{
    fechaDiario();
    // The folder is only named here, not created, which is what makes the run ask whether to
    // create it.
    const auto nova = pasta() / "nova";
    escreveAudespIni(std::string("[") + Cnpj + "]\r\nDIR2023=" + nova.string() +
                     "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
    // The answer is queued before the run because the question comes up while executa is working.
    tela.responde(ResultadoModal::mrNo);
    executa(Pedido(0, "1"));
    EXPECT_EQ(dialogos().back(),
              "Operação cancelada, devido o diretório onde serão salvos os arquivos xml, não existir!");
    EXPECT_FALSE(std::filesystem::exists(nova));
    // Reset first, then queue the new answer: the other way round the reset would throw the answer
    // away.
    tela = {};
    tela.responde(ResultadoModal::mrYes);
    executa(Pedido(0, "1"));
    EXPECT_TRUE(std::filesystem::exists(nova / Isolado));
    EXPECT_EQ(dialogos().back(), Sucesso);
}

TEST_F(ExecucaoAnualTest, IsoladoEscreveODescritorAnualEOsQuatroBalancos)
{
    fechaDiario();
    executa(Pedido(0, "1"));
    ASSERT_EQ(dialogos(), std::vector<std::string>{Sucesso}) << tela.textoMemo();
    EXPECT_TRUE(controles.botaoImprimirVisivel);
    EXPECT_TRUE(controles.botaoGerarVisivel);
    const auto xml = le(Isolado);
    ASSERT_NE(xml->raiz(), nullptr);
    EXPECT_EQ(LeituraXml::nome(xml->raiz()), "bal:Balancos");
    EXPECT_EQ(LeituraXml::namespaceDe(xml->raiz()), "http://www.tce.sp.gov.br/audesp/xml/balancos");
    // Searched in the raw text, since this is the schema location pair: the namespace, a blank,
    // then the relative path of the XSD, closed by the quote so that nothing may follow it.
    EXPECT_NE(arquivo(Isolado).find("/audesp/xml/balancos ../balancos/AUDESP_BALANCOS_2024_A.XSD\""),
              std::string::npos);
    // The list comparison fixes the order of the children as well as their names.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(xml->caminho("bal:Descritor")),
              (std::vector<std::string>{"gen:AnoExercicio", "gen:TipoDocumento", "gen:Entidade", "gen:Municipio",
                                        "gen:DataCriacaoXML", "gen:AnoReferencia"}));
    // The two years differ by design: accounts of 2023 (AnoReferencia) are delivered in exercise
    // 2024.
    EXPECT_EQ(xml->texto("bal:Descritor/gen:AnoExercicio"), "2024");
    EXPECT_EQ(xml->texto("bal:Descritor/gen:TipoDocumento"), "Dados de Balanços Isolados");
    EXPECT_EQ(xml->texto("bal:Descritor/gen:Entidade"), "6291");
    EXPECT_EQ(xml->texto("bal:Descritor/gen:Municipio"), "6291");
    EXPECT_EQ(xml->texto("bal:Descritor/gen:DataCriacaoXML"), "2024-02-20");
    EXPECT_EQ(xml->texto("bal:Descritor/gen:AnoReferencia"), "2023");
    const xmlNode* entidade = xml->caminho("bal:BalancosEntidade");
    ASSERT_NE(entidade, nullptr);
    EXPECT_EQ(LeituraXml::nomesDosFilhos(entidade),
              (std::vector<std::string>{"bal:EntidadeCtb", "bal:BalancoOrcamentario", "bal:BalancoFinanceiro",
                                        "bal:BalancoPatrimonial", "bal:DemVariacoesPatrimoniais"}));
    EXPECT_EQ(xml->texto("bal:BalancosEntidade/bal:EntidadeCtb"), "6291");
    EXPECT_EQ(xml->texto("bal:BalancosEntidade/bal:BalancoOrcamentario/bal:ReceitaPrevistaAtualizada"), "1000.46");
    EXPECT_EQ(xml->texto("bal:BalancosEntidade/bal:BalancoOrcamentario/bal:TotalReceitaArrecadada"), "400.00");
    EXPECT_EQ(xml->texto("bal:BalancosEntidade/bal:BalancoOrcamentario/bal:DotacaoAtualizada"), "1000.00");
    EXPECT_EQ(xml->texto("bal:BalancosEntidade/bal:BalancoOrcamentario/bal:TotalDespesaEmpenhada"), "0.00");
    EXPECT_EQ(xml->texto("bal:BalancosEntidade/bal:DemVariacoesPatrimoniais/bal:TotalVariacoesAtivas"), "300.00");
    EXPECT_EQ(xml->texto("bal:BalancosEntidade/bal:DemVariacoesPatrimoniais/bal:TotalVariacoesPassivas"), "317.50");
    EXPECT_EQ(xml->texto("bal:BalancosEntidade/bal:DemVariacoesPatrimoniais/bal:ResultadoEconomico"), "-17.50");
    EXPECT_EQ(xml->texto("bal:BalancosEntidade/bal:BalancoFinanceiro/bal:TotalDespesaExtraOrcamentaria"), "317.50");
    EXPECT_EQ(xml->texto("bal:BalancosEntidade/bal:BalancoFinanceiro/bal:TotalReceitaExtraOrcamentaria"), "300.00");
    // The screen line uses a decimal comma where the XML has a point: 317,50 here against 317.50
    // above.
    EXPECT_NE(linhaDe("      Total das Variações Passivas.......: 317,50"), -1);
}

// The court code each Descritor names, worked out once by the run's checks: the package's (the chosen
// entity, the client's for CONJUNTO, the chosen entity's code in group mode), the balance sheets the
// chosen entity's court code before it.
TEST_F(ExecucaoAnualTest, EntidadeDoDescritorPorPacoteEModo)
{
    // The expected codes are kept apart because the two documents can disagree: in CONJUNTO with
    // entity 2 chosen, the balance sheets name 6292 and the contracts 6291. In group mode both
    // columns agree.
    const struct {
        const char* caso;
        bool grupo;
        PedidoAnual pedido;
        const char* balanco;
        const char* contratos;
    } casos[] = {
        {"isolado da câmara", false, Pedido(0, "2", {0, 1}), "6292", "6292"},
        {"conjunto sem entidade", false, Pedido(1, "", {0, 1}), "6291", "6291"},
        {"conjunto com a câmara escolhida", false, Pedido(1, "2", {0, 1}), "6292", "6291"},
        {"grupo, câmara com o código da prefeitura", true, Pedido(0, "2", {0, 1}), "6291", "6291"},
        {"grupo, conjunto pela câmara", true, Pedido(1, "2", {0, 1}), "6292", "6292"},
    };
    for (const auto& caso : casos) {
        TearDown();
        SetUp();
        fechaDiario();
        if (caso.grupo) {
            grupoPorCodigo();
            // Gives entity 2 the code of entity 1, so both form one group and the isolated package
            // must name 6291 although entity 2 was chosen.
            if (caso.pedido.pacote == 0) conexao().execute("UPDATE TABEMPRESA SET CODAUDESP = 6291 WHERE EMPRESA = 2");
        }
        tela = {};
        executa(caso.pedido);
        // Supplies the ISOLADO or CONJUNTO part of the file name, so one pair of checks serves
        // both packages.
        const std::string pacote = ExecucaoAnual::Pacote(caso.pedido.pacote);
        EXPECT_EQ(le("AUDESP_BALANCO_" + pacote + "_2023.XML")->texto("bal:Descritor/gen:Entidade"), caso.balanco)
            << caso.caso << ::testing::PrintToString(dialogos());
        EXPECT_EQ(le("AUDESP_CONTRATOCONCESSAO_" + pacote + "_2023.XML")->texto("cont:Descritor/gen:Entidade"),
                  caso.contratos)
            << caso.caso;
    }
}

TEST_F(ExecucaoAnualTest, ConjuntoUmElementoPorEntidadeEOLogDeImpressaoAgrupado)
{
    fechaDiario();
    executa(Pedido(1));
    ASSERT_EQ(dialogos(), std::vector<std::string>{Sucesso}) << tela.textoMemo();
    const auto xml = le(Conjunto);
    EXPECT_EQ(xml->texto("bal:Descritor/gen:TipoDocumento"), "Dados de Balanços Conjuntos");
    EXPECT_EQ(xml->texto("bal:Descritor/gen:Entidade"), "6291");
    std::vector<std::string> codigos;
    for (xmlNode* n : LeituraXml::filhos(xml->raiz()))
        if (LeituraXml::nome(n) == "bal:BalancosEntidade")
            codigos.push_back(LeituraXml::texto(LeituraXml::filho(n, "bal:EntidadeCtb")));
    // Entity 1 comes first in the XML, whereas the print log below starts with the CAMARA, entity
    // 2. The two outputs have separate orders, so neither can stand in for the other.
    EXPECT_EQ(codigos, (std::vector<std::string>{"6291", "6292"}));
    const auto& log = auxiliar().CdsImp(documentos::Balancos).linhas();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().Entidade, "Entidade: CAMARA MUNICIPAL");
    // A group opens with a row that carries the entity's name and no description; the figures come
    // in the rows after it.
    EXPECT_EQ(log.front().Descr, "");
    EXPECT_EQ(log.back().Entidade, "Entidade: PREFEITURA MUNICIPAL");
    EXPECT_EQ(log.back().Descr, "      Resultado Econômico................: -17,50");
}

TEST_F(ExecucaoAnualTest, IsoladoEmModoDeGrupoUmElementoPeloCodigo)
{
    fechaDiario();
    grupoPorCodigo();
    conexao().execute("UPDATE TABEMPRESA SET CODAUDESP = 6291 WHERE EMPRESA = 2");
    // Adds 5 to entity 2 so that the merged total can be told from that of entity 1 alone: 300 + 5
    // = 305.00. The receipts merge likewise, 400 + 45 = 445.00.
    lanca({.balco = "411110100", .debito = "0", .credito = "5", .ug = 2});
    executa(Pedido(0, "2"));
    ASSERT_EQ(dialogos(), std::vector<std::string>{Sucesso}) << tela.textoMemo();
    const auto xml = le(Isolado);
    int elementos = 0;
    // The comparison counts as 0 or 1, so the sum is the number of entity elements. Two entities
    // share the code, yet one element is expected.
    for (xmlNode* n : LeituraXml::filhos(xml->raiz())) elementos += LeituraXml::nome(n) == "bal:BalancosEntidade";
    EXPECT_EQ(elementos, 1);
    EXPECT_EQ(xml->texto("bal:BalancosEntidade/bal:EntidadeCtb"), "6291");
    EXPECT_EQ(xml->texto("bal:BalancosEntidade/bal:DemVariacoesPatrimoniais/bal:TotalVariacoesAtivas"), "305.00");
    EXPECT_EQ(xml->texto("bal:BalancosEntidade/bal:BalancoOrcamentario/bal:TotalReceitaArrecadada"), "445.00");
    EXPECT_NE(linhaDe("Entidade(s): PREFEITURA MUNICIPAL e CAMARA MUNICIPAL"), -1);
}

TEST_F(ExecucaoAnualTest, ModoDeGrupoRecusaEntidadeSemCodigoAntesDoPrimeiroDocumento)
{
    fechaDiario();
    grupoPorCodigo();
    // Entity 3 gets no CODAUDESP. The request still names entity 1, so the run passes the group
    // mode's check for a chosen entity and reaches the one tested here.
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (3, 'AUTARQUIA')");
    // The stream is a temporary that closes at the end of the statement, so the old content is on
    // disk before the run starts.
    std::ofstream(pastaXml() / Conjunto) << "antigo";
    executa(Pedido(1, "1"));
    EXPECT_EQ(dialogos(), std::vector<std::string>{"A entidade 3 - AUTARQUIA não tem o código Audesp informado! Entre "
                                                   "na opção \"Configurações Iniciais\" e informe o codigo Audesp da "
                                                   "entidade!"});
    EXPECT_EQ(arquivo(Conjunto), "antigo");
}

TEST_F(ExecucaoAnualTest, DiarioNaoFinalizadoNaoTocaNoArquivoETerminaComErro)
{
    // fechaDiario is left out on purpose, and this entry is dated on the last day of the year, the
    // day the message names.
    lanca({.balco = "999999999", .debito = "0", .data = {Exercicio, 12, 31}, .ie = 32});
    std::ofstream(pastaXml() / Isolado) << "antigo";
    executa(Pedido(0, "1"));
    EXPECT_EQ(dialogos(), (std::vector<std::string>{"Diário não Finalizado em 31/12/2023!!!", ComErro}));
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"Diário não Finalizado em 31/12/2023!!!"});
    // Unlike a document that fails after it has started, this refusal comes before the old file is
    // removed.
    EXPECT_EQ(arquivo(Isolado), "antigo");
    EXPECT_FALSE(controles.botaoImprimirVisivel);
}

TEST_F(ExecucaoAnualTest, ValorOrcamentarioAusenteMarcaAsEntidadesSeguintesETerminaComErro)
{
    fechaDiario();
    // Entity 2 loses both its forecast and its receipt, which yields the two memo messages, while
    // the new entity 3 gets a complete set. The gap thus sits in the middle, with a good entity on
    // each side.
    conexao().execute("DELETE FROM RECEIT WHERE NLANC = 2");
    conexao().execute("DELETE FROM RECDIS WHERE PK_RECDIS = 20");
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (3, 'ZELADORIA', 6293)");
    conexao().execute("INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA, TOTOR) VALUES (30, 30, 3, 'N', 5)");
    conexao().execute("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, DTLAN, VAREC) VALUES (3, 30, 30, '2023-04-01', 5)");
    executa(Pedido(1));
    EXPECT_EQ(dialogos(), std::vector<std::string>{ComErro});
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{"Receita Prevista não encontrada!!!", "Receita Arrecadada não encontrada!!!"}));
    const auto xml = le(Conjunto);
    // Child 0 is the Descritor and child 1 the first entity, so index 2 is the CAMARA. Its missing
    // value is written as 0.00, not left out.
    const xmlNode* camara = LeituraXml::filhos(xml->raiz())[2];
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(LeituraXml::filho(camara, "bal:BalancoOrcamentario"),
                                                  "bal:ReceitaPrevistaAtualizada")),
              "0.00");
    // The third entity has every value, yet its budget block closes with the state of the error.
    std::vector<int> empenhadas;
    // Matches by prefix, because the amount follows the label on the same line. One hit per entity
    // is expected, in the order they were processed.
    for (size_t i = 0; i < tela.linhas().size(); ++i)
        if (tela.linhas()[i].descricao.rfind("      Total da Despesa Empenhada", 0) == 0)
            empenhadas.push_back(static_cast<int>(i));
    ASSERT_EQ(empenhadas.size(), 3u);
    // The first entity was finished before the error arose, so its line keeps the completed state.
    EXPECT_EQ(tela.linhas()[static_cast<size_t>(empenhadas[0])].status, StatusArquivo::Concluido);
    EXPECT_NE(tela.linhas()[static_cast<size_t>(empenhadas[2])].status, StatusArquivo::Concluido);
}

TEST_F(ExecucaoAnualTest, CancelamentoNoMeioNaoDeixaArquivo)
{
    fechaDiario();
    std::ofstream(pastaXml() / Isolado) << "antigo";
    int vistos = 0;
    tela.aoProcessarEventos = [&] {
        // Event 12 has to fall inside the balance sheets, after the old file was removed;
        // cancelled earlier, the run would leave the old file in place. Adding or removing event
        // points in the run moves this spot. The equality makes the request happen once.
        if (++vistos == 12) tela.pedeCancelamento();
    };
    executa(Pedido(0, "1"));
    EXPECT_FALSE(existe(Isolado));
    EXPECT_EQ(dialogos(), std::vector<std::string>{"Operação Cancelada!!!"});
    EXPECT_TRUE(controles.botaoGerarVisivel);
    EXPECT_FALSE(controles.botaoImprimirVisivel);
}

// Regression: a cancel after a document written with errors showed "Operação Cancelada!!!" alone.
// The error end comes first, then the cancel; during the balance sheets (which stop at once) as well
// as during a later document (which runs to its end, the next one not started).
TEST_F(ExecucaoAnualTest, CancelamentoDepoisDeErrosPerdiaOFimComErro)
{
    const struct {
        const char* caso;
        const char* cancelaEm;  // the file name the step label shows when "Cancelar" is pressed
        bool balancoGravado;
    } casos[] = {
        {"nos contratos", "AUDESP_CONTRATOCONCESSAO_ISOLADO_2023.XML", true},
        {"nos balanços, depois de um valor ausente", "      Dotação Atualizada....................: 1.000,00", false},
    };
    for (const auto& caso : casos) {
        TearDown();
        SetUp();
        fechaDiario();
        // With no forecast and no receipts left, the balance sheets record an error but can still
        // be written to the end.
        conexao().execute("DELETE FROM RECEIT");
        conexao().execute("DELETE FROM RECDIS");
        tela = {};
        tela.aoProcessarEventos = [&] {
            // The step list is empty at the first events, so it is tested before back() is called.
            // The trigger text may be a step line or the label, depending on the case.
            const bool naLinha = !tela.linhas().empty() && tela.linhas().back().descricao == caso.cancelaEm;
            if (tela.label() == caso.cancelaEm || naLinha) tela.pedeCancelamento();
        };
        executa(Pedido(0, "1", {0, 1, 2}));
        EXPECT_EQ(dialogos(), (std::vector<std::string>{ComErro, "Operação Cancelada!!!"})) << caso.caso;
        EXPECT_EQ(tela.pagina, 1) << caso.caso;
        EXPECT_EQ(tela.memo().front(), "Receita Prevista não encontrada!!!") << caso.caso;
        // Cancelled during the contracts, the finished balance sheets stay on disk; cancelled
        // while they are being built, they leave no file.
        EXPECT_EQ(existe(Isolado), caso.balancoGravado) << caso.caso;
        EXPECT_FALSE(existe("AUDESP_PRECATORIOS_ISOLADO_2023.XML")) << caso.caso;
        EXPECT_TRUE(controles.botaoGerarVisivel) << caso.caso;
    }
}

// Regression: a connection lost during the run let the engine's "connection shutdown" leave the run.
// It ends as a failed document does: the Portuguese text in the error log and its box, the error end,
// no file half-written; a document that had started has lost its old file, one that had not keeps it.
TEST_F(ExecucaoAnualTest, ConexaoPerdidaDeixavaEscaparOErroDoBanco)
{
    enum Estado { Antigo, Novo, Ausente };
    const struct {
        // In the last row the balance sheets were finished before the loss, contracts and
        // precatórios had started and so lost their old files, and the activities report had not.
        const char* caso;
        const char* derrubaEm;  // empty: before the run; "*": at the run's first cancel point; else a file's label
        std::array<Estado, 4> arquivos;
    } casos[] = {
        {"antes das verificações", "", {Antigo, Antigo, Antigo, Antigo}},
        {"antes do primeiro documento", "*", {Antigo, Antigo, Antigo, Antigo}},
        {"no início dos contratos", "AUDESP_CONTRATOCONCESSAO_ISOLADO_2023.XML", {Novo, Ausente, Ausente, Antigo}},
    };
    // Same order as the document numbers in the request and as the arquivos column; the loop at
    // the end pairs them by index.
    const std::array<std::string, 4> nomes{Isolado, "AUDESP_CONTRATOCONCESSAO_ISOLADO_2023.XML",
                                           "AUDESP_PRECATORIOS_ISOLADO_2023.XML",
                                           "AUDESP_RELATORIOATIVIDADES_ISOLADO_2023.XML"};
    const std::string perdida = "A conexão com o banco de dados foi perdida! Feche o sistema e entre novamente.";
    for (const auto& caso : casos) {
        TearDown();
        SetUp();
        fechaDiario();
        for (const std::string& nome : nomes) std::ofstream(pastaXml() / nome) << "antigo";
        tela = {};
        // Created after SetUp, for it must hold the id of this case's connection, and before the
        // loss. The hook captures it by reference, so the direct call and the hook share one flag.
        auto derruba = derrubaConexao();
        const std::string em = caso.derrubaEm;
        if (em.empty()) derruba();
        tela.aoProcessarEventos = [&] {
            // With "*" this matches at every event, and with an empty em it can match an empty
            // label after the connection was already dropped; the flag inside derruba turns the
            // repeats into no-ops.
            if (em == "*" || tela.label() == em) derruba();
        };
        EXPECT_NO_THROW(executa(Pedido(0, "1", {0, 1, 2, 3}))) << caso.caso;
        const std::vector<std::string> textos = dialogos();
        // At least one loss message and the closing error box. The loop below takes all but the
        // last, as the number of loss messages may vary with the case.
        ASSERT_GE(textos.size(), 2u) << caso.caso;
        EXPECT_EQ(textos.back(), ComErro) << caso.caso;
        for (size_t i = 0; i + 1 < textos.size(); ++i) EXPECT_EQ(textos[i], perdida) << caso.caso;
        ASSERT_FALSE(tela.memo().empty()) << caso.caso;
        for (const std::string& linha : tela.memo()) EXPECT_EQ(linha, "ERRO: " + perdida) << caso.caso;
        EXPECT_EQ(tela.pagina, 1) << caso.caso;
        EXPECT_TRUE(controles.botaoGerarVisivel) << caso.caso;
        for (size_t i = 0; i < nomes.size(); ++i) {
            // Existence is tested first, so a missing file is not taken for a new one. Content
            // other than the planted "antigo" counts as Novo.
            const Estado estado = !existe(nomes[i]) ? Ausente : arquivo(nomes[i]) == "antigo" ? Antigo : Novo;
            EXPECT_EQ(estado, caso.arquivos[i]) << caso.caso << ": " << nomes[i];
        }
    }
}

// A document that fails after it started leaves no file of its name: the old file goes when it
// starts, so that it cannot be taken for this year's.
TEST_F(ExecucaoAnualTest, DocumentoQueFalhaNaoDeixaOArquivoAnterior)
{
    const char* const contratos = "AUDESP_CONTRATOCONCESSAO_ISOLADO_2023.XML";
    const char* const precatorios = "AUDESP_PRECATORIOS_ISOLADO_2023.XML";
    const struct {
        const char* caso;
        int documento;
        const char* arquivo;
        const char* semColuna;  // a column the document reads, dropped; none: the connection is lost
    } casos[] = {
        {"contratos sem a coluna do objeto", 1, contratos, "ALTER TABLE CONTRATOS DROP OBJETO_COMPLETO"},
        {"contratos com a conexão perdida", 1, contratos, nullptr},
        {"precatórios sem a coluna da ação", 2, precatorios, "ALTER TABLE DIVIDA DROP PROC_JUD_NUM"},
        {"precatórios com a conexão perdida", 2, precatorios, nullptr},
    };
    for (const auto& caso : casos) {
        TearDown();
        SetUp();
        std::ofstream(pastaXml() / caso.arquivo) << "antigo";
        // Runs after SetUp, on this case's schema. The document then fails on its own query while
        // the connection stays up, the other way of failing this test covers.
        if (caso.semColuna) conexao().execute(caso.semColuna);
        tela = {};
        auto derruba = derrubaConexao();
        tela.aoProcessarEventos = [&] {
            // The label shows the file name once the document has begun, so the loss strikes after
            // the start and not during the checks.
            if (!caso.semColuna && tela.label() == caso.arquivo) derruba();
        };
        executa(Pedido(0, "1", {caso.documento}));
        EXPECT_FALSE(existe(caso.arquivo)) << caso.caso;
        ASSERT_FALSE(tela.memo().empty()) << caso.caso;
        // Only the prefix is compared, because the text after it depends on the cause: a missing
        // column or a lost connection.
        EXPECT_EQ(tela.memo().front().rfind("ERRO: ", 0), 0u) << caso.caso << ": " << tela.memo().front();
        EXPECT_EQ(dialogos().back(), ComErro) << caso.caso;
    }
}

TEST(DocumentosAnuais, NaOrdemDaListaComOsGeradoresConstruidos)
{
    const auto& d = DocumentosAnuais();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0].titulo, "BALANÇOS");
    EXPECT_EQ(d[3].titulo, "RELATÓRIO DE ATIVIDADES");
    for (size_t i = 0; i < d.size(); ++i) {
        // Requests pick documents by number, so each entry's indice must equal its position;
        // inserting one in the middle would shift what {0, 1, 2, 3} means in the tests above.
        EXPECT_EQ(d[i].indice, static_cast<int>(i));
        EXPECT_TRUE(d[i].gerador) << d[i].titulo;
    }
}

}  // namespace
}  // namespace audesp::teste
