// Type 15, InscricaoRPNaoProcessado: the unprocessed payables registered, by budget entity,
// commitment and date of registration. A movement group without commitment number gets no row and is
// reported; in the isolated package a commitment of another entity than the run's is reported and
// stored all the same.

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "monthly/TdmMensais.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/FamiliaEmpenho.h"
#include "monthly/contascorrentes/LeituraSequencial.h"

namespace audesp::contascorrentes {

namespace {

// The UG of a row compared with the run's entity as numbers ("01" is entity 1).
bool mesmaEntidade(const std::string& ug, int entidade)
{
    // The value of x counts only when the conversion succeeds, and the && below reads it in no
    // other case. A UG that is not a number therefore belongs to no entity, not even to entity 0.
    std::int64_t x = 0;
    return TryStrToInt64(Trim(ug), x) && x == entidade;
}

class GanchosInscricaoRP : public GanchosContaCorrente {
public:
    // Decides whether a movement group becomes a row. Returning false drops the group and
    // returning true keeps it, so the refusal has to stand first: the entity check quotes the
    // commitment number and must not run for a group that has none.
    bool aceitaMovimento(ConstrutorContaCorrente& b, const LeituraSequencial& movimento) const override
    {
        const std::string ug = movimento.texto("UG");
        // A missing commitment number is the one reason for refusal here. The message quotes UG,
        // account, year and date so that the entry can still be found in the ledger without its
        // number.
        if (movimento.texto("NDOC").empty()) {
            b.descarta("(15)INSCRICAORPNAOPROCESSADO - ERRO: LANÇAMENTO SEM NÚMERO DE EMPENHO (NDOC) (UG: " + ug +
                       ", CONTA: " + movimento.texto("BALCO") + ", ANO: " + movimento.texto("ANO_DOC") +
                       ", DATA: " + movimento.texto("DATA_XML") + ") NÃO FOI ENVIADO NO XML!!!");
            return false;
        }
        const ContextoExecucao& execucao = b.contexto().Execucao;
        // All four conditions must hold before the commitment is reported. An entity of 0 switches
        // the comparison off, as does a run by Audesp code. With entidade 2 in package 0, UG "02"
        // passes, while UG "01" reads as 1, differs from 2 and is reported. The cheap tests come
        // first, so the text is converted only when needed.
        if (execucao.indicePacote == 0 && execucao.entidade != 0 && !execucao.porCodigoAudesp &&
            !mesmaEntidade(ug, execucao.entidade)) {
            b.memo("ERRO:InscricaoRPNaoProcessado - MÓDULO CONTAS -  CODIGO LOCAL " + movimento.texto("UO") + "  " +
                   movimento.texto("UE") + " " + " DO EMPENHO DE RESTOS A PAGAR NUMERO " + movimento.texto("NDOC") +
                   " DE " + movimento.texto("ANO_DOC") + " NÃO PERTENCE A ENTIDADE " + ug +
                   " DEFINIDA NA FICHA DE RESTOS A PAGAR EM QUE O EMPENHO ESTÁ LANÇADO!");
            // Flags the error but does not leave the method: control runs on to the return of true
            // below, and the row is kept.
            b.marcaErro();
        }
        return true;
    }
};

// The descriptor stores the address of this object, so it must live as long as the descriptor
// does. It has no fields of its own, and one instance serves every run.
const GanchosInscricaoRP Ganchos;

}  // namespace

const DescritorContaCorrente& DescritorInscricaoRPNaoProcessado()
{
    // Built once, on the first call. DATAINSCRICAO is written both as colunaData and as a
    // placeholder in identificacao, so a new name has to go into both. Designated initializers
    // must follow the order in which the fields are declared, or the code does not compile.
    static const DescritorEmpenho descritor({
        .tipo = 15,
        .arranjo = ArranjoEmpenho::PorAno,
        .prefixo = "(15)INSCRICAORPNAOPROCESSADO - ERRO: ",
        .rotuloData = "Data de Inscrição",
        .colunaData = "DATAINSCRICAO",
        .elementoData = "DataInscricao",
        .identificacao = "{NUMEROEMPENHO}/{ANOEMPENHO}, ORGAO: {ORGAO}, UO: {UO}, UE: {UE}, DATA DE INSCRIÇÃO: "
                         "{DATAINSCRICAO}, CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}",
        .naturezaInvertida = "INSCRICAORPNAOPROCESSADO(15): EMPENHO DE RESTOS >= NUMERO: {D} COM SALDO FINAL DE "
                             "{SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
        .diferenca = "INSCRICAORPNAOPROCESSADO(15): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO "
                     "DIÁRIO ({SALDOINICIAL}) PARA O EMPENHO DE RESTOS >= NUMERO: {D}!",
        .naoEncontrado = "INSCRICAORPNAOPROCESSADO(15): EMPENHO DE RESTOS >= NUMERO: {D} COM SALDO DE {SALDOINICIAL} E "
                         "NÃO ENCONTRANDO NO XML ANTERIOR!",
        .gravacao = "INSCRICAORPNAOPROCESSADO(15): ERRO AO GRAVAR A TABELA DE INSCRIÇÃO DE RESTOS À PAGAR NÃO "
                    "PROCESSADOS (ADP_CCR_RPNPROCESSADO)!",
        .ganchos = &Ganchos,
    });
    return descritor.descritor();
}

}  // namespace audesp::contascorrentes
