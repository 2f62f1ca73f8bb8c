#pragma once

// A hostile document for every reading of a file from outside: its DOCTYPE declares ten levels of
// internal entities, each referring ten times to the one below (ten billion characters if anything
// expanded them), and its root refers to the top one.

#include <string>

namespace audesp::teste {

inline constexpr int NiveisDeEntidades = 10;
// The line of the root, whose text is the reference to the top entity: the XML declaration, the
// DOCTYPE, one line per declaration and the subset's end come before it.
inline constexpr int LinhaDaReferenciaAninhada = NiveisDeEntidades + 4;

// The document with `aberturaDaRaiz` as the root's start tag (its name Raiz).
inline std::string DocumentoDeEntidadesAninhadas(const std::string& aberturaDaRaiz = "<Raiz>")
{
    std::string texto = "<?xml version=\"1.0\"?>\n<!DOCTYPE Raiz [\n  <!ENTITY e0 \"ha\">\n";
    for (int nivel = 1; nivel < NiveisDeEntidades; ++nivel) {
        std::string corpo;
        for (int i = 0; i < 10; ++i) corpo += "&e" + std::to_string(nivel - 1) + ";";
        texto += "  <!ENTITY e" + std::to_string(nivel) + " \"" + corpo + "\">\n";
    }
    return texto + "]>\n" + aberturaDaRaiz + "&e" + std::to_string(NiveisDeEntidades - 1) + ";</Raiz>\n";
}

}  // namespace audesp::teste
