#pragma once

#include <QString>

// The CNPJ check of the edits: check digits; an edit without any digit passes.
class TEvCheckCNPJ {
public:
    static bool IsValid(const QString& texto);
};
