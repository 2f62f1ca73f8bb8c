#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/Decimal.h"

namespace audesp::conciliacao {

// The kinds of pending item of a bank conciliation, as the conciliation procedures group them and
// as the document lists them: the procedure's group, the item type stored in
// ADP_CONCILIAMOV.TIPO_TAG, the element of the document, and how the amount is read.
struct TipoPendencia {
    int grupo;                // CONCILIA_AUDESP.GRUPO
    int tipoTag;              // ADP_CONCILIAMOV.TIPO_TAG
    const char* elemento;     // the list of "Conciliacao" the item goes to
    bool creditoMenosDebito;  // the value is credits minus debits (else debits minus credits)
    int tipoOposto;           // the type of the same side that takes a negative value
};

// The four kinds, in the order of the procedure's groups 1 to 4.
std::span<const TipoPendencia> TiposPendencia();
// The kind of a procedure group; none for groups other than 1 to 4.
const TipoPendencia* TipoDoGrupo(int grupo);
// The kind of an item type 1 to 4; none otherwise.
const TipoPendencia* TipoDoTag(int tipoTag);

// A pending item as it is staged: its type and its amount, never negative.
struct ValorPendencia {
    int tipoTag;
    Decimal valor;
};
// The staged type and amount of a procedure row of the group with these credits and debits: the
// value by the kind's rule; a negative one goes, as its absolute value, to the other type of the
// same side (1 and 2 exchange, 3 and 4 exchange). None for a group other than 1 to 4.
std::optional<ValorPendencia> ValorDaPendencia(int grupo, const Decimal& creditos, const Decimal& debitos);

// The identifiers of a bank account that the court knows, from the suite's account row.
struct IdentificadoresBancarios {
    std::string contaXml;
    std::string dvContaXml;
    std::string agenciaXml;
    std::string dvAgenciaXml;
};
// From DESCON.CONTA, AGENCIA, CONTA_XML, DV_CONTA_XML, AGENCIA_XML and DVAGENCIA_XML: a declared
// account number is taken with its declared check digit (empty when blank); otherwise the digits of
// the account code without its last character, and that last character upper-cased as the check
// digit. A declared agency is taken with its declared check digit (empty when blank); otherwise the
// first four digits of AGENCIA filled on the left with "0" to five, and its sixth digit ("0" when
// there is none) as the check digit. Blank: nothing but blanks and control characters.
IdentificadoresBancarios IdentificadoresDaConta(std::string_view conta, std::string_view agencia,
                                                std::string_view contaXml, std::string_view dvContaXml,
                                                std::string_view agenciaXml, std::string_view dvAgenciaXml);

// What the text of a pending item is made of (a procedure row with its payment order, supplier and
// transfer); an absent value is an empty text or 0.
struct DocumentoPendencia {
    std::string numero;     // CHEQN
    std::string nome;       // NOME
    std::string nomeGrupo;  // NOMEGRUPO
    std::int64_t ntransf = 0;
    std::int64_t ordpg = 0;
    std::string contaOrigem, contaXmlOrigem;    // the transfer's origin account and its CONTA_XML
    std::string contaDestino, contaXmlDestino;  // the same of its destination
    std::string documentoFornecedor;            // the supplier's INSMF
    std::string sequenciaOrdem;                 // the payment order's ORDPGSEQ
};
// "DOC N.º <number> - <name> - TRANSF DA CONTA <origin> PARA <destination>" for a transfer,
// "DOC.FINANC. <number> - <name> - DOC.FORNECEDOR <document> - ORDEM PAG. <sequence>" for a payment,
// "DOC N.º <number> - <name>" for any other item; the number "000000" when absent, the name the
// group's when absent, an account's declared number when it has one, the supplier document 18 zeros
// and the sequence "000000" when absent.
std::string HistoricoDaPendencia(const DocumentoPendencia& documento);

// The month's last day "DD.MM.YYYY"; the first day of the month; and the end of the month before
// (for January its first day): the dates the conciliation reads. `mes` "01".."12". Throw
// std::invalid_argument for another month or a year that is not a number.
std::string FimDoMes(std::string_view mes, std::string_view ano);
std::string InicioDoMes(std::string_view mes, std::string_view ano);
std::string FimDoMesAnterior(std::string_view mes, std::string_view ano);

// The month as two digits, one before `mes` ("01".."12"); empty for January.
std::string MesAnterior(std::string_view mes);

}  // namespace audesp::conciliacao
