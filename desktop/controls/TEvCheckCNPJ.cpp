#include "desktop/controls/TEvCheckCNPJ.h"

#include "common/Documentos.h"

bool TEvCheckCNPJ::IsValid(const QString& texto) { return audesp::cnpjValido(texto.toStdString()); }
