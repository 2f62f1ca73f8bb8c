#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAbstractItemModel;

// Writes the rows of a model (the entities' list) into an .xlsx file: one worksheet, the column
// titles in the first row, numbers as numbers (exact amounts too). Columns hidden by
// `colunasOcultas` are left out.
//
// The workbook is built aside and takes the place of `arquivo` only when it is complete: when
// anything fails the previous file stays as it was and nothing else is left behind; the failure
// throws std::runtime_error with a Portuguese message (the library's own text as detail); a failure
// to write the file is an ErroArquivo that carries the system's error code. Numbers and margins are
// written as Excel reads them whatever the process locale.
//
// An Excel cell holds at most 32,767 characters: a longer text is cut there, and once the file is
// written one warning (MostraAviso) names the cells that were cut. The same descriptions are
// returned, one per cut cell ("linha 3, coluna "Descrição""); empty when nothing was cut.
QStringList ExportaExcel(const QAbstractItemModel& modelo, const QString& arquivo, const QString& planilha,
                         const QList<int>& colunasOcultas = {});

// The most characters an Excel cell holds.
inline constexpr int MaximoCaracteresCelulaExcel = 32767;
