// The cash and the bank types on the account both carry (111110200), run one after the other in
// part 1: their passes over the period are read together, and each type stores the rows it stores
// when it reads alone, in the same order. A posting that the cash type's check lists makes that type
// read its own queries, the bank type's rows still without it.

#include "ContaCorrenteDetalhadaTeste.h"

namespace audesp::teste {
namespace {

const char* const Comum = "111110200";

class CaixaEBancoJuntosTest : public ContaCorrenteDetalhadaTeste {
protected:
    CaixaEBancoJuntosTest() : ContaCorrenteDetalhadaTeste(1) {}

    static std::vector<std::pair<std::string, db::Value>>
    domicilio(const char* banco, const char* agencia, const char* dvAgencia, const char* conta, const char* fonte)
    {
        const auto texto = [](const char* t) { return t ? db::Value{std::string(t)} : db::Value{}; };
        return {{"BANCO", texto(banco)},         {"AGENCIA", texto(agencia)}, {"DVAGENCIA", texto(dvAgencia)},
                {"CONTA_XML", texto(conta)},     {"FONGRUPO", texto(fonte)},  {"VINGRUPO", texto("110")},
                {"VINCODIGO_DET", texto("0000")}};
    }

    void diario()
    {
        const auto itau = domicilio("341", "0123", "5", "45678", "005");
        const auto brasil = domicilio("001", "9", nullptr, "777", "110");
        const auto caixa = domicilio("104", "1", nullptr, "5555", "005");
        posta({.data = Date(2022, 4, 5), .balco = Comum, .debito = "1000.00", .detalhes = itau});
        posta({.data = Date(2022, 4, 6), .balco = Comum, .debito = "10.00", .detalhes = brasil});
        posta({.data = Date(2022, 5, 10), .balco = Comum, .debito = "200.00", .detalhes = itau});
        posta({.data = Date(2022, 5, 20), .balco = Comum, .credito = "50.25", .detalhes = itau});
        posta({.data = Date(2022, 5, 12), .balco = Comum, .debito = "30.00", .detalhes = brasil});
        posta({.data = Date(2022, 5, 13), .balco = Comum, .debito = "7.00", .detalhes = caixa});
    }
};

TEST_F(CaixaEBancoJuntosTest, CadaTipoGravaAsLinhasDaSuaLeitura)
{
    diario();
    executaMes(4);
    executaMes(5);
    EXPECT_EQ(linhas("ADP_CCR_DISPONIBILIDADE", "05"),
              (std::vector<std::string>{"05|1100000|111110200|1000.00|D|50.25|207.00|1156.75|D",
                                        "110|1100000|111110200|10.00|D|0.00|30.00|40.00|D"}))
        << "the second cash account of source 005 is one group of the cash type";
    EXPECT_EQ(linhas("ADP_CCR_BANCARIO", "05"),
              (std::vector<std::string>{"001|9||777||110|1100000|111110200|10.00|D|0.00|30.00|40.00|D",
                                        "104|1||5555||005|1100000|111110200|0.00|D|0.00|7.00|7.00|D",
                                        "341|0123|5|45678||005|1100000|111110200|1000.00|D|50.25|200.00|1149.75|D"}));
}

TEST_F(CaixaEBancoJuntosTest, LancamentoQueSoAVerificacaoDoCaixaListaFicaForaDoBanco)
{
    diario();
    executaMes(4);
    // No link group: the cash check lists it; a closing-like IE outside the opening balances.
    auto semVinculo = domicilio("341", "0123", "5", "45678", "005");
    semVinculo[5].second = db::Value{};
    posta({.data = Date(2022, 5, 14), .balco = Comum, .debito = "99.00", .detalhes = semVinculo, .ie = 40});
    executaMes(5);
    EXPECT_EQ(linhas("ADP_CCR_BANCARIO", "05"),
              (std::vector<std::string>{"001|9||777||110|1100000|111110200|10.00|D|0.00|30.00|40.00|D",
                                        "104|1||5555||005|1100000|111110200|0.00|D|0.00|7.00|7.00|D",
                                        "341|0123|5|45678||005|1100000|111110200|1000.00|D|50.25|200.00|1149.75|D"}));
    EXPECT_EQ(linhas("ADP_CCR_DISPONIBILIDADE", "05"),
              (std::vector<std::string>{"05|1100000|111110200|1000.00|D|50.25|207.00|1156.75|D",
                                        "110|1100000|111110200|10.00|D|0.00|30.00|40.00|D"}))
        << "the cash type lists the posting and reads as the stages say, without the IE outside its sums";
}

}  // namespace
}  // namespace audesp::teste
