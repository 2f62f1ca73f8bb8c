/*
 * Answers the SQL pieces of the matrix queries by looking them up in data tables and padding them
 * for the place they go to. A text found there may hold a named marker, which is turned into a
 * revenue join built from the year group, the level count and two states. The padding is added
 * last, around the finished text, and no state is kept here between calls.
 */
#include "rules/CamposMSC.h"

#include <stdexcept>

namespace audesp {

namespace {

// A non-empty piece in the shape its place in the query asks for.
ConjuntoDeColunas emForma(ConjuntoDeColunas c, std::string_view modo)
{
    // An answer that is not text, or is empty, goes back untouched: padding an empty one would
    // leave a stray comma in the query. For text, X becomes " X, " in mode S and " ,X " in mode G.
    if (!c.ehTexto() || c.texto().empty()) return c;
    if (modo == "S") return ConjuntoDeColunas::Texto(" " + c.texto() + ", ");
    if (modo == "G") return ConjuntoDeColunas::Texto(" ," + c.texto() + " ");
    return ConjuntoDeColunas::Texto(" " + c.texto() + " ");
}

// The marker in the data row decides the year group; the exercise is not looked at again here. An
// unknown name throws instead of leaving a gap in the SQL.
GrupoAnoMSC grupoDoMarcador(std::string_view nome)
{
    if (nome == "JUNCAO_RECEITA_2018") return GrupoAnoMSC::Ano2018;
    if (nome == "JUNCAO_RECEITA_2019") return GrupoAnoMSC::Ano2019;
    if (nome == "JUNCAO_RECEITA_2020") return GrupoAnoMSC::Anos2020e2021;
    if (nome == "JUNCAO_RECEITA_OUTROS") return GrupoAnoMSC::Outros;
    throw std::logic_error("colunas_msc: marcador desconhecido {" + std::string(nome) + "}");
}

struct Corte {
    int caracteres;
    const char* sufixo;
};

// Cut and suffix bring the key to one length per level count, given a code that fills the cut:
// 8+2=10 characters at 8 levels, 8+4=12 at 9, 12+2=14 at 10 and 14+2=16 at 11.
Corte corteDoNivel(int niveis)
{
    switch (niveis) {
    case 9:
        return {8, "'0000'"};
    case 10:
        return {12, "'00'"};
    case 11:
        return {14, "'00'"};
    default:
        return {8, "'00'"};
    }
}

std::string substringDoCodigo(int desde, int caracteres)
{
    return "substring(A.CODRE from " + std::to_string(desde) + " for " + std::to_string(caracteres) + ")";
}

// The key of codes beginning 9 that are deductions: looked up in RECORC_DEDUCOES (revenue state PB,
// 8 levels).
std::string chavePB()
{
    return "CASE WHEN A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '999%' THEN (SELECT FIRST 1 SUBSTRING(REPLACE(Z.CODRE, "
           "'.', '') FROM 1 FOR 8)||'00' FROM RECORC_DEDUCOES Z WHERE Z.COD_TCE = A.CODRE ) WHEN A.CODRE LIKE '999%' "
           "THEN A.CODRE||'0' ELSE " +
           substringDoCodigo(1, 8) + "||'00' END";
}

std::string chaveDesde2019(GrupoAnoMSC grupo, int niveis, std::string_view ufReceita, std::string_view estado)
{
    // PB has its own key at 8 levels only; with 9 to 11 it takes the general one below.
    if (niveis == 8 && ufReceita == "PB") return chavePB();
    const bool desde2020 = grupo == GrupoAnoMSC::Anos2020e2021 || grupo == GrupoAnoMSC::Outros;
    const Corte c = corteDoNivel(niveis);
    std::string deducao = substringDoCodigo(2, c.caracteres) + "||" + c.sufixo;
    // Both long-code forms add up to 14 characters, 10+4 or 12+2 after the leading 9, when the
    // code fills the cut. A nine-character code leaves 8, and the six zeros bring it to 14 too.
    if (desde2020 && niveis == 10 && estado == "MS")
        deducao = std::string("CASE WHEN CHAR_LENGTH(A.CODRE) >= 10 THEN ") +
                  (grupo == GrupoAnoMSC::Outros ? "substring(A.CODRE from 2 for 10) ||'0000'"
                                                : "substring(A.CODRE from 2 for 12) ||'00'") +
                  " ELSE substring(A.CODRE from 2 for 12) ||'000000' END";
    const std::string intra = grupo == GrupoAnoMSC::Outros && niveis == 8
                                  ? "(SELECT (SELECT H.NUMERO FROM PEGA_NUMERO(Y.CODRE_ORIGEM) H) FROM RECTAB Y WHERE "
                                    "Y.CODRENUMERO = A.CODRE)"
                                  : "A.CODRE||'0'";
    const std::string outro = desde2020 && niveis == 9 && estado == "PA"
                                  ? substringDoCodigo(1, 10) + "||'00'"
                                  : substringDoCodigo(1, c.caracteres) + "||" + c.sufixo;
    // The 97 test must stay first, because such a code also matches the next test and would be cut
    // as a deduction.
    return std::string("CASE WHEN A.CODRE LIKE '97%' THEN replace(A.CODRE, '9', '1')||") + c.sufixo +
           " WHEN A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '999%' THEN " + deducao + " WHEN A.CODRE LIKE '999%' THEN " +
           intra + " ELSE " + outro + " END";
}

}  // namespace

std::string JuncaoReceitaMSC(GrupoAnoMSC grupo, int niveis, std::string_view ufReceita, std::string_view estado)
{
    if (niveis < 8 || niveis > 11) return "";
    const std::string linha = niveis == 8 ? "D" : "F";
    const std::string chave = grupo == GrupoAnoMSC::Ano2018
                                  ? "substring(A.CODRE FROM 1 FOR " + std::to_string(8 + 2 * (niveis - 8)) + ")||'00'"
                                  : chaveDesde2019(grupo, niveis, ufReceita, estado);
    std::string j = " LEFT JOIN RECTAB " + linha + " ON " + linha + ".CODRENUMERO = " + chave;
    // These tests belong to the ON clause: a balance whose revenue row fails them stays in the
    // result with nulls, while a WHERE would drop it.
    if (grupo != GrupoAnoMSC::Ano2018) j += " AND " + linha + ".VALIDO = 'S'";
    if (grupo == GrupoAnoMSC::Anos2020e2021 || grupo == GrupoAnoMSC::Outros)
        j += " AND " + linha + ".CONTA_MATRIZ IS NOT NULL";
    if (linha == "F") j += " LEFT JOIN RECTAB D ON D.CODRE = F.CODRE_ORIGEM";
    return j + " ";
}

// Only the exact text MSC selects msc; any other function falls to msc_fonro, while funcao itself
// still goes along with the FUNCAO column.
TabelaDeColunas TabelaMSC(std::string_view funcao)
{
    return TabelaDeColunas("colunas_msc", "CONJUNTO", funcao == "MSC" ? "msc" : "msc_fonro", "", "FUNCAO", funcao);
}

ConjuntoDeColunas MontaCamposMSC(const EntradaColunas& entrada, unsigned conjunto, std::string_view modo)
{
    return emForma(TabelaMSC("MSC").Busca(conjunto, modo, entrada.exercicio, LeituraDoAno::Texto,
                                          [&](std::string_view nome) {
                                              // The level count is asked inside the callback, so a
                                              // piece without a marker does not need it.
                                              return JuncaoReceitaMSC(grupoDoMarcador(nome), entrada.niveisReceita(),
                                                                      entrada.ufReceita, entrada.estado);
                                          }),
                   modo);
}

ConjuntoDeColunas MontaCamposMSCFonro(const EntradaColunas& entrada, unsigned conjunto, std::string_view modo)
{
    return emForma(TabelaMSC("MSCFONRO").Busca(conjunto, modo, entrada.exercicio, LeituraDoAno::Sempre, {}), modo);
}

}  // namespace audesp
