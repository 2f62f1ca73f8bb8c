/*
 * Exercises file saves that replace the target only when complete, using real files in a temporary
 * folder created by each test. GravaArquivoAtomico saves a whole text in one call; GravacaoAtomica
 * takes pieces through Escreve and changes the target only at Conclui, so an object destroyed
 * earlier leaves the old file as it was. The tests look at content, at permission bits and at the
 * number of entries in the folder, since a leftover temporary would show up there.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/ErroArquivo.h"
#include "common/GravacaoAtomica.h"
#include "support/PastaTemporaria.h"

namespace audesp::teste {
namespace {

namespace fs = std::filesystem;

// status follows symbolic links, so the bits are those of the file a link leads to.
fs::perms permissoes(const fs::path& p) { return fs::status(p).permissions() & fs::perms::mask; }

// Sets the process umask for the scope of a test.
class MascaraTemporaria {
public:
    // umask sets the new mask and returns the old one in the same call. The mask belongs to the
    // whole process, so files created by other threads meanwhile are affected too.
    explicit MascaraTemporaria(mode_t mascara) : anterior_(::umask(mascara)) {}
    // Restoring in the destructor also covers a test that leaves its scope early.
    ~MascaraTemporaria() { ::umask(anterior_); }

private:
    mode_t anterior_;
};

TEST(GravacaoAtomica, SymlinkedFileIsWrittenThroughItsTargetAndTheLinkStays)
{
    PastaTemporaria pasta;
    fs::create_directory(pasta / "compartilhada");
    const auto alvo = pasta / "compartilhada/KOVA.INI";
    PastaTemporaria::grava(alvo, "antigo");
    // A relative link target is resolved from the folder that holds the link, not from the current
    // directory.
    fs::create_symlink("compartilhada/KOVA.INI", pasta / "elo.INI");
    fs::create_symlink(pasta / "elo.INI", pasta / "KOVA.INI");  // a chain of two links

    GravaArquivoAtomico(pasta / "KOVA.INI", "novo");

    // Renaming a new file onto the link's own path would replace the link with a regular file and
    // leave the shared target with the old text.
    EXPECT_TRUE(fs::is_symlink(pasta / "KOVA.INI"));
    EXPECT_TRUE(fs::is_symlink(pasta / "elo.INI"));
    EXPECT_EQ(PastaTemporaria::le(alvo), "novo");
    EXPECT_EQ(PastaTemporaria::le(pasta / "KOVA.INI"), "novo");
}

TEST(GravacaoAtomica, ReadOnlyFileIsRefusedWithAClearMessageAndKept)
{
    PastaTemporaria pasta;
    const auto arquivo = pasta / "AUDESP.INI";
    PastaTemporaria::grava(arquivo, "antigo");
    // The folder itself stays writable, and a rename needs only that, so the file's own mode has
    // to be what causes the refusal.
    fs::permissions(arquivo, fs::perms::owner_read | fs::perms::group_read, fs::perm_options::replace);
    try {
        GravaArquivoAtomico(arquivo, "novo");
        FAIL() << "a read-only file was replaced";
    } catch (const ErroArquivo& e) {
        EXPECT_NE(std::string(e.what()).find("somente leitura"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(arquivo.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(PastaTemporaria::le(arquivo), "antigo");
    EXPECT_EQ(permissoes(arquivo), fs::perms::owner_read | fs::perms::group_read);
    // Only the original file is left: the refused save leaves no temporary behind.
    EXPECT_EQ(pasta.quantidadeDeEntradas(), 1u);
}

TEST(GravacaoAtomica, ReplacedFileKeepsItsBitsAndANewFileFollowsTheUmask)
{
    PastaTemporaria pasta;
    const auto existente = pasta / "A.INI";
    PastaTemporaria::grava(existente, "1");
    // These bits are 0664. A file newly created under the mask 077 could not have them, which
    // shows that they come from the replaced file.
    const auto bits = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write |
                      fs::perms::others_read;
    fs::permissions(existente, bits, fs::perm_options::replace);
    {
        MascaraTemporaria mascara(077);
        GravaArquivoAtomico(existente, "2");
        GravaArquivoAtomico(pasta / "NOVO_077.INI", "x");
    }
    EXPECT_EQ(permissoes(existente), bits) << "the umask does not apply to a replaced file";
    EXPECT_EQ(permissoes(pasta / "NOVO_077.INI"), fs::perms::owner_read | fs::perms::owner_write);
    {
        MascaraTemporaria mascara(002);
        GravaArquivoAtomico(pasta / "NOVO_002.INI", "x");
    }
    // A new file starts from 0666, and mask 002 removes write access for others, which gives the
    // same 0664.
    EXPECT_EQ(permissoes(pasta / "NOVO_002.INI"), bits);
}

TEST(GravacaoAtomica, StaleTemporaryOfTheSameTargetIsRemovedByTheNextSave)
{
    PastaTemporaria pasta;
    const auto arquivo = pasta / "DOC.XML";
    // Leftovers are recognised by a point, the target's name, another point and six characters;
    // "curto" below has five and is therefore kept.
    PastaTemporaria::grava(pasta / ".DOC.XML.a1B2c3", "restos de uma gravação interrompida");
    PastaTemporaria::grava(pasta / ".OUTRO.XML.a1B2c3", "de outro arquivo");
    PastaTemporaria::grava(pasta / ".DOC.XML.curto", "fora do padrão");

    // One that another save is writing right now holds its lock and must stay.
    const auto emUso = pasta / ".DOC.XML.zZ9yY8";
    PastaTemporaria::grava(emUso, "em gravação");
    // flock accepts a read-only descriptor. The lock belongs to this open file, so it also
    // conflicts with another open of the file in this same process, and it lasts until the
    // descriptor is closed.
    const int fd = ::open(emUso.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    GravaArquivoAtomico(arquivo, "<doc/>");
    ::close(fd);

    EXPECT_FALSE(fs::exists(pasta / ".DOC.XML.a1B2c3"));
    EXPECT_TRUE(fs::exists(emUso));
    EXPECT_TRUE(fs::exists(pasta / ".OUTRO.XML.a1B2c3"));
    EXPECT_TRUE(fs::exists(pasta / ".DOC.XML.curto"));
    EXPECT_EQ(PastaTemporaria::le(arquivo), "<doc/>");
}

// Several megabytes in pieces of uneven sizes, so that the disk is asked to start on the file many
// times before the end, at offsets that fall inside pieces.
std::string ConteudoGrande()
{
    std::string conteudo;
    // The run of x grows from 0 to 96 and starts over, so line lengths vary and a misplaced or
    // repeated block would not compare equal.
    for (int i = 0; conteudo.size() < 3 * 1024 * 1024 + 777; ++i)
        conteudo += "<linha n=\"" + std::to_string(i) + "\">" + std::string(static_cast<std::size_t>(i % 97), 'x') +
                    "</linha>\n";
    return conteudo;
}

void GravaEmPedacos(GravacaoAtomica& gravacao, std::string_view conteudo)
{
    // Piece sizes run 1, 4, 13, 40, 121 and so on, never above 400000. pos advances by the size
    // just written before n changes, and substr shortens the last piece when n goes past the end.
    for (std::size_t pos = 0, n = 1; pos < conteudo.size(); pos += n, n = n * 3 % 400000 + 1)
        gravacao.Escreve(conteudo.substr(pos, n));
}

TEST(GravacaoAtomica, LargeContentInUnevenPiecesIsWrittenWhole)
{
    PastaTemporaria pasta;
    const auto arquivo = pasta / "DOC.XML";
    PastaTemporaria::grava(arquivo, "antigo");
    const std::string conteudo = ConteudoGrande();

    GravacaoAtomica gravacao(arquivo);
    GravaEmPedacos(gravacao, conteudo);
    // Everything has been handed over, yet the target keeps its old text until Conclui.
    EXPECT_EQ(PastaTemporaria::le(arquivo), "antigo");
    gravacao.Conclui();

    EXPECT_EQ(PastaTemporaria::le(arquivo), conteudo);
    EXPECT_EQ(pasta.quantidadeDeEntradas(), 1u);
}

TEST(GravacaoAtomica, LargeSaveAbandonedBeforeTheEndLeavesThePreviousFile)
{
    PastaTemporaria pasta;
    const auto arquivo = pasta / "DOC.XML";
    PastaTemporaria::grava(arquivo, "antigo");
    {
        // The block ends without Conclui, so the destructor is what has to discard the temporary.
        GravacaoAtomica gravacao(arquivo);
        GravaEmPedacos(gravacao, ConteudoGrande());
    }
    EXPECT_EQ(PastaTemporaria::le(arquivo), "antigo");
    EXPECT_EQ(pasta.quantidadeDeEntradas(), 1u);
}

}  // namespace
}  // namespace audesp::teste
