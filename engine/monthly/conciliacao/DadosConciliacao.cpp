#include "monthly/conciliacao/DadosConciliacao.h"

#include <stdexcept>

#include "common/ContaBancaria.h"
#include "common/Formatacao.h"
#include "common/Texto.h"

namespace audesp::conciliacao {

namespace {

constexpr TipoPendencia Tipos[] = {
    {1, 1, "ValoresCredContabNaoBanco", true, 2},
    {2, 2, "ValoresDebContabNaoBanco", false, 1},
    {3, 4, "ValoresDebBancoNaoContab", false, 3},
    {4, 3, "ValoresCredBancoNaoContab", true, 4},
};

bool vazio(std::string_view texto) { return Trim(texto).empty(); }

std::string ouPadrao(std::string_view texto, std::string_view padrao)
{
    return vazio(texto) ? std::string(padrao) : std::string(texto);
}

int mesDe(std::string_view mes)
{
    int numero = 0;
    if (!TryStrToInt(mes, numero) || numero < 1 || numero > 12)
        throw std::invalid_argument("Mês inválido para a conciliação bancária: " + std::string(mes));
    return numero;
}

std::string data(int dia, int mes, std::string_view ano)
{
    return PreencheZeros(2, std::to_string(dia)) + "." + PreencheZeros(2, std::to_string(mes)) + "." + std::string(ano);
}

}  // namespace

std::span<const TipoPendencia> TiposPendencia() { return Tipos; }

const TipoPendencia* TipoDoGrupo(int grupo)
{
    for (const TipoPendencia& t : Tipos)
        if (t.grupo == grupo) return &t;
    return nullptr;
}

const TipoPendencia* TipoDoTag(int tipoTag)
{
    for (const TipoPendencia& t : Tipos)
        if (t.tipoTag == tipoTag) return &t;
    return nullptr;
}

std::optional<ValorPendencia> ValorDaPendencia(int grupo, const Decimal& creditos, const Decimal& debitos)
{
    const TipoPendencia* tipo = TipoDoGrupo(grupo);
    if (!tipo) return std::nullopt;
    const Decimal valor = tipo->creditoMenosDebito ? creditos - debitos : debitos - creditos;
    if (valor.isNegative()) return ValorPendencia{tipo->tipoOposto, valor.abs()};
    return ValorPendencia{tipo->tipoTag, valor};
}

IdentificadoresBancarios IdentificadoresDaConta(std::string_view conta, std::string_view agencia,
                                                std::string_view contaXml, std::string_view dvContaXml,
                                                std::string_view agenciaXml, std::string_view dvAgenciaXml)
{
    IdentificadoresBancarios ids;
    if (!vazio(contaXml)) {
        ids.contaXml = contaXml;
        if (!vazio(dvContaXml)) ids.dvContaXml = dvContaXml;
    } else {
        NumeroComDigito suite = ContaDaSuite(conta);
        ids.contaXml = std::move(suite.numero);
        ids.dvContaXml = std::move(suite.digito);
    }
    if (!vazio(agenciaXml)) {
        ids.agenciaXml = agenciaXml;
        if (!vazio(dvAgenciaXml)) ids.dvAgenciaXml = dvAgenciaXml;
    } else {
        NumeroComDigito suite = AgenciaDaSuite(agencia);
        ids.agenciaXml = std::move(suite.numero);
        ids.dvAgenciaXml = std::move(suite.digito);
    }
    return ids;
}

std::string HistoricoDaPendencia(const DocumentoPendencia& d)
{
    const std::string numero = ouPadrao(d.numero, "000000");
    const std::string nome = ouPadrao(d.nome, d.nomeGrupo);
    if (d.ntransf != 0)
        return "DOC N.º " + numero + " - " + nome + " - TRANSF DA CONTA " + ouPadrao(d.contaXmlOrigem, d.contaOrigem) +
               " PARA " + ouPadrao(d.contaXmlDestino, d.contaDestino);
    if (d.ordpg != 0)
        return "DOC.FINANC. " + numero + " - " + nome + " - DOC.FORNECEDOR " +
               ouPadrao(d.documentoFornecedor, std::string(18, '0')) + " - ORDEM PAG. " +
               ouPadrao(d.sequenciaOrdem, "000000");
    return "DOC N.º " + numero + " - " + nome;
}

std::string FimDoMes(std::string_view mes, std::string_view ano)
{
    const int m = mesDe(mes);
    return data(UltimoDiaDoMes(m, StrToInt(ano)).day(), m, ano);
}

std::string InicioDoMes(std::string_view mes, std::string_view ano) { return data(1, mesDe(mes), ano); }

std::string FimDoMesAnterior(std::string_view mes, std::string_view ano)
{
    const int m = mesDe(mes);
    if (m == 1) return InicioDoMes(mes, ano);
    return data(UltimoDiaDoMes(m - 1, StrToInt(ano)).day(), m - 1, ano);
}

std::string MesAnterior(std::string_view mes)
{
    const int m = mesDe(mes);
    return m == 1 ? std::string() : PreencheZeros(2, std::to_string(m - 1));
}

}  // namespace audesp::conciliacao
