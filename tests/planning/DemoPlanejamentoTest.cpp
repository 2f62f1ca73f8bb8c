/*
 * Runs the PPA item over the demo town, first as the initial package and then as the updated one
 * for a four-month period. It reads the written XML back and checks the program count, the memo
 * line for a program without an indicator and the final dialog.
 */
#include <gtest/gtest.h>

#include "CidadeDemonstracao.h"
#include "PlanejamentoTeste.h"
#include "support/Arquivos.h"
#include "support/EntidadesDaDemonstracao.h"
#include "support/LeituraXml.h"

namespace audesp::teste {
namespace {

// The demo town of the exercise 2022, as the demo builder fills it.
class DemoPlanejamentoTest : public PlanejamentoTeste {
protected:
    // Set in the constructor because preencheCidade() reads it later to fill the town; the file
    // names below carry the same year.
    DemoPlanejamentoTest() { exercicio = 2022; }
    void preencheCidade() override
    {
        InsereEntidadesDaDemonstracao(conexao());
        demo::PreencheCidadeDeDemonstracao(conexao(), parametros(), plano(), exercicio);
    }
};

TEST_F(DemoPlanejamentoTest, EscreveOsDoisArquivosDoPpaComALinhaDoProgramaSemIndicador)
{
    // Initial package, no period, only item 1, the PPA.
    executa({0, -1, {1}});
    ASSERT_TRUE(std::filesystem::exists(pastaXml() / "AUDESP_PPA_INICIAL_2022_A.XML"));
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{"MÓDULO PPA: NÃO EXISTE INDICADOR CADASTRADO PARA O PROGRAMA 0004"});
    LeituraXml inicial(DocumentoGravado(pastaXml() / "AUDESP_PPA_INICIAL_2022_A.XML"));
    EXPECT_EQ(inicial.texto("PPAConteudo/SumarioPPA/QuantidadeProgramas"), "4");
    EXPECT_EQ(inicial.texto("PPAConteudo/Legislacao/aux:Numero"), "2.150/2021");

    // Dialogs add up over runs, so the first run's message is dropped before the second is judged;
    // the memo needs no such step, as each run that passes its checks clears it.
    tela.dialogos.clear();
    executa({1, 1, {1}});
    const auto arquivo = pastaXml() / "AUDESP_PPA_ATUALIZADO_2022_02QUAD_A.XML";
    ASSERT_TRUE(std::filesystem::exists(arquivo));
    LeituraXml atualizado(DocumentoGravado(arquivo));
    EXPECT_EQ(atualizado.texto("PPAConteudoAtualizado/SumarioPPA/QuantidadeProgramas"), "5")
        << "the program the amending law includes";
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{"ERRO: Não foi encontrado nenhum indicador para o Programa n.º 0004! "
                                       "Entre no módulo PPA/LDO no menu PPA > 03 - Programas e informe!"});
    EXPECT_EQ(dialogos(),
              std::vector<std::string>{"Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!"});
}

}  // namespace
}  // namespace audesp::teste
