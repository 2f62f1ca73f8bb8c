#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTextDocument;

// The layout of a report that a user may change and store (table RB_RELATORIOS): page
// orientation, body font size, margins, title and whether the footer carries the print date.
struct LayoutRelatorio {
    bool paisagem = false;
    int tamanhoFonte = 9;
    int margemMm = 10;
    QString titulo;                // empty: the report's own title
    bool dataImpressao = false;    // print date and time in the footer
    QStringList colunasOcultas;    // headings of the columns left out

    // Our stored form: "chave=valor" lines, UTF-8. Unknown keys are ignored, so older programs
    // read newer layouts.
    QByteArray serializa() const;
    static LayoutRelatorio le(const QByteArray& dados);
    friend bool operator==(const LayoutRelatorio&, const LayoutRelatorio&) = default;
};

// One column of a tabular report.
struct ColunaRelatorio {
    QString titulo;
    Qt::Alignment alinhamento = Qt::AlignLeft;
};

// A report as the program prints it: a heading, an optional table and an optional memo text (the
// error log of a run prints as a memo report).
class Relatorio
{
public:
    Relatorio() = default;
    // The printable memo report: the title and the memo's lines, one paragraph each.
    static Relatorio deMemo(const QString& titulo, const QStringList& linhas);

    QString nome;            // the report's component name, half of the key of its stored layouts
    QString titulo;
    QStringList cabecalho;   // heading lines under the title (client, entity, period...)
    QList<ColunaRelatorio> colunas;
    QList<QStringList> linhas;
    QStringList memo;
    LayoutRelatorio layout;

    bool vazio() const { return linhas.isEmpty() && memo.isEmpty(); }
    // The printable document; a report without data prints its heading and "Nenhum registro".
    void montaDocumento(QTextDocument& documento) const;
};
