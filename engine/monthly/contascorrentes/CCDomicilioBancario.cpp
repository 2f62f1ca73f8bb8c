// Type 2, DomicilioBancario: the bank accounts of the entity by bank, agency, account, their check
// digits, funding source and application code.

#include "monthly/TdmMensais.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"
#include "monthly/contascorrentes/LeituraSequencial.h"

namespace audesp::contascorrentes {

namespace {

// Describes type 2, where a balance is identified by the full bank domicile together with funding
// source, application code and account. Most columns are converted by the rules in the
// descriptor's table; the two marked Regra::Gancho go to converteCampo, which fills the bank code
// and the application code. The bank check works through a field of the shared TdmMensais, so rows
// have to be converted one after the other. The same selection and grouping texts serve the
// zero-balance check and the balances, which keeps both at the same level of detail.
const std::string Prefixo = "(2)DOMICILIOBANCARIO - ERRO: ";

class GanchosDomicilioBancario : public GanchosContaCorrente {
public:
    // Tells its columns apart by destination, and everything that is not CODIGOBANCO is treated as
    // the application code. That fits the table below, where BANCO and VINGRUPO are the only
    // entries with Regra::Gancho; a third one would need a branch of its own.
    void converteCampo(ConstrutorContaCorrente& b, const Conversao& c, const LeituraSequencial& movimento,
                       RegistroContaCorrente& registro) const override
    {
        if (c.destino == "CODIGOBANCO")
            defineBanco(b, movimento, registro);
        else
            DefineCodigoAplicacao(b, movimento, registro, VinculoExigido(Prefixo));
    }

private:
    // The bank goes through the run's field BANCO: an empty code becomes "001"; a code the court does
    // not know leaves the column empty, with a line that does not mark the builder's error.
    static void defineBanco(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                            RegistroContaCorrente& registro)
    {
        TdmMensais& dm = b.mensais();
        // Overwrites a field that belongs to the run, and the code of the last row stays there
        // after the method ends.
        dm.BANCO = movimento.texto("BANCO");
        // The value stored is read back from dm.BANCO and not from the row, so a code replaced
        // during the check is the one that reaches the record. In the other branch CODIGOBANCO is
        // not defined, yet the row goes on, and the memo line gives the account and the refused
        // code so that the entry can be found.
        if (dm.VALIDA_BANCO(dm.BANCO))
            registro.define("CODIGOBANCO", dm.BANCO);
        else
            b.memo(Prefixo + "MÓDULO CONTAS - CONTA CORRENTE - " + movimento.texto("CONTA_XML") + " BANCO INVÁLIDO->" +
                   dm.BANCO);
    }
};

// Stateless, and referred to by address from the descriptor, hence an object of static lifetime.
const GanchosDomicilioBancario Ganchos;

// The bank domicile as the consistency lines name it.
#define DOMICILIO                                                                                                      \
    "BANCO: {CODIGOBANCO}, AGENCIA: {CODIGOAGENCIA}, CONTA CORRENTE: {CONTACORRENTE}, FONTE GRUPO: {FONTERECURSOS}, "  \
    "CÓDIGO DE APLICAÇÃO: {CODIGOAPLICACAO}, CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}"

// Ten columns, repeated without aliases and in the same order in Agrupamento; a column added to
// just one of the two lists breaks the grouping or splits rows unnoticed. The check digits take
// part, so account 12345 with digit 6 and account 12345 with digit 7 are two balances.
const char* const Detalhes = "{UG} AS UG, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.DVAGENCIA, "
                             "CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, "
                             "CONDIA_TCE.VINCODIGO_DET VINCODIGO, CONDIA_TCE.BALCO";
const char* const Agrupamento =
    "{UG}, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.DVAGENCIA, CONDIA_TCE.CONTA_XML, "
    "CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, "
    "CONDIA_TCE.VINCODIGO_DET, CONDIA_TCE.BALCO";

}  // namespace

const DescritorContaCorrente& DescritorDomicilioBancario()
{
    // The check digits are optional throughout: they are not among the mandatory fields, their
    // conversions carry no message, and their elements use TextoSeNaoVazio. Agency, account and
    // funding source do carry a message for an empty value. The messages and chaveMesAnterior use
    // the names after conversion, such as CODIGOBANCO, while chaveSaldoAnterior uses the diary's
    // names, such as BANCO. Members not set here, among them juncoes, pergunta and cancelamento,
    // keep the defaults of DescritorContaCorrente.
    static const DescritorContaCorrente descritor{
        .tipo = 2,
        .selecaoVerificacao = "CONDIA_TCE.UG, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.DVAGENCIA, "
                              "CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.BALCO",
        .obrigatorias =
            {
                {"BANCO", "CONDIA_TCE.BANCO", "**Campo Código do Banco (BANCO) não pode ser vazio"},
                {"AGENCIA", "CONDIA_TCE.AGENCIA", "**Campo Código da Agência (AGENCIA) não pode ser vazio"},
                {"CONTA_XML", "CONDIA_TCE.CONTA_XML", "**Campo Conta Corrente (CONTA_XML) não pode ser vazio"},
                ObrigatoriaConta,
                ObrigatoriaUG,
            },
        .ordemVerificacao = "1",
        .tagVerificacao = "ERRO TAG: (2)DOMICILIOBANCARIO ",
        .selecaoDetalhamento = Detalhes,
        .agrupamentoDetalhamento = Agrupamento,
        .tagDetalhamento = "ERRO TAG: (2)DOMICILIOBANCARIO ",
        .linhaDetalhamento = "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; BANCO: {BANCO}; AGENCIA: {AGENCIA}; "
                             "DIG. AGENCIA: {DVAGENCIA}; CONTA: {CONTA_XML}; DIG. CONTA: {DVCONTA_XML}; FONTE GRUPO: "
                             "{FONGRUPO}; VINCULO GRUPO: {VINGRUPO}; VINCULO CODIGO: {VINCODIGO} == SALDO: {SALDO}",
        .selecaoSaldos = Detalhes,
        .agrupamentoSaldos = Agrupamento,
        .chaveSaldoAnterior = "BALCO;UG;BANCO;AGENCIA;DVAGENCIA;CONTA_XML;DVCONTA_XML;FONGRUPO;VINGRUPO;VINCODIGO",
        .chaveMesAnterior = "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;CODIGOBANCO;CODIGOAGENCIA;DVAGENCIA;CONTACORRENTE;"
                            "DVCONTACORRENTE;FONTERECURSOS;CODIGOAPLICACAO",
        .prefixoErro = Prefixo,
        .conversoes =
            {
                {"BANCO", "CODIGOBANCO", Regra::Gancho, "", false},
                {"AGENCIA", "CODIGOAGENCIA", Regra::Texto,
                 "(2)DOMICILIOBANCARIO - ERRO: CAMPO \"AGENCIA\" DO DIÁRIO NÃO PODE SER VAZIO", false},
                {"DVAGENCIA", "DVAGENCIA", Regra::Texto, "", false},
                {"CONTA_XML", "CONTACORRENTE", Regra::Texto,
                 "(2)DOMICILIOBANCARIO - ERRO: CAMPO \"CONTA_XML\" DO DIÁRIO NÃO PODE SER VAZIO", false},
                {"DVCONTA_XML", "DVCONTACORRENTE", Regra::Texto, "", false},
                {"FONGRUPO", "FONTERECURSOS", Regra::ZerosAEsquerda,
                 "(2)DOMICILIOBANCARIO - ERRO: CAMPO \"FONTE GRUPO\" DO DIÁRIO NÃO PODE SER VAZIO", false},
                {"VINGRUPO", "CODIGOAPLICACAO", Regra::Gancho, "", false},
            },
        .mensagemNaturezaInvertida = "DOMICILIOBANCARIO(2): DOMICILIO BANCÁRIO >= " DOMICILIO
                                     " COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
        .mensagemDiferenca = "DOMICILIOBANCARIO(2): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO "
                             "DIÁRIO ({SALDOINICIAL}) PARA O DOMICILIO BANCÁRIO >= " DOMICILIO "!",
        .mensagemNaoEncontrado = "DOMICILIOBANCARIO(2): DOMICILIO BANCÁRIO >= " DOMICILIO
                                 " COM SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!",
        .mensagemGravacao = "DOMICILIOBANCARIO(2): ERRO AO GRAVAR A TABELA DE DOMICILIO BANCÁRIO (ADP_CCR_BANCARIO)!",
        .elementos =
            {
                {"Entidade", "ENTIDADE_AUDESP", FormaElemento::Inteiro},
                {"Banco", "CODIGOBANCO", FormaElemento::Texto},
                {"Agencia", "CODIGOAGENCIA", FormaElemento::Texto},
                {"DVAgencia", "DVAGENCIA", FormaElemento::TextoSeNaoVazio},
                {"ContaCorrente", "CONTACORRENTE", FormaElemento::Texto},
                {"DVContaCorrente", "DVCONTACORRENTE", FormaElemento::TextoSeNaoVazio},
                {"FonteRecursos", "FONTERECURSOS", FormaElemento::Texto},
                {"CodigoAplicacao", "CODIGOAPLICACAO", FormaElemento::Texto},
            },
        .solucaoNaturezaInvertida = "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO ROTINA > "
                                    "VERIFICAÇÃO E AJUSTE DE SALDOS <DOMICILIO BANCARIO>\" E EFETUE OS DEVIDOS ACERTOS",
        .solucaoNaturezaInvertidaEncerramento =
            "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO FINAL > "
            "VERIFICAÇÃO E AJUSTE DE SALDOS <DOMICILIO BANCARIO>\" E EFETUE OS "
            "DEVIDOS ACERTOS",
        .ganchos = &Ganchos,
    };
    return descritor;
}

#undef DOMICILIO

}  // namespace audesp::contascorrentes
