/*
 * Generates the planning registry of the demo town for 2022 and checks the laws, programs,
 * indicators and log lines of four files. One test makes three runs in turn: the initial package,
 * the first quadrimester, and the second together with the resend. They write into the same folder
 * under different file names, and the files are read back through LeituraXml.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CidadeDemonstracao.h"
#include "PlanejamentoTeste.h"
#include "support/Arquivos.h"
#include "support/EntidadesDaDemonstracao.h"
#include "support/LeituraXml.h"

namespace audesp::teste {
namespace {

// The registry of the demo town of the exercise 2022, as the demo builder fills it.
class CadastroDemoTest : public PlanejamentoTeste {
protected:
    // The constructor runs before SetUp, so the exercise is already 2022 when preencheCidade hands
    // it to the demo builder.
    CadastroDemoTest() { exercicio = 2022; }
    void preencheCidade() override
    {
        InsereEntidadesDaDemonstracao(conexao());
        demo::PreencheCidadeDeDemonstracao(conexao(), parametros(), plano(), exercicio);
    }
    // Gives the law numbers in document order, taken from LeisDecretos/Legislacao/aux:Numero;
    // other children of the root are passed over.
    static std::vector<std::string> leis(const LeituraXml& x)
    {
        std::vector<std::string> lista;
        for (xmlNode* l : LeituraXml::filhos(x.raiz()))
            if (LeituraXml::nome(l) == "LeisDecretos")
                lista.push_back(LeituraXml::texto(LeituraXml::filho(LeituraXml::filho(l, "Legislacao"), "aux:Numero")));
        return lista;
    }
    bool noMemo(const std::string& linha) const
    {
        return std::find(tela.memo().begin(), tela.memo().end(), linha) != tela.memo().end();
    }
};

TEST_F(CadastroDemoTest, RegistrosInicialDoSegundoQuadrimestreEDoReenvio)
{
    executa({0, -1, {0}});
    const auto inicial = pastaXml() / "AUDESP_CADASTRO_PLANEJAMENTO_INICIAL_2022.XML";
    ASSERT_TRUE(std::filesystem::exists(inicial));
    const LeituraXml i(DocumentoGravado(inicial));
    EXPECT_EQ(leis(i), (std::vector<std::string>{"2.300/2021", "2.180/2021", "2.150/2021"}));
    EXPECT_EQ(i.texto("Descritor/gen:CicloOrcamento"), "5");
    EXPECT_TRUE(noMemo("Classificação do Programa nº 0004 não informado!!!\rEntre no Módulo PPA/LDO clique no "
                       "\"Menu Tabelas Auxiliares > 5 - Programas\" e efetue o acerto!!!"));
    EXPECT_TRUE(noMemo("Indicativo: Não informado ODS para o Programa 0002"));
    // Only the start of the line is compared, since the text may go on after it.
    EXPECT_TRUE(std::any_of(tela.memo().begin(), tela.memo().end(), [](const std::string& l) {
        return l.rfind("ERRO: Indicador da Ação (KM) deve possuir no mínimo 5 caracteres!", 0) == 0;
    }));
    // Goal 5 ends with its own number as its court code; the second query supplies that 5 in the
    // form conteudo returns, so both sides compare alike.
    EXPECT_EQ(conteudo("SELECT CODTCE FROM PPA_METAS WHERE CODMETA = 5"), conteudo("SELECT 5 FROM RDB$DATABASE"));

    executa({1, 0, {0}});
    const LeituraXml q1(DocumentoGravado(pastaXml() / "AUDESP_CADASTRO_PLANEJAMENTO_01QUAD.XML"));
    EXPECT_EQ(leis(q1), (std::vector<std::string>{"101/2022", "2.210/2022", "201/2022", "202/2022"}))
        << "the budget-change decree of March and the supplementary law with its two decrees";

    // Item 0 gives the registry and item 4 its resend, here in one run; quadrimester index 1 is
    // the second one.
    executa({1, 1, {0, 4}});
    const LeituraXml q2(DocumentoGravado(pastaXml() / "AUDESP_CADASTRO_PLANEJAMENTO_02QUAD.XML"));
    EXPECT_EQ(leis(q2), (std::vector<std::string>{"102/2022", "103/2022", "2.233/2022"}))
        << "the decrees of June and July and the amending law";
    EXPECT_EQ(q2.texto("Programa/NumeroPrograma"), "0005") << "exercise 2022 carries the included program";
    const LeituraXml r(DocumentoGravado(pastaXml() / "AUDESP_CADASTRO_PLANEJAMENTO_REENVIO.XML"));
    EXPECT_EQ(leis(r), std::vector<std::string>{"2.210/2022"});
    EXPECT_EQ(r.texto("Acao/AcaoGoverno/gen:NumeroAcao"), "2006");
    EXPECT_EQ(r.texto("CadastroIndicadores/NumeroPrograma"), "0005");
}

}  // namespace
}  // namespace audesp::teste
