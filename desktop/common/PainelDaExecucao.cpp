/*
 * Builds a run's panel from top to bottom in one vertical layout: the log tabs, the state legend,
 * the step label, the two bars and the row of buttons. The constructor installs the layout first,
 * because montaPaginas and montaRodape append to it through layout(). Only when both have filled
 * the inherited pointers are these handed to a TelaQt, which drives the widgets from then on. The
 * widgets and the timer belong to the Qt parent tree, so nothing is deleted by hand.
 */
#include "desktop/common/PainelDaExecucao.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "desktop/common/AppException.h"
#include "desktop/common/TelaQt.h"

PainelDaExecucao::PainelDaExecucao(Opcoes opcoes, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PainelDaExecucao"));
    auto* caixa = new QVBoxLayout(this);
    caixa->setContentsMargins(0, 0, 0, 0);
    montaPaginas(opcoes.rotuloDosErros);
    montaRodape(opcoes);

    // TelaQt keeps its own copy of this struct, so the pointers have to be final here; filled
    // before the two monta calls, they would reach it as null.
    TelaQt::Controles c;
    c.lblarqatu = lblarqatu;
    c.lstArqs = lstArqs;
    c.Progresso = Progresso;
    c.Progtotal = Progtotal;
    c.Memo1 = Memo1;
    c.page = RzPageControl1;
    c.btnGerar = btngerar;
    c.btnCancelar = BtnCancelar;
    c.EditTempo = opcoes.inicio;
    c.partes = opcoes.partes;
    c.Timer1 = Timer1;
    tela_ = new TelaQt(c, this);
    // BtnCancelar stays null when the option is off. The click only raises a flag in tela_, and
    // the run stops when it next reads it.
    if (BtnCancelar)
        connect(BtnCancelar, &QPushButton::clicked, this, guardSlot([this] { tela_->pedeCancelamento(); }));
}

void PainelDaExecucao::montaPaginas(bool rotuloDosErros)
{
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    lstArqs = new QTreeWidget(RzPageControl1);
    lstArqs->setObjectName(QStringLiteral("lstArqs"));
    // Besides dropping the branch indent, this lets TitulosDasGrades fit the columns: its gradeDe
    // refuses a tree whose root is decorated.
    lstArqs->setRootIsDecorated(false);
    lstArqs->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstArqs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstArqs->setHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Regs."), QStringLiteral("Descrição")});
    lstArqs->setColumnWidth(0, 320);
    lstArqs->setColumnWidth(2, 210);
    RzPageControl1->addTab(lstArqs, QStringLiteral("Log Arquivos"));

    auto* erros = new QWidget(RzPageControl1);
    auto* colunas = new QVBoxLayout(erros);
    if (rotuloDosErros) colunas->addWidget(new QLabel(QStringLiteral("Erros encontrados"), erros));
    Memo1 = new QPlainTextEdit(erros);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->setStyleSheet(QStringLiteral("color: red;"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    colunas->addWidget(Memo1);
    BitBtn1 = new QPushButton(QStringLiteral("Imprimir Erros"), erros);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    colunas->addWidget(BitBtn1, 0, Qt::AlignRight);
    RzPageControl1->addTab(erros, QStringLiteral("Log Erros"));
    // Opens on the error page. The index follows the order of the addTab calls, so a tab added or
    // moved changes what this line and TelaQt::mostraPagina select.
    RzPageControl1->setCurrentIndex(1);
    // Stretch 1 gives the pages the spare height, while the footer parts, added later without
    // stretch, keep theirs. The cast relies on the QVBoxLayout made in the constructor.
    static_cast<QVBoxLayout*>(layout())->addWidget(RzPageControl1, 1);
}

const std::vector<PainelDaExecucao::Legenda>& PainelDaExecucao::LegendaDosEstados()
{
    using audesp::StatusArquivo;
    // Built on the first call and shared by all panels, so the returned reference can be kept.
    static const std::vector<Legenda> legenda{
        {StatusArquivo::Concluido, "Arquivo Gerado com Sucesso"},
        {StatusArquivo::Erro, "Dados incorretos no arquivo XML"},
        {StatusArquivo::Aviso, "Problemas ao Recuperar os Dados"},
        {StatusArquivo::EmAndamento, "Arquivo sendo Preenchido"},
        {StatusArquivo::NadaADeclarar, "Nada a Declarar ou a Enviar"},
    };
    return legenda;
}

void PainelDaExecucao::montaRodape(const Opcoes& opcoes)
{
    auto* caixa = static_cast<QVBoxLayout*>(layout());
    auto* legenda = new QWidget(this);
    legenda->setObjectName(QStringLiteral("Legenda"));
    auto* itens = new QHBoxLayout(legenda);
    itens->setContentsMargins(0, 0, 0, 0);
    for (const Legenda& item : LegendaDosEstados()) {
        auto* icone = new QLabel(legenda);
        // The icon comes from the same function that marks the rows of the file list, so a row and
        // its legend entry always match.
        icone->setPixmap(TelaQt::IconeStatus(item.status).pixmap(16, 16));
        itens->addWidget(icone);
        itens->addWidget(new QLabel(QString::fromUtf8(item.texto), legenda));
    }
    itens->addStretch();
    caixa->addWidget(legenda);

    lblarqatu = new QLabel(QStringLiteral("Status"), this);
    lblarqatu->setObjectName(QStringLiteral("lblarqatu"));
    Progresso = new QProgressBar(this);
    Progresso->setObjectName(QStringLiteral("Progresso"));
    Progtotal = new QProgressBar(this);
    Progtotal->setObjectName(QStringLiteral("Progtotal"));
    // Hidden rather than left out: TelaQt writes to Progtotal without testing it for null.
    Progtotal->setVisible(opcoes.barraTotal);
    for (QProgressBar* b : {Progresso, Progtotal}) {
        // A range of 0 to 0 would make Qt show its moving busy bar; 0 to 1 at value 0 is simply
        // empty.
        b->setRange(0, 1);
        b->setValue(0);
        b->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                        "stop:0 #008080, stop:1 #40c0c0); }"));
    }
    caixa->addWidget(lblarqatu);
    caixa->addWidget(Progresso);
    caixa->addWidget(Progtotal);

    auto* botoes = new QHBoxLayout;
    // Once the row joins caixa below, the panel becomes the parent of these widgets and deletes
    // them with itself.
    for (QWidget* w : opcoes.linhaDeBotoes) botoes->addWidget(w);
    botoes->addStretch();
    btngerar = new QPushButton(QStringLiteral("&Gerar Arquivos"), this);
    btngerar->setObjectName(QStringLiteral("btngerar"));
    botoes->addWidget(btngerar);
    if (opcoes.cancelar) {
        BtnCancelar = new QPushButton(QStringLiteral("Cancela&r"), this);
        BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
        botoes->addWidget(BtnCancelar);
    }
    caixa->addLayout(botoes);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One tick a second suits the whole seconds of decorrido(). The timer starts in
    // TelaQt::ativaCronometro, not here.
    Timer1->setInterval(1000);
}
