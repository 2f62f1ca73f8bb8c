#include "procurement/CamposContrato.h"

#include <charconv>
#include <stdexcept>

#include "common/Formatacao.h"
#include "common/Texto.h"

namespace audesp {

std::string TextoContrato(const db::Field& campo) { return campo.isNull() ? std::string() : campo.asText(); }

bool Presente(const db::Field& campo) { return !TextoContrato(campo).empty(); }

bool Preenchido(const db::Field& campo) { return !Trim(TextoContrato(campo)).empty(); }

Decimal ValorContrato(const db::Field& campo)
{
    if (campo.isNull()) return Decimal();
    return campo.asDecimal().round(4, Arredondamento::MeioPar);
}

std::int32_t InteiroContrato(const db::Field& campo)
{
    const std::string texto = Trim(TextoContrato(campo));
    return texto.empty() ? 0 : StrToInt(texto);
}

std::int64_t Inteiro64Contrato(const db::Field& campo)
{
    const std::string texto = Trim(TextoContrato(campo));
    return texto.empty() ? 0 : StrToInt64(texto);
}

std::string JuncoesDaLiquidacao(const CaminhoContrato& e)
{
    return " JOIN DESPES B ON B.PKEMP = A.PKEMP JOIN CADLICITACAO C ON C.NLICITACAO = B.NUMLIC" +
           std::string(e.juncao) + " JOIN DESDIS G ON G.FICHA = B.FICHA";
}

std::string CondicoesDaLiquidacao(const CaminhoContrato& e)
{
    return std::string(e.condicao) +
           " AND B.ENVIOU_TCE = 'S' AND C.ENVIOU_TCE = 'S' AND E.ENVIOU = 'S' AND G.EMPRESA = E.EMPRESA"
           " AND G.EMPRESA = :EMPRESA";
}

std::string
SelecoesDocumentoFiscal(const std::function<std::string(const FonteDocumentoFiscal&, const CaminhoContrato&)>& selecao)
{
    static const FonteDocumentoFiscal Nota{"NOTA", "N.NOTA", "'Nota Fiscal'", "'Nota Fiscal'", "N.DTLAN", "N.VALOR"};
    static const FonteDocumentoFiscal Outro{
        "VIEWLIQ_DOCFISCAL",
        "N.NUMDOC",
        "CASE N.TIPODOC WHEN '1' THEN 'Recibo de Aluguel' WHEN '2' THEN 'Fatura Telefônica' WHEN '3' THEN "
        "'Fatura de Energia Elétrica' WHEN '4' THEN 'Fatura de Água' WHEN '99' THEN 'Outros' END",
        "N.DESCR",
        "N.DATADOC",
        "N.VALORDOC"};
    static const CaminhoContrato PeloContrato{
        " JOIN CONTRATOS D ON D.CODIGO = B.CONTRATO JOIN AJUSTE_AUDESP E ON E.CODAJUSTE = D.AJUSTE_AUDESP",
        "COALESCE(C.GERA_CONTRATO_TCE, 'S') = 'S'"};
    static const CaminhoContrato PeloEmpenho{" JOIN AJUSTE_AUDESP E ON E.CODAJUSTE = B.AJUSTE_AUDESP",
                                             "COALESCE(C.GERA_CONTRATO_TCE, 'S') <> 'S'"};
    return selecao(Nota, PeloContrato) + " UNION ALL " + selecao(Outro, PeloContrato) + " UNION ALL " +
           selecao(Nota, PeloEmpenho) + " UNION ALL " + selecao(Outro, PeloEmpenho);
}

}  // namespace audesp
