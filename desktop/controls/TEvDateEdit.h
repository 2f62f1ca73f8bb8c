#pragma once

#include <QCalendarWidget>
#include <QDate>
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

// The in-house date edit: a masked "DD/MM/AAAA" field with a calendar button. Its text is the date
// as typed, "00/00/0000" when nothing was typed; whether it is empty is the program's one empty-date
// rule (DataVazia), which callers apply to the text as well.
class TEvDateEdit : public QWidget {
    Q_OBJECT
public:
    explicit TEvDateEdit(QWidget* parent = nullptr);

    // The date as typed; "00/00/0000" when the edit is empty.
    QString text() const;
    void setText(const QString& texto);
    // The date typed; an invalid QDate when the edit is empty or the date does not exist.
    QDate date() const;
    void setDate(const QDate& data);
    void clear();
    // DataVazia of the text.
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
