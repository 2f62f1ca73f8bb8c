#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "reports/Relatorio.h"

namespace audesp::db {
class Connection;
}

// One report layout stored in table RB_RELATORIOS.
struct LayoutArmazenado {
    qint64 chave = 0;
    QString descricao;
    bool padrao = false;
    LayoutRelatorio layout;
};

// The shared report-layout module, one per application (object name "dmRelatorios"): the stored
// layouts of the reports and the layout manager.
class TdmRelatorios : public QObject
{
    Q_OBJECT
public:
    // The application's module, created under the application object when it does not exist.
    static TdmRelatorios* instancia();

    explicit TdmRelatorios(QObject* parent = nullptr);

    // The connection of table RB_RELATORIOS and the user written into the layouts saved.
    void setConexao(audesp::db::Connection* conexao) { conexao_ = conexao; }
    void setUsuario(const QString& usuario) { usuario_ = usuario; }

    // Loads into the report the default layout stored for (layout name, report name), both
    // upper-cased; with several it lets the user choose; with none (or no connection) the report
    // keeps its built-in layout. True when a stored layout was loaded. Database errors pass to the
    // caller as audesp::db::DbError.
    bool CarregarLayoutPadrao(const QString& dono, const QString& nomeLayout, Relatorio& relatorio);

    // The layout manager of (form name upper-cased, report): the user edits the report's layout,
    // stores it under a description, marks the default, deletes. What the user sets applies to the
    // report in memory. With a file name the layout is first exchanged through the temporary file
    // "RELTMP_" + file name in the temporary folder.
    void AbrirGerenciadorLayout(const QString& nomeForm, const QString& arquivo, Relatorio& relatorio,
                                Relatorio& referencia);

    // Table access of the manager.
    QList<LayoutArmazenado> layoutsArmazenados(const QString& nomeLayout, const QString& nomeRelatorio);
    qint64 salvaLayout(const QString& nomeForm, const QString& nomeRelatorio, const QString& descricao,
                       bool padrao, const LayoutRelatorio& layout, qint64 chave = 0);
    void excluiLayout(qint64 chave);

    // How the user picks one of several default layouts (the index, or -1 for none); tests replace it.
    std::function<int(const QStringList& descricoes)> escolheLayout;

private:
    audesp::db::Connection* conexao_ = nullptr;
    QString usuario_;
};
