// The checks before a run, as every family makes them: the court-code probes of the registers in
// use, the municipality code of the settings and the output folder with "create?" as an option.

#include <gtest/gtest.h>

#include <filesystem>

#include "run/VerificacoesExecucao.h"
#include "support/BancoDeTeste.h"
#include "support/PastaTemporaria.h"
#include "support/TelaGravada.h"

namespace audesp::teste {
namespace {

// Runs table-driven checks of RegistroSemCodigoDoTribunal, MunicipioDasConfiguracoes and
// VerificaPastaDeSaida, which hand back an optional failure text. The probe cases load the shared
// registers into a test database, add their own expense rows and compare the text that comes back.
// The folder cases work in a temporary directory, with a recorded screen giving the answer, and
// check the text, the disk and the dialogs shown. In both tables an empty expected text means no
// failure.
const TextosCodigosDoTribunal Textos{"ENTIDADES", "ORGAOS", "UNIDADES"};

struct CasoSonda {
    const char* nome;
    std::vector<const char*> linhas;
    TextosCodigosDoTribunal textos;
    const char* esperado;  // empty: the probes pass
};

// Each register gets one row with CODAUDESP and one without: entity 1 against 2, organ 02/01
// against 02/02, unit 020101 against 020201. A case picks what is missing just by the keys its
// expense row uses.
const char* const Cadastros[] = {
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA', 6291)",
    "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA')",
    "INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('02', '01', 'GABINETE', 2)",
    "INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('02', '02', 'FINANCAS')",
    "INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODLO, CODAUDESP) VALUES "
    "(1, '02', '01', '01', 'GABINETE', '020101', 20)",
    "INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODLO) VALUES "
    "(2, '02', '02', '01', 'TESOURARIA', '020201')",
};

// The rows also fix the probing order. Entity 2 with organ 02/02 and unit 020201 lacks all three
// codes, yet ENTIDADES is expected; with entity 1 the same organ and unit give ORGAOS. Only organ
// 02/01 with unit 020201 gets as far as UNIDADES.
const CasoSonda CasosSonda[] = {
    {"NadaEmUsoSemCodigo",
     {"INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO) VALUES "
      "(1, 1, 1, '02', '01', '01', '020101')"},
     Textos,
     ""},
    {"EntidadeComFichaSemCodigo",
     {"INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO) VALUES "
      "(1, 1, 2, '02', '02', '01', '020201')"},
     Textos,
     "ENTIDADES"},
    {"OrgaoDeFichaSemCodigo",
     {"INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO) VALUES "
      "(1, 1, 1, '02', '02', '01', '020201')"},
     Textos,
     "ORGAOS"},
    {"UnidadeDeDespesaOrcamentaria",
     {"INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, CODLO) VALUES "
      "(1, 1, 1, 'N', '02', '01', '020201')"},
     Textos,
     "UNIDADES"},
    {"DespesaExtraorcamentariaNaoConta",
     {"INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, CODLO) VALUES "
      "(1, 1, 1, 'S', '02', '02', '020201')"},
     Textos,
     ""},
    {"TextoVazioNaoSonda",
     {"INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO) VALUES "
      "(1, 1, 1, '02', '02', '01', '020201')"},
     {"ENTIDADES", "", ""},
     ""},
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second testing::Test
// base beside the one from BancoDeTeste.
class SondaDosCodigosTest : public BancoDeTeste, public ::testing::WithParamInterface<CasoSonda> {};

TEST_P(SondaDosCodigosTest, PrimeiroCadastroEmUsoSemCodigoDoTribunal)
{
    // The registers go in before the case's rows, which refer to them by key.
    for (const char* sql : Cadastros) conexao().execute(sql);
    for (const char* sql : GetParam().linhas) conexao().execute(sql);
    const auto falha = RegistroSemCodigoDoTribunal(conexao(), GetParam().textos);
    EXPECT_EQ(falha.value_or(""), GetParam().esperado);
}

// The names become part of the gtest test names, so each must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Casos, SondaDosCodigosTest, ::testing::ValuesIn(CasosSonda),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(MunicipioDasConfiguracoes, CodigoVazioOuInvalido)
{
    // The setting is 33 characters long, 29 zeros and then the code; only 6291 is expected back.
    const CodigoDoMunicipio valido = MunicipioDasConfiguracoes(std::string(29, '0') + "6291", "SEM CODIGO");
    EXPECT_EQ(valido.codigo, "6291");
    EXPECT_FALSE(valido.falha);
    const CodigoDoMunicipio vazio = MunicipioDasConfiguracoes("", "SEM CODIGO");
    EXPECT_EQ(vazio.falha.value_or(""), "SEM CODIGO");
    // An empty setting is a failure but not an invalid code: invalido tells the two apart.
    EXPECT_FALSE(vazio.invalido);
    const CodigoDoMunicipio invalido = MunicipioDasConfiguracoes(std::string(29, '0') + "62A1", "SEM CODIGO");
    // Must stop the test here, as the text is dereferenced below.
    ASSERT_TRUE(invalido.falha);
    EXPECT_TRUE(invalido.invalido);
    EXPECT_NE(invalido.falha->find("deve ter 4 dígitos"), std::string::npos) << *invalido.falha;
}

struct CasoPasta {
    const char* nome;
    bool existe;
    bool ofereceCriar;
    // In the first two rows the answer contradicts the result, so a check that used it without
    // asking would fail.
    ResultadoModal resposta;
    const char* esperado;  // "<pasta>" stands for the folder; empty: the check passes
    // Whether the folder is there after the check, so also true when it existed before.
    bool criada;
};

const CasoPasta CasosPasta[] = {
    {"Existente", true, true, ResultadoModal::mrNo, "", true},
    {"InexistenteSemOferta", false, false, ResultadoModal::mrYes,
     "O diretório <pasta> onde serão salvos os arquivos XML não existe!", false},
    {"CriacaoRecusada", false, true, ResultadoModal::mrNo,
     "Operação cancelada, devido o diretório onde serão salvos os arquivos xml, não existir!", false},
    {"CriacaoAceita", false, true, ResultadoModal::mrYes, "", true},
};

class PastaDeSaidaTest : public ::testing::TestWithParam<CasoPasta> {};

TEST_P(PastaDeSaidaTest, PastaExistenteOuCriadaOuOTextoQueParaAExecucao)
{
    const CasoPasta& caso = GetParam();
    PastaTemporaria raiz;
    // Only the path is built here; the folder stays absent unless the case asks for it.
    const std::string pasta = (raiz / "xml").string();
    if (caso.existe) std::filesystem::create_directories(pasta);
    TelaGravada tela;
    tela.responde(caso.resposta);
    PonteTela ponte(tela);
    const auto falha = VerificaPastaDeSaida(pasta, ponte, {"NAO ESPECIFICADA", caso.ofereceCriar});
    std::string esperado = caso.esperado;
    // The temporary path is known only at run time, so the 7 characters of the marker are swapped
    // for it here.
    if (const auto p = esperado.find("<pasta>"); p != std::string::npos) esperado.replace(p, 7, pasta);
    EXPECT_EQ(falha.value_or(""), esperado);
    EXPECT_EQ(std::filesystem::is_directory(pasta), caso.criada);
    const bool perguntou = !caso.existe && caso.ofereceCriar;
    // An assertion, not an expectation, because the first dialog is indexed below.
    ASSERT_EQ(tela.dialogos.size(), perguntou ? 1u : 0u);
    if (perguntou) {
        EXPECT_EQ(tela.dialogos[0].texto,
                  "O diretório " + pasta + " onde serão salvos os arquivos XML não existe! Deseja criar?");
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, PastaDeSaidaTest, ::testing::ValuesIn(CasosPasta),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(PastaDeSaida, NaoEspecificadaDizOTextoDaFamilia)
{
    TelaGravada tela;
    PonteTela ponte(tela);
    // A path of blanks alone counts as not specified.
    EXPECT_EQ(VerificaPastaDeSaida("  ", ponte, {"NAO ESPECIFICADA"}).value_or(""), "NAO ESPECIFICADA");
}

}  // namespace
}  // namespace audesp::teste
