#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "report/Definicao.h"
#include "report/FonteDados.h"

namespace audesp {

// What the viewing and printing of the trial balance ask of the desktop: the two dialogs with
// buttons of their own, the windows of other modules they open modally, the stored report layouts
// and the print itself. The trial-balance window (or the program's test window) gives the module
// its implementation; without one the printing operations refuse to run.
class ImpressaoBalancete {
public:
    virtual ~ImpressaoBalancete() = default;

    // The question "Visualizar a <Abertura atual> ou <XML carregado contendo o encerramento> "
    // (title "BALANCETE", buttons "&Abertura", "&XML" and "&Cancelar").
    enum class Abertura { Atual, XmlCarregado, Cancelar };
    virtual Abertura EscolheAbertura() = 0;

    // The question "Deseja detalhar "Conta corrente" no balancete?" (title "Imprimir?", buttons
    // "&Sim", "&Não" and "&Configurar"); Fechada when the dialog was closed otherwise.
    enum class Detalhe { Sim, Nao, Configurar, Fechada };
    virtual Detalhe PerguntaDetalhe() = 0;

    // The signature setup window, modal.
    virtual void DefineAssinaturas() = 0;
    // The window that chooses the accounts detailed in the print (TFrmBalanceteDetalha), modal.
    virtual void ConfiguraDetalhamento() = 0;

    // Applies the default layout stored for the report, when there is one.
    virtual void CarregarLayoutPadrao(std::string_view dono, std::string_view nomeLayout,
                                      relatorio::Definicao& relatorio) = 0;
    // The standard print: the screen preview under the title (the report's own when empty).
    virtual void ImprimeRelatorio(const relatorio::Definicao& relatorio, const relatorio::Dados& dados,
                                  std::string_view titulo) = 0;
    // The report as a PDF file, written whole or not at all. Throws std::runtime_error when the file
    // cannot be written.
    virtual void ImprimeParaArquivo(const relatorio::Definicao& relatorio, const relatorio::Dados& dados,
                                    const std::filesystem::path& arquivo) = 0;
    // Offers to publish the printed report on the transparency portal (TDM::SALVA_WEB).
    virtual void SALVA_WEB(std::optional<int> entidade, std::string_view sigla, std::string_view subgrupo,
                           std::string_view titulo, std::string_view periodo, const relatorio::Definicao& relatorio,
                           const relatorio::Dados& dados) = 0;
};

}  // namespace audesp
