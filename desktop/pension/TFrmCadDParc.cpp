/*
 * Sets up the instalment agreement window on top of TFrmDeclaracaoPrevidencia. The constructor
 * creates the edits, lays them out with their help buttons, binds them to fields of the CADDPARC
 * dataset and declares the grid columns and the check. From then on the edits and the current
 * record exchange values through campos(). The import button works on the module's data and then
 * reloads the edits from the record.
 */
#include "desktop/pension/TFrmCadDParc.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "common/Formatacao.h"
#include "desktop/common/AppException.h"
#include "desktop/controls/TEvDateEdit.h"
#include "desktop/controls/TEvNumEdit.h"
#include "pension/CADDPARC.h"

namespace {

// Each pair is the text shown and the value kept as the combo's item data, which is what the bound
// field receives.
std::vector<std::pair<QString, QString>> ItensDosPeriodos(int exercicio)
{
    std::vector<std::pair<QString, QString>> itens;
    for (const audesp::PeriodoDeEnvio& p : audesp::PeriodosDeEnvio(exercicio))
        itens.emplace_back(QString::fromStdString(p.rotulo), QString::fromStdString(p.valor));
    return itens;
}

}  // namespace

TFrmCadDParc::TFrmCadDParc(QWidget* parent) : TFrmDeclaracaoPrevidencia(parent)
{
    setObjectName(QStringLiteral("FrmCadDParc"));
    defineTitulo(QStringLiteral("   Cadastro de Parcelamentos com o RPPS"));
    audesp::FamiliaCADDPARC& cadastro = modulo().CADDPARC;
    RzBitBtn1 = adicionaBotao(QStringLiteral("RzBitBtn1"), QStringLiteral("Impor&tar do Exercício Anterior"));
    // An exercise that is not a number becomes 0 instead of failing. The list is filled once,
    // here, so a later change of exercise does not reach an open window.
    criaPeriodo(ItensDosPeriodos(audesp::StrToIntDef(modulo().RetornaExercicio(), 0)));
    EdNumParc = CriaLinha(this, QStringLiteral("EdNumParc"), 9);
    // Nine digits at most, which still fit a 32-bit int; the edit owns the validator. The field is
    // nevertheless bound as text further down, not as a number.
    EdNumParc->setValidator(new QIntValidator(0, 999999999, EdNumParc));
    EdDtParc = new TEvDateEdit(this);
    EdDtParc->setObjectName(QStringLiteral("EdDtParc"));
    EdVlrNovoParcelamento = CriaNumero(this, QStringLiteral("EdVlrNovoParcelamento"), 2);
    EdDtVenc = new TEvDateEdit(this);
    EdDtVenc->setObjectName(QStringLiteral("EdDtVenc"));
    EdQtdParc = CriaNumero(this, QStringLiteral("EdQtdParc"), 0);
    criaObservacao();

    // The rows copy the edit pointers while the table is built, so every edit, including the
    // period and the observation, must be created before this call.
    QGridLayout* grade = montaFormulario(
        {
            {"Período de Envio", EdMesRef, "btnhelpreferencia", "CADDPARC_MES"},
            {"Nº do Parcelamento", EdNumParc, "btnhelpnparcelamento", "CADDPARC_NUMPARC"},
            {"Dt.Parcelamento", EdDtParc, "btnhelpdataparcelamento", "CADDPARC_DATAPARC"},
            {"Vlr.Total do Novo Parcelamento", EdVlrNovoParcelamento, "btnhelpvlrnovoparcelamento",
             "CADDPARC_VLRNOVOPARC"},
            {"Dt.Venc.  1ª Parcela", EdDtVenc, "btnhelpdatavencimento", "CADDPARC_DATAVENC"},
            {"Qtd. Parcelas", EdQtdParc, "btnhelpquantidade", "CADDPARC_QTD"},
            {"Observações para o Audesp (500 Caracteres)", EdObs, "btnhelpobs", "CADDPARC_OBS"},
        },
        [this](const char* chave) { return modulo().CADDPARC_HELP(chave); });
    corpo()->addLayout(grade);
    corpo()->addWidget(DBGrid1, 1);
    resize(900, 620);

    // A binding keeps the address of the dataset, not a copy, so cadastro.Cds has to outlive this
    // window.
    campos().lista(EdMesRef, cadastro.Cds, "MESENVIO");
    campos().texto(EdNumParc, cadastro.Cds, "CODAUDESP");
    campos().data(EdDtParc, cadastro.Cds, "DTPARC");
    campos().numero(EdVlrNovoParcelamento, cadastro.Cds, "VLRPARC");
    campos().data(EdDtVenc, cadastro.Cds, "DTPARCVENC");
    campos().numero(EdQtdParc, cadastro.Cds, "QTDPARC");
    campos().memo(EdObs, cadastro.Cds, "OBS");

    // The check is a lambda, so it looks up the module's dataset each time it runs rather than
    // now.
    declara({cadastro,
             {{"CODAUDESP", QStringLiteral("N.º Parcelamento")},
              {"EMPRESA", QStringLiteral("UG")},
              {"DTPARC", QStringLiteral("Data Parcelamento")},
              {"DTPARCVENC", QStringLiteral("Data Venc. 1ª Parc.")},
              {"QTDPARC", QStringLiteral("Quant. Parc.")},
              {"REFERENCIA", QStringLiteral("Mês de Envio")}},
             [this] { return audesp::VerificaParcelamento(modulo().CdsCADDParc, audesp::LadoDaVerificacao::Janela); },
             false},
            EdMesRef, EdMesRef);
    connect(RzBitBtn1, &QPushButton::clicked, this, guardSlot([this] { RzBitBtn1Click(); }));
}

void TFrmCadDParc::RzBitBtn1Click()
{
    // The import runs first, as the argument, and its result is shown whatever the outcome.
    mostraMensagem(modulo().CADDPARC_ImportaAnoAnt());
    // Copies the record back into the edits, replacing whatever they held, so that they do not
    // keep values from before the import.
    campos().mostra();
}
