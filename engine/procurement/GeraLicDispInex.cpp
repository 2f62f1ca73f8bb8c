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
#include "procurement/SecoesObjeto.h"
#include "procurement/TAUDESP_LicSQL.h"

namespace audesp {

namespace {

namespace lic = AUDESP4_LIC_REG_NAO3_2018_A;

const std::string Vazio = " não pode ser vazio para o Processo Licitatório: ";
const std::string Declaracao = "Licitação: A \"Declaração de disponibilidade de documentos\"";

// The text a conversion error quotes ("'123' is not a valid integer value" gives 123).
std::string valorCitado(std::string_view mensagem)
{
    const auto fim = mensagem.rfind('\'');
    if (mensagem.starts_with('\'') && fim != std::string_view::npos && fim > 0)
        return std::string(mensagem.substr(1, fim - 1));
    return std::string(mensagem);
}

class Registro {
public:
    Registro(PreenchimentoLicitacao& r, PreencheObjeto objeto) : r_(r), bid_(r.principal()), objeto_(objeto) {}

    void preenche()
    {
        auto e = r_.raiz()->As<lic::TXMLLicitacao>()->GetRegistroPrecosNao3()->Add();
        try {
            objeto(e);
            ratificacao(e);
            ExistenciaDeRecursos(r_, e);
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
    std::string t(std::string_view nome) { return TextoDoCampo(c(nome)); }
    std::string aparado(std::string_view nome) { return Trim(t(nome)); }
    void log(const std::string& mensagem) { r_.log(mensagem); }

    // A date as YYYY-MM-DD; a null one "0001-01-01" and the message.
    std::string data(const db::Field& campo, const std::string& mensagem)
    {
        if (!campo.isNull()) return campo.asDate().toISO();
        log(mensagem + Vazio);
        return "0001-01-01";
    }
    // "S" for a trimmed "S", "N" for another text, "N" and the message for an empty one.
    std::string simNao(const db::Field& campo, const std::string& mensagem)
    {
        const std::string valor = SimNao(TextoDoCampo(campo));
        if (!valor.empty()) return valor;
        log(mensagem + Vazio);
        return "N";
    }

    void objeto(lic::IXMLRegistroPrecosNao3_t& e);
    void ratificacao(lic::IXMLRegistroPrecosNao3_t& e);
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

void Registro::lrf(lic::IXMLRegistroPrecosNao3_t& e)
{
    const std::string lrf = "Licitação: As \"LRF - ";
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
    if (CampoPresente(c("ParecerTecnicoJuridico"))) {
        e->SetExisteParecerTecnicoJuridico(t("ParecerTecnicoJuridico"));
    } else {
        e->SetExisteParecerTecnicoJuridico("N");
        log("Licitação: O \"Parecer técnico-jurídico\"" + Vazio);
    }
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
    void (Contratacao::*grava)(std::int32_t);
};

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
    static const ElementoDoGrupo<Dispensa> DeDispensa[] = {{GrupoLei8666Art24, &Dispensa::SetFundamentoLei8666Art24},
                                                           {GrupoLei14133Art75, &Dispensa::SetFundamentoLei14133Art75},
                                                           {GrupoLei13303Art29, &Dispensa::SetFundamentoLei13303Art29}};
    static const ElementoDoGrupo<Inex> DeInexigibilidade[] = {{GrupoLei8666Art25, &Inex::SetFundamentoLei8666Art25},
                                                              {GrupoLei14133Art74, &Inex::SetFundamentoLei14133Art74},
                                                              {GrupoLei13303Art30, &Inex::SetFundamentoLei13303Art30}};

    const std::string modalidade = aparado("MODLICITACAO");
    if (modalidade.empty()) log("Licitação: O \"Enquadramento / Modalidade\"" + Vazio);
    const bool dispensa = modalidade == "DISPENSA";
    if (!dispensa && modalidade != "INEX") return;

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
    const std::string artigo = aparado("ARTIGO_INCISO");
    if (artigo.empty()) {
        grava({}, 0);
        log("Licitação: O \"Artigo / Inciso\"" + Vazio);
        return;
    }
    const Fundamento f = FundamentoLegal(t("FundamentoLeiArtigo"));
    if (f.codigo.empty()) {
        grava({}, dispensa ? CodigoFundamentoPadraoDispensa : CodigoFundamentoPadraoInexigibilidade);
        return;
    }
    if (GrupoDeInexigibilidade(f.grupo) == dispensa) {
        // A basis of the other kind would land under the article of this one with its code.
        grava({}, 0);
        log("Licitação: O \"Artigo / Inciso\" \"" + artigo + "\" é de " +
            (dispensa ? "inexigibilidade e não pode fundamentar a dispensa"
                      : "dispensa e não pode fundamentar a inexigibilidade") +
            " do Processo Licitatório: ");
        return;
    }
    grava(f.grupo, *Inteiro32DosDigitos(f.codigo));
}

void Registro::declaracoes(lic::IXMLRegistroPrecosNao3_t& e)
{
    e->SetExisteJustificativaContratacaoDireta(CampoPresente(c("JustificativaContratacaoDireta")) ? "S" : "N");
    e->SetTrataContratacaoFundArt3Resolucao072014(simNao(c("Art3Resolucao072014Comprovacao"), Declaracao));
    auto autorizacao = e->GetAutorizacao();
    const std::string secretaria = aparado("AutoSecretEstDL4116596");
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
    Registro(registro, objeto).preenche();
}

void PreencheLicDispInex(PreenchimentoLicitacao& registro)
{
    PreencheLicDispInexCom(registro, &PreencheObjetoDispInex);
}

}  // namespace audesp
