/*
 * Joins a client dataset, a model over it and a table view into one grid that can be refilled with
 * a new query. The dataset's own position need not follow the selection, so callers go through
 * atual() before reading a record's fields.
 */
#include "desktop/tools/reenvio/GradeDeConjunto.h"

#include <QHeaderView>
#include <QTableView>

#include "data/TDM.h"
#include "desktop/common/AppException.h"
#include "desktop/common/CoresDaGrade.h"
#include "desktop/common/DatasetModel.h"
#include "desktop/common/OrdenaGrid.h"

GradeDeConjunto::GradeDeConjunto(audesp::TDM& dm, const char* nomeConjunto, const QString& nomeGrade, QWidget* pai)
    : conjunto_(std::make_unique<audesp::db::TClientDataSet>(nomeConjunto)), grade_(new QTableView(pai))
{
    conjunto_->setConnection(&dm.Conexao);
    conjunto_->setContext(dm.ContextoDataSet());
    // The model has no Qt parent, so the destructor deletes it; the view belongs to `pai`.
    modelo_ = new DatasetModel(*conjunto_, nullptr);
    grade_->setObjectName(nomeGrade);
    grade_->setModel(modelo_);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->verticalHeader()->hide();
    PintaGradeDeCadastro(grade_);
    QObject::connect(grade_->horizontalHeader(), &QHeaderView::sectionClicked, grade_,
                     guardSlot([this](int coluna) { OrdenaGrid(*conjunto_, grade_, coluna); }));
}

// The model watches the dataset: it goes first.
GradeDeConjunto::~GradeDeConjunto()
{
    // The view must still exist here, so this object has to go before `pai` deletes its children.
    grade_->setModel(nullptr);
    delete modelo_;
}

void GradeDeConjunto::abre(const audesp::ConsultaPesquisa& consulta)
{
    conjunto_->close();
    conjunto_->setCommandText(consulta.sql);
    conjunto_->params() = consulta.parametros;
    conjunto_->open();
    if (linhas() > 0) grade_->selectRow(0);
}

void GradeDeConjunto::fecha() { conjunto_->close(); }

int GradeDeConjunto::linhas() const { return conjunto_->active() ? modelo_->rowCount() : 0; }

audesp::db::TClientDataSet* GradeDeConjunto::atual()
{
    if (linhas() == 0) return nullptr;
    const QModelIndex indice = grade_->currentIndex();
    // With rows but no current index, the first row is taken.
    modelo_->posiciona(indice.isValid() ? indice.row() : 0);
    return conjunto_.get();
}
