#pragma once

#include "xml/TXMLNode.h"
#include "xml/XmlRef.h"

#include <libxml/tree.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace audesp {

// A list view over the children of one element (the owner) that bear one item tag: its items are
// the owner's direct children of that name, in document order, with no wrapper element; items of
// several lists of one owner follow each other in the order in which they were added. The list holds
// nothing of its own beyond a cache of its items, kept while only the list itself changes the owner,
// so appending and indexing cost the same however many items there are.
//
// Errors: ErroXml (IndiceLista) for an index outside 0 to Count()-1 or a negative insert position.
class TXMLNodeCollection {
public:
    // The owner's namespace is the items' namespace; `itemTag` must outlive the list (the binding
    // classes give string literals).
    TXMLNodeCollection(TXMLNode& dono, std::string_view itemTag);
    TXMLNodeCollection(const TXMLNodeCollection&) = delete;
    TXMLNodeCollection& operator=(const TXMLNodeCollection&) = delete;

    int Count();
    // The item at `indice` (from 0) as a plain node.
    XmlRef<TXMLNode> Nodes(int indice);
    // Removes every item (the owner's other children stay).
    void Clear();
    void Delete(int indice);
    // Removes the item and answers its former index; -1 (and nothing removed) when it is not an item.
    int Remove(XmlRef<TXMLNode> item);

    std::string_view ItemTag() const { return itemTag_; }
    TXMLNode& Owner() const { return *dono_; }

protected:
    // A new item, named by the item tag as written (it takes no prefix from the owner), appended after
    // the owner's last child.
    TXMLNode& NovoItem();
    // A new item inserted before the owner's child node at `posicao`, counting every child node of the
    // owner, items or not; a position at or past the end appends.
    TXMLNode& NovoItemEm(int posicao);
    TXMLNode& ItemEm(int indice);

private:
    friend class TXMLNode;

    void Atualiza();
    bool EhItem(const xmlNode* no) const;
    [[noreturn]] void ForaDosLimites(int indice) const;

    TXMLNode* dono_;
    std::string_view itemTag_;
    std::vector<xmlNode*> itens_;
    std::uint64_t versao_ = 0;
    bool valido_ = false;
};

using IXMLNodeCollection = XmlRef<TXMLNodeCollection>;

}  // namespace audesp
