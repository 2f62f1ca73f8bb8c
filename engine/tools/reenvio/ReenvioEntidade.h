#pragma once

#include <optional>
#include <string>
#include <vector>

#include "run/ExecucaoDocumentos.h"
#include "tools/reenvio/MarcasCarregadas.h"

namespace audesp {

class TDM;

// The month entries of the entity resend: the twelve months, then "13º Encerramento " with its
// trailing blank, which the file name keeps; empty for another position.
std::string MesDoReenvioEntidade(int posicao);
inline constexpr int QuantidadeMesesReenvioEntidade = 13;

// The entities whose registrations are resent from their loaded files: those that do not write the
// court's files themselves and are not the client's own entity (an entity without the flag is
// always offered).
inline constexpr const char* CondicaoEntidadesReenvio =
    "(NOT (GERA_AUDESP = 'S' OR EMPRESA = (SELECT CADCLI.EMPRESA FROM CADCLI)) OR (GERA_AUDESP IS NULL))";
// "SELECT * FROM TABEMPRESA WHERE " + that condition: the entity lookup's rows.
std::string ConsultaEntidadesReenvio();

struct EntidadeReenvio {
    std::string codigo;  // TABEMPRESA.EMPRESA as read
    std::string nome;
};
// The offered entity of the typed code (bound), none when the code is blank, not a number or not
// offered. Throws db::DbError.
std::optional<EntidadeReenvio> EntidadeOferecida(db::Connection& conexao, const std::string& codigo);

// "CadastrosContabeis_A_Reenvio_entidade_kova_<entity as typed>_<exercise>_<month text>.XML".
std::string NomeArquivoReenvioEntidade(const std::string& entidadeDigitada, const std::string& exercicio,
                                       const std::string& mesTexto);

// What the entity resend window asks of a run: the month's position in its list (-1 none), the
// entity code as typed and the entity the check accepted (empty: none), and its caption as the
// window shows it (code, blank, name) for the closing message.
struct PedidoReenvioEntidade {
    int mes = -1;
    std::string entidadeDigitada;
    std::string entidade;
    std::string rotuloEntidade;
};

// The entity resend on the run frame: one document, the CadastrosContabeis of one other entity for
// one month, from the rows of its loaded registrations (ADP_CAD_*) marked for that month. Its checks:
// a month, an accepted entity, the municipality code of the settings, the entity's court code
// (TABEMPRESA.CODAUDESP, 1 to 32767), the output folder. The
// document starts by deleting the file of its name, so a failed run leaves no file that could be
// taken for the current one; the new file is written through the writer's temporary file. Its steps:
// "Descritor", then one row per section with the section's record count. An error of the data (a
// number without digits, a column missing) stops the document at its row with the error's own text,
// and nothing is written. On success: "Arquivo Gerado com Sucesso!!!" and the reminder that the
// entity's own court user sends the file.
class ExecucaoReenvioEntidade : public FamiliaDocumentos {
public:
    ExecucaoReenvioEntidade(TDM& dm, PedidoReenvioEntidade pedido);

    std::vector<DocumentoGerado> executa(PonteTela& ponte);

    bool verifica(PonteTela& ponte) override;
    ContextoExecucao contexto() override;
    void aposSucesso(const std::vector<DocumentoGerado>& gerados, PonteTela& ponte) override;

private:
    // The largest court code of an entity.
    static constexpr std::int64_t MaiorCodigoDeEntidade = 32767;
    // Takes the entity's court code, or answers the text that stops the run when it has none.
    std::optional<std::string> codigoDoTribunal();

    TDM& dm_;
    PedidoReenvioEntidade pedido_;
    std::string ano_, pasta_, municipio_;
    int entidadeAudesp_ = 0;
};

}  // namespace audesp
