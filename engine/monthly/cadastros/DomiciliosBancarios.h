#pragma once

#include "monthly/cadastros/TipoCadastro.h"

namespace audesp {

// The bank domiciles ("DomicilioBancario") of the bank accounts first used in the month, or marked
// for resending, in the court's form (the accounts as the court knows them, CADCLI.CONTATCE "S") or
// in the suite's own form (agency and account with their check digits taken from the suite's
// codes), with the lines of the accounts that two domiciles share.
class DomiciliosBancarios final : public TipoCadastro {
public:
    std::string nome() const override { return "DomicilioBancario"; }
    std::string tabelaCarregada() const override { return "ADP_CAD_BANCARIO"; }
    void inicia(ContextoCadastros& ctx) override;
    std::string consulta(ContextoCadastros& ctx, db::Params& params) override;
    void escreve(ContextoCadastros& ctx, db::Dataset& registro) override;
    void conclui(ContextoCadastros& ctx) override;
    void escreveCarregado(ContextoCadastros& ctx, db::Dataset& linha) override;

private:
    void contaRepetida(ContextoCadastros& ctx, const std::string& conta, const std::string& digito);

    bool formaDoTribunal_ = false;
};

}  // namespace audesp
