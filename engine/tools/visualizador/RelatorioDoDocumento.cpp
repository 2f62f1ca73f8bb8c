/*
 * Matches a text against small fixed tables of fragments to pick a report, or the caption of the
 * planning one. The text is upper-cased before the search, so a lower-case letter in a row would
 * keep that row from matching. The two lookups settle several matches differently: the report
 * takes the first row that fits, the caption the last.
 */
#include "tools/visualizador/RelatorioDoDocumento.h"

#include "common/Texto.h"

namespace audesp {

namespace {

struct EscolhaDoRelatorio {
    std::string_view procurado;
    RelatorioDoDocumento relatorio;
};

// "CONTASCORRENTES" also catches a location that names CONTASCORRENTES_13, since the fragment may
// stand anywhere in it.
constexpr EscolhaDoRelatorio Escolhas[] = {
    {"CADASTROSCONTABEIS", RelatorioDoDocumento::Cadastros},
    {"CONTASCORRENTES", RelatorioDoDocumento::ContasCorrentes},
    {"CONTASCONTABEIS", RelatorioDoDocumento::ContasContabeis},
    {"PPA_INICIAL", RelatorioDoDocumento::Planejamento},
    {"LDO_INICIAL", RelatorioDoDocumento::Planejamento},
    {"LOA_INICIAL", RelatorioDoDocumento::Planejamento},
    {"PPA_MES", RelatorioDoDocumento::Planejamento},
    {"LDO_MES", RelatorioDoDocumento::Planejamento},
    {"LOA_MES", RelatorioDoDocumento::Planejamento},
};

struct TituloPlanejamento {
    std::string_view procurado;
    std::string_view titulo;
};

constexpr TituloPlanejamento Titulos[] = {
    {"PPA_INICIAL", "PPA INICIAL"}, {"LDO_INICIAL", "LDO INICIAL"}, {"LOA_INICIAL", "LOA INICIAL"},
    {"PPA_MES", "PPA ATUAL"},       {"LDO_MES", "LDO ATUAL"},       {"LOA_MES", "LOA ATUAL"},
};

}  // namespace

RelatorioDoDocumento EscolheRelatorio(std::string_view localizacao)
{
    const std::string maiusculas = Maiusculas(localizacao);
    for (const EscolhaDoRelatorio& e : Escolhas)
        if (maiusculas.find(e.procurado) != std::string::npos) return e.relatorio;
    return RelatorioDoDocumento::NaoEsperado;
}

// The scan goes on after a match, and folder names count too: "ppa_inicial/loa_mes.xml" first
// gives "PPA INICIAL", then "LOA ATUAL", which stays.
std::optional<std::string> TituloDoPlanejamento(std::string_view caminho)
{
    const std::string maiusculas = Maiusculas(caminho);
    std::optional<std::string> titulo;
    for (const TituloPlanejamento& t : Titulos)
        if (maiusculas.find(t.procurado) != std::string::npos) titulo = std::string(t.titulo);
    return titulo;
}

std::string MensagemTipoNaoEsperado(std::string_view caminho)
{
    return "O arquivo " + std::string(caminho) + " não é do tipo esperado!";
}

}  // namespace audesp
