#pragma once

#include <functional>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/DataHora.h"
#include "dbclient/Connection.h"
#include "dbclient/TClientDataSet.h"
#include "procurement/TAUDESP_LicSQL.h"
#include "procurement/TipoLicitacao.h"
#include "run/Gerador.h"
#include "run/PonteTela.h"
#include "xml/AutoriaXml.h"
#include "xml/TXMLDocument.h"

namespace audesp {

class ArquivoDoLote;

// What the procurement generators read through: the main connection and the three query cursors
// (the main selection, the first and the second auxiliary query), the user the sending marks, the
// audit entries and the archive rows are written for, and the maker and recorder of recent files the
// documents are saved with (the main data module's).
class DadosLicitacao {
public:
    DadosLicitacao(db::Connection& conexao, std::string usuario, AutoriaXml autoria);

    db::Connection& conexao() const { return *conexao_; }
    const std::string& usuario() const { return usuario_; }
    const AutoriaXml& autoria() const { return autoria_; }

    db::TClientDataSet QrGeral{"QrGeral"};
    db::TClientDataSet QrAux{"QrAux"};
    db::TClientDataSet QRAUX2{"QRAUX2"};

private:
    db::Connection* conexao_;
    std::string usuario_;
    AutoriaXml autoria_;
};

// One queued update of a sent record: a column of the kinds table, the record's key value (and its
// second key value, for a table keyed by two columns), and the record's own value for the column
// when it has one (an amendment's court code).
struct LinhaEnvio {
    const TabelaEnvio* tabela;
    const CampoEnvio* campo;
    std::string chaveValor;
    std::string chaveValor2{};
    std::string valor{};
};

// A sending the check of the marking transaction refuses (ConfereEnvio): its text is the memo line.
class RecusaDoEnvio : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One archive row of a run: the record's keys.
struct ArquivoDoEnvio {
    std::string chave;
    std::string chave2{};
    std::string chave3{};
};

// What a queued sending row carries beside the record's key: the second key value of a table keyed
// by two columns and the record's own value for the columns, each when it has one.
struct ExtrasEnvio {
    std::string chave2{};
    std::string valor{};
};

// The values a sending row is written with once the lot is numbered.
struct ValoresEnvio {
    Date data;
    int lote = 0;
};

// The statement a sending row stands for, as the audit log records it: "update T set C = 'v' ..."
// (a row of CADLICITACAO also sets CADLIC = 'S').
std::string TextoDoEnvio(const LinhaEnvio& linha, const ValoresEnvio& valores);

// Applies the sending rows on `conexao`, inside the caller's transaction: one update per marked row
// of a table (the consecutive sending rows of the same table and keys, each column once), the
// table, key and column names taken from the kinds table only and every value bound, plus one audit
// entry (LOG_DB, the user, the statement's text, action kind 6) per sending row. Throws std::length_error
// for a value over the 20 characters of a sending value (nothing of the row written), db::DbError
// for a refused update.
void RegistraEnvio(db::Connection& conexao, const std::vector<LinhaEnvio>& linhas, const ValoresEnvio& valores,
                   const std::string& usuario);

// The next lot number of the table `origem` (the largest LOTEENVIO_TCE + 1; 1 while none is
// recorded), inside the caller's transaction, after locking the table's row of AUDESP4_LOTE_ENVIO:
// a second run waits until the first ended, so the two never take the same number. Throws
// db::DbError (a lock the other run still holds past the connection's lock wait).
int NumeraLote(db::Connection& conexao, std::string_view origem);
// The same numbered by another column of the table (the lock is still the table's row).
int NumeraLote(db::Connection& conexao, std::string_view origem, std::string_view coluna);

// The message a failed sending shows, by the generator family's variant.
std::string MensagemFalhaEnvio(VarianteEnvio variante, const std::string& erro);

// The run of one procurement document, the same for every row of the kinds table: the step line of
// the main query, one element per record filled by the row's hook, every missing or invalid value a
// memo line that keeps the run from storing anything, and, for a run without messages, the file
// written under a temporary name, then the sending marks, the lot number, the archive rows (the
// file's text), the audit entries and the lot's temporary name (ArquivoDoLote) in one transaction,
// then the file's final name
// (<base>_LT<lot>.XML), which alone is listed among the recent files (the recorder of
// DadosLicitacao::autoria; its failure is ignored), which the step line then names in the done state. A
// selection with nothing to send (empty, or none of its records written) leaves its step line in the
// nothing-to-send state, with no file. A failure before the commit leaves no file, no mark and no archive
// row, and is a memo line; an exception of the hook or of an auxiliary query passes on (the window reports it), with
// nothing written.
class GeradorLicitacao : public Gerador {
public:
    GeradorLicitacao(const TipoLicitacao& tipo, DadosLicitacao& dados) : tipo_(tipo), dados_(dados) {}
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override;

    // Whether the last run logged anything (or failed to store what it built).
    bool erro() const { return erro_; }
    // Whether the last run's file was written with the writer's notes (characters the file cannot
    // hold, removed or replaced); its own success box is then left to the run's one final message.
    bool comNotas() const { return comNotas_; }

private:
    friend class PreenchimentoLicitacao;
    // The file through the frame's per-document booking (SalvaRegistrando).
    void grava(TXMLDocument& documento, const ContextoExecucao& contexto, PonteTela& ponte);
    // The lot, the marks, the archive rows, the audit and the lot's temporary name of the file in one
    // transaction; the lot, or 0 when the booking failed (a memo line and a message said why; a file
    // that could not take the lot's temporary name is told as the file's failure, arquivoNaoGravado).
    int registraEnvio(ArquivoDoLote& temporario, const ContextoExecucao& contexto, PonteTela& ponte);
    void falha(PonteTela& ponte, const std::string& linha);

    const TipoLicitacao& tipo_;
    DadosLicitacao& dados_;
    bool erro_ = false;
    bool comNotas_ = false;
    std::vector<LinhaEnvio> envio_;
    std::vector<ArquivoDoEnvio> arquivados_;
};

// What a row's fill hook works with for one record of the main query: the datasets, the record's
// new element, the run's error flag, the memo through `log`, and the value rules of the bid
// documents.
class PreenchimentoLicitacao {
public:
    PreenchimentoLicitacao(GeradorLicitacao& gerador, const ContextoExecucao& contexto, PonteTela& ponte,
                           XmlRef<TXMLNode> raiz)
        : gerador_(gerador), contexto_(contexto), ponte_(ponte), raiz_(raiz)
    {
    }

    DadosLicitacao& dados() { return gerador_.dados_; }
    db::TClientDataSet& principal() { return gerador_.dados_.QrGeral; }
    db::TClientDataSet& aux1() { return gerador_.dados_.QrAux; }
    db::TClientDataSet& aux2() { return gerador_.dados_.QRAUX2; }
    const ContextoExecucao& contexto() const { return contexto_; }
    PonteTela& ponte() { return ponte_; }
    XmlRef<TXMLNode> raiz() { return raiz_; }

    // The memo line `texto` followed by the bid's process number (PROCLIC of the main query); marks
    // the step line with the error state and sets the run's error flag.
    void log(const std::string& texto);
    // The same without the process number appended.
    void logSemProcesso(const std::string& texto);
    std::string processo();
    // Opens one of the auxiliary queries with the catalogue's text and values.
    void abre(db::TClientDataSet& consulta, const ConsultaLicitacao& sql);
    // Queues the sending rows of `tabela` for the record whose key is `chave` (the current record or
    // one more it carries, a liquidation of an execution, say); they are written with the run's own.
    // `extras.chave2` is the second key of a table keyed by two columns; `extras.valor`, when given,
    // is written into every column of the rows in place of their declared values.
    void envia(const TabelaEnvio& tabela, const std::string& chave, const ExtrasEnvio& extras = {});
    // Queues the archive row of a record (for a kind whose frame does not archive per record).
    void arquiva(ArquivoDoEnvio chaves);
    // Whether the run has logged anything so far.
    bool erro() const { return gerador_.erro_; }
    // The step line shows the done state for a record the court can identify, unless the run has
    // already logged: once in error, the line keeps its error state.
    void mostraConcluido();

    // A number the fill of one run carries from record to record (the last code it gave), 0 at the
    // start of the run.
    std::int64_t ultimoNumero = 0;

private:
    GeradorLicitacao& gerador_;
    const ContextoExecucao& contexto_;
    PonteTela& ponte_;
    XmlRef<TXMLNode> raiz_;
};

// The value rules of the bid documents, on a column's text.
// Digits only, trimmed; empty when the text holds none.
std::string DigitosDe(std::string_view texto);
// The document of a party (a bidder, a partner, a contractor, a supplier) as the court's types take
// it: the digits of a CNPJ or a CPF, any other document trimmed; "0" for an empty one. An empty
// document, and a CNPJ or a CPF whose digits are not 14 or 11, goes to `avisa` as the sentence
// "O \"CNPJ\" <parte> não foi informado" or "O \"CNPJ\" \"123\" <parte> não tem 14 dígitos", which
// the caller logs in its document's form (so nothing of the run is stored).
enum class TipoDocumentoParte { CNPJ, CPF, Outro };
std::string DocumentoDaParte(TipoDocumentoParte tipo, std::string_view lido, std::string_view parte,
                             const std::function<void(const std::string&)>& avisa);
// "0" before the digits, read as an integer; nothing when there are no digits. Throws ErroConversao
// when the digits do not fit.
std::optional<std::int64_t> InteiroDosDigitos(std::string_view texto);
// A fixed-point amount of four decimals (rounded) written with `casas` decimals and a point.
std::string FormataDecimal(const db::Field& campo, int casas);
// 'S' stays "S", any other non-empty text "N"; empty when the trimmed text is empty.
std::string SimNao(std::string_view texto);

}  // namespace audesp
