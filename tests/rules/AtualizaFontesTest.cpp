/*
 * Runs the funding-source update against a test database and checks the rows it leaves, the errors
 * it reports and the connection state. The first fixture drives the single Grava helpers of
 * AuxiliaresFontes, which work through the CDSAUX dataset of a TVerificacoesCadastro and collect
 * their outcome in a ResultadoAtualizaFontes. The second runs AtualizaFontes as a whole, where a
 * step passed in by the caller comes first and the block of the client's state follows. Failures
 * are expected at two levels: a helper records a bad row and goes on without a dialog, while a
 * guard around a block or around the whole run also shows its message.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "rules/AuxiliaresFontes.h"
#include "rules/FontesTestSupport.h"

namespace audesp::teste {
namespace {

using Textos = std::vector<std::string>;

// Gives the helper tests a client and a way to choose what CDSAUX holds before the first call.
// That choice matters: a code loaded in CDSAUX is updated, while a code the table holds but CDSAUX
// does not is left as it is.
class AuxiliaresFontesTest : public FontesTeste {
protected:
    void SetUp() override
    {
        FontesTeste::SetUp();
        cliente("2022", "XX");
    }
    // The helpers on the keeper's CDSAUX opened on `sql`.
    AuxiliaresFontes& auxiliares(const std::string& sql, int db = -1)
    {
        // Opens the dataset before the helpers are built on it, so the query has to match the
        // table that the test then writes.
        TVerificacoesCadastro& v = verificacoes(db);
        v.CDSAUX.setCommandText(sql);
        v.CDSAUX.open();
        aux_ = std::make_unique<AuxiliaresFontes>(v, resultado_);
        return *aux_;
    }
    // Declared before aux_, so it is destroyed after the helpers that write into it.
    ResultadoAtualizaFontes resultado_;
    std::unique_ptr<AuxiliaresFontes> aux_;
};

// The first fields are the input of one call and the commented ones are the column values expected
// afterwards.
struct CasoVingrupo {
    const char* nome;
    const char* vingrupo;
    const char* vincodigo;
    const char* detalhado;
    const char* detalhe;
    const char* grupo;         // VINGRUPO written
    const char* codigo;        // VINCODIGO written
    const char* nomeCodigo;    // its VINCODIGONOME
    const char* detalhamento;  // its DETALHAMENTO
};

class FormatosDoGravaVingrupo : public AuxiliaresFontesTest, public testing::WithParamInterface<CasoVingrupo> {};

TEST_P(FormatosDoGravaVingrupo, GrupoECodigoComTresDigitosEOsNomesPadrao)
{
    const CasoVingrupo& c = GetParam();
    // The argument order is not the field order of the case: detalhado comes before vincodigo
    // here.
    auxiliares("SELECT * FROM VINGRUPO").GravaVingrupo(c.vingrupo, "GERAL", c.detalhado, c.vincodigo, c.detalhe);
    EXPECT_EQ(coluna("SELECT VINGRUPO || '=' || VINGRUPONOME FROM VINGRUPO"), Textos{std::string(c.grupo) + "=GERAL"});
    // One joined string per row checks the key, both names and the PADRAO flag together, and also
    // that exactly one code row was written for the group.
    EXPECT_EQ(
        coluna("SELECT VINGRUPO || '/' || VINCODIGO || '|' || VINCODIGONOME || '|' || DETALHAMENTO || '|' || PADRAO "
               "FROM VINCODIGO"),
        Textos{std::string(c.grupo) + "/" + c.codigo + "|" + c.nomeCodigo + "|" + c.detalhamento + "|S"});
    EXPECT_TRUE(resultado_.semFalhas());
}

// Short codes are padded with zeros to three digits, so group 1 with code 5 becomes 001/005; a
// blank code becomes 000 and the four digits of 7001 stay as they are. The code's name is the
// detailed name if given, else the group's name. DETALHAMENTO is the detail if given, else the
// code's name, which is why FUNDEB-VAAF shows up in both columns.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormatosDoGravaVingrupo,
    testing::Values(
        CasoVingrupo{"SemCodigo", "1", "", "", "", "001", "000", "GERAL", "GERAL"},
        CasoVingrupo{"CodigoCurto", "1", "5", "", "", "001", "005", "GERAL", "GERAL"},
        CasoVingrupo{"GrupoDeTres", "116", "  ", "", "", "116", "000", "GERAL", "GERAL"},
        CasoVingrupo{"CodigoDeQuatro", "260", "7001", "", "", "260", "7001", "GERAL", "GERAL"},
        CasoVingrupo{"NomeDetalhado", "260", "701", "FUNDEB-VAAF", "", "260", "701", "FUNDEB-VAAF", "FUNDEB-VAAF"},
        CasoVingrupo{"Detalhe", "302", "", "", "ATENÇÃO DE MÉDIA", "302", "000", "GERAL", "ATENÇÃO DE MÉDIA"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(AuxiliaresFontesTest, GravaVingrupoDuasVezesFicaComOSegundoNome)
{
    AuxiliaresFontes& aux = auxiliares("SELECT * FROM VINGRUPO");
    aux.GravaVingrupo("410", "PRIMEIRO", "", "", "");
    aux.GravaVingrupo("410", "SEGUNDO", "", "", "");
    EXPECT_EQ(coluna("SELECT VINGRUPONOME FROM VINGRUPO"), Textos{"SEGUNDO"});
    // Both calls resolve to the same default code, so its row is renamed along with the group
    // instead of gaining a sibling.
    EXPECT_EQ(coluna("SELECT VINCODIGONOME || '|' || DETALHAMENTO FROM VINCODIGO"), Textos{"SEGUNDO|SEGUNDO"});
    // An equal lowest and highest key confirms that the second call did not add a row with another
    // key.
    EXPECT_EQ(texto("SELECT MIN(PK_VINGRUPO) FROM VINGRUPO"), texto("SELECT MAX(PK_VINGRUPO) FROM VINGRUPO"));
    EXPECT_GT(conta("SELECT MIN(PK_VINGRUPO) FROM VINGRUPO"), 0) << "the trigger gives the permanent key";
}

TEST_F(AuxiliaresFontesTest, GravaFongrupoGuardaOTipoOuNulo)
{
    AuxiliaresFontes& aux = auxiliares("SELECT * FROM FONGRUPO");
    // A type made of blanks counts as no type and is stored as null.
    aux.GravaFongrupo("01", "  ", "TESOURO");
    aux.GravaFongrupo("02", "P", "OUTROS");
    EXPECT_TRUE(nulo("SELECT FONTIPO FROM FONGRUPO WHERE FONGRUPO = '01'"));
    EXPECT_EQ(texto("SELECT FONTIPO FROM FONGRUPO WHERE FONGRUPO = '02'"), "P");
    aux.GravaFongrupo("02", "", "OUTROS");
    EXPECT_TRUE(nulo("SELECT FONTIPO FROM FONGRUPO WHERE FONGRUPO = '02'")) << "an empty type clears the stored one";
    EXPECT_EQ(linhas("FONGRUPO"), 2) << "the second call for a code in the same step updates its row";
}

TEST_F(AuxiliaresFontesTest, CodigoDeOrigemDeDezDigitosEhGravadoComoTextoCanonico)
{
    // The code of a resource origin is a 64-bit value: the ten-digit codes of the CE lists fit.
    AuxiliaresFontes& aux = auxiliares("SELECT * FROM FONRO");
    // 2500000000 is above 2147483647, the largest signed 32-bit value, so a narrower conversion
    // would refuse this code.
    aux.GravaFonro("2500000000", "ALÉM DOS 32 BITS");
    aux.GravaFonro("0000", "ZERO");
    EXPECT_EQ(coluna("SELECT FONRO || '=' || DESCRICAO FROM FONRO ORDER BY FONRO"),
              (Textos{"0=ZERO", "2500000000=ALÉM DOS 32 BITS"}));
    // "0000" was stored as "0", so this call must find that row and update it; comparing the raw
    // texts would have added a third row.
    aux.GravaFonro("0", "ZERO DE NOVO");
    EXPECT_EQ(texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = '0'"), "ZERO DE NOVO");
    EXPECT_EQ(linhas("FONRO"), 2);
    EXPECT_TRUE(resultado_.semFalhas());
}

TEST_F(AuxiliaresFontesTest, LinhaQueFalhaEntreDuasBoasFicaNoResultadoEAsOutrasSaoGravadas)
{
    AuxiliaresFontes& aux = auxiliares("SELECT * FROM FONRO");
    aux.GravaFonro("1001", "PRIMEIRA");
    // This code fails in the conversion to a number. The helper must catch that itself, otherwise
    // the third call would not be reached.
    aux.GravaFonro("10x1", "RUIM");
    aux.GravaFonro("1003", "TERCEIRA");
    EXPECT_EQ(coluna("SELECT FONRO FROM FONRO ORDER BY FONRO"), (Textos{"1001", "1003"}));
    // The conversion text goes to two places, VErros and the result's error list, and the row is
    // listed as refused as well.
    EXPECT_EQ(v_->VErros, "Erro :'10x1' is not a valid integer value");
    EXPECT_EQ(resultado_.erros, Textos{"Erro :'10x1' is not a valid integer value"});
    ASSERT_EQ(resultado_.recusadas.size(), 1u);
    EXPECT_EQ(resultado_.recusadas[0].codigo, "10x1");
    EXPECT_TRUE(avisos().empty()) << "a helper shows nothing";
}

TEST_F(AuxiliaresFontesTest, LinhaRecusadaPeloBancoFicaNoResultadoComOTextoDoServidor)
{
    // The trigger makes the server refuse code 7 alone. SET TERM changes the statement terminator
    // for a while, so the semicolons inside the trigger body do not end the CREATE TRIGGER
    // statement.
    conexao().executeScript("CREATE EXCEPTION E_FONINDUSO 'código recusado';\n"
                            "SET TERM ^ ;\n"
                            "CREATE TRIGGER TBI_RECUSA FOR FONINDUSO ACTIVE BEFORE INSERT POSITION 5 AS BEGIN "
                            "IF (NEW.FONINDUSO = '7') THEN EXCEPTION E_FONINDUSO; END^\n"
                            "SET TERM ; ^\n");
    AuxiliaresFontes& aux = auxiliares("SELECT * FROM FONINDUSO");
    aux.GravaFoninduso("1", "CORRENTE");
    aux.GravaFoninduso("7", "RECUSADO");
    aux.GravaFoninduso("2", "ANTERIORES");
    EXPECT_EQ(coluna("SELECT FONINDUSO FROM FONINDUSO ORDER BY FONINDUSO"), (Textos{"1", "2"}));
    // A refusal by the server is recorded with its table, its code and the server's text, but
    // unlike a failed conversion it leaves both erros and VErros untouched.
    ASSERT_EQ(resultado_.recusadas.size(), 1u);
    EXPECT_EQ(resultado_.recusadas[0].tabela, "FONINDUSO");
    EXPECT_EQ(resultado_.recusadas[0].codigo, "7");
    EXPECT_NE(resultado_.recusadas[0].motivo.find("código recusado"), std::string::npos)
        << resultado_.recusadas[0].motivo;
    EXPECT_TRUE(resultado_.erros.empty()) << "a refused row is no exception";
    EXPECT_EQ(v_->VErros, "");
}

TEST_F(AuxiliaresFontesTest, NomeVazioNaoApagaONomeGuardado)
{
    // Inserted before CDSAUX opens, so the dataset already holds 500 and the first call takes the
    // update path.
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('500', 'NOME DO USUÁRIO')");
    AuxiliaresFontes& aux = auxiliares("SELECT * FROM FONGRUPO");
    aux.GravaFongrupo("500", "", "");
    aux.GravaFongrupo("501", "", "");
    // COALESCE tells null from empty: the new row 501 must hold an empty name, not a null one.
    EXPECT_EQ(coluna("SELECT FONGRUPO || '=' || COALESCE(FONGRUPODESC, '<null>') FROM FONGRUPO ORDER BY FONGRUPO"),
              (Textos{"500=NOME DO USUÁRIO", "501="}));
}

TEST_F(AuxiliaresFontesTest, DepoisDeUmaSondaVaziaOCodigoGuardadoNaoEhRepetido)
{
    // A probe for a marker leaves CDSAUX empty: a code the table holds is left out, not appended again.
    conexao().execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('410', '131', 'ANTIGO')");
    // The query matches nothing, because the one stored row is 410/131.
    AuxiliaresFontes& aux = auxiliares("SELECT * FROM VINCODIGO WHERE VINGRUPO = '116' AND VINCODIGO = '040' ");
    aux.GravaVincodigo("410", "131", "NOVO");
    aux.GravaVincodigo("410", "231", "OUTRO");
    // 131 keeps its old name, since its row is in the table but not in CDSAUX, and it is reported
    // in mantidas. 231 is new to both and is inserted.
    EXPECT_EQ(coluna("SELECT VINGRUPO || '/' || VINCODIGO || '=' || VINCODIGONOME FROM VINCODIGO ORDER BY 1"),
              (Textos{"410/131=ANTIGO", "410/231=OUTRO"}));
    EXPECT_EQ(resultado_.mantidas, (std::vector<LinhaDeFonte>{{"VINCODIGO", "410/131", ""}}));
}

TEST_F(AuxiliaresFontesTest, CodigoDeOutroBancoNaoImpedeALinhaDoBancoDoCliente)
{
    doisClientes(conexao(), "2022", "XX");
    // The same code already exists, but for DB 1, while the helpers below work for DB 2. The check
    // for a stored code must therefore look within the client's own DB.
    conexao().execute("INSERT INTO FONRO (FONRO, DESCRICAO, DB) VALUES ('1001', 'DO BANCO 1', 1)");
    AuxiliaresFontes& aux = auxiliares("SELECT * FROM FONRO WHERE FONRO = 9", 2);
    aux.GravaFonro("1001", "DO BANCO 2");
    // The first call put the row in CDSAUX, so this one updates it rather than treating it as a
    // code to be left alone.
    aux.GravaFonro("1001", "DO BANCO 2 DE NOVO");
    EXPECT_EQ(coluna("SELECT DB || '=' || DESCRICAO FROM FONRO ORDER BY DB"),
              (Textos{"1=DO BANCO 1", "2=DO BANCO 2 DE NOVO"}));
}

class AtualizaFontesTest : public FontesTeste {};

TEST_F(AtualizaFontesTest, EtapaStnRodaAntesDoBlocoDoEstado)
{
    cliente("2023", "SP");
    TVerificacoesCadastro& v = verificacoes();
    Textos ordem;
    // The step records how many groups exist when it runs and then closes the connections. Zero
    // groups at that point and 17 at the end show that the SP block ran afterwards and did not
    // rely on a connection left open.
    AtualizaFontes(v, [&] {
        ordem.push_back("STN com " + std::to_string(linhas("FONGRUPO")) + " grupos");
        v.FechaConexoes();
    });
    ordem.push_back("fim com " + std::to_string(linhas("FONGRUPO")) + " grupos");
    EXPECT_EQ(ordem, (Textos{"STN com 0 grupos", "fim com 17 grupos"})) << "the block reopens the connection";
    EXPECT_FALSE(v.Conexao.isOpen());
}

TEST_F(AtualizaFontesTest, EstadoSemBlocoSoRodaAEtapaStnEGuardaOErroAnterior)
{
    cliente("2023", "AC");
    TVerificacoesCadastro& v = verificacoes();
    // A run without errors must not clear a text that was there before it.
    v.VErros = "anterior";
    int stn = 0;
    const ResultadoAtualizaFontes r = AtualizaFontes(v, [&] { ++stn; });
    EXPECT_EQ(stn, 1);
    // An empty snapshot shows that no block wrote for this state, although the step itself ran
    // once.
    EXPECT_EQ(retrato(), Textos{});
    EXPECT_EQ(v.VErros, "anterior");
    EXPECT_TRUE(r.semFalhas());
    EXPECT_TRUE(avisos().empty());
    EXPECT_FALSE(v.Conexao.isOpen());
    EXPECT_FALSE(v.CDSAUX.active());
}

TEST_F(AtualizaFontesTest, FalhaDaEtapaStnCaiNaGuardaGeralENenhumBlocoRoda)
{
    cliente("2023", "SP");
    TVerificacoesCadastro& v = verificacoes();
    // The exception leaves the step before any block starts, so the outer guard catches it. The
    // same text must reach VErros, the result and a single error dialog with an OK button.
    const ResultadoAtualizaFontes r = AtualizaFontes(v, [] { throw std::runtime_error("sem tabela"); });
    EXPECT_EQ(v.VErros, "Atualizando Fontes \rErro: sem tabela");
    EXPECT_EQ(r.erros, Textos{"Atualizando Fontes \rErro: sem tabela"});
    ASSERT_EQ(dialogos_->chamadas.size(), 1u);
    EXPECT_EQ(dialogos_->chamadas[0].texto, "Atualizando Fontes \rErro: sem tabela");
    EXPECT_EQ(dialogos_->chamadas[0].tipo, TipoDialogo::mtError);
    EXPECT_EQ(dialogos_->chamadas[0].botoes, Botoes::OK());
    EXPECT_EQ(linhas("FONGRUPO"), 0);
    EXPECT_FALSE(v.Conexao.isOpen());
}

TEST_F(AtualizaFontesTest, AnoQueNaoEhNumeroNosBlocosDeSaoPauloCaiEmCadaGuarda)
{
    cliente("20x2", "SP");
    const ResultadoAtualizaFontes r = atualiza();
    const std::string m = "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO e CODIGO DE APLICAÇÃO de "
                          "acordo com o AUDESP 20x2! \r\rERRO:'20x2' is not a valid integer value";
    // A failure in the first block does not stop the second, hence two equal messages.
    EXPECT_EQ(avisos(), (Textos{m, m})) << "the year is tested inside the guard of each of the two blocks";
    EXPECT_EQ(r.erros, (Textos{m, m}));
    // VErros holds the message once although it was raised twice: a later message replaces the
    // earlier one, whereas the result's list keeps both.
    EXPECT_EQ(v_->VErros, m);
    EXPECT_FALSE(v_->Conexao.isOpen());
}

TEST_F(AtualizaFontesTest, BlocoQueFalhaDeixaSuasTabelasComoEstavamEMostraAMensagemDaGuarda)
{
    cliente("2023", "SP");
    // A stored row that the block would otherwise touch, so the rollback has an old name to bring
    // back.
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('01', 'NOME ANTIGO')");
    // Dropping a column of VINCODIGO makes the block fail midway, after it has written to
    // FONGRUPO.
    conexao().execute("ALTER TABLE VINCODIGO DROP NOME_ANT");
    // Taken after the setup above, so any difference found later comes from the update alone.
    const Textos antes = retrato();
    const ResultadoAtualizaFontes r = atualiza();
    EXPECT_EQ(retrato(), antes) << "the groups written before the failing statement are rolled back";
    ASSERT_EQ(r.erros.size(), 1u);
    // rfind with position 0 that returns 0 is a test for a prefix; what follows "ERRO:" is the
    // database's own text and is left open.
    EXPECT_EQ(r.erros[0].rfind("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO e CODIGO DE "
                               "APLICAÇÃO de acordo com o AUDESP 2023! \r\rERRO:",
                               0),
              0u)
        << r.erros[0];
    EXPECT_EQ(avisos(), r.erros);
    EXPECT_FALSE(v_->Conexao.isOpen());
}

}  // namespace
}  // namespace audesp::teste
