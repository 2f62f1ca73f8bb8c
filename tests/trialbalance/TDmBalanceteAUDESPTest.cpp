/*
 * Exercises the trial-balance module against the test database: the grouping of entities by AUDESP
 * code, the warning before a consolidated balance, the stored parameters, the diary accounts
 * absent from the chart and the editable balance query. Each test writes its rows by SQL, calls
 * the module and then checks the result, the module's state, the recorded dialogs or the table
 * itself. Answers to a question must be queued before the call that asks it. The code and flag set
 * by VERIFICA_MESMO_CODIGO_AUDESP stay in the module and affect later calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BalanceteTeste.h"
#include "common/Texto.h"
#include "data/Valores.h"

namespace audesp::teste {
namespace {

using db::Params;
using Linhas = std::vector<std::string>;

// Flag and code are expected separately because they do not move together: some cases switch the
// flag off and yet keep the earlier code.
struct CasoMesmoCodigo {
    const char* nome;
    const char* estado;
    const char* tipoBalanco;  // CADCLI.ADP_TIPOBALANC
    int tipo;                 // the calculation's scope
    const char* entidade;
    int codigoDaEntidade3;
    bool esperado;
    int codigoEsperado;  // 200, the code of the first call, when the flag is off by the client
};

void PrintTo(const CasoMesmoCodigo& caso, std::ostream* os) { *os << caso.nome; }

class MesmoCodigoTest : public BalanceteTeste, public testing::WithParamInterface<CasoMesmoCodigo> {};

TEST_P(MesmoCodigoTest, DecideSeOCalculoCobreAsEntidadesDoCodigo)
{
    const CasoMesmoCodigo& caso = GetParam();
    conexao().execute("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'");
    // This first call leaves the code at 200. No case can reach 200 by itself, as entity 1 has 100
    // and entity 3 gets 100 or 300, so a final 200 proves that the code was left alone.
    modulo().VERIFICA_MESMO_CODIGO_AUDESP("2", 0);
    ASSERT_EQ(modulo().CodigoAudesp(), 200);
    ASSERT_FALSE(modulo().CALCULA_MESMO_CODAUDESP);
    // The flag starts at the opposite of the expected value, so a call that did not set it would
    // fail the test.
    modulo().CALCULA_MESMO_CODAUDESP = !caso.esperado;

    conexao().execute("UPDATE CADCLI SET EST = :EST, ADP_TIPOBALANC = :TIPO",
                      Params{{"EST", std::string(caso.estado)}, {"TIPO", std::string(caso.tipoBalanco)}});
    // Code 100 puts entity 3 together with entity 1, and 300 leaves each of them alone in its
    // code.
    conexao().execute("UPDATE TABEMPRESA SET CODAUDESP = :CODIGO WHERE EMPRESA = 3",
                      Params{{"CODIGO", std::int64_t{caso.codigoDaEntidade3}}});
    modulo().VERIFICA_MESMO_CODIGO_AUDESP(caso.entidade, caso.tipo);
    EXPECT_EQ(modulo().CALCULA_MESMO_CODAUDESP, caso.esperado);
    EXPECT_EQ(modulo().CodigoAudesp(), caso.codigoEsperado);
}

// The grouping is on only when another entity has the same code, whichever of the two is asked
// for. An unknown entity still replaces the code, with 0. The last three cases, by state, scope
// and ADP_TIPOBALANC, switch the flag off without touching the code.
INSTANTIATE_TEST_SUITE_P(
    Casos, MesmoCodigoTest,
    testing::Values(CasoMesmoCodigo{"EntidadeDoClienteComOutraDoMesmoCodigo", "SP", "G", 0, "1", 100, true, 100},
                    CasoMesmoCodigo{"EntidadeDoClienteSozinhaNoCodigo", "SP", "G", 0, "1", 300, false, 100},
                    CasoMesmoCodigo{"OutraEntidadeComOCodigoDoCliente", "SP", "G", 0, "3", 100, true, 100},
                    CasoMesmoCodigo{"OutraEntidadeComOutroCodigo", "SP", "G", 0, "3", 300, false, 300},
                    CasoMesmoCodigo{"EntidadeQueNaoExisteTemCodigoZero", "SP", "G", 0, "9", 100, false, 0},
                    CasoMesmoCodigo{"ClienteForaDeSaoPauloMantemOCodigo", "MG", "G", 0, "1", 100, false, 200},
                    CasoMesmoCodigo{"EscopoDeTodasAsUnidadesMantemOCodigo", "SP", "G", 1, "1", 100, false, 200},
                    CasoMesmoCodigo{"ClienteQueNaoAgrupaPorCodigoMantemOCodigo", "SP", "N", 0, "1", 100, false, 200}),
    [](const testing::TestParamInfo<CasoMesmoCodigo>& info) { return std::string(info.param.nome); });

TEST_F(BalanceteTeste, EntidadesSemCalculoSaoListadasAntesDoConsolidado)
{
    // The two closing dates lie on either side of the limit. For the reference date 28.02, the
    // entity closed on 27.02 is left out of the question and the one closed on 28.02 is still
    // listed.
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, DATA_EXT) VALUES (4, 'AUTARQUIA EXTINTA', "
                      "400, '2022-02-27')");
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, DATA_EXT) VALUES (5, 'AUTARQUIA EM EXTINÇÃO', "
                      "500, '2022-02-28')");
    // Entity 2 now has its balance for month 2, which is why the question goes from 1 to 3.
    ASSERT_TRUE(modulo().CALCULA_BALANCETE(2, 0, "2"));

    // No stops the consolidated balance and Yes lets it go on. The same question is asked both
    // times, so an earlier answer is not remembered.
    dialogos->responde(ResultadoModal::mrNo);
    EXPECT_FALSE(modulo().entidades_balancete_sem_calcular(2, Date(2022, 2, 28)));
    dialogos->responde(ResultadoModal::mrYes);
    EXPECT_TRUE(modulo().entidades_balancete_sem_calcular(2, Date(2022, 2, 28)));

    const std::string q = QuebraLinha();
    // The text is compared whole, including the order of the entities and the space that opens its
    // last line.
    const std::string pergunta =
        "As seguintes entidades não tiveram seus balancetes do mês 2 calculados individualmente "
        "para poder apurar o balancete consolidado corretamente!" +
        q + "1-PREFEITURA MUNICIPAL" + q + "3-FUNDO MUNICIPAL" + q + "5-AUTARQUIA EM EXTINÇÃO" + q +
        " Deseja continuar mesmo assim?";
    ASSERT_EQ(dialogos->chamadas.size(), 2u);
    EXPECT_EQ(dialogos->chamadas[0].texto, pergunta);
    EXPECT_EQ(dialogos->chamadas[0].tipo, TipoDialogo::mtConfirmation);
    EXPECT_EQ(dialogos->chamadas[0].padrao, Botao::mbYes);
}

TEST_F(BalanceteTeste, LinhaSemUnidadeNoBalanceteNaoEscondeAsEntidadesSemCalculo)
{
    // In SQL, a NOT IN over a list that holds a NULL is never true. A search for missing entities
    // written that way would find none because of this row, and the question would not appear.
    conexao().execute(
        "INSERT INTO CONPLA_TCE_MES (PK_CONPLA_TCE_MES, MES, UG, BALCO, ISF) VALUES (-1, 2, NULL, '1', '-')");
    dialogos->responde(ResultadoModal::mrNo);
    EXPECT_FALSE(modulo().entidades_balancete_sem_calcular(2, Date(2022, 2, 28)));
    EXPECT_EQ(dialogos->chamadas.size(), 1u);
}

TEST_F(BalanceteTeste, EntidadesTodasCalculadasNaoPerguntamNada)
{
    // With the three entities of the fixture calculated there is nothing to ask, so no answer is
    // queued.
    for (const char* entidade : {"1", "2", "3"}) ASSERT_TRUE(modulo().CALCULA_BALANCETE(2, 0, entidade));
    EXPECT_TRUE(modulo().entidades_balancete_sem_calcular(2, Date(2022, 2, 28)));
    EXPECT_TRUE(dialogos->chamadas.empty());
}

TEST_F(BalanceteTeste, FalhaNoAvisoDeEntidadesSemCalculoNaoImpedeOConsolidado)
{
    // The module is created while the dialogs still exist. They are then taken away, and as no
    // entity has been calculated the question would be due; the failure to show it must count as
    // leave to continue.
    modulo();
    dm().sessaoDoModulo().dialogos.reset();
    EXPECT_TRUE(modulo().entidades_balancete_sem_calcular(2, Date(2022, 2, 28)));
}

TEST_F(BalanceteTeste, ParametroGravadoDuasVezesFicaNumaLinhaComOUltimoValor)
{
    // The table must be absent at the start, which shows that the first write creates it.
    ASSERT_FALSE(conexao().relationExists("CONPLA_TCE_MES_CONFIG"));
    modulo().GravaParametroBalancete(1, 15, "MES15", "34");
    // Same unit, month and name: 32 takes the place of 34. The next call differs only in the unit
    // and gets a row of its own.
    modulo().GravaParametroBalancete(1, 15, "MES15", "32");
    modulo().GravaParametroBalancete(2, 15, "MES15", "34");

    const db::QueryResult r =
        conexao().query("SELECT UG, MES, PARAMETRO, VALOR FROM CONPLA_TCE_MES_CONFIG ORDER BY UG");
    Linhas linhas;
    // Every row becomes one text, so the comparison also catches a leftover duplicate as an extra
    // line.
    for (const auto& l : r.rows)
        linhas.push_back(data::textoDe(l[0]) + "|" + data::textoDe(l[1]) + "|" + data::textoDe(l[2]) + "|" +
                         data::textoDe(l[3]));
    EXPECT_EQ(linhas, (Linhas{"1|15|MES15|32", "2|15|MES15|34"}));
}

TEST_F(BalanceteTeste, ParametroComApostrofoEGravadoComoTexto)
{
    // The apostrophe would end a quoted SQL literal and the dashes would comment out the rest, so
    // the value comes back whole only if it was stored as data. The parameter's name has an
    // apostrophe too.
    const std::string valor = "34' WHERE 1=1 --";
    modulo().GravaParametroBalancete(1, 15, "MES15'", valor);
    EXPECT_EQ(data::textoDe(conexao().scalar("SELECT VALOR FROM CONPLA_TCE_MES_CONFIG WHERE PARAMETRO = :P",
                                             Params{{"P", std::string("MES15'")}})),
              valor);
}

TEST_F(BalanceteTeste, ContasDoDiarioForaDoPlanoSaoListadasPorEscopo)
{
    // The messages quote SEQUENCIA, so it is read from the fixture's rows instead of being fixed
    // in the expected text.
    const std::string seq998 =
        data::textoDe(conexao().scalar("SELECT SEQUENCIA FROM CONDIA_TCE WHERE BALCO = '999999998'"));
    const std::string seq999 =
        data::textoDe(conexao().scalar("SELECT SEQUENCIA FROM CONDIA_TCE WHERE BALCO = '999999999'"));
    const Linhas esperado{"CONTA N.º 999999998 NÃO CADASTRADA NO PLANO DE CONTAS (CONTROLE N.º " + seq998 +
                              " - UG 1 -LANCAMENTO DE TESTE",
                          "CONTA N.º 999999999 NÃO CADASTRADA NO PLANO DE CONTAS (CONTROLE N.º " + seq999 +
                              " - UG 1 -LANCAMENTO DE TESTE"};

    // The old line must disappear: the list is replaced on each call, and emptied when nothing is
    // found, as the call for unit 2 shows.
    Linhas memo{"linha anterior"};
    EXPECT_TRUE(modulo().CONTAS_INEXISTENTES_COM_LANCAMENTO("1", memo, 0));
    EXPECT_EQ(memo, esperado);
    EXPECT_FALSE(modulo().CONTAS_INEXISTENTES_COM_LANCAMENTO("2", memo, 0));
    EXPECT_TRUE(memo.empty());
    // Scope 2 reaches the entries of unit 1 even when unit 2 is asked for, and so does an empty
    // entity in scope 0.
    EXPECT_TRUE(modulo().CONTAS_INEXISTENTES_COM_LANCAMENTO("2", memo, 2));
    EXPECT_EQ(memo, esperado);
    EXPECT_TRUE(modulo().CONTAS_INEXISTENTES_COM_LANCAMENTO("", memo, 0));
    EXPECT_EQ(memo, esperado);

    modulo().CALCULA_MESMO_CODAUDESP = true;
    conexao().execute("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'");
    // This has to come before the check, which uses the code and flag it leaves in the module. The
    // entries belong to UG 1 and are found for entity 3 only through the grouping by code.
    modulo().VERIFICA_MESMO_CODIGO_AUDESP("3", 0);
    EXPECT_TRUE(modulo().CONTAS_INEXISTENTES_COM_LANCAMENTO("3", memo, 0));
    EXPECT_EQ(memo, esperado);
}

TEST_F(BalanceteTeste, ConsultaDoBalanceteDivideOsSaldosEmDebitoECredito)
{
    conexao().execute("UPDATE CONPLA_TCE SET ESPECIFIC = 'CONTA CORRENTE (14) E (15)' WHERE BALCO = '111110101'");
    // The balance changes sign within the month, -10.00 + 15.00 = 5.00, so the opening balance
    // belongs in the credit column and the final one in the debit column of the same row.
    conexao().execute("INSERT INTO CONPLA_TCE_MES (PK_CONPLA_TCE_MES, MES, UG, BALCO, SALDO_INICIAL, CREDI, DEBIT, "
                      "SALDO_FINAL, ISF, DB) VALUES (-1, 3, 1, '111110101', -10.00, 0, 15.00, 5.00, 'F', 1)");
    conexao().execute("INSERT INTO CONPLA_TCE_MES (PK_CONPLA_TCE_MES, MES, UG, BALCO, SALDO_INICIAL, CREDI, DEBIT, "
                      "SALDO_FINAL, ISF, DB) VALUES (-1, 3, 1, '211000000', 0, 0, 0, 0, '-', 1)");
    db::Dataset& q = modulo().qryBalancete;
    // The order is added before opening, so that `first` is surely account 111110101 and `next`
    // 211000000.
    q.setCommandText(q.commandText() + " ORDER BY CTM.BALCO");
    q.open();
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.field("BALCO").editMask, "!9.9.9.99.99.99;0;_");
    EXPECT_EQ(q.field("SALDO_INICIAL_D").displayFormat, "#,##0.00");

    q.first();
    EXPECT_EQ(q.field("SALDO_INICIAL_D").asDecimal(), Decimal());
    // The credit column keeps the minus sign, and the opposite column holds zero.
    EXPECT_EQ(q.field("SALDO_INICIAL_C").asDecimal(), Decimal::parse("-10.00"));
    EXPECT_EQ(q.field("SALDO_FINAL_D").asDecimal(), Decimal::parse("5.00"));
    EXPECT_EQ(q.field("SALDO_FINAL_C").asDecimal(), Decimal());
    // The numbers in brackets in ESPECIFIC are joined in a single pair: (14) and (15) give
    // "(1415)". An account without them gives an empty text.
    EXPECT_EQ(q.field("CC").asText(), "(1415)");
    EXPECT_EQ(q.field("TITCO").asText(), "CONTA 111110101");
    q.next();
    EXPECT_EQ(q.field("SALDO_INICIAL_D").asDecimal(), Decimal());
    EXPECT_EQ(q.field("SALDO_INICIAL_C").asDecimal(), Decimal());
    EXPECT_EQ(q.field("CC").asText(), "");

    q.append();
    // A new row starts with -1 as its key, the same value the SQL inserts use. The row is
    // cancelled, so it never reaches the table.
    EXPECT_EQ(q.field("PK_CONPLA_TCE_MES").asInt64(), -1);
    q.cancel();
}

TEST_F(BalanceteTeste, ConsultaDoBalanceteGravaPelaChaveDeMesUnidadeContaEIndicador)
{
    conexao().execute("INSERT INTO CONPLA_TCE_MES (PK_CONPLA_TCE_MES, MES, UG, BALCO, SALDO_INICIAL, CREDI, DEBIT, "
                      "SALDO_FINAL, ISF, DB) VALUES (-1, 3, 1, '111110101', 1, 0, 0, 1, 'F', 1)");
    // This row differs from the first in ISF and amounts only. Month, unit and account alone would
    // match both, and the update below would then change two rows.
    conexao().execute("INSERT INTO CONPLA_TCE_MES (PK_CONPLA_TCE_MES, MES, UG, BALCO, SALDO_INICIAL, CREDI, DEBIT, "
                      "SALDO_FINAL, ISF, DB) VALUES (-1, 3, 1, '111110101', 2, 0, 0, 2, 'P', 1)");
    db::Dataset& q = modulo().qryBalancete;
    q.open();
    ASSERT_TRUE(q.locate("ISF", db::Value{std::string("P")}));
    q.edit();
    q.field("SALDO_FINAL").setDecimal(Decimal(7));
    q.post();
    EXPECT_EQ(q.applyUpdates(), 0);
    // The inner ORDER BY puts F before P in the joined text. F must still be 1.00, which shows
    // that only the row located by its ISF was written.
    EXPECT_EQ(data::textoDe(conexao().scalar("SELECT LIST(ISF || '=' || SALDO_FINAL, ';') FROM "
                                             "(SELECT ISF, SALDO_FINAL FROM CONPLA_TCE_MES ORDER BY ISF)")),
              "F=1.00;P=7.00");
}

}  // namespace
}  // namespace audesp::teste
