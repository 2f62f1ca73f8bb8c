#pragma once

#include "data/TdmBase.h"
#include "dbclient/TClientDataSet.h"
#include "pension/TransacaoDoModulo.h"

namespace audesp {

// The reclassification of exercise 2018: the funds with RENDAFIXA empty and RENDAFIXA_ANT filled,
// each given its new code (101 to 125) in one go. CdsTp holds CODFI, COD_TCE, NOMEFUNDO, RENDAFIXA
// (the new code, the only column written) and RENDAFIXA_ANT, the text of the old code. Rows cannot
// be added or deleted; a code outside 101..125 is refused when the row is posted.
class Reenquadramento2018 : public TdmBase {
public:
    explicit Reenquadramento2018(TDM& dm);

    db::TClientDataSet CdsTp;

    // Opens CdsTp. Throws db::DbError.
    void Abre();
    // Puts the current fund in edit (when browsing) and gives it the code.
    void DefineCodigo(int codigo);
    // Confirmar: false, saving nothing, while a fund has no new code; then every row applied in
    // TransacaoGlobal and committed only when all were accepted ("Alteração efetuada com sucesso!!!",
    // the dataset closed). True when saved.
    bool Confirma();
    // Cancelar or closing: the dataset closed, an open TransacaoGlobal rolled back (as it is when
    // the module goes).
    void Cancela();

private:
    TransacaoDoModulo transacao_;
};

}  // namespace audesp
