// Opening and validating a current-account document of 500,000 items through the XML viewer's road
// (the root read for its schema location, the parse state of the opened file, the schema found by
// the location and the document validated as a stream), next to `xmllint --stream --noout --schema`
// on the same file and schema, and next to a plain read of the file into memory (the floor of any
// road); the sides take turns (bench/Comparacao.h). Under each line: the file's size and each side's
// rate at its median time.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "Comparacao.h"
#include "DocumentoContasCorrentes.h"
#include "TelaMensalMuda.h"
#include "Xmllint.h"
#include "common/LeituraArquivo.h"
#include "settings/ConfiguracaoAudesp.h"
#include "tools/visualizador/LeituraDaRaiz.h"
#include "tools/visualizador/ValidacaoXml.h"
#include "xml/EscritorXsd.h"

namespace {

using namespace audesp;
namespace fs = std::filesystem;

constexpr int Itens = 500000;

// The viewer's window without a window: no dialog is ever shown, no wait window.
class ValidacaoSemTela : public TelaDeEspera {
public:
    void mostraAguarde(const std::string&, bool) override {}
    void legendaAguarde(const std::string&) override {}
    void fechaAguarde() override {}
    void processaEventos() override {}
    std::optional<std::filesystem::path> escolhePasta(const std::string&) override { return std::nullopt; }
    std::optional<std::filesystem::path> escolheArquivo(const std::string&) override { return std::nullopt; }
};

// The document in <pasta>/xml, the unit's schemas in <pasta>/dadoscontabeis (where the document's
// relative location leads), AUDESP.INI naming <pasta> as the XSD folder; removed at the end.
class Arquivos {
public:
    Arquivos() : pasta_(fs::temp_directory_path() / ("bench_visualizador_" + std::to_string(getpid())))
    {
        fs::create_directories(pasta_ / "xml");
        fs::create_directories(pasta_ / "dadoscontabeis");
        bench::EscreveContasCorrentes(documento(), Itens, 0, CalculaNomeSchema(2024).CONTASCORRENTES);
        const auto& unidade = AUDESP_CONTASCORRENTES_2021_A::unidade;
        for (const ArquivoXsd& xsd : EscreveXsd(unidade))
            std::ofstream(pasta_ / "dadoscontabeis" / xsd.nome) << xsd.texto;
        // The main schema also under the name the document's location gives.
        const std::string localizacao = LeRaiz(documento()).raiz.value().localizacao;
        const fs::path nomeNaLocalizacao = fs::path(localizacao).filename();
        esquema_ = pasta_ / "dadoscontabeis" / nomeNaLocalizacao;
        fs::copy_file(pasta_ / "dadoscontabeis" / (std::string(unidade.nome) + ".xsd"), esquema_,
                      fs::copy_options::overwrite_existing);
        std::ofstream(pasta_ / "AUDESP.INI") << "[PATH]\r\nXSDOFICIAL=" << pasta_.string() << "\r\n";
    }
    ~Arquivos()
    {
        std::error_code erro;
        fs::remove_all(pasta_, erro);
    }
    fs::path documento() const { return pasta_ / "xml" / "CONTAS-CORRENTES.XML"; }
    const fs::path& esquema() const { return esquema_; }
    fs::path audespIni() const { return pasta_ / "AUDESP.INI"; }

private:
    fs::path pasta_;
    fs::path esquema_;
};

double megabytes(const fs::path& arquivo) { return static_cast<double>(fs::file_size(arquivo)) / 1e6; }

}  // namespace

int main()
{
    Arquivos arquivos;
    ConfiguracaoAudesp audespIni(arquivos.audespIni());
    const NomeSchemaAudesp nomes = CalculaNomeSchema(2024);
    CacheDeEsquemas cache;  // one per viewer window: the schema compiled on the first validation
    bench::DialogosMudos dialogos;
    ValidacaoSemTela tela;
    ValidacaoXml validacao(audespIni, nomes, cache, dialogos, tela);
    bool valido = false;
    const auto visualizador = [&] {
        (void)PrimeiroErroDeFormacao(arquivos.documento()).erro;  // the parse state of the opened file
        const ValidacaoXml::Veredito veredito = validacao.Valida(arquivos.documento());
        valido = !veredito.erro && veredito.esquema == arquivos.esquema();
    };
    int saida = 0;
    std::size_t bytes = 0;
    const double mb = megabytes(arquivos.documento());
    const bench::Tempos xmllint = bench::Compara("visualizador: abrir e validar x xmllint --stream", visualizador, [&] {
        saida = bench::RodaXmllint(arquivos.esquema(), arquivos.documento());
    });
    if (saida < 0) std::printf("  xmllint não pôde ser executado\n");
    std::printf("  %.1f MB; visualizador %.1f MB/s (%s); xmllint %.1f MB/s, saída %d\n", mb,
                mb / bench::Mediana(xmllint.projeto), valido ? "válido" : "INVÁLIDO", mb / bench::Mediana(xmllint.base),
                saida);
    const bench::Tempos leitura = bench::Compara("visualizador: abrir e validar x leitura simples", visualizador,
                                                 [&] { bytes = LeArquivo(arquivos.documento()).size(); });
    std::printf("  %.1f MB; visualizador %.1f MB/s; leitura simples %.1f MB/s (%zu bytes)\n", mb,
                mb / bench::Mediana(leitura.projeto), mb / bench::Mediana(leitura.base), bytes);
    return valido && saida == 0 ? 0 : 1;
}
