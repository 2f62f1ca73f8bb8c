#pragma once

#include <QList>
#include <QPixmap>
#include <memory>

#include "desktop/common/JanelaDeExecucao.h"

namespace audesp {
class ImpressaoBalancete;
class TDM;
class TDmBalanceteAUDESP;
}  // namespace audesp
class DatasetModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class TelaInconsistenciasQt;

// "Teste das Regras do Balancete": the program's own window over the trial-balance module, since no
// window of this module shows the trial balance. It takes an entity, a month and a kind of trial
// balance, recalculates the month, shows it (VISUALIZAR, which starts the consistency rules on
// their own thread) and prints it. Its memo, state label, state image and pages are attached to
// the rules. The recalculation and the check (from "Visualizar" until the rules have shown their
// final state) are the window's run, which cannot be cancelled: meanwhile the window is blocked,
// and closing it says to wait for the end.
class TFrmTesteBalancete : public JanelaDeExecucao {
    Q_OBJECT
public:
    // What closing the window says while the trial balance is being checked.
    static constexpr const char* AguardeAVerificacao =
        "A verificação do balancete está em andamento e não pode ser interrompida! Aguarde o seu término para "
        "fechar a janela.";

    // `impressao`: the desktop side of the printing (the program's ImpressaoBalanceteQt when null).
    TFrmTesteBalancete(audesp::TDM& dm, audesp::TDmBalanceteAUDESP& modulo,
                       std::unique_ptr<audesp::ImpressaoBalancete> impressao = nullptr, QWidget* parent = nullptr);
    // Waits for a run in progress, then detaches from the module.
    ~TFrmTesteBalancete() override;

    QLineEdit* EDITEMPRESA;
    QComboBox* RzMes;
    QComboBox* COMBOTIPO;
    QCheckBox* chkAnaliseOrigemExtra;
    QPushButton* BtnRecalcular;
    QPushButton* BtnVisualizar;
    QPushButton* BtnImprimir;
    QLabel* lblInconsistencias;
    QLabel* imgInconsistencias;
    QTabWidget* pgcBalancete;
    QTableView* GridBalancete;
    QPlainTextEdit* MemoInconsistencias;
    QTableView* GridErros;

    TelaInconsistenciasQt& tela() { return *tela_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void recalcula();
    void visualiza();
    void imprime();
    void bloqueia(bool liberado);
    std::string nomeDaEntidade() const;

    audesp::TDM& dm_;
    audesp::TDmBalanceteAUDESP& modulo_;
    std::unique_ptr<audesp::ImpressaoBalancete> impressao_;
    QList<QPixmap> figuras_;
    TelaInconsistenciasQt* tela_;
    std::unique_ptr<DatasetModel> modeloBalancete_, modeloErros_;
    std::unique_ptr<Execucao> verificacao_;  // the run while the rules work on their thread
};
