#pragma once

#include <QString>
#include <vector>

class QTableWidget;

namespace audesp::db {
struct QueryResult;
}

// One column of a read-only grid of the registry windows: the query's field, its title (empty: the
// column is hidden, its value still read) and its width (0: the default).
struct ColunaGrade {
    const char* campo;
    QString titulo;
    int largura = 0;
};

// Fills `grade` with the rows of `resultado` in the columns given (dates as DD/MM/YYYY, NULL as
// blank) and stands on its first row.
void PreencheGrade(QTableWidget* grade, const audesp::db::QueryResult& resultado,
                   const std::vector<ColunaGrade>& colunas);

// The text of the current row's column `coluna`; empty without a current row.
QString TextoDaLinhaAtual(const QTableWidget* grade, int coluna);
