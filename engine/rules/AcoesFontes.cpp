#include "rules/AcoesFontes.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "common/Formatacao.h"
#include "common/TabelaDeDados.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "rules/AuxiliaresFontes.h"
#include "rules/FaixaDeAnos.h"
#include "rules/TVerificacoesCadastro.h"

namespace audesp {

namespace {

using Argumentos = std::vector<std::string>;
using Acao = std::function<void(TVerificacoesCadastro&, const Argumentos&)>;

bool identificadorSimples(const std::string& nome)
{
    return !nome.empty() && std::all_of(nome.begin(), nome.end(), [](unsigned char ch) {
        return (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '$';
    });
}

// The tables of the database (not views) other than `propria` that hold every one of `colunas` as a
// stored column: the tables whose rows may refer to a code. Read from the catalog, so a purge or a
// renumbering sees every table that uses the code.
std::vector<std::string> tabelasQueUsam(db::Connection& c, const std::vector<std::string>& colunas,
                                        const std::string& propria)
{
    std::map<std::string, std::size_t> vezes;
    for (const std::string& coluna : colunas)
        for (const auto& linha :
             c.query("SELECT RF.RDB$RELATION_NAME FROM RDB$RELATION_FIELDS RF "
                     "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
                     "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                     "WHERE RF.RDB$FIELD_NAME = :C AND R.RDB$VIEW_BLR IS NULL AND COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 "
                     "AND F.RDB$COMPUTED_BLR IS NULL",
                     db::Params{{"C", coluna}})
                 .rows)
            ++vezes[Trim(data::textoDe(linha[0]))];
    std::vector<std::string> tabelas;
    for (const auto& [tabela, n] : vezes)
        if (n == colunas.size() && tabela != propria && identificadorSimples(tabela)) tabelas.push_back(tabela);
    return tabelas;
}

// " AND NOT EXISTS (...)" for every table that uses the row's code, over the columns named.
std::string semUso(db::Connection& c, const std::vector<std::string>& colunas, const std::string& propria)
{
    std::string condicao;
    for (const std::string& t : tabelasQueUsam(c, colunas, propria)) {
        condicao += " AND NOT EXISTS (SELECT 1 FROM " + t + " X WHERE ";
        for (std::size_t i = 0; i < colunas.size(); ++i)
            condicao += (i ? " AND X." : "X.") + colunas[i] + " = A." + colunas[i];
        condicao += ")";
    }
    return condicao;
}

// The codes of the list `lista` of the client's state that the exercise year takes, as the table
// `tabela` stores them.
std::vector<std::string> codigosDaLista(const TVerificacoesCadastro& v, const std::string& tabela,
                                        const std::string& lista)
{
    const TabelaDeDados& t = TabelaDeDados::Embutida("fontes_" + Minusculas(v.UF));
    const int ano = StrToInt(v.Mexer);
    std::vector<std::string> codigos;
    for (const auto& linha : t.linhas()) {
        if (linha[t.coluna("LISTA")] != lista) continue;
        if (!AnoNaFaixa(linha[t.coluna("DESDE")], linha[t.coluna("ATE")], ano)) continue;
        const std::string& codigo = linha[t.coluna("CODIGO")];
        codigos.push_back(tabela == "FONRO" ? CodigoFonro(codigo) : codigo);
    }
    if (codigos.empty()) throw std::logic_error(t.nome() + ": não há códigos na lista " + lista);
    return codigos;
}

// The rows of a table of one code column (FONINDUSO, FONGRUPO, FONCODIGO, FONRO) that no other table
// uses; with a list named, the codes the list writes are kept, so a purge before the list is written
// again leaves those rows and their keys as they are.
void apagaSemUso(TVerificacoesCadastro& v, const Argumentos& argumentos)
{
    if (argumentos.empty() || argumentos.size() > 2 || !identificadorSimples(argumentos[0]))
        throw std::logic_error("fontes_etapas: APAGA_SEM_USO pede a tabela e, se houver, a lista");
    const std::string& tabela = argumentos[0];
    std::string sql = "DELETE FROM " + tabela + " A WHERE 1 = 1" + semUso(v.Conexao, {tabela}, tabela);
    db::Params p;
    if (argumentos.size() == 2) {
        const std::vector<std::string> codigos = codigosDaLista(v, tabela, argumentos[1]);
        sql += " AND A." + tabela + " NOT IN (";
        for (std::size_t i = 0; i < codigos.size(); ++i) {
            sql += (i ? ", :C" : ":C") + std::to_string(i);
            p.set("C" + std::to_string(i), codigos[i]);
        }
        sql += ")";
    }
    v.Conexao.execute(sql, p);
}

// The source groups that no table uses.
void apagaFongrupoSemUso(TVerificacoesCadastro& v) { apagaSemUso(v, {"FONGRUPO"}); }

// The application codes that no table uses, only the standard ones (PADRAO 'S') when `padrao`.
void apagaVincodigoSemUso(TVerificacoesCadastro& v, bool padrao)
{
    v.Conexao.execute(std::string("DELETE FROM VINCODIGO A WHERE ") + (padrao ? "A.PADRAO = 'S'" : "1 = 1") +
                      semUso(v.Conexao, {"VINGRUPO", "VINCODIGO"}, "VINCODIGO"));
}

// The application groups left without codes and used by no other table.
void apagaVingrupoSemUso(TVerificacoesCadastro& v)
{
    v.Conexao.execute(
        "DELETE FROM VINGRUPO A WHERE NOT EXISTS (SELECT 1 FROM VINCODIGO X WHERE X.VINGRUPO = A.VINGRUPO)" +
        semUso(v.Conexao, {"VINGRUPO"}, "VINGRUPO"));
}

// With application codes in `grupo` every unused code goes, else the unused standard ones; a failure
// of the purge is left aside and the changeover goes on.
void apagaVincodigoDaTroca(TVerificacoesCadastro& v, const std::string& grupo)
{
    const bool comCodigos =
        data::inteiroDe(v.Conexao.scalar("SELECT CAST(COUNT(VINCODIGO) AS INTEGER) Q FROM VINCODIGO "
                                         "WHERE VINGRUPO = :G",
                                         db::Params{{"G", grupo}})) > 0;
    try {
        apagaVincodigoSemUso(v, !comCodigos);
    } catch (const std::exception&) {
        // The purge is not needed for the new lists.
    }
}

void apagaVincodigoDaTroca(TVerificacoesCadastro& v, const Argumentos& argumentos)
{
    if (argumentos.size() != 1) throw std::logic_error("fontes_etapas: APAGA_VINCODIGO_TROCA pede o grupo");
    apagaVincodigoDaTroca(v, argumentos[0]);
}

// A group code written with at least `largura` digits (the integer it holds). Throws ErroConversao.
std::string comDigitos(const std::string& codigo, std::size_t largura)
{
    if (largura == 3) return CodigoTresDigitos(codigo);
    std::string texto = std::to_string(StrToInt(codigo));
    if (texto.size() < largura) texto.insert(0, largura - texto.size(), '0');
    return texto;
}

// Every source group written with `largura` digits (three: "5" becomes "005"; two: "005" becomes
// "05"; one: "01" becomes "1"), and the columns FONGRUPO of the tables that use it with it, so no reference is left on
// the former text. A group whose new code already exists for its database number joins that row. A group that holds no
// integer fails the action (ErroConversao).
void renumeraFongrupo(TVerificacoesCadastro& v, std::size_t largura)
{
    db::Connection& c = v.Conexao;
    const std::vector<std::string> usam = tabelasQueUsam(c, {"FONGRUPO"}, "FONGRUPO");
    for (const auto& linha : c.query("SELECT PK_FONGRUPO, FONGRUPO, DB FROM FONGRUPO ORDER BY PK_FONGRUPO").rows) {
        const std::string antigo = data::textoDe(linha[1]);
        const std::string novo = comDigitos(antigo, largura);
        if (novo == antigo) continue;
        for (const std::string& t : usam)
            c.execute("UPDATE " + t + " SET FONGRUPO = :NOVO WHERE FONGRUPO = :ANTIGO",
                      db::Params{{"NOVO", novo}, {"ANTIGO", antigo}});
        const db::Params p{{"PK", linha[0]}, {"NOVO", novo}, {"DB", linha[2]}};
        if (data::inteiroDe(c.scalar(
                "SELECT COUNT(*) FROM FONGRUPO WHERE FONGRUPO = :NOVO AND DB IS NOT DISTINCT FROM :DB", p)) > 0)
            c.execute("DELETE FROM FONGRUPO WHERE PK_FONGRUPO = :PK", p);
        else
            c.execute("UPDATE FONGRUPO SET FONGRUPO = :NOVO WHERE PK_FONGRUPO = :PK", p);
    }
}

// The group, code and origin of an extra account that none of its detail lines holds take those of
// its first detail line (by detail account). An account without detail lines is left as it is.
void reparaDesconPeloDetalhe(TVerificacoesCadastro& v)
{
    for (const char* coluna : {"FONGRUPO", "FONCODIGO", "FONRO"}) {
        const std::string c = coluna;
        v.Conexao.execute("UPDATE DESCON SET " + c + " = (SELECT FIRST 1 DT." + c +
                          " FROM DESCON_DETALHE DT WHERE DT.CONTA = DESCON.CONTA ORDER BY DT.CONTAD) "
                          "WHERE EXISTS (SELECT 1 FROM DESCON_DETALHE D WHERE D.CONTA = DESCON.CONTA) "
                          "AND NOT EXISTS (SELECT 1 FROM DESCON_DETALHE D WHERE D.CONTA = DESCON.CONTA AND D." +
                          c + " IS NOT DISTINCT FROM DESCON." + c + ")");
    }
}

// An action that takes no arguments; any given is a fault of the data files.
Acao semArgumentos(std::function<void(TVerificacoesCadastro&)> f)
{
    return [f = std::move(f)](TVerificacoesCadastro& v, const Argumentos& argumentos) {
        if (!argumentos.empty()) throw std::logic_error("fontes_etapas: ação sem argumentos com " + argumentos[0]);
        f(v);
    };
}

void renumeraFongrupo(TVerificacoesCadastro& v, const Argumentos& argumentos)
{
    const std::string largura = argumentos.empty() ? "3" : argumentos[0];
    if (argumentos.size() > 1 || largura.size() != 1 || largura[0] < '1' || largura[0] > '3')
        throw std::logic_error("fontes_etapas: RENUMERA_FONGRUPO pede 1, 2 ou 3 dígitos");
    renumeraFongrupo(v, static_cast<std::size_t>(largura[0] - '0'));
}

const std::map<std::string, Acao>& acoes()
{
    static const std::map<std::string, Acao> lista = {
        {"APAGA_SEM_USO", apagaSemUso},
        {"APAGA_FONGRUPO_SEM_USO", semArgumentos(apagaFongrupoSemUso)},
        {"APAGA_VINCODIGO_PADRAO_SEM_USO",
         semArgumentos([](TVerificacoesCadastro& v) { apagaVincodigoSemUso(v, true); })},
        {"APAGA_VINCODIGO_TROCA", [](TVerificacoesCadastro& v, const Argumentos& a) { apagaVincodigoDaTroca(v, a); }},
        {"APAGA_VINCODIGO_TROCA_2018",
         semArgumentos([](TVerificacoesCadastro& v) { apagaVincodigoDaTroca(v, "540"); })},
        {"APAGA_VINGRUPO_SEM_USO", semArgumentos(apagaVingrupoSemUso)},
        {"REPARA_DESCON_PELO_DETALHE", semArgumentos(reparaDesconPeloDetalhe)},
        {"RENUMERA_FONGRUPO", [](TVerificacoesCadastro& v, const Argumentos& a) { renumeraFongrupo(v, a); }},
    };
    return lista;
}

}  // namespace

void ExecutaAcaoDeFonte(const std::string& texto, TVerificacoesCadastro& verificacoes)
{
    Argumentos palavras;
    for (std::size_t i = 0; i < texto.size();) {
        const std::size_t fim = std::min(texto.find(' ', i), texto.size());
        if (fim > i) palavras.push_back(texto.substr(i, fim - i));
        i = fim + 1;
    }
    const std::string nome = palavras.empty() ? std::string() : palavras.front();
    const auto it = acoes().find(nome);
    if (it == acoes().end()) throw std::logic_error("fontes_etapas: ação desconhecida " + texto);
    it->second(verificacoes, Argumentos(palavras.begin() + (palavras.empty() ? 0 : 1), palavras.end()));
}

}  // namespace audesp
