/*
 * Turns an error log into a report, adds the client's data and hands both to ImprimeRelatorio.
 */
#include "desktop/reports/ImprimeErros.h"

#include <vector>

#include "common/Texto.h"
#include "desktop/reports/ImprimeRelatorio.h"
#include "report/Pipelines.h"
#include "report/RelatorioErros.h"

void ImprimeErros(audesp::TDM& dm, const std::string& memo, const std::string& referencia, const QString& arquivo)
{
    // An empty log gives a list without lines, decided here without calling Divide.
    const std::vector<std::string> linhas = memo.empty() ? std::vector<std::string>{} : audesp::Divide(memo, '\n');
    audesp::relatorio::Dados dados;
    audesp::relatorio::DefinePipelineCliente(dados, dm);
    ImprimeRelatorio(audesp::relatorio::RelatorioErros(linhas, referencia), dados, arquivo);
}
