#include "MensalTeste.h"
#include "support/TdmDeTeste.h"

namespace audesp::teste {
namespace {

using SessaoDoModuloTest = MensalTeste;

// The main data module keeps the session it was handed, which its owner gave the client's values; the
// monthly module and its run read "today", the client's CNPJ (and so the output folder) and the
// exercise from there, and write nothing into any session.
TEST_F(SessaoDoModuloTest, TheMonthlyRunReadsTheSessionHandedToTheDataModule)
{
    Sessao propria = sessao();
    propria.Relogio = [] { return DateTime{Date(2022, 6, 15), Time(10, 0, 0)}; };
    propria.CNPJCliente.clear();
    propria.AnoExercicioIni = "1999";
    sessao().CNPJCliente.clear();
    sessao().AnoExercicioIni = "1999";
    TdmDeTeste modulo(BancosDeTeste(parametros(), parametros(), pasta()), propria);
    EXPECT_EQ(&modulo.sessaoDoModulo(), &propria);
    EXPECT_EQ(propria.CNPJCliente, Cnpj);
    EXPECT_EQ(sessao().CNPJCliente, "") << "the program's session is not the module's";

    TdmMensais m(modulo, etapas.etapas());
    EXPECT_EQ(ContextoDoPedido(PedidoMensal{}, m.sessaoDoModulo()).hoje, Date(2022, 6, 15));
    EXPECT_EQ(m.PastaSaida("2022"), pastaXml().string() + "/");
    EXPECT_EQ(m.AtivaExercicio(), "2022");
    EXPECT_EQ(propria.AnoExercicioIni, "1999") << "a data module writes no session field";
    EXPECT_EQ(sessao().AnoExercicioIni, "1999");
}

}  // namespace
}  // namespace audesp::teste
