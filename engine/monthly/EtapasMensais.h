#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "run/Gerador.h"

namespace audesp {

class TdmMensais;

// The document kinds of the monthly package, in the order of the window's check list, of the table
// of monthly kinds and of the DESCRITOR rows a run books.
enum class DocumentoMensal { Cadastros, ContaContabil, ContaCorrente, Conciliacao, Previdencia };
inline constexpr int QuantidadeDocumentosMensais = 5;

// The pension documents under "INSTIT. PREVIDÊNCIA", in the order a run builds them.
enum class DocumentoPrevidencia {
    FundoInvestCad,
    FundoInvestMov,
    RecFundoInvest,
    Rentabilidade,
    CadParcRPPS,
    MovParcRPPS
};
inline constexpr int QuantidadeDocumentosPrevidencia = 6;

// The table of the monthly kinds, one row per DocumentoMensal in its order: the check-list caption,
// the schema unit, the file-name pattern and the DESCRITOR kind. The rows carry no generator; a
// run takes them from its EtapasMensais.
std::span<const TipoDocumento> TiposMensais();
const TipoDocumento& TipoMensal(DocumentoMensal documento);
// The court's document of a pension document (the row "INSTIT. PREVIDÊNCIA" stands for the six).
const DocumentoTribunal& DocumentoDaPrevidencia(DocumentoPrevidencia documento);

// The run's month as two digits ("05"), and its last day in the exercise (31 December for the closing
// months 13 and 14).
std::string MesComDoisDigitos(const ContextoExecucao& contexto);
Date FimDoMes(const ContextoExecucao& contexto);

// A monthly document's generator: builds its document for the run context from the monthly module's
// data and lookups, and reports through the module's bridge. The run's generator of the kind
// (ExecucaoMensal) holds the module and calls it.
using GeradorMensal = std::function<void(TdmMensais& dm, const ContextoExecucao& contexto)>;

// The load of the previous exercise's final closing (the entity loader in its previous-year mode),
// offered when that closing is missing; the current-account document is not built in that run.
class CargaAnoAnterior {
public:
    virtual ~CargaAnoAnterior() = default;
    virtual void carrega(TdmMensais& dm) = 0;
};

// The generators a monthly run can call, per kind of the table; the registrations' resend document
// and the six pension documents are generators of their own. A kind without a generator is not
// offered by the window and never built by the run.
struct EtapasMensais {
    std::array<GeradorMensal, QuantidadeDocumentosMensais> geradores;
    GeradorMensal reenvioCadastros;
    std::array<GeradorMensal, QuantidadeDocumentosPrevidencia> previdencia;
    std::shared_ptr<CargaAnoAnterior> cargaAnoAnterior;

    bool disponivel(DocumentoMensal documento) const;
    bool disponivel(DocumentoPrevidencia documento) const;
    const GeradorMensal& gerador(DocumentoMensal documento) const
    {
        return geradores[static_cast<std::size_t>(documento)];
    }
    const GeradorMensal& etapa(DocumentoPrevidencia documento) const
    {
        return previdencia[static_cast<std::size_t>(documento)];
    }
    // Installs the generators of `documento` (and, for the registrations, of its resend) from `de`.
    void usa(DocumentoMensal documento, const EtapasMensais& de);
};

}  // namespace audesp
