#pragma once

#include <libxml/tree.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "loader/GravadorDeTabela.h"
#include "loader/MapasDeCarga.h"

namespace audesp {
class TDM;
}

namespace audesp::carga {

// What the copy of a record reads besides the record itself: the mode of the load, the client
// record (CADCLI.MEXER, CADCLI.EST) and the correlations of the charts of accounts.
class ContextoDaCopia {
public:
    ContextoDaCopia(TDM& dm, bool anoAnterior);

    bool anoAnterior() const { return anoAnterior_; }
    int exercicio() const { return exercicio_; }               // CADCLI.MEXER
    const std::string& anoAtual() const { return anoAtual_; }  // CADCLI.MEXER as text
    const std::string& estado() const { return estado_; }      // CADCLI.EST

    // The account of the current chart for an old one (RetornaContaCorrelacao with "N").
    std::string contaAtual(std::string_view conta);
    // Whether the chart inverts the nature of the old account (RetornaInverteOrigem with "N").
    bool naturezaInvertida(std::string_view contaAnterior);
    // The current revenue code of an old one (Retorna_codre_correlacao without reloading).
    std::string receitaAtual(std::string_view codigo, bool retornaAnterior);
    // The current expense category of an old one (the digits of `categoria` sought among the
    // CATEC_ANT of the expense correlation of SP and the exercise, read once); none when absent.
    std::optional<std::string> categoriaAtual(std::string_view categoria);
    // The default funding source and application code of the bank domiciles of the entity being
    // loaded in the previous-year mode of 2018 (read once): "04"/"600000" for an entity of TIPO 8,
    // "04"/"110000" for ADM "I", otherwise "01"/"110000".
    std::pair<std::string, std::string> fonteBancariaPadrao();

    // The suite's code of the entity being loaded (set by the walk).
    std::int64_t entidadeKova = 0;

private:
    TDM& dm_;
    bool anoAnterior_;
    int exercicio_ = 0;
    std::string anoAtual_;
    std::string estado_;
    std::optional<std::map<std::string, std::string, std::less<>>> categorias_;
    std::optional<std::pair<std::string, std::string>> fonteBancaria_;
};

// CARREGA_VALOR: copies the values of one record element (and of everything under it, depth
// first in document order) into the row, by the record's map. Elements are recognised by their
// qualified names upper-cased, prefix included; a parent condition compares the parent's name
// the same way. The attribute rules run before the text-element gate.
//
// Throws ErroCarga for a column the row's table lacks and for the value of a matched element
// that holds elements (a map without the gate); ErroConversao for a text the integer and
// zero-padding rules cannot read; db::DbError from the chart look-ups.
class CopiaRegistro {
public:
    CopiaRegistro(ContextoDaCopia& contexto, LinhaCarga& linha) : ctx_(contexto), linha_(linha) {}

    // The copy of the record element `registro` (whose parent is `pai`) by `mapa`; for the
    // registrations, the maps of the other kinds whose exact element name a node carries run on that
    // node too.
    void CARREGA_VALOR(const xmlNode* registro, std::string_view pai, const MapaDeRegistro& mapa);

private:
    void copia(const xmlNode* no, std::string_view pai, std::string_view paiBruto, const MapaDeRegistro& mapa);
    void aplica(const xmlNode* no, const std::string& nome, std::string_view bruto, std::string_view pai,
                std::string_view paiBruto, const MapaDeRegistro& mapa);
    void atributos(const xmlNode* no, std::string_view bruto, std::string_view paiBruto, const MapaDeRegistro& mapa);
    bool vale(const RegraDeTag& r, std::string_view pai) const;
    void escreve(const RegraDeTag& r, const xmlNode* no, const MapaDeRegistro& mapa);
    bool contaInvertida(const MapaDeRegistro& mapa);
    void escreveConta(const RegraDeTag& r, const std::string& texto, const MapaDeRegistro& mapa);
    std::string receita(const std::string& texto);

    ContextoDaCopia& ctx_;
    LinhaCarga& linha_;
};

// The upper-cased qualified name of an element ("GEN:NUMERO"), and the exact one ("gen:Numero").
std::string NomeDoElemento(const xmlNode* no);
std::string NomeBrutoDoElemento(const xmlNode* no);
// Whether the element holds exactly one node and that node is a text (blank texts between
// elements do not count as nodes).
bool ElementoDeTexto(const xmlNode* no);
// The text of an element; ErroCarga when it holds elements.
std::string TextoDoElemento(const xmlNode* no);

}  // namespace audesp::carga
