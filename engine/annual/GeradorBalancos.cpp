/*
 * Writes the year's balance document as XML, with a budget, a financial, a patrimonial and a
 * variations block for each accounting entity. EscritaBalancos does the work: executa checks the
 * diary, then hands gera a callback that lists the entities and sends them through entidade. The
 * figures come from the data module dm(), where one call loads a balance for filtro_ and a second
 * call reads it, so entidade has to set filtro_ before any block runs. Amounts that are found pass
 * through valor, which rounds them, shows them and gives the user a chance to cancel.
 */
#include "annual/GeradorBalancos.h"

#include <array>

#include "annual/Anexo13A.h"
#include "annual/EntidadesDoPacote.h"
#include "annual/EscritaAnual.h"
#include "annual/ExecucaoAnual.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "run/DocumentoExecucao.h"
#include "settings/NomeSchema.h"
#include "xml/tribunal/AUDESP_BALANCOS_A.h"

namespace audesp {

namespace {

namespace bal = AUDESP_BALANCOS_A;

// A budget value: its code in receita_despesa, its step line, the line when it is missing and the
// error-log line.
struct ValorOrcamentario {
    const char* cod;
    const char* prefixo;
    // Printed as it stands, with its 0.00 already in the text, because no amount is formatted when
    // the code has no balance.
    const char* semValor;
    const char* erro;
};

// The array order is the order of the step lines. A code added here also needs its setter in the
// grava lambda of orcamentario, which does nothing for a code it does not know.
const std::array<ValorOrcamentario, 4> Orcamentarios{{
    {"1", "      Receita Prevista Atualizada........: ", "      Receita Prevista Atualizada........: 0.00",
     "Receita Prevista não encontrada!!!"},
    {"2", "      Total da  Receita Arrecadada......: ", "      Total da  Receita Arrecadada......: 0.00",
     "Receita Arrecadada não encontrada!!!"},
    {"3", "      Dotação Atualizada....................: ", "      Dotação Atualizada...................: 0.00",
     "Dotação Atualizada não encontrada!!!"},
    {"4", "      Total da Despesa Empenhada......: ", "      Total da Despesa Empenhada......: 0.00",
     "Despesa Empenhada não encontrada!!!"},
}};

// An amount as the elements take it: four decimals, then two, halves to even.
Decimal Montante(const Decimal& valor) { return valor.round(4, Arredondamento::MeioPar); }

// One run of the generator.
class EscritaBalancos : public EscritaAnual {
public:
    using EscritaAnual::EscritaAnual;

    // The print button is hidden first and comes back only when gera returns true, so a refused
    // diary leaves it hidden. A run may have no controls (the pointer defaults to null), hence the
    // test before each use.
    void executa()
    {
        log().limpa();
        if (ControlesAnual* c = controles()) c->mostraBotaoImprimir(false);
        if (!diarioFinalizado()) {
            const std::string texto = "Diário não Finalizado em 31/12/" + contexto().ano() + "!!!";
            ponte().mensagem(texto, "", TipoDialogo::mtInformation);
            ponte().adicionaLinhaMemo(texto);
            return;
        }
        const ContextoExecucao& c = contexto();
        const bool gravado = gera<bal::TXMLBalancosType>(
            GeradorBalancos::NomeDoArquivo(c.pacote, c.ano()), "Dados de Balanço", bal::esquema,
            CalculaNomeSchema(c.exercicio).BALANCOS,
            c.conjunto ? "Dados de Balanços Conjuntos" : "Dados de Balanços Isolados", [this](const auto& raiz) {
                // The balance sheets name the chosen entity's court code, where it has one, before the package's.
                raiz->GetDescritor()->SetEntidade(contexto().anual.entidadeDoBalanco);
                entidades(raiz);
            });
        if (ControlesAnual* controles = this->controles(); gravado && controles) controles->mostraBotaoImprimir(true);
    }

private:
    bool diarioFinalizado()
    {
        // Only the existence of a row matters, so a constant is fetched from at most one. For the
        // exercise 2023 :FIM is 2023-12-31, and an entry of that day counts with IE 33 but not
        // with IE 32.
        return !conexao()
                    .query("SELECT FIRST 1 1 FROM CONDIA_TCE WHERE IE > 32 AND DATAE = :FIM",
                           {{"FIM", Date(contexto().exercicio, 12, 31)}})
                    .rows.empty();
    }

    // After each value: the bar advances, the window takes its clicks, a cancel ends the run.
    void pontoDeCancelamento()
    {
        // Events are processed before cancela() is read, so that a click still waiting in the
        // window can count. The exception leaves the whole chain of blocks at once, and the values
        // after it are not worked out.
        ponte().atualizaProgresso(BarraProgresso::Etapa, -1, -1, true, false);
        ponte().processaEventos();
        if (ponte().cancela()) throw EncerramentoSilencioso{};
    }

    // The value shown in its step line, as the element takes it.
    std::string valor(const char* prefixo, const Decimal& v)
    {
        // The line and the element start from the same rounded amount: 10.12345 becomes 10.1234,
        // as the tie goes to the even digit, and the element gets 10.12. The line comes before the
        // cancel point, so a cancelled run still shows its last value.
        const Decimal montante = Montante(v);
        linha(prefixo + FormataMoeda(montante));
        pontoDeCancelamento();
        return montante.toString(2);
    }

    using Total = void (TdmAuxiliar::*)(int, const FiltroAnual&);
    // Loads the balance that the member pointer names, then takes its first row. The result stays
    // in dm() instead of being returned, so the read must follow its own load directly, before
    // another one.
    Decimal primeira(Total total)
    {
        (dm().*total)(contexto().exercicio, filtro_);
        return dm().SaldoDaPrimeiraLinha();
    }
    // Like primeira, but adds up the rows; financeiro uses it for the two RESTOS_PAGAR totals.
    Decimal todas(Total total)
    {
        (dm().*total)(contexto().exercicio, filtro_);
        return dm().SomaDosSaldos();
    }

    void entidades(const XmlRef<bal::TXMLBalancosType>& raiz)
    {
        const ContextoExecucao& c = contexto();
        const bool porCodigo = c.porCodigoAudesp;
        const auto lista = EntidadesDoPacote(conexao(), c.conjunto, porCodigo, c.entidade, c.anual.codigoAudesp);
        if (!c.conjunto && porCodigo) {
            // The entities of one court code are one accounting entity.
            if (lista.empty()) return;
            // Entities A and B give the title "Entidade(s): A e B" and a single element, filled
            // from the first item. Looping here as below would write one element per entity, all
            // with the same court code.
            std::string nomes;
            for (const EntidadePacote& e : lista) nomes += (nomes.empty() ? "" : " e ") + e.NOME;
            entidade(raiz, lista.front(), "Entidade(s): " + nomes);
            return;
        }
        // Reached by a CONJUNTO package and by an ISOLADO one selected by entity number. An empty
        // list adds no element.
        for (const EntidadePacote& e : lista) entidade(raiz, e, "Entidade: " + e.NOME);
    }

    void entidade(const XmlRef<bal::TXMLBalancosType>& raiz, const EntidadePacote& e, const std::string& titulo)
    {
        linha(titulo);
        auto item = raiz->GetBalancosEntidade()->Add();
        // An entity without a court code is written with the code 0.
        item->SetEntidadeCtb(e.CODAUDESP.value_or(0));
        const ContextoExecucao& c = contexto();
        // Set before the first block, because primeira, todas and receita_despesa all read it; a
        // later assignment would give this entity the figures of the one before.
        filtro_ = c.porCodigoAudesp ? FiltroAnual::DoCodigo(e.CODAUDESP) : FiltroAnual::DaEntidade(e.EMPRESA);
        orcamentario(item->GetBalancoOrcamentario());
        const Anexo13A anexo(conexao(), c.exercicio, c.porCodigoAudesp, {e.EMPRESA, e.CODAUDESP});
        financeiro(item->GetBalancoFinanceiro(), anexo);
        patrimonial(item->GetBalancoPatrimonial());
        variacoes(item->GetDemVariacoesPatrimoniais());
    }

    void orcamentario(const XmlRef<bal::TXMLBalancoOrcamentarioType>& o)
    {
        dm().receita_despesa(filtro_, contexto().exercicio);
        linha("BALANÇO ORÇAMENTÁRIO");
        // The code is turned into a std::string because == between two const char* compares
        // addresses, not text.
        const auto grava = [&](const char* cod, const std::string& texto) {
            const std::string c = cod;
            if (c == "1") o->SetReceitaPrevistaAtualizada(texto);
            if (c == "2") o->SetTotalReceitaArrecadada(texto);
            if (c == "3") o->SetDotacaoAtualizada(texto);
            if (c == "4") o->SetTotalDespesaEmpenhada(texto);
        };
        for (const ValorOrcamentario& v : Orcamentarios) {
            // No value and a value of zero are different cases: a stored balance of zero takes
            // this normal path and raises no error.
            if (const std::optional<Decimal> saldo = dm().SaldoDoCodigo(v.cod)) {
                grava(v.cod, valor(v.prefixo, *saldo));
                continue;
            }
            grava(v.cod, "0.00");
            linha(v.semValor, StatusArquivo::Erro);
            ponte().adicionaLinhaMemo(v.erro);
            erroOrcamento_ = true;
            // This branch does not go through valor, so it calls the cancel point itself and the
            // bar still advances once per value.
            pontoDeCancelamento();
        }
        ponte().alteraStatus(erroOrcamento_ ? StatusArquivo::Erro : StatusArquivo::Concluido);
        ponte().processaEventos();
        if (ponte().cancela()) throw EncerramentoSilencioso{};
    }

    void financeiro(const XmlRef<bal::TXMLBalancoFinanceiroType>& f, const Anexo13A& anexo)
    {
        linha("BALANÇO FINANCEIRO");
        f->SetSaldoExercAnterior(
            valor("      Saldo do Exercício Anterior.........: ", primeira(&TdmAuxiliar::SALDO_ANTERIOR_CONTAS)));
        f->SetTotalReceitaOrcamentaria(
            valor("      Total da Receita Orçamentária.....: ", primeira(&TdmAuxiliar::RECEITA_ORCAMENTARIA)));
        // The extra-budget totals have two sources, the RESTOS_PAGAR rows and the annex: rows of
        // 300 and 200 with annex receipts of 120 give 620.
        f->SetTotalReceitaExtraOrcamentaria(valor("      Total da Receita Extra Orçament..: ",
                                                  todas(&TdmAuxiliar::RESTOS_PAGAR_RECEITA) + anexo.receitas()));
        f->SetTotalDespesaOrcamentaria(
            valor("      Total da Despesa Orçamentária...: ", primeira(&TdmAuxiliar::DESPESA_ORCAMENTARIA)));
        f->SetTotalDespesaExtraOrcamentaria(valor("      Total da Despesa Extra Orçament: ",
                                                  todas(&TdmAuxiliar::RESTOS_PAGAR_DESPESA) + anexo.despesas()));
        f->SetSaldoExercAtual(
            valor("      Saldo Exercício Atual................: ", primeira(&TdmAuxiliar::SALDO_EXERCICIO_SEGUINTE)));
    }

    void patrimonial(const XmlRef<bal::TXMLBalancoPatrimonialType>& p)
    {
        linha("BALANÇO PATRIMONIAL");
        p->SetTotalAtivoFinanceiro(
            valor("      Total Ativo Financeiro...............: ", primeira(&TdmAuxiliar::ATIVO_FINANCEIRO)));
        p->SetTotalAtivoPermanente(
            valor("      Total Ativo Permanente.............: ", primeira(&TdmAuxiliar::ATIVO_PERMANENTE)));
        p->SetTotalPassivoFinanceiro(
            valor("      Total Passivo Financeiro............: ", primeira(&TdmAuxiliar::PASSIVO_FINANCEIRO)));
        p->SetTotalPassivoPermanente(
            valor("      Total Passivo Permanente..........: ", primeira(&TdmAuxiliar::PASSIVO_PERMANENTE)));
    }

    void variacoes(const XmlRef<bal::TXMLDemVariacoesPatrimoniaisType>& v)
    {
        linha("VARIAÇÕES PATRIMONIAIS");
        // Both totals are rounded before the subtraction, so the result agrees with the amounts
        // used above it: 100.00015 becomes 100.0002 and 40.00005 becomes 40.0000, which gives
        // 60.0002, where the raw difference would be 60.0001. The result is negative when the
        // passive variations are larger.
        const Decimal ativas = Montante(primeira(&TdmAuxiliar::VARIACOES_AUMENTATIVAS_ATIVAS));
        v->SetTotalVariacoesAtivas(valor("      Total das Variações Ativas..........: ", ativas));
        const Decimal passivas = Montante(primeira(&TdmAuxiliar::VARIACOES_AUMENTATIVAS_PASSIVA));
        v->SetTotalVariacoesPassivas(valor("      Total das Variações Passivas.......: ", passivas));
        v->SetResultadoEconomico(valor("      Resultado Econômico................: ", ativas - passivas));
    }

    FiltroAnual filtro_;
    // Stays set once a budget value is missing. A new run starts clear because
    // GeradorBalancos::gera builds a new EscritaBalancos for each call.
    bool erroOrcamento_ = false;
};

}  // namespace

std::string GeradorBalancos::NomeDoArquivo(const std::string& pacote, const std::string& ano)
{
    return "AUDESP_BALANCO_" + pacote + "_" + ano + ".XML";
}

void GeradorBalancos::gera(const ContextoExecucao& contexto, PonteTela& ponte)
{
    EscritaBalancos(execucao_, documentos::Balancos, contexto, ponte).executa();
}

}  // namespace audesp
