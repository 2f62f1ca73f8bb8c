#include "procurement/DocumentosContrato.h"

#include <charconv>
#include <stdexcept>

#include "common/Texto.h"

namespace audesp {

void Avisa(PreenchimentoLicitacao& registro, const Aviso& aviso, std::string_view chave)
{
    registro.logSemProcesso(std::string(aviso.texto) + std::string(chave));
    if (!aviso.solucao.empty()) registro.logSemProcesso(std::string(aviso.solucao));
    if (aviso.linhaVazia) registro.logSemProcesso({});
}

Decimal ValorDoCampo(const db::Field& campo)
{
    if (campo.isNull()) return Decimal();
    return campo.asDecimal().round(4, Arredondamento::MeioPar);
}

std::int32_t FonteRecursos(const db::Field& fongrupo)
{
    const auto grupo = InteiroDosDigitos(TextoDoCampo(fongrupo));
    if (!grupo) return 0;
    const auto valor = static_cast<std::int32_t>(*grupo);
    return valor >= 91 && valor <= 98 ? valor - 90 : valor;
}

std::string TextoLimpo(std::string_view texto)
{
    std::string limpo = SubstituiTodos(texto, "\u201C", "");
    limpo = SubstituiTodos(limpo, "\u201D", "");
    return SubstituiTodos(limpo, "\u2013", "");
}

std::string ObjetoLimpo(std::string_view texto)
{
    return PrimeirosCaracteres(SubstituiTodos(TextoLimpo(texto), "\u2019", " "), 1000);
}

std::string DataNaoInformada(std::string_view tipo, std::string_view elemento, std::string_view rotulo,
                             std::string_view chave)
{
    return std::string(tipo) + ": A data \"" + std::string(elemento) + "\" não foi informada. - " +
           std::string(rotulo) + ": " + std::string(chave);
}

const TabelaEnvio EnvioDespesContrato{"DESPES",
                                      "PKEMP",
                                      {{"LOTEENVIO_TCE", ValorEnvio::Lote},
                                       {"ENVIOU_TCE", ValorEnvio::Enviado},
                                       {"DTENVIO_TCE", ValorEnvio::Hoje},
                                       {"ENVIO_TIPO_TCE", ValorEnvio::Nulo, "C"}}};
const TabelaEnvio EnvioDespesEmpenho{"DESPES",
                                     "PKEMP",
                                     {{"DTENVIO_TCE", ValorEnvio::Hoje},
                                      {"ENVIO_TIPO_TCE", ValorEnvio::Nulo, "E"},
                                      {"ENVIOU_TCE", ValorEnvio::Enviado},
                                      {"LOTEENVIO_TCE", ValorEnvio::Lote}}};
const TabelaEnvio EnvioDespesAditivo{"DESPES",
                                     "PKEMP",
                                     {{"DTENVIO_TCE", ValorEnvio::Hoje},
                                      {"ENVIO_TIPO_TCE", ValorEnvio::Nulo, "A"},
                                      {"ENVIOU_TCE", ValorEnvio::Enviado},
                                      {"LOTEENVIO_TCE", ValorEnvio::Lote}}};
const TabelaEnvio EnvioAjuste{
    "AJUSTE_AUDESP",
    "CODAJUSTE",
    {{"LOTEENVIO_TCE", ValorEnvio::Lote}, {"DTENVIO", ValorEnvio::Hoje}, {"ENVIOU", ValorEnvio::Enviado}}};

std::string NumeroDoItem(std::string_view cadlic, std::string_view cadpro)
{
    const std::string c(cadlic);
    const std::string p(cadpro);
    const std::string global =
        "COALESCE(" + c + ".DISCR7, '') CONTAINING 'GLOBAL' AND COALESCE(" + c + ".FLG_TABELA_REF, 'N') <> 'S'";
    return "COALESCE(CASE WHEN " + global + " AND NOT EXISTS (SELECT 1 FROM CADPROLIC X WHERE X.NUMLIC = " + c +
           ".NUMLIC AND X.LOTELIC IS NULL) THEN (SELECT FIRST 1 X.ITEM_CARONA FROM CADPROLIC X JOIN CADPRO_STATUS S"
           " ON S.NUMLIC = X.NUMLIC AND S.LOTELIC = X.LOTELIC WHERE X.NUMLIC = " +
           c + ".NUMLIC AND S.ITEMP = " + p + ".ITEMP ORDER BY X.ITEM) WHEN " + global +
           " THEN (SELECT FIRST 1 X.ITEM_CARONA FROM CADPROLIC X WHERE X.NUMLIC = " + c +
           ".NUMLIC ORDER BY X.ITEM) ELSE (SELECT FIRST 1 X.ITEM_CARONA FROM CADPROLIC X JOIN CADPRO_STATUS S"
           " ON S.NUMLIC = X.NUMLIC AND S.ITEM = X.ITEM WHERE X.NUMLIC = " +
           c + ".NUMLIC AND S.ITEMP = " + p + ".ITEMP ORDER BY X.ITEM) END, " + p + ".ITEMP)";
}

}  // namespace audesp
