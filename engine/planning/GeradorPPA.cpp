/*
 * Writes the two multi-year plan documents, the plan as enacted and the plan as amended up to a
 * period, with one class template. DocumentoInicial and DocumentoAtualizado supply the binding,
 * schema and content element, and `if constexpr` on D::atualizado separates the steps that differ.
 * GeradorPPA::gera picks the variant, and executa runs descriptor, laws, summary, programs and
 * revenues inside documento_.gera. The summary step loads the programs, actions and revenues into
 * dm_ that the later steps write out, so it must come before them. Tables of the plan are shared
 * through plano_, and gaps in the data give placeholders and memo lines.
 */
#include "planning/GeradorPPA.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "planning/LeituraDoPlano.h"
#include "planning/TdmInicial.h"
#include "planning/ValoresPlanejamento.h"
#include "run/DocumentoExecucao.h"
#include "run/PonteTela.h"
#include "settings/Sessao.h"
#include "xml/tribunal/AUDESP_PPA_ATUALIZADO_2011_A.h"
#include "xml/tribunal/AUDESP_PPA_INICIAL_2014_A.h"

namespace audesp {

namespace {

namespace ppai = AUDESP_PPA_INICIAL_2014_A;
namespace ppaa = AUDESP_PPA_ATUALIZADO_2011_A;

// What sets the two PPA documents apart: the binding, the document kind, the schema name of the
// session and the content element.
struct DocumentoInicial {
    // A compile-time constant, because EscritaPPA tests it with `if constexpr` to leave out calls
    // that belong to the other document.
    static constexpr bool atualizado = false;
    using Raiz = ppai::TXMLPPAInicial_t;
    static constexpr const char* tipo = "PLAN-PPA-INICIAL";
    static const XmlEsquema& esquema() { return ppai::esquema; }
    static std::string nomeSchema(const Sessao& s) { return s.NomeSchema.PPA_INICIAL; }
    // Hides that the two bindings name their content element differently, so the template can
    // reach it in one way. It needs a root that inicia has already created.
    static auto conteudo(const XmlRef<Raiz>& raiz) { return raiz->GetPPAConteudo(); }
};

// Must offer the same member names as DocumentoInicial, since EscritaPPA uses them through D. A
// member added to one and used in the template has to be added to the other, or the build fails.
struct DocumentoAtualizado {
    static constexpr bool atualizado = true;
    using Raiz = ppaa::TXMLPPAAtualizado_t;
    static constexpr const char* tipo = "PLAN-PPA-ATUALIZADO";
    static const XmlEsquema& esquema() { return ppaa::esquema; }
    static std::string nomeSchema(const Sessao& s) { return s.NomeSchema.PPA_ATUALIZADO; }
    static auto conteudo(const XmlRef<Raiz>& raiz) { return raiz->GetPPAConteudoAtualizado(); }
};

// A goal quantity, an index or an indicator value: the shortest decimal text.
std::string Quantidade(const Decimal& valor) { return valor.toString(); }

// -125.50 becomes 125.50; zero and positive values come back unchanged.
Decimal SemSinal(const Decimal& valor) { return valor.isNegative() ? -valor : valor; }

// One run of a PPA generator over the document D.
template <class D>
class EscritaPPA {
public:
    // The package for the file name follows from D, so name and content can't disagree.
    // contexto.mes serves as the period number and matters only for the updated document. Context
    // and bridge are references and must outlive the writer.
    EscritaPPA(TdmInicial& dm, const ContextoExecucao& contexto, PonteTela& ponte, std::size_t pedaco)
        : dm_(dm), plano_(dm.Conexao()), contexto_(contexto), ponte_(ponte), pedaco_(pedaco),
          documento_(
              contexto, ponte,
              GeradorPPA::NomeDoArquivo(D::atualizado ? PacotePlanejamento::Atualizado : PacotePlanejamento::Inicial,
                                        contexto.ano(), contexto.mes),
              dm.DM().Autoria)
    {
    }

    void executa()
    {
        // The steps run inside this call so that an exception in one of them is reported on the
        // current row and ends the document without a file. The last step saves, so an incomplete
        // document isn't saved after an exception.
        documento_.gera([this] {
            descritor();
            legislacao();
            sumario();
            // From this line the content is streamed to the file in portions of about pedaco_.
            // Laws and summary are finished by then, and the long lists of programs and revenues
            // are added afterwards.
            documento_.gravaAoProduzir(D::conteudo(raiz_), "", pedaco_);
            programas();
            receitas();
            documento_.salva();
        });
    }

private:
    void etapa(const std::string& no, int total) { documento_.etapa(no, total); }

    void descritor()
    {
        raiz_ =
            documento_.template inicia<typename D::Raiz>(D::esquema(), D::nomeSchema(dm_.sessaoDoModulo()), D::tipo);
        auto d = raiz_->GetDescritor();
        // The start year comes from the plan's own entry with the lowest CODLEI, not from the
        // amending laws, which are stored under MODULO 'ALT'.
        d->SetAnoInicioPPA(data::textoDe(dm_.Conexao().scalar(
            "SELECT FIRST 1 ANOINI FROM PPA_CADASTRO WHERE MODULO = 'PPA' AND TIPO_LANC = 'NV' ORDER BY CODLEI")));
        // Since D is a template parameter, this branch is not instantiated for the initial
        // document, whose binding therefore needs no such setter.
        if constexpr (D::atualizado) d->SetMesExercicio(contexto_.periodo);
        documento_.concluiEtapa();
    }

    void legislacao()
    {
        db::QueryResult leis;
        if constexpr (D::atualizado) {
            // The plan's law is taken whatever its date, and an amending law only if it applies
            // from a day up to the end of the period. One that starts on the last day is included,
            // one that starts the day after is not.
            leis = dm_.Conexao().query(
                "SELECT CODLEI, LEI, DTLEI FROM PPA_CADASTRO WHERE (MODULO = 'ALT' AND DTINIALT <= :DTFIM) OR "
                "MODULO = 'PPA' ORDER BY CODLEI",
                db::Params{{"DTFIM", DatasDoQuadrimestre(contexto_.periodo, contexto_.ano()).DTFIM}});
            etapa("Legislacao", static_cast<int>(leis.rows.size()));
        } else {
            etapa("Legislacao", 1);
            // The initial document lists a single law. The step was opened with a total of 1
            // beforehand, while the updated document has to run its query first to know the total.
            leis = dm_.Conexao().query("SELECT FIRST 1 CODLEI, LEI, DTLEI FROM PPA_CADASTRO WHERE TIPO_LANC = 'NV' AND "
                                       "MODULO = 'PPA' ORDER BY CODLEI");
            // A plan without its law is written as a law without number.
            if (leis.rows.empty()) leis.rows.push_back({db::Value{}, db::Value{}, db::Value{}});
        }
        bool erro = false;
        for (const auto& lei : leis.rows) {
            auto item = D::conteudo(raiz_)->GetLegislacao()->Add();
            item->SetTipo("03");
            const std::string numero = Trim(data::textoDe(lei[1]));
            const std::optional<Date> data = data::dataDe(lei[2]);
            // A law without a number is still written, as "0/" and the year of the run, and marks
            // the step as an error. The empty row added above for a plan without a law ends up
            // here too, which is how that case gets its memo line.
            if (numero.empty()) {
                item->SetNumero("0/" + contexto_.ano());
                erro = true;
                ponte_.alteraStatus(StatusArquivo::Erro);
                if constexpr (D::atualizado)
                    ponte_.adicionaLinhaMemo("ERRO: O Numero da Lei de Alteração não foi informada! Entre no módulo "
                                             "PPA/LDO no menu Alteração > 02 - Alterações e informe ! (Cod.Lei:  " +
                                             data::textoDe(lei[0]) + ")");
                else
                    ponte_.adicionaLinhaMemo("ERRO: O Numero da Lei de PPA não foi informada! Entre no módulo PPA/LDO "
                                             "no menu PPA > 02 - Lei do PPA e informe!");
            } else {
                // Number "1234" with a date in 2009 gives "1234/2009". If only the date is
                // missing, the year of the run takes its place and no error is raised.
                item->SetNumero(numero + "/" + (data ? std::to_string(data->year()) : contexto_.ano()));
            }
            if constexpr (D::atualizado) ponte_.atualizaProgresso(BarraProgresso::Etapa, -1, -1, true, false);
        }
        documento_.concluiEtapa(erro);
    }

    void sumario()
    {
        // Clears the totals of an earlier run, because dm_ outlives this object and the calls
        // below fill the summary anew.
        dm_.Sumario = SumarioPPA{};
        const ModoPlanejamento modo = D::atualizado ? ModoPlanejamento::A : ModoPlanejamento::I;
        // Month and year stay empty for the initial plan, which is read without a period limit;
        // the mode tells the queries which form is wanted.
        const std::string mes = D::atualizado ? contexto_.periodo : std::string();
        const std::string ano = D::atualizado ? contexto_.ano() : std::string();
        // These three loads feed more than the summary: programas() reads dm_.CdsPrograma and
        // dm_.CdsDadosAcao, and receitas() reads dm_.CdsReceita. Passing plano_ lets the first two
        // share tables that have already been read, as does the later call for the goals.
        dm_.RETORNA_PROGRAMA(PecaPlanejamento::PPA, modo, mes, ano, plano_);
        dm_.RETORNA_DADOSACAO(contexto_.planejamento, PecaPlanejamento::PPA, modo, mes, ano, plano_);
        dm_.RETORNA_RECEITA();
        etapa("Sumario", D::atualizado ? 4 : 1);
        auto s = D::conteudo(raiz_)->GetSumarioPPA();
        s->SetQuantidadeProgramas(dm_.Sumario.QTDPROGRAMAS);
        // The totals go to the binding as numbers, without being turned into text here as the
        // budget document does.
        s->SetPrevisaoTotalReceitas(dm_.Sumario.TOTALRECEITA);
        s->SetDespesaTotalProgramas(dm_.Sumario.TOTALPROGRAMA);
        s->SetDespesaTotalAcoes(dm_.Sumario.TOTALACAO);
        documento_.concluiEtapa();
    }

    // The program types of TABPROGRAMA by number, for the check of the initial plan.
    std::map<std::string, std::string> tiposDosProgramas()
    {
        std::map<std::string, std::string> tipos;
        // Numbers are trimmed so that they match the program numbers looked up later. If a number
        // occurs twice, the row read last wins.
        for (const auto& r : dm_.Conexao().query("SELECT PROGRAMA, TIPO FROM TABPROGRAMA").rows)
            tipos[Trim(data::textoDe(r[0]))] = Trim(data::textoDe(r[1]));
        return tipos;
    }

    // Reports at most one line per program and has no other effect: the program is written in any
    // case, and neither the error flag nor the state of the row changes.
    void verificaTipo(const std::map<std::string, std::string>& tipos, const std::string& programa)
    {
        const auto tipo = tipos.find(programa);
        if (tipo == tipos.end())
            ponte_.adicionaLinhaMemo("Tipo do Programa n.º " + programa + " não encontrado!!!");
        else if (tipo->second.empty())
            ponte_.adicionaLinhaMemo("Tipo do Programa n.º " + programa + " inválido!!!");
        else if (tipo->second == "A")
            ponte_.adicionaLinhaMemo("O Programa n.º " + programa +
                                     " não é válido para o PPA, pois é do tipo Anual!!!");
    }

    void programas()
    {
        // Works on a copy, so the sort below leaves the order of dm_.CdsPrograma as it was loaded.
        std::vector<ProgramaPPA> programas = dm_.CdsPrograma;
        std::map<std::string, std::string> tipos;
        if constexpr (D::atualizado)
            std::stable_sort(programas.begin(), programas.end(),
                             [](const ProgramaPPA& a, const ProgramaPPA& b) { return a.PROGRAMA < b.PROGRAMA; });
        else
            tipos = tiposDosProgramas();
        etapa("ProgramaPPA", static_cast<int>(programas.size()));
        if constexpr (D::atualizado)
            metas_ = dm_.METAS_PPA(std::nullopt, ModoPlanejamento::A, contexto_.periodo, contexto_.ano(), std::nullopt,
                                   std::nullopt, true, plano_);
        else
            metas_ =
                dm_.METAS_PPA(std::nullopt, ModoPlanejamento::I, "", "", std::nullopt, std::nullopt, false, plano_);
        // The index stores pointers into dm_.CdsDadosAcao, which sumario() filled. Loading that
        // list again before the loop ends would leave them dangling.
        acoesPorPrograma_ = planejamento::PorPrograma(dm_.CdsDadosAcao);
        bool erro = false;
        for (const ProgramaPPA& programa : programas) {
            auto item = D::conteudo(raiz_)->GetProgramaContinuado()->Add();
            item->SetCodigoPrograma(programa.PROGRAMA);
            if constexpr (!D::atualizado) verificaTipo(tipos, programa.PROGRAMA);
            auto entidade = item->GetEntidadeOrcamentaria();
            // The three codes count as a unit: with UG 1, UO 2 and no UE, the document gets 0, 0
            // and 0 instead of a partial code. The gap is reported with number and name of the
            // program.
            const bool unidades = programa.UG && programa.UO && programa.UE;
            entidade->SetOrgao(unidades ? *programa.UG : 0);
            entidade->SetUO(unidades ? *programa.UO : 0);
            entidade->SetUE(unidades ? *programa.UE : 0);
            if (!unidades) {
                erro = true;
                ponte_.adicionaLinhaMemo("MODULO PPA:UNIDADE EXECUTORA NÃO INFORMADA PARA O PROGRAMA:" +
                                         programa.PROGRAMA + "-" + programa.NOMEPROGRAMA);
            }
            item->SetCustoTotalPrograma(programa.TOTALPROG);
            // The call comes before the || so that it runs even when an error is already noted. In
            // the opposite order the programs after the first error would lose their indicators
            // and actions.
            erro = !indicadores(*item, programa) || erro;
            erro = !acoes(*item, programa) || erro;
            ponte_.atualizaProgresso(BarraProgresso::Etapa, -1, -1, true, false);
            // Lets the screen handle its pending events after each program, since this loop can be
            // long.
            ponte_.processaEventos();
        }
        if (erro) ponte_.alteraStatus(StatusArquivo::Erro);
        documento_.concluiEtapa(erro);
    }

    // The goals of the program; false when it has none (a placeholder of zeros and a memo line).
    template <class Programa>
    bool indicadores(Programa& item, const ProgramaPPA& programa)
    {
        // Goals are found by CODPROG, whereas actions are found by PROGRAMA; the two keys are not
        // interchangeable. With no entry the shared list becomes empty, so the goals of the
        // previous program can't carry over.
        const auto lidas = metas_.find(programa.CODPROG);
        dm_.CdsMetasPPA = lidas == metas_.end() ? std::vector<MetaPPA>() : lidas->second;
        for (const MetaPPA& meta : dm_.CdsMetasPPA) {
            auto indicador = item.GetIndicadorPlurianual()->Add();
            indicador->SetCodigoIndicador(meta.codtce ? std::to_string(*meta.codtce) : std::string());
            indicador->SetIndiceRecente(Quantidade(meta.INDICER));
            indicador->SetIndiceFuturo(Quantidade(meta.INDICEF));
            indicador->SetQuantidadeAno1(Quantidade(meta.ANO[0]));
            indicador->SetQuantidadeAno2(Quantidade(meta.ANO[1]));
            indicador->SetQuantidadeAno3(Quantidade(meta.ANO[2]));
            indicador->SetQuantidadeAno4(Quantidade(meta.ANO[3]));
        }
        // The loop above has written the goals if there were any. Below this line only the program
        // without goals is handled, with one placeholder indicator.
        if (!dm_.CdsMetasPPA.empty()) return true;
        auto indicador = item.GetIndicadorPlurianual()->Add();
        indicador->SetCodigoIndicador("");
        // The recent index of the placeholder is empty in the initial document and "0" in the
        // updated one; the other values are the same in both.
        indicador->SetIndiceRecente(D::atualizado ? "0" : "");
        indicador->SetIndiceFuturo("0");
        indicador->SetQuantidadeAno1("0");
        indicador->SetQuantidadeAno2("0");
        indicador->SetQuantidadeAno3("0");
        indicador->SetQuantidadeAno4("0");
        if constexpr (D::atualizado)
            ponte_.adicionaLinhaMemo("ERRO: Não foi encontrado nenhum indicador para o Programa n.º " +
                                     programa.PROGRAMA +
                                     "! Entre no módulo PPA/LDO no menu PPA > 03 - Programas e informe!");
        else
            ponte_.adicionaLinhaMemo("MÓDULO PPA: NÃO EXISTE INDICADOR CADASTRADO PARA O PROGRAMA " +
                                     programa.PROGRAMA);
        return false;
    }

    // The actions of the program; false when one of them has no organ or unit code.
    template <class Programa>
    bool acoes(Programa& item, const ProgramaPPA& programa)
    {
        bool completas = true;
        for (const DadosAcaoPPA* linha : planejamento::DoPrograma(acoesPorPrograma_, programa.PROGRAMA)) {
            const DadosAcaoPPA& dados = *linha;
            auto acao = item.GetAcaoDoProgramaPPA()->Add();
            auto entidade = acao->GetEntidadeOrcamentaria();
            // Only the two unit codes can be missing here, as ORGAO is a plain value. If either is
            // absent all three are written as 0, so a known organ isn't shown beside unknown
            // units.
            const bool unidades = dados.UO && dados.UE;
            entidade->SetOrgao(unidades ? dados.ORGAO : 0);
            entidade->SetUO(unidades ? *dados.UO : 0);
            entidade->SetUE(unidades ? *dados.UE : 0);
            if (!unidades) {
                completas = false;
                ponte_.adicionaLinhaMemo("MODULO PPA:UNIDADE EXECUTORA NÃO INFORMADA PARA O PROGRAMA:" +
                                         programa.PROGRAMA + " AÇÃO:" + dados.PROJATIV);
            }
            // The label carries the program number, so that a message from the check can be traced
            // to its program.
            acao->SetCodigoAcao(dm_.VALIDA_ACAO("PPA - Programa:" + programa.PROGRAMA, dados.PROJATIV));
            // The array holds references to the four year elements, so a value set through it
            // lands in the document. Its order must match META and VALOR, where index 0 is the
            // first year of the plan. The element type is deduced, which requires the four getters
            // to return the same type.
            const std::array anos{acao->GetMFCFAno1(), acao->GetMFCFAno2(), acao->GetMFCFAno3(), acao->GetMFCFAno4()};
            for (std::size_t i = 0; i < anos.size(); ++i) {
                anos[i]->SetQuantidadeMetaFisica(Quantidade(dados.META[i]));
                anos[i]->SetValorCustoFinanceiro(dados.VALOR[i]);
            }
        }
        return completas;
    }

    void receitas()
    {
        etapa("EstimativaReceitaPPA", static_cast<int>(dm_.CdsReceita.size()));
        // The order is the one RETORNA_RECEITA left in dm_.CdsReceita, and nothing is filtered: a
        // revenue with four zero years is written too.
        for (const ReceitaPPA& receita : dm_.CdsReceita) {
            auto item = D::conteudo(raiz_)->GetEstimativaReceitasPPA()->Add();
            auto r = item->GetReceita();
            r->SetTipo(receita.TIPO);
            r->SetCodigo(receita.CODIGO);
            item->SetReceitaDeducao(receita.RECEITADEDUCAO);
            // An estimate is written without its sign.
            item->SetValorAno1(SemSinal(receita.ANO[0]));
            item->SetValorAno2(SemSinal(receita.ANO[1]));
            item->SetValorAno3(SemSinal(receita.ANO[2]));
            item->SetValorAno4(SemSinal(receita.ANO[3]));
            ponte_.atualizaProgresso(BarraProgresso::Etapa, -1, -1, true, false);
        }
        documento_.concluiEtapa();
    }

    TdmInicial& dm_;
    planejamento::PlanoLido plano_;  // the plan's tables, each read once for the document
    const ContextoExecucao& contexto_;
    PonteTela& ponte_;
    std::size_t pedaco_;
    DocumentoExecucao documento_;
    // Is set by descritor(), which has to run first, because the later steps reach the content
    // through it.
    XmlRef<typename D::Raiz> raiz_;
    std::map<int, std::vector<MetaPPA>> metas_;  // the goals of every program, read once
    std::unordered_map<std::string, std::vector<const DadosAcaoPPA*>> acoesPorPrograma_;  // of dm_.CdsDadosAcao
};

}  // namespace

std::string GeradorPPA::NomeDoArquivo(PacotePlanejamento pacote, const std::string& ano, int quadrimestre)
{
    if (pacote == PacotePlanejamento::Inicial) return "AUDESP_PPA_INICIAL_" + ano + "_A.XML";
    // Year "2011" and period 3 give "AUDESP_PPA_ATUALIZADO_2011_03QUAD_A.XML". The padding only
    // adds zeros in front, so the period is not checked here.
    return "AUDESP_PPA_ATUALIZADO_" + ano + "_" + PreencheZeros(2, std::to_string(quadrimestre)) + "QUAD_A.XML";
}

void GeradorPPA::gera(const ContextoExecucao& contexto, PonteTela& ponte)
{
    // Needs a name so that it lives until the method returns and covers the run below; as a
    // temporary it would end on this line.
    LeituraDoPlano leitura(dm_.Conexao());
    // The package is known only at run time while the document is a template argument, so both
    // variants are compiled and chosen here. A new writer per run means that plano_ and the goals
    // are read afresh each time.
    if (pacote_ == PacotePlanejamento::Inicial)
        EscritaPPA<DocumentoInicial>(dm_, contexto, ponte, pedaco_).executa();
    else
        EscritaPPA<DocumentoAtualizado>(dm_, contexto, ponte, pedaco_).executa();
}

}  // namespace audesp
