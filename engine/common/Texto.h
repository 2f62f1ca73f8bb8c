#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Decimal.h"

namespace audesp {

// Text helpers shared by every generator. Texts are UTF-8; lengths and positions count characters
// (code points), not bytes. None of them touches the process locale. Unless said otherwise they
// throw nothing.

// The characters 0 to 9 of the text, in their order; empty when there is none.
std::string SoNumeros(std::string_view texto);

// The text preceded by as many "0" as needed to reach `tamanho` characters; a longer text is
// returned unchanged.
std::string PreencheZeros(int tamanho, std::string_view texto);

// The digits of the text, left-padded with "0" to `n` and cut to its rightmost `n` characters.
std::string NumeroComZeros(std::string_view texto, int n);

// The last character of the text, upper-cased; empty for an empty text.
std::string UltimoCaractere(std::string_view texto);

// Every accented letter replaced by its plain letter (ç -> c, º and ° -> o, ª -> a, & -> E) and every
// special character of the fixed list (* ? ! # < > " ' , ´ ` ^ ~ ¨, the form feed and character 31)
// by a blank; other characters stay. The length in characters is unchanged.
std::string RemoveAcentos(std::string_view texto);

// Keeps only blanks, digits, A to Z, a to z, the accented letters àâêôûãõáéíóúçü and their
// capitals, º ° ª # $ %, the accents ´ ` ¨ ^ ~, the quotes " and ', the punctuation , . ; : / ? ] } [ { ! & * ( ) + -
// \ | and @; every other character is dropped.
std::string RemoveCaracteresEspeciais(std::string_view texto);

// Returns its argument unchanged.
std::string AtribuiTexto(std::string_view texto);

// The line break of the message dialogs: a single carriage return.
std::string QuebraLinha();

// Upper and lower case of ASCII and of the Latin-1 letters (á -> Á ...).
std::string Maiusculas(std::string_view texto);
std::string Minusculas(std::string_view texto);
// The text without the characters up to the blank (control characters and blanks) at both ends.
std::string Trim(std::string_view texto);
// The text without the blanks at its end, as the database compares texts.
std::string SemBrancosAoFim(std::string_view texto);
// Case-insensitive equality with the folding of `Maiusculas`.
bool MesmoTextoSemCaixa(std::string_view a, std::string_view b);
// The count of characters (code points).
std::size_t ContaCaracteres(std::string_view texto);
// At most the first `n` characters.
std::string PrimeirosCaracteres(std::string_view texto, std::size_t n);
// Every occurrence of `de` replaced by `para` (case-sensitive); an empty `de` changes nothing.
std::string SubstituiTodos(std::string_view texto, std::string_view de, std::string_view para);
// The pieces between the separators; an empty text gives one empty piece.
std::vector<std::string> Divide(std::string_view texto, char separador);

// The account mask of the court's chart and the two counts derived from it.
struct MascaraContaTce {
    std::string texto;
    int tamanho = 0;  // code length: the count of the mask's digits less one
    int niveis = 0;   // level count: one more than the count of its points
};
// The mask "!9.9.9.99.99.99;0;_" with code length 9 and level count 6.
const MascaraContaTce& MascaraConta();
MascaraContaTce CalculaMascaraConta(std::string_view mascara);

// The account code with "0" appended until it reaches the code length of the mask; a longer code
// is returned unchanged.
std::string CompletaConta(std::string_view conta);

// "(" + "UPPER(<campo>) LIKE '<WORD>%' ESCAPE '\'" for each word of the ";"-separated list joined
// by " OR " + ")". Each word is trimmed and upper-cased and matched literally as the start of the
// column: its "%", "_" and "\" are escaped and its single quotes doubled, so a word can never end the
// literal nor widen the match; empty words are skipped; a list without words gives an empty text.
// `campo` is the program's own column name, never outside input.
std::string MontaFiltroOu(std::string_view campo, std::string_view lista);

// The database-number condition appended to the suite's SQL texts: empty when `db` is below 0;
// otherwise a blank, the trimmed connector between blanks when it is not blank, the trimmed alias and
// "." when the alias is not blank, then "DB = " with the number and a trailing blank.
// FiltroDB(3, "D", "AND") gives "  AND D.DB = 3 ". `alias` and `conector` are the program's own.
std::string FiltroDB(int db, std::string_view alias, std::string_view conector);

// The number of the last day of the month: the day before the first day of the next month; a month
// above 12 counts as December (13 and 14 give 31). Throws std::invalid_argument for a month below 1.
int UltimoDiaMes(int mes, int ano);

// The value brought to `casas` decimals the way the suite did it: written with 18 significant digits
// and `casas` decimals (half away from zero on those digits) and read back. Never uses the locale.
double Arredonda(int casas, double valor);
// The same with the arguments in the other order (both orders occur in the suite's code; a call
// with two integers does not compile rather than guess).
double Arredonda(double valor, int casas);
// The exact form for money: half away from zero.
Decimal Arredonda(int casas, const Decimal& valor);
Decimal Arredonda(const Decimal& valor, int casas);

// The amount for display only: "#,0.00;-#,0.00" with the points and commas exchanged ("1.234,50").
std::string FormataMoeda(const Decimal& valor);
std::string FormataMoeda(double valor);

// The program's one rule for an empty date, for every caller (date edits, filters, records): true
// when the date text, trimmed, is empty, holds only what an empty date mask leaves (blanks and the
// separators / . -: "//", "/  /", "  /  /    "), or is one of the suite's null-date forms
// 30.12.1899, 12.30.1899, 30/12/1899, 12/30/1899, 30121899, 12301899, 00/00/0000, 00.00.0000,
// 00000000.
bool DataVazia(std::string_view data);

// The first value when the flag is true, else the second.
template <typename T>
T EscolheValor(bool condicao, T primeiro, T segundo)
{
    return condicao ? std::move(primeiro) : std::move(segundo);
}

// The caption of a funding kind 0 to 15; empty for 16, 17 and any other number.
std::string DescricaoTipoRecurso(int tipo);

// The most items a check-list filter takes.
inline constexpr std::size_t MaximoItensFiltroCheckList = 15;
// "(" + one condition per item joined by " or " + ")": `coluna` = the quoted item (single quotes
// doubled), or `coluna` IS NULL for an empty item; empty text for no item. `coluna` is the
// program's own column name, never outside input. More than 15 items throw std::invalid_argument
// "Marque no máximo 15 itens da lista!!!" (nothing is left out of the filter in silence).
std::string MontaFiltroCheckList(std::string_view coluna, const std::vector<std::string>& itensMarcados);

// The court's agreement-type code of a suite agreement type. For a client of the state "SP" with an
// exercise of 2020 or later, the trimmed code read as an integer 0 to 14 maps to "00", "01", "02",
// "03", "04", "05", "06", "09", "09", "08", "07", "11", "10", "13", "12"; an empty code or a number
// outside 0 to 14 gives an empty text. For other clients the code comes back unchanged.
// Throws ErroConversao (Formatacao.h) when the code is not an integer.
std::string ConverteTipoConvenio(std::string_view codigo, std::string_view estado, int anoExercicio);

// True when the folder exists. With `cria`, a missing folder is created with its parents; the result
// is then whether the folder exists afterwards (false when it could not be created). Never throws.
bool VerificaDiretorio(const std::string& pasta, bool cria);

// The program's version text: major.minor.release.build.
std::string RetornaVersao();

}  // namespace audesp
