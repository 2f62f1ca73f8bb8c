#pragma once

#include <QDialog>
#include <memory>

#include "monthly/MesesArmazenados.h"

class QPushButton;
class QTableWidget;

namespace audesp {
class TDM;
}

// The stored-month dialog: the earlier months of the exercise with the marks "Sim" (already stored
// at the court) and "Não" (awaiting release), toggled by a click on their cells; "Confirmar" stores
// the months marked "Sim". It has no close box: it closes through "Confirmar", or at once when it
// lists no month.
class TFrmArmazenado : public QDialog {
    Q_OBJECT
public:
    TFrmArmazenado(audesp::TDM& dm, const std::string& AMES, const std::string& ACODAUDESP, bool ACONJUNTO,
                   QWidget* parent = nullptr);

    audesp::MesesArmazenados& meses() { return meses_; }
    // A click on a cell: the columns 1 "Sim" and 2 "Não" toggle their mark.
    void DBGrid3CellClick(int linha, int coluna);
    void BtnOkClick();
    // Escape or closing: refused while some month is listed.
    void reject() override;

    QTableWidget* DBGrid3;
    QPushButton* BtnOk;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void preenche();

    audesp::MesesArmazenados meses_;
};

// The run's stored-month dialog on the desktop: TFrmArmazenado shown modally.
class DialogoArmazenadoQt : public audesp::DialogoArmazenado {
public:
    DialogoArmazenadoQt(audesp::TDM& dm, QWidget* pai) : dm_(dm), pai_(pai) {}
    void mostra(const std::string& mes, const std::string& codAudesp, bool conjunto) override;

private:
    audesp::TDM& dm_;
    QWidget* pai_;
};
