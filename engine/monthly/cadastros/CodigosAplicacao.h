#pragma once

#include "monthly/cadastros/TipoCadastro.h"

namespace audesp {

// The application codes ("CodigoAplicacao") of the resource links first used in the month, or
// marked for resending: checked against the suite's rules (a code that fails is left out), group
// "001" written as 110/0000, the FUNDEB groups 264 to 269 in their own elements. In the
// consolidated package a loaded code equal to one the entity wrote is not written again.
class CodigosAplicacao final : public TipoCadastro {
public:
    std::string nome() const override { return "CodigoAplicacao"; }
    std::string tabelaCarregada() const override { return "ADP_CAD_APLICACAO"; }
    std::string consulta(ContextoCadastros& ctx, db::Params& params) override;
    void escreve(ContextoCadastros& ctx, db::Dataset& registro) override;
    void escreveCarregado(ContextoCadastros& ctx, db::Dataset& linha) override;
};

}  // namespace audesp
