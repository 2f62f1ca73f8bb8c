/*
 * Collects a month and an entity and starts the resend run for them. pedido() gathers the choices
 * from the widgets and btngerarClick passes them to ExecucaoReenvioEntidade inside the frame's
 * executa. entidade_ is kept by the callbacks of PnEntidade, apart from the text in its edit box.
 * Two more buttons open the loader and the marking window.
 */
#include "desktop/tools/reenvio/TFrmReenvioEntidade.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Texto.h"
#include "data/TDM.h"
#include "desktop/common/AppException.h"
#include "desktop/common/TelaQt.h"
#include "desktop/loader/TFrmCarregaXML.h"
#include "desktop/lookups/TFrmPesquisaEmpresa.h"
#include "desktop/tools/reenvio/TFrmRelacionaReenvio.h"

TFrmReenvioEntidade::TFrmReenvioEntidade(audesp::TDM& dm, QWidget* parent)
    : JanelaDeExecucao(Cancelamento::Impossivel, parent), dm_(dm)
{
    setObjectName(QStringLiteral("FrmReenvioEntidade"));
    setWindowTitle(QStringLiteral("Gerador XML Audesp (Vrs: ") + QString::fromStdString(audesp::RetornaVersao()) +
                   QStringLiteral(")"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        Faixa(QStringLiteral("Reenvio dos Cadastros Contábeis das Entidades (Exceto Prefeitura)"), "lblTitulo", this));
    auto* escolhas = new QGridLayout;
    RzMes = new QComboBox(this);
    RzMes->setObjectName(QStringLiteral("RzMes"));
    // The position in this list is what pedido() sends as the month, so the items must keep the
    // order of MesDoReenvioEntidade.
    for (int mes = 0; mes < audesp::QuantidadeMesesReenvioEntidade; ++mes)
        RzMes->addItem(QString::fromStdString(audesp::MesDoReenvioEntidade(mes)));
    RzMes->setCurrentIndex(-1);
    escolhas->addWidget(new QLabel(QStringLiteral("Mês de Referência"), this), 0, 0);
    escolhas->addWidget(RzMes, 1, 0);
    // PnEntidade gets a lambda that calls this member at the moment of the search, so a function
    // assigned after construction takes effect.
    pesquisaEntidade = [this] { return TFrmPesquisaEmpresa::Escolhe(this, audesp::ConsultaEntidadesReenvio()); };
    PnEntidade = new EscolhaEntidade(
        [this](const std::string& codigo) -> std::optional<EscolhaEntidade::Entidade> {
            const auto e = audesp::EntidadeOferecida(dm_.Conexao, codigo);
            if (!e) return std::nullopt;
            return EscolhaEntidade::Entidade(*e);
        },
        [this] { return pesquisaEntidade(); }, this);
    PnEntidade->edit()->setObjectName(QStringLiteral("editempresa"));
    PnEntidade->botao()->setObjectName(QStringLiteral("btnconsultaPre"));
    PnEntidade->rotulo()->setObjectName(QStringLiteral("labelempresa"));
    // A code that fails the check clears entidade_, so an entity accepted earlier does not linger
    // behind a refused one.
    PnEntidade->aoConferir = [this](const std::optional<EscolhaEntidade::Entidade>& e) {
        entidade_ = e ? e->codigo : std::string();
    };
    PnEntidade->aoEscolher = [this](const EscolhaEntidade::Entidade& e) { entidade_ = e.codigo; };
    escolhas->addWidget(PnEntidade, 1, 1);
    escolhas->setColumnStretch(1, 1);
    layout->addLayout(escolhas);

    RzBitBtn2 = new QPushButton(QStringLiteral("Carrega XML Entidades"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn3 = new QPushButton(QStringLiteral("Relaciona Cadastros"), this);
    RzBitBtn3->setObjectName(QStringLiteral("RzBitBtn3"));
    // Both buttons must exist by now, because the panel receives them in its options. `cancelar`
    // is off to match the Cancelamento::Impossivel given to the base class.
    PainelDaExecucao::Opcoes opcoes;
    opcoes.cancelar = false;
    opcoes.linhaDeBotoes = {RzBitBtn2, RzBitBtn3};
    layout->addWidget(montaPainel(std::move(opcoes)), 1);
    btngerar->setText(QStringLiteral("Gerar arquivos"));
    resize(720, 520);

    connect(btngerar, &QPushButton::clicked, this, guardSlot([this] { btngerarClick(); }));
    connect(RzBitBtn2, &QPushButton::clicked, this, guardSlot([this] { RzBitBtn2Click(); }));
    connect(RzBitBtn3, &QPushButton::clicked, this, guardSlot([this] { RzBitBtn3Click(); }));
}

void TFrmReenvioEntidade::Exibe(audesp::TDM& dm, QWidget* pai, int mes)
{
    TFrmReenvioEntidade janela(dm, pai);
    // A position outside the list, -1 included, leaves the month unchosen.
    if (mes >= 0 && mes < janela.RzMes->count()) janela.RzMes->setCurrentIndex(mes);
    janela.exibeModal();
}

// Nothing is checked here: the month is -1 when none is chosen, and the typed text travels beside
// the accepted code.
audesp::PedidoReenvioEntidade TFrmReenvioEntidade::pedido() const
{
    return {RzMes->currentIndex(), PnEntidade->edit()->text().toStdString(), entidade_,
            PnEntidade->rotulo()->text().toStdString()};
}

void TFrmReenvioEntidade::btngerarClick()
{
    executa([this] {
        // The request is read from the widgets as the run starts.
        audesp::PonteTela ponte(tela());
        audesp::ExecucaoReenvioEntidade execucao(dm_, pedido());
        execucao.executa(ponte);
    });
}

void TFrmReenvioEntidade::RzBitBtn2Click()
{
    TFrmCarregaXML janela(dm_, audesp::carga::ModoCarga::Reenvio, this);
    janela.exibeModal();
}

void TFrmReenvioEntidade::RzBitBtn3Click()
{
    TFrmRelacionaReenvio janela(dm_, this);
    janela.exec();
}
