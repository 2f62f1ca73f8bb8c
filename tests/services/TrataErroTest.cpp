/*
 * Checks how a raw Firebird error text becomes a Portuguese message for the user. A parameterised
 * suite feeds TraduzErro one text per case and compares the whole message, and a plain loop covers
 * texts that must give no translation. TrataErro then runs against a recorder of dialogs: a
 * recognised text is shown and answered with true, an unknown one shows nothing and answers false.
 * TextoDoErro takes an exception instead and falls back to the exception's own text when no
 * translation exists.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "services/TrataErro.h"
#include "support/DialogosGravados.h"
#include "support/SessaoPreservada.h"

using namespace audesp;

namespace {

// One translation case. nome becomes part of the GoogleTest name, so it has to be unique in the
// suite and hold only letters and digits.
struct CasoErro {
    const char* nome;
    const char* textoFirebird;
    const char* mensagem;
};

class Traducao : public testing::TestWithParam<CasoErro> {};

TEST_P(Traducao, OfAFirebirdText)
{
    const auto m = TraduzErro(GetParam().textoFirebird);
    // Stops the test on an empty result, because the next check dereferences the optional.
    ASSERT_TRUE(m.has_value()) << GetParam().textoFirebird;
    EXPECT_EQ(*m, GetParam().mensagem);
}

// Several rows open with the same line and are told apart by a later one. Both foreign key cases
// begin with "violation of FOREIGN KEY constraint"; "references are present" gives the message
// about a record in use, "target does not exist" the one about a missing origin. The three
// arithmetic rows likewise differ from their second line on. Order matters too: the text holding
// both "lock conflict" and "deadlock" must give the lock message, not the update conflict one. For
// a suite exception, the message is the line after the E_ name, without its leading hyphen and
// without the trigger line.
INSTANTIATE_TEST_SUITE_P(
    Casos, Traducao,
    testing::Values(
        CasoErro{"ChaveEstrangeiraComDependentes",
                 "violation of FOREIGN KEY constraint \"FK_DESCON_EMPRESA\" on table \"DESCON\"\n"
                 "Foreign key references are present for the record\nProblematic key value is (\"EMPRESA\" = 1)",
                 "Este registro não pode ser excluído ou alterado, pois está sendo utilizado em outro cadastro!"},
        CasoErro{"ChaveEstrangeiraSemOrigem",
                 "violation of FOREIGN KEY constraint \"FK_X\" on table \"T\"\n"
                 "Foreign key reference target does not exist\nProblematic key value is (\"EMPRESA\" = 9)",
                 "O registro relacionado informado não existe no cadastro de origem!"},
        CasoErro{"ChavePrimaria",
                 "violation of PRIMARY or UNIQUE KEY constraint \"PK_TABEMPRESA\" on table \"TABEMPRESA\"\n"
                 "Problematic key value is (\"EMPRESA\" = 1)",
                 "Registro já cadastrado! Não é permitido gravar um registro em duplicidade."},
        CasoErro{"IndiceUnico",
                 "attempt to store duplicate value (visible to active transactions) in unique index \"UQ_CGC\"",
                 "Registro já cadastrado! Não é permitido gravar um registro em duplicidade."},
        CasoErro{"BloqueioVemAntesDoDeadlock",
                 "lock conflict on no wait transaction\ndeadlock\nupdate conflicts with concurrent update\n"
                 "concurrent transaction number is 1234",
                 "O registro está bloqueado por outro usuário. Tente novamente em alguns instantes!"},
        CasoErro{"ConflitoDeAtualizacao",
                 "deadlock\nupdate conflicts with concurrent update\nconcurrent transaction number is 55",
                 "O registro foi alterado por outro usuário ao mesmo tempo. Tente novamente!"},
        CasoErro{"CampoObrigatorio", "validation error for column \"TABEMPRESA\".\"NOME\", value \"*** null ***\"",
                 "O campo TABEMPRESA.NOME é de preenchimento obrigatório!"},
        CasoErro{"CampoObrigatorioAntigo", "validation error for column NOME, value \"*** null ***\"",
                 "O campo NOME é de preenchimento obrigatório!"},
        CasoErro{"ValidacaoDeDominio", "validation error for column \"CADCLI\".\"EST\", value \"XYZ\"",
                 "O valor informado para o campo CADCLI.EST não é válido!"},
        CasoErro{"Check",
                 "Operation violates CHECK constraint CK_TIPO on view or table TABEMPRESA\nAt trigger 'CHECK_1'",
                 "O valor informado não é aceito pelas regras de validação do banco de dados!"},
        CasoErro{"TextoTruncado",
                 "arithmetic exception, numeric overflow, or string truncation\nstring right truncation\nexpected "
                 "length 10, actual 12",
                 "O texto informado é maior que o tamanho permitido para o campo!"},
        CasoErro{"EstouroNumerico",
                 "arithmetic exception, numeric overflow, or string truncation\nnumeric value is out of range",
                 "O valor informado é maior que o permitido para o campo!"},
        CasoErro{"DivisaoPorZero",
                 "arithmetic exception, numeric overflow, or string truncation\nInteger divide by zero.  The code "
                 "attempted to divide an integer value by an integer divisor of zero.",
                 "Divisão por zero em um cálculo do banco de dados!"},
        CasoErro{"ConexaoPerdida", "Error writing data to the connection.\nsend_packet/send",
                 "A conexão com o banco de dados foi perdida! Feche o sistema e entre novamente."},
        CasoErro{"ConexaoPerdidaComCaixaDiferente", "CONNECTION LOST TO DATABASE",
                 "A conexão com o banco de dados foi perdida! Feche o sistema e entre novamente."},
        CasoErro{"ServidorInacessivel",
                 "Unable to complete network request to host \"srv\".\nFailed to establish a connection.",
                 "A conexão com o banco de dados foi perdida! Feche o sistema e entre novamente."},
        CasoErro{"ObjetoEmUso", "unsuccessful metadata update\nobject TABLE \"CADCLI\" is in use",
                 "O objeto está em uso por outro usuário ou processo. Tente novamente mais tarde!"},
        CasoErro{
            "ExcecaoDaSuite",
            "exception 3\nE_DIARIO_TRAVADO\nO diário está travado nesta data!\nAt trigger 'CONDIA_BI' line: 5, col: 3",
            "O diário está travado nesta data!"},
        CasoErro{"ExcecaoDaSuiteComHifens", "exception 3\n-E_DIARIO_TRAVADO\n-Período encerrado!",
                 "Período encerrado!"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(TraduzErro, UnknownTextsAreNotRecognised)
{
    // The last text has an exception number and a name but no message line after them, so there is
    // nothing to show to the user and the result stays empty.
    for (const char* texto : {"", "Dynamic SQL Error\nSQL error code = -104\nToken unknown - line 1, column 8\nFROMM",
                              "I/O error during \"open\" operation for file \"/x.fdb\"", "exception 3\nE_SEM_MENSAGEM"})
        EXPECT_FALSE(TraduzErro(texto).has_value()) << texto;
}

// The box goes through the dialogs the caller hands over (its module's), never through the program's
// session, which keeps its own recorder here to show that it is not reached.
class TrataErroTest : public SessaoPreservada {
protected:
    // Takes the place of the session's dialogs while the fixture lives; its list of calls has to
    // stay empty in these tests.
    teste::InstalaDialogosGravados doPrograma;
    // Passed to TrataErro by hand and not installed in the session, so a call recorded here can
    // only have come through the argument.
    teste::DialogosGravados dialogos;
};

TEST_F(TrataErroTest, ShowsTheTranslationOnceAndTellsItWasRecognised)
{
    EXPECT_TRUE(TrataErro(dialogos, "lock conflict on no wait transaction"));
    // Exactly one box; the assertion also guards the chamadas[0] accesses that follow.
    ASSERT_EQ(dialogos.chamadas.size(), 1u);
    EXPECT_EQ(dialogos.chamadas[0].texto,
              "O registro está bloqueado por outro usuário. Tente novamente em alguns instantes!");
    EXPECT_EQ(dialogos.chamadas[0].tipo, TipoDialogo::mtWarning);
    // Only an OK button: the box informs and offers no choice.
    EXPECT_EQ(dialogos.chamadas[0].botoes, Botoes::OK());
    EXPECT_TRUE(doPrograma->chamadas.empty());
}

TEST_F(TrataErroTest, AnUnknownTextShowsNothing)
{
    // False together with no dialog leaves the reporting to the caller, which still has the
    // technical text.
    EXPECT_FALSE(TrataErro(dialogos, "Token unknown - line 1, column 8"));
    EXPECT_TRUE(dialogos.chamadas.empty());
    EXPECT_TRUE(doPrograma->chamadas.empty());
}

TEST(TextoDoErro, TheTranslationOrTheTechnicalText)
{
    // The text to translate is the one the exception carries in what().
    EXPECT_EQ(TextoDoErro(std::runtime_error("lock conflict on no wait transaction")),
              "O registro está bloqueado por outro usuário. Tente novamente em alguns instantes!");
    // An unknown text comes back unchanged, so its technical detail is kept for whoever reads it.
    EXPECT_EQ(TextoDoErro(std::runtime_error("Token unknown - line 1, column 8")), "Token unknown - line 1, column 8");
}

}  // namespace
