#include <gtest/gtest.h>

#include <string>

#include "common/Texto.h"
#include "data/VersaoBanco.h"
#include "support/BancoDeTeste.h"

namespace audesp {
namespace {

struct CasoVersao {
    const char* nome;
    int versaoBanco;     // -1: table VERSAO left empty
    int versaoPlano;     // -1: table VERSAO of the chart left empty
    const char* trecho;  // expected part of the failure text; "" when the check passes
};

class VersaoBancoTest : public teste::BancoDeTeste, public ::testing::WithParamInterface<CasoVersao> {};

TEST_P(VersaoBancoTest, Verifica)
{
    const CasoVersao& caso = GetParam();
    teste::BancoPlano plano;
    conexao().execute("DELETE FROM VERSAO");
    if (caso.versaoBanco >= 0)
        conexao().execute("INSERT INTO VERSAO (VERSAO) VALUES (:V)", db::Params{{"V", std::int64_t{caso.versaoBanco}}});
    // An older script row must not count once a newer one exists.
    if (caso.versaoBanco > 100) conexao().execute("INSERT INTO VERSAO (VERSAO) VALUES (100)");
    plano.conexao().execute("DELETE FROM VERSAO");
    if (caso.versaoPlano >= 0)
        plano.conexao().execute("INSERT INTO VERSAO (NROVERSAOEVENTO) VALUES (:V)",
                                db::Params{{"V", std::int64_t{caso.versaoPlano}}});

    const auto falha = VerificaVersaoBanco(conexao(), plano.conexao());
    if (std::string(caso.trecho).empty()) {
        EXPECT_FALSE(falha) << falha->texto;
    } else {
        ASSERT_TRUE(falha);
        EXPECT_NE(falha->texto.find(caso.trecho), std::string::npos) << falha->texto;
        EXPECT_EQ(falha->detalhe, "") << "an old version is no error of the database";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, VersaoBancoTest,
    ::testing::Values(
        CasoVersao{"AmbasNoMinimo", 15663, 2469, ""}, CasoVersao{"AmbasAcima", 16000, 2700, ""},
        CasoVersao{"BancoAntigo", 15662, 2469,
                   "A versão do banco de dados (15662) é anterior à exigida por este módulo (15663)"},
        CasoVersao{"BancoSemVersao", -1, 2469, "A versão do banco de dados (0)"},
        CasoVersao{"PlanoAntigo", 15663, 2468,
                   "A versão do banco do plano de contas TCE_PCASP (2468) é anterior à exigida por este módulo (2469)"},
        CasoVersao{"PlanoSemVersao", 15663, -1, "TCE_PCASP (0)"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(VersaoBancoSemPlano, PlanoInacessivelDaUmaMensagemClara)
{
    teste::BancoDeTesteAvulso principal;
    db::ConnectionParams ausente = principal.parametros();
    ausente.database = (principal.pasta() / "NAO_EXISTE.FDB").string();
    db::Connection semPlano(ausente);
    const auto falha = VerificaVersaoBanco(principal.conexao(), semPlano);
    ASSERT_TRUE(falha);
    EXPECT_EQ(falha->texto, "Não foi possível ler a versão do banco do plano de contas (TCE_PCASP)." + QuebraLinha() +
                                "O arquivo do banco de dados não foi encontrado! Verifique o caminho do banco nas "
                                "configurações do sistema (KOVA.INI).");
    EXPECT_NE(falha->detalhe.find("NAO_EXISTE.FDB"), std::string::npos) << falha->detalhe;
}

}  // namespace
}  // namespace audesp
