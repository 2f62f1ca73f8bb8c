#include "xml/TXMLNodeCollection.h"

#include "xml/TXMLDocument.h"

#include <algorithm>
#include <string>

namespace audesp {

TXMLNodeCollection::TXMLNodeCollection(TXMLNode& dono, std::string_view itemTag)
    : dono_(&dono), itemTag_(itemTag), versao_(dono.versaoFilhos()), valido_(dono.no_->children == nullptr)
{
}

int TXMLNodeCollection::Count()
{
    Atualiza();
    return static_cast<int>(itens_.size());
}

XmlRef<TXMLNode> TXMLNodeCollection::Nodes(int indice) { return XmlRef<TXMLNode>(&ItemEm(indice)); }

void TXMLNodeCollection::Clear()
{
    Atualiza();
    for (xmlNode* item : itens_) dono_->Remove(item);
    itens_.clear();
    versao_ = dono_->versaoFilhos();
}

void TXMLNodeCollection::Delete(int indice)
{
    Atualiza();
    if (indice < 0 || indice >= static_cast<int>(itens_.size())) ForaDosLimites(indice);
    dono_->Remove(itens_[static_cast<std::size_t>(indice)]);
    itens_.erase(itens_.begin() + indice);
    versao_ = dono_->versaoFilhos();
}

int TXMLNodeCollection::Remove(XmlRef<TXMLNode> item)
{
    if (!item) return -1;
    Atualiza();
    const auto onde = std::find(itens_.begin(), itens_.end(), item->NoLibXml());
    if (onde == itens_.end()) return -1;
    const int indice = static_cast<int>(onde - itens_.begin());
    dono_->Remove(*onde);
    itens_.erase(onde);
    versao_ = dono_->versaoFilhos();
    return indice;
}

TXMLNode& TXMLNodeCollection::NovoItem()
{
    const bool emDia = valido_ && versao_ == dono_->versaoFilhos();
    xmlNode* novo = dono_->CriaItem(itemTag_);
    dono_->Anexa(novo, -1);
    if (emDia) {
        itens_.push_back(novo);
        versao_ = dono_->versaoFilhos();
    } else {
        valido_ = false;
    }
    TXMLNode& item = dono_->OwnerDocument().NoDe(novo);
    dono_->OwnerDocument().ItemProduzido(dono_->no_, novo);
    return item;
}

TXMLNode& TXMLNodeCollection::NovoItemEm(int posicao)
{
    if (posicao < 0) ForaDosLimites(posicao);
    xmlNode* referencia = dono_->no_->children;
    for (int i = 0; i < posicao && referencia != nullptr; ++i) referencia = referencia->next;
    if (referencia == nullptr) return NovoItem();
    Atualiza();
    std::size_t itensAntes = 0;
    for (xmlNode* no = dono_->no_->children; no != referencia; no = no->next)
        if (EhItem(no)) ++itensAntes;
    xmlNode* novo = dono_->CriaItem(itemTag_);
    dono_->InsereAntes(novo, referencia);
    itens_.insert(itens_.begin() + static_cast<std::ptrdiff_t>(itensAntes), novo);
    versao_ = dono_->versaoFilhos();
    return dono_->OwnerDocument().NoDe(novo);
}

TXMLNode& TXMLNodeCollection::ItemEm(int indice)
{
    Atualiza();
    if (indice < 0 || indice >= static_cast<int>(itens_.size())) ForaDosLimites(indice);
    return dono_->OwnerDocument().NoDe(itens_[static_cast<std::size_t>(indice)]);
}

void TXMLNodeCollection::Atualiza()
{
    if (valido_ && versao_ == dono_->versaoFilhos()) return;
    itens_.clear();
    for (xmlNode* no = dono_->no_->children; no != nullptr; no = no->next)
        if (EhItem(no)) itens_.push_back(no);
    versao_ = dono_->versaoFilhos();
    valido_ = true;
}

bool TXMLNodeCollection::EhItem(const xmlNode* no) const { return dono_->Combina(no, itemTag_); }

void TXMLNodeCollection::ForaDosLimites(int indice) const
{
    throw ErroXml(ErroXml::Categoria::IndiceLista, "Índice de lista fora dos limites (" + std::to_string(indice) + ")");
}

}  // namespace audesp
