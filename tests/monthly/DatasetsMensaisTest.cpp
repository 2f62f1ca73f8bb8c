/*
 * Runs the monthly module's client datasets against the test database and checks what reaches the
 * tables, what stays in the dataset and which dialog appears. The fixture seeds one agency with
 * two units, and the tests read the tables back with SQL after each edit. Two tests share a helper
 * that leaves a refused deletion pending, so that each can choose the moment it is applied. The
 * refusals come from triggers the tests create, and their texts are looked for in the recorded
 * dialogs.
 */
#include "MensalTeste.h"

namespace audesp::teste {
namespace {

class DatasetsMensaisTest : public MensalTeste {
protected:
    void SetUp() override
    {
        MensalTeste::SetUp();
        conexao().execute("INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('01', '02', 'SAÚDE', 10)");
        conexao().execute(
            "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, CODAUDESP) VALUES ('01', '02', '00', '0102000', 7)");
        conexao().execute(
            "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, CODAUDESP) VALUES ('01', '02', '01', '0102001', 8)");
        // Poder, orgao, unidade and CODLO repeat those of unit 01 above, so this row belongs to
        // that unit and not to unit 00.
        conexao().execute("INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO) VALUES "
                          "(-1, 1, 1, '01', '02', '01', '0102001')");
    }

    // The entity 2 of the diary lock's list removed, a removal the database refuses.
    TdmMensais& removeEntidadeRecusada()
    {
        // SET TERM makes ^ the terminator while the trigger is created, because its body holds
        // semicolons of its own that would otherwise cut the statement short. As the trigger fires
        // before the delete, its exception keeps the row in the table.
        conexao().executeScript("CREATE EXCEPTION E_TESTE_EMPRESA 'Entidade em uso!';\n"
                                "SET TERM ^ ;\n"
                                "CREATE TRIGGER TBD_TESTE_EMPRESA FOR TABEMPRESA ACTIVE BEFORE DELETE POSITION 0 AS\n"
                                "BEGIN EXCEPTION E_TESTE_EMPRESA; END^\n"
                                "SET TERM ; ^\n");
        TdmMensais& m = mensais();
        m.CdsEnt.params() = db::Params{{"COD", std::int64_t{2}}};
        m.CdsEnt.open();
        // The row leaves only the dataset here. The database refuses the deletion once the caller
        // runs applyUpdates, so a test can still change its set-up in between.
        m.CdsEnt.remove();
        return m;
    }
};

TEST_F(DatasetsMensaisTest, ListasDeEntidadesEUnidadesNaoAceitamLinhasNovas)
{
    TdmMensais& m = mensais();
    for (db::TClientDataSet* lista : {&m.CdsEntidade, &m.CDS_UO, &m.CDS_UE}) {
        lista->open();
        const int antes = lista->recordCount();
        // With an empty list the comparisons below would prove little, so each list must hold a
        // row first.
        ASSERT_GT(antes, 0) << lista->name();
        lista->append();
        // Browse, not an insert state, shows that the append was undone at once. The unchanged row
        // count and the zero change count show that no half-made row waits to be applied.
        EXPECT_EQ(lista->state(), db::DatasetState::Browse) << lista->name();
        EXPECT_EQ(lista->recordCount(), antes) << lista->name();
        EXPECT_EQ(lista->changeCount(), 0) << lista->name();
    }
}

TEST_F(DatasetsMensaisTest, CodigoDaUnidadeOrcamentariaChegaASuaUnidade00)
{
    TdmMensais& m = mensais();
    m.CDS_UO.open();
    // The key joins poder 01 and orgao 02 of the seeded agency.
    ASSERT_TRUE(m.CDS_UO.locate("UO", db::Value{std::string("0102")}));
    m.CDS_UO.edit();
    m.CDS_UO.field("CODAUDESP").setInteger(55);
    m.CDS_UO.post();
    EXPECT_EQ(conta("SELECT CODAUDESP FROM TABORGAO WHERE PODER = '01' AND ORGAO = '02'"), 55) << "applied at once";
    // The units started with 7 and 8. The post turns the 7 of unit 00 into 0 and leaves the 8 of
    // unit 01 alone, so the extra update is limited to unit 00.
    EXPECT_EQ(conta("SELECT CODAUDESP FROM TABUNIDADE WHERE UNIDADE = '00'"), 0);
    EXPECT_EQ(conta("SELECT CODAUDESP FROM TABUNIDADE WHERE UNIDADE = '01'"), 8);

    m.CDS_UO.edit();
    m.CDS_UO.field("CODAUDESP").setNull();
    m.CDS_UO.post();
    // The previous post left 0 here, so an empty text proves that clearing the agency's code also
    // rewrote the unit's.
    EXPECT_EQ(texto("SELECT CODAUDESP FROM TABUNIDADE WHERE UNIDADE = '00'"), "");
}

TEST_F(DatasetsMensaisTest, ExclusaoRecusadaNaEntidadeDaTravaVoltaAoConjunto)
{
    TdmMensais& m = removeEntidadeRecusada();
    // The result counts the refused rows: one deletion was pending and one failed.
    EXPECT_EQ(m.CdsEnt.applyUpdates(-1), 1);
    EXPECT_EQ(m.CdsEnt.recordCount(), 1) << "a refused deletion is cancelled";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABEMPRESA WHERE EMPRESA = 2"), 1);
    ASSERT_FALSE(sessaoDialogos->chamadas.empty());
    EXPECT_NE(sessaoDialogos->chamadas.back().texto.find("Entidade em uso!"), std::string::npos);
}

// The box of the refused row went through the program's session, past the module's dialogs.
TEST_F(DatasetsMensaisTest, CaixaDoRegistroRecusadoIaPelaSessaoDoPrograma)
{
    TdmMensais& m = removeEntidadeRecusada();
    const InstalaDialogosGravados doPrograma;  // the program's session only, apart from the module's

    EXPECT_EQ(m.CdsEnt.applyUpdates(-1), 1);

    // Exactly one box in the module's recorder and none in the program's shows that the message
    // takes a single route.
    ASSERT_EQ(sessaoDialogos->chamadas.size(), 1u);
    EXPECT_EQ(sessaoDialogos->chamadas[0].texto, "Entidade em uso!");
    EXPECT_TRUE(doPrograma.gravador()->chamadas.empty()) << testing::PrintToString(doPrograma.gravador()->textos());
}

TEST_F(DatasetsMensaisTest, AlteracaoRecusadaNaListaDeEntidadesAvisaECancela)
{
    conexao().executeScript("CREATE EXCEPTION E_TESTE_EMPRESA 'Nome protegido';\n"
                            "SET TERM ^ ;\n"
                            "CREATE TRIGGER TBU_TESTE_EMPRESA FOR TABEMPRESA ACTIVE BEFORE UPDATE POSITION 0 AS\n"
                            "BEGIN EXCEPTION E_TESTE_EMPRESA; END^\n"
                            "SET TERM ; ^\n");
    TdmMensais& m = mensais();
    m.CdsEntidade.open();
    m.CdsEntidade.edit();
    m.CdsEntidade.field("NOME").setText("OUTRO NOME");
    // No applyUpdates follows: the post itself sends the change to the database, which is why the
    // warning is already recorded on the next line.
    m.CdsEntidade.post();
    ASSERT_EQ(sessaoDialogos->chamadas.size(), 1u);
    const std::string& aviso = sessaoDialogos->chamadas[0].texto;
    // A search limited to position 0 is a test for the beginning of the text. The warning is
    // checked in three pieces, the fixed opening, the trigger's text somewhere inside and the
    // fixed ending, so whatever the database adds around its message does not matter.
    EXPECT_EQ(aviso.rfind("Atenção: O seguinte erro ocorreu: \r\r", 0), 0u);
    EXPECT_NE(aviso.find("Nome protegido"), std::string::npos);
    const std::string fim = "\r\rOperação Cancelada !!!";
    EXPECT_EQ(aviso.substr(aviso.size() - fim.size()), fim);
    EXPECT_EQ(texto("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1"), "PREFEITURA MUNICIPAL DE TESTE");
}

TEST_F(DatasetsMensaisTest, IndiceDaTabelaAnteriorSomeAoFechar)
{
    TdmMensais& m = mensais();
    m.CdsTabAnt.setCommandText("SELECT EMPRESA, NOME FROM TABEMPRESA");
    m.CdsTabAnt.open();
    m.CdsTabAnt.setIndexFieldNames("NOME");
    m.CdsTabAnt.close();
    EXPECT_EQ(m.CdsTabAnt.indexFieldNames(), "");
}

}  // namespace
}  // namespace audesp::teste
