/*
 * Supplies the column conversions and the file-list rows of the agreement documents. The error
 * flag is raised by a gap and not lowered again, so rows added earlier keep their state and later
 * ones show the error.
 */
#include "monthly/previdencia/Parcelamentos.h"

#include "common/Texto.h"

namespace audesp::previdencia {

std::string TextoDoQuadrimestre(std::string_view mes)
{
    if (mes == "04") return "1º Quadrimestre";
    if (mes == "08") return "2º Quadrimestre";
    if (mes == "12") return "3º Quadrimestre";
    return {};
}

bool EmBranco(const db::Field& campo) { return campo.isNull() || Trim(campo.asText()).empty(); }

XmlValor DataDe(const db::Field& campo) { return campo.isNull() ? XmlValor{} : XmlValor{campo.asDate()}; }

XmlValor InteiroDe(const db::Field& campo) { return campo.isNull() ? XmlValor{} : XmlValor{campo.asInt64()}; }

void LinhasDoParcelamento::falta(const std::string& linhaMemo)
{
    ponte_.adicionaLinhaMemo(linhaMemo);
    comErro_ = true;
}

void LinhasDoParcelamento::semSinal(const db::Field& campo, std::string_view assunto)
{
    // NULL and zero pass: only a value such as -1 counts as a gap here, and blanks are left to the
    // caller.
    if (!campo.isNull() && campo.asInt64() < 0) falta(std::string(assunto) + " não pode ser menor que zero!!!");
}

void LinhasDoParcelamento::linha(const std::string& descricao)
{
    ponte_.insere(descricao);
    ponte_.alteraStatus(comErro_ ? StatusArquivo::Erro : StatusArquivo::Concluido);
}

void LinhasDoParcelamento::grava(ElementosDoFundo& elementos, std::string_view campo, const XmlValor& valor,
                                 std::string_view rotulo)
{
    elementos.grava(campo, valor);
    // The row shows the text read back from the element, so the write has to come first.
    if (!rotulo.empty()) linha(std::string(rotulo) + elementos.le(campo));
}

}  // namespace audesp::previdencia
