#pragma once

#include <libxml/tree.h>

#include <memory>

namespace audesp {

// Owning handles over libxml2 objects: each frees its object with libxml2's own function.
struct LiberaXmlDoc {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct LiberaXmlNode {
    void operator()(xmlNode* no) const { xmlFreeNode(no); }
};
struct LiberaXmlChar {
    void operator()(xmlChar* texto) const { xmlFree(texto); }
};

using XmlDocPtr = std::unique_ptr<xmlDoc, LiberaXmlDoc>;
using XmlNodePtr = std::unique_ptr<xmlNode, LiberaXmlNode>;
using XmlCharPtr = std::unique_ptr<xmlChar, LiberaXmlChar>;

}  // namespace audesp
