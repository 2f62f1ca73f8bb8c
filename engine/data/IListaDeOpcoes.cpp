/*
 * Turns the offered options into plain numbers, dropping their display texts.
 */
#include "data/IListaDeOpcoes.h"

#include "common/Formatacao.h"

namespace audesp {

void ListaDeNumeros::Adiciona(std::string_view, std::string_view valor) { numeros.push_back(StrToInt(valor)); }

}  // namespace audesp
