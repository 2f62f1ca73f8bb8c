#pragma once

// The bare road a benchmark's baseline takes: the Firebird client interface itself (attach, prepare,
// execute, fetch into the statement's own message buffer, commit), nothing of the project's query
// layer and no conversion of the fetched values. Each call that fails throws std::runtime_error with
// the client's message.

#include <firebird/Interface.h>

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "db/Connection.h"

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
            anexo_ = provider_->attachDatabase(&st_, p.database.c_str(), dpb->getBufferLength(&st_), dpb->getBuffer(&st_));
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
            Firebird::ITransaction* t = anexo_->startTransaction(&st_, 0, nullptr);
            Firebird::IStatement* s = anexo_->prepare(&st_, t, 0, sql.c_str(), 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
            Firebird::IMessageMetadata* saida = s->getOutputMetadata(&st_);
            std::vector<unsigned char> linha(saida->getMessageLength(&st_));
            Firebird::IResultSet* cursor = s->openCursor(&st_, t, nullptr, nullptr, saida, 0);
            std::int64_t linhas = 0;
            while (cursor->fetchNext(&st_, linha.data()) == Firebird::IStatus::RESULT_OK) ++linhas;
            cursor->close(&st_);
            saida->release();
            s->free(&st_);
            t->commit(&st_);
            return linhas;
        });
    }

    // `linhas` rows through one prepared insert `sql`, each row its parameters as text (an empty
    // optional-free convention: an empty text is NULL), the server converting them to the columns'
    // types, in one transaction committed at the end.
    void insere(const std::string& sql, const std::vector<std::vector<std::string>>& linhas)
    {
        protegido([&] {
            Firebird::ITransaction* t = anexo_->startTransaction(&st_, 0, nullptr);
            Firebird::IStatement* s = anexo_->prepare(&st_, t, 0, sql.c_str(), 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
            Firebird::IMessageMetadata* original = s->getInputMetadata(&st_);
            const unsigned campos = original->getCount(&st_);
            Firebird::IMetadataBuilder* construtor = original->getBuilder(&st_);
            for (unsigned i = 0; i < campos; ++i) {
                construtor->setType(&st_, i, SQL_VARYING + 1);
                construtor->setLength(&st_, i, 256);
                construtor->setCharSet(&st_, i, 0);
            }
            Firebird::IMessageMetadata* entrada = construtor->getMetadata(&st_);
            construtor->release();
            original->release();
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
                s->execute(&st_, t, entrada, mensagem.data(), nullptr, nullptr);
            }
            entrada->release();
            s->free(&st_);
            t->commit(&st_);
            return 0;
        });
    }

private:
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

} // namespace audesp::bench
