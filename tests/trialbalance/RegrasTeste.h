#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "data/TDM.h"
#include "settings/Sessao.h"
#include "support/BancoDeTeste.h"
#include "support/DialogosGravados.h"
#include "support/TdmDeTeste.h"
#include "trialbalance/TDmBalanceteAUDESP.h"
#include "trialbalance/TelaInconsistencias.h"

namespace audesp::teste {

// The controls of a trial-balance window as the consistency rules see them, recorded: the memo
// lines, every state shown and every page chosen. Each control can be left out. The synchronized
// calls run at once, one at a time (the run's thread writes, the test reads after the run).
class TelaInconsistenciasGravada : public TelaInconsistencias {
public:
    struct Estado {
        std::string legenda;
        CorRgb cor;
        int figura = -1;
    };

    bool memo = true, estado = true, paginas = true;
    std::vector<std::string> linhas;
    std::vector<Estado> estados;
    std::vector<int> paginasMostradas;

    void Sincroniza(const std::function<void()>& chamada) override
    {
        std::lock_guard trava(mutex_);
        chamada();
    }
    bool TemMemo() const override { return memo; }
    void LimpaMemo() override { linhas.clear(); }
    void EscreveMemo(const std::string& linha) override { linhas.push_back(linha); }
    bool TemEstado() const override { return estado; }
    void MostraEstado(const std::string& legenda, CorRgb cor, int figura) override
    {
        estados.push_back({legenda, cor, figura});
    }
    bool TemPaginas() const override { return paginas; }
    void MostraPagina(int pagina) override { paginasMostradas.push_back(pagina); }

private:
    std::mutex mutex_;
};

// A town of exercise 2022 (SP, on the national standard chart) for the consistency rules: the
// client's entity 1 (TIPO 1, AUDESP code 100) and entity 2 (code 200), a bank account of entity 1,
// and helpers that write the chart, the month's balances of CONPLA_TCE_MES, the diary and the
// module's cash book. `mesLimpo` gives a month whose balances pass every rule:
//
//   111110101 bank, free resources (A, D, P, ISF F)      500.00
//   237000000 accumulated results (A, C, P, ISF P)     -500.00
//   721110100 control of the resources (A, D, C)        500.00
//   821110100 resources available by destination (A, C, C) -500.00
//   and the cash book of the bank account: 500.00 received on 02.01.
// Its helpers are public, so the table tests can prepare their cases.
class RegrasTeste : public BancoDeTeste {
public:
    void SetUp() override;
    void TearDown() override;

    TDM& dm();
    TDmBalanceteAUDESP& modulo();
    db::Connection& banco() { return conexao(); }

    // The client's state, exercise and chart (the chart rules are made again).
    void cliente(const std::string& estado, int exercicio, bool mcasp);
    // An account of the chart (DB empty); `grupo` P, O or C; `inverte` INVERTE_SALDO ("" is NULL).
    void conta(const std::string& balco, const char* tipo, const char* natureza, const char* grupo,
               const char* isf = "", const char* inverte = "", const std::string& titulo = {});
    // A row of CONPLA_TCE_MES; the final balance is the opening balance plus debits less credits.
    void saldo(int mes, int ug, const std::string& balco, const char* inicial, const char* credito, const char* debito,
               const char* isf = "-");
    // One diary row.
    void diario(int ug, Date data, int ie, const std::string& balco, const char* debito, const char* credito,
                const std::string& ndoc = {}, const std::string& anoDoc = {});
    // One entry of the cash book of the bank account of entity 1.
    void caixa(Date data, const char* entrada, const char* saida);
    // The clean month (the chart and the cash book the first time); `disponivel` the balance of the
    // resources available by destination.
    void mesLimpo(int mes, const char* disponivel = "500");

    // Runs the rules and waits for their end; the memo lines.
    std::vector<std::string> roda(int mes, int tipo = 0, const std::string& entidade = "1", bool origemExtra = false,
                                  bool entidadeNaTela = true);

    TelaInconsistenciasGravada tela;
    std::vector<bool> bloqueios;

private:
    Sessao sessao_;  // the test's own, handed to the main data module (and served by the recorder)

public:
    InstalaDialogosGravados dialogos{sessao_};

private:
    BancoPlano plano_;
    std::unique_ptr<TdmDeTeste> dm_;
    std::unique_ptr<TDmBalanceteAUDESP> modulo_;
    bool planoLimpo_ = false;
};

// Where `trecho` appears as consecutive lines of `linhas`; npos when it does not.
std::size_t PosicaoDoTrecho(const std::vector<std::string>& linhas, const std::vector<std::string>& trecho);
// The lines joined by new lines (for failure messages).
std::string Juntas(const std::vector<std::string>& linhas);

}  // namespace audesp::teste
