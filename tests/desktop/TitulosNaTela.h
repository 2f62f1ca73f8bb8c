#pragma once

// The columns of a grid as the screen shows them: each one wide enough for its title, the titles drawn
// in the palette the header paints with, readable, and no cell cut while the grid has room for it.

#include <gtest/gtest.h>

#include <QColor>
#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <QTableView>
#include <QTreeView>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "desktop/common/TitulosDasGrades.h"

namespace audesp::teste {

inline int DistanciaDeCor(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The title of column `secao` of a shown header, as text for the messages.
inline std::string TituloDaColuna(const QHeaderView& cabecalho, int secao)
{
    return cabecalho.model()->headerData(secao, Qt::Horizontal).toString().toStdString();
}

// Every shown column of the header is as wide as its title asks.
inline void ConfereLarguraDosTitulos(const QHeaderView& cabecalho)
{
    for (int posicao = 0; posicao < cabecalho.count(); ++posicao) {
        const int secao = cabecalho.logicalIndex(posicao);
        if (cabecalho.isSectionHidden(secao) || TituloDaColuna(cabecalho, secao).empty()) continue;
        EXPECT_GE(cabecalho.sectionSize(secao), cabecalho.sectionSizeHint(secao))
            << "the title \"" << TituloDaColuna(cabecalho, secao) << "\" is cut";
    }
}

// The titles of the header's columns that lie whole inside its viewport are drawn in the header's
// palette and can be read, as the window shows them: inside a column (away from its borders) a good
// part of the pixels are about the palette's button colour, the background, and the pixel that
// stands out most from it, the title's, is about the palette's button text and contrasts enough to
// read, on a disabled grid too.
inline void ConfereCoresDosTitulos(QHeaderView& cabecalho)
{
    const QPalette::ColorGroup grupo = cabecalho.isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor fundo = cabecalho.palette().color(grupo, QPalette::Button);
    const QColor textoEsperado = cabecalho.palette().color(grupo, QPalette::ButtonText);
    QWidget* janela = cabecalho.window();
    for (int posicao = 0; posicao < cabecalho.count(); ++posicao) {
        const int secao = cabecalho.logicalIndex(posicao);
        if (cabecalho.isSectionHidden(secao) || TituloDaColuna(cabecalho, secao).empty()) continue;
        const QRect area(cabecalho.sectionViewportPosition(secao), 0, cabecalho.sectionSize(secao), cabecalho.height());
        if (area.left() < 0 || area.right() >= cabecalho.viewport()->width() || area.width() < 8) continue;
        SCOPED_TRACE(TituloDaColuna(cabecalho, secao));
        const QRect naJanela(cabecalho.viewport()->mapTo(janela, area.topLeft()), area.size());
        const QImage imagem = janela->grab(naJanela.adjusted(3, 3, -3, -3)).toImage();
        ASSERT_FALSE(imagem.isNull());
        int pixelsDeFundo = 0;
        QColor texto = fundo;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x) {
                const QColor pixel(imagem.pixel(x, y));
                if (DistanciaDeCor(pixel, fundo) < 60) ++pixelsDeFundo;
                if (ContrasteDasCores(pixel, fundo) > ContrasteDasCores(texto, fundo)) texto = pixel;
            }
        EXPECT_GE(pixelsDeFundo * 10, imagem.width() * imagem.height() * 3)
            << "the background is not about " << fundo.name().toStdString();
        EXPECT_LT(DistanciaDeCor(texto, textoEsperado), 120)
            << "title " << texto.name().toStdString() << " against " << textoEsperado.name().toStdString();
        EXPECT_GE(ContrasteDasCores(texto, fundo), 4.5)
            << "title " << texto.name().toStdString() << " on " << fundo.name().toStdString()
            << (cabecalho.isEnabled() ? "" : " (disabled grid)");
    }
}

// The rows of the grid's root that its viewport shows.
inline std::pair<int, int> LinhasNaVista(const QAbstractItemView& grade)
{
    const int total = grade.model()->rowCount(grade.rootIndex());
    const QModelIndex topo = grade.indexAt(QPoint(1, 1));
    const QModelIndex base = grade.indexAt(QPoint(1, grade.viewport()->height() - 2));
    return {topo.isValid() ? topo.row() : 0, base.isValid() ? base.row() : total - 1};
}

// The width the title and the cells in view of column `secao` need (each cell's size hint through
// the grid's delegate, and a table's grid line).
inline int LarguraQueAColunaPede(const QHeaderView& cabecalho, const QAbstractItemView& grade, int secao)
{
    int maior = 0;
    const auto [primeira, ultima] = LinhasNaVista(grade);
    for (int linha = primeira; linha <= ultima; ++linha)
        maior = std::max(maior, grade.sizeHintForIndex(grade.model()->index(linha, secao, grade.rootIndex())).width());
    if (maior > 0 && qobject_cast<const QTableView*>(&grade)) ++maior;
    return std::max(maior, cabecalho.sectionSizeHint(secao));
}

// In a table or a list (a tree without branches), no cell in view is cut while the grid has room for
// it: the empty width beside the columns (past what a stretched last column needs, and the width a
// vertical scroll bar could take) and the width of the columns beyond what their title and cells
// need are used up first.
inline void ConfereCelulasComEspaco(const QHeaderView& cabecalho)
{
    const auto* grade = qobject_cast<const QAbstractItemView*>(cabecalho.parentWidget());
    const auto* arvore = qobject_cast<const QTreeView*>(grade);
    if (!grade || !grade->model() || (arvore && arvore->rootIsDecorated())) return;
    int ultima = -1;
    for (int posicao = cabecalho.count() - 1; posicao >= 0 && cabecalho.stretchLastSection() && ultima < 0; --posicao)
        if (!cabecalho.isSectionHidden(cabecalho.logicalIndex(posicao))) ultima = cabecalho.logicalIndex(posicao);
    int ocupado = 0, sobra = 0;
    std::string cortadas;
    for (int posicao = 0; posicao < cabecalho.count(); ++posicao) {
        const int secao = cabecalho.logicalIndex(posicao);
        if (cabecalho.isSectionHidden(secao)) continue;
        const int pede = LarguraQueAColunaPede(cabecalho, *grade, secao);
        if (secao == ultima) {
            ocupado += pede;
            continue;
        }
        ocupado += cabecalho.sectionSize(secao);
        if (cabecalho.sectionResizeMode(secao) != QHeaderView::Interactive) continue;
        sobra += std::max(0, cabecalho.sectionSize(secao) - pede);
        if (cabecalho.sectionSize(secao) < pede) cortadas += " \"" + TituloDaColuna(cabecalho, secao) + "\"";
    }
    const int barra = grade->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int espaco = std::max(0, grade->viewport()->width() - ocupado) + sobra;
    EXPECT_TRUE(cortadas.empty() || espaco <= barra)
        << "cells of" << cortadas << " are cut while the grid has " << espaco << " pixels of room";
}

}  // namespace audesp::teste
