#include "desktop/lookups/PesquisasDeReenvio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/Formatacao.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/common/AppException.h"
#include "desktop/common/CoresDaGrade.h"
#include "desktop/controls/TEvDateEdit.h"
#include "desktop/lookups/TFrmPesquisaVinculo.h"
#include "desktop/lookups/TFrmpesqconta.h"

namespace {

using audesp::Pesquisa;

// The on-demand lookups start with an empty grid.
constexpr Pesquisa PesquisaFornecedor{"cdsFornecedor", "SELECT CODIF AS CODIGO, NOME, NOM_FANT AS NOME_FANTASIA, "
                                                       "CEPCI AS CIDADE, INSMF FROM DESFOR WHERE 1 = 0"};
constexpr Pesquisa PesquisaContrato{"cdsContratos",
                                    "SELECT CODIGO, DTASSI, DTPUBL, OBJETO, VALCON FROM CONTRATOS WHERE 1 = 0"};
const Pesquisa PesquisaEmpenho{"cdsEmpenhos", "SELECT PKEMP, NEMPG FROM DESPES WHERE 1 = 0"};
const Pesquisa PesquisaConvenio{"cdsConvenios", audesp::ConsultaConvenios};
const Pesquisa PesquisaAditamentoContrato{"cdsAditamentos", audesp::ConsultaAditamentosContrato};
const Pesquisa PesquisaAditamentoConvenio{"cdsAditamentos", audesp::ConsultaAditamentosConvenio};

QHash<QString, QString> Titulos(std::initializer_list<std::pair<const char*, const char*>> pares)
{
    QHash<QString, QString> t;
    for (const auto& [campo, titulo] : pares) t.insert(QString::fromUtf8(campo), QString::fromUtf8(titulo));
    return t;
}

// Reopens the lookup's dataset with a query.
void Reabre(TFrmPesquisa& janela, const audesp::ConsultaPesquisa& consulta)
{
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
    auto* linha = new QHBoxLayout;
    static_cast<QVBoxLayout*>(janela.layout())->insertLayout(0, linha);
    return linha;
}

}  // namespace

TFrmPesqFornecedor::TFrmPesqFornecedor(QWidget* parent)
    : TFrmPesquisa(PesquisaFornecedor, QStringLiteral("DBGrid1"),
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
    rgOpcoes = new QComboBox(this);
    rgOpcoes->setObjectName(QStringLiteral("rgOpcoes"));
    rgOpcoes->addItems({QStringLiteral("&1- Código"), QStringLiteral("&2- Razão Social"),
                        QStringLiteral("&3- Nome Fantasia"), QStringLiteral("&4- CNPJ/CPF")});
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
    const auto filtro = [this] {
        rbComeca->setEnabled(rgOpcoes->currentIndex() > 0);
        rbContem->setEnabled(rgOpcoes->currentIndex() > 0);
    };
    connect(rgOpcoes, &QComboBox::currentIndexChanged, this, filtro);
    connect(btnPesquisar, &QPushButton::clicked, this, guardSlot([this] { pesquisa(); }));
    connect(edtPesquisa, &QLineEdit::returnPressed, this, guardSlot([this] { pesquisa(); }));
    edtLocalizar->hide();
}

void TFrmPesqFornecedor::pesquisa()
{
    Reabre(*this, audesp::PesquisaFornecedores(static_cast<audesp::OpcaoFornecedor>(rgOpcoes->currentIndex()),
                                               rgOpcoes->currentIndex() > 0 && rbContem->isChecked(),
                                               edtPesquisa->text().toStdString()));
}

TfrmPesqContratos::TfrmPesqContratos(QWidget* parent)
    : TFrmPesquisa(PesquisaContrato, QStringLiteral("DBGrid1"), {}, parent)
{
    setObjectName(QStringLiteral("frmPesqContratos"));
    setWindowTitle(QStringLiteral("Localizar Contratos"));
    PintaGradeDeCadastro(grid());
    QHBoxLayout* linha = LinhaDeFiltro(*this);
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
    edtLocalizar->hide();
}

namespace {

std::optional<audesp::Date> DataDe(const TEvDateEdit* edit)
{
    const QDate d = edit->date();
    if (!d.isValid()) return std::nullopt;
    return audesp::Date(d.year(), d.month(), d.day());
}

QString Quantia(const audesp::db::Value& v)
{
    const auto* d = std::get_if<audesp::Decimal>(&v);
    return QString::fromStdString(
        audesp::FormatDecimal("#,0.00; -#,0.00", d ? *d : audesp::Decimal{}, audesp::FormatoBrasileiro()));
}

}  // namespace

void TfrmPesqContratos::procura()
{
    const QString codigo = edtCodigo->text().replace(QLatin1Char('_'), QString());
    Reabre(*this, audesp::PesquisaContratos({codigo.toStdString(), DataDe(edtAssinatura), DataDe(edtPublicacao),
                                             edtObjeto->text().toStdString()}));
    lblCount->setText(QStringLiteral("Registros Encontrados: ") + QString::number(conjunto().recordCount()));
    BtnOk->setDefault(conjunto().recordCount() > 0);
}

TfrmlocalizaEmpenho::TfrmlocalizaEmpenho(QWidget* parent)
    : TFrmPesquisa(PesquisaEmpenho, QStringLiteral("wwDBGrid1"),
                   Titulos({{"NEMPG", "NEMPG"},
                            {"TPEM", "TPEM"},
                            {"EMPRESA", "ENTIDADE"},
                            {"PROC", "PROC"},
                            {"NUMPED", "PEDIDO"},
                            {"FICHA", "FICHA"},
                            {"DATAE", "DATAE"},
                            {"NOME", "NOME"},
                            {"VADEM", "VALOR EMP"},
                            {"VAPAG", "VALOR PAG"},
                            {"ANULA", "ANULADO"},
                            {"PKEMP", "PKEMP"},
                            {"CODIF", "CODIF"},
                            {"BALCO", "BALCO"}}),
                   parent)
{
    setObjectName(QStringLiteral("frmlocalizaEmpenho"));
    setWindowTitle(QStringLiteral("Localizar..."));
    PintaGradeDeCadastro(grid());
    mostraSoColunasComTitulo();
    QHBoxLayout* linha = LinhaDeFiltro(*this);
    const auto campo = [&](const char* rotulo, const char* nome) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(nome));
        linha->addWidget(new QLabel(QString::fromUtf8(rotulo), this));
        linha->addWidget(edit);
        connect(edit, &QLineEdit::returnPressed, this, guardSlot([this] { procura(); }));
        return edit;
    };
    edtEmpenho = campo("N Emp", "edtEmpenho");
    edtPedido = campo("Pedido", "edtPedido");
    edtFicha = campo("Ficha", "edtFicha");
    edtFornecedor = campo("Fornecedor (Nome)", "edtFornecedor");
    edtHistorico = campo("Histórico do Emp. Contendo", "edtHistorico");
    ckOrcamentaria = new QCheckBox(QStringLiteral("Orçamentária"), this);
    ckRestos = new QCheckBox(QStringLiteral("Restos a Pagar"), this);
    ckExtras = new QCheckBox(QStringLiteral("Extras"), this);
    for (QCheckBox* c : {ckOrcamentaria, ckRestos, ckExtras}) {
        linha->addWidget(c);
        connect(c, &QCheckBox::toggled, this, guardSlot([this] { procura(); }));
    }
    btnProcurar = new QPushButton(QStringLiteral("&Procurar"), this);
    btnProcurar->setObjectName(QStringLiteral("btnProcurar"));
    linha->addWidget(btnProcurar);
    connect(btnProcurar, &QPushButton::clicked, this, guardSlot([this] { procura(); }));
    auto* totais = new QHBoxLayout;
    lblEncontrados = new QLabel(this);
    lblEmpenhado = new QLabel(this);
    lblPago = new QLabel(this);
    for (QLabel* l : {lblEncontrados, lblEmpenhado, lblPago}) totais->addWidget(l);
    static_cast<QVBoxLayout*>(layout())->insertLayout(2, totais);
    edtLocalizar->hide();
}

void TfrmlocalizaEmpenho::procura()
{
    audesp::TDM& dm = audesp::TDM::DM();
    dm.AbreCliente();
    const std::string exercicio = dm.QrCliente.field("MEXER").asText();
    edtPedido->setText(QString::fromStdString(audesp::CompletaPedido(edtPedido->text().toStdString(), exercicio)));
    audesp::FiltroEmpenhos f;
    f.empenho = edtEmpenho->text().toStdString();
    f.pedido = edtPedido->text().toStdString();
    f.ficha = edtFicha->text().toStdString();
    f.fornecedor = edtFornecedor->text().toStdString();
    f.historico = edtHistorico->text().toStdString();
    f.orcamentaria = ckOrcamentaria->isChecked();
    f.restos = ckRestos->isChecked();
    f.extras = ckExtras->isChecked();
    const audesp::ConsultaEmpenhos c = audesp::PesquisaEmpenhos(f);
    Reabre(*this, {c.linhas, c.parametrosLinhas});
    const audesp::db::QueryResult totais = dm.Conexao.query(c.totais, c.parametrosTotais);
    const auto& t = totais.rows.at(0);
    lblEncontrados->setText(QStringLiteral("Encontrados: ") + QString::fromStdString(audesp::data::textoDe(t[0])));
    lblEmpenhado->setText(QStringLiteral("Valor Empenhado: ") + Quantia(t[1]));
    lblPago->setText(QStringLiteral("Valor Pago: ") + Quantia(t[2]));
    for (QLineEdit* e : {edtEmpenho, edtFicha, edtFornecedor}) e->clear();
}

TFrmlocalizaConvenio::TFrmlocalizaConvenio(QWidget* parent)
    : TFrmPesquisa(PesquisaConvenio, QStringLiteral("DBGrid1"),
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
}

TFrmLocalizaContratoAditamento::TFrmLocalizaContratoAditamento(QWidget* parent)
    : TFrmPesquisa(PesquisaAditamentoContrato, QStringLiteral("DBGrid1"), {}, parent)
{
    setObjectName(QStringLiteral("FrmLocalizaContratoAditamento"));
    setWindowTitle(QStringLiteral("Pesquisa de Aditamentos de Contrato"));
    PintaGradeDeCadastro(grid());
}

TFrmlocalizaConvenioAditamento::TFrmlocalizaConvenioAditamento(QWidget* parent)
    : TFrmPesquisa(PesquisaAditamentoConvenio, QStringLiteral("DBGrid1"), {}, parent)
{
    setObjectName(QStringLiteral("FrmlocalizaConvenioAditamento"));
    setWindowTitle(QStringLiteral("Pesquisa de Aditamentos de Convênios (Auxilios, Subvenções e Contribuições)"));
    PintaGradeDeCadastro(grid());
}

std::optional<std::vector<audesp::db::Value>> EscolheRegistroParaReenvio(audesp::PesquisaReenvio pesquisa, QWidget* pai)
{
    using audesp::PesquisaReenvio;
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
    if (janela->exec() != QDialog::Accepted || janela->conjunto().recordCount() == 0) return std::nullopt;
    std::vector<audesp::db::Value> chave;
    for (const char* c : chaves) chave.push_back(janela->conjunto().field(c).value());
    return chave;
}
