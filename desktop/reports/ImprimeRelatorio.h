#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "desktop/reports/Relatorio.h"
#include "report/Definicao.h"
#include "report/FonteDados.h"

class QPrinter;

namespace audesp {
class TDM;
}

// The standard print of a report: to the screen preview (one page at 100 %, maximized, from which
// the user may print) when no file name is given, otherwise to a PDF file without a dialog. The
// title names the preview window and the PDF document (the report's own when empty). Throws what the
// layout throws (std::out_of_range for a field without data) before anything is shown, and what
// ImprimeParaArquivo throws.
void ImprimeRelatorio(const audesp::relatorio::Definicao& relatorio, const audesp::relatorio::Dados& dados,
                      const QString& arquivo = QString(), const QString& titulo = QString());
void ImprimeRelatorio(const Relatorio& relatorio, const QString& arquivo = QString(),
                      const QString& titulo = QString());

// Prints the report into the file with the device ("PDF"). The file is written whole or not at
// all: a previous file of that name stays as it was until the new one is complete, and a write that
// fails (a full disk) leaves it untouched. Throws std::runtime_error with a Portuguese message when
// the device is unknown or the file cannot be written.
void ImprimeParaArquivo(const audesp::relatorio::Definicao& relatorio, const audesp::relatorio::Dados& dados,
                        const QString& dispositivo, const QString& arquivo, const QString& titulo = QString());
void ImprimeParaArquivo(const Relatorio& relatorio, const QString& dispositivo, const QString& arquivo);

// Prints the report on a printer the caller set up (a print dialog's). Throws std::runtime_error
// when the printer does not start.
void ImprimeNaImpressora(const Relatorio& relatorio, QPrinter& impressora);

// Offers to publish the report on the transparency portal (TDM::SALVA_WEB): on Yes it is printed to
// PDF and stored. Shows its own messages; true when the report was published.
bool SALVA_WEB(audesp::TDM& dm, std::optional<int> entidade, std::string_view sigla, std::string_view subgrupo,
               std::string_view titulo, std::string_view periodo, const audesp::relatorio::Definicao& relatorio,
               const audesp::relatorio::Dados& dados);
bool SALVA_WEB(audesp::TDM& dm, std::optional<int> entidade, std::string_view sigla, std::string_view subgrupo,
               std::string_view titulo, std::string_view periodo, const Relatorio& relatorio);
