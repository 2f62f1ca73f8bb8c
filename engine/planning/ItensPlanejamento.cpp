#include "planning/ItensPlanejamento.h"

#include <algorithm>

#include "execucao/PonteTela.h"
#include "planning/GeradorCadastroPlanejamento.h"
#include "planning/GeradorLDO.h"
#include "planning/GeradorLOA.h"
#include "planning/GeradorPPA.h"
#include "planning/TdmInicial.h"

namespace audesp {

namespace {

// The revenue of the plan must be typed before the initial PPA.
bool VerificaPPA(TdmInicial& dm, PacotePlanejamento pacote, PonteTela& ponte)
{
    if (pacote != PacotePlanejamento::Inicial) return true;
    if (!dm.Conexao().query("SELECT FIRST 1 1 FROM PPA_RECEITA").rows.empty()) return true;
    ponte.mensagem("Digitação/Evolução da Receita não Encontrada!!!\r\rEntre  no Módulo PPA/LDO, clique  no  menu "
                   "PPA > 04 - Receita Digitada e \r05 - Evolução da Receita e efetue a inclusão/alteração das "
                   "informações!!!",
                   "Atenção", TipoDialogo::mtWarning);
    return false;
}

// The update of the budget law names the entity of the client record.
bool VerificaLOA(TdmInicial& dm, PacotePlanejamento pacote, PonteTela& ponte)
{
    if (pacote != PacotePlanejamento::Atualizado) return true;
    if (dm.Conexao().query("SELECT FIRST 1 1 FROM CADCLI WHERE EMPRESA IS NULL").rows.empty()) return true;
    ponte.mensagem("Entre no Módulo Orçamento, Menu Parâmetros > Informações da Entidade e informe a Entidade!!!",
                   "Atenção", TipoDialogo::mtWarning);
    return false;
}

}  // namespace

const std::vector<ItemPlanejamento>& ItensPlanejamento()
{
    static const std::vector<ItemPlanejamento> itens{
        {1, "PPA", false, "AUDESP_PPA_INICIAL_2014_A", VerificaPPA,
         [](TdmInicial& dm, PacotePlanejamento pacote) -> std::shared_ptr<Gerador> {
             return std::make_shared<GeradorPPA>(dm, pacote);
         }},
        {2, "LDO", false, "AUDESP_LDO_INICIAL_2011_A", VerificaLDO,
         [](TdmInicial& dm, PacotePlanejamento pacote) -> std::shared_ptr<Gerador> {
             return std::make_shared<GeradorLDO>(dm, pacote);
         },
         ModuloPpaLdoAusente},
        {3, "LOA", false, "AUDESP_LOA_INICIAL_2011_A", VerificaLOA,
         [](TdmInicial& dm, PacotePlanejamento pacote) -> std::shared_ptr<Gerador> {
             return std::make_shared<GeradorLOA>(dm, pacote);
         }},
        {0, "CADASTROS PLANEJAMENTO", false, "AUDESP_CADASTRO_PLANEJAMENTO_2021_A", nullptr,
         [](TdmInicial& dm, PacotePlanejamento pacote) -> std::shared_ptr<Gerador> {
             return std::make_shared<GeradorCadastroPlanejamento>(
                 dm, pacote == PacotePlanejamento::Inicial ? ModoPlanejamento::I : ModoPlanejamento::A, pacote);
         }},
        {4, "CADASTROS (REENVIO)", true, "AUDESP_CADASTRO_PLANEJAMENTO_2021_A", nullptr,
         [](TdmInicial& dm, PacotePlanejamento pacote) -> std::shared_ptr<Gerador> {
             return std::make_shared<GeradorCadastroPlanejamento>(dm, ModoPlanejamento::R, pacote);
         }},
    };
    return itens;
}

std::vector<ItemPlanejamento> UmPorIndice(std::vector<ItemPlanejamento> itens)
{
    std::vector<ItemPlanejamento> unicos;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        const bool substituido = std::any_of(itens.begin() + static_cast<std::ptrdiff_t>(i) + 1, itens.end(),
                                             [&](const ItemPlanejamento& d) { return d.indice == itens[i].indice; });
        if (!substituido) unicos.push_back(std::move(itens[i]));
    }
    return unicos;
}

int OrdemDoItem(int indice)
{
    static const int ordem[] = {0, 4, 1, 2, 3};
    for (int i = 0; i < 5; ++i)
        if (ordem[i] == indice) return i;
    return 5;
}

}  // namespace audesp
