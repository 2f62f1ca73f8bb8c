/*
 * Loads the plan's tables on demand and answers lookups from the rows it holds. An accessor
 * returns its stored list when there is one; otherwise it runs the query, builds a local list and
 * stores it at the end. Programs and actions are also sorted by key and indexed by position, which
 * is how programa and acao find a row. The references and pointers handed out lead into this
 * object, so they last no longer than it does, and changes made to a table after its first read
 * are not seen. Actions take their court codes from tribunal, which is therefore loaded before
 * them.
 */
#include "planning/PlanoLido.h"

#include <algorithm>

#include "common/Texto.h"
#include "data/Valores.h"
#include "planning/ValoresPlanejamento.h"

namespace audesp::planejamento {

namespace {

// The four amounts of a row from column `primeira` on; NULL is zero.
std::array<Decimal, 4> Valores(const std::vector<db::Value>& linha, std::size_t primeira)
{
    std::array<Decimal, 4> valores{};
    // The row must have four columns from `primeira` on: with 9 these are columns 9 to 12, with 13
    // they are 13 to 16.
    for (std::size_t i = 0; i < valores.size(); ++i) valores[i] = ValorDe(linha[primeira + i]);
    return valores;
}

// The rows in the order of their key, and the index of each key's row.
template <class Linha, class Chave>
void OrdenaPorChave(std::vector<Linha>& linhas, std::unordered_map<std::int64_t, std::size_t>& indice, Chave chave)
{
    std::sort(linhas.begin(), linhas.end(), [&](const Linha& a, const Linha& b) { return chave(a) < chave(b); });
    // Positions are right only after the sort: keys 30, 10, 20 become 10, 20, 30, and key 30 gets
    // index 2. emplace ignores a key already present, so the index would keep the first row of a
    // repeated key.
    for (std::size_t i = 0; i < linhas.size(); ++i) indice.emplace(chave(linhas[i]), i);
}

template <class Linha>
const Linha* PorChave(const std::vector<Linha>& linhas, const std::unordered_map<std::int64_t, std::size_t>& indice,
                      const db::Value& chave)
{
    // Tested before the conversion, so that a NULL key finds nothing instead of being looked up as
    // a number.
    if (db::isNull(chave)) return nullptr;
    const auto achada = indice.find(data::inteiroDe(chave));
    return achada == indice.end() ? nullptr : &linhas[achada->second];
}

// A text as the server compares it: without trailing blanks; NULL is empty.
std::string SemBrancosFinais(const db::Value& valor) { return SemBrancosAoFim(data::textoDe(valor)); }

}  // namespace

const std::vector<PlanoLido::Programa>& PlanoLido::programas()
{
    if (programas_) return *programas_;
    // The LEFT JOIN keeps programs without a TABPROGRAMA row; their columns 7 to 10 come as NULL.
    // Both tables have a PROGRAMA column, number 1 being the plan's and number 7 the register's.
    const db::QueryResult lidos =
        conexao_.query("SELECT P.CODPROG, P.PROGRAMA, P.TIPO_LANC, P.CODLEI, P.PPA, P.LDO, P.JUSTIF, T.PROGRAMA, "
                       "T.NOME, T.OBJETIVO, T.TIPO FROM PPA_PROGRAMA P LEFT JOIN TABPROGRAMA T ON T.PROGRAMA = "
                       "P.PROGRAMA");
    std::vector<Programa> programas;
    programas.reserve(lidos.rows.size());
    for (const auto& linha : lidos.rows) {
        Programa p;
        p.codprog = data::inteiroDe(linha[0]);
        p.numero = Trim(data::textoDe(linha[1]));
        // Left without a value for NULL, so that a missing kind differs from a blank one.
        if (!db::isNull(linha[2])) p.tipoLanc = SemBrancosFinais(linha[2]);
        p.codlei = linha[3];
        p.ppa = Trim(data::textoDe(linha[4]));
        p.ldo = Trim(data::textoDe(linha[5]));
        p.justificativa = data::textoDe(linha[6]);
        // The joined column is the one used in the join condition, so it is NULL exactly when no
        // row matched.
        p.cadastrado = !db::isNull(linha[7]);
        p.nome = data::textoDe(linha[8]);
        p.objetivo = data::textoDe(linha[9]);
        p.tipo = data::textoDe(linha[10]);
        programas.push_back(std::move(p));
    }
    OrdenaPorChave(programas, programaPorChave_, [](const Programa& p) { return p.codprog; });
    programas_ = std::move(programas);
    return *programas_;
}

std::vector<const PlanoLido::Programa*> PlanoLido::programasPorNumero()
{
    // The server sorts the keys alone (the whole rows, long texts and all, would cost it more) and
    // compares the numbers as it always does.
    programas();
    std::vector<const Programa*> emOrdem;
    for (const auto& linha : conexao_.query("SELECT CODPROG FROM PPA_PROGRAMA ORDER BY PROGRAMA, CODPROG").rows)
        emOrdem.push_back(programa(linha[0]));
    // A key missing from the programs already held, such as a row inserted between the two
    // queries, gives nullptr above; it is dropped here so that callers get no null pointers.
    std::erase(emOrdem, nullptr);
    return emOrdem;
}

const PlanoLido::Programa* PlanoLido::programa(const db::Value& codprog)
{
    // programas() fills the index as a side effect. The index is passed by reference, so it is
    // complete when PorChave reads it, in whatever order the arguments are evaluated.
    return PorChave(programas(), programaPorChave_, codprog);
}

const std::vector<PlanoLido::Acao>& PlanoLido::acoes()
{
    if (acoes_) return *acoes_;
    const CodigosDoTribunal& codigos = tribunal();
    // Put in the key's order here: the server's would walk the key's index, dearer than the table.
    const db::QueryResult lidas =
        conexao_.query("SELECT CODACAO, CODPROG, EMPRESA, PODER, ORGAO, UNIDADE, PROJATIV, TIPO_LANC, CODLEI, ANO1, "
                       "ANO2, ANO3, ANO4, META1, META2, META3, META4 FROM PPA_ACOES");
    std::vector<Acao> acoes;
    acoes.reserve(lidas.rows.size());
    for (const auto& linha : lidas.rows) {
        Acao a;
        a.codacao = data::inteiroDe(linha[0]);
        a.codprog = linha[1];
        if (!db::isNull(linha[6])) a.projativ = SemBrancosFinais(linha[6]);
        // Unlike in a program, a NULL kind becomes an empty text here.
        a.tipoLanc = SemBrancosFinais(linha[7]);
        a.codlei = linha[8];
        a.ano = Valores(linha, 9);
        a.meta = Valores(linha, 13);
        // The lookups get a pointer to the first column of their key, EMPRESA (2) or PODER (3), so
        // the order of these columns in the SELECT matters. The results are kept in the action
        // after `lidas` is gone; tribunal_ is filled once and not replaced while this object
        // lives.
        a.entidade = codigos.entidade(&linha[2]);
        a.orgao = codigos.orgao(&linha[3]);
        a.unidade = codigos.unidade(&linha[3]);
        acoes.push_back(std::move(a));
    }
    OrdenaPorChave(acoes, acaoPorChave_, [](const Acao& a) { return a.codacao; });
    acoes_ = std::move(acoes);
    return *acoes_;
}

const PlanoLido::Acao* PlanoLido::acao(const db::Value& codacao) { return PorChave(acoes(), acaoPorChave_, codacao); }

// The amendments stay in the order the server returned them, which the query does not fix, and
// have no index; a caller that needs an order must sort them.
const std::vector<PlanoLido::Alteracao>& PlanoLido::alteracoes()
{
    if (alteracoes_) return *alteracoes_;
    const db::QueryResult lidas =
        conexao_.query("SELECT CODACAO, CODPROG, CODLEI, SITUACAO, ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4 "
                       "FROM PPA_ACAOALT");
    std::vector<Alteracao> alteracoes;
    alteracoes.reserve(lidas.rows.size());
    for (const auto& linha : lidas.rows) {
        Alteracao x;
        x.codacao = linha[0];
        x.codprog = linha[1];
        x.codlei = linha[2];
        x.situacao = SemBrancosFinais(linha[3]);
        x.ano = Valores(linha, 4);
        x.meta = Valores(linha, 8);
        alteracoes.push_back(std::move(x));
    }
    alteracoes_ = std::move(alteracoes);
    return *alteracoes_;
}

bool PlanoLido::temProjeto(const std::optional<std::string>& projativ)
{
    if (!projetos_) {
        std::unordered_set<std::string> projetos;
        for (const auto& linha : conexao_.query("SELECT PROJATIV FROM TABPROJATIV").rows)
            projetos.insert(SemBrancosFinais(linha[0]));
        projetos_ = std::move(projetos);
    }
    // The set holds the projects without trailing blanks and is searched by exact text, so
    // `projativ` must come trimmed the same way, as Acao::projativ does.
    return projativ && projetos_->contains(*projativ);
}

bool PlanoLido::temLei(const db::Value& codlei, bool soAlteracao)
{
    if (!leis_) {
        std::unordered_map<std::int64_t, bool> leis;
        // Laws of all kinds are kept, with a flag for 'AL', so that one read serves both forms of
        // the question.
        for (const auto& linha : conexao_.query("SELECT CODLEI, TIPO_LANC FROM PPA_CADASTRO").rows)
            leis.emplace(data::inteiroDe(linha[0]), SemBrancosFinais(linha[1]) == "AL");
        leis_ = std::move(leis);
    }
    if (db::isNull(codlei)) return false;
    const auto lei = leis_->find(data::inteiroDe(codlei));
    // With `soAlteracao` the flag decides; without it, being in the map is enough.
    return lei != leis_->end() && (!soAlteracao || lei->second);
}

const VigenciaEm& PlanoLido::vigencia(EntradaPpa entrada, const Date& data)
{
    const auto chave = std::pair(entrada, data);
    auto achada = vigencias_.find(chave);
    // The model is built only when the pair is not there yet. A std::map does not move its
    // elements, so references returned earlier stay good as other kinds and dates are added.
    if (achada == vigencias_.end()) achada = vigencias_.emplace(chave, VigenciaEm(conexao_, entrada, data)).first;
    return achada->second;
}

const CodigosDoTribunal& PlanoLido::tribunal()
{
    if (!tribunal_) tribunal_.emplace(conexao_);
    return *tribunal_;
}

}  // namespace audesp::planejamento
