#include "desktop/common/ComboComValores.h"

void ComboComValores::Adiciona(std::string_view texto, std::string_view valor)
{
    combo_.addItem(QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())),
                   QString::fromUtf8(valor.data(), static_cast<qsizetype>(valor.size())));
}
