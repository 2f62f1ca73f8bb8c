#pragma once

#include <string>

#include "monthly/cadastros/TipoCadastro.h"

namespace audesp {

// The initial contracts ("ContratoInicial") of the exercise with a first diary entry of the contract
// accounts (81...) in the month, or marked for resending: number and year, kind of contracting,
// contractor, process, object, dates, amount and the modality (with or without bidding).
class ContratosIniciais final : public TipoCadastro {
public:
    std::string nome() const override { return "ContratoInicial"; }
    std::string tabelaCarregada() const override { return "ADP_CAD_CONTRATOINICIAL"; }
    Parada parada() const override { return Parada::Nenhuma; }
    std::string consulta(ContextoCadastros& ctx, db::Params& params) override;
    void escreve(ContextoCadastros& ctx, db::Dataset& registro) override;
    void escreveCarregado(ContextoCadastros& ctx, db::Dataset& linha) override;
};

// Whether the contracts go to the court by their numbers of the entity files: the client loads
// entity files or the exercise is after 2021.
bool ContratosPeloNumeroXml(const ContextoCadastros& ctx);

// The number of a contract (columns CONTRATO_XML and CODIGO of the record): the number of the entity
// files when ContratosPeloNumeroXml and it is filled, else the number of the suite's code
// (NumeroDoCodigoDeContrato); a code out of its shape is the error `erro` + ForaDaFormaDoContrato.
std::string NumeroDoContrato(ContextoCadastros& ctx, const db::Dataset& registro, const std::string& erro);

}  // namespace audesp
