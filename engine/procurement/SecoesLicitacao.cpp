/*
 * Turns dataset columns into the text that goes into the bid document's elements. EscreveElementos
 * walks a table of elements, has ValorDaColuna apply each column's rule, and writes either the
 * result or the table's substitute. The other functions handle what one column rule can't: a
 * supplier's document, coordinates, section amounts and the judgment type. Problems are reported
 * through the record's log, which sets the run's error flag, and filling then goes on, so one run
 * can gather several messages.
 */
#include "procurement/SecoesLicitacao.h"

#include "common/Formatacao.h"

namespace audesp {

// A blank column gives 0, not nullopt, because of the "0" put in front; "07" gives 7. A sign, a
// point or a letter gives nullopt, as does a number too large for an int.
std::optional<std::int32_t> CodigoInteiro(const db::Field& campo)
{
    const std::string texto = Trim(TextoDoCampo(campo));
    if (texto.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    int valor = 0;
    if (!TryStrToInt("0" + texto, valor)) return std::nullopt;
    return valor;
}

// Every path returns a document: a refusal is logged and "0" takes its place. The messages end in
// "Processo Licitatório: " because log appends the process number.
DocumentoFornecedor DocumentoDoFornecedor(PreenchimentoLicitacao& r, const db::TClientDataSet& linha,
                                          const std::string& codigo)
{
    const auto numero = CodigoInteiro(linha.field("CODTIP"));
    const auto confere = [&](TipoDocumentoParte tipo) {
        return DocumentoDaParte(
            tipo, TextoDoCampo(linha.field("AUDESP_NUMERO")), "do fornecedor com código \"" + codigo + "\"",
            [&](const std::string& falha) { r.log("Licitação: " + falha + " para o Processo Licitatório: "); });
    };
    if (numero == 1) return {confere(TipoDocumentoParte::CNPJ), DocumentoFornecedor::Tipo::CNPJ};
    if (numero == 2) return {confere(TipoDocumentoParte::CPF), DocumentoFornecedor::Tipo::CPF};
    const std::string inicio = "Licitação: Rever o cadastro do fornecedor com código \"" + codigo + "\"";
    // A blank CODTIP arrives here as 0 and may still be a foreign supplier; an unreadable one is
    // refused whatever ESTRANGEIRO says.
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

// nullopt means the column has no value under its rule, which makes EscreveElementos use the
// substitute.
std::optional<std::string> ValorDaColuna(const db::Field& campo, RegraDaColuna regra)
{
    const std::string texto = TextoDoCampo(campo);
    switch (regra) {
    case RegraDaColuna::ComoLido:
        if (Trim(texto).empty()) return std::nullopt;
        return texto;
    case RegraDaColuna::Aparado:
        if (Trim(texto).empty()) return std::nullopt;
        return Trim(texto);
    case RegraDaColuna::Numero:
        // "007" becomes "7"; digits that don't fit the integer throw ErroConversao out of the
        // fill.
        if (auto n = InteiroDosDigitos(texto)) return std::to_string(*n);
        return std::nullopt;
    case RegraDaColuna::ZeroEDigitos:
        if (DigitosDe(texto).empty()) return std::nullopt;
        return "0" + DigitosDe(texto);
    case RegraDaColuna::SemZeros: {
        const std::string digitos = DigitosDe(texto);
        if (digitos.empty()) return std::nullopt;
        // Works on the text, so length can't overflow: "0012" becomes "12", and "000" keeps a
        // single "0".
        const auto primeiro = digitos.find_first_not_of('0');
        return primeiro == std::string::npos ? std::string("0") : digitos.substr(primeiro);
    }
    case RegraDaColuna::Dinheiro:
        if (Trim(texto).empty()) return std::nullopt;
        return FormataDecimal(campo, 2);
    case RegraDaColuna::DinheiroPositivo: {
        if (campo.isNull()) return std::nullopt;
        // The check is made on the amount as written: a value that rounds to 0.00 is no value.
        const Decimal escrito =
            campo.asDecimal().round(4, Arredondamento::MeioParaCima).round(2, Arredondamento::MeioParaCima);
        // Rounding in two steps matters: 0.00496 becomes 0.0050 and then 0.01, so it counts as a
        // value, while 0.0049 ends as 0.00 and doesn't. Negative amounts are dropped too.
        if (escrito <= Decimal()) return std::nullopt;
        return FormataDecimal(campo, 2);
    }
    case RegraDaColuna::Data:
        if (campo.isNull()) return std::nullopt;
        return campo.asDate().toISO();
    case RegraDaColuna::SimNao:
        if (Trim(texto).empty()) return std::nullopt;
        return SimNao(texto);
    }
    return std::nullopt;
}

void EscreveElementos(PreenchimentoLicitacao& r, TXMLNode& no, const db::TClientDataSet& linha,
                      std::span<const ElementoDaColuna> elementos)
{
    for (const ElementoDaColuna& e : elementos) {
        const int campo = no.Tipo().IndiceDoCampo(e.elemento);
        if (auto valor = ValorDaColuna(linha.field(e.coluna), e.regra)) {
            no.GravaCampo(campo, std::string_view(*valor));
        } else {
            // The element is written even without a value; an empty message marks a gap that
            // raises no error.
            no.GravaCampo(campo, e.substituto);
            if (!e.mensagem.empty()) r.log(std::string(e.mensagem));
        }
    }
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
    // The cut truncates, it doesn't round: -46,63330894 becomes 46.6333089.
    return Trim(PrimeirosCaracteres(coordenadaLimpa(valor) + "0000000", 10));
}

// Text made only of signs, commas and points counts as absent, but "0,0" is present.
bool CoordenadaPresente(std::string_view valor) { return !SubstituiTodos(coordenadaLimpa(valor), ".", "").empty(); }

std::string NumeroDaSecao(const Decimal& valor, int casas)
{
    // Ties go to the even digit, unlike DinheiroPositivo: 1.00005 becomes 1.0000 here.
    return valor.round(4, Arredondamento::MeioPar).toString(casas);
}

std::string NumeroDaSecao(const db::Field& campo, int casas)
{
    // A null column is written as zero, not left out.
    return NumeroDaSecao(campo.isNull() ? Decimal() : campo.asDecimal(), casas);
}

// Reuses the second auxiliary query and closes it, so a caller can't be in the middle of reading
// aux2. No row gives an empty string.
std::string TipoDeJulgamento(PreenchimentoLicitacao& r, int numlic)
{
    db::TClientDataSet& aux = r.aux2();
    r.abre(aux, TAUDESP_LicSQL::sql_tipoLic(numlic));
    std::string tipo = aux.isEmpty() ? std::string() : Trim(TextoDoCampo(aux.field("TIPOLIC")));
    aux.close();
    return tipo;
}

}  // namespace audesp
