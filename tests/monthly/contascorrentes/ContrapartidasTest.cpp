/*
 * Checks how the monthly run stores, reports and exports the contra-entry groups of types 30 and
 * 36, and how the database fills NATCONTRAPARTIDA, the nature those groups carry. The
 * parameterised tests post entries with lanca, run a month with gera, then compare the stored
 * rows, the memo on the screen and the document, taking the texts that differ by type from one
 * table. A second fixture replaces the database procedure with one that records its calls, to show
 * which entity's diary lock is lifted at each call. The last fixture calls the procedure directly
 * and reads the natures back in posting order. Months build on one another: what April stored is
 * what May's opening balances are checked against.
 */
#include "DetalhesContaCorrenteTeste.h"

#include <algorithm>
#include <ostream>

#include "dbclient/FieldConvert.h"

namespace audesp::teste {
namespace {

// The contra-entry types: 30 (receiving bodies) and 36 (contra-entries of the patrimonial
// variations), whose natures the database works out before the rows are grouped.
struct Contrapartida {
    const char* nome;
    int tipo;
    const char* tabela;
    const char* lista;
    const char* legenda;
    const char* conta;    // nature D
    const char* colunas;  // the type's detail columns, then the account and the amounts
    const char* prefixo;
    std::vector<std::string> linhasDaVerificacao;  // of a posting without any detail
    std::vector<std::string> camposDaGravacao;     // likewise, when the nature is not worked out either
    const char* naoEncontrado;  // contra-entry 111110200, nature C, entry of 28 April, opening 500.00
    const char* diferenca;      // the same against an earlier month ending at 499.00
    const char* invertida;      // entry of 3 May on the account of nature C, final balance 5.00 debit
    const char* contaCredora;
    const char* detalhe;  // the zero-balance detail of the entry of 10 June, balance 100
    const char* tagDetalhamento;
    // GoogleTest finds this friend by argument-dependent lookup and uses it to show the parameter
    // in failure messages; without it the struct would be printed as raw bytes.
    friend void PrintTo(const Contrapartida& c, std::ostream* saida) { *saida << c.nome; }
};

// Each entry is initialised by position, so a field added or moved in the struct must be added or
// moved in both entries. The messages are compared whole: adjacent literals are joined with
// nothing between them, so a space at a break has to stand inside one of the two pieces.
const Contrapartida Tipos[] = {
    {"OrgaoRecebedor",
     30,
     "ADP_CCR_ORGAORECEBEDOR",
     "OrgaoRecebedor",
     "(30)OrgaoRecebedor",
     "351110100",
     "ORGAO;CONTRAPARTIDA;NATCONTRAPARTIDA;DATALANCAMENTO",
     "(30)ORGÃRECEBEDOR - ERRO: ",
     {"**Campo Orgão Recebedor (ORGAORECEBEDOR) não pode ser vazio",
      "**Campo Contrapartida (BALCOC) não pode ser vazio", "**Campo Data de Referência (DATA_XML) não pode ser vazio"},
     {"ORGAORECEBEDOR", "CONTRAPARTIDA", "NATUREZA CONTRAPARTIDA", "DATA LANÇAMENTO (DATA_XML)"},
     "ORGAORECEBEDOR(30): ORGÃO RECEBEDOR >= ORGÃO AUDESP: 6292, CONTA CONTABIL: 351110100, CONTRAPARTIDA: 111110200, "
     "NAT "
     "CONTRAPARTIDA: C, DATA LANÇAMENTO: 2022-04-28, ENTIDADE KOVA: 1 COM SALDO DE 500.00 E NÃO ENCONTRANDO NO XML "
     "ANTERIOR!",
     "ORGAORECEBEDOR(30): SALDO DO XML ANTERIOR (499.00) DIFERENTE DO SALDO DO DIÁRIO (500.00) PARA O ORGÃO RECEBEDOR "
     ">= "
     "ORGÃO AUDESP: 6292, CONTA CONTRAPARTIDA: 111110200, NAT CONTRAPARTIDA: C, DATA LANÇAMENTO: 2022-04-28, CONTA "
     "CONTABIL: 351110100, ENTIDADE KOVA: 1!",
     "ORGAORECEBEDOR(30): ORGÃO RECEBEDOR >= ORGÃO AUDESP: 6292, CONTA CONTRAPARTIDA: 111110200, NATUREZA "
     "CONTRAPARTIDA: "
     "C, DATA LANÇAMENTO: 2022-05-03, CONTA CONTABIL: 452110100, ENTIDADE KOVA: 1 COM SALDO FINAL DE 5.00 INVERTIDO EM "
     "RELAÇÃO A SUA NATUREZA!",
     "452110100",
     "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 351110100; ORGÃO RECEBEDOR: 6292; CONTRAPARTIDA: 111110200; DATA "
     "LANÇAMENTO: 10/06/2022 == SALDO: 100",
     "ERRO TAG: (30)ORGAORECEBEDOR "},
    {"ContrapartidaVP",
     36,
     "ADP_CCR_CONTRAPARTIDA",
     "ContrapartidaVariacoesPatrimoniais",
     "(36)ContrapartidaVP",
     "361110100",
     "CONTRAPARTIDA;NATCONTRAPARTIDA;DATALANCAMENTO",
     "(36)CONTRAPARTIDAVP - ERRO: ",
     {"**Campo Contrapartida (BALCOC) não pode ser vazio", "**Campo Data de Referência (DATA_XML) não pode ser vazio"},
     {"CONTRAPARTIDA", "NATUREZA CONTRAPARTIDA", "DATA LANÇAMENTO (DATA_XML)"},
     "(36)CONTRAPARTIDAVP: CONTRAPARTIDA VP >= CONTA CONTABIL: 361110100, CONTRAPARTIDA: 111110200, NAT CONTRAPARTIDA: "
     "C, "
     "DATA LANÇAMENTO: 2022-04-28, ENTIDADE KOVA: 1 COM SALDO DE 500.00 E NÃO ENCONTRANDO NO XML ANTERIOR!",
     "(36)CONTRAPARTIDAVP: SALDO DO XML ANTERIOR (499.00) DIFERENTE DO SALDO DO DIÁRIO (500.00) PARA A CONTA "
     "CONTRAPARTIDA: 111110200, NAT CONTRAPARTIDA: C, DATA LANÇAMENTO: 2022-04-28, CONTA CONTABIL: 361110100, ENTIDADE "
     "KOVA: 1!",
     "CONTRAPARTIDAVP(36): CONTA CONTRAPARTIDA: 111110200, NATUREZA CONTRAPARTIDA: C, DATA LANÇAMENTO: 2022-05-03, "
     "CONTA "
     "CONTABIL: 462110100, ENTIDADE KOVA: 1 COM SALDO FINAL DE 5.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
     "462110100",
     "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 361110100; CONTRAPARTIDA: 111110200; DATA LANÇAMENTO: 10/06/2022 == "
     "SALDO: "
     "100",
     "ERRO TAG: (36)CONTRAPARTIDA VP "},
};

// The procedure replaced by one that records each call with both entities' diary locks at that time,
// and fails for entity 3 from its call number FALHA_NATUREZA.A_PARTIR on.
const char* const ProcedimentoQueRegistra =
    "CREATE TABLE CHAMADAS_NATUREZA (ORDEM INTEGER, EMPRESA INTEGER, MES VARCHAR(2), ORIGEM VARCHAR(10), TRAVA1 DATE, "
    "TRAVA3 DATE);\n"
    "CREATE TABLE FALHA_NATUREZA (A_PARTIR INTEGER);\n"
    "CREATE GENERATOR GEN_CHAMADAS_NATUREZA;\n"
    "CREATE EXCEPTION E_TESTE_NATUREZA 'Natureza sem evento';\n"
    "SET TERM ^ ;\n"
    "ALTER PROCEDURE AUDESP_NATCONTRAPARTIDA (ENTIDADE INTEGER, MES VARCHAR(2), ORIGEM VARCHAR(10)) AS\n"
    "BEGIN\n"
    "  INSERT INTO CHAMADAS_NATUREZA VALUES (GEN_ID(GEN_CHAMADAS_NATUREZA, 1), :ENTIDADE, :MES, :ORIGEM,\n"
    "    (SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1), (SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = "
    "3));\n"
    "  IF (ENTIDADE = 3 AND EXISTS (SELECT 1 FROM FALHA_NATUREZA F WHERE F.A_PARTIR <= (SELECT COUNT(*) FROM\n"
    "      CHAMADAS_NATUREZA C WHERE C.EMPRESA = 3))) THEN EXCEPTION E_TESTE_NATUREZA;\n"
    "  UPDATE CONDIA_TCE SET NATCONTRAPARTIDA = 'C' WHERE UG = :ENTIDADE;\n"
    "END^\n"
    "SET TERM ; ^\n";

// The run by AUDESP code, entity 3 sharing the town hall's code, the procedure recording its calls.
class ProcedimentoNaturezaTeste : public DetalhesContaCorrenteTeste {
protected:
    // Call it once per test, after SetUp: the script creates tables, a generator and an exception,
    // and creating them again in the same database would fail.
    void porCodigoAudesp()
    {
        // The lock of entity 3, 31 March, differs from the 30 April of entity 1, so a recorded
        // pair of dates shows whose lock was lifted and whether each came back with its own date
        // and not the other's.
        conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP, TRAVADIARIO) VALUES "
                          "(3, 'AUTARQUIA', 3, 6291, 'S', '2022-03-31')");
        conexao().executeScript(ProcedimentoQueRegistra);
        apurado.porCodigoAudesp = true;
        apurado.codigoAudesp = 6291;
    }

    // Each call as "entity month origin lock1 lock3" ("-" for a cleared lock).
    std::vector<std::string> chamadas()
    {
        // ORDEM comes from a generator, which a rollback does not turn back: an undone call may
        // leave a gap in the numbers, but sorting by them still gives the order of the calls.
        std::vector<std::string> saida;
        for (const auto& l :
             conexao()
                 .query("SELECT EMPRESA, MES, ORIGEM, COALESCE(CAST(TRAVA1 AS VARCHAR(10)), '-'), "
                        "COALESCE(CAST(TRAVA3 AS VARCHAR(10)), '-') FROM CHAMADAS_NATUREZA ORDER BY ORDEM")
                 .rows) {
            std::string texto;
            // The separator goes in only once there is text, so a call reads "1 05 DIARIO -
            // 2022-03-31": entity 1, month 05, its own lock cleared and that of entity 3 in place.
            for (const auto& v : l) texto += (texto.empty() ? "" : " ") + db::FieldConvert::toText(v);
            saida.push_back(texto);
        }
        return saida;
    }
};

// Each test runs once for type 30 and once for type 36. Both accounts of the parameter carry the
// type's marker, one of nature D for the ordinary entries and one of nature C, on which a debit
// leaves a balance against the account's nature.
class ContrapartidasTest : public ProcedimentoNaturezaTeste, public ::testing::WithParamInterface<Contrapartida> {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the accounts are added to what it prepares.
        ProcedimentoNaturezaTeste::SetUp();
        parte(7);
        conta(GetParam().conta, "D", marcador());
        conta(GetParam().contaCredora, "C", marcador());
    }

    std::string marcador() const { return "(" + std::to_string(GetParam().tipo) + ")"; }

    // An entry to receiving body 6292 against account 111110200 of 28 April.
    Movimento entrada(const Date& data, const char* debito, const char* credito = "0")
    {
        // The posting date and DATA_XML are independent: the first decides the month the amount
        // falls in, the second the group it belongs to. An entry posted on 2 May therefore still
        // joins the group of 28 April unless the test changes DATA_XML. NATCONTRAPARTIDA is not
        // set here, so a nature in the results comes from the procedure or from a test that sets
        // it. The receiving body is given for both types, though only type 30 has a column for it.
        return {.data = data,
                .balco = GetParam().conta,
                .debito = debito,
                .credito = credito,
                .detalhes = {{"ORGAORECEBEDOR", std::int64_t{6292}},
                             {"BALCOC", std::string("111110200")},
                             {"DATA_XML", Date(2022, 4, 28)}}};
    }

    // The order here fixes the order of the values in the expected rows: details, account, opening
    // balance and nature, credit, debit, final balance and nature. For type 30 April gives
    // "6292|111110200|C|2022-04-28|351110100|0.00|D|0.00|500.00|500.00|D".
    std::string colunas() const
    {
        return std::string(GetParam().colunas) +
               ";CONTACONTABIL;SALDOINICIAL;NATINICIAL;MOVIMENTOCREDITO;MOVIMENTODEBITO;SALDOFINAL;NATFINAL";
    }
    // The bar belongs to the prefix, so that for type 36 the row starts directly with the
    // contra-entry account and has no empty first value.
    std::string orgao() const { return GetParam().tipo == 30 ? "6292|" : ""; }
};

TEST_P(ContrapartidasTest, NaturezasDoMesEmCadaGrupoDeContrapartidaEData)
{
    const Contrapartida& c = GetParam();
    lanca(entrada(Date(2022, 4, 28), "500.00"));
    // April has to be stored before May is run. May opens with 500.00 from the diary and looks for
    // the same balance in the stored month; without it the memo would hold the "not found" message
    // and the check for an empty memo below would fail.
    mes(4);
    gera();
    EXPECT_EQ(gravadas(c.tabela, colunas()),
              std::vector<std::string>{orgao() + "111110200|C|2022-04-28|" + c.conta + "|0.00|D|0.00|500.00|500.00|D"});

    lanca(entrada(Date(2022, 5, 2), "120.00"));
    Movimento outraData = entrada(Date(2022, 5, 9), "30.00");
    // Only DATA_XML differs from the first May entry, which is enough for a second group: 500.00 +
    // 120.00 = 620.00 in the group of 28 April, 0.00 + 30.00 = 30.00 in that of 9 May.
    outraData.detalhes["DATA_XML"] = Date(2022, 5, 9);
    lanca(outraData);
    tela.limpaMemo();
    mes(5);
    gera();

    auto linhas = gravadas(c.tabela, colunas());
    // The order in which the groups are stored is not part of what is checked, so the rows are
    // sorted, as are the document's items further down.
    std::sort(linhas.begin(), linhas.end());
    EXPECT_EQ(linhas, (std::vector<std::string>{
                          orgao() + "111110200|C|2022-04-28|" + c.conta + "|500.00|D|0.00|120.00|620.00|D",
                          orgao() + "111110200|C|2022-05-09|" + c.conta + "|0.00|D|0.00|30.00|30.00|D"}))
        << "a group by entry date too";
    EXPECT_TRUE(tela.memo().empty()) << tela.textoMemo();
    EXPECT_EQ(estadoNaLista(c.legenda), "1");

    auto itens = itensDoDocumento(c.lista);
    std::sort(itens.begin(), itens.end());
    const std::string inicio =
        std::string(c.lista) + "[Entidade=6291 " + (c.tipo == 30 ? "Orgao=6292 " : "") + "ContrapartidaVP=111110200 ";
    EXPECT_EQ(itens, (std::vector<std::string>{
                         inicio + "CodigoTipoLancamento=C DataLancamento=2022-04-28 ContaContabil=" + c.conta +
                             " MovimentoContabil[SaldoInicial=500.00 NatInicial=D MovimentoCredito=0.00 "
                             "MovimentoDebito=120.00 SaldoFinal=620.00 NatFinal=D]]",
                         inicio + "CodigoTipoLancamento=C DataLancamento=2022-05-09 ContaContabil=" + c.conta +
                             " MovimentoContabil[SaldoInicial=0.00 NatInicial=D MovimentoCredito=0.00 "
                             "MovimentoDebito=30.00 SaldoFinal=30.00 NatFinal=D]]"}));
}

TEST_P(ContrapartidasTest, EntradaSemDetalhesENaturezaQueOBancoNaoCalculou)
{
    const Contrapartida& c = GetParam();
    // The procedure is replaced by an empty body so that the nature stays null through the run.
    // With the suite's procedure this debit would get a nature, and the line about the empty
    // nature would not be expected.
    conexao().executeScript("SET TERM ^ ;\nALTER PROCEDURE AUDESP_NATCONTRAPARTIDA (ENTIDADE INTEGER, MES VARCHAR(2), "
                            "ORIGEM VARCHAR(10)) AS BEGIN END^\nSET TERM ; ^\n");
    lanca({.data = Date(2022, 5, 2), .balco = c.conta, .debito = "8.00"});
    gera();
    // The memo is expected in two parts, in this order: the block of the check of postings without
    // details, closed by a rule of 97 signs, and then one line for each empty field met while
    // storing, four for type 30 and three for type 36.
    std::vector<std::string> esperado{
        std::string(97, '='),
        "ERRO TAG: (" + std::to_string(c.tipo) + ")" + (c.tipo == 30 ? "ORGAORECEBEDOR" : "CONTRAPARTIDAVP"),
        "",
        "",
        "TIPO DE LANÇAMENTO: LANÇAMENTO DE ROTINA MENSAL -- EVENTO: 1.01.01 -- GRUPO: 1 -- "
        "CONTROLE: " +
            controles().at(0),
        "HISTÓRICO: LANÇAMENTO DE TESTE",
        std::string(97, '-')};
    esperado.insert(esperado.end(), c.linhasDaVerificacao.begin(), c.linhasDaVerificacao.end());
    esperado.push_back(std::string(97, '='));
    for (const std::string& campo : c.camposDaGravacao)
        esperado.push_back(std::string(c.prefixo) + "CAMPO \"" + campo + "\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!");
    EXPECT_EQ(tela.memo(), esperado);
    // Missing details do not stop the row: its 8.00 is stored with nulls in the detail columns and
    // also reaches the document, where the null body becomes 0 and the other details are empty.
    // What tells this run from a good one is the memo and the state "0" in the list, against "1"
    // in the first test.
    EXPECT_EQ(gravadas(c.tabela, colunas()),
              std::vector<std::string>{(c.tipo == 30 ? "<nulo>|" : "") + std::string("<nulo>|<nulo>|<nulo>|") +
                                       c.conta + "|0.00|D|0.00|8.00|8.00|D"});
    EXPECT_EQ(
        itensDoDocumento(c.lista),
        std::vector<std::string>{std::string(c.lista) + "[Entidade=6291 " + (c.tipo == 30 ? "Orgao=0 " : "") +
                                 "ContrapartidaVP= CodigoTipoLancamento= DataLancamento= ContaContabil=" + c.conta +
                                 " MovimentoContabil[SaldoInicial=0.00 NatInicial=D MovimentoCredito=0.00 "
                                 "MovimentoDebito=8.00 SaldoFinal=8.00 NatFinal=D]]"});
    EXPECT_EQ(estadoNaLista(c.legenda), "0");
}

TEST_P(ContrapartidasTest, SemMesAnteriorComMesAnteriorDiferenteENaturezaInvertida)
{
    const Contrapartida& c = GetParam();
    Movimento abril = entrada(Date(2022, 4, 28), "500.00");
    abril.detalhes["NATCONTRAPARTIDA"] = std::string("C");  // as April's run worked it out
    lanca(abril);
    lanca(entrada(Date(2022, 5, 2), "1.00"));
    Movimento invertida = entrada(Date(2022, 5, 3), "5.00");
    invertida.balco = c.contaCredora;
    invertida.detalhes["DATA_XML"] = Date(2022, 5, 3);
    lanca(invertida);
    // April has not been run yet, so two messages are due. The group of 28 April opens with 500.00
    // and has no stored month to match, and the 5.00 debit on the account of nature C ends on the
    // debit side.
    gera();
    auto memo = tela.memo();
    // Only the two messages are sorted, because their order is not being checked; the rule of
    // asterisks and the two blank lines must follow them as they are.
    std::sort(memo.begin(), memo.begin() + 2);
    std::vector<std::string> esperado{c.naoEncontrado, c.invertida};
    std::sort(esperado.begin(), esperado.end());
    esperado.insert(esperado.end(), {std::string(101, '*'), "", ""});
    EXPECT_EQ(memo, esperado) << "no solution line";

    // April is now stored with 500.00 and then altered to 499 in the table alone. The diary still
    // gives 500.00, so running May again finds the group but with another balance, and the message
    // quotes both figures.
    mes(4);
    gera();
    conexao().execute("UPDATE " + std::string(c.tabela) + " SET SALDOFINAL = 499 WHERE MES = '04'");
    tela.limpaMemo();
    mes(5);
    gera();
    EXPECT_EQ(linhasDoMemo(c.tipo == 30 ? "ORGAORECEBEDOR(30): SALDO" : "(36)CONTRAPARTIDAVP: SALDO"),
              std::vector<std::string>{c.diferenca});
}

TEST_P(ContrapartidasTest, DetalhamentoNaoZeradoDeContaZeradaNoEncerramento)
{
    const Contrapartida& c = GetParam();
    lanca({.ie = 34, .data = Date(2022, 12, 31), .balco = "111110100", .debito = "1.00"});
    // The debit and the credit of 100.00 bring the account to zero, but their different DATA_XML
    // values put them in two groups, left at 100 and -100. That is the case under test: an account
    // at zero whose details are not.
    Movimento um = entrada(Date(2022, 6, 10), "100.00");
    um.detalhes["DATA_XML"] = Date(2022, 6, 10);
    Movimento dois = entrada(Date(2022, 6, 11), "0", "100.00");
    dois.detalhes["DATA_XML"] = Date(2022, 6, 11);
    lanca(um);
    lanca(dois);
    mes(13);
    gera();
    const auto& memo = tela.memo();
    // The lines below are picked by position, so the size is asserted first: the tag is at index 2
    // and the two details are at 5 and 6, in either order.
    ASSERT_EQ(memo.size(), 11u) << tela.textoMemo();
    EXPECT_EQ(memo[2], c.tagDetalhamento);
    std::vector<std::string> detalhes(memo.begin() + 5, memo.begin() + 7);
    std::sort(detalhes.begin(), detalhes.end());
    std::string segundo = c.detalhe;
    // The second detail is the first with its date and amount changed. The amount is searched from
    // the end because "100" also occurs earlier, in account numbers such as 351110100; a search
    // from the start would change the account instead.
    segundo.replace(segundo.find("10/06/2022"), 10, "11/06/2022");
    segundo.replace(segundo.rfind("100"), 3, "-100");
    EXPECT_EQ(detalhes, (std::vector<std::string>{c.detalhe, segundo}));
}

TEST_P(ContrapartidasTest, FalhaDoProcedimentoDeixaATravaComoEstavaENadaDoTipoMuda)
{
    const Contrapartida& c = GetParam();
    porCodigoAudesp();
    lanca(entrada(Date(2022, 5, 2), "10.00"));
    // This good run leaves two recorded calls for entity 3, one for each type. The recording
    // procedure inserts its row before it counts, so the count includes the call in progress: in
    // the next run type 30 makes call 3 and type 36 makes call 4, and the limit set below picks
    // which of them fails.
    gera();
    // The stored rows are kept for comparison, and asserted to exist, so that "unchanged" after
    // the failure cannot be met by two empty lists.
    const auto antes = gravadas(c.tabela, colunas());
    ASSERT_EQ(antes.size(), 1u) << tela.textoMemo();
    // The file of the good run is removed so that finding one after the failed run could only mean
    // that run had written it.
    std::filesystem::remove(arquivo("_Parte7"));

    // Type 30 calls the procedure before type 36: the failure comes at the first or at the second
    // call for entity 3.
    conexao().execute("INSERT INTO FALHA_NATUREZA (A_PARTIR) VALUES (:N)",
                      db::Params{{"N", std::int64_t{c.tipo == 30 ? 3 : 4}}});
    lanca(entrada(Date(2022, 5, 3), "20.00"));
    tela.limpaMemo();
    gera();

    const std::vector<std::string> erros = linhasDoMemo("ERRO: ");
    ASSERT_EQ(erros.size(), 1u) << tela.textoMemo();
    EXPECT_NE(erros[0].find("Natureza sem evento"), std::string::npos) << erros[0];
    EXPECT_EQ(gravadas(c.tabela, colunas()), antes) << "nothing of the month stored again";
    EXPECT_FALSE(std::filesystem::exists(arquivo("_Parte7")));
    // The failure comes while the lock of entity 3 is lifted, so its date here shows that the lock
    // was put back although the call did not finish.
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 3"), "31/03/2022") << "the lock as it was";
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022");
    EXPECT_EQ(chamadas().back(), "1 05 DIARIO - 2022-03-31") << "the failed call undone, the one before it kept";
}

// The name becomes the end of each test's name. GoogleTest accepts only letters, digits and
// underscores there, and the names must differ, which the nome field of every entry has to
// respect.
INSTANTIATE_TEST_SUITE_P(Tipos, ContrapartidasTest, ::testing::ValuesIn(Tipos),
                         [](const auto& info) { return std::string(info.param.nome); });

// The natures are worked out entity by entity of the AUDESP code, each entity's diary lock lifted
// only for its own call and put back before the next, by each of the two types, in every month the
// run builds.
TEST_F(ProcedimentoNaturezaTeste, UmaChamadaPorEntidadeDentroDaSuaTravaEmCadaTipo)
{
    parte(7);
    porCodigoAudesp();
    lanca({.ie = 34, .data = Date(2022, 12, 31), .balco = "111110100", .debito = "1.00"});
    for (int numero : {5, 14}) {
        // The calls of the previous month are cleared so that each pass compares just its own
        // four: both entities for one type, then both for the other.
        conexao().execute("DELETE FROM CHAMADAS_NATUREZA");
        mes(numero);
        gera();
        const std::string mm = numero == 5 ? "05" : "14";
        const std::string primeira = "1 " + mm + " DIARIO - 2022-03-31";
        // By the second call the lock of entity 1 is back at 2022-04-30 and only that of entity 3
        // is cleared. Lifting both at once, or restoring late, would show "-" in the wrong place.
        const std::string segunda = "3 " + mm + " DIARIO 2022-04-30 -";
        EXPECT_EQ(chamadas(), (std::vector<std::string>{primeira, segunda, primeira, segunda})) << "mês " << numero;
        EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022");
        EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 3"), "31/03/2022");
    }
}

// The database's own working out of the natures (the stand-in of the suite's procedure).
class NaturezaContrapartidaTest : public DetalhesContaCorrenteTeste {
protected:
    void SetUp() override
    {
        DetalhesContaCorrenteTeste::SetUp();
        conta("351110100", "D", "(30)");
        // An account outside types 30 and 36, for the entries that must stay untouched. Its marker
        // "(3)" shares its digit with "(30)", so it also shows that the whole marker counts.
        conta("211110100", "C", "(3)");
    }

    void lancaCom(int ie, const Date& data, const char* balco, const char* debito, const char* credito,
                  const char* natureza, int ug = 1)
    {
        Movimento m{.ie = ie, .data = data, .balco = balco, .debito = debito, .credito = credito, .ug = ug};
        // A null pointer means no nature at all, and the column is then left out of the posting.
        // The test is needed because a std::string cannot be built from a null pointer.
        if (natureza) m.detalhes["NATCONTRAPARTIDA"] = std::string(natureza);
        lanca(m);
    }

    std::vector<std::string> naturezas()
    {
        std::vector<std::string> saida;
        // Sorting by SEQUENCIA makes position n of the result the nth posting of the test, which
        // is how the expected lists are written; "-" stands for a null nature.
        for (const auto& l :
             conexao().query("SELECT COALESCE(NATCONTRAPARTIDA, '-') FROM CONDIA_TCE ORDER BY SEQUENCIA").rows)
            saida.push_back(db::FieldConvert::toText(l[0]));
        return saida;
    }
};

TEST_F(NaturezaContrapartidaTest, MesDeRotinaEncerramentosEntidadeEContasDoTipo)
{
    lancaCom(4, Date(2022, 5, 3), "351110100", "10", "0", nullptr);     // a debit of May: C
    lancaCom(4, Date(2022, 5, 4), "351110100", "0", "10", "C");         // a credit of May, worked out again: D
    lancaCom(4, Date(2022, 4, 4), "351110100", "10", "0", nullptr);     // April: untouched
    lancaCom(4, Date(2022, 5, 5), "211110100", "10", "0", nullptr);     // not an account of types 30 and 36
    lancaCom(4, Date(2022, 5, 6), "351110100", "10", "0", nullptr, 2);  // another entity
    lancaCom(33, Date(2022, 12, 31), "351110100", "10", "0", nullptr);  // the partial closing
    lancaCom(34, Date(2022, 12, 31), "351110100", "0", "10", nullptr);  // the final closing
    const auto executa = [this](const char* mesRef) {
        conexao().execute("EXECUTE PROCEDURE AUDESP_NATCONTRAPARTIDA(1, :MES, 'DIARIO')",
                          db::Params{{"MES", std::string(mesRef)}});
    };
    // The nature is the side opposite to the amount: a debit gives C, a credit D, replacing the C
    // the second entry came with. The calls build on one another, so each later list keeps the
    // earlier results and adds one: month 13 the entry with ie 33, month 14 the one with ie 34.
    executa("05");
    EXPECT_EQ(naturezas(), (std::vector<std::string>{"C", "D", "-", "-", "-", "-", "-"}));
    executa("13");
    EXPECT_EQ(naturezas(), (std::vector<std::string>{"C", "D", "-", "-", "-", "C", "-"}));
    executa("14");
    EXPECT_EQ(naturezas(), (std::vector<std::string>{"C", "D", "-", "-", "-", "C", "D"}));
}

// Only the entries whose nature differs are written (a trigger records each write): an entry
// already right is left alone, a padded or wrong one is written again, May of another year of the
// diary (the last one too) counts as May, and a second call on the same month writes nothing and leaves every entry
// right; alike when the chart has a few accounts of the two types (read account by account) and when
// it has many (read by the date index).
TEST_F(NaturezaContrapartidaTest, SoGravaAsNaturezasQueMudamEDeixaTodasCertas)
{
    // The trigger fires on updates only, so posting the entries and clearing the diary leave no
    // record. A row written twice would be listed twice, even if its value did not change.
    conexao().executeScript("CREATE TABLE GRAVACOES_NATUREZA (SEQUENCIA BIGINT);\n"
                            "SET TERM ^ ;\n"
                            "CREATE TRIGGER TAU_TESTE_NATUREZA FOR CONDIA_TCE ACTIVE AFTER UPDATE POSITION 0 AS\n"
                            "BEGIN INSERT INTO GRAVACOES_NATUREZA VALUES (NEW.SEQUENCIA); END^\n"
                            "SET TERM ; ^\n");
    const auto executa = [this](const char* mesRef) {
        conexao().execute("EXECUTE PROCEDURE AUDESP_NATCONTRAPARTIDA(1, :MES, 'DIARIO')",
                          db::Params{{"MES", std::string(mesRef)}});
    };
    const auto gravadas = [this] {
        std::vector<std::string> saida;
        // The dot makes trailing blanks visible: a nature left padded would read "C ." and not
        // "C.". The value shown is the one the entry has now, not the one at the moment of the
        // write.
        for (const auto& l :
             conexao()
                 .query("SELECT C.NATCONTRAPARTIDA || '.' FROM GRAVACOES_NATUREZA G JOIN CONDIA_TCE C ON "
                        "C.SEQUENCIA = G.SEQUENCIA ORDER BY C.SEQUENCIA")
                 .rows)
            saida.push_back(db::FieldConvert::toText(l[0]));
        return saida;
    };
    // The order of the two passes matters. The 64 extra accounts stay in the chart once added,
    // since only the diary and the record of writes are cleared, so the pass with few accounts has
    // to come first.
    for (const char* plano : {"poucas contas", "muitas contas"}) {
        if (std::string(plano) == "muitas contas")
            for (int i = 0; i < 64; ++i) conta("3611101" + std::to_string(10 + i), "D", "(36)");
        conexao().execute("DELETE FROM CONDIA_TCE");
        conexao().execute("DELETE FROM GRAVACOES_NATUREZA");
        lancaCom(4, Date(2022, 5, 3), "351110100", "10", "0", "C");         // already right: not written
        lancaCom(4, Date(2022, 5, 4), "351110100", "0", "10", "D");         // already right: not written
        lancaCom(4, Date(2022, 5, 5), "351110100", "0", "10", "C");         // wrong: D
        lancaCom(4, Date(2022, 5, 6), "351110100", "10", "0", "C ");        // padded: C
        lancaCom(4, Date(2021, 5, 7), "351110100", "10", "0", nullptr);     // May of the year before: C
        lancaCom(4, Date(2023, 5, 8), "351110100", "0", "10", nullptr);     // May of the year after: D
        lancaCom(4, Date(9999, 5, 9), "351110100", "0", "10", nullptr);     // May of the last year: D
        lancaCom(4, Date(2022, 6, 1), "351110100", "10", "0", nullptr);     // June: untouched
        lancaCom(4, Date(2022, 4, 30), "351110100", "10", "0", nullptr);    // April: untouched
        lancaCom(4, Date(2022, 5, 9), "211110100", "10", "0", nullptr);     // not an account of the types
        lancaCom(34, Date(2022, 12, 31), "351110100", "10", "0", "C");      // the closing, already right
        lancaCom(34, Date(2022, 12, 31), "351110100", "0", "10", nullptr);  // the closing: D
        // The record of writes is not cleared between the two calls. The same five entries after
        // the second one therefore mean that it wrote nothing, not that it wrote the same values
        // again.
        for (int vez = 1; vez <= 2; ++vez) {
            executa("05");
            EXPECT_EQ(naturezas(),
                      (std::vector<std::string>{"C", "D", "D", "C", "C", "D", "D", "-", "-", "-", "C", "-"}))
                << plano << ", chamada " << vez;
            EXPECT_EQ(gravadas(), (std::vector<std::string>{"D.", "C.", "C.", "D.", "D."}))
                << plano << ", chamada " << vez;
        }
        for (int vez = 1; vez <= 2; ++vez) {
            // The list goes on from the five writes of May and gains a single "D.": of the two
            // closing entries the debit already had its C, so only the credit is written.
            executa("14");
            EXPECT_EQ(naturezas(),
                      (std::vector<std::string>{"C", "D", "D", "C", "C", "D", "D", "-", "-", "-", "C", "D"}))
                << plano << ", chamada " << vez;
            EXPECT_EQ(gravadas(), (std::vector<std::string>{"D.", "C.", "C.", "D.", "D.", "D."}))
                << plano << ", chamada " << vez;
        }
    }
}

// A routine month covers its own days of every year of the diary, to its last day whatever its
// length (February of a leap year), and not a day of the months around it; read account by account,
// December of the last year too.
TEST_F(NaturezaContrapartidaTest, MesDeRotinaDoPrimeiroAoUltimoDiaEmCadaAno)
{
    struct Caso {
        const char* mes;
        Date data;
        const char* natureza;  // after the call; "-" untouched
    };
    // The cases sit on both sides of each limit. February ends on the 28th in 2022 and on the 29th
    // in 2024, and 1 March is outside in both years; for December the neighbours are 30 November
    // and 1 January of the next year.
    const std::vector<Caso> casos = {
        {"02", Date(2022, 1, 31), "-"},  {"02", Date(2022, 2, 1), "C"},  {"02", Date(2022, 2, 28), "C"},
        {"02", Date(2022, 3, 1), "-"},   {"02", Date(2024, 2, 29), "C"}, {"02", Date(2024, 3, 1), "-"},
        {"12", Date(2022, 11, 30), "-"}, {"12", Date(2022, 12, 1), "C"}, {"12", Date(2022, 12, 31), "C"},
        {"12", Date(2023, 1, 1), "-"},
    };
    for (const char* plano : {"poucas contas", "muitas contas"}) {
        if (std::string(plano) == "muitas contas")
            for (int i = 0; i < 64; ++i) conta("3611101" + std::to_string(10 + i), "D", "(36)");
        for (const char* mes : {"02", "12"}) {
            conexao().execute("DELETE FROM CONDIA_TCE");
            std::vector<std::string> esperadas;
            for (const Caso& c : casos) {
                if (std::string(c.mes) != mes) continue;
                lancaCom(4, c.data, "351110100", "10", "0", nullptr);
                // The expected nature is added together with its posting, so both lists keep the
                // same order and length whichever cases the month selects.
                esperadas.push_back(c.natureza);
            }
            // 31 December 9999 is the last date a Firebird DATE can hold, so there is no "first
            // day of the next month" to serve as an upper limit for this entry. It still has to
            // get its C.
            if (std::string(plano) == "poucas contas" && std::string(mes) == "12") {
                lancaCom(4, Date(9999, 12, 31), "351110100", "10", "0", nullptr);
                esperadas.push_back("C");
            }
            conexao().execute("EXECUTE PROCEDURE AUDESP_NATCONTRAPARTIDA(1, :MES, 'DIARIO')",
                              db::Params{{"MES", std::string(mes)}});
            EXPECT_EQ(naturezas(), esperadas) << plano << ", mês " << mes;
        }
    }
}

}  // namespace
}  // namespace audesp::teste
