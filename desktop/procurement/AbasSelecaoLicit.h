#pragma once

#include <string>
#include <vector>

#include "procurement/selecao/SelecaoTipos.h"

// The eight tabs of the selection workspace as declarations: each tab's kind, its widgets' names, its
// filters, its context menu and the columns of its list.
namespace audesp::selecao {

// How a filter control is built and what it gives its parameter.
enum class Controle {
    Texto,        // free text
    Mascara,      // text with the input mask of the declaration
    Instrumento,  // the instrument number: masked "9999/99" unless the instrument combo says otherwise
    Maiusculas,   // free text turned to upper case
    Digitos,      // digits only
    Data,         // a date edit
    Valor,        // a numeric edit (the amount)
    Marca,        // a check box (its Boolean parameter)
    Combo,        // a drop-down list of the declaration's items
    ComboInstr,   // the instrument combo: empty item, "CONTRATO", "EMPENHO"; sets the number's mask
};

struct Filtro {
    const char* rotulo;
    const char* nome;
    Controle controle;
    const char* parametro;
    const char* mascara = nullptr;
    std::vector<const char*> itens = {};
    bool semTeclas = false;  // no Enter/arrow handling
};

struct ColunaLista {
    std::string campo;
    const char* titulo;
    bool negrito = false;
    bool oculta = false;
};

struct Menu {
    const char* nome;
    const char* desbloquear;
    const char* marcar;
    const char* visualizar;
    const char* tipoXml;
    std::vector<const char*> chaves;  // the columns of the three keys; nullptr for an empty key
};

struct DeclaracaoAba {
    TipoSelecao tipo;
    const char* folha;
    const char* legenda;
    const char* grid;
    const char* botao;
    const char* combo;
    const char* painel1;
    const char* painel2;
    std::string colunaEstado;
    std::string colunaMarca;  // the column whose "S" draws the row black
    Menu menu;
    std::vector<Filtro> filtros;
    std::vector<ColunaLista> colunas;
};

// The input masks of a bid's and of a contract's number.
inline constexpr const char* Licitacao = "999999/99; ";
inline constexpr const char* Contrato = "9999/99; ";

// The tabs in the order of the workspace, one per kind of record.
const std::vector<DeclaracaoAba>& Abas();

}  // namespace audesp::selecao
