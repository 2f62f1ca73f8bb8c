#pragma once

#include <QDialog>
#include <array>

#include "report/CadastroAssinaturas.h"

namespace audesp {
class TDM;
}
class QComboBox;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The signature setup of the reports: per entity, up to three signatures (left, centre, right),
// each with its name and office (the engine's CadastroAssinaturas keeps them). Shown modally and
// freed by the caller.
class TFDefineAssina : public QDialog {
    Q_OBJECT
public:
    // Throws db::DbError when the entities or the stored definitions cannot be read.
    explicit TFDefineAssina(audesp::TDM& dm, QWidget* parent = nullptr);
    ~TFDefineAssina() override;

    // Shows the stored definition of the entity (empty fields when it has none).
    void mostraEntidade(int entidade);
    // Stores the definition shown; false after a message when it is incomplete or cannot be stored.
    bool grava();

    QComboBox* cbEntidade;
    struct Posicao {
        QCheckBox* faz;
        QLineEdit* nome;
        QLineEdit* cargo;
    };
    Posicao esquerda{}, centro{}, direita{};
    QPushButton* BtnGravar;
    QPushButton* BtnFechar;

private:
    std::array<Posicao*, 3> posicoes() { return {&esquerda, &centro, &direita}; }
    int entidadeAtual() const;

    audesp::relatorio::CadastroAssinaturas cadastro_;
};
