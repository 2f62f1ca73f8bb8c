/*
 * Checks what a TVerificacoesCadastro object takes from the client database and how its rules
 * answer from that. A test first changes CADCLI or CONFIG_KOVA through the fixture's conexao(),
 * then builds the object with cria, which passes connection parameters, so the object works over
 * attachments of its own. From there the tests follow the session context, the filter text, the
 * datasets and their updates, the closing and reopening of connections, and the rules that depend
 * on state, year and parameter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ErroConversao.h"
#include "rules/RegrasTestSupport.h"
#include "rules/TVerificacoesCadastro.h"
#include "support/BancoDeTeste.h"

namespace audesp::teste {
namespace {

class TVerificacoesCadastroTest : public BancoDeTeste {
protected:
    std::unique_ptr<TVerificacoesCadastro> cria(int db = -1, bool padrao = true)
    {
        return std::make_unique<TVerificacoesCadastro>("7", parametros(), plano_.parametros(), padrao, db);
    }
    void cliente(const std::string& mexer, const std::string& est, const std::string& cgc = "")
    {
        conexao().execute("UPDATE CADCLI SET MEXER = :M, EST = :E, CGC = :C",
                          db::Params{{"M", mexer}, {"E", est}, {"C", cgc}});
    }
    static std::string contexto(db::Connection& c)
    {
        // USER_SESSION variables belong to one Firebird attachment, so the answer depends on the
        // connection passed in. A variable that was never set is null and arrives here as an empty
        // text.
        return data::textoDe(c.scalar("SELECT RDB$GET_CONTEXT('USER_SESSION', '_DB') FROM RDB$DATABASE"));
    }
    BancoPlano plano_;
};

TEST_F(TVerificacoesCadastroTest, CriacaoLeOClienteEPoeONumeroDoBancoNaSessaoDaSuaConexao)
{
    // The state is stored in lower case and the CGC with blanks around it: the first must come
    // back in upper case, the second untouched.
    conexao().execute("UPDATE CADCLI SET MEXER = '2023', EST = 'sp', CGC = ' 46.523.015/0001-35 ', PCASP = 'S', "
                      "CORR_EXTRA = 'V'");
    const auto v = cria();
    EXPECT_EQ(v->UF, "SP");
    EXPECT_EQ(v->Mexer, "2023");
    EXPECT_EQ(v->CGC, " 46.523.015/0001-35 ") << "as stored";
    EXPECT_EQ(v->PCASP, "S");
    EXPECT_EQ(v->CORR_EXTRA, "V");
    EXPECT_EQ(v->Empresa, "7");
    EXPECT_TRUE(v->VUtilizaPlanoPadrao);
    EXPECT_EQ(v->FDB, -1);
    EXPECT_EQ(contexto(v->Conexao), "-1");
    EXPECT_EQ(contexto(conexao()), "") << "the context belongs to the keeper's own attachment";
    EXPECT_EQ(v->Erros(), "");
}

TEST_F(TVerificacoesCadastroTest, ComVariosClientesLeOClienteDoBancoEExigeONumero)
{
    doisClientes(conexao(), "2024", "MG");
    const auto v = cria(2);
    EXPECT_EQ(v->UF, "MG");
    EXPECT_EQ(v->Mexer, "2024");
    EXPECT_EQ(v->CGC, "22.222.222/0001-22");
    EXPECT_EQ(contexto(v->Conexao), "2");
    try {
        // The same -1 that serves a single client is refused once CADCLI holds two, since it
        // doesn't tell which row to read.
        cria(-1);
        FAIL() << "no database number with two clients";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Necessário informar o DB no construtor da classe “TVerificacoesCadastro” do Projeto!");
    }
}

TEST_F(TVerificacoesCadastroTest, SemRegistroDoClienteFalhaComMensagem)
{
    doisClientes(conexao(), "2024", "MG");
    try {
        cria(5);
        FAIL() << "no client row of database 5";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "O registro do cliente (CADCLI) não foi encontrado!");
    }
}

TEST_F(TVerificacoesCadastroTest, FiltroDoBancoSoComNumero)
{
    EXPECT_EQ(cria()->RetornaFiltroDB("D", "AND"), "");
    doisClientes(conexao(), "2024", "MG");
    const auto v = cria(2);
    // Alias and leading word are trimmed and then spaced by the method, so " D " and " and " give
    // "  and D.DB = 2 ". The case of the word is kept, and an empty alias leaves out the dot as
    // well.
    EXPECT_EQ(v->RetornaFiltroDB("", "WHERE"), "  WHERE DB = 2 ");
    EXPECT_EQ(v->RetornaFiltroDB(" D ", " and "), "  and D.DB = 2 ");
    EXPECT_EQ(v->RetornaFiltroDB("", ""), " DB = 2 ");
}

TEST_F(TVerificacoesCadastroTest, ConjuntosDaInstanciaDaoChaveTemporariaENumeroDoBancoAsLinhasNovas)
{
    doisClientes(conexao(), "2022", "SP");
    const auto v = cria(2);
    // The key and DB columns must be in the select: the test sets neither of them on the new row,
    // and the dataset fills both, DB with 2 and the key with a provisional number from -10000 to
    // -1.
    v->CDSAUX.setCommandText("SELECT PK_CONFIG_KOVA, MODULO, PARAMETRO, VALOR, DB FROM CONFIG_KOVA WHERE DB = :DB");
    v->CDSAUX.open();
    ASSERT_NE(v->CDSAUX.params().find("DB"), nullptr);
    EXPECT_EQ(data::inteiroDe(*v->CDSAUX.params().find("DB")), 2) << "the command's :DB is the database number";
    v->CDSAUX.append();
    v->CDSAUX.field("MODULO").setText("CONTAS");
    v->CDSAUX.field("PARAMETRO").setText("CONTROLE_EXTRA");
    v->CDSAUX.field("VALOR").setText("S");
    v->CDSAUX.post();
    EXPECT_EQ(v->CDSAUX.field("DB").asInteger(), 2);
    const int chave = v->CDSAUX.field("PK_CONFIG_KOVA").asInteger();
    EXPECT_LE(chave, -1);
    EXPECT_GE(chave, -10000);
    ASSERT_EQ(v->CDSAUX.applyUpdates(-1), 0);
    // Read through the fixture's connection, so the row is found just if the object's own
    // attachment has committed it.
    EXPECT_EQ(data::textoDe(conexao().scalar("SELECT VALOR FROM CONFIG_KOVA WHERE DB = 2")), "S");
    EXPECT_THROW(v->CDSANT.open(), db::DbError) << "the previous exercise has no database until a rule sets one";
}

TEST_F(TVerificacoesCadastroTest, FechaConexoesFechaTudoEOProximoPassoReabre)
{
    const auto v = cria();
    v->Qrx.setCommandText("SELECT MEXER FROM CADCLI");
    v->Qrx.open();
    v->CDSVERIFICA.setCommandText("SELECT EST FROM CADCLI");
    v->CDSVERIFICA.open();
    // This query opens the plan connection, so that FechaConexoes has something to close there
    // too.
    v->ConexaoPCASP.query("SELECT COUNT(*) FROM ESTADOS_PCASP");
    v->FechaConexoes();
    EXPECT_FALSE(v->Conexao.isOpen());
    EXPECT_FALSE(v->ConexaoPCASP.isOpen());
    EXPECT_FALSE(v->ConexaoAnt.isOpen());
    EXPECT_FALSE(v->Qrx.active());
    EXPECT_TRUE(v->CDSVERIFICA.active()) << "a client dataset keeps its rows";
    v->FechaConexoes();  // closing closed connections does nothing

    // Neither command nor connection is set again: opening the query is enough to bring the closed
    // connection back.
    v->Qrx.open();
    EXPECT_EQ(v->Qrx.field("MEXER").asText(), "2022");
    EXPECT_TRUE(v->Conexao.isOpen());
}

struct CasoFonteExtra {
    const char* nome;
    const char* est;
    const char* mexer;
    const char* controle;  // CONTAS / CONTROLE_EXTRA, nullptr: no row
    bool existe;
    bool obriga;
    bool aceitaVazio;  // Fonte_Extra_Valida("FONGRUPO", "")
};

class FonteExtra : public TVerificacoesCadastroTest, public testing::WithParamInterface<CasoFonteExtra> {};

TEST_P(FonteExtra, SegueEstadoAnoEParametro)
{
    const auto& c = GetParam();
    cliente(c.mexer, c.est);
    if (c.controle) parametro(conexao(), "CONTAS", "CONTROLE_EXTRA", c.controle);
    const auto v = cria();
    EXPECT_EQ(v->Existe_Fonte_Extra(), c.existe);
    EXPECT_EQ(v->Obriga_fonte_extra_tce(), c.obriga);
    // Names are matched without regard to case, and VINGRUPOVINCODIGO joins the two parts, 190 and
    // 000, into 190000. FONCODIGO has no extra value even when the extra source exists.
    EXPECT_EQ(v->Retorna_Fonte_Extra("fongrupo"), c.existe ? "19" : "");
    EXPECT_EQ(v->Retorna_Fonte_Extra("VINGRUPO"), c.existe ? "190" : "");
    EXPECT_EQ(v->Retorna_Fonte_Extra("VinCodigo"), c.existe ? "000" : "");
    EXPECT_EQ(v->Retorna_Fonte_Extra("VINGRUPOVINCODIGO"), c.existe ? "190000" : "");
    EXPECT_EQ(v->Retorna_Fonte_Extra("FONCODIGO"), "");
    EXPECT_EQ(v->Fonte_Extra_Valida("FONGRUPO", ""), c.aceitaVazio);
    EXPECT_TRUE(v->Fonte_Extra_Valida("FONGRUPO", "19"));
    EXPECT_EQ(v->Fonte_Extra_Valida("VINGRUPO", "190 "), !c.obriga) << "blanks count";
}

// The extra source exists for SP in the cases from 2021 on, but not in 2020 or for MG, even with
// the parameter at S. The parameter decides just whether it is mandatory; blanks around S are
// ignored. An empty group is refused exactly where the source is mandatory.
INSTANTIATE_TEST_SUITE_P(Casos, FonteExtra,
                         testing::Values(CasoFonteExtra{"SP2021Obrigatoria", "SP", "2021", "S", true, true, false},
                                         CasoFonteExtra{"SP2024ParametroComBrancos", "SP", "2024", " S ", true, true,
                                                        false},
                                         CasoFonteExtra{"SP2022SemControle", "SP", "2022", "N", true, false, true},
                                         CasoFonteExtra{"SP2022SemParametro", "SP", "2022", nullptr, true, false, true},
                                         CasoFonteExtra{"SP2020", "SP", "2020", "S", false, false, true},
                                         CasoFonteExtra{"MG2023", "MG", "2023", "S", false, false, true}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TVerificacoesCadastroTest, ParametroDoControleExtraPreenchidoEhGuardadoEVazioEhRelido)
{
    cliente("2022", "SP");
    const auto v = cria();
    EXPECT_FALSE(v->Obriga_fonte_extra_tce());
    parametro(conexao(), "CONTAS", "CONTROLE_EXTRA", "S");
    EXPECT_TRUE(v->Obriga_fonte_extra_tce()) << "no value yet: read again";
    conexao().execute("UPDATE CONFIG_KOVA SET VALOR = 'N'");
    EXPECT_TRUE(v->Obriga_fonte_extra_tce()) << "a value once read is kept";
}

TEST_F(TVerificacoesCadastroTest, AnoQueNaoEhNumeroDaOErroDeConversao)
{
    cliente("20x2", "SP");
    // Construction takes the year as text, so 20x2 passes here and fails at the first rule that
    // needs a number. The MG check converts it too, although the client is in SP.
    const auto v = cria();
    try {
        v->Existe_Fonte_Extra();
        FAIL() << "no error";
    } catch (const ErroConversao& e) {
        EXPECT_STREQ(e.what(), "'20x2' is not a valid integer value");
    }
    EXPECT_THROW(v->Verifica_CamaraExcecaoMG(), ErroConversao);
}

struct CasoExcecaoMG {
    const char* nome;
    const char* mexer;
    const char* cgc;
    const char* configurado;  // nullptr: no setting
    bool esperado;
};

class ExcecaoMG : public TVerificacoesCadastroTest, public testing::WithParamInterface<CasoExcecaoMG> {};

TEST_P(ExcecaoMG, SoAEntidadeConfiguradaAte2017)
{
    const auto& c = GetParam();
    cliente(c.mexer, "MG", c.cgc);
    if (c.configurado) parametro(conexao(), "CONTAS", "CNPJ_EXCECAO_MG", c.configurado);
    EXPECT_EQ(cria()->Verifica_CamaraExcecaoMG(), c.esperado);
}

// 2017 is the last year of the exception: the same entity gets true in 2016 and 2017 and false in
// 2018. The numbers are compared as stored text, so the one without punctuation doesn't match.
INSTANTIATE_TEST_SUITE_P(
    Casos, ExcecaoMG,
    testing::Values(CasoExcecaoMG{"Configurada2017", "2017", "18.715.508/0001-31", "18.715.508/0001-31", true},
                    CasoExcecaoMG{"Configurada2016", "2016", "18.715.508/0001-31", "18.715.508/0001-31", true},
                    CasoExcecaoMG{"Configurada2018", "2018", "18.715.508/0001-31", "18.715.508/0001-31", false},
                    CasoExcecaoMG{"OutraEntidade", "2017", "18.715.508/0001-32", "18.715.508/0001-31", false},
                    CasoExcecaoMG{"SemPontuacaoNaoEhIgual", "2017", "18715508000131", "18.715.508/0001-31", false},
                    CasoExcecaoMG{"SemConfiguracao", "2017", "", nullptr, false}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
