#include "procurement/SecoesLicitacao.h"

namespace audesp {

DocumentoFornecedor DocumentoDoFornecedor(PreenchimentoLicitacao& r, const db::TClientDataSet& linha,
                                          const std::string& codigo)
{
    const std::string codtip = Trim(TextoDoCampo(linha.field("CODTIP")));
    const DocumentoFornecedor::Tipo tipo = codtip == "02"   ? DocumentoFornecedor::Tipo::CPF
                                           : codtip == "01" ? DocumentoFornecedor::Tipo::CNPJ
                                                            : DocumentoFornecedor::Tipo::Outro;
    const auto numero = InteiroDosDigitos(codtip);
    if (numero && (*numero == 1 || *numero == 2)) return {TextoDoCampo(linha.field("AUDESP_NUMERO")), tipo};
    const std::string inicio = "Licitação: Rever o cadastro do fornecedor com código \"" + codigo + "\"";
    if (Trim(TextoDoCampo(linha.field("ESTRANGEIRO"))) != "S") {
        r.log(inicio + ", não se enquadra nos tipos: \"CNPJ\", \"CPF\" ou \"Documento Estrangeiro\" para o Processo "
                       "Licitatório: ");
        return {"0", tipo};
    }
    if (CampoPresente(linha.field("ESTRANGEIRO_DOC"))) return {TextoDoCampo(linha.field("ESTRANGEIRO_DOC")), tipo};
    r.log(inicio + ", não informado o \"Documento Estrangeiro\" para o Processo Licitatório: ");
    return {"0", tipo};
}

// -23,5505 becomes 23.5505000: the sign dropped, a point, seven decimals' worth of zeros, ten characters.
std::string Coordenada(std::string_view valor)
{
    std::string s = SubstituiTodos(SubstituiTodos(valor, "-", ""), ",", ".");
    return Trim(PrimeirosCaracteres(Trim(s) + "0000000", 10));
}

}  // namespace audesp
