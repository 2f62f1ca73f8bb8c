/*
 * Checks that the demonstration data gives every send list something to show. Each test fills the
 * database, loads the lists one after another and reads them with the filter off, so that sent
 * rows count too. The first expects exact row counts after PreencheSelecaoLicit alone; the second
 * adds CompletaSelecaoLicit and expects all three states in each list.
 */
#include "DemoSelecaoLicit.h"
#include "SelecaoTeste.h"

#include <set>

#include "common/Texto.h"

namespace audesp::teste {

namespace {

class SelecaoDemo : public SelecaoTeste {};

TEST_F(SelecaoDemo, EveryListOfTheDemoTownHasRecordsToChoose)
{
    demo::PreencheSelecaoLicit(conexao(), plano(), 2024);
    const std::pair<TipoSelecao, int> esperado[] = {
        {TipoSelecao::Licitacao, 5}, {TipoSelecao::Ajuste, 3}, {TipoSelecao::Aditivo, 2},   {TipoSelecao::Empenho, 3},
        {TipoSelecao::RegObra, 1},   {TipoSelecao::Exec, 2},   {TipoSelecao::DocFiscal, 2}, {TipoSelecao::Pag, 1}};
    for (const auto& [tipo, linhas] : esperado) {
        // Names the list in any failure, which the shared loop body would otherwise hide.
        SCOPED_TRACE(Declaracao(tipo).lista);
        selecao().InicializaCds(tipo);
        db::Dataset& lista = selecao().Lista(tipo);
        lista.setFiltered(false);
        EXPECT_EQ(lista.recordCount(), linhas);
    }
    EXPECT_TRUE(selecao().MsgErro.empty()) << selecao().MsgErro;
    EXPECT_EQ(selecao().vContLic, 1);
    EXPECT_EQ(selecao().vContEmp, 1);
    // The revoked bid, published on 14/03: five business days.
    ASSERT_TRUE(selecao().CdsLic.locate("NLICITACAO", db::Value{std::int64_t{104}}));
    // Counted from Thursday 14/03 to Thursday 21/03, skipping one weekend.
    EXPECT_EQ(selecao().CdsLic.field("DTPREVISAO_ENVIO").asText(), "21/03/2024");
}

TEST_F(SelecaoDemo, TheProgramsDemonstrationHasEveryListInEachSendingState)
{
    demo::PreencheSelecaoLicit(conexao(), plano(), 2024);
    demo::CompletaSelecaoLicit(conexao(), 2024);
    // The cast relies on the list types being numbered from 0 without gaps.
    for (int t = 0; t < QuantidadeTiposSelecao; ++t) {
        const auto tipo = static_cast<TipoSelecao>(t);
        SCOPED_TRACE(Declaracao(tipo).lista);
        selecao().InicializaCds(tipo);
        db::Dataset& lista = selecao().Lista(tipo);
        lista.setFiltered(false);
        std::set<std::string> estados;
        for (lista.first(); !lista.eof(); lista.next()) {
            const std::string e = Trim(lista.field(Declaracao(tipo).colunaEstado).asText());
            // An empty or blank state counts as "N", since a row never touched and a released one
            // are both free to choose.
            estados.insert(e.empty() ? "N" : e);
        }
        // Set equality also rejects a list with a fourth state, not just one that lacks a state.
        EXPECT_EQ(estados, (std::set<std::string>{"N", "S", "X"}));
        EXPECT_GE(selecao().Contador(tipo), 1);
    }
    EXPECT_TRUE(selecao().MsgErro.empty()) << selecao().MsgErro;
}

}  // namespace

}  // namespace audesp::teste
