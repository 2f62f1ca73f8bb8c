/*
 * Prepares one town's database, settings files and output folder for each test, and offers helpers
 * that write a plan row by row. SetUp fills the town and the session first; the helpers then
 * insert through the connection, turning absent arguments into NULL. The data module is built only
 * when a test first asks for it, directly or through executa, and is then kept until TearDown.
 * Runs report to a screen and a set of controls that belong to the fixture, so a test can inspect
 * them afterwards.
 */
#include "PlanejamentoTeste.h"

#include <fstream>

#include "data/Valores.h"
#include "settings/Sessao.h"
#include "support/TdmDeTeste.h"

namespace audesp::teste {

namespace {

// An empty string is bound as NULL, so a test cannot store an empty text through this helper.
db::Value Texto(const std::string& t) { return t.empty() ? db::Value{} : db::Value{t}; }
// A plain int converts to a filled optional, so 0 is stored as 0; only an absent value becomes
// NULL.
db::Value Inteiro(std::optional<int> v) { return v ? db::Value{std::int64_t{*v}} : db::Value{}; }
// Amounts travel as text and are parsed as Decimal, so no binary rounding gets in. "0" is a stored
// zero, while nullptr is NULL, which lets a test tell the two apart.
db::Value Numero(const char* v) { return v ? db::Value{Decimal::parse(v)} : db::Value{}; }
db::Value Dia(std::optional<Date> d) { return d ? db::Value{*d} : db::Value{}; }

}  // namespace

// The exercise is read here, so a test that wants another year must set it before this runs: the
// client record, both settings files and the clock all take their year from it.
void PlanejamentoTeste::SetUp()
{
    BancoDeTeste::SetUp();
    plano_ = std::make_unique<BancoPlano>();
    const std::string ano = std::to_string(exercicio);
    // With no WHERE, every client row gets these values.
    conexao().execute("UPDATE CADCLI SET CLNT1 = 'PREFEITURA MUNICIPAL DE TESTE', CGC = :CGC, MEXER = :MEXER, "
                      "EST = 'SP', EMPRESA = 1, ADP_SOMAMETA = 'S'",
                      db::Params{{"CGC", std::string(Cnpj)}, {"MEXER", ano}});
    // Runs once the connection is usable, so an override can insert its own town. It replaces the
    // whole default town, budget sheet included.
    preencheCidade();
    // Binary mode keeps the written CR LF pairs as they are on any platform. The unnamed stream
    // closes at the end of the statement, so the file is complete before anything reads it.
    std::ofstream(pasta() / "KOVA.INI", std::ios::binary) << "[KOVA]\r\nANO=" + ano + "\r\n";
    std::filesystem::create_directories(pastaXml());
    // The section name is the same number stored in CADCLI and in the session, and the folder key
    // carries the year: for 2024 it is DIR2024.
    escreveAudespIni(std::string("[") + Cnpj + "]\r\nDIR" + ano + "=" + pastaXml().string() +
                     "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
    sessao_.ArquivoKovaIni = pasta() / "KOVA.INI";
    sessao_.CNPJCliente = Cnpj;
    // The year is captured by value, so changing the exercise after this point does not move
    // "today".
    sessao_.Relogio = [ano = exercicio] { return DateTime{Date(ano, 9, 15), Time{}}; };
}

void PlanejamentoTeste::preencheCidade()
{
    auto& c = conexao();
    // These codes, not the local keys, appear in the action lines: entity 1, organ 01 and unit 01
    // with program 0001 and project 2001 give "6291.2.20.0001.2001".
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (1, 'PREFEITURA MUNICIPAL', 1, 6291)");
    c.execute("INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('02', '01', 'GABINETE', 2)");
    c.execute("INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('02', '02', 'FINANÇAS', 3)");
    // CODLO joins power, organ and unit: 02, 01 and 01 make 020101.
    c.execute("INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODLO, CODAUDESP) VALUES "
              "(1, '02', '01', '01', 'GABINETE', '020101', 20)");
    c.execute("INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODLO, CODAUDESP) VALUES "
              "(2, '02', '02', '01', 'TESOURARIA', '020201', 30)");
    c.execute("INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO) VALUES "
              "(1, 1, 1, '02', '01', '01', '020101')");
}

// Releases in the reverse order of construction, since the planning module is built on the data
// module, and that one on the plan database's parameters. The base comes last because it set up
// what they rest on.
void PlanejamentoTeste::TearDown()
{
    inicial_.reset();
    dm_.reset();
    plano_.reset();
    BancoDeTeste::TearDown();
}

// Replaces the whole file, so a test that calls this after SetUp must repeat every key it still
// needs, the output folder included.
void PlanejamentoTeste::escreveAudespIni(const std::string& conteudo)
{
    std::ofstream(pasta() / "AUDESP.INI", std::ios::binary | std::ios::trunc) << conteudo;
}

// The first call builds the module and later calls return the same one. The reference is good
// until TearDown.
TDM& PlanejamentoTeste::dm()
{
    if (!dm_) {
        dm_ = std::make_unique<TdmDeTeste>(BancosDeTeste(parametros(), plano_->parametros(), pasta()), sessao_);
    }
    return *dm_;
}

// Also builds the data module if no one has asked for it yet. Results of successive calls within a
// test land in this same object.
TdmInicial& PlanejamentoTeste::inicial()
{
    if (!inicial_) inicial_ = std::make_unique<TdmInicial>(dm());
    return *inicial_;
}

std::vector<DocumentoGerado> PlanejamentoTeste::executa(const PedidoPlanejamento& pedido)
{
    return executa(pedido, ItensPlanejamento());
}

// The bridge and the run live only for this call, but the controls are the fixture's: a second run
// in the same test adds to the recorded focuses and generation count instead of starting from
// zero.
std::vector<DocumentoGerado> PlanejamentoTeste::executa(const PedidoPlanejamento& pedido,
                                                        std::vector<ItemPlanejamento> itens)
{
    PonteTela ponte(tela);
    ExecucaoPlanejamento execucao(inicial(), pedido, &controles, std::move(itens));
    return execucao.executa(ponte);
}

// A law without a number, date, start or first year is stored with NULL there. Amending laws
// usually omit the last argument, so their ANOINI is NULL.
void PlanejamentoTeste::lei(int codlei, const std::string& modulo, const std::string& tipo, const std::string& numero,
                            std::optional<Date> dtlei, std::optional<Date> inicio, std::optional<int> anoini)
{
    conexao().execute("INSERT INTO PPA_CADASTRO (CODLEI, LEI, DTLEI, DTINIALT, MODULO, TIPO_LANC, ANOINI) VALUES "
                      "(:CODLEI, :LEI, :DTLEI, :DTINIALT, :MODULO, :TIPO, :ANOINI)",
                      db::Params{{"CODLEI", Inteiro(codlei)},
                                 {"LEI", Texto(numero)},
                                 {"DTLEI", Dia(dtlei)},
                                 {"DTINIALT", Dia(inicio)},
                                 {"MODULO", Texto(modulo)},
                                 {"TIPO", Texto(tipo)},
                                 {"ANOINI", Inteiro(anoini)}});
}

void PlanejamentoTeste::programa(int codprog, const std::string& numero, const std::string& tipoLanc,
                                 std::optional<int> codlei, const std::string& tipo, const std::string& nome)
{
    // The registry row is shared by number: a second plan program with the same number keeps the
    // first one's name and type, and the new ones are ignored. An empty type still inserts the
    // row, with TIPO NULL.
    if (conexao().query("SELECT 1 FROM TABPROGRAMA WHERE PROGRAMA = :P", db::Params{{"P", numero}}).rows.empty())
        conexao().execute("INSERT INTO TABPROGRAMA (PROGRAMA, NOME, OBJETIVO, TIPO) VALUES (:P, :NOME, :OBJ, :TIPO)",
                          db::Params{{"P", numero},
                                     {"NOME", nome.empty() ? "PROGRAMA " + numero : nome},
                                     {"OBJ", "OBJETIVO " + numero},
                                     {"TIPO", Texto(tipo)}});
    conexao().execute("INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, JUSTIF, TIPO_LANC, CODLEI, PPA, LDO) VALUES "
                      "(:C, :P, :J, :T, :L, 'S', 'S')",
                      db::Params{{"C", Inteiro(codprog)},
                                 {"P", numero},
                                 {"J", "JUSTIFICATIVA " + numero},
                                 {"T", tipoLanc},
                                 {"L", Inteiro(codlei)}});
}

void PlanejamentoTeste::projeto(const std::string& projativ)
{
    conexao().execute("INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES (:P, :N)",
                      db::Params{{"P", projativ}, {"N", "AÇÃO " + projativ}});
}

void PlanejamentoTeste::acao(const Acao& a)
{
    // The server ignores trailing blanks but not leading ones: after "2001", an action of "2001 "
    // adds no project, while " 2001" gets its own row. A test that needs the project missing must
    // delete it after its last action, or this puts it back.
    if (conexao().query("SELECT 1 FROM TABPROJATIV WHERE PROJATIV = :P", db::Params{{"P", a.projativ}}).rows.empty())
        projeto(a.projativ);
    db::Params p{{"C", Inteiro(a.codacao)},
                 {"P", Inteiro(a.codprog)},
                 {"E", Inteiro(a.empresa)},
                 {"PO", a.poder},
                 {"O", a.orgao},
                 {"U", a.unidade},
                 {"PA", a.projativ},
                 {"T", a.tipoLanc},
                 {"L", Inteiro(a.codlei)}};
    // The names must match the placeholders below: index 0 fills M1 and A1. The suffix is the
    // position in the plan, not a calendar year, so in a plan starting in 2022 the third column is
    // 2024.
    for (int i = 0; i < 4; ++i) {
        p.set("M" + std::to_string(i + 1), Numero(a.metas[static_cast<std::size_t>(i)]));
        p.set("A" + std::to_string(i + 1), Numero(a.anos[static_cast<std::size_t>(i)]));
    }
    conexao().execute("INSERT INTO PPA_ACOES (CODACAO, CODPROG, EMPRESA, PODER, ORGAO, UNIDADE, PROJATIV, TIPO_LANC, "
                      "CODLEI, META1, META2, META3, META4, ANO1, ANO2, ANO3, ANO4) VALUES (:C, :P, :E, :PO, :O, :U, "
                      ":PA, :T, :L, :M1, :M2, :M3, :M4, :A1, :A2, :A3, :A4)",
                      p);
}

// The program is stored as given, not looked up from the action, so a test can amend action 100 of
// program 10 under program 20. Amounts are differences added to the plan: 100 with a change of 1
// counts as 101.
void PlanejamentoTeste::alteracaoAcao(int id, int codacao, int codprog, int codlei, const std::string& situacao,
                                      std::array<const char*, 4> metas, std::array<const char*, 4> anos)
{
    db::Params p{
        {"ID", Inteiro(id)}, {"C", Inteiro(codacao)}, {"P", Inteiro(codprog)}, {"L", Inteiro(codlei)}, {"S", situacao}};
    for (int i = 0; i < 4; ++i) {
        p.set("M" + std::to_string(i + 1), Numero(metas[static_cast<std::size_t>(i)]));
        p.set("A" + std::to_string(i + 1), Numero(anos[static_cast<std::size_t>(i)]));
    }
    conexao().execute("INSERT INTO PPA_ACAOALT (CODACAOALT, CODACAO, CODPROG, CODLEI, SITUACAO, META1, META2, META3, "
                      "META4, ANO1, ANO2, ANO3, ANO4) VALUES (:ID, :C, :P, :L, :S, :M1, :M2, :M3, :M4, :A1, :A2, "
                      ":A3, :A4)",
                      p);
}

// The six values are INDICER, INDICEF and then the four years. The defaults 1 to 6 all differ, so
// ANO1 is 3 and ANO4 is 6, and a swapped column shows in the result.
void PlanejamentoTeste::meta(int codmeta, int codprog, std::optional<int> codtce, const std::string& tipoLanc,
                             std::optional<int> codlei, std::array<const char*, 6> v)
{
    conexao().execute("INSERT INTO PPA_METAS (CODMETA, CODTCE, CODPROG, CODLEI, DESCRICAO, UNIDADE, TIPO_LANC, "
                      "INDICER, INDICEF, ANO1, ANO2, ANO3, ANO4) VALUES (:M, :T, :P, :L, :D, 'UN', :TL, :R, :F, "
                      ":A1, :A2, :A3, :A4)",
                      db::Params{{"M", Inteiro(codmeta)},
                                 {"T", Inteiro(codtce)},
                                 {"P", Inteiro(codprog)},
                                 {"L", Inteiro(codlei)},
                                 {"D", "INDICADOR " + std::to_string(codmeta)},
                                 {"TL", tipoLanc},
                                 {"R", Numero(v[0])},
                                 {"F", Numero(v[1])},
                                 {"A1", Numero(v[2])},
                                 {"A2", Numero(v[3])},
                                 {"A3", Numero(v[4])},
                                 {"A4", Numero(v[5])}});
}

// Takes the six values in the same order as meta, but stores no program: the row is tied to its
// goal by CODMETA alone.
void PlanejamentoTeste::alteracaoMeta(int id, int codmeta, int codlei, const std::string& situacao,
                                      std::array<const char*, 6> v)
{
    conexao().execute("INSERT INTO PPA_METAALT (CODMETAALT, CODMETA, CODLEI, SITUACAO, INDICER, INDICEF, ANO1, ANO2, "
                      "ANO3, ANO4) VALUES (:ID, :M, :L, :S, :R, :F, :A1, :A2, :A3, :A4)",
                      db::Params{{"ID", Inteiro(id)},
                                 {"M", Inteiro(codmeta)},
                                 {"L", Inteiro(codlei)},
                                 {"S", situacao},
                                 {"R", Numero(v[0])},
                                 {"F", Numero(v[1])},
                                 {"A1", Numero(v[2])},
                                 {"A2", Numero(v[3])},
                                 {"A3", Numero(v[4])},
                                 {"A4", Numero(v[5])}});
}

void PlanejamentoTeste::alteracaoPrograma(int id, int codprog, int codlei, const std::string& situacao)
{
    conexao().execute(
        "INSERT INTO PPA_PROGALT (CODPROGALT, CODPROG, CODLEI, SITUACAO) VALUES (:ID, :P, :L, :S)",
        db::Params{{"ID", Inteiro(id)}, {"P", Inteiro(codprog)}, {"L", Inteiro(codlei)}, {"S", situacao}});
}

void PlanejamentoTeste::receita(int codigo, const std::string& codReceita, const std::string& adm,
                                std::array<const char*, 4> anos, const std::string& tipo)
{
    // The revenue code is written only on the first call for a key; later calls with that key add
    // amounts rows and ignore the code they pass.
    if (conexao().query("SELECT 1 FROM PPA_CADREC WHERE CODIGO = :C", db::Params{{"C", Inteiro(codigo)}}).rows.empty())
        conexao().execute("INSERT INTO PPA_CADREC (CODIGO, CODRECEITA) VALUES (:C, :R)",
                          db::Params{{"C", Inteiro(codigo)}, {"R", codReceita}});
    // Numbers the rows 1, 2, 3 from how many exist, which relies on none having been deleted in
    // between.
    const auto id = data::inteiroDe(conexao().scalar("SELECT COUNT(*) + 1 FROM PPA_RECEITA"));
    conexao().execute("INSERT INTO PPA_RECEITA (CODRECEITAPPA, CODIGO, ADM, TIPO, ANO1, ANO2, ANO3, ANO4) VALUES "
                      "(:ID, :C, :ADM, :T, :A1, :A2, :A3, :A4)",
                      db::Params{{"ID", db::Value{id}},
                                 {"C", Inteiro(codigo)},
                                 {"ADM", adm},
                                 {"T", tipo},
                                 {"A1", Numero(anos[0])},
                                 {"A2", Numero(anos[1])},
                                 {"A3", Numero(anos[2])},
                                 {"A4", Numero(anos[3])}});
}

// Dumps every value followed by a bar and every row by a line break: rows (1, A) and (2, B) give
// "1|A|" and "2|B|" on two lines, and no rows give an empty string. To compare two dumps, the
// query needs an ORDER BY, as SQL promises no order without one.
std::string PlanejamentoTeste::conteudo(const std::string& sql)
{
    std::string texto;
    for (const auto& linha : conexao().query(sql).rows) {
        for (const auto& v : linha) texto += data::textoDe(v) + "|";
        texto += "\n";
    }
    return texto;
}

}  // namespace audesp::teste
