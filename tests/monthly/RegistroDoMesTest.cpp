// What a clean run leaves behind, a second time on other inputs: the DESCRITOR rows of the kinds it
// built (and only of those, of this month) and the diary lock at the month's end.

#include <gmock/gmock.h>

#include "MensalTeste.h"

namespace audesp::teste {
namespace {

using RegistroDoMesTest = MensalTeste;

// A trigger that refuses any diary lock of the entities past April (the entity's row held elsewhere).
void RecusaATravaDepoisDeAbril(db::Connection& conexao)
{
    conexao.executeScript("CREATE EXCEPTION E_TRAVA_EM_USO 'registro em uso';\n"
                          "SET TERM ^ ;\n"
                          "CREATE TRIGGER TBU_TESTE_TRAVA FOR TABEMPRESA ACTIVE BEFORE UPDATE POSITION 5 AS BEGIN "
                          "IF (NEW.TRAVADIARIO > '2022-04-30') THEN EXCEPTION E_TRAVA_EM_USO; END^\n"
                          "SET TERM ; ^\n");
}

TEST_F(RegistroDoMesTest, SoAContaCorrenteConstruidaEhRegistradaEATravaVaiAoFimDeMaio)
{
    conexao().execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO, ARMAZENADO) "
                      "VALUES (-1, 1, '04', '2022', 'CONTABIL', 'S')");
    marca({DocumentoMensal::ContaCorrente});
    mensais().GerarXML(pedido);

    EXPECT_EQ(etapas.chamadas(), std::vector<std::string>{"contasCorrentes"});
    std::vector<std::string> descritor;
    for (const auto& linha :
         conexao().query("SELECT TIPO, MES, COALESCE(ARMAZENADO, '-') FROM DESCRITOR ORDER BY MES, TIPO").rows)
        descritor.push_back(data::textoDe(linha[0]) + " " + data::textoDe(linha[1]) + " " + data::textoDe(linha[2]));
    EXPECT_EQ(descritor, (std::vector<std::string>{"CONTABIL 04 S", "CORRENTE 05 N"}))
        << "April's row is left as it was; May gets the one kind it built";
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "31/05/2022");
    ASSERT_FALSE(tela.dialogos.empty());
    EXPECT_EQ(tela.dialogos.back().texto,
              "Trava de segurança contra alterações no DIÁRIO-AUDESP foi alterada até \"31/05/2022\"!");
}

TEST_F(RegistroDoMesTest, FalhaDeUmaEtapaNaoRegistraNadaENemMoveATrava)
{
    etapas.aoChamar("contasCorrentes", [](TdmMensais& dm) { dm.adicionaLinhaMemo("SALDO DIFERENTE"); });
    marca({DocumentoMensal::ContaContabil, DocumentoMensal::ContaCorrente});
    mensais().GerarXML(pedido);

    EXPECT_EQ(etapas.chamadas(), (std::vector<std::string>{"ContasContabeis", "contasCorrentes"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0) << "the trial balance built before the finding is not booked";
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022");
}

// Regression: booking and the lock move were two commits, and the refused update of the entity's
// TABEMPRESA row was ignored: "Trava … alterada até" was shown while the lock stayed, and a kill
// between the two left the month booked with its lock unmoved. A refused lock now undoes the
// booking, with a message that says so; nothing of the month is booked.
TEST_F(RegistroDoMesTest, TravaRecusadaDeixavaOMesRegistradoComATravaParada)
{
    RecusaATravaDepoisDeAbril(conexao());
    marca({DocumentoMensal::ContaCorrente});
    mensais().GerarXML(pedido);

    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0) << "the booking went back with the lock";
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022");
    std::vector<std::string> textos;
    for (const auto& d : tela.dialogos) textos.push_back(d.texto);
    EXPECT_THAT(textos, ::testing::Not(::testing::Contains(::testing::HasSubstr("foi alterada até"))));
    EXPECT_THAT(textos, ::testing::Not(::testing::Contains("Arquivos gerados com sucesso!")));
    ASSERT_FALSE(tela.dialogos.empty());
    EXPECT_EQ(
        tela.dialogos.back().texto,
        "A trava de segurança do DIÁRIO-AUDESP da entidade 1 não pôde ser alterada até \"31/05/2022\": o cadastro "
        "da entidade está em uso ou foi alterado por outro usuário. Nenhum arquivo foi registrado; gere os "
        "arquivos novamente.");
}

// Regression: the refused lock showed two boxes, the module's own (the error translator through the
// module's dialogs) and then the run's. During a run a refused row is a line of the run's error log,
// and the run's box alone tells the refusal.
TEST_F(RegistroDoMesTest, TravaRecusadaMostravaDuasCaixas)
{
    RecusaATravaDepoisDeAbril(conexao());
    marca({DocumentoMensal::ContaCorrente});
    mensais().GerarXML(pedido);

    EXPECT_TRUE(sessaoDialogos->chamadas.empty()) << ::testing::PrintToString(sessaoDialogos->textos());
    std::vector<std::string> caixas;
    for (const auto& d : tela.dialogos)
        if (d.tipo == TipoDialogo::mtError) caixas.push_back(d.texto);
    ASSERT_EQ(caixas.size(), 1u) << ::testing::PrintToString(caixas);
    EXPECT_EQ(caixas[0].rfind("A trava de segurança do DIÁRIO-AUDESP da entidade 1 não pôde ser alterada", 0), 0u);
    ASSERT_EQ(tela.memo().size(), 1u);
    EXPECT_EQ(tela.memo()[0].rfind("ERRO: ", 0), 0u) << tela.memo()[0];
    EXPECT_NE(tela.memo()[0].find("registro em uso"), std::string::npos) << tela.memo()[0];
}

}  // namespace
}  // namespace audesp::teste
