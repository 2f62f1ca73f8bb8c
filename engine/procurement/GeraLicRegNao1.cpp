/*
 * Fills the entry of one bid from the current row of the main dataset, together with its
 * committee, performance certificates, economic indexes and appeals. Plain values are described in
 * tables that a shared writer applies to a node, and values that need a choice, a check or a row
 * of another query are handled in code. The sections run one after another and take turns with the
 * record's first auxiliary dataset, so each must finish with its rows before the next opens it.
 * Missing values mostly become a placeholder and a message.
 */
#include "procurement/GeraLicRegNao1.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/Texto.h"
#include "procurement/GeradorLicitacao.h"
#include "procurement/SecoesLicitacao.h"
#include "procurement/SecoesModalidade.h"
#include "procurement/SecoesObjeto.h"
#include "procurement/TAUDESP_LicSQL.h"
#include "xml/tribunal/AUDESP4_LIC_REG_NAO1_2023_A.h"

namespace audesp {

namespace {

namespace lic = AUDESP4_LIC_REG_NAO1_2023_A;

using Regra = RegraDaColuna;
using Elemento = ElementoDaColuna;

// The tables below join this text into their messages while the program starts. Objects of one
// source file are initialised in the order of their definition, so it must stay above them.
const std::string Vazio = " não pode ser vazio para o Processo Licitatório: ";
const std::string Vazio2 = " não pode ser vazio para para o Processo Licitatório: ";

// ---- identification, object and funding -------------------------------------------------------

const Elemento Participantes[] = {
    {"LicitacaoPossuiParticipantes", "LicitacaoPossuiParticipantes", Regra::ComoLido, "N"}};

// Kept apart because the same label opens two messages, one for an empty number and one for an
// invalid one.
const std::string Processo = "Licitação: O \"Número do Processo Administrativo\"";

// Each row gives the element, the column, the rule, the replacement value and, where a gap is to
// be reported, the message. Element and column usually share a name, but TotalLicitacaoValor is
// read from TotalPrevistoLicValor.
const Elemento Identificacao[] = {
    {"AnoProcessoAdm", "AnoProcessoAdm", Regra::Numero, "0", "Licitação: O \"Ano do Processo Administrativo\"" + Vazio},
    {"NumeroLicitacao", "NumeroLicitacao", Regra::ComoLido, "0", "Licitação: O \"Número da Modalidade\"" + Vazio},
    {"AnoLicitacao", "AnoLicitacao", Regra::Numero, "0", "Licitação: O \"Ano do Processo Licitatório\"" + Vazio},
    {"Lei13121", "Lei13121", Regra::ComoLido, "N"},
    {"DescricaoObjeto", "DescricaoObjeto", Regra::ComoLido, "0", "Licitação: O \"Objeto\"" + Vazio},
    {"JustificativaContratacao", "JustificativaContratacao", Regra::ComoLido, "0",
     "Licitação: A \"Justificativa para Contratação\"" + Vazio},
    {"TotalLicitacaoValor", "TotalPrevistoLicValor", Regra::DinheiroPositivo, "0",
     "Licitação: O \"Valor Previsto\" não pode ser menor ou igual à zero para o Processo Licitatório: "},
    {"TipoLicitacao", "TipoLicitacao", Regra::Numero, "1", "Licitação: O \"Critério de Julgamento\"" + Vazio2},
    {"Subcontratacao", "Subcontratacao", Regra::ComoLido, "N"},
    {"BeneficioLei1232006", "BeneficioLei1232006", Regra::Numero, "0"},
};

// ---- fiscal law, opinion, dates, certificates, indexes, taxes ----------------------------------

const std::string Lrf = "Licitação: As \"LRF - ";
// Applied to the element of article 16, not to the bid's entry, and only when LRF is "16"; the
// next table does the same for "17".
const Elemento Artigo16[] = {
    {"EstimativaTrienal", "EstimativaTrienal", Regra::SimNao, "N", Lrf + "Estimativa trienal\"" + Vazio},
    {"AdequacaoPlano", "AdequacaoPlano", Regra::SimNao, "N", Lrf + "Adequação ao planejamento\"" + Vazio},
};
const Elemento Artigo17[] = {
    {"MetasResultado", "MetasResultado", Regra::SimNao, "N", Lrf + "Metas de resultado\"" + Vazio},
    {"MedidasCompensacao", "MedidasCompensacao", Regra::SimNao, "N", Lrf + "Medidas de compensação\"" + Vazio},
    {"PrevisaoPpaLdo", "PrevisaoPpaLdo", Regra::SimNao, "N", Lrf + "Previsão no PPA e na LDO\"" + Vazio},
};
const Elemento Parecer[] = {{"ParecerTecnicoJuridico", "ParecerTecnicoJuridico", Regra::ComoLido, "N",
                             "Licitação: O \"Parecer técnico-jurídico\"" + Vazio}};
// A table of its own because it is applied only when a hearing took place.
const Elemento Audiencia[] = {{"AudienciaPublicaDt", "AudienciaPublicaDt", Regra::Data, "0001-01-01",
                               "Licitação: A \"Data da audiência pública\"" + Vazio}};
// datas() hands these rows over one at a time, since each date may have to be left out on its own.
const Elemento Datas[] = {
    {"DatasEntregaPropostaDt", "DatasEntregaPropostaDt", Regra::Data, "0001-01-01",
     "Licitação: A \"Data de Abertura dos Envelopes\"" + Vazio},
    {"DatasAberturaLicitacaoDt", "DatasAberturaLicitacaoDt", Regra::Data, "0001-01-01",
     "Licitação: A \"Data do Edital / Ratificação\"" + Vazio},
    {"DatasJulgamentoDt", "DatasJulgamentoDt", Regra::Data, "0001-01-01",
     "Licitação: A \"Data de Realização\"" + Vazio},
};
// The columns belong to the index query, so this table must be applied to the auxiliary dataset
// and not to the bid.
const Elemento ValoresIndice[] = {
    {"IndiceEconomicoItemEdital", "IndiceEconomicoItemEdital", Regra::ComoLido, "0",
     "Licitação: O \"Tópico do Item no Edital do Índice Econômico\"" + Vazio},
    {"IndiceEconomicoValor", "IndiceEconomicoValor", Regra::Dinheiro, "0",
     "Licitação: O \"Valor do Índice Econômico\"" + Vazio},
};
const Elemento Tributos[] = {
    {"TributosFederais", "TributosFederais", Regra::ComoLido, "N"},
    {"TributosEstaduais", "TributosEstaduais", Regra::ComoLido, "N"},
    {"TributosMunicipais", "TributosMunicipais", Regra::ComoLido, "N"},
};

// ---- closing -----------------------------------------------------------------------------------

const Elemento Autorizacoes[] = {{"ExisteAutorizacaoResolucao7_2014", "AutorizacaoResolucao7_2014", Regra::SimNao, "N",
                                  "Licitação: A \"Declaração de disponibilidade de documentos\"" + Vazio}};
// Separate from the authorisations because it goes to the bid's entry, after the situation code.
const Elemento DataSituacao[] = {{"DtSituacaoLicitacao", "DtSituacaoLicitacao", Regra::Data, "0001-01-01",
                                  "Licitação: A \"Data do Encerramento\"" + Vazio}};

// A number of digits only, at most eight: as read; another text "0" and the message `invalido`, an
// empty one "0" and the message `vazio`.
std::string numeroAte8(PreenchimentoLicitacao& r, const std::string& texto, const std::string& invalido,
                       const std::string& vazio)
{
    const std::string aparado = Trim(texto);
    // An empty message doubles as the sign that the text is valid, so both messages passed in must
    // have text. "1234/2020" fails for its slash and "123456789" for its nine digits, while
    // "12345678" is accepted.
    const std::string mensagem = aparado.empty()                                         ? vazio
                                 : (aparado != SoNumeros(aparado) || aparado.size() > 8) ? invalido
                                                                                         : "";
    if (mensagem.empty()) return texto;
    r.logSemProcesso(mensagem + r.processo());
    return "0";
}

// The year of a commission's act: its date's year, or the year the suite keeps as text.
std::optional<std::int32_t> anoDoAto(const db::Field& campo)
{
    if (campo.isNull()) return std::nullopt;
    // The column's type decides how it is read: a date of 15 March 2021 gives 2021 through its
    // year, and the text "2021" gives the same through its digits. A text without digits gives
    // none, and comissao() reports it.
    if (campo.type() == db::FieldType::Date || campo.type() == db::FieldType::DateTime) return campo.asDate().year();
    if (auto ano = InteiroDosDigitos(TextoDoCampo(campo))) return static_cast<std::int32_t>(*ano);
    return std::nullopt;
}

class Registro {
public:
    explicit Registro(PreenchimentoLicitacao& r) : r_(r), bid_(r.principal()) {}

    void preenche()
    {
        auto e = r_.raiz()->As<lic::TXMLLicitacao>()->GetRegistroPrecosNao1()->Add();
        // The table writer needs the plain node while the other calls use the typed interface, so
        // both refer to the same entry. The pointer is borrowed and has to be set before any
        // section runs.
        no_ = &*e;
        identificacao(e);
        ExistenciaDeRecursos(r_, e);
        lotesESecoes(e);
        lrf(e);
        EscreveElementos(r_, *no_, bid_, Parecer);
        // Without a hearing nothing is written here, not even a negative answer.
        if (Trim(t("AudienciaPublica")) == "S") EscreveElementos(r_, *no_, bid_, Audiencia);
        datas();
        comissao(e);
        atestados(e);
        indices(e);
        EscreveElementos(r_, *no_, bid_, Tributos);
        julgamento(e);
        recursosInterpostos(e);
        fechamento(e);
    }

private:
    const db::Field& c(std::string_view nome) { return bid_.field(nome); }
    std::string t(std::string_view nome) { return TextoDoCampo(c(nome)); }
    int numlic() { return c("NUMLIC").asInteger(); }
    void log(const std::string& mensagem) { r_.log(mensagem); }
    std::string data(const db::Field& campo, const std::string& mensagem)
    {
        // The message must arrive complete, with Vazio already joined, as nothing is added to it
        // here.
        if (!campo.isNull()) return campo.asDate().toISO();
        log(mensagem);
        return "0001-01-01";
    }

    void identificacao(lic::IXMLRegistroPrecosNao1_t& e);
    void lotesESecoes(lic::IXMLRegistroPrecosNao1_t& e);
    void lrf(lic::IXMLRegistroPrecosNao1_t& e);
    void datas();
    void comissao(lic::IXMLRegistroPrecosNao1_t& e);
    void atestados(lic::IXMLRegistroPrecosNao1_t& e);
    void indices(lic::IXMLRegistroPrecosNao1_t& e);
    void julgamento(lic::IXMLRegistroPrecosNao1_t& e);
    void minuta(lic::IXMLSimData_t_tag m, std::string_view coluna, const std::string& mensagem);
    void recursosInterpostos(lic::IXMLRegistroPrecosNao1_t& e);
    void fechamento(lic::IXMLRegistroPrecosNao1_t& e);
    // False for the situations "2" and "4" alone; any other text, an empty one included, counts as
    // open. julgamento() uses it to decide whether minutes of the proposals are expected.
    bool aberta()
    {
        const std::string s = Trim(t("SituacaoLicitacao"));
        return s != "2" && s != "4";
    }

    PreenchimentoLicitacao& r_;
    db::TClientDataSet& bid_;
    TXMLNode* no_ = nullptr;
};

void Registro::identificacao(lic::IXMLRegistroPrecosNao1_t& e)
{
    EscreveElementos(r_, *no_, bid_, Participantes);
    // Progress is shown only for a bid whose court code has digits; one without them gets 0 and a
    // message, and the rest of its entry is still filled.
    if (auto codigo = InteiroDosDigitos(t("CodigoLicitacao"))) {
        e->SetCodigoLicitacao(*codigo);
        r_.mostraConcluido();
    } else {
        e->SetCodigoLicitacao(0);
        log("Licitação: O \"Código da Licitação do Tribunal\"" + Vazio);
    }
    // The process number is written in code and not by the table that follows, because it has two
    // ways to fail, each with its own message.
    e->SetNumeroProcessoAdm(numeroAte8(
        r_, t("NumeroProcessoAdm"),
        Processo + " não pode ser alfanumérico e nem conter mais que 8 dígitos para o Processo Licitatório: ",
        Processo + Vazio));
    EscreveElementos(r_, *no_, bid_, Identificacao);
}

void Registro::lotesESecoes(lic::IXMLRegistroPrecosNao1_t& e)
{
    // A null count is treated as 0, and anything below 1 is written as 0 with the message, so a
    // negative count never reaches the document.
    const int lotes = c("QuantidadeLotes").isNull() ? 0 : c("QuantidadeLotes").asInteger();
    if (lotes >= 1) {
        e->SetQuantidadeLotes(lotes);
    } else {
        e->SetQuantidadeLotes(0);
        log("Licitação: Os Itens ou Lotes devem ser informados para o Processo Licitatório: ");
    }
    // The object and modality sections follow these two checks.
    const std::string compra = Trim(t("COMPRA"));
    if (compra.empty()) log("Licitação: O \"Tipo de Objeto\"" + Vazio);
    if (Trim(t("MODLICITACAO")).empty()) log("Licitação: O \"Enquadramento / Modalidade\"" + Vazio);
    const ParametrosObjeto parametros;
    // Goods and services share one generator, called with a different element for information
    // technology. An unknown kind writes no object and gives no message.
    if (compra == "COMPRASERVICOS")
        GeraComprasServicos(r_, e->GetComprasServicos());
    else if (compra == "COMPRASERVICOSTI")
        GeraComprasServicos(r_, e->GetComprasServicosTI());
    else if (compra == "OBRA")
        GeraObrasServicosEngenharia(r_, e->GetObrasServicosEngenharia(), parametros);
    // Runs whatever the object was, even if the kind of object or the modality has just been
    // reported as empty.
    GeraModalidade(r_, e);
}

void Registro::lrf(lic::IXMLRegistroPrecosNao1_t& e)
{
    // The kind selects one of three elements that exclude each other, and only the questions of
    // that kind are checked. An unknown kind writes nothing and logs nothing.
    const std::string especie = Trim(t("LRF"));
    if (especie.empty()) {
        log("Licitação: A \"Espécie de despesa da LRF\"" + Vazio);
    } else if (especie == "NE") {
        e->SetLRFNaoSeEnquadra("S");
    } else if (especie == "16") {
        auto a = e->GetLRFArtigo16();
        a->SetArtigo16("S");
        EscreveElementos(r_, *a, bid_, Artigo16);
    } else if (especie == "17") {
        auto a = e->GetLRFArtigo17();
        a->SetArtigo17("S");
        EscreveElementos(r_, *a, bid_, Artigo17);
    }
}

void Registro::datas()
{
    // A revoked bid without a date writes nothing of it, without a message.
    const bool revogada = Trim(t("SituacaoLicitacao")) == "4";
    // Each date is passed as a span of one row so that it can be skipped alone. A revoked bid with
    // just its opening date writes that one and omits the others; a bid in another situation gets
    // placeholders and messages for the missing ones.
    for (const Elemento& d : Datas)
        if (!revogada || !c(d.coluna).isNull()) EscreveElementos(r_, *no_, bid_, std::span<const Elemento>(&d, 1));
}

void Registro::comissao(lic::IXMLRegistroPrecosNao1_t& e)
{
    db::TClientDataSet& aux = r_.aux1();
    r_.abre(aux, TAUDESP_LicSQL::sql_membrosComissaoLic(numlic()));
    // Without members the bid has no committee section at all, and the designation acts are not
    // read either.
    if (aux.isEmpty()) {
        aux.close();
        return;
    }
    auto comissao = e->GetComissaoLicitacao();
    // Takes the committee's code from the current row of aux, so it must be called before that
    // dataset moves or is reopened. Both queries used here supply CODCOMISS.
    const auto daComissao = [&](const std::string& campo) {
        return "Licitação: " + campo + " não pode ser vazio para a Comissão código \"" +
               TextoDoCampo(aux.field("CODCOMISS")) + "\" do Processo Licitatório: " + r_.processo();
    };
    // Gives 0 for a value without digits, without a message; the callers that need a message check
    // the column themselves.
    const auto inteiro = [&](std::string_view coluna) {
        return static_cast<std::int32_t>(InteiroDosDigitos(TextoDoCampo(aux.field(coluna))).value_or(0));
    };
    std::int32_t tipo = 0;
    // The five lists are parallel: the second name belongs to the second CPF. Each member
    // therefore adds one entry to every list, with "0" for a gap, as leaving one out would shift
    // all the members after it.
    for (aux.first(); !aux.eof(); aux.next()) {
        const std::string cpf = DigitosDe(TextoDoCampo(aux.field("CPFIntegrante")));
        if (cpf.empty()) r_.logSemProcesso(daComissao("O \"CPF do Membro da Comissão\""));
        comissao->GetCPFIntegrante()->Add(cpf.empty() ? "0" : cpf);
        const bool temNome = CampoPresente(aux.field("NomeIntegrante"));
        if (!temNome) r_.logSemProcesso(daComissao("O \"Nome do Membro da Comissão\""));
        comissao->GetNomeIntegrante()->Add(temNome ? TextoDoCampo(aux.field("NomeIntegrante")) : "0");
        comissao->GetAtribuicaoIntegrante()->Add(inteiro("AtribuicaoIntegrante"));
        const bool temCargo = CampoPresente(aux.field("CargoOcupadoIntegrante"));
        if (!temCargo) r_.logSemProcesso(daComissao("O \"Cargo Ocupado no Orgão / Entidade do Membro da Comissão\""));
        comissao->GetCargoOcupadoIntegrante()->Add(temCargo ? TextoDoCampo(aux.field("CargoOcupadoIntegrante")) : "0");
        comissao->GetNaturezaCargoOcupado()->Add(inteiro("NaturezaCargoOcupado"));
        // The type is one value for the whole committee, so the last row read supplies it and it
        // is written once after the loop.
        tipo = inteiro("TipoComissaoLicitacao");
    }
    comissao->SetTipoComissaoLicitacao(tipo);

    // Reopening the dataset replaces the member rows, so everything needed from them must have
    // been written by this point.
    r_.abre(aux, TAUDESP_LicSQL::sql_portariaComissaoLic(numlic()));
    const std::string portaria = "O \"Número da Portaria para a Comissão\"";
    for (aux.first(); !aux.eof(); aux.next()) {
        const std::string numero = TextoDoCampo(aux.field("NumAtoDesignacao"));
        const std::string aparado = Trim(numero);
        // The two failures are told apart by the digits: "s/n" has none and is reported as empty,
        // while "12/2020" has some and is reported as alphanumeric. Both write "0", which keeps
        // the numbers paired with the years below.
        if (DigitosDe(numero).empty()) {
            r_.logSemProcesso(daComissao(portaria));
            comissao->GetNumAtoDesignacao()->Add("0");
        } else if (aparado != SoNumeros(aparado) || aparado.size() > 8) {
            r_.logSemProcesso("Licitação: " + portaria +
                              " não pode ser alfanumérico e nem conter mais que 8 dígitos para a Comissão código \"" +
                              TextoDoCampo(aux.field("CODCOMISS")) + "\" do Processo Licitatório: " + r_.processo());
            comissao->GetNumAtoDesignacao()->Add("0");
        } else {
            comissao->GetNumAtoDesignacao()->Add(numero);
        }
        if (auto ano = anoDoAto(aux.field("AnoAtoDesignacao"))) {
            comissao->GetAnoAtoDesignacao()->Add(*ano);
        } else {
            r_.logSemProcesso(daComissao("A \"Data da Portaria para a Comissão\""));
            // The year 1 agrees with the placeholder date 0001-01-01 used for missing dates.
            comissao->GetAnoAtoDesignacao()->Add(1);
        }
    }

    // The publication of the act and the period are columns of the member query, which the acts
    // have replaced, so it is opened again and only its first row is read.
    r_.abre(aux, TAUDESP_LicSQL::sql_membrosComissaoLic(numlic()));
    aux.first();
    if (Trim(TextoDoCampo(aux.field("AtoDesignacaoCommissao"))) == "S") {
        if (aux.field("AtoDesignacaoCommissaoDt").isNull()) {
            r_.logSemProcesso(daComissao("A \"Data da Publicação do Ato de Designação da Comissão\""));
            comissao->SetAtoDesignacaoComissaoDt("0001-01-01");
        } else {
            comissao->SetAtoDesignacaoComissaoDt(aux.field("AtoDesignacaoCommissaoDt").asDate().toISO());
        }
    }
    // The period is written only for type 1 and only when both ends are known; a single date is
    // dropped without a message.
    if (Trim(TextoDoCampo(aux.field("TipoComissaoLicitacao"))) == "1" && !aux.field("DT_INI_PI").isNull() &&
        !aux.field("DT_FIM_PI").isNull()) {
        comissao->SetAtoDesignacaoComissaoInicio(aux.field("DT_INI_PI").asDate().toISO());
        comissao->SetAtoDesignacaoComissaoFim(aux.field("DT_FIM_PI").asDate().toISO());
    }
    aux.close();
}

void Registro::atestados(lic::IXMLRegistroPrecosNao1_t& e)
{
    db::TClientDataSet& aux = r_.aux1();
    // One certificate per row. A missing value is reported with the item's number, so that the
    // user can tell which certificate of the bid to complete.
    r_.abre(aux, TAUDESP_LicSQL::sql_atestadoDesempenhoLic(numlic()));
    for (aux.first(); !aux.eof(); aux.next()) {
        // Reads ITEMP from the current row, and calls logSemProcesso because the process number is
        // already part of the sentence.
        const auto doItem = [&](const std::string& inicio, const std::string& fim) {
            r_.logSemProcesso("Licitação: " + inicio + fim + " para o Item \"" + TextoDoCampo(aux.field("ITEMP")) +
                              "\" do Processo Licitatório: " + r_.processo());
        };
        const std::string vazio = " não pode ser vazio";
        auto a = e->GetAtestadoDesempenho()->Add();
        a->SetNumeroLote(
            static_cast<std::int32_t>(InteiroDosDigitos(TextoDoCampo(aux.field("NumeroLote"))).value_or(0)));
        if (CampoPresente(aux.field("AtestadoEditalItem"))) {
            a->SetAtestadoEditalItem(TextoDoCampo(aux.field("AtestadoEditalItem")));
        } else {
            a->SetAtestadoEditalItem("0");
            doItem("O \"Tópico do Item no Edital do Atestado de Desempenho\"", vazio);
        }
        const std::string descricao = TextoDoCampo(aux.field("AtestadoDescricao"));
        const std::string rotulo = "A \"Descrição do Atestado de Desempenho\"";
        if (Trim(descricao).empty()) {
            a->SetAtestadoDescricao("0");
            // The length is measured without the outer blanks: 100 characters pass, and 101 are
            // replaced by "0" and reported, not cut.
            doItem(rotulo, vazio);
        } else if (ContaCaracteres(Trim(descricao)) > 100) {
            a->SetAtestadoDescricao("0");
            doItem(rotulo, " não pode conter mais que 100 caracteres");
        } else {
            a->SetAtestadoDescricao(descricao);
        }
        const auto valor = [&](std::string_view coluna, const std::string& rotuloValor) {
            // The percentage and the quantity go through the same money rule as the amounts, so
            // all three are formatted alike; a column without a value gives "0" and the message
            // for the item.
            if (auto v = ValorDaColuna(aux.field(coluna), Regra::Dinheiro)) return *v;
            doItem(rotuloValor, vazio);
            return std::string("0");
        };
        a->SetAtestadoPercentual(valor("AtestadoPercentual", "O \"Percentual do Atestado de Desempenho\""));
        a->SetAtestadoQuantidade(valor("AtestadoQuantidade", "A \"Quantidade do Atestado de Desempenho\""));
    }
    aux.close();
}

void Registro::indices(lic::IXMLRegistroPrecosNao1_t& e)
{
    db::TClientDataSet& aux = r_.aux1();
    r_.abre(aux, TAUDESP_LicSQL::sql_indicesEconomicosLic(numlic()));
    for (aux.first(); !aux.eof(); aux.next()) {
        auto indice = e->GetIndiceEconomico()->Add();
        const std::int32_t tipo =
            static_cast<std::int32_t>(InteiroDosDigitos(TextoDoCampo(aux.field("IndiceEconomicoTipo"))).value_or(0));
        // Type 8 has an element of its own, which repeats the 8 and adds a description. Every
        // other type, and the 0 of a missing one, is written as a plain code.
        if (tipo == 8) {
            auto outro = indice->GetIndiceEconomicoOutroTipo();
            outro->SetOutro(8);
            if (CampoPresente(aux.field("DESCROUTROS"))) {
                outro->SetDescricao(TextoDoCampo(aux.field("DESCROUTROS")));
            } else {
                outro->SetDescricao("0");
                log("Licitação: A \"Descrição do Outro Índice Econômico\"" + Vazio);
            }
        } else {
            indice->SetIndiceEconomicoTipo(tipo);
        }
        // The item in the notice and the value are written for both forms, after the type, from
        // the index row and not from the bid.
        EscreveElementos(r_, *indice, aux, ValoresIndice);
    }
    aux.close();
}

// Writes the answer and its date together. If the date is null the answer stays "S" and the date
// becomes the placeholder, with the message given.
void Registro::minuta(lic::IXMLSimData_t_tag m, std::string_view coluna, const std::string& mensagem)
{
    m->SetExisteData("S");
    m->SetData(data(c(coluna), mensagem));
}

void Registro::julgamento(lic::IXMLRegistroPrecosNao1_t& e)
{
    const std::string habilitacao = "Licitação: A \"Data da ata de julgamento dos documentos de habilitação\"" + Vazio;
    const std::string propostas = "Licitação: A \"Data de Abertura dos Envelopes\"" + Vazio;
    const bool ataHabilitacao = Trim(t("JulgRecursosAtaJulgHab")) == "S";
    // A missing answer about the comparative table becomes "N" without a message.
    const std::string quadro = SimNao(t("QuadroCompAberturaProp")).empty() ? "N" : SimNao(t("QuadroCompAberturaProp"));
    // The two forms differ in the qualification documents: with inversion a single element covers
    // opening and judgement, without it there are two, both dated from the same column. The
    // proposals have two elements in either form, which also share one date.
    if (Trim(t("Lei13121")) != "N") {
        auto j = e->GetJulgamentoComInversao();
        // In situations "2" and "4" the minutes of the proposals are declared absent without
        // reading their date, so no message is logged for it.
        if (aberta()) {
            minuta(j->GetExisteAtaAberturaJulgamentoPropostas(), "JulgRecursosAtaAberturaPropDt", propostas);
            minuta(j->GetExisteAtaJulgamentoPropostas(), "JulgRecursosAtaAberturaPropDt", propostas);
        } else {
            j->SetNaoExisteAtaAberturaJulgamentoPropostas("N");
            j->SetNaoExisteAtaJulgamentoPropostas("N");
        }
        if (ataHabilitacao)
            minuta(j->GetExisteAtaAberturaJulgamentoDocumentosHabilitacao(), "JulgRecursosAtaJulgHabDt", habilitacao);
        else
            j->SetNaoExisteAtaAberturaJulgamentoDocumentosHabilitacao("N");
        j->SetQuadroComparativoAberturaProposta(quadro);
        return;
    }
    auto j = e->GetJulgamentoSemInversao();
    if (ataHabilitacao) {
        minuta(j->GetExisteAtaAberturaDocumentosHabilitacao(), "JulgRecursosAtaJulgHabDt", habilitacao);
        minuta(j->GetExisteAtaJulgamentoDocumentosHabilitacao(), "JulgRecursosAtaJulgHabDt", habilitacao);
    } else {
        j->SetNaoExisteAtaAberturaDocumentosHabilitacao("N");
        j->SetNaoExisteAtaJulgamentoDocumentosHabilitacao("N");
    }
    // The same test as in the other form, but placed after the qualification documents, because
    // here they come first.
    if (aberta()) {
        minuta(j->GetExisteAtaAberturaJulgamentoPropostas(), "JulgRecursosAtaAberturaPropDt", propostas);
        minuta(j->GetExisteAtaJulgamentoPropostas(), "JulgRecursosAtaAberturaPropDt", propostas);
    } else {
        j->SetNaoExisteAtaAberturaJulgamentoPropostas("N");
        j->SetNaoExisteAtaJulgamentoPropostas("N");
    }
    j->SetQuadroComparativoAberturaProposta(quadro);
}

void Registro::recursosInterpostos(lic::IXMLRegistroPrecosNao1_t& e)
{
    db::TClientDataSet& aux = r_.aux1();
    r_.abre(aux, TAUDESP_LicSQL::sql_recursosLic(numlic()));
    for (aux.first(); !aux.eof(); aux.next()) {
        const std::string codif = TextoDoCampo(aux.field("CODIF"));
        const std::string codtip = Trim(TextoDoCampo(aux.field("CODTIP")));
        // Names the appellant by the supplier's code, which was copied from the row at the top of
        // the loop.
        const auto doResponsavel = [&](const std::string& campo) {
            r_.logSemProcesso("Licitação: " + campo + " não pode ser vazio para o responsável com código \"" + codif +
                              "\" do Processo Licitatório: " + r_.processo());
        };
        std::string documento = TextoDoCampo(aux.field("AUDESP_NUMERO"));
        // A kind that is no number is no CNPJ nor CPF: the supplier's record is to be reviewed.
        const bool numero = !codtip.empty() && codtip == SoNumeros(codtip) && codtip.size() <= 9;
        // A text that is no number becomes -1, which is neither 1 nor 2 and so leads to the
        // message asking for the supplier's record to be reviewed.
        const int tipo = numero ? std::stoi("0" + codtip) : -1;
        if (codtip == "01" || codtip == "02") {
            // The check of the CNPJ or CPF reports its failures through the function passed in,
            // which adds the opening of the sentence and the bid's process.
            documento = DocumentoDaParte(codtip == "01" ? TipoDocumentoParte::CNPJ : TipoDocumentoParte::CPF, documento,
                                         "do responsável com código \"" + codif + "\"", [&](const std::string& falha) {
                                             r_.logSemProcesso("Licitação: " + falha +
                                                               " do Processo Licitatório: " + r_.processo());
                                         });
        } else if (tipo != 1 && tipo != 2) {
            const std::string rever = "Licitação: Rever o cadastro do fornecedor com código \"" + codif + "\", ";
            // A foreign document needs both a numeric kind other than 1 and 2 and ESTRANGEIRO
            // equal to "S". Kind "03" with "S" sends ESTRANGEIRO_DOC, while kind "AB" gives "0"
            // even with "S".
            if (!numero || Trim(TextoDoCampo(aux.field("ESTRANGEIRO"))) != "S") {
                documento = "0";
                r_.logSemProcesso(rever +
                                  "não se enquadra nos tipos: \"CNPJ\", \"CPF\" ou \"Documento Estrangeiro\" para o "
                                  "Processo Licitatório: " +
                                  r_.processo());
            } else if (CampoPresente(aux.field("ESTRANGEIRO_DOC"))) {
                documento = TextoDoCampo(aux.field("ESTRANGEIRO_DOC"));
            } else {
                documento = "0";
                r_.logSemProcesso(
                    rever + "não informado o \"Documento Estrangeiro\" para o Processo Licitatório: " + r_.processo());
            }
        }
        // Added only after the document is settled, but added for every row: an appeal whose
        // document is missing is still sent, with "0".
        auto recurso = e->GetRecurso()->Add();
        if (codtip == "01")
            recurso->SetCNPJ(documento);
        else if (codtip == "02")
            recurso->SetCPF(documento);
        else
            recurso->SetOutroDoc(documento);
        // The remaining three values are independent; each gap has its own placeholder and its own
        // message.
        if (aux.field("RecursoDtImpetracao").isNull()) {
            recurso->SetRecursoDtImpetracao("0001-01-01");
            doResponsavel("A \"Data (Interposição de Recurso)\"");
        } else {
            recurso->SetRecursoDtImpetracao(aux.field("RecursoDtImpetracao").asDate().toISO());
        }
        if (CampoPresente(aux.field("RecursoPrazoLegal"))) {
            recurso->SetRecursoPrazoLegal(TextoDoCampo(aux.field("RecursoPrazoLegal")));
        } else {
            recurso->SetRecursoPrazoLegal("N");
            doResponsavel("O campo \"Foi Respeitado o Prazo Legal para Interposição do Recurso\"");
        }
        if (auto resultado = InteiroDosDigitos(TextoDoCampo(aux.field("RecursoResultado")))) {
            recurso->SetRecursoResultado(static_cast<std::int32_t>(*resultado));
        } else {
            recurso->SetRecursoResultado(0);
            doResponsavel("O campo \"Resultado do Recurso (Interposição de Recurso)\"");
        }
    }
    aux.close();
}

void Registro::fechamento(lic::IXMLRegistroPrecosNao1_t& e)
{
    // The exception among the required answers: when it is missing only the message is logged, and
    // no placeholder is written.
    if (CampoPresente(c("SessaoPublica")))
        e->SetSessaoPublica(SimNao(t("SessaoPublica")));
    else
        log("Licitação: O campo \"Sessão Pública\"" + Vazio);
    const std::string publicacao = "Licitação: A \"Data da publicação (Procedimento comprovação da publicação da ";
    // Only "N" excuses the publication. An empty answer still expects the date, so a null one
    // gives the placeholder and a message; the award that follows works the same way.
    if (Trim(t("HOUVEPUBLIC_HOM_TCE")) != "N")
        e->SetHomologacaoPublicacaoDt(data(c("HomologacaoPublicacaoDt"), publicacao + "homologação)\"" + Vazio));
    if (Trim(t("HOUVEPUBLIC_ADJ_TCE")) != "N")
        e->SetAdjudicacaoDt(data(c("AdjudicacaoDt"), publicacao + "adjudicação)\"" + Vazio));
    auto autorizacao = e->GetAutorizacao();
    const std::string secretaria = Trim(t("AutoSecretEstDL4116596"));
    if (secretaria.empty()) {
        // "NA" marks a missing answer and keeps it distinct from a stored "N".
        autorizacao->SetExisteAutorizacaoSecretEstadualDL4116596("NA");
        log("Licitação: A \"Autorização da Secretaria da Fazenda e Planejamento\"" + Vazio);
    } else {
        autorizacao->SetExisteAutorizacaoSecretEstadualDL4116596(secretaria);
    }
    // The target is the authorisation element, not the bid's entry, although the value comes from
    // the bid's row.
    EscreveElementos(r_, *autorizacao, bid_, Autorizacoes);
    // A situation without digits is sent as 0 and is not reported here.
    e->SetSituacaoLicitacao(static_cast<std::int32_t>(InteiroDosDigitos(Trim(t("SituacaoLicitacao"))).value_or(0)));
    EscreveElementos(r_, *no_, bid_, DataSituacao);
    e->SetDescricaoSituacaoLicitacao(Trim(t("DescricaoSituacaoLicitacao")));
}

}  // namespace

// No exception is caught on the way, so a failing query leaves the entry partly filled and reaches
// the caller.
void PreencheLicRegNao1(PreenchimentoLicitacao& registro) { Registro(registro).preenche(); }

}  // namespace audesp
