#pragma once

#include <QWidget>

// The gauge: a bar with the percentage done.
class TEvGauge : public QWidget {
    Q_OBJECT
public:
    explicit TEvGauge(QWidget* parent = nullptr);

    int MinValue() const { return minimo_; }
    int MaxValue() const { return maximo_; }
    int Progress() const { return progresso_; }
    void setMinValue(int valor);
    // Takes effect only when the value differs from the current one and is above the minimum.
    void setMaxValue(int valor);
    // Stored clamped to the range; repaints when it changes.
    void setProgress(int valor);
    int percentual() const;

    QSize sizeHint() const override { return {200, 20}; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    int minimo_ = 0;
    int maximo_ = 100;
    int progresso_ = 0;
};
