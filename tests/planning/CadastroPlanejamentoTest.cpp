/*
 * Tests the road from stored laws, decrees, programs, goals and actions to the XML files of the
 * planning registry and the log lines. SetUp stores a small registry; a test changes single rows
 * with SQL, calls gera with a package, a quadrimester index and items, then reads the file through
 * xml and leis and the log through noMemo. Some tests call PREPARA_LEGISLACAO directly, to see the
 * laws of a period without a file. Parameterised tests cover invalid law dates and action texts.
 * Incomplete data is logged and the file still written, while a cancel leaves none.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PlanejamentoTeste.h"
#include "data/Valores.h"
#include "planning/ConsultasCadastroPlanejamento.h"
#include "planning/GeradorCadastroPlanejamento.h"
#include "run/RotuloTemporario.h"
#include "support/Arquivos.h"
#include "support/LeituraXml.h"
#include "support/PastaTemporaria.h"
#include "xml/EscritorXsd.h"
#include "xml/ValidadorXsd.h"
#include "xml/tribunal/AUDESP_CADASTRO_PLANEJAMENTO_2021_A.h"

namespace audesp::teste {
namespace {

const std::string Base(NamespaceBaseAudesp);
const std::string ArquivoInicial = "AUDESP_CADASTRO_PLANEJAMENTO_INICIAL_2024.XML";
const std::string ArquivoReenvio = "AUDESP_CADASTRO_PLANEJAMENTO_REENVIO.XML";
const std::string Aviso =
    "O não preenchimento da ODS não impede o armazenamento do pacote, entretato, é aconselhável o "
    "preenchimento para os programas necessários para evitar futuros apontamentos do AUDESP!!!";

// The registry of the exercise 2024: the budget law 3300/2023, the LDO 3200/2023 and the plan's law
// 3100/2021 (2022-2025), with their publication and start dates; the amending law 3250/2024 from
// 01.06.2024, which includes program 0004 with its action 2004 and goal 4 (no court code yet).
// Programs 0001 (continued, classified, ODS 3 with goals 1 and 2) and 0002 (annual, goal 2);
// actions 2001 and 2002 with their indicators and units.
class CadastroPlanejamentoTest : public PlanejamentoTeste {
protected:
    void SetUp() override
    {
        PlanejamentoTeste::SetUp();
        conexao().execute("INSERT INTO PARAMORC (LEI, DTLEI, DTPUBLICACAO, DTVIGENCIA) VALUES ('3300', "
                          "'2023-12-10', '2023-12-12', '2024-01-01')");
        lei(1, "PPA", "NV", "3100", Date(2021, 11, 30), Date(2022, 1, 1), 2022);
        // datasDaLei updates a row by its CODLEI, so it has to follow the lei call that inserts
        // it.
        datasDaLei(1, Date(2021, 12, 1), Date(2022, 1, 1));
        lei(3, "LDO", "NV", "3200", Date(2023, 6, 30), std::nullopt);
        datasDaLei(3, Date(2023, 7, 1), Date(2023, 7, 2));
        lei(2, "ALT", "AL", "3250", Date(2024, 5, 20), Date(2024, 6, 1));
        // No VIGINI is stored for the amending law, so the 2024-06-01 that the tests expect as its
        // start comes from the date passed to lei.
        datasDaLei(2, Date(2024, 5, 21), std::nullopt);
        programa(10, "0001", "NV", 1, "P", "GESTÃO ADMINISTRATIVA");
        programa(20, "0002", "NV", 1, "A", "MANUTENÇÃO ANUAL");
        programa(40, "0004", "IN", 2, "P", "NOVO PROGRAMA");
        // This update has no WHERE and must follow the three programa calls to reach them all; a
        // test that needs a program without a classification clears it again. The update of
        // TABPROJATIV below depends on the acao calls in the same way.
        conexao().execute("UPDATE TABPROGRAMA SET CLASSIF = '10'");
        acao({.codacao = 100, .codprog = 10, .codlei = 1});
        acao({.codacao = 200, .codprog = 20, .projativ = "2002", .codlei = 1});
        acao({.codacao = 400, .codprog = 40, .projativ = "2004", .tipoLanc = "IN", .codlei = 2});
        conexao().execute("UPDATE TABPROJATIV SET TIPO = '2', INDICADOR = 'PESSOAS ATENDIDAS', UNIDADE = 'PESSOA'");
        // Goals 1 and 2 carry the court codes 11 and 21, goal 4 none. The differing numbers show
        // in a file whether the court code or the goal's key was written.
        meta(1, 10, 11, "NV", 1);
        meta(2, 20, 21, "NV", 1);
        meta(4, 40, std::nullopt, "IN", 2);
        ods(10, 3, 1);
        ods(10, 3, 2);
    }

    // A missing date is stored as NULL, not skipped, so a call can also clear a date that the row
    // already has.
    void datasDaLei(int codlei, std::optional<Date> publicacao, std::optional<Date> vigencia)
    {
        conexao().execute("UPDATE PPA_CADASTRO SET DTPUBL = :P, VIGINI = :V WHERE CODLEI = :C",
                          db::Params{{"P", publicacao ? db::Value{*publicacao} : db::Value{}},
                                     {"V", vigencia ? db::Value{*vigencia} : db::Value{}},
                                     {"C", std::int64_t{codlei}}});
    }
    void ods(int codprog, int codods, int meta)
    {
        conexao().execute(
            "INSERT INTO PPA_PROGODS (CODPROG, CODODS, CODMETAODS) VALUES (:P, :O, :M)",
            db::Params{{"P", std::int64_t{codprog}}, {"O", std::int64_t{codods}}, {"M", std::int64_t{meta}}});
    }
    // dtlan is the date that the laws of a period show as the decree's start, and publicacao its
    // optional publication date. The history ends in the decree's number, so a description found
    // in a file can be traced to its decree.
    void decreto(int decreto, const std::string& numero, const Date& dtlan, const std::string& lei, const Date& dtlei,
                 const std::optional<Date>& publicacao)
    {
        conexao().execute("INSERT INTO CADDECRETO (DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, DATAPUB, HISTORICO) VALUES "
                          "(:D, :N, :L, :LEI, :DTLEI, :P, :H)",
                          db::Params{{"D", std::int64_t{decreto}},
                                     {"N", numero},
                                     {"L", dtlan},
                                     {"LEI", lei},
                                     {"DTLEI", dtlei},
                                     {"P", publicacao ? db::Value{*publicacao} : db::Value{}},
                                     {"H", "CRÉDITO SUPLEMENTAR " + numero}});
    }
    // A null reenvio stores NULL, which leaves the record out of the resend. The dates are fixed,
    // so the records of a test differ by number, year and type.
    void legislacao(const std::string& numero, const std::string& ano, const std::string& tipo, const char* reenvio)
    {
        conexao().execute("INSERT INTO LEGIS_AUDESP (NUMERO, ANO, TIPO, DTPUBL, DTVIGE, DESCRICAO, REENVIO, "
                          "TIPOREENVIO) VALUES (:N, :A, :T, '2024-02-01', '2024-02-02', 'LEI REENVIADA', :R, 'I')",
                          db::Params{{"N", numero},
                                     {"A", ano},
                                     {"T", tipo},
                                     {"R", reenvio ? db::Value{std::string(reenvio)} : db::Value{}}});
    }

    // A run of the registry items alone.
    void gera(int pacote, int quadrimestre, std::vector<int> itens)
    {
        executa({pacote, quadrimestre, std::move(itens)});
    }
    LeituraXml xml(const std::string& nome) { return LeituraXml(DocumentoGravado(pastaXml() / nome)); }
    bool existe(const std::string& nome) { return std::filesystem::exists(pastaXml() / nome); }
    static std::vector<xmlNode*> filhos(xmlNode* no, const std::string& nome)
    {
        std::vector<xmlNode*> lista;
        for (xmlNode* f : LeituraXml::filhos(no))
            if (LeituraXml::nome(f) == nome) lista.push_back(f);
        return lista;
    }
    // A child that is absent gives "<ausente>" and an empty one gives "", so the two can be told
    // apart. Thus an expected "03 3300/2023  2024-01-01", with its two blanks, states that
    // DataPublicacao is written but empty.
    static std::string texto(xmlNode* no, const std::string& filho)
    {
        xmlNode* f = LeituraXml::filho(no, filho);
        return f ? LeituraXml::texto(f) : "<ausente>";
    }
    static std::string atributo(xmlNode* no, const char* nome)
    {
        // xmlGetProp returns a string that the caller must free; XmlCharPtr holds it, and the
        // return value copies it before that. A missing attribute gives null and so an empty text.
        const XmlCharPtr valor(xmlGetProp(no, reinterpret_cast<const xmlChar*>(nome)));
        return valor ? reinterpret_cast<const char*>(valor.get()) : "";
    }
    // Each law of the file as "Tipo Numero DataPublicacao DataVigencia Descricao".
    static std::vector<std::string> leis(const LeituraXml& x)
    {
        std::vector<std::string> lista;
        for (xmlNode* l : filhos(x.raiz(), "LeisDecretos")) {
            xmlNode* g = LeituraXml::filho(l, "Legislacao");
            lista.push_back(atributo(g, "Tipo") + " " + texto(g, "aux:Numero") + " " + texto(g, "aux:DataPublicacao") +
                            " " + texto(g, "aux:DataVigencia") + " " + texto(l, "Descricao"));
        }
        return lista;
    }
    // Returns null when no program has the number, so a test checks the pointer before it reads.
    // The node belongs to the document of x and is valid only as long as that is.
    static xmlNode* programaDoArquivo(const LeituraXml& x, const std::string& numero)
    {
        for (xmlNode* p : filhos(x.raiz(), "Programa"))
            if (texto(p, "NumeroPrograma") == numero) return p;
        return nullptr;
    }
    bool noMemo(const std::string& linha) const
    {
        return std::find(tela.memo().begin(), tela.memo().end(), linha) != tela.memo().end();
    }
    // Counts whole equal lines, to show that a notice comes once and is not repeated.
    long vezesNoMemo(const std::string& linha) const
    {
        return std::count(tela.memo().begin(), tela.memo().end(), linha);
    }
};

// The quadrimester counts from 1 here, unlike the index from 0 that gera takes, and it shows in
// the name in mode A alone: mode R with 2 gives the plain resend name.
TEST(CadastroPlanejamentoNomes, ArquivosDosTresModos)
{
    using G = GeradorCadastroPlanejamento;
    EXPECT_EQ(G::NomeDoArquivo(ModoPlanejamento::I, "2024", 0), "AUDESP_CADASTRO_PLANEJAMENTO_INICIAL_2024.XML");
    EXPECT_EQ(G::NomeDoArquivo(ModoPlanejamento::A, "2024", 1), "AUDESP_CADASTRO_PLANEJAMENTO_01QUAD.XML");
    EXPECT_EQ(G::NomeDoArquivo(ModoPlanejamento::A, "2024", 3), "AUDESP_CADASTRO_PLANEJAMENTO_03QUAD.XML");
    EXPECT_EQ(G::NomeDoArquivo(ModoPlanejamento::R, "2024", 2), "AUDESP_CADASTRO_PLANEJAMENTO_REENVIO.XML");
}

TEST(CadastroPlanejamentoNomes, CicloDoOrcamentoPeloPrimeiroAnoDoPlano)
{
    // A cycle lasts four years, counted from 2006: (2018 - 2006) / 4 + 1 = 4, and both 2022 and
    // 2025 give 5. The years 2005, 2026 and 0 lie outside the known cycles and give an empty text.
    const std::pair<int, const char*> casos[] = {{2005, ""},  {2006, "1"}, {2009, "1"}, {2010, "2"}, {2018, "4"},
                                                 {2022, "5"}, {2025, "5"}, {2026, ""},  {0, ""}};
    for (const auto& [ano, ciclo] : casos) EXPECT_EQ(GeradorCadastroPlanejamento::CicloOrcamento(ano), ciclo) << ano;
}

TEST_F(CadastroPlanejamentoTest, TerceiroQuadrimestreEReenvioNaMesmaExecucao)
{
    // Item 4 is passed before 0, so the order found below comes from the run and not from the
    // list.
    gera(1, 2, {4, 0});
    EXPECT_TRUE(existe("AUDESP_CADASTRO_PLANEJAMENTO_03QUAD.XML"));
    EXPECT_TRUE(existe(ArquivoReenvio));
    // The registry runs first, then its resend (each shows the wait text while it is saved).
    std::vector<std::string> arquivos;
    // The wait text is dropped and a name repeated right after itself is kept once, which leaves
    // the file names in the order they were shown.
    for (const std::string& l : tela.labels)
        if (l != TextoSalvando && (arquivos.empty() || arquivos.back() != l)) arquivos.push_back(l);
    EXPECT_EQ(arquivos, (std::vector<std::string>{"AUDESP_CADASTRO_PLANEJAMENTO_03QUAD.XML", ArquivoReenvio}));
}

TEST_F(CadastroPlanejamentoTest, InicialComAsTresLeisODescritorOsProgramasEAsAcoes)
{
    gera(0, -1, {0});
    ASSERT_TRUE(existe(ArquivoInicial));
    const std::string bruto = ConteudoDoArquivo(pastaXml() / ArquivoInicial);
    // rfind with position 0 matches only at the very start, so nothing may precede the XML
    // declaration.
    EXPECT_EQ(bruto.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", 0), 0u);
    EXPECT_NE(bruto.find("xsi:schemaLocation=\"" + Base +
                         "planejamento ../pecasplanejamento/AUDESP_CADASTRO_PLANEJAMENTO_2024_A.XSD\""),
              std::string::npos);
    const LeituraXml x = xml(ArquivoInicial);
    ASSERT_NE(x.raiz(), nullptr);
    EXPECT_EQ(LeituraXml::nome(x.raiz()), "CadastroPlanejamento");
    EXPECT_EQ(LeituraXml::namespaceDe(x.raiz()), Base + "planejamento");
    EXPECT_EQ(LeituraXml::nomesDosFilhos(x.caminho("Descritor")),
              (std::vector<std::string>{"gen:AnoExercicio", "gen:TipoDocumento", "gen:Entidade", "gen:Municipio",
                                        "gen:DataCriacaoXML", "gen:CicloOrcamento"}));
    EXPECT_EQ(x.texto("Descritor/gen:TipoDocumento"), "PLAN-CADASTRO");
    EXPECT_EQ(x.texto("Descritor/gen:CicloOrcamento"), "5");
    // Each number takes the year of the law's own date, not of its start: the law of 2021-11-30,
    // in force from 2022-01-01, is 3100/2021.
    EXPECT_EQ(leis(x),
              (std::vector<std::string>{"03 3300/2023 2023-12-12 2024-01-01 Lei Orçamentária Anual - Inicial",
                                        "03 3200/2023 2023-07-01 2023-07-02 Lei de Diretrizes Orçamentárias - Inicial",
                                        "03 3100/2021 2021-12-01 2022-01-01 Plano Plurianual - Inicial"}));
    // Neighbouring children of one name count once, so the list proves both the order of the
    // sections and that none is split: a Programa after the first Acao would add a fifth entry.
    std::vector<std::string> secoes;
    for (const std::string& n : LeituraXml::nomesDosFilhos(x.raiz()))
        if (secoes.empty() || secoes.back() != n) secoes.push_back(n);
    EXPECT_EQ(secoes, (std::vector<std::string>{"Descritor", "LeisDecretos", "Programa", "Acao"}));
    // The programs in force on 1 January (not 0004 of the amending law).
    const auto programas = filhos(x.raiz(), "Programa");
    ASSERT_EQ(programas.size(), 2u);
    xmlNode* anual = programaDoArquivo(x, "0002");
    xmlNode* continuado = programaDoArquivo(x, "0001");
    ASSERT_TRUE(anual && continuado);
    EXPECT_EQ(texto(anual, "TipoPrograma"), "2");
    EXPECT_EQ(texto(continuado, "TipoPrograma"), "1");
    EXPECT_EQ(texto(continuado, "ClassificacaoPrograma"), "10");
    EXPECT_EQ(LeituraXml::nomesDosFilhos(continuado),
              (std::vector<std::string>{"NumeroPrograma", "TipoPrograma", "ClassificacaoPrograma", "NomePrograma",
                                        "ObjetivoPrograma", "JustificativaPrograma", "Indicador", "Ods", "Ods"}));
    EXPECT_EQ(texto(continuado, "NomePrograma"), "GESTAO ADMINISTRATIVA");
    xmlNode* indicador = LeituraXml::filho(continuado, "Indicador");
    // The 11 is the court code of goal 1, not its key.
    EXPECT_EQ(texto(indicador, "CodigoIndicador") + " " + texto(indicador, "NomeIndicador") + " " +
                  texto(indicador, "UnidadeMedida"),
              "11 INDICADOR 1 UN");
    // One Ods per goal of the program, each with its goal in Metas.
    std::vector<std::string> ods;
    for (xmlNode* o : filhos(continuado, "Ods"))
        for (xmlNode* m : LeituraXml::filhos(LeituraXml::filho(o, "Metas")))
            ods.push_back(texto(o, "CodigoODS") + "." + LeituraXml::nome(m) + "=" + LeituraXml::texto(m));
    EXPECT_EQ(ods, (std::vector<std::string>{"3.CodigoMeta=1", "3.CodigoMeta=2"}));
    // 0002 has no ODS: the empty marker, saved as a single tag, and the advice once.
    EXPECT_NE(LeituraXml::filho(anual, "NaoAtreladoODS"), nullptr);
    EXPECT_NE(bruto.find("<NaoAtreladoODS/>"), std::string::npos);
    EXPECT_EQ(vezesNoMemo(Aviso), 1);
    EXPECT_TRUE(noMemo("Indicativo: Não informado ODS para o Programa 0002"));
    const auto acoes = filhos(x.raiz(), "Acao");
    ASSERT_EQ(acoes.size(), 2u);
    EXPECT_EQ(LeituraXml::nomesDosFilhos(acoes[0]),
              (std::vector<std::string>{"AcaoGoverno", "NomeAcao", "MetaAcao", "UnidadeMedidaAcao"}));
    EXPECT_EQ(x.texto("Acao/AcaoGoverno/gen:NumeroAcao") + " " + x.texto("Acao/AcaoGoverno/gen:TipoAcao") + " " +
                  x.texto("Acao/NomeAcao") + " " + x.texto("Acao/MetaAcao") + " " + x.texto("Acao/UnidadeMedidaAcao"),
              "2001 2 ACAO 2001 PESSOAS ATENDIDAS PESSOA");
    // In the initial package the goals stand inside their Programa, so the section that lists
    // indicators apart is absent.
    EXPECT_EQ(filhos(x.raiz(), "CadastroIndicadores").size(), 0u);
}

TEST_F(CadastroPlanejamentoTest, CodigosDoTribunalPreenchidosOndeFaltam)
{
    gera(0, -1, {0});
    // The stored codes 11 and 21 stay; goal 4 had none and gets its own key, 4, although its
    // program 0004 is not in the initial file. The CASE builds the expected table in the form
    // conteudo returns.
    EXPECT_EQ(conteudo("SELECT CODMETA, CODTCE FROM PPA_METAS ORDER BY CODMETA"),
              conteudo("SELECT CODMETA, "
                       "CASE CODMETA WHEN 1 THEN 11 WHEN 2 THEN 21 ELSE 4 END FROM PPA_METAS ORDER BY CODMETA"));
    EXPECT_FALSE(inicial().Conexao().inTransaction()) << "the update commits its own short transaction";
}

// One invalid date: sql changes the stored data after SetUp, linha is the log line expected for
// it, and lei the entry, in the form that leis gives, which the file must still hold. nome becomes
// part of the test's name, so it must consist of characters the framework accepts there, without
// blanks.
struct CasoDataDaLei {
    const char* nome;
    const char* sql;
    std::string linha;
    std::string lei;
};

class DatasDasLeis : public CadastroPlanejamentoTest, public ::testing::WithParamInterface<CasoDataDaLei> {};

// A law date before 2000 is invalid; a missing one too, and nothing is made up for it.
TEST_P(DatasDasLeis, DataInvalidaTemSuaLinhaENenhumaDataInventada)
{
    conexao().execute(GetParam().sql);
    gera(0, -1, {0});
    EXPECT_TRUE(noMemo(GetParam().linha)) << tela.textoMemo();
    const auto l = leis(xml(ArquivoInicial));
    EXPECT_NE(std::find(l.begin(), l.end(), GetParam().lei), l.end()) << ::testing::PrintToString(l);
    EXPECT_EQ(ConteudoDoArquivo(pastaXml() / ArquivoInicial).find("1899"), std::string::npos);
}

// In the cases with an early date, such as 1999-12-31, the file repeats the stored date; in those
// with NULL it holds an empty one, seen as two blanks. In both, the log line names the law and
// which of its dates is invalid.
INSTANTIATE_TEST_SUITE_P(
    Casos, DatasDasLeis,
    ::testing::Values(
        CasoDataDaLei{"VigenciaDoOrcamentoAntesDe2000", "UPDATE PARAMORC SET DTVIGENCIA = '1999-12-31'",
                      "MÓDULO ORÇAMENTO: DATA DE VIGÊNCIA DA LEI ORÇAMENTÁRIA INVÁLIDA!",
                      "03 3300/2023 2023-12-12 1999-12-31 Lei Orçamentária Anual - Inicial"},
        CasoDataDaLei{"DataNulaDaLeiOrcamentariaNaoViraDataInventada", "UPDATE PARAMORC SET DTPUBLICACAO = NULL",
                      "MÓDULO ORÇAMENTO: DATA DE PUBLICAÇÃO DA LEI ORÇAMENTÁRIA INVÁLIDA!",
                      "03 3300/2023  2024-01-01 Lei Orçamentária Anual - Inicial"},
        CasoDataDaLei{"VigenciaNulaDaLdo", "UPDATE PPA_CADASTRO SET VIGINI = NULL WHERE CODLEI = 3",
                      "MÓDULO PPA/LDO: DATA DE VIGÊNCIA DA LEI DE DIRETRIZES ORÇAMENTÁRIAS (LDO) INVÁLIDA!",
                      "03 3200/2023 2023-07-01  Lei de Diretrizes Orçamentárias - Inicial"},
        CasoDataDaLei{"PublicacaoDaLdoAntesDe2000", "UPDATE PPA_CADASTRO SET DTPUBL = '1998-01-01' WHERE CODLEI = 3",
                      "MÓDULO PPA/LDO: DATA DE PUBLICAÇÃO DA LEI DE DIRETRIZES ORÇAMENTÁRIAS (LDO) INVÁLIDA!",
                      "03 3200/2023 1998-01-01 2023-07-02 Lei de Diretrizes Orçamentárias - Inicial"},
        CasoDataDaLei{"PublicacaoNulaDoPpa", "UPDATE PPA_CADASTRO SET DTPUBL = NULL WHERE CODLEI = 1",
                      "MÓDULO PPA/LDO: DATA DE PUBLICAÇÃO DA LEI DO PPA INVÁLIDA!",
                      "03 3100/2021  2022-01-01 Plano Plurianual - Inicial"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CadastroPlanejamentoTest, InicialSemLeiDaLdoNemDoPpa)
{
    // The amending law is stored under ALT and stays, yet the initial file does not list it.
    conexao().execute("DELETE FROM PPA_CADASTRO WHERE MODULO IN ('LDO', 'PPA')");
    gera(0, -1, {0});
    EXPECT_TRUE(noMemo("MÓDULO PPA/LDO: LEI DA LDO NÃO INFORMADA!"));
    EXPECT_TRUE(noMemo("MÓDULO PPA/LDO: LEI DO PPA NÃO INFORMADA!"));
    const LeituraXml x = xml(ArquivoInicial);
    EXPECT_EQ(leis(x).size(), 1u) << "only the budget law";
    EXPECT_EQ(x.caminho("Descritor/gen:CicloOrcamento"), nullptr) << "no plan law, no cycle";
}

TEST_F(CadastroPlanejamentoTest, PlanoDe2026NaoTemCiclo)
{
    // The year 2026 has no cycle, and the element is then left out of the descriptor, not written
    // empty.
    conexao().execute("UPDATE PPA_CADASTRO SET ANOINI = 2026 WHERE CODLEI = 1");
    gera(0, -1, {0});
    EXPECT_EQ(xml(ArquivoInicial).caminho("Descritor/gen:CicloOrcamento"), nullptr);
}

// --- the laws and decrees of a period ----------------------------------------------------------------

TEST_F(CadastroPlanejamentoTest, LeiComTresDecretosUmaVezComoLeiETresComoDecretos)
{
    // Decrees 15, 16 and 17 rest on law 3400, which is listed once, after them, with the date of
    // its first decree, 2024-03-05, as publication and start. Decree 18 rests on the budget law
    // 3300, so the decree is listed without its law. Decree 19 falls on 2 May, after the period
    // ends.
    decreto(1, "15", Date(2024, 3, 5), "3400", Date(2024, 3, 1), Date(2024, 3, 6));
    decreto(2, "16", Date(2024, 3, 10), "3400", Date(2024, 3, 1), Date(2024, 3, 11));
    decreto(3, "17", Date(2024, 4, 2), "3400", Date(2024, 3, 1), Date(2024, 4, 3));
    decreto(4, "18", Date(2024, 4, 10), "3300", Date(2023, 12, 10), Date(2024, 4, 11));  // the budget law's
    decreto(5, "19", Date(2024, 5, 2), "3400", Date(2024, 3, 1), Date(2024, 5, 3));      // next period
    const auto lista = PREPARA_LEGISLACAO(inicial(), Date(2024, 1, 1), Date(2024, 4, 30));
    std::vector<std::string> linhas;
    for (const auto& l : lista)
        linhas.push_back(l.TIPO + " " + l.LEI + "/" + l.ANOLEI + " " + l.MODULO + " " +
                         (l.DTPUBL ? l.DTPUBL->toISO() : "-") + " " + (l.VIGINI ? l.VIGINI->toISO() : "-"));
    EXPECT_EQ(linhas,
              (std::vector<std::string>{"06 15/2024 CON 2024-03-06 2024-03-05", "06 16/2024 CON 2024-03-11 2024-03-10",
                                        "06 17/2024 CON 2024-04-03 2024-04-02", "06 18/2024 CON 2024-04-11 2024-04-10",
                                        "03 3400/2024 CON 2024-03-05 2024-03-05"}));
}

TEST_F(CadastroPlanejamentoTest, LeiDoPlanoComNumeroDeMaisDeDozeCaracteres)
{
    // The number has 16 characters and the decree holds the first 12, "3260/2024-AL"; the two must
    // count as one law, otherwise a second entry, of type 03, would appear. The law starts on 1
    // December, outside the period, so it is not listed as an amendment either.
    lei(6, "ALT", "AL", "3260/2024-ALTERA", Date(2024, 3, 1), Date(2024, 12, 1));
    decreto(1, "15", Date(2024, 3, 5), "3260/2024-AL", Date(2024, 3, 1), Date(2024, 3, 6));
    const auto lista = PREPARA_LEGISLACAO(inicial(), Date(2024, 1, 1), Date(2024, 4, 30));
    ASSERT_EQ(lista.size(), 1u)
        << "the law of the plan (compared by its first 12 characters) is not a supplementary one";
    EXPECT_EQ(lista[0].TIPO, "06");
}

TEST_F(CadastroPlanejamentoTest, LeiDeAlteracaoSoNoSeuPrimeiroQuadrimestre)
{
    // Law 3250 now has two records, from 1 June and from 15 September. It is listed in the period
    // of the earlier one; the later one does not bring it back, so the last quadrimester is empty.
    lei(5, "ALT", "AL", "3250", Date(2024, 5, 20), Date(2024, 9, 15));  // a later record of the same law
    const auto segundo = PREPARA_LEGISLACAO(inicial(), Date(2024, 5, 1), Date(2024, 8, 31));
    ASSERT_EQ(segundo.size(), 1u);
    EXPECT_EQ(segundo[0].LEI + "/" + segundo[0].ANOLEI + " " + segundo[0].TIPO + " " + segundo[0].HISTORICO + " " +
                  segundo[0].MODULO + " " + segundo[0].VIGINI->toISO(),
              "3250/2024 03 Alteração PPA PPA 2024-06-01");
    EXPECT_TRUE(PREPARA_LEGISLACAO(inicial(), Date(2024, 9, 1), Date(2024, 12, 31)).empty());
}

TEST_F(CadastroPlanejamentoTest, LeiDeAlteracaoQueComecaNoPrimeiroDiaDoPeriodoEntra)
{
    // The start equals the first day of the period, so the comparison must include that day; a
    // strict "later than" would give an empty list.
    conexao().execute("UPDATE PPA_CADASTRO SET DTINIALT = '2024-05-01' WHERE CODLEI = 2");
    EXPECT_EQ(PREPARA_LEGISLACAO(inicial(), Date(2024, 5, 1), Date(2024, 8, 31)).size(), 1u);
}

TEST_F(CadastroPlanejamentoTest, SegundoQuadrimestreComSuasLeisEDatasVerificadas)
{
    // The decree has no publication date: the file holds an empty one, the log names decree
    // 21/2024, and the run goes on. Law 3500, known from the decree alone, takes the decree's
    // date, 2024-06-05, for both of its dates.
    decreto(1, "21", Date(2024, 6, 5), "3500", Date(2024, 6, 1), std::nullopt);
    gera(1, 1, {0});
    const std::string nome = "AUDESP_CADASTRO_PLANEJAMENTO_02QUAD.XML";
    ASSERT_TRUE(existe(nome));
    const LeituraXml x = xml(nome);
    EXPECT_EQ(leis(x), (std::vector<std::string>{"06 21/2024  2024-06-05 CRÉDITO SUPLEMENTAR 21",
                                                 "03 3250/2024 2024-05-21 2024-06-01 Alteração PPA",
                                                 "03 3500/2024 2024-06-05 2024-06-05 CRÉDITO SUPLEMENTAR 21"}));
    EXPECT_TRUE(noMemo("MÓDULO CONTAS: DATA DE PUBLICAÇÃO DO DECRETO DE SUPLEMENTAÇÃO 21/2024 INVÁLIDA!"));
    // Exercise 2024: no programs or actions in an update; the included goal is listed apart.
    EXPECT_EQ(filhos(x.raiz(), "Programa").size(), 0u);
    EXPECT_EQ(filhos(x.raiz(), "Acao").size(), 0u);
    const auto cadastro = filhos(x.raiz(), "CadastroIndicadores");
    ASSERT_EQ(cadastro.size(), 1u);
    EXPECT_EQ(texto(cadastro[0], "NumeroPrograma"), "0004");
    xmlNode* i = LeituraXml::filho(cadastro[0], "Indicador");
    EXPECT_EQ(texto(i, "CodigoIndicador") + " " + texto(i, "NomeIndicador"), "4 INDICADOR 4");
}

// --- the resend ---------------------------------------------------------------------------------------

TEST_F(CadastroPlanejamentoTest, ReenvioComALegislacaoEOsIndicadoresMarcados)
{
    // Record 45 is marked for the resend and 46 is not; goals 1 and 2 are marked and goal 4 is
    // not. The file must hold just the marked ones, the goals under their program numbers 0001 and
    // 0002, without a Programa section.
    legislacao("45", "2024", "06 - DECRETO", "S");
    legislacao("46", "2024", "03 - LEI", nullptr);
    conexao().execute("UPDATE PPA_METAS SET REENVIO = 'S' WHERE CODMETA IN (1, 2)");
    gera(-1, -1, {4});
    ASSERT_TRUE(existe(ArquivoReenvio));
    const LeituraXml x = xml(ArquivoReenvio);
    EXPECT_EQ(leis(x), std::vector<std::string>{"06 45/2024 2024-02-01 2024-02-02 LEI REENVIADA"});
    std::vector<std::string> programas;
    for (xmlNode* c : filhos(x.raiz(), "CadastroIndicadores")) programas.push_back(texto(c, "NumeroPrograma"));
    EXPECT_EQ(programas, (std::vector<std::string>{"0001", "0002"}));
    EXPECT_EQ(filhos(x.raiz(), "Programa").size(), 0u);
}

// In exercise 2022 an update carries its programs and actions: its indicators are not listed
// again apart, while the resend lists every marked one.
class CadastroPlanejamento2022Test : public CadastroPlanejamentoTest {
protected:
    void SetUp() override
    {
        // The exercise is set before the base SetUp, which runs with it. The base stores the
        // amending law with dates of 2024, so they are moved to 2022 afterwards; with its start on
        // 2022-06-01 the law falls into the second quadrimester that the test generates.
        exercicio = 2022;
        CadastroPlanejamentoTest::SetUp();
        conexao().execute("UPDATE PPA_CADASTRO SET DTLEI = '2022-05-20', DTINIALT = '2022-06-01' WHERE CODLEI = 2");
        conexao().execute("UPDATE PPA_METAS SET REENVIO = 'S' WHERE CODMETA = 4");
        conexao().execute("UPDATE TABPROGRAMA SET REENVIO = 'S', TIPOREENVIO = 'I' WHERE PROGRAMA = '0004'");
    }
};

TEST_F(CadastroPlanejamento2022Test, IndicadoresAParteSemOsProgramasDoArquivoNaAtualizacaoEComElesNoReenvio)
{
    gera(1, 1, {0, 4});
    const LeituraXml a = xml("AUDESP_CADASTRO_PLANEJAMENTO_02QUAD.XML");
    EXPECT_NE(programaDoArquivo(a, "0004"), nullptr);
    EXPECT_EQ(filhos(a.raiz(), "Acao").size(), 1u);
    EXPECT_EQ(a.texto("Acao/AcaoGoverno/gen:NumeroAcao"), "2004");
    EXPECT_EQ(filhos(a.raiz(), "CadastroIndicadores").size(), 0u);
    const LeituraXml r = xml(ArquivoReenvio);
    EXPECT_NE(programaDoArquivo(r, "0004"), nullptr);
    const auto cadastro = filhos(r.raiz(), "CadastroIndicadores");
    ASSERT_EQ(cadastro.size(), 1u);
    EXPECT_EQ(texto(cadastro[0], "NumeroPrograma"), "0004");
}

// --- the programs -------------------------------------------------------------------------------------

TEST_F(CadastroPlanejamentoTest, ProgramaSemTipoSemClassificacaoComJustificativaCurtaESemIndicador)
{
    // Program 0002 loses its type, classification and goal and gets a justification of three
    // characters; 0001 gets an objective of blanks, which counts as not informed.
    conexao().execute("UPDATE TABPROGRAMA SET TIPO = NULL, CLASSIF = NULL WHERE PROGRAMA = '0002'");
    conexao().execute("UPDATE PPA_PROGRAMA SET JUSTIF = 'abc' WHERE CODPROG = 20");
    conexao().execute("UPDATE TABPROGRAMA SET OBJETIVO = '   ' WHERE PROGRAMA = '0001'");
    conexao().execute("DELETE FROM PPA_METAS WHERE CODPROG = 20");
    gera(0, -1, {0});
    const LeituraXml x = xml(ArquivoInicial);
    xmlNode* p = programaDoArquivo(x, "0002");
    ASSERT_NE(p, nullptr);
    // A missing type leaves its element out, while a missing classification is written as 0 and
    // the short justification as it stands. Without a goal the Indicador still comes, but without
    // its CodigoIndicador.
    EXPECT_EQ(LeituraXml::filho(p, "TipoPrograma"), nullptr);
    EXPECT_EQ(texto(p, "ClassificacaoPrograma"), "0");
    EXPECT_EQ(texto(p, "JustificativaPrograma"), "abc");
    xmlNode* indicador = LeituraXml::filho(p, "Indicador");
    ASSERT_NE(indicador, nullptr);
    EXPECT_EQ(LeituraXml::nomesDosFilhos(indicador), (std::vector<std::string>{"NomeIndicador", "UnidadeMedida"}));
    for (const std::string linha :
         {"Tipo do Programa nº 0002 inválido!!!",
          "Classificação do Programa nº 0002 não informado!!!\rEntre no Módulo PPA/LDO clique no \"Menu Tabelas "
          "Auxiliares > 5 - Programas\" e efetue o acerto!!!",
          "MÓDULO PPA:JUSTIFICATIVA (abc) DO PROGRAMA DEVE TER PELO MENOS 5 DIGITOS - PROGRAMA:0002-MANUTENÇÃO ANUAL",
          "MÓDULO PPA: NÃO EXISTE INDICADOR CADASTRADO PARA O PROGRAMA 0002",
          "MÓDULO PPA:OBJETIVO DO PROGRAMA NÃO INFORMADO - PROGRAMA:0001-GESTÃO ADMINISTRATIVA"})
        EXPECT_TRUE(noMemo(linha)) << linha << "\n" << tela.textoMemo();
}

TEST_F(CadastroPlanejamentoTest, ObjetivoEJustificativaLongosSaoCortadosPeloDocumento)
{
    // The justification of the plan holds up to 500 characters; the registry takes its first 1000,
    // the objective its first 300: nothing of them is lost before that.
    conexao().execute("UPDATE PPA_PROGRAMA SET JUSTIF = :J WHERE CODPROG = 10",
                      db::Params{{"J", std::string(400, 'J')}});
    conexao().execute("UPDATE TABPROGRAMA SET OBJETIVO = :O WHERE PROGRAMA = '0001'",
                      db::Params{{"O", std::string(300, 'O')}});
    gera(0, -1, {0});
    const LeituraXml x = xml(ArquivoInicial);
    xmlNode* p = programaDoArquivo(x, "0001");
    ASSERT_NE(p, nullptr);
    // Neither text comes back shortened: 400 characters and 300, the second exactly at its limit.
    EXPECT_EQ(texto(p, "JustificativaPrograma"), std::string(400, 'J'));
    EXPECT_EQ(texto(p, "ObjetivoPrograma"), std::string(300, 'O'));
}

// A null indicador or unidade is stored as NULL. linhas holds all the error lines the case may
// cause, so an empty list, as in Validos, demands that none appear.
struct CasoAcao {
    const char* nome;
    const char* indicador;
    const char* unidade;
    std::vector<std::string> linhas;
};

class VerificacoesDaAcao : public CadastroPlanejamentoTest, public ::testing::WithParamInterface<CasoAcao> {};

// Changes action 2002 alone, while 2001 in the same file keeps its valid texts and must add no
// line. The lines that start with "ERRO: " are compared as a whole list, which also rules out a
// second message for the same text.
TEST_P(VerificacoesDaAcao, IndicadorEUnidade)
{
    conexao().execute(
        "UPDATE TABPROJATIV SET INDICADOR = :I, UNIDADE = :U WHERE PROJATIV = '2002'",
        db::Params{{"I", GetParam().indicador ? db::Value{std::string(GetParam().indicador)} : db::Value{}},
                   {"U", GetParam().unidade ? db::Value{std::string(GetParam().unidade)} : db::Value{}}});
    gera(0, -1, {0});
    std::vector<std::string> linhas;
    for (const std::string& l : tela.memo())
        if (l.rfind("ERRO: ", 0) == 0) linhas.push_back(l);
    EXPECT_EQ(linhas, GetParam().linhas);
}

const std::string Menu =
    "Entre no módulo PPA/LDO no menu Tabelas Auxiliares > 06 - Projeto/Atividade/Operação Especial";

// One text gives one message: "?!#" is shorter than five characters too, yet it is reported as
// invalid and not as short. A unit of two blanks counts as empty, as NULL does for the indicator,
// and the two characters of "UN" are enough for a unit.
INSTANTIATE_TEST_SUITE_P(
    Casos, VerificacoesDaAcao,
    ::testing::Values(CasoAcao{"Validos", "PESSOAS", "UN", {}},
                      CasoAcao{"IndicadorCurto",
                               "KM",
                               "UN",
                               {"ERRO: Indicador da Ação (KM) deve possuir no mínimo 5 caracteres!" + Menu +
                                " e informe outro indicador para o (Projativ 2002)"}},
                      CasoAcao{"IndicadorSoDeSinaisEhInvalido",
                               "?!#",
                               "UN",
                               {"ERRO: Indicador da Ação inválido(?!#)!" + Menu +
                                " e informe outro indicador para o (Projativ 2002)"}},
                      CasoAcao{"IndicadorVazio",
                               nullptr,
                               "UN",
                               {"ERRO: Indicador da Ação não pode ser vazio! " + Menu + " - (Projativ 2002)"}},
                      CasoAcao{"UnidadeSoDeSinaisEhInvalida",
                               "PESSOAS",
                               "**",
                               {"ERRO: Unidade de Medida da Ação inválido(**)!" + Menu +
                                " e informe outra Unidade de Medida para o Projativ 2002"}},
                      CasoAcao{"UnidadeVazia",
                               "PESSOAS",
                               "  ",
                               {"ERRO: Unidade de Medida da Ação não pode ser vazio! " + Menu + " - (Projativ 2002)"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The program's own schema of the declaration (the road the validation of a folder of files takes)
// accepts the three files.
TEST_F(CadastroPlanejamentoTest, ArquivosValidamNoEsquemaDaDeclaracao)
{
    // The marked record and goals give the resend laws and indicators, so the schema has both
    // kinds of section to check.
    legislacao("45", "2024", "06 - DECRETO", "S");
    conexao().execute("UPDATE PPA_METAS SET REENVIO = 'S'");
    gera(0, -1, {0});
    // This run writes the update and the resend; with the initial file from the run before, all
    // three names are covered.
    gera(1, 1, {0, 4});
    PastaTemporaria pasta;
    const XmlUnidade& unidade = AUDESP_CADASTRO_PLANEJAMENTO_2021_A::unidade;
    // The schema files go into one folder, and the one named after the unit is opened from there.
    // Each error is reported together with its file, and the loop goes on to the next file.
    for (const ArquivoXsd& xsd : EscreveXsd(unidade)) PastaTemporaria::grava(pasta / xsd.nome, xsd.texto);
    const EsquemaXsd esquema(pasta / (std::string(unidade.nome) + ".xsd"));
    for (const std::string& arquivo :
         {ArquivoInicial, std::string("AUDESP_CADASTRO_PLANEJAMENTO_02QUAD.XML"), ArquivoReenvio})
        for (const auto& e : esquema.Valida(pastaXml() / arquivo).erros) ADD_FAILURE() << arquivo << ": " << e.Texto();
}

// Regression: the planning files were written in Windows-1252 under their ISO-8859-1 declaration, so
// “ ” – € reached the court as C1 control characters. ISO-8859-1 bytes only, the notes in the log, valid.
TEST_F(CadastroPlanejamentoTest, NomeDoProgramaComAspasTipograficasEuroEControleSoEmLatin1)
{
    // ASCII_CHAR(7) puts a control character into the name that could not be seen in a literal.
    // The file drops it, so "€ ", the character and "X" come out as "? X".
    conexao().execute(
        "UPDATE TABPROGRAMA SET NOME = 'GESTÃO “DIGITAL” – € ' || ASCII_CHAR(7) || 'X' WHERE PROGRAMA = '0001'");
    gera(0, -1, {0});
    ASSERT_TRUE(existe(ArquivoInicial));
    const std::string bytes = ConteudoDoArquivo(pastaXml() / ArquivoInicial);
    // The registry writes the program's name without accents; the writer the plain forms and "?".
    EXPECT_NE(bytes.find("<NomePrograma>GESTAO \"DIGITAL\" - ? X</NomePrograma>"), std::string::npos);
    // Bytes 0x80 to 0x9F are control characters in ISO-8859-1, while Windows-1252 keeps its curly
    // quotes, dashes and euro sign there. The cast is needed because char may be signed: byte 0x93
    // would then be negative, fail the first comparison and pass unnoticed.
    for (const char c : bytes)
        EXPECT_FALSE(static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) < 0xA0);
    // The log must hold both notes, one for the removed character and one for the replaced one, in
    // whatever order.
    bool controle = false, semLatin1 = false;
    for (const std::string& linha : tela.memo()) {
        controle = controle || linha.starts_with("Caractere de controle removido do elemento ");
        semLatin1 =
            semLatin1 || linha.starts_with("Caractere sem representação em ISO-8859-1 gravado como \"?\" no elemento ");
    }
    EXPECT_TRUE(controle && semLatin1) << tela.textoMemo();
    PastaTemporaria pasta;
    const XmlUnidade& unidade = AUDESP_CADASTRO_PLANEJAMENTO_2021_A::unidade;
    for (const ArquivoXsd& xsd : EscreveXsd(unidade)) PastaTemporaria::grava(pasta / xsd.nome, xsd.texto);
    for (const auto& e :
         EsquemaXsd(pasta / (std::string(unidade.nome) + ".xsd")).Valida(pastaXml() / ArquivoInicial).erros)
        ADD_FAILURE() << e.Texto();
}

// --- cancel and errors ----------------------------------------------------------------------------------

TEST_F(CadastroPlanejamentoTest, CancelamentoNumaVerificacaoNaoDeixaArquivoNemItemSeguinte)
{
    // With a revenue stored, item 1 has a row to work on, so the absence of its file points to the
    // cancel during item 0.
    receita(1, "11125001001", "D", {"100", "0", "0", "0"});
    int eventos = 0;
    tela.aoProcessarEventos = [&] {
        // The hook counts its calls and asks for the cancel at the fourth, when the run is under
        // way but the file is not yet written; the comparison with == makes it ask once.
        if (++eventos == 4) tela.pedeCancelamento();
    };
    gera(0, -1, {0, 1});
    EXPECT_FALSE(existe(ArquivoInicial));
    EXPECT_FALSE(existe("AUDESP_PPA_INICIAL_2024_A.XML"));
    // One dialog stands for the whole run: item 1 adds no message of its own.
    EXPECT_EQ(dialogos(), std::vector<std::string>{"Operação Cancelada pelo Usuário!"});
}

}  // namespace
}  // namespace audesp::teste
