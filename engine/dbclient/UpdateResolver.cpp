/*
 * Writes a dataset's pending rows back to one table, with at most one statement a row, inside a
 * transaction scope. `apply` settles the table and the key first, because the statement builders
 * read both, then sends the rows and sorts them into applied and refused. It merges or reverts
 * rows in the dataset only after the commit or rollback. Updates and deletes find their row by the
 * key's old values, and a count of zero affected rows is a refusal like any database error.
 */
#include "dbclient/UpdateResolver.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "dbclient/Dataset.h"
#include "dbclient/FieldConvert.h"
#include "dbclient/Restore.h"

namespace audesp::db {

namespace {

// These names are joined into the SQL text unquoted, so anything that would need quoting fails:
// ITEM$1 passes, 1ITEM and "MY COL" do not.
bool validIdentifier(std::string_view s)
{
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; });
}

// ":P0", ":K1"... (built by appending: GCC 12 warns falsely on "P" + to_string here).
std::string parameterName(char prefixo, std::size_t n)
{
    std::string r(1, prefixo);
    r += std::to_string(n);
    return r;
}

// Thrown as a DbError so that `apply` counts a vanished row as one refusal instead of ending the
// whole run.
[[noreturn]] void registroNaoEncontrado()
{
    throw DbError(DbError::Category::Statement, "Registro não encontrado ou alterado por outro usuário");
}

}  // namespace

UpdateResolver::UpdateResolver(Dataset& conjunto, Connection& conexao) : ds_(conjunto), conexao_(conexao) {}

std::string UpdateResolver::targetTable() const
{
    std::string tabela = ds_.tabelaUpdate_;
    if (tabela.empty())
        for (const auto& d : ds_.estrutura_)
            if (d.kind == FieldKind::Data && !d.relation.empty()) {
                tabela = d.relation;
                break;
            }
    if (tabela.empty())
        throw DbError(DbError::Category::Usage,
                      ds_.nome_ + ": não foi possível determinar a tabela para gravar as alterações");
    if (!validIdentifier(tabela))
        throw DbError(DbError::Category::Usage, ds_.nome_ + ": nome de tabela inválido: " + tabela);
    return tabela;
}

// The origin comes first because a field's name may be an alias that the table does not know.
std::string UpdateResolver::columnOf(int campo) const
{
    const FieldDef& d = ds_.estrutura_[static_cast<std::size_t>(campo)];
    return d.origin.empty() ? d.name : d.origin;
}

// A field that came from another table, as in a join, is left out; one without a relation is taken
// as the target's own. Reads `tabela_`, so that has to be set before.
bool UpdateResolver::sendable(int campo) const
{
    const FieldDef& d = ds_.estrutura_[static_cast<std::size_t>(campo)];
    return d.kind == FieldKind::Data && d.flags.update && !d.readOnly &&
           (d.relation.empty() || FieldConvert::sameName(d.relation, tabela_)) && validIdentifier(columnOf(campo));
}

std::vector<int> UpdateResolver::keyFields() const
{
    const auto& estrutura = ds_.estrutura_;
    std::vector<int> chave;
    for (std::size_t i = 0; i < estrutura.size(); ++i)
        if (estrutura[i].kind == FieldKind::Data && estrutura[i].flags.key) chave.push_back(static_cast<int>(i));
    if (chave.empty())
        for (const auto& coluna : conexao_.primaryKey(tabela_)) {
            int achado = -1;
            for (std::size_t i = 0; i < estrutura.size() && achado < 0; ++i) {
                const FieldDef& d = estrutura[i];
                if (d.kind == FieldKind::Data && FieldConvert::sameName(columnOf(static_cast<int>(i)), coluna) &&
                    (d.relation.empty() || FieldConvert::sameName(d.relation, tabela_)))
                    achado = static_cast<int>(i);
            }
            // One key column without a field makes the whole key unusable, since a partial key
            // could match several rows. The empty result is no error yet: inserts still work, and
            // `whereOf` refuses updates and deletes.
            if (achado < 0) return {};
            chave.push_back(achado);
        }
    // Key columns go into the text of every WHERE: only plain identifiers pass.
    for (int c : chave)
        if (!validIdentifier(columnOf(c)))
            throw DbError(DbError::Category::Usage, ds_.nome_ + ": nome de coluna inválido na chave: " + columnOf(c));
    return chave;
}

UpdateKind UpdateResolver::kindOf(RowId r) const
{
    const RowStatus st = ds_.linhas_.meta(r).status;
    return st == RowStatus::Inserted  ? UpdateKind::Insert
           : st == RowStatus::Deleted ? UpdateKind::Delete
                                      : UpdateKind::Modify;
}

std::int64_t UpdateResolver::execute(const std::string& sql, const Params& p)
{
    // The statement text is the cache key, so updates that change the same fields share one
    // prepared statement, while a NULL in the key gives another text and another entry.
    auto it = preparados_.find(sql);
    if (it == preparados_.end()) it = preparados_.emplace(sql, conexao_.prepare(sql)).first;
    return it->second.execute(p);
}

std::string UpdateResolver::whereOf(RowId r, Params& p) const
{
    if (chave_.empty())
        throw DbError(DbError::Category::Usage,
                      ds_.nome_ + ": a tabela " + tabela_ + " não tem chave para localizar o registro");
    const RowStore& linhas = ds_.linhas_;
    std::string w = " WHERE ";
    for (std::size_t i = 0; i < chave_.size(); ++i) {
        // The row is searched by the values the database still holds: when a key went from 5 to 7,
        // the WHERE uses 5 while the SET writes 7.
        const Value antigo =
            linhas.hasOriginal(r) ? linhas.originalCell(r, chave_[i]).toValue() : linhas.value(r, chave_[i]);
        if (i) w += " AND ";
        // In SQL "= NULL" is never true, so a NULL key part needs IS NULL and binds no parameter.
        if (isNull(antigo))
            w += columnOf(chave_[i]) + " IS NULL";
        else {
            // The K prefix keeps key parameters apart from the P ones of the SET list, as both go
            // into the same Params.
            const std::string nomeP = parameterName('K', i);
            w += columnOf(chave_[i]) + " = :" + nomeP;
            p.set(nomeP, antigo);
        }
    }
    return w;
}

void UpdateResolver::sendRow(RowId r, UpdateKind tipo)
{
    bool aplicado = false;
    // A handler that sets `aplicado` takes the row over: no statement is sent, and the row counts
    // as applied.
    if (ds_.beforeUpdateRecord) ds_.beforeUpdateRecord(ds_, tipo, aplicado);
    if (aplicado) return;
    const RowStore& linhas = ds_.linhas_;
    const std::size_t campos = ds_.estrutura_.size();
    Params p;
    if (tipo == UpdateKind::Insert) {
        std::string colunas, valores;
        int n = 0;
        for (std::size_t i = 0; i < campos; ++i) {
            const int c = static_cast<int>(i);
            // NULL fields are left out of the column list, so the database's own column defaults
            // can take effect.
            if (!sendable(c) || linhas.cell(r, c).isNull()) continue;
            const std::string nomeP = parameterName('P', static_cast<std::size_t>(n));
            colunas += (n ? ", " : "") + columnOf(c);
            valores += (n ? ", :" : ":") + nomeP;
            p.set(nomeP, linhas.value(r, c));
            ++n;
        }
        execute(n ? "INSERT INTO " + tabela_ + " (" + colunas + ") VALUES (" + valores + ")"
                  : "INSERT INTO " + tabela_ + " DEFAULT VALUES",
                p);
    } else if (tipo == UpdateKind::Modify) {
        std::string sets;
        int n = 0;
        for (std::size_t i = 0; i < campos; ++i) {
            const int c = static_cast<int>(i);
            if (!sendable(c) || compareCells(linhas.cell(r, c), linhas.originalCell(r, c)) == 0) continue;
            const std::string nomeP = parameterName('P', static_cast<std::size_t>(n));
            sets += (n ? ", " : "") + columnOf(c) + " = :" + nomeP;
            p.set(nomeP, linhas.value(r, c));
            ++n;
        }
        // Without a changed sendable field nothing is sent and the row still counts as applied.
        // `whereOf` adds the key values to `p` while the text is built; `p` is passed by
        // reference, so `execute` sees them.
        if (n && execute("UPDATE " + tabela_ + " SET " + sets + whereOf(r, p), p) == 0) registroNaoEncontrado();
    } else if (execute("DELETE FROM " + tabela_ + whereOf(r, p), p) == 0) {
        registroNaoEncontrado();
    }
}

int UpdateResolver::apply(int maxErrors)
{
    // The order matters: the key search compares field relations with `tabela_` and asks the
    // connection for that table's primary key.
    tabela_ = targetTable();
    chave_ = keyFields();
    TransactionScope escopo(conexao_);
    std::vector<RowId> aplicadas;
    std::vector<std::pair<RowId, ReconcileAction>> recusadas;
    bool excedeu = false;
    for (RowId r : ds_.pendingRows()) {
        const UpdateKind tipo = kindOf(r);
        Restore<DatasetState> estado(ds_.estado_, DatasetState::Apply);
        Restore<RowId> linhaAplicada(ds_.linhaAplicada_, r);
        std::optional<DbError> recusa;
        try {
            sendRow(r, tipo);
        } catch (const DbError& e) {
            recusa = e;
        }
        // This runs outside the try, so a DbError thrown by afterUpdateRecord is not taken for a
        // refusal of the row but leaves `apply`.
        if (!recusa) {
            if (ds_.afterUpdateRecord) ds_.afterUpdateRecord(ds_, tipo);
            aplicadas.push_back(r);
            continue;
        }
        ReconcileAction acao = ReconcileAction::Skip;
        if (ds_.onUpdateError) ds_.onUpdateError(ds_, *recusa, tipo);
        if (ds_.onReconcileError) acao = ds_.onReconcileError(ds_, *recusa, tipo);
        recusadas.emplace_back(r, acao);
        // With maxErrors 0 the first refusal stops the loop, with 2 the third does; a negative
        // value never stops it.
        if (maxErrors >= 0 && static_cast<int>(recusadas.size()) > maxErrors) {
            excedeu = true;
            break;
        }
    }
    if (excedeu)
        escopo.rollback();
    else
        escopo.commit();
    // The database's answer is final: now the data follows it.
    if (!excedeu)
        for (RowId r : aplicadas) ds_.acceptRow(r);
    // Cancelled rows are reverted even after a rollback, because giving up a local change does not
    // depend on what the database kept.
    for (const auto& [r, acao] : recusadas)
        if (acao == ReconcileAction::Cancel) ds_.revertRow(r);
    ds_.linhas_.compactIfWasteful();
    ds_.posVersao_ = 0;
    ds_.notifyReset();
    return static_cast<int>(recusadas.size());
}

}  // namespace audesp::db
