#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "services/Analytics.h"
#include "support/OuvinteHttp.h"

namespace audesp {
namespace {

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
    EXPECT_EQ(pedidos[0], "GET /hit?aplicacao=Audesp&versao=1.0.0.12&login=maria%20%26%20cia"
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
        analytics.aguardaEnvios();  // a hit that had started would be answered, and recorded, by now
    }
    Analytics semEndereco(dados("", "maria"));
    EXPECT_FALSE(semEndereco.ativo());
    semEndereco.enviaEvento("abertura");
    semEndereco.aguardaEnvios();

    // One hit that must arrive: what the listener holds after it is all it ever got.
    Analytics maria(dados(ouvinte.url(), "maria"));
    maria.enviaEvento("abertura");
    maria.aguardaEnvios();
    const auto pedidos = ouvinte.pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_NE(pedidos[0].find("login=maria&"), std::string::npos) << pedidos[0];
}

// A time limit far beyond any test run: if sending or closing waited for the answer or for the
// limit, the test would hang instead of passing.
constexpr auto LimiteQueNuncaChega = std::chrono::hours(24);

TEST(AnalyticsTest, EnderecoQueNaoRespondeNaoSeguraOPrograma)
{
    OuvinteHttp mudo(false);
    {
        Analytics analytics(dados(mudo.url(), "maria"), LimiteQueNuncaChega);
        for (int i = 0; i < 3; ++i) analytics.enviaEvento("abertura");
        // The three requests are at the listener, which never answers: sending did not wait for it.
        mudo.aguardaPedidos(3);
    }
    // Closing made the hits give up: the client side closed every connection.
    mudo.aguardaFechadas(3);
    EXPECT_EQ(mudo.pedidos().size(), 3u);
}

TEST(AnalyticsTest, EnderecoSemServidorFalhaEmSilencio)
{
    // A port that is bound but does not listen refuses every connection, and no one else takes it.
    const int ocupado = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(ocupado, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    ASSERT_EQ(::bind(ocupado, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);
    ASSERT_EQ(::getsockname(ocupado, reinterpret_cast<sockaddr*>(&endereco), &tamanho), 0);
    {
        Analytics analytics(dados("http://127.0.0.1:" + std::to_string(ntohs(endereco.sin_port)) + "/hit", "maria"),
                            LimiteQueNuncaChega);
        analytics.enviaEvento("abertura");
        analytics.aguardaEnvios();  // returns on the refusal, not on the limit
    }
    ::close(ocupado);
}

}  // namespace
}  // namespace audesp
