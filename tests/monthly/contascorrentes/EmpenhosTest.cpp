/*
 * Checks types 28 and 29 by running the same three tests over a table of expected texts. The
 * fixture ticks the type's screen part, creates a debit and a credit account marked with the type
 * number, and builds the budget structure. Tests then post movements, generate a month and compare
 * stored rows, memo lines and XML items. The two types differ mainly in the liquidation date,
 * which adds a column, an element and an error line when comData is true.
 */
#include "DetalhesContaCorrenteTeste.h"

#include <algorithm>
#include <ostream>

namespace audesp::teste {
namespace {

// The commitment types: 28 (issued, screen part 6) and 29 (liquidated, part 7, with the liquidation
// date).
struct Empenho {
    // Also used as the suffix of the test name, so it must be unique and made of letters and
    // digits.
    const char* nome;
    int tipo;
    int parte;
    const char* tabela;
    const char* lista;
    const char* legenda;
    // Switches on the date in the column list, the expected rows, the XML item and the last error
    // line.
    bool comData;
    // The two prefixes are kept apart because type 28 writes two spaces before the hyphen in the
    // commitment lines and one in the entity lines. The comparison is exact, so the spacing
    // matters.
    const char* prefixoEntidade;
    const char* prefixoEmpenho;
    std::vector<std::string> linhasDaVerificacao;  // of a posting without any detail
    const char* naoEncontrado;                     // commitment 10/2022, opening 400.00
    const char* diferenca;                         // the same against an earlier month ending at 410.00
    const char* invertida;                         // on account 8<tipo>110100, ending at 7.00 debit
    // Empty when the type adds no advice line after its findings, as with type 28.
    const char* solucaoRotina;
    // GoogleTest finds this by argument lookup and shows the name in its messages instead of the
    // raw bytes of the struct.
    friend void PrintTo(const Empenho& e, std::ostream* saida) { *saida << e.nome; }
};

// The amounts and codes inside these texts come from the postings in the tests below, so a changed
// amount there must be changed here too.
const std::vector<Empenho> Empenhos = {
    {"Emitido",
     28,
     6,
     "ADP_CCR_EMPENHOEMITIDO",
     "EmpenhoEmitido",
     "(28)EmpenhoEmitido",
     false,
     "(28)EMPENHOEMITIDO - ERRO: ",
     "(28)EMPENHOEMITIDO  - ERRO: ",
     {"**Campo Orgão (UG) não pode ser vazio", "**Campo Unidade Orçamentária (UO) não pode ser vazio",
      "**Campo Unidade Executora (UE) não pode ser vazio", "**Campo Número do Empenho (NDOC) não pode ser vazio",
      "**Campo Ano do Empenho (ANO_DOC) não pode ser vazio"},
     "EMPENHOEMITIDO(28): EMPENHO >= NUMERO: 10/2022, ORGÃO: 6291, UO: 10101, UE: 1010101, CONTA CONTABIL: 728110100, "
     "ENTIDADE KOVA: 1 COM SALDO DE 400.00 E NÃO ENCONTRANDO NO XML ANTERIOR!",
     "EMPENHOEMITIDO(28): SALDO DO XML ANTERIOR (410.00) DIFERENTE DO SALDO DO DIÁRIO (400.00) PARA O EMPENHO >= "
     "NUMERO: 10/2022, ORGÃO: 6291, UO: 10101, UE: 1010101, CONTA CONTABIL: 728110100, ENTIDADE KOVA: 1!",
     "EMPENHOEMITIDO(28): EMPENHO >= NUMERO: 10/2022, ORGÃO: 6291, UO: 10101, UE: 1010101, CONTA CONTABIL: 828110100, "
     "ENTIDADE KOVA: 1 COM SALDO FINAL DE 7.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
     ""},
    {"Liquidacao",
     29,
     7,
     "ADP_CCR_LIQUIDACAOEMPENHO",
     "LiquidacaoEmpenho",
     "(29)LiquidacaoEmpenho",
     true,
     "(29)LIQUIDAÇÃOEMPENHO - ERRO: ",
     "(29)LIQUIDAÇÃOEMPENHO - ERRO: ",
     {"**Campo Orgão (UG) não pode ser vazio", "**Campo Unidade Orçamentária (UO) não pode ser vazio",
      "**Campo Unidade Executora (UE) não pode ser vazio", "**Campo Data de Liquidação (DATA_XML) não pode ser vazio",
      "**Campo Número do Empenho (NDOC) não pode ser vazio", "**Campo Ano do Empenho (ANO_DOC) não pode ser vazio"},
     "LIQUIDACAOEMPENHO(29): EMPENHO >= NUMERO: 10/2022, ORGÃO: 6291, UO: 10101, UE: 1010101, DATA LIQUIDAÇÃO: "
     "2022-04-20, CONTA CONTABIL: 729110100, ENTIDADE KOVA: 1 COM SALDO DE 400.00 E NÃO ENCONTRANDO NO XML ANTERIOR!",
     "LIQUIDACAOEMPENHO(29): SALDO DO XML ANTERIOR (410.00) DIFERENTE DO SALDO DO DIÁRIO (400.00) PARA O EMPENHO >= "
     "NUMERO: 10/2022, ORGÃO: 6291, UO: 10101, UE: 1010101, DATA LIQUIDAÇÃO: 2022-04-20, CONTA CONTABIL: 729110100, "
     "ENTIDADE KOVA: 1!",
     "LIQUIDACAOEMPENHO(29): EMPENHO >= NUMERO: 10/2022, ORGÃO: 6291, UO: 10101, UE: 1010101, DATA LIQUIDAÇÃO: "
     "2022-04-20, CONTA CONTABIL: 829110100, ENTIDADE KOVA: 1 COM SALDO FINAL DE 7.00 INVERTIDO EM RELAÇÃO A SUA "
     "NATUREZA!",
     "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO ROTINA > VERIFICAÇÃO E AJUSTE DE SALDOS "
     "<VENCIMENTO DE EMPENHO>\" E EFETUE OS DEVIDOS ACERTOS"},
};

class EmpenhosTest : public DetalhesContaCorrenteTeste, public ::testing::WithParamInterface<Empenho> {
protected:
    void SetUp() override
    {
        DetalhesContaCorrenteTeste::SetUp();
        // GetParam is valid here because the parameter is set before SetUp runs.
        parte(GetParam().parte);
        conta(contaDoTipo(), "D", marcador());
        // The class 8 account has credit nature and serves the inverted-balance test, where a
        // debit is posted to it.
        conta(contaDoTipo('8'), "C", marcador());
        estruturaOrcamentaria();
    }

    std::string marcador() const { return "(" + std::to_string(GetParam().tipo) + ")"; }
    // Type 28 gives 728110100 by default and 828110100 with class '8'.
    std::string contaDoTipo(char classe = '7') const
    {
        return std::string(1, classe) + std::to_string(GetParam().tipo) + "110100";
    }

    // Commitment 10/2022 of body 01.01.01, liquidated on 20 April.
    Movimento empenho(const Date& data, const char* debito, const char* credito = "0")
    {
        // Returns a fresh movement, so a test can replace single details, such as UO or the date,
        // without touching other postings.
        return {.data = data,
                .balco = contaDoTipo(),
                .debito = debito,
                .credito = credito,
                .detalhes = {{"CODLO", std::string("0101010")},
                             {"NDOC", std::string("10")},
                             {"ANO_DOC", std::string("2022")},
                             {"DATA_XML", Date(2022, 4, 20)}}};
    }

    std::string colunas() const
    {
        // The order of these columns is the order of the fields in the expected rows, with the
        // date between the year and the account.
        return std::string("ORGAO;UO;UE;NUMEROEMPENHO;ANOEMPENHO;") + (GetParam().comData ? "DATALIQUIDACAO;" : "") +
               "CONTACONTABIL;SALDOINICIAL;NATINICIAL;MOVIMENTOCREDITO;MOVIMENTODEBITO;SALDOFINAL;NATFINAL";
    }
};

// The April posting becomes the opening balance of May: 400.00 D less a credit of 150.00 ends at
// 250.00 D. The last posting forms a second group that opens at zero and ends at 60.00 D.
TEST_P(EmpenhosTest, GravaEEmiteCadaEmpenhoDaEntidadeOrcamentaria)
{
    const Empenho& e = GetParam();
    lanca(empenho(Date(2022, 4, 20), "400.00"));
    lanca(empenho(Date(2022, 5, 2), "0", "150.00"));
    Movimento outraData = empenho(Date(2022, 5, 25), "60.00");
    outraData.detalhes["DATA_XML"] = Date(2022, 5, 25);
    // Another date would separate the rows only for type 29, since type 28 does not store it.
    // Another UO separates them for both, while the UE still comes out as 1010101.
    outraData.detalhes["UO"] = std::int64_t{7};
    lanca(outraData);
    gera();

    const std::string k = contaDoTipo();
    auto linhas = gravadas(e.tabela, colunas());
    // Sorting makes the check independent of the stored order. As text, UO 10101 comes before 7,
    // so the expected rows are listed that way round.
    std::sort(linhas.begin(), linhas.end());
    const std::vector<std::string> esperadas =
        e.comData
            ? std::vector<std::string>{"6291|10101|1010101|10|2022|2022-04-20|" + k + "|400.00|D|150.00|0.00|250.00|D",
                                       "6291|7|1010101|10|2022|2022-05-25|" + k + "|0.00|D|0.00|60.00|60.00|D"}
            : std::vector<std::string>{"6291|10101|1010101|10|2022|" + k + "|400.00|D|150.00|0.00|250.00|D",
                                       "6291|7|1010101|10|2022|" + k + "|0.00|D|0.00|60.00|60.00|D"};
    EXPECT_EQ(linhas, esperadas);
    // April was never generated, so the group opening at 400.00 has no earlier row and is
    // reported. The group opening at zero is not, and the type's state in the list is "0".
    EXPECT_EQ(tela.memo(), std::vector<std::string>{e.naoEncontrado});
    EXPECT_EQ(estadoNaLista(e.legenda), "0");

    auto itens = itensDoDocumento(e.lista);
    std::sort(itens.begin(), itens.end());
    // The trailing space belongs to the value, so type 28 leaves no double space where the date
    // would be.
    const std::string data = e.comData ? "DataLiquidacao=2022-04-20 " : "";
    const std::string outra = e.comData ? "DataLiquidacao=2022-05-25 " : "";
    EXPECT_EQ(itens,
              (std::vector<std::string>{
                  std::string(e.lista) +
                      "[EntidadeOrcamentaria[gen:Orgao=6291 gen:UO=10101 gen:UE=1010101] NumeroEmpenho[gen:Numero=10 "
                      "gen:Ano=2022] " +
                      data + "ContaContabil=" + k +
                      " MovimentoContabil[SaldoInicial=400.00 NatInicial=D MovimentoCredito=150.00 "
                      "MovimentoDebito=0.00 SaldoFinal=250.00 NatFinal=D]]",
                  std::string(e.lista) +
                      "[EntidadeOrcamentaria[gen:Orgao=6291 gen:UO=7 gen:UE=1010101] NumeroEmpenho[gen:Numero=10 "
                      "gen:Ano=2022] " +
                      outra + "ContaContabil=" + k +
                      " MovimentoContabil[SaldoInicial=0.00 NatInicial=D MovimentoCredito=0.00 "
                      "MovimentoDebito=60.00 SaldoFinal=60.00 NatFinal=D]]"}));
}

// A posting without details is reported twice, first by the check of missing details and then
// while the row is converted, and yet it is stored and emitted.
TEST_P(EmpenhosTest, EmpenhoSemClassificacaoNemNumeroDaEntidadeSemCodigoAudesp)
{
    const Empenho& e = GetParam();
    // Without this code the organ is missing too, which adds the line about entity 1 and the zero
    // in gen:Orgao.
    conexao().execute("UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 1");
    lanca({.data = Date(2022, 5, 2), .balco = contaDoTipo(), .debito = "9.00"});
    gera();

    // The tag of type 29 is written without accents, unlike its error prefixes, so it cannot be
    // derived from them.
    std::vector<std::string> esperado{
        std::string(97, '='),
        "ERRO TAG: (" + std::to_string(e.tipo) + ")" + (e.tipo == 28 ? "EMPENHOEMITIDO" : "LIQUIDACAOEMPENHO"),
        "",
        "",
        "TIPO DE LANÇAMENTO: LANÇAMENTO DE ROTINA MENSAL -- EVENTO: 1.01.01 -- GRUPO: 1 -- "
        "CONTROLE: " +
            controles().at(0),
        "HISTÓRICO: LANÇAMENTO DE TESTE",
        std::string(97, '-')};
    esperado.insert(esperado.end(), e.linhasDaVerificacao.begin(), e.linhasDaVerificacao.end());
    esperado.push_back(std::string(97, '='));
    const std::string entidade = e.prefixoEntidade;
    const std::string numero = e.prefixoEmpenho;
    esperado.insert(
        esperado.end(),
        {entidade + "CAMPO \"COD. AUDESP\" DA ENTIDADE 1 NÃO INFORMADO NAS CLASSIFICAÇÕES INICIAIS!!!",
         entidade + "CAMPO \"COD. AUDESP\" DA UNIDADE ORÇAMENTÁRIA NÃO INFORMADO NAS CLASSIFICAÇÕES INICIAIS!!!",
         entidade + "CAMPO \"COD. AUDESP\" DA UNIDADE EXECUTORA NÃO INFORMADO NAS CLASSIFICAÇÕES INICIAIS!!!",
         numero + "CAMPO \"NDOC\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
         numero + "CAMPO \"ANO_DOC\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!"});
    // The date comes last among the conversion lines, although the check of missing details lists
    // it before the number and the year.
    if (e.comData) esperado.push_back(numero + "CAMPO \"DATA_XML\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!");
    EXPECT_EQ(tela.memo(), esperado);

    const std::string movimento = "0.00|D|0.00|9.00|9.00|D";
    // Type 28 has five null details and type 29 six, the sixth being the date.
    EXPECT_EQ(gravadas(e.tabela, colunas()),
              std::vector<std::string>{std::string("<nulo>|<nulo>|<nulo>|<nulo>|<nulo>|") +
                                       (e.comData ? "<nulo>|" : "") + contaDoTipo() + "|" + movimento});
    EXPECT_EQ(itensDoDocumento(e.lista),
              std::vector<std::string>{std::string(e.lista) +
                                       "[EntidadeOrcamentaria[gen:Orgao=0 gen:UO=0 gen:UE=0] NumeroEmpenho[gen:Numero= "
                                       "gen:Ano=] " +
                                       (e.comData ? "DataLiquidacao= " : "") + "ContaContabil=" + contaDoTipo() +
                                       " MovimentoContabil[SaldoInicial=0.00 NatInicial=D "
                                       "MovimentoCredito=0.00 MovimentoDebito=9.00 SaldoFinal=9.00 NatFinal=D]]"})
        << "a missing code is 0 in the item, a missing number empty";
}

// April is generated and its stored balance altered, so that May's opening no longer agrees with
// it. May also holds a debit on a credit account, which ends at 7.00 on the wrong side.
TEST_P(EmpenhosTest, SaldoAnteriorDiferenteENaturezaInvertida)
{
    const Empenho& e = GetParam();
    lanca(empenho(Date(2022, 4, 20), "400.00"));
    Movimento invertido = empenho(Date(2022, 5, 3), "7.00");
    invertido.balco = contaDoTipo('8');
    lanca(invertido);
    // Brings the first account to 401.00 D, still in its nature, so its only finding is the
    // differing opening balance.
    lanca(empenho(Date(2022, 5, 4), "1.00"));
    mes(4);
    gera();
    // April holds one row, because the other postings are dated in May. Its 400.00 becomes 410.00,
    // the amount quoted in the expected line.
    conexao().execute("UPDATE " + std::string(e.tabela) + " SET SALDOFINAL = 410 WHERE MES = '04'");
    // Drops what April's run wrote, so the comparison below sees May alone.
    tela.limpaMemo();
    mes(5);
    gera();
    auto memo = tela.memo();
    // The order of the two findings is left open, so just these two are sorted; the advice, the
    // asterisks and the empty lines must follow in place. The memo must hold at least two lines
    // here.
    std::sort(memo.begin(), memo.begin() + 2);
    std::vector<std::string> esperado{e.invertida, e.diferenca};
    std::sort(esperado.begin(), esperado.end());
    // Tests the first character, so an empty text adds no line.
    if (*e.solucaoRotina) esperado.push_back(e.solucaoRotina);
    esperado.insert(esperado.end(), {std::string(101, '*'), "", ""});
    EXPECT_EQ(memo, esperado);
}

INSTANTIATE_TEST_SUITE_P(Tipos, EmpenhosTest, ::testing::ValuesIn(Empenhos),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
