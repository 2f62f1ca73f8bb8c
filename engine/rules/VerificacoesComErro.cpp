/*
 * Runs a fixed series of consistency queries over one exercise's database and turns the rows they
 * return into lines of text. VerificacoesComErro wraps the instance and the suite settings in a
 * Verificacoes, whose executa calls the checks one after another. They append to the shared
 * linhas_, so the order of the calls is the order of the report. Rows are read by column name
 * through Registro, and most headings are written only once a matching row turns up. One step also
 * writes to the database: corrigeEmpenhosExtras compares with the previous year's database, moves
 * commitments to another FICHA inside a transaction and tracks its progress in CORR_EXTRA.
 */
#include "rules/VerificacoesComErro.h"

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string_view>

#include "common/Decimal.h"
#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "rules/TVerificacoesCadastro.h"
#include "settings/ConfiguracaoSuite.h"

namespace audesp {

namespace {

using Linhas = std::vector<std::string>;

// Banner line. The negative-balance and retention lists put it both before and after their text,
// so a change here shows in both places.
const char* const Urgente = "  ********************    URGENTE ***************************";

// A row of a query result read by column name.
class Registro {
public:
    // Holds references to the result and to one of its rows and copies neither, so a Registro must
    // not outlive the query result. The callers build one per row inside their loops.
    Registro(const db::QueryResult& r, const std::vector<db::Value>& linha) : r_(r), linha_(linha) {}
    const db::Value& valor(std::string_view coluna) const
    {
        // A negative index means the query did not select that column. Throwing here makes a
        // mismatch between the SQL text and a name used in a formatter show up at once; without
        // the test, -1 cast to size_t would index far outside the row.
        const int i = data::indiceColuna(r_, coluna);
        if (i < 0) throw std::logic_error("coluna ausente na consulta: " + std::string(coluna));
        return linha_[static_cast<std::size_t>(i)];
    }
    std::string texto(std::string_view coluna) const { return data::textoDe(valor(coluna)); }
    std::int64_t inteiro(std::string_view coluna) const { return data::inteiroDe(valor(coluna)); }
    // An amount in the program's display format: two decimals, thousands grouped.
    std::string valorMonetario(std::string_view coluna, std::string_view formato = "#,##0.00") const
    {
        const db::Value& v = valor(coluna);
        // A NULL amount has no text to parse, so it becomes a default Decimal instead of going
        // through Decimal::parse.
        const Decimal d = db::isNull(v) ? Decimal() : Decimal::parse(data::textoDe(v));
        return FormatDecimal(formato, d, FormatoBrasileiro());
    }

private:
    const db::QueryResult& r_;
    const std::vector<db::Value>& linha_;
};

// Shared shape of the simple lists: nothing at all for an empty result, otherwise the heading
// lines once and then one line per row. Formata receives a Registro that lives only for that call
// and must return the finished text, not something that refers to the row.
template <typename Formata>
void listaComCabecalho(Linhas& linhas, const db::QueryResult& r, std::initializer_list<const char*> cabecalho,
                       Formata formata)
{
    if (r.rows.empty()) return;
    for (const char* c : cabecalho) linhas.emplace_back(c);
    for (const auto& linha : r.rows) linhas.push_back(formata(Registro(r, linha)));
}

class Verificacoes {
public:
    // Keeps references only, so the instance and the settings must live as long as this object.
    // That holds in VerificacoesComErro, where it is a temporary inside one expression.
    Verificacoes(TVerificacoesCadastro& v, const ConfiguracaoSuite& suite) : v_(v), suite_(suite) {}

    // Meant to be called once per object, because the result is moved out of linhas_ at the end.
    // The conditions on PCASP, UF, CORR_EXTRA and the year Mexer decide which of the later checks
    // run; the first six always do.
    Linhas executa()
    {
        saldosNegativos();
        situacaoDosEmpenhos();
        receitasForaDoExercicio();
        empenhosForaDoExercicio();
        // Sets the first four checks apart from the rest with three blank lines, and only if they
        // wrote something, so that a report without such findings does not open with blank lines.
        if (!linhas_.empty()) linhas_.insert(linhas_.end(), 3, std::string());
        empenhosExtraEmFichaOrcamentaria();
        ordensPagasSemEmpenho();
        if (v_.PCASP == "S") controleDeVariacao();
        if (v_.UF == "SP" && v_.Mexer == "2020") categoriasExcluidas();
        retencoesNaoTransportadas();
        // The marks C and V both keep the repair from running. C is written together with a
        // finished repair and V just before one starts; any other value, the empty one included,
        // lets it run, from exercise 2012 on.
        if (StrToInt(v_.Mexer) >= 2012 && v_.CORR_EXTRA != "C" && v_.CORR_EXTRA != "V") corrigeEmpenhosExtras();
        if (v_.UF == "RR" && StrToInt(v_.Mexer) >= 2018) fontesDivergentes();
        // linhas_ is a member, so a plain return would copy it; the explicit move hands the
        // strings over.
        return std::move(linhas_);
    }

private:
    db::QueryResult consulta(const std::string& sql, const db::Params& p = {}) { return v_.Conexao.query(sql, p); }
    // The condition is glued onto the SQL text. The default AND continues an existing WHERE
    // clause; a statement that has no condition of its own must pass WHERE instead, as the updates
    // of CADCLI do.
    std::string filtro(std::string_view alias, std::string_view palavra = "AND") const
    {
        return v_.RetornaFiltroDB(alias, palavra);
    }
    // Mexer is the year as text and is converted on each call: "2020" gives 1 January 2020 here
    // and 31 December 2020 in fim.
    Date inicio() const { return Date(StrToInt(v_.Mexer), 1, 1); }
    Date fim() const { return Date(StrToInt(v_.Mexer), 12, 31); }

    void saldosNegativos()
    {
        const auto r = consulta("SELECT A.EMPRESA, A.FICHA, A.SATUA FROM DESDIS A WHERE CAST(SATUA AS NUMERIC(14,2))<0 "
                                "AND (A.EXTRA = 'N') " +
                                filtro("") + " ORDER BY A.FICHA");
        listaComCabecalho(
            linhas_, r,
            {Urgente, "  As seguintes fichas de despesa estão com SALDOS DE DOTAÇÃO NEGATIVOS!!!",
             "  Providencie a correção da dotação através de decretos de suplementação ou com anulação de empenhos!!!",
             "  Esse erro só ocorre em casos que o banco de dados esta com problemas estruturais e com triggers de "
             "verificação de saldos desligadas ou com mal funcionamento!!!",
             "  O banco deve ser enviado ao suporte técnico ou Representação para correção e inspeção para verificar "
             "possível correção do problema!!!",
             "  Após corrigir os saldos o script 8943 deve ser executado novamente até que o banco possa ser enviado "
             "para "
             "correção !!!",
             Urgente},
            [](const Registro& x) {
                return "Ficha n.º " + x.texto("FICHA") + " --- Entidade: " + x.texto("EMPRESA") +
                       " --SALDO DE DOTAÇÃO " + x.valorMonetario("SATUA");
            });
    }

    // Computes the balances of each commitment as of 31 December and reports those that are
    // negative. One query returns all suspect rows with three flags, and passe then walks the same
    // result three times, once per flag. A row with more than one flag therefore appears under
    // more than one heading.
    void situacaoDosEmpenhos()
    {
        db::Params p{{"DATA", fim()}};
        std::string empresa;
        // An empty Empresa means no restriction by entity. The parameter is set together with the
        // text that uses it, so the SQL and its bound values stay in step.
        if (!v_.Empresa.empty()) {
            empresa = " AND DD.EMPRESA = :EMPRESA";
            p.set("EMPRESA", v_.Empresa);
        }
        // The inner COALESCE keeps a NULL amount from dropping out of the arithmetic, and the cast
        // in montante fixes each result at two decimals before it is compared with zero.
        auto soma = [](const char* c) { return std::string("COALESCE(SUM(COALESCE(CS.") + c + ", 0)), 0)"; };
        auto montante = [](const std::string& expr, const char* nome) {
            return "CAST(" + expr + " AS NUMERIC(15,2)) " + nome;
        };
        // With VADEM 100, VALIQ 80 and VAPAG 30 the query gives APROCESSAR 50, APAGAR 70,
        // ALIQUIDAR 20, PROCESSADO 50 and NPROCESSADO 20. PROCESSADO works out to VALIQ minus
        // VAPAG and NPROCESSADO to VADEM minus VALIQ. So VADEM 100 with VALIQ 120 makes both
        // ALIQUIDAR and NPROCESSADO -20, which sets C_ALIQUIDAR and C_APAGAR and lists the
        // commitment twice.
        const std::string vadem = soma("VADEM"), valiq = soma("VALIQ"), vapag = soma("VAPAG");
        // The joins compare DB with IS NOT DISTINCT FROM because a plain equals sign never matches
        // NULL with NULL; rows without a DB value would then vanish from the check. The other
        // joins on DB in these checks do the same for the same reason.
        const std::string sql =
            "WITH A AS (SELECT CS.PKEMP, CS.NEMPG, CS.TPEM, DD.EMPRESA, " + montante(vadem, "VADEM") + ", " +
            montante(valiq, "VALIQ") + ", " + montante(vapag, "VAPAG") + ", " +
            montante(valiq + " - " + vapag, "APROCESSAR") + ", " + montante(vadem + " - " + vapag, "APAGAR") + ", " +
            montante(vadem + " - " + valiq, "ALIQUIDAR") + ", " +
            montante("(" + vadem + " - " + vapag + ") - (" + vadem + " - " + valiq + ")", "PROCESSADO") + ", " +
            montante("(" + vadem + " - " + vapag + ") - (" + valiq + " - " + vapag + ")", "NPROCESSADO") +
            " FROM CALCULA_SITUACAO(:DATA) CS INNER JOIN DESDIS DD ON DD.FICHA = CS.FICHA AND DD.DB IS NOT DISTINCT "
            "FROM CS.DB WHERE (DD.EXTRA = 'N' OR (DD.EXTRA = 'S' AND DD.BALCO LIKE '3211%'))" +
            empresa + " " + filtro("DD") +
            " GROUP BY CS.PKEMP, CS.NEMPG, CS.TPEM, DD.EMPRESA), "
            "B AS (SELECT A.*, CASE WHEN A.APAGAR < 0 OR A.PROCESSADO < 0 OR A.NPROCESSADO < 0 THEN 1 ELSE 0 END "
            "C_APAGAR, CASE WHEN A.APROCESSAR < 0 THEN 1 ELSE 0 END C_APROCESSAR, CASE WHEN A.ALIQUIDAR < 0 THEN 1 "
            "ELSE 0 END C_ALIQUIDAR FROM A) "
            "SELECT * FROM B WHERE B.C_APAGAR >= 1 OR B.C_APROCESSAR >= 1 OR B.C_ALIQUIDAR >= 1 ORDER BY B.PKEMP";
        const auto r = consulta(sql, p);
        passe(r, "C_APAGAR",
              "Inconsistência encontrada com o valor a pagar dos seguintes empenhos! Tire a situação do empenho e "
              "verifique a possível solução!",
              [](const Registro& x) {
                  return "EMPENHO:" + x.texto("NEMPG") + " A PAGAR:" + x.valorMonetario("APAGAR") +
                         " A PAGAR PROCESSADO:" + x.valorMonetario("PROCESSADO") +
                         " A PAGAR NÃO PROCESSADO: " + x.valorMonetario("NPROCESSADO");
              });
        passe(r, "C_APROCESSAR",
              "Inconsistência encontrada com o valor a pagar processado dos seguintes empenhos! Tire a situação do "
              "empenho e verifique a possível solução!",
              [](const Registro& x) {
                  return "ENTIDADE:" + x.texto("EMPRESA") + "->   EMPENHO:" + x.texto("NEMPG") +
                         "     VALOR A PAGAR PROCESSADO ESTÁ NEGATIVO:" + x.valorMonetario("PROCESSADO");
              });
        passe(r, "C_ALIQUIDAR",
              "Inconsistência encontrada com o valor Liquidado maior que o empenhado dos seguintes empenhos! Tire a "
              "situação do empenho e verifique a possível solução!",
              [](const Registro& x) {
                  // One finding is a single string here, broken inside by carriage returns, so the
                  // number of list entries still equals the number of commitments plus the
                  // heading.
                  const std::string cr = "\r";
                  return "ENTIDADE:" + x.texto("EMPRESA") + "->   EMPENHO:" +
                         FormatFloat("000000", static_cast<double>(StrToInt64(Trim(x.texto("NEMPG"))))) + "/" +
                         x.texto("TPEM") + cr + "     EMPENHADO:" + x.valorMonetario("VADEM") + cr +
                         "     LIQUIDADO:" + x.valorMonetario("VALIQ") + cr + cr;
              });
    }

    // Picks the rows whose flag column marca is at least 1 and writes the heading just before the
    // first of them. Testing r for emptiness would not do, since its rows may all belong to the
    // other two flags.
    template <typename Formata>
    void passe(const db::QueryResult& r, std::string_view marca, const char* cabecalho, Formata formata)
    {
        bool primeiro = true;
        for (const auto& linha : r.rows) {
            const Registro x(r, linha);
            if (x.inteiro(marca) < 1) continue;
            if (primeiro) linhas_.emplace_back(cabecalho);
            primeiro = false;
            linhas_.push_back(formata(x));
        }
    }

    void receitasForaDoExercicio()
    {
        // Both ends of the year are allowed: with Mexer "2020", entries dated 1 January and 31
        // December 2020 pass, while 31 December 2019 is reported. Rows with a NULL date satisfy
        // neither comparison and are not listed.
        const auto r = consulta("SELECT NLANC, FICHA, DTLAN FROM RECEIT WHERE (DTLAN < :INICIO OR DTLAN > :FIM) " +
                                    filtro("") + " ORDER BY NLANC",
                                db::Params{{"INICIO", inicio()}, {"FIM", fim()}});
        for (const auto& linha : r.rows) {
            const Registro x(r, linha);
            // There is no heading for this check, so each line carries the number, the date and
            // the advice by itself.
            linhas_.push_back(
                "Receita Numero " + x.texto("NLANC") + " no dia " + x.texto("DTLAN") +
                "! Não podem haver receitas efetuadas fora do exercício! Altere a data ou zere a receita!");
        }
    }

    void empenhosForaDoExercicio()
    {
        // Looks only at commitments on lines with EXTRA 'N', which is why DESDIS is joined. The
        // same inclusive year limits apply as for the revenues.
        const auto r =
            consulta("SELECT DESPES.NEMPG,despes.TPEM,despes.DATAE,despes.VADEM FROM DESPES INNER JOIN DESDIS ON "
                     "DESDIS.FICHA=DESPES.FICHA AND DESDIS.DB IS NOT DISTINCT FROM DESPES.DB WHERE EXTRA='N' AND "
                     "(DATAE<:INICIO OR DATAE>:FIM) " +
                         filtro("DESDIS") + " ORDER BY DESPES.PKEMP",
                     db::Params{{"INICIO", inicio()}, {"FIM", fim()}});
        if (r.rows.empty()) return;
        // The blank lines before and after the block are written only when there are rows, so they
        // must stay behind the early return.
        linhas_.emplace_back();
        linhas_.emplace_back("ERRO:EXISTEM EMPENHOS COM DATA FORA DO EXERCÍCIO!");
        linhas_.emplace_back(
            "SOLUÇÃO: Altere a data dos empenhos abaixo para o data correta ou zere o valor do empenho!");
        for (const auto& linha : r.rows) {
            const Registro x(r, linha);
            linhas_.push_back("Empenho Numero " + x.texto("NEMPG") + "-" + x.texto("TPEM") + " no valor de " +
                              x.valorMonetario("VADEM", "#,0.00") + " !");
        }
        linhas_.emplace_back();
    }

    // Finds a contradiction between two tables: the line says EXTRA 'N' while the commitment on it
    // has type 'EX'.
    void empenhosExtraEmFichaOrcamentaria()
    {
        const auto r = consulta("select a.nempg, b.empresa from despes a inner join desdis b on b.ficha = a.ficha and "
                                "b.db is not distinct from a.db where b.extra ='N' and a.tpem = 'EX' " +
                                filtro("b") + "order by b.ficha, a.nempg");
        listaComCabecalho(
            linhas_, r,
            {"Os seguintes empenhos estão classificadas com fichas Orçamentárias e com o Tipo do "
             "Empenho Extra-Orçamentário!!! ",
             "Entre na tela de empenho e efetue a alteração ou reincorpore!!! "},
            [](const Registro& x) { return "Empenho n.º " + x.texto("NEMPG") + " - Entidade: " + x.texto("EMPRESA"); });
    }

    // An order counts as paid when COMP is 'S'. It is reported if SUBORD has no row for the same
    // ORDPG and DB; one such row is enough to clear it.
    void ordensPagasSemEmpenho()
    {
        const auto r = consulta("select a.ordpgseq, a.empresa from ordpag a where a.comp = 'S' " + filtro("a") +
                                "and not exists (select b.ordpg from subord b where b.ordpg = a.ordpg and b.db is not "
                                "distinct from a.db) order by a.ordpg");
        listaComCabecalho(linhas_, r,
                          {"As seguintes Ordens de Pagamento estão pagas e não constam os empenhos!!! ",
                           "Entre na Ordem de Pagamento (tecla F10) e efetue a correção!!! "},
                          [](const Registro& x) {
                              return "Ordem de Pagamento n.º " + x.texto("ORDPGSEQ") +
                                     " - Entidade: " + x.texto("EMPRESA");
                          });
    }

    // NULL is read as '0' on both sides, so NULL against '0' is no difference, while NULL against
    // '1' is reported.
    void controleDeVariacao()
    {
        const auto r = consulta(
            "SELECT A.FICHA, B.CODRE, C.NOMRE, a.empresa FROM RECDIS A INNER JOIN RECORC B ON B.FICHA = A.FICHA and "
            "B.DB IS NOT DISTINCT FROM A.DB INNER JOIN RECTAB C ON C.CODRE = A.CODRE AND C.DB IS NOT DISTINCT FROM "
            "A.DB WHERE COALESCE(A.CONTR_VARIACAO,'0') <> COALESCE(B.CONTR_VARIACAO,'0') " +
            filtro("A") + " ORDER BY A.FICHA");
        listaComCabecalho(linhas_, r,
                          {"As seguintes Fichas de Receita estão com o Controle de Variação divergente do Orçamento "
                           "com o Contas!!! "},
                          [](const Registro& x) {
                              return "Ficha n.º " + x.texto("FICHA") + "-" + x.texto("CODRE") +
                                     " --- Entidade: " + x.texto("EMPRESA");
                          });
    }

    // Matches the five category parts of a commitment against TABCATEC and lists those whose entry
    // has EXCLUIDO 'S'; NULL there counts as 'N'. Because the join is an inner one, a commitment
    // whose category has no entry in the table is not reported by this check.
    void categoriasExcluidas()
    {
        db::Params p;
        std::string empresa;
        if (!v_.Empresa.empty()) {
            empresa = " AND C.EMPRESA = :EMPRESA";
            p.set("EMPRESA", v_.Empresa);
        }
        // The entity condition is on C, the DESDIS row of the commitment, and needs the leading
        // AND because it is added behind an existing WHERE.
        const auto r = consulta(
            "SELECT A.NEMPG, A.FICHA, A.CATEC FROM DESPES A INNER JOIN TABCATEC B ON B.CATEGORIA = A.CATEGORIA AND "
            "B.GRUPO = A.GRUPO AND B.MODALIDADE = A.MODALIDADE AND B.ELEMENTO = A.ELEMENTO AND B.DESDOBRO = "
            "A.DESDOBRO AND A.DB IS NOT DISTINCT FROM B.DB INNER JOIN DESDIS C ON C.FICHA = A.FICHA AND C.DB IS NOT "
            "DISTINCT FROM A.DB WHERE COALESCE(B.EXCLUIDO,'N') = 'S' " +
                empresa + filtro("A") + " ORDER BY A.NEMPG ",
            p);
        listaComCabecalho(linhas_, r, {"Os Empenhos abaixo estão com Categoria Econômica inválida para o AUDESP!!! "},
                          [](const Registro& x) {
                              return "Empenho n.º " + x.texto("NEMPG") + "- Ficha: " + x.texto("FICHA") +
                                     " --- Categoria: " + x.texto("CATEC");
                          });
    }

    // Looks for instalments (DESSUB) with a discount above zero that have no row at all in
    // DESCSUB. The left join followed by the test for a NULL fk_dessub keeps exactly the unmatched
    // ones. Entities whose Incorporado is 'S' are left out, and NULL there counts as not
    // incorporated.
    void retencoesNaoTransportadas()
    {
        const auto r = consulta(
            "select     desdis.empresa, despes.nempg, despes.tpem, viewliq.numsub, dessub.numsub parcela, dessub.desco "
            "from dessub inner join viewliq on viewliq.pk_viewliq=dessub.fk_viewliq inner join despes on "
            "despes.pk_despes=viewliq.fk_despes inner join desdis on desdis.pk_desdis=despes.fk_desdis inner join "
            "tabempresa E on E.empresa = DESDIS.empresa left join descsub on dessub.pk_dessub=descsub.fk_dessub where "
            "dessub.desco>0 and descsub.fk_dessub is null and coalesce(E.Incorporado,'')<>'S' " +
            filtro("dessub") + "order by 1,2 ");
        if (r.rows.empty()) return;
        // The separator is added only when something stands above it, so this block never starts
        // the report with a blank line.
        if (!linhas_.empty()) linhas_.emplace_back();
        linhas_.emplace_back(Urgente);
        linhas_.emplace_back("      As Liquidações e Parcelas listadas abaixo apresentam divergências nas retenções ");
        linhas_.emplace_back("  a princípio informadas na liquidação e que NÃO foram transportadas para a Parcela. ");
        linhas_.emplace_back(
            "  Favor revisar as mesmas e fazer os ajustes na(s) Parcela(s) incluindo a(s) retenção(ões) ");
        linhas_.emplace_back(
            "  necessária(s). Essa divergência afeta a Ordem de Pagamento, Baixa Empenho e Borderô também.");
        for (const auto& linha : r.rows) {
            const Registro x(r, linha);
            // The discount uses the format 0.00, without the thousands grouping of the other
            // lists: 1234.5 is written with no group separator.
            linhas_.push_back("  - Entidade: " + std::to_string(x.inteiro("EMPRESA")) + " Liquidação " +
                              x.texto("TPEM") + " " + x.texto("NEMPG") + "/" + std::to_string(x.inteiro("NUMSUB")) +
                              " Parc. " + std::to_string(x.inteiro("PARCELA")) +
                              ", valor descontos não encontrados na parcela R$ " + x.valorMonetario("DESCO", "0.00") +
                              " ");
        }
        linhas_.emplace_back(Urgente);
    }

    // --- the repair of the commitments carried over on extra-budget lines ---
    void marcaCorrecao(const char* valor)
    {
        const std::string f = filtro("");
        // A mark is written only to rows that do not have it yet, with NULL treated as an empty
        // string so that unmarked rows qualify too. A null pointer clears the mark instead, and
        // since that statement has no condition of its own, the filter must open with WHERE.
        if (valor)
            v_.Conexao.execute("UPDATE CADCLI SET CORR_EXTRA = :V WHERE COALESCE(CORR_EXTRA,'') <> :V " + f,
                               db::Params{{"V", std::string(valor)}});
        else
            v_.Conexao.execute("UPDATE CADCLI SET CORR_EXTRA = NULL " + filtro("", "WHERE"));
    }
    // The mark as it was before the run (NULL when it was empty).
    void restauraMarca()
    {
        db::Params p;
        // The marks set during the run go to CADCLI and not to v_.CORR_EXTRA, so the field still
        // holds the earlier value. An empty string there stands for NULL and is bound as such.
        p.set("V", v_.CORR_EXTRA.empty() ? db::Value() : db::Value(v_.CORR_EXTRA));
        v_.Conexao.execute("UPDATE CADCLI SET CORR_EXTRA = :V " + filtro("", "WHERE"), p);
    }

    bool abreBancoAnterior(const std::string& arquivo)
    {
        try {
            // The connection may still be open on another database, so it is closed before its
            // parameters are replaced. Only the database path changes; the other parameters are
            // taken over as they were.
            v_.ConexaoAnt.close();
            db::ConnectionParams p = v_.ConexaoAnt.params();
            p.database = suite_.LocalDoBanco(arquivo);
            v_.ConexaoAnt.setParams(std::move(p));
            v_.ConexaoAnt.open();
            // Has to follow open, because it sets the _DB context on the connection just opened,
            // using the same FDB number as the current instance.
            v_.ConexaoAnt.execute("EXECUTE PROCEDURE SET_CONTEXTO('_DB', :VALOR)",
                                  db::Params{{"VALOR", std::to_string(v_.FDB)}});
            return true;
        } catch (const std::exception&) {
            // Failure at any step, be it the path, the opening or the context call, is reduced to
            // false; the caller then clears the mark and gives up the repair.
            return false;
        }
    }

    // Drives the repair and keeps the mark in step with its result. The previous database must be
    // open before anything is marked, V is written before the transaction starts, and each outcome
    // of aplicaCorrecao then settles both the transaction and the mark. Failures end in a line of
    // the report and do not stop the remaining checks.
    void corrigeEmpenhosExtras()
    {
        try {
            const int anterior = StrToInt(v_.Mexer) - 1;
            const std::string arquivo = suite_.BancoDoAno(anterior);
            // Without a configured path the mark is left untouched, so the repair is still pending
            // and can run once the setting exists.
            if (arquivo.empty()) {
                linhas_.push_back("*** O banco de dados do exercício " + std::to_string(anterior) +
                                  " não está configurado (chave BANCO" + std::to_string(anterior) +
                                  " da seção [CAMINHOS]): a conferência dos empenhos extras não foi efetuada ***");
                return;
            }
            if (!abreBancoAnterior(arquivo)) {
                marcaCorrecao(nullptr);
                return;
            }
            // V is written ahead of startTransaction, so it is not part of the work that the
            // rollbacks below undo. That is why each of those branches sets the mark again
            // explicitly after rolling back.
            marcaCorrecao("V");
            v_.Conexao.startTransaction();
            const int recusados = aplicaCorrecao();
            // A negative result means there was nothing to move. The mark goes to NULL and not to
            // C, so this outcome is not recorded as a finished repair.
            if (recusados < 0) {
                v_.Conexao.rollback();
                marcaCorrecao(nullptr);
            } else if (recusados == 0) {
                // C is written before the commit so that the moved commitments and the mark saying
                // so become permanent together. Swapping the two lines would leave a moment in
                // which the moves are stored without their mark.
                marcaCorrecao("C");
                v_.Conexao.commit();
            } else {
                // A single refused update undoes the accepted ones as well. The earlier mark is
                // neither C nor V, or executa would not have come here, so restoring it leaves the
                // repair open for another run.
                v_.Conexao.rollback();
                restauraMarca();
                linhas_.push_back("*** " + std::to_string(recusados) +
                                  " empenho(s) extra(s) não puderam ser corrigidos: a conferência dos empenhos extras "
                                  "foi desfeita e será repetida ***");
            }
            v_.ConexaoAnt.close();
        } catch (const std::exception&) {
            try {
                // The exception may come from before the transaction began or after it ended,
                // hence the test. The inner try keeps a second failure, such as a lost connection,
                // from hiding the report line added below.
                if (v_.Conexao.inTransaction()) v_.Conexao.rollback();
                marcaCorrecao(nullptr);
            } catch (const std::exception&) {
            }
            v_.ConexaoAnt.close();
            linhas_.emplace_back("*** ERRO ao efetuar a conferência dos empenhos extras ***");
        }
    }

    // Re-points each carried-over commitment to the line that continues its previous-year extra
    // account. Returns -1 when no commitment changed, else the number of refused updates.
    int aplicaCorrecao()
    {
        // Takes last year's commitments on extra lines that still have a balance: VADEM 100 with
        // 60 paid and 40 annulled gives 0 and is skipped, while 60 paid and nothing annulled
        // leaves 40 and is kept. Column 0 is the commitment key and column 1 its extra account.
        const auto anteriores = v_.ConexaoAnt.query(
            "select a.pkemp, c.extra as ficha from despes a inner join desdis b on b.ficha = a.ficha and b.db is not "
            "distinct from a.db inner join extra c on c.extra = b.ficha_extra and c.empresa=b.empresa and c.db is not "
            "distinct from b.db where b.extra = 'S' and substring(b.balco from 1 for 4) not in ('3237', '3211') and "
            "a.vadem > 0 and cast(a.vadem as numeric(14,2)) - (cast(coalesce(a.vapag,0) as numeric(14,2)) + "
            "cast(coalesce(a.anula,0) as numeric(14,2))) <> 0 " +
            filtro("b") + "order by a.pkemp ");
        std::map<std::int64_t, std::int64_t> extraAnterior;
        for (const auto& l : anteriores.rows) extraAnterior.emplace(data::inteiroDe(l[0]), data::inteiroDe(l[1]));
        const auto continuacoes = consulta("select a.ficha, b.extra_ant from desdis a inner join extra b on b.extra = "
                                           "a.ficha_extra and b.empresa=a.empresa and a.db is not distinct from b.db "
                                           "where b.extra_ant is not null " +
                                           filtro("a") + " order by a.ficha");
        std::map<std::int64_t, std::int64_t> fichaDoExtra;
        // Maps last year's account to this year's line, so the columns are read in reverse order.
        // emplace keeps the first entry for a key, and with the rows sorted by FICHA the lowest
        // line wins when several continue the same account.
        for (const auto& l : continuacoes.rows) fichaDoExtra.emplace(data::inteiroDe(l[1]), data::inteiroDe(l[0]));
        const auto atuais = consulta("SELECT PKEMP, PKEMPE, FICHA FROM DESPES WHERE PKEMPE IS NOT NULL " + filtro("") +
                                     " ORDER BY PKEMP");
        bool alterou = false;
        int recusados = 0;
        for (const auto& l : atuais.rows) {
            const auto ant = extraAnterior.find(data::inteiroDe(l[1]));
            if (ant == extraAnterior.end()) continue;
            const auto ficha = fichaDoExtra.find(ant->second);
            if (ficha == fichaDoExtra.end() || ficha->second == data::inteiroDe(l[2])) continue;
            // Set before the update is tried, so a refused one counts as a needed change too. If
            // all are refused the result is their number and not -1.
            alterou = true;
            try {
                v_.Conexao.execute("UPDATE DESPES SET FICHA = :FICHA WHERE PKEMP = :PKEMP",
                                   db::Params{{"FICHA", ficha->second}, {"PKEMP", data::inteiroDe(l[0])}});
            } catch (const db::DbError&) {
                // The loop goes on after a refusal so that the count in the report covers all the
                // refused commitments; the caller then rolls everything back.
                ++recusados;
            }
        }
        return alterou ? recusados : -1;
    }

    // --- sources that differ between the accounting and the budget modules ---
    void fontesDivergentes()
    {
        // Builds one half of the union for a pair of tables. The same loop writes the flag columns
        // and the WHERE condition, so a row is returned exactly when at least one of its flags is
        // 'S'. A NULL on either side makes the comparison unknown and yields 'N'.
        auto parte = [](const char* tipo, const char* contas, const char* orcamento) {
            std::string s = std::string("SELECT '") + tipo + "' AS TIPO, a.FICHA";
            std::string onde;
            for (const char* c : {"FONINDUSO", "FONCODIGO", "FONGRUPO", "FONRO", "VINGRUPO", "VINCODIGO"}) {
                s += std::string(", CASE WHEN a.") + c + " <> b." + c + " THEN 'S' ELSE 'N' END AS " + c + "_DIFERENTE";
                onde += std::string(onde.empty() ? "" : " OR ") + "a." + c + " <> b." + c;
            }
            return s + " FROM " + contas + " a INNER JOIN " + orcamento + " b ON b.FICHA = a.FICHA WHERE " + onde;
        };
        const auto r = consulta(parte("RECEITA", "RECDIS", "RECORC") + " UNION ALL " +
                                parte("DESPESA", "DESDIS", "DESORC") + " ORDER BY 1, 2");
        struct Rotulo {
            const char* coluna;
            const char* texto;
        };
        // The column names must match the names built in parte, c plus "_DIFERENTE", or Registro
        // throws. The order here is the order in the message, and only the last text ends in a
        // full stop.
        static const Rotulo rotulos[] = {
            {"FONINDUSO_DIFERENTE", " \"Identificador de Uso\" da Fonte de Recurso (IDUSO),"},
            {"FONCODIGO_DIFERENTE", " \"Código\" da Fonte de Recurso,"},
            {"FONGRUPO_DIFERENTE", " \"Grupo\" da Fonte de Recurso,"},
            {"FONRO_DIFERENTE", " \"Detalhamento\" da Fonte de Recurso (FONRO),"},
            {"VINGRUPO_DIFERENTE", " \"Grupo\" do Código de Aplicação,"},
            {"VINCODIGO_DIFERENTE", " \"Código\" do Código de Aplicação."},
        };
        // Walks the one result twice, expenses first, so that each group gets its own heading; a
        // group without rows gets none.
        for (const auto& [tipo, cabecalho] :
             {std::pair{"DESPESA",
                        "As seguintes Fichas da Despesa estão com informações divergentes no módulo contas e "
                        "no módulo orçamento:"},
              std::pair{"RECEITA",
                        "As seguintes Fichas da Receita estão com informações divergentes no módulo contas e "
                        "no módulo orçamento:"}}) {
            bool primeiro = true;
            for (const auto& linha : r.rows) {
                const Registro x(r, linha);
                if (Trim(x.texto("TIPO")) != tipo) continue;
                if (primeiro) {
                    if (!linhas_.empty()) linhas_.emplace_back();
                    linhas_.emplace_back(cabecalho);
                    primeiro = false;
                }
                std::string s = "Ficha " + x.texto("FICHA") + ":";
                for (const Rotulo& rt : rotulos)
                    if (Trim(x.texto(rt.coluna)) == "S") s += rt.texto;
                // Closes the sentence when the last differing column is not VINCODIGO. With only
                // FONGRUPO and FONRO different, the comma after (FONRO) becomes a full stop; if
                // VINCODIGO differs, the text already ends with one.
                if (s.back() == ',') s.back() = '.';
                linhas_.push_back(s);
            }
        }
    }

    TVerificacoesCadastro& v_;
    const ConfiguracaoSuite& suite_;
    Linhas linhas_;
};

}  // namespace

std::vector<std::string> VerificacoesComErro(TVerificacoesCadastro& v, const ConfiguracaoSuite& suite)
{
    // The destructor closes the connections on a normal return and when a check throws. On return
    // the result is already built by then, so no query is still pending. Destructors are noexcept
    // by default, so FechaConexoes must not let an exception out.
    struct Fecha {
        TVerificacoesCadastro& v;
        ~Fecha() { v.FechaConexoes(); }
    } fecha{v};
    return Verificacoes(v, suite).executa();
}

}  // namespace audesp

namespace audesp {

std::vector<std::string> TVerificacoesCadastro::VERIFICACOES_COM_ERRO(const ConfiguracaoSuite& suite)
{
    return VerificacoesComErro(*this, suite);
}

}  // namespace audesp
