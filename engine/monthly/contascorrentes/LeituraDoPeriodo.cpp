/*
 * Lets several passes over the diary share one query and rebuilds each pass's result from it in
 * memory, and can also sum the diary before it is joined to other tables. Selections are split
 * into expressions and names; equal expressions become one shared key, and the joint SQL gives its
 * columns aliases that the regrouping later looks up by name. Shortcuts are taken just where the
 * outcome would match the separate query: when texts differ in trailing blanks, or keys cannot be
 * ordered as the server orders them, the functions return nullopt and the caller has to read the
 * pass by itself.
 */
#include "monthly/contascorrentes/LeituraDoPeriodo.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>
#include <stdexcept>

#include "common/Texto.h"
#include "dbclient/FieldConvert.h"

namespace audesp::contascorrentes {

namespace {

// The text in capitals with every run of blanks made one blank, for comparing expressions.
std::string normaliza(std::string_view texto)
{
    std::string saida;
    // A blank is remembered and written when the next visible character arrives, so runs shrink to
    // one and none is left at the end.
    bool branco = false;
    for (char c : Maiusculas(Trim(texto))) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            branco = true;
            continue;
        }
        if (branco && !saida.empty()) saida += ' ';
        branco = false;
        saida += c;
    }
    return saida;
}

// Splits at the commas that lie outside parentheses and quotes: "A, COALESCE(B, 0), 'x,y'" gives
// three parts. A doubled quote inside a literal flips the flag twice and so changes nothing. Empty
// text gives one empty part, not an empty list.
std::vector<std::string> divideNoNivelDeFora(std::string_view texto)
{
    std::vector<std::string> partes;
    std::string atual;
    int nivel = 0;
    bool aspas = false;
    for (char c : texto) {
        if (c == '\'') aspas = !aspas;
        if (!aspas) {
            if (c == '(') ++nivel;
            if (c == ')') --nivel;
            if (c == ',' && nivel == 0) {
                partes.push_back(Trim(atual));
                atual.clear();
                continue;
            }
        }
        atual += c;
    }
    partes.push_back(Trim(atual));
    return partes;
}

// Accepts letters, digits, "_" and "$" in any position, so a bare number passes as well; empty
// text does not.
bool identificador(std::string_view texto)
{
    if (texto.empty()) return false;
    for (char c : texto)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '$') return false;
    return true;
}

}  // namespace

// Gives each selected item its normalised expression and its result name. "{UG} AS UG" becomes
// expression "{UG}" with name "UG"; "CONDIA_TCE.NDOC" keeps its whole text and is named "NDOC".
// Something like "COUNT(*)", with no alias, gets an empty name.
std::vector<ItemDaSelecao> ItensDaSelecao(std::string_view selecao)
{
    std::vector<ItemDaSelecao> itens;
    for (const std::string& parte : divideNoNivelDeFora(selecao)) {
        std::string expressao = normaliza(parte);
        std::string nome;
        // "expression AS NAME" or "expression NAME" after the last blank outside parentheses.
        const std::size_t espaco = expressao.rfind(' ');
        if (espaco != std::string::npos && identificador(expressao.substr(espaco + 1)) &&
            expressao.find(')', espaco) == std::string::npos) {
            nome = expressao.substr(espaco + 1);
            expressao.resize(espaco);
            // Drops the three characters of " AS", so that the forms with and without AS yield
            // equal expressions.
            if (expressao.ends_with(" AS")) expressao.resize(expressao.size() - 3);
        } else {
            const std::size_t ponto = expressao.rfind('.');
            const std::string coluna = ponto == std::string::npos ? expressao : expressao.substr(ponto + 1);
            if (identificador(coluna)) nome = coluna;
        }
        itens.push_back({std::move(expressao), std::move(nome)});
    }
    return itens;
}

// Tells how many leading items of the selection the grouping covers, or nullopt when it is not a
// plain prefix of it. Each entry must be its own position or repeat the expression: "1,2,3" over
// five items gives 3, while "2,1" gives nullopt, as does an empty grouping over ordinary items.
std::optional<std::size_t> ColunasAgrupadas(std::string_view selecao, std::string_view agrupamento)
{
    const std::vector<std::string> grupo = divideNoNivelDeFora(agrupamento);
    const std::vector<ItemDaSelecao> itens = ItensDaSelecao(selecao);
    if (grupo.size() > itens.size()) return std::nullopt;
    for (std::size_t i = 0; i < grupo.size(); ++i) {
        const std::string g = normaliza(grupo[i]);
        if (g != std::to_string(i + 1) && g != itens[i].expressao) return std::nullopt;
    }
    return grupo.size();
}

// Takes the join with the chart of accounts out of the text, so the caller can place it apart from
// the other joins. The match is literal, including case and the final blank; a join spelled in
// another way stays in the second part, and the first part comes back empty.
JuncaoDoPlano SeparaJuncaoDoPlano(std::string_view juncoes)
{
    for (const char* juncao : {"INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO ",
                               "INNER JOIN CONPLA_TCE ON CONDIA_TCE.BALCO=CONPLA_TCE.BALCO ",
                               "INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO "}) {
        const std::size_t onde = juncoes.find(juncao);
        if (onde == std::string_view::npos) continue;
        std::string outras(juncoes.substr(0, onde));
        outras.append(juncoes.substr(onde + std::string_view(juncao).size()));
        return {juncao, outras};
    }
    return {{}, std::string(juncoes)};
}

bool NomeiaTabela(std::string_view sql, std::string_view tabela)
{
    const std::string texto = Maiusculas(sql);
    const std::string nome = Maiusculas(tabela);
    // Looks for whole names: CONDIA_TCE is found in "CONDIA_TCE.UG", since a dot ends a name, but
    // not in "CONDIA_TCE2". After a partial match the search goes on one character further.
    for (std::size_t onde = texto.find(nome); onde != std::string::npos; onde = texto.find(nome, onde + 1)) {
        const bool antes = onde == 0 || !identificador(texto.substr(onde - 1, 1));
        const std::size_t fim = onde + nome.size();
        const bool depois = fim == texto.size() || !identificador(texto.substr(fim, 1));
        if (antes && depois) return true;
    }
    return false;
}

namespace {

// Not 0 for a group whose values of the expression differ in their length (texts that the group's
// comparison takes as one, apart in their trailing blanks alone).
std::string VariantesDe(const std::string& expressao)
{
    // Values "AB" and "AB  " in one group give 4 - 2 = 2. A group of NULLs alone would give NULL,
    // which COALESCE turns into 0.
    return "COALESCE(MAX(OCTET_LENGTH(" + expressao + ")) - MIN(OCTET_LENGTH(" + expressao + ")), 0)";
}

// True for a plain diary column ("CONDIA_TCE.<column>") whose values never differ in their trailing
// blanks alone: its groups need no test of lengths.
bool dispensaOTeste(const std::string& expressao, const ColunasSemVariantes& colunas)
{
    static const std::string Prefixo = "CONDIA_TCE.";
    const std::string nome = Maiusculas(Trim(expressao));
    if (!nome.starts_with(Prefixo)) return false;
    // The names in the set have to be in capitals, as the expression is put in capitals first. A
    // function applied to a column is not in the set and keeps its test.
    return colunas.count(nome.substr(Prefixo.size())) > 0;
}

std::string VariantesDe(const std::string& expressao, const ColunasSemVariantes& colunas)
{
    return dispensaOTeste(expressao, colunas) ? std::string("0") : VariantesDe(expressao);
}

bool parteDoNome(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// The diary's columns that the texts name as CONDIA_TCE.<column>, upper-cased, each once.
std::set<std::string> colunasDoDiario(std::string_view textos)
{
    static const std::string Prefixo = "CONDIA_TCE.";
    const std::string maiusculas = Maiusculas(textos);
    std::set<std::string> colunas;
    for (std::size_t p = maiusculas.find(Prefixo); p != std::string::npos; p = maiusculas.find(Prefixo, p + 1)) {
        // Skips a match that is the tail of a longer name.
        if (p > 0 && parteDoNome(maiusculas[p - 1])) continue;
        std::size_t fim = p + Prefixo.size();
        while (fim < maiusculas.size() && parteDoNome(maiusculas[fim])) ++fim;
        // "CONDIA_TCE.*" has no name after the dot and adds nothing.
        if (fim > p + Prefixo.size()) colunas.insert(maiusculas.substr(p + Prefixo.size(), fim - p - Prefixo.size()));
    }
    return colunas;
}

}  // namespace

// Builds a derived table that sums the diary by the columns that the outer texts name. It takes
// the alias CONDIA_TCE, so those texts work on it unchanged; for the same reason `textos` must
// hold all the outer texts, as a column not named there would not exist in the derived table.
std::optional<std::string> DiarioSomado(const std::string& textos, const std::string& doDiario,
                                        const ColunasSemVariantes& semVariantes)
{
    const std::set<std::string> nomeadas = colunasDoDiario(textos);
    // Amounts named directly would end up in the grouping instead of being added up, and
    // LANCAMENTOS would clash with the count's own alias.
    if (nomeadas.empty() || nomeadas.count("CREDI") || nomeadas.count("DEBIT") || nomeadas.count("LANCAMENTOS"))
        return std::nullopt;
    std::string lista, comprimentos;
    for (const std::string& c : nomeadas) {
        lista += (lista.empty() ? "CONDIA_TCE." : ", CONDIA_TCE.") + c;
        // Grouping by length as well keeps "A" and "A " as two rows. Without it the server would
        // merge them under one of the two values, and the outer test of lengths would see no
        // difference.
        if (!semVariantes.count(c)) comprimentos += ", OCTET_LENGTH(CONDIA_TCE." + c + ")";
    }
    return "(SELECT " + lista + std::string(SomasDoDiario) + ", COUNT(*) LANCAMENTOS FROM CONDIA_TCE WHERE 1=1 " +
           doDiario + " GROUP BY " + lista + comprimentos + ") CONDIA_TCE ";
}

// Adds up the differences of the tested columns. None can be negative, so the sum is 0 just when
// each one is: lengths 5 and 5 in one column and 2 and 3 in another give 0 + 1 = 1. With nothing
// to test the column is a constant 0.
std::string VariantesDaSelecao(const std::string& colunas, const ColunasSemVariantes& semVariantes)
{
    std::string variantes;
    for (const ItemDaSelecao& item : ItensDaSelecao(colunas))
        if (!dispensaOTeste(item.expressao, semVariantes))
            variantes += (variantes.empty() ? "" : " + ") + VariantesDe(item.expressao);
    return (variantes.empty() ? std::string("0") : variantes) + " AS " + std::string(VariantesEmBranco);
}

std::optional<std::string> SomadaAntesDasJuncoes(const std::string& colunas, const std::string& juncoes,
                                                 const std::string& doPlano, const std::string& doDiario,
                                                 const std::string& resto, const ColunasSemVariantes& semVariantes)
{
    // `doDiario` is not searched for names because it filters inside the derived table, where the
    // whole diary row is still at hand.
    const std::optional<std::string> somado =
        DiarioSomado(colunas + " " + juncoes + " " + doPlano + " " + resto, doDiario, semVariantes);
    if (!somado) return std::nullopt;
    // The pieces are joined without separators: the joins must end in a blank, as WHERE follows at
    // once.
    return "SELECT " + colunas + std::string(SomasDoDiario) + ", " + VariantesDaSelecao(colunas, semVariantes) +
           " FROM " + *somado + juncoes + "WHERE " + doPlano + resto;
}

namespace {

// A key value the program orders as the server does: NULL, a number, or a text of ASCII alone (the
// texts arrive converted from the database's character set, whose order above ASCII is not theirs).
bool chaveComparavel(const db::Value& valor)
{
    // Any other kind of value makes the caller give up the joint reading for the pass.
    if (db::isNull(valor) || std::holds_alternative<std::int64_t>(valor)) return true;
    const auto* texto = std::get_if<std::string>(&valor);
    return texto && std::all_of(texto->begin(), texto->end(), [](char c) { return (c & 0x80) == 0; });
}

// Below zero, zero or above as `a` comes before, with or after `b`: NULL first, texts byte by byte
// without their trailing blanks (a text before the longer ones it begins). Both comparable, of the
// same kind when neither is NULL.
int comparaChave(const db::Value& a, const db::Value& b)
{
    // Subtracting the two "is not NULL" flags gives the order: NULL against a value is 0 - 1 = -1,
    // the reverse is 1, and two NULLs give 0.
    if (db::isNull(a) || db::isNull(b)) return static_cast<int>(!db::isNull(a)) - static_cast<int>(!db::isNull(b));
    if (const auto* x = std::get_if<std::int64_t>(&a)) {
        const std::int64_t y = std::get<std::int64_t>(b);
        return *x < y ? -1 : *x > y ? 1 : 0;
    }
    const std::string x = SemBrancosAoFim(std::get<std::string>(a));
    const std::string y = SemBrancosAoFim(std::get<std::string>(b));
    const int c = x.compare(y);  // ASCII alone: the sign of char and unsigned char agree
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// A SUM over the rows: NULL amounts left out, NULL when every amount is.
void soma(db::Value& total, const db::Value& parcela)
{
    // Amounts NULL, 10, NULL and 5 add up to 15; the total stays NULL until the first real amount,
    // as in SQL.
    if (db::isNull(parcela)) return;
    const Decimal valor = db::FieldConvert::toDecimal(parcela);
    total = db::isNull(total) ? valor : db::FieldConvert::toDecimal(total) + valor;
}

std::size_t colunaDe(const db::QueryResult& r, std::string_view nome)
{
    for (std::size_t i = 0; i < r.columns.size(); ++i)
        if (r.columns[i].name == nome) return i;
    // A missing column means that the aliases of ConsultaConjunta and the names looked up here no
    // longer agree.
    throw std::logic_error("Coluna ausente da leitura conjunta: " + std::string(nome));
}

bool marcada(const db::Value& valor)
{
    // Needs a 64-bit integer equal to 1; NULL or a number of another kind counts as not marked.
    const auto* n = std::get_if<std::int64_t>(&valor);
    return n && *n == 1;
}

bool zero(const db::Value& valor) { return db::isNull(valor) || db::FieldConvert::toDecimal(valor).isZero(); }

using Linha = std::vector<db::Value>;

// Where a pass's columns are in the reading together.
struct ColunasDoPasso {
    ColunasDoPasso(const db::QueryResult& conjunta, const ParteDaLeituraConjunta& parte)
        : credito(colunaDe(conjunta, "CREDI_TOTAL")), debito(colunaDe(conjunta, "DEBIT_TOTAL")),
          creditoDoPeriodo(colunaDe(conjunta, "CREDI")), debitoDoPeriodo(colunaDe(conjunta, "DEBIT")),
          noSaldo(colunaDe(conjunta, "NO_SALDO")), noPeriodo(colunaDe(conjunta, "NO_PERIODO")),
          conta(colunaDe(conjunta, "CONTA_" + std::to_string(parte.parte))),
          verificadas(colunaDe(conjunta, "VERIFICADAS_" + std::to_string(parte.parte)))
    {
        // The variants are numbered by shared key, while the account and check columns are
        // numbered by pass.
        for (std::size_t k : parte.chaves) variantes.push_back(colunaDe(conjunta, "VARIANTES_K" + std::to_string(k)));
    }
    std::size_t credito, debito, creditoDoPeriodo, debitoDoPeriodo, noSaldo, noPeriodo, conta, verificadas;
    std::vector<std::size_t> variantes;
};

// The rows of the reading that hold postings of the pass, none when the pass must be read alone.
std::optional<std::vector<const Linha*>> linhasDoPasso(const db::QueryResult& conjunta,
                                                       const ParteDaLeituraConjunta& parte, const ColunasDoPasso& c)
{
    std::vector<const Linha*> lidas;
    for (const Linha& linha : conjunta.rows) {
        // Comes first so that a row belonging to other passes alone cannot force this pass to be
        // read by itself.
        if (!marcada(linha[c.conta])) continue;
        // The check's postings would count in the pass alone, which the builder then reads anyway.
        if (!zero(linha[c.verificadas])) return std::nullopt;
        // The server may have merged texts that differ in trailing blanks, and the row no longer
        // tells which values it held.
        for (std::size_t v : c.variantes)
            if (!zero(linha[v])) return std::nullopt;
        // Such a row came in through a check condition, without any posting that counts for the
        // balance.
        if (zero(linha[c.noSaldo])) continue;
        for (std::size_t k : parte.chaves)
            if (!chaveComparavel(linha[k])) return std::nullopt;
        lidas.push_back(&linha);
    }
    // The values of a key are of one kind (NULL aside).
    for (std::size_t k : parte.chaves) {
        // comparaChave picks its branch from the first value and expects the second to be of the
        // same kind; a mixture would throw in the middle of the sort. NULL is handled before that
        // and may appear among either.
        std::optional<std::size_t> tipo;
        for (const Linha* linha : lidas) {
            if (db::isNull((*linha)[k])) continue;
            if (tipo && *tipo != (*linha)[k].index()) return std::nullopt;
            tipo = (*linha)[k].index();
        }
    }
    return lidas;
}

}  // namespace

// Rebuilds the result that the pass's own query would give: picks its rows, sorts them by its
// keys, merges equal keys and adds up the amounts. nullopt means that the joint reading cannot
// stand in for that query.
std::optional<db::QueryResult> ReagrupaLeituraConjunta(const db::QueryResult& conjunta,
                                                       const ParteDaLeituraConjunta& parte)
{
    const ColunasDoPasso c(conjunta, parte);
    std::optional<std::vector<const Linha*>> lidas = linhasDoPasso(conjunta, parte, c);
    if (!lidas) return std::nullopt;
    const auto compara = [&](const Linha& a, const Linha& b) {
        for (std::size_t k : parte.chaves)
            if (const int r = comparaChave(a[k], b[k])) return r;
        return 0;
    };
    // Sorting brings equal keys together, which the grouping loop below relies on since it
    // compares neighbours alone.
    std::stable_sort(lidas->begin(), lidas->end(), [&](const Linha* a, const Linha* b) { return compara(*a, *b) < 0; });

    db::QueryResult saida;
    for (std::size_t i = 0; i < parte.chaves.size(); ++i) {
        saida.columns.push_back(conjunta.columns[parte.chaves[i]]);
        saida.columns.back().name = parte.nomes[i];
    }
    // This order must match the order in which the values are added to each row: four amounts,
    // then the check count.
    for (const std::size_t origem : {c.credito, c.debito, c.creditoDoPeriodo, c.debitoDoPeriodo, c.verificadas}) {
        saida.columns.push_back(conjunta.columns[origem]);
        if (origem == c.verificadas) saida.columns.back().name = "SEM_DETALHE";
    }
    // Each turn handles the rows from `de` up to, but not including, `ate`. Keys A, A, B give the
    // ranges 0 to 2 and 2 to 3.
    for (std::size_t de = 0; de < lidas->size();) {
        std::size_t ate = de + 1;
        while (ate < lidas->size() && compara(*(*lidas)[de], *(*lidas)[ate]) == 0) ++ate;
        Linha linha;
        for (std::size_t k : parte.chaves) linha.push_back((*(*lidas)[de])[k]);
        db::Value credito, debito, creditoDoPeriodo, debitoDoPeriodo;
        bool doPeriodo = false;
        for (std::size_t i = de; i < ate; ++i) {
            const Linha& lida = *(*lidas)[i];
            // The comparison for sorting ignores trailing blanks and this one does not. Two
            // spellings in one group leave it open which one the server would show, so the pass is
            // given up.
            for (std::size_t j = 0; j < parte.chaves.size(); ++j)
                if (lida[parte.chaves[j]] != linha[j]) return std::nullopt;  // apart in trailing blanks alone
            soma(credito, lida[c.credito]);
            soma(debito, lida[c.debito]);
            soma(creditoDoPeriodo, lida[c.creditoDoPeriodo]);
            soma(debitoDoPeriodo, lida[c.debitoDoPeriodo]);
            doPeriodo = doPeriodo || marcada(lida[c.noPeriodo]);
        }
        de = ate;
        // A group with balance but no posting in the period is left out. Credits of 100 before the
        // period and 20 in it give a total of 120 and a period amount of 20; with the 100 alone
        // there is no row.
        if (!doPeriodo) continue;
        for (db::Value* v : {&credito, &debito, &creditoDoPeriodo, &debitoDoPeriodo}) linha.push_back(std::move(*v));
        // The check count is known to be 0, as linhasDoPasso has already turned away a pass with
        // any other count.
        linha.emplace_back(std::int64_t{0});
        saida.rows.push_back(std::move(linha));
    }
    return saida;
}

// Writes one SELECT that serves all the passes and notes, for each, which shared keys are its own.
// Passes grouping by A, B and by B, C give K0 = A, K1 = B, K2 = C, with key lists 0, 1 and 1, 2.
// At least one pass with one item is needed, or WHERE and GROUP BY would have nothing to hold.
LeituraConjunta ConsultaConjunta(const std::vector<PassoConjunto>& passos, const std::string& saldo,
                                 const std::string& movimento, const std::string& doDiario,
                                 const ColunasSemVariantes& semVariantes)
{
    LeituraConjunta leitura;
    std::vector<std::string> chaves;
    for (std::size_t n = 0; n < passos.size(); ++n) {
        ParteDaLeituraConjunta& parte = leitura.partes.emplace_back();
        parte.parte = n;
        for (const ItemDaSelecao& item : passos[n].itens) {
            // Keys are shared when their texts are equal, so the expressions should come
            // normalised, as ItensDaSelecao leaves them.
            auto k = std::find(chaves.begin(), chaves.end(), item.expressao);
            if (k == chaves.end()) k = chaves.insert(chaves.end(), item.expressao);
            parte.chaves.push_back(static_cast<std::size_t>(k - chaves.begin()));
            parte.nomes.push_back(item.nome);
        }
    }
    std::string lidas, agrupadas, variantes, porPasso, contas, verificadas;
    for (std::size_t k = 0; k < chaves.size(); ++k) {
        const std::string& c = chaves[k];
        // Keys are the first columns of the SELECT, so key number k is also column k of the
        // result. The regrouping uses the numbers in that way, and nothing may be put before them.
        lidas += c + " K" + std::to_string(k) + ", ";
        agrupadas += (k == 0 ? "" : ", ") + c;
        variantes += ", " + VariantesDe(c, semVariantes) + " VARIANTES_K" + std::to_string(k);
    }
    for (std::size_t n = 0; n < passos.size(); ++n) {
        const std::string s = std::to_string(n);
        // A pass groups by the account: its accounts' test is the same for every posting of a row.
        porPasso += ", MAX(IIF(" + passos[n].contas + ", 1, 0)) CONTA_" + s + ", COUNT(IIF(" + passos[n].verificadas +
                    ", 1, NULL)) VERIFICADAS_" + s;
        contas += (n == 0 ? "(" : " OR (") + passos[n].contas + ")";
        // Starts with OR even for the first pass, because the list is appended right after the
        // balance condition.
        verificadas += " OR (" + passos[n].verificadas + ")";
    }
    const auto soma = [](const std::string& condicao, const char* coluna) {
        // A posting outside the condition yields NULL, which SUM skips; a row with no matching
        // posting therefore gets NULL and not 0.
        return "SUM(IIF(" + condicao + ", CONDIA_TCE." + coluna + ", NULL)) ";
    };
    // The period's amounts must also meet the balance condition, so they are a part of the totals.
    // Both conditions are inserted without parentheses, so one with an OR must bring its own.
    const std::string doPeriodo = saldo + " AND " + movimento;
    // A posting is read when it is in the accounts of some pass and either counts for the balance
    // or meets a check. NO_SALDO and NO_PERIODO tell these cases apart after grouping, which the
    // amounts cannot do, since they may be NULL or zero for real postings too.
    leitura.sql = "SELECT " + lidas + soma(saldo, "CREDI") + "CREDI_TOTAL, " + soma(saldo, "DEBIT") + "DEBIT_TOTAL, " +
                  soma(doPeriodo, "CREDI") + "CREDI, " + soma(doPeriodo, "DEBIT") + "DEBIT, COUNT(IIF(" + saldo +
                  ", 1, NULL)) NO_SALDO, MAX(IIF(" + doPeriodo + ", 1, 0)) NO_PERIODO" + porPasso + variantes +
                  " FROM CONDIA_TCE WHERE (" + contas + ") AND " + doDiario + " AND (" + saldo + verificadas +
                  ") GROUP BY " + agrupadas;
    return leitura;
}
}  // namespace audesp::contascorrentes
