/*
 * Keeps named values in a flat list that set and find scan from the front. Both match through
 * mesmoNome, so a name differing only in letter case reaches the same entry.
 */
#include "dbclient/Connection.h"

#include <algorithm>
#include <cctype>

namespace audesp::db {

namespace {

bool mesmoNome(std::string_view a, std::string_view b)
{
    // The size test comes first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace

Params::Params(std::initializer_list<std::pair<std::string, Value>> valores)
{
    // Going through set makes the last of repeated names win.
    for (const auto& [nome, valor] : valores) set(nome, valor);
}

Params& Params::set(std::string_view nome, Value valor)
{
    for (auto& item : itens_) {
        if (mesmoNome(item.first, nome)) {
            item.second = std::move(valor);
            return *this;
        }
    }
    itens_.emplace_back(std::string(nome), std::move(valor));
    return *this;
}

const Value* Params::find(std::string_view nome) const
{
    for (const auto& item : itens_)
        if (mesmoNome(item.first, nome)) return &item.second;
    return nullptr;
}

}  // namespace audesp::db
