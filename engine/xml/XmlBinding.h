#pragma once

// The binding classes of a court schema are written once, as a table, in a ".def" file of this folder;
// the macros below turn that table into the classes (in the unit's header) and into their static
// descriptions (in the unit's source). A table has:
//
//   #define P_TIPOS(T, D)  T(P, Stem) ... D(P, Stem, BaseStem) ...
//       one entry per complex type, children before the types that use them; D derives from the
//       type BaseStem (itself a T entry, listed earlier: one level of derivation);
//   #define P_Stem(X)      X(KIND, Name, "tag", ...) ...
//       the elements and attributes of type Stem, in the order of its accessors.
//
// P is the unit's prefix (unique per unit). A type Stem gives the class TXML<Stem>, its interface
// IXML<Stem>, and, for each list of items of that type, TXML<Stem>List / IXML<Stem>List. Kinds:
//
//   TEXTO(Name, "tag")              Get<Name>() -> string, Set<Name>(string)
//   INTEIRO(Name, "tag")            Get<Name>() -> int32 (ErroConversao on a non-integer text),
//                                   Set<Name>(int32) writing plain decimal digits
//   VALOR(Name, "tag")              a text element holding an amount: as TEXTO, plus
//                                   Set<Name>(Decimal[, rounding]) writing two decimals and a point
//   DATA(Name, "tag")               a text element holding a date: as TEXTO, plus Set<Name>(Date)
//                                   writing YYYY-MM-DD
//   COMPLEXO(Name, "tag", Stem)     Get<Name>() -> IXML<Stem>, the child created when missing;
//                                   "tag" is registered for TXML<Stem>
//   COMPLEXO_REG(Name, "tag", Stem, "registered tag")
//                                   the same, registering another tag (a local name, say)
//   LISTA(Name, "item tag", Stem)   Get<Name>() -> IXML<Stem>List, held in the field F<Name>; the item
//                                   tag is registered for TXML<Stem>
//   ATRIBUTO(Name, "name")          Get<Name>() / Set<Name>(string) on an unprefixed attribute
//   ATRIBUTO_INTEIRO(Name, "name")  the same with an int32 value
//
// Registrations follow the table order of the COMPLEXO and LISTA rows.

#include "common/DataHora.h"
#include "common/Decimal.h"
#include "xml/TXMLDocument.h"
#include "xml/TXMLNode.h"
#include "xml/TXMLNodeCollectionOf.h"
#include "xml/XmlRef.h"
#include "xml/XmlTipo.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// ---- forward declarations and interface names -------------------------------------------------
#define XML_T_ANTECIPA(P, S)                                                                      \
    class TXML##S;                                                                                \
    using IXML##S = ::audesp::XmlRef<TXML##S>;
#define XML_D_ANTECIPA(P, S, B) XML_T_ANTECIPA(P, S)

#define XML_X_LISTAS(K, ...) XML_LISTAS_##K(__VA_ARGS__)
#define XML_LISTAS_TEXTO(N, TAG)
#define XML_LISTAS_INTEIRO(N, TAG)
#define XML_LISTAS_VALOR(N, TAG)
#define XML_LISTAS_DATA(N, TAG)
#define XML_LISTAS_COMPLEXO(N, TAG, C)
#define XML_LISTAS_COMPLEXO_REG(N, TAG, C, REG)
#define XML_LISTAS_ATRIBUTO(N, TAG)
#define XML_LISTAS_ATRIBUTO_INTEIRO(N, TAG)
#define XML_LISTAS_LISTA(N, TAG, I)                                                               \
    using TXML##I##List = ::audesp::TXMLNodeCollectionOf<TXML##I>;                               \
    using IXML##I##List = ::audesp::XmlRef<TXML##I##List>;
#define XML_T_LISTAS(P, S) P##_##S(XML_X_LISTAS)
#define XML_D_LISTAS(P, S, B) P##_##S(XML_X_LISTAS)

// ---- accessors -----------------------------------------------------------------------------------
#define XML_X_ACESSOR(K, ...) XML_ACESSOR_##K(__VA_ARGS__)
#define XML_ACESSOR_TEXTO(N, TAG)                                                                 \
    std::string Get##N() { return LerTexto(slot_##N); }                                           \
    void Set##N(std::string_view valor) { GravarTexto(slot_##N, valor); }
#define XML_ACESSOR_INTEIRO(N, TAG)                                                               \
    std::int32_t Get##N() { return LerInteiro(slot_##N); }                                        \
    void Set##N(std::int32_t valor) { GravarInteiro(slot_##N, valor); }
#define XML_ACESSOR_VALOR(N, TAG)                                                                 \
    XML_ACESSOR_TEXTO(N, TAG)                                                                     \
    void Set##N(const ::audesp::Decimal& valor,                                                   \
                ::audesp::Arredondamento regra = ::audesp::Arredondamento::MeioParaCima)          \
    {                                                                                             \
        GravarValor(slot_##N, valor, regra);                                                      \
    }
#define XML_ACESSOR_DATA(N, TAG)                                                                  \
    XML_ACESSOR_TEXTO(N, TAG)                                                                     \
    void Set##N(const ::audesp::Date& data) { GravarData(slot_##N, data); }
#define XML_ACESSOR_COMPLEXO(N, TAG, C)                                                           \
    IXML##C Get##N() { return Filho<TXML##C>(slot_##N); }
#define XML_ACESSOR_COMPLEXO_REG(N, TAG, C, REG) XML_ACESSOR_COMPLEXO(N, TAG, C)
#define XML_ACESSOR_LISTA(N, TAG, I)                                                              \
    IXML##I##List Get##N() { return IXML##I##List(&F##N); }
#define XML_ACESSOR_ATRIBUTO(N, TAG)                                                              \
    std::string Get##N() const { return GetAttribute(TAG); }                                      \
    void Set##N(std::string_view valor) { SetAttribute(TAG, valor); }
#define XML_ACESSOR_ATRIBUTO_INTEIRO(N, TAG)                                                      \
    std::int32_t Get##N() const { return LerAtributoInteiro(TAG); }                               \
    void Set##N(std::int32_t valor) { GravarAtributoInteiro(TAG, valor); }

// ---- element slots (one per element the accessors address, after those of the base) ------------
#define XML_X_SLOT(K, ...) XML_SLOT_##K(__VA_ARGS__)
#define XML_SLOT_TEXTO(N, TAG) slot_##N,
#define XML_SLOT_INTEIRO(N, TAG) slot_##N,
#define XML_SLOT_VALOR(N, TAG) slot_##N,
#define XML_SLOT_DATA(N, TAG) slot_##N,
#define XML_SLOT_COMPLEXO(N, TAG, C) slot_##N,
#define XML_SLOT_COMPLEXO_REG(N, TAG, C, REG) slot_##N,
#define XML_SLOT_LISTA(N, TAG, I)
#define XML_SLOT_ATRIBUTO(N, TAG)
#define XML_SLOT_ATRIBUTO_INTEIRO(N, TAG)

// ---- list fields ----------------------------------------------------------------------------------
#define XML_X_CAMPO(K, ...) XML_CAMPO_##K(__VA_ARGS__)
#define XML_CAMPO_TEXTO(N, TAG)
#define XML_CAMPO_INTEIRO(N, TAG)
#define XML_CAMPO_VALOR(N, TAG)
#define XML_CAMPO_DATA(N, TAG)
#define XML_CAMPO_COMPLEXO(N, TAG, C)
#define XML_CAMPO_COMPLEXO_REG(N, TAG, C, REG)
#define XML_CAMPO_LISTA(N, TAG, I) TXML##I##List F##N{*this, TAG};
#define XML_CAMPO_ATRIBUTO(N, TAG)
#define XML_CAMPO_ATRIBUTO_INTEIRO(N, TAG)

#define XML_CLASSE_(S, BASE, ELEMENTOS)                                                           \
    class TXML##S : public BASE {                                                                 \
    public:                                                                                       \
        using ClasseBase = BASE;                                                                  \
        static const ::audesp::XmlTipo tipo;                                                      \
        TXML##S(::audesp::TXMLDocument& documento, xmlNode* no,                                   \
                const ::audesp::XmlTipo& tipoDoObjeto = tipo)                                     \
            : BASE(documento, no, tipoDoObjeto)                                                   \
        {                                                                                         \
        }                                                                                         \
        ELEMENTOS(XML_X_ACESSOR)                                                                  \
                                                                                                  \
    protected:                                                                                    \
        enum : int { slotAnterior_ = BASE::SlotFim - 1, ELEMENTOS(XML_X_SLOT) SlotFim };          \
                                                                                                  \
    private:                                                                                      \
        ELEMENTOS(XML_X_CAMPO)                                                                    \
    };
#define XML_T_CLASSE(P, S) XML_CLASSE_(S, ::audesp::TXMLNode, P##_##S)
#define XML_D_CLASSE(P, S, B)                                                                     \
    static_assert(std::is_same_v<TXML##B::ClasseBase, ::audesp::TXMLNode>,                        \
                  "TXML" #S ": a derived type must derive from a type without base");             \
    XML_CLASSE_(S, TXML##B, P##_##S)

// The header part of a unit: inside the unit's namespace, XML_DECLARA_UNIDADE(P_TIPOS).
#define XML_DECLARA_UNIDADE(TIPOS)                                                                \
    TIPOS(XML_T_ANTECIPA, XML_D_ANTECIPA)                                                         \
    TIPOS(XML_T_LISTAS, XML_D_LISTAS)                                                             \
    TIPOS(XML_T_CLASSE, XML_D_CLASSE)

// ---- static descriptions (the unit's source) ------------------------------------------------------
#define XML_X_NOME(K, ...) XML_NOME_##K(__VA_ARGS__)
#define XML_NOME_TEXTO(N, TAG) TAG,
#define XML_NOME_INTEIRO(N, TAG) TAG,
#define XML_NOME_VALOR(N, TAG) TAG,
#define XML_NOME_DATA(N, TAG) TAG,
#define XML_NOME_COMPLEXO(N, TAG, C) TAG,
#define XML_NOME_COMPLEXO_REG(N, TAG, C, REG) TAG,
#define XML_NOME_LISTA(N, TAG, I)
#define XML_NOME_ATRIBUTO(N, TAG)
#define XML_NOME_ATRIBUTO_INTEIRO(N, TAG)

#define XML_X_REGISTRO(K, ...) XML_REGISTRO_##K(__VA_ARGS__)
#define XML_REGISTRO_TEXTO(N, TAG)
#define XML_REGISTRO_INTEIRO(N, TAG)
#define XML_REGISTRO_VALOR(N, TAG)
#define XML_REGISTRO_DATA(N, TAG)
#define XML_REGISTRO_COMPLEXO(N, TAG, C) ::audesp::XmlRegistro{TAG, &TXML##C::tipo},
#define XML_REGISTRO_COMPLEXO_REG(N, TAG, C, REG) ::audesp::XmlRegistro{REG, &TXML##C::tipo},
#define XML_REGISTRO_LISTA(N, TAG, I) ::audesp::XmlRegistro{TAG, &TXML##I::tipo},
#define XML_REGISTRO_ATRIBUTO(N, TAG)
#define XML_REGISTRO_ATRIBUTO_INTEIRO(N, TAG)

// Each array starts with a placeholder so that a type without elements or registrations still has one.
#define XML_DESCRICAO_(S, BASETIPO, NOMES, REGISTROS)                                             \
    namespace {                                                                                   \
    constexpr std::string_view elementos_##S[] = {"", NOMES};                                     \
    constexpr ::audesp::XmlRegistro registros_##S[] = {::audesp::XmlRegistro{}, REGISTROS};       \
    }                                                                                             \
    constinit const ::audesp::XmlTipo TXML##S::tipo = {                                           \
        "TXML" #S,                                                                                \
        BASETIPO,                                                                                 \
        std::span<const std::string_view>(elementos_##S).subspan(1),                              \
        std::span<const ::audesp::XmlRegistro>(registros_##S).subspan(1),                         \
        [](::audesp::TXMLDocument& documento, xmlNode* no) -> ::audesp::TXMLNode* {               \
            return documento.Constroi<TXML##S>(no);                                               \
        },                                                                                        \
        ::audesp::TemNomesLocaisRepetidos(std::span<const std::string_view>(elementos_##S).subspan(1))};
#define XML_T_DESCRICAO(P, S)                                                                     \
    XML_DESCRICAO_(S, &::audesp::TXMLNode::tipo, P##_##S(XML_X_NOME), P##_##S(XML_X_REGISTRO))
#define XML_D_DESCRICAO(P, S, B)                                                                  \
    XML_DESCRICAO_(S, &TXML##B::tipo, P##_##B(XML_X_NOME) P##_##S(XML_X_NOME), P##_##S(XML_X_REGISTRO))

// The source part of a unit: inside the unit's namespace, XML_DEFINE_UNIDADE(P_TIPOS).
#define XML_DEFINE_UNIDADE(TIPOS) TIPOS(XML_T_DESCRICAO, XML_D_DESCRICAO)
