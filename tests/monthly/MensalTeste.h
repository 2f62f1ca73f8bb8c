#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/TDM.h"
#include "data/Valores.h"
#include "monthly/TdmMensais.h"
#include "settings/Sessao.h"
#include "support/BancoDeTeste.h"
#include "support/DialogosGravados.h"
#include "support/EtapasGravadas.h"
#include "support/TdmDeTeste.h"
#include "support/TelaGravada.h"

namespace audesp::teste {

// A monthly run on a copy of the test database: a town of two entities (1 the town hall, AUDESP
// code 6291, diary locked up to 30/04/2022; 2 the chamber, code 6292), the exercise 2022, the
// routine entries of May logged with an up-to-date event version, AUDESP.INI with the output folder
// and the municipality code, the engine with every test-double step, the recording screen and the
// recorded session dialogs. The run is set for May, the isolated package and entity 1.
class MensalTeste : public BancoDeTeste {
public:
    static constexpr const char* Cnpj = "46.351.026/0001-85";

    using BancoDeTeste::conexao;
    using BancoDeTeste::pasta;

    void SetUp() override;
    void TearDown() override;

    TDM& dm();
    db::Connection& plano() { return plano_->conexao(); }
    TdmMensais& mensais();
    // A new engine with only the named steps (the one in use is dropped).
    TdmMensais& mensaisCom(const std::vector<std::string>& etapas);

    // Ticks the documents (and, for the pension documents, all six boxes).
    void marca(std::initializer_list<DocumentoMensal> documentos);
    void mes(int numero);
    // The run context of the module as it is set; then the module's run fields go to another entity
    // (2), month (December), package (consolidated), folder, court code, switches and the by-code
    // mode of code 6291 (what a document that reads only its run context never sees), and the
    // screen's list and memo are emptied.
    ContextoExecucao contextoETrocaOsCampos();
    void escreveAudespIni(const std::string& conteudo);
    std::filesystem::path pastaXml() const { return pasta() / "xml"; }

    // A diary row of the entity's UG.
    void lanca(int ie, const Date& data, const std::string& balco, const std::string& vingrupo = "110",
               const std::string& vincodigo = "000", const std::string& detalhe = "0000", int ug = 1);
    void registraRotina(const std::string& ref, const std::string& tipo, int evento,
                        const std::string& versao = "1.0.0.0");

    std::int64_t conta(const std::string& sql);
    std::string texto(const std::string& sql);
    // The texts of the screen's dialogs.
    std::vector<std::string> dialogos() const { return tela.textosDosDialogos(); }
    std::string ultimoDialogo() const;
    // The test's own session, handed to the main data module.
    Sessao& sessao() { return sessao_; }

private:
    Sessao sessao_;  // before the recorder that serves it

public:
    InstalaDialogosGravados sessaoDialogos{sessao_};
    TelaGravada tela;
    EtapasGravadas etapas;

private:
    std::unique_ptr<BancoPlano> plano_;
    std::unique_ptr<TdmDeTeste> dm_;
    std::unique_ptr<TdmMensais> mensais_;
};

}  // namespace audesp::teste
