#pragma once

#include <string>
#include <string_view>

#include "xml/tribunal/AUDESP_CADASTROSCONTABEIS_2014_A.h"

namespace audesp {

// The identification of an agreement's beneficiary or of a contractor ("IdentificacaoFavorecido",
// "IdentificacaoContratado"): which identifier, its "Tipo" and its "gen:Numero".
struct Identificacao {
    enum class Tipo { CNPJ, CPF, Especial, Generica };
    Tipo tipo = Tipo::Especial;
    std::string codigo;  // the "Tipo" attribute
    std::string numero;
};

// By the registered document: more than 13 digits a CNPJ ("01"), 10 to 13 a CPF ("02"), the digits
// as they are. A shorter (or missing) document: when the client loads entity files, a generic
// registration of the document type `codtip` with `numeroGenerico`, or for the type "03" the special
// identification with `docXml` (the document of the entity files) when it is filled and
// `numeroProprio` otherwise; without the entity files the special identification "03" with
// `numeroProprio`.
Identificacao IdentificaPorDocumento(std::string_view documento, std::string_view codtip, bool carregaXml,
                                     std::string_view docXml, std::string_view numeroGenerico,
                                     std::string_view numeroProprio);

// A loaded identification: its document type "01" a CNPJ, "02" a CPF, "03" the special
// identification, any other a generic registration.
Identificacao IdentificacaoCarregada(std::string_view tipoDocumento, std::string_view numero);

// Sets the "Tipo" attribute and the "gen:Numero" of an identifier (gen:CNPJ, gen:CPF...).
template <class Identificador>
void Identifica(Identificador id, std::string_view tipo, std::string_view numero)
{
    id->SetTipo(tipo);
    id->SetNumero(numero);
}

void EscreveIdentificacao(AUDESP_CADASTROSCONTABEIS_2014_A::IXMLIdentificacao_t_gen destino,
                          const Identificacao& identificacao);

}  // namespace audesp
