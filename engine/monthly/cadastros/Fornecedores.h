#pragma once

#include "monthly/cadastros/TipoCadastro.h"

namespace audesp {

class TdmMensais;

// The suppliers of the diary first named in the month, or marked for resending, each written as a
// creditor ("CredorFornecedorDevedor": CNPJ, CPF or a special identification, name, address,
// supply) or, when the client loads entity files, for the generic document types 04 to 09 as a
// generic registration ("InscricaoGenerica"). Suppliers are never limited to the run's entity. In
// the consolidated package the loaded creditors follow, then the loaded generic registrations.
class Fornecedores final : public TipoCadastro {
public:
    std::string nome() const override { return "CredorFornecedorDevedor"; }
    std::string tabelaCarregada() const override { return "ADP_CAD_FORNECEDOR"; }
    std::string consulta(ContextoCadastros& ctx, db::Params& params) override;
    void escreve(ContextoCadastros& ctx, db::Dataset& registro) override;
    void escreveCarregado(ContextoCadastros& ctx, db::Dataset& linha) override;
    // The loader keeps the other entities' generic registrations in a table of their own.
    std::vector<std::string> outrasTabelasCarregadas() const override { return {"ADP_CAD_GENERICA"}; }
    void escreveOutroCarregado(ContextoCadastros& ctx, const std::string& tabela, db::Dataset& linha) override;
};

// The January correction of the stored supplier documents: every CPF of 11 digits and every CNPJ
// of 14 digits (or more, cut to 14) is stored masked; a document of any other length is left as it
// is. Each changed row is written at once. Throws db::DbError when the suppliers cannot be read.
void CORRIGE_DOCUMENTOS_FORNECEDORES(TdmMensais& dm);

// The suppliers without a name that nothing uses: when there are any, the question whether to
// delete them, and on Yes the deletion of those that no commitment, purchase quotation or asset
// names. Throws db::DbError when the deletion fails.
void EliminaFornecedoresSemNome(ContextoCadastros& ctx);

}  // namespace audesp
