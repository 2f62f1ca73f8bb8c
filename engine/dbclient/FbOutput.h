#pragma once

#include <vector>

#include <firebird/Interface.h>

#include "dbclient/FbHandle.h"
#include "dbclient/RowStore.h"
#include "dbclient/Value.h"

namespace audesp::db {

// The output message of a prepared statement: the column descriptions and one buffer that every
// fetched row is decoded from.
//
// Integers of scale 0 become int64, NUMERIC/DECIMAL become Decimal exactly, FLOAT/DOUBLE double,
// DATE/TIME/TIMESTAMP the program's date types, texts UTF-8 strings (CHAR without its trailing
// blanks), text blobs strings and other blobs Bytes. Throws DbError (Conversion) at `describe` for a
// column type this layer does not know.
class FbOutput {
public:
    void describe(Firebird::IStatement* statement);
    void reset();
    bool empty() const { return colunas_.empty(); }
    const std::vector<ColumnInfo>& columns() const { return info_; }

    Firebird::IMessageMetadata* metadata() const { return meta_.get(); }
    unsigned char* buffer() { return buffer_.empty() ? nullptr : buffer_.data(); }

    // Decodes the row now in the buffer; blobs are read through the attachment and transaction.
    void read(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction, std::vector<Value>& linha) const;

    // Column by column, for readers that take the row without building Values (cursors).
    enum class Kind {
        Texto,
        TextoFixo,
        Octetos,
        OctetosFixos,
        Inteiro,
        Escalado,
        Float,
        Double,
        Data,
        Hora,
        DataHora,
        Logico,
        BlobTexto,
        BlobBinario
    };
    struct Coluna {
        Kind kind;
        unsigned type;
        unsigned offset;
        unsigned nullOffset;
        unsigned length;
        int scale;
    };
    std::size_t count() const { return colunas_.size(); }
    const Coluna& layout(std::size_t i) const { return colunas_[i]; }
    bool isNull(std::size_t i) const;
    // The raw bytes of a column in the buffer.
    const unsigned char* data(std::size_t i) const { return buffer_.data() + colunas_[i].offset; }
    // The bytes of a text or octets column as stored (WIN1252 for texts), CHAR without its trailing
    // blanks.
    std::string_view storedText(std::size_t i) const;
    // The scaled integer of an integer or NUMERIC column.
    __int128 scaled(std::size_t i) const;
    Value value(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction, std::size_t i) const;
    // The same as a cell of the row store (its bytes put there), in the stored form of the column's
    // field type.
    Cell cell(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction, std::size_t i,
              RowStore& destino) const;

private:
    FbRef<Firebird::IMessageMetadata> meta_;
    std::vector<Coluna> colunas_;
    std::vector<ColumnInfo> info_;
    std::vector<unsigned char> buffer_;
};

}  // namespace audesp::db
