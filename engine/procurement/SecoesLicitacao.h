#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/Texto.h"
#include "db/TClientDataSet.h"
#include "procurement/GeradorLicitacao.h"
#include "procurement/TAUDESP_LicSQL.h"

namespace audesp {

// The sections the three bid documents share, written once over the node classes of each document
// (their element names are the same in the three): the supplier document, the economic
// classification, a price quotation, a lot's number and description, and the works kinds, locations
// and quotations of a works lot. Every missing or invalid value is a placeholder and a memo line
// through the record's `log`. The works sections reopen the second auxiliary query.

inline const std::string NaoPodeSerVazio = " não pode ser vazio para o Processo Licitatório: ";

inline std::string TextoDoCampo(const db::Field& campo) { return campo.isNull() ? std::string() : campo.asText(); }
inline bool CampoPresente(const db::Field& campo) { return !Trim(TextoDoCampo(campo)).empty(); }

// The supplier document of a quotation row, a bidder or a partner (columns CODTIP, AUDESP_NUMERO,
// ESTRANGEIRO, ESTRANGEIRO_DOC of `linha`), and its kind; `codigo` names the party in the messages.
struct DocumentoFornecedor {
    std::string numero;
    enum class Tipo { CPF, CNPJ, Outro } tipo;
};
DocumentoFornecedor DocumentoDoFornecedor(PreenchimentoLicitacao& r, const db::TClientDataSet& linha,
                                          const std::string& codigo);

// A latitude or longitude: the sign dropped, a point for the comma, zeros appended, 10 characters.
std::string Coordenada(std::string_view valor);

template <class Classificacao>
void PreencheClassificacao(PreenchimentoLicitacao& r, Classificacao cls, const db::TClientDataSet& linha)
{
    cls->SetTipoClassificacaoEconomica(2);
    if (Trim(TextoDoCampo(linha.field("EXTRA"))) != "S") {
        const std::string elemento = Trim(TextoDoCampo(linha.field("ElementoEconomico")));
        if (elemento.empty()) {
            cls->SetCodigoClassificacaoEconomica("0");
            r.log("Licitação: A \"Classificação das Fichas da Despesa\" do Lote / Item" + NaoPodeSerVazio);
        } else {
            cls->SetCodigoClassificacaoEconomica(elemento);
        }
        return;
    }
    auto outros = cls->GetClassificacaoEconomicaOutros();
    outros->SetCodigoClassificacaoEconomicaOutros("88888888");
    const std::string descricao = Trim(Trim(TextoDoCampo(linha.field("FICHA_EXTRA"))) + "- " +
                                       Trim(TextoDoCampo(linha.field("DESCRICAO_EXTRA"))));
    outros->SetDescricaoClassificacaoEconomicaOutros(Trim(PrimeirosCaracteres(descricao, 250)));
}

template <class Orcamento>
void PreencheOrcamento(PreenchimentoLicitacao& r, Orcamento o, const DocumentoFornecedor& doc, const std::string& valor,
                       const std::string& quantidade, const std::string& unidade, const db::Value& dataOrcamento)
{
    switch (doc.tipo) {
    case DocumentoFornecedor::Tipo::CPF:
        o->SetCPF(doc.numero);
        break;
    case DocumentoFornecedor::Tipo::CNPJ:
        o->SetCNPJ(doc.numero);
        break;
    case DocumentoFornecedor::Tipo::Outro:
        o->SetOutroDoc(doc.numero);
        break;
    }
    o->SetValorUnitario(valor);
    o->SetQuantidade(quantidade);
    o->SetUnidadeMedida(unidade);
    if (const Date* d = std::get_if<Date>(&dataOrcamento)) {
        o->SetDtOrcamento(d->toISO());
    } else {
        o->SetDtOrcamento("0001-01-01");
        r.log("Licitação: A \"Data da Cotação\"" + NaoPodeSerVazio);
    }
}

template <class Lote>
void CabecalhoDoLote(Lote lote, const db::TClientDataSet& lotes)
{
    lote->SetNumeroLote(
        static_cast<std::int32_t>(InteiroDosDigitos(TextoDoCampo(lotes.field("NumeroLote"))).value_or(0)));
    lote->SetDescricaoLote(PrimeirosCaracteres(Trim(TextoDoCampo(lotes.field("DescricaoLote"))), 1000));
}

template <class Tipos>
void TiposDeObra(PreenchimentoLicitacao& r, Tipos tipos, int numlic, int itemp)
{
    db::TClientDataSet& linhas = r.aux2();
    r.abre(linhas, TAUDESP_LicSQL::sql_infoObrasLic(numlic, itemp));
    if (linhas.isEmpty())
        r.log("Licitação: Identifique o tipo de obra ou serviço de engenharia do Lote / Item para o Processo "
              "Licitatório: ");
    for (linhas.first(); !linhas.eof(); linhas.next()) {
        const auto codigo =
            static_cast<std::int32_t>(InteiroDosDigitos(TextoDoCampo(linhas.field("COD_INFOBRAS_TP_TCE"))).value_or(0));
        const std::string topico = Minusculas(Trim(TextoDoCampo(linhas.field("DESCTOPICO_INFOBRAS_TP"))));
        if (topico.empty()) {
            switch (codigo) {
            case 7:
                tipos->GetAssessoriasConsultoriasTecnicas()->Add(codigo);
                break;
            case 8:
                tipos->GetAuditoriaObrasServicosEngenharia()->Add(codigo);
                break;
            case 5:
                tipos->GetElaboracaoProjetoBasicoProjetoExecutivo()->Add(codigo);
                break;
            case 10:
                tipos->GetEnsaiosTecnologicos()->Add(codigo);
                break;
            case 9:
                tipos->GetEstudosImpactoAmbiental()->Add(codigo);
                break;
            case 4:
                tipos->GetEstudosViabilidadeTecnicaEconomica()->Add(codigo);
                break;
            case 12:
                tipos->GetLevantamentoAerofotogrametrico()->Add(codigo);
                break;
            case 11:
                tipos->GetLevantamentosTopograficosBatimetricosGeodesicos()->Add(codigo);
                break;
            case 14:
                tipos->GetOutros()->Add(codigo);
                break;
            case 6:
                tipos->GetPericiasAvaliacoes()->Add(codigo);
                break;
            case 13:
                tipos->GetSondagensOutrosProcedimentosInvestigacaoGeotecnica()->Add(codigo);
                break;
            default:
                break;
            }
        } else if (topico == "conserto, instalação ou manutenção em:") {
            tipos->GetConsertoInstalacaoManutencaoEm()->Add(codigo);
        } else if (topico == "conservação, reparação ou manutenção de:") {
            tipos->GetConservacaoReparacaoManutencaoDe()->Add(codigo);
        } else if (topico == "construção, reforma ou ampliação de:") {
            tipos->GetConstrucaoReformaAmpliacaoDe()->Add(codigo);
        }
    }
}

template <class Lote>
void LocalizacoesDaObra(PreenchimentoLicitacao& r, Lote lote, int numlic, int itemp)
{
    db::TClientDataSet& linhas = r.aux2();
    r.abre(linhas, TAUDESP_LicSQL::sql_localizacaoObrasLic(numlic, itemp));
    if (linhas.isEmpty())
        r.log("Licitação: Informe a Localizações de Obras ou Serviços de Engenharia (Lote / Item) para o Processo "
              "Licitatório: ");
    const std::string inicio = "Licitação: A \"Descrição do Local da Obra ou da Prestação do Serviço\" do Lote / Item";
    for (linhas.first(); !linhas.eof(); linhas.next()) {
        auto local = lote->GetLocalizacaoObra()->Add();
        const std::string descricao = Trim(TextoDoCampo(linhas.field("LocalObraServico")));
        if (descricao.empty()) {
            local->SetLocalObraServico("0");
            r.log(inicio + NaoPodeSerVazio);
        } else if (ContaCaracteres(descricao) > 100) {
            local->SetLocalObraServico("0");
            r.log(inicio + " não pode conter mais que 100 caracteres para o Processo Licitatório: ");
        } else {
            local->SetLocalObraServico(TextoDoCampo(linhas.field("LocalObraServico")));
        }
        if (CampoPresente(linhas.field("Latitude")) && CampoPresente(linhas.field("Longitude"))) {
            local->SetLatitude(Coordenada(TextoDoCampo(linhas.field("Latitude"))));
            local->SetLongitude(Coordenada(TextoDoCampo(linhas.field("Longitude"))));
        } else {
            local->SetLatitude("0");
            local->SetLongitude("0");
            r.log("Licitação: A \"Latitude e Longitude do Local da Obra ou da Prestação do Serviço\" do Lote / Item" +
                  NaoPodeSerVazio);
        }
    }
}

template <class Lote>
void CotacoesDaObra(PreenchimentoLicitacao& r, Lote lote, const std::string& tipoLic, int numlic, int itemp)
{
    db::TClientDataSet& linhas = r.aux2();
    r.abre(linhas, TAUDESP_LicSQL::sql_loteItemFichaCotacao("", tipoLic, numlic, itemp));
    if (linhas.isEmpty()) return;
    const std::string tipo = Trim(TextoDoCampo(linhas.field("TIPO")));
    if (tipo == "ITEM") {
        for (linhas.first(); !linhas.eof(); linhas.next())
            PreencheOrcamento(r, lote->GetOrcamentoLoteSim()->Add(),
                              DocumentoDoFornecedor(r, linhas, TextoDoCampo(linhas.field("CODIF"))),
                              FormataDecimal(linhas.field("VLRUNI"), 5), FormataDecimal(linhas.field("Quantidade"), 5),
                              Trim(TextoDoCampo(linhas.field("UnidadeMedida"))), linhas.field("DTORC").value());
        return;
    }
    if (tipo != "GLOBAL" && tipo != "LOTE") return;
    // One quotation per supplier (by CODIF, in the order they first appear): the sum of its items,
    // quantity 1, unit LOTE, the date of its own first row.
    struct Grupo {
        std::string codif;
        DocumentoFornecedor doc;
        Decimal total;
        db::Value data;
    };
    const auto escreve = [&](const Grupo& g) {
        PreencheOrcamento(r, lote->GetOrcamentoLoteSim()->Add(), g.doc,
                          g.total.round(4, Arredondamento::MeioParaCima).toString(5), "1.00000", "LOTE", g.data);
    };
    std::vector<Grupo> grupos;
    for (linhas.first(); !linhas.eof(); linhas.next()) {
        const std::string codif = Trim(TextoDoCampo(linhas.field("CODIF")));
        auto grupo = std::find_if(grupos.begin(), grupos.end(), [&](const Grupo& g) { return g.codif == codif; });
        if (grupo == grupos.end())
            grupo = grupos.insert(grupos.end(), Grupo{codif, DocumentoDoFornecedor(r, linhas, codif), Decimal(),
                                                      linhas.field("DTORC").value()});
        const Decimal quantidade = linhas.field("Quantidade").asDecimal().round(5, Arredondamento::MeioParaCima);
        const Decimal unitario = linhas.field("VLRUNI").asDecimal().round(5, Arredondamento::MeioParaCima);
        grupo->total =
            grupo->total +
            quantidade.multiply(unitario, Arredondamento::MeioParaCima).round(5, Arredondamento::MeioParaCima);
    }
    for (const Grupo& g : grupos) escreve(g);
}

}  // namespace audesp
