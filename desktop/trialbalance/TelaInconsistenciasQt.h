#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>

#include "trialbalance/TelaInconsistencias.h"

class QLabel;
class QPlainTextEdit;
class QTabWidget;

// The controls of a trial-balance window attached to the consistency rules: the memo of the
// findings, the state label, the state image and the image list its pictures come from, and the
// page control whose page 1 holds the validations. Each may be left null, which switches off its
// output only. The run's calls arrive on the thread of this object (the window's): from another
// thread a call is queued to it and the run waits until it has run.
class TelaInconsistenciasQt : public QObject, public audesp::TelaInconsistencias {
    Q_OBJECT
public:
    explicit TelaInconsistenciasQt(QObject* parent = nullptr);

    QPlainTextEdit* _InconsMemo = nullptr;
    QLabel* _InconsLabel = nullptr;
    QLabel* _InconsImage = nullptr;
    // The three state pictures: 0 checking, 1 clean, 2 found; null means no image list.
    const QList<QPixmap>* _InconsImageList = nullptr;
    QTabWidget* _InconsPage = nullptr;

    // The pictures of the state images of the program's windows.
    static QList<QPixmap> FigurasPadrao();

    void Sincroniza(const std::function<void()>& chamada) override;
    bool TemMemo() const override { return _InconsMemo != nullptr; }
    void LimpaMemo() override;
    void EscreveMemo(const std::string& linha) override;
    bool TemEstado() const override;
    void MostraEstado(const std::string& legenda, audesp::CorRgb cor, int figura) override;
    bool TemPaginas() const override { return _InconsPage != nullptr; }
    void MostraPagina(int pagina) override;
};
