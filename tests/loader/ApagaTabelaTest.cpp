/*
 * Seeds the tables of a load with rows that match its key and rows that differ from it in a single
 * field, runs APAGA_TABELA and compares the rows that survive. The helpers of the fixture write
 * the rows straight by SQL, on the database CargaTeste prepares, and the key built by chave
 * decides which of them are to go. Survivors are read back as text, so a rule that deletes too
 * much fails as clearly as one that deletes too little. The last test needs no database: it checks
 * the month and exercise texts the key derives.
 */
#include <gtest/gtest.h>

#include "CargaTeste.h"
#include "loader/ApagaTabela.h"
#include "loader/MapasDeCarga.h"

namespace audesp::teste {
namespace {

using carga::ChaveDaCarga;
using carga::TipoArquivoXml;

class ApagaTabelaTest : public CargaTeste {
protected:
    // The defaults (entity 2, May, 2022) are the ones the seeded rows are built around. With
    // anoAnterior the exercise passed is still that of the load: the key itself takes one year
    // off, so 2022 is compared as 2021.
    ChaveDaCarga chave(TipoArquivoXml tipo, bool anoAnterior = false, int exercicio = 2022)
    {
        ChaveDaCarga c;
        c.entidade = 2;
        c.mes = 5;
        c.tipo = tipo;
        c.anoAnterior = anoAnterior;
        c.exercicio = exercicio;
        return c;
    }
    // A null exerc is stored as SQL NULL, not as an empty text. The month must not be null and is
    // the two-digit text, "05" and not "5", since the key compares it as MM().
    void cadastro(const std::string& tabela, std::int64_t entidade, const char* mes, const char* exerc)
    {
        conexao().execute("INSERT INTO " + tabela + " (CODIGO, ENTIDADE_KOVA, MES, EXERC) VALUES (0, :E, :MES, :EXERC)",
                          db::Params{{"E", entidade},
                                     {"MES", std::string(mes)},
                                     {"EXERC", exerc ? db::Value{std::string(exerc)} : db::Value{}}});
    }
    // The key column's name is built from the table's, PK_ and then the name, so this works only
    // for tables that follow that pattern.
    void contaCorrente(const std::string& tabela, std::int64_t entidade, const char* mes, const char* exerc)
    {
        conexao().execute("INSERT INTO " + tabela + " (PK_" + tabela +
                              ", CODIGO, ENTIDADE_KOVA, MES, EXERC) VALUES "
                              "(-1, 0, :E, :MES, :EXERC)",
                          db::Params{{"E", entidade},
                                     {"MES", std::string(mes)},
                                     {"EXERC", exerc ? db::Value{std::string(exerc)} : db::Value{}}});
    }
    // Unlike the other helpers, exerc must not be null here, because it goes straight into a
    // std::string.
    void descritor(std::int64_t entidade, const char* mes, const char* exerc, const char* tipo)
    {
        conexao().execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO) VALUES (-1, :E, :MES, "
                          ":EXERC, :TIPO)",
                          db::Params{{"E", entidade},
                                     {"MES", std::string(mes)},
                                     {"EXERC", std::string(exerc)},
                                     {"TIPO", std::string(tipo)}});
    }
    // UG and MES are bound as numbers here, so the special months can be negative and May is 5,
    // not "05".
    void balancete(std::int64_t ug, std::int64_t mes)
    {
        conexao().execute("INSERT INTO CONPLA_TCE_MES (PK_CONPLA_TCE_MES, UG, MES, BALCO) VALUES (-1, :UG, :MES, '1')",
                          db::Params{{"UG", ug}, {"MES", mes}});
    }
    std::int64_t total(const std::string& tabela) { return conta("SELECT COUNT(*) FROM " + tabela); }
};

// The registrations of the entity and month go from all nine tables, those without an exercise
// too; other exercises, months, entities and kinds stay.
TEST_F(ApagaTabelaTest, CadastrosDoMesComESemExercicio)
{
    for (const carga::MapaDeRegistro& m : carga::MapasDeCadastros()) {
        const std::string t(m.tabela);
        cadastro(t, 2, "05", "2022");
        cadastro(t, 2, "05", nullptr);
        cadastro(t, 2, "05", "2021");
        cadastro(t, 2, "06", "2022");
        cadastro(t, 3, "05", "2022");
    }
    descritor(2, "05", "2022", "CADASTRO");
    descritor(2, "05", "2022", "CORRENTE");
    carga::APAGA_TABELA(conexao(), chave(TipoArquivoXml::Cadastros));
    // The helper inserts CODIGO as 0, yet the expected rows stand in insertion order: the check
    // relies on the database numbering them as they arrive.
    for (const carga::MapaDeRegistro& m : carga::MapasDeCadastros())
        EXPECT_EQ(linhas("SELECT ENTIDADE_KOVA, MES, EXERC FROM " + std::string(m.tabela) + " ORDER BY CODIGO"),
                  (std::vector<std::string>{"2|05|2021", "2|06|2022", "3|05|2022"}))
            << m.tabela;
    EXPECT_EQ(linhas("SELECT TIPO FROM DESCRITOR"), std::vector<std::string>{"CORRENTE"});
}

// The current accounts of the entity, month and exercise go from all 35 tables; rows without an
// exercise stay; in the previous-year mode the exercise compared is the year before.
TEST_F(ApagaTabelaTest, ContasCorrentesDoExercicioDeixamAsSemExercicio)
{
    for (const carga::MapaDeRegistro& m : carga::MapasDeContasCorrentes()) {
        const std::string t(m.tabela);
        contaCorrente(t, 2, "05", "2022");
        contaCorrente(t, 2, "05", nullptr);
        contaCorrente(t, 2, "05", "2021");
    }
    descritor(2, "05", "2021", "CORRENTE");
    // The exercise compared is 2021, so the rows of the load's own year, 2022, must survive along
    // with those that have none.
    carga::APAGA_TABELA(conexao(), chave(TipoArquivoXml::ContasCorrentes, true));
    for (const carga::MapaDeRegistro& m : carga::MapasDeContasCorrentes())
        EXPECT_EQ(linhas("SELECT EXERC FROM " + std::string(m.tabela) + " ORDER BY CODIGO"),
                  (std::vector<std::string>{"2022", ""}))
            << m.tabela;
    EXPECT_EQ(total("DESCRITOR"), 0);
}

// The trial balance of the month goes by its number (UG and MES); the normal mode leaves the diary
// copies; the previous-year mode of 2013 removes the special months -888 and -1 and empties the
// entity's diary copies; from 2014 on it removes -1 and -888.
TEST_F(ApagaTabelaTest, BalanceteDoMesEMesesEspeciaisDoAnoAnterior)
{
    for (std::int64_t mes : {5, 6, -1, -888}) {
        balancete(2, mes);
        balancete(3, mes);
    }
    for (const char* t : {"CONDIA_KOVA_PCASP", "CONDIA_ANTERIOR"}) {
        conexao().execute(std::string("INSERT INTO ") + t + " (EMPRESA) VALUES (2)");
        conexao().execute(std::string("INSERT INTO ") + t + " (EMPRESA) VALUES (3)");
    }
    carga::APAGA_TABELA(conexao(), chave(TipoArquivoXml::ContasContabeis));
    // The order is numeric, -888 before -1; sorted as text, "-1" would come first.
    EXPECT_EQ(linhas("SELECT MES FROM CONPLA_TCE_MES WHERE UG = 2 ORDER BY MES"),
              (std::vector<std::string>{"-888", "-1", "6"}));
    EXPECT_EQ(total("CONDIA_KOVA_PCASP") + total("CONDIA_ANTERIOR"), 4);

    carga::APAGA_TABELA(conexao(), chave(TipoArquivoXml::ContasContabeis, true, 2013));
    EXPECT_EQ(linhas("SELECT MES FROM CONPLA_TCE_MES WHERE UG = 2 ORDER BY MES"), std::vector<std::string>{"6"});
    // UNION ALL keeps one "3" from each table; a plain UNION would merge them and hide a table
    // that lost its row.
    EXPECT_EQ(linhas("SELECT EMPRESA FROM CONDIA_KOVA_PCASP UNION ALL SELECT EMPRESA FROM CONDIA_ANTERIOR"),
              (std::vector<std::string>{"3", "3"}));
    // Eight rows went in, four months for each of two entities: entity 3 keeps its four and entity
    // 2 only month 6.
    EXPECT_EQ(total("CONPLA_TCE_MES"), 5) << "the other entity's rows stay";

    // The 2013 run already removed both special months, so they are put back for the 2022 run to
    // have something to delete.
    balancete(2, -1);
    balancete(2, -888);
    carga::APAGA_TABELA(conexao(), chave(TipoArquivoXml::ContasContabeis, true, 2022));
    EXPECT_EQ(linhas("SELECT MES FROM CONPLA_TCE_MES WHERE UG = 2 ORDER BY MES"), std::vector<std::string>{"6"});
}

// The month and exercise the keys use, by mode.
TEST(ChaveDaCargaTest, MesesEExerciciosDaChave)
{
    ChaveDaCarga c;
    c.mes = 3;
    c.exercicio = 2013;
    c.tipo = TipoArquivoXml::ContasContabeis;
    EXPECT_EQ(c.MM(), "03");
    EXPECT_EQ(c.Ex(), "2013");
    EXPECT_EQ(c.MesDoBalancete(), "03");
    c.anoAnterior = true;
    EXPECT_EQ(c.Ex(), "2012");
    EXPECT_EQ(c.MesDoBalancete(), "-888");
    // The rule changes between exercises 2013 and 2014: the first gives -888 and the second -1,
    // judged by the load's exercise and not by the year before that Ex() returns.
    c.exercicio = 2014;
    EXPECT_EQ(c.MesDoBalancete(), "-1");
    EXPECT_EQ(c.TipoDescritor(), "CONTABIL");
}

}  // namespace
}  // namespace audesp::teste
