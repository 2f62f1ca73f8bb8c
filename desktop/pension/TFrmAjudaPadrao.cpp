/*
 * Shows one local HTML page in a read-only view above an exit button; the constructor builds the
 * layout, and carregaPagina can then replace the page as often as needed.
 */
#include "desktop/pension/TFrmAjudaPadrao.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "desktop/common/CaptionForm.h"

TFrmAjudaPadrao::TFrmAjudaPadrao(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmAjudaPadrao"));
    Crm = new QTextBrowser(this);
    Crm->setObjectName(QStringLiteral("Crm"));
    Crm->setTextInteractionFlags(Qt::NoTextInteraction);
    // Without focus the view cannot take the keyboard, so Esc reaches the dialog, which rejects
    // itself just as the button does.
    Crm->setFocusPolicy(Qt::NoFocus);
    Crm->setOpenLinks(false);
    PnConf = new QFrame(this);
    PnConf->setObjectName(QStringLiteral("PnConf"));
    pnButton = new QFrame(PnConf);
    pnButton->setObjectName(QStringLiteral("pnButton"));
    BtnSair = new QPushButton(QStringLiteral("Sair (Esc)"), pnButton);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    BtnSair->setAutoDefault(false);
    auto* botoes = new QHBoxLayout(pnButton);
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->addWidget(BtnSair);
    auto* rodape = new QHBoxLayout(PnConf);
    rodape->addStretch();
    rodape->addWidget(pnButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Crm, 1);
    layout->addWidget(PnConf);
    resize(665, 558);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
}

// fromLocalFile treats the argument as a plain path, so characters such as # or % stay part of the
// file name.
void TFrmAjudaPadrao::carregaPagina(const QString& arquivo) { Crm->setSource(QUrl::fromLocalFile(arquivo)); }

void TFrmAjudaPadrao::showEvent(QShowEvent* evento)
{
    // Runs on each show event, before the base class handles it.
    CaptionForm(this);
    QDialog::showEvent(evento);
}
