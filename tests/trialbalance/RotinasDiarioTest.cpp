/*
 * Checks the account mask, the annex titles by year and kind, and the detail code found for a
 * group and code. The last two are tables of cases: each row is a struct that carries its input
 * and expected text, printed by PrintTo and named by a lambda so that a failure points to its row.
 * Only the detail code needs the database fixture, because its result depends on the client and on
 * the registered codes.
 */
#include <gtest/gtest.h>

#include <string>

#include "BalanceteTeste.h"
#include "trialbalance/RotinasDiario.h"

namespace audesp::teste {
namespace {

using db::Params;

// The mask has six groups of 1+1+1+2+2+2 digits, nine in all. Size and levels are checked apart
// from the text, so a change of mask has to keep the three in step.
TEST(MascaraContaTest, MascaraDoPlanoDoTribunalComSeusNoveDigitosESeisNiveis)
{
    EXPECT_EQ(RetornaMascaraConta(), "!9.9.9.99.99.99;0;_");
    EXPECT_EQ(TamanhoMascaraConta(), 9);
    EXPECT_EQ(NiveisMascaraConta(), 6);
}

struct CasoAnexo {
    int ano;
    int tipo;
    const char* esperado;
};

// GoogleTest finds this overload through the namespace of the type, so it must stay beside the
// struct; otherwise a failure would print raw bytes.
void PrintTo(const CasoAnexo& caso, std::ostream* os) { *os << caso.ano << " tipo " << caso.tipo; }

class TituloAnexoTCTest : public testing::TestWithParam<CasoAnexo> {};

TEST_P(TituloAnexoTCTest, TextoDoAnoOuODoChamador)
{
    EXPECT_EQ(TituloAnexoTC(GetParam().ano, GetParam().tipo, "TEXTO DO CHAMADOR"), GetParam().esperado);
}

// 2017 and 2018 share a title, and 2030 repeats the texts of 2023, so the latest resolution goes
// on serving later years. Kind 2 returns the caller's text in 2022 but "ANEXO VI" from 2023, while
// kind 3 still falls back to the caller in 2030.
INSTANTIATE_TEST_SUITE_P(Anos, TituloAnexoTCTest,
                         testing::Values(CasoAnexo{2017, 0, "ANEXO TC-47"},
                                         CasoAnexo{2017, 1, "Resolução TC Nº 47, de 19 de dezembro de 2018"},
                                         CasoAnexo{2018, 0, "ANEXO TC-47"}, CasoAnexo{2019, 0, "ANEXO TC-66"},
                                         CasoAnexo{2019, 1, "Resolução TC Nº 66, de 04 de dezembro de 2019"},
                                         CasoAnexo{2020, 0, "ANEXO TC-112"},
                                         CasoAnexo{2020, 1, "Resolução TC Nº 112, de 09 de dezembro de 2020"},
                                         CasoAnexo{2021, 0, "ANEXO TC-147"},
                                         CasoAnexo{2021, 1, "Resolução TC Nº 147, de 1º de dezembro de 2021"},
                                         CasoAnexo{2022, 0, "ANEXO TC-190"},
                                         CasoAnexo{2022, 1, "Resolução TC Nº 190, de 14º de dezembro de 2022"},
                                         CasoAnexo{2022, 2, "TEXTO DO CHAMADOR"}, CasoAnexo{2023, 0, "ANEXO TC-217"},
                                         CasoAnexo{2023, 2, "ANEXO VI"},
                                         CasoAnexo{2030, 1, "Resolução TC Nº 217, de 06 de dezembro de 2023"},
                                         CasoAnexo{2030, 2, "ANEXO VI"}, CasoAnexo{2030, 3, "TEXTO DO CHAMADOR"}),
                         [](const testing::TestParamInfo<CasoAnexo>& info) {
                             // Test names must be unique and made of letters, digits or
                             // underscores, so a pair of year and kind may appear only once in the
                             // table.
                             return "Ano" + std::to_string(info.param.ano) + "Tipo" + std::to_string(info.param.tipo);
                         });

// With `flag` on, a short code such as "12" comes back as it is and a longer one loses its first
// character: "7001" gives "001". Group 260 is apart, with "7001" giving "701". The result stops at
// ten characters, so "123456789012" becomes "2345678901".
struct CasoDetalha {
    const char* nome;
    const char* estado;
    const char* exercicio;
    const char* grupo;
    const char* codigo;
    bool flag;
    const char* esperado;
};

void PrintTo(const CasoDetalha& caso, std::ostream* os) { *os << caso.nome; }

// The database fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in that base a second time.
class RetornaDetalhaAudespTest : public BalanceteTeste, public testing::WithParamInterface<CasoDetalha> {};

TEST_P(RetornaDetalhaAudespTest, CodigoDeDetalhamentoDoVinculo)
{
    const CasoDetalha& c = GetParam();
    // The two codes differ in their DB column. The table expects "0000" for code 000 of DB 1 and
    // nothing for code 001 of DB 2, so a row of another DB must not be used.
    conexao().execute("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('110', 'GERAL')");
    conexao().execute(
        "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, DETALHA_AUDESP, DB) VALUES ('110', '000', '0000', 1)");
    conexao().execute(
        "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, DETALHA_AUDESP, DB) VALUES ('110', '001', '0001', 2)");
    conexao().execute("UPDATE CADCLI SET EST = :EST, MEXER = :MEXER",
                      Params{{"EST", std::string(c.estado)}, {"MEXER", std::string(c.exercicio)}});
    EXPECT_EQ(RetornaDetalhaAudesp(dm(), c.grupo, c.codigo, c.flag), c.esperado);
}

// With the flag off, a blank group or code, a client outside SP or the exercise 2020 gives an
// empty text, while 2021 already gives a code. Three characters are looked up in VINCODIGO and
// four are returned unchanged, even without a group lookup that matches. The accented case guards
// the cut by character: "É" takes two bytes in UTF-8, and dropping one byte would leave a broken
// text before "123".
INSTANTIATE_TEST_SUITE_P(
    Casos, RetornaDetalhaAudespTest,
    testing::Values(CasoDetalha{"GrupoVazio", "SP", "2022", " ", "000", false, ""},
                    CasoDetalha{"CodigoVazio", "SP", "2022", "110", "  ", false, ""},
                    CasoDetalha{"Exercicio2020", "SP", "2020", "110", "000", false, ""},
                    CasoDetalha{"ClienteForaDeSaoPaulo", "MG", "2022", "110", "000", false, ""},
                    CasoDetalha{"CodigoCurtoVemDoCadastroDoVinculo", "SP", "2021", "110", "000", false, "0000"},
                    CasoDetalha{"VinculoDeOutroBancoNaoServe", "SP", "2022", "110", "001", false, ""},
                    CasoDetalha{"VinculoDesconhecido", "SP", "2022", "110", "999", false, ""},
                    CasoDetalha{"TextoComApostrofoSoProcuraNaoQuebraAConsulta", "SP", "2022", "1'", "0'", false, ""},
                    CasoDetalha{"CodigoDeQuatroCaracteresEleMesmo", "SP", "2022", "110", "0001", false, "0001"},
                    CasoDetalha{"ComFlagCodigoCurtoEleMesmo", "SP", "2022", "110", "12", true, "12"},
                    CasoDetalha{"ComFlag260E7001", "SP", "2022", "260", "7001", true, "701"},
                    CasoDetalha{"ComFlag260E7002", "SP", "2022", "260", "7002", true, "702"},
                    CasoDetalha{"ComFlagOutroGrupoPerdeOPrimeiroCaractere", "SP", "2022", "110", "7001", true, "001"},
                    CasoDetalha{"ComFlagNoMaximoDezCaracteres", "SP", "2022", "110", "123456789012", true,
                                "2345678901"},
                    CasoDetalha{"ComFlagPrimeiroCaractereAcentuado", "SP", "2022", "110", "É123", true, "123"}),
    [](const testing::TestParamInfo<CasoDetalha>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
