/*
 * Writes the yearly activity report in two passes over the expense budget lines: indicadores lists
 * the programs with their goals, then acoes lists the actions. Each goal or action is matched with
 * what the planning tables recorded for it, and realizado writes the outcome, present or missing,
 * to the XML, the step list and the error log. executa first refuses runs without an LDO action,
 * then sets the three members both passes share: the planning data, the entity filter and the XML
 * root. The budget queries and the execution query go through consulta, which binds the filter's
 * parameter.
 */
#include "annual/GeradorRelatorioAtividades.h"

#include <map>
#include <optional>

#include "annual/EscritaAnual.h"
#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "planning/ConsultasLOA.h"
#include "planning/TdmInicial.h"
#include "run/DocumentoExecucao.h"
#include "settings/NomeSchema.h"
#include "xml/tribunal/AUDESP_RELATORIO_ATIVIDADES_A.h"

namespace audesp {

namespace {

namespace rel = AUDESP_RELATORIO_ATIVIDADES_A;

// Given to the inherited gera twice, so both places show the same text.
const char* const Titulo = "Relatório de Atividades";
// Shown joined by "\r" in the message box, but logged as two separate lines.
const char* const SemPlano[] = {
    "O arquivo de Relatório de Atividades esta disponível apenas para quem possui PPA/LDO cadastrado!!!",
    "Caso não possuir efetue o registro do Relatório de Atividades via interação direta no Sistema AUDESP."};
// Closes the log entry of each goal or action that has no realized value.
const char* const ComoInformar[] = {
    "Entre no módulo PPA/LDO, clique no menu LDO > 07 - Evolução dos Indicadores e Ações!!!",
    "Este recurso também pode ser efetuado via interação direta efetuando Login no Sistema AUDESP!!!"};

// The budget lines of the exercise with their unit, organ and entity, as the program and the action
// lists read them (the entity condition of FiltroAnual follows).
const char* const LinhasDoOrcamento =
    " FROM DESDIS INNER JOIN TABUNIDADE ON TABUNIDADE.PK_TABUNIDADE = DESDIS.FK_TABUNIDADE INNER JOIN TABORGAO ON "
    "TABORGAO.PK_TABORGAO = TABUNIDADE.FK_TABORGAO INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = DESDIS.EMPRESA ";

// A realized value of the execution tables as the document and the step lines write it: the
// floating value taken with four decimals, then two, each step to the nearest, ties to even.
std::string Quantidade(const db::Value& indicedez)
{
    // Rounding twice can differ from rounding once: 0.13496 becomes 0.1350 and then 0.14, while a
    // single step to two decimals would give 0.13. Likewise 0.12504 becomes 0.1250 and then, on
    // the tie, the even 0.12.
    const Decimal quatro = std::holds_alternative<double>(indicedez)
                               ? Decimal::fromDouble(std::get<double>(indicedez), 4)
                               : data::decimalDe(indicedez).round(4, Arredondamento::MeioPar);
    return quatro.round(2, Arredondamento::MeioPar).toString(2);
}

// A column value as a double for the sum in execucao; a value that is already a double is taken
// unchanged, without passing through Decimal.
double Flutuante(const db::Value& v)
{
    return std::holds_alternative<double>(v) ? std::get<double>(v) : data::decimalDe(v).toDouble();
}

// Keeps a null code apart from 0, because the key shows it as blank while the XML gets 0.
std::optional<int> Codigo(const db::Value& v)
{
    if (db::isNull(v)) return std::nullopt;
    return static_cast<int>(data::inteiroDe(v));
}

// The way back from Codigo, for binding: no code becomes an empty value, not 0.
db::Value Opcional(std::optional<int> v) { return v ? db::Value{std::int64_t{*v}} : db::Value{}; }

// What the execution tables say of a goal or an action: its quantity text and its justification.
struct Realizado {
    // Already rounded and formatted by Quantidade, ready for the element and the step line.
    std::string quantidade;
    std::string justificativa;
};

// An action of the budget lines: its codes and its key as the step list and the error log name it.
struct AcaoDoOrcamento {
    // These hold the CODAUDESP of TABEMPRESA, TABORGAO and TABUNIDADE, in that order; execucao
    // compares them with the same three columns.
    std::optional<int> ORGAO, UO, UE;
    // Kept as text, so leading zeros survive into the XML and the comparison.
    std::string PROGRAMA, PROJATIV, FUNCAO, SUBFUNCAO;

    // A missing code leaves its place empty but keeps its dot: 1, no UO, 3, "0012", "2001", "04",
    // "122" gives "1..3.0012.2001.04.122".
    std::string chave() const
    {
        const auto codigo = [](std::optional<int> c) { return c ? std::to_string(*c) : std::string(); };
        return codigo(ORGAO) + "." + codigo(UO) + "." + codigo(UE) + "." + PROGRAMA + "." + PROJATIV + "." + FUNCAO +
               "." + SUBFUNCAO;
    }
};

// One run of the generator.
class EscritaRelatorio : public EscritaAnual {
public:
    using EscritaAnual::EscritaAnual;

    void executa()
    {
        const ContextoExecucao& c = contexto();
        // Must come before the inherited gera, which starts the document. Entity 0 means there is
        // none, and the short circuit then spares the query.
        if (c.entidade == 0 || !temAcaoDaLDO(c.entidade)) {
            ponte().mensagem(std::string(SemPlano[0]) + "\r" + SemPlano[1], "", TipoDialogo::mtInformation);
            for (const char* linha : SemPlano) ponte().adicionaLinhaMemo(linha);
            return;
        }
        // Lives on this stack frame while the passes use it through inicial_, so that pointer must
        // not be used after executa returns.
        TdmInicial inicial(dm().DM());
        inicial_ = &inicial;
        // By court code the run covers all entities that share the code; otherwise just the chosen
        // one. It has to be set before the passes start, as their SQL text and parameters both
        // come from it.
        filtro_ = c.porCodigoAudesp ? FiltroAnual::DoCodigo(c.anual.codigoAudesp) : FiltroAnual::DaEntidade(c.entidade);
        gera<rel::TXMLRelatorioAtividades_t>(GeradorRelatorioAtividades::NomeDoArquivo(c.pacote, c.ano()), Titulo,
                                             rel::esquema, CalculaNomeSchema(c.exercicio).RELATORIO_ATIVIDADES, Titulo,
                                             [this](const auto& raiz) {
                                                 // Kept in a member so that both passes add to the
                                                 // same program and action lists.
                                                 raiz_ = raiz;
                                                 indicadores();
                                                 acoes();
                                             });
    }

private:
    // A planning action of the entity whose program belongs to the LDO.
    bool temAcaoDaLDO(int entidade)
    {
        // Only existence matters, hence FIRST 1 and the test for an empty result.
        return !conexao()
                    .query("SELECT FIRST 1 PPA_ACOES.CODACAO FROM PPA_ACOES INNER JOIN PPA_PROGRAMA ON "
                           "PPA_PROGRAMA.PK_PPA_PROGRAMA = PPA_ACOES.FK_PPA_PROGRAMA WHERE PPA_ACOES.EMPRESA = "
                           ":EMPRESA AND PPA_PROGRAMA.LDO = 'S'",
                           {{"EMPRESA", std::int64_t{entidade}}})
                    .rows.empty();
    }

    // The realized value in the element pair and the step lines, or, when there is none, empty
    // elements, the error log's lines after `falta` and the step lines of a missing value.
    template <class Elemento>
    void realizado(const Elemento& elemento, const std::optional<Realizado>& r, const std::string& falta)
    {
        // A template because indicators and actions are different element types that share these
        // two setters. Both elements are written in either case.
        elemento->SetQuantidadeRealizada(r ? r->quantidade : std::string());
        elemento->SetJustificativa(r ? r->justificativa : std::string());
        if (r) {
            linha("          Qtd.Realizada: " + r->quantidade);
            linha("          Justificativa: " + r->justificativa);
            return;
        }
        // The leading empty string sets each entry apart in the log, so one missing value adds
        // four lines.
        for (const std::string& l : {std::string(), falta, std::string(ComoInformar[0]), std::string(ComoInformar[1])})
            ponte().adicionaLinhaMemo(l);
        linha("          Qtd.Realizada: Não Informado", StatusArquivo::Erro);
        linha("          Justificativa: Não Informado", StatusArquivo::Erro);
    }

    // The parameters are taken by value, so the filter is added to this call's own copy. The SQL
    // must contain filtro_.condicao(), since that is the text naming the parameter bound here.
    db::QueryResult consulta(const std::string& sql, db::Params parametros = {})
    {
        filtro_.vincula(parametros);
        return conexao().query(sql, parametros);
    }

    void indicadores()
    {
        linha("Indicadores");
        // DISTINCT folds the many budget lines of a program into one row. The shared fragment
        // begins and ends with a space, so it can be joined to the text on either side.
        const db::QueryResult programas = consulta(
            "SELECT DISTINCT DESDIS.PROGRAMA, TABPROGRAMA.NOME" + std::string(LinhasDoOrcamento) +
            "INNER JOIN TABPROGRAMA ON TABPROGRAMA.PK_TABPROGRAMA = DESDIS.FK_TABPROGRAMA WHERE DESDIS.EXTRA = 'N'" +
            filtro_.condicao() + " ORDER BY DESDIS.PROGRAMA, TABPROGRAMA.NOME");
        // Every realized goal value in one statement, by goal: the first row of a goal counts.
        std::map<std::string, Realizado> metas;
        // Runs without consulta, as the statement has no entity condition. emplace leaves an
        // existing key alone, so the ORDER BY decides which row of a goal is kept: the one with
        // the lowest PK_PPA_METAS_EXEC.
        for (const auto& r : conexao()
                                 .query("SELECT CODMETA, INDICEDEZ, JUSTIF FROM PPA_METAS_EXEC ORDER BY CODMETA, "
                                        "PK_PPA_METAS_EXEC")
                                 .rows)
            metas.emplace(data::textoDe(r[0]), Realizado{Quantidade(r[1]), data::textoDe(r[2])});
        const Date fimDoAno(contexto().exercicio, 12, 31);
        for (const auto& p : programas.rows) {
            const std::string PROGRAMA = data::textoDe(p[0]);
            auto programa = raiz_->GetListaProgramasAcoes()->GetPrograma()->Add();
            programa->SetCodigoPrograma(PROGRAMA);
            // Has to run for each program before the loop below, which reads that program's goals
            // from CdsMetasPPA.
            RETORNA_METASLOA(*inicial_, PROGRAMA, fimDoAno);
            linha("     Programa: " + PROGRAMA + " - " + data::textoDe(p[1]));
            for (const MetaPPA& meta : inicial_->CdsMetasPPA) {
                // A goal without a court code shows a blank in the step list and the log, but 0 in
                // the XML.
                const std::string CODTCE = meta.codtce ? std::to_string(*meta.codtce) : std::string();
                linha("          Indicador: " + CODTCE + " - " + meta.INDICADOR);
                auto indicador = programa->GetIndicador()->Add();
                indicador->SetCodigoIndicador(meta.codtce.value_or(0));
                // The lookup uses the planning module's own goal code, not the court code shown in
                // the lines.
                const auto achado = metas.find(meta.codmeta);
                realizado(indicador, achado == metas.end() ? std::nullopt : std::optional<Realizado>(achado->second),
                          "Não foi encontrada apuração para o Indicador " + CODTCE + " pertencente ao Programa " +
                              PROGRAMA);
            }
        }
    }

    void acoes()
    {
        linha("Ações");
        // The first three columns share the name CODAUDESP, so ORDER BY refers to them by
        // position. DISTINCT yields one row per combination of codes, however many budget lines
        // carry it.
        const db::QueryResult linhas =
            consulta("SELECT DISTINCT TABEMPRESA.CODAUDESP, TABORGAO.CODAUDESP, TABUNIDADE.CODAUDESP, DESDIS.PROGRAMA, "
                     "DESDIS.PROJATIV, DESDIS.FUNCAO, DESDIS.SUBFUNCAO" +
                     std::string(LinhasDoOrcamento) + "WHERE DESDIS.EXTRA = 'N'" + filtro_.condicao() +
                     " ORDER BY DESDIS.PROGRAMA, DESDIS.PROJATIV, 1, 2, 3, DESDIS.FUNCAO, DESDIS.SUBFUNCAO");
        for (const auto& l : linhas.rows) {
            // Filled by position: the order of the SELECT list must follow the order of the
            // struct's fields.
            const AcaoDoOrcamento a{Codigo(l[0]),        Codigo(l[1]),        Codigo(l[2]),       data::textoDe(l[3]),
                                    data::textoDe(l[4]), data::textoDe(l[5]), data::textoDe(l[6])};
            linha("          Ação: " + a.chave());
            auto acao = raiz_->GetListaProgramasAcoes()->GetAcao()->Add();
            acao->SetCodigoPrograma(a.PROGRAMA);
            acao->SetCodigoAcao(a.PROJATIV);
            auto orcamentaria = acao->GetEntidadeOrcamentaria();
            // The schema's elements get 0 for a missing code, unlike the key, which leaves the
            // place blank.
            orcamentaria->SetOrgao(a.ORGAO.value_or(0));
            orcamentaria->SetUO(a.UO.value_or(0));
            orcamentaria->SetUE(a.UE.value_or(0));
            acao->SetFuncaoGoverno(a.FUNCAO);
            acao->SetSubfuncaoGoverno(a.SUBFUNCAO);
            // The lookup runs after the action's codes are written, so an action without execution
            // still appears complete with its codes.
            realizado(acao, execucao(a), "Não foi encontrada apuração para a Ação: " + a.chave());
        }
    }

    // The execution of an action: its rows under the action's program, action, function,
    // subfunction and the three court codes, by entity. The first row, or in sum mode the sum of the
    // first entity's rows with the justification of its first row.
    std::optional<Realizado> execucao(const AcaoDoOrcamento& a)
    {
        // The seven codes identify the action and the filter narrows the entity. A missing court
        // code is bound as an empty value, and in SQL an equality with null is not true, so such
        // an action finds no rows.
        const db::QueryResult r = consulta(
            "SELECT TABEMPRESA.EMPRESA, PPA_ACOES_EXEC.INDICEDEZ, PPA_ACOES_EXEC.JUSTIF FROM PPA_ACOES_EXEC INNER "
            "JOIN PPA_ACOES ON PPA_ACOES.PK_PPA_ACOES = PPA_ACOES_EXEC.FK_PPA_ACOES INNER JOIN PPA_PROGRAMA ON "
            "PPA_PROGRAMA.PK_PPA_PROGRAMA = PPA_ACOES.FK_PPA_PROGRAMA INNER JOIN TABPROGRAMA ON "
            "TABPROGRAMA.PK_TABPROGRAMA = PPA_PROGRAMA.FK_TABPROGRAMA INNER JOIN TABUNIDADE ON "
            "TABUNIDADE.PK_TABUNIDADE = PPA_ACOES.FK_TABUNIDADE INNER JOIN TABORGAO ON TABORGAO.PK_TABORGAO = "
            "TABUNIDADE.FK_TABORGAO INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = PPA_ACOES.EMPRESA WHERE "
            "PPA_PROGRAMA.PROGRAMA = :PROGRAMA AND PPA_ACOES.PROJATIV = :PROJATIV AND PPA_ACOES.FUNCAO = :FUNCAO "
            "AND PPA_ACOES.SUBFUNCAO = :SUBFUNCAO AND TABEMPRESA.CODAUDESP = :ORGAO AND TABORGAO.CODAUDESP = :UO "
            "AND TABUNIDADE.CODAUDESP = :UE" +
                filtro_.condicao() + " ORDER BY TABEMPRESA.EMPRESA, PPA_ACOES_EXEC.PK_PPA_ACOES_EXEC",
            {{"PROGRAMA", a.PROGRAMA},
             {"PROJATIV", a.PROJATIV},
             {"FUNCAO", a.FUNCAO},
             {"SUBFUNCAO", a.SUBFUNCAO},
             {"ORGAO", Opcional(a.ORGAO)},
             {"UO", Opcional(a.UO)},
             {"UE", Opcional(a.UE)}});
        // No row leads realizado to its branch for a missing value, which differs from a recorded
        // quantity of zero.
        if (r.rows.empty()) return std::nullopt;
        const auto& primeira = r.rows.front();
        const std::string justificativa = data::textoDe(primeira[2]);
        if (!contexto().anual.somaMetas) return Realizado{Quantidade(primeira[1]), justificativa};
        double soma = 0;
        // Several entities can share a court code, so rows of the others are skipped. With rows
        // (1, 10.5), (1, 4.25) and (2, 3) the sum is 14.75, while without sum mode the result is
        // 10.50. Rounding happens once, after the sum.
        for (const auto& linha : r.rows)
            if (data::inteiroDe(linha[0]) == data::inteiroDe(primeira[0])) soma += Flutuante(linha[1]);
        return Realizado{Quantidade(db::Value{soma}), justificativa};
    }

    // Not owned; points to the local of executa and is null before it.
    TdmInicial* inicial_ = nullptr;
    // Set when the inherited gera calls the body; indicadores and acoes rely on it.
    XmlRef<rel::TXMLRelatorioAtividades_t> raiz_;
    // Supplies both the condition text and its parameter, which must come from the same state.
    FiltroAnual filtro_;
};

}  // namespace

std::string GeradorRelatorioAtividades::NomeDoArquivo(const std::string& pacote, const std::string& ano)
{
    return "AUDESP_RELATORIOATIVIDADES_" + pacote + "_" + ano + ".XML";
}

void GeradorRelatorioAtividades::gera(const ContextoExecucao& contexto, PonteTela& ponte)
{
    EscritaRelatorio(execucao_, documentos::RelatorioAtividades, contexto, ponte).executa();
}

}  // namespace audesp
