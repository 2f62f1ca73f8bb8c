#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/Definicao.h"

namespace audesp::relatorio {

// The printable error log of a run (`relatorio_erros`), A4 with margins of 6.35 mm. Page header:
// the client's name (14 pt), CNPJ and address from the client record (PipelineCliente), the title
// "RELATÓRIOS DE ERROS BÁSICOS PARA GERAÇÃO DOS ARQUIVOS AUDESP", "MÊS DE REFERÊNCIA: " followed by
// the reference month (`LBLREF`; both left out when it is empty) and a rule; detail: the memo
// `ppMemo1` with the lines as given (empty ones kept), 8 pt fixed pitch, stretching over as many
// pages as it needs; page footer: a rule and the page number with the page count.
Definicao RelatorioErros(const std::vector<std::string>& linhas, std::string_view mesReferencia = {});

}  // namespace audesp::relatorio
