#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/DataHora.h"
#include "planning/TdmInicial.h"

namespace audesp {

// What the planning registry carries besides the programs of the plan: the laws of the planning
// pieces, the laws and decrees of a four-month period, the actions and the indicators registered
// apart from their programs. Every query reads the main connection of `dm`; dates are bound DATE
// values. A database error passes on as db::DbError.

// One law of a planning piece: its number, the law's date, publication and start of force, and the
// plan's first year (the PPA law only).
struct LeiDaPeca {
    std::string LEI;
    std::optional<Date> DTLEI, DTPUBL, VIGINI;
    std::optional<int> ANOINI;
    // The number as the court registers it: LEI + "/" + the year of DTLEI (no year without a date).
    std::string numeroComAno() const;
};

// The budget law of PARAMORC (DTPUBLICACAO as DTPUBL, DTVIGENCIA as VIGINI); none without a row.
std::optional<LeiDaPeca> LeiOrcamento(TdmInicial& dm);
// The first law (lowest CODLEI) of the piece "LDO" or "PPA" with TIPO_LANC 'NV'; none when missing.
std::optional<LeiDaPeca> LeiDaPecaPlanejamento(TdmInicial& dm, const std::string& modulo);

// The budget law, the LDO and the PPA law as "LEI/year"; empty when missing.
std::string LEIORCAMENTO(TdmInicial& dm);
std::string LEILDO(TdmInicial& dm);
std::string LEIPPA(TdmInicial& dm);

// Goals without a court code get their own code (CODTCE = CODMETA), in a short transaction of their
// own (or behind a savepoint of one already active): all of them or none.
void VERIFICA_CODTCE(TdmInicial& dm);

// One law or decree of a period (or a marked legislation record of the resend).
struct LegislacaoPeriodo {
    std::string LEI;
    std::string ANOLEI;
    std::string TIPO;  // "03" law, "06" decree
    std::optional<Date> DTPUBL, VIGINI;
    std::string HISTORICO;
    std::string MODULO;  // "CON" budget supplementation, "PPA" amending law of the plan, "" resend
};

// The laws and decrees of the period `dtini` to `dtfim` (both inclusive), ordered by ANOLEI, LEI:
// each supplementary-credit law once (through its first decree), every decree, and each amending law
// of the plan in the period in which it starts (none of its records starts before the period). The
// budget law is never listed.
std::vector<LegislacaoPeriodo> PREPARA_LEGISLACAO(TdmInicial& dm, const Date& dtini, const Date& dtfim);
// The legislation marked for the resend (LEGIS_AUDESP with REENVIO 'S'), the court's law type being
// the first two characters of TIPO; ordered by ANO, NUMERO.
std::vector<LegislacaoPeriodo> LegislacaoMarcada(TdmInicial& dm);

// One indicator registered apart from its program (CdsCadIndicador).
struct IndicadorCadastro {
    std::optional<int> CodigoIndicador;
    std::string NumeroPrograma;
    std::string NomeIndicador;
    std::string UnidadeMedida;
};
// The indicators by program (CdsCadIndicadorPai, in the order programs first occur).
struct CadastroIndicadores {
    std::vector<std::string> programas;
    std::vector<IndicadorCadastro> indicadores;
};
// Mode A: the goals included by amending laws that start from DATAI to DATAF and that no exclusion in
// force on the exercise's first day removes, without those of the programs in `programasDoArquivo`
// (which carry their indicators themselves). Mode R: the marked goals (REENVIO 'S'), all of them.
CadastroIndicadores RETORNA_CAD_INDICADOR(TdmInicial& dm, ModoPlanejamento TIPO, std::optional<Date> DATAI,
                                          std::optional<Date> DATAF,
                                          const std::vector<std::string>& programasDoArquivo);

// One action of the registry (CdsAcao).
struct AcaoCadastro {
    std::string PROJATIV;
    std::string NOME;
    std::string TIPOACAO;
    std::string INDICADOR;
    std::string UNIDADEMEDIDA;
    std::string OPERACAO;  // "I" in mode A
};
// The actions to register, once per PROJATIV (the first row wins), ordered by PROJATIV. Mode I: the
// actions in force on the exercise's first day; R: those whose TABPROJATIV row is marked; A: the
// projects and activities new in the period that ends in month MES ("04", "08", "12") of ANO. Modes
// I and R set Sumario.QTDACAO. Throws ErroConversao when mode A gets a MES or ANO that is no number.
std::vector<AcaoCadastro> RETORNA_ACAO(TdmInicial& dm, ModoPlanejamento TIPO, const std::string& MES,
                                       const std::string& ANO);

// The ODS goals of a program (CdsODS): pairs of CODODS and CODMETAODS in key order.
struct OdsDoPrograma {
    int CODODS = 0;
    int CODMETAODS = 0;
};
std::vector<OdsDoPrograma> OdsDoProgramaCadastro(TdmInicial& dm, const std::string& programa);

// The TABPROGRAMA row of a program (CdsFindProg): its kind and classification; none when missing.
struct ProgramaCadastrado {
    std::string TIPO;
    std::string CLASSIF;
};
std::optional<ProgramaCadastrado> ProgramaDaTabela(TdmInicial& dm, const std::string& programa);

}  // namespace audesp
