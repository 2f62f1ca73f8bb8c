#pragma once

#include <array>
#include <string>
#include <vector>

#include "procurement/ValorEnvio.h"

namespace audesp {

// The eight kinds of procurement record the clerk selects for sending, in the order of the
// workspace's tabs and of the opening of the lists.
enum class TipoSelecao { Licitacao, Ajuste, Aditivo, Empenho, RegObra, Exec, DocFiscal, Pag };
inline constexpr int QuantidadeTiposSelecao = 8;
inline constexpr int LimiteSelecionados = 50;

struct AtribuicaoEnvio {
    std::string coluna;
    ValorEnvio valor;
    // Written only when this column of the row, trimmed, is not empty (empty: always).
    std::string exige = {};
};

// A statement of an operation. Its parameters (":NAME") are the columns of the current row of the
// same name, or LOTE (the lot), HOJE (today), ESTADO (the state just written), EMPRESA (the entity
// of the lists) and CONTRATO_DO_AJUSTE (the first contract of the current Ajuste). It runs only
// when every column named in `exige` is filled in on the current row.
struct ComandoEnvio {
    std::string sql;
    std::vector<std::string> exige = {};
};

// A check that refuses an unblocking when its query finds a row: the message, and how the rows
// found add to it.
enum class DetalheVerificacao { Nenhum, Liquidacoes, ProcessoLicitatorio };
struct VerificacaoEnvio {
    std::string sql;
    std::string mensagem;
    DetalheVerificacao detalhe = DetalheVerificacao::Nenhum;
};

// How a field of a search panel counts as filled in and how its value is compared.
enum class RegraCampo { Simples, Mascara, Data, Previsao, Valor, Marca };
enum class Comparacao {
    Igual,         // the whole value as typed
    IgualAparado,  // the trimmed value
    Contem,        // the trimmed value anywhere in the column
    ContemComoDigitado,
    ContemMinusculas,  // both sides in lower case
    ComecaCom,         // the trimmed value at the column's start
    NoMinimo,          // the column at or after / at least the value
    NoMaximo,
    Inteiro,        // the trimmed value as a whole number
    AnoDoProcesso,  // characters 3 and 4 of the trimmed year
    Situacao,       // the bid's situation name, compared with COMP
    MarcadoS,       // the column holds "S"
};
struct CampoPesquisa {
    std::string parametro;  // the operation's parameter name
    std::string rotulo;     // how a message names the field
    RegraCampo regra;
    Comparacao comparacao;
    std::string coluna;
};

// One kind of record, declared once: where its state lives, how its list is read and written
// back, and what marking it as sent and unblocking it check, ask, write and say.
struct DeclaracaoSelecao {
    TipoSelecao tipo;
    std::string lista;         // CdsLic, CdsAjuste, ...
    std::string tabela;        // the table the list writes back (and the audit log names)
    std::string colunaEstado;  // state column of the list
    std::string colunaData;
    std::string colunaLote;
    std::vector<std::string> chave;
    std::vector<std::string> gravaveis;  // the only columns the list ever writes
    // Whether the toggle writes the state itself (else it tests the limit only).
    bool alternaGrava = true;
    // Statements of the toggle after the row's write-back (the bid mirror).
    std::vector<ComandoEnvio> aposAlternar;
    std::string consulta;  // the list's query

    // Marking as sent.
    std::string mensagemJaEnviado;
    std::string colunaJaEnviado;  // the column that tells it was sent already
    std::string maiorLote;        // the highest lot of the kind's table
    std::vector<ComandoEnvio> antesDeMarcar;
    std::vector<AtribuicaoEnvio> marcacao;  // empty: the row is not changed through the list

    // Unblocking.
    std::string mensagemNaoEnviado;
    std::vector<VerificacaoEnvio> verificacoes;
    std::string contaLote;  // how many records the lot holds
    std::vector<VerificacaoEnvio> verificacoesLote;
    std::vector<ComandoEnvio> comandosLote;
    std::vector<AtribuicaoEnvio> desbloqueio;  // the single row's change
    std::vector<ComandoEnvio> comandosUnicos;
    std::string meioPerguntaLote;
    std::string aberturaPerguntaUnica;
    std::vector<std::string> identificacao;  // the columns that name the record, joined by `juncao`
    std::string juncao;

    std::vector<CampoPesquisa> pesquisa;
};

// The declarations of the eight kinds, in the order of TipoSelecao.
const std::array<DeclaracaoSelecao, QuantidadeTiposSelecao>& DeclaracoesSelecao();
const DeclaracaoSelecao& Declaracao(TipoSelecao tipo);

}  // namespace audesp
