// The plan and budget law documents go to their files while their programs are produced: a plan of
// many programs comes out the same, byte for byte and memo line for memo line, whatever the size of
// the pieces, as when the whole text goes at the save; a run that fails once pieces are on disk
// leaves the previous file and no temporary file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "LOATeste.h"
#include "planning/GeradorLOA.h"
#include "planning/GeradorPPA.h"
#include "planning/ItensPlanejamento.h"
#include "support/PastaTemporaria.h"

namespace audesp::teste {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kSoNaGravacao = std::numeric_limits<std::size_t>::max();
constexpr int kProgramas = 150;  // every document past a piece of the default size

// The budget's town with kProgramas more programs (every fourth one annual), each with three actions
// and two goals and a budget sheet per action; an amending law from June changes every third action
// and excludes every fifth program's first goal.
class GravacaoAoProduzirTest : public LOATeste {
protected:
    void SetUp() override
    {
        LOATeste::SetUp();
        lei(3, "ALT", "AL", "3250", Date(2024, 5, 20), Date(2024, 6, 1));
        receita(1, "11125001001", "D", {"1000", "1100", "1200", "1300"});
        receita(2, "11125002001", "I", {"-500.5", "0", "0", "0"});
        for (int p = 1; p <= kProgramas; ++p) {
            const int codprog = 1000 + p;
            const std::string numero = std::to_string(5000 + p);
            programa(codprog, numero, "NV", 1, p % 4 == 0 ? "A" : "P", "PROGRAMA Nº " + numero);
            for (int a = 0; a < 3; ++a) {
                const int codacao = codprog * 10 + a;
                const std::string projativ = std::to_string(codacao);
                acao({.codacao = codacao,
                      .codprog = codprog,
                      .projativ = projativ,
                      .codlei = 1,
                      .metas = {"1", "2", "3", "4"},
                      .anos = {"1000.25", "1100", "1200", "1300"}});
                funcional(codacao, "04", "122");
                if (codacao % 3 == 0)
                    alteracaoAcao(codacao, codacao, codprog, 3, "AL", {"0", "0", "0", "0"}, {"99.5", "0", "0", "0"});
                fichaInicial({.ficha = codacao, .programa = numero, .projativ = projativ, .dotac = "500.5"});
            }
            meta(codprog * 2, codprog, codprog * 2, "NV", 1, {"1.5", "2", "10", "20", "30", "40"});
            meta(codprog * 2 + 1, codprog, codprog * 2 + 1, "NV", 1);
            if (p % 5 == 0) alteracaoMeta(codprog, codprog * 2, 3, "EX");
        }
    }

    // The run's items with the PPA and the LOA gathering `pedaco` bytes before each piece goes.
    static std::vector<ItemPlanejamento> itens(std::size_t pedaco)
    {
        std::vector<ItemPlanejamento> lista = ItensPlanejamento();
        for (ItemPlanejamento& item : lista) {
            if (item.titulo == "PPA")
                item.gerador = [pedaco](TdmInicial& dm, PacotePlanejamento pacote) {
                    return std::make_shared<GeradorPPA>(dm, pacote, pedaco);
                };
            if (item.titulo == "LOA")
                item.gerador = [pedaco](TdmInicial& dm, PacotePlanejamento pacote) {
                    return std::make_shared<GeradorLOA>(dm, pacote, pedaco);
                };
        }
        return lista;
    }

    // The hidden temporary files of a save in progress.
    std::vector<fs::path> temporarios() const
    {
        std::vector<fs::path> achados;
        for (const auto& entrada : fs::directory_iterator(pastaXml()))
            if (entrada.path().filename().string().starts_with(".")) achados.push_back(entrada.path());
        return achados;
    }

    struct Gerado {
        std::string bytes;
        std::vector<std::string> memo;
    };
    // The file of one run of the item (the initial package, or the second period of the updated one)
    // and the memo lines of the run.
    Gerado gera(int item, PacotePlanejamento pacote, const std::string& arquivo, std::size_t pedaco)
    {
        tela.limpaMemo();
        if (pacote == PacotePlanejamento::Inicial)
            executa({0, -1, {item}}, itens(pedaco));
        else
            executa({1, 1, {item}}, itens(pedaco));
        EXPECT_TRUE(temporarios().empty());
        Gerado gerado{PastaTemporaria::le(pastaXml() / arquivo), tela.memo()};
        fs::remove(pastaXml() / arquivo);
        return gerado;
    }
};

struct Documento {
    const char* nome;
    int item;
    PacotePlanejamento pacote;
    const char* arquivo;
};

const Documento Documentos[] = {
    {"PpaInicial", 1, PacotePlanejamento::Inicial, "AUDESP_PPA_INICIAL_2024_A.XML"},
    {"PpaAtualizado", 1, PacotePlanejamento::Atualizado, "AUDESP_PPA_ATUALIZADO_2024_02QUAD_A.XML"},
    {"LoaInicial", 3, PacotePlanejamento::Inicial, "AUDESP_LOA_INICIAL_2024_A.XML"},
};

TEST_F(GravacaoAoProduzirTest, EachDocumentIsTheSameWhateverTheSizeOfThePieces)
{
    for (const Documento& d : Documentos) {
        SCOPED_TRACE(d.nome);
        const Gerado inteiro = gera(d.item, d.pacote, d.arquivo, kSoNaGravacao);
        ASSERT_GT(inteiro.bytes.size(), DocumentoExecucao::kPedacoDoArquivo) << "the plan must fill several pieces";
        for (const std::size_t pedaco : {std::size_t{0}, std::size_t{16} * 1024, DocumentoExecucao::kPedacoDoArquivo}) {
            SCOPED_TRACE(pedaco);
            const Gerado emPedacos = gera(d.item, d.pacote, d.arquivo, pedaco);
            EXPECT_TRUE(emPedacos.bytes == inteiro.bytes) << "the streamed file differs";
            EXPECT_EQ(emPedacos.memo, inteiro.memo);
        }
    }
}

TEST_F(GravacaoAoProduzirTest, ARunThatFailsOncePiecesAreOnDiskLeavesThePreviousFileAndNoTemporary)
{
    const fs::path arquivo = pastaXml() / "AUDESP_PPA_INICIAL_2024_A.XML";
    fs::create_directories(pastaXml());
    PastaTemporaria::grava(arquivo, "documento anterior");
    bool falhou = false;
    tela.aoProcessarEventos = [&] {
        const auto emCurso = temporarios();
        if (falhou || emCurso.empty() || fs::file_size(emCurso.front()) == 0) return;
        falhou = true;
        throw std::runtime_error("falha no meio do documento");
    };
    const auto gerados = executa({0, -1, {1}}, itens(0));
    tela.aoProcessarEventos = nullptr;

    ASSERT_TRUE(falhou) << "no piece reached the disk";
    EXPECT_EQ(PastaTemporaria::le(arquivo), "documento anterior");
    EXPECT_TRUE(temporarios().empty());
    EXPECT_NE(std::find(tela.memo().begin(), tela.memo().end(), "ERRO: falha no meio do documento"), tela.memo().end());
    for (const DocumentoGerado& gerado : gerados) EXPECT_TRUE(gerado.arquivos.empty());
}

}  // namespace
}  // namespace audesp::teste
