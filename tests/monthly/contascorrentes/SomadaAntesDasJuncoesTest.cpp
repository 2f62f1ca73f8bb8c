// The opening balances' query with the postings summed before its joins and expressions, against the
// same query as the builders wrote it: the same groups with the same sums on a diary whose keys and
// amounts are NULL, whose postings fall outside the conditions and whose chart holds an account twice;
// a group whose texts differ in their trailing blanks alone is told apart. Each is read both with every
// column tested for such texts and with the columns that the diary shows free of them left untested.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dbclient/FieldConvert.h"
#include "monthly/contascorrentes/LeituraDoPeriodo.h"
#include "support/BancoDeTeste.h"

namespace audesp::teste {
namespace {

using contascorrentes::ColunasSemVariantes;
using contascorrentes::LeColunasSemVariantes;
using contascorrentes::SomadaAntesDasJuncoes;
using contascorrentes::SomasDoDiario;

const std::string Colunas =
    "CONDIA_TCE.UG AS UG, CONDIA_TCE.NDOC, TABEMPRESA.CODAUDESP AS ORGAO, "
    "CONDIA_TCE.CDFUNCAO||'.'||CONDIA_TCE.FONGRUPO AS CFPRO, COALESCE(CONDIA_TCE.CONVENIO_TIPO, '00') AS TIPO, "
    "CASE WHEN TRIM(CONDIA_TCE.LICIT) NOT IN ('', '5') THEN CONDIA_TCE.NUMLIC END AS NUMLIC, CONDIA_TCE.BALCO";
const std::string Juncoes = "INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO||'' "
                            "LEFT JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_TCE.UG ";
const std::string DoPlano = "CONPLA_TCE.ESPECIFIC LIKE '%(9)%' ";
const std::string DoDiario = " AND (CONDIA_TCE.BALCO IN (:CONTA_1, :CONTA_2)) AND CONDIA_TCE.DATAE<:DATAINICIAL "
                             " AND CONDIA_TCE.IE<32  AND CONDIA_TCE.UG = :ENTIDADE ";
const std::string Resto = " GROUP BY 1,2,3,4,5,6,7 ORDER BY 7,2,4,5,6";

class SomadaAntesDasJuncoesTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA', 6291)");
        conta(1, "622920101", "(9)", 1);
        conta(2, "622920101", "(9)", 2);  // the account twice in the chart: every posting counts twice
        conta(3, "622920102", "(9)", 1);
        conta(4, "622920103", "(10)", 1);
    }

    void conta(int pk, const char* balco, const char* especific, int db)
    {
        conexao().execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, ESPECIFIC, DB) VALUES (:PK, :BALCO, :E, :DB)",
                          db::Params{{"PK", std::int64_t{pk}},
                                     {"BALCO", std::string(balco)},
                                     {"E", std::string(especific)},
                                     {"DB", std::int64_t{db}}});
    }

    struct Lancamento {
        const char* balco;
        const char* data;
        int ie;
        int ug;
        db::Value ndoc, funcao, fonte, convenio, licit, numlic, debito, credito;
    };

    void lanca(const Lancamento& l)
    {
        conexao().execute(
            "INSERT INTO CONDIA_TCE (SEQUENCIA, BALCO, DATAE, IE, UG, NDOC, CDFUNCAO, FONGRUPO, CONVENIO_TIPO, LICIT, "
            "NUMLIC, DEBIT, CREDI) VALUES (:S, :BALCO, :DATAE, :IE, :UG, :NDOC, :FUNCAO, :FONTE, :CONVENIO, :LICIT, "
            ":NUMLIC, :DEBIT, :CREDI)",
            db::Params{{"S", std::int64_t{++sequencia_}},
                       {"BALCO", std::string(l.balco)},
                       {"DATAE", std::string(l.data)},
                       {"IE", std::int64_t{l.ie}},
                       {"UG", std::int64_t{l.ug}},
                       {"NDOC", l.ndoc},
                       {"FUNCAO", l.funcao},
                       {"FONTE", l.fonte},
                       {"CONVENIO", l.convenio},
                       {"LICIT", l.licit},
                       {"NUMLIC", l.numlic},
                       {"DEBIT", l.debito},
                       {"CREDI", l.credito}});
    }

    std::vector<std::vector<std::string>> linhas(const std::string& sql)
    {
        const db::Params p{{"CONTA_1", std::string("622920101")},
                           {"CONTA_2", std::string("622920103")},
                           {"DATAINICIAL", std::string("2022-12-01")},
                           {"ENTIDADE", std::int64_t{1}}};
        std::vector<std::vector<std::string>> saida;
        for (const auto& linha : conexao().query(sql, p).rows) {
            std::vector<std::string> textos;
            for (const db::Value& v : linha) textos.push_back(db::isNull(v) ? "<NULL>" : db::FieldConvert::toText(v));
            saida.push_back(std::move(textos));
        }
        return saida;
    }

private:
    std::int64_t sequencia_ = 0;
};

TEST_F(SomadaAntesDasJuncoesTest, OsMesmosGruposComAsMesmasSomasQueAConsultaPorLancamento)
{
    const db::Value nulo;
    const auto t = [](const char* s) { return db::Value{std::string(s)}; };
    const std::vector<Lancamento> lancamentos = {
        {"622920101", "2022-03-01", 4, 1, t("10"), t("04"), t("01"), nulo, t("1"), t("7"), t("10.05"), t("0")},
        {"622920101", "2022-04-01", 4, 1, t("10"), t("04"), t("01"), nulo, t("1"), t("7"), t("0.95"), t("3.10")},
        // another source: another key of CFPRO
        {"622920101", "2022-04-02", 4, 1, t("10"), t("04"), t("03"), nulo, t("1"), t("7"), t("2.00"), t("0")},
        // no function: CFPRO is NULL, one group with the next one
        {"622920101", "2022-05-01", 4, 1, t("11"), nulo, t("01"), t("02"), t("5"), t("8"), t("1.00"), nulo},
        {"622920101", "2022-05-02", 4, 1, t("11"), nulo, t("02"), t("02"), t("5"), t("9"), nulo, nulo},
        {"622920101", "2022-06-01", 4, 1, nulo, t("04"), t("01"), t("  "), nulo, nulo, t("4.44"), t("1.11")},
        {"622920103", "2022-06-02", 4, 1, t("12"), t("04"), t("01"), nulo, t("1"), t("7"), t("5.00"), t("0")},
        // outside the conditions: December, a closing entry, another unit, another account, another type
        {"622920101", "2022-12-01", 4, 1, t("10"), t("04"), t("01"), nulo, t("1"), t("7"), t("100"), t("0")},
        {"622920101", "2022-11-30", 32, 1, t("10"), t("04"), t("01"), nulo, t("1"), t("7"), t("100"), t("0")},
        {"622920101", "2022-03-01", 4, 2, t("10"), t("04"), t("01"), nulo, t("1"), t("7"), t("100"), t("0")},
        {"622920102", "2022-03-01", 4, 1, t("10"), t("04"), t("01"), nulo, t("1"), t("7"), t("100"), t("0")},
    };
    for (const Lancamento& l : lancamentos) lanca(l);

    const std::string porLancamento = "SELECT " + Colunas + std::string(SomasDoDiario) + " FROM CONDIA_TCE " + Juncoes +
                                      "WHERE " + DoPlano + DoDiario + Resto;
    const auto esperadas = linhas(porLancamento);
    EXPECT_EQ(esperadas.size(), 4u);
    const ColunasSemVariantes semVariantes = LeColunasSemVariantes(conexao());
    EXPECT_TRUE(semVariantes.count("NDOC"));
    EXPECT_FALSE(semVariantes.count("CONVENIO_TIPO")) << "its value of two blanks";
    for (const ColunasSemVariantes& dispensadas : {ColunasSemVariantes{}, semVariantes}) {
        const std::optional<std::string> somada =
            SomadaAntesDasJuncoes(Colunas, Juncoes, DoPlano, DoDiario, Resto, dispensadas);
        ASSERT_TRUE(somada.has_value());
        auto lidas = linhas(*somada);
        for (auto& linha : lidas) {
            EXPECT_EQ(linha.back(), "0") << "no texts apart in trailing blanks alone";
            linha.pop_back();
        }
        EXPECT_EQ(lidas, esperadas) << dispensadas.size() << " columns untested";
    }
}

// The query by posting shows one of the texts of a group that differ in trailing blanks alone (a
// source with a blank after it makes CFPRO such a text), which the sums cannot tell: the group says so.
TEST_F(SomadaAntesDasJuncoesTest, GrupoDeTextosQueSoDiferemNosBrancosDoFimEhApontado)
{
    const db::Value nulo;
    const auto t = [](const char* s) { return db::Value{std::string(s)}; };
    lanca({"622920101", "2022-03-01", 4, 1, t("10"), t("04"), t("01"), nulo, t("1"), t("7"), t("1.00"), nulo});
    lanca({"622920101", "2022-03-02", 4, 1, t("10"), t("04"), t("01 "), nulo, t("1"), t("7"), t("2.00"), nulo});
    lanca({"622920101", "2022-03-03", 4, 1, t("11"), t("04"), t("01"), nulo, t("1"), t("7"), t("4.00"), nulo});
    const auto apontados = [&](const ColunasSemVariantes& dispensadas) {
        const std::optional<std::string> somada =
            SomadaAntesDasJuncoes(Colunas, Juncoes, DoPlano, DoDiario, Resto, dispensadas);
        std::vector<std::string> saida;
        if (!somada) return saida;
        for (const auto& linha : linhas(*somada)) saida.push_back(linha[1] + (linha.back() == "0" ? "" : " apontado"));
        return saida;
    };
    const ColunasSemVariantes semVariantes = LeColunasSemVariantes(conexao());
    EXPECT_FALSE(semVariantes.count("FONGRUPO"));
    const std::vector<std::string> esperados{"10 apontado", "11"};
    EXPECT_EQ(apontados({}), esperados);
    EXPECT_EQ(apontados(semVariantes), esperados);
    // Left untested, the source of the group would pass for one value.
    EXPECT_EQ(apontados({"FONGRUPO"}), (std::vector<std::string>{"10", "11"}));
}

TEST_F(SomadaAntesDasJuncoesTest, SemColunaDoDiarioOuComAsSomasNomeadasNaoHaConsulta)
{
    EXPECT_FALSE(
        SomadaAntesDasJuncoes("TABEMPRESA.CODAUDESP", "CROSS JOIN TABEMPRESA ", "1=1 ", DoDiario, " GROUP BY 1"));
    EXPECT_FALSE(SomadaAntesDasJuncoes("CONDIA_TCE.BALCO, CONDIA_TCE.DEBIT", "", DoPlano, DoDiario, " GROUP BY 1, 2"));
    EXPECT_TRUE(SomadaAntesDasJuncoes("CONDIA_TCE.BALCO, XCONDIA_TCE.DEBIT", "", "", DoDiario, " GROUP BY 1"))
        << "another table whose name ends as the diary's";
}

}  // namespace
}  // namespace audesp::teste
