#pragma once

#include <filesystem>
#include <optional>

#include "data/TDM.h"

namespace audesp::teste {

// The databases of a main data module on a test database: `banco` as the exercise and the previous
// one, `plano` as the chart-of-accounts database and, unless `tce` names another, as the TCE
// database; `pastaDados` as the suite's "D" folder.
BancosTDM BancosDeTeste(const db::ConnectionParams& banco, const db::ConnectionParams& plano,
                        std::filesystem::path pastaDados = {}, std::optional<db::ConnectionParams> tce = {});

} // namespace audesp::teste
