/*
 * Checks that IniFile reads settings by the rules of Windows profile files and that a write
 * changes nothing but the lines it concerns. Most tests write exact bytes, act through IniFile and
 * compare the bytes again, so encoding, line breaks, comments and blank lines all count. An
 * ordinary object looks at the file again on later calls, while one from LidoUmaVez answers from
 * what it has read. Values that could not be read back are refused before the file is touched, and
 * a failed write leaves no temporary file.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "common/ErroArquivo.h"
#include "settings/IniFile.h"
#include "support/PastaTemporaria.h"

using namespace audesp;

namespace {

// A settings file as the suite writes it: Windows-1252, CR LF, comments and blank lines.
const std::string kIniOriginal = "; configura\xE7\xF5"
                                 "es da su\xEDte\r\n"
                                 "[KOVA]\r\n"
                                 "ANO=2022\r\n"
                                 "Servidor = \r\n"
                                 "Usuario=  SYSDBA  \r\n"
                                 "\r\n"
                                 "[Caminhos]\r\n"
                                 "D=/dados/\r\n"
                                 "CIDADE=S\xE3o Jos\xE9\r\n"
                                 "ROTULO=\"  entre aspas  \"\r\n"
                                 "NOTA=2022 ; n\xE3o \xE9 coment\xE1rio\r\n"
                                 "d=/segunda/ocorrencia/\r\n"
                                 "\r\n"
                                 "[kova]\r\n"
                                 "ANO=1999\r\n";

class IniFileTest : public testing::Test {
protected:
    // Runs after the members are built, so ini already exists when the file is written; this works
    // because the constructor does not fix the contents.
    void SetUp() override { PastaTemporaria::grava(arquivo, kIniOriginal); }
    std::string conteudo() const { return PastaTemporaria::le(arquivo); }

    PastaTemporaria pasta;
    // Declared after pasta and before ini, since each is initialised from the one above it.
    std::filesystem::path arquivo = pasta / "KOVA.INI";
    IniFile ini{arquivo};
};

TEST_F(IniFileTest, ReadsWithWindowsProfileRules)
{
    EXPECT_EQ(ini.ReadString("kova", "ano"), "2022");             // names without case, first section wins
    EXPECT_EQ(ini.ReadString("KOVA", "USUARIO"), "SYSDBA");       // value trimmed
    EXPECT_EQ(ini.ReadString("KOVA", "SERVIDOR", "padrão"), "");  // present but empty: not the default
    EXPECT_EQ(ini.ReadString("CAMINHOS", "D"), "/dados/");        // first key wins
    EXPECT_EQ(ini.ReadString("CAMINHOS", "CIDADE"), "São José");  // Windows-1252 read as UTF-8
    // One pair of quotes is taken off, and the blanks inside it are kept.
    EXPECT_EQ(ini.ReadString("CAMINHOS", "ROTULO"), "  entre aspas  ");
    EXPECT_EQ(ini.ReadString("CAMINHOS", "NOTA"), "2022 ; não é comentário");
    EXPECT_EQ(ini.ReadString("CAMINHOS", "FALTA", "padrão"), "padrão");
    EXPECT_EQ(ini.ReadString("FALTA", "ANO", "x"), "x");
    // A line starting with a semicolon is a comment and cannot be found as a key.
    EXPECT_EQ(ini.ReadString("KOVA", "; configurações da suíte", "x"), "x");
}

TEST_F(IniFileTest, ListsSectionsAndKeysInFileOrder)
{
    // The second [kova] is the same section by name, so it is not listed again; the spelling kept
    // is that of the first.
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"KOVA", "Caminhos"}));
    // The repeated "d" is left out for the same reason, in line with reads taking the first key.
    EXPECT_EQ(ini.ReadSection("caminhos"), (std::vector<std::string>{"D", "CIDADE", "ROTULO", "NOTA"}));
    EXPECT_TRUE(ini.SectionExists("CAMINHOS"));
    EXPECT_FALSE(ini.SectionExists("ESTATISTICA"));
    EXPECT_TRUE(ini.ValueExists("KOVA", "servidor"));
    EXPECT_FALSE(ini.ValueExists("KOVA", "CLIENTLIB"));
}

TEST_F(IniFileTest, ChangingAKeyChangesOnlyItsLine)
{
    ini.WriteString("kova", "usuario", "OUTRO");
    std::string esperado = kIniOriginal;
    // 18 is the length of "Usuario=  SYSDBA  ". The key keeps the file's spelling although the
    // call used lower case, and the blanks around the old value go.
    esperado.replace(esperado.find("Usuario=  SYSDBA  "), 18, "Usuario=OUTRO");
    EXPECT_EQ(conteudo(), esperado);
}

TEST_F(IniFileTest, ANewKeyGoesAtTheEndOfItsSectionAndANewSectionAtTheEnd)
{
    ini.WriteString("KOVA", "CLIENTLIB", "libfbclient.so.2");
    ini.WriteString("ESTATISTICA", "CIDADE", "Itú");
    std::string esperado = kIniOriginal;
    // The +2 steps over the line break that ends the last key, so the new line lands before the
    // blank line that separates the sections.
    esperado.insert(esperado.find("\r\n\r\n[Caminhos]") + 2, "CLIENTLIB=libfbclient.so.2\r\n");
    // The text came in as UTF-8 and goes out in the file's own encoding, where the accented letter
    // is the single byte FA.
    esperado += "[ESTATISTICA]\r\nCIDADE=It\xFA\r\n";
    EXPECT_EQ(conteudo(), esperado);
    EXPECT_EQ(ini.ReadString("estatistica", "cidade"), "Itú");
}

TEST_F(IniFileTest, DeleteKeyAndEraseSectionKeepTheRest)
{
    ini.DeleteKey("CAMINHOS", "cidade");
    // Only the first section of that name goes; the later [kova] stays in the file.
    ini.EraseSection("KOVA");
    std::string esperado = kIniOriginal;
    esperado.erase(esperado.find("CIDADE="), std::string("CIDADE=S\xE3o Jos\xE9\r\n").size());
    // The section reaches up to the next header, so the blank line before [Caminhos] goes with it.
    esperado.erase(esperado.find("[KOVA]"), esperado.find("[Caminhos]") - esperado.find("[KOVA]"));
    EXPECT_EQ(conteudo(), esperado);
    // The second [kova] section now answers.
    EXPECT_EQ(ini.ReadString("KOVA", "ANO"), "1999");
    const std::string antes = conteudo();
    // Deleting what is not there must not change a byte.
    ini.DeleteKey("CAMINHOS", "NAO_EXISTE");
    ini.EraseSection("NAO_EXISTE");
    EXPECT_EQ(conteudo(), antes);
}

struct CasoInteiro {
    const char* nome;
    const char* valor;
    int esperado;
};

class LeituraInteira : public testing::TestWithParam<CasoInteiro> {};

TEST_P(LeituraInteira, ReadIntegerAndReadBool)
{
    PastaTemporaria pasta;
    IniFile ini(pasta / "A.INI");
    // The value is written by the class itself, so each case covers the way out and back, blanks
    // included.
    ini.WriteString("S", "K", GetParam().valor);
    EXPECT_EQ(ini.ReadInteger("S", "K", -1), GetParam().esperado);
    // Any number but zero counts as true: "-3" gives true and "0" false. For text that is no
    // number the default true applies, which agrees with the expected -1 being other than zero.
    EXPECT_EQ(ini.ReadBool("S", "K", true), GetParam().esperado != 0);
}

// Cases expecting -1 are those where the default is returned, for a text that is no number and for
// an empty value. The prefix 0x is read as hexadecimal: 0x1F is 31.
INSTANTIATE_TEST_SUITE_P(Casos, LeituraInteira,
                         testing::Values(CasoInteiro{"Decimal", "42", 42}, CasoInteiro{"ComBrancos", "  7  ", 7},
                                         CasoInteiro{"Negativo", "-3", -3}, CasoInteiro{"Hexadecimal", "0x1F", 31},
                                         CasoInteiro{"Zero", "0", 0}, CasoInteiro{"TextoDaOPadrao", "S", -1},
                                         CasoInteiro{"VazioDaOPadrao", "", -1}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(IniFile, AMissingFileReadsAsEmptyAndIsCreatedByTheFirstWrite)
{
    PastaTemporaria pasta;
    IniFile ini(pasta / "NOVO.INI");
    EXPECT_EQ(ini.ReadString("A", "B", "padrão"), "padrão");
    EXPECT_TRUE(ini.ReadSections().empty());
    // Deleting from a missing file has nothing to remove and must not create an empty file.
    ini.DeleteKey("A", "B");
    EXPECT_FALSE(std::filesystem::exists(pasta / "NOVO.INI"));
    // A boolean is stored as 1. The new file gets Windows-1252 text and CR LF, as the bytes below
    // show.
    ini.WriteBool("Seção", "Ação", true);
    EXPECT_EQ(PastaTemporaria::le(pasta / "NOVO.INI"), "[Se\xE7\xE3o]\r\nA\xE7\xE3o=1\r\n");
}

TEST(IniFile, AUtf8FileIsReadAndWrittenBackAsUtf8)
{
    PastaTemporaria pasta;
    const auto arquivo = pasta / "UTF8.INI";
    // There is no byte order mark here: UTF-8 has to be recognised from the contents. The line
    // added later follows the file's bare LF.
    PastaTemporaria::grava(arquivo, "[Cliente]\nNOME=São Paulo\n");
    IniFile ini(arquivo);
    EXPECT_EQ(ini.ReadString("CLIENTE", "NOME"), "São Paulo");
    ini.WriteString("CLIENTE", "UF", "SÃO");
    EXPECT_EQ(PastaTemporaria::le(arquivo), "[Cliente]\nNOME=São Paulo\nUF=SÃO\n");

    // The mark stands before the first header, so it must be skipped for [A] to be found and kept
    // when the file is written. The same object also sees that the file was replaced.
    PastaTemporaria::grava(arquivo, "\xEF\xBB\xBF[A]\r\nB=1\r\n");
    EXPECT_EQ(ini.ReadString("A", "B"), "1");
    ini.WriteString("A", "B", "é");
    EXPECT_EQ(PastaTemporaria::le(arquivo), "\xEF\xBB\xBF[A]\r\nB=\xC3\xA9\r\n");
}

TEST(IniFile, AFileWithoutFinalLineBreakKeepsItsLastLine)
{
    PastaTemporaria pasta;
    const auto arquivo = pasta / "A.INI";
    PastaTemporaria::grava(arquivo, "[A]\r\nB=1");
    IniFile ini(arquivo);
    // The missing line break has to be added first, or the new key would be glued to "B=1".
    ini.WriteString("A", "C", "2");
    ini.WriteString("D", "E", "3");
    EXPECT_EQ(PastaTemporaria::le(arquivo), "[A]\r\nB=1\r\nC=2\r\n[D]\r\nE=3\r\n");
}

TEST(IniFile, NamesAndValuesThatCouldNotBeReadBackAreRefused)
{
    PastaTemporaria pasta;
    IniFile ini(pasta / "A.INI");
    // An equals sign would end the key name early, a bracket would close the section name early,
    // an empty key has no name to look up, and a line break in a value would start a line of its
    // own, here even a new section.
    EXPECT_THROW(ini.WriteString("A", "B=C", "x"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("A]", "B", "x"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("A", "", "x"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("A", "B", "linha\r\n[X]"), std::invalid_argument);
    // The refusal comes before any write, so not even an empty file appears.
    EXPECT_FALSE(std::filesystem::exists(pasta / "A.INI"));
}

TEST(IniFile, AFailedWriteThrowsNamingThePathAndLeavesNoTemporaryFile)
{
    PastaTemporaria pasta;
    // The parent folder does not exist, and writing does not create it.
    const auto semPasta = pasta / "nao/existe/A.INI";
    try {
        IniFile(semPasta).WriteString("A", "B", "1");
        FAIL() << "no exception";
    } catch (const ErroArquivo& e) {
        EXPECT_NE(std::string(e.what()).find(semPasta.string()), std::string::npos) << e.what();
        EXPECT_EQ(e.caminho(), semPasta);
    }
    // The target is a folder: the rename fails and the folder stays as it was.
    std::filesystem::create_directory(pasta / "PASTA.INI");
    EXPECT_THROW(IniFile(pasta / "PASTA.INI").WriteString("A", "B", "1"), ErroArquivo);
    EXPECT_TRUE(std::filesystem::is_directory(pasta / "PASTA.INI"));
    // The one entry is the folder PASTA.INI; a temporary file left behind would make it two.
    EXPECT_EQ(pasta.quantidadeDeEntradas(), 1u);
}

}  // namespace

namespace {

TEST(IniFile, ReplacingTheFileKeepsItsPermissions)
{
    PastaTemporaria pasta;
    const auto arquivo = pasta / "A.INI";
    PastaTemporaria::grava(arquivo, "[A]\r\nB=1\r\n");
    namespace fs = std::filesystem;
    // Owner only, narrower than what a new file usually gets. As a write replaces the file with
    // another one, the rights have to be carried over or the settings would become readable to
    // others.
    fs::permissions(arquivo, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    IniFile(arquivo).WriteString("A", "B", "2");
    EXPECT_EQ(fs::status(arquivo).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(IniFile(arquivo).ReadString("A", "B"), "2");
}

}  // namespace

namespace {

TEST(IniFile, ReadingTheSectionListOf3000SectionsIsLinear)
{
    PastaTemporaria pasta;
    std::string texto;
    for (int i = 0; i < 3000; ++i) texto += "[SECAO" + std::to_string(i) + "]\r\nA=1\r\nB=2\r\n";
    // Same name as the first section apart from case, so it has to be found among the 3000 already
    // seen and not added.
    texto += "[secao0]\r\nA=repetida\r\n";
    PastaTemporaria::grava(pasta / "GRANDE.INI", texto);
    const IniFile ini(pasta / "GRANDE.INI");
    const auto inicio = std::chrono::steady_clock::now();
    const auto secoes = ini.ReadSections();
    const auto tempo = std::chrono::steady_clock::now() - inicio;
    ASSERT_EQ(secoes.size(), 3000u) << "a name that differs only in case is the same section";
    EXPECT_EQ(secoes.front(), "SECAO0");
    // The repeated section stands last in the file but does not move or add an entry.
    EXPECT_EQ(secoes.back(), "SECAO2999");
    // The limit is on elapsed time: comparing each name with all the earlier ones would mean about
    // 4.5 million comparisons for 3000 sections.
    EXPECT_LT(tempo, std::chrono::milliseconds(200)) << "the quadratic reading took about 600 ms";
}

TEST(IniFile, ValueOutsideWindows1252IsRefusedInAWindows1252FileAndNothingIsWritten)
{
    PastaTemporaria pasta;
    const auto arquivo = pasta / "AUDESP.INI";
    PastaTemporaria::grava(arquivo, "[PATH]\r\nXSDOFICIAL=/xsd/\r\n");
    IniFile ini(arquivo);
    // The literal is cut after the hexadecimal escape because the escape would otherwise take in
    // the "a" that follows as another digit.
    for (const char* valor : {"/dados/\xE2\x80\x9C"
                              "aspas\xE2\x80\x9D/",
                              "/pasta/\xE4\xB8\xAD/", "/emoji/\xF0\x9F\x98\x80"}) {
        // U+201C/U+201D exist in Windows-1252; the other two do not.
        const std::string v(valor);
        // Only the value with the curly quotes contains this word, so it picks the one that must
        // be accepted.
        const bool cabe = v.find("aspas") != std::string::npos;
        if (cabe) {
            ini.WriteString("PATH", "XSDOFICIAL", v);
            EXPECT_EQ(IniFile(arquivo).ReadString("PATH", "XSDOFICIAL"), v);
            continue;
        }
        const std::string antes = PastaTemporaria::le(arquivo);
        try {
            ini.WriteString("PATH", "XSDOFICIAL", v);
            FAIL() << "written: " << v;
        } catch (const std::invalid_argument& e) {
            // The message has to name both the encoding and the key, so the user can tell which
            // setting was refused and why.
            EXPECT_NE(std::string(e.what()).find("Windows-1252"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("XSDOFICIAL"), std::string::npos) << e.what();
        }
        EXPECT_EQ(PastaTemporaria::le(arquivo), antes);
    }
    // A UTF-8 file holds any character.
    PastaTemporaria::grava(pasta / "UTF8.INI", "\xEF\xBB\xBF[A]\r\nB=\xC3\xA9\r\n");
    // The byte order mark makes this file UTF-8, so the character refused above is accepted and
    // read back.
    IniFile(pasta / "UTF8.INI").WriteString("A", "B", "/pasta/\xE4\xB8\xAD/");
    EXPECT_EQ(IniFile(pasta / "UTF8.INI").ReadString("A", "B"), "/pasta/\xE4\xB8\xAD/");
}

TEST(IniFile, ValuesWithBlanksAtTheEndsOrInQuotesReadBackAsWritten)
{
    PastaTemporaria pasta;
    IniFile ini(pasta / "A.INI");
    // Reading trims blanks and takes off a pair of quotes, so writing has to protect values that
    // have them at the ends. The first value is the municipality code after 29 blanks, whose
    // position would be lost by trimming.
    for (const std::string& valor : {std::string(29, ' ') + "6291", std::string("fim  "), std::string("\"entre\""),
                                     std::string("'x'"), std::string("meio  meio"), std::string("\"so no inicio")}) {
        ini.WriteString("A", "B", valor);
        // A new object reads the file, so the value compared is the one stored and not one held in
        // memory.
        EXPECT_EQ(IniFile(pasta / "A.INI").ReadString("A", "B"), valor) << PastaTemporaria::le(pasta / "A.INI");
    }
}

TEST(IniFile, WriteStringsWritesAllOrNothing)
{
    PastaTemporaria pasta;
    const auto arquivo = pasta / "A.INI";
    PastaTemporaria::grava(arquivo, "[A]\r\nX=1\r\n");
    IniFile ini(arquivo);
    // One call may change an existing section and add a new one.
    ini.WriteStrings({{"A", "X", "2"}, {"B", "Y", "3"}});
    EXPECT_EQ(PastaTemporaria::le(arquivo), "[A]\r\nX=2\r\n[B]\r\nY=3\r\n");
    // The first item of both batches is valid and only the second is refused, by encoding here and
    // by key name below. X still being 2 afterwards shows that the valid item was not written
    // ahead of the check.
    EXPECT_THROW(ini.WriteStrings({{"A", "X", "4"}, {"B", "Y", "\xE4\xB8\xAD"}}), std::invalid_argument);
    EXPECT_THROW(ini.WriteStrings({{"A", "X", "4"}, {"B", "Y=", "5"}}), std::invalid_argument);
    EXPECT_EQ(PastaTemporaria::le(arquivo), "[A]\r\nX=2\r\n[B]\r\nY=3\r\n");
}

TEST(IniFile, AFileReadOnceAnswersFromWhatItReadAndItsWritesKeepOtherProgramsChanges)
{
    PastaTemporaria pasta;
    const auto arquivo = pasta / "KOVA.INI";
    PastaTemporaria::grava(arquivo, "[KOVA]\r\nANO=2022\r\n");
    // Keeps the contents as read at this moment; later reads do not go back to the file by
    // themselves.
    IniFile lido = IniFile::LidoUmaVez(arquivo);
    const IniFile copia = lido;
    PastaTemporaria::grava(arquivo, "[KOVA]\r\nANO=2023\r\n[OUTRO]\r\nX=1\r\n");  // another program
    // Still the old year, although the file on disk already says 2023.
    EXPECT_EQ(lido.ReadString("KOVA", "ANO"), "2022");
    // A write starts from the file as it is now, not from the contents held. Otherwise it would
    // bring back 2022 and drop the [OUTRO] section that another program added.
    lido.WriteString("KOVA", "NOVA", "S");
    EXPECT_EQ(PastaTemporaria::le(arquivo), "[KOVA]\r\nANO=2023\r\nNOVA=S\r\n[OUTRO]\r\nX=1\r\n");
    // The write also refreshed the contents held, so the copy made before it now sees 2023 and the
    // new key.
    EXPECT_EQ(copia.ReadString("KOVA", "ANO"), "2023") << "copies share what the session holds";
    EXPECT_EQ(copia.ReadString("KOVA", "NOVA"), "S");
}

}  // namespace
