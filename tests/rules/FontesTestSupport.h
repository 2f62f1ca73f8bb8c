#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "data/Valores.h"
#include "rules/AtualizaFontes.h"
#include "rules/RegrasTestSupport.h"
#include "rules/TVerificacoesCadastro.h"
#include "support/BancoDeTeste.h"
#include "support/DialogosGravados.h"

namespace audesp::teste {

// A database with its client record, the keeper of the registration rules on it and a recorder of
// the dialogs, for the funding-source update.
class FontesTeste : public BancoDeTeste {
protected:
    void cliente(const std::string& mexer, const std::string& uf)
    {
        conexao().execute("UPDATE CADCLI SET MEXER = :M, EST = :E", db::Params{{"M", mexer}, {"E", uf}});
    }
    TVerificacoesCadastro& verificacoes(int db = -1)
    {
        v_ = std::make_unique<TVerificacoesCadastro>("1", parametros(), plano_.parametros(), true, db);
        v_->dialogos = dialogos_.gravador();
        return *v_;
    }
    // The state blocks for the client as it is now, on a new keeper, without the federal STN step
    // (ATUALIZA_FONTES runs that step first).
    ResultadoAtualizaFontes atualiza(int db = -1) { return AtualizaFontes(verificacoes(db), {}); }

    // Empties the tables named (a list run again on a clean start).
    void apaga(std::initializer_list<const char*> tabelas)
    {
        for (const char* t : tabelas) conexao().execute(std::string("DELETE FROM ") + t);
    }
    std::int64_t conta(const std::string& sql) { return data::inteiroDe(conexao().scalar(sql)); }
    std::int64_t linhas(const std::string& tabela) { return conta("SELECT COUNT(*) FROM " + tabela); }
    std::string texto(const std::string& sql) { return data::textoDe(conexao().scalar(sql)); }
    bool nulo(const std::string& sql) { return db::isNull(conexao().scalar(sql)); }
    // The first column of every row, in the order of the query.
    std::vector<std::string> coluna(const std::string& sql)
    {
        std::vector<std::string> saida;
        for (const auto& linha : conexao().query(sql).rows) saida.push_back(data::textoDe(linha[0]));
        return saida;
    }
    // Every row of the six funding-source tables, key included: two runs that change nothing leave
    // the same picture.
    std::vector<std::string> retrato()
    {
        std::vector<std::string> saida;
        for (const char* t : {"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "VINCODIGO"})
            for (const auto& linha : conexao().query(std::string("SELECT * FROM ") + t + " ORDER BY 1").rows) {
                std::string s = t;
                for (const auto& valor : linha)
                    s += "|" + (db::isNull(valor) ? std::string("<null>") : data::textoDe(valor));
                saida.push_back(s);
            }
        return saida;
    }
    std::vector<std::string> avisos() { return dialogos_->textos(); }
    // The run failed once, with the message that begins with `inicio`, shown as it was kept.
    void esperaUmaFalha(const ResultadoAtualizaFontes& r, const std::string& inicio)
    {
        ASSERT_EQ(r.erros.size(), 1u);
        EXPECT_EQ(r.erros[0].rfind(inicio, 0), 0u) << r.erros[0];
        EXPECT_EQ(avisos(), r.erros);
    }

    std::unique_ptr<TVerificacoesCadastro> v_;
    BancoPlano plano_;
    InstalaDialogosGravados dialogos_;
};

}  // namespace audesp::teste
