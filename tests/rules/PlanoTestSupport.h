#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dbclient/Connection.h"
#include "rules/TPCASP.h"
#include "rules/TPCASPDataKOVA.h"
#include "support/BancoDeTeste.h"

namespace audesp::teste {

// The data access of the chart rules over the test's two databases, counting the statements sent
// to each.
class AcessoContado : public IPCASPDataAccess {
public:
    AcessoContado(db::Connection& principal, db::Connection& plano) : kova_(&principal, &plano) {}
    db::QueryResult ExecutaSQLPCASP(std::string_view sql, const db::Params& params = {}) override
    {
        ++consultasPlano;
        return kova_.ExecutaSQLPCASP(sql, params);
    }
    db::QueryResult ExecutaSQL(std::string_view sql, const db::Params& params = {}) override
    {
        ++consultasPrincipal;
        return kova_.ExecutaSQL(sql, params);
    }
    int consultasPlano = 0;
    int consultasPrincipal = 0;

private:
    TPCASPDataKOVA kova_;
};

// A main database and a chart-of-accounts database for one test, and the chart rules over them.
class RegrasPlanoTest : public BancoDeTeste {
protected:
    std::shared_ptr<TPCASP> cria(const std::string& est, const std::string& ano)
    {
        acesso_ = std::make_shared<AcessoContado>(conexao(), plano());
        return std::make_shared<TPCASP>(est, ano, acesso_, -1);
    }
    db::Connection& plano() { return plano_.conexao(); }
    // The state's row of ESTADOS_PCASP: its first exercise and its revenue, expense and chart flags
    // ("SNS").
    void estado(const std::string& uf, const std::string& inicio, const std::string& flags = "NNN")
    {
        plano().execute("INSERT INTO ESTADOS_PCASP (UF, EXERC_INICIAL, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, "
                        "UTILIZA_PLANO_PADRAO) VALUES (:UF, :INICIO, :R, :D, :P)",
                        db::Params{{"UF", uf},
                                   {"INICIO", inicio.empty() ? db::Value{} : db::Value{inicio}},
                                   {"R", flags.substr(0, 1)},
                                   {"D", flags.substr(1, 1)},
                                   {"P", flags.substr(2, 1)}});
    }
    // A row of the national expense classification (UF ZZ).
    void nacional(const std::string& ano, const std::string& c, const std::string& g, const std::string& m,
                  const std::string& e, const std::string& d, const std::string& tipo)
    {
        plano().execute(
            "INSERT INTO TABCATEC (CATEC, DESCRICAO, TIPO, UF, ANO, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, "
            "DESDOBRO) VALUES (:CATEC, 'CLASSIFICACAO', :TIPO, 'ZZ', :ANO, :C, :G, :M, :E, :D)",
            db::Params{{"CATEC", c + g + m + e + d},
                       {"TIPO", tipo},
                       {"ANO", ano},
                       {"C", c},
                       {"G", g},
                       {"M", m},
                       {"E", e},
                       {"D", d}});
    }
    AcessoContado& acesso() { return *acesso_; }

private:
    BancoPlano plano_;
    std::shared_ptr<AcessoContado> acesso_;
};

// The text with every run of blanks made one blank and no blank just inside a parenthesis: the
// blanks of the condition texts carry no meaning.
inline std::string semBrancos(const std::string& texto)
{
    std::string s;
    for (char ch : texto) {
        const bool branco = ch == ' ' || ch == '\n' || ch == '\t';
        if (branco && (s.empty() || s.back() == ' ' || s.back() == '(')) continue;
        if (ch == ')' && !s.empty() && s.back() == ' ') s.pop_back();
        s += branco ? ' ' : ch;
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace audesp::teste
