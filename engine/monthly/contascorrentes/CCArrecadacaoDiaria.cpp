// Type 18, ArrecadacaoDiaria: the budget revenue collected per day, by revenue code, funding source
// and application code. After the storing, the revenue collected up to the period's end must agree
// with the diary's revenue accounts.

#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"
#include "monthly/contascorrentes/LeituraSequencial.h"
#include "monthly/contascorrentes/RotinasContaCorrente.h"

namespace audesp::contascorrentes {

namespace {

// A std::string and not a view, because the revenue hook builds its line with operator+. Two
// messages in conversoes spell the same prefix out as literals and must be changed along with it.
const std::string Prefixo = "(18)ARRECADAÇÃODIARIA - ERRO: ";

// Takes part at two moments: while a row is converted, for the columns that conversoes marks
// Regra::Gancho, and once after the storing, for the comparison with the revenue accounts. It
// keeps nothing between the two.
class GanchosArrecadacao : public GanchosContaCorrente {
public:
    // Chooses the conversion by the source column of the entry. It writes to registro through the
    // helpers and gives no result, so a bad value is reported only through the builder b.
    void converteCampo(ConstrutorContaCorrente& b, const Conversao& c, const LeituraSequencial& movimento,
                       RegistroContaCorrente& registro) const override
    {
        // Only CODRE and VINGRUPO carry Regra::Gancho in the table below, so the other branch
        // means VINGRUPO. A further column given that rule would also be taken as the application
        // code unless it gets a branch here. VINCODIGO has no entry of its own, as it is converted
        // together with its group.
        if (c.origem == "CODRE")
            receita(b, movimento, registro);
        else
            DefineCodigoAplicacao(b, movimento, registro, VinculoExigido(Prefixo));
    }

    // Runs when the records are already stored; a failed comparison marks the type as in error but
    // undoes nothing here.
    void aposGravacao(ConstrutorContaCorrente& b) const override
    {
        // Only the mark is set at this point; no memo line is added by this hook.
        if (!ConfereReceitaOrcamentaria(b.contexto())) b.marcaErro();
    }

private:
    // The code is stored as the diary holds it, valid or not.
    static void receita(ConstrutorContaCorrente& b, const LeituraSequencial& movimento, RegistroContaCorrente& registro)
    {
        // A reference, not a copy, taken before the check on purpose of order: the uses below see
        // what CodigoVerificado holds after ConfereCodigoReceita has run. A copy made here would
        // keep the value from before the call, such as one left by an earlier row.
        const std::string& codigo = b.contexto().CodigoVerificado;
        // An invalid code is reported and marked as an error, but there is no return: the row goes
        // on, so its balance is not lost from the record set by this method.
        if (!ConfereCodigoReceita(b, movimento.texto("CODRE"))) {
            b.memo(Prefixo + "MÓDULO CONTAS -  CODIGO DE RECEITA " + codigo + " INVÁLIDO PARA AUDESP");
            b.marcaErro();
        }
        // CLASSIFICACAO is also part of chaveMesAnterior, so the value set here decides which
        // record of the previous month the row is compared with.
        registro.define("CLASSIFICACAO", codigo);
    }
};

// Must outlive the descriptor, which stores only a pointer to it.
const GanchosArrecadacao Ganchos;

}  // namespace

// Prefixo is built during the start-up of this file's globals, so call this function only after
// start-up, not from the initialiser of a global in another file.
const DescritorContaCorrente& DescritorArrecadacaoDiaria()
{
    // The detail check and the balances select the same seven columns in the same order, both
    // grouped by "1" to "7", and chaveSaldoAnterior names those seven; a new column has to go into
    // all five fields. The detail line puts a point between group and detail, so 110 and 0000 read
    // "110.0000". CODIGOAPLICACAO takes the form TextoSeNaoVazio, unlike the other text elements.
    // No pergunta or cancelamento is set, so both keep the struct's defaults.
    static const DescritorContaCorrente descritor{
        .tipo = 18,
        .selecaoVerificacao = "CONDIA_TCE.UG, CONDIA_TCE.CODRE, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, "
                              "CONDIA_TCE.VINCODIGO_DET VINCODIGO, CONDIA_TCE.DATA_XML, CONDIA_TCE.BALCO",
        .obrigatorias =
            {
                {"FONGRUPO", "CONDIA_TCE.FONGRUPO", "**Campo Fonte de Recurso (FONGRUPO) não pode ser vazio"},
                {"VINGRUPO", "CONDIA_TCE.VINGRUPO",
                 "**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio"},
                {"VINCODIGO", "CONDIA_TCE.VINCODIGO_DET",
                 "**Campo Desdobro do Código de Aplicação (VINCODIGO) não pode ser vazio"},
                {"CODRE", "CONDIA_TCE.CODRE", "**Campo Código da Receita (CODRE) não pode ser vazio"},
                {"DATA_XML", "CONDIA_TCE.DATA_XML", "**Campo Data da Arrecadação (DATA_XML) não pode ser vazio"},
                ObrigatoriaConta,
                ObrigatoriaUG,
            },
        .ordemVerificacao = "1",
        .tagVerificacao = "ERRO TAG: (18)ARRECADACAODIARIA",
        .selecaoDetalhamento = "{UG} AS UG, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, "
                               "CONDIA_TCE.FONGRUPO, CONDIA_TCE.CODRE, CONDIA_TCE.DATA_XML, CONDIA_TCE.BALCO",
        .agrupamentoDetalhamento = "1,2,3,4,5,6,7",
        .tagDetalhamento = "ERRO TAG: (18)ARRECADACAODIARIA ",
        .linhaDetalhamento = "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; RECEITA: {CODRE}; FONTE: {FONGRUPO}; "
                             "VINCULO: {VINGRUPO}.{VINCODIGO}; DATA: {DATA_XML} == SALDO: {SALDO}",
        .selecaoSaldos = "{UG} AS UG, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, CONDIA_TCE.FONGRUPO, "
                         "CONDIA_TCE.CODRE, CONDIA_TCE.DATA_XML, CONDIA_TCE.BALCO",
        .agrupamentoSaldos = "1,2,3,4,5,6,7",
        .chaveSaldoAnterior = "UG;VINGRUPO;VINCODIGO;FONGRUPO;CODRE;DATA_XML;BALCO",
        .chaveMesAnterior = "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;CLASSIFICACAO;MESDIA;FONTERECURSOS;CODIGOAPLICACAO",
        .chavePorLinha = true,
        .prefixoErro = Prefixo,
        .conversoes =
            {
                {"CODRE", "CLASSIFICACAO", Regra::Gancho, "", true},
                {"FONGRUPO", "FONTERECURSOS", Regra::InteiroDoisDigitos,
                 "(18)ARRECADAÇÃODIARIA - ERRO: CAMPO \"FONGRUPO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO", true},
                {"VINGRUPO", "CODIGOAPLICACAO", Regra::Gancho, "", true},
                {"DATA_XML", "MESDIA", Regra::Data,
                 "(18)ARRECADAÇÃODIARIA - ERRO: CAMPO \"DATA_XML\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO", true},
            },
        .mensagemNaturezaInvertida =
            "ARRECADACAODIARIA(18): CLASSIFICAÇÃO: {CLASSIFICACAO}, FONTE DE RECURSO: {FONTERECURSOS}, CÓDIGO DE "
            "APLICAÇÃO: {CODIGOAPLICACAO}, MÊS/DIA: {MESDIA}, CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: "
            "{ENTIDADE_KOVA} COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
        .mensagemDiferenca =
            "ARRECADACAODIARIA(18): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO DIÁRIO "
            "({SALDOINICIAL}) PARA A RECEITA >= CLASSIFICAÇÃO: {CLASSIFICACAO}, FONTE DE RECURSO: {FONTERECURSOS}, "
            "CÓDIGO DE APLICAÇÃO: {CODIGOAPLICACAO}, MÊS/DIA: {MESDIA}, CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE "
            "KOVA: {ENTIDADE_KOVA}!",
        .mensagemNaoEncontrado =
            "ARRECADACAODIARIA(18): CLASSIFICAÇÃO: {CLASSIFICACAO}, FONTE DE RECURSO: {FONTERECURSOS}, CÓDIGO DE "
            "APLICAÇÃO: {CODIGOAPLICACAO}, MÊS/DIA: {MESDIA}, CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: "
            "{ENTIDADE_KOVA} COM SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!",
        .mensagemGravacao =
            "ARRECADACAODIARIA(18): ERRO AO GRAVAR A TABELA DE ARRECADAÇÃO DIÁRIA (ADP_CCR_ARRECADACAODIARIA)!",
        .elementos =
            {
                {"Entidade", "ENTIDADE_AUDESP", FormaElemento::Inteiro},
                {"ClassificacaoEconomicaReceita", "CLASSIFICACAO", FormaElemento::Texto},
                {"FonteRecursos", "FONTERECURSOS", FormaElemento::Texto},
                {"CodigoAplicacao", "CODIGOAPLICACAO", FormaElemento::TextoSeNaoVazio},
                {"MesDia", "MESDIA", FormaElemento::Texto},
            },
        .ganchos = &Ganchos,
    };
    // The caller gets a reference to the static object and must neither free it nor expect a fresh
    // copy.
    return descritor;
}

}  // namespace audesp::contascorrentes
