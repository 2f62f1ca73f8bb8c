/*
 * Checks the list of earlier months already booked as CONTABIL, and what confirming the answers
 * given for them does to the database. A test typically builds a MesesArmazenados over the rows
 * written by SetUp, fills CdsD with Carrega, moves to a month with vaiPara, toggles its Sim or Não
 * mark and calls Confirma. The toggles act on the row under the cursor, so the move comes before
 * them. Results are read back from DESCRITOR, CONDIA_TCE and TABEMPRESA. The last test goes
 * through the monthly run instead, with a recorder in place of the dialog.
 */
#include "MensalTeste.h"

#include "monthly/MesesArmazenados.h"

namespace audesp::teste {
namespace {

// Entities 1 and 3 share the AUDESP code 6291; entity 2 has its own.
class MesesArmazenadosTest : public MensalTeste {
protected:
    void SetUp() override
    {
        // Must come first: the rows below are added to the town that the base fixture sets up.
        MensalTeste::SetUp();
        conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, TRAVADIARIO) VALUES "
                          "(3, 'AUTARQUIA', 3, 6291, '2022-03-31')");
        // For May and code 6291 these rows must give three months: 02 marked N (entity 3), 03
        // marked S (entity 1) and 04 with no mark (entity 1). The CORRENTE row of March must not
        // add a second line for that month.
        descritor(1, "03", "2022", "CONTABIL", "S");
        descritor(1, "03", "2022", "CORRENTE", "S");
        descritor(1, "04", "2022", "CONTABIL", nullptr);
        descritor(3, "02", "2022", "CONTABIL", "N");
        descritor(3, "06", "2022", "CONTABIL", "N");      // not before May
        descritor(2, "02", "2022", "CONTABIL", "N");      // another AUDESP code
        descritor(1, "02", "2021", "CONTABIL", "N");      // another exercise
        descritor(1, "02", "2022", "CADASTRO", nullptr);  // another kind
        conexao().execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, ESPECIFIC) VALUES (-1, '311110100', '(30)')");
        // One February entry for each of the two entities, so the number of rows with
        // NATCONTRAPARTIDA = 'C' tells how many of them were settled: 2 for both, 1 when entity 3
        // fails.
        for (int ug : {1, 3})
            conexao().execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, BALCO, DEBIT, CREDI) VALUES "
                              "(-1, :UG, 5, '2022-02-10', '311110100', 100, 0)",
                              db::Params{{"UG", std::int64_t{ug}}});
    }

    // A null `armazenado` is stored as SQL NULL, a month booked without any answer, which the list
    // shows differently from 'N'.
    void descritor(int entidade, const char* mesRef, const char* exerc, const char* tipo, const char* armazenado)
    {
        conexao().execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO, ARMAZENADO) VALUES "
                          "(-1, :E, :M, :X, :T, :A)",
                          db::Params{{"E", std::int64_t{entidade}},
                                     {"M", std::string(mesRef)},
                                     {"X", std::string(exerc)},
                                     {"T", std::string(tipo)},
                                     {"A", armazenado ? db::Value{std::string(armazenado)} : db::Value{}}});
    }

    // One text per month: its label, then the SIM and NAO marks, so "NS" means answered No and
    // "NN" not answered. The loop leaves the cursor past the last row; call vaiPara before
    // toggling afterwards.
    std::vector<std::string> linhas(MesesArmazenados& meses)
    {
        std::vector<std::string> r;
        for (meses.CdsD.first(); !meses.CdsD.eof(); meses.CdsD.next())
            r.push_back(meses.CdsD.field("MESREF").asText() + " " + meses.CdsD.field("SIM").asText() +
                        meses.CdsD.field("NAO").asText());
        return r;
    }

    // False when the month is not listed. The tests assert on it, since a toggle after a failed
    // move would not act on the intended month.
    bool vaiPara(MesesArmazenados& meses, const char* mesRef)
    {
        return meses.CdsD.locate("MES", db::Value{std::string(mesRef)});
    }

    // A NULL mark reads as "-", which keeps it apart from 'N'. DISTINCT folds equal marks, so a
    // single letter means that the CONTABIL rows of that entity and month agree.
    std::string armazenado(int entidade, const char* mesRef)
    {
        return texto(
            "SELECT LIST(DISTINCT COALESCE(ARMAZENADO, '-')) FROM DESCRITOR WHERE TIPO = 'CONTABIL' AND EXERC = '2022' "
            "AND ENTIDADE_KOVA = " +
            std::to_string(entidade) + " AND MES = '" + mesRef + "'");
    }
};

TEST_F(MesesArmazenadosTest, ListaOsMesesAnterioresDasEntidadesDoCodigoComSuasMarcas)
{
    MesesArmazenados meses(dm(), "05", "6291", false);
    meses.Carrega();
    EXPECT_EQ(linhas(meses), (std::vector<std::string>{"02 - Fevereiro NS", "03 - Março SN", "04 - Abril NN"}));
}

TEST_F(MesesArmazenadosTest, CliqueMarcaUmaColunaEDesmarcaAOutra)
{
    MesesArmazenados meses(dm(), "05", "6291", false);
    meses.Carrega();
    ASSERT_TRUE(vaiPara(meses, "04"));
    meses.AlternaSim();
    EXPECT_EQ(meses.CdsD.field("SIM").asText() + meses.CdsD.field("NAO").asText(), "SN");
    meses.AlternaNao();
    EXPECT_EQ(meses.CdsD.field("SIM").asText() + meses.CdsD.field("NAO").asText(), "NS");
    meses.AlternaNao();
    EXPECT_EQ(meses.CdsD.field("SIM").asText() + meses.CdsD.field("NAO").asText(), "NN") << "a second click unmarks";
}

TEST_F(MesesArmazenadosTest, MesSemMarcaImpedeConfirmar)
{
    MesesArmazenados meses(dm(), "05", "6291", false);
    meses.Carrega();
    // April still has neither mark, and that one month blocks the whole confirmation: February
    // keeps its 'N' as well.
    EXPECT_FALSE(meses.Confirma());
    ASSERT_EQ(sessaoDialogos->chamadas.size(), 1u);
    EXPECT_EQ(sessaoDialogos->chamadas[0].texto, "Marque \"Sim\" ou \"Não\" para os meses já gerados.!!!");
    EXPECT_EQ(sessaoDialogos->chamadas[0].tipo, TipoDialogo::mtInformation);
    EXPECT_EQ(armazenado(3, "02"), "N");
}

TEST_F(MesesArmazenadosTest, SimAcertaAsNaturezasEArmazenaOMesDeCadaEntidadeDoCodigo)
{
    MesesArmazenados meses(dm(), "05", "6291", false);
    meses.Carrega();
    // February goes from No to Yes and April gets its missing answer; March is already Yes from
    // its stored 'S'. With no month left unmarked, Confirma goes ahead.
    ASSERT_TRUE(vaiPara(meses, "02"));
    meses.AlternaSim();
    ASSERT_TRUE(vaiPara(meses, "04"));
    meses.AlternaNao();
    EXPECT_TRUE(meses.Confirma());

    EXPECT_EQ(armazenado(3, "02"), "S");
    EXPECT_EQ(armazenado(1, "04"), "-") << "months answered No stay as they were";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDIA_TCE WHERE NATCONTRAPARTIDA = 'C'"), 2) << "the procedure ran for both";
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022") << "the lock is back";
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 3"), "31/03/2022");
}

TEST_F(MesesArmazenadosTest, MesNaoArmazenadoQuandoOProcedimentoFalha)
{
    // Replaces the procedure with one that fails for entity 3 and settles the others. SET TERM is
    // needed because the body itself contains semicolons.
    conexao().executeScript(
        "CREATE EXCEPTION E_TESTE_NATUREZA 'Natureza sem evento';\n"
        "SET TERM ^ ;\n"
        "ALTER PROCEDURE AUDESP_NATCONTRAPARTIDA (ENTIDADE INTEGER, MES VARCHAR(2), ORIGEM VARCHAR(10)) AS\n"
        "BEGIN\n"
        "  IF (ENTIDADE = 3) THEN EXCEPTION E_TESTE_NATUREZA;\n"
        "  UPDATE CONDIA_TCE SET NATCONTRAPARTIDA = 'C' WHERE UG = :ENTIDADE;\n"
        "END^\n"
        "SET TERM ; ^\n");
    descritor(3, "03", "2022", "CONTABIL", "N");
    MesesArmazenados meses(dm(), "05", "6291", false);
    meses.Carrega();
    for (const char* m : {"02", "03"}) {
        ASSERT_TRUE(vaiPara(meses, m));
        // March now has an 'S' from entity 1 and an 'N' from entity 3. The mark is checked first
        // because toggling a month already at Yes would clear it.
        if (meses.CdsD.field("SIM").asText() != "S") meses.AlternaSim();
    }
    ASSERT_TRUE(vaiPara(meses, "04"));
    meses.AlternaNao();

    // The database error reaches the caller. Work already done for entity 1 is kept, while entity
    // 3 must end with its month not stored and its lock in place.
    EXPECT_THROW(meses.Confirma(), db::DbError);
    EXPECT_EQ(armazenado(3, "02"), "N") << "not stored: its counterpart natures were not settled";
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 3"), "31/03/2022") << "lock as before";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDIA_TCE WHERE UG = 1 AND NATCONTRAPARTIDA = 'C'"), 1)
        << "entity 1 came first and stays settled";
}

TEST_F(MesesArmazenadosTest, ListaVaziaPodeSerConfirmada)
{
    // No entity has this code, so the list is empty. With no month lacking an answer, Confirma
    // succeeds without a message.
    MesesArmazenados meses(dm(), "05", "9999", false);
    meses.Carrega();
    EXPECT_TRUE(meses.CdsD.isEmpty());
    EXPECT_TRUE(meses.Confirma());
    EXPECT_TRUE(sessaoDialogos->chamadas.empty());
}

// Records the arguments and changes nothing, so the months stay unstored after it returns.
class DialogoGravado : public DialogoArmazenado {
public:
    void mostra(const std::string& mes, const std::string& codAudesp, bool conjunto) override
    {
        chamadas.push_back(mes + " " + codAudesp + (conjunto ? " conjunto" : ""));
    }
    std::vector<std::string> chamadas;
};

TEST_F(MesesArmazenadosTest, ExecucaoAbreODialogoQuandoHaMesAnteriorNaoArmazenado)
{
    auto dialogo = std::make_shared<DialogoGravado>();
    mensais().Armazenado = dialogo;
    conexao().execute("UPDATE CONDIA_TCE SET NATCONTRAPARTIDA = 'C'");
    marca({DocumentoMensal::ContaContabil});
    mensais().GerarXML(pedido);
    // "05" is the month of the request, not the one still to be stored. The step list below shows
    // that the run goes on to build the document once the dialog returns.
    EXPECT_EQ(dialogo->chamadas, std::vector<std::string>{"05 6291"}) << "the month 04 of entity 1 is not stored";
    EXPECT_EQ(etapas.chamadas(), std::vector<std::string>{"ContasContabeis"});
}

}  // namespace
}  // namespace audesp::teste
