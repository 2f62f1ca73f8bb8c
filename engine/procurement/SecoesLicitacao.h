#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Texto.h"
#include "dbclient/TClientDataSet.h"
#include "procurement/GeradorLicitacao.h"
#include "procurement/TAUDESP_LicSQL.h"
#include "xml/TXMLNode.h"

namespace audesp {

// The pieces the three bid documents share, written once over the node classes of each document
// (their element names are the same in the three): the supplier document, the economic
// classification, a price quotation, a lot's number and description, and the works kinds, locations
// and quotations of a works lot. Every missing or invalid value is a placeholder and a memo line
// through the record's `log`. The works pieces reopen the second auxiliary query and leave it
// closed. They throw what a query throws (db::DbError). The object sections built on them are in
// SecoesObjeto.h, the bidders in SecoesLicitantes.h.

inline const std::string NaoPodeSerVazio = " não pode ser vazio para o Processo Licitatório: ";

inline std::string TextoDoCampo(const db::Field& campo) { return campo.isNull() ? std::string() : campo.asText(); }
inline bool CampoPresente(const db::Field& campo) { return !Trim(TextoDoCampo(campo)).empty(); }

// How a column becomes the text of its element.
enum class RegraDaColuna {
    ComoLido,          // the text untrimmed; present when the trimmed text is not empty
    Aparado,           // the trimmed text; present when not empty
    Numero,            // "0" + digits read as an integer; present when there are digits
    ZeroEDigitos,      // "0" + digits, as text; present when there are digits
    SemZeros,          // the digits without their leading zeros ("0" for zeros only); present when there are digits
    Dinheiro,          // two decimals of the amount rounded to four; present when not empty
    DinheiroPositivo,  // the same, present only when the written amount is above zero
    Data,              // YYYY-MM-DD; present when not null
    SimNao,            // "S" for a trimmed "S", else "N"; present when not empty
};

// One simple element of a regular stretch: the model's row, the column, the rule, the value written
// when the column gives none and the message then logged (the process number appended; none: the
// value is never missing).
struct ElementoDaColuna {
    std::string_view elemento;
    std::string_view coluna;
    RegraDaColuna regra;
    std::string_view substituto = "0";
    std::string mensagem = {};
};

// The column's text by the rule; none when the rule finds no value. Throws ErroConversao for digits
// beyond a 64-bit integer.
std::optional<std::string> ValorDaColuna(const db::Field& campo, RegraDaColuna regra);

// A declared stretch: each element in turn from the dataset's current row, into `no` by the rows of
// its class. Throws ErroConversao for digits beyond a 64-bit integer.
void EscreveElementos(PreenchimentoLicitacao& r, TXMLNode& no, const db::TClientDataSet& linha,
                      std::span<const ElementoDaColuna> elementos);

// The declaration of funds of the bid documents: its value and date, the sources, the agreements and
// the financing of the bid's lines.
namespace recursos {

inline const std::string DaDeclaracao = " da Declaração de Existência de Recursos\"" + NaoPodeSerVazio;

inline const ElementoDaColuna Declaracao[] = {
    {"ExistenciaRecursosValor", "ExistenciaRecursosValor", RegraDaColuna::Dinheiro, "0",
     "Licitação: O \"Valor" + DaDeclaracao},
    {"ExistenciaRecursosDt", "ExistenciaRecursosDt", RegraDaColuna::Data, "0001-01-01",
     "Licitação: A \"Data" + DaDeclaracao},
};

// The number of a state agreement loses its leading zeros; a federal one keeps them behind a "0".
inline const ElementoDaColuna NumeroConvenioEstadual[] = {
    {"Numero", "ConvenioEstadualNum", RegraDaColuna::SemZeros, "0",
     "Licitação: O \"Número do Convênio Estadual" + DaDeclaracao},
    {"Ano", "ConvenioEstadualAno", RegraDaColuna::Numero, "0",
     "Licitação: O \"Ano do Convênio Estadual" + DaDeclaracao},
};
inline const ElementoDaColuna ValoresConvenioEstadual[] = {
    {"RepasseConvenioEstadualValor", "RepasseConvenioEstadualValor", RegraDaColuna::Dinheiro, "0",
     "Licitação: O \"Valor do Repasse do Convênio Estadual" + DaDeclaracao},
    {"ContrapartidaConvenioEstadualValor", "ContrapartidaConvenioEstValor", RegraDaColuna::Dinheiro, "0",
     "Licitação: O \"Valor da Contapartida do Convênio Estadual" + DaDeclaracao},
};
inline const ElementoDaColuna NumeroConvenioFederal[] = {
    {"Numero", "ConvenioFederalNum", RegraDaColuna::ZeroEDigitos, "0",
     "Licitação: O \"Número do Convênio Federal" + DaDeclaracao},
    {"Ano", "ConvenioFederalAno", RegraDaColuna::Numero, "0", "Licitação: O \"Ano do Convênio Federal" + DaDeclaracao},
};
inline const ElementoDaColuna ValoresConvenioFederal[] = {
    {"RepasseConvenioFederalValor", "RepasseConvenioFederalValor", RegraDaColuna::Dinheiro, "0",
     "Licitação: O \"Valor do Repasse do Convênio Federal" + DaDeclaracao},
    {"ContrapartidaConvenioFederalValor", "ContrapartidaConvenioFedValor", RegraDaColuna::Dinheiro, "0",
     "Licitação: O \"Valor da Contapartida do Convênio Federal" + DaDeclaracao},
};
inline const ElementoDaColuna Financiamento[] = {
    {"AgenteFinanceiro", "AgenteFinanceiro", RegraDaColuna::ComoLido, "0",
     "Licitação: O \"Nome do Agente Financeiro" + DaDeclaracao},
    {"ContratoFinanciamentoNum", "ContratoFinanciamentoNum", RegraDaColuna::Aparado, "0",
     "Licitação: O \"Número do Contrato de Financiamento" + DaDeclaracao},
    {"ContratoFinanciamentoAno", "ContratoFinanciamentoAno", RegraDaColuna::Numero, "0",
     "Licitação: O \"Ano do Contrato de Financiamento" + DaDeclaracao},
    {"RepasseContratoFinanciamentoValor", "RepasseContratoFinancValor", RegraDaColuna::Dinheiro, "0",
     "Licitação: O \"Valor do Repasse de Financiamento" + DaDeclaracao},
};

// The state or federal agreements of the bid (the first auxiliary query), one entry each.
template <class Lista>
void Convenios(PreenchimentoLicitacao& r, Lista lista, bool estadual)
{
    db::TClientDataSet& aux = r.aux1();
    const int numlic = r.principal().field("NUMLIC").asInteger();
    r.abre(aux,
           estadual ? TAUDESP_LicSQL::sql_convenioEstadualLic(numlic) : TAUDESP_LicSQL::sql_convenioFederalLic(numlic));
    if (aux.isEmpty())
        r.log(std::string("Licitação: Pelo menos um Recurso de Convênio ") + (estadual ? "Estadual" : "Federal") +
              " deve ser informado para o Processo Licitatório: ");
    for (aux.first(); !aux.eof(); aux.next()) {
        auto item = lista->Add();
        if constexpr (requires { item->GetConvenioEstadualNum(); }) {
            EscreveElementos(r, *item->GetConvenioEstadualNum(), aux, NumeroConvenioEstadual);
            EscreveElementos(r, *item, aux, ValoresConvenioEstadual);
        } else {
            EscreveElementos(r, *item->GetConvenioFederalNum(), aux, NumeroConvenioFederal);
            EscreveElementos(r, *item, aux, ValoresConvenioFederal);
        }
    }
    aux.close();
}

}  // namespace recursos

// "ExistenciaRecursosNao" N when the bid marks no source (the flags compared as stored: a lower-case
// "s" or " S" is no source); else "ExistenciaRecursosSim" with the declaration, each marked source,
// the agreements and the financing lines. Throws what a query throws (db::DbError).
template <class Registro>
void ExistenciaDeRecursos(PreenchimentoLicitacao& r, Registro e)
{
    const db::TClientDataSet& bid = r.principal();
    const auto sim = [&](std::string_view coluna) { return TextoDoCampo(bid.field(coluna)) == "S"; };
    const bool algum = sim("recurso_tesouro") || sim("recurso_adm_indireta") || sim("recurso_estadual") ||
                       sim("recurso_federal") || sim("recurso_operacao_credito") || sim("outras_fontes") ||
                       sim("recurso_fundo_especial") || sim("EMENDAPARLAMENT_IND");
    if (!algum) {
        e->SetExistenciaRecursosNao("N");
        return;
    }
    auto declaracao = e->GetExistenciaRecursosSim();
    EscreveElementos(r, *declaracao, bid, recursos::Declaracao);
    if (sim("recurso_tesouro")) declaracao->SetTesouro("S");
    if (sim("recurso_estadual")) recursos::Convenios(r, declaracao->GetTransferenciasConveniosEstaduais(), true);
    if (sim("recurso_fundo_especial")) declaracao->SetRecursosPropriosFundosEspeciais("S");
    if (sim("recurso_adm_indireta")) declaracao->SetRecursosPropriosAdministracaoIndireta("S");
    if (sim("recurso_federal")) recursos::Convenios(r, declaracao->GetConvenioFederal(), false);
    if (sim("outras_fontes")) {
        const std::string especificacao =
            "Licitação: A \"Especificação das Outras Fontes de Recursos da Declaração de Existência de Recursos\"";
        // The court refuses the blanks around the text: the trimmed text is both checked and written.
        const std::string descricao = Trim(TextoDoCampo(bid.field("OutrasFontesDescricao")));
        if (descricao.empty()) {
            declaracao->SetOutrasFontesDescricao("0");
            r.log(especificacao + NaoPodeSerVazio);
        } else if (ContaCaracteres(descricao) > 100) {
            declaracao->SetOutrasFontesDescricao("0");
            r.log(especificacao + " não pode conter mais que 100 caracteres para o Processo Licitatório: ");
        } else {
            declaracao->SetOutrasFontesDescricao(descricao);
        }
    }
    if (sim("recurso_operacao_credito")) {
        db::TClientDataSet& aux = r.aux1();
        r.abre(aux, TAUDESP_LicSQL::sql_financiamentoLic(bid.field("NUMLIC").asInteger()));
        if (aux.isEmpty())
            r.log("Licitação: Pelo menos um Recurso de Financiamento deve ser informado para o Processo Licitatório: ");
        for (aux.first(); !aux.eof(); aux.next())
            EscreveElementos(r, *declaracao->GetOperacoesCredito()->Add(), aux, recursos::Financiamento);
        aux.close();
    }
    if (sim("EMENDAPARLAMENT_IND")) declaracao->SetEmendasParlamentaresIndividuais("S");
}

// A code column read as a 32-bit integer: "0" before its trimmed text (an empty text gives 0).
// Nothing when the text holds anything but digits or does not fit.
std::optional<std::int32_t> CodigoInteiro(const db::Field& campo);

// The supplier document of a quotation row, a bidder or a partner (columns CODTIP, AUDESP_NUMERO,
// ESTRANGEIRO, ESTRANGEIRO_DOC of `linha`), and its kind; `codigo` names the party in the messages.
// The kind follows the number the check reads: CODTIP 1 (also "01") a company, 2 a person; any
// other number a foreign party, whose foreign document is taken; a party that is not foreign or
// whose CODTIP is no number gets "0" and a memo line, and is written as foreign.
struct DocumentoFornecedor {
    std::string numero;
    enum class Tipo { CPF, CNPJ, Outro } tipo;
};
DocumentoFornecedor DocumentoDoFornecedor(PreenchimentoLicitacao& r, const db::TClientDataSet& linha,
                                          const std::string& codigo);

// A latitude or longitude: the sign dropped, a point for the comma, zeros appended, 10 characters.
std::string Coordenada(std::string_view valor);
// Whether a coordinate says anything once the sign and the comma are cleaned up ("-" or "," alone
// does not).
bool CoordenadaPresente(std::string_view valor);

// The number forms of the sections: the value as a fixed-point amount of four decimals (the nearest,
// ties to the even one) written with `casas` decimals and a point; a null value is zero.
std::string NumeroDaSecao(const Decimal& valor, int casas);
std::string NumeroDaSecao(const db::Field& campo, int casas);
// A quantity or a unit value in the five-decimal form (a null value is 0.00000).
inline std::string Quantidade5(const db::Field& campo) { return NumeroDaSecao(campo, 5); }

// The judging kind of the bid (TIPOLIC: GLOBAL, LOTE or ITEM; empty without a row), read through the
// second auxiliary query, which is left closed.
std::string TipoDeJulgamento(PreenchimentoLicitacao& r, int numlic);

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
    // Always "ns1:", under a lot as under an item: the element belongs to the common namespace.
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

// The quotation of one row of the quotation query, as it stands.
template <class Orcamento>
void OrcamentoDaLinha(PreenchimentoLicitacao& r, Orcamento o, const db::TClientDataSet& linhas)
{
    PreencheOrcamento(r, o, DocumentoDoFornecedor(r, linhas, TextoDoCampo(linhas.field("CODIF"))),
                      Quantidade5(linhas.field("VLRUNI")), Quantidade5(linhas.field("Quantidade")),
                      Trim(TextoDoCampo(linhas.field("UnidadeMedida"))), linhas.field("DTORC").value());
}

template <class Lote>
void CabecalhoDoLote(Lote lote, const db::TClientDataSet& lotes)
{
    lote->SetNumeroLote(
        static_cast<std::int32_t>(InteiroDosDigitos(TextoDoCampo(lotes.field("NumeroLote"))).value_or(0)));
    lote->SetDescricaoLote(Trim(PrimeirosCaracteres(Trim(TextoDoCampo(lotes.field("DescricaoLote"))), 1000)));
}

// The fourteen lists of the kinds of works, by the kind's heading or, without one, by its code.
template <class Tipos>
void AcrescentaTipoDeObra(Tipos tipos, std::int32_t codigo, const std::string& topico)
{
    // Only the letters A to Z are lowered: a heading in capitals keeps its accented capitals.
    std::string minusculo = Trim(topico);
    for (char& c : minusculo)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (minusculo == "conserto, instalação ou manutenção em:") {
        tipos()->GetConsertoInstalacaoManutencaoEm()->Add(codigo);
    } else if (minusculo == "conservação, reparação ou manutenção de:") {
        tipos()->GetConservacaoReparacaoManutencaoDe()->Add(codigo);
    } else if (minusculo == "construção, reforma ou ampliação de:") {
        tipos()->GetConstrucaoReformaAmpliacaoDe()->Add(codigo);
    }
    if (!minusculo.empty()) return;
    switch (codigo) {
    case 7:
        tipos()->GetAssessoriasConsultoriasTecnicas()->Add(codigo);
        break;
    case 8:
        tipos()->GetAuditoriaObrasServicosEngenharia()->Add(codigo);
        break;
    case 5:
        tipos()->GetElaboracaoProjetoBasicoProjetoExecutivo()->Add(codigo);
        break;
    case 10:
        tipos()->GetEnsaiosTecnologicos()->Add(codigo);
        break;
    case 9:
        tipos()->GetEstudosImpactoAmbiental()->Add(codigo);
        break;
    case 4:
        tipos()->GetEstudosViabilidadeTecnicaEconomica()->Add(codigo);
        break;
    case 12:
        tipos()->GetLevantamentoAerofotogrametrico()->Add(codigo);
        break;
    case 11:
        tipos()->GetLevantamentosTopograficosBatimetricosGeodesicos()->Add(codigo);
        break;
    case 14:
        tipos()->GetOutros()->Add(codigo);
        break;
    case 6:
        tipos()->GetPericiasAvaliacoes()->Add(codigo);
        break;
    case 13:
        tipos()->GetSondagensOutrosProcedimentosInvestigacaoGeotecnica()->Add(codigo);
        break;
    default:
        break;
    }
}

// The kinds of works of the bid under a works lot; "TipoObraServicoEng" is created by the first kind
// that matches a list.
template <class Lote>
void TiposDeObra(PreenchimentoLicitacao& r, Lote lote, int numlic, int itemp)
{
    db::TClientDataSet& linhas = r.aux2();
    r.abre(linhas, TAUDESP_LicSQL::sql_infoObrasLic(numlic, itemp));
    if (linhas.isEmpty())
        r.log("Licitação: Identifique o tipo de obra ou serviço de engenharia do Lote / Item para o Processo "
              "Licitatório: ");
    const auto tipos = [&] { return lote->GetTipoObraServicoEng(); };
    for (linhas.first(); !linhas.eof(); linhas.next())
        AcrescentaTipoDeObra(
            tipos,
            static_cast<std::int32_t>(InteiroDosDigitos(TextoDoCampo(linhas.field("COD_INFOBRAS_TP_TCE"))).value_or(0)),
            TextoDoCampo(linhas.field("DESCTOPICO_INFOBRAS_TP")));
    linhas.close();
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
            local->SetLocalObraServico(descricao);
        }
        const std::string latitude = TextoDoCampo(linhas.field("Latitude"));
        const std::string longitude = TextoDoCampo(linhas.field("Longitude"));
        if (CoordenadaPresente(latitude) && CoordenadaPresente(longitude)) {
            local->SetLatitude(Coordenada(latitude));
            local->SetLongitude(Coordenada(longitude));
        } else {
            local->SetLatitude("0");
            local->SetLongitude("0");
            r.log("Licitação: A \"Latitude e Longitude do Local da Obra ou da Prestação do Serviço\" do Lote / Item" +
                  NaoPodeSerVazio);
        }
    }
    linhas.close();
}

// Which date the quotation of a supplier's summed lines of a works lot carries.
enum class DataDoGrupo {
    PrimeiraLinha,  // the date of the supplier's first line
    UltimaLinha,    // the date of the supplier's last line
};

// The quotations of a works lot: judged by item, one per quotation line as it stands; judged
// globally or by lot, one per supplier (grouped by CODIF, in supplier-code order, a supplier without
// a court document number kept like any other): the sum of its lines (each quantity and unit value
// rounded to five decimals, their product too), quantity 1, unit LOTE.
template <class Lote>
void CotacoesDaObra(PreenchimentoLicitacao& r, Lote lote, const std::string& tipoLic, int numlic, int itemp,
                    DataDoGrupo dataDoGrupo)
{
    db::TClientDataSet& linhas = r.aux2();
    r.abre(linhas, TAUDESP_LicSQL::sql_loteItemFichaCotacao("", tipoLic, numlic, itemp));
    const std::string tipo = linhas.isEmpty() ? std::string() : Trim(TextoDoCampo(linhas.field("TIPO")));
    if (tipo == "ITEM") {
        for (linhas.first(); !linhas.eof(); linhas.next())
            OrcamentoDaLinha(r, lote->GetOrcamentoLoteSim()->Add(), linhas);
    } else if (tipo == "GLOBAL" || tipo == "LOTE") {
        struct Grupo {
            std::int64_t ordem;
            std::string codif;
            DocumentoFornecedor doc;
            Decimal total;
            db::Value data;
        };
        std::vector<Grupo> grupos;
        for (linhas.first(); !linhas.eof(); linhas.next()) {
            const std::string codif = Trim(TextoDoCampo(linhas.field("CODIF")));
            auto grupo = std::find_if(grupos.begin(), grupos.end(), [&](const Grupo& g) { return g.codif == codif; });
            if (grupo == grupos.end())
                grupo = grupos.insert(grupos.end(), Grupo{InteiroDosDigitos(codif).value_or(0), codif,
                                                          DocumentoDoFornecedor(r, linhas, codif), Decimal(),
                                                          linhas.field("DTORC").value()});
            else if (dataDoGrupo == DataDoGrupo::UltimaLinha)
                grupo->data = linhas.field("DTORC").value();
            const Decimal quantidade = linhas.field("Quantidade").asDecimal().round(5, Arredondamento::MeioParaCima);
            const Decimal unitario = linhas.field("VLRUNI").asDecimal().round(5, Arredondamento::MeioParaCima);
            grupo->total =
                grupo->total +
                quantidade.multiply(unitario, Arredondamento::MeioParaCima).round(5, Arredondamento::MeioParaCima);
        }
        std::stable_sort(grupos.begin(), grupos.end(),
                         [](const Grupo& a, const Grupo& b) { return a.ordem < b.ordem; });
        for (const Grupo& g : grupos)
            PreencheOrcamento(r, lote->GetOrcamentoLoteSim()->Add(), g.doc, NumeroDaSecao(g.total, 5), "1.00000",
                              "LOTE", g.data);
    }
    linhas.close();
}

}  // namespace audesp
