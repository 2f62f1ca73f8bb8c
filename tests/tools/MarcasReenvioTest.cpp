/*
 * Checks the resend marks (month and status) that eight kinds of register rows carry in their own
 * tables. The tests mark or unmark by key or for a whole table, then compare three views of the
 * outcome: the raw columns read by `marcas`, the lookup by month in `mensalEncontra`, and the
 * listing returned by ListaMarcadosParaReenvio. Agreement between them matters because a mark
 * stored in another format could appear in one view and be missed by another. The texts shown to
 * the user are checked without a database.
 */
#include <gtest/gtest.h>

#include "ReenvioTeste.h"
#include "data/Valores.h"
#include "tools/reenvio/MarcasReenvio.h"

namespace audesp::teste {
namespace {

// Two rows in each of the eight tables; the commitments over three expense sheets: 1 a budget one,
// 2 an extra-budgetary one of payables carried over (3211...), 3 another extra-budgetary one.
class MarcasReenvioTest : public ReenvioTeste {
protected:
    void SetUp() override
    {
        ReenvioTeste::SetUp();
        auto& c = conexao();
        c.execute("INSERT INTO DESFOR (CODIF, INSMF, NOME) VALUES (12, '11222333000181', 'SILVA & FILHOS')");
        c.execute("INSERT INTO DESFOR (CODIF, INSMF, NOME) VALUES (13, '12345678909', 'JOSE O''HARA')");
        c.execute("INSERT INTO CONTRATOS (CODIGO, OBJETO, VALCON) VALUES ('0001/24', 'LIMPEZA', 100)");
        c.execute("INSERT INTO CONTRATOS (CODIGO, OBJETO, VALCON) VALUES ('0002/24', 'OBRAS', 200)");
        c.execute("INSERT INTO CADCONV (CONVENIO, ESPECIF, VALOR) VALUES ('C1', 'SAUDE', 10)");
        c.execute("INSERT INTO CADCONV (CONVENIO, ESPECIF, VALOR) VALUES ('C2', 'ESCOLA', 20)");
        c.execute("INSERT INTO VINGRUPO (PK_VINGRUPO, VINGRUPO, VINGRUPONOME) VALUES (1, '110', 'GERAL')");
        // Both codes belong to group 110, so the group alone does not identify a row and the key
        // needs both parts.
        c.execute("INSERT INTO VINCODIGO (PK_VINCODIGO, VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES "
                  "(1, '110', '000', 'GERAL')");
        c.execute("INSERT INTO VINCODIGO (PK_VINCODIGO, VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES "
                  "(2, '110', '001', 'OUTRO')");
        c.execute("INSERT INTO DESCON (CONTA, RECUR) VALUES ('101', 'BB MOV')");
        c.execute("INSERT INTO DESCON (CONTA, RECUR) VALUES ('102', 'CEF APLIC')");
        // EXTRA and the start of BALCO decide which commitments the marking of all takes: sheet 1
        // passes as a budget one, sheet 2 passes by its 3211, and sheet 3 is left out.
        c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EXTRA, BALCO) VALUES (1, 1, 'N', '333903900')");
        c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EXTRA, BALCO) VALUES (2, 2, 'S', '321110100')");
        c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EXTRA, BALCO) VALUES (3, 3, 'S', '218810100')");
        // Commitments 1 and 2 are the ones that qualify for the marking of all; each of the other
        // four breaks one condition.
        empenho(1, "1", 1, "100", "OR");
        empenho(2, "2", 2, "50", "OR");
        empenho(3, "3", 3, "70", "OR");  // another extra-budgetary line
        empenho(4, "4", 1, "90", "RD");  // a reversal
        empenho(5, "5", 1, "0", "OR");   // a zero amount
        empenho(6, "6", 1, "-5", "OR");  // a negative amount
        // Both amendments belong to contract 0001/24, so only the date tells them apart in the
        // key.
        c.execute("INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, DTLAN, DESCRICAO, VALOR) VALUES "
                  "('A1', '0001/24', '2024-03-01', 'PRAZO', 0)");
        c.execute("INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, DTLAN, DESCRICAO, VALOR) VALUES "
                  "('A2', '0001/24', '2024-04-01', 'VALOR', 10)");
        c.execute("INSERT INTO CADCONVADITAMENTO (CONVENIO, TERMO, DTLAN, DESCRICAO, VALOR) VALUES "
                  "('C1', '1', '2024-03-01', 'PRAZO', 0)");
        c.execute("INSERT INTO CADCONVADITAMENTO (CONVENIO, TERMO, DTLAN, DESCRICAO, VALOR) VALUES "
                  "('C1', '2', '2024-04-01', 'VALOR', 5)");
    }
    // PRODU is the same text in each row; the listing shows it in its HISTORICO column.
    void empenho(int pkemp, const char* nempg, int ficha, const char* valor, const char* tpem)
    {
        conexao().execute("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, VADEM, TPEM, PRODU) VALUES (:P, :N, :F, :V, :T, "
                          "'MATERIAL')",
                          db::Params{{"P", std::int64_t{pkemp}},
                                     {"N", std::string(nempg)},
                                     {"F", std::int64_t{ficha}},
                                     {"V", Decimal::parse(valor)},
                                     {"T", std::string(tpem)}});
    }
    // The index follows the order of TiposReenvio, so reordering that list changes which table
    // each test works on.
    static const TipoReenvio& tipo(int indice) { return TiposReenvio()[static_cast<std::size_t>(indice)]; }
    // The marks of a table, row by row in the key's order: key, REENVIO, TIPOREENVIO.
    std::string marcas(const TipoReenvio& t)
    {
        // Each key column is followed by ", ", so the list joins directly to REENVIO in the
        // SELECT. ORDER BY needs it without the last separator, hence the two characters cut: "A,
        // B, " becomes "A, B". A kind must have at least one key column for this to give valid
        // SQL.
        std::string chaves;
        for (const char* k : t.chaves) chaves += std::string(k) + ", ";
        return linhas("SELECT " + chaves + "REENVIO, TIPOREENVIO FROM " + t.tabela + " ORDER BY " +
                      chaves.substr(0, chaves.size() - 2));
    }
    // Whether the monthly run finds a mark of `mes` in the table, by its own comparison.
    bool mensalEncontra(const TipoReenvio& t, int mes)
    {
        // The month is compared as text without a leading zero: 4 is looked up as "4", so a mark
        // stored as "04" would not be found.
        return !conexao()
                    .query(std::string("SELECT 1 FROM ") + t.tabela + " WHERE TRIM(REENVIO) = :MES",
                           db::Params{{"MES", std::to_string(mes)}})
                    .rows.empty();
    }
    // Reads only the first row, so callers check first that there is one; `at` throws on an empty
    // result. It also throws when a key column is missing, because the negative index becomes a
    // huge one in the cast. The columns come from `chavesDaListagem`, as the listing has its own
    // list of key columns.
    static std::string chaveNaListagem(const db::QueryResult& r, const TipoReenvio& t)
    {
        std::string s;
        for (const char* coluna : t.chavesDaListagem) {
            if (!s.empty()) s += " ";
            s += Trim(data::textoDe(r.rows.at(0).at(static_cast<std::size_t>(data::indiceColuna(r, coluna)))));
        }
        return s;
    }
};

// Each kind: its key typed as the lookup gives it, the marks it leaves, the key the listing shows.
struct CasoMarca {
    // Index into TiposReenvio.
    int tipo;
    // One value for each key column, in the key's order; the date of an amendment goes as a Date.
    std::vector<db::Value> chave;
    // Covers the whole table, so it also shows that no other row was touched.
    const char* marcasDepois;
    const char* chaveListada;
};

TEST_F(MarcasReenvioTest, CadaTipoMarcaUmaLinhaQueAListagemEOMensalEncontramEDesmarca)
{
    const CasoMarca casos[] = {
        {0, {std::int64_t{13}}, "12 - -|13 4 INCLUSAO", "13"},
        {1, {std::string("0002/24")}, "0001/24 - -|0002/24 4 INCLUSAO", "0002/24"},
        {2, {std::string("C1")}, "C1 4 INCLUSAO|C2 - -", "C1"},
        {3, {std::string("110"), std::string("001")}, "110 000 - -|110 001 4 INCLUSAO", "110 001"},
        {4, {std::string("102")}, "101 - -|102 4 INCLUSAO", "102"},
        {5, {std::int64_t{3}}, "1 - -|2 - -|3 4 INCLUSAO|4 - -|5 - -|6 - -", "3"},
        {6,
         {std::string("0001/24"), Date(2024, 4, 1)},
         "0001/24 01/03/2024 - -|0001/24 01/04/2024 4 INCLUSAO",
         "0001/24 01/04/2024"},
        {7, {std::string("C1"), Date(2024, 3, 1)}, "C1 01/03/2024 4 INCLUSAO|C1 01/04/2024 - -", "C1 01/03/2024"},
    };
    // Each case works on a table of its own, so no case sees marks left by another.
    for (const CasoMarca& caso : casos) {
        const TipoReenvio& t = tipo(caso.tipo);
        SCOPED_TRACE(t.titulo);
        // Month 4 is marked and month 5 is then queried as well, to show that both lookups filter
        // by month instead of returning any marked row.
        MarcaParaReenvio(conexao(), t, caso.chave, 4, "INCLUSAO");
        EXPECT_EQ(marcas(t), caso.marcasDepois);
        EXPECT_TRUE(mensalEncontra(t, 4));
        EXPECT_FALSE(mensalEncontra(t, 5));
        const db::QueryResult lista = ListaMarcadosParaReenvio(conexao(), t, 4);
        ASSERT_EQ(lista.rows.size(), 1u);
        EXPECT_EQ(chaveNaListagem(lista, t), caso.chaveListada);
        EXPECT_EQ(data::indiceColuna(lista, "STATUS") >= 0, true);
        EXPECT_TRUE(ListaMarcadosParaReenvio(conexao(), t, 5).rows.empty());
        // Unmarking takes the key but no month, and both lookups must then come back empty.
        DesmarcaReenvio(conexao(), t, caso.chave);
        EXPECT_TRUE(ListaMarcadosParaReenvio(conexao(), t, 4).rows.empty());
        EXPECT_FALSE(mensalEncontra(t, 4));
    }
}

TEST_F(MarcasReenvioTest, MarcarDeNovoMoveAMarcaParaOutroMesComONovoStatus)
{
    const TipoReenvio& fornecedores = tipo(0);
    // The second call overwrites the first: row 12 goes from 3 INCLUSAO to 5 ALTERACAO, and the
    // listing of month 3 loses it.
    MarcaParaReenvio(conexao(), fornecedores, {std::int64_t{12}}, 3, "INCLUSAO");
    MarcaParaReenvio(conexao(), fornecedores, {std::int64_t{12}}, 5, "ALTERACAO");
    EXPECT_EQ(marcas(fornecedores), "12 5 ALTERACAO|13 - -");
    EXPECT_TRUE(ListaMarcadosParaReenvio(conexao(), fornecedores, 3).rows.empty());
    // Two-digit months are stored as the monthly run compares them.
    MarcaParaReenvio(conexao(), fornecedores, {std::int64_t{13}}, 12, "INCLUSAO");
    EXPECT_TRUE(mensalEncontra(fornecedores, 12));
}

TEST_F(MarcasReenvioTest, TodosOsEmpenhosDeixamDeForaAnulacoesValoresNaoPositivosEOutrasExtras)
{
    const TipoReenvio& empenhos = tipo(5);
    // Of the six commitments, 1 (budget, 100) and 2 (3211, 50) are marked. Left out are 3 (another
    // extra-budgetary sheet), 4 (type RD), 5 (amount 0) and 6 (amount -5). These conditions belong
    // to the marking of all: marking by key accepts commitment 3, as the test of each kind shows.
    MarcaTodosParaReenvio(conexao(), empenhos, 4, "ALTERACAO");
    EXPECT_EQ(marcas(empenhos), "1 4 ALTERACAO|2 4 ALTERACAO|3 - -|4 - -|5 - -|6 - -");
    const db::QueryResult lista = ListaMarcadosParaReenvio(conexao(), empenhos, 4);
    ASSERT_EQ(lista.rows.size(), 2u);
    EXPECT_EQ(Trim(data::textoDe(lista.rows[0].at(static_cast<std::size_t>(data::indiceColuna(lista, "HISTORICO"))))),
              "MATERIAL");
}

TEST_F(MarcasReenvioTest, TodosMarcaATabelaInteiraERemoverTodosLimpaTodosOsMeses)
{
    const TipoReenvio& contratos = tipo(1);
    MarcaTodosParaReenvio(conexao(), contratos, 1, "INCLUSAO");
    // Puts the two contracts in different months, 1 and 7, so that clearing them in one call
    // proves it is not limited to one month.
    MarcaParaReenvio(conexao(), contratos, {std::string("0002/24")}, 7, "ALTERACAO");
    EXPECT_EQ(marcas(contratos), "0001/24 1 INCLUSAO|0002/24 7 ALTERACAO");
    DesmarcaTodosReenvio(conexao(), contratos);
    EXPECT_EQ(marcas(contratos), "0001/24 - -|0002/24 - -");
    // Another table keeps its marks.
    MarcaTodosParaReenvio(conexao(), tipo(0), 2, "INCLUSAO");
    // Contracts have no marks left here, so the call can only show whether it reaches into the
    // supplier table.
    DesmarcaTodosReenvio(conexao(), contratos);
    EXPECT_EQ(marcas(tipo(0)), "12 2 INCLUSAO|13 2 INCLUSAO");
}

TEST_F(MarcasReenvioTest, ChaveDeTamanhoErradoNaoGravaNada)
{
    // This kind has a two-part key and gets one value. The call must throw before it writes, as a
    // partial key would match both codes of group 110.
    EXPECT_THROW(MarcaParaReenvio(conexao(), tipo(3), {std::string("110")}, 4, "INCLUSAO"), std::invalid_argument);
    EXPECT_EQ(marcas(tipo(3)), "110 000 - -|110 001 - -");
}

TEST(TextosReenvio, StatusPerguntaEContagem)
{
    // Zero, one and more have separate wordings, compared letter by letter.
    EXPECT_EQ(TextoDosMarcadosParaReenvio(0), "Nenhum Registro Selecionado pra Reenvio");
    EXPECT_EQ(TextoDosMarcadosParaReenvio(1), "1 Registro Selecionado para Reenvio");
    EXPECT_EQ(TextoDosMarcadosParaReenvio(3), "3 Registros Selecionados para Reenvio");
    // The question repeats the status exactly as passed, here accented, while the marks in the
    // tests above are stored without accents.
    EXPECT_EQ(PerguntaAdicionarTodos(TiposReenvio()[0], "INCLUSÃO"),
              "Deseja adicionar todo o cadastro de Fornecedor com o status INCLUSÃO?");
    EXPECT_EQ(PerguntaAdicionarTodos(TiposReenvio()[4], "ALTERAÇÃO"),
              "Deseja adicionar todo o cadastro das Contas Bancárias com o status ALTERAÇÃO?");
}

}  // namespace
}  // namespace audesp::teste
