// Run by the build after the engine's common library: reads every compiled data table of
// engine/rules/dados with the program's own reader, so that a malformed file fails the build with
// its name and line instead of failing the program when a rule first reads it.
#include <cstdio>
#include <exception>
#include <string>

#include "common/TabelaDeDados.h"

int main()
{
    int falhas = 0;
    for (const std::string_view nome : audesp::NomesDosDadosEmbutidos()) {
        try {
            audesp::TabelaDeDados::Embutida(nome);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "engine/rules/dados/%.*s.txt: %s\n", static_cast<int>(nome.size()), nome.data(),
                         e.what());
            ++falhas;
        }
    }
    return falhas == 0 ? 0 : 1;
}
