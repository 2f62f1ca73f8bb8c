#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "xml/TXMLNode.h"
#include "xml/tribunal/AUDESP_CONTASCORRENTES_2021_A.h"

namespace audesp::contascorrentes {

using ListaContasCorrentes = AUDESP_CONTASCORRENTES_2021_A::IXMLCCListaContasCorrentes_t;

// One of the court's 35 current-account types (1 to 36, there is no type 13) as the document
// driver, the builder frame and the entity loader see it.
struct TipoContaCorrente {
    int numero;
    std::string_view construtor;      // the builder's name ("CCDisponibilidadeFinanceira")
    std::string_view item;            // the list and item element under ContasCorrentes
    int parte;                        // the screen part ("Parte 1" to "Parte 7") that runs it
    std::string_view legenda;         // the description of its file-list row
    std::string_view marcaErro;       // what its memo blocks carry after "ERRO TAG: "
    std::string_view tabela;          // its ADP_CCR table
    std::string_view colunaChave;     // the table's key column (PK_ + table)
    std::string_view colunasDetalhe;  // its detail columns, ";"-separated, in the order they are filled
    bool sufixo14;                    // the item element takes "_14" in the final closing document
    bool somenteLeitura;              // it runs in the read-back-only mode
    // Adds a new item to the type's list of the document's ContasCorrentes element.
    IXMLNode (*novoItem)(ListaContasCorrentes& lista);

    // The marker of the chart of accounts: "(n)" in CONPLA_TCE.ESPECIFIC.
    std::string marcador() const { return "(" + std::to_string(numero) + ")"; }
    std::vector<std::string> detalhes() const;
};

// The 35 types in the order in which the document driver runs them (part by part, by number).
std::span<const TipoContaCorrente> TiposContaCorrente();
// The type of that number; nullptr for a number that is not a type.
const TipoContaCorrente* TipoContaCorrentePorNumero(int numero);

}  // namespace audesp::contascorrentes
