/*
 * Runs the monthly generation for contracts, tag (25), on postings laid into the diary and
 * compares what it leaves in the table rows, the document items and the screen's memo. Each test
 * records postings with lanca, starts a run with gera and reads the results back. The month is the
 * one the fixture prepares unless mes picks another. A run compares its openings with what the run
 * of the month before stored, so the order of runs matters where two months are generated.
 */
#include "DetalhesContaCorrenteTeste.h"

#include <algorithm>

namespace audesp::teste {
namespace {

const char* const Tabela = "ADP_CCR_CONTRATOS";
// The expected rows give their fields in this column order, joined with | and with <nulo> for a
// NULL.
const char* const Colunas =
    "NUMEROCREDOR;TIPOCREDOR;NUMEROCONTRATO;ANOCONTRATO;CONTACONTABIL;SALDOINICIAL;NATINICIAL;MOVIMENTOCREDITO;"
    "MOVIMENTODEBITO;SALDOFINAL;NATFINAL";

class ContratosContaCorrenteTest : public DetalhesContaCorrenteTeste {
protected:
    void SetUp() override
    {
        // The base fixture must be ready before its helpers parte and conta are used.
        DetalhesContaCorrenteTeste::SetUp();
        parte(5);
        // The first account is of debit nature and the second of credit nature, so a debit posted
        // on the second ends inverted; the last test depends on that.
        conta("725110100", "D", "(25)");
        conta("825110100", "C", "(25)");
    }

    // Contract 31/2020 of one company creditor. Tests change or erase single details of the
    // returned value to get another key or a missing field. The kind is given as 1 and expected as
    // 01.
    Movimento contrato(const Date& data, const char* debito, const char* credito = "0", const char* balco = "725110100")
    {
        return {.data = data,
                .balco = balco,
                .debito = debito,
                .credito = credito,
                .detalhes = {{"NUMCONTRATO", std::string("31")},
                             {"ANO_CONTRATO", std::string("2020")},
                             {"FORN_TIPO", std::string("1")},
                             {"FORN_IDENT", std::string("12345678000195")}}};
    }
};

// The March debit lies before the month of the run and becomes the opening of 1000.00, which the
// May credit of 250.00 brings down to 750.00. The same contract under another creditor makes a row
// of its own, from 0.00 to 80.00.
TEST_F(ContratosContaCorrenteTest, GravaEEmiteCadaContratoPorCredor)
{
    lanca(contrato(Date(2022, 3, 1), "1000.00"));
    lanca(contrato(Date(2022, 5, 3), "0", "250.00"));
    Movimento pessoa = contrato(Date(2022, 5, 9), "80.00");
    pessoa.detalhes["FORN_TIPO"] = std::string("2");
    pessoa.detalhes["FORN_IDENT"] = std::string("52998224725");
    lanca(pessoa);
    gera();

    auto linhas = gravadas(Tabela, Colunas);
    std::sort(linhas.begin(), linhas.end());
    EXPECT_EQ(linhas, (std::vector<std::string>{"12345678000195|01|31|2020|725110100|1000.00|D|250.00|0.00|750.00|D",
                                                "52998224725|02|31|2020|725110100|0.00|D|0.00|80.00|80.00|D"}));
    // Only the first creditor enters May with a balance, and no April run stored it, so a single
    // line is expected.
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{"CONTRATO(25): CONTRATO >= NUMERO: 31/2020, TIPO CREDOR: 01, NUMERO "
                                       "CREDOR: 12345678000195, CONTA CONTABIL: 725110100, ENTIDADE KOVA: 1 "
                                       "COM SALDO DE 1000.00 E NÃO ENCONTRANDO NO XML ANTERIOR!"});
    auto itens = itensDoDocumento("Contratos");
    std::sort(itens.begin(), itens.end());
    EXPECT_EQ(itens,
              (std::vector<std::string>{
                  "Contratos[Entidade=6291 Credor[gen:CNPJ{Tipo=01}[gen:Numero=12345678000195]] "
                  "NumeroContrato[gen:Numero=31 gen:Ano=2020] ContaContabil=725110100 "
                  "MovimentoContabil[SaldoInicial=1000.00 NatInicial=D MovimentoCredito=250.00 MovimentoDebito=0.00 "
                  "SaldoFinal=750.00 NatFinal=D]]",
                  "Contratos[Entidade=6291 Credor[gen:CPF{Tipo=02}[gen:Numero=52998224725]] "
                  "NumeroContrato[gen:Numero=31 gen:Ano=2020] ContaContabil=725110100 "
                  "MovimentoContabil[SaldoInicial=0.00 NatInicial=D MovimentoCredito=0.00 MovimentoDebito=80.00 "
                  "SaldoFinal=80.00 NatFinal=D]]"}));
    EXPECT_EQ(estadoNaLista("(25)Contratos"), "0");
}

// A creditor number of blanks is no NULL for the check, but the storing reports it; a contract
// without number is reported again when its item is written, and the item is written all the same.
TEST_F(ContratosContaCorrenteTest, CredorEmBrancoEContratoSemNumero)
{
    Movimento m = contrato(Date(2022, 5, 3), "10.00");
    m.detalhes["FORN_IDENT"] = std::string("   ");
    m.detalhes.erase("NUMCONTRATO");
    lanca(m);
    gera();
    const std::vector<std::string>& memo = tela.memo();
    // This must stop the test on failure, because the lines below index into the memo.
    ASSERT_EQ(memo.size(), 14u) << tela.textoMemo();
    EXPECT_EQ(memo[1], "ERRO TAG: (25)CONTRATOS");
    // Seven heading lines are skipped; what follows is the check's two lines, the rule, then the
    // lines of the later steps.
    EXPECT_EQ(std::vector<std::string>(memo.begin() + 7, memo.end()),
              (std::vector<std::string>{
                  "**Campo Número do Contrato (NUMCONTRATO) não pode ser vazio",
                  "**Campo Número do Fornecedor (FORN_IDENT) não pode ser vazio", std::string(97, '='),
                  "(25)CONTRATOS - ERRO: CAMPO \"FORN_IDENT\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
                  "(25)CONTRATOS - ERRO: CAMPO \"NUMCONTRATO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
                  "ERRO: NÚMERO DO CONTRATO NÃO ENCONTRADO NA TABELA DE CONTRATOS DAS ENTIDADES!!!", ""}));
    EXPECT_EQ(gravadas(Tabela, Colunas),
              std::vector<std::string>{"<nulo>|01|<nulo>|2020|725110100|0.00|D|0.00|10.00|10.00|D"});
    EXPECT_EQ(itensDoDocumento("Contratos"),
              std::vector<std::string>{"Contratos[Entidade=6291 Credor[gen:CNPJ{Tipo=01}[gen:Numero=]] "
                                       "NumeroContrato[gen:Numero= gen:Ano=2020] ContaContabil=725110100 "
                                       "MovimentoContabil[SaldoInicial=0.00 NatInicial=D MovimentoCredito=0.00 "
                                       "MovimentoDebito=10.00 SaldoFinal=10.00 NatFinal=D]]"});
    EXPECT_EQ(estadoNaLista("(25)Contratos"), "0");
}

TEST_F(ContratosContaCorrenteTest, SaldoAnteriorDiferenteENaturezaInvertidaComSolucao)
{
    lanca(contrato(Date(2022, 4, 1), "500.00"));
    lanca(contrato(Date(2022, 5, 3), "20.00"));
    lanca(contrato(Date(2022, 5, 4), "60.00", "0", "825110100"));
    mes(4);
    gera();
    // April was stored with 500.00; one cent less is enough for the May run to report a
    // difference.
    conexao().execute("UPDATE ADP_CCR_CONTRATOS SET SALDOFINAL = 499.99 WHERE MES = '04'");
    tela.limpaMemo();
    mes(5);
    gera();
    auto memo = tela.memo();
    // The two findings may come in either order, so only they are sorted; the solution and the
    // closing lines must keep their places.
    std::sort(memo.begin(), memo.begin() + 2);
    EXPECT_EQ(memo,
              (std::vector<std::string>{
                  "CONTRATO(25): CONTRATO >= NUMERO: 31/2020, TIPO CREDOR: 01, NUMERO CREDOR: 12345678000195, "
                  "CONTA CONTABIL: 825110100, ENTIDADE KOVA: 1 COM SALDO FINAL DE 60.00 INVERTIDO EM RELAÇÃO A SUA "
                  "NATUREZA!",
                  "CONTRATOS(25): SALDO DO XML ANTERIOR (499.99) DIFERENTE DO SALDO DO DIÁRIO (500.00) PARA O "
                  "CONTRATO >= NUMERO: 31/2020, TIPO CREDOR: 01, NUMERO CREDOR: 12345678000195, CONTA CONTABIL: "
                  "725110100, ENTIDADE KOVA: 1!",
                  "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO ROTINA > VERIFICAÇÃO E AJUSTE "
                  "DE SALDOS <CONTRATOS>\" E EFETUE OS DEVIDOS ACERTOS",
                  std::string(101, '*'), "", ""}));
}

}  // namespace
}  // namespace audesp::teste
