/*
 * Keeps the signature settings of each entity, one row per ENTIDADE, in a dataset held in memory
 * and stored as an XML document through the TDM. The constructor loads the dataset, Da copies an
 * entity's row into an array and Grava writes such an array back and saves the whole dataset.
 * Array index i matches PosicoesAssinatura[i], which supplies the three field names of that
 * position.
 */
#include "report/CadastroAssinaturas.h"

#include <stdexcept>

#include "data/TDM.h"
#include "data/Valores.h"
#include "dbclient/Dataset.h"
#include "report/Pipelines.h"

namespace audesp::relatorio {

CadastroAssinaturas::CadastroAssinaturas(TDM& dm)
    : dm_(dm), definicoes_(std::make_unique<db::Dataset>("CdsDefineAssina"))
{
    carrega();
}

CadastroAssinaturas::~CadastroAssinaturas() = default;

void CadastroAssinaturas::carrega()
{
    if (dm_.XML_DB_EXISTE(ArquivoAssinaturas)) {
        dm_.LOAD_XML_DB(*definicoes_, ArquivoAssinaturas);
        return;
    }
    DefineCamposAssinatura(*definicoes_);
    definicoes_->createDataSet();
}

std::vector<EntidadeAssinatura> CadastroAssinaturas::Entidades()
{
    std::vector<EntidadeAssinatura> lista;
    for (const auto& linha : dm_.Conexao.query("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA").rows)
        lista.push_back({data::inteiroDe(linha[0]), data::textoDe(linha[1])});
    return lista;
}

AssinaturasEntidade CadastroAssinaturas::Da(std::int64_t entidade)
{
    AssinaturasEntidade a{};
    // An entity without a row gets the value-initialised array, not an error.
    if (!definicoes_->locate("ENTIDADE", db::Value{entidade})) return a;
    for (std::size_t i = 0; i < PosicoesAssinatura.size(); ++i) {
        const auto& p = PosicoesAssinatura[i];
        const auto& faz = definicoes_->field(p.faz);
        a[i].faz = !faz.isNull() && faz.asBoolean();
        a[i].nome = definicoes_->field(p.nome).asText();
        a[i].cargo = definicoes_->field(p.cargo).asText();
    }
    return a;
}

// Returns the index of the first position with faz set whose name is empty after apara; if
// positions 0 and 2 both fail, the result is 0. Positions without faz may stay unnamed.
std::optional<std::size_t> CadastroAssinaturas::SemNome(const AssinaturasEntidade& assinaturas)
{
    for (std::size_t i = 0; i < assinaturas.size(); ++i)
        if (assinaturas[i].faz && data::apara(assinaturas[i].nome).empty()) return i;
    return std::nullopt;
}

void CadastroAssinaturas::Grava(std::int64_t entidade, const AssinaturasEntidade& assinaturas)
{
    // Checked before edit or append, so a rejected call leaves the dataset untouched.
    if (SemNome(assinaturas)) throw std::invalid_argument(MensagemAssinaturaSemNome);
    if (definicoes_->locate("ENTIDADE", db::Value{entidade}))
        definicoes_->edit();
    else {
        definicoes_->append();
        definicoes_->field("ENTIDADE").setInteger(entidade);
    }
    for (std::size_t i = 0; i < PosicoesAssinatura.size(); ++i) {
        const auto& p = PosicoesAssinatura[i];
        definicoes_->field(p.faz).setBoolean(assinaturas[i].faz);
        definicoes_->field(p.nome).setText(data::apara(assinaturas[i].nome));
        definicoes_->field(p.cargo).setText(data::apara(assinaturas[i].cargo));
    }
    definicoes_->post();
    try {
        dm_.SAVE_XML_DB(*definicoes_, ArquivoAssinaturas);
    } catch (...) {
        // The row was already posted in memory, so the definitions are loaded again before the
        // error reaches the caller.
        carrega();
        throw;
    }
}

}  // namespace audesp::relatorio
