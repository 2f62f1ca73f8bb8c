#include "desktop/controls/TEvGauge.h"

#include <QPainter>
#include <algorithm>

TEvGauge::TEvGauge(QWidget* parent) : QWidget(parent) {}

void TEvGauge::setMinValue(int valor)
{
    if (valor == minimo_ || valor >= maximo_) return;
    minimo_ = valor;
    setProgress(progresso_);
    update();
}

void TEvGauge::setMaxValue(int valor)
{
    if (valor == maximo_ || valor <= minimo_) return;
    maximo_ = valor;
    setProgress(progresso_);
    update();
}

void TEvGauge::setProgress(int valor)
{
    const int limitado = std::clamp(valor, minimo_, maximo_);
    if (limitado == progresso_) return;
    progresso_ = limitado;
    update();
}

int TEvGauge::percentual() const
{
    return static_cast<int>((static_cast<long long>(progresso_ - minimo_) * 100) / (maximo_ - minimo_));
}

void TEvGauge::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    const QRect area = rect().adjusted(0, 0, -1, -1);
    pintor.fillRect(area, palette().base());
    QRect feito = area;
    feito.setWidth(area.width() * percentual() / 100);
    pintor.fillRect(feito, palette().highlight());
    pintor.setPen(palette().color(QPalette::Mid));
    pintor.drawRect(area);
    pintor.setPen(palette().color(QPalette::Text));
    pintor.drawText(area, Qt::AlignCenter, QString::number(percentual()) + QStringLiteral("%"));
}
