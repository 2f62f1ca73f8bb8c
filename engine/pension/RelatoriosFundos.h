#pragma once

#include <string>
#include <string_view>

#include "data/TdmBase.h"
#include "dbclient/TClientDataSet.h"
#include "report/Definicao.h"
#include "report/FonteDados.h"

namespace audesp {

// The rows of the reports of the fund windows are read under these names.
inline constexpr const char* PipelineMovimentos = "ppDBPipeline2";
inline constexpr const char* PipelineFundos = "ppDBPipelineFundos";

// The built-in layout of the movement report ("RELATORIO"): the client record, the exercise, the
// title with the month label `lbMes`, the column headings, one line per movement on a money-green
// band shown every other line, the print date and time in the footer.
relatorio::Definicao DefinicaoMovimentosDoMes();
// The built-in layout of the fund list report of the fund window.
relatorio::Definicao DefinicaoListaDeFundos();

// The data of a print of either report: the client record, the rows under the report's pipeline
// name and, for the movements, the alternating band. `conjunto` must outlive the print.
relatorio::Dados DadosDoRelatorio(TDM& dm, const char* pipeline, const db::Dataset& conjunto);

// The movement report's data module (TDM_ImpRIRPP): CDS holds every movement of every entity with
// its fund, newest first; it is read once and then filtered by month.
class TDM_ImpRIRPP : public TdmBase {
public:
    explicit TDM_ImpRIRPP(TDM& dm);

    db::TClientDataSet CDS;
    relatorio::Definicao RELATORIO;

    // `mes` is an item of the month list ("06 - JUNHO "): lbMes takes the month's name in upper
    // case and CDS the movements of that month. False, with "Não existem movimentações no mês de " +
    // the name as the list holds it + "!", when there is none; true when the report has rows to
    // print (the window then previews it).
    bool Imprimir(std::string_view mes);
    // CDS opened when closed and filtered to no month at all (the layout manager's data).
    void PreparaLayout();
    void RemoveFiltro();

private:
    void abre();
};

}  // namespace audesp
