/*
 * Decides which identifier a beneficiary or contractor gets and writes it into the XML. An
 * Identificacao is built either from a registered document, by counting its digits, or from a
 * loaded row, by its type code. EscreveIdentificacao then follows the tipo alone, so codigo and
 * numero must already match it when they arrive there.
 */
#include "monthly/cadastros/Identificacoes.h"

#include "common/Texto.h"

namespace audesp {

Identificacao IdentificaPorDocumento(std::string_view documento, std::string_view codtip, bool carregaXml,
                                     std::string_view docXml, std::string_view numeroGenerico,
                                     std::string_view numeroProprio)
{
    const std::string digitos = SoNumeros(documento);
    // The tests go from longest to shortest, so the CPF line sees at most 13 digits:
    // "12.345.678/0001-00" leaves 14 digits and ends here.
    if (digitos.size() > 13) return {Identificacao::Tipo::CNPJ, "01", digitos};
    if (digitos.size() >= 10) return {Identificacao::Tipo::CPF, "02", digitos};
    const std::string tipo = Trim(codtip);
    // Compared trimmed, so "03 " counts as "03" and falls through to the special identification.
    if (carregaXml && tipo != "03")
        return {Identificacao::Tipo::Generica, std::string(codtip), std::string(numeroGenerico)};
    if (carregaXml && !Trim(docXml).empty()) return {Identificacao::Tipo::Especial, "03", std::string(docXml)};
    return {Identificacao::Tipo::Especial, "03", std::string(numeroProprio)};
}

Identificacao IdentificacaoCarregada(std::string_view tipoDocumento, std::string_view numero)
{
    // Any code outside the three below, an empty one included, stays Generica and keeps its own
    // text as codigo.
    Identificacao::Tipo tipo = Identificacao::Tipo::Generica;
    if (tipoDocumento == "01")
        tipo = Identificacao::Tipo::CNPJ;
    else if (tipoDocumento == "02")
        tipo = Identificacao::Tipo::CPF;
    else if (tipoDocumento == "03")
        tipo = Identificacao::Tipo::Especial;
    return {tipo, std::string(tipoDocumento), std::string(numero)};
}

void EscreveIdentificacao(AUDESP_CADASTROSCONTABEIS_2014_A::IXMLIdentificacao_t_gen destino,
                          const Identificacao& identificacao)
{
    // Only the getter of the chosen identifier is called, so the others are not touched.
    switch (identificacao.tipo) {
    case Identificacao::Tipo::CNPJ:
        Identifica(destino->GetCNPJ(), identificacao.codigo, identificacao.numero);
        break;
    case Identificacao::Tipo::CPF:
        Identifica(destino->GetCPF(), identificacao.codigo, identificacao.numero);
        break;
    case Identificacao::Tipo::Especial:
        Identifica(destino->GetIdentificacaoEspecial(), identificacao.codigo, identificacao.numero);
        break;
    case Identificacao::Tipo::Generica:
        Identifica(destino->GetInscricaoGenerica(), identificacao.codigo, identificacao.numero);
        break;
    }
}

}  // namespace audesp
