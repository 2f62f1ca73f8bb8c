#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

#include "common/Texto.h"
#include "dbclient/Dataset.h"
#include "dbclient/DbError.h"
#include "services/TrataErro.h"
#include "support/TestDatabase.h"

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
    EXPECT_EQ(traducaoDe("UPDATE CADCLI SET EST = 'SPX'"),
              "O texto informado é maior que o tamanho permitido para o campo!");
    EXPECT_EQ(traducaoDe("UPDATE CADCLI SET EMPRESA = 99999999999"),
              "O valor informado é maior que o permitido para o campo!");
}

TEST_F(TrataErroBanco, TheSuitesOwnExceptionShowsItsMessage)
{
    EXPECT_EQ(traducaoDe("INSERT INTO CADCLI (CODIGO, MEXER) VALUES (2, '2023')"),
              "A tabela CADCLI aceita apenas uma linha por banco (coluna DB).");
}

// Regression: a statement waited without end on a row another attachment held (no lock time-out).
// It now waits the connection's time-out, then fails with Firebird's lock time-out, which is said
// in Portuguese naming the table; what it tried is not written.
TEST_F(TrataErroBanco, EsperaSemFimPorRegistroDeOutraConexao)
{
    banco.connection().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'Prefeitura')");
    db::Connection outra(banco.params());
    outra.open();
    db::TransactionScope segura(outra);
    outra.execute("UPDATE TABEMPRESA SET NOME = 'Em uso' WHERE EMPRESA = 1");

    db::ConnectionParams comEspera = banco.params();
    comEspera.lockTimeout = 1;
    db::Connection conexao(comEspera);
    conexao.open();
    try {
        db::TransactionScope transacao(conexao);
        conexao.execute("UPDATE TABEMPRESA SET TRAVADIARIO = '2022-01-31' WHERE EMPRESA = 1");
        transacao.commit();
        ADD_FAILURE() << "the held row was written";
    } catch (const db::DbError& e) {
        EXPECT_EQ(TraduzErro(e).value_or(e.what()),
                  "Um registro da tabela TABEMPRESA está em uso ou foi alterado por outro usuário: nada foi gravado. "
                  "Tente novamente quando ele terminar!");
    }
    segura.rollback();
    EXPECT_EQ(conexao.query("SELECT COUNT(*) FROM TABEMPRESA WHERE TRAVADIARIO IS NULL").rows.at(0).at(0),
              db::Value{std::int64_t{1}});
}

// Regression: a database file that is garbage or empty, a table or a column the database lacks and a
// field a query lacks were told by Firebird's English (or the dataset's) alone. The Portuguese
// sentence comes first, naming what is missing, and the technical text after it, as the box's detail.
struct CausaDoBanco {
    const char* nome;
    // The failure, from a real database in the test's folder.
    std::function<void(teste::TestDatabase& banco)> falha;
    const char* sentenca;
    const char* tecnico;  // part of the technical text
};

void PrintTo(const CausaDoBanco& caso, std::ostream* saida) { *saida << caso.nome; }

class CausasDoBanco : public testing::TestWithParam<CausaDoBanco> {};

// A file of `bytes` attached as a database.
void abreArquivo(teste::TestDatabase& banco, const std::string& bytes)
{
    const std::filesystem::path arquivo = banco.folder() / "OUTRO.FDB";
    std::ofstream(arquivo, std::ios::binary) << bytes;
    db::Connection(teste::TestDatabase::paramsFor(arquivo)).open();
}

TEST_P(CausasDoBanco, SentencaEmPortuguesPrimeiroEOTextoTecnicoDepois)
{
    teste::TestDatabase banco;
    try {
        GetParam().falha(banco);
        FAIL() << "no error";
    } catch (const db::DbError& e) {
        const ErroDescrito descrito = DescreveErro(e, "Não foi possível continuar.");
        EXPECT_EQ(descrito.texto, "Não foi possível continuar." + QuebraLinha() + GetParam().sentenca);
        EXPECT_NE(descrito.detalhe.find(GetParam().tecnico), std::string::npos) << descrito.detalhe;
        EXPECT_EQ(TraduzErro(e).value_or(""), GetParam().sentenca) << "the same wherever the error is told";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CausasDoBanco,
    testing::Values(
        CausaDoBanco{"ArquivoQueNaoEhBanco", [](teste::TestDatabase& b) { abreArquivo(b, std::string(20000, 'x')); },
                     "O arquivo informado como banco de dados não é um banco de dados do Firebird ou está danificado! "
                     "Verifique o caminho do banco nas configurações do sistema (KOVA.INI).",
                     "is not a valid database"},
        CausaDoBanco{"ArquivoVazio", [](teste::TestDatabase& b) { abreArquivo(b, ""); },
                     "O arquivo do banco de dados está vazio ou incompleto! Verifique o caminho do banco nas "
                     "configurações do sistema (KOVA.INI) ou restaure uma cópia de segurança do banco.",
                     "File size is less than expected"},
        CausaDoBanco{"TabelaQueOBancoNaoTem",
                     [](teste::TestDatabase& b) {
                         b.connection().execute("DROP TABLE VERSAO");
                         b.connection().scalar("SELECT MAX(VERSAO) FROM VERSAO");
                     },
                     "A tabela VERSAO não existe no banco de dados! Atualize a estrutura do banco de dados do sistema.",
                     "Table unknown"},
        CausaDoBanco{"ComandoComColunaRemovida",
                     [](teste::TestDatabase& b) {
                         b.connection().execute("ALTER TABLE CADCLI DROP CICLO_PPA");
                         b.connection().query("SELECT C.MEXER, C.CICLO_PPA FROM CADCLI C");
                     },
                     "A coluna C.CICLO_PPA não existe no banco de dados! Atualize a estrutura do banco de dados do "
                     "sistema.",
                     "Column unknown"},
        CausaDoBanco{"CampoQueAConsultaNaoTem",
                     [](teste::TestDatabase& b) {
                         db::Dataset cliente("QrCliente");
                         cliente.setConnection(&b.connection());
                         cliente.setCommandText("SELECT CODIGO, MEXER FROM CADCLI");
                         cliente.open();
                         cliente.field("CGC");
                     },
                     "O campo CGC não foi encontrado nos dados lidos do banco de dados! Atualize a estrutura do banco "
                     "de dados do sistema.",
                     "QrCliente: Field 'CGC' not found"}),
    [](const testing::TestParamInfo<CausaDoBanco>& info) { return std::string(info.param.nome); });

}  // namespace

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <new>
#include <optional>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/ErroArquivo.h"
#include "common/GravacaoAtomica.h"
#include "support/DialogosGravados.h"
#include "support/DiscoCheio.h"

namespace {

namespace fs = std::filesystem;

// The failure to attach to a database file.
std::optional<db::DbError> falhaAoAbrir(const fs::path& arquivo)
{
    try {
        db::Connection(teste::TestDatabase::paramsFor(arquivo)).open();
    } catch (const db::DbError& e) {
        return e;
    }
    return std::nullopt;
}

// The sentence the user sees for the failure, or its technical text when it was not recognised.
std::string mensagemDe(const std::optional<db::DbError>& erro)
{
    if (!erro) return "(no error)";
    return TraduzErro(*erro).value_or(erro->serverText());
}

// Another program holding the database open: the Firebird command-line tool, attached until killed.
// It says so itself: once its query on the database has run, its shell command writes a line to the
// pipe this side reads, so the test goes on only when the other program really holds the file.
class OutroProgramaComOBanco {
public:
    explicit OutroProgramaComOBanco(const fs::path& arquivo)
    {
        int entrada[2];
        int saida[2];
        if (::pipe(entrada) != 0 || ::pipe(saida) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setpgid(0, 0);  // its shell commands die with it
            ::dup2(entrada[0], 0);
            ::dup2(saida[1], 1);
            ::close(entrada[0]);
            ::close(entrada[1]);
            ::close(saida[0]);
            ::close(saida[1]);
            ::execlp("isql-fb", "isql-fb", "-q", "-user", "SYSDBA", arquivo.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(entrada[0]);
        ::close(saida[1]);
        comandos_ = entrada[1];  // kept open: without an end of input isql waits, attached
        respostas_ = saida[0];
        const std::string aviso = "SELECT COUNT(*) FROM RDB$DATABASE;\nSHELL echo " + std::string(Pronto) + ";\n";
        if (::write(comandos_, aviso.data(), aviso.size()) != static_cast<ssize_t>(aviso.size()))
            throw std::runtime_error("write");
    }
    ~OutroProgramaComOBanco()
    {
        if (pid_ > 0) {
            ::kill(-pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(comandos_);
        ::close(respostas_);
    }
    OutroProgramaComOBanco(const OutroProgramaComOBanco&) = delete;
    OutroProgramaComOBanco& operator=(const OutroProgramaComOBanco&) = delete;

    // Blocks until the other program said it holds the database; false when it ended without saying
    // so (its output is then in `lido`).
    bool aguardaSegurarOBanco(std::string& lido)
    {
        char bloco[512];
        while (lido.find(Pronto) == std::string::npos) {
            const ssize_t n = ::read(respostas_, bloco, sizeof bloco);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            lido.append(bloco, static_cast<std::size_t>(n));
        }
        return true;
    }

private:
    static constexpr std::string_view Pronto = "SEGURANDO_O_BANCO";
    pid_t pid_ = -1;
    int comandos_ = -1;
    int respostas_ = -1;
};

// Firebird's texts of a database file that cannot be opened, as a user met them; recognised by the
// codes of the error, so also when the system's own part of the text is Portuguese.
TEST_F(TrataErroBanco, MissingLockedOrReadOnlyDatabaseFileShowedTechnicalEnglish)
{
    const fs::path arquivo = banco.path();
    banco.connection().close();

    EXPECT_EQ(mensagemDe(falhaAoAbrir(banco.folder() / "NAO_EXISTE.FDB")),
              "O arquivo do banco de dados não foi encontrado! Verifique o caminho do banco nas configurações do "
              "sistema (KOVA.INI).");

    {
        OutroProgramaComOBanco outro(arquivo);
        std::string lido;
        ASSERT_TRUE(outro.aguardaSegurarOBanco(lido)) << "the other program never held the database: " << lido;
        const std::string aberto = mensagemDe(falhaAoAbrir(arquivo));
        EXPECT_NE(aberto.find("aberto por outro programa"), std::string::npos) << aberto;
    }

    fs::permissions(arquivo, fs::perms::owner_read | fs::perms::group_read, fs::perm_options::replace);
    // The shell the other program ran inherited its hold on the file and may outlive it by a moment
    // on a loaded machine: wait for that hold to go before judging the read-only text.
    std::string somenteLeitura;
    for (int tentativa = 0; tentativa < 400; ++tentativa) {
        somenteLeitura = mensagemDe(falhaAoAbrir(arquivo));
        if (somenteLeitura.find("aberto por outro programa") == std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    fs::permissions(arquivo, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    EXPECT_NE(somenteLeitura.find("somente leitura"), std::string::npos) << somenteLeitura;
}

// The texts of the Excel library (lxw_strerror) and of the system's file calls.
TEST(TrataErroArquivos, ExcelAndSystemErrorsShowedTechnicalEnglish)
{
    const std::pair<const char*, const char*> casos[] = {
        {"Não foi possível gravar o arquivo /x/a.xlsx (Error creating output xlsx file. Usually a permissions error.) "
         "!!!",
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
    teste::DialogosGravados dialogos;
    const std::string tecnico = "I/O error during \"lock\" operation for file \"/b/K.FDB\"\n"
                                "-Database already opened with engine instance, incompatible with current";
    ASSERT_TRUE(TrataErro(dialogos, tecnico));
    ASSERT_EQ(dialogos.chamadas.size(), 1u);
    EXPECT_EQ(dialogos.chamadas[0].texto.find("Database"), std::string::npos) << "no English in the sentence";
    EXPECT_EQ(dialogos.chamadas[0].detalhe, tecnico);
    EXPECT_FALSE(TrataErro(dialogos, "something nobody knows"));
    EXPECT_EQ(dialogos.chamadas.size(), 1u);
}

}  // namespace

namespace {

// The system's text follows its language ("Arquivo ou diretório inexistente" on a Brazilian
// desktop); the error numbers and Firebird's codes do not.
TEST(TrataErroArquivos, ConditionsWereRecognisedOnlyByTheirEnglishText)
{
    const db::DbError ausente(db::DbError::Category::Connection,
                              "I/O error during \"open\" operation for file \"/b/K.FDB\"\n"
                              "-Error while trying to open file\n-Arquivo ou diretório inexistente",
                              {335544344, 335544734}, {ENOENT}, -902);
    EXPECT_NE(TraduzErro(ausente).value_or("").find("não foi encontrado"), std::string::npos);
    const db::DbError semPermissao(db::DbError::Category::Connection,
                                   "I/O error during \"open\" operation for file \"/b/K.FDB\"\n"
                                   "-Error while trying to open file\n-Permissão negada",
                                   {335544344, 335544734}, {EACCES}, -902);
    EXPECT_NE(TraduzErro(semPermissao).value_or("").find("somente leitura"), std::string::npos);
    const db::DbError outraInstancia(db::DbError::Category::Connection, "erro de E/S", {335544344, 335545107}, {},
                                     -902);
    EXPECT_NE(TraduzErro(outraInstancia).value_or("").find("aberto por outro programa"), std::string::npos);
    const db::DbError bloqueio(db::DbError::Category::Statement, "conflito", {335544345}, {}, -913);
    EXPECT_NE(TraduzErro(bloqueio).value_or("").find("bloqueado por outro usuário"), std::string::npos);

    const std::pair<std::error_code, const char*> sistema[] = {
        {std::error_code(ENOSPC, std::generic_category()), "Não há espaço livre no disco"},
        {std::error_code(EROFS, std::system_category()), "somente leitura"},
        {std::error_code(EACCES, std::generic_category()), "não tem permissão"},
    };
    for (const auto& [codigo, trecho] : sistema) {
        const std::system_error chamada(codigo, "gravação: texto do sistema em outra língua");
        EXPECT_NE(TraduzErro(chamada).value_or("").find(trecho), std::string::npos) << codigo.message();
        const fs::filesystem_error pasta("texto do sistema em outra língua", fs::path("/srv/x"), codigo);
        EXPECT_NE(TraduzErro(pasta).value_or("").find(trecho), std::string::npos) << codigo.message();
        const ErroArquivo arquivo("Não foi possível gravar o arquivo /srv/x: texto do sistema", "/srv/x", codigo);
        EXPECT_NE(TraduzErro(arquivo).value_or("").find(trecho), std::string::npos) << codigo.message();
    }
    EXPECT_FALSE(TraduzErro(std::system_error(std::error_code(EINTR, std::generic_category()), "x")).has_value());
}

}  // namespace

namespace {

// Regression: Firebird's and the runtime's own texts reached the user raw ("Integer overflow",
// "cannot update erased record", "std::bad_alloc", a refused login, an unreachable server). Each is
// recognised by its codes (the GDS codes of the status, the system's errno, the exception's type),
// whatever the text says, and gets its Portuguese sentence; the text stays the technical detail.
struct CodigosDoCaso {
    const char* nome;
    CodigosDoErro codigos;
    const char* texto;
    const char* mensagem;
};

class TextosCrusPorCodigo : public testing::TestWithParam<CodigosDoCaso> {};

TEST_P(TextosCrusPorCodigo, ChegavamAoUsuarioEmIngles)
{
    const CodigosDoCaso& c = GetParam();
    EXPECT_EQ(TraduzErro(c.texto, c.codigos).value_or("(não reconhecido)"), c.mensagem);
    const db::DbError erro(db::DbError::Category::Statement, c.texto, c.codigos.firebird, c.codigos.sistema, 0);
    EXPECT_EQ(TraduzErro(erro).value_or("(não reconhecido)"), c.mensagem);
    EXPECT_EQ(TextoTecnico(erro), c.texto);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TextosCrusPorCodigo,
    testing::Values(
        CodigosDoCaso{"RegistroExcluido",
                      {{335544382}, {}},
                      "cannot update erased record",
                      "O registro que seria alterado já foi excluído nesta mesma operação! Feche a tela, abra-a "
                      "novamente e repita a operação."},
        CodigosDoCaso{"InteiroGrandeDemais",
                      {{335544779}, {}},
                      "Integer overflow.",
                      "O resultado de um cálculo do banco de dados passou do maior número inteiro que ele aceita! "
                      "Verifique os valores lançados."},
        CodigosDoCaso{"MemoriaDoServidor",
                      {{335740993}, {}},
                      "virtual memory exhausted",
                      "Não há memória suficiente para concluir a operação! Feche outros programas e tente novamente."},
        CodigosDoCaso{"LoginRecusado",
                      {{335544472}, {}},
                      "Your user name and password are not defined. Ask your database administrator to set up a "
                      "Firebird login.",
                      "O servidor do banco de dados recusou o usuário ou a senha! Verifique o usuário do banco nas "
                      "configurações do sistema e a senha (variável de ambiente ISC_PASSWORD)."},
        CodigosDoCaso{"ServidorDesconhecido",
                      {{335544721, 335544704, 335544706}, {}},
                      "Unable to complete network request to host \"srv\".\n-Failed to locate host machine.",
                      "Não foi possível conectar ao servidor do banco de dados! Verifique se o servidor está ligado e "
                      "acessível pela rede e se o endereço do banco nas configurações do sistema (KOVA.INI) está "
                      "correto."},
        // The engine of a process whose address space is limited cannot start its threads.
        CodigosDoCaso{"SemThreadsParaOMotor",
                      {{335544373}, {EAGAIN}},
                      "operating system directive pthread_create failed\n-Resource temporarily unavailable",
                      "O sistema não tem memória ou recursos livres para abrir o banco de dados! Feche outros "
                      "programas e tente novamente."},
        CodigosDoCaso{"SemThreadDoColetorDeLixo",
                      {{335544333}, {}},
                      "internal Firebird consistency check (cannot start garbage collector thread)",
                      "O sistema não tem memória ou recursos livres para abrir o banco de dados! Feche outros "
                      "programas e tente novamente."},
        CodigosDoCaso{"ArquivoAlemDoLimite",
                      {{}, {EFBIG}},
                      "File too large",
                      "O arquivo passou do tamanho que o disco ou o sistema aceita para um arquivo: não há espaço para "
                      "gravá-lo!"}),
    [](const auto& info) { return std::string(info.param.nome); });

// isc_random carries texts of every kind: only the erased record's is that sentence.
TEST(TextosCrusPorCodigo, OutroTextoSemCodigoProprioNaoEhORegistroExcluido)
{
    EXPECT_FALSE(TraduzErro("internal gds software consistency check", CodigosDoErro{{335544382}, {}}).has_value());
}

TEST(TextosCrusPorCodigo, FaltaDeMemoriaDoProgramaPeloTipoDaExcecao)
{
    EXPECT_EQ(TraduzErro(std::bad_alloc()).value_or(std::bad_alloc().what()),
              "Não há memória suficiente para concluir a operação! Feche outros programas e tente novamente.");
}

TEST_F(TrataErroBanco, EstouroDeInteiroNoBancoChegavaEmIngles)
{
    try {
        banco.connection().query("SELECT CAST(9223372036854775807 AS BIGINT) + 1 FROM RDB$DATABASE");
        ADD_FAILURE() << "no overflow";
    } catch (const db::DbError& e) {
        EXPECT_EQ(TraduzErro(e).value_or(e.what()),
                  "O resultado de um cálculo do banco de dados passou do maior número inteiro que ele aceita! "
                  "Verifique os valores lançados.");
    }
}

// Regression: a server that does not answer said "A conexão … foi perdida!" at start-up, as if an
// open connection had dropped. Nothing listens on the port: the attachment is refused at once.
TEST(TextosCrusPorCodigo, ServidorQueNaoRespondeDiziaConexaoPerdida)
{
    db::ConnectionParams p;
    p.database = "localhost/3059:/audesp/NAO_HA_SERVIDOR.FDB";
    try {
        db::Connection(p).open();
        ADD_FAILURE() << "attached to nothing";
    } catch (const db::DbError& e) {
        EXPECT_EQ(TraduzErro(e).value_or(e.what()),
                  "Não foi possível conectar ao servidor do banco de dados! Verifique se o servidor está ligado e "
                  "acessível pela rede e se o endereço do banco nas configurações do sistema (KOVA.INI) está "
                  "correto.");
    }
}

// Regression: a full disk (here: the file-size limit of the process) was not named; the atomic
// writer's failure now says there is no room.
TEST(TextosCrusPorCodigo, DiscoSemEspacoNaGravacaoDoArquivo)
{
    const fs::path pasta = teste::TestDatabase::newTempFolder();
    std::optional<std::string> mensagem;
    {
        const teste::DiscoCheio cheio(4096);
        try {
            GravaArquivoAtomico(pasta / "GRANDE.XML", std::string(64 * 1024, 'x'));
        } catch (const ErroArquivo& e) {
            mensagem = TraduzErro(e);
        }
    }
    fs::remove_all(pasta);
    EXPECT_EQ(mensagem.value_or("(sem mensagem)"),
              "O arquivo passou do tamanho que o disco ou o sistema aceita para um arquivo: não há espaço para "
              "gravá-lo!");
}

}  // namespace
