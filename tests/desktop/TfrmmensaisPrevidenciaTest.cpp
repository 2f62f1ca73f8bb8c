#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "CidadeTeste.h"
#include "DemoFundos.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/common/TelaQt.h"
#include "desktop/monthly/Tfrmmensais.h"
#include "support/DialogosGravados.h"
#include "support/LeituraXml.h"

namespace {

using audesp::DocumentoMensal;
using audesp::DocumentoPrevidencia;
using audesp::teste::LeituraXml;

// The monthly window of the program on the demo town's pension funds: the two fund boxes under
// "INSTIT. PREVIDÊNCIA", and a run of May for the town hall that writes both fund documents.
TEST(TfrmmensaisPrevidenciaTest, CaixasDosFundosEArquivosDoMesDeDemonstracao)
{
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    auto& c = cidade.banco.connection();
    c.execute("UPDATE CADCLI SET CONSIDERA_ANOANT = 'N', ENDERE = 'RUA UM, 1'");
    c.execute("UPDATE TABEMPRESA SET CODAUDESP = 6292 WHERE EMPRESA = 2");
    c.execute("INSERT INTO PCASP_LOG (PK_PCASP_LOG, SEQ, REF, TIPO_LANC, VRS_EVENTO, VRS_EXE) VALUES "
              "(-1, 0, '05', 'ROTINA', 2500, '1.0.0.0')");
    audesp::demo::PreencheFundos(c, 2022);
    std::filesystem::create_directories(cidade.pasta() / "xml");
    cidade.escreveAudespIni(std::string("[") + CidadeTeste::Cnpj + "]\r\nDIR2022=" + (cidade.pasta() / "xml").string() +
                            "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
    InicioAudesp inicio{cidade.linha()};
    ASSERT_NE(inicio.inicia(), nullptr);

    Tfrmmensais janela(*inicio.dm());
    std::vector<std::string> mensagens;
    janela.tela().mostraMensagem = [&](const std::string& texto, const std::string&, audesp::TipoDialogo) {
        mensagens.push_back(texto);
    };
    janela.show();
    janela.RzMes->setCurrentIndex(4);
    janela.COMBOTIPO->setCurrentIndex(0);
    QCheckBox* cadastro = janela.caixa(DocumentoPrevidencia::FundoInvestCad);
    QCheckBox* movimento = janela.caixa(DocumentoPrevidencia::FundoInvestMov);
    ASSERT_NE(cadastro, nullptr);
    ASSERT_NE(movimento, nullptr);
    EXPECT_EQ(cadastro->text(), QStringLiteral("Cadastro dos Fundos de Invest."));
    EXPECT_EQ(movimento->text(), QStringLiteral("Movimento dos Fundos de Invest."));
    EXPECT_FALSE(cadastro->isVisible()) << "shown only with the pension item";
    janela.item(DocumentoMensal::Previdencia)->setCheckState(Qt::Checked);
    ASSERT_TRUE(cadastro->isVisible());
    ASSERT_TRUE(movimento->isVisible());
    QTest::mouseClick(cadastro, Qt::LeftButton);
    QTest::mouseClick(movimento, Qt::LeftButton);
    ASSERT_TRUE(cadastro->isChecked());
    ASSERT_TRUE(movimento->isChecked());
    QTest::mouseClick(janela.btngerar, Qt::LeftButton);

    const auto pasta = cidade.pasta() / "xml";
    const LeituraXml registro(audesp::teste::DocumentoGravado(pasta / "FUNDO_INVESTIMENTO_CADASTRO_2022_05_ENT_1.XML"));
    ASSERT_NE(registro.raiz(), nullptr);
    EXPECT_EQ(LeituraXml::nomesDosFilhos(registro.raiz()),
              (std::vector<std::string>{"Descritor", "CadastroFundoInvestimento", "CadastroFundoInvestimento",
                                        "AlteracaoCadastroFundoInvestimento"}));
    const LeituraXml movimentos(
        audesp::teste::DocumentoGravado(pasta / "FUNDO_INVESTIMENTO_MOVIMENTO_2022_05_ENT_1.XML"));
    ASSERT_NE(movimentos.raiz(), nullptr);
    EXPECT_EQ(LeituraXml::filhos(movimentos.raiz()).size(), 4u) << "the Descritor and three movements";

    const std::string memo = janela.tela().textoMemo();
    EXPECT_NE(memo.find("O prazo de resgate foi definido em \"ANOS\""), std::string::npos) << memo;
    EXPECT_NE(memo.find("Movimento: Campo \"Qtd. Cotistas\" deve ser informado (Código Fundo: 1003)"),
              std::string::npos)
        << memo;
    ASSERT_FALSE(mensagens.empty());
    EXPECT_EQ(mensagens.back(), "Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!");
    EXPECT_EQ(audesp::data::inteiroDe(c.scalar("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'FUNDOINV'")), 0);
}

}  // namespace
