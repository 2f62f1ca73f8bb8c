#pragma once

#include <span>
#include <string>
#include <string_view>

#include "settings/NomeSchema.h"
#include "xml/XmlTipo.h"

namespace audesp {

// One document of the court, declared once for every family, the file writer and the tools that
// tell a file's kind: its root element, its schema unit (the root's class, its namespaces in their
// order and the folder its schema location names; none while the document is not built), the
// writer's kind tag (SalvaXmlAudesp), the member of the schema names that names its schema (or its
// fixed name), the subfolder of the court's XSD folder that holds that schema, and the prefix the
// writer gives its root element (empty: none).
struct DocumentoTribunal {
    std::string_view raiz;
    const XmlEsquema* esquema = nullptr;
    std::string_view tagEscritor{};
    std::string NomeSchemaAudesp::*nomeSchema = nullptr;
    std::string_view nomeFixo{};
    std::string_view subpasta{};
    std::string_view prefixoRaiz{};

    bool construido() const { return esquema != nullptr; }
    // The schema unit's name ("AUDESP_CADASTROSCONTABEIS_2014_A"); empty when not built.
    std::string_view unidade() const;
    // The namespaces its root declares, in order; none when not built.
    std::span<const XmlNamespace> namespaces() const;
    // The schema base name among the exercise's names (`nomes`), or the fixed name.
    std::string NomeSchema(const NomeSchemaAudesp& nomes) const;
};

// The court's documents, one constant each, for the families' kind rows to name.
namespace documentos {
extern const DocumentoTribunal CadastrosContabeis;
extern const DocumentoTribunal ContasCorrentes;
extern const DocumentoTribunal ContasCorrentes13;
extern const DocumentoTribunal ContasCorrentes14;
extern const DocumentoTribunal ContasContabeis;
extern const DocumentoTribunal ContasContabeis13;
extern const DocumentoTribunal ContasContabeis14;
extern const DocumentoTribunal ConciliacoesBancarias;
extern const DocumentoTribunal CadastroFundosInvestimento;
extern const DocumentoTribunal FundosInvestimento;
extern const DocumentoTribunal ReceitasPrevidenciarias;
extern const DocumentoTribunal RentabilidadeInvestimentos;
extern const DocumentoTribunal CadastroParcelamentosRPPS;
extern const DocumentoTribunal ParcelamentosRPPS;
extern const DocumentoTribunal PPAInicial;
extern const DocumentoTribunal PPAAtualizado;
extern const DocumentoTribunal LDOInicial;
extern const DocumentoTribunal LDOAtualizada;
extern const DocumentoTribunal LOAInicial;
extern const DocumentoTribunal LOAAtualizada;
extern const DocumentoTribunal CadastroPlanejamento;
extern const DocumentoTribunal CadastroPlanejamentoOds;
extern const DocumentoTribunal LicitacaoRegistroPreco;
extern const DocumentoTribunal Licitacao;
extern const DocumentoTribunal DispensaInexigibilidade;
extern const DocumentoTribunal Ajuste;
extern const DocumentoTribunal Empenho;
extern const DocumentoTribunal TermoAditivo;
extern const DocumentoTribunal ExigenciasObras;
extern const DocumentoTribunal Execucao;
extern const DocumentoTribunal DocumentoFiscal;
extern const DocumentoTribunal Pagamento;
extern const DocumentoTribunal LicitacaoNao2;
extern const DocumentoTribunal Balancos;
extern const DocumentoTribunal ContratosConcessao;
extern const DocumentoTribunal MapaPrecatorios;
extern const DocumentoTribunal RelatorioAtividades;
}  // namespace documentos

// Every document of the list.
std::span<const DocumentoTribunal* const> DocumentosTribunal();

}  // namespace audesp
