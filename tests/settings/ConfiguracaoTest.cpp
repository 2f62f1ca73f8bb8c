/*
 * Checks the settings layer on real files in temporary folders: the suite's KOVA.INI, the module's
 * AUDESP.INI and the folder lookups that depend on the session. The fixture writes a KOVA.INI and
 * points the session at it, which is what lets LocalizaIni, RetornaCaminho and DaSessao find the
 * test's files. Further tests cover the municipality code, which sits at a fixed position inside
 * the SIAFI_CODIGO value and so depends on blanks being kept through a write and a later read.
 * Refused input must raise ErroConfiguracao and leave the file as it was.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/ErroArquivo.h"
#include "settings/ConfiguracaoAudesp.h"
#include "settings/ConfiguracaoSuite.h"
#include "settings/Sessao.h"
#include "support/PastaTemporaria.h"
#include "support/SessaoPreservada.h"

using namespace audesp;

namespace {

// Sets an environment variable for the test and restores it.
class VariavelDeAmbiente {
public:
    // Keeps only the pointer to the name, so the name must outlive the object; a string literal
    // does.
    VariavelDeAmbiente(const char* nome, const std::string& valor) : nome_(nome)
    {
        // The old value is copied before setenv runs, since the pointer from getenv may no longer
        // be valid after the environment changes.
        if (const char* v = std::getenv(nome)) anterior_ = v;
        ::setenv(nome, valor.c_str(), 1);
    }
    // Tells a variable that did not exist from one that was empty: the first is removed again, the
    // second is set back to the empty text.
    ~VariavelDeAmbiente()
    {
        if (anterior_)
            ::setenv(nome_, anterior_->c_str(), 1);
        else
            ::unsetenv(nome_);
    }

private:
    const char* nome_;
    // Without a value when the variable was not set before.
    std::optional<std::string> anterior_;
};

// LocalizaIni, RetornaCaminho and ConfiguracaoAudesp::DaSessao of one argument read the program's
// session's KOVA.INI: the fixture points the program's session at the test's files.
class ConfiguracaoTest : public SessaoPreservada {
protected:
    // The file must exist and the session must point at it before a test body calls a function
    // that looks up the session's settings.
    void SetUp() override
    {
        SessaoPreservada::SetUp();
        std::filesystem::create_directories(dados);
        // D is written without a final separator and AP with one, so the path test sees both forms
        // come out ending in a single separator. There is no TD, USUARIO or CLIENTLIB key, which
        // leaves those to the derived or default values.
        PastaTemporaria::grava(kovaIni, "[KOVA]\r\nANO=2022\r\nSERVIDOR=srv/3051\r\nTERMINAL_SERVICE=N\r\n"
                                        "[CAMINHOS]\r\nD=" +
                                            dados.string() + "\r\nAP=" + (pasta / "programas").string() +
                                            "/\r\nBANCO2022=/bancos/KOVA2022.FDB\r\nPCASP=/bancos/TCE_PCASP.fdb\r\n"
                                            "[ESTATISTICA]\r\nCIDADE=Itu\r\nESTADO=SP\r\n");
        sessao().ArquivoKovaIni = kovaIni;
    }
    // Writes a lower case "s" over the "N" from SetUp, so the switch also has to be read without
    // regard to case.
    void ligaTerminalService() { ConfiguracaoSuite(kovaIni).ini().WriteString("KOVA", "TERMINAL_SERVICE", "s"); }

    // Must stay declared before kovaIni and dados: members are initialised in declaration order
    // and both are built from it.
    PastaTemporaria pasta;
    std::filesystem::path kovaIni = pasta / "KOVA.INI";
    std::filesystem::path dados = pasta / "dados";
};

TEST_F(ConfiguracaoTest, SuiteSettingsAndTheirDefaults)
{
    const ConfiguracaoSuite suite(kovaIni);
    EXPECT_EQ(suite.Ano(), "2022");
    // Neither the user nor the client library is in the file, so these two are the built-in
    // defaults.
    EXPECT_EQ(suite.Usuario(), "SYSDBA");
    EXPECT_EQ(suite.ClientLib(), "libfbclient.so.2");
    EXPECT_FALSE(suite.TerminalService());
    EXPECT_EQ(suite.BancoDoAno(2022), "/bancos/KOVA2022.FDB");
    // A year without its BANCO key gives an empty text, not an error.
    EXPECT_EQ(suite.BancoDoAno(2021), "");
    // Server and database path are joined by a colon: "srv/3051" and "/bancos/KOVA2022.FDB" give
    // "srv/3051:/bancos/KOVA2022.FDB".
    EXPECT_EQ(suite.LocalDoBanco(suite.BancoDoAno(2022)), "srv/3051:/bancos/KOVA2022.FDB");
    EXPECT_EQ(suite.Cidade(), "Itu");
    EXPECT_EQ(suite.pasta(), pasta.caminho().string() + "/");
}

TEST_F(ConfiguracaoTest, RetornaCaminhoEndsFoldersWithASeparatorAndKeepsDatabaseFiles)
{
    EXPECT_EQ(RetornaCaminho("D"), dados.string() + "/");
    // The key is found without regard to case, and the separator already in the file is not
    // doubled.
    EXPECT_EQ(RetornaCaminho("ap"), (pasta / "programas").string() + "/");
    EXPECT_EQ(RetornaCaminho("BANCO2022"), "/bancos/KOVA2022.FDB");
    EXPECT_EQ(RetornaCaminho("PCASP"), "/bancos/TCE_PCASP.fdb");
    // An unknown key stays empty; a lone separator here would mean the root folder.
    EXPECT_EQ(RetornaCaminho("XX"), "");
}

TEST_F(ConfiguracaoTest, TdIsThePeltruFolderCreatedWhenMissing)
{
    // With no TD key the folder is derived from D plus PELTRU, and asking for the path is what
    // creates it.
    EXPECT_EQ(RetornaCaminho("TD"), dados.string() + "/PELTRU/");
    EXPECT_TRUE(std::filesystem::is_directory(dados / "PELTRU"));
}

TEST_F(ConfiguracaoTest, TdThatCannotBeCreatedRaisesTheSuiteMessage)
{
    // A plain file stands where the parent folder should be, so creating the folder fails whatever
    // the rights of the user running the test.
    PastaTemporaria::grava(pasta / "arquivo", "x");
    const std::string td = (pasta / "arquivo" / "PELTRU").string();
    // A TD key in the file takes precedence over the folder derived from D.
    ConfiguracaoSuite(kovaIni).ini().WriteString("CAMINHOS", "TD", td);
    try {
        RetornaCaminho("TD");
        FAIL() << "no exception";
    } catch (const ErroArquivo& e) {
        // The message names the folder with the final separator, which the configured value does
        // not have.
        EXPECT_EQ(std::string(e.what()), "Não é possível criar o diretório: " + td + "/");
    }
}

TEST_F(ConfiguracaoTest, LocalizaIniIsTheFolderOfTheSuiteSettings)
{
    // The folder is returned although no AUDESP.INI was written in it: with terminal service off,
    // the answer follows from the session's KOVA.INI alone.
    EXPECT_EQ(LocalizaIni("AUDESP.INI", false), pasta.caminho().string() + "/");
}

TEST_F(ConfiguracaoTest, TerminalServiceUsesAPerUserCopy)
{
    PastaTemporaria usuario;
    // Sends the per-user settings to a temporary folder, so the test neither reads nor changes
    // those of the person running it.
    VariavelDeAmbiente xdg("XDG_CONFIG_HOME", usuario.caminho().string());
    PastaTemporaria::grava(pasta / "AUDESP.INI", "[PATH]\r\nXSDOFICIAL=/xsd/\r\n");
    ligaTerminalService();

    const std::string local = LocalizaIni("AUDESP.INI", false);
    EXPECT_EQ(local, (usuario.caminho() / "kova").string() + "/");
    // The lookup itself makes the first copy, with the same bytes as the shared file.
    EXPECT_EQ(PastaTemporaria::le(local + "AUDESP.INI"), "[PATH]\r\nXSDOFICIAL=/xsd/\r\n");

    // The user's copy is his: a later change to the shared file does not overwrite it.
    ConfiguracaoAudesp(local + "AUDESP.INI").GravaPastaXsd("/minha/");
    PastaTemporaria::grava(pasta / "AUDESP.INI", "[PATH]\r\nXSDOFICIAL=/outra/\r\n");
    // DaSessao goes through the same lookup, so with terminal service on it opens the user's copy:
    // "/minha/" proves it was neither replaced by "/outra/" nor bypassed.
    EXPECT_EQ(ConfiguracaoAudesp::DaSessao().PastaXsd(), "/minha/");
}

TEST_F(ConfiguracaoTest, ModuleSettingsOfTheClient)
{
    // 29 characters, then the four digits of the code, then three more: the code falls on
    // characters 30 to 33, and the tail shows that the rest is ignored when reading the code.
    const std::string siafi = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012"
                              "6291"
                              "XYZ";
    PastaTemporaria::grava(pasta / "AUDESP.INI", "[12345678000190]\r\nDIR2024=/saida/2024/\r\nSIAFI_CODIGO=" + siafi +
                                                     "\r\n[PATH]\r\nXSDOFICIAL=/xsd/\r\n");
    auto audesp = ConfiguracaoAudesp::DaSessao();
    EXPECT_TRUE(audesp.Existe());
    EXPECT_EQ(audesp.DiretorioXml("12345678000190", "2024"), "/saida/2024/");
    EXPECT_EQ(audesp.DiretorioXml("12345678000190", "2023"), "");
    EXPECT_EQ(audesp.CodigoMunicipio("12345678000190"), "6291");
    EXPECT_EQ(audesp.PastaXsd(), "/xsd/");
    audesp.GravaDiretorioXml("12345678000190", "2025", "/saida/2025/");
    // Reads back what was just written, asking for the key in lower case.
    EXPECT_EQ(audesp.Caminho("12345678000190", "dir2025"), "/saida/2025/");
    // The whole value is still intact after another key was written to the same section.
    EXPECT_EQ(audesp.SiafiCodigo("12345678000190"), siafi);
}

struct CasoSiafi {
    const char* nome;
    std::string siafi;
    std::optional<std::string> codigo;  // none: refused with a message
};

class LeituraDoSiafi : public testing::TestWithParam<CasoSiafi> {};

TEST_P(LeituraDoSiafi, TakesCharacters30To33OrRefusesWhatIsNotFourDigits)
{
    const CasoSiafi& caso = GetParam();
    // A case with a code, even an empty one, must return it; a case without one must throw.
    if (caso.codigo) {
        EXPECT_EQ(CodigoMunicipioDoSiafi(caso.siafi), *caso.codigo);
        return;
    }
    try {
        CodigoMunicipioDoSiafi(caso.siafi);
        FAIL() << "accepted " << caso.siafi;
    } catch (const ErroConfiguracao& e) {
        // Only the fixed part of the message is compared, which leaves its other wording free to
        // change.
        EXPECT_NE(std::string(e.what()).find("deve ter 4 dígitos"), std::string::npos) << e.what();
    }
}

// Positions count from the untrimmed value: 29 blanks and "6291" give "6291", while "6291" alone
// is refused because its digits are characters 1 to 4 and nothing stands at 30. An empty or
// all-blank value means no code and gives an empty text. Anything else without four digits in
// place is refused, such as "12" at the end of the value or "12A4".
INSTANTIATE_TEST_SUITE_P(Casos, LeituraDoSiafi,
                         testing::Values(CasoSiafi{"CodigoNoMeio", std::string(29, 'x') + "1234" + "99", "1234"},
                                         CasoSiafi{"BrancosAntes", std::string(29, ' ') + "6291", "6291"},
                                         CasoSiafi{"Vazio", "", ""}, CasoSiafi{"SoBrancos", "   ", ""},
                                         CasoSiafi{"CodigoIncompleto", std::string(29, 'x') + "12", std::nullopt},
                                         CasoSiafi{"TextoCurto", "curto", std::nullopt},
                                         CasoSiafi{"LetraNoCodigo", std::string(29, 'x') + "12A4", std::nullopt},
                                         CasoSiafi{"CodigoSemAsPosicoes", "6291", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(SiafiComMunicipio, PutsTheCodeInCharacters30To33KeepingTheRest)
{
    // An empty value is padded with 29 blanks so that the code still starts at character 30.
    EXPECT_EQ(SiafiComMunicipio("", "6291"), std::string(29, ' ') + "6291");
    // The four characters are overwritten, not inserted: 36 characters stay 36 and the tail "XYZ"
    // keeps its place.
    EXPECT_EQ(SiafiComMunicipio(std::string(29, 'a') + "0000XYZ", "6291"), std::string(29, 'a') + "6291XYZ");
    for (const char* invalido : {"12", "12345", "12a4", ""})
        EXPECT_THROW(SiafiComMunicipio("", invalido), ErroConfiguracao) << invalido;
}

// A first install: no key, no client section, or a key that another program left blank. The code
// went after 29 blanks that the reader trimmed away, so it was lost on reopening.
TEST(ConfiguracaoAudespSiafi, MunicipalityCodeWrittenOnAFirstInstallReadsBackAfterReopening)
{
    for (const std::string& inicial :
         {std::string(), std::string("[OUTRO]\r\nX=1\r\n"), std::string("[12345678000190]\r\nSIAFI_CODIGO=\r\n")}) {
        PastaTemporaria pasta;
        const auto arquivo = pasta / "AUDESP.INI";
        // The first content is empty and means no file at all, so the write has to create it.
        if (!inicial.empty()) PastaTemporaria::grava(arquivo, inicial);
        ConfiguracaoAudesp(arquivo).GravaCodigoMunicipio("12345678000190", "6291");
        // A new object is needed here: the point is what the file holds after reopening, not what
        // the writer remembers.
        const ConfiguracaoAudesp reaberto(arquivo);
        EXPECT_EQ(reaberto.CodigoMunicipio("12345678000190"), "6291") << PastaTemporaria::le(arquivo);
        // 29 blanks plus 4 digits make 33; a value trimmed on the way would have only 4
        // characters.
        EXPECT_EQ(reaberto.SiafiCodigo("12345678000190").size(), 33u);
    }
}

TEST(ConfiguracaoAudespSiafi, AnInvalidCodeIsRefusedAndTheFileKept)
{
    PastaTemporaria pasta;
    const auto arquivo = pasta / "AUDESP.INI";
    const std::string original = "[C]\r\nSIAFI_CODIGO=" + std::string(29, 'x') + "1234\r\n";
    PastaTemporaria::grava(arquivo, original);
    ConfiguracaoAudesp ini(arquivo);
    EXPECT_THROW(ini.GravaCodigoMunicipio("C", "123"), ErroConfiguracao);
    // The code is checked before anything is written, so the file is the same byte for byte.
    EXPECT_EQ(PastaTemporaria::le(arquivo), original);
    // A bad code can also be in the file already, put there by other means; reading it must fail
    // as well, not return "12B4".
    PastaTemporaria::grava(arquivo, "[C]\r\nSIAFI_CODIGO=" + std::string(29, 'x') + "12B4\r\n");
    EXPECT_THROW(ConfiguracaoAudesp(arquivo).CodigoMunicipio("C"), ErroConfiguracao);
}

TEST_F(ConfiguracaoTest, AMissingModuleFileReadsEmptyAndTheMakerKeepsItsDefaults)
{
    const auto audesp = ConfiguracaoAudesp::DaSessao();
    // Reading a missing file is no error: Existe tells the difference, and the getters answer with
    // empty texts.
    EXPECT_FALSE(audesp.Existe());
    EXPECT_EQ(audesp.DiretorioXml("12345678000190", "2024"), "");
    EXPECT_EQ(audesp.CodigoMunicipio("12345678000190"), "");
    // The maker's data come from the defaults when the file has none, so they are compared with
    // FabricantePadrao and not with copied literals.
    const Fabricante f = audesp.LeFabricante();
    const Fabricante padrao = FabricantePadrao();
    EXPECT_EQ(f.nome, padrao.nome);
    EXPECT_NE(f.nome.find("VANTOREL"), std::string::npos);
    EXPECT_EQ(f.siteDownload, padrao.siteDownload);
}

TEST_F(ConfiguracaoTest, TheMakerCanBeSetInTheModuleSettings)
{
    // FAMILIA is present but blank, and for the maker a blank key counts as absent: the default
    // family is used while the two filled keys replace theirs.
    PastaTemporaria::grava(pasta / "AUDESP.INI",
                           "[FABRICANTE]\r\nNOME=VANTOREL Outra\r\nSITE=www.outra.com\r\nFAMILIA=\r\n");
    const Fabricante f = ConfiguracaoAudesp::DaSessao().LeFabricante();
    EXPECT_EQ(f.nome, "VANTOREL Outra");
    EXPECT_EQ(f.site, "www.outra.com");
    EXPECT_EQ(f.familia, FabricantePadrao().familia);
}

}  // namespace
