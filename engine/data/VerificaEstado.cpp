#include "data/VerificaEstado.h"

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "settings/EstadoCliente.h"

namespace audesp {

namespace {

// The exercise year of the context; 0 when it is not a number.
int exercicio(const TCadCli& cliente)
{
    int ano = 0;
    return TryStrToInt(cliente.Exercicio(), ano) ? ano : 0;
}

}  // namespace

bool Verifica_AUDESP(const TCadCli& c) { return Verifica_AUDESP(c.Estado(), exercicio(c)); }
bool Verifica_SAGRES_PI(const TCadCli& c) { return Verifica_SAGRES_PI(c.Estado(), exercicio(c)); }
bool Verifica_SAGRES_PE(const TCadCli& c) { return Verifica_SAGRES_PE(c.Estado(), exercicio(c)); }
bool Verifica_SAGRES_RR(const TCadCli& c) { return Verifica_SAGRES_RR(c.Estado(), exercicio(c)); }
bool Verifica_SAGRES_PB(const TCadCli& c) { return Verifica_SAGRES_PB(c.Estado(), exercicio(c)); }
bool Verifica_SAGRES_SE(const TCadCli& c) { return Verifica_SAGRES_SE(c.Estado(), exercicio(c)); }
bool Verifica_SIGA(const TCadCli& c) { return Verifica_SIGA(c.Estado(), exercicio(c)); }
bool Verifica_SIGFIS(const TCadCli& c) { return Verifica_SIGFIS(c.Estado(), exercicio(c)); }
bool Verifica_SIGAP(const TCadCli& c) { return Verifica_SIGAP(c.Estado(), exercicio(c)); }
bool Verifica_ECONTAS_AM(const TCadCli& c) { return Verifica_ECONTAS_AM(c.Estado(), exercicio(c)); }
bool Verifica_ECONTAS_PA(const TCadCli& c) { return Verifica_ECONTAS_PA(c.Estado(), exercicio(c)); }
bool Verifica_APLIC(const TCadCli& c) { return Verifica_APLIC(c.Estado(), exercicio(c)); }
bool Verifica_SICAP(const TCadCli& c) { return Verifica_SICAP(c.Estado(), exercicio(c)); }
bool Verifica_SICOM_MS(const TCadCli& c) { return Verifica_SICOM_MS(c.Estado(), exercicio(c)); }
bool Verifica_SICOM_MG(const TCadCli& c) { return Verifica_SICOM_MG(c.Estado(), exercicio(c)); }
bool Verifica_SAEPC(const TCadCli& c) { return Verifica_SAEPC(c.Estado(), exercicio(c)); }
bool Verifica_SIAPC(const TCadCli& c) { return Verifica_SIAPC(c.Estado(), exercicio(c)); }
bool EstadoAM(const TCadCli& c) { return EstadoAM(c.Estado(), exercicio(c)); }
bool EstadoBA(const TCadCli& c) { return EstadoBA(c.Estado(), exercicio(c)); }
bool EstadoMT(const TCadCli& c) { return EstadoMT(c.Estado(), exercicio(c)); }
bool EstadoRO(const TCadCli& c) { return EstadoRO(c.Estado(), exercicio(c)); }
bool EstadoRJ(const TCadCli& c) { return EstadoRJ(c.Estado(), exercicio(c)); }

std::string ConverteTipoConvenio(const TCadCli& cliente, std::string_view tipo)
{
    return ConverteTipoConvenio(tipo, cliente.Estado(), exercicio(cliente));
}

}  // namespace audesp
