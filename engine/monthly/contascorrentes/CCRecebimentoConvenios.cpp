// Type 23, RecebimentoConvenios: the agreements received by the entity, by agreement, creditor,
// funding source, application code and receipt date (the sheet of the agreement types).

#include "monthly/contascorrentes/ConveniosContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"

namespace audesp::contascorrentes {

namespace {

// Put in front of the messages that the hooks and the builder put together at run time, so the
// text ends in a colon and a blank. A FORN_TIPO holding AB, for instance, gives
// "(23)RECEBIMENTOCONVÊNIOS - ERRO: CAMPO "FORN_TIPO" DO DIÁRIO COM VALOR INVÁLIDO (AB)".
constexpr std::string_view Prefixo = "(23)RECEBIMENTOCONVÊNIOS - ERRO: ";

// Joins adjacent string literals at compile time, which a string_view such as Prefixo cannot do,
// so the prefix is written out again here and has to be changed together with Prefixo. The
// argument must itself be a quoted literal: CAMPO_VAZIO("NUMCONV") yields one text naming NUMCONV
// between quotes.
#define CAMPO_VAZIO(campo) "(23)RECEBIMENTOCONVÊNIOS - ERRO: CAMPO \"" campo "\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!"

// The conversion list of the descriptor fills five details and leaves out CODIGOAPLICACAO and
// DATARECEBIMENTO, although the key of the earlier month and the messages name both. The hooks
// therefore get the name of the date column and the text for a posting without VINGRUPO or
// VINCODIGO. They live at namespace scope because the builder reaches hooks through the descriptor
// long after this function has returned.
const GanchosConvenio Ganchos(
    {.prefixoGrupo = Prefixo,
     .prefixoDesdobro = Prefixo,
     .linhaSemVinculo =
         "(23)RECEBIMENTOCONVÊNIOS - ERRO: CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO"},
    "DATARECEBIMENTO", Prefixo);

}  // namespace

// The sheet is put together on the first call and kept in a function static, so later calls return
// the same object and the reference stays good until the program ends.
const DescritorContaCorrente& DescritorRecebimentoConvenios()
{
    // Two sets of names meet in these texts. linhaDetalhamento is filled from the diary query and
    // uses its columns, such as {NUMCONV}, while the messages about balances are filled from the
    // converted record and use the stored columns, such as {NUMEROCONVENIO}; a name the record
    // lacks makes expande throw. In obrigatorias the first name is the column read back and the
    // second the expression tested for NULL, hence VINCODIGO beside VINCODIGO_DET.
    // InteiroDoisDigitos turns a FORN_TIPO of 1 into 01, the form in which it is stored and
    // compared.
    static const DescritorContaCorrente descritor = DescritorDeConvenio(
        {
            .tipo = 23,
            .obrigatorias =
                {
                    {"DATA_XML", "CONDIA_TCE.DATA_XML", "**Campo Data do Recebimento (DATA_XML) não pode ser vazio"},
                    {"NUMCONV", "CONDIA_TCE.NUMCONV", "**Campo Número do Convênio (NUMCONV) não pode ser vazio"},
                    {"ANO_CONV", "CONDIA_TCE.ANO_CONV", "**Campo Ano do Convênio (ANO_CONV) não pode ser vazio"},
                    {"FORN_TIPO", "CONDIA_TCE.FORN_TIPO", "**Campo Tipo do Fornecedor (FORN_TIPO) não pode ser vazio"},
                    {"FORN_IDENT", "CONDIA_TCE.FORN_IDENT",
                     "**Campo Número do Fornecedor (FORN_IDENT) não pode ser vazio"},
                    {"FONGRUPO", "CONDIA_TCE.FONGRUPO", "**Campo Fonte de Recurso (FONGRUPO) não pode ser vazio"},
                    {"VINGRUPO", "CONDIA_TCE.VINGRUPO", "**Campo Grupo do Vínculo (VINGRUPO) não pode ser vazio"},
                    {"VINCODIGO", "CONDIA_TCE.VINCODIGO_DET",
                     "**Campo Código do Vínculo (VINCODIGO) não pode ser vazio"},
                    ObrigatoriaConta,
                    ObrigatoriaUG,
                },
            .tagVerificacao = "ERRO TAG: (23)RECEBIMENTOCONVENIO",
            .tagDetalhamento = "ERRO TAG: (23)RECEBIMENTOCONVENIO ",
            .linhaDetalhamento = "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; CONVÊNIO: {NUMCONV}; ANO: "
                                 "{ANO_CONV}; TIPO FORNEC.: {FORN_TIPO}; FORNEC.: {FORN_IDENT}; FONTE RECURSOS.: "
                                 "{FONGRUPO}; CÓDIGO DE APLICAÇÃO.: {VINGRUPO}{VINCODIGO}; DATA: {DATA_XML} == SALDO: "
                                 "{SALDO}",
            .inicioSolucaoDetalhamento = "SOLUÇÃO: NTRE NO MÓDULO DIÁRIO AUDESP, CLIQUE NO MENU ",
            .chaveMesAnterior = "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;NUMEROCONVENIO;ANOCONVENIO;TIPOCREDOR;"
                                "NUMEROCREDOR;FONTERECURSOS;CODIGOAPLICACAO;DATARECEBIMENTO",
            .prefixoErro = Prefixo,
            .conversoes =
                {
                    {"FORN_IDENT", "NUMEROCREDOR", Regra::Texto, CAMPO_VAZIO("FORN_IDENT"), true},
                    {"FORN_TIPO", "TIPOCREDOR", Regra::InteiroDoisDigitos, CAMPO_VAZIO("FORN_TIPO"), true},
                    {"NUMCONV", "NUMEROCONVENIO", Regra::Texto, CAMPO_VAZIO("NUMCONV"), true},
                    {"ANO_CONV", "ANOCONVENIO", Regra::Texto, CAMPO_VAZIO("ANO_CONV"), true},
                    {"FONGRUPO", "FONTERECURSOS", Regra::InteiroDoisDigitos, CAMPO_VAZIO("FONGRUPO"), true},
                },
            .mensagemNaturezaInvertida =
                "RECEBIMENTOCONVENIOS(23): CONVÊNIO >= NUMERO: {NUMEROCONVENIO}/{ANOCONVENIO}, TIPO DE CREDOR: "
                "{TIPOCREDOR}, NÚMERO DO CREDOR: {NUMEROCREDOR}, FONTE DE RECURSO: {FONTERECURSOS}, CÓDIGO DE "
                "APLICAÇÃO: {CODIGOAPLICACAO}, DATA RECEBIMENTO: {DATARECEBIMENTO}, CONTA CONTABIL: {CONTACONTABIL}, "
                "ENTIDADE KOVA: {ENTIDADE_KOVA} COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
            .mensagemDiferenca =
                "RECEBIMENTOCONVENIOS(23): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO DIÁRIO "
                "({SALDOINICIAL}) PARA O CONVÊNIO >= NUMERO: {NUMEROCONVENIO}/{ANOCONVENIO}, TIPO DE CREDOR: "
                "{TIPOCREDOR}, NÚMERO DO CREDOR: {NUMEROCREDOR}, FONTE DE RECURSOS: {FONTERECURSOS}, CÓDIGO DE "
                "APLICAÇÃO: {CODIGOAPLICACAO}, DATA RECEBIMENTO: {DATARECEBIMENTO}, CONTA CONTABIL: {CONTACONTABIL}, "
                "ENTIDADE KOVA: {ENTIDADE_KOVA}!",
            .mensagemNaoEncontrado =
                "RECEBIMENTOCONVENIOS(23): CONVÊNIO >= NUMERO: {NUMEROCONVENIO}/{ANOCONVENIO}, TIPO DE CREDOR: "
                "{TIPOCREDOR}, NÚMERO DO CREDOR: {NUMEROCREDOR}, FONTE DE RECURSO: {FONTERECURSOS}, CÓDIGO DE "
                "APLICAÇÃO: {CODIGOAPLICACAO}, DATA RECEBIMENTO: {DATARECEBIMENTO}, CONTA CONTABIL: {CONTACONTABIL}, "
                "ENTIDADE KOVA: {ENTIDADE_KOVA} COM SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!",
            .mensagemGravacao = "RECEBIMENTOCONVENIOS(23): ERRO AO GRAVAR A TABELA DE RECEBIMENTO DE CONVENIOS "
                                "(ADP_CCR_RECEBCONVENIO)!",
            .solucaoNaturezaInvertida = "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO ROTINA > "
                                        "VERIFICAÇÃO E AJUSTE DE SALDOS <CONVÊNIOS RECEBIDOS>\" E EFETUE OS DEVIDOS "
                                        "ACERTOS",
            .solucaoNaturezaInvertidaEncerramento =
                "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO FINAL > VERIFICAÇÃO E AJUSTE DE "
                "SALDOS <CONVÊNIOS RECEBIDOS>\" E EFETUE OS DEVIDOS ACERTOS",
        },
        Ganchos, "DataRecebimento", "DATARECEBIMENTO");
    return descritor;
}

#undef CAMPO_VAZIO

}  // namespace audesp::contascorrentes
