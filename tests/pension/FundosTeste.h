#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/TDM.h"
#include "pension/CadastroFundos.h"
#include "pension/MovimentoFundos.h"
#include "settings/Sessao.h"
#include "support/BancoDeTeste.h"
#include "support/DialogosGravados.h"
#include "support/TdmDeTeste.h"

namespace audesp::teste {

// The fund windows' modules on a copy of the test database: exercise 2024 (unless a test sets
// `exercicio` before the module is made), the entities 1 (town hall) and 2 (chamber), the login
// "TESTE" and the recorded dialogs.
class FundosTeste : public BancoDeTeste {
protected:
    void SetUp() override;
    void TearDown() override;

    int exercicio = 2024;
    TDM& dm();
    CadastroFundos& cadastro();
    MovimentoFundos& movimento();
    DialogosGravados& dialogos() { return **dialogos_; }
    std::vector<std::string> mensagens() const { return (**dialogos_).textos(); }
    void limpaMensagens() { (**dialogos_).chamadas.clear(); }

    // A fund stored directly (key = codfi * 10); returns its CODFI.
    struct Fundo {
        int codfi;
        std::string nome;
        std::optional<int> rendafixa = 305;
        int empresa = 1;
        std::optional<int> codTce = std::nullopt;
        std::string cnpj = "11.222.333/0001-81";
        std::optional<int> rendafixaAnt = std::nullopt;
    };
    int grava(db::Connection& c, const Fundo& f);
    int grava(const Fundo& f) { return grava(conexao(), f); }
    // A movement of the fund in the month stored directly; returns its CODMOV.
    int movimentoDe(int codfi, const std::string& mes, int codmov);

    // Fills every required field of the fund being entered (kind C unless told).
    void preencheFundo(const std::string& tipo = "C", const std::string& cnpj = "11.222.333/0001-81");
    // Fills the party's name, document, tenure and assets.
    void preencheParte(Parte parte, const std::string& nome, const std::string& documento);
    // Fills every required field of the movement being entered.
    void preencheMovimento(int codfi, const std::string& mes);

    int conta(const std::string& sql);
    // The fund modules made so far go, as when their windows close.
    void descartaModulos()
    {
        movimento_.reset();
        cadastro_.reset();
    }
    int linhasDeLog(const std::string& tabela, const std::string& acao);

    Sessao sessao_;

private:
    std::unique_ptr<InstalaDialogosGravados> dialogos_;
    std::unique_ptr<TdmDeTeste> dm_;
    std::unique_ptr<CadastroFundos> cadastro_;
    std::unique_ptr<MovimentoFundos> movimento_;

protected:
    // The previous exercise's database, to fill before `publicaAnterior`.
    db::Connection& bancoAnterior();
    // Puts the previous database where the import looks for it ("KOVA" + the exercise - 1 + ".FDB"
    // in the path code "DA" of KOVA.INI) and points the main module's previous connection at it.
    // Before the module is made.
    void publicaAnterior();
    // The previous exercise's database the import reads.
    std::unique_ptr<BancoDeTesteAvulso> anterior_;
    db::ConnectionParams parametrosAnterior_;
};

}  // namespace audesp::teste
