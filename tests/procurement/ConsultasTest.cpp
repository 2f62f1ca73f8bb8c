/*
 * Runs the bid queries of TAUDESP_LicSQL on the test database and compares the values they return.
 * A query is a SQL text with its parameters; the fixture's helpers open that pair, straight on the
 * connection or through a client dataset, and flatten the answer into a list or a comma-joined
 * text that one assertion can compare. The tests start from the rows LicitacaoTeste sets up, add
 * or change some with plain SQL, and then ask. One test goes through ExecucaoLicitacao instead, to
 * show that a refused entity code stops the run before it writes or marks anything.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "LicitacaoTeste.h"
#include "procurement/ExecucaoLicitacao.h"
#include "procurement/TAUDESP_LicSQL.h"

namespace audesp::teste {
namespace {

class Consultas : public LicitacaoTeste {
protected:
    db::QueryResult abre(const ConsultaLicitacao& consulta)
    {
        return conexao().query(consulta.sql, consulta.parametros);
    }
    // Takes the first column of each row as the bid's number, so it suits only queries that put a
    // 64-bit integer there: std::get throws on a NULL or on another type.
    std::vector<std::int64_t> numlics(const ConsultaLicitacao& consulta)
    {
        std::vector<std::int64_t> n;
        // The temporary result lives as long as the loop, because the range binds to its rows
        // member.
        for (const auto& linha : abre(consulta).rows) n.push_back(std::get<std::int64_t>(linha.front()));
        return n;
    }
    // Opens the query through a client dataset and joins the texts of one column with commas, in
    // row order: two rows holding 1 and 0 give "1,0". No row at all gives an empty text, and so
    // does a single row whose field is empty.
    std::string coluna(const ConsultaLicitacao& consulta, std::string_view nome)
    {
        db::TClientDataSet d;
        d.setConnection(&conexao());
        d.setCommandText(consulta.sql);
        d.params() = consulta.parametros;
        d.open();
        std::string valores;
        for (d.first(); !d.eof(); d.next()) valores += (valores.empty() ? "" : ",") + d.field(nome).asText();
        return valores;
    }
};

// Entity, COMP and CARONA together decide which document kind a bid falls under. The added bids
// each differ from entity 1's adhesion in one of these, so a condition dropped from the query
// would show up as an extra number in a list.
TEST_F(Consultas, AsLicitacoesDoTipoMarcadasDaEntidade)
{
    // A second bid of entity 2, a bid with COMP NULL and one with CARONA NULL: none is entity 1's adhesion.
    executa(
        {"INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, COMP, CARONA) VALUES (2, '0002/2023', 2, 2023, '3', 'S')",
         "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, ENVIOU_TCE) VALUES (2, 2, 2, 'X')",
         "INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, COMP, CARONA) VALUES (3, '0003/2023', 1, 2023, NULL, 'S')",
         "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, ENVIOU_TCE) VALUES (3, 3, 1, 'X')",
         "INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, COMP, CARONA) VALUES (4, '0004/2023', 1, 2023, '3', NULL)",
         "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, ENVIOU_TCE) VALUES (4, 4, 1, 'X')"});
    struct Caso {
        std::string_view tipo;
        int entidade;
        std::vector<std::int64_t> esperados;
    };
    // Bid 3, whose COMP is NULL, is expected in no list, while bid 4 moves to the other
    // price-registration kind because of its NULL CARONA. An unknown document kind selects nothing
    // instead of everything.
    const Caso casos[] = {
        {TipoDocRegistroPrecoSim, 1, {1}},
        {TipoDocRegistroPrecoSim, 2, {2}},
        {TipoDocRegistroPrecoSim, 0, {}},  // a package without an entity
        {"OUTRO-DOCUMENTO", 1, {}},
        // Closed, not an adhesion (CARONA NULL reads 'N'), no modality (not a direct contracting).
        {TipoDocRegistroPrecoNao, 1, {4}},
        {TipoDocContratacaoDireta, 1, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.tipo) + " / " + std::to_string(caso.entidade));
        EXPECT_EQ(numlics(TAUDESP_LicSQL::sql_lic(caso.tipo, caso.entidade)), caso.esperados);
    }
    // Entity 1 has a single adhesion, so each joined column holds exactly one value.
    EXPECT_EQ(coluna(TAUDESP_LicSQL::sql_lic(TipoDocRegistroPrecoSim, 1), "SituacaoLicitacao"), "11");
    EXPECT_EQ(coluna(TAUDESP_LicSQL::sql_lic(TipoDocRegistroPrecoSim, 1), "COMPRA"), "COMPRASERVICOS");
    EXPECT_EQ(coluna(TAUDESP_LicSQL::sql_lic(TipoDocRegistroPrecoSim, 1), "LRF"), "NE");
}

// The typed code becomes the run's number once, before any query: a text that is not a number (or
// passes the range of one) is refused with its warning, and nothing is read, written or marked. It
// used to end the run with the library's English ("'12a' is not a valid integer value").
TEST_F(Consultas, EntidadeQueNaoEhNumeroRecusadaAntesDaConsulta)
{
    // The first text would widen a WHERE clause if it were pasted into the SQL, the second starts
    // like a number, and the third is all digits but above 2147483647, the largest 32-bit integer.
    for (const char* typed : {"1 OR 1=1", "12a", "99999999999"}) {
        SCOPED_TRACE(typed);
        // A fresh screen for each text: the dialogs are compared as a whole list, so a message
        // left from the round before would make the next comparison fail.
        tela = TelaGravada{};
        ExecucaoLicitacao execucao(
            *dados, AmbienteLicitacao{ConfiguracaoAudesp(pasta() / "AUDESP.INI"), "11222333000144", "2023", Hoje});
        EXPECT_TRUE(execucao.executa(PedidoLicitacao{typed, {1}}, *ponte).empty());
        EXPECT_EQ(tela.textosDosDialogos(),
                  std::vector<std::string>{"Código de entidade inválido: " + std::string(typed)});
        EXPECT_TRUE(tela.linhas().empty());
    }
    // Checked once after the three refusals: no file was archived, and bid 1 still carries the X
    // that marks it for sending.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS"), 0);
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM CADLICITACAO WHERE NUMLIC = 1"), "X");
}

// The kind comes from the text in DISCR7, whatever its letter case, and for a global price also
// from the items: one item without a lot gives GLOBAL, and none such gives LOTE. A bid with no
// item falls under the second rule as well.
TEST_F(Consultas, TipoDeJulgamento)
{
    struct Caso {
        const char* discr7;
        const char* itemSemLote;  // SQL that leaves the bid with or without items without a lot
        const char* esperado;
    };
    // A null itemSemLote leaves the bid's items as the fixture made them.
    const Caso casos[] = {
        {"Menor Preco Unitario", nullptr, "ITEM"},
        {"menor preco global", nullptr, "GLOBAL"},                           // its one item has no lot
        {"menor preco global", "UPDATE CADPROLIC SET LOTELIC = 1", "LOTE"},  // every item has its lot
        {"menor preco global", "DELETE FROM CADPROLIC", "LOTE"},             // no item at all
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.discr7) + (caso.itemSemLote ? std::string(" / ") + caso.itemSemLote : ""));
        conexao().execute("UPDATE CADLIC SET DISCR7 = :D", db::Params{{"D", std::string(caso.discr7)}});
        if (caso.itemSemLote) conexao().execute(caso.itemSemLote);
        EXPECT_EQ(coluna(TAUDESP_LicSQL::sql_tipoLic(1), "TIPOLIC"), caso.esperado);
        // Runs the fixture's own cycle so that the next case starts from the initial rows and not
        // from this one's UPDATE or DELETE. The last SetUp leaves a standing fixture for the
        // TearDown that the framework calls itself.
        TearDown();
        SetUp();
    }
}

// A judging kind of no known shape gave an empty text, which the database refused.
TEST_F(Consultas, TipoDeJulgamentoDesconhecidoFalhavaAConsulta)
{
    EXPECT_TRUE(abre(TAUDESP_LicSQL::sql_loteItemFicha("OUTRO", 1)).rows.empty());
    EXPECT_TRUE(abre(TAUDESP_LicSQL::sql_loteItemFichaCotacao("S", "", 1, 1)).rows.empty());
    // Blanks around a known kind do not make it unknown: the query still finds the item's
    // classification.
    EXPECT_EQ(coluna(TAUDESP_LicSQL::sql_loteItemFicha(" ITEM ", 1), "ElementoEconomico"), "33903000");
}

// Supplier 7 is added as the classified one, second after winner 5. The final result tells them
// apart (2 for the winner, 6 for the other), while in the proposal phase supplier 7 still reads 1.
// In the joined CODIF_SOCIOS_ADM, "5," is the winner's code followed by the empty text of supplier
// 7's row.
TEST_F(Consultas, ResultadoDoVencedorEDoClassificadoDepois)
{
    executa({"INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, AUDESP_NUMERO) VALUES (7, '01', 'OUTRA', '99888777000166')",
             "INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF) VALUES (1, 1, 7)",
             "INSERT INTO CADPRO_FINAL (NUMLIC, ULT_SESSAO, ITEMP, CODIF, STATUS, SUBEM, VAUNF) VALUES (1, 1, 1, 7, "
             "'C', 2, 26)"});
    EXPECT_EQ(coluna(TAUDESP_LicSQL::sql_classFinalFor(1, 5), "ResultadoHabilitacao"), "2");
    EXPECT_EQ(coluna(TAUDESP_LicSQL::sql_classFinalFor(1, 7), "ResultadoHabilitacao"), "6");
    EXPECT_EQ(coluna(TAUDESP_LicSQL::sql_classPropostaFor(1, 7), "ResultadoHabilitacao"), "1");
    // Only the winner's partners and administrator are asked for.
    EXPECT_EQ(coluna(TAUDESP_LicSQL::sql_forLic(1), "CODIF_SOCIOS_ADM"), "5,");
    EXPECT_EQ(coluna(TAUDESP_LicSQL::sql_forSociosAdministradoresLic(1, 5), "CODIF_SOCIO"), "6");
}

// Item 2 gets a quotation link but no price. The first argument decides its fate: S drops the row,
// so the joined column is empty, and N keeps it.
TEST_F(Consultas, CotacoesSemPrecoFicamDeForaQuandoPedido)
{
    executa({"INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('002', 'CANETA', 'UN')",
             "INSERT INTO CADPROLIC (NUMLIC, ITEM, CADPRO, QUAN1) VALUES (1, 2, '002', 5)",
             "INSERT INTO CADPRO_STATUS (NUMLIC, SESSAO, ITEMP, ITEM) VALUES (1, 1, 2, 2)",
             "INSERT INTO CADPROLIC_DETALHE (NUMLIC, ITEM_CADPROLIC, ID_CADORC, ITEMORC) VALUES (1, 2, 10, 2)"});
    EXPECT_EQ(coluna(TAUDESP_LicSQL::sql_loteItemFichaCotacao("S", "ITEM", 1, 2), "ITEM"), "");
    EXPECT_EQ(coluna(TAUDESP_LicSQL::sql_loteItemFichaCotacao("N", "ITEM", 1, 2), "ITEM"), "2");
    EXPECT_EQ(coluna(TAUDESP_LicSQL::sql_loteItemFichaCotacao("S", "ITEM", 1, 1), "VLRUNI"), "25.5");
    // One row per item: item 1 has a priced quotation and reads 1, item 2 has none and reads 0.
    EXPECT_EQ(coluna(TAUDESP_LicSQL::sql_loteItemFicha("ITEM", 1), "TEM_COTACAO"), "1,0");
}

TEST_F(Consultas, MaiorLoteEnviado)
{
    // Before any lot is recorded the query must answer 0 and not an empty text, so its result can
    // be read as a number.
    EXPECT_EQ(coluna(TAUDESP_LicSQL::sql_maxLoteEnvioTCE(), "LOTEENVIO_TCE"), "0");
    executa({"UPDATE CADLICITACAO SET LOTEENVIO_TCE = 4"});
    EXPECT_EQ(coluna(TAUDESP_LicSQL::sql_maxLoteEnvioTCE(), "LOTEENVIO_TCE"), "4");
}

// A link with a NULL member code brings in the whole commission, and one with a code brings in
// that member alone. So commission 1 gives ANA and BETO, commission 2 gives DANI without CARLA,
// and commission 3 gives nothing, which also keeps its act 14 out of the list of acts.
TEST_F(Consultas, MembrosDaComissaoDaLicitacao)
{
    executa({"INSERT INTO COMISSAO (CODCOMISS, PORTARIA, DATA, TIPO) VALUES (1, '12', '2023', 'p')",
             "INSERT INTO COMISSAO (CODCOMISS, PORTARIA, DATA, TIPO) VALUES (2, '13', '2023', 'x')",
             "INSERT INTO COMISSAO (CODCOMISS, PORTARIA, DATA, TIPO) VALUES (3, '14', '2023', 'e')",
             "INSERT INTO MEMBROS (CODCOMISS, CODIGO, NOME, CARGO, CARGOTP) VALUES (1, 1, 'ANA', 'Presidente', "
             "'Servidor efetivo')",
             "INSERT INTO MEMBROS (CODCOMISS, CODIGO, NOME, CARGO, CARGOTP) VALUES (1, 2, 'BETO', 'Membro', 'Outra')",
             "INSERT INTO MEMBROS (CODCOMISS, CODIGO, NOME, CARGO) VALUES (2, 1, 'CARLA', 'Pregoeiro')",
             "INSERT INTO MEMBROS (CODCOMISS, CODIGO, NOME, CARGO) VALUES (2, 2, 'DANI', 'Equipe de apoio')",
             // Commission 1 with every member, 2 with its second only, 3 has no member: no row.
             "INSERT INTO LICITCOMISS (NUMLIC, CODCOMISS, CODIGO) VALUES (1, 1, NULL)",
             "INSERT INTO LICITCOMISS (NUMLIC, CODCOMISS, CODIGO) VALUES (1, 2, 2)",
             "INSERT INTO LICITCOMISS (NUMLIC, CODCOMISS, CODIGO) VALUES (1, 3, NULL)"});
    const auto membros = TAUDESP_LicSQL::sql_membrosComissaoLic(1);
    const std::string nomes = coluna(membros, "NomeIntegrante");
    // The order within a commission is left open, so both orders of ANA and BETO pass; commission
    // 1 must still come before commission 2.
    EXPECT_TRUE(nomes == "ANA,BETO,DANI" || nomes == "BETO,ANA,DANI") << nomes;
    // TIPO p reads 1 and x reads 2, repeated for each member.
    EXPECT_EQ(coluna(membros, "TipoComissaoLicitacao"), "1,1,2");
    EXPECT_EQ(coluna(TAUDESP_LicSQL::sql_portariaComissaoLic(1), "NumAtoDesignacao"), "12,13");
    const std::string atribuicoes = coluna(membros, "AtribuicaoIntegrante");
    // Presidente reads 1, Membro 2 and Equipe de apoio 4, in the same order as the names.
    EXPECT_TRUE(atribuicoes == "1,2,4" || atribuicoes == "2,1,4") << atribuicoes;
}

// The first half shows that each statement opens on a bid with no such records; the second adds
// rows and checks how their texts become codes.
TEST_F(Consultas, AsConsultasDaLicitacaoDeTodasAsModalidadesAbremSemLinhas)
{
    for (const ConsultaLicitacao& c :
         {TAUDESP_LicSQL::sql_publicacaoLic(1), TAUDESP_LicSQL::sql_atestadoDesempenhoLic(1),
          TAUDESP_LicSQL::sql_indicesEconomicosLic(1), TAUDESP_LicSQL::sql_recursosLic(1)})
        EXPECT_TRUE(abre(c).rows.empty()) << c.sql;
    executa({"INSERT INTO PUBLICLIC (NUMLIC, CODPUBL, TIPOPUBL) VALUES (1, 1, 'Diário Oficial do Estado')",
             "INSERT INTO PUBLICLIC (NUMLIC, CODPUBL) VALUES (1, 2)",
             "INSERT INTO RECURSO_INTERPOSICAO_LIC (NUMLIC, SESSAO, COD_RECURSO, CODIF, RESULTADO) VALUES (1, 1, 1, 5, "
             "'Provido')"});
    // The state gazette reads 5, and a publication with no kind falls back to 3.
    EXPECT_EQ(coluna(TAUDESP_LicSQL::sql_publicacaoLic(1), "VeiculoPublicacao"), "5,3");
    EXPECT_EQ(coluna(TAUDESP_LicSQL::sql_recursosLic(1), "RecursoResultado"), "1");
    // The appeal is tied to supplier 5 by CODIF, and its registration number comes from the
    // supplier's own record.
    EXPECT_EQ(coluna(TAUDESP_LicSQL::sql_recursosLic(1), "AUDESP_NUMERO"), "12345678000199");
}

}  // namespace
}  // namespace audesp::teste
