#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

#include "settings/Sessao.h"
#include "support/Arquivos.h"
#include "support/TestDatabase.h"

// A small town for the window tests: the exercise database 2022 with its client record, two
// entities and the users given, the chart-of-accounts and TCE databases, and KOVA.INI and
// AUDESP.INI beside them in the test's folder.
class CidadeTeste {
public:
    static constexpr const char* Cnpj = "46.351.026/0001-85";

    explicit CidadeTeste(const std::vector<std::string>& logins = {"DEMO"},
                         const std::string& enderecoEstatistica = {});

    audesp::teste::TestDatabase banco;
    audesp::teste::TestDatabase pcasp{"pcasp"};
    audesp::teste::TestDatabase tce{"tce"};

    std::filesystem::path pasta() const { return banco.folder(); }
    std::filesystem::path kovaIni() const { return pasta() / "KOVA.INI"; }
    std::filesystem::path audespIni() const { return pasta() / "AUDESP.INI"; }
    void escreveAudespIni(const std::string& conteudo) const;
    // AUDESP.INI as a monthly run of the window reads it: the output folder "xml" of the exercise 2022
    // (created) and the municipality code 6291.
    void escreveAudespIniMensal() const;
    // The command line of the program: `--ini <KOVA.INI>` and the suite's positional parameters.
    audesp::LinhaComando linha(const std::vector<std::string>& parametros = {"ok"}) const;
};
