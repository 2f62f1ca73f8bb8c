/*
 * Exercises the query side of the chart rules: code formatting, expense and revenue lookups,
 * classification filters, yearly masks, opening entries' counterparts, stored files and copying.
 * Tests put rows in the two databases, build the rules with cria(), and compare the answers. State
 * switches go in before cria(), so that the new object starts from them. The counters behind
 * acesso() show when an answer came from a cache; each cria() call replaces them, so counts hold
 * for the latest object built.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "rules/PlanoTestSupport.h"
#include "rules/TCatec.h"
#include "rules/TPCASPUF.h"

namespace audesp::teste {
namespace {

struct CasoCatec {
    const char* nome;
    const char* codigo;
    const char* uf;
    const char* chave;   // ToString(uf, exercise)
    const char* pontos;  // ToString()
};

class FormaDoCatec : public testing::TestWithParam<CasoCatec> {};

TEST_P(FormaDoCatec, JuntaAsPartesEOSubdesdobroDoEstado)
{
    const auto& c = GetParam();
    const TCatec catec(c.codigo);
    EXPECT_EQ(catec.ToString(UFDoCodigo(c.uf), "2022"), c.chave);
    EXPECT_EQ(catec.ToString(), c.pontos);
}

// The suffix length depends on the state. For 33903001, MT adds four zeros (339030010000) and TO
// eight (3390300100000000), while SP adds two. When the code brings its own parts after the fifth,
// they are joined as they are: 02 and 03 become 0203, with no zeros added even though the size for
// RS is 6. A blank separates parts just as a dot does.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormaDoCatec,
    testing::Values(CasoCatec{"MTQuatroZeros", "3.3.90.30.01", "MT", "339030010000", "3.3.90.30.01"},
                    CasoCatec{"SPDoisZeros", "3.3.90.30", "SP", "33903000", "3.3.90.30"},
                    CasoCatec{"TOOitoZeros", "3.3.90.30.01", "TO", "3390300100000000", "3.3.90.30.01"},
                    CasoCatec{"SubdesdobroProprioJuntaAsPartes", "3.3.90.30.01.02.03", "RS", "339030010203",
                              "3.3.90.30.01.0203"},
                    CasoCatec{"BrancoTambemSepara", "3.3.90 30.01", "SP", "3390300100", "3.3.90.30.01"}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoCodre {
    const char* nome;
    const char* uf;
    const char* ano;
    const char* chave;
};

class FormaDoCodre : public testing::TestWithParam<CasoCodre> {};

// The input has 18 digits once the dots are gone, more than any case keeps, so the expected key is
// a plain prefix. RJ keeps 8 digits in 2018 and 10 in 2019; AL goes the other way, from 16 in 2017
// to 14 in 2018.
TEST_P(FormaDoCodre, CortaNoTamanhoDoEstadoNoAno)
{
    const auto& c = GetParam();
    EXPECT_EQ(TCodre("1.1.1.2.50.0.1.00.00.00.00.00").ToString(UFDoCodigo(c.uf), c.ano), c.chave);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormaDoCodre,
    testing::Values(CasoCodre{"RJ2018", "RJ", "2018", "11125001"}, CasoCodre{"RJ2019", "RJ", "2019", "1112500100"},
                    CasoCodre{"MS2020", "MS", "2020", "11125001"}, CasoCodre{"MS2021", "MS", "2021", "111250010000"},
                    CasoCodre{"AL2017", "AL", "2017", "1112500100000000"},
                    CasoCodre{"AL2018", "AL", "2018", "11125001000000"},
                    CasoCodre{"MA2021", "MA", "2021", "1112500100"}, CasoCodre{"AM2025", "AM", "2025", "11125001"},
                    CasoCodre{"PR2017", "PR", "2017", "111250010000"}),
    [](const auto& info) { return std::string(info.param.nome); });

// The two lookups treat an unknown state differently: IndiceUF answers -1, which a caller must
// test before using it as an index, while UFDoCodigo throws. Lower case is accepted, and ZZ, the
// code of the national rows, is not a state.
TEST(TPCASPUFTest, IndiceDosVinteESeteEstadosEmOrdemAlfabetica)
{
    EXPECT_EQ(IndiceUF("AC"), 0);
    EXPECT_EQ(IndiceUF("sp"), UfSP);
    EXPECT_EQ(IndiceUF("TO"), 26);
    EXPECT_EQ(IndiceUF("ZZ"), -1);
    EXPECT_EQ(IndiceUF(""), -1);
    EXPECT_THROW(UFDoCodigo("XX"), std::invalid_argument);
}

class TPCASPConsultasTest : public RegrasPlanoTest {
protected:
    // Adds a state's own expense row with its filters and accounts. Unlike nacional(), it stores
    // the undotted key in CATEC and leaves the separate parts, such as GRUPO and ELEMENTO, unset.
    void catecEstado(const std::string& catec, const std::string& uf, const std::string& ano, const std::string& debito,
                     const std::string& credito, const std::string& variacao, const std::string& competen)
    {
        plano().execute("INSERT INTO TABCATEC (CATEC, TIPO, UF, ANO, EMPENHO_DEBITO, EMPENHO_CREDITO, CONTA_VARIACAO, "
                        "CONTA_COMPETEN) VALUES (:CATEC, 'A', :UF, :ANO, :DEB, :CRED, :VAR, :COMP)",
                        db::Params{{"CATEC", catec},
                                   {"UF", uf},
                                   {"ANO", ano},
                                   {"DEB", debito},
                                   {"CRED", credito},
                                   {"VAR", variacao},
                                   {"COMP", competen}});
    }
};

TEST_F(TPCASPConsultasTest, ConsultaDespesaTrocaOMarcadorPelaContaEmTodosOsLugares)
{
    estado("SP", "2014");
    catecEstado("33903000", "SP", "2022", "/*CONTA*/ LIKE '3%' OR /*CONTA*/ = '622130000'", "(/*CONTA*/ LIKE '4%')",
                "332310100", "631100000");
    const auto despesa = cria("SP", "2022")->ConsultaDespesa("3.3.90.30");
    EXPECT_EQ(despesa.GetFiltroDebito(), "BALCO LIKE '3%' OR BALCO = '622130000'");
    EXPECT_EQ(despesa.GetFiltroCredito(), "(BALCO LIKE '4%')");
    EXPECT_EQ(despesa.GetContaDebito(), "332310100");
    EXPECT_EQ(despesa.GetContaCredito(), "631100000");
}

TEST_F(TPCASPConsultasTest, ConsultaDespesaNoEstadoDaDespesaENoExercicio)
{
    // The second flag sends GO's expenses to SP. The three rows share the key and differ in state
    // or year, so the account text names the row that was chosen.
    estado("GO", "2014", "NSN");
    catecEstado("33903000", "SP", "2022", "X", "", "SP2022", "");
    catecEstado("33903000", "SP", "2021", "X", "", "SP2021", "");
    catecEstado("33903000", "GO", "2022", "X", "", "GO2022", "");
    EXPECT_EQ(cria("GO", "2022")->ConsultaDespesa("3.3.90.30").GetContaDebito(), "SP2022");
}

TEST_F(TPCASPConsultasTest, ConsultaDespesaDeRSSemLinhaUsaOSubdesdobroValidoNaoImportado)
{
    // RS has no TABCATEC row here, so the lookup falls back to TABCATEC_SUB in the main database,
    // where the code is stored with its dots.
    estado("RS", "2014");
    conexao().execute("INSERT INTO TABCATEC_SUB (CATECSUB, VALIDO, IMPORTADO, EMPENHO_DEBITO, CONTA_VARIACAO, "
                      "CONTA_COMPETEN) VALUES ('3.3.90.30.01.000001', 'S', 'N', '/*CONTA*/ = 1', '3323', '6311')");
    conexao().execute("INSERT INTO TABCATEC_SUB (CATECSUB, VALIDO, IMPORTADO, CONTA_VARIACAO) VALUES "
                      "('3.3.90.30.01.000002', 'S', 'S', 'IMPORTADO')");
    conexao().execute("INSERT INTO TABCATEC_SUB (CATECSUB, VALIDO, IMPORTADO, CONTA_VARIACAO) VALUES "
                      "('3.3.90.30.01.000003', 'N', 'N', 'INVALIDO')");
    const auto regras = cria("RS", "2022");
    const auto sub = regras->ConsultaDespesa("3.3.90.30.01.000001");
    EXPECT_EQ(sub.GetFiltroDebito(), "BALCO = 1");
    EXPECT_EQ(sub.GetContaDebito(), "3323");
    EXPECT_EQ(sub.GetContaCredito(), "6311");
    // An imported row, an invalid row and a code with no row end alike: an answer with nothing in
    // it, not an exception. Joining the four texts checks them together, since the result is empty
    // only if each part is.
    for (const char* codigo : {"3.3.90.30.01.000002", "3.3.90.30.01.000003", "3.3.90.30.01.000009"}) {
        const auto vazio = regras->ConsultaDespesa(codigo);
        EXPECT_EQ(vazio.GetContaDebito() + vazio.GetContaCredito() + vazio.GetFiltroDebito() + vazio.GetFiltroCredito(),
                  "")
            << codigo;
    }
}

TEST_F(TPCASPConsultasTest, ConsultaDespesaDeOutroEstadoNaoOlhaOsSubdesdobros)
{
    // The row would satisfy the RS fallback, being valid and not imported, so an empty answer
    // shows that SP does not reach it.
    estado("SP", "2014");
    conexao().execute("INSERT INTO TABCATEC_SUB (CATECSUB, VALIDO, IMPORTADO, CONTA_VARIACAO) VALUES "
                      "('3.3.90.30', 'S', 'N', 'SUB')");
    const auto regras = cria("SP", "2022");
    EXPECT_EQ(regras->ConsultaDespesa("3.3.90.30").GetContaDebito(), "");
    // The counter already includes what building the object read, so a total still at 2 after the
    // lookup means the lookup sent nothing to the main database.
    EXPECT_EQ(acesso().consultasPrincipal, 2) << "only the construction read the main database";
    EXPECT_EQ(regras->ConsultaDespesa("3.3.90.30' OR '1'='1").GetContaDebito(), "") << "a quote is only compared";
}

TEST_F(TPCASPConsultasTest, ConsultaReceitaCortaPeloEstadoDoClienteELeAsLinhasDoEstadoDaReceita)
{
    // Two states take part: the client's GO sets the length of the key and SP supplies the row.
    // The 12 digits of 1.1.1.2.50.0.1.00.00 are cut to 11125001, and the row is stored under that
    // key for SP.
    estado("GO", "2014", "SNN");
    plano().execute("INSERT INTO TABRECEITA (CODRE, UF, ANO, FILTRO_VARIACAO, FILTRO_COMPETEN, CONTA_VARIACAO, "
                    "CONTA_COMPETEN) VALUES ('11125001', 'SP', '2022', '/*CONTA*/ LIKE ''4%''', "
                    "'/*CONTA*/ = 1 OR /*CONTA*/ = 2', '411', '112')");
    const auto regras = cria("GO", "2022");
    const auto receita = regras->ConsultaReceita("1.1.1.2.50.0.1.00.00");
    EXPECT_EQ(receita.GetFILTRO_BALCO_PATRIM_V(), "BALCO LIKE '4%'");
    EXPECT_EQ(receita.GetFILTRO_BALCO_PATRIM_C(), "BALCO = 1 OR BALCO = 2");
    EXPECT_EQ(receita.GetCONTA_BALCO_PATRIM_V(), "411");
    EXPECT_EQ(receita.GetCONTA_BALCO_PATRIM_C(), "112");
    // As with expenses, a code without a row gives empty texts.
    const auto nenhuma = regras->ConsultaReceita("9.9.9");
    EXPECT_EQ(nenhuma.GetCONTA_BALCO_PATRIM_V() + nenhuma.GetFILTRO_BALCO_PATRIM_C(), "");
}

TEST_F(TPCASPConsultasTest, EstadoForaDosVinteESeteRecusaAsConsultasPorCodigo)
{
    // Building the object accepts an unknown state; the failure comes when a method needs the
    // state's code sizes. Callers therefore meet std::invalid_argument at the lookup, not at
    // construction.
    const auto regras = cria("XX", "2022");
    EXPECT_THROW(regras->ConsultaDespesa("3.3.90.30"), std::invalid_argument);
    EXPECT_THROW(regras->ConsultaReceita("1.1"), std::invalid_argument);
    EXPECT_THROW(regras->GetTamanhoSubdesdobro("XX"), std::invalid_argument);
    EXPECT_EQ(regras->GetTamanhoSubdesdobro("RS"), 6);
    EXPECT_EQ(regras->GetTamanhoSubdesdobro("TO"), 8);
    EXPECT_EQ(regras->GetTamanhoSubdesdobro("MT"), 4);
    EXPECT_EQ(regras->GetTamanhoSubdesdobro("sp"), 2);
}

// With the second argument true, just rows of TIPO A count, so the S row of nines exists for false
// and not for true. The code is compared in full: 3.3.90.30.01 is not found through the row ending
// in 00.
TEST_F(TPCASPConsultasTest, ExisteCatecComESemASomenteAnalitica)
{
    nacional("2022", "9", "9", "99", "99", "99", "S");
    nacional("2022", "3", "3", "90", "30", "00", "A");
    nacional("2021", "4", "4", "90", "51", "00", "A");
    const auto regras = cria("SP", "2022");
    EXPECT_TRUE(regras->ExisteCatec("9.9.99.99.99", false));
    EXPECT_FALSE(regras->ExisteCatec("9.9.99.99.99", true));
    EXPECT_TRUE(regras->ExisteCatec("3.3.90.30.00", false));
    EXPECT_TRUE(regras->ExisteCatec("3.3.90.30.00", true));
    EXPECT_FALSE(regras->ExisteCatec("3.3.90.30.01", false));
    EXPECT_FALSE(regras->ExisteCatec("4.4.90.51.00", false)) << "another exercise";
    // Six questions, including those answered false, cost one statement; the other belongs to
    // construction. Rows inserted after the first question would go unnoticed by this object.
    EXPECT_EQ(acesso().consultasPlano, 2) << "the national table was read once, after the state defaults";
}

struct CasoFiltroCatec {
    const char* nome;
    const char* uf;
    const char* ano;
    const char* codigo;
    const char* desdobro;
    const char* esperado;
};

class FiltroCatec : public RegrasPlanoTest, public testing::WithParamInterface<CasoFiltroCatec> {
protected:
    void SetUp() override
    {
        RegrasPlanoTest::SetUp();
        for (const char* ano : {"2020", "2022"}) {
            nacional(ano, "3", "3", "90", "30", "00", "A");
            nacional(ano, "3", "3", "90", "39", "00", "A");
            nacional(ano, "3", "3", "50", "41", "00", "A");
            nacional(ano, "3", "1", "90", "94", "00", "A");
            nacional(ano, "3", "3", "20", "01", "01", "A");
            nacional(ano, "3", "3", "90", "93", "00", "A");
            nacional(ano, "9", "9", "99", "99", "99", "S");
        }
    }
};

// The code is shortened one part at a time until a national row begins with it. With these rows,
// 339030 is known as it stands; 339047 falls back to 3390, 3371 to 33 and 32 to 3. Nothing begins
// with 4, so that filter becomes '-1%'. A year without national rows gives an empty text instead,
// so callers must tell the two apart.
TEST_P(FiltroCatec, PrefixoMaisLongoQueATabelaNacionalConhece)
{
    const auto& c = GetParam();
    EXPECT_EQ(cria(c.uf, c.ano)->MontaFiltroCatec(c.codigo, c.desdobro), c.esperado);
}

// GO turns 339094 into 319094, which is known, while SP keeps 339094 and falls back to 3390. For
// AC and RS, 3.3.20.01.01 in 2022 also admits 339098 and 339198; the fifth part may come inside
// the code or as the separate argument, whose blanks are ignored. AC in 2020 gets no extension. SP
// adds 339098 for 3.3.90.93.98. In the quote case only 339030 reaches the text.
INSTANTIATE_TEST_SUITE_P(
    Casos, FiltroCatec,
    testing::Values(
        CasoFiltroCatec{"Elemento", "SP", "2022", "3.3.90.30.01", "", " TABCATEC.CATEC LIKE '339030%' "},
        CasoFiltroCatec{"Modalidade", "SP", "2022", "3.3.90.47.00", "", " TABCATEC.CATEC LIKE '3390%' "},
        CasoFiltroCatec{"Grupo", "SP", "2022", "3.3.71.70.00", "", " TABCATEC.CATEC LIKE '33%' "},
        CasoFiltroCatec{"Categoria", "SP", "2022", "3.2.90.21.00", "", " TABCATEC.CATEC LIKE '3%' "},
        CasoFiltroCatec{"NadaConhecido", "SP", "2022", "4.4.90.51.00", "", " TABCATEC.CATEC LIKE '-1%' "},
        CasoFiltroCatec{"CategoriaSeteVaiParaOsNoves", "SP", "2022", "7.1.00.00.00", "",
                        " TABCATEC.CATEC LIKE '99999999%' "},
        CasoFiltroCatec{"GOTrocaOGrupoDo339094", "GO", "2022", "3.3.90.94.00", "", " TABCATEC.CATEC LIKE '319094%' "},
        CasoFiltroCatec{"SPNaoTrocaOGrupo", "SP", "2022", "3.3.90.94.00", "", " TABCATEC.CATEC LIKE '3390%' "},
        CasoFiltroCatec{"ExtensaoDe2021NoAC", "AC", "2022", "3.3.20.01.01", "",
                        " (( TABCATEC.CATEC LIKE '332001%' ) OR (TABCATEC.CATEC LIKE '339098%') OR "
                        "(TABCATEC.CATEC LIKE '339198%')) "},
        CasoFiltroCatec{"ExtensaoPeloDesdobro", "RS", "2022", "3.3.20.01", " 01 ",
                        " (( TABCATEC.CATEC LIKE '332001%' ) OR (TABCATEC.CATEC LIKE '339098%') OR "
                        "(TABCATEC.CATEC LIKE '339198%')) "},
        CasoFiltroCatec{"SemExtensaoAntesDe2021", "AC", "2020", "3.3.20.01.01", "", " TABCATEC.CATEC LIKE '332001%' "},
        CasoFiltroCatec{"ExtensaoDeSP", "SP", "2022", "3.3.90.93.98", "",
                        " (( TABCATEC.CATEC LIKE '339093%' ) OR (TABCATEC.CATEC LIKE '339098%')) "},
        CasoFiltroCatec{"TabelaNacionalVaziaNoAno", "SP", "2021", "3.3.90.30.01", "", ""},
        CasoFiltroCatec{"AspasNaoEntramNoTexto", "SP", "2022", "3.3.90.30' OR ''='", "",
                        " TABCATEC.CATEC LIKE '339030%' "}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TPCASPConsultasTest, FiltroCatecSemALinhaDosNovesNaoMarcaNada)
{
    // Category 7 is redirected to the nines only as far as the national table has that row; with
    // just 339030 loaded, the result is the same '-1%' as for an unknown code.
    nacional("2022", "3", "3", "90", "30", "00", "A");
    EXPECT_EQ(cria("SP", "2022")->MontaFiltroCatec("7.1.00.00.00", ""), " TABCATEC.CATEC LIKE '-1%' ");
}

TEST_F(TPCASPConsultasTest, ListaCatecTrazAClassificacaoNacionalDoExercicio)
{
    nacional("2022", "3", "3", "90", "30", "00", "A");
    nacional("2022", "3", "3", "90", "00", "00", "S");
    nacional("2021", "4", "4", "90", "51", "00", "A");
    const db::QueryResult r = cria("SP", "2022")->RetornaListaCatec();
    ASSERT_EQ(r.columns.size(), 3u);
    EXPECT_EQ(r.columns[1].name, "DESCRICAO");
    // Both the A and the S row of 2022 are listed, unlike the ExisteCatec question restricted to
    // A; the 2021 row is left out.
    EXPECT_EQ(r.rows.size(), 2u);
}

struct CasoConsumo {
    const char* uf;
    const char* ano;
    const char* codigo;
    bool esperado;
};

class CatecConsumo : public RegrasPlanoTest, public testing::WithParamInterface<CasoConsumo> {};

TEST_P(CatecConsumo, ElementoEModalidade)
{
    const auto& c = GetParam();
    EXPECT_EQ(cria(c.uf, c.ano)->VerificaCatecConsumo(c.codigo), c.esperado) << c.uf << " " << c.ano << " " << c.codigo;
}

// Element 30 counts under modality 90 but not under 50 or 71. Element 32 counts just for MT, and
// there from 2020: it is false in 2019 and false for SP in 2022. Modality 71 excludes it in MT as
// well. Element 39 is refused even under modality 90.
INSTANTIATE_TEST_SUITE_P(
    Casos, CatecConsumo,
    testing::Values(CasoConsumo{"SP", "2022", "3.3.90.30.00", true}, CasoConsumo{"SP", "2022", "3.3.50.30.00", false},
                    CasoConsumo{"SP", "2022", "3.3.71.30.00", false}, CasoConsumo{"SP", "2022", "3.3.90.32.00", false},
                    CasoConsumo{"MT", "2019", "3.3.90.32.00", false}, CasoConsumo{"MT", "2020", "3.3.90.32.00", true},
                    CasoConsumo{"MT", "2020", "3.3.71.32.00", false},
                    CasoConsumo{"SP", "2022", "3.3.90.39.00", false}));

struct CasoNiveis {
    const char* nome;
    const char* uf;
    const char* flags;  // ESTADOS_PCASP
    const char* ano;
    bool nova;
    int niveis;
    const char* mascara;
};

class NiveisDaReceita : public RegrasPlanoTest, public testing::WithParamInterface<CasoNiveis> {};

// The mask and the level count must agree: the leading 0000 stands for four levels and each later
// group for one. MS in 2020 has 0000 and four groups, so 8 levels; in 2021 it has six groups, so
// 10.
TEST_P(NiveisDaReceita, PorEstruturaEstadoEAno)
{
    const auto& c = GetParam();
    estado(c.uf, "2014", c.flags);
    const auto regras = cria(c.uf, c.ano);
    EXPECT_EQ(regras->GetReceitaNova(), c.nova);
    EXPECT_EQ(regras->GetNiveisReceita(), c.niveis);
    EXPECT_EQ(regras->GetMascaraReceita(), c.mascara);
}

// The structure flag shows in the mask: the new one has single digits in the third and fourth
// groups, the old one pairs throughout. TO is still on the old structure in 2018, when CE and GO
// are on the new. In 2019 GO has 9 levels with SP's revenue and 8 with its own, so the count
// follows the revenue state.
INSTANTIATE_TEST_SUITE_P(
    Casos, NiveisDaReceita,
    testing::Values(CasoNiveis{"TO2018Antiga", "TO", "NNN", "2018", false, 11,
                               R"(0000\.00\.00\.00\.00\.00\.00\.00;1;_)"},
                    CasoNiveis{"TO2019Nova", "TO", "NNN", "2019", true, 11, R"(0000\.00\.0\.0\.00\.00\.00\.00;1;_)"},
                    CasoNiveis{"MS2020", "MS", "NNN", "2020", true, 8, R"(0000\.00\.0\.0\.00;1;_)"},
                    CasoNiveis{"MS2021", "MS", "NNN", "2021", true, 10, R"(0000\.00\.0\.0\.00\.00\.00;1;_)"},
                    CasoNiveis{"GOComReceitaDeSP2018", "GO", "SNN", "2018", true, 8, R"(0000\.00\.0\.0\.00;1;_)"},
                    CasoNiveis{"GOComReceitaDeSP2019", "GO", "SNN", "2019", true, 9, R"(0000\.00\.0\.0\.00\.00;1;_)"},
                    CasoNiveis{"GOComReceitaPropria2019", "GO", "NNN", "2019", true, 8, R"(0000\.00\.0\.0\.00;1;_)"},
                    CasoNiveis{"CE2017", "CE", "NNN", "2017", false, 7, R"(0000\.00\.00\.00;1;_)"},
                    CasoNiveis{"CE2018", "CE", "NNN", "2018", true, 9, R"(0000\.00\.0\.0\.00\.00;1;_)"},
                    CasoNiveis{"RO2017", "RO", "NNN", "2017", false, 10, R"(0000\.00\.00\.00\.00\.00\.00;1;_)"},
                    CasoNiveis{"PR2017", "PR", "NNN", "2017", false, 9, R"(0000\.00\.00\.00\.00\.00;1;_)"},
                    CasoNiveis{"PA2017", "PA", "NNN", "2017", false, 8, R"(0000\.00\.00\.00\.00;1;_)"},
                    CasoNiveis{"BA2022", "BA", "NNN", "2022", true, 10, R"(0000\.00\.0\.0\.00\.00\.00;1;_)"}),
    [](const auto& info) { return std::string(info.param.nome); });

// The longer mask is expected for 2019 and 2021, and the short one on both sides of them, in 2018
// and 2022. Code that simply treats later years as longer would get 2022 wrong.
TEST_F(TPCASPConsultasTest, MascaraDaFonteSTNPorAno)
{
    EXPECT_EQ(cria("SP", "2018")->GetMascaraFonteSTN(), "9.999;1;");
    EXPECT_EQ(cria("SP", "2019")->GetMascaraFonteSTN(), "9.999.9999;1;");
    EXPECT_EQ(cria("SP", "2021")->GetMascaraFonteSTN(), "9.999.9999;1;");
    EXPECT_EQ(cria("SP", "2022")->GetMascaraFonteSTN(), "9.999;1;");
}

TEST_F(TPCASPConsultasTest, FonteSTNPeloEstadoDoPlanoDesde2022)
{
    estado("BA", "2014", "NNS");
    // BA qualifies through its chart switch, not by itself, and the same switch gives false in
    // 2021. AC has no ESTADOS_PCASP row here and stays false in 2022.
    EXPECT_TRUE(cria("BA", "2022")->GetUtilizaFonteSTN()) << "BA on the plan of SP";
    EXPECT_FALSE(cria("BA", "2021")->GetUtilizaFonteSTN());
    EXPECT_FALSE(cria("AC", "2022")->GetUtilizaFonteSTN());
    EXPECT_TRUE(cria("MG", "2023")->GetUtilizaFonteSTN());
}

TEST_F(TPCASPConsultasTest, PcaspEstendidoEmVigorNosSeteEstados)
{
    estado("PR", "2014");
    // RS belongs to the group but its first exercise, 2030, lies after 2022, so it is refused on
    // the date alone. SP is refused although it has no row that could postpone it.
    estado("RS", "2030");
    EXPECT_TRUE(cria("PR", "2022")->GetUtilizaPcaspEstendido());
    EXPECT_FALSE(cria("RS", "2022")->GetUtilizaPcaspEstendido()) << "not in force yet";
    EXPECT_FALSE(cria("SP", "2022")->GetUtilizaPcaspEstendido());
}

TEST_F(TPCASPConsultasTest, GetUtilizaPcaspComparaOsAnosComoNumeros)
{
    // As text "999" sorts after "2014", so a string comparison would answer false for SP. The
    // first exercise itself counts as in force: MG is false in 2014 and true in 2015.
    estado("SP", "999");
    estado("MG", "2015");
    estado("PA", "2015");
    EXPECT_TRUE(cria("SP", "2014")->GetUtilizaPcasp()) << "999 before 2014, though not as text";
    EXPECT_FALSE(cria("MG", "2014")->GetUtilizaPcasp());
    EXPECT_TRUE(cria("MG", "2015")->GetUtilizaPcasp());
    EXPECT_TRUE(cria("GO", "2010")->GetUtilizaPcasp()) << "a state without a row is in force";
    EXPECT_FALSE(cria("PA", "2014")->GetUtilizaPcasp()) << "PA in 2014 without the PCASP on";
    conexao().execute("UPDATE CADCLI SET PCASP = 'S'");
    // PA's row says 2015, so the client's setting overrides it for 2014. The object is built after
    // the setting changes, and the counter is read after the build, so that the statements of
    // construction are not charged to the question.
    const auto pa = cria("PA", "2014");
    const int antes = acesso().consultasPlano;
    EXPECT_TRUE(pa->GetUtilizaPcasp());
    EXPECT_EQ(acesso().consultasPlano, antes) << "PA in 2014 with the PCASP on needs no query";
}

TEST_F(TPCASPConsultasTest, GetUtilizaPcaspPerguntaUmaVezPorObjeto)
{
    estado("MG", "2015");
    const auto regras = cria("MG", "2015");
    EXPECT_TRUE(regras->GetUtilizaPcasp());
    // The first answer is kept: the old object still says true after the start moves to 2016,
    // while a new one reads the row and finds 2015 too early. Changes to this table need a new
    // object to take effect.
    plano().execute("UPDATE ESTADOS_PCASP SET EXERC_INICIAL = '2016'");
    EXPECT_TRUE(regras->GetUtilizaPcasp());
    EXPECT_FALSE(cria("MG", "2015")->GetUtilizaPcasp());
}

// The number is not cached, unlike the PCASP answer above, so updates to VERSAO are seen by the
// same object. A null and a missing row both read as 0, and 0 then passes the check against 0.
TEST_F(TPCASPConsultasTest, VersaoDoEventoEVerificacao)
{
    const auto regras = cria("SP", "2022");
    EXPECT_EQ(regras->GetNroVersaoEvento(), 2469);
    EXPECT_TRUE(regras->VerificaVersaoEvento(2469));
    EXPECT_FALSE(regras->VerificaVersaoEvento(2470));
    plano().execute("UPDATE VERSAO SET NROVERSAOEVENTO = NULL");
    EXPECT_EQ(regras->GetNroVersaoEvento(), 0) << "asked again at every call";
    plano().execute("DELETE FROM VERSAO");
    EXPECT_EQ(regras->GetNroVersaoEvento(), 0);
    EXPECT_TRUE(regras->VerificaVersaoEvento(0));
}

class Contrapartida : public RegrasPlanoTest {
protected:
    // Rows come in debit and credit pairs, with accounts that differ by year, state or event, so a
    // wrong filter would return a recognisable account. Rows 3 to 5 of SP in 2021 add a lone
    // credit, a last debit of class 2, and a class 1 row after it.
    void SetUp() override
    {
        RegrasPlanoTest::SetUp();
        lanca(1, "211110101", "D", "8.13-22", "2021", "SP");
        lanca(2, "218910101", "C", "8.13-22", "2021", "SP");
        lanca(3, "213110101", "C", "8.13-22", "2021", "SP");
        lanca(4, "212110101", "D", "8.13-22", "2021", "SP");
        lanca(5, "111110101", "D", "8.13-22", "2021", "SP");
        lanca(1, "221110101", "D", "8.13-22", "2022", "SP");
        lanca(2, "228910101", "C", "8.13-22", "2022", "SP");
        lanca(1, "231110101", "D", "8.13-22", "2021", "MG");
        lanca(2, "238910101", "C", "8.13-22", "2021", "MG");
        lanca(1, "241110101", "D", "8.13-21", "2021", "SP");
        lanca(2, "248910101", "C", "8.13-21", "2021", "SP");
    }
    // Adds one line of an event. The number in `grupo` gives its place among the lines, which is
    // what makes one line follow another.
    void lanca(int grupo, const std::string& conta, const std::string& dc, const std::string& evento,
               const std::string& ano, const std::string& uf)
    {
        plano().execute(
            "INSERT INTO GRUPO (GRUPO, CONTA, D_C, EVENTO, ANO, UF) VALUES (:G, :C, :DC, :E, :A, :U)",
            db::Params{{"G", std::int64_t{grupo}}, {"C", conta}, {"DC", dc}, {"E", evento}, {"A", ano}, {"U", uf}});
    }
};

TEST_F(Contrapartida, LinhaDeDebitoDaALinhaSeguinteDoAnoAnteriorDoEstadoDoPlano)
{
    const auto regras = cria("SP", "2022");
    EXPECT_EQ(regras->RetornaContrapartida("211110101"), "218910101");
    EXPECT_EQ(regras->RetornaContrapartida("218910101"), "") << "a credit row";
    EXPECT_EQ(regras->RetornaContrapartida("212110101"), "212110101") << "the last row of class 2 is its own";
    EXPECT_EQ(regras->RetornaContrapartida("111110101"), "") << "class 1 is not read";
    EXPECT_EQ(regras->RetornaContrapartida("221110101"), "") << "a row of the exercise itself";
    EXPECT_EQ(regras->RetornaContrapartida("241110101"), "") << "another event";
    EXPECT_EQ(regras->RetornaContrapartida("2111101"), "") << "compared exactly";
    // With its chart switch at N, MG keeps its own chart, and the MG pair answers instead of SP's.
    estado("MG", "2014");
    EXPECT_EQ(cria("MG", "2022")->RetornaContrapartida("231110101"), "238910101");
}

TEST_F(TPCASPConsultasTest, ArquivoAuxiliarGuardadoPeloNomeEmMaiusculas)
{
    // The content has a zero byte in fifth place, so the length 13 is given explicitly; without it
    // the string would end after four bytes and the test would miss a truncated blob.
    plano().execute("INSERT INTO ARQ_AUX (CODIGO, DADOS, NOMEARQ) VALUES (1, :D, 'MODELO_MSC.XLSX')",
                    db::Params{{"D", db::Bytes{std::string("PK\x03\x04\0conteudo", 13)}}});
    const auto regras = cria("SP", "2022");
    const db::Value v = regras->RetornaArqAux("modelo_msc.xlsx");
    ASSERT_TRUE(std::holds_alternative<db::Bytes>(v));
    EXPECT_EQ(std::get<db::Bytes>(v).data, std::string("PK\x03\x04\0conteudo", 13));
    // A name with no row gives a null value, so callers must test for null before taking the bytes
    // with std::get, which throws on another alternative.
    EXPECT_TRUE(db::isNull(regras->RetornaArqAux("outro.xlsx")));
    EXPECT_TRUE(db::isNull(regras->RetornaArqAux("modelo' OR '1'='1")));
}

TEST_F(TPCASPConsultasTest, CopiaRespondeComoAOrigemComCacheProprio)
{
    estado("MG", "2015", "SNS");
    conexao().execute("UPDATE CADCLI SET PCASP = 'S'");
    nacional("2023", "3", "3", "90", "30", "00", "A");
    const auto origem = cria("MG", "2023");
    // These questions fill the source's cache before the copy, with 3.3.90.39.00 recorded as
    // absent. The later checks depend on that.
    EXPECT_TRUE(origem->ExisteCatec("3.3.90.30.00", true));
    EXPECT_FALSE(origem->ExisteCatec("3.3.90.39.00", true));

    std::shared_ptr<IPCASP> copia;
    // Assign writes into its argument: a null pointer receives a new object, distinct from the
    // source.
    origem->Assign(copia);
    ASSERT_NE(copia, nullptr);
    ASSERT_NE(copia.get(), origem.get());
    EXPECT_EQ(copia->Estado(), "MG");
    EXPECT_EQ(copia->Exercicio(), "2023");
    EXPECT_EQ(copia->FiltroFonte(), origem->FiltroFonte());
    EXPECT_EQ(copia->GetUFReceita(), "SP");
    EXPECT_EQ(copia->GetUFDespesa(), "MG");
    EXPECT_EQ(copia->GetUFPlano(), "SP");
    EXPECT_TRUE(copia->GetUtilizaPlanoPadrao());
    EXPECT_TRUE(copia->GetUtilizaPcasp());
    // The cast to a reference throws std::bad_cast if the copy is not a TPCASP, so this also
    // checks the copy's type.
    EXPECT_EQ(dynamic_cast<TPCASP&>(*copia).PCASPAtivo(), true);

    const int antes = acesso().consultasPlano;
    // The row is added after the source read the table and before the copy does. The copy finds it
    // at the cost of one statement and the source still does not, which shows that the cache was
    // not handed over.
    nacional("2023", "3", "3", "90", "39", "00", "A");
    EXPECT_TRUE(copia->ExisteCatec("3.3.90.39.00", true)) << "its own cache, read on its first use";
    EXPECT_EQ(acesso().consultasPlano, antes + 1) << "through the shared data access";
    EXPECT_FALSE(origem->ExisteCatec("3.3.90.39.00", true)) << "the source keeps its cache";

    // Here the target already exists, as SP in 2022, and must take on the source's state. The
    // cria() call also replaces the counter behind acesso(), so the count above had to be checked
    // before it.
    std::shared_ptr<IPCASP> outro = cria("SP", "2022");
    origem->Assign(outro);
    EXPECT_EQ(outro->Estado(), "MG");
    // The source still records this code as absent, so a true answer means the target read the
    // table for itself.
    EXPECT_TRUE(outro->ExisteCatec("3.3.90.39.00", true)) << "the cache it had is gone";
}

}  // namespace
}  // namespace audesp::teste
