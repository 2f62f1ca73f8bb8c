#pragma once

#include <QDialog>

#include "planning/ReenvioCadastros.h"

class QPushButton;
class QTableWidget;

// "Acerto de Legislação": the legislation registered for the court (LEGIS_AUDESP), ordered by year
// and number, with a navigator (first, prior, next, last, insert, delete, post) over its grid. A
// record is checked before it is saved (type, number, a year of four digits, both dates,
// description; the first failing check's message) and saved at once; a deletion reaches the
// database at once too. A save or deletion that fails is undone and shows "Erro ao Gravar!!!", the
// record staying in the grid as edited. Closing the window posts the record being edited.
// "&Confirmar" closes it with the current record chosen.
class TFrmCadLegis : public QDialog {
public:
    explicit TFrmCadLegis(audesp::TdmInicial& dm, QWidget* parent = nullptr);

    // The key of the current record (blank without one).
    audesp::ChaveReenvio chave() const;
    // Posts the record being edited: false when a check or the save failed (its message shown).
    bool posta();
    // Inserts an empty record at the end and makes it current.
    void insere();
    // Deletes the current record at once.
    void exclui();
    // The record of a grid row.
    audesp::RegistroLegislacao registro(int linha) const;

    enum Coluna { ColTipo, ColNumero, ColAno, ColPublicacao, ColVigencia, ColDescricao };

    QTableWidget* grid;
    QPushButton *btnPrimeiro, *btnAnterior, *btnProximo, *btnUltimo, *btnInserir, *btnExcluir, *btnGravar;
    QPushButton* btnConfirmar;
    QPushButton* btnCancelar;

    void done(int resultado) override;

private:
    void carrega();
    void adicionaLinha(const audesp::RegistroLegislacao& r);
    void vai(int linha);

    audesp::TdmInicial& dm_;
    int editando_ = -1;
    bool carregando_ = false;
};
