// Type 5, ReceitaArrecadar: the revenue still to be collected, by revenue code, funding source and,
// with the client's VINC_AUDESP, application code.

#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/ReceitaContaCorrente.h"

namespace audesp::contascorrentes {

const DescritorContaCorrente& DescritorReceitaArrecadar()
{
    static const TipoReceita tipo({
        .tipo = 5,
        .vinculo = &ContextoContaCorrente::VincAudesp,
        .mesDaPrevisao = false,
        .prefixoErro = "(5)RECEITAARRECADAR - ERRO: ",
        .prefixo = "RECEITAARRECADAR(5): ",
        .tag = "ERRO TAG: (5)RECEITAARRECADAR ",
        .receitaNomeada = "RECEITA >=  ",
        .codigoInvalido = "FICHA DA RECEITA - CODIGO DE RECEITA ",
        .mensagemGravacao = "RECEITAARRECADAR(5): ERRO AO GRAVAR A TABELA DE RECEITA ARRECADAR (ADP_CCR_ARRECRECEITA)!",
    });
    return tipo.folha(false);
}

}  // namespace audesp::contascorrentes
