#pragma once

#include <string_view>
#include <vector>

#include "xml/TXMLNode.h"

namespace audesp {
struct ContextoContaCorrente;
class TdmMensais;
}  // namespace audesp

namespace audesp::contascorrentes {

class ConstrutorContaCorrente;
class LeituraSequencial;
struct Conversao;
struct DescritorContaCorrente;
struct RegistroContaCorrente;

// What one current-account type is to the builder frame (ConstrutorContaCorrente): the fragments of
// its queries, its checks and messages, the conversion of the diary's columns into its table's, its
// lookup keys and its item elements. The frame runs the same six stages for every type from this
// sheet; what a sheet cannot say goes into the type's hooks (GanchosContaCorrente).
//
// Query fragments may hold "{UG}", replaced by the run's entity column (mensal.campoEntidadeAudesp). The
// frame writes the rest of each query itself:
//   check:    SELECT SEQUENCIA, EVENTO, GRUPO, IE, DISCRI, <selecaoVerificacao> FROM CONDIA_TCE
//             JOIN CONPLA_TCE <juncoesVerificacao> WHERE <marker> FiltroConta FiltroVerificacao <dates>
//             AND (<null tests>) ORDER BY <ordemVerificacao>
//   detail:   SELECT <selecaoDetalhamento>, <SALDO> FROM CONDIA_TCE <juncoes> WHERE <marker>
//             FiltroDetalhamento GROUP BY <agrupamentoDetalhamento> HAVING <SALDO> <> 0
//             [ORDER BY <ordemDetalhamento>], kept for the accounts whose balance is zero
//   balances: SELECT <selecaoSaldos>, SUM(CREDI) CREDI, SUM(DEBIT) DEBIT FROM CONDIA_TCE <juncoes>
//             WHERE <marker> <period> GROUP BY <agrupamentoSaldos> [ORDER BY <ordem...>]
// The selections name their columns as the frame reads them: the check selects every column of
// `obrigatorias`; the detail query selects BALCO and what its line names; the balance queries select
// UG and BALCO, the columns of `chaveSaldoAnterior` and the origins of `conversoes`.
// Message templates name values in braces: the table's columns of the row ({CONTACONTABIL},
// {FONTERECURSOS}, {ENTIDADE_KOVA}..., amounts written "0.00"; in the line of an empty value those
// converted before it), {UG} (the movement row's UG) and {SALDO_XML_ANTERIOR} (the final balance of
// the month stored before); the detail line names the columns of the detail query ({BALCO},
// {SALDO}...). A NULL value is written as nothing.

// A column whose empty value the check of missing details reports.
struct ColunaObrigatoria {
    std::string_view coluna;  // the column of the check query whose trimmed text is tested
    // What selects the posting in the query: the expression tested for NULL
    // ("CONDIA_TCE.VINCODIGO_DET"), a whole condition in parentheses, or nothing (the column is only
    // tested on the postings that the other columns select).
    std::string_view condicao;
    std::string_view linha;  // the memo line when it is empty
};

// How a diary value becomes a column of the type's table.
enum class Regra {
    Texto,               // the value as read
    Inteiro,             // the trimmed text read as an integer
    InteiroDoisDigitos,  // the same, written with at least two digits ("00")
    ZerosAEsquerda,      // the value as read with "0" added on the left up to two characters
    Data,                // the value read as a date, written "YYYY-MM-DD"
    Gancho,              // converted by the type's hook converteCampo at its place among the others,
                         // whatever the value (the hook reports an empty one)
};

// One column of a new row taken from the movement row, in the order of the list. A trimmed empty value leaves the
// column NULL and writes `mensagemVazio` (when given; a message template, {UG} included) to the memo, which marks the
// builder's error only when `vazioEhErro`. A value that does not convert leaves the column NULL, writes the frame's
// line `prefixoErro` + CAMPO "<origem>" DO DIÁRIO COM VALOR INVÁLIDO (<value>) and marks the error: it never stops the
// builder.
struct Conversao {
    std::string_view origem;
    std::string_view destino;
    Regra regra;
    std::string_view mensagemVazio;
    bool vazioEhErro;
};

// How an item element is written from a column of the stored row.
enum class FormaElemento {
    Inteiro,          // the column as an integer (NULL gives 0)
    Texto,            // the column's text (NULL gives an empty element)
    TextoSeNaoVazio,  // the text, and no element at all when it is empty after trimming
    Valor,            // an amount written "0.00"
    Gancho,           // written by the type's hook emiteElemento
};

// One element of the item, by its path in the item's schema declaration ("Entidade",
// "EntidadeOrcamentaria/gen:Orgao"). The frame walks the declaration in its order, so the elements
// of the document always follow the schema; ContaContabil and MovimentoContabil are the frame's own.
struct ElementoItem {
    std::string_view caminho;
    std::string_view coluna;
    FormaElemento forma;
};

// Which IE captions the check of missing details writes: the frame's, or the shorter ones of type 1.
enum class LegendasIE { Completas, Curtas };

// Where the builder asks "Cancelar?" once: in the storing stage after deleting the month, before or
// after reading the opening balances; or, whatever the flags, before its first stage, right after
// the check of missing details (stage 2) or right after the check of zero-balance details (stage 3).
// A cancel confirmed at the last three ends the builder at once: nothing is deleted, stored or
// emitted and its status is left as it was.
enum class PerguntaCancelar { AntesDoSaldoAnterior, EntreAsConsultas, NaEntrada, AposVerificacao, AposDetalhamento };

// How the row loop reacts to a cancel request: it stops at the request, or it asks "Cancelar?" at
// every row (a No goes on). Either way the rows built so far are stored and emitted, except with
// PerguntaPorLinhaTudoOuNada: there a Yes ends the builder at once and the month's rows stay as they
// were, so the table never holds part of a month.
enum class CancelamentoNoLaco { NoPedido, PerguntaPorLinha, PerguntaPorLinhaTudoOuNada };

// The points where a type does what the sheet cannot say. Every hook may write memo lines, mark the
// error (ConstrutorContaCorrente::marcaErro) and use the frame's helpers; an exception leaves the
// builder and ends the document.
class GanchosContaCorrente {
public:
    virtual ~GanchosContaCorrente() = default;
    // The sheet of the run, for a type whose queries and texts follow a switch of the run (a client's
    // option, ContextoContaCorrente::VincAudesp..., ContextoContaCorrente::ConversaoDiario): taken when the
    // builder starts, and the frame then runs that one. Null keeps the sheet the builder was given.
    virtual const DescritorContaCorrente* variante(const ContextoContaCorrente&, const TdmMensais&) const
    {
        return nullptr;
    }
    // Stage 1: the type's corrections of the diary, before any check; a change of the diary goes
    // through ConstrutorContaCorrente::naTravaDoDiario.
    virtual void preEtapas(ConstrutorContaCorrente&) const {}
    // A movement row before anything of its new row is made. False leaves the row out; the hook then
    // reports it through ConstrutorContaCorrente::descarta, so no row goes missing silently.
    virtual bool aceitaMovimento(ConstrutorContaCorrente&, const LeituraSequencial& /*movimento*/) const
    {
        return true;
    }
    // A conversion given as Regra::Gancho, at its place in the table's conversions.
    virtual void converteCampo(ConstrutorContaCorrente&, const Conversao& /*conversao*/,
                               const LeituraSequencial& /*movimento*/, RegistroContaCorrente& /*registro*/) const
    {
    }
    // The type's columns of a new row after the table's conversions. False drops the row; the hook
    // then reports it through ConstrutorContaCorrente::descarta, so no row goes missing silently.
    virtual bool converteLinha(ConstrutorContaCorrente&, const LeituraSequencial& /*movimento*/,
                               RegistroContaCorrente& /*registro*/) const
    {
        return true;
    }
    // The sheet whose three consistency messages and key of the month stored before apply to a new
    // row, for a type that names and matches some rows by fewer details; null keeps the run's sheet.
    virtual const DescritorContaCorrente* conferencia(ConstrutorContaCorrente&,
                                                      const RegistroContaCorrente& /*registro*/) const
    {
        return nullptr;
    }
    // Checks of a stored row after the frame's consistency checks.
    virtual void aposRegistro(ConstrutorContaCorrente&, const LeituraSequencial& /*movimento*/,
                              const RegistroContaCorrente& /*registro*/) const
    {
    }
    // After the storing stage (the totals checks of the commitments and of the revenue).
    virtual void aposGravacao(ConstrutorContaCorrente&) const {}
    // True leaves out an element (or a group) of the item for this stored row.
    virtual bool omiteElemento(ConstrutorContaCorrente&, std::string_view /*caminho*/,
                               const LeituraSequencial& /*linha*/) const
    {
        return false;
    }
    // An element given as FormaElemento::Gancho, created at its place in the item.
    virtual void emiteElemento(ConstrutorContaCorrente&, std::string_view /*caminho*/, IXMLNode /*elemento*/,
                               const LeituraSequencial& /*linha*/) const
    {
    }
};

struct DescritorContaCorrente {
    int tipo = 0;  // the number of the type in TiposContaCorrente

    // Stage 2, the postings of the period whose required details are empty.
    std::string_view selecaoVerificacao{};
    std::vector<ColunaObrigatoria> obrigatorias{};  // in the order of the memo lines
    std::string_view ordemVerificacao{};
    std::string_view tagVerificacao{};  // the whole tag line ("ERRO TAG: ...", trailing blank included)
    LegendasIE legendas = LegendasIE::Completas;
    // Joins of the check query after the chart's (the budget entity's lookups, for the types keyed by it).
    std::string_view juncoesVerificacao{};

    // The joins of the detail and balance queries.
    std::string_view juncoes = "INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO "
                               "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_TCE.UG ";

    // Stage 3 (months 13 and 14), the details left on accounts whose balance is zero; a type without
    // this check leaves selecaoDetalhamento empty.
    std::string_view selecaoDetalhamento{};
    std::string_view agrupamentoDetalhamento{};
    std::string_view ordemDetalhamento{};
    std::string_view tagDetalhamento{};
    std::string_view linhaDetalhamento{};
    // The solution line's opening, before the menu's name in double quotes.
    std::string_view inicioSolucaoDetalhamento = "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO AUDESP, CLIQUE NO MENU ";

    // Stage 4, the opening balances and the movement of the period per detail key.
    std::string_view selecaoSaldos{};
    std::string_view agrupamentoSaldos{};
    std::string_view ordemSaldoAnterior{};
    std::string_view ordemMovimento{};
    // The columns of the grouped rows that find a row's opening balance (and make ChaveAtual).
    std::string_view chaveSaldoAnterior{};
    // The columns that find a row in the month stored before; EXERC and MES are those of the stored
    // month looked at, the others the new row's.
    std::string_view chaveMesAnterior{};
    // Consecutive rows with one key look their opening balance up once (ChaveAtual/ChaveAnterior).
    bool chavePorLinha = false;
    PerguntaCancelar pergunta = PerguntaCancelar::EntreAsConsultas;
    // ErroTag is cleared after stage 3: what the two checks find is reported in the memo but leaves
    // the status to the storing and its consistency checks.
    bool erroSoDaGravacao = false;
    CancelamentoNoLaco cancelamento = CancelamentoNoLaco::NoPedido;
    std::string_view prefixoErro{};  // of the conversion lines ("(1)DISPONIBILIDADEFINANCEIRA - ERRO: ")
    std::vector<Conversao> conversoes{};

    // Stage 5, per stored row.
    std::string_view mensagemNaturezaInvertida{};
    std::string_view mensagemDiferenca{};
    std::string_view mensagemNaoEncontrado{};
    bool comparaSoSaldoInicialNaoZero = false;
    std::string_view mensagemGravacao{};  // the store was refused
    bool apagaLinhasZeradas = true;

    // Stage 6, the items.
    std::vector<ElementoItem> elementos{};
    bool avancaBarraNaEmissao = true;

    // The closing block after an inverted nature: the solution line of months 1 to 12 and that of
    // the closing months (empty: none), then the frame's line of 101 "*" and two empty lines.
    std::string_view solucaoNaturezaInvertida{};
    std::string_view solucaoNaturezaInvertidaEncerramento{};

    // The type's hooks; the sheet of the run's switches is theirs (GanchosContaCorrente::variante).
    const GanchosContaCorrente* ganchos = nullptr;
};

}  // namespace audesp::contascorrentes
