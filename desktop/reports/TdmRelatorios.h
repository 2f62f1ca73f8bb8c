#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "desktop/reports/Relatorio.h"
#include "report/Definicao.h"
#include "report/FonteDados.h"
#include "report/LayoutsArmazenados.h"

// The shared report-layout module, one per application (object name "dmRelatorios"): the stored
// layouts of the reports (table RB_RELATORIOS, through the engine's store) and the layout manager.
// It holds no connection: each call asks for the store of the moment, so nothing dangles after the
// main data module is gone (there are then no stored layouts).
class TdmRelatorios : public QObject {
    Q_OBJECT
public:
    using Armazem = std::function<std::optional<audesp::relatorio::LayoutsArmazenados>()>;

    // The application's module, created under the application object when it does not exist.
    // Throws std::logic_error without an application object.
    static TdmRelatorios* instancia();

    // `armazem` gives the store of each call; by default the one of the program's main connection.
    explicit TdmRelatorios(QObject* parent = nullptr,
                           Armazem armazem = &audesp::relatorio::LayoutsArmazenados::DoPrograma);

    // Applies to the report the default layout stored for (layout name, the report's name), both
    // upper-cased; with several it lets the user choose; with none (or no store) the report keeps its
    // built-in layout. A stored layout that cannot be read is skipped with a warning. True when a
    // stored layout was applied. Database errors pass to the caller as audesp::db::DbError.
    bool CarregarLayoutPadrao(const QString& dono, const QString& nomeLayout, audesp::relatorio::Definicao& relatorio);
    bool CarregarLayoutPadrao(const QString& dono, const QString& nomeLayout, Relatorio& relatorio);

    // The layout manager of (form name upper-cased, report): the user edits the report's layout,
    // stores it under a description, marks the default, deletes, previews it over the reference's
    // data. What the user accepts applies to the report in memory. With a file name the layout is
    // exchanged through the file "RELTMP_" + that name in a private temporary folder, every write
    // checked: when the exchange fails the user is told and the report keeps its layout. False when
    // the report was left as it was.
    bool AbrirGerenciadorLayout(const QString& nomeForm, const QString& arquivo,
                                audesp::relatorio::Definicao& relatorio, const audesp::relatorio::Definicao& referencia,
                                const audesp::relatorio::Dados& dados);
    bool AbrirGerenciadorLayout(const QString& nomeForm, const QString& arquivo, Relatorio& relatorio,
                                const Relatorio& referencia);

    // How the user picks one of several default layouts (the index, or -1 for none); tests replace it.
    std::function<int(const QStringList& descricoes)> escolheLayout;

private:
    Armazem armazem_;
};
