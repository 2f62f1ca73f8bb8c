/*
 * Exercises resend marks on programs, actions, goals and legislation, along with the checks,
 * saving and deletion of legislation records. The fixture seeds a small plan. The tests then
 * change marks through the planning functions and look at the result from two sides: the raw table
 * columns and the filtered lists that the same functions return. The two validation tests use no
 * fixture, since they work on a record in memory.
 */
#include <gtest/gtest.h>

#include "PlanejamentoTeste.h"
#include "data/Valores.h"
#include "planning/ReenvioCadastros.h"

namespace audesp::teste {
namespace {

// The plan's programs 0001 and 0002 (0003 only in the budget's table), actions 2001 and 2002 (2009
// without a plan action), goals 1 and 2.
class CadastroReenvioTest : public PlanejamentoTeste {
protected:
    void SetUp() override
    {
        PlanejamentoTeste::SetUp();
        lei(1, "PPA", "NV", "3100", Date(2021, 11, 30), Date(2022, 1, 1), 2022);
        // The names carry the SQL LIKE wildcards on purpose: '%' in 0001 and '_' in 0002. The
        // description search test relies on each character being in just one plan program.
        programa(10, "0001", "NV", 1, "P", "GESTÃO 100% DIGITAL");
        programa(20, "0002", "NV", 1, "A", "MANUTENÇÃO_ANUAL");
        // Inserted straight into the budget's table, so marks can reach it while the plan searches
        // must leave it out.
        conexao().execute("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0003', 'SÓ NO ORÇAMENTO')");
        acao({.codacao = 100, .codprog = 10, .codlei = 1});
        acao({.codacao = 200, .codprog = 20, .projativ = "2002", .codlei = 1});
        projeto("2009");
        meta(1, 10, 11);
        meta(2, 20, 21);
    }
    TdmInicial& c() { return inicial(); }
    // Flattens the marks of a whole table into one string, so a single comparison also catches
    // rows changed by mistake. Each value is followed by a space, each row by a bar, and null
    // becomes "-": a marked 0002 gives "0002 S I |". It reads the table directly because the lists
    // omit rows outside the plan.
    std::string marcas(const std::string& tabela, const std::string& chave)
    {
        std::string t;
        // Goals are read without TIPOREENVIO, so their rows have one mark instead of two.
        const std::string colunas = tabela == "PPA_METAS" ? ", REENVIO" : ", REENVIO, TIPOREENVIO";
        for (const auto& l : conexao().query("SELECT " + chave + colunas + " FROM " + tabela + " ORDER BY 1").rows) {
            for (const auto& v : l) t += (db::isNull(v) ? std::string("-") : Trim(data::textoDe(v))) + " ";
            t += "|";
        }
        return t;
    }
    // Takes one zero-based column in row order, so expectations check the order too. The index is
    // not checked against the row's width.
    static std::vector<std::string> coluna(const db::QueryResult& r, std::size_t i)
    {
        std::vector<std::string> v;
        for (const auto& l : r.rows) v.push_back(Trim(data::textoDe(l[i])));
        return v;
    }
};

TEST_F(CadastroReenvioTest, MarcaUmProgramaComIEListaComStatus)
{
    MarcaRegistro(c(), CadastroReenvio::Programas, {"0002"}, "I");
    EXPECT_EQ(marcas("TABPROGRAMA", "PROGRAMA"), "0001 - - |0002 S I |0003 - - |");
    const auto lista = ListaMarcados(c(), CadastroReenvio::Programas);
    ASSERT_EQ(lista.rows.size(), 1u);
    EXPECT_EQ(coluna(lista, 0), std::vector<std::string>{"0002"});
    EXPECT_EQ(coluna(lista, 2), std::vector<std::string>{"I"});
    DesmarcaRegistro(c(), CadastroReenvio::Programas, {"0002"});
    // Unmarking puts both columns back to null, not to another letter or a blank.
    EXPECT_EQ(marcas("TABPROGRAMA", "PROGRAMA"), "0001 - - |0002 - - |0003 - - |");
}

TEST_F(CadastroReenvioTest, IndicadoresSoComReenvioEListaComProgramaDescricaoEUnidade)
{
    // The "I" passed here shows up nowhere in the goals' marks, which hold only the S.
    MarcaTodos(c(), CadastroReenvio::Indicadores, "I");
    EXPECT_EQ(marcas("PPA_METAS", "CODMETA"), "1 S |2 S |");
    const auto lista = ListaMarcados(c(), CadastroReenvio::Indicadores);
    // Stops the test before column 3 is read from rows that might be narrower.
    ASSERT_EQ(lista.columns.size(), 4u);
    EXPECT_EQ(coluna(lista, 1), (std::vector<std::string>{"0001", "0002"}));
    EXPECT_EQ(coluna(lista, 3), (std::vector<std::string>{"UN", "UN"}));
    DesmarcaRegistro(c(), CadastroReenvio::Indicadores, {"1"});
    EXPECT_EQ(marcas("PPA_METAS", "CODMETA"), "1 - |2 S |");
}

TEST_F(CadastroReenvioTest, TodosMarcaATabelaInteiraEAListaSoOsDoPlano)
{
    // Marking all ignores the plan: 2009 is marked as well, yet the list below returns only 2001
    // and 2002. Unmarking all must therefore clear 2009 too, though no list showed it.
    MarcaTodos(c(), CadastroReenvio::Acoes, "I");
    EXPECT_EQ(marcas("TABPROJATIV", "PROJATIV"), "2001 S I |2002 S I |2009 S I |");
    EXPECT_EQ(coluna(ListaMarcados(c(), CadastroReenvio::Acoes), 0), (std::vector<std::string>{"2001", "2002"}));
    DesmarcaTodos(c(), CadastroReenvio::Acoes);
    EXPECT_EQ(marcas("TABPROJATIV", "PROJATIV"), "2001 - - |2002 - - |2009 - - |");
}

TEST_F(CadastroReenvioTest, LegislacaoPorNumeroAnoETipo)
{
    // Both rows share number and year, so only the type, third in the key, can tell them apart.
    conexao().execute("INSERT INTO LEGIS_AUDESP (NUMERO, ANO, TIPO) VALUES ('10', '2024', '03 - LEI')");
    conexao().execute("INSERT INTO LEGIS_AUDESP (NUMERO, ANO, TIPO) VALUES ('10', '2024', '06 - DECRETO')");
    MarcaRegistro(c(), CadastroReenvio::Legislacao, {"10", "2024", "06 - DECRETO"}, "I");
    EXPECT_EQ(marcas("LEGIS_AUDESP", "TIPO"), "03 - LEI - - |06 - DECRETO S I |");
    EXPECT_EQ(coluna(ListaMarcados(c(), CadastroReenvio::Legislacao), 2), std::vector<std::string>{"06 - DECRETO"});
}

TEST_F(CadastroReenvioTest, ChaveEmBrancoNaoMarcaNada)
{
    MarcaRegistro(c(), CadastroReenvio::Programas, {"  "}, "I");
    DesmarcaRegistro(c(), CadastroReenvio::Programas, {""});
    EXPECT_EQ(marcas("TABPROGRAMA", "PROGRAMA"), "0001 - - |0002 - - |0003 - - |");
}

TEST_F(CadastroReenvioTest, TextosDaBarraEPerguntas)
{
    EXPECT_EQ(TextoDosMarcados(0), "Nenhum Registro Selecionado pra Reenvio");
    EXPECT_EQ(TextoDosMarcados(1), "1 Registro Selecionado para Reenvio");
    EXPECT_EQ(TextoDosMarcados(3), "3 Registros Selecionados para Reenvio");
    EXPECT_EQ(PerguntaAdicionarTodos(CadastroReenvio::Programas, "INCLUSÃO"),
              "Deseja adicionar todo o cadastro de Programas com o status INCLUSÃO?");
    EXPECT_EQ(PerguntaAdicionarTodos(CadastroReenvio::Legislacao, "INCLUSÃO"),
              "Deseja adicionar todo o cadastro de Legislação com o status INCLUSÃO?");
    // The status is passed but left out of the question, in line with goals having no status mark.
    EXPECT_EQ(PerguntaAdicionarTodos(CadastroReenvio::Indicadores, "INCLUSÃO"),
              "Deseja adicionar todo o cadastro de Indicadores?");
}

TEST_F(CadastroReenvioTest, PesquisasPorCodigoEPorDescricaoComOTextoLiteral)
{
    // The flag picks the search: false by code, true by description. Empty text returns every plan
    // program, without 0003.
    EXPECT_EQ(coluna(PesquisaCadastro(c(), CadastroReenvio::Programas, false, ""), 0),
              (std::vector<std::string>{"0001", "0002"}));
    EXPECT_EQ(coluna(PesquisaCadastro(c(), CadastroReenvio::Programas, false, "0002"), 0),
              std::vector<std::string>{"0002"});
    EXPECT_TRUE(PesquisaCadastro(c(), CadastroReenvio::Programas, false, "9999").rows.empty());
    EXPECT_EQ(coluna(PesquisaCadastro(c(), CadastroReenvio::Programas, true, "100%"), 0),
              std::vector<std::string>{"0001"});
    // As a wildcard, "_" would match both names; taken literally, it finds only 0002.
    EXPECT_EQ(coluna(PesquisaCadastro(c(), CadastroReenvio::Programas, true, "_"), 0),
              std::vector<std::string>{"0002"});
    // The quote is matched as plain text, so no row is found and the query keeps its meaning.
    EXPECT_TRUE(PesquisaCadastro(c(), CadastroReenvio::Programas, true, "' OR 1=1 --").rows.empty());
    EXPECT_EQ(coluna(PesquisaCadastro(c(), CadastroReenvio::Acoes, false, ""), 0),
              (std::vector<std::string>{"2001", "2002"}));
    const auto metas = PesquisaCadastro(c(), CadastroReenvio::Indicadores, true, "INDICADOR 2");
    ASSERT_EQ(metas.columns.size(), 5u);
    EXPECT_EQ(coluna(metas, 0), std::vector<std::string>{"2"});
    EXPECT_EQ(PesquisaCadastro(c(), CadastroReenvio::Indicadores, false, "").columns.size(), 5u);
}

TEST(CadastroLegislacao, VerificacoesNaOrdem)
{
    RegistroLegislacao r;
    // Captures the record by reference, so each call sees the fields filled so far. An empty
    // result means no complaint and reads as "ok".
    const auto verifica = [&] { return VerificaLegislacao(r).value_or("ok"); };
    EXPECT_EQ(verifica(), "Tipo da Legislação deve ser informado!!!");
    r.TIPO = "03 - LEI";
    EXPECT_EQ(verifica(), "Número da Legislação deve ser informado!!!");
    r.NUMERO = "12";
    EXPECT_EQ(verifica(), "Ano da Legislação deve ser informado!!!");
    // Two digits get past the presence check but fail the format check, which has its own message.
    r.ANO = "24";
    EXPECT_EQ(verifica(), "Ano da Legislação digitado inválido!!!");
    r.ANO = "2024";
    EXPECT_EQ(verifica(), "Data de Publicação deve ser informado!!!");
    r.DTPUBL = Date(2024, 1, 2);
    EXPECT_EQ(verifica(), "Data de Vigência deve ser informado!!!");
    r.DTVIGE = Date(2024, 1, 3);
    EXPECT_EQ(verifica(), "Descrição deve ser informado!!!");
    r.DESCRICAO = "LEI";
    EXPECT_EQ(verifica(), "ok");
}

TEST(CadastroLegislacao, AnoDeQuatroLetrasNaoPassa)
{
    // All other fields are valid, so the year alone causes the refusal: four characters are not
    // enough without digits.
    RegistroLegislacao r{std::nullopt, "12", "ABCD", "03 - LEI", Date(2024, 1, 2), Date(2024, 1, 3), "LEI"};
    EXPECT_EQ(VerificaLegislacao(r), std::optional<std::string>("Ano da Legislação digitado inválido!!!"));
}

TEST_F(CadastroReenvioTest, GravaEExcluiNaHora)
{
    // Without a code the record is inserted and its new code returned; passing that code back
    // updates the same row, so the list then holds only "13".
    const auto codigo =
        GravaLegislacao(c(), {std::nullopt, "12", "2024", "03 - LEI", Date(2024, 1, 2), Date(2024, 1, 3), "LEI"});
    ASSERT_TRUE(codigo);
    EXPECT_FALSE(c().Conexao().inTransaction());
    EXPECT_EQ(coluna(ListaLegislacao(c()), 1), std::vector<std::string>{"12"});
    EXPECT_TRUE(GravaLegislacao(c(), {codigo, "13", "2024", "03 - LEI", Date(2024, 1, 2), Date(2024, 1, 3), "LEI"}));
    EXPECT_EQ(coluna(ListaLegislacao(c()), 1), std::vector<std::string>{"13"});
    EXPECT_TRUE(ExcluiLegislacao(c(), *codigo));
    EXPECT_TRUE(ListaLegislacao(c()).rows.empty());
}

TEST_F(CadastroReenvioTest, FalhaAoGravarNaoDeixaNada)
{
    // Forty digits overflow the column, so the database refuses the row. The failure comes back as
    // an empty result, not an exception, and the transaction must be closed so later work does not
    // run inside it.
    const std::string longo(40, '9');  // NUMERO holds 15 characters
    EXPECT_FALSE(
        GravaLegislacao(c(), {std::nullopt, longo, "2024", "03 - LEI", Date(2024, 1, 2), Date(2024, 1, 3), "LEI"}));
    EXPECT_TRUE(ListaLegislacao(c()).rows.empty());
    EXPECT_FALSE(c().Conexao().inTransaction());
}

}  // namespace
}  // namespace audesp::teste
