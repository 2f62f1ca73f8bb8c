#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/DataHora.h"
#include "procurement/GeradorLicitacao.h"
#include "run/ExecucaoDocumentos.h"
#include "settings/ConfiguracaoAudesp.h"

namespace audesp {

// What the procurement window asks for: the entity code as typed (the run makes it its number, or
// refuses it) and the ticked rows of its check list (row numbers of TiposLicitacao).
struct PedidoLicitacao {
    std::string entidade;
    std::vector<int> linhas;
};

// Where the procurement run finds its settings: the module settings file, the client's CNPJ (its
// section) and the exercise year (the key of the output folder), and the date of the documents.
struct AmbienteLicitacao {
    ConfiguracaoAudesp configuracao;
    std::string cnpj;
    std::string exercicio;
    Date hoje;
};

// An entity of the window: its code and name.
struct EntidadeLicitacao {
    std::string codigo;
    std::string nome;
};

// The entity the window accepts for the typed code (bound): one that generates AUDESP documents
// (GERA_AUDESP 'S') or the client's own (CADCLI.EMPRESA); nothing for an empty or unknown code.
// Throws db::DbError.
std::optional<EntidadeLicitacao> EntidadePermitida(db::Connection& conexao, std::string_view codigo);
// The entity lookup's query: every entity the window accepts, by code.
std::string SqlPesquisaEntidadesLicitacao();

// A row of the window's check list: a group heading, or a kind whose generator is built, and
// whether it can be ticked (the purchasing mode disables the contract-phase rows). A heading is shown
// only when a built kind follows it in its group.
struct LinhaDaLista {
    const TipoLicitacao* tipo;
    bool habilitada;
};
std::vector<LinhaDaLista> LinhasDaLista(bool modoCompras);

// The procurement run's outcome table: "Arquivo(s) Gerado(s) com Sucesso!" (information icon), "Nenhum
// Arquivo Gerado, pois não há Registro(s) Selecionado(s) para Envio!" (information icon) when no ticked
// kind had anything to send, "Existem Arquivo(s) Gerado(s) com Erro!" with any memo line, a text of its own
// (with the log's page) when the only memo lines are the writer's notes, and "Erro ao Gerar o xml!" (error
// icon) with the text of an exception that ended the run.
DesfechosExecucao DesfechosLicitacao();

// The procurement family on the run frame: the checks of the window's generate button in their
// order and with their texts (entity - one that is not a number is refused -, entities without their
// court code, municipality code - one
// that is not four digits is refused with the settings' own text -, output
// folder - offering to create it -, a ticked row), the entity's court code, one GeradorLicitacao per
// built row of the kinds table in the table's order, and the final texts. Nothing is booked by the
// family: every generator marks and archives its own lot. An exception that escapes a check or a
// generator ends the run with the table's "excecao" row (its text, a line break and the error's, the
// current step line in the error state) and passes on; the kinds after it do not run.
class ExecucaoLicitacao : public FamiliaDocumentos {
public:
    ExecucaoLicitacao(DadosLicitacao& dados, AmbienteLicitacao ambiente);

    std::vector<DocumentoGerado> executa(const PedidoLicitacao& pedido, PonteTela& ponte);

    bool verifica(PonteTela& ponte) override;
    ContextoExecucao contexto() override;
    // A run whose only memo lines are the writer's notes wrote its files: one message says so, with
    // the characters removed or replaced ("Log Erros" shown). Any other run is judged by the frame.
    bool soNotasDoEscritor() const override;

    // The lots that earlier runs booked but could not name, given their names in the output folder
    // (RecuperaLotesInterrompidos), each told in a box; nothing when the folder is not there, a
    // warning box when the archive cannot be read. Never throws. The window calls it when it opens,
    // and every run after its checks.
    void recuperaLotes(PonteTela& ponte);

    // The rows of the kinds table the window offers (built, not a heading), in order.
    static std::vector<const TipoLicitacao*> TiposConstruidos();

private:
    bool para(PonteTela& ponte, const std::string& texto);

    DadosLicitacao& dados_;
    AmbienteLicitacao ambiente_;
    PedidoLicitacao pedido_;
    std::vector<TipoDocumento> tabela_;
    std::vector<std::shared_ptr<GeradorLicitacao>> geradores_;
    ContextoExecucao contexto_;
};

}  // namespace audesp
