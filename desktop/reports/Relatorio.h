#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "report/Definicao.h"
#include "report/FonteDados.h"

// The options of a list report that its program sets: page orientation, body font size, margins,
// a title that replaces the report's own, the print date in the footer and the columns left out.
struct LayoutRelatorio {
    bool paisagem = false;
    int tamanhoFonte = 9;
    int margemMm = 10;
    QString titulo;              // empty: the report's own title
    bool dataImpressao = false;  // print date and time in the footer
    QStringList colunasOcultas;  // headings of the columns left out
    friend bool operator==(const LayoutRelatorio&, const LayoutRelatorio&) = default;
};

// One column of a list report.
struct ColunaRelatorio {
    QString titulo;
    Qt::Alignment alinhamento = Qt::AlignLeft;
};

// A list report as a program builds it from what it shows (a grid's rows, a memo): a title, heading
// lines, columns and their rows as texts, and free lines. It prints through the report facility:
// `definicao` is its design and `dados` its rows.
class Relatorio {
public:
    QString nome;  // the report's component name, half of the key of its stored layouts
    QString titulo;
    QStringList cabecalho;  // heading lines under the title (client, entity, period...)
    QList<ColunaRelatorio> colunas;
    QList<QStringList> linhas;
    QStringList memo;
    LayoutRelatorio layout;
    // A stored layout chosen for it (TdmRelatorios), applied over the design built from the above.
    std::optional<audesp::relatorio::Definicao> layoutArmazenado;

    bool vazio() const { return linhas.isEmpty() && memo.isEmpty(); }

    // The design: the title and heading lines in the page header with the column headings, one
    // detail line per row (each column as wide as its longest text allows, long texts wrapping),
    // the memo lines after the rows, "Nenhum registro" when there is nothing, the page number (and
    // the print date when asked) in the footer; the columns of `colunasOcultas` are left out.
    audesp::relatorio::Definicao definicao() const;
    // The rows, under the name the design reads them.
    audesp::relatorio::Dados dados() const;
};
