/*
 * Assembles connection parameters by value and opens nothing itself.
 */
#include "support/TdmDeTeste.h"

namespace audesp::teste {

BancosTDM BancosDeTeste(const db::ConnectionParams& banco, const db::ConnectionParams& plano,
                        std::filesystem::path pastaDados, std::optional<db::ConnectionParams> tce)
{
    BancosTDM b;
    b.atual = banco;
    b.anterior = banco;
    b.pcasp = plano;
    // Without `tce`, two databases fill the four roles: banco twice and plano twice.
    b.tce = tce ? *tce : plano;
    b.pastaDados = std::move(pastaDados);
    return b;
}

}  // namespace audesp::teste
