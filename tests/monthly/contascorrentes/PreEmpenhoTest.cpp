/*
 * Checks the pre-commitment builder, type 26, from diary postings to stored rows, messages and XML
 * items. Each test posts entries built from one complete sample, changes the details it is about,
 * and calls gera. It then compares the table, the memo, the items of the document and the state of
 * the type in the file list. Unless a test switches months, postings before May form the opening
 * balance and those of May the movement. A bad posting is reported and leaves the type in state 0,
 * yet its row is still written, so the tests check messages and rows together.
 */
#include "DetalhesContaCorrenteTeste.h"

#include <algorithm>

namespace audesp::teste {
namespace {

const char* const Tabela = "ADP_CCR_PREEMPENHO";
// The order of these names fixes the position of each value in the expected rows, so a column
// added or moved here changes every full-row text below.
const char* const Colunas = "ORGAO;UO;UE;FUNCAO;SUBFUNCAO;PROGRAMA;ACAO;CLASSIFICACAO;FONTERECURSOS;CODIGOAPLICACAO;"
                            "NUMPROCORGAO;DATAEMISSAO;CONTACONTABIL;SALDOINICIAL;NATINICIAL;MOVIMENTOCREDITO;"
                            "MOVIMENTODEBITO;SALDOFINAL;NATFINAL";

class PreEmpenhoTest : public DetalhesContaCorrenteTeste {
protected:
    void SetUp() override
    {
        DetalhesContaCorrenteTeste::SetUp();
        parte(5);
        // One account of debit nature and one of credit nature. The samples use the first; the
        // second serves the test where a debit turns the balance against its nature.
        conta("726110100", "D", "(26)");
        conta("826110100", "C", "(26)");
        estruturaOrcamentaria();
        // The table holds 339039 and 339030 but not 449052, which the category test relies on for
        // its refused case.
        categorias({{"339039", "A"}, {"339030", "S"}});
    }

    // Process 77/2022 of 5 March, body 01.01.01, function 04.122.0001.2001, category 3.3.90.39, source
    // 001 and link 110.0000.
    Movimento preEmpenho(const Date& data, const char* debito, const char* credito = "0")
    {
        return {.data = data,
                .balco = "726110100",
                .debito = debito,
                .credito = credito,
                .detalhes = {{"CODLO", std::string("0101010")},
                             {"CDFUNCAO", std::string("04")},
                             {"CDSUBFUNCAO", std::string("122")},
                             {"CDPROGRAMA", std::string("0001")},
                             {"CDPROJATIV", std::string("2001")},
                             {"CDCATEC", std::string("3.3.90.39")},
                             {"FONGRUPO", std::string("001")},
                             {"VINGRUPO", std::string("110")},
                             {"VINCODIGO_DET", std::string(" 0000 ")},
                             {"PROCESSO", std::string("77/2022")},
                             {"DATA_XML", Date(2022, 3, 5)}}};
    }
};

TEST_F(PreEmpenhoTest, GravaEEmiteCadaPreEmpenhoComSuaClassificacaoMantendoAsLinhasZeradas)
{
    // March gives the opening balance of 900.00 D, and the May credit of 300.00 brings it down to
    // 600.00 D.
    lanca(preEmpenho(Date(2022, 3, 10), "900.00"));
    lanca(preEmpenho(Date(2022, 5, 10), "0", "300.00"));
    // Debit and credit are both zero. Its own units and process number 78/2022 keep it apart from
    // the first pre-commitment, so it must show up as a separate row of zeros.
    Movimento proprio = preEmpenho(Date(2022, 5, 11), "0");
    proprio.detalhes["UO"] = std::int64_t{5};
    proprio.detalhes["UE"] = std::int64_t{55};
    proprio.detalhes["PROCESSO"] = std::string("78/2022");
    lanca(proprio);
    gera();

    auto linhas = gravadas(Tabela, Colunas);
    // Sorted as text, so unit 10101 comes before unit 5.
    std::sort(linhas.begin(), linhas.end());
    EXPECT_EQ(linhas, (std::vector<std::string>{
                          "6291|10101|1010101|04|122|0001|2001|339039|01|1100000|77/2022|2022-03-05|726110100|900.00|D|"
                          "300.00|0.00|600.00|D",
                          "6291|5|55|04|122|0001|2001|339039|01|1100000|78/2022|2022-03-05|726110100|0.00|D|0.00|0.00|"
                          "0.00|D"}))
        << "the diary's own unit codes win over the tables'; a row of zeros stays";
    // April was never run, so the opening 900.00 has no stored balance to match and is reported.
    // The zero row opens at 0.00 and gives no message.
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{
                  "PREEMPENHO(26): PREEMPENHO >= UO: 10101, UE: 1010101, FUNÇÃO: 04, SUBFUNÇÃO: 122, "
                  "PROGRAMA: 0001, AÇÃO: 2001, CLASSIFICAÇÃO: 339039, FONTE: 01, CÓDIGO APLICAÇÃO: 1100000, "
                  "PROCESSO: 77/2022, DATA DE EMISSÃO: 2022-03-05, CONTA CONTABIL: 726110100, ENTIDADE KOVA: 1 "
                  "COM SALDO DE 900.00 E NÃO ENCONTRANDO NO XML ANTERIOR!"});
    auto itens = itensDoDocumento("PreEmpenho");
    std::sort(itens.begin(), itens.end());
    EXPECT_EQ(itens,
              (std::vector<std::string>{
                  "PreEmpenho[EntidadeOrcamentaria[gen:Orgao=6291 gen:UO=10101 gen:UE=1010101] Funcao=04 "
                  "SubFuncao=122 Programa=0001 Acao=2001 ClassificacaoEconomicaDespesa=339039 FonteRecursos=01 "
                  "CodigoAplicacao=1100000 NumeroProcessoNoOrgao=77/2022 DataEmissao=2022-03-05 "
                  "ContaContabil=726110100 MovimentoContabil[SaldoInicial=900.00 NatInicial=D "
                  "MovimentoCredito=300.00 MovimentoDebito=0.00 SaldoFinal=600.00 NatFinal=D]]",
                  "PreEmpenho[EntidadeOrcamentaria[gen:Orgao=6291 gen:UO=5 gen:UE=55] Funcao=04 SubFuncao=122 "
                  "Programa=0001 Acao=2001 ClassificacaoEconomicaDespesa=339039 FonteRecursos=01 "
                  "CodigoAplicacao=1100000 NumeroProcessoNoOrgao=78/2022 DataEmissao=2022-03-05 "
                  "ContaContabil=726110100 MovimentoContabil[SaldoInicial=0.00 NatInicial=D MovimentoCredito=0.00 "
                  "MovimentoDebito=0.00 SaldoFinal=0.00 NatFinal=D]]"}));
    EXPECT_EQ(estadoNaLista("(26)PreEmpenho"), "0");
}

TEST_F(PreEmpenhoTest, LancamentoSemDetalhesDaEntidadeSemCodigoAudesp)
{
    // Removing the entity's code makes the body itself missing, on top of the details that the
    // posting below leaves out.
    conexao().execute("UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 1");
    // Only the source is given, so it is the one classification field with no message, and it is
    // still stored as 01.
    lanca({.data = Date(2022, 5, 10),
           .balco = "726110100",
           .debito = "15.00",
           .detalhes = {{"FONGRUPO", std::string("001")}}});
    gera();
    const std::string p = "(26)PREEMPENHO - ERRO: ";
    // The memo is compared unsorted, so the order of the messages counts: first the block listing
    // the empty fields of the posting, then one line for each check that failed. The parentheses
    // and the arrow in the category message are followed by nothing because process and category
    // are both empty.
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{
                  std::string(97, '='),
                  "ERRO TAG: (26)PREEMPENHO",
                  "",
                  "",
                  "TIPO DE LANÇAMENTO: LANÇAMENTO DE ROTINA MENSAL -- EVENTO: 1.01.01 -- GRUPO: 1 -- CONTROLE: " +
                      controles().at(0),
                  "HISTÓRICO: LANÇAMENTO DE TESTE",
                  std::string(97, '-'),
                  "**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio",
                  "**Campo Desdobro do Código de Aplicação (VINCODIGO) não pode ser vazio",
                  "**Campo Orgão (UG) não pode ser vazio",
                  "**Campo Unidade Orçamentária (UO) não pode ser vazio",
                  "**Campo Unidade Executora (UE) não pode ser vazio",
                  "**Campo Função (CDFUNCAO) não pode ser vazio",
                  "**Campo SubFunção (CDSUBFUNCAO) não pode ser vazio",
                  "**Campo Programa (CDPROGRAMA) não pode ser vazio",
                  "**Campo Programa (CDPROJATIV) não pode ser vazio",
                  "**Campo Categoria Econômica (CDCATEC) não pode ser vazio",
                  "**Campo Data de Emissão (DATA_XML) não pode ser vazio",
                  "**Campo Processo (PROCESSO) não pode ser vazio",
                  std::string(97, '='),
                  p + "CAMPO \"COD. AUDESP\" DA ENTIDADE 1 NÃO INFORMADO NAS CLASSIFICAÇÕES INICIAIS!!!",
                  p + "CAMPO \"COD. AUDESP\" DA UNIDADE ORÇAMENTÁRIA NÃO INFORMADO NAS CLASSIFICAÇÕES INICIAIS!!!",
                  p + "CAMPO \"COD. AUDESP\" DA UNIDADE EXECUTORA NÃO INFORMADO NAS CLASSIFICAÇÕES INICIAIS!!!",
                  p + "CAMPO \"FUNCAO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
                  p + "CAMPO \"SUBFUNCAO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
                  p + "CAMPO \"PROGRAMA\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
                  p + "CAMPO \"PROJATIV\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
                  p + "MÓDULO CONTAS-EMPENHO->() CATEGORIA-> INVÁLIDA PARA AUDESP OU NECESSÁRIO O DESDOBRO!)",
                  p + "CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO",
                  p + "CAMPO \"PROCESSO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
                  p + "CAMPO \"DATA_XML\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!"}));
    // The other missing fields are stored as null. The debit is still counted, so 0.00 + 15.00
    // closes at 15.00 D.
    EXPECT_EQ(gravadas(Tabela, Colunas),
              std::vector<std::string>{"<nulo>|<nulo>|<nulo>|<nulo>|<nulo>|<nulo>|<nulo>||01|<nulo>|<nulo>|<nulo>|"
                                       "726110100|0.00|D|0.00|15.00|15.00|D"})
        << "an empty category is stored empty";
    // The three missing unit codes are written as 0, while the other missing fields give empty
    // elements.
    EXPECT_EQ(
        itensDoDocumento("PreEmpenho"),
        std::vector<std::string>{"PreEmpenho[EntidadeOrcamentaria[gen:Orgao=0 gen:UO=0 gen:UE=0] Funcao= SubFuncao= "
                                 "Programa= Acao= ClassificacaoEconomicaDespesa= FonteRecursos=01 "
                                 "NumeroProcessoNoOrgao= DataEmissao= ContaContabil=726110100 "
                                 "MovimentoContabil[SaldoInicial=0.00 NatInicial=D MovimentoCredito=0.00 "
                                 "MovimentoDebito=15.00 SaldoFinal=15.00 NatFinal=D]]"})
        << "no CodigoAplicacao without a code";
    EXPECT_EQ(estadoNaLista("(26)PreEmpenho"), "0");
}

// The check takes a synthetic category too (it looks for the category alone); one missing from the
// chart's table is refused. Both are stored without their dots.
TEST_F(PreEmpenhoTest, CategoriaAusenteDaTabelaEhRecusadaESinteticaAceita)
{
    for (const char* categoria : {"3.3.90.30", "4.4.90.52"}) {
        Movimento m = preEmpenho(Date(2022, 5, 10), "10.00");
        m.detalhes["CDCATEC"] = std::string(categoria);
        lanca(m);
    }
    gera();
    // A single message is expected, for 449052, which proves that 339030 was accepted. The refusal
    // does not drop the row: both categories are found in the table below.
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{"(26)PREEMPENHO - ERRO: MÓDULO CONTAS-EMPENHO->(77/2022) "
                                       "CATEGORIA->449052 INVÁLIDA PARA AUDESP OU NECESSÁRIO O DESDOBRO!)"});
    auto categoriasGravadas = gravadas(Tabela, "CLASSIFICACAO");
    std::sort(categoriasGravadas.begin(), categoriasGravadas.end());
    EXPECT_EQ(categoriasGravadas, (std::vector<std::string>{"339030", "449052"}));
    EXPECT_EQ(estadoNaLista("(26)PreEmpenho"), "0");
}

TEST_F(PreEmpenhoTest, SaldoAnteriorDiferenteENaturezaInvertidaSemSolucao)
{
    lanca(preEmpenho(Date(2022, 4, 10), "900.00"));
    // A debit of 5.00 on the credit account leaves a final balance on the debit side, which is the
    // reversal the message reports.
    Movimento invertido = preEmpenho(Date(2022, 5, 10), "5.00");
    invertido.balco = "826110100";
    lanca(invertido);
    lanca(preEmpenho(Date(2022, 5, 11), "1.00"));
    // April must run before the update, because it is that run which stores the closing balance of
    // 900.00. Changing it to 901 makes the May run find 901.00 stored against 900.00 in the diary.
    mes(4);
    gera();
    conexao().execute("UPDATE ADP_CCR_PREEMPENHO SET SALDOFINAL = 901 WHERE MES = '04'");
    // Removes the messages of the April run, so that only those of May are compared.
    tela.limpaMemo();
    mes(5);
    gera();
    const std::string rotulos =
        "UO: 10101, UE: 1010101, FUNÇÃO: 04, SUBFUNÇÃO: 122, PROGRAMA: 0001, AÇÃO: 2001, "
        "CLASSIFICAÇÃO: 339039, FONTE: 01, CÓDIGO APLICAÇÃO: 1100000, PROCESSO: 77/2022, DATA DE "
        "EMISSÃO: 2022-03-05, CONTA CONTABIL: ";
    auto memo = tela.memo();
    // Only the two messages are sorted, which puts "PREEMPENHO >=" ahead of "SALDO DO XML". The
    // line of asterisks and the two empty lines after them keep their place, so the check still
    // proves that they close the memo.
    std::sort(memo.begin(), memo.begin() + 2);
    EXPECT_EQ(memo, (std::vector<std::string>{
                        "PREEMPENHO(26): PREEMPENHO >= " + rotulos +
                            "826110100, ENTIDADE KOVA: 1 COM SALDO FINAL DE 5.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
                        "PREEMPENHO(26): SALDO DO XML ANTERIOR (901.00) DIFERENTE DO SALDO DO DIÁRIO (900.00) PARA O "
                        "PREEMPENHO >= " +
                            rotulos + "726110100, ENTIDADE KOVA: 1!",
                        std::string(101, '*'), "", ""}));
}

}  // namespace
}  // namespace audesp::teste
