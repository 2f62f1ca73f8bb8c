#pragma once

// What the two documents of the instalment agreements share: the text of the four-month period of
// the run, the blank test of a column, the file-list rows of the fields, which take the document's
// state (done until the first gap of the data, error from there on), and the values of a column as
// the elements take them.

#include <string>
#include <string_view>

#include "dbclient/Field.h"
#include "monthly/previdencia/ElementosDoFundo.h"
#include "run/PonteTela.h"
#include "xml/XmlValor.h"

namespace audesp::previdencia {

// "1º Quadrimestre" for the month "04", "2º Quadrimestre" for "08", "3º Quadrimestre" for "12";
// empty for any other month.
std::string TextoDoQuadrimestre(std::string_view mes);

// Whether a column is NULL or holds only blanks.
bool EmBranco(const db::Field& campo);

// A date or an integer column as its element takes it; NULL writes an empty element.
XmlValor DataDe(const db::Field& campo);
XmlValor InteiroDe(const db::Field& campo);

class LinhasDoParcelamento {
public:
    explicit LinhasDoParcelamento(PonteTela& ponte) : ponte_(ponte) {}

    // A gap of the data: its memo line, and the document's state turns to error.
    void falta(const std::string& linhaMemo);
    // A number whose court type has no sign (the agreement's number, the count of instalments, a paid
    // instalment): below zero it is a gap, "<assunto> não pode ser menor que zero!!!".
    void semSinal(const db::Field& campo, std::string_view assunto);
    // A file-list row with the document's state.
    void linha(const std::string& descricao);
    // Writes `campo` and, with a label, adds its row: the label and the text written.
    void grava(ElementosDoFundo& elementos, std::string_view campo, const XmlValor& valor, std::string_view rotulo);

private:
    PonteTela& ponte_;
    bool comErro_ = false;
};

}  // namespace audesp::previdencia
