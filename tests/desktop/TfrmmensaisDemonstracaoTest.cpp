// The monthly window of the program on the demo town as the README's first command builds it, walked
// as a clerk would on the test screen.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DemonstracaoIniciada.h"
#include "desktop/common/TelaQt.h"
#include "desktop/monthly/Tfrmmensais.h"

namespace {

namespace fs = std::filesystem;
using audesp::DocumentoMensal;

class TfrmmensaisDemonstracaoTest : public audesp::teste::DemonstracaoIniciada {
protected:
    std::unique_ptr<Tfrmmensais> janela;
    std::vector<std::string> caixas;
    std::vector<std::string> perguntas;

    fs::path xml() const { return demo() / "xml" / "2022"; }

    void SetUp() override
    {
        DemonstracaoIniciada::SetUp();
        if (HasFatalFailure()) return;
        janela = std::make_unique<Tfrmmensais>(*inicio->dm());
        janela->tela().mostraMensagem = [this](const std::string& texto, const std::string&, audesp::TipoDialogo) {
            caixas.push_back(texto);
        };
        janela->tela().fazPergunta = [this](const std::string& texto, const std::string&, audesp::Botoes,
                                            audesp::Botao) {
            perguntas.push_back(texto);
            return audesp::ResultadoModal::mrNo;
        };
        janela->show();
    }
    void TearDown() override
    {
        janela.reset();
        DemonstracaoIniciada::TearDown();
    }

    // The rows of the window's file list: caption | description | state.
    std::vector<std::string> linhas() const
    {
        std::vector<std::string> saida;
        const audesp::TTela& tela = janela->tela();
        for (int i = 0; i < tela.quantidadeLinhas(); ++i) {
            const audesp::LinhaArquivo l = tela.linha(i);
            saida.push_back(l.arquivo + " | " + l.descricao + " | " + std::to_string(static_cast<int>(l.status)));
        }
        return saida;
    }
};

// Regression: with the registrations, the trial balance and the current accounts ticked (April, entity
// 1, "Não" to both questions), the registrations were written with errors and the two others skipped
// in silence: no row in the file list, no memo line, and the final message named neither.
TEST_F(TfrmmensaisDemonstracaoTest, DocumentosDeixadosDeForaTemLinhaMotivoENomeNaMensagemFinal)
{
    Tfrmmensais& j = *janela;
    j.RzMes->setCurrentIndex(3);
    j.COMBOTIPO->setCurrentIndex(0);
    j.editempresa->setText(QStringLiteral("1"));
    j.editempresaExit();
    for (DocumentoMensal d :
         {DocumentoMensal::Cadastros, DocumentoMensal::ContaContabil, DocumentoMensal::ContaCorrente})
        j.item(d)->setCheckState(Qt::Checked);
    QTest::mouseClick(j.btngerar, Qt::LeftButton);

    ASSERT_EQ(perguntas.size(), 2u) << testing::PrintToString(perguntas);
    EXPECT_TRUE(perguntas[0].starts_with("Foram encontrados no cadastro de fornecedores 1 fornecedores sem nome."));
    EXPECT_EQ(perguntas[1], "Deseja Gerar o Arquivo de Reenvio dos Cadastros Contábeis referente ao Mês de Abril?");
    EXPECT_TRUE(fs::exists(xml() / "BALANCETE-ISOLADO_2022_04_Abril_Cadastros-Contabeis_A.XML"));
    EXPECT_FALSE(fs::exists(xml() / "BALANCETE-ISOLADO_2022_04_Abril_CONTA-CONTABIL_A.XML"));
    const std::vector<std::string> lista = linhas();
    ASSERT_GE(lista.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(lista.end() - 2, lista.end()),
              (std::vector<std::string>{"CONTA-CONTABIL | Não gerado | 0", "CONTA-CORRENTE | Não gerado | 0"}));
    const std::string memo = j.tela().textoMemo();
    for (const char* titulo : {"CONTA-CONTABIL", "CONTA-CORRENTE"})
        EXPECT_NE(memo.find(std::string("O arquivo ") + titulo +
                            " não foi gerado, pois os erros acima no \"Log Erros\" devem ser corrigidos antes."),
                  std::string::npos)
            << memo;
    ASSERT_FALSE(caixas.empty());
    EXPECT_EQ(caixas.back(), "Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!\rNenhum arquivo "
                             "foi registrado, pois não foi gerado o arquivo CONTA-CONTABIL, CONTA-CORRENTE!");
}

}  // namespace
