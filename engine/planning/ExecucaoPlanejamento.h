#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "planning/ItensPlanejamento.h"
#include "run/ExecucaoDocumentos.h"
#include "services/TTela.h"

namespace audesp {

class TdmInicial;

// The planning window's own controls that a run drives besides its screen (TTela): the generate and
// cancel buttons ("&Gerar Arquivos" shown and "Cancela&r" hidden, or the other way round while a run
// works), and the focus a failed check moves.
class ControlesPlanejamento : public BotaoGerar {
public:
    enum class Controle { ListaItens, TipoPacote, Quadrimestre };
    virtual void foca(Controle controle) = 0;
};

// What the planning window asks of a run: the package kind (COMBOTIPO: -1 none, 0 "INICIAL",
// 1 "ATUALIZADO"), the period (RzMes: -1 none, 0 to 2 the first to third four-month period) and the
// indices of the ticked items (RzCheckList1).
struct PedidoPlanejamento {
    int pacote = -1;
    int quadrimestre = -1;
    std::vector<int> itens;
};

// The planning run's outcome table: "Operação Cancelada pelo Usuário!", the "Log Erros" texts (with or
// without a file written) with the log's page, "Arquivos gerados com sucesso!" (caption "OK", information) also when no
// item wrote a file, nothing after a check of an item that ended the run; the cancel flag cleared after each.
DesfechosExecucao DesfechosPlanejamento();

// The closing month of a period index 0..2 ("04", "08", "12"); empty for another index.
std::string MesDoQuadrimestre(int quadrimestre);

// The planning run on the run frame: the checks of the suite's configuration (ticked items, court
// codes of entities, organs and units, the exercise, the accounting entity, municipality code,
// output folder), then the ticked items in the order of the program's items (0, 4, 1, 2, 3), each
// after its checks (a package
// kind chosen, a period under "ATUALIZADO", the item's own), and exactly one final message judged on
// this run alone: "Operação Cancelada pelo Usuário!", "Arquivos gerados, verifique os erros
// encontrados na aba "Log Erros"!" or "Arquivos gerados com sucesso!" (none after a failed check
// that left the memo empty). A failed check before the items shows only its warning. A piece of the
// suite an item needs and misses (the PPA/LDO module) ends the run after its warning with a line of
// "Log Erros" for that item and for each later ticked one. A cancel request lets no later item
// start. Dates reach the queries as DATE values: nothing process-wide changes.
class ExecucaoPlanejamento : public FamiliaDocumentos {
public:
    // `itens`: the declarations of the window's items (ItensPlanejamento(), or test doubles), one per
    // index (UmPorIndice).
    ExecucaoPlanejamento(TdmInicial& dm, PedidoPlanejamento pedido, ControlesPlanejamento* controles = nullptr,
                         std::vector<ItemPlanejamento> itens = ItensPlanejamento());

    // The run. An exception that leaves an item's generator ends it: the memo gets "ERRO: " and its
    // message, the final message is the "Log Erros" one, and the exception passes on.
    std::vector<DocumentoGerado> executa(PonteTela& ponte);

    bool verifica(PonteTela& ponte) override;
    ContextoExecucao contexto() override;
    void iniciaControles(PonteTela& ponte) override;
    void restauraControles(PonteTela& ponte) override;
    // A check of an item that fails ends the whole run with its warning (interrompida): the item and
    // those after it are left out without a row of their own.
    std::optional<DocumentoPulado> antes(const TipoDocumento& tipo, PonteTela& ponte) override;
    void depois(const DocumentoGerado& gerado, PonteTela& ponte) override;
    bool interrompida() const override;

    // What the last run worked out (the values of the last run that reached them).
    const std::string& Ano() const { return ano_; }
    const std::string& DiretorioXML() const { return diretorio_; }
    const std::string& CodigoMunicipio() const { return municipio_; }
    int CodigoEntidade() const { return entidadeAudesp_; }

private:
    const ItemPlanejamento* item(const TipoDocumento& tipo) const;
    bool aviso(PonteTela& ponte, const std::string& texto);
    // A check of an item that ends the run: its warning, the focus, no later item.
    void encerra(PonteTela& ponte, const std::string& texto, ControlesPlanejamento::Controle foco);

    TdmInicial& dm_;
    PedidoPlanejamento pedido_;
    ControlesPlanejamento* controles_;
    std::vector<ItemPlanejamento> itens_;
    std::string ano_, diretorio_, municipio_;
    std::optional<int> empresa_;  // CADCLI.EMPRESA, the client's accounting entity
    int entidadeAudesp_ = 0;      // its court code
    bool somaMeta_ = true;        // CADCLI.ADP_SOMAMETA other than 'P' (ContextoPlanejamento::somaMeta)
    bool sucesso_ = true;
    bool encerrada_ = false;
    std::string faltou_;  // what a missing piece of the suite left out: the line of every item after it
    bool emGeracao_ = false;
    // What the items of this run came to so far, for the outcome of a run an exception ended.
    std::vector<DocumentoGerado> feitos_;
    std::vector<DocumentoGerado> feitosAteAqui(PonteTela& ponte) const;
};

}  // namespace audesp
