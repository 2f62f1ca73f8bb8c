#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "report/Definicao.h"

namespace audesp::relatorio {

// A stored layout that cannot be read; the message is Portuguese and says why (and on which line).
class ErroLayout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The version of the stored form that this program writes.
inline constexpr int VersaoLayout = 1;

// The program's own stored form of a report layout (the LAYOUT column of RB_RELATORIOS): UTF-8
// text, one line per part, beginning with "AUDESP-RELATORIO <version>":
//
//   AUDESP-RELATORIO 1
//   relatorio nome="RELATORIO" titulo="..." fonte="qryBalancete"
//   pagina paisagem=N superior=6.35 inferior=6.35 esquerda=6.35 direita=6.35
//   banda parte=cabecalhoPagina nome="ppHeaderBand1" altura=30 visivel=S
//   regiao nome="ppRegionPI" visivel=N
//   elemento tipo=texto nome="Tit2" x=10 y=2 largura=120 altura=5 texto="..." tamanho=12 negrito=S
//   grupo nome="ppGroup1" campo="TAG"
//   banda parte=cabecalhoGrupo ...          (bands of the last group: cabecalhoGrupo, rodapeGrupo)
//   banda parte=detalhe ...
//   subrelatorio nome="PPSUBDETALHE" fonte="cdsCredor" visivel=S   (under the last band)
//   ligacao pai="BALCO" proprio="BALCO"
//   banda parte=cabecalho ...               (a subreport's bands: cabecalho, detalhe, sumario)
//   fim                                     (closes the subreport)
//
// Attributes are key=value, texts in double quotes with \" \\ \n \r \t escapes; a missing attribute
// keeps its default, and unknown keys and lines are skipped, so that this program reads what a newer
// one adds as long as the version stays the same.
std::string GravaLayout(const Definicao& relatorio);

// Throws ErroLayout when the text is not a stored layout, was written by a newer version of the
// program, or is damaged (an unterminated text, a number or a word that does not belong).
Definicao LeLayout(std::string_view texto);

}  // namespace audesp::relatorio
