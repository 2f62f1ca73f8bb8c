#pragma once

#include <utility>

#include <firebird/Interface.h>

#include "dbclient/FbRef.h"
#include "dbclient/FbStatus.h"

namespace audesp::db {

// Ends a handle the safe way: an attachment detaches, a transaction rolls back, a statement is
// freed, a cursor or blob is closed. On success the client library releases the interface itself.
inline bool fbEnd(Firebird::IAttachment* p, FbStatus& st)
{
    p->detach(st.get());
    return !st.failed();
}
inline bool fbEnd(Firebird::ITransaction* p, FbStatus& st)
{
    p->rollback(st.get());
    return !st.failed();
}
inline bool fbEnd(Firebird::IStatement* p, FbStatus& st)
{
    p->free(st.get());
    return !st.failed();
}
inline bool fbEnd(Firebird::IResultSet* p, FbStatus& st)
{
    p->close(st.get());
    return !st.failed();
}
inline bool fbEnd(Firebird::IBlob* p, FbStatus& st)
{
    p->cancel(st.get());
    return !st.failed();
}

// Owner of one Firebird handle. The destructor ends it (rollback, free, close, detach) and never
// throws; the success path calls the finishing method itself and then `released`.
template <class T>
class FbHandle {
public:
    FbHandle() = default;
    explicit FbHandle(T* p) : p_(p) {}
    ~FbHandle() { reset(); }
    FbHandle(const FbHandle&) = delete;
    FbHandle& operator=(const FbHandle&) = delete;
    FbHandle(FbHandle&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    FbHandle& operator=(FbHandle&& o) noexcept
    {
        if (this != &o) {
            reset();
            p_ = std::exchange(o.p_, nullptr);
        }
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

    void reset() noexcept
    {
        if (!p_) return;
        FbStatus st;
        if (!fbEnd(p_, st)) p_->release();
        p_ = nullptr;
    }
    // The caller finished the handle successfully (commit, close, detach released it).
    void released() noexcept { p_ = nullptr; }

private:
    T* p_ = nullptr;
};

}  // namespace audesp::db
