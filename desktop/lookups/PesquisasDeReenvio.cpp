/*
 * Defines search windows on top of the shared frame TFrmPesquisa, which supplies the grid and the
 * dataset. A window with its own filter turns its controls into a query and reruns the dataset
 * through `Reabre`; the others add little more than titles and grid settings.
 * `EscolheRegistroParaReenvio` ties them together: it makes the window for the requested kind,
 * runs it modally and returns the key values of the chosen record. Connection, session and client
 * data come from `TDM::DM()`, so that data module must be ready before a window that uses them is
 * opened.
 */
#include "desktop/lookups/PesquisasDeReenvio.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "common/Formatacao.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/common/AppException.h"
#include "desktop/common/ConfereNaSaida.h"
#include "desktop/common/CoresDaGrade.h"
#include "desktop/controls/TEvDateEdit.h"
#include "desktop/lookups/TFrmPesquisaEmpresa.h"
#include "desktop/lookups/TFrmPesquisaVinculo.h"
#include "desktop/lookups/TFrmpesqconta.h"
#include "settings/Dialogos.h"

namespace {

QHash<QString, QString> Titulos(std::initializer_list<std::pair<const char*, const char*>> pares)
{
    QHash<QString, QString> t;
    for (const auto& [campo, titulo] : pares) t.insert(QString::fromUtf8(campo), QString::fromUtf8(titulo));
    return t;
}

// Reopens the lookup's dataset with a query.
void Reabre(TFrmPesquisa& janela, const audesp::ConsultaPesquisa& consulta)
{
    // The dataset is closed while text and parameters are exchanged, so one query is not run with
    // the values of another. With no rows nothing is selected, yet the focus still goes to the
    // grid.
    audesp::db::TClientDataSet& c = janela.conjunto();
    c.close();
    c.setCommandText(consulta.sql);
    c.params() = consulta.parametros;
    c.open();
    if (c.recordCount() > 0) janela.grid()->selectRow(0);
    janela.grid()->setFocus();
}

// The frame's search box and the row of a lookup's own filter, above the grid.
QHBoxLayout* LinhaDeFiltro(TFrmPesquisa& janela)
{
    // The cast relies on the frame's layout being a QVBoxLayout. Inserting at 0 puts the row above
    // whatever the frame has placed, and the frame's layout owns it.
    auto* linha = new QHBoxLayout;
    static_cast<QVBoxLayout*>(janela.layout())->insertLayout(0, linha);
    return linha;
}

}  // namespace

TFrmPesqFornecedor::TFrmPesqFornecedor(QWidget* parent)
    : TFrmPesquisa(audesp::PesquisaDeFornecedores, QStringLiteral("DBGrid1"),
                   Titulos({{"CODIGO", "Código"},
                            {"NOME", "Razão Social"},
                            {"NOME_FANTASIA", "Nome Fantasia"},
                            {"INSMF", "Documento"},
                            {"CIDADE", "Cidade"}}),
                   parent)
{
    setObjectName(QStringLiteral("FrmPesqFornecedor"));
    setWindowTitle(QStringLiteral("Pesquisa Fornecedor"));
    PintaGradeDeCadastro(grid());
    QHBoxLayout* linha = LinhaDeFiltro(*this);
    // The position in `rgOpcoes` is cast straight to OpcaoFornecedor by `pesquisa` and `done` and
    // is set from the stored option in `showEvent`, so the entries must keep the order of that
    // enumeration.
    rgOpcoes = new QComboBox(this);
    rgOpcoes->setObjectName(QStringLiteral("rgOpcoes"));
    // A list's entries have no keyboard mnemonic: an "&" would show as it is.
    rgOpcoes->addItems({QStringLiteral("1- Código"), QStringLiteral("2- Razão Social"),
                        QStringLiteral("3- Nome Fantasia"), QStringLiteral("4- CNPJ/CPF")});
    rgOpcoes->setCurrentIndex(1);
    rbComeca = new QRadioButton(QStringLiteral("&4- Começa"), this);
    rbContem = new QRadioButton(QStringLiteral("&5- Contém"), this);
    rbComeca->setChecked(true);
    edtPesquisa = new QLineEdit(this);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    btnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), this);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    for (QWidget* w : std::initializer_list<QWidget*>{rgOpcoes, rbComeca, rbContem, edtPesquisa, btnPesquisar})
        linha->addWidget(w);
    // Entry 0, the code, has no choice between beginning and containing. The lambda runs on a
    // change of entry; no call is needed at the start, since index 1 goes with the enabled
    // buttons.
    const auto filtro = [this] {
        rbComeca->setEnabled(rgOpcoes->currentIndex() > 0);
        rbContem->setEnabled(rgOpcoes->currentIndex() > 0);
    };
    connect(rgOpcoes, &QComboBox::currentIndexChanged, this, filtro);
    connect(btnPesquisar, &QPushButton::clicked, this, guardSlot([this] { pesquisa(); }));
    aoTeclarEnter(edtPesquisa, [this] { pesquisa(); });
    confirmaComEnter();
    mostraNavegacao();
    edtLocalizar->hide();
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    layout()->addWidget(StatusBar1);
}

namespace {

std::filesystem::path IniCompras() { return audesp::ArquivoIniCompras(audesp::TDM::DM().sessaoDoModulo()); }

}  // namespace

void TFrmPesqFornecedor::showEvent(QShowEvent* evento)
{
    // The stored option is put in place before the window appears. When reading fails the error is
    // reported and the window opens with the option it had; a lost preference does not stop the
    // search.
    try {
        if (const auto opcao = audesp::UltimaOpcaoFornecedor(IniCompras()))
            rgOpcoes->setCurrentIndex(static_cast<int>(*opcao));
    } catch (...) {
        AppException(std::current_exception());
    }
    TFrmPesquisa::showEvent(evento);
    // The grid has its model from the first show on.
    if (!posicaoLigada_ && grid()->selectionModel()) {
        // Qt cannot recognize a repeated connection to a lambda, so `posicaoLigada_` keeps a
        // second show from connecting it again and updating the bar twice.
        connect(grid()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { mostraPosicao(); });
        posicaoLigada_ = true;
    }
}

void TFrmPesqFornecedor::mostraPosicao()
{
    const QModelIndex atual = grid()->currentIndex();
    if (!atual.isValid()) {
        StatusBar1->clearMessage();
        return;
    }
    // Rows count from 0 and records from 1: row 4 of 20 shows " Registro 5 de 20".
    StatusBar1->showMessage(QStringLiteral(" Registro %1 de %2").arg(atual.row() + 1).arg(grid()->model()->rowCount()));
}

// The option is kept as the window goes, whatever its result.
void TFrmPesqFornecedor::done(int resultado)
{
    // Accepting and rejecting a QDialog both pass through done(), so the option is written either
    // way. A failure to write is reported and the window still closes with its result.
    try {
        audesp::GravaOpcaoFornecedor(IniCompras(), static_cast<audesp::OpcaoFornecedor>(rgOpcoes->currentIndex()));
    } catch (...) {
        AppException(std::current_exception());
    }
    TFrmPesquisa::done(resultado);
}

void TFrmPesqFornecedor::pesquisa()
{
    // The disabled radio buttons keep their mark, so `rbContem` counts only from index 1 on: with
    // Contém marked and the code chosen, false is passed.
    Reabre(*this, audesp::PesquisaFornecedores(static_cast<audesp::OpcaoFornecedor>(rgOpcoes->currentIndex()),
                                               rgOpcoes->currentIndex() > 0 && rbContem->isChecked(),
                                               edtPesquisa->text().toStdString()));
}

TfrmPesqContratos::TfrmPesqContratos(QWidget* parent)
    : TFrmPesquisa(audesp::PesquisaDeContratos, QStringLiteral("DBGrid1"), {}, parent)
{
    setObjectName(QStringLiteral("frmPesqContratos"));
    setWindowTitle(QStringLiteral("Localizar Contratos"));
    PintaGradeDeCadastro(grid());
    // A widget rather than a bare layout holds the filter: adding the edits to its layout makes
    // them its children, and the focus test below asks for just that.
    painelFiltro = new QWidget(this);
    painelFiltro->setObjectName(QStringLiteral("pnlFiltro"));
    auto* linha = new QHBoxLayout(painelFiltro);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, painelFiltro);
    edtCodigo = new QLineEdit(this);
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    edtCodigo->setInputMask(QStringLiteral("9999/99;_"));
    edtAssinatura = new TEvDateEdit(this);
    edtPublicacao = new TEvDateEdit(this);
    edtObjeto = new QLineEdit(this);
    edtObjeto->setObjectName(QStringLiteral("edtObjeto"));
    btnProcurar = new QPushButton(QStringLiteral("&Procurar"), this);
    btnProcurar->setObjectName(QStringLiteral("btnProcurar"));
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    linha->addWidget(new QLabel(QStringLiteral("Nº Contrato"), this));
    linha->addWidget(edtCodigo);
    linha->addWidget(new QLabel(QStringLiteral("Dt. Assinatura"), this));
    linha->addWidget(edtAssinatura);
    linha->addWidget(new QLabel(QStringLiteral("Dt. Publicação"), this));
    linha->addWidget(edtPublicacao);
    linha->addWidget(new QLabel(QStringLiteral("Objeto"), this));
    linha->addWidget(edtObjeto, 1);
    linha->addWidget(btnProcurar);
    linha->addWidget(lblCount);
    connect(btnProcurar, &QPushButton::clicked, this, guardSlot([this] { procura(); }));
    btnProcurar->setDefault(true);
    // Enter follows the focus: inside the filter it searches, and after a search with results
    // `procura` has made BtnOk the default, so Enter confirms. The signal is the application's and
    // passes null when the focus leaves it for another program, hence the test of `agora`. With
    // this window as context the connection ends with it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        if (agora && painelFiltro->isAncestorOf(agora)) btnProcurar->setDefault(true);
    });
    edtLocalizar->hide();
}

namespace {

// Gives nothing for an edit without a valid date, which leaves that criterion out. Callers that
// must not ignore a mistyped date have to test it first, as `TfrmlocalizaEmpenho::procura` does.
std::optional<audesp::Date> DataDe(const TEvDateEdit* edit)
{
    const QDate d = edit->date();
    if (!d.isValid()) return std::nullopt;
    return audesp::Date(d.year(), d.month(), d.day());
}

QString Quantia(const audesp::Decimal& valor)
{
    return QString::fromStdString(audesp::FormatDecimal("#,0.00; -#,0.00", valor, audesp::FormatoBrasileiro()));
}

}  // namespace

void TfrmPesqContratos::procura()
{
    // text() leaves out blanks but keeps the mask's slash: "12" typed in the first part gives
    // "12/", and an untouched edit gives "/" rather than an empty text.
    const QString codigo = edtCodigo->text().replace(QLatin1Char('_'), QString());
    Reabre(*this, audesp::PesquisaContratos({codigo.toStdString(), DataDe(edtAssinatura), DataDe(edtPublicacao),
                                             edtObjeto->text().toStdString()}));
    lblCount->setText(QStringLiteral("Registros Encontrados: ") + QString::number(conjunto().recordCount()));
    if (conjunto().recordCount() == 0) return;
    BtnOk->setDefault(true);
    grid()->setFocus();
}

namespace {

// What an edit of the filter form must show whole: its mask's text (each place a digit), or
// `caracteres` digits, never fewer than four (a box of one character is a sliver to type in).
QString AmostraDoCampo(const char* mascara, int caracteres)
{
    // Examples: the mask "99999/99" becomes "00000/00", eight characters wide; no mask and 1
    // character give "0000". The part after a semicolon names the blank and takes no room, so it
    // is cut off.
    QString amostra = QString::fromLatin1(mascara ? mascara : "").section(QLatin1Char(';'), 0, 0);
    if (amostra.isEmpty()) return QString(std::max(caracteres, 4), QLatin1Char('0'));
    for (QChar& c : amostra)
        if (QStringLiteral("90AaNnXxDdHhBb#").contains(c)) c = QLatin1Char('0');
    return amostra;
}

// An edit of the filter form after its label (none without one) in the row: as wide as what it
// filters needs (AmostraDoCampo), a free text (`livre`) taking besides the row's room that is left.
QLineEdit* CampoDoFormulario(QWidget* dono, QHBoxLayout* linha, const char* rotulo, const char* nome, int caracteres,
                             const char* mascara = nullptr, bool livre = false)
{
    auto* edit = new QLineEdit(dono);
    edit->setObjectName(QLatin1String(nome));
    if (mascara) edit->setInputMask(QLatin1String(mascara));
    // With a size hint of 140 pixels and an "x" of 7, frame and margins take 140 - 17 * 7 = 21; a
    // sample of eight characters at 7 each makes the edit 21 + 56 = 77 wide.
    const QFontMetrics medida = edit->fontMetrics();
    // Qt's size of an edit is 17 "x" within its frame and margins.
    const int moldura = edit->sizeHint().width() - medida.horizontalAdvance(QLatin1Char('x')) * 17;
    const int largura = moldura + medida.horizontalAdvance(AmostraDoCampo(mascara, caracteres));
    // A fixed width keeps short codes from stretching with the window. A free text has that width
    // as its minimum and, with stretch 1, shares the room left in the row.
    if (livre)
        edit->setMinimumWidth(largura);
    else
        edit->setFixedWidth(largura);
    if (rotulo) linha->addWidget(new QLabel(QString::fromUtf8(rotulo), dono));
    linha->addWidget(edit, livre ? 1 : 0);
    return edit;
}

// On an edit with a mask this drops the blanks; `Mascarado` keeps them, so positions in a code
// such as "99.999.9999.9999.9999" stay fixed.
std::string Texto(const QLineEdit* edit) { return edit->text().toStdString(); }
// A masked edit as shown: its literals and the blanks still to fill.
std::string Mascarado(const QLineEdit* edit) { return edit->displayText().toStdString(); }

QColor CorDe(audesp::CorDoEmpenho cor)
{
    switch (cor) {
    case audesp::CorDoEmpenho::Marinho:
        return QColor(0, 0, 128);
    case audesp::CorDoEmpenho::Vermelho:
        return QColor(255, 0, 0);
    case audesp::CorDoEmpenho::Verde:
        return QColor(0, 128, 0);
    case audesp::CorDoEmpenho::Roxo:
        return QColor(128, 0, 128);
    case audesp::CorDoEmpenho::Preto:
        break;
    }
    return QColor(Qt::black);
}

}  // namespace

TfrmlocalizaEmpenho::TfrmlocalizaEmpenho(QWidget* parent)
    : TFrmPesquisa(
          audesp::PesquisaDeEmpenhos, QStringLiteral("wwDBGrid1"),
          Titulos({{"NEMPG", "NEMPG"},         {"TPEM", "TPEM"},         {"EMPRESA", "ENTIDADE"},   {"PROC", "PROC"},
                   {"NUMPED", "PEDIDO"},       {"FICHA", "FICHA"},       {"DATAE", "DATAE"},        {"NOME", "NOME"},
                   {"VADEM", "VALOR EMP"},     {"VAPAG", "VALOR PAG"},   {"ANULA", "ANULADO"},      {"DTPAG", "DTPAG"},
                   {"DESCO", "DESCO"},         {"CODLO", "CODLO"},       {"CFPRO", "CFPRO"},        {"CATEC", "CATEC"},
                   {"ORDCRE", "ORDCRE"},       {"PKEMP", "PKEMP"},       {"CODIF", "CODIF"},        {"BALCO", "BALCO"},
                   {"HISTORICO", "HISTORICO"}, {"VINGRUPO", "VINGRUPO"}, {"VINCODIGO", "VINCODIGO"}}),
          parent)
{
    setObjectName(QStringLiteral("frmlocalizaEmpenho"));
    setWindowTitle(QStringLiteral("Localizar..."));
    PintaGradeDeCadastro(grid(), [this](int linha) { return estiloDaLinha(linha); });
    mostraSoColunasComTitulo();
    ordenaPeloTitulo();
    mostraNavegacao();
    confirmaComEnter();
    resize(1000, 640);

    // The filter form: its rows of fields beside the type list, the check boxes under them.
    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("pnlFiltro"));
    auto* formulario = new QVBoxLayout(painel);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, painel);
    auto* campos = new QHBoxLayout;
    formulario->addLayout(campos);
    auto* linhas = new QVBoxLayout;
    campos->addLayout(linhas, 1);
    const auto novaLinha = [linhas] {
        auto* linha = new QHBoxLayout;
        linhas->addLayout(linha);
        return linha;
    };
    QHBoxLayout* linha = novaLinha();
    edtEmpenho = CampoDoFormulario(this, linha, "N Emp", "edtEmpenho", 12);
    edtEmpenho->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9-]*")), this));
    edtPedido = CampoDoFormulario(this, linha, "Pedido", "edtPedido", 0, "99999/99");
    edtReserva = CampoDoFormulario(this, linha, "Reserva", "edtReserva", 1);
    edtProcesso = CampoDoFormulario(this, linha, "Processo", "edtProcesso", 20);
    linha->addStretch();
    linha = novaLinha();
    edtPlanoConta = CampoDoFormulario(this, linha, "Plano Conta", "edtPlanoConta", 21);
    edtGrupoVinculo = CampoDoFormulario(this, linha, "Cod. Aplic(Vinculo)", "edtGrupoVinculo", 3);
    edtCodigoVinculo = CampoDoFormulario(this, linha, nullptr, "edtCodigoVinculo", 6);
    btnVinculo = new QPushButton(QStringLiteral("Consulta tabela de Vinculos"), this);
    btnVinculo->setObjectName(QStringLiteral("btnVinculo"));
    linha->addWidget(btnVinculo);
    edtData = new TEvDateEdit(this);
    edtData->setObjectName(QStringLiteral("edtData"));
    linha->addWidget(new QLabel(QStringLiteral("Data Empenho"), this));
    linha->addWidget(edtData);
    linha->addStretch();
    linha = novaLinha();
    edtEntidade = CampoDoFormulario(this, linha, "Entidade", "edtEntidade", 4);
    btnEntidade = new QPushButton(QStringLiteral("Consulta tabela da Receita"), this);
    btnEntidade->setObjectName(QStringLiteral("btnEntidade"));
    linha->addWidget(btnEntidade);
    edtFicha = CampoDoFormulario(this, linha, "Ficha", "edtFicha", 6);
    edtLocal = CampoDoFormulario(this, linha, "Local", "edtLocal", 0, "999999");
    linha->addStretch();
    linha = novaLinha();
    edtFuncional = CampoDoFormulario(this, linha, "Funcional", "edtFuncional", 0, "99.999.9999.9999.9999");
    edtCategoria = CampoDoFormulario(this, linha, "Categoria Econ", "edtCategoria", 0, "9.9.99.99.99");
    edtTipo = CampoDoFormulario(this, linha, "Tipo", "edtTipo", 2);
    linha->addStretch();
    linha = novaLinha();
    edtFornecedor = CampoDoFormulario(this, linha, "Fornecedor (Nome)", "edtFornecedor", 30, nullptr, true);
    edtCodigoFornecedor = CampoDoFormulario(this, linha, "Cod. F", "edtCodigoFornecedor", 8);
    edtHistorico = CampoDoFormulario(this, linha, "Histórico do Emp. Contendo", "edtHistorico", 30, nullptr, true);
    btnProcurarHistorico = new QPushButton(QStringLiteral("&Procurar"), this);
    btnProcurarHistorico->setObjectName(QStringLiteral("btnProcurarHistorico"));
    linha->addWidget(btnProcurarHistorico);

    LISTAEMP = new QListWidget(this);
    LISTAEMP->setObjectName(QStringLiteral("LISTAEMP"));
    LISTAEMP->setMaximumHeight(90);
    campos->addWidget(LISTAEMP);
    auto* caixas = new QHBoxLayout;
    ckPagos = new QCheckBox(QStringLiteral("Pagos"), this);
    ckAPagar = new QCheckBox(QStringLiteral("A Pagar"), this);
    ckOrcamentaria = new QCheckBox(QStringLiteral("Orçamentária"), this);
    ckRestos = new QCheckBox(QStringLiteral("Restos a Pagar"), this);
    ckExtras = new QCheckBox(QStringLiteral("Extras"), this);
    for (QCheckBox* c : {ckPagos, ckAPagar, ckOrcamentaria, ckRestos, ckExtras}) {
        caixas->addWidget(c);
        connect(c, &QCheckBox::toggled, this, guardSlot([this] { procura(); }));
    }
    btnProcurar = new QPushButton(QStringLiteral("&Procurar"), this);
    btnProcurar->setObjectName(QStringLiteral("btnProcurar"));
    caixas->addStretch();
    caixas->addWidget(btnProcurar);
    formulario->addLayout(caixas);
    // Keeps Enter from pressing one of these as a dialog button; in the form's edits Enter goes to
    // `procura` through `aoTeclarEnter` below.
    for (QPushButton* b : {btnProcurar, btnProcurarHistorico, btnVinculo, btnEntidade}) b->setAutoDefault(false);
    connect(btnProcurar, &QPushButton::clicked, this, guardSlot([this] { procura(); }));
    connect(btnProcurarHistorico, &QPushButton::clicked, this, guardSlot([this] { procura(); }));
    connect(btnVinculo, &QPushButton::clicked, this, guardSlot([this] { consultaVinculo(); }));
    connect(btnEntidade, &QPushButton::clicked, this, guardSlot([this] { consultaEntidade(); }));
    auto* saidas = new ConfereNaSaida(this, BtnCancel);  // the window owns it
    saidas->liga(edtGrupoVinculo, [this] { confereGrupo(); });
    saidas->liga(edtCodigoVinculo, [this] { confereCodigo(); });
    saidas->liga(edtEntidade, [this] { confereEntidade(); });
    // findChildren goes down through the panel and finds edits that already belong to it. Adding
    // them to the nested layouts made them its children, so a field created after this loop would
    // miss the Enter search.
    for (QLineEdit* e : painel->findChildren<QLineEdit*>())
        aoTeclarEnter(
            e, [this] { procura(); }, true);

    auto* totais = new QHBoxLayout;
    lblEncontrados = new QLabel(this);
    lblEmpenhado = new QLabel(this);
    lblPago = new QLabel(this);
    for (QLabel* l : {lblEncontrados, lblEmpenhado, lblPago}) totais->addWidget(l);
    // The positions 2 and 4 count what the layout holds at that moment, with the filter panel at 0
    // and this row included before the memo goes in. A change in the frame's own order or in these
    // insertions moves both.
    static_cast<QVBoxLayout*>(layout())->insertLayout(2, totais);
    memHistorico = new QPlainTextEdit(this);
    memHistorico->setObjectName(QStringLiteral("memHistorico"));
    memHistorico->setReadOnly(true);
    memHistorico->setMaximumHeight(60);
    static_cast<QVBoxLayout*>(layout())->insertWidget(4, memHistorico);
    edtLocalizar->hide();

    escolheVinculo = [this]() -> std::optional<std::pair<QString, QString>> {
        TFrmPesquisaVinculo pesquisa(this);
        if (pesquisa.exec() != QDialog::Accepted || pesquisa.cdsLocVinculo().recordCount() == 0) return std::nullopt;
        return std::pair{QString::fromStdString(pesquisa.cdsLocVinculo().field("VINGRUPO").asText()),
                         QString::fromStdString(pesquisa.cdsLocVinculo().field("VINCODIGO").asText())};
    };
    escolheEntidade = [this]() -> std::optional<QString> {
        const auto entidade = TFrmPesquisaEmpresa::Escolhe(this, audesp::PesquisaEmpresa.comandoPadrao);
        if (!entidade) return std::nullopt;
        return QString::fromStdString(entidade->codigo);
    };
    try {
        // QListWidget draws a check box for an item only once it has a check state, so Unchecked
        // is set explicitly. A failure to read the types is reported and does not stop the window
        // from being built.
        for (const std::string& tipo : audesp::TiposDeEmpenho(audesp::TDM::DM().Conexao)) {
            auto* item = new QListWidgetItem(QString::fromStdString(tipo), LISTAEMP);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    } catch (...) {
        AppException(std::current_exception());
    }
}

void TfrmlocalizaEmpenho::showEvent(QShowEvent* evento)
{
    // The base class comes first because the grid's selection model is needed next.
    // Qt::UniqueConnection works here, as the slot is a member function, and keeps repeated shows
    // from connecting twice.
    TFrmPesquisa::showEvent(evento);
    if (grid()->selectionModel())
        connect(grid()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &TfrmlocalizaEmpenho::mostraHistorico, Qt::UniqueConnection);
    // A caller may fill the number or the supplier code before showing the window; the search then
    // starts by itself. guardSlot returns a callable, and the last parentheses run it on the spot.
    if (!edtEmpenho->text().trimmed().isEmpty() || !edtCodigoFornecedor->text().trimmed().isEmpty())
        guardSlot([this] { procura(); })();
}

audesp::FiltroEmpenhos TfrmlocalizaEmpenho::filtro() const
{
    // Reads the controls and changes none, so `procura` must bring them to their final form
    // beforehand. Masked edits go as displayed, with literals and blanks, the others as typed.
    // `tipos` holds the ticked types and is empty when none is ticked.
    audesp::FiltroEmpenhos f;
    f.empenho = Texto(edtEmpenho);
    f.pedido = Mascarado(edtPedido);
    f.reserva = Texto(edtReserva);
    f.historico = Texto(edtHistorico);
    f.planoConta = Texto(edtPlanoConta);
    f.processo = Texto(edtProcesso);
    f.codigoVinculo = Texto(edtCodigoVinculo);
    f.grupoVinculo = Texto(edtGrupoVinculo);
    f.data = DataDe(edtData);
    f.entidade = Texto(edtEntidade);
    f.ficha = Texto(edtFicha);
    f.local = Mascarado(edtLocal);
    f.funcional = Mascarado(edtFuncional);
    f.categoria = Mascarado(edtCategoria);
    f.fornecedor = Texto(edtFornecedor);
    f.codigoFornecedor = Texto(edtCodigoFornecedor);
    f.tipo = Texto(edtTipo);
    for (int i = 0; i < LISTAEMP->count(); ++i)
        if (LISTAEMP->item(i)->checkState() == Qt::Checked) f.tipos.push_back(LISTAEMP->item(i)->text().toStdString());
    f.pagos = ckPagos->isChecked();
    f.aPagar = ckAPagar->isChecked();
    f.orcamentaria = ckOrcamentaria->isChecked();
    f.restos = ckRestos->isChecked();
    f.extras = ckExtras->isChecked();
    return f;
}

void TfrmlocalizaEmpenho::procura()
{
    // `DataDe` turns an invalid date into no date, so without this stop a mistyped one would widen
    // the search silently instead of narrowing it.
    if (!edtData->isEmpty() && !edtData->date().isValid()) {
        audesp::MostraMensagem("A data do empenho \"" + edtData->text().toStdString() + "\" não é uma data válida.",
                               audesp::TipoDialogo::mtWarning, audesp::Botoes::OK());
        edtData->setFocus();
        return;
    }
    audesp::TDM& dm = audesp::TDM::DM();
    // The client's MEXER serves to complete the text of `edtPedido`. The result goes back into the
    // edit before `filtro` reads it, so the query uses what the user sees.
    dm.AbreCliente();
    const std::string exercicio = dm.QrCliente.field("MEXER").asText();
    edtPedido->setText(QString::fromStdString(audesp::CompletaPedido(Mascarado(edtPedido), exercicio)));
    // One object carries the queries for both the list and the sums, so the totals belong to the
    // same filter as the rows.
    const audesp::ConsultaEmpenhos c = audesp::PesquisaEmpenhos(filtro());
    Reabre(*this, {c.linhas, c.parametrosLinhas});
    mostraTotais(audesp::SomaEmpenhos(dm.Conexao, c));
    mostraHistorico();
    // Seven edits and the date are emptied after the search, while the others, the types and the
    // boxes stay. A later search, even one started by a box, no longer carries the emptied ones.
    for (QLineEdit* e : {edtEmpenho, edtProcesso, edtFicha, edtFuncional, edtCategoria, edtFornecedor, edtLocal})
        e->clear();
    edtData->clear();
}

void TfrmlocalizaEmpenho::mostraTotais(const audesp::TotaisEmpenhos& t)
{
    lblEncontrados->setText(QStringLiteral("Encontrados: ") + QString::number(t.encontrados));
    lblEmpenhado->setText(QStringLiteral("Valor Empenhado: ") + Quantia(t.empenhado));
    lblPago->setText(QStringLiteral("Valor Pago: ") + Quantia(t.pago));
}

void TfrmlocalizaEmpenho::mostraHistorico()
{
    // The field index is negative for a closed dataset or one without HISTORICO; that or no
    // current row empties the memo instead of leaving the last record's text.
    const QModelIndex atual = grid()->currentIndex();
    const int campo = conjunto().active() ? conjunto().fieldIndex("HISTORICO") : -1;
    memHistorico->setPlainText(atual.isValid() && campo >= 0 ? QString::fromStdString(audesp::data::textoDe(
                                                                   conjunto().valueAt(atual.row(), campo)))
                                                             : QString());
}

EstiloDaLinha TfrmlocalizaEmpenho::estiloDaLinha(int linha) const
{
    // Works on the given row, not the current record, as the grid may be painting another. A
    // missing column reads as empty text. PRESTOU_CONTA counts as set when it is not null,
    // whatever its value.
    const audesp::db::TClientDataSet& c = conjunto();
    const auto texto = [&](const char* nome) {
        const int i = c.fieldIndex(nome);
        return i < 0 ? std::string() : audesp::data::textoDe(c.valueAt(linha, i));
    };
    const int prestou = c.fieldIndex("PRESTOU_CONTA");
    const audesp::DestaqueDoEmpenho d =
        audesp::DestaqueDe({texto("EXTRA"), texto("BALCO"), texto("TPEM"),
                            prestou >= 0 && !audesp::db::isNull(c.valueAt(linha, prestou)), texto("REFORCO")});
    return {CorDe(d.cor), d.negrito};
}

void TfrmlocalizaEmpenho::consultaVinculo()
{
    const auto escolha = escolheVinculo();
    // Cancelling leaves both edits as they were; a choice fills them together from one record, so
    // group and code fit each other.
    if (!escolha) return;
    edtGrupoVinculo->setText(escolha->first);
    edtCodigoVinculo->setText(escolha->second);
}

void TfrmlocalizaEmpenho::consultaEntidade()
{
    if (const auto entidade = escolheEntidade()) edtEntidade->setText(*entidade);
}

void TfrmlocalizaEmpenho::confereGrupo()
{
    const std::string grupo = Texto(edtGrupoVinculo);
    if (QString::fromStdString(grupo).trimmed().isEmpty() ||
        audesp::GrupoDeVinculoExiste(audesp::TDM::DM().Conexao, grupo))
        return;
    // The unknown group is cleared before the lookup opens, so cancelling the lookup leaves the
    // edit empty and not with a group that does not exist.
    edtGrupoVinculo->clear();
    consultaVinculo();
}

void TfrmlocalizaEmpenho::confereCodigo()
{
    const std::string codigo = Texto(edtCodigoVinculo);
    if (QString::fromStdString(codigo).trimmed().isEmpty()) return;
    // The adjusted code is written back before the check, so the check and the later filter use
    // the same text. The check also takes the group now in `edtGrupoVinculo`, and a failed one
    // opens the lookup, which can replace both.
    edtCodigoVinculo->setText(QString::fromStdString(audesp::CodigoDeVinculoComTresDigitos(codigo)));
    if (audesp::CodigoDeVinculoExiste(audesp::TDM::DM().Conexao, Texto(edtGrupoVinculo), Texto(edtCodigoVinculo)))
        return;
    edtCodigoVinculo->clear();
    consultaVinculo();
}

void TfrmlocalizaEmpenho::confereEntidade()
{
    const std::string entidade = Texto(edtEntidade);
    if (QString::fromStdString(entidade).trimmed().isEmpty() ||
        audesp::EntidadeExiste(audesp::TDM::DM().Conexao, entidade))
        return;
    consultaEntidade();
}

TFrmlocalizaConvenio::TFrmlocalizaConvenio(QWidget* parent)
    : TFrmPesquisa(audesp::PesquisaDeConvenios, QStringLiteral("DBGrid1"),
                   Titulos({{"EMPRESA", "EMPRESA"},
                            {"CONVENIO", "COD. CONVENIO"},
                            {"NUMCONV", "NUMERO CONV"},
                            {"TIPO_R_C", "TIPO CONVENIO"},
                            {"NOME", "NOME"},
                            {"VALOR", "VALOR"},
                            {"CODIF", "FORNECEDOR"},
                            {"NOMEFOR", "NOMEFOR"},
                            {"ESPECIF", "ESPECIF"},
                            {"DATA", "DATA"}}),
                   parent)
{
    setObjectName(QStringLiteral("FrmlocalizaConvenio"));
    setWindowTitle(QStringLiteral("Pesquisa de Convênios (Auxilios, Subvenções e Contribuições)"));
    PintaGradeDeCadastro(grid());
    ordenaPeloTitulo();
    mostraNavegacao();
}

// The empty title list is passed on to the frame; apart from its object name and caption, the
// window uses the frame's grid, title sorting and navigation.
TFrmLocalizaContratoAditamento::TFrmLocalizaContratoAditamento(QWidget* parent)
    : TFrmPesquisa(audesp::PesquisaDeAditamentosContrato, QStringLiteral("DBGrid1"), {}, parent)
{
    setObjectName(QStringLiteral("FrmLocalizaContratoAditamento"));
    setWindowTitle(QStringLiteral("Pesquisa de Aditamentos de Contrato"));
    PintaGradeDeCadastro(grid());
    ordenaPeloTitulo();
    mostraNavegacao();
}

TFrmlocalizaConvenioAditamento::TFrmlocalizaConvenioAditamento(QWidget* parent)
    : TFrmPesquisa(audesp::PesquisaDeAditamentosConvenio, QStringLiteral("DBGrid1"), {}, parent)
{
    setObjectName(QStringLiteral("FrmlocalizaConvenioAditamento"));
    setWindowTitle(QStringLiteral("Pesquisa de Aditamentos de Convênios (Auxilios, Subvenções e Contribuições)"));
    PintaGradeDeCadastro(grid());
    ordenaPeloTitulo();
    mostraNavegacao();
}

// Returns the key values in the order of `chaves`: for Vinculo the group comes first and the code
// second, for the two amendment windows CONTRATO or CONVENIO and then DTLAN. A change of that
// order changes the meaning of the result. Cancelling gives nothing.
std::optional<std::vector<audesp::db::Value>> EscolheRegistroParaReenvio(audesp::PesquisaReenvio pesquisa, QWidget* pai)
{
    using audesp::PesquisaReenvio;
    // The unique_ptr destroys the window at the end of the function even though `pai` is its Qt
    // parent; a deleted child removes itself from its parent, so it is not destroyed twice.
    std::unique_ptr<TFrmPesquisa> janela;
    std::vector<const char*> chaves;
    switch (pesquisa) {
    case PesquisaReenvio::Fornecedor:
        janela = std::make_unique<TFrmPesqFornecedor>(pai);
        chaves = {"CODIGO"};
        break;
    case PesquisaReenvio::Contrato:
        janela = std::make_unique<TfrmPesqContratos>(pai);
        chaves = {"CODIGO"};
        break;
    case PesquisaReenvio::Convenio:
        janela = std::make_unique<TFrmlocalizaConvenio>(pai);
        chaves = {"CONVENIO"};
        break;
    case PesquisaReenvio::Vinculo:
        janela = std::make_unique<TFrmPesquisaVinculo>(pai);
        chaves = {"VINGRUPO", "VINCODIGO"};
        break;
    case PesquisaReenvio::Conta:
        janela = std::make_unique<TFrmpesqconta>(pai);
        chaves = {"CONTA"};
        break;
    case PesquisaReenvio::Empenho:
        janela = std::make_unique<TfrmlocalizaEmpenho>(pai);
        chaves = {"PKEMP"};
        break;
    case PesquisaReenvio::AditamentoContrato:
        janela = std::make_unique<TFrmLocalizaContratoAditamento>(pai);
        chaves = {"CONTRATO", "DTLAN"};
        break;
    case PesquisaReenvio::AditamentoConvenio:
        janela = std::make_unique<TFrmlocalizaConvenioAditamento>(pai);
        chaves = {"CONVENIO", "DTLAN"};
        break;
    }
    // An accepted window can still have an empty dataset, for example when a search found nothing,
    // and then no record is there to read.
    if (janela->exec() != QDialog::Accepted || janela->conjunto().recordCount() == 0) return std::nullopt;
    std::vector<audesp::db::Value> chave;
    // The values are taken while the window and its dataset still exist, from the record that is
    // current once the window was accepted.
    for (const char* c : chaves) chave.push_back(janela->conjunto().field(c).value());
    return chave;
}
