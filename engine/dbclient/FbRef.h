/*
 * Holds one reference to a Firebird interface and gives it back with release() on destruction;
 * copying is deleted and a move empties the source, so no reference is released twice.
 */
#pragma once

#include <utility>

namespace audesp::db {

// Owner of a reference-counted interface that needs no finishing call (metadata, builders).
template <class T>
class FbRef {
public:
    FbRef() = default;
    explicit FbRef(T* p) : p_(p) {}
    ~FbRef()
    {
        if (p_) p_->release();
    }
    FbRef(const FbRef&) = delete;
    FbRef& operator=(const FbRef&) = delete;
    FbRef(FbRef&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    FbRef& operator=(FbRef&& o) noexcept
    {
        // Without this test, a self-move would release the reference and then keep the dead
        // pointer.
        if (this != &o) {
            if (p_) p_->release();
            p_ = std::exchange(o.p_, nullptr);
        }
        return *this;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

}  // namespace audesp::db
