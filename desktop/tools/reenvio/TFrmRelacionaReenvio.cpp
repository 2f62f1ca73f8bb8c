/*
 * Marks loaded registrations for resending in a chosen month and removes those marks.
 * TFrmRelacionaReenvio lists the rows marked for the month and type; "Adicionar" opens TFrmAdpCad
 * to search the loaded rows of that type and marks the one it returns, and "Remover" unmarks the
 * current row. Changes to the choices or marks lead to COMBOTIPOChange, which runs the query again
 * so that the grid follows the database.
 */
#include "desktop/tools/reenvio/TFrmRelacionaReenvio.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "data/TDM.h"
#include "desktop/common/AppException.h"
#include "settings/Dialogos.h"

namespace {

void Aviso(const char* texto) { audesp::MostraMensagem(texto, audesp::TipoDialogo::mtWarning, audesp::Botoes::OK()); }

// atual() puts the dataset on the grid's current row, so it must come before the field is read. An
// empty grid and a null CODIGO both give an empty result, and callers need to test only that.
std::optional<std::int64_t> CodigoDaLinha(GradeDeConjunto& grade)
{
    audesp::db::TClientDataSet* linha = grade.atual();
    if (!linha || linha->field("CODIGO").isNull()) return std::nullopt;
    return linha->field("CODIGO").asInt64();
}

}  // namespace

TFrmAdpCad::TFrmAdpCad(audesp::TDM& dm, const audesp::TipoCarregado& tipo, QWidget* parent)
    : QDialog(parent), dm_(dm), tipo_(tipo)
{
    setObjectName(QStringLiteral("FrmAdpCad"));
    setWindowTitle(QStringLiteral("FrmAdpCad"));
    auto* layout = new QVBoxLayout(this);
    auto* filtro = new QGridLayout;
    RzCampo = new QComboBox(this);
    RzCampo->setObjectName(QStringLiteral("RzCampo"));
    // The empty first item stands for no column: its text is the same "" that the constructor
    // passes when it first opens the grid.
    RzCampo->addItem(QString());
    for (const std::string& coluna : audesp::ColunasDoFiltro(dm_.Conexao, tipo_))
        RzCampo->addItem(QString::fromStdString(coluna));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    RzBitBtn3 = new QPushButton(QStringLiteral("Localizar"), this);
    RzBitBtn3->setObjectName(QStringLiteral("RzBitBtn3"));
    filtro->addWidget(new QLabel(QStringLiteral("Tag"), this), 0, 0);
    filtro->addWidget(RzCampo, 1, 0);
    filtro->addWidget(new QLabel(QStringLiteral("Descrição"), this), 0, 1);
    filtro->addWidget(Edit1, 1, 1);
    filtro->addWidget(RzBitBtn3, 1, 2);
    layout->addLayout(filtro);
    grade_ = std::make_unique<GradeDeConjunto>(dm_, "CdsPesquisa", QStringLiteral("DBGrid1"), this);
    layout->addWidget(grade_->grade(), 1);
    auto* botoes = new QHBoxLayout;
    RzBitBtn1 = new QPushButton(QStringLiteral("Confirmar"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("Fechar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    botoes->addStretch();
    botoes->addWidget(RzBitBtn1);
    botoes->addWidget(BitBtn2);
    layout->addLayout(botoes);
    resize(760, 480);
    connect(RzBitBtn3, &QPushButton::clicked, this, guardSlot([this] { RzBitBtn3Click(); }));
    // "Confirmar" accepts even when the grid is empty; codigo() then returns nothing and no row
    // gets marked.
    connect(RzBitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    grade_->abre(audesp::ConsultaPesquisaCarregados(dm_.Conexao, tipo_, "", ""));
}

// unique_ptr needs GradeDeConjunto to be a complete type here. The grid object goes before the
// QDialog base deletes the child view, which the grid's destructor still uses.
TFrmAdpCad::~TFrmAdpCad() = default;

void TFrmAdpCad::RzBitBtn3Click()
{
    grade_->abre(audesp::ConsultaPesquisaCarregados(dm_.Conexao, tipo_, RzCampo->currentText().toStdString(),
                                                    Edit1->text().toStdString()));
}

// Can be called after exec() has returned, as long as the dialog object lives: closing it keeps
// the grid and its current row.
std::optional<std::int64_t> TFrmAdpCad::codigo() { return CodigoDaLinha(*grade_); }

TFrmRelacionaReenvio::TFrmRelacionaReenvio(audesp::TDM& dm, QWidget* parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("FrmRelacionaReenvio"));
    setWindowTitle(QStringLiteral("Relaciona Registros para Reenvio"));
    auto* layout = new QVBoxLayout(this);
    auto* escolhas = new QGridLayout;
    RzMes = new QComboBox(this);
    RzMes->setObjectName(QStringLiteral("RzMes"));
    // The position in this list is what MesDaMarca receives. "Encerramento" must stay last, so
    // that its position is the one right after the months.
    for (const char* mes : audesp::MesesDoReenvio) RzMes->addItem(QString::fromUtf8(mes));
    RzMes->addItem(QStringLiteral("Encerramento"));
    COMBOTIPO = new QComboBox(this);
    COMBOTIPO->setObjectName(QStringLiteral("COMBOTIPO"));
    // Filled in the order of TiposCarregadosDaLista, because tipo() uses the combo's index
    // directly in that list.
    for (const audesp::TipoCarregado* t : audesp::TiposCarregadosDaLista())
        COMBOTIPO->addItem(QString::fromUtf8(t->titulo));
    // Both combos are cleared before their signals are connected, so no query runs while the
    // window is being built.
    RzMes->setCurrentIndex(-1);
    COMBOTIPO->setCurrentIndex(-1);
    escolhas->addWidget(new QLabel(QStringLiteral("Mês de Referência"), this), 0, 0);
    escolhas->addWidget(RzMes, 1, 0);
    escolhas->addWidget(new QLabel(QStringLiteral("Selecione o Tipo de Cadastro de Deseja Reenviar"), this), 0, 1);
    escolhas->addWidget(COMBOTIPO, 1, 1);
    RzBitBtn3 = new QPushButton(QStringLiteral("Adicionar"), this);
    RzBitBtn3->setObjectName(QStringLiteral("RzBitBtn3"));
    RzBitBtn1 = new QPushButton(QStringLiteral("Remover"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    escolhas->addWidget(RzBitBtn3, 1, 2);
    escolhas->addWidget(RzBitBtn1, 1, 3);
    layout->addLayout(escolhas);
    grade_ = std::make_unique<GradeDeConjunto>(dm_, "CdsAux", QStringLiteral("wwDBGrid1"), this);
    layout->addWidget(grade_->grade(), 1);
    BitBtn2 = new QPushButton(QStringLiteral("Fechar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    layout->addWidget(BitBtn2, 0, Qt::AlignRight);
    resize(760, 480);

    // The code is read while `pesquisa` still exists. Closing the search without confirming gives
    // an empty result, and RzBitBtn3Click then marks nothing.
    escolheRegistro = [this](const audesp::TipoCarregado& t) -> std::optional<std::int64_t> {
        TFrmAdpCad pesquisa(dm_, t, this);
        if (pesquisa.exec() != QDialog::Accepted) return std::nullopt;
        return pesquisa.codigo();
    };
    connect(COMBOTIPO, &QComboBox::currentIndexChanged, this, guardSlot([this] { COMBOTIPOChange(); }));
    connect(RzMes, &QComboBox::currentIndexChanged, this, guardSlot([this] { COMBOTIPOChange(); }));
    connect(RzBitBtn3, &QPushButton::clicked, this, guardSlot([this] { RzBitBtn3Click(); }));
    connect(RzBitBtn1, &QPushButton::clicked, this, guardSlot([this] { RzBitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
}

TFrmRelacionaReenvio::~TFrmRelacionaReenvio() = default;

const audesp::TipoCarregado* TFrmRelacionaReenvio::tipo() const
{
    const int i = COMBOTIPO->currentIndex();
    return i < 0 ? nullptr : audesp::TiposCarregadosDaLista()[static_cast<std::size_t>(i)];
}

void TFrmRelacionaReenvio::COMBOTIPOChange()
{
    const audesp::TipoCarregado* t = tipo();
    // The query needs both choices; until the second is made, the grid is left as it is.
    if (!t || RzMes->currentIndex() < 0) return;
    grade_->abre(audesp::ConsultaCarregadosMarcados(*t, audesp::MesDaMarca(RzMes->currentIndex())));
}

void TFrmRelacionaReenvio::RzBitBtn3Click()
{
    // The month is asked for first, then the type. The focus goes to the missing choice, and the
    // search does not open until both are made.
    if (RzMes->currentIndex() < 0) {
        Aviso("Selecione um Mês de Referência Antes de Adicionar um Registro!");
        RzMes->setFocus();
        return;
    }
    const audesp::TipoCarregado* t = tipo();
    if (!t) {
        Aviso("Selecione um Tipo de Cadastro Antes de Adicionar um Registro!");
        COMBOTIPO->setFocus();
        return;
    }
    if (const auto codigo = escolheRegistro(*t))
        audesp::MarcaCarregado(dm_.Conexao, *t, *codigo, audesp::MesDaMarca(RzMes->currentIndex()));
    // Runs after a cancelled search too, which merely reloads the same list.
    COMBOTIPOChange();
}

void TFrmRelacionaReenvio::RzBitBtn1Click()
{
    const audesp::TipoCarregado* t = tipo();
    // The type is tested first because DesmarcaCarregado needs it. If a type but no month has been
    // chosen, the grid was not opened yet, so CodigoDaLinha gives nothing and the click has no
    // effect.
    const auto codigo = t ? CodigoDaLinha(*grade_) : std::nullopt;
    if (!codigo) return;
    // The month is not passed: the mark is removed by type and code alone.
    audesp::DesmarcaCarregado(dm_.Conexao, *t, *codigo);
    COMBOTIPOChange();
}
