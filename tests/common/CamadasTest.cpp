#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "support/Camadas.h"
#include "support/PastaTemporaria.h"

namespace audesp::teste {

void PrintTo(const CamadaDeclarada& c, std::ostream* os)
{
    *os << c.arvore << "/" << c.pasta << ":";
    for (const auto& u : c.usa) *os << " " << u;
}

namespace {

namespace fs = std::filesystem;

std::string descreve(const std::vector<Violacao>& violacoes, const char* verbo = "inclui")
{
    std::string s;
    for (const auto& v : violacoes)
        s += v.arquivo + ":" + std::to_string(v.linha) + " " + verbo + " " + v.include + "\n";
    return s;
}

// The one violation of a planted tree: on line 3 of `arquivo`, naming what it includes or calls.
void esperaSoALinha3(const std::vector<Violacao>& violacoes, const std::string& arquivo, const std::string& oque,
                     const char* verbo = "inclui")
{
    ASSERT_EQ(violacoes.size(), 1u) << arquivo << "\n" << descreve(violacoes, verbo);
    EXPECT_EQ(violacoes[0].arquivo, arquivo);
    EXPECT_EQ(violacoes[0].linha, 3);
    EXPECT_EQ(violacoes[0].include, oque);
}

void escreve(const fs::path& arquivo, const std::string& texto)
{
    fs::create_directories(arquivo.parent_path());
    std::ofstream(arquivo) << texto;
}

TEST(CamadasTest, ProjetoRespeitaAsRegrasDeInclusao)
{
    const auto violacoes = violacoesDeCamada(AUDESP_SOURCE_DIR, regrasDoProjeto());
    EXPECT_TRUE(violacoes.empty()) << descreve(violacoes);
}

// A small tree with one legal include per folder, and each forbidden kind once.
TEST(CamadasTest, InclusaoProibidaEhApontadaComArquivoELinha)
{
    PastaTemporaria pasta;
    const auto raiz = pasta.caminho();
    escreve(raiz / "engine/common/Texto.h", "#pragma once\n#include <string>\n");
    escreve(raiz / "engine/dbclient/Connection.h", "#pragma once\n#include \"common/Texto.h\"\n");
    escreve(raiz / "engine/xml/No.h", "#include \"common/Texto.h\"\n");
    escreve(raiz / "engine/data/TDM.h", "#include \"dbclient/Connection.h\"\n#include \"xml/No.h\"\n");
    escreve(raiz / "engine/monthly/TdmMensais.h", "#include \"data/TDM.h\"\n");
    EXPECT_TRUE(violacoesDeCamada(raiz, regrasDoProjeto()).empty());

    escreve(raiz / "engine/common/Texto.cpp", "#include \"common/Texto.h\"\n#include \"dbclient/Connection.h\"\n");
    escreve(raiz / "engine/xml/No.cpp", "  #  include \"data/TDM.h\"\n");
    escreve(raiz / "engine/monthly/Janela.cpp", "#include <QWidget>\n");
    escreve(raiz / "desktop/monthly/Janela.cpp", "#include \"dbclient/Connection.h\"\n");
    auto regras = regrasDoProjeto();
    regras.proibidosNoDesktop.insert("dbclient/Connection.h");
    auto violacoes = violacoesDeCamada(raiz, regras);
    std::sort(violacoes.begin(), violacoes.end(), [](const auto& a, const auto& b) { return a.arquivo < b.arquivo; });
    ASSERT_EQ(violacoes.size(), 4u) << descreve(violacoes);
    EXPECT_EQ(violacoes[0].arquivo, "desktop/monthly/Janela.cpp");
    EXPECT_EQ(violacoes[1].arquivo, "engine/common/Texto.cpp");
    EXPECT_EQ(violacoes[1].linha, 2);
    EXPECT_EQ(violacoes[1].include, "dbclient/Connection.h");
    EXPECT_EQ(violacoes[2].arquivo, "engine/monthly/Janela.cpp");
    EXPECT_EQ(violacoes[2].include, "QWidget");
    EXPECT_EQ(violacoes[3].arquivo, "engine/xml/No.cpp");
}

TEST(CamadasTest, AWindowThatIncludesTheConnectionOrTheSqlQueryIsPointedOut)
{
    PastaTemporaria pasta;
    const auto raiz = pasta.caminho();
    escreve(raiz / "engine/data/TDM.h", "#pragma once\n");
    escreve(raiz / "desktop/app/Janela.cpp", "#include \"data/TDM.h\"\n#include \"dbclient/Dataset.h\"\n");
    EXPECT_TRUE(violacoesDeCamada(raiz, regrasDoProjeto()).empty()) << "engine modules and datasets are allowed";

    escreve(raiz / "desktop/lookups/Pesquisa.cpp", "#include \"dbclient/Connection.h\"\n");
    escreve(raiz / "desktop/app/Tarefa.cpp", "#include \"data/TSQLQuery.h\"\n#include \"data/TTransacao.h\"\n");
    escreve(raiz / "desktop/reports/Relatorio.cpp", "#include \"dbclient/Connection.h\"\n");
    auto violacoes = violacoesDeCamada(raiz, regrasDoProjeto());
    std::sort(violacoes.begin(), violacoes.end(),
              [](const auto& a, const auto& b) { return a.arquivo + a.include < b.arquivo + b.include; });
    ASSERT_EQ(violacoes.size(), 4u) << descreve(violacoes);
    EXPECT_EQ(violacoes[0].arquivo, "desktop/app/Tarefa.cpp");
    EXPECT_EQ(violacoes[0].include, "data/TSQLQuery.h");
    EXPECT_EQ(violacoes[1].include, "data/TTransacao.h");
    EXPECT_EQ(violacoes[2].arquivo, "desktop/lookups/Pesquisa.cpp");
    EXPECT_EQ(violacoes[3].arquivo, "desktop/reports/Relatorio.cpp");
}

// The run frame sits above the data modules and below the families: a family may use it, it uses no
// family, and nothing below it reaches up to it.
TEST(CamadasTest, RunFrameBetweenTheDataModulesAndTheFamilies)
{
    PastaTemporaria pasta;
    const auto raiz = pasta.caminho();
    escreve(raiz / "engine/data/TdmBase.h", "#pragma once\n");
    escreve(raiz / "engine/monthly/TdmMensais.h", "#pragma once\n");
    escreve(raiz / "engine/run/Gerador.h", "#include \"data/TdmBase.h\"\n");
    escreve(raiz / "engine/monthly/ExecucaoMensal.h", "#include \"run/Gerador.h\"\n");
    EXPECT_TRUE(violacoesDeCamada(raiz, regrasDoProjeto()).empty());

    escreve(raiz / "engine/run/Ponte.h", "#include \"monthly/TdmMensais.h\"\n");
    escreve(raiz / "engine/data/TDM.h", "#include \"run/Gerador.h\"\n");
    auto violacoes = violacoesDeCamada(raiz, regrasDoProjeto());
    std::sort(violacoes.begin(), violacoes.end(), [](const auto& a, const auto& b) { return a.arquivo < b.arquivo; });
    ASSERT_EQ(violacoes.size(), 2u) << descreve(violacoes);
    EXPECT_EQ(violacoes[0].arquivo, "engine/data/TDM.h");
    EXPECT_EQ(violacoes[1].arquivo, "engine/run/Ponte.h");
}

// A tree with one header in every folder the build declares, so that only what a test adds breaks
// a rule.
void criaPastasDeclaradas(const fs::path& raiz)
{
    for (const auto& c : camadasDeclaradas()) escreve(raiz / c.arvore / c.pasta / "Base.h", "#pragma once\n");
}

std::vector<Violacao> violacoesSo(const fs::path& raiz, const std::string& arquivo, const std::string& texto)
{
    escreve(raiz / arquivo, texto);
    return violacoesDeCamada(raiz, regrasDoProjeto());
}

TEST(CamadasTest, EachForbiddenUseIsPointedOutWithItsFileAndLine)
{
    struct Caso {
        const char* arquivo;
        const char* include;
    };
    const Caso casos[] = {
        {"engine/report/Relatorio.cpp", "monthly/Base.h"},     // a report reaching up into the monthly run
        {"engine/trialbalance/Calculo.cpp", "loader/Base.h"},  // the trial balance into the loader, its sibling
        {"desktop/monthly/Janela.cpp", "dbclient/Cursor.h"},   // a window reading a cursor
        {"desktop/loader/Janela.cpp", "app/Base.h"},           // a task window into the main window
        {"desktop/common/Lista.cpp", "monthly/Base.h"},        // the shared widgets into a task window
        {"desktop/controls/Campo.cpp", "common/Base.h"},       // a control into the widgets above it
        {"desktop/trialbalance/Janela.cpp", "desktop/loader/Base.h"},
        {"engine/monthly/Etapa.cpp", "loader/Base.h"},
        {"engine/data/TDM.cpp", "rules/Base.h"},
    };
    for (const auto& caso : casos) {
        PastaTemporaria pasta;
        criaPastasDeclaradas(pasta.caminho());
        ASSERT_TRUE(violacoesDeCamada(pasta.caminho(), regrasDoProjeto()).empty());
        const auto violacoes = violacoesSo(pasta.caminho(), caso.arquivo,
                                           "#pragma once\n\n#include \"" + std::string(caso.include) + "\"\n");
        esperaSoALinha3(violacoes, caso.arquivo, caso.include);
    }
}

TEST(CamadasTest, AllowedUsesOfTheDesktopPass)
{
    PastaTemporaria pasta;
    const auto raiz = pasta.caminho();
    criaPastasDeclaradas(raiz);
    escreve(raiz / "engine/monthly/TdmMensais.h", "#pragma once\n");
    // A window of a task folder named like an engine folder reads the engine's header it names.
    escreve(raiz / "desktop/monthly/Janela.cpp",
            "#include \"monthly/TdmMensais.h\"\n#include \"loader/Base.h\"\n#include \"common/Base.h\"\n"
            "#include \"desktop/reports/Base.h\"\n#include \"dbclient/Dataset.h\"\n#include "
            "\"dbclient/DatasetObserver.h\"\n");
    escreve(raiz / "desktop/app/Principal.cpp", "#include \"monthly/Base.h\"\n#include \"trialbalance/Base.h\"\n");
    escreve(raiz / "desktop/main.cpp", "#include \"app/Base.h\"\n");
    const auto violacoes = violacoesDeCamada(raiz, regrasDoProjeto());
    EXPECT_TRUE(violacoes.empty()) << descreve(violacoes);
}

TEST(CamadasTest, AFolderWithoutARuleIsPointedOut)
{
    PastaTemporaria pasta;
    const auto raiz = pasta.caminho();
    criaPastasDeclaradas(raiz);
    escreve(raiz / "engine/novo/Novo.h", "#pragma once\n");
    escreve(raiz / "desktop/novo/Janela.h", "#pragma once\n");
    auto violacoes = violacoesDeCamada(raiz, regrasDoProjeto());
    std::sort(violacoes.begin(), violacoes.end(), [](const auto& a, const auto& b) { return a.arquivo < b.arquivo; });
    ASSERT_EQ(violacoes.size(), 2u) << descreve(violacoes);
    EXPECT_EQ(violacoes[0].arquivo, "desktop/novo");
    EXPECT_EQ(violacoes[0].linha, 0);
    EXPECT_EQ(violacoes[1].arquivo, "engine/novo");
}

// Every engine folder is a library of the build, and the README's table of layers lists each folder
// with the uses the build declares, in the same order.
TEST(CamadasTest, TheReadmeTableOfLayersIsTheBuildsList)
{
    const auto declaradas = camadasDeclaradas();
    std::set<std::string> pastasDoMotor;
    for (const auto& e : fs::directory_iterator(fs::path(AUDESP_SOURCE_DIR) / "engine"))
        if (e.is_directory()) pastasDoMotor.insert(e.path().filename().string());
    std::set<std::string> declaradasDoMotor;
    for (const auto& c : declaradas)
        if (c.arvore == "engine") declaradasDoMotor.insert(c.pasta);
    EXPECT_EQ(declaradasDoMotor, pastasDoMotor);

    std::ifstream readme(fs::path(AUDESP_SOURCE_DIR) / "README.md");
    static const std::regex linha(R"(^\s*\| `(engine|desktop)/(\w+)` \| (.*) \|$)");
    std::vector<CamadaDeclarada> tabela;
    for (std::string texto; std::getline(readme, texto);) {
        std::smatch m;
        if (!std::regex_match(texto, m, linha)) continue;
        CamadaDeclarada c{m[1], m[2], {}};
        std::istringstream usos(std::regex_replace(m[3].str(), std::regex("[`,—]"), " "));
        for (std::string u; usos >> u;) c.usa.push_back(u);
        tabela.push_back(std::move(c));
    }
    EXPECT_EQ(tabela, declaradas);
}

// The session has one owner: the start-up creates it and hands it to the main data module, and the
// engine's modules and runs read it from there. Only the session's own unit calls sessao(), and the
// folders that have a module show their dialogs and read AUDESP.INI through it.
TEST(CamadasTest, NoEngineSourceCallsTheSessionOutsideItsOwnUnit)
{
    const auto chamadas = portasLateraisDaSessao(AUDESP_SOURCE_DIR);
    EXPECT_TRUE(chamadas.empty()) << descreve(chamadas, "chama");
}

TEST(CamadasTest, ASideDoorToTheProgramSessionIsPointedOutWithItsFileAndLine)
{
    struct Caso {
        const char* arquivo;
        const char* codigo;
        const char* chamada;
    };
    const Caso casos[] = {
        {"engine/loader/Carga.cpp", "    DialogosDaSessao().MostraAviso(texto, TipoDialogo::mtWarning);",
         "DialogosDaSessao"},
        {"engine/monthly/conciliacao/Conta.cpp", "    MostraMensagem(texto, tipo, Botoes::OK());", "MostraMensagem"},
        {"engine/procurement/Selecao.cpp", "    if (audesp::Pergunta(texto, tipo, b, p) == r) return;", "Pergunta"},
        {"engine/trialbalance/Visao.cpp", "{ PerguntaComTitulo(t, texto, tipo, b, p); }", "PerguntaComTitulo"},
        {"engine/rules/Fontes.cpp", "    (void)ConfiguracaoAudesp::DaSessao().Coletor();",
         "ConfiguracaoAudesp::DaSessao"},
        {"engine/data/TDM.cpp", "    ::MostraMensagemComDetalhe(texto, detalhe, tipo);", "MostraMensagemComDetalhe"},
        {"engine/xml/Escrita.cpp", "    const auto& s = sessao();", "sessao()"},
        {"engine/loader/Carga.h", "    Sessao& s = sessao(); // the program's", "sessao()"},
        {"engine/planning/Execucao.cpp", "    MostraAviso(texto, TipoDialogo::mtWarning);", "MostraAviso"},
        {"engine/pension/Fundos.cpp", "    if (Pergunta(texto, tipo, b, p) == r) return;", "Pergunta"},
        {"engine/annual/Anual.cpp", "    (void)ConfiguracaoAudesp::DaSessao().Coletor();",
         "ConfiguracaoAudesp::DaSessao"},
        {"engine/tools/reenvio/Reenvio.cpp", "    const auto r = PerguntaComRotulos(t, texto, tipo, b, p);",
         "PerguntaComRotulos"},
    };
    for (const auto& caso : casos) {
        PastaTemporaria pasta;
        escreve(pasta.caminho() / caso.arquivo, "#pragma once\n\n" + std::string(caso.codigo) + "\n");
        const auto violacoes = portasLateraisDaSessao(pasta.caminho());
        esperaSoALinha3(violacoes, caso.arquivo, caso.chamada, "chama");
    }
}

// Every folder whose sources have a module (a class on TdmBase, a call of a module's dialogs or
// session) is one the side-door check reads, and no other: planning, pension, annual and tools were
// left out of it.
TEST(CamadasTest, AsPastasComModuloEramSoAsPrimeirasSeis)
{
    EXPECT_EQ(pastasComModulo(), pastasQueTemModulo(AUDESP_SOURCE_DIR));
}

// The README's list of the folders that have a module is the check's.
TEST(CamadasTest, TheReadmeNamesTheFoldersThatHaveAModule)
{
    std::ifstream readme(fs::path(AUDESP_SOURCE_DIR) / "README.md");
    std::stringstream texto;
    texto << readme.rdbuf();
    const std::string tudo = std::regex_replace(texto.str(), std::regex(R"(\s+)"), " ");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(tudo, m, std::regex(R"(The folders that have a module \(([^)]*)\))")));
    std::set<std::string> listadas;
    std::istringstream nomes(std::regex_replace(m[1].str(), std::regex("[`,]"), " "));
    for (std::string nome; nomes >> nome;) listadas.insert(nome);
    EXPECT_EQ(listadas, pastasComModulo());
}

// The free message functions are those settings/Dialogos.h declares: PerguntaComRotulos was left out.
TEST(CamadasTest, TheFreeDialogFunctionsAreReadFromTheirHeader)
{
    const auto funcoes = funcoesDeDialogoLivres(AUDESP_SOURCE_DIR);
    for (const char* funcao : {"MostraMensagem", "Pergunta", "MostraAviso", "MostraMensagemComDetalhe",
                               "MostraAvisoComTitulo", "PerguntaComTitulo", "PerguntaComRotulos"})
        EXPECT_TRUE(funcoes.count(funcao)) << funcao;
    EXPECT_FALSE(funcoes.count("ResultadoDoBotao")) << "it shows nothing";
}

// A module's own dialogs, a run's screen, the session's own unit, the folders without a module and
// the text of comments reach nothing past a module.
TEST(CamadasTest, TheModulesOwnDialogsAndTheFoldersWithoutAModulePass)
{
    PastaTemporaria pasta;
    const auto raiz = pasta.caminho();
    escreve(raiz / "engine/loader/Carga.cpp", "    dm_.dialogos().MostraMensagem(texto, tipo, Botoes::OK());\n"
                                              "    v->DialogosEmUso().MostraAviso(texto, tipo);\n"
                                              "    ponte().mensagem(texto, \"Atenção\", tipo);\n"
                                              "    // not MostraMensagem(texto) nor DialogosDaSessao(): the module's\n"
                                              "    void aviso(const std::string& texto) const;\n");
    escreve(raiz / "engine/data/Dialogos.cpp", "void Dialogos::MostraAviso(const std::string& t, TipoDialogo d)\n");
    escreve(raiz / "engine/services/TrataErro.cpp", "    DialogosDaSessao().MostraMensagem(t, d, b);\n");
    escreve(raiz / "engine/settings/Dialogos.cpp", "    return DialogosDaSessao().Pergunta(t, d, b, p);\n");
    escreve(raiz / "engine/settings/Sessao.cpp", "Dialogos& DialogosDaSessao() { return sessao().DialogosEmUso(); }\n");
    escreve(raiz / "engine/monthly/dados/textos.csv", "MostraMensagem(;sessao()\n");
    const auto violacoes = portasLateraisDaSessao(raiz);
    EXPECT_TRUE(violacoes.empty()) << descreve(violacoes, "chama");
}

// The table of the procurement kinds is the one unit that knows every generator: the generators and
// their frame include only the row (TipoLicitacao.h); the run, its lot files, its stored files and
// the table's own unit read the table.
TEST(CamadasTest, NoProcurementGeneratorIncludesTheTableOfKinds)
{
    static const std::regex tabela(R"(^\s*#\s*include\s*"procurement/TiposLicitacao\.h")");
    const std::set<std::string> leitores = {"TiposLicitacao.cpp", "ExecucaoLicitacao.cpp", "ArquivoDoLote.cpp",
                                            "ArquivosArmazenados.cpp"};
    std::vector<std::string> outros;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(AUDESP_SOURCE_DIR) / "engine/procurement")) {
        if (!e.is_regular_file() || leitores.count(e.path().filename().string())) continue;
        std::ifstream in(e.path());
        for (std::string linha; std::getline(in, linha);)
            if (std::regex_search(linha, tabela)) outros.push_back(e.path().filename().string());
    }
    EXPECT_TRUE(outros.empty()) << testing::PrintToString(outros);
}

}  // namespace
}  // namespace audesp::teste
