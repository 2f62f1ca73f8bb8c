#include "desktop/tools/reenvio/TFrmReenvioEntidade.h"

#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Texto.h"
#include "data/TDM.h"
#include "desktop/common/AppException.h"
#include "desktop/common/TelaQt.h"
#include "desktop/loader/TFrmCarregaXML.h"
#include "desktop/lookups/TFrmPesquisaEmpresa.h"
#include "desktop/tools/reenvio/TFrmRelacionaReenvio.h"

namespace {

// Ends a local event loop when the window it watches is hidden (closed).
class FimAoEsconder : public QObject {
public:
    explicit FimAoEsconder(QEventLoop& laco) : laco_(laco) {}
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::Hide) laco_.quit();
        return false;
    }

private:
    QEventLoop& laco_;
};

// A top-level window over the middle of `pai` (a window inside the main window's workspace
// included), kept inside the available part of the screen.
void CentraSobre(QWidget& janela, const QWidget& pai)
{
    // The size the window shows with: its layout's minimum may be more than the size it was given.
    janela.resize(janela.size().expandedTo(janela.minimumSizeHint()));
    const QRect sobre(pai.mapToGlobal(QPoint(0, 0)), pai.size());
    QRect destino(QPoint(0, 0), janela.frameGeometry().size());
    destino.moveCenter(sobre.center());
    if (const QScreen* tela = pai.screen()) {
        const QRect livre = tela->availableGeometry();
        destino.moveLeft(
            std::clamp(destino.left(), livre.left(), std::max(livre.left(), livre.right() - destino.width())));
        destino.moveTop(
            std::clamp(destino.top(), livre.top(), std::max(livre.top(), livre.bottom() - destino.height())));
    }
    janela.move(destino.topLeft());
}

}  // namespace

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
    for (int mes = 0; mes < audesp::QuantidadeMesesReenvioEntidade; ++mes)
        RzMes->addItem(QString::fromStdString(audesp::MesDoReenvioEntidade(mes)));
    RzMes->setCurrentIndex(-1);
    escolhas->addWidget(new QLabel(QStringLiteral("Mês de Referência"), this), 0, 0);
    escolhas->addWidget(RzMes, 1, 0);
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
    PainelDaExecucao::Opcoes opcoes;
    opcoes.legenda = {{audesp::StatusArquivo::Erro, "Dados incorretos no arquivo XML"},
                      {audesp::StatusArquivo::Concluido, "Arquivo Gerado com Sucesso"},
                      {audesp::StatusArquivo::EmAndamento, "Arquivo sendo Preenchido"},
                      {audesp::StatusArquivo::Aviso, "Problemas ao Recuperar os Dados"}};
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
    janela.setWindowFlag(Qt::Window);
    janela.setWindowModality(Qt::ApplicationModal);
    if (mes >= 0 && mes < janela.RzMes->count()) janela.RzMes->setCurrentIndex(mes);
    if (pai) CentraSobre(janela, *pai);
    QEventLoop laco;
    FimAoEsconder fim(laco);
    janela.installEventFilter(&fim);
    janela.show();
    laco.exec();
}

audesp::PedidoReenvioEntidade TFrmReenvioEntidade::pedido() const
{
    return {RzMes->currentIndex(), PnEntidade->edit()->text().toStdString(), entidade_,
            PnEntidade->rotulo()->text().toStdString()};
}

void TFrmReenvioEntidade::btngerarClick()
{
    executa([this] {
        audesp::PonteTela ponte(tela());
        audesp::ExecucaoReenvioEntidade execucao(dm_, pedido());
        execucao.executa(ponte);
    });
}

void TFrmReenvioEntidade::RzBitBtn2Click()
{
    TFrmCarregaXML janela(dm_, audesp::carga::ModoCarga::Reenvio, this);
    janela.exec();
}

void TFrmReenvioEntidade::RzBitBtn3Click()
{
    TFrmRelacionaReenvio janela(dm_, this);
    janela.exec();
}
