#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "monthly/contascorrentes/DescritorContaCorrente.h"
#include "xml/TXMLNode.h"

namespace audesp::contascorrentes {

class ConstrutorContaCorrente;
class LeituraSequencial;
struct RegistroContaCorrente;

// The details that several current-account types share, for their sheets and hooks: the budget
// entity of a diary row, the creditor of an item, the resource-link code, the diary's dates and the
// contra-entry nature of the month's entries.

// The joins that give a diary row its budget entity: the body's AUDESP code from TABEMPRESA, the
// budget unit from TABORGAO and the executing unit from TABUNIDADE by the location code CODLO
// (characters 1-2 the power, 3-4 the body, 5-6 the unit).
inline constexpr std::string_view JuncoesEntidadeOrcamentaria =
    "INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO "
    "LEFT JOIN TABORGAO ON TABORGAO.PODER = SUBSTRING(CONDIA_TCE.CODLO FROM 1 FOR 2) AND TABORGAO.ORGAO = "
    "SUBSTRING(CONDIA_TCE.CODLO FROM 3 FOR 2) "
    "LEFT JOIN TABUNIDADE ON TABUNIDADE.PODER = SUBSTRING(CONDIA_TCE.CODLO FROM 1 FOR 2) "
    "AND TABUNIDADE.ORGAO = SUBSTRING(CONDIA_TCE.CODLO FROM 3 FOR 2) "
    "AND TABUNIDADE.UNIDADE = SUBSTRING(CONDIA_TCE.CODLO FROM 5 FOR 2) "
    "LEFT JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_TCE.UG ";

// The same three codes read without those joins (the check of missing details joins the chart only):
// each a lookup of one row by the table's key.
#define AUDESP_ORGAO_DA_LINHA "(SELECT E.CODAUDESP FROM TABEMPRESA E WHERE E.EMPRESA = CONDIA_TCE.UG)"
#define AUDESP_UO_DA_LINHA                                                                                   \
    "COALESCE(CONDIA_TCE.UO, (SELECT O.CODAUDESP FROM TABORGAO O WHERE O.PODER = SUBSTRING(CONDIA_TCE.CODLO " \
    "FROM 1 FOR 2) AND O.ORGAO = SUBSTRING(CONDIA_TCE.CODLO FROM 3 FOR 2)))"
#define AUDESP_UE_DA_LINHA                                                                                      \
    "COALESCE(CONDIA_TCE.UE, (SELECT U.CODAUDESP FROM TABUNIDADE U WHERE U.PODER = SUBSTRING(CONDIA_TCE.CODLO " \
    "FROM 1 FOR 2) AND U.ORGAO = SUBSTRING(CONDIA_TCE.CODLO FROM 3 FOR 2) AND U.UNIDADE = "                     \
    "SUBSTRING(CONDIA_TCE.CODLO FROM 5 FOR 2)))"
// The check's columns ORGAO, UO and UE, and their lines when empty.
#define AUDESP_ENTIDADE_ORCAMENTARIA_DA_LINHA \
    AUDESP_ORGAO_DA_LINHA " AS ORGAO, " AUDESP_UO_DA_LINHA " AS UO, " AUDESP_UE_DA_LINHA " AS UE"
#define AUDESP_OBRIGATORIAS_ENTIDADE_ORCAMENTARIA                                                \
    {"ORGAO", AUDESP_ORGAO_DA_LINHA, "**Campo Orgão (UG) não pode ser vazio"},                  \
        {"UO", AUDESP_UO_DA_LINHA, "**Campo Unidade Orçamentária (UO) não pode ser vazio"},      \
        {"UE", AUDESP_UE_DA_LINHA, "**Campo Unidade Executora (UE) não pode ser vazio"}

// The functional classification's columns of the check and their lines when empty.
#define AUDESP_OBRIGATORIAS_CLASSIFICACAO_FUNCIONAL                                                  \
    {"FUNCAO", "CONDIA_TCE.CDFUNCAO", "**Campo Função (CDFUNCAO) não pode ser vazio"},              \
        {"SUBFUNCAO", "CONDIA_TCE.CDSUBFUNCAO", "**Campo SubFunção (CDSUBFUNCAO) não pode ser vazio"}, \
        {"PROGRAMA", "CONDIA_TCE.CDPROGRAMA", "**Campo Programa (CDPROGRAMA) não pode ser vazio"},     \
        {"PROJATIV", "CONDIA_TCE.CDPROJATIV", "**Campo Programa (CDPROJATIV) não pode ser vazio"}
// The funding source and the resource link of the check and their lines when empty.
#define AUDESP_OBRIGATORIAS_FONTE_E_VINCULO                                                                  \
    {"FONGRUPO", "CONDIA_TCE.FONGRUPO", "**Campo Fonte de Recurso (FONGRUPO) não pode ser vazio"},          \
        {"VINGRUPO", "CONDIA_TCE.VINGRUPO", "**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio"}, \
        {"VINCODIGO", "CONDIA_TCE.VINCODIGO_DET",                                                            \
         "**Campo Desdobro do Código de Aplicação (VINCODIGO) não pode ser vazio"}

// The granting and receiving bodies of the check (types 33 and 34) with the resource link, which is
// not required: its lines come only with a row listed for another column.
#define AUDESP_OBRIGATORIAS_ORGAOS_E_VINCULO_NAO_EXIGIDO                                          \
    {"ORGAOCONCESSOR", "CONDIA_TCE.ORGAOCONCESSOR",                                               \
     "**Campo Orgão Concessor (ORGAOCONCESSOR) não pode ser vazio"},                              \
        {"ORGAORECEBEDOR", "CONDIA_TCE.ORGAORECEBEDOR",                                           \
         "**Campo Orgão Recebedor (ORGAORECEBEDOR) não pode ser vazio"},                          \
        {"VINGRUPO", "COALESCE(CONDIA_TCE.VINGRUPO, '')",                                         \
         "**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio"},                   \
        {"VINCODIGO", "COALESCE(CONDIA_TCE.VINCODIGO_DET, '')",                                   \
         "**Campo Desdobro do Código de Aplicação (VINCODIGO) não pode ser vazio"}

// The budget entity and the functional classification as the detail and balance queries select
// them over JuncoesEntidadeOrcamentaria.
#define AUDESP_ENTIDADE_ORCAMENTARIA                                                            \
    "TABEMPRESA.CODAUDESP AS ORGAO, COALESCE(CONDIA_TCE.UO, TABORGAO.CODAUDESP) AS UO, "        \
    "COALESCE(CONDIA_TCE.UE, TABUNIDADE.CODAUDESP) AS UE"
#define AUDESP_CLASSIFICACAO_FUNCIONAL                                                          \
    "CONDIA_TCE.CDFUNCAO AS FUNCAO, CONDIA_TCE.CDSUBFUNCAO AS SUBFUNCAO, CONDIA_TCE.CDPROGRAMA AS " \
    "PROGRAMA, CONDIA_TCE.CDPROJATIV AS PROJATIV"

// The item's elements of the budget entity and of the functional classification.
#define AUDESP_ELEMENTOS_ENTIDADE_ORCAMENTARIA                           \
    {"EntidadeOrcamentaria/gen:Orgao", "ORGAO", FormaElemento::Inteiro}, \
        {"EntidadeOrcamentaria/gen:UO", "UO", FormaElemento::Inteiro},   \
        {"EntidadeOrcamentaria/gen:UE", "UE", FormaElemento::Inteiro}
#define AUDESP_ELEMENTOS_CLASSIFICACAO_FUNCIONAL                                                        \
    {"Funcao", "FUNCAO", FormaElemento::Texto}, {"SubFuncao", "SUBFUNCAO", FormaElemento::Texto},       \
        {"Programa", "PROGRAMA", FormaElemento::Texto}, {"Acao", "ACAO", FormaElemento::Texto}

// A column of the table taken from the movement row inside a hook, in the order the type sets them:
// the sheet's conversion of `origem` into `destino`, whose empty value writes
// prefix + CAMPO "<nome>" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO + the ending, and marks the error.
struct ColunaDoDiario {
    std::string_view origem;
    std::string_view destino;
    Regra regra;
    std::string_view nome = {};  // the name in the line; the origin's when empty
};
void ConverteColuna(ConstrutorContaCorrente& b, const LeituraSequencial& movimento, RegistroContaCorrente& registro,
                    const ColunaDoDiario& coluna, std::string_view prefixo, std::string_view fim = "!!!");
void ConverteColunas(ConstrutorContaCorrente& b, const LeituraSequencial& movimento, RegistroContaCorrente& registro,
                     std::initializer_list<ColunaDoDiario> colunas, std::string_view prefixo);

// ORGAO, UO and UE of the row as integers; an empty code writes
// prefix + CAMPO "COD. AUDESP" DA ENTIDADE <UG> (DA UNIDADE ORÇAMENTÁRIA, DA UNIDADE EXECUTORA) NÃO
// INFORMADO NAS CLASSIFICAÇÕES INICIAIS!!! and marks the error.
void DefineEntidadeOrcamentaria(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                                RegistroContaCorrente& registro, std::string_view prefixo);
// FUNCAO, SUBFUNCAO, PROGRAMA and ACAO (from PROJATIV) as texts, each empty one reported.
void DefineClassificacaoFuncional(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                                  RegistroContaCorrente& registro, std::string_view prefixo);

// How a type checks the resource link of a row (VINGRUPO and VINCODIGO) before CODIGOAPLICACAO.
struct VinculoDoTipo {
    std::string_view prefixoGrupo;     // ahead of VERIFICA_CODIGO_APLICACAO's line
    std::string_view prefixoDesdobro;  // ahead of VERIFICA_DESDOBRO_CODIGO_APLICACAO's line
    // With both values blank: this line, the error mark and no code (none: the checks run).
    std::string_view linhaSemVinculo;
    // "999999" and "000000" mean no link: no check and no code.
    bool semVinculoNaoConfere = false;
};
// The group and the unfolding checked, each refusal marking the error, then CODIGOAPLICACAO:
// "1100000" for the group "001", else the group as read and the trimmed unfolding.
void DefineCodigoAplicacao(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                           RegistroContaCorrente& registro, const VinculoDoTipo& vinculo);

// FONTERECURSOS from FONGRUPO ("00") and then CODIGOAPLICACAO, each reported behind `prefixo` when
// empty (a missing link with its own line: prefix + CAMPO "VINGRUPO" E/OU "VINCODIGO" ...).
void DefineFonteEVinculo(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                         RegistroContaCorrente& registro, std::string_view prefixo);

// A date of the diary (DATA_XML) written YYYY-MM-DD into `destino`; an empty one writes `linhaVazia`
// and marks the error.
void DefineData(ConstrutorContaCorrente& b, const LeituraSequencial& movimento, RegistroContaCorrente& registro,
                std::string_view destino, const std::string& linhaVazia);

// The creditor of an item from TIPOCREDOR and NUMEROCREDOR of the stored row: gen:CNPJ for "01",
// gen:CPF for "02", gen:IdentificacaoEspecial for "03" and "10", gen:InscricaoGenerica for any other
// kind (empty included), with the attribute Tipo and the element Numero.
void EmiteCredor(IXMLNode credor, const LeituraSequencial& linha);

// The contra-entry nature of the month's diary rows (CONDIA_TCE.NATCONTRAPARTIDA), worked out by the
// database's AUDESP_NATCONTRAPARTIDA for each entity of the run (every entity of the AUDESP code in
// the by-code mode), one call per entity inside its diary-lock bracket. A failure leaves that
// entity's lock and diary as they were and passes on as db::DbError; the entities before it stay done.
void AtualizaNaturezaContrapartida(ConstrutorContaCorrente& b);

// The hooks of the commitment types 28 and 29: the budget entity, the commitment's number and year
// and, when `colunaData` is given, the date of the diary.
class GanchosEmpenho : public GanchosContaCorrente {
public:
    GanchosEmpenho(std::string_view prefixoEntidade, std::string_view prefixoEmpenho, std::string_view colunaData = {})
        : prefixoEntidade_(prefixoEntidade), prefixoEmpenho_(prefixoEmpenho), colunaData_(colunaData)
    {
    }
    bool converteLinha(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                       RegistroContaCorrente& registro) const override;

private:
    std::string_view prefixoEntidade_;
    std::string_view prefixoEmpenho_;
    std::string_view colunaData_;
};

// The hooks of the contra-entry types 30 and 36: the natures worked out before the checks, and the
// entry date of each row (its empty value reported behind `prefixo`).
class GanchosNaturezaContrapartida : public GanchosContaCorrente {
public:
    explicit GanchosNaturezaContrapartida(std::string_view prefixo) : prefixo_(prefixo) {}
    void preEtapas(ConstrutorContaCorrente& b) const override;
    bool converteLinha(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                       RegistroContaCorrente& registro) const override;

private:
    std::string_view prefixo_;
};

} // namespace audesp::contascorrentes
