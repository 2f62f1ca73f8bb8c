#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "execucao/Gerador.h"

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

// A monthly generator: the frame's generator for the monthly data module. It takes the module from
// the run context (std::logic_error when the context carries another module).
class GeradorMensal : public Gerador {
public:
    using Funcao = std::function<void(TdmMensais& dm, const ContextoExecucao& contexto)>;
    explicit GeradorMensal(Funcao funcao) : funcao_(std::move(funcao)) {}
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override;

private:
    Funcao funcao_;
};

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
    std::array<std::shared_ptr<Gerador>, QuantidadeDocumentosMensais> geradores;
    std::shared_ptr<Gerador> reenvioCadastros;
    std::array<std::shared_ptr<Gerador>, QuantidadeDocumentosPrevidencia> previdencia;
    std::shared_ptr<CargaAnoAnterior> cargaAnoAnterior;

    bool disponivel(DocumentoMensal documento) const;
    bool disponivel(DocumentoPrevidencia documento) const;
    Gerador* gerador(DocumentoMensal documento) const { return geradores[static_cast<std::size_t>(documento)].get(); }
    Gerador* etapa(DocumentoPrevidencia documento) const
    {
        return previdencia[static_cast<std::size_t>(documento)].get();
    }
    // Installs the generators of `documento` (and, for the registrations, of its resend) from `de`.
    void usa(DocumentoMensal documento, const EtapasMensais& de);
};

}  // namespace audesp
