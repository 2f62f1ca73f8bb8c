#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "reports/Relatorio.h"

namespace audesp {
class TDM;
}

// The standard print of a report: to the screen preview (100 %, continuous) when no file name is
// given, otherwise a PDF file without a dialog. A report without data prints blank.
void ImprimeRelatorio(const Relatorio& relatorio, const QString& arquivo = QString(),
                      const QString& titulo = QString());

// Prints the report to the file with the device ("PDF"). Throws std::runtime_error with a
// Portuguese message when the file cannot be written or the device is unknown.
void ImprimeParaArquivo(const Relatorio& relatorio, const QString& dispositivo, const QString& arquivo);

// Offers to publish the report on the transparency portal (TDM::SALVA_WEB): on Yes it is printed to
// PDF and stored. Shows its own messages; true when the report was published.
bool SALVA_WEB(audesp::TDM& dm, std::optional<int> entidade, std::string_view sigla, std::string_view subgrupo,
               std::string_view titulo, std::string_view periodo, const Relatorio& relatorio);
