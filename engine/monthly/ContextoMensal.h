#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "dbclient/Connection.h"
#include "monthly/EtapasMensais.h"

namespace audesp {

class Sessao;

// What the monthly window asks of a run: the month (1..14, 0 none) and its caption, the package
// (-1 none, 0 isolated BALANCETE-ISOLADO, 1 consolidated BALANCETE-CONJUNTO) and its caption, the
// entity (TABEMPRESA.EMPRESA, 0 none), the ticked documents and pension boxes, and the ticked parts
// "Parte 1".."Parte 7" of the current accounts.
struct PedidoMensal {
    int mes = 0;
    std::string textoMes;
    int pacote = -1;
    std::string textoPacote;
    int entidade = 0;
    std::vector<DocumentoMensal> documentos;
    std::vector<DocumentoPrevidencia> previdencia;
    std::array<bool, 7> partes{true, true, true, true, true, true, true};

    // Whether the request ticks the document (a pension box counts under a ticked "INSTIT. PREVIDÊNCIA").
    bool pede(DocumentoMensal documento) const;
    bool pede(DocumentoPrevidencia documento) const;
};

// The run context of a request before the run's checks: the month and its caption, the package, its
// caption and flags, the entity, the ticked parts, the session's layout year, schema names and
// "today". What the checks work out (the exercise, the court codes, the municipality, the output
// folder, the client's switches, the by-code mode) they write into it after (VerificacaoMensal).
ContextoExecucao ContextoDoPedido(const PedidoMensal& pedido, const Sessao& sessao);

// The condition on `coluna` that selects the run's entity or, with `todasDoCodigo` in the by-code
// mode, every entity of its AUDESP code; its parameters (:ENTIDADE, :CODAUDESP) go into `params`.
std::string CondicaoEntidades(const ContextoExecucao& contexto, std::string_view coluna, db::Params& params,
                              bool todasDoCodigo);
// The entity's AUDESP code of the by-code mode as a parameter value (NULL when the checks read none).
db::Value CodigoAudespDoContexto(const ContextoExecucao& contexto);

}  // namespace audesp
