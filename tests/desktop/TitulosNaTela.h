#pragma once

// The column titles of a grid as the screen shows them: each one wide enough for its title, and drawn
// in the palette the header paints with, readable.

#include <gtest/gtest.h>

#include <QColor>
#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace audesp::teste {

inline int DistanciaDeCor(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The contrast ratio of two colours (1 to 21; text needs 4.5 to be read at ease).
inline double Contraste(QColor a, QColor b)
{
    const auto luminancia = [](QColor c) {
        const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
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
// stands out most from it, the title's, is about the palette's button text and, on a grid that is not
// disabled, contrasts enough to read.
inline void ConfereCoresDosTitulos(QHeaderView& cabecalho)
{
    // A disabled grid greys its titles, as the platform does.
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
                if (Contraste(pixel, fundo) > Contraste(texto, fundo)) texto = pixel;
            }
        EXPECT_GE(pixelsDeFundo * 10, imagem.width() * imagem.height() * 3)
            << "the background is not about " << fundo.name().toStdString();
        EXPECT_LT(DistanciaDeCor(texto, textoEsperado), 120)
            << "title " << texto.name().toStdString() << " against " << textoEsperado.name().toStdString();
        EXPECT_TRUE(!cabecalho.isEnabled() || Contraste(texto, fundo) >= 4.5)
            << "title " << texto.name().toStdString() << " on " << fundo.name().toStdString();
    }
}

}  // namespace audesp::teste
