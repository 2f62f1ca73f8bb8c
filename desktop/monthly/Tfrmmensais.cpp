/*
 * Lets the user pick month, package type, entity and documents, then runs the XML generation and
 * opens the related windows. The rules about what may be ticked live in escolhas_: a handler
 * passes the user's change to it and aplicaEscolhas() copies the resulting state back to the
 * widgets. The entity code is kept apart in entidade_, because the name on screen is only a label.
 * When the run starts, pedido() gathers all this into one request for the data module, which
 * dmMensais() creates on first use and aoFechar() drops.
 */
#include "desktop/monthly/Tfrmmensais.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/common/AppException.h"
#include "desktop/common/ListaDeItens.h"
#include "desktop/common/TelaQt.h"
#include "desktop/controls/TEvTimeEdit.h"
#include "desktop/loader/TFrmCarregaXML.h"
#include "desktop/lookups/TFrmPesquisaEmpresa.h"
#include "desktop/monthly/TFrmArmazenado.h"
#include "desktop/monthly/conciliacao/TFrmContaConciliacao.h"
#include "desktop/pension/TFrmCadDParc.h"
#include "desktop/pension/TFrmCadDREI.h"
#include "desktop/pension/TFrmCadDRPA.h"
#include "desktop/pension/TFrmMovDParc.h"
#include "desktop/pension/TFrmRIRPP.h"
#include "desktop/reports/ImprimeErros.h"
#include "desktop/tools/reenvio/TFrmReenvioEntidade.h"
#include "desktop/tools/reenvio/TfrmReenvio.h"
#include "monthly/CargaXmlAnoAnterior.h"
#include "monthly/cadastros/VerificacoesCadastroPadrao.h"
#include "settings/Dialogos.h"
#include "settings/Sessao.h"

using audesp::DocumentoMensal;
using audesp::DocumentoPrevidencia;

namespace {

QString q(const std::string& texto) { return QString::fromStdString(texto); }

// The position gives the month number: index 0 is month 1, index 12 the partial closing (13) and
// index 13 the final closing (14). Reordering the list would change the month sent in the request.
const char* const Meses[] = {"Janeiro",
                             "Fevereiro",
                             "Março",
                             "Abril",
                             "Maio",
                             "Junho",
                             "Julho",
                             "Agosto",
                             "Setembro",
                             "Outubro",
                             "Novembro",
                             "Dezembro",
                             "13º Encerramento Parcial",
                             "14º Encerramento Final"};

struct CaixaPrevidencia {
    const char* nome;
    const char* texto;
};
// Indexed by the numeric value of DocumentoPrevidencia, so the rows must follow the order of that
// enumeration and cover all its values.
const CaixaPrevidencia CaixasPrevidencia[] = {
    {"ckcadfundo", "Cadastro dos Fundos de Invest."}, {"ckmovfundo", "Movimento dos Fundos de Invest."},
    {"ckRecFundo", "Receita Previdênciaria (DRPA)"},  {"CKRENT", "Rentabilidade Investimentos (DREI)"},
    {"CkCadParc", "Cadastro Parcelamento com RPPS"},  {"CkMovParc", "Movimento Parcelamento com RPPS"},
};

// Asks the steps about each monthly document once, giving escolhas_ a fixed table indexed by
// document number.
std::array<bool, audesp::QuantidadeDocumentosMensais> disponiveis(const audesp::EtapasMensais& etapas)
{
    std::array<bool, audesp::QuantidadeDocumentosMensais> sim{};
    for (int d = 0; d < audesp::QuantidadeDocumentosMensais; ++d)
        sim[static_cast<std::size_t>(d)] = etapas.disponivel(static_cast<DocumentoMensal>(d));
    return sim;
}

std::size_t indice(DocumentoPrevidencia d) { return static_cast<std::size_t>(d); }

// A pension statement or instalment window on the window's entity (its code as an integer).
template <class Janela>
void AbreDeclaracao(QWidget* pai, const std::string& entidade)
{
    Janela janela(pai);
    // The entity has to be set before exec(), which returns only when the window closes.
    janela.LEmpresa = static_cast<int>(audesp::data::inteiroDe(audesp::db::Value{entidade}));
    janela.exec();
}

}  // namespace

// escolhas_ is built from etapas_, not from the parameter, which has already been moved from.
// Members are initialised in the order of their declaration, so etapas_ has to be declared first.
Tfrmmensais::Tfrmmensais(audesp::TDM& dm, audesp::EtapasMensais etapas, QWidget* parent)
    : JanelaDeExecucao(Cancelamento::Permitido, parent), dm_(dm), etapas_(std::move(etapas)),
      escolhas_(disponiveis(etapas_), 0)
{
    setObjectName(QStringLiteral("frmmensais"));
    setWindowTitle(QStringLiteral("Movimentos Contábeis"));
    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* previdencia = menu->addMenu(QStringLiteral("Previdência"));
    previdencia->setObjectName(QStringLiteral("Previdencia1"));
    QAction* fundo = previdencia->addAction(QStringLiteral("Fundo de Investimento"));
    fundo->setObjectName(QStringLiteral("FundodeInvestimento1"));
    connect(fundo, &QAction::triggered, this, guardSlot([this] {
                TFrmRIRPP movimentos(this);
                movimentos.exec();
            }));
    QAction* drpa = previdencia->addAction(QStringLiteral("Receitas Previdênciarias (DRPA)"));
    drpa->setObjectName(QStringLiteral("ReceitasPrevidenciarias1"));
    // entidade_ is read when the action is triggered, so the window opens on the entity chosen at
    // that moment.
    connect(drpa, &QAction::triggered, this, guardSlot([this] { AbreDeclaracao<TFrmCadDRPA>(this, entidade_); }));
    QAction* drei = previdencia->addAction(QStringLiteral("Rentabilidade de Investimentos (DREI)"));
    drei->setObjectName(QStringLiteral("RentabilidadeInvestimentos1"));
    connect(drei, &QAction::triggered, this, guardSlot([this] { AbreDeclaracao<TFrmCadDREI>(this, entidade_); }));
    QMenu* parcelamento = previdencia->addMenu(QStringLiteral("Parcelamento com RPPS"));
    parcelamento->setObjectName(QStringLiteral("ParcelamentocomRPPS1"));
    QAction* cadastro = parcelamento->addAction(QStringLiteral("Cadastro"));
    cadastro->setObjectName(QStringLiteral("CadastroParcelamento1"));
    connect(cadastro, &QAction::triggered, this, guardSlot([this] { AbreDeclaracao<TFrmCadDParc>(this, entidade_); }));
    QAction* movimento = parcelamento->addAction(QStringLiteral("Movimento"));
    movimento->setObjectName(QStringLiteral("MovimentoParcelamento1"));
    connect(movimento, &QAction::triggered, this, guardSlot([this] { AbreDeclaracao<TFrmMovDParc>(this, entidade_); }));
    layout->setMenuBar(menu);
    layout->addWidget(Faixa(QStringLiteral("Gerar Arquivos XML - Movimentos Contabeis"), "lblTitulo", this));
    // The three parts append to the window's layout, so the order of these calls is their order
    // from top to bottom. montaEscolhas() must come first also because aplicaEscolhas() needs
    // widgets from both it and montaDocumentos().
    montaEscolhas(this);
    montaDocumentos(this);
    montaExecucao(this);

    // The run's load of the previous exercise's final closing shows the loader over this window.
    audesp::InstalaJanelaAnoAnterior(etapas_, [this](audesp::TdmMensais& m) {
        TFrmCarregaXML carga(m.DM(), audesp::carga::ModoCarga::AnoAnterior, this);
        carga.exibeModal();
    });

    // Kept as a replaceable function: the entity panel calls whatever is stored here at the time
    // of the search, and takes an empty function as no choice.
    pesquisaEntidade = [this] {
        return TFrmPesquisaEmpresa::Escolhe(this, audesp::TdmMensais::SqlPesquisaEntidades());
    };
}

Tfrmmensais::~Tfrmmensais() = default;

void Tfrmmensais::montaEscolhas(QWidget* pai)
{
    auto* grade = new QGridLayout;
    RzMes = new QComboBox(pai);
    RzMes->setObjectName(QStringLiteral("RzMes"));
    for (const char* m : Meses) RzMes->addItem(QString::fromUtf8(m));
    RzMes->setMaxVisibleItems(14);
    // Nothing is chosen at first, so mes() gives 0 until the user picks a month.
    RzMes->setCurrentIndex(-1);
    COMBOTIPO = new QComboBox(pai);
    COMBOTIPO->setObjectName(QStringLiteral("COMBOTIPO"));
    COMBOTIPO->addItems({QStringLiteral("BALANCETE-ISOLADO"), QStringLiteral("BALANCETE-CONJUNTO")});
    COMBOTIPO->setCurrentIndex(-1);
    grade->addWidget(new QLabel(QStringLiteral("Mês de Referência"), pai), 0, 0);
    grade->addWidget(RzMes, 1, 0);
    grade->addWidget(new QLabel(QStringLiteral("Tipo de Pacote a ser gerado"), pai), 0, 1);
    grade->addWidget(COMBOTIPO, 1, 1);

    // The panel receives two functions: one resolves a typed code through the data module, the
    // other opens the search. Its results come back through aoConferir and aoEscolher below.
    PnEntidade = new EscolhaEntidade([this](const std::string& codigo) { return dmMensais().EntidadeAudesp(codigo); },
                                     [this] { return pesquisaEntidade ? pesquisaEntidade() : std::nullopt; }, pai);
    PnEntidade->setObjectName(QStringLiteral("PnEntidade"));
    // A code that matches no entity arrives as an empty optional, and defineEntidade() then clears
    // the former choice instead of leaving it in force.
    PnEntidade->aoConferir = [this](const std::optional<EscolhaEntidade::Entidade>& entidade) {
        defineEntidade(entidade, true);
    };
    // Only the text and the code change here; whether pnlNENTIDADE is visible stays as it was.
    PnEntidade->aoEscolher = [this](const EscolhaEntidade::Entidade& entidade) {
        NENTIDADE->setText(q(entidade.texto()));
        entidade_ = entidade.codigo;
    };
    editempresa = PnEntidade->edit();
    btnconsultaPre = PnEntidade->botao();
    labelempresa = PnEntidade->rotulo();
    // Stays hidden until COMBOTIPOChange() finds an isolated package with more than one entity to
    // choose from.
    PnEntidade->hide();
    grade->addWidget(PnEntidade, 1, 2);

    pnlNENTIDADE = new QFrame(pai);
    pnlNENTIDADE->setObjectName(QStringLiteral("pnlNENTIDADE"));
    auto* nome = new QHBoxLayout(pnlNENTIDADE);
    NENTIDADE = new QLabel(pnlNENTIDADE);
    NENTIDADE->setObjectName(QStringLiteral("NENTIDADE"));
    nome->addWidget(NENTIDADE);
    pnlNENTIDADE->hide();
    grade->addWidget(pnlNENTIDADE, 1, 3);
    grade->setColumnStretch(3, 1);

    pbtnConcilia = new QFrame(pai);
    pbtnConcilia->setObjectName(QStringLiteral("pbtnConcilia"));
    auto* concilia = new QHBoxLayout(pbtnConcilia);
    RzBitBtn1 = new QPushButton(QStringLiteral("Conciliação Bancária"), pbtnConcilia);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    concilia->addWidget(RzBitBtn1);
    pbtnConcilia->hide();
    grade->addWidget(pbtnConcilia, 1, 4);
    connect(RzBitBtn1, &QPushButton::clicked, this, guardSlot([this] { RzBitBtn1Click(); }));

    pbtnxml = new QFrame(pai);
    pbtnxml->setObjectName(QStringLiteral("pbtnxml"));
    auto* xml = new QHBoxLayout(pbtnxml);
    RzBitBtn2 = new QPushButton(QStringLiteral("Carrega XML Entidades"), pbtnxml);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    xml->addWidget(RzBitBtn2);
    grade->addWidget(pbtnxml, 1, 5);
    connect(RzBitBtn2, &QPushButton::clicked, this, guardSlot([this] { RzBitBtn2Click(); }));

    pbtnreenvio = new QFrame(pai);
    pbtnreenvio->setObjectName(QStringLiteral("pbtnreenvio"));
    auto* reenvio = new QHBoxLayout(pbtnreenvio);
    RzBitBtn3 = new QPushButton(QStringLiteral("Reenvio de Cadastros"), pbtnreenvio);
    RzBitBtn3->setObjectName(QStringLiteral("RzBitBtn3"));
    reenvio->addWidget(RzBitBtn3);
    grade->addWidget(pbtnreenvio, 1, 6);
    connect(RzBitBtn3, &QPushButton::clicked, this, guardSlot([this] { RzBitBtn3Click(); }));
    // The cast relies on the constructor having installed a QVBoxLayout; montaDocumentos() and
    // montaExecucao() rely on the same.
    static_cast<QVBoxLayout*>(layout())->addLayout(grade);

    // Connected only after the lists are filled and reset to -1. Adding the first item to an empty
    // combo box changes its index, and the handler would then reach RzCheckList1 before
    // montaDocumentos() has created it.
    connect(COMBOTIPO, &QComboBox::currentIndexChanged, this, guardSlot([this] { COMBOTIPOChange(); }));
    connect(RzMes, &QComboBox::currentIndexChanged, this, guardSlot([this] { RzMesChange(); }));
}

void Tfrmmensais::montaDocumentos(QWidget* pai)
{
    auto* caixa = static_cast<QVBoxLayout*>(layout());
    caixa->addWidget(Faixa(QStringLiteral("Balancetes Mensais"), "lblBalancetes", pai));
    auto* linha = new QHBoxLayout;
    RzCheckList1 = new QListWidget(pai);
    RzCheckList1->setObjectName(QStringLiteral("RzCheckList1"));
    RzCheckList1->setMaximumHeight(110);
    for (int d = 0; d < audesp::QuantidadeDocumentosMensais; ++d) {
        // Unavailable documents get no row, so a row number is not a document number: if document
        // 2 is skipped, document 3 sits in row 2. The number d is therefore given as the item's
        // key, and item() searches by it.
        if (!etapas_.disponivel(static_cast<DocumentoMensal>(d))) continue;
        AdicionaItemMarcavel(*RzCheckList1, q(audesp::TipoMensal(static_cast<DocumentoMensal>(d)).tipo), d);
    }
    linha->addWidget(RzCheckList1, 1);
    auto* previdencia = new QGridLayout;
    for (int p = 0; p < audesp::QuantidadeDocumentosPrevidencia; ++p) {
        const auto documento = static_cast<DocumentoPrevidencia>(p);
        if (!etapas_.disponivel(documento)) continue;
        auto* c = new QCheckBox(QString::fromUtf8(CaixasPrevidencia[p].texto), pai);
        c->setObjectName(QLatin1String(CaixasPrevidencia[p].nome));
        c->hide();
        // Fills columns of three: p = 4 goes to row 1, column 1. The place depends on p alone, so
        // an unavailable document leaves a gap and the others do not move.
        previdencia->addWidget(c, p % 3, p / 3);
        caixas_[static_cast<std::size_t>(p)] = c;
        // clicked comes from the user's action and not from setChecked(), so aplicaEscolhas() can
        // update the box without starting the rule again.
        connect(c, &QCheckBox::clicked, this, guardSlot([this, documento] { caixaPrevidenciaClicada(documento); }));
    }
    linha->addLayout(previdencia);
    caixa->addLayout(linha);
    // Connected after the rows are added, because itemChanged also reports changes made by the
    // program.
    connect(RzCheckList1, &QListWidget::itemChanged, this,
            guardSlot([this](QListWidgetItem* i) { RzCheckList1Change(i); }));
}

void Tfrmmensais::montaExecucao(QWidget* pai)
{
    evfim = new TEvTimeEdit(pai);
    evfim->setObjectName(QStringLiteral("evfim"));
    evfim->setStyleSheet(QStringLiteral("color: red;"));
    evfim->setMaximumWidth(90);
    // With this policy a right click on evfim lists its actions, which is how the user reaches
    // Criarxmlparcialmente1.
    evfim->setContextMenuPolicy(Qt::ActionsContextMenu);
    Criarxmlparcialmente1 = new QAction(QStringLiteral("Criar xml parcialmente"), evfim);
    Criarxmlparcialmente1->setObjectName(QStringLiteral("Criarxmlparcialmente1"));
    evfim->addAction(Criarxmlparcialmente1);
    evinicio = new TEvTimeEdit(pai);
    evinicio->setObjectName(QStringLiteral("evinicio"));
    evinicio->hide();
    evtime = new TEvTimeEdit(pai);
    evtime->setObjectName(QStringLiteral("evtime"));
    evtime->hide();

    panelParte = new QFrame(pai);
    panelParte->setObjectName(QStringLiteral("panelParte"));
    auto* linhaPartes = new QHBoxLayout(panelParte);
    for (int p = 0; p < 7; ++p) {
        auto* parte = new QCheckBox(QStringLiteral("Parte %1").arg(p + 1), panelParte);
        parte->setObjectName(p == 6 ? QStringLiteral("Check7") : QStringLiteral("check%1").arg(p + 1));
        // All parts start ticked and the panel starts hidden, so a user who never opens it asks
        // for the full set.
        parte->setChecked(true);
        linhaPartes->addWidget(parte);
        partes[static_cast<std::size_t>(p)] = parte;
    }
    panelParte->hide();

    PainelDaExecucao::Opcoes opcoes;
    opcoes.linhaDeBotoes = {evfim, evinicio, evtime, panelParte};
    opcoes.inicio = evinicio;
    opcoes.partes = partes;
    // montaPainel() has to come before the connections below: this class does not create BitBtn1
    // or btngerar itself. opcoes is moved from here and must not be used again.
    auto* painel = montaPainel(std::move(opcoes));

    auto* caixa = static_cast<QVBoxLayout*>(layout());
    caixa->addWidget(painel, 1);
    DIR = new QStatusBar(pai);
    DIR->setObjectName(QStringLiteral("DIR"));
    DIR->setSizeGripEnabled(false);
    caixa->addWidget(DIR);

    connect(BitBtn1, &QPushButton::clicked, this, guardSlot([this] { BitBtn1Click(); }));
    connect(btngerar, &QPushButton::clicked, this, guardSlot([this] { btngerarClick(); }));
    connect(&tela(), &TelaQt::tempoMudou, this, guardSlot([this] { Timer1Timer(); }));
    connect(Criarxmlparcialmente1, &QAction::triggered, this, guardSlot([this] { Criarxmlparcialmente1Click(); }));
}

// Builds the data module on first use and wires its screen, stored-month dialog and checks before
// handing it out. Other methods should go through this function, since dmMensais_ is null before
// the first use and again after aoFechar().
audesp::TdmMensais& Tfrmmensais::dmMensais()
{
    if (!dmMensais_) {
        dmMensais_ = std::make_unique<audesp::TdmMensais>(dm_, etapas_);
        dmMensais_->tela = &tela();
        dmMensais_->Armazenado = std::make_shared<DialogoArmazenadoQt>(dm_, this);
        dmMensais_->Verificacoes = std::make_shared<audesp::VerificacoesCadastroPadrao>();
    }
    return *dmMensais_;
}

// Gives null for a document that has no row in the list, so callers test the result.
QListWidgetItem* Tfrmmensais::item(DocumentoMensal documento) const
{
    return ItemDaChave(*RzCheckList1, static_cast<int>(documento));
}

// Gives null for a pension document that is not available, as montaDocumentos() makes no box for
// it.
QCheckBox* Tfrmmensais::caixa(DocumentoPrevidencia documento) const { return caixas_[indice(documento)]; }

void Tfrmmensais::showEvent(QShowEvent* evento)
{
    dmMensais();
    FormActivate();
    QWidget::showEvent(evento);
}

void Tfrmmensais::changeEvent(QEvent* evento)
{
    // Refreshes the exercise and output folder whenever the window becomes active again. The test
    // of dmMensais_ matters: FormActivate() would otherwise create the module anew for a window
    // already closed or not yet shown.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && dmMensais_) FormActivate();
    QWidget::changeEvent(evento);
}

// The module is released on closing; the next call of dmMensais() builds a fresh one.
void Tfrmmensais::aoFechar() { dmMensais_.reset(); }

void Tfrmmensais::FormActivate()
{
    audesp::TdmMensais& m = dmMensais();
    const std::string exercicio = m.AtivaExercicio();
    // An exercise that is not a number becomes 0.
    exercicio_ = audesp::StrToIntDef(exercicio, 0);
    escolhas_.defineExercicio(exercicio_);
    DIR->showMessage(QStringLiteral(" Salvar XML em \"") + q(m.PastaSaida(exercicio)) + QStringLiteral("\""));
}

// Turns the list position into the month number: index 2 (Março) gives 3, the final closing gives
// 14 and no selection gives 0.
int Tfrmmensais::mes() const { return RzMes->currentIndex() + 1; }

// Copies the state of escolhas_ to the list, the pension boxes and the reconciliation button. It
// never reads the widgets, so a change by the user must reach escolhas_ first or it is overwritten
// here.
void Tfrmmensais::aplicaEscolhas()
{
    // setFlags() and setCheckState() both raise itemChanged; without the blocker each row written
    // would enter RzCheckList1Change() as if the user had changed it.
    QSignalBlocker bloqueio(RzCheckList1);
    for (int d = 0; d < audesp::QuantidadeDocumentosMensais; ++d) {
        const auto documento = static_cast<DocumentoMensal>(d);
        QListWidgetItem* i = item(documento);
        if (!i) continue;
        // Only the enabled bit is switched, which leaves the item's other flags intact.
        i->setFlags(escolhas_.habilitado(documento) ? (i->flags() | Qt::ItemIsEnabled)
                                                    : (i->flags() & ~Qt::ItemIsEnabled));
        i->setCheckState(escolhas_.marcado(documento) ? Qt::Checked : Qt::Unchecked);
    }
    for (int p = 0; p < audesp::QuantidadeDocumentosPrevidencia; ++p) {
        const auto documento = static_cast<DocumentoPrevidencia>(p);
        if (QCheckBox* c = caixa(documento)) {
            QSignalBlocker semSinal(c);
            c->setChecked(escolhas_.marcada(documento));
            c->setVisible(escolhas_.mostraPrevidencia());
        }
    }
    pbtnConcilia->setVisible(escolhas_.mostraConciliacao());
}

void Tfrmmensais::limpaEntidade()
{
    pnlNENTIDADE->hide();
    NENTIDADE->clear();
    entidade_.clear();
}

// Sets label and code together, so that the name shown and the entity sent agree. No entity means
// clearing both. mostraPainel is false when the search panel already shows the name.
void Tfrmmensais::defineEntidade(const std::optional<EscolhaEntidade::Entidade>& entidade, bool mostraPainel)
{
    if (!entidade) {
        limpaEntidade();
        return;
    }
    pnlNENTIDADE->setVisible(mostraPainel);
    NENTIDADE->setText(q(entidade->texto()));
    entidade_ = entidade->codigo;
}

// The former entity is cleared before the new package is handled, so none survives the change.
// Index 0 is the isolated package and 1 the joint one; with no selection (-1) the entity simply
// stays empty.
void Tfrmmensais::COMBOTIPOChange()
{
    audesp::TdmMensais& m = dmMensais();
    escolhas_.escolhePacote(COMBOTIPO->currentIndex());
    limpaEntidade();
    aplicaEscolhas();
    if (COMBOTIPO->currentIndex() == 0) {
        // Paints the new ticks and handles waiting events before the entity queries, which keep
        // this thread busy.
        RzCheckList1->repaint();
        QCoreApplication::processEvents();
        const bool varias = m.QuantidadeEntidadesAudesp() > 1;
        const auto cliente = m.EntidadeDoCliente();
        if (varias) {
            PnEntidade->show();
            // With several entities the client's own is the starting proposal, and it is already
            // in force: the user need not touch the search panel to have a valid code.
            defineEntidade(cliente, false);
            editempresa->setText(cliente ? q(cliente->codigo) : QString());
            labelempresa->setText(cliente ? q(cliente->nome) : QString());
        } else {
            defineEntidade(cliente, true);
        }
    } else if (COMBOTIPO->currentIndex() == 1) {
        // The joint package offers no choice: the search fields are emptied and hidden, and the
        // client's entity is used.
        editempresa->clear();
        labelempresa->clear();
        PnEntidade->hide();
        RzCheckList1->repaint();
        QCoreApplication::processEvents();
        defineEntidade(m.EntidadeDoCliente(), true);
    }
}

void Tfrmmensais::RzMesChange()
{
    escolhas_.escolheMes(mes());
    aplicaEscolhas();
}

void Tfrmmensais::RzCheckList1Change(QListWidgetItem* mudou)
{
    if (aplicandoRegras_ || !mudou) return;
    // Stays set until the method returns, including while the message is open, so changes to the
    // list in that time do not apply the rules a second time.
    QScopedValueRollback<bool> guarda(aplicandoRegras_, true);
    for (int d = 0; d < audesp::QuantidadeDocumentosMensais; ++d) {
        const auto documento = static_cast<DocumentoMensal>(d);
        // The signal delivers only the item, so the document is found by comparing it with the
        // item of each one.
        if (item(documento) != mudou) continue;
        const auto mensagem = escolhas_.mudaItem(documento, mudou->checkState() == Qt::Checked);
        // One change can alter other documents, or be turned down, so the whole list is rewritten
        // and not just this row. It happens before the message, which then appears over the final
        // state.
        aplicaEscolhas();
        if (mensagem) audesp::MostraMensagem(*mensagem, audesp::TipoDialogo::mtCustom, audesp::Botoes::OK());
        return;
    }
}

void Tfrmmensais::caixaPrevidenciaClicada(DocumentoPrevidencia documento)
{
    QCheckBox* c = caixa(documento);
    if (!c) return;
    const auto mensagem = escolhas_.mudaCaixa(documento, c->isChecked());
    // Here the message comes first: while it is open the box still shows what the user clicked,
    // and aplicaEscolhas() then sets it to what the rules decided.
    if (mensagem) audesp::MostraMensagem(*mensagem, audesp::TipoDialogo::mtInformation, audesp::Botoes::OK());
    aplicaEscolhas();
}

void Tfrmmensais::editempresaExit() { PnEntidade->confere(); }

void Tfrmmensais::btnconsultaPreClick() { PnEntidade->pesquisa(); }

// Takes a snapshot of the choices for one run. Documents come from escolhas_, not from the ticks
// on screen, and only if they have a row or box in this window. They are listed in the order of
// their enumeration, whatever the order of the clicks.
audesp::PedidoMensal Tfrmmensais::pedido() const
{
    audesp::PedidoMensal p;
    p.mes = RzMes->currentIndex() + 1;
    p.textoMes = RzMes->currentText().toStdString();
    p.pacote = COMBOTIPO->currentIndex();
    p.textoPacote = COMBOTIPO->currentText().toStdString();
    // An empty or non-numeric code goes into the request as entity 0.
    p.entidade = audesp::StrToIntDef(entidade_, 0);
    // The parts are read from the boxes even when panelParte is hidden, so unticking some and
    // hiding the panel still limits the run.
    for (std::size_t parte = 0; parte < partes.size(); ++parte) p.partes[parte] = partes[parte]->isChecked();
    for (int d = 0; d < audesp::QuantidadeDocumentosMensais; ++d)
        if (item(static_cast<DocumentoMensal>(d)) && escolhas_.marcado(static_cast<DocumentoMensal>(d)))
            p.documentos.push_back(static_cast<DocumentoMensal>(d));
    for (int d = 0; d < audesp::QuantidadeDocumentosPrevidencia; ++d) {
        const auto documento = static_cast<DocumentoPrevidencia>(d);
        if (caixa(documento) && escolhas_.marcada(documento)) p.previdencia.push_back(documento);
    }
    return p;
}

void Tfrmmensais::btngerarClick()
{
    audesp::TdmMensais& m = dmMensais();
    // The reference is stored before the run so that the error report names the month that was
    // generated, even if the user selects another one afterwards.
    referencia_ = RzMes->currentText() + QStringLiteral("/") + q(m.Cliente().exercicio);
    executa([&] { m.GerarXML(pedido()); });
}

void Tfrmmensais::BtnCancelarClick() { tela().pedeCancelamento(); }

void Tfrmmensais::Timer1Timer()
{
    const QDateTime agora = QDateTime::currentDateTime();
    // Shows the elapsed seconds as a time of day, starting over after 24 hours: 90061 seconds
    // leave 3661, shown as 01:01:01.
    evfim->setTimeValue(QDateTime(agora.date(), QTime(0, 0).addSecs(tela().decorrido() % 86400)));
    evtime->setTimeValue(agora);
}

// Hiding the panel keeps the ticks as they are; it does not turn the full set back on.
void Tfrmmensais::Criarxmlparcialmente1Click() { panelParte->setVisible(!panelParte->isVisible()); }

void Tfrmmensais::imprimeErros(const QString& arquivo)
{
    // Before the first run there is no stored reference, so it is put together from the month now
    // selected and the client's exercise.
    const QString referencia = referencia_.isEmpty()
                                   ? RzMes->currentText() + QStringLiteral("/") + q(dmMensais().Cliente().exercicio)
                                   : referencia_;
    ImprimeErros(dm_, tela().textoMemo(), referencia.toStdString(), arquivo);
}

void Tfrmmensais::BitBtn1Click() { imprimeErros(); }

void Tfrmmensais::RzBitBtn1Click()
{
    TFrmContaConciliacao janela(dm_, this);
    janela.ENTIDADE = entidade_;
    // The month goes as text filled to two digits: 3 becomes "03", while 13 stays as it is.
    janela.MES = audesp::PreencheZeros(2, std::to_string(mes()));
    janela.exec();
}

void Tfrmmensais::RzBitBtn2Click()
{
    TFrmCarregaXML janela(dm_, audesp::carga::ModoCarga::Normal, this);
    janela.exibeModal();
}

void Tfrmmensais::RzBitBtn3Click()
{
    // The joint package uses the resend by entity, which takes a position counted from 0: month 3
    // gives 2. No month selected gives 0 - 1 = -1, the same value as for the final closing. Any
    // other package state opens the general resend window.
    if (COMBOTIPO->currentIndex() == 1) {
        // The resend's months are the twelve and the closing ("13"); the final closing has none.
        TFrmReenvioEntidade::Exibe(dm_, this, mes() <= audesp::QuantidadeMesesReenvioEntidade ? mes() - 1 : -1);
        return;
    }
    TfrmReenvio janela(dm_, this);
    janela.exec();
}
