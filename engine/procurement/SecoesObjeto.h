#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/Texto.h"
#include "dbclient/TClientDataSet.h"
#include "procurement/GeradorLicitacao.h"
#include "procurement/SecoesLicitacao.h"
#include "procurement/TAUDESP_LicSQL.h"

namespace audesp {

// The object sections of the bid documents (purchases and services, the same of information
// technology, works and engineering), written once over the node classes of each document and read
// from the current bid of the main query: the object code, the lots with their items, budget lines
// and quotations, the notice with its publications and guarantee, the samples, and for works the
// kinds, places and quotations of each lot and the technical visit. Every missing or invalid value
// is a placeholder and a memo line. The first auxiliary query holds the lots, then the
// publications; the second the items, kinds, places and quotations of one lot; both are left
// closed. Throws what a query throws (db::DbError).

// What differs between the documents in their object sections (a section whose class has a notice,
// "Edital", gets it after its lots).
struct ParametrosObjeto {
    // The date of a supplier's summed quotation of a works lot judged globally or by lot.
    DataDoGrupo dataDoGrupo = DataDoGrupo::UltimaLinha;
};

// Opens the lots of the bid, by its judging kind, in the first auxiliary query (a memo line when it
// has none) and gives the judging kind.
std::string AbreLotes(PreenchimentoLicitacao& r, int numlic);

// The court's 32-bit integer of "0" and the digits of the text; none without digits or when they
// do not fit (never a cut value, never an exception).
std::optional<std::int32_t> InteiroQueCabe(std::string_view texto);

// The object code of the bid (ObjetoLicitacao as a code number), 0 and a memo line without digits or
// with digits beyond the court's integers.
std::int32_t ObjetoDaLicitacao(PreenchimentoLicitacao& r);

// The items of a purchase lot (the first auxiliary query on its row): one "LoteCompostoItensSim" per
// item, with its quotations when the lot has any ("OrcamentoItemNao" N otherwise).
template <class Lote>
void ItensDoLote(PreenchimentoLicitacao& r, Lote lote, const std::string& tipoLic, int numlic, int itemp, bool cotado)
{
    db::TClientDataSet& linhas = r.aux2();
    r.abre(linhas, TAUDESP_LicSQL::sql_loteItemFichaCotacao(cotado ? "S" : "N", tipoLic, numlic, itemp));
    std::string itemAnterior;
    bool primeiro = true;
    decltype(lote->GetLoteCompostoItensSim()->Add()) item;
    for (linhas.first(); !linhas.eof(); linhas.next()) {
        const std::string numero = Trim(TextoDoCampo(linhas.field("ITEM")));
        if (primeiro || numero != itemAnterior) {
            primeiro = false;
            itemAnterior = numero;
            item = lote->GetLoteCompostoItensSim()->Add();
            const std::string produto =
                Trim(RemoveCaracteresEspeciais(RemoveAcentos(TextoDoCampo(linhas.field("Produto")))));
            item->SetProduto(Trim(PrimeirosCaracteres(produto, 100)));
            item->SetQuantidade(Quantidade5(linhas.field("Quantidade")));
            item->SetUnidadeMedida(Trim(TextoDoCampo(linhas.field("UnidadeMedida"))));
            PreencheClassificacao(r, item->GetClassificacaoEconomica(), linhas);
            if (!cotado) item->SetOrcamentoItemNao("N");
        }
        if (cotado) OrcamentoDaLinha(r, item->GetOrcamentoItemSim()->Add(), linhas);
    }
    linhas.close();
}

// The purchase lots of the bid under `bloco` ("Lote" of a purchase section), by its judging kind.
template <class Bloco>
void LotesDeCompra(PreenchimentoLicitacao& r, Bloco bloco)
{
    const int numlic = r.principal().field("NUMLIC").asInteger();
    const std::string tipoLic = AbreLotes(r, numlic);
    db::TClientDataSet& lotes = r.aux1();
    for (lotes.first(); !lotes.eof(); lotes.next()) {
        auto lote = bloco->GetLote()->Add();
        CabecalhoDoLote(lote, lotes);
        lote->SetQuantidade(Quantidade5(lotes.field("Quantidade")));
        lote->SetUnidadeMedida(Trim(TextoDoCampo(lotes.field("UnidadeMedida"))));
        const std::string execucao = DigitosDe(TextoDoCampo(lotes.field("TipoExecucao")));
        if (execucao.empty()) {
            lote->SetTipoExecucao("0");
            r.log("Licitação: O \"Tipo de Execução\" do Lote / Item" + NaoPodeSerVazio);
        } else {
            lote->SetTipoExecucao(execucao);
        }
        PreencheClassificacao(r, lote->GetClassificacaoEconomica(), lotes);
        lote->SetOrcamentoLoteNao("N");
        const bool cotado = !lotes.field("TEM_COTACAO").isNull() && lotes.field("TEM_COTACAO").asInteger() > 0;
        ItensDoLote(r, lote, tipoLic, numlic, lotes.field("ITEMP").asInteger(), cotado);
    }
    lotes.close();
}

// A text of the bid row written as read when present, else "0" and a memo line (the message is
// `rotulo` + " não pode ser vazio"; `limite` characters of the trimmed text at most, else "0" and
// the "mais que" message).
std::string TextoOuZero(PreenchimentoLicitacao& r, const db::Field& campo, const std::string& rotulo,
                        std::size_t limite = 0, const std::string& complemento = "o Processo Licitatório: ");

// Publications of the bid (the first auxiliary query), each in the entry `nova()` adds; nothing is
// touched without a row.
template <class NovaPublicacao>
void Publicacoes(PreenchimentoLicitacao& r, NovaPublicacao nova)
{
    db::TClientDataSet& linhas = r.aux1();
    r.abre(linhas, TAUDESP_LicSQL::sql_publicacaoLic(r.principal().field("NUMLIC").asInteger()));
    for (linhas.first(); !linhas.eof(); linhas.next()) {
        auto publicacao = nova();
        const std::string daPublicacao =
            "a publicação com código \"" + TextoDoCampo(linhas.field("CODPUBL")) + "\" do Processo Licitatório: ";
        publicacao->SetVeiculoPublicacao(
            static_cast<std::int32_t>(InteiroDosDigitos(TextoDoCampo(linhas.field("VeiculoPublicacao"))).value_or(0)));
        if (linhas.field("PublicacaoData").isNull()) {
            publicacao->SetPublicacaoData("0001-01-01");
            r.log("Licitação: A \"Data da Publicação\" não pode ser vazio para " + daPublicacao);
        } else {
            publicacao->SetPublicacaoData(linhas.field("PublicacaoData").asDate().toISO());
        }
        publicacao->SetPublicacaoDescr(TextoOuZero(r, linhas.field("PublicacaoDescr"),
                                                   "Licitação: O \"Detalhamento da Publicação\"", 100, daPublicacao));
        publicacao->SetPublicacaoOficial(TextoDoCampo(linhas.field("PublicacaoOficial")));
    }
    linhas.close();
}

// The publications of the notice, one "EditalPublicacao" each.
template <class Edital>
void PublicacoesDoEdital(PreenchimentoLicitacao& r, Edital edital)
{
    Publicacoes(r, [&] { return edital->GetEditalPublicacao()->Add(); });
}

// The administrative process number as read (blanks included) when it is at most eight digits; "0"
// and a memo line otherwise.
std::string NumeroDoProcesso(PreenchimentoLicitacao& r, const db::Field& campo);

// The amount in the two-decimal form when that form is above zero (a positive value below half a
// cent is written 0.00, which is no value); none otherwise.
std::optional<std::string> ValorPositivo(const db::Field& campo);

// The court's 32-bit integer of "0" and the digits of the text; none without digits. Throws
// ErroConversao for digits beyond its range, never a cut value.
std::optional<std::int32_t> Inteiro32DosDigitos(std::string_view texto);

// The process data of a section that has them ("DadosLicitacao"): the court's code of the bid (the
// step line then shows it done), the administrative process, the number of lots, the object, the
// justification, the estimated value, the publications of the accreditation and the subcontracting.
// Throws ErroConversao for a code or year beyond the court's integers.
template <class Bloco>
void DadosDaLicitacao(PreenchimentoLicitacao& r, Bloco bloco)
{
    if constexpr (requires { bloco->GetDadosLicitacao(); }) {
        const db::TClientDataSet& bid = r.principal();
        auto dados = bloco->GetDadosLicitacao();
        if (auto codigo = InteiroDosDigitos(TextoDoCampo(bid.field("CodigoLicitacao")))) {
            dados->SetCodigoLicitacao(*codigo);
            r.ponte().alteraStatus(StatusArquivo::Concluido);
        } else {
            dados->SetCodigoLicitacao(0);
            r.log("Licitação: O \"Código da Licitação do Tribunal\"" + NaoPodeSerVazio);
        }
        dados->SetNumeroProcessoAdm(NumeroDoProcesso(r, bid.field("NumeroProcessoAdm")));
        if (auto ano = Inteiro32DosDigitos(TextoDoCampo(bid.field("AnoProcessoAdm")))) {
            dados->SetAnoProcessoAdm(*ano);
        } else {
            dados->SetAnoProcessoAdm(0);
            r.log("Licitação: O \"Ano do Processo Administrativo\"" + NaoPodeSerVazio);
        }
        const int lotes = bid.field("QuantidadeLotes").isNull() ? 0 : bid.field("QuantidadeLotes").asInteger();
        dados->SetQuantidadeLotes(lotes >= 1 ? lotes : 0);
        if (lotes < 1) r.log("Licitação: Os Itens ou Lotes devem ser informados para o Processo Licitatório: ");
        dados->SetDescricaoObj(TextoOuZero(r, bid.field("DescricaoObjeto"), "Licitação: O \"Objeto\""));
        dados->SetJustificativaObj(
            TextoOuZero(r, bid.field("JustificativaContratacao"), "Licitação: A \"Justificativa para Contratação\""));
        if (auto valor = ValorPositivo(bid.field("TotalPrevistoLicValor"))) {
            dados->SetVlTotalLicitacao(*valor);
        } else {
            dados->SetVlTotalLicitacao("0");
            r.log("Licitação: O \"Valor Previsto\" não pode ser menor ou igual à zero para o Processo Licitatório: ");
        }
        Publicacoes(r, [&] { return dados->GetCredenciamento()->GetPublicacaoCredenciamento()->Add(); });
        dados->SetSubcontratacao(TextoDoCampo(bid.field("Subcontratacao")));
    }
}

// The notice of the section: number, date, publications and, when one is required, the guarantee.
template <class Bloco>
void PreencheEdital(PreenchimentoLicitacao& r, Bloco bloco)
{
    const db::TClientDataSet& bid = r.principal();
    auto edital = bloco->GetEdital();
    edital->SetEditalNumero(
        TextoOuZero(r, bid.field("EditalNumero"), "Licitação: O \"Número do Processo Licitatório\""));
    if (bid.field("EditalDt").isNull()) {
        edital->SetEditalDt("0001-01-01");
        r.log("Licitação: A \"Data do Edital / Ratificação\"" + NaoPodeSerVazio);
    } else {
        edital->SetEditalDt(bid.field("EditalDt").asDate().toISO());
    }
    PublicacoesDoEdital(r, edital);
    if (Trim(TextoDoCampo(bid.field("GarantiaEdital"))) != "S") return;
    edital->SetGarantiaEditalItem(TextoOuZero(
        r, bid.field("GarantiaEditalItem"), "Licitação: O \"Tópico do Item no Edital (Garantia para participação)\""));
    const auto valor = [&](std::string_view coluna, const std::string& rotulo) {
        if (CampoPresente(bid.field(coluna))) return NumeroDaSecao(bid.field(coluna), 2);
        r.log(rotulo + NaoPodeSerVazio);
        return std::string("0");
    };
    edital->SetGarantiaEditalValor(
        valor("GarantiaEditalValor", "Licitação: O \"Valor do Edital (Garantia para participação)\""));
    edital->SetGarantiaEditalPercente(
        valor("GarantiaEditalPercente", "Licitação: O \"Percentual do Valor (Garantia para participação)\""));
}

// "AmostraNao" N, or the notice's topic on the samples when they are required.
template <class Bloco>
void Amostras(PreenchimentoLicitacao& r, Bloco bloco)
{
    const db::TClientDataSet& bid = r.principal();
    if (Trim(TextoDoCampo(bid.field("POSSUI_AMOSTRA"))) != "S") {
        bloco->SetAmostraNao("N");
        return;
    }
    bloco->GetAmostra()->SetAmostrasItem(
        TextoOuZero(r, bid.field("AmostrasItem"), "Licitação: O \"Tópico do Item no Edital (Amostras)\"", 20));
}

// The eight questions of an IT purchase: "S" for S, "N" for any other answer, "N" and a memo line
// for none.
template <class Bloco>
void PerguntasDeTI(PreenchimentoLicitacao& r, Bloco bloco)
{
    const db::TClientDataSet& bid = r.principal();
    const auto resposta = [&](std::string_view coluna, std::string_view pergunta) {
        const std::string valor = SimNao(TextoDoCampo(bid.field(coluna)));
        if (!valor.empty()) return valor;
        r.log("Licitação: \"Compras e Serviços de TI - " + std::string(pergunta) + "\"" + NaoPodeSerVazio);
        return std::string("N");
    };
    bloco->SetFinalidadeEquipamento(
        resposta("FinalidadeEquipamento", "No pedido de compra, consta a finalidade da aquisição dos equipamentos"));
    bloco->SetCompatibilidadeCompuitadoresSistemas(
        resposta("CompatCompuSistemas", "Consta no pedido a necessidade de compatibilidade com os demais computadores "
                                        "e sistemas (parque de TI) do órgão"));
    bloco->SetPedidoSubstituicaoEquipamentoAntigos(
        resposta("PedSubEquipAntigos", "Consta no pedido substituição do equipamentos antigos por novos e há "
                                       "justificativa adequada para tal substituição"));
    bloco->SetPedidoNomesMarcas(resposta("PedidoNomesMarcas", "Consta no pedido nomes e marcas de equipamentos"));
    bloco->SetDescricaoTecnica(
        resposta("DescricaoTecnica",
                 "Consta no pedido informações sobre descrição técnica dos equipamentos para sua finalidade de uso"));
    bloco->SetSoftwareProprietario(
        resposta("SoftwareProprietario",
                 "Consta no pedido a necessidade de software proprietário do mesmo fabricante do equipamento"));
    bloco->SetManuaisEmPortugues(
        resposta("ManuaisEmPortugues",
                 "Consta no pedido a necessidade de manuais (impressos ou em mídia digital) em língua portuguesa"));
    bloco->SetCertificadoANATEL(
        resposta("CertificadoANATEL", "Consta no pedido a exigência de certificação ou homologação da ANATEL"));
}

// "ComprasServicos" or "ComprasServicosTI" (told apart by their object code element): the object
// code, the process data, the IT questions, the lots, the notice and the samples.
template <class Bloco>
void GeraComprasServicos(PreenchimentoLicitacao& r, Bloco bloco)
{
    constexpr bool deTI = requires { bloco->SetObjetoLicitacaoTI(0); };
    if constexpr (deTI)
        bloco->SetObjetoLicitacaoTI(ObjetoDaLicitacao(r));
    else
        bloco->SetObjetoLicitacao(ObjetoDaLicitacao(r));
    DadosDaLicitacao(r, bloco);
    if constexpr (deTI) PerguntasDeTI(r, bloco);
    LotesDeCompra(r, bloco);
    if constexpr (requires { bloco->GetEdital(); }) PreencheEdital(r, bloco);
    Amostras(r, bloco);
}

// The works lots of the bid under `obra`: number, description, execution kind, classification,
// kinds, places and quotations (a lot without any: "OrcamentoLoteNao" N and a memo line).
template <class Obra>
void LotesDeObra(PreenchimentoLicitacao& r, Obra obra, const ParametrosObjeto& parametros)
{
    const int numlic = r.principal().field("NUMLIC").asInteger();
    const std::string tipoLic = AbreLotes(r, numlic);
    db::TClientDataSet& lotes = r.aux1();
    for (lotes.first(); !lotes.eof(); lotes.next()) {
        auto lote = obra->GetLote()->Add();
        CabecalhoDoLote(lote, lotes);
        if (auto execucao = InteiroDosDigitos(TextoDoCampo(lotes.field("TipoExecucao")))) {
            lote->SetTipoExecucao(static_cast<std::int32_t>(*execucao));
        } else {
            lote->SetTipoExecucao(0);
            r.log("Licitação: O \"Tipo de Execução\" do Lote / Item" + NaoPodeSerVazio);
        }
        PreencheClassificacao(r, lote->GetClassificacaoEconomica(), lotes);
        const int itemp = lotes.field("ITEMP").asInteger();
        TiposDeObra(r, lote, numlic, itemp);
        LocalizacoesDaObra(r, lote, numlic, itemp);
        if (lotes.field("TEM_COTACAO").isNull() || lotes.field("TEM_COTACAO").asInteger() < 1) {
            lote->SetOrcamentoLoteNao("N");
            r.log("Licitação: O item \"" + TextoDoCampo(lotes.field("ITEMP")) +
                  "\" não possuí cotação informada para o Processo Licitatório: ");
        } else {
            CotacoesDaObra(r, lote, tipoLic, numlic, itemp, parametros.dataDoGrupo);
        }
    }
    lotes.close();
}

// The technical visit, when the bid requires one.
template <class Obra>
void VisitaTecnica(PreenchimentoLicitacao& r, Obra obra)
{
    const db::TClientDataSet& bid = r.principal();
    if (Trim(TextoDoCampo(bid.field("VISTATECNICA"))) != "S") return;
    auto visita = obra->GetVistaTecnica();
    const auto inteiro = [&](std::string_view coluna, const std::string& rotulo) {
        if (auto valor = InteiroQueCabe(TextoDoCampo(bid.field(coluna)))) return *valor;
        r.log(rotulo + NaoPodeSerVazio);
        return std::int32_t{0};
    };
    const std::int32_t empresas =
        inteiro("VTecQtidadeEmpresas", "Licitação: A \"Quantidade de empresa que realizaram visita técnica\"");
    visita->SetVTecQtidadeEmpresas(Trim(TextoDoCampo(bid.field("COMP"))) == "3" ? empresas : 0);
    if (CampoPresente(bid.field("VTecItemEdital"))) {
        visita->SetVTecItemEdital(
            std::to_string(InteiroDosDigitos(TextoDoCampo(bid.field("VTecItemEdital"))).value_or(0)));
    } else {
        visita->SetVTecItemEdital("0");
        r.log("Licitação: O \"Tópico do item no edital da visita técnica\"" + NaoPodeSerVazio);
    }
    visita->SetVTecPrazoEmDias(
        inteiro("VTecPrazoEmDias", "Licitação: O \"Prazo (em dias) para a realização da visita técnica\""));
    const auto comoEsta = [&](std::string_view coluna, const std::string& rotulo) {
        if (CampoPresente(bid.field(coluna))) return TextoDoCampo(bid.field(coluna));
        r.log(rotulo + NaoPodeSerVazio);
        return std::string("N");
    };
    visita->SetVTecExigeCurriculoProfissional(comoEsta("VTecExigeCurriculoProfissional",
                                                       "Licitação: \"Há exigência de apresentação de currículo dos "
                                                       "profissionais indicados para a visita técnica\""));
    visita->SetVTecExigeCREA_SP(
        comoEsta("VTecExigeCREA_SP",
                 "Licitação: \"Há exigência de visto do CREA/SP para empresas sediadas em outros estados\""));
}

// "ObrasServicosEngenharia": the object code, the process data, the works lots, the notice and the
// technical visit.
template <class Obra>
void GeraObrasServicosEngenharia(PreenchimentoLicitacao& r, Obra obra, const ParametrosObjeto& parametros)
{
    obra->SetObjetoLicitacaoEN(ObjetoDaLicitacao(r));
    DadosDaLicitacao(r, obra);
    LotesDeObra(r, obra, parametros);
    if constexpr (requires { obra->GetEdital(); }) PreencheEdital(r, obra);
    VisitaTecnica(r, obra);
}

}  // namespace audesp
