#pragma once

#include <concepts>
#include <cstddef>

namespace audesp {

// The interface handle of a bound node or list: a small non-owning reference onto an object that the
// document owns. It stays valid as long as the document is alive (elements removed from the tree
// included); it is a plain value, cheap to copy. A handle onto a derived class converts to the handle
// of its base (IXMLCCDescritorContabil_t_gen to IXMLCCDescritor_t_gen, any node to IXMLNode).
template <class T>
class XmlRef {
public:
    XmlRef() = default;
    explicit XmlRef(T* objeto) : objeto_(objeto) {}
    template <class U>
    requires std::convertible_to<U*, T*> XmlRef(XmlRef<U> outro) : objeto_(outro.get()) {}

    T* operator->() const { return objeto_; }
    T& operator*() const { return *objeto_; }
    T* get() const { return objeto_; }
    explicit operator bool() const { return objeto_ != nullptr; }

    template <class U>
    friend bool operator==(XmlRef a, XmlRef<U> b)
    {
        return a.get() == b.get();
    }

private:
    T* objeto_ = nullptr;
};

}  // namespace audesp
