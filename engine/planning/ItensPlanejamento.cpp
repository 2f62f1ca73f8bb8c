#include "planning/ItensPlanejamento.h"

#include "execucao/PonteTela.h"
#include "planning/GeradorCadastroPlanejamento.h"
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

} // namespace

const std::vector<ItemPlanejamento>& ItensPlanejamento()
{
    static const std::vector<ItemPlanejamento> itens{
        {1, "PPA", false, "AUDESP_PPA_INICIAL_2014_A", VerificaPPA,
         [](TdmInicial& dm, PacotePlanejamento pacote) -> std::shared_ptr<Gerador> {
             return std::make_shared<GeradorPPA>(dm, pacote);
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

int OrdemDoItem(int indice)
{
    static const int ordem[] = {0, 4, 1, 2, 3};
    for (int i = 0; i < 5; ++i)
        if (ordem[i] == indice) return i;
    return 5;
}

} // namespace audesp
