// The document road on a current-account document of 10,000, 100,000 and 1,000,000 items: building
// the tree through the bindings and writing it through the AUDESP writer (the whole tree at the end,
// or streamed while the items are produced), next to libxml2's own streaming writer of the same
// content. Each run happens in a child process of its own, so that memory freed by one run cannot
// hide the peak of the next; the AUDESP writer's time includes flushing the file to disk. Counters:
// "construir_s" and "gravar_s" (the time is their sum), "arvore_MB" (the resident memory the tree
// held when built), "pico_MB" (the peak of resident memory above that while the file was written),
// "pico_total_MB" (the run's peak above its start, building included) and "MB" (the file). The
// streamed road writes most of the file while building, so its "construir_s" holds most of its
// writing too.

#include "xml/tribunal/AUDESP_CONTASCORRENTES_2021_A.h"

#include <benchmark/benchmark.h>

#include <libxml/xmlwriter.h>

#include "common/Texto.h"
#include "xml/SalvaXmlAudesp.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace audesp;
using namespace audesp::AUDESP_CONTASCORRENTES_2021_A;

constexpr const char* NsDadosContabeis = "http://www.tce.sp.gov.br/audesp/xml/dadoscontabeis";
constexpr const char* NsGenerico = "http://www.tce.sp.gov.br/audesp/xml/generico";
// The program's maker on the banner; nothing recorded among the recent files.
const AutoriaXml Autoria;

// ---- measuring -----------------------------------------------------------------------------------

// A kB field of /proc/self/status, in MB.
double campoDeStatusMB(const char* campo)
{
    std::ifstream status("/proc/self/status");
    std::string linha;
    const std::string chave = std::string(campo) + ":";
    while (std::getline(status, linha))
        if (linha.starts_with(chave)) return std::stod(linha.substr(chave.size())) / 1024.0;
    return 0;
}
double residenteMB() { return campoDeStatusMB("VmRSS"); }
double picoMB() { return campoDeStatusMB("VmHWM"); }
// Starts a new peak at the present resident size.
void zeraPico() { std::ofstream("/proc/self/clear_refs") << "5"; }

double segundosDesde(std::chrono::steady_clock::time_point inicio)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

struct Medida {
    double construir = 0, gravar = 0, arvoreMB = 0, picoMB = 0, picoTotalMB = 0;
};

// Runs `construir`, then `gravar` on what it returned, in a child process, and measures both.
template <class Construir, class Gravar>
Medida medeEmProcessoFilho(Construir construir, Gravar gravar)
{
    int tubo[2];
    if (pipe(tubo) != 0) throw std::runtime_error("pipe");
    const pid_t filho = fork();
    if (filho < 0) throw std::runtime_error("fork");
    if (filho == 0) {
        close(tubo[0]);
        Medida m;
        zeraPico();
        const double antes = residenteMB();
        auto inicio = std::chrono::steady_clock::now();
        auto construido = construir();
        m.construir = segundosDesde(inicio);
        const double picoDaConstrucao = picoMB() - antes;
        const double comArvore = residenteMB();
        m.arvoreMB = comArvore - antes;
        zeraPico();
        inicio = std::chrono::steady_clock::now();
        gravar(construido);
        m.gravar = segundosDesde(inicio);
        m.picoMB = picoMB() - comArvore;
        m.picoTotalMB = std::max(picoDaConstrucao, m.arvoreMB + m.picoMB);
        [[maybe_unused]] const auto escritos = write(tubo[1], &m, sizeof m);
        _exit(0);
    }
    close(tubo[1]);
    Medida m;
    const auto lidos = read(tubo[0], &m, sizeof m);
    close(tubo[0]);
    int status = 0;
    waitpid(filho, &status, 0);
    if (lidos != sizeof m) throw std::runtime_error("the measured run failed");
    return m;
}

void relata(benchmark::State& estado, const Medida& m, const std::filesystem::path& arquivo)
{
    estado.SetIterationTime(m.construir + m.gravar);
    estado.counters["construir_s"] = m.construir;
    estado.counters["gravar_s"] = m.gravar;
    estado.counters["arvore_MB"] = m.arvoreMB;
    estado.counters["pico_MB"] = m.picoMB;
    estado.counters["pico_total_MB"] = m.picoTotalMB;
    estado.counters["MB"] = static_cast<double>(std::filesystem::file_size(arquivo)) / 1e6;
}

std::filesystem::path arquivoTemporario(const char* nome)
{
    return std::filesystem::temp_directory_path() / (std::string(nome) + "_" + std::to_string(getpid()) + ".xml");
}

// ---- the document --------------------------------------------------------------------------------

// The values of item i, shared by the tree and the streaming writer so that both write the same text.
struct ValoresDoItem {
    std::string fonte, conta, saldoInicial, credito, saldoFinal;
    explicit ValoresDoItem(int i)
        : fonte(std::to_string(1 + i % 9)), conta(std::to_string(111110000 + i % 5000)),
          saldoInicial(Decimal(i).toString(2)), credito(Decimal::fromScaled(i * 7, 2).toString(2)),
          saldoFinal(Decimal::fromScaled(static_cast<__int128>(i) * 93, 2).toString(2))
    {
    }
};

// With `aoProduzir`, the items go to that file while they are produced (the streamed road).
std::unique_ptr<TXMLDocument> DocumentoConstruido(int itens, const std::filesystem::path* aoProduzir = nullptr)
{
    auto documento = std::make_unique<TXMLDocument>();
    auto raiz = documento->GetDocBinding<TXMLCCDetalheMovimentoMensal_t>("DetalheMovimentoMensal");
    raiz->DeclareNamespace("", NsDadosContabeis);
    raiz->DeclareNamespace("gen", NsGenerico);
    auto descritor = raiz->GetDescritor();
    descritor->SetAnoExercicio("2024");
    descritor->SetTipoDocumento("BALANCETE-ISOLADO-CONTA-CORRENTE");
    descritor->SetEntidade(12345);
    descritor->SetMunicipio("6291");
    descritor->SetDataCriacaoXML("2024-04-10");
    descritor->SetMesExercicio(3);
    auto contas = raiz->GetContasCorrentes()->Add();
    if (aoProduzir != nullptr) SalvaXmlAudespAoProduzir(*documento, contas, *aoProduzir, "_14", Autoria);
    auto lista = contas->GetDisponibilidadeFinanceira();
    for (int i = 0; i < itens; ++i) {
        const ValoresDoItem v(i);
        auto item = lista->Add();
        item->SetEntidade(12345);
        item->SetFonteRecursos(v.fonte);
        item->SetCodigoAplicacao("110.000");
        item->SetContaContabil(v.conta);
        auto movimento = item->GetMovimentoContabil();
        movimento->SetSaldoInicial(v.saldoInicial);
        movimento->SetNatInicial("D");
        movimento->SetMovimentoCredito(v.credito);
        movimento->SetMovimentoDebito("0.00");
        movimento->SetSaldoFinal(v.saldoFinal);
        movimento->SetNatFinal("C");
    }
    return documento;
}

// libxml2's streaming writer of the same document as written for the final closing month
// (declaration, comment banner, namespaces, "_14" names, indentation, ISO-8859-1), with no tree.
void escreveElemento(xmlTextWriterPtr escritor, const char* nome, const std::string& texto)
{
    xmlTextWriterWriteElement(escritor, BAD_CAST nome, BAD_CAST texto.c_str());
}

void EscreveComLibxml2(const std::filesystem::path& arquivo, int itens)
{
    xmlTextWriterPtr escritor = xmlNewTextWriterFilename(arquivo.c_str(), 0);
    xmlTextWriterSetIndent(escritor, 1);
    xmlTextWriterSetIndentString(escritor, BAD_CAST "  ");
    xmlTextWriterStartDocument(escritor, "1.0", "ISO-8859-1", nullptr);
    for (const std::string& linha : BannerXmlAudesp(FabricantePadrao(), RetornaVersao()))
        if (linha.size() > 8) xmlTextWriterWriteComment(escritor, BAD_CAST linha.substr(4, linha.size() - 7).c_str());
    xmlTextWriterStartElement(escritor, BAD_CAST "DetalheMovimentoMensal_14");
    xmlTextWriterWriteAttribute(escritor, BAD_CAST "xmlns", BAD_CAST NsDadosContabeis);
    xmlTextWriterWriteAttribute(escritor, BAD_CAST "xmlns:gen", BAD_CAST NsGenerico);
    xmlTextWriterStartElement(escritor, BAD_CAST "Descritor");
    escreveElemento(escritor, "gen:AnoExercicio", "2024");
    escreveElemento(escritor, "gen:TipoDocumento", "BALANCETE-ISOLADO-CONTA-CORRENTE");
    escreveElemento(escritor, "gen:Entidade", "12345");
    escreveElemento(escritor, "gen:Municipio", "6291");
    escreveElemento(escritor, "gen:DataCriacaoXML", "2024-04-10");
    escreveElemento(escritor, "gen:MesExercicio", "3");
    xmlTextWriterEndElement(escritor);
    xmlTextWriterStartElement(escritor, BAD_CAST "ContasCorrentes_14");
    for (int i = 0; i < itens; ++i) {
        const ValoresDoItem v(i);
        xmlTextWriterStartElement(escritor, BAD_CAST "DisponibilidadeFinanceira_14");
        escreveElemento(escritor, "Entidade", "12345");
        escreveElemento(escritor, "FonteRecursos", v.fonte);
        escreveElemento(escritor, "CodigoAplicacao", "110.000");
        escreveElemento(escritor, "ContaContabil", v.conta);
        xmlTextWriterStartElement(escritor, BAD_CAST "MovimentoContabil");
        escreveElemento(escritor, "SaldoInicial", v.saldoInicial);
        escreveElemento(escritor, "NatInicial", "D");
        escreveElemento(escritor, "MovimentoCredito", v.credito);
        escreveElemento(escritor, "MovimentoDebito", "0.00");
        escreveElemento(escritor, "SaldoFinal", v.saldoFinal);
        escreveElemento(escritor, "NatFinal", "C");
        xmlTextWriterEndElement(escritor);
        xmlTextWriterEndElement(escritor);
    }
    xmlTextWriterEndDocument(escritor);
    xmlFreeTextWriter(escritor);
}

// ---- the benchmarks ------------------------------------------------------------------------------

// The tree's text as lines, handed to the AUDESP writer with the final closing month's renaming
// (the costliest kind).
void BM_ArvoreELinhasPeloSalvaXmlAudesp(benchmark::State& estado)
{
    const auto arquivo = arquivoTemporario("bench_contas_correntes_linhas");
    const int itens = static_cast<int>(estado.range(0));
    for (auto _ : estado) {
        const Medida m =
            medeEmProcessoFilho([&] { return DocumentoConstruido(itens); },
                                [&](auto& documento) { SalvaXmlAudesp(documento->Linhas(), arquivo, "_14", Autoria); });
        relata(estado, m, arquivo);
    }
    std::filesystem::remove(arquivo);
}

// The tree written straight into the file by the AUDESP writer, with the same renaming.
void BM_ArvorePeloSalvaXmlAudesp(benchmark::State& estado)
{
    const auto arquivo = arquivoTemporario("bench_contas_correntes_arvore");
    const int itens = static_cast<int>(estado.range(0));
    for (auto _ : estado) {
        const Medida m =
            medeEmProcessoFilho([&] { return DocumentoConstruido(itens); },
                                [&](auto& documento) { SalvaXmlAudesp(*documento, arquivo, "_14", Autoria); });
        relata(estado, m, arquivo);
    }
    std::filesystem::remove(arquivo);
}

// The items written to the file while they are produced, through the same writer and renaming.
void BM_AoProduzirPeloSalvaXmlAudesp(benchmark::State& estado)
{
    const auto arquivo = arquivoTemporario("bench_contas_correntes_ao_produzir");
    const int itens = static_cast<int>(estado.range(0));
    for (auto _ : estado) {
        const Medida m =
            medeEmProcessoFilho([&] { return DocumentoConstruido(itens, &arquivo); },
                                [&](auto& documento) { SalvaXmlAudesp(*documento, arquivo, "_14", Autoria); });
        relata(estado, m, arquivo);
    }
    std::filesystem::remove(arquivo);
}

void BM_EscritorDaLibxml2(benchmark::State& estado)
{
    const auto arquivo = arquivoTemporario("bench_contas_correntes_libxml2");
    const int itens = static_cast<int>(estado.range(0));
    for (auto _ : estado) {
        const Medida m = medeEmProcessoFilho([] { return 0; }, [&](int) { EscreveComLibxml2(arquivo, itens); });
        relata(estado, m, arquivo);
    }
    std::filesystem::remove(arquivo);
}

}  // namespace

// At 10,000, 100,000 and 1,000,000 items, three runs each reported by their median: the machine's
// other work makes single runs vary.
#define MEDIDO(BM)                                                                                                     \
    BENCHMARK(BM)                                                                                                      \
        ->Arg(10000)                                                                                                   \
        ->Arg(100000)                                                                                                  \
        ->Arg(1000000)                                                                                                 \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->UseManualTime()                                                                                              \
        ->Iterations(1)                                                                                                \
        ->Repetitions(3)                                                                                               \
        ->ReportAggregatesOnly(true)
MEDIDO(BM_ArvoreELinhasPeloSalvaXmlAudesp);
MEDIDO(BM_ArvorePeloSalvaXmlAudesp);
MEDIDO(BM_AoProduzirPeloSalvaXmlAudesp);
MEDIDO(BM_EscritorDaLibxml2);

BENCHMARK_MAIN();
