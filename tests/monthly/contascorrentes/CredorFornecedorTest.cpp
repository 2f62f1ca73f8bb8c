/*
 * Posts creditor postings to account 211110900, generates a month and compares three results: the
 * rows in ADP_CCR_FORNECEDOR, the lines in the memo and the items of the generated document. The
 * fixture registers the account with credit nature, and credor() builds the two details that tell
 * creditors apart, their kind and their number. Each test posts first and runs the month
 * afterwards, because the run takes its figures from the postings already in the diary. Postings
 * of April serve as the opening balance of May, and whether April itself was run decides if May
 * finds a stored balance to agree with.
 */
#include "ContaCorrenteDetalhadaTeste.h"

namespace audesp::teste {
namespace {

const char* const Tabela = "ADP_CCR_FORNECEDOR";
const char* const Conta = "211110900";

class CredorFornecedorTest : public ContaCorrenteDetalhadaTeste {
protected:
    CredorFornecedorTest() : ContaCorrenteDetalhadaTeste(1) {}
    // The base SetUp runs first because the account is registered through what it prepares; an
    // override that left it out would replace it.
    void SetUp() override
    {
        ContaCorrenteDetalhadaTeste::SetUp();
        cadastraConta(Conta, "C", "(3)");
    }

    // A null pointer gives an empty db::Value under the same key, so the detail is present but
    // null. The test for null comes first because building a std::string from a null pointer is
    // undefined.
    static std::vector<std::pair<std::string, db::Value>> credor(const char* tipo, const char* numero)
    {
        return {{"FORN_TIPO", tipo ? db::Value{std::string(tipo)} : db::Value{}},
                {"FORN_IDENT", numero ? db::Value{std::string(numero)} : db::Value{}}};
    }
};

TEST_F(CredorFornecedorTest, CredoresPorTipoComSaldoDoMesGravadoEFilhoDoCredorPeloTipo)
{
    // Dated April, so in May this 40.00 is opening balance and not movement: 40.00 + 100.00
    // credited in May closes at 140.00.
    posta({.data = Date(2022, 4, 7), .balco = Conta, .credito = "40.00", .detalhes = credor("1", "11111111000191")});
    posta({.data = Date(2022, 5, 7), .balco = Conta, .credito = "100.00", .detalhes = credor("1", "11111111000191")});
    posta({.data = Date(2022, 5, 8), .balco = Conta, .credito = "20.00", .detalhes = credor("2", "12345678909")});
    posta({.data = Date(2022, 5, 9), .balco = Conta, .credito = "3.00", .detalhes = credor("3", "30000")});
    posta({.data = Date(2022, 5, 9), .balco = Conta, .credito = "4.00", .detalhes = credor("4", "40000")});
    // Debit and credit in one posting are kept apart as movements and netted in the closing
    // balance: 15.00 - 10.00 = 5.00 C.
    posta({.data = Date(2022, 5, 9),
           .balco = Conta,
           .debito = "10.00",
           .credito = "15.00",
           .detalhes = credor("10", "0000555")});
    // April has to be run before May. It stores the closing 40.00 that May compares with the
    // diary; without it May would report the balance as not found and the memo would not be empty.
    executaMes(4);
    executaMes(5);
    // The vector comparison depends on order, so it also fixes that kind 10 comes before 01 to 04.
    // One-digit kinds are padded (1 becomes 01), while the number keeps its leading zeros, as in
    // 0000555.
    EXPECT_EQ(linhas(Tabela, "05"),
              (std::vector<std::string>{"10|0000555|211110900|0.00|C|15.00|10.00|5.00|C",
                                        "01|11111111000191|211110900|40.00|C|100.00|0.00|140.00|C",
                                        "02|12345678909|211110900|0.00|C|20.00|0.00|20.00|C",
                                        "03|30000|211110900|0.00|C|3.00|0.00|3.00|C",
                                        "04|40000|211110900|0.00|C|4.00|0.00|4.00|C"}))
        << "the kind with two digits, the number as the diary holds it";
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
    // The kind chooses the element under Credor: 01 gives CNPJ, 02 gives CPF, 03 and 10 give
    // IdentificacaoEspecial, and 04 gives InscricaoGenerica. The items come in the order of the
    // stored rows.
    EXPECT_EQ(
        itensDoDocumento("CredorFornecedor"),
        (std::vector<std::string>{
            "Entidade=6291 Credor/gen:IdentificacaoEspecial@Tipo=10 "
            "Credor/gen:IdentificacaoEspecial/gen:Numero=0000555 "
            "ContaContabil=211110900 " +
                movimentoContabil("0.00", "C", "15.00", "10.00", "5.00", "C"),
            "Entidade=6291 Credor/gen:CNPJ@Tipo=01 Credor/gen:CNPJ/gen:Numero=11111111000191 ContaContabil=211110900 " +
                movimentoContabil("40.00", "C", "100.00", "0.00", "140.00", "C"),
            "Entidade=6291 Credor/gen:CPF@Tipo=02 Credor/gen:CPF/gen:Numero=12345678909 ContaContabil=211110900 " +
                movimentoContabil("0.00", "C", "20.00", "0.00", "20.00", "C"),
            "Entidade=6291 Credor/gen:IdentificacaoEspecial@Tipo=03 Credor/gen:IdentificacaoEspecial/gen:Numero=30000 "
            "ContaContabil=211110900 " +
                movimentoContabil("0.00", "C", "3.00", "0.00", "3.00", "C"),
            "Entidade=6291 Credor/gen:InscricaoGenerica@Tipo=04 Credor/gen:InscricaoGenerica/gen:Numero=40000 "
            "ContaContabil=211110900 " +
                movimentoContabil("0.00", "C", "4.00", "0.00", "4.00", "C")}));
}

TEST_F(CredorFornecedorTest, CredorSemTipoOuNumeroETipoQueNaoEhNumeroGravadosEAvisados)
{
    // The returned text is kept because the memo names the posting by it after CONTROLE.
    const std::string semTipo =
        posta({.data = Date(2022, 5, 3), .balco = Conta, .credito = "5.00", .detalhes = credor(nullptr, "777")});
    posta({.data = Date(2022, 5, 4), .balco = Conta, .credito = "6.00", .detalhes = credor("X1", "888")});
    executaMes(5);
    // The block with the posting's data is written for the null kind alone. X1 is not null, so it
    // is not listed there and gets just the closing line that quotes its value.
    EXPECT_EQ(
        tela.memo(),
        (std::vector<std::string>{
            Iguais, "ERRO TAG: (3)CREDORFORNECEDOR ", "", "",
            "TIPO DE LANÇAMENTO: LANÇAMENTO DE ROTINA MENSAL -- EVENTO: 1.02.01 -- GRUPO: 1 -- CONTROLE: " + semTipo,
            "HISTÓRICO: LANÇAMENTO DE TESTE", Hifens, "**Campo Tipo do Fornecedor (FORN_TIPO) não pode ser vazio",
            Iguais, "(3)CREDORFORNECEDOR - ERRO: CAMPO \"FORN_TIPO\" DO DIÁRIO NÃO PODE SER VAZIO",
            "(3)CREDORFORNECEDOR - ERRO: CAMPO \"FORN_TIPO\" DO DIÁRIO COM VALOR INVÁLIDO (X1)"}))
        << "a kind that is no number is reported instead of ending the document";
    // Both postings are still stored. The unusable X1 becomes null like the missing kind, and its
    // text survives in the memo alone.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CCR_FORNECEDOR WHERE MES = '05' AND TIPO IS NULL"), 2);
    // With no kind to choose by, the creditor goes out as InscricaoGenerica with an empty Tipo,
    // and the number and amounts are kept.
    EXPECT_EQ(itensDoDocumento("CredorFornecedor"),
              (std::vector<std::string>{
                  "Entidade=6291 Credor/gen:InscricaoGenerica@Tipo= Credor/gen:InscricaoGenerica/gen:Numero=777 "
                  "ContaContabil=211110900 " +
                      movimentoContabil("0.00", "C", "5.00", "0.00", "5.00", "C"),
                  "Entidade=6291 Credor/gen:InscricaoGenerica@Tipo= Credor/gen:InscricaoGenerica/gen:Numero=888 "
                  "ContaContabil=211110900 " +
                      movimentoContabil("0.00", "C", "6.00", "0.00", "6.00", "C")}));
    EXPECT_EQ(linhaDaLista("(3)Credor/Fornecedor"), "(3)Credor/Fornecedor 0");
}

// Regression: the current-account document dropped the writer's note about a control character it
// removed, so the month was booked with a changed creditor.
TEST_F(CredorFornecedorTest, CaractereDeControleNoCredorSumiaSemLinhaNoLog)
{
    // The literal is split because a hexadecimal escape takes every hex digit after it: unsplit,
    // \x07000 would be read as one character. With the control character removed the number would
    // read 40000, which looks like a valid creditor.
    posta({.data = Date(2022, 5, 9),
           .balco = Conta,
           .credito = "4.00",
           .detalhes = credor("4", "40\x07"
                                   "000")});
    executaMes(5);
    EXPECT_EQ(tela.memo(), std::vector<std::string>{
                               "Caractere de controle removido do elemento \"gen:Numero\" ao gravar o arquivo"});
    // The note must also keep the month from being booked, so no CORRENTE record may exist for
    // May.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'CORRENTE' AND MES = '05'"), 0);
}

TEST_F(CredorFornecedorTest, NaturezaInvertidaSaldoDoMesGravadoDiferenteENaoEncontrado)
{
    // A debit of 9.00 on an account of credit nature leaves the balance on the wrong side, which
    // gives the first memo line.
    posta({.data = Date(2022, 5, 3), .balco = Conta, .debito = "9.00", .detalhes = credor("2", "100")});
    // April is never run in this test, so creditor 200 enters May with 12.00 in the diary and no
    // stored row to match. The May credit of 1.00 does not enter the reported figure.
    posta({.data = Date(2022, 4, 3), .balco = Conta, .credito = "12.00", .detalhes = credor("2", "200")});
    posta({.data = Date(2022, 5, 3), .balco = Conta, .credito = "1.00", .detalhes = credor("2", "200")});
    posta({.data = Date(2022, 4, 3), .balco = Conta, .credito = "30.00", .detalhes = credor("2", "300")});
    posta({.data = Date(2022, 5, 3), .balco = Conta, .credito = "1.00", .detalhes = credor("2", "300")});
    // Stands in for an earlier run: it stores a closing balance of 31 for creditor 300 in March,
    // while the diary brings 30.00 into May. The comparison therefore has to reach back past
    // April, which has no rows.
    conexao().execute(
        "INSERT INTO ADP_CCR_FORNECEDOR (CODIGO, PK_ADP_CCR_FORNECEDOR, ENTIDADE_KOVA, ENTIDADE_AUDESP, MES, "
        "EXERC, TIPO, NUMERO, CONTACONTABIL, SALDOINICIAL, NATINICIAL, MOVIMENTOCREDITO, MOVIMENTODEBITO, "
        "SALDOFINAL, NATFINAL) VALUES (0, -1, 1, 6291, '03', '2022', '02', '300', '211110900', 0, 'C', 31, "
        "0, 31, 'C')");
    executaMes(5);
    // Each creditor gives one line, in the order of their numbers, and the advice with its row of
    // 101 asterisks follows once for all three.
    EXPECT_EQ(
        tela.memo(),
        (std::vector<std::string>{
            "CREDOR/FORNECEDOR(3): CREDOR/FORNECEDOR >= NUMERO: 100, TIPO: 02, CONTA CONTABIL: 211110900, ENTIDADE "
            "KOVA: 1 COM SALDO FINAL DE 9.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
            "CREDOR/FORNECEDOR(3): CREDOR/FORNECEDOR >= NUMERO: 200, TIPO: 02, CONTA CONTABIL: 211110900, ENTIDADE "
            "KOVA: 1 COM SALDO DE 12.00 E NÃO ENCONTRANDO NO XML ANTERIOR!",
            "CREDOR/FORNECEDOR(3): SALDO DO XML ANTERIOR (31.00) DIFERENTE DO SALDO DO DIÁRIO (30.00) PARA O "
            "CREDOR/FORNECEDOR >= NUMERO: 300, TIPO: 02, CONTA CONTABIL: 211110900, ENTIDADE KOVA: 1!",
            "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO ROTINA > VERIFICAÇÃO E AJUSTE DE "
            "SALDOS "
            "<CREDOR/FORNECEDOR>\" E EFETUE OS DEVIDOS ACERTOS",
            std::string(101, '*'), "", ""}))
        << "the month stored before may be older than April";
}

}  // namespace
}  // namespace audesp::teste
