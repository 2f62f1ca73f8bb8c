// The demo town's documents do not depend on the C library's locale: written under C and under the
// locale of a Brazilian desktop, they are the same bytes.

#include "DemoMensalTeste.h"

#include <filesystem>
#include <map>

#include "support/LocaleDoProcesso.h"

namespace audesp::teste {
namespace {

namespace fs = std::filesystem;

class DocumentosSobLocaleBrasileiroTest : public DemoMensalTeste {
protected:
    // The files of April's runs by name, taken out of the output folder: the registrations, the
    // current accounts (all seven parts) and the trial balance.
    std::map<std::string, std::string> documentosDeAbril()
    {
        gera(DocumentoMensal::Cadastros, 4, ResultadoModal::mrNo);  // not the resend of the marked ones
        gera(DocumentoMensal::ContaCorrente, 4);
        gera(DocumentoMensal::ContaContabil, 4);
        std::map<std::string, std::string> arquivos = documentosGerados();
        for (const auto& [nome, conteudo] : arquivos) fs::remove(pastaXml() / nome);
        return arquivos;
    }
};

TEST_F(DocumentosSobLocaleBrasileiroTest, DocumentosDaDemonstracaoSaoOsMesmosBytesSobCESobPtBr)
{
    std::map<std::string, std::string> sobC;
    {
        LocaleDoProcesso c("C");
        sobC = documentosDeAbril();
    }
    LocaleDoProcesso brasileiro(LocaleBrasileiro);
    if (!brasileiro.ativo()) GTEST_SKIP() << "no pt_BR.UTF-8 locale here (localedef -i pt_BR -f UTF-8 pt_BR.UTF-8)";
    const std::map<std::string, std::string> sobPtBr = documentosDeAbril();

    std::string nomes;
    for (const auto& [nome, conteudo] : sobC) nomes += nome + " ";
    ASSERT_TRUE(sobC.contains("BALANCETE-ISOLADO_2022_04_Abril_CONTAS-CORRENTES_A.XML")) << nomes;
    ASSERT_TRUE(sobC.contains("BALANCETE-ISOLADO_2022_04_Abril_CONTA-CONTABIL_A.XML")) << nomes;
    EXPECT_GE(sobC.size(), 3u);
    ASSERT_EQ(sobC.size(), sobPtBr.size());
    for (const auto& [nome, conteudo] : sobC) {
        ASSERT_TRUE(sobPtBr.contains(nome)) << nome;
        EXPECT_TRUE(conteudo == sobPtBr.at(nome)) << nome << " differs between the two locales";
        if (nome.find("_Cadastros-") == std::string::npos) {
            EXPECT_NE(conteudo.find(".00<"), std::string::npos) << nome << ": amounts with a decimal point";
        }
    }
}

}  // namespace
}  // namespace audesp::teste
