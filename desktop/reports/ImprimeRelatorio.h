#pragma once

#include <QString>

#include "reports/Relatorio.h"

// The standard print of a report: to the screen preview (100 %, continuous) when no file name is
// given, otherwise a PDF file without a dialog. A report without data prints blank.
void ImprimeRelatorio(const Relatorio& relatorio, const QString& arquivo = QString(),
                      const QString& titulo = QString());

// Prints the report to the file with the device ("PDF"). Throws std::runtime_error with a
// Portuguese message when the file cannot be written or the device is unknown.
void ImprimeParaArquivo(const Relatorio& relatorio, const QString& dispositivo, const QString& arquivo);
