// The registry of the instalment agreements of the four-month period (CadastrodeParcelamentoscomRPPS)
// in whole monthly runs with the program's pension steps: the agreements of the run's period and
// entity only, the Descritor without month, a blank value, blank remarks and the period without
// agreements, which writes no file.

#include <gmock/gmock.h>

#include <fstream>

#include "monthly/previdencia/DocumentosParcelamentosTeste.h"
#include "support/Arquivos.h"

namespace audesp::teste {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stores agreements through the inherited fixture, runs a whole month and compares what the run
// leaves behind: the XML file, the memo lines, the rows of the file list with their states, and
// the bookings. A test fills Acordo objects and stores each with acordo(), and the rows, any older
// file and any screen hook must be in place before executa(). The results tie together: a clean
// run writes and books, a memo line stops the booking even when the file is written, and a run
// without matching agreements leaves the disk alone.
class CadastroParcelamentosTest : public DocumentosParcelamentosTeste {
protected:
    void SetUp() override
    {
        // The base SetUp comes first, so nothing it sets can undo the selection made by
        // soCadastro() afterwards.
        DocumentosParcelamentosTeste::SetUp();
        soCadastro();
    }
};

TEST_F(CadastroParcelamentosTest, SoOsAcordosDoPeriodoEDaEntidadeSemMesNoDescritor)
{
    // The second argument is the agreement number read back from the XML. Fields left alone keep
    // the defaults that the checks below expect: 150000.00, 2022-01-10, 2022-02-10 and 60
    // instalments.
    Acordo novo(1, 7);
    novo.observacao = "PARCELAMENTO DA CONTRIBUIÇÃO PATRONAL";
    acordo(novo);
    Acordo antigo(2, 8);
    // A stored zero is a value like another: it is written as 0.00 with no memo line, unlike the
    // NULL in the next test, which also ends as 0.00 but is reported.
    antigo.valor = "0.00";
    // The agreement dates from 2019 yet belongs to the 2022 file, because the selection follows
    // envio, left at its default here, and not the agreement's own date.
    antigo.data = Date(2019, 11, 5);
    antigo.vencimento = Date(2019, 12, 5);
    antigo.parcelas = 200;
    antigo.observacao = "   ";
    acordo(antigo);
    // This agreement and the next two each miss the selection by one thing: another month of the
    // same year, the same month of another year, and another entity. Dropping any one of the three
    // conditions would let a third agreement into the file.
    Acordo segundoPeriodo(3, 9);
    segundoPeriodo.envio = "08/2022";
    acordo(segundoPeriodo);
    Acordo anoAnterior(4, 10);
    anoAnterior.envio = "04/2021";
    acordo(anoAnterior);
    Acordo outraEntidade(5, 11);
    outraEntidade.empresa = 2;
    acordo(outraEntidade);
    executa();

    EXPECT_THAT(memo(), IsEmpty());
    ASSERT_TRUE(std::filesystem::exists(arquivoDoCadastro()));
    // The raw text is searched because the prefix and the namespace declarations are part of what
    // is checked. The default namespace and fi: carry the same URI, so the prefixed root and its
    // unprefixed children share one namespace.
    EXPECT_NE(ConteudoDoArquivo(arquivoDoCadastro())
                  .find("<fi:CadastrodeParcelamentoscomRPPS "
                        "xmlns=\"http://www.tce.sp.gov.br/audesp/xml/demonstrativosprevidenciarios\" "
                        "xmlns:gen=\"http://www.tce.sp.gov.br/audesp/xml/generico\" "
                        "xmlns:fi=\"http://www.tce.sp.gov.br/audesp/xml/demonstrativosprevidenciarios\""),
              std::string::npos);
    EXPECT_NE(ConteudoDoArquivo(arquivoDoCadastro()).find("</fi:CadastrodeParcelamentoscomRPPS>"), std::string::npos);
    const auto xml = le(arquivoDoCadastro());
    EXPECT_EQ(LeituraXml::atributo(xml->raiz(), "schemaLocation"),
              "http://www.tce.sp.gov.br/audesp/xml/demonstrativosprevidenciarios ./demonstrativosprevidenciarios/"
              "AUDESP_CADASTRO_PARCELAMENTOS_RPPS_2022_A.XSD");
    EXPECT_EQ(
        LeituraXml::nomesDosFilhos(xml->raiz()),
        (std::vector<std::string>{"Descritor", "CadastrodeParcelamentocomRPPS", "CadastrodeParcelamentocomRPPS"}));
    // The list is compared whole, so a gen:MesExercicio, which the monthly statements do carry,
    // would fail here.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(xml->caminho("Descritor")),
              (std::vector<std::string>{"gen:AnoExercicio", "gen:TipoDocumento", "gen:Entidade", "gen:Municipio",
                                        "gen:DataCriacaoXML"}));
    EXPECT_EQ(xml->texto("Descritor/gen:TipoDocumento"), "Cadastro de Parcelamentos com RPPS");
    EXPECT_EQ(xml->texto("Descritor/gen:Entidade"), "6291");

    // The agreements sit directly under the root beside the Descritor. Index 0 is therefore the
    // Descritor, 1 is agreement 7 and 2 is agreement 8.
    const auto acordos = LeituraXml::filhos(xml->raiz());
    EXPECT_EQ(LeituraXml::nomesDosFilhos(acordos[1]),
              (std::vector<std::string>{"NumerodoParcelamento", "ValorTotaldoNovoParcelamento", "DatadoParcelamento",
                                        "DatadoVencimentodaPrimeiraParcela", "QuantidadedeParcelas", "Observacao"}));
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(acordos[1], "NumerodoParcelamento")), "7");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(acordos[1], "ValorTotaldoNovoParcelamento")), "150000.00");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(acordos[1], "DatadoParcelamento")), "2022-01-10");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(acordos[1], "DatadoVencimentodaPrimeiraParcela")), "2022-02-10");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(acordos[1], "QuantidadedeParcelas")), "60");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(acordos[1], "Observacao")), "PARCELAMENTO DA CONTRIBUIÇÃO PATRONAL");
    EXPECT_EQ(LeituraXml::filho(acordos[2], "Observacao"), nullptr) << "a remark of blanks writes nothing";
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(acordos[2], "NumerodoParcelamento")), "8");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(acordos[2], "ValorTotaldoNovoParcelamento")), "0.00");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(acordos[2], "DatadoParcelamento")), "2019-11-05");

    // The empty prefix matches every row, and each is given as its text, "=" and its state. One
    // Descritor row plus five rows for each of the two agreements makes 11; the remark of
    // agreement 7 gets no row.
    EXPECT_EQ(linhasQueComecamCom(""),
              (std::vector<std::string>{
                  "Descritor=1", "Número do Parcelamento: 7=1", "Vlr.Total do Novo Parcelamento: 150000.00=1",
                  "Data do Parcelamento: 2022-01-10=1", "Data de Venc. da 1ª Parcela: 2022-02-10=1",
                  "Quantidade de Parcelas: 60=1", "Número do Parcelamento: 8=1",
                  "Vlr.Total do Novo Parcelamento: 0.00=1", "Data do Parcelamento: 2019-11-05=1",
                  "Data de Venc. da 1ª Parcela: 2019-12-05=1", "Quantidade de Parcelas: 200=1"}));
    EXPECT_THAT(errosDeValidacao(arquivoDoCadastro(), "CadastrodeParcelamentoscomRPPS.xsd"), IsEmpty());
    // The booking is per document: two agreements in one file still count as one.
    EXPECT_EQ(reservasDoMes(), 1);
}

TEST_F(CadastroParcelamentosTest, ValorVazioEhUmaLinhaEErroDaliEmDiante)
{
    Acordo semValor(1, 7);
    // nullopt stands for a NULL amount, the only fault in this run; the second agreement is
    // complete.
    semValor.valor = std::nullopt;
    acordo(semValor);
    acordo(Acordo(2, 8));
    executa();

    EXPECT_THAT(memo(), ElementsAre("Vlr.Total do Novo Parcelamento não pode ser vazio!!!"));
    ASSERT_TRUE(std::filesystem::exists(arquivoDoCadastro())) << "the file stays";
    const auto xml = le(arquivoDoCadastro());
    const auto acordos = LeituraXml::filhos(xml->raiz());
    ASSERT_EQ(acordos.size(), 3u) << "both agreements are written";
    // The missing amount becomes 0.00 instead of an absent element, which keeps the file valid
    // against the schema although the memo reports it.
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(acordos[1], "ValorTotaldoNovoParcelamento")), "0.00");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(acordos[2], "ValorTotaldoNovoParcelamento")), "150000.00");
    // Rows in error show the warning state once the file is on disk.
    EXPECT_EQ(linhasQueComecamCom("Número"),
              (std::vector<std::string>{"Número do Parcelamento: 7=1", "Número do Parcelamento: 8=3"}));
    // The fault marks rows from the point where it is found. The number row of agreement 7 came
    // earlier and keeps state 1, while its amount and all the number and amount rows of agreement
    // 8 show 3, even though agreement 8 has a valid amount.
    EXPECT_EQ(linhasQueComecamCom("Vlr"), (std::vector<std::string>{"Vlr.Total do Novo Parcelamento: 0.00=3",
                                                                    "Vlr.Total do Novo Parcelamento: 150000.00=3"}));
    EXPECT_THAT(errosDeValidacao(arquivoDoCadastro(), "CadastrodeParcelamentoscomRPPS.xsd"), IsEmpty());
    EXPECT_EQ(reservasDoMes(), 0) << "the memo line stops the booking";
}

struct CasoPeriodo {
    const char* nome;
    int mes;
    // The period's name as the memo line prints it; empty for a month that closes no four-month
    // period.
    const char* periodo;
};

class PeriodoSemAcordosTest : public CadastroParcelamentosTest, public ::testing::WithParamInterface<CasoPeriodo> {};

TEST_P(PeriodoSemAcordosTest, DuasLinhasNenhumArquivoEOAnteriorIntacto)
{
    const CasoPeriodo& c = GetParam();
    mes(c.mes);
    if (c.mes == 12) lanca(34, Date(2022, 12, 31), "111110100");  // the diary's final closing
    // Pads the month to two digits for the file name: 4 gives "04", 12 stays "12".
    const std::string mm = (c.mes < 10 ? "0" : "") + std::to_string(c.mes);
    Acordo outroPeriodo(1, 7);
    // The stored agreement always belongs to a period other than the run's: "08/2022" for April,
    // "04/2022" for the other months. The table is thus not empty, and the result comes from the
    // selection.
    outroPeriodo.envio = (c.mes == 4 ? "08" : "04") + std::string("/2022");
    acordo(outroPeriodo);
    std::filesystem::create_directories(pastaXml());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // run starts.
    std::ofstream(arquivoDoCadastro(mm)) << "anterior";
    executa();

    // With month 5 the period is empty and the expected line reads "para o , clique": the gap is
    // part of the text.
    EXPECT_THAT(
        memo(),
        ElementsAre("Cadastro de Parcelamentos não foram definidos para o " + std::string(c.periodo) +
                        ", clique no botão \"Previdência\" > \"Parcelamentos com RPPS\" > \"Cadastro\" e informe",
                    "Caso seja \"Declaração Negativa\" o arquivo deve ser gerado pela opção \"Movimento de "
                    "Parcelamento\" sem informar registros de movimento para o Período de Referência"));
    EXPECT_EQ(ConteudoDoArquivo(arquivoDoCadastro(mm)), "anterior") << "an older file is left as it was";
    EXPECT_EQ(linhasQueComecamCom(""), (std::vector<std::string>{"Não gerado=0"}));
    EXPECT_EQ(reservasDoMes(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PeriodoSemAcordosTest,
    ::testing::Values(CasoPeriodo{"Abril", 4, "1º Quadrimestre"}, CasoPeriodo{"Agosto", 8, "2º Quadrimestre"},
                      CasoPeriodo{"Dezembro", 12, "3º Quadrimestre"}, CasoPeriodo{"ForaDosPeriodos", 5, ""}),
    [](const ::testing::TestParamInfo<CasoPeriodo>& info) { return std::string(info.param.nome); });

TEST_F(CadastroParcelamentosTest, CanceladoAntesDaGravacaoNaoDeixaArquivo)
{
    acordo(Acordo(1, 7));
    std::filesystem::create_directories(pastaXml());
    std::ofstream(arquivoDoCadastro()) << "anterior";
    // The hook is called while the run processes its events, so it must be set before executa().
    // It waits for this document's label, so the cancellation falls inside the document and not
    // before it.
    tela.aoProcessarEventos = [this] {
        if (tela.label() == "Cadastro de Parcelamentos com RPPS") tela.pedeCancelamento();
    };
    executa();

    // Compare the period without agreements, where the older file survives: it is removed only
    // when there is something to write.
    EXPECT_FALSE(std::filesystem::exists(arquivoDoCadastro())) << "the older file goes once the document starts";
    EXPECT_EQ(reservasDoMes(), 0);
}

}  // namespace
}  // namespace audesp::teste
