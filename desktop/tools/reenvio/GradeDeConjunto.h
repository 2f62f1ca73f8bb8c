#pragma once

#include <QString>
#include <memory>

#include "dbclient/TClientDataSet.h"
#include "tools/reenvio/MarcasReenvio.h"

class QTableView;
class QWidget;
class DatasetModel;

namespace audesp {
class TDM;
}

// A read-only grid of the resend windows over a client dataset of the main connection: reopened with
// a listing's query, painted in the registration windows' colours and sorted by a click on a title
// (OrdenaGrid). The dataset stands on the grid's current row when asked for it.
class GradeDeConjunto {
public:
    GradeDeConjunto(audesp::TDM& dm, const char* nomeConjunto, const QString& nomeGrade, QWidget* pai);
    ~GradeDeConjunto();

    void abre(const audesp::ConsultaPesquisa& consulta);
    void fecha();
    // The current row's record (nullptr without rows): the dataset then stands on it.
    audesp::db::TClientDataSet* atual();
    audesp::db::TClientDataSet& conjunto() { return *conjunto_; }
    QTableView* grade() const { return grade_; }
    int linhas() const;

private:
    std::unique_ptr<audesp::db::TClientDataSet> conjunto_;
    QTableView* grade_;
    DatasetModel* modelo_;
};
