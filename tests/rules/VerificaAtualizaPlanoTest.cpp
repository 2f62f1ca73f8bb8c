/*
 * Checks when VERIFICA_SE_ATUALIZA_PLANO answers that the client's chart of accounts has to be
 * updated. A table gives a state, a year, the standard-chart switch and the accounts to put in
 * CONPLA_TCE, with the expected answer. For each row the chart is emptied, the accounts are
 * inserted and the client's year and state are set before the check is built and run. The check
 * object stays in the fixture after the call, so that the state of its connection can be examined,
 * also after an exception.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/Formatacao.h"
#include "rules/AtualizaPlano.h"
#include "rules/FontesTestSupport.h"

namespace audesp::teste {
namespace {

// An account of the court chart: code, kind, debit/credit, supplementary identifier, N2, group and
// its ESPECIFIC text, the rest empty.
struct Conta {
    // Must not be null: grava builds a std::string from it directly, while the other fields go
    // through opcional. The cases fill the fields by position, so a field inserted in the middle
    // would shift the values of the existing rows.
    const char* balco;
    const char* tipo = "A";
    const char* dc = nullptr;
    const char* isf = nullptr;
    const char* grupo = nullptr;
    const char* especific = nullptr;
    const char* usuario = nullptr;
    // Filled by default so that N2 does not decide a case by accident; the MS case with N2 empty
    // passes null here to get the answer true.
    const char* n2 = "X";
};

struct Caso {
    const char* nome;
    const char* uf;
    const char* ano;
    // Goes to the constructor of the check. With SC, 2021 and the same single account, true gives
    // an update and false gives none.
    bool padrao;
    std::vector<Conta> contas;
    bool esperado;
};

class VerificaAtualizaPlanoTest : public FontesTeste {
protected:
    // A null pointer becomes a null database value and not an empty text. A case can so tell a
    // missing value from a blank one, such as the single space that the PE case stores as
    // identifier.
    static db::Value opcional(const char* texto) { return texto ? db::Value(std::string(texto)) : db::Value(); }
    void grava(const Conta& c)
    {
        conexao().execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TIPO, D_C, IDENTIFICADOR_SUP_FINAN, GRUPO, "
                          "ESPECIFIC, USUARIO, N2) VALUES (-1, :B, :T, :D, :I, :G, :E, :U, :N)",
                          db::Params{{"B", std::string(c.balco)},
                                     {"T", opcional(c.tipo)},
                                     {"D", opcional(c.dc)},
                                     {"I", opcional(c.isf)},
                                     {"G", opcional(c.grupo)},
                                     {"E", opcional(c.especific)},
                                     {"U", opcional(c.usuario)},
                                     {"N", opcional(c.n2)}});
    }
    bool verifica(bool padrao)
    {
        // The new object replaces and destroys the one of the previous case, so v_ must be
        // examined before the next call.
        v_ = std::make_unique<TVerificacoesCadastro>("1", parametros(), plano_.parametros(), padrao, -1);
        return v_->VERIFICA_SE_ATUALIZA_PLANO();
    }
};

TEST_F(VerificaAtualizaPlanoTest, CadaEstadoEAnoPeloSeuMarcador)
{
    // Filler that makes the chart non-empty: an empty chart gives true in the first two cases and
    // would hide what the others want to show.
    const Conta qualquer{"111110100000000"};
    const Conta sp2023{"113510801000000", "A", nullptr, "F"};
    const Conta pr23581{"235810000000000", "A", nullptr, "P"};
    // Many markers come as a pair, with and without the account, so that the answer flips for one
    // reason. The direction varies: for RS 2019 the presence of 464010100000000 gives false, for
    // RN 2022 the presence of 352450000000000 gives true. In PR 2015 the accounts 23581 and 85315
    // together give false, and adding 2188101010101000000 to the same two gives true.
    const Caso casos[] = {
        {"empty chart", "SC", "2024", false, {}, true},
        {"empty chart, SP", "SP", "2021", true, {}, true},
        {"a state without tests in 2024", "SC", "2024", true, {qualquer}, false},
        {"23 analytic without user nor identifier", "SC", "2020", false, {qualquer, {"231110100000000"}}, true},
        {"23 created by the user",
         "SC",
         "2020",
         false,
         {qualquer, {"231110100000000", "A", nullptr, nullptr, nullptr, nullptr, "ANA"}},
         false},
        {"SP 2023 with 113510801 F", "SP", "2023", false, {sp2023}, false},
        {"SP 2023 without it", "SP", "2023", false, {qualquer}, true},
        {"RN 2022 with 35245000", "RN", "2022", false, {qualquer, {"352450000000000"}}, true},
        {"RO 2019 with 2371101 X", "RO", "2019", false, {{"237110100000000", "A", "X", "P"}}, false},
        {"RO 2019 without", "RO", "2019", false, {qualquer}, true},
        {"standard chart 2021 without 4112199 C", "SC", "2021", true, {qualquer}, true},
        {"own chart 2021 skips the standard tests", "SC", "2021", false, {qualquer}, false},
        {"standard chart 2021 with 4112199 C", "SC", "2021", true, {{"411219900000000", "A", "C"}}, false},
        {"RS 2018 has no test", "RS", "2018", false, {qualquer}, false},
        {"RS 2019 without 464010100000000", "RS", "2019", false, {qualquer}, true},
        {"RS 2019 with it", "RS", "2019", false, {{"464010100000000"}}, false},
        {"BA 2023 without 6221100000000 A", "BA", "2023", false, {qualquer}, true},
        {"PB group empty", "PB", "2016", false, {qualquer}, true},
        {"PB group filled 2016", "PB", "2016", false, {{"111110100000000", "A", nullptr, nullptr, "1"}}, false},
        {"PB group filled 2015 without 121210601",
         "PB",
         "2015",
         false,
         {{"111110100000000", "A", nullptr, nullptr, "1"}},
         true},
        {"PE 237 without identifier", "PE", "2020", false, {{"237110100000000", "A", nullptr, " "}}, true},
        {"PE 237 with identifier", "PE", "2020", false, {{"237110100000000", "A", nullptr, "P"}}, false},
        {"PR 2016 with synthetic 33231", "PR", "2016", false, {{"332310000000000", "S"}}, true},
        {"PR 2016 without", "PR", "2016", false, {qualquer}, false},
        {"PR 2015 with an account without ESPECIFIC text",
         "PR",
         "2015",
         false,
         {{"2188101010101000000"}, pr23581, {"853150000000000"}},
         true},
        {"PR 2015 with 23581 and 85315", "PR", "2015", false, {pr23581, {"853150000000000"}}, false},
        {"PR 2015 without 23581", "PR", "2015", false, {{"853150000000000"}}, true},
        {"PR 2014 without 85315", "PR", "2014", false, {qualquer}, true},
        {"MS 2020 with N2 empty",
         "MS",
         "2020",
         false,
         {{"113510801000000"}, {"111110100000000", "A", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
         true},
        {"MS 2020 complete", "MS", "2020", false, {{"113510801000000"}}, false},
        {"MT 2024 without 21111010401", "MT", "2024", false, {qualquer}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so accounts left by the previous case would count in this
        // one.
        conexao().execute("DELETE FROM CONPLA_TCE");
        for (const Conta& conta : c.contas) grava(conta);
        // The year goes before the state, the reverse of their order in Caso. Both are const
        // char*, so a swap would still compile.
        cliente(c.ano, c.uf);
        EXPECT_EQ(verifica(c.padrao), c.esperado);
        EXPECT_FALSE(v_->Conexao.isOpen()) << "the connections are closed";
    }
}

TEST_F(VerificaAtualizaPlanoTest, AnoQueNaoEhNumeroFalhaEFechaAsConexoes)
{
    grava({"111110100000000"});
    cliente("20X1", "SP");
    v_ = std::make_unique<TVerificacoesCadastro>("1", parametros(), plano_.parametros(), false, -1);
    EXPECT_THROW(v_->VERIFICA_SE_ATUALIZA_PLANO(), ErroConversao);
    // v_ outlives the exception, so this covers the closing of the connection on the failing path,
    // not just after a normal return.
    EXPECT_FALSE(v_->Conexao.isOpen());
}

}  // namespace
}  // namespace audesp::teste
