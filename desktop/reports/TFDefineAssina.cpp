#include "reports/TFDefineAssina.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/Dialogos.h"
#include "data/TDM.h"
#include "db/Field.h"

namespace {

struct Campos {
    const char* faz;
    const char* nome;
    const char* cargo;
};
constexpr Campos CamposEsquerda{"FAZ_ESQUERDA", "NOME_ESQUERDA", "CARGO_ESQUERDA"};
constexpr Campos CamposCentro{"FAZ_CENTRO", "NOME_CENTRO", "CARGO_CENTRO"};
constexpr Campos CamposDireita{"FAZ_DIREITA", "NOME_DIREITA", "CARGO_DIREITA"};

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

void mostra(const audesp::db::Dataset* ds, const Campos& c, TFDefineAssina::Posicao& p)
{
    p.faz->setChecked(ds && !ds->field(c.faz).isNull() && ds->field(c.faz).asBoolean());
    p.nome->setText(ds ? QString::fromStdString(ds->field(c.nome).asText()) : QString());
    p.cargo->setText(ds ? QString::fromStdString(ds->field(c.cargo).asText()) : QString());
}

void guarda(audesp::db::Dataset& ds, const Campos& c, const TFDefineAssina::Posicao& p)
{
    ds.field(c.faz).setBoolean(p.faz->isChecked());
    ds.field(c.nome).setText(p.nome->text().trimmed().toStdString());
    ds.field(c.cargo).setText(p.cargo->text().trimmed().toStdString());
}

} // namespace

TFDefineAssina::TFDefineAssina(audesp::TDM& dm, QWidget* parent)
    : QDialog(parent), dm_(dm), assinaturas_(std::make_unique<audesp::db::Dataset>("CdsDefineAssina"))
{
    setObjectName(QStringLiteral("FDefineAssina"));
    setWindowTitle(QStringLiteral("Assinaturas dos Relatórios"));
    auto* layout = new QVBoxLayout(this);
    auto* topo = new QFormLayout;
    cbEntidade = new QComboBox(this);
    cbEntidade->setObjectName(QStringLiteral("cbEntidade"));
    topo->addRow(QStringLiteral("Entidade:"), cbEntidade);
    layout->addLayout(topo);
    auto* posicoes = new QHBoxLayout;
    esquerda = criaPosicao(QStringLiteral("Esquerda"), "Esquerda", this, posicoes);
    centro = criaPosicao(QStringLiteral("Centro"), "Centro", this, posicoes);
    direita = criaPosicao(QStringLiteral("Direita"), "Direita", this, posicoes);
    layout->addLayout(posicoes);
    auto* botoes = new QHBoxLayout;
    BtnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    botoes->addStretch();
    botoes->addWidget(BtnGravar);
    botoes->addWidget(BtnFechar);
    layout->addLayout(botoes);

    for (const auto& linha : dm_.Conexao.query("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA").rows) {
        const auto codigo = std::get<std::int64_t>(linha[0]);
        const auto* nome = std::get_if<std::string>(&linha[1]);
        cbEntidade->addItem(QStringLiteral("%1 - %2").arg(codigo).arg(nome ? QString::fromStdString(*nome) : QString()),
                            QVariant::fromValue<qlonglong>(codigo));
    }
    carrega();
    connect(cbEntidade, &QComboBox::currentIndexChanged, this, [this] { mostraEntidade(entidadeAtual()); });
    connect(BtnGravar, &QPushButton::clicked, this, [this] {
        if (grava())
            audesp::MostraMensagem("Assinaturas gravadas!!!", audesp::TipoDialogo::mtInformation, audesp::Botoes::OK());
    });
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::accept);
    mostraEntidade(entidadeAtual());
}

TFDefineAssina::~TFDefineAssina() = default;

void TFDefineAssina::carrega()
{
    if (dm_.XML_DB_EXISTE(audesp::ArquivoAssinaturas)) {
        dm_.LOAD_XML_DB(*assinaturas_, audesp::ArquivoAssinaturas);
        return;
    }
    audesp::DefineCamposAssinatura(*assinaturas_);
    assinaturas_->createDataSet();
}

int TFDefineAssina::entidadeAtual() const { return cbEntidade->currentData().toInt(); }

void TFDefineAssina::mostraEntidade(int entidade)
{
    const int indice = cbEntidade->findData(QVariant::fromValue<qlonglong>(entidade));
    if (indice >= 0 && indice != cbEntidade->currentIndex()) {
        cbEntidade->setCurrentIndex(indice);  // shows it through the index signal
        return;
    }
    const bool existe = assinaturas_->locate("ENTIDADE", audesp::db::Value{std::int64_t{entidade}});
    const audesp::db::Dataset* ds = existe ? assinaturas_.get() : nullptr;
    mostra(ds, CamposEsquerda, esquerda);
    mostra(ds, CamposCentro, centro);
    mostra(ds, CamposDireita, direita);
}

bool TFDefineAssina::grava()
{
    if (cbEntidade->currentIndex() < 0) {
        audesp::MostraMensagem("Escolha a entidade!!!", audesp::TipoDialogo::mtWarning, audesp::Botoes::OK());
        return false;
    }
    for (const Posicao* p : {&esquerda, &centro, &direita})
        if (p->faz->isChecked() && p->nome->text().trimmed().isEmpty()) {
            audesp::MostraMensagem("Informe o nome de cada assinatura que será impressa!!!", audesp::TipoDialogo::mtWarning,
                                   audesp::Botoes::OK());
            p->nome->setFocus();
            return false;
        }
    const std::int64_t entidade = entidadeAtual();
    if (assinaturas_->locate("ENTIDADE", audesp::db::Value{entidade}))
        assinaturas_->edit();
    else {
        assinaturas_->append();
        assinaturas_->field("ENTIDADE").setInteger(entidade);
    }
    guarda(*assinaturas_, CamposEsquerda, esquerda);
    guarda(*assinaturas_, CamposCentro, centro);
    guarda(*assinaturas_, CamposDireita, direita);
    assinaturas_->post();
    dm_.SAVE_XML_DB(*assinaturas_, audesp::ArquivoAssinaturas);
    return true;
}
