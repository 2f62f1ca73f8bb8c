#pragma once

#include "data/TDM.h"

namespace audesp {

// A pension module's part in TDM::TransacaoGlobal, the one transaction of the main connection that
// the registration windows save through (TTransacao's rule: begun when none is open, joined
// otherwise). The module's handle ends what is left open when the module goes; a cancel rolls it back
// with `desfaz`. One operation's part is an `Operacao`, a scope guard: it begins the transaction when
// none is open and rolls it back when the operation leaves without `confirma` or `mantem`, so that an
// exception never leaves the operation's rows half applied.
class TransacaoDoModulo {
public:
    explicit TransacaoDoModulo(TDM& dm) : dm_(dm) {}
    // An open transaction rolled back.
    ~TransacaoDoModulo() { abandona(); }
    TransacaoDoModulo(const TransacaoDoModulo&) = delete;
    TransacaoDoModulo& operator=(const TransacaoDoModulo&) = delete;

    // Begins the transaction (read committed) when the main connection is in none. Throws
    // db::DbError.
    void inicia();
    // Commits an open transaction. Throws db::DbError (what could not be committed is rolled back).
    void confirma();
    // Rolls an open transaction back. Throws db::DbError.
    void desfaz();
    // The same for a scope that ends or a window that closes, with nothing to report: a failure is
    // left to the attachment, which discards an unfinished transaction.
    void abandona() noexcept;
    bool ativa() const { return dm_.TransacaoGlobal.Ativa(); }

    class Operacao {
    public:
        // Begins the transaction when none is open. Throws db::DbError.
        explicit Operacao(TransacaoDoModulo& transacao) : transacao_(transacao) { transacao_.inicia(); }
        ~Operacao()
        {
            if (!concluida_) transacao_.abandona();
        }
        Operacao(const Operacao&) = delete;
        Operacao& operator=(const Operacao&) = delete;

        // The operation's rows committed.
        void confirma()
        {
            concluida_ = true;
            transacao_.confirma();
        }
        // Rows the database refused stay pending in the open transaction, for a later save or a
        // cancel.
        void mantem() { concluida_ = true; }
        // The operation undone now, before what follows it (a reload, its message). Throws
        // db::DbError.
        void desfaz()
        {
            concluida_ = true;
            transacao_.desfaz();
        }

    private:
        TransacaoDoModulo& transacao_;
        bool concluida_ = false;
    };

private:
    TDM& dm_;
};

}  // namespace audesp
