/*
 * Decides what a click on the state cell of an execution or a fiscal document does, and brings a
 * typed bid number to its full form. Both clicks run through Alterna, which asks the data module
 * for the limit test, reads the row's state and calls the kind's decision function. Those
 * functions look at the current row, count documents in the database where needed and speak to the
 * clerk through the session dialogs. A change that is agreed goes to GravaEstadoSelecao, which
 * writes the list back and then moves the counter that the limit test reads.
 */
#include "procurement/selecao/SelecaoVerificacoes.h"

#include <charconv>
#include <cstdio>

#include "common/Texto.h"
#include "data/Valores.h"
#include "settings/Dialogos.h"

namespace audesp {

namespace {

constexpr const char* LinhaLiquidacao =
    "Entre no módulo Contas, altere a Liquidação e informe na opção de Nota/Documento Fiscal!!!";
constexpr const char* LinhaNotasFiscais = "Entre no módulo Contas, altere a Liquidação e verifique as Notas Fiscais!!!";

std::string Texto(const db::Dataset& lista, std::string_view coluna) { return Trim(lista.field(coluna).asText()); }

// The amount to the cent; an absent value counts as zero.
Decimal Centavos(const db::Dataset& lista, std::string_view coluna)
{
    const db::Field& campo = lista.field(coluna);
    return campo.isNull() ? Decimal() : Arredonda(2, campo.asDecimal());
}

std::string Linhas(const char* primeira, const char* segunda) { return std::string(primeira) + "\n" + segunda; }

// The state the click asks for, or nothing when the click leaves the row as it is (`negado`: a
// check refused it).
struct Pedido {
    bool altera = false;
    std::string novo;
    bool negado = false;
};

// Control flow shared by the two clicks: decide is called just for a row that is neither sent
// ("S") nor selected ("X"), so taking a row out of the selection asks and checks nothing.
ResultadoAlternancia Alterna(TdmSelecaoLicit& selecao, TipoSelecao tipo, const std::string& coluna,
                             Pedido (*decide)(TdmSelecaoLicit&))
{
    const DeclaracaoSelecao& d = Declaracao(tipo);
    db::TClientDataSet& lista = selecao.Lista(tipo);
    if (!lista.active() || lista.isEmpty()) return ResultadoAlternancia::Inalterado;
    // Relies on the kind having alternaGrava off. With it on, AtualizaStatus would already have
    // written "X", and the lines below would read that "X" and turn it back into "N".
    if (!selecao.AtualizaStatus(tipo, coluna)) return ResultadoAlternancia::Limite;
    const std::string estado = Texto(lista, d.colunaEstado);
    if (coluna != d.colunaEstado || estado == "S") return ResultadoAlternancia::Inalterado;
    const Pedido pedido = estado == "X" ? Pedido{true, "N"} : decide(selecao);
    if (!pedido.altera) return pedido.negado ? ResultadoAlternancia::Negado : ResultadoAlternancia::Inalterado;
    return GravaEstadoSelecao(selecao, tipo, pedido.novo) ? ResultadoAlternancia::Alterado
                                                          : ResultadoAlternancia::Recusado;
}

Pedido DecideExecucao(TdmSelecaoLicit& selecao)
{
    switch (VerificaExecucao(selecao.CdsExec)) {
    case SelecaoExecucao::Seleciona:
        return {true, "X"};
    case SelecaoExecucao::Pergunta:
        // The answer No leaves altera false without setting negado, so Alterna reports Inalterado.
        return {selecao.dialogos().PerguntaComTitulo(TituloVerificacaoExecucao, PerguntaExecucaoSemLiquidacao,
                                                     TipoDialogo::mtConfirmation, Botoes::SimNao(),
                                                     Botao::mbYes) == ResultadoModal::mrYes,
                "X"};
    case SelecaoExecucao::Recusa:
        selecao.dialogos().MostraAvisoComTitulo(TituloVerificacaoExecucao, MensagemExecucaoSemMedicao,
                                                TipoDialogo::mtWarning);
        // An empty request counts as Inalterado, although a message was shown; Negado is kept for
        // fiscal documents.
        return {};
    }
    return {};
}

Pedido DecideDocumento(TdmSelecaoLicit& selecao)
{
    const std::string recusa = VerificaDocumentoFiscal(selecao.CdsDocFiscal, selecao.Conexao());
    if (!recusa.empty()) {
        selecao.dialogos().MostraAviso(recusa, TipoDialogo::mtInformation);
        return {.negado = true};
    }
    return {true, "X"};
}

}  // namespace

SelecaoExecucao VerificaExecucao(const db::Dataset& exec)
{
    // The code is the first two characters of the trimmed text, so a text such as "01 - abc" is
    // compared as "01".
    const std::string situacao = Texto(exec, "SITUACAO").substr(0, 2);
    if (situacao != "01" && situacao != "03") return SelecaoExecucao::Seleciona;
    // Tested before the measurement: with nothing liquidated the clerk is asked, whatever
    // HOUVEMEDICAO holds.
    if (Centavos(exec, "TOTLIQ").isZero()) return SelecaoExecucao::Pergunta;
    // Just an explicit "N" refuses; an empty column lets the execution through.
    return Texto(exec, "HOUVEMEDICAO") == "N" ? SelecaoExecucao::Recusa : SelecaoExecucao::Seleciona;
}

std::int64_t DocumentosDaLiquidacao(db::Connection& conexao, const db::Value& pkemp, const db::Value& numsub)
{
    const db::Params chave{{"PKEMP", pkemp}, {"NUMSUB", numsub}};
    std::int64_t total = 0;
    // The rows of both sources are added up: one in NOTA and one in VIEWLIQ_DOCFISCAL give 2,
    // which VerificaDocumentoFiscal refuses.
    for (const char* tabela : {"NOTA", "VIEWLIQ_DOCFISCAL"})
        total += data::inteiroDe(conexao.scalar(
            std::string("SELECT COUNT(*) FROM ") + tabela + " WHERE PKEMP = :PKEMP AND NUMSUB = :NUMSUB", chave));
    return total;
}

std::string VerificaDocumentoFiscal(const db::Dataset& doc, db::Connection& conexao)
{
    // The order decides which message the clerk sees when several things are missing. The tests on
    // the row come first, so the database is queried once they have passed.
    if (Texto(doc, "DOCUMENTO").empty())
        return Linhas("Número da Nota/Documento Fiscal não Informado!!!", LinhaLiquidacao);
    if (Centavos(doc, "VALORDOC").isZero())
        return Linhas("Valor da Nota/Documento Fiscal não Informado!!!", LinhaLiquidacao);
    if (doc.field("NUMEROMEDICAO").isNull())
        return Linhas("Número de Medição não Informado!!!",
                      "Entre no módulo Contas, altere a Liquidação, clique na aba audesp, e verifique se a execução "
                      "do Ajuste esta devidamente informada!!!");
    if (Texto(doc, "UF_ORIGEM").empty())
        return Linhas("Estado de Origem da Nota/Documento Fiscal não Informado!!!", LinhaLiquidacao);
    if (DocumentosDaLiquidacao(conexao, doc.field("PKEMP").value(), doc.field("NUMSUB").value()) >= 2)
        return Linhas("É permitido apenas uma Nota/Documento Fiscal por Liquidação!!!", LinhaNotasFiscais);
    // VALORDOC is not zero here, so an absent VALORLIQ, read as zero, also ends in this refusal.
    if (Centavos(doc, "VALORDOC") != Centavos(doc, "VALORLIQ"))
        return Linhas("Valor da Nota/Documento Fiscal não pode ser diferente do Valor Liquidado!!!", LinhaNotasFiscais);
    return {};
}

ResultadoAlternancia AlternaExecucao(TdmSelecaoLicit& selecao, const std::string& coluna)
{
    return Alterna(selecao, TipoSelecao::Exec, coluna, DecideExecucao);
}

ResultadoAlternancia AlternaDocumentoFiscal(TdmSelecaoLicit& selecao, const std::string& coluna)
{
    return Alterna(selecao, TipoSelecao::DocFiscal, coluna, DecideDocumento);
}

bool GravaEstadoSelecao(TdmSelecaoLicit& selecao, TipoSelecao tipo, const std::string& estado)
{
    const DeclaracaoSelecao& d = Declaracao(tipo);
    db::TClientDataSet& lista = selecao.Lista(tipo);
    // Read before the edit, since afterwards the field holds the new state and the counter could
    // not tell whether the row moved in or out.
    const bool estavaSelecionado = Texto(lista, d.colunaEstado) == "X";
    lista.edit();
    lista.field(d.colunaEstado).setText(estado);
    lista.post();
    if (!selecao.GravaLista(tipo)) return false;
    const bool ficaSelecionado = estado == "X";
    // Writing "X" over "X", or "N" over an empty state, leaves the counter alone.
    if (ficaSelecionado != estavaSelecionado) selecao.Contador(tipo) += ficaSelecionado ? 1 : -1;
    return true;
}

std::string NormalizaNumeroLicitacao(std::string_view texto, std::string_view exercicio)
{
    if (Trim(texto) == "/") return std::string(texto);
    // Works by position, as the mask places the number in the first six characters: "12    /24"
    // gives "12" here and "000012/24" at the end.
    const std::string digitos = Trim(SoNumeros(texto.substr(0, 6)));
    std::int64_t numero = 0;
    if (digitos.empty() || std::from_chars(digitos.data(), digitos.data() + digitos.size(), numero).ec != std::errc())
        return std::string(texto);
    char parte[16];
    std::snprintf(parte, sizeof parte, "%06lld", static_cast<long long>(numero));
    // The year sits after the slash at position 6. A text of seven characters or fewer has none,
    // and the exercise supplies it below.
    const std::string anoDigitado = texto.size() > 7 ? Trim(texto.substr(7, 2)) : std::string();
    int ano = 0;
    if (!anoDigitado.empty() &&
        std::from_chars(anoDigitado.data(), anoDigitado.data() + anoDigitado.size(), ano).ec == std::errc()) {
        char doAno[8];
        std::snprintf(doAno, sizeof doAno, "%02d", ano % 100);
        return std::string(parte) + "/" + doAno;
    }
    // A year that was typed but is not a number keeps the whole text as typed, instead of being
    // replaced by the exercise's.
    if (!anoDigitado.empty()) return std::string(texto);
    // The std::min keeps the start within the text, because substr throws when it begins past the
    // end; an exercise shorter than two characters gives an empty year.
    return std::string(parte) + "/" + std::string(exercicio.substr(std::min<std::size_t>(2, exercicio.size()), 2));
}

}  // namespace audesp
