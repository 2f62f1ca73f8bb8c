/*
 * Each test writes a few rows to a test database, runs VERIFICACOES_DESCON_DETALHE over them and
 * checks the report lines it returns, the columns it changed, or both. The fixture's `linha` adds
 * RECDIS or DESDIS rows, `verifica` runs the check, and `extra` and `fonros` read the stored
 * values back. State passes from one run to the next through the database alone, because
 * `verifica` builds a new checker on each call. The last test does without the fixture and its
 * rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/Valores.h"
#include "rules/RegrasTestSupport.h"
#include "rules/TVerificacoesCadastro.h"
#include "support/BancoDeTeste.h"

namespace audesp::teste {
namespace {

using Linhas = std::vector<std::string>;

// An SP entity 1 in 2018 (no STN checks) with the extra account 60.
class VerificacoesDetalheTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        conexao().execute("UPDATE CADCLI SET MEXER = '2018', EST = 'SP'");
        // FONGRUPO is the only source column set, so the other columns of account 60 are gaps to
        // fill. Its '02' also disagrees with the '01' that the tests put on their rows.
        conexao().execute("INSERT INTO EXTRA (EXTRA, EMPRESA, FONGRUPO) VALUES (60, 1, '02')");
    }
    // `colunas` and `valores` are pasted into the SQL: both begin with a comma, hold the same
    // number of items, and the values are already quoted literals, so '1''0' is stored as 1'0. The
    // key is given as -1 on each call, so the tests tell rows apart by FICHA.
    void linha(const char* tabela, int ficha, const char* extra, int fichaExtra, const std::string& colunas = "",
               const std::string& valores = "")
    {
        conexao().execute(std::string("INSERT INTO ") + tabela + " (PK_" + tabela +
                              ", FICHA, EMPRESA, EXTRA, FICHA_EXTRA" + colunas + ") VALUES (-1, :F, 1, :E, :X" +
                              valores + ")",
                          db::Params{{"F", ficha}, {"E", std::string(extra)}, {"X", fichaExtra}});
    }
    Linhas verifica()
    {
        TVerificacoesCadastro v("1", parametros(), plano_.parametros(), true, -1);
        return v.VERIFICACOES_DESCON_DETALHE();
    }
    std::string extra(const char* coluna)
    {
        return data::textoDe(conexao().scalar(std::string("SELECT ") + coluna + " FROM EXTRA WHERE EXTRA = 60"));
    }
    // Ordering by FICHA fixes the position of each value, so the result can be compared with a
    // plain list.
    std::vector<std::string> fonros(const char* tabela)
    {
        std::vector<std::string> s;
        for (const auto& l : conexao().query(std::string("SELECT FONRO FROM ") + tabela + " ORDER BY FICHA").rows)
            s.push_back(data::textoDe(l[0]));
        return s;
    }
    // The lines that follow `cabecalho`, up to the next header (a line that does not begin with
    // "Ficha").
    Linhas grupo(const Linhas& linhas, const std::string& cabecalho)
    {
        auto i = std::find(linhas.begin(), linhas.end(), cabecalho);
        // A marker instead of an empty list, so that a missing header is not mistaken for a header
        // with no lines under it.
        if (i == linhas.end()) return {"<sem cabeçalho>"};
        Linhas s;
        // `rfind` with position 0 matches only at the start of the line; the first `++i` steps
        // over the header itself.
        for (++i; i != linhas.end() && i->rfind("Ficha", 0) == 0; ++i) s.push_back(*i);
        return s;
    }

    BancoPlano plano_;
};

TEST_F(VerificacoesDetalheTest, LacunasPreenchidasDasFichasDeReceitaComAspas)
{
    // The doubled quote stores 1'0. The value has to survive being copied into EXTRA, which would
    // fail if it were pasted there without escaping.
    linha("RECDIS", 9001, "S", 60, ", FONINDUSO, FONGRUPO, FONCODIGO", ", '1', '01', '1''0'");
    verifica();
    EXPECT_EQ(extra("FONINDUSO"), "1");
    EXPECT_EQ(extra("FONGRUPO"), "02");  // only gaps are filled
    EXPECT_EQ(extra("FONCODIGO"), "1'0");
}

// The same gaps as in the receita test, but with the values on a DESDIS row alone: EXTRA keeps its
// empty columns.
TEST_F(VerificacoesDetalheTest, SemReceitaQuePreenchaADespesaNaoPreenche)
{
    linha("DESDIS", 9001, "S", 60, ", FONINDUSO, FONCODIGO", ", '1', '110'");
    verifica();
    EXPECT_EQ(extra("FONINDUSO"), "");
    EXPECT_EQ(extra("FONCODIGO"), "");
}

TEST_F(VerificacoesDetalheTest, FonroSincronizadoSobOParametro)
{
    conexao().execute("UPDATE EXTRA SET FONRO = '7''00'");
    linha("RECDIS", 9001, "S", 60);
    linha("RECDIS", 9002, "S", 60);
    verifica();
    // Without the CONFIG_KOVA row, FONRO is not copied from EXTRA to the fichas. The same data is
    // checked again below with the parameter at 'S', so the parameter alone accounts for the
    // change.
    EXPECT_EQ(fonros("RECDIS"), (std::vector<std::string>{"", ""}));
    conexao().execute("INSERT INTO CONFIG_KOVA (PK_CONFIG_KOVA, MODULO, PARAMETRO, VALOR) VALUES (1, 'CONTAS', "
                      "'HABIL_FONRO', 'S')");
    verifica();
    EXPECT_EQ(fonros("RECDIS"), (std::vector<std::string>{"7'00", "7'00"}));
}

// No CONFIG_KOVA row is inserted here, so the state 'RO' is what enables the copy. It also runs
// the other way from the test above: EXTRA has no FONRO and takes 8000 from the DESDIS row.
TEST_F(VerificacoesDetalheTest, FonroSempreSincronizadoEmRondonia)
{
    conexao().execute("UPDATE CADCLI SET EST = 'RO'");
    linha("DESDIS", 9001, "S", 60, ", FONRO", ", '8000'");
    verifica();
    EXPECT_EQ(extra("FONRO"), "8000");
}

TEST_F(VerificacoesDetalheTest, CadaListaComSuasLinhas)
{
    linha("RECDIS", 3, "N", 0);
    // This row leaves its source columns empty too, yet appears only in the 001 001 list; the five
    // "vazio" lists hold just ficha 3.
    linha("RECDIS", 100, "S", 0, ", VINGRUPO, VINCODIGO", ", '001', '001'");
    const Linhas linhas = verifica();
    for (const char* cabecalho : {"As seguintes fichas de receita estão com a fonte iduso vazio !!!",
                                  "As seguintes fichas de receita estão com a fonte grupo vazio !!!",
                                  "As seguintes fichas de receita estão com a fonte código vazio !!!",
                                  "As seguintes fichas de receita estão com a vínculo grupo vazio !!!",
                                  "As seguintes fichas de receita estão com a vínculo código vazio !!!"})
        EXPECT_EQ(grupo(linhas, cabecalho), Linhas{"Ficha n.º 3 --- Entidade: 1"}) << cabecalho;
    EXPECT_EQ(grupo(linhas,
                    "As seguintes fichas de receita estão com a vínculo 001 001. Este vínculo é inválido para o "
                    "AUDESP !!!"),
              Linhas{"Ficha n.º 100 --- Entidade: 1"});
    EXPECT_EQ(
        std::count_if(linhas.begin(), linhas.end(), [](const std::string& l) { return l.find("despesa") != l.npos; }),
        0);
    // Six headers with one ficha each make 12 lines, so an additional list that no assertion above
    // looks for would fail here.
    EXPECT_EQ(linhas.size(), 12u);
}

TEST_F(VerificacoesDetalheTest, LimpoNaoListaNada)
{
    linha("RECDIS", 3, "N", 0, ", FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO",
          ", '1', '01', '110', '01', '100'");
    linha("DESDIS", 4, "N", 0, ", FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO",
          ", '1', '01', '110', '01', '100'");
    // Lists with nothing in them leave out their header as well, so the result is wholly empty.
    EXPECT_EQ(verifica(), Linhas{});
}

TEST_F(VerificacoesDetalheTest, DivergenciaComAOrientacao)
{
    const std::string cols = ", FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO";
    // FONGRUPO stays '02' while the other four columns equal those of the ficha, which leaves 01
    // against 02 as the single divergence.
    conexao().execute("UPDATE EXTRA SET FONINDUSO = '1', FONCODIGO = '110', VINGRUPO = '01', VINCODIGO = '100'");
    linha("RECDIS", 9001, "S", 60, cols, ", '1', '01', '110', '01', '100'");
    const Linhas linhas = verifica();
    const std::string crlf = "\r\n";
    EXPECT_EQ(linhas, (Linhas{"Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes fichas de "
                              "receita !!!",
                              "Ficha Rec. n.º 9001 --- Ficha Extra: 60 --- Entidade: 1  " + crlf}));
}

TEST_F(VerificacoesDetalheTest, OrientacaoLidaDaFichaDeDespesa)
{
    const std::string cols = ", FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, VINCODIGO";
    conexao().execute("UPDATE EXTRA SET FONINDUSO = '1', FONCODIGO = '110', VINGRUPO = '01', VINCODIGO = '100'");
    // With '01' registered, FONGRUPO is reported only as differing from the Ficha Extra. No such
    // row is added for VINCODIGO, FONINDUSO or FONCODIGO, and those three are expected as not
    // existing.
    conexao().execute("INSERT INTO FONGRUPO (PK_FONGRUPO, FONGRUPO) VALUES (1, '01')");
    linha("DESDIS", 9001, "S", 60, cols, ", '1', '01', '110', '01', '100'");
    const std::string crlf = "\r\n";
    auto naoExiste = [&](const char* x) {
        return std::string("O ") + x +
               " informado nas Ficha não existe em: menu Cadastros Auxiliares -> 6 - Vínculos "
               "(Código de Aplicação)" +
               crlf;
    };
    auto informe = [&](const char* x) {
        return std::string("Informe o ") + x +
               " nos dados da Ficha, em: menu Despesa -> 5 - Fichas de Despesa -> 1 - "
               "Manutenção de Ficha " +
               crlf;
    };
    // Two elements in all: the header, then one string that holds the ficha line and its whole
    // solution, with CRLF inside it. The order of the messages is part of the expectation.
    EXPECT_EQ(
        verifica(),
        (Linhas{"Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes fichas de despesa !!!",
                "Ficha Desp. n.º 9001 --- Ficha Extra: 60 --- Entidade: 1  " + crlf + "Solução Ficha Desp. n° 9001 - " +
                    naoExiste("VINCODIGO") + naoExiste("FONINDUSO") +
                    "Verrifique, os dados do FONGRUPO da Ficha e da Ficha Extra, os mesmo estão em desacordo. "
                    "FONGRUPO Ficha: 01, Ficha Extra: 02" +
                    crlf + naoExiste("FONCODIGO") + informe("FONTE_STN") + informe("FONRO")}));
}

// A database of its own keeps account 60 out of the result. With the year 2022 the STN check runs,
// and it lists account 5001, which has a BALCO but no Fonte STN.
TEST(VerificacoesDetalheDemoTest, STNEmAnosDe2019)
{
    BancoDeTesteAvulso banco;
    BancoPlano plano;
    banco.conexao().execute("UPDATE CADCLI SET MEXER = '2022', EST = 'SP'");
    banco.conexao().execute("INSERT INTO EXTRA (EXTRA, EMPRESA, DESCRICAO, BALCO) VALUES (5001, 1, 'INSS', "
                            "'218810101000000')");
    TVerificacoesCadastro v("1", banco.parametros(), plano.parametros(), true, -1);
    EXPECT_EQ(v.VERIFICACOES_DESCON_DETALHE(),
              (Linhas{"As seguintes Fichas Extras estão com a Fonte STN vazia!!! ", "Extra n.º 5001 --- Entidade: 1"}));
}

}  // namespace
}  // namespace audesp::teste
