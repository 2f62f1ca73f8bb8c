/*
 * Posts transfers to the diary, generates the month and compares what type 31 leaves in three
 * places: the rows stored in its table, the lines of the memo and the items of the document. The
 * fixture sets the part, the accounts and the source before anything is posted. Postings must
 * precede gera(), and mes() picks the month that the next gera() works on. A month generated
 * earlier leaves its rows stored, and the following month is compared with them.
 */
#include "DetalhesContaCorrenteTeste.h"

#include <algorithm>

namespace audesp::teste {
namespace {

const char* const Tabela = "ADP_CCR_TRANSFPREVIDENC";
// The order here is the order of the fields between the bars in the rows expected below; moving a
// name means rewriting those rows.
const char* const Colunas = "FUNCAO;SUBFUNCAO;PROGRAMA;ACAO;FONTERECURSOS;CODIGOAPLICACAO;CONTACONTABIL;SALDOINICIAL;"
                            "NATINICIAL;MOVIMENTOCREDITO;MOVIMENTODEBITO;SALDOFINAL;NATFINAL";
const std::string Prefixo = "(31)TRANSFERENCIAPREVIDENCIARIA - ERRO: ";

class TransferenciaPrevidenciariaTest : public DetalhesContaCorrenteTeste {
protected:
    void SetUp() override
    {
        DetalhesContaCorrenteTeste::SetUp();
        parte(7);
        // Two accounts of the type with opposite natures: a debit follows the nature of the first
        // and goes against that of the second, which is how the last test gets an inverted
        // balance.
        conta("351310100", "D", "(31)");
        conta("451310100", "C", "(31)");
        conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('7', 'FONTE')");
    }

    // A transfer of function 09.272.0020.2050, source 7, link 001.
    Movimento transferencia(const Date& data, const char* debito, const char* credito = "0")
    {
        return {.data = data,
                .balco = "351310100",
                .debito = debito,
                .credito = credito,
                .detalhes = {{"CDFUNCAO", std::string("09")},
                             {"CDSUBFUNCAO", std::string("272")},
                             {"CDPROGRAMA", std::string("0020")},
                             {"CDPROJATIV", std::string("2050")},
                             {"FONGRUPO", std::string("7")},
                             {"VINGRUPO", std::string("001")},
                             {"VINCODIGO_DET", std::string("0001")}}};
    }
};

TEST_F(TransferenciaPrevidenciariaTest, GravaEEmiteCadaTransferenciaPorClassificacaoFonteEVinculo)
{
    // The month generated is May, so January's 3000.00 becomes the opening balance and only the
    // 1000.00 of May counts as movement: 3000.00 + 1000.00 = 4000.00 D.
    lanca(transferencia(Date(2022, 1, 15), "3000.00"));
    lanca(transferencia(Date(2022, 5, 15), "1000.00"));
    Movimento outroVinculo = transferencia(Date(2022, 5, 16), "200.00");
    outroVinculo.detalhes["VINGRUPO"] = std::string("110");
    // The blanks around the 5 must go and no zeros may be added: group 110 with unfolding 5 gives
    // 1105, a second group with its own balance.
    outroVinculo.detalhes["VINCODIGO_DET"] = std::string(" 5 ");
    lanca(outroVinculo);
    gera();

    auto linhas = gravadas(Tabela, Colunas);
    // Sorted because the order of the stored rows is not part of what is tested; the items of the
    // document are sorted below for the same reason.
    std::sort(linhas.begin(), linhas.end());
    EXPECT_EQ(linhas,
              (std::vector<std::string>{"09|272|0020|2050|07|1100000|351310100|3000.00|D|0.00|1000.00|4000.00|D",
                                        "09|272|0020|2050|07|1105|351310100|0.00|D|0.00|200.00|200.00|D"}))
        << "group 001 gives 1100000 whatever the unfolding; source 7 is 07";
    // One line only: the first group opens with 3000.00 that no stored April explains, while the
    // group of 1105 opens with 0.00 and has nothing to be missed.
    EXPECT_EQ(tela.memo(), std::vector<std::string>{
                               "TRANSFERENCIAPREVIDENCIARIA(31): TRANSF. PREVIDÊNCIARIA >= FUNÇÃO: 09, SUBFUNÇÃO: 272, "
                               "PROGRAMA: 0020, AÇÃO: 2050, CÓDIGO DE APLICAÇÃO: 1100000,FONTE DE RECURSO: 07, CONTA "
                               "CONTABIL: 351310100, ENTIDADE KOVA: 1 COM SALDO DE 3000.00 E NÃO ENCONTRANDO NO XML "
                               "ANTERIOR!"});
    auto itens = itensDoDocumento("TransferenciaPrevidenciaria");
    std::sort(itens.begin(), itens.end());
    const std::string inicio =
        "TransferenciaPrevidenciaria[Entidade=6291 Funcao=09 SubFuncao=272 Programa=0020 Acao=2050 "
        "FonteRecursos=07 CodigoAplicacao=";
    EXPECT_EQ(itens, (std::vector<std::string>{
                         inicio + "1100000 ContaContabil=351310100 MovimentoContabil[SaldoInicial=3000.00 NatInicial=D "
                                  "MovimentoCredito=0.00 MovimentoDebito=1000.00 SaldoFinal=4000.00 NatFinal=D]]",
                         inicio + "1105 ContaContabil=351310100 MovimentoContabil[SaldoInicial=0.00 NatInicial=D "
                                  "MovimentoCredito=0.00 MovimentoDebito=200.00 SaldoFinal=200.00 NatFinal=D]]"}));
    EXPECT_EQ(estadoNaLista("(31)TransferenciaPrevidenciaria"), "0");
}

TEST_F(TransferenciaPrevidenciariaTest, TransferenciaSemClassificacaoNemVinculo)
{
    // Only the source is filled in, so each of the other details is missing at once and the full
    // set of messages appears in a single run.
    lanca({.data = Date(2022, 5, 15),
           .balco = "351310100",
           .debito = "12.00",
           .detalhes = {{"FONGRUPO", std::string("7")}}});
    gera();
    // The absences are told twice. The block names the posting by its control number and has six
    // lines of empty fields; after it come five lines with Prefixo, because the group and the
    // unfolding of the link share one.
    EXPECT_EQ(
        tela.memo(),
        (std::vector<std::string>{
            std::string(97, '='), "ERRO TAG: (31)TRANSFERENCIAPREVIDENCIARIA", "", "",
            "TIPO DE LANÇAMENTO: LANÇAMENTO DE ROTINA MENSAL -- EVENTO: 1.01.01 -- GRUPO: 1 -- CONTROLE: " +
                controles().at(0),
            "HISTÓRICO: LANÇAMENTO DE TESTE", std::string(97, '-'),
            "**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio",
            "**Campo Desdobro do Código de Aplicação (VINCODIGO) não pode ser vazio",
            "**Campo Função (CDFUNCAO) não pode ser vazio", "**Campo SubFunção (CDSUBFUNCAO) não pode ser vazio",
            "**Campo Programa (CDPROGRAMA) não pode ser vazio", "**Campo Programa (CDPROJATIV) não pode ser vazio",
            std::string(97, '='), Prefixo + "CAMPO \"FUNCAO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
            Prefixo + "CAMPO \"SUBFUNCAO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
            Prefixo + "CAMPO \"PROGRAMA\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
            Prefixo + "CAMPO \"PROJATIV\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
            Prefixo + "CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO"}));
    // The errors do not hold the row back: the missing details are stored as NULL and the 12.00
    // still reaches the final balance.
    EXPECT_EQ(gravadas(Tabela, Colunas),
              std::vector<std::string>{"<nulo>|<nulo>|<nulo>|<nulo>|07|<nulo>|351310100|0.00|D|0.00|12.00|12.00|D"});
    // The document treats the absences in two ways: the four classification fields are written
    // empty, while the application code is left out altogether.
    EXPECT_EQ(itensDoDocumento("TransferenciaPrevidenciaria"),
              std::vector<std::string>{"TransferenciaPrevidenciaria[Entidade=6291 Funcao= SubFuncao= Programa= Acao= "
                                       "FonteRecursos=07 ContaContabil=351310100 MovimentoContabil[SaldoInicial=0.00 "
                                       "NatInicial=D MovimentoCredito=0.00 MovimentoDebito=12.00 SaldoFinal=12.00 "
                                       "NatFinal=D]]"})
        << "no CodigoAplicacao without a link";
}

TEST_F(TransferenciaPrevidenciariaTest, MesSeguinteComparaComOMesArmazenadoENaturezaInvertida)
{
    lanca(transferencia(Date(2022, 4, 15), "50.00"));
    lanca(transferencia(Date(2022, 5, 15), "5.00"));
    Movimento invertida = transferencia(Date(2022, 5, 16), "3.00");
    // A debit of 3.00 on an account of credit nature ends as 3.00 D, which the run for May has to
    // report as inverted.
    invertida.balco = "451310100";
    lanca(invertida);
    // April has to be generated first, for its rows are what May is compared with. Its memo stays
    // empty: the 50.00 is movement of the month, not an opening balance, and the postings of May
    // do not count yet.
    mes(4);
    gera();
    EXPECT_TRUE(tela.memo().empty()) << tela.textoMemo();
    // Changing the stored balance between the two runs makes them disagree: the diary still gives
    // 50.00 at the opening of May, the stored month now says 49.50.
    conexao().execute("UPDATE ADP_CCR_TRANSFPREVIDENC SET SALDOFINAL = 49.5 WHERE MES = '04'");
    tela.limpaMemo();
    mes(5);
    gera();
    const std::string s =
        "FUNÇÃO: 09, SUBFUNÇÃO: 272, PROGRAMA: 0020, AÇÃO: 2050, CÓDIGO DE APLICAÇÃO: 1100000,FONTE DE "
        "RECURSO: 07, CONTA CONTABIL: ";
    auto memo = tela.memo();
    // Only the two messages are sorted, as their order is left open; the closing line of asterisks
    // and the two empty lines must stay at the end.
    std::sort(memo.begin(), memo.begin() + 2);
    EXPECT_EQ(memo, (std::vector<std::string>{
                        "TRANSFERENCIAPREVIDENCIARIA(31): SALDO DO XML ANTERIOR (49.50) DIFERENTE DO SALDO DO DIÁRIO "
                        "(50.00) PARA A TRANSF. PREVIDÊNCIARIA >= " +
                            s + "351310100, ENTIDADE KOVA: 1!",
                        "TRANSFERENCIAPREVIDENCIARIA(31): TRANSF. PREVIDÊNCIARIA >= " + s +
                            "451310100, ENTIDADE KOVA: 1 COM SALDO FINAL DE 3.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
                        std::string(101, '*'), "", ""}));
}

}  // namespace
}  // namespace audesp::teste
