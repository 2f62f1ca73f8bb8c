/*
 * Tests the send-by date as the bids list shows it, with holidays and UFESP values read from the
 * database. The date is worked out when the list is opened, so a changed row shows its new date
 * only after another InicializaCds.
 */
#include "SelecaoTeste.h"

namespace audesp::teste {

namespace {

class SelecaoPrevisaoLista : public SelecaoTeste {};

TEST_F(SelecaoPrevisaoLista, BidsShowTheirSendByDateAsText)
{
    insere({.nlicitacao = 1, .numlic = 1, .proclic = "000001/24"});
    insere({.nlicitacao = 2, .numlic = 2, .proclic = "000002/24", .estado = "S"});
    insere({.nlicitacao = 3, .numlic = 3, .proclic = "000003/24"});
    auto& c = conexao();
    // Closed on Friday 01/03/2024: ten business days, Monday 18/03 being a holiday of that year.
    c.execute("UPDATE CADLIC SET DTENC = '2024-03-01', VALOR1 = 9000");
    c.execute("UPDATE CADLIC SET VALOR1 = 0 WHERE NUMLIC = 3");
    c.execute("INSERT INTO FERIADO (DIA, MES, ANO) VALUES ('15', '03', '2024')");
    plano().execute("INSERT INTO INDICE (INDICE, ANO, VALOR) VALUES ('UFESP', '2024', 35.36)");
    selecao().InicializaCds(TipoSelecao::Licitacao);
    EXPECT_TRUE(selecao().MsgErro.empty()) << selecao().MsgErro;
    ASSERT_EQ(selecao().cdsAuxPCASP_TEMP.size(), 1u);
    db::Dataset& lista = selecao().CdsLic;
    lista.setFiltered(false);
    // Needs the filter off, since bid 2 is sent. It returns a value, so EXPECT_TRUE is used:
    // ASSERT_TRUE compiles only in functions returning void.
    auto previsao = [&](std::int64_t n) {
        EXPECT_TRUE(lista.locate("NLICITACAO", db::Value{n}));
        return lista.field("DTPREVISAO_ENVIO").asText();
    };
    // Ten weekdays after 01/03 end on Friday 15/03, registered above as a holiday, so the date
    // moves over the weekend to Monday.
    EXPECT_EQ(previsao(1), "18/03/2024");
    EXPECT_EQ(previsao(2), "JÁ ENVIADA");
    EXPECT_EQ(previsao(3), "SEM PREVISÃO");
    // Below 250 UFESP of 2024 (8840) there is none.
    c.execute("UPDATE CADLIC SET VALOR1 = 8000 WHERE NUMLIC = 1");
    selecao().InicializaCds(TipoSelecao::Licitacao);
    lista.setFiltered(false);
    EXPECT_EQ(previsao(1), "SEM PREVISÃO");
    // Reads the row previsao(1) has just located. Where there is no date, this field holds a zero
    // date.
    EXPECT_TRUE(lista.field("DTPREVISAO_AUX").asDate().isZero());
}

TEST_F(SelecaoPrevisaoLista, UfespLoadLeavesTheChartOfAccountsConnectionAloneAndReportsItsFailure)
{
    insere({.nlicitacao = 1, .numlic = 1});
    conexao().execute("UPDATE CADLIC SET DTENC = '2024-03-01', VALOR1 = 1");
    db::Connection& pcasp = dm().ConexaoPCASP;
    // Using the connection first opens it, so isOpen() below proves that the UFESP load did not
    // close it.
    pcasp.scalar("SELECT 1 FROM RDB$DATABASE");
    plano().execute("DROP TABLE INDICE");
    selecao().InicializaCds(TipoSelecao::Licitacao);
    // The failed load is reported in MsgErro, but the list still opens.
    EXPECT_NE(selecao().MsgErro.find("INDICE"), std::string::npos) << selecao().MsgErro;
    EXPECT_TRUE(pcasp.isOpen());
    // Without UFESP every positive value of the period gets its date.
    ASSERT_EQ(selecao().CdsLic.recordCount(), 1);
    EXPECT_EQ(selecao().CdsLic.field("DTPREVISAO_ENVIO").asText(), "15/03/2024");
}

}  // namespace

}  // namespace audesp::teste
