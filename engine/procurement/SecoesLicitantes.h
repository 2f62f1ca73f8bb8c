#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/Texto.h"
#include "dbclient/TClientDataSet.h"
#include "procurement/GeradorLicitacao.h"
#include "procurement/SecoesLicitacao.h"
#include "procurement/TAUDESP_LicSQL.h"

namespace audesp {

// The bidders of the bid documents, written once over the node classes of each document: the
// element that holds the three lists of bidders is the parameter (the price-registry record itself,
// a modality's "Licitante", or an invitation's "Licitante", whose lists are named
// "LicitanteConvite..." and whose bidders end with their identification). Each bidder row of the
// first auxiliary query (`sql_forLic`) gives one bidder: its document and name, its partners and
// administrator when it won a lot, the ME/EPP declaration and its lots with their results. The
// second auxiliary query holds the partners, then the lots, and is left closed. Every missing or
// invalid value is a placeholder and a memo line; a value that does not convert is one too. Throws
// what a query throws (db::DbError).

// The lots one bidder bid for, from its final classification or, without one, its proposals.
template <class Licitante>
void LotesDoLicitante(PreenchimentoLicitacao& r, Licitante licitante, const std::string& codif)
{
    const int numlic = r.principal().field("NUMLIC").asInteger();
    const int codigo = static_cast<int>(InteiroDosDigitos(codif).value_or(0));
    db::TClientDataSet& aux = r.aux2();
    r.abre(aux, TAUDESP_LicSQL::sql_classFinalFor(numlic, codigo));
    if (aux.isEmpty()) r.abre(aux, TAUDESP_LicSQL::sql_classPropostaFor(numlic, codigo));
    if (aux.isEmpty())
        r.log("Licitação: Lotes / itens não encontrados do fornecedor com código \"" + codif +
              "\" para o Processo Licitatório: ");
    for (aux.first(); !aux.eof(); aux.next()) {
        auto lote = licitante->GetLicitanteLoteItens()->Add();
        const auto numero = CodigoInteiro(aux.field("LicitanteNumLote"));
        if (!numero || aux.field("LicitanteNumLote").isNull())
            r.log("Licitação: Rever o número do lote / item \"" + TextoDoCampo(aux.field("LicitanteNumLote")) +
                  "\" do fornecedor com código \"" + codif + "\" para o Processo Licitatório: ");
        lote->SetLicitanteNumLote(numero.value_or(0));
        const int resultado = CodigoInteiro(aux.field("ResultadoHabilitacao")).value_or(0);
        lote->SetResultadoHabilitacao(resultado);
        if (resultado == 1 || resultado == 3) {
            std::string motivo = Trim(PrimeirosCaracteres(TextoDoCampo(aux.field("MotivoDesab_Desclass")), 200));
            if (motivo.empty()) motivo = resultado == 1 ? "Proposta." : "Documentação.";
            lote->SetMotivoDesab_Desclass(motivo);
        }
        lote->SetValorProposta(NumeroDaSecao(aux.field("ValorProposta"), 2));
        if (resultado == 2 || resultado == 6) {
            lote->SetCompativelMercadoValor(TextoDoCampo(aux.field("CompativelMercadoValor")));
            lote->SetCompativelMercadoFonte(TextoDoCampo(aux.field("CompativelMercadoFonte")));
        }
    }
    aux.close();
}

// The partners (one document each, in query order) and the administrator of a company or foreign
// bidder that won a lot. In an invitation the missing partners and administrator are told only for
// a bidder invited and participating or not invited and participating (identification 2 or 3).
template <class Licitante>
void SociosEAdministrador(PreenchimentoLicitacao& r, Licitante licitante, const db::TClientDataSet& linha,
                          const std::string& codif, bool cobraAusentes)
{
    if (!CampoPresente(linha.field("CODIF_SOCIOS_ADM"))) return;
    db::TClientDataSet& aux = r.aux2();
    r.abre(aux, TAUDESP_LicSQL::sql_forSociosAdministradoresLic(
                    r.principal().field("NUMLIC").asInteger(), static_cast<int>(InteiroDosDigitos(codif).value_or(0))));
    if (aux.isEmpty() && cobraAusentes)
        r.log("Licitação: Informe os sócios do fornecedor com código \"" + codif + "\" para o Processo Licitatório: ");
    for (aux.first(); !aux.eof(); aux.next()) {
        const DocumentoFornecedor doc = DocumentoDoFornecedor(r, aux, TextoDoCampo(aux.field("CODIF_SOCIO")));
        auto socio = licitante->GetLicitanteSocio();
        switch (doc.tipo) {
        case DocumentoFornecedor::Tipo::CPF:
            socio->GetCPF()->Add(doc.numero);
            break;
        case DocumentoFornecedor::Tipo::CNPJ:
            socio->GetCNPJ()->Add(doc.numero);
            break;
        case DocumentoFornecedor::Tipo::Outro:
            socio->GetOutroDoc()->Add(doc.numero);
            break;
        }
    }
    aux.close();
    if (CampoPresente(linha.field("AUDESP_NUMERO_ADMIN"))) {
        licitante->SetLicitanteAdministrador(TextoDoCampo(linha.field("AUDESP_NUMERO_ADMIN")));
    } else if (cobraAusentes) {
        licitante->SetLicitanteAdministrador("0");
        r.log("Licitação: Informe os administradores do fornecedor com código \"" + codif +
              "\" para o Processo Licitatório: ");
    }
}

// One bidder, the current row of the first auxiliary query, under `lista`.
template <class Lista>
void GeraLicitante(PreenchimentoLicitacao& r, Lista lista, const db::TClientDataSet& linha)
{
    constexpr bool convite = requires { lista->GetLicitanteConviteCPF(); };
    const std::string codif = TextoDoCampo(linha.field("CODIF"));
    const DocumentoFornecedor doc = DocumentoDoFornecedor(r, linha, codif);
    const std::string nome = TextoDoCampo(linha.field("LicitanteNome"));
    const std::string micro = TextoDoCampo(linha.field("MicroEmpresaPequenoPorte"));
    const std::optional<std::int32_t> identificacao = CampoPresente(linha.field("IdentificacaoLicitante"))
                                                          ? CodigoInteiro(linha.field("IdentificacaoLicitante"))
                                                          : std::nullopt;
    const bool participa = !convite || identificacao == 2 || identificacao == 3;
    const auto identifica = [&](auto licitante) {
        if constexpr (convite) {
            licitante->SetIdentificacaoLicitante(identificacao.value_or(0));
            if (!identificacao)
                r.log("Licitação: Informe a Identificação do Proponente / Fornecedor para a Modalidade Convite, "
                      "fornecedor com código \"" +
                      codif + "\" do Processo Licitatório: ");
        }
    };
    const auto pessoaJuridica = [&](auto licitante) {
        licitante->SetRazaoSocial(nome);
        SociosEAdministrador(r, licitante, linha, codif, participa);
        licitante->SetLicitanteDeclaracaoMicroEmpresaPequenoPorte(micro);
        LotesDoLicitante(r, licitante, codif);
        identifica(licitante);
    };
    switch (doc.tipo) {
    case DocumentoFornecedor::Tipo::CPF: {
        auto licitante = [&] {
            if constexpr (convite)
                return lista->GetLicitanteConviteCPF()->Add();
            else
                return lista->GetLicitanteCPF()->Add();
        }();
        licitante->SetCPF(doc.numero);
        licitante->SetNome(nome);
        licitante->SetLicitanteDeclaracaoMicroEmpresaPequenoPorte(micro);
        LotesDoLicitante(r, licitante, codif);
        identifica(licitante);
        break;
    }
    case DocumentoFornecedor::Tipo::CNPJ: {
        auto licitante = [&] {
            if constexpr (convite)
                return lista->GetLicitanteConviteCNPJ()->Add();
            else
                return lista->GetLicitanteCNPJ()->Add();
        }();
        licitante->SetCNPJ(doc.numero);
        pessoaJuridica(licitante);
        break;
    }
    case DocumentoFornecedor::Tipo::Outro: {
        auto licitante = [&] {
            if constexpr (convite)
                return lista->GetLicitanteConviteEstrangeiro()->Add();
            else
                return lista->GetLicitanteEstrangeiro()->Add();
        }();
        licitante->SetOutroDoc(doc.numero);
        pessoaJuridica(licitante);
        break;
    }
    }
}

// Every bidder of the bid in query order (persons, companies, then the others); `lista()` gives the
// element of the lists, created with the first bidder.
template <class Lista>
void GeraLicitantes(PreenchimentoLicitacao& r, Lista&& lista)
{
    db::TClientDataSet& aux = r.aux1();
    r.abre(aux, TAUDESP_LicSQL::sql_forLic(r.principal().field("NUMLIC").asInteger()));
    for (aux.first(); !aux.eof(); aux.next()) GeraLicitante(r, lista(), aux);
    aux.close();
}

}  // namespace audesp
