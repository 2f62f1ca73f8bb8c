/*
 * Opens and closes the Firebird attachment, starts and ends its transactions, and keeps prepared
 * statements for reuse by their text. The attachment opens at first need through attachment(), and
 * each opening raises a generation number by which a Statement learns that its handle is stale.
 * Before a transaction or the attachment ends, the enlisted users let go of their handles, and
 * only then does the handle they depend on go. DDL ties the sessions together: the transaction it
 * was prepared in raises one process-wide count when it ends, and each cache compares that count
 * with its own at its next use.
 */
#include "dbclient/FbSession.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <vector>

#include <pthread.h>
#include <signal.h>

#include "dbclient/FbApi.h"

namespace audesp::db {

namespace {

constexpr int DialetoSql = 3;

// How many transactions with DDL the program's connections ended: a connection whose statements
// were kept under another count prepares them anew. The one value the connections share, since the
// structure they see is the database's.
std::atomic<std::uint64_t>& estruturaDoPrograma()
{
    static std::atomic<std::uint64_t> contagem{0};
    return contagem;
}
constexpr int TamanhoPagina = 8192;

// Builds the parameter block for an attach, checking the status after each insertion so that a
// rejected item stops the attach. The buffer that data() returns belongs to the builder, so the
// object must live until the attach call has returned.
class Dpb {
public:
    Dpb()
    {
        builder_ = FbApi::util()->getXpbBuilder(st_.get(), Firebird::IXpbBuilder::DPB, nullptr, 0);
        st_.check(DbError::Category::Connection);
    }
    ~Dpb() { builder_->dispose(); }
    Dpb(const Dpb&) = delete;
    Dpb& operator=(const Dpb&) = delete;

    void text(unsigned char tag, const std::string& valor)
    {
        builder_->insertString(st_.get(), tag, valor.c_str());
        st_.check(DbError::Category::Connection);
    }
    void number(unsigned char tag, int valor)
    {
        builder_->insertInt(st_.get(), tag, valor);
        st_.check(DbError::Category::Connection);
    }
    unsigned length() { return builder_->getBufferLength(st_.get()); }
    const unsigned char* data() { return builder_->getBuffer(st_.get()); }

private:
    FbStatus st_;
    Firebird::IXpbBuilder* builder_ = nullptr;
};

// The Firebird client puts a handler of its own in front of SIGINT's and SIGTERM's at the first
// attach of the process (also one that fails): on a signal it shuts its engine down, and every
// attachment of the program with it, before it calls the program's handler. While an object lives,
// the two signals wait, blocked in the attaching thread (the threads the client starts meanwhile
// inherit the block, and never take them); at its end the handlers that were there before come back,
// and only then a signal that came meanwhile is delivered, to them.
class SinaisDoPrograma {
public:
    SinaisDoPrograma()
    {
        sigset_t sinais;
        sigemptyset(&sinais);
        sigaddset(&sinais, SIGINT);
        sigaddset(&sinais, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &sinais, &mascara_);
        // With a null new action, sigaction only reads the handler now in place, for the
        // destructor to put back.
        sigaction(SIGINT, nullptr, &interrupcao_);
        sigaction(SIGTERM, nullptr, &termino_);
    }
    ~SinaisDoPrograma()
    {
        sigaction(SIGINT, &interrupcao_, nullptr);
        sigaction(SIGTERM, &termino_, nullptr);
        pthread_sigmask(SIG_SETMASK, &mascara_, nullptr);
    }
    SinaisDoPrograma(const SinaisDoPrograma&) = delete;
    SinaisDoPrograma& operator=(const SinaisDoPrograma&) = delete;

private:
    sigset_t mascara_{};
    struct sigaction interrupcao_ {};
    struct sigaction termino_ {};
};

}  // namespace

FbSession::FbSession(ConnectionParams p) : params(std::move(p)) {}

FbSession::~FbSession()
{
    close();
    // Users may outlive the session; the null pointer tells them there is no session left to
    // delist from.
    for (FbSessionUser* u : usuarios_) u->session = nullptr;
}

FbHandle<Firebird::IAttachment> FbSession::attach(const ConnectionParams& params, bool criar)
{
    if (params.database.empty())
        throw DbError(DbError::Category::Usage, "Conexão com o banco de dados não configurada");
    Dpb dpb;
    if (!params.user.empty()) dpb.text(isc_dpb_user_name, params.user);
    if (!params.password.empty()) dpb.text(isc_dpb_password, params.password);
    if (!params.role.empty()) dpb.text(isc_dpb_sql_role_name, params.role);
    // The same character set serves the connection and, when creating, the database's default, so
    // texts need no conversion between the two.
    const std::string charset = params.charset.empty() ? std::string("WIN1252") : params.charset;
    dpb.text(isc_dpb_lc_ctype, charset);
    dpb.number(isc_dpb_sql_dialect, DialetoSql);
    if (criar) {
        dpb.number(isc_dpb_page_size, TamanhoPagina);
        dpb.text(isc_dpb_set_db_charset, charset);
    }

    FbStatus st;
    FbRef<Firebird::IProvider> provider(FbApi::master()->getDispatcher());
    Firebird::IAttachment* att = nullptr;
    {
        // The inner block ends the guard right after the client returns, so the program's handlers
        // are back before a failure is turned into an exception.
        const SinaisDoPrograma sinais;
        att = criar ? provider->createDatabase(st.get(), params.database.c_str(), dpb.length(), dpb.data())
                    : provider->attachDatabase(st.get(), params.database.c_str(), dpb.length(), dpb.data());
    }
    if (st.failed()) {
        DbError erro = st.error(DbError::Category::Connection);
        erro.addContext((criar ? "ao criar o banco de dados: " : "ao conectar ao banco de dados: ") + params.database);
        throw erro;
    }
    return FbHandle<Firebird::IAttachment>(att);
}

void FbSession::open()
{
    if (attachment_) return;
    attachment_ = attach(params, false);
    // Raised only after a successful attach. The first opening gives 1, so a Statement whose
    // generation is still 0 never matches an open session.
    ++geracao_;
}

// The order matters: users and the cache hold handles made on the attachment, so they free them
// first, then the transaction goes, and the attachment last.
void FbSession::close() noexcept
{
    if (transacao_) endingTransaction();
    // A user may delist itself while it lets go of its handles.
    const std::vector<FbSessionUser*> usuarios = usuarios_;
    for (FbSessionUser* u : usuarios) u->attachmentClosing();
    comandos_.esvazia();
    transacao_.reset();
    attachment_.reset();
}

void FbSession::endingTransaction() noexcept
{
    // Copied for the same reason as in close: a user that delists itself in transactionEnding
    // would otherwise change the vector under the loop.
    const std::vector<FbSessionUser*> usuarios = usuarios_;
    for (FbSessionUser* u : usuarios) u->transactionEnding();
}

Firebird::IAttachment* FbSession::attachment()
{
    if (!attachment_) open();
    return attachment_.get();
}

void FbSession::enlist(FbSessionUser* u)
{
    u->session = this;
    usuarios_.push_back(u);
}

void FbSession::delist(FbSessionUser* u) noexcept
{
    usuarios_.erase(std::remove(usuarios_.begin(), usuarios_.end(), u), usuarios_.end());
}

// Builds the transaction parameters byte by byte: read-write, waiting on locks, then the
// isolation. ReadCommitted takes the latest committed version of a record instead of waiting for
// an uncommitted one; any other isolation becomes a snapshot. With a lock time-out of 0 or less no
// time-out item is added, and the wait has no limit of its own.
FbHandle<Firebird::ITransaction> FbSession::begin(Firebird::IAttachment* att, Isolation isolacao, int esperaBloqueio)
{
    std::vector<unsigned char> tpb{isc_tpb_version3, isc_tpb_write, isc_tpb_wait};
    if (isolacao == Isolation::ReadCommitted) {
        tpb.push_back(isc_tpb_read_committed);
        tpb.push_back(isc_tpb_rec_version);
    } else {
        tpb.push_back(isc_tpb_concurrency);
    }
    if (esperaBloqueio > 0) {
        // The time-out as a clumplet: its length, then the value little-endian.
        const auto segundos = static_cast<std::uint32_t>(esperaBloqueio);
        // For 300 seconds (0x12C) the item's bytes after the tag are 4, 44, 1, 0, 0.
        tpb.insert(tpb.end(), {isc_tpb_lock_timeout, 4, static_cast<unsigned char>(segundos & 0xFF),
                               static_cast<unsigned char>((segundos >> 8) & 0xFF),
                               static_cast<unsigned char>((segundos >> 16) & 0xFF),
                               static_cast<unsigned char>((segundos >> 24) & 0xFF)});
    }
    FbStatus st;
    Firebird::ITransaction* t = att->startTransaction(st.get(), static_cast<unsigned>(tpb.size()), tpb.data());
    st.check(DbError::Category::Transaction);
    return FbHandle<Firebird::ITransaction>(t);
}

void FbSession::end(FbHandle<Firebird::ITransaction>& transacao)
{
    FbStatus st;
    transacao->commit(st.get());
    st.check(DbError::Category::Transaction);
    // A successful commit already gave up the interface, so the handle must forget it; when the
    // check throws, this line is not reached and the handle keeps the transaction.
    transacao.released();
}

void FbSession::startTransaction(Isolation isolacao)
{
    Firebird::IAttachment* att = attachment();
    if (transacao_) throw DbError(DbError::Category::Usage, "Já existe uma transação ativa nesta conexão");
    transacao_ = begin(att, isolacao, params.lockTimeout);
    // Counted only once the transaction has started, so the first is 1 and 0 stays free to mean
    // none.
    ++serialTransacao_;
}

void FbSession::commit()
{
    if (!transacao_) return;
    // Open cursors must be let go while their transaction still exists.
    endingTransaction();
    end(transacao_);
    // Comes after the commit, since another session that emptied its cache earlier could prepare
    // again under the old structure and take it for current.
    comandos_.transacaoEncerrada();
}

void FbSession::rollback()
{
    if (!transacao_) return;
    endingTransaction();
    FbStatus st;
    transacao_->rollback(st.get());
    // A rollback counts too: statements prepared after the DDL in this transaction were made for a
    // structure that has just been undone.
    comandos_.transacaoEncerrada();
    if (st.failed()) {
        // The transaction is gone for the program either way; the handle is released.
        DbError erro = st.error(DbError::Category::Transaction);
        transacao_->release();
        transacao_.released();
        throw erro;
    }
    transacao_.released();
}

std::string ComandosPreparados::chave(std::string_view sql, FbStatement::Names nomes)
{
    // The prefix keeps the two modes apart, because the same text is prepared differently in each:
    // "SELECT 1" is kept as "TSELECT 1" when names are translated and "LSELECT 1" when literal.
    return (nomes == FbStatement::Names::Literal ? "L" : "T") + std::string(sql);
}

std::unique_ptr<FbStatement> ComandosPreparados::toma(Firebird::IAttachment* anexo, Firebird::ITransaction* transacao,
                                                      std::string_view sql, FbStatement::Names nomes, bool* guardado)
{
    if (guardado) *guardado = false;
    // If another session's DDL moved the count from 4 to 5, this cache, still at 4, drops all it
    // holds before looking up anything.
    if (estrutura_ != estruturaDoPrograma().load()) {
        esvazia();
        estrutura_ = estruturaDoPrograma().load();
    }
    const auto achado = porChave_.find(chave(sql, nomes));
    if (achado != porChave_.end()) {
        std::unique_ptr<FbStatement> comando = std::move(achado->second->comando);
        // The list node goes first because its iterator is stored in the map entry erased next.
        guardados_.erase(achado->second);
        porChave_.erase(achado);
        // A statement of another attachment is not handed out; it is freed at the end of this
        // block and a new one is prepared below.
        if (comando->attachment() == anexo) {
            if (guardado) *guardado = true;
            return comando;
        }
    }
    auto comando = std::make_unique<FbStatement>();
    comando->prepare(anexo, transacao, sql, nomes);
    if (comando->isDdl()) {
        esvazia();
        ddl_ = true;
    }
    return comando;
}

void ComandosPreparados::devolve(std::unique_ptr<FbStatement> comando) noexcept
{
    if (!comando || !comando->prepared() || !comando->isReusable()) return;
    try {
        std::string k = chave(comando->sql(), comando->namesMode());
        if (porChave_.count(k) != 0) return;  // a second statement of the same text: one is enough
        guardados_.push_front({k, std::move(comando)});
        try {
            porChave_.emplace(std::move(k), guardados_.begin());
        } catch (...) {
            // The list and the map must hold the same statements; a node without a map entry could
            // never be found again.
            guardados_.pop_front();
            throw;
        }
        // The 257th statement pushes out the one at the back. Its map entry goes first, since the
        // key is read from the node about to be destroyed.
        if (guardados_.size() > Capacidade) {
            porChave_.erase(guardados_.back().chave);
            guardados_.pop_back();
        }
    } catch (...) {
        // Out of memory: the statement is simply not kept.
    }
}

bool ComandosPreparados::repeteDepoisDe(const DbError& erro)
{
    if (erro.category() != DbError::Category::Statement) return false;
    static constexpr std::int64_t proprias[] = {
        isc_lock_conflict, isc_deadlock,      isc_update_conflict,  isc_lock_timeout,      isc_unique_key_violation,
        isc_no_dup,        isc_foreign_key,   isc_check_constraint, isc_not_valid,         isc_except,
        isc_except2,       isc_convert_error, isc_arith_except,     isc_string_truncation, isc_cancelled,
        isc_shutdown,      isc_att_shutdown};
    // One of these codes anywhere in the error is enough to refuse the repetition, even when other
    // codes come with it.
    for (const std::int64_t codigo : erro.gdsCodes())
        if (std::find(std::begin(proprias), std::end(proprias), codigo) != std::end(proprias)) return false;
    return true;
}

void ComandosPreparados::transacaoEncerrada() noexcept
{
    if (!ddl_) return;
    ddl_ = false;
    // This session's own cache falls behind the count as well, so its next toma empties it.
    ++estruturaDoPrograma();
}

void ComandosPreparados::esvazia() noexcept
{
    porChave_.clear();
    guardados_.clear();
}

void Statement::Impl::ensurePrepared(Firebird::ITransaction* transaction)
{
    if (statement.prepared() && generation == session->generation()) return;
    statement.prepare(session->attachment(), transaction, sql);
    // Read after attachment(), which may have opened the connection and so raised the generation.
    generation = session->generation();
}

}  // namespace audesp::db
