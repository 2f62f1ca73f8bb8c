/*
 * Runs the current-account step for type 1, DisponibilidadeFinanceira, over small diaries and
 * checks the four things it leaves behind: stored rows, XML document, memo lines and file-list
 * states. A test writes postings, picks a month and runs the step; tests that pick none work on
 * month 05. Months 13 and 14 are the partial and final closing of the year. Opening balances come
 * from the diary and are compared with rows stored by earlier runs, so the order of the runs
 * inside a test matters.
 */
#include "ContaCorrenteTeste.h"

#include <algorithm>

namespace audesp::teste {
namespace {

const char* const Tabela = "ADP_CCR_DISPONIBILIDADE";
// Only part 1 is ticked: the file name ends with its suffix.
const std::string Parte1 = "_Parte1";
// The memo is compared character by character, so the widths of these two frame lines count.
const std::string Iguais(97, '=');
const std::string Hifens(97, '-');
// The children of an item in document order, with the nested amounts in brackets. This is the full
// form; an item without application code lacks CodigoAplicacao.
const std::vector<std::string> ElementosDoItem = {
    "Entidade", "FonteRecursos", "CodigoAplicacao", "ContaContabil",
    "MovimentoContabil[SaldoInicial NatInicial MovimentoCredito MovimentoDebito SaldoFinal NatFinal]"};

class DisponibilidadeFinanceiraTest : public ContaCorrenteTeste {
protected:
    void SetUp() override
    {
        // The base set-up goes first, because the lines below change the screen and the chart it
        // works with.
        ContaCorrenteTeste::SetUp();
        for (int parte = 2; parte <= 7; ++parte) marcaParte(parte, false);
        // Part 1 also runs types 2 to 8: the town's second cash account is left to type 1 alone.
        conexao().execute("UPDATE CONPLA_TCE SET ESPECIFIC = '(1)' WHERE BALCO = '111110200'");
    }

    // The file list as far as type 1 goes: the Descritor row and type 1's own (the other types of
    // part 1 add theirs after it).
    std::vector<std::string> lista() const
    {
        // This method hides the base's method of the same name, so the call below has to be
        // qualified; without the class name it would call itself without end.
        std::vector<std::string> linhas;
        for (const std::string& linha : ContaCorrenteTeste::lista())
            if (linha.starts_with("Descritor ") || linha.starts_with("(1)")) linhas.push_back(linha);
        return linhas;
    }

    // The cash of the year: openings of sources 001 and 005 on 1 January, January and February
    // movements of source 001, the partial closing (IE 33) and the final closing (IE 34) on 31
    // December; an account not detailed in month 14 with its opening and its closing.
    void diarioDoCaixa()
    {
        // A posting that names no account or source falls on 111110100 and source 001. That key
        // runs 1000.00 + 200.00 - 50.25 = 1149.75 in January, 849.75 in February, 749.75 after the
        // partial closing and zero after the final one.
        lanca({.ie = 1, .data = Date(2022, 1, 1), .debito = "1000.00"});
        lanca({.ie = 1, .data = Date(2022, 1, 1), .debito = "10.00", .fongrupo = std::string("005")});
        lanca({.data = Date(2022, 1, 15), .debito = "200.00"});
        lanca({.data = Date(2022, 1, 20), .credito = "50.25"});
        lanca({.data = Date(2022, 2, 10), .credito = "300.00"});
        lanca({.ie = 33, .data = Date(2022, 12, 31), .credito = "100.00"});
        lanca({.ie = 34, .data = Date(2022, 12, 31), .credito = "749.75"});
        lanca({.ie = 34, .data = Date(2022, 12, 31), .credito = "10.00", .fongrupo = std::string("005")});
        // Opened with 5.00 and closed with 5.00, this account has a January row but none in month
        // 14.
        lanca({.ie = 1, .data = Date(2022, 1, 1), .balco = "111110300", .debito = "5.00"});
        lanca({.ie = 34, .data = Date(2022, 12, 31), .balco = "111110300", .credito = "5.00"});
    }
};

// A source written with a trailing blank on some postings is the same source to the database's
// groups: one row of the month with the sums of both spellings, in January and in February.
TEST_F(DisponibilidadeFinanceiraTest, FonteComBrancoNoFimEhAMesmaFonteNosGrupos)
{
    lanca({.ie = 1, .data = Date(2022, 1, 1), .debito = "1000.00"});
    lanca({.ie = 1, .data = Date(2022, 1, 1), .debito = "10.00", .fongrupo = std::string("001 ")});
    lanca({.data = Date(2022, 1, 15), .debito = "200.00", .fongrupo = std::string("001 ")});
    lanca({.data = Date(2022, 2, 10), .credito = "300.00"});
    lanca({.data = Date(2022, 2, 11), .credito = "0.50", .fongrupo = std::string("001 ")});
    mes(1);
    executa();
    // Fields of a row: source, application code, account, opening balance and nature, credit,
    // debit, closing balance and nature. Credit stands before debit. Here 1000.00 + 10.00 opens
    // the month, 200.00 is debited and 1210.00 closes it.
    EXPECT_EQ(linhas(Tabela, "01"), std::vector<std::string>{"01|1100000|111110100|1010.00|D|0.00|200.00|1210.00|D"});
    mes(2);
    executa();
    // Credits of 300.00 and 0.50 from the two spellings add up to 300.50, and 1210.00 - 300.50 =
    // 909.50.
    EXPECT_EQ(linhas(Tabela, "02"), std::vector<std::string>{"01|1100000|111110100|1210.00|D|300.50|0.00|909.50|D"});
}

TEST_F(DisponibilidadeFinanceiraTest, MesesUmDoisTrezeEQuatorzeComValoresENaturezasExatos)
{
    diarioDoCaixa();
    mes(1);
    executa();
    // Opening 1000.00 plus 200.00 less 50.25 gives 1149.75. Source 005 and account 111110300 did
    // not move, yet they have rows in January because their openings are dated in it.
    EXPECT_EQ(linhas(Tabela, "01"), (std::vector<std::string>{"01|1100000|111110100|1000.00|D|50.25|200.00|1149.75|D",
                                                              "05|1100000|111110100|10.00|D|0.00|0.00|10.00|D",
                                                              "01|1100000|111110300|5.00|D|0.00|0.00|5.00|D"}))
        << "January: the postings of 1 January are the opening balance, the rest of the month the movement";

    mes(2);
    executa();
    executa();
    EXPECT_EQ(linhas(Tabela, "02"), std::vector<std::string>{"01|1100000|111110100|1149.75|D|300.00|0.00|849.75|D"})
        << "a key without movement gets no row; a second run rewrites the month";

    mes(13);
    executa();
    // The posting with IE 33 is the whole movement of month 13, although the IE 34 postings carry
    // the same date: 849.75 - 100.00 = 749.75. Source 005 has nothing in IE 33 and gets no row.
    EXPECT_EQ(linhas(Tabela, "13"), std::vector<std::string>{"01|1100000|111110100|849.75|D|100.00|0.00|749.75|D"});

    mes(14);
    executa();
    // A balance brought to zero keeps the nature D of the account.
    EXPECT_EQ(linhas(Tabela, "14"), (std::vector<std::string>{"01|1100000|111110100|749.75|D|749.75|0.00|0.00|D",
                                                              "05|1100000|111110100|10.00|D|10.00|0.00|0.00|D"}))
        << "month 14: the final closing is the movement; the account not detailed in month 14 is left out";

    EXPECT_EQ(tela.memo(), std::vector<std::string>{}) << "every month agrees with the month stored before";
    // Five runs so far: month 1, month 2 twice, months 13 and 14. Each adds one log record, the
    // repeated one included.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM PCASP_LOG WHERE TIPO_LANC = 'XML_CORRENTE'"), 5);
    std::vector<std::string> linhasDaLista;
    // The file list is not emptied between runs, so the same pair of rows is expected five times,
    // each with state 1.
    for (int execucao = 0; execucao < 5; ++execucao)
        linhasDaLista.insert(linhasDaLista.end(), {"Descritor 1", "(1)DisponibilidadeFinanceira 1"});
    EXPECT_EQ(lista(), linhasDaLista);
}

// The clean-up after the storing: a stored row whose four amounts are zero goes, whether the month
// stored by this run holds one or an earlier run left it in a month this run only reads.
TEST_F(DisponibilidadeFinanceiraTest, LinhasComOsQuatroValoresZeradosSaemDoMesEDoDocumento)
{
    lanca({.data = Date(2022, 5, 3), .debito = "40.00"});
    // A posting of zero on both sides creates a key of its own for source 005, whose four amounts
    // are then zero.
    lanca({.data = Date(2022, 5, 4), .debito = "0", .credito = "0", .fongrupo = std::string("005")});
    executa();
    EXPECT_EQ(linhas(Tabela, "05"), std::vector<std::string>{"01|1100000|111110100|0.00|D|0.00|40.00|40.00|D"});
    EXPECT_EQ(documento(Parte1).find("<FonteRecursos>05</FonteRecursos>"), std::string::npos);

    // Plants the same kind of zero row straight in the table, as if an earlier run had left it
    // there.
    conexao().execute("INSERT INTO ADP_CCR_DISPONIBILIDADE (CODIGO, PK_ADP_CCR_DISPONIBILIDADE, ENTIDADE_KOVA, "
                      "ENTIDADE_AUDESP, MES, EXERC, FONTERECURSOS, CODIGOAPLICACAO, CONTACONTABIL, SALDOINICIAL, "
                      "NATINICIAL, MOVIMENTOCREDITO, MOVIMENTODEBITO, SALDOFINAL, NATFINAL) VALUES (0, -1, 1, 6291, "
                      "'05', '2022', '05', '1100000', '111110100', 0, 'D', 0, 0, 0, 'D')");
    // With storing switched off, the row of 40.00 expected below is the one the first run stored,
    // and the zero row can go only through the clean-up.
    apurado.gravaTabelas = false;
    executa();
    EXPECT_EQ(linhas(Tabela, "05"), std::vector<std::string>{"01|1100000|111110100|0.00|D|0.00|40.00|40.00|D"})
        << "a run that does not store still cleans the month";
}

TEST_F(DisponibilidadeFinanceiraTest, DocumentoComDescritorEItensNaOrdemDoEsquema)
{
    diarioDoCaixa();
    // A posting without application code is a key apart from the coded one. It brings the items to
    // four and takes index 0, which moves the 1000.00 row to index 1.
    lanca({.data = Date(2022, 1, 25), .debito = "7.00", .vingrupo = std::nullopt, .vincodigo = std::nullopt});
    mes(1);
    // A fixed clock makes the creation date predictable. It has to be set before the run; the time
    // of day does not appear in the date element.
    sessao().Relogio = [] { return DateTime{Date(2022, 2, 3), Time(8, 30, 0)}; };  // the fixture restores the session
    executa();

    LeituraXml xml(documento(Parte1));
    // Fatal, because the checks below dereference the root.
    ASSERT_NE(xml.raiz(), nullptr);
    EXPECT_EQ(LeituraXml::nome(xml.raiz()), "DetalheMovimentoMensal");
    EXPECT_EQ(LeituraXml::atributo(xml.raiz(), "schemaLocation"),
              "http://www.tce.sp.gov.br/audesp/xml/dadoscontabeis ../dadoscontabeis/AUDESP_CONTASCORRENTES_2022_A.XSD");
    EXPECT_EQ(LeituraXml::nomesDosFilhos(xml.caminho("Descritor")),
              (std::vector<std::string>{"gen:AnoExercicio", "gen:TipoDocumento", "gen:Entidade", "gen:Municipio",
                                        "gen:DataCriacaoXML", "gen:MesExercicio"}));
    EXPECT_EQ(xml.texto("Descritor/gen:TipoDocumento"), "BALANCETE-ISOLADO-CONTA-CORRENTE");
    EXPECT_EQ(xml.texto("Descritor/gen:Entidade"), "6291");
    EXPECT_EQ(xml.texto("Descritor/gen:Municipio"), "6291");
    EXPECT_EQ(xml.texto("Descritor/gen:DataCriacaoXML"), "2022-02-03");
    EXPECT_EQ(xml.texto("Descritor/gen:MesExercicio"), "1");

    const auto itensDoTipo = itens(xml, "DisponibilidadeFinanceira");
    // Four keys: source 001 without code, source 001 with code, source 005, and account 111110300.
    // Fatal as well, since items are taken by index.
    ASSERT_EQ(itensDoTipo.size(), 4u);
    EXPECT_EQ(estrutura(itensDoTipo[1]), ElementosDoItem);
    EXPECT_EQ(valores(itensDoTipo[1]),
              "Entidade=6291 FonteRecursos=01 CodigoAplicacao=1100000 ContaContabil=111110100 "
              "SaldoInicial=1000.00 NatInicial=D MovimentoCredito=50.25 MovimentoDebito=200.00 "
              "SaldoFinal=1149.75 NatFinal=D");
    EXPECT_EQ(valores(itensDoTipo[0]),
              "Entidade=6291 FonteRecursos=01 ContaContabil=111110100 SaldoInicial=0.00 "
              "NatInicial=D MovimentoCredito=0.00 MovimentoDebito=7.00 SaldoFinal=7.00 NatFinal=D")
        << "a row without application code has no CodigoAplicacao element";
}

TEST_F(DisponibilidadeFinanceiraTest, EncerramentosRenomeiamRaizEListas)
{
    // With this diary month 13 has one key that moved, source 001, hence the single item expected
    // below.
    diarioDoCaixa();
    mes(13);
    executa();
    LeituraXml treze(documento(Parte1));
    EXPECT_EQ(LeituraXml::nome(treze.raiz()), "DetalheMovimentoMensal_13");
    EXPECT_EQ(treze.texto("Descritor/gen:TipoDocumento"), "BALANCETE-ISOLADO-ENCERRAMENTO-13-CONTA-CORRENTE");
    EXPECT_NE(LeituraXml::atributo(treze.raiz(), "schemaLocation").find("/AUDESP_CONTASCORRENTES_13_2022_A.XSD"),
              std::string::npos);
    // The list is asked for by its plain name in the closing months too; the helper finds it under
    // the name with the suffix, as the items of month 14 show below.
    EXPECT_EQ(itens(treze, "DisponibilidadeFinanceira").size(), 1u);

    mes(14);
    executa();
    LeituraXml quatorze(documento(Parte1));
    EXPECT_EQ(LeituraXml::nome(quatorze.raiz()), "DetalheMovimentoMensal_14");
    // In month 14 the suffix reaches the root, the list and the items, while Descritor keeps its
    // name.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(quatorze.raiz()),
              (std::vector<std::string>{"Descritor", "ContasCorrentes_14"}));
    const auto itensDoTipo = itens(quatorze, "DisponibilidadeFinanceira");
    // Sources 001 and 005 of account 111110100. Account 111110300 also has a final closing, but is
    // not detailed in this month.
    ASSERT_EQ(itensDoTipo.size(), 2u);
    EXPECT_EQ(LeituraXml::nome(itensDoTipo[0]), "DisponibilidadeFinanceira_14");
}

TEST_F(DisponibilidadeFinanceiraTest, LancamentoSemDetalheListadoEGravadoSemCodigoDeAplicacao)
{
    lanca({.data = Date(2022, 5, 3), .debito = "40.00", .vingrupo = std::nullopt, .vincodigo = std::nullopt});
    executa();
    // The test does not choose the control number, so it reads it back; the diary holds one
    // posting, which leaves no doubt about which.
    const std::string controle = texto("SELECT SEQUENCIA FROM CONDIA_TCE");
    // One framed block per faulty posting: heading, type and history, a hyphen line, then a line
    // per empty field. The summary with the field names follows the closing frame.
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{
                  Iguais, "ERRO TAG: (1)DISPONIBILIDADEFINANCEIRA ", "", "",
                  "TIPO DE LANÇAMENTO: LANÇ.ROTINA MENSAL -- EVENTO: 1.01.01 -- GRUPO: 1 -- CONTROLE: " + controle,
                  "HISTÓRICO: LANÇAMENTO DE TESTE", Hifens,
                  "**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio",
                  "**Campo Desdobro do Código de Aplicação (VINCODIGO) não pode ser vazio", Iguais,
                  "(1)DISPONIBILIDADEFINANCEIRA - ERRO: CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO DIÁRIO "
                  "RAZÃO NÃO PODE SER VAZIO"}));
    // The row is stored all the same, with the application code empty between the two bars.
    EXPECT_EQ(linhas(Tabela, "05"), std::vector<std::string>{"01||111110100|0.00|D|0.00|40.00|40.00|D"});
    // State 0 marks the type's row as having errors; the Descritor row is not affected and stays
    // at 1.
    EXPECT_EQ(lista(), (std::vector<std::string>{"Descritor 1", "(1)DisponibilidadeFinanceira 0"}));
    EXPECT_TRUE(std::filesystem::exists(arquivo(Parte1))) << "the builder's findings do not stop the document";
}

// A diary value that does not convert is a memo line and an error on its row: the document is still
// written.
struct CasoValor {
    const char* nome;
    Lancamento lancamento;
    // A line that has to be somewhere in the memo; the test does not forbid others around it.
    const char* linha;
    // The row expected in the table in spite of the error.
    const char* gravada;
};

// GoogleTest finds this overload by its name and argument and uses it to print the case; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const CasoValor& c, std::ostream* saida) { *saida << c.nome; }

class ValorQueNaoConverteTest : public DisponibilidadeFinanceiraTest, public testing::WithParamInterface<CasoValor> {};

TEST_P(ValorQueNaoConverteTest, ValorDoDiarioQueNaoConverteEhLinhaDeErroSemInterromperODocumento)
{
    // Registers X1 as a source, so that the case turns on a known source whose code is not a
    // number.
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('X1', 'FONTE SEM NÚMERO')");
    lanca(GetParam().lancamento);
    executa();
    // The position found is compared with the end of a second memo() call, which works as long as
    // both calls refer to the same list.
    EXPECT_NE(std::find(tela.memo().begin(), tela.memo().end(), GetParam().linha), tela.memo().end())
        << tela.textoMemo();
    EXPECT_EQ(linhas(Tabela, "05"), std::vector<std::string>{GetParam().gravada});
    EXPECT_EQ(lista(), (std::vector<std::string>{"Descritor 1", "(1)DisponibilidadeFinanceira 0"}));
    EXPECT_TRUE(std::filesystem::exists(arquivo(Parte1)));
}

// The two errors leave different traces. Source X1 cannot become a number, so the source column
// stays empty. Group AB1 is reported too, but it is still joined as text with the default 0000 and
// stored as AB10000.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValorQueNaoConverteTest,
    testing::Values(
        CasoValor{"FonteQueNaoEhNumero",
                  Lancamento{.data = Date(2022, 5, 3), .debito = "1.00", .fongrupo = std::string("X1")},
                  "(1)DISPONIBILIDADEFINANCEIRA - ERRO: CAMPO \"FONGRUPO\" DO DIÁRIO COM VALOR INVÁLIDO (X1)",
                  "|1100000|111110100|0.00|D|0.00|1.00|1.00|D"},
        CasoValor{"GrupoDoVinculoQueNaoEhNumero",
                  Lancamento{.data = Date(2022, 5, 3), .debito = "1.00", .vingrupo = std::string("AB1")},
                  "(1)DISPONIBILIDADEFINANCEIRA - ERRO: GRUPO DO VINCULO \"AB1\" NÃO É UM NÚMERO VÁLIDO",
                  "01|AB10000|111110100|0.00|D|0.00|1.00|1.00|D"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(DisponibilidadeFinanceiraTest, NaturezaInvertidaComALinhaDeSolucaoDoMes)
{
    // A credit with no balance before it leaves a debit account with 500.00 on the credit side,
    // which is the inversion reported below.
    lanca({.data = Date(2022, 5, 3), .credito = "500.00"});
    executa();
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{
                  "DISPONIBILIDADE(1): AGRUPAMENTO (UG: 1, CONTA: 111110100, FONTE: 01, VINCULO: 1100000) "
                  "COM SALDO FINAL DE 500.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
                  "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO ROTINA > VERIFICAÇÃO "
                  "E AJUSTE DE SALDOS <DISPONIBILIDADE FINANCEIRA 82111>\" E/OU \"LANÇAMENTO ROTINA > "
                  "VERIFICAÇÃO E AJUSTE DE SALDOS <DISPONIBILIDADE FINANCEIRA SUPERÁVIT>\" E EFETUE OS "
                  "DEVIDOS ACERTOS",
                  std::string(101, '*'), "", ""}));
    // The amount is stored without sign and the nature tells the side: opening 0.00 D, closing
    // 500.00 C.
    EXPECT_EQ(linhas(Tabela, "05"), std::vector<std::string>{"01|1100000|111110100|0.00|D|500.00|0.00|500.00|C"});
    EXPECT_EQ(lista().back(), "(1)DisponibilidadeFinanceira 0");
}

TEST_F(DisponibilidadeFinanceiraTest, SemMesArmazenadoQueTenhaAChaveOSaldoInicialEhApontado)
{
    diarioDoCaixa();
    // January was never run, so no stored month can hold the key. The diary still gives it an
    // opening balance of 1149.75, and that is what gets reported. The other keys do not move in
    // February, have no row and raise no line.
    mes(2);
    executa();
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{"DISPONIBILIDADE(1): AGRUPAMENTO (UG: 1, CONTA: 111110100, FONTE: 01, "
                                       "VINCULO: 1100000) COM SALDO: 1149.75 E NÃO ENCONTRANDO NO XML "
                                       "ANTERIOR!"});
    EXPECT_EQ(lista().back(), "(1)DisponibilidadeFinanceira 0");
}

TEST_F(DisponibilidadeFinanceiraTest, ComparaComOMesArmazenadoMaisRecenteQueTemAChave)
{
    diarioDoCaixa();
    // Gives February a row of source 005, so that the month is still stored once its source 001
    // row is deleted below. A search for the latest stored month, without looking at the key,
    // would stop there.
    lanca({.data = Date(2022, 2, 11), .debito = "1.00", .fongrupo = std::string("005")});
    // March needs a movement of source 001, or the key would get no row and nothing would be
    // compared.
    lanca({.data = Date(2022, 3, 1), .debito = "2.00"});
    mes(1);
    executa();
    mes(2);
    executa();
    conexao().execute("DELETE FROM ADP_CCR_DISPONIBILIDADE WHERE MES = '02' AND FONTERECURSOS = '01'");
    // January closed at 1149.75. Changing it to 1100 forces a difference and shows in the message
    // which month was read.
    conexao().execute("UPDATE ADP_CCR_DISPONIBILIDADE SET SALDOFINAL = 1100 WHERE MES = '01' AND FONTERECURSOS = '01'");
    // Drops the lines of the first two runs, so that the check below sees March alone.
    tela.limpaMemo();
    mes(3);
    executa();
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"DISPONIBILIDADE(1): SALDO DO XML ANTERIOR (1100.00) DIFERENTE DO "
                                                    "SALDO DO DIÁRIO (849.75) (UG: 1, CONTA: 111110100, FONTE: 01, "
                                                    "VINCULO: 1100000)!"})
        << "February lacks the key: January holds it";
    // The opening is 1149.75 - 300.00 = 849.75 and the debit of 2.00 takes it to 851.75; the
    // altered 1100 does not enter the sum.
    EXPECT_EQ(linhas(Tabela, "03"), std::vector<std::string>{"01|1100000|111110100|849.75|D|0.00|2.00|851.75|D"})
        << "the opening balance comes from the diary, the stored month is only compared";
}

TEST_F(DisponibilidadeFinanceiraTest, EncerramentoApontaDetalhamentoComSaldoEmContaZerada)
{
    // The two openings cancel out on the account, 500.00 - 500.00 = 0, while source 001 keeps 500
    // and source 005 keeps -500. The account looks settled and its details are not.
    lanca({.ie = 1, .data = Date(2022, 1, 1), .balco = "111110200", .debito = "500.00"});
    lanca(
        {.ie = 1, .data = Date(2022, 1, 1), .balco = "111110200", .credito = "500.00", .fongrupo = std::string("005")});
    // Puts a final closing posting (IE 34) in the diary on an account outside those whose details
    // are checked here.
    lanca({.ie = 34, .data = Date(2022, 12, 31), .balco = "999999999", .debito = "1.00"});
    for (int numero : {13, 14}) {
        // Both closing months have to report the same block, so the memo starts empty for each.
        tela.limpaMemo();
        mes(numero);
        executa();
        // The comparison copies the first eleven lines, so there must be that many. What follows
        // them may differ between the two months and is not compared here.
        ASSERT_GE(tela.memo().size(), 11u) << numero;
        EXPECT_EQ(
            std::vector<std::string>(tela.memo().begin(), tela.memo().begin() + 11),
            (std::vector<std::string>{
                "", Iguais, "ERRO TAG: (1)DISPONIBILIDADEFINANCEIRA ",
                "OBS: OS DETALHAMENTOS ABAIXO DEVEM SER ZERADOS ", "",
                "CONTA CORRENTE: UG: 1; CONTA CONTABIL: 111110200; FONTE: 001; VINCULO: 110.0000 == SALDO: 500",
                "CONTA CORRENTE: UG: 1; CONTA CONTABIL: 111110200; FONTE: 005; VINCULO: 110.0000 == SALDO: -500", "",
                "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO AUDESP, CLIQUE NO MENU \"LANÇAMENTO FINAL\", \rEM SEGUIDA "
                "NA OPÇÃO \"AJUSTE DE DETALHAMENTO NO 13º <TODOS>\" \rE EFETUE OS ACERTOS",
                Iguais, ""}))
            << numero << "\n"
            << tela.textoMemo();
        EXPECT_EQ(lista().back(), "(1)DisponibilidadeFinanceira 0");
    }
    // In month 14 every key with a balance has a row: the source 005 of the debit account ends in a
    // credit balance, with the solution line of the closing months.
    EXPECT_EQ(tela.memo().at(tela.memo().size() - 4),
              "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO FINAL > VERIFICAÇÃO E AJUSTE DE "
              "SALDOS <DISPONIBILIDADE FINANCEIRA 82111>\"  E EFETUE OS DEVIDOS ACERTOS");
}

TEST_F(DisponibilidadeFinanceiraTest, NoEncerramentoConfereOsDetalhesDosLancamentosDeEncerramento)
{
    // Only VINGRUPO is missing; VINCODIGO keeps its default, so the first field reported is the
    // group.
    lanca({.ie = 33,
           .data = Date(2022, 12, 31),
           .credito = "1.00",
           .fongrupo = std::string("005"),
           .vingrupo = std::nullopt});
    lanca({.ie = 34, .data = Date(2022, 12, 31), .balco = "999999999", .debito = "1.00"});
    mes(13);
    executa();
    // The indexes below follow the framed block of a faulty posting: 1 is the heading, 4 the type
    // of posting, 7 the first empty field.
    ASSERT_GE(tela.memo().size(), 8u) << tela.textoMemo();
    EXPECT_EQ(tela.memo()[1], "ERRO TAG: (1)DISPONIBILIDADEFINANCEIRA ");
    // The posting type is worded for month 13 here, where an ordinary month says MENSAL.
    EXPECT_TRUE(tela.memo()[4].starts_with("TIPO DE LANÇAMENTO: LANÇ.ROTINA 13º -- EVENTO: 1.01.01")) << tela.memo()[4];
    EXPECT_EQ(tela.memo()[7], "**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio");
}

TEST_F(DisponibilidadeFinanceiraTest, EncerramentoFinalAcertaAFonteDoEventoDeEncerramentoAntesDoDetalhe)
{
    // Both the source the postings carry and the one it is changed to are registered before the
    // diary uses them.
    for (const char* fonte : {"919", "91"})
        conexao().execute("INSERT INTO FONGRUPO (FONGRUPO) VALUES (:F)", db::Params{{"F", std::string(fonte)}});
    lanca({.ie = 33,
           .data = Date(2022, 12, 31),
           .credito = "5.00",
           .fongrupo = std::string("919"),
           .vingrupo = std::string("190"),
           .evento = "8.13-01"});
    // Same source and group as the posting above with another event. It must keep 919, which shows
    // that the event takes part in the choice and not the source alone.
    lanca({.ie = 33,
           .data = Date(2022, 12, 31),
           .credito = "6.00",
           .fongrupo = std::string("919"),
           .vingrupo = std::string("190"),
           .evento = "8.13-02"});
    lanca({.ie = 34, .data = Date(2022, 12, 31), .balco = "999999999", .debito = "1.00"});
    mes(14);
    executa();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDIA_TCE WHERE FONGRUPO = '91' AND EVENTO = '8.13-01'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDIA_TCE WHERE FONGRUPO = '919' AND EVENTO = '8.13-02'"), 1);
    // The IE 33 postings count as opening balance in month 14, so there is no movement. The first
    // row already carries source 91, so the diary was corrected before the details were added up.
    // Credits on a debit account give nature C.
    EXPECT_EQ(linhas(Tabela, "14"), (std::vector<std::string>{"91|1900000|111110100|5.00|C|0.00|0.00|5.00|C",
                                                              "919|1900000|111110100|6.00|C|0.00|0.00|6.00|C"}));
    // The run has just changed a posting of December, and the entity's TRAVADIARIO must read 30
    // April 2022 afterwards.
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022");
}

// Regression: after a refused save the document carried the rows the table still held from the
// previous run; the kind now emits no item, and the memo says so.
TEST_F(DisponibilidadeFinanceiraTest, GravacaoRecusadaMantemAsLinhasAnterioresDoMes)
{
    auto& c = conexao();
    // Stands for the previous run: a closing balance of 9.00 that cannot be mistaken for the 40.00
    // of this run's posting.
    c.execute(
        "INSERT INTO ADP_CCR_DISPONIBILIDADE (PK_ADP_CCR_DISPONIBILIDADE, CODIGO, ENTIDADE_KOVA, ENTIDADE_AUDESP, "
        "MES, EXERC, FONTERECURSOS, CODIGOAPLICACAO, CONTACONTABIL, SALDOINICIAL, NATINICIAL, MOVIMENTOCREDITO, "
        "MOVIMENTODEBITO, SALDOFINAL, NATFINAL) VALUES (-1, 0, 1, 6291, '05', '2022', '01', '1100000', "
        "'111110100', 0, 'D', 0, 9, 9, 'D')");
    // The trigger refuses rows of account 111110300 and lets the others in, so the save fails
    // partway. SET TERM changes the terminator while the trigger is created, because its body
    // contains semicolons.
    c.executeScript("CREATE EXCEPTION E_TESTE_CCR 'linha recusada';\n"
                    "SET TERM ^ ;\n"
                    "CREATE TRIGGER TBI_TESTE_CCR FOR ADP_CCR_DISPONIBILIDADE ACTIVE BEFORE INSERT POSITION 5 AS\n"
                    "BEGIN IF (NEW.CONTACONTABIL = '111110300') THEN EXCEPTION E_TESTE_CCR; END^\n"
                    "SET TERM ; ^\n");
    lanca({.data = Date(2022, 5, 3), .debito = "40.00"});
    lanca({.data = Date(2022, 5, 3), .balco = "111110300", .debito = "3.00"});
    executa();
    // The 40.00 row would have been accepted on its own, yet it is absent and the 9.00 row is
    // still there: one refused row undoes the whole replacement of the month.
    EXPECT_EQ(linhas(Tabela, "05"), std::vector<std::string>{"01|1100000|111110100|0.00|D|0.00|9.00|9.00|D"})
        << "the month keeps the rows it had";
    // The refused row is a line of the run, translated, not a box per row.
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{
                  "ERRO: linha recusada",
                  "DISPONIBILIDADE(1): ERRO AO GRAVAR A TABELA DE DISPONIBILIDADE (ADP_CCR_DISPONIBILIDADE)!",
                  "(1)DisponibilidadeFinanceira: NENHUM ITEM FOI INCLUÍDO NO ARQUIVO, POIS A GRAVAÇÃO DA TABELA "
                  "ADP_CCR_DISPONIBILIDADE FOI RECUSADA!"}));
    EXPECT_EQ(mensais().ERROR, 1);
    EXPECT_EQ(lista().back(), "(1)DisponibilidadeFinanceira 0");
    // Boxes can be recorded in two places, the session's dialog calls and the list read below, and
    // both are searched for the database's message.
    for (const auto& chamada : sessaoDialogos->chamadas)
        EXPECT_EQ(chamada.texto.find("linha recusada"), std::string::npos) << "no box for the refused row";
    for (const std::string& texto : dialogos())
        EXPECT_EQ(texto.find("linha recusada"), std::string::npos) << "no box for the refused row";
    // The document is still written, with its list of this type empty.
    LeituraXml xml(documento(Parte1));
    EXPECT_EQ(itens(xml, "DisponibilidadeFinanceira").size(), 0u) << "the table's rows are the previous run's";
}

TEST_F(DisponibilidadeFinanceiraTest, CancelarNoMeioDasLinhasGuardaAsJaFeitasENaoGravaOArquivo)
{
    // Two accounts make two rows to store, so that there is a second one left to skip after the
    // cancellation.
    lanca({.data = Date(2022, 5, 3), .debito = "40.00"});
    lanca({.data = Date(2022, 5, 3), .balco = "111110300", .debito = "3.00"});
    // "Cancelar" pressed while the first movement row is being stored (the builder's file-list row
    // processes events once before the rows).
    int eventos = 0;
    tela.aoProcessarEventos = [this, &eventos] {
        // Events count only while type 1's row is the last of the file list, and the counter moves
        // last in the condition. The first such event belongs to the list row itself and the
        // second to the first movement row, where the cancellation is asked for.
        if (!tela.linhas().empty() && tela.linhas().back().descricao == "(1)DisponibilidadeFinanceira" &&
            ++eventos == 2)
            tela.pedeCancelamento();
    };
    executa();
    // The row being stored when the request came is finished and stays; account 111110300 is never
    // reached.
    EXPECT_EQ(linhas(Tabela, "05"), std::vector<std::string>{"01|1100000|111110100|0.00|D|0.00|40.00|40.00|D"});
    EXPECT_FALSE(std::filesystem::exists(arquivo(Parte1)));
    // A cancelled run leaves neither a document nor a log record.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM PCASP_LOG WHERE TIPO_LANC = 'XML_CORRENTE'"), 0);
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
    EXPECT_EQ(dialogos(), std::vector<std::string>{}) << "the loop asks nothing";
}

TEST_F(DisponibilidadeFinanceiraTest, PacoteConjuntoEmiteAsLinhasDeTodasAsEntidadesNaOrdemDeCodigo)
{
    // A row of entity 2, with AUDESP code 6292 and no application code, loaded straight into the
    // table as another entity's earlier result.
    conexao().execute("INSERT INTO ADP_CCR_DISPONIBILIDADE (PK_ADP_CCR_DISPONIBILIDADE, CODIGO, ENTIDADE_KOVA, "
                      "ENTIDADE_AUDESP, MES, EXERC, FONTERECURSOS, CONTACONTABIL, SALDOINICIAL, NATINICIAL, "
                      "MOVIMENTOCREDITO, MOVIMENTODEBITO, SALDOFINAL, NATFINAL) VALUES (-1, 0, 2, 6292, '05', '2022', "
                      "'05', '111110100', 1, 'D', 0, 0, 1, 'D')");
    lanca({.data = Date(2022, 5, 3), .debito = "40.00"});
    executa();
    EXPECT_EQ(itens(LeituraXml(documento(Parte1)), "DisponibilidadeFinanceira").size(), 1u)
        << "the isolated package emits the entity's own rows";

    // Switches from the isolated package to the joint one and runs again; the entity's own row is
    // written anew and does not appear twice.
    pacote(1);
    executa();
    LeituraXml xml(documento(Parte1));
    const auto itensDoTipo = itens(xml, "DisponibilidadeFinanceira");
    ASSERT_EQ(itensDoTipo.size(), 2u);
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(itensDoTipo[0], "Entidade")), "6292");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(itensDoTipo[1], "Entidade")), "6291");
    // The prefix E2: marks a row of an entity other than 1. Its application code is NULL and shows
    // as an empty field.
    EXPECT_EQ(linhas(Tabela, "05"), (std::vector<std::string>{"E2:05||111110100|1.00|D|0.00|0.00|1.00|D",
                                                              "01|1100000|111110100|0.00|D|0.00|40.00|40.00|D"}))
        << "the other entity's rows stay as they were loaded";
}

TEST_F(DisponibilidadeFinanceiraTest, SemRegrasDeCadastroOLogDizQueOsCodigosNaoForamConferidos)
{
    // Takes away the registration rules the fixture installs, so there is nothing to check the
    // codes against.
    mensais().Verificacoes = nullptr;
    lanca({.data = Date(2022, 5, 3), .debito = "40.00"});
    lanca({.data = Date(2022, 5, 4), .debito = "1.00", .fongrupo = std::string("005")});
    executa();
    // One line for the run, even though two postings with different sources went unchecked.
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{"AS REGRAS DE CADASTRO DO AUDESP NÃO ESTÃO INSTALADAS: OS CÓDIGOS DE "
                                       "APLICAÇÃO NÃO FORAM CONFERIDOS!"});
    EXPECT_EQ(linhas(Tabela, "05").size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(arquivo(Parte1)));
}

TEST_F(DisponibilidadeFinanceiraTest, CodigoDeAplicacaoInvalidoApontadoNasDuasConferencias)
{
    // Makes the fixture's rules refuse group 220, which the posting below uses.
    regras->gruposInvalidos = {"220"};
    lanca({.data = Date(2022, 5, 3), .debito = "40.00", .vingrupo = std::string("220")});
    executa();
    // The same finding is expected twice, once from the type's own check and once from the check
    // of the accounts module.
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{
                  "(1)DISPONIBILIDADEFINANCEIRA - ERRO: GRUPO DO VINCULO 220INVÁLIDO PARA O AUDESP",
                  "ERRO: MÓDULO CONTAS - CÓDIGO DE APLICAÇÃO INVÁLIDO GRUPO DO VINCULO 220INVÁLIDO PARA O AUDESP"}));
    // Group 220 and the default 0000 form 2200000; the refused code is stored as it is and the
    // error shows in the file list.
    EXPECT_EQ(linhas(Tabela, "05"), std::vector<std::string>{"01|2200000|111110100|0.00|D|0.00|40.00|40.00|D"});
    EXPECT_EQ(lista().back(), "(1)DisponibilidadeFinanceira 0");
}

TEST_F(DisponibilidadeFinanceiraTest, PorCodigoAudespAsEntidadesDoCodigoFormamUmaLinha)
{
    auto& c = conexao();
    // Entity 3 shares code 6291 with entity 1, so the two are to be added together.
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES (3, 'FUNDO', 2, 6291, 'S')");
    for (int empresa : {1, 3})
        c.execute("INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA) VALUES (-1, :F, :E)",
                  db::Params{{"F", std::int64_t{empresa}}, {"E", std::int64_t{empresa}}});
    lanca({.data = Date(2022, 5, 3), .debito = "10.00"});
    lanca({.data = Date(2022, 5, 4), .debito = "5.00", .ug = 3});
    // Entity 2 answers to 6292; its 7.00 must stay out of the sum.
    lanca({.data = Date(2022, 5, 4), .debito = "7.00", .ug = 2});
    apurado.porCodigoAudesp = true;
    apurado.codigoAudesp = 6291;
    executa();
    // 10.00 of entity 1 and 5.00 of entity 3 make 15.00. The row has no entity prefix, so it is
    // stored under entity 1.
    EXPECT_EQ(linhas(Tabela, "05"), std::vector<std::string>{"01|1100000|111110100|0.00|D|0.00|15.00|15.00|D"})
        << "stored under the town hall of the code; the chamber's posting is another code";
    const LeituraXml xml(documento(Parte1));
    const auto itensDoTipo = itens(xml, "DisponibilidadeFinanceira");
    ASSERT_EQ(itensDoTipo.size(), 1u);
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(itensDoTipo[0], "Entidade")), "6291");
}

// Regression: by AUDESP code the rows were stored under the town hall of the code but removed and read
// back under the entity chosen in the window: they piled up from run to run and the document of the
// chosen entity came out without them.
TEST_F(DisponibilidadeFinanceiraTest, PorCodigoAudespOutraEntidadeDoCodigoAcumulavaLinhasESaiaVazia)
{
    auto& c = conexao();
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP, TRAVA) VALUES "
              "(3, 'FUNDO', 2, 6291, 'S', '2022-12-31')");
    lanca({.data = Date(2022, 5, 3), .debito = "10.00"});
    lanca({.data = Date(2022, 5, 4), .debito = "5.00", .ug = 3});
    // The window now asks for entity 3, whereas the test before kept the default entity with the
    // same code.
    pedido.entidade = 3;
    apurado.porCodigoAudesp = true;
    apurado.codigoAudesp = 6291;
    // The second pass is the one that would show rows piling up: storing and removing have to use
    // the same entity for a single row to remain.
    for (int vez = 1; vez <= 2; ++vez) {
        executa();
        // The prefix E3: shows the row stored under the chosen entity, with the 15.00 of both
        // entities.
        EXPECT_EQ(linhas(Tabela, "05"), std::vector<std::string>{"E3:01|1100000|111110100|0.00|D|0.00|15.00|15.00|D"})
            << "run " << vez;
        EXPECT_EQ(itens(LeituraXml(documento(Parte1)), "DisponibilidadeFinanceira").size(), 1u) << "run " << vez;
    }
}

TEST_F(DisponibilidadeFinanceiraTest, ModoSoDeLeituraEmiteAsLinhasGuardadasSemGravar)
{
    auto& c = conexao();
    // Each fragment fills ENTIDADE_KOVA, ENTIDADE_AUDESP and FONTERECURSOS, in the order of the
    // column list below.
    for (const char* linha : {"1, 6291, '01'", "2, 6292, '05'"})
        c.execute(std::string("INSERT INTO ADP_CCR_DISPONIBILIDADE (PK_ADP_CCR_DISPONIBILIDADE, CODIGO, ENTIDADE_KOVA, "
                              "ENTIDADE_AUDESP, FONTERECURSOS, MES, EXERC, CONTACONTABIL, SALDOINICIAL, NATINICIAL, "
                              "MOVIMENTOCREDITO, MOVIMENTODEBITO, SALDOFINAL, NATFINAL) VALUES (-1, 0, ") +
                  linha + ", '05', '2022', '111110100', 1, 'D', 0, 0, 1, 'D')");
    // This posting would produce a row with 40.00 if the step computed anything, so its absence
    // proves that the diary was not used.
    lanca({.data = Date(2022, 5, 3), .debito = "40.00"});
    pacote(1);
    apurado.isolado = apurado.gravaTabelas = false;
    apurado.somenteLeitura = true;
    // Taken before the run, so the comparison covers whole rows and not just their number.
    const auto antes = linhas(Tabela, "05");
    executa();
    EXPECT_EQ(linhas(Tabela, "05"), antes) << "nothing is computed nor stored";
    // Two items, one for each entity: the joint package takes the stored rows as they are.
    EXPECT_EQ(itens(LeituraXml(documento(Parte1)), "DisponibilidadeFinanceira").size(), 2u);
    EXPECT_EQ(lista(), (std::vector<std::string>{"Descritor 1", "(1)DisponibilidadeFinanceira 1"}));
}

}  // namespace
}  // namespace audesp::teste
