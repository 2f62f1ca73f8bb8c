// Type 22, ConcessaoConvenios: the agreements granted by the entity, by agreement, creditor, funding
// source, application code and grant date; and what the agreement types 22 to 24 share.

#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/ConveniosContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/LeituraSequencial.h"

namespace audesp::contascorrentes {

// Serves every agreement type with one body: what differs between them, the texts for the link,
// the date column and the prefix, comes from the object's own members. The other columns are left
// to the conversoes of each type.
bool GanchosConvenio::converteLinha(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                                    RegistroContaCorrente& registro) const
{
    DefineCodigoAplicacao(b, movimento, registro, vinculo_);
    // The prefix is known only at run time here, so the line for an empty date is composed by a
    // function and not by a macro over literals. For type 22 the target column is DATACONCESSAO.
    DefineData(b, movimento, registro, colunaData_, LinhaCampoVazio(prefixo_, "DATA_XML"));
    // True for whatever the two helpers met; the hook itself holds back no row.
    return true;
}

// Takes the type's own part by value, writes the shared fields over it and returns the result.
// Whatever a caller puts in one of the fields assigned below is therefore lost. Two preconditions:
// ganchos must outlive the descriptor, so no temporary may be passed, and colunaData must be the
// same column that ganchos fills, otherwise the date element reads a column the hook never set.
DescritorContaCorrente DescritorDeConvenio(DescritorContaCorrente proprio, const GanchosConvenio& ganchos,
                                           std::string_view elementoData, std::string_view colunaData)
{
    // VINCODIGO_DET gets the alias VINCODIGO, the name under which obrigatorias reports it.
    proprio.selecaoVerificacao = "CONDIA_TCE.UG, CONDIA_TCE.DATA_XML, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, "
                                 "CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, "
                                 "CONDIA_TCE.NUMCONV, CONDIA_TCE.ANO_CONV, CONDIA_TCE.BALCO";
    proprio.ordemVerificacao = "1";
    // FORN_IDENT comes after the link here but right after FORN_TIPO in the selection of balances.
    // Since the grouping goes by position and covers all the columns, the order does not alter the
    // groups.
    proprio.selecaoDetalhamento = "{UG} AS UG, CONDIA_TCE.NUMCONV, CONDIA_TCE.ANO_CONV, CONDIA_TCE.FORN_TIPO, "
                                  "CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, "
                                  "CONDIA_TCE.FORN_IDENT, CONDIA_TCE.DATA_XML, CONDIA_TCE.BALCO";
    // One number for each of the ten columns above; a column without its number would be neither
    // grouped nor summed.
    proprio.agrupamentoDetalhamento = "1,2,3,4,5,6,7,8,9,10";
    proprio.selecaoSaldos = "{UG} AS UG, CONDIA_TCE.NUMCONV, CONDIA_TCE.ANO_CONV, CONDIA_TCE.FORN_TIPO, "
                            "CONDIA_TCE.FORN_IDENT, CONDIA_TCE.DATA_XML, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, "
                            "CONDIA_TCE.VINCODIGO_DET VINCODIGO, CONDIA_TCE.BALCO";
    proprio.agrupamentoSaldos = "1,2,3,4,5,6,7,8,9,10";
    // Lists names, not positions, so its order is free: DATA_XML is sixth in the selection of
    // balances and ninth here. What must match is the set of ten names, aliases included.
    proprio.chaveSaldoAnterior = "UG;NUMCONV;ANO_CONV;FORN_TIPO;FORN_IDENT;FONGRUPO;VINGRUPO;VINCODIGO;DATA_XML;BALCO";
    proprio.chavePorLinha = true;
    proprio.pergunta = PerguntaCancelar::EntreAsConsultas;
    // Differs from type 35, which has the same pergunta but uses PerguntaPorLinha inside the loop.
    proprio.cancelamento = CancelamentoNoLaco::NoPedido;
    // Six elements are common to the agreement types; only the last, the date, takes its name and
    // column from the parameters. The creditor has no column here because it is left to the hooks.
    proprio.elementos = {
        {"Entidade", "ENTIDADE_AUDESP", FormaElemento::Inteiro},
        {"Credor", "", FormaElemento::Gancho},
        {"NumeroConvenio/gen:Numero", "NUMEROCONVENIO", FormaElemento::Texto},
        {"NumeroConvenio/gen:Ano", "ANOCONVENIO", FormaElemento::Texto},
        {"FonteRecursos", "FONTERECURSOS", FormaElemento::Texto},
        {"CodigoAplicacao", "CODIGOAPLICACAO", FormaElemento::Texto},
        {elementoData, colunaData, FormaElemento::Texto},
    };
    // Only the address is kept, hence the demand on the lifetime of ganchos.
    proprio.ganchos = &ganchos;
    // A parameter taken by value is moved out on return, so the lists and texts are not copied
    // again.
    return proprio;
}

namespace {

constexpr std::string_view Prefixo = "(22)CONCESSÃOCONVENIOS - ERRO: ";

// Same scheme as in type 35 with this type's prefix; the argument must be a literal. The prefix is
// repeated from Prefixo, so both change together.
#define CAMPO_VAZIO(campo) "(22)CONCESSÃOCONVENIOS - ERRO: CAMPO \"" campo "\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!"

// Gives the shared hooks the texts and the date column of type 22. "DATACONCESSAO" must equal the
// last argument passed to DescritorDeConvenio below, as one names the column that is written and
// the other the column that is read.
const GanchosConvenio Ganchos(
    {.prefixoGrupo = "(22)CONCESSÃOCONVENIOS- ERRO: ",
     .prefixoDesdobro = Prefixo,
     .linhaSemVinculo =
         "(22)CONCESSÃOCONVENIOS - ERRO: CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO"},
    "DATACONCESSAO", Prefixo);

}  // namespace

const DescritorContaCorrente& DescritorConcessaoConvenios()
{
    // Only the fields particular to type 22 belong in this initialiser; selections, groupings and
    // elements are added by DescritorDeConvenio. The application code and the date are missing
    // from conversoes because converteLinha sets them. chaveMesAnterior stays here since it
    // contains the type's own date column. In the detail line group and detail stand together
    // without a point, so 100 and 0001 read "1000001". The two solution texts differ in the menu
    // they send the user to, LANÇAMENTO ROTINA or LANÇAMENTO FINAL.
    static const DescritorContaCorrente descritor = DescritorDeConvenio(
        {
            .tipo = 22,
            .obrigatorias =
                {
                    {"FONGRUPO", "CONDIA_TCE.FONGRUPO", "**Campo Fonte de Recursos (FONGRUPO) não pode ser vazio"},
                    {"VINGRUPO", "CONDIA_TCE.VINGRUPO", "**Campo Grupo do Vinculo (VINGRUPO) não pode ser vazio"},
                    {"VINCODIGO", "CONDIA_TCE.VINCODIGO_DET",
                     "**Campo Código do Vinculo (VINCODIGO) não pode ser vazio"},
                    {"DATA_XML", "CONDIA_TCE.DATA_XML", "**Campo Data da Concessão (DATA_XML) não pode ser vazio"},
                    {"NUMCONV", "CONDIA_TCE.NUMCONV", "**Campo Número do Convênio (NUMCONV) não pode ser vazio"},
                    {"ANO_CONV", "CONDIA_TCE.ANO_CONV", "**Campo Ano do Convênio (ANO_CONV) não pode ser vazio"},
                    {"FORN_TIPO", "CONDIA_TCE.FORN_TIPO", "**Campo Tipo do Fornecedor (FORN_TIPO) não pode ser vazio"},
                    {"FORN_IDENT", "CONDIA_TCE.FORN_IDENT",
                     "**Campo Número do Fornecedor (FORN_IDENT) não pode ser vazio"},
                    ObrigatoriaConta,
                    ObrigatoriaUG,
                },
            .tagVerificacao = "ERRO TAG: (22)CONCESSAOCONVENIO",
            .tagDetalhamento = "ERRO TAG: (22)CONCESSAOCONVENIO ",
            .linhaDetalhamento = "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; CONVÊNIO: {NUMCONV}; ANO: "
                                 "{ANO_CONV}; TIPO FORNEC.: {FORN_TIPO}; FORNEC.: {FORN_IDENT}; DATA: {DATA_XML}; "
                                 "FONTE GRUPO.: {FONGRUPO}; CÓDIGO DE APLICAÇÃO.: {VINGRUPO}{VINCODIGO} == SALDO: "
                                 "{SALDO}",
            .chaveMesAnterior = "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;NUMEROCONVENIO;ANOCONVENIO;TIPOCREDOR;"
                                "NUMEROCREDOR;FONTERECURSOS;CODIGOAPLICACAO;DATACONCESSAO",
            .prefixoErro = Prefixo,
            .conversoes =
                {
                    {"FORN_TIPO", "TIPOCREDOR", Regra::InteiroDoisDigitos, CAMPO_VAZIO("FORN_TIPO"), true},
                    {"FORN_IDENT", "NUMEROCREDOR", Regra::Texto, CAMPO_VAZIO("FORN_IDENT"), true},
                    {"NUMCONV", "NUMEROCONVENIO", Regra::Texto, CAMPO_VAZIO("NUMCONV"), true},
                    {"ANO_CONV", "ANOCONVENIO", Regra::Texto, CAMPO_VAZIO("ANO_CONV"), true},
                    {"FONGRUPO", "FONTERECURSOS", Regra::InteiroDoisDigitos, CAMPO_VAZIO("FONGRUPO"), true},
                },
            .mensagemNaturezaInvertida =
                "CONCESSÃOCONVENIOS(22): CONVÊNIO >= NUMERO: {NUMEROCONVENIO}/{ANOCONVENIO}, TIPO DE CREDOR: "
                "{TIPOCREDOR}, NÚMERO DO CREDOR: {NUMEROCREDOR}, DATA CONCESSÃO: {DATACONCESSAO}, CONTA CONTABIL: "
                "{CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA} COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM "
                "RELAÇÃO A SUA NATUREZA!",
            .mensagemDiferenca =
                "CONCESSÃOCONVENIOS(22): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO DO DIÁRIO "
                "({SALDOINICIAL}) PARA O CONVÊNIO >= NUMERO: {NUMEROCONVENIO}/{ANOCONVENIO}, TIPO DE CREDOR: "
                "{TIPOCREDOR}, NÚMERO DO CREDOR: {NUMEROCREDOR}, FONTE DE RECURSO: {FONTERECURSOS}, CÓDIGO DE "
                "APLICAÇÃO: {CODIGOAPLICACAO}, DATA CONCESSÃO: {DATACONCESSAO}, CONTA CONTABIL: {CONTACONTABIL}, "
                "ENTIDADE KOVA: {ENTIDADE_KOVA}!",
            .mensagemNaoEncontrado =
                "CONCESSÃOCONVENIOS(22): CONVÊNIO >= NUMERO: {NUMEROCONVENIO}/{ANOCONVENIO}, TIPO DE CREDOR: "
                "{TIPOCREDOR}, NÚMERO DO CREDOR: {NUMEROCREDOR}, FONTE DE RECURSO: {FONTERECURSOS}, CÓDIGO DE "
                "APLICAÇÃO: {CODIGOAPLICACAO}, DATA CONCESSÃO: {DATACONCESSAO}, CONTA CONTABIL: {CONTACONTABIL}, "
                "ENTIDADE KOVA: {ENTIDADE_KOVA} COM SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!",
            .mensagemGravacao = "CONCESSAOCONVENIOS(22): ERRO AO GRAVAR A TABELA DE CONCESSÃO DE CONVÊNIOS "
                                "(ADP_CCR_CONCESSAOCONVENIO)!",
            .solucaoNaturezaInvertida = "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO ROTINA > "
                                        "VERIFICAÇÃO E AJUSTE DE SALDOS <CONVÊNIOS CONCEDIDOS>\" E EFETUE OS DEVIDOS "
                                        "ACERTOS",
            .solucaoNaturezaInvertidaEncerramento =
                "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO FINAL > VERIFICAÇÃO E AJUSTE DE "
                "SALDOS <CONVÊNIOS CONCEDIDOS>\" E EFETUE OS DEVIDOS ACERTOS",
        },
        Ganchos, "DataConcessao", "DATACONCESSAO");
    return descritor;
}

#undef CAMPO_VAZIO

}  // namespace audesp::contascorrentes
