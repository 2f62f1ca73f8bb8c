/*
 * Copies a query result into a table widget as text, one grid column per declared column, and
 * reads back a cell of the current row, so that a hidden column can serve as a key.
 */
#include "desktop/planning/GradeCadastro.h"

#include <QHeaderView>
#include <QTableWidget>

#include "data/Valores.h"

namespace {

QString TextoDoValor(const audesp::db::Value& v)
{
    if (const auto* d = std::get_if<audesp::Date>(&v)) return QString::fromStdString(d->toDDMMYYYY());
    return QString::fromStdString(audesp::data::textoDe(v)).trimmed();
}

}  // namespace

void PreencheGrade(QTableWidget* grade, const audesp::db::QueryResult& resultado,
                   const std::vector<ColunaGrade>& colunas)
{
    // clear() drops items and headers but keeps the dimensions, which are set next.
    grade->clear();
    grade->setColumnCount(static_cast<int>(colunas.size()));
    grade->setRowCount(static_cast<int>(resultado.rows.size()));
    for (int c = 0; c < static_cast<int>(colunas.size()); ++c) {
        const ColunaGrade& coluna = colunas[static_cast<std::size_t>(c)];
        grade->setHorizontalHeaderItem(c, new QTableWidgetItem(coluna.titulo));
        // Set for every column, so a column hidden by an earlier fill appears again.
        grade->setColumnHidden(c, coluna.titulo.isEmpty());
        if (coluna.largura > 0) grade->setColumnWidth(c, coluna.largura);
        // A field absent from the result gives a negative index, and its column is filled with
        // blanks.
        const int campo = audesp::data::indiceColuna(resultado, coluna.campo);
        for (int r = 0; r < grade->rowCount(); ++r) {
            const auto& linha = resultado.rows[static_cast<std::size_t>(r)];
            auto* item =
                new QTableWidgetItem(campo >= 0 ? TextoDoValor(linha[static_cast<std::size_t>(campo)]) : QString());
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            grade->setItem(r, c, item);
        }
    }
    if (grade->rowCount() > 0) grade->setCurrentCell(0, 0);
}

QString TextoDaLinhaAtual(const QTableWidget* grade, int coluna)
{
    const int linha = grade->currentRow();
    // Qt gives row -1 when no cell is current.
    if (linha < 0 || linha >= grade->rowCount()) return {};
    const QTableWidgetItem* item = grade->item(linha, coluna);
    return item ? item->text() : QString();
}
