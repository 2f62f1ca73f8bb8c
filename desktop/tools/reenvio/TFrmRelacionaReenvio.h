#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "desktop/tools/reenvio/GradeDeConjunto.h"
#include "tools/reenvio/MarcasCarregadas.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace audesp {
class TDM;
}

// "FrmAdpCad": every row of one loaded-registrations table, of every entity and month, filtered by
// one of its columns ("Tag") containing the text typed ("Descrição") on "Localizar"; "Confirmar"
// closes with OK, "Fechar" without.
class TFrmAdpCad : public QDialog {
public:
    TFrmAdpCad(audesp::TDM& dm, const audesp::TipoCarregado& tipo, QWidget* parent = nullptr);
    ~TFrmAdpCad() override;

    void RzBitBtn3Click();
    // The CODIGO of the grid's current row; none when the list is empty.
    std::optional<std::int64_t> codigo();

    QComboBox* RzCampo;
    QLineEdit* Edit1;
    QPushButton* RzBitBtn3;
    QPushButton* RzBitBtn1;
    QPushButton* BitBtn2;
    GradeDeConjunto& grade() { return *grade_; }

private:
    audesp::TDM& dm_;
    const audesp::TipoCarregado& tipo_;
    std::unique_ptr<GradeDeConjunto> grade_;
};

// "Relaciona Registros para Reenvio": the loaded registrations of the other entities marked for
// resending in a month. Both lists chosen list the kind's marks of the month (of every entity);
// "Adicionar" marks the row picked in TFrmAdpCad, "Remover" clears the mark of the grid's row.
class TFrmRelacionaReenvio : public QDialog {
public:
    explicit TFrmRelacionaReenvio(audesp::TDM& dm, QWidget* parent = nullptr);
    ~TFrmRelacionaReenvio() override;

    const audesp::TipoCarregado* tipo() const;
    void COMBOTIPOChange();
    void RzBitBtn3Click();
    void RzBitBtn1Click();

    // The row to mark, picked in the pick window (none when it was not confirmed); tests answer it.
    std::function<std::optional<std::int64_t>(const audesp::TipoCarregado&)> escolheRegistro;

    QComboBox* RzMes;
    QComboBox* COMBOTIPO;
    QPushButton* RzBitBtn3;
    QPushButton* RzBitBtn1;
    QPushButton* BitBtn2;
    GradeDeConjunto& grade() { return *grade_; }

private:
    audesp::TDM& dm_;
    std::unique_ptr<GradeDeConjunto> grade_;
};
