#pragma once

// Reads a document's text back with libxml2, for the binding tests: element names, namespaces, texts
// and attributes of the parsed tree.

#include "xml/LibXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace audesp::teste {

// The text is UTF-8 whatever its declaration says (the file writer applies the encoding).
class LeituraXml {
public:
    explicit LeituraXml(const std::string& texto)
        : doc_(xmlReadMemory(texto.data(), static_cast<int>(texto.size()), "documento.xml", "UTF-8",
                             XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING))
    {
        if (!doc_) ADD_FAILURE() << "texto XML inválido:\n" << texto;
    }

    xmlNode* raiz() const { return doc_ ? xmlDocGetRootElement(doc_.get()) : nullptr; }

    // The name, namespace and children of an element the document lacks (null) fail the test that
    // asked and answer empty, so a wrong document fails its tests instead of ending the test program.
    static std::string nome(const xmlNode* no)
    {
        if (!presente(no)) return {};
        std::string n;
        if (no->ns != nullptr && no->ns->prefix != nullptr)
            n = std::string(reinterpret_cast<const char*>(no->ns->prefix)) + ":";
        return n + reinterpret_cast<const char*>(no->name);
    }
    static std::string namespaceDe(const xmlNode* no)
    {
        if (!presente(no)) return {};
        return no->ns == nullptr ? std::string() : reinterpret_cast<const char*>(no->ns->href);
    }
    static std::vector<xmlNode*> filhos(const xmlNode* no)
    {
        std::vector<xmlNode*> lista;
        if (!presente(no)) return lista;
        for (xmlNode* f = no->children; f != nullptr; f = f->next)
            if (f->type == XML_ELEMENT_NODE) lista.push_back(f);
        return lista;
    }
    // The qualified names of the element children, in document order.
    static std::vector<std::string> nomesDosFilhos(const xmlNode* no)
    {
        std::vector<std::string> nomes;
        for (xmlNode* f : filhos(no)) nomes.push_back(nome(f));
        return nomes;
    }
    static xmlNode* filho(const xmlNode* no, const std::string& nomeQualificado)
    {
        for (xmlNode* f : filhos(no))
            if (nome(f) == nomeQualificado) return f;
        return nullptr;
    }
    // The element reached by a path of qualified names from the root ("Descritor/gen:Entidade").
    xmlNode* caminho(const std::string& trajeto) const
    {
        xmlNode* atual = raiz();
        std::size_t inicio = 0;
        while (atual != nullptr && inicio <= trajeto.size()) {
            const auto barra = trajeto.find('/', inicio);
            const auto parte = trajeto.substr(inicio, barra == std::string::npos ? std::string::npos : barra - inicio);
            atual = filho(atual, parte);
            if (barra == std::string::npos) break;
            inicio = barra + 1;
        }
        return atual;
    }
    // Empty for no element (an absent child reads as an empty text).
    static std::string texto(const xmlNode* no)
    {
        const XmlCharPtr conteudo(xmlNodeGetContent(no));
        return conteudo ? reinterpret_cast<const char*>(conteudo.get()) : "";
    }
    std::string texto(const std::string& trajeto) const
    {
        const xmlNode* no = caminho(trajeto);
        if (no == nullptr) {
            ADD_FAILURE() << "elemento ausente: " << trajeto;
            return {};
        }
        return texto(no);
    }
    // The attribute of that local name, in whatever namespace.
    static std::string atributo(const xmlNode* no, const std::string& nome)
    {
        const XmlCharPtr valor(xmlGetProp(no, reinterpret_cast<const xmlChar*>(nome.c_str())));
        return valor ? reinterpret_cast<const char*>(valor.get()) : "";
    }

private:
    static bool presente(const xmlNode* no)
    {
        if (no == nullptr) ADD_FAILURE() << "elemento ausente do documento";
        return no != nullptr;
    }

    XmlDocPtr doc_;
};

}  // namespace audesp::teste
