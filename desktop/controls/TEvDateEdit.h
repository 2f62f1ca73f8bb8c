#pragma once

#include <QCalendarWidget>
#include <QDate>
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

// The in-house date edit: a masked "DD/MM/AAAA" field with a calendar button. An empty edit gives a
// text that, trimmed, is empty or only the two slashes.
class TEvDateEdit : public QWidget
{
    Q_OBJECT
public:
    explicit TEvDateEdit(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& texto);
    // The date typed; an invalid QDate when the edit is empty or the date does not exist.
    QDate date() const;
    void setDate(const QDate& data);
    void clear();
    bool isEmpty() const;

    QLineEdit* lineEdit() const { return edit_; }
    QToolButton* botaoCalendario() const { return botao_; }
    // The calendar pop-up while it is open (null otherwise).
    QCalendarWidget* calendario() const { return calendario_; }

public slots:
    void abreCalendario();

signals:
    void dateChanged(const QDate& data);

private:
    QLineEdit* edit_;
    QToolButton* botao_;
    QPointer<QCalendarWidget> calendario_;  // cleared by Qt when the pop-up closes and goes
};
