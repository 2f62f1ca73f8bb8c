/*
 * Reads the companion tools' settings and puts a fixed default in place of each one that comes
 * back empty.
 */
#include "tools/visualizador/FerramentasDeComparacao.h"

namespace audesp {

namespace {

std::string ouPadrao(std::string valor, const char* padrao) { return valor.empty() ? padrao : valor; }

}  // namespace

FerramentasDeComparacao LeFerramentasDeComparacao(const ConfiguracaoAudesp& audespIni)
{
    // Filled by position, so the order here must follow the struct's members.
    return {ouPadrao(audespIni.Caminho("FERRAMENTAS", "ANALISADOR_SALDOS"), "AnalisadorSaldos.exe"),
            ouPadrao(audespIni.Caminho("FERRAMENTAS", "COMPARA_XML"), "ComparaXml.exe"),
            ouPadrao(audespIni.Caminho("FERRAMENTAS", "CLASSE_JANELA"), "TFrmComparaXml")};
}

}  // namespace audesp
