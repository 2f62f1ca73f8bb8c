#include "planning/ConsultasLOA.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "planning/CodigosDoTribunal.h"
#include "planning/ValoresPlanejamento.h"
#include "planning/VigenciaPpa.h"
#include "run/PonteTela.h"

namespace audesp {

using planejamento::CodigoDe;
using planejamento::CodigosDoTribunal;
using planejamento::EmVigor;
using planejamento::EntradaPpa;
using planejamento::LeiEmVigor;
using planejamento::NovaOuIncluida;
using planejamento::TextoDoCodigo;
using planejamento::TodasZero;
using planejamento::ValorDe;
using planejamento::VigenciaEm;

namespace {

std::string Texto(const db::Value& v) { return Trim(data::textoDe(v)); }

// The classification key of an action: entity, organ and unit court codes, function, subfunction,
// program and action, joined with ".".
std::string Chave(const std::optional<int>& e, const std::optional<int>& o, const std::optional<int>& u,
                  const std::string& funcao, const std::string& subfuncao, const std::string& programa,
                  const std::string& projativ)
{
    return TextoDoCodigo(e) + "." + TextoDoCodigo(o) + "." + TextoDoCodigo(u) + "." + funcao + "." + subfuncao + "." +
           programa + "." + projativ;
}

// The court codes of the entity, organ and unit of a budget sheet of alias D.
constexpr const char* CodigosDaFicha =
    " LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA LEFT JOIN TABORGAO O ON O.PODER = D.PODER AND "
    "O.ORGAO = D.ORGAO LEFT JOIN TABUNIDADE U ON U.PODER = D.PODER AND U.ORGAO = D.ORGAO AND U.UNIDADE = D.UNIDADE";

Decimal Soma(const std::array<Decimal, 4>& v)
{
    Decimal s;
    for (const Decimal& d : v) s += d;
    return s;
}

}  // namespace

// The plan's actions not excluded at a date, and the amendments of the plan's actions.
struct AcaoDoPlano {
    int codacao = 0;
    std::string tipo;      // TIPO_LANC
    bool emVigor = false;  // 'NV', or 'IN' whose law applies at the date
    std::string chave;
    std::array<Decimal, 4> meta{};
};
struct AlteracaoDoPlano {
    int codacao = 0;
    std::string situacao;
    bool leiAplica = false;
    std::array<Decimal, 4> meta{};
};
struct PlanoDeAcoes {
    std::vector<AcaoDoPlano> acoes;
    std::vector<AlteracaoDoPlano> alteracoes;
    // The positions, in their order, of each classification's actions and of each action's
    // amendments: each look-up reads its own rows, so a document grows with the plan, not its square.
    std::unordered_map<std::string, std::vector<std::size_t>> acoesDaChave;
    std::unordered_map<int, std::vector<std::size_t>> alteracoesDaAcao;

    template <class Visita>
    void paraCadaAcao(const std::string& chave, Visita visita) const
    {
        const auto i = acoesDaChave.find(chave);
        if (i == acoesDaChave.end()) return;
        for (std::size_t n : i->second)
            if (!visita(acoes[n])) return;
    }
    template <class Visita>
    void paraCadaAlteracao(int codacao, Visita visita) const
    {
        const auto i = alteracoesDaAcao.find(codacao);
        if (i == alteracoesDaAcao.end()) return;
        for (std::size_t n : i->second) visita(alteracoes[n]);
    }
};

namespace {

std::string Metas(const char* alias)
{
    std::string s;
    for (int i = 1; i <= 4; ++i) s += std::string(", COALESCE(") + alias + ".META" + std::to_string(i) + ", 0)";
    return s;
}

PlanoDeAcoes LePlano(db::Connection& c, const Date& data)
{
    PlanoDeAcoes plano;
    // Each action is one row (its key) of a program of the plan (the key of PPA_PROGRAMA): the
    // program's number and the court codes are looked up here, not joined by the server per action.
    std::unordered_map<std::int64_t, std::string> programas;
    for (const auto& r : c.query("SELECT CODPROG, PROGRAMA FROM PPA_PROGRAMA").rows)
        programas.emplace(data::inteiroDe(r[0]), Texto(r[1]));
    const CodigosDoTribunal tribunal(c);
    const VigenciaEm vigencia(c, EntradaPpa::Acao, data);
    const auto acoes = c.query("SELECT A.CODACAO, A.TIPO_LANC, " + NovaOuIncluida("A") +
                               ", A.EMPRESA, A.PODER, A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO, A.CODPROG, "
                               "A.PROJATIV" +
                               Metas("A") + ", A.CODLEI FROM PPA_ACOES A");
    for (const auto& r : acoes.rows) {
        if (vigencia.excluida(r[0])) continue;
        const auto programa = db::isNull(r[9]) ? programas.end() : programas.find(data::inteiroDe(r[9]));
        if (programa == programas.end()) continue;
        AcaoDoPlano a;
        a.codacao = static_cast<int>(data::inteiroDe(r[0]));
        a.tipo = Texto(r[1]);
        const std::int64_t novaOuIncluida = data::inteiroDe(r[2]);
        a.emVigor = novaOuIncluida == 1 || (novaOuIncluida == 2 && vigencia.leiAplica(r[15]));
        a.chave =
            Chave(CodigosDoTribunal::Codigo(tribunal.entidade(&r[3])), CodigosDoTribunal::Codigo(tribunal.orgao(&r[4])),
                  CodigosDoTribunal::Codigo(tribunal.unidade(&r[4])), Texto(r[7]), Texto(r[8]), programa->second,
                  Texto(r[10]));
        for (std::size_t i = 0; i < 4; ++i) a.meta[i] = ValorDe(r[11 + i]);
        plano.acoes.push_back(std::move(a));
    }
    std::sort(plano.acoes.begin(), plano.acoes.end(),
              [](const AcaoDoPlano& a, const AcaoDoPlano& b) { return a.codacao < b.codacao; });
    const auto alteracoes = c.query("SELECT X.CODACAO, X.SITUACAO, X.CODLEI" + Metas("X") +
                                    " FROM PPA_ACAOALT X ORDER BY X.CODACAO, X.CODACAOALT");
    for (const auto& r : alteracoes.rows) {
        AlteracaoDoPlano x;
        x.codacao = static_cast<int>(data::inteiroDe(r[0]));
        x.situacao = Texto(r[1]);
        x.leiAplica = vigencia.leiAplica(r[2]);
        for (std::size_t i = 0; i < 4; ++i) x.meta[i] = ValorDe(r[3 + i]);
        plano.alteracoes.push_back(std::move(x));
    }
    for (std::size_t n = 0; n < plano.acoes.size(); ++n) plano.acoesDaChave[plano.acoes[n].chave].push_back(n);
    for (std::size_t n = 0; n < plano.alteracoes.size(); ++n)
        plano.alteracoesDaAcao[plano.alteracoes[n].codacao].push_back(n);
    return plano;
}

// The sums of the goals of action `codacao`'s amendments that meet `conta`.
template <class Condicao>
std::array<Decimal, 4> SomaAlteracoes(const PlanoDeAcoes& plano, int codacao, Condicao conta)
{
    std::array<Decimal, 4> m{};
    plano.paraCadaAlteracao(codacao, [&](const AlteracaoDoPlano& x) {
        if (conta(x))
            for (std::size_t i = 0; i < 4; ++i) m[i] += x.meta[i];
    });
    return m;
}

void Acumula(std::array<Decimal, 4>& m, const std::array<Decimal, 4>& mais)
{
    for (std::size_t i = 0; i < 4; ++i) m[i] += mais[i];
}

// The goals of an initial-budget classification at 1 January by the rule of SOMAMETA.
std::array<Decimal, 4> MetasIniciais(const PlanoDeAcoes& plano, const std::string& chave, bool somaMeta)
{
    std::array<Decimal, 4> m{};
    const auto alteracaoEmVigor = [](const AlteracaoDoPlano& x) { return x.situacao == "AL" && x.leiAplica; };
    if (somaMeta) {
        plano.paraCadaAcao(chave, [&](const AcaoDoPlano& a) {
            if (!a.emVigor) return true;
            Acumula(m, a.meta);
            Acumula(m, SomaAlteracoes(plano, a.codacao, alteracaoEmVigor));
            return true;
        });
        return m;
    }
    const auto primeira = [&](const char* tipo) -> const AcaoDoPlano* {
        const AcaoDoPlano* achada = nullptr;
        plano.paraCadaAcao(chave, [&](const AcaoDoPlano& a) {
            if (a.tipo == tipo && a.emVigor && !TodasZero(a.meta)) achada = &a;
            return achada == nullptr;
        });
        return achada;
    };
    int codigo = 0;
    if (const AcaoDoPlano* nv = primeira("NV")) {
        m = nv->meta;
        codigo = nv->codacao;
    }
    if (Soma(m).isZero())
        if (const AcaoDoPlano* in = primeira("IN")) {
            m = in->meta;
            codigo = in->codacao;
        }
    if (Soma(m).isZero()) {
        // Only the code of the first amended action with goals; its goals stay as they are.
        plano.paraCadaAcao(chave, [&](const AcaoDoPlano& a) {
            if (!a.emVigor) return true;
            bool comMeta = false;
            plano.paraCadaAlteracao(a.codacao,
                                    [&](const AlteracaoDoPlano& x) { comMeta = comMeta || !TodasZero(x.meta); });
            if (comMeta) codigo = a.codacao;
            return !comMeta;
        });
    }
    if (codigo != 0) Acumula(m, SomaAlteracoes(plano, codigo, alteracaoEmVigor));
    return m;
}

// One budget sheet of the exercise with its changes up to the date.
struct FichaDoExercicio {
    int ficha = 0;
    std::string programa, tipo, nome, codlo, funcao, subfuncao, projativ;
    std::optional<int> ug, uo, ue;
    Decimal dotac, alteracoes;
    bool alterada = false;
    bool mantida() const { return !dotac.isZero() || alterada; }
    bool comCodigos() const { return ug && uo && ue; }
};

std::vector<FichaDoExercicio> FichasDoExercicio(db::Connection& c, const Date& dtfim,
                                                const std::optional<std::string>& programa = std::nullopt)
{
    db::Params p{{"DTFIM", dtfim}};
    std::string filtro;
    if (programa) {
        filtro = " AND D.PROGRAMA = :PROGRAMA";
        p.set("PROGRAMA", *programa);
    }
    const auto r =
        c.query("SELECT D.FICHA, D.PROGRAMA, T.TIPO, T.NOME, E.CODAUDESP, O.CODAUDESP, U.CODAUDESP, D.CODLO, D.FUNCAO, "
                "D.SUBFUNCAO, D.PROJATIV, COALESCE(D.DOTAC, 0), (SELECT COALESCE(SUM(A.VALOR), 0) FROM DESALD A WHERE "
                "A.FICHA = D.FICHA AND A.DTLAN <= :DTFIM), (SELECT COUNT(*) FROM DESALD A WHERE A.FICHA = D.FICHA AND "
                "A.DTLAN <= :DTFIM) FROM DESDIS D LEFT JOIN TABPROGRAMA T ON T.PROGRAMA = D.PROGRAMA" +
                    std::string(CodigosDaFicha) + " WHERE D.EXTRA = 'N'" + filtro + " ORDER BY D.PROGRAMA, D.FICHA",
                p);
    std::vector<FichaDoExercicio> fichas;
    for (const auto& l : r.rows) {
        FichaDoExercicio f;
        f.ficha = static_cast<int>(data::inteiroDe(l[0]));
        f.programa = Texto(l[1]);
        f.tipo = Texto(l[2]);
        f.nome = Texto(l[3]);
        f.ug = CodigoDe(l[4]);
        f.uo = CodigoDe(l[5]);
        f.ue = CodigoDe(l[6]);
        f.codlo = Texto(l[7]);
        f.funcao = Texto(l[8]);
        f.subfuncao = Texto(l[9]);
        f.projativ = Texto(l[10]);
        f.dotac = ValorDe(l[11]);
        f.alteracoes = ValorDe(l[12]);
        f.alterada = data::inteiroDe(l[13]) > 0;
        fichas.push_back(std::move(f));
    }
    return fichas;
}

// A change of a sheet for annex 18.
struct AlteracaoAnexo {
    std::optional<int> decreto;
    int ie = 0;
    Decimal valor, dotac;
    std::string credito;
    std::optional<Date> data;
};

std::vector<AlteracaoAnexo> AlteracoesDasFichas(db::Connection& c)
{
    std::vector<AlteracaoAnexo> lista;
    for (const auto& r :
         c.query("SELECT A.DECRETO, A.IE, COALESCE(A.VALOR, 0), COALESCE(S.DOTAC, 0), S.CREDITO, A.DTLAN "
                 "FROM DESALD A LEFT JOIN DESDIS S ON S.FICHA = A.FICHA ORDER BY A.NLANC")
             .rows) {
        AlteracaoAnexo a;
        a.decreto = CodigoDe(r[0]);
        a.ie = db::isNull(r[1]) ? 0 : static_cast<int>(data::inteiroDe(r[1]));
        a.valor = ValorDe(r[2]);
        a.dotac = ValorDe(r[3]);
        a.credito = Texto(r[4]);
        a.data = data::dataDe(r[5]);
        lista.push_back(std::move(a));
    }
    return lista;
}

bool Positivo(const Decimal& v) { return !v.isZero() && !v.isNegative(); }

// Adds one change to the six columns: a supplementary sheet has an allocation or the credit kind
// 'OR', a special sheet none and the kind 'ES' or empty.
void Classifica(ColunasAnexo18& c, const AlteracaoAnexo& a)
{
    const bool suplementar = !a.dotac.isZero() || a.credito == "OR";
    const bool especial = a.dotac.isZero() && (a.credito == "ES" || a.credito.empty());
    if (!suplementar && !especial) return;
    const bool positivo = Positivo(a.valor);
    const bool negativo = a.valor.isNegative();
    Decimal anulacao, excesso, superavit;
    if (a.ie == 1 && positivo) anulacao += a.valor;
    if ((a.ie == 2 || a.ie == 3) && negativo) anulacao -= a.valor;
    if (a.ie == 2 && positivo) excesso += a.valor;
    if (a.ie == 3 && positivo) superavit += a.valor;
    if (suplementar) {
        c.SUPLANULACAO += anulacao;
        c.SUPLEXCESSO += excesso;
        c.SUPLSUPERAVIT += superavit;
    } else {
        c.ESPANULACAO += anulacao;
        c.ESPEXCESSO += excesso;
        c.ESPSUPERAVIT += superavit;
    }
}

bool AteData(const AlteracaoAnexo& a, const Date& dtfim) { return a.data && !(dtfim < *a.data); }

}  // namespace

namespace {

// The goals of the program number `programa`, or of every program, in force on DATA, by program
// number: the plan's goals in one query, the amendments of the goals read in another.
std::map<std::string, std::vector<MetaPPA>> MetasLOA(TdmInicial& dm, const std::optional<std::string>& programa,
                                                     const Date& DATA)
{
    std::string somas;
    for (const char* c : {"INDICER", "INDICEF", "ANO1", "ANO2", "ANO3", "ANO4"})
        somas += std::string(", SUM(COALESCE(M.") + c + ", 0))";
    std::string somasAlteracao = somas;
    for (std::size_t i = 0; (i = somasAlteracao.find("M.", i)) != std::string::npos;)
        somasAlteracao.replace(i, 2, "X.");
    db::Params p{{"DATA", DATA}};
    std::string doPrograma;
    if (programa) {
        doPrograma = "P.PROGRAMA = :PROGRAMA AND ";
        p.set("PROGRAMA", *programa);
    }
    const db::QueryResult base = dm.Conexao().query(
        "SELECT M.CODMETA, M.CODTCE, M.DESCRICAO, M.UNIDADE" + somas +
            ", P.PROGRAMA FROM PPA_METAS M JOIN PPA_PROGRAMA P ON P.CODPROG = M.CODPROG WHERE " + doPrograma +
            EmVigor(EntradaPpa::Meta, "M") +
            " GROUP BY P.PROGRAMA, M.CODMETA, M.CODTCE, M.DESCRICAO, M.UNIDADE ORDER BY P.PROGRAMA, M.CODMETA",
        p);
    std::map<std::int64_t, std::vector<db::Value>> alteracoes;
    for (auto& linha : dm.Conexao()
                           .query("SELECT X.CODMETA" + somasAlteracao +
                                      " FROM PPA_METAALT X WHERE X.CODMETA IN (SELECT M.CODMETA FROM PPA_METAS M JOIN "
                                      "PPA_PROGRAMA P ON P.CODPROG = M.CODPROG WHERE " +
                                      doPrograma + "1 = 1) AND " + LeiEmVigor("X.CODLEI") + " GROUP BY X.CODMETA",
                                  p)
                           .rows)
        alteracoes[data::inteiroDe(linha[0])] = std::move(linha);
    std::map<std::string, std::vector<MetaPPA>> metas;
    for (const auto& linha : base.rows) {
        const std::string numeroDoPrograma = Trim(data::textoDe(linha[10]));
        const auto alteracao = alteracoes.find(data::inteiroDe(linha[0]));
        const auto valor = [&](std::size_t i) {
            return ValorDe(linha[4 + i]) +
                   ValorDe(alteracao == alteracoes.end() ? db::Value{} : alteracao->second[1 + i]);
        };
        MetaPPA meta;
        int numero = 0;
        TryStrToInt(numeroDoPrograma, numero);
        meta.CODPROG = numero;
        meta.codmeta = data::textoDe(linha[0]);
        meta.codtce = CodigoDe(linha[1]);
        meta.INDICADOR = data::textoDe(linha[2]);
        meta.UNIDADEMEDIDA = data::textoDe(linha[3]);
        meta.INDICER = valor(0);
        meta.INDICEF = valor(1);
        for (std::size_t i = 0; i < 4; ++i) meta.ANO[i] = valor(2 + i);
        metas[numeroDoPrograma].push_back(std::move(meta));
    }
    return metas;
}

std::string SemBrancosNoFim(std::string texto)
{
    texto.erase(texto.find_last_not_of(' ') + 1);
    return texto;
}

// The court codes of a program's sheet of lowest number.
struct CodigosDaFichaDoPrograma {
    std::optional<int> UG, UO, UE;
};

// The codes of each program's first sheet by its number (trailing blanks aside, as the server
// compares), from one read of the sheets instead of a query per program.
std::unordered_map<std::string, CodigosDaFichaDoPrograma> CodigosDasPrimeirasFichas(db::Connection& c)
{
    const CodigosDoTribunal tribunal(c);
    const db::QueryResult fichas = c.query("SELECT D.FICHA, D.PROGRAMA, D.EMPRESA, D.PODER, D.ORGAO, D.UNIDADE FROM "
                                           "DESORC D WHERE D.PROGRAMA IS NOT NULL");
    std::vector<const std::vector<db::Value>*> emOrdem;
    emOrdem.reserve(fichas.rows.size());
    for (const auto& linha : fichas.rows) emOrdem.push_back(&linha);
    std::stable_sort(emOrdem.begin(), emOrdem.end(),
                     [](const auto* a, const auto* b) { return data::inteiroDe((*a)[0]) < data::inteiroDe((*b)[0]); });
    std::unordered_map<std::string, CodigosDaFichaDoPrograma> codigos;
    for (const std::vector<db::Value>* linha : emOrdem) {
        const auto [ficha, nova] = codigos.try_emplace(SemBrancosNoFim(data::textoDe((*linha)[1])));
        if (!nova) continue;
        const db::Value* chave = linha->data() + 2;
        ficha->second = {CodigosDoTribunal::Codigo(tribunal.entidade(chave)),
                         CodigosDoTribunal::Codigo(tribunal.orgao(chave + 1)),
                         CodigosDoTribunal::Codigo(tribunal.unidade(chave + 1))};
    }
    return codigos;
}

// The justification of each program number's plan program of lowest key (trailing blanks aside),
// from one read of the plan's programs instead of a sub-query per budget program.
std::unordered_map<std::string, std::string> JustificativasDosProgramas(db::Connection& c)
{
    std::unordered_map<std::string, std::string> justificativas;
    for (const auto& linha :
         c.query("SELECT PROGRAMA, JUSTIF FROM PPA_PROGRAMA WHERE PROGRAMA IS NOT NULL ORDER BY CODPROG").rows)
        justificativas.try_emplace(SemBrancosNoFim(data::textoDe(linha[0])), Texto(linha[1]));
    return justificativas;
}

}  // namespace

void RETORNA_METASLOA(TdmInicial& dm, const std::string& PROGRAMA, const Date& DATA)
{
    dm.CdsMetasPPA.clear();
    dm.CdsMetasPPA = std::move(MetasLOA(dm, PROGRAMA, DATA)[Trim(PROGRAMA)]);
}

std::map<std::string, std::vector<MetaPPA>> METASLOA(TdmInicial& dm, const Date& DATA)
{
    return MetasLOA(dm, std::nullopt, DATA);
}

void METASLOA_DO_PROGRAMA(TdmInicial& dm, const std::map<std::string, std::vector<MetaPPA>>& metas,
                          const std::string& PROGRAMA)
{
    const auto lidas = metas.find(Trim(PROGRAMA));
    dm.CdsMetasPPA = lidas == metas.end() ? std::vector<MetaPPA>() : lidas->second;
}

int AnoDaLDO(TdmInicial& dm)
{
    const std::string coluna = dm.CAMPO_LDO("CAMPO");
    if (coluna.size() == 4 && coluna.rfind("ANO", 0) == 0 && coluna[3] >= '1' && coluna[3] <= '4')
        return coluna[3] - '1';
    throw std::runtime_error("O exercício da LDO não corresponde a nenhum ano do PPA! Entre no Módulo PPA/LDO e "
                             "informe a Lei do PPA e a da LDO do exercício!");
}

void ConsultasLOA::RETORNA_PROGRAMALOAINICIAL()
{
    dm_.CdsPrograma.clear();
    const std::unordered_map<std::string, CodigosDaFichaDoPrograma> codigos = CodigosDasPrimeirasFichas(dm_.Conexao());
    const std::unordered_map<std::string, std::string> justificativas = JustificativasDosProgramas(dm_.Conexao());
    const auto r = dm_.Conexao().query(
        "SELECT D.PROGRAMA, T.TIPO, T.NOME, T.OBJETIVO, SUM(COALESCE(D.DOTAC, 0)) FROM DESORC D LEFT JOIN TABPROGRAMA "
        "T ON T.PROGRAMA = D.PROGRAMA WHERE D.PROGRAMA IS NOT NULL GROUP BY D.PROGRAMA, T.TIPO, T.NOME, T.OBJETIVO "
        "ORDER BY T.TIPO DESC NULLS LAST, D.PROGRAMA");
    Decimal total;
    for (const auto& l : r.rows) {
        ProgramaPPA p;
        p.PROGRAMA = Texto(l[0]);
        p.TIPOPROGRAMA = Texto(l[1]);
        p.NOMEPROGRAMA = Texto(l[2]);
        p.OBJETIVO = Texto(l[3]).substr(0, 255);
        p.TOTALPROG = ValorDe(l[4]);
        if (const auto j = justificativas.find(SemBrancosNoFim(data::textoDe(l[0]))); j != justificativas.end())
            p.JUSTIFICATIVA = j->second.substr(0, 255);
        if (const auto primeira = codigos.find(SemBrancosNoFim(p.PROGRAMA)); primeira != codigos.end()) {
            p.UG = primeira->second.UG;
            p.UO = primeira->second.UO;
            p.UE = primeira->second.UE;
        }
        total += p.TOTALPROG;
        dm_.CdsPrograma.push_back(std::move(p));
    }
    dm_.Sumario.QTDPROGRAMAS = static_cast<int>(dm_.CdsPrograma.size());
    dm_.Sumario.TOTALPROGRAMA = total;
}

void ConsultasLOA::RETORNA_DADOSACOESLOA(int ano)
{
    CdsDadosAcao.clear();
    const auto r = dm_.Conexao().query(
        "SELECT E.CODAUDESP, O.CODAUDESP, U.CODAUDESP, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV, "
        "SUM(COALESCE(D.DOTAC, 0)) FROM DESORC D" +
        std::string(CodigosDaFicha) +
        " GROUP BY E.CODAUDESP, O.CODAUDESP, U.CODAUDESP, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV "
        "ORDER BY D.PROGRAMA, E.CODAUDESP, O.CODAUDESP, U.CODAUDESP, D.FUNCAO, D.SUBFUNCAO, D.PROJATIV");
    const PlanoDeAcoes& plano = PlanoEm(dm_.InicioDoExercicio());
    for (const auto& l : r.rows) {
        DadosAcaoLOA d;
        d.ORGAO = CodigoDe(l[0]);
        d.UO = CodigoDe(l[1]);
        d.UE = CodigoDe(l[2]);
        d.FUNCAO = Texto(l[3]);
        d.SUBFUNCAO = Texto(l[4]);
        d.PROGRAMA = Texto(l[5]);
        d.PROJATIV = Texto(l[6]);
        d.VALOR1 = ValorDe(l[7]);
        d.FUNCIONAL = Chave(d.ORGAO, d.UO, d.UE, d.FUNCAO, d.SUBFUNCAO, d.PROGRAMA, d.PROJATIV);
        d.META1 = MetasIniciais(plano, d.FUNCIONAL, dm_.SOMAMETA)[static_cast<std::size_t>(ano)];
        dm_.Sumario.TOTALACAO += d.VALOR1;
        CdsDadosAcao.push_back(std::move(d));
    }
    dm_.Sumario.QTDDADOSACAO = static_cast<int>(CdsDadosAcao.size());
}

std::string ConsultasLOA::VALIDA_FUNCAO(const std::string& MODULO, const std::string& FUNCAO, PonteTela& ponte)
{
    static const std::string Validas =
        " (VÁLIDAS: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, "
        "28, 99)!";
    const std::string codigo = Trim(FUNCAO);
    if (codigo.empty()) {
        ponte.alteraStatus(StatusArquivo::Aviso);
        ponte.adicionaLinhaMemo("ERRO: MÓDULO " + MODULO +
                                " - FUNÇÃO NÃO FOI INFORMADA, ENTRE NO MÓDULO E INFORME UMA FUNÇÃO VÁLIDA " + Validas);
        return FUNCAO;
    }
    int numero = 0;
    const bool numerico = TryStrToInt(codigo, numero);
    if (!numerico || ((numero < 1 || numero > 28) && numero != 99)) {
        ponte.alteraStatus(StatusArquivo::Aviso);
        ponte.adicionaLinhaMemo("ERRO: MÓDULO " + MODULO + " - FUNÇÃO INVÁLIDA PARA AUDESP ->" + FUNCAO + Validas);
    }
    return FUNCAO;
}

std::vector<std::string> ConsultasLOA::ProgramasForaDaLDO()
{
    std::vector<std::string> programas;
    for (const auto& r :
         dm_.Conexao()
             .query("SELECT DISTINCT D.PROGRAMA FROM DESORC D WHERE D.PROGRAMA IS NOT NULL AND NOT EXISTS "
                    "(SELECT 1 FROM PPA_PROGRAMA P WHERE P.PROGRAMA = D.PROGRAMA AND P.LDO = 'S') "
                    "ORDER BY D.PROGRAMA")
             .rows)
        programas.push_back(Texto(r[0]));
    return programas;
}

std::vector<std::string> ConsultasLOA::FichasForaDaLDO()
{
    std::vector<std::string> linhas;
    for (const auto& r :
         dm_.Conexao()
             .query(
                 "SELECT D.FICHA, D.EMPRESA, D.CODLO, D.CFPRO FROM DESORC D WHERE NOT EXISTS (SELECT 1 FROM PPA_ACOES "
                 "A JOIN PPA_PROGRAMA P ON P.CODPROG = A.CODPROG WHERE A.EMPRESA = D.EMPRESA AND A.PODER = D.PODER "
                 "AND A.ORGAO = D.ORGAO AND A.UNIDADE = D.UNIDADE AND A.PROJATIV = D.PROJATIV AND A.FUNCAO = "
                 "D.FUNCAO AND A.SUBFUNCAO = D.SUBFUNCAO AND P.PROGRAMA = D.PROGRAMA AND P.LDO = 'S') ORDER BY "
                 "D.FICHA")
             .rows)
        linhas.push_back("ERRO: Funcional da Ficha: " + data::textoDe(r[0]) + " (Empresa: " + data::textoDe(r[1]) +
                         ", " + "CODLO: " + data::textoDe(r[2]) + ", CFPRO: " + data::textoDe(r[3]) +
                         ") não consta na LDO do exercício!!! ");
    return linhas;
}

std::vector<LegislacaoLOA> ConsultasLOA::DECLARACAO_NEGATIVA(const Date& dtfim)
{
    std::vector<LegislacaoLOA> leis;
    const auto r = dm_.Conexao().query(
        "SELECT C.LEI, EXTRACT(YEAR FROM C.DTLEI), CAST('03' AS CHAR(2)) FROM CADDECRETO C WHERE C.DTLAN <= :DTFIM "
        "AND C.LEI IS NOT NULL AND NOT EXISTS (SELECT 1 FROM PARAMORC P WHERE P.LEI = C.LEI AND EXTRACT(YEAR FROM "
        "P.DTLEI) = EXTRACT(YEAR FROM C.DTLEI)) "
        "UNION SELECT P.LEI, EXTRACT(YEAR FROM P.DTLEI), CAST('03' AS CHAR(2)) FROM PARAMORC P "
        "UNION SELECT C.DECRETONUM, EXTRACT(YEAR FROM C.DTLAN), CAST('06' AS CHAR(2)) FROM CADDECRETO C WHERE "
        "C.DTLAN <= :DTFIM ORDER BY 2, 1",
        db::Params{{"DTFIM", dtfim}});
    for (const auto& l : r.rows)
        leis.push_back({Texto(l[0]), db::isNull(l[1]) ? 0 : static_cast<int>(data::inteiroDe(l[1])), Texto(l[2])});
    return leis;
}

bool ConsultasLOA::HaDecreto(const Date& dtfim)
{
    return !dm_.Conexao()
                .query("SELECT FIRST 1 1 FROM CADDECRETO WHERE DTLAN <= :DTFIM", db::Params{{"DTFIM", dtfim}})
                .rows.empty();
}

int ConsultasLOA::QuantidadeProgramas(const Date& dtfim)
{
    std::set<std::string> programas;
    for (const FichaDoExercicio& f : FichasDoExercicio(dm_.Conexao(), dtfim))
        if (f.mantida()) programas.insert(f.programa);
    return static_cast<int>(programas.size());
}

Decimal ConsultasLOA::DespesaTotal(const Date& dtfim)
{
    const db::Params p{{"DTFIM", dtfim}};
    return ValorDe(dm_.Conexao().scalar("SELECT COALESCE(SUM(DOTAC), 0) FROM DESDIS WHERE EXTRA = 'N'")) +
           ValorDe(dm_.Conexao().scalar("SELECT COALESCE(SUM(VALOR), 0) FROM DESALD WHERE DTLAN <= :DTFIM", p));
}

std::vector<ProgramaLOAAtual> ConsultasLOA::PROGRAMA_LDO(const std::string& tipo, const Date& dtfim)
{
    std::vector<ProgramaLOAAtual> programas;
    std::vector<bool> mantidos;
    for (const FichaDoExercicio& f : FichasDoExercicio(dm_.Conexao(), dtfim)) {
        if (f.tipo != tipo) continue;
        if (programas.empty() || programas.back().PROGRAMA != f.programa) {
            // The program's codes are those of its first sheet.
            programas.push_back({f.programa, f.nome, f.tipo, f.codlo, f.ug, f.uo, f.ue, Decimal()});
            mantidos.push_back(false);
        }
        ProgramaLOAAtual& p = programas.back();
        if (f.mantida()) {
            p.SALDO += f.dotac;
            mantidos.back() = true;
        }
        if (p.UG && p.UO && p.UE) p.SALDO += f.alteracoes;
    }
    // A program none of whose sheets has an allocation or a change is not listed.
    std::vector<ProgramaLOAAtual> lista;
    for (std::size_t i = 0; i < programas.size(); ++i)
        if (mantidos[i]) lista.push_back(std::move(programas[i]));
    return lista;
}

std::vector<AcaoLOAAtual> ConsultasLOA::BUSCA_LOA(const std::string& PROGRAMA, const Date& dtfim)
{
    std::vector<AcaoLOAAtual> acoes;
    std::map<std::string, std::size_t> indice;
    for (const FichaDoExercicio& f : FichasDoExercicio(dm_.Conexao(), dtfim, PROGRAMA)) {
        const std::string chave = Chave(f.ug, f.uo, f.ue, f.funcao, f.subfuncao, f.programa, f.projativ);
        auto i = indice.find(chave);
        if (i == indice.end()) {
            if (!f.mantida()) continue;
            i = indice.emplace(chave, acoes.size()).first;
            acoes.push_back({f.ug, f.uo, f.ue, f.funcao, f.subfuncao, f.projativ, Decimal()});
        }
        AcaoLOAAtual& a = acoes[i->second];
        if (f.mantida()) a.SALDO += f.dotac;
        a.SALDO += f.alteracoes;
    }
    return acoes;
}

const PlanoDeAcoes& ConsultasLOA::PlanoEm(const Date& data)
{
    if (!plano_ || dataDoPlano_ != data) {
        plano_ = std::make_shared<const PlanoDeAcoes>(LePlano(dm_.Conexao(), data));
        dataDoPlano_ = data;
    }
    return *plano_;
}

std::optional<Decimal> ConsultasLOA::MetaDaAcao(const std::string& PROGRAMA, const AcaoLOAAtual& acao, int ano,
                                                const Date& dtfim)
{
    const PlanoDeAcoes& plano = PlanoEm(dtfim);
    const std::string chave = Chave(acao.UG, acao.UO, acao.UE, acao.FUNCAO, acao.SUBFUNCAO, PROGRAMA, acao.PROJATIV);
    const auto n = static_cast<std::size_t>(ano);
    const auto emVigor = [](const AlteracaoDoPlano& x) { return x.leiAplica; };
    Decimal meta;
    if (dm_.SOMAMETA) {
        plano.paraCadaAcao(chave, [&](const AcaoDoPlano& a) {
            if (a.emVigor) meta += a.meta[n] + SomaAlteracoes(plano, a.codacao, emVigor)[n];
            return true;
        });
        return meta;
    }
    std::optional<Decimal> daPrimeira;
    plano.paraCadaAcao(chave, [&](const AcaoDoPlano& a) {
        if (!a.emVigor) return true;
        const Decimal todas = SomaAlteracoes(plano, a.codacao, [](const AlteracaoDoPlano&) { return true; })[n];
        if (!(a.meta[n] + todas).isZero()) daPrimeira = a.meta[n] + SomaAlteracoes(plano, a.codacao, emVigor)[n];
        return !daPrimeira;
    });
    return daPrimeira;
}

Decimal ConsultasLOA::RECEITA_PREVISTA(const Date& dtfim)
{
    return ValorDe(dm_.Conexao().scalar("SELECT COALESCE(SUM(TOTOR), 0) FROM RECDIS WHERE EXTRA = 'N'")) +
           ValorDe(dm_.Conexao().scalar("SELECT COALESCE(SUM(VALOR), 0) FROM RECALP WHERE DTLAN <= :DTFIM",
                                        db::Params{{"DTFIM", dtfim}}));
}

std::vector<DecretoAnexo18> ConsultasLOA::PERCENTUAL_AUTORIZADO_SUPLEMENTACAO(const Date& dtfim)
{
    const std::vector<AlteracaoAnexo> alteracoes = AlteracoesDasFichas(dm_.Conexao());
    std::vector<DecretoAnexo18> decretos;
    const auto r =
        dm_.Conexao().query("SELECT DECRETO, DECRETONUM, EXTRACT(YEAR FROM DTLAN), HISTORICO FROM CADDECRETO "
                            "ORDER BY DECRETO");
    for (const auto& l : r.rows) {
        const int decreto = static_cast<int>(data::inteiroDe(l[0]));
        const bool doAnexo = std::any_of(alteracoes.begin(), alteracoes.end(), [&](const AlteracaoAnexo& a) {
            return a.decreto == decreto && AteData(a, dtfim) && a.credito != "EX" &&
                   ((a.ie == 1 && Positivo(a.valor)) || a.ie == 2 || a.ie == 3);
        });
        if (!doAnexo) continue;
        DecretoAnexo18 d;
        d.NUMERO = Texto(l[1]);
        d.ANONUMERO = db::isNull(l[2]) ? 0 : static_cast<int>(data::inteiroDe(l[2]));
        d.FINALIDADE = Texto(l[3]);
        for (const AlteracaoAnexo& a : alteracoes)
            if (a.decreto == decreto) Classifica(d.valores, a);
        decretos.push_back(std::move(d));
    }
    return decretos;
}

ColunasAnexo18 ConsultasLOA::DEMONSTRATIVO_ALTORC(const Date& dtfim)
{
    ColunasAnexo18 totais;
    for (const AlteracaoAnexo& a : AlteracoesDasFichas(dm_.Conexao()))
        if (AteData(a, dtfim)) Classifica(totais, a);
    return totais;
}

std::optional<Decimal> ConsultasLOA::PercentualAutorizado()
{
    const auto r = dm_.Conexao().query("SELECT FIRST 1 PERCE FROM PARAMORC");
    if (r.rows.empty() || db::isNull(r.rows[0][0])) return std::nullopt;
    return ValorDe(r.rows[0][0]);
}

}  // namespace audesp
