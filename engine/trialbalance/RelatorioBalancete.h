#pragma once

#include <string>
#include <string_view>

#include "report/Definicao.h"
#include "report/FonteDados.h"

namespace audesp {

// The printed reports of the trial balance. Their data sources, by name: the view query
// ("qryBalancete": BALCO, UG, TITCO, TIPO, CC and the balances split into debit and credit), the
// current-account detail ("cdsCredor"), the totals ("cds_saldos"), the legend of the entities
// ("cdsLegenda"), the annex 35 table ("cdsBG"), the client record and the signatures (Pipelines.h).

// The monthly statement `RELATORIO` (landscape): page header with the client, the title `Tit2`, the
// month `PPMES`, the entity `PPUG`, the labels of Piauí (`ppresolucao`, `ppAnaliticoPI`, `ppLinha`)
// and the region `ppRegionPI`; one detail line per account and unit with the current-account
// subreport `PPSUBDETALHE`; the summary with the totals region `PPREGIONTOTAL`, the legend of the
// entities and the signature regions `ppRegionESQ`, `ppRegionCEN`, `ppRegionDIR`.
relatorio::Definicao RelatorioBalancete();
// The annex VII `RELPEANX7`: the titles `ppAnexoTC`, `ppResolucaoPE` and `ppAnexoDetalhado`, the
// entity `NomeEntANX7`, the same detail lines and the signature regions `ppRegionESQANX7`,
// `ppRegionCENANX7`, `ppRegionDIRANX7`.
relatorio::Definicao RelatorioAnexo7();
// The annex 35 `relANX35` over the annex table.
relatorio::Definicao RelatorioAnexo35();

// The before-print event of the detail lines of both statements: every other row shaded, the title
// `pptit` in 6 points (bold for synthetic accounts) at the place the account mask's code length
// gives, the code `ppbalco` through the account mask.
void AntesDeImprimirBalancete(relatorio::Banda& banda, const relatorio::LinhaImpressa& linha);

// The account code through the court's mask "!9.9.9.99.99.99" ("111110101" -> "1.1.1.11.01.01");
// digits beyond the mask follow unchanged.
std::string ContaComMascara(std::string_view balco);

}  // namespace audesp
