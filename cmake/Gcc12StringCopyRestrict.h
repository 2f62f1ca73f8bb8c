// Read before every C++ source of a GCC 12 build (CMakeLists.txt).
//
// At -O3 GCC 12 inlines libstdc++'s string replace (what "text" + std::string, insert and the like
// come to) and then reports, inside the library's own std::char_traits<char>::copy, a memcpy of some
// 2^63 bytes whose ranges overlap: a known false positive of that compiler, met at about a hundred
// statements of this project. The pragmas below hold over that one library header only, so the
// warning is silenced where the compiler makes it up and stays an error everywhere else.
#pragma once

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12 && __has_include(<bits/char_traits.h>)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#include <bits/char_traits.h>
#pragma GCC diagnostic pop
#endif
