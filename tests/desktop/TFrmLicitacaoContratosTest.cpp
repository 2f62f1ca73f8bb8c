// The procurement window "Licitações" on the demo town's contract-phase records: one click of
// "Gerar Arquivos" with the contract, commitment, amendment and works rows ticked writes every file.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "DemoContratos.h"
#include "DemoExecucoes.h"
#include "DemoSelecaoLicit.h"
#include "LicitacaoNaCidadeTeste.h"

namespace {

class TFrmLicitacaoContratosTest : public LicitacaoNaCidadeTeste {
protected:
    void SetUp() override
    {
        // The procurement fillers in the demo builder's order: the selection workspace's records
        // marked for sending go into the files too.
        audesp::demo::PreencheSelecaoLicit(cidade.banco.connection(), cidade.pcasp.connection(), 2022);
        audesp::demo::PreencheExecucoes(cidade.banco.connection(), 2022);
        audesp::demo::CompletaSelecaoLicit(cidade.banco.connection(), 2022);
        audesp::demo::PreencheContratos(cidade.banco.connection(), 2022);
        inicia();
    }
    // The file of the folder whose name begins with `inicio`, empty when there is none.
    std::string arquivo(const std::string& inicio) const
    {
        for (const auto& f : std::filesystem::directory_iterator(xml()))
            if (f.path().filename().string().rfind(inicio, 0) == 0) return f.path().filename().string();
        return {};
    }
};

TEST_F(TFrmLicitacaoContratosTest, UmCliqueGeraOsArquivosDosContratosDaCidadeDeDemonstracao)
{
    const auto j = janela();
    j->editempresa->setText(QStringLiteral("1"));
    j->editempresaExit();
    const QString linhas[] = {QStringLiteral("AJUSTE - CONTRATO"), QStringLiteral("AJUSTE - EMPENHO SEM CONTRATO"),
                              QStringLiteral("EMPENHOS COM CONTRATO"), QStringLiteral("TERMOS ADITIVO DO CONTRATO"),
                              QStringLiteral("OBRAS")};
    for (const QString& texto : linhas) {
        const auto itens = j->RzCheckList1->findItems(texto, Qt::MatchExactly);
        ASSERT_EQ(itens.size(), 1) << texto.toStdString();
        itens.front()->setCheckState(Qt::Checked);
    }
    QTest::mouseClick(j->btngerar, Qt::LeftButton);

    EXPECT_EQ(mensagens, std::vector<std::string>{"Arquivo(s) Gerado(s) com Sucesso!"})
        << j->Memo1->toPlainText().toStdString();
    EXPECT_TRUE(j->Memo1->toPlainText().isEmpty()) << j->Memo1->toPlainText().toStdString();
    for (const char* nome : {"AUDESP4_0_AJUSTE_CONTRATO_LT", "AUDESP4_0_AJUSTE_EMPENHO_LT", "AUDESP4_EMPENHO_LT",
                             "AUDESP4_TERMOADITIVO_LT", "AUDESP4_EXIGENCIAOBRA_LT"})
        EXPECT_FALSE(arquivo(nome).empty()) << nome;
    EXPECT_EQ(j->lstArqs->topLevelItemCount(), 5);
    EXPECT_EQ(j->RzPageControl1->currentIndex(), 0);

    // Everything is marked: a second click writes no new file, and says that nothing was sent.
    const auto antes = std::distance(std::filesystem::directory_iterator(xml()), std::filesystem::directory_iterator());
    mensagens.clear();
    QTest::mouseClick(j->btngerar, Qt::LeftButton);
    EXPECT_EQ(mensagens,
              std::vector<std::string>{"Nenhum Arquivo Gerado, pois não há Registro(s) Selecionado(s) para Envio!"});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(xml()), std::filesystem::directory_iterator()), antes);
}

}  // namespace
