#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "annual/ExecucaoAnual.h"
#include "annual/TdmAuxiliar.h"
#include "data/TDM.h"
#include "run/PonteTela.h"
#include "settings/Sessao.h"
#include "support/BancoDeTeste.h"
#include "support/LeituraXml.h"
#include "support/TdmDeTeste.h"
#include "support/TelaGravada.h"

namespace audesp::teste {

// The annual window's buttons as a run leaves them.
class ControlesAnuaisGravados : public ControlesAnual {
public:
    void mostraBotaoGerar(bool mostrar) override { botaoGerarVisivel = mostrar; }
    void mostraBotaoImprimir(bool mostrar) override { botaoImprimirVisivel = mostrar; }
    bool botaoGerarVisivel = true;
    bool botaoImprimirVisivel = false;
};

// An annual run on a copy of the test database: exercise 2023, the town hall (entity 1, court code
// 6291, the client's entity) and the chamber (entity 2, court code 6292), both generating AUDESP
// files, each with a budget sheet; AUDESP.INI with the output folder and the municipality code 6291;
// "today" 20/02/2024; the data module and the recording screen. The chart holds the accounts the
// tests write lines on (each its own N6); the diary is empty until a test writes it.
class AnualTeste : public BancoDeTeste {
public:
    static constexpr const char* Cnpj = "46.351.026/0001-85";
    static constexpr int Exercicio = 2023;

    void SetUp() override;
    void TearDown() override;
    using BancoDeTeste::conexao;
    using BancoDeTeste::pasta;

    // The exercise of the client record, AUDESP.INI and "today", and the town's entities and budget
    // sheets (the two of the test town unless a test overrides them).
    virtual int ano() const { return Exercicio; }
    virtual void preencheCidade();

    db::Connection& plano() { return plano_->conexao(); }
    TDM& dm();
    TdmAuxiliar& auxiliar();
    std::filesystem::path pastaXml() const { return pasta() / "xml"; }
    void escreveAudespIni(const std::string& conteudo);

    // A chart account (its N6 is itself unless given) and a diary line of entity `ug`.
    void conta(const std::string& balco, const std::string& indicador, std::optional<std::string> n6 = {});
    struct Lancamento {
        std::string balco;
        const char* debito = nullptr;
        const char* credito = nullptr;
        Date data{Exercicio, 6, 30};
        int ie = 1;
        int ug = 1;
        std::optional<std::string> isf;
        std::string cdcatec;
    };
    void lanca(const Lancamento& l);
    // The closing entry of 31 December (IE 34) that lets the balance sheets be written.
    void fechaDiario();
    void grupoPorCodigo() { conexao().execute("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'"); }

    std::vector<DocumentoGerado> executa(const PedidoAnual& pedido);
    std::vector<std::string> dialogos() const { return tela.textosDosDialogos(); }
    std::string arquivo(const std::string& nome) const;
    // The file `nome` of the output folder parsed, and its errors against the test schema `xsd` of
    // tests/annual/xsd.
    LeituraXml xml(const std::string& nome) const;
    std::vector<std::string> errosDeValidacao(const std::string& nome, const std::string& xsd) const;
    // The step lines of the run, in order.
    std::vector<std::string> linhas() const;

    TelaGravada tela;
    ControlesAnuaisGravados controles;

private:
    Sessao sessao_;
    std::unique_ptr<BancoPlano> plano_;
    std::unique_ptr<TdmDeTeste> dm_;
    std::unique_ptr<TdmAuxiliar> auxiliar_;
    int sequencia_ = 0;
};

}  // namespace audesp::teste
