#pragma once

#include <string>

#include "report/Pipelines.h"
#include "trialbalance/ImpressaoBalancete.h"

namespace audesp {

class TDM;
class TDmBalanceteAUDESP;

// The arguments of the printing operations, named after the trial-balance window's controls.
struct ArgumentosImpressao {
    std::string EDITEMPRESA;            // the entity number chosen
    int RzMesITEMINDEX = 0;             // the month (0 to 15)
    std::string RZMESTEXT;              // the month's caption ("Acumulado do Ano")
    int COMBOTIPOITEMINDEX = 0;         // 0 one entity, 1 every entity, 2 consolidated
    std::string COMBOTIPOTEXT;          // the scope's caption
    bool PAINELEMPRESAVISIBLE = false;  // an entity was chosen
    std::string EDFILTRACONTATEXT;      // the account prefix typed
    std::string LABELEMPRESACaption;    // the entity's name as shown
    bool PAINELGRUPOVISIBLE = false;    // an entity group was chosen
    std::string EDGRUPOTEXT;            // its code
};

// The viewing and printing operations of the trial-balance module (its datasets and fields are the
// module's): VISUALIZAR, the monthly statement with its current-account detail, the annex VII and
// the annex 35. They take the window's choices as arguments; the desktop side of the printing is the
// module's `Impressao`.
class VisualizacaoBalancete {
public:
    VisualizacaoBalancete(TDmBalanceteAUDESP& modulo, TDM& dm);

    // See TDmBalanceteAUDESP::VISUALIZAR.
    void VISUALIZAR(const std::string& ENTIDADE, int RzMesITEMINDEX, int COMBOTIPOITEMINDEX, bool PAINELGRUPOVISIBLE,
                    const std::string& EDGRUPOTEXT, bool panelEntidadeVisible, bool AnaliseOrigemExtra);
    void IMPRIMIR_BALANCETE(const ArgumentosImpressao& a);
    void IMPRIMIR_BALANCETE_PE_ANX7(const ArgumentosImpressao& a);
    void ImpANX35();
    void MontaAnexo35(const std::string& entidade);
    bool ExisteContaCorrenteDetalhe();
    void CARREGA_SQL_CREDOR(const std::string& ENTIDADE, int RzMesITEMINDEX, int COMBOTIPOITEMINDEX,
                            bool PAINELGRUPOVISIBLE, const std::string& EDGRUPOTEXT,
                            const std::string& EDFILTRACONTATEXT);
    // The entity last shown by VISUALIZAR (trimmed); a print of another one is refused.
    const std::string& UltimaUGVisualizada() const { return FUltimaUGVisualizada; }

private:
    ImpressaoBalancete& impressao();
    void preparaDetalhe();
    void filtraDetalheDaLinha();
    // The signatures of the entity on the regions; false when the entity has none yet.
    void assinaturas(relatorio::Definicao& relatorio, relatorio::Dados& dados, const ArgumentosImpressao& a,
                     const relatorio::RegioesAssinatura& regioes);
    bool recusaImpressao(const ArgumentosImpressao& a, const char* antesDeVisualizar);
    std::string legendaDoMes(const ArgumentosImpressao& a);
    void exportaAnexo16(const relatorio::Definicao& relatorio, const relatorio::Dados& dados,
                        const ArgumentosImpressao& a);
    std::string nomeAnexo35() const;

    TDmBalanceteAUDESP& modulo_;
    TDM& dm_;
    std::string FUltimaUGVisualizada;
};

}  // namespace audesp
