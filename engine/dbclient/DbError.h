#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/CodigosDoErro.h"

namespace audesp::db {

// The one exception type of the database layer.
class DbError : public std::runtime_error, public ErroComCodigos {
public:
    enum class Category {
        Connection,   // attach, detach, wrong path, server unreachable, login refused
        Transaction,  // start, commit, rollback
        Statement,    // prepare or execute failed on the server
        Conversion,   // a value could not be converted to or from the column's type
        Usage,        // the program used the layer wrongly (no open connection, no such column)
    };

    DbError(Category categoria, std::string textoServidor, std::int64_t gdsCode = 0, int sqlCode = 0);
    // With every code of the server's status: its GDS codes in order (the first one is `gdsCode`)
    // and the operating system's error numbers (errno) it carried, which name a failed file call
    // whatever language the system's own text is in.
    DbError(Category categoria, std::string textoServidor, std::vector<std::int64_t> gdsCodes,
            std::vector<int> systemErrors, int sqlCode);

    Category category() const { return categoria_; }
    // The server's own error text, unchanged (what TrataErro inspects).
    const std::string& serverText() const { return textoServidor_; }
    std::int64_t gdsCode() const { return gdsCode_; }
    int sqlCode() const { return sqlCode_; }
    const std::vector<std::int64_t>& gdsCodes() const { return gdsCodes_; }
    const std::vector<int>& systemErrors() const { return errosSistema_; }
    CodigosDoErro codigosDoErro() const override { return {gdsCodes_, errosSistema_}; }
    const std::string& textoDoErro() const override { return textoServidor_; }
    // "while executing <SQL> with <parameters>" lines added while the error unwinds.
    const std::vector<std::string>& context() const { return contexto_; }
    void addContext(std::string linha);

private:
    void refazMensagem();
    Category categoria_;
    std::string textoServidor_;
    std::int64_t gdsCode_;
    int sqlCode_;
    std::vector<std::int64_t> gdsCodes_;
    std::vector<int> errosSistema_;
    std::vector<std::string> contexto_;
    std::string mensagem_;
};

}  // namespace audesp::db
