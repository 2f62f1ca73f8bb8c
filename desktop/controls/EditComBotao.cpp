#include "desktop/controls/EditComBotao.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

void MontaEditComBotao(QWidget* dono, QLineEdit* edit, QToolButton* botao, const QString& nomeBotao,
                       const QString& textoBotao, const QString& dica)
{
    edit->setObjectName(QStringLiteral("edit"));
    botao->setObjectName(nomeBotao);
    botao->setText(textoBotao);
    botao->setToolTip(dica);
    botao->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(dono);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(edit);
    layout->addWidget(botao);
    dono->setFocusProxy(edit);
}
