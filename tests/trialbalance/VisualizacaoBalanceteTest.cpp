/*
 * Drives the trial balance module through its viewing, printing and annex calls and checks the
 * rows, dialogs, printed texts and stored files that come out. A recorder takes the place of the
 * desktop printing and a scripted dialog object answers the questions, so each answer has to be
 * queued before the call that asks for it. The usual path is to change the test database,
 * calculate a month, view it, and then print with arguments that match the view. The module keeps
 * state between these calls, among it the viewed query, the detail flag and a run of inconsistency
 * checks that has to be awaited before the next step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "BalanceteTeste.h"
#include "data/Valores.h"
#include "dbclient/FieldConvert.h"
#include "report/CadastroAssinaturas.h"
#include "support/RelatorioTeste.h"

namespace audesp::teste {
namespace {

using db::Params;
using Linhas = std::vector<std::string>;

// The desktop side of the printing, recorded: each print laid out in pages with a fixed pitch and
// kept as its texts joined by '|'; the dialogs answer as scripted.
class ImpressaoGravada : public ImpressaoBalancete {
public:
    // The two scripted answers; a test changes them before it prints, and the defaults are the
    // current opening and detail shown.
    Abertura abertura = Abertura::Atual;
    Detalhe detalhe = Detalhe::Sim;
    // The counters let a test prove that a question was not asked, which the returned answer alone
    // could not show.
    int perguntasDeAbertura = 0, perguntasDeDetalhe = 0, definicoesDeAssinatura = 0, configuracoes = 0;
    std::vector<std::string> impressos, titulos;
    // Owns copies of the texts, because SALVA_WEB receives views whose characters need not outlive
    // the call, while the tests read them afterwards.
    struct Publicacao {
        std::optional<int> entidade;
        std::string sigla, subgrupo, titulo, periodo;
    };
    std::vector<Publicacao> publicacoes;

    Abertura EscolheAbertura() override
    {
        ++perguntasDeAbertura;
        return abertura;
    }
    Detalhe PerguntaDetalhe() override
    {
        ++perguntasDeDetalhe;
        return detalhe;
    }
    void DefineAssinaturas() override { ++definicoesDeAssinatura; }
    void ConfiguraDetalhamento() override { ++configuracoes; }
    // Leaves the definition as the module handed it over, so the printed texts come from the
    // module's own layout and not from a stored one.
    void CarregarLayoutPadrao(std::string_view, std::string_view, relatorio::Definicao&) override {}
    void ImprimeRelatorio(const relatorio::Definicao& r, const relatorio::Dados& d, std::string_view titulo) override
    {
        // The fixed measurer and the default DateTime keep the text independent of installed fonts
        // and of the clock, so whole runs of columns can be compared literally.
        impressos.push_back(juntaTextos(relatorio::MontaPaginas(r, d, MedidorFixo(), DateTime{})));
        titulos.emplace_back(titulo);
    }
    std::vector<std::filesystem::path> arquivos;
    // Records the path alone and writes nothing, so a test can check the target name and folder
    // but not a file at that place.
    void ImprimeParaArquivo(const relatorio::Definicao&, const relatorio::Dados&,
                            const std::filesystem::path& arquivo) override
    {
        arquivos.push_back(arquivo);
    }
    void SALVA_WEB(std::optional<int> entidade, std::string_view sigla, std::string_view subgrupo,
                   std::string_view titulo, std::string_view periodo, const relatorio::Definicao&,
                   const relatorio::Dados&) override
    {
        publicacoes.push_back(
            {entidade, std::string(sigla), std::string(subgrupo), std::string(titulo), std::string(periodo)});
    }
};

// Fixture with signatures stored for entity 1 alone; printing for entity 2 or for the consolidated
// entity 0 therefore raises a question that the test has to answer. The module holds a plain
// pointer to the recorder, which lives as long as the fixture object.
class VisualizacaoTeste : public BalanceteTeste {
protected:
    void SetUp() override
    {
        // The base goes first, since the data module and the trial balance module used below come
        // from it.
        BalanceteTeste::SetUp();
        relatorio::CadastroAssinaturas(dm()).Grava(1, {relatorio::Assinatura{true, "Ana Souza", "Prefeita Municipal"},
                                                       relatorio::Assinatura{}, relatorio::Assinatura{}});
        modulo().Impressao = &impressao;
    }
    void TearDown() override
    {
        // A run of checks may still be going when a test ends; it has to finish before the base
        // takes down what it works on.
        modulo().AguardaInconsistencias();
        BalanceteTeste::TearDown();
    }
    // Views a month and waits for the checks it may start, so the next statement meets a module at
    // rest. An empty entity stands for all of them and turns the sixth argument to false.
    void visualiza(const std::string& entidade, int mes, int tipo = 0)
    {
        modulo().VISUALIZAR(entidade, mes, tipo, false, "", !entidade.empty(), false);
        modulo().AguardaInconsistencias();
    }
    // Print arguments that agree with visualiza("1", 2): same entity, month index 2 and its name.
    // A test that wants a mismatch or another layout changes single fields of the copy.
    ArgumentosImpressao argumentos(const std::string& entidade = "1") const
    {
        ArgumentosImpressao a;
        a.EDITEMPRESA = entidade;
        a.RzMesITEMINDEX = 2;
        a.RZMESTEXT = "Fevereiro";
        a.COMBOTIPOTEXT = "BALANCETE-ISOLADO";
        a.PAINELEMPRESAVISIBLE = !entidade.empty();
        a.LABELEMPRESACaption = "PREFEITURA MUNICIPAL";
        return a;
    }
    // The rows the view shows, in its order, as "UG|BALCO|ISF|SALDO_FINAL".
    Linhas vista()
    {
        Linhas linhas;
        db::Dataset& q = modulo().qryBalancete;
        for (int i = 0; i < q.recordCount(); ++i)
            linhas.push_back(data::textoDe(q.valueAt(i, q.fieldIndex("UG"))) + "|" +
                             data::textoDe(q.valueAt(i, q.fieldIndex("BALCO"))) + "|" +
                             data::textoDe(q.valueAt(i, q.fieldIndex("ISF"))) + "|" +
                             db::FieldConvert::toDecimal(q.valueAt(i, q.fieldIndex("SALDO_FINAL"))).toString(2));
        return linhas;
    }
    // A supplier and two diary entries on 211000000 in February: one of the supplier kind (TAG 3),
    // one of another kind (TAG 7), which no detail shows.
    void fornecedorNoDiario()
    {
        conexao().execute("UPDATE CONPLA_TCE SET ESPECIFIC = '(3) CREDOR' WHERE BALCO = '211000000'");
        conexao().execute("INSERT INTO BALANCETE_DETALHA (BALCO) VALUES ('211000000')");
        // The supplier's type 1 and number are the same values as FORN_TIPO and FORN_IDENT in the
        // entries below, and CODIF 10 appears in both as well.
        conexao().execute("INSERT INTO DESFOR (CODIF, NOME, AUDESP_TIPO, AUDESP_NUMERO) VALUES "
                          "(10, 'FORNECEDOR ALFA', 1, '12345678000190')");
        for (const auto& [tag, valor] : {std::pair{3, "300.00"}, std::pair{7, "5.00"}})
            conexao().execute(
                "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, DB, IE, DATAE, BALCO, DEBIT, CREDI, TAG, "
                "FORN_TIPO, FORN_IDENT, CODIF, DISCRI) VALUES (-1, 1, 1, 4, '2022-02-16', '211000000', 0, "
                ":VALOR, :TAG, '1', '12345678000190', 10, 'COMPRA')",
                Params{{"VALOR", Decimal::parse(valor)}, {"TAG", std::int64_t{tag}}});
    }

    ImpressaoGravada impressao;
};

// Month 5 is viewed without having been calculated. The user gets a single information message,
// the query stays open though it is empty, and no check of the rules begins.
TEST_F(VisualizacaoTeste, MesSemLinhasPedeORecalculoENaoVerificaAsRegras)
{
    visualiza("1", 5);
    EXPECT_EQ(dialogos->textos(), Linhas{"Clique em recalcular! Pois nada foi encontrado para o mês escolhido!"});
    EXPECT_EQ(dialogos->chamadas.front().tipo, TipoDialogo::mtInformation);
    EXPECT_TRUE(modulo().qryBalancete.active());
    EXPECT_TRUE(modulo().LInconsistencias.empty()) << "no run started";
}

TEST_F(VisualizacaoTeste, TodasAsEntidadesMostramOConsolidadoAntesDeCadaUnidade)
{
    // Each entity is calculated by itself; the consolidated rows, with UG 0, show up when the view
    // covers all entities.
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(2, 0, "1"));
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(2, 0, "2"));
    visualiza("", 2, 1);
    const Linhas linhas = vista();
    // Gives the index of a row, or the number of rows when it is absent, which is why the first
    // check below compares with the size.
    const auto posicao = [&](const std::string& linha) {
        return std::find(linhas.begin(), linhas.end(), linha) - linhas.begin();
    };
    // The consolidated balance is the sum of the units: -1350.00 of entity 1 and -570.00 of entity
    // 2 give -1920.00.
    ASSERT_LT(posicao("0|211000000|-|-1920.00"), static_cast<std::ptrdiff_t>(linhas.size()))
        << ::testing::PrintToString(linhas);
    EXPECT_LT(posicao("0|211000000|-|-1920.00"), posicao("1|211000000|-|-1350.00"));
    EXPECT_LT(posicao("1|211000000|-|-1350.00"), posicao("2|211000000|-|-570.00"));

    // The legend names the entities in the view by a two-digit code and does not list the
    // consolidated UG 0.
    db::Dataset& legenda = modulo().cdsLegenda;
    Linhas entidades;
    for (legenda.first(); !legenda.eof(); legenda.next())
        entidades.push_back(legenda.field("EMPRESA").asText() + " " + legenda.field("NOME").asText());
    EXPECT_EQ(entidades, (Linhas{"01 PREFEITURA MUNICIPAL", "02 CÂMARA MUNICIPAL"}));
}

TEST_F(VisualizacaoTeste, AberturaMostraOEncerramentoCarregadoSoQuandoNaoHaAbertura)
{
    // A row of month -1 stands for the loaded closing. Its balance of -7 occurs nowhere else in
    // the expectations, so it tells the two sources apart.
    conexao().execute("INSERT INTO CONPLA_TCE_MES (PK_CONPLA_TCE_MES, MES, UG, BALCO, SALDO_INICIAL, CREDI, DEBIT, "
                      "SALDO_FINAL, ISF) VALUES (-1, -1, 1, '211000000', 0, 0, 0, -7, '-')");
    visualiza("1", 0);
    EXPECT_EQ(vista(), Linhas{"1|211000000|-|-7.00"}) << "only the loaded closing exists";

    // Once month 0 has been calculated, the same view has to drop the loaded closing and show the
    // opening instead.
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(0, 0, "1"));
    visualiza("1", 0);
    const Linhas abertura = vista();
    EXPECT_EQ(std::count(abertura.begin(), abertura.end(), "1|211000000|-|-7.00"), 0)
        << "exercise 2022: the opening, unasked";
    EXPECT_EQ(impressao.perguntasDeAbertura, 0);
}

TEST_F(VisualizacaoTeste, ImpressaoAntesDeVisualizarERecusada)
{
    // Nothing has been viewed yet, so the call has to stop at the message, before both the
    // printing and the publishing.
    modulo().IMPRIMIR_BALANCETE(argumentos());
    EXPECT_EQ(dialogos->textos(), Linhas{"Antes de imprimir clique primeiramente no botão visualizar!"});
    EXPECT_TRUE(impressao.impressos.empty());
    EXPECT_TRUE(impressao.publicacoes.empty());
}

TEST_F(VisualizacaoTeste, ImpressaoDeOutraEntidadeQueAVisualizadaERecusada)
{
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(2, 0, "1"));
    visualiza("1", 2);
    // Drops the messages of the viewing, so that the indexes below count from the print: 0 is the
    // signature question, 1 the warning about the entity.
    dialogos->chamadas.clear();
    dialogos->responde(ResultadoModal::mrNo);  // no signatures defined for entity 2: not now
    modulo().IMPRIMIR_BALANCETE(argumentos("2"));
    ASSERT_EQ(dialogos->chamadas.size(), 2u);
    EXPECT_EQ(dialogos->chamadas[1].texto, "<p>Com a troca da <em>Entidade</em>, clique em <b>[Visualizar]</b> "
                                           "antes<br/>de continuar com a impressão!</p>");
    EXPECT_EQ(dialogos->chamadas[1].tipo, TipoDialogo::mtWarning);
    EXPECT_TRUE(impressao.impressos.empty());
}

TEST_F(VisualizacaoTeste, BalanceteImpressoTrazAsLinhasDoMesEAsContasCorrentesEscolhidas)
{
    // The entries go in before the calculation; otherwise the month would lack them and the
    // supplier would have nothing to agree with.
    fornecedorNoDiario();
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(2, 0, "1"));
    visualiza("1", 2);
    modulo().IMPRIMIR_BALANCETE(argumentos());

    ASSERT_EQ(impressao.impressos.size(), 1u);
    const std::string& texto = impressao.impressos.front();
    EXPECT_EQ(impressao.titulos.front(), "DEMONSTRATIVO ANALITICO (BALANCETE MENSAL)");
    for (const char* trecho : {"BALANCETE-ISOLADO", "Fevereiro", "PREFEITURA MUNICIPAL (UG:1)", "1.1.1.11.01.01",
                               "CONTA 111110101", "2.1.1.00.00.00", "Ana Souza", "Prefeita Municipal"})
        EXPECT_NE(texto.find(trecho), std::string::npos) << trecho << " missing from " << texto;
    // Under 211000000 its supplier with the February movement (no opening balance): debits, credits,
    // final balance. The entry of another kind (5.00) details nothing.
    EXPECT_NE(texto.find("2.1.1.00.00.00|1|CONTA 211000000|(3)|0,00|1.050,00|0,00|605,00|0,00|1.655,00|"
                         "FORNECEDOR ALFA COD:10 TP:1 12345678000190|0,00|300,00|-300,00|"),
              std::string::npos)
        << texto;
    EXPECT_EQ(impressao.perguntasDeDetalhe, 1);
    // The answer Sim is kept in the module's flag, which the detail query reads later.
    EXPECT_TRUE(modulo().FILTRAR_DETALHE);

    // One print also publishes once; the period joins the two-digit month and its name, 02 and
    // Fevereiro.
    ASSERT_EQ(impressao.publicacoes.size(), 1u);
    const auto& p = impressao.publicacoes.front();
    EXPECT_EQ(p.entidade, std::optional<int>(1));
    EXPECT_EQ(p.sigla, "BAL_VERIFIC");
    EXPECT_EQ(p.subgrupo, "RELPRESTACAO");
    EXPECT_EQ(p.titulo, "AUDESP-BALANCETE CONTA CONTABIL ISOLADO");
    EXPECT_EQ(p.periodo, "02-Fevereiro");
}

TEST_F(VisualizacaoTeste, SemDetalheEComFiltroDeContaNaoSaemContasCorrentesNemTotais)
{
    // The supplier exists in the data, so its absence from the print is due to the choices below
    // and not to a lack of entries.
    fornecedorNoDiario();
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(2, 0, "1"));
    visualiza("1", 2);
    impressao.detalhe = ImpressaoBalancete::Detalhe::Nao;
    ArgumentosImpressao a = argumentos();
    // The answer and the account filter are set together, so this test does not tell which of them
    // leaves out the totals.
    a.EDFILTRACONTATEXT = "2";
    modulo().IMPRIMIR_BALANCETE(a);
    ASSERT_EQ(impressao.impressos.size(), 1u);
    EXPECT_EQ(impressao.impressos.front().find("FORNECEDOR ALFA"), std::string::npos);
    EXPECT_EQ(impressao.impressos.front().find("TOTAIS DAS CONTAS"), std::string::npos);
    EXPECT_FALSE(modulo().FILTRAR_DETALHE);
}

TEST_F(VisualizacaoTeste, ConfigurarAbreAEscolhaDasContasENaoImprime)
{
    fornecedorNoDiario();
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(2, 0, "1"));
    visualiza("1", 2);
    impressao.detalhe = ImpressaoBalancete::Detalhe::Configurar;
    modulo().IMPRIMIR_BALANCETE(argumentos());
    // Choosing to configure ends the call without a print, yet the detail flag is left on.
    EXPECT_EQ(impressao.configuracoes, 1);
    EXPECT_TRUE(impressao.impressos.empty());
    EXPECT_TRUE(modulo().FILTRAR_DETALHE);
}

// The annex 35 lines used to be matched by line number only, so storing the annex of one entity
// replaced the lines of the same numbers of every other entity.
TEST_F(VisualizacaoTeste, Anexo35DeUmaEntidadeNaoApagaAsLinhasDasOutras)
{
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(2, 0, "1"));
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(2, 0, "2"));
    visualiza("", 2, 1);
    // Entity 1 is stored again after entity 2: the second time has to replace its own lines
    // without doubling them and without touching those of entity 2.
    modulo().MontaAnexo35("1");
    modulo().MontaAnexo35("2");
    modulo().MontaAnexo35("1");

    db::Dataset& bg = modulo().cdsBG;
    dm().LOAD_XML_DB(bg, (pasta() / "BG_XML_35.XML").string());
    // A filter left on the dataset would hide lines of the other entity, and the test would then
    // miss what it looks for.
    bg.setFiltered(false);
    Linhas linhas;
    for (bg.first(); !bg.eof(); bg.next())
        if (bg.field("LINHA_CODIGO").asText() == "211000000")
            linhas.push_back(bg.field("ENTIDADE").asText() + "|" +
                             bg.field("LINHA_SALDO_FINAL_DEVEDOR").asDecimal().toString(2) + "|" +
                             bg.field("LINHA_SALDO_FINAL_CREDOR").asDecimal().toString(2));
    // Sorting frees the comparison from the order of storage. A duplicated line would stay in the
    // list as an extra element and fail it.
    std::sort(linhas.begin(), linhas.end());
    EXPECT_EQ(linhas, (Linhas{"1|0.00|1350.00", "2|0.00|570.00"}));
}

TEST_F(VisualizacaoTeste, DetalheDoAnoAcumuladoSegueARespostaDoEncerramento)
{
    fornecedorNoDiario();
    // A closing entry of kind IE 34 that debits the same supplier by 300, the amount credited in
    // February.
    conexao().execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, DB, IE, DATAE, BALCO, DEBIT, CREDI, TAG, FORN_TIPO, "
                      "FORN_IDENT, DISCRI) VALUES (-1, 1, 1, 34, '2022-12-31', '211000000', 300, 0, 3, '1', "
                      "'12345678000190', 'FINALIZAÇÃO')");
    // Set directly, since no print takes place here to ask the question.
    modulo().FILTRAR_DETALHE = true;
    // Stores the answer for month 15 and then loads the suppliers' balances, in that order,
    // because the load depends on the stored parameter. The word vazio keeps a query without rows
    // apart from a real balance of 0.00.
    const auto saldoFinal = [&](const char* mes15) {
        modulo().GravaParametroBalancete(1, 15, "MES15", mes15);
        modulo().CARREGA_SQL_CREDOR("1", 15, 0, false, "", "");
        db::Dataset& saldo = modulo().CdsCredorSaldo;
        return saldo.isEmpty() ? std::string("vazio") : saldo.field("SALDO_FINAL").asDecimal().toString(2);
    };
    // With 32 the IE 34 entry stays out and the February credit remains: 0 - 300 = -300.00. With
    // 34 it enters and 300 - 300 = 0.00. The entry of 5.00 with the other TAG changes neither
    // result.
    EXPECT_EQ(saldoFinal("32"), "-300.00") << "the finalisation is left out";
    EXPECT_EQ(saldoFinal("34"), "0.00") << "the finalisation counts";
}

TEST_F(VisualizacaoTeste, AnexoVIISemEntidadeImprimeSoOConsolidadoComOsTitulosDoAno)
{
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(2, 0, "1"));
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(2, 0, "2"));
    visualiza("", 2, 1);
    ArgumentosImpressao a = argumentos("");
    a.COMBOTIPOITEMINDEX = 1;
    a.LABELEMPRESACaption = "MUNICÍPIO DE TESTE";
    dialogos->responde(ResultadoModal::mrNo);  // no signatures for the consolidated entity 0: not now
    modulo().IMPRIMIR_BALANCETE_PE_ANX7(a);

    ASSERT_EQ(impressao.impressos.size(), 1u);
    const std::string& texto = impressao.impressos.front();
    for (const char* trecho : {"ANEXO TC-190", "Resolução TC Nº 190, de 14º de dezembro de 2022", "MUNICÍPIO DE TESTE",
                               "2.1.1.00.00.00|0|CONTA 211000000"})
        EXPECT_NE(texto.find(trecho), std::string::npos) << trecho << " missing from " << texto;
    // A line of entity 1 would carry UG 1 before the account name; the printed one carries 0.
    EXPECT_EQ(texto.find("|1|CONTA 211000000"), std::string::npos) << "no unit's own line: " << texto;
    // The print narrows the view to the consolidated rows for its own use and has to give it back
    // unfiltered.
    EXPECT_FALSE(modulo().qryBalancete.filtered()) << "the view shows every unit again";
}

TEST_F(VisualizacaoTeste, Anexo35DaEntidadeMostraOAnoConsolidadoGuardaEImprimeAsLinhas)
{
    lancaEncerramento();
    // Queued before the calculation, because the calculation of month 15 is what asks the
    // question.
    dialogos->responde(ResultadoModal::mrYes);  // the closing entries count in the year accumulated
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(15, 0, "1"));
    // ImpANX35 takes no arguments and finds the entity in this member, so it has to be set first.
    modulo()._Empresa = "1";
    modulo().ImpANX35();
    modulo().AguardaInconsistencias();

    ASSERT_EQ(impressao.impressos.size(), 1u);
    EXPECT_EQ(impressao.titulos.front(), "Anexo 35");
    const std::string& texto = impressao.impressos.front();
    EXPECT_NE(texto.find("Anexo 35 - BG"), std::string::npos) << texto;
    EXPECT_NE(texto.find("211000000|CONTA 211000000"), std::string::npos) << texto;
    // Besides printing, the call stores the lines in the file from which another test above reads
    // them back.
    EXPECT_TRUE(dm().XML_DB_EXISTE((pasta() / "BG_XML_35.XML").string()));
}

// The Piaui annex 16 is printed into PORTAL/<state> of the suite's programs folder ("AP") as the
// settings of the session handed to the main data module name it.
TEST_F(VisualizacaoTeste, Anexo16DoPiauiVaiParaAPastaDeProgramasDaSessaoDoModulo)
{
    conexao().execute("UPDATE CADCLI SET EST = 'PI'");
    // The state was changed in the table behind the data module's back; the reload brings it into
    // the record the module consults.
    dm().CADCLI().Carrega();
    const std::filesystem::path programas = pasta() / "programas";
    // The stream is a temporary, closed at the end of this statement, so the settings are on disk
    // before the module reads them. Binary mode keeps the line ends exactly as written.
    std::ofstream(pasta() / "KOVA.INI", std::ios::binary) << "[CAMINHOS]\r\nAP=" << programas.string() << "\r\n";
    dm().sessaoDoModulo().ArquivoKovaIni = pasta() / "KOVA.INI";
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(2, 0, "1"));
    visualiza("1", 2);
    dialogos->responde(ResultadoModal::mrNo);  // not published on the portal
    modulo().IMPRIMIR_BALANCETE(argumentos());

    // The recorder writes no file, so the path is compared as a value; the Fe in the name matches
    // the start of Fevereiro.
    EXPECT_EQ(impressao.arquivos,
              std::vector<std::filesystem::path>{programas / "PORTAL" / "PI" / "TCEPI_ANX16_Fe.PDF"});
    // The test itself does not make this folder, so its presence shows that the printing prepared
    // it.
    EXPECT_TRUE(std::filesystem::is_directory(programas / "PORTAL" / "PI"));
}

}  // namespace
}  // namespace audesp::teste
