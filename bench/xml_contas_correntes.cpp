// Builds a current-account document of 500,000 items through the bindings and writes its text to a
// file: elements per second of building and of building plus writing.

#include "xml/AUDESP_CONTASCORRENTES_2021_A.h"

#include <benchmark/benchmark.h>

#include "xml/SalvaXmlAudesp.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace audesp;
using namespace audesp::AUDESP_CONTASCORRENTES_2021_A;

constexpr int Itens = 500000;

// Elements of one item below: the item, 3 keys, the account, the movement and its 6 values.
constexpr int ElementosPorItem = 1 + 3 + 1 + 1 + 6;

void Constroi(TXMLDocument& documento)
{
    auto raiz = documento.GetDocBinding<TXMLCCDetalheMovimentoMensal_t>("DetalheMovimentoMensal");
    raiz->DeclareNamespace("", "http://www.tce.sp.gov.br/audesp/xml/dadoscontabeis");
    raiz->DeclareNamespace("gen", "http://www.tce.sp.gov.br/audesp/xml/generico");
    auto descritor = raiz->GetDescritor();
    descritor->SetAnoExercicio("2024");
    descritor->SetTipoDocumento("BALANCETE-ISOLADO-CONTA-CORRENTE");
    descritor->SetEntidade(12345);
    descritor->SetMunicipio("6291");
    descritor->SetDataCriacaoXML("2024-04-10");
    descritor->SetMesExercicio(3);
    auto lista = raiz->GetContasCorrentes()->Add()->GetDisponibilidadeFinanceira();
    for (int i = 0; i < Itens; ++i) {
        auto item = lista->Add();
        item->SetEntidade(12345);
        item->SetFonteRecursos(std::to_string(1 + i % 9));
        item->SetCodigoAplicacao("110.000");
        item->SetContaContabil(std::to_string(111110000 + i % 5000));
        auto movimento = item->GetMovimentoContabil();
        movimento->SetSaldoInicial(Decimal(i));
        movimento->SetNatInicial("D");
        movimento->SetMovimentoCredito(Decimal::fromScaled(i * 7, 2));
        movimento->SetMovimentoDebito("0.00");
        movimento->SetSaldoFinal(Decimal::fromScaled(i * 93, 2));
        movimento->SetNatFinal("C");
    }
}

void BM_Construir(benchmark::State& estado)
{
    for (auto _ : estado) {
        TXMLDocument documento;
        Constroi(documento);
        benchmark::DoNotOptimize(documento.DocLibXml());
    }
    estado.counters["elementos/s"] = benchmark::Counter(static_cast<double>(Itens) * ElementosPorItem,
                                                        benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ConstruirEGravar(benchmark::State& estado)
{
    const auto arquivo = std::filesystem::temp_directory_path() /
                         ("bench_contas_correntes_" + std::to_string(getpid()) + ".xml");
    std::size_t bytes = 0;
    for (auto _ : estado) {
        TXMLDocument documento;
        documento.SetEncoding("ISO-8859-1");
        Constroi(documento);
        const std::string texto = documento.Texto();
        std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
        saida.write(texto.data(), static_cast<std::streamsize>(texto.size()));
        bytes = texto.size();
    }
    std::filesystem::remove(arquivo);
    estado.counters["elementos/s"] = benchmark::Counter(static_cast<double>(Itens) * ElementosPorItem,
                                                        benchmark::Counter::kIsIterationInvariantRate);
    estado.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

// The program's own road: the document's lines through the AUDESP writer, with the renaming of the
// final closing month (the costliest kind).
void BM_ConstruirESalvarXmlAudesp(benchmark::State& estado)
{
    const auto arquivo = std::filesystem::temp_directory_path() /
                         ("bench_contas_correntes_14_" + std::to_string(getpid()) + ".xml");
    for (auto _ : estado) {
        TXMLDocument documento;
        documento.SetEncoding("ISO-8859-1");
        Constroi(documento);
        audesp::SalvaXmlAudesp(documento.Linhas(), arquivo.string(), "_14");
    }
    std::filesystem::remove(arquivo);
    estado.counters["elementos/s"] = benchmark::Counter(static_cast<double>(Itens) * ElementosPorItem,
                                                        benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ConstruirELinhas(benchmark::State& estado)
{
    for (auto _ : estado) {
        TXMLDocument documento;
        Constroi(documento);
        auto linhas = documento.Linhas();
        benchmark::DoNotOptimize(linhas.data());
    }
    estado.counters["elementos/s"] = benchmark::Counter(static_cast<double>(Itens) * ElementosPorItem,
                                                        benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_Construir)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ConstruirEGravar)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ConstruirESalvarXmlAudesp)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ConstruirELinhas)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
