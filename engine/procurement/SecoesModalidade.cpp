#include "procurement/SecoesModalidade.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "procurement/GeradorLicitacao.h"
#include "procurement/SecoesLicitacao.h"
#include "procurement/SecoesLicitantes.h"

namespace audesp {

namespace {

namespace lic = AUDESP4_LIC_REG_NAO1_2023_A;

// The digits of the bid's nature code as an integer; 0 and a memo line without digits or when they
// do not fit.
std::int32_t natureza(PreenchimentoLicitacao& r)
{
    const std::string digitos = SoNumeros(TextoDoCampo(r.principal().field("NaturezaLicitacao")));
    int valor = 0;
    if (!digitos.empty() && TryStrToInt("0" + digitos, valor)) return valor;
    r.log("Licitação: A \"Natureza da Licitação\"" + NaoPodeSerVazio);
    return 0;
}

// A modality element: its number, its nature where it has one, then (for a competition) no
// pre-qualification, then the bidders.
template <class Modalidade>
void preencheModalidade(PreenchimentoLicitacao& r, Modalidade modalidade, std::string_view numero)
{
    modalidade->SetModalidadeLicitacao(std::string(numero));
    if constexpr (requires { modalidade->SetNaturezaLicitacao(0); }) modalidade->SetNaturezaLicitacao(natureza(r));
    if constexpr (requires { modalidade->SetPreQualificacaoNao("N"); }) modalidade->SetPreQualificacaoNao("N");
    GeraLicitantes(r, [&] { return modalidade->GetLicitante(); });
}

}  // namespace

void GeraModalidade(PreenchimentoLicitacao& r, lic::IXMLRegistroPrecosNao1_t registro)
{
    const std::string modalidade = Trim(TextoDoCampo(r.principal().field("MODLICITACAO")));
    if (modalidade == "CONCORRENCIA" || modalidade == "OUTRAS")
        preencheModalidade(r, registro->GetConcorrencia(), "1");
    else if (modalidade == "TOMADA")
        preencheModalidade(r, registro->GetTomadaPrecos(), "3");
    else if (modalidade == "CONVITE")
        preencheModalidade(r, registro->GetConvite(), "4");
    else if (modalidade == "PREGAOELETRONICO")
        preencheModalidade(r, registro->GetPregaoEletronico(), "5");
    else if (modalidade == "PREGAOPRESENCIAL")
        preencheModalidade(r, registro->GetPregaoPresencial(), "6");
}

}  // namespace audesp
