#pragma once

// A benchmark's two sides measured alike: each table the sides read settled first by one full scan,
// then `rodadas` rounds in which the project's side and the baseline take turns (the first of a round
// alternates, so neither always runs on the other's warm cache), and a line with the fastest and the
// median time of each side and the ratios of both.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ClienteCru.h"

namespace audesp::bench {

inline void AssentaTabelas(ClienteCru& cliente, const std::vector<std::string>& tabelas)
{
    for (const std::string& tabela : tabelas) cliente.busca("SELECT * FROM " + tabela);
}

inline double Segundos(const std::function<void()>& lado)
{
    const auto inicio = std::chrono::steady_clock::now();
    lado();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

struct Tempos {
    std::vector<double> projeto, base;
};

inline double Mediana(std::vector<double> tempos)
{
    std::sort(tempos.begin(), tempos.end());
    const std::size_t n = tempos.size();
    if (n == 0) return 0;
    return n % 2 == 1 ? tempos[n / 2] : (tempos[n / 2 - 1] + tempos[n / 2]) / 2;
}

// Prints "<nome>: projeto a s (mediana b), base c s (mediana d), razão r (medianas m)" (a and c the
// fastest times, r = a / c, m = b / d) and returns the times.
// `preparo`, when given, runs untimed before each side (to empty what the previous one wrote).
inline Tempos Compara(const std::string& nome, const std::function<void()>& projeto, const std::function<void()>& base,
                      int rodadas = 3, const std::function<void()>& preparo = {})
{
    Tempos t;
    const auto mede = [&](const std::function<void()>& lado, std::vector<double>& tempos) {
        if (preparo) preparo();
        tempos.push_back(Segundos(lado));
    };
    for (int r = 0; r < rodadas; ++r) {
        if (r % 2 == 0) {
            mede(projeto, t.projeto);
            mede(base, t.base);
        } else {
            mede(base, t.base);
            mede(projeto, t.projeto);
        }
    }
    const double pMin = *std::min_element(t.projeto.begin(), t.projeto.end());
    const double bMin = *std::min_element(t.base.begin(), t.base.end());
    const double pMed = Mediana(t.projeto), bMed = Mediana(t.base);
    std::printf("%-48s projeto %8.3f s (mediana %8.3f)   base %8.3f s (mediana %8.3f)   razão %6.2f (medianas %6.2f)\n",
                nome.c_str(), pMin, pMed, bMin, bMed, pMin / bMin, pMed / bMed);
    std::fflush(stdout);
    return t;
}

}  // namespace audesp::bench
