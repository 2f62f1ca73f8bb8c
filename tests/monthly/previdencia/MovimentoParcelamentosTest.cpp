// The four-monthly movement of the instalment agreements (ParcelamentoscomRPPS) in whole monthly
// runs with the program's pension steps: the movements of the run's period whose agreement is the
// entity's, the nine amounts in their order with a memo line for each blank one, the paid
// instalments ascending or the declaration that none was paid, and the negative declaration after
// its information box.

#include <gmock/gmock.h>

#include <fstream>

#include "monthly/previdencia/DocumentosParcelamentosTeste.h"
#include "support/Arquivos.h"

namespace audesp::teste {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs with the movement document alone, on top of the tables and helpers of the shared instalment
// fixture. The two tests that also look at the registry's file tick CadParcRPPS themselves with
// marca; a new test here that needs both documents must do the same.
class MovimentoParcelamentosTest : public DocumentosParcelamentosTeste {
protected:
    void SetUp() override
    {
        DocumentosParcelamentosTeste::SetUp();
        soMovimento();
    }
};

// The amounts' elements in the order of the table's columns.
const std::vector<std::string> Quantias = {"SaldoAnterior",
                                           "JuroseAtualizacaoMonetaria",
                                           "ValorPrevistonoQuadrimestre",
                                           "JurosAtualizacaoMonetariaeMultaPrevistosnoQuadrimestre",
                                           "ValorRecebidonoQuadrimestre",
                                           "JurosAtualizacaoMonetariaRecebidosnoQuadrimestre",
                                           "JurosMultaemCasodeMoraRecebidosnoQuadrimestre",
                                           "SaldodoParcelamentonoFinalnoQuadrimestre",
                                           "JuroseAtualizacaoMonetariaRelativosaoSaldodoParcelamento"};

// Reads a child's text in one call. Absence is tested elsewhere through the null pointer of
// LeituraXml::filho, not through this text.
std::string textoDe(const xmlNode* no, const std::string& filho)
{
    return LeituraXml::texto(LeituraXml::filho(no, filho));
}

// Four movements go in and two must come out: 10 (agreement 1, number 7) and 11 (agreement 2,
// number 8). Movement 12 falls out by its month, 08, and movement 13 by its agreement, which
// belongs to entity 2. The two that remain cover both forms of the instalment part, the list and
// the declaration.
TEST_F(MovimentoParcelamentosTest, MovimentosDoPeriodoComParcelasEmOrdemOuADeclaracaoDeNenhuma)
{
    acordo(Acordo(1, 7));
    acordo(Acordo(2, 8));
    // Movement 13 of this agreement keeps the same default month as 10 and 11, so the entity is
    // what must exclude it.
    Acordo outraEntidade(3, 9);
    outraEntidade.empresa = 2;
    acordo(outraEntidade);
    MovimentoAcordo comParcelas(10, 1);
    comParcelas.observacao = "PARCELAS EM DIA";
    movimentoDoAcordo(comParcelas);
    // Inserted as 36, 34, 35, so the ascending list checked below cannot come from the order of
    // insertion.
    for (int n : {36, 34, 35}) parcelaPaga(10, n);
    MovimentoAcordo semParcelas(11, 2);
    semParcelas.observacao = "  ";
    movimentoDoAcordo(semParcelas);
    MovimentoAcordo agosto(12, 1);
    agosto.mes = "08";
    movimentoDoAcordo(agosto);
    // Instalment 37 hangs on the August movement of the same agreement 1. If paid instalments were
    // looked up by agreement instead of by movement, 37 would turn up in April's list.
    parcelaPaga(12, 37);
    movimentoDoAcordo(MovimentoAcordo(13, 3));
    executa();

    EXPECT_THAT(memo(), IsEmpty());
    EXPECT_THAT(sessaoDialogos->textos(), IsEmpty()) << "movements found: no box";
    ASSERT_TRUE(std::filesystem::exists(arquivoDoMovimento()));
    const auto xml = le(arquivoDoMovimento());
    EXPECT_EQ(LeituraXml::nome(xml->raiz()), "fi:ParcelamentoscomRPPS");
    EXPECT_EQ(LeituraXml::atributo(xml->raiz(), "schemaLocation"),
              "http://www.tce.sp.gov.br/audesp/xml/demonstrativosprevidenciarios ./demonstrativosprevidenciarios/"
              "AUDESP_PARCELAMENTOS_RPPS_2022_A.XSD");
    // Comparing the whole list of children also fixes the indexes used below: 0 is the Descritor,
    // 1 and 2 are the movements.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(xml->raiz()),
              (std::vector<std::string>{"Descritor", "ParcelamentocomRPPS", "ParcelamentocomRPPS"}))
        << "only April's movements of the entity's agreements";
    EXPECT_EQ(xml->texto("Descritor/gen:TipoDocumento"), "Parcelamentos com RPPS");
    EXPECT_EQ(xml->texto("Descritor/gen:MesExercicio"), "4");

    const auto movimentos = LeituraXml::filhos(xml->raiz());
    std::vector<std::string> ordem = {"NumerodoParcelamento"};
    // The instalment list sits among the amounts: after the number come amounts 0 to 6, then the
    // paid instalments, then amounts 7 and 8, then the remark, 12 elements in all. Cutting
    // Quantias at 7 checks that order and leaves its indexes equal to the table's columns.
    ordem.insert(ordem.end(), Quantias.begin(), Quantias.begin() + 7);
    ordem.push_back("NumerodasParcelasPagasnoQuadrimestre");
    ordem.insert(ordem.end(), Quantias.begin() + 7, Quantias.end());
    ordem.push_back("Observacao");
    EXPECT_EQ(LeituraXml::nomesDosFilhos(movimentos[1]), ordem);
    EXPECT_EQ(textoDe(movimentos[1], "NumerodoParcelamento"), "7");
    const std::vector<std::string> valores = {"100000.10", "2000.20", "3000.30",  "400.40", "2500.50",
                                              "350.60",    "10.70",   "97499.60", "1649.80"};
    // The nine values all differ, so two swapped columns would show. Index i pairs element and
    // amount: 0 is SaldoAnterior with 100000.10, 8 is the last element with 1649.80.
    for (std::size_t i = 0; i < Quantias.size(); ++i) EXPECT_EQ(textoDe(movimentos[1], Quantias[i]), valores[i]);
    const xmlNode* parcelas = LeituraXml::filho(movimentos[1], "NumerodasParcelasPagasnoQuadrimestre");
    std::vector<std::string> numeros;
    // Name and text are joined so that one comparison checks the element's name, its number and
    // the order.
    for (const xmlNode* p : LeituraXml::filhos(parcelas))
        numeros.push_back(LeituraXml::nome(p) + " " + LeituraXml::texto(p));
    EXPECT_THAT(numeros, ElementsAre("NumeroParcela 34", "NumeroParcela 35", "NumeroParcela 36"));
    // The list and the declaration exclude each other: this movement must have no declaration, and
    // the next one no list.
    EXPECT_EQ(LeituraXml::filho(movimentos[1], "DeclaracaoNaoHouveParcelasPagas"), nullptr);
    EXPECT_EQ(textoDe(movimentos[1], "Observacao"), "PARCELAS EM DIA");

    EXPECT_EQ(textoDe(movimentos[2], "NumerodoParcelamento"), "8");
    EXPECT_EQ(textoDe(movimentos[2], "DeclaracaoNaoHouveParcelasPagas"), "Não houve parcelas pagas.");
    EXPECT_EQ(LeituraXml::filho(movimentos[2], "NumerodasParcelasPagasnoQuadrimestre"), nullptr);
    EXPECT_EQ(LeituraXml::filho(movimentos[2], "Observacao"), nullptr) << "a remark of blanks writes nothing";

    // One row for each written movement, with its amount and, after the equals sign, its state; 1
    // is the state of a row that is done. Both movements keep the default amounts, hence two equal
    // rows.
    EXPECT_EQ(linhasQueComecamCom("Saldo Anterior"),
              (std::vector<std::string>{"Saldo Anterior (Principal): 100000.10=1",
                                        "Saldo Anterior (Principal): 100000.10=1"}));
    EXPECT_THAT(errosDeValidacao(arquivoDoMovimento(), "ParcelamentoscomRPPS.xsd"), IsEmpty());
    // A run without errors leaves one reservation for the month. The tests with memo errors that
    // count it expect 0.
    EXPECT_EQ(reservasDoMes(), 1);
}

// One blank amount and what it must cause. `coluna` indexes both MovimentoAcordo::quantias and
// Quantias, so the two must keep the same order. `linha` is the full memo line and `rotulo` the
// start of the amount's row on the screen.
struct CasoQuantia {
    std::size_t coluna;
    const char* linha;
    const char* rotulo;
};

// Takes its SetUp from MovimentoParcelamentosTest, so the registry stays out of these runs and
// cannot add lines to a memo that must hold exactly one.
class QuantiaEmBrancoTest : public MovimentoParcelamentosTest, public ::testing::WithParamInterface<CasoQuantia> {};

// Movement 10 has one blank amount; movement 11, of the same agreement, is complete. The blank is
// reported once and written as 0.00, and the writing goes on to the end of the file.
TEST_P(QuantiaEmBrancoTest, ZeroNoElementoDaColunaUmaLinhaEErroDaliEmDiante)
{
    const CasoQuantia& c = GetParam();
    acordo(Acordo(1, 7));
    MovimentoAcordo m(10, 1);
    m.quantias[c.coluna] = std::nullopt;
    movimentoDoAcordo(m);
    movimentoDoAcordo(MovimentoAcordo(11, 1));
    executa();

    EXPECT_THAT(memo(), ElementsAre(c.linha));
    ASSERT_TRUE(std::filesystem::exists(arquivoDoMovimento())) << "the file stays";
    const auto xml = le(arquivoDoMovimento());
    const auto movimentos = LeituraXml::filhos(xml->raiz());
    // The Descritor plus two movements. The ASSERT protects the indexes 1 and 2 used in the loop.
    ASSERT_EQ(movimentos.size(), 3u) << "two movements of one agreement and period are both written";
    for (std::size_t i = 0; i < Quantias.size(); ++i) {
        // Comparing with i == c.coluna checks both ways: the blank column reads 0.00 and the other
        // eight do not. For column 3, i = 3 expects true and i = 0 expects false. It relies on
        // default amounts that are not zero.
        EXPECT_EQ(textoDe(movimentos[1], Quantias[i]) == "0.00", i == c.coluna) << Quantias[i];
        EXPECT_NE(textoDe(movimentos[2], Quantias[i]), "0.00") << Quantias[i];
    }
    // The full label serves as the prefix because several labels begin with "Juros/At.Monetária";
    // a shorter one would collect rows of other columns and break the count of two.
    const std::vector<std::string> daColuna = linhasQueComecamCom(c.rotulo);
    ASSERT_EQ(daColuna.size(), 2u);
    EXPECT_EQ(daColuna[0], std::string(c.rotulo) + ": 0.00=3") << "the blank amount's row is in error";
    // The number's row comes before the amounts. In the first movement it is done (1) before the
    // gap is met; in the second it is already in error (3), although the number 7 itself is good.
    EXPECT_EQ(linhasQueComecamCom("Número do Parcelamento"),
              (std::vector<std::string>{"Número do Parcelamento: 7=1", "Número do Parcelamento: 7=3"}))
        << "done before the first gap, error from there on";
    EXPECT_THAT(errosDeValidacao(arquivoDoMovimento(), "ParcelamentoscomRPPS.xsd"), IsEmpty());
    // The error leaves no reservation, even though the file exists and fits the schema.
    EXPECT_EQ(reservasDoMes(), 0);
}

// One case for each column, 0 to 8, so an amount added to Quantias needs a case here too. The
// tests are named by column number because gtest accepts just letters, digits and underscores in
// these names, and the labels hold spaces, accents and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Colunas, QuantiaEmBrancoTest,
    ::testing::Values(CasoQuantia{0, "Saldo Anterior (Principal) não pode ser vazio!!!", "Saldo Anterior (Principal)"},
                      CasoQuantia{1, "Juros/At.Monetária (Saldo Anterior) não pode ser vazio!!!",
                                  "Juros/At.Monetária (Saldo Anterior)"},
                      CasoQuantia{2, "Vlr.Previsto no Quadrim.(Principal) não pode ser vazio!!!",
                                  "Vlr.Previsto no Quadrim.(Principal)"},
                      CasoQuantia{3, "Juros/At.Monetária Previstos Receb. Quadrim. não pode ser vazio!!!",
                                  "Juros/At.Monetária Previstos Receb. Quadrim."},
                      CasoQuantia{4, "Vlr. Recebido no Quadrim.(Principal) não pode ser vazio!!!",
                                  "Vlr. Recebido no Quadrim.(Principal)"},
                      CasoQuantia{5, "Juros/At.Monetária Receb. Quadrim. não pode ser vazio!!!",
                                  "Juros/At.Monetária Receb. Quadrim."},
                      CasoQuantia{6, "Juros e Multas de Mora Receb. Quadrim. não pode ser vazio!!!",
                                  "Juros e Multas de Mora Receb. Quadrim."},
                      CasoQuantia{7, "Saldo Final Parcelamento Quadrim. (Principal) não pode ser vazio!!!",
                                  "Saldo Final Parcelamento Quadrim. (Principal)"},
                      CasoQuantia{8, "Juros/At.Monetária relativo ao Sld. Parcelamento não pode ser vazio!!!",
                                  "Juros/At.Monetária relativo ao Sld. Parcelamento"}),
    [](const ::testing::TestParamInfo<CasoQuantia>& info) { return "Coluna" + std::to_string(info.param.coluna); });

// The table is not empty: movement 10 exists, but in month 08. The filter by period alone must
// lead the April run to the negative declaration.
TEST_F(MovimentoParcelamentosTest, SemMovimentoDoPeriodoADeclaracaoNegativaDepoisDoAviso)
{
    acordo(Acordo(1, 7));
    MovimentoAcordo agosto(10, 1);
    agosto.mes = "08";
    movimentoDoAcordo(agosto);
    // An ofstream creates no folders, so the output folder must exist before the older file is
    // planted. The text "anterior" is not XML, so the reading below depends on the run having
    // replaced it.
    std::filesystem::create_directories(pastaXml());
    std::ofstream(arquivoDoMovimento()) << "anterior";
    executa();

    ASSERT_EQ(sessaoDialogos->chamadas.size(), 1u);
    EXPECT_EQ(sessaoDialogos->chamadas[0].texto,
              "Não foi definido movimento de Parcelamento para o 1º Quadrimestre.\rSerá gerado arquivo com declaração "
              "negativa. \r\rCaso hava movimentação clique no botão \"Previdência\" > \"Parcelamentos com RPPS\" > "
              "\"Movimento\" e informe ");
    EXPECT_EQ(sessaoDialogos->chamadas[0].tipo, TipoDialogo::mtInformation);
    const auto xml = le(arquivoDoMovimento());
    ASSERT_NE(xml->raiz(), nullptr) << "the older file is replaced";
    EXPECT_EQ(LeituraXml::nomesDosFilhos(xml->raiz()), (std::vector<std::string>{"Descritor", "Declaracao"}));
    EXPECT_EQ(xml->texto("Descritor/gen:MesExercicio"), "4");
    EXPECT_EQ(xml->texto("Declaracao"), "Não havia nenhum parcelamento vigente no quadrimestre de referência.");
    EXPECT_THAT(memo(), IsEmpty()) << "the negative declaration is no error";
    // The empty prefix matches every row, so this is the whole list: two rows, both in state 4.
    EXPECT_EQ(linhasQueComecamCom(""), (std::vector<std::string>{"Descritor=4", "=4"}))
        << "a negative declaration's rows have their own state, not the done of a file with data";
    EXPECT_THAT(errosDeValidacao(arquivoDoMovimento(), "ParcelamentoscomRPPS.xsd"), IsEmpty());
    EXPECT_EQ(reservasDoMes(), 1);
}

// Tables that cannot be read stop both documents with their "ERRO: " lines: no registry, and no
// negative declaration standing for movements that were never read.
TEST_F(MovimentoParcelamentosTest, ConsultaQueFalhaNaoEscreveNenhumDosDois)
{
    marca(DocumentoPrevidencia::CadParcRPPS);
    std::filesystem::create_directories(pastaXml());
    std::ofstream(arquivoDoCadastro()) << "anterior";
    // With the tables gone the queries fail instead of returning no rows. That is the difference
    // from the test above, where finding no rows leads to a negative declaration.
    for (const char* tabela : {"ADP_MOVDPARC_DET", "ADP_MOVDPARC", "ADP_CADDPARC"})
        conexao().execute(std::string("DROP TABLE ") + tabela);
    executa();

    // Two lines, so the failure of one document does not keep the other from being tried. The size
    // is asserted before the two lines are read by index.
    ASSERT_EQ(memo().size(), 2u);
    EXPECT_THAT(memo()[0], ::testing::StartsWith("ERRO: "));
    EXPECT_THAT(memo()[1], ::testing::StartsWith("ERRO: "));
    EXPECT_THAT(sessaoDialogos->textos(), IsEmpty()) << "no negative declaration's box";
    EXPECT_EQ(ConteudoDoArquivo(arquivoDoCadastro()), "anterior") << "the registry's older file stays";
    // No older movement file was planted here, so this checks that a failed read creates none; the
    // next test plants one and checks that it is kept.
    EXPECT_FALSE(std::filesystem::exists(arquivoDoMovimento()));
    EXPECT_EQ(reservasDoMes(), 0);
}

// Regression: a movement table that could not be read deleted the movement's earlier file, and the
// error state of both reads went to a row of another document.
TEST_F(MovimentoParcelamentosTest, ConsultaQueFalhaGuardaOsArquivosAnterioresEMarcaOProprioDescritor)
{
    marca(DocumentoPrevidencia::CadParcRPPS);
    std::filesystem::create_directories(pastaXml());
    std::ofstream(arquivoDoCadastro()) << "anterior";
    std::ofstream(arquivoDoMovimento()) << "anterior";
    for (const char* tabela : {"ADP_MOVDPARC_DET", "ADP_MOVDPARC", "ADP_CADDPARC"})
        conexao().execute(std::string("DROP TABLE ") + tabela);
    executa();

    EXPECT_EQ(ConteudoDoArquivo(arquivoDoCadastro()), "anterior");
    EXPECT_EQ(ConteudoDoArquivo(arquivoDoMovimento()), "anterior") << "the movement's older file stays too";
    // Both rows are called Descritor, so the file's name is joined to description and state;
    // without it, a state set on the wrong document's row would go unseen.
    std::vector<std::string> linhas;
    for (const LinhaArquivo& l : tela.linhas())
        linhas.push_back(l.arquivo + " | " + l.descricao + " | " + std::to_string(static_cast<int>(l.status)));
    EXPECT_EQ(linhas, (std::vector<std::string>{"Cadastro de Parcelamentos com RPPS | Descritor | 0",
                                                "Parcelamentos com RPPS | Descritor | 0"}));
}

// A number whose court type has no sign, made negative by the case's statement.
struct CasoSemSinal {
    // Becomes part of the test's name, so it may hold just letters, digits and underscores.
    const char* nome;
    const char* sql;
    std::vector<std::string> linhas;
};

// Derives from DocumentosParcelamentosTeste and not from MovimentoParcelamentosTest, so
// soMovimento is not called and the run writes both documents, as the checks on both files need.
class NumeroNegativoTest : public DocumentosParcelamentosTeste, public ::testing::WithParamInterface<CasoSemSinal> {};

// Regression: a negative number was written in both documents and the run ended "com sucesso".
TEST_P(NumeroNegativoTest, NumeroNegativoEraEscritoEAExecucaoTerminavaComSucesso)
{
    const CasoSemSinal& c = GetParam();
    acordo(Acordo(1, 7));
    movimentoDoAcordo(MovimentoAcordo(10, 1));
    // Gives the ParcelaPaga case a row to change; without it that UPDATE would touch nothing.
    parcelaPaga(10, 34);
    // The statements have no WHERE and act on rows already stored, so they must come after the
    // inserts and before the run.
    conexao().execute(c.sql);
    executa();

    EXPECT_EQ(memo(), c.linhas);
    EXPECT_TRUE(std::filesystem::exists(arquivoDoCadastro())) << "the files are written all the same";
    EXPECT_TRUE(std::filesystem::exists(arquivoDoMovimento()));
    EXPECT_EQ(reservasDoMes(), 0);
}

// The agreement's number goes into both documents, so -7 gives the same line twice. The count of
// instalments and the paid instalment each give a single line, for -60 and -34.
INSTANTIATE_TEST_SUITE_P(Casos, NumeroNegativoTest,
                         ::testing::Values(CasoSemSinal{"NumeroDoParcelamento",
                                                        "UPDATE ADP_CADDPARC SET CODAUDESP = -7",
                                                        {"Número do Parcelamento não pode ser menor que zero!!!",
                                                         "Número do Parcelamento não pode ser menor que zero!!!"}},
                                           CasoSemSinal{"QuantidadeDeParcelas",
                                                        "UPDATE ADP_CADDPARC SET QTDPARC = -60",
                                                        {"Quantidade de Parcelas não pode ser menor que zero!!!"}},
                                           CasoSemSinal{"ParcelaPaga",
                                                        "UPDATE ADP_MOVDPARC_DET SET NPARC = -34",
                                                        {"Número da Parcela Paga não pode ser menor que zero!!!"}}),
                         [](const ::testing::TestParamInfo<CasoSemSinal>& info) {
                             return std::string(info.param.nome);
                         });

}  // namespace
}  // namespace audesp::teste
