/*
 * Runs the registry window of investment funds: it builds the edits in code, ties them to the
 * fields of the datasets held by `cadastro_`, and switches between browsing and editing. Data
 * flows from those datasets to the edits through `mostra` and back through `campos_.grava`, which
 * runs just before `Salva`. While `mostra` fills the edits, `mostrando_` keeps most change
 * handlers from treating the loaded values as the user's choices. The enabling rules depend on the
 * kind, framing and term on screen, so they are applied after loading. Handlers on leaving an edit
 * check documents and the entity, and a key filter links the tabs.
 */
#include "desktop/pension/TFrmCadFundoInv.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "data/TDM.h"
#include "desktop/common/AppException.h"
#include "desktop/common/CaptionForm.h"
#include "desktop/common/DatasetModel.h"
#include "desktop/common/HabilitaCampos.h"
#include "desktop/controls/TEvCheckCNPJ.h"
#include "desktop/controls/TEvCheckCPF.h"
#include "desktop/controls/TEvDateEdit.h"
#include "desktop/controls/TEvNumEdit.h"
#include "desktop/lookups/TFrmPesquisaEmpresa.h"
#include "desktop/pension/TFrmLocFundoInvest.h"
#include "desktop/reports/ImprimeRelatorio.h"
#include "desktop/reports/TdmRelatorios.h"
#include "pension/Enquadramentos.h"
#include "pension/RelatoriosFundos.h"
#include "settings/Dialogos.h"

namespace {

// In these masks `0` is an optional digit and `_` the blank shown for it. `text()` drops the
// blanks but keeps the separators, so an unfilled CNPJ reads as "../-" and not as an empty string;
// `aplicaMascaraCnpj` relies on this.
const QString MascaraCnpj = QStringLiteral("00.000.000/0000-00;_");
const QString MascaraCpf = QStringLiteral("000.000.000-00;_");
// Codes kept in FUNDOTIPO, in the order of `rbTipo` and of the captions in `montaCampos`. Position
// 2 must stay the property kind, because `aplicaTipo` and `aplicaPrazo` test `rbTipo[2]` directly.
constexpr const char* Tipos[] = {"C", "S", "I"};

void Avisa(const std::string& texto)
{
    audesp::TDM::DM().dialogos().MostraMensagem(texto, audesp::TipoDialogo::mtWarning, audesp::Botoes::OK());
}

// The framings' texts are long: the list takes the width the form gives it instead of its longest
// text's (which made the window wider than the screen); the open list still shows them whole.
void PreencheEnquadramentos(QComboBox* lista, std::span<const audesp::Enquadramento> tabela)
{
    // The code is kept as text in the item's data; `EdRendaFixa->currentData().toInt()` turns it
    // back into a number for the foreign framing test.
    for (const auto& e : tabela) lista->addItem(QString::fromUtf8(e.texto), QString::number(e.codigo));
    lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lista->setMinimumContentsLength(40);
}

// Number and date edits wrap an inner line edit, which is the widget that must get the focus.
// Other widgets, and null, come back unchanged.
QWidget* FocoDe(QWidget* w)
{
    if (auto* n = qobject_cast<TEvNumEdit*>(w)) return n->lineEdit();
    if (auto* d = qobject_cast<TEvDateEdit*>(w)) return d->lineEdit();
    return w;
}

}  // namespace

// The edits must exist before `vincula` ties them, and the signals are connected after that, so
// nothing done while building reaches a handler. The list is opened and the grid's model made at
// the first `showEvent`.
TFrmCadFundoInv::TFrmCadFundoInv(QWidget* parent)
    : TFormBase(parent), relatorioDeFundos_(audesp::DefinicaoListaDeFundos()),
      cadastro_(std::make_unique<audesp::CadastroFundos>(audesp::TDM::DM()))
{
    setObjectName(QStringLiteral("FrmCadFundoInv"));
    defineTitulo(QStringLiteral("   CADASTRO DE FUNDOS DE INVESTIMENTO"));
    pnlBtnSair->show();
    BtnLayout = adicionaBotao(QStringLiteral("BtnLayout"), QStringLiteral("&Layout "));
    btnImporta = adicionaBotao(QStringLiteral("btnImporta"), QStringLiteral("Impor&tar do Exercício Anterior"));
    montaCampos(corpo());
    montaPartes();
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    corpo()->addWidget(DBGrid1, 1);
    vincula();
    resize(980, 760);

    ligaBotoes({[this] { BtnIncluirClick(); }, [this] { BtnAlterarClick(); }, [this] { BtnExcluirClick(); },
                [this] { BtnOkClick(); }, [this] { BtnCancelClick(); }, [this] { BtnLocalizarClick(); },
                [this] { BtnImprimirClick(); }});
    connect(BtnLayout, &QPushButton::clicked, this, guardSlot([this] { BtnLayoutClick(); }));
    connect(btnImporta, &QPushButton::clicked, this, guardSlot([this] { btnImportaClick(); }));
    connect(btnEntidade, &QToolButton::clicked, this, guardSlot([this] { btnEntidadeClick(); }));
    confereAoSair(EdEntidade, [this] { saiDaEntidade(); });
    confereAoSair(EdCNPJ, [this] { saiDoCnpj(); });
    // The foreign currency edit follows the framing only while the user edits; on entering edit
    // mode `modoEdicao` works out the same condition.
    connect(EdRendaFixa, &QComboBox::currentIndexChanged, this, [this] {
        if (emEdicao() && !mostrando_)
            EdMoeda->setEnabled(audesp::EnquadramentoNoExterior(EdRendaFixa->currentData().toInt()));
    });
    // Without the `mostrando_` test, loading a record would run the clearing meant for a user's
    // change of term type and could wipe a value just shown.
    connect(EdPrazoTipo, &QComboBox::currentIndexChanged, this, [this] {
        if (!mostrando_) aplicaPrazo(true);
    });
    for (QRadioButton* rb : rbTipo)
        connect(rb, &QRadioButton::toggled, this, [this](bool marcado) {
            // One choice toggles two buttons, the one left and the one taken. Testing `marcado`
            // makes `aplicaTipo` run once, for the new kind.
            if (marcado && !mostrando_) aplicaTipo(true);
        });
    // Index 4 must be the manager's tab, the one with a `tipoDocumento` list; the other entries
    // hold null there. This handler does not test `mostrando_`, since the mask has to follow the
    // type on loading too.
    connect(partes[4].tipoDocumento, &QComboBox::currentIndexChanged, this, [this] { aplicaMascaraGestor(); });
    confereAoSair(partes[4].documento, [this] { saiDoDocumentoDoGestor(); });
    // These tabs take a CNPJ only. Tab 4 is left out because its document may also be a CPF and
    // has its own check.
    for (int aba : {0, 1, 2, 3, 5})
        confereAoSair(partes[static_cast<std::size_t>(aba)].documento, [this, aba] { saiDoCnpjDaParte(aba); });
    escolheFundo = [this]() -> std::optional<int> {
        TFrmLocFundoInvest pesquisa(this);
        if (pesquisa.exec() != QDialog::Accepted || pesquisa.CdsLista.isEmpty()) return std::nullopt;
        return pesquisa.CdsLista.field("CODFI").asInteger();
    };
}

// The grid's model was built over `cadastro_->CdsLista`. Deleting it in the destructor's body,
// before the members are destroyed, means it goes while that dataset still exists. It is null if
// the window was never shown.
TFrmCadFundoInv::~TFrmCadFundoInv() { delete modelo_; }

void TFrmCadFundoInv::montaCampos(QVBoxLayout* corpo)
{
    auto* grade = new QGridLayout;
    EdRendaFixa = CriaLista(this, QStringLiteral("EdRendaFixa"));
    // Both lists are filled here, before `vincula`, so that a stored code has an item to match
    // when the record is shown.
    PreencheEnquadramentos(EdRendaFixa, audesp::EnquadramentosResolucao4963());
    EdRendaFixa_Ant = CriaLista(this, QStringLiteral("EdRendaFixa_Ant"));
    PreencheEnquadramentos(EdRendaFixa_Ant, audesp::EnquadramentosResolucao4695());
    EdRendaFixa_Ant->setProperty("Tag", 99);
    EdRendaFixa_Ant->setEnabled(false);
    EdCodTce = CriaLinha(this, QStringLiteral("EdCodTce"), 9);
    // Nine digits at most, which fits in an int.
    EdCodTce->setValidator(new QIntValidator(0, 999999999, EdCodTce));
    RgTipo = new QGroupBox(this);
    RgTipo->setObjectName(QStringLiteral("RgTipo"));
    auto* tipos = new QHBoxLayout(RgTipo);
    const QString rotulos[] = {QStringLiteral("Cnpj"), QStringLiteral("Selic"), QStringLiteral("Imóvel")};
    for (std::size_t i = 0; i < rbTipo.size(); ++i) {
        rbTipo[i] = new QRadioButton(rotulos[i], RgTipo);
        rbTipo[i]->setObjectName(QStringLiteral("rbTipo") + QString::fromLatin1(Tipos[i]));
        tipos->addWidget(rbTipo[i]);
    }
    EdCNPJ = CriaLinha(this, QStringLiteral("EdCNPJ"), 18);
    lblNome = new QLabel(QStringLiteral("Nome do Fundo"), this);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    EdNome = CriaLinha(this, QStringLiteral("EdNome"), 200);
    EdLimite = CriaNumero(this, QStringLiteral("EdLimite"), 2);
    EdPercInvestido = CriaNumero(this, QStringLiteral("EdPercInvestido"), 2);
    EdPercAutorizado = CriaNumero(this, QStringLiteral("EdPercAutorizado"), 2);
    EdPatrimonio = CriaNumero(this, QStringLiteral("EdPatrimonio"), 2);
    EdMoeda = CriaLinha(this, QStringLiteral("EdMoeda"), 100);
    // The rules in `aplicaPrazo` compare the item's data (DIA, ANO, DATA, IND), not its caption,
    // so captions may change but these codes may not.
    EdPrazoTipo = CriaLista(this, QStringLiteral("EdPrazoTipo"));
    EdPrazoTipo->addItem(QStringLiteral("DIAS"), QStringLiteral("DIA"));
    EdPrazoTipo->addItem(QStringLiteral("ANOS"), QStringLiteral("ANO"));
    EdPrazoTipo->addItem(QStringLiteral("DATA FIXA"), QStringLiteral("DATA"));
    EdPrazoTipo->addItem(QStringLiteral("INDEFINIDO"), QStringLiteral("IND"));
    EdPrazo = CriaNumero(this, QStringLiteral("EdPrazo"), 0);
    EdPrazoData = new TEvDateEdit(this);
    EdPrazoData->setObjectName(QStringLiteral("EdPrazoData"));
    EdDataInicial = new TEvDateEdit(this);
    EdDataInicial->setObjectName(QStringLiteral("EdDataInicial"));
    EdValorInicial = CriaNumero(this, QStringLiteral("EdValorInicial"), 2);
    EdQtdCotas = CriaNumero(this, QStringLiteral("EdQtdCotas"), 5);
    EdQtdCotistas = CriaNumero(this, QStringLiteral("EdQtdCotistas"), 0);
    EdValorCota = CriaNumero(this, QStringLiteral("EdValorCota"), 6);
    EdEntidade = CriaLinha(this, QStringLiteral("EdEntidade"), 6);
    // The upper limit of 999999 also keeps the `toInt` in `saiDaEntidade` within range.
    EdEntidade->setValidator(new QIntValidator(0, 999999, EdEntidade));
    btnEntidade = new QToolButton(this);
    btnEntidade->setObjectName(QStringLiteral("btnEntidade"));
    btnEntidade->setText(QStringLiteral("..."));
    EdObservacao = CriaLinha(this, QStringLiteral("EdObservacao"), 200);
    EdMesAno = CriaLinha(this, QStringLiteral("EdMesAno"), 7);
    EdMesAno->setInputMask(QStringLiteral("00/0000;_"));
    EdTipoEnvio = CriaLista(this, QStringLiteral("EdTipoEnvio"));
    EdTipoEnvio->addItem(QStringLiteral("INCLUSÃO"), QStringLiteral("I"));
    EdTipoEnvio->addItem(QStringLiteral("ALTERAÇÃO"), QStringLiteral("A"));

    auto rotulo = [this](const char* texto) { return new QLabel(QString::fromUtf8(texto), this); };
    // `l` is the current grid row. The first widget of each new row advances it with `++l` and the
    // rest of that row reuses it, so a row can be inserted without renumbering those below.
    int l = 0;
    grade->addWidget(rotulo("Cód.Audesp"), l, 0);
    grade->addWidget(EdCodTce, l, 1);
    grade->addWidget(RgTipo, l, 2, 1, 2);
    grade->addWidget(rotulo("Enquadramento Resolução 4963/2021"), ++l, 0);
    grade->addWidget(EdRendaFixa, l, 1, 1, 3);
    grade->addWidget(rotulo("CNPJ/SELIC/IMÓVEL"), ++l, 0);
    grade->addWidget(EdCNPJ, l, 1);
    grade->addWidget(lblNome, ++l, 0);
    grade->addWidget(EdNome, l, 1, 1, 3);
    grade->addWidget(rotulo("Limite % CMN"), ++l, 0);
    grade->addWidget(EdLimite, l, 1);
    grade->addWidget(rotulo("% Investido"), l, 2);
    grade->addWidget(EdPercInvestido, l, 3);
    grade->addWidget(rotulo("% Autorizado"), ++l, 0);
    grade->addWidget(EdPercAutorizado, l, 1);
    grade->addWidget(rotulo("Patrimônio Liquido"), l, 2);
    grade->addWidget(EdPatrimonio, l, 3);
    grade->addWidget(rotulo("Moeda"), ++l, 0);
    grade->addWidget(EdMoeda, l, 1);
    grade->addWidget(rotulo("Prazo Resgate por:"), l, 2);
    grade->addWidget(EdPrazoTipo, l, 3);
    grade->addWidget(rotulo("Prazo Resgate"), ++l, 0);
    // The number and the date share one cell; `aplicaPrazo` shows one and hides the other
    // according to the term type.
    auto* prazo = new QHBoxLayout;
    prazo->addWidget(EdPrazo);
    prazo->addWidget(EdPrazoData);
    grade->addLayout(prazo, l, 1);
    grade->addWidget(rotulo("Data Inicial Aplicação"), l, 2);
    grade->addWidget(EdDataInicial, l, 3);
    grade->addWidget(rotulo("Valor Inicial da Aplicação"), ++l, 0);
    grade->addWidget(EdValorInicial, l, 1);
    grade->addWidget(rotulo("Qtd. Inicial Cotas"), l, 2);
    grade->addWidget(EdQtdCotas, l, 3);
    grade->addWidget(rotulo("Qtd. Cotistas"), ++l, 0);
    grade->addWidget(EdQtdCotistas, l, 1);
    grade->addWidget(rotulo("Vlr. Inicial Unit. Cota"), l, 2);
    grade->addWidget(EdValorCota, l, 3);
    grade->addWidget(rotulo("Entidade"), ++l, 0);
    auto* entidade = new QHBoxLayout;
    entidade->addWidget(EdEntidade);
    entidade->addWidget(btnEntidade);
    grade->addLayout(entidade, l, 1);
    grade->addWidget(rotulo("Observação"), l, 2);
    grade->addWidget(EdObservacao, l, 3);
    grade->addWidget(rotulo("Mês/Ano Envio"), ++l, 0);
    grade->addWidget(EdMesAno, l, 1);
    grade->addWidget(rotulo("Enviar como:"), l, 2);
    grade->addWidget(EdTipoEnvio, l, 3);
    grade->addWidget(rotulo("Enquadramento - Res.4695/2018 (Campo não editável, mostrado apenas devido a mudança do "
                            "AUDESP)"),
                     ++l, 0, 1, 2);
    grade->addWidget(EdRendaFixa_Ant, l, 2, 1, 2);
    corpo->addLayout(grade);
}

void TFrmCadFundoInv::montaPartes()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Entries of `partes` are placed by `d.aba()`, while tabs are added in the order of the table.
    // The two orders must agree, because `foca` opens tab i for `partes[i]`. Every entry must also
    // be filled, since `showEvent` uses each one's name and last edit.
    for (const audesp::DeclaracaoParte& d : audesp::PartesDoFundo()) {
        const QString parte = QString::fromUtf8(d.rotulo);
        auto* aba = new QWidget(PageControl1);
        aba->setObjectName(QStringLiteral("Tab") + parte);
        auto* form = new QFormLayout(aba);
        AbaParte& a = partes[static_cast<std::size_t>(d.aba())];
        a.nome = CriaLinha(aba, QStringLiteral("EdNome") + parte, 200);
        form->addRow(QStringLiteral("Nome"), a.nome);
        if (d.parte == audesp::Parte::Gestor) {
            a.tipoDocumento = CriaLista(aba, QStringLiteral("EdTipoDoc") + parte);
            a.tipoDocumento->addItem(QStringLiteral("CNPJ"), QStringLiteral("01"));
            a.tipoDocumento->addItem(QStringLiteral("CPF"), QStringLiteral("02"));
            form->addRow(QStringLiteral("Tipo Doc."), a.tipoDocumento);
        }
        a.documento = CriaLinha(aba, QStringLiteral("EdCNPJ") + parte, 18);
        a.documento->setInputMask(MascaraCnpj);
        form->addRow(d.parte == audesp::Parte::Gestor ? QStringLiteral("Documento") : QStringLiteral("CNPJ"),
                     a.documento);
        a.tempo = CriaNumero(aba, QStringLiteral("EdTempo") + parte, 0);
        form->addRow(QStringLiteral("Tempo Atuação (Meses)"), a.tempo);
        // `patrimonio` stays null for a party without that value, and then `tempo` is the tab's
        // last field. The key handling picks the last field by this same test, so a field added
        // below these must be reflected there.
        if (d.patrimonio) {
            a.patrimonio = CriaNumero(aba, QStringLiteral("EdPatrimonio") + parte, 2);
            form->addRow(QStringLiteral("Valor Patrimônio"), a.patrimonio);
        }
        PageControl1->addTab(aba, parte);
    }
    corpo()->addWidget(PageControl1);
}

void TFrmCadFundoInv::vincula()
{
    // FUNDOTIPO has no binding here: the radio buttons are set from it in `mostra` and written to
    // it in `aplicaTipo`. A new edit must be bound in this method to be loaded and saved with the
    // others.
    audesp::db::Dataset& f = cadastro_->CdsFundo;
    campos_.lista(EdRendaFixa, f, "RENDAFIXA");
    campos_.lista(EdRendaFixa_Ant, f, "RENDAFIXA_ANT");
    campos_.texto(EdCodTce, f, "COD_TCE");
    campos_.texto(EdCNPJ, f, "CNPJ");
    campos_.texto(EdNome, f, "NOMEFUNDO", true);
    campos_.numero(EdLimite, f, "LIMITEPERCCMN");
    campos_.numero(EdPercInvestido, f, "PERCINVESTIDO");
    campos_.numero(EdPercAutorizado, f, "PERCAUTORIZADO");
    campos_.numero(EdPatrimonio, f, "PATRIMONIOLIQUIDO");
    campos_.texto(EdMoeda, f, "MOEDA", true);
    campos_.lista(EdPrazoTipo, f, "PRAZORESGATETIPO");
    campos_.numero(EdPrazo, f, "PRAZORESGATE");
    campos_.data(EdPrazoData, f, "PRAZORESGATEDT");
    campos_.data(EdDataInicial, f, "DTAPLICINICIAL");
    campos_.numero(EdValorInicial, f, "VLRAPLICINICIAL");
    campos_.numero(EdQtdCotas, f, "QTDINICIALCOTAS");
    campos_.numero(EdQtdCotistas, f, "QTDCOTISTAS");
    campos_.numero(EdValorCota, f, "VLRINICIALUNITCOTA");
    campos_.texto(EdEntidade, f, "EMPRESA");
    campos_.texto(EdObservacao, f, "OBSERVACAO", true);
    campos_.texto(EdMesAno, f, "MESANOENVIO");
    campos_.lista(EdTipoEnvio, f, "TIPOENVIO");
    // Each party has a dataset of its own, and the names of its fields come from the declaration.
    // The two optional edits are bound only where `montaPartes` created them.
    for (const audesp::DeclaracaoParte& d : audesp::PartesDoFundo()) {
        AbaParte& a = partes[static_cast<std::size_t>(d.aba())];
        audesp::db::Dataset& ds = cadastro_->DataSetDaParte(d.parte);
        campos_.texto(a.nome, ds, d.nome, true);
        if (a.tipoDocumento) campos_.lista(a.tipoDocumento, ds, "CODTIP");
        campos_.texto(a.documento, ds, d.documento);
        campos_.numero(a.tempo, ds, "TEMPOATUACAO");
        if (a.patrimonio) campos_.numero(a.patrimonio, ds, d.patrimonio);
    }
}

void TFrmCadFundoInv::showEvent(QShowEvent* evento)
{
    TFormBase::showEvent(evento);
    // A spontaneous event comes from the window system, as when a minimised window is restored.
    // With `modelo_` as the mark of a finished setup, the steps below run once, even if the window
    // is hidden and shown again.
    if (evento->spontaneous() || modelo_) return;
    CaptionForm(this);
    TdmRelatorios::instancia();
    NavegaComEnter(this);
    // Qt runs the filter installed last first, so installing these after `NavegaComEnter` puts
    // this window's key handling ahead of any filter that call sets on the same edits. The inner
    // line edit is used because it is the one that receives the keys.
    for (const AbaParte& a : partes) {
        a.nome->installEventFilter(this);
        (a.patrimonio ? a.patrimonio : a.tempo)->lineEdit()->installEventFilter(this);
    }
    EdTipoEnvio->installEventFilter(this);
    // A failure to open the list is reported and the window still comes up; `modoNavegacao`
    // therefore tests that the list is active before selecting a row.
    try {
        cadastro_->AbreLista();
    } catch (...) {
        AppException(std::current_exception());
    }
    modelo_ = MontaGrade(
        DBGrid1, cadastro_->CdsLista,
        {{"CODFI", QStringLiteral("ID")},
         {"COD_TCE", QStringLiteral("Cód.Audesp")},
         {"EMPRESA", QStringLiteral("Entidade")},
         {"CNPJ", QStringLiteral("CNPJ")},
         {"NOMEFUNDO", QStringLiteral("Nome do Fundo")}},
        [this] { mostra(); }, [this] { return emEdicao(); });
    modoNavegacao();
}

// Repaints the whole form from the datasets. The bound edits come first, since the masks and the
// term rule read what they hold. `aplicaPrazo(false)` adjusts visibility without clearing
// anything, so the record's values stay as loaded.
void TFrmCadFundoInv::mostra()
{
    mostrando_ = true;
    campos_.mostra();
    const QString t = tipo();
    for (std::size_t i = 0; i < rbTipo.size(); ++i) rbTipo[i]->setChecked(t == QLatin1String(Tipos[i]));
    aplicaMascaraCnpj();
    aplicaMascaraGestor();
    aplicaPrazo(false);
    lblNome->setText(t == QLatin1String("I") ? QStringLiteral("Endereço do Imóvel") : QStringLiteral("Nome do Fundo"));
    mostrando_ = false;
}

// Reads the kind from the dataset, not from the radio buttons. The result is empty when there is
// no record; a record being inserted counts as one even if the dataset still reports itself empty.
QString TFrmCadFundoInv::tipo() const
{
    const auto& f = cadastro_->CdsFundo;
    if (!f.active() || (f.isEmpty() && f.state() != audesp::db::DatasetState::Insert)) return {};
    return QString::fromStdString(f.field("FUNDOTIPO").asText()).trimmed();
}

void TFrmCadFundoInv::modoNavegacao()
{
    DesabilitaCampos();
    RgTipo->setEnabled(false);
    mostra();
    // `recNo` counts from 1 and grid rows from 0, so record 1 selects row 0. An empty or closed
    // list has no row to select.
    if (cadastro_->CdsLista.active() && !cadastro_->CdsLista.isEmpty())
        DBGrid1->selectRow(cadastro_->CdsLista.recNo() - 1);
}

// `HabilitaCampos` comes first and the exceptions follow it. `aplicaPrazo` must also come after
// `aplicaTipo`: for a fund with the term IND, `aplicaTipo` enables `EdPrazo` because it is not a
// property, and `aplicaPrazo` then disables it because the term is undefined.
void TFrmCadFundoInv::modoEdicao()
{
    HabilitaCampos();
    EdRendaFixa_Ant->setEnabled(false);
    RgTipo->setEnabled(true);
    EdMoeda->setEnabled(audesp::EnquadramentoNoExterior(EdRendaFixa->currentData().toInt()));
    aplicaTipo(false);
    aplicaPrazo(false);
}

// The tab is opened before the focus is set, since a widget on a hidden tab cannot take it, and
// before the null test, so a failure with no edit of its own still shows its tab.
void TFrmCadFundoInv::foca(QWidget* w, std::optional<int> aba)
{
    if (aba) PageControl1->setCurrentIndex(*aba);
    if (!w) return;
    QWidget* alvo = FocoDe(w);
    alvo->setFocus();
    // Sets the focus again once the current event is over, because `foca` is often called in the
    // middle of a focus change that would otherwise have the last word. Passing `alvo` as context
    // drops the call if the widget is destroyed first.
    QTimer::singleShot(0, alvo, [alvo] { alvo->setFocus(); });
}

// Finds the edit by dataset and field. The fund's dataset is the default, replaced when the
// failure names a party's table; the dataset is needed because parties may share field names, such
// as TEMPOATUACAO.
void TFrmCadFundoInv::focaFalha(const audesp::FalhaVerificacao& falha)
{
    audesp::db::Dataset* ds = &cadastro_->CdsFundo;
    for (const auto& d : audesp::PartesDoFundo())
        if (falha.tabela == d.tabela) ds = &cadastro_->DataSetDaParte(d.parte);
    foca(campos_.edit(*ds, falha.campo), falha.aba);
}

void TFrmCadFundoInv::BtnIncluirClick()
{
    cadastro_->Inclui();
    modoEdicao();
    mostra();
    // Enabling depends on the framing, kind and term that `mostra` has just loaded for the new
    // record, so it is worked out again.
    modoEdicao();
    PageControl1->setCurrentIndex(0);
    foca(EdRendaFixa);
}

void TFrmCadFundoInv::BtnAlterarClick()
{
    // When `Altera` refuses, the form stays in browsing. Otherwise the record is shown before
    // `modoEdicao`, whose rules read the values on screen.
    if (!cadastro_->Altera()) return;
    mostra();
    modoEdicao();
    foca(EdCNPJ);
}

void TFrmCadFundoInv::BtnOkClick()
{
    // The edits must reach the datasets before `Salva`, which works on those.
    campos_.grava();
    const auto r = cadastro_->Salva();
    // A failed check leaves the window in editing, repainted from the datasets and with the focus
    // on the field at fault. If there is neither a failure nor a recorded save, nothing changes
    // and the user goes on editing.
    if (r.falha) {
        mostra();
        focaFalha(*r.falha);
        return;
    }
    if (r.gravado) modoNavegacao();
}

void TFrmCadFundoInv::BtnCancelClick()
{
    cadastro_->Cancela();
    modoNavegacao();
}

void TFrmCadFundoInv::BtnExcluirClick()
{
    cadastro_->Exclui();
    modoNavegacao();
}

void TFrmCadFundoInv::BtnLocalizarClick()
{
    const auto codfi = escolheFundo();
    // Cancelling the lookup, or a fund that cannot be positioned, leaves the form on the current
    // record.
    if (codfi && cadastro_->PosicionaFundo(*codfi)) modoNavegacao();
}

void TFrmCadFundoInv::BtnImprimirClick()
{
    TdmRelatorios::instancia()->CarregarLayoutPadrao(objectName(), objectName(), relatorioDeFundos_);
    // The report stops here, without printing, when `AbreRelatorio` returns false.
    if (!cadastro_->AbreRelatorio()) return;
    ImprimeRelatorio(relatorioDeFundos_,
                     audesp::DadosDoRelatorio(audesp::TDM::DM(), audesp::PipelineFundos, cadastro_->CDSRelatorio));
}

void TFrmCadFundoInv::BtnLayoutClick()
{
    // Layout editing needs the report's data as well, but a dataset already open is used as it is,
    // without being opened again.
    if (!cadastro_->CDSRelatorio.active()) cadastro_->CDSRelatorio.open();
    const auto dados = audesp::DadosDoRelatorio(audesp::TDM::DM(), audesp::PipelineFundos, cadastro_->CDSRelatorio);
    // A copy made before the call, so the reference stays as it is now even if the manager changes
    // `relatorioDeFundos_`.
    const audesp::relatorio::Definicao referencia = relatorioDeFundos_;
    TdmRelatorios::instancia()->AbrirGerenciadorLayout(objectName(), QString(), relatorioDeFundos_, referencia, dados);
}

void TFrmCadFundoInv::btnImportaClick()
{
    cadastro_->Importa();
    modoNavegacao();
}

void TFrmCadFundoInv::btnEntidadeClick()
{
    // Cancelling the search keeps the code already typed.
    if (const auto escolhida = TFrmPesquisaEmpresa::Escolhe(this, audesp::PesquisaEmpresa.comandoPadrao))
        EdEntidade->setText(QString::fromStdString(escolhida->codigo));
    if (EdEntidade->isEnabled()) foca(EdEntidade);
}

void TFrmCadFundoInv::saiDaEntidade()
{
    const QString texto = EdEntidade->text().trimmed();
    // A blank entity is let through. An unknown code opens the search, as if the button had been
    // clicked.
    if (!emEdicao() || texto.isEmpty()) return;
    if (!cadastro_->EntidadeExiste(texto.toInt())) btnEntidadeClick();
}

// The property kind: no document but "1", the amounts 0, one quota, an undefined term, and their
// edits disabled; the other kinds enable them again.
void TFrmCadFundoInv::aplicaTipo(bool preenche)
{
    // `preenche` tells a user's choice (true), which writes the kind and the property's default
    // values, from entering edit mode (false), which only sets the caption and the enabling and
    // leaves the loaded values alone.
    if (!emEdicao()) return;
    const bool imovel = rbTipo[2]->isChecked();
    if (preenche) {
        // The field is written before `aplicaMascaraCnpj`, which takes the kind from the dataset
        // through `tipo()`. A dataset in browse state has to be put in edit before its field is
        // changed; one already inserting or editing is left in that state.
        for (std::size_t i = 0; i < rbTipo.size(); ++i)
            if (rbTipo[i]->isChecked() && cadastro_->CdsFundo.active()) {
                if (cadastro_->CdsFundo.state() == audesp::db::DatasetState::Browse) cadastro_->CdsFundo.edit();
                cadastro_->CdsFundo.field("FUNDOTIPO").setText(Tipos[i]);
            }
        aplicaMascaraCnpj();
    }
    lblNome->setText(imovel ? QStringLiteral("Endereço do Imóvel") : QStringLiteral("Nome do Fundo"));
    if (imovel && preenche) {
        // By now the mask is off, so the edit holds just "1"; under the CNPJ mask the separators
        // would be added to it.
        EdCNPJ->setText(QStringLiteral("1"));
        for (TEvNumEdit* e : {EdLimite, EdPercInvestido, EdPercAutorizado, EdPatrimonio, EdQtdCotistas})
            e->setText(QStringLiteral("0"));
        EdQtdCotas->setText(QStringLiteral("1"));
        // Changing the index fires `aplicaPrazo(true)`, which already sets 0 and clears the date.
        // When IND was selected before, no signal comes, so the two lines below do it in either
        // case.
        EdPrazoTipo->setCurrentIndex(EdPrazoTipo->findData(QStringLiteral("IND")));
        EdPrazo->setText(QStringLiteral("0"));
        EdPrazoData->clear();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{EdCNPJ, EdLimite, EdPercInvestido, EdPercAutorizado, EdPatrimonio,
                                                      EdQtdCotistas, EdQtdCotas, EdPrazo, EdPrazoData, EdPrazoTipo})
        w->setEnabled(!imovel);
}

// Visibility follows the term type in browsing too; clearing and enabling happen only in editing.
// With `limpa`, going from DIAS with 30 to DATA FIXA empties the number and shows the date; going
// to INDEFINIDO sets the number to 0, clears the date and disables the edit.
void TFrmCadFundoInv::aplicaPrazo(bool limpa)
{
    const QString t = EdPrazoTipo->currentData().toString();
    const bool data = t == QLatin1String("DATA");
    EdPrazo->setVisible(!data);
    EdPrazoData->setVisible(data);
    if (!emEdicao()) return;
    const bool indefinido = t == QLatin1String("IND");
    if (limpa) {
        if (data) EdPrazo->setText(QString());
        if (!data) EdPrazoData->clear();
        if (indefinido) EdPrazo->setText(QStringLiteral("0"));
    }
    const bool imovel = rbTipo[2]->isChecked();
    EdPrazo->setEnabled(!indefinido && !imovel);
    EdPrazoData->setEnabled(!indefinido && !imovel);
}

void TFrmCadFundoInv::aplicaMascaraCnpj()
{
    // Read before the mask changes, because removing a mask empties a QLineEdit. The text is then
    // put back for the kinds without a mask, except "../-", the remains of an unfilled CNPJ mask,
    // which becomes empty.
    const QString texto = EdCNPJ->text();
    EdCNPJ->setInputMask(tipo() == QLatin1String("C") ? MascaraCnpj : QString());
    if (tipo() != QLatin1String("C")) EdCNPJ->setText(texto.trimmed() == QLatin1String("../-") ? QString() : texto);
}

void TFrmCadFundoInv::aplicaMascaraGestor()
{
    QLineEdit* doc = partes[4].documento;
    const QString texto = doc->text();
    doc->setInputMask(partes[4].tipoDocumento->currentText() == QLatin1String("CPF") ? MascaraCpf : MascaraCnpj);
    // The text is set again only while `mostra` runs, after the record's document has been loaded.
    // When the user changes the type, the method ends with the change of mask.
    if (!mostrando_) return;
    doc->setText(texto);
}

void TFrmCadFundoInv::saiDoCnpj()
{
    // Only kind C carries a real CNPJ; the other kinds put free text in the same edit, so neither
    // the digit check nor the search for duplicates applies to them.
    if (!emEdicao() || tipo() != QLatin1String("C") || EdCNPJ->text().trimmed().isEmpty()) return;
    if (!TEvCheckCNPJ::IsValid(EdCNPJ->text())) {
        Avisa("CNPJ Inválido!!!");
        foca(EdCNPJ);
        return;
    }
    // The record's own CODFI goes along with the number, so that the fund being edited can be told
    // from another with the same CNPJ.
    if (const auto outro =
            cadastro_->FundoComCnpj(EdCNPJ->text().toStdString(), cadastro_->CdsFundo.field("CODFI").asInteger())) {
        Avisa("CNPJ já Cadatradado para o Fundo " + *outro + "!!!");
        foca(EdCNPJ);
    }
}

void TFrmCadFundoInv::saiDoCnpjDaParte(int aba)
{
    QLineEdit* doc = partes[static_cast<std::size_t>(aba)].documento;
    if (!emEdicao() || doc->text().trimmed().isEmpty() || TEvCheckCNPJ::IsValid(doc->text())) return;
    Avisa("CNPJ Inválido!!!");
    // The tab index goes too, because the user may have left the edit by clicking another tab, and
    // the focus needs this one open.
    foca(doc, aba);
}

void TFrmCadFundoInv::saiDoDocumentoDoGestor()
{
    const AbaParte& g = partes[4];
    if (!emEdicao() || g.documento->text().trimmed().isEmpty()) return;
    // The type list decides which check applies, in step with the mask chosen in
    // `aplicaMascaraGestor`.
    const bool cpf = g.tipoDocumento->currentText() == QLatin1String("CPF");
    if (cpf ? TEvCheckCPF::IsValid(g.documento->text()) : TEvCheckCNPJ::IsValid(g.documento->text())) return;
    Avisa(cpf ? "CPF Inválido!!!" : "CNPJ Inválido!!!");
    foca(g.documento, 4);
}

// Enter or Down on the last field of a tab opens the next tab on its name (after the distributor:
// Confirmar); Up on a tab's name goes back to the previous tab's last field (from the custodian's:
// "Enviar como:"); Enter or Down on "Enviar como:" opens the custodian's tab.
bool TFrmCadFundoInv::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        const bool avanca = tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down;
        // Returning true consumes the key. Otherwise Down would also change the item selected in
        // this list, besides moving to the first tab.
        if (avanca && objeto == EdTipoEnvio) {
            foca(partes[0].nome, 0);
            return true;
        }
        if (avanca && saiDoUltimoDaAba(objeto)) return true;
        if (tecla == Qt::Key_Up && sobeDoPrimeiroDaAba(objeto)) return true;
    }
    return TFormBase::eventFilter(objeto, evento);
}

bool TFrmCadFundoInv::saiDoUltimoDaAba(QObject* objeto)
{
    for (std::size_t i = 0; i < partes.size(); ++i) {
        const AbaParte& a = partes[i];
        // Must pick the same line edit on which `showEvent` installed the filter: the net worth
        // where the tab has one, the months otherwise.
        if (objeto != (a.patrimonio ? a.patrimonio : a.tempo)->lineEdit()) continue;
        // From tab 0 the focus goes to the name on tab 1; from tab 5, the last, it goes to the
        // confirm button.
        if (i + 1 == partes.size())
            foca(BtnOk);
        else
            foca(partes[i + 1].nome, static_cast<int>(i + 1));
        return true;
    }
    return false;
}

bool TFrmCadFundoInv::sobeDoPrimeiroDaAba(QObject* objeto)
{
    for (std::size_t i = 0; i < partes.size(); ++i) {
        if (objeto != partes[i].nome) continue;
        if (i == 0) {
            foca(EdTipoEnvio);
        } else {
            // From the name on tab 3, for example, the focus goes to the last field of tab 2, and
            // `foca` opens that tab first.
            const AbaParte& anterior = partes[i - 1];
            foca(anterior.patrimonio ? anterior.patrimonio : anterior.tempo, static_cast<int>(i - 1));
        }
        return true;
    }
    return false;
}
