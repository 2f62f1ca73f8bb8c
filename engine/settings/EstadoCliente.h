#pragma once

#include <string_view>

namespace audesp {

// The state tests of the suite as functions of the client's state (CADCLI.EST, trimmed and compared
// exactly) and exercise year (CADCLI.MEXER), answered by the compiled table sistemas_estaduais
// (engine/rules/dados). The data module's wrappers read the client record and call these.

// Whether the table gives the state the system (its SISTEMA column) in that year.
bool EstadoTemSistema(std::string_view sistema, std::string_view estado, int ano);

bool Verifica_AUDESP(std::string_view estado, int ano);  // SP with an exercise of 2006 or later
bool Verifica_SAGRES_PI(std::string_view estado, int ano);
bool Verifica_SAGRES_PE(std::string_view estado, int ano);
bool Verifica_SAGRES_RR(std::string_view estado, int ano);
bool Verifica_SAGRES_PB(std::string_view estado, int ano);
bool Verifica_SAGRES_SE(std::string_view estado, int ano);
bool Verifica_SIGA(std::string_view estado, int ano);    // BA
bool Verifica_SIGFIS(std::string_view estado, int ano);  // RJ
bool Verifica_SIGAP(std::string_view estado, int ano);   // RO
bool Verifica_ECONTAS_AM(std::string_view estado, int ano);
bool Verifica_ECONTAS_PA(std::string_view estado, int ano);
bool Verifica_APLIC(std::string_view estado, int ano);  // MT
bool Verifica_SICAP(std::string_view estado, int ano);  // TO
bool Verifica_SICOM_MS(std::string_view estado, int ano);
bool Verifica_SICOM_MG(std::string_view estado, int ano);
bool Verifica_SAEPC(std::string_view estado, int ano);  // GO
bool Verifica_SIAPC(std::string_view estado, int ano);  // RS
bool EstadoAM(std::string_view estado, int ano);
bool EstadoBA(std::string_view estado, int ano);
bool EstadoMT(std::string_view estado, int ano);
bool EstadoRO(std::string_view estado, int ano);
bool EstadoRJ(std::string_view estado, int ano);

}  // namespace audesp
