/*
 * Finds which kind of document a schema location refers to, and builds the path where the XSD of
 * that kind is expected. A text search over a fixed table gives the row; its document supplies the
 * subfolder and, with the given schema names, the file name. EsquemaDaLocalizacao uses the two
 * steps in that order when the location itself leads to no file.
 */
#include "tools/visualizador/TiposDeDocumentoXml.h"

#include <algorithm>

#include "common/Texto.h"

namespace audesp {

namespace {

using namespace documentos;

// A row whose text contains another row's text must come before it: with "CONTASCORRENTES" first,
// a location naming CONTASCORRENTES_13 would stop there and get the plain kind. The same holds for
// "CADASTRO_PLANEJAMENTO_INCLUIR_ODS" and "CADASTRO_PLANEJAMENTO".
constexpr TipoDeDocumentoXml Tipos[] = {
    {"CADASTROSCONTABEIS", &CadastrosContabeis},
    {"CONTASCORRENTES_13", &ContasCorrentes13},
    {"CONTASCORRENTES_14", &ContasCorrentes14},
    {"CONTASCORRENTES", &ContasCorrentes},
    {"CONTASCONTABEIS_13", &ContasContabeis13},
    {"CONTASCONTABEIS_14", &ContasContabeis14},
    {"CONTASCONTABEIS", &ContasContabeis},
    {"DRPR", &ReceitasPrevidenciarias},
    {"DREI", &RentabilidadeInvestimentos},
    {"AUDESP_CADASTRO_FUNDO", &CadastroFundosInvestimento},
    {"AUDESP_FUNDOS_INV", &FundosInvestimento},
    {"CADASTRO_PARCELAMENTOS_RPPS", &CadastroParcelamentosRPPS},
    {"AUDESP_PARCELAMENTOS_RPPS", &ParcelamentosRPPS},
    {"LOA_INICIAL", &LOAInicial},
    {"LDO_INICIAL", &LDOInicial},
    {"PPA_INICIAL", &PPAInicial},
    {"CADASTRO_PLANEJAMENTO_INCLUIR_ODS", &CadastroPlanejamentoOds},
    {"CADASTRO_PLANEJAMENTO", &CadastroPlanejamento},
    {"PPA_ATUALIZADO", &PPAAtualizado},
    {"LDO_ATUALIZADA", &LDOAtualizada},
    {"LOA_ATUALIZADA", &LOAAtualizada},
    {"CONCILIA", &ConciliacoesBancarias},
    {"BALANCO", &Balancos},
    {"CONTRATO", &ContratosConcessao},
    {"ATIVIDADES", &RelatorioAtividades},
    {"PRECATORIO", &MapaPrecatorios},
    {"AUDESP4_LIC_REG_SIM", &LicitacaoRegistroPreco},
    {"AUDESP4_LIC_REG_NAO1", &Licitacao},
    {"AUDESP4_LIC_REG_NAO2", &LicitacaoNao2},
    {"AUDESP4_LIC_REG_NAO3", &DispensaInexigibilidade},
    {"AUDESP4_AJUSTE", &Ajuste},
    {"AUDESP4_EMPENHO", &Empenho},
    {"AUDESP4_TERMOADITIVO", &TermoAditivo},
    {"AUDESP4_EXIGENCIASOBRAS", &ExigenciasObras},
    {"AUDESP4_EXECUCAO", &Execucao},
    {"AUDESP4_DOCUMENTOFISCAL", &DocumentoFiscal},
    {"AUDESP4_PAGAMENTO", &Pagamento},
};

// The subfolder with the system's separators in place of its backslashes.
std::string comSeparadores(std::string_view subpasta)
{
    std::string s(subpasta);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

}  // namespace

std::span<const TipoDeDocumentoXml> TiposDeDocumentoXml() { return Tipos; }

// The pointer leads into the static table, so it stays good for the whole run and must not be
// deleted.
const TipoDeDocumentoXml* TipoDoDocumento(std::string_view localizacao)
{
    const std::string maiusculas = Maiusculas(localizacao);
    for (const TipoDeDocumentoXml& t : Tipos)
        if (maiusculas.find(t.procurado) != std::string::npos) return &t;
    return nullptr;
}

// Joins the parts as they are, with no separator added: folder "/xsd", subfolder "\A\" and name
// "B" give "/xsd/A/B.XSD".
std::string XsdEsperado(const TipoDeDocumentoXml& tipo, std::string_view pastaXsd, const NomeSchemaAudesp& nomes)
{
    return std::string(pastaXsd) + comSeparadores(tipo.documento->subpasta) + tipo.documento->NomeSchema(nomes) +
           ".XSD";
}

}  // namespace audesp
