/*
 * Checks how a posting's raw columns become the codes of the current-account document. The first
 * group writes postings to the fixture's database and selects the shared SQL for entity, body and
 * unit. The other tests hand literals to plain functions and touch no database. Most checks are
 * tables of cases run through one test body, with the first field of the case as the name
 * GoogleTest shows.
 */
#include "ContaCorrenteDetalhadaTeste.h"

#include <array>

#include "dbclient/FieldConvert.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"

namespace audesp::teste {
namespace {

using namespace contascorrentes;

// --- the budget entity of a posting ---

struct CasoEntidade {
    // Becomes part of the GoogleTest test name, so it has to be unique within the suite and made
    // of letters and digits.
    const char* nome;
    int ug;
    // Read in pairs of digits as PODER, ORGAO and UNIDADE: "010203" is unit 03 of body 02 of 01.
    // Null stores NULL in CODLO.
    const char* codlo;
    // A value here goes ahead of the code found through the location; an empty one is stored as
    // NULL and leaves the location to decide.
    std::optional<std::int64_t> uo;
    std::optional<std::int64_t> ue;
    const char* esperado;  // ORGAO|UO|UE, NULL for none
};

class EntidadeOrcamentariaTest : public ContaCorrenteDetalhadaTeste, public testing::WithParamInterface<CasoEntidade> {
protected:
    EntidadeOrcamentariaTest() : ContaCorrenteDetalhadaTeste(1) {}
};

TEST_P(EntidadeOrcamentariaTest, OrgaoDaEntidadeUnidadesDoLancamentoOuDoLocal)
{
    const CasoEntidade& c = GetParam();
    auto& db = conexao();
    // Entity 3 gets no CODAUDESP, which is what makes the first column NULL in the case that posts
    // with ug 3.
    db.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (3, 'FUNDO SEM CÓDIGO', 4)");
    db.execute("INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('01', '02', 'SAÚDE', 10102)");
    db.execute("INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('02', '01', 'CÂMARA', 10201)");
    db.execute("INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODAUDESP) VALUES "
               "(-1, '01', '02', '03', 'FUNDO DE SAÚDE', 1010203)");
    // Shares ORGAO 02 and UNIDADE 03 with the unit above and differs in PODER. A join that forgot
    // PODER would match both units and return two rows for location 010203.
    db.execute("INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODAUDESP) VALUES "
               "(-1, '02', '02', '03', 'OUTRO ÓRGÃO', 2020203)");
    cadastraConta("522110100", "D", "(7)");
    // Turns a missing optional into a null database value, so that the column is written as NULL
    // and not as zero.
    const auto opcional = [](const std::optional<std::int64_t>& v) { return v ? db::Value{*v} : db::Value{}; };
    const std::string sequencia =
        posta({.data = Date(2022, 5, 2),
               .balco = "522110100",
               .debito = "1.00",
               .detalhes = {{"CODLO", c.codlo ? db::Value{std::string(c.codlo)} : db::Value{}},
                            {"UO", opcional(c.uo)},
                            {"UE", opcional(c.ue)}},
               .ug = c.ug});
    // The columns come from a macro, since it is pasted between string literals, while the joins
    // are a run-time string. WHERE follows the joins with no blank of its own, so their text has
    // to end with a separator.
    const db::QueryResult r = db.query("SELECT " AUDESP_ENTIDADE_ORCAMENTARIA " FROM CONDIA_TCE " +
                                           std::string(JuncoesEntidadeOrcamentaria) + "WHERE CONDIA_TCE.SEQUENCIA = :S",
                                       db::Params{{"S", StrToInt64(sequencia)}});
    // A fatal assertion, because the loop below reads row 0.
    ASSERT_EQ(r.rows.size(), 1u) << "the joins keep one row per posting";
    std::string obtido;
    for (const db::Value& v : r.rows[0])
        obtido += (obtido.empty() ? "" : "|") + (db::isNull(v) ? std::string("NULL") : db::FieldConvert::toText(v));
    EXPECT_EQ(obtido, c.esperado);
}

// Location 020103 shows the order of the lookups: body 01 of 02 exists and gives 10201, but it has
// no unit 03, so the result is 6291|10201|NULL and the unit of body 02 is not borrowed.
INSTANTIATE_TEST_SUITE_P(
    Casos, EntidadeOrcamentariaTest,
    testing::Values(CasoEntidade{"UnidadesPeloPoderOrgaoEUnidadeDoLocal", 1, "010203", {}, {}, "6291|10102|1010203"},
                    CasoEntidade{
                        "UoDoLancamentoPrevaleceSobreOrgaoDeOutroCodigo", 1, "010203", 555, {}, "6291|555|1010203"},
                    CasoEntidade{"UeDoLancamentoPrevalece", 1, "010203", {}, 777, "6291|10102|777"},
                    CasoEntidade{"UnidadeProcuradaNoOrgaoDoLocal", 1, "020103", {}, {}, "6291|10201|NULL"},
                    CasoEntidade{"LocalSemOrgaoCadastrado", 1, "090909", {}, {}, "6291|NULL|NULL"},
                    CasoEntidade{"LancamentoSemLocal", 1, nullptr, 5, 6, "6291|5|6"},
                    CasoEntidade{"EntidadeSemCodigoAudesp", 3, "010203", {}, {}, "NULL|10102|1010203"},
                    CasoEntidade{"EntidadeDeOutroCodigo", 2, "010203", {}, {}, "6292|10102|1010203"}),
    [](const auto& info) { return std::string(info.param.nome); });

// --- codes ---

struct CasoVinculo {
    const char* nome;
    const char* grupo;
    const char* desdobro;
    const char* codigo;  // nullptr: no application code
};

class CodigoAplicacaoDoVinculoTest : public testing::TestWithParam<CasoVinculo> {};

TEST_P(CodigoAplicacaoDoVinculoTest, CodigoOuNenhum)
{
    // A null expected code turns into an empty optional, which keeps "no code" apart from a code
    // that is an empty string.
    const CasoVinculo& c = GetParam();
    EXPECT_EQ(CodigoAplicacaoDoVinculo(c.grupo, c.desdobro),
              c.codigo ? std::optional<std::string>(c.codigo) : std::optional<std::string>());
}

// Both parts are trimmed and joined: "220" and " 001 " give 220001. Group 001 gives 1100000 in
// spite of its 0099. Zeros mean no code when both parts are 000 after trimming; "000" with "0000"
// is still joined to 0000000.
INSTANTIATE_TEST_SUITE_P(Casos, CodigoAplicacaoDoVinculoTest,
                         testing::Values(CasoVinculo{"GrupoComDesdobroAparado", "220", " 001 ", "220001"},
                                         CasoVinculo{"Grupo001EhSempreTesouro", "001", "0099", "1100000"},
                                         CasoVinculo{"NovesEhSemCodigo", "999", "999", nullptr},
                                         CasoVinculo{"ZerosEhSemCodigo", "000", "000", nullptr},
                                         CasoVinculo{"ZerosComBrancosEhSemCodigo", " 000", "000 ", nullptr},
                                         CasoVinculo{"ZerosDeOutroTamanhoTemCodigo", "000", "0000", "0000000"}),
                         [](const auto& info) { return std::string(info.param.nome); });

struct CasoCategoria {
    const char* nome;
    const char* catec;
    bool conversao;
    const char* classificacao;
};

class ClassificacaoDaDespesaTest : public testing::TestWithParam<CasoCategoria> {};

TEST_P(ClassificacaoDaDespesaTest, SemPontos)
{
    const CasoCategoria& c = GetParam();
    EXPECT_EQ(ClassificacaoDaDespesa(c.catec, c.conversao), c.classificacao);
}

INSTANTIATE_TEST_SUITE_P(Casos, ClassificacaoDaDespesaTest,
                         testing::Values(CasoCategoria{"ConvertidoInteiro", "3.1.90.11.01", true, "31901101"},
                                         CasoCategoria{"SemConversaoNoveCaracteresMaisZeros", "3.1.90.11.01", false,
                                                       "31901100"},
                                         CasoCategoria{"SemConversaoJaCortado", "3.1.90.11", false, "31901100"},
                                         CasoCategoria{"SemPontosConvertido", "33903001", true, "33903001"},
                                         CasoCategoria{"SemPontosSemConversao", "33903001", false, "3390300100"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(CredorTest, FilhoPeloTipoDoDocumento)
{
    // The type is compared as text, not as a number: "1" does not count as "01" and falls to the
    // generic registration, as do "04" and the empty type.
    const std::pair<const char*, const char*> casos[] = {{"01", "gen:CNPJ"},
                                                         {"02", "gen:CPF"},
                                                         {"03", "gen:IdentificacaoEspecial"},
                                                         {"10", "gen:IdentificacaoEspecial"},
                                                         {"04", "gen:InscricaoGenerica"},
                                                         {"1", "gen:InscricaoGenerica"},
                                                         {"", "gen:InscricaoGenerica"}};
    for (const auto& [tipo, filho] : casos) EXPECT_EQ(FilhoDoCredor(tipo), filho) << "tipo '" << tipo << "'";
}

TEST(ContasListadasTest, SoOCodigoInteiroEstaNaLista)
{
    constexpr std::array<std::string_view, 2> contas = {"522110100", "622110000"};
    EXPECT_EQ(ListaSql(contas), "'522110100', '622110000'");
    EXPECT_TRUE(ContaListada("622110000", contas));
    EXPECT_FALSE(ContaListada("22110100", contas)) << "a part of a listed code is another account";
    // Finding an empty string inside a joined list would succeed, so this case, like the one
    // above, demands a comparison of whole codes.
    EXPECT_FALSE(ContaListada("", contas));
}

}  // namespace
}  // namespace audesp::teste
