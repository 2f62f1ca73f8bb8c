#include "data/VerificaEstado.h"

#include <array>
#include <stdexcept>

#include "data/Valores.h"

namespace audesp {

namespace {

bool eh(const TCadCli& cliente, std::string_view uf) { return cliente.Estado() == uf; }

// The exercise year of the context; 0 when it is not a number.
int exercicio(const TCadCli& cliente) {
    try {
        return static_cast<int>(data::inteiroDe(db::Value{cliente.Exercicio()}));
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

} // namespace

bool Verifica_AUDESP(const TCadCli& c) { return eh(c, "SP") && exercicio(c) >= 2006; }
bool Verifica_SAGRES_PI(const TCadCli& c) { return eh(c, "PI"); }
bool Verifica_SAGRES_PE(const TCadCli& c) { return eh(c, "PE"); }
bool Verifica_SAGRES_RR(const TCadCli& c) { return eh(c, "RR"); }
bool Verifica_SAGRES_PB(const TCadCli& c) { return eh(c, "PB"); }
bool Verifica_SAGRES_SE(const TCadCli& c) { return eh(c, "SE"); }
bool Verifica_SIGA(const TCadCli& c) { return eh(c, "BA"); }
bool Verifica_SIGFIS(const TCadCli& c) { return eh(c, "RJ"); }
bool Verifica_SIGAP(const TCadCli& c) { return eh(c, "RO"); }
bool Verifica_ECONTAS_AM(const TCadCli& c) { return eh(c, "AM"); }
bool Verifica_ECONTAS_PA(const TCadCli& c) { return eh(c, "PA"); }
bool Verifica_APLIC(const TCadCli& c) { return eh(c, "MT"); }
bool Verifica_SICAP(const TCadCli& c) { return eh(c, "TO"); }
bool Verifica_SICOM_MS(const TCadCli& c) { return eh(c, "MS"); }
bool Verifica_SICOM_MG(const TCadCli& c) { return eh(c, "MG"); }
bool Verifica_SAEPC(const TCadCli& c) { return eh(c, "GO"); }
bool Verifica_SIAPC(const TCadCli& c) { return eh(c, "RS"); }
bool EstadoAM(const TCadCli& c) { return eh(c, "AM"); }
bool EstadoBA(const TCadCli& c) { return eh(c, "BA"); }
bool EstadoMT(const TCadCli& c) { return eh(c, "MT"); }
bool EstadoRO(const TCadCli& c) { return eh(c, "RO"); }
bool EstadoRJ(const TCadCli& c) { return eh(c, "RJ"); }

std::string ConverteTipoConvenio(const TCadCli& cliente, std::string_view tipo) {
    if (!eh(cliente, "SP") || exercicio(cliente) < 2020) return std::string(tipo);
    static constexpr std::array<const char*, 15> codigos = {"00", "01", "02", "03", "04", "05", "06", "09",
                                                            "09", "08", "07", "11", "10", "13", "12"};
    const std::string texto = data::apara(tipo);
    if (texto.empty()) return {};
    const std::int64_t n = data::inteiroDe(db::Value{texto});
    if (n < 0 || n >= static_cast<std::int64_t>(codigos.size())) return {};
    return codigos[static_cast<std::size_t>(n)];
}

} // namespace audesp
