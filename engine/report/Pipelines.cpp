/*
 * Registers the client and signature datasets under the pipeline names their fields are bound to,
 * and builds the header and signature blocks that reports share. The functions that add elements
 * return the height taken, not the next position, so a caller adds it to its own `y`. Signatures
 * take two steps: AdicionaAssinaturas creates the regions in a band, then MostraAssinaturas finds
 * them by name and sets their visibility, so both need the same `regioes`.
 */
#include "report/Pipelines.h"

#include "data/TDM.h"
#include "data/Valores.h"
#include "report/Componentes.h"

namespace audesp::relatorio {

void DefinePipelineCliente(Dados& dados, TDM& dm)
{
    dm.AbreCliente();
    dados.define(PipelineCliente, dm.QrCliente);
}

void DefinePipelineAssinatura(Dados& dados, TDM& dm) { dados.define(PipelineAssinatura, dm.CdsAssinatura); }

double AdicionaCabecalhoCliente(Banda& banda, double largura, double y)
{
    banda.adiciona(
        CampoDe("ppDBText_CLNT1", 0, y, largura, "CLNT1", {}, Alinhamento::Esquerda, Negrito(14), PipelineCliente));
    banda.adiciona(
        CampoDe("ppDBText_CGC", 0, y + 7, largura, "CGC", {}, Alinhamento::Esquerda, Tamanho(9), PipelineCliente));
    banda.adiciona(CampoDe("ppDBText_ENDERE", 0, y + 11.5, largura, "ENDERE", {}, Alinhamento::Esquerda, Tamanho(9),
                           PipelineCliente));
    return 16;
}

double AdicionaAssinaturas(Banda& banda, double y, double largura, const RegioesAssinatura& regioes)
{
    // Each place gets a third of the width, less 5 mm on either side: with a width of 180, `w` is
    // 50 and `x` is 5, 65 and 125.
    const double terco = largura / 3;
    const double margem = 5;
    for (std::size_t i = 0; i < PosicoesAssinatura.size(); ++i) {
        const auto& p = PosicoesAssinatura[i];
        const std::string& regiao = regioes[i];
        const double x = terco * static_cast<double>(i) + margem;
        const double w = terco - 2 * margem;
        banda.regioes.push_back(Regiao{regiao, true});
        Elemento regua = Regua(regiao + "_Linha", y + 10, w, x);
        Elemento nome = CampoDe(regiao + "_Nome", x, y + 11, w, std::string(p.nome), {}, Alinhamento::Centro,
                                Tamanho(8), PipelineAssinatura);
        Elemento cargo = CampoDe(regiao + "_Cargo", x, y + 15, w, std::string(p.cargo), {}, Alinhamento::Centro,
                                 Tamanho(8), PipelineAssinatura);
        for (Elemento* e : {&regua, &nome, &cargo}) {
            // Rule, name and office carry the region's name, so they show or hide together.
            e->regiao = regiao;
            banda.adiciona(std::move(*e));
        }
    }
    return 20;
}

void MostraAssinaturas(Definicao& relatorio, const FonteDados* assinaturas, const RegioesAssinatura& regioes)
{
    const bool definida = assinaturas && assinaturas->linhas() > 0;
    for (std::size_t i = 0; i < PosicoesAssinatura.size(); ++i) {
        bool faz = false;
        if (definida) {
            const db::Value v = assinaturas->valor(0, PosicoesAssinatura[i].faz);
            // A null flag counts as no and is tested before the conversion; a nonzero integer
            // shows the region.
            faz = !db::isNull(v) && data::inteiroDe(v) != 0;
        }
        relatorio.regiao(regioes[i]).visivel = faz;
    }
}

}  // namespace audesp::relatorio
