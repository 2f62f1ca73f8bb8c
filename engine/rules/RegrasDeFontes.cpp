/*
 * Decides whether one part of a funding source is acceptable, using the first row of fontes_regras
 * that fits the method, state and year. AvaliaRegraDeFonte gets that row from regraDoAno and tries
 * its answers in a fixed order: empty text, blank text, exception, length and at last the main
 * rule. The first one to give an answer ends the evaluation. Integer lists are looked up in the
 * stored sets of ValoresDaListaGuardados, text lists are expanded on each call.
 */
#include "rules/RegrasDeFontes.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Formatacao.h"
#include "common/TabelaDeDados.h"
#include "common/Texto.h"
#include "rules/ListasDeCodigos.h"

namespace audesp {

namespace {

struct Regra {
    // `vazio` and `branco` hold the answer for an empty or blank text, or nothing when the row has
    // none. `regra` names the main rule and `lista` is its argument, whose form depends on that
    // rule.
    std::string vazio, branco, excecao, tamanho, regra, lista;
};

// The row of the method and state whose years hold the exercise; nullopt for a state without rows.
std::optional<Regra> regraDoAno(std::string_view metodo, const ContextoRegraDeFonte& c)
{
    const TabelaDeDados& t = TabelaDeDados::Embutida("fontes_regras");
    const std::size_t cMetodo = t.coluna("METODO"), cUf = t.coluna("UF"), cDesde = t.coluna("DESDE"),
                      cAte = t.coluna("ATE");
    bool estadoComRegras = false;
    // The year is asked for once, and only after a row of the state is found, because the function
    // behind it may throw.
    std::optional<int> ano;
    for (const auto& l : t.linhas()) {
        if (l[cMetodo] != metodo || l[cUf] != c.uf) continue;
        estadoComRegras = true;
        if (!ano) ano = c.ano();
        if (AnoNoIntervalo(*ano, l[cDesde], l[cAte]))
            return Regra{l[t.coluna("VAZIO")],   l[t.coluna("BRANCO")], l[t.coluna("EXCECAO")],
                         l[t.coluna("TAMANHO")], l[t.coluna("REGRA")],  l[t.coluna("LISTA")]};
    }
    // A gap in the years of a state that has rows is an error in the data, whereas nullopt makes
    // the caller accept the text.
    if (estadoComRegras)
        throw std::logic_error("fontes_regras: " + std::string(metodo) + " de " + std::string(c.uf) +
                               " não tem regra para o exercício " + std::to_string(*ano));
    return std::nullopt;
}

bool resposta(const std::string& campo) { return campo == "V"; }

// "<op><n>:<V|F>" or "aparado<op><n>:<V|F>": the answer when the length compares so.
std::optional<bool> regraDeTamanho(const std::string& regra, std::string_view x)
{
    // With "<4:F", the text "116" has length 3 and gets the answer false; "1160" gets no answer,
    // and the evaluation goes on to the main rule.
    if (regra.empty()) return std::nullopt;
    std::string_view r = regra;
    std::size_t tamanho = ContaCaracteres(x);
    if (r.starts_with("aparado")) {
        r.remove_prefix(7);
        tamanho = ContaCaracteres(Trim(x));
    }
    const auto doisPontos = r.find(':');
    // The operator is what stands before the first digit, and the number runs up to the colon:
    // "aparado!=8:F" gives "!=" and 8, compared with the trimmed length.
    std::string_view op = r.substr(0, r.find_first_of("0123456789"));
    const auto n = static_cast<std::size_t>(StrToInt(r.substr(op.size(), doisPontos - op.size())));
    bool vale = false;
    if (op == "<")
        vale = tamanho < n;
    else if (op == ">")
        vale = tamanho > n;
    else if (op == "!=")
        vale = tamanho != n;
    else if (op == "=")
        vale = tamanho == n;
    else
        throw std::logic_error("fontes_regras: regra de tamanho inválida " + regra);
    if (vale) return resposta(std::string(r.substr(doisPontos + 1)));
    return std::nullopt;
}

bool contem(const std::string& lista, std::int64_t valor) { return ValoresDaListaGuardados(lista).count(valor) > 0; }

// Compares the texts as written, so "0116" does not match "116" here, though the two are equal
// under the integer rules.
bool entreTextos(const std::string& lista, std::string_view texto)
{
    for (const std::string& t : ExpandeCodigos(lista))
        if (t == texto) return true;
    return false;
}

std::string_view caracteres(std::string_view x, std::size_t de, std::size_t quantos)
{
    // substr throws when the start lies past the end, so a short text gives an empty piece
    // instead. A piece cut off by the end comes back shorter than asked.
    return de >= x.size() ? std::string_view{} : x.substr(de, quantos);
}

// The first four characters a code of the list; when the first is "2", characters 5 to 8 a year
// before the exercise (blank: the exercise itself, which fails).
bool regraPA2018(const Regra& r, std::string_view x, int ano)
{
    if (!contem(r.lista, StrToInt(caracteres(x, 0, 4)))) return false;
    if (x.front() != '2') return true;
    // For the exercise 2018 and a list holding 2116, "21162017" passes because 2017 is earlier,
    // and "21162018" fails.
    const std::string_view parteAno = caracteres(x, 4, 4);
    const int anoDoCodigo = Trim(parteAno).empty() ? ano : StrToInt(parteAno);
    return anoDoCodigo < ano;
}

// Leading digit, source and detail (characters 1, 2 to 4 and 5 to 8) each in its list; a detail that
// is not an integer is refused rather than raised.
bool regraAL(const Regra& r, std::string_view x)
{
    // The three lists are separated by "/": "1, 2 / 116 / 0000, 0040" accepts "11160040", read as
    // 1, 116 and 40.
    const std::vector<std::string> listas = Divide(r.lista, '/');
    if (listas.size() != 3) throw std::logic_error("fontes_regras: a regra AL pede três listas");
    if (!contem(Trim(listas[0]), StrToInt(caracteres(x, 0, 1)))) return false;
    if (!contem(Trim(listas[1]), StrToInt(caracteres(x, 1, 3)))) return false;
    int detalhe = 0;
    return TryStrToInt(caracteres(x, 4, 4), detalhe) && contem(Trim(listas[2]), detalhe);
}

// A code of fewer than four characters must be 0; then its value must be in the list.
bool regraRS(const Regra& r, std::string_view x)
{
    const int valor = StrToInt(x);
    // "116" is refused even if the list holds 116, while "000" passes this test and is accepted
    // only if the list holds 0.
    if (ContaCaracteres(x) < 4 && valor != 0) return false;
    return contem(r.lista, valor);
}

}  // namespace

bool AvaliaRegraDeFonte(std::string_view metodo, const ContextoRegraDeFonte& c, std::string_view x)
{
    const std::optional<Regra> r = regraDoAno(metodo, c);
    if (!r) return true;
    // An empty text is also blank, so this test must come first for a row to answer the two cases
    // differently.
    if (!r->vazio.empty() && x.empty()) return resposta(r->vazio);
    if (!r->branco.empty() && Trim(x).empty()) return resposta(r->branco);
    // The exceptions come after the empty and blank answers, so a row can refuse an empty text
    // even where an exception would accept everything else.
    if (r->excecao == "MG" && c.excecaoMG()) return true;
    if (r->excecao == "PADRAO" && c.planoPadrao) return true;
    if (const auto porTamanho = regraDeTamanho(r->tamanho, x)) return *porTamanho;
    if (r->regra == "V") return true;
    if (r->regra == "F") return false;
    if (r->regra == "LISTA") return contem(r->lista, StrToInt(x));
    // The 64-bit reading serves codes too large for an int, such as 11160000000.
    if (r->regra == "LISTA64") return contem(r->lista, StrToInt64(x));
    if (r->regra == "TEXTOS") return entreTextos(r->lista, x);
    if (r->regra == "TEXTOS_APARADOS") return entreTextos(r->lista, Trim(x));
    if (r->regra == "PA2018") return regraPA2018(*r, x, c.ano());
    if (r->regra == "AL") return regraAL(*r, x);
    if (r->regra == "RS") return regraRS(*r, x);
    throw std::logic_error("fontes_regras: regra desconhecida " + r->regra);
}

}  // namespace audesp
