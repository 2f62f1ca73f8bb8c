#pragma once

#include <string>
#include <vector>

#include <firebird/Interface.h>

#include "dbclient/FbHandle.h"
#include "dbclient/Value.h"

namespace audesp::db {

// The input message of a prepared statement: its layout and the buffer the values are written to.
//
// Each value is converted to the type the server described for its parameter: integers to scaled
// NUMERIC, Decimal to the scaled integer exactly (extra decimals round half away from zero), texts
// to numbers or dates when the parameter is numeric or a date, UTF-8 texts to the attachment's
// WIN1252, texts and bytes to new blobs. A text longer than the described length widens the
// layout, so the server itself decides (it reports the truncation; nothing is cut here). Throws
// DbError (Conversion) naming the parameter when a value does not fit its type, and DbError with
// the server's text when a blob cannot be written.
class FbInput {
public:
    void describe(Firebird::IStatement* statement);
    void reset();
    unsigned count() const { return static_cast<unsigned>(descritos_.size()); }

    // `nomes` names each position for the error texts (empty for positional statements).
    void bind(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction,
              const std::vector<const Value*>& valores, const std::vector<std::string>& nomes);

    Firebird::IMessageMetadata* metadata() const { return meta_.get(); }
    unsigned char* buffer() { return buffer_.empty() ? nullptr : buffer_.data(); }

private:
    struct Layout {
        unsigned type = 0;
        int subType = 0;
        int scale = 0;
        unsigned length = 0;
        unsigned charSet = 0;
        friend bool operator==(const Layout&, const Layout&) = default;
    };

    void rebuild(const std::vector<Layout>& desejado);
    Layout layoutFor(unsigned i, const Value& v, const std::string& nome);
    void converteTexto(unsigned i, const Value& v, bool octetos, const std::string& nome);
    void write(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction, unsigned i, const Value& v,
               const std::string& nome);

    FbRef<Firebird::IMessageMetadata> descrita_;
    FbRef<Firebird::IMessageMetadata> meta_;
    std::vector<Layout> descritos_;
    std::vector<Layout> atuais_;
    std::vector<Layout> desejado_;  // the layout this bind asks for, kept between binds
    std::vector<unsigned> offsets_;
    std::vector<unsigned> nullOffsets_;
    std::vector<std::string> textos_;  // converted texts of this bind, by position
    std::vector<unsigned char> buffer_;
};

}  // namespace audesp::db
