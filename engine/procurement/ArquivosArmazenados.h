#pragma once

#include <span>
#include <string>
#include <string_view>

#include "dbclient/Connection.h"
#include "dbclient/TClientDataSet.h"

namespace audesp {

// A kind of procurement record whose generated files the viewer lists: the kind's name, the row of
// the procurement window's kinds table whose generator archives it, the TABELA under which that
// generator queues the files, how many keys name a record, whether the second key is a date typed
// "DD/MM/YYYY" and stored "DD.MM.YYYY", and whether the files come oldest first.
struct TipoArquivoArmazenado {
    std::string_view tipo;
    int linhaTipos;
    std::string_view tabela;
    int chaves;
    bool chave2Data = false;
    bool ordenaPorData = true;
};

// The eight kinds: "LICITACAO", "AJUSTE", "ADITIVO", "EMPENHO", "OBRA", "EXECUCAO", "DOCFISCAL",
// "PAGAMENTO".
std::span<const TipoArquivoArmazenado> TiposArquivoArmazenado();
// The kind of that name (compared with case); nullptr when none.
const TipoArquivoArmazenado* TipoArquivo(std::string_view tipo);

// Opens the list with every AUDESP4_ARQUIVOS row stored for the record: the kind's table (the one
// the procurement frame's row of the kind declares, `tabela` while it declares none), its keys
// (an empty key, once trimmed, is searched as "-1"), all bound as parameters, in the kind's order.
// For an unknown kind the list is left closed and the result is false. Throws db::DbError (the
// list then stays closed).
bool AbreArquivosArmazenados(db::TClientDataSet& lista, db::Connection& conexao, std::string_view tipo,
                             std::string chave1, std::string chave2, std::string chave3);

// The text of a stored file decoded by the file's own declaration: the archive keeps the bytes of
// the file read in the suite's code page, so a file that declares UTF-8 (or declares nothing, the
// XML default) is read back as UTF-8 when its bytes are UTF-8; any other is shown as it is stored.
std::string TextoArquivado(const std::string& armazenado);

}  // namespace audesp
