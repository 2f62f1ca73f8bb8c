#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "dbclient/Dataset.h"

namespace audesp {

// The XML viewer's drop-down of recent files: the paths of the recent-files list `lista`
// (ARQAUDESPRECENTE.XML, loaded through `conjunto`, TDM's CdsRecente) that name an existing file,
// newest first, at most `maximo`; rows of deleted files are skipped and do not count. None when the
// list file does not exist. Throws db::DbError for a list that cannot be read.
std::vector<std::string> ArquivosRecentes(db::Dataset& conjunto, const std::filesystem::path& lista,
                                          std::size_t maximo = 6);

}  // namespace audesp
