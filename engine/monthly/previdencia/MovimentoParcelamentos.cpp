/*
 * Builds the court document of the instalment-agreement movements of one period. The rows are read
 * before the document starts, so a failed read ends the work there; after that the steps write one
 * element per row, or the negative declaration, and save the file. Two tables drive the amounts,
 * and the paid instalments, read with a second query per movement, go between them. A blank
 * amount, or a negative agreement or instalment number, turns the later file-list rows to error
 * but does not stop the save.
 */
#include "monthly/previdencia/MovimentoParcelamentos.h"

#include <string>

#include "common/Texto.h"
#include "data/TDM.h"
#include "monthly/TdmMensais.h"
#include "monthly/previdencia/Parcelamentos.h"
#include "monthly/previdencia/QuadroPrevidencia.h"
#include "xml/tribunal/AUDESP_PARCELAMENTOS_RPPS_2021_A.h"

namespace audesp::previdencia {

namespace {

namespace par = AUDESP_PARCELAMENTOS_RPPS_2021_A;

// An amount of a movement: its element, its column, the subject of its memo line when blank (the
// line is the subject and " não pode ser vazio!!!") and of its file-list row (the subject, ": " and
// the value written).
struct Quantia {
    const char* campo;
    const char* coluna;
    const char* assunto;
};

// In the order of the document; the paid instalments stand between the received fines and the
// final balance.
const Quantia AntesDasParcelas[] = {
    {"SaldoAnterior", "SLDINICIAL", "Saldo Anterior (Principal)"},
    {"JuroseAtualizacaoMonetaria", "JUR_ATU_MON_ANT", "Juros/At.Monetária (Saldo Anterior)"},
    {"ValorPrevistonoQuadrimestre", "TOTAPREV", "Vlr.Previsto no Quadrim.(Principal)"},
    {"JurosAtualizacaoMonetariaeMultaPrevistosnoQuadrimestre", "JUR_ATU_MON_PREV",
     "Juros/At.Monetária Previstos Receb. Quadrim."},
    {"ValorRecebidonoQuadrimestre", "TOTRECEB", "Vlr. Recebido no Quadrim.(Principal)"},
    {"JurosAtualizacaoMonetariaRecebidosnoQuadrimestre", "JUR_ATU_MON_REC", "Juros/At.Monetária Receb. Quadrim."},
    {"JurosMultaemCasodeMoraRecebidosnoQuadrimestre", "JUROS_MULTA_REC", "Juros e Multas de Mora Receb. Quadrim."},
};
// Kept apart from the table above because escreveMovimento writes the paid instalments between the
// two loops; moving an entry from one table to the other moves its element to the other side of
// them.
const Quantia DepoisDasParcelas[] = {
    {"SaldodoParcelamentonoFinalnoQuadrimestre", "SLDFINAL", "Saldo Final Parcelamento Quadrim. (Principal)"},
    {"JuroseAtualizacaoMonetariaRelativosaoSaldodoParcelamento", "JUR_ATU_MON_SLD",
     "Juros/At.Monetária relativo ao Sld. Parcelamento"},
};

// Serves a single run. The same linhas_ serves all movements, so a gap in the first one also puts
// the rows of the following ones in the error state.
class EscritaMovimentoParcelamentos {
public:
    // The file frame is built without a Leitura argument and so takes AntesDoDocumento, which
    // matches executa: the rows are already read when the old file is deleted.
    EscritaMovimentoParcelamentos(TdmMensais& dm, const ContextoExecucao& contexto, PonteTela& ponte)
        : dm_(dm), contexto_(contexto), ponte_(ponte),
          arquivo_(DocumentoPrevidencia::MovParcRPPS, contexto, ponte, dm.DM().Autoria), linhas_(ponte)
    {
    }

    void executa()
    {
        // This dataset stays open and positioned on the current movement until the loop in etapas
        // ends, so nothing called from that loop may reopen it.
        db::TClientDataSet& movimentos = dm_.cds.QRGERAL;
        if (!LeAntesDoDocumento(DocumentoPrevidencia::MovParcRPPS, ponte_, [&] { abreMovimentos(movimentos); })) return;
        arquivo_.gera([&] { etapas(movimentos); });
    }

private:
    // The cancel flag is looked at after the root is started and again before the save, not
    // between rows: a cancel raised during the loop lets the remaining movements be written in
    // memory and then skips the save.
    void etapas(db::TClientDataSet& movimentos)
    {
        raiz_ = arquivo_.inicia<par::TXMLParcelamentoscomRPPS_t>();
        if (arquivo_.cancelado()) return;
        ponte_.processaEventos();
        const bool negativa = movimentos.isEmpty();
        if (negativa)
            declaracaoNegativa();
        else
            for (movimentos.first(); !movimentos.eof(); movimentos.next()) {
                escreveMovimento(movimentos);
                ponte_.atualizaProgresso(BarraProgresso::Etapa, -1, -1, true, false);
            }
        if (arquivo_.cancelado()) return;
        arquivo_.salva();
        // Reported only after the save, which is why the empty test is kept in a variable: the
        // negative declaration is itself a file that has to be written first.
        if (negativa) arquivo_.nadaADeclarar();
    }

    // The movements of the period whose agreement is the entity's, read before the document starts:
    // movements that could not be read stop it at their "ERRO: " line, so no negative declaration
    // stands for them and the earlier file stays.
    void abreMovimentos(db::TClientDataSet& movimentos)
    {
        // The dataset belongs to the data module and may still hold another query, so it is closed
        // before its text and parameters change.
        movimentos.close();
        // The entity is tested on the agreement, not on the movement, and the inner join drops a
        // movement whose agreement does not exist. The month is bound as two-digit text, so April
        // is looked up as "04".
        movimentos.setCommandText(
            "SELECT C.CODAUDESP, M.* FROM ADP_MOVDPARC M INNER JOIN ADP_CADDPARC C ON C.ID = M.IDCADPARC "
            "WHERE M.MESREF = :MES AND C.EMPRESA = :EMPRESA ORDER BY M.ID");
        movimentos.params() =
            db::Params{{"MES", MesComDoisDigitos(contexto_)}, {"EMPRESA", std::int64_t{contexto_.entidade}}};
        movimentos.open();
    }

    // The calls follow the order of the document: number, seven amounts, instalments, two amounts,
    // remark. The sign check comes before the number is written so that the number's own row
    // already shows the error.
    void escreveMovimento(db::TClientDataSet& m)
    {
        par::IXMLParcelamentocomRPPS_t item = raiz_->GetParcelamentocomRPPS()->Add();
        ElementosDoFundo e(*item);
        linhas_.semSinal(m.field("CODAUDESP"), "Número do Parcelamento");
        linhas_.grava(e, "NumerodoParcelamento", m.field("CODAUDESP").asInt64(), "Número do Parcelamento: ");
        for (const Quantia& q : AntesDasParcelas) escreveQuantia(e, m, q);
        escreveParcelas(item, m.field("ID").asInt64());
        for (const Quantia& q : DepoisDasParcelas) escreveQuantia(e, m, q);
        const std::string observacao = m.field("OBS").asText();
        // A blank remark leaves the element out altogether. The empty label means that a remark
        // that is written gets no file-list row.
        if (!EmBranco(m.field("OBS"))) linhas_.grava(e, "Observacao", std::string_view(observacao), "");
    }

    // The gap is recorded before the write, so the row of the blank amount is itself in error.
    // With SLDFINAL blank, the memo gets "Saldo Final Parcelamento Quadrim. (Principal) não pode
    // ser vazio!!!" and the amount is still written and listed.
    void escreveQuantia(ElementosDoFundo& e, db::TClientDataSet& m, const Quantia& q)
    {
        const db::Field& coluna = m.field(q.coluna);
        if (EmBranco(coluna)) linhas_.falta(std::string(q.assunto) + " não pode ser vazio!!!");
        linhas_.grava(e, q.campo, QuantiaDe(coluna), std::string(q.assunto) + ": ");
    }

    // Runs inside the loop over the movements, hence the separate auxiliary dataset. An item
    // receives either the declaration or the list of numbers, not both.
    void escreveParcelas(par::IXMLParcelamentocomRPPS_t& item, std::int64_t movimento)
    {
        db::TClientDataSet& parcelas = dm_.cds.cdsAux;
        parcelas.close();
        parcelas.setCommandText("SELECT * FROM ADP_MOVDPARC_DET WHERE ID_MOVDPARC = :ID ORDER BY NPARC");
        parcelas.params() = db::Params{{"ID", movimento}};
        parcelas.open();
        if (parcelas.isEmpty()) {
            item->SetDeclaracaoNaoHouveParcelasPagas("Não houve parcelas pagas.");
        } else {
            auto numeros = item->GetNumerodasParcelasPagasnoQuadrimestre()->GetNumeroParcela();
            for (parcelas.first(); !parcelas.eof(); parcelas.next()) {
                // A negative number is reported but still added to the list. Instalments have no
                // file-list rows of their own, so the error state first shows on the final balance
                // that follows.
                linhas_.semSinal(parcelas.field("NPARC"), "Número da Parcela Paga");
                numeros->Add(parcelas.field("NPARC").asInteger());
            }
        }
        parcelas.close();
    }

    // The box is shown before the declaration is set, and the save is left to etapas. The row is
    // added directly on the screen bridge instead of through linhas_, so it is marked done.
    void declaracaoNegativa()
    {
        const std::string cr = QuebraLinha();
        dm_.dialogos().MostraMensagem(
            "Não foi definido movimento de Parcelamento para o " + TextoDoQuadrimestre(MesComDoisDigitos(contexto_)) +
                "." + cr + "Será gerado arquivo com declaração negativa. " + cr + cr +
                "Caso hava movimentação clique no botão \"Previdência\" > \"Parcelamentos com RPPS\" > \"Movimento\" "
                "e informe ",
            TipoDialogo::mtInformation, Botoes::OK());
        raiz_->SetDeclaracao("Não havia nenhum parcelamento vigente no quadrimestre de referência.");
        ponte_.alteraLabel("     Declaração Negativa");
        ponte_.insere("");
        ponte_.alteraStatus(StatusArquivo::Concluido);
    }

    TdmMensais& dm_;
    const ContextoExecucao& contexto_;
    PonteTela& ponte_;
    ArquivoPrevidencia arquivo_;
    LinhasDoParcelamento linhas_;
    // Empty until etapas starts the document; escreveMovimento and declaracaoNegativa both need it
    // set.
    par::IXMLParcelamentoscomRPPS_t raiz_;
};

}  // namespace

void GeradorMovimentoParcelamentos::gera(const ContextoExecucao& contexto, PonteTela& ponte)
{
    // The writer keeps references to the context and the bridge, which is sound because it lives
    // only for this statement.
    EscritaMovimentoParcelamentos(dm_, contexto, ponte).executa();
}

}  // namespace audesp::previdencia
