// The demo town's pension funds through their windows: the previous exercise's registry imported
// into 2022 (the framing moved to the previous code), a movement entered for an imported fund once
// it is framed again, the month's report in the preview, and May's report as it prints.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DemonstracaoIniciada.h"
#include "QuandoAbrir.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/controls/TEvNumEdit.h"
#include "desktop/pension/TFrmCadFundoInv.h"
#include "desktop/pension/TFrmImpRIRPP.h"
#include "desktop/pension/TFrmRIRPP.h"
#include "desktop/reports/PintorRelatorio.h"
#include "pension/RelatoriosFundos.h"

namespace {

class FundosDaDemonstracaoTest : public audesp::teste::DemonstracaoIniciada {};

using audesp::relatorio::Alinhamento;
using audesp::relatorio::ItemImpresso;
using audesp::relatorio::TipoItem;

// Where a printed text's ink lies across the sheet (its blanks at either end left out), measured in
// its font on the device it was laid out for.
struct Tinta {
    double esquerda, direita;
};

Tinta TintaDe(const ItemImpresso& item, const MedidorQt& medidor)
{
    const std::string& t = item.texto;
    const std::size_t inicio = std::min(t.find_first_not_of(' '), t.size());
    const std::size_t fim = t.find_last_not_of(' ') + 1;
    auto largura = [&](std::size_t de, std::size_t ate) { return medidor.largura(t.substr(de, ate - de), item.fonte); };
    double x = item.x;  // where the whole text starts
    if (item.alinhamento == Alinhamento::Direita) x += item.largura - largura(0, t.size());
    if (item.alinhamento == Alinhamento::Centro) x += (item.largura - largura(0, t.size())) / 2;
    return {x + largura(0, inicio), x + largura(0, std::max(inicio, fim))};
}

// Each text of one printed line whole inside its box, and at least a blank of its font between it
// and the text to its right.
void ConfereLinha(std::vector<const ItemImpresso*> linha, const MedidorQt& medidor)
{
    constexpr double Arredondamento = 0.01;
    std::sort(linha.begin(), linha.end(), [](auto* a, auto* b) { return a->x < b->x; });
    for (std::size_t i = 0; i < linha.size(); ++i) {
        const ItemImpresso& item = *linha[i];
        SCOPED_TRACE(item.nome + " \"" + item.texto + "\"");
        const Tinta tinta = TintaDe(item, medidor);
        EXPECT_GE(tinta.esquerda, item.x - Arredondamento) << "cut on the left";
        EXPECT_LE(tinta.direita, item.x + item.largura + Arredondamento) << "cut on the right";
        if (i + 1 == linha.size() || linha[i + 1]->texto.empty()) continue;
        const double vao = TintaDe(*linha[i + 1], medidor).esquerda - tinta.direita;
        EXPECT_GE(vao, medidor.largura(" ", item.fonte) - Arredondamento) << "touching " << linha[i + 1]->nome;
    }
}

TEST_F(FundosDaDemonstracaoTest, ImportaOAnoAnteriorLancaUmMovimentoEMostraORelatorio)
{
    const int antes = conta("SELECT COUNT(*) FROM TABFUNDOINVEST");
    {
        TFrmCadFundoInv cadastro;
        cadastro.show();
        QTest::mouseClick(cadastro.btnImporta, Qt::LeftButton);
        ASSERT_EQ(dialogos->textos(), std::vector<std::string>{"Importação efetuada com Sucesso!!!"});
        EXPECT_EQ(cadastro.modulo().CdsLista.recordCount(), conta("SELECT COUNT(*) FROM TABFUNDOINVEST"));
        EXPECT_EQ(cadastro.DBGrid1->model()->rowCount(), cadastro.modulo().CdsLista.recordCount());
    }
    const bool fundoDoAnoJaExistia = antes > 0;
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST") - antes, fundoDoAnoJaExistia ? 2 : 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST WHERE COD_TCE IN (2001, 2002) AND RENDAFIXA IS NULL AND "
                    "RENDAFIXA_ANT IS NOT NULL"),
              2)
        << "into 2022 the framing waits for the new rules";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVDISTR D JOIN TABFUNDOINVEST F ON F.CODFI = D.CODFI WHERE "
                    "F.COD_TCE = 2002"),
              1);

    // Framed again under Resolution 4963/2021, the fund takes its movement of August.
    banco().execute("UPDATE TABFUNDOINVEST SET RENDAFIXA = 302 WHERE COD_TCE = 2001");
    const int codfi = conta("SELECT CODFI FROM TABFUNDOINVEST WHERE COD_TCE = 2001");
    dialogos->chamadas.clear();
    {
        TFrmRIRPP movimentos;
        movimentos.show();
        QTest::mouseClick(movimentos.BtnIncluir, Qt::LeftButton);
        movimentos.EdCodFI->setText(QString::number(codfi));
        movimentos.EdCodFIExit();
        EXPECT_EQ(movimentos.lbFundo->text(),
                  QStringLiteral("Cód.Audesp :2001-CAIXA BRASIL IRF-M 1 TÍTULOS PÚBLICOS FI RENDA FIXA"));
        movimentos.EdSaldo->setText(QStringLiteral("512.300,10"));
        movimentos.EdNumeroAPR->setText(QStringLiteral("APR 2001/2022"));
        movimentos.EdQtdCotistas->setText(QStringLiteral("975"));
        movimentos.EdPatrimonio->setText(QStringLiteral("3.250.000.000,00"));
        movimentos.EdMes->setCurrentIndex(movimentos.EdMes->findData(QStringLiteral("08")));
        QTest::mouseClick(movimentos.BtnOk, Qt::LeftButton);
        ASSERT_EQ(dialogos->textos(), std::vector<std::string>{"Registro Salvo com Sucesso!!!"});
        EXPECT_EQ(movimentos.modulo().CdsLista.field("MES").asText(), "08") << "the newest movement first";
    }
    TFrmImpRIRPP impressao;
    impressao.show();
    impressao.CbMes->setCurrentIndex(7);
    int linhas = -1;
    QString titulo;
    audesp::teste::QuandoAbrir quandoAbrir;
    quandoAbrir.modal<QPrintPreviewDialog>([&](QPrintPreviewDialog& previa) {
        titulo = previa.windowTitle();
        linhas = impressao.modulo().CDS.recordCount();
        previa.reject();
    });
    QTest::mouseClick(impressao.BtnOk, Qt::LeftButton);
    EXPECT_EQ(titulo, QStringLiteral("Visualização - Movimentações do Fundo de Investimentos"));
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(impressao.modulo().RELATORIO.elemento("lbMes").texto, "AGOSTO");
}

// May's report ("05 - MAIO") as the PDF and the preview lay it out: the title whole and the month after
// it, every caption whole and apart from its neighbours, each line's values inside their columns, a
// long fund name wrapped within its column with nothing lost, and the green band behind the whole
// of its line.
TEST_F(FundosDaDemonstracaoTest, RelatorioDeMaioMostraCadaTextoInteiroNaSuaColuna)
{
    audesp::TDM_ImpRIRPP modulo(audesp::TDM::DM());
    ASSERT_TRUE(modulo.Imprimir("05 - MAIO"));
    const audesp::relatorio::Dados dados =
        audesp::DadosDoRelatorio(audesp::TDM::DM(), audesp::PipelineMovimentos, modulo.CDS);
    const std::string nomeLongo = "BB PREVIDENCIÁRIO RENDA FIXA IMA-B TÍTULOS PÚBLICOS";
    QBuffer saida;
    saida.open(QIODevice::WriteOnly);
    const struct {
        const char* dispositivo;
        std::function<std::unique_ptr<QPagedPaintDevice>()> cria;
    } casos[] = {{"the PDF file",
                  [&] {
                      auto pdf = std::make_unique<QPdfWriter>(&saida);
                      pdf->setResolution(300);
                      return pdf;
                  }},
                 {"the preview", [] { return std::make_unique<QPrinter>(QPrinter::HighResolution); }}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dispositivo);
        const std::unique_ptr<QPagedPaintDevice> dispositivo = c.cria();
        const auto documento = MontaNoDispositivo(modulo.RELATORIO, dados, *dispositivo, audesp::DateTime{});
        const MedidorQt medidor(*dispositivo);
        ASSERT_EQ(documento.paginas.size(), 1u);
        std::map<std::string, const ItemImpresso*> cabecalho;
        std::map<double, std::vector<const ItemImpresso*>> linhas;  // the detail's texts by their height
        std::vector<const ItemImpresso*> faixas;
        std::vector<std::vector<std::string>> nomes;  // each row's fund name, line by line
        for (const ItemImpresso& item : documento.paginas[0].itens) {
            if (item.nome == "ppShapeFaixa") faixas.push_back(&item);
            if (item.nome == "ppDBText_EMPRESA") nomes.emplace_back();
            if (item.nome == "ppDBText_NOMEFUNDO") nomes.back().push_back(item.texto);
            if (item.tipo != TipoItem::Texto) continue;
            if (item.nome.starts_with("ppDBText_") && item.nome != "ppDBText_MEXER")
                linhas[item.y].push_back(&item);
            else
                cabecalho[item.nome] = &item;
        }

        const ItemImpresso& titulo = *cabecalho.at("Titulo");
        const ItemImpresso& mes = *cabecalho.at("lbMes");
        EXPECT_EQ(titulo.texto, "Movimentações do Fundo de Investimentos do Mês de ");
        EXPECT_EQ(mes.texto, "MAIO");
        ConfereLinha({&titulo, &mes}, medidor);

        std::vector<const ItemImpresso*> titulos;
        for (const auto& [nome, item] : cabecalho)
            if (nome.starts_with("Tit_")) titulos.push_back(item);
        ASSERT_EQ(titulos.size(), 9u);
        ConfereLinha(titulos, medidor);

        for (const auto& [y, linha] : linhas) ConfereLinha(linha, medidor);
        const auto longo = std::find_if(nomes.begin(), nomes.end(), [&](const std::vector<std::string>& partes) {
            std::string nome;
            for (const auto& parte : partes) nome += (nome.empty() ? "" : " ") + parte;
            return nome == nomeLongo;
        });
        ASSERT_NE(longo, nomes.end()) << "the long name whole";
        EXPECT_GT(longo->size(), 1u) << "wrapped";

        // Rows 1 and 3 carry the band; each of their texts lies on it.
        ASSERT_EQ(faixas.size(), 2u);
        for (const ItemImpresso* faixa : faixas)
            for (const auto& [y, linha] : linhas)
                for (const ItemImpresso* item : linha)
                    if (item->y >= faixa->y && item->y < faixa->y + faixa->altura) {
                        EXPECT_LE(item->y + item->altura, faixa->y + faixa->altura + 0.01)
                            << item->nome << " \"" << item->texto << "\" below its band";
                    }
    }
}

}  // namespace
