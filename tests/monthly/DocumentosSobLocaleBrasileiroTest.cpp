// The demo town's documents do not depend on the C library's locale: written under C and under the
// locale of a Brazilian desktop, they are the same bytes.

#include "MensalTeste.h"

#include <filesystem>
#include <map>

#include "CidadeDemonstracao.h"
#include "monthly/EtapasMensais.h"
#include "monthly/cadastros/VerificacoesCadastroPadrao.h"
#include "support/Arquivos.h"
#include "support/LocaleDoProcesso.h"

namespace audesp::teste {
namespace {

namespace fs = std::filesystem;

class DocumentosSobLocaleBrasileiroTest : public MensalTeste {
protected:
    void SetUp() override
    {
        MensalTeste::SetUp();
        sessao().Relogio = [] { return DateTime{Date(2022, 5, 9), Time(10, 0, 0)}; };
        conexao().execute("UPDATE CADCLI SET CONSIDERA_ANOANT = 'S'");
        demo::PreencheCidadeDeDemonstracao(conexao(), parametros(), plano(), 2022);
    }

    // The files of April's runs by name, taken out of the output folder: the registrations, the
    // current accounts (all seven parts) and the trial balance, each run on its own so that the
    // findings of one (the demo carries some on purpose) do not stop the next one.
    std::map<std::string, std::string> documentosDeAbril()
    {
        geraAbril(DocumentoMensal::Cadastros);
        geraAbril(DocumentoMensal::ContaCorrente);
        geraAbril(DocumentoMensal::ContaContabil);
        std::map<std::string, std::string> arquivos;
        for (const auto& entrada : fs::recursive_directory_iterator(pastaXml()))
            if (entrada.is_regular_file())
                arquivos[fs::relative(entrada.path(), pastaXml()).string()] = ConteudoDoArquivo(entrada.path());
        for (const auto& [nome, conteudo] : arquivos) fs::remove(pastaXml() / nome);
        return arquivos;
    }

    void geraAbril(DocumentoMensal documento)
    {
        TdmMensais& m = mensaisCom({});
        m.Etapas = EtapasDoPrograma();
        m.Verificacoes = std::make_shared<VerificacoesCadastroPadrao>();
        m.ANOSCHEMA = "2022";
        mes(4);
        marca({documento});
        for (int parte = 1; parte <= 7; ++parte) tela.marcaParte(parte);
        if (documento == DocumentoMensal::Cadastros)
            tela.responde(ResultadoModal::mrNo);  // keep the demo's supplier without a name
        if (documento == DocumentoMensal::ContaContabil)
            tela.responde(ResultadoModal::mrYes);  // recalculate the month's balances the run before stored
        tela.limpaMemo();
        m.GerarXML();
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
        if (nome.find("_Cadastros-") == std::string::npos)
            EXPECT_NE(conteudo.find(".00<"), std::string::npos) << nome << ": amounts with a decimal point";
    }
}

} // namespace
} // namespace audesp::teste
