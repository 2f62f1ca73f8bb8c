#include "data/TdmBase.h"

namespace audesp {

TdmBase::TdmBase(TDM& dm) : sqlAtualiza("sqlAtualiza"), dm_(dm), log_(std::make_unique<TdmLog>(dm.Bancos().atual))
{
    AnexaConexao({&sqlAtualiza});
}

TdmBase::~TdmBase() = default;

void TdmBase::AnexaConexao(std::initializer_list<db::Dataset*> conjuntos)
{
    for (db::Dataset* d : conjuntos) d->setConnection(&dm_.Conexao);
}

}  // namespace audesp
