/*
 * Writes the executions of contracts marked for sending, one element per row of the main
 * selection. The bid's object type picks one of three sections, and templates fill them with
 * shared code where their elements agree and compile-time branches where they differ. Each section
 * takes the common block, the liquidations and then the elements of its kind. While the
 * liquidations are read, their rows are also queued to be marked as sent. The sub-queries share
 * one auxiliary dataset, so each is closed before the next opens.
 */
#include "procurement/GeraExecucao.h"

#include <optional>
#include <string>
#include <type_traits>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "procurement/CamposContrato.h"
#include "procurement/GeradorLicitacao.h"
#include "procurement/ResumoLiquidacoes.h"
#include "xml/tribunal/AUDESP4_EXECUCAO_2021_A.h"

namespace audesp {

namespace {

namespace ex = AUDESP4_EXECUCAO_2021_A;

// Chooses the section in preenche and, in comum, which elements are required or allowed.
enum class Tipo { Compra, CompraTI, Obras };

// The kinds of object by the bid's exact text.
std::optional<Tipo> tipoDoObjeto(const std::string& texto)
{
    // The comparison is exact, including case and accents; the caller has trimmed only the ends.
    // Any other text yields nullopt, which preenche reports.
    if (texto == "Compras e Serviços") return Tipo::Compra;
    if (texto == "Compras e Serviços de TI") return Tipo::CompraTI;
    if (texto == "Obras e Serviços de Engenharia") return Tipo::Obras;
    return std::nullopt;
}

// A liquidation an execution sends gets the execution's lot and state.
const TabelaEnvio EnvioLiquidacao{
    "VIEWLIQ",
    "PKEMP",
    {{"LOTEENVIO_TCE", ValorEnvio::Lote}, {"DTENVIO_TCE", ValorEnvio::Hoje}, {"ENVIOU_TCE", ValorEnvio::Enviado}},
    "NUMSUB"};

// Only liquidations tied to this execution, under a commitment already sent and with a positive
// net value, are read. With VADEM 100.00 and ANULA 100.00 the net is zero and the row is neither
// listed nor queued.
const char* const Liquidacoes = "SELECT DISTINCT A.PKEMP, A.NUMSUB, B.NEMPG, B.DATAE AS DTEMP, A.DATAE AS DTLIQ,"
                                " CAST(A.VADEM - COALESCE(A.ANULA, 0) AS NUMERIC(14,2)) AS VADEM"
                                " FROM VIEWLIQ A JOIN DESPES B ON B.PKEMP = A.PKEMP"
                                " WHERE CAST(A.VADEM - COALESCE(A.ANULA, 0) AS NUMERIC(14,2)) > 0 AND A.VADEM > 0"
                                " AND A.AJUSTEEXEC = :ID AND B.ENVIOU_TCE = 'S'"
                                " ORDER BY A.PKEMP, A.NUMSUB";

// TIPORESP separates the two lists kept for one execution: 'R' is read for receipt and 'C' for the
// measurement.
const char* const Responsaveis =
    "SELECT R.* FROM AJUSTE_EXEC_RESP R WHERE R.TIPORESP = :TIPORESP AND R.IDEXEC = :ID ORDER BY R.ID";

// Works on a single row: it holds references to the run and its principal dataset, so it must not
// outlive them, and the dataset must stay on the same row while it fills.
class Execucao {
public:
    explicit Execucao(PreenchimentoLicitacao& r) : r_(r), linha_(r.principal()) {}

    void preenche();

private:
    const db::Field& c(std::string_view nome) { return linha_.field(nome); }
    std::string t(std::string_view nome) { return TextoContrato(c(nome)); }
    std::string id() { return t("ID"); }
    std::string registro() { return "a Execução: " + id(); }
    template <class Grava>
    void data(std::string_view coluna, std::string_view elemento, Grava grava)
    {
        // Adds the row's identification to the check, so a missing date can be traced to its
        // execution ID.
        DataExigida(r_, c(coluna), "Execução", elemento, registro(), grava);
    }

    template <class Secao>
    void secao(Secao& s);
    void comum(ex::TXMLExecucaoComum_t& s);
    void liquidacoes(ex::TXMLExecucaoComum_t& s);
    template <class Secao>
    void compras(Secao& s);
    void obras(ex::TXMLExecucaoObrasEngenharia_t& s);
    template <class Lista>
    void pessoas(Lista lista, std::string_view tipoResp);
    template <class Secao>
    void medicao(Secao& s);

    PreenchimentoLicitacao& r_;
    db::TClientDataSet& linha_;
    Tipo tipo_ = Tipo::Compra;
};

// Validates the object type before touching the document. An empty or unknown type is logged and
// the row is left without an element, while the run goes on to the caller.
void Execucao::preenche()
{
    const std::string texto = Trim(t("TIPOOBJETOTCE"));
    if (texto.empty()) {
        r_.log("Licitação: O campo \"Tipo de Objeto do TCE\" não pode ser vazio para o Processo Licitatório: ");
        return;
    }
    const std::optional<Tipo> tipo = tipoDoObjeto(texto);
    if (!tipo) {
        r_.log("Licitação: O campo \"Tipo de Objeto do TCE\" (" + texto +
               ") não é \"Compras e Serviços\", \"Compras e Serviços de TI\" nem \"Obras e Serviços de Engenharia\" "
               "para o Processo Licitatório: ");
        return;
    }
    // Must be set before secao runs, since comum reads it and its default is Compra.
    tipo_ = *tipo;
    // The element is added only once the type is accepted, so a rejected row leaves no empty one
    // behind.
    auto item = r_.raiz()->As<ex::TXMLExecucao>()->GetArrayExecucao()->Add();
    item->SetCodigoAjuste(StrToInt64(Trim(t("NUMAJUSTE"))));
    switch (tipo_) {
    case Tipo::Compra:
        secao(*item->GetExecucaoComprasServico());
        break;
    case Tipo::CompraTI:
        secao(*item->GetExecucaoComprasServicoTI());
        break;
    case Tipo::Obras:
        secao(*item->GetExecucaoObrasEngenharia());
        break;
    }
}

// The section of the kind: the common block, the liquidations, then the kind's own elements, in
// this order (elements are created when first set).
template <class Secao>
void Execucao::secao(Secao& s)
{
    comum(s);
    liquidacoes(s);
    // Decided at compile time because the section types do not offer the same setters; a runtime
    // test would still have to compile both calls.
    if constexpr (std::is_same_v<Secao, ex::TXMLExecucaoObrasEngenharia_t>)
        obras(s);
    else
        compras(s);
}

// Fills what the three sections have in common through their base type. As the base type does not
// tell the kind, the differences in required elements are decided from tipo_.
void Execucao::comum(ex::TXMLExecucaoComum_t& s)
{
    const bool compra = tipo_ == Tipo::Compra;
    const bool obras = tipo_ == Tipo::Obras;
    if (Presente(c("SITUACAO"))) s.SetSituacaoDoAjuste(InteiroContrato(c("SITUACAO")));
    // For plain purchases a null delivery date is just left out; for the other two kinds it goes
    // through the required-date check.
    if (!compra)
        data("DATAENTREGA", "DataDeEntrega", [&](const Date& d) { s.SetDataDeEntrega(d); });
    else if (!c("DATAENTREGA").isNull())
        s.SetDataDeEntrega(c("DATAENTREGA").asDate());

    // Anything but "S", a blank included, takes the "N" block. There the administration's
    // acceptance is written for CompraTI even when its column is blank, while the other kinds omit
    // a blank one.
    if (t("ACORDOCRONOGRAMA") == "S") {
        s.SetExecucaoAcordoCronogramaSim("S");
    } else {
        auto bloco = s.GetExecucaoAcordoCronogramaNao();
        bloco->SetAcordoCronogramaNao("N");
        if (Preenchido(c("CRONOGRAMAMOTIVO"))) bloco->SetAcordoCronogramaNaoMotivo(t("CRONOGRAMAMOTIVO"));
        if (tipo_ == Tipo::CompraTI || Preenchido(c("MOTIVOACEITOADM")))
            bloco->SetMotivoAceitoAdministracao(t("MOTIVOACEITOADM"));
    }

    const std::string paralisada = t("OBRAPARALISADA");
    // "NA" has its own element only for plain purchases. For the other kinds it falls through to
    // the last branch and is written as "N", as is a blank.
    if (compra && paralisada == "NA") {
        s.SetObraPublicaEstaParalisadaNaoObra("NaoObra");
    } else if (paralisada == "S") {
        auto bloco = s.GetObraPublicaEstaParalisadaSim();
        bloco->SetObraParalisadaSim("S");
        if (Preenchido(c("MOTIVOOBRAPARALISADA"))) bloco->SetObraPublicaMotivoParalisacao(t("MOTIVOOBRAPARALISADA"));
    } else {
        s.SetObraPublicaEstaParalisadaNao("N");
    }

    // Works always write the form of receipt and check its date; the other kinds write each only
    // when it has a value.
    if (obras || Preenchido(c("FORMARECEBIMENTO"))) s.SetFormaRecebimento(InteiroContrato(c("FORMARECEBIMENTO")));
    if (obras)
        data("FORMARECEBIMENTODT", "FormaRecebimentoDt", [&](const Date& d) { s.SetFormaRecebimentoDt(d); });
    else if (!c("FORMARECEBIMENTODT").isNull())
        s.SetFormaRecebimentoDt(c("FORMARECEBIMENTODT").asDate());
    if (Preenchido(c("EXISTETERMOASSPARTE")))
        s.SetExisteTermoAssinadoPelasPartes(t("EXISTETERMOASSPARTE") == "S" ? "S" : "N");
    if (Preenchido(c("EXISTEVISTORIA")))
        s.SetExisteVistoriaComproveAdequacaoObjeto(t("EXISTEVISTORIA") == "S" ? "S" : "N");

    const std::string inexecucao = t("INEXECUCAOCONTRATO");
    // Generic over the block type, because total and partial non-performance are separate types
    // that both take the opening date of the administrative procedure.
    const auto abertura = [&](auto bloco) {
        data("ABERTPROCADM", "DataAberturaProcedimentoAdministrativo",
             [&](const Date& d) { bloco->SetDataAberturaProcedimentoAdministrativo(d); });
    };
    // The column's "S" means total and is sent as "T", while "P" is sent unchanged. Only the total
    // block carries the sanctions answer. Any other value, blank included, becomes "N".
    if (inexecucao == "S") {
        auto bloco = s.GetInexecucaoTotal();
        bloco->SetInexecucaoSim("T");
        if (Preenchido(c("INEXECUCAOMOTIVO"))) bloco->SetInexecucaoMotivo(t("INEXECUCAOMOTIVO"));
        abertura(bloco);
        bloco->SetExisteAplicacaoSancoes(t("HOUVESANCAO"));
    } else if (inexecucao == "P") {
        auto bloco = s.GetInexecucaoParcial();
        bloco->SetInexecucaoSim("P");
        if (Preenchido(c("INEXECUCAOMOTIVO"))) bloco->SetInexecucaoMotivo(t("INEXECUCAOMOTIVO"));
        abertura(bloco);
    } else {
        s.SetInexecucaoNao("N");
    }
}

// Reads the execution's liquidations into a summary first and writes the elements afterwards,
// since the choice between the "no" element and the list depends on whether the summary is empty.
void Execucao::liquidacoes(ex::TXMLExecucaoComum_t& s)
{
    db::TClientDataSet& q = r_.aux1();
    r_.abre(q, {Liquidacoes, db::Params{{"ID", static_cast<std::int64_t>(c("ID").asInteger())}}});
    ResumoLiquidacoes resumo;
    for (q.first(); !q.eof(); q.next()) {
        const auto dataDe = [&](std::string_view coluna) -> std::optional<Date> {
            if (q.field(coluna).isNull()) return std::nullopt;
            return q.field(coluna).asDate();
        };
        // The key is the commitment number with both dates and leaves NUMSUB out, so two
        // liquidations of one commitment with equal dates share a key. A null date stays in the
        // key as nullopt and is reported when written.
        resumo.acrescenta({StrToInt64(Trim(TextoContrato(q.field("NEMPG")))), dataDe("DTEMP"), dataDe("DTLIQ")},
                          ValorContrato(q.field("VADEM")));
        // Queued per row and not per summary entry, so liquidations that share a key are each
        // marked by their own PKEMP and NUMSUB.
        r_.envia(EnvioLiquidacao, q.field("PKEMP").asText(), {.chave2 = q.field("NUMSUB").asText()});
    }
    // Frees the auxiliary dataset, which pessoas opens again later in the same section.
    q.close();
    if (resumo.vazio()) {
        s.SetLiquidacaoDocSimilarNao("N");
        return;
    }
    for (const auto& [chave, valor] : resumo.entradas()) {
        auto item = s.GetLiquidacaoDocSimilarSim()->Add();
        item->SetNotaEmpenhoNumero(std::to_string(chave.nempg));
        const std::string quem = "o Empenho " + std::to_string(chave.nempg) + " d" + registro();
        // A missing date leaves out its element and adds a memo line; the entry itself is still
        // written with its number and value.
        if (chave.dtemp)
            item->SetNotaEmpenhoDataEmissao(*chave.dtemp);
        else
            r_.logSemProcesso("Execução: A data \"NotaEmpenhoDataEmissao\" não pode ser vazia para " + quem);
        if (chave.dtliq)
            item->SetLiquidacaoEmpenhoDt(*chave.dtliq);
        else
            r_.logSemProcesso("Execução: A data \"LiquidacaoEmpenhoDt\" não pode ser vazia para " + quem);
        item->SetLiquidacaoEmpenhoValor(valor, ArredondamentoContrato);
    }
}

// Appends one person per row of the given responsibility type to whichever list the section
// offers. No rows means nothing is appended.
template <class Lista>
void Execucao::pessoas(Lista lista, std::string_view tipoResp)
{
    db::TClientDataSet& q = r_.aux1();
    r_.abre(q, {Responsaveis, db::Params{{"TIPORESP", std::string(tipoResp)},
                                         {"ID", static_cast<std::int64_t>(c("ID").asInteger())}}});
    for (q.first(); !q.eof(); q.next()) {
        auto pessoa = lista->Add();
        pessoa->SetCPFResponsavel(SoNumeros(TextoContrato(q.field("CPF"))));
        pessoa->SetNome(TextoContrato(q.field("NOME")));
        pessoa->SetCargo(TextoContrato(q.field("CARGO")));
        // Only some person types have this setter. Testing for it at compile time lets the same
        // loop serve the TI and the other lists.
        if constexpr (requires { pessoa->SetResponsavelAreaTI(std::string_view()); })
            pessoa->SetResponsavelAreaTI(Maiusculas(TextoContrato(q.field("AREATI"))));
    }
    q.close();
}

// Serves both purchase sections; the TI one differs only in the element that lists who received
// the goods.
template <class Secao>
void Execucao::compras(Secao& s)
{
    constexpr bool ti = std::is_same_v<Secao, ex::TXMLExecucaoComprasServicoTI_t>;
    if (Preenchido(c("TIPOENTREGA"))) s.SetExecucaoFornecimentoObjetoContratual(InteiroContrato(c("TIPOENTREGA")));
    if (Preenchido(c("OBJETODEIMPORTADO"))) s.SetObjetoDecorrenteImportacao(t("OBJETODEIMPORTADO"));
    if constexpr (ti)
        pessoas(s.GetResponsavelRecebimentoTI(), "R");
    else
        pessoas(s.GetResponsavelRecebimento(), "R");
    // Three outcomes: no value writes nothing, "S" opens the block with its optional answers, and
    // any other value writes "N".
    if (Presente(c("PRESTACAOSERVICO"))) {
        if (t("PRESTACAOSERVICO") == "S") {
            auto bloco = s.GetPrestacaoServicoSim();
            bloco->SetPrestacaoServico("S");
            if (Preenchido(c("EMPRESACONTRATADA"))) bloco->SetHouveTransferencia(t("EMPRESACONTRATADA"));
            if (Preenchido(c("EMPREGADOSEDITAL"))) bloco->SetMONumeroEmpregadoEstabelecidoEdital(t("EMPREGADOSEDITAL"));
            if (Preenchido(c("CONTROLESERVICO"))) bloco->SetExisteControleServicoPrestado(t("CONTROLESERVICO"));
        } else {
            s.SetPrestacaoServicoNao("N");
        }
    }
    medicao(s);
}

void Execucao::obras(ex::TXMLExecucaoObrasEngenharia_t& s)
{
    pessoas(s.GetResponsavelRecebimento(), "R");
    // Getting the block already creates it, so it is requested only when at least one of its three
    // answers is filled.
    if (Preenchido(c("RESPOBRACONTRATO")) || Preenchido(c("PREPOSTOOBRA")) || Preenchido(c("FISCALCREA"))) {
        auto bloco = s.GetObrasCorpoTecnico();
        if (Preenchido(c("RESPOBRACONTRATO"))) bloco->SetResponsavelObraCorrespondeContrato(t("RESPOBRACONTRATO"));
        if (Preenchido(c("PREPOSTOOBRA"))) bloco->SetContratadaMantemPrepostoNaObra(t("PREPOSTOOBRA"));
        if (Preenchido(c("FISCALCREA"))) bloco->SetFiscalCredenciadoCREALei866693art67(t("FISCALCREA"));
    }
    medicao(s);
}

// Shared by all three sections and called last in each. Without an answer nothing is written, and
// any answer other than "S" gives just "N".
template <class Secao>
void Execucao::medicao(Secao& s)
{
    if (!Presente(c("HOUVEMEDICAO"))) return;
    if (t("HOUVEMEDICAO") != "S") {
        s.SetConferenciaMedicaoNao("N");
        return;
    }
    auto bloco = s.GetConferenciaMedicaoSim();
    bloco->SetNumeroMedicao(InteiroContrato(c("NUMEROMEDICAO")));
    data("DATAMEDICAO", "ConferenciaDt", [&](const Date& d) { bloco->SetConferenciaDt(d); });
    bloco->SetPercentualExecucao(ValorContrato(c("PERCEXECUTADO")), ArredondamentoContrato);
    // The column stores "A" where the document takes "NA"; other values pass unchanged.
    if (Preenchido(c("SUPRESSAOOBRA")))
        bloco->SetHouveSupressaoObraBensServico(t("SUPRESSAOOBRA") == "A" ? "NA" : t("SUPRESSAOOBRA"));
    // These people have type "C", unlike the "R" list written earlier for the receipt.
    if constexpr (std::is_same_v<Secao, ex::TXMLExecucaoComprasServicoTI_t>)
        pessoas(bloco->GetResponsavelRecebimentoMedicaoTI(), "C");
    else
        pessoas(bloco->GetResponsavelRecebimentoMedicao(), "C");
}

}  // namespace

ConsultaLicitacao ConsultaExecucao(int entidade)
{
    // The left join keeps an execution whose bid has no CADLIC row, with a null TIPOOBJETOTCE. An
    // inner join would make it disappear from the run without a trace.
    return {"SELECT A.*, B.NUMAJUSTE, C.PROCLIC, C.CODTCE AS CodigoLicitacao, L.TIPOOBJETOTCE"
            " FROM AJUSTE_AUDESP_EXECUCAO A"
            " JOIN AJUSTE_AUDESP B ON B.CODAJUSTE = A.CODAJUSTE"
            " JOIN CADLICITACAO C ON C.NLICITACAO = B.NLICITACAO"
            " LEFT JOIN CADLIC L ON L.NUMLIC = C.NUMLIC"
            " WHERE B.ENVIOU = 'S' AND C.ENVIOU_TCE = 'S' AND A.ENVIOU_TCE = 'X' AND C.EMPRESA = B.EMPRESA"
            " AND C.EMPRESA = :EMPRESA"
            " ORDER BY A.ID",
            db::Params{{"EMPRESA", std::int64_t{entidade}}}};
}

// A new object per row, so the kind found for one execution cannot carry over to the next.
void PreencheExecucao(PreenchimentoLicitacao& registro) { Execucao(registro).preenche(); }

}  // namespace audesp
