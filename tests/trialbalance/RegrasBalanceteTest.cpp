/*
 * Runs the balance rules over a month with known breaks, over a clean month and over one where a
 * rule fails, and pins everything a run leaves behind. Each test first fills the database through
 * the fixture helpers and then calls roda, which returns the memo lines. The other traces of the
 * run are read afterwards: the state code and error rows in modulo(), and the captions, pages,
 * blocking signals and dialogs recorded by tela, bloqueios and dialogos. The memo is compared line
 * by line, so the order of the rules and the blank separator lines count as part of the result.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RegrasTeste.h"
#include "data/Valores.h"

namespace audesp::teste {
namespace {

using Linhas = std::vector<std::string>;

const std::string Asteriscos72(72, '*');
const std::string Tracos74(74, '-');
constexpr const char* SolucaoRazao =
    "SOLUÇÃO: IMPRIMA O RAZÃO DE CADA UMA DAS CONTAS E VERIFIQUE SE A CONTA POSSUÍ SALDO "
    "INICIAL E SE OS SEUS LANÇAMENTOS ESTÃO CORRETOS!";

// Flattens each error row to ORDEM|NERRO|LERRO|ERRO|TIPO, so that a whole dataset can be compared
// with plain strings.
std::vector<std::string> errosGravados(db::Dataset& erros)
{
    std::vector<std::string> linhas;
    // A run without error rows leaves the dataset inactive, as the clean month shows; that case
    // gives an empty list.
    if (!erros.active()) return linhas;
    for (erros.first(); !erros.eof(); erros.next())
        linhas.push_back(erros.field("ORDEM").asText() + "|" + erros.field("NERRO").asText() + "|" +
                         erros.field("LERRO").asText() + "|" + erros.field("ERRO").asText() + "|" +
                         erros.field("TIPO").asText());
    return linhas;
}

// March of a town whose balances break a few rules: two accounts whose final balances must match
// do not (they are also a PCASP pair), a commitment of another year is booked on 522920101, a
// liability carries a debit balance and an IPTU receivable that may not invert carries a credit one.
class MesComQuebras : public RegrasTeste {
protected:
    void SetUp() override
    {
        RegrasTeste::SetUp();
        mesLimpo(3);
        conta("521000000", "S", "D", "O");
        conta("621000000", "S", "C", "O");
        // Credit balances are negative here: 1000 against -900 appears in the memo as 1.000,00 and
        // 900,00, so the pair is compared by size and differs by 100.
        saldo(3, 1, "521000000", "1000", "0", "0");
        saldo(3, 1, "621000000", "-900", "0", "0");
        // The entry is dated 2022 but its commitment belongs to 2021; that mismatch of years is
        // what rule 47.4.21 reports.
        diario(1, Date(2022, 3, 10), 4, "522920101", "10", "0", "000123", "2021");
        conta("211000000", "A", "C", "P", "P");
        saldo(3, 1, "211000000", "10", "0", "0", "P");
        // The final "N" is what 211000000 above does not pass: this inversion lands in the
        // IMPEDITIVO block, the other one in the INDICATIVO block.
        conta("112210101", "A", "D", "P", "P", "N");
        saldo(3, 1, "112210101", "-10", "0", "0", "P");
    }
};

TEST_F(MesComQuebras, DaAsLinhasExatasNaOrdemDasRegrasOsErrosDesdeOrdemUmEOEstadoVermelho)
{
    // The 521/621 pair appears twice, first under 47.4.3 and last under the PCASP rule, with the
    // two accounts quoted in opposite order in the headings.
    const Linhas esperado = {
        "************ VALIDAÇÃO: 47.4.3 (IMPEDITIVO) **************",
        "-> SOMATÓRIA DOS SALDOS FINAIS DAS CONTAS '621000000','521000000' DEVEM SER IDÊNTICOS",
        "521000000  =>SALDO FINAL= 1.000,00 CONTA 521000000",
        "621000000  =>SALDO FINAL= 900,00 CONTA 621000000",
        "",
        " ",
        "--------------------------VALIDAÇÃO 47.4.21 (IMPEDITIVO)------------------------------------------------",
        "ANO DO EMPENHO DIFERENTE DO EXERCÍCIO ATUAL, LANÇAMENTO EFETUADO NA CONTA 522920101-EMISSÃO DE EMPENHO: EMP "
        "N.000123 ANO_DOC:2021",
        "",
        "",
        "************ VALIDAÇÃO: 47.4.1 (INDICATIVO) ****************************",
        "->AS CONTAS LISTADAS A SEGUIR POSSUEM SALDOS FINAIS INVERTIDOS EM RELAÇÃO A SUA NATUREZA! ",
        Asteriscos72,
        "->CONTA \"211000000-CONTA 211000000\" NATUREZA ->C SALDO FINAL:10,00",
        Tracos74,
        SolucaoRazao,
        " ",
        "",
        "",
        "************ VALIDAÇÃO: 47.4.1 - CONTAS IMPEDIDAS DE INVERTER SALDO (IMPEDITIVO) ****************************",
        "->AS CONTAS LISTADAS A SEGUIR POSSUEM SALDOS FINAIS INVERTIDOS EM RELAÇÃO A SUA NATUREZA! ",
        Asteriscos72,
        "->CONTA \"112210101-CONTA 112210101\" NATUREZA ->D SALDO FINAL:-10,00",
        "       ---RECONHECER SALDOS INICIAIS DE IPTU A RECEBER-------",
        "          Indica que o total recebido de IPTU ultrapassou o valor do Saldo inscrito por reconhecimento!",
        "          SOLUÇÃO:Faça o lançamento \"Independente da execução\" evento \"RECONHECIMENTO POR COMPETÊNCIA - "
        "CRÉDITOS TRIBUTÁRIOS A RECEBER\"",
        Tracos74,
        SolucaoRazao,
        " ",
        "************ VALIDAÇÃO: ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS FINAIS DAS CONTAS 521000000=621000000 "
        "**************",
        "-> SOMATÓRIA DOS SALDOS FINAIS DAS CONTAS '521000000','621000000' DEVEM SER IDÊNTICOS",
        "521000000  =>SALDO FINAL= 1.000,00 CONTA 521000000",
        "621000000  =>SALDO FINAL= 900,00 CONTA 621000000",
        "",
        " ",
    };
    EXPECT_EQ(roda(3), esperado) << Juntas(tela.linhas);

    // Only the two 47.4.1 findings become error rows; the 47.4.3, 47.4.21 and PCASP blocks exist
    // in the memo alone.
    EXPECT_EQ(errosGravados(modulo().CDSERROS),
              (Linhas{"1|47.4.1|CONTAS COM SALDO INVERTIDO |->CONTA \"211000000-CONTA 211000000\" NATUREZA ->C SALDO "
                      "FINAL:10,00|INDICATIVO",
                      "2|47.4.1|CONTAS IMPEDIDAS DE INVERTER SALDO |->CONTA \"112210101-CONTA 112210101\" NATUREZA ->D "
                      "SALDO FINAL:-10,00|IMPEDITIVO"}));
    EXPECT_EQ(modulo().LInconsistencias, "E");
    // Two states are recorded per run: a neutral one at the start and the verdict at the end.
    ASSERT_EQ(tela.estados.size(), 2u);
    EXPECT_EQ(tela.estados[0].legenda, "Verificando inconsistências...");
    EXPECT_EQ(tela.estados[0].cor, (CorRgb{0, 0, 0}));
    EXPECT_EQ(tela.estados[0].figura, 0);
    EXPECT_EQ(tela.estados[1].legenda, "Foram encontradas inconsistências");
    EXPECT_EQ(tela.estados[1].cor, (CorRgb{231, 75, 59}));
    EXPECT_EQ(tela.estados[1].figura, 2);
    EXPECT_EQ(tela.paginasMostradas, std::vector<int>{1});
    // False is recorded when the window is blocked and true when it is released, so a run must
    // leave true as the last value.
    EXPECT_EQ(bloqueios, (std::vector<bool>{false, true}));
    EXPECT_EQ(dialogos->textos(), Linhas{"Foram encontradas inconsistencias, favor verificar."});
}

TEST_F(MesComQuebras, SegundaExecucaoLimpaOMemoEContinuaANumeracaoDosErros)
{
    roda(3);
    // Taken as a copy, because the second run writes into tela.linhas again.
    const Linhas primeira = tela.linhas;
    roda(3);
    EXPECT_EQ(tela.linhas, primeira) << "the memo starts empty at each run";
    const Linhas erros = errosGravados(modulo().CDSERROS);
    // Two rows from each run: unlike the memo, the error rows accumulate, so the second run adds
    // numbers 3 and 4.
    ASSERT_EQ(erros.size(), 4u);
    EXPECT_EQ(erros[2].substr(0, 9), "3|47.4.1|");
    EXPECT_EQ(erros[3].substr(0, 9), "4|47.4.1|");
    EXPECT_EQ(modulo().ORDEMERRO, 4);
}

TEST_F(RegrasTeste, MesLimpoTerminaVerdeSemMensagem)
{
    mesLimpo(3);
    EXPECT_EQ(roda(3), Linhas{}) << Juntas(tela.linhas);
    EXPECT_EQ(modulo().LInconsistencias, "OK");
    ASSERT_EQ(tela.estados.size(), 2u);
    EXPECT_EQ(tela.estados[1].legenda, "Balancete sem inconsistências");
    EXPECT_EQ(tela.estados[1].cor, (CorRgb{45, 204, 112}));
    EXPECT_EQ(tela.estados[1].figura, 1);
    EXPECT_TRUE(tela.paginasMostradas.empty());
    EXPECT_EQ(bloqueios, (std::vector<bool>{false, true}));
    EXPECT_TRUE(dialogos->chamadas.empty());
    // With no finding the error dataset is not even opened.
    EXPECT_FALSE(modulo().CDSERROS.active());
}

// Drops a table, view or procedure after whatever views and procedures read it.
void ApagaComOsQueDependem(db::Connection& conexao, const std::string& nome, const std::string& tipo,
                           std::set<std::string>& apagados)
{
    // insert reports false for a name already visited. This stops a second DROP of an object
    // reached by two paths and also ends the recursion when two objects depend on each other.
    if (!apagados.insert(nome).second) return;
    // In Firebird's dependency table type 1 is a view and 5 a procedure. Names are stored
    // blank-padded, hence the TRIM, and an object that refers to itself is left out by the last
    // condition.
    const auto dependentes = conexao.query(
        "SELECT DISTINCT TRIM(RDB$DEPENDENT_NAME), RDB$DEPENDENT_TYPE FROM RDB$DEPENDENCIES "
        "WHERE RDB$DEPENDED_ON_NAME = :NOME AND RDB$DEPENDENT_TYPE IN (1, 5) AND RDB$DEPENDENT_NAME <> :NOME",
        db::Params{{"NOME", nome}});
    for (const auto& linha : dependentes.rows)
        ApagaComOsQueDependem(conexao, data::textoDe(linha[0]), data::inteiroDe(linha[1]) == 1 ? "VIEW" : "PROCEDURE",
                              apagados);
    // Runs only after the loop has dropped the dependents, since Firebird refuses to drop an
    // object still in use. The name is concatenated because an identifier cannot be a query
    // parameter.
    conexao.execute("DROP " + tipo + " " + nome);
}

void ApagaComOsQueDependem(db::Connection& conexao, const std::string& nome, const std::string& tipo)
{
    // One set is shared by the whole recursion, so that every level sees what the others have
    // already dropped.
    std::set<std::string> apagados;
    ApagaComOsQueDependem(conexao, nome, tipo, apagados);
}

// A rule that fails used to end the run silently with the state of the rules that ran before it,
// "Balancete sem inconsistências" on a clean month.
TEST_F(RegrasTeste, ErroNumaRegraNaoTerminaComoBalanceteSemInconsistencias)
{
    mesLimpo(3);
    // The cash rule reads the book movements: without their table it fails.
    ApagaComOsQueDependem(conexao(), "ORDCAI", "TABLE");
    const Linhas memo = roda(3);
    EXPECT_EQ(modulo().LInconsistencias, "ERRO");
    // Must stop the test here, as back() on an empty memo is undefined.
    ASSERT_FALSE(memo.empty());
    // rfind with position 0 is a prefix test: the text after the colon is left open.
    EXPECT_EQ(memo.back().rfind("ERRO: Erro nas regras de disponibilidade de caixa:", 0), 0u) << memo.back();
    ASSERT_EQ(tela.estados.size(), 2u);
    EXPECT_EQ(tela.estados[1].legenda, "Erro ao verificar as inconsistências do balancete!");
    // The picture is the same as for findings; the caption and the "ERRO" code tell a failed run
    // from an "E" one.
    EXPECT_EQ(tela.estados[1].figura, 2);
    EXPECT_EQ(tela.paginasMostradas, std::vector<int>{1});
    EXPECT_EQ(bloqueios, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace audesp::teste
