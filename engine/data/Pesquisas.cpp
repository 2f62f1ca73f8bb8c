/*
 * Prepares lookup datasets on the main data module in two steps, create and open, so a caller can
 * set its own command text in between.
 */
#include "data/Pesquisas.h"

#include "data/TDM.h"

namespace audesp {

std::unique_ptr<db::TClientDataSet> CriaConjuntoDePesquisa(const Pesquisa& pesquisa)
{
    TDM& dm = TDM::DM();
    auto conjunto = std::make_unique<db::TClientDataSet>(pesquisa.conjunto);
    conjunto->setConnection(&dm.Conexao);
    conjunto->setContext(dm.ContextoDataSet());
    return conjunto;
}

void AbreConjuntoDePesquisa(db::TClientDataSet& conjunto, const Pesquisa& pesquisa)
{
    // An open dataset keeps its rows and its command text.
    if (conjunto.active()) return;
    if (conjunto.commandText().empty()) conjunto.setCommandText(pesquisa.comandoPadrao);
    conjunto.open();
}

}  // namespace audesp
