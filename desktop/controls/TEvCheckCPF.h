#pragma once

#include <QString>

// The CPF check of the edits: check digits; an edit without any digit passes.
class TEvCheckCPF {
public:
    static bool IsValid(const QString& texto);
};
