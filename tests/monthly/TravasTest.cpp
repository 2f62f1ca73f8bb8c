/*
 * Checks how the diary locks move at the end of a monthly run. TRAVA_DIARIO_ENTIDADE works on the
 * entities' locks in TABEMPRESA and clears those of the client in CADCLI, while TRAVA_DIARIO moves
 * the client's own diary lock. Both take the month from the run context, move a lock forward to
 * that month's last day and tell the user when an existing date changed. The TIRA and POE pairs
 * take a client lock off and put it back, with the caller's string holding the date in between.
 * The last test makes a whole run that must leave the lock alone.
 */
#include "MensalTeste.h"

namespace audesp::teste {
namespace {

// The lock of entity 1 (and of the AUDESP entity 2) before and after TRAVA_DIARIO_ENTIDADE.
struct Trava {
    const char* nome;
    // 1 to 12 are calendar months. 13 also ends on 31 December but needs an existing lock, and 14
    // leaves the lock as it is.
    int mes;
    bool conjunto;
    const char* antes;  // TABEMPRESA.TRAVADIARIO of entity 1; "" none
    const char* depois;
    const char* depoisDa2;  // entity 2 starts without a lock
    // True when entity 1 had a lock and its date changed; a first lock is written without a
    // message.
    bool mensagem;
};

class TravaDiarioEntidadeTest : public MensalTeste, public testing::WithParamInterface<Trava> {};

TEST_P(TravaDiarioEntidadeTest, MoveATravaParaOFimDoMesSoParaFrente)
{
    const Trava& t = GetParam();
    // An empty `antes` is bound as NULL, so the case starts with no lock at all.
    conexao().execute("UPDATE TABEMPRESA SET TRAVADIARIO = :T WHERE EMPRESA = 1",
                      db::Params{{"T", *t.antes ? db::Value{Date::parse(t.antes)} : db::Value{}}});
    // Both client locks are filled first, otherwise the check that they were cleared would prove
    // nothing.
    conexao().execute("UPDATE CADCLI SET TRAVA = '2022-01-31', TRAVADIARIO = '2022-01-31'");
    mes(t.mes);
    pacote(t.conjunto ? 1 : 0);
    mensais().TRAVA_DIARIO_ENTIDADE(contexto());

    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), t.depois);
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 2"), t.depoisDa2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADCLI WHERE TRAVA IS NULL AND TRAVADIARIO IS NULL"), 1)
        << "the client-level locks are always cleared";
    if (t.mensagem) {
        ASSERT_EQ(tela.dialogos.size(), 1u);
        EXPECT_EQ(tela.dialogos[0].texto, std::string("Trava de segurança contra alterações no DIÁRIO-AUDESP foi "
                                                      "alterada até \"") +
                                              t.depois + "\"!");
        EXPECT_EQ(tela.dialogos[0].titulo, "SEGURANÇA AUDESP");
        EXPECT_EQ(tela.dialogos[0].tipo, TipoDialogo::mtWarning);
    } else {
        EXPECT_TRUE(tela.dialogos.empty());
    }
}

// Whole dates are compared: 31/12/2021 lies before 31/05/2022 and moves, although December is the
// later month. In the consolidated package entity 2 is locked too, even when entity 1 is already
// at the month's end. For month 13 entity 2 gets 31/12/2022 without having had a lock, as entity 1
// had one.
const Trava Travas[] = {
    {"IsoladoMaioTravaDeAbril", 5, false, "30/04/2022", "31/05/2022", "", true},
    {"IsoladoMaioTravaDoProprioMes", 5, false, "15/05/2022", "31/05/2022", "", true},
    {"IsoladoMaioTravaDeJunhoFica", 5, false, "30/06/2022", "30/06/2022", "", false},
    // Regression: a lock already at the month's end was "alterada" by the message.
    {"IsoladoMaioTravaJaNoFimDoMesNaoEhAlterada", 5, false, "31/05/2022", "31/05/2022", "", false},
    {"ConjuntoMaioTravaJaNoFimDoMesLevaAsOutrasSemMensagem", 5, true, "31/05/2022", "31/05/2022", "31/05/2022", false},
    {"IsoladoMaioSemTravaGravaSemMensagem", 5, false, "", "31/05/2022", "", false},
    {"FevereiroBissextoNaoEhEsteAno", 2, false, "31/01/2022", "28/02/2022", "", true},
    {"ConjuntoMaioTodasAsEntidadesAudesp", 5, true, "30/04/2022", "31/05/2022", "31/05/2022", true},
    {"Mes13ConjuntoVai31DeDezembro", 13, true, "30/11/2022", "31/12/2022", "31/12/2022", true},
    {"Mes13SemTravaNaoGravaNada", 13, false, "", "", "", false},
    {"Mes14NaoTocaATrava", 14, false, "30/04/2022", "30/04/2022", "", false},
    {"TravaDeDezembroDoAnoAnteriorNaoSeguraOMes", 5, false, "31/12/2021", "31/05/2022", "", true},
};

INSTANTIATE_TEST_SUITE_P(Casos, TravaDiarioEntidadeTest, testing::ValuesIn(Travas),
                         [](const testing::TestParamInfo<Trava>& info) { return std::string(info.param.nome); });

using TravasTest = MensalTeste;

TEST_F(TravasTest, TiraEPoeATravaDoCliente)
{
    conexao().execute("UPDATE CADCLI SET TRAVA = '2022-03-31', TRAVADIARIO = NULL");
    TdmMensais& m = mensais();
    // `diario` starts with leftover text to show that TIRA_TRAVADIARIO overwrites it even when the
    // column is NULL.
    std::string trava, diario = "sobra";
    m.TIRA_TRAVA(trava);
    m.TIRA_TRAVADIARIO(diario);
    EXPECT_EQ(trava, "31/03/2022");
    EXPECT_EQ(diario, "") << "an empty lock reads as empty";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADCLI WHERE TRAVA IS NULL"), 1);
    // The text handed out earlier is what gets written back, so the caller must keep both strings
    // until here. An empty one leaves the column without a date.
    m.POE_TRAVA(trava);
    m.POE_TRAVADIARIO(diario);
    EXPECT_EQ(texto("SELECT TRAVA FROM CADCLI"), "31/03/2022");
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM CADCLI"), "");
}

TEST_F(TravasTest, TravaDiarioDoClienteSoAvanca)
{
    TdmMensais& m = mensais();
    conexao().execute("UPDATE CADCLI SET TRAVADIARIO = NULL");
    // With no lock yet, the end of May is written and no dialog appears.
    m.TRAVA_DIARIO(contexto());
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM CADCLI"), "31/05/2022");
    EXPECT_TRUE(tela.dialogos.empty());

    conexao().execute("UPDATE CADCLI SET TRAVADIARIO = '2022-06-30'");
    // 30/06/2022 is later than the end of May, so the lock is not pulled back.
    m.TRAVA_DIARIO(contexto());
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM CADCLI"), "30/06/2022");
    conexao().execute("UPDATE CADCLI SET TRAVADIARIO = '2022-05-31'");
    m.TRAVA_DIARIO(contexto());
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM CADCLI"), "31/05/2022");
    EXPECT_TRUE(tela.dialogos.empty()) << "a lock already at the month's end is not said to be changed";

    // contexto() is built anew from the request for each call, so the new month reaches the calls
    // below.
    mes(13);
    m.TRAVA_DIARIO(contexto());
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM CADCLI"), "31/12/2022");
    // The first dialog of this test: here an existing lock, 31/05/2022, really changes.
    EXPECT_EQ(tela.dialogos.size(), 1u);
    conexao().execute("UPDATE CADCLI SET TRAVADIARIO = NULL");
    m.TRAVA_DIARIO(contexto());
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM CADCLI"), "") << "month 13 leaves an empty lock empty";
}

TEST_F(TravasTest, ExecucaoSemBalanceteNemContaCorrenteNuncaMoveATrava)
{
    marca({DocumentoMensal::Cadastros, DocumentoMensal::Conciliacao});
    mensais().GerarXML(pedido);
    // Confirms that the run ended well, so the unmoved lock below comes from the choice of
    // documents and not from a failed run.
    EXPECT_EQ(ultimoDialogo(), "Arquivos gerados com sucesso!");
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022");
}

}  // namespace
}  // namespace audesp::teste
