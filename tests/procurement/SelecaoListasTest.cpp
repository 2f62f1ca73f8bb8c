/*
 * Tests which rows each list offers, in what order, and how its computed columns are filled. Every
 * test seeds rows, opens a list with InicializaCds and mostly reads one column with Coluna, so an
 * expected vector fixes both membership and order. Two layers decide what is seen: the rows the
 * list loads, and a filter on top that at first shows the entity's unsent rows. Tests about the
 * first layer therefore call setFiltered(false) after opening.
 */
#include "SelecaoTeste.h"

namespace audesp::teste {

namespace {

class SelecaoListas : public SelecaoTeste {};

// Walks the rows the current filter lets through and leaves the cursor at the end, which is why
// callers use first() before they read single fields.
std::vector<std::string> Coluna(db::Dataset& ds, const std::string& campo)
{
    std::vector<std::string> valores;
    for (ds.first(); !ds.eof(); ds.next()) valores.push_back(ds.field(campo).asText());
    return valores;
}

// Loops over the declarations themselves, so a list added there is covered without a change here.
// SCOPED_TRACE names the list that failed.
TEST_F(SelecaoListas, EveryListOpensOnAnEmptyDatabase)
{
    for (const auto& d : DeclaracoesSelecao()) {
        SCOPED_TRACE(d.lista);
        selecao().InicializaCds(d.tipo);
        EXPECT_TRUE(selecao().Lista(d.tipo).active());
        EXPECT_EQ(selecao().Lista(d.tipo).recordCount(), 0);
        EXPECT_EQ(selecao().Contador(d.tipo), 0);
    }
}

// The bids list keeps closed bids with a court code on both rows that are not sales of goods.
TEST_F(SelecaoListas, BidsListKeepsClosedBidsWithCourtCodes)
{
    // Bids 4 (comp "2"), 5 (no court code) and 6 (alienacao "S") each break one condition and are
    // never loaded. Bid 7 meets them all but belongs to entity 2.
    insere({.nlicitacao = 1, .numlic = 1, .proclic = "000001/23"});
    insere({.nlicitacao = 2, .numlic = 2, .proclic = "000002/24"});
    insere({.nlicitacao = 3, .numlic = 3, .proclic = "000003/24", .comp = "7"});
    insere({.nlicitacao = 4, .numlic = 4, .proclic = "000004/24", .comp = "2"});
    insere({.nlicitacao = 5, .numlic = 5, .proclic = "000005/24", .codtce = false});
    insere({.nlicitacao = 6, .numlic = 6, .proclic = "000006/24", .alienacao = "S"});
    insere({.nlicitacao = 7, .numlic = 7, .empresa = 2, .proclic = "000007/24"});
    selecao().InicializaCds(TipoSelecao::Licitacao);
    db::Dataset& lista = selecao().CdsLic;
    // The entity's unsent bids, by year and number, both descending.
    EXPECT_EQ(Coluna(lista, "PROCLIC"), (std::vector<std::string>{"000003/24", "000002/24", "000001/23"}));
    lista.setFiltered(false);
    // Bid 7 appears once the filter is off, so the entity is a condition of the filter and not of
    // the loaded rows. Code that lifts the filter sees other entities' bids.
    EXPECT_EQ(Coluna(lista, "NLICITACAO"), (std::vector<std::string>{"7", "3", "2", "1"}));
    EXPECT_EQ(lista.fieldAt(0).name(), "NLICITACAO");
    // ANO and NUMERO are the two halves of PROCLIC: "000007/24" gives "24" and "000007". Their
    // positions in the row are checked as well as their names.
    EXPECT_EQ(lista.fieldAt(3).name(), "ANO");
    EXPECT_EQ(lista.fieldAt(4).name(), "NUMERO");
    lista.first();
    EXPECT_EQ(lista.field("ANO").asText(), "24");
    EXPECT_EQ(lista.field("NUMERO").asText(), "000007");
    EXPECT_EQ(lista.field("SITUACAO").asText(), "ENCERRADA");
    EXPECT_EQ(lista.field("REGPRECO").asText(), "Não");
    EXPECT_EQ(lista.field("TIPOLIC").asText(), "ITEM");
}

TEST_F(SelecaoListas, CountersCountTheEntitysSelectedRows)
{
    // Bids 1, 2 and 4 are selected ("X"), but 4 is of entity 2, so the counter must be 2.
    insere({.nlicitacao = 1, .numlic = 1, .proclic = "000001/24", .estado = "X"});
    insere({.nlicitacao = 2, .numlic = 2, .proclic = "000002/24", .estado = "X"});
    insere({.nlicitacao = 3, .numlic = 3, .proclic = "000003/24", .estado = "S"});
    insere({.nlicitacao = 4, .numlic = 4, .empresa = 2, .proclic = "000004/24", .estado = "X"});
    insere({.nlicitacao = 5, .numlic = 5, .proclic = "000005/24", .estado = "N"});
    selecao().InicializaCds(true, false, false, false, false, false, false, false);
    EXPECT_EQ(selecao().vContLic, 2);
    // The first view: the entity's rows not sent.
    EXPECT_EQ(Coluna(selecao().CdsLic, "NLICITACAO"), (std::vector<std::string>{"5", "2", "1"}));
}

TEST_F(SelecaoListas, AjustesOfTheExerciseOrOfTheLayoutYear)
{
    insere({.nlicitacao = 1, .numlic = 1, .proclic = "000001/24", .estado = "S"});
    ajusteDeContrato(1, 1, "1/24", "", 0, 2024000000001);
    ajusteDeContrato(2, 1, "2/23", "", 0, 2023000000002);
    ajusteDeContrato(3, 1, "3/22", "", 0, 2022000000003);
    // Numbered in 2024 like Ajuste 1, but inserted without a contract, and it does not reach the
    // list.
    conexao().execute("INSERT INTO AJUSTE_AUDESP (CODAJUSTE, NUMAJUSTE, NLICITACAO, EMPRESA, INSTRUMENTO) "
                      "VALUES (4, 2024000000004, 1, 1, 'C')");
    selecao().InicializaCds(TipoSelecao::Ajuste);
    db::Dataset& lista = selecao().CdsAjuste;
    // The 2024 and 2023 Ajustes are kept and the 2022 one is dropped. Ajuste 2 comes first
    // although its NUMAJUSTE is the smaller, so the order is not by descending number.
    EXPECT_EQ(Coluna(lista, "CODAJUSTE"), (std::vector<std::string>{"2", "1"}));
    lista.first();
    EXPECT_EQ(lista.field("NOMEINSTR").asText(), "CONTRATO");
    EXPECT_EQ(lista.field("NUMINSTRUMENTO").asText(), "2/23");
    EXPECT_EQ(lista.field("PROCLIC").asText(), "000001/24");
    // Signed on Monday 01/04/2024: ten business days later.
    EXPECT_EQ(lista.field("DTPREVISAO_ENVIO").asDate(), Date(2024, 4, 15));
}

TEST_F(SelecaoListas, CommitmentOfAnAmendmentIsListedOnceTheAmendmentIsSent)
{
    insere({.nlicitacao = 1, .numlic = 1, .proclic = "000001/24", .estado = "S"});
    ajusteDeContrato(1, 1, "1/24", "S", 1);
    empenho(10, "1/24", 1);
    // The last argument ties this commitment to amendment term 1/24, the TERMO of A1 below. It has
    // to wait until A1 is sent, even though the Ajuste of its contract already is.
    empenho(11, "1/24", 1, "", 0, "", "1/24");
    empenho(12, "1/24", 1, "S", 3, "C");
    conexao().execute("INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, TERMO, DTLAN) VALUES "
                      "('A1', '1/24', '1/24', '2024-05-01')");
    selecao().InicializaCds(TipoSelecao::Empenho);
    // With the filter off, the absence of 12 cannot come from hiding sent rows: it was sent with
    // its Ajuste (type "C") and is not loaded at all.
    selecao().CdsEmpenho.setFiltered(false);
    EXPECT_EQ(Coluna(selecao().CdsEmpenho, "PKEMP"), (std::vector<std::string>{"10"}));
    conexao().execute("UPDATE CONTRATOSADITAMENTO SET ENVIOU_TCE = 'S' WHERE CODIGO = 'A1'");
    // The change to the amendment shows only after the list is opened again.
    selecao().InicializaCds(TipoSelecao::Empenho);
    selecao().CdsEmpenho.setFiltered(false);
    EXPECT_EQ(Coluna(selecao().CdsEmpenho, "PKEMP"), (std::vector<std::string>{"10", "11"}));
}

TEST_F(SelecaoListas, CommitmentsListLeavesOutWhatAnotherDocumentCarries)
{
    insere({.nlicitacao = 1, .numlic = 1, .estado = "S"});
    ajusteDeContrato(1, 1, "1/24", "S", 1);
    ajusteDeContrato(2, 1, "2/24", "", 0, 2024000000002);
    empenho(10, "1/24", 1);               // kept
    empenho(11, "1/24", 1, "S", 2, "E");  // kept: sent as a commitment of its own
    empenho(12, "1/24", 1, "S", 1, "A");  // sent with an amendment
    empenho(13, "1/24", 1);               // a reinforcement
    empenho(14, "1/24", 1);               // annulled whole
    empenho(15, "1/24", 1);               // its own Ajuste
    empenho(16, "2/24", 1);               // of an Ajuste not sent
    auto& c = conexao();
    // The helper creates plain commitments; these three updates turn 13, 14 and 15 into the cases
    // named beside them.
    c.execute("UPDATE DESPES SET REFORCO = 'S' WHERE PKEMP = 13");
    c.execute("UPDATE DESPES SET ANULA = VADEM WHERE PKEMP = 14");
    c.execute("UPDATE DESPES SET AJUSTE_AUDESP = 1 WHERE PKEMP = 15");
    selecao().InicializaCds(TipoSelecao::Empenho);
    db::Dataset& lista = selecao().CdsEmpenho;
    // Commitment 11 is sent and would be hidden by the filter, although the list does load it.
    lista.setFiltered(false);
    EXPECT_EQ(Coluna(lista, "PKEMP"), (std::vector<std::string>{"10", "11"}));
    lista.first();
    EXPECT_EQ(lista.field("NOMEFOR").asText(), "Fornecedor Um");
    // A commitment whose own AJUSTE_AUDESP is set is left out, as 15 shows, so this 1 is the
    // Ajuste found through contract 1/24.
    EXPECT_EQ(lista.field("AJUSTE_AUDESP").asText(), "1");
    // Tuesday 02/04/2024 plus ten business days.
    EXPECT_EQ(lista.field("DTPREVISAO_ENVIO").asDate(), Date(2024, 4, 16));
}

TEST_F(SelecaoListas, AmendmentsOfTheExerciseOfASentAjuste)
{
    insere({.nlicitacao = 1, .numlic = 1, .estado = "S"});
    ajusteDeContrato(1, 1, "1/24", "S", 1);
    ajusteDeContrato(2, 1, "2/24", "", 0, 2024000000002);
    auto& c = conexao();
    c.execute("INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, TERMO, DTLAN) VALUES ('A1', '1/24', '1/24', "
              "'2024-05-02')");
    c.execute("INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, TERMO, DTLAN) VALUES ('A2', '1/24', '2/23', "
              "'2023-12-01')");
    c.execute("INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, TERMO, DTLAN) VALUES ('A3', '2/24', '1/24', "
              "'2024-05-02')");
    selecao().InicializaCds(TipoSelecao::Aditivo);
    db::Dataset& lista = selecao().CdsAditivo;
    // A2 has a 2023 term and date, and A3 hangs on Ajuste 2, which is not sent.
    EXPECT_EQ(Coluna(lista, "CODIGO"), (std::vector<std::string>{"A1"}));
    lista.first();
    EXPECT_EQ(lista.field("NUMAJUSTE").asText(), "2024000000001");
    // Ten weekdays after Thursday 02/05/2024.
    EXPECT_EQ(lista.field("DTPREVISAO_ENVIO").asDate(), Date(2024, 5, 16));
}

TEST_F(SelecaoListas, JudgingKindOfTheBid)
{
    insere({.nlicitacao = 1, .numlic = 1, .proclic = "000001/24"});
    insere({.nlicitacao = 2, .numlic = 2, .proclic = "000002/24"});
    insere({.nlicitacao = 3, .numlic = 3, .proclic = "000003/24"});
    auto& c = conexao();
    c.execute("UPDATE CADLIC SET DISCR7 = 'Menor preço global' WHERE NUMLIC IN (1, 2)");
    c.execute("INSERT INTO CADPROLIC (NUMLIC, ITEM, LOTELIC) VALUES (1, 1, 1)");
    c.execute("INSERT INTO CADPROLIC (NUMLIC, ITEM, LOTELIC) VALUES (2, 1, NULL)");
    selecao().InicializaCds(TipoSelecao::Licitacao);
    // The list runs from bid 3 down to bid 1. Bid 3 has no text in DISCR7 and falls to ITEM. Bids
    // 1 and 2 both say "global", but an item with a lot number makes bid 1 LOTE, while the NULL
    // lot leaves bid 2 GLOBAL.
    EXPECT_EQ(Coluna(selecao().CdsLic, "TIPOLIC"), (std::vector<std::string>{"ITEM", "GLOBAL", "LOTE"}));
}

}  // namespace

}  // namespace audesp::teste
