// Type 24, QuitacaoConvenios: the settlement of agreements, by agreement, creditor, funding source,
// application code and settlement date (the sheet of the agreement types).

#include "monthly/contascorrentes/ConveniosContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"

namespace audesp::contascorrentes {

namespace {

// Used for group errors, for breakdown errors, as the general prefix of the hooks and as
// prefixoErro of the sheet, so that all of them read alike in the log.
constexpr std::string_view Prefixo = "(24)QUITAÇÃOCONVÊNIOS - ERRO: ";

// The argument has to be a literal, as the pieces are joined by the compiler. The text repeats
// Prefixo and must be kept equal to it by hand.
#define CAMPO_VAZIO(campo) "(24)QUITAÇÃOCONVÊNIOS - ERRO: CAMPO \"" campo "\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!"

// The application code is made from two ledger columns, VINGRUPO and VINCODIGO, and so has its own
// message for when either is missing, in place of one per field. DATAQUITACAO tells the hooks
// which column takes the settlement date. The object must outlive the descriptor that is built
// with it.
const GanchosConvenio Ganchos(
    {.prefixoGrupo = Prefixo,
     .prefixoDesdobro = Prefixo,
     .linhaSemVinculo =
         "(24)QUITAÇÃOCONVÊNIOS - ERRO: CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO"},
    "DATAQUITACAO", Prefixo);

}  // namespace

// Gives the sheet of this type, of which only the parts peculiar to settlements are written here.
// The select lists, the groupings and the list of XML elements are absent from the argument and
// are left to DescritorDeConvenio.
const DescritorContaCorrente& DescritorQuitacaoConvenios()
{
    // Ten fields are required but only five are converted by the list. The date, VINGRUPO and
    // VINCODIGO are not in conversoes, though the keys and messages need DATAQUITACAO and
    // CODIGOAPLICACAO, so the hooks must stay attached. The last two arguments pair the XML
    // element with its column, and DATAQUITACAO must be spelled as in Ganchos, chaveMesAnterior
    // and the messages. The detail line prints the link columns with nothing between them: group
    // 110 and code 0000 show as 1100000, where type 26 would show 110.0000.
    static const DescritorContaCorrente descritor = DescritorDeConvenio(
        {
            .tipo = 24,
            .obrigatorias =
                {
                    {"DATA_XML", "CONDIA_TCE.DATA_XML", "**Campo Data da Quitação (DATA_XML) não pode ser vazio"},
                    {"NUMCONV", "CONDIA_TCE.NUMCONV", "**Campo Número do Convênio (NUMCONV) não pode ser vazio"},
                    {"ANO_CONV", "CONDIA_TCE.ANO_CONV", "**Campo Ano do Convênio (ANO_CONV) não pode ser vazio"},
                    {"FORN_TIPO", "CONDIA_TCE.FORN_TIPO", "**Campo Tipo do Fornecedor (FORN_TIPO) não pode ser vazio"},
                    {"FORN_IDENT", "CONDIA_TCE.FORN_IDENT",
                     "**Campo Número do Fornecedor (FORN_IDENT) não pode ser vazio"},
                    {"FONGRUPO", "CONDIA_TCE.FONGRUPO", "**Campo Fonte Grupo (FONGRUPO) não pode ser vazio"},
                    {"VINGRUPO", "CONDIA_TCE.VINGRUPO", "**Campo Grupo do Vínculo (VINGRUPO) não pode ser vazio"},
                    {"VINCODIGO", "CONDIA_TCE.VINCODIGO_DET",
                     "**Campo Código do Vínculo (VINCODIGO) não pode ser vazio"},
                    ObrigatoriaConta,
                    ObrigatoriaUG,
                },
            .tagVerificacao = "ERRO TAG: (24)QUITACAOCONVENIO",
            .tagDetalhamento = "ERRO TAG: (24)QUITACAOCONVENIO ",
            .linhaDetalhamento = "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; CONVÊNIO: {NUMCONV}; ANO: "
                                 "{ANO_CONV}; TIPO FORNEC.: {FORN_TIPO}; FORNEC.: {FORN_IDENT}; FONTE GRUPO.: "
                                 "{FONGRUPO}; CÓDIGO DE APLICAÇÃO: {VINGRUPO}{VINCODIGO}; DATA: {DATA_XML} == SALDO: "
                                 "{SALDO}",
            .chaveMesAnterior = "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;NUMEROCONVENIO;ANOCONVENIO;TIPOCREDOR;"
                                "NUMEROCREDOR;FONTERECURSOS;CODIGOAPLICACAO;DATAQUITACAO",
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
                "QUITACAOCONVENIO(24): CONVÊNIO >= NUMERO: {NUMEROCONVENIO}/{ANOCONVENIO}, TIPO DE CREDOR: "
                "{TIPOCREDOR}, NÚMERO DO CREDOR: {NUMEROCREDOR}, FONTE DE RECURSO: {FONTERECURSOS}, CÓDIGO DE "
                "APLICAÇÃO: {CODIGOAPLICACAO}, DATA QUITAÇÃO: {DATAQUITACAO}, CONTA CONTABIL: {CONTACONTABIL}, "
                "ENTIDADE KOVA: {ENTIDADE_KOVA} COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
            .mensagemDiferenca =
                "QUITACAOCONVENIO(24): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO DIÁRIO "
                "({SALDOINICIAL}) PARA O CONVÊNIO >= NUMERO: {NUMEROCONVENIO}/{ANOCONVENIO}, TIPO DE CREDOR: "
                "{TIPOCREDOR}, NÚMERO DO CREDOR: {NUMEROCREDOR}, FONTE DE RECURSO: {FONTERECURSOS}, CÓDIGO DE "
                "APLICAÇÃO: {CODIGOAPLICACAO}, DATA QUITAÇÃO: {DATAQUITACAO}, CONTA CONTABIL: {CONTACONTABIL}, "
                "ENTIDADE KOVA: {ENTIDADE_KOVA}!",
            .mensagemNaoEncontrado =
                "QUITACAOCONVENIO(24): CONVÊNIO >= NUMERO: {NUMEROCONVENIO}/{ANOCONVENIO}, TIPO DE CREDOR: "
                "{TIPOCREDOR}, NÚMERO DO CREDOR: {NUMEROCREDOR}, FONTE DE RECURCO: {FONTERECURSOS}, CÓDIGO DE "
                "APLICAÇÃO: {CODIGOAPLICACAO}, DATA QUITAÇÃO: {DATAQUITACAO}, CONTA CONTABIL: {CONTACONTABIL}, "
                "ENTIDADE KOVA: {ENTIDADE_KOVA} COM SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!",
            .mensagemGravacao = "QUITACAOCONVENIO(24): ERRO AO GRAVAR A TABELA DE QUITAÇÃO DE CONVENIOS "
                                "(ADP_CCR_QUITACAOCONVENIO)!",
        },
        Ganchos, "DataQuitacao", "DATAQUITACAO");
    // DescritorDeConvenio runs once, on the first call, and its result is kept in the static.
    // Later calls return that object without building the sheet again, so nothing that varies from
    // run to run may be put into it.
    return descritor;
}

#undef CAMPO_VAZIO

}  // namespace audesp::contascorrentes
