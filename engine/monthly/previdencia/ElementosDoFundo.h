#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/Decimal.h"
#include "dbclient/Field.h"
#include "xml/TXMLNode.h"
#include "xml/XmlValor.h"

namespace audesp::previdencia {

// The elements of a fund's node by the names of its declaration, so that an inclusion and an
// alteration (or a movement) are written by one routine: each element created at its first access,
// at the end of its parent.
class ElementosDoFundo {
public:
    explicit ElementosDoFundo(TXMLNode& no) : no_(&no) {}
    void grava(std::string_view campo, const XmlValor& valor) { no_->GravaCampo(indice(campo), valor); }
    // A code or a count whose court type has no sign (xs:unsignedInt), written as stored; false when
    // it is negative, which the court refuses.
    bool gravaSemSinal(std::string_view campo, std::int64_t valor)
    {
        grava(campo, valor);
        return valor >= 0;
    }
    // The text of the element (created when missing).
    std::string le(std::string_view campo) { return no_->LeCampo(indice(campo)); }
    ElementosDoFundo filho(std::string_view campo) { return ElementosDoFundo(*no_->FilhoDoCampo(indice(campo))); }

private:
    int indice(std::string_view campo) const { return no_->Tipo().IndiceDoCampo(campo); }
    TXMLNode* no_;
};

// The memo line's subject of a negative code or count: "Campo \"<rotulo>\" não pode ser negativo".
std::string CampoNegativo(std::string_view rotulo);

// A column's amount through the four-decimal fixed point of the court's documents (NULL: 0); the
// element writes it with two decimals and a point.
Decimal QuantiaDe(const db::Field& campo);
// A quantity of shares: "0.000000" on the four-decimal amount.
std::string CotasDe(const db::Field& campo);
// A floating column as its text form with the point (up to 15 significant digits); empty for NULL.
std::string NumeroDe(const db::Field& campo);

}  // namespace audesp::previdencia
