#pragma once

#include "trialbalance/ImpressaoBalancete.h"

namespace audesp {
class TDM;
}
class QWidget;

// The desktop side of the trial balance's printing: the two questions with buttons of their own
// (object names "dlgAbertura" and "dlgDetalhe"), the signature setup and the choice of the detailed
// accounts as modal windows, the stored layouts (TdmRelatorios), the screen preview, the PDF file
// and the publication on the transparency portal.
class ImpressaoBalanceteQt : public audesp::ImpressaoBalancete {
public:
    ImpressaoBalanceteQt(audesp::TDM& dm, QWidget* janela);

    Abertura EscolheAbertura() override;
    Detalhe PerguntaDetalhe() override;
    void DefineAssinaturas() override;
    void ConfiguraDetalhamento() override;
    void CarregarLayoutPadrao(std::string_view dono, std::string_view nomeLayout,
                              audesp::relatorio::Definicao& relatorio) override;
    void ImprimeRelatorio(const audesp::relatorio::Definicao& relatorio, const audesp::relatorio::Dados& dados,
                          std::string_view titulo) override;
    void ImprimeParaArquivo(const audesp::relatorio::Definicao& relatorio, const audesp::relatorio::Dados& dados,
                            const std::filesystem::path& arquivo) override;
    void SALVA_WEB(std::optional<int> entidade, std::string_view sigla, std::string_view subgrupo,
                   std::string_view titulo, std::string_view periodo, const audesp::relatorio::Definicao& relatorio,
                   const audesp::relatorio::Dados& dados) override;

private:
    audesp::TDM& dm_;
    QWidget* janela_;
};
