// Type 35, AntecipacaoReceitaOrcamentaria: the advances of budget revenue, by resource link, funding
// source, contract, creditor and date of the advance.

#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"

namespace audesp::contascorrentes {

namespace {

// A view over a literal, so it stays valid for as long as the static descriptor that receives it
// as prefixoErro. The macro below repeats the same text, because a constant cannot be joined to
// literals by the preprocessor; a change of wording must be made in both.
constexpr std::string_view Prefixo = "(35)ANTECRECEITAOR - ERRO: ";

// Joins adjacent literals at compile time, so the argument must itself be a string literal, not a
// variable. CAMPO_VAZIO("DATA_XML") becomes one literal that reads: (35)ANTECRECEITAOR - ERRO:
// CAMPO "DATA_XML" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!
#define CAMPO_VAZIO(campo) "(35)ANTECRECEITAOR - ERRO: CAMPO \"" campo "\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!"

// Converts what the descriptor's conversoes table leaves out: the application code, the contract
// and the date. It holds no state of its own, so one constant object serves every row. It
// overrides nothing for the creditor, whose element names no column and is marked
// FormaElemento::Gancho, so that part rests on the base class.
class GanchosAntecipacao : public GanchosCredor {
public:
    // Fills registro from the current row of movimento through three helpers. NUMEROCONTRATO,
    // ANOCONTRATO and DATA have no entry in conversoes, yet the month key, the messages and the
    // elements use them, so dropping a call here would leave those uses without their value.
    bool converteLinha(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                       RegistroContaCorrente& registro) const override
    {
        // Group and detail come from two diary columns but give one application code, hence a
        // prefix for each and one complete line for the case where the link is missing.
        DefineCodigoAplicacao(b, movimento, registro,
                              {.prefixoGrupo = Prefixo,
                               .prefixoDesdobro = Prefixo,
                               .linhaSemVinculo = "(35)ANTECRECEITAORC - ERRO: CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" "
                                                  "DO DIÁRIO RAZÃO NÃO PODE SER VAZIO"});
        // Each entry goes from the diary's column to the record's: NUMCONTRATO is the name in the
        // selections and the balance key, NUMEROCONTRATO the one in the month key, messages and
        // elements. Both are handled as text.
        ConverteColunas(
            b, movimento, registro,
            {{"NUMCONTRATO", "NUMEROCONTRATO", Regra::Texto}, {"ANO_CONTRATO", "ANOCONTRATO", Regra::Texto}}, Prefixo);
        // "DATA" is the target column in the record, while the message names DATA_XML, the diary
        // column the user has to fill in.
        DefineData(b, movimento, registro, "DATA", CAMPO_VAZIO("DATA_XML"));
        // The result does not depend on what the helpers met: this hook turns down no row by its
        // return value.
        return true;
    }
};

// The descriptor keeps this object's address, so it must have static storage. The unnamed
// namespace lets other files use the same name for their own hooks.
const GanchosAntecipacao Ganchos;

// Ten columns, which agrupamentoSaldos groups by position, "1" to "10"; a column added or removed
// here needs the same change there and in chaveSaldoAnterior. The aliases matter too: the key
// looks for UG and VINCODIGO, not for the expression put in {UG} or for VINCODIGO_DET.
#define COLUNAS_ANTECIPACAO                                                                                            \
    "{UG} AS UG, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, CONDIA_TCE.FONGRUPO, "                       \
    "CONDIA_TCE.NUMCONTRATO, CONDIA_TCE.ANO_CONTRATO, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, "                   \
    "CONDIA_TCE.DATA_XML, "                                                                                            \
    "CONDIA_TCE.BALCO"
// Shared by the three balance messages, so that they identify an advance in the same way. It is a
// fragment without a final stop, as each message goes on after it. The names in braces are the
// record's columns, not the diary's: contract 12 of 2020 reads "CONTRATO: 12/2020".
#define DESCRICAO_ANTECIPACAO                                                                                          \
    "ANTECIPAÇÃO RECEITA >= CONTRATO: {NUMEROCONTRATO}/{ANOCONTRATO}, FONTE DE RECURSO: {FONTERECURSOS}, CÓDIGO "   \
    "DE APLICAÇÃO: {CODIGOAPLICACAO}, DATA: {DATA}, TIPO CREDOR: {TIPOCREDOR}, NUMERO CREDOR: {NUMEROCREDOR}, "      \
    "CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}"

}  // namespace

// Gives the same object on each call. It is built on the first one, and the language makes that
// initialisation happen once even with several threads.
const DescritorContaCorrente& DescritorAntecipacaoReceitaOrcamentaria()
{
    // A column's name changes on its way through these fields: the selections, obrigatorias and
    // chaveSaldoAnterior use diary names, conversoes maps them to record names, and
    // chaveMesAnterior, the messages and elementos use the latter. FORN_IDENT, for example,
    // becomes NUMEROCREDOR. Renaming one side means following it through all of them. Designated
    // initialisers must also keep the order in which the struct declares its fields.
    static const DescritorContaCorrente descritor{
        .tipo = 35,
        .selecaoVerificacao = "CONDIA_TCE.UG, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, "
                              "CONDIA_TCE.FONGRUPO, CONDIA_TCE.NUMCONTRATO, CONDIA_TCE.ANO_CONTRATO, "
                              "CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.DATA_XML, CONDIA_TCE.BALCO",
        .obrigatorias =
            {
                {"NUMCONTRATO", "CONDIA_TCE.NUMCONTRATO",
                 "**Campo Número do Contrato (NUMCONTRATO) não pode ser vazio"},
                {"ANO_CONTRATO", "CONDIA_TCE.ANO_CONTRATO",
                 "**Campo Ano do contrato (ANO_CONTRATO) não pode ser vazio"},
                {"VINGRUPO", "CONDIA_TCE.VINGRUPO",
                 "**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio"},
                {"VINCODIGO", "CONDIA_TCE.VINCODIGO_DET",
                 "**Campo Desdobro do Código de Aplicação (VINCODIGO) não pode ser vazio"},
                {"FONGRUPO", "CONDIA_TCE.FONGRUPO", "**Campo Fonte de Recurso (FONGRUPO) não pode ser vazio"},
                {"FORN_TIPO", "CONDIA_TCE.FORN_TIPO", "**Campo Tipo do Fornecedor (FORN_TIPO) não pode ser vazio"},
                {"FORN_IDENT", "CONDIA_TCE.FORN_IDENT", "**Campo Número do Fornecedor (FORN_IDENT) não pode ser vazio"},
                {"DATA_XML", "CONDIA_TCE.DATA_XML", "**Campo Data da Antecipação (DATA_XML) não pode ser vazio"},
                ObrigatoriaConta,
                ObrigatoriaUG,
            },
        .ordemVerificacao = "1",
        .tagVerificacao = "ERRO TAG: (35)ANTECIPACAORECEITAORCAMENTARIA",
        // No check of details on accounts with zero balance.
        .selecaoSaldos = COLUNAS_ANTECIPACAO,
        .agrupamentoSaldos = "1,2,3,4,5,6,7,8,9,10",
        .chaveSaldoAnterior =
            "UG;VINGRUPO;VINCODIGO;FONGRUPO;NUMCONTRATO;ANO_CONTRATO;FORN_IDENT;FORN_TIPO;DATA_XML;BALCO",
        .chaveMesAnterior = "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;NUMEROCONTRATO;ANOCONTRATO;DATA;TIPOCREDOR;"
                            "NUMEROCREDOR;FONTERECURSOS;CODIGOAPLICACAO",
        .chavePorLinha = true,
        .pergunta = PerguntaCancelar::EntreAsConsultas,
        .cancelamento = CancelamentoNoLaco::PerguntaPorLinha,
        .prefixoErro = Prefixo,
        .conversoes =
            {
                {"FORN_IDENT", "NUMEROCREDOR", Regra::Texto, CAMPO_VAZIO("FORN_IDENT"), true},
                {"FORN_TIPO", "TIPOCREDOR", Regra::InteiroDoisDigitos, CAMPO_VAZIO("FORN_TIPO"), true},
                {"FONGRUPO", "FONTERECURSOS", Regra::InteiroDoisDigitos, CAMPO_VAZIO("FONGRUPO"), true},
            },
        .mensagemNaturezaInvertida = "ANTECIPACAORECEITAORCAMENTARIA(35): " DESCRICAO_ANTECIPACAO " COM SALDO FINAL DE "
                                     "{SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
        .mensagemDiferenca =
            "ANTECIPACAORECEITAORCAMENTARIA(35): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE "
            "DO SALDO DO DIÁRIO ({SALDOINICIAL}) PARA A " DESCRICAO_ANTECIPACAO "!",
        .mensagemNaoEncontrado = "ANTECIPACAORECEITAORCAMENTARIA(35): " DESCRICAO_ANTECIPACAO " COM SALDO DE "
                                 "{SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!",
        .mensagemGravacao = "ANTECIPACAORECEITAORCAMENTARIA(35): ERRO AO GRAVAR A TABELA DE ANTECIPAÇÃO DE RECEITA "
                            "(ADP_CCR_ANTECRECEITA)!",
        .elementos =
            {
                {"Entidade", "ENTIDADE_AUDESP", FormaElemento::Inteiro},
                {"Credor", "", FormaElemento::Gancho},
                {"FonteRecursos", "FONTERECURSOS", FormaElemento::Texto},
                {"CodigoAplicacao", "CODIGOAPLICACAO", FormaElemento::TextoSeNaoVazio},
                {"NumeroContrato/gen:Numero", "NUMEROCONTRATO", FormaElemento::Texto},
                {"NumeroContrato/gen:Ano", "ANOCONTRATO", FormaElemento::Texto},
                {"Data", "DATA", FormaElemento::Texto},
            },
        .ganchos = &Ganchos,
    };
    return descritor;
}

#undef CAMPO_VAZIO
#undef COLUNAS_ANTECIPACAO
#undef DESCRICAO_ANTECIPACAO

}  // namespace audesp::contascorrentes
