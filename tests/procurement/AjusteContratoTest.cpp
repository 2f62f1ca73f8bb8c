/*
 * Kind 5 of the bid generation, the contracts, is run against the fixture's database, and both the
 * XML it writes and the marks it leaves in the tables are checked. A test first changes rows with
 * executa, then runs the kind, then reads the file or queries the tables, so the SQL has to come
 * before the run. geraLinha answers true when the run logged lines. The two parametrised suites
 * repeat that path with a list of small data changes and compare a few values of the contracts.
 */
#include <gtest/gtest.h>

#include "AjusteTeste.h"
#include "common/LeituraArquivo.h"
#include "common/Texto.h"
#include "procurement/GeraAjuste.h"
#include "procurement/TiposLicitacao.h"
#include "support/LeituraXml.h"
#include "xml/tribunal/AUDESP4_AJUSTE_2021_A.h"

namespace audesp::teste {
namespace {

using Nomes = std::vector<std::string>;

class AjusteContrato : public AjusteTeste {
protected:
    // The number after LT is the lot. With the fixture's own rows the run gets lot 1, while a
    // stored lot of 16 makes it LT17, so a test that adds sent instruments can't use this name.
    const std::string Arquivo = "AUDESP4_0_AJUSTE_CONTRATO_LT1.XML";
};

// One run over the unchanged fixture is checked from the root element down to the database marks.
// The first contract has the optional parts filled in, the second one leaves them out, so both
// sides of each choice are seen in a single document.
TEST_F(AjusteContrato, EscreveOsContratosNaOrdemDoModeloEMarcaTudoNumaTransacao)
{
    // A logged line means that no file was written, so the test stops here and shows the first
    // line. The check for an empty memo comes first because indexing an empty vector is undefined.
    ASSERT_FALSE(geraLinha(5)) << (tela.memo().empty() ? "" : tela.memo()[0]);
    // The qualified call is needed: the new variable has the same name and is already in scope in
    // its own initialiser, where it would hide the inherited method.
    const std::string texto = AjusteTeste::texto(Arquivo);
    LeituraXml xml(texto);
    ASSERT_NE(xml.raiz(), nullptr);
    EXPECT_EQ(LeituraXml::nome(xml.raiz()), "ns3:Ajuste");
    // The document names the 2023_A schema although it is built with the classes of the 2021_A
    // header. The schema validation further down uses the 2023_A file too.
    EXPECT_NE(texto.find("xsi:schemaLocation=\"http://www.tce.sp.gov.br/audesp/xml/ajuste "
                         "file:../ajuste/AUDESP4_AJUSTE_2023_A.XSD\""),
              std::string::npos);
    EXPECT_NE(texto.find("<ns2:AnoExercicio>2023</ns2:AnoExercicio>"), std::string::npos);
    EXPECT_NE(texto.find("<ns2:TipoDocumento>AJUSTE</ns2:TipoDocumento>"), std::string::npos);
    // Only the instrument of the sent bid.
    ASSERT_EQ(LeituraXml::nomesDosFilhos(xml.raiz()), (Nomes{"ns3:Descritor", "ns3:ArrayAjuste"}));
    const xmlNode* instrumento = LeituraXml::filho(xml.raiz(), "ns3:ArrayAjuste");
    // The instrument holds the mark of the own body, the bid code and then one element for each
    // contract. The whole list is compared, so an additional, missing or moved child fails.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(instrumento),
              (Nomes{"ns3:LicitacaoProprioOrgaoSim", "ns3:CodigoLicitacao", "ns3:Contrato", "ns3:Contrato"}));
    EXPECT_EQ(textoDe(instrumento, "ns3:CodigoLicitacao"), "202300012345");

    // The indexes 2 and 3 used below count all children: the mark and the bid code take 0 and 1. A
    // new element before the contracts would shift both.
    const auto contratos = LeituraXml::filhos(instrumento);
    const xmlNode* primeiro = contratos[2];
    // Order and repetition both matter here. A repeated name stands for several rows, such as the
    // two lots and the two signers of the contracting side, and names ending in Sim show which
    // branch of a choice was taken.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(primeiro), (Nomes{"ns3:CodigoAjuste",
                                                           "ns3:NumeroLotes",
                                                           "ns3:NumeroLotes",
                                                           "ns3:NumContrato",
                                                           "ns3:AnoContrato",
                                                           "ns3:ValorContrato",
                                                           "ns3:ObjetoContrato",
                                                           "ns3:Quantidade",
                                                           "ns3:UnidadeMedida",
                                                           "ns3:CNPJ",
                                                           "ns3:NomeRazaoSocial",
                                                           "ns3:ClausulasFinanceira",
                                                           "ns3:ClassificacaoEconomica",
                                                           "ns3:NotaEmpenho",
                                                           "ns3:ExigenciaGarantiaSim",
                                                           "ns3:ClausulasPenaisSim",
                                                           "ns3:GestorDoContratoSim",
                                                           "ns3:VigenciaPorData",
                                                           "ns3:AssinaturaDt",
                                                           "ns3:PublicacaoExtratoContrato",
                                                           "ns3:TermoCienciaContratantes",
                                                           "ns3:TermoCienciaContratantes",
                                                           "ns3:TermoCienciaContratados"}));
    // The texts show how characters are dropped: the dash in the object had a blank on each side,
    // and both stay, hence the two blanks after A4. The quantity is a count of products written
    // with two decimals, not a sum of their amounts.
    const std::vector<std::pair<std::string, std::string>> valores = {
        {"ns3:CodigoAjuste", "2023000001"},
        {"ns3:NumContrato", "0001"},
        {"ns3:AnoContrato", "2023"},
        {"ns3:ValorContrato", "1234.50"},
        // The typographic quotes and the dash go, the apostrophe becomes a blank.
        {"ns3:ObjetoContrato", "Fornecimento de papel A4  resmas d agua"},
        {"ns3:Quantidade", "2.00"},
        {"ns3:UnidadeMedida", "ITEM/SERVICO"},
        {"ns3:CNPJ", "12345678000199"},
        // In the clauses the apostrophe stays, in its plain form in the ISO-8859-1 file.
        {"ns3:ClausulasFinanceira", "Pagamento em 30 dias  conta's"},
        {"ns3:AssinaturaDt", "2023-04-01"},
    };
    // Appending the element name tells which entry of the table failed, since all of them share
    // this one assertion.
    for (const auto& [nome, valor] : valores) EXPECT_EQ(textoDe(primeiro, nome), valor) << nome;
    // Inside this element the children carry the ns1 prefix, not ns3. The helpers are given the
    // prefixed name, so a lookup has to use the prefix of that level.
    const xmlNode* classificacao = LeituraXml::filho(primeiro, "ns3:ClassificacaoEconomica");
    EXPECT_EQ(textoDe(classificacao, "ns1:TipoClassificacaoEconomica"), "2");
    EXPECT_EQ(textoDe(classificacao, "ns1:CodigoClassificacaoEconomica"), "33903016");
    const xmlNode* nota = LeituraXml::filho(primeiro, "ns3:NotaEmpenho");
    EXPECT_EQ(LeituraXml::nomesDosFilhos(nota),
              (Nomes{"ns1:NumNotaEmpenho", "ns1:NotaEmpenhoDt", "ns1:NotaEmpenhoValor", "ns1:FonteRecursos"}));
    EXPECT_EQ(textoDe(nota, "ns1:NotaEmpenhoValor"), "1000.00");
    EXPECT_EQ(textoDe(nota, "ns1:FonteRecursos"), "5");
    const xmlNode* garantia = LeituraXml::filho(primeiro, "ns3:ExigenciaGarantiaSim");
    // The amount and the percentage are independent inputs: 61.73 is about 5 percent of 1234.50,
    // while the percentage expected below is 2.12. Neither may be worked out from the other.
    EXPECT_EQ(textoDe(garantia, "ns3:ValorGarantia"), "61.73");
    // 2.125 goes to the even neighbour.
    EXPECT_EQ(textoDe(garantia, "ns3:ValorGarantiaPercentualContrato"), "2.12");
    // The manager is the responsible of the highest code.
    const xmlNode* gestor = LeituraXml::filho(primeiro, "ns3:GestorDoContratoSim");
    EXPECT_EQ(textoDe(gestor, "ns3:GestorCPF"), "11144477735");
    EXPECT_EQ(textoDe(gestor, "ns3:GestorCargo"), "Secretária de Administração");
    const xmlNode* publicacao = LeituraXml::filho(primeiro, "ns3:PublicacaoExtratoContrato");
    EXPECT_EQ(textoDe(publicacao, "ns1:VeiculoPublicacao"), "7");
    EXPECT_EQ(textoDe(publicacao, "ns1:PublicacaoData"), "2023-04-05");
    // A blank e-mail is left out; the signature flag is upper-cased.
    const xmlNode* assinante = LeituraXml::filho(primeiro, "ns3:TermoCienciaContratantes");
    EXPECT_EQ(LeituraXml::nomesDosFilhos(assinante),
              (Nomes{"ns1:CPF", "ns1:Nome", "ns1:EmailProfissional", "ns1:AssinouContrato"}));
    EXPECT_EQ(textoDe(assinante, "ns1:AssinouContrato"), "S");

    // The second contract has none of the optional parts. Four of them are still stated, by an
    // element ending in Nao with the value N.
    const xmlNode* segundo = contratos[3];
    for (const auto& [nome, valor] :
         std::vector<std::pair<std::string, std::string>>{{"ns3:Quantidade", "1.00"},
                                                          {"ns3:UnidadeMedida", "SERVICO"},
                                                          {"ns3:ExigenciaGarantiaNao", "N"},
                                                          {"ns3:ClausulasPenaisNao", "N"},
                                                          {"ns3:GestorDoContratoNao", "N"},
                                                          {"ns3:PublicacaoExtratoContratoNao", "N"}})
        EXPECT_EQ(textoDe(segundo, nome), valor) << nome;
    // The financial clauses have no such negative form, so a contract without them has no element
    // at all, not an empty one.
    EXPECT_EQ(LeituraXml::filho(segundo, "ns3:ClausulasFinanceira"), nullptr);
    const xmlNode* notaDoSegundo = LeituraXml::filho(segundo, "ns3:NotaEmpenho");
    EXPECT_EQ(textoDe(notaDoSegundo, "ns1:NotaEmpenhoValor"), "400.00");
    EXPECT_EQ(textoDe(notaDoSegundo, "ns1:FonteRecursos"), "110");

    // The validation takes the file on disk and covers the types and the order of all elements,
    // including those without an assertion of their own.
    validaContraOEsquema(arquivo(Arquivo), "AUDESP4_AJUSTE_2023_A.xsd");

    // These are the notes of the two contracts. Both get the same lot as the file name, and the
    // type C, where the run of kind 6 marks its note with E.
    for (const char* pkemp : {"3101", "3102"}) {
        const std::string onde = std::string(" FROM DESPES WHERE PKEMP = ") + pkemp;
        EXPECT_EQ(valor("SELECT ENVIOU_TCE" + onde), "S");
        EXPECT_EQ(valor("SELECT ENVIO_TIPO_TCE" + onde), "C");
        EXPECT_EQ(valor("SELECT LOTEENVIO_TCE" + onde), "1");
        // A fixed day is expected, so the date must come from the fixture's data and not from the
        // machine's clock.
        EXPECT_EQ(valor("SELECT DTENVIO_TCE" + onde), "2023-06-20");
    }
    // The instrument is marked in its own table besides its notes. The lot stored here also counts
    // when the next run picks its number.
    EXPECT_EQ(valor("SELECT ENVIOU FROM AJUSTE_AUDESP WHERE CODAJUSTE = 3001"), "S");
    EXPECT_EQ(valor("SELECT DTENVIO FROM AJUSTE_AUDESP WHERE CODAJUSTE = 3001"), "2023-06-20");
    EXPECT_EQ(valor("SELECT LOTEENVIO_TCE FROM AJUSTE_AUDESP WHERE CODAJUSTE = 3001"), "1");
    // The other kinds and the instrument of the unsent bid stay selected.
    EXPECT_EQ(valor("SELECT ENVIOU FROM AJUSTE_AUDESP WHERE CODAJUSTE = 3002"), "X");
    EXPECT_EQ(valor("SELECT ENVIOU FROM AJUSTE_AUDESP WHERE CODAJUSTE = 3003"), "X");
    // This note belongs to instrument 3002, which kind 6 sends, so a contract run must leave it as
    // it was.
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM DESPES WHERE PKEMP = 3103"), "X");
    // The archive row is keyed by the instrument's code as text, and its content is searched for
    // the code of the first contract. CONTAINING is Firebird's search for a part of a text.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS WHERE TABELA = 'AJUSTE_AUDESP' AND CHAVE = '3001'"
                    " AND ARQUIVO CONTAINING '2023000001'"),
              1);
    // One row is kept for the instrument although it holds two contracts.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB WHERE USUARIO = 'JOAO'"), 11);
    // The run's boxes are not the bid documents' ones.
    EXPECT_TRUE(tela.dialogos.empty());
}

// A document of an empty kind tag was written in Windows-1252 while its declaration named
// ISO-8859-1: its bytes are ISO-8859-1 now, the typographic characters in their plain forms.
TEST_F(AjusteContrato, ArquivoDeTipoVazioEraWindows1252DeclaradoLatin1)
{
    // The clause mixes both sorts of characters: curly quotes and an en dash, which ISO-8859-1
    // lacks, and an accented o, which it has.
    executa(
        {"UPDATE CONTRATOS SET CLAUPENAL = 'Multa \u201Cmorat\u00F3ria\u201D \u2013 10%' WHERE CODIGO = '0001/2023'"});
    ASSERT_FALSE(geraLinha(5)) << (tela.memo().empty() ? "" : tela.memo()[0]);
    // The raw bytes are read because the encoding itself is under test; a parser would already
    // have decoded them.
    const std::string bytes = LeArquivo(arquivo(Arquivo));
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix.
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", 0), 0u);
    // The quotes vanish, the dash leaves its two blanks, and the accented o is the single byte F3.
    // The hex escape ends there because the next letter, r, is no hex digit; a letter from a to f
    // would be taken into it.
    EXPECT_NE(bytes.find("<ns3:ClausulasPenaisSim>Multa morat\xF3ria  10%</ns3:ClausulasPenaisSim>"),
              std::string::npos);
    EXPECT_NE(bytes.find("conta's"), std::string::npos);
    // Windows-1252 keeps its typographic characters in 0x80 to 0x9F, where ISO-8859-1 has control
    // codes. The cast to unsigned is needed because a signed char is negative for these bytes and
    // would never fall in the range.
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        EXPECT_FALSE(b >= 0x80 && b <= 0x9F) << "byte " << static_cast<int>(b);
    }
}

// The bid of another body: its municipality and body codes instead of the own-body mark, and the
// other body's bid code.
TEST_F(AjusteContrato, LicitacaoDeOutroOrgao)
{
    executa({"UPDATE CADLIC SET OUTRORGAO_CARONA_RP = 'S', CODSIAFI_CARONA_RP = '62.91', CODUG_CARONA_RP = '4321',"
             " CODTCE_CARONA_RP = 202300077777 WHERE NUMLIC = 1"});
    ASSERT_FALSE(geraLinha(5)) << (tela.memo().empty() ? "" : tela.memo()[0]);
    LeituraXml xml(AjusteTeste::texto(Arquivo));
    const xmlNode* instrumento = LeituraXml::filho(xml.raiz(), "ns3:ArrayAjuste");
    const xmlNode* outro = LeituraXml::filho(instrumento, "ns3:LicitacaoProprioOrgaoNao");
    ASSERT_NE(outro, nullptr);
    EXPECT_EQ(LeituraXml::filho(instrumento, "ns3:LicitacaoProprioOrgaoSim"), nullptr);
    // The municipality code loses its dot on the way, 62.91 becoming 6291, while the body code is
    // taken unchanged.
    EXPECT_EQ(textoDe(outro, "ns1:Municipio"), "6291");
    EXPECT_EQ(textoDe(outro, "ns1:Entidade"), "4321");
    // The fixture's own bid code, 202300012345, must give way to the code stored for the other
    // body.
    EXPECT_EQ(textoDe(instrumento, "ns3:CodigoLicitacao"), "202300077777");
    validaContraOEsquema(arquivo(Arquivo), "AUDESP4_AJUSTE_2023_A.xsd");
}

TEST_F(AjusteContrato, OLoteSegueOMaiorDaTabelaDosInstrumentos)
{
    // The added row is already sent, so it is not written again, but its lot takes part in the
    // maximum: 16 gives 17 for this run.
    executa({"INSERT INTO AJUSTE_AUDESP (CODAJUSTE, NLICITACAO, EMPRESA, INSTRUMENTO, ENVIOU, LOTEENVIO_TCE)"
             " VALUES (3999, 1, 2, 'C', 'S', 16)"});
    ASSERT_FALSE(geraLinha(5));
    EXPECT_TRUE(std::filesystem::exists(arquivo("AUDESP4_0_AJUSTE_CONTRATO_LT17.XML")));
    EXPECT_EQ(valor("SELECT LOTEENVIO_TCE FROM DESPES WHERE PKEMP = 3101"), "17");
}

TEST_F(AjusteContrato, SemInstrumentoSelecionadoNadaEscreveNemMarca)
{
    // No instrument stays selected once all are marked as sent. That is no error: the run logs
    // nothing, and its single step line ends as nothing to declare with a count of 0.
    executa({"UPDATE AJUSTE_AUDESP SET ENVIOU = 'S'"});
    ASSERT_FALSE(geraLinha(5));
    EXPECT_TRUE(std::filesystem::is_empty(saida()));
    EXPECT_TRUE(tela.memo().empty());
    ASSERT_EQ(tela.quantidadeLinhas(), 1);
    EXPECT_EQ(tela.linha(0).status, StatusArquivo::NadaADeclarar);
    EXPECT_EQ(tela.linha(0).registros, "0");
}

// A contract without items: unit CONTRATO and quantity 1.00 beside the missing-items message (the
// document is read as the fill left it, since a run with a message writes no file).
TEST_F(AjusteContrato, ContratoSemItensEhUmContrato)
{
    executa({"DELETE FROM CONTRATOSITEMLICIT WHERE CONTRATO = '0002/2023'"});
    // This is a copy, so replacing its fill step doesn't touch the shared table. Index 5 is the
    // same number that geraLinha takes.
    TipoLicitacao lido = TiposLicitacao()[5];
    // The lambda captures nothing and can still reach a static. The list has to be emptied because
    // a static keeps its content if the test is repeated in the same process.
    static std::vector<std::string> quantidades;
    quantidades.clear();
    // The real fill runs first, then the quantities are read from the filled tree, while it is
    // still at hand.
    lido.preenche = [](PreenchimentoLicitacao& registro) {
        PreencheAjusteContrato(registro);
        auto contratos =
            registro.raiz()->As<AUDESP4_AJUSTE_2021_A::TXMLAjuste>()->GetArrayAjuste()->Item(0)->GetContrato();
        for (int i = 0; i < contratos->Count(); ++i)
            quantidades.push_back(contratos->Item(i)->GetQuantidade() + " " + contratos->Item(i)->GetUnidadeMedida());
    };
    // The generator is driven directly, since geraLinha takes a number and could not be given the
    // changed copy.
    GeradorLicitacao gerador(lido, *dados);
    gerador.gera(contexto(), *ponte);
    EXPECT_TRUE(gerador.erro());
    // The first contract keeps its products and values, so the fallback touches the contract
    // without items alone.
    EXPECT_EQ(quantidades, (std::vector<std::string>{"2.00 ITEM/SERVICO", "1.00 CONTRATO"}));
    EXPECT_EQ(tela.memo().front(), "Contrato: Não foi informando nenhum item para o Contrato. - Contrato: 0002/2023");
}

// The unit and quantity of a contract by the kinds of its products ("0001/2023").
struct CasoQuantidade {
    // The name becomes part of the test's name, so it must be unique in the suite and made of
    // letters, digits or underscores, as GoogleTest asks.
    const char* nome;
    // An empty list leaves the fixture's rows as they are.
    std::vector<std::string> sql;
    const char* quantidade;
    const char* unidade;
};

// The parameter interface is added beside the fixture because the fixture is already a test class;
// TestWithParam would bring in a second test base.
class QuantidadeDoContrato : public AjusteContrato, public ::testing::WithParamInterface<CasoQuantidade> {};

TEST_P(QuantidadeDoContrato, PelosTiposDosProdutos)
{
    executa(GetParam().sql);
    ASSERT_FALSE(geraLinha(5)) << (tela.memo().empty() ? "" : tela.memo()[0]);
    const std::string texto = AjusteTeste::texto(Arquivo);
    // The value is searched together with its tags, so 2.00 can't match inside a longer number.
    EXPECT_NE(texto.find(std::string("<ns3:Quantidade>") + GetParam().quantidade + "</ns3:Quantidade>"),
              std::string::npos);
    EXPECT_NE(texto.find(std::string("<ns3:UnidadeMedida>") + GetParam().unidade + "</ns3:UnidadeMedida>"),
              std::string::npos);
}

// A product without a type counts as an item, so clearing the types turns ITEM/SERVICO into ITEM.
// The last case adds a third row that has no amount, and the quantity still goes from 2.00 to
// 3.00.
INSTANTIATE_TEST_SUITE_P(
    Contrato, QuantidadeDoContrato,
    ::testing::Values(CasoQuantidade{"servicos", {"UPDATE CADEST SET TIPOPRO = 'S'"}, "2.00", "SERVICO"},
                      CasoQuantidade{"produtosSemTipo", {"UPDATE CADEST SET TIPOPRO = NULL"}, "2.00", "ITEM"},
                      CasoQuantidade{"ambos", {}, "2.00", "ITEM/SERVICO"},
                      CasoQuantidade{"tresProdutos",
                                     {"UPDATE CADEST SET TIPOPRO = NULL",
                                      "INSERT INTO CONTRATOSITEMLICIT (CONTRATO, CADPRO, ITEM) VALUES ('0001/2023', "
                                      "'001', 1)"},
                                     "3.00",
                                     "ITEM"}),
    [](const ::testing::TestParamInfo<CasoQuantidade>& info) { return std::string(info.param.nome); });

// One value of the first contract ("0001/2023") after a change of its data.
struct CasoValor {
    const char* nome;
    std::string sql;
    const char* elemento;
    // A std::string, because some expected values are built at run time, such as the text of 1000
    // letters.
    std::string valor;
};

class ValorDoContrato : public AjusteContrato, public ::testing::WithParamInterface<CasoValor> {};

TEST_P(ValorDoContrato, ComoOTribunalPede)
{
    executa({GetParam().sql});
    ASSERT_FALSE(geraLinha(5)) << (tela.memo().empty() ? "" : tela.memo()[0]);
    LeituraXml xml(AjusteTeste::texto(Arquivo));
    const xmlNode* contrato = LeituraXml::filho(LeituraXml::filho(xml.raiz(), "ns3:ArrayAjuste"), "ns3:Contrato");
    EXPECT_EQ(textoDe(contrato, GetParam().elemento), GetParam().valor);
}

// The leading blank separates the clause from the statement it is appended to.
const std::string Primeiro = " WHERE CODIGO = '0001/2023'";

// A filled CONTRATO_XML wins over the number taken from 0001/2023, but one made of blanks does not
// count. The object is cut from 1200 to 1000 characters. CODTIP 02 selects the CPF, reduced to its
// digits, and 03 without either document falls back to the supplier's code, 5.
INSTANTIATE_TEST_SUITE_P(
    Contrato, ValorDoContrato,
    ::testing::Values(CasoValor{"numeroDoXmlPrimeiro", "UPDATE CONTRATOS SET CONTRATO_XML = '77'" + Primeiro,
                                "ns3:NumContrato", "77"},
                      CasoValor{"numeroDoXmlEmBrancoNaoConta", "UPDATE CONTRATOS SET CONTRATO_XML = '  '" + Primeiro,
                                "ns3:NumContrato", "0001"},
                      CasoValor{"objetoCortadoEmMil",
                                "UPDATE CONTRATOS SET OBJETO_COMPLETO = '" + std::string(1200, 'x') + "'" + Primeiro,
                                "ns3:ObjetoContrato", std::string(1000, 'x')},
                      CasoValor{"pessoaFisicaSoComDigitos",
                                "UPDATE DESFOR SET CODTIP = '02', DOC_XML = '123.456.789-09' WHERE CODIF = 5",
                                "ns3:CPF", "12345678909"},
                      CasoValor{"semDocumentoOCodigoDoFornecedor",
                                "UPDATE DESFOR SET CODTIP = '03', DOC_XML = NULL, INSMF = NULL WHERE CODIF = 5",
                                "ns3:OutroDoc", "5"}),
    [](const ::testing::TestParamInfo<CasoValor>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
