#include "settings/EstadoCliente.h"

#include "common/Texto.h"

namespace audesp {

namespace {

bool estadoE(std::string_view estado, std::string_view sigla) { return Trim(estado) == sigla; }

} // namespace

bool Verifica_AUDESP(std::string_view estado, int ano) { return estadoE(estado, "SP") && ano >= 2006; }
bool Verifica_SAGRES_PI(std::string_view estado, int) { return estadoE(estado, "PI"); }
bool Verifica_SAGRES_PE(std::string_view estado, int) { return estadoE(estado, "PE"); }
bool Verifica_SAGRES_RR(std::string_view estado, int) { return estadoE(estado, "RR"); }
bool Verifica_SAGRES_PB(std::string_view estado, int) { return estadoE(estado, "PB"); }
bool Verifica_SAGRES_SE(std::string_view estado, int) { return estadoE(estado, "SE"); }
bool Verifica_SIGA(std::string_view estado, int) { return estadoE(estado, "BA"); }
bool Verifica_SIGFIS(std::string_view estado, int) { return estadoE(estado, "RJ"); }
bool Verifica_SIGAP(std::string_view estado, int) { return estadoE(estado, "RO"); }
bool Verifica_ECONTAS_AM(std::string_view estado, int) { return estadoE(estado, "AM"); }
bool Verifica_ECONTAS_PA(std::string_view estado, int) { return estadoE(estado, "PA"); }
bool Verifica_APLIC(std::string_view estado, int) { return estadoE(estado, "MT"); }
bool Verifica_SICAP(std::string_view estado, int) { return estadoE(estado, "TO"); }
bool Verifica_SICOM_MS(std::string_view estado, int) { return estadoE(estado, "MS"); }
bool Verifica_SICOM_MG(std::string_view estado, int) { return estadoE(estado, "MG"); }
bool Verifica_SAEPC(std::string_view estado, int) { return estadoE(estado, "GO"); }
bool Verifica_SIAPC(std::string_view estado, int) { return estadoE(estado, "RS"); }
bool EstadoAM(std::string_view estado, int) { return estadoE(estado, "AM"); }
bool EstadoBA(std::string_view estado, int) { return estadoE(estado, "BA"); }
bool EstadoMT(std::string_view estado, int) { return estadoE(estado, "MT"); }
bool EstadoRO(std::string_view estado, int) { return estadoE(estado, "RO"); }
bool EstadoRJ(std::string_view estado, int) { return estadoE(estado, "RJ"); }

} // namespace audesp
