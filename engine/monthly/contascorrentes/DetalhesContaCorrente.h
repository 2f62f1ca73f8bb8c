#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "monthly/contascorrentes/DescritorContaCorrente.h"
#include "xml/TXMLNode.h"

namespace audesp::contascorrentes {

class ConstrutorContaCorrente;
class LeituraSequencial;
struct RegistroContaCorrente;

// The details that several current-account types take from the diary in the same way, for their
// sheets and hooks: the budget entity of a posting and its functional classification, the
// application code, the diary's dates, the revenue code, the economic category, the creditor of an
// item and the contra-entry nature of the month's entries; and the texts of the sheets written at
// run time. SQL fragments are the program's own texts.

// --- sheets written at run time ---

// Texts kept for as long as the views into them: the fields of a sheet composed at run time point
// at them, so the store is neither copied nor moved.
class TextosGuardados {
public:
    TextosGuardados() = default;
    TextosGuardados(const TextosGuardados&) = delete;
    TextosGuardados& operator=(const TextosGuardados&) = delete;

    std::string_view guarda(std::string texto) { return textos_.emplace_back(std::move(texto)); }

private:
    std::deque<std::string> textos_;
};

// A sheet written at run time (a type whose queries and texts follow the client's switches, or are
// composed from a family's parts), with the texts its fields point at.
struct FolhaMontada : TextosGuardados {
    DescritorContaCorrente descritor;
};

// --- the budget entity and the functional classification ---

// The organ and unit tables reached through the posting's location code CODLO (characters 1-2 the
// power, 3-4 the organ, 5-6 the unit), and the posting's entity. Each table is joined by its key, so
// a posting stays one row; a missing lookup leaves its columns NULL.
#define AUDESP_JUNCOES_UNIDADES                                                                                        \
    "LEFT JOIN TABORGAO ON TABORGAO.PODER = SUBSTRING(CONDIA_TCE.CODLO FROM 1 FOR 2) AND TABORGAO.ORGAO = "            \
    "SUBSTRING(CONDIA_TCE.CODLO FROM 3 FOR 2) "                                                                        \
    "LEFT JOIN TABUNIDADE ON TABUNIDADE.PODER = SUBSTRING(CONDIA_TCE.CODLO FROM 1 FOR 2) "                             \
    "AND TABUNIDADE.ORGAO = SUBSTRING(CONDIA_TCE.CODLO FROM 3 FOR 2) "                                                 \
    "AND TABUNIDADE.UNIDADE = SUBSTRING(CONDIA_TCE.CODLO FROM 5 FOR 2) "                                               \
    "LEFT JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_TCE.UG "
// The joins of the check query of the types keyed by budget entity (after the chart's).
inline constexpr std::string_view JuncoesUnidades = AUDESP_JUNCOES_UNIDADES;
// The chart of accounts, then those joins: the detail and balance queries of those types.
inline constexpr std::string_view JuncoesEntidadeOrcamentaria =
    "INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO " AUDESP_JUNCOES_UNIDADES;

// ORGAO, the AUDESP code of the posting's entity; UO and UE, the posting's own codes or, when it has
// none, the AUDESP codes of the unit tables (over the joins above).
#define AUDESP_ENTIDADE_ORCAMENTARIA                                                                                   \
    "TABEMPRESA.CODAUDESP AS ORGAO, COALESCE(CONDIA_TCE.UO, TABORGAO.CODAUDESP) AS UO, "                               \
    "COALESCE(CONDIA_TCE.UE, TABUNIDADE.CODAUDESP) AS UE"
// FUNCAO, SUBFUNCAO, PROGRAMA and PROJATIV of the posting.
#define AUDESP_CLASSIFICACAO_FUNCIONAL                                                                                 \
    "CONDIA_TCE.CDFUNCAO AS FUNCAO, CONDIA_TCE.CDSUBFUNCAO AS SUBFUNCAO, CONDIA_TCE.CDPROGRAMA AS "                    \
    "PROGRAMA, CONDIA_TCE.CDPROJATIV AS PROJATIV"
// The application code's group and unfolding of a posting, a missing one counting as "000".
#define AUDESP_VINCULO_OU_ZEROS                                                                                        \
    "COALESCE(CONDIA_TCE.VINGRUPO, '000') AS VINGRUPO, COALESCE(CONDIA_TCE.VINCODIGO_DET, '000') AS "                  \
    "VINCODIGO"

// The check's columns of the budget entity (over JuncoesUnidades) and their lines when empty.
#define AUDESP_OBRIGATORIAS_ENTIDADE_ORCAMENTARIA                                                                      \
    {"ORGAO", "TABEMPRESA.CODAUDESP", "**Campo Orgão (UG) não pode ser vazio"},                                        \
        {"UO", "COALESCE(CONDIA_TCE.UO, TABORGAO.CODAUDESP)", "**Campo Unidade Orçamentária (UO) não pode ser vazio"}, \
    {                                                                                                                  \
        "UE", "COALESCE(CONDIA_TCE.UE, TABUNIDADE.CODAUDESP)", "**Campo Unidade Executora (UE) não pode ser vazio"    \
    }
// The functional classification's columns of the check and their lines when empty.
#define AUDESP_OBRIGATORIAS_CLASSIFICACAO_FUNCIONAL                                                                    \
    {"FUNCAO", "CONDIA_TCE.CDFUNCAO", "**Campo Função (CDFUNCAO) não pode ser vazio"},                                 \
        {"SUBFUNCAO", "CONDIA_TCE.CDSUBFUNCAO", "**Campo SubFunção (CDSUBFUNCAO) não pode ser vazio"},                 \
        {"PROGRAMA", "CONDIA_TCE.CDPROGRAMA", "**Campo Programa (CDPROGRAMA) não pode ser vazio"},                     \
    {                                                                                                                  \
        "PROJATIV", "CONDIA_TCE.CDPROJATIV", "**Campo Programa (CDPROJATIV) não pode ser vazio"                       \
    }
// The funding source and the resource link of the check and their lines when empty.
#define AUDESP_OBRIGATORIAS_FONTE_E_VINCULO                                                                            \
    {"FONGRUPO", "CONDIA_TCE.FONGRUPO", "**Campo Fonte de Recurso (FONGRUPO) não pode ser vazio"},                     \
        {"VINGRUPO", "CONDIA_TCE.VINGRUPO", "**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio"},     \
    {                                                                                                                  \
        "VINCODIGO", "CONDIA_TCE.VINCODIGO_DET",                                                                       \
            "**Campo Desdobro do Código de Aplicação (VINCODIGO) não pode ser vazio"                               \
    }

// The granting and receiving bodies of the check (types 33 and 34) with the resource link, which is
// not required: its lines come only with a row listed for another column.
#define AUDESP_OBRIGATORIAS_ORGAOS_E_VINCULO_NAO_EXIGIDO                                                               \
    {"ORGAOCONCESSOR", "CONDIA_TCE.ORGAOCONCESSOR", "**Campo Orgão Concessor (ORGAOCONCESSOR) não pode ser vazio"},    \
        {"ORGAORECEBEDOR", "CONDIA_TCE.ORGAORECEBEDOR",                                                                \
         "**Campo Orgão Recebedor (ORGAORECEBEDOR) não pode ser vazio"},                                               \
        {"VINGRUPO", "COALESCE(CONDIA_TCE.VINGRUPO, '')",                                                              \
         "**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio"},                                        \
    {                                                                                                                  \
        "VINCODIGO", "COALESCE(CONDIA_TCE.VINCODIGO_DET, '')",                                                         \
            "**Campo Desdobro do Código de Aplicação (VINCODIGO) não pode ser vazio"                               \
    }

// The account and the entity, the last columns of every check of missing details.
inline constexpr ColunaObrigatoria ObrigatoriaConta{"BALCO", "CONDIA_TCE.BALCO",
                                                    "**Campo Código do Plano de Contas (BALCO) não pode ser vazio"};
inline constexpr ColunaObrigatoria ObrigatoriaUG{"UG", "CONDIA_TCE.UG",
                                                 "**Campo Unidade Gestora (UG) não pode ser vazio"};

// How the check of missing details of an expense type takes the application code's group and
// unfolding: not at all, by their lines alone, or by their lines and their NULL tests.
enum class VinculoVerificado { Nao, SoLinhas, ComTeste };
// The check of missing details of an expense type (over JuncoesUnidades): the postings' columns (UG,
// the application code, the source, ORGAO, UO, UE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC), the
// type's own (`proprias`, each followed by ", ") and BALCO; and its lines in this order: the source,
// the application code, ORGAO to CATEC, the type's own lines, the account and the entity.
std::string SelecaoVerificacaoDaDespesa(std::string_view proprias);
std::vector<ColunaObrigatoria> ObrigatoriasDaDespesa(VinculoVerificado vinculo,
                                                     std::initializer_list<ColunaObrigatoria> proprias);

// The line of an empty diary column: `prefixo` + CAMPO "<campo>" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO
// + `fim`.
std::string LinhaCampoVazio(std::string_view prefixo, std::string_view campo, std::string_view fim = "!!!");

// The conversions of ORGAO, UO and UE into integers, an empty code written
// prefix + CAMPO "COD. AUDESP" DA ENTIDADE {UG} (DA UNIDADE ORÇAMENTÁRIA, DA UNIDADE EXECUTORA) NÃO
// INFORMADO NAS CLASSIFICAÇÕES INICIAIS!!! with the builder's error (the units' lines behind
// `prefixoUnidades` when given); their lines kept in `textos`.
std::vector<Conversao> ConversoesEntidadeOrcamentaria(TextosGuardados& textos, std::string_view prefixo,
                                                      std::string_view prefixoUnidades = {});
// The conversions of FUNCAO, SUBFUNCAO, PROGRAMA and PROJATIV (into ACAO) as texts, each empty one the
// line of LinhaCampoVazio with the builder's error; the function and subfunction named in the lines
// as the type writes them.
std::vector<Conversao> ConversoesClassificacaoFuncional(TextosGuardados& textos, std::string_view prefixo,
                                                        std::string_view funcao = "FUNCAO",
                                                        std::string_view subfuncao = "SUBFUNCAO");
// Both, added to a sheet's conversions (the entity's first).
void AcrescentaConversoesOrcamentarias(FolhaMontada& folha, std::string_view prefixo, std::string_view funcao,
                                       std::string_view subfuncao);
// The same conversions run by a hook on the new row, in that order.
void DefineEntidadeOrcamentaria(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                                RegistroContaCorrente& registro, std::string_view prefixo);
void DefineClassificacaoFuncional(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                                  RegistroContaCorrente& registro, std::string_view prefixo);

// The item's elements of the budget entity and of the functional classification.
#define AUDESP_ELEMENTOS_ENTIDADE_ORCAMENTARIA                                                                         \
    {"EntidadeOrcamentaria/gen:Orgao", "ORGAO", FormaElemento::Inteiro},                                               \
        {"EntidadeOrcamentaria/gen:UO", "UO", FormaElemento::Inteiro},                                                 \
    {                                                                                                                  \
        "EntidadeOrcamentaria/gen:UE", "UE", FormaElemento::Inteiro                                                    \
    }
#define AUDESP_ELEMENTOS_CLASSIFICACAO_FUNCIONAL                                                                       \
    {"Funcao", "FUNCAO", FormaElemento::Texto}, {"SubFuncao", "SUBFUNCAO", FormaElemento::Texto},                      \
        {"Programa", "PROGRAMA", FormaElemento::Texto},                                                                \
    {                                                                                                                  \
        "Acao", "ACAO", FormaElemento::Texto                                                                           \
    }
// Those two, EntidadeOrcamentaria (Orgao, UO, UE), Funcao, SubFuncao, Programa and Acao.
std::vector<ElementoItem> ElementosOrcamentarios();

// The positions "1,2,...,n" of a GROUP BY.
std::string Posicoes(int quantidade);

// --- diary columns converted inside a hook ---

// A column of the table taken from the movement row inside a hook, in the order the type sets them:
// the sheet's conversion of `origem` into `destino`, whose empty value writes
// LinhaCampoVazio(prefix, <nome>, ending) and marks the error.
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

// A date of the diary (DATA_XML) written YYYY-MM-DD into `destino` (a text that is no date as it
// stands); an empty one writes `linhaVazia` and marks the error.
void DefineData(ConstrutorContaCorrente& b, const LeituraSequencial& movimento, RegistroContaCorrente& registro,
                std::string_view destino, const std::string& linhaVazia);

// --- the application code ---

// The application code of a resource link, except for the pairs that mean "no code": the trimmed
// group followed by the trimmed unfolding "999999" or "000000" give none.
std::optional<std::string> CodigoAplicacaoDoVinculo(std::string_view vingrupo, std::string_view vincodigo);

// How a type checks the resource link of a row (VINGRUPO and VINCODIGO) before CODIGOAPLICACAO.
struct VinculoDoTipo {
    std::string_view prefixoGrupo{};     // ahead of VERIFICA_CODIGO_APLICACAO's line
    std::string_view prefixoDesdobro{};  // ahead of VERIFICA_DESDOBRO_CODIGO_APLICACAO's line
    // With both values blank: this line, the error mark and no code (none: the checks run).
    std::string linhaSemVinculo{};
    // "999999" and "000000" mean no link: no check and no code.
    bool semVinculoNaoConfere = false;
};
// The check of most types: one prefix, and with both values blank the line
// prefix + CAMPO "VINGRUPO" E/OU "VINCODIGO" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO.
VinculoDoTipo VinculoExigido(std::string_view prefixo);
// The check where "999999" and "000000" mean no code, with one prefix.
VinculoDoTipo VinculoOpcional(std::string_view prefixo);
// The group and the unfolding checked, each refusal marking the error, then CODIGOAPLICACAO:
// "1100000" for the group "001", else the group as read and the trimmed unfolding.
void DefineCodigoAplicacao(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                           RegistroContaCorrente& registro, const VinculoDoTipo& vinculo);

// FONTERECURSOS from FONGRUPO ("00") and then CODIGOAPLICACAO, each reported behind `prefixo` when
// empty (a missing link with its own line: prefix + CAMPO "VINGRUPO" E/OU "VINCODIGO" ...).
void DefineFonteEVinculo(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                         RegistroContaCorrente& registro, std::string_view prefixo);

// --- revenue, expense and accounts ---

// The revenue code of the row against the court's table (through the context's CodigoVerificado);
// true when the court takes it.
bool ConfereCodigoReceita(ConstrutorContaCorrente& b, const std::string& codigo);

// The economic category of an expense as the tables keep it: with the diary converted, the whole
// code without its dots; otherwise its first nine characters without dots, followed by "00".
std::string ClassificacaoDaDespesa(std::string_view catec, bool conversaoDiario);
// CLASSIFICACAO from the row's CATEC as ClassificacaoDaDespesa writes it under the run's
// CONVERSAO_DIARIO; an empty CATEC is the line of LinhaCampoVazio and the builder's error.
void DefineClassificacaoDaDespesa(ConstrutorContaCorrente& b, const std::string& prefixo,
                                  const LeituraSequencial& movimento, RegistroContaCorrente& registro);

// CLASSIFICACAO from the row's CATEC without its dots (through the context's CodigoVerificado),
// stored whatever the court's table says; a category the table refuses for the row's account (with
// `apenasAnalitico`, one that is not analytic too) writes
// prefix + MÓDULO CONTAS<onde>) CATEGORIA-><code> INVÁLIDA PARA AUDESP OU NECESSÁRIO O DESDOBRO!)
// and marks the error.
void DefineCategoriaConferida(ConstrutorContaCorrente& b, std::string_view prefixo, const LeituraSequencial& movimento,
                              RegistroContaCorrente& registro, bool apenasAnalitico, const std::string& onde);

// The accounts of a fixed list (texts of nine digits) as an SQL list "'a', 'b'", and whether an
// account is one of them (the whole code, not a part of one).
std::string ListaSql(std::span<const std::string_view> contas);
bool ContaListada(std::string_view conta, std::span<const std::string_view> contas);

// --- the creditor ---

// The child of the Credor group for a creditor kind: "01" gen:CNPJ, "02" gen:CPF, "03" and "10"
// gen:IdentificacaoEspecial, any other kind (the empty one too) gen:InscricaoGenerica.
std::string_view FilhoDoCredor(std::string_view tipo);
// Writes that child in `credor`: its attribute Tipo, then its element Numero.
void EmiteCredor(IXMLNode credor, const std::string& tipo, const std::string& numero);

// The hook of the types whose item names a creditor: the element Credor from the stored row's kind
// and number (TIPOCREDOR and NUMEROCREDOR unless the type's table names them otherwise). Any other
// element given to the hook is a descriptor error (std::logic_error).
class GanchosCredor : public GanchosContaCorrente {
public:
    explicit GanchosCredor(std::string_view colunaTipo = "TIPOCREDOR", std::string_view colunaNumero = "NUMEROCREDOR")
        : colunaTipo_(colunaTipo), colunaNumero_(colunaNumero)
    {
    }
    void emiteElemento(ConstrutorContaCorrente& b, std::string_view caminho, IXMLNode elemento,
                       const LeituraSequencial& linha) const override;

private:
    std::string_view colunaTipo_;
    std::string_view colunaNumero_;
};

// --- the entities of the run ---

// Runs `alteracao` for each entity of the run (every entity of the AUDESP code in the by-code mode),
// its code given, and lets the screen process its messages after each.
void ParaCadaEntidadeDaExecucao(ConstrutorContaCorrente& b, const std::function<void(const std::string&)>& alteracao);

// The contra-entry nature of the month's diary rows (CONDIA_TCE.NATCONTRAPARTIDA), worked out by the
// database's AUDESP_NATCONTRAPARTIDA for each entity of the run, one call per entity inside its
// diary-lock bracket. A failure leaves that entity's lock and diary as they were and passes on as
// db::DbError; the entities before it stay done.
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

}  // namespace audesp::contascorrentes
