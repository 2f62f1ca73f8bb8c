#pragma once

#include <QDialog>
#include <memory>

#include "db/Dataset.h"

namespace audesp {
class TDM;
}
class QComboBox;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The signature setup of the reports: per entity, up to three signatures (left, centre, right),
// each with its name and office, stored in the database as "ASSINATURA_RELATORIO.XML" (the
// definitions that TDM::VerificaAssinatura reads). Shown modally and freed by the caller.
class TFDefineAssina : public QDialog
{
    Q_OBJECT
public:
    explicit TFDefineAssina(audesp::TDM& dm, QWidget* parent = nullptr);
    ~TFDefineAssina() override;

    // Shows the stored definition of the entity (empty fields when it has none).
    void mostraEntidade(int entidade);
    // Stores the definition shown; false after a message when it is incomplete.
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
    void carrega();
    int entidadeAtual() const;

    audesp::TDM& dm_;
    std::unique_ptr<audesp::db::Dataset> assinaturas_;
};
