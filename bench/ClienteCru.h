#pragma once

// The bare road a benchmark's baseline takes: the Firebird client interface itself (attach, prepare,
// execute, fetch into the statement's own message buffer, commit), nothing of the project's query
// layer and no conversion of the fetched values. Each call that fails throws std::runtime_error with
// the client's message.

#include <firebird/Interface.h>

#include <cstdint>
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
        Firebird::IUtil* util = master_->getUtilInterface();
        Firebird::IXpbBuilder* dpb = util->getXpbBuilder(&st_, Firebird::IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st_, isc_dpb_user_name, p.user.c_str());
        if (!p.password.empty()) dpb->insertString(&st_, isc_dpb_password, p.password.c_str());
        dpb->insertString(&st_, isc_dpb_lc_ctype, p.charset.empty() ? "WIN1252" : p.charset.c_str());
        provider_ = master_->getDispatcher();
        try {
            anexo_ =
                provider_->attachDatabase(&st_, p.database.c_str(), dpb->getBufferLength(&st_), dpb->getBuffer(&st_));
        } catch (const Firebird::FbException& e) {
            dpb->dispose();
            throw std::runtime_error(mensagem(e));
        }
        dpb->dispose();
    }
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
    ClienteCru(const ClienteCru&) = delete;
    ClienteCru& operator=(const ClienteCru&) = delete;

    // Every row of `sql` fetched into the output message, in one transaction committed at the end.
    // Returns the number of rows.
    std::int64_t busca(const std::string& sql)
    {
        return protegido([&] {
            Transacao t(anexo_->startTransaction(&st_, 0, nullptr), st_);
            Comando s(
                anexo_->prepare(&st_, t.get(), 0, sql.c_str(), 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA),
                st_);
            Liberado<Firebird::IMessageMetadata> saida(s.get()->getOutputMetadata(&st_));
            std::vector<unsigned char> linha(saida->getMessageLength(&st_));
            Cursor cursor(s.get()->openCursor(&st_, t.get(), nullptr, nullptr, saida.get(), 0), st_);
            std::int64_t linhas = 0;
            while (cursor.get()->fetchNext(&st_, linha.data()) == Firebird::IStatus::RESULT_OK) ++linhas;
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
            Liberado<Firebird::IMessageMetadata> original(s.get()->getInputMetadata(&st_));
            const unsigned campos = original->getCount(&st_);
            Liberado<Firebird::IMetadataBuilder> construtor(original->getBuilder(&st_));
            for (unsigned i = 0; i < campos; ++i) {
                construtor->setType(&st_, i, SQL_VARYING + 1);
                construtor->setLength(&st_, i, 256);
                construtor->setCharSet(&st_, i, 0);
            }
            Liberado<Firebird::IMessageMetadata> entrada(construtor->getMetadata(&st_));
            std::vector<unsigned char> mensagem(entrada->getMessageLength(&st_));
            std::vector<unsigned> deslocamentos(campos), nulos(campos);
            for (unsigned i = 0; i < campos; ++i) {
                deslocamentos[i] = entrada->getOffset(&st_, i);
                nulos[i] = entrada->getNullOffset(&st_, i);
            }
            for (const auto& valores : linhas) {
                for (unsigned i = 0; i < campos; ++i) {
                    const std::string& v = valores[i];
                    auto* nulo = reinterpret_cast<std::int16_t*>(&mensagem[nulos[i]]);
                    *nulo = v.empty() ? -1 : 0;
                    auto* tamanho = reinterpret_cast<std::uint16_t*>(&mensagem[deslocamentos[i]]);
                    *tamanho = static_cast<std::uint16_t>(v.size());
                    v.copy(reinterpret_cast<char*>(&mensagem[deslocamentos[i] + 2]), v.size());
                }
                s.get()->execute(&st_, t.get(), entrada.get(), mensagem.data(), nullptr, nullptr);
            }
            t.confirma();
            return 0;
        });
    }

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

    static std::string mensagem(const Firebird::FbException& e)
    {
        char texto[1024];
        Firebird::fb_get_master_interface()->getUtilInterface()->formatStatus(texto, sizeof texto, e.getStatus());
        return texto;
    }
    template <class F>
    static auto protegido(F&& f) -> decltype(f())
    {
        try {
            return f();
        } catch (const Firebird::FbException& e) {
            throw std::runtime_error(mensagem(e));
        }
    }

    Firebird::IMaster* master_;
    Firebird::IStatus* status_;
    Firebird::ThrowStatusWrapper st_;
    Firebird::IProvider* provider_ = nullptr;
    Firebird::IAttachment* anexo_ = nullptr;
};

}  // namespace audesp::bench
