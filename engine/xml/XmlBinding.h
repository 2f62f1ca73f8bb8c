#pragma once

// The binding classes of a court schema are written once, as tables, in a ".def" file of this folder;
// the macros below turn the tables into the classes (in the unit's header) and into their run-time
// descriptions (in the unit's source). A unit with prefix P (unique per unit) has:
//
//   #define P_NOME "AUDESP_..."           the unit's name
//   #define P_RAIZ(R) R("root tag", TXMLRoot_t)
//   #define P_NAMESPACES(N, U)  N("prefix", "path below the court's base") U("prefix", "whole URI") ...
//       the namespaces its documents declare on the root, in order ("" is the default namespace);
//   #define P_ESQUEMA(E) E("prefix", "folder") or E("prefix", "folder", "text before ../")
//       or E("prefix", "folder", "", "./")
//       where its documents' xsi:schemaLocation points: the namespace of the prefix, then
//       "../folder/<schema name>.XSD" (or the way up given last: "./folder/...") (the unit's
//       `esquema`, used by IniciaDocumento);
//   #define P_TIPOS(T, D)  T(P, TXMLClass, IXMLClass) ... D(P, TXMLClass, IXMLClass, TXMLBase) ...
//       one entry per class, named literally (a search for the class lands here), children before the
//       classes that use them; D derives from the class TXMLBase (itself a T entry, listed earlier: one
//       level of derivation). Every entry also declares the list class TXMLClassList / IXMLClassList;
//   #define P_TXMLClass(X)  X(KIND, Name, "tag", ...) ...
//       the elements and attributes of the class, in the order of its accessors.
//
// Kinds of a row (Name gives the accessors Get<Name> and Set<Name>):
//   TEXTO(Name, "tag")              Get -> string, Set(string)
//   INTEIRO(Name, "tag")            Get -> int32 (ErroConversao on a non-integer text), Set(int32) writing
//                                   plain decimal digits
//   INTEIRO64(Name, "tag")          the same with an int64 value
//   VALOR(Name, "tag")              an amount in a text element: as TEXTO, plus Set(Decimal[, rounding])
//                                   writing two decimals and a point
//   DATA(Name, "tag")               a date in a text element: as TEXTO, plus Set(Date) writing YYYY-MM-DD
//   COMPLEXO(Name, "tag", TXMLChild)
//                                   Get -> IXMLChild, the child created when missing; "tag" is registered
//                                   for TXMLChild
//   COMPLEXO_REG(Name, "tag", TXMLChild, "registered tag")
//                                   the same, registering another tag (a local name, say)
//   LISTA(Name, "item tag", TXMLItem)
//                                   Get -> IXMLItemList, held in the field F<Name>; the item tag is
//                                   registered for TXMLItem
//   LISTA_TEXTO(Name, "item tag", TXMLSomeList, IXMLSomeList)
//   LISTA_INTEIRO(Name, "item tag", TXMLSomeList, IXMLSomeList)
//                                   Get -> the list of simple values, held in F<Name> (TXMLListaDeValores.h)
//   ATRIBUTO(Name, "name")          Get / Set(string) on an unprefixed attribute
//   ATRIBUTO_INTEIRO(Name, "name")  the same with an int32 value
//
// Registrations follow the table order of the COMPLEXO and LISTA rows. Every row is also described at
// run time (XmlTipo::campos), so that generic code reads and writes it by its index (TXMLNode's
// LeCampo, GravaCampo...).

#include "common/DataHora.h"
#include "common/Decimal.h"
#include "xml/TXMLDocument.h"
#include "xml/TXMLListaDeValores.h"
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

// ---- forward declarations, interface and list names ----------------------------------------------
#define XML_T_ANTECIPA(P, C, I)                                                                                        \
    class C;                                                                                                           \
    using I = ::audesp::XmlRef<C>;                                                                                     \
    using C##List = ::audesp::TXMLNodeCollectionOf<C>;                                                                 \
    using I##List = ::audesp::XmlRef<C##List>;
#define XML_D_ANTECIPA(P, C, I, B) XML_T_ANTECIPA(P, C, I)

// The classes of the lists of simple values, named by their rows.
#define XML_X_LISTAS(K, ...) XML_LISTAS_##K(__VA_ARGS__)
#define XML_LISTAS_TEXTO(N, TAG)
#define XML_LISTAS_INTEIRO(N, TAG)
#define XML_LISTAS_INTEIRO64(N, TAG)
#define XML_LISTAS_VALOR(N, TAG)
#define XML_LISTAS_DATA(N, TAG)
#define XML_LISTAS_COMPLEXO(N, TAG, C)
#define XML_LISTAS_COMPLEXO_REG(N, TAG, C, REG)
#define XML_LISTAS_LISTA(N, TAG, I)
#define XML_LISTAS_LISTA_TEXTO(N, TAG, L, IL)                                                                          \
    using L = ::audesp::TXMLListaDeTextos;                                                                             \
    using IL = ::audesp::XmlRef<L>;
#define XML_LISTAS_LISTA_INTEIRO(N, TAG, L, IL)                                                                        \
    using L = ::audesp::TXMLListaDeInteiros;                                                                           \
    using IL = ::audesp::XmlRef<L>;
#define XML_LISTAS_ATRIBUTO(N, TAG)
#define XML_LISTAS_ATRIBUTO_INTEIRO(N, TAG)
#define XML_T_LISTAS(P, C, I) P##_##C(XML_X_LISTAS)
#define XML_D_LISTAS(P, C, I, B) P##_##C(XML_X_LISTAS)

// ---- accessors -----------------------------------------------------------------------------------
#define XML_X_ACESSOR(K, ...) XML_ACESSOR_##K(__VA_ARGS__)
#define XML_ACESSOR_TEXTO(N, TAG)                                                                                      \
    std::string Get##N() { return LerTexto(slot_##N); }                                                                \
    void Set##N(std::string_view valor) { GravarTexto(slot_##N, valor); }
#define XML_ACESSOR_INTEIRO(N, TAG)                                                                                    \
    std::int32_t Get##N() { return LerInteiro(slot_##N); }                                                             \
    void Set##N(std::int32_t valor) { GravarInteiro(slot_##N, valor); }
#define XML_ACESSOR_INTEIRO64(N, TAG)                                                                                  \
    std::int64_t Get##N() { return LerInteiro64(slot_##N); }                                                           \
    void Set##N(std::int64_t valor) { GravarInteiro64(slot_##N, valor); }
#define XML_ACESSOR_VALOR(N, TAG)                                                                                      \
    XML_ACESSOR_TEXTO(N, TAG)                                                                                          \
    void Set##N(const ::audesp::Decimal& valor,                                                                        \
                ::audesp::Arredondamento regra = ::audesp::Arredondamento::MeioParaCima)                               \
    {                                                                                                                  \
        GravarValor(slot_##N, valor, regra);                                                                           \
    }
#define XML_ACESSOR_DATA(N, TAG)                                                                                       \
    XML_ACESSOR_TEXTO(N, TAG)                                                                                          \
    void Set##N(const ::audesp::Date& data) { GravarData(slot_##N, data); }
#define XML_ACESSOR_COMPLEXO(N, TAG, C)                                                                                \
    ::audesp::XmlRef<C> Get##N() { return Filho<C>(slot_##N); }
#define XML_ACESSOR_COMPLEXO_REG(N, TAG, C, REG) XML_ACESSOR_COMPLEXO(N, TAG, C)
#define XML_ACESSOR_LISTA(N, TAG, I)                                                                                   \
    ::audesp::XmlRef<I##List> Get##N() { return ::audesp::XmlRef<I##List>(&F##N); }
#define XML_ACESSOR_LISTA_TEXTO(N, TAG, L, IL)                                                                         \
    IL Get##N() { return IL(&F##N); }
#define XML_ACESSOR_LISTA_INTEIRO(N, TAG, L, IL) XML_ACESSOR_LISTA_TEXTO(N, TAG, L, IL)
#define XML_ACESSOR_ATRIBUTO(N, TAG)                                                                                   \
    std::string Get##N() const { return GetAttribute(TAG); }                                                           \
    void Set##N(std::string_view valor) { SetAttribute(TAG, valor); }
#define XML_ACESSOR_ATRIBUTO_INTEIRO(N, TAG)                                                                           \
    std::int32_t Get##N() const { return LerAtributoInteiro(TAG); }                                                    \
    void Set##N(std::int32_t valor) { GravarAtributoInteiro(TAG, valor); }

// ---- element slots (one per element the accessors address, after those of the base) ------------
#define XML_X_SLOT(K, ...) XML_SLOT_##K(__VA_ARGS__)
#define XML_SLOT_TEXTO(N, TAG) slot_##N,
#define XML_SLOT_INTEIRO(N, TAG) slot_##N,
#define XML_SLOT_INTEIRO64(N, TAG) slot_##N,
#define XML_SLOT_VALOR(N, TAG) slot_##N,
#define XML_SLOT_DATA(N, TAG) slot_##N,
#define XML_SLOT_COMPLEXO(N, TAG, C) slot_##N,
#define XML_SLOT_COMPLEXO_REG(N, TAG, C, REG) slot_##N,
#define XML_SLOT_LISTA(N, TAG, I)
#define XML_SLOT_LISTA_TEXTO(N, TAG, L, IL)
#define XML_SLOT_LISTA_INTEIRO(N, TAG, L, IL)
#define XML_SLOT_ATRIBUTO(N, TAG)
#define XML_SLOT_ATRIBUTO_INTEIRO(N, TAG)

// ---- list fields and the functions that reach them from a plain node ----------------------------
#define XML_X_CAMPO(K, ...) XML_CAMPO_##K(__VA_ARGS__)
#define XML_CAMPO_TEXTO(N, TAG)
#define XML_CAMPO_INTEIRO(N, TAG)
#define XML_CAMPO_INTEIRO64(N, TAG)
#define XML_CAMPO_VALOR(N, TAG)
#define XML_CAMPO_DATA(N, TAG)
#define XML_CAMPO_COMPLEXO(N, TAG, C)
#define XML_CAMPO_COMPLEXO_REG(N, TAG, C, REG)
#define XML_CAMPO_LISTA(N, TAG, I) I##List F##N{*this, TAG};
#define XML_CAMPO_LISTA_TEXTO(N, TAG, L, IL) L F##N{*this, TAG};
#define XML_CAMPO_LISTA_INTEIRO(N, TAG, L, IL) L F##N{*this, TAG};
#define XML_CAMPO_ATRIBUTO(N, TAG)
#define XML_CAMPO_ATRIBUTO_INTEIRO(N, TAG)

#define XML_X_ALCANCE(K, ...) XML_ALCANCE_##K(__VA_ARGS__)
#define XML_ALCANCE_TEXTO(N, TAG)
#define XML_ALCANCE_INTEIRO(N, TAG)
#define XML_ALCANCE_INTEIRO64(N, TAG)
#define XML_ALCANCE_VALOR(N, TAG)
#define XML_ALCANCE_DATA(N, TAG)
#define XML_ALCANCE_COMPLEXO(N, TAG, C)
#define XML_ALCANCE_COMPLEXO_REG(N, TAG, C, REG)
#define XML_ALCANCE_LISTA(N, TAG, I) XML_ALCANCE_DE_LISTA_(N)
#define XML_ALCANCE_LISTA_TEXTO(N, TAG, L, IL) XML_ALCANCE_DE_LISTA_(N)
#define XML_ALCANCE_LISTA_INTEIRO(N, TAG, L, IL) XML_ALCANCE_DE_LISTA_(N)
#define XML_ALCANCE_ATRIBUTO(N, TAG)
#define XML_ALCANCE_ATRIBUTO_INTEIRO(N, TAG)
#define XML_ALCANCE_DE_LISTA_(N)                                                                                       \
    static ::audesp::TXMLNodeCollection& Lista_##N(::audesp::TXMLNode& no)                                             \
    {                                                                                                                  \
        return static_cast<ClasseDaTabela&>(no).F##N;                                                                  \
    }

#define XML_CLASSE_(C, BASE, ELEMENTOS)                                                                                \
    class C : public BASE {                                                                                            \
    public:                                                                                                            \
        using ClasseBase = BASE;                                                                                       \
        static const ::audesp::XmlTipo tipo;                                                                           \
        C(::audesp::TXMLDocument& documento, xmlNode* no, const ::audesp::XmlTipo& tipoDoObjeto = tipo)                \
            : BASE(documento, no, tipoDoObjeto)                                                                        \
        {                                                                                                              \
        }                                                                                                              \
        ELEMENTOS(XML_X_ACESSOR)                                                                                       \
                                                                                                                       \
    protected:                                                                                                         \
        using ClasseDaTabela = C;                                                                                      \
        enum : int { slotAnterior_ = BASE::SlotFim - 1, ELEMENTOS(XML_X_SLOT) SlotFim };                               \
        ELEMENTOS(XML_X_ALCANCE)                                                                                       \
                                                                                                                       \
    private:                                                                                                           \
        static const ::audesp::XmlCampo campos_[];                                                                     \
        ELEMENTOS(XML_X_CAMPO)                                                                                         \
    };
#define XML_T_CLASSE(P, C, I) XML_CLASSE_(C, ::audesp::TXMLNode, P##_##C)
#define XML_D_CLASSE(P, C, I, B)                                                                                       \
    static_assert(std::is_same_v<B::ClasseBase, ::audesp::TXMLNode>,                                                   \
                  #C ": a derived type must derive from a type without base");                                         \
    XML_CLASSE_(C, B, P##_##C)

// The header part of a unit: inside the unit's namespace, XML_DECLARA_UNIDADE(P).
#define XML_DECLARA_UNIDADE(P)                                                                                         \
    extern const ::audesp::XmlUnidade unidade;                                                                         \
    extern const ::audesp::XmlEsquema esquema;                                                                         \
    P##_TIPOS(XML_T_ANTECIPA, XML_D_ANTECIPA) P##_TIPOS(XML_T_LISTAS, XML_D_LISTAS)                                    \
        P##_TIPOS(XML_T_CLASSE, XML_D_CLASSE)

// ---- run-time descriptions (the unit's source) ---------------------------------------------------
#define XML_X_NOME(K, ...) XML_NOME_##K(__VA_ARGS__)
#define XML_NOME_TEXTO(N, TAG) TAG,
#define XML_NOME_INTEIRO(N, TAG) TAG,
#define XML_NOME_INTEIRO64(N, TAG) TAG,
#define XML_NOME_VALOR(N, TAG) TAG,
#define XML_NOME_DATA(N, TAG) TAG,
#define XML_NOME_COMPLEXO(N, TAG, C) TAG,
#define XML_NOME_COMPLEXO_REG(N, TAG, C, REG) TAG,
#define XML_NOME_LISTA(N, TAG, I)
#define XML_NOME_LISTA_TEXTO(N, TAG, L, IL)
#define XML_NOME_LISTA_INTEIRO(N, TAG, L, IL)
#define XML_NOME_ATRIBUTO(N, TAG)
#define XML_NOME_ATRIBUTO_INTEIRO(N, TAG)

#define XML_X_REGISTRO(K, ...) XML_REGISTRO_##K(__VA_ARGS__)
#define XML_REGISTRO_TEXTO(N, TAG)
#define XML_REGISTRO_INTEIRO(N, TAG)
#define XML_REGISTRO_INTEIRO64(N, TAG)
#define XML_REGISTRO_VALOR(N, TAG)
#define XML_REGISTRO_DATA(N, TAG)
#define XML_REGISTRO_COMPLEXO(N, TAG, C) ::audesp::XmlRegistro{TAG, &C::tipo},
#define XML_REGISTRO_COMPLEXO_REG(N, TAG, C, REG) ::audesp::XmlRegistro{REG, &C::tipo},
#define XML_REGISTRO_LISTA(N, TAG, I) ::audesp::XmlRegistro{TAG, &I::tipo},
#define XML_REGISTRO_LISTA_TEXTO(N, TAG, L, IL)
#define XML_REGISTRO_LISTA_INTEIRO(N, TAG, L, IL)
#define XML_REGISTRO_ATRIBUTO(N, TAG)
#define XML_REGISTRO_ATRIBUTO_INTEIRO(N, TAG)

#define XML_X_DESCRITO(K, ...) XML_DESCRITO_##K(__VA_ARGS__)
#define XML_DESCRITO_(N, TAG, ESPECIE, TIPO, SLOT, LISTA)                                                              \
    ::audesp::XmlCampo{#N, TAG, ::audesp::XmlEspecie::ESPECIE, TIPO, SLOT, LISTA},
#define XML_DESCRITO_TEXTO(N, TAG) XML_DESCRITO_(N, TAG, Texto, nullptr, slot_##N, nullptr)
#define XML_DESCRITO_INTEIRO(N, TAG) XML_DESCRITO_(N, TAG, Inteiro, nullptr, slot_##N, nullptr)
#define XML_DESCRITO_INTEIRO64(N, TAG) XML_DESCRITO_(N, TAG, Inteiro64, nullptr, slot_##N, nullptr)
#define XML_DESCRITO_VALOR(N, TAG) XML_DESCRITO_(N, TAG, Valor, nullptr, slot_##N, nullptr)
#define XML_DESCRITO_DATA(N, TAG) XML_DESCRITO_(N, TAG, Data, nullptr, slot_##N, nullptr)
#define XML_DESCRITO_COMPLEXO(N, TAG, C) XML_DESCRITO_(N, TAG, Complexo, &C::tipo, slot_##N, nullptr)
#define XML_DESCRITO_COMPLEXO_REG(N, TAG, C, REG) XML_DESCRITO_COMPLEXO(N, TAG, C)
#define XML_DESCRITO_LISTA(N, TAG, I) XML_DESCRITO_(N, TAG, Lista, &I::tipo, -1, &Lista_##N)
#define XML_DESCRITO_LISTA_TEXTO(N, TAG, L, IL) XML_DESCRITO_(N, TAG, ListaDeTextos, nullptr, -1, &Lista_##N)
#define XML_DESCRITO_LISTA_INTEIRO(N, TAG, L, IL) XML_DESCRITO_(N, TAG, ListaDeInteiros, nullptr, -1, &Lista_##N)
#define XML_DESCRITO_ATRIBUTO(N, TAG) XML_DESCRITO_(N, TAG, Atributo, nullptr, -1, nullptr)
#define XML_DESCRITO_ATRIBUTO_INTEIRO(N, TAG) XML_DESCRITO_(N, TAG, AtributoInteiro, nullptr, -1, nullptr)

// Each array starts with a placeholder so that a type without elements or registrations still has one.
#define XML_DESCRICAO_(C, BASETIPO, NOMES, REGISTROS, CAMPOS)                                                          \
    namespace {                                                                                                        \
    constexpr std::string_view elementos_##C[] = {"", NOMES};                                                          \
    constexpr ::audesp::XmlRegistro registros_##C[] = {::audesp::XmlRegistro{}, REGISTROS};                            \
    }                                                                                                                  \
    constinit const ::audesp::XmlCampo C::campos_[] = {::audesp::XmlCampo{}, CAMPOS};                                  \
    constinit const ::audesp::XmlTipo C::tipo = {                                                                      \
        #C,                                                                                                            \
        BASETIPO,                                                                                                      \
        std::span<const std::string_view>(elementos_##C).subspan(1),                                                   \
        std::span<const ::audesp::XmlRegistro>(registros_##C).subspan(1),                                              \
        std::span<const ::audesp::XmlCampo>(campos_).subspan(1),                                                       \
        &unidade,                                                                                                      \
        [](::audesp::TXMLDocument& documento, xmlNode* no) -> ::audesp::TXMLNode* {                                    \
            return documento.Constroi<C>(no);                                                                          \
        },                                                                                                             \
        ::audesp::TemNomesLocaisRepetidos(std::span<const std::string_view>(elementos_##C).subspan(1))};
#define XML_T_DESCRICAO(P, C, I)                                                                                       \
    XML_DESCRICAO_(C, &::audesp::TXMLNode::tipo, P##_##C(XML_X_NOME), P##_##C(XML_X_REGISTRO), P##_##C(XML_X_DESCRITO))
#define XML_D_DESCRICAO(P, C, I, B)                                                                                    \
    XML_DESCRICAO_(C, &B::tipo, P##_##B(XML_X_NOME) P##_##C(XML_X_NOME), P##_##C(XML_X_REGISTRO),                      \
                   P##_##B(XML_X_DESCRITO) P##_##C(XML_X_DESCRITO))

#define XML_NS_TRIBUNAL_(PREFIXO, CAMINHO) ::audesp::XmlNamespace{PREFIXO, CAMINHO, true},
#define XML_NS_URI_(PREFIXO, URI) ::audesp::XmlNamespace{PREFIXO, URI, false},
#define XML_RAIZ_(TAG, C) TAG, &C::tipo
#define XML_ESQUEMA_(PREFIXO, PASTA, ...) PREFIXO, PASTA, "" __VA_ARGS__

// The source part of a unit: inside the unit's namespace, XML_DEFINE_UNIDADE(P); a unit whose
// unprefixed list items stay as registered (XmlUnidade::itensComoRegistrados) uses
// XML_DEFINE_UNIDADE_ITENS_COMO_REGISTRADOS(P).
#define XML_DEFINE_UNIDADE(P) XML_DEFINE_UNIDADE_(P, false)
#define XML_DEFINE_UNIDADE_ITENS_COMO_REGISTRADOS(P) XML_DEFINE_UNIDADE_(P, true)
#define XML_DEFINE_UNIDADE_(P, ITENS)                                                                                  \
    P##_TIPOS(XML_T_DESCRICAO, XML_D_DESCRICAO) namespace                                                              \
    {                                                                                                                  \
        constexpr ::audesp::XmlNamespace namespaces_[] = {P##_NAMESPACES(XML_NS_TRIBUNAL_, XML_NS_URI_)};              \
    }                                                                                                                  \
    constinit const ::audesp::XmlUnidade unidade = {P##_NOME, P##_RAIZ(XML_RAIZ_),                                     \
                                                    std::span<const ::audesp::XmlNamespace>(namespaces_), ITENS};      \
    constinit const ::audesp::XmlEsquema esquema = {&unidade, P##_ESQUEMA(XML_ESQUEMA_)};
