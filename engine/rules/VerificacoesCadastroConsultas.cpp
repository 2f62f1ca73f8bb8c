// The lookups of TVerificacoesCadastro: the MG SICOM sources, the areas of the children's budget and
// the coordinate ranges of a municipality.
#include <exception>

#include "common/Formatacao.h"
#include "common/TabelaDeDados.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "rules/ListasDeCodigos.h"
#include "rules/TVerificacoesCadastro.h"
#include "settings/Dialogos.h"

namespace audesp {

// --- MG SICOM ---

namespace {

// The first row in table order whose ATE admits the year and whose VINGRUPOS holds the code
// answers. No lower bound is tested, so row order matters when a code is listed twice: with rows
// ending in 2021 and 2022, the year 2020 fits both and takes the upper one. No matching row gives
// an empty text.
std::string grupoSicomMG(std::string_view vingrupo, int ano)
{
    // A blank group is answered before the conversion, as it holds no integer. From here on the
    // code is compared by value, so "012" and "12" find the same row.
    if (Trim(vingrupo).empty()) return {};
    const int codigo = StrToInt(vingrupo);
    const TabelaDeDados& t = TabelaDeDados::Embutida("sicom_mg");
    const std::size_t cAte = t.coluna("ATE"), cCodigos = t.coluna("VINGRUPOS"), cGrupo = t.coluna("FONGRUPO");
    for (const auto& l : t.linhas())
        if (AnoNoIntervalo(ano, "", l[cAte]) && ValoresDaListaGuardados(l[cCodigos]).count(codigo)) return l[cGrupo];
    return {};
}

}  // namespace

std::string TVerificacoesCadastro::RetornaFongrupo_SICOMMG(std::string_view VINGRUPO) const
{
    return grupoSicomMG(VINGRUPO, ano());
}

std::string TVerificacoesCadastro::RetornaFoniduso_SICOMMG(std::string_view VINGRUPO) const
{
    // Derived from the same lookup as RetornaFongrupo_SICOMMG, so both answers come from one row
    // for a given group and year; a group that is not found gives an empty text here too.
    return PrimeirosCaracteres(grupoSicomMG(VINGRUPO, ano()), 1);
}

// --- areas of the children's budget ---

namespace {

// "code - description" for Tp "D", the code for Tp "V"; nothing for any other Tp.
void acrescentaEntrada(std::vector<std::string>& lista, std::string_view tp, const std::string& codigo,
                       const std::string& descricao)
{
    // The comparison is exact: a lower-case "d" adds nothing, and the caller's list stays empty
    // even when rows matched.
    if (tp == "D")
        lista.push_back(codigo + " - " + descricao);
    else if (tp == "V")
        lista.push_back(codigo);
}

// An empty list is a row without restriction and accepts any text. Otherwise the expanded codes
// are compared as text, not as numbers, so "61" does not match "061".
bool entre(const std::string& lista, std::string_view texto)
{
    if (lista.empty()) return true;
    for (const std::string& item : ExpandeCodigos(lista))
        if (item == texto) return true;
    return false;
}

}  // namespace

std::vector<std::string> TVerificacoesCadastro::CarregaComboarea_OCA(std::string_view Funcao,
                                                                     std::string_view SubFuncao, std::string_view Tp,
                                                                     bool) const
{
    std::vector<std::string> lista;
    // Trimming serves only this test; the rows below are compared with the arguments exactly as
    // they came.
    if (Trim(Funcao).empty() || Trim(SubFuncao).empty()) return lista;
    const TabelaDeDados& t = TabelaDeDados::Embutida("areas_oca");
    const std::size_t cFuncao = t.coluna("FUNCAO"), cSub = t.coluna("SUBFUNCOES"), cArea = t.coluna("AREA"),
                      cDescricao = t.coluna("DESCRICAO");
    // Entries keep the order of the table, and a repeated area is not merged.
    for (const auto& l : t.linhas())
        if (l[cFuncao] == Funcao && entre(l[cSub], SubFuncao)) acrescentaEntrada(lista, Tp, l[cArea], l[cDescricao]);
    return lista;
}

std::vector<std::string> TVerificacoesCadastro::CarregaComboSubArea_OCA(std::string_view Area, std::string_view Tp,
                                                                        bool) const
{
    std::vector<std::string> lista;
    // Without an area there is nothing to list, and the table is not read.
    if (Trim(Area).empty()) return lista;
    const TabelaDeDados& t = TabelaDeDados::Embutida("subareas_oca");
    const std::size_t cArea = t.coluna("AREA"), cSub = t.coluna("SUBAREA"), cDescricao = t.coluna("DESCRICAO");
    for (const auto& l : t.linhas())
        if (l[cArea] == Area) acrescentaEntrada(lista, Tp, l[cSub], l[cDescricao]);
    return lista;
}

// --- coordinate ranges ---

struct EixoCoordenadaMunicipio {
    // Also the prefix of the column names joined into the SQL text, LATITUDE giving
    // LATITUDE_MINIMA and LATITUDE_MAXIMA, so it must remain a fixed literal and never come from
    // input.
    const char* coluna;           // LATITUDE or LONGITUDE
    const char* rotulo;           // the lead of the range text
    const char* erroIntervalo;    // the message of a failed range query
    const char* erroVerificacao;  // the message of a failed check
};

// Builds the text "label minimum e maximum" for one axis. A blank code, an unknown municipality
// and a failed query before the text is built all give an empty result; only the failure shows a
// message.
std::string TVerificacoesCadastro::intervalo(const EixoCoordenadaMunicipio& eixo, std::string_view codigo)
{
    std::string resultado;
    const std::string cod = Trim(codigo);
    if (cod.empty()) return resultado;
    const std::string col = eixo.coluna;
    // For MG the sign is inverted, which also swaps the bounds: a stored 14 to 22 becomes -22 to
    // -14, so the minimum has to come from the negated MAXIMA. The aliases keep the usual names,
    // and the reading below is the same for every state.
    const std::string colunas = UF == "MG" ? " (A." + col + "_MAXIMA * -1) AS " + col + "_MINIMA, (A." + col +
                                                 "_MINIMA * -1) AS " + col + "_MAXIMA "
                                           : " A." + col + "_MINIMA, A." + col + "_MAXIMA ";
    try {
        Qrx.close();
        Qrx.setCommandText("SELECT " + colunas + " FROM TABMUNICIPIO A WHERE A.CODIGO = CAST(:CODIGO AS VARCHAR(100))");
        Qrx.params().set("CODIGO", cod);
        Qrx.open();
        if (!Qrx.isEmpty())
            resultado = std::string(eixo.rotulo) + Qrx.field(col + "_MINIMA").asText() + " e " +
                        Qrx.field(col + "_MAXIMA").asText();
        Qrx.close();
    } catch (const std::exception& e) {
        // The connections are released before the dialog opens, so they are not held while the
        // message is on screen.
        FechaConexoes();
        DialogosEmUso().MostraAviso(std::string(eixo.erroIntervalo) + QuebraLinha() + e.what(), TipoDialogo::mtError);
        return resultado;
    }
    FechaConexoes();
    return resultado;
}

// Blank input passes, as there is nothing to check. A municipality without a row fails, and so
// does one with a null bound, because BETWEEN is then not true.
bool TVerificacoesCadastro::permitida(const EixoCoordenadaMunicipio& eixo, std::string_view codigo,
                                      std::string_view valor)
{
    const std::string cod = Trim(codigo);
    const std::string texto = Trim(valor);
    if (cod.empty() || texto.empty()) return true;
    bool dentro = false;
    try {
        // Converted inside the try, so an exception from a malformed number is reported like a
        // failed query. A decimal comma is accepted: "-19,92" is read as -19.92, and for MG
        // becomes 19.92 to be compared with the stored bounds, the reverse of the negation in
        // intervalo.
        Decimal numero = StrToDecimal(SubstituiTodos(texto, ",", "."));
        if (UF == "MG") numero = -numero;
        const std::string col = eixo.coluna;
        Qrx.close();
        // Both bounds are inclusive, and the value is compared with eight decimal places. Only the
        // existence of a row matters, hence SELECT 1.
        Qrx.setCommandText("SELECT 1 FROM TABMUNICIPIO A WHERE A.CODIGO = CAST(:CODIGO AS VARCHAR(100)) AND "
                           "CAST(:VALOR AS NUMERIC(18, 8)) "
                           "BETWEEN A." +
                           col + "_MINIMA AND A." + col + "_MAXIMA");
        Qrx.params().set("CODIGO", cod);
        Qrx.params().set("VALOR", numero);
        Qrx.open();
        dentro = !Qrx.isEmpty();
        Qrx.close();
    } catch (const std::exception& e) {
        FechaConexoes();
        DialogosEmUso().MostraAviso(std::string(eixo.erroVerificacao) + QuebraLinha() + e.what(), TipoDialogo::mtError);
        return false;
    }
    FechaConexoes();
    return dentro;
}

namespace {

const EixoCoordenadaMunicipio* eixoLatitude()
{
    // A function-local static lives until the program ends, so the returned pointer stays valid
    // and is never null; callers dereference it directly.
    static const EixoCoordenadaMunicipio eixo{"LATITUDE", "Latitude entre: ", "Erro ao buscar intervalo de latitude! ",
                                              "Erro ao verificar se a latitude está dentro do intervalo permitido! "};
    return &eixo;
}

const EixoCoordenadaMunicipio* eixoLongitude()
{
    static const EixoCoordenadaMunicipio eixo{"LONGITUDE",
                                              "Longitude entre: ", "Erro ao buscar intervalo de longitude! ",
                                              "Erro ao verificar se a longitude esta dentro do intervalo permitido! "};
    return &eixo;
}

}  // namespace

std::string TVerificacoesCadastro::GetIntervaloLatitude(std::string_view CodCidade_IBGE)
{
    return intervalo(*eixoLatitude(), CodCidade_IBGE);
}

std::string TVerificacoesCadastro::GetIntervaloLongitude(std::string_view CodCidade_IBGE)
{
    return intervalo(*eixoLongitude(), CodCidade_IBGE);
}

bool TVerificacoesCadastro::LatitudePermitida(std::string_view CodCidade_IBGE, std::string_view Latitude)
{
    return permitida(*eixoLatitude(), CodCidade_IBGE, Latitude);
}

bool TVerificacoesCadastro::LongitudePermitida(std::string_view CodCidade_IBGE, std::string_view Longitude)
{
    return permitida(*eixoLongitude(), CodCidade_IBGE, Longitude);
}

}  // namespace audesp
