/*
 * Writes one run-log row in two steps: the event version is read on one connection, then a single
 * INSERT with bound values goes to the other.
 */
#include "data/GravaLogPcasp.h"

#include <string>

#include "data/VersaoBanco.h"

namespace audesp {

void GravaLogPcasp(db::Connection& conexao, db::Connection& conexaoPcasp, std::string_view ref,
                   std::string_view tipoLanc, std::string_view versaoPrograma, std::string_view usuario) noexcept
{
    try {
        // Stands inside the try, so a failed read here skips the INSERT as well. Nothing may
        // escape this noexcept function: an exception that did would end the program.
        const int versaoEvento = GetNroVersaoEvento(conexaoPcasp);
        conexao.execute("INSERT INTO PCASP_LOG (PK_PCASP_LOG, SEQ, REF, TIPO_LANC, VRS_EVENTO, VRS_EXE, USUARIO) "
                        "VALUES (-1, 0, :REF, :TIPO_LANC, :VRS_EVENTO, :VRS_EXE, :USUARIO)",
                        db::Params{{"REF", std::string(ref)},
                                   {"TIPO_LANC", std::string(tipoLanc)},
                                   {"VRS_EVENTO", static_cast<std::int64_t>(versaoEvento)},
                                   {"VRS_EXE", std::string(versaoPrograma)},
                                   {"USUARIO", std::string(usuario)}});
    } catch (...) {
        // The run log is informative only.
    }
}

}  // namespace audesp
