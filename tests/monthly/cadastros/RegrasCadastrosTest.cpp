// The value rules of the registrations document on their own: numbers with their year, and the
// program's registration rules for a run without the suite's.

#include <gtest/gtest.h>

#include <string>

#include "monthly/cadastros/RegrasCadastros.h"
#include "monthly/cadastros/VerificacoesCadastroPadrao.h"

namespace audesp::teste {
namespace {

// One text as typed by a user and the number/year it must become.
struct CasoNumeroAno {
    const char* nome;
    const char* texto;
    const char* esperado;
};

class FormataNumeroAnoTest : public testing::TestWithParam<CasoNumeroAno> {};

TEST_P(FormataNumeroAnoTest, NumeroBarraAnoDoExercicio)
{
    // The exercise is fixed at 2022 and shows up in a result only when the text has digits but no
    // usable year of its own.
    EXPECT_EQ(FormataNumeroAno(GetParam().texto, "2022"), GetParam().esperado);
}

// Two-digit years turn at 30: 8/30 gives 2030 and 8/31 gives 1931. Without a slash the last two
// digits serve as the year while the number keeps them, so 12 becomes 12/2012. A text that ends in
// a letter, or has a single digit, takes 2022, and one without digits gives 0/0000.
const CasoNumeroAno CasosNumeroAno[] = {
    {"AnoCompleto", "123/2024", "123/2024"},
    {"AnoDoSeculoPassado", "45/98", "45/1998"},
    {"AnoAte30EhDesteSeculo", "8/30", "8/2030"},
    {"Ano31EhDoSeculoPassado", "8/31", "8/1931"},
    {"SoDigitosLevaOsDoisUltimosComoAno", "12", "12/2012"},
    {"FimSemDigitoLevaOExercicio", "12 A", "12/2022"},
    {"BrancosEmVoltaSaem", "  45/98  ", "45/1998"},
    {"SemDigitoNenhum", "ABC", "0/0000"},
    {"Vazio", "", "0/0000"},
    // A text of one character once gave the three-digit year 7/207.
    {"UmCaractereNaoViraAnoDeTresDigitos", "7", "7/2022"},
};

INSTANTIATE_TEST_SUITE_P(Casos, FormataNumeroAnoTest, testing::ValuesIn(CasosNumeroAno),
                         [](const testing::TestParamInfo<CasoNumeroAno>& info) {
                             return std::string(info.param.nome);
                         });

struct CasoCodigoContrato {
    const char* nome;
    const char* codigo;
    const char* numero;
    // False does not empty the number: "12 A" still comes back, so a caller can write it and
    // report it, as the commitment histories do with 12.5.
    bool naForma;
};

class NumeroDoCodigoDeContratoTest : public testing::TestWithParam<CasoCodigoContrato> {};

TEST_P(NumeroDoCodigoDeContratoTest, ParteAntesDaBarraNoTipoDoTribunal)
{
    const NumeroDeContrato n = NumeroDoCodigoDeContrato(GetParam().codigo);
    EXPECT_EQ(n.numero, GetParam().numero);
    EXPECT_EQ(n.naForma, GetParam().naForma);
}

// Blanks around the number are dropped before the form is checked, but one inside it fails the
// check, as an accented letter does. Later slashes are ignored: 12/2022/A gives 12.
const CasoCodigoContrato CasosCodigoContrato[] = {
    {"BrancosEmVoltaDoNumeroSaem", " 0012 /24", "0012", true},
    {"SoAPrimeiraBarraSepara", "12/2022/A", "12", true},
    {"LetraAcentuadaOTribunalRecusa", "AÇÃO/22", "AÇÃO", false},
    {"BrancoNoMeioOTribunalRecusa", "12 A/22", "12 A", false},
    {"Vazio", "", "", false},
};

INSTANTIATE_TEST_SUITE_P(Casos, NumeroDoCodigoDeContratoTest, testing::ValuesIn(CasosCodigoContrato),
                         [](const testing::TestParamInfo<CasoCodigoContrato>& info) {
                             return std::string(info.param.nome);
                         });

struct CasoRegra {
    const char* nome;
    const char* grupo;
    const char* desdobro;  // nullptr: only the group is checked
    bool aceito;
};

class VerificacoesCadastroPadraoTest : public testing::TestWithParam<CasoRegra> {};

TEST_P(VerificacoesCadastroPadraoTest, GrupoEDesdobro)
{
    VerificacoesCadastroPadrao regras;
    const CasoRegra& c = GetParam();
    // The presence of desdobro picks the method, so a case tests one rule or the other and never
    // both.
    EXPECT_EQ(c.desdobro ? regras.VALIDA_APLICACAO(c.grupo, c.desdobro) : regras.VERIFICA_GRUPO_VINCULO(c.grupo),
              c.aceito);
}

// A group is one to three digits and not zero. A subdivision of only zeros passes with group 110,
// which refuses 0005; groups 220 and 264 accept the other ones shown. An empty subdivision is not
// read as zero and fails.
const CasoRegra CasosRegra[] = {
    {"GrupoDeTresDigitos", "220", nullptr, true},
    {"GrupoDeUmDigito", "1", nullptr, true},
    {"GrupoVazioComoOMotorManda", "-1", nullptr, false},
    {"GrupoZero", "000", nullptr, false},
    {"GrupoDeQuatroDigitos", "1100", nullptr, false},
    {"GrupoComLetra", "22A", nullptr, false},
    {"SemDesdobroSempreValido", "110", "000", true},
    {"SemDesdobroDeQuatroZeros", "110", "0000", true},
    {"DesdobroNumGrupoQueDesdobra", "220", "0001", true},
    {"DesdobroDoFundeb", "264", "2001", true},
    {"DesdobroNumGrupoQueNaoDesdobra", "110", "0005", false},
    {"DesdobroVazioNaoEhZero", "110", "", false},
};

INSTANTIATE_TEST_SUITE_P(Casos, VerificacoesCadastroPadraoTest, testing::ValuesIn(CasosRegra),
                         [](const testing::TestParamInfo<CasoRegra>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
