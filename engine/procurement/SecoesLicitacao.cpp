#include "procurement/SecoesLicitacao.h"

#include "common/Formatacao.h"

namespace audesp {

std::optional<std::int32_t> CodigoInteiro(const db::Field& campo)
{
    const std::string texto = Trim(TextoDoCampo(campo));
    if (texto.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    int valor = 0;
    if (!TryStrToInt("0" + texto, valor)) return std::nullopt;
    return valor;
}

DocumentoFornecedor DocumentoDoFornecedor(PreenchimentoLicitacao& r, const db::TClientDataSet& linha,
                                          const std::string& codigo)
{
    const auto numero = CodigoInteiro(linha.field("CODTIP"));
    if (numero == 1) return {TextoDoCampo(linha.field("AUDESP_NUMERO")), DocumentoFornecedor::Tipo::CNPJ};
    if (numero == 2) return {TextoDoCampo(linha.field("AUDESP_NUMERO")), DocumentoFornecedor::Tipo::CPF};
    const std::string inicio = "Licitação: Rever o cadastro do fornecedor com código \"" + codigo + "\"";
    if (!numero || Trim(TextoDoCampo(linha.field("ESTRANGEIRO"))) != "S") {
        r.log(inicio + ", não se enquadra nos tipos: \"CNPJ\", \"CPF\" ou \"Documento Estrangeiro\" para o Processo "
                       "Licitatório: ");
        return {"0", DocumentoFornecedor::Tipo::Outro};
    }
    if (CampoPresente(linha.field("ESTRANGEIRO_DOC")))
        return {TextoDoCampo(linha.field("ESTRANGEIRO_DOC")), DocumentoFornecedor::Tipo::Outro};
    r.log(inicio + ", não informado o \"Documento Estrangeiro\" para o Processo Licitatório: ");
    return {"0", DocumentoFornecedor::Tipo::Outro};
}

namespace {

std::string coordenadaLimpa(std::string_view valor)
{
    return Trim(SubstituiTodos(SubstituiTodos(valor, "-", ""), ",", "."));
}

}  // namespace

// -23,5505 becomes 23.5505000: the sign dropped, a point, seven decimals' worth of zeros, ten characters.
std::string Coordenada(std::string_view valor)
{
    return Trim(PrimeirosCaracteres(coordenadaLimpa(valor) + "0000000", 10));
}

bool CoordenadaPresente(std::string_view valor) { return !SubstituiTodos(coordenadaLimpa(valor), ".", "").empty(); }

std::string NumeroDaSecao(const Decimal& valor, int casas)
{
    return valor.round(4, Arredondamento::MeioPar).toString(casas);
}

std::string NumeroDaSecao(const db::Field& campo, int casas)
{
    return NumeroDaSecao(campo.isNull() ? Decimal() : campo.asDecimal(), casas);
}

std::string TipoDeJulgamento(PreenchimentoLicitacao& r, int numlic)
{
    db::TClientDataSet& aux = r.aux2();
    r.abre(aux, TAUDESP_LicSQL::sql_tipoLic(numlic));
    std::string tipo = aux.isEmpty() ? std::string() : Trim(TextoDoCampo(aux.field("TIPOLIC")));
    aux.close();
    return tipo;
}

}  // namespace audesp
