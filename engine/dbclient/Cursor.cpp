/*
 * Reads a query result one row at a time from Firebird, holding the current row in the statement's
 * output buffer. The constructor picks a transaction, takes a prepared statement from the
 * session's cache, opens it and then enlists with the session, so that a closing connection or
 * ending transaction can cut the cursor off. `next` drives the state from Antes through NaLinha to
 * Fim, and a failure or an early close leads to Encerrado. The typed readers first check state,
 * column and NULL through `isNull`, then decode common kinds straight from the buffer and leave
 * the rest to FieldConvert.
 */
#include "dbclient/Cursor.h"

#include <cstring>

#include "common/Charset.h"
#include "dbclient/FbConvert.h"
#include "dbclient/FbSession.h"
#include "dbclient/FieldConvert.h"

namespace audesp::db {

namespace {

using Kind = FbOutput::Kind;

// Bytes below 0x80 are the same in WIN1252 and UTF-8, so `textView` can return such a text without
// converting it.
bool soAscii(std::string_view s)
{
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Copies the bytes because a column's offset in the row buffer need not be aligned for T, and a
// pointer cast would also break the aliasing rules.
template <class T>
T le(const unsigned char* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

}  // namespace

// The session keeps this object's address from `enlist` to `delist`. It lives behind the Cursor's
// unique_ptr, so moving a Cursor leaves that address unchanged.
struct Cursor::Impl : FbSessionUser {
    enum class Estado { Antes, NaLinha, Fim, Encerrado };

    std::unique_ptr<FbStatement> statement;    // from the session's cache, given back at the end
    FbHandle<Firebird::ITransaction> propria;  // when the connection had no explicit transaction
    // Points either to the connection's explicit transaction, which is not owned here, or to the
    // one held by `propria`.
    Firebird::ITransaction* transacao = nullptr;
    FbHandle<Firebird::IResultSet> resultado;  // none for a statement of one row
    bool linhaUnica = false;                   // EXECUTE PROCEDURE: its output is the one row
    Estado estado = Estado::Antes;
    std::string motivo;  // why a closed cursor can no longer read
    std::int64_t linhas = 0;
    mutable std::vector<std::string> textos;  // converted texts of the current row, by column
    FbStatus status;                          // one for every fetch

    // The result set goes before the transaction it was opened in. A cursor left half read does
    // not return its statement to the cache.
    ~Impl()
    {
        resultado.reset();
        propria.reset();
        if (session) {
            session->delist(this);
            // A statement whose result was read to its end ran cleanly and may run again.
            if (estado == Estado::Fim) session->comandos().devolve(std::move(statement));
        }
    }

    void attachmentClosing() noexcept override { encerra("A conexão do cursor foi fechada antes do fim da leitura"); }
    // A cursor with its own transaction is not touched by the end of the connection's, and one at
    // Fim has nothing left to lose.
    void transactionEnding() noexcept override
    {
        if (!propria && (estado == Estado::Antes || estado == Estado::NaLinha))
            encerra("A transação do cursor foi encerrada antes do fim da leitura");
    }

    // Drops every handle (the own transaction rolls back); the cursor reads no more.
    void encerra(std::string porque) noexcept
    {
        resultado.reset();
        if (statement) statement->release();
        propria.reset();
        transacao = nullptr;
        // A cursor that reached its end stays at Fim, so `next` goes on returning false instead of
        // throwing once the connection closes.
        if (estado != Estado::Fim) {
            estado = Estado::Encerrado;
            motivo = std::move(porque);
        }
    }

    // The result is over: the result set closes and the own transaction commits.
    void termina()
    {
        FbStatus st;
        if (resultado) {
            // A successful close already frees the interface, so the handle must just forget it.
            // When the check throws, the handle still holds the result set and `encerra` in `next`
            // lets it go.
            resultado->close(st.get());
            st.check(DbError::Category::Statement);
            resultado.released();
        }
        if (propria) FbSession::end(propria);
        // Set after the commit, so that a commit that fails leaves the cursor to be closed as
        // failed by `next`.
        estado = Estado::Fim;
        transacao = nullptr;
    }

    void confereLinha() const
    {
        if (estado == Estado::NaLinha) return;
        if (estado == Estado::Encerrado) throw DbError(DbError::Category::Usage, motivo);
        throw DbError(DbError::Category::Usage, "Não há linha atual no cursor");
    }

    void confereLinha(int coluna) const
    {
        confereLinha();
        // The negative test comes first: cast to size_t, -1 would become a huge number.
        if (coluna < 0 || static_cast<std::size_t>(coluna) >= statement->columns().size())
            throw DbError(DbError::Category::Usage, "Coluna " + std::to_string(coluna) + " inexistente no cursor");
    }

    // Opens the result, or runs a statement of one row into its output.
    void abre(const Params& params)
    {
        if (statement->isSelect()) {
            resultado = statement->openCursor(transacao, statement->resolve(params));
        } else {
            statement->executeIntoOutput(transacao, statement->resolve(params));
            linhaUnica = true;
        }
    }

    const FbOutput& saida() const { return statement->output(); }
    std::size_t i(int coluna) const { return static_cast<std::size_t>(coluna); }
    Value valor(int coluna) const { return saida().value(statement->attachment(), transacao, i(coluna)); }
};

// Runs the query at once, so a bad statement fails here and not at the first `next`.
Cursor::Cursor(Connection& conexao, std::string_view sql, const Params& params) : impl_(std::make_unique<Impl>())
{
    FbSession& s = conexao.impl().session;
    Firebird::IAttachment* att = s.attachment();
    if (s.inTransaction()) {
        impl_->transacao = s.explicitTransaction();
    } else {
        impl_->propria = FbSession::begin(att, Isolation::ReadCommitted, s.params.lockTimeout);
        impl_->transacao = impl_->propria.get();
    }
    bool guardado = false;
    impl_->statement = s.comandos().toma(att, impl_->transacao, sql, FbStatement::Names::Translate, &guardado);
    try {
        impl_->abre(params);
    } catch (const DbError& erro) {
        // One retry, and just for a statement that came from the cache and an error that
        // `repeteDepoisDe` accepts. The failure of a newly prepared statement, or of the second
        // attempt, goes to the caller.
        if (!guardado || !ComandosPreparados::repeteDepoisDe(erro)) throw;
        impl_->statement = s.comandos().toma(att, impl_->transacao, sql);
        impl_->abre(params);
    }
    // One slot per column, so `textView` can index it without growing the vector and moving texts
    // already handed out.
    impl_->textos.resize(impl_->statement->columns().size());
    // Enlisted last, so a constructor that throws earlier leaves no pointer to a destroyed object
    // in the session.
    s.enlist(impl_.get());
}

// Defaulted here and not in the header because unique_ptr needs the complete Impl to destroy it.
Cursor::~Cursor() = default;
Cursor::Cursor(Cursor&&) noexcept = default;
Cursor& Cursor::operator=(Cursor&&) noexcept = default;

Cursor::Impl& Cursor::impl() const
{
    // A moved-from Cursor has no Impl.
    if (!impl_) throw DbError(DbError::Category::Usage, "Cursor sem consulta");
    return *impl_;
}

bool Cursor::next()
{
    Impl& c = impl();
    switch (c.estado) {
    case Impl::Estado::Encerrado:
        throw DbError(DbError::Category::Usage, c.motivo);
    case Impl::Estado::Fim:
        return false;
    default:
        break;
    }
    try {
        // The procedure ran in the constructor: the first call presents its row and the second
        // ends the result and commits the own transaction.
        if (c.linhaUnica) {
            if (c.estado == Impl::Estado::Antes) {
                c.estado = Impl::Estado::NaLinha;
                c.linhas = 1;
                return true;
            }
            c.termina();
            return false;
        }
        FbStatus& st = c.status;
        // The fetch overwrites the previous row in the same buffer, which ends the life of views
        // into it.
        const int r = c.resultado->fetchNext(st.get(), c.statement->outputBuffer());
        if (r == Firebird::IStatus::RESULT_OK) {
            c.estado = Impl::Estado::NaLinha;
            ++c.linhas;
            return true;
        }
        // Anything but RESULT_OK is an error, thrown here, or the end of the rows.
        st.check(DbError::Category::Statement);
        c.termina();
        return false;
    } catch (DbError& erro) {
        erro.addContext("ao ler: " + c.statement->sql());
        // The message is kept as the reason, so later reads repeat the original failure.
        c.encerra(erro.what());
        throw;
    }
}

void Cursor::close() noexcept
{
    // After Fim this does nothing, and `next` still returns false. Closed earlier, the cursor
    // throws on the next read.
    if (impl_ && impl_->estado != Impl::Estado::Fim) impl_->encerra("O cursor foi fechado");
}

std::int64_t Cursor::rowCount() const { return impl_ ? impl_->linhas : 0; }

const std::vector<ColumnInfo>& Cursor::columns() const { return impl().statement->columns(); }

int Cursor::columnIndex(std::string_view nome) const
{
    const auto& colunas = columns();
    // With duplicate names the first column wins.
    for (std::size_t i = 0; i < colunas.size(); ++i)
        if (FieldConvert::sameName(colunas[i].name, nome)) return static_cast<int>(i);
    return -1;
}

int Cursor::indexOf(std::string_view nome) const
{
    const int i = columnIndex(nome);
    if (i < 0)
        throw DbError(DbError::Category::Usage,
                      "Coluna '" + std::string(nome) + "' não encontrada no resultado da consulta");
    return i;
}

bool Cursor::isNull(int coluna) const
{
    const Impl& c = impl();
    c.confereLinha(coluna);
    return c.saida().isNull(c.i(coluna));
}

std::int64_t Cursor::asInt64(int coluna) const
{
    // `isNull` has also checked the Impl, the current row and the index, so the code below uses
    // them unchecked.
    if (isNull(coluna)) return 0;
    const Impl& c = *impl_;
    if (c.saida().layout(c.i(coluna)).kind == Kind::Inteiro)
        return static_cast<std::int64_t>(c.saida().scaled(c.i(coluna)));
    return FieldConvert::toInt64(c.valor(coluna));
}

double Cursor::asFloat(int coluna) const
{
    if (isNull(coluna)) return 0.0;
    const Impl& c = *impl_;
    const auto& l = c.saida().layout(c.i(coluna));
    if (l.kind == Kind::Double) return le<double>(c.saida().data(c.i(coluna)));
    return FieldConvert::toDouble(c.valor(coluna));
}

Decimal Cursor::asDecimal(int coluna) const
{
    if (isNull(coluna)) return Decimal();
    const Impl& c = *impl_;
    const auto& l = c.saida().layout(c.i(coluna));
    // Firebird's scale is zero or negative: a NUMERIC(15,2) holding 123.45 is stored as 12345 with
    // scale -2, and becomes 12345 with 2 decimals.
    if (l.kind == Kind::Escalado) return Decimal::fromScaled(c.saida().scaled(c.i(coluna)), -l.scale);
    if (l.kind == Kind::Inteiro) return Decimal::fromScaled(c.saida().scaled(c.i(coluna)), 0);
    return FieldConvert::toDecimal(c.valor(coluna));
}

Date Cursor::asDate(int coluna) const
{
    if (isNull(coluna)) return Date();
    const Impl& c = *impl_;
    if (c.saida().layout(c.i(coluna)).kind == Kind::Data)
        return FbConvert::date(le<ISC_DATE>(c.saida().data(c.i(coluna))));
    // Other kinds pass through a DateTime, and a timestamp loses its time of day.
    return FieldConvert::toDateTime(c.valor(coluna)).date;
}

Time Cursor::asTime(int coluna) const
{
    if (isNull(coluna)) return Time();
    const Value v = impl_->valor(coluna);
    if (auto t = std::get_if<Time>(&v)) return *t;
    return FieldConvert::toDateTime(v).time;
}

DateTime Cursor::asDateTime(int coluna) const
{
    if (isNull(coluna)) return DateTime{};
    return FieldConvert::toDateTime(impl_->valor(coluna));
}

bool Cursor::asBoolean(int coluna) const
{
    if (isNull(coluna)) return false;
    return FieldConvert::toBool(impl_->valor(coluna));
}

// The view points into the row buffer or, for a converted text, into this column's slot in
// `textos`. Reading another column therefore does not disturb it.
std::string_view Cursor::textView(int coluna) const
{
    if (isNull(coluna)) return {};
    const Impl& c = *impl_;
    const std::size_t i = c.i(coluna);
    std::string& texto = c.textos[i];
    switch (c.saida().layout(i).kind) {
    case Kind::Texto:
    case Kind::TextoFixo: {
        const std::string_view bruto = c.saida().storedText(i);
        if (soAscii(bruto)) return bruto;
        texto.clear();
        appendAsUtf8(texto, bruto);
        return texto;
    }
    case Kind::Octetos:
    case Kind::OctetosFixos:
        // Binary columns are returned byte for byte, with no character conversion.
        return c.saida().storedText(i);
    default:
        texto = FieldConvert::toText(c.valor(coluna));
        return texto;
    }
}

// Checks the row once, then takes the columns from the output itself, so no index needs checking.
void Cursor::copyInto(RowStore& linhas, RowId linha) const
{
    const Impl& c = impl();
    c.confereLinha();
    const FbOutput& saida = c.saida();
    for (std::size_t i = 0; i < saida.count(); ++i)
        linhas.setCell(linha, static_cast<int>(i), saida.cell(c.statement->attachment(), c.transacao, i, linhas));
}

Value Cursor::value(int coluna) const
{
    const Impl& c = impl();
    c.confereLinha(coluna);
    return c.valor(coluna);
}

}  // namespace audesp::db
