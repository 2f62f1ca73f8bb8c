/*
 * Builds the small plan and budget that the budget law tests start from, and gives them helpers to
 * add rows and to read the generated XML. SetUp puts in the laws, two programs with one action and
 * one goal each, and one sheet for each program; a test then adds or changes rows before it runs
 * the generator. The insert helpers write straight to the tables through the shared connection,
 * while the XML helpers only read nodes that belong to the caller's document.
 */
#include "LOATeste.h"

#include "xml/LibXml.h"
#include "xml/ValidadorXsd.h"

namespace audesp::teste {

namespace {

// A null pointer becomes a database null, which keeps "no amount" apart from an amount of "0".
db::Value Dinheiro(const char* v) { return v ? db::Value{Decimal::parse(v)} : db::Value{}; }
// Empty text is stored as null, so a test leaves a field out by passing "".
db::Value Texto(const std::string& t) { return t.empty() ? db::Value{} : db::Value{t}; }

}  // namespace

void LOATeste::SetUp()
{
    // The base class must run first, since the statements below use its connection and tables.
    // DESORC is then emptied so that only the sheets inserted here count.
    PlanejamentoTeste::SetUp();
    auto& c = conexao();
    c.execute("DELETE FROM DESORC");
    // The plan starts in 2022 and the LDO in 2024, which makes the third yearly column the current
    // one in each goal and action.
    lei(1, "PPA", "NV", "3100", Date(2021, 11, 30), Date(2022, 1, 1), 2022);
    lei(2, "LDO", "NV", "3300", Date(2023, 6, 30), Date(2024, 1, 1), 2024);
    c.execute("INSERT INTO PARAMORC (LEI, DTLEI, PERCE) VALUES ('123', '2023-12-10', 20)");
    programa(10, "0001", "NV", 1, "P", "GESTÃO");
    programa(20, "0002", "NV", 1, "A", "ANUAL");
    // The goals differ from year to year, so a test can tell from the value which column was read.
    acao({.codacao = 100, .codprog = 10, .codlei = 1, .metas = {"1", "2", "3", "4"}});
    acao(
        {.codacao = 200, .codprog = 20, .orgao = "02", .projativ = "2002", .codlei = 1, .metas = {"5", "5", "7", "5"}});
    // The function and subfunction match those of the sheets; together with the program and the
    // project they form the classification that ties a sheet to its action.
    funcional(100, "04", "122");
    funcional(200, "08", "244");
    meta(1, 10, 11, "NV", 1, {"1.5", "2", "10", "20", "30", "40"});
    meta(2, 20, 21, "NV", 1, {"1", "2", "3", "4", "5", "6"});
    fichaInicial({.ficha = 1, .programa = "0001", .dotac = "1234.5"});
    fichaInicial({.ficha = 2,
                  .programa = "0002",
                  .funcao = "08",
                  .subfuncao = "244",
                  .projativ = "2002",
                  .dotac = "1000",
                  .orgao = "02"});
}

// Adds a sheet to the initial budget. Function, subfunction and amount can be null, but PROJATIV
// is bound as given, so an empty one stays an empty text.
void LOATeste::fichaInicial(const Ficha& f)
{
    conexao().execute("INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, CFPRO, FUNCAO, "
                      "SUBFUNCAO, PROGRAMA, PROJATIV, DOTAC) VALUES (-1, :F, 1, '02', :O, '01', :CODLO, :CFPRO, :FUN, "
                      ":SUB, :PROG, :PA, :DOTAC)",
                      db::Params{{"F", std::int64_t{f.ficha}},
                                 {"O", f.orgao},
                                 {"CODLO", "02" + f.orgao + "01"},
                                 {"CFPRO", f.cfpro},
                                 {"FUN", Texto(f.funcao)},
                                 {"SUB", Texto(f.subfuncao)},
                                 {"PROG", f.programa},
                                 {"PA", f.projativ},
                                 {"DOTAC", Dinheiro(f.dotac)}});
}

// Adds a sheet to the budget of the exercise, in DESDIS. Unlike the initial one it has no CFPRO,
// is marked 'N' in EXTRA and carries a credit type, null when empty.
void LOATeste::fichaExercicio(const Ficha& f)
{
    conexao().execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, "
                      "SUBFUNCAO, PROGRAMA, PROJATIV, DOTAC, CREDITO) VALUES (-1, :F, 1, 'N', '02', :O, '01', :CODLO, "
                      ":FUN, :SUB, :PROG, :PA, :DOTAC, :CRED)",
                      db::Params{{"F", std::int64_t{f.ficha}},
                                 {"O", f.orgao},
                                 {"CODLO", "02" + f.orgao + "01"},
                                 {"FUN", Texto(f.funcao)},
                                 {"SUB", Texto(f.subfuncao)},
                                 {"PROG", f.programa},
                                 {"PA", f.projativ},
                                 {"DOTAC", Dinheiro(f.dotac)},
                                 {"CRED", Texto(f.credito)}});
}

// Only updates, so the action must have been inserted before; with an unknown code no row changes
// and no error is raised.
void LOATeste::funcional(int codacao, const std::string& funcao, const std::string& subfuncao)
{
    conexao().execute("UPDATE PPA_ACOES SET FUNCAO = :F, SUBFUNCAO = :S WHERE CODACAO = :C",
                      db::Params{{"F", funcao}, {"S", subfuncao}, {"C", std::int64_t{codacao}}});
}

void LOATeste::decreto(int decreto, const std::string& numero, const Date& data, const std::string& historico,
                       const std::string& lei, std::optional<Date> dtlei)
{
    conexao().execute("INSERT INTO CADDECRETO (DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, HISTORICO) VALUES (:D, :N, "
                      ":DT, :L, :DL, :H)",
                      db::Params{{"D", std::int64_t{decreto}},
                                 {"N", numero},
                                 {"DT", data},
                                 {"L", lei},
                                 {"DL", dtlei ? db::Value{*dtlei} : db::Value{}},
                                 {"H", historico}});
}

// Both the amount and the decree may be missing and are then stored as null, so a change without a
// decree can be set up too.
void LOATeste::alteracao(int nlanc, int ficha, const Date& data, const char* valor, int ie, std::optional<int> decreto)
{
    conexao().execute("INSERT INTO DESALD (NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (:N, :F, :D, :V, :IE, :DEC)",
                      db::Params{{"N", std::int64_t{nlanc}},
                                 {"F", std::int64_t{ficha}},
                                 {"D", data},
                                 {"V", Dinheiro(valor)},
                                 {"IE", std::int64_t{ie}},
                                 {"DEC", decreto ? db::Value{std::int64_t{*decreto}} : db::Value{}}});
}

void LOATeste::valida(const std::string& nome, const std::string& esquema)
{
    const EsquemaXsd xsd(std::filesystem::path(AUDESP_SOURCE_DIR) / "tests/planning/xsd" / esquema);
    const ResultadoValidacao r = xsd.Valida(pastaXml() / nome);
    // ADD_FAILURE does not end the test, so each schema error is reported and the checks after it
    // still run.
    for (const auto& e : r.erros) ADD_FAILURE() << e.Texto();
}

// Looks at direct children only and keeps the document's order. The list is empty when none
// matches, so a caller must be sure of a match before taking [0].
std::vector<xmlNode*> LOATeste::filhos(xmlNode* no, const std::string& nome)
{
    std::vector<xmlNode*> lista;
    for (xmlNode* f : LeituraXml::filhos(no))
        if (LeituraXml::nome(f) == nome) lista.push_back(f);
    return lista;
}

std::string LOATeste::atributo(xmlNode* no, const char* nome)
{
    // xmlGetProp returns a copy that the caller must free. The smart pointer does so after the
    // returned string has been built from it.
    const XmlCharPtr valor(xmlGetProp(no, reinterpret_cast<const xmlChar*>(nome)));
    return valor ? reinterpret_cast<const char*>(valor.get()) : "";
}

// Follows a path of child names, each with its prefix, and takes the first match at each level. A
// missing step or a null start gives "<ausente>", so a missing element differs from an empty one.
std::string LOATeste::em(xmlNode* no, const std::string& caminho)
{
    xmlNode* atual = no;
    std::size_t inicio = 0;
    // For "MFCFAno/ValorCustoFinanceiro" the first pass finds the slash at 7 and looks up
    // "MFCFAno"; the second starts at 8, finds no slash, takes the rest and leaves the loop.
    while (atual != nullptr && inicio <= caminho.size()) {
        const std::size_t fim = caminho.find('/', inicio);
        atual = LeituraXml::filho(atual,
                                  caminho.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
        if (fim == std::string::npos) break;
        inicio = fim + 1;
    }
    return atual ? texto(atual) : "<ausente>";
}

}  // namespace audesp::teste
