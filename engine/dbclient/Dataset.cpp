/*
 * Keeps a table of rows in memory and serves it to a cursor, an edit buffer, filters, searches and
 * a change log. Rows sit in linhas_ under a RowId; ordem_ lists the live ones by ordinal, and
 * view() turns that list or the active index into the visible sequence that cursor, aggregates and
 * searches follow. An edit fills buffer_, and posting it moves the values into the store, updates
 * the indexes and logs the row until its change is applied, merged or reverted. Loading plans and
 * checks the new structure first, then installs it, then hands over the finished rows. Two
 * counters tie the caches together: versaoVisao_ rises when order or visibility may change,
 * versaoDados_ when values do.
 */
#include "dbclient/Dataset.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "common/GravacaoAtomica.h"
#include "dbclient/Cursor.h"
#include "dbclient/DataPacket.h"
#include "dbclient/FieldConvert.h"
#include "dbclient/Index.h"
#include "dbclient/IndexHash.h"
#include "dbclient/Restore.h"
#include "dbclient/UpdateResolver.h"

namespace audesp::db {

namespace {

// Gap left between the ordinals of neighbouring rows, so that a row can be inserted between them
// without renumbering. Between 1024 and 2048 ten inserts before the same row fit (1536, 1792, ...)
// before ordinalBefore has to number the rows anew.
constexpr std::int64_t PassoOrdinal = 1024;
// Checked in orderIn and in setIndexFieldNames; both error texts spell out the 16, so they change
// together with this constant.
constexpr std::size_t MaxCamposIndice = 16;

// calculated() returns a reference, so its NULL needs an object that outlives the call.
const Value& nulo()
{
    static const Value v;
    return v;
}

// The keys of porNome are upper-case names, which makes the search blind to case. Gives -1 for an
// unknown name; the callers decide whether that is an error.
int positionIn(const std::unordered_map<std::string, int>& porNome, std::string_view nome)
{
    auto it = porNome.find(FieldConvert::upper(nome));
    return it == porNome.end() ? -1 : it->second;
}

// Whether the value already is what the field stores (FieldConvert::toFieldType would give it back).
inline bool storedForm(const Value& v, const FieldDef& d)
{
    // NULL needs no conversion in a field of any type. A false from this function is no refusal:
    // it sends the value through toFieldType, which converts it or throws.
    if (isNull(v)) return true;
    switch (d.type) {
    case FieldType::Text:
    case FieldType::FixedText:
    case FieldType::Memo: {
        // The size counts characters while the test counts bytes, so it may say no to a text that
        // fits: "ação" has 4 characters but 6 bytes in UTF-8, and with size 5 it takes the
        // conversion path. A size of 0 or less sets no limit.
        const auto* s = std::get_if<std::string>(&v);
        // A text of no more bytes than the size has no more characters either.
        return s && (d.type == FieldType::Memo || d.size <= 0 || s->size() <= static_cast<std::size_t>(d.size));
    }
    case FieldType::Boolean:
        return std::holds_alternative<bool>(v);
    case FieldType::Int16: {
        // Integers of the three widths share one 64-bit alternative, so the type alone proves
        // nothing and the range has to be tested: 40000 is not yet a stored Int16.
        const auto* n = std::get_if<std::int64_t>(&v);
        return n && *n >= -32768 && *n <= 32767;
    }
    case FieldType::Int32: {
        const auto* n = std::get_if<std::int64_t>(&v);
        return n && *n >= INT32_MIN && *n <= INT32_MAX;
    }
    case FieldType::Int64:
        return std::holds_alternative<std::int64_t>(v);
    case FieldType::Float:
        return std::holds_alternative<double>(v);
    case FieldType::Decimal: {
        const auto* x = std::get_if<Decimal>(&v);
        if (!x) return false;
        // A scale outside 1 to Casas - 1 leaves no digits to test here.
        if (d.scale <= 0 || d.scale >= Decimal::Casas) return true;
        // No decimals past the field's scale; amounts mostly fit 64 bits, where the test is cheap.
        static constexpr std::int64_t potencias[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
        // Digits of units() that lie past the field's scale and must be zero. With casas = 2 the
        // units must divide by 100: 12300 passes, 12345 does not. The table ends at index 6, so
        // Casas must not exceed 7.
        const int casas = Decimal::Casas - d.scale;
        const __int128 u = x->units();
        if (u >= INT64_MIN && u <= INT64_MAX) return static_cast<std::int64_t>(u) % potencias[casas] == 0;
        // Units beyond 64 bits take the slower 128-bit remainder, with the same meaning.
        return u % potenciaDeDez(casas) == 0;
    }
    case FieldType::Date:
        return std::holds_alternative<Date>(v);
    case FieldType::Time:
        return std::holds_alternative<Time>(v);
    case FieldType::DateTime:
        return std::holds_alternative<DateTime>(v);
    case FieldType::Blob:
        return std::holds_alternative<Bytes>(v);
    }
    return false;
}

// Query columns of one name (SELECT A.ID, B.ID): the second becomes ID_1, the next ID_2, skipping the
// names the result already has, as the suite's platform names them.
void renameRepeated(std::vector<FieldDef>& campos)
{
    // Filled with every column name before any renaming, so a made-up name cannot collide with a
    // column further on. For ID, ID, ID_1 the second column finds ID_1 taken and becomes ID_2, and
    // the third keeps its name.
    std::unordered_map<std::string, int> usados;
    for (const auto& c : campos) usados.try_emplace(FieldConvert::upper(c.name), 0);
    std::unordered_map<std::string, int> vistos;
    for (auto& c : campos) {
        // The count is read before it grows: the first column of a name gives 0 and keeps the
        // name.
        if (vistos[FieldConvert::upper(c.name)]++ == 0) continue;
        for (int n = 1;; ++n) {
            std::string nome = c.name + "_" + std::to_string(n);
            // try_emplace tests and reserves the name in one step, so a third ID, starting again
            // from 1, passes over ID_1 and gets ID_2.
            if (usados.try_emplace(FieldConvert::upper(nome), 0).second) {
                c.name = std::move(nome);
                break;
            }
        }
    }
}

}  // namespace

// --- DatasetRecord, DatasetControlsGuard ---

int DatasetRecord::fieldIndex(std::string_view nome) const
{
    const int i = conjunto_.fieldIndex(nome);
    if (i < 0) conjunto_.field(nome);  // throws the not-found error
    return i;
}

// Reads the record's own row and not the cursor's, so a filter can test any row without moving the
// dataset or depending on its state.
Value DatasetRecord::value(int campo) const { return conjunto_.rowValue(linha_, campo); }
std::string DatasetRecord::text(std::string_view nome) const { return FieldConvert::toText(value(nome)); }
bool DatasetRecord::isNull(std::string_view nome) const { return db::isNull(value(nome)); }

// Guards may be nested: the dataset counts them, and the observers stay silent until the last one
// is gone.
DatasetControlsGuard::DatasetControlsGuard(Dataset& conjunto) : conjunto_(&conjunto)
{
    conjunto.disableControlsCount();
}
DatasetControlsGuard::~DatasetControlsGuard()
{
    // The last release sends dataReset to the observers from inside this destructor, so their
    // handlers must not throw.
    if (conjunto_) conjunto_->enableControls();
}

// --- life ---

Dataset::Dataset(std::string nome) : nome_(std::move(nome)) {}
// Defined here, where Index and IndexHash are complete types, as the unique_ptr members that
// delete them require.
Dataset::~Dataset() = default;

// The definitions take effect at the next load. An open dataset goes on with estrutura_, which was
// planned from the earlier ones.
void Dataset::setFieldDefs(std::vector<FieldDef> defs) { defs_ = std::move(defs); }
void Dataset::addFieldDef(FieldDef def) { defs_.push_back(std::move(def)); }

// Does not return. Callers rely on that and use the pointer or position right after the call
// without another test.
void Dataset::throwFieldNotFound(std::string_view nome) const
{
    throw DbError(DbError::Category::Usage, nome_ + ": Field '" + std::string(nome) + "' not found");
}

void Dataset::checkActive() const
{
    if (!active())
        throw DbError(DbError::Category::Usage, nome_ + ": Operação não permitida com o conjunto de dados fechado");
}

// Posts a pending edit before the dataset moves, searches or changes its order. If the post
// throws, the exception leaves the caller before it has moved anything.
void Dataset::checkBrowseMode()
{
    checkActive();
    if (estado_ == DatasetState::Edit || estado_ == DatasetState::Insert) post();
}

// Builds the field list and name map without touching the dataset. The fields of the data come
// first, so their positions equal those of the source columns; calculated and lookup definitions
// follow. With data A, B and a calculated definition C, the positions are 0, 1 and 2.
Dataset::Estrutura Dataset::planStructure(std::vector<FieldDef> dados) const
{
    Estrutura e;
    e.campos = std::move(dados);
    for (const auto& d : defs_) {
        const bool existe = std::any_of(e.campos.begin(), e.campos.end(),
                                        [&](const FieldDef& c) { return FieldConvert::sameName(c.name, d.name); });
        // A definition of kind Data that the source does not deliver is left out, as there would
        // be no values for it.
        if (!existe && d.kind != FieldKind::Data) e.campos.push_back(d);
    }
    // try_emplace refuses a second field whose name differs only in case or not at all; name
    // lookups could not tell the two apart.
    for (std::size_t i = 0; i < e.campos.size(); ++i)
        if (!e.porNome.try_emplace(FieldConvert::upper(e.campos[i].name), static_cast<int>(i)).second)
            throw DbError(DbError::Category::Usage, nome_ + ": o campo '" + e.campos[i].name + "' está repetido");
    return e;
}

// Returns the ordered fields and, second, the descending ones. An index name takes precedence over
// a plain field list, and a plain list has no descending fields. Two empty lists mean the natural
// order.
std::pair<std::string, std::string> Dataset::orderLists() const
{
    if (indiceNome_.empty()) return {indiceCampos_, {}};
    auto it = std::find_if(indices_.begin(), indices_.end(),
                           [&](const IndexDef& d) { return FieldConvert::sameName(d.name, indiceNome_); });
    if (it == indices_.end())
        throw DbError(DbError::Category::Usage, nome_ + ": índice '" + indiceNome_ + "' não encontrado");
    return {it->fields, it->descFields};
}

// Takes the structure as a parameter, so that checkFits can try the present order on a structure
// that is not installed yet.
Dataset::Ordem Dataset::orderIn(const std::vector<FieldDef>& estrutura,
                                const std::unordered_map<std::string, int>& porNome) const
{
    const auto [campos, desc] = orderLists();
    auto resolve = [&](std::string_view lista) {
        std::vector<int> r;
        for (const auto& n : FieldConvert::splitFieldList(lista)) {
            const int i = positionIn(porNome, n);
            if (i < 0) throwFieldNotFound(n);
            r.push_back(i);
        }
        return r;
    };
    Ordem o;
    o.campos = resolve(campos);
    if (o.campos.size() > MaxCamposIndice)
        throw DbError(DbError::Category::Usage, nome_ + ": um índice aceita no máximo 16 campos");
    for (int c : o.campos) {
        const FieldDef& d = estrutura[static_cast<std::size_t>(c)];
        // An index reads its keys from the row store, where calculated and lookup fields have no
        // values; memos and blobs are refused as keys.
        if (!d.stored() || d.type == FieldType::Memo || d.type == FieldType::Blob)
            throw DbError(DbError::Category::Usage,
                          nome_ + ": o campo '" + d.name + "' não pode ser usado em um índice");
    }
    // The flags run parallel to o.campos: fields A, B with B descending give {false, true}. A
    // descending field that is not in the index list must exist but has no further effect.
    const auto descendentes = resolve(desc);
    for (int c : o.campos)
        o.descendentes.push_back(std::find(descendentes.begin(), descendentes.end(), c) != descendentes.end());
    return o;
}

// Tests that the filter text and the order already set also suit a new structure. Loaders call it
// before they close or replace anything, so a mismatch leaves the dataset as it was. A filter
// given as a predicate names no fields and cannot be checked.
void Dataset::checkFits(const Estrutura& e) const
{
    if (!filtroTexto_.empty()) {
        std::vector<std::string> nomes;
        Filter::parse(filtroTexto_, &nomes);
        for (const auto& n : nomes)
            if (positionIn(e.porNome, n) < 0) throwFieldNotFound(n);
    }
    // The result is dropped; the call is made for the errors it throws.
    orderIn(e.campos, e.porNome);
}

// Reuses Field objects by name, so pointers and references that callers hold stay valid across a
// reopening and follow the field to its new position.
void Dataset::installStructure(Estrutura e)
{
    std::unordered_map<std::string, std::unique_ptr<Field>> antigos;
    for (auto& f : campos_) antigos[FieldConvert::upper(f->name())] = std::move(f);
    campos_.clear();
    estrutura_ = std::move(e.campos);
    porNome_ = std::move(e.porNome);
    for (std::size_t i = 0; i < estrutura_.size(); ++i) {
        auto it = antigos.find(FieldConvert::upper(estrutura_[i].name));
        std::unique_ptr<Field> f;
        if (it != antigos.end()) {
            f = std::move(it->second);
            antigos.erase(it);
            // If NOME moves from column 2 to column 0, the Field known to the callers now reads
            // column 0.
            f->indice_ = static_cast<int>(i);
        } else
            f = std::make_unique<Field>(*this, static_cast<int>(i));
        campos_.push_back(std::move(f));
    }
    // Fields missing from the new structure are kept aside instead of destroyed, because a caller
    // may still hold a pointer to one.
    for (auto& [n, f] : antigos) aposentados_.push_back(std::move(f));
    // Makes the cached field list of the searches stale, as its positions belong to the old
    // structure.
    ++versaoEstrutura_;
}

// Empties rows, order, change log and buffer together, since they refer to each other by RowId.
// Needs estrutura_ to be current, as the store takes its column count from it.
void Dataset::resetRows()
{
    linhas_.reset(estrutura_.size());
    ordem_.clear();
    alteracoes_.clear();
    pendentes_ = 0;
    proximoOrdinal_ = 0;
    atual_ = SemLinha;
    buffer_.clear();
    dropCaches();
}

void Dataset::dropCaches()
{
    hashes_.clear();
    // Points into hashes_, so it must not outlive the clear above.
    hashRecente_ = nullptr;
    visaoValida_ = false;
    ++versaoVisao_;
    ++versaoDados_;
    // RowIds start again from 0 after a reset; without this a new row 0 could be taken for the row
    // whose calculated values are cached.
    calcFonte_ = SemLinha;
}

// Takes over a finished store whose columns match the installed structure. Rows get ordinals 1024,
// 2048, 3072... in the order they arrived, which becomes the natural order.
void Dataset::openWithRows(RowStore linhas)
{
    resetRows();
    linhas_ = std::move(linhas);
    ordem_.reserve(linhas_.size());
    for (std::size_t i = 0; i < linhas_.size(); ++i) {
        proximoOrdinal_ += PassoOrdinal;
        linhas_.meta(static_cast<RowId>(i)).ordinal = proximoOrdinal_;
        ordem_.push_back(static_cast<RowId>(i));
    }
    // Set before the index is built, because rebuildActiveIndex builds nothing for an inactive
    // dataset.
    estado_ = DatasetState::Browse;
    try {
        if (!filtroTexto_.empty()) filtro_ = Filter::parse(filtroTexto_);
        rebuildActiveIndex();
    } catch (...) {
        // A failed filter or index leaves a closed, empty dataset instead of one half open.
        estado_ = DatasetState::Inactive;
        resetRows();
        throw;
    }
    // A range holds key values meant for the previous rows; it goes before view() is asked for the
    // first row.
    faixaAtiva_ = false;
    faixa_.reset();
    atual_ = SemLinha;
    const auto& v = view();
    if (!v.empty()) atual_ = v.front();
    // The row is known but its position is marked stale; syncCursor works it out when needed.
    posVersao_ = 0;
    // An opened dataset stands at its beginning: bof_ is true with or without rows, eof_ only
    // without.
    eof_ = bof_ = true;
    if (!v.empty()) eof_ = false;
    notifyReset();
}

void Dataset::createDataSet()
{
    // Planning and checking come before close(), so wrong definitions leave the rows now open
    // untouched.
    Estrutura e = planStructure(defs_);
    checkFits(e);
    close();
    // Read before e is moved away on the next line.
    const std::size_t colunas = e.campos.size();
    installStructure(std::move(e));
    openWithRows(RowStore(colunas));
    if (afterOpen) afterOpen(*this);
}

// Removes the rows but keeps structure, order and filter settings. The change log goes as well, so
// the rows count as discarded, not as deletions to apply. A record being edited is cancelled, not
// posted.
void Dataset::emptyDataSet()
{
    checkActive();
    if (estado_ == DatasetState::Edit || estado_ == DatasetState::Insert) cancel();
    resetRows();
    rebuildActiveIndex();
    eof_ = bof_ = true;
    notifyReset();
}

void Dataset::doBeforeOpen()
{
    if (beforeOpen) beforeOpen(*this);
}

std::vector<FieldDef> Dataset::queryFields(const std::vector<ColumnInfo>& colunas) const
{
    std::vector<FieldDef> dados;
    dados.reserve(colunas.size());
    for (const auto& c : colunas) {
        FieldDef d;
        d.name = c.name;
        d.type = c.type;
        // Only text types keep the column's size; for the others the 0 means no limit.
        d.size = FieldConvert::isTextType(c.type) ? c.size : 0;
        d.precision = c.precision;
        d.scale = c.scale;
        // A NOT NULL column is left to the database (it may have a default or a trigger).
        d.nullable = c.nullable;
        // Origin and relation are set as a pair. An empty relation later marks the column as an
        // expression.
        if (!c.field.empty() && !c.relation.empty()) {
            d.origin = c.field;
            d.relation = c.relation;
        }
        dados.push_back(std::move(d));
    }
    // Runs before the definitions are matched, so a definition for the second ID column must be
    // named ID_1.
    renameRepeated(dados);
    for (auto& d : dados) {
        // Expression columns and columns of other tables are never sent back.
        const bool coluna = !d.relation.empty();
        d.flags.update = coluna;
        // A definition overrides flags, read-only and required of the column with its name; type,
        // size and scale stay those of the query.
        for (const auto& u : defs_)
            if (u.kind == FieldKind::Data && FieldConvert::sameName(u.name, d.name)) {
                d.flags = u.flags;
                // A definition cannot make an expression updatable, whatever its flags say.
                if (!coluna) d.flags.update = false;
                d.readOnly = u.readOnly;
                d.required = u.required;
            }
    }
    return dados;
}

// Does nothing on an open dataset; refresh() is the way to fetch again. An error while fetching
// leaves the dataset closed, with the fields it had.
void Dataset::open()
{
    if (active()) return;
    // Runs before the command and the connection are tested, so the handler may still set them.
    doBeforeOpen();
    if (comando_.empty())
        throw DbError(DbError::Category::Usage, nome_ + ": não há comando nem dados para abrir o conjunto de dados");
    if (!conexao_) throw DbError(DbError::Category::Usage, nome_ + ": conjunto de dados sem conexão");
    // The rows are built inside the fetch, into a store of their own until the result is whole.
    Cursor cursor(*conexao_, comando_, params_);
    Estrutura e = planStructure(queryFields(cursor.columns()));
    // Checked before the first row is fetched, so a filter or order that does not suit the query
    // fails early.
    checkFits(e);
    RowStore linhas(e.campos.size());
    while (cursor.next()) cursor.copyInto(linhas, linhas.append());
    installStructure(std::move(e));
    openWithRows(std::move(linhas));
    if (afterOpen) afterOpen(*this);
    fireScroll();
}

// Discards instead of saving: a record being edited is dropped without a post, and unapplied
// changes go with the rows. Filter and order settings survive and are used at the next opening.
// The beforeClose handler still sees the rows, and an exception from it keeps the dataset open.
void Dataset::close()
{
    if (!active()) return;
    if (beforeClose) beforeClose(*this);
    if (estado_ == DatasetState::Edit || estado_ == DatasetState::Insert) {
        buffer_.clear();
        modificado_ = false;
    }
    estado_ = DatasetState::Inactive;
    resetRows();
    indiceAtivo_.reset();
    faixaAtiva_ = false;
    faixa_.reset();
    eof_ = bof_ = true;
    notifyReset();
    if (afterClose) afterClose(*this);
}

// Unapplied changes are lost and the cursor returns to the first row. The rows come from comando_
// again, so the dataset needs a command and a connection.
void Dataset::refresh()
{
    close();
    open();
}

// --- fields ---

int Dataset::fieldIndex(std::string_view nome) const { return positionIn(porNome_, nome); }

// The Field belongs to the dataset. Gives null for an unknown name, where field() throws.
Field* Dataset::findField(std::string_view nome)
{
    const int i = fieldIndex(nome);
    return i < 0 ? nullptr : campos_[static_cast<std::size_t>(i)].get();
}

const Field* Dataset::findField(std::string_view nome) const
{
    const int i = fieldIndex(nome);
    return i < 0 ? nullptr : campos_[static_cast<std::size_t>(i)].get();
}

Field& Dataset::field(std::string_view nome)
{
    Field* f = findField(nome);
    if (!f) throwFieldNotFound(nome);
    return *f;
}

const Field& Dataset::field(std::string_view nome) const
{
    const Field* f = findField(nome);
    if (!f) throwFieldNotFound(nome);
    return *f;
}

// Reads one cell of a row, of the record being edited (Buffer) or of no row (SemLinha, which gives
// NULL). The special ids must be sorted out before linhas_ is indexed.
Value Dataset::rowValue(RowId linha, int campo) const
{
    const FieldDef& d = estrutura_[static_cast<std::size_t>(campo)];
    // Comes first because calculated and lookup fields have no cell; they are worked out for the
    // buffer as well as for a stored row.
    if (!d.stored()) return calculated(linha, campo);
    if (linha == Buffer) return buffer_[static_cast<std::size_t>(campo)].toValue();
    if (linha == SemLinha) return {};
    return linhas_.value(linha, campo);
}

// What counts as the active record depends on the state: the buffer while editing, the row being
// calculated inside onCalcFields, the row being sent while updates are applied, otherwise the
// cursor's row.
Value Dataset::activeValue(int campo) const
{
    switch (estado_) {
    case DatasetState::Inactive:
        return {};
    case DatasetState::Edit:
    case DatasetState::Insert:
        return rowValue(Buffer, campo);
    case DatasetState::CalcFields:
        return rowValue(linhaCalculo_, campo);
    case DatasetState::Apply:
        return rowValue(linhaAplicada_, campo);
    case DatasetState::Browse:
        break;
    }
    return rowValue(currentRow(), campo);
}

// Gives the value from before the unapplied changes. A row read with 10, posted with 20 and now
// being edited to 30 gives 10. An inserted row has no earlier value and gives NULL.
Value Dataset::activeOldValue(int campo) const
{
    RowId r = atual_;
    if (estado_ == DatasetState::Insert) return {};
    if (estado_ == DatasetState::Apply) r = linhaAplicada_;
    if (estado_ == DatasetState::Inactive || r == SemLinha || r == Buffer) return {};
    if (estado_ == DatasetState::Browse) r = currentRow();
    if (r == SemLinha) return {};
    if (linhas_.meta(r).status == RowStatus::Inserted) return {};
    // Kept cells exist once a row was changed; an unchanged row is its own original.
    if (linhas_.hasOriginal(r)) return linhas_.originalCell(r, campo).toValue();
    return linhas_.value(r, campo);
}

// Routes a write by state: to the calculation cache, to the row being applied, or to the edit
// buffer. Values already in stored form skip the conversion.
void Dataset::setActiveValue(int campo, const Value& valor)
{
    const FieldDef& d = estrutura_[static_cast<std::size_t>(campo)];
    const std::size_t i = static_cast<std::size_t>(campo);
    const bool pronto = storedForm(valor, d);
    // The handler of onCalcFields may set calculated fields and no others, so that reading a row
    // cannot change its data.
    if (estado_ == DatasetState::CalcFields) {
        if (d.kind != FieldKind::Calculated)
            throw DbError(DbError::Category::Usage,
                          nome_ + ": o campo '" + d.name + "' não pode ser alterado no cálculo");
        calcValores_[i] = pronto ? valor : FieldConvert::toFieldType(valor, d);
        return;
    }
    if (!d.stored())
        throw DbError(DbError::Category::Usage, nome_ + ": o campo '" + d.name + "' não pode ser alterado");
    if (estado_ == DatasetState::Apply) {
        const Value novo = pronto ? valor : FieldConvert::toFieldType(valor, d);
        // Indexes and cached view find a row by its present values, so it is taken out before the
        // cell changes and put back after.
        indexRemove(linhaAplicada_);
        linhas_.set(linhaAplicada_, campo, novo);
        indexAdd(linhaAplicada_);
        ++versaoDados_;
        return;
    }
    if (estado_ != DatasetState::Edit && estado_ != DatasetState::Insert)
        throw DbError(DbError::Category::Usage, nome_ + ": o conjunto de dados não está em modo de edição ou inserção");
    // Tested for edits alone: a write while updates are applied has returned above and may reach a
    // read-only field.
    if (d.readOnly) throw DbError(DbError::Category::Usage, nome_ + ": o campo '" + d.name + "' não pode ser alterado");
    writeBuffer(i, pronto ? bufferCell(i, valor) : bufferCell(i, FieldConvert::toFieldType(valor, d)));
}

void Dataset::setActiveText(int campo, std::string_view texto)
{
    const std::size_t i = static_cast<std::size_t>(campo);
    const FieldDef& d = estrutura_[i];
    // A text field in an edited record takes a text that fits as it comes.
    const bool cabe = FieldConvert::isTextType(d.type) &&
                      (d.type == FieldType::Memo || d.size <= 0 || texto.size() <= static_cast<std::size_t>(d.size));
    // Skips building a std::string and a Value for the common case. A longer text, another type, a
    // read-only field or another state goes through setActiveValue, which converts or reports the
    // error.
    if (cabe && d.kind == FieldKind::Data && !d.readOnly &&
        (estado_ == DatasetState::Edit || estado_ == DatasetState::Insert)) {
        writeBuffer(i, bufferBytesCell(i, Cell::Tag::Text, texto));
        return;
    }
    setActiveValue(campo, std::string(texto));
}

void Dataset::writeBuffer(std::size_t campo, Cell celula)
{
    buffer_[campo] = celula;
    modificado_ = true;
    // Makes the cached calculated values stale, so those of the record being edited follow what
    // was just written.
    ++versaoDados_;
}

// A cell does not own long bytes: they lie in the field's own string in bufferBytes_, and the cell
// points there. A cell of this kind holds until the same field is written again, when string and
// cell are replaced together. Short texts fit inside the cell.
Cell Dataset::bufferBytesCell(std::size_t campo, Cell::Tag tipo, std::string_view bytes)
{
    if (tipo == Cell::Tag::Text && bytes.size() <= Cell::MaxInline) return Cell::shortText(bytes);
    std::string& guarda = bufferBytes_[campo];
    guarda.assign(bytes);
    // The pointer is taken after assign, which may have moved the string's storage.
    return Cell::external(tipo, guarda.data(), static_cast<std::uint32_t>(guarda.size()));
}

Cell Dataset::bufferCell(std::size_t campo, const Value& v)
{
    if (const auto* t = std::get_if<std::string>(&v)) return bufferBytesCell(campo, Cell::Tag::Text, *t);
    if (const auto* b = std::get_if<Bytes>(&v)) return bufferBytesCell(campo, Cell::Tag::Bytes, b->data);
    // A decimal too large for a cell is kept as the raw bytes of its 128-bit units. They are
    // copied into bufferBytes_ before the local u goes out of scope.
    if (const auto* d = std::get_if<Decimal>(&v); d && !Cell::fitsDecimal(d->units())) {
        const __int128 u = d->units();
        return bufferBytesCell(campo, Cell::Tag::WideDecimal,
                               std::string_view(reinterpret_cast<const char*>(&u), sizeof u));
    }
    return RowStore::scalarCell(v);
}

// Keeps the calculated and lookup values of one row, valid for that row and that versaoDados_. The
// reference returned points into this cache and holds until another row is calculated.
const Value& Dataset::calculated(RowId fonte, int campo) const
{
    const std::size_t i = static_cast<std::size_t>(campo);
    if (fonte == SemLinha) return nulo();
    // While the handler runs no second calculation starts: reading another calculated field of the
    // same row gives what has been set so far, and another row gives NULL.
    if (calculando_ || (calcFonte_ == fonte && calcVersao_ == versaoDados_)) {
        if (calcFonte_ == fonte && i < calcValores_.size()) {
            // The lookup dataset may have changed since: resolve again.
            if (!calculando_ && estrutura_[i].kind == FieldKind::Lookup) calcValores_[i] = resolveLookup(fonte, campo);
            return calcValores_[i];
        }
        if (calculando_) return nulo();
    }
    // Row and version are noted before the values are worked out, so a lookup keyed on a
    // calculated field finds the blank value below instead of starting the same calculation again.
    calcFonte_ = fonte;
    calcVersao_ = versaoDados_;
    calcValores_.assign(estrutura_.size(), Value{});
    // Lookups are resolved before the handler runs, so it can use their results.
    for (std::size_t c = 0; c < estrutura_.size(); ++c)
        if (estrutura_[c].kind == FieldKind::Lookup) calcValores_[c] = resolveLookup(fonte, static_cast<int>(c));
    if (onCalcFields) {
        // Calculation starts from const reads, hence the cast. In the CalcFields state the
        // handler's reads go to the row in linhaCalculo_ and its writes to calcValores_.
        auto& eu = const_cast<Dataset&>(*this);
        Restore<bool> guarda1(eu.calculando_, true);
        Restore<DatasetState> guarda2(eu.estado_, DatasetState::CalcFields);
        Restore<RowId> guarda3(eu.linhaCalculo_, fonte);
        eu.onCalcFields(eu);
    }
    return calcValores_[i];
}

// Gives NULL without searching when the other dataset is absent or closed, or when a key value is
// NULL. The search goes through lookup(), which leaves the other dataset's cursor alone.
Value Dataset::resolveLookup(RowId fonte, int campo) const
{
    const FieldDef& d = estrutura_[static_cast<std::size_t>(campo)];
    if (!d.lookupDataset || !d.lookupDataset->active()) return {};
    const auto chaves = resolveFields(d.keyFields);
    std::vector<Value> valores;
    for (int c : chaves) {
        valores.push_back(rowValue(fonte, c));
        if (isNull(valores.back())) return {};
    }
    return d.lookupDataset->lookup(d.lookupKeyFields, valores, d.lookupResultField);
}

// --- view and cursor ---

bool Dataset::hasViewFilter() const { return (filtrado_ && filtro_) || (faixaAtiva_ && indiceAtivo_); }

// Tests one row by the same rules that view() applies to all of them; the two must agree, as
// indexAdd uses this test to keep the cached view up to date. Both range limits are inclusive, and
// an empty limit leaves that side open.
bool Dataset::visible(RowId r) const
{
    if (filtrado_ && filtro_ && !filtro_(DatasetRecord(*this, r))) return false;
    if (faixaAtiva_ && indiceAtivo_ && faixa_) {
        if (!faixa_->first.empty() && indiceAtivo_->compareKey(r, faixa_->first) < 0) return false;
        if (!faixa_->second.empty() && indiceAtivo_->compareKey(r, faixa_->second) > 0) return false;
    }
    return true;
}

// Visible rows in display order. Without filter or range it returns the index's or the natural
// list itself, without a copy. The reference must not be kept across a change of rows, order or
// filter.
const std::vector<RowId>& Dataset::view() const
{
    if (!hasViewFilter()) return indiceAtivo_ ? indiceAtivo_->sorted() : ordem_;
    if (visaoValida_) return visao_;
    const std::vector<RowId>& base = indiceAtivo_ ? indiceAtivo_->sorted() : ordem_;
    auto inicio = base.begin(), fim = base.end();
    // The index is sorted by key, so two binary searches bound the range. With keys 1, 2, 2, 3, 5
    // and the range 2 to 3 the filter sees just 2, 2, 3. The second search starts at inicio, so an
    // end that sorts before the start gives an empty view.
    if (faixaAtiva_ && indiceAtivo_ && faixa_) {
        const auto& [de, ate] = *faixa_;
        if (!de.empty())
            inicio = std::lower_bound(
                base.begin(), base.end(), std::span<const Value>(de),
                [this](RowId r, std::span<const Value> k) { return indiceAtivo_->compareKey(r, k) < 0; });
        if (!ate.empty())
            fim = std::upper_bound(
                inicio, base.end(), std::span<const Value>(ate),
                [this](std::span<const Value> k, RowId r) { return indiceAtivo_->compareKey(r, k) > 0; });
    }
    visao_.clear();
    for (auto it = inicio; it != fim; ++it)
        if (!(filtrado_ && filtro_) || filtro_(DatasetRecord(*this, *it))) visao_.push_back(*it);
    visaoValida_ = true;
    return visao_;
}

// Must order rows exactly as view() does, because the binary searches over the view use it.
int Dataset::compareInView(RowId a, RowId b) const
{
    if (indiceAtivo_) return indiceAtivo_->compareRows(a, b);
    const auto oa = linhas_.meta(a).ordinal, ob = linhas_.meta(b).ordinal;
    return oa < ob ? -1 : (oa > ob ? 1 : 0);
}

// For a row that is not in the view this gives the place it would take, which may be one past the
// end; syncCursor relies on that.
std::size_t Dataset::positionOf(RowId r) const
{
    const auto& v = view();
    return static_cast<std::size_t>(
        std::lower_bound(v.begin(), v.end(), r, [this](RowId a, RowId b) { return compareInView(a, b) < 0; }) -
        v.begin());
}

// atual_ and pos_ carry separate versions: linhaVersao_ vouches for the row, posVersao_ for its
// position. After a search the row can be read without the cost of finding its position.
RowId Dataset::currentRow() const
{
    if (linhaVersao_ != versaoVisao_) syncCursor();
    return atual_;
}

// Brings the cursor in line with the view after a change of order, filter or rows. It works in
// const methods, since the position is found only when somebody asks.
void Dataset::syncCursor() const
{
    if (posVersao_ == versaoVisao_) return;
    const auto& v = view();
    if (v.empty()) {
        atual_ = SemLinha;
        pos_ = 0;
    } else if (atual_ == SemLinha || !linhas_.meta(atual_).live) {
        // The row is gone: stay at the same position or, past the end, on the last row. With pos_
        // 4 and four rows left it becomes 3.
        pos_ = std::min(pos_, v.size() - 1);
        atual_ = v[pos_];
    } else {
        // The row still lives but may have moved or been hidden. A hidden row yields to the next
        // visible one in order, or to the last.
        pos_ = positionOf(atual_);
        if (pos_ >= v.size()) pos_ = v.size() - 1;
        atual_ = v[pos_];
    }
    posVersao_ = linhaVersao_ = versaoVisao_;
}

// Moves without events and without touching eof_ and bof_; the callers set the flags and notify.
void Dataset::placeCursor(std::size_t pos)
{
    const auto& v = view();
    if (v.empty()) {
        atual_ = SemLinha;
        pos_ = 0;
    } else {
        pos_ = std::min(pos, v.size() - 1);
        atual_ = v[pos_];
    }
    posVersao_ = linhaVersao_ = versaoVisao_;
}

void Dataset::moveTo(RowId r)
{
    // A row a search found is visible: reading it needs no position, which is worked out when asked.
    atual_ = r;
    linhaVersao_ = versaoVisao_;
    // 0 stands for stale: versaoVisao_ has been raised at least once by the time a dataset is
    // open.
    posVersao_ = 0;
    eof_ = bof_ = false;
    fireScroll();
}

// Observers hear of the move before the handler runs. With the controls disabled they stay silent,
// but afterScroll still fires.
void Dataset::fireScroll()
{
    notifyMoved();
    if (afterScroll) afterScroll(*this);
}

void Dataset::first()
{
    checkBrowseMode();
    placeCursor(0);
    bof_ = true;
    eof_ = atual_ == SemLinha;
    fireScroll();
}

void Dataset::last()
{
    checkBrowseMode();
    const auto& v = view();
    placeCursor(v.empty() ? 0 : v.size() - 1);
    eof_ = true;
    bof_ = atual_ == SemLinha;
    fireScroll();
}

// eof_ turns true on the attempt to pass the last row, not on reaching it, so a loop that runs
// until eof_ still handles the last row. That attempt leaves the cursor in place and fires no
// scroll.
void Dataset::next()
{
    checkBrowseMode();
    syncCursor();
    const auto& v = view();
    if (v.empty()) {
        eof_ = bof_ = true;
        return;
    }
    if (pos_ + 1 < v.size()) {
        placeCursor(pos_ + 1);
        eof_ = bof_ = false;
        fireScroll();
    } else
        eof_ = true;
}

// Mirror of next(): bof_ turns true on the attempt to go above the first row.
void Dataset::prior()
{
    checkBrowseMode();
    syncCursor();
    const auto& v = view();
    if (v.empty()) {
        eof_ = bof_ = true;
        return;
    }
    if (pos_ > 0) {
        placeCursor(pos_ - 1);
        eof_ = bof_ = false;
        fireScroll();
    } else
        bof_ = true;
}

// Walks row by row, with the events of each step. From the third of five rows, moveBy(5) stops on
// the fifth and returns false.
bool Dataset::moveBy(int n)
{
    for (; n > 0; --n) {
        next();
        if (eof_) return false;
    }
    for (; n < 0; ++n) {
        prior();
        if (bof_) return false;
    }
    return true;
}

// For displays: the position counts from 0 in the view and the cursor stays where it is. A row
// being edited shows its stored values, not the buffer. Outside the bounds it gives NULL.
Value Dataset::valueAt(int posicao, int campo) const
{
    if (!active() || posicao < 0 || campo < 0 || campo >= fieldCount()) return {};
    const auto& v = view();
    if (static_cast<std::size_t>(posicao) >= v.size()) return {};
    return rowValue(v[static_cast<std::size_t>(posicao)], campo);
}

int Dataset::recordCount() const
{
    if (!active()) return 0;
    // Without filter or range the count comes from ordem_, which spares sorting an index. A record
    // being inserted counts once it is posted.
    return static_cast<int>(hasViewFilter() ? view().size() : ordem_.size());
}

// Counts from 1; 0 means no row, or a record being inserted, which has no position yet.
int Dataset::recNo() const
{
    if (!active() || estado_ == DatasetState::Insert) return 0;
    syncCursor();
    return atual_ == SemLinha ? 0 : static_cast<int>(pos_) + 1;
}

void Dataset::setRecNo(int n)
{
    checkBrowseMode();
    // A number out of range is ignored without an error. The pending edit was posted above, so a
    // new record already counts.
    if (n < 1 || n > recordCount()) return;
    placeCursor(static_cast<std::size_t>(n - 1));
    eof_ = bof_ = false;
    fireScroll();
}

// --- editing ---

void Dataset::doOnNewRecord()
{
    if (onNewRecord) onNewRecord(*this);
}

void Dataset::doBeforePost()
{
    if (beforePost) beforePost(*this);
}

// The cursor's row stays in atual_ during the insertion, so cancel() returns to it. A DatasetAbort
// from beforeInsert prevents the insertion; from the two later handlers it ends just the handler.
void Dataset::append()
{
    checkBrowseMode();
    try {
        if (beforeInsert) beforeInsert(*this);
    } catch (const DatasetAbort&) {
        return;
    }
    buffer_.assign(estrutura_.size(), Cell::null());
    bufferBytes_.resize(estrutura_.size());
    // Set before onNewRecord runs, so the default values the handler writes go to the new buffer.
    estado_ = DatasetState::Insert;
    inserindoNoFim_ = true;
    ++versaoDados_;
    try {
        doOnNewRecord();
    } catch (const DatasetAbort&) {
    }
    // Defaults set by onNewRecord do not count as a modification; what afterInsert writes does.
    modificado_ = false;
    try {
        if (afterInsert) afterInsert(*this);
    } catch (const DatasetAbort&) {
    }
}

void Dataset::insert()
{
    append();
    // append() assumes the end; here the place becomes the one before the current row, unless
    // there is none. If beforeInsert stopped the insertion the state is not Insert and nothing
    // changes.
    if (estado_ == DatasetState::Insert) inserindoNoFim_ = currentRow() == SemLinha;
}

void Dataset::edit()
{
    checkActive();
    if (estado_ == DatasetState::Edit || estado_ == DatasetState::Insert) return;
    // Editing an empty view starts a new record instead.
    if (currentRow() == SemLinha) {
        append();
        return;
    }
    try {
        if (beforeEdit) beforeEdit(*this);
    } catch (const DatasetAbort&) {
        return;
    }
    // The buffer starts as the row's own cells (their bytes stay put in the arena while editing).
    buffer_.resize(estrutura_.size());
    bufferBytes_.resize(estrutura_.size());
    for (std::size_t i = 0; i < buffer_.size(); ++i) buffer_[i] = linhas_.cell(atual_, static_cast<int>(i));
    estado_ = DatasetState::Edit;
    modificado_ = false;
    ++versaoDados_;
}

// Looks at the buffer before doPost touches the store, so a missing value leaves the record in
// editing with everything typed so far.
void Dataset::checkRequired() const
{
    for (std::size_t i = 0; i < estrutura_.size(); ++i) {
        const FieldDef& d = estrutura_[i];
        if (d.required && d.kind == FieldKind::Data && buffer_[i].isNull())
            throw DbError(DbError::Category::Usage, "Campo '" + d.name + "' deve ter um valor");
    }
}

// Finds an ordinal for a new row just before antes, halfway to its live predecessor: between 1024
// and 2048 it gives 1536. Before the first row a predecessor two steps lower is assumed: for 1024
// that is -1024 and the result 0, so ordinals may fall to zero and below.
std::int64_t Dataset::ordinalBefore(RowId antes)
{
    auto ordinalDe = [this](RowId r) { return linhas_.meta(r).ordinal; };
    auto achaPos = [&](std::int64_t ord) {
        return static_cast<std::size_t>(std::lower_bound(ordem_.begin(), ordem_.end(), ord,
                                                         [&](RowId r, std::int64_t o) { return ordinalDe(r) < o; }) -
                                        ordem_.begin());
    };
    std::size_t p = achaPos(ordinalDe(antes));
    std::int64_t depois = ordinalDe(antes);
    std::int64_t anterior = p > 0 ? ordinalDe(ordem_[p - 1]) : depois - 2 * PassoOrdinal;
    if (depois - anterior < 2) {
        // No room left between the two: number every row anew, keeping the order.
        std::vector<RowId> todas(linhas_.size());
        // Takes the rows of the whole store and not just ordem_, because revertRow puts a deleted
        // row back by its ordinal.
        for (std::size_t i = 0; i < todas.size(); ++i) todas[i] = static_cast<RowId>(i);
        std::stable_sort(todas.begin(), todas.end(), [&](RowId a, RowId b) { return ordinalDe(a) < ordinalDe(b); });
        std::int64_t n = 0;
        for (RowId r : todas) linhas_.meta(r).ordinal = (n += PassoOrdinal);
        // The next appended row must sort after the renumbered ones.
        proximoOrdinal_ = n;
        // The values read above belong to the old numbering, so they are worked out again.
        p = achaPos(ordinalDe(antes));
        depois = ordinalDe(antes);
        anterior = p > 0 ? ordinalDe(ordem_[p - 1]) : depois - 2 * PassoOrdinal;
    }
    return anterior + (depois - anterior) / 2;
}

// Needs the row's ordinal set beforehand; ordem_ has to stay sorted by ordinal for the binary
// searches on it. Appending at the end, the usual case, skips the search.
void Dataset::insertIntoOrder(RowId r)
{
    const auto ord = linhas_.meta(r).ordinal;
    if (ordem_.empty() || linhas_.meta(ordem_.back()).ordinal < ord) {
        ordem_.push_back(r);
        return;
    }
    auto it = std::lower_bound(ordem_.begin(), ordem_.end(), ord,
                               [this](RowId x, std::int64_t o) { return linhas_.meta(x).ordinal < o; });
    ordem_.insert(it, r);
}

void Dataset::eraseFromOrder(RowId r)
{
    auto it = std::lower_bound(ordem_.begin(), ordem_.end(), linhas_.meta(r).ordinal,
                               [this](RowId x, std::int64_t o) { return linhas_.meta(x).ordinal < o; });
    if (it != ordem_.end() && *it == r) ordem_.erase(it);
}

// Call it once the row's values and ordinal are final, since they decide its place. A valid
// filtered view takes the one row in and need not be built again.
void Dataset::indexAdd(RowId r)
{
    if (indiceAtivo_) indiceAtivo_->add(r);
    for (auto& h : hashes_) h->add(r);
    ++versaoVisao_;
    if (visaoValida_ && hasViewFilter()) {
        if (visible(r)) {
            auto it = std::lower_bound(visao_.begin(), visao_.end(), r,
                                       [this](RowId a, RowId b) { return compareInView(a, b) < 0; });
            visao_.insert(it, r);
        }
    }
}

// Call it before the row's values or ordinal change: the cached view is searched by them, and
// afterwards the row would no longer be found.
void Dataset::indexRemove(RowId r)
{
    if (visaoValida_ && hasViewFilter()) {
        auto it = std::lower_bound(visao_.begin(), visao_.end(), r,
                                   [this](RowId a, RowId b) { return compareInView(a, b) < 0; });
        if (it != visao_.end() && *it == r) visao_.erase(it);
    }
    if (indiceAtivo_) indiceAtivo_->remove(r);
    for (auto& h : hashes_) h->remove(r);
    ++versaoVisao_;
}

void Dataset::rebuildAllIndexes()
{
    if (indiceAtivo_) indiceAtivo_->rebuild(ordem_);
    for (auto& h : hashes_) h->rebuild(ordem_);
    visaoValida_ = false;
    ++versaoVisao_;
}

// changeSeq is the row's place in alteracoes_ counted from 1, and 0 means not logged. A row
// changed again keeps its first place, so the log follows the order of first changes.
void Dataset::markChanged(RowId r)
{
    if (linhas_.meta(r).changeSeq != 0) return;
    // With 100 entries and 49 still pending, 98 < 100 starts the squeeze; each remaining row then
    // gets its new place.
    if (alteracoes_.size() >= 64 && 2 * pendentes_ < alteracoes_.size()) {
        // Mostly holes: squeeze them out, keeping the order.
        std::erase(alteracoes_, SemLinha);
        for (std::size_t i = 0; i < alteracoes_.size(); ++i)
            linhas_.meta(alteracoes_[i]).changeSeq = static_cast<std::uint32_t>(i + 1);
    }
    alteracoes_.push_back(r);
    linhas_.meta(r).changeSeq = static_cast<std::uint32_t>(alteracoes_.size());
    ++pendentes_;
}

void Dataset::unmarkChanged(RowId r)
{
    RowMeta& m = linhas_.meta(r);
    if (m.changeSeq == 0) return;
    // Leaves a hole instead of erasing, so the places of the rows behind it stay right.
    alteracoes_[m.changeSeq - 1] = SemLinha;
    m.changeSeq = 0;
    if (--pendentes_ == 0) alteracoes_.clear();
}

// A copy, since callers unmark rows while going through it, which changes or clears alteracoes_.
std::vector<RowId> Dataset::pendingRows() const
{
    std::vector<RowId> r;
    r.reserve(pendentes_);
    for (RowId x : alteracoes_)
        if (x != SemLinha) r.push_back(x);
    return r;
}

void Dataset::doPost()
{
    if (estado_ == DatasetState::Insert) {
        const RowId r = linhas_.append();
        // persist gives the store its own copy of the bytes; the buffer's strings are overwritten
        // by the next edit.
        for (std::size_t i = 0; i < buffer_.size(); ++i)
            if (estrutura_[i].stored()) linhas_.setCell(r, static_cast<int>(i), linhas_.persist(buffer_[i]));
        linhas_.meta(r).status = RowStatus::Inserted;
        // At this point the new row is in no list, so the cursor still means the row the insertion
        // started from.
        if (inserindoNoFim_ || currentRow() == SemLinha)
            linhas_.meta(r).ordinal = (proximoOrdinal_ += PassoOrdinal);
        else
            linhas_.meta(r).ordinal = ordinalBefore(atual_);
        // The order matters: insertIntoOrder needs the ordinal, and indexAdd needs ordinal and
        // values.
        insertIntoOrder(r);
        indexAdd(r);
        markChanged(r);
        atual_ = r;
        // If the filter hides the new row, the next synchronisation moves on to a visible
        // neighbour.
        posVersao_ = 0;
    } else {
        const RowId r = atual_;
        // A post that changes no stored value leaves the row out of the change log.
        std::vector<int> mudados;
        for (std::size_t i = 0; i < buffer_.size(); ++i)
            if (estrutura_[i].stored() && compareCells(linhas_.cell(r, static_cast<int>(i)), buffer_[i]) != 0)
                mudados.push_back(static_cast<int>(i));
        if (!mudados.empty()) {
            // Taken before the cells change, to be compared with the visibility afterwards.
            const bool visivelAntes = !hasViewFilter() || visible(r);
            const bool chaveMuda = std::any_of(mudados.begin(), mudados.end(), [this](int c) {
                if (indiceAtivo_ && indiceAtivo_->usesField(c)) return true;
                return std::any_of(hashes_.begin(), hashes_.end(), [c](const auto& h) { return h->usesField(c); });
            });
            // Removed under the old key; once the cells are set, the indexes would look in the
            // wrong place.
            if (chaveMuda) indexRemove(r);
            // The original is kept at the first change alone, so later posts do not overwrite the
            // values first read. An inserted row stays Inserted, as it has no original.
            if (linhas_.meta(r).status == RowStatus::Unmodified) {
                linhas_.keepOriginal(r);
                linhas_.meta(r).status = RowStatus::Modified;
            }
            for (int c : mudados) linhas_.setCell(r, c, linhas_.persist(buffer_[static_cast<std::size_t>(c)]));
            markChanged(r);
            if (chaveMuda)
                indexAdd(r);
            else if (hasViewFilter() && visible(r) != visivelAntes) {
                // No key changed, so order and indexes still hold, but the row entered or left the
                // filtered view.
                visaoValida_ = false;
                ++versaoVisao_;
            }
            // Comes after the last read of the buffer, whose unchanged cells may point to bytes in
            // the store's arena.
            linhas_.compactIfWasteful();
        }
    }
    const bool inserida = estado_ == DatasetState::Insert;
    buffer_.clear();
    estado_ = DatasetState::Browse;
    modificado_ = false;
    ++versaoDados_;
    // An insertion shifts the positions of other rows, so observers reload; an edit reports one
    // row.
    if (inserida)
        notifyReset();
    else if (!controlsDisabled() && !observadores_.empty()) {
        // The edited row may have moved or been hidden, so its position is found again; -1 reports
        // that no row is left.
        syncCursor();
        for (auto* o : observadores_) o->rowChanged(atual_ == SemLinha ? -1 : static_cast<int>(pos_));
    }
}

// Does nothing outside editing. A DatasetAbort from beforePost, a missing required value or a
// failure handled by onPostError leaves the record in editing, and afterPost does not run.
void Dataset::post()
{
    checkActive();
    if (estado_ != DatasetState::Edit && estado_ != DatasetState::Insert) return;
    try {
        doBeforePost();
    } catch (const DatasetAbort&) {
        return;
    }
    try {
        checkRequired();
        doPost();
    } catch (const DatasetAbort&) {
        return;
    } catch (const std::exception& e) {
        // Abort from the handler means it dealt with the error; otherwise the original exception
        // goes on to the caller.
        if (onPostError && onPostError(*this, e) == PostErrorAction::Abort) return;
        throw;
    }
    if (afterPost) afterPost(*this);
}

// The cursor's row was not touched by the edit, so dropping the buffer is enough. The scroll is
// fired because the active record changes from the buffer back to that row.
void Dataset::cancel()
{
    checkActive();
    if (estado_ != DatasetState::Edit && estado_ != DatasetState::Insert) return;
    if (beforeCancel) beforeCancel(*this);
    buffer_.clear();
    estado_ = DatasetState::Browse;
    modificado_ = false;
    ++versaoDados_;
    posVersao_ = 0;
    fireScroll();
}

void Dataset::remove()
{
    checkActive();
    // A record not yet posted has no row to delete, so removing it means cancelling.
    if (estado_ == DatasetState::Insert) {
        cancel();
        return;
    }
    if (estado_ == DatasetState::Edit) {
        buffer_.clear();
        estado_ = DatasetState::Browse;
        modificado_ = false;
    }
    // The position is needed below, to choose the row that follows the deleted one.
    syncCursor();
    if (atual_ == SemLinha)
        throw DbError(DbError::Category::Usage, nome_ + ": Operação não permitida em um conjunto de dados vazio");
    try {
        if (beforeDelete) beforeDelete(*this);
    } catch (const DatasetAbort&) {
        return;
    }
    const RowId r = atual_;
    const std::size_t p = pos_;
    // Both removals search by the row's present values and ordinal, so they precede any clearing.
    indexRemove(r);
    eraseFromOrder(r);
    RowMeta& linha = linhas_.meta(r);
    linha.live = false;
    if (linha.status == RowStatus::Inserted) {
        // A row the database has not seen leaves no trace in the log: nothing has to be sent for
        // it.
        unmarkChanged(r);
        linhas_.meta(r).status = RowStatus::Unmodified;
        linhas_.clear(r);
    } else {
        // The row stays in the store with its original for the change log. A modified row already
        // has one, which must not be replaced by the changed values.
        if (linha.status == RowStatus::Unmodified) linhas_.keepOriginal(r);
        linhas_.meta(r).status = RowStatus::Deleted;
        markChanged(r);
    }
    ++versaoDados_;
    // The old position now holds the following row: deleting the third of five shows the former
    // fourth, deleting the last shows the new last.
    placeCursor(p);
    eof_ = atual_ == SemLinha;
    bof_ = atual_ == SemLinha;
    notifyReset();
    if (afterDelete) afterDelete(*this);
    fireScroll();
}

// During an edit this is still the status from before the post, as the buffer has not reached the
// row.
RowStatus Dataset::updateStatus() const
{
    if (estado_ == DatasetState::Insert) return RowStatus::Inserted;
    const RowId r = currentRow();
    return r == SemLinha ? RowStatus::Unmodified : linhas_.meta(r).status;
}

// --- order ---

std::vector<int> Dataset::resolveFields(std::string_view lista) const
{
    std::vector<int> campos;
    for (const auto& n : FieldConvert::splitFieldList(lista)) {
        const int i = fieldIndex(n);
        if (i < 0) throwFieldNotFound(n);
        campos.push_back(i);
    }
    return campos;
}

// Remembers the last field list, since searches tend to repeat it. The names are resolved first:
// if one is unknown, the previous entry stays whole. The reference holds until another list is
// resolved.
const std::vector<int>& Dataset::resolveFieldsAnew(std::string_view lista) const
{
    buscaCampos_ = resolveFields(lista);
    buscaLista_ = std::string(lista);
    buscaVersao_ = versaoEstrutura_;
    return buscaCampos_;
}

void Dataset::rebuildActiveIndex()
{
    indiceAtivo_.reset();
    // An empty list means natural order and needs no index. While closed the setting is just kept,
    // and checkFits tests its fields at the next loading; an unknown index name throws even then.
    if (FieldConvert::splitFieldList(orderLists().first).empty() || !active()) {
        visaoValida_ = false;
        ++versaoVisao_;
        return;
    }
    Ordem o = orderIn(estrutura_, porNome_);
    auto indice = std::make_unique<Index>(std::move(o.campos), std::move(o.descendentes), linhas_);
    // Filled before it becomes the active index. If something throws, the dataset has no active
    // index, which trocaIndice and openWithRows then handle.
    indice->rebuild(ordem_);
    indiceAtivo_ = std::move(indice);
    visaoValida_ = false;
    ++versaoVisao_;
}

void Dataset::setIndexFieldNames(std::string_view lista)
{
    if (active()) checkBrowseMode();
    const auto nomes = FieldConvert::splitFieldList(lista);
    if (nomes.size() > MaxCamposIndice)
        throw DbError(DbError::Category::Usage, nome_ + ": um índice aceita no máximo 16 campos");
    // Clears the index name, which would otherwise win over the list. An empty list restores the
    // natural order.
    trocaIndice(std::string(lista), {});
}

// Replaces an index of the same name. If that index is in use, the new definition counts from the
// next time the index is built.
void Dataset::addIndex(std::string nome, std::string campos, std::string camposDesc)
{
    deleteIndex(nome);
    indices_.push_back(IndexDef{std::move(nome), std::move(campos), std::move(camposDesc)});
}

void Dataset::deleteIndex(std::string_view nome)
{
    std::erase_if(indices_, [&](const IndexDef& d) { return FieldConvert::sameName(d.name, nome); });
}

void Dataset::setIndexName(std::string_view nome)
{
    if (active()) checkBrowseMode();
    trocaIndice({}, std::string(nome));
}

// Sets one of field list and name, and clears the other. The cursor keeps its row and finds the
// new position later.
void Dataset::trocaIndice(std::string campos, std::string nome)
{
    const std::string antigoCampos = indiceCampos_, antigoNome = indiceNome_;
    indiceCampos_ = std::move(campos);
    indiceNome_ = std::move(nome);
    // The limits are key values for the fields of the old index, so the range ends with it, even
    // if the new index then fails.
    faixaAtiva_ = false;
    faixa_.reset();
    try {
        rebuildActiveIndex();
    } catch (...) {
        // Restores the previous order before passing the error on.
        indiceCampos_ = antigoCampos;
        indiceNome_ = antigoNome;
        rebuildActiveIndex();
        throw;
    }
    notifyReset();
}

// --- search ---

std::vector<Value> Dataset::convertKey(std::span<const int> campos, std::span<const Value> valores, bool& ok) const
{
    // A value the field cannot take is reported through ok and not thrown: for a search it means
    // that no row can match, while findNearest and setRange turn it into an error.
    std::vector<Value> chave;
    ok = true;
    for (std::size_t i = 0; i < campos.size() && i < valores.size(); ++i) {
        try {
            chave.push_back(FieldConvert::toFieldType(valores[i], estrutura_[static_cast<std::size_t>(campos[i])]));
        } catch (const DbError&) {
            ok = false;
            return {};
        }
    }
    return chave;
}

bool Dataset::searchKey(std::span<const int> campos, std::span<const Value> valores, std::vector<Value>& convertidos,
                        std::span<const Value>& chave) const
{
    const std::size_t n = std::min(campos.size(), valores.size());
    // If all the values are in stored form, chave is a view of the caller's own values and nothing
    // is copied. Otherwise it points into convertidos, which therefore must live as long as chave.
    bool prontos = true;
    for (std::size_t i = 0; i < n && prontos; ++i)
        prontos = storedForm(valores[i], estrutura_[static_cast<std::size_t>(campos[i])]);
    if (prontos) {
        chave = valores.first(n);
        return true;
    }
    bool ok = false;
    convertidos = convertKey(campos, valores, ok);
    chave = convertidos;
    return ok;
}

// Finds or builds the hash index for a list of fields, which must not be empty. The order of the
// fields counts: {0, 1} and {1, 0} get an index each. indexAdd and indexRemove keep it current,
// and dropCaches discards it.
IndexHash& Dataset::hashFor(std::span<const int> campos) const
{
    auto mesmos = [&](const std::vector<int>& f) {
        if (f.size() != campos.size()) return false;
        for (std::size_t i = 0; i < f.size(); ++i)
            if (f[i] != campos[i]) return false;
        return true;
    };
    // Searches repeat one field list many times: the last index used is tried first.
    if (hashRecente_ && mesmos(hashRecente_->fields())) return *hashRecente_;
    for (auto& h : hashes_)
        if (mesmos(h->fields())) return *(hashRecente_ = h.get());
    // Holds the live rows, hidden ones included, so findRow has to test visibility itself.
    auto h = std::make_unique<IndexHash>(std::vector<int>(campos.begin(), campos.end()),
                                         estrutura_[static_cast<std::size_t>(campos[0])].type, linhas_);
    h->rebuild(ordem_);
    hashes_.push_back(std::move(h));
    return *(hashRecente_ = hashes_.back().get());
}

// Gives the matching row that comes first in the view, as a walk from the top would, but by the
// cheapest route for the fields and order at hand.
std::optional<RowId> Dataset::findRow(std::span<const int> campos, std::span<const Value> chave) const
{
    const bool armazenados = std::all_of(campos.begin(), campos.end(),
                                         [this](int c) { return estrutura_[static_cast<std::size_t>(c)].stored(); });
    const bool filtra = hasViewFilter();
    // The common search: every row visible and no order but the natural one.
    if (armazenados && !filtra && !indiceAtivo_) {
        const RowId r = hashFor(campos).first(chave);
        return r == IndexHash::Nenhuma ? std::nullopt : std::optional<RowId>(r);
    }
    auto aceita = [&](RowId r) { return !filtra || visible(r); };
    // Rows with equal values in all the fields of the current index follow their natural order, as
    // the hashed chains do; only a shorter prefix of the index needs its ordered search.
    const bool prefixoDoIndice = indiceAtivo_ && indiceAtivo_->fields().size() > campos.size() &&
                                 std::equal(campos.begin(), campos.end(), indiceAtivo_->fields().begin());
    const bool todoOIndice = indiceAtivo_ && std::equal(campos.begin(), campos.end(), indiceAtivo_->fields().begin(),
                                                        indiceAtivo_->fields().end());
    // For an index on A, B a search on A alone may match rows whose order depends on B; the sorted
    // index delivers the first of them directly.
    if (prefixoDoIndice) return indiceAtivo_->findFirst(chave, aceita);
    std::optional<RowId> melhor;
    if (!armazenados) {
        // Calculated or lookup fields: no index can hold them, walk the visible rows.
        for (RowId r : view()) {
            bool igual = true;
            for (std::size_t i = 0; i < campos.size() && igual; ++i)
                igual = FieldConvert::compare(rowValue(r, campos[i]), chave[i]) == 0;
            if (igual) return r;
        }
        return melhor;
    }
    const IndexHash& h = hashFor(campos);
    // Follows the rows of equal key in natural order. Without an index, or with a key of all its
    // fields, the first visible one is the answer.
    for (RowId r = h.first(chave); r != IndexHash::Nenhuma; r = h.nextOfKey(r)) {
        if (!aceita(r)) continue;
        if (!indiceAtivo_ || todoOIndice) return r;
        // The index orders by other fields, so the chain is walked to its end. Searching B = 5
        // with an index on A, matches with A = 30, 10, 20 give the row with 10.
        if (!melhor || indiceAtivo_->compareRows(r, *melhor) < 0) melhor = r;
    }
    return melhor;
}

// Posts a pending edit first. When nothing is found, or a value does not suit its field, it
// returns false and the cursor stays on its row.
bool Dataset::locate(std::string_view campos, std::span<const Value> valores)
{
    checkBrowseMode();
    const std::vector<int>& lista = resolveFieldsCached(campos);
    if (lista.empty() || lista.size() != valores.size())
        throw DbError(DbError::Category::Usage, nome_ + ": a busca precisa de um valor para cada campo");
    std::vector<Value> convertidos;
    std::span<const Value> chave;
    if (!searchKey(lista, valores, convertidos, chave)) return false;
    const auto r = findRow(lista, chave);
    if (!r) return false;
    moveTo(*r);
    return true;
}

// Searches without moving the cursor, posting an edit or firing events. Gives NULL when no row
// matches or the numbers of fields and values differ; an unknown field name still throws.
Value Dataset::lookup(std::string_view campos, std::span<const Value> valores, std::string_view resultado) const
{
    if (!active()) return {};
    // Copied, because the cached list is replaced if a filter or calculation run by findRow
    // searches this dataset again.
    const std::vector<int> lista = resolveFieldsCached(campos);
    const int res = fieldIndex(resultado);
    if (res < 0) throwFieldNotFound(resultado);
    if (lista.size() != valores.size()) return {};
    std::vector<Value> convertidos;
    std::span<const Value> chave;
    if (!searchKey(lista, valores, convertidos, chave)) return {};
    const auto r = findRow(lista, chave);
    return r ? rowValue(*r, res) : Value{};
}

bool Dataset::findKey(std::span<const Value> valores)
{
    checkBrowseMode();
    if (!indiceAtivo_) throw DbError(DbError::Category::Usage, nome_ + ": não há índice ativo para a busca");
    // Fewer values than index fields are allowed and match the leading fields.
    if (valores.empty() || valores.size() > indiceAtivo_->fields().size())
        throw DbError(DbError::Category::Usage, nome_ + ": número de valores da chave inválido");
    const std::span<const int> campos(indiceAtivo_->fields().data(), valores.size());
    std::vector<Value> convertidos;
    std::span<const Value> chave;
    if (!searchKey(campos, valores, convertidos, chave)) return false;
    const auto r = findRow(campos, chave);
    if (!r) return false;
    moveTo(*r);
    return true;
}

// Goes to the first row that does not sort before the key. With 10, 20, 30 a search for 25 lands
// on 30, and one for 40, past the end, on the last row. Values beyond the number of index fields
// are ignored.
void Dataset::findNearest(std::span<const Value> valores)
{
    checkBrowseMode();
    if (!indiceAtivo_) throw DbError(DbError::Category::Usage, nome_ + ": não há índice ativo para a busca");
    const std::span<const int> campos(indiceAtivo_->fields().data(),
                                      std::min(valores.size(), indiceAtivo_->fields().size()));
    bool ok = false;
    const auto chave = convertKey(campos, valores, ok);
    if (!ok) throw DbError(DbError::Category::Conversion, nome_ + ": valor de chave inválido");
    const auto& v = view();
    auto it =
        std::lower_bound(v.begin(), v.end(), std::span<const Value>(chave),
                         [this](RowId r, std::span<const Value> k) { return indiceAtivo_->compareKey(r, k) < 0; });
    const std::size_t p = it == v.end() ? (v.empty() ? 0 : v.size() - 1) : static_cast<std::size_t>(it - v.begin());
    placeCursor(p);
    eof_ = bof_ = atual_ == SemLinha;
    fireScroll();
}

// Both limits are inclusive, may cover just the leading index fields, and an empty one leaves its
// side open. They are converted before faixa_ is replaced, so a wrong value leaves the present
// range in force.
void Dataset::setRange(std::vector<Value> inicio, std::vector<Value> fim)
{
    checkBrowseMode();
    if (!indiceAtivo_) throw DbError(DbError::Category::Usage, nome_ + ": não há índice ativo para a faixa");
    const auto& campos = indiceAtivo_->fields();
    if (inicio.size() > campos.size() || fim.size() > campos.size())
        throw DbError(DbError::Category::Usage, nome_ + ": número de valores da chave inválido");
    bool ok1 = false, ok2 = false;
    auto de = convertKey(campos, inicio, ok1);
    auto ate = convertKey(campos, fim, ok2);
    if (!ok1 || !ok2) throw DbError(DbError::Category::Conversion, nome_ + ": valor de chave inválido");
    faixa_ = std::make_pair(std::move(de), std::move(ate));
    applyRange();
}

void Dataset::applyRange()
{
    checkBrowseMode();
    // Without limits, as after cancelRange(), or without an index there is nothing to apply.
    if (!faixa_ || !indiceAtivo_) return;
    faixaAtiva_ = true;
    visaoValida_ = false;
    ++versaoVisao_;
    notifyReset();
    first();
}

void Dataset::cancelRange()
{
    if (!faixaAtiva_) return;
    faixaAtiva_ = false;
    faixa_.reset();
    visaoValida_ = false;
    ++versaoVisao_;
    if (active()) {
        notifyReset();
        first();
    }
}

// --- filter ---

void Dataset::setFilter(Filter::Predicate predicado)
{
    if (active()) checkBrowseMode();
    filtro_ = std::move(predicado);
    // openWithRows parses a remaining text again at the next opening, which would replace the
    // predicate set here.
    filtroTexto_.clear();
    visaoValida_ = false;
    ++versaoVisao_;
    // While filtering is off the visible rows stay the same, so cursor and observers are left
    // alone.
    if (active() && filtrado_) {
        notifyReset();
        first();
    }
}

void Dataset::setFilterText(std::string_view texto)
{
    std::vector<std::string> nomes;
    auto predicado = Filter::parse(texto, &nomes);
    // On a closed dataset the names cannot be checked yet; checkFits does it at loading.
    if (active())
        for (const auto& n : nomes)
            if (fieldIndex(n) < 0) throwFieldNotFound(n);
    setFilter(std::move(predicado));
    // Must follow setFilter, which clears the text.
    filtroTexto_ = std::string(texto);
}

void Dataset::setFiltered(bool ligado)
{
    if (active()) checkBrowseMode();
    if (filtrado_ == ligado) return;
    filtrado_ = ligado;
    visaoValida_ = false;
    ++versaoVisao_;
    if (active()) {
        notifyReset();
        first();
    }
}

// --- aggregates ---

Value Dataset::sum(std::string_view campo) const
{
    // Adds up the visible rows as stored, not the buffer of a record being edited. NULLs are
    // skipped, and with no other value the sum is NULL instead of 0.
    const Field& f = field(campo);
    const auto& v = view();
    const FieldType t = f.type();
    // The field's type picks the arithmetic: decimals add up as Decimal without passing through
    // double, integers in 64 bits, and the rest as double.
    if (t == FieldType::Decimal) {
        Decimal total;
        bool algum = false;
        for (RowId r : v)
            if (const auto& x = rowValue(r, f.index()); !isNull(x)) total += FieldConvert::toDecimal(x), algum = true;
        return algum ? Value(total) : Value{};
    }
    if (FieldConvert::isIntegerType(t)) {
        std::int64_t total = 0;
        bool algum = false;
        for (RowId r : v)
            if (const auto& x = rowValue(r, f.index()); !isNull(x)) total += FieldConvert::toInt64(x), algum = true;
        return algum ? Value(total) : Value{};
    }
    double total = 0;
    bool algum = false;
    for (RowId r : v)
        if (const auto& x = rowValue(r, f.index()); !isNull(x)) total += FieldConvert::toDouble(x), algum = true;
    return algum ? Value(total) : Value{};
}

Value Dataset::min(std::string_view campo) const
{
    const Field& f = field(campo);
    // Stays NULL until the first value that is not, so an empty view or a column of NULLs gives
    // NULL.
    Value melhor;
    for (RowId r : view()) {
        const auto& x = rowValue(r, f.index());
        if (!isNull(x) && (isNull(melhor) || FieldConvert::compare(x, melhor) < 0)) melhor = x;
    }
    return melhor;
}

Value Dataset::max(std::string_view campo) const
{
    const Field& f = field(campo);
    Value melhor;
    for (RowId r : view()) {
        const auto& x = rowValue(r, f.index());
        if (!isNull(x) && (isNull(melhor) || FieldConvert::compare(x, melhor) > 0)) melhor = x;
    }
    return melhor;
}

// Counts the visible rows with a value in the field; recordCount() counts rows whatever they hold.
int Dataset::count(std::string_view campo) const
{
    const Field& f = field(campo);
    int n = 0;
    for (RowId r : view())
        if (!isNull(rowValue(r, f.index()))) ++n;
    return n;
}

// --- change log ---
void Dataset::revertRow(RowId r)
{
    // Undoes one row's logged changes according to its status and takes it out of the log.
    RowMeta& l = linhas_.meta(r);
    switch (l.status) {
    case RowStatus::Inserted:
        if (l.live) {
            indexRemove(r);
            eraseFromOrder(r);
            linhas_.meta(r).live = false;
        }
        linhas_.clear(r);
        linhas_.meta(r).status = RowStatus::Unmodified;
        break;
    case RowStatus::Modified:
        // Leaves the indexes under the changed values and returns under the original ones.
        indexRemove(r);
        linhas_.restoreOriginal(r);
        linhas_.meta(r).status = RowStatus::Unmodified;
        indexAdd(r);
        break;
    case RowStatus::Deleted:
        // A deleted row is in neither ordem_ nor the indexes. It kept its ordinal, which leads it
        // back to its place; values and live must be set before it is added.
        linhas_.restoreOriginal(r);
        linhas_.meta(r).status = RowStatus::Unmodified;
        linhas_.meta(r).live = true;
        insertIntoOrder(r);
        indexAdd(r);
        break;
    case RowStatus::Unmodified:
        break;
    }
    unmarkChanged(r);
    ++versaoDados_;
    visaoValida_ = false;
    ++versaoVisao_;
}

// Makes the present values the new baseline. Order and visibility stay as they are: a deleted row
// left ordem_ when it was removed, and what remains here is to free its content.
void Dataset::acceptRow(RowId r)
{
    if (linhas_.meta(r).status == RowStatus::Deleted) linhas_.clear(r);
    linhas_.dropOriginal(r);
    linhas_.meta(r).status = RowStatus::Unmodified;
    unmarkChanged(r);
}

void Dataset::cancelUpdates()
{
    if (!active()) return;
    if (estado_ == DatasetState::Edit || estado_ == DatasetState::Insert) cancel();
    const auto pendentes = pendingRows();
    // Goes from the latest logged row back to the first, over a copy, as each revert alters the
    // log.
    for (auto it = pendentes.rbegin(); it != pendentes.rend(); ++it) revertRow(*it);
    linhas_.compactIfWasteful();
    placeCursor(0);
    eof_ = bof_ = atual_ == SemLinha;
    notifyReset();
}

// Accepts the pending changes without sending them to the database; they can no longer be reverted
// or applied.
void Dataset::mergeChangeLog()
{
    if (!active()) return;
    checkBrowseMode();
    for (RowId r : pendingRows()) acceptRow(r);
    linhas_.compactIfWasteful();
}

// A pending edit is posted first and so takes part. Without changes it returns 0 before a
// connection is required.
int Dataset::applyUpdates(int maxErrors)
{
    checkBrowseMode();
    if (pendentes_ == 0) return 0;
    if (!conexao_) throw DbError(DbError::Category::Usage, nome_ + ": conjunto de dados sem conexão");
    return UpdateResolver(*this, *conexao_).apply(maxErrors);
}

// --- packets ---

DataPacket Dataset::data() const
{
    // Packs the live rows in natural order with their posted values, whatever filter, range or
    // index is set. Change log and deleted rows are not included, so a reloaded packet has no
    // pending changes.
    checkActive();
    DataPacket p;
    std::vector<int> armazenados;
    for (std::size_t i = 0; i < estrutura_.size(); ++i)
        if (estrutura_[i].stored()) {
            armazenados.push_back(static_cast<int>(i));
            p.fields.push_back(estrutura_[i]);
            // The packet may outlive the lookup dataset, so it keeps no pointer to it.
            p.fields.back().lookupDataset = nullptr;
        }
    p.rows.reserve(ordem_.size());
    for (RowId r : ordem_) {
        std::vector<Value> linha;
        linha.reserve(armazenados.size());
        for (int i : armazenados) linha.push_back(linhas_.value(r, i));
        p.rows.push_back(std::move(linha));
    }
    return p;
}

void Dataset::setData(const DataPacket& pacote)
{
    // Everything that can fail comes before the dataset is touched.
    Estrutura e = planStructure(pacote.fields);
    checkFits(e);
    std::vector<int> posicoes;
    // Maps each packet column to its place in the planned structure, since rows carry values by
    // position and not by name.
    for (const auto& d : pacote.fields) posicoes.push_back(positionIn(e.porNome, d.name));
    RowStore linhas(e.campos.size());
    linhas.reserve(pacote.rows.size());
    for (const auto& origem : pacote.rows) {
        const RowId r = linhas.append();
        // Values beyond the packet's fields are ignored.
        for (std::size_t c = 0; c < origem.size() && c < posicoes.size(); ++c) {
            const FieldDef& d = e.campos[static_cast<std::size_t>(posicoes[c])];
            linhas.set(r, posicoes[c], FieldConvert::toFieldType(origem[c], d));
        }
    }
    // From here the old rows are gone; the new ones are already converted and complete.
    close();
    installStructure(std::move(e));
    openWithRows(std::move(linhas));
    if (afterOpen) afterOpen(*this);
}

void Dataset::saveToFile(const std::filesystem::path& caminho) const
{
    // The whole text exists before the file is touched, so an error in building it leaves an
    // earlier file alone.
    const std::string xml = data().toXml();
    try {
        GravaArquivoAtomico(caminho, xml);
    } catch (const DbError&) {
        throw;
    } catch (const std::exception& e) {
        // Other exceptions become DbError, so callers handle one error type.
        throw DbError(DbError::Category::Usage, e.what());
    }
}

void Dataset::loadFromFile(const std::filesystem::path& caminho)
{
    // Binary, so the bytes reach the parser unchanged in whatever encoding the file declares.
    std::ifstream f(caminho, std::ios::binary);
    if (!f) throw DbError(DbError::Category::Usage, "Não foi possível abrir o arquivo " + caminho.string());
    std::ostringstream conteudo;
    conteudo << f.rdbuf();
    DataPacket p;
    try {
        p = DataPacket::fromXml(conteudo.str());
    } catch (DbError& e) {
        // Adds the path to the parser's message. Errors from setData below do not carry it.
        throw DbError(DbError::Category::Usage, std::string(e.what()) + " (" + caminho.string() + ")");
    }
    setData(p);
}

Bytes Dataset::saveToBytes() const { return Bytes{data().toXml()}; }

void Dataset::loadFromBytes(const Bytes& bytes) { setData(DataPacket::fromXml(bytes.data)); }

// --- display coupling ---

void Dataset::addObserver(DatasetObserver* observador)
{
    // Observers are not owned: each must be removed before it is destroyed. Null and a second
    // registration are ignored.
    if (observador && std::find(observadores_.begin(), observadores_.end(), observador) == observadores_.end())
        observadores_.push_back(observador);
}

// Not to be called from inside a notification, because the loops there walk observadores_
// directly.
void Dataset::removeObserver(DatasetObserver* observador) { std::erase(observadores_, observador); }

// Just the last of nested calls reports, and its single reset stands for the notices held back
// meanwhile. Calls beyond the number of disables do nothing.
void Dataset::enableControls()
{
    if (controlesDesligados_ > 0 && --controlesDesligados_ == 0) notifyReset();
}

void Dataset::notifyReset()
{
    if (controlsDisabled()) return;
    for (auto* o : observadores_) o->dataReset();
}

void Dataset::notifyMoved()
{
    // Leaves before recNo(), which may have to sort or filter to find the position.
    if (controlsDisabled() || observadores_.empty()) return;
    // Observers count from 0; -1 means no row, or a record being inserted.
    const int p = recNo() - 1;
    for (auto* o : observadores_) o->currentRowMoved(p);
}

}  // namespace audesp::db
