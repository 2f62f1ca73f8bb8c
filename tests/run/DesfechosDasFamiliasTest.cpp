// The outcome table of each family, as a table of cases: a fake family with the family's table runs
// one kind that ends in each of the run's situations (an exception of its generator among them), and
// the final message, its caption and icon, the log page and the cancel flag after it are those of the
// family's row.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "planning/ExecucaoPlanejamento.h"
#include "procurement/ExecucaoLicitacao.h"
#include "run/ExecucaoDocumentos.h"
#include "support/TelaGravada.h"

namespace audesp::teste {
namespace {

// The numeric values index the name list in `NomeDoCaso`, so a new situation must be added at the
// same position in both.
enum class Situacao {
    Cancelada,
    SoNotasDoEscritor,
    MemoComArquivo,
    MemoSemArquivo,
    Interrompida,
    TipoSemArquivo,
    NadaExecutado,
    Limpa,
    Excecao,
    Pulado
};

class GeradorDaSituacao : public Gerador {
public:
    explicit GeradorDaSituacao(Situacao s) : s_(s) {}
    // The row is inserted before anything else, so even the exception case leaves a row whose
    // status the test can read.
    void gera(const ContextoExecucao&, PonteTela& ponte) override
    {
        ponte.insere("Descritor");
        // This text comes back in the Licitacao dialog, after "Erro ao Gerar o xml!" and a
        // carriage return.
        if (s_ == Situacao::Excecao) throw std::runtime_error("falha de teste");
        // There is no return after the flag is set, so a cancelled run also records a file. Its
        // row therefore shows that the cancel message wins over the success message.
        if (s_ == Situacao::Cancelada) ponte.defineCancelamento(true);
        if (s_ == Situacao::MemoComArquivo || s_ == Situacao::MemoSemArquivo) ponte.adicionaLinhaMemo("ERRO: X");
        if (s_ == Situacao::SoNotasDoEscritor) ponte.adicionaLinhaMemo("Caractere de controle removido");
        // The two excluded situations differ in the memo: MemoSemArquivo has an error line to
        // show, TipoSemArquivo ends with neither file nor line.
        if (s_ != Situacao::MemoSemArquivo && s_ != Situacao::TipoSemArquivo) ponte.arquivoGravado("/saida/DOC.XML");
    }

private:
    Situacao s_;
};

class FamiliaDaSituacao : public FamiliaDocumentos {
public:
    FamiliaDaSituacao(DesfechosExecucao tabela, Situacao s) : s_(s) { desfechos = std::move(tabela); }
    bool verifica(PonteTela&) override { return true; }
    ContextoExecucao contexto() override { return {}; }
    // Decides whether the generator runs: `nullopt` lets it run, a `DocumentoPulado` skips the
    // kind. With a text, the skip is expected to open the log page; the empty one goes with
    // `interrompida()` and is expected to end without a message.
    std::optional<DocumentoPulado> antes(const TipoDocumento&, PonteTela&) override
    {
        if (s_ == Situacao::Pulado) return DocumentoPulado{"DOCUMENTO não foi gerado."};
        if (s_ == Situacao::Interrompida) return DocumentoPulado{};
        return std::nullopt;
    }
    bool interrompida() const override { return s_ == Situacao::Interrompida; }
    // Answered from the situation, not by reading the memo, so the case does not depend on how a
    // real family recognises the writer's notes.
    bool soNotasDoEscritor() const override { return s_ == Situacao::SoNotasDoEscritor; }

private:
    Situacao s_;
};

struct Caso {
    const char* familia;
    // A function and not a table, so the family's table is built inside the test and not while the
    // static `Casos` array is being initialised.
    std::function<DesfechosExecucao()> tabela;
    Situacao situacao;
    // When this is empty, `titulo` and `icone` are not compared, and the values in those rows are
    // mere fillers.
    const char* texto;  // empty: no message
    const char* titulo;
    TipoDialogo icone;
    bool paginaDoLog;
    // Read only for Cancelada; in the other rows its value has no effect.
    bool cancelamentoLimpo;
};

// The monthly family is the default-constructed table, so a change to the defaults of
// `DesfechosExecucao` shows up in these rows.
const auto Mensal = [] { return DesfechosExecucao{}; };
constexpr auto W = TipoDialogo::mtWarning;
constexpr auto I = TipoDialogo::mtInformation;
const char* const LogErros = "Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!";
const char* const SucessoLicitacao = "Arquivo(s) Gerado(s) com Sucesso!";
const char* const ErroLicitacao = "Existem Arquivo(s) Gerado(s) com Erro!";
const char* const NadaEnviadoLicitacao = "Nenhum Arquivo Gerado, pois não há Registro(s) Selecionado(s) para Envio!";
constexpr auto E = TipoDialogo::mtError;

// Ten rows for Mensal and nine for each of the other two, since Pulado is covered for Mensal
// alone. The families differ most when no file results: for TipoSemArquivo, Mensal warns,
// Planejamento reports success and Licitacao says nothing was selected.
const Caso Casos[] = {
    {"Mensal", Mensal, Situacao::Cancelada, "Operação cancelada pelo usuário!", "Atenção", W, false, false},
    {"Mensal", Mensal, Situacao::SoNotasDoEscritor, LogErros, "Atenção", W, true, false},
    {"Mensal", Mensal, Situacao::MemoComArquivo, LogErros, "Atenção", W, true, false},
    {"Mensal", Mensal, Situacao::MemoSemArquivo,
     "Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!", "Atenção", W, true, false},
    {"Mensal", Mensal, Situacao::Interrompida, "", "", W, false, false},
    {"Mensal", Mensal, Situacao::TipoSemArquivo,
     "Nenhum arquivo foi registrado, pois não foi gerado o arquivo DOCUMENTO!", "Atenção", W, false, false},
    {"Mensal", Mensal, Situacao::NadaExecutado, "Nenhum arquivo foi gerado!", "Atenção", W, false, false},
    {"Mensal", Mensal, Situacao::Limpa, "Arquivos gerados com sucesso!", "Atenção", W, false, false},
    {"Mensal", Mensal, Situacao::Excecao, "", "", W, false, false},
    {"Mensal", Mensal, Situacao::Pulado,
     "Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!\rNenhum arquivo foi "
     "registrado, pois não foi gerado o arquivo DOCUMENTO!",
     "Atenção", W, true, false},

    {"Planejamento", DesfechosPlanejamento, Situacao::Cancelada, "Operação Cancelada pelo Usuário!", "Atenção", W,
     false, true},
    {"Planejamento", DesfechosPlanejamento, Situacao::SoNotasDoEscritor, LogErros, "Atenção", W, true, true},
    {"Planejamento", DesfechosPlanejamento, Situacao::MemoComArquivo, LogErros, "Atenção", W, true, true},
    {"Planejamento", DesfechosPlanejamento, Situacao::MemoSemArquivo,
     "Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!", "Atenção", W, true, true},
    {"Planejamento", DesfechosPlanejamento, Situacao::Interrompida, "", "", W, false, true},
    {"Planejamento", DesfechosPlanejamento, Situacao::TipoSemArquivo, "Arquivos gerados com sucesso!", "OK", I, false,
     true},
    {"Planejamento", DesfechosPlanejamento, Situacao::NadaExecutado, "Arquivos gerados com sucesso!", "OK", I, false,
     true},
    {"Planejamento", DesfechosPlanejamento, Situacao::Limpa, "Arquivos gerados com sucesso!", "OK", I, false, true},
    {"Planejamento", DesfechosPlanejamento, Situacao::Excecao, "", "", W, false, true},

    {"Licitacao", DesfechosLicitacao, Situacao::Cancelada, "Operação cancelada pelo usuário!", "Atenção", W, false,
     false},
    {"Licitacao", DesfechosLicitacao, Situacao::SoNotasDoEscritor,
     "Arquivo(s) Gerado(s) com Sucesso, com os caracteres que o arquivo não comporta removidos ou substituídos: "
     "verifique a aba \"Log Erros\"!",
     "Atenção", W, true, false},
    {"Licitacao", DesfechosLicitacao, Situacao::MemoComArquivo, ErroLicitacao, "Atenção", W, true, false},
    {"Licitacao", DesfechosLicitacao, Situacao::MemoSemArquivo, ErroLicitacao, "Atenção", W, true, false},
    {"Licitacao", DesfechosLicitacao, Situacao::Interrompida, "", "", W, false, false},
    {"Licitacao", DesfechosLicitacao, Situacao::TipoSemArquivo, NadaEnviadoLicitacao, "Atenção", I, false, false},
    {"Licitacao", DesfechosLicitacao, Situacao::NadaExecutado, NadaEnviadoLicitacao, "Atenção", I, false, false},
    {"Licitacao", DesfechosLicitacao, Situacao::Limpa, SucessoLicitacao, "Atenção", I, false, false},
    {"Licitacao", DesfechosLicitacao, Situacao::Excecao, "Erro ao Gerar o xml!\rfalha de teste", "Atenção", E, false,
     false},
};

class DesfechosDasFamiliasTest : public ::testing::TestWithParam<Caso> {};

// Runs one case from start to finish: the family and the generator receive the same situation, the
// run writes through `ponte` to the recorded screen, and the assertions read that screen.
TEST_P(DesfechosDasFamiliasTest, AMensagemFinalEhALinhaDaTabelaDaFamilia)
{
    const Caso& caso = GetParam();
    TelaGravada tela;
    PonteTela ponte(tela);
    FamiliaDaSituacao familia(caso.tabela(), caso.situacao);
    const std::vector<TipoDocumento> tabela{
        {"DOC", "DOCUMENTO", nullptr, "DOC.XML", "DOC", std::make_shared<GeradorDaSituacao>(caso.situacao)}};

    // Nothing runs when nothing is ticked.
    const std::vector<std::string> marcados =
        caso.situacao == Situacao::NadaExecutado ? std::vector<std::string>{} : std::vector<std::string>{"DOC"};
    // The exception must leave `executa` in each family, including Licitacao, which also shows a
    // dialog for it.
    if (caso.situacao == Situacao::Excecao)
        EXPECT_THROW(ExecucaoDocumentos(familia, ponte).executa(tabela, marcados), std::runtime_error);
    else
        ExecucaoDocumentos(familia, ponte).executa(tabela, marcados);

    if (*caso.texto) {
        // ASSERT and not EXPECT: with no dialog recorded, the test has to stop before
        // `dialogos[0]` is read.
        ASSERT_EQ(tela.dialogos.size(), 1u);
        EXPECT_EQ(tela.dialogos[0].texto, caso.texto);
        EXPECT_EQ(tela.dialogos[0].titulo, caso.titulo);
        EXPECT_EQ(tela.dialogos[0].tipo, caso.icone);
    } else {
        // The streamed text is evaluated only when the expectation fails, and then there is at
        // least one dialog, so the index is valid.
        EXPECT_TRUE(tela.dialogos.empty()) << tela.dialogos[0].texto;
    }
    EXPECT_EQ(tela.pagina, caso.paginaDoLog ? 1 : 0);
    if (caso.situacao == Situacao::Excecao) {
        // The row is marked Erro only where the family has a message for the exception, as
        // Licitacao does; for Mensal and Planejamento it stays EmAndamento.
        EXPECT_EQ(tela.linhas().back().status, *caso.texto ? StatusArquivo::Erro : StatusArquivo::EmAndamento);
    }
    if (caso.situacao == Situacao::Cancelada) {
        // Planejamento clears the flag after the run, so `cancela()` is false there; for Mensal
        // and Licitacao it is still true.
        EXPECT_EQ(ponte.cancela(), !caso.cancelamentoLimpo);
    }
}

// Gives names such as Mensal_Limpa. GoogleTest needs them unique and made of letters, digits and
// underscores, so a family may have only one row per situation.
std::string NomeDoCaso(const ::testing::TestParamInfo<Caso>& info)
{
    // In the order of `Situacao`: Pulado, the last value, is 9 and takes "DocumentoPulado".
    static const char* const nomes[] = {"Cancelada",    "SoNotasDoEscritor", "MemoComArquivo", "MemoSemArquivo",
                                        "Interrompida", "TipoSemArquivo",    "NadaExecutado",  "Limpa",
                                        "Excecao",      "DocumentoPulado"};
    return std::string(info.param.familia) + "_" + nomes[static_cast<int>(info.param.situacao)];
}

INSTANTIATE_TEST_SUITE_P(Familias, DesfechosDasFamiliasTest, ::testing::ValuesIn(Casos), NomeDoCaso);

}  // namespace
}  // namespace audesp::teste
