/*
 * Lets the user give each fund still lacking a 2018 classification its new code, and saves them
 * all together. The constructor sets up the dataset with its rules, Abre loads the pending funds,
 * DefineCodigo edits the current one, and Confirma checks, applies and commits. A row may be
 * posted without a code while the user works; completeness is only demanded in Confirma.
 */
#include "pension/Reenquadramento2018.h"

#include "common/Texto.h"
#include "dbclient/DatasetAbort.h"
#include "pension/Enquadramentos.h"
#include "services/TrataErro.h"
#include "settings/Dialogos.h"
#include "settings/Sessao.h"

namespace audesp {

Reenquadramento2018::Reenquadramento2018(TDM& dm) : TdmBase(dm), CdsTp("CdsTp"), transacao_(dm)
{
    AnexaConexao({&CdsTp});
    CdsTp.setContext(DM().ContextoDataSet());
    CdsTp.setCommandText(
        "SELECT PK_TABFUNDOINVEST, CODFI, COD_TCE, NOMEFUNDO, RENDAFIXA, RENDAFIXA_ANT AS CODIGO_ANTERIOR "
        "FROM TABFUNDOINVEST WHERE RENDAFIXA IS NULL AND RENDAFIXA_ANT IS NOT NULL ORDER BY COD_TCE");
    CdsTp.setUpdateTableName("TABFUNDOINVEST");
    // The query returns the old code as CODIGO_ANTERIOR, which frees the name RENDAFIXA_ANT for a
    // calculated field holding its text. Being calculated, that field is filled by onCalcFields
    // for display.
    db::FieldDef texto = db::FieldDef::text("RENDAFIXA_ANT", 121);
    texto.kind = db::FieldKind::Calculated;
    CdsTp.setFieldDefs({texto});
    CdsTp.onCalcFields = [](db::Dataset& ds) {
        ds.field("RENDAFIXA_ANT")
            .setText(TextoDoEnquadramento(EnquadramentosAnteriores2018(), ds.field("CODIGO_ANTERIOR").asInteger()));
    };
    CdsTp.beforeInsert = [](db::Dataset&) { throw db::DatasetAbort(); };
    CdsTp.beforeDelete = [](db::Dataset&) { throw db::DatasetAbort(); };
    CdsTp.beforePost = [this](db::Dataset& ds) {
        const std::string codigo = Trim(ds.field("RENDAFIXA").asText());
        // An empty code passes here so the user can move between funds; Confirma stops it later.
        if (codigo.empty() || EnquadramentoDe2018(ds.field("RENDAFIXA").asInteger())) return;
        dialogos().MostraMensagem("Enquadramento inválido para o Audesp!!!", TipoDialogo::mtInformation, Botoes::OK());
        throw db::DatasetAbort();
    };
    CdsTp.afterUpdateRecord = [this](db::Dataset& ds, db::UpdateKind tipo) {
        Log().GravaLogDataSet(sessaoDoModulo().KOVA_Login, "TABFUNDOINVEST", ds, tipo);
    };
    // Skip leaves the refused row unapplied after the user has seen the error; applyUpdates then
    // counts it, and Confirma does not commit.
    CdsTp.onReconcileError = [this](db::Dataset&, const db::DbError& erro, db::UpdateKind) {
        if (!TrataErro(dialogos(), erro)) dialogos().MostraMensagem(erro.what(), TipoDialogo::mtError, Botoes::OK());
        return db::ReconcileAction::Skip;
    };
}

void Reenquadramento2018::Abre()
{
    CdsTp.close();
    CdsTp.open();
}

void Reenquadramento2018::DefineCodigo(int codigo)
{
    if (CdsTp.isEmpty()) return;
    // A dataset already in edit keeps its state, so choosing another code just replaces the one
    // not yet posted.
    if (CdsTp.state() == db::DatasetState::Browse) CdsTp.edit();
    CdsTp.field("RENDAFIXA").setInteger(codigo);
}

bool Reenquadramento2018::Confirma()
{
    if (CdsTp.state() == db::DatasetState::Edit) {
        // The edit in progress is posted first, so that its code takes part in the check and in
        // the update. A refusal shows up as the dataset still being in Edit.
        CdsTp.post();
        if (CdsTp.state() == db::DatasetState::Edit) return false;  // the code was refused
    }
    {
        auto congelado = CdsTp.disableControls();
        const int atual = CdsTp.recNo();
        bool faltaCodigo = false;
        // The loop stops on the first fund without a code and leaves the cursor there, so the user
        // sees which one to fill. When all are filled, the cursor goes back to where it was.
        for (CdsTp.first(); !CdsTp.eof(); CdsTp.next())
            if (Trim(CdsTp.field("RENDAFIXA").asText()).empty()) {
                faltaCodigo = true;
                break;
            }
        if (!faltaCodigo && atual > 0) CdsTp.setRecNo(atual);
        if (faltaCodigo) {
            dialogos().MostraMensagem("Existem registros sem a informação do novo Enquadramento!!!",
                                      TipoDialogo::mtWarning, Botoes::OK());
            return false;
        }
    }
    try {
        TransacaoDoModulo::Operacao operacao(transacao_);
        // Both tests matter: without changes nothing is applied and the operation is simply
        // confirmed, while a count above zero means refused rows, so the commit is skipped and the
        // dataset stays open for correction.
        if (CdsTp.changeCount() > 0 && CdsTp.applyUpdates() > 0) {
            operacao.mantem();
            return false;
        }
        operacao.confirma();
        dialogos().MostraMensagem("Alteração efetuada com sucesso!!!", TipoDialogo::mtInformation, Botoes::OK());
        CdsTp.close();
        return true;
    } catch (const std::exception& e) {
        dialogos().MostraMensagem(std::string("Erro ao Gravar!!!") + "\r" + e.what(), TipoDialogo::mtError,
                                  Botoes::OK());
        return false;
    }
}

void Reenquadramento2018::Cancela()
{
    CdsTp.close();
    transacao_.abandona();
}

}  // namespace audesp
