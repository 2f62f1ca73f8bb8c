/*
 * Runs SQL straight on Firebird's object interface in two ways, as one call that owns its whole
 * transaction or as a batch that keeps its transaction and prepared statements across many calls.
 * Text parameters go into a raw message buffer at offsets read from rewritten metadata, and
 * fetched rows land in another buffer and are only counted. Small owner classes hold the
 * transaction, statement and cursor, so an exception unwinds them in reverse order and an
 * unconfirmed transaction is rolled back. One attachment and one status object serve the client
 * and its batches, so the batches must end before the client does and calls must not run at the
 * same time.
 */
#pragma once

// The bare road a benchmark's baseline takes: the Firebird client interface itself (attach, prepare,
// execute, fetch into the statement's own message buffer, commit), nothing of the project's query
// layer and no conversion of the fetched values. Each call that fails throws std::runtime_error with
// the client's message.

#include <firebird/Interface.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "dbclient/Connection.h"

namespace audesp::bench {

class ClienteCru {
public:
    explicit ClienteCru(const db::ConnectionParams& p)
        : master_(Firebird::fb_get_master_interface()), status_(master_->getStatus()), st_(status_)
    {
        // The connection options travel in a binary parameter block built here. An empty password
        // is left out of it, and an empty charset becomes WIN1252.
        Firebird::IUtil* util = master_->getUtilInterface();
        Firebird::IXpbBuilder* dpb = util->getXpbBuilder(&st_, Firebird::IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st_, isc_dpb_user_name, p.user.c_str());
        if (!p.password.empty()) dpb->insertString(&st_, isc_dpb_password, p.password.c_str());
        dpb->insertString(&st_, isc_dpb_lc_ctype, p.charset.empty() ? "WIN1252" : p.charset.c_str());
        provider_ = master_->getDispatcher();
        // The block must be disposed whether the attachment succeeds or fails, so the failure is
        // caught here instead of in protegido.
        try {
            anexo_ =
                provider_->attachDatabase(&st_, p.database.c_str(), dpb->getBufferLength(&st_), dpb->getBuffer(&st_));
        } catch (const Firebird::FbException& e) {
            dpb->dispose();
            throw std::runtime_error(mensagem(e));
        }
        dpb->dispose();
    }
    // A successful detach also releases the attachment, so release is called only when detach
    // threw. The status goes last because st_ wraps it and detach still reports through it.
    ~ClienteCru()
    {
        try {
            if (anexo_ != nullptr) anexo_->detach(&st_);
        } catch (const Firebird::FbException&) {
            if (anexo_ != nullptr) anexo_->release();
        }
        if (provider_ != nullptr) provider_->release();
        status_->dispose();
    }
    // A copy would detach the same attachment and dispose the same status a second time.
    ClienteCru(const ClienteCru&) = delete;
    ClienteCru& operator=(const ClienteCru&) = delete;

    // Every row of `sql` fetched into the output message, in one transaction committed at the end.
    // Returns the number of rows.
    std::int64_t busca(const std::string& sql)
    {
        return protegido([&] {
            Transacao t(anexo_->startTransaction(&st_, 0, nullptr), st_);
            // Length 0 tells the client that the text ends at its null character; 3 is the SQL
            // dialect.
            Comando s(
                anexo_->prepare(&st_, t.get(), 0, sql.c_str(), 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA),
                st_);
            Liberado<Firebird::IMessageMetadata> saida(s.get()->getOutputMetadata(&st_));
            std::vector<unsigned char> linha(saida->getMessageLength(&st_));
            // No input metadata or buffer is passed, so `sql` must have no "?" parameters. Each
            // fetch overwrites the same row buffer.
            Cursor cursor(s.get()->openCursor(&st_, t.get(), nullptr, nullptr, saida.get(), 0), st_);
            std::int64_t linhas = 0;
            while (cursor.get()->fetchNext(&st_, linha.data()) == Firebird::IStatus::RESULT_OK) ++linhas;
            // The cursor is closed while its transaction is still open, and only then comes the
            // commit.
            cursor.fecha();
            t.confirma();
            return linhas;
        });
    }

    // `linhas` rows through one prepared insert `sql`, each row its parameters as text (an empty
    // optional-free convention: an empty text is NULL), the server converting them to the columns'
    // types, in one transaction committed at the end.
    void insere(const std::string& sql, const std::vector<std::vector<std::string>>& linhas)
    {
        protegido([&] {
            Transacao t(anexo_->startTransaction(&st_, 0, nullptr), st_);
            Comando s(
                anexo_->prepare(&st_, t.get(), 0, sql.c_str(), 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA),
                st_);
            // The server describes the parameters with the columns' own types. The builder copies
            // that description and turns each into nullable text, which leaves the conversion to
            // the server.
            Liberado<Firebird::IMessageMetadata> original(s.get()->getInputMetadata(&st_));
            const unsigned campos = original->getCount(&st_);
            Liberado<Firebird::IMetadataBuilder> construtor(original->getBuilder(&st_));
            for (unsigned i = 0; i < campos; ++i) {
                // The low bit of a Firebird type code marks it nullable, hence the + 1; without it
                // the null indicator would not count.
                construtor->setType(&st_, i, SQL_VARYING + 1);
                // 256 bytes is the room for one value, so callers keep each text within it and
                // give each row a value for each parameter.
                construtor->setLength(&st_, i, 256);
                construtor->setCharSet(&st_, i, 0);
            }
            Liberado<Firebird::IMessageMetadata> entrada(construtor->getMetadata(&st_));
            // Inside this lambda the buffer hides the static function of the same name.
            std::vector<unsigned char> mensagem(entrada->getMessageLength(&st_));
            std::vector<unsigned> deslocamentos(campos), nulos(campos);
            // Offsets are read from the finished metadata, since changing types and lengths moves
            // the fields.
            for (unsigned i = 0; i < campos; ++i) {
                deslocamentos[i] = entrada->getOffset(&st_, i);
                nulos[i] = entrada->getNullOffset(&st_, i);
            }
            // One buffer serves all the rows. A shorter text after a longer one leaves old bytes
            // behind it, but the new length keeps them out of the value.
            for (const auto& valores : linhas) {
                for (unsigned i = 0; i < campos; ++i) {
                    const std::string& v = valores[i];
                    auto* nulo = reinterpret_cast<std::int16_t*>(&mensagem[nulos[i]]);
                    *nulo = v.empty() ? -1 : 0;
                    // A VARYING field is a two-byte length followed by the bytes: "2022" is stored
                    // as 4 at the offset and its four characters from offset + 2.
                    auto* tamanho = reinterpret_cast<std::uint16_t*>(&mensagem[deslocamentos[i]]);
                    *tamanho = static_cast<std::uint16_t>(v.size());
                    v.copy(reinterpret_cast<char*>(&mensagem[deslocamentos[i] + 2]), v.size());
                }
                // A row that fails throws out of the loop, and the destruction of `t` rolls back
                // the rows before it too.
                s.get()->execute(&st_, t.get(), entrada.get(), mensagem.data(), nullptr, nullptr);
            }
            t.confirma();
            return 0;
        });
    }

    // Defined after this class; being nested, it can use the private attachment, status and owner
    // classes.
    class Lote;

private:
    // A reference-counted client object released when it goes out of scope.
    template <class T>
    struct Libera {
        void operator()(T* p) const { p->release(); }
    };
    template <class T>
    using Liberado = std::unique_ptr<T, Libera<T>>;

    // A transaction rolled back when it goes out of scope without `confirma`; a statement freed, a
    // cursor closed (or released, on an error path).
    class Transacao {
    public:
        Transacao(Firebird::ITransaction* t, Firebird::ThrowStatusWrapper& st) : t_(t), st_(st) {}
        // Errors are swallowed because a destructor may be running during another exception.
        // Rollback releases the interface when it succeeds, so release is needed only when it
        // throws.
        ~Transacao()
        {
            if (t_ == nullptr) return;
            try {
                t_->rollback(&st_);
            } catch (const Firebird::FbException&) {
                t_->release();
            }
        }
        Transacao(const Transacao&) = delete;
        Transacao& operator=(const Transacao&) = delete;
        Firebird::ITransaction* get() const { return t_; }
        void confirma()
        {
            // The pointer is cleared only once the commit has returned; a commit that throws
            // leaves it set, and the destructor then rolls back.
            t_->commit(&st_);
            t_ = nullptr;
        }

    private:
        Firebird::ITransaction* t_;
        Firebird::ThrowStatusWrapper& st_;
    };
    class Comando {
    public:
        Comando(Firebird::IStatement* s, Firebird::ThrowStatusWrapper& st) : s_(s), st_(st) {}
        // Freeing the statement also releases its interface, with release as the fallback when
        // free throws.
        ~Comando()
        {
            try {
                s_->free(&st_);
            } catch (const Firebird::FbException&) {
                s_->release();
            }
        }
        Comando(const Comando&) = delete;
        Comando& operator=(const Comando&) = delete;
        Firebird::IStatement* get() const { return s_; }

    private:
        Firebird::IStatement* s_;
        Firebird::ThrowStatusWrapper& st_;
    };
    class Cursor {
    public:
        Cursor(Firebird::IResultSet* c, Firebird::ThrowStatusWrapper& st) : c_(c), st_(st) {}
        // Reached with a live pointer only when `fecha` did not finish, as when a fetch threw;
        // release reports no error, so nothing can escape from here.
        ~Cursor()
        {
            if (c_ != nullptr) c_->release();
        }
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;
        Firebird::IResultSet* get() const { return c_; }
        void fecha()
        {
            c_->close(&st_);
            c_ = nullptr;
        }

    private:
        Firebird::IResultSet* c_;
        Firebird::ThrowStatusWrapper& st_;
    };

    // Needs no client object, so the constructor can use it too. The text is cut to fit the
    // 1024-byte buffer.
    static std::string mensagem(const Firebird::FbException& e)
    {
        char texto[1024];
        Firebird::fb_get_master_interface()->getUtilInterface()->formatStatus(texto, sizeof texto, e.getStatus());
        return texto;
    }
    // Only the Firebird exception is translated; others, such as the size error of `escreve`, pass
    // through as they are. The owners inside `f` have been destroyed by the time the handler runs.
    template <class F>
    static auto protegido(F&& f) -> decltype(f())
    {
        try {
            return f();
        } catch (const Firebird::FbException& e) {
            throw std::runtime_error(mensagem(e));
        }
    }

    // The order of these three matters: the status comes from the master and the wrapper is built
    // on the status.
    Firebird::IMaster* master_;
    Firebird::IStatus* status_;
    Firebird::ThrowStatusWrapper st_;
    Firebird::IProvider* provider_ = nullptr;
    Firebird::IAttachment* anexo_ = nullptr;
};

// One transaction of the bare client in which each statement text is prepared once, on its first
// run, and run again with new parameters as a hand-written loop does: "?" parameters given as text,
// the server converting them to the columns' types (a BLOB parameter receives its text as a blob of
// its own); every row a selection returns fetched into the statement's message buffer. Rolled back
// unless `confirma` ran. Each call that fails throws std::runtime_error with the client's message.
class ClienteCru::Lote {
public:
    explicit Lote(ClienteCru& cliente)
        : cliente_(cliente), transacao_(cliente.anexo_->startTransaction(&cliente.st_, 0, nullptr), cliente.st_)
    {
    }

    // Runs `sql` with `valores` (an empty text is NULL); the rows it returned.
    std::int64_t executa(const std::string& sql, const std::vector<std::string>& valores = {})
    {
        return protegido([&] {
            Preparado& p = preparado(sql);
            // Parameters without a value become NULL and surplus values are ignored: with two "?"
            // and one value, the second is NULL.
            for (unsigned i = 0; i < p.campos; ++i) escreve(p, i, i < valores.size() ? valores[i] : std::string());
            Firebird::ThrowStatusWrapper& st = cliente_.st_;
            // A statement without a cursor, such as a plain INSERT or UPDATE, is executed and
            // gives 0, whatever number of rows it changed.
            if ((p.comando.get()->getFlags(&st) & Firebird::IStatement::FLAG_HAS_CURSOR) == 0) {
                p.comando.get()->execute(&st, transacao_.get(), p.entrada.get(), p.mensagem.data(), nullptr, nullptr);
                return std::int64_t{0};
            }
            Cursor cursor(p.comando.get()->openCursor(&st, transacao_.get(), p.entrada.get(), p.mensagem.data(),
                                                      p.saida.get(), 0),
                          st);
            std::int64_t linhas = 0;
            while (cursor.get()->fetchNext(&st, p.linha.data()) == Firebird::IStatus::RESULT_OK) ++linhas;
            // The statement stays prepared for the next run, so its cursor must be closed before
            // it can be opened again.
            cursor.fecha();
            return linhas;
        });
    }

    // Ends the batch: the transaction pointer is null afterwards, so `executa` must not be called
    // again. The statements are freed first, while the transaction is still open.
    void confirma()
    {
        preparados_.clear();
        protegido([&] {
            transacao_.confirma();
            return 0;
        });
    }

private:
    static constexpr unsigned TamanhoDoTexto = 1024;

    // A statement with its buffers, kept between runs. The vectors `deslocamentos`, `nulos` and
    // `blob` run in parallel, indexed by parameter; `mensagem` carries the parameters in and
    // `linha` the fetched row out.
    struct Preparado {
        Preparado(Firebird::IStatement* s, Firebird::ThrowStatusWrapper& st) : comando(s, st) {}
        Comando comando;
        Liberado<Firebird::IMessageMetadata> entrada, saida;
        unsigned campos = 0;
        std::vector<unsigned char> mensagem, linha;
        std::vector<unsigned> deslocamentos, nulos;
        std::vector<bool> blob;
    };

    Preparado& preparado(const std::string& sql)
    {
        // The key is the exact text, so a statement with values written into it is prepared anew
        // for each value. If preparing throws, the slot stays empty and the next run tries again.
        auto& guardado = preparados_[sql];
        if (guardado) return *guardado;
        Firebird::ThrowStatusWrapper& st = cliente_.st_;
        auto p = std::make_unique<Preparado>(cliente_.anexo_->prepare(&st, transacao_.get(), 0, sql.c_str(), 3,
                                                                      Firebird::IStatement::PREPARE_PREFETCH_METADATA),
                                             st);
        Liberado<Firebird::IMessageMetadata> original(p->comando.get()->getInputMetadata(&st));
        p->campos = original->getCount(&st);
        Liberado<Firebird::IMetadataBuilder> construtor(original->getBuilder(&st));
        for (unsigned i = 0; i < p->campos; ++i) {
            // Clearing the low bit makes nullable and non-nullable blobs compare equal: 521
            // becomes 520, which is SQL_BLOB.
            p->blob.push_back((original->getType(&st, i) & ~1u) == SQL_BLOB);
            if (p->blob.back()) {
                // A blob stays a blob, because the message carries only its id; the content is
                // sent separately by `escreve`.
                construtor->setType(&st, i, SQL_BLOB + 1);
                continue;
            }
            construtor->setType(&st, i, SQL_VARYING + 1);
            construtor->setLength(&st, i, TamanhoDoTexto);
            construtor->setCharSet(&st, i, 0);
        }
        p->entrada.reset(construtor->getMetadata(&st));
        p->mensagem.resize(p->entrada->getMessageLength(&st));
        for (unsigned i = 0; i < p->campos; ++i) {
            p->deslocamentos.push_back(p->entrada->getOffset(&st, i));
            p->nulos.push_back(p->entrada->getNullOffset(&st, i));
        }
        p->saida.reset(p->comando.get()->getOutputMetadata(&st));
        p->linha.resize(p->saida->getMessageLength(&st));
        // Stored only when complete, so a failure above never leaves a half-built entry to be
        // reused.
        guardado = std::move(p);
        return *guardado;
    }

    void escreve(Preparado& p, unsigned i, const std::string& valor)
    {
        auto* nulo = reinterpret_cast<std::int16_t*>(&p.mensagem[p.nulos[i]]);
        *nulo = valor.empty() ? -1 : 0;
        // The field's old bytes can stay, since the indicator -1 already makes the value NULL.
        if (valor.empty()) return;
        unsigned char* destino = &p.mensagem[p.deslocamentos[i]];
        if (p.blob[i]) {
            Firebird::ThrowStatusWrapper& st = cliente_.st_;
            ISC_QUAD id{};
            Firebird::IBlob* blob = cliente_.anexo_->createBlob(&st, transacao_.get(), &id, 0, nullptr);
            // The text goes in pieces because a segment's length is limited to 16 bits: 70000
            // bytes are sent as 32768, 32768 and 4464.
            for (std::size_t de = 0; de < valor.size(); de += 32768) {
                const std::size_t parte = std::min<std::size_t>(32768, valor.size() - de);
                blob->putSegment(&st, static_cast<unsigned>(parte), valor.data() + de);
            }
            blob->close(&st);
            // The blob is closed by now, and its id is what the parameter holds.
            std::memcpy(destino, &id, sizeof id);
            return;
        }
        // Exactly 1024 bytes still fit; 1025 throw before anything is copied past the field.
        if (valor.size() > TamanhoDoTexto) throw std::runtime_error("parâmetro maior que o texto do lote: " + valor);
        const auto tamanho = static_cast<std::uint16_t>(valor.size());
        std::memcpy(destino, &tamanho, sizeof tamanho);
        valor.copy(reinterpret_cast<char*>(destino + 2), valor.size());
    }

    ClienteCru& cliente_;
    Transacao transacao_;
    // Declared after the transaction, so that on destruction the statements are freed before the
    // rollback.
    std::map<std::string, std::unique_ptr<Preparado>> preparados_;
};

}  // namespace audesp::bench
