#pragma once

#include <filesystem>
#include <optional>

#include "data/ClienteNaSessao.h"
#include "data/TDM.h"

namespace audesp::teste {

// The databases of a main data module on a test database: `banco` as the exercise and the previous
// one, `plano` as the chart-of-accounts database and, unless `tce` names another, as the TCE
// database; `pastaDados` as the suite's "D" folder.
BancosTDM BancosDeTeste(const db::ConnectionParams& banco, const db::ConnectionParams& plano,
                        std::filesystem::path pastaDados = {}, std::optional<db::ConnectionParams> tce = {});

// The main data module of a test, opened as the start-up opens it: the module on `bancos`, then the
// session given the client's values (ClienteNaSessao), which leave it before the module goes.
class TdmDeTeste : public TDM {
public:
    TdmDeTeste(BancosTDM bancos, Sessao& sessao) : TDM(std::move(bancos), sessao), cliente_(sessao, *this) {}

private:
    ClienteNaSessao cliente_;
};

}  // namespace audesp::teste
