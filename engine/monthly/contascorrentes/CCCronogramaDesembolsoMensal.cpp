// Type 12, CronogramaDesembolsoMensal: the monthly disbursement schedule by funding source, expense
// group and month of the schedule. With the client's switch VINC_CRODES_AUDESP the application code
// is one more detail: read, checked, stored and emitted; without it, it takes no part.

#include "monthly/ContextoContaCorrente.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"

namespace audesp::contascorrentes {

namespace {

const std::string Prefixo = "(12)CRONOGRAMADESEMBOLSOMENSAL - ERRO: ";

const DescritorContaCorrente& daForma(bool vinculo);

// The application code, where "999999" and "000000" are no code (nothing is checked or stored), and
// the sheet of the client's switch.
class GanchosCronograma : public GanchosContaCorrente {
public:
    const DescritorContaCorrente* variante(const ContextoContaCorrente& ctx, const TdmMensais&) const override
    {
        return &daForma(ctx.VincCrodesAudesp);
    }

    void converteCampo(ConstrutorContaCorrente& b, const Conversao&, const LeituraSequencial& movimento,
                       RegistroContaCorrente& registro) const override
    {
        DefineCodigoAplicacao(b, movimento, registro, VinculoOpcional(Prefixo));
    }
};

const GanchosCronograma Ganchos;

DescritorContaCorrente descritorDaForma(bool vinculo)
{
    std::vector<ColunaObrigatoria> obrigatorias{
        {"FONGRUPO", "CONDIA_TCE.FONGRUPO", "**Campo Fonte de Recurso (FONGRUPO) não pode ser vazio"}};
    if (vinculo)
        obrigatorias.insert(
            obrigatorias.end(),
            {{"VINGRUPO", "", "**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio"},
             {"VINCODIGO", "", "**Campo Desdobro do Código de Aplicação (VINCODIGO) não pode ser vazio"}});
        // GCC 12 at -O3 sees this list's copy run past its array: a false positive of that compiler.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif
    obrigatorias.insert(
        obrigatorias.end(),
        {{"GRUPO_DES", "CONDIA_TCE.GRUPO_DES", "**Campo Grupo da Despesa (GRUPO_DES) não pode ser vazio"},
         {"MES", "CONDIA_TCE.MES", "**Campo Mês de Referência (MES) não pode ser vazio"},
         ObrigatoriaConta,
         ObrigatoriaUG});
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif
    std::vector<Conversao> conversoes{
        {"GRUPO_DES", "GRUPODESPESA", Regra::Inteiro,
         "(12)CRONOGRAMADESEMBOLSOMENSAL - ERRO: CAMPO \"GRUPO_DES\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!", true},
        {"FONGRUPO", "FONTERECURSOS", Regra::ZerosAEsquerda,
         "(12)CRONOGRAMADESEMBOLSOMENSAL - ERRO: CAMPO \"FONGRUPO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!", true}};
    if (vinculo) conversoes.push_back({"VINGRUPO", "CODIGOAPLICACAO", Regra::Gancho, "", true});
    conversoes.push_back({"MES", "MESCRODES", Regra::Inteiro,
                          "(12)CRONOGRAMADESEMBOLSOMENSAL - ERRO: CAMPO \"MES\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
                          true});
    const char* const solucao = "ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO ROTINA > VERIFICAÇÃO E "
                                "AJUSTE DE SALDOS <CRONOGRAMA DE DESEMBOLSO>\" E EFETUE OS DEVIDOS ACERTOS";
    const char* const selecao = vinculo ? "{UG} AS UG, COALESCE(CONDIA_TCE.VINGRUPO, '000') AS VINGRUPO,"
                                          "COALESCE(CONDIA_TCE.VINCODIGO_DET, '000') AS VINCODIGO, "
                                          "CONDIA_TCE.FONGRUPO,CONDIA_TCE.GRUPO_DES, CONDIA_TCE.mes, CONDIA_TCE.BALCO"
                                        : "{UG} AS UG, CONDIA_TCE.FONGRUPO,CONDIA_TCE.GRUPO_DES, CONDIA_TCE.mes, "
                                          "CONDIA_TCE.BALCO";
    const char* const agrupamento = vinculo ? "1,2,3,4,5,6,7" : "1,2,3,4,5";
    const char* const ordem = vinculo ? "7,2,3,4,5,6" : "5,2,3,4";
    return DescritorContaCorrente{
        .tipo = 12,
        .selecaoVerificacao = "CONDIA_TCE.UG, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, CONDIA_TCE.MES, "
                              "CONDIA_TCE.FONGRUPO, CONDIA_TCE.GRUPO_DES, CONDIA_TCE.BALCO",
        .obrigatorias = std::move(obrigatorias),
        .ordemVerificacao = "1",
        .tagVerificacao = "ERRO TAG: (12)CRONOGAMADESEMBOLSOMENSAL",
        .selecaoDetalhamento = selecao,
        .agrupamentoDetalhamento = agrupamento,
        .ordemDetalhamento = ordem,
        .tagDetalhamento = "ERRO TAG: (12)CRONOGAMADESEMBOLSOMENSAL ",
        .linhaDetalhamento =
            vinculo ? "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; FONTE: {FONGRUPO}; VINCULO: "
                      "{VINGRUPO}.{VINCODIGO}; GRUPO DES.: {GRUPO_DES}; MÊS: {MES} == SALDO: {SALDO}"
                    : "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; FONTE: {FONGRUPO}; GRUPO DES.: {GRUPO_DES}; "
                      "MÊS: {MES} == SALDO: {SALDO}",
        .selecaoSaldos = selecao,
        .agrupamentoSaldos = agrupamento,
        .ordemSaldoAnterior = ordem,
        .ordemMovimento = ordem,
        .chaveSaldoAnterior =
            vinculo ? "UG;FONGRUPO;VINGRUPO;VINCODIGO;GRUPO_DES;MES;BALCO" : "UG;FONGRUPO;GRUPO_DES;MES;BALCO",
        .chaveMesAnterior = vinculo
                                ? "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;GRUPODESPESA;FONTERECURSOS;CODIGOAPLICACAO;"
                                  "MESCRODES"
                                : "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;GRUPODESPESA;FONTERECURSOS;MESCRODES",
        .chavePorLinha = true,
        .prefixoErro = Prefixo,
        .conversoes = std::move(conversoes),
        .mensagemNaturezaInvertida =
            vinculo ? "CRONOGRAMADESEMBOLSOMENSAL(12): CRONOGRAMA >={CONTACONTABIL} GRUPO DESPESA: {GRUPODESPESA}, "
                      "FONTE DE RECURSO: {FONTERECURSOS}, CÓD. APLICAÇÃO: {CODIGOAPLICACAO}, MÊS DE REF.: {MESCRODES} "
                      "COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!"
                    : "CRONOGRAMADESEMBOLSOMENSAL(12): CRONOGRAMA >={CONTACONTABIL} GRUPO DESPESA: {GRUPODESPESA}, "
                      "FONTE DE RECURSO: {FONTERECURSOS}, MÊS DE REF.: {MESCRODES} COM SALDO FINAL DE {SALDOFINAL} "
                      "INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
        .mensagemDiferenca =
            vinculo
                ? "CRONOGRAMADESEMBOLSOMENSAL(12): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO "
                  "DO DIÁRIO ({SALDOINICIAL}) PARA O CRONOGRAMA >= GRUPO DESPESA: {GRUPODESPESA}, FONTE DE RECURSO: "
                  "{FONTERECURSOS}, CODIGO DE APLICAÇÃO: {CODIGOAPLICACAO}, MÊS DE REF.: {MESCRODES}, CONTA "
                  "CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}!"
                : "CRONOGRAMADESEMBOLSOMENSAL(12): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO "
                  "DO DIÁRIO ({SALDOINICIAL}) PARA O CRONOGRAMA >= GRUPO DESPESA: {GRUPODESPESA}, FONTE DE RECURSO: "
                  "{FONTERECURSOS}, MÊS DE REF.: {MESCRODES}, CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: "
                  "{ENTIDADE_KOVA}!",
        .mensagemNaoEncontrado = "CRONOGRAMADESEMBOLSOMENSAL(12): CRONOGRAMA >={CONTACONTABIL} GRUPO DESPESA: "
                                 "{GRUPODESPESA}, FONTE DE RECURSO: {FONTERECURSOS}, MÊS DE REF.: {MESCRODES} COM "
                                 "SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!",
        .mensagemGravacao = "CRONOGRAMADESEMBOLSOMENSAL(12): ERRO AO GRAVAR A TABELA DE CRONOGRAMA DE DESEMBOLSO "
                            "MENSAL (ADP_CCR_CRODES)!",
        .elementos =
            {
                {"Entidade", "ENTIDADE_AUDESP", FormaElemento::Inteiro},
                {"GrupoDespesa", "GRUPODESPESA", FormaElemento::Inteiro},
                {"FonteRecursos", "FONTERECURSOS", FormaElemento::Texto},
                {"CodigoAplicacao", "CODIGOAPLICACAO", FormaElemento::TextoSeNaoVazio},
                {"Mes", "MESCRODES", FormaElemento::Inteiro},
            },
        .solucaoNaturezaInvertida = solucao,
        .solucaoNaturezaInvertidaEncerramento = solucao,
        .ganchos = &Ganchos,
    };
}

const DescritorContaCorrente& daForma(bool vinculo)
{
    static const DescritorContaCorrente sem = descritorDaForma(false);
    static const DescritorContaCorrente com = descritorDaForma(true);
    return vinculo ? com : sem;
}

}  // namespace

const DescritorContaCorrente& DescritorCronogramaDesembolsoMensal() { return daForma(true); }

}  // namespace audesp::contascorrentes
