#pragma once

#include <QString>

// Opens a companion program of the suite: when a top-level window of the class `classeJanela` is
// there, it is restored maximized if hidden and brought to the front; otherwise, when the executable
// `executavel` exists in the program's folder (the session's PastaPrograma), it is started there with
// the parameter "ok"; otherwise the warning "O arquivo <path> não foi encontrado!" is shown. A
// program that does not start gets the warning "Não foi possível executar o programa <path>!!!".
// True when a window was brought to the front or the program was started.
//
// Qt reaches only this program's own windows (by class name or object name); the windows of another
// running program are not visible from here, so such a tool is started again.
bool AbrePrograma(const QString& executavel, const QString& classeJanela);
