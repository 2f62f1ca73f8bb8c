#pragma once

#include "monthly/cadastros/TipoCadastro.h"

namespace audesp {

// The initial agreements ("ConvenioInicial") with a commitment or a revenue entry first in the month,
// or marked for resending: number and year, type, grantor, beneficiary, law, process, dates, object
// and amount. The gaps of an agreement are notices of the memo (they do not mark the kind); an
// invalid agreement type is an error.
class ConveniosIniciais final : public TipoCadastro {
public:
    std::string nome() const override { return "ConvenioInicial"; }
    std::string tabelaCarregada() const override { return "ADP_CAD_CONVENIOINICIAL"; }
    Parada parada() const override { return Parada::SemPergunta; }
    void inicia(ContextoCadastros& ctx) override;
    std::string consulta(ContextoCadastros& ctx, db::Params& params) override;
    void escreve(ContextoCadastros& ctx, db::Dataset& registro) override;
    void escreveCarregado(ContextoCadastros& ctx, db::Dataset& linha) override;

private:
    bool numeroComoGravado_ = false;
    std::string estado_;
};

// Whether the agreement numbers go to the court as stored: CADCLI.CARREGA_XML or CADCLI.ADP_CONV is
// "S" (read afresh from the client record).
bool NumeroConvenioComoGravado(ContextoCadastros& ctx);

}  // namespace audesp
