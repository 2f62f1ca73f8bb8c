/*
 * Builds the maker's identity from built-in defaults, then replaces each field for which the
 * settings file gives a non-empty value.
 */
#include "settings/Fabricante.h"

#include "settings/IniFile.h"

namespace audesp {

Fabricante FabricantePadrao()
{
    return Fabricante{"VANTOREL Sistemas", "www.vantorel.com.br", "www.vantorel.com.br/downloads",
                      "Sistema KOVA - Gestão Pública - Módulo AUDESP"};
}

Fabricante LeFabricante(const IniFile& audespIni)
{
    Fabricante f = FabricantePadrao();
    auto le = [&audespIni](const char* chave, std::string& campo) {
        // ReadString gives an empty text for a missing key, so missing and blank keys both leave
        // the default.
        std::string valor = audespIni.ReadString("FABRICANTE", chave);
        if (!valor.empty()) campo = std::move(valor);
    };
    le("NOME", f.nome);
    le("SITE", f.site);
    le("SITE_DOWNLOAD", f.siteDownload);
    le("FAMILIA", f.familia);
    return f;
}

}  // namespace audesp
