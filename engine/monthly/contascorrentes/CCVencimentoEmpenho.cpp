// Type 14, VencimentoEmpenho: the due dates of commitments by budget entity, commitment and date.
// A movement group without commitment number stems from payables typed into the diary's opening by
// hand: it is refused with a message box and reported in the memo, and gets no row. The comparison
// with the month stored before covers only rows with an opening balance.

#include "monthly/TdmMensais.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/FamiliaEmpenho.h"
#include "monthly/contascorrentes/LeituraSequencial.h"

namespace audesp::contascorrentes {

namespace {

class GanchosVencimento : public GanchosContaCorrente {
public:
    bool aceitaMovimento(ConstrutorContaCorrente& b, const LeituraSequencial& movimento) const override
    {
        if (!movimento.texto("NDOC").empty()) return true;
        b.mensais().MsgDialog("Existem lançamentos de restos a pagar inscritos manualmente na abertura do diário, isso "
                              "não é permitido! Verifique!",
                              "Atenção", TipoDialogo::mtWarning);
        b.descarta("(14)VENCIMENTOEMPENHO - ERRO: LANÇAMENTO DE RESTOS A PAGAR SEM EMPENHO (NDOC) INSCRITO MANUALMENTE "
                   "NA ABERTURA DO DIÁRIO (UG: " +
                   movimento.texto("UG") + ", CONTA: " + movimento.texto("BALCO") +
                   ", ANO: " + movimento.texto("ANO_DOC") + ", VENCIMENTO: " + movimento.texto("DATA_XML") +
                   ") NÃO FOI ENVIADO NO XML!!!");
        return false;
    }
};

const GanchosVencimento Ganchos;

}  // namespace

const DescritorContaCorrente& DescritorVencimentoEmpenho()
{
    static const DescritorEmpenho descritor({
        .tipo = 14,
        .arranjo = ArranjoEmpenho::PorAno,
        .prefixo = "(14)VENCIMENTOEMPENHO - ERRO: ",
        .rotuloData = "Data de Vencimento",
        .colunaData = "DATAVENCIMENTO",
        .elementoData = "DataVencimento",
        .naturezaInvertida = "VENCIMENTOEMPENHO (14): VENCIMENTO DO EMPENHO N.º {NUMEROEMPENHO}/{ANOEMPENHO} CONTA "
                             "CONTÁBIL: {CONTACONTABIL} ORGÃO:{ORGAO} UO:{UO} UE:{UE} VENCIMENTO {DATAVENCIMENTO} COM "
                             "SALDO FINAL DE {SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
        .diferenca =
            "VENCIMENTOEMPENHO (14): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO DIÁRIO "
            "({SALDOINICIAL}) >= EMPENHO N.º {NUMEROEMPENHO}/{ANOEMPENHO} VENCIMENTO {DATAVENCIMENTO}!",
        .naoEncontrado = "VENCIMENTOEMPENHO (14): VENCIMENTO DO EMPENHO N.º {NUMEROEMPENHO}/{ANOEMPENHO} ORGÃO:{ORGAO} "
                         "UO:{UO} UE:{UE} VENCIMENTO {DATAVENCIMENTO} COM SALDO: {SALDOINICIAL} E NÃO ENCONTRANDO NO "
                         "XML ANTERIOR!",
        .gravacao =
            "VENCIMENTOEMPENHO (14): ERRO AO GRAVAR A TABELA DE VENCIMENTO DE EMPENHO (ADP_CCR_VENCIMENTOEMPENHO)!",
        .comparaSoSaldoInicialNaoZero = true,
        .solucaoNaturezaInvertida = "ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO ROTINA > VERIFICAÇÃO E "
                                    "AJUSTE DE SALDOS <VENCIMENTO DE EMPENHO>\" E EFETUE OS DEVIDOS ACERTOS",
        .ganchos = &Ganchos,
    });
    return descritor.descritor();
}

}  // namespace audesp::contascorrentes
