#include "data/TdmBase.h"

#include "settings/Sessao.h"

namespace audesp {

TdmBase::TdmBase(TDM& dm)
    : sqlAtualiza("sqlAtualiza"), sqlBusca("sqlBusca"), sqlAux("sqlAux"), sqlValida("sqlValida"), dm_(dm),
      log_(std::make_unique<TdmLog>(dm.Bancos().atual)) {
    AnexaConexao({&sqlAtualiza, &sqlBusca, &sqlAux, &sqlValida});
}

TdmBase::~TdmBase() = default;

void TdmBase::LimparMsgs() {
    MsgSucesso.clear();
    MsgErro.clear();
    MsgPergunta.clear();
    ComponenteFocus.clear();
    ComponenteClick.clear();
    TabFocus.clear();
    TabFocus2.clear();
}

const std::string& TdmBase::Kova_Usuario() const { return sessao().KOVA_Usuario; }

void TdmBase::AnexaConexao(std::initializer_list<db::Dataset*> conjuntos) {
    for (db::Dataset* d : conjuntos) d->setConnection(&dm_.Conexao);
}

} // namespace audesp
