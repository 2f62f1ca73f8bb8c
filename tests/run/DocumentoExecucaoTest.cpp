// A fake family through the frame for one document: each row's generator builds its document with
// DocumentoExecucao and ends as the case says (written, the writer failing, another error, a cancel,
// the silent end of the whole run), with the old file of its name kept until replaced or, for a row
// that says so, deleted first; the document's done row stays done only when its file was written.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "common/Texto.h"

#include "run/DocumentoExecucao.h"
#include "run/ExecucaoDocumentos.h"
#include "support/PastaSomenteLeitura.h"
#include "support/PastaTemporaria.h"
#include "support/TelaGravada.h"
#include "xml/tribunal/AUDESP_CADASTROSCONTABEIS_2014_A.h"

namespace audesp::teste {
namespace {

namespace fs = std::filesystem;
namespace cad = AUDESP_CADASTROSCONTABEIS_2014_A;

enum class Fim { Grava, FalhaDoEscritor, OutroErro, Cancela, Encerra };

// The generator of a row: its document in the frame, with the old file as its row says, ended as
// `fim` says.
class GeradorFalso : public Gerador {
public:
    GeradorFalso(Fim fim, const TipoDocumento& linha) : fim_(fim), linha_(linha) {}
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override
    {
        const std::string nome = fim_ == Fim::FalhaDoEscritor ? "falta/DOC.XML" : "DOC.XML";
        DocumentoExecucao documento(contexto, ponte, nome, AutoriaXml{}, linha_.anterior);
        documento.gera([&] {
            documento.inicia<cad::TXMLCadastrosContabeis_t>(cad::esquema, "AUDESP_CADASTROSCONTABEIS_2022_A",
                                                            "CADASTROS-CONTABEIS");
            documento.concluiEtapa();
            if (fim_ == Fim::OutroErro) throw std::runtime_error("falha de teste");
            if (fim_ == Fim::Cancela) {
                ponte.defineCancelamento(true);
                if (ponte.cancela()) return;
            }
            if (fim_ == Fim::Encerra) throw EncerramentoSilencioso{};
            documento.salva();
        });
    }

private:
    Fim fim_;
    const TipoDocumento& linha_;
};

class FamiliaFalsa : public FamiliaDocumentos {
public:
    explicit FamiliaFalsa(std::string pasta) : pasta_(std::move(pasta)) {}
    bool verifica(PonteTela&) override { return true; }
    ContextoExecucao contexto() override
    {
        ContextoExecucao c;
        c.exercicio = 2022;
        c.entidadeAudesp = 6291;
        c.municipio = "6291";
        c.pastaSaida = pasta_;
        c.hoje = Date(2022, 5, 9);
        return c;
    }

private:
    std::string pasta_;
};

struct Caso {
    const char* nome;
    Fim fim;
    ArquivoAnterior anterior;
    // What is left under the document's name: nothing, the old file or the new one.
    enum { Nenhum, Antigo, Novo } arquivo;
    bool gravado;
    const char* memo;  // the start of the only memo line; empty: none
    const char* desfecho;
    // The state of the "Descritor" row, done before the document ended: it stays done only for a
    // file on disk.
    StatusArquivo descritor;
};

constexpr auto Feito = StatusArquivo::Concluido;
constexpr auto Falhou = StatusArquivo::Erro;

const Caso Casos[] = {
    {"Gravado", Fim::Grava, ArquivoAnterior::Mantido, Caso::Novo, true, "", "Arquivos gerados com sucesso!", Feito},
    {"GravadoApagandoAntes", Fim::Grava, ArquivoAnterior::ApagadoAoIniciar, Caso::Novo, true, "",
     "Arquivos gerados com sucesso!", Feito},
    {"FalhaDoEscritor", Fim::FalhaDoEscritor, ArquivoAnterior::Mantido, Caso::Antigo, false,
     "ERRO: ", "Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!", Falhou},
    {"OutroErro", Fim::OutroErro, ArquivoAnterior::Mantido, Caso::Antigo, false, "ERRO: falha de teste",
     "Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!", Falhou},
    {"OutroErroApagandoAntes", Fim::OutroErro, ArquivoAnterior::ApagadoAoIniciar, Caso::Nenhum, false,
     "ERRO: falha de teste", "Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!", Falhou},
    {"Cancelado", Fim::Cancela, ArquivoAnterior::Mantido, Caso::Antigo, false, "", "Operação cancelada pelo usuário!",
     Falhou},
    {"CanceladoApagandoAntes", Fim::Cancela, ArquivoAnterior::ApagadoAoIniciar, Caso::Nenhum, false, "",
     "Operação cancelada pelo usuário!", Falhou},
    {"EncerradoApagandoAntes", Fim::Encerra, ArquivoAnterior::ApagadoAoIniciar, Caso::Nenhum, false, "", "", Falhou},
};

class DocumentoExecucaoTest : public ::testing::TestWithParam<Caso> {};

TEST_P(DocumentoExecucaoTest, OArquivoAsLinhasEODesfechoDoDocumento)
{
    const Caso& caso = GetParam();
    PastaTemporaria pasta;
    // The old file of the document's name (for the writer's failure: of the name it could not write).
    const fs::path arquivo = caso.fim == Fim::FalhaDoEscritor ? pasta / "falta" : pasta / "DOC.XML";
    PastaTemporaria::grava(arquivo, "antigo");
    TelaGravada tela;
    PonteTela ponte(tela);
    FamiliaFalsa familia(pasta.caminho().string() + "/");
    std::vector<TipoDocumento> tabela{
        {"DOC", "DOCUMENTO", &documentos::CadastrosContabeis, "DOC.XML", "DOC", nullptr, caso.anterior}};
    tabela[0].gerador = std::make_shared<GeradorFalso>(caso.fim, tabela[0]);

    std::vector<DocumentoGerado> gerados;
    if (caso.fim == Fim::Encerra)
        EXPECT_THROW(ExecucaoDocumentos(familia, ponte).executa(tabela, {"DOC"}), EncerramentoSilencioso);
    else
        gerados = ExecucaoDocumentos(familia, ponte).executa(tabela, {"DOC"});
    EXPECT_EQ(tela.linhas().front().descricao, "Descritor");
    EXPECT_EQ(tela.linhas().front().status, caso.descritor);
    if (caso.fim == Fim::Encerra) {
        EXPECT_FALSE(fs::exists(arquivo));
        return;
    }

    ASSERT_EQ(gerados.size(), 1u);
    EXPECT_EQ(gerados[0].gravado(), caso.gravado);
    if (caso.gravado) {
        EXPECT_EQ(gerados[0].arquivos, std::vector<std::string>{(pasta / "DOC.XML").string()});
    }
    switch (caso.arquivo) {
    case Caso::Nenhum:
        EXPECT_FALSE(fs::exists(arquivo));
        break;
    case Caso::Antigo:
        EXPECT_EQ(PastaTemporaria::le(arquivo), "antigo");
        break;
    case Caso::Novo:
        EXPECT_NE(PastaTemporaria::le(arquivo).find("<gen:DataCriacaoXML>2022-05-09</gen:DataCriacaoXML>"),
                  std::string::npos);
        break;
    }
    EXPECT_EQ(pasta.quantidadeDeEntradas(), caso.arquivo == Caso::Nenhum ? 0u : 1u) << "no temporary file is left";
    if (*caso.memo) {
        ASSERT_EQ(tela.memo().size(), 1u);
        EXPECT_EQ(tela.memo()[0].rfind(caso.memo, 0), 0u) << tela.memo()[0];
        EXPECT_EQ(tela.linhas().back().status, StatusArquivo::Erro);
    } else {
        EXPECT_TRUE(tela.memo().empty()) << tela.memo().front();
    }
    ASSERT_FALSE(tela.textosDosDialogos().empty());
    EXPECT_EQ(tela.textosDosDialogos().back(), caso.desfecho);
}

INSTANTIATE_TEST_SUITE_P(Casos, DocumentoExecucaoTest, ::testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.nome); });

// --- a file that cannot be deleted or written -----------------------------------------------------

// The generator of a document that deletes its old file first or keeps it, with or without the
// cause its family always names before the file's error (the pension documents').
class GeradorDoArquivo : public Gerador {
public:
    GeradorDoArquivo(ArquivoAnterior anterior, std::string aviso) : anterior_(anterior), aviso_(std::move(aviso)) {}
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override
    {
        DocumentoExecucao documento(contexto, ponte, "DOC.XML", AutoriaXml{}, anterior_);
        if (!aviso_.empty()) documento.avisoDeGravacao(aviso_);
        documento.gera([&] {
            documento.inicia<cad::TXMLCadastrosContabeis_t>(cad::esquema, "AUDESP_CADASTROSCONTABEIS_2022_A",
                                                            "CADASTROS-CONTABEIS");
            documento.concluiEtapa();
            documento.salva();
        });
    }

private:
    ArquivoAnterior anterior_;
    std::string aviso_;
};

struct FalhaDeArquivo {
    const char* nome;
    ArquivoAnterior anterior;
    bool pastaNoLugar;  // a folder of the document's name; otherwise an old file in a read-only folder
    const char* aviso;
    const char* acao;  // what could not be done to the file
    const char* motivo;
};

const char* const SemPermissao = "O sistema não tem permissão para gravar ou ler o arquivo ou a pasta!";
const char* const PastaNoLugar = "Há uma pasta com o nome do arquivo!";
const char* const Coletor = "Verifique se o coletor audesp esteja sendo executado! Feche-o e tente novamente!";

const FalhaDeArquivo FalhasDeArquivo[] = {
    {"ApagarNumaPastaSomenteLeitura", ArquivoAnterior::ApagadoAoIniciar, false, "", "apagar", SemPermissao},
    {"ApagarComUmaPastaNoLugar", ArquivoAnterior::ApagadoAoIniciar, true, "", "apagar", PastaNoLugar},
    {"GravarNumaPastaSomenteLeitura", ArquivoAnterior::Mantido, false, "", "gravar", SemPermissao},
    {"GravarComUmaPastaNoLugar", ArquivoAnterior::Mantido, true, "", "gravar", PastaNoLugar},
    {"ApagarComOAvisoDaFamilia", ArquivoAnterior::ApagadoAoIniciar, false, Coletor, "apagar", SemPermissao},
    {"GravarComOAvisoDaFamilia", ArquivoAnterior::Mantido, true, Coletor, "gravar", PastaNoLugar},
};

class FalhaDeArquivoTest : public ::testing::TestWithParam<FalhaDeArquivo> {};

// Regression: a read-only output folder gave the library's own English ("filesystem error: cannot
// remove: Permission denied [...]") when a document deleted its old file. Every failure to delete or
// write the document's file names the file, what could not be done and why, in Portuguese, in the
// memo and in the box; nothing counts as written and what was there stays.
TEST_P(FalhaDeArquivoTest, ApagarOuGravarComFalhaFalavaIngles)
{
    const FalhaDeArquivo& caso = GetParam();
    PastaTemporaria pasta;
    const fs::path arquivo = pasta / "DOC.XML";
    if (caso.pastaNoLugar)
        fs::create_directories(arquivo / "dentro");
    else
        PastaTemporaria::grava(arquivo, "antigo");
    TelaGravada tela;
    PonteTela ponte(tela);
    FamiliaFalsa familia(pasta.caminho().string() + "/");
    std::vector<TipoDocumento> tabela{{"DOC", "DOCUMENTO", &documentos::CadastrosContabeis, "DOC.XML", "DOC",
                                       std::make_shared<GeradorDoArquivo>(caso.anterior, caso.aviso), caso.anterior}};

    std::vector<DocumentoGerado> gerados;
    {
        std::optional<PastaSomenteLeitura> somenteLeitura;
        if (!caso.pastaNoLugar) somenteLeitura.emplace(pasta.caminho());
        gerados = ExecucaoDocumentos(familia, ponte).executa(tabela, {"DOC"});
    }

    const std::string falha = "Não foi possível " + std::string(caso.acao) + " o arquivo " + arquivo.string();
    const std::string erro = falha + ": " + caso.motivo;
    ASSERT_EQ(tela.memo().size(), 1u);
    ASSERT_FALSE(tela.dialogos.empty());
    if (*caso.aviso) {
        EXPECT_EQ(tela.memo()[0], "ERRO: " + std::string(caso.aviso) + " " + erro);
        EXPECT_EQ(tela.dialogos[0].texto, caso.aviso + QuebraLinha() + QuebraLinha() + erro);
    } else {
        EXPECT_EQ(tela.memo()[0], "ERRO: " + erro);
        EXPECT_EQ(tela.dialogos[0].texto, falha + "!" + QuebraLinha() + QuebraLinha() + caso.motivo);
    }
    EXPECT_EQ(tela.dialogos[0].titulo, "Atenção");
    // A save that failed marks its document's step row; a delete comes before any row.
    if (caso.anterior == ArquivoAnterior::Mantido) {
        ASSERT_FALSE(tela.linhas().empty());
        EXPECT_EQ(tela.linhas().back().status, StatusArquivo::Erro);
    } else {
        EXPECT_TRUE(tela.linhas().empty());
    }
    ASSERT_EQ(gerados.size(), 1u);
    EXPECT_FALSE(gerados[0].gravado());
    if (caso.pastaNoLugar)
        EXPECT_TRUE(fs::is_directory(arquivo / "dentro")) << "a folder is never deleted";
    else
        EXPECT_EQ(PastaTemporaria::le(arquivo), "antigo");
    EXPECT_EQ(pasta.quantidadeDeEntradas(), 1u) << "no temporary file is left";
    EXPECT_EQ(tela.textosDosDialogos().back(),
              "Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!");
}

INSTANTIATE_TEST_SUITE_P(Casos, FalhaDeArquivoTest, ::testing::ValuesIn(FalhasDeArquivo),
                         [](const auto& info) { return std::string(info.param.nome); });

// A generator that ends the whole run silently is no error of its document: it passes the guard.
TEST(DocumentoExecucao, EncerramentoSilenciosoPassaPelaGuarda)
{
    TelaGravada tela;
    PonteTela ponte(tela);
    ContextoExecucao contexto;
    DocumentoExecucao documento(contexto, ponte, "DOC.XML", AutoriaXml{});
    EXPECT_THROW(documento.gera([] { throw EncerramentoSilencioso{}; }), EncerramentoSilencioso);
    EXPECT_TRUE(tela.memo().empty());
    EXPECT_EQ(tela.labels, std::vector<std::string>{"DOC.XML"});
}

// The save shows the wait text as the step label while the file is written, for every family, and
// gives the document's label back after it, so that no later row takes the wait text as its caption.
TEST(DocumentoExecucao, SalvarMostraOTextoDeEsperaEDevolveORotuloDoDocumento)
{
    PastaTemporaria pasta;
    TelaGravada tela;
    PonteTela ponte(tela);
    ContextoExecucao contexto;
    contexto.pastaSaida = pasta.caminho().string() + "/";
    DocumentoExecucao documento(contexto, ponte, "DOC_Parte1.XML", AutoriaXml{});
    documento.rotulo("DOC.XML");
    documento.gera([&] {
        documento.inicia<cad::TXMLCadastrosContabeis_t>(cad::esquema, "AUDESP_CADASTROSCONTABEIS_2022_A",
                                                        "CADASTROS-CONTABEIS");
        documento.concluiEtapa();
        documento.salva();
        documento.etapa("Depois", 1);
    });
    EXPECT_TRUE(tela.memo().empty()) << tela.memo().front();
    EXPECT_EQ(tela.labels, (std::vector<std::string>{"DOC.XML", "Salvando Arquivo...", "DOC.XML"}));
    ASSERT_EQ(tela.linhas().size(), 2u);
    EXPECT_EQ(tela.linhas()[1].arquivo, "DOC.XML");
    EXPECT_TRUE(fs::exists(pasta / "DOC_Parte1.XML")) << "the file takes its own name, the label another";
    EXPECT_EQ(ponte.retiraArquivosGravados(), std::vector<std::string>{(pasta / "DOC_Parte1.XML").string()});
}

// The temporary file of a document booked per document, kept where the writer left it.
class Provisorio : public ArquivoProvisorio {
public:
    explicit Provisorio(fs::path caminho) : caminho_(std::move(caminho)) {}
    const fs::path& caminho() const override { return caminho_; }
    void mantem() override {}

private:
    fs::path caminho_;
};

TEST(DocumentoExecucao, SalvarRegistrandoTambemMostraOTextoDeEspera)
{
    PastaTemporaria pasta;
    TelaGravada tela;
    PonteTela ponte(tela);
    ponte.alteraLabel("LOTE.XML");
    TXMLDocument documento;
    IniciaDocumento<cad::TXMLCadastrosContabeis_t>(documento, cad::esquema, "AUDESP_CADASTROSCONTABEIS_2022_A");
    Provisorio temporario(pasta / "LOTE.tmp");
    const RegistroPorDocumento registro{
        [] { return std::optional<std::string>("LOTE.XML"); },
        [](const std::string&, const std::string&, const std::string&) { return std::string(); }};
    ASSERT_TRUE(SalvaRegistrando(ponte, documento, temporario, "", AutoriaXml{}, registro));
    EXPECT_EQ(tela.labels, (std::vector<std::string>{"LOTE.XML", "Salvando Arquivo...", "LOTE.XML"}));
    EXPECT_TRUE(fs::exists(pasta / "LOTE.XML"));
}

}  // namespace
}  // namespace audesp::teste
