#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/Decimal.h"

namespace audesp {

class TdmInicial;

// One project or activity of the LDO's programs (CdsAcao).
struct AcaoLDO {
    std::string PROJATIV;
    std::string NOME;
    std::string TIPOACAO;
    std::string INDICADOR;
    std::string UNIDADEMEDIDA;
};

// The action lines of the LDO's programs merged by their classification FUNCIONAL (CdsDadosAcao):
// "EMPRESA.UNIDORC.FUNCAO.SUBFUNCAO.PROGRAMA.PROJATIV", UNIDORC the first six characters of the power,
// organ and unit joined.
struct DadosAcaoLDO {
    int EMPRESA = 0;
    std::string UNIDORC;
    std::string FUNCAO;
    std::string SUBFUNCAO;
    std::string PROGRAMA;
    std::string PROJATIV;
    std::array<Decimal, 4> META{};
    std::array<Decimal, 4> VALOR{};
    std::string FUNCIONAL;
};

// The queries of the budget-guidelines law (LDO) over the plan's tables, for the laws in force on
// 1 January of the exercise (a law whose DTINIALT is on or before that day): the LDO programs
// (PPA_PROGRAMA.LDO = 'S') new or included by such a law and not excluded by one, their goals, their
// actions and their action lines. The LDO's year column is TdmInicial::CAMPO_LDO("CAMPO"); without a
// plan law ("0000"), or when the LDO's year is none of the plan's, no amount of that year is summed.
//
// Programs and goals go to the data module (CdsPrograma, CdsMetasPPA, Sumario); the actions and the
// action lines, which only these queries make, are kept here. Each query empties its result first.
// Every compared value is a bound parameter, the date a DATE value. A database error passes on as
// db::DbError; nothing is written to the database.
class ConsultasLDO {
public:
    explicit ConsultasLDO(TdmInicial& dm) : dm_(dm) {}

    std::vector<AcaoLDO> CdsAcao;
    std::vector<DadosAcaoLDO> CdsDadosAcao;

    // The LDO programs with their cost in the LDO's year (TOTALPROG, zero without that year), ordered
    // by program type descending, then number; Sumario's QTDPROGRAMAS and TOTALPROGRAMA.
    void RETORNA_LDOINICIAL();
    // The goals of the program of key PROGRAMA (CdsMetasPPA): the plan's sums plus the amendments in
    // force. Throws ErroConversao when PROGRAMA is not a number.
    void RETORNA_METASLDOINICIAL(const std::string& PROGRAMA);
    // The distinct projects and activities of the LDO programs, by PROJATIV (Sumario's QTDACAO).
    void RETORNA_ACOESLDOINICIAL();
    // The action lines by FUNCIONAL with their goals and values of the four years (Sumario's
    // QTDDADOSACAO and TOTALACAO, the sum of the LDO's year).
    void RETORNA_DADOSACOESLDOINICIAL();

private:
    // The index 0..3 of the LDO's year column; -1 when there is none.
    int colunaDoAno();

    TdmInicial& dm_;
};

}  // namespace audesp
