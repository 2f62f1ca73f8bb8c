#pragma once

#include <utility>

namespace audesp::db {

// Gives a variable a value for a scope and brings back the old one when the scope ends.
template <class T>
class Restore {
public:
    Restore(T& alvo, T novo) : alvo_(alvo), antigo_(alvo) { alvo_ = std::move(novo); }
    ~Restore() { alvo_ = std::move(antigo_); }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T& alvo_;
    T antigo_;
};

}  // namespace audesp::db
