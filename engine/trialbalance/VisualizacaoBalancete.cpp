/*
 * Loads a month's trial balance into the module's datasets and prints it, with its signatures,
 * annexes and current-account detail. VISUALIZAR must come first: it fills the view, the totals
 * and the legend and remembers the entity shown, and the print routines stop while the view is
 * closed. The answer to the detail question sets FILTRAR_DETALHE, a flag kept in the module. That
 * flag decides whether CARREGA_SQL_CREDOR opens real or empty detail queries, and whether each row
 * change in the view narrows the detail to that row. Annex 35 takes another path: its lines are
 * copied from the open view to an XML file shared by all entities and then printed from it.
 */
#include "trialbalance/VisualizacaoBalancete.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/FiltroGrupoEmpresas.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "dbclient/FieldConvert.h"
#include "report/Pipelines.h"
#include "settings/ConfiguracaoSuite.h"
#include "settings/Dialogos.h"
#include "settings/EstadoCliente.h"
#include "settings/Sessao.h"
#include "trialbalance/DetalheCredor.h"
#include "trialbalance/RelatorioBalancete.h"
#include "trialbalance/RotinasDiario.h"
#include "trialbalance/TDmBalanceteAUDESP.h"

namespace audesp {

namespace {

using db::Params;
using relatorio::Dados;
using relatorio::Definicao;

constexpr const char* MensagemGrupoSemEntidades =
    "Nenhuma Empresa foi Encontrada Nesse Grupo! Entre no módulo contas, cadastros auxiliares, Grupo de Entidades e "
    "Crie um Grupo com as entidades que desejar. Por exemplo: Um grupo com o nome Administração Direta, e insira nesse "
    "grupo somente as entidades pertencentes a Administração Direta!";

// Has no WHERE, so the caller adds its own. The second half of the union in VISUALIZAR must give
// the same fifteen columns in this order, and its ORDER BY 3, 2 counts on BALCO being third and UG
// second.
constexpr const char* SelecaoDoBalancete =
    "SELECT CTM.MES, CTM.UG, CTM.BALCO, CTM.SALDO_INICIAL, CTM.CREDI, CTM.DEBIT, CTM.SALDO_FINAL, "
    "COALESCE(CTM.ISF, '-') AS ISF, CTM.PK_CONPLA_TCE_MES, CTM.DB, CT.GRUPO, CT.TIPO, CT.D_C, CT.TITCO, CT.ESPECIFIC "
    "FROM CONPLA_TCE_MES CTM JOIN CONPLA_TCE CT ON CT.BALCO = CTM.BALCO";
// The constant LINHA lets the callers end with GROUP BY 1. With that grouping a month without rows
// gives no total row, where a bare SUM would give one row of nulls.
constexpr const char* SelecaoDosTotais =
    "SELECT 1 AS LINHA, SUM(CTM.SALDO_INICIAL) SALDO_INICIAL, SUM(CTM.CREDI) CREDI, SUM(CTM.DEBIT) DEBIT, "
    "SUM(CTM.SALDO_FINAL) SALDO_FINAL FROM CONPLA_TCE_MES CTM JOIN CONPLA_TCE CT ON CT.BALCO = CTM.BALCO";

// The entity number typed; throws std::invalid_argument with the text.
std::int64_t entidadeDe(std::string_view texto)
{
    std::int64_t numero = 0;
    if (!TryStrToInt64(Trim(texto), numero))
        throw std::invalid_argument("Entidade inválida para o balancete: \"" + std::string(texto) + "\"!");
    return numero;
}

void abre(db::Dataset& conjunto, db::Connection& conexao, const CondicaoSql& sql)
{
    // Closed first, so the same dataset can be opened again with another statement. The parameters
    // are replaced as a whole, so none of an earlier statement stays behind.
    conjunto.close();
    conjunto.setConnection(&conexao);
    conjunto.setCommandText(sql.texto);
    conjunto.params() = sql.parametros;
    conjunto.open();
}

// The condition of an entity group on a column, or empty after the message when the group has no
// entity (or none was chosen).
std::string condicaoDoGrupo(db::Connection& conexao, std::string_view campo, bool escolhido, const std::string& grupo,
                            Dialogos& dialogos, bool avisa)
{
    // With no group chosen the empty text adds no restriction to the caller's statement.
    if (!escolhido || Trim(grupo).empty()) return {};
    const FiltroGrupoEmpresas filtro = MontaFiltroGrupoEmpresas(conexao, campo, grupo);
    // VISUALIZAR asks twice for the same group, once per column name. `avisa` is false on the
    // second call, so the message shows once.
    if (filtro.condicao.empty() && avisa)
        dialogos.MostraMensagem(MensagemGrupoSemEntidades, TipoDialogo::mtInformation, Botoes::OK());
    // The text starts with AND, so it can only follow a condition that is already there.
    return filtro.condicao.empty() ? std::string() : " AND " + filtro.condicao;
}

// The annex texts of Piauí by exercise (the label `ppresolucao`).
std::string resolucaoPiaui(int ano)
{
    // The text follows the exercise: 2011 falls in the range 2010 to 2012, 2015 shares the case of
    // 2014, and 2008 has no case and takes the default.
    if (ano == 2009) return "Anexos - Resolução nº 1.804/2008";
    if (ano >= 2010 && ano <= 2012) return "Anexos - Resolução nº 905/2009";
    switch (ano) {
    case 2013:
        return "Anexos - Resolução nº 32/2012";
    case 2014:
    case 2015:
        return "Anexos - Resolução nº 09/2014";
    case 2016:
        return "Anexos - Resolução nº 39/2015";
    case 2017:
        return "Anexos - Resolução nº 27/2016";
    case 2018:
        return "Anexos - Instrução Normativa nº 09/2017";
    case 2019:
        return "Anexos - Instrução Normativa nº 09/2018";
    case 2020:
        return "Anexos - Instrução Normativa nº 07/2019";
    case 2021:
        return "Anexos - Instrução Normativa nº 07/2020";
    case 2022:
        return "Anexos - Instrução Normativa nº 05/2021";
    case 2023:
        return "Anexos - Instrução Normativa nº 06/2022";
    case 2024:
        return "Anexos - Instrução Normativa nº 05/2023";
    default:
        return "Anexos - Resolução nº 1.605/2007";
    }
}

// Keeps the current-account detail unfiltered while a report prints (the subreport links each
// account to its current accounts) and puts the filter back afterwards.
class DetalheSemFiltro {
public:
    // Remembers whether the filter was on and switches only that flag; the filter's expression
    // stays in the dataset.
    explicit DetalheSemFiltro(db::Dataset& credor) : credor_(credor), filtrado_(credor.filtered())
    {
        credor_.setFiltered(false);
    }
    // Runs also when printing throws, so a failed report still gives the filter back. The dataset
    // must outlive this object, which holds only a reference to it.
    ~DetalheSemFiltro() { credor_.setFiltered(filtrado_); }
    // A copy would restore the flag a second time, perhaps after someone else had changed it.
    DetalheSemFiltro(const DetalheSemFiltro&) = delete;
    DetalheSemFiltro& operator=(const DetalheSemFiltro&) = delete;

private:
    db::Dataset& credor_;
    bool filtrado_;
};

// A lookup field of the current-account list.
db::FieldDef procura(const char* nome, const db::Dataset& origem)
{
    db::FieldDef d = db::FieldDef::decimal(nome, 18, 2);
    d.kind = db::FieldKind::Lookup;
    d.lookupDataset = &origem;
    // The four keys carry the same names on both sides, and so does the result field. A detail row
    // thus finds its amount by account, unit, ISF and current account together. The definition
    // keeps the address of `origem`, which must therefore outlive it.
    d.keyFields = d.lookupKeyFields = "BALCO;UG;ISF;CORRENTE";
    d.lookupResultField = nome;
    return d;
}

// Reads a cell by row number from a const dataset, so MontaAnexo35 can walk the view without going
// through its current record.
Decimal valor(const db::Dataset& conjunto, int linha, const char* campo)
{
    return db::FieldConvert::toDecimal(conjunto.valueAt(linha, conjunto.fieldIndex(campo)));
}

}  // namespace

VisualizacaoBalancete::VisualizacaoBalancete(TDmBalanceteAUDESP& modulo, TDM& dm) : modulo_(modulo), dm_(dm)
{
    preparaDetalhe();
}

ImpressaoBalancete& VisualizacaoBalancete::impressao()
{
    // The print routines call this before anything else, so a missing window stops them before any
    // dataset changes. VISUALIZAR needs the window only when it has to ask which opening to show.
    if (!modulo_.Impressao) throw std::logic_error("A impressão do balancete não foi ligada a uma janela.");
    return *modulo_.Impressao;
}

void VisualizacaoBalancete::preparaDetalhe()
{
    // The list holds no amounts of its own: the opening and final balances come from one dataset
    // each, and credits and debits share the movement dataset.
    modulo_.cdsCredor.setFieldDefs({procura("SALDO_INICIAL", modulo_.cdsCredorSaldoInicial),
                                    procura("SALDO_FINAL", modulo_.CdsCredorSaldo),
                                    procura("CREDI", modulo_.CDSCREDORMOV), procura("DEBIT", modulo_.CDSCREDORMOV)});
    // Opens the detail ahead of the view, provided it has a statement. Both handlers capture
    // `this`, so this object must live as long as the view can fire them.
    modulo_.qryBalancete.beforeOpen = [this](db::Dataset&) {
        if (modulo_.FILTRAR_DETALHE && !modulo_.cdsCredor.active() && !modulo_.cdsCredor.commandText().empty())
            modulo_.cdsCredor.open();
    };
    modulo_.qryBalancete.afterScroll = [this](db::Dataset&) {
        if (modulo_.FILTRAR_DETALHE) filtraDetalheDaLinha();
    };
}

void VisualizacaoBalancete::filtraDetalheDaLinha()
{
    db::Dataset& credor = modulo_.cdsCredor;
    // The detail may have been closed since the last row. It is opened again if it has a
    // statement; without one there is nothing to filter.
    if (!credor.active()) {
        if (credor.commandText().empty()) return;
        credor.open();
    }
    const db::Dataset& vista = modulo_.qryBalancete;
    // Account and unit together pick the detail. On a consolidated row, whose UG is 0, this finds
    // the detail rows that CARREGA_SQL_CREDOR labels with UG 0 for type 2.
    credor.setFilter(db::Filter::allOf({db::Filter::equals("BALCO", vista.field("BALCO").value()),
                                        db::Filter::equals("UG", vista.field("UG").value())}));
    credor.setFiltered(true);
}

// Builds three statements over the same month and scope (view, totals and legend) and opens them
// only at the end. A blank entity or a cancelled opening question returns before that, so the
// datasets keep what they held.
void VisualizacaoBalancete::VISUALIZAR(const std::string& ENTIDADE, int RzMesITEMINDEX, int COMBOTIPOITEMINDEX,
                                       bool PAINELGRUPOVISIBLE, const std::string& EDGRUPOTEXT,
                                       bool panelEntidadeVisible, bool AnaliseOrigemExtra)
{
    // Both indexes are checked before the database is touched. The month index goes into the
    // queries as MES, where 0 is the opening and 13 to 15 follow December.
    if (RzMesITEMINDEX < 0 || RzMesITEMINDEX > 15)
        throw std::invalid_argument("Mês inválido para o balancete: " + std::to_string(RzMesITEMINDEX) + ".");
    if (COMBOTIPOITEMINDEX < 0 || COMBOTIPOITEMINDEX > 2)
        throw std::invalid_argument("Tipo de balancete inválido: " + std::to_string(COMBOTIPOITEMINDEX) + ".");
    dm_.AbreCliente();
    const int ano = StrToIntDef(Trim(dm_.CADCLI().Exercicio()), 0);
    // The months present and the totals are read over this connection, while the group conditions
    // and the legend go through dm_.Conexao.
    db::Connection& fd = modulo_.DmFD().FDCnx;

    CondicaoSql vista, totais, legenda;
    if (COMBOTIPOITEMINDEX == 0) {
        if (Trim(ENTIDADE).empty()) {
            dm_.dialogos().MostraMensagem("Informe a Entidade!", TipoDialogo::mtInformation, Botoes::OK());
            return;
        }
        // When units sharing a CODAUDESP are calculated together, the scope is every unit with
        // that code and the typed number does not enter the query. Otherwise it is the typed unit
        // alone.
        const CondicaoSql unidade =
            modulo_.CALCULA_MESMO_CODAUDESP
                ? Sql(" AND EXISTS (SELECT TE.EMPRESA FROM TABEMPRESA TE WHERE TE.EMPRESA = CTM.UG AND TE.CODAUDESP = "
                      ":CODAUDESP)",
                      Params{{"CODAUDESP", std::int64_t{modulo_.CodigoAudesp()}}})
                : Sql(" AND CTM.UG = :UG", Params{{"UG", entidadeDe(ENTIDADE)}});
        std::set<std::int64_t> meses;
        // The condition 1 = 1 is there so that `unidade`, which starts with AND, can simply be
        // appended.
        const CondicaoSql presentes = Sql("SELECT DISTINCT CTM.MES FROM CONPLA_TCE_MES CTM WHERE 1 = 1") + unidade;
        for (const auto& linha : fd.query(presentes.texto, presentes.parametros).rows)
            meses.insert(data::inteiroDe(linha[0]));
        int mes = RzMesITEMINDEX;
        // The opening may be stored as month 0, as month -1 or as both. With only -1 stored, -1 is
        // shown. With both, an exercise up to 2009 asks the user, and 2015, for example, shows 0
        // without asking.
        if (mes == 0 && meses.count(-1)) {
            if (!meses.count(0)) {
                mes = -1;
            } else if (ano <= 2009) {
                switch (impressao().EscolheAbertura()) {
                case ImpressaoBalancete::Abertura::Atual:
                    mes = 0;
                    break;
                case ImpressaoBalancete::Abertura::XmlCarregado:
                    mes = -1;
                    break;
                case ImpressaoBalancete::Abertura::Cancelar:
                    return;
                }
            }
        }
        // Starts without AND because it follows WHERE directly in the view and an explicit AND in
        // the totals.
        const CondicaoSql doMes = Sql(" CTM.MES = :MES", Params{{"MES", std::int64_t{mes}}}) + unidade;
        vista = Sql(std::string(SelecaoDoBalancete) + " WHERE") + doMes;
        // The totals add up only the accounts with TIPO 'A', while the view lists the accounts of
        // every type.
        totais = Sql(std::string(SelecaoDosTotais) + " WHERE CT.TIPO = 'A' AND") + doMes + " GROUP BY 1";
        // One entity needs no legend. This condition keeps the two columns the report expects and
        // yields no row as long as EMPRESA is never null.
        legenda =
            Sql("SELECT CAST(E.EMPRESA AS VARCHAR(10)) EMPRESA, E.NOME FROM TABEMPRESA E WHERE E.EMPRESA IS NULL");
    } else {
        const std::string grupo =
            condicaoDoGrupo(dm_.Conexao, "CTM.UG", PAINELGRUPOVISIBLE, EDGRUPOTEXT, dm_.dialogos(), true);
        const std::string grupoDaLegenda =
            condicaoDoGrupo(dm_.Conexao, "A.UG", PAINELGRUPOVISIBLE, EDGRUPOTEXT, dm_.dialogos(), false);
        const Params doMes{{"MES", std::int64_t{RzMesITEMINDEX}}};
        // Rows stored under unit 0 are left out, because the union below makes its own UG 0 rows.
        // Letting them in would mix stored sums with the calculated ones.
        const std::string unidades = " WHERE CTM.UG <> 0 AND CTM.MES = :MES" + grupo;
        // Each account gets its unit rows and one summed row with UG 0. If units 1 and 2 close an
        // account at 100 and 50, the view holds UG 0 with 150, then 1 with 100, then 2 with 50.
        // The summed row is no stored row, so its key and DB are null.
        vista = Sql(std::string(SelecaoDoBalancete) + unidades +
                        " UNION ALL SELECT CTM.MES, 0 AS UG, CTM.BALCO, SUM(CTM.SALDO_INICIAL), SUM(CTM.CREDI), "
                        "SUM(CTM.DEBIT), SUM(CTM.SALDO_FINAL), COALESCE(CTM.ISF, '-'), CAST(NULL AS BIGINT), "
                        "CAST(NULL AS INTEGER), CT.GRUPO, CT.TIPO, CT.D_C, CT.TITCO, CT.ESPECIFIC FROM CONPLA_TCE_MES "
                        "CTM JOIN CONPLA_TCE CT ON CT.BALCO = CTM.BALCO" +
                        unidades +
                        " GROUP BY CTM.MES, CTM.BALCO, COALESCE(CTM.ISF, '-'), CT.GRUPO, CT.TIPO, CT.D_C, CT.TITCO, "
                        "CT.ESPECIFIC ORDER BY 3, 2",
                    doMes);
        // Sums the stored unit rows and not the union, so the UG 0 rows do not count the amounts
        // twice.
        totais = Sql(std::string(SelecaoDosTotais) + " WHERE CT.TIPO = 'A' AND CTM.UG <> 0 AND CTM.MES = :MES" + grupo +
                         " GROUP BY 1",
                     doMes);
        // Lists the entities that have rows in the chosen month, under the same group condition as
        // the view but on the alias A.
        legenda = Sql("SELECT LPAD(CAST(E.EMPRESA AS VARCHAR(10)), 2, '0') EMPRESA, E.NOME FROM TABEMPRESA E WHERE "
                      "EXISTS (SELECT 1 FROM CONPLA_TCE_MES A WHERE A.UG = E.EMPRESA AND A.UG <> 0 AND A.MES = :MES" +
                          grupoDaLegenda + ") ORDER BY E.EMPRESA",
                      doMes);
    }

    abre(modulo_.cdsLegenda, dm_.Conexao, legenda);
    // Not opened through `abre`, which would replace the connection: the view keeps the one the
    // module gave it. Opening it also fires the handlers set in preparaDetalhe.
    modulo_.qryBalancete.close();
    modulo_.qryBalancete.setCommandText(vista.texto);
    modulo_.qryBalancete.params() = vista.parametros;
    modulo_.qryBalancete.open();
    abre(modulo_.cds_saldos, fd, totais);
    modulo_.qryBalancete.setIndexFieldNames("BALCO;UG");
    // An empty month leaves the remembered entity as it was and skips the inconsistency check.
    if (modulo_.qryBalancete.isEmpty()) {
        dm_.dialogos().MostraMensagem("Clique em recalcular! Pois nada foi encontrado para o mês escolhido!",
                                      TipoDialogo::mtInformation, Botoes::OK());
        return;
    }
    // Stored trimmed because recusaImpressao compares it with the trimmed field. A blank entity
    // keeps the previous one.
    if (!Trim(ENTIDADE).empty()) FUltimaUGVisualizada = Trim(ENTIDADE);
    modulo_.INCONSISTENCIAS(ENTIDADE, panelEntidadeVisible, RzMesITEMINDEX, COMBOTIPOITEMINDEX, AnaliseOrigemExtra);
}

void VisualizacaoBalancete::assinaturas(Definicao& relatorio, Dados& dados, const ArgumentosImpressao& a,
                                        const relatorio::RegioesAssinatura& regioes)
{
    // Only the digits of the field count. Without the entity panel the signatures are looked up
    // for entity 0.
    const int entidade = a.PAINELEMPRESAVISIBLE ? StrToIntDef(SoNumeros(a.EDITEMPRESA), 0) : 0;
    // Must come before dados.fonte, which looks up the pipeline defined here.
    relatorio::DefinePipelineAssinatura(dados, dm_);
    if (dm_.VerificaAssinatura(entidade)) {
        relatorio::MostraAssinaturas(relatorio, dados.fonte(relatorio::PipelineAssinatura), regioes);
        return;
    }
    // Without registered signatures the window supplies them, and the regions are then shown with
    // no data source.
    impressao().DefineAssinaturas();
    relatorio::MostraAssinaturas(relatorio, nullptr, regioes);
}

// True means the caller must stop, and the user has already been told why.
bool VisualizacaoBalancete::recusaImpressao(const ArgumentosImpressao& a, const char* antesDeVisualizar)
{
    if (!modulo_.qryBalancete.active()) {
        dm_.dialogos().MostraMensagem(antesDeVisualizar, TipoDialogo::mtInformation, Botoes::OK());
        return true;
    }
    // Compares the texts and not the numbers: after viewing "2", typing "3" is refused, and so is
    // "02". Without the entity panel there is no single entity to compare.
    if (a.PAINELEMPRESAVISIBLE && Trim(a.EDITEMPRESA) != FUltimaUGVisualizada) {
        dm_.dialogos().MostraMensagem(
            "<p>Com a troca da <em>Entidade</em>, clique em <b>[Visualizar]</b> antes<br/>de continuar com a "
            "impressão!</p>",
            TipoDialogo::mtWarning, Botoes::OK());
        return true;
    }
    return false;
}

std::string VisualizacaoBalancete::legendaDoMes(const ArgumentosImpressao& a)
{
    // Only indexes 14 and 15 depend on the closing date; the other months print the caption as the
    // window shows it.
    if (a.RzMesITEMINDEX != 14 && a.RzMesITEMINDEX != 15) return a.RZMESTEXT;
    bool previdencia = false;
    if (a.PAINELEMPRESAVISIBLE) {
        std::int64_t entidade = 0;
        if (TryStrToInt64(Trim(a.EDITEMPRESA), entidade)) {
            const db::Value tipo = dm_.Conexao.scalar("SELECT TIPO FROM TABEMPRESA WHERE EMPRESA = :EMPRESA",
                                                      Params{{"EMPRESA", entidade}});
            // An entity that is not a number or has no TIPO leaves the flag false and gets the
            // general captions.
            previdencia = !db::isNull(tipo) && data::inteiroDe(tipo) == 8;
        }
    }
    // DATA is text with the month in positions 4 and 5: "30/06/2023" gives "06", which for index
    // 14 and TIPO 8 reads "1º Semestre". Only the first row is used, and an empty table leaves the
    // caption unchanged.
    const db::QueryResult final = dm_.Conexao.query("SELECT SUBSTRING(DATA FROM 4 FOR 2) AS MES, DATA FROM FINAL");
    if (final.rows.empty()) return a.RZMESTEXT;
    const std::string mesFinal = data::textoDe(final.rows.front()[0]);
    const std::string dataFinal = data::textoDe(final.rows.front()[1]);
    if (previdencia && a.RzMesITEMINDEX == 14) {
        if (mesFinal == "06") return "1º Semestre";
        if (mesFinal == "12") return "2º Semestre";
        return a.RZMESTEXT;
    }
    // With the caption "Acumulado do Ano" and the date "31/12/2023" this gives "Acumulado do Ano
    // até 31/12/2023", or the date in parentheses for TIPO 8.
    if (a.RzMesITEMINDEX == 15)
        return previdencia ? a.RZMESTEXT + "(" + dataFinal + ")" : a.RZMESTEXT + " até " + dataFinal;
    return a.RZMESTEXT;
}

// Works on a fresh definition each time: the layout is loaded into it first, and the visibility
// and texts set afterwards prevail over what the layout brings.
void VisualizacaoBalancete::IMPRIMIR_BALANCETE(const ArgumentosImpressao& a)
{
    ImpressaoBalancete& tela = impressao();
    dm_.AbreCliente();
    const std::string estado = dm_.CADCLI().Estado();
    const int ano = StrToIntDef(Trim(dm_.CADCLI().Exercicio()), 0);
    Definicao relatorio = RelatorioBalancete();
    tela.CarregarLayoutPadrao("TDmBalanceteAUDESP", "RELATORIO", relatorio);
    // cds_saldos sums the whole month without an account filter, so its totals would not match a
    // listing cut down to some accounts.
    relatorio.regiao("PPREGIONTOTAL").visivel = Trim(a.EDFILTRACONTATEXT).empty();
    Dados dados;
    assinaturas(relatorio, dados, a, relatorio::RegioesAssinaturaPadrao());
    if (recusaImpressao(a, "Antes de imprimir clique primeiramente no botão visualizar!")) return;

    // The question is asked only if the chart has an account that can carry current-account
    // detail.
    if (ExisteContaCorrenteDetalhe()) {
        const auto carregaDetalhe = [&] {
            CARREGA_SQL_CREDOR(a.EDITEMPRESA, a.RzMesITEMINDEX, a.COMBOTIPOITEMINDEX, a.PAINELGRUPOVISIBLE,
                               a.EDGRUPOTEXT, a.EDFILTRACONTATEXT);
        };
        switch (tela.PerguntaDetalhe()) {
        case ImpressaoBalancete::Detalhe::Sim:
            relatorio.subrelatorio("PPSUBDETALHE").visivel = true;
            // Must be set before carregaDetalhe, which reads the flag to choose between the real
            // and the empty queries.
            modulo_.FILTRAR_DETALHE = true;
            carregaDetalhe();
            break;
        case ImpressaoBalancete::Detalhe::Nao:
            relatorio.subrelatorio("PPSUBDETALHE").visivel = false;
            modulo_.FILTRAR_DETALHE = false;
            // Loading with the flag off opens the empty queries, so the detail of an earlier print
            // does not linger.
            carregaDetalhe();
            break;
        case ImpressaoBalancete::Detalhe::Configurar:
            // Opens the configuration instead of printing. An open detail is refreshed afterwards
            // and the user has to ask for the print again.
            modulo_.FILTRAR_DETALHE = true;
            tela.ConfiguraDetalhamento();
            if (modulo_.cdsCredor.active()) modulo_.cdsCredor.refresh();
            return;
        case ImpressaoBalancete::Detalhe::Fechada:
            // Closing the question changes neither the flag nor the loaded detail, and the print
            // goes on.
            break;
        }
    }

    const bool bahia = EstadoBA(estado, ano);
    const bool piaui = Verifica_SAGRES_PI(estado, ano);
    relatorio.defineTexto("Tit2", bahia ? "Demonstrativo de Contas do Razão - DCR" : a.COMBOTIPOTEXT);
    relatorio.defineTexto("PPUG", a.PAINELEMPRESAVISIBLE ? a.LABELEMPRESACaption + " (UG:" + a.EDITEMPRESA + ")" : "");
    relatorio.defineTexto("PPMES", legendaDoMes(a));
    relatorio.defineTexto("ppresolucao", piaui ? resolucaoPiaui(ano) : "");
    for (const char* nome : {"ppresolucao", "ppAnaliticoPI", "ppLinha"}) relatorio.elemento(nome).visivel = piaui;
    // Replaces the title set above, so it must stay after it. For the other types the plain type
    // caption remains.
    if (piaui && a.COMBOTIPOITEMINDEX == 0)
        relatorio.defineTexto("Tit2", a.COMBOTIPOTEXT + " - " + a.LABELEMPRESACaption);
    relatorio.regiao("ppRegionPI").visivel = false;

    relatorio::DefinePipelineCliente(dados, dm_);
    dados.define("qryBalancete", modulo_.qryBalancete);
    dados.define("cdsCredor", modulo_.cdsCredor);
    dados.define("cds_saldos", modulo_.cds_saldos);
    dados.define("cdsLegenda", modulo_.cdsLegenda);
    dados.antesDeImprimir = AntesDeImprimirBalancete;
    {
        // The block bounds the life of this object: the printed report, the web copy and the Piauí
        // file are all made with the detail unfiltered.
        const DetalheSemFiltro semFiltro(modulo_.cdsCredor);
        tela.ImprimeRelatorio(relatorio, dados, "DEMONSTRATIVO ANALITICO (BALANCETE MENSAL)");
        // Tests the caption's text and not the index, so renaming that month in the window would
        // stop Annex 35 from being built.
        if (Verifica_SICOM_MS(estado, ano) && a.RZMESTEXT == "Acumulado do Ano") MontaAnexo35(a.EDITEMPRESA);

        // Held to the end of the block, so the screen does not follow the view while the copies
        // are saved.
        const auto semMostrar = modulo_.qryBalancete.disableControls();
        struct Publicacao {
            const char* sigla;
            const char* titulo;
        };
        // The order is that of the type index (0 isolated, 1 joint, 2 consolidated). A new type
        // needs its line at the same position, since the clamp below would otherwise give it the
        // last one.
        constexpr Publicacao Publicacoes[] = {{"BAL_VERIFIC", "-BALANCETE CONTA CONTABIL ISOLADO"},
                                              {"BAL_VERIFIC_CONJ", "-BALANCETE CONTA CONTABIL CONJUNTO"},
                                              {"BAL_VERIFIC_CONS", "-BALANCETE CONTA CONTABIL CONSOLIDADO"}};
        const Publicacao& p = Publicacoes[std::clamp(a.COMBOTIPOITEMINDEX, 0, 2)];
        // Stays without a value for types 1 and 2, which do not belong to one entity.
        std::optional<int> entidade;
        if (a.COMBOTIPOITEMINDEX == 0) entidade = StrToIntDef(SoNumeros(a.EDITEMPRESA), 0);
        // The month goes as number and caption: index 3 with "Março" gives "03-Março".
        tela.SALVA_WEB(entidade, p.sigla, "RELPRESTACAO", std::string("AUDESP") + p.titulo,
                       PreencheZeros(2, std::to_string(a.RzMesITEMINDEX)) + "-" + a.RZMESTEXT, relatorio, dados);
        if (piaui) exportaAnexo16(relatorio, dados, a);
    }
}

void VisualizacaoBalancete::exportaAnexo16(const Definicao& relatorio, const Dados& dados, const ArgumentosImpressao& a)
{
    // The month's caption names the file: only its letters and digits reach the path.
    std::string mes;
    // Accents are removed before the cut, so "Março" gives "Ma" and no accented letter is lost in
    // the test. The cast is needed because std::isalnum is undefined for negative char values.
    for (char ch : PrimeirosCaracteres(RemoveAcentos(a.RZMESTEXT), 2))
        if (std::isalnum(static_cast<unsigned char>(ch))) mes += ch;
    std::string estado;
    // Only letters pass, so the state always makes a single folder name.
    for (char ch : dm_.CADCLI().Estado())
        if (std::isalpha(static_cast<unsigned char>(ch))) estado += ch;
    const std::filesystem::path pasta =
        std::filesystem::path(RetornaCaminho(dm_.sessaoDoModulo().Suite(), "AP")) / "PORTAL" / estado;
    // Does nothing when the folder is there already, and throws if it cannot be created.
    std::filesystem::create_directories(pasta);
    const std::filesystem::path arquivo = pasta / ("TCEPI_ANX16_" + mes + ".PDF");
    impressao().ImprimeParaArquivo(relatorio, dados, arquivo);
    // The file has to be written before this call, which receives only its path.
    dm_.SALVA_WEB_TCE("RELPRESTACAO", "ANX16", "TCE - Anexo 16 - Demonstrativo Analítico", a.RZMESTEXT, arquivo);
}

void VisualizacaoBalancete::IMPRIMIR_BALANCETE_PE_ANX7(const ArgumentosImpressao& a)
{
    ImpressaoBalancete& tela = impressao();
    dm_.AbreCliente();
    const int ano = StrToIntDef(Trim(dm_.CADCLI().Exercicio()), 0);
    Definicao relatorio = RelatorioAnexo7();
    Dados dados;
    // Annex 7 has its own three signature regions, so the default ones of the trial balance do not
    // apply.
    assinaturas(relatorio, dados, a, {"ppRegionESQANX7", "ppRegionCENANX7", "ppRegionDIRANX7"});
    if (!modulo_.qryBalancete.active()) {
        dm_.dialogos().MostraMensagem("Antes de imprimir clique primeiramente no botão visualizar|!",
                                      TipoDialogo::mtInformation, Botoes::OK());
        return;
    }
    relatorio.defineTexto("NomeEntANX7", a.LABELEMPRESACaption);
    // The second argument picks the part of the annex heading: 0 the title, 1 the resolution and 2
    // the detailed text.
    relatorio.defineTexto("ppAnexoTC", TituloAnexoTC(ano, 0));
    relatorio.defineTexto("ppResolucaoPE", TituloAnexoTC(ano, 1));
    relatorio.defineTexto("ppAnexoDetalhado", TituloAnexoTC(ano, 2));
    relatorio::DefinePipelineCliente(dados, dm_);
    dados.define("qryBalancete", modulo_.qryBalancete);
    dados.antesDeImprimir = AntesDeImprimirBalancete;

    db::Dataset& vista = modulo_.qryBalancete;
    // Without the entity panel only the UG 0 rows are printed, which are the sums made by
    // VISUALIZAR. Unfiltered, each account would appear once per unit and once more as the sum.
    const bool consolidado = !a.PAINELEMPRESAVISIBLE;
    if (consolidado) {
        vista.setFilter(db::Filter::equals("UG", db::Value{std::int64_t{0}}));
        vista.setFiltered(true);
    }
    // The filter belongs to the view on the screen, so it is removed on both ways out. After a
    // failure the error still reaches the caller.
    try {
        tela.ImprimeRelatorio(relatorio, dados, "");
    } catch (...) {
        if (consolidado) vista.setFiltered(false);
        throw;
    }
    if (consolidado) vista.setFiltered(false);
}

// A single file in the data folder serves all entities; its ENTIDADE column tells their lines
// apart.
std::string VisualizacaoBalancete::nomeAnexo35() const { return (dm_.Bancos().pastaDados / "BG_XML_35.XML").string(); }

// Replaces the lines of one entity in the stored annex with those of the open view: it loads the
// file, deletes that entity's lines, adds the new ones and saves everything again. VISUALIZAR must
// have opened the view before.
void VisualizacaoBalancete::MontaAnexo35(const std::string& entidade)
{
    db::Dataset& bg = modulo_.cdsBG;
    const std::string nome = nomeAnexo35();
    // The first use saves an empty file with the structure, so the load below always finds one.
    if (!dm_.XML_DB_EXISTE(nome)) {
        std::vector<db::FieldDef> campos = {db::FieldDef::of("ENTIDADE", db::FieldType::Int32),
                                            db::FieldDef::of("ANEXO_NUMERO", db::FieldType::Int32),
                                            db::FieldDef::text("ANEXO_DESCRICAO", 100),
                                            db::FieldDef::of("ANEXO_TIPO", db::FieldType::Int32),
                                            db::FieldDef::of("GRUPO_NUMERO", db::FieldType::Int32),
                                            db::FieldDef::text("GRUPO_DESCRICAO", 100),
                                            db::FieldDef::of("LINHA_NUMERO", db::FieldType::Int32),
                                            db::FieldDef::text("LINHA_CODIGO", 50),
                                            db::FieldDef::text("LINHA_DESCRICAO", 100)};
        for (const char* valor :
             {"LINHA_SALDO_ANTERIOR_DEVEDOR", "LINHA_SALDO_ANTERIOR_CREDOR", "LINHA_MOVIMENTO_DEVEDOR",
              "LINHA_MOVIMENTO_CREDOR", "LINHA_SALDO_FINAL_DEVEDOR", "LINHA_SALDO_FINAL_CREDOR"})
            campos.push_back(db::FieldDef::decimal(valor, 18, 2));
        bg.close();
        bg.setFieldDefs(std::move(campos));
        bg.createDataSet();
        bg.addIndex("INDICE", "LINHA_NUMERO");
        dm_.SAVE_XML_DB(bg, nome);
    }
    dm_.LOAD_XML_DB(bg, nome);
    // A blank entity stands for unit 0, the summed rows of the consolidated view.
    const std::int64_t ug = Trim(entidade).empty() ? 0 : entidadeDe(entidade);
    bg.setFilter(db::Filter::equals("ENTIDADE", db::Value{ug}));
    bg.setFiltered(true);
    // The filter above must already be on: the loop deletes whatever is visible until nothing is,
    // and without it the lines of the other entities would go too.
    for (bg.first(); !bg.isEmpty(); bg.first()) bg.remove();

    // The lines of the entity only: the lines of the other entities stay as they were stored.
    const db::Dataset& vista = modulo_.qryBalancete;
    const int colunaUG = vista.fieldIndex("UG");
    int linha = 0;
    for (int i = 0; i < vista.recordCount(); ++i) {
        if (db::FieldConvert::toInt64(vista.valueAt(i, colunaUG)) != ug) continue;
        const Decimal inicial = valor(vista, i, "SALDO_INICIAL"), debito = valor(vista, i, "DEBIT"),
                      credito = valor(vista, i, "CREDI"), final = valor(vista, i, "SALDO_FINAL");
        // An account with all four amounts at zero gets no line. As `linha` grows only further
        // down, the numbers stay consecutive.
        if (inicial.isZero() && debito.isZero() && credito.isZero() && final.isZero()) continue;
        bg.append();
        bg.field("ENTIDADE").setInteger(ug);
        bg.field("ANEXO_NUMERO").setInteger(35);
        bg.field("ANEXO_DESCRICAO").setText("Anexo 35 - BG");
        bg.field("ANEXO_TIPO").setInteger(3);
        bg.field("GRUPO_NUMERO").setInteger(1);
        bg.field("GRUPO_DESCRICAO").setText("Grupo 1");
        bg.field("LINHA_NUMERO").setInteger(++linha);
        bg.field("LINHA_CODIGO").setText(data::textoDe(vista.valueAt(i, vista.fieldIndex("BALCO"))));
        bg.field("LINHA_DESCRICAO").setText(RemoveAcentos(data::textoDe(vista.valueAt(i, vista.fieldIndex("TITCO")))));
        // Splits a signed balance into two columns that are never negative: 150 gives debtor 150
        // and creditor 0, -80 gives debtor 0 and creditor 80, and zero leaves both at zero.
        const auto divide = [&](const Decimal& saldo, const char* devedor, const char* credor) {
            bg.field(devedor).setDecimal(saldo.isNegative() ? Decimal() : saldo);
            bg.field(credor).setDecimal(saldo.isNegative() ? saldo.negate() : Decimal());
        };
        divide(inicial, "LINHA_SALDO_ANTERIOR_DEVEDOR", "LINHA_SALDO_ANTERIOR_CREDOR");
        // The movements are stored in separate debit and credit columns already, so they are
        // copied without a split.
        bg.field("LINHA_MOVIMENTO_DEVEDOR").setDecimal(debito);
        bg.field("LINHA_MOVIMENTO_CREDOR").setDecimal(credito);
        divide(final, "LINHA_SALDO_FINAL_DEVEDOR", "LINHA_SALDO_FINAL_CREDOR");
        bg.post();
    }
    // Folds the deletions and additions into the data, so the saved file holds plain rows and no
    // log of pending changes.
    bg.mergeChangeLog();
    dm_.SAVE_XML_DB(bg, nome);
}

// Recalculates the view for month 15 and type 2 without a group, then takes the entity's own rows
// from it. The filter that MontaAnexo35 leaves on cdsBG limits the print to that entity.
void VisualizacaoBalancete::ImpANX35()
{
    ImpressaoBalancete& tela = impressao();
    VISUALIZAR(modulo_._Empresa, 15, 2, false, "", false, false);
    MontaAnexo35(modulo_._Empresa);
    // The report follows the line numbers, which were given in the order of the view.
    modulo_.cdsBG.setIndexFieldNames("LINHA_NUMERO");
    Dados dados;
    relatorio::DefinePipelineCliente(dados, dm_);
    dados.define("cdsBG", modulo_.cdsBG);
    tela.ImprimeRelatorio(RelatorioAnexo35(), dados, "Anexo 35");
}

bool VisualizacaoBalancete::ExisteContaCorrenteDetalhe()
{
    // Only existence matters, so one row is enough. An account counts if its ESPECIFIC contains
    // one of the two words in any case, or starts with one of the listed codes in parentheses.
    return !dm_.Conexao
                .query("SELECT FIRST 1 ESPECIFIC FROM CONPLA_TCE WHERE (UPPER(ESPECIFIC) LIKE '%DOMIC%' OR "
                       "UPPER(ESPECIFIC) "
                       "LIKE '%CREDOR%' or ESPECIFIC LIKE '(3)%' or ESPECIFIC LIKE '(06)%' or ESPECIFIC LIKE '(6)%' or "
                       "ESPECIFIC LIKE '(02)%') ")
                .rows.empty();
}

// Turns type and month into a scope and a period, builds the four statements from them and reopens
// the datasets. FILTRAR_DETALHE must hold its final value before the call.
void VisualizacaoBalancete::CARREGA_SQL_CREDOR(const std::string& ENTIDADE, int RzMesITEMINDEX, int COMBOTIPOITEMINDEX,
                                               bool PAINELGRUPOVISIBLE, const std::string& EDGRUPOTEXT,
                                               const std::string& EDFILTRACONTATEXT)
{
    dm_.AbreCliente();
    const TCadCli& cliente = dm_.CADCLI();
    const int ano = StrToIntDef(Trim(cliente.Exercicio()), 0);
    db::Dataset* detalhe[] = {&modulo_.cdsCredor, &modulo_.cdsCredorSaldoInicial, &modulo_.CDSCREDORMOV,
                              &modulo_.CdsCredorSaldo};

    // The scope: the UG of the rows and the entries of the units.
    EscopoDetalhe escopo;
    if (COMBOTIPOITEMINDEX == 0 && modulo_.CALCULA_MESMO_CODAUDESP) {
        // The entries of all units with the same code are shown under the client's own unit
        // number, which becomes the UG of each detail row.
        escopo.colunaUG = Sql("CAST(:UG_DETALHE AS INTEGER)",
                              Params{{"UG_DETALHE", std::int64_t{StrToIntDef(Trim(cliente.Empresa()), 0)}}});
        escopo.entidade = Sql(" AND EXISTS (SELECT TE.EMPRESA FROM TABEMPRESA TE WHERE TE.EMPRESA = CONDIA_TCE.UG AND "
                              "TE.CODAUDESP = :CODAUDESP_DETALHE)",
                              Params{{"CODAUDESP_DETALHE", std::int64_t{modulo_.CodigoAudesp()}}});
    } else if (COMBOTIPOITEMINDEX == 0) {
        escopo.entidade = Sql(" AND CONDIA_TCE.UG = :UG_DETALHE", Params{{"UG_DETALHE", entidadeDe(ENTIDADE)}});
    } else if (COMBOTIPOITEMINDEX == 2) {
        // Labels the detail with UG 0, so that it matches the summed rows of the consolidated
        // view.
        escopo.colunaUG = Sql("0");
        escopo.entidade =
            Sql(condicaoDoGrupo(dm_.Conexao, "CONDIA_TCE.UG", PAINELGRUPOVISIBLE, EDGRUPOTEXT, dm_.dialogos(), true));
    }

    // The period of the month.
    PeriodoDetalhe periodo{Date(ano, 1, 1), Date(ano, 1, 1), " AND IE<32 "};
    if (RzMesITEMINDEX >= 1 && RzMesITEMINDEX <= 12) {
        periodo.inicio = InicioDoMovimentoDoMes(RzMesITEMINDEX, ano);
        periodo.fim = UltimoDiaDoMes(RzMesITEMINDEX, ano);
    } else if (RzMesITEMINDEX >= 13) {
        // Starts with a condition that is always true, so the same text and parameters fit both
        // queries even when the scope is empty.
        const CondicaoSql doEscopo = Sql(" AND 1 = 1") + escopo.entidade;
        // The latest entry with IE 34 dates the finalization.
        const db::Value finalizacao = dm_.Conexao.scalar("SELECT FIRST 1 DATAE FROM CONDIA_TCE WHERE IE=34" +
                                                             doEscopo.texto + " ORDER BY DATAE DESC",
                                                         doEscopo.parametros);
        const db::Value pendente = dm_.Conexao.scalar(
            "SELECT cast(coalesce(sum(credi-debit),0.00) as numeric(14,2)) as valor FROM condia_tce where ie<=32 and "
            "balco like '82114%'" +
                doEscopo.texto,
            doEscopo.parametros);
        const std::optional<Date> dia = data::dataDe(finalizacao);
        // Stops only if there is no finalization and the 82114 accounts still have a balance; with
        // a zero balance the calculation goes on. The datasets are closed first, so no earlier
        // detail stays on view.
        if (!dia && !db::FieldConvert::toDecimal(pendente).isZero()) {
            for (db::Dataset* d : detalhe) d->close();
            dm_.dialogos().MostraMensagem(
                RzMesITEMINDEX == 13 ? "Não foi encontrado nenhum lançamento de encerramento! Portanto não será "
                                       "possível calcular o balancete!"
                                     : "Não foi encontrado nenhum lançamento de finalização! Portanto não será "
                                       "possível calcular o balancete!",
                TipoDialogo::mtInformation, Botoes::OK());
            return;
        }
        // The day after the finalization: December 31, 2023 gives January 1, 2024, which is also
        // the date used when there is none.
        const Date fim = dia ? dia->addDays(1) : Date(ano + 1, 1, 1);
        periodo.fim = fim;
        if (RzMesITEMINDEX == 15) {
            // Month 15 runs from January 2 to `fim`. Entries up to IE 34 enter if there is no
            // finalization, or if the configuration of the unit says "34"; otherwise the limit is
            // 32.
            periodo.inicio = Date(ano, 1, 2);
            bool comFinalizacao = !dia;
            if (dia && dm_.Conexao.relationExists("CONPLA_TCE_MES_CONFIG")) {
                const std::int64_t ug = Trim(ENTIDADE).empty() ? 0 : entidadeDe(ENTIDADE);
                comFinalizacao = Trim(data::textoDe(dm_.Conexao.scalar(
                                     "SELECT VALOR FROM CONPLA_TCE_MES_CONFIG WHERE UG = :UG AND MES = 15 AND "
                                     "PARAMETRO = 'MES15'",
                                     Params{{"UG", ug}}))) == "34";
            }
            periodo.lancamentos = comFinalizacao ? " AND (IE<=34) " : " AND (IE<=32) ";
        } else {
            // Months 13 and 14 cover a single day, `fim`, and differ in the entries they take: IE
            // below 32 for 13, up to 33 for 14.
            periodo.inicio = fim;
            periodo.lancamentos = RzMesITEMINDEX == 13 ? " AND IE<32 " : " AND IE<=33  ";
        }
    }

    for (db::Dataset* d : detalhe) d->close();
    // Drops the filter left by the last row viewed, which would otherwise apply to the new list.
    modulo_.cdsCredor.setFiltered(false);
    modulo_.cdsCredor.setFilter({});
    const ConsultasDetalhe consultas =
        modulo_.FILTRAR_DETALHE ? MontaConsultasDetalhe(cliente.Estado(), ano, escopo, periodo, Trim(EDFILTRACONTATEXT))
                                : ConsultasDetalheVazias();
    // The three amount datasets are opened before the list, whose lookup fields read from them.
    abre(modulo_.cdsCredorSaldoInicial, dm_.Conexao, consultas.saldoInicial);
    abre(modulo_.CDSCREDORMOV, dm_.Conexao, consultas.movimento);
    abre(modulo_.CdsCredorSaldo, dm_.Conexao, consultas.saldoFinal);
    abre(modulo_.cdsCredor, dm_.Conexao, consultas.lista);
    modulo_.cdsCredor.setIndexFieldNames("BALCO;UG;CORRENTE");
    if (modulo_.FILTRAR_DETALHE) {
        // Starts on account "0" and unit 0 as a placeholder, so the full list does not show before
        // the first row change in the view sets the real filter.
        modulo_.cdsCredor.setFilter(db::Filter::allOf(
            {db::Filter::equals("BALCO", std::string("0")), db::Filter::equals("UG", db::Value{std::int64_t{0}})}));
        modulo_.cdsCredor.setFiltered(true);
    }
}

}  // namespace audesp
