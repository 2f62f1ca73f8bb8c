/*
 * Runs the budget generator for the updated document and reads the XML it wrote back from the
 * disk. The fixture lays down four sheets and the revenue; each test adds decrees and changes of
 * allocation, generates, and then checks names, totals and order of elements. Rows must be
 * inserted before the run, because the document is made from what the tables hold at that moment.
 * The annex columns are tested without a document, by calling the query class directly.
 */
#include <gtest/gtest.h>

#include <map>

#include "LOATeste.h"
#include "planning/ConsultasLOA.h"
#include "planning/GeradorLOA.h"

namespace audesp::teste {
namespace {

constexpr const char* Segundo = "AUDESP_LOA_ATUALIZADO_2024_02QUAD_A.XML";

// The budget of the exercise: sheets 1 (0001, 2000, supplementary), 2 (0002, 1000), 3 (0001, no
// allocation, special) and 4 (0001, credit kind 'EX').
class LOAAtualizadaTest : public LOATeste {
protected:
    void SetUp() override
    {
        LOATeste::SetUp();
        fichaExercicio({.ficha = 1, .programa = "0001", .dotac = "2000", .credito = "OR"});
        fichaExercicio({.ficha = 2,
                        .programa = "0002",
                        .funcao = "08",
                        .subfuncao = "244",
                        .projativ = "2002",
                        .dotac = "1000",
                        .orgao = "02"});
        fichaExercicio({.ficha = 3, .programa = "0001", .dotac = "0"});
        fichaExercicio({.ficha = 4, .programa = "0001", .dotac = "0", .credito = "EX"});
        // Only the first revenue row counts in the annex: the expected 5250.25 is its 5000 plus
        // the 250.25 entered in March. The 999 of the row with EXTRA 'S' stays out, as does the
        // 1000 of October, which falls after 31 August.
        conexao().execute("INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA, TOTOR) VALUES (1, 1, 1, 'N', 5000)");
        conexao().execute("INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA, TOTOR) VALUES (2, 2, 1, 'S', 999)");
        conexao().execute("INSERT INTO RECALP (NLANC, FICHA, DTLAN, VALOR) VALUES (1, 1, '2024-03-01', 250.25)");
        conexao().execute("INSERT INTO RECALP (NLANC, FICHA, DTLAN, VALOR) VALUES (2, 1, '2024-10-01', 1000)");
    }
    // The default 1 leads to the file of 02QUAD, one more than the argument, whereas NomeDoArquivo
    // takes the number that appears in the name.
    std::vector<DocumentoGerado> gera(int quadrimestre = 1) { return executa({1, quadrimestre, {3}}); }
};

// The only decree is of 10 September, after the end of the period, so the file is still written
// but holds a negative declaration in place of content.
TEST_F(LOAAtualizadaTest, SemDecretoSoDescritorEDeclaracaoNegativa)
{
    decreto(1, "15", Date(2024, 9, 10), "DEPOIS DO PERIODO");
    const auto gerados = gera();
    // Must be an ASSERT, as the next line reads the first element.
    ASSERT_EQ(gerados.size(), 1u);
    ASSERT_EQ(gerados[0].arquivos, std::vector<std::string>{(pastaXml() / Segundo).string()});
    valida(Segundo, "LOAAtualizada.xsd");
    LeituraXml xml(utf8(Segundo));
    EXPECT_EQ(nomes(xml.raiz()), (std::vector<std::string>{"Descritor", "DeclaracaoNegativa"}));
    EXPECT_EQ(xml.texto("DeclaracaoNegativa"), "Nenhum dado a declarar");
    EXPECT_EQ(xml.texto("Descritor/gen:TipoDocumento"), "PLAN-LOA-ATUALIZADA");
    EXPECT_EQ(xml.texto("Descritor/gen:MesExercicio"), "08");
}

// Pins the last day of the period: the decree and the change of 31 August count, those of 1
// September do not. The total is 2000 + 1000 + 300 + 120.10 = 3420.10, and program 0001, which
// owns sheets 1, 3 and 4, has 2420.10 of it.
TEST_F(LOAAtualizadaTest, SegundoQuadrimestreAte31DeAgostoComAnexo18)
{
    decreto(1, "15", Date(2024, 8, 31), "CRÉDITO SUPLEMENTAR");
    decreto(2, "16", Date(2024, 9, 1), "DEPOIS");
    alteracao(1, 1, Date(2024, 8, 31), "300", 1, 1);
    alteracao(2, 3, Date(2024, 5, 2), "120.10", 2, 1);
    alteracao(3, 1, Date(2024, 9, 1), "77", 3, 2);
    gera();
    valida(Segundo, "LOAAtualizada.xsd");
    LeituraXml xml(utf8(Segundo));
    EXPECT_EQ(xml.texto("Descritor/gen:MesExercicio"), "08");
    xmlNode* c = xml.caminho("LOAConteudoAtualizado");
    // The whole list of child names is compared, so a wrong order or an extra element fails too.
    // The second decree would have shown up as a third Legislacao.
    EXPECT_EQ(nomes(c), (std::vector<std::string>{"Legislacao", "Legislacao", "SumarioLOA", "ProgramaContinuadoAnual",
                                                  "ProgramaNaoContinuado", "QuadroAnexo18"}));
    const auto leis = filhos(c, "Legislacao");
    EXPECT_EQ(atributo(leis[0], "Tipo") + " " + em(leis[0], "aux:Numero"), "03 123/2023")
        << "the budget law once, though the decree cites it";
    EXPECT_EQ(atributo(leis[1], "Tipo") + " " + em(leis[1], "aux:Numero"), "06 15/2024");
    EXPECT_EQ(xml.texto("LOAConteudoAtualizado/SumarioLOA/QuantidadeProgramas"), "2");
    EXPECT_EQ(xml.texto("LOAConteudoAtualizado/SumarioLOA/DespesaTotalProgramas"), "3420.10");
    EXPECT_EQ(xml.texto("LOAConteudoAtualizado/SumarioLOA/DespesaTotalAcoes"), "3420.10");
    xmlNode* p = filhos(c, "ProgramaContinuadoAnual")[0];
    EXPECT_EQ(em(p, "CustoAnualPrograma"), "2420.10");
    EXPECT_EQ(em(p, "IndicadorAnual/IndiceRecente") + " " + em(p, "IndicadorAnual/IndiceFuturo"), "20 30");
    EXPECT_EQ(em(p, "AcaoDoProgramaLOA/MFCFAno/QuantidadeMetaFisica"), "3");
    EXPECT_EQ(em(p, "AcaoDoProgramaLOA/MFCFAno/ValorCustoFinanceiro"), "2420.10");
    // This is program 0002, the one whose cost stays at its allocation of 1000.
    xmlNode* anual = filhos(c, "ProgramaNaoContinuado")[0];
    EXPECT_EQ(em(anual, "IndicadorAnual/IndiceRecente") + " " + em(anual, "IndicadorAnual/IndiceFuturo"), "4 5")
        << "the updated document takes the year columns for every program";

    xmlNode* q = xml.caminho("LOAConteudoAtualizado/QuadroAnexo18");
    EXPECT_EQ(nomes(q), (std::vector<std::string>{
                            "ReceitaPrevista", "PercentualAutorizadoSuplementacao", "DemonstrativoAltOrcam",
                            "TotalSuplementacaoAnulacao", "TotalSuplementacaoExcesso", "TotalSuplementacaoSuperavit",
                            "TotalEspecialAnulacao", "TotalEspecialExcesso", "TotalEspecialSuperavit"}));
    EXPECT_EQ(em(q, "ReceitaPrevista"), "5250.25");
    EXPECT_EQ(em(q, "PercentualAutorizadoSuplementacao"), "20.00");
    xmlNode* d = LeituraXml::filho(q, "DemonstrativoAltOrcam");
    EXPECT_EQ(atributo(LeituraXml::filho(d, "Legislacao"), "Tipo"), "06");
    EXPECT_EQ(em(d, "Legislacao/aux:Numero"), "15/2024");
    // The purpose was stored with an accent and is written without it.
    EXPECT_EQ(em(d, "Finalidade"), "CREDITO SUPLEMENTAR");
    // Sheet 1 is supplementary and its change has IE 1, so 300 goes to cancellation; sheet 3 is
    // special and its change has IE 2, so 120.10 goes to excess.
    EXPECT_EQ(em(d, "SuplementacaoAnulacao") + " " + em(d, "EspecialExcesso"), "300.00 120.10");
    // A column without changes is still written, as 0.00.
    EXPECT_EQ(em(q, "TotalSuplementacaoAnulacao") + " " + em(q, "TotalEspecialExcesso") + " " +
                  em(q, "TotalSuplementacaoSuperavit"),
              "300.00 120.10 0.00");
}

// The decree makes the document carry content, but the only change names no decree, and that
// leaves the annex out.
TEST_F(LOAAtualizadaTest, AlteracoesSemDecretoNaoTemAnexo)
{
    decreto(1, "15", Date(2024, 3, 1), "SEM ALTERACAO");
    alteracao(1, 1, Date(2024, 3, 1), "300", 1, std::nullopt);
    gera();
    LeituraXml xml(utf8(Segundo));
    EXPECT_EQ(LeituraXml::filho(xml.caminho("LOAConteudoAtualizado"), "QuadroAnexo18"), nullptr);
}

TEST_F(LOAAtualizadaTest, AsSeisColunasDoAnexo)
{
    struct Caso {
        int ficha;
        const char* valor;
        int ie;
        const char* coluna;  // the column that gets |valor|, or "" for none
    };
    // The sheet picks the group (1 supplementary, 3 special, 4 neither) and sign and IE pick the
    // column. A positive amount goes to cancellation, excess or surplus for IE 1, 2 or 3. A
    // negative one goes to cancellation with its sign dropped for IE 2 or 3, so -40 gives 40.00,
    // and nowhere for IE 1. The case of sheet 4 must stay last, because the check after the loop
    // reads the table as that case leaves it.
    const std::vector<Caso> casos{
        {1, "100", 1, "SUPLANULACAO"},
        {1, "-40", 2, "SUPLANULACAO"},
        {1, "-30", 3, "SUPLANULACAO"},
        {1, "-25", 1, ""},
        {1, "60", 2, "SUPLEXCESSO"},
        {1, "70", 3, "SUPLSUPERAVIT"},
        {3, "100", 1, "ESPANULACAO"},
        {3, "-40", 3, "ESPANULACAO"},
        {3, "60", 2, "ESPEXCESSO"},
        {3, "70", 3, "ESPSUPERAVIT"},
        {4, "500", 2, ""},
    };
    decreto(1, "15", Date(2024, 3, 1), "D");
    ConsultasLOA consultas(inicial(), ContextoPlanejamento{});
    int nlanc = 0;
    for (const Caso& caso : casos) {
        // Each case needs an empty table, or the amounts would add up: the second would show 140
        // where 40 is expected.
        conexao().execute("DELETE FROM DESALD");
        alteracao(++nlanc, caso.ficha, Date(2024, 3, 1), caso.valor, caso.ie, 1);
        const ColunasAnexo18 t = consultas.DEMONSTRATIVO_ALTORC(Date(2024, 8, 31));
        const std::map<std::string, Decimal> colunas{
            {"SUPLANULACAO", t.SUPLANULACAO}, {"SUPLEXCESSO", t.SUPLEXCESSO}, {"SUPLSUPERAVIT", t.SUPLSUPERAVIT},
            {"ESPANULACAO", t.ESPANULACAO},   {"ESPEXCESSO", t.ESPEXCESSO},   {"ESPSUPERAVIT", t.ESPSUPERAVIT}};
        Decimal esperado = Decimal::parse(caso.valor);
        if (esperado.isNegative()) esperado = -esperado;
        // All six columns are checked in each case, so an amount that also lands in a second one
        // fails. The empty name matches no column, which then requires 0.00 in all of them.
        for (const auto& [nome, valor] : colunas)
            EXPECT_EQ(valor.toString(2), nome == caso.coluna ? esperado.toString(2) : "0.00")
                << caso.ficha << " " << caso.valor << " IE " << caso.ie << " " << nome;
    }
    // A change of a credit kind 'EX' sheet does not bring its decree into the annex.
    EXPECT_TRUE(consultas.PERCENTUAL_AUTORIZADO_SUPLEMENTACAO(Date(2024, 8, 31)).empty());
}

TEST_F(LOAAtualizadaTest, SemPercentualEscreveSuaLinhaEZero)
{
    conexao().execute("UPDATE PARAMORC SET PERCE = NULL");
    decreto(1, "15", Date(2024, 3, 1), "D");
    // Without a change tied to a decree there would be no annex, and so no percentage to look at.
    alteracao(1, 1, Date(2024, 3, 1), "300", 1, 1);
    gera();
    LeituraXml xml(utf8(Segundo));
    EXPECT_EQ(xml.texto("LOAConteudoAtualizado/QuadroAnexo18/PercentualAutorizadoSuplementacao"), "0");
    // The memo may hold other lines, so the text is searched for, but it must match a whole line
    // exactly.
    const auto& memo = tela.memo();
    EXPECT_NE(std::find(memo.begin(), memo.end(),
                        "PERCENTUAL AUTORIZADO PARA SUPLEMENTAÇÃO NÃO INFORMADO, ENTRE NO MÓDULO ORÇAMENTO > "
                        "PARAMETROS > ORÇAMENTARIO E EFETUE A CORREÇÃO."),
              memo.end());
}

// With the goals of the year set to zero the quantity is written with two decimals, "0.00", unlike
// the plain "3" of a goal that has a value.
TEST_F(LOAAtualizadaTest, MetaDaAcaoSemSomaMetaSemAcaoComMetaSaiZeroEmValor)
{
    decreto(1, "15", Date(2024, 3, 1), "D");
    conexao().execute("UPDATE PPA_ACOES SET META3 = 0");
    conexao().execute("UPDATE CADCLI SET ADP_SOMAMETA = 'P'");
    gera();
    LeituraXml xml(utf8(Segundo));
    EXPECT_EQ(xml.texto("LOAConteudoAtualizado/ProgramaContinuadoAnual/AcaoDoProgramaLOA/MFCFAno/QuantidadeMetaFisica"),
              "0.00");
}

// A quote inside a program number would end an SQL literal if the number were pasted into the
// statement. The program must come through with its own sheet's cost of 1.00, listed after 0001.
TEST_F(LOAAtualizadaTest, NumeroDeProgramaComAspaRodaSemErroDeSql)
{
    decreto(1, "15", Date(2024, 3, 1), "D");
    programa(90, "9'1", "NV", 1, "P");
    fichaExercicio({.ficha = 9, .programa = "9'1", .dotac = "1"});
    gera();
    EXPECT_TRUE(std::filesystem::exists(pastaXml() / Segundo));
    LeituraXml xml(utf8(Segundo));
    const auto programas = filhos(xml.caminho("LOAConteudoAtualizado"), "ProgramaContinuadoAnual");
    ASSERT_EQ(programas.size(), 2u);
    EXPECT_EQ(em(programas[1], "CodigoPrograma"), "9'1");
    EXPECT_EQ(em(programas[1], "AcaoDoProgramaLOA/MFCFAno/ValorCustoFinanceiro"), "1.00");
}

// The four-month period is padded to two digits in the updated name, and the initial name has no
// place for it.
TEST_F(LOAAtualizadaTest, NomeDoArquivoDeCadaQuadrimestre)
{
    EXPECT_EQ(GeradorLOA::NomeDoArquivo(PacotePlanejamento::Atualizado, "2024", 1),
              "AUDESP_LOA_ATUALIZADO_2024_01QUAD_A.XML");
    EXPECT_EQ(GeradorLOA::NomeDoArquivo(PacotePlanejamento::Atualizado, "2024", 3),
              "AUDESP_LOA_ATUALIZADO_2024_03QUAD_A.XML");
    EXPECT_EQ(GeradorLOA::NomeDoArquivo(PacotePlanejamento::Inicial, "2024", 0), "AUDESP_LOA_INICIAL_2024_A.XML");
}

// A client row without entity data stops the run before a file is written. The whole list of
// dialogs is compared, so this message must be the only one.
TEST_F(LOAAtualizadaTest, ClienteSemEntidadeParaAAtualizacaoComSeuAviso)
{
    decreto(1, "15", Date(2024, 3, 1), "D");
    conexao().execute("INSERT INTO CADCLI (CODIGO, DB, MEXER) VALUES (2, 7, '2024')");
    gera();
    EXPECT_FALSE(std::filesystem::exists(pastaXml() / Segundo));
    EXPECT_EQ(dialogos(), std::vector<std::string>{"Entre no Módulo Orçamento, Menu Parâmetros > Informações da "
                                                   "Entidade e informe a Entidade!!!"});
}

}  // namespace
}  // namespace audesp::teste
