// The check of postings whose required details are empty, for several types in one document: each
// type lists exactly the postings of its own accounts, an account carrying two markers counting for
// both, and a type whose postings are complete lists nothing.

#include "ContaCorrenteDetalhadaTeste.h"

#include <map>

namespace audesp::teste {
namespace {

const char* const DuasMarcas = "111110950";  // cash (1) and creditor (3)
const char* const SoCredor = "211110950";    // creditor (3)
const char* const SoCaixa = "111110960";     // cash (1)

class VerificacaoSemDetalheTest : public ContaCorrenteDetalhadaTeste {
protected:
    VerificacaoSemDetalheTest() : ContaCorrenteDetalhadaTeste(1) {}
    void SetUp() override
    {
        ContaCorrenteDetalhadaTeste::SetUp();
        cadastraConta(DuasMarcas, "D", "(1)(3)");
        cadastraConta(SoCredor, "C", "(3)");
        cadastraConta(SoCaixa, "D", "(1)");
    }

    // The control numbers each check block of the memo lists, by its tag line.
    std::map<std::string, std::vector<std::string>> listadosPorBloco() const
    {
        std::map<std::string, std::vector<std::string>> blocos;
        const std::vector<std::string> memo = tela.memo();
        for (std::size_t i = 0; i < memo.size(); ++i) {
            if (!memo[i].starts_with("ERRO TAG: ")) continue;
            std::vector<std::string>& listados = blocos[memo[i]];
            for (std::size_t j = i + 1; j < memo.size() && memo[j] != Iguais; ++j) {
                const auto controle = memo[j].find("-- CONTROLE: ");
                if (memo[j].starts_with("TIPO DE LANÇAMENTO: ") && controle != std::string::npos)
                    listados.push_back(memo[j].substr(controle + 13));
            }
        }
        return blocos;
    }
};

TEST_F(VerificacaoSemDetalheTest, CadaTipoListaSoOsLancamentosDasSuasContasMesmoComDuasMarcasNaConta)
{
    const std::string semVinculoNemCredor = posta({.data = Date(2022, 5, 3),
                                                   .balco = DuasMarcas,
                                                   .debito = "10.00",
                                                   .detalhes = {{"FONGRUPO", std::string("005")}}});
    posta({.data = Date(2022, 5, 4),
           .balco = SoCredor,
           .credito = "7.00",
           .detalhes = {{"FORN_TIPO", std::string("1")}, {"FORN_IDENT", std::string("11111111000191")}}});
    posta({.data = Date(2022, 5, 5),
           .balco = SoCaixa,
           .debito = "3.00",
           .detalhes = {{"FONGRUPO", std::string("005")},
                        {"VINGRUPO", std::string("110")},
                        {"VINCODIGO", std::string("000")},
                        {"VINCODIGO_DET", std::string("0000")}}});
    const std::string semCredor = posta({.data = Date(2022, 5, 6), .balco = SoCredor, .credito = "2.00"});
    executaMes(5);

    const auto blocos = listadosPorBloco();
    EXPECT_EQ(blocos, (std::map<std::string, std::vector<std::string>>{
                          {"ERRO TAG: (1)DISPONIBILIDADEFINANCEIRA ", {semVinculoNemCredor}},
                          {"ERRO TAG: (3)CREDORFORNECEDOR ", {semVinculoNemCredor, semCredor}}}))
        << "the creditor's account without a resource link is no cash posting, the complete cash posting no "
           "creditor's";
    EXPECT_EQ(linhaDaLista("(1)DisponibilidadeFinanceira"), "(1)DisponibilidadeFinanceira 0");
    EXPECT_EQ(linhaDaLista("(3)Credor/Fornecedor"), "(3)Credor/Fornecedor 0");
}

TEST_F(VerificacaoSemDetalheTest, PeriodoCompletoNaoListaNadaENaoMarcaErro)
{
    posta({.data = Date(2022, 5, 5),
           .balco = SoCaixa,
           .debito = "3.00",
           .detalhes = {{"FONGRUPO", std::string("005")},
                        {"VINGRUPO", std::string("110")},
                        {"VINCODIGO", std::string("000")},
                        {"VINCODIGO_DET", std::string("0000")}}});
    posta({.data = Date(2022, 5, 4),
           .balco = SoCredor,
           .credito = "7.00",
           .detalhes = {{"FORN_TIPO", std::string("1")}, {"FORN_IDENT", std::string("11111111000191")}}});
    // A posting of another month without details is not the period's.
    posta({.data = Date(2022, 4, 4), .balco = DuasMarcas, .credito = "1.00"});
    executaMes(5);

    EXPECT_TRUE(listadosPorBloco().empty()) << tela.textoMemo();
    EXPECT_EQ(linhaDaLista("(1)DisponibilidadeFinanceira"), "(1)DisponibilidadeFinanceira 1");
    EXPECT_EQ(linhaDaLista("(3)Credor/Fornecedor"), "(3)Credor/Fornecedor 1");
}

// The storing's reading of the period counts the postings the check would list, so that a clean
// diary needs no query of its own: a posting outside the movement (another IE) or in a key without
// movement must still be listed.
TEST_F(VerificacaoSemDetalheTest, LancamentoSemDetalheForaDoMovimentoAindaEhListado)
{
    const std::map<std::string, db::Value> completo = {{"FONGRUPO", std::string("005")},
                                                       {"VINGRUPO", std::string("110")},
                                                       {"VINCODIGO", std::string("000")},
                                                       {"VINCODIGO_DET", std::string("0000")}};
    const std::vector<std::pair<std::string, db::Value>> detalhes(completo.begin(), completo.end());
    posta({.data = Date(2022, 5, 5), .balco = SoCaixa, .debito = "3.00", .detalhes = detalhes});
    const std::string deOutroIe = posta({.data = Date(2022, 5, 6),
                                         .balco = SoCaixa,
                                         .debito = "9.00",
                                         .detalhes = {{"FONGRUPO", std::string("005")}},
                                         .ie = 40});
    executaMes(5);

    EXPECT_EQ(listadosPorBloco(), (std::map<std::string, std::vector<std::string>>{
                                      {"ERRO TAG: (1)DISPONIBILIDADEFINANCEIRA ", {deOutroIe}}}));
    EXPECT_EQ(linhaDaLista("(1)DisponibilidadeFinanceira"), "(1)DisponibilidadeFinanceira 0");
    EXPECT_EQ(linhas("ADP_CCR_DISPONIBILIDADE", "05"),
              std::vector<std::string>{"05|1100000|111110960|0.00|D|0.00|3.00|3.00|D"})
        << "the posting of IE 40 is no movement";
}

}  // namespace
}  // namespace audesp::teste
