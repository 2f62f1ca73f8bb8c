/*
 * Publishes a small error report through SALVA_WEB and reads PORTAL_ARQUIVOS back to see whether a
 * whole PDF was stored. The user's answer to the question is queued in `dialogos` before the call.
 * One test prints normally, the other fills the disk during printing and expects a message and no
 * row.
 */
#include <gtest/gtest.h>

#include "CidadeTeste.h"
#include "data/TDM.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/reports/ImprimeRelatorio.h"
#include "report/Pipelines.h"
#include "report/RelatorioErros.h"
#include "support/DialogosGravados.h"
#include "support/DiscoCheio.h"

namespace {

using namespace audesp::relatorio;

class PortalTest : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};
    Definicao relatorio = RelatorioErros({"Conta 1.1.1 saldo 10,00"}, "Janeiro/2022");
    Dados dados;

    void SetUp() override
    {
        ASSERT_NE(inicio.inicia(), nullptr);
        // Needs the data module, which exists once inicia() has succeeded.
        DefinePipelineCliente(dados, *inicio.dm());
    }

    std::int64_t publicados()
    {
        // std::get throws if the count comes back as another type, so a wrong type fails the test.
        return std::get<std::int64_t>(inicio.dm()->Conexao.scalar("SELECT COUNT(*) FROM PORTAL_ARQUIVOS"));
    }
};

TEST_F(PortalTest, RelatorioPublicadoNoPortalEhOPdfImpresso)
{
    dialogos->responde(audesp::ResultadoModal::mrYes);
    EXPECT_TRUE(
        SALVA_WEB(*inicio.dm(), 1, "BAL_VERIFIC", "RELPRESTACAO", "AUDESP-BALANCETE", "01-JANEIRO", relatorio, dados));
    const auto linhas = inicio.dm()->Conexao.query("SELECT SIGLA, ARQUIVO FROM PORTAL_ARQUIVOS").rows;
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(std::get<std::string>(linhas[0][0]), "BAL_VERIFIC");
    const std::string& pdf = std::get<audesp::db::Bytes>(linhas[0][1]).data;
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos) << "the whole file";
}

// A PDF cut short by a full disk used to be reported as printed, and so was published.
TEST_F(PortalTest, PdfQueNaoCoubeNoDiscoNaoEhPublicado)
{
    dialogos->responde(audesp::ResultadoModal::mrYes);
    std::optional<audesp::teste::DiscoCheio> disco;
    // The disk fills while the report is laid out, before a byte of the PDF is written; the database
    // is idle then.
    dados.antesDeImprimir = [&](Banda&, const LinhaImpressa&) {
        // The callback may run for many printed lines; the disk is filled on the first one.
        if (!disco) disco.emplace(4096);
    };
    const bool publicado =
        SALVA_WEB(*inicio.dm(), 1, "BAL_VERIFIC", "RELPRESTACAO", "AUDESP-BALANCETE", "01-JANEIRO", relatorio, dados);
    // Frees the space before the database is used again for the count.
    disco.reset();
    EXPECT_FALSE(publicado);
    EXPECT_EQ(publicados(), 0);
    // The first dialog is the question answered Yes, the second the write error.
    ASSERT_EQ(dialogos->chamadas.size(), 2u);
    EXPECT_NE(dialogos->chamadas[1].texto.find("Não foi possível gravar o arquivo"), std::string::npos)
        << dialogos->chamadas[1].texto;
}

}  // namespace
