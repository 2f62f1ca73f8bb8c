#pragma once

#include <QWidget>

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
class Tfrmpath : public QWidget
{
    Q_OBJECT
public:
    // With the grid kit, the code grids get its menu and keep their column layout.
    explicit Tfrmpath(audesp::TDM& dm, TdmFuncDBGrid* kit = nullptr, QWidget* parent = nullptr);

    // Reads the settings of the year shown and the codes of the database.
    void carrega();
    // Checks and writes everything; false after a message when something is wrong (nothing is
    // written then).
    bool grava();
    void exportaEntidades(const QString& arquivo);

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

private:
    struct TabelaCodigos {
        QString tabela;
        QStringList chaves;       // key columns
        QString nome;             // name column
        QStandardItemModel* modelo = nullptr;
    };
    void criaAbaCodigos(const QString& titulo, TabelaCodigos tabela, QTableView* grid);
    void carregaCodigos(TabelaCodigos& t);
    bool validaCodigos(const TabelaCodigos& t);
    void gravaCodigos(const TabelaCodigos& t);
    QString escolhePasta(const QString& atual);

    audesp::TDM& dm_;
    QList<TabelaCodigos> tabelas_;
};

// Text of SIAFI_CODIGO with the municipality code in its characters 30 to 33, the rest kept (blank
// filled when the text was shorter).
QString SiafiComMunicipio(const QString& siafiAtual, const QString& codigoMunicipio);
