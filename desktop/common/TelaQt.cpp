/*
 * Carries a run's progress to the window's widgets and the user's answers back to the run. The run
 * hides the generate button to begin, writes rows, memo lines and bars through the setters, and
 * calls processaEventos between steps, which is when a click on cancel gets through and raises the
 * flag the run polls. Boxes and questions pass through esperaOClique, which takes their waiting
 * time out of decorrido(), and are skipped once the program is ending. Progress values and memo
 * lines are also kept in members, so reading them returns what was written and not what the
 * widgets display.
 */
#include "desktop/common/TelaQt.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>

#include "desktop/common/DialogosQt.h"
#include "desktop/controls/TEvTimeEdit.h"

using audesp::BarraProgresso;
using audesp::StatusArquivo;

namespace {

// The state is stored in the row beside its icon, because linha() has to read it back and an icon
// cannot be turned into a StatusArquivo.
constexpr int PapelStatus = Qt::UserRole + 1;

QString q(const std::string& texto) { return QString::fromStdString(texto); }

// An open modal dialog comes first, so that a new box lies over it and not behind. With neither a
// dialog nor an active window the result is null and the box has no parent.
QWidget* paiDosDialogos()
{
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

QMessageBox* caixa(const std::string& texto, const std::string& titulo, audesp::TipoDialogo tipo, audesp::Botoes botoes,
                   audesp::Botao padrao)
{
    // An empty caption is the plain dialog: the application's name, and no icon but the information
    // one (the run's plain messages of success carry it).
    const bool simples = titulo.empty() && tipo != audesp::TipoDialogo::mtInformation;
    QMessageBox* c =
        DialogosQt::CriaCaixa(texto, simples ? audesp::TipoDialogo::mtCustom : tipo, botoes, padrao, paiDosDialogos());
    c->setWindowTitle(titulo.empty() ? DialogosQt::Titulo(audesp::TipoDialogo::mtCustom) : q(titulo));
    return c;
}

}  // namespace

TelaQt::TelaQt(Controles controles, QObject* parent) : QObject(parent), c_(controles)
{
    mostraMensagem = [](const std::string& texto, const std::string& titulo, audesp::TipoDialogo tipo) {
        // The unique_ptr frees the box as soon as exec() returns; left to its parent, each box
        // would stay in memory until that window is destroyed.
        std::unique_ptr<QMessageBox> c(caixa(texto, titulo, tipo, audesp::Botoes::OK(), audesp::Botao::mbOK));
        c->exec();
    };
    mostraMensagemComDetalhe = [](const std::string& texto, const std::string& detalhe, const std::string& titulo,
                                  audesp::TipoDialogo tipo) {
        std::unique_ptr<QMessageBox> c(caixa(texto, titulo, tipo, audesp::Botoes::OK(), audesp::Botao::mbOK));
        c->setDetailedText(q(detalhe));
        c->exec();
    };
    fazPergunta = [](const std::string& texto, const std::string& titulo, audesp::Botoes botoes, audesp::Botao padrao) {
        std::unique_ptr<QMessageBox> c(caixa(texto, titulo, audesp::TipoDialogo::mtConfirmation, botoes, padrao));
        c->exec();
        const auto* apertado = c->clickedButton();
        // The answer is read from the clicked button's resultadoModal property. With no clicked
        // button, or one without the property, it is No.
        const QVariant resposta = apertado ? apertado->property("resultadoModal") : QVariant();
        return resposta.isValid() ? static_cast<audesp::ResultadoModal>(resposta.toInt())
                                  : audesp::ResultadoModal::mrNo;
    };
    if (c_.btnCancelar) c_.btnCancelar->hide();
    // steady_clock does not follow changes of the system time, so these cannot disturb the elapsed
    // time; the wall clock is read only for the start time.
    relogio = [] {
        using namespace std::chrono;
        return static_cast<qint64>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };
    if (c_.Timer1) connect(c_.Timer1, &QTimer::timeout, this, &TelaQt::tempoMudou);
}

QIcon TelaQt::IconeStatus(StatusArquivo status)
{
    QStyle* estilo = QApplication::style();
    // There is no default case, so the compiler can warn about a new state without an icon; a
    // value outside the enum gets an empty icon.
    switch (status) {
    case StatusArquivo::Erro:
        return estilo->standardIcon(QStyle::SP_MessageBoxCritical);
    case StatusArquivo::Concluido:
        return estilo->standardIcon(QStyle::SP_DialogApplyButton);
    case StatusArquivo::EmAndamento:
        return estilo->standardIcon(QStyle::SP_BrowserReload);
    case StatusArquivo::Aviso:
        return estilo->standardIcon(QStyle::SP_MessageBoxWarning);
    case StatusArquivo::NadaADeclarar:
        return estilo->standardIcon(QStyle::SP_MessageBoxInformation);
    }
    return {};
}

void TelaQt::alteraLabel(const std::string& texto) { c_.lblarqatu->setText(q(texto)); }

std::string TelaQt::label() const { return c_.lblarqatu->text().toStdString(); }

// The index returned, 0 for the first row, is what the altera methods and linha() take. Rows are
// only appended, so it holds until limpaLista.
int TelaQt::adicionaLinha(const audesp::LinhaArquivo& linha)
{
    auto* item = new QTreeWidgetItem(c_.lstArqs, {q(linha.arquivo), q(linha.registros), q(linha.descricao)});
    // The file names are longer than the column: the whole name on the pointer.
    item->setToolTip(0, q(linha.arquivo));
    item->setToolTip(2, q(linha.descricao));
    item->setData(0, PapelStatus, static_cast<int>(linha.status));
    item->setIcon(0, IconeStatus(linha.status));
    c_.lstArqs->scrollToItem(item);
    return c_.lstArqs->topLevelItemCount() - 1;
}

void TelaQt::alteraStatus(int indice, StatusArquivo status)
{
    QTreeWidgetItem* item = c_.lstArqs->topLevelItem(indice);
    // topLevelItem gives null for an index out of range, and the change is then ignored.
    if (!item) return;
    item->setData(0, PapelStatus, static_cast<int>(status));
    item->setIcon(0, IconeStatus(status));
}

void TelaQt::alteraRegistros(int indice, const std::string& registros)
{
    if (QTreeWidgetItem* item = c_.lstArqs->topLevelItem(indice)) item->setText(1, q(registros));
}

void TelaQt::alteraArquivo(int indice, const std::string& arquivo)
{
    QTreeWidgetItem* item = c_.lstArqs->topLevelItem(indice);
    if (!item) return;
    item->setText(0, q(arquivo));
    item->setToolTip(0, q(arquivo));
}

int TelaQt::quantidadeLinhas() const { return c_.lstArqs->topLevelItemCount(); }

audesp::LinhaArquivo TelaQt::linha(int indice) const
{
    const QTreeWidgetItem* item = c_.lstArqs->topLevelItem(indice);
    if (!item) return {};
    return {item->text(0).toStdString(), item->text(1).toStdString(), item->text(2).toStdString(),
            static_cast<StatusArquivo>(item->data(0, PapelStatus).toInt())};
}

void TelaQt::limpaLista() { c_.lstArqs->clear(); }

QProgressBar* TelaQt::barra(BarraProgresso b) const { return b == BarraProgresso::Etapa ? c_.Progresso : c_.Progtotal; }

audesp::Progresso TelaQt::progresso(BarraProgresso b) const { return b == BarraProgresso::Etapa ? etapa_ : total_; }

void TelaQt::defineProgresso(BarraProgresso b, audesp::Progresso valor)
{
    (b == BarraProgresso::Etapa ? etapa_ : total_) = valor;
    // The bar shows what it can: a total of 0 is an empty bar, a position past the total a full one.
    QProgressBar* p = barra(b);
    // Position 12 of total 10 gives the range 0 to 10 and the value 10, while progresso() still
    // returns 12. Position 5 of total 0 gives the range 0 to 1 and the value 0, since 0 to 0 would
    // be Qt's busy bar.
    const int maximo = std::max(valor.total, 1);
    p->setRange(0, maximo);
    p->setValue(valor.total <= 0 ? 0 : std::clamp(valor.posicao, 0, maximo));
}

void TelaQt::adicionaLinhaMemo(const std::string& texto)
{
    memo_.push_back(texto);
    c_.Memo1->appendPlainText(q(texto));
}

std::string TelaQt::textoMemo() const
{
    std::string texto;
    for (std::size_t l = 0; l < memo_.size(); ++l) {
        // The separator goes before each line but the first, so the text has no line break added
        // at its end.
        if (l) texto += '\n';
        texto += memo_[l];
    }
    return texto;
}

void TelaQt::limpaMemo()
{
    memo_.clear();
    c_.Memo1->clear();
}

void TelaQt::mostraPagina(int indice) { c_.page->setCurrentIndex(indice); }

bool TelaQt::parteMarcada(int numero) const
{
    // Parts count from 1 and the array from 0: part 7 is partes[6]. A selector the window does not
    // have reads as unmarked.
    if (numero < 1 || numero > 7) return false;
    const QCheckBox* parte = c_.partes[static_cast<std::size_t>(numero - 1)];
    return parte && parte->isChecked();
}

void TelaQt::ativaCronometro(bool ativo)
{
    if (!ativo) {
        c_.Timer1->stop();
        return;
    }
    // The origin and the sum of waits are reset before tempoMudou is emitted, because the window
    // answers that signal by reading decorrido().
    inicio_ = QDateTime::currentDateTime();
    inicioDoCronometro_ = relogio();
    esperado_ = 0;
    if (c_.EditTempo) c_.EditTempo->setTimeValue(inicio_);
    c_.Timer1->start();
    emit tempoMudou();  // from zero now, not the last run's time until the first tick
}

int TelaQt::decorrido() const
{
    // While a box is open the count stands at the moment the first one opened. Started at 1000
    // with a box from 4000 to 9000, it gives 3 seconds during the box; at 11500 it gives 11500 -
    // 1000 - 5000 = 5500, so 5 seconds.
    const qint64 agora = esperas_ > 0 ? inicioDaEspera_ : relogio();
    return static_cast<int>(std::max<qint64>(0, agora - inicioDoCronometro_ - esperado_) / 1000);
}

void TelaQt::esperaOClique(const std::function<void()>& mostra)
{
    // Only the outermost wait is timed: a second box opened over the first raises the counter to 2
    // but leaves the start alone, so overlapping time is subtracted once.
    if (esperas_++ == 0) inicioDaEspera_ = relogio();
    // The wait ends in a destructor so that it also ends when mostra throws; otherwise esperas_
    // would stay above 0 and the elapsed time would stand still from then on.
    struct FimDaEspera {
        TelaQt& tela;
        ~FimDaEspera()
        {
            if (--tela.esperas_ == 0) tela.esperado_ += tela.relogio() - tela.inicioDaEspera_;
        }
    } fim{*this};
    mostra();
}

void TelaQt::mostraBotaoGerar(bool mostrar)
{
    c_.btnGerar->setVisible(mostrar);
    if (c_.btnCancelar) c_.btnCancelar->setVisible(!mostrar);
    // Clearing the request at the end of a run keeps the next one from starting already cancelled.
    if (mostrar)
        cancelar_ = false;
    else
        limpaStatus();
    // Set before the signal, so that a slot calling executando() sees the new state.
    executando_ = !mostrar;
    emit execucaoMudou(executando_);
}

void TelaQt::limpaStatus()
{
    c_.lblarqatu->setText(QStringLiteral("Status"));
    defineProgresso(BarraProgresso::Etapa, {});
    defineProgresso(BarraProgresso::Total, {});
}

// Unlike the wait window's version, this lets user input in, which the cancel button needs. Other
// handlers of the window can therefore run in the middle of a step.
void TelaQt::processaEventos() { QCoreApplication::processEvents(); }

void TelaQt::mensagem(const std::string& texto, const std::string& titulo, audesp::TipoDialogo tipo)
{
    if (!encerrar_) esperaOClique([&] { mostraMensagem(texto, titulo, tipo); });
}

void TelaQt::mensagemComDetalhe(const std::string& texto, const std::string& detalhe, const std::string& titulo,
                                audesp::TipoDialogo tipo)
{
    if (!encerrar_) esperaOClique([&] { mostraMensagemComDetalhe(texto, detalhe, titulo, tipo); });
}

audesp::ResultadoModal TelaQt::pergunta(const std::string& texto, const std::string& titulo, audesp::Botoes botoes,
                                        audesp::Botao padrao)
{
    // Answered without a box, which would hold up the ending until someone clicked. encerrar_ is
    // never lowered again, so this lasts for the life of the object.
    if (encerrar_) return audesp::ResultadoModal::mrNo;
    auto resposta = audesp::ResultadoModal::mrNo;
    esperaOClique([&] { resposta = fazPergunta(texto, titulo, botoes, padrao); });
    return resposta;
}
