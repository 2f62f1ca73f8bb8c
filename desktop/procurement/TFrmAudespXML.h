#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "dbclient/TClientDataSet.h"

class DatasetModel;
class QPushButton;
class QTableView;
class QTextEdit;

namespace audesp {
class TDM;
}

// "Visualizar XML Fase 4": the files stored for one procurement record (day, time and user of each)
// and the text of the chosen one. The opener sets the kind (TPARQ) and the record's keys, shows the
// window modally and frees it.
class TFrmAudespXML : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAudespXML(audesp::TDM& dm, QWidget* parent = nullptr);
    ~TFrmAudespXML() override;

    QString TPARQ, CHAVE1, CHAVE2, CHAVE3;

    void FormShow();
    audesp::db::TClientDataSet& lista() { return lista_; }

    QTableView* DBGrid1;
    QTextEdit* DBRichEdit1;
    QPushButton* BitBtn2;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void mostraArquivo();

    audesp::TDM& dm_;
    audesp::db::TClientDataSet lista_;
    std::unique_ptr<DatasetModel> modelo_;
};
