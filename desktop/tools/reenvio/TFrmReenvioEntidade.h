#pragma once

#include <functional>
#include <optional>
#include <string>

#include "desktop/common/EscolhaEntidade.h"
#include "desktop/common/JanelaDeExecucao.h"
#include "tools/reenvio/ReenvioEntidade.h"

class QComboBox;
class QPushButton;

namespace audesp {
class TDM;
}

// "Reenvio dos Cadastros Contábeis das Entidades (Exceto Prefeitura)": the resend registrations
// document of one other entity of the town for one month, from its loaded registrations marked for
// that month, on the run frame (file list, bars). From here the user also loads an entity's
// registrations file ("Carrega XML Entidades", the loader in its registrations-only mode) and marks
// the loaded rows ("Relaciona Cadastros").
class TFrmReenvioEntidade : public JanelaDeExecucao {
    Q_OBJECT
public:
    explicit TFrmReenvioEntidade(audesp::TDM& dm, QWidget* parent = nullptr);

    // Shows the window modally, centred over `pai` and on its screen, until it is closed, with the
    // month of position `mes` of its list chosen (-1: none).
    static void Exibe(audesp::TDM& dm, QWidget* pai, int mes = -1);

    audesp::PedidoReenvioEntidade pedido() const;
    void btngerarClick();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

    // The entity lookup; tests replace it.
    std::function<std::optional<EscolhaEntidade::Entidade>()> pesquisaEntidade;

    QComboBox* RzMes;
    EscolhaEntidade* PnEntidade;
    QPushButton* RzBitBtn2;
    QPushButton* RzBitBtn3;

private:
    audesp::TDM& dm_;
    std::string entidade_;  // the entity the check accepted
};
