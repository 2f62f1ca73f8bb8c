/*
 * Holds what the kinds of registration share while one document is written: the period of the
 * month, the mode, the query conditions, the memo flags and the field readings. A kind takes its
 * filter and parameters from the context while it builds its query, then the list, the operation
 * and the amounts while it writes each record. The constructor fixes the month and its period
 * once, so the queries built from it agree on the dates.
 */
#include "monthly/cadastros/ContextoCadastros.h"

#include <stdexcept>

#include "common/Charset.h"
#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/EntidadeOuCodigo.h"
#include "data/Valores.h"
#include "dbclient/Dataset.h"
#include "monthly/EtapasMensais.h"
#include "monthly/TdmMensais.h"

namespace audesp {

// Month 2 of 2024 gives 1 to 29 February, while month 13 or 14 gives 31 December 2024 as both
// start and end.
PeriodoCadastros PeriodoCadastrosDoMes(int mes, int ano)
{
    if (mes < 1 || mes > 14) throw std::invalid_argument("Mês de referência inválido: " + std::to_string(mes));
    // The closings have no month of their own: both are dated on the last day of the exercise.
    if (mes > 12) return {Date(ano, 12, 31), Date(ano, 12, 31)};
    return {PrimeiroDiaDoMes(mes, ano), UltimoDiaDoMes(mes, ano)};
}

// The members are initialised in the order of their declaration, so periodo can use mes and ano,
// which stand before it; declared above them it would read unset values. The module and the run
// context are held by reference and must outlive this object.
ContextoCadastros::ContextoCadastros(TdmMensais& dm_, const ContextoExecucao& execucao_, bool reenvio_, int ano_,
                                     AUDESP_CADASTROSCONTABEIS_2014_A::IXMLCadastrosContabeis_t raiz)
    : dm(dm_), execucao(execucao_), reenvio(reenvio_), ano(ano_), mes(execucao_.mes), mm(MesComDoisDigitos(execucao_)),
      periodo(PeriodoCadastrosDoMes(mes, ano)), raiz_(raiz)
{
}

AUDESP_CADASTROSCONTABEIS_2014_A::IXMLListaCadastros_t ContextoCadastros::lista()
{
    if (!lista_) lista_ = raiz_->GetListaCadastros();
    return lista_;
}

std::string ContextoCadastros::operacao(const db::Dataset& registro) const
{
    return reenvio ? campo::texto(registro, "TIPOREENVIO") : "INCLUSAO";
}

std::string ContextoCadastros::filtroEntidade(std::string_view coluna, db::Params& params) const
{
    if (execucao.entidade == 0) return {};
    if (execucao.porCodigoAudesp) {
        const auto& codigo = execucao.mensal.codigoAudesp;
        params.set("CODAUDESP", codigo ? db::Value{*codigo} : db::Value{});
        return " AND " + NasEntidadesDoCodigo(coluna, ":CODAUDESP") + " ";
    }
    params.set("ENTIDADE", std::int64_t{execucao.entidade});
    return " AND " + NaEntidade(coluna, ":ENTIDADE") + " ";
}

void ContextoCadastros::parametrosDoPeriodo(db::Params& params) const
{
    params.set("INICIO", periodo.inicio);
    params.set("FIM", periodo.fim);
}

void ContextoCadastros::parametroReenvio(db::Params& params) const { params.set("REENVIO", std::to_string(mes)); }

void ContextoCadastros::erroNoMemo(const std::string& linha)
{
    dm.adicionaLinhaMemo(linha);
    erro = true;
}

void ContextoCadastros::avisoNoMemo(const std::string& linha)
{
    dm.adicionaLinhaMemo(linha);
    aviso = true;
}

// Tests lista_ and does not call lista(), which would create the block just to count it. Only
// element nodes count, not the text between them.
int ContextoCadastros::itensNaLista() const
{
    if (!lista_) return 0;
    int itens = 0;
    for (const xmlNode* no = lista_->NoLibXml()->children; no != nullptr; no = no->next)
        if (no->type == XML_ELEMENT_NODE) ++itens;
    return itens;
}

std::string ContextoCadastros::valor(const Decimal& quantia) { return TdmMensais::FormataValor("0.00", quantia); }

namespace campo {

std::string texto(const db::Dataset& registro, std::string_view nome) { return registro.field(nome).asText(); }

std::string aparado(const db::Dataset& registro, std::string_view nome) { return Trim(texto(registro, nome)); }

std::optional<Date> data(const db::Dataset& registro, std::string_view nome)
{
    return data::dataDe(registro.field(nome).value());
}

Decimal quantia(const db::Dataset& registro, std::string_view nome) { return registro.field(nome).asDecimal(); }

int inteiro(const db::Dataset& registro, std::string_view nome) { return StrToInt(aparado(registro, nome)); }

int inteiroOuZero(const db::Dataset& registro, std::string_view nome)
{
    const std::string t = aparado(registro, nome);
    return t.empty() ? 0 : StrToInt(t);
}

}  // namespace campo

// The cut comes first, so `n` counts characters of the original text, before the passage through
// Windows-1252 and the removal of accents.
std::string SemAcentos(std::string_view texto, std::size_t n)
{
    const std::string parte = n == 0 ? std::string(texto) : PrimeirosCaracteres(texto, n);
    return RemoveAcentos(win1252ToUtf8(utf8ToWin1252(parte)));
}

}  // namespace audesp
