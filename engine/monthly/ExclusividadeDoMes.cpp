#include "monthly/ExclusividadeDoMes.h"

#include <algorithm>

#include "common/Texto.h"
#include "monthly/TdmMensais.h"

namespace audesp {

namespace {

// How long the second run waits for the key before it is refused: the first run holds it for
// minutes, so there is nothing to wait for.
constexpr int EsperaPeloMes = 1;

constexpr const char* TabelaDasExecucoes = "AUDESP_EXECUCAO_MES";

// Firebird's GDS codes of a key another transaction holds (ibase.h).
constexpr std::int64_t CodigosDeChaveEmUso[] = {
    335544345,  // isc_lock_conflict
    335544510,  // isc_lock_timeout
    335544336,  // isc_deadlock
    335544451,  // isc_update_conflict
    335544665,  // isc_unique_key_violation
    335544349,  // isc_no_dup
};

bool chaveEmUso(const db::DbError& erro)
{
    return std::any_of(erro.gdsCodes().begin(), erro.gdsCodes().end(), [](std::int64_t codigo) {
        return std::find(std::begin(CodigosDeChaveEmUso), std::end(CodigosDeChaveEmUso), codigo) !=
               std::end(CodigosDeChaveEmUso);
    });
}

}  // namespace

ExclusividadeDoMes::ExclusividadeDoMes(std::unique_ptr<db::Connection> conexao) : conexao_(std::move(conexao)) {}

ExclusividadeDoMes::~ExclusividadeDoMes()
{
    if (conexao_) conexao_->close();
}

std::optional<ExclusividadeDoMes> ExclusividadeDoMes::Toma(const db::ConnectionParams& params,
                                                           const std::string& exercicio, int mes, std::int64_t entidade)
{
    db::ConnectionParams p = params;
    p.lockTimeout = EsperaPeloMes;
    auto conexao = std::make_unique<db::Connection>(p);
    conexao->open();
    conexao->startTransaction();
    try {
        conexao->execute(
            "INSERT INTO AUDESP_EXECUCAO_MES (EXERC, MES, ENTIDADE_KOVA) VALUES (:EXERC, :MES, :ENTIDADE)",
            db::Params{{"EXERC", exercicio}, {"MES", PreencheZeros(2, std::to_string(mes))}, {"ENTIDADE", entidade}});
    } catch (const db::DbError& e) {
        conexao->close();
        if (chaveEmUso(e)) return std::nullopt;
        throw;
    }
    return ExclusividadeDoMes(std::move(conexao));
}

std::string MensagemMesEmUso(const std::string& textoMes, const std::string& exercicio, std::int64_t entidade)
{
    return "Os arquivos do mês de " + textoMes + "/" + exercicio + " da entidade " + std::to_string(entidade) +
           " já estão sendo gerados em outra estação de trabalho! Aguarde o término daquela geração e tente "
           "novamente.";
}

std::optional<ExclusividadeDoMes> TomaMesDaExecucao(TdmMensais& dm, const ContextoExecucao& contexto)
{
    const std::int64_t entidade = contexto.entidade;
    // A suite database whose scripts do not yet carry the table runs as before, without the key.
    if (entidade == 0 || !dm.Conexao().relationExists(TabelaDasExecucoes)) return ExclusividadeDoMes::Nenhuma();
    const std::string exercicio = dm.Cliente().exercicio;
    auto exclusividade = ExclusividadeDoMes::Toma(dm.Conexao().params(), exercicio, contexto.mes, entidade);
    if (!exclusividade)
        dm.MsgDialog(MensagemMesEmUso(contexto.periodo, exercicio, entidade), "Atenção", TipoDialogo::mtWarning);
    return exclusividade;
}

}  // namespace audesp
