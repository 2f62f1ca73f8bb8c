#pragma once

#include <gtest/gtest.h>

#include <array>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data/TDM.h"
#include "planning/ExecucaoPlanejamento.h"
#include "planning/TdmInicial.h"
#include "run/PonteTela.h"
#include "settings/Sessao.h"
#include "support/BancoDeTeste.h"
#include "support/TdmDeTeste.h"
#include "support/TelaGravada.h"

namespace audesp::teste {

// The planning window's buttons and focus as a run leaves them.
class ControlesGravados : public ControlesPlanejamento {
public:
    void mostraBotaoGerar(bool mostrar) override
    {
        botaoGerarVisivel = mostrar;
        if (!mostrar) ++geracoes;
    }
    void foca(Controle controle) override { focos.push_back(controle); }
    bool botaoGerarVisivel = true;
    int geracoes = 0;
    std::vector<Controle> focos;
};

// A planning run on a copy of the test database: the town hall (entity 1, court code 6291) of the
// exercise 2024, its organs 02.01 (code 2) and 02.02 (code 3) with units 02.01.01 (code 20) and
// 02.02.01 (code 30), AUDESP.INI with the output folder and the municipality code 6291, "today"
// 15/09/2024, the data module, the recording screen and the recorded buttons. The plan's tables are
// empty: each test writes its plan with the helpers below.
class PlanejamentoTeste : public BancoDeTeste {
public:
    static constexpr const char* Cnpj = "46.351.026/0001-85";

    using BancoDeTeste::conexao;
    using BancoDeTeste::pasta;

    void SetUp() override;
    void TearDown() override;

    // The exercise of the client record, of AUDESP.INI's output folder and of "today" (15 September).
    int exercicio = 2024;
    // The town's entities, organs, units and budget sheet (the test town unless a test overrides it).
    virtual void preencheCidade();
    db::Connection& plano() { return plano_->conexao(); }
    db::ConnectionParams parametrosPlano() const { return plano_->parametros(); }

    TDM& dm();
    TdmInicial& inicial();
    std::filesystem::path pastaXml() const { return pasta() / "xml"; }
    void escreveAudespIni(const std::string& conteudo);

    // A whole run of the window's request with the given items (test doubles by default the real ones).
    std::vector<DocumentoGerado> executa(const PedidoPlanejamento& pedido);
    std::vector<DocumentoGerado> executa(const PedidoPlanejamento& pedido, std::vector<ItemPlanejamento> itens);
    std::vector<std::string> dialogos() const { return tela.textosDosDialogos(); }

    // --- the plan ---
    void lei(int codlei, const std::string& modulo, const std::string& tipo, const std::string& numero,
             std::optional<Date> dtlei, std::optional<Date> inicio, std::optional<int> anoini = std::nullopt);
    // A program of TABPROGRAMA (when `tipo` is given) and of the plan (PPA_PROGRAMA, with PPA = "S").
    void programa(int codprog, const std::string& numero, const std::string& tipoLanc, std::optional<int> codlei = {},
                  const std::string& tipo = "P", const std::string& nome = {});
    void projeto(const std::string& projativ);
    struct Acao {
        int codacao;
        int codprog;
        int empresa = 1;
        std::string poder = "02", orgao = "01", unidade = "01";
        std::string projativ = "2001";
        std::string tipoLanc = "NV";
        std::optional<int> codlei;
        std::array<const char*, 4> metas{"0", "0", "0", "0"};
        std::array<const char*, 4> anos{"0", "0", "0", "0"};
    };
    void acao(const Acao& a);
    void alteracaoAcao(int id, int codacao, int codprog, int codlei, const std::string& situacao,
                       std::array<const char*, 4> metas = {"0", "0", "0", "0"},
                       std::array<const char*, 4> anos = {"0", "0", "0", "0"});
    void meta(int codmeta, int codprog, std::optional<int> codtce, const std::string& tipoLanc = "NV",
              std::optional<int> codlei = {}, std::array<const char*, 6> valores = {"1", "2", "3", "4", "5", "6"});
    void alteracaoMeta(int id, int codmeta, int codlei, const std::string& situacao,
                       std::array<const char*, 6> valores = {"0", "0", "0", "0", "0", "0"});
    void alteracaoPrograma(int id, int codprog, int codlei, const std::string& situacao);
    void receita(int codigo, const std::string& codReceita, const std::string& adm, std::array<const char*, 4> anos,
                 const std::string& tipo = "C");

    // The count of rows, or a checksum, of a query's result.
    std::string conteudo(const std::string& sql);

    TelaGravada tela;
    ControlesGravados controles;

private:
    Sessao sessao_;  // the test's own, handed to the main data module
    std::unique_ptr<BancoPlano> plano_;
    std::unique_ptr<TdmDeTeste> dm_;
    std::unique_ptr<TdmInicial> inicial_;
};

}  // namespace audesp::teste
