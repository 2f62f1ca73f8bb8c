/*
 * Writes the monthly pension revenue statement from one ADP_DRPA row. Demonstrativo reads the row
 * and runs the document, while the code here fills in the revenue kinds listed in a table, then
 * the remark. The check on the employer's contribution shares an error flag with the file-list
 * rows, so the order of the table decides which rows show the fault.
 */
#include "monthly/previdencia/ReceitasPrevidenciarias.h"

#include <string>

#include "monthly/TdmMensais.h"
#include "monthly/previdencia/Demonstrativo.h"
#include "monthly/previdencia/ElementosDoFundo.h"
#include "xml/tribunal/AUDESP_DRPR_2020_A.h"

namespace audesp::previdencia {

namespace {

namespace drpr = AUDESP_DRPR_2020_A;

// A revenue kind: its element, the prefix of its two columns (_PREVISTO, _RECEBIDO) and its step
// label, indented under the document's row.
struct Receita {
    const char* elemento;
    // Joined with the suffixes to name the columns: "CPA" gives CPA_PREVISTO and CPA_RECEBIDO. The
    // value "CPA" also selects the kind whose expected amount is checked.
    const char* coluna;
    const char* rotulo;
};

// In the order of the document.
const Receita Receitas[] = {
    {"ContribuicoesPatronais", "CPA", "     Contribuição Patronal"},
    {"ContribuicoesdeServidores", "CSE", "     Contribuição Servidor"},
    {"Parcelamentos", "PAR", "     Parcelamentos"},
    {"AportesparaEquacionamento", "AEQ", "     Aportes para Equacionamento"},
    {"AportesparaCobertura", "ACO", "     Aportes para Cobertura"},
    {"CompensacaoPrevidenciaria", "CPR", "     Compensação Previdênciaria"},
};

// The exercise from which the employer's expected contribution must be above zero.
constexpr int PrimeiroAnoDaContribuicaoPatronal = 2021;

class EscritaReceitas {
public:
    EscritaReceitas(TdmMensais& dm, const ContextoExecucao& contexto, PonteTela& ponte)
        : contexto_(contexto), demonstrativo_(dm, DocumentoPrevidencia::RecFundoInvest, contexto, ponte)
    {
    }

    // The read comes first and its failure returns before the document is begun, so the lambda
    // runs only with a row at hand. The message passed to it names the month and the screen where
    // the values are entered.
    void executa()
    {
        if (!demonstrativo_.le("ADP_DRPA", "Valores do DRPA não foram definidos para o Mês " +
                                               MesComDoisDigitos(contexto_) +
                                               ", clique no botão \"Previdência\" > \"Receitas Previdênciarias "
                                               "(DRPA)\" e informe"))
            return;
        demonstrativo_.gera<drpr::TXMLDRPR_t>([this](drpr::TXMLDRPR_t& raiz, db::TClientDataSet& linha) {
            drpr::TXMLReceitasPrevidenciarias_t& receitas = *raiz.GetReceitasPrevidenciarias();
            for (const Receita& r : Receitas) escreveReceita(receitas, r, linha);
            GravaObservacao(receitas, linha.field("OBS"));
        });
    }

private:
    // Both values are written to the XML before the check, so a refused contribution still appears
    // in the document.
    void escreveReceita(drpr::TXMLReceitasPrevidenciarias_t& receitas, const Receita& r, db::TClientDataSet& linha)
    {
        const db::Field& previsto = linha.field(std::string(r.coluna) + "_PREVISTO");
        const db::Field& recebido = linha.field(std::string(r.coluna) + "_RECEBIDO");
        ElementosDoFundo valores = ElementosDoFundo(receitas).filho(r.elemento);
        valores.grava("ValorTotalPrevisto", QuantiaDe(previsto));
        valores.grava("ValorTotalRecebido", QuantiaDe(recebido));
        // Must run before the status is worked out below. As the employer's contribution is the
        // first entry of the table, a fault there marks the rows of all the kinds; if it stood
        // later, the kinds before it would already be listed as done.
        if (std::string_view(r.coluna) == "CPA") confereContribuicaoPatronal(previsto);
        PonteTela& ponte = demonstrativo_.ponte();
        ponte.alteraLabel(r.rotulo);
        const StatusArquivo status = comErro_ ? StatusArquivo::Erro : StatusArquivo::Concluido;
        demonstrativo_.linhaDeValor("Valor Previsto: " + TextoDaQuantia(previsto), status);
        demonstrativo_.linhaDeValor("Valor Recebido: " + TextoDaQuantia(recebido), status);
    }

    // Exercise 2020 is not checked, 2021 is. The comparison uses the amount rounded half up to two
    // decimals, so 0.004 becomes 0.00 and is reported, while 0.005 becomes 0.01 and passes.
    void confereContribuicaoPatronal(const db::Field& previsto)
    {
        if (contexto_.exercicio < PrimeiroAnoDaContribuicaoPatronal) return;
        if (QuantiaDe(previsto).round(2, Arredondamento::MeioParaCima) > Decimal()) return;
        demonstrativo_.ponte().adicionaLinhaMemo("Valor Previsto da Contribuição Patronal deve ser maior que zero");
        comErro_ = true;
    }

    const ContextoExecucao& contexto_;
    Demonstrativo demonstrativo_;
    // Set by the contribution check and not reset, as the object writes one document only.
    bool comErro_ = false;
};

}  // namespace

void GeradorReceitasPrevidenciarias::gera(const ContextoExecucao& contexto, PonteTela& ponte)
{
    EscritaReceitas(dm_, contexto, ponte).executa();
}

}  // namespace audesp::previdencia
