#pragma once

#include <string>

#include "planning/ItensPlanejamento.h"
#include "run/Gerador.h"

namespace audesp {

class TdmInicial;

// The generators of the budget-guidelines law (LDO) documents: LDO_INICIAL writes the LDOInicial
// document (the law as enacted), LDO_ATUAL the LDOAtualizada document of the run's period (the LDO
// law and the amending laws that apply from a day of the period). Each reports its steps as rows
// (Descritor, the law or laws, the summary, MetasFiscais with one row per goal and debt,
// ListaProgramaPriorizados with one row per program), writes every gap of the data as a memo line
// with a placeholder ("0.00", "0/" + the year, or a left-out element) and saves its file even then.
//
// The fiscal goals come from LDO_META (codes 1, 9, 16 and 19 when it holds 12 rows or more, else 1,
// 3, 5 and 6), the debts from LDO_AUDESP (2 floating, 1 consolidated); an empty table is read from
// the data packet "LDOMETAS.XML" or "LDOAUDESP.XML" of the suite's data folder (path code "D") when
// it is there. Amounts are written with two decimals and a point.
//
// An exception from the Descritor to the save ends it without a file: the current row gets the
// error state, the memo "ERRO: " and the message, a warning box "Atenção" shows it, and nothing
// passes on (the run goes on with its next item). What comes before (the count of LDO_META, and for
// LDO_ATUAL the LDO law and the period) passes its exceptions on to the run. LDO_ATUAL without an LDO
// law number writes "Lei da LDO não informada..." in the memo and throws EncerramentoSilencioso. It
// does not look at the cancel request and writes nothing to the database.
class GeradorLDO : public Gerador {
public:
    GeradorLDO(TdmInicial& dm, PacotePlanejamento pacote) : dm_(dm), pacote_(pacote) {}
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override;

    // "AUDESP_LDO_INICIAL_<ano>_A.XML", or "AUDESP_LDO_ATUALIZADO_<ano>_<nn>QUAD_A.XML" for the period
    // number 1 to 3.
    static std::string NomeDoArquivo(PacotePlanejamento pacote, const std::string& ano, int quadrimestre);

private:
    TdmInicial& dm_;
    PacotePlanejamento pacote_;
};

// The suite's PPA/LDO module the LDO item needs in the program's folder (AUDESP.INI [PATH]
// MODULO_PPALDO, "PPALDO.EXE" when not set): nothing when the file is there; otherwise the warning
// "Geração do Arquivo XML não Permitida!!!" and the line that names the module and the folder.
std::optional<RequisitoAusente> ModuloPpaLdoAusente(TdmInicial& dm);

// The checks of the LDO item before its generator: the old program table PPAPROG must not hold rows
// while PPA_PROGRAMA has none (its warning, false). Before the initial package a note on the fiscal
// goals is shown and the run goes on.
bool VerificaLDO(TdmInicial& dm, PacotePlanejamento pacote, PonteTela& ponte);

}  // namespace audesp
