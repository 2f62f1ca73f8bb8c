/*
 * Exercises ContaConciliacao on a test database, from the filling of its two account lists to
 * choosing, returning, unlocking and searching accounts. A test seeds accounts, movements and
 * monthly choices through the ConciliacaoTeste helpers, opens the window object with abre, calls
 * one of its actions and then compares three things: the rows left in CdsConta and CdsSit, the
 * situation or lock stored in the database, and the dialogs recorded by sessaoDialogos. Seeding
 * comes before abre, since the lists are filled there. Parameterized suites cover the movement
 * filter and the check of the previous month.
 */
#include "monthly/conciliacao/ConciliacaoTeste.h"

#include "monthly/conciliacao/ContaConciliacao.h"

namespace audesp::teste {
namespace {

Date dia(int mes, int d) { return Date(2022, mes, d); }

// The conciliation account window's engine for entity 1 and May 2022 on the test town.
class ContaConciliacaoTest : public ConciliacaoTeste {
protected:
    // The base runs first because the window object is built on dm(). Entity and month are plain
    // text fields, and the month has two digits.
    void SetUp() override
    {
        ConciliacaoTeste::SetUp();
        janela_ = std::make_unique<ContaConciliacao>(dm());
        janela_->ENTIDADE = "1";
        janela_->MES = "05";
    }
    // Reverse order of SetUp: the window object goes before the base takes down what it was built
    // on.
    void TearDown() override
    {
        janela_.reset();
        ConciliacaoTeste::TearDown();
    }

    ContaConciliacao& janela() { return *janela_; }
    // Reopens the same object, so settings made earlier through janela(), such as
    // apenasComMovimento or ENTIDADE, still apply. The month has to be in place before Prepara and
    // abre_cds run; calling it without an argument puts the month back to May.
    ContaConciliacao& abre(const std::string& mes = "05")
    {
        janela_->MES = mes;
        janela_->Prepara();
        janela_->abre_cds();
        return *janela_;
    }

    // Walks the whole list and leaves its cursor at the end. A test that cares about the current
    // row must read it before this call, or position it again with locate.
    static std::vector<std::string> contas(db::Dataset& lista, const char* coluna = "CONTA")
    {
        std::vector<std::string> c;
        for (lista.first(); !lista.eof(); lista.next()) c.push_back(lista.field(coluna).asText());
        return c;
    }
    // Gathers the texts recorded since the start of the test; nothing here clears them, so an
    // expected list must include the messages of earlier calls too.
    std::vector<std::string> mensagens()
    {
        std::vector<std::string> textos;
        for (const auto& c : sessaoDialogos->chamadas) textos.push_back(c.texto);
        return textos;
    }
    // Counts the stored choices of every entity, month and situation, so zero means that nothing
    // at all was written.
    std::int64_t escolhas() { return conta("SELECT COUNT(*) FROM DESCON_CONCILIA"); }

private:
    std::unique_ptr<ContaConciliacao> janela_;
};

// A town with one account of each kind the lists tell apart.
void contasDeCadaTipo(ConciliacaoTeste& t)
{
    t.contaBancaria("100");  // activity in May
    t.movimentoConciliado("100", dia(5, 2), "100.00", "0");
    // Without a conciliation date this 10.00 counts in the books but not at the bank: 100 ends
    // with a bank balance of 100 and a book balance of 90, which also makes it an account with
    // pending items.
    t.movimento("100", dia(5, 20), "0", "10.00", std::nullopt);
    t.contaBancaria("200");  // no movement at all
    ConciliacaoTeste::Conta c3111{"300"};
    c3111.balco = "311110100";
    t.contaBancaria(c3111);
    ConciliacaoTeste::Conta encerrada{"400"};
    // Closed on the last day of April, hence outside the lists of May although it has a movement
    // there.
    encerrada.encerramento = dia(4, 30);
    t.contaBancaria(encerrada);
    ConciliacaoTeste::Conta camara{"500"};
    camara.empresa = 2;
    t.contaBancaria(camara);
    for (const char* c : {"300", "400", "500"}) t.movimentoConciliado(c, dia(5, 2), "100.00", "0");
    t.contaBancaria("600");  // chosen, with activity
    t.movimentoConciliado("600", dia(5, 2), "100.00", "0");
    t.escolhe("600");
    t.contaBancaria("700");  // sent, without activity
    // "E" marks a month already sent, while "S" marks one that is selected and can still be taken
    // back.
    t.escolhe("700", "05", "E");
}

// The upper list holds the accounts that can still be chosen and the lower one those chosen or
// sent. The name serves as test suffix and as failure text, as PrintTo replaces the byte dump
// GoogleTest would otherwise print.
struct CasoLista {
    const char* nome;
    bool apenasComMovimento;
    std::vector<std::string> superior;
    std::vector<std::string> inferior;
    friend void PrintTo(const CasoLista& c, std::ostream* saida) { *saida << c.nome; }
};

// Adds the parameter through WithParamInterface because the base is already a test fixture;
// TestWithParam would bring in a second Test base.
class ListasDaJanela : public ContaConciliacaoTest, public ::testing::WithParamInterface<CasoLista> {};

// The movement filter acts on both lists: switching it on drops 200 from the upper one and 700
// from the lower one. Accounts 300, 400 and 500 appear in neither list in either case.
TEST_P(ListasDaJanela, MostramAsContasDaEntidadePelasCondicoesDaCaixa)
{
    contasDeCadaTipo(*this);
    // Set before abre, so that the first filling of the lists already follows it.
    janela().apenasComMovimento = GetParam().apenasComMovimento;
    ContaConciliacao& j = abre();
    EXPECT_EQ(contas(j.CdsConta), GetParam().superior);
    EXPECT_EQ(contas(j.CdsSit), GetParam().inferior);
}

INSTANTIATE_TEST_SUITE_P(Conciliacao, ListasDaJanela,
                         ::testing::Values(CasoLista{"ComMovimento", true, {"100"}, {"600"}},
                                           CasoLista{"Todas", false, {"100", "200"}, {"600", "700"}}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Runs with the filter off, because account 200 has no movement and would otherwise be missing
// from the upper list.
TEST_F(ContaConciliacaoTest, ListaSuperiorTrazSaldosEPendenciasEAInferiorASituacao)
{
    contasDeCadaTipo(*this);
    janela().apenasComMovimento = false;
    ContaConciliacao& j = abre();
    // locate also moves the cursor, and the field reads below depend on that row; hence the
    // assertion that stops the test when the account is absent.
    ASSERT_TRUE(j.CdsConta.locate("CONTA", db::Value{std::string("100")}));
    EXPECT_EQ(j.CdsConta.field("SALDO_BANCO").asDecimal(), Decimal(100));
    EXPECT_EQ(j.CdsConta.field("SALDO_CONTABIL").asDecimal(), Decimal(90));
    EXPECT_EQ(j.CdsConta.field("POSSUI_PENDENCIAS").asText(), "SIM");
    ASSERT_TRUE(j.CdsConta.locate("CONTA", db::Value{std::string("200")}));
    // An account without movement has a null balance, not a zero.
    EXPECT_TRUE(j.CdsConta.field("SALDO_BANCO").isNull());
    EXPECT_EQ(j.CdsConta.field("POSSUI_PENDENCIAS").asText(), "NÃO");
    // The rows are 600 and 700 in that order: the first merely chosen, the second sent.
    EXPECT_EQ(contas(j.CdsSit, "SITUACAO"), (std::vector<std::string>{"SELECIONADO", "ENVIADO"}));
}

// Entities 1 and 2 share AUDESP code 6291 after the updates. Entity 1 then lists the accounts of
// both, 100 and 500, while entity 2 lists nothing, not even its own 500.
TEST_F(ContaConciliacaoTest, NoModoPorCodigoAudespListaAsEntidadesDoCodigoSoParaAEntidadeDoCliente)
{
    conexao().execute("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'");
    conexao().execute("UPDATE TABEMPRESA SET CODAUDESP = 6291 WHERE EMPRESA = 2");
    ConciliacaoTeste::Conta camara{"500"};
    camara.empresa = 2;
    contaBancaria("100");
    contaBancaria(camara);
    for (const char* c : {"100", "500"}) movimentoConciliado(c, dia(5, 2), "100.00", "0");
    EXPECT_EQ(contas(abre().CdsConta), (std::vector<std::string>{"100", "500"}));
    janela().ENTIDADE = "2";
    EXPECT_TRUE(contas(abre().CdsConta).empty()) << "the chamber is not the client's entity";
}

// AdicionaConta acts on the current row of the upper list, which after abre is 100, the one
// account there. Success raises no dialog, so the single message at the end belongs to the second
// call, made on an empty list.
TEST_F(ContaConciliacaoTest, AdicionarUmaContaAEscolheEAPassaParaAListaDeBaixo)
{
    contasDeCadaTipo(*this);
    ContaConciliacao& j = abre();
    ASSERT_TRUE(j.AdicionaConta());
    EXPECT_EQ(situacao("100"), "S");
    // Account 200 is still unchosen but has no movement. The empty list therefore also shows that
    // the movement filter is on unless a test turns it off.
    EXPECT_TRUE(contas(j.CdsConta).empty());
    // Read before contas walks the list: the account just added must be the current row below.
    EXPECT_EQ(j.CdsSit.field("CONTA").asText(), "100");
    EXPECT_EQ(contas(j.CdsSit), (std::vector<std::string>{"100", "600"}));
    EXPECT_FALSE(j.AdicionaConta());
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Não há registros para selecionar!!!"});
}

// The previous-month check when adding account 100 in May, which had a movement in May.
struct CasoMesAnterior {
    const char* nome;
    // Receives the fixture as an argument because the parameter values are built before any
    // fixture exists; the body runs inside the test, after SetUp.
    std::function<void(ConciliacaoTeste&)> prepara;
    bool adiciona;
    friend void PrintTo(const CasoMesAnterior& c, std::ostream* saida) { *saida << c.nome; }
};

class MesAnterior : public ContaConciliacaoTest, public ::testing::WithParamInterface<CasoMesAnterior> {};

// The May movement is added after the case's own preparation, so 100 is in the upper list in every
// case and only the state of April and the opening date decide. A refusal gives one message,
// stores no choice and leaves the account where it was.
TEST_P(MesAnterior, ContaSoEntraComOMesAnteriorEnviadoOuSemAtividade)
{
    GetParam().prepara(*this);
    movimentoConciliado("100", dia(5, 2), "100.00", "0");
    ContaConciliacao& j = abre();
    ASSERT_EQ(contas(j.CdsConta), std::vector<std::string>{"100"});
    EXPECT_EQ(j.AdicionaConta(), GetParam().adiciona);
    if (GetParam().adiciona) {
        EXPECT_TRUE(mensagens().empty());
        EXPECT_EQ(situacao("100"), "S");
    } else {
        EXPECT_EQ(mensagens(), std::vector<std::string>{"Não foi enviada Conciliação da Conta 100 no mês anterior!!!"});
        EXPECT_EQ(situacao("100"), "");
        EXPECT_EQ(contas(j.CdsConta), std::vector<std::string>{"100"});
    }
}

INSTANTIATE_TEST_SUITE_P(Conciliacao, MesAnterior,
                         ::testing::Values(CasoMesAnterior{"AnteriorEnviado",
                                                           [](ConciliacaoTeste& t) {
                                                               // April has a movement and was sent, so May may
                                                               // follow.
                                                               t.contaBancaria("100");
                                                               t.movimentoConciliado("100", dia(4, 5), "50.00", "0");
                                                               t.escolhe("100", "04", "E");
                                                           },
                                                           true},
                                           CasoMesAnterior{"AnteriorComMovimento",
                                                           [](ConciliacaoTeste& t) {
                                                               // April has a movement and no choice at all, which
                                                               // blocks May.
                                                               t.contaBancaria("100");
                                                               t.movimentoConciliado("100", dia(4, 5), "50.00", "0");
                                                           },
                                                           false},
                                           CasoMesAnterior{"AnteriorSoComEscolhaNaoEnviada",
                                                           [](ConciliacaoTeste& t) {
                                                               // A choice that is still "S" does not count as sent,
                                                               // so it blocks May just as a missing one does.
                                                               t.contaBancaria("100");
                                                               t.movimentoConciliado("100", dia(4, 5), "50.00", "0");
                                                               t.escolhe("100", "04", "S");
                                                           },
                                                           false},
                                           CasoMesAnterior{"SaldoDeMesesAntesDoAnterior",
                                                           [](ConciliacaoTeste& t) {
                                                               // April itself has no movement, but the 50.00 of
                                                               // February is still a balance in it. That is enough
                                                               // to require April to have been sent.
                                                               t.contaBancaria("100");
                                                               t.movimentoConciliado("100", dia(2, 5), "50.00", "0");
                                                           },
                                                           false},
                                           CasoMesAnterior{"AnteriorSemAtividade",
                                                           [](ConciliacaoTeste& t) { t.contaBancaria("100"); }, true},
                                           CasoMesAnterior{"AbertaNoMes",
                                                           [](ConciliacaoTeste& t) {
                                                               // An account opened on 2 May has no previous month
                                                               // to send. The April movement is there to show that
                                                               // the opening date decides, even against activity
                                                               // that would otherwise block.
                                                               ConciliacaoTeste::Conta c{"100"};
                                                               c.abertura = dia(5, 2);
                                                               t.contaBancaria(c);
                                                               t.movimentoConciliado("100", dia(4, 5), "50.00", "0");
                                                           },
                                                           true}),
                         [](const auto& info) { return std::string(info.param.nome); });

// January has no month before it within the year: the previous-month date collapses onto the first
// day of the period, and the account goes in without any earlier month having been sent.
TEST_F(ContaConciliacaoTest, EmJaneiroNaoHaVerificacaoDoMesAnterior)
{
    contaBancaria("100");
    movimentoConciliado("100", dia(1, 2), "100.00", "0");
    ContaConciliacao& j = abre("01");
    EXPECT_EQ(j.DTANTERIOR(), j.DTINICIO());
    EXPECT_EQ(j.DTFIM(), "31.01.2022");
    EXPECT_TRUE(j.AdicionaConta());
    EXPECT_EQ(situacao("100", "01"), "S");
}

// A detail whose plan account begins with 114 blocks the bank account only while it holds a
// balance. The same account with the same two details is refused first and accepted once the
// movement sits on the other detail.
TEST_F(ContaConciliacaoTest, DetalheDoPlano114ComSaldoRecusaAContaComOAviso)
{
    contaBancaria("100");
    conexao().execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO) VALUES (-1, '114110100')");
    conexao().execute("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE) VALUES ('100', '1', '114110100')");
    conexao().execute("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE) VALUES ('100', '2', '111110200')");
    movimentoConciliado("100", dia(5, 2), "100.00", "0");
    // Puts the one movement of this test on detail 1, the 114 one, which gives that detail a
    // balance of 100.00.
    conexao().execute("UPDATE ORDCAI SET CONTAD = '1'");
    ContaConciliacao& j = abre();
    EXPECT_FALSE(j.AdicionaConta());
    // Stops here on a wrong count, since the lines below index the first dialog.
    ASSERT_EQ(sessaoDialogos->chamadas.size(), 1u);
    EXPECT_EQ(sessaoDialogos->chamadas[0].tipo, TipoDialogo::mtWarning);
    EXPECT_EQ(
        sessaoDialogos->chamadas[0].texto,
        "Atenção: Conta: 100!!! O Audesp não aceita detalhamento de conta bancária com plano de contas iniciados "
        "com 114xx para as Conciliações Bancárias!!!\rCaso possua na mesma conta bancária detalhamentos com plano "
        "de contas 111x e 114x, cadastre uma nova conta para o detalhamento 114x e efetue a transferência dos "
        "saldos 114x para a nova conta equivalente!!!\rCaso já tenha efetuado o envio do Balancete Contábil "
        "referente ao Mês, efetue o procedimento no Mês seguinte!!!");
    // The refusal comes before anything is stored.
    EXPECT_EQ(escolhas(), 0);

    // The list is not reopened after this change, so the second attempt succeeds only because the
    // balances are read when the account is added.
    conexao().execute("UPDATE ORDCAI SET CONTAD = '2'");
    EXPECT_TRUE(j.AdicionaConta()) << "the 114 detail has no balance now";
}

// Each account goes through the previous-month check on its own. Account 200 has an unsent April
// and is refused, yet 300, which comes after it, is still chosen: a refusal does not end the run.
TEST_F(ContaConciliacaoTest, AdicionarTodasAvisaCadaContaRecusadaEEscolheAsOutras)
{
    for (const char* c : {"100", "200", "300"}) {
        contaBancaria(c);
        movimentoConciliado(c, dia(5, 2), "100.00", "0");
    }
    movimentoConciliado("200", dia(4, 2), "100.00", "0");
    ContaConciliacao& j = abre();
    j.AdicionaTodas();
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Não foi enviada Conciliação da Conta 200 no mês anterior!!!"});
    EXPECT_EQ(contas(j.CdsConta), std::vector<std::string>{"200"});
    EXPECT_EQ(contas(j.CdsSit), (std::vector<std::string>{"100", "300"}));
}

// RetiraConta acts on the current row of the lower list, so each call is preceded by a locate. A
// sent account stays with its "E"; a selected one loses its stored choice, which situacao reports
// as empty text, and returns to the upper list.
TEST_F(ContaConciliacaoTest, RetirarUmaContaEnviadaERecusadoEASelecionadaVoltaParaCima)
{
    contaBancaria("100");
    contaBancaria("200");
    for (const char* c : {"100", "200"}) movimentoConciliado(c, dia(5, 2), "100.00", "0");
    escolhe("100", "05", "E");
    escolhe("200");
    ContaConciliacao& j = abre();
    ASSERT_TRUE(j.CdsSit.locate("CONTA", db::Value{std::string("100")}));
    EXPECT_FALSE(j.RetiraConta());
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Registro já enviado ao Audesp!!!"});
    EXPECT_EQ(situacao("100"), "E");

    ASSERT_TRUE(j.CdsSit.locate("CONTA", db::Value{std::string("200")}));
    EXPECT_TRUE(j.RetiraConta());
    EXPECT_EQ(situacao("200"), "");
    EXPECT_EQ(contas(j.CdsSit), std::vector<std::string>{"100"});
    EXPECT_EQ(j.CdsConta.field("CONTA").asText(), "200");
}

// Every seeded choice but one differs from the target in a single respect: 100 is already sent,
// 500 belongs to entity 2 and the second row of 200 is from April. Only the May selection of 200
// may disappear.
TEST_F(ContaConciliacaoTest, RetirarTodasApagaSoAsSelecionadasDaEntidade)
{
    contaBancaria("100");
    contaBancaria("200");
    ConciliacaoTeste::Conta camara{"500"};
    camara.empresa = 2;
    contaBancaria(camara);
    escolhe("100", "05", "E");
    escolhe("200");
    escolhe("500");
    escolhe("200", "04", "S");
    // None of these accounts has a movement, so the filter would leave the lower list empty and
    // there would be nothing to return.
    janela().apenasComMovimento = false;
    ContaConciliacao& j = abre();
    j.RetiraTodas();
    EXPECT_EQ(situacao("100"), "E");
    EXPECT_EQ(situacao("200"), "");
    EXPECT_EQ(situacao("200", "04"), "S") << "another month";
    EXPECT_EQ(situacao("500"), "S") << "another entity";
    EXPECT_EQ(contas(j.CdsSit), std::vector<std::string>{"100"});
}

// With no accounts in the town every action meets an empty list and answers with a dialog instead
// of failing. The expected texts follow the order of the calls, two from returning and one from
// adding.
TEST_F(ContaConciliacaoTest, ListasVaziasAvisamAoRetirar)
{
    ContaConciliacao& j = abre();
    EXPECT_FALSE(j.RetiraConta());
    j.RetiraTodas();
    j.AdicionaTodas();
    EXPECT_EQ(mensagens(),
              (std::vector<std::string>{"Não há registros selecionados!!!", "Não há registros selecionados!!!",
                                        "Não há registros para selecionar!!!"}));
}

// Months must be unlocked from the latest backwards. Account 100 was sent in February and March,
// so February is refused until March is released; releasing March turns "E" into "S" and moves the
// lock from 31/03 to 28/02. The month comes from the argument, as January is unlocked while the
// window is on March.
TEST_F(ContaConciliacaoTest, DesbloqueioRecusadoComMesPosteriorEnviadoEMoveATravaParaOMesAnterior)
{
    contaBancaria("100");
    contaBancaria("200");
    escolhe("100", "02", "E");
    escolhe("100", "03", "E");
    escolhe("200", "01", "E");
    // Has no WHERE, so both accounts start with the lock at the end of March.
    conexao().execute("UPDATE DESCON SET TRAVA_CONCILIA = '2022-03-31'");
    ContaConciliacao& j = abre("03");

    EXPECT_FALSE(j.DESBLOQUEIA_CONTA("02", "100"));
    EXPECT_EQ(mensagens(), std::vector<std::string>{"A Conta Bancária \"100\" não pode ser desbloqueada pois já foi "
                                                    "efetuada a conciliação em mês posterior!!!"});
    EXPECT_EQ(situacao("100", "02"), "E");
    EXPECT_EQ(trava("100"), "31/03/2022");

    EXPECT_TRUE(j.DESBLOQUEIA_CONTA("03", "100"));
    EXPECT_EQ(situacao("100", "03"), "S");
    EXPECT_EQ(trava("100"), "28/02/2022");

    EXPECT_TRUE(j.DESBLOQUEIA_CONTA("01", "200"));
    EXPECT_EQ(situacao("200", "01"), "S");
    // January has no earlier month to fall back on, so the lock becomes empty.
    EXPECT_EQ(trava("200"), "");
}

// Regression: the unlocking ran its two updates apart, so a refused change of the month's state left
// the account's lock moved back while the month stayed sent.
TEST_F(ContaConciliacaoTest, DesbloqueioRecusadoMoviaATravaSemLiberarOMes)
{
    contaBancaria("100");
    escolhe("100", "03", "E");
    conexao().execute("UPDATE DESCON SET TRAVA_CONCILIA = '2022-03-31'");
    // The trigger raises an exception whenever a choice is set to "S", which is the change an
    // unlock makes. SET TERM swaps the statement terminator so that the semicolons inside the
    // trigger body do not end the statement early.
    conexao().executeScript("CREATE EXCEPTION E_RECUSA 'situação protegida';\n"
                            "SET TERM ^ ;\n"
                            "CREATE TRIGGER TBU_RECUSA FOR DESCON_CONCILIA ACTIVE BEFORE UPDATE POSITION 10 AS\n"
                            "BEGIN IF (NEW.SIT = 'S') THEN EXCEPTION E_RECUSA; END^\n"
                            "SET TERM ; ^\n");
    ContaConciliacao& j = abre("03");
    EXPECT_THROW(j.DESBLOQUEIA_CONTA("03", "100"), db::DbError);
    // Both values are as before the call, so the lock and the situation are undone together, and
    // the failed call leaves no transaction open on the connection.
    EXPECT_EQ(situacao("100", "03"), "E");
    EXPECT_EQ(trava("100"), "31/03/2022");
    EXPECT_FALSE(dm().Conexao.inTransaction());
}

// Account 100 was also sent in June, so its May is refused with a message, and the run goes on to
// 200. The lock of 200 goes to the last day of April, the month before the one released, and the
// lower list shows the new situation without being reopened.
TEST_F(ContaConciliacaoTest, DesbloquearTodasPassaPorCadaContaDaListaDeBaixo)
{
    contaBancaria("100");
    contaBancaria("200");
    escolhe("100", "05", "E");
    escolhe("100", "06", "E");
    escolhe("200", "05", "E");
    janela().apenasComMovimento = false;
    ContaConciliacao& j = abre();
    j.DesbloqueiaTodas();
    EXPECT_EQ(mensagens().size(), 1u) << "the account sent in June is refused";
    EXPECT_EQ(situacao("100"), "E");
    EXPECT_EQ(situacao("200"), "S");
    EXPECT_EQ(trava("200"), "30/04/2022");
    EXPECT_EQ(contas(j.CdsSit, "SITUACAO"), (std::vector<std::string>{"ENVIADO", "SELECIONADO"}));
}

// Filled boxes are combined, so each one narrows the result of the others. The account box matches
// from the start of the number: "2" finds 2001 but not 1002. The description box ignores case and
// matches inside the text, as "brasil 2" finds "Banco do Brasil 2001". A box with just a space
// counts as empty.
TEST_F(ContaConciliacaoTest, PesquisaJuntaAsCondicoesDasTresCaixas)
{
    for (const char* c : {"1001", "1002", "2001"}) {
        ConciliacaoTeste::Conta k{c};
        k.descricao = std::string("Banco do Brasil ") + c;
        contaBancaria(k);
    }
    janela().apenasComMovimento = false;
    ContaConciliacao& j = abre();
    j.PesquisaConta({"10", "1.1.1.100", ""});
    EXPECT_EQ(contas(j.CdsConta), (std::vector<std::string>{"1001", "1002"}));
    // One digit more in the second box removes 1001, although the first box still admits it.
    j.PesquisaConta({"10", "1.1.1.1002", ""});
    EXPECT_EQ(contas(j.CdsConta), std::vector<std::string>{"1002"});
    j.PesquisaConta({"", "", "brasil 2"});
    EXPECT_EQ(contas(j.CdsConta), std::vector<std::string>{"2001"});
    j.PesquisaConta({" ", "", ""});
    EXPECT_EQ(contas(j.CdsConta).size(), 3u);
    j.PesquisaConta({"2", "", ""});
    j.abre_cds();
    EXPECT_EQ(contas(j.CdsConta), std::vector<std::string>{"2001"}) << "the search holds when the list reopens";
}

// The month must be two digits from 01 to 12. Anything else, "1" included, gives the bare title
// rather than an error.
TEST(TituloDaJanelaConciliacao, NomeiaOMesEmMaiusculas)
{
    EXPECT_EQ(ContaConciliacao::TituloDoMes("01"), "Mês de Referência: JANEIRO");
    EXPECT_EQ(ContaConciliacao::TituloDoMes("03"), "Mês de Referência: MARÇO");
    EXPECT_EQ(ContaConciliacao::TituloDoMes("12"), "Mês de Referência: DEZEMBRO");
    for (const char* outro : {"13", "00", "1", ""})
        EXPECT_EQ(ContaConciliacao::TituloDoMes(outro), "Mês de Referência");
}

}  // namespace
}  // namespace audesp::teste
