#pragma once

#include <string>

#include "monthly/VerificacoesCadastro.h"

namespace audesp {

// The program's own registration rules, for a run without the suite's rules installed: a resource
// link group is a number of one to three digits above zero, and an application code may unfold
// (a code other than 000) only in the groups that the court lets unfold (100, 112, 130, 200 to 207,
// 210, 212, 213, 220, 230, 232, 233, 240, 242, 243, 260, 264 to 269, 280 to 285, 287, 288, 291 to 305,
// 307, 308, 309, 400, 500 and 600).
class VerificacoesCadastroPadrao final : public VerificacoesCadastro {
public:
    bool VERIFICA_GRUPO_VINCULO(const std::string& grupo) override;
    bool VALIDA_APLICACAO(const std::string& grupo, const std::string& desdobro) override;
};

}  // namespace audesp
