#pragma once

#include <array>
#include <string>
#include <string_view>

#include "report/Definicao.h"
#include "report/FonteDados.h"

namespace audesp {
class TDM;
}

namespace audesp::relatorio {

// The client record of the report headers (TDM.QrCliente: CLNT1, CGC, ENDERE, MEXER...).
inline constexpr const char* PipelineCliente = "ppDBPipeline1";
// The signature definitions of the entity (TDM.CdsAssinatura, as TDM::VerificaAssinatura left it).
inline constexpr const char* PipelineAssinatura = "ppAssinatura";

// Gives the report the client record, opening TDM.QrCliente when it is closed. Throws db::DbError.
void DefinePipelineCliente(Dados& dados, TDM& dm);
// Gives the report the signature definitions that TDM::VerificaAssinatura loaded.
void DefinePipelineAssinatura(Dados& dados, TDM& dm);

// Adds the client's name (14 pt, bold), CNPJ and address to the band from `y` on, bound to the
// client record; returns the height they take.
double AdicionaCabecalhoCliente(Banda& banda, double largura, double y = 0);

// The three signature places of a report, left to right: the region's name and the columns of the
// signature definitions that say whether it prints and what it holds.
struct PosicaoAssinatura {
    std::string_view regiao;
    std::string_view faz, nome, cargo;
};
inline constexpr std::array<PosicaoAssinatura, 3> PosicoesAssinatura{{
    {"ppRegionESQ", "FAZ_ESQUERDA", "NOME_ESQUERDA", "CARGO_ESQUERDA"},
    {"ppRegionCEN", "FAZ_CENTRO", "NOME_CENTRO", "CARGO_CENTRO"},
    {"ppRegionDIR", "FAZ_DIREITA", "NOME_DIREITA", "CARGO_DIREITA"},
}};

// The region names of one report's signatures, left to right (reports with two sets name theirs).
using RegioesAssinatura = std::array<std::string, 3>;
inline RegioesAssinatura RegioesAssinaturaPadrao()
{
    return {std::string(PosicoesAssinatura[0].regiao), std::string(PosicoesAssinatura[1].regiao),
            std::string(PosicoesAssinatura[2].regiao)};
}

// Adds the three signature regions side by side to the band at `y`: a rule to sign on, the name and
// the office, bound to the signature definitions. Returns the height they take.
double AdicionaAssinaturas(Banda& banda, double y, double largura,
                           const RegioesAssinatura& regioes = RegioesAssinaturaPadrao());

// Shows each signature region as the first row of `assinaturas` says (FAZ_ESQUERDA, FAZ_CENTRO,
// FAZ_DIREITA); hides all three when there is no definition (null or no row).
void MostraAssinaturas(Definicao& relatorio, const FonteDados* assinaturas,
                       const RegioesAssinatura& regioes = RegioesAssinaturaPadrao());

}  // namespace audesp::relatorio
