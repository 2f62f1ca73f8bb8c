/*
 * Fills one price-registration entry of the bid XML from the current row of the main query. The
 * run adds the entry, takes it through identification, object, funding and fiscal law in turn,
 * then writes the legal opinion, public hearing, bidders and authorizations. A missing or unusable
 * value does not stop it: in most cases a placeholder such as "0", "N" or "0001-01-01" is written
 * and a message is logged. Object items and bidders are delegated to shared generators, which
 * receive the same PreenchimentoLicitacao, while the funding step runs its own auxiliary queries
 * keyed by NUMLIC.
 */
#include "procurement/GeraLicRegSim.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "procurement/GeradorLicitacao.h"
#include "procurement/SecoesLicitacao.h"
#include "procurement/SecoesLicitantes.h"
#include "procurement/SecoesObjeto.h"
#include "procurement/TAUDESP_LicSQL.h"
#include "xml/tribunal/AUDESP4_LIC_REG_SIM_2017_A.h"

namespace audesp {

namespace {

namespace lic = AUDESP4_LIC_REG_SIM_2017_A;

// Works on references only: the PreenchimentoLicitacao supplies the log, the XML root and the
// auxiliary dataset, and must outlive the object. The class reads the main dataset at its current
// row and does not move it, so the caller must already have positioned it on the bid.
class Registro {
public:
    explicit Registro(PreenchimentoLicitacao& r) : r_(r), bid_(r.principal()) {}

    void preenche();

private:
    const db::Field& c(std::string_view nome) { return bid_.field(nome); }
    std::string t(std::string_view nome) { return TextoDoCampo(c(nome)); }
    void log(const std::string& mensagem) { r_.log(mensagem); }
    int numlic() { return c("NUMLIC").asInteger(); }

    // A text taken unchanged when present, else "0" and the message.
    std::string textoOuZero(std::string_view coluna, const std::string& mensagem)
    {
        if (CampoPresente(c(coluna))) return t(coluna);
        log(mensagem);
        return "0";
    }
    // The message is logged only when no integer can be obtained from the field's text; the 0 then
    // written keeps the numeric element filled.
    std::int32_t inteiro(const db::Field& campo, const std::string& mensagem)
    {
        if (auto valor = InteiroDosDigitos(TextoDoCampo(campo))) return static_cast<std::int32_t>(*valor);
        log(mensagem);
        return 0;
    }
    // The null test has to come before asDate, since a null field has no date to convert. The
    // placeholder keeps the ISO form of a real date.
    std::string data(const db::Field& campo, const std::string& mensagem)
    {
        if (!campo.isNull()) return campo.asDate().toISO();
        log(mensagem);
        return "0001-01-01";
    }
    // SimNao returns an empty text for a value it does not accept, so an invalid answer and a
    // missing one both end as "N" with the message.
    std::string simNao(const db::Field& campo, const std::string& mensagem)
    {
        const std::string valor = SimNao(TextoDoCampo(campo));
        if (!valor.empty()) return valor;
        log(mensagem);
        return "N";
    }

    void identificacao(lic::IXMLRegistroPrecosSim_t& e);
    std::int32_t validade();
    void objeto(lic::IXMLRegistroPrecosSim_t& e);
    void recursos(lic::IXMLRegistroPrecosSim_t& e);
    void lrf(lic::IXMLRegistroPrecosSim_t& e);

    PreenchimentoLicitacao& r_;
    db::TClientDataSet& bid_;
};

// Validity in whole calendar months, from the date in DtAtaRegPreco to the end date kept as text
// in DISCR10. Returns 0 with a message when either is missing or the text is not a date.
std::int32_t Registro::validade()
{
    const std::string mensagem = "Licitação: O \"Prazo de validade do Registro de Preços\"" + NaoPodeSerVazio;
    const std::string fim = Trim(t("DISCR10"));
    if (c("DtAtaRegPreco").isNull() || fim.empty()) {
        log(mensagem);
        return 0;
    }
    Date ate;
    // The separators are changed to dots before parsing, so "31/12/2017" is read as "31.12.2017".
    // The message quotes the text as it was entered.
    if (!Date::tryParse(SubstituiTodos(fim, "/", "."), ate)) {
        log("Licitação: O \"Prazo de validade do Registro de Preços\" (" + fim +
            ") não é uma data válida para o Processo Licitatório: ");
        return 0;
    }
    const Date de = c("DtAtaRegPreco").asDate();
    // Days do not count. From 20/11/2016 to 10/02/2017 the result is 1 * 12 + (2 - 11) = 3; from
    // 15/03/2017 to 01/03/2018 it is 12 + 0 = 12.
    return (ate.year() - de.year()) * 12 + (ate.month() - de.month());
}

void Registro::identificacao(lic::IXMLRegistroPrecosSim_t& e)
{
    // Copied as it stands, with neither placeholder nor message, like Subcontratacao at the end of
    // this method.
    e->SetLicitacaoPossuiParticipantes(t("LicitacaoPossuiParticipantes"));
    // Completion is shown only when the court's code is usable; otherwise 0 is written and the
    // fill goes on. The value is passed without the 32-bit cast that inteiro applies.
    if (auto codigo = InteiroDosDigitos(t("CodigoLicitacao"))) {
        e->SetCodigoLicitacao(*codigo);
        r_.mostraConcluido();
    } else {
        e->SetCodigoLicitacao(0);
        log("Licitação: O \"Código da Licitação do Tribunal\"" + NaoPodeSerVazio);
    }
    const std::string processo = Trim(t("NumeroProcessoAdm"));
    if (processo.empty()) {
        e->SetNumeroProcessoAdm("0");
        // Comparing the text with its own digits rejects any other character: "123/2017" fails,
        // and so does the nine-digit "123456789". The empty case is handled first because an empty
        // text would pass both tests.
        log("Licitação: O \"Número do Processo Administrativo\"" + NaoPodeSerVazio);
    } else if (DigitosDe(processo) != processo || processo.size() > 8) {
        e->SetNumeroProcessoAdm("0");
        log("Licitação: O \"Número do Processo Administrativo\" não pode ser alfanumérico e nem conter mais que 8 "
            "dígitos para o Processo Licitatório: ");
    } else {
        e->SetNumeroProcessoAdm(t("NumeroProcessoAdm"));
    }
    e->SetAnoProcessoAdm(
        inteiro(c("AnoProcessoAdm"), "Licitação: O \"Ano do Processo Administrativo\"" + NaoPodeSerVazio));
    e->SetNumAtaRegPreco(inteiro(c("NumAtaRegPreco"), "Licitação: O \"Número Controle Ata\"" + NaoPodeSerVazio));
    e->SetDtAtaRegPreco(data(c("DtAtaRegPreco"), "Licitação: A \"Data de Homologação\"" + NaoPodeSerVazio));
    e->SetNomeDetentor(textoOuZero("NomeDetentor", "Licitação: O \"Nome do Órgão Detentor\"" + NaoPodeSerVazio));
    e->SetNumeroLicitacao(textoOuZero("NumeroLicitacao", "Licitação: O \"Número da Modalidade\"" + NaoPodeSerVazio));
    e->SetDtAutorizacao(data(c("DtAutorizacao"), "Licitação: A \"Data da Autorização\"" + NaoPodeSerVazio));
    // A null DtAtaRegPreco is reported twice, once by the date written above and once here,
    // because validade needs the same date.
    e->SetValidade(validade());
    // Null counts as 0 lots, so null, zero and negative quantities share the same placeholder and
    // message.
    const int lotes = c("QuantidadeLotes").isNull() ? 0 : c("QuantidadeLotes").asInteger();
    if (lotes >= 1) {
        e->SetQuantidadeLotes(lotes);
    } else {
        e->SetQuantidadeLotes(0);
        log("Licitação: Os Itens ou Lotes devem ser informados para o Processo Licitatório: ");
    }
    e->SetDescricaoObjeto(textoOuZero("DescricaoObjeto", "Licitação: O \"Objeto\"" + NaoPodeSerVazio));
    e->SetJustificativaContratacao(
        textoOuZero("JustificativaContratacao", "Licitação: A \"Justificativa para Contratação\"" + NaoPodeSerVazio));
    e->SetSubcontratacao(t("Subcontratacao"));
}

// COMPRA selects the single object section that is filled, and the matching generator writes its
// items. Only an empty value is reported; a value outside the three known ones writes no section
// and logs nothing.
void Registro::objeto(lic::IXMLRegistroPrecosSim_t& e)
{
    const std::string compra = Trim(t("COMPRA"));
    // A supplier's summed quotation of a works lot carries the date of its first line.
    const ParametrosObjeto parametros{.dataDoGrupo = DataDoGrupo::PrimeiraLinha};
    if (compra == "COMPRASERVICOS") {
        GeraComprasServicos(r_, e->GetComprasServicos());
    } else if (compra == "COMPRASERVICOSTI") {
        GeraComprasServicos(r_, e->GetComprasServicosTI());
    } else if (compra == "OBRA") {
        GeraObrasServicosEngenharia(r_, e->GetObrasServicosEngenharia(), parametros);
    } else if (compra.empty()) {
        log("Licitação: O \"Tipo de Objeto\"" + NaoPodeSerVazio);
    }
}

// Writes either the plain "N" or the full declaration of funds, never both. Each source flagged
// "S" adds its own part, and the agreements and loans are read from auxiliary queries.
void Registro::recursos(lic::IXMLRegistroPrecosSim_t& e)
{
    const auto sim = [&](std::string_view coluna) { return t(coluna) == "S"; };
    // A source must appear in this test as well as in its own branch below. If it were missing
    // here, a bid funded by that source alone would return early with "N".
    const bool algum = sim("recurso_tesouro") || sim("recurso_adm_indireta") || sim("recurso_estadual") ||
                       sim("recurso_federal") || sim("recurso_operacao_credito") || sim("outras_fontes") ||
                       sim("recurso_fundo_especial") || sim("EMENDAPARLAMENT_IND");
    if (!algum) {
        e->SetExistenciaRecursosNao("N");
        return;
    }
    auto r = e->GetExistenciaRecursosSim();
    // Common tail of the funding messages. It closes a quotation mark that each caller opens: "O
    // \"Valor" plus this text names the "Valor da Declaração de Existência de Recursos".
    const std::string inicio = " da Declaração de Existência de Recursos\"" + NaoPodeSerVazio;
    if (CampoPresente(c("ExistenciaRecursosValor"))) {
        r->SetExistenciaRecursosValor(FormataDecimal(c("ExistenciaRecursosValor"), 2));
    } else {
        r->SetExistenciaRecursosValor("0");
        log("Licitação: O \"Valor" + inicio);
    }
    r->SetExistenciaRecursosDt(data(c("ExistenciaRecursosDt"), "Licitação: A \"Data" + inicio));
    if (sim("recurso_tesouro")) r->SetTesouro("S");
    // One auxiliary dataset serves the state agreements, the federal agreements and the loans.
    // Each loop has to finish before the next query is opened on it.
    db::TClientDataSet& aux = r_.aux1();
    // The state and the federal agreements: the same rows, the federal amounts taken when present.
    const auto convenios = [&](bool estadual, auto lista) {
        // The sphere's name is also part of the column names: "Convenio" + "Estadual" + "Num"
        // gives ConvenioEstadualNum. The flag selects the query and columns at run time while the
        // list's type selects the setters at compile time, so both arguments of a call must name
        // the same sphere.
        const std::string esfera = estadual ? "Estadual" : "Federal";
        r_.abre(aux, estadual ? TAUDESP_LicSQL::sql_convenioEstadualLic(numlic())
                              : TAUDESP_LicSQL::sql_convenioFederalLic(numlic()));
        // An empty result is only reported. The loop then adds no item and the remaining sources
        // are still written.
        if (aux.isEmpty())
            log("Licitação: Pelo menos um Recurso de Convênio " + esfera +
                " deve ser informado para o Processo Licitatório: ");
        const std::string sufixo = " do Convênio " + esfera + inicio;
        for (aux.first(); !aux.eof(); aux.next()) {
            auto item = lista->Add();
            // The two item types have differently named getters, so the lambda is called on the
            // spot and its return type comes from the branch that is compiled. Any item type other
            // than the state one is treated as federal.
            auto numero = [&] {
                if constexpr (std::is_same_v<decltype(item), lic::IXMLConvenioEstadual_t_tag>)
                    return item->GetConvenioEstadualNum();
                else
                    return item->GetConvenioFederalNum();
            }();
            if (auto n = InteiroDosDigitos(TextoDoCampo(aux.field("Convenio" + esfera + "Num")))) {
                // The number passes through an integer, so leading zeros are not kept.
                numero->SetNumero(std::to_string(*n));
            } else {
                numero->SetNumero("0");
                log("Licitação: O \"Número" + sufixo);
            }
            numero->SetAno(inteiro(aux.field("Convenio" + esfera + "Ano"), "Licitação: O \"Ano" + sufixo));
            const auto valor = [&](const db::Field& campo, const std::string& mensagem) {
                // A state amount needs at least one digit to count as present; a federal amount
                // only has to pass CampoPresente.
                const bool tem = estadual ? !DigitosDe(TextoDoCampo(campo)).empty() : CampoPresente(campo);
                if (tem) return FormataDecimal(campo, 2);
                log(mensagem);
                return std::string("0");
            };
            const std::string repasse =
                valor(aux.field("RepasseConvenio" + esfera + "Valor"), "Licitação: O \"Valor do Repasse" + sufixo);
            // These column names shorten the sphere to "Est" or "Fed", so they cannot be built
            // from esfera like the others.
            const std::string contrapartida =
                valor(aux.field(estadual ? "ContrapartidaConvenioEstValor" : "ContrapartidaConvenioFedValor"),
                      "Licitação: O \"Valor da Contapartida" + sufixo);
            if constexpr (std::is_same_v<decltype(item), lic::IXMLConvenioEstadual_t_tag>) {
                item->SetRepasseConvenioEstadualValor(repasse);
                item->SetContrapartidaConvenioEstadualValor(contrapartida);
            } else {
                item->SetRepasseConvenioFederalValor(repasse);
                item->SetContrapartidaConvenioFederalValor(contrapartida);
            }
        }
    };
    if (sim("recurso_estadual")) convenios(true, r->GetTransferenciasConveniosEstaduais());
    if (sim("recurso_fundo_especial")) r->SetRecursosPropriosFundosEspeciais("S");
    if (sim("recurso_adm_indireta")) r->SetRecursosPropriosAdministracaoIndireta("S");
    if (sim("recurso_federal")) convenios(false, r->GetConvenioFederal());
    if (sim("outras_fontes")) {
        // The trimmed text is both measured and written. A description of 100 characters is
        // accepted; one of 101 is replaced by "0" with its own message.
        const std::string descricao = Trim(t("OutrasFontesDescricao"));
        const std::string especificacao = "Licitação: A \"Especificação das Outras Fontes de Recursos" + inicio;
        if (descricao.empty()) {
            r->SetOutrasFontesDescricao("0");
            log(especificacao);
        } else if (ContaCaracteres(descricao) > 100) {
            r->SetOutrasFontesDescricao("0");
            log("Licitação: A \"Especificação das Outras Fontes de Recursos da Declaração de Existência de Recursos\" "
                "não "
                "pode conter mais que 100 caracteres para o Processo Licitatório: ");
        } else {
            r->SetOutrasFontesDescricao(descricao);
        }
    }
    if (sim("recurso_operacao_credito")) {
        r_.abre(aux, TAUDESP_LicSQL::sql_financiamentoLic(numlic()));
        if (aux.isEmpty())
            log("Licitação: Pelo menos um Recurso de Financiamento deve ser informado para o Processo Licitatório: ");
        for (aux.first(); !aux.eof(); aux.next()) {
            auto f = r->GetOperacoesCredito()->Add();
            // The last argument chooses trimming: the contract number is trimmed, the financing
            // agent's name is kept as stored.
            const auto ou0 = [&](std::string_view coluna, const std::string& mensagem, bool apara) {
                if (CampoPresente(aux.field(coluna)))
                    return apara ? Trim(TextoDoCampo(aux.field(coluna))) : TextoDoCampo(aux.field(coluna));
                log(mensagem);
                return std::string("0");
            };
            f->SetAgenteFinanceiro(ou0("AgenteFinanceiro", "Licitação: O \"Nome do Agente Financeiro" + inicio, false));
            f->SetContratoFinanciamentoNum(
                ou0("ContratoFinanciamentoNum", "Licitação: O \"Número do Contrato de Financiamento" + inicio, true));
            f->SetContratoFinanciamentoAno(inteiro(aux.field("ContratoFinanciamentoAno"),
                                                   "Licitação: O \"Ano do Contrato de Financiamento" + inicio));
            if (CampoPresente(aux.field("RepasseContratoFinancValor"))) {
                f->SetRepasseContratoFinanciamentoValor(FormataDecimal(aux.field("RepasseContratoFinancValor"), 2));
            } else {
                f->SetRepasseContratoFinanciamentoValor("0");
                log("Licitação: O \"Valor do Repasse de Financiamento" + inicio);
            }
        }
    }
    if (sim("EMENDAPARLAMENT_IND")) r->SetEmendasParlamentaresIndividuais("S");
}

// LRF selects one outcome: not applicable, article 16 or article 17. For an article, its own flag
// is "S" and each supporting answer falls back to "N" with a message. An empty value writes
// nothing but is logged; any other value is passed over silently.
void Registro::lrf(lic::IXMLRegistroPrecosSim_t& e)
{
    const std::string especie = Trim(t("LRF"));
    const std::string lrf = "Licitação: As \"LRF - ";
    if (especie.empty()) {
        log("Licitação: A \"Espécie de despesa da LRF\"" + NaoPodeSerVazio);
    } else if (especie == "NE") {
        e->SetLRFNaoSeEnquadra("S");
    } else if (especie == "16") {
        auto a = e->GetLRFArtigo16();
        a->SetArtigo16("S");
        a->SetEstimativaTrienal(simNao(c("EstimativaTrienal"), lrf + "Estimativa trienal\"" + NaoPodeSerVazio));
        a->SetAdequacaoPlano(simNao(c("AdequacaoPlano"), lrf + "Adequação ao planejamento\"" + NaoPodeSerVazio));
    } else if (especie == "17") {
        auto a = e->GetLRFArtigo17();
        a->SetArtigo17("S");
        a->SetMetasResultado(simNao(c("MetasResultado"), lrf + "Metas de resultado\"" + NaoPodeSerVazio));
        a->SetMedidasCompensacao(simNao(c("MedidasCompensacao"), lrf + "Medidas de compensação\"" + NaoPodeSerVazio));
        a->SetPrevisaoPpaLdo(simNao(c("PrevisaoPpaLdo"), lrf + "Previsão no PPA e na LDO\"" + NaoPodeSerVazio));
    }
}

// The entry is added to the tree before it is filled, and nothing here catches exceptions, so a
// failing query leaves a partly filled entry behind.
void Registro::preenche()
{
    auto e = r_.raiz()->As<lic::TXMLLicitacao>()->GetRegistroPrecosSim()->Add();
    identificacao(e);
    objeto(e);
    recursos(e);
    lrf(e);
    if (CampoPresente(c("ParecerTecnicoJuridico"))) {
        e->SetParecerTecnicoJuridico(t("ParecerTecnicoJuridico"));
    } else {
        e->SetParecerTecnicoJuridico("N");
        log("Licitação: O \"Parecer técnico-jurídico\"" + NaoPodeSerVazio);
    }
    // Anything but "S", including an empty value, becomes "N" without a message. The hearing date
    // is required only after "S".
    if (Trim(t("AudienciaPublica")) != "S")
        e->SetAudienciaPublicaNao("N");
    else
        e->SetAudienciaPublicaDt(
            data(c("AudienciaPublicaDt"), "Licitação: A \"Data da audiência pública\"" + NaoPodeSerVazio));
    // The generator asks for its target through a callback, which here returns the entry already
    // being filled instead of adding another.
    GeraLicitantes(r_, [&] { return e; });
    auto autorizacao = e->GetAutorizacao();
    const std::string secretaria = Trim(t("AutoSecretEstDL4116596"));
    // The missing case is written as "NA", not "N", and a present value is passed on trimmed
    // without being checked. The second authorization goes through simNao and falls back to "N".
    if (secretaria.empty()) {
        autorizacao->SetExisteAutorizacaoSecretEstadualDL4116596("NA");
        log("Licitação: A \"Autorização da Secretaria da Fazenda e Planejamento\"" + NaoPodeSerVazio);
    } else {
        autorizacao->SetExisteAutorizacaoSecretEstadualDL4116596(secretaria);
    }
    autorizacao->SetExisteAutorizacaoResolucao7_2014(
        simNao(c("AutorizacaoResolucao7_2014"),
               "Licitação: A \"Declaração de disponibilidade de documentos\"" + NaoPodeSerVazio));
}

}  // namespace

void PreencheLicRegSim(PreenchimentoLicitacao& registro) { Registro(registro).preenche(); }

}  // namespace audesp
