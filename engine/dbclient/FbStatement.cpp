/*
 * Prepares one SQL statement, binds its values, runs it or opens a cursor, and turns failures into
 * errors that carry the command and its parameters. prepare must come first: it fixes the type,
 * the input and output messages and the parameter names that the later calls rely on. A caller
 * with named parameters passes them through resolve, which puts the values in marker order, and
 * hands the result to run, openCursor or executeIntoOutput. These share bindInput, which checks
 * the number of values before filling the input buffer.
 */
#include "dbclient/FbStatement.h"

#include <algorithm>
#include <cctype>

#include "dbclient/FbConvert.h"
#include "dbclient/ParamsSql.h"

namespace audesp::db {

namespace {

// Tells whether a parameter's value must be hidden in messages. It looks for the marks anywhere in
// the name, ignoring case, so "nova_senha" matches, and so does "passo" through PASS. The name is
// taken by value because it is changed to upper case in place.
bool pareceSenha(std::string nome)
{
    for (auto& c : nome) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const char* marca : {"SENHA", "PASS", "PWD", "SECRET", "TOKEN"})
        if (nome.find(marca) != std::string::npos) return true;
    return false;
}

}  // namespace

void FbStatement::prepare(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction, std::string_view sql,
                          Names nomes)
{
    release();
    // The text as given, with its names, is kept for error messages and for the cache key; the
    // server receives the translated one.
    sql_.assign(sql);
    modo_ = nomes;
    nomes_.clear();
    std::string texto;
    if (nomes == Names::Translate) {
        ParamsSql traduzido = ParamsSql::parse(sql);
        texto = traduzido.sql;
        nomes_ = std::move(traduzido.names);
    } else {
        texto = sql;
    }
    try {
        // A literal the database cannot hold would become '?' and match other rows.
        texto = FbConvert::toWin1252Exact(texto, "O comando SQL");
        FbStatus st;
        // The 3 is the SQL dialect, the same one the attachment asks for.
        statement_ = FbHandle<Firebird::IStatement>(
            attachment->prepare(st.get(), transaction, static_cast<unsigned>(texto.size()), texto.c_str(), 3,
                                Firebird::IStatement::PREPARE_PREFETCH_METADATA));
        st.check(DbError::Category::Statement);
        attachment_ = attachment;
        tipo_ = statement_->getType(st.get());
        st.check(DbError::Category::Statement);
        entrada_.describe(statement_.get());
        saida_.describe(statement_.get());
        colunas_ = saida_.columns();
    } catch (DbError& erro) {
        // Leaves no half-prepared statement behind. release does not touch sql_, so the context
        // can still quote it.
        release();
        erro.addContext("ao executar: " + sql_);
        throw;
    }
    // Each translated name stands for one input. "A = :X AND B = ?" yields one name but two
    // inputs, and the values could not be matched. Without names the count is checked later, in
    // bindInput.
    if (!nomes_.empty() && nomes_.size() != entrada_.count()) {
        release();
        DbError erro(DbError::Category::Usage, "O comando mistura parâmetros com nome e parâmetros \"?\"");
        erro.addContext("ao executar: " + sql_);
        throw erro;
    }
}

// Frees the server handle and both messages but leaves the text, type and names. A later run finds
// statement_ empty and throws a Usage error until prepare is called again.
void FbStatement::release() noexcept
{
    entrada_.reset();
    saida_.reset();
    statement_.reset();
    attachment_ = nullptr;
}

bool FbStatement::isSelect() const
{
    return tipo_ == isc_info_sql_stmt_select || tipo_ == isc_info_sql_stmt_select_for_upd;
}

// Types not listed give false, and ComandosPreparados::devolve then frees the statement instead of
// keeping it.
bool FbStatement::isReusable() const
{
    switch (tipo_) {
    case isc_info_sql_stmt_select:
    case isc_info_sql_stmt_select_for_upd:
    case isc_info_sql_stmt_insert:
    case isc_info_sql_stmt_update:
    case isc_info_sql_stmt_delete:
    case isc_info_sql_stmt_exec_procedure:
        return true;
    default:
        return false;
    }
}

bool FbStatement::isDdl() const { return tipo_ == isc_info_sql_stmt_ddl; }

// Gives one pointer per marker, in the order of nomes_, so a name used twice appears twice. The
// values are not copied: params must outlive the run. A statement without names gives an empty
// list.
std::vector<const Value*> FbStatement::resolve(const Params& params) const
{
    std::vector<const Value*> valores(nomes_.size(), nullptr);
    for (size_t i = 0; i < nomes_.size(); ++i) {
        valores[i] = params.find(nomes_[i]);
        if (!valores[i]) {
            DbError erro(DbError::Category::Usage, "Parâmetro :" + nomes_[i] + " não informado");
            erro.addContext("ao executar: " + sql_);
            throw erro;
        }
    }
    return valores;
}

// Returns the rows read for a SELECT; otherwise the records affected, or 0 when contaAlteradas is
// false. limite bounds only the rows of a SELECT, and with a null linhas they are counted but not
// decoded.
std::int64_t FbStatement::run(Firebird::ITransaction* transaction, const std::vector<const Value*>& valores,
                              QueryResult* linhas, std::size_t limite, bool contaAlteradas)
{
    if (!statement_) throw DbError(DbError::Category::Usage, "Comando não preparado");
    try {
        return runUnchecked(transaction, valores, linhas, limite, contaAlteradas);
    } catch (DbError& erro) {
        addContext(erro, valores);
        throw;
    }
}

FbHandle<Firebird::IResultSet> FbStatement::openCursor(Firebird::ITransaction* transaction,
                                                       const std::vector<const Value*>& valores)
{
    if (!statement_) throw DbError(DbError::Category::Usage, "Comando não preparado");
    try {
        if (!isSelect()) throw DbError(DbError::Category::Usage, "O comando não devolve linhas para um cursor");
        return openUnchecked(transaction, valores);
    } catch (DbError& erro) {
        addContext(erro, valores);
        throw;
    }
}

void FbStatement::bindInput(Firebird::ITransaction* transaction, const std::vector<const Value*>& valores)
{
    if (valores.size() != entrada_.count())
        throw DbError(DbError::Category::Usage, "O comando espera " + std::to_string(entrada_.count()) +
                                                    " parâmetro(s) e recebeu " + std::to_string(valores.size()));
    entrada_.bind(attachment_, transaction, valores, nomes_);
}

// Runs without a cursor a statement that gives back a single row, such as a procedure call, and
// leaves that row in the output buffer for the caller to read through saida_.
void FbStatement::executeIntoOutput(Firebird::ITransaction* transaction, const std::vector<const Value*>& valores)
{
    if (!statement_) throw DbError(DbError::Category::Usage, "Comando não preparado");
    try {
        if (saida_.empty()) throw DbError(DbError::Category::Usage, "O comando não devolve linhas para um cursor");
        bindInput(transaction, valores);
        FbStatus st;
        statement_->execute(st.get(), transaction, entrada_.metadata(), entrada_.buffer(), saida_.metadata(),
                            saida_.buffer());
        st.check(DbError::Category::Statement);
    } catch (DbError& erro) {
        addContext(erro, valores);
        throw;
    }
}

FbHandle<Firebird::IResultSet> FbStatement::openUnchecked(Firebird::ITransaction* transaction,
                                                          const std::vector<const Value*>& valores)
{
    bindInput(transaction, valores);
    FbStatus st;
    // The output metadata sets the layout in which fetchNext later writes each row into saida_'s
    // buffer.
    FbHandle<Firebird::IResultSet> cursor(
        statement_->openCursor(st.get(), transaction, entrada_.metadata(), entrada_.buffer(), saida_.metadata(), 0));
    st.check(DbError::Category::Statement);
    return cursor;
}

std::int64_t FbStatement::runUnchecked(Firebird::ITransaction* transaction, const std::vector<const Value*>& valores,
                                       QueryResult* linhas, std::size_t limite, bool contaAlteradas)
{
    // Set before anything runs, so a result without rows still has its columns.
    if (linhas) linhas->columns = colunas_;
    FbStatus st;
    if (isSelect()) {
        FbHandle<Firebird::IResultSet> cursor = openUnchecked(transaction, valores);
        std::int64_t lidas = 0;
        std::vector<Value> linha;
        while (static_cast<std::size_t>(lidas) < limite) {
            const int r = cursor->fetchNext(st.get(), saida_.buffer());
            // The end of the rows and a failure both leave the loop here; the check after it tells
            // them apart by throwing on a failure.
            if (r != Firebird::IStatus::RESULT_OK) break;
            ++lidas;
            if (linhas) {
                saida_.read(attachment_, transaction, linha);
                linhas->rows.push_back(std::move(linha));
            }
        }
        st.check(DbError::Category::Statement);
        cursor->close(st.get());
        st.check(DbError::Category::Statement);
        // A successful close has already given up the interface, so the handle must not free it
        // again. If the close fails, the exception leaves the cursor to the handle.
        cursor.released();
        return lidas;
    }
    bindInput(transaction, valores);
    // Without output columns both the metadata and the buffer are null, which tells the server
    // that no row is expected.
    statement_->execute(st.get(), transaction, entrada_.metadata(), entrada_.buffer(),
                        saida_.empty() ? nullptr : saida_.metadata(), saida_.buffer());
    st.check(DbError::Category::Statement);
    if (linhas && !saida_.empty()) {
        std::vector<Value> linha;
        saida_.read(attachment_, transaction, linha);
        linhas->rows.push_back(std::move(linha));
    }
    if (!contaAlteradas) return 0;
    const auto alteradas = statement_->getAffectedRecords(st.get());
    st.check(DbError::Category::Statement);
    return static_cast<std::int64_t>(alteradas);
}

void FbStatement::addContext(DbError& erro, const std::vector<const Value*>& valores) const
{
    erro.addContext("ao executar: " + sql_);
    if (valores.empty()) return;
    std::string linha = "com parâmetros: ";
    for (size_t i = 0; i < valores.size(); ++i) {
        // Names each parameter once: for the names A, B, A the third is skipped because A is found
        // before index 2, giving ":A = 1, :B = 2".
        if (i < nomes_.size() && std::find(nomes_.begin(), nomes_.begin() + static_cast<long>(i), nomes_[i]) !=
                                     nomes_.begin() + static_cast<long>(i))
            continue;
        if (i) linha += ", ";
        // Values without a name are numbered from 1, so the first shows as "1º".
        const std::string nome = i < nomes_.size() ? ":" + nomes_[i] : std::to_string(i + 1) + "º";
        linha += nome + " = ";
        if (i < nomes_.size() && pareceSenha(nomes_[i]))
            linha += "***";
        else
            linha += valores[i] ? FbConvert::describe(*valores[i]) : "?";
    }
    erro.addContext(std::move(linha));
}

}  // namespace audesp::db
