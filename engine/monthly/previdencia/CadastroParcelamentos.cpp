/*
 * Writes the registry of instalment agreements of a period, one node for each agreement row. The
 * agreements are read before the file frame starts, so a failed read or an empty period ends the
 * run without touching a file. Otherwise the frame creates the root, walks the rows already open
 * on the main query and saves, unless the run was cancelled. Problems in a row are reported
 * through linhas_, and the row is written all the same.
 */
#include "monthly/previdencia/CadastroParcelamentos.h"

#include <string>

#include "data/TDM.h"
#include "monthly/TdmMensais.h"
#include "monthly/previdencia/Parcelamentos.h"
#include "monthly/previdencia/QuadroPrevidencia.h"
#include "run/DocumentoExecucao.h"
#include "xml/tribunal/AUDESP_CADASTRO_PARCELAMENTOS_RPPS_2021_A.h"

namespace audesp::previdencia {

namespace {

namespace cpr = AUDESP_CADASTRO_PARCELAMENTOS_RPPS_2021_A;

// One run of the document. The dataset opened by abreAcordos is the one etapas walks later, so
// nothing in between may reuse the module's main query.
class EscritaCadastroParcelamentos {
public:
    EscritaCadastroParcelamentos(TdmMensais& dm, const ContextoExecucao& contexto, PonteTela& ponte)
        : dm_(dm), contexto_(contexto), ponte_(ponte),
          arquivo_(DocumentoPrevidencia::CadParcRPPS, contexto, ponte, dm.DM().Autoria), linhas_(ponte)
    {
    }

    void executa()
    {
        db::TClientDataSet& acordos = dm_.cds.QRGERAL;
        // False means that the read failed, which must be told apart from an empty result before
        // isEmpty is asked.
        if (!abreAcordos(acordos)) return;
        if (acordos.isEmpty()) {
            semAcordos();
            return;
        }
        arquivo_.gera([&] { etapas(acordos); });
    }

private:
    // The agreements of the period, read before anything is written: a period without them keeps an
    // older file, and so does a read that failed (its "ERRO: " line).
    bool abreAcordos(db::TClientDataSet& acordos)
    {
        return LeAntesDoDocumento(DocumentoPrevidencia::CadParcRPPS, ponte_, [&] {
            // Closed first because the query is shared by the module and may still hold another
            // document's rows and command.
            acordos.close();
            acordos.setCommandText(
                "SELECT * FROM ADP_CADDPARC WHERE EMPRESA = :EMPRESA AND SUBSTRING(MESENVIO FROM 1 FOR 2) = :MES "
                "AND SUBSTRING(MESENVIO FROM 4 FOR 4) = :EXERC ORDER BY ID");
            // The braces widen the entity to 64 bits and would not compile if the conversion could
            // lose digits.
            acordos.params() = db::Params{{"EMPRESA", std::int64_t{contexto_.entidade}},
                                          {"MES", MesComDoisDigitos(contexto_)},
                                          {"EXERC", contexto_.ano()}};
            acordos.open();
        });
    }

    void semAcordos()
    {
        // The second text points to the movement document because a negative declaration is made
        // there, not in this registry.
        RecusaDocumento(DocumentoPrevidencia::CadParcRPPS, ponte_,
                        {"Cadastro de Parcelamentos não foram definidos para o " +
                             TextoDoQuadrimestre(MesComDoisDigitos(contexto_)) +
                             ", clique no botão \"Previdência\" > \"Parcelamentos com RPPS\" > \"Cadastro\" e informe",
                         "Caso seja \"Declaração Negativa\" o arquivo deve ser gerado pela opção \"Movimento de "
                         "Parcelamento\" sem informar registros de movimento para o Período de Referência"});
    }

    void etapas(db::TClientDataSet& acordos)
    {
        raiz_ = arquivo_.inicia<cpr::TXMLCadastrodeParcelamentoscomRPPS_t>();
        // From here to the end of the loop there is no further cancel test, so a cancel during the
        // rows takes effect just before salva.
        if (arquivo_.cancelado()) return;
        ponte_.processaEventos();
        ponte_.alteraLabel("     Cadastro Parcelamento");
        for (acordos.first(); !acordos.eof(); acordos.next()) {
            escreveAcordo(acordos);
            ponte_.atualizaProgresso(BarraProgresso::Etapa, -1, -1, true, false);
        }
        if (arquivo_.cancelado()) return;
        arquivo_.salva();
    }

    void escreveAcordo(db::TClientDataSet& a)
    {
        // Elements take the order in which they are first written, so the calls below follow the
        // order of the document.
        ElementosDoFundo e(*raiz_->GetCadastrodeParcelamentocomRPPS()->Add());
        // The sign is checked on the column, apart from the write that follows, so the number is
        // written whatever the check finds.
        linhas_.semSinal(a.field("CODAUDESP"), "Número do Parcelamento");
        linhas_.grava(e, "NumerodoParcelamento", a.field("CODAUDESP").asInt64(), "Número do Parcelamento: ");
        // The gap must be tested on the column itself: QuantiaDe turns NULL into 0, and after that
        // an empty value looks like a real zero.
        if (EmBranco(a.field("VLRPARC"))) linhas_.falta("Vlr.Total do Novo Parcelamento não pode ser vazio!!!");
        linhas_.grava(e, "ValorTotaldoNovoParcelamento", QuantiaDe(a.field("VLRPARC")),
                      "Vlr.Total do Novo Parcelamento: ");
        linhas_.grava(e, "DatadoParcelamento", DataDe(a.field("DTPARC")), "Data do Parcelamento: ");
        linhas_.grava(e, "DatadoVencimentodaPrimeiraParcela", DataDe(a.field("DTPARCVENC")),
                      "Data de Venc. da 1ª Parcela: ");
        linhas_.semSinal(a.field("QTDPARC"), "Quantidade de Parcelas");
        linhas_.grava(e, "QuantidadedeParcelas", InteiroDe(a.field("QTDPARC")), "Quantidade de Parcelas: ");
        // Kept in a named string because the view handed to grava points into it.
        const std::string observacao = a.field("OBS").asText();
        if (!EmBranco(a.field("OBS"))) linhas_.grava(e, "Observacao", std::string_view(observacao), "");
    }

    TdmMensais& dm_;
    const ContextoExecucao& contexto_;
    PonteTela& ponte_;
    ArquivoPrevidencia arquivo_;
    LinhasDoParcelamento linhas_;
    cpr::IXMLCadastrodeParcelamentoscomRPPS_t raiz_;
};

}  // namespace

void GeradorCadastroParcelamentos::gera(const ContextoExecucao& contexto, PonteTela& ponte)
{
    EscritaCadastroParcelamentos(dm_, contexto, ponte).executa();
}

}  // namespace audesp::previdencia
