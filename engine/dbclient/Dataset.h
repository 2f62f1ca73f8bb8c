#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dbclient/Connection.h"
#include "dbclient/DataPacket.h"
#include "dbclient/DatasetAbort.h"
#include "dbclient/DatasetControlsGuard.h"
#include "dbclient/DatasetObserver.h"
#include "dbclient/DatasetRecord.h"
#include "dbclient/DatasetRow.h"
#include "dbclient/DbError.h"
#include "dbclient/Field.h"
#include "dbclient/FieldDef.h"
#include "dbclient/Filter.h"
#include "dbclient/IndexDef.h"
#include "dbclient/RowStore.h"
#include "dbclient/Value.h"

namespace audesp::db {

class Index;
class IndexHash;

enum class DatasetState { Inactive, Browse, Edit, Insert, CalcFields, Apply };
enum class UpdateKind { Insert, Modify, Delete };
// What happens to a row the database refused: Skip and Correct keep it pending as typed (counted as
// refused), Cancel brings back its values from before the change (a refused delete comes back).
enum class ReconcileAction { Skip, Cancel, Correct };
// What onPostError decides: Fail passes the error on, Abort drops it silently (the record stays in
// Edit or Insert state).
enum class PostErrorAction { Fail, Abort };

// The program's in-memory dataset: a table of typed fields held wholly in memory, filled by
// createDataSet (empty, from field definitions), by a query (open) or from a data packet (file, blob,
// another dataset), with navigation, filters, ordered indexes, exact-match searches, a change log and
// the write-back of that log to one table (applyUpdates).
//
// Order and visibility: rows are visited in the current index's order (natural order of arrival when
// none), and only those the filter (when filtered) and the range let through; recordCount, recNo,
// navigation, locate, findKey and the aggregates all honour them.
//
// Searches never scan: locate uses the current index when its leading fields are the ones searched,
// else a hashed lookup index built once per field list and kept current on every post and delete.
//
// Field names are unique, case-insensitively: field definitions or a packet that repeat a name are
// refused (DbError, Usage) before anything changes. In a query result a repeated column name
// (SELECT A.ID, B.ID ...) is renamed as the suite's platform does: the second ID becomes ID_1, the
// third ID_2, and so on, skipping a name the result already has.
//
// Errors: a missing field throws DbError (Usage) "<name>: Field '<NAME>' not found"; misuse
// (editing an inactive dataset, writing in Browse state) throws DbError (Usage) with a Portuguese
// text; a failed conversion throws DbError (Conversion). A failed operation leaves the data as it was.
// DatasetAbort thrown by an event handler stops the operation silently.
//
// Not copyable or movable: fields, filters and observers refer to it.
class Dataset {
public:
    explicit Dataset(std::string nome = {});
    virtual ~Dataset();
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;

    const std::string& name() const { return nome_; }
    void setName(std::string nome) { nome_ = std::move(nome); }

    // --- shape ---
    // The definitions used by createDataSet; calculated and lookup definitions are also kept when a
    // query or a packet opens the dataset (their fields follow the data fields).
    void setFieldDefs(std::vector<FieldDef> defs);
    void addFieldDef(FieldDef def);
    const std::vector<FieldDef>& fieldDefs() const { return defs_; }
    // Closes, builds the fields from the definitions and opens empty. Throws DbError (Usage) for a
    // repeated name before closing.
    void createDataSet();
    // Drops every row and the change log; the dataset stays open.
    void emptyDataSet();

    // --- query ---
    void setConnection(Connection* conexao) { conexao_ = conexao; }
    Connection* connection() const { return conexao_; }
    void setCommandText(std::string texto) { comando_ = std::move(texto); }
    const std::string& commandText() const { return comando_; }
    Params& params() { return params_; }
    // Runs the command on the connection and holds its whole result (DB layer types become the field
    // types; NOT NULL columns are left for the database to check; expression columns and columns of
    // other tables are never sent back; flags, readOnly and required of a data definition of the same
    // name given in setFieldDefs apply; repeated column names are renamed, see above).
    // The rows are built as they are fetched (see Cursor); an EXECUTE PROCEDURE that returns values
    // gives one row, and a statement that returns none is refused unrun. Keeps the filter, the index
    // field names and the index name. Throws DbError from the database, or (Usage) with no connection,
    // for a statement without rows, or when the filter or the index names a field the result lacks;
    // stays closed then, with its fields as they were.
    void open();
    // Closes (cancelling an edit); closing a closed dataset does nothing.
    void close();
    // Closes and opens again.
    void refresh();
    bool active() const { return estado_ != DatasetState::Inactive; }
    DatasetState state() const { return estado_; }

    // --- fields ---
    int fieldCount() const { return static_cast<int>(campos_.size()); }
    Field& field(std::string_view nome);
    const Field& field(std::string_view nome) const;
    Field* findField(std::string_view nome);
    const Field* findField(std::string_view nome) const;
    Field& fieldAt(int indice) { return *campos_[static_cast<std::size_t>(indice)]; }
    const FieldDef& fieldDef(int indice) const { return estrutura_[static_cast<std::size_t>(indice)]; }
    // -1 when missing.
    int fieldIndex(std::string_view nome) const;
    // Bumped whenever the field list is rebuilt (filters cache field positions by it).
    std::uint64_t structureVersion() const { return versaoEstrutura_; }

    // --- navigation ---
    void first();
    void next();
    void prior();
    void last();
    // Moves by n rows (negative: back); false when it hit an end.
    bool moveBy(int n);
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    bool isEmpty() const { return recordCount() == 0; }
    int recordCount() const;
    // 1-based position of the current row among the visible rows; 0 when there is none.
    int recNo() const;
    // Moves to the 1-based position.
    void setRecNo(int n);
    // The value of a field in the visible row at a 0-based position, without moving (for views of the
    // data); NULL outside the rows.
    Value valueAt(int posicao, int campo) const;

    // --- editing ---
    void append();
    void insert();
    void edit();
    void post();
    void cancel();
    // Deletes the current row; the next row becomes current.
    void remove();
    bool modified() const { return modificado_; }

    // --- order ---
    // ";"-list of 1 to 16 fields (a trailing ';' accepted); "" removes the order. Clears indexName.
    void setIndexFieldNames(std::string_view lista);
    const std::string& indexFieldNames() const { return indiceCampos_; }
    void addIndex(std::string nome, std::string campos, std::string camposDesc = {});
    void deleteIndex(std::string_view nome);
    const std::vector<IndexDef>& indexDefs() const { return indices_; }
    // Activates a named index; "" removes the order. Clears indexFieldNames.
    void setIndexName(std::string_view nome);
    const std::string& indexName() const { return indiceNome_; }

    // --- search ---
    // Moves to the first visible row (in the current order) whose fields equal the values: exact,
    // case-sensitive, whole-value; each value converted to its field's type (the text "12" finds the
    // integer 12; a value the type cannot take finds nothing); NULL finds NULL. Posts a pending edit
    // first. False (cursor unchanged) when no row matches.
    bool locate(std::string_view campos, std::span<const Value> valores);
    bool locate(std::string_view campos, std::initializer_list<Value> valores)
    {
        return locate(campos, std::span<const Value>(valores.begin(), valores.size()));
    }
    bool locate(std::string_view campo, const Value& valor) { return locate(campo, std::span<const Value>(&valor, 1)); }
    // The value of `resultado` of the row locate would find, without moving; NULL when none.
    Value lookup(std::string_view campos, std::span<const Value> valores, std::string_view resultado) const;
    // On the current index: the first visible row whose leading key fields equal the values.
    // Throws DbError (Usage) when there is no current index.
    bool findKey(std::span<const Value> valores);
    bool findKey(std::initializer_list<Value> valores)
    {
        return findKey(std::span<const Value>(valores.begin(), valores.size()));
    }
    // On the current index: the first visible row whose key is >= the values (the last row when
    // none is).
    void findNearest(std::span<const Value> valores);
    // Narrows the visible rows to those whose leading key fields lie between the two key lists
    // (inclusive) on the current index, until cancelRange; applyRange applies it again (after an
    // index change).
    void setRange(std::vector<Value> inicio, std::vector<Value> fim);
    void applyRange();
    void cancelRange();

    // --- filter ---
    void setFilter(Filter::Predicate predicado);
    // Parses the expression (see Filter::parse); "" removes the filter. Throws for a bad text or a
    // missing field, and then keeps the previous filter.
    void setFilterText(std::string_view texto);
    const std::string& filterText() const { return filtroTexto_; }
    void setFiltered(bool ligado);
    bool filtered() const { return filtrado_; }

    // --- aggregates over the visible rows (NULLs skipped) ---
    // Decimal fields sum exactly as Decimal, integers as int64, floats as double; NULL for no value.
    Value sum(std::string_view campo) const;
    Value min(std::string_view campo) const;
    Value max(std::string_view campo) const;
    int count(std::string_view campo) const;

    // --- change log and write-back ---
    int changeCount() const { return static_cast<int>(pendentes_); }
    RowStatus updateStatus() const;
    // Sends the pending changes, in the order they were made, to the table (see UpdateResolver for the
    // statements): inside a transaction of its own when the connection has none (committed at the
    // end), else inside the caller's behind a savepoint. A refused row goes to onUpdateError and
    // onReconcileError (none: it stays pending). Once more than maxErrors rows were refused
    // (maxErrors >= 0) the apply stops and everything it sent is undone, and all changes stay pending
    // (but for rows a reconcile handler cancelled). Any exception other than a row's refusal (from an
    // event handler, or the commit) also undoes everything the apply sent and leaves every change
    // pending, and then reaches the caller.
    // Applied changes merge into the data. Returns the number of refused rows.
    int applyUpdates(int maxErrors = -1);
    // Drops every pending change: rows get back their values, inserted rows go, deleted rows return.
    void cancelUpdates();
    // Accepts the pending changes as the data, without sending them.
    void mergeChangeLog();
    void setUpdateTableName(std::string tabela) { tabelaUpdate_ = std::move(tabela); }
    const std::string& updateTableName() const { return tabelaUpdate_; }

    // --- packets and files ---
    DataPacket data() const;
    // Replaces fields and rows with the packet's (the dataset ends open, without pending changes).
    // A packet that cannot be loaded (a repeated field name, a value its field cannot take, a filter
    // or an index naming a field it lacks) throws DbError and leaves fields, rows and changes as they
    // were.
    void setData(const DataPacket& pacote);
    // The client-dataset XML packet format of the platform. Throw DbError (Usage) with a Portuguese
    // text for a file that cannot be written or read; a failed save leaves the previous file whole
    // (written aside, then renamed), a failed load leaves the dataset unchanged.
    void saveToFile(const std::filesystem::path& caminho) const;
    void loadFromFile(const std::filesystem::path& caminho);
    Bytes saveToBytes() const;
    void loadFromBytes(const Bytes& bytes);

    // --- display coupling ---
    [[nodiscard]] DatasetControlsGuard disableControls() { return DatasetControlsGuard(*this); }
    bool controlsDisabled() const { return controlesDesligados_ > 0; }
    void addObserver(DatasetObserver* observador);
    void removeObserver(DatasetObserver* observador);

    // --- events ---
    using Event = std::function<void(Dataset&)>;
    Event beforeOpen, afterOpen, afterScroll, beforeClose, afterClose, onNewRecord, beforeInsert, afterInsert,
        beforeEdit, beforePost, afterPost, beforeCancel, beforeDelete, afterDelete, onCalcFields;
    std::function<PostErrorAction(Dataset&, const std::exception&)> onPostError;
    // During these the active record is the row being applied: fields read its values (oldValue: the
    // value before the change) and writes go straight into it (a drawn key is sent and kept).
    // beforeUpdateRecord may set `aplicado` to true to say it wrote the row itself; a DbError it
    // throws refuses the row. afterUpdateRecord runs only for a row the database accepted.
    std::function<void(Dataset&, UpdateKind, bool& aplicado)> beforeUpdateRecord;
    std::function<void(Dataset&, UpdateKind)> afterUpdateRecord;
    std::function<void(Dataset&, const DbError&, UpdateKind)> onUpdateError;
    std::function<ReconcileAction(Dataset&, const DbError&, UpdateKind)> onReconcileError;

    int tag = 0;

    // --- for Field, DatasetRecord and the controls guard ---
    Value activeValue(int campo) const;
    Value activeOldValue(int campo) const;
    void setActiveValue(int campo, const Value& valor);
    // The same for a text, without building a Value when the field takes it as it is.
    void setActiveText(int campo, std::string_view texto);
    Value rowValue(RowId linha, int campo) const;
    void enableControls();
    void disableControlsCount() { ++controlesDesligados_; }

protected:
    // Hooks of specialisations; the defaults call the events.
    virtual void doBeforeOpen();
    virtual void doOnNewRecord();
    virtual void doBeforePost();
    [[noreturn]] void throwFieldNotFound(std::string_view nome) const;

private:
    friend class UpdateResolver;
    static constexpr RowId SemLinha = static_cast<RowId>(-1);
    // Source of the calculated values held in the cache: a row or the edit buffer.
    static constexpr RowId Buffer = static_cast<RowId>(-2);

    // A field list as it will be built: the definitions and the position of each upper-case name.
    struct Estrutura {
        std::vector<FieldDef> campos;
        std::unordered_map<std::string, int> porNome;
    };
    // The fields and direction of the active order in a structure; empty fields for none.
    struct Ordem {
        std::vector<int> campos;
        std::vector<bool> descendentes;
    };

    void checkActive() const;
    void checkBrowseMode();
    // The data fields followed by the calculated and lookup definitions the data does not name.
    // Throws DbError (Usage) for a repeated name; nothing changes.
    Estrutura planStructure(std::vector<FieldDef> dados) const;
    std::vector<FieldDef> queryFields(const std::vector<ColumnInfo>& colunas) const;
    // Throws the errors an open with this structure would meet (filter or index naming a missing
    // field, a field no index can hold); nothing changes.
    void checkFits(const Estrutura& e) const;
    // The field list and descending list of the active order; throws for an unknown index name.
    std::pair<std::string, std::string> orderLists() const;
    Ordem orderIn(const std::vector<FieldDef>& estrutura, const std::unordered_map<std::string, int>& porNome) const;
    // Installs the structure; fields of a name the new one keeps stay the same objects.
    void installStructure(Estrutura e);
    void openWithRows(RowStore linhas);
    void resetRows();
    void dropCaches();
    void fireScroll();
    void notifyReset();
    void notifyMoved();

    bool visible(RowId r) const;
    bool hasViewFilter() const;
    const std::vector<RowId>& view() const;
    int compareInView(RowId a, RowId b) const;
    std::size_t positionOf(RowId r) const;
    void placeCursor(std::size_t pos);
    void syncCursor() const;
    RowId currentRow() const;
    void moveTo(RowId r);

    std::vector<Value> convertKey(std::span<const int> campos, std::span<const Value> valores, bool& ok) const;
    // The values as the fields store them: `valores` itself when they already are, else converted
    // copies in `convertidos`. False when a value cannot take its field's type.
    bool searchKey(std::span<const int> campos, std::span<const Value> valores, std::vector<Value>& convertidos,
                   std::span<const Value>& chave) const;
    std::vector<int> resolveFields(std::string_view lista) const;
    // The last field list searched, resolved (searches repeat one list many times).
    const std::vector<int>& resolveFieldsCached(std::string_view lista) const
    {
        if (buscaVersao_ == versaoEstrutura_ && buscaLista_.size() == lista.size()) {
            std::size_t i = 0;
            while (i < lista.size() && buscaLista_[i] == lista[i]) ++i;
            if (i == lista.size()) return buscaCampos_;
        }
        return resolveFieldsAnew(lista);
    }
    const std::vector<int>& resolveFieldsAnew(std::string_view lista) const;
    IndexHash& hashFor(std::span<const int> campos) const;
    std::optional<RowId> findRow(std::span<const int> campos, std::span<const Value> chave) const;
    void rebuildActiveIndex();
    // Makes the field list or the named index the active order; on failure the old one stays.
    void trocaIndice(std::string campos, std::string nome);
    void indexAdd(RowId r);
    void indexRemove(RowId r);
    void rebuildAllIndexes();
    std::int64_t ordinalBefore(RowId antes);
    void insertIntoOrder(RowId r);
    void eraseFromOrder(RowId r);
    void markChanged(RowId r);
    void unmarkChanged(RowId r);
    std::vector<RowId> pendingRows() const;
    void revertRow(RowId r);
    void acceptRow(RowId r);
    void checkRequired() const;
    // `v` in the stored form of the field's type, as a buffer cell.
    Cell bufferCell(std::size_t campo, const Value& v);
    Cell bufferBytesCell(std::size_t campo, Cell::Tag tipo, std::string_view bytes);
    void writeBuffer(std::size_t campo, Cell celula);
    void doPost();
    const Value& calculated(RowId fonte, int campo) const;
    Value resolveLookup(RowId fonte, int campo) const;

    std::string nome_;
    std::vector<FieldDef> defs_;       // definitions as given (for createDataSet)
    std::vector<FieldDef> estrutura_;  // definitions of the fields as built
    std::vector<std::unique_ptr<Field>> campos_;
    std::vector<std::unique_ptr<Field>> aposentados_;  // fields of an earlier structure, kept alive
    std::unordered_map<std::string, int> porNome_;     // upper-case name -> position
    std::uint64_t versaoEstrutura_ = 0;

    Connection* conexao_ = nullptr;
    std::string comando_;
    Params params_;
    std::string tabelaUpdate_;

    DatasetState estado_ = DatasetState::Inactive;
    RowStore linhas_;
    std::vector<RowId> ordem_;  // live rows in natural order (sorted by ordinal)
    std::int64_t proximoOrdinal_ = 0;
    // Pending changes in the order of their first change (RowMeta::changeSeq is the 1-based place);
    // a change that goes leaves SemLinha behind, squeezed out now and then.
    std::vector<RowId> alteracoes_;
    std::size_t pendentes_ = 0;

    // Cursor.
    mutable RowId atual_ = SemLinha;
    mutable std::size_t pos_ = 0;
    mutable std::uint64_t posVersao_ = 0;    // view version at which pos_ is right
    mutable std::uint64_t linhaVersao_ = 0;  // view version at which atual_ is a visible row
    bool eof_ = true;
    bool bof_ = true;

    // Edit buffer.
    // A cell per field; the bytes of its long texts, blobs and wide decimals wait in bufferBytes_ (a
    // string per field, whose room serves row after row) until a post copies them into the rows.
    std::vector<Cell> buffer_;
    std::vector<std::string> bufferBytes_;
    bool modificado_ = false;
    bool inserindoNoFim_ = true;
    RowId linhaAplicada_ = SemLinha;
    RowId linhaCalculo_ = SemLinha;
    DatasetState estadoAntesCalculo_ = DatasetState::Inactive;

    // Order and view.
    std::vector<IndexDef> indices_;
    std::string indiceCampos_;
    std::string indiceNome_;
    std::unique_ptr<Index> indiceAtivo_;
    mutable std::vector<std::unique_ptr<IndexHash>> hashes_;
    mutable IndexHash* hashRecente_ = nullptr;
    std::optional<std::pair<std::vector<Value>, std::vector<Value>>> faixa_;
    bool faixaAtiva_ = false;
    Filter::Predicate filtro_;
    std::string filtroTexto_;
    bool filtrado_ = false;
    mutable std::vector<RowId> visao_;
    mutable bool visaoValida_ = false;
    mutable std::uint64_t versaoVisao_ = 1;

    // Calculated values of one record.
    mutable RowId calcFonte_ = SemLinha;
    mutable std::uint64_t calcVersao_ = 0;
    mutable std::vector<Value> calcValores_;
    std::uint64_t versaoDados_ = 1;
    mutable bool calculando_ = false;

    // The last field list searched, resolved (searches repeat the same list many times).
    mutable std::string buscaLista_;
    mutable std::uint64_t buscaVersao_ = 0;
    mutable std::vector<int> buscaCampos_;

    int controlesDesligados_ = 0;
    std::vector<DatasetObserver*> observadores_;
};

}  // namespace audesp::db
