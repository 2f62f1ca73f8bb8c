#pragma once

#include <array>
#include <span>
#include <string>

#include "monthly/EtapasMensais.h"

namespace audesp {

class TdmMensais;

// The current-account tables the final closing (month 14) stores, in the order the final-closing
// check reads them (ADP_CCR_CONTRAPARTIDA is not among them).
std::span<const char* const> TabelasContaCorrenteDoEncerramento();

// The run proper of a monthly package, after its checks passed: the ticked documents in their
// order (registrations and their resend; in month 14 the current accounts before the trial balance,
// otherwise the other way round; conciliation; the pension documents; the final-closing detail check
// of month 13), the outcome message, the DESCRITOR rows of the built kinds in one transaction when
// the error memo stayed empty, and the move of the diary lock. The window's controls are put back
// at the end, also when a step throws (the exception then passes on).
class ExecucaoMensal {
public:
    explicit ExecucaoMensal(TdmMensais& dm) : dm_(dm) {}
    void executa();

private:
    bool pendente(DocumentoMensal documento);
    void geraCadastros();
    void geraContaContabil();
    void geraContaCorrente();
    void geraConciliacao();
    void geraPrevidencia();
    bool verificaDetalhamentoEncerramento();
    void conclui();
    bool gravaDescritor();
    void gravaDescritorDoTipo(const std::string& tipo);

    bool temReenvio();
    bool faltaAnoAnterior();
    // Memo lines for the other entities of the town without a DESCRITOR row of `tipo` this month.
    void listaEntidadesSemArquivo(const std::string& tipo, const std::string& rotulo, bool incluiSemCodigo);
    // Deletes the month's DESCRITOR rows of `tipo` of the entity (with `todasDoCodigo` in the by-code
    // mode of every entity of its AUDESP code), one statement committed by itself.
    void apagaDescritor(const std::string& tipo, bool todasDoCodigo);
    // When the memo already has lines: shows it and answers true (the document is skipped).
    bool memoComErros();
    void construiu(DocumentoMensal documento) { construidos_[static_cast<std::size_t>(documento)] = true; }
    bool construido(DocumentoMensal documento) const { return construidos_[static_cast<std::size_t>(documento)]; }

    TdmMensais& dm_;
    std::array<bool, QuantidadeDocumentosMensais> construidos_{};
};

} // namespace audesp
