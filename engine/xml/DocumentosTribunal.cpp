/*
 * Describes, as a table of constants, the documents the program exchanges with the court: root
 * element, schema, tag, schema name and path piece of each. Every entry is constinit, so it is
 * ready before any dynamic initialisation runs and can be read from other static objects. The
 * small methods at the top turn an entry into the values a caller needs, and the list at the end
 * hands all the entries out for searching. Neither a root nor a path piece identifies an entry by
 * itself, since several entries share them.
 */
#include "xml/DocumentosTribunal.h"

#include "xml/tribunal/AUDESP4_AJUSTE_2021_A.h"
#include "xml/tribunal/AUDESP4_DOCUMENTOFISCAL_2021_A.h"
#include "xml/tribunal/AUDESP4_EMPENHO_2021_A.h"
#include "xml/tribunal/AUDESP4_EXECUCAO_2021_A.h"
#include "xml/tribunal/AUDESP4_EXIGENCIASOBRAS_2021_A.h"
#include "xml/tribunal/AUDESP4_LIC_REG_NAO1_2023_A.h"
#include "xml/tribunal/AUDESP4_LIC_REG_NAO3_2018_A.h"
#include "xml/tribunal/AUDESP4_LIC_REG_SIM_2017_A.h"
#include "xml/tribunal/AUDESP4_PAGAMENTO_2021_A.h"
#include "xml/tribunal/AUDESP4_TERMOADITIVO_2021_A.h"
#include "xml/tribunal/AUDESP_BALANCOS_A.h"
#include "xml/tribunal/AUDESP_CADASTROSCONTABEIS_2014_A.h"
#include "xml/tribunal/AUDESP_CADASTRO_FUNDOS_INVESTIMENTO_2022_A.h"
#include "xml/tribunal/AUDESP_CADASTRO_PARCELAMENTOS_RPPS_2021_A.h"
#include "xml/tribunal/AUDESP_CADASTRO_PLANEJAMENTO_2021_A.h"
#include "xml/tribunal/AUDESP_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A.h"
#include "xml/tribunal/AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A.h"
#include "xml/tribunal/AUDESP_CONTASCORRENTES_2021_A.h"
#include "xml/tribunal/AUDESP_CONTRATOSCONCESSAO_A.h"
#include "xml/tribunal/AUDESP_DREI_2020_A.h"
#include "xml/tribunal/AUDESP_DRPR_2020_A.h"
#include "xml/tribunal/AUDESP_FUNDOS_INVESTIMENTO_2015_A.h"
#include "xml/tribunal/AUDESP_LDO_ATUALIZADA_2011_A.h"
#include "xml/tribunal/AUDESP_LDO_INICIAL_2011_A.h"
#include "xml/tribunal/AUDESP_LOA_ATUALIZADA_2011_A.h"
#include "xml/tribunal/AUDESP_LOA_INICIAL_2011_A.h"
#include "xml/tribunal/AUDESP_PARCELAMENTOS_RPPS_2021_A.h"
#include "xml/tribunal/AUDESP_PPA_ATUALIZADO_2011_A.h"
#include "xml/tribunal/AUDESP_PPA_INICIAL_2014_A.h"
#include "xml/tribunal/AUDESP_PRECATORIOS_A.h"
#include "xml/tribunal/AUDESP_RELATORIO_ATIVIDADES_A.h"
#include "xml/tribunal/UContasContabeis.h"

namespace audesp {

// An entry may have no schema description, as LicitacaoNao2 does; its unit name is then empty
// rather than a null dereference. A description that is present must point to a unit, because
// `unidade` is followed unchecked.
std::string_view DocumentoTribunal::unidade() const { return esquema ? esquema->unidade->nome : std::string_view(); }

// Gives a view over the unit's namespaces, not a copy, and an empty one for an entry without a
// schema description.
std::span<const XmlNamespace> DocumentoTribunal::namespaces() const
{
    return esquema ? esquema->unidade->namespaces : std::span<const XmlNamespace>();
}

// `nomeSchema` is a pointer to a member, so the entry stores which name to take and `nomes`
// supplies its value: ContasCorrentes13 yields nomes.CONTASCORRENTES_13. The same constant entry
// thus follows whatever set of names is passed in. With a null pointer the result is `nomeFixo`,
// whatever `nomes` holds.
std::string DocumentoTribunal::NomeSchema(const NomeSchemaAudesp& nomes) const
{
    return nomeSchema ? nomes.*nomeSchema : std::string(nomeFixo);
}

namespace documentos {

using S = NomeSchemaAudesp;

// Monthly package. The closing months 13 and 14 have schemas of their own; the writer's tag "_13"
// or "_14" renames their roots.
constinit const DocumentoTribunal CadastrosContabeis{
    "CadastrosContabeis", &AUDESP_CADASTROSCONTABEIS_2014_A::esquema, "", &S::CADASTROSCONTABEIS, "",
    "\\cadcontabeis\\"};
// The three current-account entries share root, schema description and path piece; only the tag
// and the schema-name member differ. A change to the shared values has to be made in all three.
constinit const DocumentoTribunal ContasCorrentes{
    "DetalheMovimentoMensal", &AUDESP_CONTASCORRENTES_2021_A::esquema, "", &S::CONTASCORRENTES, "",
    "\\dadoscontabeis\\"};
// unidade() answers the same here as for ContasCorrentes, while NomeSchema() answers
// CONTASCORRENTES_13, so the unit name cannot tell the closing months apart.
constinit const DocumentoTribunal ContasCorrentes13{
    "DetalheMovimentoMensal", &AUDESP_CONTASCORRENTES_2021_A::esquema, "_13", &S::CONTASCORRENTES_13, "",
    "\\dadoscontabeis\\"};
constinit const DocumentoTribunal ContasCorrentes14{
    "DetalheMovimentoMensal", &AUDESP_CONTASCORRENTES_2021_A::esquema, "_14", &S::CONTASCORRENTES_14, "",
    "\\dadoscontabeis\\"};
// Shares its path piece with the current-account entries above, so the path alone does not
// separate the two kinds of document; the root does.
constinit const DocumentoTribunal ContasContabeis{
    "BalanceteContabilGeral", &UContasContabeis::esquema, "", &S::CONTASCONTABEIS, "", "\\dadoscontabeis\\"};
// The tag and the schema-name member go together: "_13" with CONTASCONTABEIS_13. Changing one
// without the other would pair a closing month's tag with another month's schema name.
constinit const DocumentoTribunal ContasContabeis13{
    "BalanceteContabilGeral", &UContasContabeis::esquema, "_13", &S::CONTASCONTABEIS_13, "", "\\dadoscontabeis\\"};
constinit const DocumentoTribunal ContasContabeis14{
    "BalanceteContabilGeral", &UContasContabeis::esquema, "_14", &S::CONTASCONTABEIS_14, "", "\\dadoscontabeis\\"};
constinit const DocumentoTribunal ConciliacoesBancarias{"ConciliacoesBancarias",
                                                        &AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A::esquema,
                                                        "",
                                                        &S::CONCILIACOESBANCARIASMENSAIS,
                                                        "",
                                                        "\\conciliacoes\\"};

// Pension documents; three of them have their root written with the prefix "fi:".
constinit const DocumentoTribunal CadastroFundosInvestimento{"CadastrosFundosInvestimento",
                                                             &AUDESP_CADASTRO_FUNDOS_INVESTIMENTO_2022_A::esquema,
                                                             "",
                                                             &S::CADASTRO_FUNDOS_INVESTIMENTO,
                                                             "",
                                                             "\\fundosinvestimento\\"};
// Has the same path piece as CadastroFundosInvestimento, but its own root and schema.
constinit const DocumentoTribunal FundosInvestimento{
    "FundosInvestimento",    &AUDESP_FUNDOS_INVESTIMENTO_2015_A::esquema, "", &S::FUNDOS_INVESTIMENTO, "",
    "\\fundosinvestimento\\"};
// The prefix is a separate last value, so the stored root is "DRPR" and not "fi:DRPR". The bid and
// annual entries differ: their prefix is part of the root text, as in "ns3:Licitacao". Code that
// compares roots has to allow for both forms.
constinit const DocumentoTribunal ReceitasPrevidenciarias{
    "DRPR", &AUDESP_DRPR_2020_A::esquema, "RECEITA_PREV", &S::DRPR, "", "\\demonstrativosprevidenciarios\\", "fi:"};
// Shares the path piece of the entries with "fi:" but gives no prefix, so that field keeps its
// default.
constinit const DocumentoTribunal RentabilidadeInvestimentos{
    "DREI", &AUDESP_DREI_2020_A::esquema, "RENT_PREV", &S::DREI, "", "\\demonstrativosprevidenciarios\\"};
constinit const DocumentoTribunal CadastroParcelamentosRPPS{"CadastrodeParcelamentoscomRPPS",
                                                            &AUDESP_CADASTRO_PARCELAMENTOS_RPPS_2021_A::esquema,
                                                            "CADASTRO_PARCELAMENTOS_RPPS",
                                                            &S::CADASTRO_PARCELAMENTOS_RPPS,
                                                            "",
                                                            "\\demonstrativosprevidenciarios\\",
                                                            "fi:"};
// The tag is not always the name of the schema member: here it is MOV_PARCELAMENTOS_RPPS, while
// the member is PARCELAMENTOS_RPPS.
constinit const DocumentoTribunal ParcelamentosRPPS{"ParcelamentoscomRPPS",
                                                    &AUDESP_PARCELAMENTOS_RPPS_2021_A::esquema,
                                                    "MOV_PARCELAMENTOS_RPPS",
                                                    &S::PARCELAMENTOS_RPPS,
                                                    "",
                                                    "\\demonstrativosprevidenciarios\\",
                                                    "fi:"};

// Planning pieces.
constinit const DocumentoTribunal PPAInicial{
    "PPAInicial", &AUDESP_PPA_INICIAL_2014_A::esquema, "", &S::PPA_INICIAL, "", "\\pecasplanejamento\\"};
// The initial and the updated version of a planning piece are separate entries with distinct
// roots, so here the root is enough to tell them apart and the tag stays empty.
constinit const DocumentoTribunal PPAAtualizado{
    "PPAAtualizado", &AUDESP_PPA_ATUALIZADO_2011_A::esquema, "", &S::PPA_ATUALIZADO, "", "\\pecasplanejamento\\"};
constinit const DocumentoTribunal LDOInicial{
    "LDOInicial", &AUDESP_LDO_INICIAL_2011_A::esquema, "", &S::LDO_INICIAL, "", "\\pecasplanejamento\\"};
constinit const DocumentoTribunal LDOAtualizada{
    "LDOAtualizada", &AUDESP_LDO_ATUALIZADA_2011_A::esquema, "", &S::LDO_ATUALIZADA, "", "\\pecasplanejamento\\"};
constinit const DocumentoTribunal LOAInicial{
    "LOAInicial", &AUDESP_LOA_INICIAL_2011_A::esquema, "", &S::LOA_INICIAL, "", "\\pecasplanejamento\\"};
constinit const DocumentoTribunal LOAAtualizada{
    "LOAAtualizada", &AUDESP_LOA_ATUALIZADA_2011_A::esquema, "", &S::LOA_ATUALIZADA, "", "\\pecasplanejamento\\"};
// Has the same root and path piece as CadastroPlanejamentoOds below; the tag, the schema
// description and the schema name are what set the two apart.
constinit const DocumentoTribunal CadastroPlanejamento{"CadastroPlanejamento",
                                                       &AUDESP_CADASTRO_PLANEJAMENTO_2021_A::esquema,
                                                       "CADASTRO_PLANEJAMENTO",
                                                       &S::CADASTRO_PLANEJAMENTO,
                                                       "",
                                                       "\\pecasplanejamento\\"};
// The one entry with a null member pointer: NomeSchema() returns the fixed text given here, so a
// different set of names does not change it.
constinit const DocumentoTribunal CadastroPlanejamentoOds{"CadastroPlanejamento",
                                                          &AUDESP_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A::esquema,
                                                          "CADASTRO_PLANEJAMENTO_ODS",
                                                          nullptr,
                                                          "AUDESP_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A",
                                                          "\\pecasplanejamento\\"};

// Bids and contracts.
constinit const DocumentoTribunal LicitacaoRegistroPreco{
    "ns3:Licitacao", &AUDESP4_LIC_REG_SIM_2017_A::esquema, "LIC_REG_SIM", &S::LIC_REG_SIM, "", "\\licitacao0\\"};
// The bid entries all have the root "ns3:Licitacao", so a document's root does not say which
// schema applies. The tag here is LIC_REG_NAO although the schema member is LIC_REG_NAO1.
constinit const DocumentoTribunal Licitacao{
    "ns3:Licitacao", &AUDESP4_LIC_REG_NAO1_2023_A::esquema, "LIC_REG_NAO", &S::LIC_REG_NAO1, "", "\\licitacao1\\"};
// Its path piece ends in 3, in step with LIC_REG_NAO3; the number 2 belongs to LicitacaoNao2
// further down.
constinit const DocumentoTribunal DispensaInexigibilidade{
    "ns3:Licitacao", &AUDESP4_LIC_REG_NAO3_2018_A::esquema, "LIC_DISP_INEX", &S::LIC_REG_NAO3, "", "\\licitacao3\\"};
constinit const DocumentoTribunal Ajuste{"ns3:Ajuste", &AUDESP4_AJUSTE_2021_A::esquema, "", &S::AJUSTE, "",
                                         "\\ajuste\\"};
constinit const DocumentoTribunal Empenho{"ns3:Empenho", &AUDESP4_EMPENHO_2021_A::esquema, "", &S::EMPENHO, "",
                                          "\\empenho\\"};
constinit const DocumentoTribunal TermoAditivo{
    "ns3:TermoAditivo", &AUDESP4_TERMOADITIVO_2021_A::esquema, "TERMOADITIVO", &S::TERMOADITIVO, "",
    "\\termoaditivo\\"};
// The prefix in the root is "ns1:" here and "ns3:" in the entries before it, so it has to be kept
// entry by entry.
constinit const DocumentoTribunal ExigenciasObras{
    "ns1:ExigenciasObras", &AUDESP4_EXIGENCIASOBRAS_2021_A::esquema, "", &S::EXIGENCIASOBRAS, "",
    "\\exigenciasobras\\"};
constinit const DocumentoTribunal Execucao{
    "ns3:Execucao", &AUDESP4_EXECUCAO_2021_A::esquema, "LIC_EXECUCAO", &S::EXECUCAO, "", "\\execucao\\"};
constinit const DocumentoTribunal DocumentoFiscal{
    "ns1:DocumentoFiscal", &AUDESP4_DOCUMENTOFISCAL_2021_A::esquema, "LIC_DOCUMENTOFISCAL", &S::DOCUMENTOFISCAL, "",
    "\\documentofiscal\\"};
constinit const DocumentoTribunal Pagamento{
    "ns1:Pagamento", &AUDESP4_PAGAMENTO_2021_A::esquema, "LIC_PAGAMENTO", &S::PAGAMENTO, "", "\\pagamento\\"};
// The second bid schema without price registry: no family writes it, the XML viewer validates it.
constinit const DocumentoTribunal LicitacaoNao2{"ns3:Licitacao", nullptr, "", &S::LIC_REG_NAO2, "", "\\licitacao2\\"};

// Annual accounts: the schema of the year after the layout year (NomeSchemaAudesp).
constinit const DocumentoTribunal Balancos{"bal:Balancos", &AUDESP_BALANCOS_A::esquema, "", &S::BALANCOS, "",
                                           "\\balancos\\"};
// Each annual document has its own root prefix and path piece, and its unit's name holds no year;
// the name that depends on the year comes from NomeSchema().
constinit const DocumentoTribunal ContratosConcessao{
    "cont:ContratosConcessao", &AUDESP_CONTRATOSCONCESSAO_A::esquema, "", &S::CONTRATOSCONCESSAO, "",
    "\\contratosconcessao\\"};
constinit const DocumentoTribunal MapaPrecatorios{
    "prec:MapaPrecatorios", &AUDESP_PRECATORIOS_A::esquema, "", &S::PRECATORIOS, "", "\\precatorios\\"};
constinit const DocumentoTribunal RelatorioAtividades{
    "rel:RelatorioAtividades", &AUDESP_RELATORIO_ATIVIDADES_A::esquema, "", &S::RELATORIO_ATIVIDADES, "",
    "\\relatorioatividades\\"};

}  // namespace documentos

namespace {

using namespace documentos;

// Holds every entry defined above, in the same order, but nothing ties the two together: a new
// definition left out here compiles and is simply not found by code that walks the list. Order
// matters to a search by root that stops at the first match: "DetalheMovimentoMensal" would give
// ContasCorrentes, never its closing-month entries. The elements are pointers, so an entry found
// here has the same address as the named constant and can be compared with it.
const DocumentoTribunal* const Lista[] = {
    &CadastrosContabeis,
    &ContasCorrentes,
    &ContasCorrentes13,
    &ContasCorrentes14,
    &ContasContabeis,
    &ContasContabeis13,
    &ContasContabeis14,
    &ConciliacoesBancarias,
    &CadastroFundosInvestimento,
    &FundosInvestimento,
    &ReceitasPrevidenciarias,
    &RentabilidadeInvestimentos,
    &CadastroParcelamentosRPPS,
    &ParcelamentosRPPS,
    &PPAInicial,
    &PPAAtualizado,
    &LDOInicial,
    &LDOAtualizada,
    &LOAInicial,
    &LOAAtualizada,
    &CadastroPlanejamento,
    &CadastroPlanejamentoOds,
    &LicitacaoRegistroPreco,
    &Licitacao,
    &DispensaInexigibilidade,
    &Ajuste,
    &Empenho,
    &TermoAditivo,
    &ExigenciasObras,
    &Execucao,
    &DocumentoFiscal,
    &Pagamento,
    &LicitacaoNao2,
    &Balancos,
    &ContratosConcessao,
    &MapaPrecatorios,
    &RelatorioAtividades,
};

}  // namespace

// The span views a static array, so it stays valid for the whole run and the caller owns nothing;
// no pointer in it is null.
std::span<const DocumentoTribunal* const> DocumentosTribunal() { return Lista; }

}  // namespace audesp
