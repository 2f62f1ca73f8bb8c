/*
 * Runs the PPA generator against a small seeded plan and checks the XML files it leaves in the
 * output folder, together with the memo lines, step rows and dialogs recorded on the screen
 * double. SetUp fills the plan tables, each test may then alter rows, and executa starts the run
 * with a package, a period index and the item numbers. The results are read back in two ways: as
 * raw bytes for the header and namespaces, and through the XML parser for names and values. The
 * expected totals all follow from the seeded amounts, so a change in SetUp shifts figures in
 * several tests at once.
 */
#include <gtest/gtest.h>

#include <optional>

#include "PlanejamentoTeste.h"
#include "planning/GeradorPPA.h"
#include "support/Arquivos.h"
#include "support/LeituraXml.h"
#include "support/PastaSomenteLeitura.h"
#include "support/PastaTemporaria.h"
#include "xml/EscritorXsd.h"
#include "xml/ValidadorXsd.h"
#include "xml/XmlTipo.h"
#include "xml/tribunal/AUDESP_PPA_ATUALIZADO_2011_A.h"
#include "xml/tribunal/AUDESP_PPA_INICIAL_2014_A.h"

namespace audesp::teste {
namespace {

// Common prefix of the namespaces; the tests append "planejamento", "generico" or "auxiliar" to
// it.
const std::string Base(NamespaceBaseAudesp);

// A plan 2022-2025 of the exercise 2024: the plan's law 3100 and the amending law 3250 from
// 01.06.2024 (second period), which includes program 0004 with its action and goal, excludes the
// goal of program 0002 and adds 99.50 to action 100. Programs 0001 (two actions of one
// classification), 0002 (annual type), 0003 (no goals); revenue direct and indirect, and a
// deduction of -1500.50.
class GeradorPPATest : public PlanejamentoTeste {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, since the helper calls below add their rows on top of
        // it.
        PlanejamentoTeste::SetUp();
        // The year printed with the law number is that of the first date: 3100 with 30.11.2021
        // comes out as "3100/2021", although the law takes effect in 2022.
        lei(1, "PPA", "NV", "3100", Date(2021, 11, 30), Date(2022, 1, 1), 2022);
        lei(2, "ALT", "AL", "3250", Date(2024, 5, 20), Date(2024, 6, 1));
        programa(10, "0001", "NV", 1, "P", "GESTÃO ADMINISTRATIVA");
        programa(20, "0002", "NV", 1, "A", "MANUTENÇÃO ANUAL");
        programa(30, "0003", "NV", 1, "P", "ZELADORIA");
        programa(40, "0004", "IN", 2, "P", "NOVO PROGRAMA");
        // The four years add up to 1000.50 + 1100 + 1200 + 1300 = 4600.50, the larger part of the
        // cost of program 0001.
        acao({.codacao = 100,
              .codprog = 10,
              .codlei = 1,
              .metas = {"10", "10", "10", "10"},
              .anos = {"1000.50", "1100", "1200", "1300"}});
        // No projativ is given here or for action 100, so both share the default and merge into
        // one action in the file. This one brings 500 to the first year and no goals of its own.
        acao({.codacao = 101, .codprog = 10, .codlei = 1, .anos = {"500", "0", "0", "0"}});
        acao({.codacao = 200,
              .codprog = 20,
              .orgao = "02",
              .projativ = "2002",
              .codlei = 1,
              .metas = {"5", "5", "5", "5"},
              .anos = {"300", "0", "0", "0"}});
        acao({.codacao = 300, .codprog = 30, .projativ = "2003", .codlei = 1, .anos = {"50", "0", "0", "0"}});
        acao({.codacao = 400,
              .codprog = 40,
              .orgao = "02",
              .projativ = "2004",
              .tipoLanc = "IN",
              .codlei = 2,
              .metas = {"1", "1", "1", "1"},
              .anos = {"700", "0", "0", "0"}});
        // The amendment carries a difference, not a new value: 99.50 is added to the 1000.50 of
        // the first year, and the zeros leave the other years as they were.
        alteracaoAcao(1, 100, 10, 2, "AL", {"0", "0", "0", "0"}, {"99.50", "0", "0", "0"});
        // The six values are, in order, the recent index, the future index and the quantities of
        // years 1 to 4, so 1.5 is read back as IndiceRecente and 40 as QuantidadeAno4.
        meta(1, 10, 11, "NV", 1, {"1.5", "2", "10", "20", "30", "40"});
        meta(2, 20, 21, "NV", 1);
        meta(4, 40, 41, "IN", 2);
        // Excludes goal 2 through law 2. Program 0002 therefore has an indicator in the initial
        // package and none in the updated one.
        alteracaoMeta(1, 2, 2, "EX");
        receita(1, "11125001001", "D", {"1000", "1100", "1200", "1300"});
        receita(2, "11125002001", "I", {"500", "0", "0", "0"});
        // The amount is stored negative and expected without its sign in the file, where
        // ReceitaDeducao 2 marks it as a deduction.
        receita(3, "95100000001", "D", {"-1500.5", "0", "0", "0"});
    }

    // Gives the bytes as they are on disk, in ISO-8859-1. Use it for the header and for whole-file
    // comparisons, and utf8 for whatever goes to the parser.
    std::string arquivo(const std::string& nome) { return ConteudoDoArquivo(pastaXml() / nome); }
    static std::string texto(xmlNode* no) { return LeituraXml::texto(no); }
    static std::vector<std::string> nomes(xmlNode* no) { return LeituraXml::nomesDosFilhos(no); }
    // Collects the direct children of one name in document order, so an index into the result is
    // the position among elements of that name, not among all children.
    static std::vector<xmlNode*> filhos(xmlNode* no, const std::string& nome)
    {
        std::vector<xmlNode*> lista;
        for (xmlNode* f : LeituraXml::filhos(no))
            if (LeituraXml::nome(f) == nome) lista.push_back(f);
        return lista;
    }
    static std::string atributo(xmlNode* no, const char* nome)
    {
        // xmlGetProp returns a copy that the caller has to free, which the smart pointer does
        // after the text has been copied into the returned string. A missing attribute reads as an
        // empty string, the same as one that is present but empty.
        const XmlCharPtr valor(xmlGetProp(no, reinterpret_cast<const xmlChar*>(nome)));
        return valor ? reinterpret_cast<const char*>(valor.get()) : "";
    }
    void valida(const std::string& nome, const std::string& esquema)
    {
        const EsquemaXsd xsd(std::filesystem::path(AUDESP_SOURCE_DIR) / "tests/planning/xsd" / esquema);
        const ResultadoValidacao r = xsd.Valida(pastaXml() / nome);
        // Each schema error becomes a failure of its own and the test goes on, so one run lists
        // everything that is wrong with the file.
        for (const auto& e : r.erros) ADD_FAILURE() << e.Texto();
    }
    // The text of the file, in UTF-8, for the parser.
    std::string utf8(const std::string& nome) { return DocumentoGravado(pastaXml() / nome); }

    // Dumps the plan tables into one string, to be compared before and after a run. The table name
    // goes in front of its rows, so a difference can be traced to its table. A table that the
    // generator starts to read has to be added to the list to be covered.
    std::string tabelasDoPlano()
    {
        std::string t;
        for (const char* tabela : {"PPA_CADASTRO", "PPA_PROGRAMA", "PPA_PROGALT", "PPA_ACOES", "PPA_ACAOALT",
                                   "PPA_METAS", "PPA_METAALT", "PPA_RECEITA", "PPA_CADREC", "TABPROGRAMA",
                                   "TABPROJATIV", "TABEMPRESA", "TABORGAO", "TABUNIDADE", "CADCLI"})
            t += std::string(tabela) + "\n" + conteudo(std::string("SELECT * FROM ") + tabela + " ORDER BY 1");
        return t;
    }
};

TEST_F(GeradorPPATest, PpaInicialComOQuadroDoDocumentoEOsValoresDoPlano)
{
    const std::string antes = tabelasDoPlano();
    // The arguments are the package (0 initial, 1 updated), the zero-based index of the four-month
    // period, and the items to run. The initial package has no period, hence -1.
    const auto gerados = executa({0, -1, {1}});
    EXPECT_EQ(tabelasDoPlano(), antes) << "a PPA run writes nothing to the database";
    ASSERT_EQ(gerados.size(), 1u);
    ASSERT_EQ(gerados[0].arquivos, std::vector<std::string>{(pastaXml() / "AUDESP_PPA_INICIAL_2024_A.XML").string()});
    const std::string bruto = arquivo("AUDESP_PPA_INICIAL_2024_A.XML");
    // A rfind that may start only at position 0 is a test for "begins with". It fixes the encoding
    // declaration and the CRLF after it, neither of which can be seen in the parsed tree.
    EXPECT_EQ(bruto.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n", 0), 0u);
    LeituraXml xml(utf8("AUDESP_PPA_INICIAL_2024_A.XML"));
    xmlNode* raiz = xml.raiz();
    // Stops the test here when the document has no root, because the lines below work on that
    // node.
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(LeituraXml::nome(raiz), "PPAInicial");
    EXPECT_EQ(LeituraXml::namespaceDe(raiz), Base + "planejamento");
    EXPECT_NE(bruto.find("xmlns:gen=\"" + Base + "generico\""), std::string::npos);
    EXPECT_NE(bruto.find("xmlns:aux=\"" + Base + "auxiliar\""), std::string::npos);
    EXPECT_NE(bruto.find("xsi:schemaLocation=\"" + Base +
                         "planejamento ../pecasplanejamento/AUDESP_PPA_INICIAL_2024_A.XSD\""),
              std::string::npos);
    // The name lists are compared in full, so a missing, extra or misplaced element fails. Order
    // matters, as the schema check at the end also depends on it.
    EXPECT_EQ(nomes(raiz), (std::vector<std::string>{"Descritor", "PPAConteudo"}));
    xmlNode* d = xml.caminho("Descritor");
    EXPECT_EQ(nomes(d), (std::vector<std::string>{"gen:AnoExercicio", "gen:TipoDocumento", "gen:Entidade",
                                                  "gen:Municipio", "gen:DataCriacaoXML", "gen:AnoInicioPPA"}));
    EXPECT_EQ(xml.texto("Descritor/gen:TipoDocumento"), "PLAN-PPA-INICIAL");
    EXPECT_EQ(xml.texto("Descritor/gen:AnoExercicio"), "2024");
    EXPECT_EQ(xml.texto("Descritor/gen:Entidade"), "6291");
    EXPECT_EQ(xml.texto("Descritor/gen:Municipio"), "6291");
    // The creation date is a fixed one and not today's, which is also what lets two runs be
    // compared byte for byte.
    EXPECT_EQ(xml.texto("Descritor/gen:DataCriacaoXML"), "2024-09-15");
    EXPECT_EQ(xml.texto("Descritor/gen:AnoInicioPPA"), "2022");

    xmlNode* c = xml.caminho("PPAConteudo");
    EXPECT_EQ(nomes(c), (std::vector<std::string>{"Legislacao", "SumarioPPA", "ProgramaContinuado",
                                                  "ProgramaContinuado", "ProgramaContinuado", "EstimativaReceitasPPA",
                                                  "EstimativaReceitasPPA", "EstimativaReceitasPPA"}));
    EXPECT_EQ(atributo(xml.caminho("PPAConteudo/Legislacao"), "Tipo"), "03");
    EXPECT_EQ(xml.texto("PPAConteudo/Legislacao/aux:Numero"), "3100/2021");
    EXPECT_EQ(xml.texto("PPAConteudo/SumarioPPA/QuantidadeProgramas"), "3");
    // Direct revenue 1000 + 1100 + 1200 + 1300 = 4600 plus indirect 500 gives 5100.00; the
    // deduction of 1500.50 is not part of the total.
    EXPECT_EQ(xml.texto("PPAConteudo/SumarioPPA/PrevisaoTotalReceitas"), "5100.00");
    // Programs 0001, 0002 and 0003 cost 5100.50 + 300 + 50 = 5450.50. The 700 of program 0004 and
    // the 99.50 of the amendment come from law 3250 and stay out of the initial package.
    EXPECT_EQ(xml.texto("PPAConteudo/SumarioPPA/DespesaTotalProgramas"), "5450.50");
    EXPECT_EQ(xml.texto("PPAConteudo/SumarioPPA/DespesaTotalAcoes"), "5450.50");

    const auto programas = filhos(c, "ProgramaContinuado");
    xmlNode* p1 = programas[0];
    EXPECT_EQ(nomes(p1), (std::vector<std::string>{"CodigoPrograma", "EntidadeOrcamentaria", "CustoTotalPrograma",
                                                   "IndicadorPlurianual", "AcaoDoProgramaPPA"}));
    EXPECT_EQ(texto(LeituraXml::filho(p1, "CodigoPrograma")), "0001");
    xmlNode* entidade = LeituraXml::filho(p1, "EntidadeOrcamentaria");
    EXPECT_EQ(nomes(entidade), (std::vector<std::string>{"gen:Orgao", "gen:UO", "gen:UE"}));
    EXPECT_EQ(texto(LeituraXml::filho(entidade, "gen:Orgao")) + " " + texto(LeituraXml::filho(entidade, "gen:UO")) +
                  " " + texto(LeituraXml::filho(entidade, "gen:UE")),
              "6291 2 20");
    // Action 100 with 4600.50 plus action 101 with 500.
    EXPECT_EQ(texto(LeituraXml::filho(p1, "CustoTotalPrograma")), "5100.50");
    xmlNode* indicador = LeituraXml::filho(p1, "IndicadorPlurianual");
    EXPECT_EQ(nomes(indicador),
              (std::vector<std::string>{"CodigoIndicador", "IndiceRecente", "IndiceFuturo", "QuantidadeAno1",
                                        "QuantidadeAno2", "QuantidadeAno3", "QuantidadeAno4"}));
    EXPECT_EQ(texto(LeituraXml::filho(indicador, "CodigoIndicador")), "11");
    EXPECT_EQ(texto(LeituraXml::filho(indicador, "IndiceRecente")), "1.5");
    EXPECT_EQ(texto(LeituraXml::filho(indicador, "QuantidadeAno4")), "40");
    xmlNode* acao = LeituraXml::filho(p1, "AcaoDoProgramaPPA");
    EXPECT_EQ(nomes(acao), (std::vector<std::string>{"EntidadeOrcamentaria", "CodigoAcao", "MFCFAno1", "MFCFAno2",
                                                     "MFCFAno3", "MFCFAno4"}));
    EXPECT_EQ(texto(LeituraXml::filho(acao, "CodigoAcao")), "2001");
    xmlNode* ano1 = LeituraXml::filho(acao, "MFCFAno1");
    // The merged action keeps the 10 of action 100, while the cost below is the sum 1000.50 + 500.
    EXPECT_EQ(texto(LeituraXml::filho(ano1, "QuantidadeMetaFisica")), "10");
    EXPECT_EQ(texto(LeituraXml::filho(ano1, "ValorCustoFinanceiro")), "1500.50") << "two actions of one key";
    EXPECT_EQ(filhos(p1, "AcaoDoProgramaPPA").size(), 1u);

    // The program without goals: one indicator of zeros, the recent index empty.
    xmlNode* semMeta = LeituraXml::filho(programas[2], "IndicadorPlurianual");
    EXPECT_EQ(texto(LeituraXml::filho(semMeta, "CodigoIndicador")), "");
    EXPECT_EQ(texto(LeituraXml::filho(semMeta, "IndiceRecente")), "");
    EXPECT_EQ(texto(LeituraXml::filho(semMeta, "IndiceFuturo")), "0");
    EXPECT_EQ(texto(LeituraXml::filho(semMeta, "QuantidadeAno3")), "0");

    const auto receitas = filhos(c, "EstimativaReceitasPPA");
    // Condenses one estimate into "Tipo Codigo ReceitaDeducao ValorAno1", so that a single
    // comparison covers the four values. The type and code sit in the nested Receita element, the
    // other two directly in the estimate.
    const auto receita = [&](std::size_t i) {
        xmlNode* r = LeituraXml::filho(receitas[i], "Receita");
        return atributo(r, "Tipo") + " " + texto(LeituraXml::filho(r, "Codigo")) + " " +
               texto(LeituraXml::filho(receitas[i], "ReceitaDeducao")) + " " +
               texto(LeituraXml::filho(receitas[i], "ValorAno1"));
    };
    EXPECT_EQ(receita(0), "DIRETA 11000000 1 1000.00");
    EXPECT_EQ(receita(1), "INDIRETA 11000000 1 500.00");
    EXPECT_EQ(receita(2), "DIRETA 17000000 2 1500.50") << "an estimate is written without its sign";

    // The annual program is reported but still written: it is counted among the 3 programs above.
    // The comparison also fixes the order of the lines.
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{"O Programa n.º 0002 não é válido para o PPA, pois é do tipo Anual!!!",
                                        "MÓDULO PPA: NÃO EXISTE INDICADOR CADASTRADO PARA O PROGRAMA 0003"}));
    // Each step becomes its description and the number of its state, so order and outcome are
    // checked together.
    std::vector<std::string> etapas;
    for (const LinhaArquivo& l : tela.linhas())
        etapas.push_back(l.descricao + " " + std::to_string(static_cast<int>(l.status)));
    // The file is written: the row of the programs' gaps shows the warning state (3).
    EXPECT_EQ(etapas, (std::vector<std::string>{"Descritor 1", "Legislacao 1", "Sumario 1", "ProgramaPPA 3",
                                                "EstimativaReceitaPPA 1"}));
    EXPECT_EQ(dialogos(),
              std::vector<std::string>{"Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!"});
    valida("AUDESP_PPA_INICIAL_2024_A.XML", "PPAInicial.xsd");
}

TEST_F(GeradorPPATest, PpaAtualizadoDoSegundoQuadrimestreComAsAlteracoesEmVigor)
{
    const std::string antes = tabelasDoPlano();
    // Index 1 is the second period: the file name gets 02QUAD and the month becomes 08. The
    // amending law, in force from 01.06.2024, already counts.
    executa({1, 1, {1}});
    EXPECT_EQ(tabelasDoPlano(), antes);
    const std::string nome = "AUDESP_PPA_ATUALIZADO_2024_02QUAD_A.XML";
    ASSERT_TRUE(std::filesystem::exists(pastaXml() / nome));
    // The schema named inside the file carries no period, unlike the file name with its 02QUAD.
    EXPECT_NE(arquivo(nome).find("xsi:schemaLocation=\"" + Base +
                                 "planejamento ../pecasplanejamento/AUDESP_PPA_ATUALIZADO_2024_A.XSD\""),
              std::string::npos);
    LeituraXml xml(utf8(nome));
    EXPECT_EQ(LeituraXml::nome(xml.raiz()), "PPAAtualizado");
    EXPECT_EQ(nomes(xml.raiz()), (std::vector<std::string>{"Descritor", "PPAConteudoAtualizado"}));
    // The updated package adds the month as the last element after the six of the initial
    // descriptor, which makes seven.
    EXPECT_EQ(nomes(xml.caminho("Descritor")).back(), "gen:MesExercicio");
    EXPECT_EQ(nomes(xml.caminho("Descritor")).size(), 7u);
    EXPECT_EQ(xml.texto("Descritor/gen:MesExercicio"), "08");
    EXPECT_EQ(xml.texto("Descritor/gen:TipoDocumento"), "PLAN-PPA-ATUALIZADO");
    xmlNode* c = xml.caminho("PPAConteudoAtualizado");
    std::vector<std::string> leis;
    for (xmlNode* l : filhos(c, "Legislacao")) leis.push_back(texto(LeituraXml::filho(l, "aux:Numero")));
    EXPECT_EQ(leis, (std::vector<std::string>{"3100/2021", "3250/2024"}));
    EXPECT_EQ(xml.texto("PPAConteudoAtualizado/SumarioPPA/QuantidadeProgramas"), "4");
    std::vector<std::string> programas;
    for (xmlNode* p : filhos(c, "ProgramaContinuado"))
        programas.push_back(texto(LeituraXml::filho(p, "CodigoPrograma")) + " " +
                            texto(LeituraXml::filho(p, "CustoTotalPrograma")));
    // Program 0001 rises from 5100.50 to 5200.00 through the 99.50 of the amendment, and 0004 now
    // appears with its 700.
    EXPECT_EQ(programas, (std::vector<std::string>{"0001 5200.00", "0002 300.00", "0003 50.00", "0004 700.00"}));
    xmlNode* p2 = filhos(c, "ProgramaContinuado")[1];
    // A program without an indicator gets a recent index of "0" here, whereas the initial package
    // leaves that element empty.
    EXPECT_EQ(texto(LeituraXml::filho(LeituraXml::filho(p2, "IndicadorPlurianual"), "IndiceRecente")), "0")
        << "the goal excluded by the amending law";
    xmlNode* p4 = filhos(c, "ProgramaContinuado")[3];
    EXPECT_EQ(texto(LeituraXml::filho(LeituraXml::filho(p4, "IndicadorPlurianual"), "CodigoIndicador")), "41");
    EXPECT_EQ(texto(LeituraXml::filho(
                  LeituraXml::filho(LeituraXml::filho(p4, "AcaoDoProgramaPPA"), "EntidadeOrcamentaria"), "gen:UO")),
              "3");
    // The annual type of 0002 draws no line in this package. It is listed because its goal was
    // excluded, and 0003 because it never had one.
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{"ERRO: Não foi encontrado nenhum indicador para o Programa n.º 0002! Entre no "
                                        "módulo PPA/LDO no menu PPA > 03 - Programas e informe!",
                                        "ERRO: Não foi encontrado nenhum indicador para o Programa n.º 0003! Entre no "
                                        "módulo PPA/LDO no menu PPA > 03 - Programas e informe!"}));
    valida(nome, "PPAAtualizado.xsd");
}

TEST_F(GeradorPPATest, LeiSemNumeroEUnidadeSemCodigoDeixamLinhasEOArquivoAinda)
{
    // The rows are changed after SetUp and before executa, so the run meets the gaps in an
    // otherwise complete plan.
    conexao().execute("UPDATE PPA_CADASTRO SET LEI = NULL WHERE CODLEI = 2");
    // Programs 0002 and 0004, both seeded with orgao "02", lose their unit code by this; 0001 and
    // 0003 draw no such line.
    conexao().execute("UPDATE TABUNIDADE SET CODAUDESP = NULL WHERE CODLO = '020201'");
    conexao().execute("DELETE FROM DESORC");
    executa({1, 2, {1}});
    const std::string nome = "AUDESP_PPA_ATUALIZADO_2024_03QUAD_A.XML";
    ASSERT_TRUE(std::filesystem::exists(pastaXml() / nome));
    LeituraXml xml(utf8(nome));
    EXPECT_EQ(xml.texto("Descritor/gen:MesExercicio"), "12");
    xmlNode* c = xml.caminho("PPAConteudoAtualizado");
    // A law without a number is written with 0 in its place, so the element is still filled.
    EXPECT_EQ(texto(LeituraXml::filho(filhos(c, "Legislacao")[1], "aux:Numero")), "0/2024");
    xmlNode* p2 = filhos(c, "ProgramaContinuado")[1];
    xmlNode* e = LeituraXml::filho(p2, "EntidadeOrcamentaria");
    // The three codes are joined without separators, so "000" means that each of them is "0".
    EXPECT_EQ(texto(LeituraXml::filho(e, "gen:Orgao")) + texto(LeituraXml::filho(e, "gen:UO")) +
                  texto(LeituraXml::filho(e, "gen:UE")),
              "000");
    const std::string semIndicador = "ERRO: Não foi encontrado nenhum indicador para o Programa n.º ";
    const std::string informe = "! Entre no módulo PPA/LDO no menu PPA > 03 - Programas e informe!";
    // The law comes first, then the programs in order. Within a program the unit line comes before
    // the missing indicator, and the line of its action comes last, as 0002 shows with all three.
    EXPECT_EQ(tela.memo(), (std::vector<std::string>{
                               "ERRO: O Numero da Lei de Alteração não foi informada! Entre no módulo PPA/LDO "
                               "no menu Alteração > 02 - Alterações e informe ! (Cod.Lei:  2)",
                               "MODULO PPA:UNIDADE EXECUTORA NÃO INFORMADA PARA O PROGRAMA:0002-MANUTENÇÃO ANUAL",
                               semIndicador + "0002" + informe,
                               "MODULO PPA:UNIDADE EXECUTORA NÃO INFORMADA PARA O PROGRAMA:0002 AÇÃO:2002",
                               semIndicador + "0003" + informe,
                               "MODULO PPA:UNIDADE EXECUTORA NÃO INFORMADA PARA O PROGRAMA:0004-NOVO PROGRAMA",
                               "MODULO PPA:UNIDADE EXECUTORA NÃO INFORMADA PARA O PROGRAMA:0004 AÇÃO:2004"}));
    EXPECT_EQ(tela.linhas()[1].status, StatusArquivo::Aviso) << "the file is written";
}

TEST_F(GeradorPPATest, LeiDoPpaSemNumeroETipoDoProgramaVazioDeixamLinhasEOArquivoAinda)
{
    conexao().execute("UPDATE PPA_CADASTRO SET LEI = NULL WHERE CODLEI = 1");
    // An empty type gets a message of its own, different from the one for the annual type, and
    // does not stop the file.
    conexao().execute("UPDATE TABPROGRAMA SET TIPO = NULL WHERE PROGRAMA = '0003'");
    executa({0, -1, {1}});
    const std::string nome = "AUDESP_PPA_INICIAL_2024_A.XML";
    ASSERT_TRUE(std::filesystem::exists(pastaXml() / nome));
    LeituraXml xml(utf8(nome));
    // The law is dated 2021, yet without its number the year printed is 2024, not the 2021 seen in
    // "3100/2021".
    EXPECT_EQ(xml.texto("PPAConteudo/Legislacao/aux:Numero"), "0/2024");
    EXPECT_EQ(tela.memo(), (std::vector<std::string>{
                               "ERRO: O Numero da Lei de PPA não foi informada! Entre no módulo PPA/LDO no menu PPA > "
                               "02 - Lei do PPA e informe!",
                               "O Programa n.º 0002 não é válido para o PPA, pois é do tipo Anual!!!",
                               "Tipo do Programa n.º 0003 inválido!!!",
                               "MÓDULO PPA: NÃO EXISTE INDICADOR CADASTRADO PARA O PROGRAMA 0003"}));
    EXPECT_EQ(tela.linhas()[1].status, StatusArquivo::Aviso) << "the Legislacao step of a written file";
}

TEST_F(GeradorPPATest, ConsultaQueFalhaNaoGravaArquivoEOProximoItemRoda)
{
    // Removing a table that the generator queries makes the run fail with a database error instead
    // of leaving a gap in the data.
    conexao().execute("DROP TABLE PPA_METAALT");
    std::vector<ItemPlanejamento> itens = ItensPlanejamento();
    std::vector<std::string> chamadas;
    struct Falso : Gerador {
        std::vector<std::string>& chamadas;
        explicit Falso(std::vector<std::string>& c) : chamadas(c) {}
        void gera(const ContextoExecucao&, PonteTela&) override { chamadas.push_back("LDO"); }
    };
    // The item is numbered 2 to match the second entry of the list passed to executa, and its last
    // field is the factory that supplies the generator.
    itens.push_back({2, "LDO", false, nullptr, nullptr, {}, [&](TdmInicial&, PacotePlanejamento) {
                         return std::make_shared<Falso>(chamadas);
                     }});
    // The failing PPA comes first, so the entry noted by the second item proves that the error did
    // not end the whole run.
    executa({0, -1, {1, 2}}, itens);
    EXPECT_FALSE(std::filesystem::exists(pastaXml() / "AUDESP_PPA_INICIAL_2024_A.XML"));
    EXPECT_EQ(chamadas, std::vector<std::string>{"LDO"});
    ASSERT_EQ(tela.memo().size(), 1u);
    EXPECT_EQ(tela.memo()[0].rfind("ERRO: ", 0), 0u);
    // The wording of the rest comes from the database, so the test looks just for the table name
    // and prints the line if it is absent.
    EXPECT_NE(tela.memo()[0].find("PPA_METAALT"), std::string::npos) << tela.memo()[0];
    EXPECT_EQ(tela.linhas().back().status, StatusArquivo::Erro);
    // One dialog for the failed query, then the closing one. The size is asserted because both are
    // indexed below.
    ASSERT_EQ(tela.dialogos.size(), 2u);
    EXPECT_EQ(tela.dialogos[0].titulo, "Atenção");
    // Memo and dialog carry the same text, with "ERRO: " put in front for the memo.
    EXPECT_EQ("ERRO: " + tela.dialogos[0].texto, tela.memo()[0]);
    EXPECT_EQ(tela.dialogos[1].texto,
              "Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!");
}

// The PPA goes to its file as it is produced: a read-only output folder, or a folder where its file
// should be, stops it with the file's name and the cause in Portuguese (the cause of a folder in the
// way was a hint at a missing folder), and what was there stays.
TEST_F(GeradorPPATest, PpaQueNaoPodeSerGravadoDizQualArquivoEPorQue)
{
    const std::filesystem::path ppa = pastaXml() / "AUDESP_PPA_INICIAL_2024_A.XML";
    for (const bool pastaNoLugar : {false, true}) {
        SCOPED_TRACE(pastaNoLugar ? "pasta no lugar do arquivo" : "pasta somente leitura");
        // Each round starts with an empty screen record, otherwise lines of the first round could
        // satisfy the checks of the second.
        tela = TelaGravada{};
        // Clears what the previous round left. The second round needs this because a directory
        // cannot be created where the file "anterior" still stands.
        std::filesystem::remove_all(ppa);
        if (pastaNoLugar)
            std::filesystem::create_directories(ppa / "dentro");
        else
            PastaTemporaria::grava(ppa, "anterior");
        {
            // The guard lives in this inner block so that it is gone before the checks and before
            // the next round has to delete and create entries in the folder. In the round with the
            // folder in the way it stays empty.
            std::optional<PastaSomenteLeitura> somenteLeitura;
            if (!pastaNoLugar) somenteLeitura.emplace(pastaXml());
            executa({0, -1, {1}});
        }
        ASSERT_FALSE(tela.memo().empty());
        EXPECT_EQ(tela.memo().back(),
                  "ERRO: Não foi possível gravar o arquivo " + ppa.string() + ": " +
                      (pastaNoLugar ? "Há uma pasta com o nome do arquivo!"
                                    : "O sistema não tem permissão para gravar ou ler o arquivo ou a "
                                      "pasta!"));
        // What was in the way has to survive the failed write: the inner folder in one round, the
        // old content in the other.
        if (pastaNoLugar)
            EXPECT_TRUE(std::filesystem::is_directory(ppa / "dentro"));
        else
            EXPECT_EQ(arquivo("AUDESP_PPA_INICIAL_2024_A.XML"), "anterior");
        // The iterator does not descend, so the single entry is the file or the folder of that
        // name, and "dentro" is not counted.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pastaXml()), std::filesystem::directory_iterator()),
                  1)
            << "no temporary file is left";
    }
    std::filesystem::remove_all(ppa);
}

// The program's own schemas of the two declarations (the road the validation of a folder of files
// takes) accept what the generators write.
TEST_F(GeradorPPATest, ArquivosValidamNosEsquemasDasDeclaracoes)
{
    // Both runs write to the same folder; the names differ, so both files are there for the loop.
    executa({0, -1, {1}});
    executa({1, 2, {1}});
    const std::pair<const XmlUnidade*, const char*> documentos[] = {
        {&AUDESP_PPA_INICIAL_2014_A::unidade, "AUDESP_PPA_INICIAL_2024_A.XML"},
        {&AUDESP_PPA_ATUALIZADO_2011_A::unidade, "AUDESP_PPA_ATUALIZADO_2024_03QUAD_A.XML"}};
    // Within the loop the name arquivo is the file name from the pair and hides the fixture's
    // method.
    for (const auto& [unidade, arquivo] : documentos) {
        PastaTemporaria pasta;
        // All schemas of the declaration are on disk before the main one is opened from the same
        // folder. A fresh folder for each document keeps the two sets apart.
        for (const ArquivoXsd& xsd : EscreveXsd(*unidade)) PastaTemporaria::grava(pasta / xsd.nome, xsd.texto);
        const EsquemaXsd esquema(pasta / (std::string(unidade->nome) + ".xsd"));
        for (const auto& e : esquema.Valida(pastaXml() / arquivo).erros) ADD_FAILURE() << arquivo << ": " << e.Texto();
    }
}

TEST_F(GeradorPPATest, NomesDosArquivos)
{
    EXPECT_EQ(GeradorPPA::NomeDoArquivo(PacotePlanejamento::Inicial, "2024", 0), "AUDESP_PPA_INICIAL_2024_A.XML");
    // The last argument is the number printed in the name, counted from 1: 2 gives 02QUAD, while
    // executa reaches the same file with index 1.
    EXPECT_EQ(GeradorPPA::NomeDoArquivo(PacotePlanejamento::Atualizado, "2024", 2),
              "AUDESP_PPA_ATUALIZADO_2024_02QUAD_A.XML");
}

TEST_F(GeradorPPATest, InicialDepoisAtualizadoDaAsMesmasAcoesQueAtualizadoSozinho)
{
    executa({1, 0, {1}});
    const std::string sozinho = arquivo("AUDESP_PPA_ATUALIZADO_2024_01QUAD_A.XML");
    // The first result is deleted so that the comparison at the end cannot read it again if the
    // later run writes nothing.
    std::filesystem::remove(pastaXml() / "AUDESP_PPA_ATUALIZADO_2024_01QUAD_A.XML");
    // An initial run in between must leave nothing behind that alters the updated file; the
    // comparison is of the whole content, not just of the actions.
    executa({0, -1, {1}});
    executa({1, 0, {1}});
    EXPECT_EQ(arquivo("AUDESP_PPA_ATUALIZADO_2024_01QUAD_A.XML"), sozinho);
}

}  // namespace
}  // namespace audesp::teste
