/*
 * Drives the fund movement object through insert, edit, delete and its field checks, then compares
 * the returned results, the recorded messages and the rows left in the database. Tests on
 * MovimentoDeFundos start with fund 1 stored, the SaidaDoFundo cases store a fund 2 of their own,
 * and MovimentoSemFundo starts with none. Values are typed into CdsMov after Inclui or Altera and
 * reach the table through Salva. Messages pile up within a test, so a comparison with the whole
 * list depends on every earlier call in that test.
 */
#include <gtest/gtest.h>

#include "FundosTeste.h"
#include "data/Valores.h"

namespace audesp::teste {
namespace {

class MovimentoDeFundos : public FundosTeste {
protected:
    // Overriding SetUp replaces the base version, so the base has to be called explicitly, and
    // before the fund is stored through it.
    void SetUp() override
    {
        FundosTeste::SetUp();
        // One stored fund is enough for Inclui to go ahead; without it the call is refused, as the
        // MovimentoSemFundo test shows.
        grava({.codfi = 1, .nome = "FUNDO IMA-B", .codTce = 501});
    }
};

TEST_F(MovimentoDeFundos, VerificacoesNaOrdemComTextosExatos)
{
    ASSERT_TRUE(movimento().Inclui());
    db::Dataset& m = movimento().CdsMov;
    // The sequence of the pairs is part of what is tested: a new required field goes at the
    // position where Salva checks it, not simply at the end.
    const std::vector<std::pair<const char*, const char*>> ordem = {
        {"CODFI", "Campo \"Fundo de Investimento\" deve ser informado!!!"},
        {"PERCINVESTIDO", "Campo \"Percentual de Investimento\" deve ser informado!!!"},
        {"RESGATE", "Campo \"Resgate\" deve ser informado!!!"},
        {"REINVESTIMENTO", "Campo \"Reinvestimento\" deve ser informado!!!"},
        {"RENDIMENTOPERIODO", "Campo \"Rendimento no Período\" deve ser informado!!!"},
        {"SALDO", "Campo \"Saldo\" deve ser informado!!!"},
        {"NUMERODOCUMENTOAPR", "Campo \"Número APR\" deve ser informado!!!"},
        {"VALUEATRISK", "Campo \"Valor de Risco (VAR)\" deve ser informado!!!"},
        {"VOLATILIDADE", "Campo \"Volatilidade\" deve ser informado!!!"},
        {"PROVISIONAMENTO", "Campo \"Provisionamento\" deve ser informado!!!"},
        {"QTDCOTAS", "Campo \"Qtd.Cotas\" deve ser informado!!!"},
        {"VALORUNITCOTA", "Campo \"Vlr. Unitário da Cotas\" deve ser informado!!!"},
        {"QTDCOTISTAS", "Campo \"Qtd. Cotistas\" deve ser informado!!!"},
        {"PATRIMONIOLIQUIDO", "Campo \"Patrimônio Liquido\" deve ser informado!!!"},
        {"MES", "Campo \"Mês de Envio\" deve ser informado!!!"},
    };
    // With every field empty, each save stops at the next field in order; filling it moves on.
    for (const auto& [campo, _] : ordem) m.field(campo).setNull();
    for (const auto& [campo, mensagem] : ordem) {
        // One save per field: on the second pass CODFI already holds 1, so the failure has to name
        // PERCINVESTIDO. A refused save must keep the record open for typing, since the same
        // record is filled further on each pass.
        const auto r = movimento().Salva();
        // ASSERT rather than EXPECT, because the next two lines dereference falha.
        ASSERT_TRUE(r.falha) << campo;
        EXPECT_EQ(r.falha->mensagem, mensagem);
        EXPECT_EQ(r.falha->campo, campo);
        // Zero counts as informed for the numeric fields, so only null triggers the messages.
        // CODFI needs a fund that exists, and the month is text with two digits.
        if (std::string(campo) == "CODFI")
            m.field(campo).setInteger(1);
        else if (std::string(campo) == "MES")
            m.field(campo).setText("03");
        else if (std::string(campo) == "NUMERODOCUMENTOAPR")
            m.field(campo).setText("APR 1");
        else
            m.field(campo).setInteger(0);
    }
    // Drops whatever the refused saves recorded, so the success text can be compared with the
    // entire list.
    limpaMensagens();
    ASSERT_TRUE(movimento().Salva().gravado) << ::testing::PrintToString(mensagens());
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Registro Salvo com Sucesso!!!"});
    // The test types neither column: a positive CODMOV shows that the key was assigned on the way
    // to the table, and RENDIMENTOTOTAL must come out as 0 instead of null.
    const auto linha = conexao().query("SELECT CODMOV, RENDIMENTOTOTAL FROM TABFUNDOINVESTMOV");
    ASSERT_EQ(linha.rows.size(), 1u);
    EXPECT_GT(data::inteiroDe(linha.rows[0][0]), 0);
    EXPECT_EQ(data::textoDe(linha.rows[0][1]), "0");
    EXPECT_EQ(linhasDeLog("TABFUNDOINVESTMOV", "INCLUIU"), 1);
    // A successful save must not leave the global transaction open.
    EXPECT_FALSE(dm().TransacaoGlobal.Ativa());
}

TEST_F(MovimentoDeFundos, MesRepetidoDoFundoERecusadoMasOProprioMovimentoNao)
{
    // Stores a movement for fund 1 in month "06" under key 10, the key PosicionaMovimento looks up
    // below. The list is opened afterwards so that it includes this row.
    movimentoDe(1, "06", 10);
    movimento().AbreLista();
    ASSERT_TRUE(movimento().Inclui());
    preencheMovimento(1, "06");
    const auto r = movimento().Salva();
    ASSERT_TRUE(r.falha);
    EXPECT_EQ(r.falha->mensagem, "Já existem informações para este fundo no mês de JUNHO!!!");
    // The clash belongs to the fund and month together, so no single field is named, unlike the
    // required-field failures.
    EXPECT_EQ(r.falha->campo, "");
    // The refused insert is still pending and has to be dropped before moving to another record.
    movimento().Cancela();

    // Editing movement 10 leaves its month at "06", so the duplicate check has to leave out the
    // record being saved or no movement could ever be altered.
    ASSERT_TRUE(movimento().PosicionaMovimento(10));
    ASSERT_TRUE(movimento().Altera());
    movimento().CdsMov.field("NUMERODOCUMENTOAPR").setText("APR 7");
    movimento().CdsMov.field("VALUEATRISK").setInteger(1);
    movimento().CdsMov.field("VOLATILIDADE").setInteger(1);
    movimento().CdsMov.field("PROVISIONAMENTO").setInteger(0);
    movimento().CdsMov.field("QTDCOTAS").setInteger(10);
    movimento().CdsMov.field("VALORUNITCOTA").setInteger(2);
    movimento().CdsMov.field("QTDCOTISTAS").setInteger(3);
    movimento().CdsMov.field("PATRIMONIOLIQUIDO").setInteger(4);
    EXPECT_TRUE(movimento().Salva().gravado) << ::testing::PrintToString(mensagens());
    // The query has no WHERE and relies on the table holding one row, which also means the
    // cancelled insert left nothing behind.
    EXPECT_EQ(data::textoDe(conexao().scalar("SELECT NUMERODOCUMENTOAPR FROM TABFUNDOINVESTMOV")), "APR 7");
}

// One row of the table below. The name becomes the suffix of the test name, so it must be unique
// and made of letters and digits; an empty rendafixa stores the fund without a framing code.
struct CasoSaida {
    const char* nome;
    std::optional<int> rendafixa;
    MovimentoFundos::Regra regra;
};

class SaidaDoFundo : public FundosTeste, public ::testing::WithParamInterface<CasoSaida> {};

TEST_P(SaidaDoFundo, AplicaARegraDoEnquadramento)
{
    grava({.codfi = 2, .nome = "FUNDO X", .rendafixa = GetParam().rendafixa, .codTce = 77});
    ASSERT_TRUE(movimento().Inclui());
    // Non-zero starting values make clearing visible: SemRisco must turn 5 and 6 into 0 and 0,
    // while the other rules must leave them as typed.
    movimento().CdsMov.field("VALUEATRISK").setInteger(5);
    movimento().CdsMov.field("VOLATILIDADE").setInteger(6);
    const auto saida = movimento().SaiDoFundo(2);
    EXPECT_EQ(saida.regra, GetParam().regra);
    // The label combines the court code 77 with the name and is expected for every rule, a refused
    // fund included.
    EXPECT_EQ(saida.rotulo, "Cód.Audesp :77-FUNDO X");
    const bool recusado = GetParam().regra == MovimentoFundos::Regra::Recusado;
    EXPECT_EQ(mensagens(), recusado ? std::vector<std::string>{"Enquadramento da Renda Fixa não está de acordo com "
                                                               "a Resolução 4695/2018!!!"}
                                    : std::vector<std::string>{});
    const bool semRisco = GetParam().regra == MovimentoFundos::Regra::SemRisco;
    EXPECT_EQ(movimento().CdsMov.field("VALUEATRISK").asInteger(), semRisco ? 0 : 5);
    EXPECT_EQ(movimento().CdsMov.field("VOLATILIDADE").asInteger(), semRisco ? 0 : 6);
}

// The codes do not follow a single threshold: 200 is refused and 230 keeps its risk values, while
// 301 and 314 clear them and 305, between those two, keeps them.
INSTANTIATE_TEST_SUITE_P(Enquadramentos, SaidaDoFundo,
                         ::testing::Values(CasoSaida{"Antigo150", 150, MovimentoFundos::Regra::Recusado},
                                           CasoSaida{"Limite200", 200, MovimentoFundos::Regra::Recusado},
                                           // A fund imported into 2022 without a framing yet.
                                           CasoSaida{"SemEnquadramento", std::nullopt,
                                                     MovimentoFundos::Regra::Recusado},
                                           CasoSaida{"Anterior230", 230, MovimentoFundos::Regra::ComRisco},
                                           CasoSaida{"Poupanca211", 211, MovimentoFundos::Regra::SemRisco},
                                           CasoSaida{"Outros224", 224, MovimentoFundos::Regra::SemRisco},
                                           CasoSaida{"Tesouro301", 301, MovimentoFundos::Regra::SemRisco},
                                           CasoSaida{"Variavel314", 314, MovimentoFundos::Regra::SemRisco},
                                           CasoSaida{"RendaFixa305", 305, MovimentoFundos::Regra::ComRisco}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(MovimentoDeFundos, FundoInexistenteAbreAPesquisa)
{
    ASSERT_TRUE(movimento().Inclui());
    // The fixture stores only fund 1, so 99 matches nothing. The caller learns this from the
    // returned rule alone, with no message shown.
    EXPECT_EQ(movimento().SaiDoFundo(99).regra, MovimentoFundos::Regra::Inexistente);
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(MovimentoDeFundos, ValorDeRiscoEntreZeroECem)
{
    // Both limits are accepted; the refused values lie one hundredth outside them. Two messages
    // for four calls show that accepted values add none.
    const std::string mensagem = "O valor a ser informado deve ser de 0.00 à 100.00!!!";
    EXPECT_FALSE(movimento().ValorDeRiscoAceito(Decimal::parse("-0.01")));
    EXPECT_FALSE(movimento().ValorDeRiscoAceito(Decimal::parse("100.01")));
    EXPECT_TRUE(movimento().ValorDeRiscoAceito(Decimal(0)));
    EXPECT_TRUE(movimento().ValorDeRiscoAceito(Decimal(100)));
    EXPECT_EQ(mensagens(), (std::vector<std::string>{mensagem, mensagem}));
}

TEST_F(MovimentoDeFundos, Em2015SoAPartirDeOutubro)
{
    // The year is changed after SetUp, so MesAceito has to read the exercise when called.
    exercicio = 2015;
    EXPECT_FALSE(movimento().MesAceito("09"));
    EXPECT_FALSE(movimento().MesAceito("01"));
    EXPECT_TRUE(movimento().MesAceito("10"));
    EXPECT_TRUE(movimento().MesAceito("12"));
    // An empty month passes here; Salva is what demands it, through the MES check.
    EXPECT_TRUE(movimento().MesAceito(""));
    EXPECT_EQ(mensagens().size(), 2u);
    EXPECT_EQ(mensagens()[0], "Mês de envio deve ser a partir de OUTUBRO para o Exercício de 2015!!!");
}

TEST_F(MovimentoDeFundos, ForaDe2015TodosOsMeses)
{
    // January is refused in 2015, so accepting it under the fixture's own exercise shows that the
    // limit is tied to that year.
    EXPECT_TRUE(movimento().MesAceito("01"));
    EXPECT_TRUE(mensagens().empty());
}

using MovimentoSemFundo = FundosTeste;

TEST_F(MovimentoSemFundo, InserirSemFundoPedeOCadastro)
{
    // This fixture adds no fund to the base SetUp, so the insert is refused before any field is
    // typed.
    EXPECT_FALSE(movimento().Inclui());
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Efetue o Cadastro de pelo menos um Fundo de Investimento!!!"});
}

TEST_F(MovimentoDeFundos, ExcluirPerguntaEApagaOMovimento)
{
    movimentoDe(1, "02", 3);
    movimento().AbreLista();
    // The answer is queued first because Exclui asks its question during the call.
    dialogos().responde(ResultadoModal::mrYes);
    ASSERT_TRUE(movimento().Exclui());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVESTMOV"), 0);
    EXPECT_EQ(linhasDeLog("TABFUNDOINVESTMOV", "EXCLUIU"), 1);
    EXPECT_EQ(mensagens().back(), "Registro Excluído com Sucesso!!!");
    // The list is empty by now, and no second answer is queued: the refusal has to come without a
    // confirmation.
    EXPECT_FALSE(movimento().Exclui());
    EXPECT_EQ(mensagens().back(), "Não há registros para Excluir!!!");
}

TEST_F(MovimentoDeFundos, Reenquadramento2018SoEmDoisMilEDezoito)
{
    // Same fund as in the next test, with old code 4 and no new one; only the exercise differs, so
    // the year alone decides the result.
    grava({.codfi = 4, .nome = "FUNDO SEM NOVO CÓDIGO", .rendafixa = std::nullopt, .rendafixaAnt = 4});
    EXPECT_FALSE(movimento().PrecisaReenquadrar()) << "exercise 2024";
}

TEST_F(MovimentoDeFundos, Reenquadramento2018ComFundoPendente)
{
    // Set before the fund is stored, so the whole scenario runs in 2018.
    exercicio = 2018;
    grava({.codfi = 4, .nome = "FUNDO SEM NOVO CÓDIGO", .rendafixa = std::nullopt, .rendafixaAnt = 4});
    EXPECT_TRUE(movimento().PrecisaReenquadrar());
}

}  // namespace
}  // namespace audesp::teste
