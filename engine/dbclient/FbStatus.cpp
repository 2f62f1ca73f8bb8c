/*
 * Turns the outcome of a Firebird client call into a C++ exception. The status object comes from
 * the client's master interface and is wrapped so that calls can fill it; the caller then runs
 * check(), which throws what error() builds. error() reads the same vector twice: once as
 * formatted text, brought to UTF-8, and once as raw GDS, system and SQL codes.
 */
#include "dbclient/FbStatus.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/Charset.h"
#include "dbclient/FbApi.h"

namespace audesp::db {

namespace {

// Tests the shape of each sequence: the lead byte sets how many continuation bytes (10xxxxxx) must
// follow. A Windows-1252 é (0xE9) before a plain letter looks like a three-byte lead without its
// continuation, so it fails.
bool utf8Valido(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        if (b < 0x80)
            extra = 0;
        else if ((b & 0xE0) == 0xC0)
            extra = 1;
        else if ((b & 0xF0) == 0xE0)
            extra = 2;
        else if ((b & 0xF8) == 0xF0)
            extra = 3;
        else
            return false;
        // A two-byte lead as the last byte gives i + 1 == size and is refused, so the loop below
        // never reads past the text.
        if (i + extra >= s.size() + (extra == 0 ? 1 : 0)) return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// The server quotes data in the attachment's character set; file names and our own texts are UTF-8.
std::string textoParaUtf8(std::string texto)
{
    if (utf8Valido(texto)) return texto;
    return win1252ToUtf8(texto);
}

struct CodigosDoStatus {
    std::vector<std::int64_t> gds;
    std::vector<int> sistema;
};

// Walks the status vector: (kind, value) pairs, a counted string taking one slot more.
CodigosDoStatus codigosDe(const ISC_STATUS* p)
{
    CodigosDoStatus c;
    while (p && *p != isc_arg_end) {
        if (*p == isc_arg_gds)
            c.gds.push_back(p[1]);
        else if (*p == isc_arg_unix)
            c.sistema.push_back(static_cast<int>(p[1]));
        p += *p == isc_arg_cstring ? 3 : 2;
    }
    return c;
}

}  // namespace

FbStatus::FbStatus() : status_(FbApi::master()->getStatus()), wrapper_(status_) {}

FbStatus::~FbStatus() { status_->dispose(); }

bool FbStatus::failed() const { return (wrapper_.getState() & Firebird::IStatus::STATE_ERRORS) != 0; }

void FbStatus::check(DbError::Category categoria)
{
    // error() copies text and codes out of the vector, which stays filled after the throw: clear()
    // runs only on success.
    if (failed()) throw error(categoria);
    clear();
}

DbError FbStatus::error(DbError::Category categoria) const
{
    auto* self = const_cast<Firebird::CheckStatusWrapper*>(&wrapper_);
    char buffer[4096];
    const unsigned n = FbApi::util()->formatStatus(buffer, sizeof buffer - 1, self);
    std::string texto(buffer, n < sizeof buffer ? n : sizeof buffer - 1);
    while (!texto.empty() && (texto.back() == '\n' || texto.back() == ' ')) texto.pop_back();
    const ISC_STATUS* erros = self->getErrors();
    CodigosDoStatus codigos = codigosDe(erros);
    const int sqlcode = erros ? static_cast<int>(isc_sqlcode(erros)) : 0;
    if (texto.empty()) texto = "Erro desconhecido do Firebird";
    return DbError(categoria, textoParaUtf8(std::move(texto)), std::move(codigos.gds), std::move(codigos.sistema),
                   sqlcode);
}

}  // namespace audesp::db
