/*
 * Lists months in a table with two tick columns and saves the answers on confirmation. The dataset
 * inside meses_ holds the real state: a click moves it to the clicked record and toggles the mark
 * there, then preenche() redraws the table from it. Table row n stands for record n + 1, so the
 * table must keep the dataset's order.
 */
#include "desktop/monthly/TFrmArmazenado.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/TDM.h"
#include "desktop/common/AppException.h"
#include "desktop/common/TFrmAguarde.h"
#include "services/TrataErro.h"
#include "settings/Dialogos.h"
#include "settings/Sessao.h"

namespace {

QString q(const std::string& texto) { return QString::fromStdString(texto); }

}  // namespace

TFrmArmazenado::TFrmArmazenado(audesp::TDM& dm, const std::string& AMES, const std::string& ACODAUDESP, bool ACONJUNTO,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      meses_(dm, AMES, ACODAUDESP, ACONJUNTO)
{
    setObjectName(QStringLiteral("FrmArmazenado"));
    setWindowTitle(QStringLiteral("Audesp"));
    auto* layout = new QVBoxLayout(this);
    auto* faixa = new QLabel(
        QStringLiteral("Informe se o mês do audesp já foi armazenado ou \nestá aguardando liberação:"), this);
    QFont f = faixa->font();
    f.setBold(true);
    faixa->setFont(f);
    layout->addWidget(faixa);
    DBGrid3 = new QTableWidget(0, 3, this);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setHorizontalHeaderLabels(
        {QStringLiteral("Mês de Referência"), QStringLiteral("Sim"), QStringLiteral("Não")});
    DBGrid3->setColumnWidth(0, 218);
    DBGrid3->setColumnWidth(1, 42);
    DBGrid3->setColumnWidth(2, 45);
    DBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid3->setAlternatingRowColors(true);
    DBGrid3->verticalHeader()->hide();
    layout->addWidget(DBGrid3);
    BtnOk = new QPushButton(QStringLiteral("&Confirmar"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    layout->addWidget(BtnOk, 0, Qt::AlignRight);
    resize(360, 320);
    connect(DBGrid3, &QTableWidget::cellClicked, this, guardSlot([this](int l, int c) { DBGrid3CellClick(l, c); }));
    connect(BtnOk, &QPushButton::clicked, this, guardSlot([this] { BtnOkClick(); }));
}

void TFrmArmazenado::showEvent(QShowEvent* evento)
{
    // Loading comes before preenche(), which draws whatever the dataset holds, and both come
    // before the base handler.
    meses_.Carrega();
    preenche();
    QDialog::showEvent(evento);
}

void TFrmArmazenado::preenche()
{
    audesp::db::TClientDataSet& d = meses_.CdsD;
    // The loop below walks the dataset to its end, so the current record is remembered here and
    // restored afterwards.
    const int atual = d.recNo();
    // The rows must exist first, because setItem() ignores a row outside the table. It also
    // deletes the item it replaces, so redrawing piles nothing up.
    DBGrid3->setRowCount(d.recordCount());
    int linha = 0;
    for (d.first(); !d.eof(); d.next(), ++linha) {
        DBGrid3->setItem(linha, 0, new QTableWidgetItem(q(d.field("MESREF").asText())));
        for (int coluna : {1, 2}) {
            auto* marca = new QTableWidgetItem;
            // Without ItemIsUserCheckable a click does not flip the tick by itself; it changes
            // only through DBGrid3CellClick() and the redraw.
            marca->setFlags(Qt::ItemIsEnabled);
            marca->setCheckState(d.field(coluna == 1 ? "SIM" : "NAO").asText() == "S" ? Qt::Checked : Qt::Unchecked);
            DBGrid3->setItem(linha, coluna, marca);
        }
    }
    if (atual > 0) d.setRecNo(atual);
}

void TFrmArmazenado::DBGrid3CellClick(int linha, int coluna)
{
    if (coluna < 1 || linha < 0 || linha >= meses_.CdsD.recordCount()) return;
    // Rows count from 0 and records from 1: a click on row 0 goes to record 1.
    meses_.CdsD.setRecNo(linha + 1);
    if (coluna == 1)
        meses_.AlternaSim();
    else
        meses_.AlternaNao();
    preenche();
}

void TFrmArmazenado::BtnOkClick()
{
    bool pronto = false;
    {
        // The inner block ends the wait window before the table is redrawn and the dialog closes.
        TFrmAguarde aguarde(this);
        aguarde.mostra();
        DBGrid3->setEnabled(false);
        try {
            // On a DbError pronto stays false, so the dialog remains open for another attempt. The
            // server's text is shown here only when TrataErro() returns false.
            pronto = meses_.Confirma();
        } catch (const audesp::db::DbError& e) {
            if (!audesp::TrataErro(audesp::DialogosDaSessao(), e))
                audesp::MostraMensagem(e.serverText(), audesp::TipoDialogo::mtError, audesp::Botoes::OK());
        }
        DBGrid3->setEnabled(true);
    }
    preenche();
    if (pronto) accept();
}

// A dataset that is not open refuses the closing too. BtnOkClick() is not held back by this, as
// accept() does not pass through here.
void TFrmArmazenado::reject()
{
    // Every month must be answered; an empty list has nothing to answer.
    if (meses_.CdsD.active() && meses_.CdsD.isEmpty()) QDialog::reject();
}

void DialogoArmazenadoQt::mostra(const std::string& mes, const std::string& codAudesp, bool conjunto)
{
    TFrmArmazenado dialogo(dm_, mes, codAudesp, conjunto, pai_);
    dialogo.exec();
}
