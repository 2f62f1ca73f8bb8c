#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "desktop/common/TForm.h"
#include "monthly/conciliacao/ContaConciliacao.h"

class QAction;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;
class DatasetModel;
class ModeloConciliacao;

namespace audesp {
class TDM;
}

// The modal window in which the user chooses, for the run's entity and month, the bank accounts
// whose conciliation the next monthly run sends (the upper list, "Adicionar"), takes them out again
// (the lower list, "Retirar"), and unlocks accounts already sent (the lower list's context menu). The
// opener sets ENTIDADE and MES ("01".."12") before showing it; every change goes to the database at
// once, through the engine's ContaConciliacao. It has no closing button of its own: the title bar
// closes it.
class TFrmContaConciliacao : public TForm {
    Q_OBJECT
public:
    explicit TFrmContaConciliacao(audesp::TDM& dm, QWidget* parent = nullptr);
    ~TFrmContaConciliacao() override;

    std::string ENTIDADE;
    std::string MES;

    audesp::ContaConciliacao& contas() { return contas_; }

    // --- the handlers of the window ---
    void FormShow();
    void abre_cds();
    void ckmovimentoClick();
    void EdContaChange();
    void edcontasitChange();
    void SpeedButton1Click();  // add all
    void SpeedButton4Click();  // add the current one
    void SpeedButton5Click();  // remove the current one
    void SpeedButton6Click();  // remove all
    void DesbloquearConta1Click();
    void DesbloquearTodos1Click();
    bool DESBLOQUEIA_CONTA(const std::string& MES, const std::string& CONTA);
    void gridpesquisaDblClick();
    void DBGrid1DblClick();

    QLabel* LblMes;
    QCheckBox* ckmovimento;
    QLineEdit* EdConta;
    QLineEdit* EdContaCompleta;
    QLineEdit* EdDescricao;
    QTableView* gridpesquisa;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;
    QLineEdit* edcontasit;
    QLineEdit* eddescricaosit;
    QLineEdit* edcontacompletasit;
    QTableView* DBGrid1;
    QAction* DesbloquearConta1;
    QAction* DesbloquearTodos1;

    // The current account of each list as the button bar and the bottom bar show it.
    struct PainelConta {
        QLabel* banco;
        QLabel* agencia;
        QLabel* contaCompleta;
        QFrame* painelTce;
        QLabel* agenciaTce;
        QLabel* dvAgenciaTce;
        QLabel* contaTce;
        QLabel* dvContaTce;
    };
    PainelConta painelConta;
    PainelConta painelSituacao;

    // A column a list shows: its field and its title.
    struct Coluna;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    struct CaixaDeBusca {
        const char* legenda;
        const char* nome;
        QLineEdit** edit;
    };
    QGridLayout* criaBusca(std::initializer_list<CaixaDeBusca> caixas);
    QTableView* criaGrid(const char* nome, audesp::db::TClientDataSet& lista, std::span<const Coluna> colunas,
                         std::unique_ptr<DatasetModel>& modelo, ModeloConciliacao*& proxy, bool situacao);
    PainelConta criaPainel(QWidget* pai, const char* sufixo);
    void mostraConta(const PainelConta& painel, audesp::db::TClientDataSet& lista);
    void posiciona(QTableView* grid, audesp::db::TClientDataSet& lista);
    void posicionaListas();
    void seguirGrid(QTableView* grid, DatasetModel* modelo, audesp::db::TClientDataSet& lista,
                    const PainelConta& painel);
    template <class F>
    void comEspera(F&& f);

    audesp::ContaConciliacao contas_;
    std::unique_ptr<DatasetModel> modeloConta_;
    std::unique_ptr<DatasetModel> modeloSit_;
    ModeloConciliacao* proxyConta_ = nullptr;
    ModeloConciliacao* proxySit_ = nullptr;
};
