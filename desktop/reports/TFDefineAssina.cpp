/*
 * Builds the dialog that edits the three report signatures of an entity, and moves them between
 * its fields and the signature store. The entity combo drives the display: a change of index loads
 * that entity's definition into the fields, and saving writes the fields back under the entity
 * selected at that moment. Loading and saving both walk the three positions in one fixed order,
 * left, centre, right, which is also the order of the stored array.
 */
#include "desktop/reports/TFDefineAssina.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Texto.h"
#include "settings/Dialogos.h"

namespace {

// Builds one signature group and adds it to `layout`. The suffix completes the object names, as in
// "ckFazEsquerda", so it must differ between the groups. The group owns the widgets; the returned
// struct only points to them.
TFDefineAssina::Posicao criaPosicao(const QString& titulo, const char* sufixo, QWidget* pai, QBoxLayout* layout)
{
    auto* grupo = new QGroupBox(titulo, pai);
    auto* form = new QFormLayout(grupo);
    TFDefineAssina::Posicao p;
    p.faz = new QCheckBox(QStringLiteral("Imprimir esta assinatura"), grupo);
    p.faz->setObjectName(QStringLiteral("ckFaz") + QString::fromLatin1(sufixo));
    p.nome = new QLineEdit(grupo);
    p.nome->setObjectName(QStringLiteral("edtNome") + QString::fromLatin1(sufixo));
    p.nome->setMaxLength(100);
    p.cargo = new QLineEdit(grupo);
    p.cargo->setObjectName(QStringLiteral("edtCargo") + QString::fromLatin1(sufixo));
    p.cargo->setMaxLength(100);
    form->addRow(QString(), p.faz);
    form->addRow(QStringLiteral("Nome:"), p.nome);
    form->addRow(QStringLiteral("Cargo:"), p.cargo);
    layout->addWidget(grupo);
    return p;
}

void mensagem(const std::string& texto, audesp::TipoDialogo tipo)
{
    audesp::MostraMensagem(texto, tipo, audesp::Botoes::OK());
}

}  // namespace

TFDefineAssina::TFDefineAssina(audesp::TDM& dm, QWidget* parent) : QDialog(parent), cadastro_(dm)
{
    setObjectName(QStringLiteral("FDefineAssina"));
    setWindowTitle(QStringLiteral("Assinaturas dos Relatórios"));
    auto* layout = new QVBoxLayout(this);
    auto* topo = new QFormLayout;
    cbEntidade = new QComboBox(this);
    cbEntidade->setObjectName(QStringLiteral("cbEntidade"));
    topo->addRow(QStringLiteral("Entidade:"), cbEntidade);
    layout->addLayout(topo);
    auto* lugares = new QHBoxLayout;
    esquerda = criaPosicao(QStringLiteral("Esquerda"), "Esquerda", this, lugares);
    centro = criaPosicao(QStringLiteral("Centro"), "Centro", this, lugares);
    direita = criaPosicao(QStringLiteral("Direita"), "Direita", this, lugares);
    layout->addLayout(lugares);
    auto* botoes = new QHBoxLayout;
    BtnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    botoes->addStretch();
    botoes->addWidget(BtnGravar);
    botoes->addWidget(BtnFechar);
    layout->addLayout(botoes);

    // The list is filled before the index signal is connected, since the first `addItem` already
    // changes the index from -1 to 0 and would trigger a load. The entity code goes in as item
    // data, which `entidadeAtual` and `mostraEntidade` rely on.
    for (const auto& e : cadastro_.Entidades())
        cbEntidade->addItem(QStringLiteral("%1 - %2").arg(e.codigo).arg(QString::fromStdString(e.nome)),
                            QVariant::fromValue<qlonglong>(e.codigo));
    connect(cbEntidade, &QComboBox::currentIndexChanged, this, [this] { mostraEntidade(entidadeAtual()); });
    // The success message belongs to the button, so code that calls `grava` directly hears only of
    // failures.
    connect(BtnGravar, &QPushButton::clicked, this, [this] {
        if (grava()) mensagem("Assinaturas gravadas!!!", audesp::TipoDialogo::mtInformation);
    });
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::accept);
    // Loads the first entity explicitly, as no index signal has reached the handler yet.
    mostraEntidade(entidadeAtual());
}

TFDefineAssina::~TFDefineAssina() = default;

// Gives 0 when nothing is selected, because the item data is then an invalid QVariant.
int TFDefineAssina::entidadeAtual() const { return cbEntidade->currentData().toInt(); }

void TFDefineAssina::mostraEntidade(int entidade)
{
    const int indice = cbEntidade->findData(QVariant::fromValue<qlonglong>(entidade));
    // When another entity is asked for, only the combo is moved. Its signal calls this method
    // again, now with the index already right, and that second call fills the fields; without the
    // return they would be loaded twice.
    if (indice >= 0 && indice != cbEntidade->currentIndex()) {
        cbEntidade->setCurrentIndex(indice);  // shows it through the index signal
        return;
    }
    const auto assinaturas = cadastro_.Da(entidade);
    const auto lugares = posicoes();
    for (std::size_t i = 0; i < lugares.size(); ++i) {
        lugares[i]->faz->setChecked(assinaturas[i].faz);
        lugares[i]->nome->setText(QString::fromStdString(assinaturas[i].nome));
        lugares[i]->cargo->setText(QString::fromStdString(assinaturas[i].cargo));
    }
}

bool TFDefineAssina::grava()
{
    if (cbEntidade->currentIndex() < 0) {
        mensagem("Escolha a entidade!!!", audesp::TipoDialogo::mtWarning);
        return false;
    }
    audesp::relatorio::AssinaturasEntidade assinaturas;
    const auto lugares = posicoes();
    for (std::size_t i = 0; i < lugares.size(); ++i)
        assinaturas[i] = {lugares[i]->faz->isChecked(), lugares[i]->nome->text().toStdString(),
                          lugares[i]->cargo->text().toStdString()};
    // `SemNome` yields the index of the offending signature in the same order as `posicoes`, so 1
    // puts the focus on the centre name. Nothing has been stored by then.
    if (const auto semNome = audesp::relatorio::CadastroAssinaturas::SemNome(assinaturas)) {
        mensagem(audesp::relatorio::MensagemAssinaturaSemNome, audesp::TipoDialogo::mtWarning);
        lugares[*semNome]->nome->setFocus();
        return false;
    }
    // A failed write becomes a message and a false result. The fields are not touched, so the user
    // can try again with what was typed.
    try {
        cadastro_.Grava(entidadeAtual(), assinaturas);
    } catch (const std::exception& e) {
        mensagem("Não foi possível gravar as assinaturas!!!" + audesp::QuebraLinha() + e.what(),
                 audesp::TipoDialogo::mtError);
        return false;
    }
    return true;
}
