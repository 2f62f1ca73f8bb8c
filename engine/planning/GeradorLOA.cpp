/*
 * Builds the two annual budget documents, the enacted budget and the budget up to the end of a
 * four-month period. GeradorLOA::gera picks one of two writer classes by package, and the writer
 * lives for a single run. Inside documento_.gera a writer opens the root element, finds the plan
 * year, writes law and summary, then streams the programs with their indicators and actions, and
 * saves. Steps share state through dm_ (Sumario, CdsPrograma, CdsMetasPPA), consultas_ and the
 * goals in metas_, so their order matters. Free templates fill the elements that the two bindings
 * have in common, and gaps in the data become placeholders plus memo lines.
 */
#include "planning/GeradorLOA.h"

#include <map>
#include <optional>
#include <unordered_map>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "planning/ConsultasLOA.h"
#include "planning/LeituraDoPlano.h"
#include "planning/TdmInicial.h"
#include "planning/ValoresPlanejamento.h"
#include "run/DocumentoExecucao.h"
#include "run/PonteTela.h"
#include "settings/Sessao.h"
#include "xml/tribunal/AUDESP_LOA_ATUALIZADA_2011_A.h"
#include "xml/tribunal/AUDESP_LOA_INICIAL_2011_A.h"

namespace audesp {

namespace {

namespace loai = AUDESP_LOA_INICIAL_2011_A;
namespace loaa = AUDESP_LOA_ATUALIZADA_2011_A;

// An amount in the documents' form: two decimals and a point.
std::string Montante(const Decimal& valor) { return valor.round(2, Arredondamento::MeioParaCima).toString(2); }

// A goal column's value as the indicator writes it: its shortest decimal text, "0" for none.
std::string Indice(const Decimal& valor) { return PreencheZeros(1, valor.toString()); }

// A missing code gives an empty text, while a stored zero gives "0", so the two stay distinct in
// the document.
std::string CodigoDe(const std::optional<int>& c) { return c ? std::to_string(*c) : std::string(); }

// The two indices of an indicator for the plan year `ano` (0..3): the previous year's value (the
// recent index in the first year) and the year's own; a non-continued program of the initial budget
// takes the recent and the future index.
std::pair<std::string, std::string> Indices(const MetaPPA& meta, int ano, bool continuado)
{
    // A non-continued program ignores `ano`. A continued one with ANO = {10, 12, 15, 20} and
    // INDICER 8 gives {8, 10} for year 0 and {12, 15} for year 2. The test for year 0 keeps n - 1
    // from wrapping around, since n is unsigned, and a year above 3 would read past the four goal
    // columns.
    if (!continuado) return {Indice(meta.INDICER), Indice(meta.INDICEF)};
    const auto n = static_cast<std::size_t>(ano);
    return {Indice(ano == 0 ? meta.INDICER : meta.ANO[n - 1]), Indice(meta.ANO[n])};
}

// Writes a missing code as 0 on its own and keeps the codes that are present. Nothing is reported
// here; a memo line about the gap is up to the caller.
template <class Entidade>
void PreencheEntidade(const Entidade& e, const std::optional<int>& orgao, const std::optional<int>& uo,
                      const std::optional<int>& ue)
{
    e->SetOrgao(orgao.value_or(0));
    e->SetUO(uo.value_or(0));
    e->SetUE(ue.value_or(0));
}

// Fills what both kinds of program share. It is a template because the continued and the
// non-continued program are separate types in each binding, with setters of the same names.
template <class Programa>
void PreencheCabecalho(const Programa& item, const std::string& programa, const std::optional<int>& orgao,
                       const std::optional<int>& uo, const std::optional<int>& ue, const Decimal& custo)
{
    item->SetCodigoPrograma(programa);
    PreencheEntidade(item->GetEntidadeOrcamentaria(), orgao, uo, ue);
    item->SetCustoAnualPrograma(Montante(custo));
}

// Stands in for the indicators of a program without goals, so that the program still carries one
// indicator element: no code and both indices "0". The callers add the memo line and count the
// program as incomplete.
template <class Programa>
void IndicadorVazio(const Programa& item)
{
    auto indicador = item->GetIndicadorAnual()->Add();
    indicador->SetCodigoIndicador("");
    indicador->SetIndiceRecente("0");
    indicador->SetIndiceFuturo("0");
}

// `ano` and `continuado` only choose the columns, by way of Indices. The code is written even when
// it is missing or zero, since the check on it belongs to the caller.
template <class Programa>
void AdicionaIndicador(const Programa& item, const MetaPPA& meta, int ano, bool continuado)
{
    auto indicador = item->GetIndicadorAnual()->Add();
    indicador->SetCodigoIndicador(CodigoDe(meta.codtce));
    const auto [recente, futuro] = Indices(meta, ano, continuado);
    indicador->SetIndiceRecente(recente);
    indicador->SetIndiceFuturo(futuro);
}

// `meta` arrives as finished text because the callers format it differently: a goal of 3 comes as
// "3.00" from the initial budget and as "3" from the updated one. The cost is formatted here, with
// two decimals.
template <class Acao>
void PreencheAcao(const Acao& acao, const std::optional<int>& orgao, const std::optional<int>& uo,
                  const std::optional<int>& ue, const std::string& funcao, const std::string& subfuncao,
                  const std::string& projativ, const std::string& meta, const Decimal& valor)
{
    PreencheEntidade(acao->GetEntidadeOrcamentaria(), orgao, uo, ue);
    acao->SetFuncaoGoverno(funcao);
    acao->SetSubfuncaoGoverno(subfuncao);
    acao->SetCodigoAcao(projativ);
    acao->GetMFCFAno()->SetQuantidadeMetaFisica(meta);
    acao->GetMFCFAno()->SetValorCustoFinanceiro(Montante(valor));
}

// One run of LOA_INICIAL.
class EscritaLOAInicial {
public:
    // The context and the bridge are kept by reference, so they must outlive the writer. The 0
    // passed as period number has no effect, because the name of the initial file leaves the
    // period out.
    EscritaLOAInicial(TdmInicial& dm, const ContextoExecucao& contexto, PonteTela& ponte, std::size_t pedaco)
        : dm_(dm), consultas_(dm, contexto.planejamento), contexto_(contexto), ponte_(ponte), pedaco_(pedaco),
          documento_(contexto, ponte, GeradorLOA::NomeDoArquivo(PacotePlanejamento::Inicial, contexto.ano(), 0),
                     dm.DM().Autoria)
    {
    }

    void executa()
    {
        // The whole run sits inside this call so that an exception in a step is reported on the
        // current row and ends the document without a file. Work moved outside the lambda would
        // lose that handling.
        documento_.gera([this] {
            raiz_ = documento_.inicia<loai::TXMLLOAInicial_t>(
                loai::esquema, dm_.sessaoDoModulo().NomeSchema.LOA_INICIAL, "PLAN-LOA-INICIAL");
            // The plan year is found before the first step is closed, so an LDO exercise that
            // matches no plan year shows up as an error on that step. Later steps use ano_ to pick
            // the goal columns.
            ano_ = AnoDaLDO(dm_);
            documento_.concluiEtapa();
            lei();
            sumario();
            // From here on the content goes to the file in portions of about pedaco_. Law and
            // summary are therefore complete before this line, and the programs, which make up the
            // bulk, are added after it.
            documento_.gravaAoProduzir(raiz_->GetLOAConteudo(), "", pedaco_);
            programas();
            // These lines only inform: they come after the program step is closed and change
            // neither its state nor the document.
            for (const std::string& linha : consultas_.FichasForaDaLDO()) ponte_.adicionaLinhaMemo(linha);
            documento_.salva();
        });
    }

private:
    void lei()
    {
        const auto r = dm_.Conexao().query("SELECT FIRST 1 LEI, DTLEI FROM PARAMORC");
        // Without a row in PARAMORC the document gets no law element. The row is marked as an
        // error and the run still goes on to the summary and the programs.
        if (r.rows.empty()) {
            documento_.etapa("Leis/Decretos", 1);
            ponte_.adicionaLinhaMemo("ERRO: Lei da LOA não cadastrada!");
            ponte_.alteraStatus(StatusArquivo::Erro);
            return;
        }
        const std::optional<Date> data = data::dataDe(r.rows[0][1]);
        // A LEI of " 1234 " with a date in 2011 gives "1234/2011". Without a date the text ends at
        // the slash.
        const std::string texto =
            Trim(data::textoDe(r.rows[0][0])) + "/" + (data ? std::to_string(data->year()) : std::string());
        documento_.etapa("Lei: " + texto, 1);
        auto item = raiz_->GetLOAConteudo()->GetLegislacao()->Add();
        item->SetTipo("03");
        item->SetNumero(texto);
        documento_.concluiEtapa();
    }

    void sumario()
    {
        // The summary is cleared before the two loads because dm_ outlives the run and may hold
        // the totals of an earlier one. The loads must come before the setters below, and also
        // before programas(), which goes through dm_.CdsPrograma and consultas_.CdsDadosAcao.
        dm_.Sumario = SumarioPPA{};
        consultas_.RETORNA_PROGRAMALOAINICIAL();
        consultas_.RETORNA_DADOSACOESLOA(ano_);
        documento_.etapa("SumarioLOA", 1);
        auto s = raiz_->GetLOAConteudo()->GetSumarioLOA();
        s->SetQuantidadeProgramas(dm_.Sumario.QTDPROGRAMAS);
        s->SetDespesaTotalProgramas(Montante(dm_.Sumario.TOTALPROGRAMA));
        s->SetDespesaTotalAcoes(Montante(dm_.Sumario.TOTALACAO));
        documento_.concluiEtapa();
    }

    void programas()
    {
        documento_.etapa("ProgramaLOA", static_cast<int>(dm_.CdsPrograma.size()));
        // Once set, the flag stays set to the end of the step, so a single incomplete program
        // marks the whole row. Programs missing from the LDO set it before the first program is
        // written, yet they don't stop the writing.
        bool erro = false;
        for (const std::string& programa : consultas_.ProgramasForaDaLDO()) {
            erro = true;
            ponte_.adicionaLinhaMemo(
                "LOA->PROGRAMA " + programa +
                " NÃO CADASTRADO NA LDO! ENTRE NO MÓDULO PPA/LDO E CADASTRE NOS PROGRAMAS DO PPA E "
                "IMPORTE PARA A LDO!(PROGRAMA " +
                programa + ")");
        }
        const std::map<std::string, std::string> tipos = consultas_.TiposDosProgramas();
        // The goals are taken as of the start of the exercise, since this document shows the
        // budget as enacted. The updated document asks for them at the end of its period.
        metas_ = consultas_.METASLOA(dm_.InicioDoExercicio());
        // The index holds pointers into consultas_.CdsDadosAcao. That list must not be reloaded or
        // resized until the loop below is done, or the pointers dangle.
        acoesPorPrograma_ = planejamento::PorPrograma(consultas_.CdsDadosAcao);
        int numero = 0;
        for (const ProgramaPPA& programa : dm_.CdsPrograma) {
            const auto tipo = tipos.find(programa.PROGRAMA);
            // A program missing from the suite's table is written as a continued program.
            if (tipo == tipos.end()) {
                ponte_.adicionaLinhaMemo("Tipo do Programa n.º " + programa.PROGRAMA + " não encontrado!!!");
                erro = true;
            } else if (tipo->second.empty()) {
                ponte_.adicionaLinhaMemo("Tipo do Programa n.º " + programa.PROGRAMA + " inválido!!!");
                erro = true;
            }
            // Only type "A" leads to the non-continued element. A missing program, an empty type
            // and other types are written as continued, the first two with a memo line and the
            // error flag.
            const bool continuado = tipo == tipos.end() || tipo->second != "A";
            auto conteudo = raiz_->GetLOAConteudo();
            // The call to preenche stands left of the || on purpose. With the flag first,
            // short-circuit evaluation would skip the call after the first error and leave the
            // later programs as empty elements.
            if (continuado)
                erro = !preenche(conteudo->GetProgramaContinuadoAnual()->Add(), programa, true) || erro;
            else
                erro = !preenche(conteudo->GetProgramaNaoContinuado()->Add(), programa, false) || erro;
            // The position is passed explicitly and counted from 1, so the bar reaches the number
            // of programs given to etapa above.
            ponte_.atualizaProgresso(BarraProgresso::Etapa, ++numero, -1, false, false);
            ponte_.alteraStatus(erro ? StatusArquivo::Erro : StatusArquivo::Concluido);
        }
        documento_.concluiEtapa(erro);
    }

    // The program's elements; false when one of its goals is missing.
    template <class Programa>
    bool preenche(const Programa& item, const ProgramaPPA& programa, bool continuado)
    {
        PreencheCabecalho(item, programa.PROGRAMA, programa.UG, programa.UO, programa.UE, programa.TOTALPROG);
        bool completo = true;
        // Leaves the goals of this one program in dm_.CdsMetasPPA, taken from metas_ without
        // another query. The check for an empty list and the loop below both read that shared
        // list, so this call has to come first.
        METASLOA_DO_PROGRAMA(dm_, metas_, programa.PROGRAMA);
        const std::string linha =
            "ERRO: Indicador da meta não pode ser vazio! Entre no Módulo PPA/LDO > Menu PPA > 03 - "
            "Programas e informe";
        if (dm_.CdsMetasPPA.empty()) {
            IndicadorVazio(item);
            ponte_.adicionaLinhaMemo(linha + "!(Programa " + programa.PROGRAMA + ")");
            completo = false;
        }
        // A goal without a code is still written, with an empty code or "0", and its indices are
        // kept. It costs a memo line and makes the program incomplete, so a program with three
        // such goals gives three lines.
        for (const MetaPPA& meta : dm_.CdsMetasPPA) {
            AdicionaIndicador(item, meta, ano_, continuado);
            if (!meta.codtce || *meta.codtce == 0) {
                ponte_.adicionaLinhaMemo(linha + (continuado ? " outro indicador" : "") + "!(Programa " +
                                         programa.PROGRAMA + ")");
                completo = false;
            }
        }
        // Within this loop `linha` is the action and hides the message text of the same name
        // above.
        for (const DadosAcaoLOA* linha : planejamento::DoPrograma(acoesPorPrograma_, programa.PROGRAMA)) {
            const DadosAcaoLOA& d = *linha;
            // Function and action codes pass through their checks before they are written, with
            // "LOA" as the label. The goal is written as an amount, so 3 becomes "3.00". VALOR1 is
            // the cost that goes with META1.
            PreencheAcao(item->GetAcaoDoProgramaLOA()->Add(), d.ORGAO, d.UO, d.UE,
                         ConsultasLOA::VALIDA_FUNCAO("LOA", d.FUNCAO, ponte_), d.SUBFUNCAO,
                         dm_.VALIDA_ACAO("LOA", d.PROJATIV), Montante(d.META1), d.VALOR1);
        }
        return completo;
    }

    TdmInicial& dm_;
    // Owns the action list that acoesPorPrograma_ points into, so both have to stay in the same
    // object.
    ConsultasLOA consultas_;
    const ContextoExecucao& contexto_;
    PonteTela& ponte_;
    std::size_t pedaco_;
    DocumentoExecucao documento_;
    // Has no document until executa stores the result of inicia; the private methods rely on it
    // being set.
    XmlRef<loai::TXMLLOAInicial_t> raiz_;
    // Index 0 to 3 into the goal columns, not a calendar year.
    int ano_ = 0;
    std::map<std::string, std::vector<MetaPPA>> metas_;  // every program's goals, read once
    std::unordered_map<std::string, std::vector<const DadosAcaoLOA*>> acoesPorPrograma_;  // of consultas_.CdsDadosAcao
};

// One run of LOA_ATUAL for the period that ends in the run's month.
class EscritaLOAAtual {
public:
    // The name takes contexto.mes as the number of the four-month period, so a value of 2 ends the
    // name in "02QUAD_A.XML".
    EscritaLOAAtual(TdmInicial& dm, const ContextoExecucao& contexto, PonteTela& ponte, std::size_t pedaco)
        : dm_(dm), consultas_(dm, contexto.planejamento), contexto_(contexto), ponte_(ponte), pedaco_(pedaco),
          documento_(contexto, ponte,
                     GeradorLOA::NomeDoArquivo(PacotePlanejamento::Atualizado, contexto.ano(), contexto.mes),
                     dm.DM().Autoria)
    {
    }

    void executa()
    {
        documento_.gera([this] {
            // The last day of the period is worked out first because it limits the queries of this
            // document: laws, programs, goals, balances and annex 18 are all read up to this date.
            dtfim_ = DatasDoQuadrimestre(contexto_.periodo, contexto_.ano()).DTFIM;
            raiz_ = documento_.inicia<loaa::TXMLLOAAtualizada_t>(
                loaa::esquema, dm_.sessaoDoModulo().NomeSchema.LOA_ATUALIZADA, "PLAN-LOA-ATUALIZADA");
            raiz_->GetDescritor()->SetMesExercicio(contexto_.periodo);
            ano_ = AnoDaLDO(dm_);
            documento_.concluiEtapa();
            // This test decides the form of the document. Without a decree up to dtfim_ it holds
            // only the descriptor and the negative declaration, and the budget queries are not
            // run.
            if (!consultas_.HaDecreto(dtfim_)) {
                documento_.etapa("DeclaracaoNegativa", 1);
                raiz_->SetDeclaracaoNegativa("Nenhum dado a declarar");
                documento_.concluiEtapa();
            } else {
                legislacao();
                sumario();
                documento_.gravaAoProduzir(raiz_->GetLOAConteudoAtualizado(), "", pedaco_);
                // Both kinds use the same method with a different type letter. Continued programs
                // are written before the non-continued ones, and annex 18 follows them.
                programas("P", "ProgramaContinuadoLOA");
                programas("A", "ProgramaNaoContinuadoLOA");
                anexo18();
            }
            documento_.salva();
        });
    }

private:
    // The return type is deduced, so this definition has to stand above the methods that call it.
    auto conteudo() { return raiz_->GetLOAConteudoAtualizado(); }

    void legislacao()
    {
        // Despite its name, the query returns the laws to be listed. Its size is needed for the
        // total of the step, so it runs before etapa.
        const std::vector<LegislacaoLOA> leis = consultas_.DECLARACAO_NEGATIVA(dtfim_);
        documento_.etapa("Legislacao", static_cast<int>(leis.size()));
        for (const LegislacaoLOA& lei : leis) {
            auto item = conteudo()->GetLegislacao()->Add();
            item->SetTipo(lei.TIPO);
            item->SetNumero(lei.LEI + "/" + std::to_string(lei.ANOLEI));
            ponte_.atualizaProgresso(BarraProgresso::Etapa, -1, -1, true, false);
        }
        documento_.concluiEtapa();
    }

    void sumario()
    {
        documento_.etapa("SumarioLOA", 3);
        auto s = conteudo()->GetSumarioLOA();
        s->SetQuantidadeProgramas(consultas_.QuantidadeProgramas(dtfim_));
        // One query and one rounding serve both totals, so the expense by programs and the expense
        // by actions are equal in this document by construction.
        const std::string total = Montante(consultas_.DespesaTotal(dtfim_));
        s->SetDespesaTotalProgramas(total);
        s->SetDespesaTotalAcoes(total);
        documento_.concluiEtapa();
    }

    void programas(const std::string& tipo, const std::string& etapa)
    {
        // `tipo` is "P" or "A" and selects both the rows and the element they go to. The goals are
        // read again on each call, with the same closing date.
        const std::vector<ProgramaLOAAtual> lista = consultas_.PROGRAMA_LDO(tipo, dtfim_);
        documento_.etapa(etapa, static_cast<int>(lista.size()));
        metas_ = consultas_.METASLOA(dtfim_);
        bool erro = false;
        int numero = 0;
        for (const ProgramaLOAAtual& programa : lista) {
            // The row returns to the running state for each program, and an error shows only when
            // the step ends. The flag itself is kept, with preenche again placed before the || so
            // that it runs for each program.
            ponte_.alteraStatus(StatusArquivo::EmAndamento);
            if (tipo == "P")
                erro = !preenche(conteudo()->GetProgramaContinuadoAnual()->Add(), programa) || erro;
            else
                erro = !preenche(conteudo()->GetProgramaNaoContinuado()->Add(), programa) || erro;
            ponte_.atualizaProgresso(BarraProgresso::Etapa, ++numero, -1, false, false);
        }
        documento_.concluiEtapa(erro);
        if (erro) ponte_.alteraStatus(StatusArquivo::Erro);
    }

    template <class Programa>
    bool preenche(const Programa& item, const ProgramaLOAAtual& programa)
    {
        bool completo = true;
        // One missing code is enough for the memo line, but the codes that exist are still
        // written: UG 1, no UO and UE 2 give 1, 0 and 2.
        if (!programa.UG || !programa.UO || !programa.UE) {
            ponte_.adicionaLinhaMemo("Classificação da Unidade Gestora e/ou Unidade Orçamentária não pode ser vazia");
            completo = false;
        }
        PreencheCabecalho(item, programa.PROGRAMA, programa.UG, programa.UO, programa.UE, programa.SALDO);
        METASLOA_DO_PROGRAMA(dm_, metas_, programa.PROGRAMA);
        if (dm_.CdsMetasPPA.empty()) {
            ponte_.adicionaLinhaMemo("MODULO CONTAS:(PROGRAMA) " + programa.PROGRAMA + " NÃO POSSUI INDICADOR NA LDO.");
            IndicadorVazio(item);
            completo = false;
        }
        // The flag is fixed to true, so both kinds of program take the indices by plan year here.
        // In year 2 those are ANO[1] and ANO[2], and INDICEF is not used. A goal without a code
        // gets no memo line in this document.
        for (const MetaPPA& meta : dm_.CdsMetasPPA) AdicionaIndicador(item, meta, ano_, true);
        for (const AcaoLOAAtual& acao : consultas_.BUSCA_LOA(programa.PROGRAMA, dtfim_)) {
            // The goal is looked up for each action by program, plan year and closing date. When
            // there is none "0.00" is written; a goal found is written in its shortest form.
            const std::optional<Decimal> meta = consultas_.MetaDaAcao(programa.PROGRAMA, acao, ano_, dtfim_);
            PreencheAcao(item->GetAcaoDoProgramaLOA()->Add(), acao.UG, acao.UO, acao.UE, acao.FUNCAO, acao.SUBFUNCAO,
                         acao.PROJATIV, meta ? meta->toString() : Montante(Decimal()), acao.SALDO);
        }
        return completo;
    }

    void anexo18()
    {
        const std::vector<DecretoAnexo18> decretos = consultas_.PERCENTUAL_AUTORIZADO_SUPLEMENTACAO(dtfim_);
        // Without decrees for the annex the method leaves before it touches the element or reports
        // a row.
        if (decretos.empty()) return;
        auto quadro = conteudo()->GetQuadroAnexo18();
        documento_.etapa("Quadro18-ReceitaPrevista", 1);
        quadro->SetReceitaPrevista(Montante(consultas_.RECEITA_PREVISTA(dtfim_)));
        documento_.concluiEtapa();

        documento_.etapa("Quadro18-PercentualAutorizadoSuplementacao", 1);
        const std::optional<Decimal> percentual = consultas_.PercentualAutorizado();
        // A missing percentage is written as "0" and reported as an error, while a stored zero is
        // written as "0.00" and passes without a memo line.
        quadro->SetPercentualAutorizadoSuplementacao(percentual ? Montante(*percentual) : "0");
        if (!percentual)
            ponte_.adicionaLinhaMemo(
                "PERCENTUAL AUTORIZADO PARA SUPLEMENTAÇÃO NÃO INFORMADO, ENTRE NO MÓDULO ORÇAMENTO > "
                "PARAMETROS > ORÇAMENTARIO E EFETUE A CORREÇÃO.");
        documento_.concluiEtapa(!percentual);
        if (!percentual) ponte_.alteraStatus(StatusArquivo::Erro);

        documento_.etapa("Quadro18-DemonstrativoAltOrc", static_cast<int>(decretos.size()));
        for (const DecretoAnexo18& d : decretos) {
            auto linha = quadro->GetDemonstrativoAltOrcam()->Add();
            linha->GetLegislacao()->SetTipo(d.TIPO);
            // The year is padded to four digits: number 12 and year 2011 give "12/2011", and a
            // year stored as 11 gives "0011".
            linha->GetLegislacao()->SetNumero(d.NUMERO + "/" + PreencheZeros(4, std::to_string(d.ANONUMERO)));
            linha->SetFinalidade(RemoveAcentos(d.FINALIDADE));
            linha->SetSuplementacaoAnulacao(Montante(d.valores.SUPLANULACAO));
            linha->SetSuplementacaoExcesso(Montante(d.valores.SUPLEXCESSO));
            linha->SetSuplementacaoSuperavit(Montante(d.valores.SUPLSUPERAVIT));
            linha->SetEspecialAnulacao(Montante(d.valores.ESPANULACAO));
            linha->SetEspecialExcesso(Montante(d.valores.ESPEXCESSO));
            linha->SetEspecialSuperavit(Montante(d.valores.ESPSUPERAVIT));
            ponte_.atualizaProgresso(BarraProgresso::Etapa, -1, -1, true, false);
        }
        // The totals come from their own query for the same closing date, not from adding up the
        // rows above. A change to the decree rows has to be matched in that query to keep the two
        // in step.
        const ColunasAnexo18 t = consultas_.DEMONSTRATIVO_ALTORC(dtfim_);
        quadro->SetTotalSuplementacaoAnulacao(Montante(t.SUPLANULACAO));
        quadro->SetTotalSuplementacaoExcesso(Montante(t.SUPLEXCESSO));
        quadro->SetTotalSuplementacaoSuperavit(Montante(t.SUPLSUPERAVIT));
        quadro->SetTotalEspecialAnulacao(Montante(t.ESPANULACAO));
        quadro->SetTotalEspecialExcesso(Montante(t.ESPEXCESSO));
        quadro->SetTotalEspecialSuperavit(Montante(t.ESPSUPERAVIT));
        documento_.concluiEtapa();
    }

    TdmInicial& dm_;
    ConsultasLOA consultas_;
    const ContextoExecucao& contexto_;
    PonteTela& ponte_;
    std::size_t pedaco_;
    DocumentoExecucao documento_;
    XmlRef<loaa::TXMLLOAAtualizada_t> raiz_;
    // Set at the start of executa, before the first query that uses it.
    Date dtfim_;
    int ano_ = 0;
    std::map<std::string, std::vector<MetaPPA>> metas_;  // every program's goals, read once
};

}  // namespace

std::string GeradorLOA::NomeDoArquivo(PacotePlanejamento pacote, const std::string& ano, int quadrimestre)
{
    if (pacote == PacotePlanejamento::Inicial) return "AUDESP_LOA_INICIAL_" + ano + "_A.XML";
    // Year "2011" and period 2 give "AUDESP_LOA_ATUALIZADO_2011_02QUAD_A.XML".
    return "AUDESP_LOA_ATUALIZADO_" + ano + "_" + PreencheZeros(2, std::to_string(quadrimestre)) + "QUAD_A.XML";
}

void GeradorLOA::gera(const ContextoExecucao& contexto, PonteTela& ponte)
{
    // This has to be a named variable: it lives until the method returns and so spans the whole
    // run, whereas a temporary would end on this line. The writers below are temporaries, so their
    // lists and goals go away with each run.
    LeituraDoPlano leitura(dm_.Conexao());
    if (pacote_ == PacotePlanejamento::Inicial)
        EscritaLOAInicial(dm_, contexto, ponte, pedaco_).executa();
    else
        EscritaLOAAtual(dm_, contexto, ponte, pedaco_).executa();
}

}  // namespace audesp
