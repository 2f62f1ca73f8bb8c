#pragma once

#include <QDateTime>
#include <QLineEdit>

// The read-only time display: "00:00:00" until `setTimeValue` gives it a time.
class TEvTimeEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEvTimeEdit(QWidget* parent = nullptr);

    QDateTime TimeValue() const { return valor_; }
    void setTimeValue(const QDateTime& valor);
    QString TimeText() const { return text(); }

private:
    QDateTime valor_;
};
