#pragma once

namespace audesp {

// A value that sending or releasing a procurement record writes into one of its state columns:
// NULL, "N" (not sent), "S" (sent), today's date or the lot number.
enum class ValorEnvio { Nulo, NaoEnviado, Enviado, Hoje, Lote };

}  // namespace audesp
