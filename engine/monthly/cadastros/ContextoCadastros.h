#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/DataHora.h"
#include "common/Decimal.h"
#include "dbclient/Connection.h"
#include "run/Gerador.h"
#include "xml/tribunal/AUDESP_CADASTROSCONTABEIS_2014_A.h"

namespace audesp {

class TdmMensais;
namespace db {
class Dataset;
}

// The days of the month whose first uses make a registration enter the normal document.
struct PeriodoCadastros {
    Date inicio;
    Date fim;
};

// The period of month `mes` (1 to 14) of the exercise `ano`: the whole month for 1 to 12, and the
// single day 31 December for the closings 13 and 14. Throws std::invalid_argument for a month
// outside 1 to 14.
PeriodoCadastros PeriodoCadastrosDoMes(int mes, int ano);

// The state of one registrations document while its kinds are written: the monthly module, the run
// context, the mode, the month and its period, the document, and the error flag of the kind being written. Lives for
// one call of the document.
class ContextoCadastros {
public:
    ContextoCadastros(TdmMensais& dm, const ContextoExecucao& execucao, bool reenvio, int ano,
                      AUDESP_CADASTROSCONTABEIS_2014_A::IXMLCadastrosContabeis_t raiz);

    TdmMensais& dm;
    const ContextoExecucao& execucao;
    const bool reenvio;
    const int ano;         // the exercise year (CADCLI.MEXER)
    const int mes;         // 1 to 14
    const std::string mm;  // the month with two digits
    const PeriodoCadastros periodo;
    bool erro = false;   // the kind being written found an error
    bool aviso = false;  // the kind being written left a line in the memo

    // The registrations block, created with the first item of the document.
    AUDESP_CADASTROSCONTABEIS_2014_A::IXMLListaCadastros_t lista();

    // The operation of a record of a kind's own query: "INCLUSAO" in the normal document, the
    // record's TIPOREENVIO in the resend document.
    std::string operacao(const db::Dataset& registro) const;

    // The condition that limits a kind's query to the run's entity on `coluna`: empty when the run
    // names no entity; in the by-code mode every entity of the run's AUDESP code. Its values go
    // into `params`.
    std::string filtroEntidade(std::string_view coluna, db::Params& params) const;
    // The period of the month as the parameters :INICIO and :FIM.
    void parametrosDoPeriodo(db::Params& params) const;
    // The resend mark of the month as the parameter :REENVIO (the month without a leading zero).
    void parametroReenvio(db::Params& params) const;

    // A memo line that marks the kind with an error.
    void erroNoMemo(const std::string& linha);
    // A memo line that marks the kind with a warning (unless it has an error).
    void avisoNoMemo(const std::string& linha);
    // The items of the registrations block so far (0 before the first).
    int itensNaLista() const;

    // An amount with two decimals and a point.
    static std::string valor(const Decimal& quantia);

private:
    AUDESP_CADASTROSCONTABEIS_2014_A::IXMLCadastrosContabeis_t raiz_;
    AUDESP_CADASTROSCONTABEIS_2014_A::IXMLListaCadastros_t lista_;
};

// Field readings shared by the kinds.
namespace campo {
// The text of a field (NULL reads as "").
std::string texto(const db::Dataset& registro, std::string_view nome);
// The trimmed text of a field.
std::string aparado(const db::Dataset& registro, std::string_view nome);
// The date of a field; none for NULL.
std::optional<Date> data(const db::Dataset& registro, std::string_view nome);
// The amount of a field (NULL reads as zero).
Decimal quantia(const db::Dataset& registro, std::string_view nome);
// The trimmed text of a field read as an integer; throws ErroConversao when it is not one.
int inteiro(const db::Dataset& registro, std::string_view nome);
// The same, reading an empty text as 0.
int inteiroOuZero(const db::Dataset& registro, std::string_view nome);
}  // namespace campo

// The accent-free text of the first `n` characters (every character when `n` is 0).
std::string SemAcentos(std::string_view texto, std::size_t n = 0);

}  // namespace audesp
