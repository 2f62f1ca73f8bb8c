#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "dbclient/Connection.h"
#include "run/DocumentoExecucao.h"

namespace audesp {

// The file of a procurement lot on its way to its name. The run writes the document under a
// temporary name ("~<base>.<n>.tmp"), holds a lock on it for as long as it lives, gives it the
// lot's temporary name ("~<lot name>.tmp") inside the transaction that books the lot and the lot
// name once that transaction committed. The file is removed when the run leaves without keeping it.
class ArquivoDoLote : public ArquivoProvisorio {
public:
    // The temporary name of a new document of `base` in `pasta`.
    ArquivoDoLote(const std::filesystem::path& pasta, std::string_view base);
    ~ArquivoDoLote() override;
    ArquivoDoLote(const ArquivoDoLote&) = delete;
    ArquivoDoLote& operator=(const ArquivoDoLote&) = delete;

    const std::filesystem::path& caminho() const override { return caminho_; }
    // Takes the lock on the written file, so that no other run takes it for an abandoned one.
    void trava();
    void gravado() override { trava(); }
    // Renames the file; throws ErroArquivo (which file, to which name and why, in Portuguese) when it
    // cannot, and the file keeps its name.
    void renomeia(const std::filesystem::path& novo);
    // The file stays where it is when the object goes.
    void mantem() override { caminho_.clear(); }

private:
    std::filesystem::path caminho_;
    int descritor_ = -1;
};

// <base without ".XML">_LT<lot>.XML
std::string NomeDoLote(std::string_view base, int lote);
// "~<lot name>.tmp": the name of a lot's file between its booking and its naming.
std::string NomeTemporarioDoLote(std::string_view base, int lote);

// The procurement files of `pasta` that runs left behind, found when the window opens or a run
// starts: a lot's temporary file that nobody holds and whose text is the file an archive row of its
// kind holds (the program ended after the lot was booked and before its file got its name) is
// renamed to its lot name, and the names so recovered are answered; such a file that no archive row
// holds (its booking never committed), a document's temporary file nobody holds and the atomic
// writer's dead temporaries (".~<name>.tmp.XXXXXX") are removed. A lot whose name is taken stays as
// it is. Throws db::DbError when the archive cannot be read.
std::vector<std::string> RecuperaLotesInterrompidos(db::Connection& conexao, const std::filesystem::path& pasta);

}  // namespace audesp
