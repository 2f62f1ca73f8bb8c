/*
 * Lets the user choose a month, a kind of registration and a status, then sets or clears resend
 * marks in the database and lists the marks found. The choices are read from the list positions,
 * so the lists must keep the order of the tables they are filled from. Both button handlers check
 * the choices, act through dm_.Conexao and finish in COMBOTIPOChange, which queries again, so the
 * grid shows what the database holds and not a local copy. The removal question and the lookup are
 * called through two function members set in the constructor.
 */
#include "desktop/tools/reenvio/TfrmReenvio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/common/AppException.h"
#include "desktop/lookups/PesquisasDeReenvio.h"
#include "settings/Dialogos.h"

namespace {

QString q(const char* texto) { return QString::fromUtf8(texto); }

void Aviso(const char* texto) { audesp::MostraMensagem(texto, audesp::TipoDialogo::mtWarning, audesp::Botoes::OK()); }

}  // namespace

TfrmReenvio::TfrmReenvio(audesp::TDM& dm, QWidget* parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("frmReenvio"));
    setWindowTitle(QStringLiteral("..:: Acerta Cadastros para Reenvio ::.."));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Relacionar Cadastros para Reenvio"), this));
    auto* escolhas = new QGridLayout;
    RzMes = new QComboBox(this);
    RzMes->setObjectName(QStringLiteral("RzMes"));
    // The position in this list is the month less one: the handlers pass currentIndex() + 1, so
    // the first item gives month 1.
    for (const char* mes : audesp::MesesDoReenvio) RzMes->addItem(QString::fromUtf8(mes));
    COMBOTIPO = new QComboBox(this);
    COMBOTIPO->setObjectName(QStringLiteral("COMBOTIPO"));
    for (const audesp::TipoReenvio& t : audesp::TiposReenvio()) COMBOTIPO->addItem(q(t.titulo));
    cbTipo = new QComboBox(this);
    cbTipo->setObjectName(QStringLiteral("cbTipo"));
    for (const audesp::StatusReenvio& s : audesp::StatusDoReenvio) cbTipo->addItem(q(s.texto));
    // QComboBox selects the first item added to an empty list, so the selection is taken away
    // here: -1 is what the handlers test for a choice not made yet.
    for (QComboBox* lista : {RzMes, COMBOTIPO, cbTipo}) lista->setCurrentIndex(-1);
    escolhas->addWidget(new QLabel(QStringLiteral("Mês de Referência"), this), 0, 0);
    escolhas->addWidget(RzMes, 1, 0);
    escolhas->addWidget(new QLabel(QStringLiteral("Selecione o Tipo de Cadastro"), this), 0, 1);
    escolhas->addWidget(COMBOTIPO, 1, 1);
    escolhas->addWidget(new QLabel(QStringLiteral("Status do Envio"), this), 0, 2);
    escolhas->addWidget(cbTipo, 1, 2);
    RzBitBtn3 = new QPushButton(QStringLiteral("Adicionar"), this);
    RzBitBtn3->setObjectName(QStringLiteral("RzBitBtn3"));
    RzBitBtn1 = new QPushButton(QStringLiteral("Remover"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    escolhas->addWidget(RzBitBtn3, 1, 3);
    escolhas->addWidget(RzBitBtn1, 1, 4);
    layout->addLayout(escolhas);
    CkAdiciona = new QCheckBox(QStringLiteral("Adicionar todos os Registros do Tipo de Cadastro"), this);
    CkAdiciona->setObjectName(QStringLiteral("CkAdiciona"));
    layout->addWidget(CkAdiciona);
    layout->addWidget(new QLabel(QStringLiteral("Inserir abaixo os Registros que deseja Reenviar"), this));
    grade_ = std::make_unique<GradeDeConjunto>(dm_, "cdsQuery", QStringLiteral("wwDBGrid1"), this);
    layout->addWidget(grade_->grade(), 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    layout->addWidget(StatusBar1);
    BitBtn2 = new QPushButton(QStringLiteral("Fechar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    layout->addWidget(BitBtn2, 0, Qt::AlignRight);
    resize(760, 480);

    escolheRemocao = [this] { return removePorDialogo(); };
    escolheRegistro = [this](const audesp::TipoReenvio& t) { return registroPelaPesquisa(t); };
    // Connected after the lists are filled and reset, so building the window runs no query. The
    // status list has no connection, as the query takes just the kind and the month.
    connect(COMBOTIPO, &QComboBox::currentIndexChanged, this, guardSlot([this] { COMBOTIPOChange(); }));
    connect(RzMes, &QComboBox::currentIndexChanged, this, guardSlot([this] { COMBOTIPOChange(); }));
    connect(RzBitBtn3, &QPushButton::clicked, this, guardSlot([this] { RzBitBtn3Click(); }));
    connect(RzBitBtn1, &QPushButton::clicked, this, guardSlot([this] { RzBitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
}

TfrmReenvio::~TfrmReenvio() = default;

const audesp::TipoReenvio* TfrmReenvio::tipo() const
{
    const int i = COMBOTIPO->currentIndex();
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return i < 0 ? nullptr : &audesp::TiposReenvio()[static_cast<std::size_t>(i)];
}

void TfrmReenvio::COMBOTIPOChange()
{
    // Closed before the choices are tested, so with either list unset the old rows and their count
    // do not stay on screen beside a new choice.
    grade_->fecha();
    StatusBar1->clearMessage();
    const audesp::TipoReenvio* t = tipo();
    if (!t || RzMes->currentIndex() < 0) return;
    grade_->abre(audesp::ConsultaMarcadosParaReenvio(*t, RzMes->currentIndex() + 1));
    StatusBar1->showMessage(
        QString::fromStdString(audesp::TextoDosMarcadosParaReenvio(static_cast<std::size_t>(grade_->linhas()))));
}

void TfrmReenvio::RzBitBtn3Click()
{
    // Month, kind and status are tested in this order, and the first one missing gets the focus;
    // past these tests the three indexes can be used without further checks.
    if (RzMes->currentIndex() < 0) {
        Aviso("Selecione um Mês de Referência antes de adicionar um registro!");
        RzMes->setFocus();
        return;
    }
    const audesp::TipoReenvio* t = tipo();
    if (!t) {
        Aviso("Selecione um Tipo de Cadastro antes de adicionar um registro!");
        COMBOTIPO->setFocus();
        return;
    }
    if (cbTipo->currentIndex() < 0) {
        Aviso("Selecione o Status do Reenvio antes de adicionar um registro!");
        cbTipo->setFocus();
        return;
    }
    const int mes = RzMes->currentIndex() + 1;
    // The list shows texto while the mark is given valor, both from the same StatusDoReenvio
    // entry.
    const std::string status = audesp::StatusDoReenvio[cbTipo->currentIndex()].valor;
    // The box picks the bulk path, which asks first; any answer but Yes leaves at once with the
    // marks untouched. Otherwise a single registration is picked, and an unconfirmed lookup gives
    // no key, so nothing is marked.
    if (CkAdiciona->isChecked()) {
        const std::string pergunta = audesp::PerguntaAdicionarTodos(*t, cbTipo->currentText().toStdString());
        if (audesp::Pergunta(pergunta, audesp::TipoDialogo::mtConfirmation, audesp::Botoes::SimNao(),
                             audesp::Botao::mbYes) != audesp::ResultadoModal::mrYes)
            return;
        audesp::MarcaTodosParaReenvio(dm_.Conexao, *t, mes, status);
    } else if (const auto chave = escolheRegistro(*t)) {
        audesp::MarcaParaReenvio(dm_.Conexao, *t, *chave, mes, status);
    }
    COMBOTIPOChange();
}

std::vector<audesp::db::Value> TfrmReenvio::chaveDaLinhaAtual(const audesp::TipoReenvio& t)
{
    // Stays empty when the grid has no current row, which the caller takes as nothing to remove.
    // Values follow the order of chavesDaListagem.
    std::vector<audesp::db::Value> chave;
    audesp::db::TClientDataSet* linha = grade_->atual();
    if (!linha) return chave;
    for (const char* coluna : t.chavesDaListagem) chave.push_back(linha->field(coluna).value());
    return chave;
}

void TfrmReenvio::RzBitBtn1Click()
{
    const audesp::TipoReenvio* t = tipo();
    if (!t) {
        Aviso("Selecione um Tipo de Cadastro Antes de Adicionar um Registro!");
        COMBOTIPO->setFocus();
        return;
    }
    const Remocao escolha = escolheRemocao();
    if (escolha == Remocao::Cancelar) return;
    const std::vector<audesp::db::Value> chave = chaveDaLinhaAtual(*t);
    // The key must have a first value that is not blank; the empty test comes first because
    // chave[0] does not exist in an empty vector.
    if (!chave.empty() && !QString::fromStdString(audesp::data::textoDe(chave[0])).trimmed().isEmpty()) {
        if (escolha == Remocao::Todos)
            audesp::DesmarcaTodosReenvio(dm_.Conexao, *t);
        else
            audesp::DesmarcaReenvio(dm_.Conexao, *t, chave);
    }
    COMBOTIPOChange();
}

TfrmReenvio::Remocao TfrmReenvio::removePorDialogo()
{
    using audesp::Botao;
    const audesp::ResultadoModal resposta = audesp::PerguntaComRotulos(
        "Atenção",
        "Selecione uma das opções...\n\n\"Remover Todos\" retira as marcas de reenvio de todos os meses deste tipo "
        "de cadastro, não só as do mês mostrado.",
        audesp::TipoDialogo::mtConfirmation,
        {{Botao::mbAll, "Remover Todos"}, {Botao::mbYes, "Remover &Seleção"}, {Botao::mbCancel, "&Cancelar"}},
        Botao::mbCancel);
    if (resposta == audesp::ResultadoModal::mrAll) return Remocao::Todos;
    if (resposta == audesp::ResultadoModal::mrYes) return Remocao::Selecao;
    // Whatever is neither of the two removals counts as cancel, so an unexpected answer clears no
    // mark.
    return Remocao::Cancelar;
}

std::optional<std::vector<audesp::db::Value>> TfrmReenvio::registroPelaPesquisa(const audesp::TipoReenvio& t)
{
    return EscolheRegistroParaReenvio(t.pesquisa, this);
}
