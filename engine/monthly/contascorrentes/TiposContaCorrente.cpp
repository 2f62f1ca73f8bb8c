/*
 * Keeps the fixed table that tells the rest of the engine how each current-account type is named,
 * stored, grouped and added to the document. A row ties a type's number to its texts, its ADP_CCR
 * table with key and detail columns, two mode flags and a function that creates its XML item.
 * Callers either walk the whole table in order or look up one row by number, and then read its
 * fields, split its columns or call its function. Nothing here changes at run time, so rows can be
 * shared freely. The texts are written out in full because they do not follow from one another:
 * type 20 has the item UtilizadoAdiantamentos but the memo tag ADIANTAMENTOUTILIZADO.
 */
#include "monthly/contascorrentes/TiposContaCorrente.h"

#include "common/Texto.h"

namespace audesp::contascorrentes {

namespace {

// Writes the row's function: ITEM(Contratos) becomes a lambda that returns
// lista->GetContratos()->Add(). It captures nothing, which is what lets it convert to the plain
// function pointer novoItem. The name is pasted into the getter's, so a name without a getter in
// the XML binding does not compile. A name of another existing type does compile, however, and
// would put the items in that type's list, so the argument must agree with the item text of the
// same row. Calling the function changes the document at once, since it adds a new element each
// time. The macro is needed only by the table and is undefined right after it.
#define ITEM(Nome) [](ListaContasCorrentes& lista) -> IXMLNode { return lista->Get##Nome()->Add(); }

// number, builder, item element, part, file-list text, memo tag, table, detail columns, "_14",
// read-back-only mode, new item.
const TipoContaCorrente Tipos[] = {
    {1, "CCDisponibilidadeFinanceira", "DisponibilidadeFinanceira", 1, "(1)DisponibilidadeFinanceira",
     "(1)DISPONIBILIDADEFINANCEIRA", "ADP_CCR_DISPONIBILIDADE", "PK_ADP_CCR_DISPONIBILIDADE",
     "FONTERECURSOS;CODIGOAPLICACAO", true, true, ITEM(DisponibilidadeFinanceira)},
    {2, "CCDomicilioBancario", "DomicilioBancario", 1, "(2)DomicilioBancario", "(2)DOMICILIOBANCARIO",
     "ADP_CCR_BANCARIO", "PK_ADP_CCR_BANCARIO",
     "CODIGOBANCO;CODIGOAGENCIA;DVAGENCIA;CONTACORRENTE;DVCONTACORRENTE;FONTERECURSOS;CODIGOAPLICACAO", true, true,
     ITEM(DomicilioBancario)},
    {3, "CCCredorFornecedor", "CredorFornecedor", 1, "(3)Credor/Fornecedor", "(3)CREDORFORNECEDOR",
     "ADP_CCR_FORNECEDOR", "PK_ADP_CCR_FORNECEDOR", "TIPO;NUMERO", true, false, ITEM(CredorFornecedor)},
    {4, "CCIdentificadorReceitas", "IdentificadorReceitas", 1, "(4)IdentificadorReceitas", "(4)IDENTIFICADORRECEITAS",
     "ADP_CCR_IDENTRECEITA", "PK_ADP_CCR_IDENTRECEITA", "CLASSIFICACAO", true, true, ITEM(IdentificadorReceitas)},
    {5, "CCReceitaArrecadar", "ReceitaArrecadar", 1, "(5)ReceitaArrecadar", "(5)RECEITAARRECADAR",
     "ADP_CCR_ARRECRECEITA", "PK_ADP_CCR_ARRECRECEITA", "CLASSIFICACAO;FONTERECURSOS;CODIGOAPLICACAO", true, true,
     ITEM(ReceitaArrecadar)},
    {6, "CCPrevisaoReceitaOrcamentaria", "PrevisaoReceitaOrcamentaria", 1, "(6)PrevisãoReceitaOrçamentária",
     "(6)PREVISAORECEITAORCAMENTARIA", "ADP_CCR_PREVRECORC", "PK_ADP_CCR_PREVRECORC",
     "CLASSIFICACAO;FONTERECURSOS;CODIGOAPLICACAO;MESPREV", true, true, ITEM(PrevisaoReceitaOrcamentaria)},
    {7, "CCDotacaoOrcamentaria", "DotacaoOrcamentaria", 1, "(7)DotaçãoOrçamentária", "(7)DOTACAOORCAMENTÁRIA",
     "ADP_CCR_DOTACAOORC", "PK_ADP_CCR_DOTACAOORC",
     "ORGAO;UO;UE;FUNCAO;SUBFUNCAO;PROGRAMA;ACAO;CLASSIFICACAO;FONTERECURSOS;CODIGOAPLICACAO", true, true,
     ITEM(DotacaoOrcamentaria)},
    {8, "CCAlteracaoDotacaoOrcamentaria", "AlteracaoDotacaoOrcamentaria", 1, "(8)AlteraçãoDotaçãoOrçamentária",
     "(8)ALTERACAODOTACAOORCAMENTARIA", "ADP_CCR_ALTERACAODOTACAO", "PK_ADP_CCR_ALTERACAODOTACAO",
     "ORGAO;UO;UE;FUNCAO;SUBFUNCAO;PROGRAMA;ACAO;CLASSIFICACAO;FONTERECURSOS;CODIGOAPLICACAO;DATAPUBLICACAOATO;"
     "NUMEROATO;TIPOATO",
     true, true, ITEM(AlteracaoDotacaoOrcamentaria)},
    {9, "CCEmissaoEmpenho", "EmissaoEmpenho", 2, "(9)EmissãoEmpenho", "(9)EMISSAOEMPENHO", "ADP_CCR_EMISSAOEMPENHO",
     "PK_ADP_CCR_EMISSAOEMPENHO",
     "ORGAO;UO;UE;FUNCAO;SUBFUNCAO;PROGRAMA;ACAO;CLASSIFICACAO;FONTERECURSOS;CODIGOAPLICACAO;NUMEROEMPENHO;"
     "ANOEMPENHO;TIPOEMPENHO;TIPOCONVENIO;TIPOCONTRATO;TIPOCREDOR;NUMEROCREDOR;REGIMEDESPESA;DESPESACOMLICITACAO;"
     "NUMEROLICITACAO;DESPESASEMLICITACAO;DATAEMISSAO",
     true, false, ITEM(EmissaoEmpenho)},
    {10, "CCReforcoEmpenho", "ReforcoEmpenho", 3, "(10)ReforçoEmpenho", "(10)REFORCOEMPENHO", "ADP_CCR_REFORCOEMPENHO",
     "PK_ADP_CCR_REFORCOEMPENHO", "ORGAO;UO;UE;NUMEROEMPENHO;ANOEMPENHO;DATAEMISSAOREFORCO", true, false,
     ITEM(ReforcoEmpenho)},
    {11, "CCAnulacaoEmpenho", "AnulacaoEmpenho", 3, "(11)AnulaçãoEmpenho", "(11)ANULACAOEMPENHO",
     "ADP_CCR_ANULACAOEMPENHO", "PK_ADP_CCR_ANULACAOEMPENHO",
     "ORGAO;UO;UE;NUMEROEMPENHO;ANOEMPENHO;DATAEMISSAOANULACAO", true, false, ITEM(AnulacaoEmpenho)},
    {12, "CCCronogramaDesembolsoMensal", "CronogramaDesembolsoMensal", 3, "(12)CronogramaDesembolsoMensal",
     "(12)CRONOGAMADESEMBOLSOMENSAL", "ADP_CCR_CRODES", "PK_ADP_CCR_CRODES",
     "GRUPODESPESA;FONTERECURSOS;CODIGOAPLICACAO;MESCRODES", true, true, ITEM(CronogramaDesembolsoMensal)},
    {14, "CCVencimentoEmpenho", "VencimentoEmpenho", 3, "(14)VencimentoEmpenho", "(14)VENCIMENTOEMPENHO",
     "ADP_CCR_VENCIMENTOEMPENHO", "PK_ADP_CCR_VENCIMENTOEMPENHO", "ORGAO;UO;UE;NUMEROEMPENHO;ANOEMPENHO;DATAVENCIMENTO",
     true, false, ITEM(VencimentoEmpenho)},
    {15, "CCInscricaoRPNaoProcessado", "InscricaoRPNaoProcessado", 3, "(15)InscricaoRPNaoProcessado",
     "(15)INSCRICAORPNAOPROCESSADO", "ADP_CCR_RPNPROCESSADO", "PK_ADP_CCR_RPNPROCESSADO",
     "ORGAO;UO;UE;NUMEROEMPENHO;ANOEMPENHO;DATAINSCRICAO", true, false, ITEM(InscricaoRPNaoProcessado)},
    {16, "CCPagamentoEmpenho", "PagamentoEmpenho", 4, "(16)PagamentoEmpenho", "(16)PAGAMENTOEMPENHO",
     "ADP_CCR_PAGEMPENHO", "PK_ADP_CCR_PAGEMPENHO", "ORGAO;UO;UE;NUMEROEMPENHO;ANOEMPENHO;DATAPAGAMENTO", true, false,
     ITEM(PagamentoEmpenho)},
    {17, "CCCancelamentoRP", "CancelamentoRP", 4, "(17)CancelamentoRP", "(17)CANCELAMENTORP", "ADP_CCR_CANCELRP",
     "PK_ADP_CCR_CANCELRP", "ORGAO;UO;UE;NUMEROEMPENHO;ANOEMPENHO;DATACANCELAMENTO", true, false, ITEM(CancelamentoRP)},
    {18, "CCArrecadacaoDiaria", "ArrecadacaoDiaria", 4, "(18)ArrecadacaoDiaria", "(18)ARRECADACAODIARIA",
     "ADP_CCR_ARRECADACAODIARIA", "PK_ADP_CCR_ARRECADACAODIARIA", "CLASSIFICACAO;FONTERECURSOS;CODIGOAPLICACAO;MESDIA",
     true, false, ITEM(ArrecadacaoDiaria)},
    {19, "CCConcessaoAdiantamentos", "ConcessaoAdiantamentos", 5, "(19)ConcessaoAdiantamento",
     "(19)CONCESSAOADIANTAMENTO", "ADP_CCR_CONCADIANTAMENTO", "PK_ADP_CCR_CONCADIANTAMENTO",
     "ORGAO;UO;UE;NUMEROEMPENHO;ANOEMPENHO;PERIODOAPLICACAO;DATAPAGAMENTO;NUMEROCREDOR;TIPOCREDOR", true, false,
     ITEM(ConcessaoAdiantamentos)},
    {20, "CCUtilizadoAdiantamentos", "UtilizadoAdiantamentos", 5, "(20)UtilizadoAdiantamento",
     "(20)ADIANTAMENTOUTILIZADO", "ADP_CCR_UTILADIANTAMENTO", "PK_ADP_CCR_UTILADIANTAMENTO",
     "ORGAO;UO;UE;NUMEROEMPENHO;ANOEMPENHO;DATAPRESTACAOCONTAS;TIPOCREDOR;NUMEROCREDOR", true, false,
     ITEM(UtilizadoAdiantamentos)},
    {21, "CCDevolucaoAdiantamentos", "DevolucaoAdiantamentos", 5, "(21)DevolucaoAdiantamentos",
     "(21)DEVOLUCAOADIANTAMENTO", "ADP_CCR_DEVOLADIANTAMENTO", "PK_ADP_CCR_DEVOLADIANTAMENTO",
     "ORGAO;UO;UE;NUMEROEMPENHO;ANOEMPENHO;DATADEVOLUCAO;TIPOCREDOR;NUMEROCREDOR", true, false,
     ITEM(DevolucaoAdiantamentos)},
    {22, "CCConcessaoConvenios", "ConcessaoConvenios", 5, "(22)ConcessaoConvenios", "(22)CONCESSAOCONVENIO",
     "ADP_CCR_CONCESSAOCONVENIO", "PK_ADP_CCR_CONCESSAOCONVENIO",
     "TIPOCREDOR;NUMEROCREDOR;NUMEROCONVENIO;ANOCONVENIO;FONTERECURSOS;CODIGOAPLICACAO;DATACONCESSAO", true, false,
     ITEM(ConcessaoConvenios)},
    {23, "CCRecebimentoConvenios", "RecebimentoConvenios", 5, "(23)RecebimentoConvenios", "(23)RECEBIMENTOCONVENIO",
     "ADP_CCR_RECEBCONVENIO", "PK_ADP_CCR_RECEBCONVENIO",
     "TIPOCREDOR;NUMEROCREDOR;NUMEROCONVENIO;ANOCONVENIO;FONTERECURSOS;CODIGOAPLICACAO;DATARECEBIMENTO", true, false,
     ITEM(RecebimentoConvenios)},
    {24, "CCQuitacaoConvenios", "QuitacaoConvenios", 5, "(24)QuitacaoConvenios", "(24)QUITACAOCONVENIO",
     "ADP_CCR_QUITACAOCONVENIO", "PK_ADP_CCR_QUITACAOCONVENIO",
     "TIPOCREDOR;NUMEROCREDOR;NUMEROCONVENIO;ANOCONVENIO;FONTERECURSOS;CODIGOAPLICACAO;DATAQUITACAO", true, false,
     ITEM(QuitacaoConvenios)},
    {25, "CCContratos", "Contratos", 5, "(25)Contratos", "(25)CONTRATOS", "ADP_CCR_CONTRATOS", "PK_ADP_CCR_CONTRATOS",
     "NUMEROCREDOR;TIPOCREDOR;NUMEROCONTRATO;ANOCONTRATO", true, false, ITEM(Contratos)},
    {26, "CCPreEmpenho", "PreEmpenho", 5, "(26)PreEmpenho", "(26)PREEMPENHO", "ADP_CCR_PREEMPENHO",
     "PK_ADP_CCR_PREEMPENHO",
     "ORGAO;UO;UE;FUNCAO;SUBFUNCAO;PROGRAMA;ACAO;CLASSIFICACAO;FONTERECURSOS;CODIGOAPLICACAO;NUMPROCORGAO;DATAEMISSAO",
     true, false, ITEM(PreEmpenho)},
    {27, "CCDotacaoUtilizada", "DotacaoUtilizada", 5, "(27)DotacaoUtilizada", "(27)DOTACAOUTILIZADA",
     "ADP_CCR_DOTACAOUTILIZADA", "PK_ADP_CCR_DOTACAOUTILIZADA",
     "ORGAO;UO;UE;FUNCAO;SUBFUNCAO;PROGRAMA;ACAO;CLASSIFICACAO;FONTERECURSOS;CODIGOAPLICACAO;TIPOCONVENIO", true, true,
     ITEM(DotacaoUtilizada)},
    {28, "CCEmpenhoEmitido", "EmpenhoEmitido", 6, "(28)EmpenhoEmitido", "(28)EMPENHOEMITIDO", "ADP_CCR_EMPENHOEMITIDO",
     "PK_ADP_CCR_EMPENHOEMITIDO", "ORGAO;UO;UE;NUMEROEMPENHO;ANOEMPENHO", true, false, ITEM(EmpenhoEmitido)},
    {29, "CCLiquidacaoEmpenho", "LiquidacaoEmpenho", 7, "(29)LiquidacaoEmpenho", "(29)LIQUIDACAOEMPENHO",
     "ADP_CCR_LIQUIDACAOEMPENHO", "PK_ADP_CCR_LIQUIDACAOEMPENHO", "ORGAO;UO;UE;NUMEROEMPENHO;ANOEMPENHO;DATALIQUIDACAO",
     true, false, ITEM(LiquidacaoEmpenho)},
    {30, "CCOrgaoRecebedor", "OrgaoRecebedor", 7, "(30)OrgaoRecebedor", "(30)ORGAORECEBEDOR", "ADP_CCR_ORGAORECEBEDOR",
     "PK_ADP_CCR_ORGAORECEBEDOR", "ORGAO;CONTRAPARTIDA;NATCONTRAPARTIDA;DATALANCAMENTO", true, true,
     ITEM(OrgaoRecebedor)},
    {31, "CCTransferenciaPrevidenciaria", "TransferenciaPrevidenciaria", 7, "(31)TransferenciaPrevidenciaria",
     "(31)TRANSFERENCIAPREVIDENCIARIA", "ADP_CCR_TRANSFPREVIDENC", "PK_ADP_CCR_TRANSFPREVIDENC",
     "FUNCAO;SUBFUNCAO;PROGRAMA;ACAO;FONTERECURSOS;CODIGOAPLICACAO", true, true, ITEM(TransferenciaPrevidenciaria)},
    {32, "CCOrgaoConcessor", "OrgaoConcessor", 7, "(32)OrgaoConcessor", "(32)ORGAOCONCESSOR", "ADP_CCR_ORGAOCONCESSOR",
     "PK_ADP_CCR_ORGAOCONCESSOR", "ORGAO", true, true, ITEM(OrgaoConcessor)},
    {33, "CCCronogramaTransferenciasFinanceiras", "CronogramaTransferenciasFinanceiras", 7,
     "(33)CronogramaTransferenciasFinanceiras", "(33)CRONOGRAMATRANSFERENCIASFINANCEIRAS", "ADP_CCR_CROTRANFIN",
     "PK_ADP_CCR_CROTRANFIN", "ORGAOCONCESSOR;ORGAORECEBEDOR;FONTERECURSOS;CODIGOAPLICACAO;MESCROTRANFIN", true, true,
     ITEM(CronogramaTransferenciasFinanceiras)},
    {34, "CCCronogramaTransferenciasPrevidenciarias", "CronogramaTransferenciasPrevidenciarias", 7,
     "(34)CronogramaTransferenciasPrevidenciarias", "(34)CRONOGRAMATRANSFERENCIAPREVIDENCIARIA", "ADP_CCR_CROTRANPREV",
     "PK_ADP_CCR_CROTRANPREV",
     "ORGAOCONCESSOR;ORGAORECEBEDOR;FONTERECURSOS;CODIGOAPLICACAO;MESCROTRANPREV;CODIGOCONTRIBUICAO;"
     "EXERCICIOCOMPETENCIA",
     true, true, ITEM(CronogramaTransferenciasPrevidenciarias)},
    {35, "CCAntecipacaoReceitaOrcamentaria", "AntecipacaoReceitaOrcamentaria", 7, "(35)AntecipaçãoReceitaOrçamentária",
     "(35)ANTECIPACAORECEITAORCAMENTARIA", "ADP_CCR_ANTECRECEITA", "PK_ADP_CCR_ANTECRECEITA",
     "NUMEROCONTRATO;ANOCONTRATO;DATA;TIPOCREDOR;NUMEROCREDOR;FONTERECURSOS;CODIGOAPLICACAO", true, true,
     ITEM(AntecipacaoReceitaOrcamentaria)},
    {36, "CCContrapartidaVariacoesPatrimoniais", "ContrapartidaVariacoesPatrimoniais", 7, "(36)ContrapartidaVP",
     "(36)CONTRAPARTIDAVP", "ADP_CCR_CONTRAPARTIDA", "PK_ADP_CCR_CONTRAPARTIDA",
     "CONTRAPARTIDA;NATCONTRAPARTIDA;DATALANCAMENTO", false, true, ITEM(ContrapartidaVariacoesPatrimoniais)},
};

#undef ITEM

}  // namespace

// Cuts the column list at each ";" and keeps the order, so "TIPO;NUMERO" of type 3 gives TIPO and
// then NUMERO, and the single CLASSIFICACAO of type 4 gives one name. The order is part of the
// contract, as values are matched to the columns in it. Long lists are split over adjacent string
// literals, which the compiler joins without a separator: the ";" at the end of a piece has to
// stay, or DATAPUBLICACAOATO and NUMEROATO of type 8 would become one name. Each call builds a new
// vector, so a loop over many records does better to keep the result.
std::vector<std::string> TipoContaCorrente::detalhes() const { return Divide(colunasDetalhe, ';'); }

// The span looks straight at the static table and copies nothing; it stays valid for the whole
// run, as do the texts in the rows, which are views of literals. Position is not number: the gap
// at 13 puts type 14 at index 12 and type 36 at index 34. Since the driver runs the types in this
// order, a new row belongs where both its part and its number keep rising: part 1 holds types 1 to
// 8, part 2 type 9, part 3 types 10 to 15, and so on to part 7 with 29 to 36.
std::span<const TipoContaCorrente> TiposContaCorrente() { return Tipos; }

// Hands out the address of the row inside the static table, so the caller owns nothing and must
// not free it, and two lookups of the same number give the same pointer. The caller has to test
// the result before using it, because a number between 1 and 36 is not enough to be a type.
const TipoContaCorrente* TipoContaCorrentePorNumero(int numero)
{
    // Compares the number of each row instead of using it as an index: Tipos[14 - 1] would be type
    // 15, not 14. The first match wins, so a number must stand in one row only; a second row with
    // it would still be run by those who walk the table but could not be found here. With 35 rows
    // a plain scan is enough.
    for (const TipoContaCorrente& t : Tipos)
        if (t.numero == numero) return &t;
    // Reached for 13 as well as for zero, negative numbers and those above 36. An unknown number
    // is thus an ordinary answer and not an exception.
    return nullptr;
}

}  // namespace audesp::contascorrentes
