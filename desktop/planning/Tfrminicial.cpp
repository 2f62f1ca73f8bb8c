/*
 * Builds and drives the window that gathers the choices of a planning run and starts it. The
 * constructor lays out the choices first and the run panel below them, then user actions arrive
 * through slots wrapped in guardSlot. The package combo governs the rest: changing it clears the
 * item marks and shows or hides the period box. Pressing the generate button turns the current
 * widgets into a request with pedido() and hands it to an ExecucaoPlanejamento, which calls back
 * through mostraBotaoGerar and foca.
 */
#include "desktop/planning/Tfrminicial.h"

#include "desktop/planning/TFrmVisualizaPlanejamento.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Texto.h"
#include "data/TDM.h"
#include "desktop/common/AppException.h"
#include "desktop/common/ListaDeItens.h"
#include "desktop/common/TelaQt.h"
#include "desktop/planning/TFrmCadPlanej.h"
#include "desktop/reports/ImprimeErros.h"
#include "run/PonteTela.h"
#include "settings/Sessao.h"

namespace {

QString q(const std::string& texto) { return QString::fromStdString(texto); }

}  // namespace

// UmPorIndice filters the declared items before anything reads them, because the list uses
// `indice` as its key and item() looks entries up by it. The vertical layout has to exist before
// montaEscolhas and montaExecucao, since both cast layout() to QVBoxLayout and append to it; their
// call order is the order on screen.
Tfrminicial::Tfrminicial(audesp::TDM& dm, std::vector<audesp::ItemPlanejamento> itens, QWidget* parent)
    : JanelaDeExecucao(Cancelamento::Permitido, parent), dm_(dm), itens_(audesp::UmPorIndice(std::move(itens))),
      dmInicial_(std::make_unique<audesp::TdmInicial>(dm))
{
    setObjectName(QStringLiteral("frminicial"));
    setWindowTitle(QStringLiteral("Peças do Planejamento"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Faixa(QStringLiteral("Gerar Arquivos XML - Planejamento"), "lblTitulo", this));
    montaEscolhas();
    montaExecucao();
}

Tfrminicial::~Tfrminicial() = default;

void Tfrminicial::montaEscolhas()
{
    auto* linha = new QHBoxLayout;
    auto* pacote = new QVBoxLayout;
    pacote->addWidget(new QLabel(QStringLiteral("Tipo de Pacote a ser gerado"), this));
    COMBOTIPO = new QComboBox(this);
    COMBOTIPO->setObjectName(QStringLiteral("COMBOTIPO"));
    COMBOTIPO->addItems({QStringLiteral("INICIAL"), QStringLiteral("ATUALIZADO")});
    // No package is preselected: index -1 is what RzCheckList1Change tests to warn the user, and
    // pedido() passes it on unchanged.
    COMBOTIPO->setCurrentIndex(-1);
    pacote->addWidget(COMBOTIPO);
    linha->addLayout(pacote);

    panel_mes = new QGroupBox(QStringLiteral("Referência"), this);
    panel_mes->setObjectName(QStringLiteral("panel_mes"));
    auto* mes = new QVBoxLayout(panel_mes);
    RzMes = new QComboBox(panel_mes);
    RzMes->setObjectName(QStringLiteral("RzMes"));
    RzMes->addItems({QStringLiteral("01 - QUADRIMESTRE"), QStringLiteral("02 - QUADRIMESTRE"),
                     QStringLiteral("03 - QUADRIMESTRE")});
    RzMes->setCurrentIndex(-1);
    mes->addWidget(RzMes);
    panel_mes->hide();
    linha->addWidget(panel_mes);

    PREENVIO = new QFrame(this);
    PREENVIO->setObjectName(QStringLiteral("PREENVIO"));
    auto* reenvio = new QHBoxLayout(PREENVIO);
    RzBitBtn3 = new QPushButton(QStringLiteral("Envio de Cadastros"), PREENVIO);
    RzBitBtn3->setObjectName(QStringLiteral("RzBitBtn3"));
    // A new dialog is built for each click on the window's own data module, and exec() holds this
    // slot until it closes.
    connect(RzBitBtn3, &QPushButton::clicked, this, guardSlot([this] {
                TFrmCadPlanej selecao(*dmInicial_, this);
                selecao.exec();
            }));
    reenvio->addWidget(RzBitBtn3);
    PREENVIO->hide();
    linha->addWidget(PREENVIO);
    linha->addStretch();
    static_cast<QVBoxLayout*>(layout())->addLayout(linha);

    static_cast<QVBoxLayout*>(layout())->addWidget(Faixa(QStringLiteral("Planejamento"), "lblPlanejamento", this));
    RzCheckList1 = new QListWidget(this);
    RzCheckList1->setObjectName(QStringLiteral("RzCheckList1"));
    // Pointers are sorted rather than the items, so itens_ keeps the order in which it is later
    // handed to the run. Indices 3, 0, 4 would be listed as 0, 3, 4, each entry carrying its
    // `indice` as key.
    std::vector<const audesp::ItemPlanejamento*> ordem;
    for (const auto& i : itens_) ordem.push_back(&i);
    std::sort(ordem.begin(), ordem.end(), [](auto* a, auto* b) { return a->indice < b->indice; });
    for (const audesp::ItemPlanejamento* i : ordem) AdicionaItemMarcavel(*RzCheckList1, q(i->titulo), i->indice);
    RzCheckList1->setMaximumHeight(110);
    static_cast<QVBoxLayout*>(layout())->addWidget(RzCheckList1);

    // Connected after the combo and the list are filled, so that filling them does not run the
    // handlers, which touch widgets such as PREENVIO.
    connect(COMBOTIPO, &QComboBox::currentIndexChanged, this, guardSlot([this](int) { COMBOTIPOChange(); }));
    connect(RzCheckList1, &QListWidget::itemChanged, this,
            guardSlot([this](QListWidgetItem* mudou) { RzCheckList1Change(mudou); }));
}

void Tfrminicial::montaExecucao()
{
    RzBitBtn1 = new QPushButton(QStringLiteral("&Visualizar Arquivos Planejamento"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    connect(RzBitBtn1, &QPushButton::clicked, this, guardSlot([this] {
                // Client and year are read from the session at the click, so the viewer starts in
                // the folder that matches the session at that moment.
                audesp::Sessao& sessao = dmInicial_->sessaoDoModulo();
                const std::string pasta =
                    sessao.Audesp().DiretorioXml(sessao.CNPJCliente, std::to_string(sessao.AnoExercicio));
                TFrmVisualizaPlanejamento visualiza(this, QString::fromStdString(pasta));
                visualiza.exec();
            }));

    PainelDaExecucao::Opcoes opcoes;
    opcoes.rotuloDosErros = false;
    opcoes.barraTotal = false;  // the run's overall bar, which this window does not show
    opcoes.linhaDeBotoes = {RzBitBtn1};
    auto* painel = montaPainel(std::move(opcoes));
    // The inherited widgets used from here on are touched only after montaPainel has returned.
    RzPageControl1->setCurrentIndex(0);
    lstArqs->setColumnWidth(2, 400);
    progresso = Progresso;
    progresso->setObjectName(QStringLiteral("progresso"));
    static_cast<QVBoxLayout*>(layout())->addWidget(painel, 1);

    connect(BitBtn1, &QPushButton::clicked, this, guardSlot([this] { BitBtn1Click(); }));
    connect(btngerar, &QPushButton::clicked, this, guardSlot([this] { btngerarClick(); }));
}

QListWidgetItem* Tfrminicial::item(int indice) const { return ItemDaChave(*RzCheckList1, indice); }

// The period counts only for ATUALIZADO (index 1). With "02 - QUADRIMESTRE" chosen the request
// carries pacote 1 and quadrimestre 1, both zero-based; after a switch to INICIAL it carries 0 and
// -1, even though the hidden RzMes still holds the earlier choice.
audesp::PedidoPlanejamento Tfrminicial::pedido() const
{
    audesp::PedidoPlanejamento p;
    p.pacote = COMBOTIPO->currentIndex();
    p.quadrimestre = p.pacote == 1 ? RzMes->currentIndex() : -1;
    p.itens = ChavesMarcadas(*RzCheckList1);
    return p;
}

void Tfrminicial::COMBOTIPOChange()
{
    {
        // Without the blocker each cleared mark would emit itemChanged and run RzCheckList1Change.
        // As that handler is silenced here, PREENVIO has to be hidden explicitly below.
        QSignalBlocker bloqueio(RzCheckList1);
        for (int i = 0; i < RzCheckList1->count(); ++i) RzCheckList1->item(i)->setCheckState(Qt::Unchecked);
    }
    panel_mes->setVisible(COMBOTIPO->currentIndex() == 1);
    PREENVIO->hide();
}

void Tfrminicial::RzCheckList1Change(QListWidgetItem* mudou)
{
    if (!mudou) return;
    // The warning leaves the mark in place; choosing a package afterwards clears it through
    // COMBOTIPOChange, so items are marked again after the choice.
    if (COMBOTIPO->currentIndex() < 0 && mudou->checkState() == Qt::Checked) {
        tela().mensagem("Especifique primeiramente o tipo de pacote!", "Atenção", audesp::TipoDialogo::mtWarning);
        COMBOTIPO->showPopup();
        COMBOTIPO->setFocus();
    }
    // Looked up anew on each change, whichever item changed. item(4) is null when the program does
    // not build that item, and the button then stays hidden.
    QListWidgetItem* reenvio = item(4);
    PREENVIO->setVisible(reenvio && reenvio->checkState() == Qt::Checked);
}

void Tfrminicial::btngerarClick()
{
    // pedido() reads the widgets when the lambda runs, so the request reflects the choices at that
    // point. The window passes itself as the run's controls.
    executa([this] {
        audesp::PonteTela ponte(tela());
        audesp::ExecucaoPlanejamento execucao(*dmInicial_, pedido(), this, itens_);
        execucao.executa(ponte);
    });
}

void Tfrminicial::BtnCancelarClick() { tela().pedeCancelamento(); }

void Tfrminicial::mostraBotaoGerar(bool mostrar) { tela().mostraBotaoGerar(mostrar); }

void Tfrminicial::foca(Controle controle)
{
    switch (controle) {
    case Controle::ListaItens:
        RzCheckList1->setFocus();
        return;
    case Controle::TipoPacote:
        COMBOTIPO->setFocus();
        return;
    case Controle::Quadrimestre:
        RzMes->setFocus();
        return;
    }
}

void Tfrminicial::imprimeErros(const QString& arquivo) { ImprimeErros(dm_, tela().textoMemo(), {}, arquivo); }

void Tfrminicial::BitBtn1Click() { imprimeErros(); }
