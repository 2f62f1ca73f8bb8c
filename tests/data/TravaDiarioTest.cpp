#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/TravaDiario.h"
#include "data/Valores.h"
#include "support/BancoDeTeste.h"

namespace audesp {
namespace {

// Entities 1 and 2 generate AUDESP files, 3 does not, 4 does not either but is the client's own
// entity (CADCLI.EMPRESA). Each has its own TRAVADIARIO and a TRAVA one month earlier.
class TravaDiarioTest : public teste::BancoDeTeste {
protected:
    void SetUp() override
    {
        teste::BancoDeTeste::SetUp();
        auto& c = conexao();
        c.execute("UPDATE CADCLI SET EMPRESA = 4");
        insere(1, "S", "31.03.2022", "28.02.2022");
        insere(2, "S", "30.04.2022", "31.03.2022");
        insere(3, "N", "31.07.2022", "30.06.2022");
        insere(4, nullptr, "28.02.2022", "31.01.2022");
        insere(5, "S", nullptr, nullptr);
    }

    void insere(int empresa, const char* gera, const char* travaDiario, const char* trava)
    {
        db::Params p{{"EMPRESA", std::int64_t{empresa}}};
        p.set("GERA", gera ? db::Value{std::string(gera)} : db::Value{});
        p.set("TDO", travaDiario ? db::Value{Date::parse(travaDiario)} : db::Value{});
        p.set("TRA", trava ? db::Value{Date::parse(trava)} : db::Value{});
        conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, GERA_AUDESP, TRAVADIARIO, TRAVA) "
                          "VALUES (:EMPRESA, 'ENTIDADE', :GERA, :TDO, :TRA)",
                          p);
    }

    // "DD/MM/YYYY" or "" of the column of one entity.
    std::string coluna(const char* nome, int empresa)
    {
        const db::Value v = conexao().scalar(std::string("SELECT ") + nome + " FROM TABEMPRESA WHERE EMPRESA = :E",
                                             db::Params{{"E", std::int64_t{empresa}}});
        return data::textoDe(v);
    }
};

TEST_F(TravaDiarioTest, DestravaUmaEntidadeDevolveSuaDataEApagaSoEla)
{
    std::string trava = "lixo";
    DestravaDiario(conexao(), "TDO", "1", false, trava);
    EXPECT_EQ(trava, "31/03/2022");
    EXPECT_EQ(coluna("TRAVADIARIO", 1), "");
    EXPECT_EQ(coluna("TRAVA", 1), "28/02/2022") << "TDO must not touch TRAVA";
    EXPECT_EQ(coluna("TRAVADIARIO", 2), "30/04/2022");
}

TEST_F(TravaDiarioTest, DestravaTraTrabalhaNaColunaTrava)
{
    std::string trava;
    DestravaDiario(conexao(), "TRA", "2", false, trava);
    EXPECT_EQ(trava, "31/03/2022");
    EXPECT_EQ(coluna("TRAVA", 2), "");
    EXPECT_EQ(coluna("TRAVADIARIO", 2), "30/04/2022");
}

TEST_F(TravaDiarioTest, DestravaConjuntoDevolveAMaiorDataDasEntidadesAudespEDoCliente)
{
    std::string trava;
    DestravaDiario(conexao(), "TDO", "", true, trava);
    EXPECT_EQ(trava, "30/04/2022");
    for (int e : {1, 2, 4, 5}) EXPECT_EQ(coluna("TRAVADIARIO", e), "") << "entity " << e;
    EXPECT_EQ(coluna("TRAVADIARIO", 3), "31/07/2022") << "an entity outside the set keeps its lock";
}

TEST_F(TravaDiarioTest, DestravaSemDataDeixaTravaVaziaENadaMuda)
{
    std::string trava = "01/01/2000";
    DestravaDiario(conexao(), "TDO", "5", false, trava);
    EXPECT_EQ(trava, "");
    EXPECT_EQ(coluna("TRAVADIARIO", 1), "31/03/2022");
}

TEST_F(TravaDiarioTest, TravaDevolveADataSalvaDepoisDoDestrava)
{
    std::string trava;
    DestravaDiario(conexao(), "TDO", "", true, trava);
    TravaDiario(conexao(), "TDO", "", trava, true);
    for (int e : {1, 2, 4, 5}) EXPECT_EQ(coluna("TRAVADIARIO", e), "30/04/2022") << "entity " << e;
    EXPECT_EQ(coluna("TRAVADIARIO", 3), "31/07/2022");
}

TEST_F(TravaDiarioTest, DataPosteriorGravadaNoMeioTempoPermanece)
{
    std::string trava;
    DestravaDiario(conexao(), "TDO", "1", false, trava);
    conexao().execute("UPDATE TABEMPRESA SET TRAVADIARIO = '31.05.2022' WHERE EMPRESA = 1");
    TravaDiario(conexao(), "TDO", "1", trava, false);
    EXPECT_EQ(coluna("TRAVADIARIO", 1), "31/05/2022");
}

TEST_F(TravaDiarioTest, DataPosteriorDeUmaEntidadeDoConjuntoMantemTodoOConjunto)
{
    std::string trava;
    DestravaDiario(conexao(), "TDO", "", true, trava);
    conexao().execute("UPDATE TABEMPRESA SET TRAVADIARIO = '31.05.2022' WHERE EMPRESA = 2");
    TravaDiario(conexao(), "TDO", "", trava, true);
    EXPECT_EQ(coluna("TRAVADIARIO", 1), "");
    EXPECT_EQ(coluna("TRAVADIARIO", 2), "31/05/2022");
}

TEST_F(TravaDiarioTest, DataIgualAtualEGravadaEDataAnteriorNao)
{
    TravaDiario(conexao(), "TDO", "1", "31/03/2022", false);
    EXPECT_EQ(coluna("TRAVADIARIO", 1), "31/03/2022");
    TravaDiario(conexao(), "TDO", "1", "28/02/2022", false);
    EXPECT_EQ(coluna("TRAVADIARIO", 1), "31/03/2022");
    TravaDiario(conexao(), "TDO", "1", "30.04.2022", false);
    EXPECT_EQ(coluna("TRAVADIARIO", 1), "30/04/2022");
}

TEST_F(TravaDiarioTest, TravaVaziaNaoMudaNada)
{
    TravaDiario(conexao(), "TDO", "5", "", false);
    EXPECT_EQ(coluna("TRAVADIARIO", 5), "");
    TravaDiario(conexao(), "TDO", "1", "  ", false);
    EXPECT_EQ(coluna("TRAVADIARIO", 1), "31/03/2022");
}

TEST_F(TravaDiarioTest, EntradasInvalidasSaoRecusadasSemMudarNada)
{
    std::string trava;
    EXPECT_THROW(DestravaDiario(conexao(), "XYZ", "1", false, trava), std::invalid_argument);
    EXPECT_THROW(DestravaDiario(conexao(), "TDO", "1 OR 1=1", false, trava), std::invalid_argument);
    EXPECT_THROW(TravaDiario(conexao(), "TDO", "1", "31/13/2022", false), std::invalid_argument);
    EXPECT_EQ(coluna("TRAVADIARIO", 1), "31/03/2022");
    EXPECT_EQ(coluna("TRAVADIARIO", 2), "30/04/2022");
}

}  // namespace
}  // namespace audesp
