// Type 12, the disbursement schedule, in its two forms: with the client's switch VINC_CRODES_AUDESP
// the application code is a detail of the schedule; without it, it takes no part.

#include "EmpenhoTeste.h"

namespace audesp::teste {
namespace {

const char* const Tabela = "ADP_CCR_CRODES";
// A std::string and not a char pointer, so that an expected row can be built as literal + Conta;
// two char pointers cannot be added.
const std::string Conta = "821110100";
// The shape that estrutura() gives for the nested element: names without values, in document
// order.
const std::string Movimento =
    "MovimentoContabil[SaldoInicial NatInicial MovimentoCredito MovimentoDebito SaldoFinal NatFinal]";

// The stored row of expense group 3 with its source, code and month, credited by the amount.
std::string linha(const char* fonte, const char* codigo, const char* mes, const char* valor)
{
    // The amount appears twice, as the credit and as the closing balance, because the opening is
    // 0.00 and there is no debit. For example, linha("01", "", "5", "11.00") gives
    // 3|01||5|821110100|0.00|C|11.00|0.00|11.00|C.
    return std::string("3|") + fonte + "|" + codigo + "|" + mes + "|" + Conta + "|0.00|C|" + valor + "|0.00|" + valor +
           "|C";
}

// The client's switch, read by the next run.
void chaveDoCliente(EmpenhoTeste& teste, bool vinculo)
{
    // There is no WHERE clause, so the switch changes in every row of CADCLI.
    teste.conexao().execute("UPDATE CADCLI SET VINC_CRODES_AUDESP = :S",
                            db::Params{{"S", std::string(vinculo ? "S" : "N")}});
    // Closing the query makes the next run read the client again; left open, it could go on
    // serving the old switch.
    teste.dm().QrCliente.close();
}

// One parameter of CronogramaTest: the switch and all that the same five postings must produce
// under it.
struct Forma {
    // Becomes the suffix of the test's name, so it must be unique in the suite and hold just
    // letters, digits or underscores.
    const char* nome;
    bool vinculo;
    std::vector<std::string> gravadas;
    std::vector<std::string> memo;
    // The number that ends the type's line in the list: 0 in the form that reports errors, 1 in
    // the one whose memo stays empty.
    int status;
    std::vector<std::string> codigosEmitidos;  // the items' CodigoAplicacao, "-" for none
    std::string primeiroItem;
};

// GoogleTest finds this overload by the argument's type and shows the name in failures instead of
// the bytes of the struct.
void PrintTo(const Forma& f, std::ostream* saida) { *saida << f.nome; }

class CronogramaTest : public EmpenhoTeste, public testing::WithParamInterface<Forma> {
protected:
    void SetUp() override
    {
        EmpenhoTeste::SetUp();
        // The sources the test's postings use. In the stored rows 1 appears as 01, while 91 and
        // 123 stay as they are.
        for (const char* fonte : {"1", "91", "123"})
            conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES (:F, 'FONTE')",
                              db::Params{{"F", std::string(fonte)}});
        // The switch is set after the base SetUp, since it needs the connection, and before any
        // run.
        chaveDoCliente(*this, GetParam().vinculo);
    }

    // `mes` is the month the amount is scheduled for, a detail of the row; it is independent of
    // the month being generated.
    void cronograma(const char* fonte, std::optional<std::string> grupo, std::optional<std::string> desdobro,
                    const char* mes, const char* valor)
    {
        lanca(LancamentoDetalhado{.balco = Conta,
                                  .credito = valor,
                                  .fongrupo = std::string(fonte),
                                  .vingrupo = std::move(grupo),
                                  .vincodigo = std::move(desdobro),
                                  .mes = std::string(mes)});
    }
};

TEST_P(CronogramaTest, CodigoDeAplicacaoSoEhDetalheComAChaveDoCliente)
{
    // Group 110 is declared invalid to show that the check depends on the switch: with it two
    // lines are written, one for each posting of group 110, and without it none. The rows are
    // stored in both cases.
    regras->gruposInvalidos = {"110"};
    // Code 001.002 is stored as 1100000, the same code that 110.0000 below gives. With the switch
    // the two postings still form two rows, 10.00 and 1.00, so rows are grouped by the diary's
    // codes and not by the stored one.
    cronograma("1", std::string("001"), std::string("002"), "05", "10.00");
    // The blanks around 001 are dropped: the stored code is 110001.
    cronograma("91", std::string("110"), std::string(" 001 "), "05", "20.00");
    cronograma("123", std::nullopt, std::nullopt, "05", "30.00");
    // Scheduled for June but generated in May's run: it gets a row of its own, with month 6,
    // beside the 30.00 of month 5.
    cronograma("123", std::nullopt, std::nullopt, "06", "40.00");
    cronograma("1", std::string("110"), std::string("0000"), "05", "1.00");
    executaMes(5);

    EXPECT_EQ(gravadas(Tabela, "05"), GetParam().gravadas);
    EXPECT_EQ(tela.memo(), GetParam().memo);
    const auto linhas = lista();
    EXPECT_NE(
        std::find(linhas.begin(), linhas.end(), "(12)CronogramaDesembolsoMensal " + std::to_string(GetParam().status)),
        linhas.end());

    LeituraXml xml(documentoDaParte());
    std::vector<std::string> codigos;
    for (const xmlNode* item : itens(xml, "CronogramaDesembolsoMensal")) {
        const xmlNode* codigo = LeituraXml::filho(item, "CodigoAplicacao");
        codigos.push_back(codigo ? LeituraXml::texto(codigo) : "-");
        // CodigoAplicacao has a fixed place between FonteRecursos and Mes. When there is no code
        // the element is left out, not written empty, so the expected structure is built for each
        // item.
        std::vector<std::string> esperada{"Entidade", "GrupoDespesa", "FonteRecursos"};
        if (codigo) esperada.push_back("CodigoAplicacao");
        esperada.insert(esperada.end(), {"Mes", "ContaContabil", Movimento});
        EXPECT_EQ(estrutura(item), esperada);
    }
    EXPECT_EQ(codigos, GetParam().codigosEmitidos);
    // Stops the test here, because taking item 0 of an empty list would be undefined.
    ASSERT_FALSE(itens(xml, "CronogramaDesembolsoMensal").empty());
    EXPECT_EQ(valores(itens(xml, "CronogramaDesembolsoMensal")[0]), GetParam().primeiroItem);
}

const std::string GrupoInvalido = "(12)CRONOGRAMADESEMBOLSOMENSAL - ERRO: GRUPO DO VINCULO 110INVÁLIDO PARA O AUDESP";

INSTANTIATE_TEST_SUITE_P(
    Formas, CronogramaTest,
    testing::Values(
        Forma{"ComVinculo",
              true,
              {linha("123", "", "5", "30.00"), linha("123", "", "6", "40.00"), linha("01", "1100000", "5", "10.00"),
               linha("91", "110001", "5", "20.00"), linha("01", "1100000", "5", "1.00")},
              {GrupoInvalido, GrupoInvalido},
              0,
              {"-", "-", "1100000", "110001", "1100000"},
              "Entidade=6291 GrupoDespesa=3 FonteRecursos=123 Mes=5 ContaContabil=821110100 SaldoInicial=0.00 "
              "NatInicial=C MovimentoCredito=30.00 MovimentoDebito=0.00 SaldoFinal=30.00 NatFinal=C"},
        Forma{"SemVinculo",
              false,
              {linha("01", "", "5", "11.00"), linha("123", "", "5", "30.00"), linha("123", "", "6", "40.00"),
               linha("91", "", "5", "20.00")},
              {},
              1,
              {"-", "-", "-", "-"},
              "Entidade=6291 GrupoDespesa=3 FonteRecursos=01 Mes=5 ContaContabil=821110100 SaldoInicial=0.00 "
              "NatInicial=C MovimentoCredito=11.00 MovimentoDebito=0.00 SaldoFinal=11.00 NatFinal=C"}),
    [](const auto& info) { return std::string(info.param.nome); });

// A form of the type and the memo lines it writes.
struct LinhasDaForma {
    const char* nome;
    bool vinculo;
    // Used by two suites: the check of missing details puts these lines inside a larger block,
    // while the consistency test takes them as the whole memo.
    std::vector<std::string> linhas;
};

void PrintTo(const LinhasDaForma& f, std::ostream* saida) { *saida << f.nome; }

// The check of missing details reports the application code with the switch only, and the code takes
// no part in selecting the postings.
class VerificacaoCronogramaTest : public EmpenhoTeste, public testing::WithParamInterface<LinhasDaForma> {};

TEST_P(VerificacaoCronogramaTest, LancamentoSemGrupoDeDespesaListadoComOuSemOCodigoDeAplicacao)
{
    chaveDoCliente(*this, GetParam().vinculo);
    lanca(LancamentoDetalhado{.balco = Conta,
                              .credito = "5.00",
                              .vingrupo = std::nullopt,
                              .vincodigo = std::nullopt,
                              .grupoDes = std::nullopt});
    // Lacks the application code but keeps the default expense group 3. It must not be listed,
    // even with the switch on, because a missing code alone does not select a posting.
    lanca(LancamentoDetalhado{.balco = Conta, .credito = "6.00", .vingrupo = std::nullopt, .vincodigo = std::nullopt});
    executaMes(5);

    // The lines of the block depend on the form; the closing error about GRUPO_DES is the same in
    // both and comes after it.
    std::vector<std::string> esperado = blocoDeVerificacao("(12)CRONOGAMADESEMBOLSOMENSAL", {1}, GetParam().linhas);
    esperado.push_back(
        "(12)CRONOGRAMADESEMBOLSOMENSAL - ERRO: CAMPO \"GRUPO_DES\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!");
    EXPECT_EQ(tela.memo(), esperado) << tela.textoMemo();
    // Both forms store the same rows because neither posting has a code. The missing expense group
    // and the missing code show as empty columns.
    EXPECT_EQ(gravadas(Tabela, "05"), (std::vector<std::string>{
                                          "|001||5|" + Conta + "|0.00|C|5.00|0.00|5.00|C",
                                          "3|001||5|" + Conta + "|0.00|C|6.00|0.00|6.00|C",
                                      }))
        << "a posting without expense group is stored without it";
}

INSTANTIATE_TEST_SUITE_P(
    Formas, VerificacaoCronogramaTest,
    testing::Values(LinhasDaForma{"ComVinculo",
                                  true,
                                  {"**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio",
                                   "**Campo Desdobro do Código de Aplicação (VINCODIGO) não pode ser "
                                   "vazio",
                                   "**Campo Grupo da Despesa (GRUPO_DES) não pode ser vazio"}},
                    LinhasDaForma{"SemVinculo", false, {"**Campo Grupo da Despesa (GRUPO_DES) não pode ser vazio"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The consistency lines of both forms and the fixed closing line after an inverted nature.
class ConsistenciaCronogramaTest : public EmpenhoTeste, public testing::WithParamInterface<LinhasDaForma> {};

TEST_P(ConsistenciaCronogramaTest, ApontaSaldosDoMesAnteriorENaturezaInvertidaNaFormaDoCliente)
{
    chaveDoCliente(*this, GetParam().vinculo);
    // No schedule month is given, so the default applies, which the expected lines show as month
    // 5.
    lanca(LancamentoDetalhado{.data = Date(2022, 4, 5), .balco = Conta, .credito = "100.00"});
    lanca(LancamentoDetalhado{.data = Date(2022, 4, 5), .balco = Conta, .credito = "50.00", .mes = std::string("07")});
    // April is run for real so that its rows exist; the two statements below then spoil them. MES
    // is the month of the run and MESCRODES the month of the schedule.
    executaMes(4);
    // Stored 90.00 against 100.00 in the diary gives the line about differing balances.
    conexao().execute("UPDATE ADP_CCR_CRODES SET SALDOFINAL = 90 WHERE MES = '04' AND MESCRODES = 5");
    // With the row for month 7 gone, the 50.00 that April left in the diary has nothing to match,
    // which gives the line about a balance not found.
    conexao().execute("DELETE FROM ADP_CCR_CRODES WHERE MES = '04' AND MESCRODES = 7");
    lanca(LancamentoDetalhado{.balco = Conta, .credito = "1.00"});
    // Month 6 has no earlier balance, so this debit of 20.00 alone turns a balance of credit
    // nature over.
    lanca(LancamentoDetalhado{.balco = Conta, .debito = "20.00", .mes = std::string("06")});
    lanca(LancamentoDetalhado{.balco = Conta, .credito = "1.00", .mes = std::string("07")});
    // Drops what April's run may have written, since the comparison below covers the whole memo.
    tela.limpaMemo();
    executaMes(5);
    EXPECT_EQ(tela.memo(), GetParam().linhas);
}

// Shared by both forms because this message does not name the application code, even with the
// switch on.
const std::string NaoEncontrado = "CRONOGRAMADESEMBOLSOMENSAL(12): CRONOGRAMA >=821110100 GRUPO DESPESA: 3, FONTE DE "
                                  "RECURSO: 001, MÊS DE REF.: 7 COM SALDO DE 50.00 E NÃO ENCONTRANDO NO XML ANTERIOR!";
const std::string SolucaoCronograma =
    "ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO ROTINA > VERIFICAÇÃO E "
    "AJUSTE DE SALDOS <CRONOGRAMA DE DESEMBOLSO>\" E EFETUE OS DEVIDOS ACERTOS";

// The forms differ just in the first two lines, where the switch adds the application code. The
// lines run in the order of the schedule months 5, 6 and 7, not by kind of problem.
INSTANTIATE_TEST_SUITE_P(
    Formas, ConsistenciaCronogramaTest,
    testing::Values(
        LinhasDaForma{
            "ComVinculo",
            true,
            {"CRONOGRAMADESEMBOLSOMENSAL(12): SALDO DO XML ANTERIOR (90.00) DIFERENTE DO SALDO DO DIÁRIO "
             "(100.00) PARA O CRONOGRAMA >= GRUPO DESPESA: 3, FONTE DE RECURSO: 001, CODIGO DE APLICAÇÃO: "
             "1100000, MÊS DE REF.: 5, CONTA CONTABIL: 821110100, ENTIDADE KOVA: 1!",
             "CRONOGRAMADESEMBOLSOMENSAL(12): CRONOGRAMA >=821110100 GRUPO DESPESA: 3, FONTE DE RECURSO: 001, "
             "CÓD. APLICAÇÃO: 1100000, MÊS DE REF.: 6 COM SALDO FINAL DE 20.00 INVERTIDO EM RELAÇÃO A SUA "
             "NATUREZA!",
             NaoEncontrado, SolucaoCronograma, std::string(101, '*'), "", ""}},
        LinhasDaForma{
            "SemVinculo",
            false,
            {"CRONOGRAMADESEMBOLSOMENSAL(12): SALDO DO XML ANTERIOR (90.00) DIFERENTE DO SALDO DO DIÁRIO "
             "(100.00) PARA O CRONOGRAMA >= GRUPO DESPESA: 3, FONTE DE RECURSO: 001, MÊS DE REF.: 5, CONTA "
             "CONTABIL: 821110100, ENTIDADE KOVA: 1!",
             "CRONOGRAMADESEMBOLSOMENSAL(12): CRONOGRAMA >=821110100 GRUPO DESPESA: 3, FONTE DE RECURSO: 001, "
             "MÊS DE REF.: 6 COM SALDO FINAL DE 20.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
             NaoEncontrado, SolucaoCronograma, std::string(101, '*'), "", ""}}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
