#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/Decimal.h"
#include "common/Texto.h"
#include "dbclient/TClientDataSet.h"
#include "procurement/GeradorLicitacao.h"
#include "procurement/SecoesLicitacao.h"

namespace audesp {

// What the contract-phase documents (the contract, the commitment, the amendment and the works
// requirements) share: their messages, value rules and the blocks several of their models repeat.

// One message of the error memo: its text (the record's key follows it), the "Solução:" line that
// follows it when it has one, and whether an empty line closes it.
struct Aviso {
    std::string_view texto;
    std::string_view solucao{};
    bool linhaVazia = false;
};

// Logs `aviso` with `chave` after its text, then its solution line and its empty line: every line
// marks the step line with the error state and sets the run's error flag.
void Avisa(PreenchimentoLicitacao& registro, const Aviso& aviso, std::string_view chave);

// An amount of the court: the column's value made a four-decimal amount (halves to even); written
// with two decimals (halves to even again) by the model's VALOR accessors. NULL reads as 0.
Decimal ValorDoCampo(const db::Field& campo);
inline constexpr Arredondamento RegraDoValor = Arredondamento::MeioPar;

// The court's funding-source code of a budget line's source group: 91 to 98 are 1 to 8, any other
// number stays; a column without digits is 0.
std::int32_t FonteRecursos(const db::Field& fongrupo);

// The contract's clauses without the typographic double quotes and en dashes.
std::string TextoLimpo(std::string_view texto);
// The contract's object: cleaned as the clauses, every right single quote a blank, at most 1000
// characters.
std::string ObjetoLimpo(std::string_view texto);

// Writes a date the court requires: the column's date, or, when it is NULL, "0001-01-01" and the
// memo line `mensagem` (naming the record and the element), so that nothing of the run is stored.
template <class Grava>
void DataObrigatoria(PreenchimentoLicitacao& registro, const db::Field& campo, Grava grava, const std::string& mensagem)
{
    if (!campo.isNull()) {
        grava(campo.asDate().toISO());
        return;
    }
    grava(std::string("0001-01-01"));
    registro.logSemProcesso(mensagem);
}

// The message of a required date that is missing: "<tipo>: A data "<elemento>" não foi informada.
// - <rotulo>: <chave>".
std::string DataNaoInformada(std::string_view tipo, std::string_view elemento, std::string_view rotulo,
                             std::string_view chave);

// One signer of the notice of awareness from the current row of `linhas` (CPF, NOME,
// EMAILPROFISSIONAL, EMAILPESSOAL, ASSINOUCONTRATO): the e-mails only when they are not blank, the
// signature flag in upper case.
template <class Assinante>
void PreencheAssinante(Assinante assinante, db::TClientDataSet& linhas)
{
    const auto texto = [&](std::string_view coluna) { return TextoDoCampo(linhas.field(coluna)); };
    assinante->SetCPF(DigitosDe(texto("CPF")));
    assinante->SetNome(texto("NOME"));
    if (!Trim(texto("EMAILPROFISSIONAL")).empty()) assinante->SetEmailProfissional(texto("EMAILPROFISSIONAL"));
    if (!Trim(texto("EMAILPESSOAL")).empty()) assinante->SetEmailPessoal(texto("EMAILPESSOAL"));
    assinante->SetAssinouContrato(Maiusculas(texto("ASSINOUCONTRATO")));
}

// Every signer the query `consulta` gives (on `linhas`), each a new item of `novo()`; none is the
// message `semNenhum` with `chave`.
template <class Novo>
void PreencheAssinantes(PreenchimentoLicitacao& registro, db::TClientDataSet& linhas, const ConsultaLicitacao& consulta,
                        Novo novo, const Aviso& semNenhum, std::string_view chave)
{
    registro.abre(linhas, consulta);
    if (linhas.isEmpty()) Avisa(registro, semNenhum, chave);
    for (linhas.first(); !linhas.eof(); linhas.next()) PreencheAssinante(novo(), linhas);
    linhas.close();
}

// One publication from the current row of `linhas` (VEICULOPUBLICACAO, PUBLICACAODATA,
// PUBLICACAODESCRICAO, PUBLICACAOOFICIAL); a missing date is the memo line `semData`.
template <class Publicacao>
void PreenchePublicacao(PreenchimentoLicitacao& registro, Publicacao publicacao, db::TClientDataSet& linhas,
                        const std::string& semData)
{
    publicacao->SetVeiculoPublicacao(
        static_cast<std::int32_t>(InteiroDosDigitos(TextoDoCampo(linhas.field("VEICULOPUBLICACAO"))).value_or(0)));
    DataObrigatoria(
        registro, linhas.field("PUBLICACAODATA"), [&](const std::string& d) { publicacao->SetPublicacaoData(d); },
        semData);
    publicacao->SetPublicacaoDescr(TextoDoCampo(linhas.field("PUBLICACAODESCRICAO")));
    publicacao->SetPublicacaoOficial(TextoDoCampo(linhas.field("PUBLICACAOOFICIAL")));
}

// One commitment note: its number, date, net value and funding source from the named columns of the
// current row of `linhas`; a missing date is the memo line `semData`.
struct ColunasDaNota {
    std::string_view numero, data, valor, fonte;
};
template <class Nota>
void PreencheNota(PreenchimentoLicitacao& registro, Nota nota, db::TClientDataSet& linhas, const ColunasDaNota& c,
                  const std::string& semData)
{
    nota->SetNumNotaEmpenho(TextoDoCampo(linhas.field(c.numero)));
    DataObrigatoria(
        registro, linhas.field(c.data), [&](const std::string& d) { nota->SetNotaEmpenhoDt(d); }, semData);
    nota->SetNotaEmpenhoValor(ValorDoCampo(linhas.field(c.valor)), RegraDoValor);
    nota->SetFonteRecursos(FonteRecursos(linhas.field(c.fonte)));
}

// The sending columns of a commitment sent by one of the documents: "C" with its contract, "E" as a
// commitment-note instrument or in the commitment document, "A" with its amendment.
extern const TabelaEnvio EnvioDespesContrato;
extern const TabelaEnvio EnvioDespesEmpenho;
extern const TabelaEnvio EnvioDespesAditivo;
// The sending columns of an instrument of AJUSTE_AUDESP (by CODAJUSTE).
extern const TabelaEnvio EnvioAjuste;

// The number a contract or commitment item reports for its bid item: the adhered bid's item number
// (ITEM_CARONA) when one is found, else the bid item's ITEMP. `cadlic` is the alias of the purchasing
// bid, `cadpro` the alias of the bid item (CADPRO).
std::string NumeroDoItem(std::string_view cadlic, std::string_view cadpro);

}  // namespace audesp
