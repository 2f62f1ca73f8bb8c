#include "db/Dataset.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "common/GravacaoAtomica.h"
#include "db/DataPacket.h"
#include "db/FieldConvert.h"
#include "db/Index.h"
#include "db/IndexHash.h"

namespace audesp::db {

namespace {

constexpr std::int64_t PassoOrdinal = 1024;
constexpr std::size_t MaxCamposIndice = 16;

const Value& nulo()
{
    static const Value v;
    return v;
}

// The variant alternative a field type is held in.
std::size_t storedAlternative(FieldType t)
{
    switch (t) {
    case FieldType::Text:
    case FieldType::FixedText:
    case FieldType::Memo: return Value(std::string()).index();
    case FieldType::Boolean: return Value(false).index();
    case FieldType::Int16:
    case FieldType::Int32:
    case FieldType::Int64: return Value(std::int64_t()).index();
    case FieldType::Float: return Value(0.0).index();
    case FieldType::Decimal: return Value(Decimal()).index();
    case FieldType::Date: return Value(Date()).index();
    case FieldType::Time: return Value(Time()).index();
    case FieldType::DateTime: return Value(DateTime()).index();
    case FieldType::Blob: return Value(Bytes()).index();
    }
    return 0;
}

bool validIdentifier(std::string_view s)
{
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
    });
}

// ":P0", ":K1"... (built by appending: GCC 12 warns falsely on "P" + to_string here).
std::string parameterName(char prefixo, std::size_t n)
{
    std::string r(1, prefixo);
    r += std::to_string(n);
    return r;
}

std::string keyOf(const std::vector<int>& campos)
{
    std::string k;
    for (int c : campos) k += std::to_string(c) + ';';
    return k;
}

// Restores a value on scope exit.
template <class T>
class Restore {
public:
    Restore(T& alvo, T novo) : alvo_(alvo), antigo_(alvo) { alvo_ = std::move(novo); }
    ~Restore() { alvo_ = std::move(antigo_); }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T& alvo_;
    T antigo_;
};

} // namespace

// --- DatasetRecord, DatasetControlsGuard ---

int DatasetRecord::fieldIndex(std::string_view nome) const
{
    const int i = conjunto_.fieldIndex(nome);
    if (i < 0) conjunto_.field(nome);  // throws the not-found error
    return i;
}

const Value& DatasetRecord::value(int campo) const { return conjunto_.rowValue(linha_, campo); }
std::string DatasetRecord::text(std::string_view nome) const { return FieldConvert::toText(value(nome)); }
bool DatasetRecord::isNull(std::string_view nome) const { return db::isNull(value(nome)); }

DatasetControlsGuard::DatasetControlsGuard(Dataset& conjunto) : conjunto_(&conjunto) { conjunto.disableControlsCount(); }
DatasetControlsGuard::~DatasetControlsGuard()
{
    if (conjunto_) conjunto_->enableControls();
}

// --- life ---

Dataset::Dataset(std::string nome) : nome_(std::move(nome)) {}
Dataset::~Dataset() = default;

void Dataset::setFieldDefs(std::vector<FieldDef> defs) { defs_ = std::move(defs); }
void Dataset::addFieldDef(FieldDef def) { defs_.push_back(std::move(def)); }

void Dataset::throwFieldNotFound(std::string_view nome) const
{
    throw DbError(DbError::Category::Usage, nome_ + ": Field '" + std::string(nome) + "' not found");
}

void Dataset::checkActive() const
{
    if (!active()) throw DbError(DbError::Category::Usage, nome_ + ": Operação não permitida com o conjunto de dados fechado");
}

void Dataset::checkBrowseMode()
{
    checkActive();
    if (estado_ == DatasetState::Edit || estado_ == DatasetState::Insert) post();
}

void Dataset::buildFields(std::vector<FieldDef> dados)
{
    std::vector<FieldDef> estrutura = std::move(dados);
    for (const auto& d : defs_) {
        const bool existe = std::any_of(estrutura.begin(), estrutura.end(),
                                        [&](const FieldDef& e) { return FieldConvert::sameName(e.name, d.name); });
        if (!existe && d.kind != FieldKind::Data) estrutura.push_back(d);
    }
    std::unordered_map<std::string, std::unique_ptr<Field>> antigos;
    for (auto& f : campos_) antigos[FieldConvert::upper(f->name())] = std::move(f);
    campos_.clear();
    porNome_.clear();
    estrutura_ = std::move(estrutura);
    for (std::size_t i = 0; i < estrutura_.size(); ++i) {
        const std::string chave = FieldConvert::upper(estrutura_[i].name);
        if (porNome_.count(chave))
            throw DbError(DbError::Category::Usage, nome_ + ": o campo '" + estrutura_[i].name + "' está repetido");
        auto it = antigos.find(chave);
        std::unique_ptr<Field> f;
        if (it != antigos.end()) {
            f = std::move(it->second);
            antigos.erase(it);
            f->indice_ = static_cast<int>(i);
        } else
            f = std::make_unique<Field>(*this, static_cast<int>(i));
        porNome_[chave] = static_cast<int>(i);
        campos_.push_back(std::move(f));
    }
    for (auto& [n, f] : antigos) aposentados_.push_back(std::move(f));
    ++versaoEstrutura_;
}

void Dataset::resetRows()
{
    linhas_.clear();
    ordem_.clear();
    alteracoes_.clear();
    proximoOrdinal_ = 0;
    atual_ = SemLinha;
    buffer_.clear();
    dropCaches();
}

void Dataset::dropCaches()
{
    hashes_.clear();
    visaoValida_ = false;
    ++versaoVisao_;
    ++versaoDados_;
    calcFonte_ = SemLinha;
}

void Dataset::openWithRows(std::vector<DatasetRow> linhas)
{
    resetRows();
    linhas_ = std::move(linhas);
    ordem_.reserve(linhas_.size());
    for (std::size_t i = 0; i < linhas_.size(); ++i) {
        proximoOrdinal_ += PassoOrdinal;
        linhas_[i].ordinal = proximoOrdinal_;
        ordem_.push_back(static_cast<RowId>(i));
    }
    estado_ = DatasetState::Browse;
    try {
        if (!filtroTexto_.empty()) {
            std::vector<std::string> nomes;
            filtro_ = Filter::parse(filtroTexto_, &nomes);
            for (const auto& n : nomes)
                if (fieldIndex(n) < 0) throwFieldNotFound(n);
        }
        rebuildActiveIndex();
    } catch (...) {
        estado_ = DatasetState::Inactive;
        resetRows();
        throw;
    }
    faixaAtiva_ = false;
    faixa_.reset();
    atual_ = SemLinha;
    const auto& v = view();
    if (!v.empty()) atual_ = v.front();
    posVersao_ = 0;
    eof_ = bof_ = true;
    if (!v.empty()) eof_ = false;
    notifyReset();
}

void Dataset::createDataSet()
{
    close();
    buildFields(defs_);
    openWithRows({});
    if (afterOpen) afterOpen(*this);
}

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

void Dataset::open()
{
    if (active()) return;
    doBeforeOpen();
    if (comando_.empty())
        throw DbError(DbError::Category::Usage, nome_ + ": não há comando nem dados para abrir o conjunto de dados");
    if (!conexao_) throw DbError(DbError::Category::Usage, nome_ + ": conjunto de dados sem conexão");
    QueryResult r = conexao_->query(comando_, params_);
    std::vector<FieldDef> dados;
    dados.reserve(r.columns.size());
    for (const auto& c : r.columns) {
        FieldDef d;
        d.name = c.name;
        d.type = c.type;
        d.size = FieldConvert::isTextType(c.type) ? c.size : 0;
        d.precision = c.precision;
        d.scale = c.scale;
        // A NOT NULL column is left to the database (it may have a default or a trigger).
        d.nullable = c.nullable;
        const bool coluna = !c.field.empty() && !c.relation.empty();
        if (coluna) {
            d.origin = c.field;
            d.relation = c.relation;
        }
        d.flags.update = coluna;
        for (const auto& u : defs_)
            if (u.kind == FieldKind::Data && FieldConvert::sameName(u.name, c.name)) {
                d.flags = u.flags;
                if (!coluna) d.flags.update = false;
                d.readOnly = u.readOnly;
                d.required = u.required;
            }
        dados.push_back(std::move(d));
    }
    buildFields(std::move(dados));
    std::vector<DatasetRow> linhas(r.rows.size());
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
        auto& origem = r.rows[i];
        origem.resize(estrutura_.size());
        for (std::size_t c = 0; c < r.columns.size(); ++c) {
            Value& v = origem[c];
            if (!isNull(v) && v.index() != storedAlternative(estrutura_[c].type))
                v = FieldConvert::toFieldType(v, estrutura_[c]);
        }
        linhas[i].values = std::move(origem);
    }
    openWithRows(std::move(linhas));
    if (afterOpen) afterOpen(*this);
    fireScroll();
}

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

void Dataset::refresh()
{
    close();
    open();
}

// --- fields ---

int Dataset::fieldIndex(std::string_view nome) const
{
    auto it = porNome_.find(FieldConvert::upper(nome));
    return it == porNome_.end() ? -1 : it->second;
}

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

const Value& Dataset::rowValue(RowId linha, int campo) const
{
    const FieldDef& d = estrutura_[static_cast<std::size_t>(campo)];
    if (!d.stored()) return calculated(linha, campo);
    if (linha == Buffer) return buffer_[static_cast<std::size_t>(campo)];
    if (linha == SemLinha) return nulo();
    return linhas_[linha].values[static_cast<std::size_t>(campo)];
}

const Value& Dataset::activeValue(int campo) const
{
    switch (estado_) {
    case DatasetState::Inactive: return nulo();
    case DatasetState::Edit:
    case DatasetState::Insert: return rowValue(Buffer, campo);
    case DatasetState::CalcFields: return rowValue(linhaCalculo_, campo);
    case DatasetState::Apply: return rowValue(linhaAplicada_, campo);
    case DatasetState::Browse: break;
    }
    syncCursor();
    return rowValue(atual_, campo);
}

const Value& Dataset::activeOldValue(int campo) const
{
    RowId r = atual_;
    if (estado_ == DatasetState::Insert) return nulo();
    if (estado_ == DatasetState::Apply) r = linhaAplicada_;
    if (estado_ == DatasetState::Inactive || r == SemLinha || r == Buffer) return nulo();
    if (estado_ == DatasetState::Browse) syncCursor(), r = atual_;
    if (r == SemLinha) return nulo();
    const auto& linha = linhas_[r];
    if (linha.status == RowStatus::Inserted) return nulo();
    if (!linha.original.empty()) return linha.original[static_cast<std::size_t>(campo)];
    return linha.values[static_cast<std::size_t>(campo)];
}

void Dataset::setActiveValue(int campo, const Value& valor)
{
    const FieldDef& d = estrutura_[static_cast<std::size_t>(campo)];
    const std::size_t i = static_cast<std::size_t>(campo);
    if (estado_ == DatasetState::CalcFields) {
        if (d.kind != FieldKind::Calculated)
            throw DbError(DbError::Category::Usage, nome_ + ": o campo '" + d.name + "' não pode ser alterado no cálculo");
        calcValores_[i] = FieldConvert::toFieldType(valor, d);
        return;
    }
    if (!d.stored())
        throw DbError(DbError::Category::Usage, nome_ + ": o campo '" + d.name + "' não pode ser alterado");
    if (estado_ == DatasetState::Apply) {
        Value novo = FieldConvert::toFieldType(valor, d);
        indexRemove(linhaAplicada_);
        linhas_[linhaAplicada_].values[i] = std::move(novo);
        indexAdd(linhaAplicada_);
        ++versaoDados_;
        return;
    }
    if (estado_ != DatasetState::Edit && estado_ != DatasetState::Insert)
        throw DbError(DbError::Category::Usage, nome_ + ": o conjunto de dados não está em modo de edição ou inserção");
    if (d.readOnly)
        throw DbError(DbError::Category::Usage, nome_ + ": o campo '" + d.name + "' não pode ser alterado");
    buffer_[i] = FieldConvert::toFieldType(valor, d);
    modificado_ = true;
    ++versaoDados_;
}

const Value& Dataset::calculated(RowId fonte, int campo) const
{
    const std::size_t i = static_cast<std::size_t>(campo);
    if (fonte == SemLinha) return nulo();
    if (calculando_ || (calcFonte_ == fonte && calcVersao_ == versaoDados_)) {
        if (calcFonte_ == fonte && i < calcValores_.size()) {
            // The lookup dataset may have changed since: resolve again.
            if (!calculando_ && estrutura_[i].kind == FieldKind::Lookup) calcValores_[i] = resolveLookup(fonte, campo);
            return calcValores_[i];
        }
        if (calculando_) return nulo();
    }
    calcFonte_ = fonte;
    calcVersao_ = versaoDados_;
    calcValores_.assign(estrutura_.size(), Value{});
    for (std::size_t c = 0; c < estrutura_.size(); ++c)
        if (estrutura_[c].kind == FieldKind::Lookup) calcValores_[c] = resolveLookup(fonte, static_cast<int>(c));
    if (onCalcFields) {
        auto& eu = const_cast<Dataset&>(*this);
        Restore<bool> guarda1(eu.calculando_, true);
        Restore<DatasetState> guarda2(eu.estado_, DatasetState::CalcFields);
        Restore<RowId> guarda3(eu.linhaCalculo_, fonte);
        eu.onCalcFields(eu);
    }
    return calcValores_[i];
}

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

bool Dataset::visible(RowId r) const
{
    if (filtrado_ && filtro_ && !filtro_(DatasetRecord(*this, r))) return false;
    if (faixaAtiva_ && indiceAtivo_ && faixa_) {
        if (!faixa_->first.empty() && indiceAtivo_->compareKey(r, faixa_->first) < 0) return false;
        if (!faixa_->second.empty() && indiceAtivo_->compareKey(r, faixa_->second) > 0) return false;
    }
    return true;
}

const std::vector<RowId>& Dataset::view() const
{
    if (!hasViewFilter()) return indiceAtivo_ ? indiceAtivo_->sorted() : ordem_;
    if (visaoValida_) return visao_;
    const std::vector<RowId>& base = indiceAtivo_ ? indiceAtivo_->sorted() : ordem_;
    auto inicio = base.begin(), fim = base.end();
    if (faixaAtiva_ && indiceAtivo_ && faixa_) {
        const auto& [de, ate] = *faixa_;
        if (!de.empty())
            inicio = std::lower_bound(base.begin(), base.end(), std::span<const Value>(de),
                                      [this](RowId r, std::span<const Value> k) { return indiceAtivo_->compareKey(r, k) < 0; });
        if (!ate.empty())
            fim = std::upper_bound(inicio, base.end(), std::span<const Value>(ate),
                                   [this](std::span<const Value> k, RowId r) { return indiceAtivo_->compareKey(r, k) > 0; });
    }
    visao_.clear();
    for (auto it = inicio; it != fim; ++it)
        if (!(filtrado_ && filtro_) || filtro_(DatasetRecord(*this, *it))) visao_.push_back(*it);
    visaoValida_ = true;
    return visao_;
}

int Dataset::compareInView(RowId a, RowId b) const
{
    if (indiceAtivo_) return indiceAtivo_->compareRows(a, b);
    const auto oa = linhas_[a].ordinal, ob = linhas_[b].ordinal;
    return oa < ob ? -1 : (oa > ob ? 1 : 0);
}

std::size_t Dataset::positionOf(RowId r) const
{
    const auto& v = view();
    return static_cast<std::size_t>(
        std::lower_bound(v.begin(), v.end(), r, [this](RowId a, RowId b) { return compareInView(a, b) < 0; }) -
        v.begin());
}

void Dataset::syncCursor() const
{
    if (posVersao_ == versaoVisao_) return;
    const auto& v = view();
    if (v.empty()) {
        atual_ = SemLinha;
        pos_ = 0;
    } else if (atual_ == SemLinha || !linhas_[atual_].live) {
        pos_ = std::min(pos_, v.size() - 1);
        atual_ = v[pos_];
    } else {
        pos_ = positionOf(atual_);
        if (pos_ >= v.size()) pos_ = v.size() - 1;
        atual_ = v[pos_];
    }
    posVersao_ = versaoVisao_;
}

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
    posVersao_ = versaoVisao_;
}

void Dataset::moveTo(RowId r)
{
    atual_ = r;
    posVersao_ = 0;
    eof_ = bof_ = false;
    fireScroll();
}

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

const Value& Dataset::valueAt(int posicao, int campo) const
{
    if (!active() || posicao < 0 || campo < 0 || campo >= fieldCount()) return nulo();
    const auto& v = view();
    if (static_cast<std::size_t>(posicao) >= v.size()) return nulo();
    return rowValue(v[static_cast<std::size_t>(posicao)], campo);
}

int Dataset::recordCount() const
{
    if (!active()) return 0;
    return static_cast<int>(hasViewFilter() ? view().size() : ordem_.size());
}

int Dataset::recNo() const
{
    if (!active() || estado_ == DatasetState::Insert) return 0;
    syncCursor();
    return atual_ == SemLinha ? 0 : static_cast<int>(pos_) + 1;
}

void Dataset::setRecNo(int n)
{
    checkBrowseMode();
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

void Dataset::append()
{
    checkBrowseMode();
    try {
        if (beforeInsert) beforeInsert(*this);
    } catch (const DatasetAbort&) {
        return;
    }
    buffer_.assign(estrutura_.size(), Value{});
    estado_ = DatasetState::Insert;
    inserindoNoFim_ = true;
    ++versaoDados_;
    try {
        doOnNewRecord();
    } catch (const DatasetAbort&) {
    }
    modificado_ = false;
    try {
        if (afterInsert) afterInsert(*this);
    } catch (const DatasetAbort&) {
    }
}

void Dataset::insert()
{
    append();
    if (estado_ == DatasetState::Insert) {
        syncCursor();
        inserindoNoFim_ = atual_ == SemLinha;
    }
}

void Dataset::edit()
{
    checkActive();
    if (estado_ == DatasetState::Edit || estado_ == DatasetState::Insert) return;
    syncCursor();
    if (atual_ == SemLinha) {
        append();
        return;
    }
    try {
        if (beforeEdit) beforeEdit(*this);
    } catch (const DatasetAbort&) {
        return;
    }
    buffer_ = linhas_[atual_].values;
    estado_ = DatasetState::Edit;
    modificado_ = false;
    ++versaoDados_;
}

void Dataset::checkRequired() const
{
    for (std::size_t i = 0; i < estrutura_.size(); ++i) {
        const FieldDef& d = estrutura_[i];
        if (d.required && d.kind == FieldKind::Data && isNull(buffer_[i]))
            throw DbError(DbError::Category::Usage, "Campo '" + d.name + "' deve ter um valor");
    }
}

std::int64_t Dataset::ordinalBefore(RowId antes)
{
    auto ordinalEm = [this](std::size_t p) { return linhas_[ordem_[p]].ordinal; };
    auto achaPos = [this](std::int64_t ord) {
        return static_cast<std::size_t>(std::lower_bound(ordem_.begin(), ordem_.end(), ord,
                                                         [this](RowId r, std::int64_t o) { return linhas_[r].ordinal < o; }) -
                                        ordem_.begin());
    };
    std::size_t p = achaPos(linhas_[antes].ordinal);
    std::int64_t depois = linhas_[antes].ordinal;
    std::int64_t anterior = p > 0 ? ordinalEm(p - 1) : depois - 2 * PassoOrdinal;
    if (depois - anterior < 2) {
        // No room left between the two: number every row anew, keeping the order.
        std::vector<RowId> todas(linhas_.size());
        for (std::size_t i = 0; i < todas.size(); ++i) todas[i] = static_cast<RowId>(i);
        std::stable_sort(todas.begin(), todas.end(),
                         [this](RowId a, RowId b) { return linhas_[a].ordinal < linhas_[b].ordinal; });
        std::int64_t n = 0;
        for (RowId r : todas) linhas_[r].ordinal = (n += PassoOrdinal);
        proximoOrdinal_ = n;
        p = achaPos(linhas_[antes].ordinal);
        depois = linhas_[antes].ordinal;
        anterior = p > 0 ? ordinalEm(p - 1) : depois - 2 * PassoOrdinal;
    }
    return anterior + (depois - anterior) / 2;
}

void Dataset::insertIntoOrder(RowId r)
{
    const auto ord = linhas_[r].ordinal;
    if (ordem_.empty() || linhas_[ordem_.back()].ordinal < ord) {
        ordem_.push_back(r);
        return;
    }
    auto it = std::lower_bound(ordem_.begin(), ordem_.end(), ord,
                               [this](RowId x, std::int64_t o) { return linhas_[x].ordinal < o; });
    ordem_.insert(it, r);
}

void Dataset::eraseFromOrder(RowId r)
{
    auto it = std::lower_bound(ordem_.begin(), ordem_.end(), linhas_[r].ordinal,
                               [this](RowId x, std::int64_t o) { return linhas_[x].ordinal < o; });
    if (it != ordem_.end() && *it == r) ordem_.erase(it);
}

void Dataset::indexAdd(RowId r)
{
    if (indiceAtivo_) indiceAtivo_->add(r);
    for (auto& [k, h] : hashes_) h->add(r);
    ++versaoVisao_;
    if (visaoValida_ && hasViewFilter()) {
        if (visible(r)) {
            auto it = std::lower_bound(visao_.begin(), visao_.end(), r,
                                       [this](RowId a, RowId b) { return compareInView(a, b) < 0; });
            visao_.insert(it, r);
        }
    }
}

void Dataset::indexRemove(RowId r)
{
    if (visaoValida_ && hasViewFilter()) {
        auto it = std::lower_bound(visao_.begin(), visao_.end(), r,
                                   [this](RowId a, RowId b) { return compareInView(a, b) < 0; });
        if (it != visao_.end() && *it == r) visao_.erase(it);
    }
    if (indiceAtivo_) indiceAtivo_->remove(r);
    for (auto& [k, h] : hashes_) h->remove(r);
    ++versaoVisao_;
}

void Dataset::rebuildAllIndexes()
{
    if (indiceAtivo_) indiceAtivo_->rebuild(ordem_);
    for (auto& [k, h] : hashes_) h->rebuild(ordem_);
    visaoValida_ = false;
    ++versaoVisao_;
}

void Dataset::markChanged(RowId r)
{
    auto& l = linhas_[r];
    if (l.changeSeq != 0) return;
    l.changeSeq = proximaAlteracao_++;
    alteracoes_[l.changeSeq] = r;
}

void Dataset::unmarkChanged(RowId r)
{
    auto& l = linhas_[r];
    if (l.changeSeq == 0) return;
    alteracoes_.erase(l.changeSeq);
    l.changeSeq = 0;
}

void Dataset::doPost()
{
    if (estado_ == DatasetState::Insert) {
        const RowId r = static_cast<RowId>(linhas_.size());
        DatasetRow linha;
        linha.values = std::move(buffer_);
        linha.status = RowStatus::Inserted;
        if (!inserindoNoFim_) syncCursor();
        if (inserindoNoFim_ || atual_ == SemLinha)
            linha.ordinal = (proximoOrdinal_ += PassoOrdinal);
        else
            linha.ordinal = ordinalBefore(atual_);
        linhas_.push_back(std::move(linha));
        insertIntoOrder(r);
        indexAdd(r);
        markChanged(r);
        atual_ = r;
        posVersao_ = 0;
    } else {
        const RowId r = atual_;
        auto& linha = linhas_[r];
        std::vector<int> mudados;
        for (std::size_t i = 0; i < buffer_.size(); ++i)
            if (estrutura_[i].stored() && FieldConvert::compare(linha.values[i], buffer_[i]) != 0)
                mudados.push_back(static_cast<int>(i));
        if (!mudados.empty()) {
            const bool visivelAntes = !hasViewFilter() || visible(r);
            const bool chaveMuda = std::any_of(mudados.begin(), mudados.end(), [this](int c) {
                if (indiceAtivo_ && indiceAtivo_->usesField(c)) return true;
                for (auto& [k, h] : hashes_)
                    if (h->usesField(c)) return true;
                return false;
            });
            if (chaveMuda) indexRemove(r);
            if (linha.status == RowStatus::Unmodified) {
                linha.original = linha.values;
                linha.status = RowStatus::Modified;
            }
            linha.values = std::move(buffer_);
            markChanged(r);
            if (chaveMuda) indexAdd(r);
            else if (hasViewFilter() && visible(r) != visivelAntes) {
                visaoValida_ = false;
                ++versaoVisao_;
            }
        }
    }
    const bool inserida = estado_ == DatasetState::Insert;
    buffer_.clear();
    estado_ = DatasetState::Browse;
    modificado_ = false;
    ++versaoDados_;
    if (inserida) notifyReset();
    else if (!controlsDisabled() && !observadores_.empty()) {
        syncCursor();
        for (auto* o : observadores_) o->rowChanged(atual_ == SemLinha ? -1 : static_cast<int>(pos_));
    }
}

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
        if (onPostError && onPostError(*this, e) == PostErrorAction::Abort) return;
        throw;
    }
    if (afterPost) afterPost(*this);
}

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
    if (estado_ == DatasetState::Insert) {
        cancel();
        return;
    }
    if (estado_ == DatasetState::Edit) {
        buffer_.clear();
        estado_ = DatasetState::Browse;
        modificado_ = false;
    }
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
    indexRemove(r);
    eraseFromOrder(r);
    auto& linha = linhas_[r];
    linha.live = false;
    if (linha.status == RowStatus::Inserted) {
        unmarkChanged(r);
        linha.status = RowStatus::Unmodified;
        linha.values.clear();
    } else {
        if (linha.status == RowStatus::Unmodified) linha.original = linha.values;
        linha.status = RowStatus::Deleted;
        markChanged(r);
    }
    ++versaoDados_;
    placeCursor(p);
    eof_ = atual_ == SemLinha;
    bof_ = atual_ == SemLinha;
    notifyReset();
    if (afterDelete) afterDelete(*this);
    fireScroll();
}

RowStatus Dataset::updateStatus() const
{
    if (estado_ == DatasetState::Insert) return RowStatus::Inserted;
    syncCursor();
    return atual_ == SemLinha ? RowStatus::Unmodified : linhas_[atual_].status;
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

const std::vector<int>& Dataset::resolveFieldsCached(std::string_view lista) const
{
    if (buscaVersao_ != versaoEstrutura_ || buscaLista_ != lista) {
        buscaCampos_ = resolveFields(lista);
        buscaLista_ = std::string(lista);
        buscaVersao_ = versaoEstrutura_;
    }
    return buscaCampos_;
}

void Dataset::rebuildActiveIndex()
{
    indiceAtivo_.reset();
    std::string campos, desc;
    if (!indiceNome_.empty()) {
        auto it = std::find_if(indices_.begin(), indices_.end(),
                               [&](const IndexDef& d) { return FieldConvert::sameName(d.name, indiceNome_); });
        if (it == indices_.end())
            throw DbError(DbError::Category::Usage, nome_ + ": índice '" + indiceNome_ + "' não encontrado");
        campos = it->fields;
        desc = it->descFields;
    } else
        campos = indiceCampos_;
    if (campos.empty() || !active()) {
        visaoValida_ = false;
        ++versaoVisao_;
        return;
    }
    const auto lista = resolveFields(campos);
    if (lista.size() > MaxCamposIndice)
        throw DbError(DbError::Category::Usage, nome_ + ": um índice aceita no máximo 16 campos");
    for (int c : lista) {
        const FieldDef& d = estrutura_[static_cast<std::size_t>(c)];
        if (!d.stored() || d.type == FieldType::Memo || d.type == FieldType::Blob)
            throw DbError(DbError::Category::Usage, nome_ + ": o campo '" + d.name + "' não pode ser usado em um índice");
    }
    const auto descendentes = resolveFields(desc);
    std::vector<bool> flags;
    for (int c : lista) flags.push_back(std::find(descendentes.begin(), descendentes.end(), c) != descendentes.end());
    auto indice = std::make_unique<Index>(lista, flags, linhas_);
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
    trocaIndice(std::string(lista), {});
}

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

void Dataset::trocaIndice(std::string campos, std::string nome)
{
    const std::string antigoCampos = indiceCampos_, antigoNome = indiceNome_;
    indiceCampos_ = std::move(campos);
    indiceNome_ = std::move(nome);
    faixaAtiva_ = false;
    faixa_.reset();
    try {
        rebuildActiveIndex();
    } catch (...) {
        indiceCampos_ = antigoCampos;
        indiceNome_ = antigoNome;
        rebuildActiveIndex();
        throw;
    }
    notifyReset();
}

// --- search ---

std::vector<Value> Dataset::convertKey(const std::vector<int>& campos, std::span<const Value> valores, bool& ok) const
{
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

IndexHash& Dataset::hashFor(const std::vector<int>& campos) const
{
    auto& h = hashes_[keyOf(campos)];
    if (!h) {
        h = std::make_unique<IndexHash>(campos, linhas_);
        h->rebuild(ordem_);
    }
    return *h;
}

std::optional<RowId> Dataset::findRow(const std::vector<int>& campos, std::span<const Value> chave) const
{
    const bool filtra = hasViewFilter();
    auto aceita = [&](RowId r) { return !filtra || visible(r); };
    // Rows with equal values in all the fields of the current index follow their natural order, as
    // the hashed buckets do; only a shorter prefix of the index needs its ordered search.
    const bool prefixoDoIndice = indiceAtivo_ && indiceAtivo_->fields().size() > campos.size() &&
                                 std::equal(campos.begin(), campos.end(), indiceAtivo_->fields().begin());
    const bool todoOIndice = indiceAtivo_ && indiceAtivo_->fields() == campos;
    if (prefixoDoIndice) return indiceAtivo_->findFirst(chave, aceita);
    const bool armazenados = std::all_of(campos.begin(), campos.end(),
                                         [this](int c) { return estrutura_[static_cast<std::size_t>(c)].stored(); });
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
    hashFor(campos).forEachMatch(chave, [&](RowId r) {
        if (!aceita(r)) return true;
        if (!indiceAtivo_ || todoOIndice) {
            melhor = r;
            return false;
        }
        if (!melhor || indiceAtivo_->compareRows(r, *melhor) < 0) melhor = r;
        return true;
    });
    return melhor;
}

bool Dataset::locate(std::string_view campos, std::span<const Value> valores)
{
    checkBrowseMode();
    const std::vector<int>& lista = resolveFieldsCached(campos);
    if (lista.empty() || lista.size() != valores.size())
        throw DbError(DbError::Category::Usage, nome_ + ": a busca precisa de um valor para cada campo");
    bool ok = false;
    const auto chave = convertKey(lista, valores, ok);
    if (!ok) return false;
    const auto r = findRow(lista, chave);
    if (!r) return false;
    moveTo(*r);
    return true;
}

Value Dataset::lookup(std::string_view campos, std::span<const Value> valores, std::string_view resultado) const
{
    if (!active()) return {};
    const std::vector<int> lista = resolveFieldsCached(campos);
    const int res = fieldIndex(resultado);
    if (res < 0) throwFieldNotFound(resultado);
    if (lista.size() != valores.size()) return {};
    bool ok = false;
    const auto chave = convertKey(lista, valores, ok);
    if (!ok) return {};
    const auto r = findRow(lista, chave);
    return r ? rowValue(*r, res) : Value{};
}

bool Dataset::findKey(std::span<const Value> valores)
{
    checkBrowseMode();
    if (!indiceAtivo_) throw DbError(DbError::Category::Usage, nome_ + ": não há índice ativo para a busca");
    if (valores.empty() || valores.size() > indiceAtivo_->fields().size())
        throw DbError(DbError::Category::Usage, nome_ + ": número de valores da chave inválido");
    std::vector<int> campos(indiceAtivo_->fields().begin(),
                            indiceAtivo_->fields().begin() + static_cast<std::ptrdiff_t>(valores.size()));
    bool ok = false;
    const auto chave = convertKey(campos, valores, ok);
    if (!ok) return false;
    const auto r = findRow(campos, chave);
    if (!r) return false;
    moveTo(*r);
    return true;
}

void Dataset::findNearest(std::span<const Value> valores)
{
    checkBrowseMode();
    if (!indiceAtivo_) throw DbError(DbError::Category::Usage, nome_ + ": não há índice ativo para a busca");
    std::vector<int> campos(indiceAtivo_->fields().begin(),
                            indiceAtivo_->fields().begin() +
                                static_cast<std::ptrdiff_t>(std::min(valores.size(), indiceAtivo_->fields().size())));
    bool ok = false;
    const auto chave = convertKey(campos, valores, ok);
    if (!ok) throw DbError(DbError::Category::Conversion, nome_ + ": valor de chave inválido");
    const auto& v = view();
    auto it = std::lower_bound(v.begin(), v.end(), std::span<const Value>(chave),
                               [this](RowId r, std::span<const Value> k) { return indiceAtivo_->compareKey(r, k) < 0; });
    const std::size_t p = it == v.end() ? (v.empty() ? 0 : v.size() - 1) : static_cast<std::size_t>(it - v.begin());
    placeCursor(p);
    eof_ = bof_ = atual_ == SemLinha;
    fireScroll();
}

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
    filtroTexto_.clear();
    visaoValida_ = false;
    ++versaoVisao_;
    if (active() && filtrado_) {
        notifyReset();
        first();
    }
}

void Dataset::setFilterText(std::string_view texto)
{
    std::vector<std::string> nomes;
    auto predicado = Filter::parse(texto, &nomes);
    if (active())
        for (const auto& n : nomes)
            if (fieldIndex(n) < 0) throwFieldNotFound(n);
    setFilter(std::move(predicado));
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
    const Field& f = field(campo);
    const auto& v = view();
    const FieldType t = f.type();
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
    auto& l = linhas_[r];
    switch (l.status) {
    case RowStatus::Inserted:
        if (l.live) {
            indexRemove(r);
            eraseFromOrder(r);
            l.live = false;
        }
        l.values.clear();
        l.status = RowStatus::Unmodified;
        break;
    case RowStatus::Modified:
        indexRemove(r);
        l.values = std::move(l.original);
        l.original.clear();
        l.status = RowStatus::Unmodified;
        indexAdd(r);
        break;
    case RowStatus::Deleted:
        l.values = std::move(l.original);
        l.original.clear();
        l.status = RowStatus::Unmodified;
        l.live = true;
        insertIntoOrder(r);
        indexAdd(r);
        break;
    case RowStatus::Unmodified: break;
    }
    unmarkChanged(r);
    ++versaoDados_;
    visaoValida_ = false;
    ++versaoVisao_;
}

void Dataset::acceptRow(RowId r)
{
    auto& l = linhas_[r];
    if (l.status == RowStatus::Deleted) l.values.clear();
    l.original.clear();
    l.status = RowStatus::Unmodified;
    unmarkChanged(r);
}

void Dataset::cancelUpdates()
{
    if (!active()) return;
    if (estado_ == DatasetState::Edit || estado_ == DatasetState::Insert) cancel();
    const auto pendentes = alteracoes_;
    for (auto it = pendentes.rbegin(); it != pendentes.rend(); ++it) revertRow(it->second);
    placeCursor(0);
    eof_ = bof_ = atual_ == SemLinha;
    notifyReset();
}

void Dataset::mergeChangeLog()
{
    if (!active()) return;
    checkBrowseMode();
    const auto pendentes = alteracoes_;
    for (const auto& [seq, r] : pendentes) acceptRow(r);
}

std::string Dataset::targetTable() const
{
    std::string tabela = tabelaUpdate_;
    if (tabela.empty())
        for (const auto& d : estrutura_)
            if (d.kind == FieldKind::Data && !d.relation.empty()) {
                tabela = d.relation;
                break;
            }
    if (tabela.empty())
        throw DbError(DbError::Category::Usage, nome_ + ": não foi possível determinar a tabela para gravar as alterações");
    if (!validIdentifier(tabela))
        throw DbError(DbError::Category::Usage, nome_ + ": nome de tabela inválido: " + tabela);
    return tabela;
}

std::string Dataset::columnOf(int campo) const
{
    const FieldDef& d = estrutura_[static_cast<std::size_t>(campo)];
    return d.origin.empty() ? d.name : d.origin;
}

bool Dataset::sendable(int campo, const std::string& tabela) const
{
    const FieldDef& d = estrutura_[static_cast<std::size_t>(campo)];
    return d.kind == FieldKind::Data && d.flags.update && !d.readOnly &&
           (d.relation.empty() || FieldConvert::sameName(d.relation, tabela)) && validIdentifier(columnOf(campo));
}

std::vector<int> Dataset::keyFields(const std::string& tabela)
{
    std::vector<int> chave;
    for (std::size_t i = 0; i < estrutura_.size(); ++i)
        if (estrutura_[i].kind == FieldKind::Data && estrutura_[i].flags.key) chave.push_back(static_cast<int>(i));
    if (!chave.empty()) return chave;
    for (const auto& coluna : conexao_->primaryKey(tabela)) {
        int achado = -1;
        for (std::size_t i = 0; i < estrutura_.size() && achado < 0; ++i) {
            const FieldDef& d = estrutura_[i];
            if (d.kind == FieldKind::Data && FieldConvert::sameName(columnOf(static_cast<int>(i)), coluna) &&
                (d.relation.empty() || FieldConvert::sameName(d.relation, tabela)))
                achado = static_cast<int>(i);
        }
        if (achado < 0) return {};
        chave.push_back(achado);
    }
    return chave;
}

void Dataset::applyRow(RowId r, UpdateKind tipo, const std::string& tabela, const std::vector<int>& chave,
                       std::unordered_map<std::string, Statement>& preparados)
{
    // Rows of one apply mostly share their statement text: prepare each text once.
    auto executa = [&](const std::string& sql, const Params& p) {
        auto it = preparados.find(sql);
        if (it == preparados.end()) it = preparados.emplace(sql, conexao_->prepare(sql)).first;
        return it->second.execute(p);
    };
    Restore<DatasetState> estado(estado_, DatasetState::Apply);
    Restore<RowId> linhaAplicada(linhaAplicada_, r);
    bool aplicado = false;
    if (beforeUpdateRecord) beforeUpdateRecord(*this, tipo, aplicado);
    if (!aplicado) {
        const auto& l = linhas_[r];
        Params p;
        std::string sql;
        auto where = [&]() {
            if (chave.empty())
                throw DbError(DbError::Category::Usage,
                              nome_ + ": a tabela " + tabela + " não tem chave para localizar o registro");
            std::string w = " WHERE ";
            for (std::size_t i = 0; i < chave.size(); ++i) {
                const Value& antigo = l.original.empty() ? l.values[static_cast<std::size_t>(chave[i])]
                                                         : l.original[static_cast<std::size_t>(chave[i])];
                if (i) w += " AND ";
                if (isNull(antigo))
                    w += columnOf(chave[i]) + " IS NULL";
                else {
                    const std::string nomeP = parameterName('K', i);
                    w += columnOf(chave[i]) + " = :" + nomeP;
                    p.set(nomeP, antigo);
                }
            }
            return w;
        };
        if (tipo == UpdateKind::Insert) {
            std::string colunas, valores;
            int n = 0;
            for (std::size_t i = 0; i < estrutura_.size(); ++i) {
                if (!sendable(static_cast<int>(i), tabela) || isNull(l.values[i])) continue;
                const std::string nomeP = parameterName('P', static_cast<std::size_t>(n));
                colunas += (n ? ", " : "") + columnOf(static_cast<int>(i));
                valores += (n ? ", :" : ":") + nomeP;
                p.set(nomeP, l.values[i]);
                ++n;
            }
            sql = n ? "INSERT INTO " + tabela + " (" + colunas + ") VALUES (" + valores + ")"
                    : "INSERT INTO " + tabela + " DEFAULT VALUES";
            executa(sql, p);
        } else if (tipo == UpdateKind::Modify) {
            std::string sets;
            int n = 0;
            for (std::size_t i = 0; i < estrutura_.size(); ++i) {
                if (!sendable(static_cast<int>(i), tabela) ||
                    FieldConvert::compare(l.values[i], l.original[i]) == 0)
                    continue;
                const std::string nomeP = parameterName('P', static_cast<std::size_t>(n));
                sets += (n ? ", " : "") + columnOf(static_cast<int>(i)) + " = :" + nomeP;
                p.set(nomeP, l.values[i]);
                ++n;
            }
            if (n) {
                sql = "UPDATE " + tabela + " SET " + sets + where();
                if (executa(sql, p) == 0)
                    throw DbError(DbError::Category::Statement, "Registro não encontrado ou alterado por outro usuário");
            }
        } else {
            sql = "DELETE FROM " + tabela + where();
            if (executa(sql, p) == 0)
                throw DbError(DbError::Category::Statement, "Registro não encontrado ou alterado por outro usuário");
        }
    }
    if (afterUpdateRecord) afterUpdateRecord(*this, tipo);
}

int Dataset::applyUpdates(int maxErrors)
{
    checkBrowseMode();
    if (alteracoes_.empty()) return 0;
    if (!conexao_) throw DbError(DbError::Category::Usage, nome_ + ": conjunto de dados sem conexão");
    const std::string tabela = targetTable();
    const std::vector<int> chave = keyFields(tabela);

    // A savepoint name of this dataset and this apply, so an apply run from another's event does not
    // take over the outer one's savepoint.
    const bool proprio = !conexao_->inTransaction();
    const std::string savepoint = "SP_APLICA_" + std::to_string(reinterpret_cast<std::uintptr_t>(this) % 1000000007u) +
                                  "_" + std::to_string(++aplicacoes_);
    if (proprio) conexao_->startTransaction();
    else conexao_->execute("SAVEPOINT " + savepoint);

    std::unordered_map<std::string, Statement> preparados;
    std::vector<RowId> aplicadas;
    std::vector<std::pair<RowId, ReconcileAction>> recusadas;
    bool excedeu = false;
    try {
        const auto pendentes = alteracoes_;
        for (const auto& [seq, r] : pendentes) {
            const RowStatus st = linhas_[r].status;
            const UpdateKind tipo = st == RowStatus::Inserted ? UpdateKind::Insert
                                    : st == RowStatus::Deleted ? UpdateKind::Delete
                                                               : UpdateKind::Modify;
            try {
                applyRow(r, tipo, tabela, chave, preparados);
                aplicadas.push_back(r);
            } catch (const DbError& e) {
                ReconcileAction acao = ReconcileAction::Skip;
                {
                    Restore<DatasetState> estado(estado_, DatasetState::Apply);
                    Restore<RowId> linhaAplicada(linhaAplicada_, r);
                    if (onUpdateError) onUpdateError(*this, e, tipo);
                    if (onReconcileError) acao = onReconcileError(*this, e, tipo);
                }
                recusadas.emplace_back(r, acao);
                if (maxErrors >= 0 && static_cast<int>(recusadas.size()) > maxErrors) {
                    excedeu = true;
                    break;
                }
            }
        }
        if (excedeu) {
            if (proprio) conexao_->rollback();
            else conexao_->execute("ROLLBACK TO SAVEPOINT " + savepoint);
        } else {
            if (proprio) conexao_->commit();
            else conexao_->execute("RELEASE SAVEPOINT " + savepoint);
        }
    } catch (...) {
        if (proprio && conexao_->inTransaction()) {
            try {
                conexao_->rollback();
            } catch (...) {
            }
        }
        throw;
    }
    if (!excedeu)
        for (RowId r : aplicadas) acceptRow(r);
    for (const auto& [r, acao] : recusadas)
        if (acao == ReconcileAction::Cancel) revertRow(r);
    posVersao_ = 0;
    notifyReset();
    return static_cast<int>(recusadas.size());
}

// --- packets ---

DataPacket Dataset::data() const
{
    checkActive();
    DataPacket p;
    std::vector<std::size_t> armazenados;
    for (std::size_t i = 0; i < estrutura_.size(); ++i)
        if (estrutura_[i].stored()) {
            armazenados.push_back(i);
            p.fields.push_back(estrutura_[i]);
            p.fields.back().lookupDataset = nullptr;
        }
    p.rows.reserve(ordem_.size());
    for (RowId r : ordem_) {
        std::vector<Value> linha;
        linha.reserve(armazenados.size());
        for (std::size_t i : armazenados) linha.push_back(linhas_[r].values[i]);
        p.rows.push_back(std::move(linha));
    }
    return p;
}

void Dataset::setData(const DataPacket& pacote)
{
    close();
    std::vector<FieldDef> dados = pacote.fields;
    buildFields(std::move(dados));
    std::vector<std::size_t> posicoes;
    for (const auto& d : pacote.fields) posicoes.push_back(static_cast<std::size_t>(fieldIndex(d.name)));
    std::vector<DatasetRow> linhas(pacote.rows.size());
    for (std::size_t i = 0; i < pacote.rows.size(); ++i) {
        linhas[i].values.assign(estrutura_.size(), Value{});
        const auto& origem = pacote.rows[i];
        for (std::size_t c = 0; c < origem.size() && c < posicoes.size(); ++c)
            linhas[i].values[posicoes[c]] = FieldConvert::toFieldType(origem[c], estrutura_[posicoes[c]]);
    }
    openWithRows(std::move(linhas));
    if (afterOpen) afterOpen(*this);
}

void Dataset::saveToFile(const std::filesystem::path& caminho) const
{
    const std::string xml = data().toXml();
    try {
        GravaArquivoAtomico(caminho, xml);
    } catch (const DbError&) {
        throw;
    } catch (const std::exception& e) {
        throw DbError(DbError::Category::Usage, e.what());
    }
}

void Dataset::loadFromFile(const std::filesystem::path& caminho)
{
    std::ifstream f(caminho, std::ios::binary);
    if (!f) throw DbError(DbError::Category::Usage, "Não foi possível abrir o arquivo " + caminho.string());
    std::ostringstream conteudo;
    conteudo << f.rdbuf();
    DataPacket p;
    try {
        p = DataPacket::fromXml(conteudo.str());
    } catch (DbError& e) {
        throw DbError(DbError::Category::Usage, std::string(e.what()) + " (" + caminho.string() + ")");
    }
    setData(p);
}

Bytes Dataset::saveToBytes() const { return Bytes{data().toXml()}; }

void Dataset::loadFromBytes(const Bytes& bytes) { setData(DataPacket::fromXml(bytes.data)); }

// --- display coupling ---

void Dataset::addObserver(DatasetObserver* observador)
{
    if (observador && std::find(observadores_.begin(), observadores_.end(), observador) == observadores_.end())
        observadores_.push_back(observador);
}

void Dataset::removeObserver(DatasetObserver* observador) { std::erase(observadores_, observador); }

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
    if (controlsDisabled() || observadores_.empty()) return;
    const int p = recNo() - 1;
    for (auto* o : observadores_) o->currentRowMoved(p);
}

} // namespace audesp::db
