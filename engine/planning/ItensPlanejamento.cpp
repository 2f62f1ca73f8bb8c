/*
 * Builds the fixed list of planning documents with the checks that stand before them, and reduces
 * a list of such declarations to one per index in a set order. Each entry pairs an index with its
 * caption, its court documents and a function that makes the generator, so a caller can run
 * through the list without naming a concrete generator class. The order of the entries matters:
 * UmPorIndice sorts by position in this list, found through LugarDoIndice, and not by the index
 * number. A failed check shows its own warning through PonteTela before it returns false.
 */
#include "planning/ItensPlanejamento.h"

#include <algorithm>

#include "planning/GeradorCadastroPlanejamento.h"
#include "planning/GeradorLDO.h"
#include "planning/GeradorLOA.h"
#include "planning/GeradorPPA.h"
#include "planning/TdmInicial.h"
#include "run/PonteTela.h"

namespace audesp {

namespace {

// The revenue of the plan must be typed before the initial PPA.
bool VerificaPPA(TdmInicial& dm, PacotePlanejamento pacote, PonteTela& ponte)
{
    // The updated package passes without a query; one row in the table is enough for the initial
    // one.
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
    // This query looks for the offending row, so an empty result passes here, the reverse of
    // VerificaPPA.
    if (dm.Conexao().query("SELECT FIRST 1 1 FROM CADCLI WHERE EMPRESA IS NULL").rows.empty()) return true;
    ponte.mensagem("Entre no Módulo Orçamento, Menu Parâmetros > Informações da Entidade e informe a Entidade!!!",
                   "Atenção", TipoDialogo::mtWarning);
    return false;
}

}  // namespace

const std::vector<ItemPlanejamento>& ItensPlanejamento()
{
    using namespace documentos;
    // Built once, at the first call, so the returned reference stays valid for later calls. Moving
    // an entry changes the order UmPorIndice gives.
    static const std::vector<ItemPlanejamento> itens{
        {0, "CADASTROS PLANEJAMENTO", false, &CadastroPlanejamento, &CadastroPlanejamento, nullptr,
         [](TdmInicial& dm, PacotePlanejamento pacote) -> std::shared_ptr<Gerador> {
             return std::make_shared<GeradorCadastroPlanejamento>(
                 dm, pacote == PacotePlanejamento::Inicial ? ModoPlanejamento::I : ModoPlanejamento::A, pacote);
         }},
        {4, "CADASTROS (REENVIO)", true, &CadastroPlanejamento, &CadastroPlanejamento, nullptr,
         [](TdmInicial& dm, PacotePlanejamento pacote) -> std::shared_ptr<Gerador> {
             return std::make_shared<GeradorCadastroPlanejamento>(dm, ModoPlanejamento::R, pacote);
         }},
        {1, "PPA", false, &PPAInicial, &PPAAtualizado, VerificaPPA,
         [](TdmInicial& dm, PacotePlanejamento pacote) -> std::shared_ptr<Gerador> {
             return std::make_shared<GeradorPPA>(dm, pacote);
         }},
        {2, "LDO", false, &LDOInicial, &LDOAtualizada, VerificaLDO,
         [](TdmInicial& dm, PacotePlanejamento pacote) -> std::shared_ptr<Gerador> {
             return std::make_shared<GeradorLDO>(dm, pacote);
         },
         ModuloPpaLdoAusente},
        {3, "LOA", false, &LOAInicial, &LOAAtualizada, VerificaLOA,
         [](TdmInicial& dm, PacotePlanejamento pacote) -> std::shared_ptr<Gerador> {
             return std::make_shared<GeradorLOA>(dm, pacote);
         }},
    };
    return itens;
}

namespace {

// The place of an index among the program's items; after them when the program does not declare it.
std::size_t LugarDoIndice(int indice)
{
    const std::vector<ItemPlanejamento>& programa = ItensPlanejamento();
    const auto i = std::find_if(programa.begin(), programa.end(),
                                [indice](const ItemPlanejamento& d) { return d.indice == indice; });
    // With the five entries above, index 4 gives place 1, index 3 gives place 4 and an undeclared
    // index 7 gives place 5.
    return static_cast<std::size_t>(i - programa.begin());
}

}  // namespace

std::vector<ItemPlanejamento> UmPorIndice(std::vector<ItemPlanejamento> itens)
{
    std::vector<ItemPlanejamento> unicos;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        // Looks only at the entries after i, so indices 1, 0, 1 leave the 0 and the second 1. No
        // later round reads itens[i] again, which is why it can be moved from.
        const bool substituido = std::any_of(itens.begin() + static_cast<std::ptrdiff_t>(i) + 1, itens.end(),
                                             [&](const ItemPlanejamento& d) { return d.indice == itens[i].indice; });
        if (!substituido) unicos.push_back(std::move(itens[i]));
    }
    // The sort has to be stable: undeclared indices share one place and keep their given order
    // only through that.
    std::stable_sort(unicos.begin(), unicos.end(), [](const ItemPlanejamento& a, const ItemPlanejamento& b) {
        return LugarDoIndice(a.indice) < LugarDoIndice(b.indice);
    });
    return unicos;
}

}  // namespace audesp
