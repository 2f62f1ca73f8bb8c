/*
 * Checks the calls by which the monthly engine reports to the screen: file rows, the two progress
 * bars, the memo and the page. The tests call TdmMensais directly and read the result from the
 * recording screen `tela`. State carries over between calls, since a new row takes the label set
 * before it and the totals left on the bars. The remaining tests cover the choice of a current
 * accounts part, an engine without a screen and the output folder read from AUDESP.INI.
 */
#include "MensalTeste.h"
#include "monthly/contascorrentes/ContasCorrentes.h"

namespace audesp::teste {
namespace {

using PonteTest = MensalTeste;

TEST_F(PonteTest, InsereDepoisDeSqlMostraOsRegistrosDaEtapaEAvancaATotal)
{
    TdmMensais& m = mensais();
    conexao().execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO) VALUES (-1, '111110100')");
    conexao().execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO) VALUES (-1, '111110200')");
    m.atualizaProgressBar(BarraProgresso::Total, 0, 10, false, false);
    m.alteraLabel("CONTAS.XML");
    // Both accounts start with 1111, so the query finds 2 records. That count goes into the new
    // row, the step bar restarts at 0 and the total bar moves from 0 to 1.
    m.sql("Contas", "SELECT BALCO FROM CONPLA_TCE WHERE BALCO STARTING WITH :P",
          db::Params{{"P", std::string("1111")}});

    ASSERT_EQ(tela.linhas().size(), 1u);
    EXPECT_EQ(tela.linhas()[0].arquivo, "CONTAS.XML");
    EXPECT_EQ(tela.linhas()[0].registros, "2");
    EXPECT_EQ(tela.linhas()[0].descricao, "Contas");
    EXPECT_EQ(tela.linhas()[0].status, StatusArquivo::EmAndamento);
    EXPECT_EQ(m.ponte().linhaAtual(), 0);
    EXPECT_EQ(m.cds.QRGERAL.recordCount(), 2);
    EXPECT_EQ(tela.progresso(BarraProgresso::Etapa).posicao, 0);
    EXPECT_EQ(tela.progresso(BarraProgresso::Total).posicao, 1);
    EXPECT_GE(tela.eventosProcessados, 2);

    // -1 keeps the total that the query left, so the step bar stands at 1 of 2 and the row
    // inserted next shows "2" records, not its position.
    m.atualizaProgressBar(BarraProgresso::Etapa, 1, -1, false, false);
    m.alteraLabel("SEM CONSULTA");
    m.Insere("Resumo");  // no query of its own: the total the step bar last had
    EXPECT_EQ(tela.linhas()[1].registros, "2");
    EXPECT_EQ(m.ponte().linhaAtual(), 1);
    // The index is that of the row, counted from 0: the second row is finished and the first stays
    // in progress.
    m.alteraStatusXML(1);
    EXPECT_EQ(tela.linhas()[0].status, StatusArquivo::EmAndamento);
    EXPECT_EQ(tela.linhas()[1].status, StatusArquivo::Concluido);
}

// One call of atualizaProgressBar and the bar expected after it. -1 as position or total means
// "keep the present value".
struct Barra {
    // Becomes part of the test's name, so it must be unique and hold only characters GoogleTest
    // accepts there.
    const char* nome;
    int posicao, total;
    bool incrementa, completa;
    Progresso esperado;  // from 3 of 10
};

class BarraTest : public MensalTeste, public testing::WithParamInterface<Barra> {};

TEST_P(BarraTest, AtualizaProgressBar)
{
    const Barra& b = GetParam();
    tela.defineProgresso(BarraProgresso::Etapa, {3, 10});
    mensais().atualizaProgressBar(BarraProgresso::Etapa, b.posicao, b.total, b.incrementa, b.completa);
    EXPECT_EQ(tela.progresso(BarraProgresso::Etapa).posicao, b.esperado.posicao);
    EXPECT_EQ(tela.progresso(BarraProgresso::Etapa).total, b.esperado.total);
    EXPECT_EQ(tela.progresso(BarraProgresso::Total).total, 0) << "the other bar is left alone";
}

// `incrementa` wins over everything else: with 7, 20 and both flags set, 3 of 10 becomes 4 of 10.
// `completa` moves the position to the total, and the numbers count when both flags are off.
const Barra Barras[] = {
    {"IncrementaAvancaUmaParte", -1, -1, true, false, {4, 10}},
    {"IncrementaPrevaleceSobreCompleta", 7, 20, true, true, {4, 10}},
    {"CompletaLevaAoTotal", -1, -1, false, true, {10, 10}},
    {"DefineTotalEPosicao", 2, 5, false, false, {2, 5}},
    {"MenosUmMantemOTotal", 6, -1, false, false, {6, 10}},
    {"MenosUmMantemAPosicao", -1, 40, false, false, {3, 40}},
};

INSTANTIATE_TEST_SUITE_P(Casos, BarraTest, testing::ValuesIn(Barras),
                         [](const testing::TestParamInfo<Barra>& info) { return std::string(info.param.nome); });

// Emptiness goes by the number of lines, not by their text.
TEST_F(PonteTest, MemoComLinhasVaziasNaoEstaVazio)
{
    TdmMensais& m = mensais();
    EXPECT_TRUE(m.MemoVazio());
    m.adicionaLinhaMemo("");
    m.adicionaLinhaMemo("");
    EXPECT_FALSE(m.MemoVazio());
    m.limpaTela();
    EXPECT_TRUE(m.MemoVazio());
}

TEST_F(PonteTest, ContadoresDaBarraTotalEPaginasEPartes)
{
    TdmMensais& m = mensais();
    // These two change the bar's total, not its position: 0 + 9 - 2 = 7.
    m.incrementaProgressBar(BarraProgresso::Total, 9);
    m.decrementaProgressBar(BarraProgresso::Total, 2);
    EXPECT_EQ(tela.progresso(BarraProgresso::Total).total, 7);
    m.ControlaAba(1);
    EXPECT_EQ(tela.pagina, 1);
    // Leaves part 3 as the one ticked part, which makes it the chosen one. Ticking part 4 as well
    // leaves no single choice, hence nullopt.
    for (int n = 1; n <= 7; ++n) marcaParte(n, n == 3);
    EXPECT_EQ(contascorrentes::ParteEscolhida(contexto()), std::optional<int>{3});
    marcaParte(4);
    EXPECT_EQ(contascorrentes::ParteEscolhida(contexto()), std::nullopt);
}

TEST_F(PonteTest, SemTelaAExecucaoNaoComeca)
{
    mensais().tela = nullptr;
    EXPECT_THROW(mensais().GerarXML(pedido), std::logic_error);
    EXPECT_THROW(mensais().adicionaLinhaMemo("x"), std::logic_error);
}

TEST_F(PonteTest, CaminhoLeOAudespIniDaPastaDasConfiguracoes)
{
    EXPECT_EQ(mensais().CAMINHO(Cnpj, "DIR2022"), pastaXml().string() + "/");
    // A key that the file does not have gives an empty path, without an error.
    EXPECT_EQ(mensais().CAMINHO(Cnpj, "DIR2021"), "");
    // The settings are read once, at start-up: a program started without AUDESP.INI reads nothing.
    std::filesystem::remove(pasta() / "AUDESP.INI");
    // Without this reload the session would still hold the settings read before the file was
    // removed.
    sessao().CarregaConfiguracoes();
    EXPECT_EQ(mensais().CAMINHO(Cnpj, "DIR2022"), "");
}

}  // namespace
}  // namespace audesp::teste
