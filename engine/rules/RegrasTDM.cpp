/*
 * Creates the chart-of-accounts rules and the registration checks of a data module from its client
 * data and connections. The checks need the standard-chart flag of the rules, so
 * clVerificacoesCadastro creates the rules first when they are missing.
 */
#include "rules/RegrasTDM.h"

#include <memory>

#include "data/TDM.h"
#include "rules/TPCASP.h"
#include "rules/TPCASPDataKOVA.h"
#include "rules/TVerificacoesCadastro.h"
#include "settings/Sessao.h"

namespace audesp {

void CriaPCASP_OBJ(TDM& dm)
{
    TCadCli& cliente = dm.CADCLI();
    auto regras =
        std::make_shared<TPCASP>(cliente.Estado(), cliente.Exercicio(),
                                 std::make_shared<TPCASPDataKOVA>(&dm.Conexao, &dm.ConexaoPCASP), cliente.DB());
    dm.PCASP_OBJ = regras;
    // The lambda shares ownership of the rules object, which therefore lives as long as this
    // function is kept, even if PCASP_OBJ is replaced.
    dm.UFReceita = [regras] { return regras->GetUFReceita(); };
}

TVerificacoesCadastro& TDM::clVerificacoesCadastro()
{
    if (!verificacoesCadastro_) {
        if (!PCASP_OBJ) CriaPCASP_OBJ(*this);
        verificacoesCadastro_ = std::make_shared<TVerificacoesCadastro>(
            CADCLI().Empresa(), Bancos().atual, Bancos().pcasp, PCASP_OBJ->GetUtilizaPlanoPadrao(), CADCLI().DB());
        verificacoesCadastro_->GrupoVinculo = RegrasGrupoVinculo;
        verificacoesCadastro_->dialogos = sessaoDoModulo().dialogos;
    }
    return *verificacoesCadastro_;
}

}  // namespace audesp
