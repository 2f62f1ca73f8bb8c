#include <gtest/gtest.h>

#include "CidadeTeste.h"
#include "app/InicioAudesp.h"
#include "data/TDM.h"
#include "reports/ImprimeRelatorio.h"
#include "support/DialogosGravados.h"

namespace {

TEST(PortalTest, RelatorioPublicadoNoPortalEhOPdfImpresso)
{
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};
    ASSERT_NE(inicio.inicia(), nullptr);

    dialogos->responde(audesp::ResultadoModal::mrYes);
    const Relatorio relatorio =
        Relatorio::deMemo(QStringLiteral("Balancete"), {QStringLiteral("Conta 1.1.1 saldo 10,00")});
    EXPECT_TRUE(SALVA_WEB(*inicio.dm(), 1, "BAL_VERIFIC", "RELPRESTACAO", "AUDESP-BALANCETE", "01-JANEIRO", relatorio));
    const auto linhas = inicio.dm()->Conexao.query("SELECT SIGLA, ARQUIVO FROM PORTAL_ARQUIVOS").rows;
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(std::get<std::string>(linhas[0][0]), "BAL_VERIFIC");
    EXPECT_EQ(std::get<audesp::db::Bytes>(linhas[0][1]).data.substr(0, 5), "%PDF-");
}

} // namespace
