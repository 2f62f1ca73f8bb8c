/*
 * Runs the consistency rules as a fixed sequence over one shared context. The totals come first,
 * then the values that hold for the whole run are stored in the context, and then a table of rule
 * groups is walked in order. The groups receive nothing but that context, so the values must be
 * set before the loop. The first group that throws ends the run.
 */
#include "trialbalance/RegrasBalancete.h"

#include <stdexcept>
#include <string>

#include "trialbalance/ComparacoesBalancete.h"
#include "trialbalance/ConferenciasDiario.h"
#include "trialbalance/ValidacoesTribunal.h"

namespace audesp {

namespace {

struct GrupoDeRegras {
    // Used only to name the group in the error text when it fails.
    const char* nome;
    void (*executa)(ContextoRegras&);
};

// The rule groups, in the order the court's rules run.
constexpr GrupoDeRegras GruposDeRegras[] = {
    {"saldos idênticos 47.4.3", SaldosIdenticos47_4_3},
    {"movimentos e saldos 47.4.6 a 47.4.14", MovimentosESaldos},
    {"empenhos de outro ano 47.4.21 e 47.4.22", EmpenhosDeOutroAno},
    {"contas correspondentes 47.4.23 a 47.4.34", ContasCorrespondentes},
    {"janeiro e restos a pagar 47.4.39 a 47.4.45", JaneiroERestosAPagar},
    {"retenções e execução 47.4.52 a 47.4.60", RetencoesEExecucao},
    {"diário e módulo contas", CONFERE_CONTAS_DIARIO},
    {"somas dos sistemas 9.5.5 a 9.5.11", SomasDosSistemas},
    {"abertura e encerramento 9.5.17 e 9.5.14", AberturaEEncerramento},
    {"restos a pagar invertidos 47.4.1.a", RestosAPagarInvertidos},
    {"saldos invertidos 47.4.1", SaldosInvertidos},
    {"adiantamentos", AlertaAdiantamentos},
    {"identidades do PCASP", IdentidadesPcasp},
    {"liquidação x obrigação e superávit", ObrigacoesESuperavit},
    {"ativo financeiro de MT e TO", CONFERE_ATIVO_FINANCEIRO},
    {"disponibilidade de caixa", DisponibilidadeDeCaixa},
    {"movimentos do encerramento 9.5.35", MovimentosDoEncerramento},
    {"restos a pagar por empenho", RestosAPagarPorEmpenho},
    {"cronograma, extras e repasse decendial", CronogramaExtrasERepasse},
    {"origem das extras",
     [](ContextoRegras& c) {
         // The group keeps its place in the table and does nothing when the option is off. The
         // lambda must stay without captures to convert to the plain function pointer.
         if (c.parametros.AnaliseOrigemExtra) ANALISA_ORIGEM_EXTRA(c);
     }},
    {"domicílios dos valores restituíveis", DomiciliosDosRestituiveis},
};

void escolheExpressaoNDOC(ContextoRegras& c)
{
    const char* contaDoEmpenho = c.exercicio() < 2018 ? "8912%" : "8962%";
    const db::QueryResult r = c.consulta(
        Sql(std::string("SELECT DISTINCT A.NDOC FROM CONDIA_TCE A WHERE A.IE = 1 AND SUBSTRING(NDOC FROM 7 FOR 1) IN "
                        "('A', 'B', 'C', 'D', 'E') AND (A.BALCO LIKE '53%' OR A.BALCO LIKE '") +
            contaDoEmpenho + "')"));
    // Only the presence of a row matters. One entry with a letter A to E in position 7 switches
    // the whole run to the first six characters, so 000123A and 000123B both count as 000123; with
    // none, the full NDOC is used.
    c.ExpressaoNDOC = r.rows.empty() ? " A.NDOC " : " SUBSTRING(A.NDOC FROM 1 FOR 6) ";
}

// The unit filters of the kind of trial balance; false when the kind needs an entity that was not
// given.
bool defineFiltros(ContextoRegras& c)
{
    if (c.tipo() == 0) {
        const std::optional<std::int64_t> entidade = c.Entidade();
        if (!entidade) return false;
        c.FiltroUG = c.FiltroEmpresa = c.FiltroUGDiario = c.FiltroDaEntidade(*entidade);
    } else if (c.SP()) {
        c.FiltroUG = c.FiltroEmpresa = c.FiltroUGDiario = FiltroUnidade::SemConsolidado();
    } else if (c.tipo() == 2) {
        // Only FiltroUG changes here; the other two filters keep the values the context already
        // had.
        c.FiltroUG = FiltroUnidade::SoConsolidado();
    }
    return true;
}

}  // namespace

void ExecutaRegrasDoBalancete(ContextoRegras& c)
{
    ConfereTotais(c);
    escolheExpressaoNDOC(c);
    if (!defineFiltros(c)) {
        c.Mensagem("Informe a Entidade!", TipoDialogo::mtInformation);
        return;
    }
    // Set before the groups run, so the caller can still copy it from the context after a group
    // fails.
    c.vInscricaoRestosMes12 = c.mes() == 12 && c.GO() && c.exercicio() > 2022;
    for (const GrupoDeRegras& grupo : GruposDeRegras) {
        try {
            grupo.executa(c);
        } catch (const ErroConsultaRestos&) {
            // Passed on unwrapped, because the caller has a handler of its own for this type that
            // also shows a dialog; the general handler below would turn it into a runtime_error.
            throw;
        } catch (const std::exception& erro) {
            throw std::runtime_error(std::string("Erro nas regras de ") + grupo.nome + ": " + erro.what());
        }
    }
}

}  // namespace audesp
