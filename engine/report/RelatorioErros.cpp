/*
 * Builds the error log layout without reading any data itself: the lines and the month are written
 * into the elements as fixed text, and only the client header is bound to a pipeline. Whoever
 * prints it must therefore supply PipelineCliente.
 */
#include "report/RelatorioErros.h"

#include "report/Componentes.h"
#include "report/Pipelines.h"

namespace audesp::relatorio {

Definicao RelatorioErros(const std::vector<std::string>& linhas, std::string_view mesReferencia)
{
    Definicao r;
    r.nome = "relatorio_erros";
    r.titulo = "RELATÓRIOS DE ERROS BÁSICOS PARA GERAÇÃO DOS ARQUIVOS AUDESP";
    const double largura = r.pagina.larguraUtil();

    auto& cabecalho = r.cabecalhoPagina;
    cabecalho.nome = "ppHeaderBand1";
    double y = AdicionaCabecalhoCliente(cabecalho, largura);
    cabecalho.adiciona(Rotulo("ppTitulo", 0, y + 2, largura, r.titulo, Negrito(11), Alinhamento::Centro));
    Elemento mes = Rotulo("ppLabelMes", 0, y + 8, 45, "MÊS DE REFERÊNCIA: ", Negrito(9));
    Elemento referencia = Rotulo("LBLREF", 45, y + 8, largura - 45, std::string(mesReferencia), Negrito(9));
    // Hidden labels keep their place, so the rule and the band height are the same with or without
    // a month.
    mes.visivel = referencia.visivel = !mesReferencia.empty();
    cabecalho.adiciona(std::move(mes));
    cabecalho.adiciona(std::move(referencia));
    cabecalho.adiciona(Regua("ppLinhaCabecalho", y + 13.5, largura));
    cabecalho.altura = y + 15;

    r.detalhe.nome = "ppDetailBand1";
    Fonte fixa = Tamanho(8);
    fixa.fixa = true;
    std::string texto;
    // The break goes before each line but the first, so "a", "", "b" become "a\n\nb" and the empty
    // line survives.
    for (std::size_t i = 0; i < linhas.size(); ++i) texto += (i ? "\n" : "") + linhas[i];
    Elemento memo = Rotulo("ppMemo1", 0, 0, largura, std::move(texto), fixa);
    memo.tipo = TipoElemento::Memo;
    memo.estica = true;
    r.detalhe.adiciona(std::move(memo));

    r.rodapePagina = RodapeDePaginas(largura);
    return r;
}

}  // namespace audesp::relatorio
