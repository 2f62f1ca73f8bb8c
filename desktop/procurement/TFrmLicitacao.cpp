#include "desktop/procurement/TFrmLicitacao.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "desktop/common/AppException.h"
#include "desktop/common/ExecucaoDaTarefa.h"
#include "desktop/common/PainelDaExecucao.h"
#include "desktop/common/TelaQt.h"
#include "data/TDM.h"
#include "desktop/lookups/TFrmPesquisaEmpresa.h"
#include "desktop/reports/ImprimeErros.h"
#include "desktop/procurement/TFrmSelecaoLicit.h"
#include "settings/ConfiguracaoAudesp.h"
#include "settings/Sessao.h"

namespace {

QString q(std::string_view texto) { return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())); }

QLabel* faixa(const QString& texto, QWidget* pai)
{
    auto* f = new QLabel(texto, pai);
    f->setStyleSheet(QStringLiteral("background: #408080; color: white; font-weight: bold; padding: 4px;"));
    return f;
}

// A row's item carries its row number of the kinds table.
constexpr int PapelLinha = Qt::UserRole + 1;

} // namespace

TFrmLicitacao::TFrmLicitacao(audesp::TDM& dm, QWidget* parent)
    : QWidget(parent), dm_(dm),
      dados_(std::make_unique<audesp::DadosLicitacao>(dm.Conexao, audesp::sessao().KOVA_Usuario, dm.Autoria))
{
    setObjectName(QStringLiteral("FrmLicitacao"));
    setWindowTitle(QStringLiteral("Gerar Arquivos XML - Licitação"));
    auto* caixa = new QVBoxLayout(this);
    caixa->addWidget(faixa(QStringLiteral("Gerar Arquivos XML - Licitação"), this));
    montaEntidade();
    montaLista();
    montaExecucao();
    execucao_ = new ExecucaoDaTarefa(this);

    hoje = [] { return audesp::Date::today(); };
    abreSelecao = [this](const std::string& entidade) {
        TFrmSelecaoLicit selecao(dm_, kitGrid, this);
        selecao._empresa = entidade;
        selecao.exec();
    };
    pesquisaEntidade = [this]() -> std::optional<audesp::EntidadeLicitacao> {
        TFrmPesquisaEmpresa pesquisa(this);
        pesquisa.cdsLocEmpresa().setCommandText(audesp::SqlPesquisaEntidadesLicitacao());
        if (pesquisa.exec() != QDialog::Accepted)
            return std::nullopt;
        return audesp::EntidadeLicitacao{pesquisa.cdsLocEmpresa().field("EMPRESA").asText(),
                                         pesquisa.cdsLocEmpresa().field("NOME").asText()};
    };
    // A lot an interrupted run booked without naming its file gets its name now.
    audesp::PonteTela ponte(*tela_);
    audesp::ExecucaoLicitacao(*dados_, ambiente()).recuperaLotes(ponte);
}

audesp::AmbienteLicitacao TFrmLicitacao::ambiente() const
{
    const audesp::Sessao& s = audesp::sessao();
    return {audesp::ConfiguracaoAudesp(audesp::ConfiguracaoAudesp::DaSessao().arquivo()), s.CNPJCliente,
            dm_.CADCLI().Exercicio(), hoje()};
}

TFrmLicitacao::~TFrmLicitacao() = default;

void TFrmLicitacao::montaEntidade()
{
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Entidade"), this));
    editempresa = new QLineEdit(this);
    editempresa->setObjectName(QStringLiteral("editempresa"));
    editempresa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), editempresa));
    editempresa->setMaximumWidth(80);
    editempresa->installEventFilter(this);
    btnconsultaPre = new QToolButton(this);
    btnconsultaPre->setObjectName(QStringLiteral("btnconsultaPre"));
    btnconsultaPre->setText(QStringLiteral("..."));
    btnconsultaPre->setToolTip(QStringLiteral("Consulta tabela de Vinculos"));
    labelempresa = new QLabel(this);
    labelempresa->setObjectName(QStringLiteral("labelempresa"));
    RzBitBtn3 = new QPushButton(QStringLiteral("Seleção de Cadastros para envio"), this);
    RzBitBtn3->setObjectName(QStringLiteral("RzBitBtn3"));
    linha->addWidget(editempresa);
    linha->addWidget(btnconsultaPre);
    linha->addWidget(labelempresa, 1);
    linha->addWidget(RzBitBtn3);
    static_cast<QVBoxLayout*>(layout())->addLayout(linha);
    connect(btnconsultaPre, &QToolButton::clicked, this, guardSlot([this] { btnconsultaPreClick(); }));
    connect(RzBitBtn3, &QPushButton::clicked, this, guardSlot([this] { RzBitBtn3Click(); }));
}

void TFrmLicitacao::montaLista()
{
    static_cast<QVBoxLayout*>(layout())->addWidget(faixa(QStringLiteral("Tipo de Arquivos"), this));
    RzCheckList1 = new QListWidget(this);
    RzCheckList1->setObjectName(QStringLiteral("RzCheckList1"));
    RzCheckList1->setMaximumHeight(160);
    for (const audesp::LinhaDaLista& linha : audesp::LinhasDaLista(audesp::sessao().ModoCompras)) {
        auto* item = new QListWidgetItem(q(linha.tipo->titulo), RzCheckList1);
        item->setData(PapelLinha, linha.tipo->linha);
        if (linha.tipo->cabecalho) {
            item->setFlags(Qt::ItemIsEnabled);
            item->setBackground(QColor(0x40, 0x80, 0x80));
            item->setForeground(Qt::white);
            QFont negrito = item->font();
            negrito.setBold(true);
            item->setFont(negrito);
            continue;
        }
        item->setFlags(linha.habilitada ? (Qt::ItemIsUserCheckable | Qt::ItemIsEnabled) : Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    static_cast<QVBoxLayout*>(layout())->addWidget(RzCheckList1);
}

void TFrmLicitacao::montaExecucao()
{
    PainelDaExecucao::Opcoes opcoes;
    opcoes.legenda = {{audesp::StatusArquivo::Erro, "Dados incorretos no arquivo XML"},
                      {audesp::StatusArquivo::Concluido, "Arquivo Gerado com Sucesso"},
                      {audesp::StatusArquivo::EmAndamento, "Arquivo sendo Preenchido"}};
    opcoes.cancelar = false;
    auto* painel = new PainelDaExecucao(std::move(opcoes), this);
    ControlesDaExecucao::operator=(*painel);
    RzPageControl1->setTabPosition(QTabWidget::South);
    tela_ = &painel->tela();
    static_cast<QVBoxLayout*>(layout())->addWidget(painel, 1);

    connect(BitBtn1, &QPushButton::clicked, this, guardSlot([this] { BitBtn1Click(); }));
    connect(btngerar, &QPushButton::clicked, this, guardSlot([this] { btngerarClick(); }));
}

bool TFrmLicitacao::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == editempresa) {
        if (evento->type() == QEvent::FocusOut) {
            guardSlot([this] { editempresaExit(); })();
        } else if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down) {
                focusNextChild();
                return true;
            }
            if (tecla == Qt::Key_Up) {
                focusPreviousChild();
                return true;
            }
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void TFrmLicitacao::defineEntidade(const std::optional<audesp::EntidadeLicitacao>& entidade)
{
    if (!entidade) {
        labelempresa->clear();
        entidade_.clear();
        return;
    }
    editempresa->setText(q(entidade->codigo));
    labelempresa->setText(q(entidade->codigo + " " + entidade->nome));
    entidade_ = entidade->codigo;
}

void TFrmLicitacao::editempresaExit()
{
    const std::string codigo = editempresa->text().trimmed().toStdString();
    if (codigo.empty()) {
        defineEntidade(std::nullopt);
        return;
    }
    const auto entidade = audesp::EntidadePermitida(dm_.Conexao, codigo);
    defineEntidade(entidade);
    if (!entidade) {
        btnconsultaPreClick();
        editempresa->setFocus();
    }
}

void TFrmLicitacao::btnconsultaPreClick()
{
    if (const auto escolhida = pesquisaEntidade())
        defineEntidade(escolhida);
    if (editempresa->isEnabled())
        editempresa->setFocus();
}

void TFrmLicitacao::RzBitBtn3Click()
{
    if (editempresa->text().trimmed().isEmpty()) {
        tela_->mensagem("Entidade não Informada!!!", "", audesp::TipoDialogo::mtInformation);
        editempresa->setFocus();
        return;
    }
    abreSelecao(entidade_.empty() ? editempresa->text().trimmed().toStdString() : entidade_);
}

std::vector<int> TFrmLicitacao::linhasMarcadas() const
{
    std::vector<int> linhas;
    for (int i = 0; i < RzCheckList1->count(); ++i) {
        const QListWidgetItem* item = RzCheckList1->item(i);
        if ((item->flags() & Qt::ItemIsUserCheckable) && (item->flags() & Qt::ItemIsEnabled) &&
            item->checkState() == Qt::Checked)
            linhas.push_back(item->data(PapelLinha).toInt());
    }
    return linhas;
}

void TFrmLicitacao::btngerarClick()
{
    if (!btngerar->isEnabled())
        return;
    // The run ends, and the main window hears of it, however it ends.
    struct DuranteAExecucao {
        QPushButton* botao;
        ExecucaoDaTarefa* execucao;
        DuranteAExecucao(QPushButton* b, ExecucaoDaTarefa* e) : botao(b), execucao(e)
        {
            botao->setEnabled(false);
            emit execucao->execucaoMudou(true);
        }
        ~DuranteAExecucao()
        {
            botao->setEnabled(true);
            emit execucao->execucaoMudou(false);
        }
        DuranteAExecucao(const DuranteAExecucao&) = delete;
        DuranteAExecucao& operator=(const DuranteAExecucao&) = delete;
    } durante(btngerar, execucao_);
    audesp::PonteTela ponte(*tela_);
    audesp::ExecucaoLicitacao execucao(*dados_, ambiente());
    // The text as typed reaches the run, which asks for it when it is empty.
    execucao.executa(audesp::PedidoLicitacao{editempresa->text().trimmed().toStdString(), linhasMarcadas()}, ponte);
}

void TFrmLicitacao::imprimeErros(const QString& arquivo) { ImprimeErros(dm_, tela_->textoMemo(), {}, arquivo); }

void TFrmLicitacao::BitBtn1Click() { imprimeErros(); }
