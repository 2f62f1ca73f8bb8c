#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "LicitacaoTeste.h"
#include "dbclient/DbError.h"

namespace audesp::teste {
namespace {

class Envio : public LicitacaoTeste {};

const TabelaEnvio Cadlicitacao{"cadlicitacao ", "NUMLIC", {{"ENVIOU_TCE", ValorEnvio::Enviado}}};
const TabelaEnvio Cadlic{"CADLIC", "NUMLIC", {{"LOTEENVIO_TCE", ValorEnvio::Lote}, {"DTENVIO_TCE", ValorEnvio::Hoje}}};

TEST(TextoDoEnvio, OAuditoriaGuardaOComandoComoOSistemaSempreEscreveu)
{
    const ValoresEnvio valores{Date(2024, 12, 20), 7};
    EXPECT_EQ(TextoDoEnvio({&Cadlic, &Cadlic.campos[0], "15"}, valores),
              "update CADLIC set LOTEENVIO_TCE = '7'  where NUMLIC = '15' ");
    EXPECT_EQ(TextoDoEnvio({&Cadlic, &Cadlic.campos[1], "15"}, valores),
              "update CADLIC set DTENVIO_TCE = '20.12.2024'  where NUMLIC = '15' ");
    // CADLICITACAO in any case and with blanks around it also marks CADLIC; CADLIC itself does not.
    EXPECT_EQ(TextoDoEnvio({&Cadlicitacao, &Cadlicitacao.campos[0], "15"}, valores),
              "update cadlicitacao  set ENVIOU_TCE = 'S' , CADLIC = 'S'  where NUMLIC = '15' ");
}

TEST_F(Envio, RegistraCadaLinhaComSuaAuditoriaNaTransacaoDoChamador)
{
    db::TransactionScope transacao(conexao());
    RegistraEnvio(conexao(),
                  {{&Cadlicitacao, &Cadlicitacao.campos[0], "1"},
                   {&Cadlic, &Cadlic.campos[0], "1"},
                   {&Cadlic, &Cadlic.campos[1], "1"}},
                  ValoresEnvio{Date(2024, 12, 20), 3}, "MARIA");
    transacao.rollback();
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM CADLICITACAO WHERE NUMLIC = 1"), "X");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB"), 0);

    db::TransactionScope outra(conexao());
    RegistraEnvio(conexao(),
                  {{&Cadlicitacao, &Cadlicitacao.campos[0], "1"},
                   {&Cadlic, &Cadlic.campos[0], "1"},
                   {&Cadlic, &Cadlic.campos[1], "1"}},
                  ValoresEnvio{Date(2024, 12, 20), 3}, "MARIA");
    outra.commit();
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM CADLICITACAO WHERE NUMLIC = 1"), "S");
    EXPECT_EQ(valor("SELECT CADLIC FROM CADLICITACAO WHERE NUMLIC = 1"), "S");
    EXPECT_EQ(valor("SELECT LOTEENVIO_TCE FROM CADLIC WHERE NUMLIC = 1"), "3");
    EXPECT_EQ(valor("SELECT DTENVIO_TCE FROM CADLIC WHERE NUMLIC = 1"), "2024-12-20");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB WHERE USUARIO = 'MARIA' AND TIPO_ACAO = 6"), 3);
}

// A record's columns of one table are one UPDATE of its row, however many columns it marks; a
// column marked twice for the same row keeps the later value, and the audit keeps one row per column
// with its own text, in order.
TEST_F(Envio, AsColunasDeUmRegistroNumaTabelaSaoUmUpdateEAAuditoriaUmaLinhaPorColuna)
{
    conexao().executeScript("CREATE TABLE ATUALIZACOES_CADLIC (NUMLIC INTEGER);\n"
                            "SET TERM ^ ;\n"
                            "CREATE TRIGGER TAU_CONTA_CADLIC FOR CADLIC AFTER UPDATE AS BEGIN\n"
                            "  INSERT INTO ATUALIZACOES_CADLIC (NUMLIC) VALUES (NEW.NUMLIC);\n"
                            "END^\n"
                            "SET TERM ; ^\n");
    const ValoresEnvio valores{Date(2024, 12, 20), 3};
    db::TransactionScope transacao(conexao());
    RegistraEnvio(conexao(),
                  {{&Cadlicitacao, &Cadlicitacao.campos[0], "1"},
                   {&Cadlic, &Cadlic.campos[0], "1"},
                   {&Cadlic, &Cadlic.campos[1], "1"},
                   {&Cadlic, &Cadlic.campos[0], "1", "", "9"}},
                  valores, "MARIA");
    transacao.commit();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ATUALIZACOES_CADLIC WHERE NUMLIC = 1"), 2);
    EXPECT_EQ(valor("SELECT LOTEENVIO_TCE FROM CADLIC WHERE NUMLIC = 1"), "9");
    EXPECT_EQ(valor("SELECT DTENVIO_TCE FROM CADLIC WHERE NUMLIC = 1"), "2024-12-20");
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM CADLICITACAO WHERE NUMLIC = 1"), "S");
    std::vector<std::string> textos;
    for (const auto& linha : conexao().query("SELECT TEXTO FROM LOG_DB ORDER BY PK_LOG_DB").rows)
        textos.push_back(std::get<std::string>(linha[0]));
    EXPECT_EQ(textos,
              (std::vector<std::string>{"update cadlicitacao  set ENVIOU_TCE = 'S' , CADLIC = 'S'  where NUMLIC = '1' ",
                                        "update CADLIC set LOTEENVIO_TCE = '3'  where NUMLIC = '1' ",
                                        "update CADLIC set DTENVIO_TCE = '20.12.2024'  where NUMLIC = '1' ",
                                        "update CADLIC set LOTEENVIO_TCE = '9'  where NUMLIC = '1' "}));
}

// The sending values were pasted into the statement; a value that does not fit its 20 characters
// is refused, not cut, and a value with a quote stays a value.
TEST_F(Envio, ValorDeEnvioColadoNoComando)
{
    db::TransactionScope transacao(conexao());
    EXPECT_THROW(RegistraEnvio(conexao(), {{&Cadlicitacao, &Cadlicitacao.campos[0], std::string(21, '1')}},
                               ValoresEnvio{Date(2024, 12, 20), 1}, "MARIA"),
                 std::length_error);
    EXPECT_THROW(RegistraEnvio(conexao(), {{&Cadlicitacao, &Cadlicitacao.campos[0], "1' OR '1' = '1"}},
                               ValoresEnvio{Date(2024, 12, 20), 1}, "MARIA"),
                 db::DbError);
    transacao.commit();
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM CADLICITACAO WHERE NUMLIC = 1"), "X");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE ENVIOU_TCE = 'S'"), 0);
}

TEST_F(Envio, PrimeiroLoteEhUm)
{
    db::TransactionScope transacao(conexao());
    EXPECT_EQ(NumeraLote(conexao(), "CADLICITACAO"), 1);
}

// The lot was max + 1 read before the marking and without a lock: two runs at once took the same.
TEST_F(Envio, DuasExecucoesComOMesmoLote)
{
    db::ConnectionParams parametrosDoOutro = parametros();
    parametrosDoOutro.lockTimeout = 1;
    db::Connection outro(parametrosDoOutro);
    outro.open();

    db::TransactionScope primeira(conexao());
    const int lote = NumeraLote(conexao(), "CADLICITACAO");
    EXPECT_EQ(lote, 1);
    {
        // While the first run holds the number, the second cannot take one.
        db::TransactionScope segunda(outro);
        EXPECT_THROW(NumeraLote(outro, "CADLICITACAO"), db::DbError);
    }
    conexao().execute("UPDATE CADLICITACAO SET LOTEENVIO_TCE = 1 WHERE NUMLIC = 1");
    primeira.commit();

    db::TransactionScope segunda(outro);
    EXPECT_EQ(NumeraLote(outro, "CADLICITACAO"), 2);
}

TEST(MensagemFalhaEnvio, UmTextoPorFamiliaDeGeradores)
{
    EXPECT_EQ(MensagemFalhaEnvio(VarianteEnvio::Licitacao, "x"), "Erro ao registrar o Envio!!! \r\rErro: x");
    EXPECT_EQ(MensagemFalhaEnvio(VarianteEnvio::Obras, "x"), "Erro ao registrar o Envio!!! \rx");
    EXPECT_EQ(MensagemFalhaEnvio(VarianteEnvio::Contrato, "x"), "Erro ao registrar o Envio!!!");
}

}  // namespace
}  // namespace audesp::teste
