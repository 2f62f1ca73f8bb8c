#include <gtest/gtest.h>


#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "services/Analytics.h"
#include "support/OuvinteHttp.h"

namespace audesp {
namespace {

using namespace std::chrono_literals;
using Relogio = std::chrono::steady_clock;
using teste::OuvinteHttp;


DadosAnalytics dados(const std::string& endereco, const std::string& login)
{
    return DadosAnalytics{endereco, "Audesp", "1.0.0.12", login, "São José", "SP", "Brasil", "1920x1080"};
}

TEST(AnalyticsTest, HitLevaAplicacaoVersaoUsuarioLocalEResolucao)
{
    OuvinteHttp ouvinte;
    {
        Analytics analytics(dados(ouvinte.url(), "maria & cia"));
        ASSERT_TRUE(analytics.ativo());
        analytics.enviaEvento("tela", "FrmMensais");
        analytics.aguardaEnvios();
    }
    const auto pedidos = ouvinte.pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0],
              "GET /hit?aplicacao=Audesp&versao=1.0.0.12&login=maria%20%26%20cia"
              "&cidade=S%C3%A3o%20Jos%C3%A9&estado=SP&pais=Brasil&resolucao=1920x1080"
              "&evento=tela&tela=FrmMensais HTTP/1.1");
}

TEST(AnalyticsTest, EnderecoComParametrosRecebeOsDemaisComEComercial)
{
    Analytics analytics(dados("http://h/c?k=1", "ana"));
    EXPECT_EQ(analytics.montaUrl("abertura", "").rfind("http://h/c?k=1&aplicacao=Audesp&", 0), 0u);
}

TEST(AnalyticsTest, NadaParaOUsuarioMasterNemSemEndereco)
{
    OuvinteHttp ouvinte;
    for (const std::string login : {"MASTER", "master", " Master "}) {
        Analytics analytics(dados(ouvinte.url(), login));
        EXPECT_FALSE(analytics.ativo()) << login;
        analytics.enviaEvento("abertura");
        analytics.aguardaEnvios();
    }
    Analytics semEndereco(dados("", "maria"));
    EXPECT_FALSE(semEndereco.ativo());
    semEndereco.enviaEvento("abertura");
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(ouvinte.pedidos().empty());
}

TEST(AnalyticsTest, EnderecoQueNaoRespondeNaoSeguraOPrograma)
{
    OuvinteHttp mudo(false);
    const auto inicio = Relogio::now();
    {
        Analytics analytics(dados(mudo.url(), "maria"), 60s);
        for (int i = 0; i < 3; ++i)
            analytics.enviaEvento("abertura");
        EXPECT_LT(Relogio::now() - inicio, 200ms) << "sending must not wait for the answer";
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_LT(Relogio::now() - inicio, 3s) << "closing must not wait for the time limit";
}

TEST(AnalyticsTest, EnderecoSemServidorFalhaEmSilencio)
{
    int porta;
    {
        OuvinteHttp temporario(false);
        porta = std::stoi(temporario.url().substr(17));
    }
    Analytics analytics(dados("http://127.0.0.1:" + std::to_string(porta) + "/hit", "maria"));
    analytics.enviaEvento("abertura");
    const auto inicio = Relogio::now();
    analytics.aguardaEnvios();
    EXPECT_LT(Relogio::now() - inicio, 5s);
}

} // namespace
} // namespace audesp
