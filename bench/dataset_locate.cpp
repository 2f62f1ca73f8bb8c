// Locates per second on a 500,000-row dataset: by one integer key, by a three-field key, through the
// current index (FindKey), and with appends interleaved with locates as the monthly builders do.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "db/Dataset.h"

using namespace audesp;
using namespace audesp::db;

namespace {

constexpr int Linhas = 500000;

// ID int, BALCO text (account code), UG int, MES int, SALDO decimal; (BALCO, UG, MES) unique.
std::unique_ptr<Dataset> montaDataset(int linhas)
{
    auto ds = std::make_unique<Dataset>("CdsBench");
    ds->setFieldDefs({FieldDef::of("ID", FieldType::Int32), FieldDef::text("BALCO", 20),
                      FieldDef::of("UG", FieldType::Int32), FieldDef::of("MES", FieldType::Int32),
                      FieldDef::decimal("SALDO", 18, 2)});
    ds->createDataSet();
    for (int i = 0; i < linhas; ++i) {
        ds->append();
        ds->fieldAt(0).setInteger(i);
        ds->fieldAt(1).setText("1.1.1." + std::to_string(i / 140));
        ds->fieldAt(2).setInteger(i / 14 % 10);
        ds->fieldAt(3).setInteger(i % 14 + 1);
        ds->fieldAt(4).setDecimal(Decimal(i));
        ds->post();
    }
    ds->mergeChangeLog();
    return ds;
}

Dataset& compartilhado()
{
    static std::unique_ptr<Dataset> ds = montaDataset(Linhas);
    return *ds;
}

std::vector<Value> chave3(int i)
{
    return {std::string("1.1.1." + std::to_string(i / 140)), std::int64_t(i / 14 % 10), std::int64_t(i % 14 + 1)};
}

void BM_Build500k(benchmark::State& st)
{
    for (auto _ : st) benchmark::DoNotOptimize(montaDataset(Linhas));
    st.SetItemsProcessed(st.iterations() * Linhas);
}

void BM_LocateOneIntegerField(benchmark::State& st)
{
    Dataset& ds = compartilhado();
    ds.setIndexFieldNames("");
    std::mt19937 rnd(1);
    ds.locate("ID", std::int64_t(0));  // builds the lookup index outside the timing
    for (auto _ : st) {
        const Value v = std::int64_t(rnd() % Linhas);
        if (!ds.locate("ID", v)) st.SkipWithError("not found");
    }
    st.SetItemsProcessed(st.iterations());
}

void BM_LocateThreeFields(benchmark::State& st)
{
    Dataset& ds = compartilhado();
    ds.setIndexFieldNames("");
    std::mt19937 rnd(2);
    ds.locate("BALCO;UG;MES", chave3(0));
    for (auto _ : st) {
        const auto k = chave3(static_cast<int>(rnd() % Linhas));
        if (!ds.locate("BALCO;UG;MES", k)) st.SkipWithError("not found");
    }
    st.SetItemsProcessed(st.iterations());
}

void BM_FindKeyThreeFieldIndex(benchmark::State& st)
{
    Dataset& ds = compartilhado();
    ds.setIndexFieldNames("BALCO;UG;MES");
    std::mt19937 rnd(3);
    for (auto _ : st) {
        const auto k = chave3(static_cast<int>(rnd() % Linhas));
        if (!ds.findKey(k)) st.SkipWithError("not found");
    }
    st.SetItemsProcessed(st.iterations());
    ds.setIndexFieldNames("");
}

// Each iteration appends one row and locates one (existing or just appended) row; with an ordered
// index active (Arg 1) the index is kept current too.
void BM_AppendLocateInterleaved(benchmark::State& st)
{
    auto ds = montaDataset(Linhas);
    if (st.range(0)) ds->setIndexFieldNames("BALCO;UG;MES");
    std::mt19937 rnd(4);
    ds->locate("ID", std::int64_t(0));
    int proximo = Linhas;
    for (auto _ : st) {
        ds->append();
        ds->fieldAt(0).setInteger(proximo);
        ds->fieldAt(1).setText("9.9." + std::to_string(proximo));
        ds->fieldAt(2).setInteger(0);
        ds->fieldAt(3).setInteger(1);
        ds->post();
        ++proximo;
        const Value v = std::int64_t(rnd() % static_cast<unsigned>(proximo));
        if (!ds->locate("ID", v)) st.SkipWithError("not found");
    }
    st.SetItemsProcessed(st.iterations());
}

} // namespace

BENCHMARK(BM_Build500k)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LocateOneIntegerField);
BENCHMARK(BM_LocateThreeFields);
BENCHMARK(BM_FindKeyThreeFieldIndex);
BENCHMARK(BM_AppendLocateInterleaved)->Arg(0)->Arg(1)->Iterations(200000);

BENCHMARK_MAIN();
