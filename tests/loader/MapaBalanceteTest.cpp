#include <gtest/gtest.h>

#include "CargaTeste.h"

namespace audesp::teste {
namespace {

using carga::TipoArquivoXml;

std::string e(const std::string& tag, const std::string& texto) { return "<" + tag + ">" + texto + "</" + tag + ">"; }

struct Linha {
    std::string conta = "111110100";
    std::string entidade = "6292";
    std::string saldoInicial = "100.00";
    std::string natInicial = "D";
    std::string credito = "10.50";
    std::string debito = "20.00";
    std::string saldoFinal = "150.25";
    std::string natFinal = "C";
    bool movimentoPrimeiro = false;
};

std::string linha(const Linha& l)
{
    const std::string codigo =
        "<CodigoContabil>" + e("ContaContabil", l.conta) + e("EntidadeCtb", l.entidade) + "</CodigoContabil>";
    std::string movimento = "<MovimentoContabil>" + e("SaldoInicial", l.saldoInicial) + e("NatInicial", l.natInicial) +
                            e("MovimentoCredito", l.credito) + e("MovimentoDebito", l.debito) +
                            e("SaldoFinal", l.saldoFinal);
    if (!l.natFinal.empty()) movimento += e("NatFinal", l.natFinal);
    movimento += "</MovimentoContabil>";
    return "<MovimentoMensal>" + (l.movimentoPrimeiro ? movimento + codigo : codigo + movimento) + "</MovimentoMensal>";
}

const char* const Colunas = "SELECT UG, MES, BALCO, BALCO_ANTERIOR, SALDO_INICIAL, CREDI, DEBIT, SALDO_FINAL FROM "
                            "CONPLA_TCE_MES ORDER BY PK_CONPLA_TCE_MES";

using MapaBalanceteTest = CargaTeste;

// A complete line of the chosen entity becomes a row of its month with the balances signed by their
// natures (a zero balance of nature C stays 0); the parts may come in any order; a line of another
// entity leaves no row.
TEST_F(MapaBalanceteTest, LinhaCompletaDaEntidadeComSaldosComSinal)
{
    Linha credora;
    Linha zerada;
    zerada.conta = "211110100";
    zerada.saldoInicial = "0.00";
    zerada.natInicial = "C";
    zerada.movimentoPrimeiro = true;
    Linha outra;
    outra.entidade = "6291";
    const Percurso p =
        percorre(DocumentoBalancete(linha(credora) + linha(outra) + linha(zerada)), TipoArquivoXml::ContasContabeis);
    ASSERT_EQ(p.SITUACAO, 2);
    ASSERT_EQ(p.ERROR, 0) << p.primeiraRecusa;
    EXPECT_EQ(linhas(Colunas),
              (std::vector<std::string>{"2|5|111110100||100|10.5|20|-150.25", "2|5|211110100||0|10.5|20|-150.25"}));
}

// Regression: a line without its closing nature never completes, and its values used to run on into
// the next line's row; each MovimentoMensal is now a line of its own and the incomplete one is dropped.
TEST_F(MapaBalanceteTest, LinhaIncompletaNaoSeMisturaComAProxima)
{
    Linha incompleta;
    incompleta.conta = "111110200";
    incompleta.saldoInicial = "999.00";
    incompleta.natFinal.clear();
    Linha seguinte;
    seguinte.movimentoPrimeiro = true;
    seguinte.saldoInicial = "5.00";
    percorre(DocumentoBalancete(linha(incompleta) + linha(seguinte)), TipoArquivoXml::ContasContabeis);
    EXPECT_EQ(linhas(Colunas), std::vector<std::string>{"2|5|111110100||5|10.5|20|-150.25"});
}

// From the previous exercise: the lines go under the month "-1" with the account of the current
// chart (the old one kept in BALCO_ANTERIOR); an account whose chart inverts the nature has its
// natures flipped and credit and debit exchanged; a synthetic account of the previous chart is not
// loaded.
TEST_F(MapaBalanceteTest, AnoAnteriorCorrelacaoInversaoEContaSintetica)
{
    plano().execute("INSERT INTO CORRELACAO (UF, ANO, CONTAANTERIOR, CONTAATUAL, INVERTE_ORIGEM) VALUES "
                    "('SP', '2022', '111110100', '111119900', 'S')");
    plano().execute("INSERT INTO PLANO_TCE (UF, ANO, CONTA, TIPO) VALUES ('SP', '2021', '111100000', 'S')");
    plano().execute("INSERT INTO PLANO_TCE (UF, ANO, CONTA, TIPO) VALUES ('SP', '2021', '111110100', 'A')");
    Linha invertida;
    invertida.natFinal = "D";
    Linha sintetica;
    sintetica.conta = "111100000";
    Cabecalho c;
    c.ano = "2021";
    c.mes = "14";
    const Percurso p = percorre(DocumentoBalancete(linha(invertida) + linha(sintetica), c, "BalanceteContabilGeral_14"),
                                TipoArquivoXml::ContasContabeis, 14, 2, true);
    ASSERT_EQ(p.SITUACAO, 2);
    ASSERT_EQ(p.ERROR, 0) << p.primeiraRecusa;
    // NatInicial D becomes C (the opening balance negative), NatFinal D becomes C as well; the
    // credit of 10.50 goes to DEBIT and the debit of 20.00 to CREDI.
    EXPECT_EQ(linhas(Colunas), std::vector<std::string>{"2|-1|111119900|111110100|-100|20|10.5|-150.25"});
}

// The previous-year load of 2012 and 2013 reads the chart of the TCE database for both years, keeps
// only analytic accounts with a closing balance, and files the lines under "-888".
TEST_F(MapaBalanceteTest, AnoAnteriorDe2013UsaOPlanoDoTceEMes888)
{
    conexao().execute("UPDATE CADCLI SET MEXER = '2013'");
    tce().execute("INSERT INTO PLANO_TCE (UF, ANO, CONTA, TIPO) VALUES ('SP', '2012', '111110100', 'A')");
    tce().execute("INSERT INTO PLANO_TCE (UF, ANO, CONTA, TIPO) VALUES ('SP', '2013', '211110100', 'A')");
    Linha analitica;
    Linha zerada;
    zerada.conta = "211110100";
    zerada.saldoFinal = "0.00";
    Linha foraDoPlano;
    foraDoPlano.conta = "311110100";
    Cabecalho c;
    c.ano = "2012";
    c.mes = "13";
    const Percurso p = percorre(DocumentoBalancete(linha(analitica) + linha(zerada) + linha(foraDoPlano), c),
                                TipoArquivoXml::ContasContabeis, 13, 2, true);
    ASSERT_EQ(p.SITUACAO, 2);
    EXPECT_EQ(linhas("SELECT UG, MES, BALCO, BALCO_ANTERIOR FROM CONPLA_TCE_MES"),
              std::vector<std::string>{"2|-888|NAO_ECONTRADO|111110100"})
        << "an account without correlation before 2014 reads NAO_ECONTRADO";
}

}  // namespace
}  // namespace audesp::teste
