#pragma once

#include <QString>

class QWidget;

// The program's file dialogs: Qt's own dialog on every desktop, in the program's Brazilian
// Portuguese: its texts from Qt's translations, and the files' dates and sizes in the program's
// locale (QLocale's default). Qt's file list writes them in the system's locale, which a
// workstation's environment may leave in English ("28 Dec"); the locale of the C library, which the
// engine does not read for numbers and documents, stays as the environment set it. Once its folder
// is listed a dialog widens, within its screen, until its list shows each file's name, size, kind and
// date whole; a filter's kinds match the names whatever their case.
// Each returns the path chosen, or an empty text when the user cancelled.

// An existing file in `pasta` (empty: the current folder), of the kinds of `filtro` ("XML (*.xml)").
QString EscolheArquivoParaAbrir(QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro);
// A file to write, proposing `arquivo`.
QString EscolheArquivoParaSalvar(QWidget* pai, const QString& titulo, const QString& arquivo, const QString& filtro);
// An existing folder, starting at `pasta`.
QString EscolhePasta(QWidget* pai, const QString& titulo, const QString& pasta = {});
