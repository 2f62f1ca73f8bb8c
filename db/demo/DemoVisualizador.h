#pragma once

#include <filesystem>

namespace audesp::demo {

// The file name of the demo's deliberately broken registrations document.
inline constexpr const char* DocumentoComErroDaCidade =
    "BALANCETE-ISOLADO_2022_01_Janeiro_Cadastros-Contabeis_A_COM_ERRO.XML";

// Writes into the exercise's output folder a copy of the head of the demo town's registrations
// document whose entity code has a letter (line 13), so that the XML viewer's validation reports
// an error on it, beside the files the monthly run writes. Throws std::runtime_error when the file
// cannot be written.
void EscreveDocumentoComErro(const std::filesystem::path& pastaXml);

}  // namespace audesp::demo
