#include <gtest/gtest.h>

#include "CargaTeste.h"
#include "common/ErroConversao.h"
#include "loader/CarregaXml.h"
#include "loader/ConversoesCarga.h"

namespace audesp::teste {
namespace {

struct CasoAplicacao {
    const char* nome;
    int exercicio;
    const char* codigo;
    const char* esperado;
};

std::ostream& operator<<(std::ostream& os, const CasoAplicacao& c) { return os << c.nome; }

class RetornaAplicacaoTest : public testing::TestWithParam<CasoAplicacao> {};

TEST_P(RetornaAplicacaoTest, LevaOCodigoALarguraDoExercicio)
{
    EXPECT_EQ(carga::RETORNA_APLICACAO(GetParam().codigo, GetParam().exercicio), GetParam().esperado);
}

const CasoAplicacao Aplicacoes[] = {
    {"Em2020SeisDigitosFicam", 2020, "110000", "110000"},
    {"Em2020SeteDigitosAbaixoDeMilPerdemOZero", 2020, "1100123", "110123"},
    {"Em2020SeteDigitosDeMilOuMaisFicam", 2020, "1101000", "1101000"},
    {"Em2020TresDigitosGanhamTresZeros", 2020, "110", "110000"},
    {"Em2020DoisCaracteresGanhamTresZeros", 2020, "11", "11000"},
    {"Em2020OitoOuMaisFicam", 2020, "11000001", "11000001"},
    {"Em2021SeteDigitosFicam", 2021, "1100000", "1100000"},
    {"Em2021SeisDigitosGanhamUmZeroNoMeio", 2021, "110123", "1100123"},
    {"Em2021TresDigitosGanhamQuatroZeros", 2021, "110", "1100000"},
    {"Em2021OitoOuMaisFicam", 2021, "11000001", "11000001"},
    {"VazioFicaVazio", 2021, "", ""},
    {"BrancoFicaVazio", 2020, "   ", ""},
};

INSTANTIATE_TEST_SUITE_P(Codigos, RetornaAplicacaoTest, testing::ValuesIn(Aplicacoes),
                         [](const testing::TestParamInfo<CasoAplicacao>& i) { return std::string(i.param.nome); });

TEST(RetornaAplicacao, CodigoQueNaoEhNumeroEhErroDeConversao)
{
    EXPECT_THROW(carga::RETORNA_APLICACAO("110ABC", 2021), ErroConversao);
    EXPECT_THROW(carga::RETORNA_APLICACAO("110AB", 2020), ErroConversao);
}

TEST(AjustaDecimal, VirgulaSoNoModoDoAnoAnterior)
{
    EXPECT_EQ(carga::AJUSTA_DECIMAL("1234.56", false), "1234.56");
    EXPECT_EQ(carga::AJUSTA_DECIMAL("1234.56", true), "1234,56");
}

struct CasoMes {
    const char* caminho;
    int mes;
    bool aceito;
};

// The month's name anywhere in the path of a registrations file, "Ç" or "ç" as "C", other letters
// in any case; month 13 by "ENCERRAMENTO"; month 14 by its whole item.
TEST(MesNoCaminhoTest, NomeDoMesNoCaminhoDoArquivo)
{
    const CasoMes casos[] = {
        {"/xml/CADASTROS_Março.XML", 2, true},   {"/xml/cadastros_marco.xml", 2, true},
        {"/xml/MARÇO/cadastros.xml", 2, true},   {"/xml/cadastros_03.xml", 2, false},
        {"/xml/cadastros_ABRIL.xml", 2, false},  {"/xml/14º Encerramento Final.xml", 12, true},
        {"/xml/encerramento_13.xml", 12, true},  {"/xml/14º ENCERRAMENTO FINAL.xml", 13, true},
        {"/xml/encerramento_14.xml", 13, false},
    };
    for (const CasoMes& c : casos) EXPECT_EQ(carga::MesNoCaminho(c.caminho, c.mes), c.aceito) << c.caminho;
}

using VerificaCatecTest = CargaTeste;

// A category that is not in the table is not acceptable; one of TIPO S only with PERMITE_RESTOS S;
// any other when it is not excluded (EXCLUIDO N or blank), or else with PERMITE_RESTOS S. The table
// is read once, for the state SP and the exercise, from the chart-of-accounts database.
TEST_F(VerificaCatecTest, RegrasDaCategoriaQuePodeTerRestosAPagar)
{
    struct Categoria {
        const char* catec;
        const char* tipo;
        const char* excluido;
        const char* permite;
        bool aceita;
    };
    const Categoria categorias[] = {
        {"31900000", "S", "N", "N", false}, {"31901100", "S", "N", "S", true},  {"33903000", "A", "N", "N", true},
        {"33903900", "A", "", "N", true},   {"33903600", "A", "S", "N", false}, {"33903700", "A", "S", "S", true},
    };
    for (const Categoria& c : categorias)
        plano().execute("INSERT INTO TABCATEC (CATEC, TIPO, EXCLUIDO, PERMITE_RESTOS, UF, ANO) VALUES (:C, :T, :E, :P, "
                        "'SP', '2022')",
                        db::Params{{"C", std::string(c.catec) + "01"},
                                   {"T", std::string(c.tipo)},
                                   {"E", std::string(c.excluido)},
                                   {"P", std::string(c.permite)}});
    plano().execute("INSERT INTO TABCATEC (CATEC, TIPO, EXCLUIDO, PERMITE_RESTOS, UF, ANO) VALUES ('44905200', 'A', "
                    "'N', 'N', 'MG', '2022')");
    carga::VerificaCatec v(dm().ConexaoPCASP, 2022);
    for (const Categoria& c : categorias) EXPECT_EQ(v.VERIFICA_CATEC(c.catec), c.aceita) << c.catec;
    EXPECT_FALSE(v.VERIFICA_CATEC("44905200")) << "another state";
    EXPECT_FALSE(v.VERIFICA_CATEC("99999999"));
}

using DeParaMscTest = CargaTeste;

// The get-or-insert: a known key answers its translation, an unknown one is added with an empty
// translation (once) and answers empty.
TEST_F(DeParaMscTest, ChaveConhecidaTraduzChaveNovaEhIncluida)
{
    conexao().execute("INSERT INTO MSC_DEPARA_FONTE (FONGRUPO, VINGRUPO, VINCODIGO, FONTE_STN) VALUES "
                      "('01', '110', '000', ' 1500 ')");
    conexao().execute("INSERT INTO MSC_DEPARA_CATEC (CATEC, CATEC_STN) VALUES ('3.3.90.30.00', '3.3.90.30.01')");
    carga::TdmMSCdepara depara(conexao());
    EXPECT_EQ(depara.RETORNA_FONTE_STN_DEPARA("01", "110", "000"), "1500");
    EXPECT_EQ(depara.RETORNA_FONTE_STN_DEPARA("02", "110", "000"), "");
    EXPECT_EQ(depara.RETORNA_FONTE_STN_DEPARA("02", "110", "000"), "");
    EXPECT_EQ(depara.RETORNA_CATEC_STN("3.3.90.30.00"), "3.3.90.30.01");
    EXPECT_EQ(depara.RETORNA_CATEC_STN("3.3.90.39.00"), "");
    EXPECT_EQ(linhas("SELECT FONGRUPO, FONTE_STN FROM MSC_DEPARA_FONTE ORDER BY FONGRUPO"),
              (std::vector<std::string>{"01| 1500 ", "02|"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MSC_DEPARA_CATEC"), 2);
}

}  // namespace
}  // namespace audesp::teste
