// The client dataset beside plain containers, on 500,000 rows, in one binary:
// - Locate on one integer field and on three fields, next to a std::unordered_map of the same keys;
// - FindKey on a three-field index, next to a sorted vector searched with lower_bound;
// - setIndexFieldNames on three fields, next to std::sort of the same keys;
// - filling (append, set, post, merge the change log), next to vector::push_back;
// - appends interleaved with locates, as the monthly builders do;
// - opening a query of an eight-column diary (integers, NUMERIC(18,2), DATE, texts with accents)
//   into the dataset, next to a raw fetch that reads every column of the same query; the bytes per
//   row held after the open are reported as the counter "B/row".
// The diary lives in an embedded database generated in a temporary folder on first use and removed
// at exit. Run with --benchmark_enable_random_interleaving=true --benchmark_repetitions=N to
// alternate the runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <vector>

#include "common/Charset.h"
#include "dbclient/Connection.h"
#include "dbclient/Dataset.h"
#include "dbclient/FbSession.h"

using namespace audesp;
using namespace audesp::db;

namespace {

constexpr int Linhas = 500000;

// ID int, BALCO text (account code), UG int, MES int, SALDO decimal; (BALCO, UG, MES) unique.
std::string balcoDe(int i) { return "1.1.1." + std::to_string(i / 140); }
int ugDe(int i) { return i / 14 % 10; }
int mesDe(int i) { return i % 14 + 1; }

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
        ds->fieldAt(1).setText(balcoDe(i));
        ds->fieldAt(2).setInteger(ugDe(i));
        ds->fieldAt(3).setInteger(mesDe(i));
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

std::vector<Value> chave3(int i) { return {balcoDe(i), std::int64_t(ugDe(i)), std::int64_t(mesDe(i))}; }

// The plain row and key of the baselines.
struct LinhaSimples {
    int id;
    std::string balco;
    int ug;
    int mes;
    Decimal saldo;
};

struct Chave3 {
    std::string balco;
    std::int64_t ug;
    std::int64_t mes;
    friend bool operator==(const Chave3&, const Chave3&) = default;
    friend auto operator<=>(const Chave3&, const Chave3&) = default;
};

struct HashChave3 {
    std::size_t operator()(const Chave3& k) const
    {
        std::size_t h = std::hash<std::string>{}(k.balco);
        h ^= std::hash<std::int64_t>{}(k.ug) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h ^= std::hash<std::int64_t>{}(k.mes) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        return h;
    }
};

Chave3 chaveSimples(int i) { return {balcoDe(i), ugDe(i), mesDe(i)}; }

// --- dataset ---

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

void BM_SetIndexFieldNamesThreeFields(benchmark::State& st)
{
    Dataset& ds = compartilhado();
    for (auto _ : st) {
        ds.setIndexFieldNames("BALCO;UG;MES");
        st.PauseTiming();
        ds.setIndexFieldNames("");
        st.ResumeTiming();
    }
    st.SetItemsProcessed(st.iterations() * Linhas);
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

// --- plain baselines of the same work ---

void BM_BaselinePushBack(benchmark::State& st)
{
    for (auto _ : st) {
        std::vector<LinhaSimples> v;
        for (int i = 0; i < Linhas; ++i) v.push_back({i, balcoDe(i), ugDe(i), mesDe(i), Decimal(i)});
        benchmark::DoNotOptimize(v.data());
    }
    st.SetItemsProcessed(st.iterations() * Linhas);
}

void BM_BaselineHashMapOneField(benchmark::State& st)
{
    std::unordered_map<std::int64_t, RowId> mapa;
    for (int i = 0; i < Linhas; ++i) mapa.emplace(i, static_cast<RowId>(i));
    std::mt19937 rnd(1);
    for (auto _ : st) {
        const std::int64_t k = rnd() % Linhas;
        auto it = mapa.find(k);
        if (it == mapa.end()) st.SkipWithError("not found");
        benchmark::DoNotOptimize(it->second);
    }
    st.SetItemsProcessed(st.iterations());
}

void BM_BaselineHashMapThreeFields(benchmark::State& st)
{
    std::unordered_map<Chave3, RowId, HashChave3> mapa;
    for (int i = 0; i < Linhas; ++i) mapa.emplace(chaveSimples(i), static_cast<RowId>(i));
    std::mt19937 rnd(2);
    for (auto _ : st) {
        const Chave3 k = chaveSimples(static_cast<int>(rnd() % Linhas));
        auto it = mapa.find(k);
        if (it == mapa.end()) st.SkipWithError("not found");
        benchmark::DoNotOptimize(it->second);
    }
    st.SetItemsProcessed(st.iterations());
}

std::vector<std::pair<Chave3, RowId>> chavesNaOrdemDeChegada()
{
    std::vector<std::pair<Chave3, RowId>> v;
    v.reserve(Linhas);
    for (int i = 0; i < Linhas; ++i) v.emplace_back(chaveSimples(i), static_cast<RowId>(i));
    return v;
}

void BM_BaselineSortedVector(benchmark::State& st)
{
    auto v = chavesNaOrdemDeChegada();
    std::sort(v.begin(), v.end());
    std::mt19937 rnd(3);
    for (auto _ : st) {
        const Chave3 k = chaveSimples(static_cast<int>(rnd() % Linhas));
        auto it = std::lower_bound(v.begin(), v.end(), k, [](const auto& e, const Chave3& x) { return e.first < x; });
        if (it == v.end() || !(it->first == k)) st.SkipWithError("not found");
        benchmark::DoNotOptimize(it->second);
    }
    st.SetItemsProcessed(st.iterations());
}

void BM_BaselineSortThreeFields(benchmark::State& st)
{
    const auto chegada = chavesNaOrdemDeChegada();
    for (auto _ : st) {
        st.PauseTiming();
        auto v = chegada;
        st.ResumeTiming();
        std::sort(v.begin(), v.end());
        benchmark::DoNotOptimize(v.data());
    }
    st.SetItemsProcessed(st.iterations() * Linhas);
}

// --- opening the diary ---

constexpr const char* ConsultaDiario = "SELECT ID, UG, BALCO, DATA, DEBIT, CREDI, HISTORICO, NDOC FROM DIARIO_BENCH";

// The bytes the allocator holds now (small blocks and mapped ones).
std::size_t bytesAlocados()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// An embedded database with the 500,000-row diary, built on first use.
class BancoDoDiario {
public:
    BancoDoDiario()
    {
        pasta_ = std::filesystem::temp_directory_path() / ("audesp-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(pasta_);
        ConnectionParams p;
        p.database = (pasta_ / "DIARIO.FDB").string();
        conexao_ = std::make_unique<Connection>(Connection::createDatabase(p));
        conexao_->execute(
            "CREATE TABLE DIARIO_BENCH (ID INTEGER NOT NULL PRIMARY KEY, UG INTEGER, BALCO VARCHAR(20), DATA DATE, "
            "DEBIT NUMERIC(18,2), CREDI NUMERIC(18,2), HISTORICO VARCHAR(80), NDOC VARCHAR(12))");
        conexao_->execute(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(Linhas) +
            ") DO BEGIN "
            "INSERT INTO DIARIO_BENCH VALUES (:I, MOD(:I, 10) + 1, '1.1.1.' || (:I / 140), "
            "DATEADD(MOD(:I, 365) DAY TO DATE '2023-01-01'), MOD(:I * 7919, 10000000) / 100.0, "
            "MOD(:I * 104729, 1000000) / 100.0, 'Empenho nº ' || :I || ' – serviços de manutenção e conservação', "
            "'NF-' || :I); I = I + 1; END END");
        // The first read-write pass over new rows does the engine's clean-up of their versions: done
        // here, so that every measured pass finds the table settled.
        conexao_->scalar("SELECT COUNT(*) FROM DIARIO_BENCH");
    }
    ~BancoDoDiario()
    {
        conexao_.reset();
        std::error_code ec;
        std::filesystem::remove_all(pasta_, ec);
    }
    Connection& conexao() { return *conexao_; }

private:
    std::filesystem::path pasta_;
    std::unique_ptr<Connection> conexao_;
};

Connection& diario()
{
    static BancoDoDiario banco;
    return banco.conexao();
}

void BM_OpenDiaryIntoDataset(benchmark::State& st)
{
    Connection& c = diario();
    std::size_t porLinha = 0;
    for (auto _ : st) {
        const std::size_t antes = bytesAlocados();
        auto ds = std::make_unique<Dataset>("CdsDiario");
        ds->setConnection(&c);
        ds->setCommandText(ConsultaDiario);
        ds->open();
        porLinha = (bytesAlocados() - antes) / static_cast<std::size_t>(ds->recordCount());
        if (ds->recordCount() != Linhas) st.SkipWithError("wrong row count");
    }
    st.counters["B/row"] = static_cast<double>(porLinha);
    st.SetItemsProcessed(st.iterations() * Linhas);
}

template <class T>
T le(const unsigned char* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// fetchNext on the client interface, every column read from the message: its NULL flag, and its
// value (texts as their bytes, NUMERIC as the scaled integer), in the kind of transaction the
// database layer gives a statement of its own (read committed, read-write), so that the two differ
// only by what the layer does. With Arg 1 each row goes into a plain struct with its texts converted,
// the memory baseline.
void BM_RawFetchEveryColumn(benchmark::State& st)
{
    using namespace Firebird;
    Connection& c = diario();
    IAttachment* att = c.impl().session.attachment();
    const bool guarda = st.range(0) != 0;
    std::size_t porLinha = 0;
    for (auto _ : st) {
        FbStatus s;
        static const unsigned char leituraConfirmada[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_wait,
                                                          isc_tpb_read_committed, isc_tpb_rec_version};
        FbHandle<ITransaction> tr(att->startTransaction(s.get(), sizeof leituraConfirmada, leituraConfirmada));
        s.check(DbError::Category::Transaction);
        FbHandle<IStatement> stmt(
            att->prepare(s.get(), tr.get(), 0, ConsultaDiario, 3, IStatement::PREPARE_PREFETCH_METADATA));
        s.check(DbError::Category::Statement);
        FbRef<IMessageMetadata> meta(stmt->getOutputMetadata(s.get()));
        const unsigned n = meta->getCount(s.get());
        std::vector<unsigned> tipo(n), offset(n), nulo(n);
        for (unsigned i = 0; i < n; ++i) {
            tipo[i] = meta->getType(s.get(), i) & ~1u;
            offset[i] = meta->getOffset(s.get(), i);
            nulo[i] = meta->getNullOffset(s.get(), i);
        }
        std::vector<unsigned char> buf(meta->getMessageLength(s.get()));
        s.check(DbError::Category::Statement);
        const std::size_t antes = bytesAlocados();
        struct LinhaDiario {
            int id, ug;
            std::string balco;
            Date data;
            Decimal debit, credi;
            std::string historico, ndoc;
        };
        std::vector<LinhaDiario> linhas;
        FbHandle<IResultSet> rs(stmt->openCursor(s.get(), tr.get(), nullptr, nullptr, meta.get(), 0));
        s.check(DbError::Category::Statement);
        std::int64_t soma = 0;
        while (rs->fetchNext(s.get(), buf.data()) == IStatus::RESULT_OK) {
            const unsigned char* b = buf.data();
            for (unsigned i = 0; i < n; ++i) {
                if (le<std::int16_t>(b + nulo[i])) continue;
                const unsigned char* p = b + offset[i];
                switch (tipo[i]) {
                case SQL_LONG:
                    soma += le<std::int32_t>(p);
                    break;
                case SQL_INT64:
                    soma += le<std::int64_t>(p);
                    break;
                case SQL_TYPE_DATE:
                    soma += le<ISC_DATE>(p);
                    break;
                case SQL_VARYING: {
                    const auto len = le<std::uint16_t>(p);
                    soma += len + (len ? p[2 + len - 1] : 0);
                    break;
                }
                default:
                    break;
                }
            }
            if (guarda) {
                auto texto = [&](unsigned i) {
                    return win1252ToUtf8(std::string_view(reinterpret_cast<const char*>(b + offset[i] + 2),
                                                          le<std::uint16_t>(b + offset[i])));
                };
                linhas.push_back({le<std::int32_t>(b + offset[0]), le<std::int32_t>(b + offset[1]), texto(2),
                                  Date::fromSerial(le<ISC_DATE>(b + offset[3]) - 15018),
                                  Decimal::fromScaled(le<std::int64_t>(b + offset[4]), 2),
                                  Decimal::fromScaled(le<std::int64_t>(b + offset[5]), 2), texto(6), texto(7)});
            }
        }
        s.check(DbError::Category::Statement);
        if (guarda) porLinha = (bytesAlocados() - antes) / linhas.size();
        benchmark::DoNotOptimize(soma);
    }
    if (guarda) st.counters["B/row"] = static_cast<double>(porLinha);
    st.SetItemsProcessed(st.iterations() * Linhas);
}

}  // namespace

BENCHMARK(BM_Build500k)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BaselinePushBack)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LocateOneIntegerField);
BENCHMARK(BM_BaselineHashMapOneField);
BENCHMARK(BM_LocateThreeFields);
BENCHMARK(BM_BaselineHashMapThreeFields);
BENCHMARK(BM_FindKeyThreeFieldIndex);
BENCHMARK(BM_BaselineSortedVector);
BENCHMARK(BM_SetIndexFieldNamesThreeFields)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BaselineSortThreeFields)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AppendLocateInterleaved)->Arg(0)->Arg(1)->Iterations(200000);
BENCHMARK(BM_OpenDiaryIntoDataset)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawFetchEveryColumn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
