/*
 * Builds the annual accounts window in code and turns its choices into a run request. The package
 * combo decides which entity panels show, and the entity then comes from the client's own record,
 * from a typed code or from the lookup; whichever path sets it stores it in entidade_, the value
 * that pedido hands to the engine. The run itself goes through the inherited executa, while the
 * engine shows and hides buttons through the window's overrides. The balance sheet print reads its
 * lines back from the same annual data module that served the run.
 */
#include "desktop/annual/TFrmAnual.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Texto.h"
#include "data/TDM.h"
#include "desktop/common/AppException.h"
#include "desktop/common/ConfereNaSaida.h"
#include "desktop/common/ListaDeItens.h"
#include "desktop/common/TelaQt.h"
#include "desktop/lookups/TFrmPesquisaEmpresa.h"
#include "desktop/reports/ImprimeErros.h"
#include "desktop/reports/ImprimeRelatorio.h"
#include "report/Definicao.h"
#include "report/FonteDados.h"
#include "run/PonteTela.h"

namespace {

// The engine's texts are UTF-8 std::string; fromStdString decodes them as such for Qt.
QString q(const std::string& texto) { return QString::fromStdString(texto); }

// The print of the balance sheets' log: a group per entity, a detail line per step line.
audesp::relatorio::Definicao RelatorioBalancos()
{
    using namespace audesp::relatorio;
    // The names here are a contract with BtnImpClick: the source "CdsImp" and the fields
    // "Entidade" and "Descr" must match what it defines, for they are tied by text alone.
    Definicao d;
    d.nome = "Relatorio";
    d.titulo = "Balanços";
    d.fonteDados = "CdsImp";
    Grupo g;
    g.nome = "GrupoEntidade";
    g.campo = "Entidade";
    g.cabecalho.altura = 8;
    g.cabecalho.adiciona({.tipo = TipoElemento::Campo,
                          .nome = "Entidade",
                          .largura = 190,
                          .altura = 7,
                          .campo = "Entidade",
                          .fonte = {14, true}});
    g.rodape.altura = 4;
    g.rodape.adiciona({.tipo = TipoElemento::Linha, .nome = "Linha", .largura = 197, .altura = 1});
    // The group is moved into the definition, so its header and footer must be complete by now; g
    // is not to be used after this.
    d.grupos.push_back(std::move(g));
    d.detalhe.altura = 6;
    d.detalhe.adiciona(
        {.tipo = TipoElemento::Campo, .nome = "Descr", .largura = 190, .altura = 5, .campo = "Descr", .fonte = {12}});
    return d;
}

}  // namespace

// The data module is created in the initialiser list because ComboTipoChange, the lookups and the
// run all use it without a null check.
TFrmAnual::TFrmAnual(audesp::TDM& dm, QWidget* parent)
    : JanelaDeExecucao(Cancelamento::Permitido, parent), dm_(dm), dmAuxiliar_(std::make_unique<audesp::TdmAuxiliar>(dm))
{
    setObjectName(QStringLiteral("FrmAnual"));
    setWindowTitle(QStringLiteral("Contas Anuais"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Faixa(QStringLiteral("Gerar Arquivos XML - Contas Anuais"), "lblTitulo", this));
    montaEscolhas();
    montaExecucao();
}

TFrmAnual::~TFrmAnual() = default;

// Adds its rows to the layout the constructor has just created, hence the casts of layout() to
// QVBoxLayout. The signals are connected at the end, so that filling the widgets runs none of the
// handlers.
void TFrmAnual::montaEscolhas()
{
    auto* linha = new QHBoxLayout;
    auto* pacote = new QVBoxLayout;
    pacote->addWidget(new QLabel(QStringLiteral("Tipo de Pacote a ser gerado"), this));
    ComboTipo = new QComboBox(this);
    ComboTipo->setObjectName(QStringLiteral("ComboTipo"));
    ComboTipo->addItems({QStringLiteral("ISOLADO"), QStringLiteral("CONJUNTO")});
    // Starts with no package chosen, as addItems would otherwise leave the first one selected.
    // Index 0 is ISOLADO and 1 is CONJUNTO, the numbers that ComboTipoChange and pedido rely on.
    ComboTipo->setCurrentIndex(-1);
    pacote->addWidget(ComboTipo);
    linha->addLayout(pacote);

    PnEntidade = new QFrame(this);
    PnEntidade->setObjectName(QStringLiteral("PnEntidade"));
    auto* painelEntidade = new QVBoxLayout(PnEntidade);
    auto* rotulo = new QLabel(QStringLiteral("Entidade"), PnEntidade);
    rotulo->setObjectName(QStringLiteral("lblEntidade"));
    painelEntidade->addWidget(rotulo);
    auto* entidade = new QHBoxLayout;
    painelEntidade->addLayout(entidade);
    editempresa = new QLineEdit(PnEntidade);
    editempresa->setObjectName(QStringLiteral("editempresa"));
    // Digits only, typed or pasted.
    editempresa->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), editempresa));
    btnconsultaPre = new QPushButton(QStringLiteral("..."), PnEntidade);
    btnconsultaPre->setObjectName(QStringLiteral("btnconsultaPre"));
    btnconsultaPre->setToolTip(QStringLiteral("Consulta tabela de Vinculos"));
    labelempresa = new QLabel(PnEntidade);
    labelempresa->setObjectName(QStringLiteral("labelempresa"));
    entidade->addWidget(editempresa);
    entidade->addWidget(btnconsultaPre);
    entidade->addWidget(labelempresa, 1);
    rotulo->setBuddy(editempresa);
    // Both entity panels start hidden; ComboTipoChange shows the one that fits the package and the
    // number of entities.
    PnEntidade->hide();
    linha->addWidget(PnEntidade, 1);

    pnlNENTIDADE = new QFrame(this);
    pnlNENTIDADE->setObjectName(QStringLiteral("pnlNENTIDADE"));
    auto* escolhida = new QHBoxLayout(pnlNENTIDADE);
    NENTIDADE = new QLabel(pnlNENTIDADE);
    NENTIDADE->setObjectName(QStringLiteral("NENTIDADE"));
    escolhida->addWidget(NENTIDADE);
    pnlNENTIDADE->hide();
    linha->addWidget(pnlNENTIDADE, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(linha);

    static_cast<QVBoxLayout*>(layout())->addWidget(Faixa(QStringLiteral("Arquivos Anuais"), "lblAnuais", this));
    CkAnual = new QListWidget(this);
    CkAnual->setObjectName(QStringLiteral("CkAnual"));
    // A document without a generator is left out, so a row's position in the list may differ from
    // the document's indice. The indice is therefore stored as the item's key, and pedido reads
    // keys, not rows.
    for (const audesp::DocumentoAnual& d : audesp::DocumentosAnuais())
        if (d.gerador) AdicionaItemMarcavel(*CkAnual, q(d.titulo), d.indice);
    CkAnual->setMaximumHeight(100);
    static_cast<QVBoxLayout*>(layout())->addWidget(CkAnual);

    connect(ComboTipo, &QComboBox::currentIndexChanged, this, guardSlot([this](int) { ComboTipoChange(); }));
    (new ConfereNaSaida(this))->liga(editempresa, [this] { editempresaExit(); });
    connect(btnconsultaPre, &QPushButton::clicked, this, guardSlot([this] { btnconsultaPreClick(); }));
}

// Must follow montaEscolhas, since the panel is added below the choices in the same vertical
// layout.
void TFrmAnual::montaExecucao()
{
    // Created before montaPainel because the panel receives it as part of its button row. It stays
    // hidden until mostraBotaoImprimir is called with true.
    BtnImp = new QPushButton(QStringLiteral("&Imprimir Balanços"), this);
    BtnImp->setObjectName(QStringLiteral("BtnImp"));
    BtnImp->hide();
    PainelDaExecucao::Opcoes opcoes;
    opcoes.linhaDeBotoes = {BtnImp};
    auto* painel = montaPainel(std::move(opcoes));
    RzPageControl1->setCurrentIndex(0);
    lstArqs->setColumnWidth(0, 320);
    lstArqs->setColumnWidth(2, 400);
    static_cast<QVBoxLayout*>(layout())->addWidget(painel, 1);

    // BitBtn1 and btngerar are inherited widgets, connected after montaPainel has built the panel.
    // The lambdas drop the clicked(bool) argument and let the handlers use their default empty
    // file name.
    connect(BitBtn1, &QPushButton::clicked, this, guardSlot([this] { imprimeErros(); }));
    connect(btngerar, &QPushButton::clicked, this, guardSlot([this] { btngerarClick(); }));
    connect(BtnImp, &QPushButton::clicked, this, guardSlot([this] { BtnImpClick(); }));
}

// A snapshot of the choices, with no check made here: the package may be -1 (none chosen), the
// entity empty and the list of marked documents empty.
audesp::PedidoAnual TFrmAnual::pedido() const
{
    return {ComboTipo->currentIndex(), entidade_, ChavesMarcadas(*CkAnual)};
}

// Leaves the typed text and the visibility of PnEntidade alone, so a user whose code was not found
// still sees it and can correct it.
void TFrmAnual::limpaEntidade()
{
    pnlNENTIDADE->hide();
    labelempresa->clear();
    NENTIDADE->clear();
    entidade_.clear();
}

// Sets the stored code and the visible label together, so the window shows the entity the run will
// take. Code 3 named "X" reads "3 X".
void TFrmAnual::mostraEntidade(const std::string& empresa, const std::string& nome)
{
    entidade_ = empresa;
    NENTIDADE->setText(q(empresa + " " + nome));
    pnlNENTIDADE->show();
}

void TFrmAnual::ComboTipoChange()
{
    // Covers CONJUNTO (1) and also no choice (-1): neither keeps a chosen entity.
    if (ComboTipo->currentIndex() != 0) {
        // PnEntidade keeps its visibility: an entity typed there still counts for the run.
        pnlNENTIDADE->hide();
        NENTIDADE->clear();
        entidade_.clear();
        return;
    }
    const auto cliente = dmAuxiliar_->EntidadeDoCliente();
    const bool temCliente = cliente.has_value();
    const std::string empresa = temCliente ? std::to_string(cliente->EMPRESA) : "";
    const std::string nome = temCliente ? cliente->NOME : "";
    // With two or more entities the user may choose, so the edit appears, filled with the client's
    // own entity as a first proposal. The chosen-entity panel stays hidden until another one is
    // confirmed through mostraEntidade.
    if (dmAuxiliar_->EntidadesAudesp().size() >= 2) {
        pnlNENTIDADE->hide();
        PnEntidade->show();
        if (!temCliente) return limpaEntidade();
        NENTIDADE->setText(q(empresa + " " + nome));
        entidade_ = empresa;
        editempresa->setText(q(empresa));
        labelempresa->setText(q(nome));
        return;
    }
    // With fewer than two entities there is nothing to choose: the client's entity is shown as
    // fixed text, and without a client the stored code is emptied.
    if (!temCliente) return limpaEntidade();
    mostraEntidade(empresa, nome);
}

// Three outcomes: empty text clears the entity, a code that is found becomes the entity, and an
// unknown code clears it and opens the lookup. The old entity never survives an unknown code.
void TFrmAnual::editempresaExit()
{
    const std::string texto = audesp::Trim(editempresa->text().toStdString());
    if (texto.empty()) return limpaEntidade();
    if (const auto achada = dmAuxiliar_->EntidadeAudesp(texto)) {
        // Takes the code from the record rather than from the text, so that leading zeros typed by
        // the user do not reach the request.
        const std::string empresa = std::to_string(achada->EMPRESA);
        labelempresa->setText(q(empresa + " " + achada->NOME));
        mostraEntidade(empresa, achada->NOME);
        return;
    }
    limpaEntidade();
    // The lookup opens once the edit has given up its focus.
    QTimer::singleShot(0, this, guardSlot([this] { btnconsultaPreClick(); }));
}

void TFrmAnual::btnconsultaPreClick()
{
    // Cancelling the lookup changes nothing. When it was opened after an unknown code, the entity
    // therefore stays empty.
    if (const auto escolhida = TFrmPesquisaEmpresa::Escolhe(this, audesp::TdmAuxiliar::SqlEntidadesAudesp)) {
        editempresa->setText(q(escolhida->codigo));
        labelempresa->setText(q(escolhida->codigo + " " + escolhida->nome));
        mostraEntidade(escolhida->codigo, escolhida->nome);
    }
    if (editempresa->isEnabled()) editempresa->setFocus();
}

void TFrmAnual::btngerarClick()
{
    // The request is read inside the callback, as the run begins. The bridge and the engine are
    // locals of the callback and end with it; the engine gets this window as the controls it may
    // switch.
    executa([this] {
        audesp::PonteTela ponte(tela());
        audesp::ExecucaoAnual execucao(*dmAuxiliar_, pedido(), this);
        execucao.executa(ponte);
    });
}

// Copies the log lines into a fresh table for each print, in the column order given to the
// constructor: Entidade first, then Descr. An empty log gives a table without rows.
void TFrmAnual::BtnImpClick(const QString& arquivo)
{
    auto fonte = std::make_shared<audesp::relatorio::FonteTabela>(std::vector<std::string>{"Entidade", "Descr"});
    for (const audesp::LinhaImpressao& l : dmAuxiliar_->CdsImp(audesp::documentos::Balancos).linhas())
        fonte->adiciona({audesp::db::Value{l.Entidade}, audesp::db::Value{l.Descr}});
    audesp::relatorio::Dados dados;
    dados.define("CdsImp", fonte);
    ImprimeRelatorio(RelatorioBalancos(), dados, arquivo);
}

void TFrmAnual::imprimeErros(const QString& arquivo) { ImprimeErros(dm_, tela().textoMemo(), {}, arquivo); }

void TFrmAnual::mostraBotaoGerar(bool mostrar) { tela().mostraBotaoGerar(mostrar); }

// Called by the engine through ControlesAnual, for the button exists only in this window and not
// in the shared run panel.
void TFrmAnual::mostraBotaoImprimir(bool mostrar) { BtnImp->setVisible(mostrar); }
