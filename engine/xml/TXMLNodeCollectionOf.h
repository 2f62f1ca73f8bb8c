#pragma once

#include "xml/TXMLNodeCollection.h"
#include "xml/XmlRef.h"

namespace audesp {

// The list class of one item class T (`TXMLCC_DisponibilidadeFinanceira_tList` and the like): the
// operations of TXMLNodeCollection plus Add, Insert and Item returning the item interface. Throws
// ErroXml (InterfaceIncompativel) when an item's element is not bound to T, as well as the errors of
// TXMLNodeCollection.
template <class T>
class TXMLNodeCollectionOf : public TXMLNodeCollection {
public:
    using TXMLNodeCollection::TXMLNodeCollection;

    XmlRef<T> Add() { return NovoItem().template As<T>(); }
    XmlRef<T> Insert(int posicao) { return NovoItemEm(posicao).template As<T>(); }
    XmlRef<T> Item(int indice) { return ItemEm(indice).template As<T>(); }
    // The bid documents' name of the same.
    XmlRef<T> Items(int indice) { return Item(indice); }
};

}  // namespace audesp
