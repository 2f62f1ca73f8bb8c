#include "desktop/controls/TEvCheckCPF.h"

#include "common/Documentos.h"

bool TEvCheckCPF::IsValid(const QString& texto) { return audesp::cpfValido(texto.toStdString()); }
