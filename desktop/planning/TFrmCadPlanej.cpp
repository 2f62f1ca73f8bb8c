/*
 * Marks and unmarks planning records for the next resend, one register at a time. The register
 * chosen in COMBOTIPO decides the grid's columns, the lookup window and the target of each
 * database call. Adding and removing write the marks at once and then call abreLista, which reads
 * the list again, so the grid shows what the database holds. The two questions put to the user go
 * through the replaceable functions escolheRemocao and escolheRegistro, which the constructor
 * points at the modal dialogs.
 */
#include "desktop/planning/TFrmCadPlanej.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "desktop/planning/GradeCadastro.h"
#include "desktop/planning/TFrmCadLegis.h"
#include "desktop/planning/TFrmPesMetas.h"
#include "desktop/planning/TFrmPesqPrograma.h"
#include "desktop/planning/TFrmPesqProjativ.h"
#include "settings/Dialogos.h"

using audesp::CadastroReenvio;

namespace {

// The first column has to be the record's key, because chaveDaLinhaAtual reads the key by
// position. For legislation the first three must stay number, year and type, the same order that
// TFrmCadLegis::chave uses. Indicadores leaves the switch and takes the final return.
std::vector<ColunaGrade> ColunasDoCadastro(CadastroReenvio cadastro)
{
    switch (cadastro) {
    case CadastroReenvio::Programas:
        return {{"PROGRAMA", QStringLiteral("PROGRAMA")},
                {"NOME", QStringLiteral("NOME"), 400},
                {"STATUS", QStringLiteral("STATUS")}};
    case CadastroReenvio::Acoes:
        return {{"PROJATIV", QStringLiteral("PROJATIV")},
                {"NOME", QStringLiteral("NOME"), 400},
                {"STATUS", QStringLiteral("STATUS")}};
    case CadastroReenvio::Legislacao:
        return {{"LEGISLACAO", QStringLiteral("LEGISLACAO")},
                {"ANO", QStringLiteral("ANO")},
                {"TIPO", QStringLiteral("TIPO")},
                {"DTPUBL", QStringLiteral("DTPUBL")},
                {"DTVIGE", QStringLiteral("DTVIGE")},
                {"STATUS", QStringLiteral("STATUS")}};
    case CadastroReenvio::Indicadores:
        break;
    }
    return {{"CODMETA", QStringLiteral("CODMETA")},
            {"PROGRAMA", QStringLiteral("PROGRAMA")},
            {"DESCRICAO", QStringLiteral("DESCRICAO"), 360},
            {"UNIDADE", QStringLiteral("UNIDADE")}};
}

}  // namespace

TFrmCadPlanej::TFrmCadPlanej(audesp::TdmInicial& dm, QWidget* parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("TFrmCadPlanej"));
    setWindowTitle(QStringLiteral("Acerto do Cadastro de Planejamento"));
    auto* layout = new QVBoxLayout(this);
    auto* cabecalho = new QLabel(QStringLiteral("Relacionar Cadastros para Acerto"), this);
    cabecalho->setObjectName(QStringLiteral("lblTitulo"));
    layout->addWidget(cabecalho);

    auto* linha = new QHBoxLayout;
    auto* tipo = new QVBoxLayout;
    tipo->addWidget(new QLabel(QStringLiteral("Selecione o Tipo de Cadastro"), this));
    COMBOTIPO = new QComboBox(this);
    COMBOTIPO->setObjectName(QStringLiteral("COMBOTIPO"));
    // The position in the combo is the register's numeric value, which cadastro casts back.
    // Reordering the enumeration or these items apart from each other would open the wrong
    // register.
    for (int i = 0; i < 4; ++i)
        COMBOTIPO->addItem(QString::fromStdString(audesp::TituloDoCadastro(static_cast<CadastroReenvio>(i))));
    // Adding the first item to an empty combo selects it, so the selection is cleared to make the
    // user choose. The signal is connected further down, so this does not run COMBOTIPOChange.
    COMBOTIPO->setCurrentIndex(-1);
    tipo->addWidget(COMBOTIPO);
    linha->addLayout(tipo);
    lblStatus = new QLabel(QStringLiteral("Status do Envio"), this);
    cbTipo = new QComboBox(this);
    cbTipo->setObjectName(QStringLiteral("cbTipo"));
    cbTipo->addItems({QStringLiteral("INCLUSÃO"), QStringLiteral("ALTERAÇÃO")});
    // Index 0 gives the letter "I" in letraDoStatus, and as the combo is hidden just below, the
    // marks made here carry that letter.
    cbTipo->setCurrentIndex(0);
    lblStatus->hide();
    cbTipo->hide();
    linha->addWidget(lblStatus);
    linha->addWidget(cbTipo);
    btnAdicionar = new QPushButton(QStringLiteral("Adicionar"), this);
    btnAdicionar->setObjectName(QStringLiteral("btnAdicionar"));
    btnRemover = new QPushButton(QStringLiteral("Remover"), this);
    btnRemover->setObjectName(QStringLiteral("btnRemover"));
    linha->addWidget(btnAdicionar);
    linha->addWidget(btnRemover);
    layout->addLayout(linha);

    auto* faixa = new QLabel(QStringLiteral("Inserir abaixo os Registros que deseja Reenviar"), this);
    faixa->setObjectName(QStringLiteral("lblReenviar"));
    layout->addWidget(faixa);
    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    layout->addWidget(DBGrid1, 1);

    auto* rodape = new QHBoxLayout;
    chkTodos = new QCheckBox(QStringLiteral("Adicionar todos os Registros do Tipo de Cadastro"), this);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    rodape->addWidget(chkTodos);
    rodape->addStretch();
    rodape->addWidget(btnFechar);
    layout->addLayout(rodape);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    layout->addWidget(StatusBar1);

    // Both are called through the members at click time, so replacing either one after
    // construction takes effect.
    escolheRemocao = [this] { return removerPorDialogo(); };
    escolheRegistro = [this](CadastroReenvio c) { return registroPelaPesquisa(c); };
    connect(COMBOTIPO, &QComboBox::currentIndexChanged, this, [this](int) { COMBOTIPOChange(); });
    connect(btnAdicionar, &QPushButton::clicked, this, [this] { btnAdicionarClick(); });
    connect(btnRemover, &QPushButton::clicked, this, [this] { btnRemoverClick(); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    COMBOTIPO->installEventFilter(this);
    cbTipo->installEventFilter(this);
    resize(640, 460);
}

// Nothing chosen is index -1 and gives nullopt. The accepted range 0 to 3 matches the four items
// the constructor adds.
std::optional<CadastroReenvio> TFrmCadPlanej::cadastro() const
{
    const int i = COMBOTIPO->currentIndex();
    if (i < 0 || i > 3) return std::nullopt;
    return static_cast<CadastroReenvio>(i);
}

void TFrmCadPlanej::COMBOTIPOChange()
{
    // Headers and rows go first because abreLista returns early when no register is chosen, which
    // must leave an empty grid and no count.
    DBGrid1->clear();
    DBGrid1->setRowCount(0);
    StatusBar1->clearMessage();
    abreLista();
    cbTipo->setCurrentIndex(0);
}

// Reads the marked records again and rebuilds the grid and the count from that one result, so the
// two agree. Every change to the marks has to be followed by this call.
void TFrmCadPlanej::abreLista()
{
    const auto c = cadastro();
    if (!c) return;
    const audesp::db::QueryResult lista = audesp::ListaMarcados(dm_, *c);
    PreencheGrade(DBGrid1, lista, ColunasDoCadastro(*c));
    StatusBar1->showMessage(QString::fromStdString(audesp::TextoDosMarcados(lista.rows.size())));
}

std::string TFrmCadPlanej::letraDoStatus() const { return cbTipo->currentIndex() == 1 ? "A" : "I"; }

// Marks either the whole register, after a confirmation, or the one record picked in its lookup.
// Declining the confirmation leaves at once. Cancelling the lookup marks nothing, but the list is
// still read again and the focus returns to the button.
void TFrmCadPlanej::btnAdicionarClick()
{
    const auto c = cadastro();
    if (!c) {
        audesp::MostraMensagem("Selecione um Tipo de Cadastro antes de adicionar um registro!",
                               audesp::TipoDialogo::mtCustom, audesp::Botoes::OK());
        COMBOTIPO->setFocus();
        return;
    }
    if (chkTodos->isChecked()) {
        const std::string pergunta = audesp::PerguntaAdicionarTodos(*c, cbTipo->currentText().toStdString());
        // Any answer other than Yes, closing the dialog included, leaves the marks as they are.
        if (audesp::Pergunta(pergunta, audesp::TipoDialogo::mtConfirmation, audesp::Botoes::SimNao(),
                             audesp::Botao::mbYes) != audesp::ResultadoModal::mrYes)
            return;
        audesp::MarcaTodos(dm_, *c, letraDoStatus());
    } else if (const auto chave = escolheRegistro(*c)) {
        audesp::MarcaRegistro(dm_, *c, *chave, letraDoStatus());
    }
    abreLista();
    btnAdicionar->setFocus();
}

// Takes the first three cells of the current row as the key parts. For legislation they are
// number, year and type; for the other registers the key is the first cell, and the next two hold
// ordinary columns such as NOME and STATUS.
audesp::ChaveReenvio TFrmCadPlanej::chaveDaLinhaAtual() const
{
    return {TextoDaLinhaAtual(DBGrid1, 0).toStdString(), TextoDaLinhaAtual(DBGrid1, 1).toStdString(),
            TextoDaLinhaAtual(DBGrid1, 2).toStdString()};
}

void TFrmCadPlanej::btnRemoverClick()
{
    const auto c = cadastro();
    if (!c) {
        audesp::MostraMensagem("Selecione um Tipo de Cadastro Antes de Adicionar um Registro!",
                               audesp::TipoDialogo::mtCustom, audesp::Botoes::OK());
        COMBOTIPO->setFocus();
        return;
    }
    const int escolha = escolheRemocao();
    // Only 0 and 1 remove something, so any other value from a replaced escolheRemocao counts as a
    // cancel.
    if (escolha != 0 && escolha != 1) return;
    const audesp::ChaveReenvio chave = chaveDaLinhaAtual();
    // A blank key means there is no current record, as in an empty grid. Neither removal runs
    // then, the one for the whole register included.
    if (!QString::fromStdString(chave.chave).trimmed().isEmpty()) {
        if (escolha == 0)
            audesp::DesmarcaRegistro(dm_, *c, chave);
        else
            audesp::DesmarcaTodos(dm_, *c);
    }
    abreLista();
}

// Compares the clicked button by pointer, since the result of exec is not used to tell custom
// buttons apart. Leaving the dialog by any way other than the first two buttons gives 2, the
// cancel value.
int TFrmCadPlanej::removerPorDialogo()
{
    QMessageBox caixa(QMessageBox::Question, QStringLiteral("Zazidi 2010"),
                      QStringLiteral("Selecione uma das opções...                    "), QMessageBox::NoButton, this);
    QPushButton* selecao = caixa.addButton(QStringLiteral("Remover &Seleção"), QMessageBox::AcceptRole);
    QPushButton* todos = caixa.addButton(QStringLiteral("Remover &Todos"), QMessageBox::DestructiveRole);
    QPushButton* cancelar = caixa.addButton(QStringLiteral("&Cancelar"), QMessageBox::RejectRole);
    for (QPushButton* b : {selecao, todos, cancelar}) {
        b->setFixedWidth(110);
        b->setCursor(Qt::PointingHandCursor);
    }
    caixa.exec();
    if (caixa.clickedButton() == selecao) return 0;
    if (caixa.clickedButton() == todos) return 1;
    return 2;
}

// Runs the register's lookup modally and returns its key, or nullopt when it is cancelled.
// Legislation has an editing window of its own and a key of three parts; the other registers share
// TFrmPesquisaReenvio and fill only the first part.
std::optional<audesp::ChaveReenvio> TFrmCadPlanej::registroPelaPesquisa(CadastroReenvio cadastro)
{
    if (cadastro == CadastroReenvio::Legislacao) {
        // The window lives on the stack and still exists after exec returns, so its grid can be
        // read for the key. Records saved inside it stay saved even when it is cancelled.
        TFrmCadLegis janela(dm_, this);
        if (janela.exec() != QDialog::Accepted) return std::nullopt;
        return janela.chave();
    }
    // Held through the common base because only exec and chave are needed. It is destroyed when
    // this method returns, before its parent.
    std::unique_ptr<TFrmPesquisaReenvio> janela;
    if (cadastro == CadastroReenvio::Programas)
        janela = std::make_unique<TFrmPesqPrograma>(dm_, this);
    else if (cadastro == CadastroReenvio::Acoes)
        janela = std::make_unique<TFrmPesqProjativ>(dm_, this);
    else
        janela = std::make_unique<TFrmPesMetas>(dm_, this);
    if (janela->exec() != QDialog::Accepted) return std::nullopt;
    return audesp::ChaveReenvio{janela->chave().toStdString(), {}, {}};
}

// Serves the two combos it is installed on. Enter and Down go to the next control and Up to the
// previous one, and returning true keeps the key from the combo, whose selection would otherwise
// change with the arrows.
bool TFrmCadPlanej::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
        if (tecla == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
