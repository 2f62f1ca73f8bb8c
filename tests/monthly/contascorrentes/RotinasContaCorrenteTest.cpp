/*
 * Tests the helper routines behind the documents one by one, without running a whole month: the
 * balance letter, the clearing of period totals, the inverted-balance and lock checks, the
 * comparison of totals with the diary, the repair of revenue codes, the application code and the
 * text of a failure. The database tests build a context with documentoDe and then, where the
 * routine depends on dates, call PreparaPeriodo before it. They judge by the return value and also
 * by the memo, the dialogs and the changed tables. The remaining tests need no database.
 */
#include "ContaCorrenteTeste.h"

#include <cerrno>
#include <system_error>

#include "dbclient/DbError.h"

#include "monthly/contascorrentes/ContasCorrentes.h"
#include "monthly/contascorrentes/RotinasContaCorrente.h"

namespace audesp::teste {
namespace {

using namespace contascorrentes;

// One account and balance with the letter held before the call and the letter expected after it.
struct CasoNatureza {
    const char* nome;
    const char* conta;
    const char* valor;
    const char* entrada;
    const char* esperada;
};

class NaturezaSaldoTest : public testing::TestWithParam<CasoNatureza> {};

// The letter is passed by reference and serves as both input and output, so it is copied into a
// local string that the routine can overwrite or leave alone.
TEST_P(NaturezaSaldoTest, Letra)
{
    const CasoNatureza& c = GetParam();
    std::string natureza = c.entrada;
    NaturezaSaldo(c.conta, natureza, Decimal::parse(c.valor));
    EXPECT_EQ(natureza, c.esperada);
}

INSTANTIATE_TEST_SUITE_P(Casos, NaturezaSaldoTest,
                         testing::Values(CasoNatureza{"NegativoCredor", "111110100", "-0.01", "", "C"},
                                         CasoNatureza{"PositivoDevedor", "211110100", "0.01", "", "D"},
                                         CasoNatureza{"ZeroNaClasse1", "111110100", "0", "C", "D"},
                                         CasoNatureza{"ZeroNaClasse2", "211110100", "0", "", "C"},
                                         CasoNatureza{"ZeroNaClasse7", "711110100", "0", "", "D"},
                                         CasoNatureza{"ZeroNaClasse8", "811110100", "0", "D", "C"},
                                         CasoNatureza{"ZeroNaClasse9MantemALetra", "911110100", "0", "D", "D"},
                                         CasoNatureza{"ZeroSemContaMantemALetra", "", "0", "C", "C"}),
                         [](const auto& info) { return std::string(info.param.nome); });

using RotinasContaCorrenteTest = ContaCorrenteTeste;

// Makes the smallest context the routines accept, without any period dates. A test that changes
// the month or the entity afterwards has to assign Execucao again, or the routine would still see
// the earlier setting.
ContextoContaCorrente documentoDe(TdmMensais& m, const ContextoExecucao& execucao)
{
    ContextoContaCorrente ctx;
    ctx.Mensais = &m;
    ctx.Execucao = execucao;
    ctx.Exercicio = "2022";
    return ctx;
}

// Tries both sides of each limit: months 2, 12 and 13 clear the credit and debit of the period,
// while 1 and 14 keep them.
TEST_F(RotinasContaCorrenteTest, ZeraSaldoAnteriorSoNosMesesDePeriodoProprio)
{
    for (const auto& [numero, zera] :
         std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {12, true}, {13, true}, {14, false}}) {
        // The month is set before the context is built, as the routine takes it from there.
        mes(numero);
        ContextoContaCorrente ctx = documentoDe(mensais(), contexto());
        ctx.CreditoPeriodo = Decimal::parse("10.50");
        ctx.DebitoPeriodo = Decimal::parse("3");
        ZeraSaldoAnterior(ctx);
        EXPECT_EQ(ctx.CreditoPeriodo.isZero(), zera) << numero;
        EXPECT_EQ(ctx.DebitoPeriodo.isZero(), zera) << numero;
    }
}

// Starts from one case that is inverted, 5.00 C on a debit account, and then changes one condition
// at a time to show that each of them turns the warning off.
TEST_F(RotinasContaCorrenteTest, NaturezaInvertidaSoDe2014NumaContaQueNaoInverteComValorNaoZerado)
{
    // Adds an account marked as allowed to invert. Its nature is C and it is tested with D, so
    // only the mark can explain the false result.
    conexao().execute(
        "INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, D_C, INVERTE_SALDO) VALUES (-1, '211119900', 'C', 'S')");
    ContextoContaCorrente ctx = documentoDe(mensais(), contexto());
    EXPECT_TRUE(VerificaNaturezaInvertida(ctx, "111110100", "C", Decimal::parse("5.00")));
    EXPECT_FALSE(VerificaNaturezaInvertida(ctx, "111110100", "D", Decimal::parse("5.00")));
    EXPECT_FALSE(VerificaNaturezaInvertida(ctx, "111110100", "C", Decimal::parse("0.004"))) << "0.00 at two decimals";
    EXPECT_FALSE(VerificaNaturezaInvertida(ctx, "211119900", "D", Decimal::parse("5.00"))) << "the account may invert";
    EXPECT_FALSE(VerificaNaturezaInvertida(ctx, "999999999", "C", Decimal::parse("5.00"))) << "not in the chart";
    // Repeats the inverted case from above with the year alone changed, to show that 2013 is still
    // outside the rule.
    ctx.Exercicio = "2013";
    EXPECT_FALSE(VerificaNaturezaInvertida(ctx, "111110100", "C", Decimal::parse("5.00")));
}

// Moves the lock date around the last day of May: the 30th and a missing date stop the document,
// and the 31st lets it pass.
TEST_F(RotinasContaCorrenteTest, TravaDoDiarioAntesDoFimDoMesImpedeODocumento)
{
    conexao().execute("UPDATE TABEMPRESA SET TRAVA = '2022-05-30' WHERE EMPRESA = 1");
    ContextoContaCorrente ctx = documentoDe(mensais(), contexto());
    // Sets the period the lock is compared with; its last day is also the 31/05/2022 named in the
    // memo and the dialog.
    PreparaPeriodo(ctx, contexto(), std::nullopt);
    EXPECT_FALSE(VerificaTravaDiario(ctx));
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{"--------LANÇAMENTOS DO DIÁRIO-AUDESP ESTÃO DESATUALIZADOS-------------",
                                        "  QUANDO É MOSTRADO ALGUM ERRO NO LOG E FOR FEITA ALGUMA CORREÇÃO OU ",
                                        "LANÇAMENTO NO CONTAS QUE POSSA INTERFERIR NOS LANÇAMENTOS DO DIÁRIO É ",
                                        "NECESSÁRIO EFETUAR O LANÇAMENTO DE ROTINA NOVAMENTE!!!",
                                        "  ENTRE NO MÓDULO DIÁRIO-AUDESP E EFETUE OS LANÇAMENTOS DE ROTINA NOVAMENTE",
                                        "PELO MENOS ATÉ O DIA 31/05/2022", std::string(71, '-')}));
    EXPECT_EQ(ultimoDialogo(),
              "XML não pode ser Gerado! Efetue o lançamento de Rotina do diário pelo menos até o dia 31/05/2022!");

    conexao().execute("UPDATE TABEMPRESA SET TRAVA = NULL WHERE EMPRESA = 1");
    EXPECT_FALSE(VerificaTravaDiario(ctx)) << "no lock date counts as earlier";
    // A lock on the last day itself is enough, as the limit is inclusive.
    conexao().execute("UPDATE TABEMPRESA SET TRAVA = '2022-05-31' WHERE EMPRESA = 1");
    EXPECT_TRUE(VerificaTravaDiario(ctx));
    // The lock is removed again before the month changes. The same missing date was refused for
    // May, so the true result can come only from month 13.
    conexao().execute("UPDATE TABEMPRESA SET TRAVA = NULL WHERE EMPRESA = 1");
    mes(13);
    ctx.Execucao = contexto();
    EXPECT_TRUE(VerificaTravaDiario(ctx)) << "the closing months are not checked";
}

// Compares revenue and committed expense with the diary. The revenue agrees and the expense is one
// cent short, so the memo must hold the expense lines alone.
TEST_F(RotinasContaCorrenteTest, TotaisDaReceitaEDaDespesaContraODiario)
{
    auto& c = conexao();
    c.execute("INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA) VALUES (-1, 10, 1, 'N')");
    c.execute("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (1, 10, '2022-05-10', 1500.25)");
    // Dated June, so outside the period. If it were counted, the revenue would be 1599.25 and no
    // longer match the diary's 1500.25.
    c.execute("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (2, 10, '2022-06-10', 99)");
    lanca(Lancamento{.data = Date(2022, 5, 10), .balco = "621200000", .credito = "1500.25"});
    c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (-1, 20, 1, 'N')");
    c.execute("INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM, TPEM) VALUES (1, 20, '2022-05-03', 700, 'OR')");
    // Marked as a reinforcement and left out of the total: the memo shows 700.00 and not 750.00.
    c.execute(
        "INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM, TPEM, REFORCO) VALUES (2, 20, '2022-05-04', 50, 'OR', 'S')");
    // One cent less than the 700 committed, which shows that the comparison has no tolerance.
    lanca(Lancamento{.data = Date(2022, 5, 3), .balco = "522920101", .debito = "699.99"});

    ContextoContaCorrente ctx = documentoDe(mensais(), contexto());
    PreparaPeriodo(ctx, contexto(), std::nullopt);
    EXPECT_TRUE(ConfereReceitaOrcamentaria(ctx));
    EXPECT_FALSE(ConfereDespesaEmpenhada(ctx));
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{
                  "Despesas orçamentárias (OR,GL,ES,AD) lançadas no periodo não estão atualizadas no diário Razão. ",
                  "Efetue novamente no diário razão os lançamentos de rotina do periodo ! ", "",
                  "-----------------TOTAL ORÇAMENTÁRIO DE DESPESAS EMPENHADAS-------------",
                  "MODULO CONTAS        =700.00", "MÓDULO DIÁRIO-AUDESP =699.99", std::string(71, '-')}));

    // With no entity the comparison is skipped and counts as passed, although the tables still
    // differ by the same cent.
    pedido.entidade = 0;
    ctx.Execucao = contexto();
    EXPECT_TRUE(ConfereDespesaEmpenhada(ctx)) << "no entity: nothing to compare";
}

// Covers the two repairs of opening entries: a code with points is rewritten without them, and an
// empty code can only be pointed out to the user.
TEST_F(RotinasContaCorrenteTest, CodigoDeReceitaComPontosPerdeOsPontosEmTodasAsEntidades)
{
    auto& c = conexao();
    lanca(Lancamento{.data = Date(2022, 1, 1), .balco = "621200000"});
    // The same account in a second unit. The update below gives both entries the code
    // 1.1.1.2.50.01, and the count of 2 shows that the correction reaches beyond the run's own
    // entity.
    lanca(Lancamento{.data = Date(2022, 1, 1), .balco = "621200000", .ug = 2});
    lanca(Lancamento{.data = Date(2022, 1, 1), .balco = "621300000"});
    c.execute("UPDATE CONDIA_TCE SET CODRE = '1.1.1.2.50.01' WHERE BALCO = '621200000'");
    c.execute("UPDATE CONDIA_TCE SET CODRE = '' WHERE BALCO = '621300000'");
    ContextoContaCorrente ctx = documentoDe(mensais(), contexto());
    PreparaPeriodo(ctx, contexto(), std::nullopt);
    VerificaCodigoReceitaAbertura(ctx);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDIA_TCE WHERE CODRE = '11125001'"), 2);
    EXPECT_EQ(dialogos(), std::vector<std::string>{"O Código de receita na abertura não foi informado para a conta "
                                                   "621300000! Entre no Diário-Audesp lançamento inicial manutenção e "
                                                   "altere essa conta informando o código de receita!"});
    // Checked because the routine changes entries dated 1 January, before the diary's lock date;
    // whatever it does to the lock in order to write, the date must be back at the end.
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022") << "the lock is put back";
}

// The codes are found through the diary's index of irregular codes: a blank code is as empty as an
// empty one, and a code of the 9 group or one without points is left as it is.
TEST_F(RotinasContaCorrenteTest, CodigosDeReceitaEmBrancoDoGrupoNoveESemPontos)
{
    auto& c = conexao();
    // One blank code, one of group 9 with points, one of ten digits and one already in the normal
    // form. Only the first leads to a message.
    const std::vector<std::pair<const char*, const char*>> codigos{
        {"621200000", "   "}, {"621300000", "9.1.1"}, {"621400000", "1234567890"}, {"621500000", "11125001"}};
    for (const auto& [conta, codigo] : codigos) {
        lanca(Lancamento{.data = Date(2022, 1, 1), .balco = conta});
        c.execute("UPDATE CONDIA_TCE SET CODRE = :C WHERE BALCO = :B",
                  db::Params{{"C", std::string(codigo)}, {"B", std::string(conta)}});
    }
    ContextoContaCorrente ctx = documentoDe(mensais(), contexto());
    PreparaPeriodo(ctx, contexto(), std::nullopt);
    VerificaCodigoReceitaAbertura(ctx);
    EXPECT_EQ(dialogos(), std::vector<std::string>{"O Código de receita na abertura não foi informado para a conta "
                                                   "621200000! Entre no Diário-Audesp lançamento inicial manutenção e "
                                                   "altere essa conta informando o código de receita!"});
    // Reads every code back and expects it unchanged, including the three blanks and the points of
    // 9.1.1.
    for (const auto& [conta, codigo] : codigos)
        EXPECT_EQ(texto("SELECT CODRE FROM CONDIA_TCE WHERE BALCO = '" + std::string(conta) + "'"), codigo) << conta;
}

// The code is the group followed by the unfolding, as in 220 and 0001 giving 2200001. Group 001 is
// the exception: it gives 1100000 and its unfolding 0099 is ignored.
TEST(CodigoAplicacaoTest, GrupoUmEhCodigoGeralOutrosGrupoEDesdobro)
{
    EXPECT_EQ(CodigoAplicacao("001", "0099"), "1100000");
    EXPECT_EQ(CodigoAplicacao("110", " 0000 "), "1100000");
    EXPECT_EQ(CodigoAplicacao("220", "0001"), "2200001");
    // Blanks are trimmed from the unfolding, as the line for group 110 shows, but not from the
    // group. Neither part is padded, so the result has four characters instead of seven.
    EXPECT_EQ(CodigoAplicacao(" 01", "1"), " 011") << "the group is taken as it is";
}

// Regression: the failure's text was translated from the server's text alone, so a database file
// missing or refused, whose system text follows the desktop's language, reached the memo raw. The
// codes of the exception come first; the technical text stays what is shown when nothing matches.
TEST(TextoDaFalhaTest, ArquivoDoBancoAusenteOuRecusadoTraduzidoPelosCodigos)
{
    const db::DbError ausente(db::DbError::Category::Connection,
                              "erro de E/S na abertura do arquivo \"/b/K.FDB\"\n-Arquivo ou diretório inexistente",
                              {335544344, 335544734}, {ENOENT}, -902);
    EXPECT_NE(TextoDaFalha(ausente).find("não foi encontrado"), std::string::npos) << TextoDaFalha(ausente);
    // The message says "só de leitura" while the expected text is "somente leitura", so the match
    // cannot come from the message itself and must come from the EROFS code.
    const std::system_error recusado(std::error_code(EROFS, std::generic_category()),
                                     "gravação: sistema só de leitura");
    EXPECT_NE(TextoDaFalha(recusado).find("somente leitura"), std::string::npos) << TextoDaFalha(recusado);

    // Carries no error codes and no known wording, so it is shown as it is. The context line added
    // next is for diagnosis and must not reach the user.
    db::DbError desconhecido(db::DbError::Category::Statement, "texto do servidor");
    desconhecido.addContext("while executing SELECT 1");
    EXPECT_EQ(TextoDaFalha(desconhecido), "texto do servidor") << "the server's text, without the unwinding's lines";
}

}  // namespace
}  // namespace audesp::teste
