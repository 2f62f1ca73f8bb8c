/*
 * Reads the budget sheets and the program tables in one query per call and prepares the rows for
 * grouping, joining and ordering in memory by the server's rules for text. TextoComparado carries
 * those rules: both constructors pass a non-NULL text through guarda, which drops its trailing
 * blanks, and compara orders what is left. LeClassificacao fills the part of a row that holds the
 * classification and its court codes, and counts on seven adjacent columns in a fixed order. The
 * readers fetch columns by position, so a SELECT list and the numbers below it must change
 * together.
 */
#include "planning/LinhasDaLOA.h"

#include <algorithm>

#include "common/Charset.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "planning/ValoresPlanejamento.h"

namespace audesp::planejamento {

TextoComparado::TextoComparado(const db::Value& valor)
{
    // A NULL skips guarda and keeps nulo_ true, which is what tells it from an empty text: both
    // hold an empty string.
    if (!db::isNull(valor)) guarda(data::textoDe(valor));
}

TextoComparado::TextoComparado(const db::Cursor& cursor, int coluna)
{
    if (!cursor.isNull(coluna)) guarda(cursor.textView(coluna));
}

void TextoComparado::guarda(std::string_view texto)
{
    nulo_ = false;
    while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
    // Leading blanks stay, since they count in a comparison: " 01  " is kept as " 01", and texto()
    // removes the rest.
    semBrancosNoFim_.assign(texto);
    // ASCII characters have the same bytes in UTF-8 and WIN1252, so compara can skip the
    // conversion. The test is made once here because a sort compares the same text many times.
    ascii_ = std::all_of(texto.begin(), texto.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string TextoComparado::texto() const { return Trim(semBrancosNoFim_); }

namespace {

// The text in the database's bytes, as its collation orders it.
std::string EmWin1252(const std::string& utf8)
{
    std::string bytes;
    // A text with a character that WIN1252 lacks is compared by its UTF-8 bytes, so it still has a
    // place in the order.
    return tryUtf8ToWin1252(utf8, bytes) ? bytes : utf8;
}

// The comparison of two texts padded with blanks to the same length.
int ComparaComBrancos(std::string_view x, std::string_view y)
{
    const std::size_t comum = std::min(x.size(), y.size());
    if (const int c = x.compare(0, comum, y.substr(0, comum))) return c < 0 ? -1 : 1;
    // The longer text against the blanks that pad the shorter.
    const std::string_view resto = x.size() > comum ? x.substr(comum) : y.substr(comum);
    // The sign of the result when the longer text is the greater one. For "A\tB" against "A" the
    // rest starts with a tab (9), below the blank (32), so the result is -1 and the longer text
    // comes first.
    const int sinal = x.size() > comum ? 1 : -1;
    for (const char c : resto)
        if (c != ' ') return static_cast<unsigned char>(c) < static_cast<unsigned char>(' ') ? -sinal : sinal;
    return 0;
}

}  // namespace

int TextoComparado::compara(const TextoComparado& a, const TextoComparado& b)
{
    // Two NULLs give 0 + 0 = 0, a NULL in `a` alone gives -1 + 0, and one in `b` alone gives 0 +
    // 1.
    if (a.nulo_ || b.nulo_) return (b.nulo_ ? 0 : -1) + (a.nulo_ ? 0 : 1);
    if (a.ascii_ && b.ascii_) return ComparaComBrancos(a.semBrancosNoFim_, b.semBrancosNoFim_);
    // Both sides are converted even if one is ASCII, so that like is compared with like. The euro
    // sign (0x80) comes before Ç (0xC7) in WIN1252 but after it in UTF-8.
    return ComparaComBrancos(EmWin1252(a.semBrancosNoFim_), EmWin1252(b.semBrancosNoFim_));
}

std::optional<std::int64_t> InteiroOuNulo(const db::Cursor& c, int coluna)
{
    return c.isNull(coluna) ? std::nullopt : std::optional<std::int64_t>(c.asInt64(coluna));
}

db::Value ValorOuNulo(const db::Cursor& c, int coluna) { return c.isNull(coluna) ? db::Value{} : c.value(coluna); }

void LeClassificacao(Classificacao& destino, const CodigosDoTribunal& tribunal, const db::Cursor& c, int empresa)
{
    destino.empresa = InteiroOuNulo(c, empresa);
    // The order of these pointers is the order of the columns after `empresa`.
    TextoComparado* textos[] = {&destino.poder,  &destino.orgao,     &destino.unidade,
                                &destino.funcao, &destino.subfuncao, &destino.projativ};
    for (int i = 0; i < 6; ++i) *textos[i] = TextoComparado(c, empresa + 1 + i);
    const db::Value chave[] = {ValorOuNulo(c, empresa), ValorOuNulo(c, empresa + 1), ValorOuNulo(c, empresa + 2),
                               ValorOuNulo(c, empresa + 3)};
    // The entity's key starts at EMPRESA, while those of the organ and the unit both start at
    // PODER.
    destino.ug = CodigosDoTribunal::Codigo(tribunal.entidade(&chave[0]));
    destino.uo = CodigosDoTribunal::Codigo(tribunal.orgao(&chave[1]));
    destino.ue = CodigosDoTribunal::Codigo(tribunal.unidade(&chave[1]));
}

std::vector<FichaOrcada> LeFichasOrcadas(db::Connection& conexao, const CodigosDoTribunal& tribunal)
{
    std::vector<FichaOrcada> fichas;
    db::Cursor c(conexao, "SELECT FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROJATIV, CODLO, CFPRO, "
                          "PROGRAMA, DOTAC FROM DESORC");
    while (c.next()) {
        // Filled in place: a sheet is large, and moving each into the list costs as much as reading it.
        FichaOrcada& f = fichas.emplace_back();
        // The reference `f` holds only until the next emplace_back, which may move the whole list.
        f.ficha = c.asInt64(0);
        LeClassificacao(f, tribunal, c, 1);
        f.textoDaFicha = std::to_string(f.ficha);
        f.textoDaEmpresa = f.empresa ? std::to_string(*f.empresa) : std::string();
        f.codlo = c.asText(8);
        f.cfpro = c.asText(9);
        f.programa = TextoComparado(c, 10);
        f.dotac = c.asDecimal(11);  // NULL as zero
    }
    return fichas;
}

std::vector<const FichaOrcada*> EmOrdemDeFicha(const std::vector<FichaOrcada>& fichas)
{
    std::vector<const FichaOrcada*> emOrdem;
    emOrdem.reserve(fichas.size());
    // The pointers lead into `fichas`, which must outlive the result and not grow meanwhile.
    for (const FichaOrcada& f : fichas) emOrdem.push_back(&f);
    // Stable, so that sheets numbered 7, 3, 7 come out as 3, the first 7, the second 7.
    std::stable_sort(emOrdem.begin(), emOrdem.end(),
                     [](const FichaOrcada* a, const FichaOrcada* b) { return a->ficha < b->ficha; });
    return emOrdem;
}

std::vector<ProgramaDaSuite> LeProgramasDaSuite(db::Connection& conexao)
{
    std::vector<ProgramaDaSuite> programas;
    db::Cursor c(conexao, "SELECT PROGRAMA, TIPO, NOME, OBJETIVO FROM TABPROGRAMA");
    while (c.next())
        programas.push_back({TextoComparado(c, 0), TextoComparado(c, 1), TextoComparado(c, 2), TextoComparado(c, 3)});
    return programas;
}

std::vector<ProgramaDoPlano> LeProgramasDoPlano(db::Connection& conexao, const std::optional<std::string>& programa)
{
    std::vector<ProgramaDoPlano> programas;
    db::Params p;
    std::string sql = "SELECT CODPROG, PROGRAMA, JUSTIF, LDO FROM PPA_PROGRAMA";
    if (programa) {
        sql += " WHERE PROGRAMA = :PROGRAMA";
        p.set("PROGRAMA", *programa);
    }
    db::Cursor c(conexao, sql, p);
    while (c.next()) {
        const TextoComparado ldo(c, 3);
        // chave() is tested before it is read because it is nullptr for a NULL LDO. "S " counts as
        // 'S', while " S" does not.
        programas.push_back(
            {c.asInt64(0), TextoComparado(c, 1), Trim(c.textView(2)), ldo.chave() && *ldo.chave() == "S"});
    }
    std::sort(programas.begin(), programas.end(),
              [](const ProgramaDoPlano& a, const ProgramaDoPlano& b) { return a.codprog < b.codprog; });
    return programas;
}

}  // namespace audesp::planejamento
