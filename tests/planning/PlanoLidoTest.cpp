// The programs' costs and the action lines worked out from the plan's tables read once per document
// (planejamento::PlanoLido): the rules the server's conditions used to apply, each where it could
// come out differently in memory (a law not on record, not yet in force or not an amending one; an
// exclusion; the kind of amendment; a project missing or written with blanks; NULL amounts).

#include <gtest/gtest.h>

#include "PlanejamentoTeste.h"
#include "data/Valores.h"
#include "planning/CodigosDoTribunal.h"

namespace audesp::teste {
namespace {

Decimal D(const char* texto) { return Decimal::parse(texto); }

std::vector<std::string> Linhas(const TdmInicial& dm)
{
    std::vector<std::string> linhas;
    for (const DadosAcaoPPA& d : dm.CdsDadosAcao)
        linhas.push_back(d.FUNCIONAL + " " + d.VALOR[0].toString(2) + " " + d.VALOR[1].toString(2) + " " +
                         d.META[0].toString() + " " + std::to_string(d.CODACAOMETA));
    return linhas;
}

std::vector<std::string> Custos(const TdmInicial& dm)
{
    std::vector<std::string> custos;
    for (const ProgramaPPA& p : dm.CdsPrograma)
        custos.push_back(p.PROGRAMA + " " + p.OPERACAO + " " + p.TOTALPROG.toString(2));
    return custos;
}

// --- the initial plan ----------------------------------------------------------------------------------

// Program 0001 with five actions of project 2001 or near it: 100 of the project; 101 of " 2001" (no
// such project: the server's comparison keeps a leading blank, the key does not); 102 of "2001 " (the
// project: the server ignores a trailing blank) with a NULL amount; 103 of a project no longer in
// TABPROJATIV; 104 included by a law, not of the first plan.
class PlanoInicialLido : public PlanejamentoTeste {
protected:
    void SetUp() override
    {
        PlanejamentoTeste::SetUp();
        lei(1, "PPA", "NV", "3100", Date(2021, 11, 30), Date(2022, 1, 1), 2022);
        programa(10, "0001", "NV", 1);
        acao({.codacao = 100, .codprog = 10, .codlei = 1, .anos = {"100", "1", "0", "0"}});
        acao({.codacao = 101,
              .codprog = 10,
              .projativ = " 2001",
              .codlei = 1,
              .metas = {"5", "0", "0", "0"},
              .anos = {"50", "0", "0", "0"}});
        acao({.codacao = 102,
              .codprog = 10,
              .projativ = "2001 ",
              .codlei = 1,
              .metas = {"2", "0", "0", "0"},
              .anos = {"25", nullptr, "0", "0"}});
        acao({.codacao = 103, .codprog = 10, .projativ = "2009", .codlei = 1, .anos = {"10", "0", "0", "0"}});
        acao({.codacao = 104,
              .codprog = 10,
              .tipoLanc = "IN",
              .codlei = 1,
              .metas = {"9", "0", "0", "0"},
              .anos = {"7", "0", "0", "0"}});
        conexao().execute("DELETE FROM TABPROJATIV WHERE PROJATIV IN (' 2001', '2009')");
    }
};

TEST_F(PlanoInicialLido, OCustoContaTodaAcaoDoPrimeiroPlanoComOuSemProjeto)
{
    TdmInicial& dm = inicial();
    dm.RETORNA_PROGRAMA(PecaPlanejamento::PPA, ModoPlanejamento::I);
    EXPECT_EQ(Custos(dm), std::vector<std::string>{"0001  186.00"}) << "100 + 1 + 50 + 25 + 10; 104 left out";
    EXPECT_EQ(dm.Sumario.TOTALPROGRAMA, D("186"));
}

TEST_F(PlanoInicialLido, AsLinhasSoTemAcoesDoPrimeiroPlanoComProjeto)
{
    struct Caso {
        bool somaMeta;
        const char* linha;
    };
    // Summed, the goals are 100's and 102's; taken from one action, from the lowest key with goals
    // among every action of the first plan of that key, with or without project: 101.
    for (const Caso& c :
         {Caso{true, "6291.2.20.0001.2001 125.00 1.00 2 0"}, Caso{false, "6291.2.20.0001.2001 125.00 1.00 5 101"}}) {
        SCOPED_TRACE(c.somaMeta ? "metas somadas" : "metas de uma ação");
        TdmInicial& dm = inicial();
        dm.RETORNA_DADOSACAO(ContextoPlanejamento{c.somaMeta}, PecaPlanejamento::PPA, ModoPlanejamento::I);
        EXPECT_EQ(Linhas(dm), std::vector<std::string>{c.linha});
        EXPECT_EQ(dm.Sumario.QTDDADOSACAO, 1);
        EXPECT_EQ(dm.Sumario.TOTALACAO, D("126"));
    }
}

// --- the updated plan, to 31 August 2024 --------------------------------------------------------------

// Laws: 1 the plan; 2 amending, in force from 1 June; 3 amending, from 1 October (not yet); 4 the LDO's,
// in force from 1 January but no amending law, its exercise 2023 (the plan's second year). Programs
// 0001 (10) and 0002 (20). The actions of 0001, of project 2001 unless said: 100 of the plan; 101 of a
// law not on record; 102 included by law 2; 103 by law 3; 104 by law 4; 105 (project 2002) excluded
// by law 2; 106 (project 2003) excluded by law 3.
class PlanoAtualizadoLido : public PlanejamentoTeste {
protected:
    void SetUp() override
    {
        PlanejamentoTeste::SetUp();
        lei(1, "PPA", "NV", "3100", Date(2021, 11, 30), Date(2022, 1, 1), 2022);
        lei(2, "ALT", "AL", "3250", Date(2024, 5, 20), Date(2024, 6, 1));
        lei(3, "ALT", "AL", "3300", Date(2024, 9, 20), Date(2024, 10, 1));
        lei(4, "LDO", "NV", "3200", Date(2023, 6, 30), Date(2024, 1, 1), 2023);
        programa(10, "0001", "NV", 1);
        programa(20, "0002", "NV", 1);
        acao({.codacao = 100, .codprog = 10, .codlei = 1, .anos = {"100", "3", "0", "0"}});
        acao({.codacao = 101, .codprog = 10, .codlei = 99, .anos = {"50", "0", "0", "0"}});
        acao({.codacao = 102, .codprog = 10, .tipoLanc = "IN", .codlei = 2, .anos = {"20", "0", "0", "0"}});
        acao({.codacao = 103, .codprog = 10, .tipoLanc = "IN", .codlei = 3, .anos = {"30", "0", "0", "0"}});
        acao({.codacao = 104, .codprog = 10, .tipoLanc = "IN", .codlei = 4, .anos = {"40", "0", "0", "0"}});
        acao({.codacao = 105, .codprog = 10, .projativ = "2002", .codlei = 1, .anos = {"60", "0", "0", "0"}});
        acao({.codacao = 106, .codprog = 10, .projativ = "2003", .codlei = 1, .anos = {"70", "0", "0", "0"}});
        const std::array<const char*, 4> semMetas{"0", "0", "0", "0"};
        alteracaoAcao(1, 100, 10, 2, "AL", semMetas, {"1", nullptr, "0", "0"});
        alteracaoAcao(2, 100, 10, 3, "AL", semMetas, {"2", "0", "0", "0"});   // law not yet in force
        alteracaoAcao(3, 100, 10, 4, "AL", semMetas, {"4", "0", "0", "0"});   // law in force, not amending
        alteracaoAcao(4, 100, 10, 2, "IN", semMetas, {"8", "5", "0", "0"});   // not a change of amounts
        alteracaoAcao(5, 100, 20, 2, "AL", semMetas, {"16", "0", "0", "0"});  // another program's key
        alteracaoAcao(6, 105, 10, 2, "EX", semMetas, {"32", "0", "0", "0"});
        alteracaoAcao(7, 106, 10, 3, "EX", semMetas, {"64", "0", "0", "0"});
        alteracaoAcao(8, 105, 10, 2, "AL", semMetas, {"128", "0", "0", "0"});  // of an excluded action
        alteracaoAcao(9, 101, 10, 2, "AL", semMetas, {"256", "0", "0", "0"});  // of an action left out
    }
};

// The updated plan's cost counts the first plan's actions not excluded (a law on record or not), those
// included by an amending law in force, and every amendment by an amending law in force of an action
// not excluded, whatever its kind, on the amendment's own program; the LDO's, its year's column only.
// The registry's initial cost, on 1 January, any law then in force, on the amended action's program.
TEST_F(PlanoAtualizadoLido, OCustoSomaOQueAsLeisEmVigorIncluemOuAlteram)
{
    struct Caso {
        const char* nome;
        PecaPlanejamento peca;
        ModoPlanejamento modo;
        std::vector<std::string> custos;
        const char* total;
    };
    const Caso casos[] = {
        // 0001: 100 + 3 + 50 + 70 (plan), 20 (102), 1 + 8 + 5 + 256 (amendments 1, 4 and 9).
        {"PPA atualizado", PecaPlanejamento::PPA, ModoPlanejamento::A, {"0001 A 513.00", "0002 A 16.00"}, "529"},
        // 3 of 100, 5 of amendment 4.
        {"LDO atualizada", PecaPlanejamento::LDO, ModoPlanejamento::A, {"0001 A 8.00", "0002 A 0.00"}, "8"},
        // 100 + 3 + 50 + 60 + 70 (plan, no exclusion yet), 40 (104), 4 (amendment 3).
        {"Cadastro inicial", PecaPlanejamento::CADASTRO, ModoPlanejamento::I, {"0001  327.00", "0002  0.00"}, "327"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TdmInicial& dm = inicial();
        dm.RETORNA_PROGRAMA(c.peca, c.modo, "08", "2024");
        EXPECT_EQ(Custos(dm), c.custos);
        EXPECT_EQ(dm.Sumario.TOTALPROGRAMA, D(c.total));
    }
}

// The lines take the first plan's actions whose law is on record and those included by any law in
// force, not excluded; and each key adds the changes ('AL') by any law in force of its actions not
// excluded, included in the lines or not.
TEST_F(PlanoAtualizadoLido, AsLinhasSomamAsAlteracoesEmVigorDaSuaClassificacao)
{
    struct Caso {
        PecaPlanejamento peca;
        const char* total;
    };
    for (const Caso& c : {Caso{PecaPlanejamento::PPA, "510"}, Caso{PecaPlanejamento::LDO, "3"}}) {
        SCOPED_TRACE(c.peca == PecaPlanejamento::PPA ? "PPA" : "LDO");
        TdmInicial& dm = inicial();
        dm.RETORNA_DADOSACAO(ContextoPlanejamento{}, c.peca, ModoPlanejamento::A, "08", "2024");
        EXPECT_EQ(Linhas(dm), (std::vector<std::string>{"6291.2.20.0001.2001 437.00 3.00 0 0",
                                                        "6291.2.20.0001.2003 70.00 0.00 0 0"}))
            << "2001: 100 + 20 + 40 (100, 102, 104) and 1 + 4 + 16 + 256 (amendments 1, 3, 5 and 9)";
        EXPECT_EQ(dm.Sumario.TOTALACAO, D(c.total)) << "the LDO's year only for the LDO";
    }
}

// --- the court codes ----------------------------------------------------------------------------------

// Organ 02.3 (stored with the blank CHAR(2) adds) without a code of its own, and its unit 7.
class CodigosLidos : public PlanejamentoTeste {
protected:
    void SetUp() override
    {
        PlanejamentoTeste::SetUp();
        conexao().execute("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('02', '3', 'SEM CÓDIGO')");
        conexao().execute("INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODLO, CODAUDESP) "
                          "VALUES (3, '02', '3', '7', 'POSTO', '0237', 77)");
    }
};

// Each organ and unit key finds a row exactly when the server's equality does: trailing blanks aside,
// a leading blank counts, a NULL part finds nothing; a row without a code answers NULL.
TEST_F(CodigosLidos, AsChavesAchamAsLinhasQueOServidorAcha)
{
    const planejamento::CodigosDoTribunal codigos(conexao());
    struct Caso {
        db::Value poder, orgao, unidade;
        const char* orgaoEsperado;    // "-" when no row
        const char* unidadeEsperada;  // "-" when no row
    };
    const Caso casos[] = {
        {std::string("02"), std::string("01"), std::string("01"), "2", "20"},
        {std::string("02  "), std::string("01   "), std::string("01 "), "2", "20"},
        {std::string("02"), std::string(" 3"), std::string("7"), "-", "-"},
        {std::string("02"), std::string("3"), std::string("7"), "NULL", "77"},
        {std::string("02"), std::string("3 "), std::string("7    "), "NULL", "77"},
        {std::string("02"), db::Value(), std::string("01"), "-", "-"},
        {std::string("02"), std::string("01"), db::Value(), "2", "-"},
        {std::string("02"), std::string("01"), std::string(""), "2", "-"},
    };
    const auto mostra = [](const db::Value* achado) {
        return achado == nullptr ? std::string("-") : db::isNull(*achado) ? "NULL" : data::textoDe(*achado);
    };
    const auto doServidor = [&](const std::string& sql, const db::Params& p) {
        const auto linhas = conexao().query(sql, p).rows;
        return linhas.empty() ? std::string("-") : db::isNull(linhas[0][0]) ? "NULL" : data::textoDe(linhas[0][0]);
    };
    for (const Caso& c : casos) {
        const db::Value chave[] = {c.poder, c.orgao, c.unidade};
        const std::string rotulo =
            data::textoDe(c.poder) + "|" + data::textoDe(c.orgao) + "|" + data::textoDe(c.unidade);
        EXPECT_EQ(mostra(codigos.orgao(chave)), c.orgaoEsperado) << rotulo;
        EXPECT_EQ(mostra(codigos.unidade(chave)), c.unidadeEsperada) << rotulo;
        EXPECT_EQ(doServidor("SELECT CODAUDESP FROM TABORGAO WHERE PODER = :P AND ORGAO = :O",
                             db::Params{{"P", c.poder}, {"O", c.orgao}}),
                  c.orgaoEsperado)
            << rotulo;
        EXPECT_EQ(doServidor("SELECT CODAUDESP FROM TABUNIDADE WHERE PODER = :P AND ORGAO = :O AND UNIDADE = :U",
                             db::Params{{"P", c.poder}, {"O", c.orgao}, {"U", c.unidade}}),
                  c.unidadeEsperada)
            << rotulo;
    }
    const db::Value entidades[] = {std::int64_t{1}, std::int64_t{9}, db::Value()};
    EXPECT_EQ(mostra(codigos.entidade(&entidades[0])), "6291");
    EXPECT_EQ(mostra(codigos.entidade(&entidades[1])), "-");
    EXPECT_EQ(mostra(codigos.entidade(&entidades[2])), "-");
}

}  // namespace
}  // namespace audesp::teste
