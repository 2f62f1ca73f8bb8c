#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rules/RegrasFontesTeste.h"
#include "rules/TVerificacoesCadastro.h"
#include "support/BancoDeTeste.h"
#include "support/DialogosGravados.h"

namespace audesp::teste {
namespace {

class CoordenadasTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        conexao().execute("INSERT INTO TABMUNICIPIO (CODIGO, LATITUDE_MINIMA, LATITUDE_MAXIMA, LONGITUDE_MINIMA, "
                          "LONGITUDE_MAXIMA) VALUES ('3550308', -20.1, -19.5, -47.25, -46.5)");
        conexao().execute("INSERT INTO TABMUNICIPIO (CODIGO, LATITUDE_MINIMA, LATITUDE_MAXIMA, LONGITUDE_MINIMA, "
                          "LONGITUDE_MAXIMA) VALUES ('3106200', 19.5, 20.1, 43.5, 44.25)");
    }
    std::unique_ptr<TVerificacoesCadastro> cria(const std::string& uf)
    {
        conexao().execute("UPDATE CADCLI SET EST = :E", db::Params{{"E", uf}});
        auto v = std::make_unique<TVerificacoesCadastro>("1", parametros(), plano_.parametros(), false, -1);
        v->dialogos = dialogos_.gravador();
        return v;
    }
    InstalaDialogosGravados dialogos_;
    BancoPlano plano_;
};

TEST_F(CoordenadasTest, IntervaloEVerificacaoComOsValoresGuardados)
{
    const auto v = cria("SP");
    EXPECT_EQ(v->GetIntervaloLatitude(" 3550308 "), "Latitude entre: -20.1 e -19.5");
    conexoesFechadas(*v);
    EXPECT_EQ(v->GetIntervaloLongitude("3550308"), "Longitude entre: -47.25 e -46.5");
    EXPECT_TRUE(v->LatitudePermitida("3550308", "-19,5")) << "limits included";
    EXPECT_TRUE(v->LatitudePermitida("3550308", " -20.1 "));
    EXPECT_FALSE(v->LatitudePermitida("3550308", "-19,4"));
    EXPECT_TRUE(v->LongitudePermitida("3550308", "-46,75"));
    EXPECT_FALSE(v->LongitudePermitida("3550308", "46,75"));
    conexoesFechadas(*v);
    EXPECT_TRUE(dialogos_->chamadas.empty());
}

TEST_F(CoordenadasTest, EmMGOSinalSeInverte)
{
    const auto v = cria("MG");
    EXPECT_EQ(v->GetIntervaloLatitude("3106200"), "Latitude entre: -20.1 e -19.5");
    EXPECT_EQ(v->GetIntervaloLongitude("3106200"), "Longitude entre: -44.25 e -43.5");
    EXPECT_TRUE(v->LatitudePermitida("3106200", "-19,8"));
    EXPECT_FALSE(v->LatitudePermitida("3106200", "19,8"));
    EXPECT_TRUE(v->LongitudePermitida("3106200", "-44"));
    EXPECT_FALSE(v->LongitudePermitida("3106200", "44"));
}

TEST_F(CoordenadasTest, CodigoDesconhecidoNaoTemIntervaloNemAceitaNada)
{
    const auto v = cria("SP");
    EXPECT_EQ(v->GetIntervaloLatitude("9999999"), "");
    EXPECT_EQ(v->GetIntervaloLongitude("3550308' OR '1' = '1"), "") << "the code is a parameter, never SQL";
    EXPECT_FALSE(v->LatitudePermitida("9999999", "-19,8"));
    EXPECT_FALSE(v->LongitudePermitida("3550308' OR '1' = '1", "-46,75"));
    EXPECT_EQ(v->GetIntervaloLatitude("  "), "");
    EXPECT_TRUE(dialogos_->chamadas.empty()) << dialogos_->chamadas.front().texto;
}

TEST_F(CoordenadasTest, ValorVazioAceitoSemLerATabela)
{
    const auto v = cria("SP");
    conexao().execute("DROP TABLE TABMUNICIPIO");
    EXPECT_TRUE(v->LatitudePermitida("3550308", " "));
    EXPECT_TRUE(v->LongitudePermitida("", "-46,75"));
    EXPECT_TRUE(dialogos_->chamadas.empty());
}

TEST_F(CoordenadasTest, LongitudePermitidaDepoisDeErroRespondeFalso)
{
    const auto v = cria("SP");
    EXPECT_FALSE(v->LongitudePermitida("3550308", "46 graus"));
    EXPECT_FALSE(v->LatitudePermitida("3550308", "vinte"));
    ASSERT_EQ(dialogos_->chamadas.size(), 2u);
    EXPECT_TRUE(dialogos_->chamadas[0].texto.starts_with(
        "Erro ao verificar se a longitude esta dentro do intervalo permitido! \r'46 graus' is not a valid"))
        << dialogos_->chamadas[0].texto;
    EXPECT_EQ(dialogos_->chamadas[0].tipo, TipoDialogo::mtError);
    EXPECT_TRUE(dialogos_->chamadas[1].texto.starts_with(
        "Erro ao verificar se a latitude está dentro do intervalo permitido! \r"));
    conexoesFechadas(*v);
}

TEST_F(CoordenadasTest, ErroDaConsultaMostraAMensagemEResponde)
{
    const auto v = cria("SP");
    conexao().execute("DROP TABLE TABMUNICIPIO");
    EXPECT_EQ(v->GetIntervaloLatitude("3550308"), "");
    EXPECT_EQ(v->GetIntervaloLongitude("3550308"), "");
    EXPECT_FALSE(v->LatitudePermitida("3550308", "-19,8"));
    EXPECT_FALSE(v->LongitudePermitida("3550308", "-46,75"));
    ASSERT_EQ(dialogos_->chamadas.size(), 4u);
    EXPECT_TRUE(dialogos_->chamadas[0].texto.starts_with("Erro ao buscar intervalo de latitude! \r"));
    EXPECT_TRUE(dialogos_->chamadas[1].texto.starts_with("Erro ao buscar intervalo de longitude! \r"));
    EXPECT_TRUE(dialogos_->chamadas[3].texto.starts_with(
        "Erro ao verificar se a longitude esta dentro do intervalo permitido! \r"));
    conexoesFechadas(*v);
}

}  // namespace
}  // namespace audesp::teste
