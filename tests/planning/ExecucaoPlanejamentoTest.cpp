/*
 * Drives a whole planning run with test doubles in place of the generators, so what is tested is
 * the control around them: the checks before any item, the run order, the checks of each item,
 * cancellation, errors and the choice of final message. The fixture builds the list of doubles and
 * passes it to executa() with the request; each double records its call in the shared Chamadas,
 * where the tests read what ran and in what order. Messages, focus changes and the error log are
 * read from the fake screen and the fake controls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "PlanejamentoTeste.h"
#include "support/PastaTemporaria.h"

namespace audesp::teste {
namespace {

// The closing texts depend on two facts: whether the run left memo lines and whether some file was
// reported. No lines gives Sucesso, lines with a file gives ComErros, and lines without a file
// gives NadaGeradoComErros.
const char* const Sucesso = "Arquivos gerados com sucesso!";
const char* const ComErros = "Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!";
const char* const NadaGeradoComErros =
    "Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!";
const char* const Cancelado = "Operação Cancelada pelo Usuário!";
const char* const SemQuadrimestre = "Informe o Quadrimestre de referência!";
const char* const SemPacote = "Especifique primeiramente o tipo de pacote!";

// A test double of a planning item's generator: records "<item> <I|A> <period>", adds its row, runs
// what the test asked and reports its file written.
struct Chamadas {
    // Grows over all runs of a test and is not cleared between them.
    std::vector<std::string> lista;
    std::vector<bool> somaMeta;  // the goal rule of the context each call received
    // Runs inside each call, before the file is reported, so it can throw, write to the memo, ask
    // for cancellation or change semArquivo for the item in progress.
    std::function<void(int, PonteTela&)> acao;
    bool semArquivo = false;  // the doubles report no file (their guard stopped them)
};

class GeradorFalso : public Gerador {
public:
    GeradorFalso(int indice, PacotePlanejamento pacote, Chamadas& chamadas)
        : indice_(indice), pacote_(pacote), chamadas_(chamadas)
    {
    }
    // The steps follow the order a test can interrupt: the call is recorded first, so an item that
    // throws still shows in lista, and the file is reported last, so a throw leaves the run
    // without one.
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override
    {
        // Gives for example "1 A 08". The initial package has no period, so its entries end in a
        // space, as in "4 I ".
        chamadas_.lista.push_back(std::to_string(indice_) + (pacote_ == PacotePlanejamento::Inicial ? " I " : " A ") +
                                  contexto.periodo);
        chamadas_.somaMeta.push_back(contexto.planejamento.somaMeta);
        ponte.alteraLabel("ITEM" + std::to_string(indice_) + ".XML");
        ponte.insere("Descritor");
        if (chamadas_.acao) chamadas_.acao(indice_, ponte);
        // Read after acao has run, which lets acao decide it item by item.
        if (chamadas_.semArquivo) return;
        // Only reports a path; nothing is written to disk.
        ponte.arquivoGravado(contexto.pastaSaida + "ITEM" + std::to_string(indice_) + ".XML");
        ponte.alteraStatus(StatusArquivo::Concluido);
    }

private:
    int indice_;
    PacotePlanejamento pacote_;
    // A reference into the fixture, so a generator must not outlive the test that created it.
    Chamadas& chamadas_;
};

class ExecucaoPlanejamentoTest : public PlanejamentoTeste {
protected:
    // The five items of the window as test doubles, declared out of their run order; item 1 keeps
    // the PPA's own check.
    static const ItemPlanejamento& DeclaracaoDoIndice(int indice)
    {
        for (const ItemPlanejamento& item : ItensPlanejamento())
            if (item.indice == indice) return item;
        throw std::logic_error("índice sem declaração");
    }
    // Builds a new list for each run. The declaration order 3, 2, 1, 4, 0 differs from both the
    // index order and the run order, so a run that simply followed the list would fail the order
    // test.
    std::vector<ItemPlanejamento> itensFalsos()
    {
        std::vector<ItemPlanejamento> itens;
        const char* const titulos[] = {"CADASTROS PLANEJAMENTO", "PPA", "LDO", "LOA", "CADASTROS (REENVIO)"};
        for (int indice : {3, 2, 1, 4, 0}) {
            ItemPlanejamento item;
            item.indice = indice;
            item.titulo = titulos[indice];
            // Only the resend item may run without a package type; it then counts as part of the
            // initial package.
            item.semPacoteEhInicial = indice == 4;
            // The real check is kept for the PPA because some tests depend on it, such as the one
            // for missing revenue. The other doubles have no check of their own.
            if (indice == 1) item.verifica = DeclaracaoDoIndice(1).verifica;
            item.gerador = [this, indice](TdmInicial&, PacotePlanejamento pacote) {
                return std::make_shared<GeradorFalso>(indice, pacote, chamadas);
            };
            itens.push_back(std::move(item));
        }
        return itens;
    }
    std::vector<DocumentoGerado> executaFalsos(const PedidoPlanejamento& pedido)
    {
        return PlanejamentoTeste::executa(pedido, itensFalsos());
    }
    // Provides the one revenue row that the PPA's check asks for in the initial package; tests
    // that run item 1 call it first.
    void comReceita() { receita(1, "11125001001", "D", {"100", "0", "0", "0"}); }

    Chamadas chamadas;
};

// --- the checks before any item -----------------------------------------------------------------------

struct CasoVerificacao {
    const char* nome;
    // Breaks one setting of a fixture that is otherwise complete, so the message expected can only
    // be that setting's own.
    std::function<void(PlanejamentoTeste&)> prepara;
    std::string mensagem;
};

class VerificacoesDaExecucao : public ExecucaoPlanejamentoTest,
                               public ::testing::WithParamInterface<CasoVerificacao> {};

// A failed check must leave no trace beyond its warning: no item called, no file, an empty folder
// and no generation counted.
TEST_P(VerificacoesDaExecucao, ParaComSuaMensagemSemArquivo)
{
    comReceita();
    GetParam().prepara(*this);
    // A line left in the memo must not be taken for an error of this run, which would add a
    // closing message after the warning.
    tela.adicionaLinhaMemo("linha de uma execução anterior");
    const auto gerados = executaFalsos({0, -1, {1}});
    EXPECT_TRUE(gerados.empty());
    EXPECT_TRUE(chamadas.lista.empty());
    ASSERT_EQ(tela.dialogos.size(), 1u) << "only the check's warning: never a final message of an earlier run";
    EXPECT_EQ(tela.dialogos[0].texto, GetParam().mensagem);
    EXPECT_EQ(tela.dialogos[0].titulo, "Atenção");
    EXPECT_EQ(tela.dialogos[0].tipo, TipoDialogo::mtWarning);
    EXPECT_TRUE(std::filesystem::is_empty(pastaXml()));
    EXPECT_EQ(controles.geracoes, 0);
}

// Section header of the test's entity. Cases that rewrite the file add their own keys to it, so a
// key they leave out is really absent.
const std::string Ini = std::string("[") + PlanejamentoTeste::Cnpj + "]\r\n";

INSTANTIATE_TEST_SUITE_P(
    Casos, VerificacoesDaExecucao,
    ::testing::Values(
        CasoVerificacao{"EntidadeSemCodigo",
                        [](PlanejamentoTeste& t) { t.conexao().execute("UPDATE TABEMPRESA SET CODAUDESP = NULL"); },
                        "Existem empresas sem especificação do codigo Audesp fornecido pelo TCE. Entre na opção "
                        "\"Configurações Iniciais\" e informe o codigo Audesp de cada uma das entidades existentes!"},
        CasoVerificacao{"OrgaoSemCodigo",
                        [](PlanejamentoTeste& t) {
                            // One organ without a code among others that have it is enough to stop
                            // the run. The unit case below works the same way.
                            t.conexao().execute("UPDATE TABORGAO SET CODAUDESP = NULL WHERE ORGAO = '01'");
                        },
                        "Existem Unidades Orçamentárias sem especificação do codigo audesp fornecido pelo TCE. Entre "
                        "na opção \"Configurações Iniciais\" e informe o codigo Audesp de cada uma das Unidades "
                        "Orçamentárias existentes!"},
        CasoVerificacao{"UnidadeSemCodigo",
                        [](PlanejamentoTeste& t) {
                            t.conexao().execute("UPDATE TABUNIDADE SET CODAUDESP = NULL WHERE CODLO = '020101'");
                        },
                        "Existem Unidades Executoras sem especificação do codigo audesp fornecido pelo TCE. Entre na "
                        "opção \"Configurações Iniciais\" e informe o codigo Audesp de cada uma das Unidades "
                        "Executoras existentes!"},
        CasoVerificacao{"SemEntidadeContabil",
                        [](PlanejamentoTeste& t) { t.conexao().execute("UPDATE CADCLI SET EMPRESA = NULL"); },
                        "A entidade contábil não foi definida! Entre no módulo Orçamento ou Contas no menu "
                        "\"Parametros\" \"Informações da Entidade\" e especifique a Entidade Contábil referente a "
                        "este controle contábil!"},
        CasoVerificacao{
            "SemCodigoDoMunicipio",
            [](PlanejamentoTeste& t) { t.escreveAudespIni(Ini + "DIR2024=" + t.pastaXml().string() + "/\r\n"); },
            "O código SIAFI do municipio não foi informado! Entre em \"Configurações Iniciais\" e informe!"},
        CasoVerificacao{"CodigoDoMunicipioInvalido",
                        [](PlanejamentoTeste& t) {
                            // The 29 zeros fill characters 1 to 29, so "62A1" falls on characters
                            // 30 to 33, where the municipality code is read. The "A" gives it the
                            // right length but makes it not numeric, and the message quotes the
                            // whole key.
                            t.escreveAudespIni(Ini + "DIR2024=" + t.pastaXml().string() +
                                               "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "62A1\r\n");
                        },
                        "O código do município (caracteres 30 a 33 da chave SIAFI_CODIGO do arquivo AUDESP.INI) "
                        "deve ter 4 dígitos: \"" +
                            std::string(29, '0') + "62A1\""},
        CasoVerificacao{
            "SemDiretorio",
            [](PlanejamentoTeste& t) { t.escreveAudespIni(Ini + "SIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n"); },
            "O diretório onde serão salvos os arquivos XML não foi especificado! Entre em "
            "\"configurações Iniciais\" e especifique!"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ExecucaoPlanejamentoTest, DiretorioInexistenteNomeiaAPasta)
{
    comReceita();
    // The local variable hides the fixture's pasta(), so the call has to be qualified. The
    // subfolder is never created, and the message must quote its path exactly as configured, with
    // the final slash.
    const std::string pasta = (PlanejamentoTeste::pasta() / "nada").string() + "/";
    escreveAudespIni(Ini + "DIR2024=" + pasta + "\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
    executaFalsos({0, -1, {1}});
    EXPECT_EQ(dialogos(),
              std::vector<std::string>{"O diretório " + pasta + " onde serão salvos os arquivos XML não existe!"});
}

// With nothing marked the run stops with its own text and moves the focus to the list of items.
TEST_F(ExecucaoPlanejamentoTest, SemItemMarcadoPedeAMarcacao)
{
    executaFalsos({0, -1, {}});
    EXPECT_EQ(dialogos(),
              std::vector<std::string>{"Marque abaixo da palavra \"PLANEJAMENTO\" os arquivos que deseja criar!"});
    EXPECT_EQ(controles.focos,
              std::vector<ControlesPlanejamento::Controle>{ControlesPlanejamento::Controle::ListaItens});
    EXPECT_TRUE(chamadas.lista.empty());
}

// --- the items ----------------------------------------------------------------------------------------

TEST_F(ExecucaoPlanejamentoTest, ItensNaOrdemZeroQuatroUmDoisTresQualquerQueSejaAMarcacao)
{
    comReceita();
    // Package 1 is the updated one and period index 1 is the second four-month period, which
    // reaches the generators as month "08". The items are marked in yet another order, so neither
    // marking nor declaration can explain 0, 4, 1, 2, 3.
    executaFalsos({1, 1, {3, 1, 4, 2, 0}});
    EXPECT_EQ(chamadas.lista, (std::vector<std::string>{"0 A 08", "4 A 08", "1 A 08", "2 A 08", "3 A 08"}));
    ASSERT_EQ(tela.dialogos.size(), 1u);
    EXPECT_EQ(tela.dialogos[0].texto, Sucesso);
    EXPECT_EQ(tela.dialogos[0].titulo, "OK");
    EXPECT_EQ(tela.dialogos[0].tipo, TipoDialogo::mtInformation);
    EXPECT_TRUE(controles.botaoGerarVisivel);
    // Counts runs, not items: five items give 1.
    EXPECT_EQ(controles.geracoes, 1);
}

TEST_F(ExecucaoPlanejamentoTest, ReenvioSemPacoteContaComoInicial)
{
    executaFalsos({-1, -1, {4}});
    EXPECT_EQ(chamadas.lista, std::vector<std::string>{"4 I "});
    EXPECT_EQ(dialogos(), std::vector<std::string>{Sucesso});
}

struct CasoItem {
    const char* nome;
    PedidoPlanejamento pedido;
    bool receita;
    // Calls expected before the check stopped the run; empty when the first item was already
    // refused.
    std::vector<std::string> chamadas;
    std::string mensagem;
    std::vector<ControlesPlanejamento::Controle> focos;
};

class VerificacoesDosItens : public ExecucaoPlanejamentoTest, public ::testing::WithParamInterface<CasoItem> {};

// A check of an item ends the run with its warning: no later item starts, what earlier items wrote
// stays, and no success text follows.
TEST_P(VerificacoesDosItens, ParaComSuaMensagemENenhumItemDepois)
{
    const CasoItem& c = GetParam();
    if (c.receita) comReceita();
    executaFalsos(c.pedido);
    EXPECT_EQ(chamadas.lista, c.chamadas);
    // Comparing the whole list shows that the warning is the only dialog, with no closing message
    // after it.
    EXPECT_EQ(dialogos(), std::vector<std::string>{c.mensagem});
    EXPECT_EQ(controles.focos, c.focos);
    EXPECT_TRUE(controles.botaoGerarVisivel);
}

using C = ControlesPlanejamento::Controle;
// GCC 12 at -O3 takes the cases' copied requests for uninitialised: a false positive of that compiler.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// A package of -1 means none chosen and a period of -1 means no period. In
// ReenvioSemPacoteEPpaSemPacote item 4 runs as initial, then item 1 stops for lack of a package
// and item 3 never starts, so only "4 I " is recorded. An item refused for its period or package
// also moves the focus to the control to fill in; missing revenue moves none.
INSTANTIATE_TEST_SUITE_P(
    Casos, VerificacoesDosItens,
    ::testing::Values(
        CasoItem{"PpaInicialSemReceita",
                 {0, -1, {1, 2}},
                 false,
                 {},
                 "Digitação/Evolução da Receita não Encontrada!!!\r\rEntre  no Módulo PPA/LDO, clique  no  menu PPA > "
                 "04 - Receita Digitada e \r05 - Evolução da Receita e efetue a inclusão/alteração das informações!!!",
                 {}},
        CasoItem{"PpaAtualizadoSemQuadrimestre", {1, -1, {1, 3}}, true, {}, SemQuadrimestre, {C::Quadrimestre}},
        CasoItem{"CadastroAtualizadoSemQuadrimestreNaoDizSucesso",
                 {1, -1, {0, 4}},
                 true,
                 {},
                 SemQuadrimestre,
                 {C::Quadrimestre}},
        CasoItem{
            "LdoAtualizadoSemQuadrimestreNaoDizSucesso", {1, -1, {2}}, true, {}, SemQuadrimestre, {C::Quadrimestre}},
        CasoItem{
            "LoaAtualizadoSemQuadrimestreNaoDizSucesso", {1, -1, {3}}, true, {}, SemQuadrimestre, {C::Quadrimestre}},
        CasoItem{"ItemSemTipoDePacoteNaoDizSucesso", {-1, 1, {0}}, true, {}, SemPacote, {C::TipoPacote}},
        CasoItem{"ReenvioSemPacoteEPpaSemPacote", {-1, -1, {4, 1, 3}}, true, {"4 I "}, SemPacote, {C::TipoPacote}}),
    [](const auto& info) { return std::string(info.param.nome); });
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif

// One memo line from any item changes the closing text, even though the later item ends without
// errors. Page 1 is the error log, brought to the front.
TEST_F(ExecucaoPlanejamentoTest, LinhaNoMemoDaExecucaoDizArquivosGeradosComErros)
{
    chamadas.acao = [](int indice, PonteTela& ponte) {
        if (indice == 4) ponte.adicionaLinhaMemo("PROGRAMA SEM INDICADOR");
    };
    executaFalsos({0, -1, {4, 3}});
    EXPECT_EQ(chamadas.lista, (std::vector<std::string>{"4 I ", "3 I "}));
    EXPECT_EQ(dialogos(), std::vector<std::string>{ComErros});
    EXPECT_EQ(tela.pagina, 1);
}

TEST_F(ExecucaoPlanejamentoTest, VerificacaoQueFalhaDepoisDeExecucaoComErrosNaoDizArquivosGerados)
{
    chamadas.acao = [](int, PonteTela& ponte) { ponte.adicionaLinhaMemo("PROGRAMA SEM INDICADOR"); };
    executaFalsos({0, -1, {3}});
    ASSERT_EQ(dialogos(), std::vector<std::string>{ComErros});
    tela.dialogos.clear();
    // Makes a check before the items fail in the second run. That run must show only its warning,
    // although the memo still holds the line of the first.
    conexao().execute("UPDATE CADCLI SET EMPRESA = NULL");
    executaFalsos({0, -1, {3}});
    ASSERT_EQ(tela.dialogos.size(), 1u);
    // rfind with position 0 matches only at the start, so this tests for a prefix.
    EXPECT_EQ(tela.dialogos[0].texto.rfind("A entidade contábil não foi definida!", 0), 0u);
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"PROGRAMA SEM INDICADOR"}) << "the earlier run's log stays";
}

// The memo is cleared once the checks have passed and before the items start, so only lines of the
// current run decide the closing message.
TEST_F(ExecucaoPlanejamentoTest, MemoDeExecucaoAnteriorNaoContaNoJulgamento)
{
    tela.adicionaLinhaMemo("linha de uma execução anterior");
    executaFalsos({0, -1, {3}});
    EXPECT_TRUE(tela.memo().empty());
    EXPECT_EQ(dialogos(), std::vector<std::string>{Sucesso});
}

// The exception reaches the caller, but only after the run has written the memo line, shown the
// closing message and made the button visible again. Items 1 and 3 do not start.
TEST_F(ExecucaoPlanejamentoTest, GeradorComExcecaoNaoTerminaComSucesso)
{
    chamadas.acao = [](int indice, PonteTela&) {
        if (indice == 4) throw std::runtime_error("Falha do cadastro");
    };
    EXPECT_THROW(executaFalsos({0, -1, {4, 1, 3}}), std::runtime_error);
    EXPECT_EQ(chamadas.lista, std::vector<std::string>{"4 I "});
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"ERRO: Falha do cadastro"});
    EXPECT_EQ(dialogos(), std::vector<std::string>{NadaGeradoComErros}) << "the item threw before its file";
    EXPECT_TRUE(controles.botaoGerarVisivel);
}

// Regression: a run whose items all stopped on a lost connection, each with its memo line and no
// file, ended with "Arquivos gerados, ...".
TEST_F(ExecucaoPlanejamentoTest, ConexaoPerdidaSemArquivoNaoDizArquivosGerados)
{
    chamadas.semArquivo = true;
    // The item does not throw: it writes its line and returns without a file, so the run goes on
    // and item 3 is called too.
    chamadas.acao = [](int, PonteTela& ponte) { ponte.adicionaLinhaMemo("ERRO: A conexão com o banco foi perdida"); };
    executaFalsos({0, -1, {4, 3}});
    EXPECT_EQ(chamadas.lista, (std::vector<std::string>{"4 I ", "3 I "}));
    EXPECT_EQ(dialogos(), std::vector<std::string>{NadaGeradoComErros});
    EXPECT_EQ(tela.pagina, 1);
}

// One item written and one stopped: some file is on disk, so the message says files were written.
TEST_F(ExecucaoPlanejamentoTest, UmItemGravadoEOutroSemArquivoDizArquivosGeradosComErros)
{
    chamadas.acao = [this](int indice, PonteTela& ponte) {
        // Set on each call, before the double reads it: item 4 runs first and reports its file,
        // item 3 does not.
        chamadas.semArquivo = indice == 3;
        if (indice == 3) ponte.adicionaLinhaMemo("ERRO: A conexão com o banco foi perdida");
    };
    executaFalsos({0, -1, {4, 3}});
    EXPECT_EQ(dialogos(), std::vector<std::string>{ComErros});
}

// Cancellation does not interrupt the item in progress: the double still finishes and reports its
// file, but the next item does not start and the closing text is the cancellation one. The request
// is cleared at the end, so it cannot stop a later run.
TEST_F(ExecucaoPlanejamentoTest, CancelamentoDuranteOPpaNaoComecaOItemSeguinte)
{
    comReceita();
    chamadas.acao = [this](int indice, PonteTela&) {
        if (indice == 1) tela.pedeCancelamento();
    };
    executaFalsos({0, -1, {1, 3}});
    EXPECT_EQ(chamadas.lista, std::vector<std::string>{"1 I "});
    EXPECT_EQ(dialogos(), std::vector<std::string>{Cancelado});
    EXPECT_FALSE(tela.cancelamentoPedido());
}

TEST_F(ExecucaoPlanejamentoTest, SomaMetaDoRegistroDoCliente)
{
    // Both values run within one test, so the second pass also shows that the client record is
    // read again on each run. "P" stands for false and "S" for true in somaMeta.
    for (const auto& [valor, esperado] : {std::pair{"P", false}, std::pair{"S", true}}) {
        conexao().execute("UPDATE CADCLI SET ADP_SOMAMETA = :V", db::Params{{"V", std::string(valor)}});
        executaFalsos({0, -1, {3}});
        ASSERT_FALSE(chamadas.somaMeta.empty()) << valor;
        // Takes the last entry because the list still holds the one from the previous pass.
        EXPECT_EQ(chamadas.somaMeta.back(), esperado) << valor;
    }
}

}  // namespace
}  // namespace audesp::teste

namespace audesp::teste {
namespace {

TEST_F(ExecucaoPlanejamentoTest, ExercicioIlegivelDeixaOErroNoMemoSemArquivo)
{
    // Called while the column still exists, so the failure belongs to the run below and not to
    // this call.
    inicial();
    // With the column renamed, a query that names MEXER fails, which is how the exercise becomes
    // unreadable.
    conexao().execute("ALTER TABLE CADCLI ALTER COLUMN MEXER TO MEXER_ANTIGO");
    executaFalsos({0, -1, {3}});
    EXPECT_TRUE(chamadas.lista.empty());
    ASSERT_EQ(tela.memo().size(), 1u);
    EXPECT_EQ(tela.memo()[0].rfind("ERRO: ", 0), 0u);
    EXPECT_NE(tela.memo()[0].find("MEXER"), std::string::npos) << tela.memo()[0];
    ASSERT_EQ(tela.dialogos.size(), 1u) << "only the check's warning";
    // The warning and the memo must carry the same text, with "ERRO: " added only in the memo.
    EXPECT_EQ("ERRO: " + tela.dialogos[0].texto, tela.memo()[0]);
}

}  // namespace
}  // namespace audesp::teste
