/*
 * Keeps the month, the package and the ticks of the monthly window consistent with one another. A
 * choice of month or package rewrites which items are enabled and which ticks survive, while a
 * click on an item or a pension box is stored first and then corrected, with a message to show
 * when it is refused. The rules run in sequence and later ones override earlier ones, so the order
 * of the blocks matters. The pair flag is recomputed after a choice of month or package, but after
 * a click it also depends on its previous value.
 */
#include "monthly/EscolhasMensais.h"

#include "common/Texto.h"

namespace audesp {

namespace {

bool trimestral(int mes) { return mes == 3 || mes == 6 || mes == 9 || mes == 12; }
bool quadrimestral(int mes) { return mes == 4 || mes == 8 || mes == 12; }

}  // namespace

EscolhasMensais::EscolhasMensais(const std::array<bool, QuantidadeDocumentosMensais>& disponiveis, int exercicio)
    : disponiveis_(disponiveis), exercicio_(exercicio)
{
    // With no month and no package yet, items start enabled and unticked; the first choice of
    // either applies the rules.
    habilitados_.fill(true);
}

void EscolhasMensais::desligaEDesmarca(DocumentoMensal d)
{
    habilita(d, false);
    marca(d, false);
}

void EscolhasMensais::atualizaPar()
{
    // Derived from the ticks alone, so it must run after the last change to them in the calling
    // method.
    par_ = marcado(DocumentoMensal::ContaContabil) && marcado(DocumentoMensal::ContaCorrente);
}

void EscolhasMensais::escolhePacote(int pacote)
{
    pacote_ = pacote;
    // Ticks never survive a change of package. Enabling does: with package -1 neither branch below
    // runs, and the items keep the state they had.
    marcados_ = {};
    if (pacote_ == 0) {
        habilita(DocumentoMensal::Cadastros, true);
        for (DocumentoMensal d : {DocumentoMensal::Conciliacao, DocumentoMensal::Previdencia}) {
            habilita(d, mesComum());
            if (!mesComum()) marca(d, false);
        }
    } else if (pacote_ == 1) {
        for (DocumentoMensal d :
             {DocumentoMensal::Cadastros, DocumentoMensal::Conciliacao, DocumentoMensal::Previdencia})
            desligaEDesmarca(d);
    }
    // Comes after the package rules because package 0 has just enabled the registrations, which
    // months 13 and 14 do not allow.
    if (mes_ == 13 || mes_ == 14) habilita(DocumentoMensal::Cadastros, false);
    if (apos2023())
        for (DocumentoMensal d :
             {DocumentoMensal::ContaContabil, DocumentoMensal::ContaCorrente, DocumentoMensal::Conciliacao})
            desligaEDesmarca(d);
    previdenciaVisivel_ = marcado(DocumentoMensal::Previdencia);
    atualizaPar();
}

void EscolhasMensais::escolheMes(int mes)
{
    mes_ = mes;
    // A Rentabilidade tick made in month 3 would be invalid in month 4, so the change of month
    // drops it.
    if (!trimestral(mes_)) caixas_[static_cast<std::size_t>(DocumentoPrevidencia::Rentabilidade)] = false;
    // Months 0, 13 and 14 and the consolidated package share this branch. The boxes are cleared
    // along with the pension item, so no tick stays behind in a hidden group.
    if (!mesComum() || pacote_ == 1) {
        for (DocumentoMensal d : {DocumentoMensal::Conciliacao, DocumentoMensal::Previdencia}) desligaEDesmarca(d);
        previdenciaVisivel_ = false;
        desmarcaCaixas();
    } else {
        habilita(DocumentoMensal::Conciliacao, true);
        habilita(DocumentoMensal::Previdencia, true);
    }
    if (mes_ == 14) {
        desligaEDesmarca(DocumentoMensal::Cadastros);
        marca(DocumentoMensal::ContaContabil, false);
        marca(DocumentoMensal::ContaCorrente, false);
    } else {
        habilita(DocumentoMensal::Cadastros, true);
    }
    if (mes_ == 13 || mes_ == 14) habilita(DocumentoMensal::Cadastros, false);
    // From exercise 2023 on this block has the last word: it enables the registrations again even
    // in months 13 and 14, and the pension item even with package 1, then clears the item ticks.
    if (apos2023()) {
        habilita(DocumentoMensal::Cadastros, true);
        for (DocumentoMensal d :
             {DocumentoMensal::ContaContabil, DocumentoMensal::ContaCorrente, DocumentoMensal::Conciliacao})
            habilita(d, false);
        habilita(DocumentoMensal::Previdencia, true);
        marcados_ = {};
        previdenciaVisivel_ = false;
    }
    atualizaPar();
}

std::optional<std::string> EscolhasMensais::mudaItem(DocumentoMensal documento, bool marcado)
{
    // The parameter hides the method of the same name, hence the this-> in the reads below. A kind
    // that is not available stays unticked here whatever was asked.
    marca(documento, marcado);
    if (pacote_ == -1) {
        for (DocumentoMensal d : {DocumentoMensal::Cadastros, DocumentoMensal::ContaContabil,
                                  DocumentoMensal::ContaCorrente, DocumentoMensal::Conciliacao})
            marca(d, false);
        return std::string("Informe primeiramente o Tipo de Pacote a ser gerado!!!");
    }
    // In the final closing the trial balance and the current accounts go together.
    if (mes_ == 14) {
        const bool contabil = this->marcado(DocumentoMensal::ContaContabil);
        const bool corrente = this->marcado(DocumentoMensal::ContaCorrente);
        // par_ still holds the state before the click. With both items off, ticking one turns both
        // on; with both on, unticking one leaves par_ true and one tick missing, so both go off.
        if (!par_ && (contabil || corrente)) {
            marca(DocumentoMensal::ContaContabil, true);
            marca(DocumentoMensal::ContaCorrente, true);
            par_ = true;
        } else if (par_ && (!contabil || !corrente)) {
            marca(DocumentoMensal::ContaContabil, false);
            marca(DocumentoMensal::ContaCorrente, false);
        }
    }
    previdenciaVisivel_ = this->marcado(DocumentoMensal::Previdencia);
    // The pension boxes are cleared after a change of any item, not just of the pension item.
    desmarcaCaixas();
    const bool contabil = this->marcado(DocumentoMensal::ContaContabil);
    const bool corrente = this->marcado(DocumentoMensal::ContaCorrente);
    // With exactly one of the two ticked, par_ keeps its earlier value.
    if (!contabil && !corrente)
        par_ = false;
    else if (contabil && corrente)
        par_ = true;
    return std::nullopt;
}

std::optional<std::string> EscolhasMensais::mudaCaixa(DocumentoPrevidencia documento, bool marcado)
{
    caixas_[static_cast<std::size_t>(documento)] = marcado;
    // Unticking is accepted in any month; the period rules below apply to a new tick.
    if (!marcado) return std::nullopt;
    const std::string cr = QuebraLinha();
    if (documento == DocumentoPrevidencia::Rentabilidade && !trimestral(mes_)) {
        caixas_[static_cast<std::size_t>(documento)] = false;
        return "Arquivo deve ser gerado trimestralmente!!!" + cr + "Mês de Março = 1º Trimestre " + cr +
               "Mês de Junho = 2º Trimestre " + cr + "Mês de Setembro = 3º Trimestre " + cr +
               "Mês de Dezembro = 4º Trimestre ";
    }
    // Month 6 refuses these two boxes although it ends a quarter; month 12 satisfies both period
    // rules. Months 13 and 14 satisfy neither.
    if ((documento == DocumentoPrevidencia::CadParcRPPS || documento == DocumentoPrevidencia::MovParcRPPS) &&
        !quadrimestral(mes_)) {
        caixas_[static_cast<std::size_t>(documento)] = false;
        return "Arquivo deve ser gerado quadrimestralmente!!!" + cr + "Mês de Abril = 1º Quadrimestre " + cr +
               "Mês de Agosto = 2º Quadrimestre " + cr + "Mês de Dezembro = 3º Quadrimestre ";
    }
    return std::nullopt;
}

}  // namespace audesp
