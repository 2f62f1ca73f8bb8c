/*
 * Shows what the consistency rules report in Qt widgets, any of which may be missing. Sincroniza
 * is the one place that changes threads; the methods that write to the memo, the state controls
 * and the pages touch the widgets directly, so a worker thread has to reach them through it.
 */
#include "desktop/trialbalance/TelaInconsistenciasQt.h"

#include <QApplication>
#include <QLabel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabWidget>
#include <QThread>
#include <exception>

TelaInconsistenciasQt::TelaInconsistenciasQt(QObject* parent) : QObject(parent) {}

QList<QPixmap> TelaInconsistenciasQt::FigurasPadrao()
{
    QStyle* estilo = QApplication::style();
    return {estilo->standardIcon(QStyle::SP_BrowserReload).pixmap(24, 24),
            estilo->standardIcon(QStyle::SP_DialogApplyButton).pixmap(24, 24),
            estilo->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(24, 24)};
}

void TelaInconsistenciasQt::Sincroniza(const std::function<void()>& chamada)
{
    // A blocking queued call to the caller's own thread would wait for itself forever, so here the
    // call runs directly.
    if (QThread::currentThread() == thread()) {
        chamada();
        return;
    }
    std::exception_ptr erro;
    QMetaObject::invokeMethod(
        this,
        [&] {
            // An exception must not escape into Qt's event loop, so it is kept and thrown again on
            // the waiting thread.
            try {
                chamada();
            } catch (...) {
                erro = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (erro) std::rethrow_exception(erro);
}

void TelaInconsistenciasQt::LimpaMemo()
{
    if (_InconsMemo) _InconsMemo->clear();
}

void TelaInconsistenciasQt::EscreveMemo(const std::string& linha)
{
    if (_InconsMemo) _InconsMemo->appendPlainText(QString::fromStdString(linha));
}

bool TelaInconsistenciasQt::TemEstado() const { return _InconsLabel && _InconsImage && _InconsImageList; }

void TelaInconsistenciasQt::MostraEstado(const std::string& legenda, audesp::CorRgb cor, int figura)
{
    if (!TemEstado()) return;
    _InconsLabel->setVisible(true);
    _InconsImage->setVisible(true);
    _InconsLabel->setText(QString::fromStdString(legenda));
    _InconsLabel->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3);").arg(cor.r).arg(cor.g).arg(cor.b));
    // An index outside the list keeps the previous picture, though text and colour have already
    // changed.
    if (figura >= 0 && figura < _InconsImageList->size()) _InconsImage->setPixmap(_InconsImageList->at(figura));
}

void TelaInconsistenciasQt::MostraPagina(int pagina)
{
    if (_InconsPage && pagina < _InconsPage->count()) _InconsPage->setCurrentIndex(pagina);
}
