#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DeclaracoesTeste.h"
#include "common/DataHora.h"
#include "pension/TDMPrevidencia.h"
#include "support/BancoDeTeste.h"

namespace audesp::teste {

// The instalment families of the pension data module on the module's fixture (exercise 2022, the
// entities 1 and 2, the module on entity 1, the login "TESTE", the recorded dialogs), with the
// registry and the movements open.
class ParcelamentosDoModuloTeste : public DeclaracoesTeste {
protected:
    void TearDown() override;

    // The module, with the registry and the movements of entity 1 open.
    TDMPrevidencia& modulo();

    // An agreement stored directly (ID and key from the database's triggers); returns its ID.
    struct Parcelamento {
        int codaudesp;
        Date dtparc = Date(2019, 5, 10);
        int empresa = 1;
        std::string mesenvio = "04/2022";
        std::optional<std::string> vlrparc = "0";
        std::optional<std::string> obs = std::nullopt;
    };
    int grava(db::Connection& c, const Parcelamento& p);
    int grava(const Parcelamento& p) { return grava(conexao(), p); }
    // A movement stored directly with its closing values and paid instalments; returns its ID.
    struct Movimento {
        int idcadparc;
        std::string mesref;
        std::string sldfinal = "0";
        std::string jurosSaldo = "0";
        std::vector<int> parcelas = {};
    };
    int grava(const Movimento& m);

    // Every field of the agreement being entered, valid as it stands (signed 2019, value 0).
    void preencheParcelamento(int codaudesp);
    // Every amount of the movement being entered (no receipt), for the agreement and period.
    void preencheMovimento(int idcadparc, const std::string& mesref);

    using DeclaracoesTeste::conta;
    int conta(const std::string& sql, const db::Params& parametros);

    // The previous exercise's database, to fill before `publicaAnterior`.
    db::Connection& bancoAnterior();
    // Puts the previous database where the import looks for it ("KOVA" + the exercise - 1 + ".FDB"
    // in the path code "BA" of KOVA.INI) and points the main module's previous connection at it.
    void publicaAnterior();

private:
    std::unique_ptr<BancoDeTesteAvulso> anterior_;
    bool abertos_ = false;
};

}  // namespace audesp::teste
