#pragma once

#include "xml/TXMLNodeCollection.h"
#include "xml/XmlRef.h"
#include "xml/XmlValor.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace audesp {

// The lists of simple values (`TXMLStringAte100_tList`, `TXMLAno4_tList` and the like): their items
// are plain elements named by the item tag, each holding one value (a text, or a 32-bit integer in
// plain decimal digits), with no class of their own. Add and Insert place the new item as
// TXMLNodeCollection does, write the value and return the item; Items reads the value of the item
// at an index (from 0).
//
// Errors: those of TXMLNodeCollection; ErroXml (ConteudoNaoTexto) for an item that holds elements;
// for integers, ErroConversao when an item's text is not a 32-bit decimal integer.
template <class Valor>
class TXMLListaDeValores : public TXMLNodeCollection {
    static_assert(std::is_same_v<Valor, std::string> || std::is_same_v<Valor, std::int32_t>);
    using Argumento = std::conditional_t<std::is_same_v<Valor, std::string>, std::string_view, std::int32_t>;

public:
    using TXMLNodeCollection::TXMLNodeCollection;

    XmlRef<TXMLNode> Add(Argumento valor) { return ComValor(NovoItem(), valor); }
    XmlRef<TXMLNode> Insert(int posicao, Argumento valor) { return ComValor(NovoItemEm(posicao), valor); }
    Valor Items(int indice)
    {
        if constexpr (std::is_same_v<Valor, std::string>)
            return ItemEm(indice).Text();
        else
            return InteiroDoTexto(ItemEm(indice).Text());
    }

private:
    static XmlRef<TXMLNode> ComValor(TXMLNode& item, Argumento valor)
    {
        if constexpr (std::is_same_v<Valor, std::string>)
            item.SetText(valor);
        else
            item.SetText(TextoDoInteiro(valor));
        return XmlRef<TXMLNode>(&item);
    }
};

using TXMLListaDeTextos = TXMLListaDeValores<std::string>;
using TXMLListaDeInteiros = TXMLListaDeValores<std::int32_t>;

}  // namespace audesp
