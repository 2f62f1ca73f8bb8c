/*
 * Checks that each kind of current-account item lands in its own table with the right columns. A
 * case holds an item that is opened but not closed; the test adds the account and movement from
 * Movimento(), closes the element, wraps it with DocumentoContasCorrentes and sends it through
 * percorre. It then reads the row twice, once for the columns of the kind and once for the columns
 * that the kinds have in common. The last test compares the tables named in the cases with those
 * in MapasDeContasCorrentes, so a new map without a case makes it fail.
 */
#include <gtest/gtest.h>

#include "CargaTeste.h"
#include "loader/MapasDeCarga.h"

namespace audesp::teste {
namespace {

using carga::TipoArquivoXml;

// Builds a leaf element from raw text without escaping it. Elements with attributes or prefixed
// children are written out by hand in the fragments and cases below.
std::string e(const std::string& tag, const std::string& texto) { return "<" + tag + ">" + texto + "</" + tag + ">"; }

// The fragments from here to Fonte are joined into Casos during start-up, so they must remain
// defined above it; used earlier, they would still be empty.
const std::string Ent = e("Entidade", "6292");
// The budget form of the entity. Its gen:Orgao repeats the 6292 of Ent, the value expected in
// ENTIDADE_AUDESP for every case, and its three parts are also read back as "6292|3|4" in ORGAO,
// UO and UE.
const std::string EntOrc = "<EntidadeOrcamentaria><gen:Orgao>6292</gen:Orgao><gen:UO>3</gen:UO><gen:UE>4</gen:UE>"
                           "</EntidadeOrcamentaria>";
// The year 2021 is not the exercise of the document, which is 2022, so ANOEMPENHO cannot pass by
// being filled from the header.
const std::string NumEmp = "<NumeroEmpenho><gen:Numero>123</gen:Numero><gen:Ano>2021</gen:Ano></NumeroEmpenho>";
// Two values from one block: the attribute Tipo gives the type column and gen:Numero the number,
// read back as "02|52998224725".
const std::string Credor = "<Credor><gen:CPF Tipo=\"02\"><gen:Numero>52998224725</gen:Numero></gen:CPF></Credor>";
// Only the programme changes on the way in: 12 gains zeros on the left and becomes 0012, while 04,
// 122 and 2001 already have their stored form.
const std::string Prog = e("Funcao", "04") + e("SubFuncao", "122") + e("Programa", "12") + e("Acao", "2001");
// The application code grows on the right, not on the left: 110000 becomes 1100000. The source 01
// is stored as written.
const std::string Fonte = e("FonteRecursos", "01") + e("CodigoAplicacao", "110000");

// One current-account kind: its item (before the account and movement every item ends with), its
// table, the detail columns read back and what they must hold.
struct CasoContaCorrente {
    // A short label such as T09 that becomes part of the test name, so it must be unique and free
    // of spaces and punctuation.
    const char* nome;
    // Must begin with the opening tag at the first character and must not close it: the test cuts
    // the element name out of this text and writes the closing tag itself.
    std::string item;
    // Used in the queries and again in the last test, where it has to equal the table name in the
    // map exactly, letter case included.
    const char* tabela;
    // Only the columns special to the kind; those shared by the kinds have a query of their own in
    // the test.
    const char* colunas;
    // Bar-joined in the order of colunas and compared as it stands, with nothing appended.
    const char* esperado;
};

// Keeps failure messages down to the label; without it googletest would print the raw bytes of the
// parameter.
std::ostream& operator<<(std::ostream& os, const CasoContaCorrente& c) { return os << c.nome; }

// Joins the database fixture with the parameter, so GetParam() and the helpers of CargaTeste are
// both at hand in the test body.
class MapaContasCorrentesTest : public CargaTeste, public testing::WithParamInterface<CasoContaCorrente> {};

// Each kind's detail columns, the account, balances and natures, and the key columns; the
// application code widened to the exercise's seven digits, the programme to four.
TEST_P(MapaContasCorrentesTest, CarregaAsColunasDoTipo)
{
    const CasoContaCorrente& c = GetParam();
    // Takes the name between the first character and the first space or closing bracket. In
    // "<Contratos>..." the bracket is at index 10, so substr(1, 9) gives "Contratos". Stopping at
    // a space as well allows an opening tag with attributes.
    const std::string elemento = c.item.substr(1, c.item.find_first_of(" >") - 1);
    // The movement goes after the details and before the closing tag, because it belongs inside
    // the item. Without the rebuilt closing tag the document would not be well-formed XML.
    const std::string documento = DocumentoContasCorrentes(c.item + Movimento() + "</" + elemento + ">");
    const Percurso p = percorre(documento, TipoArquivoXml::ContasCorrentes);
    // On failure this prints how many dialog texts were recorded. It stops the test, as does the
    // next check, because the queries below mean little after a load that did not finish.
    ASSERT_EQ(p.SITUACAO, 2) << dialogos->textos().size();
    ASSERT_EQ(p.ERROR, 0) << p.primeiraRecusa;
    // The single expected text also requires the table to hold exactly one row.
    EXPECT_EQ(linhas(std::string("SELECT ") + c.colunas + " FROM " + c.tabela), std::vector<std::string>{c.esperado});
    // The values are the same for every kind because they come from the header and from
    // Movimento(), not from the case. CONTA_ANTERIOR is blank, which gives the two bars after the
    // account. Balances are kept unsigned with their nature in a separate column, and the numbers
    // agree: a debit balance of 10 plus the debit 2.25 less the credit 1.5 gives 10.75.
    EXPECT_EQ(
        linhas(std::string("SELECT ENTIDADE_KOVA, ENTIDADE_AUDESP, MES, EXERC, CONTACONTABIL, CONTA_ANTERIOR, "
                           "SALDOINICIAL, NATINICIAL, MOVIMENTOCREDITO, MOVIMENTODEBITO, SALDOFINAL, NATFINAL FROM ") +
               c.tabela),
        std::vector<std::string>{"2|6292|05|2022|111110100||10|D|1.5|2.25|10.75|D"});
}

// The labels run from T01 to T36 without a T13, which makes 35 cases. Some values change form: Mes
// 05 is read back as 5 but MesDia stays 0510, the source 1 in T02 becomes 01, and in T09 contract
// type 3 and agreement type 1 become 03 and 01 while TipoEmpenho stays 1. CLASSIFICACAO is filled
// from ClassificacaoEconomicaDespesa in T07 and from ClassificacaoDespesa in T27. A name can also
// play two parts: OrgaoRecebedor is the item itself in T30 and a plain field in T33 and T34.
const CasoContaCorrente Casos[] = {
    {"T01", "<DisponibilidadeFinanceira>" + Ent + Fonte, "ADP_CCR_DISPONIBILIDADE", "FONTERECURSOS, CODIGOAPLICACAO",
     "01|1100000"},
    {"T02",
     "<DomicilioBancario>" + Ent + e("Banco", "001") + e("Agencia", "1234") + e("DVAgencia", "5") +
         e("ContaCorrente", "98765") + e("DVContaCorrente", "0") + e("FonteRecursos", "1") +
         e("CodigoAplicacao", "110000"),
     "ADP_CCR_BANCARIO",
     "CODIGOBANCO, CODIGOAGENCIA, DVAGENCIA, CONTACORRENTE, DVCONTACORRENTE, FONTERECURSOS, CODIGOAPLICACAO",
     "001|1234|5|98765|0|01|1100000"},
    {"T03", "<CredorFornecedor>" + Ent + Credor, "ADP_CCR_FORNECEDOR", "TIPO, NUMERO", "02|52998224725"},
    {"T04", "<IdentificadorReceitas>" + Ent + e("ClassificacaoEconomicaReceita", "11125001"), "ADP_CCR_IDENTRECEITA",
     "CLASSIFICACAO", "11125001"},
    {"T05", "<ReceitaArrecadar>" + Ent + e("ClassificacaoEconomicaReceita", "11125001") + Fonte, "ADP_CCR_ARRECRECEITA",
     "CLASSIFICACAO, FONTERECURSOS, CODIGOAPLICACAO", "11125001|01|1100000"},
    {"T06",
     "<PrevisaoReceitaOrcamentaria>" + Ent + e("ClassificacaoEconomicaReceita", "11125001") + Fonte + e("Mes", "05"),
     "ADP_CCR_PREVRECORC", "CLASSIFICACAO, FONTERECURSOS, CODIGOAPLICACAO, MESPREV", "11125001|01|1100000|5"},
    {"T07", "<DotacaoOrcamentaria>" + EntOrc + Prog + e("ClassificacaoEconomicaDespesa", "33903900") + Fonte,
     "ADP_CCR_DOTACAOORC",
     "ORGAO, UO, UE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, CLASSIFICACAO, FONTERECURSOS, CODIGOAPLICACAO",
     "6292|3|4|04|122|0012|2001|33903900|01|1100000"},
    {"T08",
     "<AlteracaoDotacaoOrcamentaria>" + EntOrc + Prog + e("ClassificacaoEconomicaDespesa", "33903900") + Fonte +
         "<Ato Tipo=\"3\"><aux:Numero>45</aux:Numero></Ato>" + e("DataPublicacaoAto", "2022-05-03"),
     "ADP_CCR_ALTERACAODOTACAO",
     "ORGAO, UO, UE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, CLASSIFICACAO, FONTERECURSOS, CODIGOAPLICACAO, TIPOATO, "
     "NUMEROATO, "
     "DATAPUBLICACAOATO",
     "6292|3|4|04|122|0012|2001|33903900|01|1100000|3|45|2022-05-03"},
    {"T09",
     "<EmissaoEmpenho>" + EntOrc + Prog + e("ClassificacaoDespesa", "33903900") + Fonte + NumEmp +
         e("TipoEmpenho", "1") + e("TipoContratacao", "3") + e("TipoConvenio", "1") + Credor + e("RegimeDespesa", "2") +
         "<DespesaComLicitacao><aux:CodigoComLicitacao>5</aux:CodigoComLicitacao><aux:NumeroLicitacao>77</"
         "aux:NumeroLicitacao>"
         "</DespesaComLicitacao>" +
         e("DespesaSemLicitacao", "1") + e("DataEmissao", "2022-05-02"),
     "ADP_CCR_EMISSAOEMPENHO",
     "ORGAO, UO, UE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, FONTERECURSOS, CODIGOAPLICACAO, NUMEROEMPENHO, ANOEMPENHO, "
     "TIPOEMPENHO, TIPOCONTRATO, TIPOCONVENIO, TIPOCREDOR, NUMEROCREDOR, REGIMEDESPESA, DESPESACOMLICITACAO, "
     "NUMEROLICITACAO, DESPESASEMLICITACAO, DATAEMISSAO",
     "6292|3|4|04|122|0012|2001|01|1100000|123|2021|1|03|01|02|52998224725|2|5|77|1|2022-05-02"},
    {"T10", "<ReforcoEmpenho>" + EntOrc + NumEmp + e("DataEmissaoReforco", "2022-05-04"), "ADP_CCR_REFORCOEMPENHO",
     "ORGAO, UO, UE, NUMEROEMPENHO, ANOEMPENHO, DATAEMISSAOREFORCO", "6292|3|4|123|2021|2022-05-04"},
    {"T11", "<AnulacaoEmpenho>" + EntOrc + NumEmp + e("DataEmissaoAnulacao", "2022-05-05"), "ADP_CCR_ANULACAOEMPENHO",
     "ORGAO, UO, UE, NUMEROEMPENHO, ANOEMPENHO, DATAEMISSAOANULACAO", "6292|3|4|123|2021|2022-05-05"},
    {"T12", "<CronogramaDesembolsoMensal>" + Ent + e("GrupoDespesa", "3") + Fonte + e("Mes", "05"), "ADP_CCR_CRODES",
     "GRUPODESPESA, FONTERECURSOS, CODIGOAPLICACAO, MESCRODES", "3|01|1100000|5"},
    {"T14", "<VencimentoEmpenho>" + EntOrc + NumEmp + e("DataVencimento", "2022-05-06"), "ADP_CCR_VENCIMENTOEMPENHO",
     "ORGAO, UO, UE, NUMEROEMPENHO, ANOEMPENHO, DATAVENCIMENTO", "6292|3|4|123|2021|2022-05-06"},
    {"T15", "<InscricaoRPNaoProcessado>" + EntOrc + NumEmp + e("DataInscricao", "2022-05-07"), "ADP_CCR_RPNPROCESSADO",
     "ORGAO, UO, UE, NUMEROEMPENHO, ANOEMPENHO, DATAINSCRICAO", "6292|3|4|123|2021|2022-05-07"},
    {"T16", "<PagamentoEmpenho>" + EntOrc + NumEmp + e("DataPagamento", "2022-05-08"), "ADP_CCR_PAGEMPENHO",
     "ORGAO, UO, UE, NUMEROEMPENHO, ANOEMPENHO, DATAPAGAMENTO", "6292|3|4|123|2021|2022-05-08"},
    {"T17", "<CancelamentoRP>" + EntOrc + NumEmp + e("DataCancelamento", "2022-05-09"), "ADP_CCR_CANCELRP",
     "ORGAO, UO, UE, NUMEROEMPENHO, ANOEMPENHO, DATACANCELAMENTO", "6292|3|4|123|2021|2022-05-09"},
    {"T18", "<ArrecadacaoDiaria>" + Ent + e("ClassificacaoEconomicaReceita", "11125001") + Fonte + e("MesDia", "0510"),
     "ADP_CCR_ARRECADACAODIARIA", "CLASSIFICACAO, FONTERECURSOS, CODIGOAPLICACAO, MESDIA", "11125001|01|1100000|0510"},
    {"T19",
     "<ConcessaoAdiantamentos>" + EntOrc + NumEmp + e("PeriodoAplicacao", "30") + e("DataPagamento", "2022-05-11") +
         Credor,
     "ADP_CCR_CONCADIANTAMENTO",
     "ORGAO, UO, UE, NUMEROEMPENHO, ANOEMPENHO, PERIODOAPLICACAO, DATAPAGAMENTO, TIPOCREDOR, NUMEROCREDOR",
     "6292|3|4|123|2021|30|2022-05-11|02|52998224725"},
    {"T20", "<UtilizadoAdiantamentos>" + EntOrc + NumEmp + e("DataPrestacaoContas", "2022-05-12") + Credor,
     "ADP_CCR_UTILADIANTAMENTO",
     "ORGAO, UO, UE, NUMEROEMPENHO, ANOEMPENHO, DATAPRESTACAOCONTAS, TIPOCREDOR, NUMEROCREDOR",
     "6292|3|4|123|2021|2022-05-12|02|52998224725"},
    {"T21", "<DevolucaoAdiantamentos>" + EntOrc + NumEmp + e("DataDevolucao", "2022-05-13") + Credor,
     "ADP_CCR_DEVOLADIANTAMENTO", "ORGAO, UO, UE, NUMEROEMPENHO, ANOEMPENHO, DATADEVOLUCAO, TIPOCREDOR, NUMEROCREDOR",
     "6292|3|4|123|2021|2022-05-13|02|52998224725"},
    {"T22",
     "<ConcessaoConvenios>" + Ent + Credor +
         "<NumeroConvenio><gen:Numero>9</gen:Numero><gen:Ano>2020</gen:Ano></NumeroConvenio>" + Fonte +
         e("DataConcessao", "2022-05-14"),
     "ADP_CCR_CONCESSAOCONVENIO",
     "TIPOCREDOR, NUMEROCREDOR, NUMEROCONVENIO, ANOCONVENIO, FONTERECURSOS, CODIGOAPLICACAO, DATACONCESSAO",
     "02|52998224725|9|2020|01|1100000|2022-05-14"},
    {"T23",
     "<RecebimentoConvenios>" + Ent + Credor +
         "<NumeroConvenio><gen:Numero>9</gen:Numero><gen:Ano>2020</gen:Ano></NumeroConvenio>" + Fonte +
         e("DataRecebimento", "2022-05-15"),
     "ADP_CCR_RECEBCONVENIO",
     "TIPOCREDOR, NUMEROCREDOR, NUMEROCONVENIO, ANOCONVENIO, FONTERECURSOS, CODIGOAPLICACAO, DATARECEBIMENTO",
     "02|52998224725|9|2020|01|1100000|2022-05-15"},
    {"T24",
     "<QuitacaoConvenios>" + Ent + Credor +
         "<NumeroConvenio><gen:Numero>9</gen:Numero><gen:Ano>2020</gen:Ano></NumeroConvenio>" + Fonte +
         e("DataQuitacao", "2022-05-16"),
     "ADP_CCR_QUITACAOCONVENIO",
     "TIPOCREDOR, NUMEROCREDOR, NUMEROCONVENIO, ANOCONVENIO, FONTERECURSOS, CODIGOAPLICACAO, DATAQUITACAO",
     "02|52998224725|9|2020|01|1100000|2022-05-16"},
    {"T25",
     "<Contratos>" + Ent + Credor +
         "<NumeroContrato><gen:Numero>CT-7</gen:Numero><gen:Ano>2019</gen:Ano></NumeroContrato>",
     "ADP_CCR_CONTRATOS", "TIPOCREDOR, NUMEROCREDOR, NUMEROCONTRATO, ANOCONTRATO", "02|52998224725|CT-7|2019"},
    {"T26",
     "<PreEmpenho>" + EntOrc + Prog + e("ClassificacaoEconomicaDespesa", "33903900") + Fonte +
         e("NumeroProcessoNoOrgao", "PR-1") + e("DataEmissao", "2022-05-17"),
     "ADP_CCR_PREEMPENHO",
     "ORGAO, UO, UE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, CLASSIFICACAO, FONTERECURSOS, CODIGOAPLICACAO, NUMPROCORGAO, "
     "DATAEMISSAO",
     "6292|3|4|04|122|0012|2001|33903900|01|1100000|PR-1|2022-05-17"},
    {"T27",
     "<DotacaoUtilizada>" + EntOrc + Prog + e("ClassificacaoDespesa", "33903900") + Fonte + e("TipoConvenio", "3"),
     "ADP_CCR_DOTACAOUTILIZADA",
     "ORGAO, UO, UE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, CLASSIFICACAO, FONTERECURSOS, CODIGOAPLICACAO, TIPOCONVENIO",
     "6292|3|4|04|122|0012|2001|33903900|01|1100000|03"},
    {"T28", "<EmpenhoEmitido>" + EntOrc + NumEmp, "ADP_CCR_EMPENHOEMITIDO", "ORGAO, UO, UE, NUMEROEMPENHO, ANOEMPENHO",
     "6292|3|4|123|2021"},
    {"T29", "<LiquidacaoEmpenho>" + EntOrc + NumEmp + e("DataLiquidacao", "2022-05-18"), "ADP_CCR_LIQUIDACAOEMPENHO",
     "ORGAO, UO, UE, NUMEROEMPENHO, ANOEMPENHO, DATALIQUIDACAO", "6292|3|4|123|2021|2022-05-18"},
    {"T30",
     "<OrgaoRecebedor>" + Ent + e("Orgao", "6291") + e("ContrapartidaVP", "451120100") +
         e("CodigoTipoLancamento", "D") + e("DataLancamento", "2022-05-19"),
     "ADP_CCR_ORGAORECEBEDOR", "ORGAO, CONTRAPARTIDA, NATCONTRAPARTIDA, DATALANCAMENTO", "6291|451120100|D|2022-05-19"},
    {"T31", "<TransferenciaPrevidenciaria>" + Ent + Prog + Fonte, "ADP_CCR_TRANSFPREVIDENC",
     "FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, FONTERECURSOS, CODIGOAPLICACAO", "04|122|0012|2001|01|1100000"},
    {"T32", "<OrgaoConcessor>" + Ent + e("Orgao", "6291"), "ADP_CCR_ORGAOCONCESSOR", "ORGAO", "6291"},
    {"T33",
     "<CronogramaTransferenciasFinanceiras>" + Ent + e("OrgaoConcessor", "6291") + e("OrgaoRecebedor", "6292") + Fonte +
         e("Mes", "3"),
     "ADP_CCR_CROTRANFIN", "ORGAOCONCESSOR, ORGAORECEBEDOR, FONTERECURSOS, CODIGOAPLICACAO, MESCROTRANFIN",
     "6291|6292|01|1100000|3"},
    {"T34",
     "<CronogramaTransferenciasPrevidenciarias>" + Ent + e("OrgaoConcessor", "6291") + e("OrgaoRecebedor", "6293") +
         Fonte + e("CodigoContribuicao", "04") + e("ExercicioCompetencia", "01") + e("Mes", "3"),
     "ADP_CCR_CROTRANPREV",
     "ORGAOCONCESSOR, ORGAORECEBEDOR, FONTERECURSOS, CODIGOAPLICACAO, CODIGOCONTRIBUICAO, EXERCICIOCOMPETENCIA, "
     "MESCROTRANPREV",
     "6291|6293|01|1100000|04|01|3"},
    {"T35",
     "<AntecipacaoReceitaOrcamentaria>" + Ent + Credor + Fonte +
         "<NumeroContrato><gen:Numero>ARO-1</gen:Numero><gen:Ano>2022</gen:Ano></NumeroContrato>" +
         e("Data", "2022-05-20"),
     "ADP_CCR_ANTECRECEITA",
     "TIPOCREDOR, NUMEROCREDOR, FONTERECURSOS, CODIGOAPLICACAO, NUMEROCONTRATO, ANOCONTRATO, DATA",
     "02|52998224725|01|1100000|ARO-1|2022|2022-05-20"},
    {"T36",
     "<ContrapartidaVariacoesPatrimoniais>" + Ent + e("ContrapartidaVP", "451120100") + e("CodigoTipoLancamento", "C") +
         e("DataLancamento", "2022-05-21"),
     "ADP_CCR_CONTRAPARTIDA", "CONTRAPARTIDA, NATCONTRAPARTIDA, DATALANCAMENTO", "451120100|C|2022-05-21"},
};

// Names each test after its label, as in Tipos/MapaContasCorrentesTest.CarregaAsColunasDoTipo/T09,
// so one kind can be run alone with a filter and a failure points straight to its entry.
INSTANTIATE_TEST_SUITE_P(Tipos, MapaContasCorrentesTest, testing::ValuesIn(Casos),
                         [](const testing::TestParamInfo<CasoContaCorrente>& i) { return std::string(i.param.nome); });

// A plain TEST without the fixture, since it only compares names held in memory and loads no
// document. The check runs from the maps to the cases; a case whose table has no map is left to
// the parameterised test, which would find no row there. EXPECT_TRUE does not stop the loop, so
// one run lists every uncovered table.
TEST(MapasContasCorrentes, UmCasoPorTipoEOs35TiposNaTabela)
{
    // Every kind of the table has its case above, so that no map goes untested.
    std::set<std::string> tabelas;
    // The set holds std::string, so names are compared by their text; a set of the const char
    // pointers would compare addresses.
    for (const auto& c : Casos) tabelas.insert(c.tabela);
    for (const carga::MapaDeRegistro& m : carga::MapasDeContasCorrentes())
        EXPECT_TRUE(tabelas.count(std::string(m.tabela))) << m.tabela;
}

}  // namespace
}  // namespace audesp::teste
