/*
 * Does the suite's opening steps when the program shows a window: limits the link code edit, then
 * reports the window to the session's callback if one is set.
 */
#include "desktop/common/TForm.h"

#include <QLineEdit>
#include <QShowEvent>

#include "settings/Sessao.h"

TForm::TForm(QWidget* parent) : QDialog(parent) {}

void TForm::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    AoMostrar(*this, *evento);
}

void TForm::AoMostrar(QWidget& janela, const QShowEvent& evento)
{
    if (evento.spontaneous()) return;  // the window system brought it back (restored, uncovered): not an opening
    for (QLineEdit* edit : janela.findChildren<QLineEdit*>())
        if (edit->objectName().compare(QLatin1String(NomeEditVinculo), Qt::CaseInsensitive) == 0)
            edit->setMaxLength(TamanhoCodigoVinculo);
    const auto& registra = audesp::sessao().RegistraAberturaTela;
    // The window is identified by its object name, so that must be set before the first show.
    if (registra) registra(janela.objectName().toStdString());
}
