#pragma once

// Fills every element of a monthly model by its rows (the run-time description), and checks every
// element through the typed accessors that the same tables generate: what the generic access wrote
// must be what each Get<element> reads, in the four monthly units.

#include "xml/tribunal/AUDESP_CADASTROSCONTABEIS_2014_A.h"
#include "xml/tribunal/AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A.h"
#include "xml/tribunal/AUDESP_CONTASCORRENTES_2021_A.h"
#include "xml/tribunal/UContasContabeis.h"

#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace audesp::teste::preenchimento {

// One value per row, made from the row's name, so that each element holds its own: accents and the
// typographic characters of Windows-1252 in the texts, to see them through the file writer.
// Letters of ISO-8859-1 only, so the text reads back as it was written.
inline std::string TextoDe(std::string_view nome) { return "Ação «" + std::string(nome) + "» nº 15"; }
inline std::int32_t InteiroDe(std::string_view nome)
{
    return static_cast<std::int32_t>(nome.size() * 1000 + static_cast<unsigned char>(nome.front()));
}
inline Decimal QuantiaDe(std::string_view nome)
{
    return Decimal::fromScaled(static_cast<__int128>(nome.size()) * 1001 + 5, 1);
}
inline Date DataDe(std::string_view nome)
{
    return Date(2024, 1 + static_cast<int>(nome.size() % 12), 1 + static_cast<unsigned char>(nome.back()) % 28);
}

// Every row of the node's class: values written, complex children filled, one item added to each list.
inline void PreenchePelasLinhas(TXMLNode& no)
{
    const auto& campos = no.Tipo().campos;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const XmlCampo& campo = campos[i];
        const int indice = static_cast<int>(i);
        const std::string texto = TextoDe(campo.nome);
        switch (campo.especie) {
        case XmlEspecie::Texto:
        case XmlEspecie::Atributo:
            no.GravaCampo(indice, std::string_view(texto));
            break;
        case XmlEspecie::Inteiro:
        case XmlEspecie::Inteiro64:
        case XmlEspecie::AtributoInteiro:
            no.GravaCampo(indice, std::int64_t{InteiroDe(campo.nome)});
            break;
        case XmlEspecie::Valor:
            no.GravaCampo(indice, QuantiaDe(campo.nome));
            break;
        case XmlEspecie::Data:
            no.GravaCampo(indice, DataDe(campo.nome));
            break;
        case XmlEspecie::Complexo:
            PreenchePelasLinhas(*no.FilhoDoCampo(indice));
            break;
        case XmlEspecie::Lista:
            PreenchePelasLinhas(*no.NovoItemDoCampo(indice));
            break;
        case XmlEspecie::ListaDeTextos:
            no.NovoItemDoCampo(indice, std::string_view(texto));
            break;
        case XmlEspecie::ListaDeInteiros:
            no.NovoItemDoCampo(indice, std::int64_t{InteiroDe(campo.nome)});
            break;
        }
    }
}

// The element nodes below and including `no`.
inline std::size_t ContaElementos(const xmlNode* no)
{
    if (no == nullptr) return 0;
    std::size_t total = 1;
    for (const xmlNode* f = no->children; f != nullptr; f = f->next)
        if (f->type == XML_ELEMENT_NODE) total += ContaElementos(f);
    return total;
}

// The elements PreenchePelasLinhas makes below a node of the class, the node included.
inline std::size_t ElementosPreenchidos(const XmlTipo& tipo)
{
    std::size_t total = 1;
    for (const XmlCampo& campo : tipo.campos) {
        if (campo.atributo()) continue;
        total += campo.tipo != nullptr ? ElementosPreenchidos(*campo.tipo) : 1;
    }
    return total;
}

// ---- the typed check, one overload per class, generated from the unit's tables -------------------

#define CONFERE_LINHA(K, ...) CONFERE_##K(__VA_ARGS__)
#define CONFERE_TEXTO(N, TAG) EXPECT_EQ(no->Get##N(), TextoDe(#N)) << TAG;
#define CONFERE_INTEIRO(N, TAG) EXPECT_EQ(no->Get##N(), InteiroDe(#N)) << TAG;
#define CONFERE_VALOR(N, TAG) EXPECT_EQ(no->Get##N(), QuantiaDe(#N).toString(2)) << TAG;
#define CONFERE_DATA(N, TAG) EXPECT_EQ(no->Get##N(), DataDe(#N).toISO()) << TAG;
#define CONFERE_COMPLEXO(N, TAG, C) Confere(no->Get##N());
#define CONFERE_COMPLEXO_REG(N, TAG, C, REG) Confere(no->Get##N());
#define CONFERE_LISTA(N, TAG, I)                                                                                       \
    if (no->Get##N()->Count() != 1)                                                                                    \
        ADD_FAILURE() << TAG << ": " << no->Get##N()->Count() << " itens";                                             \
    else                                                                                                               \
        Confere(no->Get##N()->Item(0));
#define CONFERE_LISTA_TEXTO(N, TAG, L, IL)                                                                             \
    EXPECT_EQ(no->Get##N()->Count(), 1) << TAG;                                                                        \
    if (no->Get##N()->Count() == 1) EXPECT_EQ(no->Get##N()->Items(0), TextoDe(#N)) << TAG;
#define CONFERE_LISTA_INTEIRO(N, TAG, L, IL)                                                                           \
    EXPECT_EQ(no->Get##N()->Count(), 1) << TAG;                                                                        \
    if (no->Get##N()->Count() == 1) EXPECT_EQ(no->Get##N()->Items(0), InteiroDe(#N)) << TAG;
#define CONFERE_ATRIBUTO(N, TAG) EXPECT_EQ(no->Get##N(), TextoDe(#N)) << TAG;
#define CONFERE_ATRIBUTO_INTEIRO(N, TAG) EXPECT_EQ(no->Get##N(), InteiroDe(#N)) << TAG;

#define CONFERE_T(P, C, I)                                                                                             \
    inline void Confere(I no)                                                                                          \
    {                                                                                                                  \
        SCOPED_TRACE(#C);                                                                                              \
        P##_##C(CONFERE_LINHA)                                                                                         \
    }
#define CONFERE_D(P, C, I, B)                                                                                          \
    inline void Confere(I no)                                                                                          \
    {                                                                                                                  \
        SCOPED_TRACE(#C);                                                                                              \
        P##_##B(CONFERE_LINHA) P##_##C(CONFERE_LINHA)                                                                  \
    }

namespace contas_correntes {
using namespace AUDESP_CONTASCORRENTES_2021_A;
XMLCC_TIPOS(CONFERE_T, CONFERE_D)
}  // namespace contas_correntes
namespace balancete {
using namespace UContasContabeis;
XMLCB_TIPOS(CONFERE_T, CONFERE_D)
}  // namespace balancete
namespace cadastros {
using namespace AUDESP_CADASTROSCONTABEIS_2014_A;
XMLCAD_TIPOS(CONFERE_T, CONFERE_D)
}  // namespace cadastros
namespace conciliacoes {
using namespace AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A;
XMLCON_TIPOS(CONFERE_T, CONFERE_D)
}  // namespace conciliacoes

// The whole document of each unit, from its root.
inline void ConfereContasCorrentes(TXMLDocument& documento)
{
    contas_correntes::Confere(documento.GetDocBinding<AUDESP_CONTASCORRENTES_2021_A::TXMLCCDetalheMovimentoMensal_t>(
        "DetalheMovimentoMensal"));
}
inline void ConfereBalancete(TXMLDocument& documento)
{
    balancete::Confere(
        documento.GetDocBinding<UContasContabeis::TXMLBalanceteContabilGeral_t>("BalanceteContabilGeral"));
}
inline void ConfereCadastros(TXMLDocument& documento)
{
    cadastros::Confere(
        documento.GetDocBinding<AUDESP_CADASTROSCONTABEIS_2014_A::TXMLCadastrosContabeis_t>("CadastrosContabeis"));
}
inline void ConfereConciliacoes(TXMLDocument& documento)
{
    conciliacoes::Confere(
        documento.GetDocBinding<AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A::TXMLConciliacoesBancarias_t>(
            "ConciliacoesBancarias"));
}

// The four monthly units, each with the check of its whole document, for the table tests.
struct CasoUnidade {
    const char* nome;
    const XmlUnidade* unidade;
    void (*confere)(TXMLDocument&);
    friend void PrintTo(const CasoUnidade& caso, std::ostream* saida) { *saida << caso.nome; }
};

inline std::vector<CasoUnidade> UnidadesMensais()
{
    return {
        {"ContasCorrentes", &AUDESP_CONTASCORRENTES_2021_A::unidade, ConfereContasCorrentes},
        {"Balancete", &UContasContabeis::unidade, ConfereBalancete},
        {"Cadastros", &AUDESP_CADASTROSCONTABEIS_2014_A::unidade, ConfereCadastros},
        {"Conciliacoes", &AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A::unidade, ConfereConciliacoes},
    };
}

}  // namespace audesp::teste::preenchimento
