#pragma once

#include <QList>
#include <QString>

class QAbstractItemModel;

// Writes the rows of a model (the entities' list) into an .xlsx file: one worksheet, the column
// titles in the first row, numbers as numbers. Columns hidden by `colunasOcultas` are left out.
// Throws std::runtime_error with a Portuguese message when the file cannot be written.
void ExportaExcel(const QAbstractItemModel& modelo, const QString& arquivo, const QString& planilha,
                  const QList<int>& colunasOcultas = {});
