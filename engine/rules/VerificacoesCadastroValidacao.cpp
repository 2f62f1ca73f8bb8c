// The funding-source validation rules of TVerificacoesCadastro: STN codes, extra and budget sources,
// compositions, the SAGRES tables of PI, the parts of a source by state and year, budget functions.
#include <array>
#include <optional>
#include <stdexcept>

#include "common/Formatacao.h"
#include "common/TabelaDeDados.h"
#include "common/Texto.h"
#include "rules/ListaFonteStn.h"
#include "rules/ListasDeCodigos.h"
#include "rules/RegrasDeFontes.h"
#include "rules/TVerificacoesCadastro.h"

namespace audesp {

namespace {

// The digits of the text read as a 32-bit integer; no digit is 0.
int codigoDosDigitos(std::string_view texto)
{
    // Separators are dropped before the conversion, so "1.214.2100" becomes 12142100 and "9.715"
    // becomes 9715. The sets of codes compared with this result must hold integers built in the
    // same way.
    const std::string digitos = SoNumeros(texto);
    return digitos.empty() ? 0 : StrToInt(digitos);
}

std::string aspas(std::string_view texto) { return "\"" + std::string(texto) + "\""; }

}  // namespace

// GrupoVinculo is a callable that must be installed before the first call. Without it the method
// throws instead of answering false, so a missing installation is not mistaken for an invalid
// group.
bool TVerificacoesCadastro::VERIFICA_GRUPO_VINCULO(const std::string& X)
{
    if (!GrupoVinculo)
        throw std::logic_error("As regras dos grupos de vínculo não foram instaladas em TVerificacoesCadastro");
    return GrupoVinculo(X);
}

// --- STN codes ---

bool TVerificacoesCadastro::VALIDA_FONTESTN(std::string_view F) const
{
    // Before 2019 any text passes, even a blank one. From 2019 on a text without digits is looked
    // up as 0, so it passes only if the year's set holds 0.
    const int y = ano();
    if (y < 2019) return true;
    return CodigosStnValidados(y).count(codigoDosDigitos(F)) > 0;
}

bool TVerificacoesCadastro::VALIDA_COMPL_FONTESTN(std::string_view F) const
{
    // Works like VALIDA_FONTESTN, but the check begins one year later: in 2019 the source is
    // checked and its complement is not.
    const int y = ano();
    if (y < 2020) return true;
    return ComplementosStn(y).count(codigoDosDigitos(F)) > 0;
}

// Gives the codes quoted and separated by commas: two codes X and Y become " 'X', 'Y' ", with a
// blank at each end. Before 2019 the text is empty, while a later year without validated codes
// gives a single blank, so callers cannot rely on an empty text alone.
std::string TVerificacoesCadastro::RETORNA_LISTA_FONTE_STN() const
{
    const int y = ano();
    if (y < 2019) return {};
    std::string texto;
    for (const CodigoFonteStn& c : ListaFonteStn(y)) {
        // The year's list also holds codes that are not accepted in validation; they must not
        // reach this text.
        if (!c.validado) continue;
        texto += texto.empty() ? " '" : ", '";
        texto += c.codigo + "'";
    }
    return texto + " ";
}

// --- extra and budget sources ---

namespace {

// The messages of one kind of record. `tipo` is the search key and must be in upper case, because
// textosDoTipo raises the caller's text to upper case before comparing.
struct TextosDoRegistro {
    const char* tipo;
    const char* grupoExtra;      // Valida_Fonte_Extra, wrong group
    const char* aplicacaoExtra;  // Valida_Fonte_Extra, wrong application code
    const char* orcamentario;    // Valida_Fonte_Orcam, the lead-in
};

constexpr std::array TextosPorTipo = {
    TextosDoRegistro{"FICHA",
                     "Conforme parametrizado, nas fichas extras deve ser informado o Grupo da Fonte de Recurso Extra!",
                     "Conforme parametrizado, nas fichas extras deve ser informado o Código de Aplicação Extra!",
                     "Não é permitido cadastrar ficha orçamentária com "},
    TextosDoRegistro{"RECEITA",
                     "Conforme parametrizado, lançamento de receita extra deve ser realizado em conta bancária com o "
                     "Grupo da Fonte de Recurso Extra!",
                     "Conforme parametrizado, lançamento de receita extra deve ser realizado em conta bancária com o "
                     "Código de Aplicação Extra!",
                     "Não é permitido lançar receita orçamentária em conta bancária com "},
    TextosDoRegistro{"PAGAMENTO",
                     "Conforme parametrizado, pagamento de empenho extra deve ser realizado em conta bancária com o "
                     "Grupo da Fonte de Recurso Extra!",
                     "Conforme parametrizado, pagamento de empenho extra deve ser realizado em conta bancária com o "
                     "Código de Aplicação Extra!",
                     "Não é permitido realizar pagamento de empenho orçamentário ou restos em conta bancária com "},
};

// An unknown type gives null, which the callers must test: they still refuse the record, but leave
// the message empty.
const TextosDoRegistro* textosDoTipo(std::string_view tipoValidacao)
{
    const std::string tipo = Maiusculas(tipoValidacao);
    for (const TextosDoRegistro& t : TextosPorTipo)
        if (tipo == t.tipo) return &t;
    return nullptr;
}

// `tipoFonte` is the name passed to Retorna_Fonte_Extra, `assunto` completes the lead-in held in
// TextosDoRegistro, and `rotulo` precedes the configured value in the message.
struct ParteOrcamentaria {
    const char* tipoFonte;
    const char* assunto;
    const char* rotulo;
};

// The parts a budget record must not share with the extra source, in the order they are compared.
constexpr std::array PartesOrcamentarias = {
    ParteOrcamentaria{"FONINDUSO", "Iduso da Fonte de Recurso Extra", "F.R.Iduso Extra: "},
    ParteOrcamentaria{"FONGRUPO", "Grupo da Fonte de Recurso Extra", "F.R.Grupo Extra: "},
    ParteOrcamentaria{"FONCODIGO", "Código da Fonte de Recurso Extra", "F.R.Código Extra: "},
    ParteOrcamentaria{"FONRO", "Detalhamento da Fonte de Recurso Extra", "F.R.Detalhamento Extra: "},
    ParteOrcamentaria{"VINGRUPO", "Grupo do Código de Aplicação Extra", "C.A.Grupo Extra: "},
};

}  // namespace

// Applies only in SP and when the extra source is mandatory; otherwise everything passes with an
// empty message. The group is checked first and the first failure ends the check, so one message
// is given at a time.
bool TVerificacoesCadastro::Valida_Fonte_Extra(std::string_view, std::string_view FONGRUPO, std::string_view,
                                               std::string_view, std::string_view VINGRUPO, std::string_view VINCODIGO,
                                               std::string_view TipoValidacao, std::string& MsgErro)
{
    MsgErro.clear();
    if (!Obriga_fonte_extra_tce() || UF != "SP") return true;
    const TextosDoRegistro* textos = textosDoTipo(TipoValidacao);
    if (!Fonte_Extra_Valida("FONGRUPO", FONGRUPO)) {
        if (textos)
            MsgErro =
                std::string(textos->grupoExtra) + QuebraLinha() + "F.R.Grupo Extra: " + Retorna_Fonte_Extra("FONGRUPO");
        return false;
    }
    // Group and code are checked joined, as a single key: "01" and "234" are looked up as "01234".
    // The message shows the two configured parts separately.
    if (!Fonte_Extra_Valida("VINGRUPOVINCODIGO", std::string(VINGRUPO) + std::string(VINCODIGO))) {
        if (textos)
            MsgErro = std::string(textos->aplicacaoExtra) + QuebraLinha() +
                      "C.A.Grupo Extra: " + Retorna_Fonte_Extra("VINGRUPO") +
                      " e C.A.Código Extra: " + Retorna_Fonte_Extra("VINCODIGO");
        return false;
    }
    return true;
}

// The opposite of Valida_Fonte_Extra: a budget record is refused as soon as one of its parts
// equals the configured extra part. The code that follows VINGRUPO is not compared, and neither
// the state nor the mandatory setting is consulted here.
bool TVerificacoesCadastro::Valida_Fonte_Orcam(std::string_view Foninduso, std::string_view FONGRUPO,
                                               std::string_view Foncodigo, std::string_view FONRO,
                                               std::string_view VINGRUPO, std::string_view,
                                               std::string_view TipoValidacao, std::string& MsgErro) const
{
    MsgErro.clear();
    // The order must follow PartesOrcamentarias, since both arrays are read with the same index;
    // swapping two entries would compare a part with the extra value of another. The size is taken
    // from that table.
    const std::array<std::string_view, PartesOrcamentarias.size()> partes = {Foninduso, FONGRUPO, Foncodigo, FONRO,
                                                                             VINGRUPO};
    for (std::size_t i = 0; i < partes.size(); ++i) {
        // A part with no configured extra value is skipped; otherwise a record that leaves the
        // same part empty would match it and be refused.
        const std::string extra = Trim(Retorna_Fonte_Extra(PartesOrcamentarias[i].tipoFonte));
        if (extra.empty() || partes[i] != extra) continue;
        if (const TextosDoRegistro* textos = textosDoTipo(TipoValidacao))
            MsgErro = std::string(textos->orcamentario) + PartesOrcamentarias[i].assunto + "! " + QuebraLinha() +
                      PartesOrcamentarias[i].rotulo + extra;
        return false;
    }
    return true;
}

// --- compositions ---

namespace {

// With no matching row the list is empty and `validaAte` stays 0; Composicao_valida takes an empty
// list as nothing to check.
struct ListaDeComposicoes {
    std::vector<std::string> composicoes;
    int validaAte = 0;
};

// All rows of the state that hold the year contribute, in table order, unlike the lookups that
// stop at the first match. The order matters: Composicao_valida takes its widths from the first
// composition.
ListaDeComposicoes composicoesDe(std::string_view uf, int ano)
{
    const TabelaDeDados& t = TabelaDeDados::Embutida("composicoes");
    const std::size_t cUf = t.coluna("UF"), cDesde = t.coluna("DESDE"), cAte = t.coluna("ATE"),
                      cValida = t.coluna("VALIDA_ATE"), cComposicoes = t.coluna("COMPOSICOES");
    ListaDeComposicoes lista;
    for (const auto& l : t.linhas()) {
        if (l[cUf] != uf || !AnoNoIntervalo(ano, l[cDesde], l[cAte])) continue;
        for (std::string& c : ExpandeCodigos(l[cComposicoes])) lista.composicoes.push_back(std::move(c));
        // When several rows match, the last one sets the limit for the whole list.
        lista.validaAte = StrToInt(l[cValida]);
    }
    return lista;
}

}  // namespace

std::vector<std::string> TVerificacoesCadastro::Composicoes(std::string_view uf) const
{
    return composicoesDe(uf, ano()).composicoes;
}

// Lists the compositions that contain `Desdobro` at any position, or all of them when it is empty,
// each followed by two blanks.
std::string TVerificacoesCadastro::Composicao_valida_string(std::string_view Desdobro) const
{
    std::string resultado;
    int n = 0;
    for (const std::string& c : Composicoes(UF)) {
        if (Desdobro.empty() || c.find(Desdobro) != std::string::npos) {
            // With no filter this puts five on a line: the first five see n from 0 to 4, the sixth
            // sees 5, starts a new line and resets the count, and the eleventh does so again. The
            // break is a lone carriage return.
            if (n > 4) {
                resultado += "\r" + c + "  ";
                n = 0;
            } else {
                resultado += c + "  ";
            }
        }
        ++n;
    }
    return resultado;
}

// The arguments are also outputs: each part is padded with zeros in place, and stays padded even
// when the answer is false. When the state has no compositions, or the year is past `validaAte`,
// the answer is true and the parts are left untouched.
bool TVerificacoesCadastro::Composicao_valida(std::string& Foniduso, std::string& FONGRUPO, std::string& Foncodigo,
                                              std::string& FONRO) const
{
    const ListaDeComposicoes lista = composicoesDe(UF, ano());
    if (lista.composicoes.empty() || ano() > lista.validaAte) return true;
    // The widths of the parts are those of the year's compositions.
    const std::vector<std::string> larguras = Divide(lista.composicoes.front(), '.');
    // Pointers, so that the padding reaches the caller's strings. A first composition shaped
    // 1.22.33.4444 gives the widths 1, 2, 2 and 4; one with fewer than four parts makes
    // `larguras.at` throw.
    std::array<std::string*, 4> partes = {&Foniduso, &FONGRUPO, &Foncodigo, &FONRO};
    std::string composicao;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        *partes[i] = PreencheZeros(static_cast<int>(larguras.at(i).size()), *partes[i]);
        composicao += (i ? "." : "") + *partes[i];
    }
    // Compared as whole texts, so the padding above must come first: an unpadded part would never
    // equal its listed form.
    for (const std::string& c : lista.composicoes)
        if (c == composicao) return true;
    return false;
}

bool TVerificacoesCadastro::VALIDA_VINGRUPO(const std::string& VINGRUPO)
{
    // A blank group is refused here, before the installed rule is needed.
    if (Trim(VINGRUPO).empty()) return false;
    return VERIFICA_GRUPO_VINCULO(VINGRUPO);
}

// --- SAGRES tables of PI ---

namespace {

// A copy of the matching row's cells. `regra` tells how `permitidos` is read, and `texto` is the
// wording of the allowed values shown in the message.
struct CombinacaoPI {
    std::string regra;
    std::string permitidos;
    std::string texto;
};

// The row of the table whose first column `chave` lists the value, in the exercise; nullopt when
// none does.
std::optional<CombinacaoPI> combinacaoPI(std::string_view tabela, std::string_view chave, std::string_view permitidos,
                                         int ano, int valor)
{
    // Serves two tables with the roles of the source exchanged: in one the complement is the key
    // and the sources are the permitted values, in the other the source is the key and the groups
    // are permitted. The first matching row decides.
    const TabelaDeDados& t = TabelaDeDados::Embutida(tabela);
    const std::size_t cDesde = t.coluna("DESDE"), cAte = t.coluna("ATE"), cChave = t.coluna(chave),
                      cRegra = t.coluna("REGRA"), cPermitidos = t.coluna(permitidos), cTexto = t.coluna("TEXTO");
    for (const auto& l : t.linhas())
        if (AnoNoIntervalo(ano, l[cDesde], l[cAte]) && ValoresDaListaGuardados(l[cChave]).count(valor))
            return CombinacaoPI{l[cRegra], l[cPermitidos], l[cTexto]};
    return std::nullopt;
}

}  // namespace

bool TVerificacoesCadastro::VALIDA_COMPL_FONTE_SAGRES_PI(std::string_view FONGRUPO, std::string_view FONRO,
                                                         std::string& MSG) const
{
    MSG.clear();
    const int y = ano();
    if (y < 2020) return true;  // no table before 2020
    // A blank complement is treated as "0000", so it is looked up as 0 and the message still shows
    // a value between the quotes.
    const std::string complemento = Trim(FONRO).empty() ? "0000" : std::string(FONRO);
    const auto linha = combinacaoPI("sagres_pi_complementos", "COMPLEMENTOS", "FONTES", y, StrToInt(complemento));
    bool valido = false;
    std::string texto;
    // Without a row `valido` stays false, so a complement that the year does not list is refused
    // for every source.
    if (linha) {
        texto = linha->texto;
        if (linha->regra == "QUALQUER")
            valido = true;
        else {
            // The source is converted only when the row restricts it. EXCETO inverts the list:
            // with 500 and 501 listed, 500 is refused and 502 accepted; under an ordinary rule it
            // is the reverse.
            const bool listado = ValoresDaListaGuardados(linha->permitidos).count(StrToInt(FONGRUPO)) > 0;
            valido = linha->regra == "EXCETO" ? !listado : listado;
        }
    }
    // A complement the year does not list has no list text, not even its quotes.
    if (!valido)
        MSG = "Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para o complemento de fonte " +
              aspas(complemento) + " seriam apenas as Fontes " + (linha ? aspas(texto) : std::string());
    return valido;
}

bool TVerificacoesCadastro::VALIDA_VINGRUPO_SAGRES_PI(std::string_view FONGRUPO, std::string_view VINGRUPO,
                                                      std::string& MSG) const
{
    MSG.clear();
    // Tested before the table is read, with a message of its own that names only the source.
    if (Trim(VINGRUPO).empty()) {
        MSG = "Fonte de recurso " + aspas(FONGRUPO) + " inválido para o SAGRES!";
        return false;
    }
    const auto linha = combinacaoPI("sagres_pi_grupos", "FONTES", "GRUPOS", ano(), StrToInt(FONGRUPO));
    // Returns before VINGRUPO is converted, so under this rule any group that is not blank passes,
    // numeric or not.
    if (linha && linha->regra == "QUALQUER") return true;
    // A source that the year's table does not list has no allowed group.
    if (linha && ValoresDaListaGuardados(linha->permitidos).count(StrToInt(VINGRUPO))) return true;
    // For a source that is not listed the message ends in an empty pair of quotes, unlike the
    // complement message, which then shows none.
    MSG = "Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para a Fonte " + aspas(FONGRUPO) +
          " seriam apenas os grupos de código de aplicação " + aspas(linha ? linha->texto : "");
    return false;
}

// --- parts of a source by state and year ---

bool TVerificacoesCadastro::avaliaParte(std::string_view metodo, std::string_view x)
{
    // The year and the chamber exception are passed as callables, so each is worked out only if
    // the evaluation asks for it. They capture `this`, so the context must not be kept beyond this
    // call.
    const ContextoRegraDeFonte contexto{UF, [this] { return ano(); }, [this] { return Verifica_CamaraExcecaoMG(); },
                                        VUtilizaPlanoPadrao};
    return AvaliaRegraDeFonte(metodo, contexto, x);
}

// The four methods differ only in the rule name given to avaliaParte; state, year and plan come
// from the object, not from the caller.
bool TVerificacoesCadastro::VALIDA_FONRO_FR(std::string_view X) { return avaliaParte("FONRO", X); }
bool TVerificacoesCadastro::VALIDA_IDUSO_FR(std::string_view X) { return avaliaParte("IDUSO", X); }
bool TVerificacoesCadastro::VALIDA_GRUPO_FR(std::string_view X) { return avaliaParte("GRUPO", X); }
bool TVerificacoesCadastro::VALIDA_CODIGO_FR(std::string_view X) { return avaliaParte("CODIGO", X); }

// --- budget functions and subfunctions ---

namespace {

// The first row that fits the method, state, year and plan decides alone, whether it accepts or
// refuses. A row for one state or for the standard plan must therefore stand above a general row
// that would also fit.
bool codigoOrcamentarioValido(std::string_view metodo, std::string_view uf, int ano, bool planoPadrao,
                              std::string_view x)
{
    // Only the digits count, and a text without any is refused before the table is read, even
    // where the rule would be QUALQUER.
    const std::string digitos = SoNumeros(x);
    if (digitos.empty()) return false;
    const TabelaDeDados& t = TabelaDeDados::Embutida("funcoes_subfuncoes");
    const std::size_t cMetodo = t.coluna("METODO"), cUf = t.coluna("UF"), cDesde = t.coluna("DESDE"),
                      cAte = t.coluna("ATE"), cPadrao = t.coluna("PLANO_PADRAO"), cRegra = t.coluna("REGRA"),
                      cMais = t.coluna("MAIS"), cMenos = t.coluna("MENOS");
    for (const auto& l : t.linhas()) {
        // An empty UF serves every state. A row marked "S" serves only the standard plan, while an
        // unmarked row serves both cases.
        if (l[cMetodo] != metodo || !(l[cUf].empty() || l[cUf] == uf) || !AnoNoIntervalo(ano, l[cDesde], l[cAte]) ||
            (l[cPadrao] == "S" && !planoPadrao))
            continue;
        // Accepted before the conversion, so the number of digits does not matter under this rule.
        if (l[cRegra] == "QUALQUER") return true;
        const int codigo = StrToInt(digitos);
        // MENOS takes exceptions out of MAIS: with 1 to 28 in MAIS and 5 in MENOS, 6 passes and 5
        // is refused.
        return ValoresDaListaGuardados(l[cMais]).count(codigo) > 0 &&
               ValoresDaListaGuardados(l[cMenos]).count(codigo) == 0;
    }
    // Reached only when no row fits. A gap in the table is raised as an error, so it does not look
    // like an invalid code typed by the user.
    throw std::logic_error("funcoes_subfuncoes: nenhuma regra de " + std::string(metodo) + " para " + std::string(uf));
}

}  // namespace

bool TVerificacoesCadastro::VALIDA_FUNCAO(std::string_view X) const
{
    return codigoOrcamentarioValido("FUNCAO", UF, ano(), VUtilizaPlanoPadrao, X);
}

bool TVerificacoesCadastro::VALIDA_SUBFUNCAO(std::string_view X, std::string_view ANO) const
{
    // A given ANO replaces the exercise of the object, so a subfunction can be checked against the
    // rules of another year; only an empty text falls back to ano().
    const int exercicio = ANO.empty() ? ano() : StrToInt(ANO);
    return codigoOrcamentarioValido("SUBFUNCAO", UF, exercicio, VUtilizaPlanoPadrao, X);
}

bool TVerificacoesCadastro::VALIDA_FUNCAOSUBFUNCAO(std::string_view, std::string_view) const { return true; }

}  // namespace audesp
