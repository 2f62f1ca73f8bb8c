/*
 * Assembles the window from top to bottom (entity, check list, execution panel) and hands each run
 * to an ExecucaoLicitacao built on the spot from dados_ and ambiente(). An accepted entity is kept
 * in entidade_ through defineEntidade and serves the selection workspace, while the run itself
 * receives the text of the edit. The lookup, the date and the opening of the workspace are
 * function members that are read when they are called, so replacing them after construction takes
 * effect.
 */
#include "desktop/procurement/TFrmLicitacao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "data/TDM.h"
#include "desktop/common/AppException.h"
#include "desktop/common/ListaDeItens.h"
#include "desktop/common/TelaQt.h"
#include "desktop/lookups/TFrmPesquisaEmpresa.h"
#include "desktop/procurement/TFrmSelecaoLicit.h"
#include "desktop/reports/ImprimeErros.h"
#include "settings/ConfiguracaoAudesp.h"
#include "settings/Sessao.h"

namespace {

// The length is passed along because a string_view need not end in a null character.
QString q(std::string_view texto) { return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())); }

QLabel* faixa(const QString& texto, QWidget* pai)
{
    auto* f = new QLabel(texto, pai);
    f->setStyleSheet(QStringLiteral("background: #408080; color: white; font-weight: bold; padding: 4px;"));
    return f;
}

}  // namespace

TFrmLicitacao::TFrmLicitacao(audesp::TDM& dm, QWidget* parent)
    : JanelaDeExecucao(Cancelamento::Impossivel, parent), dm_(dm),
      dados_(std::make_unique<audesp::DadosLicitacao>(dm.Conexao, dm.sessaoDoModulo().KOVA_Usuario, dm.Autoria))
{
    setObjectName(QStringLiteral("FrmLicitacao"));
    setWindowTitle(QStringLiteral("Gerar Arquivos XML - Licitação"));
    // The three monta methods cast layout() to QVBoxLayout and append to it, so this box must
    // exist before they run, and their order is the order on the screen.
    auto* caixa = new QVBoxLayout(this);
    caixa->addWidget(faixa(QStringLiteral("Gerar Arquivos XML - Licitação"), this));
    montaEntidade();
    montaLista();
    montaExecucao();

    // hoje has to be set before the lot recovery at the end of the constructor: ambiente() calls
    // it, and calling an empty std::function throws.
    hoje = [] { return audesp::Date::today(); };
    // kitGrid is read when the workspace opens, so the owner may set it after the window has been
    // built.
    abreSelecao = [this](const std::string& entidade) {
        TFrmSelecaoLicit selecao(dm_, kitGrid, this);
        selecao._empresa = entidade;
        selecao.exec();
    };
    pesquisaEntidade = [this] { return TFrmPesquisaEmpresa::Escolhe(this, audesp::SqlPesquisaEntidadesLicitacao()); };
    // A lot an interrupted run booked without naming its file gets its name now.
    audesp::PonteTela ponte(tela());
    audesp::ExecucaoLicitacao(*dados_, ambiente()).recuperaLotes(ponte);
}

TFrmLicitacao::~TFrmLicitacao() = default;

void TFrmLicitacao::montaEntidade()
{
    // The second callback looks pesquisaEntidade up at each use: the member is still empty at this
    // point, and one emptied later simply yields no choice.
    escolha_ = new EscolhaEntidade(
        [this](const std::string& codigo) { return audesp::EntidadePermitida(dm_.Conexao, codigo); },
        [this] { return pesquisaEntidade ? pesquisaEntidade() : std::nullopt; }, this);
    escolha_->aoConferir = [this](const std::optional<EscolhaEntidade::Entidade>& e) { defineEntidade(e); };
    escolha_->aoEscolher = [this](const EscolhaEntidade::Entidade& e) { defineEntidade(e); };
    editempresa = escolha_->edit();
    btnconsultaPre = escolha_->botao();
    labelempresa = escolha_->rotulo();
    RzBitBtn3 = new QPushButton(QStringLiteral("Seleção de Cadastros para envio"), this);
    RzBitBtn3->setObjectName(QStringLiteral("RzBitBtn3"));
    auto* linha = new QHBoxLayout;
    linha->addWidget(escolha_, 1);
    linha->addWidget(RzBitBtn3);
    static_cast<QVBoxLayout*>(layout())->addLayout(linha);
    connect(RzBitBtn3, &QPushButton::clicked, this, guardSlot([this] { RzBitBtn3Click(); }));
}

void TFrmLicitacao::montaLista()
{
    static_cast<QVBoxLayout*>(layout())->addWidget(faixa(QStringLiteral("Tipo de Arquivos"), this));
    RzCheckList1 = new QListWidget(this);
    RzCheckList1->setObjectName(QStringLiteral("RzCheckList1"));
    RzCheckList1->setMaximumHeight(160);
    for (const audesp::LinhaDaLista& linha : audesp::LinhasDaLista(dm_.sessaoDoModulo().ModoCompras)) {
        const QString titulo = q(linha.tipo->titulo);
        if (!linha.tipo->cabecalho) {
            // The row number of the kinds table goes with the item, because the header rows in
            // between make the position in the list differ from it.
            AdicionaItemMarcavel(*RzCheckList1, titulo, linha.tipo->linha, linha.habilitada);
            continue;
        }
        auto* item = new QListWidgetItem(titulo, RzCheckList1);
        // A header has only the enabled flag: it can be neither ticked nor selected, and it does
        // not look greyed out.
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(QColor(0x40, 0x80, 0x80));
        item->setForeground(Qt::white);
        QFont negrito = item->font();
        negrito.setBold(true);
        item->setFont(negrito);
    }
    static_cast<QVBoxLayout*>(layout())->addWidget(RzCheckList1);
}

void TFrmLicitacao::montaExecucao()
{
    PainelDaExecucao::Opcoes opcoes;
    auto* painel = montaPainel(std::move(opcoes));
    RzPageControl1->setTabPosition(QTabWidget::South);
    static_cast<QVBoxLayout*>(layout())->addWidget(painel, 1);

    // RzPageControl1, BitBtn1 and btngerar belong to the base window, not to this class, and are
    // used only after montaPainel has run.
    connect(BitBtn1, &QPushButton::clicked, this, guardSlot([this] { BitBtn1Click(); }));
    connect(btngerar, &QPushButton::clicked, this, guardSlot([this] { btngerarClick(); }));
}

void TFrmLicitacao::defineEntidade(const std::optional<EscolhaEntidade::Entidade>& entidade)
{
    // A check that accepts no entity arrives as an empty optional and clears the code, so an
    // earlier entity does not linger behind a new text.
    entidade_ = entidade ? entidade->codigo : std::string();
}

void TFrmLicitacao::editempresaExit() { escolha_->confere(); }

void TFrmLicitacao::btnconsultaPreClick() { escolha_->pesquisa(); }

void TFrmLicitacao::RzBitBtn3Click()
{
    if (editempresa->text().trimmed().isEmpty()) {
        tela().mensagem("Entidade não Informada!!!", "", audesp::TipoDialogo::mtInformation);
        editempresa->setFocus();
        return;
    }
    // The accepted code has precedence; the typed text goes only when no entity has been accepted.
    abreSelecao(entidade_.empty() ? editempresa->text().trimmed().toStdString() : entidade_);
}

std::vector<int> TFrmLicitacao::linhasMarcadas() const { return ChavesMarcadas(*RzCheckList1); }

audesp::AmbienteLicitacao TFrmLicitacao::ambiente() const
{
    audesp::Sessao& s = dm_.sessaoDoModulo();
    // The settings file is read afresh at every run, as the settings window may have changed it.
    return audesp::AmbienteLicitacao{audesp::ConfiguracaoAudesp(s.Audesp().arquivo()), s.CNPJCliente,
                                     dm_.CADCLI().Exercicio(), hoje()};
}

void TFrmLicitacao::btngerarClick()
{
    // The edit and the ticks are read inside the callback, as the run starts. The bridge and the
    // execution are locals of the callback and last exactly as long as the run.
    executa([this] {
        audesp::PonteTela ponte(tela());
        audesp::ExecucaoLicitacao execucao(*dados_, ambiente());
        // The text as typed reaches the run, which asks for it when it is empty.
        execucao.executa(audesp::PedidoLicitacao{editempresa->text().trimmed().toStdString(), linhasMarcadas()}, ponte);
    });
}

void TFrmLicitacao::imprimeErros(const QString& arquivo) { ImprimeErros(dm_, tela().textoMemo(), {}, arquivo); }

void TFrmLicitacao::BitBtn1Click() { imprimeErros(); }
