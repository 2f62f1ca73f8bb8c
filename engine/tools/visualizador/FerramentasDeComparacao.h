#pragma once

#include <string>

#include "settings/ConfiguracaoAudesp.h"

namespace audesp {

// The suite's two companion tools that the XML viewer starts: the balance analyser and the compare
// of two files of the same month, found by one main-window class. AUDESP.INI [FERRAMENTAS]
// ANALISADOR_SALDOS, COMPARA_XML and CLASSE_JANELA; each missing key has its default.
struct FerramentasDeComparacao {
    std::string analisadorDeSaldos;
    std::string comparaXml;
    std::string classeJanela;
};

FerramentasDeComparacao LeFerramentasDeComparacao(const ConfiguracaoAudesp& audespIni);

}  // namespace audesp
