/*
 * Fills a read-only dialog from one dataset: showing the window runs FormShow, which opens lista_
 * for TPARQ and the three keys and selects its first row. The grid reads lista_ through modelo_,
 * and each change of row moves the dataset's cursor before mostraArquivo turns the ARQUIVO field
 * into text. The kind and the keys must therefore be set before the window is shown.
 */
#include "desktop/procurement/TFrmAudespXML.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

#include "data/TDM.h"
#include "desktop/common/AppException.h"
#include "desktop/common/DatasetModel.h"
#include "procurement/ArquivosArmazenados.h"

TFrmAudespXML::TFrmAudespXML(audesp::TDM& dm, QWidget* parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("FrmAudespXML"));
    setWindowTitle(QStringLiteral("Visualizar XML Fase 4"));
    resize(846, 492);
    auto* layout = new QVBoxLayout(this);
    auto* corpo = new QHBoxLayout;
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setFixedWidth(328);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setStyleSheet(QStringLiteral("QTableView { background: white; }"));
    DBRichEdit1 = new QTextEdit(this);
    DBRichEdit1->setObjectName(QStringLiteral("DBRichEdit1"));
    DBRichEdit1->setReadOnly(true);
    DBRichEdit1->setAcceptRichText(false);
    DBRichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    corpo->addWidget(DBGrid1);
    corpo->addWidget(DBRichEdit1, 1);
    layout->addLayout(corpo, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    BitBtn2 = new QPushButton(QStringLiteral("Fechar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    rodape->addWidget(BitBtn2);
    layout->addLayout(rodape);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);

    // modelo_ works on lista_ itself, so the row chosen in the grid and the record mostraArquivo
    // reads stay one and the same.
    modelo_ = std::make_unique<DatasetModel>(lista_);
    DBGrid1->setModel(modelo_.get());
    // Only the day, the time and the user are listed; the text box shows the file.
    connect(modelo_.get(), &QAbstractItemModel::modelReset, DBGrid1, [this] {
        for (int c = 0; c < lista_.fieldCount(); ++c) {
            const std::string& campo = lista_.fieldDef(c).name;
            DBGrid1->setColumnHidden(c, campo != "DATA" && campo != "HORA" && campo != "USUARIO");
        }
        // The sections are moved from left to right, so a column already placed is not pushed
        // aside by the next one. moveSection takes visual positions, hence the translation of the
        // field's index through visualIndex.
        const QStringList ordem{QStringLiteral("DATA"), QStringLiteral("HORA"), QStringLiteral("USUARIO")};
        for (int i = 0; i < ordem.size(); ++i)
            if (const int c = lista_.fieldIndex(ordem[i].toStdString()); c >= 0)
                DBGrid1->horizontalHeader()->moveSection(DBGrid1->horizontalHeader()->visualIndex(c), i);
    });
    // setModel gives the view a new selection model, so this connection has to come after it.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            guardSlot([this](const QModelIndex& atual, const QModelIndex&) {
                if (atual.isValid()) modelo_->posiciona(atual.row());
                mostraArquivo();
            }));
}

// modelo_ is destroyed with the members, before the base class deletes the child widgets; the grid
// must let go of it first.
TFrmAudespXML::~TFrmAudespXML() { DBGrid1->setModel(nullptr); }

void TFrmAudespXML::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window, and must not read the list again.
    if (!evento->spontaneous()) guardSlot([this] { FormShow(); })();
}

void TFrmAudespXML::FormShow()
{
    DBRichEdit1->clear();
    audesp::AbreArquivosArmazenados(lista_, dm_.Conexao, TPARQ.toStdString(), CHAVE1.toStdString(),
                                    CHAVE2.toStdString(), CHAVE3.toStdString());
    if (lista_.active() && !lista_.isEmpty())
        DBGrid1->selectionModel()->setCurrentIndex(modelo_->index(0, 0),
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // With an empty list no row becomes current and no signal comes, so the text box is brought up
    // to date here directly.
    mostraArquivo();
}

void TFrmAudespXML::mostraArquivo()
{
    if (!lista_.active() || lista_.isEmpty()) {
        DBRichEdit1->clear();
        return;
    }
    DBRichEdit1->setPlainText(QString::fromStdString(audesp::TextoArquivado(lista_.field("ARQUIVO").asText())));
}
