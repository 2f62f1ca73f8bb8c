/*
 * Sends one report either to printing or to the layout manager. In both paths the data module
 * prepares its dataset first, and DadosDoRelatorio() then gathers the report data from CDS.
 * Printing passes the chosen month, whereas the layout path passes none and removes the filter
 * when the manager call returns.
 */
#include "desktop/pension/TFrmImpRIRPP.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/TDM.h"
#include "desktop/common/AppException.h"
#include "desktop/pension/CamposVinculados.h"
#include "desktop/reports/ImprimeRelatorio.h"
#include "desktop/reports/TdmRelatorios.h"

TFrmImpRIRPP::TFrmImpRIRPP(QWidget* parent)
    : QDialog(parent), _DM_ImpRIRPP(std::make_unique<audesp::TDM_ImpRIRPP>(audesp::TDM::DM()))
{
    setObjectName(QStringLiteral("FrmImpRIRPP"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    PnTitulo = PainelDeTitulo(this, QStringLiteral(" IMPRESSÃO DE MOVIMENTAÇÕES DO FUNDO DE INVESTIMENTO"));
    CbMes = new QComboBox(this);
    CbMes->setObjectName(QStringLiteral("CbMes"));
    // The whole text of the chosen item, such as "03 - MARÇO", is the argument of Imprimir(), so
    // editing these texts changes what the module receives. The list starts on January, since a
    // combo box selects its first item.
    CbMes->addItems({QStringLiteral("01 - JANEIRO"), QStringLiteral("02 - FEVEREIRO"), QStringLiteral("03 - MARÇO"),
                     QStringLiteral("04 - ABRIL"), QStringLiteral("05 - MAIO"), QStringLiteral("06 - JUNHO "),
                     QStringLiteral("07 - JULHO"), QStringLiteral("08 - AGOSTO"), QStringLiteral("09 - SETEMBRO"),
                     QStringLiteral("10 - OUTUBRO"), QStringLiteral("11 - NOVEMBRO"), QStringLiteral("12 - DEZEMBRO")});
    BtnLayout = new QPushButton(QStringLiteral("&Layout "), this);
    BtnLayout->setObjectName(QStringLiteral("BtnLayout"));
    BtnOk = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnSair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    // Push buttons in a dialog are auto-default, so Enter in the month list could otherwise press
    // one.
    for (QPushButton* b : {BtnLayout, BtnOk, BtnSair}) b->setAutoDefault(false);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Mês de Envio"), CbMes);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BtnLayout);
    botoes->addStretch();
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnSair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PnTitulo);
    layout->addLayout(form);
    layout->addLayout(botoes);
    connect(BtnOk, &QPushButton::clicked, this, guardSlot([this] { BtnOkClick(); }));
    connect(BtnLayout, &QPushButton::clicked, this, guardSlot([this] { BtnLayoutClick(); }));
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmImpRIRPP::~TFrmImpRIRPP() = default;

void TFrmImpRIRPP::BtnOkClick()
{
    audesp::TDM_ImpRIRPP& m = *_DM_ImpRIRPP;
    // A false result stops here, before any report data is gathered.
    if (!m.Imprimir(CbMes->currentText().toStdString())) return;
    ImprimeRelatorio(m.RELATORIO, audesp::DadosDoRelatorio(audesp::TDM::DM(), audesp::PipelineMovimentos, m.CDS));
}

void TFrmImpRIRPP::BtnLayoutClick()
{
    audesp::TDM_ImpRIRPP& m = *_DM_ImpRIRPP;
    m.PreparaLayout();
    const auto dados = audesp::DadosDoRelatorio(audesp::TDM::DM(), audesp::PipelineMovimentos, m.CDS);
    // A separate copy, because the manager also receives m.RELATORIO itself.
    const audesp::relatorio::Definicao referencia = m.RELATORIO;
    // The object name is passed to the manager, so renaming the window changes that argument.
    TdmRelatorios::instancia()->AbrirGerenciadorLayout(objectName(), QString(), m.RELATORIO, referencia, dados);
    m.RemoveFiltro();
}
