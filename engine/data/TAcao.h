#pragma once

namespace audesp {

// The action kind of an audit-log entry (column LOG_DB.TIPO_ACAO). The suite numbers its kinds; this
// module writes only statements it executed.
enum class TAcao : int {
    acSQL = 6,
};

}  // namespace audesp
