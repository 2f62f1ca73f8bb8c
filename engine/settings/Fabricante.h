#pragma once

#include <string>

namespace audesp {

class IniFile;

// Who made the program, as the banner of every written document and some messages name it.
// The entity XML loader recognises the program's own files by the word VANTOREL on the banner's
// maker line, so the maker's name keeps it.
struct Fabricante {
    std::string nome;          // the maker
    std::string site;          // the maker's site
    std::string siteDownload;  // where the updates are downloaded
    std::string familia;       // the product family
};

// The defaults, in this one place.
Fabricante FabricantePadrao();

// The defaults overridden by the keys present in AUDESP.INI, section [FABRICANTE]: NOME, SITE,
// SITE_DOWNLOAD, FAMILIA. An empty or missing key keeps its default. Throws what IniFile throws.
Fabricante LeFabricante(const IniFile& audespIni);

}  // namespace audesp
