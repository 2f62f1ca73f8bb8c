// What a clean run leaves behind, a second time on other inputs: the DESCRITOR rows of the kinds it
// built (and only of those, of this month) and the diary lock at the month's end.

#include "MensalTeste.h"

namespace audesp::teste {
namespace {

using RegistroDoMesTest = MensalTeste;

TEST_F(RegistroDoMesTest, SoAContaCorrenteConstruidaEhRegistradaEATravaVaiAoFimDeMaio)
{
    conexao().execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO, ARMAZENADO) "
                      "VALUES (-1, 1, '04', '2022', 'CONTABIL', 'S')");
    marca({DocumentoMensal::ContaCorrente});
    mensais().GerarXML();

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
    mensais().GerarXML();

    EXPECT_EQ(etapas.chamadas(), (std::vector<std::string>{"ContasContabeis", "contasCorrentes"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0) << "the trial balance built before the finding is not booked";
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022");
}

} // namespace
} // namespace audesp::teste
