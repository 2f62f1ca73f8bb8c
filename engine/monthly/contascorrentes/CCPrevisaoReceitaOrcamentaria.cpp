// Type 6, PrevisaoReceitaOrcamentaria: the budget revenue forecast by revenue code, funding source,
// month of the forecast and, with the client's VINC_PREVRECORC_AUDESP, application code.

#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/ReceitaContaCorrente.h"

namespace audesp::contascorrentes {

const DescritorContaCorrente& DescritorPrevisaoReceitaOrcamentaria()
{
    static const TipoReceita tipo({
        .tipo = 6,
        .vinculo = &ContextoContaCorrente::VincPrevRecOrcAudesp,
        .mesDaPrevisao = true,
        .prefixoErro = "(6)PREVISAORECEITAORCAMENTARIA - ERRO: ",
        .prefixo = "PREVISÃORECEITAORÇAMENTÁRIA(6): ",
        .tag = "ERRO TAG: (6)PREVISAORECEITAORCAMENTARIA ",
        .receitaNomeada = "RECEITA >= ",
        .codigoInvalido = "FICHA DA RECEITA- CODIGO DE RECEITA ",
        .mensagemGravacao = "PREVISÃORECEITAORÇAMENTÁRIA(6): ERRO AO GRAVAR A TABELA DE PREVISÃO DE RECEITA "
                            "ORÇAMENTARIA (ADP_CCR_PREVRECORC)!",
    });
    return tipo.folha(false);
}

}  // namespace audesp::contascorrentes
