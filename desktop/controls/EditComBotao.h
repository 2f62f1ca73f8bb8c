#pragma once

#include <QString>

class QLineEdit;
class QToolButton;
class QWidget;

// Lays out an in-house edit: the line edit (object name "edit") with its pop-up button beside it,
// the button out of the focus chain and the edit as the owner's focus proxy.
void MontaEditComBotao(QWidget* dono, QLineEdit* edit, QToolButton* botao, const QString& nomeBotao,
                       const QString& textoBotao, const QString& dica);
