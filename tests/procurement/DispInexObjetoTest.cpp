// The object sections of the direct-contracting document: the process data with the accreditation's
// publications, goods and IT lots with their items and quotations, works lots with their kinds,
// places and quotations summed per supplier, the technical visit; their messages and the faults they
// used to have.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DispInexTeste.h"
#include "procurement/SecoesObjeto.h"
#include "procurement/TAUDESP_LicSQL.h"
#include "procurement/TiposLicitacao.h"
#include "support/LeituraXml.h"
#include "xml/InicioDocumento.h"
#include "xml/SalvaXmlAudesp.h"

namespace audesp::teste {
namespace {

// Ends right after SET, so each use supplies the assignments and, if wanted, a WHERE. Without a
// WHERE the statement changes every row of CADLIC, which matters once a test holds more than one
// bid.
const std::string Lic = "UPDATE CADLIC SET ";

// Builds on the DispInex fixture with two ways to obtain the record text: registro() runs the
// whole generation and reads its file, registroComMensagens() fills the record directly so that it
// can be read after a failed run. The other helpers either prepare rows before the run or examine
// the text afterwards.
class DispInexObjeto : public DispInex {
protected:
    // The one record of the file, compacted, after a run that must succeed.
    std::string registro()
    {
        // gera3() returns true when the run failed, hence EXPECT_FALSE; the first message line is
        // printed to show the reason. An ASSERT macro can't stand here because it returns without
        // a value, so after a failure the next line is still executed.
        EXPECT_FALSE(gera3()) << primeiraLinha();
        return arquivo(1);
    }
    // The record of bid 200 as the row's hook fills it, saved as the writer saves it (not indented),
    // whatever the messages: the placeholders a run that fails never writes.
    std::string registroComMensagens()
    {
        // Index 3 is the fourth entry of the table. The record name passed to IniciaDocumento
        // below is a literal, so the two must continue to point at the same document if the table
        // is reordered.
        const auto& tipo = TiposLicitacao()[3];
        GeradorLicitacao gerador(tipo, *dados);
        TXMLDocument documento{TXMLDocument::Opcoes{true, false}};
        XmlRef<TXMLNode> raiz = IniciaDocumento(documento, *tipo.documento->esquema, "AUDESP4_LIC_REG_NAO3_2018_A");
        const ConsultaLicitacao consulta = TAUDESP_LicSQL::sql_lic(tipo.tipoDocumento, 1);
        // This is the data module's own dataset, not a private one. It is closed before its text
        // changes, and receives the text and then the parameters before it is opened.
        db::TClientDataSet& bids = dados->QrGeral;
        bids.close();
        bids.setCommandText(consulta.sql);
        bids.params() = consulta.parametros;
        bids.open();
        // The hook fills a record from the row the dataset stands on, so the query must give
        // exactly one. With no row, or with several, the text examined later would not be that of
        // the intended bid.
        EXPECT_EQ(bids.recordCount(), 1);
        const ContextoExecucao c = contexto();
        // This local hides the method registro() for the rest of the function, as the path below
        // hides the helper arquivo().
        PreenchimentoLicitacao registro(gerador, c, *ponte, raiz);
        tipo.preenche(registro);
        const std::filesystem::path arquivo = pasta() / "registro.xml";
        // Going through the real writer and back from disk gives the text the form that registro()
        // returns, so the same kind of fragment can be searched in both.
        SalvaXmlAudesp(documento, arquivo, tipo.documento->tagEscritor, AutoriaXml{});
        // The file is read as Latin-1 and turned into UTF-8, because the accented literals of the
        // tests are compared byte by byte with the result.
        return latin1ToUtf8(LeArquivo(arquivo));
    }
    // Gives the child names, in document order, of the element reached by following caminho from
    // ns3:RegistroPrecosNao3. A step that isn't found yields the single entry "<ausente>", which
    // can't be an element name, so a missing element differs from one without children, and a
    // failed comparison shows which it was.
    static std::vector<std::string> filhos(const std::string& texto, const std::vector<std::string>& caminho)
    {
        LeituraXml xml(texto);
        const xmlNode* no = LeituraXml::filho(xml.raiz(), "ns3:RegistroPrecosNao3");
        // After a step fails the pointer stays null and the remaining names are passed over.
        for (const std::string& nome : caminho)
            if (no != nullptr) no = LeituraXml::filho(no, nome);
        return no == nullptr ? std::vector<std::string>{"<ausente>"} : LeituraXml::nomesDosFilhos(no);
    }
    // Each fragment is searched from the start of the text, so the order between fragments is not
    // checked. What must be adjacent or ordered has to stand in one fragment, which works because
    // the record has no white space between elements.
    static void contem(const std::string& texto, const std::vector<std::string>& trechos)
    {
        for (const std::string& t : trechos) EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
    }
    // Turns a bid into a works bid: the object kind, one kind of work and one place, both under
    // code 1, the code the lot rows refer to in COD_INFOBRAS and COD_LATLNG. The latitude has a
    // decimal comma and the longitude a point, so both spellings are exercised: '-23,5505' is
    // written 23.5505000 and '-46.63' is written 46.6300000, without the sign and with seven
    // decimals.
    void comoObra(int numlic = 200)
    {
        const std::string n = std::to_string(numlic);
        executa({Lic + "TIPOOBJETOTCE = 'Obras e Serviços de Engenharia' WHERE NUMLIC = " + n,
                 "INSERT INTO INFOBRAS_TP_LIC (NUMLIC, COD_INFOBRAS, COD_INFOBRAS_TP, DESCTOPICO_INFOBRAS_TP,"
                 " COD_INFOBRAS_TP_TCE) VALUES (" +
                     n + ", 1, 1, 'Construção, reforma ou ampliação de:', '1')",
                 "INSERT INTO INFOBRAS_LATLNG_LIC (NUMLIC, COD_LATLNG, DESC_LATLNG, LATITUDE_LATLNG,"
                 " LONGITUDE_LATLNG) VALUES (" +
                     n + ", 1, 'Rua das Flores, 100', '-23,5505', '-46.63')"});
    }
    // The date and the description are pasted into the statement as SQL text, so callers bring
    // their own quotes. The description goes to NOMPUBL and comes out as PublicacaoDescr; the
    // fixed 'S' comes out as PublicacaoOficial.
    void publicacao(int codigo, const std::string& data, const std::string& descricao)
    {
        executa(
            {"INSERT INTO PUBLICLIC (NUMLIC, CODPUBL, DTPUB, TIPOPUBL, NOMPUBL, TIPOPUBL_ATO_OFICIAL) VALUES (200, " +
             std::to_string(codigo) + ", " + data + ", 'Diário Oficial do Município', " + descricao + ", 'S')"});
    }
};

// Two publications and two quotations are added so that the repeated elements appear more than
// once. The child lists check the sequence level by level, the fragments check the values, and the
// schema is applied last.
TEST_F(DispInexObjeto, ComprasComDadosDaLicitacaoItensECotacoesNaOrdemDoModelo)
{
    publicacao(1, "'2023-05-03'", "'Diário Oficial do Município'");
    // One hundred characters is the longest description accepted; the message case with 101 covers
    // the other side of the limit.
    publicacao(2, "'2023-05-04'", "'" + std::string(100, 'D') + "'");
    // The second supplier's price has five significant decimals. The expected text is 12.34570:
    // the value is rounded to four decimals, 12.3457, and then written with five. This supplier is
    // also identified by CPF, where the first has a CNPJ.
    executa(
        {"INSERT INTO VCADORC (ID_CADORC, ITEM, CODIF, VLRUNI) VALUES (200, 1, 6, 12.34567)",
         "INSERT INTO FCADORC (PK_FCADORC, ID_CADORC, CODIF, DATA_PREENCHIMENTO) VALUES (2006, 200, 6, '2023-01-17')"});
    const std::string texto = registro();
    // The whole list is compared, so an extra, missing or misplaced section fails here with the
    // names visible, before the longer text comparisons.
    EXPECT_EQ(filhos(texto, {"ns3:ComprasServicos"}),
              (std::vector<std::string>{"ns3:ObjetoLicitacao", "ns3:DadosLicitacao", "ns3:Lote", "ns3:AmostraNao"}));
    EXPECT_EQ(filhos(texto, {"ns3:ComprasServicos", "ns3:DadosLicitacao"}),
              (std::vector<std::string>{"ns3:CodigoLicitacao", "ns3:NumeroProcessoAdm", "ns3:AnoProcessoAdm",
                                        "ns3:QuantidadeLotes", "ns3:DescricaoObj", "ns3:JustificativaObj",
                                        "ns3:VlTotalLicitacao", "ns3:Credenciamento", "ns3:Subcontratacao"}));
    // The quotations of a goods lot belong to its items, so the lot itself carries
    // OrcamentoLoteNao and the prices are found inside LoteCompostoItensSim.
    EXPECT_EQ(filhos(texto, {"ns3:ComprasServicos", "ns3:Lote"}),
              (std::vector<std::string>{"ns1:NumeroLote", "ns1:DescricaoLote", "ns1:Quantidade", "ns1:UnidadeMedida",
                                        "ns1:TipoExecucao", "ns1:ClassificacaoEconomica", "ns1:OrcamentoLoteNao",
                                        "ns1:LoteCompostoItensSim"}));
    contem(texto,
           {"<ns3:ObjetoLicitacao>1</ns3:ObjetoLicitacao><ns3:DadosLicitacao><ns3:CodigoLicitacao>2023000200"
            "</ns3:CodigoLicitacao><ns3:NumeroProcessoAdm>200</ns3:NumeroProcessoAdm><ns3:AnoProcessoAdm>2023"
            "</ns3:AnoProcessoAdm><ns3:QuantidadeLotes>1</ns3:QuantidadeLotes><ns3:DescricaoObj>Objeto 200"
            "</ns3:DescricaoObj><ns3:JustificativaObj>Contratação direta</ns3:JustificativaObj>"
            "<ns3:VlTotalLicitacao>12.50</ns3:VlTotalLicitacao><ns3:Credenciamento><ns3:PublicacaoCredenciamento>"
            "<ns1:VeiculoPublicacao>7</ns1:VeiculoPublicacao><ns1:PublicacaoData>2023-05-03</ns1:PublicacaoData>"
            "<ns1:PublicacaoDescr>Diário Oficial do Município</ns1:PublicacaoDescr><ns1:PublicacaoOficial>S"
            "</ns1:PublicacaoOficial></ns3:PublicacaoCredenciamento><ns3:PublicacaoCredenciamento>",
            "<ns1:PublicacaoDescr>" + std::string(100, 'D') + "</ns1:PublicacaoDescr>",
            "</ns3:Credenciamento><ns3:Subcontratacao>N</ns3:Subcontratacao></ns3:DadosLicitacao>",
            // A goods lot: the execution kind as its digit text, no quotation of its own.
            "<ns1:TipoExecucao>1</ns1:TipoExecucao><ns1:ClassificacaoEconomica><ns1:TipoClassificacaoEconomica>2"
            "</ns1:TipoClassificacaoEconomica><ns1:CodigoClassificacaoEconomica>33903000"
            "</ns1:CodigoClassificacaoEconomica></ns1:ClassificacaoEconomica><ns1:OrcamentoLoteNao>N"
            "</ns1:OrcamentoLoteNao><ns1:LoteCompostoItensSim><ns1:Produto>CIMENTO SC</ns1:Produto>",
            // The item's quotations in the query's order, the unit value to five decimals.
            "<ns1:OrcamentoItemSim><ns1:CNPJ>12345678000199</ns1:CNPJ><ns1:ValorUnitario>25.50000</ns1:ValorUnitario>"
            "<ns1:Quantidade>10.00000</ns1:Quantidade><ns1:UnidadeMedida>SC</ns1:UnidadeMedida><ns1:DtOrcamento>"
            "2023-01-16</ns1:DtOrcamento></ns1:OrcamentoItemSim><ns1:OrcamentoItemSim><ns1:CPF>12345678909</ns1:CPF>"
            "<ns1:ValorUnitario>12.34570</ns1:ValorUnitario>",
            "</ns1:LoteCompostoItensSim></ns3:Lote><ns3:AmostraNao>N</ns3:AmostraNao></ns3:ComprasServicos>"});
    // With publications present the section must be the filled one, with no negative counterpart
    // beside it.
    EXPECT_EQ(texto.find("CredenciamentoNao"), std::string::npos);
    // The fragments cover chosen values only; the schema check covers the rest of the document,
    // including elements that no fragment mentions.
    validaContraOEsquema(lote(1));
}

// Accreditation is decided by the presence of publications. The total value must be followed
// directly by Subcontratacao, and the bare word is searched so that the section, its publications
// and a negative form would all be caught.
TEST_F(DispInexObjeto, SemPublicacaoNaoHaCredenciamento)
{
    const std::string texto = registro();
    contem(texto, {"<ns3:VlTotalLicitacao>12.50</ns3:VlTotalLicitacao><ns3:Subcontratacao>N</ns3:Subcontratacao>"});
    EXPECT_EQ(texto.find("Credenciamento"), std::string::npos);
}

TEST_F(DispInexObjeto, ComprasDeTIComAsOitoPerguntasDepoisDosDados)
{
    // Bid 200 loses its CADLICITACAO row so that the run produces one record, that of the IT bid
    // 201 created next.
    executa({"DELETE FROM CADLICITACAO WHERE NUMLIC = 200"});
    executa(completa(201, 2, "Compras e Serviços de TI", "art. 74, i, lei 14.133/2021"));
    // The lower-case 's' tests that the comparison is exact: the answer is written N, and since
    // the field is not empty no message is given. The topic has 20 characters, the longest
    // accepted, and AMOSTRAS_TCE = 'S' replaces AmostraNao by Amostra.
    executa({Lic + "COMPTI_MARCAS_TCE = 's', AMOSTRAS_TCE = 'S', AMOSTRAS_TOPICOITEM_TCE = '" + std::string(20, '9') +
             "' WHERE NUMLIC = 201"});
    const std::string texto = registro();
    // The eight answers stand between the process data and the lots, in this fixed sequence.
    EXPECT_EQ(filhos(texto, {"ns3:ComprasServicosTI"}),
              (std::vector<std::string>{"ns3:ObjetoLicitacaoTI", "ns3:DadosLicitacao", "ns3:FinalidadeEquipamento",
                                        "ns3:CompatibilidadeCompuitadoresSistemas",
                                        "ns3:PedidoSubstituicaoEquipamentoAntigos", "ns3:PedidoNomesMarcas",
                                        "ns3:DescricaoTecnica", "ns3:SoftwareProprietario", "ns3:ManuaisEmPortugues",
                                        "ns3:CertificadoANATEL", "ns3:Lote", "ns3:Amostra"}));
    // A lower-case answer is no "S" and no gap either.
    contem(texto, {"<ns3:PedidoNomesMarcas>N</ns3:PedidoNomesMarcas>",
                   "<ns3:Amostra><ns1:AmostrasItem>" + std::string(20, '9') + "</ns1:AmostrasItem></ns3:Amostra>"});
    validaContraOEsquema(lote(1));
}

// Follows a complete works record. Unlike a goods lot it has no quantity, unit or item list: kind
// of work, place and quotations hang directly from the lot, and the record ends with the visit
// instead of the samples section.
TEST_F(DispInexObjeto, ObraComTiposLocalCotacaoEVisitaTecnica)
{
    comoObra();
    // The topic 'item 07' must come out as 7, so the letters and the leading zero are dropped,
    // while the number of companies and the days are taken as they are.
    executa({Lic + "VISITATEC_TCE = 'S', VISITATEC_QTDEMP_TCE = '3', VISITATEC_TOPICOITEM_TCE = 'item 07',"
                   " VISITATEC_PRAZO_TCE = '10', VISITATEC_CURRICULO_TCE = 'S', VISITATEC_CREA_TCE = 'N'"});
    const std::string texto = registro();
    EXPECT_EQ(
        filhos(texto, {"ns3:ObrasServicosEngenharia"}),
        (std::vector<std::string>{"ns3:ObjetoLicitacaoEN", "ns3:DadosLicitacao", "ns3:Lote", "ns3:VistaTecnica"}));
    EXPECT_EQ(filhos(texto, {"ns3:ObrasServicosEngenharia", "ns3:Lote"}),
              (std::vector<std::string>{"ns1:NumeroLote", "ns1:DescricaoLote", "ns1:TipoExecucao",
                                        "ns1:ClassificacaoEconomica", "ns1:TipoObraServicoEng", "ns1:LocalizacaoObra",
                                        "ns1:OrcamentoLoteSim"}));
    contem(texto,
           {"<ns3:ObjetoLicitacaoEN>1</ns3:ObjetoLicitacaoEN><ns3:DadosLicitacao><ns3:CodigoLicitacao>",
            "<ns1:TipoObraServicoEng><ns1:ConstrucaoReformaAmpliacaoDe>1</ns1:ConstrucaoReformaAmpliacaoDe>"
            "</ns1:TipoObraServicoEng><ns1:LocalizacaoObra><ns1:LocalObraServico>Rua das Flores, 100"
            "</ns1:LocalObraServico><ns1:Latitude>23.5505000</ns1:Latitude><ns1:Longitude>46.6300000</ns1:Longitude>"
            "</ns1:LocalizacaoObra>",
            // Judged by item: the quotation line as it stands.
            "<ns1:OrcamentoLoteSim><ns1:CNPJ>12345678000199</ns1:CNPJ><ns1:ValorUnitario>25.50000</ns1:ValorUnitario>"
            "<ns1:Quantidade>10.00000</ns1:Quantidade><ns1:UnidadeMedida>SC</ns1:UnidadeMedida>",
            "<ns3:VistaTecnica><ns1:VTecQtidadeEmpresas>3</ns1:VTecQtidadeEmpresas><ns1:VTecItemEdital>7"
            "</ns1:VTecItemEdital><ns1:VTecPrazoEmDias>10</ns1:VTecPrazoEmDias>"});
    validaContraOEsquema(lote(1));
}

// Judged globally, the quotations of a works lot are summed per supplier. A supplier without a court
// document number (the foreign one, 7) used to restart the sum at each of its lines, and the amounts
// before it were lost without a message.
TEST_F(DispInexObjeto, CotacoesAgrupadasRecomecavamNoFornecedorSemNumero)
{
    comoObra();
    // The global criterion in DISCR7 switches the lot to summed quotations. A second item of
    // quantity 4 is added with its own quotation 2002, and suppliers 5 and 7 price both items, so
    // each sum needs lines from two quotations: 255 + 13 = 268 and 200 + 10 = 210. Each total is
    // written as quantity 1 of unit LOTE, with the later of the supplier's two dates.
    executa(
        {Lic + "DISCR7 = 'Menor Preco Global'",
         "INSERT INTO CADPROLIC (NUMLIC, ITEM, CADPRO, QUAN1, ELEMENTO, DESDOBRO, FICHA, TIPOEXECUCAO,"
         " COD_INFOBRAS, COD_LATLNG) VALUES (200, 2, '001', 4, '30', '16', 100, 'Execução direta', 1, 1)",
         "INSERT INTO CADPRO_STATUS (NUMLIC, SESSAO, ITEMP, ITEM) VALUES (200, 1, 2, 2)",
         "INSERT INTO CADORC (ID_CADORC, DTORC) VALUES (2002, NULL)",
         "INSERT INTO CADPROLIC_DETALHE (NUMLIC, ITEM_CADPROLIC, ID_CADORC, ITEMORC) VALUES (200, 2, 2002, 1)",
         "INSERT INTO VCADORC (ID_CADORC, ITEM, CODIF, VLRUNI) VALUES (2002, 1, 5, 3.25)",
         "INSERT INTO FCADORC (PK_FCADORC, ID_CADORC, CODIF, DATA_PREENCHIMENTO) VALUES (20025, 2002, 5, '2023-01-20')",
         "INSERT INTO VCADORC (ID_CADORC, ITEM, CODIF, VLRUNI) VALUES (200, 1, 7, 20)",
         "INSERT INTO FCADORC (PK_FCADORC, ID_CADORC, CODIF, DATA_PREENCHIMENTO) VALUES (2007, 200, 7, '2023-01-18')",
         "INSERT INTO VCADORC (ID_CADORC, ITEM, CODIF, VLRUNI) VALUES (2002, 1, 7, 2.5)",
         "INSERT INTO FCADORC (PK_FCADORC, ID_CADORC, CODIF, DATA_PREENCHIMENTO) VALUES (20027, 2002, 7, "
         "'2023-01-19')"});
    const std::string texto = registro();
    // 10 x 25.5 + 4 x 3.25 for the company; 10 x 20 + 4 x 2.5 for the foreign supplier.
    contem(texto,
           {"<ns1:OrcamentoLoteSim><ns1:CNPJ>12345678000199</ns1:CNPJ><ns1:ValorUnitario>268.00000"
            "</ns1:ValorUnitario><ns1:Quantidade>1.00000</ns1:Quantidade><ns1:UnidadeMedida>LOTE"
            "</ns1:UnidadeMedida><ns1:DtOrcamento>2023-01-20</ns1:DtOrcamento></ns1:OrcamentoLoteSim>"
            "<ns1:OrcamentoLoteSim><ns1:OutroDoc>EXT-7</ns1:OutroDoc><ns1:ValorUnitario>210.00000"
            "</ns1:ValorUnitario><ns1:Quantidade>1.00000</ns1:Quantidade><ns1:UnidadeMedida>LOTE"
            "</ns1:UnidadeMedida><ns1:DtOrcamento>2023-01-19</ns1:DtOrcamento></ns1:OrcamentoLoteSim></ns3:Lote>"});
    validaContraOEsquema(lote(1));
}

// ---- the estimated value, tested on the amount as written ------------------------------------

struct CasoValor {
    // Becomes the suffix of the test name, so it must be unique in the suite and made of letters
    // and digits.
    const char* nome;
    // SQL text pasted after "VALUE =" in the update, which is why NULL can be given as well as a
    // number.
    const char* valor;
    const char* escrito;  // "": "0" and the message
};

// WithParamInterface adds only the parameter; the fixture already brings the gtest base class, so
// TestWithParam would bring in a second one.
class DispInexValor : public DispInexObjeto, public ::testing::WithParamInterface<CasoValor> {};

TEST_P(DispInexValor, ValorPrevistoEscritoOuMensagem)
{
    // Whether the update is refused or written depends on escrito alone: an empty string asks for
    // the message and an untouched database, anything else for that exact amount in the file.
    executa({Lic + "VALOR = " + GetParam().valor});
    const bool erro = gera3();
    if (std::string(GetParam().escrito).empty()) {
        EXPECT_TRUE(erro);
        // The full memo is compared, so a second message, or the same one twice, also fails.
        EXPECT_EQ(tela.memo(), std::vector<std::string>{"Licitação: O \"Valor Previsto\" não pode ser menor ou igual à "
                                                        "zero para o Processo Licitatório: 0200/2023"});
        nadaMudou();
    } else {
        // Stops the test here on failure, since a run that failed has no file worth reading.
        ASSERT_FALSE(erro) << primeiraLinha();
        EXPECT_NE(
            arquivo(1).find("<ns3:VlTotalLicitacao>" + std::string(GetParam().escrito) + "</ns3:VlTotalLicitacao>"),
            std::string::npos);
    }
}

// 0.01 is the smallest amount that can be written above zero, and 12.5 shows the padding to two
// decimals.
INSTANTIATE_TEST_SUITE_P(Casos, DispInexValor,
                         ::testing::Values(CasoValor{"Zero", "0", ""}, CasoValor{"Nulo", "NULL", ""},
                                           CasoValor{"Negativo", "-3", ""}, CasoValor{"UmCentavo", "0.01", "0.01"},
                                           CasoValor{"DozeEMeio", "12.5", "12.50"}),
                         [](const ::testing::TestParamInfo<CasoValor>& info) { return std::string(info.param.nome); });

// A positive value below half a cent used to pass the "above zero" check and be written 0.00: the
// check is made on the amount as written (four decimals, then two, ties to the even one), here on
// values of four decimals as a query gives them.
TEST_F(DispInexObjeto, ValorAbaixoDeMeioCentavoEscritoComoZero)
{
    // Traced through the rounding: 0.005 lies exactly between 0.00 and 0.01 and goes to the even
    // 0.00, so there is no value; 0.0051 is past the middle and gives 0.01; 0.015 lies between
    // 0.01 and 0.02 and goes to 0.02. The negative -0.004 yields nothing either, and 1234.5678
    // becomes 1234.57.
    const std::pair<const char*, std::optional<std::string>> casos[] = {
        {"0.004", std::nullopt}, {"0.005", std::nullopt},  {"0.0051", "0.01"},      {"0.006", "0.01"},
        {"0.015", "0.02"},       {"-0.004", std::nullopt}, {"1234.5678", "1234.57"}};
    db::TClientDataSet& consulta = dados->QrAux;
    for (const auto& [valor, escrito] : casos) {
        consulta.close();
        // RDB$DATABASE is Firebird's system table with a single row, so the query returns just the
        // constant. The cast fixes the field at four decimals.
        consulta.setCommandText(std::string("SELECT CAST(") + valor + " AS NUMERIC(18,4)) AS V FROM RDB$DATABASE");
        consulta.open();
        EXPECT_EQ(ValorPositivo(consulta.field("V")), escrito) << valor;
    }
    // The dataset is shared through the data module, so it is left closed.
    consulta.close();
}

// ---- messages: one line each, nothing stored ---------------------------------------------------

struct CasoMensagem {
    const char* nome;
    // Run in order on top of the fixture's valid bid, before the generation.
    std::vector<std::string> sql;
    // The complete memo in the order of appearance; the test appends the number "0200/2023" to
    // each.
    std::vector<std::string> mensagens;  // each ends with the process number
    // Left empty, it limits the case to messages and stored data. It may include neighbouring
    // tags, which is how a case shows that an element was left out between them.
    std::string substituto = {};         // the placeholder in its element, as the record holds it
};

class DispInexObjetoMensagem : public DispInexObjeto, public ::testing::WithParamInterface<CasoMensagem> {};

// Checks the memo and the stored data first and fills the record a second time only afterwards, so
// that the second fill can't influence either check.
TEST_P(DispInexObjetoMensagem, MensagemExataENadaGravado)
{
    executa(GetParam().sql);
    EXPECT_TRUE(gera3());
    std::vector<std::string> esperadas;
    for (const std::string& m : GetParam().mensagens) esperadas.push_back(m + "0200/2023");
    EXPECT_EQ(tela.memo(), esperadas);
    nadaMudou();
    // Cases without a placeholder end here and skip the second fill.
    if (GetParam().substituto.empty()) return;
    const std::string texto = registroComMensagens();
    EXPECT_NE(texto.find(GetParam().substituto), std::string::npos) << GetParam().substituto << "\n" << texto;
}

// Opening shared by the process number messages; a case completes it with the empty-field ending
// or with the one about letters and more than 8 digits.
const std::string Processo = "Licitação: O \"Número do Processo Administrativo\"";
// Left open after code 4, the code quoted in the messages. The case supplies the date, the
// publication kind, the description and the closing parenthesis.
const std::string Publicacao = "INSERT INTO PUBLICLIC (NUMLIC, CODPUBL, DTPUB, TIPOPUBL, NOMPUBL) VALUES (200, 4, ";
// Has no WHERE and adds no kind or place, so a works case joins it with the two statements below,
// or leaves one out to provoke its message.
const std::string Obra = "UPDATE CADLIC SET TIPOOBJETOTCE = 'Obras e Serviços de Engenharia'";
const std::string TipoDeObra =
    "INSERT INTO INFOBRAS_TP_LIC (NUMLIC, COD_INFOBRAS, COD_INFOBRAS_TP, COD_INFOBRAS_TP_TCE)"
    " VALUES (200, 1, 1, '7')";
// Left open like the publication statement: the case adds the quoted latitude and longitude and
// closes the parenthesis.
const std::string Local = "INSERT INTO INFOBRAS_LATLNG_LIC (NUMLIC, COD_LATLNG, DESC_LATLNG, LATITUDE_LATLNG,"
                          " LONGITUDE_LATLNG) VALUES (200, 1, 'Praça Central', ";
// One message serves both coordinates: when the latitude is unusable, the longitude is also
// written as 0, even if it is valid.
const std::string Coordenadas = "Licitação: A \"Latitude e Longitude do Local da Obra ou da Prestação do Serviço\" do "
                                "Lote / Item" +
                                Vazio;

// Each case spoils one thing and supplies the rest, so the memo holds just its own message; only
// the bid without lots or items gives two. The missing visit term, for example, still fills in the
// other visit fields. Placeholders follow the element's type: 0 for numbers and texts, 0001-01-01
// for dates, N for a yes/no answer. Limits are tried one step beyond: a process number of 9
// digits, a publication of 101 characters, a topic of 21. Detail rows are deleted before the
// CADPROLIC rows they refer to.
INSTANTIATE_TEST_SUITE_P(
    Casos, DispInexObjetoMensagem,
    ::testing::Values(
        CasoMensagem{"ObjetoDaLicitacao",
                     {Lic + "OBJETOLICTCE = 'x'"},
                     {"Licitação: O \"Objeto da licitação\"" + Vazio},
                     "<ns3:ObjetoLicitacao>0</ns3:ObjetoLicitacao>"},
        // Digits beyond the court's integers used to be written cut to a wrong code.
        CasoMensagem{"ObjetoQueNaoCabiaEraEscritoCortado",
                     {Lic + "OBJETOLICTCE = '99999999999'"},
                     {"Licitação: O \"Objeto da licitação\"" + Vazio},
                     "<ns3:ObjetoLicitacao>0</ns3:ObjetoLicitacao>"},
        CasoMensagem{"CodigoDoTribunal",
                     {Lic + "CODTCE = NULL"},
                     {"Licitação: O \"Código da Licitação do Tribunal\"" + Vazio},
                     "<ns3:CodigoLicitacao>0</ns3:CodigoLicitacao>"},
        CasoMensagem{"ProcessoVazio",
                     {Lic + "PROCESSO = '  '"},
                     {Processo + Vazio},
                     "<ns3:NumeroProcessoAdm>0</ns3:NumeroProcessoAdm>"},
        CasoMensagem{"ProcessoComPonto",
                     {Lic + "PROCESSO = '12.34'"},
                     {Processo + " não pode ser alfanumérico e nem conter mais que 8 dígitos para o Processo "
                                 "Licitatório: "},
                     "<ns3:NumeroProcessoAdm>0</ns3:NumeroProcessoAdm>"},
        CasoMensagem{"ProcessoDeNoveDigitos",
                     {Lic + "PROCESSO = '123456789'"},
                     {Processo + " não pode ser alfanumérico e nem conter mais que 8 dígitos para o Processo "
                                 "Licitatório: "}},
        CasoMensagem{"AnoDoProcesso",
                     {Lic + "PROCESSO_ANO = NULL"},
                     {"Licitação: O \"Ano do Processo Administrativo\"" + Vazio},
                     "<ns3:AnoProcessoAdm>0</ns3:AnoProcessoAdm>"},
        CasoMensagem{"DescricaoDoObjeto",
                     {Lic + "DISCR = ' '"},
                     {"Licitação: O \"Objeto\"" + Vazio},
                     "<ns3:DescricaoObj>0</ns3:DescricaoObj>"},
        CasoMensagem{"SemLoteNemItem",
                     {"DELETE FROM CADPROLIC_DETALHE", "DELETE FROM CADPRO_STATUS", "DELETE FROM CADPROLIC"},
                     {"Licitação: Os Itens ou Lotes devem ser informados para o Processo Licitatório: ",
                      "Licitação: Pelo menos um lote / item deve ser informado para o Processo Licitatório: "}},
        CasoMensagem{"DataDaPublicacao",
                     {Publicacao + "NULL, 'Jornal regional', 'Folha')"},
                     {"Licitação: A \"Data da Publicação\" não pode ser vazio para a publicação com código \"4\" do "
                      "Processo Licitatório: "},
                     "<ns1:PublicacaoData>0001-01-01</ns1:PublicacaoData>"},
        CasoMensagem{"PublicacaoDe101Caracteres",
                     {Publicacao + "'2023-05-03', 'Jornal regional', '" + std::string(101, 'F') + "')"},
                     {"Licitação: O \"Detalhamento da Publicação\" não pode conter mais que 100 caracteres para a "
                      "publicação com código \"4\" do Processo Licitatório: "},
                     "<ns1:PublicacaoDescr>0</ns1:PublicacaoDescr>"},
        CasoMensagem{"TipoDeExecucao",
                     {"UPDATE CADPROLIC SET TIPOEXECUCAO = NULL"},
                     {"Licitação: O \"Tipo de Execução\" do Lote / Item" + Vazio},
                     "<ns1:TipoExecucao>0</ns1:TipoExecucao>"},
        CasoMensagem{"DataDaCotacao",
                     {"UPDATE FCADORC SET DATA_PREENCHIMENTO = NULL"},
                     {"Licitação: A \"Data da Cotação\"" + Vazio},
                     "<ns1:DtOrcamento>0001-01-01</ns1:DtOrcamento>"},
        CasoMensagem{"FornecedorEstrangeiroSemDocumento",
                     {"UPDATE DESFOR SET ESTRANGEIRO_DOC = ' ' WHERE CODIF = 7", "UPDATE VCADORC SET CODIF = 7",
                      "UPDATE FCADORC SET CODIF = 7"},
                     {"Licitação: Rever o cadastro do fornecedor com código \"7\", não informado o \"Documento "
                      "Estrangeiro\" para o Processo Licitatório: "},
                     "<ns1:OutroDoc>0</ns1:OutroDoc>"},
        CasoMensagem{"JustificativaDoObjeto",
                     {Lic + "JUSTIFCONTRATACAOTCE = NULL"},
                     {"Licitação: A \"Justificativa para Contratação\"" + Vazio},
                     "<ns3:JustificativaObj>0</ns3:JustificativaObj>"},
        CasoMensagem{"DescricaoDaPublicacaoVazia",
                     {Publicacao + "'2023-05-03', 'Jornal regional', ' ')"},
                     {"Licitação: O \"Detalhamento da Publicação\" não pode ser vazio para a publicação com código "
                      "\"4\" do Processo Licitatório: "}},
        CasoMensagem{"FornecedorSemTipoNemEstrangeiro",
                     {"UPDATE DESFOR SET CODTIP = '03' WHERE CODIF = 5"},
                     {"Licitação: Rever o cadastro do fornecedor com código \"5\", não se enquadra nos tipos: "
                      "\"CNPJ\", \"CPF\" ou \"Documento Estrangeiro\" para o Processo Licitatório: "},
                     "<ns1:OutroDoc>0</ns1:OutroDoc>"},
        CasoMensagem{"AmostraSemTopico",
                     {Lic + "AMOSTRAS_TCE = 'S'"},
                     {"Licitação: O \"Tópico do Item no Edital (Amostras)\"" + Vazio}},
        CasoMensagem{"AmostraDe21Caracteres",
                     {Lic + "AMOSTRAS_TCE = 'S', AMOSTRAS_TOPICOITEM_TCE = '" + std::string(21, '9') + "'"},
                     {"Licitação: O \"Tópico do Item no Edital (Amostras)\" não pode conter mais que 20 caracteres "
                      "para o Processo Licitatório: "},
                     "<ns3:Amostra><ns1:AmostrasItem>0</ns1:AmostrasItem></ns3:Amostra>"},
        CasoMensagem{"PerguntaDeTI",
                     {Lic + "TIPOOBJETOTCE = 'Compras e Serviços de TI', COMPTI_FINALIDADE_TCE = 'S',"
                            " COMPTI_COMPATIBLIDADE_TCE = 'S', COMPTI_SUBSTITUICAO_TCE = 'S', COMPTI_MARCAS_TCE = 'S',"
                            " COMPTI_DESCTECNICA_TCE = 'S', COMPTI_SOFTWARE_TCE = 'S', COMPTI_MANUAIS_TCE = 'S'"},
                     {"Licitação: \"Compras e Serviços de TI - Consta no pedido a exigência de certificação ou "
                      "homologação da ANATEL\"" +
                      Vazio},
                     "<ns3:CertificadoANATEL>N</ns3:CertificadoANATEL>"},
        CasoMensagem{"ObraSemTipo",
                     {Obra, Local + "'-23,1', '-46,2')"},
                     {"Licitação: Identifique o tipo de obra ou serviço de engenharia do Lote / Item para o Processo "
                      "Licitatório: "},
                     "</ns1:ClassificacaoEconomica><ns1:LocalizacaoObra>"},
        CasoMensagem{"ObraSemLocal",
                     {Obra, TipoDeObra},
                     {"Licitação: Informe a Localizações de Obras ou Serviços de Engenharia (Lote / Item) para o "
                      "Processo Licitatório: "},
                     "</ns1:TipoObraServicoEng><ns1:OrcamentoLoteSim>"},
        // A lone sign used to pass the emptiness test and be written "0000000" without a message.
        CasoMensagem{"SinalSozinhoNaLatitudePassavaComoCoordenada",
                     {Obra, TipoDeObra, Local + "'-', '-46,2')"},
                     {Coordenadas},
                     "<ns1:Latitude>0</ns1:Latitude><ns1:Longitude>0</ns1:Longitude>"},
        CasoMensagem{"ObraSemCotacao",
                     {Obra, TipoDeObra, Local + "'-23,1', '-46,2')", "DELETE FROM VCADORC"},
                     {"Licitação: O item \"1\" não possuí cotação informada para o Processo Licitatório: "},
                     "</ns1:LocalizacaoObra><ns1:OrcamentoLoteNao>N</ns1:OrcamentoLoteNao></ns3:Lote>"},
        CasoMensagem{
            "PrazoDaVisitaQueNaoCabiaEraEscritoCortado",
            {Obra, TipoDeObra, Local + "'-23,1', '-46,2')",
             Lic + "VISITATEC_TCE = 'S', VISITATEC_QTDEMP_TCE = '3', VISITATEC_TOPICOITEM_TCE = '7',"
                   " VISITATEC_PRAZO_TCE = '9999999999', VISITATEC_CURRICULO_TCE = 'S', VISITATEC_CREA_TCE = 'N'"},
            {"Licitação: O \"Prazo (em dias) para a realização da visita técnica\"" + Vazio},
            "<ns1:VTecPrazoEmDias>0</ns1:VTecPrazoEmDias>"},
        CasoMensagem{"VisitaSemPrazo",
                     {Obra, TipoDeObra, Local + "'-23,1', '-46,2')",
                      Lic + "VISITATEC_TCE = 'S', VISITATEC_QTDEMP_TCE = '3', VISITATEC_TOPICOITEM_TCE = '7',"
                            " VISITATEC_CURRICULO_TCE = 'S', VISITATEC_CREA_TCE = 'N'"},
                     {"Licitação: O \"Prazo (em dias) para a realização da visita técnica\"" + Vazio},
                     "<ns1:VTecPrazoEmDias>0</ns1:VTecPrazoEmDias>"}),
    [](const ::testing::TestParamInfo<CasoMensagem>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
