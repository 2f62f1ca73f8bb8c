// Type 1, DisponibilidadeFinanceira: the cash accounts by funding source and application code.

#include "common/Texto.h"
#include "monthly/TdmMensais.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"
#include "monthly/contascorrentes/LeituraSequencial.h"

namespace audesp::contascorrentes {

namespace {

// Describes type 1 as one static descriptor plus a small hook class. Before the stages, preEtapas
// may rewrite funding sources in the diary itself, so what is read afterwards already carries the
// new value. For each row the descriptor's table converts the funding source and converteLinha
// adds the application code; aposRegistro then checks the link group and can mark the run as
// failed. The columns filled by these two conversions are the ones the month key, the messages and
// the elements refer to.
const std::string Prefixo = "(1)DISPONIBILIDADEFINANCEIRA - ERRO: ";

class GanchosDisponibilidade : public GanchosContaCorrente {
public:
    // In the final closing the funding source "919" of one closing event becomes "91", entity by
    // entity of the run.
    void preEtapas(ConstrutorContaCorrente& b) const override
    {
        // Month 14 stands for the final closing, and in the other months the diary is left
        // untouched.
        if (b.contexto().Execucao.mes != 14) return;
        ParaCadaEntidadeDaExecucao(b, [&](const std::string& empresa) {
            // The update runs inside the diary lock of the entity it changes, one entity at a
            // time, and not under a single lock for the whole run.
            b.naTravaDoDiario(empresa, [&] {
                // Repeating the run does no further change: a row moved from '919' to '91' no
                // longer meets the condition. All five conditions must hold, so a '919' row with
                // another event or link group keeps its source. The entity comes as text and is
                // bound as a number.
                b.conexao().execute("update condia_tce set fongrupo = '91' where fongrupo = '919' and ie = 33 and "
                                    "evento = '8.13-01' and vingrupo = '190' and ug = :EMPRESA",
                                    db::Params{{"EMPRESA", StrToInt64(empresa)}});
            });
        });
    }

    bool converteLinha(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                       RegistroContaCorrente& registro) const override
    {
        // Uses VinculoExigido, in line with VINGRUPO and VINCODIGO being listed as mandatory in
        // this descriptor. FONGRUPO is not handled here, as the conversion table covers it.
        DefineCodigoAplicacao(b, movimento, registro, VinculoExigido(Prefixo));
        return true;
    }

    void aposRegistro(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                      const RegistroContaCorrente&) const override
    {
        // The record is const at this point, so a refused link group does not alter it; the
        // outcome is kept in the builder's error mark. The test uses the group as the diary row
        // has it, not the converted application code.
        if (!b.confereGrupoVinculo(movimento.texto("VINGRUPO"), "ERRO: MÓDULO CONTAS - CÓDIGO DE APLICAÇÃO INVÁLIDO "))
            b.marcaErro();
    }
};

// Has no fields, so one object serves every run; the descriptor keeps its address.
const GanchosDisponibilidade Ganchos;

}  // namespace

// The first call builds the descriptor from Prefixo, a string constructed at program start, so it
// must not come from the static initializer of another source file, which could run earlier.
const DescritorContaCorrente& DescritorDisponibilidadeFinanceira()
{
    // Selection and grouping are spelled out by expression, not by position: a column added to
    // selecaoSaldos must also enter agrupamentoSaldos, the order, and the key when it separates
    // balances. The selection renames VINCODIGO_DET to VINCODIGO; the grouping uses the real
    // column, while the key and the detail line use the alias. The inner joins leave out postings
    // whose account is not in CONPLA_TCE or whose UG is not in TABEMPRESA.
    static const DescritorContaCorrente descritor{
        .tipo = 1,
        .selecaoVerificacao =
            "CONDIA_TCE.BALCO,CONDIA_TCE.UG,CONDIA_TCE.FONGRUPO,CONDIA_TCE.VINGRUPO,CONDIA_TCE.VINCODIGO_DET VINCODIGO",
        .obrigatorias =
            {
                {"VINGRUPO", "CONDIA_TCE.VINGRUPO",
                 "**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio"},
                {"VINCODIGO", "CONDIA_TCE.VINCODIGO_DET",
                 "**Campo Desdobro do Código de Aplicação (VINCODIGO) não pode ser vazio"},
                {"FONGRUPO", "CONDIA_TCE.FONGRUPO", "**Campo Fonte de Recurso (FONGRUPO) não pode ser vazio"},
                ObrigatoriaConta,
                ObrigatoriaUG,
            },
        .ordemVerificacao = "1,2,3,4,5",
        .tagVerificacao = "ERRO TAG: (1)DISPONIBILIDADEFINANCEIRA ",
        .legendas = LegendasIE::Curtas,
        .juncoes = "INNER JOIN CONPLA_TCE ON CONDIA_TCE.BALCO=CONPLA_TCE.BALCO "
                   "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_TCE.UG ",
        .selecaoDetalhamento =
            "CONDIA_TCE.BALCO,{UG} AS UG,CONDIA_TCE.FONGRUPO,CONDIA_TCE.VINGRUPO,CONDIA_TCE.VINCODIGO_DET VINCODIGO",
        .agrupamentoDetalhamento =
            "CONDIA_TCE.BALCO,{UG} ,CONDIA_TCE.FONGRUPO,CONDIA_TCE.VINGRUPO,CONDIA_TCE.VINCODIGO_DET ",
        .ordemDetalhamento = "CONDIA_TCE.BALCO,{UG} ,CONDIA_TCE.FONGRUPO,CONDIA_TCE.VINGRUPO,CONDIA_TCE.VINCODIGO_DET ",
        .tagDetalhamento = "ERRO TAG: (1)DISPONIBILIDADEFINANCEIRA ",
        .linhaDetalhamento = "CONTA CORRENTE: UG: {UG}; CONTA CONTABIL: {BALCO}; FONTE: {FONGRUPO}; VINCULO: "
                             "{VINGRUPO}.{VINCODIGO} == SALDO: {SALDO}",
        .selecaoSaldos =
            "CONDIA_TCE.BALCO,{UG} AS UG,CONDIA_TCE.FONGRUPO,CONDIA_TCE.VINGRUPO,CONDIA_TCE.VINCODIGO_DET VINCODIGO",
        .agrupamentoSaldos = "CONDIA_TCE.BALCO,{UG},CONDIA_TCE.FONGRUPO,CONDIA_TCE.VINGRUPO,CONDIA_TCE.VINCODIGO_DET",
        .ordemSaldoAnterior = "CONDIA_TCE.BALCO,{UG},CONDIA_TCE.FONGRUPO,CONDIA_TCE.VINGRUPO,CONDIA_TCE.VINCODIGO_DET",
        .ordemMovimento = "1,2,3,4,5",
        .chaveSaldoAnterior = "BALCO;UG;FONGRUPO;VINGRUPO;VINCODIGO",
        .chaveMesAnterior = "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;FONTERECURSOS;CODIGOAPLICACAO",
        .chavePorLinha = false,
        .pergunta = PerguntaCancelar::EntreAsConsultas,
        .cancelamento = CancelamentoNoLaco::NoPedido,
        .prefixoErro = Prefixo,
        .conversoes =
            {
                {"FONGRUPO", "FONTERECURSOS", Regra::InteiroDoisDigitos,
                 "(1)DISPONIBILIDADEFINANCEIRA - ERRO: CAMPO \"FONGRUPO\" DO DIÁRIO NÃO PODE SER VAZIO", false},
            },
        .mensagemNaturezaInvertida =
            "DISPONIBILIDADE(1): AGRUPAMENTO (UG: {UG}, CONTA: {CONTACONTABIL}, FONTE: {FONTERECURSOS}, VINCULO: "
            "{CODIGOAPLICACAO}) COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
        .mensagemDiferenca = "DISPONIBILIDADE(1): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO "
                             "DIÁRIO ({SALDOINICIAL}) (UG: {UG}, CONTA: {CONTACONTABIL}, FONTE: {FONTERECURSOS}, "
                             "VINCULO: {CODIGOAPLICACAO})!",
        .mensagemNaoEncontrado = "DISPONIBILIDADE(1): AGRUPAMENTO (UG: {UG}, CONTA: {CONTACONTABIL}, FONTE: "
                                 "{FONTERECURSOS}, VINCULO: {CODIGOAPLICACAO}) COM SALDO: {SALDOINICIAL} E NÃO "
                                 "ENCONTRANDO NO XML ANTERIOR!",
        .mensagemGravacao = "DISPONIBILIDADE(1): ERRO AO GRAVAR A TABELA DE DISPONIBILIDADE (ADP_CCR_DISPONIBILIDADE)!",
        .elementos =
            {
                {"Entidade", "ENTIDADE_AUDESP", FormaElemento::Inteiro},
                {"FonteRecursos", "FONTERECURSOS", FormaElemento::Texto},
                {"CodigoAplicacao", "CODIGOAPLICACAO", FormaElemento::TextoSeNaoVazio},
            },
        .solucaoNaturezaInvertida =
            "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO ROTINA > VERIFICAÇÃO E AJUSTE DE "
            "SALDOS <DISPONIBILIDADE FINANCEIRA 82111>\" E/OU \"LANÇAMENTO ROTINA > VERIFICAÇÃO E AJUSTE DE SALDOS "
            "<DISPONIBILIDADE FINANCEIRA SUPERÁVIT>\" E EFETUE OS DEVIDOS ACERTOS",
        .solucaoNaturezaInvertidaEncerramento =
            "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO FINAL > VERIFICAÇÃO E AJUSTE DE "
            "SALDOS <DISPONIBILIDADE FINANCEIRA 82111>\"  E EFETUE OS DEVIDOS ACERTOS",
        .ganchos = &Ganchos,
    };
    return descritor;
}

}  // namespace audesp::contascorrentes
