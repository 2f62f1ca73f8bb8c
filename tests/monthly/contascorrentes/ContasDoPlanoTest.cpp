#include "ContaCorrenteTeste.h"

#include "common/Texto.h"
#include "db/FieldConvert.h"
#include "monthly/contascorrentes/ContasDoPlano.h"

namespace audesp::teste {
namespace {

using contascorrentes::ContasPorMarcador;
using contascorrentes::LeContasPorMarcador;
using contascorrentes::RestringeAsContas;

const char* const Tabela = "ADP_CCR_DISPONIBILIDADE";

// The chart of the current-account town (ContaCorrenteTeste) and, for type 1, what each builder reads
// of it: the accounts of every marker read once, the diary narrowed to them.
class ContasDoPlanoTest : public ContaCorrenteTeste {
protected:
    void SetUp() override
    {
        ContaCorrenteTeste::SetUp();
        for (int parte = 2; parte <= 7; ++parte) tela.marcaParte(parte, false);
        mes(5);
    }

    void conta(const std::string& balco, const std::string& especific, std::int64_t db = 1)
    {
        conexao().execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, D_C, ESPECIFIC, INVERTE_SALDO, TIPO, DB) "
                          "VALUES (-1, :BALCO, 'CONTA', 'D', :ESPECIFIC, 'N', 'A', :DB)",
                          db::Params{{"BALCO", balco}, {"ESPECIFIC", especific}, {"DB", db}});
    }
};

TEST_F(ContasDoPlanoTest, CadaMarcadorListaSoAsContasQueOTrazemUmaVezCada)
{
    conta("111110400", "(11)");
    conta("111110500", "(21)(1)");
    conta("111110100", "(1)", 2);  // the same account in a second chart
    const ContasPorMarcador contas = LeContasPorMarcador(conexao());
    EXPECT_EQ(contas.at("(1)"), (std::vector<std::string>{"111110100", "111110200", "111110300", "111110500"}))
        << "\"(11)\" is not \"(1)\"; an account in two charts is listed once";
    EXPECT_EQ(contas.at("(2)"), std::vector<std::string>{"111110200"});
    EXPECT_EQ(contas.at("(11)"), std::vector<std::string>{"111110400"});
    EXPECT_TRUE(contas.at("(36)").empty()) << "every type has its list, empty when no account carries it";
}

TEST_F(ContasDoPlanoTest, ARestricaoNuncaDeixaUmMarcadorSemCondicaoQueNaoSejaAJuncao)
{
    EXPECT_EQ(RestringeAsContas({}).condicao, " AND 1 = 0 ") << "no account: the join finds no row either";
    const auto duas = RestringeAsContas({"111110100", "111110200"});
    EXPECT_EQ(duas.condicao, " AND CONDIA_TCE.BALCO IN (:CONTA_MARCADA_1, :CONTA_MARCADA_2) ");
    ASSERT_NE(duas.parametros.find("CONTA_MARCADA_2"), nullptr);
    EXPECT_EQ(db::FieldConvert::toText(*duas.parametros.find("CONTA_MARCADA_2")), "111110200")
        << "the accounts are bound, never written into the query";
    const auto muitas = RestringeAsContas(std::vector<std::string>(1001, "111110100"));
    EXPECT_TRUE(muitas.condicao.empty()) << "a list too long to bind leaves the marker's join alone";
}

TEST_F(ContasDoPlanoTest, UmaContaDeDoisPlanosSoUmMarcadoNaoDobraOMovimento)
{
    conta("111110100", "(2)", 2);  // the account of type 1 in a second chart, marked for type 2 there
    lanca({.data = Date(2022, 5, 10), .debito = "70.00"});
    executa();
    EXPECT_EQ(linhas(Tabela, "05"), std::vector<std::string>{"01|1100000|111110100|0.00|D|0.00|70.00|70.00|D"});
}

TEST_F(ContasDoPlanoTest, UmTipoComMaisContasDoQueALista)
{
    {
        db::TransactionScope t(conexao());
        db::Statement insere = conexao().prepare(
            "INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, D_C, ESPECIFIC, INVERTE_SALDO, TIPO) "
            "VALUES (-1, :BALCO, 'CONTA', 'D', '(1)', 'N', 'A')");
        for (int n = 0; n < 1001; ++n) insere.execute(db::Params{{"BALCO", "1111120" + PreencheZeros(4, std::to_string(n))}});
        t.commit();
    }
    lanca({.data = Date(2022, 4, 10), .balco = "11111201000", .debito = "40.00"});
    lanca({.data = Date(2022, 5, 10), .balco = "11111201000", .credito = "15.00"});
    lanca({.data = Date(2022, 5, 11), .debito = "5.00"});
    executa();
    EXPECT_EQ(linhas(Tabela, "05"), (std::vector<std::string>{"01|1100000|111110100|0.00|D|0.00|5.00|5.00|D",
                                                              "01|1100000|11111201000|40.00|D|15.00|0.00|25.00|D"}));
}

} // namespace
} // namespace audesp::teste
