#pragma once

class QWidget;

// Gives a window the module's caption: "Audesp" followed by the program's version in parentheses.
void CaptionForm(QWidget* janela);
