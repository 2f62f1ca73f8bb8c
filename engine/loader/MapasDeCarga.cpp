/*
 * Describes, as compile-time tables, which XML element fills which column in the three sections of
 * a load: registrations, trial balance and current accounts. Small builders make single rules,
 * rules are grouped into blocks that several record kinds can share, and each map joins its blocks
 * with a table and a record class. CopiaRegistro applies a map to a LinhaCarga, so a rule naming a
 * column the table lacks ends the load with ErroCarga. The maps only view their blocks, which
 * therefore have static storage. Callers take a whole section or look a map up by element name.
 */
#include "loader/MapasDeCarga.h"

#include "xml/tribunal/AUDESP_CADASTROSCONTABEIS_2014_A.h"
#include "xml/tribunal/AUDESP_CONTASCORRENTES_2021_A.h"
#include "xml/tribunal/UContasContabeis.h"

namespace audesp::carga {

namespace {

namespace cad = AUDESP_CADASTROSCONTABEIS_2014_A;
namespace cc = AUDESP_CONTASCORRENTES_2021_A;
namespace cb = UContasContabeis;

// ---- the rows' shapes -----------------------------------------------------------------------------

constexpr RegraDeTag tag(std::string_view t, std::string_view coluna, Regra regra = Regra::ComoEsta)
{
    // Tags are matched in upper case with their prefix, so "GEN:NUMERO" and "NUMERO" are two
    // different tags. Members not named here keep their defaults.
    return RegraDeTag{.tag = t, .coluna = coluna, .regra = regra};
}
// Applies only under one of the parents in `pais`, whose names are separated by semicolons. This
// tells apart elements that share a name, such as the GEN:NUMERO under NUMEROEMPENHO and the one
// under NUMEROCONTRATO.
constexpr RegraDeTag sob(std::string_view t, std::string_view coluna, std::string_view pais)
{
    return RegraDeTag{.tag = t, .coluna = coluna, .condicao = Condicao::PaiEm, .pais = pais};
}
// The complement of sob: applies under a parent that is not listed. Given the same list, sob and
// foraDe split the occurrences of one tag between two columns, so that neither value overwrites
// the other.
constexpr RegraDeTag foraDe(std::string_view t, std::string_view coluna, std::string_view pais)
{
    return RegraDeTag{.tag = t, .coluna = coluna, .condicao = Condicao::PaiForaDe, .pais = pais};
}
// Pads on the left with zeros up to `digitos`: with 2, the text 5 becomes 05. A text the rule
// cannot read raises ErroConversao.
constexpr RegraDeTag zeros(std::string_view t, std::string_view coluna, int digitos)
{
    return RegraDeTag{.tag = t, .coluna = coluna, .regra = Regra::ZerosAEsquerda, .n = digitos};
}
// Keeps the beginning of a long text: with 255, a text of 300 characters loses its last 45.
constexpr RegraDeTag primeiros(std::string_view t, std::string_view coluna, int caracteres)
{
    return RegraDeTag{.tag = t, .coluna = coluna, .regra = Regra::Primeiros, .n = caracteres};
}
// Only the presence of the element counts: the column receives `texto`, not what the element
// holds.
constexpr RegraDeTag constante(std::string_view t, std::string_view coluna, std::string_view texto)
{
    return RegraDeTag{.tag = t, .coluna = coluna, .regra = Regra::Constante, .texto = texto};
}
// Both blocks that use this rule set `apara` for the opening nature and clear it for the closing
// one, so the two calls are not interchangeable.
constexpr RegraDeTag natureza(std::string_view t, std::string_view coluna, bool apara)
{
    return RegraDeTag{.tag = t, .coluna = coluna, .regra = Regra::Natureza, .apara = apara};
}
// Two columns are named because the chart may invert the nature of an old account. A
// MOVIMENTOCREDITO of 100.00 normally belongs in the credit column, and for an inverted account in
// `invertida`, the debit column.
constexpr RegraDeTag movimento(std::string_view t, std::string_view coluna, std::string_view invertida)
{
    return RegraDeTag{.tag = t, .coluna = coluna, .regra = Regra::Movimento, .colunaInvertida = invertida};
}
// Replaces the condition of a finished rule. A rule made by sob or foraDe would lose its parent
// test while keeping its `pais`, so this is applied to rules that have no parent condition.
constexpr RegraDeTag quando(RegraDeTag r, Condicao c)
{
    r.condicao = c;
    return r;
}

// The parents whose GEN:NUMERO identifies a party, as opposed to a contract or a commitment.
constexpr std::string_view Identificadores = "GEN:CNPJ;GEN:CPF;GEN:IDENTIFICACAOESPECIAL;GEN:INSCRICAOGENERICA";

constexpr RegraDeAtributo AtributoTipo[] = {{"TIPO"}};
constexpr RegraDeAtributo AtributoTipoCredor[] = {{"TIPOCREDOR"}};
constexpr RegraDeAtributo AtributoTipoDocumento[] = {{"TIPODOCUMENTO"}};
// Each attribute is tied to one element, through the exact name of the parent or of the element
// itself. These names keep their mixed case because the raw scopes compare the spelling of the
// document, while tags are compared in upper case.
constexpr RegraDeAtributo AtributosDoConvenio[] = {
    {"TIPODOCUMENTO", AlcanceAtributo::PaiBruto, "IdentificacaoFavorecido"},
    {"TIPOLEGISLACAO", AlcanceAtributo::NomeBruto, "Legislacao"}};
// Limited to the exercise of 2014, like the NUMEROATO rule in AlteracaoDotacao.
constexpr RegraDeAtributo AtributoTipoAto[] = {{"TIPOATO", AlcanceAtributo::Exercicio2014}};

// ---- registrations --------------------------------------------------------------------------------

constexpr RegraDeTag Operacao[] = {tag("OPERACAOCADASTRO", "OPERACAO")};

// Two pairs of elements fill the same FIXO and VARIAVEL, and the constant beside the fixed part
// records which pair it was. A CODIGOAPLICACAOFIXOFUNDEB of 262 gives FIXO = 262 and FUNDEB = S; a
// CODIGOAPLICACAOFIXO of 110 gives FIXO = 110 and FUNDEB = N. Both rules of a tag have to run, so
// matching cannot stop at the first hit.
constexpr RegraDeTag CodigoAplicacao[] = {
    tag("CODIGOAPLICACAOFIXO", "FIXO"),
    constante("CODIGOAPLICACAOFIXO", "FUNDEB", "N"),
    tag("CODIGOAPLICACAOVARIAVEL", "VARIAVEL"),
    tag("CODIGOAPLICACAOFIXOFUNDEB", "FIXO"),
    constante("CODIGOAPLICACAOFIXOFUNDEB", "FUNDEB", "S"),
    tag("CODIGOAPLICACAOVARIAVELFUNDEB", "VARIAVEL"),
    tag("NOMECODIGOAPLICACAO", "NOME"),
};

// All values are copied as they stand, so leading zeros in bank, branch and account codes survive.
// An integer rule here would drop them.
constexpr RegraDeTag DomicilioBancario[] = {
    tag("CODIGOBANCO", "CODIGOBANCO"),
    tag("CODIGOAGENCIA", "CODIGOAGENCIA"),
    tag("DVCODIGOAGENCIA", "DVCODIGOAGENCIA"),
    tag("NOMEAGENCIA", "NOMEAGENCIA"),
    tag("CONTACORRENTE", "CONTACORRENTE"),
    tag("DVCONTACORRENTE", "DVCONTACORRENTE"),
    tag("TIPOCONTACORRENTE", "TIPOCONTACORRENTE"),
    tag("NOMECONTACORRENTE", "NOMECONTACORRENTE"),
    tag("CODIGOFONTERECURSOS", "CODFONTEREC"),
    tag("CODIGOAPLICACAO", "CODIGOAPLICACAO"),
};

// GEN:NUMERO is taken only under one of the identifiers; under another parent no rule of this
// block copies it. The address parts need no such test because their tags are distinct.
constexpr RegraDeTag CredorFornecedor[] = {
    sob("GEN:NUMERO", "NUMERO", Identificadores),
    tag("NOME", "NOME"),
    tag("GEN:LOGRADOURO", "LOGRADOURO"),
    tag("GEN:BAIRRO", "BAIRRO"),
    tag("GEN:CIDADE", "CIDADE"),
    tag("GEN:UF", "UF"),
    tag("GEN:CEP", "CEP"),
    tag("FORNECIMENTO", "FORNECIMENTO"),
};

// There is no parent test, so any GEN:NUMERO in the record goes to NUMERO, and a second one would
// replace the first.
constexpr RegraDeTag InscricaoGenerica[] = {tag("GEN:NUMERO", "NUMERO"), tag("NOME", "NOME")};

// The record can hold two number-and-year pairs with the same tags, told apart by their parents.
// With 15/2014 under NUMEROEMPENHO and 8/2013 under NUMEROCONTRATO, the row gets NUMERO 15, ANO
// 2014, NUMEROCONTRATO 8 and ANOCONTRATO 2013.
constexpr RegraDeTag HistoricoEmpenho[] = {
    sob("GEN:NUMERO", "NUMERO", "NUMEROEMPENHO"),
    sob("GEN:ANO", "ANO", "NUMEROEMPENHO"),
    sob("GEN:NUMERO", "NUMEROCONTRATO", "NUMEROCONTRATO"),
    sob("GEN:ANO", "ANOCONTRATO", "NUMEROCONTRATO"),
    tag("UNIDADEORCAMENTARIA", "UO"),
    tag("UNIDADEEXECUTORA", "UE"),
    tag("HISTORICO", "HISTORICO"),
};

// The parent NUMERO, without a prefix, is the contract's number element and is distinct from the
// GEN:NUMERO inside it. The party's number uses the same GEN:NUMERO tag, so it is accepted only
// under the identifiers.
constexpr RegraDeTag ContratoInicial[] = {
    sob("GEN:NUMERO", "NUMEROCONTRATO", "NUMERO"),
    sob("GEN:ANO", "ANOCONTRATO", "NUMERO"),
    sob("GEN:NUMERO", "NUMERODOCUMENTO", Identificadores),
    tag("NUMEROPROCESSONOORGAO", "NUMEROPROCESSOORGAO"),
    tag("TIPOCONTRATACAO", "TIPOCONTRATACAO"),
    tag("OBJETO", "OBJETO"),
    tag("DATAASSINATURA", "DATAASSINATURA"),
    tag("DATATERMINO", "DATATERMINO"),
};

// Three numbers are kept apart here. GEN:NUMERO under NUMERO is the agreement's, GEN:NUMERO under
// another parent is the document's, and AUX:NUMERO is the legislation's, told by its prefix alone.
// The two type codes are padded to two digits, so 3 is stored as 03.
constexpr RegraDeTag ConvenioInicial[] = {
    sob("GEN:NUMERO", "NUMEROCONVENIO", "NUMERO"),
    sob("GEN:ANO", "ANOCONVENIO", "NUMERO"),
    foraDe("GEN:NUMERO", "NUMERODOCUMENTO", "NUMERO"),
    tag("AUX:NUMERO", "NUMEROLEGISLACAO"),
    zeros("TIPOCONVENIO", "TIPOCONVENIO", 2),
    zeros("CODIGOTIPOCONTRATACAO", "TIPOCONTRATO", 2),
    tag("ORGAOCONCEDENTE", "ORGAOCONCEDENTE"),
    tag("FONTERECURSOS", "FONTERECURSO"),
    tag("CODIGOAPLICACAO", "CODIGOAPLICACAO"),
    tag("NUMEROPROCESSONOORGAO", "NUMEROPROCESSOORGAO"),
    tag("OBJETO", "OBJETO"),
    tag("DATAASSINATURA", "DATAASSINATURA"),
    tag("DATATERMINO", "DATATERMINO"),
};

// Shared by the amendments of agreements and of contracts. A contract's number and year therefore
// also land in NUMEROCONVENIO and ANOCONVENIO, and both tables need those columns.
constexpr RegraDeTag TermosAditivos[] = {
    tag("NUMEROTERMO", "NUMEROTERMO"),
    tag("ANOEMISSAO", "ANOEMISSAO"),
    tag("GEN:NUMERO", "NUMEROCONVENIO"),
    tag("GEN:ANO", "ANOCONVENIO"),
    primeiros("DESCRICAOALTERACAO", "DESCRICAOALTERACAO", 255),
    tag("DATAASSINATURA", "DATAASSINATURA"),
};

// Each entry closes with Operacao, so each of these tables needs an OPERACAO column. The type
// number is 0 throughout and identifies nothing: a registration is found by its element name,
// which must stay unique because the lookup stops at the first match.
constexpr MapaDeRegistro Cadastros[] = {
    {Secao::Cadastros,
     "CODIGOAPLICACAO",
     0,
     "ADP_CAD_APLICACAO",
     "Código de Aplicação...",
     &cad::TXMLCodigoAplicacao_t::tipo,
     true,
     {},
     {},
     {CodigoAplicacao, Operacao}},
    {Secao::Cadastros,
     "DOMICILIOBANCARIO",
     0,
     "ADP_CAD_BANCARIO",
     "Domicilio Bancario...",
     &cad::TXMLDomicilioBancario_t::tipo,
     false,
     {},
     {},
     {DomicilioBancario, Operacao}},
    {Secao::Cadastros,
     "CREDORFORNECEDORDEVEDOR",
     0,
     "ADP_CAD_FORNECEDOR",
     "Credor/Fornecedor...",
     &cad::TXMLCredor_t::tipo,
     true,
     "Identificacao",
     AtributoTipo,
     {CredorFornecedor, Operacao}},
    {Secao::Cadastros,
     "INSCRICAOGENERICA",
     0,
     "ADP_CAD_GENERICA",
     "Inscrição Genérica...",
     &cad::TXMLInscricaoGenerica_t::tipo,
     true,
     "InscricaoGenerica",
     AtributoTipo,
     {InscricaoGenerica, Operacao}},
    {Secao::Cadastros,
     "HISTORICOEMPENHO",
     0,
     "ADP_CAD_HISTORICO",
     "Histórico do Empenho...",
     &cad::TXMLHistoricoEmpenho_t::tipo,
     true,
     {},
     {},
     {HistoricoEmpenho, Operacao}},
    {Secao::Cadastros,
     "CONTRATOINICIAL",
     0,
     "ADP_CAD_CONTRATOINICIAL",
     "Contrato Inicial...",
     &cad::TXMLContratoInicial_t::tipo,
     true,
     "IdentificacaoContratado",
     AtributoTipoDocumento,
     {ContratoInicial, Operacao}},
    {Secao::Cadastros,
     "CONVENIOINICIAL",
     0,
     "ADP_CAD_CONVENIOINICIAL",
     "Convênio Inicial...",
     &cad::TXMLConvenioInicial_t::tipo,
     true,
     {},
     AtributosDoConvenio,
     {ConvenioInicial, Operacao}},
    {Secao::Cadastros,
     "TERMOSADITIVOSCONVENIO",
     0,
     "ADP_CAD_ADCONVENIO",
     "Aditivo Convênio...",
     &cad::TXMLTermosAditivosConvenio_t::tipo,
     false,
     {},
     {},
     {TermosAditivos, Operacao}},
    {Secao::Cadastros,
     "TERMOSADITIVOSCONTRATO",
     0,
     "ADP_CAD_ADCONTRATO",
     "Aditivo Contrato...",
     &cad::TXMLTermosAditivosContrato_t::tipo,
     false,
     {},
     {},
     {TermosAditivos, Operacao}},
};

// ---- trial balance --------------------------------------------------------------------------------

constexpr RegraDeTag LinhaDoBalancete[] = {
    tag("ENTIDADECTB", CampoEntidadeDaLinha, Regra::Inteiro),
    tag("CONTACONTABIL", "BALCO", Regra::Conta),
    tag("SALDOINICIAL", "SALDO_INICIAL", Regra::AjustaDecimal),
    natureza("NATINICIAL", CampoNaturezaInicial, true),
    movimento("MOVIMENTOCREDITO", "CREDI", "DEBIT"),
    movimento("MOVIMENTODEBITO", "DEBIT", "CREDI"),
    tag("SALDOFINAL", "SALDO_FINAL", Regra::AjustaDecimal),
    natureza("NATFINAL", CampoNaturezaFinal, false),
};

// Written out rather than built by conta, because it has a single block, no type number and does
// not end with Comum. It names BALCO_ANTERIOR where the current accounts name CONTA_ANTERIOR, and
// its balances use AjustaDecimal where Comum uses VirgulaDecimal.
constexpr MapaDeRegistro Balancete = {Secao::Balancete,
                                      "MOVIMENTOMENSAL",
                                      0,
                                      "CONPLA_TCE_MES",
                                      "Movimento Mensal...",
                                      &cb::TXMLMovimentoMensal_t::tipo,
                                      true,
                                      {},
                                      {},
                                      {LinhaDoBalancete},
                                      Completamento::Nenhum,
                                      DeParaMsc::Nenhum,
                                      false,
                                      "BALCO_ANTERIOR"};

// ---- current accounts -----------------------------------------------------------------------------

// Every kind ends with the account and its movement.
constexpr RegraDeTag Comum[] = {
    tag("CONTACONTABIL", "CONTACONTABIL", Regra::Conta),
    tag("SALDOINICIAL", "SALDOINICIAL", Regra::VirgulaDecimal),
    natureza("NATINICIAL", "NATINICIAL", true),
    movimento("MOVIMENTOCREDITO", "MOVIMENTOCREDITO", "MOVIMENTODEBITO"),
    movimento("MOVIMENTODEBITO", "MOVIMENTODEBITO", "MOVIMENTOCREDITO"),
    tag("SALDOFINAL", "SALDOFINAL", Regra::VirgulaDecimal),
    natureza("NATFINAL", "NATFINAL", false),
};

// Used by ORGAOCONCESSOR, whose other specific block does not fill the entity.
constexpr RegraDeTag Entidade[] = {tag("ENTIDADE", "ENTIDADE_AUDESP")};
// The budget entity: its organ is the item's entity.
constexpr RegraDeTag EntidadeOrcamentaria[] = {tag("GEN:ORGAO", "ORGAO"), tag("GEN:ORGAO", "ENTIDADE_AUDESP"),
                                               tag("GEN:UO", "UO"), tag("GEN:UE", "UE")};
// Only PROGRAMA is padded, to four digits, so 12 is stored as 0012; the other three codes go as
// they stand.
constexpr RegraDeTag Programa[] = {tag("FUNCAO", "FUNCAO"), tag("SUBFUNCAO", "SUBFUNCAO"),
                                   zeros("PROGRAMA", "PROGRAMA", 4), tag("ACAO", "ACAO")};
// Other blocks copy these rules by position, as Fonte[0] and Fonte[1]. A change to either rule
// reaches them, but a third rule added here would not.
constexpr RegraDeTag Fonte[] = {tag("FONTERECURSOS", "FONTERECURSOS"),
                                tag("CODIGOAPLICACAO", "CODIGOAPLICACAO", Regra::Aplicacao)};
// Also copied by position into other blocks; EMPENHOEMITIDO is the kind that takes the block
// whole. The parent test keeps a creditor's GEN:NUMERO out of NUMEROEMPENHO.
constexpr RegraDeTag NumeroEmpenho[] = {sob("GEN:NUMERO", "NUMEROEMPENHO", "NUMEROEMPENHO"),
                                        sob("GEN:ANO", "ANOEMPENHO", "NUMEROEMPENHO")};

constexpr RegraDeTag Disponibilidade[] = {tag("ENTIDADE", "ENTIDADE_AUDESP"), Fonte[0], Fonte[1]};
// The funding rules are spelled out instead of copied from Fonte: the source is padded to two
// digits, so 1 becomes 01, and both rules depend on the FonteBancaria condition. The map that uses
// this block is also the only one to switch on the 2018 default source.
constexpr RegraDeTag Bancario[] = {
    tag("ENTIDADE", "ENTIDADE_AUDESP"),
    tag("BANCO", "CODIGOBANCO"),
    tag("AGENCIA", "CODIGOAGENCIA"),
    tag("DVAGENCIA", "DVAGENCIA"),
    tag("CONTACORRENTE", "CONTACORRENTE"),
    tag("DVCONTACORRENTE", "DVCONTACORRENTE"),
    quando(zeros("FONTERECURSOS", "FONTERECURSOS", 2), Condicao::FonteBancaria),
    quando(tag("CODIGOAPLICACAO", "CODIGOAPLICACAO", Regra::Aplicacao), Condicao::FonteBancaria),
};
// No other rule of this kind claims GEN:NUMERO, so it is taken under any parent.
constexpr RegraDeTag Credor[] = {tag("ENTIDADE", "ENTIDADE_AUDESP"), tag("GEN:NUMERO", "NUMERO")};
// The revenue code goes through the revenue correlation, so the stored code can differ from the
// one in the document.
constexpr RegraDeTag IdentificadorReceitas[] = {
    tag("ENTIDADE", "ENTIDADE_AUDESP"),
    tag("CLASSIFICACAOECONOMICARECEITA", "CLASSIFICACAO", Regra::CorrelacaoReceita)};
constexpr RegraDeTag ReceitaArrecadar[] = {
    tag("ENTIDADE", "ENTIDADE_AUDESP"), tag("CLASSIFICACAOECONOMICARECEITA", "CLASSIFICACAO", Regra::CorrelacaoReceita),
    Fonte[0], Fonte[1]};
// Here the revenue code is stored as it stands, without the correlation that IdentificadorReceitas
// and ReceitaArrecadar apply to the same tag.
constexpr RegraDeTag PrevisaoReceita[] = {tag("ENTIDADE", "ENTIDADE_AUDESP"),
                                          tag("CLASSIFICACAOECONOMICARECEITA", "CLASSIFICACAO"), Fonte[0], Fonte[1],
                                          tag("MES", "MESPREV", Regra::Inteiro)};
// There is no entity rule here because the map places EntidadeOrcamentaria and Programa before
// this block.
constexpr RegraDeTag DotacaoOrcamentaria[] = {
    tag("CLASSIFICACAOECONOMICADESPESA", "CLASSIFICACAO", Regra::DeParaDespesa), Fonte[0], Fonte[1]};
// The number of the act is taken for the exercise of 2014 only, and no other rule of this kind
// fills NUMEROATO.
constexpr RegraDeTag AlteracaoDotacao[] = {quando(tag("AUX:NUMERO", "NUMEROATO"), Condicao::Exercicio2014),
                                           tag("CLASSIFICACAOECONOMICADESPESA", "CLASSIFICACAO", Regra::DeParaDespesa),
                                           Fonte[0], Fonte[1], tag("DATAPUBLICACAOATO", "DATAPUBLICACAOATO")};
// The two conditions on GEN:NUMERO complement each other: under NUMEROEMPENHO it is the
// commitment's number, under another parent the creditor's. Some columns do not bear the name of
// their tag: TIPOCONTRATACAO goes to TIPOCONTRATO and AUX:CODIGOCOMLICITACAO to
// DESPESACOMLICITACAO.
constexpr RegraDeTag EmissaoEmpenho[] = {
    tag("CLASSIFICACAODESPESA", "CLASSIFICACAO", Regra::DeParaDespesa),
    Fonte[0],
    Fonte[1],
    NumeroEmpenho[0],
    NumeroEmpenho[1],
    tag("TIPOEMPENHO", "TIPOEMPENHO"),
    tag("REGIMEDESPESA", "REGIMEDESPESA"),
    tag("DESPESASEMLICITACAO", "DESPESASEMLICITACAO"),
    tag("AUX:CODIGOCOMLICITACAO", "DESPESACOMLICITACAO"),
    tag("AUX:NUMEROLICITACAO", "NUMEROLICITACAO"),
    foraDe("GEN:NUMERO", "NUMEROCREDOR", "NUMEROEMPENHO"),
    tag("DATAEMISSAO", "DATAEMISSAO"),
    zeros("TIPOCONVENIO", "TIPOCONVENIO", 2),
    zeros("TIPOCONTRATACAO", "TIPOCONTRATO", 2),
};
// Holds just the commitment and a date; the map puts EntidadeOrcamentaria in front, which fills
// the organ, UO, UE and entity. The blocks for annulment, due date, payment, settlement and the
// two for RP follow the same pattern.
constexpr RegraDeTag ReforcoEmpenho[] = {NumeroEmpenho[0], NumeroEmpenho[1],
                                         tag("DATAEMISSAOREFORCO", "DATAEMISSAOREFORCO")};
constexpr RegraDeTag AnulacaoEmpenho[] = {NumeroEmpenho[0], NumeroEmpenho[1],
                                          tag("DATAEMISSAOANULACAO", "DATAEMISSAOANULACAO")};
// MES is read as an integer, so 07 is stored as 7. Each schedule sends this tag to a column of its
// own: MESCRODES here, and MESPREV, MESCROTRANFIN or MESCROTRANPREV elsewhere.
constexpr RegraDeTag CronogramaDesembolso[] = {tag("ENTIDADE", "ENTIDADE_AUDESP"), tag("GRUPODESPESA", "GRUPODESPESA"),
                                               Fonte[0], Fonte[1], tag("MES", "MESCRODES", Regra::Inteiro)};
constexpr RegraDeTag VencimentoEmpenho[] = {NumeroEmpenho[0], NumeroEmpenho[1],
                                            tag("DATAVENCIMENTO", "DATAVENCIMENTO")};
constexpr RegraDeTag InscricaoRP[] = {NumeroEmpenho[0], NumeroEmpenho[1], tag("DATAINSCRICAO", "DATAINSCRICAO")};
constexpr RegraDeTag PagamentoEmpenho[] = {NumeroEmpenho[0], NumeroEmpenho[1], tag("DATAPAGAMENTO", "DATAPAGAMENTO")};
constexpr RegraDeTag CancelamentoRP[] = {NumeroEmpenho[0], NumeroEmpenho[1],
                                         tag("DATACANCELAMENTO", "DATACANCELAMENTO")};
// Common to the granting, use and return of advances, so a rule added here needs its column in
// three tables. Each of those kinds brings its own dates in a third block.
constexpr RegraDeTag Adiantamento[] = {NumeroEmpenho[0], NumeroEmpenho[1],
                                       foraDe("GEN:NUMERO", "NUMEROCREDOR", "NUMEROEMPENHO")};
constexpr RegraDeTag ConcessaoAdiantamento[] = {tag("PERIODOAPLICACAO", "PERIODOAPLICACAO"),
                                                tag("DATAPAGAMENTO", "DATAPAGAMENTO")};
constexpr RegraDeTag UtilizadoAdiantamento[] = {tag("DATAPRESTACAOCONTAS", "DATAPRESTACAOCONTAS")};
constexpr RegraDeTag DevolucaoAdiantamento[] = {tag("DATADEVOLUCAO", "DATADEVOLUCAO")};
// With 8 under NUMEROCONTRATO and 123 under another parent, NUMEROCONTRATO gets 8 and NUMEROCREDOR
// gets 123. The year has no foraDe counterpart: a GEN:ANO outside NUMEROCONTRATO is not copied.
constexpr RegraDeTag Contratos[] = {sob("GEN:NUMERO", "NUMEROCONTRATO", "NUMEROCONTRATO"),
                                    tag("ENTIDADE", "ENTIDADE_AUDESP"), sob("GEN:ANO", "ANOCONTRATO", "NUMEROCONTRATO"),
                                    foraDe("GEN:NUMERO", "NUMEROCREDOR", "NUMEROCONTRATO")};
// The map of this block asks for the TipoConvenio completion, which no other kind uses.
constexpr RegraDeTag DotacaoUtilizada[] = {tag("CLASSIFICACAODESPESA", "CLASSIFICACAO", Regra::DeParaDespesa), Fonte[0],
                                           Fonte[1], zeros("TIPOCONVENIO", "TIPOCONVENIO", 2)};
constexpr RegraDeTag LiquidacaoEmpenho[] = {NumeroEmpenho[0], NumeroEmpenho[1],
                                            tag("DATALIQUIDACAO", "DATALIQUIDACAO")};
// Stands alone in CONTRAPARTIDAVARIACOESPATRIMONIAIS and follows Orgao in ORGAORECEBEDOR, so both
// tables need these columns.
constexpr RegraDeTag Contrapartida[] = {tag("ENTIDADE", "ENTIDADE_AUDESP"), tag("CONTRAPARTIDAVP", "CONTRAPARTIDA"),
                                        tag("CODIGOTIPOLANCAMENTO", "NATCONTRAPARTIDA"),
                                        tag("DATALANCAMENTO", "DATALANCAMENTO")};
// This ORGAO has no prefix and is not the GEN:ORGAO of the budget entity, which also fills
// ENTIDADE_AUDESP. A kind that uses this block has to get its entity from another one.
constexpr RegraDeTag Orgao[] = {tag("ORGAO", "ORGAO")};
// Holds the same three rules as Disponibilidade, but in a separate array: a change to one does not
// reach the other.
constexpr RegraDeTag TransferenciaPrevidenciaria[] = {tag("ENTIDADE", "ENTIDADE_AUDESP"), Fonte[0], Fonte[1]};
// Shared by the schedules of financial and of social security transfers. The month is left to
// their own blocks because each stores it under a different column name.
constexpr RegraDeTag OrgaosDoCronograma[] = {tag("ENTIDADE", "ENTIDADE_AUDESP"),
                                             tag("ORGAOCONCESSOR", "ORGAOCONCESSOR"),
                                             tag("ORGAORECEBEDOR", "ORGAORECEBEDOR"), Fonte[0], Fonte[1]};
constexpr RegraDeTag CronogramaFinanceiro[] = {tag("MES", "MESCROTRANFIN", Regra::Inteiro)};
constexpr RegraDeTag CronogramaPrevidenciario[] = {tag("CODIGOCONTRIBUICAO", "CODIGOCONTRIBUICAO"),
                                                   tag("EXERCICIOCOMPETENCIA", "EXERCICIOCOMPETENCIA"),
                                                   tag("MES", "MESCROTRANPREV", Regra::Inteiro)};
// MESDIA is copied as text, so a value such as 0105 keeps the leading zero that the integer rule
// would drop.
constexpr RegraDeTag ArrecadacaoDiaria[] = {
    tag("ENTIDADE", "ENTIDADE_AUDESP"), tag("CLASSIFICACAOECONOMICARECEITA", "CLASSIFICACAO", Regra::CorrelacaoReceita),
    Fonte[0], Fonte[1], tag("MESDIA", "MESDIA")};
// Shared by the granting, receipt and settlement of agreements, each of which adds its own date.
// GEN:NUMERO is split by parent between the agreement and the creditor.
constexpr RegraDeTag Convenio[] = {tag("ENTIDADE", "ENTIDADE_AUDESP"),
                                   foraDe("GEN:NUMERO", "NUMEROCREDOR", "NUMEROCONVENIO"),
                                   sob("GEN:NUMERO", "NUMEROCONVENIO", "NUMEROCONVENIO"),
                                   sob("GEN:ANO", "ANOCONVENIO", "NUMEROCONVENIO"),
                                   Fonte[0],
                                   Fonte[1]};
constexpr RegraDeTag ConcessaoConvenio[] = {tag("DATACONCESSAO", "DATACONCESSAO")};
constexpr RegraDeTag RecebimentoConvenio[] = {tag("DATARECEBIMENTO", "DATARECEBIMENTO")};
constexpr RegraDeTag QuitacaoConvenio[] = {tag("DATAQUITACAO", "DATAQUITACAO")};
// No rule here reads a commitment number: the record carries the number of its process instead,
// stored in NUMPROCORGAO.
constexpr RegraDeTag PreEmpenho[] = {tag("CLASSIFICACAOECONOMICADESPESA", "CLASSIFICACAO", Regra::DeParaDespesa),
                                     Fonte[0], Fonte[1], tag("NUMEROPROCESSONOORGAO", "NUMPROCORGAO"),
                                     tag("DATAEMISSAO", "DATAEMISSAO")};
// Splits GEN:NUMERO between contract and creditor as Contratos does, and adds the funding rules.
constexpr RegraDeTag Antecipacao[] = {tag("ENTIDADE", "ENTIDADE_AUDESP"),
                                      foraDe("GEN:NUMERO", "NUMEROCREDOR", "NUMEROCONTRATO"),
                                      sob("GEN:NUMERO", "NUMEROCONTRATO", "NUMEROCONTRATO"),
                                      sob("GEN:ANO", "ANOCONTRATO", "NUMEROCONTRATO"),
                                      Fonte[0],
                                      Fonte[1],
                                      tag("DATA", "DATA")};

// One current-account kind: its type, record element, table, caption and class, then its rows.
struct Cc {
    // Unique within ContasCorrentes; the numbers run from 1 to 36, with 13 not in use.
    int tipo;
    // In upper case and without the "_14" suffix, since MapaDaContaCorrente removes that before
    // comparing.
    std::string_view elemento;
    std::string_view tabela;
    // Empty for DOMICILIOBANCARIO, the one kind here without a caption.
    std::string_view legenda;
    const XmlTipo* classe;
};

// Gives the current accounts their common shape of four blocks. A kind passes up to three, and
// those left out become empty spans: REFORCOEMPENHO passes two, so its map holds
// EntidadeOrcamentaria, ReforcoEmpenho, an empty span and Comum. The spans are stored as they
// come, so a block must be a static array, not a temporary.
constexpr MapaDeRegistro conta(Cc c, std::span<const RegraDeAtributo> atributos,
                               std::array<std::span<const RegraDeTag>, 3> blocos,
                               Completamento completamento = Completamento::Nenhum,
                               DeParaMsc depara = DeParaMsc::Nenhum, bool fontePadraoDe2018 = false)
{
    // The values are matched to members by position, so a member inserted in the middle of
    // MapaDeRegistro shifts them here as well as in Cadastros and Balancete.
    return MapaDeRegistro{Secao::ContasCorrentes,
                          c.elemento,
                          c.tipo,
                          c.tabela,
                          c.legenda,
                          c.classe,
                          true,
                          {},
                          atributos,
                          {blocos[0], blocos[1], blocos[2], Comum},
                          completamento,
                          depara,
                          fontePadraoDe2018,
                          "CONTA_ANTERIOR"};
}

using Fn = DeParaMsc;
using Cp = Completamento;

// Not sorted by type: 8 follows 11, 36 follows 30 and 18 follows 34, so a kind has to be found by
// its type or element and not by index. Each kind has a rule that fills ENTIDADE_AUDESP. The kinds
// whose blocks use DeParaDespesa (7, 8, 9, 26 and 27) are exactly those that carry
// FonteECategoria, so the two choices go together when a kind is added.
constexpr MapaDeRegistro ContasCorrentes[] = {
    conta({1, "DISPONIBILIDADEFINANCEIRA", "ADP_CCR_DISPONIBILIDADE", "Disponib. Financeira...",
           &cc::TXMLCC_DisponibilidadeFinanceira_t::tipo},
          {}, {Disponibilidade}, Cp::Nenhum, Fn::Fonte),
    conta({2, "DOMICILIOBANCARIO", "ADP_CCR_BANCARIO", {}, &cc::TXMLCC_DomicilioBancario_t::tipo}, {}, {Bancario},
          Cp::Nenhum, Fn::Fonte, true),
    conta({3, "CREDORFORNECEDOR", "ADP_CCR_FORNECEDOR", "Credor/Fornecedor...", &cc::TXMLCC_CredorFornecedor_t::tipo},
          AtributoTipo, {Credor}),
    conta({4, "IDENTIFICADORRECEITAS", "ADP_CCR_IDENTRECEITA", "Identif. Receitas...",
           &cc::TXMLCC_IdentificadorReceitas_t::tipo},
          {}, {IdentificadorReceitas}),
    conta({5, "RECEITAARRECADAR", "ADP_CCR_ARRECRECEITA", "Receita Arrecadar...", &cc::TXMLCC_ReceitaArrecadar_t::tipo},
          {}, {ReceitaArrecadar}, Cp::Nenhum, Fn::Fonte),
    conta({6, "PREVISAORECEITAORCAMENTARIA", "ADP_CCR_PREVRECORC", "Prev. Rec. Orçamentária...",
           &cc::TXMLCC_PrevisaoReceitaOrcamentaria_t::tipo},
          {}, {PrevisaoReceita}, Cp::Nenhum, Fn::Fonte),
    conta({7, "DOTACAOORCAMENTARIA", "ADP_CCR_DOTACAOORC", "Dotação Orçamentária...",
           &cc::TXMLCC_DotacaoOrcamentaria_t::tipo},
          {}, {EntidadeOrcamentaria, Programa, DotacaoOrcamentaria}, Cp::Nenhum, Fn::FonteECategoria),
    conta({9, "EMISSAOEMPENHO", "ADP_CCR_EMISSAOEMPENHO", "Emissão de Empenho...", &cc::TXMLCC_EmissaoEmpenho_t::tipo},
          AtributoTipoCredor, {EntidadeOrcamentaria, Programa, EmissaoEmpenho}, Cp::Empenho, Fn::FonteECategoria),
    conta({10, "REFORCOEMPENHO", "ADP_CCR_REFORCOEMPENHO", "Reforço do Empenho...", &cc::TXMLCC_ReforcoEmpenho_t::tipo},
          {}, {EntidadeOrcamentaria, ReforcoEmpenho}),
    conta({11, "ANULACAOEMPENHO", "ADP_CCR_ANULACAOEMPENHO", "Anulação do Empenho...",
           &cc::TXMLCC_AnulacaoEmpenho_t::tipo},
          {}, {EntidadeOrcamentaria, AnulacaoEmpenho}),
    conta({8, "ALTERACAODOTACAOORCAMENTARIA", "ADP_CCR_ALTERACAODOTACAO", "Alteração de Dotação...",
           &cc::TXMLCC_AlteracaoDotacaoOrcamentaria_t::tipo},
          AtributoTipoAto, {EntidadeOrcamentaria, Programa, AlteracaoDotacao}, Cp::Nenhum, Fn::FonteECategoria),
    conta({12, "CRONOGRAMADESEMBOLSOMENSAL", "ADP_CCR_CRODES", "Cron.Desembolso Mensal...",
           &cc::TXMLCC_CronogramaDesembolsoMensal_t::tipo},
          {}, {CronogramaDesembolso}),
    conta({14, "VENCIMENTOEMPENHO", "ADP_CCR_VENCIMENTOEMPENHO", "Vencimento de Empenho...",
           &cc::TXMLCC_VencimentoEmpenho_t::tipo},
          {}, {EntidadeOrcamentaria, VencimentoEmpenho}),
    conta({15, "INSCRICAORPNAOPROCESSADO", "ADP_CCR_RPNPROCESSADO", "Restos à Pagar...",
           &cc::TXMLCC_InscricaoRPNaoProcessado_t::tipo},
          {}, {EntidadeOrcamentaria, InscricaoRP}),
    conta(
        {16, "PAGAMENTOEMPENHO", "ADP_CCR_PAGEMPENHO", "Pagamento de Empenho...", &cc::TXMLCC_PagamentoEmpenho_t::tipo},
        {}, {EntidadeOrcamentaria, PagamentoEmpenho}),
    conta({17, "CANCELAMENTORP", "ADP_CCR_CANCELRP", "Cancelamento de Restos à Pagar...",
           &cc::TXMLCC_CancelamentoRP_t::tipo},
          {}, {EntidadeOrcamentaria, CancelamentoRP}),
    conta({19, "CONCESSAOADIANTAMENTOS", "ADP_CCR_CONCADIANTAMENTO", "Concessão de Adiantamentos...",
           &cc::TXMLCC_ConcessaoAdiantamentos_t::tipo},
          AtributoTipoCredor, {EntidadeOrcamentaria, Adiantamento, ConcessaoAdiantamento}),
    conta({20, "UTILIZADOADIANTAMENTOS", "ADP_CCR_UTILADIANTAMENTO", "Utiliz.Adiantamento...",
           &cc::TXMLCC_UtilizadoAdiantamentos_t::tipo},
          AtributoTipoCredor, {EntidadeOrcamentaria, Adiantamento, UtilizadoAdiantamento}),
    conta({21, "DEVOLUCAOADIANTAMENTOS", "ADP_CCR_DEVOLADIANTAMENTO", "Devolução de Adiantamento...",
           &cc::TXMLCC_DevolucaoAdiantamentos_t::tipo},
          AtributoTipoCredor, {EntidadeOrcamentaria, Adiantamento, DevolucaoAdiantamento}),
    conta({25, "CONTRATOS", "ADP_CCR_CONTRATOS", "Contratos...", &cc::TXMLCC_Contratos_t::tipo}, AtributoTipoCredor,
          {Contratos}),
    conta({27, "DOTACAOUTILIZADA", "ADP_CCR_DOTACAOUTILIZADA", "Dotação Utilizada...",
           &cc::TXMLCC_DotacaoUtilizada_t::tipo},
          {}, {EntidadeOrcamentaria, Programa, DotacaoUtilizada}, Cp::TipoConvenio, Fn::FonteECategoria),
    conta({28, "EMPENHOEMITIDO", "ADP_CCR_EMPENHOEMITIDO", "Empenho Emitido...", &cc::TXMLCC_EmpenhoEmitido_t::tipo},
          {}, {EntidadeOrcamentaria, NumeroEmpenho}),
    conta({29, "LIQUIDACAOEMPENHO", "ADP_CCR_LIQUIDACAOEMPENHO", "Liquidação Empenho...",
           &cc::TXMLCC_LiquidacaoEmpenho_t::tipo},
          {}, {EntidadeOrcamentaria, LiquidacaoEmpenho}),
    conta({30, "ORGAORECEBEDOR", "ADP_CCR_ORGAORECEBEDOR", "Orgão Recebedor...", &cc::TXMLCC_OrgaoRecebedor_t::tipo},
          {}, {Orgao, Contrapartida}),
    conta({36, "CONTRAPARTIDAVARIACOESPATRIMONIAIS", "ADP_CCR_CONTRAPARTIDA", "Contrapartida...",
           &cc::TXMLCC_ContrapartidaVariacoesPatrimoniais_t::tipo},
          {}, {Contrapartida}),
    conta({31, "TRANSFERENCIAPREVIDENCIARIA", "ADP_CCR_TRANSFPREVIDENC", "Transf. Previdênciaria...",
           &cc::TXMLCC_TransferenciaPrevidenciaria_t::tipo},
          {}, {Programa, TransferenciaPrevidenciaria}, Cp::Nenhum, Fn::Fonte),
    conta({33, "CRONOGRAMATRANSFERENCIASFINANCEIRAS", "ADP_CCR_CROTRANFIN", "Cron. Transf. Financeira...",
           &cc::TXMLCC_CronogramaTransferenciasFinanceiras_t::tipo},
          {}, {OrgaosDoCronograma, CronogramaFinanceiro}, Cp::Nenhum, Fn::Fonte),
    conta({34, "CRONOGRAMATRANSFERENCIASPREVIDENCIARIAS", "ADP_CCR_CROTRANPREV", "Cron. Transf. Previdênciaria...",
           &cc::TXMLCC_CronogramaTransferenciasPrevidenciarias_t::tipo},
          {}, {OrgaosDoCronograma, CronogramaPrevidenciario}, Cp::Nenhum, Fn::Fonte),
    conta({18, "ARRECADACAODIARIA", "ADP_CCR_ARRECADACAODIARIA", "Arrecadação Diária...",
           &cc::TXMLCC_ArrecadacaoDiaria_t::tipo},
          {}, {ArrecadacaoDiaria}, Cp::Nenhum, Fn::Fonte),
    conta({22, "CONCESSAOCONVENIOS", "ADP_CCR_CONCESSAOCONVENIO", "Concessão Convênios...",
           &cc::TXMLCC_ConcessaoConvenios_t::tipo},
          AtributoTipoCredor, {Convenio, ConcessaoConvenio}, Cp::Convenio),
    conta({23, "RECEBIMENTOCONVENIOS", "ADP_CCR_RECEBCONVENIO", "Recebimento Convênios...",
           &cc::TXMLCC_RecebimentoConvenios_t::tipo},
          AtributoTipoCredor, {Convenio, RecebimentoConvenio}, Cp::Convenio),
    conta({24, "QUITACAOCONVENIOS", "ADP_CCR_QUITACAOCONVENIO", "Quitação Convênios...",
           &cc::TXMLCC_QuitacaoConvenios_t::tipo},
          AtributoTipoCredor, {Convenio, QuitacaoConvenio}, Cp::Convenio),
    conta({26, "PREEMPENHO", "ADP_CCR_PREEMPENHO", "Pré-Empenho...", &cc::TXMLCC_PreEmpenho_t::tipo}, {},
          {EntidadeOrcamentaria, Programa, PreEmpenho}, Cp::Nenhum, Fn::FonteECategoria),
    conta({32, "ORGAOCONCESSOR", "ADP_CCR_ORGAOCONCESSOR", "Orgão Concessor...", &cc::TXMLCC_OrgaoConcessor_t::tipo},
          {}, {Entidade, Orgao}),
    conta({35, "ANTECIPACAORECEITAORCAMENTARIA", "ADP_CCR_ANTECRECEITA", "Antec.Rec.Orçamentária...",
           &cc::TXMLCC_AntecipacaoReceitaOrcamentaria_t::tipo},
          AtributoTipoCredor, {Antecipacao}, Cp::Nenhum, Fn::Fonte),
};

// Ends the element name in the closing form of a current-account record; the rules are the same
// for both forms.
constexpr std::string_view SufixoEncerramento = "_14";

}  // namespace

// The span refers to static data, so it and pointers to its maps stay valid while the program
// runs.
std::span<const MapaDeRegistro> MapasDeCadastros() { return Cadastros; }

const MapaDeRegistro& MapaDoBalancete() { return Balancete; }

// A caller that walks the span meets the maps in table order, which is not the order of their
// types.
std::span<const MapaDeRegistro> MapasDeContasCorrentes() { return ContasCorrentes; }

// The comparison is exact, so the name must come in upper case; one that is no registration gives
// null. DOMICILIOBANCARIO is also a current account with a different map, so the caller has to
// know the section before choosing a lookup.
const MapaDeRegistro* MapaDoCadastro(std::string_view t)
{
    for (const MapaDeRegistro& m : Cadastros)
        if (m.elemento == t) return &m;
    return nullptr;
}

const MapaDeRegistro* MapaDaContaCorrente(std::string_view t)
{
    // CREDORFORNECEDOR_14 and CREDORFORNECEDOR both reach type 3. The map returned does not tell
    // which form was asked for, so a caller that needs to know must look at the name itself.
    if (t.ends_with(SufixoEncerramento)) t.remove_suffix(SufixoEncerramento.size());
    for (const MapaDeRegistro& m : ContasCorrentes)
        if (m.elemento == t) return &m;
    return nullptr;
}

}  // namespace audesp::carga
