#include "dbclient/Connection.h"

#include <cctype>
#include <limits>

#include "dbclient/FbSession.h"
#include "dbclient/SqlScript.h"

namespace audesp::db {

namespace {

// Procedure and generator names are pasted into the text, so only plain identifiers pass.
std::string identificador(std::string_view nome)
{
    bool valido = !nome.empty() && (std::isalpha(static_cast<unsigned char>(nome[0])) || nome[0] == '_');
    for (const char c : nome) valido = valido && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$');
    if (!valido) throw DbError(DbError::Category::Usage, "Nome inválido para o banco de dados: " + std::string(nome));
    std::string r(nome);
    for (auto& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

std::string maiusculas(std::string_view nome)
{
    std::string r(nome);
    for (auto& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

}  // namespace

Connection::Connection() : impl_(std::make_unique<Impl>(ConnectionParams{})) {}
Connection::Connection(ConnectionParams params) : impl_(std::make_unique<Impl>(std::move(params))) {}
Connection::~Connection() = default;
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;

Connection::Impl& Connection::impl()
{
    if (!impl_) throw DbError(DbError::Category::Usage, "Conexão com o banco de dados não configurada");
    return *impl_;
}

void Connection::setParams(ConnectionParams params)
{
    if (!impl_) impl_ = std::make_unique<Impl>(ConnectionParams{});
    impl_->session.close();
    impl_->session.params = std::move(params);
}

const ConnectionParams& Connection::params() const
{
    static const ConnectionParams vazio;
    return impl_ ? impl_->session.params : vazio;
}

void Connection::open() { impl().session.open(); }

void Connection::close()
{
    if (impl_) impl_->session.close();
}

bool Connection::isOpen() const { return impl_ && impl_->session.isOpen(); }

Connection Connection::createDatabase(ConnectionParams params)
{
    Connection c(std::move(params));
    FbHandle<Firebird::IAttachment> att = FbSession::attach(c.impl_->session.params, true);
    att.reset();  // a fresh attachment in the session's own settings
    c.open();
    return c;
}

void Connection::dropDatabase(ConnectionParams params)
{
    FbHandle<Firebird::IAttachment> att = FbSession::attach(params, false);
    FbStatus st;
    att->dropDatabase(st.get());
    if (st.failed()) {
        DbError erro = st.error(DbError::Category::Connection);
        erro.addContext("ao apagar o banco de dados: " + params.database);
        throw erro;
    }
    att.released();
}

void Connection::startTransaction(Isolation isolacao) { impl().session.startTransaction(isolacao); }
void Connection::commit() { impl().session.commit(); }

void Connection::rollback()
{
    if (impl_) impl_->session.rollback();
}

bool Connection::inTransaction() const { return impl_ && impl_->session.inTransaction(); }

std::uint64_t Connection::transactionSerial() const { return impl_ ? impl_->session.transactionSerial() : 0; }

std::int64_t Connection::execute(std::string_view sql, const Params& params)
{
    return impl().session.runCached(
        sql, FbStatement::Names::Translate,
        [&](FbStatement& st, Firebird::ITransaction* t) { return st.run(t, st.resolve(params), nullptr); });
}

QueryResult Connection::query(std::string_view sql, const Params& params)
{
    return impl().session.runCached(sql, FbStatement::Names::Translate,
                                    [&](FbStatement& st, Firebird::ITransaction* t) {
                                        QueryResult r;
                                        st.run(t, st.resolve(params), &r);
                                        return r;
                                    });
}

Value Connection::scalar(std::string_view sql, const Params& params)
{
    return impl().session.runCached(sql, FbStatement::Names::Translate,
                                    [&](FbStatement& st, Firebird::ITransaction* t) {
                                        QueryResult r;
                                        st.run(t, st.resolve(params), &r, 1);
                                        if (r.rows.empty() || r.rows.front().empty()) return Value();
                                        return std::move(r.rows.front().front());
                                    });
}

std::vector<Value> Connection::executeProcedure(std::string_view nome, const std::vector<Value>& argumentos)
{
    std::string sql = "EXECUTE PROCEDURE " + identificador(nome);
    if (!argumentos.empty()) {
        sql += "(";
        for (size_t i = 0; i < argumentos.size(); ++i) sql += i ? ", ?" : "?";
        sql += ")";
    }
    std::vector<const Value*> valores;
    valores.reserve(argumentos.size());
    for (const Value& v : argumentos) valores.push_back(&v);
    return impl().session.runCached(sql, FbStatement::Names::Literal, [&](FbStatement& st, Firebird::ITransaction* t) {
        QueryResult r;
        st.run(t, valores, &r, 1);
        return r.rows.empty() ? std::vector<Value>() : std::move(r.rows.front());
    });
}

std::int64_t Connection::genId(std::string_view gerador, std::int64_t passo)
{
    const Value v =
        scalar("SELECT GEN_ID(" + identificador(gerador) + ", " + std::to_string(passo) + ") FROM RDB$DATABASE");
    return std::get<std::int64_t>(v);
}

Statement Connection::prepare(std::string_view sql)
{
    FbSession& s = impl().session;
    auto st = std::make_unique<Statement::Impl>();
    st->session = &s;
    st->sql.assign(sql);
    s.run([&](Firebird::ITransaction* t) { st->ensurePrepared(t); });
    s.enlist(st.get());
    return Statement(std::move(st));
}

std::vector<std::string> Connection::primaryKey(std::string_view tabela)
{
    const QueryResult r = query("SELECT S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS C "
                                "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
                                "WHERE C.RDB$RELATION_NAME = :TABELA AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                                "ORDER BY S.RDB$FIELD_POSITION",
                                {{"TABELA", maiusculas(tabela)}});
    std::vector<std::string> campos;
    campos.reserve(r.rows.size());
    for (const auto& linha : r.rows) {
        std::string nome = std::get<std::string>(linha.at(0));
        while (!nome.empty() && nome.back() == ' ') nome.pop_back();
        campos.push_back(std::move(nome));
    }
    return campos;
}

bool Connection::relationExists(std::string_view nome)
{
    const Value v =
        scalar("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :NOME", {{"NOME", maiusculas(nome)}});
    return std::get<std::int64_t>(v) > 0;
}

void Connection::executeScript(std::string_view script)
{
    FbSession& s = impl().session;
    for (const SqlScript::Command& comando : SqlScript::split(script)) {
        if (comando.kind != SqlScript::Kind::Statement) continue;
        try {
            s.runCached(comando.sql, FbStatement::Names::Literal,
                        [&](FbStatement& st, Firebird::ITransaction* t) { return st.run(t, {}, nullptr); });
        } catch (DbError& erro) {
            erro.addContext("no script, linha " + std::to_string(comando.line));
            throw;
        }
    }
}

// ---- Statement

Statement::Statement(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Statement::~Statement()
{
    if (impl_ && impl_->session) impl_->session->delist(impl_.get());
}

Statement::Statement(Statement&&) noexcept = default;

Statement& Statement::operator=(Statement&& o) noexcept
{
    if (this != &o) {
        if (impl_ && impl_->session) impl_->session->delist(impl_.get());
        impl_ = std::move(o.impl_);
    }
    return *this;
}

namespace {

FbSession& sessaoDe(Statement::Impl* impl)
{
    if (!impl || !impl->session)
        throw DbError(DbError::Category::Usage, "A conexão deste comando preparado foi encerrada");
    return *impl->session;
}

}  // namespace

std::int64_t Statement::execute(const Params& params)
{
    FbSession& s = sessaoDe(impl_.get());
    return s.run([&](Firebird::ITransaction* t) {
        impl_->ensurePrepared(t);
        return impl_->statement.run(t, impl_->statement.resolve(params), nullptr);
    });
}

std::int64_t Statement::execute(std::span<const Value> valores) { return executaPorPosicao(valores, true); }

void Statement::executeUncounted(std::span<const Value> valores) { executaPorPosicao(valores, false); }

std::int64_t Statement::executaPorPosicao(std::span<const Value> valores, bool contaAlteradas)
{
    std::vector<const Value*> porPosicao;
    porPosicao.reserve(valores.size());
    for (const Value& v : valores) porPosicao.push_back(&v);
    FbSession& s = sessaoDe(impl_.get());
    return s.run([&](Firebird::ITransaction* t) {
        impl_->ensurePrepared(t);
        return impl_->statement.run(t, porPosicao, nullptr, std::numeric_limits<std::size_t>::max(), contaAlteradas);
    });
}

QueryResult Statement::query(const Params& params)
{
    FbSession& s = sessaoDe(impl_.get());
    return s.run([&](Firebird::ITransaction* t) {
        impl_->ensurePrepared(t);
        QueryResult r;
        impl_->statement.run(t, impl_->statement.resolve(params), &r);
        return r;
    });
}

const std::vector<ColumnInfo>& Statement::columns() const
{
    static const std::vector<ColumnInfo> nenhuma;
    return impl_ ? impl_->statement.columns() : nenhuma;
}

// ---- SavepointGuard, TransactionScope

namespace {

[[noreturn]] void transacaoEncerrada()
{
    throw DbError(DbError::Category::Transaction,
                  "A transação foi encerrada antes da confirmação; o que foi feito nela não foi gravado como um todo");
}

}  // namespace

SavepointGuard::SavepointGuard(Connection& conexao) : conexao_(conexao)
{
    transacao_ = conexao_.transactionSerial();
    if (transacao_ == 0)
        throw DbError(DbError::Category::Usage, "Não há transação ativa para marcar um ponto de retorno");
    nome_ = conexao_.impl().session.nextSavepointName();
    conexao_.execute("SAVEPOINT " + nome_);
}

SavepointGuard::~SavepointGuard()
{
    try {
        rollback();
    } catch (...) {
        // A destructor must not throw; the transaction's own end discards the savepoint anyway.
    }
}

void SavepointGuard::release()
{
    if (!aberto_) return;
    if (conexao_.transactionSerial() != transacao_) {
        aberto_ = false;
        transacaoEncerrada();
    }
    conexao_.execute("RELEASE SAVEPOINT " + nome_ + " ONLY");
    aberto_ = false;
}

void SavepointGuard::rollback()
{
    if (!aberto_) return;
    aberto_ = false;
    if (conexao_.transactionSerial() != transacao_) return;
    conexao_.execute("ROLLBACK TO SAVEPOINT " + nome_);
    conexao_.execute("RELEASE SAVEPOINT " + nome_ + " ONLY");
}

TransactionScope::TransactionScope(Connection& conexao, Isolation isolacao) : conexao_(conexao)
{
    if (conexao_.inTransaction()) {
        ponto_ = std::make_unique<SavepointGuard>(conexao_);
    } else {
        conexao_.startTransaction(isolacao);
        dono_ = true;
    }
    transacao_ = conexao_.transactionSerial();
}

TransactionScope::~TransactionScope()
{
    try {
        rollback();
    } catch (...) {
        // A destructor must not throw; the attachment drops the transaction anyway.
    }
}

bool TransactionScope::active() const { return aberto_ && conexao_.transactionSerial() == transacao_; }

void TransactionScope::commit()
{
    if (!aberto_) return;
    if (ponto_) {
        aberto_ = false;
        ponto_->release();
        return;
    }
    if (conexao_.transactionSerial() != transacao_) {
        aberto_ = false;
        transacaoEncerrada();
    }
    conexao_.commit();  // a failed commit leaves the scope open: its end rolls back
    aberto_ = false;
}

void TransactionScope::rollback()
{
    if (!aberto_) return;
    aberto_ = false;
    if (ponto_) {
        ponto_->rollback();
        return;
    }
    if (conexao_.transactionSerial() == transacao_) conexao_.rollback();
}

}  // namespace audesp::db
