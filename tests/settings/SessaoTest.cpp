/*
 * Exercises how a session turns a command line, a pair of settings files and an exercise year into
 * paths, modes, layout years and schema names. Most tests fill in a session of their own and read
 * its members back; the one that also goes through ConfiguracaoAudesp::DaSessao works on the
 * program's session. Where files are loaded, ArquivoKovaIni is set first, because it decides both
 * the KOVA.INI that is read and the folder where AUDESP.INI is looked for.
 */
#include <gtest/gtest.h>

#include "settings/NomeSchema.h"
#include "settings/Sessao.h"
#include "support/SessaoPreservada.h"

using namespace audesp;

namespace {

// A session of the test's own: the session's members work on the object they are called on.
class SessaoTest : public testing::Test {
protected:
    Sessao& sessao() { return sessao_; }

private:
    Sessao sessao_;
};

// The program's session itself, kept and restored: the services that code without a session of its
// own reaches (ConfiguracaoAudesp::DaSessao) read the program's.
using SessaoDoProgramaTest = SessaoPreservada;

// Puts a program name in front, as argv[0] is in a real run, so the tests list just the arguments
// proper. The array has no null after its last entry, unlike main's argv, so the count alone marks
// its end.
LinhaComando linha(std::vector<const char*> args)
{
    args.insert(args.begin(), "audesp");
    return LeLinhaComando(static_cast<int>(args.size()), args.data());
}

TEST_F(SessaoTest, CommandLineGivesTheSettingsFileAndTheModes)
{
    sessao().PastaPrograma = "/opt/kova/";
    sessao().AplicaLinhaComando(linha({"ok", "DeSiGn", "COMPRAS", "--ini", "/etc/kova/KOVA.INI"}));
    EXPECT_EQ(sessao().ArquivoKovaIni, "/etc/kova/KOVA.INI");
    EXPECT_TRUE(sessao().ModoDesign);
    EXPECT_TRUE(sessao().ModoCompras);

    // The same session takes a second command line, so this also shows that modes left on by the
    // first one are cleared. The path is accepted after "=" as well, and an empty second word
    // leaves both modes off even with "compras" behind it.
    sessao().AplicaLinhaComando(linha({"--ini=/x/K.INI", "ok", "", "compras"}));
    EXPECT_EQ(sessao().ArquivoKovaIni, "/x/K.INI");
    EXPECT_FALSE(sessao().ModoDesign);
    EXPECT_FALSE(sessao().ModoCompras);

    // Without --ini the path goes back to PastaPrograma plus "KOVA.INI"; the "/x/K.INI" of the
    // call before does not linger. PastaPrograma carries its own closing slash.
    sessao().AplicaLinhaComando(linha({}));
    EXPECT_EQ(sessao().ArquivoKovaIni, "/opt/kova/KOVA.INI");
}

struct CasoAno {
    const char* nome;
    int exercicio;
    const char* layout;
};

class AnoLayout : public testing::TestWithParam<CasoAno> {};

TEST_P(AnoLayout, IsTheExerciseButNeverBefore2014)
{
    // 2010 is raised to "2014", 2014 is the boundary itself, and 2015 is the first year that
    // passes through by its own value.
    EXPECT_EQ(CalculaAnoLayout(GetParam().exercicio), GetParam().layout);
}

// The last argument makes each case's nome the end of its test name, so the names must be unique
// and free of spaces and punctuation, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(Casos, AnoLayout,
                         testing::Values(CasoAno{"Antigo", 2010, "2014"}, CasoAno{"Limite", 2014, "2014"},
                                         CasoAno{"Seguinte", 2015, "2015"}, CasoAno{"Atual", 2024, "2024"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(SessaoTest, SchemaNamesFollowTheirLayoutYears)
{
    // One exercise gives several years: with 2024 the accounting names carry 2024, BALANCOS and
    // RELATORIO_ATIVIDADES the year after, and the AUDESP4 names the 2023 of AnoLayoutLicitacao.
    // The ODS name carries 2019, which none of these offsets gives.
    sessao().DefineExercicio(2024);
    const auto& n = sessao().NomeSchema;
    EXPECT_EQ(sessao().AnoLayout, "2024");
    EXPECT_EQ(sessao().AnoLayoutLicitacao, "2023");
    EXPECT_EQ(n.CONTASCORRENTES, "AUDESP_CONTASCORRENTES_2024_A");
    EXPECT_EQ(n.CONTASCONTABEIS_14, "AUDESP_CONTASCONTABEIS_14_2024_A");
    EXPECT_EQ(n.CONCILIACOESBANCARIASMENSAIS, "AUDESP_CONCILIACOESBANCARIASMENSAIS_2024_A");
    EXPECT_EQ(n.PARCELAMENTOS_RPPS, "AUDESP_PARCELAMENTOS_RPPS_2024_A");
    EXPECT_EQ(n.PPA_INICIAL, "AUDESP_PPA_INICIAL_2024_A");
    EXPECT_EQ(n.BALANCOS, "AUDESP_BALANCOS_2025_A");
    EXPECT_EQ(n.RELATORIO_ATIVIDADES, "AUDESP_RELATORIO_ATIVIDADES_2025_A");
    EXPECT_EQ(n.LIC_REG_SIM, "AUDESP4_LIC_REG_SIM_2023_A");
    EXPECT_EQ(n.PAGAMENTO, "AUDESP4_PAGAMENTO_2023_A");
    EXPECT_EQ(n.CADASTRO_PLANEJAMENTO_INCLUIR_ODS, "AUDESP_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A");
}

TEST(NomeSchema, OldExercisesUseThe2014LayoutAndHaveNoInitialPlanningNames)
{
    // The year after is counted from the layout, not from the exercise: 2013 is first raised to
    // 2014, so PRECATORIOS gets 2015 and not 2014.
    const auto n2013 = CalculaNomeSchema(2013);
    EXPECT_EQ(n2013.CADASTROSCONTABEIS, "AUDESP_CADASTROSCONTABEIS_2014_A");
    EXPECT_EQ(n2013.PRECATORIOS, "AUDESP_PRECATORIOS_2015_A");
    const auto n2006 = CalculaNomeSchema(2006);
    EXPECT_EQ(n2006.PPA_INICIAL, "");
    EXPECT_EQ(n2006.LDO_INICIAL, "");
    EXPECT_EQ(n2006.LOA_INICIAL, "");
    EXPECT_EQ(n2006.PPA_ATUALIZADO, "AUDESP_PPA_ATUALIZADO_2014_A");
    EXPECT_EQ(CalculaNomeSchema(2007).LOA_INICIAL, "AUDESP_LOA_INICIAL_2014_A");
}

}  // namespace

#include "support/PastaTemporaria.h"

namespace {

TEST_F(SessaoTest, LoadsTheExerciseYearAndTheMakerFromTheSettingsFiles)
{
    PastaTemporaria pasta;
    PastaTemporaria::grava(pasta / "KOVA.INI", "[KOVA]\r\nANO=2016\r\n");
    PastaTemporaria::grava(pasta / "AUDESP.INI", "[FABRICANTE]\r\nNOME=VANTOREL Filial\r\n");
    sessao().ArquivoKovaIni = pasta / "KOVA.INI";
    sessao().CarregaConfiguracoes();
    EXPECT_EQ(sessao().AnoExercicioIni, "2016");
    EXPECT_EQ(sessao().AnoLayout, "2016");
    // Loading also recalculates the schema names: ANO=2016 gives 2017 here with no call to
    // DefineExercicio.
    EXPECT_EQ(sessao().NomeSchema.BALANCOS, "AUDESP_BALANCOS_2017_A");
    EXPECT_EQ(sessao().FabricanteAtual.nome, "VANTOREL Filial");
    // The file has no site for the maker, so the default maker's site stays beside the name that
    // was read.
    EXPECT_EQ(sessao().FabricanteAtual.site, FabricantePadrao().site);
}

}  // namespace

namespace {

TEST_F(SessaoDoProgramaTest, SettingsFilesAreReadOnceAndWrittenThroughTheSession)
{
    PastaTemporaria pasta;
    PastaTemporaria::grava(pasta / "KOVA.INI", "[KOVA]\r\nANO=2023\r\n");
    PastaTemporaria::grava(pasta / "AUDESP.INI", "[PATH]\r\nCOLETOR=/opt/coletor\r\n");
    sessao().ArquivoKovaIni = pasta / "KOVA.INI";
    sessao().CarregaConfiguracoes();
    EXPECT_EQ(sessao().AnoExercicio, 2023);

    // Another program changes the files: the run keeps what it read at start-up.
    PastaTemporaria::grava(pasta / "KOVA.INI", "[KOVA]\r\nANO=2030\r\n");
    PastaTemporaria::grava(pasta / "AUDESP.INI", "[PATH]\r\nCOLETOR=/outro\r\nXSDOFICIAL=/xsd/\r\n");
    EXPECT_EQ(sessao().Suite().Ano(), "2023");
    EXPECT_EQ(ConfiguracaoAudesp::DaSessao().Coletor(), "/opt/coletor");

    // A write through the session reaches the file (keeping the other program's key) and every copy.
    ConfiguracaoAudesp copia = ConfiguracaoAudesp::DaSessao();
    // The file says "/outro" by now and has a key the session never read. Finding "/novo" and
    // "/xsd/" together afterwards shows that the write changes its own key in the file as it
    // stands, and does not put back what was read at start-up.
    sessao().Audesp().GravaColetor("/novo");
    EXPECT_EQ(copia.Coletor(), "/novo");
    EXPECT_EQ(ConfiguracaoAudesp(pasta / "AUDESP.INI").Coletor(), "/novo");
    EXPECT_EQ(ConfiguracaoAudesp(pasta / "AUDESP.INI").PastaXsd(), "/xsd/");

    // Another KOVA.INI is another session's: it is read afresh.
    PastaTemporaria outra;
    PastaTemporaria::grava(outra / "KOVA.INI", "[KOVA]\r\nANO=2021\r\n");
    // Changing the path is enough: both services follow it without another CarregaConfiguracoes.
    sessao().ArquivoKovaIni = outra / "KOVA.INI";
    EXPECT_EQ(sessao().Suite().Ano(), "2021");
    EXPECT_EQ(sessao().Audesp().arquivo(), outra / "AUDESP.INI");
}

TEST_F(SessaoTest, ExerciseYearThatIsNotAYearIsZero)
{
    PastaTemporaria pasta;
    PastaTemporaria::grava(pasta / "KOVA.INI", "[KOVA]\r\nANO=dois mil\r\n");
    sessao().ArquivoKovaIni = pasta / "KOVA.INI";
    // Starts from a real year, so that the 0 below can only come from the load and not from a
    // value left alone.
    sessao().AnoExercicio = 2022;
    sessao().CarregaConfiguracoes();
    EXPECT_EQ(sessao().AnoExercicioIni, "dois mil");
    EXPECT_EQ(sessao().AnoExercicio, 0);
}

TEST_F(SessaoTest, TodayComesFromTheSessionsClock)
{
    // The time is a minute before midnight, and Hoje must still give that same day. A null clock,
    // set below, falls back to the system's date.
    sessao().Relogio = [] { return DateTime{Date(2022, 3, 31), Time(23, 59, 0)}; };
    EXPECT_EQ(sessao().Hoje(), Date(2022, 3, 31));
    sessao().Relogio = nullptr;
    EXPECT_EQ(sessao().Hoje(), Date::today());
}

}  // namespace
