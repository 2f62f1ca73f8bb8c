// Validating a large current-account document (200,000 items, written by the program) against the
// program's own schema of its unit: the program's streaming validator next to
// `xmllint --stream --noout --schema` on the same file and schema, with 0, 1,000 and 100,000 invalid
// items, to see the time grow with the file and stay flat in the number of errors; the two sides take
// turns (bench/Comparacao.h). Under each line: the file's size, each side's rate at its median time,
// the errors the validator reported and xmllint's exit status.

#include "xml/tribunal/AUDESP_CONTASCORRENTES_2021_A.h"

#include "Comparacao.h"
#include "DocumentoContasCorrentes.h"
#include "Xmllint.h"

#include "xml/EscritorXsd.h"
#include "xml/ValidadorXsd.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace {

using namespace audesp;
using namespace audesp::AUDESP_CONTASCORRENTES_2021_A;

constexpr int Itens = 200000;

// The schema files and one document per count of invalid items, in a folder removed at the end.
class Arquivos {
public:
    Arquivos() : pasta_(std::filesystem::temp_directory_path() / ("bench_validacao_" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(pasta_);
        for (const ArquivoXsd& xsd : EscreveXsd(unidade)) std::ofstream(pasta_ / xsd.nome) << xsd.texto;
    }
    ~Arquivos()
    {
        std::error_code erro;
        std::filesystem::remove_all(pasta_, erro);
    }

    std::filesystem::path esquema() const { return pasta_ / (std::string(unidade.nome) + ".xsd"); }

    const std::filesystem::path& documento(int invalidos)
    {
        auto& arquivo = documentos_[invalidos];
        if (arquivo.empty()) {
            arquivo = pasta_ / ("CONTAS_" + std::to_string(invalidos) + ".XML");
            bench::EscreveContasCorrentes(arquivo, Itens, invalidos);
        }
        return arquivo;
    }

private:
    std::filesystem::path pasta_;
    std::map<int, std::filesystem::path> documentos_;
};

Arquivos& arquivos()
{
    static Arquivos unicos;
    return unicos;
}

double megabytes(const std::filesystem::path& arquivo)
{
    return static_cast<double>(std::filesystem::file_size(arquivo)) / 1e6;
}

}  // namespace

int main()
{
    const EsquemaXsd esquema(arquivos().esquema());  // compiled once, as a session does
    for (const int invalidos : {0, 1000, 100000}) {
        const auto& documento = arquivos().documento(invalidos);
        std::size_t erros = 0;
        int saida = 0;
        const bench::Tempos t = bench::Compara(
            "validação, " + std::to_string(invalidos) + " itens inválidos",
            [&] {
                const ResultadoValidacao resultado = esquema.Valida(documento, 1000000);
                erros = resultado.erros.size() + resultado.errosNaoGuardados;
            },
            [&] { saida = bench::RodaXmllint(arquivos().esquema(), documento); });
        if (saida < 0) std::printf("  xmllint não pôde ser executado\n");
        const double mb = megabytes(documento);
        std::printf("  %.1f MB; programa %.1f MB/s, %zu erros; xmllint %.1f MB/s, saída %d\n", mb,
                    mb / bench::Mediana(t.projeto), erros, mb / bench::Mediana(t.base), saida);
    }
    return 0;
}
