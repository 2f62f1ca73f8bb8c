#pragma once

#include <QWidget>

#include "data/ConfiguracoesIniciais.h"

namespace audesp {
class TDM;
}
class QLineEdit;
class QSpinBox;
class QTableView;
class QTabWidget;
class QStandardItemModel;
class QPushButton;
class TdmFuncDBGrid;

// The settings window ("Configurações Iniciais"): what AUDESP.INI holds for the client and the
// exercise year (output folder, municipality code, XSD folder, the collector program) and the
// court codes (CODAUDESP) of the entities, organs and executing units.
class Tfrmpath : public QWidget {
    Q_OBJECT
public:
    // With the grid kit, the code grids get its menu and keep their column layout.
    explicit Tfrmpath(audesp::TDM& dm, TdmFuncDBGrid* kit = nullptr, QWidget* parent = nullptr);

    // Reads the settings of the year shown and the codes of the database.
    void carrega();
    // Checks and writes everything, or nothing; false after a message when something is wrong or
    // could not be written.
    bool grava();
    void exportaEntidades(const QString& arquivo);
    // Whether the screen holds edits that were not saved.
    bool alterado() const;

    QLineEdit* edtDiretorio;
    QLineEdit* edtMunicipio;
    QLineEdit* edtXsd;
    QLineEdit* edtColetor;
    QSpinBox* spAno;
    QTableView* gridEntidades;
    QTabWidget* pgCodigos;
    QPushButton* BtnGravar;
    QPushButton* BtnExcel;
    QPushButton* BtnFechar;

protected:
    // Asks before unsaved edits are discarded; "No" keeps the window open.
    void closeEvent(QCloseEvent* evento) override;

private:
    QTableView* criaAbaCodigos(const audesp::TabelaCodigosAudesp& tabela, const char* nomeGrid);
    void mostraCodigos(const audesp::CodigosAudesp& codigos, QStandardItemModel* modelo, QTableView* grid);
    audesp::ConfiguracoesIniciais daTela() const;
    void mostraDiretorioDoAno();
    bool confirmaDiretorio(const std::string& diretorio);
    QString escolhePasta(const QString& atual);

    audesp::TDM& dm_;
    audesp::ConfiguracoesIniciais carregado_;  // as read or last saved: what "alterado" compares with
    QList<QStandardItemModel*> modelos_;       // one per code table, in the order of carregado_.codigos
};
