#pragma once

#include <string>

namespace audesp {

// The suite's registration rules that the monthly checks ask (the resource-link group and the
// application code valid for AUDESP in the client's state and year). The rules themselves are a
// service of the suite; the program installs its implementation in TdmMensais.
class VerificacoesCadastro {
public:
    virtual ~VerificacoesCadastro() = default;
    // Whether the resource-link group is valid for AUDESP.
    virtual bool VERIFICA_GRUPO_VINCULO(const std::string& grupo) = 0;
    // Whether the group (three digits) with its unfolding is a valid application code.
    virtual bool VALIDA_APLICACAO(const std::string& grupo, const std::string& desdobro) = 0;
};

}  // namespace audesp
