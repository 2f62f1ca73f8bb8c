/*
 * Builds the components and bands of a report design in code, filling an Elemento or a Banda field
 * by field and returning it by value. The richer helpers start from simpler ones: a sum is a
 * field, a field and a variable are captions, and a caption and a rule come from the bare
 * component, so a change in a lower helper reaches those built on it. Nothing is kept between
 * calls.
 */
#pragma once

#include <string>

#include "report/Definicao.h"

namespace audesp::relatorio {

// Shorthands for the built-in designs: components with the usual height of their font.

inline double AlturaDaFonte(const Fonte& fonte) { return fonte.tamanho * 0.5; }

inline Fonte Negrito(double tamanho)
{
    Fonte f;
    f.tamanho = tamanho;
    f.negrito = true;
    return f;
}

inline Fonte Tamanho(double tamanho)
{
    Fonte f;
    f.tamanho = tamanho;
    return f;
}

inline Elemento Componente(TipoElemento tipo, std::string nome, double x, double y, double largura, double altura)
{
    Elemento e;
    e.tipo = tipo;
    e.nome = std::move(nome);
    e.x = x;
    e.y = y;
    e.largura = largura;
    e.altura = altura;
    return e;
}

inline Elemento Rotulo(std::string nome, double x, double y, double largura, std::string texto, Fonte fonte = {},
                       Alinhamento alinhamento = Alinhamento::Esquerda)
{
    // The box height comes from the font alone: the default 9 points give 9 * 0.5 = 4.5 mm,
    // whatever the length of the text.
    Elemento e = Componente(TipoElemento::Texto, std::move(nome), x, y, largura, AlturaDaFonte(fonte));
    e.texto = std::move(texto);
    e.fonte = fonte;
    e.alinhamento = alinhamento;
    return e;
}

// A field of the band's own source (or of `fonteDados` when given).
inline Elemento CampoDe(std::string nome, double x, double y, double largura, std::string campo,
                        std::string mascara = {}, Alinhamento alinhamento = Alinhamento::Esquerda, Fonte fonte = {},
                        std::string fonteDados = {})
{
    // The caption goes in empty because a field prints its column; the type Rotulo sets is then
    // replaced.
    Elemento e = Rotulo(std::move(nome), x, y, largura, {}, fonte, alinhamento);
    e.tipo = TipoElemento::Campo;
    e.campo = std::move(campo);
    e.mascara = std::move(mascara);
    e.fonteDados = std::move(fonteDados);
    return e;
}

// The sum of a column over the rows of the group, subreport or report.
inline Elemento SomaDe(std::string nome, double x, double y, double largura, std::string campo,
                       std::string mascara = "#,0.00", Fonte fonte = Negrito(9))
{
    Elemento e =
        CampoDe(std::move(nome), x, y, largura, std::move(campo), std::move(mascara), Alinhamento::Direita, fonte);
    e.agregado = Agregado::Soma;
    return e;
}

inline Elemento Regua(std::string nome, double y, double largura, double x = 0)
{
    return Componente(TipoElemento::Linha, std::move(nome), x, y, largura, 0.3);
}

inline Elemento VariavelDe(std::string nome, double x, double y, double largura, Variavel variavel,
                           std::string prefixo = {}, Alinhamento alinhamento = Alinhamento::Direita,
                           Fonte fonte = Tamanho(8))
{
    // The prefix is kept in `texto`, the text a variable prints before its value.
    Elemento e = Rotulo(std::move(nome), x, y, largura, std::move(prefixo), fonte, alinhamento);
    e.tipo = TipoElemento::Variavel;
    e.variavel = variavel;
    return e;
}

// The usual page footer: a rule and "Página n de m" at the right.
inline Banda RodapeDePaginas(double largura, std::string nome = "ppFooterBand1")
{
    Banda b;
    b.nome = std::move(nome);
    b.altura = 6;
    b.adiciona(Regua("ppLinhaRodape", 0.5, largura));
    // The box ends at the given width: for 190 mm it starts at 130 and spans 60. Its 8-point font
    // makes it 4 mm high, so it ends at 5.5, inside the 6 mm band.
    b.adiciona(VariavelDe("ppNumeroPagina", largura - 60, 1.5, 60, Variavel::PaginaDeTotal));
    return b;
}

}  // namespace audesp::relatorio
