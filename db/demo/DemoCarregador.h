#pragma once

#include <filesystem>

namespace audesp::demo {

// The XSD folder of the entity XML loader, laid out as the court's (cadcontabeis/ for the
// registrations, dadoscontabeis/ for the trial balance and the current accounts), from the
// program's own schemas of the monthly documents in `origem` (tests/xml/xsd: written by the program
// from its binding tables, not the court's): each main schema under the name the loader looks for
// in the exercise (AUDESP_CADASTROSCONTABEIS_<year>_A.XSD, AUDESP_CONTASCONTABEIS_<year>_A.XSD,
// AUDESP_CONTASCORRENTES_<year>_A.XSD), the schemas it imports beside it under their own names.
// Throws std::filesystem::filesystem_error when a file cannot be copied.
void CopiaEsquemasDoPrograma(const std::filesystem::path& origem, const std::filesystem::path& pastaXsd, int exercicio);

// The demo town's loader and XML viewer: its XSD folder (CopiaEsquemasDoPrograma into <pasta>/xsd)
// and the key [PATH] XSDOFICIAL of its AUDESP.INI (written into the file's [PATH] section). Throws
// what IniFile throws when the file cannot be written.
void PreparaCarregador(const std::filesystem::path& pasta, const std::filesystem::path& origem, int exercicio);

}  // namespace audesp::demo
