// The works section of the bid of every modality: its lots with the kinds of works, the places and
// their coordinates, the quotations passed on by item or summed per supplier, and the technical visit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LicRegNao1SecoesTeste.h"

namespace audesp::teste {
namespace {

// Repeats the constant of the purchase tests. Both are const and inside an unnamed namespace, so
// each file has its own and the two do not clash when linked together.
const std::string Vazio = " não pode ser vazio para o Processo Licitatório: 0020/2023";

// The complete bid as a works bid: its item of the kind "Construção, reforma ou ampliação de:" 1 at
// Rua das Flores (-23,55 -46,63), quoted by the item.
class SecoesObra : public SecoesTeste {
protected:
    // Turns the fixture's purchase into a works bid. Item, place and kind of work are tied by the
    // codes: COD_INFOBRAS 1 and COD_LATLNG 1 on the item point to the two rows inserted after it.
    void preencheBanco() override
    {
        // Must come first: the updates below change rows that the base inserts and would otherwise
        // find nothing to change.
        SecoesTeste::preencheBanco();
        // The coordinates are stored as text with a sign and a decimal comma, which is the form
        // whose conversion the tests check.
        executa({"UPDATE CADLIC SET TIPOOBJETOTCE = 'Obras e Serviços de Engenharia', OBJETOLICTCE = '3'",
                 "UPDATE CADPROLIC SET COD_INFOBRAS = 1, COD_LATLNG = 1",
                 "INSERT INTO INFOBRAS_TP_LIC (NUMLIC, COD_INFOBRAS, COD_INFOBRAS_TP, DESCTOPICO_INFOBRAS_TP,"
                 " COD_INFOBRAS_TP_TCE) VALUES (20, 1, 1, 'Construção, reforma ou ampliação de:', '1')",
                 "INSERT INTO INFOBRAS_LATLNG_LIC (NUMLIC, COD_LATLNG, DESC_LATLNG, LATITUDE_LATLNG, LONGITUDE_LATLNG)"
                 " VALUES (20, 1, 'Rua das Flores, 100', '-23,55', '-46,63')"});
    }
    // Adds another kind to the same work. The topic goes into the statement as raw SQL, so the
    // caller writes NULL or brings the quotes, while the code is quoted here. Code 1 is already
    // taken by preencheBanco, so callers start at 2.
    void tipo(int codigo, const std::string& topico, const std::string& codigoTce)
    {
        executa({"INSERT INTO INFOBRAS_TP_LIC (NUMLIC, COD_INFOBRAS, COD_INFOBRAS_TP, DESCTOPICO_INFOBRAS_TP,"
                 " COD_INFOBRAS_TP_TCE) VALUES (20, 1, " +
                 std::to_string(codigo) + ", " + topico + ", '" + codigoTce + "')"});
    }
};

// Covers a works bid without messages, with every part of the section present, including the
// visit.
TEST_F(SecoesObra, LoteDeObraNaOrdemDoEsquema)
{
    // The visit's numbers are given as loose text on purpose: '07' must come out as 7 and '5 dias'
    // as 5. The lower-case 'n' is also deliberate, as it is expected back unchanged.
    executa({"UPDATE CADLIC SET VISITATEC_TCE = 'S', VISITATEC_QTDEMP_TCE = '4', VISITATEC_TOPICOITEM_TCE = '07',"
             " VISITATEC_PRAZO_TCE = '5 dias', VISITATEC_CURRICULO_TCE = 'N', VISITATEC_CREA_TCE = 'n'"});
    const Registro r = gera();
    ASSERT_EQ(r.memo, std::vector<std::string>{});
    LeituraXml xml(r.texto);
    // Compared with a purchase there is no sample element; the section ends with the technical
    // visit when there is one.
    EXPECT_EQ(filhos(xml, {"ns3:ObrasServicosEngenharia"}),
              (std::vector<std::string>{"ns3:ObjetoLicitacaoEN", "ns3:Lote", "ns3:Edital", "ns3:VistaTecnica"}));
    // A works lot has no quantity, unit or list of items. Its quotation therefore stands in the
    // lot itself, as OrcamentoLoteSim, after the kind of work and the place.
    EXPECT_EQ(filhos(xml, {"ns3:ObrasServicosEngenharia", "ns3:Lote"}),
              (std::vector<std::string>{"ns1:NumeroLote", "ns1:DescricaoLote", "ns1:TipoExecucao",
                                        "ns1:ClassificacaoEconomica", "ns1:TipoObraServicoEng", "ns1:LocalizacaoObra",
                                        "ns1:OrcamentoLoteSim"}));
    // The stored '-23,55' is expected as 23.5500000: the sign is dropped, the comma becomes a
    // point and the decimals are filled up to seven. The pieces that include a closing tag of the
    // lot or of the section also prove that nothing follows the quotation or the visit.
    for (const char* parte :
         {"<ns3:ObjetoLicitacaoEN>3</ns3:ObjetoLicitacaoEN>", "<ns1:TipoExecucao>1</ns1:TipoExecucao>",
          "<ns1:TipoObraServicoEng><ns1:ConstrucaoReformaAmpliacaoDe>1</ns1:ConstrucaoReformaAmpliacaoDe>"
          "</ns1:TipoObraServicoEng><ns1:LocalizacaoObra><ns1:LocalObraServico>Rua das Flores, "
          "100</ns1:LocalObraServico>"
          "<ns1:Latitude>23.5500000</ns1:Latitude><ns1:Longitude>46.6300000</ns1:Longitude></ns1:LocalizacaoObra>",
          // Judged by item, the quotation line as it stands.
          "<ns1:OrcamentoLoteSim><ns1:CNPJ>12345678000199</ns1:CNPJ><ns1:ValorUnitario>25.50000</ns1:ValorUnitario>"
          "<ns1:Quantidade>10.00000</ns1:Quantidade><ns1:UnidadeMedida>SC</ns1:UnidadeMedida>"
          "<ns1:DtOrcamento>2023-01-16</ns1:DtOrcamento></ns1:OrcamentoLoteSim></ns3:Lote><ns3:Edital>",
          "<ns3:VistaTecnica><ns1:VTecQtidadeEmpresas>4</ns1:VTecQtidadeEmpresas><ns1:VTecItemEdital>7</"
          "ns1:VTecItemEdital>"
          "<ns1:VTecPrazoEmDias>5</ns1:VTecPrazoEmDias><ns1:VTecExigeCurriculoProfissional>N"
          "</ns1:VTecExigeCurriculoProfissional><ns1:VTecExigeCREA_SP>n</ns1:VTecExigeCREA_SP></ns3:VistaTecnica>"
          "</ns3:ObrasServicosEngenharia>"})
        EXPECT_NE(r.texto.find(parte), std::string::npos) << parte << "\n"
                                                          << trecho(r.texto, "ns3:ObrasServicosEngenharia");
}

// An element is chosen by the heading when there is one, and by the code when the heading is NULL
// or blank. The code is the value written in both cases.
TEST_F(SecoesObra, TiposDeObraPeloTopicoOuPeloCodigo)
{
    // With no heading the code decides: 14 goes to Outros and 7 to
    // AssessoriasConsultoriasTecnicas. The blank heading of row 5 must act like this NULL, which
    // is why 14 is expected twice.
    tipo(2, "NULL", "14");
    tipo(3, "NULL", "3");                                    // no list: nothing, no message
    tipo(4, "'CONSTRUÇÃO, REFORMA OU AMPLIAÇÃO DE:'", "2");  // the accented capitals stay: no match
    tipo(5, "'  '", "14");
    tipo(6, "NULL", "7");
    tipo(7, "'Conserto, instalação ou manutenção em:'", "11");  // a heading takes the code whatever it is
    const Registro r = gera();
    // The two rows that produce no element must do so silently, as long as other kinds were found
    // or at least stored.
    EXPECT_EQ(r.memo, std::vector<std::string>{});
    // The whole element is compared. Seven rows give five entries, in the order of their codes and
    // not grouped by element: 1, then 14 twice, then 7 and 11.
    EXPECT_EQ(trecho(r.texto, "ns1:TipoObraServicoEng"),
              "<ns1:TipoObraServicoEng><ns1:ConstrucaoReformaAmpliacaoDe>1</ns1:ConstrucaoReformaAmpliacaoDe>"
              "<ns1:Outros>14</ns1:Outros><ns1:Outros>14</ns1:Outros>"
              "<ns1:AssessoriasConsultoriasTecnicas>7</ns1:AssessoriasConsultoriasTecnicas>"
              "<ns1:ConsertoInstalacaoManutencaoEm>11</ns1:ConsertoInstalacaoManutencaoEm></ns1:TipoObraServicoEng>");
}

// One message covers both coordinates, whichever of them is wrong. It is built from Vazio, so it
// has to be defined after it: objects of one file are initialized in order of definition.
const std::string Coordenadas =
    "Licitação: A \"Latitude e Longitude do Local da Obra ou da Prestação do Serviço\" do Lote / Item" + Vazio;

// One bad coordinate turns both into 0, even if the other is good. A good one is limited to ten
// characters, point included: ' -23,550512345 ' becomes 23.5505123. Missing rows behave
// differently from bad values: without kinds or places the element is left out and a message is
// given, whereas kinds stored without a list leave it out silently. In the deserted bid the number
// of companies is 0 although '4' is stored, and the topic '7.2' is read by its digits as 72.
const Caso Casos[] = {
    {"SoTiposSemListaNaoCriamOElemento",
     {"UPDATE INFOBRAS_TP_LIC SET DESCTOPICO_INFOBRAS_TP = NULL, COD_INFOBRAS_TP_TCE = '3'"},
     {},
     "</ns1:ClassificacaoEconomica><ns1:LocalizacaoObra>"},
    {"SemTipoDeObra",
     {"DELETE FROM INFOBRAS_TP_LIC"},
     {"Licitação: Identifique o tipo de obra ou serviço de engenharia do Lote / Item para o Processo Licitatório: "
      "0020/2023"},
     "</ns1:ClassificacaoEconomica><ns1:LocalizacaoObra>"},
    {"SemLocalizacao",
     {"DELETE FROM INFOBRAS_LATLNG_LIC"},
     {"Licitação: Informe a Localizações de Obras ou Serviços de Engenharia (Lote / Item) para o Processo Licitatório:"
      " 0020/2023"},
     "</ns1:TipoObraServicoEng><ns1:OrcamentoLoteSim>"},
    {"CoordenadaComMaisDigitosCortadaEmDez",
     {"UPDATE INFOBRAS_LATLNG_LIC SET LATITUDE_LATLNG = ' -23,550512345 '"},
     {},
     "<ns1:Latitude>23.5505123</ns1:Latitude><ns1:Longitude>46.6300000</ns1:Longitude>"},
    // A lone sign or comma used to pass the emptiness test and be written as zeros.
    {"SinalSozinhoPassavaComoCoordenada",
     {"UPDATE INFOBRAS_LATLNG_LIC SET LATITUDE_LATLNG = '-'"},
     {Coordenadas},
     "<ns1:Latitude>0</ns1:Latitude><ns1:Longitude>0</ns1:Longitude>"},
    {"VirgulaSozinhaPassavaComoCoordenada",
     {"UPDATE INFOBRAS_LATLNG_LIC SET LONGITUDE_LATLNG = ' , '"},
     {Coordenadas},
     "<ns1:Latitude>0</ns1:Latitude><ns1:Longitude>0</ns1:Longitude>"},
    {"LongitudeVazia",
     {"UPDATE INFOBRAS_LATLNG_LIC SET LONGITUDE_LATLNG = NULL"},
     {Coordenadas},
     "<ns1:Latitude>0</ns1:Latitude><ns1:Longitude>0</ns1:Longitude>"},
    {"LocalDe101Caracteres",
     {"UPDATE INFOBRAS_LATLNG_LIC SET DESC_LATLNG = ' " + std::string(101, 'R') + " '"},
     {"Licitação: A \"Descrição do Local da Obra ou da Prestação do Serviço\" do Lote / Item não pode conter mais que "
      "100"
      " caracteres para o Processo Licitatório: 0020/2023"},
     "<ns1:LocalObraServico>0</ns1:LocalObraServico>"},
    {"LoteDeObraSemCotacao",
     {"DELETE FROM VCADORC"},
     {"Licitação: O item \"1\" não possuí cotação informada para o Processo Licitatório: 0020/2023"},
     "</ns1:LocalizacaoObra><ns1:OrcamentoLoteNao>N</ns1:OrcamentoLoteNao></ns3:Lote>"},
    {"VisitaDeLicitacaoDesertaSemEmpresas",
     {"UPDATE CADLIC SET COMP = '5', VISITATEC_TCE = 'S', VISITATEC_QTDEMP_TCE = '4', VISITATEC_TOPICOITEM_TCE = '7.2',"
      " VISITATEC_PRAZO_TCE = '5', VISITATEC_CURRICULO_TCE = 'S', VISITATEC_CREA_TCE = NULL"},
     {"Licitação: \"Há exigência de visto do CREA/SP para empresas sediadas em outros estados\"" + Vazio},
     "<ns3:VistaTecnica><ns1:VTecQtidadeEmpresas>0</ns1:VTecQtidadeEmpresas><ns1:VTecItemEdital>72</ns1:VTecItemEdital>"
     "<ns1:VTecPrazoEmDias>5</ns1:VTecPrazoEmDias><ns1:VTecExigeCurriculoProfissional>S"
     "</ns1:VTecExigeCurriculoProfissional><ns1:VTecExigeCREA_SP>N</ns1:VTecExigeCREA_SP></ns3:VistaTecnica>"},
    {"SemVisitaTecnica",
     {"UPDATE CADLIC SET VISITATEC_TCE = 'N', VISITATEC_QTDEMP_TCE = '4'"},
     {},
     "</ns3:Edital></ns3:ObrasServicosEngenharia>"},
};

// Inherits the works data, so each case states only its difference from a complete works bid.
class SecoesObraCasos : public SecoesObra, public ::testing::WithParamInterface<Caso> {};

TEST_P(SecoesObraCasos, MensagemExataEValorSubstituto)
{
    executa(GetParam().mudanca);
    const Registro r = gera();
    // A copy, because the record is const and the list is filtered before it is compared.
    std::vector<std::string> mensagens = r.memo;
    // A deserted bid has no winner: its bidder's lots are not the point here.
    std::erase_if(mensagens, [](const std::string& m) { return m.starts_with("Licitação: Lotes / itens"); });
    // After the filter the remaining messages must match in number and order, so the cases with an
    // empty list still prove that nothing else is told.
    EXPECT_EQ(mensagens, GetParam().mensagens);
    // For an absent element the piece joins the two tags that then become neighbours, such as the
    // end of the classification and the start of the place.
    EXPECT_NE(r.texto.find(GetParam().trecho), std::string::npos) << GetParam().trecho << "\n"
                                                                  << trecho(r.texto, "ns3:ObrasServicosEngenharia");
}

INSTANTIATE_TEST_SUITE_P(Casos, SecoesObraCasos, ::testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.nome); });

// A works lot judged globally: each supplier's lines summed (each quantity, unit value and product
// rounded to five decimals) into one quotation of quantity 1, unit LOTE, with the date of its own last
// line, in supplier-code order.
class SecoesObraGlobal : public SecoesObra {
protected:
    // Builds three items quoted by two suppliers: supplier 5 has items 1 and 2, and supplier 6 has
    // item 3. The order of the steps matters, because the updates have no WHERE.
    void preencheBanco() override
    {
        SecoesObra::preencheBanco();
        // Run while the first item is still alone, so that only it gets quantity 2, value
        // 10.123456 and the date 2023-01-10. After the calls below they would overwrite the other
        // items too.
        executa({"UPDATE CADLIC SET DISCR7 = 'Menor Preco Global'", "UPDATE CADPROLIC SET QUAN1 = 2",
                 "UPDATE VCADORC SET VLRUNI = 10.123456", "UPDATE FCADORC SET DATA_PREENCHIMENTO = '2023-01-10'"});
        item(2, 2, "002", "3");
        item(3, 3, "002", "1");
        // Only the first item keeps its status row, as in a bid with one overall result, while the
        // quotations of all three still enter the sums.
        executa({"DELETE FROM CADPRO_STATUS WHERE ITEMP > 1"});
        // Dated later than supplier 5's first line, so that the date written shows which line it
        // came from.
        cotacao(2, 5, "1.5", "'2023-01-12'");
        cotacao(3, 6, "7", "'2023-01-11'");
    }
};

// Supplier 5: 10.123456 is rounded to 10.12346, times 2 gives 20.24692, plus 1.5 times 3 gives
// 24.74692, written as 24.74690 because a value keeps four decimals. Supplier 6 has a single line,
// 7 times 1.
TEST_F(SecoesObraGlobal, UmaCotacaoPorFornecedorComASomaDosSeusItens)
{
    const Registro r = gera();
    EXPECT_EQ(r.memo, std::vector<std::string>{});
    const std::string lote = trecho(r.texto, "ns3:Lote");
    // The text runs from the end of the place to the end of the lot, so it proves that there are
    // exactly two quotations and that supplier 5 comes before 6.
    EXPECT_NE(lote.find("</ns1:LocalizacaoObra>"
                        "<ns1:OrcamentoLoteSim><ns1:CNPJ>12345678000199</ns1:CNPJ><ns1:ValorUnitario>24.74690"
                        "</ns1:ValorUnitario><ns1:Quantidade>1.00000</ns1:Quantidade><ns1:UnidadeMedida>LOTE"
                        "</ns1:UnidadeMedida><ns1:DtOrcamento>2023-01-12</ns1:DtOrcamento></ns1:OrcamentoLoteSim>"
                        "<ns1:OrcamentoLoteSim><ns1:CPF>12345678909</ns1:CPF><ns1:ValorUnitario>7.00000"
                        "</ns1:ValorUnitario><ns1:Quantidade>1.00000</ns1:Quantidade><ns1:UnidadeMedida>LOTE"
                        "</ns1:UnidadeMedida><ns1:DtOrcamento>2023-01-11</ns1:DtOrcamento></ns1:OrcamentoLoteSim>"
                        "</ns3:Lote>"),
              std::string::npos)
        << lote;
}

// A supplier without a court document number used to restart its group on each of its lines and lose
// what it had quoted before.
TEST_F(SecoesObraGlobal, FornecedorSemNumeroDoTribunalPerdiaASomaDaObra)
{
    // Both quotation tables change together, since the values are in one and the dates in the
    // other. Supplier 7 now sorts after 6, so its group is the last one to be closed.
    executa({"UPDATE VCADORC SET CODIF = 7 WHERE CODIF = 5", "UPDATE FCADORC SET CODIF = 7 WHERE CODIF = 5"});
    const Registro r = gera();
    std::vector<std::string> mensagens = r.memo;
    // The lots of the bidder are not what is tested here, so their message is left out of the
    // comparison.
    std::erase_if(mensagens, [](const std::string& m) { return m.starts_with("Licitação: Lotes / itens"); });
    EXPECT_EQ(mensagens, std::vector<std::string>{});
    const std::string lote = trecho(r.texto, "ns3:Lote");
    // Checks that the neighbouring supplier's sum is untouched. The two quotations are looked up
    // separately, so this test does not depend on their order.
    EXPECT_NE(lote.find("<ns1:OrcamentoLoteSim><ns1:CPF>12345678909</ns1:CPF><ns1:ValorUnitario>7.00000"),
              std::string::npos)
        << lote;
    // The same 24.74690 as with supplier 5 shows that both lines were added up; the second line
    // alone would give 4.50000. The supplier is identified by its foreign document in OutroDoc.
    EXPECT_NE(lote.find("<ns1:OrcamentoLoteSim><ns1:OutroDoc>EXT-7</ns1:OutroDoc><ns1:ValorUnitario>24.74690"
                        "</ns1:ValorUnitario><ns1:Quantidade>1.00000</ns1:Quantidade><ns1:UnidadeMedida>LOTE"
                        "</ns1:UnidadeMedida><ns1:DtOrcamento>2023-01-12</ns1:DtOrcamento></ns1:OrcamentoLoteSim>"),
              std::string::npos)
        << lote;
}

}  // namespace
}  // namespace audesp::teste
