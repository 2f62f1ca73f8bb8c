#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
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
// recorded session dialogs. The request is for May, the isolated package and entity 1; a test runs
// it with `mensais().GerarXML(pedido)`, or builds a document alone with the context `contexto()`.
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
    // A new engine with only the named steps (the one in use is dropped), and the request as the
    // fixture starts it (May, the isolated package, entity 1, nothing ticked; the parts as they are).
    TdmMensais& mensaisCom(const std::vector<std::string>& etapas);

    // Ticks the documents of the request (and, for the pension documents, all six boxes).
    void marca(std::initializer_list<DocumentoMensal> documentos);
    // Ticks or unticks a document of the request (the pension boxes stay as they are).
    void marca(DocumentoMensal documento, bool marcado);
    // Ticks or unticks a pension box of the request.
    void marca(DocumentoPrevidencia documento, bool marcado = true);
    // Ticks or unticks the part "Parte `numero`" (1 to 7) of the current accounts.
    void marcaParte(int numero, bool marcada = true);
    void mes(int numero);
    // The package of the request: 0 isolated, 1 consolidated.
    void pacote(int indice);

    // What the run's checks work out for the test town, for a document built without the run:
    // the exercise 2022, the court code 6291 of the Descritor, the municipality 6291, the output
    // folder pastaXml(), and the client's switches and the by-code mode off; and the modes no
    // window sets (the read-back-only mode, a run that stores nothing, no package's mode).
    struct Apurado {
        int exercicio = 2022;
        int entidadeAudesp = 6291;
        std::string municipio = "6291";
        std::string pastaSaida;  // empty: pastaXml()
        bool porCodigoAudesp = false;
        std::optional<std::int64_t> codigoAudesp;
        bool carregaXml = false;
        bool anulacaoRepeteNumero = false;
        bool somenteLeitura = false;
        bool gravaTabelas = true;
        std::optional<bool> isolado;  // none: as the package says
    };
    Apurado apurado;
    // The context the run builds for `pedido` (ContextoDoPedido with the test's session) with what
    // `apurado` says the checks work out, as the checks write it.
    ContextoExecucao contexto();
    // The run context as it is set; then the request goes to another entity (2), month (December),
    // package (consolidated), what the checks worked out to another folder, court code, switches and
    // the by-code mode of code 6291, the client record to another exercise (1999) and the by-code
    // mode (what a document that reads only its run context never sees), and the screen's list and
    // memo are emptied.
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
    // The request of the test's run.
    PedidoMensal pedido;
    InstalaDialogosGravados sessaoDialogos{sessao_};
    TelaGravada tela;
    EtapasGravadas etapas;

private:
    void pedidoInicial();
    TdmMensais& criaMensais(const std::vector<std::string>& etapas);

    std::unique_ptr<BancoPlano> plano_;
    std::unique_ptr<TdmDeTeste> dm_;
    std::unique_ptr<TdmMensais> mensais_;
};

}  // namespace audesp::teste
