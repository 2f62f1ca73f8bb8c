#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace audesp {

// The data report of the XML viewer that a schema location chooses (first match wins): the
// registrations, the current-account detail (by account or by kind, as the user answers), the
// account balances, the initial planning pieces; none for any other kind.
enum class RelatorioDoDocumento { Cadastros, ContasCorrentes, ContasContabeis, Planejamento, NaoEsperado };

RelatorioDoDocumento EscolheRelatorio(std::string_view localizacao);

// The index of the report dataset for each report ("CONTA" for the current accounts by account).
inline constexpr const char* IndiceCadastros = "TAG;CAMPOS;CORRENTE";
inline constexpr const char* IndiceContaCorrentePorConta = "CONTA";
inline constexpr const char* IndiceContaCorrentePorTag = "TAG;CAMPOS;CORRENTE";
inline constexpr const char* IndiceContasContabeis = "CONTA";
inline constexpr const char* IndicePlanejamento = "TAG;CORRENTE";

// The caption of the planning report from the upper-cased path of the file (not its schema
// location): the last of "PPA INICIAL", "LDO INICIAL", "LOA INICIAL", "PPA ATUAL", "LDO ATUAL", "LOA
// ATUAL" whose text ("PPA_INICIAL"... "LOA_MES") the path holds; none when it holds none (the caption
// keeps its previous value).
std::optional<std::string> TituloDoPlanejamento(std::string_view caminho);

// "O arquivo " + path + " não é do tipo esperado!"
std::string MensagemTipoNaoEsperado(std::string_view caminho);

}  // namespace audesp
