#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/tools/reenvio/GradeDeConjunto.h"
#include "tools/reenvio/MarcasReenvio.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QStatusBar;

namespace audesp {
class TDM;
}

// "..:: Acerta Cadastros para Reenvio ::..": the suite's registrations marked for resending in a
// month, which the monthly run then offers in a resend registrations document. The user chooses the
// month, the kind and the status, marks one registration through the kind's lookup or every one
// ("Adicionar todos os Registros do Tipo de Cadastro"), and removes the mark of the grid's row or of
// the whole table; the grid lists the kind's marks of the month and the status bar counts them.
class TfrmReenvio : public QDialog {
public:
    explicit TfrmReenvio(audesp::TDM& dm, QWidget* parent = nullptr);
    ~TfrmReenvio() override;

    const audesp::TipoReenvio* tipo() const;

    void COMBOTIPOChange();
    void RzBitBtn3Click();
    void RzBitBtn1Click();

    enum class Remocao { Todos, Selecao, Cancelar };
    // The removal choice; by default the three-button dialog, tests answer it.
    std::function<Remocao()> escolheRemocao;
    // The key of the registration to mark, in the order of the kind's key columns, picked in the
    // kind's lookup (none when it was not confirmed); tests answer it.
    std::function<std::optional<std::vector<audesp::db::Value>>(const audesp::TipoReenvio&)> escolheRegistro;

    QComboBox* RzMes;
    QComboBox* COMBOTIPO;
    QComboBox* cbTipo;
    QPushButton* RzBitBtn3;
    QPushButton* RzBitBtn1;
    QCheckBox* CkAdiciona;
    QStatusBar* StatusBar1;
    QPushButton* BitBtn2;
    GradeDeConjunto& grade() { return *grade_; }

private:
    Remocao removePorDialogo();
    std::optional<std::vector<audesp::db::Value>> registroPelaPesquisa(const audesp::TipoReenvio& tipo);
    std::vector<audesp::db::Value> chaveDaLinhaAtual(const audesp::TipoReenvio& tipo);

    audesp::TDM& dm_;
    std::unique_ptr<GradeDeConjunto> grade_;
};
