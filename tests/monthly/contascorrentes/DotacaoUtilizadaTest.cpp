/*
 * Checks how postings to account 627110100 become rows of ADP_CCR_DOTACAOUTILIZADA and items of
 * the DotacaoUtilizada document, one for each agreement type. A test builds postings with
 * dotacao() and comTipo(), stores them with lanca(), runs the month with gera() and reads back the
 * table, document, memo or list. The tests that loop over cases empty CONDIA_TCE and the memo on
 * each pass, so that postings and messages of one case do not reach the next. The last test
 * interrupts a run and checks that the month is stored whole or not at all.
 */
#include "DetalhesContaCorrenteTeste.h"

#include <algorithm>
#include <ostream>

namespace audesp::teste {
namespace {

const char* const Tabela = "ADP_CCR_DOTACAOUTILIZADA";
// Sets the order of the fields in the rows that gravadas() returns, so the expected texts below
// must follow it.
const char* const Colunas = "ORGAO;UO;UE;FUNCAO;SUBFUNCAO;PROGRAMA;ACAO;CLASSIFICACAO;FONTERECURSOS;CODIGOAPLICACAO;"
                            "TIPOCONVENIO;CONTACONTABIL;SALDOINICIAL;NATINICIAL;MOVIMENTOCREDITO;MOVIMENTODEBITO;"
                            "SALDOFINAL;NATFINAL";
// Belongs to the part chosen with parte(5) in SetUp; the two have to change together.
const std::string Parte5 = "_Parte5";

class DotacaoUtilizadaTest : public DetalhesContaCorrenteTeste {
protected:
    void SetUp() override
    {
        DetalhesContaCorrenteTeste::SetUp();
        parte(5);
        conta("627110100", "C", "(27)");
        estruturaOrcamentaria();
        // 319011 has type A and is accepted. 339030 has type S, so that a test can see it refused.
        categorias({{"319011", "A"}, {"339030", "S"}});
    }

    // The appropriation of body 01.01.01, function 10.301.0010.2010, category 3.1.90.11, source 005 and
    // link 110.0000, without agreement type.
    Movimento dotacao(const Date& data, const char* debito, const char* credito = "0")
    {
        // The details are stored in a shorter form: the category loses its points and becomes
        // 319011, source 005 becomes 05, and group 110 with unfolding 0000 becomes code 1100000.
        return {.data = data,
                .balco = "627110100",
                .debito = debito,
                .credito = credito,
                .detalhes = {{"CODLO", std::string("0101010")},
                             {"CDFUNCAO", std::string("10")},
                             {"CDSUBFUNCAO", std::string("301")},
                             {"CDPROGRAMA", std::string("0010")},
                             {"CDPROJATIV", std::string("2010")},
                             {"CDCATEC", std::string("3.1.90.11")},
                             {"FONGRUPO", std::string("005")},
                             {"VINGRUPO", std::string("110")},
                             {"VINCODIGO_DET", std::string("0000")}}};
    }

    // Works on its own copy of the posting. dotacao() leaves CONVENIO_TIPO out altogether, and the
    // assignment adds it.
    Movimento comTipo(Movimento m, const char* tipo)
    {
        m.detalhes["CONVENIO_TIPO"] = std::string(tipo);
        return m;
    }
};

TEST_F(DotacaoUtilizadaTest, GravaEEmiteCadaDotacaoPorTipoDeConvenio)
{
    // The February credit reaches May as the opening balance: 700.00 less the debit of 120.00
    // leaves 580.00 on an account of credit nature.
    lanca(dotacao(Date(2022, 2, 1), "0", "700.00"));
    lanca(dotacao(Date(2022, 5, 4), "120.00"));
    lanca(comTipo(dotacao(Date(2022, 5, 5), "0", "30.00"), "3"));
    lanca(comTipo(dotacao(Date(2022, 5, 6), "0", "12.00"), "12"));
    gera();

    const std::string inicio = "6291|10101|1010101|10|301|0010|2010|319011|05|1100000|";
    auto linhas = gravadas(Tabela, Colunas);
    std::sort(linhas.begin(), linhas.end());
    // The type is stored with two digits, so 3 becomes 03, and each type keeps its own balance
    // although all other details are equal.
    EXPECT_EQ(linhas, (std::vector<std::string>{inicio + "00|627110100|700.00|C|0.00|120.00|580.00|C",
                                                inicio + "03|627110100|0.00|C|30.00|0.00|30.00|C",
                                                inicio + "12|627110100|0.00|C|12.00|0.00|12.00|C"}))
        << "a posting without agreement type is grouped under 00";
    // Only the row of type 00 opens with a balance, so it alone is looked up in the month before.
    // April was never run, hence the message that nothing was found.
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{
                  "DOTACAOUTILIZADA(27): DOTAÇÃO >= ORGAO: 6291, UO: 10101, UE: 1010101, FUNÇÃO: 10, "
                  "SUBFUNÇÃO: 301, PROGRAMA: 0010, AÇÃO: 2010, CLASSIFICAÇÃO: 319011, FONTE DE RECURSO: 05, "
                  "CODIGO APLICAÇÃO: 1100000, TIPO CONVÊNIO: 00, CONTA CONTABIL: 627110100, ENTIDADE KOVA: 1 "
                  "COM SALDO DE 700.00 E NÃO ENCONTRANDO NO XML ANTERIOR!"});
    std::vector<std::string> tipos;
    for (const std::string& item : itensDoDocumento("DotacaoUtilizada")) {
        // Compares the part before the agreement type, which is the same for all three items; the
        // type itself is collected below.
        EXPECT_EQ(item.substr(0, item.find(" TipoConvenio")),
                  "DotacaoUtilizada[EntidadeOrcamentaria[gen:Orgao=6291 gen:UO=10101 gen:UE=1010101] Funcao=10 "
                  "SubFuncao=301 Programa=0010 Acao=2010 ClassificacaoDespesa=319011 FonteRecursos=05 "
                  "CodigoAplicacao=1100000");
        const auto t = item.find("TipoConvenio=");
        tipos.push_back(item.substr(t, item.find(' ', t) - t));
    }
    std::sort(tipos.begin(), tipos.end());
    // The sort is by text, which is why 12 comes before 3.
    EXPECT_EQ(tipos, (std::vector<std::string>{"TipoConvenio=00", "TipoConvenio=12", "TipoConvenio=3"}))
        << "the agreement type as a plain number, 00 for none";
}

TEST_F(DotacaoUtilizadaTest, CategoriaVaziaNaoEhConferidaESinteticaEhRecusada)
{
    struct Caso {
        const char* categoria;
        const char* linha;
        const char* gravada;
    };
    // A category of points alone counts as empty and is stored as null. A refused one is still
    // stored, without its points, so an error does not keep the row out of the table.
    const Caso casos[] = {
        {"", "(27)DOTAÇÃOUTILIZADA - ERRO: MÓDULO CONTAS->CATEGORIA NÃO PODE SER VAZIO", "<nulo>"},
        {"...", "(27)DOTAÇÃOUTILIZADA - ERRO: MÓDULO CONTAS->CATEGORIA NÃO PODE SER VAZIO", "<nulo>"},
        {"3.3.90.30",
         "(27)DOTAÇÃOUTILIZADA - ERRO: MÓDULO CONTAS->(3.3.90.30) CATEGORIA->339030 INVÁLIDA PARA AUDESP OU NECESSÁRIO "
         "O "
         "DESDOBRO!)",
         "339030"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.categoria);
        // Removes the posting of the previous case; otherwise its amount and category would enter
        // this run too.
        conexao().execute("DELETE FROM CONDIA_TCE");
        Movimento m = dotacao(Date(2022, 5, 4), "10.00");
        m.detalhes["CDCATEC"] = std::string(caso.categoria);
        lanca(m);
        tela.limpaMemo();
        tela.limpaLista();
        gera();
        EXPECT_EQ(linhasDoMemo("(27)"), std::vector<std::string>{caso.linha});
        EXPECT_EQ(gravadas(Tabela, "CLASSIFICACAO"), std::vector<std::string>{caso.gravada});
        EXPECT_EQ(estadoNaLista("(27)DotacaoUtilizada"), "0");
    }
}

TEST_F(DotacaoUtilizadaTest, SemVinculoEmJaneiroLembraOLancamentoDeAbertura)
{
    // January is the month with the extra reminder about the opening entry; May stands for a month
    // without it.
    for (int numero : {1, 5}) {
        SCOPED_TRACE(numero);
        conexao().execute("DELETE FROM CONDIA_TCE");
        Movimento m = dotacao(Date(2022, numero, 10), "0", "10.00");
        m.detalhes.erase("VINGRUPO");
        // One of the two columns is missing and the other holds only blanks, which count as empty.
        m.detalhes["VINCODIGO_DET"] = std::string("  ");
        lanca(m);
        tela.limpaMemo();
        mes(numero);
        gera();
        std::vector<std::string> esperado{
            "(27)DOTAÇÃOUTILIZADA - ERRO: CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO"};
        if (numero == 1)
            esperado.push_back("DOTACAOUTILIZADA(27): CÓDIGO DE APLICAÇÃO NÃO PODE SER VAZIO!!!\rEFETUE NOVAMENTE O "
                               "LANÇAMENTO DE ABERTURA!!!");
        // Compares only the end of the memo, the last two lines in January and the last one in
        // May. The memo must hold at least that many lines for the start iterator to be valid.
        std::vector<std::string> memo(tela.memo().end() - static_cast<long>(esperado.size()), tela.memo().end());
        EXPECT_EQ(memo, esperado);
        EXPECT_EQ(gravadas(Tabela, "CODIGOAPLICACAO"), std::vector<std::string>{"<nulo>"});
    }
}

// Only a row that opens with a balance is compared with the month stored before.
TEST_F(DotacaoUtilizadaTest, LinhaQueAbreZeradaNaoEhComparadaComOMesAnterior)
{
    lanca(dotacao(Date(2022, 4, 4), "0", "50.00"));
    // April closes at zero, 50.00 less 50.00, so the May row opens without a balance.
    lanca(dotacao(Date(2022, 4, 28), "50.00"));
    lanca(dotacao(Date(2022, 5, 4), "0", "8.00"));
    mes(4);
    gera();
    // Falsifies the stored April balance. If the May row were compared with it, 0.00 against 50
    // would put a line in the memo.
    conexao().execute("UPDATE ADP_CCR_DOTACAOUTILIZADA SET SALDOFINAL = 50 WHERE MES = '04'");
    tela.limpaMemo();
    mes(5);
    gera();
    EXPECT_TRUE(tela.memo().empty()) << tela.textoMemo();
    EXPECT_EQ(gravadas(Tabela, "SALDOINICIAL;SALDOFINAL"), std::vector<std::string>{"0.00|8.00"});
}

// Answering Yes to "Cancelar?" in the middle of the rows used to keep the rows built so far: the
// month's table held part of the month. The month now stays as it was; No goes on to the end.
struct Cancelamento {
    ResultadoModal resposta;
    // Rows in the month's table after the second run.
    int linhasGravadas;
    // Whether the second run leaves the file of the part on disk.
    bool arquivo;
    // googletest finds this function by argument lookup and uses it to show the parameter in
    // messages; without it the struct would be printed as raw bytes.
    friend void PrintTo(const Cancelamento& c, std::ostream* saida)
    {
        *saida << (c.resposta == ResultadoModal::mrYes ? "Sim" : "Não");
    }
};

class CancelamentoDotacaoTest : public DotacaoUtilizadaTest, public ::testing::WithParamInterface<Cancelamento> {};

TEST_P(CancelamentoDotacaoTest, CancelarNoMeioDasLinhasDeixavaOMesPelaMetade)
{
    lanca(dotacao(Date(2022, 5, 4), "10.00"));
    lanca(comTipo(dotacao(Date(2022, 5, 5), "20.00"), "1"));
    gera();
    ASSERT_EQ(gravadas(Tabela, "TIPOCONVENIO").size(), 2u);
    // The first run wrote this file. It is removed so that the check at the end speaks only of the
    // second run.
    std::filesystem::remove(arquivo(Parte5));
    const auto antes = gravadas(Tabela, Colunas);

    lanca(comTipo(dotacao(Date(2022, 5, 6), "30.00"), "2"));
    lanca(comTipo(dotacao(Date(2022, 5, 7), "40.00"), "3"));
    int eventos = 0;
    tela.aoProcessarEventos = [this, &eventos] {
        // The counter rises only while the (27) row is the last of the list, since && stops before
        // it for other steps. The request comes at the third such event and, as the count passes 3
        // once, is made a single time.
        if (!tela.linhas().empty() && tela.linhas().back().descricao == "(27)DotacaoUtilizada" && ++eventos == 3)
            tela.pedeCancelamento();
    };
    // The answer has to be ready before gera(), because the question appears during the run.
    tela.responde(GetParam().resposta);
    gera();

    EXPECT_EQ(dialogos(), std::vector<std::string>{"Cancelar?"});
    const auto depois = gravadas(Tabela, Colunas);
    EXPECT_EQ(depois.size(), static_cast<std::size_t>(GetParam().linhasGravadas));
    if (GetParam().resposta == ResultadoModal::mrYes) {
        EXPECT_EQ(depois, antes) << "the month as it was";
    }
    EXPECT_EQ(std::filesystem::exists(arquivo(Parte5)), GetParam().arquivo);
}

// Yes keeps the two rows of the first run and writes no file; No goes on to all four rows and the
// file. The test name uses Nao without the tilde, since googletest wants ASCII names.
INSTANTIATE_TEST_SUITE_P(Respostas, CancelamentoDotacaoTest,
                         ::testing::Values(Cancelamento{ResultadoModal::mrYes, 2, false},
                                           Cancelamento{ResultadoModal::mrNo, 4, true}),
                         [](const auto& info) { return info.param.resposta == ResultadoModal::mrYes ? "Sim" : "Nao"; });

}  // namespace
}  // namespace audesp::teste
