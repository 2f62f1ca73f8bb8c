/*
 * Fills the entry of one direct contracting, a waiver or a non-requirement, from the current bid
 * row. The work is done by a short-lived object that holds the record, the bid's dataset and the
 * function that writes the object section, and runs its sections in the order of the document.
 * Agreements and financing come from further queries on the record's first auxiliary dataset,
 * opened and closed one after another. Missing values become placeholders with a message, while a
 * number that cannot be converted ends the filling of that bid.
 */
#include "procurement/GeraLicDispInex.h"

#include <optional>
#include <string>
#include <string_view>

#include "common/ErroConversao.h"
#include "common/Formatacao.h"
#include "common/Texto.h"
#include "procurement/FundamentoLegal.h"
#include "procurement/GeradorLicitacao.h"
#include "procurement/SecoesLicitacao.h"
#include "procurement/TAUDESP_LicSQL.h"

namespace audesp {

namespace {

namespace lic = AUDESP4_LIC_REG_NAO3_2018_A;

// The message pieces are joined in a fixed way: an opening such as Licitação: O "Valor, then
// Recursos, which closes the quotes, then this one. An opening that ends with its own quote must
// not be followed by Recursos.
const std::string Vazio = " não pode ser vazio para o Processo Licitatório: ";
const std::string Recursos = " da Declaração de Existência de Recursos\"";
const std::string Declaracao = "Licitação: A \"Declaração de disponibilidade de documentos\"";

// The integer of "0" and the text's digits; none when it has no digit. Throws ErroConversao for digits
// beyond a 32-bit integer (the court's integers), never a cut value.
std::optional<std::int32_t> inteiro32(std::string_view texto)
{
    // The range test comes before the cast, which would otherwise change the number silently:
    // "2147483647" passes and "2147483648" throws.
    const auto valor = InteiroDosDigitos(texto);
    if (!valor) return std::nullopt;
    if (*valor > INT32_MAX) throw ErroConversao::Inteiro(DigitosDe(texto));
    return static_cast<std::int32_t>(*valor);
}

// The text a conversion error quotes ("'123' is not a valid integer value" gives 123).
std::string valorCitado(std::string_view mensagem)
{
    // The last quote is searched, so a quote inside the value survives: '1'2' at the start of a
    // message gives 1'2. A message whose only quote is the opening one has fim equal to 0 and is
    // returned whole, as is one that does not begin with a quote.
    const auto fim = mensagem.rfind('\'');
    if (mensagem.starts_with('\'') && fim != std::string_view::npos && fim > 0)
        return std::string(mensagem.substr(1, fim - 1));
    return std::string(mensagem);
}

class Registro {
public:
    // Only references are kept, so the record and its main dataset must outlive this object, and
    // the dataset must not move during the fill.
    Registro(PreenchimentoLicitacao& r, PreencheObjeto objeto) : r_(r), bid_(r.principal()), objeto_(objeto) {}

    void preenche()
    {
        auto e = r_.raiz()->As<lic::TXMLLicitacao>()->GetRegistroPrecosNao3()->Add();
        // What was written before a conversion error stays in the document, and the sections after
        // it are not run. Only ErroConversao is caught, so a failing query still reaches the
        // caller.
        try {
            objeto(e);
            ratificacao(e);
            recursos(e);
            lrf(e);
            parecerEAudiencia(e);
            modalidade(e);
            declaracoes(e);
        } catch (const ErroConversao& erro) {
            log("Licitação: O valor \"" + valorCitado(erro.what()) +
                "\" não é um número válido para o Tribunal no Processo Licitatório: ");
        }
    }

private:
    const db::Field& c(std::string_view nome) { return bid_.field(nome); }
    // The text as read, for values passed on or compared exactly; aparado() serves the comparisons
    // that ignore blanks around the text.
    std::string t(std::string_view nome) { return TextoDoCampo(c(nome)); }
    std::string aparado(std::string_view nome) { return Trim(t(nome)); }
    int numlic() { return c("NUMLIC").asInteger(); }
    void log(const std::string& mensagem) { r_.log(mensagem); }

    // A date as YYYY-MM-DD; a null one "0001-01-01" and the message.
    std::string data(const db::Field& campo, const std::string& mensagem)
    {
        // The caller gives the message without its ending, because Vazio is added here; the same
        // holds for dinheiro(), simNao() and ano().
        if (!campo.isNull()) return campo.asDate().toISO();
        log(mensagem + Vazio);
        return "0001-01-01";
    }
    // An amount with two decimals; an empty one "0" and the message.
    std::string dinheiro(const db::Field& campo, const std::string& mensagem)
    {
        if (CampoPresente(campo)) return FormataDecimal(campo, 2);
        log(mensagem + Vazio);
        return "0";
    }
    // "S" for a trimmed "S", "N" for another text, "N" and the message for an empty one.
    std::string simNao(const db::Field& campo, const std::string& mensagem)
    {
        const std::string valor = SimNao(TextoDoCampo(campo));
        if (!valor.empty()) return valor;
        log(mensagem + Vazio);
        return "N";
    }
    std::int32_t ano(const db::Field& campo, const std::string& mensagem)
    {
        // The year is built from the digits of the text, so "2021" gives 2021 and a text without
        // digits gives 0 and the message. Too large a number throws and ends the bid's fill.
        if (auto valor = inteiro32(TextoDoCampo(campo))) return *valor;
        log(mensagem + Vazio);
        return 0;
    }

    void objeto(lic::IXMLRegistroPrecosNao3_t& e);
    void ratificacao(lic::IXMLRegistroPrecosNao3_t& e);
    void recursos(lic::IXMLRegistroPrecosNao3_t& e);
    void convenios(lic::IXMLExistenciaRecursosSim_t_tag& r, bool estadual);
    void financiamentos(lic::IXMLExistenciaRecursosSim_t_tag& r);
    void lrf(lic::IXMLRegistroPrecosNao3_t& e);
    void parecerEAudiencia(lic::IXMLRegistroPrecosNao3_t& e);
    void modalidade(lic::IXMLRegistroPrecosNao3_t& e);
    void declaracoes(lic::IXMLRegistroPrecosNao3_t& e);

    PreenchimentoLicitacao& r_;
    db::TClientDataSet& bid_;
    PreencheObjeto objeto_;
};

void Registro::objeto(lic::IXMLRegistroPrecosNao3_t& e)
{
    // An empty kind is logged and the object is left out. A kind that is neither empty nor one of
    // the three texts writes nothing and logs nothing.
    const std::string compra = aparado("COMPRA");
    if (compra.empty()) log("Licitação: O \"Tipo de Objeto\"" + Vazio);
    if (compra == "COMPRASERVICOS")
        objeto_(r_, e, ObjetoDispInex::ComprasServicos);
    else if (compra == "COMPRASERVICOSTI")
        objeto_(r_, e, ObjetoDispInex::ComprasServicosTI);
    else if (compra == "OBRA")
        objeto_(r_, e, ObjetoDispInex::Obras);
}

void Registro::ratificacao(lic::IXMLRegistroPrecosNao3_t& e)
{
    // Any text other than "S", an empty one included, takes the second form, which carries the
    // closing date in place of the publication date.
    if (aparado("PublicacaoAtoRatificacao") == "S") {
        e->SetPublicacaoAtoRatificacaoDt(data(c("PublicacaoAtoRatificacaoDt"),
                                              "Licitação: A \"Data da publicação da ratificação (Publicação do ato "
                                              "de ratificação da contratação direta)\""));
        return;
    }
    auto nao = e->GetPublicacaoAtoRatificacaoNao();
    nao->SetPublicacaoAtoRatificacao("N");
    nao->SetDataFinalizacaoProcesso(data(c("DataFinalizacaoProcesso"), "Licitação: A \"Data do Encerramento\""));
}

void Registro::recursos(lic::IXMLRegistroPrecosNao3_t& e)
{
    // The flags are compared as stored: " S" or "s" is no source.
    const auto sim = [&](std::string_view coluna) { return t(coluna) == "S"; };
    // This list must name every source tested below. A flag handled there but absent here would be
    // lost when it is the only one set, since the section would already have been closed with "N".
    const bool algum = sim("recurso_tesouro") || sim("recurso_fundo_especial") || sim("recurso_adm_indireta") ||
                       sim("recurso_estadual") || sim("recurso_federal") || sim("recurso_operacao_credito") ||
                       sim("outras_fontes") || sim("EMENDAPARLAMENT_IND");
    if (!algum) {
        e->SetExistenciaRecursosNao("N");
        return;
    }
    auto r = e->GetExistenciaRecursosSim();
    r->SetExistenciaRecursosValor(dinheiro(c("ExistenciaRecursosValor"), "Licitação: O \"Valor" + Recursos));
    r->SetExistenciaRecursosDt(data(c("ExistenciaRecursosDt"), "Licitação: A \"Data" + Recursos));
    // The sources are written in document order, not in the order of the list above: the state
    // agreements come between the treasury and the special funds, the federal ones after the
    // indirect administration.
    if (sim("recurso_tesouro")) r->SetTesouro("S");
    if (sim("recurso_estadual")) convenios(r, true);
    if (sim("recurso_fundo_especial")) r->SetRecursosPropriosFundosEspeciais("S");
    if (sim("recurso_adm_indireta")) r->SetRecursosPropriosAdministracaoIndireta("S");
    if (sim("recurso_federal")) convenios(r, false);
    if (sim("outras_fontes")) {
        const std::string especificacao = "Licitação: A \"Especificação das Outras Fontes de Recursos" + Recursos;
        const std::string descricao = t("OutrasFontesDescricao");
        if (Trim(descricao).empty()) {
            r->SetOutrasFontesDescricao("0");
            log(especificacao + Vazio);
        } else if (ContaCaracteres(Trim(descricao)) > 100) {
            r->SetOutrasFontesDescricao("0");
            log(especificacao + " não pode conter mais que 100 caracteres para o Processo Licitatório: ");
        } else {
            r->SetOutrasFontesDescricao(descricao);
        }
    }
    if (sim("recurso_operacao_credito")) financiamentos(r);
    if (sim("EMENDAPARLAMENT_IND")) r->SetEmendasParlamentaresIndividuais("S");
}

// A state agreement's number loses its leading zeros ("05" is 5); a federal one keeps them behind a
// "0" ("05" is 005). Either is read from its digits alone ("1/5" is 15).
void Registro::convenios(lic::IXMLExistenciaRecursosSim_t_tag& r, bool estadual)
{
    // This word serves the messages and the column names alike: "Convenio" + "Estadual" + "Num"
    // reads ConvenioEstadualNum. Changing its spelling would break the column lookup.
    const std::string esfera = estadual ? "Estadual" : "Federal";
    db::TClientDataSet& aux = r_.aux1();
    r_.abre(aux, estadual ? TAUDESP_LicSQL::sql_convenioEstadualLic(numlic())
                          : TAUDESP_LicSQL::sql_convenioFederalLic(numlic()));
    // A source that is flagged but has no agreement gives this message only; the loop below adds
    // no item.
    if (aux.isEmpty())
        log("Licitação: Pelo menos um Recurso de Convênio " + esfera +
            " deve ser informado para o Processo Licitatório: ");
    // Reads the row on which aux stands at the moment of the call, so it must be called inside the
    // loop.
    const auto numero = [&](lic::IXMLNumeroConvenio4_t_tag n) {
        const std::string digitos = DigitosDe(TextoDoCampo(aux.field("Convenio" + esfera + "Num")));
        if (digitos.empty()) {
            n->SetNumero("0");
            log("Licitação: O \"Número do Convênio " + esfera + Recursos + Vazio);
        } else if (estadual) {
            // "0070" gives "70". A number made only of zeros has no other digit to start from and
            // becomes "0", without a message.
            const auto primeiro = digitos.find_first_not_of('0');
            n->SetNumero(primeiro == std::string::npos ? "0" : digitos.substr(primeiro));
        } else {
            n->SetNumero("0" + digitos);
        }
        n->SetAno(ano(aux.field("Convenio" + esfera + "Ano"), "Licitação: O \"Ano do Convênio " + esfera + Recursos));
    };
    const std::string repasse = "Licitação: O \"Valor do Repasse do Convênio " + esfera + Recursos;
    const std::string contrapartida = "Licitação: O \"Valor da Contapartida do Convênio " + esfera + Recursos;
    for (aux.first(); !aux.eof(); aux.next()) {
        // The transfer columns follow the pattern with the full word, but the counterpart columns
        // shorten it to Est and Fed, so those names are spelled out.
        const std::string valorRepasse = "RepasseConvenio" + esfera + "Valor";
        const std::string colunaContrapartida =
            estadual ? "ContrapartidaConvenioEstValor" : "ContrapartidaConvenioFedValor";
        if (estadual) {
            auto item = r->GetTransferenciasConveniosEstaduais()->Add();
            numero(item->GetConvenioEstadualNum());
            item->SetRepasseConvenioEstadualValor(dinheiro(aux.field(valorRepasse), repasse));
            item->SetContrapartidaConvenioEstadualValor(dinheiro(aux.field(colunaContrapartida), contrapartida));
        } else {
            auto item = r->GetConvenioFederal()->Add();
            numero(item->GetConvenioFederalNum());
            item->SetRepasseConvenioFederalValor(dinheiro(aux.field(valorRepasse), repasse));
            item->SetContrapartidaConvenioFederalValor(dinheiro(aux.field(colunaContrapartida), contrapartida));
        }
    }
    // The financing query uses the same auxiliary dataset later in the record, so its rows are
    // finished with here.
    aux.close();
}

void Registro::financiamentos(lic::IXMLExistenciaRecursosSim_t_tag& r)
{
    db::TClientDataSet& aux = r_.aux1();
    r_.abre(aux, TAUDESP_LicSQL::sql_financiamentoLic(numlic()));
    if (aux.isEmpty())
        log("Licitação: Pelo menos um Recurso de Financiamento deve ser informado para o Processo Licitatório: ");
    // Each financing row gives one item even when all its values are missing; the gaps become "0"
    // or 0 with one message each.
    for (aux.first(); !aux.eof(); aux.next()) {
        auto item = r->GetOperacoesCredito()->Add();
        if (CampoPresente(aux.field("AgenteFinanceiro"))) {
            item->SetAgenteFinanceiro(TextoDoCampo(aux.field("AgenteFinanceiro")));
        } else {
            item->SetAgenteFinanceiro("0");
            log("Licitação: O \"Nome do Agente Financeiro" + Recursos + Vazio);
        }
        const std::string numero = Trim(TextoDoCampo(aux.field("ContratoFinanciamentoNum")));
        if (numero.empty()) log("Licitação: O \"Número do Contrato de Financiamento" + Recursos + Vazio);
        // Unlike the agreement numbers, this one keeps letters and punctuation; only the blanks
        // around it are removed.
        item->SetContratoFinanciamentoNum(numero.empty() ? "0" : numero);
        item->SetContratoFinanciamentoAno(
            ano(aux.field("ContratoFinanciamentoAno"), "Licitação: O \"Ano do Contrato de Financiamento" + Recursos));
        item->SetRepasseContratoFinanciamentoValor(dinheiro(
            aux.field("RepasseContratoFinancValor"), "Licitação: O \"Valor do Repasse de Financiamento" + Recursos));
    }
    aux.close();
}

void Registro::lrf(lic::IXMLRegistroPrecosNao3_t& e)
{
    const std::string lrf = "Licitação: As \"LRF - ";
    // The kind decides which group of questions is written, and only the columns of that group are
    // checked. Kind "16" does not report a missing MetasResultado, for instance. A text other than
    // the three known ones writes no element and no message.
    const std::string especie = aparado("LRF");
    if (especie.empty()) {
        log("Licitação: A \"Espécie de despesa da LRF\"" + Vazio);
    } else if (especie == "16") {
        auto a = e->GetArtigo16();
        a->SetArtigo16("S");
        a->SetEstimativaTrienal(simNao(c("EstimativaTrienal"), lrf + "Estimativa trienal\""));
        a->SetAdequacaoPlano(simNao(c("AdequacaoPlano"), lrf + "Adequação ao planejamento\""));
    } else if (especie == "17") {
        auto a = e->GetArtigo17();
        a->SetArtigo17("S");
        a->SetMetasResultado(simNao(c("MetasResultado"), lrf + "Metas de resultado\""));
        a->SetMedidasCompensacao(simNao(c("MedidasCompensacao"), lrf + "Medidas de compensação\""));
        a->SetPrevisaoPpaLdo(simNao(c("PrevisaoPpaLdo"), lrf + "Previsão no PPA e na LDO\""));
    } else if (especie == "NE") {
        e->SetNaoSeEnquadra("S");
    }
}

void Registro::parecerEAudiencia(lic::IXMLRegistroPrecosNao3_t& e)
{
    // The opinion is written as stored, without being reduced to "S" or "N" as simNao() does.
    if (CampoPresente(c("ParecerTecnicoJuridico"))) {
        e->SetExisteParecerTecnicoJuridico(t("ParecerTecnicoJuridico"));
    } else {
        e->SetExisteParecerTecnicoJuridico("N");
        log("Licitação: O \"Parecer técnico-jurídico\"" + Vazio);
    }
    // Without a hearing the date column is not read, so an empty date is reported only when
    // AudienciaPublica is "S".
    if (aparado("AudienciaPublica") != "S")
        e->SetAudienciaPublicaProcLicNao("N");
    else
        e->SetAudienciaPublicaProcLicDt(data(c("AudienciaPublicaDt"), "Licitação: A \"Data da audiência pública\""));
}

// The element of each group, per kind of direct contracting; the first is where a basis outside the
// court's table goes.
template <class Contratacao>
struct ElementoDoGrupo {
    std::string_view grupo;
    // Pointer to the setter that stores a 32-bit code in the article element of this group.
    void (Contratacao::*grava)(std::int32_t);
};

// Stores the code through the setter of the matching group, or through the first row when no group
// matches. The table is taken as a real array, which cannot be empty, so that first row exists.
template <class Contratacao, std::size_t N>
void fundamento(Contratacao& contratacao, const ElementoDoGrupo<Contratacao> (&elementos)[N], std::string_view grupo,
                std::int32_t codigo)
{
    for (const auto& e : elementos)
        if (e.grupo == grupo) return (contratacao.*e.grava)(codigo);
    (contratacao.*elementos[0].grava)(codigo);
}

void Registro::modalidade(lic::IXMLRegistroPrecosNao3_t& e)
{
    using Dispensa = lic::TXMLContratacaoDiretaDispensaLicitacao_t;
    using Inex = lic::TXMLContratacaoDiretaInexigibilidadeLicitacao_t;
    // The first row of each table is also the fallback, so reordering the rows would move the
    // codes of unmatched bases to another article.
    static const ElementoDoGrupo<Dispensa> DeDispensa[] = {{GrupoLei8666Art24, &Dispensa::SetFundamentoLei8666Art24},
                                                           {GrupoLei14133Art75, &Dispensa::SetFundamentoLei14133Art75},
                                                           {GrupoLei13303Art29, &Dispensa::SetFundamentoLei13303Art29}};
    static const ElementoDoGrupo<Inex> DeInexigibilidade[] = {{GrupoLei8666Art25, &Inex::SetFundamentoLei8666Art25},
                                                              {GrupoLei14133Art74, &Inex::SetFundamentoLei14133Art74},
                                                              {GrupoLei13303Art30, &Inex::SetFundamentoLei13303Art30}};

    const std::string modalidade = aparado("MODLICITACAO");
    if (modalidade.empty()) log("Licitação: O \"Enquadramento / Modalidade\"" + Vazio);
    const bool dispensa = modalidade == "DISPENSA";
    // Only the two kinds of direct contracting go further; another modality leaves the legal basis
    // out, and only an empty one has been logged.
    if (!dispensa && modalidade != "INEX") return;

    // The element is requested only when a code is ready to be stored, and every path from here on
    // calls this exactly once.
    const auto grava = [&](std::string_view grupo, std::int32_t codigo) {
        if (dispensa) {
            auto d = e->GetContratacaoDiretaDispensaLicitacao();
            d->SetModalidadeLicitacao(10);
            fundamento(*d, DeDispensa, grupo, codigo);
        } else {
            auto i = e->GetContratacaoDiretaInexigibilidadeLicitacao();
            i->SetModalidadeLicitacao(11);
            fundamento(*i, DeInexigibilidade, grupo, codigo);
        }
    };
    // Two columns take part: ARTIGO_INCISO shows whether a basis was given and is quoted in the
    // message, while FundamentoLeiArtigo is the one looked up for group and code.
    const std::string artigo = aparado("ARTIGO_INCISO");
    if (artigo.empty()) {
        grava({}, 0);
        log("Licitação: O \"Artigo / Inciso\"" + Vazio);
        return;
    }
    const Fundamento f = FundamentoLegal(t("FundamentoLeiArtigo"));
    // A basis that was given but has no code is not an error: a waiver gets 903 and a
    // non-requirement 904, with no message.
    if (f.codigo.empty()) {
        grava({}, dispensa ? CodigoFundamentoPadraoDispensa : CodigoFundamentoPadraoInexigibilidade);
        return;
    }
    // Equality here means a mismatch. For a waiver dispensa is true, so a non-requirement group
    // gives true == true; for a non-requirement it is false, so a waiver group gives false ==
    // false.
    if (GrupoDeInexigibilidade(f.grupo) == dispensa) {
        // A basis of the other kind would land under the article of this one with its code.
        grava({}, 0);
        log("Licitação: O \"Artigo / Inciso\" \"" + artigo + "\" é de " +
            (dispensa ? "inexigibilidade e não pode fundamentar a dispensa"
                      : "dispensa e não pode fundamentar a inexigibilidade") +
            " do Processo Licitatório: ");
        return;
    }
    // Reached only with a code that is not empty and a group of the bid's own kind.
    grava(f.grupo, *inteiro32(f.codigo));
}

void Registro::declaracoes(lic::IXMLRegistroPrecosNao3_t& e)
{
    // Only the presence of a justification is sent, not its text, and a missing one is answered
    // "N" without a message.
    e->SetExisteJustificativaContratacaoDireta(CampoPresente(c("JustificativaContratacaoDireta")) ? "S" : "N");
    e->SetTrataContratacaoFundArt3Resolucao072014(simNao(c("Art3Resolucao072014Comprovacao"), Declaracao));
    auto autorizacao = e->GetAutorizacao();
    const std::string secretaria = aparado("AutoSecretEstDL4116596");
    // The stored answer is passed on after trimming. A missing one becomes "NA" and not "N", so
    // that it is not taken for a refusal.
    if (secretaria.empty()) {
        autorizacao->SetExisteAutorizacaoSecretEstadualDL4116596("NA");
        log("Licitação: A \"Autorização da Secretaria da Fazenda e Planejamento\"" + Vazio);
    } else {
        autorizacao->SetExisteAutorizacaoSecretEstadualDL4116596(secretaria);
    }
    autorizacao->SetExisteAutorizacaoResolucao7_2014(simNao(c("AutorizacaoResolucao7_2014"), Declaracao));
}

}  // namespace

void PreencheLicDispInexCom(PreenchimentoLicitacao& registro, PreencheObjeto objeto)
{
    // The function given is called without a null test as soon as COMPRA holds one of the three
    // known kinds, so it must point to a real function.
    Registro(registro, objeto).preenche();
}

void PreencheLicDispInex(PreenchimentoLicitacao& registro)
{
    PreencheLicDispInexCom(registro, &PreencheObjetoDispInex);
}

}  // namespace audesp
