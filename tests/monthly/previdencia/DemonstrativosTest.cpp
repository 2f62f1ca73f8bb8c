// The pension scheme's two statements in whole monthly runs with the program's pension steps: the
// revenue statement of the month (DRPR, from ADP_DRPA) and the investment return statement of the
// quarter (DREI, from ADP_DREI): the frame, the element order and the decimal text, the remark only
// when OBS is not blank, the employer-contribution rule by exercise, the rows of the file list, and
// a month without a row, which writes nothing and leaves an earlier file alone.

#include <gmock/gmock.h>

#include <array>
#include <fstream>
#include <optional>

#include "monthly/previdencia/PrevidenciaTeste.h"
#include "support/Arquivos.h"

namespace audesp::teste {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The twelve amounts of a DRPA row in the order of the table: CPA, CSE, PAR, AEQ, ACO, CPR, each
// expected then collected; nullopt is NULL.
using Quantias = std::array<std::optional<std::string>, 12>;
// Each name serves both as column and as bind parameter, and position i here belongs to position i
// of Quantias. Even positions are expected amounts and odd ones collected amounts, so reordering
// either list alone would store values in the wrong columns.
const char* const ColunasDrpa[] = {"CPA_PREVISTO", "CPA_RECEBIDO", "CSE_PREVISTO", "CSE_RECEBIDO",
                                   "PAR_PREVISTO", "PAR_RECEBIDO", "AEQ_PREVISTO", "AEQ_RECEBIDO",
                                   "ACO_PREVISTO", "ACO_RECEBIDO", "CPR_PREVISTO", "CPR_RECEBIDO"};

// The amounts have uneven decimals on purpose for the checks: "1200000.5" must come out as
// 1200000.50 and "5" as 5.00. The first amount is above zero, so the employer-contribution rule
// stays silent unless a test replaces it.
const Quantias QuantiasDoMes = {"1234567.89", "1200000.5", "5",   "4.99",   "300.10", "0",
                                "0",          "0",         "750", "740.01", "12.34",  "0.01"};

// Keeps NULL and zero apart: nullopt becomes an empty db::Value, while "0" becomes a decimal zero.
db::Value quantia(const std::optional<std::string>& q) { return q ? db::Value{Decimal::parse(*q)} : db::Value{}; }

// Stores statement rows with drpa() and drei(), ticks one statement, runs the month and offers the
// file paths and list rows for the checks. Both insert helpers take the month and entity, so a
// test can add rows that the run must pass over.
class DemonstrativosTest : public PrevidenciaTeste {
protected:
    void SetUp() override
    {
        PrevidenciaTeste::SetUp();
        // The two investment fund documents are switched off after the base SetUp, so the exact
        // checks on memo lines, list rows and bookings see the statements alone.
        marca(DocumentoPrevidencia::FundoInvestCad, false);
        marca(DocumentoPrevidencia::FundoInvestMov, false);
    }

    // The month is the two-digit text kept in MESREF, such as "05". An empty obs is stored as
    // NULL, so this helper cannot store an empty string; blanks such as "   " are stored as given.
    void drpa(const std::string& mes, const Quantias& q = QuantiasDoMes, const std::string& obs = {}, int empresa = 1)
    {
        std::string colunas, valores;
        db::Params p{
            {"EMPRESA", std::int64_t{empresa}}, {"MES", mes}, {"OBS", obs.empty() ? db::Value{} : db::Value{obs}}};
        // Builds the column list, the placeholder list and the parameters in one pass so that they
        // cannot drift apart: i = 0 adds ", CPA_PREVISTO", ", :CPA_PREVISTO" and the value bound
        // under that name. The amounts are bound and never pasted into the statement.
        for (std::size_t i = 0; i < q.size(); ++i) {
            colunas += std::string(", ") + ColunasDrpa[i];
            valores += std::string(", :") + ColunasDrpa[i];
            p.set(ColunasDrpa[i], quantia(q[i]));
        }
        conexao().execute("INSERT INTO ADP_DRPA (PK_ADP_DRPA, DB, EMPRESA, MESREF, OBS" + colunas +
                              ") VALUES (-1, 0, :EMPRESA, :MES, :OBS" + valores + ")",
                          p);
    }

    // Only the accumulated return varies between calls, which lets a test recognise a row by it.
    // The date and the rates 5.5 and 3.1 are fixed, and the checks expect them as 2021-12-31, 5.50
    // and 3.10.
    void drei(const std::string& mes, const std::string& obs = {}, int empresa = 1, const char* rentabilidade = "-1.25")
    {
        conexao().execute("INSERT INTO ADP_DREI (PK_ADP_DREI, DB, EMPRESA, MESREF, RENTACUM, DTAVALIACAO, RENTMETA, "
                          "INFLACUM, OBS) VALUES (-1, 0, :EMPRESA, :MES, :RENTACUM, :DATA, 5.5, 3.1, :OBS)",
                          db::Params{{"EMPRESA", std::int64_t{empresa}},
                                     {"MES", mes},
                                     {"RENTACUM", Decimal::parse(rentabilidade)},
                                     {"DATA", Date(2021, 12, 31)},
                                     {"OBS", obs.empty() ? db::Value{} : db::Value{obs}}});
    }

    // Only `documento` of the pension documents ticked, then a whole run.
    void executaSomente(DocumentoPrevidencia documento)
    {
        // This adds a tick and clears none. A statement that the test ticked earlier stays in the
        // run, which UmDemonstrativoSemLinhaNaoImpedeOSeguinte relies on.
        marca(documento);
        executa();
    }

    // Moves the run to another exercise. The year lives in two places that must agree: the MEXER
    // column and the name of the folder key in the ini file, for example DIR2021.
    void exercicio(int ano)
    {
        conexao().execute("UPDATE CADCLI SET MEXER = :ANO", db::Params{{"ANO", std::to_string(ano)}});
        // Every year points to the same folder, so only the file name tells exercises apart. The
        // entity code is padded with 29 zeros, and the Descritor is expected to show just 6291.
        escreveAudespIni(std::string("[") + Cnpj + "]\r\nDIR" + std::to_string(ano) + "=" + pastaXml().string() +
                         "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
    }

    // The file name says DRPA while the root element is DRPR. The year is a parameter because the
    // employer-contribution cases run in 2020 and 2021 too.
    std::filesystem::path arquivoDrpr(const std::string& mes = "05", int ano = 2022) const
    {
        return pastaXml() / ("DEMONSTRATIVO_DRPA_" + std::to_string(ano) + "_" + mes + "_ENT_1.XML");
    }
    // The year is fixed at 2022, so this path does not follow a call to exercicio().
    std::filesystem::path arquivoDrei(const std::string& mes) const
    {
        return pastaXml() / ("DEMONSTRATIVO_DREI_2022_" + mes + "_ENT_1.XML");
    }

    // The file-list rows as "caption | description | state".
    std::vector<std::string> linhas() const
    {
        // States are printed as the numbers behind StatusArquivo. In these tests 1 is a finished
        // row and 0 is the row of a statement that was not generated.
        std::vector<std::string> r;
        for (const LinhaArquivo& l : tela.linhas())
            r.push_back(l.arquivo + " | " + l.descricao + " | " + std::to_string(static_cast<int>(l.status)));
        return r;
    }

    static std::string conteudo(const std::filesystem::path& arquivo) { return ConteudoDoArquivo(arquivo); }
};

std::vector<std::string> filhos(const xmlNode* no) { return LeituraXml::nomesDosFilhos(no); }

const std::string Ns = "http://www.tce.sp.gov.br/audesp/xml/demonstrativosprevidenciarios";

TEST_F(DemonstrativosTest, ReceitasDoMesComORaizPrefixadoEOsSeisTiposNaOrdem)
{
    drpa("05");
    // One row for another month and one for another entity, filled with 1 and 2. If either were
    // read or added in, the amounts would change: the first would become 1234568.89 with April's
    // row included.
    drpa("04", Quantias{"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    drpa("05", Quantias{"2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2"}, {}, 3);
    executaSomente(DocumentoPrevidencia::RecFundoInvest);

    EXPECT_THAT(memo(), IsEmpty());
    ASSERT_TRUE(std::filesystem::exists(arquivoDrpr()));
    const std::string texto = conteudo(arquivoDrpr());
    // Checked on the raw text so that the prefix and the order of the declarations count, not only
    // the namespace they resolve to.
    EXPECT_NE(texto.find("<fi:DRPR xmlns=\"" + Ns +
                         "\" xmlns:gen=\"http://www.tce.sp.gov.br/audesp/xml/generico\" "
                         "xmlns:fi=\"" +
                         Ns + "\""),
              std::string::npos)
        << texto;
    EXPECT_NE(texto.find("</fi:DRPR>"), std::string::npos);
    const auto xml = le(arquivoDrpr());
    EXPECT_EQ(LeituraXml::nome(xml->raiz()), "fi:DRPR");
    EXPECT_EQ(LeituraXml::atributo(xml->raiz(), "schemaLocation"),
              Ns + " ./demonstrativosprevidenciarios/AUDESP_DRPR_2022_A.XSD");
    EXPECT_EQ(filhos(xml->raiz()), (std::vector<std::string>{"Descritor", "ReceitasPrevidenciarias"}));
    EXPECT_EQ(xml->texto("Descritor/gen:TipoDocumento"), "Demonstrativo de Receitas Previdenciárias");
    EXPECT_EQ(xml->texto("Descritor/gen:Entidade"), "6291");
    // The month loses its leading zero here, although the table and the file name use "05".
    EXPECT_EQ(xml->texto("Descritor/gen:MesExercicio"), "5");
    EXPECT_EQ(
        filhos(xml->caminho("ReceitasPrevidenciarias")),
        (std::vector<std::string>{"ContribuicoesPatronais", "ContribuicoesdeServidores", "Parcelamentos",
                                  "AportesparaEquacionamento", "AportesparaCobertura", "CompensacaoPrevidenciaria"}))
        << "no remark while OBS is empty";
    const char* const tipos[] = {"ContribuicoesPatronais",    "ContribuicoesdeServidores", "Parcelamentos",
                                 "AportesparaEquacionamento", "AportesparaCobertura",      "CompensacaoPrevidenciaria"};
    // Expected and collected amounts alternate, so type i is found at 2 * i and 2 * i + 1: for i =
    // 4, AportesparaCobertura, that is 750.00 and 740.01. Every amount is written with two
    // decimals, zeros included.
    const char* const esperados[] = {"1234567.89", "1200000.50", "5.00",   "4.99",   "300.10", "0.00",
                                     "0.00",       "0.00",       "750.00", "740.01", "12.34",  "0.01"};
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string tipo = std::string("ReceitasPrevidenciarias/") + tipos[i];
        EXPECT_EQ(filhos(xml->caminho(tipo)), (std::vector<std::string>{"ValorTotalPrevisto", "ValorTotalRecebido"}));
        EXPECT_EQ(xml->texto(tipo + "/ValorTotalPrevisto"), esperados[2 * i]) << tipo;
        EXPECT_EQ(xml->texto(tipo + "/ValorTotalRecebido"), esperados[2 * i + 1]) << tipo;
    }
    // One Descritor row and two rows for each of the six types make 13. Types with zero amounts
    // keep their rows, and the cancellation test counts on this total.
    EXPECT_THAT(linhas(), ElementsAre("Receita Previdênciaria (DRPA) | Descritor | 1",
                                      "     Contribuição Patronal | Valor Previsto: 1234567.89 | 1",
                                      "     Contribuição Patronal | Valor Recebido: 1200000.50 | 1",
                                      "     Contribuição Servidor | Valor Previsto: 5.00 | 1",
                                      "     Contribuição Servidor | Valor Recebido: 4.99 | 1",
                                      "     Parcelamentos | Valor Previsto: 300.10 | 1",
                                      "     Parcelamentos | Valor Recebido: 0.00 | 1",
                                      "     Aportes para Equacionamento | Valor Previsto: 0.00 | 1",
                                      "     Aportes para Equacionamento | Valor Recebido: 0.00 | 1",
                                      "     Aportes para Cobertura | Valor Previsto: 750.00 | 1",
                                      "     Aportes para Cobertura | Valor Recebido: 740.01 | 1",
                                      "     Compensação Previdênciaria | Valor Previsto: 12.34 | 1",
                                      "     Compensação Previdênciaria | Valor Recebido: 0.01 | 1"));
    EXPECT_THAT(errosDeValidacao(arquivoDrpr(), "DRPR.xsd"), IsEmpty());
    EXPECT_EQ(reservasDoMes(), 1);
}

struct CasoPatronal {
    const char* nome;
    int ano;
    // The expected employer contribution to store; nullopt stores NULL.
    std::optional<std::string> previsto;
    // Whether the run must report the amount in the memo.
    bool linha;
};

class ContribuicaoPatronalTest : public DemonstrativosTest, public ::testing::WithParamInterface<CasoPatronal> {};

TEST_P(ContribuicaoPatronalTest, DesdeOExercicio2021OPrevistoDeveSerMaiorQueZero)
{
    const CasoPatronal& c = GetParam();
    // The exercise is changed before the run because it decides both whether the rule applies and
    // which year the file name carries.
    exercicio(c.ano);
    Quantias q = QuantiasDoMes;
    // Only the expected employer amount is replaced. The collected one stays at 1200000.5, so a
    // reported case shows that money received does not satisfy the rule.
    q[0] = c.previsto;
    drpa("05", q);
    executaSomente(DocumentoPrevidencia::RecFundoInvest);

    if (c.linha) {
        EXPECT_THAT(memo(), ElementsAre("Valor Previsto da Contribuição Patronal deve ser maior que zero"));
    } else {
        EXPECT_THAT(memo(), IsEmpty());
    }
    const auto arquivo = arquivoDrpr("05", c.ano);
    ASSERT_TRUE(std::filesystem::exists(arquivo)) << "the file is written all the same";
    const auto xml = le(arquivo);
    // The stored amount is written even when it is refused: NULL gives 0.00 and "-10" gives
    // -10.00.
    EXPECT_EQ(xml->texto("ReceitasPrevidenciarias/ContribuicoesPatronais/ValorTotalPrevisto"),
              c.previsto ? Decimal::parse(*c.previsto).toString(2) : "0.00");
    const auto& rows = tela.linhas();
    // Fatal on purpose: the lines below index the rows and would read past the end of a shorter
    // list.
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0].status, StatusArquivo::Concluido) << "the Descritor";
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].status, c.linha ? StatusArquivo::Aviso : StatusArquivo::Concluido)
            << rows[i].descricao << ": every value row shows the fault of the written file";
    // The fault costs the booking and not the file, which is still written and still valid against
    // the schema.
    EXPECT_EQ(reservasDoMes(), c.linha ? 0 : 1);
    EXPECT_THAT(errosDeValidacao(arquivo, "DRPR.xsd"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ContribuicaoPatronalTest,
    ::testing::Values(CasoPatronal{"Zero2020", 2020, "0", false}, CasoPatronal{"Zero2021", 2021, "0", true},
                      CasoPatronal{"Zero2022", 2022, "0", true}, CasoPatronal{"Nulo2022", 2022, std::nullopt, true},
                      CasoPatronal{"Negativo2022", 2022, "-10", true},
                      CasoPatronal{"QuarentaCentavos2022", 2022, "0.40", false},
                      CasoPatronal{"UmCentavo2021", 2021, "0.01", false}),
    [](const ::testing::TestParamInfo<CasoPatronal>& info) { return std::string(info.param.nome); });

// A remark case for either statement.
struct CasoObservacao {
    const char* nome;
    DocumentoPrevidencia documento;
    // The text stored in OBS, and also the exact text expected in the XML when the remark is
    // written.
    std::string obs;
    // Whether the Observacao element must appear.
    bool escrita;
};

class ObservacaoTest : public DemonstrativosTest, public ::testing::WithParamInterface<CasoObservacao> {};

TEST_P(ObservacaoTest, SoQuandoOObsNaoEstaEmBranco)
{
    const CasoObservacao& c = GetParam();
    const bool receitas = c.documento == DocumentoPrevidencia::RecFundoInvest;
    // The return statement belongs to a quarter, so its cases run in June. The revenue cases keep
    // the fixture's month, the "05" that arquivoDrpr() uses by default.
    if (!receitas) mes(6);
    if (receitas)
        drpa("05", QuantiasDoMes, c.obs);
    else
        drei("06", c.obs);
    executaSomente(c.documento);

    const auto arquivo = receitas ? arquivoDrpr() : arquivoDrei("06");
    const auto xml = le(arquivo);
    const std::string pai = receitas ? "ReceitasPrevidenciarias" : "RentabilidadeEvolucao";
    ASSERT_NE(xml->caminho(pai), nullptr);
    const xmlNode* observacao = xml->caminho(pai + "/Observacao");
    // Fatal because the branch below reads the node: a missing element must end the test here and
    // not be passed on as a null pointer.
    ASSERT_EQ(observacao != nullptr, c.escrita);
    if (c.escrita) {
        EXPECT_EQ(LeituraXml::texto(observacao), c.obs) << "as stored, untrimmed";
        // The remark closes its parent element, after all the amounts or rates.
        EXPECT_EQ(filhos(xml->caminho(pai)).back(), "Observacao");
    }
    EXPECT_THAT(errosDeValidacao(arquivo, receitas ? "DRPR.xsd" : "DREI.xsd"), IsEmpty());
}

// Blank covers tabs as well as spaces. The revenue remark with text has spaces at both ends, which
// shows that blanks are ignored only when deciding whether to write and are not cut from the text.
INSTANTIATE_TEST_SUITE_P(
    Casos, ObservacaoTest,
    ::testing::Values(CasoObservacao{"ReceitasEmBranco", DocumentoPrevidencia::RecFundoInvest, "   ", false},
                      CasoObservacao{"ReceitasComTexto", DocumentoPrevidencia::RecFundoInvest,
                                     "  Repasse de abril pago em maio ", true},
                      CasoObservacao{"RentabilidadeEmBranco", DocumentoPrevidencia::Rentabilidade, " \t ", false},
                      CasoObservacao{"RentabilidadeComTexto", DocumentoPrevidencia::Rentabilidade,
                                     "Meta revista na avaliação de 2021", true}),
    [](const ::testing::TestParamInfo<CasoObservacao>& info) { return std::string(info.param.nome); });

TEST_F(DemonstrativosTest, RentabilidadeDoTrimestreSemPrefixoNaOrdemDoDocumento)
{
    mes(6);
    drei("06");
    // The March row and the row of entity 3 carry 9.99 and 8.88, so a wrong selection would show
    // at once in place of -1.25.
    drei("03", {}, 1, "9.99");
    drei("06", {}, 3, "8.88");
    executaSomente(DocumentoPrevidencia::Rentabilidade);

    EXPECT_THAT(memo(), IsEmpty());
    const auto arquivo = arquivoDrei("06");
    ASSERT_TRUE(std::filesystem::exists(arquivo));
    const std::string texto = conteudo(arquivo);
    // This root has no prefix, unlike the revenue statement's, although the fi: namespace is
    // declared all the same.
    EXPECT_NE(texto.find("<DREI xmlns=\"" + Ns +
                         "\" xmlns:gen=\"http://www.tce.sp.gov.br/audesp/xml/generico\" "
                         "xmlns:fi=\"" +
                         Ns + "\""),
              std::string::npos)
        << texto;
    const auto xml = le(arquivo);
    EXPECT_EQ(LeituraXml::nome(xml->raiz()), "DREI");
    EXPECT_EQ(LeituraXml::atributo(xml->raiz(), "schemaLocation"),
              Ns + " ./demonstrativosprevidenciarios/AUDESP_DREI_2022_A.XSD");
    EXPECT_EQ(filhos(xml->raiz()), (std::vector<std::string>{"Descritor", "RentabilidadeEvolucao"}));
    EXPECT_EQ(xml->texto("Descritor/gen:TipoDocumento"), "Demonstrativo da Rentabilidade e Evolução dos Investimentos");
    EXPECT_EQ(xml->texto("Descritor/gen:MesExercicio"), "6");
    // No Observacao at the end, because drei("06") stores a NULL remark; the whole list is
    // compared, so an empty element would fail.
    EXPECT_EQ(filhos(xml->caminho("RentabilidadeEvolucao")),
              (std::vector<std::string>{"RentabilidadeAcumuladaAteoTrimestre", "DataUltimaAvaliacaoAtuarial",
                                        "MetaRentabilidadeUltimaAvaliacaoAtuarialSemInflacao",
                                        "InflacaoAcumuladaAteoTrimestre"}));
    // The return may be negative: the sign is kept, and no memo line was expected above.
    EXPECT_EQ(xml->texto("RentabilidadeEvolucao/RentabilidadeAcumuladaAteoTrimestre"), "-1.25");
    EXPECT_EQ(xml->texto("RentabilidadeEvolucao/DataUltimaAvaliacaoAtuarial"), "2021-12-31");
    EXPECT_EQ(xml->texto("RentabilidadeEvolucao/MetaRentabilidadeUltimaAvaliacaoAtuarialSemInflacao"), "5.50");
    EXPECT_EQ(xml->texto("RentabilidadeEvolucao/InflacaoAcumuladaAteoTrimestre"), "3.10");
    // Here the label is in the caption and the bare value in the description, while the revenue
    // statement puts label and amount together in the description.
    EXPECT_THAT(linhas(), ElementsAre("Rentabilidade de Investimentos (DREI) | Descritor | 1",
                                      "Rentabilidade Acumulada até o Trimestre:  | -1.25 | 1",
                                      "Data da Ultima Avaliação Atuarial:  | 2021-12-31 | 1",
                                      "Meta de Rentabilidade na Ultima Avaliação Atuarial sem Inflação:  | 5.50 | 1",
                                      "Inflação Acumulada até o Trimestre:  | 3.10 | 1"));
    EXPECT_THAT(errosDeValidacao(arquivo, "DREI.xsd"), IsEmpty());
    EXPECT_EQ(reservasDoMes(), 1);
}

// A month without the statement's row: the memo line, the "Descritor" row in error, no file, an
// earlier file of the name untouched, nothing booked.
struct CasoSemLinha {
    const char* nome;
    DocumentoPrevidencia documento;
    // May be 13, the closing month, which the revenue statement accepts like any other.
    int mes;
    // The complete memo line, including the month or quarter it names.
    std::string linha;
};

class SemLinhaTest : public DemonstrativosTest, public ::testing::WithParamInterface<CasoSemLinha> {};

TEST_P(SemLinhaTest, NaoEscreveNadaEGuardaOArquivoAnterior)
{
    const CasoSemLinha& c = GetParam();
    const bool receitas = c.documento == DocumentoPrevidencia::RecFundoInvest;
    mes(c.mes);
    // Two digits for both the table and the file name: 5 gives "05", 13 stays "13".
    const std::string mm = (c.mes < 10 ? "0" : "") + std::to_string(c.mes);
    // The rows of other months and of another entity do not count.
    const std::string outroMes = c.mes == 3 ? "06" : "03";
    if (receitas) {
        drpa(outroMes);
        // The right month but the wrong entity. Together with the row of the other month it leaves
        // the table filled, so a selection that ignored either condition would write a file and
        // fail the test.
        drpa(mm, QuantiasDoMes, {}, 3);
    } else {
        drei(outroMes);
        drei(mm, {}, 3);
    }
    const auto arquivo = receitas ? arquivoDrpr(mm) : arquivoDrei(mm);
    // An output stream does not create folders. Without this line the earlier file would not be
    // written if the folder were not there yet, and the check on its content would fail.
    std::filesystem::create_directories(arquivo.parent_path());
    {
        std::ofstream(arquivo) << "ANTERIOR";
    }
    executaSomente(c.documento);

    EXPECT_THAT(memo(), ElementsAre(c.linha));
    const std::string rotulo = receitas ? "Receita Previdênciaria (DRPA)" : "Rentabilidade de Investimentos (DREI)";
    // The single row reads "Não gerado" with state 0. A query that fails leaves "Descritor" with
    // the same state, so the description tells the two outcomes apart.
    EXPECT_THAT(linhas(), ElementsAre(rotulo + " | Não gerado | 0"));
    EXPECT_EQ(conteudo(arquivo), "ANTERIOR") << "the earlier file stays as it was";
    EXPECT_EQ(reservasDoMes(), 0);
}

// Each quarter is reached through its last month, 3, 6 or 9. Month 5 ends none, so the quarter's
// name is empty and the line keeps the gap "para o , clique".
INSTANTIATE_TEST_SUITE_P(
    Casos, SemLinhaTest,
    ::testing::Values(
        CasoSemLinha{"Receitas", DocumentoPrevidencia::RecFundoInvest, 5,
                     "Valores do DRPA não foram definidos para o Mês 05, clique no botão \"Previdência\" > "
                     "\"Receitas Previdênciarias (DRPA)\" e informe"},
        CasoSemLinha{"ReceitasDoEncerramento", DocumentoPrevidencia::RecFundoInvest, 13,
                     "Valores do DRPA não foram definidos para o Mês 13, clique no botão \"Previdência\" > "
                     "\"Receitas Previdênciarias (DRPA)\" e informe"},
        CasoSemLinha{"PrimeiroTrimestre", DocumentoPrevidencia::Rentabilidade, 3,
                     "Valores do DREI não foram definidos para o 1º Trimestre, clique no botão \"Previdência\" > "
                     "\"Rentabilidade de Investimentos (DREI)\" e informe"},
        CasoSemLinha{"SegundoTrimestre", DocumentoPrevidencia::Rentabilidade, 6,
                     "Valores do DREI não foram definidos para o 2º Trimestre, clique no botão \"Previdência\" > "
                     "\"Rentabilidade de Investimentos (DREI)\" e informe"},
        CasoSemLinha{"TerceiroTrimestre", DocumentoPrevidencia::Rentabilidade, 9,
                     "Valores do DREI não foram definidos para o 3º Trimestre, clique no botão \"Previdência\" > "
                     "\"Rentabilidade de Investimentos (DREI)\" e informe"},
        CasoSemLinha{"ForaDoTrimestre", DocumentoPrevidencia::Rentabilidade, 5,
                     "Valores do DREI não foram definidos para o , clique no botão \"Previdência\" > "
                     "\"Rentabilidade de Investimentos (DREI)\" e informe"}),
    [](const ::testing::TestParamInfo<CasoSemLinha>& info) { return std::string(info.param.nome); });

TEST_F(DemonstrativosTest, UmDemonstrativoSemLinhaNaoImpedeOSeguinte)
{
    mes(6);
    drei("06");
    // Ticked as well as the return statement, but no DRPA row is stored, so this one has nothing
    // to write.
    marca(DocumentoPrevidencia::RecFundoInvest);
    executaSomente(DocumentoPrevidencia::Rentabilidade);

    EXPECT_FALSE(std::filesystem::exists(arquivoDrpr("06")));
    EXPECT_TRUE(std::filesystem::exists(arquivoDrei("06")));
    ASSERT_EQ(memo().size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the beginning of the line.
    EXPECT_EQ(memo()[0].rfind("Valores do DRPA não foram definidos para o Mês 06", 0), 0u) << memo()[0];
    // The booking is judged on the whole run: the DREI file is written, yet the memo line of the
    // other statement keeps it from being booked.
    EXPECT_EQ(reservasDoMes(), 0);
}

TEST_F(DemonstrativosTest, CancelarAntesDeSalvarNaoDeixaArquivo)
{
    drpa("05");
    std::filesystem::create_directories(pastaXml());
    {
        std::ofstream(arquivoDrpr()) << "ANTERIOR";
    }
    tela.aoProcessarEventos = [this] {
        // Thirteen rows mean that the Descritor and all twelve amounts are already listed. The
        // cancellation thus comes at the last moment before the file is saved, when the document
        // is otherwise complete.
        if (tela.linhas().size() == 13) tela.pedeCancelamento();
    };
    executaSomente(DocumentoPrevidencia::RecFundoInvest);

    EXPECT_FALSE(std::filesystem::exists(arquivoDrpr())) << "with a row the old file goes when the document starts";
    EXPECT_EQ(reservasDoMes(), 0);
}

TEST_F(DemonstrativosTest, ConsultaQueFalhaEhUmaLinhaDeErroSemArquivo)
{
    mes(6);
    // Dropping the table makes the statement's own query fail in the middle of the run, after the
    // fixture has been set up normally.
    conexao().execute("DROP TABLE ADP_DREI");
    executaSomente(DocumentoPrevidencia::Rentabilidade);

    ASSERT_EQ(memo().size(), 1u);
    // Only the prefix and the table's name are checked, since the rest of the line is the database
    // server's wording.
    EXPECT_EQ(memo()[0].rfind("ERRO: ", 0), 0u) << memo()[0];
    EXPECT_NE(memo()[0].find("ADP_DREI"), std::string::npos) << "the server's text names the table: " << memo()[0];
    // The row stays as "Descritor" in state 0. The failure ends as one memo line and one row, and
    // does not leave the run as an exception.
    EXPECT_THAT(linhas(), ElementsAre("Rentabilidade de Investimentos (DREI) | Descritor | 0"));
    EXPECT_FALSE(std::filesystem::exists(arquivoDrei("06")));
    EXPECT_EQ(reservasDoMes(), 0);
}

}  // namespace
}  // namespace audesp::teste
