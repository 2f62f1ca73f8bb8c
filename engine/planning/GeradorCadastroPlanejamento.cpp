/*
 * Writes the planning registry XML of one run and logs gaps in the data as memo lines on the
 * screen. Each call of gera builds an EscritaCadastro, whose executa goes through the descriptor,
 * the laws, the programs and actions, the indicators and the save, with the mode choosing among
 * them. The sections add to one document root that descritor creates, so it has to run first. Data
 * come through the shared TdmInicial, whose queries refill lists that the sections then read. A
 * cancel travels as an exception up to executa and so skips the save.
 */
#include "planning/GeradorCadastroPlanejamento.h"

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "planning/ConsultasCadastroPlanejamento.h"
#include "run/DocumentoExecucao.h"
#include "run/PonteTela.h"
#include "settings/Sessao.h"
#include "xml/tribunal/AUDESP_CADASTRO_PLANEJAMENTO_2021_A.h"

namespace audesp {

namespace {

namespace cadp = AUDESP_CADASTRO_PLANEJAMENTO_2021_A;

// The silent end of a generation the user cancelled: no file, and the run stops.
struct Cancelado {};

// A missing date fails as well as one before 2000: 1999-12-31 is refused, 2000-01-01 passes. The
// callers use it only to log; the law is written with the date it has.
bool DataValida(const std::optional<Date>& data) { return data && data->year() >= 2000; }

// The text without its CR LF pairs.
std::string SemQuebras(std::string texto)
{
    // The search restarts at the beginning after each removal, because taking out one pair can
    // join another: CR CR LF LF first becomes CR LF and then nothing. A CR or LF standing alone
    // stays in the text.
    for (std::size_t i; (i = texto.find("\r\n")) != std::string::npos;) texto.erase(i, 2);
    return texto;
}

// A plain C string: in a message that puts it right after a literal it must be wrapped in
// std::string first, since two character pointers cannot be added.
const char* const MenuProjativ =
    "Entre no módulo PPA/LDO no menu Tabelas Auxiliares > 06 - Projeto/Atividade/Operação Especial";

// One run of the registry generator.
class EscritaCadastro {
public:
    // The period stays empty for the initial registry and for the initial package; the queries for
    // programs, actions and goals receive that empty text as it is. The document's file name is
    // built from ano_, which is already set by then because it is declared ahead of documento_.
    EscritaCadastro(TdmInicial& dm, ModoPlanejamento modo, PacotePlanejamento pacote, const ContextoExecucao& contexto,
                    PonteTela& ponte)
        : dm_(dm), modo_(modo), contexto_(contexto), ponte_(ponte), ano_(contexto.ano()),
          mes_(modo == ModoPlanejamento::I || pacote == PacotePlanejamento::Inicial ? std::string() : contexto.periodo),
          documento_(contexto, ponte, GeradorCadastroPlanejamento::NomeDoArquivo(modo, ano_, contexto.mes),
                     dm.DM().Autoria)
    {
        // Without a period there are no dates to work out: inicio_ stays without a value and fim_
        // keeps its default.
        if (!mes_.empty()) {
            const DatasQuadrimestre q = DatasDoQuadrimestre(mes_, ano_);
            inicio_ = q.DTINI;
            fim_ = q.DTFIM;
        }
    }

    void executa()
    {
        // Has to come before the sections, because indicadores() writes a goal's code only when
        // the goal has one. It stands outside the try, but the handler below takes only Cancelado,
        // so another exception leaves the method from either place.
        VERIFICA_CODTCE(dm_);
        ponte_.alteraLabel(GeradorCadastroPlanejamento::NomeDoArquivo(modo_, ano_, contexto_.mes));
        ponte_.processaEventos();
        try {
            descritor();
            if (modo_ == ModoPlanejamento::I)
                leisDasPecas();
            else
                leisDoPeriodo(modo_ == ModoPlanejamento::A ? PREPARA_LEGISLACAO(dm_, inicio_.value_or(fim_), fim_)
                                                           : LegislacaoMarcada(dm_),
                              modo_ == ModoPlanejamento::A);
            // The data module outlives this run, so its summary is put back to the defaults before
            // the queries below.
            dm_.Sumario = SumarioPPA{};
            verificaCancelamento();
            const bool programasEAcoes = modo_ == ModoPlanejamento::I || Trim(ano_) == "2022";
            std::vector<AcaoCadastro> acoes;
            if (programasEAcoes) {
                dm_.RETORNA_PROGRAMA(PecaPlanejamento::CADASTRO, modo_, mes_, ano_);
                verificaCancelamento();
                acoes = RETORNA_ACAO(dm_, modo_, mes_, ano_);
            }
            CadastroIndicadores indicadores;
            // Runs after RETORNA_PROGRAMA because it hands on the numbers of the programs that
            // will be in the file. When the programs are not part of this document the list goes
            // in empty, so numbers left in CdsPrograma by an earlier load are not taken for this
            // one.
            if (modo_ != ModoPlanejamento::I) {
                std::vector<std::string> doArquivo;
                if (programasEAcoes)
                    for (const ProgramaPPA& p : dm_.CdsPrograma) doArquivo.push_back(p.PROGRAMA);
                indicadores = RETORNA_CAD_INDICADOR(dm_, modo_, inicio_, fim_, doArquivo);
            }
            if (programasEAcoes) {
                programas();
                secaoAcoes(acoes);
            }
            if (modo_ != ModoPlanejamento::I) cadastroIndicadores(indicadores);
            // Last chance to cancel: past this point the document is saved, whatever the memo
            // says.
            verificaCancelamento();
            documento_.salva("CADASTRO_PLANEJAMENTO");
        } catch (const Cancelado&) {
        }
    }

private:
    // Pending screen events are handled first, since the user's click on cancel has to be
    // processed before cancela() can report it. Call it only from code that runs inside the try of
    // executa; elsewhere Cancelado would escape from this class.
    void verificaCancelamento()
    {
        ponte_.processaEventos();
        if (ponte_.cancela()) throw Cancelado{};
    }

    // Logs a gap and marks the current stage, without stopping anything. The mark counts only
    // between etapa() and concluiEtapa(), because the next etapa() clears it.
    void erro(const std::string& linha)
    {
        ponte_.adicionaLinhaMemo(linha);
        comErro_ = true;
    }

    void etapa(const std::string& no, int total)
    {
        comErro_ = false;
        documento_.etapa(no, total);
    }

    // The error status is set after the document has closed its stage, so Erro is the last status
    // the stage receives.
    void concluiEtapa()
    {
        documento_.concluiEtapa(comErro_);
        if (comErro_) ponte_.alteraStatus(StatusArquivo::Erro);
    }

    void avanca() { ponte_.atualizaProgresso(BarraProgresso::Etapa, -1, -1, true, false); }

    void descritor()
    {
        // Fills raiz_, through which the later sections write; none of them may run before this.
        raiz_ = documento_.inicia<cadp::TXMLCadastroPlanejamento>(
            cadp::esquema, dm_.sessaoDoModulo().NomeSchema.CADASTRO_PLANEJAMENTO, "PLAN-CADASTRO");
        verificaCancelamento();
        const auto ppa = LeiDaPecaPlanejamento(dm_, "PPA");
        verificaCancelamento();
        // A missing PPA law and a law without a starting year both become 0, which is outside the
        // known cycles and gives an empty text. The cycle is then left out of the descriptor.
        const std::string ciclo = GeradorCadastroPlanejamento::CicloOrcamento(ppa && ppa->ANOINI ? *ppa->ANOINI : 0);
        if (!ciclo.empty()) raiz_->GetDescritor()->SetCicloOrcamento(ciclo);
        documento_.concluiEtapa();
    }

    // A law's date: YYYY-MM-DD, or nothing when it has none (a missing date is never made up).
    template <class Legislacao>
    static void escreveDatas(const Legislacao& legislacao, const std::optional<Date>& publicacao,
                             const std::optional<Date>& vigencia)
    {
        // The setters are called with a Date in one branch and an empty string in the other, two
        // types that a single conditional expression could not return. The element is therefore
        // set in both cases, empty when the date is missing.
        if (publicacao)
            legislacao->SetDataPublicacao(*publicacao);
        else
            legislacao->SetDataPublicacao(std::string());
        if (vigencia)
            legislacao->SetDataVigencia(*vigencia);
        else
            legislacao->SetDataVigencia(std::string());
    }

    // Adds one entry to the laws and decrees and checks nothing; the callers log bad dates or
    // missing laws themselves, after or instead of this call.
    void lei(const std::string& tipo, const std::string& numero, const std::optional<Date>& publicacao,
             const std::optional<Date>& vigencia, const std::string& descricao)
    {
        auto entrada = raiz_->GetLeisDecretos()->Add();
        auto legislacao = entrada->GetLegislacao();
        legislacao->SetTipo(tipo);
        legislacao->SetNumero(numero);
        escreveDatas(legislacao, publicacao, vigencia);
        entrada->SetDescricao(descricao);
    }

    void leisDasPecas()
    {
        etapa("Leis/Decretos", 2);
        // A missing budget law still produces an entry: the default record has no dates, so both
        // checks below log it. The LDO and the PPA behave differently, as a missing one gives a
        // single memo line and no entry.
        const LeiDaPeca loa = LeiOrcamento(dm_).value_or(LeiDaPeca{});
        lei("03", loa.numeroComAno(), loa.DTPUBL, loa.VIGINI, "Lei Orçamentária Anual - Inicial");
        if (!DataValida(loa.VIGINI)) erro("MÓDULO ORÇAMENTO: DATA DE VIGÊNCIA DA LEI ORÇAMENTÁRIA INVÁLIDA!");
        if (!DataValida(loa.DTPUBL)) erro("MÓDULO ORÇAMENTO: DATA DE PUBLICAÇÃO DA LEI ORÇAMENTÁRIA INVÁLIDA!");
        if (const auto ldo = LeiDaPecaPlanejamento(dm_, "LDO")) {
            lei("03", ldo->numeroComAno(), ldo->DTPUBL, ldo->VIGINI, "Lei de Diretrizes Orçamentárias - Inicial");
            if (!DataValida(ldo->VIGINI))
                erro("MÓDULO PPA/LDO: DATA DE VIGÊNCIA DA LEI DE DIRETRIZES ORÇAMENTÁRIAS (LDO) INVÁLIDA!");
            if (!DataValida(ldo->DTPUBL))
                erro("MÓDULO PPA/LDO: DATA DE PUBLICAÇÃO DA LEI DE DIRETRIZES ORÇAMENTÁRIAS (LDO) INVÁLIDA!");
        } else {
            erro("MÓDULO PPA/LDO: LEI DA LDO NÃO INFORMADA!");
        }
        if (const auto ppa = LeiDaPecaPlanejamento(dm_, "PPA")) {
            lei("03", ppa->numeroComAno(), ppa->DTPUBL, ppa->VIGINI, "Plano Plurianual - Inicial");
            if (!DataValida(ppa->DTPUBL)) erro("MÓDULO PPA/LDO: DATA DE PUBLICAÇÃO DA LEI DO PPA INVÁLIDA!");
        } else {
            erro("MÓDULO PPA/LDO: LEI DO PPA NÃO INFORMADA!");
        }
        concluiEtapa();
    }

    // With `verifica` false the laws are written and no date is looked at. An empty list still
    // opens and closes the stage.
    void leisDoPeriodo(const std::vector<LegislacaoPeriodo>& leis, bool verifica)
    {
        etapa("Legislacao", static_cast<int>(leis.size()));
        for (const LegislacaoPeriodo& l : leis) {
            const std::string numero = l.LEI + "/" + l.ANOLEI;
            lei(l.TIPO, numero, l.DTPUBL, l.VIGINI, l.HISTORICO);
            if (verifica) {
                // Picks the wording by origin. MODULO "PPA" is an amending law; otherwise TIPO
                // "03" is a supplementation law and another type a decree. A law 123 of 2022 of
                // type "03" from another module without VIGINI is logged as "... DA LEI DE
                // SUPLEMENTAÇÃO 123/2022 INVÁLIDA!".
                const bool alteracao = l.MODULO == "PPA";
                const std::string vigencia = alteracao ? "MÓDULO PPA/LDO: DATA DE VIGÊNCIA DA LEI DE ALTERAÇÃO "
                                             : l.TIPO == "03"
                                                 ? "MÓDULO CONTAS: DATA DE VIGÊNCIA DA LEI DE SUPLEMENTAÇÃO "
                                                 : "MÓDULO CONTAS: DATA DE VIGÊNCIA DO DECRETO DE SUPLEMENTAÇÃO ";
                const std::string publicacao = alteracao ? "MÓDULO PPA/LDO: DATA DE PUBLICAÇÃO DA LEI DE ALTERAÇÃO "
                                               : l.TIPO == "03"
                                                   ? "MÓDULO CONTAS: DATA DE PUBLICAÇÃO DA LEI DE SUPLEMENTAÇÃO "
                                                   : "MÓDULO CONTAS: DATA DE PUBLICAÇÃO DO DECRETO DE SUPLEMENTAÇÃO ";
                if (!DataValida(l.VIGINI)) erro(vigencia + numero + " INVÁLIDA!");
                if (!DataValida(l.DTPUBL)) erro(publicacao + numero + " INVÁLIDA!");
            }
            avanca();
        }
        concluiEtapa();
    }

    void programas()
    {
        etapa("Programa", static_cast<int>(dm_.CdsPrograma.size()));
        // The goals' query reads the module's programs: work on a copy.
        const std::vector<ProgramaPPA> lista = dm_.CdsPrograma;
        // Each pass calls RETORNA_META_PPA through programa(), so iterating dm_.CdsPrograma
        // directly would risk the list changing under the loop.
        for (const ProgramaPPA& p : lista) {
            verificaCancelamento();
            // Puts the stage back in progress for each program. An error logged for an earlier
            // program is not lost, since comErro_ holds it until concluiEtapa().
            ponte_.alteraStatus(StatusArquivo::EmAndamento);
            programa(p);
            avanca();
            ponte_.processaEventos();
        }
        concluiEtapa();
    }

    // Writes one program with its indicators and its ODS. Gaps are logged and the program stays in
    // the document, so a program with several of them gives several memo lines.
    void programa(const ProgramaPPA& p)
    {
        auto x = raiz_->GetPrograma()->Add();
        const std::string& numero = p.PROGRAMA;
        const std::string identificacao = "PROGRAMA:" + numero + "-" + p.NOMEPROGRAMA;
        x->SetNumeroPrograma(numero);
        if (const auto tabela = ProgramaDaTabela(dm_, numero)) {
            // "A" becomes "2" and another filled type "1". An empty type is logged and its element
            // is not set, unlike an empty classification, which is written as "0". A program
            // absent from the table gets neither element.
            if (!tabela->TIPO.empty())
                x->SetTipoPrograma(tabela->TIPO == "A" ? "2" : "1");
            else
                erro("Tipo do Programa nº " + numero + " inválido!!!");
            if (!tabela->CLASSIF.empty()) {
                x->SetClassificacaoPrograma(tabela->CLASSIF);
            } else {
                erro("Classificação do Programa nº " + numero +
                     " não informado!!!\rEntre no Módulo PPA/LDO clique no "
                     "\"Menu Tabelas Auxiliares > 5 - Programas\" e efetue o acerto!!!");
                x->SetClassificacaoPrograma("0");
            }
        } else {
            erro("Tipo do Programa nº " + numero + " não encontrado!!!");
        }
        x->SetNomePrograma(RemoveAcentos(PrimeirosCaracteres(p.NOMEPROGRAMA, 100)));
        // The text is cut first and loses its accents afterwards, so the limit of 300 counts
        // characters as they were typed. The check below looks at the converted text, the one that
        // goes into the document.
        const std::string objetivo = RemoveAcentos(PrimeirosCaracteres(p.OBJETIVO, 300));
        x->SetObjetivoPrograma(objetivo);
        if (Trim(objetivo).empty()) erro("MÓDULO PPA:OBJETIVO DO PROGRAMA NÃO INFORMADO - " + identificacao);
        const std::string justificativa = RemoveAcentos(PrimeirosCaracteres(p.JUSTIFICATIVA, 1000));
        x->SetJustificativaPrograma(justificativa);
        const std::string justificada = Trim(justificativa);
        // Length is measured without the outer spaces: "  ABCD " counts 4 and is logged, "ABCDE"
        // passes. The document keeps the untrimmed text in both cases.
        if (justificada.empty())
            erro("MÓDULO PPA:JUSTIFICATIVA DO PROGRAMA NÃO INFORMADO - " + identificacao);
        else if (ContaCaracteres(justificada) < 5)
            erro("MÓDULO PPA:JUSTIFICATIVA (" + justificada + ") DO PROGRAMA DEVE TER PELO MENOS 5 DIGITOS - " +
                 identificacao);
        indicadores(x, p);
        ods(x, numero);
    }

    // The goals' query leaves its rows in dm_.CdsMetasPPA, which is read straight after it;
    // another goals' query in between would replace them.
    template <class Programa>
    void indicadores(const Programa& x, const ProgramaPPA& p)
    {
        const bool inicial = modo_ == ModoPlanejamento::I;
        const bool reenvioInicial = modo_ == ModoPlanejamento::R && contexto_.indicePacote == 0;
        if (inicial || reenvioInicial)
            dm_.RETORNA_META_PPA(PecaPlanejamento::CADASTRO, p.CODPROG, std::nullopt, ModoPlanejamento::I, "", "",
                                 std::nullopt, std::nullopt, reenvioInicial);
        else
            dm_.RETORNA_META_PPA(PecaPlanejamento::CADASTRO, p.CODPROG, std::nullopt, ModoPlanejamento::A, mes_, ano_,
                                 std::nullopt, std::nullopt, true);
        // A program without goals still gets one indicator, with empty name and unit, next to the
        // memo line.
        if (dm_.CdsMetasPPA.empty()) {
            erro("MÓDULO PPA: NÃO EXISTE INDICADOR CADASTRADO PARA O PROGRAMA " + p.PROGRAMA);
            auto indicador = x->GetIndicador()->Add();
            indicador->SetNomeIndicador("");
            indicador->SetUnidadeMedida("");
            return;
        }
        for (const MetaPPA& meta : dm_.CdsMetasPPA) {
            auto indicador = x->GetIndicador()->Add();
            if (meta.codtce) indicador->SetCodigoIndicador(*meta.codtce);
            // The breaks go before the cut to 100 so that they do not use up places: 60 letters, a
            // CR LF and 40 letters fit whole, while cutting first would lose the last two.
            indicador->SetNomeIndicador(PrimeirosCaracteres(SemQuebras(meta.INDICADOR), 100));
            indicador->SetUnidadeMedida(RemoveAcentos(PrimeirosCaracteres(meta.UNIDADEMEDIDA, 100)));
        }
    }

    template <class Programa>
    void ods(const Programa& x, const std::string& numero)
    {
        const std::vector<OdsDoPrograma> lista = OdsDoProgramaCadastro(dm_, numero);
        if (lista.empty()) {
            // Called for its effect on the document, the result being unused, so it is not a line
            // to drop as dead.
            x->GetNaoAtreladoODS();
            // The long advice appears once per run, at the first program without ODS; later ones
            // add only their own line. These lines bypass erro(), so a missing ODS does not put
            // the stage in error.
            if (!avisoOds_) {
                avisoOds_ = true;
                ponte_.adicionaLinhaMemo("");
                ponte_.adicionaLinhaMemo(
                    "O não preenchimento da ODS não impede o armazenamento do pacote, entretato, é aconselhável o "
                    "preenchimento para os programas necessários para evitar futuros apontamentos do AUDESP!!!");
                ponte_.adicionaLinhaMemo("");
            }
            ponte_.adicionaLinhaMemo("Indicativo: Não informado ODS para o Programa " + numero);
            return;
        }
        // Each row becomes an Ods item with a single goal; rows that share a CODODS are not
        // merged, so two goals of one ODS give two items.
        for (const OdsDoPrograma& o : lista) {
            auto item = x->GetOds()->Add();
            item->SetCodigoODS(std::to_string(o.CODODS));
            item->GetMetas()->GetCodigoMeta()->Add(std::to_string(o.CODMETAODS));
        }
    }

    // Writes each action before checking it, so a bad indicator or unit is logged but the action
    // remains in the document.
    void secaoAcoes(const std::vector<AcaoCadastro>& acoes)
    {
        etapa("Ações", static_cast<int>(acoes.size()));
        for (const AcaoCadastro& a : acoes) {
            verificaCancelamento();
            auto x = raiz_->GetAcao()->Add();
            auto governo = x->GetAcaoGoverno();
            governo->SetNumeroAcao(StrToInt(a.PROJATIV));
            governo->SetTipoAcao(a.TIPOACAO);
            const std::string indicador = RemoveAcentos(a.INDICADOR);
            const std::string unidade = RemoveAcentos(a.UNIDADEMEDIDA);
            x->SetNomeAcao(RemoveAcentos(a.NOME));
            x->SetMetaAcao(indicador);
            x->SetUnidadeMedidaAcao(unidade);
            verificaAcao(a, Trim(indicador), Trim(unidade));
            avanca();
        }
        concluiEtapa();
    }

    // `indicador` and `unidade` arrive converted and trimmed, while `a` still holds the typed
    // text. Comparing the two tells a field that was left blank from one whose characters did not
    // survive the conversion.
    void verificaAcao(const AcaoCadastro& a, const std::string& indicador, const std::string& unidade)
    {
        const std::string& p = a.PROJATIV;
        // Covers lengths 1 to 4 only. An empty indicator belongs to the pair of tests below, so an
        // indicator gives at most one message.
        if (!indicador.empty() && ContaCaracteres(indicador) < 5)
            erro("ERRO: Indicador da Ação (" + a.INDICADOR + ") deve possuir no mínimo 5 caracteres!" + MenuProjativ +
                 " e informe outro indicador para o (Projativ " + p + ")");
        if (indicador.empty() && !Trim(a.INDICADOR).empty())
            erro("ERRO: Indicador da Ação inválido(" + a.INDICADOR + ")!" + MenuProjativ +
                 " e informe outro indicador para o (Projativ " + p + ")");
        else if (indicador.empty())
            erro("ERRO: Indicador da Ação não pode ser vazio! " + std::string(MenuProjativ) + " - (Projativ " + p +
                 ")");
        if (unidade.empty() && !Trim(a.UNIDADEMEDIDA).empty())
            erro("ERRO: Unidade de Medida da Ação inválido(" + a.UNIDADEMEDIDA + ")!" + MenuProjativ +
                 " e informe outra Unidade de Medida para o Projativ " + p);
        else if (unidade.empty())
            erro("ERRO: Unidade de Medida da Ação não pode ser vazio! " + std::string(MenuProjativ) + " - (Projativ " +
                 p + ")");
    }

    // Goes through the indicators once per program and keeps those with its number. A program that
    // matches none still gets its entry, and an indicator whose program is not in the list is not
    // written.
    void cadastroIndicadores(const CadastroIndicadores& cadastro)
    {
        etapa("CadastroIndicadores", static_cast<int>(cadastro.indicadores.size()));
        for (const std::string& programa : cadastro.programas) {
            verificaCancelamento();
            auto x = raiz_->GetCadastroIndicadores()->Add();
            x->SetNumeroPrograma(programa);
            for (const IndicadorCadastro& i : cadastro.indicadores) {
                if (i.NumeroPrograma != programa) continue;
                auto indicador = x->GetIndicador()->Add();
                if (i.CodigoIndicador) indicador->SetCodigoIndicador(*i.CodigoIndicador);
                indicador->SetNomeIndicador(PrimeirosCaracteres(i.NomeIndicador, 100));
                indicador->SetUnidadeMedida(RemoveAcentos(i.UnidadeMedida));
                avanca();
            }
        }
        concluiEtapa();
    }

    TdmInicial& dm_;
    ModoPlanejamento modo_;
    const ContextoExecucao& contexto_;
    PonteTela& ponte_;
    // An empty mes_ stands for a run without a period.
    std::string ano_, mes_;
    // May be empty even when there is a period, so its readers must cope with no start.
    std::optional<Date> inicio_;
    Date fim_;
    // Must stay declared after ano_: members are initialised in declaration order and the file
    // name needs the year.
    DocumentoExecucao documento_;
    // Set by descritor(); not usable before it.
    XmlRef<cadp::TXMLCadastroPlanejamento> raiz_;
    bool comErro_ = false;
    bool avisoOds_ = false;
};

}  // namespace

std::string GeradorCadastroPlanejamento::NomeDoArquivo(ModoPlanejamento modo, const std::string& ano, int quadrimestre)
{
    // There is no default label, so a compiler that checks enum switches can point out a mode
    // added later without a case.
    switch (modo) {
    case ModoPlanejamento::I:
        return "AUDESP_CADASTRO_PLANEJAMENTO_INICIAL_" + ano + ".XML";
    case ModoPlanejamento::A:
        return "AUDESP_CADASTRO_PLANEJAMENTO_" + PreencheZeros(2, std::to_string(quadrimestre)) + "QUAD.XML";
    case ModoPlanejamento::R:
        break;
    }
    return "AUDESP_CADASTRO_PLANEJAMENTO_REENVIO.XML";
}

std::string GeradorCadastroPlanejamento::CicloOrcamento(int anoInicio)
{
    // The lower bound is needed because integer division drops the fraction: 2005 would give -1 /
    // 4 = 0 and pass for cycle 1. Inside the range, 2020 gives 14 / 4 = 3, plus 1, so "4".
    if (anoInicio < 2006 || anoInicio > 2025) return {};
    return std::to_string((anoInicio - 2006) / 4 + 1);
}

void GeradorCadastroPlanejamento::gera(const ContextoExecucao& contexto, PonteTela& ponte)
{
    // A fresh object per call, so the error mark, the ODS notice and the dates start clean on each
    // run.
    EscritaCadastro(dm_, modo_, pacote_, contexto, ponte).executa();
}

}  // namespace audesp
