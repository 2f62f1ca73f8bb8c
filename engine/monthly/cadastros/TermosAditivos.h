#pragma once

#include "monthly/cadastros/TipoCadastro.h"

namespace audesp {

// The amendments of the month (by their date), or marked for resending, of the agreements
// ("TermosAditivosConvenio") or of the contracts ("TermosAditivosContrato"): the amendment's number
// and year, the amended agreement or contract, the description of the change, the date and the
// amount. One class for both: they differ in their tables, their texts and how they name what they
// amend.
class TermosAditivos final : public TipoCadastro {
public:
    enum class De { Convenios, Contratos };
    explicit TermosAditivos(De de) : de_(de) {}

    std::string nome() const override;
    std::string tabelaCarregada() const override;
    Parada parada() const override { return Parada::Nenhuma; }
    void inicia(ContextoCadastros& ctx) override;
    std::string consulta(ContextoCadastros& ctx, db::Params& params) override;
    void escreve(ContextoCadastros& ctx, db::Dataset& registro) override;
    void escreveCarregado(ContextoCadastros& ctx, db::Dataset& linha) override;

private:
    De de_;
    bool numeroComoGravado_ = false;
};

}  // namespace audesp
