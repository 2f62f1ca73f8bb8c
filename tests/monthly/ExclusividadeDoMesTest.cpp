// Two runs of one month at once (two workstations on one server) and a run that meets a row another
// attachment holds, on a real database with a second attachment.

#include <gmock/gmock.h>

#include "MensalTeste.h"
#include "monthly/ExclusividadeDoMes.h"
#include "services/TrataErro.h"

namespace audesp::teste {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

using ExclusividadeDoMesTest = BancoDeTeste;

TEST_F(ExclusividadeDoMesTest, SegundaExecucaoDoMesmoMesEhRecusadaAteAPrimeiraTerminar)
{
    auto primeira = ExclusividadeDoMes::Toma(parametros(), "2022", 1, 1);
    ASSERT_TRUE(primeira.has_value());
    EXPECT_FALSE(ExclusividadeDoMes::Toma(parametros(), "2022", 1, 1).has_value()) << "the same month, entity and year";
    struct Outro {
        const char* exercicio;
        int mes;
        std::int64_t entidade;
    };
    for (const Outro& o : {Outro{"2022", 2, 1}, Outro{"2022", 1, 2}, Outro{"2021", 1, 1}})
        EXPECT_TRUE(ExclusividadeDoMes::Toma(parametros(), o.exercicio, o.mes, o.entidade).has_value())
            << o.exercicio << " " << o.mes << " " << o.entidade;

    primeira.reset();
    EXPECT_TRUE(ExclusividadeDoMes::Toma(parametros(), "2022", 1, 1).has_value()) << "free once the first run ended";
    EXPECT_EQ(data::inteiroDe(conexao().scalar("SELECT COUNT(*) FROM AUDESP_EXECUCAO_MES")), 0)
        << "the key is never stored, so a killed run leaves nothing that holds the month";
}

class DuasExecucoesTest : public MensalTeste {
protected:
    std::vector<std::string> textos() const
    {
        std::vector<std::string> t;
        for (const auto& d : tela.dialogos) t.push_back(d.texto);
        return t;
    }
};

// Regression: two runs of one month at once neither waited nor refused; both reported success and
// a current-account table ended with its rows twice. The second run is now refused, naming the
// month, before it builds anything.
TEST_F(DuasExecucoesTest, DuasExecucoesDoMesmoMesGravavamAsLinhasDuasVezes)
{
    auto outraEstacao = ExclusividadeDoMes::Toma(parametros(), "2022", 5, 1);
    ASSERT_TRUE(outraEstacao.has_value());
    marca({DocumentoMensal::ContaContabil, DocumentoMensal::ContaCorrente});
    mensais().GerarXML(pedido);

    EXPECT_TRUE(etapas.chamadas().empty()) << ::testing::PrintToString(etapas.chamadas());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022");
    EXPECT_EQ(ultimoDialogo(),
              "Os arquivos do mês de Maio/2022 da entidade 1 já estão sendo gerados em outra estação de trabalho! "
              "Aguarde o término daquela geração e tente novamente.");
    EXPECT_THAT(textos(), Not(Contains("Arquivos gerados com sucesso!")));

    outraEstacao.reset();
    tela.dialogos.clear();
    mensais().GerarXML(pedido);
    EXPECT_EQ(etapas.chamadas(), (std::vector<std::string>{"ContasContabeis", "contasCorrentes"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE MES = '05'"), 2);
}

// The run of another month, or of the month of another entity, goes on beside it.
TEST_F(DuasExecucoesTest, OutroMesDaEntidadeSegueAoLado)
{
    auto abril = ExclusividadeDoMes::Toma(parametros(), "2022", 4, 1);
    auto camara = ExclusividadeDoMes::Toma(parametros(), "2022", 5, 2);
    ASSERT_TRUE(abril && camara);
    marca({DocumentoMensal::ContaCorrente});
    mensais().GerarXML(pedido);
    EXPECT_EQ(etapas.chamadas(), std::vector<std::string>{"contasCorrentes"});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE MES = '05'"), 1);
}

// A suite database whose scripts do not carry the table of the key yet: the run goes on as before.
TEST_F(DuasExecucoesTest, BancoSemATabelaDaChaveGeraComoAntes)
{
    conexao().execute("DROP TABLE AUDESP_EXECUCAO_MES");
    marca({DocumentoMensal::ContaCorrente});
    mensais().GerarXML(pedido);
    EXPECT_EQ(etapas.chamadas(), std::vector<std::string>{"contasCorrentes"});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE MES = '05'"), 1);
}

// Regression: a run waited without end on a row another attachment held. With the wait setting
// small, the run stops at the held row with the Portuguese message naming its table, and nothing
// of the month is booked nor the lock moved. The holder keeps its row until the end of the test:
// the outcome does not depend on timing.
class EsperaLimitadaTest : public DuasExecucoesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EsperaLimitadaTest, ExecucaoEsperavaSemFimPorRegistroDeOutraConexao)
{
    const std::string tabela = GetParam();
    conexao().execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO, ARMAZENADO) "
                      "VALUES (-1, 1, '05', '2022', 'CORRENTE', 'N')");
    const std::int64_t anterior = conta("SELECT PK_DESCRITOR FROM DESCRITOR");
    db::ConnectionParams comEspera = parametros();
    comEspera.lockTimeout = 1;
    dm().Conexao.setParams(comEspera);

    db::Connection outra(parametros());
    outra.open();
    db::TransactionScope segura(outra);
    if (tabela == "TABEMPRESA")
        outra.execute("UPDATE TABEMPRESA SET NOME = 'EM USO' WHERE EMPRESA = 1");
    else
        outra.execute("UPDATE DESCRITOR SET ARMAZENADO = 'N' WHERE MES = '05'");

    marca({DocumentoMensal::ContaCorrente});
    std::string mensagem;
    try {
        mensais().GerarXML(pedido);
    } catch (const std::exception& e) {
        mensagem = TraduzErro(e).value_or(e.what());
    }
    segura.rollback();

    EXPECT_EQ(mensagem, "Um registro da tabela " + tabela +
                            " está em uso ou foi alterado por outro usuário: nada foi gravado. Tente novamente quando "
                            "ele terminar!");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR WHERE PK_DESCRITOR <> " + std::to_string(anterior)), 0)
        << "the month's new booking is not there";
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022");
    EXPECT_THAT(textos(), Not(Contains(HasSubstr("foi alterada até"))));
}

INSTANTIATE_TEST_SUITE_P(TabelaSegura, EsperaLimitadaTest, ::testing::Values("TABEMPRESA", "DESCRITOR"));

}  // namespace
}  // namespace audesp::teste
