// The validation the loader runs beside its walk: the same result as the validation on the caller's
// thread, the refusal known once it is found, and a failure kept for the wait.

#include <gtest/gtest.h>

#include <string>

#include "common/ErroArquivo.h"
#include "loader/ValidacaoEmParalelo.h"
#include "support/PastaTemporaria.h"
#include "xml/ValidadorXsd.h"

namespace audesp::teste {
namespace {

using carga::ValidacaoEmParalelo;

// The fixture writes a one-rule schema, a Pedido holding one or more xs:int Numero elements, into
// its own temporary folder, so a single word in place of a number is enough to make a document
// invalid.
class ValidacaoEmParaleloTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PastaTemporaria::grava(
            pasta / "PEDIDO.XSD",
            "<?xml version=\"1.0\"?>\n"
            "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" elementFormDefault=\"qualified\">\n"
            "  <xs:element name=\"Pedido\"><xs:complexType><xs:sequence>\n"
            "    <xs:element name=\"Numero\" type=\"xs:int\" maxOccurs=\"unbounded\"/>\n"
            "  </xs:sequence></xs:complexType></xs:element>\n"
            "</xs:schema>\n");
        // Loaded after the file exists, and held by shared_ptr to const because the test and each
        // validation it starts use the same schema.
        esquema = std::make_shared<const EsquemaXsd>(pasta / "PEDIDO.XSD");
    }
    // A document of `quantos` numbers, the one at `errado` (from 0; -1 none) not a number.
    std::filesystem::path documento(int quantos, int errado)
    {
        std::string texto = "<?xml version=\"1.0\"?>\n<Pedido>\n";
        // Number i stands on line i + 3, after the declaration and the root tag; the line check of
        // the first test rests on this layout.
        for (int i = 0; i < quantos; ++i)
            texto += "  <Numero>" + (i == errado ? std::string("um") : std::to_string(i)) + "</Numero>\n";
        const auto arquivo = pasta / "PEDIDO.XML";
        PastaTemporaria::grava(arquivo, texto + "</Pedido>\n");
        return arquivo;
    }

    PastaTemporaria pasta;
    std::shared_ptr<const EsquemaXsd> esquema;
};

TEST_F(ValidacaoEmParaleloTest, DaOMesmoResultadoQueAValidacaoNaLinhaDeQuemChama)
{
    struct Caso {
        int errado;
        bool valido;
    };
    // No wrong number, the first one wrong, and the last of 20000 wrong, so the refusal comes at
    // either end of the document.
    for (const Caso c : {Caso{-1, true}, Caso{0, false}, Caso{19999, false}}) {
        const auto arquivo = documento(20000, c.errado);
        const ResultadoValidacao esperado = esquema->Valida(arquivo, 1);
        ValidacaoEmParalelo validacao(esquema, arquivo);
        EXPECT_EQ(validacao.valido(), c.valido) << c.errado;
        EXPECT_EQ(validacao.recusado(), !c.valido) << c.errado;
        const ResultadoValidacao& resultado = validacao.resultado();
        ASSERT_EQ(resultado.erros.size(), esperado.erros.size()) << c.errado;
        for (std::size_t i = 0; i < esperado.erros.size(); ++i) {
            EXPECT_EQ(resultado.erros[i].Texto(), esperado.erros[i].Texto());
            EXPECT_EQ(resultado.erros[i].explicacao, esperado.erros[i].explicacao);
        }
        if (!c.valido) {
            EXPECT_EQ(resultado.erros.front().linha, c.errado + 3);
        }
    }
}

TEST_F(ValidacaoEmParaleloTest, DocumentoQueNaoAbreEARecusaEAFalhaNaEspera)
{
    // The file was not created, yet the constructor does not throw: the verdict calls answer as
    // for a refusal, and resultado() throws the kept error.
    ValidacaoEmParalelo validacao(esquema, pasta / "AUSENTE.XML");
    EXPECT_FALSE(validacao.valido());
    EXPECT_TRUE(validacao.recusado());
    EXPECT_THROW(validacao.resultado(), ErroArquivo);
}

}  // namespace
}  // namespace audesp::teste
