#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ErroConversao.h"
#include "rules/RegrasTestSupport.h"
#include "rules/TVerificacoesCadastro.h"
#include "support/BancoDeTeste.h"

namespace audesp::teste {

// One keeper of the registration rules shared by the tables of cases of a suite: the rules read no
// table (but the MG exception setting), so each case only sets the client's state, exercise, CNPJ
// and standard-chart flag on it.
class RegrasFontesTeste : public ::testing::Test {
public:
    static constexpr const char* CnpjExcecaoMG = "18.715.508/0001-31";

    static void SetUpTestSuite()
    {
        banco_ = std::make_unique<BancoDeTesteAvulso>();
        plano_ = std::make_unique<BancoPlano>();
        parametro(banco_->conexao(), "CONTAS", "CNPJ_EXCECAO_MG", CnpjExcecaoMG);
        regras_ = std::make_unique<TVerificacoesCadastro>("1", banco_->parametros(), plano_->parametros(), false, -1);
    }
    static void TearDownTestSuite()
    {
        regras_.reset();
        plano_.reset();
        banco_.reset();
    }

protected:
    static db::Connection& conexaoDaSuite() { return banco_->conexao(); }
    // The shared keeper for a client of `uf` in the exercise `mexer`.
    static TVerificacoesCadastro& regras(const std::string& uf, const std::string& mexer, bool excecaoMG = false,
                                         bool planoPadrao = false)
    {
        regras_->UF = uf;
        regras_->Mexer = mexer;
        regras_->CGC = excecaoMG ? CnpjExcecaoMG : "11.111.111/0001-11";
        regras_->VUtilizaPlanoPadrao = planoPadrao;
        return *regras_;
    }

private:
    static inline std::unique_ptr<BancoDeTesteAvulso> banco_;
    static inline std::unique_ptr<BancoPlano> plano_;
    static inline std::unique_ptr<TVerificacoesCadastro> regras_;
};

// The keeper's three connections are closed.
inline void conexoesFechadas(TVerificacoesCadastro& v)
{
    EXPECT_FALSE(v.Conexao.isOpen());
    EXPECT_FALSE(v.ConexaoPCASP.isOpen());
    EXPECT_FALSE(v.ConexaoAnt.isOpen());
}

// The answer of a rule: true, false, or the conversion error.
enum class Resposta { V, F, Erro };

inline const char* textoDaResposta(Resposta r) { return r == Resposta::V ? "V" : r == Resposta::F ? "F" : "erro"; }

// The answer of `f` as a Resposta (ErroConversao is Erro).
template <typename F>
Resposta respostaDe(F&& f)
{
    try {
        return f() ? Resposta::V : Resposta::F;
    } catch (const ErroConversao&) {
        return Resposta::Erro;
    }
}

}  // namespace audesp::teste
