#pragma once

#include <string>
#include <string_view>

#include "data/TCadCli.h"

namespace audesp {

// The state tests of the suite, each true when the client's state (CADCLI.EST of the entity context)
// is the one named. Throw nothing.
bool Verifica_AUDESP(const TCadCli& cliente);  // SP with an exercise of 2006 or later
bool Verifica_SAGRES_PI(const TCadCli& cliente);
bool Verifica_SAGRES_PE(const TCadCli& cliente);
bool Verifica_SAGRES_RR(const TCadCli& cliente);
bool Verifica_SAGRES_PB(const TCadCli& cliente);
bool Verifica_SAGRES_SE(const TCadCli& cliente);
bool Verifica_SIGA(const TCadCli& cliente);    // BA
bool Verifica_SIGFIS(const TCadCli& cliente);  // RJ
bool Verifica_SIGAP(const TCadCli& cliente);   // RO
bool Verifica_ECONTAS_AM(const TCadCli& cliente);
bool Verifica_ECONTAS_PA(const TCadCli& cliente);
bool Verifica_APLIC(const TCadCli& cliente);  // MT
bool Verifica_SICAP(const TCadCli& cliente);  // TO
bool Verifica_SICOM_MS(const TCadCli& cliente);
bool Verifica_SICOM_MG(const TCadCli& cliente);
bool Verifica_SAEPC(const TCadCli& cliente);  // GO
bool Verifica_SIAPC(const TCadCli& cliente);  // RS
bool EstadoAM(const TCadCli& cliente);
bool EstadoBA(const TCadCli& cliente);
bool EstadoMT(const TCadCli& cliente);
bool EstadoRO(const TCadCli& cliente);
bool EstadoRJ(const TCadCli& cliente);

// The agreement-type code of the AUDESP documents. For a client of SP with an exercise of 2020 or
// later, the trimmed code read as an integer 0 to 14 maps to "00", "01", "02", "03", "04", "05", "06",
// "09", "09", "08", "07", "11", "10", "13", "12"; an empty code or a number outside 0 to 14 gives an
// empty text; a code that is not a number throws std::invalid_argument
// (ErroConversao, a std::invalid_argument: "'<code>' is not a valid integer value"). For every other client the code
// comes back unchanged.
std::string ConverteTipoConvenio(const TCadCli& cliente, std::string_view tipo);

}  // namespace audesp
