#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/DataHora.h"
#include "monthly/ContextoMensal.h"
#include "monthly/EtapasMensais.h"
#include "run/ExecucaoDocumentos.h"

namespace audesp {

class TdmMensais;

// The current-account tables the final closing (month 14) stores, in the order the final-closing
// check reads them (ADP_CCR_CONTRAPARTIDA is not among them): the tables of the current-account
// kinds' table, in its order.
std::vector<std::string> TabelasContaCorrenteDoEncerramento();

// The monthly family on the run frame: its table of kinds (TiposMensais with the generators of the
// module's EtapasMensais), the pre-run checks (VerificacaoMensal, a refused setting included), the
// order (registrations and their resend; in month 14 the current accounts before the trial balance,
// otherwise the other way round; conciliation; the pension documents), the kinds it leaves out,
// each with its reason (the memo already has lines, the previous exercise's closing is missing;
// the skeleton lists and names them), the final-closing detail
// check of month 13, and the booking: a kind's earlier DESCRITOR rows go once its new file is
// written, the new rows of a clean run in one transaction, then the diary lock moves. The window's
// controls are put back at the end, also when a generator throws. A database lost once the
// documents began (a dropped connection) ends the run as a failed one: the Portuguese text of its
// error in the memo and a box, the final message of what was done, nothing booked; any other
// exception passes on.
class ExecucaoMensal : public FamiliaDocumentos {
public:
    ExecucaoMensal(TdmMensais& dm, PedidoMensal pedido);
    // The run of the request; what each kind came to.
    std::vector<DocumentoGerado> executa();

    bool verifica(PonteTela& ponte) override;
    ContextoExecucao contexto() override;
    std::vector<const TipoDocumento*> ordem(std::span<const TipoDocumento> tabela,
                                            const std::vector<std::string>& marcados) override;
    void iniciaControles(PonteTela& ponte) override;
    void restauraControles(PonteTela& ponte) override;
    std::optional<DocumentoPulado> antes(const TipoDocumento& tipo, PonteTela& ponte) override;
    void depois(const DocumentoGerado& gerado, PonteTela& ponte) override;
    void conclui(const std::vector<DocumentoGerado>& gerados, PonteTela& ponte) override;
    bool registra(const std::vector<DocumentoGerado>& gerados, PonteTela& ponte) override;
    void aposSucesso(const std::vector<DocumentoGerado>& gerados, PonteTela& ponte) override;

    // Whether a registration carries the month's resend mark and the user asks for its resend.
    bool temReenvioPerguntado();
    // Whether the request ticks the document and the module has its generator.
    bool marcado(DocumentoMensal documento) const;
    bool marcado(DocumentoPrevidencia documento) const;

private:
    DocumentoMensal documento(const TipoDocumento& tipo) const;
    // The table of monthly kinds with a generator for each kind the module's EtapasMensais builds.
    std::vector<TipoDocumento> tabela();
    bool temReenvio();
    bool faltaAnoAnterior();
    // Memo lines for the other entities of the town without a DESCRITOR row of `tipo` this month.
    void listaEntidadesSemArquivo(const std::string& tipo, const std::string& rotulo, bool incluiSemCodigo);
    // Deletes the month's DESCRITOR rows of `tipo` of the entity (with `todasDoCodigo` in the by-code
    // mode of every entity of its AUDESP code), one statement committed by itself.
    void apagaDescritor(const std::string& tipo, bool todasDoCodigo);
    // When the memo already has lines: shows it and leaves `tipo` out of the run, saying why.
    std::optional<DocumentoPulado> pulaComErros(const TipoDocumento& tipo);
    bool verificaDetalhamentoEncerramento();
    bool gravaDescritor(const std::vector<DocumentoGerado>& gerados);
    // The month's DESCRITOR rows of the written kinds inside the booking's transaction; false when
    // the table refused one or the writes failed.
    bool gravaLinhasDescritor(const std::vector<DocumentoGerado>& gerados);
    // The rows of `tipo`, one per entity of the run that has none yet; the number of refused rows.
    int gravaDescritorDoTipo(const std::string& tipo);
    // Whether the run wrote a document that moves the diary lock (the trial balance or the current
    // accounts).
    bool moveATrava(const std::vector<DocumentoGerado>& gerados) const;

    TdmMensais& dm_;
    const PedidoMensal pedido_;
    // The run's context: the request's, completed by the checks.
    ContextoExecucao contexto_;
    // What the kinds came to so far, for the judgement of a run a database failure ended.
    std::vector<DocumentoGerado> feitos_;
    bool emDocumentos_ = false;  // the checks passed and the documents began
    // The date of the lock moved with the booking, for the message after the success text.
    std::optional<Date> travaAlterada_;
};

}  // namespace audesp
