/*
 * Builds a small plan and budget in a test database, generates the annual activities report and
 * compares the outcome with fixed expectations. The fixture's set-up leaves some realized values
 * out deliberately, so a plain run writes a complete file but ends with the error dialog; tests
 * then add, remove or alter rows before calling executa. Programs and actions come from budget
 * lines, while goals and realized quantities come from the planning tables, and many cases rest on
 * a mismatch between the two. Results are read from the XML file, the screen lines, the error log,
 * the dialogs and the print log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "AnualTeste.h"
#include "common/Charset.h"
#include "support/LeituraXml.h"
#include "xml/ValidadorXsd.h"

namespace audesp::teste {
namespace {

const char* const ComErro = "Existem Arquivos Gerados com Erro!!!\rVerifique o Log de Erros!!!";
const char* const Sucesso = "Arquivos gerados com sucesso!";
const char* const Isolado = "AUDESP_RELATORIOATIVIDADES_ISOLADO_2023.XML";
const char* const Conjunto = "AUDESP_RELATORIOATIVIDADES_CONJUNTO_2023.XML";
// A refusal shows these two lines joined by a carriage return in one dialog and adds them to the
// error log as two separate entries.
const char* const Recusa[] = {
    "O arquivo de Relatório de Atividades esta disponível apenas para quem possui PPA/LDO cadastrado!!!",
    "Caso não possuir efetue o registro do Relatório de Atividades via interação direta no Sistema AUDESP."};
// These follow each message about a missing quantity in the error log, after an empty line and the
// message itself.
const char* const ComoInformar[] = {
    "Entre no módulo PPA/LDO, clique no menu LDO > 07 - Evolução dos Indicadores e Ações!!!",
    "Este recurso também pode ser efetuado via interação direta efetuando Login no Sistema AUDESP!!!"};

// Document 3 is the report. The list can be widened, as in {0, 3}, to run the balance sheets
// before it, and leaving out the entity asks for a package without one.
PedidoAnual Pedido(int pacote, std::string entidade = {}, std::vector<int> documentos = {3})
{
    return {pacote, std::move(entidade), std::move(documentos)};
}

// The plan and the budget of the test town, 2023. The town hall (entity 1, court code 6291) has the
// executive's organ (court code 2) with its unit (court code 3) and two LDO programs:
//   - 0001, with the goals 501 (two realized rows, the first entered counts), 502 (no realized row),
//     503 (included by a law of 2024) and 504 (excluded from July 2023), and the actions 2001
//     (function 04.122, three realized rows: 10, 5.5 and 2.25) and 2002 (04.123, no execution);
//   - 0002, without goals, whose budget action 2003 has no planning action.
// Its budget lines: 0001.2001 twice (one action), 0001.2002, 0002.2003, and an extra-budgetary line
// of program 0009, never reported. The chamber (entity 2) has a budget line of program 0003.
class RelatorioAtividadesTest : public AnualTeste {
protected:
    void SetUp() override
    {
        // The connection belongs to the base fixture, so this call has to come before any insert.
        AnualTeste::SetUp();
        auto& c = conexao();
        // The keys 10 and 20 link the unit to its organ, while the court codes 2 and 3 are what
        // the report prints. Different numbers make a mix-up of key and code visible.
        c.execute("INSERT INTO TABORGAO (PK_TABORGAO, PODER, ORGAO, NOME, CODAUDESP) VALUES (10, '02', '01', "
                  "'GABINETE', 2)");
        c.execute("INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODAUDESP, FK_TABORGAO) "
                  "VALUES (20, '02', '01', '01', 'GABINETE', 3, 10)");
        for (const auto& [pk, programa, nome] : {std::tuple{30, "0001", "GESTÃO"}, std::tuple{31, "0002", "ENSINO"},
                                                 std::tuple{32, "0003", "LEGISLATIVO"}})
            c.execute("INSERT INTO TABPROGRAMA (PK_TABPROGRAMA, PROGRAMA, NOME) VALUES (:PK, :P, :N)",
                      db::Params{{"PK", std::int64_t{pk}}, {"P", std::string(programa)}, {"N", std::string(nome)}});
        // Three laws around the closing date of 2023: the plan itself from 2022, one that starts
        // on 2024-01-01 and so is too late by a day, and one from July that is already in force.
        c.execute("INSERT INTO PPA_CADASTRO (CODLEI, LEI, MODULO, TIPO_LANC, DTINIALT) VALUES (1, '100', 'PPA', 'NV', "
                  "'2022-01-01')");
        c.execute("INSERT INTO PPA_CADASTRO (CODLEI, LEI, MODULO, TIPO_LANC, DTINIALT) VALUES (2, '200', 'ALT', 'AL', "
                  "'2024-01-01')");
        c.execute("INSERT INTO PPA_CADASTRO (CODLEI, LEI, MODULO, TIPO_LANC, DTINIALT) VALUES (3, '300', 'ALT', 'AL', "
                  "'2023-07-01')");
        programaDaLdo(1, 40, "0001", 30);
        programaDaLdo(2, 41, "0002", 31);
        // The first number is the key that other rows link to and the third the code written to
        // the file, so goal 11 appears as 501.
        meta(11, 1, 501, "NV", 1);
        meta(12, 1, 502, "NV", 1);
        meta(13, 1, 503, "IN", 2);
        meta(14, 1, 504, "NV", 1);
        // The goal was entered as new under law 1, and this row excludes it under law 3. Since
        // that law dates from 2023-07-01, the goal is gone by 31 December.
        c.execute("INSERT INTO PPA_METAALT (CODMETAALT, CODMETA, CODLEI, SITUACAO) VALUES (1, 14, 3, 'EX')");
        realizadoDaMeta(11, 96.5, "Meta atingida");
        // A second value for the same goal, which must not replace 96.50 or be added to it.
        realizadoDaMeta(11, 1, "Segunda apuração");
        // Goals 503 and 504 get realized values too, so if either were let in by mistake it would
        // show up with a quantity.
        realizadoDaMeta(13, 7, "Meta futura");
        realizadoDaMeta(14, 8, "Meta excluída");
        acao(1, 50, 40, 1, "2001", "04", "122");
        acao(2, 51, 40, 1, "2002", "04", "123");
        // The values are entered with the largest first, so the first row (10) differs from the
        // sum (17.75) and from the last (2.25). The cast drops decimals, which gives the texts
        // "Execução 10", "Execução 5" and "Execução 2".
        for (double v : {10.0, 5.5, 2.25}) execucao(50, v, "Execução " + std::to_string(static_cast<int>(v)));
        // Two budget lines for the same action, which must come out as one Acao.
        linhaDoOrcamento(10, 1, 'N', "0001", "2001", "04", "122", 30);
        linhaDoOrcamento(11, 1, 'N', "0001", "2001", "04", "122", 30);
        linhaDoOrcamento(12, 1, 'N', "0001", "2002", "04", "123", 30);
        // Action 2003 has a budget line but no acao() call, so no execution can ever be found for
        // it unless a test adds the planning action.
        linhaDoOrcamento(13, 1, 'N', "0002", "2003", "04", "122", 31);
        linhaDoOrcamento(14, 1, 'S', "0009", "2009", "04", "122", 31);
        linhaDoOrcamento(15, 2, 'N', "0003", "2010", "01", "031", 32);
    }

    // A program has two keys, and its dependants use different ones: goals link through CODPROG
    // and actions through PK_PPA_PROGRAMA. Program 0001 is therefore 1 in calls to meta() and 40
    // in calls to acao().
    void programaDaLdo(int codprog, int pk, const char* programa, int tabprograma)
    {
        conexao().execute("INSERT INTO PPA_PROGRAMA (CODPROG, PK_PPA_PROGRAMA, PROGRAMA, TIPO_LANC, CODLEI, PPA, LDO, "
                          "FK_TABPROGRAMA) VALUES (:C, :PK, :P, 'NV', 1, 'S', 'S', :T)",
                          db::Params{{"C", std::int64_t{codprog}},
                                     {"PK", std::int64_t{pk}},
                                     {"P", std::string(programa)},
                                     {"T", std::int64_t{tabprograma}}});
    }
    // The description is built from the court code, so that screen lines such as "501 - META 501"
    // can be predicted.
    void meta(int codmeta, int codprog, int codtce, const char* tipo, int lei)
    {
        conexao().execute("INSERT INTO PPA_METAS (CODMETA, CODTCE, CODPROG, CODLEI, DESCRICAO, UNIDADE, TIPO_LANC, "
                          "INDICER, INDICEF, ANO1) VALUES (:M, :T, :P, :L, :D, 'UN', :TL, 1, 2, 3)",
                          db::Params{{"M", std::int64_t{codmeta}},
                                     {"T", std::int64_t{codtce}},
                                     {"P", std::int64_t{codprog}},
                                     {"L", std::int64_t{lei}},
                                     {"D", "META " + std::to_string(codtce)},
                                     {"TL", std::string(tipo)}});
    }
    // The key is passed as -1 in each call, so a test sets which row comes first only by the order
    // of its calls.
    void realizadoDaMeta(int codmeta, double valor, const std::string& justificativa)
    {
        conexao().execute("INSERT INTO PPA_METAS_EXEC (PK_PPA_METAS_EXEC, CODMETA, INDICEDEZ, JUSTIF) VALUES (-1, :M, "
                          ":V, :J)",
                          db::Params{{"M", std::int64_t{codmeta}}, {"V", valor}, {"J", justificativa}});
    }
    // The unit is fixed at key 20 for whichever entity is given, so actions of two entities can
    // differ in EMPRESA alone.
    void acao(int codacao, int pk, int programa, int empresa, const char* projativ, const char* funcao,
              const char* subfuncao)
    {
        conexao().execute("INSERT INTO PPA_ACOES (CODACAO, PK_PPA_ACOES, FK_PPA_PROGRAMA, EMPRESA, FK_TABUNIDADE, "
                          "PROJATIV, FUNCAO, SUBFUNCAO, TIPO_LANC, CODLEI) VALUES (:C, :PK, :P, :E, 20, :PA, :F, :S, "
                          "'NV', 1)",
                          db::Params{{"C", std::int64_t{codacao}},
                                     {"PK", std::int64_t{pk}},
                                     {"P", std::int64_t{programa}},
                                     {"E", std::int64_t{empresa}},
                                     {"PA", std::string(projativ)},
                                     {"F", std::string(funcao)},
                                     {"S", std::string(subfuncao)}});
    }
    // The first argument is the action's PK_PPA_ACOES (50, 51), not its CODACAO (1, 2).
    void execucao(int acao, double valor, const std::string& justificativa)
    {
        conexao().execute("INSERT INTO PPA_ACOES_EXEC (PK_PPA_ACOES_EXEC, FK_PPA_ACOES, INDICEDEZ, JUSTIF) VALUES "
                          "(-1, :A, :V, :J)",
                          db::Params{{"A", std::int64_t{acao}}, {"V", valor}, {"J", justificativa}});
    }
    void linhaDoOrcamento(int ficha, int empresa, char extra, const char* programa, const char* projativ,
                          const char* funcao, const char* subfuncao, int tabprograma)
    {
        conexao().execute(
            "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, PROGRAMA, PROJATIV, FUNCAO, "
            "SUBFUNCAO, FK_TABUNIDADE, FK_TABPROGRAMA) VALUES (:F + 100, :F, :E, :X, :P, :PA, :FU, :S, 20, "
            ":T)",
            db::Params{{"F", std::int64_t{ficha}},
                       {"E", std::int64_t{empresa}},
                       {"X", std::string(1, extra)},
                       {"P", std::string(programa)},
                       {"PA", std::string(projativ)},
                       {"FU", std::string(funcao)},
                       {"S", std::string(subfuncao)},
                       {"T", std::int64_t{tabprograma}}});
    }
    // Without a value the column is set to NULL, which is tested apart from an empty string. The
    // update has no condition and so reaches each row of CADCLI.
    void somaMetas(std::optional<std::string> valor)
    {
        conexao().execute("UPDATE CADCLI SET ADP_SOMAMETA = :V",
                          db::Params{{"V", valor ? db::Value{*valor} : db::Value{}}});
    }

    // The file is converted from Latin-1 to UTF-8 before parsing, so that accented texts can be
    // compared with the literals here. The nodes handed out by the helpers belong to the parsed
    // document, so the caller must keep the returned pointer alive while using them.
    std::unique_ptr<LeituraXml> le(const std::string& nome)
    {
        return std::make_unique<LeituraXml>(latin1ToUtf8(arquivo(nome)));
    }
    // Validates the file as saved on disk, not the converted text that le() parses. Declaring this
    // name here hides any overload of it inherited from the base fixture.
    std::vector<std::string> errosDeValidacao(const std::string& nome) const
    {
        const EsquemaXsd esquema(std::filesystem::path(AUDESP_SOURCE_DIR) / "tests/annual/xsd/RelatorioAtividades.xsd");
        std::vector<std::string> erros;
        for (const ErroDeValidacao& erro : esquema.Valida(pastaXml() / nome).erros) erros.push_back(erro.Texto());
        return erros;
    }

    // The children of ListaProgramasAcoes.
    static std::vector<xmlNode*> Itens(const LeituraXml& xml)
    {
        // A report without programs and actions has no such element, and the result is then an
        // empty list instead of a null access.
        const xmlNode* lista = xml.caminho("rel:ListaProgramasAcoes");
        return lista ? LeituraXml::filhos(lista) : std::vector<xmlNode*>{};
    }
    // The texts of the children of an element, by qualified name, in order ("" for a complex child).
    static std::vector<std::string> Textos(const xmlNode* no)
    {
        // A leaf gives "name=text", so an empty element still shows as "QuantidadeRealizada=",
        // while an element with children gives its bare name, such as "Indicador". That keeps an
        // empty value distinct from a nested one.
        std::vector<std::string> textos;
        for (xmlNode* f : LeituraXml::filhos(no))
            textos.push_back(LeituraXml::filhos(f).empty() ? LeituraXml::nome(f) + "=" + LeituraXml::texto(f)
                                                           : LeituraXml::nome(f));
        return textos;
    }
    // The Acao of program and action code, or null.
    static const xmlNode* AcaoDe(const LeituraXml& xml, const std::string& programa, const std::string& projativ)
    {
        // Programa and Acao elements share one list and both have a CodigoPrograma, so the element
        // name has to be checked first. The first match is returned.
        for (xmlNode* n : Itens(xml))
            if (LeituraXml::nome(n) == "Acao" &&
                LeituraXml::texto(LeituraXml::filho(n, "CodigoPrograma")) == programa &&
                LeituraXml::texto(LeituraXml::filho(n, "CodigoAcao")) == projativ)
                return n;
        return nullptr;
    }
    static std::string QuantidadeDe(const xmlNode* no)
    {
        // An action that wasn't found gives "(ausente)", so it can't be mistaken for one whose
        // quantity is present but empty.
        return no ? LeituraXml::texto(LeituraXml::filho(no, "QuantidadeRealizada")) : "(ausente)";
    }

    std::vector<std::pair<std::string, StatusArquivo>> linhasDaTela() const
    {
        // Text and status are paired so that one comparison covers the content, the order and the
        // state of the lines.
        std::vector<std::pair<std::string, StatusArquivo>> linhas;
        for (const LinhaArquivo& l : tela.linhas()) linhas.emplace_back(l.descricao, l.status);
        return linhas;
    }
};

using Linhas = std::vector<std::pair<std::string, StatusArquivo>>;
constexpr StatusArquivo Feito = StatusArquivo::Concluido;
// A line of a missing value, once the file is on disk.
constexpr StatusArquivo Falta = StatusArquivo::Aviso;

TEST_F(RelatorioAtividadesTest, IsoladoEscreveProgramasComAsMetasDoFimDoAnoEAsAcoes)
{
    executa(Pedido(0, "1"));
    // The plan lacks three realized values, so the run ends with the error dialog although the
    // file is complete and valid.
    EXPECT_EQ(dialogos(), std::vector<std::string>{ComErro});
    const auto xml = le(Isolado);
    // The parsed root is used at once below, so a file that couldn't be parsed has to stop the
    // test.
    ASSERT_NE(xml->raiz(), nullptr);
    EXPECT_EQ(LeituraXml::nome(xml->raiz()), "rel:RelatorioAtividades");
    EXPECT_EQ(LeituraXml::namespaceDe(xml->raiz()), "http://www.tce.sp.gov.br/audesp/xml/relatorioatividades");
    const std::string texto = arquivo(Isolado);
    EXPECT_NE(texto.find("xsi:schemaLocation=\"http://www.tce.sp.gov.br/audesp/xml/relatorioatividades "
                         "../relatorioatividades/AUDESP_RELATORIO_ATIVIDADES_2024_A.XSD\""),
              std::string::npos);
    // The order of namespace declarations has no meaning to an XML parser, so it is checked by
    // position in the raw text.
    EXPECT_LT(texto.find("xmlns:aux="), texto.find("xmlns:gen="));
    EXPECT_LT(texto.find("xmlns:ppl="), texto.find("xmlns:rel="));
    EXPECT_EQ(Textos(xml->caminho("rel:Descritor")),
              (std::vector<std::string>{"gen:AnoExercicio=2024", "gen:TipoDocumento=Relatório de Atividades",
                                        "gen:Entidade=6291", "gen:Municipio=6291", "gen:DataCriacaoXML=2024-02-20",
                                        "gen:AnoReferencia=2023"}));
    // Every Programa before the first Acao; the goal of 2024 and the one excluded in July are not
    // in force on 31 December; a goal without realized value keeps its two elements, empty.
    const auto itens = Itens(*xml);
    // Two programs and three actions. The two budget lines of 2001 count once, and neither the
    // extra-budgetary line nor the chamber's line adds anything. The indexes below depend on this
    // size.
    ASSERT_EQ(itens.size(), 5u);
    EXPECT_EQ(Textos(itens[0]), (std::vector<std::string>{"CodigoPrograma=0001", "Indicador", "Indicador"}));
    // Child 0 is the CodigoPrograma, so the first goal is at index 1.
    const auto indicadores = LeituraXml::filhos(itens[0]);
    EXPECT_EQ(Textos(indicadores[1]), (std::vector<std::string>{"CodigoIndicador=501", "QuantidadeRealizada=96.50",
                                                                "Justificativa=Meta atingida"}));
    EXPECT_EQ(Textos(indicadores[2]),
              (std::vector<std::string>{"CodigoIndicador=502", "QuantidadeRealizada=", "Justificativa="}));
    EXPECT_EQ(Textos(itens[1]), std::vector<std::string>{"CodigoPrograma=0002"});
    EXPECT_EQ(
        Textos(itens[2]),
        (std::vector<std::string>{"CodigoPrograma=0001", "CodigoAcao=2001", "EntidadeOrcamentaria", "FuncaoGoverno=04",
                                  "SubfuncaoGoverno=122", "QuantidadeRealizada=10.00", "Justificativa=Execução 10"}));
    // The codes move down one level from their source: Orgao takes the entity's code 6291, UO the
    // organ's code 2 and UE the unit's code 3.
    EXPECT_EQ(Textos(LeituraXml::filho(itens[2], "EntidadeOrcamentaria")),
              (std::vector<std::string>{"gen:Orgao=6291", "gen:UO=2", "gen:UE=3"}));
    // An empty text here means that the element exists without a value, as the goal 502 also
    // shows.
    EXPECT_EQ(QuantidadeDe(itens[3]), "");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(itens[3], "CodigoAcao")), "2002");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(itens[4], "CodigoAcao")), "2003");
    EXPECT_EQ(QuantidadeDe(itens[4]), "");
    EXPECT_EQ(errosDeValidacao(Isolado), std::vector<std::string>{});

    // Each missing quantity adds four entries: an empty one, its message and the two instructions,
    // twelve in all. An action is named by its codes from entity to subfunction, so
    // 6291.2.3.0001.2002.04.123 is action 2002 of program 0001 with function 04.122's neighbour
    // 123.
    EXPECT_EQ(
        tela.memo(),
        (std::vector<std::string>{
            "", "Não foi encontrada apuração para o Indicador 502 pertencente ao Programa 0001", ComoInformar[0],
            ComoInformar[1], "", "Não foi encontrada apuração para a Ação: 6291.2.3.0001.2002.04.123", ComoInformar[0],
            ComoInformar[1], "", "Não foi encontrada apuração para a Ação: 6291.2.3.0002.2003.04.122", ComoInformar[0],
            ComoInformar[1]}));
    // A missing value marks two lines, quantity and justification, but causes only one message.
    // The line naming the goal or action itself stays in the finished state.
    const Linhas esperadas{
        {"Descritor", Feito},
        {"Indicadores", Feito},
        {"     Programa: 0001 - GESTÃO", Feito},
        {"          Indicador: 501 - META 501", Feito},
        {"          Qtd.Realizada: 96.50", Feito},
        {"          Justificativa: Meta atingida", Feito},
        {"          Indicador: 502 - META 502", Feito},
        {"          Qtd.Realizada: Não Informado", Falta},
        {"          Justificativa: Não Informado", Falta},
        {"     Programa: 0002 - ENSINO", Feito},
        {"Ações", Feito},
        {"          Ação: 6291.2.3.0001.2001.04.122", Feito},
        {"          Qtd.Realizada: 10.00", Feito},
        {"          Justificativa: Execução 10", Feito},
        {"          Ação: 6291.2.3.0001.2002.04.123", Feito},
        {"          Qtd.Realizada: Não Informado", Falta},
        {"          Justificativa: Não Informado", Falta},
        {"          Ação: 6291.2.3.0002.2003.04.122", Feito},
        {"          Qtd.Realizada: Não Informado", Falta},
        {"          Justificativa: Não Informado", Falta},
    };
    EXPECT_EQ(linhasDaTela(), esperadas);
    for (const LinhaArquivo& l : tela.linhas()) {
        EXPECT_EQ(l.arquivo, "Relatório de Atividades") << l.descricao;
        EXPECT_EQ(l.registros, "1") << l.descricao;
    }
    // The print log keeps every line but the Descritor.
    std::vector<std::string> impressas;
    // The print log is read from the store kept for this document, separate from the logs of other
    // documents.
    for (const LinhaImpressao& l : auxiliar().CdsImp(documentos::RelatorioAtividades).linhas())
        impressas.push_back(l.Descr);
    // Only the Descritor is missing from the print log, so its size is one less. The check also
    // protects front() and back() from an empty list.
    ASSERT_EQ(impressas.size(), esperadas.size() - 1);
    EXPECT_EQ(impressas.front(), "Indicadores");
    EXPECT_EQ(impressas.back(), "          Justificativa: Não Informado");
}

TEST_F(RelatorioAtividadesTest, ExecucaoDaAcaoPelaPrimeiraLinhaOuPelaSoma)
{
    // Only "S" adds the rows: 10 + 5.5 + 2.25 = 17.75. "N", NULL and an empty text all take the
    // first row, 10.00.
    const struct {
        std::optional<std::string> somaMeta;
        const char* quantidade;
    } casos[] = {{"S", "17.75"}, {"N", "10.00"}, {std::nullopt, "10.00"}, {"", "10.00"}};
    for (const auto& caso : casos) {
        somaMetas(caso.somaMeta);
        // The database stays the same between cases and only the setting changes, so clearing the
        // screen is enough.
        tela = {};
        executa(Pedido(0, "1"));
        const auto xml = le(Isolado);
        const xmlNode* acao = AcaoDe(*xml, "0001", "2001");
        EXPECT_EQ(QuantidadeDe(acao), caso.quantidade) << caso.somaMeta.value_or("(nulo)");
        // The justification is the first execution row's in both modes.
        EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(acao, "Justificativa")), "Execução 10");
    }
}

// Quantities pass through four decimals, then two, each step to the nearest with ties to even; the
// writer turns a comma before a digit into a point, also in a justification.
TEST_F(RelatorioAtividadesTest, QuantidadesArredondadasComDuasCasas)
{
    // 2.015 is a tie at two decimals and goes to the even digit, 2.02, while 2.345 goes down to
    // 2.34 and 0.125 to 0.12. 2.00999 becomes 2.0100 in the first step and 2.01 in the second.
    // Zero is a real value and is written 0.00, unlike an absent one, which stays empty.
    const struct {
        double valor;
        const char* escrito;
    } casos[] = {{3, "3.00"},       {2.005, "2.00"}, {2.015, "2.02"},   {-1.5, "-1.50"},
                 {0.125, "0.12"},   {2.345, "2.34"}, {1.23456, "1.23"}, {1234567.891, "1234567.89"},
                 {2.00999, "2.01"}, {0, "0.00"}};
    // Codes run from 601 to 610, clear of the goals from SetUp, and serve as both key and court
    // code. They go to program 0002, which has no goals of its own.
    int codigo = 600;
    for (const auto& caso : casos) {
        ++codigo;
        meta(codigo, 2, codigo, "NV", 1);
        realizadoDaMeta(codigo, caso.valor, "Medida de 1,5 metros");
    }
    executa(Pedido(0, "1"));
    const auto xml = le(Isolado);
    // Program 0002 is the second item. at() throws if the list is shorter, where plain indexing
    // would read past its end.
    const xmlNode* programa = Itens(*xml).at(1);
    // The count restarts so that the same walk through the table gives each case the code it was
    // inserted under.
    codigo = 600;
    for (const auto& caso : casos) {
        ++codigo;
        const xmlNode* achado = nullptr;
        for (xmlNode* n : LeituraXml::filhos(programa))
            if (LeituraXml::texto(LeituraXml::filho(n, "CodigoIndicador")) == std::to_string(codigo)) achado = n;
        EXPECT_EQ(QuantidadeDe(achado), caso.escrito) << caso.valor;
        // A goal that wasn't found has already failed the check above, and this condition keeps
        // the null pointer out of the next lookup.
        if (achado) {
            EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(achado, "Justificativa")), "Medida de 1.5 metros");
        }
    }
    EXPECT_EQ(errosDeValidacao(Isolado), std::vector<std::string>{});
}

// Without a planning action of an LDO program of the chosen entity, and in a package without an
// entity, the report is refused: its box, its lines in the error log and the error end, nothing else.
TEST_F(RelatorioAtividadesTest, SemPlanoDaLdoRecusaSemTocarNoArquivoNemNoLogDeImpressao)
{
    // Each case breaks a different link: the program's LDO mark, the entity's planning actions,
    // the action's program, or the entity of the request itself. Entity 2 has a budget line, which
    // shows that the budget alone isn't enough.
    const struct {
        const char* caso;
        std::function<void(RelatorioAtividadesTest&)> prepara;
        PedidoAnual pedido;
        const char* arquivo;
    } casos[] = {
        {"programas fora da LDO",
         [](RelatorioAtividadesTest& t) { t.conexao().execute("UPDATE PPA_PROGRAMA SET LDO = 'N'"); }, Pedido(0, "1"),
         Isolado},
        {"entidade sem ações do plano", [](RelatorioAtividadesTest&) {}, Pedido(0, "2"), Isolado},
        {"ação sem programa",
         [](RelatorioAtividadesTest& t) { t.conexao().execute("UPDATE PPA_ACOES SET FK_PPA_PROGRAMA = NULL"); },
         Pedido(0, "1"), Isolado},
        {"pacote conjunto sem entidade", [](RelatorioAtividadesTest&) {}, Pedido(1), Conjunto},
    };
    for (const auto& caso : casos) {
        // The preparations alter whole tables, so each case needs a new database. The order
        // matters: prepara must run after SetUp, or its changes would be lost.
        TearDown();
        SetUp();
        caso.prepara(*this);
        // The old file and the old print line are planted so that clearing either of them before
        // the refusal is noticed.
        std::ofstream(pastaXml() / caso.arquivo) << "antigo";
        auxiliar().CdsImp(documentos::RelatorioAtividades).insere("linha do documento anterior");
        tela = {};
        for (const DocumentoGerado& d : executa(caso.pedido)) EXPECT_FALSE(d.gravado()) << caso.caso;
        EXPECT_EQ(dialogos(), (std::vector<std::string>{std::string(Recusa[0]) + "\r" + Recusa[1], ComErro}))
            << caso.caso;
        EXPECT_EQ(tela.memo(), (std::vector<std::string>{Recusa[0], Recusa[1]})) << caso.caso;
        EXPECT_TRUE(tela.linhas().empty()) << caso.caso;
        EXPECT_EQ(arquivo(caso.arquivo), "antigo") << caso.caso;
        ASSERT_EQ(auxiliar().CdsImp(documentos::RelatorioAtividades).linhas().size(), 1u) << caso.caso;
        EXPECT_EQ(auxiliar().CdsImp(documentos::RelatorioAtividades).linhas()[0].Descr, "linha do documento anterior")
            << caso.caso;
    }
}

// After the balance sheets the refusal leaves their file and their print log.
TEST_F(RelatorioAtividadesTest, RecusaDepoisDosBalancosMantemOLogDosBalancos)
{
    fechaDiario();
    conexao().execute("UPDATE PPA_PROGRAMA SET LDO = 'N'");
    // The documents are given as 0 and then 3, so the balance sheets have already been written
    // when the report is refused.
    executa(Pedido(0, "1", {0, 3}));
    EXPECT_TRUE(std::filesystem::exists(pastaXml() / "AUDESP_BALANCO_ISOLADO_2023.XML"));
    EXPECT_FALSE(std::filesystem::exists(pastaXml() / Isolado));
    EXPECT_EQ(dialogos().back(), ComErro);
    ASSERT_FALSE(auxiliar().CdsImp(documentos::Balancos).linhas().empty());
    // The last entry is still the closing line of the balance sheets, so the refusal neither
    // emptied that log nor added to it.
    EXPECT_EQ(auxiliar().CdsImp(documentos::Balancos).linhas().back().Descr,
              "      Resultado Econômico................: 0,00");
    EXPECT_TRUE(controles.botaoImprimirVisivel);
}

TEST_F(RelatorioAtividadesTest, TudoApuradoTerminaComSucessoESubstituiOArquivoAnterior)
{
    // Closes the three gaps left by SetUp: goal 502 (key 12) gets a value, action 2002 (key 51) an
    // execution, and the budget line of 2003 is deleted, because that action has no planning row
    // to hang an execution on.
    realizadoDaMeta(12, 4, "Apurada");
    execucao(51, 2, "Executada");
    conexao().execute("DELETE FROM DESDIS WHERE FICHA = 13");
    std::ofstream(pastaXml() / Isolado) << "antigo";
    executa(Pedido(0, "1"));
    EXPECT_EQ(dialogos(), std::vector<std::string>{Sucesso});
    EXPECT_TRUE(tela.memo().empty());
    EXPECT_NE(arquivo(Isolado), "antigo");
    EXPECT_EQ(QuantidadeDe(AcaoDe(*le(Isolado), "0001", "2002")), "2.00");
}

TEST_F(RelatorioAtividadesTest, SemLinhasDoOrcamentoSoODescritor)
{
    // Covers the six lines inserted by SetUp, 10 to 15. The plan keeps its programs and goals, so
    // the empty report shows that the budget decides what is listed.
    conexao().execute("DELETE FROM DESDIS WHERE FICHA >= 10");
    executa(Pedido(0, "1"));
    const auto xml = le(Isolado);
    EXPECT_EQ(LeituraXml::nomesDosFilhos(xml->raiz()), std::vector<std::string>{"rel:Descritor"});
    // Both section headings still appear with nothing below them, and as no value is missing the
    // run counts as a success.
    EXPECT_EQ(linhasDaTela(), (Linhas{{"Descritor", Feito}, {"Indicadores", Feito}, {"Ações", Feito}}));
    EXPECT_EQ(dialogos(), std::vector<std::string>{Sucesso});
    EXPECT_EQ(errosDeValidacao(Isolado), std::vector<std::string>{});
}

// In group mode the entities of the chosen entity's court code are reported together; the execution
// rows of one action under two entities of that code are taken per entity, the first entity's.
TEST_F(RelatorioAtividadesTest, ModoDeGrupoReuneAsEntidadesDoCodigoESomaPorEntidade)
{
    // Entity 2 now shares the code of entity 1 and has its own planning row, execution and budget
    // line for action 2001 of the same program.
    grupoPorCodigo();
    conexao().execute("UPDATE TABEMPRESA SET CODAUDESP = 6291 WHERE EMPRESA = 2");
    acao(3, 52, 40, 2, "2001", "04", "122");
    execucao(52, 100, "Da câmara");
    linhaDoOrcamento(16, 2, 'N', "0001", "2001", "04", "122", 30);
    // The chamber's 100 must stay out of both results: the sum is 17.75 and not 117.75, and the
    // first row is 10.00, even though the request names entity 2.
    const struct {
        const char* somaMeta;
        const char* quantidade;
    } casos[] = {{"S", "17.75"}, {"N", "10.00"}};
    for (const auto& caso : casos) {
        somaMetas(std::string(caso.somaMeta));
        tela = {};
        executa(Pedido(0, "2"));
        const auto xml = le(Isolado);
        EXPECT_EQ(xml->texto("rel:Descritor/gen:Entidade"), "6291");
        int acoes2001 = 0;
        std::vector<std::string> programas;
        for (xmlNode* n : Itens(*xml)) {
            if (LeituraXml::nome(n) == "Programa")
                programas.push_back(LeituraXml::texto(LeituraXml::filho(n, "CodigoPrograma")));
            // The condition counts as 0 or 1, so the sum is the number of elements for action
            // 2001, however many entities budget it.
            acoes2001 +=
                LeituraXml::nome(n) == "Acao" && LeituraXml::texto(LeituraXml::filho(n, "CodigoAcao")) == "2001";
        }
        EXPECT_EQ(programas, (std::vector<std::string>{"0001", "0002", "0003"}));
        EXPECT_EQ(acoes2001, 1);
        EXPECT_EQ(QuantidadeDe(AcaoDe(*xml, "0001", "2001")), caso.quantidade) << caso.somaMeta;
    }
}

TEST_F(RelatorioAtividadesTest, ConjuntoComEntidadeEscolhidaUsaOCodigoDoPacote)
{
    // Package 1 would also accept a request without an entity, but would then refuse the report,
    // so an entity is named here.
    executa(Pedido(1, "1"));
    const auto xml = le(Conjunto);
    EXPECT_EQ(xml->texto("rel:Descritor/gen:Entidade"), "6291");
    // The chosen entity's lines alone: the chamber's program stays out.
    std::vector<std::string> programas;
    for (xmlNode* n : Itens(*xml))
        if (LeituraXml::nome(n) == "Programa")
            programas.push_back(LeituraXml::texto(LeituraXml::filho(n, "CodigoPrograma")));
    EXPECT_EQ(programas, (std::vector<std::string>{"0001", "0002"}));
}

// The report never looks at the cancel flag: a cancel asked for while it is built lets it complete
// and save its file, and the run then says it was cancelled.
TEST_F(RelatorioAtividadesTest, CancelamentoDuranteORelatorioDeixaOArquivoCompleto)
{
    // The run calls this while it handles events. With three lines on the screen it has just shown
    // program 0001, so the cancel arrives while most of the report is still to be built.
    tela.aoProcessarEventos = [&] {
        if (tela.linhas().size() == 3) tela.pedeCancelamento();
    };
    executa(Pedido(0, "1"));
    EXPECT_EQ(dialogos().back(), "Operação Cancelada!!!");
    const auto xml = le(Isolado);
    // The same five items as in an undisturbed run, and the last screen line below is also the
    // same.
    EXPECT_EQ(Itens(*xml).size(), 5u);
    EXPECT_EQ(tela.linhas().back().descricao, "          Justificativa: Não Informado");
}

// A database error while the report is built ends it without the file, whose earlier copy is gone.
TEST_F(RelatorioAtividadesTest, ErroDoBancoNaoDeixaArquivo)
{
    // Without this column the executions can't be read, which forces a database error during the
    // report itself.
    conexao().execute("ALTER TABLE PPA_ACOES_EXEC DROP JUSTIF");
    std::ofstream(pastaXml() / Isolado) << "antigo";
    for (const DocumentoGerado& d : executa(Pedido(0, "1"))) EXPECT_FALSE(d.gravado());
    EXPECT_FALSE(std::filesystem::exists(pastaXml() / Isolado));
    // The last entry is read next, so an empty log has to stop the test.
    ASSERT_FALSE(tela.memo().empty());
    // rfind with position 0 tests for a prefix. The rest of the text isn't compared, and is
    // printed if the check fails.
    EXPECT_EQ(tela.memo().back().rfind("ERRO: ", 0), 0u) << tela.memo().back();
    EXPECT_EQ(dialogos().back(), ComErro);
}

}  // namespace
}  // namespace audesp::teste
