#include <gtest/gtest.h>

#include "support/TestDatabase.h"
#include "services/TrataErro.h"
#include "db/DbError.h"

using namespace audesp;

namespace {

// The texts the Firebird server really gives, through the database layer, are recognised.
class TrataErroBanco : public testing::Test {
protected:
    // The translation of the error the statement raises.
    std::string traducaoDe(std::string_view sql)
    {
        try {
            banco.connection().execute(sql);
        } catch (const db::DbError& e) {
            const auto m = TraduzErro(e.serverText());
            EXPECT_TRUE(m.has_value()) << e.serverText();
            return m.value_or("");
        }
        ADD_FAILURE() << "no error: " << sql;
        return {};
    }

    teste::TestDatabase banco;
};

TEST_F(TrataErroBanco, KeyViolations)
{
    banco.connection().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'Prefeitura')");
    EXPECT_EQ(traducaoDe("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'Outra')"),
              "Registro já cadastrado! Não é permitido gravar um registro em duplicidade.");
    EXPECT_EQ(traducaoDe("INSERT INTO TABEMPREL (GRUPO, EMPRESA) VALUES (77, 1)"),
              "O registro relacionado informado não existe no cadastro de origem!");
}

TEST_F(TrataErroBanco, RequiredColumnTooLongTextAndOverflow)
{
    EXPECT_EQ(traducaoDe("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (NULL, 'x')"),
              "O campo TABEMPRESA.EMPRESA é de preenchimento obrigatório!");
    EXPECT_EQ(traducaoDe("UPDATE CADCLI SET EST = 'SPX'"), "O texto informado é maior que o tamanho permitido para o campo!");
    EXPECT_EQ(traducaoDe("UPDATE CADCLI SET EMPRESA = 99999999999"), "O valor informado é maior que o permitido para o campo!");
}

TEST_F(TrataErroBanco, TheSuitesOwnExceptionShowsItsMessage)
{
    EXPECT_EQ(traducaoDe("INSERT INTO CADCLI (CODIGO, MEXER) VALUES (2, '2023')"),
              "A tabela CADCLI aceita apenas uma linha por banco (coluna DB).");
}

} // namespace

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/DialogosGravados.h"

namespace {

namespace fs = std::filesystem;

// The server's text of the failure to attach to a database file.
std::string falhaAoAbrir(const fs::path& arquivo)
{
    try {
        db::Connection(teste::TestDatabase::paramsFor(arquivo)).open();
    } catch (const db::DbError& e) {
        return e.serverText();
    }
    return {};
}

// Another program holding the database open: the Firebird command-line tool, attached until killed.
class OutroProgramaComOBanco {
public:
    explicit OutroProgramaComOBanco(const fs::path& arquivo)
    {
        pid_ = ::fork();
        if (pid_ == 0) {
            const int entrada = ::open("/dev/zero", O_RDONLY);  // never an end of input: isql waits
            ::dup2(entrada, 0);
            ::execlp("isql-fb", "isql-fb", "-q", "-user", "SYSDBA", arquivo.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~OutroProgramaComOBanco()
    {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    OutroProgramaComOBanco(const OutroProgramaComOBanco&) = delete;
    OutroProgramaComOBanco& operator=(const OutroProgramaComOBanco&) = delete;

private:
    pid_t pid_ = -1;
};

// Firebird's English texts of a database file that cannot be opened, as a user met them.
TEST_F(TrataErroBanco, MissingLockedOrReadOnlyDatabaseFileShowedTechnicalEnglish)
{
    const fs::path arquivo = banco.path();
    banco.connection().close();

    const std::string ausente = falhaAoAbrir(banco.folder() / "NAO_EXISTE.FDB");
    EXPECT_EQ(TraduzErro(ausente).value_or(ausente),
              "O arquivo do banco de dados não foi encontrado! Verifique o caminho do banco nas configurações do "
              "sistema (KOVA.INI).");

    {
        OutroProgramaComOBanco outro(arquivo);
        std::string aberto;
        for (int i = 0; i < 600 && aberto.empty(); ++i) {  // until the other program attached (slow under load)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            aberto = falhaAoAbrir(arquivo);
        }
        ASSERT_FALSE(aberto.empty()) << "the other program never held the database";
        EXPECT_NE(TraduzErro(aberto).value_or(aberto).find("aberto por outro programa"), std::string::npos) << aberto;
    }

    fs::permissions(arquivo, fs::perms::owner_read | fs::perms::group_read, fs::perm_options::replace);
    const std::string somenteLeitura = falhaAoAbrir(arquivo);
    fs::permissions(arquivo, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    EXPECT_NE(TraduzErro(somenteLeitura).value_or(somenteLeitura).find("somente leitura"), std::string::npos)
        << somenteLeitura;
}

// The texts of the Excel library (lxw_strerror) and of the system's file calls.
TEST(TrataErroArquivos, ExcelAndSystemErrorsShowedTechnicalEnglish)
{
    const std::pair<const char*, const char*> casos[] = {
        {"Não foi possível gravar o arquivo /x/a.xlsx (Error creating output xlsx file. Usually a permissions error.) !!!",
         "Não foi possível criar a planilha do Excel!"},
        {"Zip generic error ZIP_ERRNO while creating the xlsx file.", "Verifique o espaço livre no disco."},
        {"String exceeds Excel's limit of 32,767 characters.", "limite que o Excel aceita"},
        {"filesystem error: cannot create directories: Permission denied [/srv/x]", "não tem permissão"},
        {"write: No space left on device", "Não há espaço livre no disco"},
        {"open: Read-only file system", "somente leitura"},
    };
    for (const auto& [texto, trecho] : casos) {
        const auto m = TraduzErro(texto);
        ASSERT_TRUE(m.has_value()) << texto;
        EXPECT_NE(m->find(trecho), std::string::npos) << texto << " -> " << *m;
    }
}

TEST(TrataErroArquivos, TheDialogShowsTheSentenceWithTheTechnicalTextAsDetail)
{
    teste::InstalaDialogosGravados dialogos;
    const std::string tecnico = "I/O error during \"lock\" operation for file \"/b/K.FDB\"\n"
                                "-Database already opened with engine instance, incompatible with current";
    ASSERT_TRUE(TrataErro(tecnico));
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_EQ(dialogos->chamadas[0].texto.find("Database"), std::string::npos) << "no English in the sentence";
    EXPECT_EQ(dialogos->chamadas[0].detalhe, tecnico);
    EXPECT_FALSE(TrataErro("something nobody knows"));
    EXPECT_EQ(dialogos->chamadas.size(), 1u);
}

} // namespace
