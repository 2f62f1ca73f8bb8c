// The expense-classification and revenue-code look-ups of the chart rules.
#include <algorithm>
#include <array>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "rules/TCatec.h"
#include "rules/TPCASP.h"

namespace audesp {

namespace {

// The parts of a classification code: category, group, modality, element and detail, from its
// digits alone (so that nothing but digits ever reaches a condition text).
struct PartesCatec {
    std::string C, G, M, E, D;
};

// "3.3.90.30.01" becomes "33903001" and splits into 3, 3, 90, 30 and 01. Parts beyond the end of a
// short code stay empty, and digits after the eighth are ignored.
PartesCatec divide(const std::string& codigo)
{
    const std::string d = SoNumeros(codigo);
    // The test on ini is needed because substr throws when the start lies beyond the end of the
    // text.
    auto parte = [&d](std::size_t ini, std::size_t n) { return ini < d.size() ? d.substr(ini, n) : std::string(); };
    return {parte(0, 1), parte(1, 1), parte(2, 2), parte(4, 2), parte(6, 2)};
}

// A column that the result lacks reads as empty, as does a result without rows, so the look-ups
// below need no checks of their own.
std::string coluna(const db::QueryResult& r, std::string_view nome)
{
    const int i = data::indiceColuna(r, nome);
    return i < 0 || r.rows.empty() ? std::string() : data::textoDe(r.rows.front()[static_cast<std::size_t>(i)]);
}

std::string comBalco(const std::string& filtro) { return SubstituiTodos(filtro, "/*CONTA*/", "BALCO"); }

// The prefix goes straight into the SQL text, so callers must pass only digits from divide or a
// literal.
std::string comoLike(const std::string& prefixo) { return " TABCATEC.CATEC LIKE '" + prefixo + "%' "; }

bool comecaCom(std::string_view texto, std::initializer_list<std::string_view> prefixos)
{
    return std::any_of(prefixos.begin(), prefixos.end(),
                       [&](std::string_view p) { return texto.substr(0, p.size()) == p; });
}

}  // namespace

IPCASPDespesaResult TPCASP::ConsultaDespesa(const std::string& Catec)
{
    // The client's state shapes the key, but the row is searched under the expense state, which
    // may be SP.
    const std::string chave = TCatec(Catec).ToString(UFDoCodigo(FEstado), FExercicio);
    db::QueryResult fonte =
        FDataAccess->ExecutaSQLPCASP("select * from TABCATEC where CATEC = :CATEC and uf = :UF and ano = :ANO",
                                     db::Params{{"CATEC", chave}, {"UF", F_UF_DESPESA}, {"ANO", FExercicio}});
    // This fallback runs on the client's connection and binds the code as received, dots included,
    // not the key built above.
    if (FEstado == "RS" && fonte.rows.empty())
        fonte = FDataAccess->ExecutaSQL(
            "select * from tabcatec_sub where catecsub = :CATEC and valido = 'S' and importado = 'N'",
            db::Params{{"CATEC", Catec}});
    // When neither query finds a row, the result has empty filters and accounts; nothing is
    // thrown.
    IPCASPDespesaResult r;
    r.SetFiltroDebito(comBalco(coluna(fonte, "EMPENHO_DEBITO")));
    r.SetFiltroCredito(comBalco(coluna(fonte, "EMPENHO_CREDITO")));
    r.SetContaDebito(coluna(fonte, "CONTA_VARIACAO"));
    r.SetContaCredito(coluna(fonte, "CONTA_COMPETEN"));
    return r;
}

IPCASPReceitaResult TPCASP::ConsultaReceita(const std::string& Codre)
{
    // As with the expense, the client's state sets the length of the key and the revenue state
    // selects the table.
    const std::string chave = SubstituiTodos(TCodre(Codre).ToString(UFDoCodigo(FEstado), FExercicio), ".", "");
    const db::QueryResult fonte =
        FDataAccess->ExecutaSQLPCASP("select * from tabreceita where codre = :CODRE and uf = :UF and ano = :ANO",
                                     db::Params{{"CODRE", chave}, {"UF", F_UF_RECEITA}, {"ANO", FExercicio}});
    IPCASPReceitaResult r;
    r.SetFILTRO_BALCO_PATRIM_V(comBalco(coluna(fonte, "FILTRO_VARIACAO")));
    r.SetFILTRO_BALCO_PATRIM_C(comBalco(coluna(fonte, "FILTRO_COMPETEN")));
    r.SetCONTA_BALCO_PATRIM_V(coluna(fonte, "CONTA_VARIACAO"));
    r.SetCONTA_BALCO_PATRIM_C(coluna(fonte, "CONTA_COMPETEN"));
    return r;
}

int TPCASP::GetTamanhoSubdesdobro(const std::string& UF) const
{
    return static_cast<int>(SubdesdobroPadrao(UFDoCodigo(UF)).size());
}

const std::vector<TPCASP::CatecNacional>& TPCASP::nacional()
{
    // The cache is filled only once the rows are complete, so a failed query is tried again at the
    // next call. A table without rows is cached too, as an empty list.
    if (!_CdsNMSC) {
        const db::QueryResult r =
            FDataAccess->ExecutaSQLPCASP("select categoria c, grupo g, modalidade m, elemento e, desdobro d, tipo from "
                                         "tabcatec where uf = 'ZZ' and ano = :ANO",
                                         db::Params{{"ANO", FExercicio}});
        std::vector<CatecNacional> linhas;
        linhas.reserve(r.rows.size());
        // The fields are taken by position and must follow the column order of the SELECT.
        for (const auto& l : r.rows)
            linhas.push_back({Trim(data::textoDe(l[0])), Trim(data::textoDe(l[1])), Trim(data::textoDe(l[2])),
                              Trim(data::textoDe(l[3])), Trim(data::textoDe(l[4])), Trim(data::textoDe(l[5]))});
        _CdsNMSC = std::move(linhas);
    }
    return *_CdsNMSC;
}

bool TPCASP::ExisteCatec(const std::string& Catec, bool SomenteAnalitica)
{
    const PartesCatec p = divide(Catec);
    const auto& linhas = nacional();
    // All five parts must match, so a code without a detail finds only rows whose detail is blank.
    return std::any_of(linhas.begin(), linhas.end(), [&](const CatecNacional& n) {
        return n.C == p.C && n.G == p.G && n.M == p.M && n.E == p.E && n.D == p.D &&
               (n.TIPO == "A" || (!SomenteAnalitica && n.TIPO == "S"));
    });
}

std::string TPCASP::MontaFiltroCatec(const std::string& Catec, const std::string& Desdobro)
{
    PartesCatec p = divide(Catec);
    const std::string desdobro = SoNumeros(Trim(Desdobro));
    // Taken before the GO changes below, so the tests from 2021 on see the original digits. A
    // given detail replaces the one in the code: "3.3.90.93.01" with "98" gives "33909398".
    const std::string k8 = !desdobro.empty() ? p.C + p.G + p.M + p.E + desdobro : SoNumeros(Catec);
    const auto& linhas = nacional();
    if (linhas.empty()) return {};

    // Only the group changes: 339094 is searched as 319094, and 319034 as 339034.
    if (FEstado == "GO") {
        const std::string cgme = p.C + p.G + p.M + p.E;
        if (cgme == "339094" || cgme == "339001" || cgme == "339003")
            p.G = "1";
        else if (cgme == "319034")
            p.G = "3";
    }
    // The longest run of the parts (category, group, modality, element) that the table holds.
    const std::array<std::string, 4> partes{p.C, p.G, p.M, p.E};
    std::string r;
    // Goes from four parts down to one and stops at the first hit. If the table holds 3.3.90 but
    // not element 30 under it, n = 4 fails and n = 3 gives '3390%'.
    for (std::size_t n = partes.size(); n >= 1 && r.empty(); --n) {
        const bool achou = std::any_of(linhas.begin(), linhas.end(), [&](const CatecNacional& l) {
            const std::array<const std::string*, 4> campos{&l.C, &l.G, &l.M, &l.E};
            for (std::size_t i = 0; i < n; ++i)
                if (*campos[i] != partes[i]) return false;
            return true;
        });
        if (achou) {
            std::string prefixo;
            for (std::size_t i = 0; i < n; ++i) prefixo += partes[i];
            r = comoLike(prefixo);
        }
    }
    // Not even the category is in the table. The prefix '-1' matches no all-digit code, so the
    // filter selects none of them.
    if (r.empty()) {
        const bool temNoves = std::any_of(linhas.begin(), linhas.end(), [](const CatecNacional& l) {
            return l.C == "9" && l.G == "9" && l.M == "99" && l.E == "99" && l.D == "99";
        });
        r = comoLike(p.C == "7" && temNoves ? "99999999" : "-1");
    }

    if (ano() >= 2021) {
        const std::string_view k = k8;
        const std::string& uf = F_UF_DESPESA;
        // Depends on the state of the expense table, not the client's. AL compares six digits and
        // so accepts any detail; the other states compare all eight.
        const bool estende =
            ((uf == "AC" || uf == "AM" || uf == "CE" || uf == "PB" || uf == "RN" || uf == "RS" || uf == "RO") &&
             comecaCom(k, {"33200101", "33200301"})) ||
            (uf == "AL" && comecaCom(k, {"332001", "332003"})) || (uf == "RR" && comecaCom(k, {"33200101"}));
        // The outer parentheses keep the OR together when the caller joins this text to other
        // conditions with AND.
        if (estende)
            r = " ((" + r + ") OR (TABCATEC.CATEC LIKE '339098%') OR (TABCATEC.CATEC LIKE '339198%')) ";
        else if (uf == "SP" && comecaCom(k, {"33909398"}))
            r = " ((" + r + ") OR (TABCATEC.CATEC LIKE '339098%')) ";
    }
    return r;
}

db::QueryResult TPCASP::RetornaListaCatec()
{
    return FDataAccess->ExecutaSQLPCASP("select CATEC,DESCRICAO,TIPO FROM TABCATEC WHERE UF = 'ZZ' AND ANO = :ANO",
                                        db::Params{{"ANO", FExercicio}});
}

bool TPCASP::VerificaCatecConsumo(const std::string& Catec) const
{
    const PartesCatec p = divide(Catec);
    if (p.E == "32" && p.M != "71") return FEstado == "MT" && ano() >= 2020;
    return p.E == "30" && p.M != "71" && p.M != "50";
}

}  // namespace audesp
