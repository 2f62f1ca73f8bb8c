#pragma once

#include <QString>
#include <string>

namespace audesp {
class TDM;
}

// Prints a run's error log: the client's heading, the month of reference when one is given and the
// log's lines (`memo`, one line per line break), to the preview, or into the PDF file `arquivo` when
// one is given. Throws what ImprimeRelatorio throws.
void ImprimeErros(audesp::TDM& dm, const std::string& memo, const std::string& referencia = {},
                  const QString& arquivo = QString());
