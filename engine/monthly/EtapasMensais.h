#pragma once

#include <array>
#include <memory>
#include <string>

namespace audesp {

class TdmMensais;

// The document kinds of the monthly package, in the order of the window's check list and of the
// DESCRITOR rows a run books.
enum class DocumentoMensal { Cadastros, ContaContabil, ContaCorrente, Conciliacao, Previdencia };
inline constexpr int QuantidadeDocumentosMensais = 5;

// The pension documents under "INSTIT. PREVIDÊNCIA", in the order a run builds them.
enum class DocumentoPrevidencia { FundoInvestCad, FundoInvestMov, RecFundoInvest, Rentabilidade, CadParcRPPS, MovParcRPPS };
inline constexpr int QuantidadeDocumentosPrevidencia = 6;

// The document steps of a monthly run. Each document kind plugs into the run through the interface
// of its kind: the run calls it when the kind is ticked, no cancel is pending and the error memo is
// still empty (but for the registrations, which come first). A step reports only through the
// engine's bridge (TdmMensais::alteraLabel, sql, Insere, alteraStatusXML, adicionaLinhaMemo,
// CONTINUA...): file-list rows, progress and memo lines; inconsistencies of the data are memo lines,
// never exceptions. An exception a step does not handle ends the run: the engine restores the
// window's controls, books nothing and passes it on.

// The registrations document (CADASTROS-CONTABEIS); `reenvio` asks for its resend document.
class EtapaCadastros {
public:
    virtual ~EtapaCadastros() = default;
    virtual void cadastros(TdmMensais& dm, bool reenvio) = 0;
};

// The trial-balance document (CONTA-CONTABIL).
class EtapaContasContabeis {
public:
    virtual ~EtapaContasContabeis() = default;
    virtual void ContasContabeis(TdmMensais& dm) = 0;
};

// The current-account document (CONTA-CORRENTE). The run closes the code caches and the
// chart-of-accounts connection after it, also when it fails.
class EtapaContasCorrentes {
public:
    virtual ~EtapaContasCorrentes() = default;
    virtual void contasCorrentes(TdmMensais& dm) = 0;
};

// The bank-conciliation document (CONCILIAÇÃO BANCÁRIA), for the month's last day "DD.MM.YYYY".
class EtapaConciliacao {
public:
    virtual ~EtapaConciliacao() = default;
    virtual void Conciliacao(TdmMensais& dm, const std::string& dataFinal) = 0;
};

// One pension document (INSTIT. PREVIDÊNCIA) for the month "01".."14" of the exercise `ano`.
class EtapaPrevidencia {
public:
    virtual ~EtapaPrevidencia() = default;
    virtual void gera(TdmMensais& dm, const std::string& mes, const std::string& ano) = 0;
};

// The load of the previous exercise's final closing (the entity loader in its previous-year mode),
// offered when that closing is missing; the current-account document is not built in that run.
class CargaAnoAnterior {
public:
    virtual ~CargaAnoAnterior() = default;
    virtual void carrega(TdmMensais& dm) = 0;
};

// The steps a monthly run can call. A kind without a step is not offered by the window and never
// built by the run.
struct EtapasMensais {
    std::shared_ptr<EtapaCadastros> cadastros;
    std::shared_ptr<EtapaContasContabeis> contasContabeis;
    std::shared_ptr<EtapaContasCorrentes> contasCorrentes;
    std::shared_ptr<EtapaConciliacao> conciliacao;
    std::array<std::shared_ptr<EtapaPrevidencia>, QuantidadeDocumentosPrevidencia> previdencia;
    std::shared_ptr<CargaAnoAnterior> cargaAnoAnterior;

    bool disponivel(DocumentoMensal documento) const;
    bool disponivel(DocumentoPrevidencia documento) const;
    EtapaPrevidencia* etapa(DocumentoPrevidencia documento) const;
};

// The document steps of this program: every document that is built registers its step here.
EtapasMensais EtapasDoPrograma();

} // namespace audesp
