/*
 * Decides from one embedded table whether a system applies to a state in a given year.
 * EstadoTemSistema does the lookup, and the named functions after it pass a fixed SISTEMA value
 * along with the caller's state and year. States and starting years therefore change in the table,
 * without touching these functions. A system name that has no row for the state gives false, so a
 * misspelled name reads as a plain no.
 */
#include "settings/EstadoCliente.h"

#include "common/Formatacao.h"
#include "common/TabelaDeDados.h"
#include "common/Texto.h"

namespace audesp {

bool EstadoTemSistema(std::string_view sistema, std::string_view estado, int ano)
{
    const TabelaDeDados& tabela = TabelaDeDados::Embutida("sistemas_estaduais");
    // Columns are found by name, so their order in the table does not matter.
    const std::size_t colSistema = tabela.coluna("SISTEMA");
    const std::size_t colUf = tabela.coluna("UF");
    const std::size_t colDesde = tabela.coluna("DESDE");
    // Only the state is trimmed; sistema and the table cells are compared as they stand, so "sp"
    // does not match "SP".
    const std::string uf = Trim(estado);
    for (const auto& linha : tabela.linhas()) {
        if (linha[colSistema] != sistema || linha[colUf] != uf) continue;
        // The first row for the pair decides. An empty DESDE admits any year; with 2006 there,
        // 2005 gives false and 2006 true.
        return linha[colDesde].empty() || ano >= StrToInt(linha[colDesde]);
    }
    return false;
}

bool Verifica_AUDESP(std::string_view estado, int ano) { return EstadoTemSistema("AUDESP", estado, ano); }
bool Verifica_SAGRES_PI(std::string_view estado, int ano) { return EstadoTemSistema("SAGRES_PI", estado, ano); }
bool Verifica_SAGRES_PE(std::string_view estado, int ano) { return EstadoTemSistema("SAGRES_PE", estado, ano); }
bool Verifica_SAGRES_RR(std::string_view estado, int ano) { return EstadoTemSistema("SAGRES_RR", estado, ano); }
bool Verifica_SAGRES_PB(std::string_view estado, int ano) { return EstadoTemSistema("SAGRES_PB", estado, ano); }
bool Verifica_SAGRES_SE(std::string_view estado, int ano) { return EstadoTemSistema("SAGRES_SE", estado, ano); }
bool Verifica_SIGA(std::string_view estado, int ano) { return EstadoTemSistema("SIGA", estado, ano); }
bool Verifica_SIGFIS(std::string_view estado, int ano) { return EstadoTemSistema("SIGFIS", estado, ano); }
bool Verifica_SIGAP(std::string_view estado, int ano) { return EstadoTemSistema("SIGAP", estado, ano); }
bool Verifica_ECONTAS_AM(std::string_view estado, int ano) { return EstadoTemSistema("ECONTAS_AM", estado, ano); }
bool Verifica_ECONTAS_PA(std::string_view estado, int ano) { return EstadoTemSistema("ECONTAS_PA", estado, ano); }
bool Verifica_APLIC(std::string_view estado, int ano) { return EstadoTemSistema("APLIC", estado, ano); }
bool Verifica_SICAP(std::string_view estado, int ano) { return EstadoTemSistema("SICAP", estado, ano); }
bool Verifica_SICOM_MS(std::string_view estado, int ano) { return EstadoTemSistema("SICOM_MS", estado, ano); }
bool Verifica_SICOM_MG(std::string_view estado, int ano) { return EstadoTemSistema("SICOM_MG", estado, ano); }
bool Verifica_SAEPC(std::string_view estado, int ano) { return EstadoTemSistema("SAEPC", estado, ano); }
bool Verifica_SIAPC(std::string_view estado, int ano) { return EstadoTemSistema("SIAPC", estado, ano); }
// These pass a state code as the SISTEMA value, so they need rows under that name; a matching UF
// alone is not enough.
bool EstadoAM(std::string_view estado, int ano) { return EstadoTemSistema("AM", estado, ano); }
bool EstadoBA(std::string_view estado, int ano) { return EstadoTemSistema("BA", estado, ano); }
bool EstadoMT(std::string_view estado, int ano) { return EstadoTemSistema("MT", estado, ano); }
bool EstadoRO(std::string_view estado, int ano) { return EstadoTemSistema("RO", estado, ano); }
bool EstadoRJ(std::string_view estado, int ano) { return EstadoTemSistema("RJ", estado, ano); }

}  // namespace audesp
