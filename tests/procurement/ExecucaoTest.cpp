#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ContratoTeste.h"
#include "common/LeituraArquivo.h"
#include "support/LeituraXml.h"

namespace audesp::teste {
namespace {

namespace fs = std::filesystem;

// An execution of Ajuste 4000 + n marked for sending, every common answer given.
std::string execucao(int id, int n, const std::string& extras = {}, const std::string& valores = {})
{
    // Extras is glued straight after the last column and valores straight after the last value, so
    // both need a leading comma and must list the same columns in the same order, as in ",
    // HOUVEMEDICAO" with ", 'S'". Giving one without the other makes the INSERT invalid.
    return "INSERT INTO AJUSTE_AUDESP_EXECUCAO (ID, CODAJUSTE, ENVIOU_TCE, SITUACAO, DATAENTREGA, ACORDOCRONOGRAMA,"
           " OBRAPARALISADA, FORMARECEBIMENTO, FORMARECEBIMENTODT, EXISTETERMOASSPARTE, EXISTEVISTORIA,"
           " INEXECUCAOCONTRATO" +
           extras + ") VALUES (" + std::to_string(id) + ", " + std::to_string(4000 + n) +
           ", 'X', '1', '2023-05-02', 'S', 'N', '2', '2023-05-03', 'S', 'S', 'N'" + valores + ")";
}

// The date is put between quotes, so this helper cannot write a NULL date; a test that needs one
// spells out its own INSERT. Value and annulled amount travel as text and land as bare SQL
// numbers, which keeps cents such as 1000.10 exactly as written.
std::string liquidacao(int pkemp, int numsub, int exec, const std::string& data, const std::string& valor,
                       const std::string& anula = "0")
{
    return "INSERT INTO LIQUIDACAO (PKEMP, NUMSUB, AJUSTEEXEC, DATAE, VADEM, ANULA) VALUES (" + std::to_string(pkemp) +
           ", " + std::to_string(numsub) + ", " + std::to_string(exec) + ", '" + data + "', " + valor + ", " + anula +
           ")";
}

// Type "R" rows are expected among the persons who receive the object and "C" rows among those of
// the measurement. The last argument is raw SQL, so a letter brings its own quotes ("'s'") while
// the default is a real NULL.
std::string pessoa(int exec, const std::string& tipo, const std::string& cpf, const std::string& nome,
                   const std::string& areati = "NULL")
{
    return "INSERT INTO AJUSTE_EXEC_RESP (ID, IDEXEC, TIPORESP, CPF, NOME, CARGO, AREATI) VALUES (-1, " +
           std::to_string(exec) + ", '" + tipo + "', '" + cpf + "', '" + nome + "', 'Fiscal', " + areati + ")";
}

// The name carries no lot or extension: the window shows lot 1 as AUDESP4_EXECUCAO_LT1.XML, and a
// run with nothing to send as AUDESP4_EXECUCAO.XML.
const std::string Base = "AUDESP4_EXECUCAO";
const std::string Esquema = "AUDESP4_EXECUCAO_2021_A.xsd";

class Execucao : public ContratoTeste {
protected:
    // True means that the run left no message, not that a file was written. Tests that expect
    // success assert on it and print the memo when it fails; tests that expect messages call gera
    // directly and compare the memo.
    bool gera11()
    {
        gera({11});
        return tela.memo().empty();
    }
    // Lot 1 is right only while no seeded execution carries an earlier lot; after a lot 7 the
    // caller has to ask for 8.
    std::string le(int lote = 1) { return texto(arquivo(Base, lote)); }
};

// Seeds one execution for each kind of object, plus 4204, whose contract belongs to another
// entity. Only 4201 gets a liquidation, so the first section must end in LiquidacaoDocSimilarSim
// and the other two in LiquidacaoDocSimilarNao.
TEST_F(Execucao, CadaTipoDeObjetoNaSuaSecaoNaOrdemDoModelo)
{
    executa({execucao(4201, 1), execucao(4202, 2), execucao(4203, 3), execucao(4204, 4),
             liquidacao(4101, 1, 4201, "2023-04-01", "100")});
    ASSERT_TRUE(gera11()) << memo();
    ASSERT_TRUE(fs::exists(arquivo(Base, 1)));
    EXPECT_EQ(tela.label(), "AUDESP4_EXECUCAO_LT1.XML");
    // The raw bytes are kept beside the parsed tree because the schema location and the exact tag
    // text are checked as they stand in the file.
    const std::string bytes = LeArquivo(arquivo(Base, 1));
    EXPECT_NE(bytes.find("xsi:schemaLocation=\"http://www.tce.sp.gov.br/audesp/xml/execucao "
                         "file:../execucao/AUDESP4_EXECUCAO_2023_A.XSD\""),
              std::string::npos)
        << bytes;
    LeituraXml xml(le());
    EXPECT_EQ(LeituraXml::nome(xml.raiz()), "ns3:Execucao");
    EXPECT_EQ(xml.texto("ns3:Descritor/ns2:TipoDocumento"), "EXECUCAO");
    EXPECT_EQ(xml.texto("ns3:Descritor/ns2:Entidade"), "1234");
    EXPECT_EQ(xml.texto("ns3:Descritor/ns2:AnoExercicio"), "2023");
    // Item 0 is the descriptor, so three executions make four children and execution i sits at i +
    // 1.
    const auto itens = LeituraXml::filhos(xml.raiz());
    ASSERT_EQ(itens.size(), 4u) << "the execution of entity 2 stays out";
    // These nine elements open each section, in this order. With the single liquidation element
    // added below they make ten, the number that later tests strip before they look at a section's
    // own tail. A new common element has to change those counts too.
    const std::vector<std::string> comum = {"ns3:SituacaoDoAjuste",
                                            "ns3:DataDeEntrega",
                                            "ns3:ExecucaoAcordoCronogramaSim",
                                            "ns3:ObraPublicaEstaParalisadaNao",
                                            "ns3:FormaRecebimento",
                                            "ns3:FormaRecebimentoDt",
                                            "ns3:ExisteTermoAssinadoPelasPartes",
                                            "ns3:ExisteVistoriaComproveAdequacaoObjeto",
                                            "ns3:InexecucaoNao"};
    const struct {
        std::string secao, liquidacao;
    } esperados[] = {{"ns3:ExecucaoComprasServico", "ns3:LiquidacaoDocSimilarSim"},
                     {"ns3:ExecucaoComprasServicoTI", "ns3:LiquidacaoDocSimilarNao"},
                     {"ns3:ExecucaoObrasEngenharia", "ns3:LiquidacaoDocSimilarNao"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(LeituraXml::nomesDosFilhos(itens[i + 1]),
                  (std::vector<std::string>{"ns3:CodigoAjuste", esperados[i].secao}));
        // The code is the year followed by a nine-digit number: i = 0 expects 2023000000001.
        EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(itens[i + 1], "ns3:CodigoAjuste")),
                  "202300000000" + std::to_string(i + 1));
        std::vector<std::string> filhos = comum;
        filhos.push_back(esperados[i].liquidacao);
        EXPECT_EQ(LeituraXml::nomesDosFilhos(LeituraXml::filho(itens[i + 1], esperados[i].secao)), filhos);
    }
    for (const char* trecho : {"<ns3:DataDeEntrega>2023-05-02</ns3:DataDeEntrega>", "<ns3:FormaRecebimento>2<",
                               "<ns3:ExisteVistoriaComproveAdequacaoObjeto>S<", "<ns3:InexecucaoNao>N<"})
        EXPECT_NE(bytes.find(trecho), std::string::npos) << trecho;
    validaContraOEsquema(arquivo(Base, 1), Esquema);

    for (const char* id : {"4201", "4202", "4203"}) {
        const std::string w = std::string(" FROM AJUSTE_AUDESP_EXECUCAO WHERE ID = ") + id;
        EXPECT_EQ(valor("SELECT ENVIOU_TCE" + w), "S");
        EXPECT_EQ(valor("SELECT DTENVIO_TCE" + w), "2023-06-20");
        EXPECT_EQ(valor("SELECT LOTEENVIO_TCE" + w), "1");
    }
    // The execution of the other entity was not in the file, so it has to stay marked; otherwise
    // it would count as sent without having been sent.
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM AJUSTE_AUDESP_EXECUCAO WHERE ID = 4204"), "X");
    // The archive is keyed by the execution's ID alone, with CHAVE2 left NULL. The unfiltered
    // count that follows is also 3, which shows that the liquidation written inside 4201 adds no
    // archive row of its own.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS WHERE TABELA = 'AJUSTE_AUDESP_EXECUCAO' AND CHAVE IN"
                    " ('4201', '4202', '4203') AND CHAVE2 IS NULL AND USUARIO = 'JOAO'"),
              3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS"), 3);
    EXPECT_EQ(arquivados("EXECUCAO", "4202"), 1) << "the viewer finds the file by the execution";
}

// Covers how liquidations become items: amounts of the same commitment and date are added up, a
// zero net amount or an unsent commitment gives no item, and the marks go to the source rows
// rather than to the merged items.
TEST_F(Execucao, LiquidacoesDeUmEmpenhoEDatasNumItemCadaLinhaMarcada)
{
    // Lot 7 on the execution makes the next file lot 8. Commitment 4101 has 1000.10 + 0.20 on one
    // date, which must give 1000.30, then 300 on another date, then 50 less 50 annulled, which
    // leaves nothing. Commitment 4105 was sent and contributes 40.40; 4106 is seeded with
    // ENVIOU_TCE 'N', so its 70 must stay out.
    executa({execucao(4201, 1), "UPDATE AJUSTE_AUDESP_EXECUCAO SET LOTEENVIO_TCE = 7 WHERE ID = 4201",
             "UPDATE AJUSTE_AUDESP_EXECUCAO SET ENVIOU_TCE = 'X'",
             "INSERT INTO DESPES (PKEMP, NEMPG, DATAE, VADEM, FICHA, NUMLIC, ENVIOU_TCE) VALUES"
             " (4105, '9', '2023-02-10', 100, 100, 300, 'S')",
             "INSERT INTO DESPES (PKEMP, NEMPG, DATAE, VADEM, FICHA, NUMLIC, ENVIOU_TCE) VALUES"
             " (4106, '8', '2023-02-11', 100, 100, 300, 'N')",
             liquidacao(4101, 1, 4201, "2023-04-01", "1000.10"), liquidacao(4101, 2, 4201, "2023-04-01", "0.20"),
             liquidacao(4101, 3, 4201, "2023-04-05", "300"), liquidacao(4101, 4, 4201, "2023-04-06", "50", "50"),
             liquidacao(4105, 1, 4201, "2023-04-02", "40.40"), liquidacao(4106, 1, 4201, "2023-04-02", "70")});
    ASSERT_TRUE(gera11()) << memo();
    ASSERT_TRUE(fs::exists(arquivo(Base, 8)));
    LeituraXml xml(le(8));
    const xmlNode* secao = xml.caminho("ns3:ArrayExecucao/ns3:ExecucaoComprasServico");
    ASSERT_NE(secao, nullptr);
    std::vector<std::string> itens;
    // Each item is flattened to commitment number, commitment date, liquidation date and amount,
    // with a blank after each field, which is why the expected strings end in a blank. The numbers
    // 9 and 15 tell numeric order from text order, where "15" would come first.
    for (const xmlNode* item : LeituraXml::filhos(secao))
        if (LeituraXml::nome(item) == "ns3:LiquidacaoDocSimilarSim") {
            std::string linha;
            for (const xmlNode* f : LeituraXml::filhos(item)) linha += LeituraXml::texto(f) + " ";
            itens.push_back(linha);
        }
    // In commitment-number order: 9 before 15; the two liquidations of 15 on 2023-04-01 merged.
    EXPECT_EQ(itens, (std::vector<std::string>{"9 2023-02-10 2023-04-02 40.40 ", "15 2023-03-01 2023-04-01 1000.30 ",
                                               "15 2023-03-01 2023-04-05 300.00 "}));
    // Joins the three sending columns of one liquidation into a single string, so one comparison
    // covers state, date and lot. The key is PKEMP/NUMSUB, as in 4101/2, and a NULL column reads
    // as <NULL>.
    const auto marcada = [&](const std::string& chave) {
        const std::string w = " FROM LIQUIDACAO WHERE PKEMP || '/' || NUMSUB = '" + chave + "'";
        return valor("SELECT ENVIOU_TCE" + w) + " " + valor("SELECT DTENVIO_TCE" + w) + " " +
               valor("SELECT LOTEENVIO_TCE" + w);
    };
    // 4101/1 and 4101/2 share one item in the file, yet both rows must be marked; a row left
    // unmarked would look as if it had never been sent.
    for (const char* chave : {"4101/1", "4101/2", "4101/3", "4105/1"})
        EXPECT_EQ(marcada(chave), "S 2023-06-20 8") << chave;
    EXPECT_EQ(marcada("4101/4"), "<NULL> <NULL> <NULL>") << "wholly annulled";
    EXPECT_EQ(marcada("4106/1"), "<NULL> <NULL> <NULL>") << "commitment not sent";
    EXPECT_EQ(valor("SELECT LOTEENVIO_TCE FROM AJUSTE_AUDESP_EXECUCAO WHERE ID = 4201"), "8");
    // Three sending columns change on the execution and three on each of the four marked
    // liquidations: 3 + 4 * 3 = 15 log rows. The two liquidations left out must add none.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB WHERE TIPO_ACAO = 6"), 3 + 4 * 3);
}

// The conditional elements of the common block: a column's value, the section's kind (300 goods,
// 301 information technology, 302 works) and the element that must come of it, or be absent.
struct CasoComum {
    // Becomes the visible name of the test, so it has to be unique and made of letters, digits or
    // underscores, as GoogleTest demands.
    const char* nome;
    // Serves three uses at once: it picks execution 4200 + tipo, contract 4000 + tipo and the
    // section name, so it must stay within 1 to 3.
    int tipo;
    // The SET list of an UPDATE, without the keyword; it may change several columns at once.
    const char* ajuste;
    // A path below the section. Its first step goes without the ns3: prefix, which the test adds;
    // deeper steps carry their own, as in InexecucaoTotal/ns1:InexecucaoSim.
    const char* elemento;
    // An empty string is a different expectation from nullptr: the element must exist and hold no
    // text.
    const char* valor;  // nullptr: the element is absent
};

// The same column can give different results by kind, so a rule must not be shared between
// sections without checking here. A missing acceptance reason is omitted for goods but written
// empty for information technology. 'NA' for a halted work gives NaoObra for goods and N for the
// other two. An empty form of receipt is absent for goods and "0" for works. Flags are
// case-sensitive: a lower-case 's' for the inspection counts as N.
const CasoComum CasosComuns[] = {
    {"CronogramaVazioDaOBlocoNao", 1, "ACORDOCRONOGRAMA = NULL", "ExecucaoAcordoCronogramaNao/ns1:AcordoCronogramaNao",
     "N"},
    {"CronogramaNaoSemMotivoAceitoEmCompras", 1, "ACORDOCRONOGRAMA = 'N', MOTIVOACEITOADM = ' '",
     "ExecucaoAcordoCronogramaNao/ns1:MotivoAceitoAdministracao", nullptr},
    {"CronogramaNaoComMotivoAceitoVazioEmTI", 2, "ACORDOCRONOGRAMA = 'N'",
     "ExecucaoAcordoCronogramaNao/ns1:MotivoAceitoAdministracao", ""},
    {"CronogramaNaoComMotivo", 3, "ACORDOCRONOGRAMA = 'N', CRONOGRAMAMOTIVO = 'Chuvas'",
     "ExecucaoAcordoCronogramaNao/ns1:AcordoCronogramaNaoMotivo", "Chuvas"},
    {"ObraNaoSeAplicaEmCompras", 1, "OBRAPARALISADA = 'NA'", "ObraPublicaEstaParalisadaNaoObra", "NaoObra"},
    {"ObraNaoSeAplicaEmTIEhNao", 2, "OBRAPARALISADA = 'NA'", "ObraPublicaEstaParalisadaNao", "N"},
    {"ObraNaoSeAplicaEmObrasEhNao", 3, "OBRAPARALISADA = 'NA'", "ObraPublicaEstaParalisadaNao", "N"},
    {"ObraParalisadaComMotivo", 3, "OBRAPARALISADA = 'S', MOTIVOOBRAPARALISADA = 'Falta de verba'",
     "ObraPublicaEstaParalisadaSim/ns1:ObraPublicaMotivoParalisacao", "Falta de verba"},
    {"InexecucaoTotal", 1, "INEXECUCAOCONTRATO = 'S', ABERTPROCADM = '2023-05-10', HOUVESANCAO = 'N'",
     "InexecucaoTotal/ns1:InexecucaoSim", "T"},
    {"InexecucaoTotalComData", 1, "INEXECUCAOCONTRATO = 'S', ABERTPROCADM = '2023-05-10', HOUVESANCAO = 'N'",
     "InexecucaoTotal/ns1:DataAberturaProcedimentoAdministrativo", "2023-05-10"},
    {"InexecucaoParcialSemSancoes", 2, "INEXECUCAOCONTRATO = 'P', ABERTPROCADM = '2023-05-10', HOUVESANCAO = 'S'",
     "InexecucaoParcial/ns1:ExisteAplicacaoSancoes", nullptr},
    {"InexecucaoVaziaEhNao", 3, "INEXECUCAOCONTRATO = NULL", "InexecucaoNao", "N"},
    {"VistoriaMinusculaEhNao", 1, "EXISTEVISTORIA = 's'", "ExisteVistoriaComproveAdequacaoObjeto", "N"},
    {"TermoEmBrancoAusente", 1, "EXISTETERMOASSPARTE = ' '", "ExisteTermoAssinadoPelasPartes", nullptr},
    {"SituacaoVaziaAusente", 2, "SITUACAO = NULL", "SituacaoDoAjuste", nullptr},
    {"EntregaSemDataAusenteEmCompras", 1, "DATAENTREGA = NULL", "DataDeEntrega", nullptr},
    {"RecebimentoVazioEmComprasAusente", 1, "FORMARECEBIMENTO = NULL, FORMARECEBIMENTODT = NULL", "FormaRecebimento",
     nullptr},
    {"RecebimentoSemDataEmTIAusente", 2, "FORMARECEBIMENTODT = NULL", "FormaRecebimentoDt", nullptr},
    {"RecebimentoVazioEmObrasEhZero", 3, "FORMARECEBIMENTO = NULL", "FormaRecebimento", "0"},
};

class ExecucaoComum : public Execucao, public ::testing::WithParamInterface<CasoComum> {};

TEST_P(ExecucaoComum, ElementoDoBlocoComum)
{
    const CasoComum& caso = GetParam();
    // The execution starts with the common answers and the case then overrides its columns. The
    // UPDATE has no WHERE, so it reaches each execution row; that suits a test that inserts just
    // one.
    executa({execucao(4200 + caso.tipo, caso.tipo), std::string("UPDATE AJUSTE_AUDESP_EXECUCAO SET ") + caso.ajuste});
    ASSERT_TRUE(gera11()) << memo();
    // The first entry is a filler, because kinds are numbered from 1.
    static const char* const Secoes[] = {"", "ns3:ExecucaoComprasServico", "ns3:ExecucaoComprasServicoTI",
                                         "ns3:ExecucaoObrasEngenharia"};
    LeituraXml xml(le());
    // Kind 3 with "FormaRecebimento" looks up
    // ns3:ArrayExecucao/ns3:ExecucaoObrasEngenharia/ns3:FormaRecebimento. One execution is seeded,
    // so the path has one array item to match.
    const xmlNode* no = xml.caminho(std::string("ns3:ArrayExecucao/") + Secoes[caso.tipo] + "/ns3:" + caso.elemento);
    if (caso.valor == nullptr) {
        EXPECT_EQ(no, nullptr);
    } else {
        // Stops the test before the node's text is read, since a missing element comes back as a
        // null pointer.
        ASSERT_NE(no, nullptr);
        EXPECT_EQ(LeituraXml::texto(no), caso.valor);
    }
    validaContraOEsquema(arquivo(Base, 1), Esquema);
}

// Names each instance after its case, so a failure shows the rule that broke instead of an index.
INSTANTIATE_TEST_SUITE_P(Casos, ExecucaoComum, ::testing::ValuesIn(CasosComuns),
                         [](const auto& info) { return std::string(info.param.nome); });

// The kind sections' own tails: persons in query order, their digits-only CPF, the upper-case IT
// area, the measurement and the services rendered.
TEST_F(Execucao, PessoasDaSecaoDeTINaOrdemDaConsulta)
{
    // The R and C rows alternate on purpose: each list must pick its own type and still keep the
    // order of insertion. The CPFs come with and without punctuation, and the area flag as 's',
    // 'n', 'S' and NULL.
    executa({execucao(4202, 2,
                      ", TIPOENTREGA, OBJETODEIMPORTADO, PRESTACAOSERVICO, HOUVEMEDICAO, NUMEROMEDICAO,"
                      " DATAMEDICAO, PERCEXECUTADO, SUPRESSAOOBRA",
                      ", '3', 'N', 'S', 'S', 2, '2023-05-20', 12.345, 'A'"),
             pessoa(4202, "R", "123.456.789-09", "ANA", "'s'"), pessoa(4202, "C", "111.222.333-44", "CARLOS", "'n'"),
             pessoa(4202, "R", "98765432100", "BRUNO", "'S'"), pessoa(4202, "C", "555.666.777-88", "DORA", "NULL")});
    ASSERT_TRUE(gera11()) << memo();
    LeituraXml xml(le());
    const xmlNode* ti = xml.caminho("ns3:ArrayExecucao/ns3:ExecucaoComprasServicoTI");
    ASSERT_NE(ti, nullptr);
    std::vector<std::string> nomes = LeituraXml::nomesDosFilhos(ti);
    // Drops the nine common elements and the one LiquidacaoDocSimilarNao, since no liquidation is
    // seeded. With several liquidations the tail would start further on.
    nomes.erase(nomes.begin(), nomes.begin() + 10);
    EXPECT_EQ(nomes,
              (std::vector<std::string>{"ns3:ExecucaoFornecimentoObjetoContratual", "ns3:ObjetoDecorrenteImportacao",
                                        "ns3:ResponsavelRecebimentoTI", "ns3:ResponsavelRecebimentoTI",
                                        "ns3:PrestacaoServicoSim", "ns3:ConferenciaMedicaoSim"}));
    // Renders each person as name=value pairs, so a single comparison checks which elements exist,
    // their order and their text. An element without text shows as "ResponsavelAreaTI= ", which
    // tells it from one that is absent.
    const auto pessoas = [](const xmlNode* pai, const std::string& item) {
        std::vector<std::string> linhas;
        for (const xmlNode* p : LeituraXml::filhos(pai))
            if (LeituraXml::nome(p) == item) {
                std::string linha;
                for (const xmlNode* f : LeituraXml::filhos(p))
                    linha += LeituraXml::nome(f) + "=" + LeituraXml::texto(f) + " ";
                linhas.push_back(linha);
            }
        return linhas;
    };
    EXPECT_EQ(pessoas(ti, "ns3:ResponsavelRecebimentoTI"),
              (std::vector<std::string>{
                  "ns1:CPFResponsavel=12345678909 ns1:Nome=ANA ns1:Cargo=Fiscal ns1:ResponsavelAreaTI=S ",
                  "ns1:CPFResponsavel=98765432100 ns1:Nome=BRUNO ns1:Cargo=Fiscal ns1:ResponsavelAreaTI=S "}));
    const xmlNode* medicao = LeituraXml::filho(ti, "ns3:ConferenciaMedicaoSim");
    std::vector<std::string> campos = LeituraXml::nomesDosFilhos(medicao);
    EXPECT_EQ(campos,
              (std::vector<std::string>{"ns3:NumeroMedicao", "ns3:ConferenciaDt", "ns3:PercentualExecucao",
                                        "ns3:HouveSupressaoObraBensServico", "ns3:ResponsavelRecebimentoMedicaoTI",
                                        "ns3:ResponsavelRecebimentoMedicaoTI"}));
    // 12.345 lies midway between 12.34 and 12.35; the even last digit wins, whereas rounding
    // halves up would give 12.35.
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(medicao, "ns3:PercentualExecucao")), "12.34") << "halves to even";
    // The seeded 'A' is not copied to the file; it must come out as NA.
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(medicao, "ns3:HouveSupressaoObraBensServico")), "NA");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(medicao, "ns3:ConferenciaDt")), "2023-05-20");
    EXPECT_EQ(pessoas(medicao, "ns3:ResponsavelRecebimentoMedicaoTI"),
              (std::vector<std::string>{
                  "ns1:CPFResponsavel=11122233344 ns1:Nome=CARLOS ns1:Cargo=Fiscal ns1:ResponsavelAreaTI=N ",
                  "ns1:CPFResponsavel=55566677788 ns1:Nome=DORA ns1:Cargo=Fiscal ns1:ResponsavelAreaTI= "}));
    EXPECT_EQ(LeituraXml::nomesDosFilhos(LeituraXml::filho(ti, "ns3:PrestacaoServicoSim")),
              std::vector<std::string>{"ns3:PrestacaoServico"});
    validaContraOEsquema(arquivo(Base, 1), Esquema);
}

// For goods and works a person has just CPF, name and post, even when the row has an area flag:
// the goods receiver is seeded with 'S' and the flag must not appear.
TEST_F(Execucao, PessoasDeComprasEObrasSemAreaDeTI)
{
    // Execution 4201 has a C person but its measurement flag is a lower-case 'n', so the section
    // must end in ConferenciaMedicaoNao and list no measurement person beside it. Execution 4203
    // is measured at a whole 100, to check that the percentage still gets two decimals.
    executa({execucao(4201, 1, ", PRESTACAOSERVICO, HOUVEMEDICAO", ", 'N', 'n'"),
             execucao(4203, 3, ", RESPOBRACONTRATO, HOUVEMEDICAO, NUMEROMEDICAO, DATAMEDICAO, PERCEXECUTADO",
                      ", 'S', 'S', 1, '2023-05-21', 100"),
             pessoa(4201, "R", "123.456.789-09", "ANA", "'S'"), pessoa(4201, "C", "111.222.333-44", "CARLOS"),
             pessoa(4203, "C", "555.666.777-88", "DORA")});
    ASSERT_TRUE(gera11()) << memo();
    LeituraXml xml(le());
    const auto itens = LeituraXml::filhos(xml.raiz());
    ASSERT_EQ(itens.size(), 3u);
    const xmlNode* compra = LeituraXml::filho(itens[1], "ns3:ExecucaoComprasServico");
    std::vector<std::string> nomes = LeituraXml::nomesDosFilhos(compra);
    nomes.erase(nomes.begin(), nomes.begin() + 10);
    EXPECT_EQ(nomes, (std::vector<std::string>{"ns3:ResponsavelRecebimento", "ns3:PrestacaoServicoNao",
                                               "ns3:ConferenciaMedicaoNao"}));
    EXPECT_EQ(LeituraXml::nomesDosFilhos(LeituraXml::filho(compra, "ns3:ResponsavelRecebimento")),
              (std::vector<std::string>{"ns1:CPFResponsavel", "ns1:Nome", "ns1:Cargo"}));
    const xmlNode* obra = LeituraXml::filho(itens[2], "ns3:ExecucaoObrasEngenharia");
    nomes = LeituraXml::nomesDosFilhos(obra);
    nomes.erase(nomes.begin(), nomes.begin() + 10);
    // The works tail has the technical staff element and no PrestacaoServico element of either
    // form, unlike goods and information technology.
    EXPECT_EQ(nomes, (std::vector<std::string>{"ns3:ObrasCorpoTecnico", "ns3:ConferenciaMedicaoSim"}));
    EXPECT_EQ(LeituraXml::nomesDosFilhos(LeituraXml::filho(obra, "ns3:ObrasCorpoTecnico")),
              std::vector<std::string>{"ns3:ResponsavelObraCorrespondeContrato"});
    const xmlNode* medicao = LeituraXml::filho(obra, "ns3:ConferenciaMedicaoSim");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(medicao, "ns3:PercentualExecucao")), "100.00");
    EXPECT_EQ(LeituraXml::nomesDosFilhos(LeituraXml::filho(medicao, "ns3:ResponsavelRecebimentoMedicao")),
              (std::vector<std::string>{"ns1:CPFResponsavel", "ns1:Nome", "ns1:Cargo"}));
    validaContraOEsquema(arquivo(Base, 1), Esquema);
}

// A kind of object that is empty, or none of the three texts, stops the run with its message; an
// unknown text no longer keeps the kind of the row before it.
TEST_F(Execucao, TipoDesconhecidoNaoFicaComOTipoDaLinhaAnterior)
{
    // Process 301 gets a text that differs from an accepted one in accent and capital, so the
    // comparison has to be exact; 302 gets blanks, which count as empty. Execution 4201 stays
    // valid and has a liquidation, to show that one bad process holds back the good rows as well.
    executa({execucao(4201, 1), execucao(4202, 2), execucao(4203, 3),
             "UPDATE CADLIC SET TIPOOBJETOTCE = 'Compras e servicos' WHERE NUMLIC = 301",
             "UPDATE CADLIC SET TIPOOBJETOTCE = '  ' WHERE NUMLIC = 302",
             liquidacao(4101, 1, 4201, "2023-04-01", "100")});
    gera({11});
    // Both processes are reported in one run. The unknown text is quoted in its message, while the
    // blank one gets the wording for an empty field.
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{
                  "Licitação: O campo \"Tipo de Objeto do TCE\" (Compras e servicos) não é \"Compras e Serviços\", "
                  "\"Compras e Serviços de TI\" nem \"Obras e Serviços de Engenharia\" para o Processo Licitatório: "
                  "0301/2023",
                  "Licitação: O campo \"Tipo de Objeto do TCE\" não pode ser vazio para o Processo Licitatório: "
                  "0302/2023"}));
    nadaGravado();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AJUSTE_AUDESP_EXECUCAO WHERE ENVIOU_TCE = 'X' AND LOTEENVIO_TCE IS NULL"), 3);
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM LIQUIDACAO WHERE PKEMP = 4101"), "<NULL>");
}

// A date the court requires that is missing names the record and the element, and nothing is
// written or marked; it is never written 1899-12-30.
TEST_F(Execucao, DataExigidaNulaNaoEscreve1899)
{
    // Execution 4203 lacks four dates: receipt, opening of the procedure (needed by 'P'),
    // measurement (needed by HOUVEMEDICAO 'S') and liquidation. The last one has its own INSERT
    // because the helper would quote the NULL.
    executa({execucao(4202, 2), execucao(4203, 3, ", HOUVEMEDICAO", ", 'S'"),
             "UPDATE AJUSTE_AUDESP_EXECUCAO SET DATAENTREGA = NULL WHERE ID = 4202",
             "UPDATE AJUSTE_AUDESP_EXECUCAO SET FORMARECEBIMENTODT = NULL, INEXECUCAOCONTRATO = 'P' WHERE ID = 4203",
             "INSERT INTO LIQUIDACAO (PKEMP, NUMSUB, AJUSTEEXEC, DATAE, VADEM, ANULA) VALUES (4103, 1, 4203, NULL, 10, "
             "0)"});
    gera({11});
    // Messages come execution by execution and, within 4203, in the order of the elements in the
    // section. The delivery date is demanded here for information technology, while the table of
    // common cases lets goods omit it.
    EXPECT_EQ(
        tela.memo(),
        (std::vector<std::string>{
            "Execução: A data \"DataDeEntrega\" não pode ser vazia para a Execução: 4202",
            "Execução: A data \"FormaRecebimentoDt\" não pode ser vazia para a Execução: 4203",
            "Execução: A data \"DataAberturaProcedimentoAdministrativo\" não pode ser vazia para a Execução: 4203",
            "Execução: A data \"LiquidacaoEmpenhoDt\" não pode ser vazia para o Empenho 17 da Execução: 4203",
            "Execução: A data \"ConferenciaDt\" não pode ser vazia para a Execução: 4203"}));
    nadaGravado();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AJUSTE_AUDESP_EXECUCAO WHERE ENVIOU_TCE = 'X'"), 2);
}

// A contract without its number cannot be written: the conversion error reaches the window's handler,
// and nothing is stored.
TEST_F(Execucao, AjusteSemNumeroParaAExecucaoSemGravar)
{
    // Contract 4001 keeps its number, so the run has one execution it could write; the failure on
    // 4002 must still leave that one unwritten and unmarked.
    executa({execucao(4201, 1), execucao(4202, 2), "UPDATE AJUSTE_AUDESP SET NUMAJUSTE = NULL WHERE CODAJUSTE = 4002"});
    // The exception still reaches the caller after the dialog has been shown, so the test has to
    // absorb it before it can look at the dialogs.
    EXPECT_ANY_THROW(gera({11}));
    bool mostrou = false;
    // Only the start of the text is compared, and any of the dialogs may carry it.
    for (const std::string& t : tela.textosDosDialogos()) mostrou = mostrou || t.starts_with("Erro ao Gerar o xml!");
    EXPECT_TRUE(mostrou);
    nadaGravado();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AJUSTE_AUDESP_EXECUCAO WHERE ENVIOU_TCE = 'X'"), 2);
}

// Having nothing to send is a normal result: no message, a single line with the status
// NadaADeclarar, and a file name without a lot.
TEST_F(Execucao, SemExecucaoMarcadaNadaAEnviar)
{
    // The order matters: the UPDATE has no WHERE and runs before 4202 is inserted, so only 4202
    // stays marked. Its contract is then set to 'X' instead of sent, and that alone must keep the
    // execution out.
    executa({execucao(4201, 1), "UPDATE AJUSTE_AUDESP_EXECUCAO SET ENVIOU_TCE = 'S'", execucao(4202, 2),
             "UPDATE AJUSTE_AUDESP SET ENVIOU = 'X' WHERE CODAJUSTE = 4002"});
    gera({11});
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
    ASSERT_EQ(tela.linhas().size(), 1u);
    EXPECT_EQ(tela.linhas()[0].status, StatusArquivo::NadaADeclarar);
    EXPECT_EQ(tela.label(), "AUDESP4_EXECUCAO.XML");
    nadaGravado();
}

// The files of the contract phase are written in the encoding they declare: an accented letter is one
// ISO-8859-1 byte, a curly quote its plain form.
TEST_F(Execucao, ArquivoGravadoNaCodificacaoQueDeclara)
{
    // The reason mixes letters that ISO-8859-1 has with curly quotes that it lacks, so both paths
    // of the conversion are used.
    executa({execucao(4201, 1), "UPDATE AJUSTE_AUDESP_EXECUCAO SET ACORDOCRONOGRAMA = 'N', CRONOGRAMAMOTIVO ="
                                " 'Licitação “deserta”'"});
    ASSERT_TRUE(gera11()) << memo();
    // Read as bytes on purpose: an XML parser would decode the text by the declared encoding and
    // hide what was really stored.
    const std::string bytes = LeArquivo(arquivo(Base, 1));
    EXPECT_TRUE(bytes.starts_with("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")) << bytes.substr(0, 60);
    // \xE7 and \xE3 are the single bytes for ç and ã. A hex escape takes in each hex digit that
    // follows it, so changing the word so that a letter from a to f comes right after one would
    // alter the byte.
    EXPECT_NE(bytes.find("<ns1:AcordoCronogramaNaoMotivo>Licita\xE7\xE3o \"deserta\"</ns1:AcordoCronogramaNaoMotivo>"),
              std::string::npos)
        << bytes;
}

}  // namespace
}  // namespace audesp::teste
