/*
 * Checks what happens when an invalid fund is saved: the first failing check decides the message,
 * the field to focus and, for a fund's related parties, the tab to open. Two parameterised suites
 * follow the same path, which is Inclui, filling a valid fund, spoiling it, then Salva. The first
 * spoils the fund's own fields and the second half-fills one of its parts. The returned failure is
 * compared with the dialogs recorded by the fixture, and row counts confirm that nothing was
 * written.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FundosTeste.h"
#include "data/Valores.h"

namespace audesp::teste {
namespace {

using Ajuste = std::function<void(CadastroFundos&)>;

// Sets null, which the checks treat as not informed; the missing CNPJ case shows that blank text
// counts the same.
void Limpa(db::Dataset& ds, const char* campo) { ds.field(campo).setNull(); }

// The change receives the whole CadastroFundos and not just a dataset. The message is expected
// twice, in the returned failure and in the dialog shown.
struct CasoFundo {
    const char* nome;
    Ajuste ajuste;
    const char* mensagem;
    const char* campo;
};

// Joins the fund fixture to the case table, so each case runs on its own set-up.
class VerificacaoDoFundo : public FundosTeste, public ::testing::WithParamInterface<CasoFundo> {};

// Each case spoils one field of a fund that would otherwise save; its check is the first to fail.
TEST_P(VerificacaoDoFundo, MostraAPrimeiraFalhaEFocaOCampo)
{
    // Its CNPJ is the one the duplicate case types in, and its name is what that case's message
    // must quote. It also accounts for the 1 in the row count.
    grava({.codfi = 7, .nome = "FUNDO JÁ CADASTRADO", .cnpj = "22.333.444/0001-55"});
    cadastro().AbreLista();
    cadastro().Inclui();
    preencheFundo();
    // Applied after the filling, which would otherwise put the spoiled field right again.
    GetParam().ajuste(cadastro());
    // Drops dialogs that opening, filling or spoiling may have raised, so that the ones counted
    // below come from Salva alone.
    limpaMensagens();
    const auto r = cadastro().Salva();
    EXPECT_FALSE(r.gravado);
    // Stops the test here when there is no failure, since the next lines dereference it.
    ASSERT_TRUE(r.falha);
    EXPECT_EQ(r.falha->mensagem, GetParam().mensagem);
    EXPECT_EQ(r.falha->campo, GetParam().campo);
    EXPECT_EQ(r.falha->tabela, "TABFUNDOINVEST");
    // A failure in the fund's own fields carries no tab; only failures in a part do.
    EXPECT_FALSE(r.falha->aba);
    // Exactly one dialog: checking ends at the first failure and does not list the rest.
    ASSERT_EQ(dialogos().chamadas.size(), 1u);
    EXPECT_EQ(dialogos().chamadas[0].texto, GetParam().mensagem);
    EXPECT_EQ(dialogos().chamadas[0].tipo, TipoDialogo::mtWarning);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST"), 1);
    EXPECT_EQ(cadastro().CdsFundo.state(), db::DatasetState::Insert) << "the record stays in edit";
}

// Several checks depend on other fields. RENDAFIXA 316 makes MOEDA required, while 300 is refused
// as invalid rather than missing. PRAZORESGATETIPO chooses which term field is required:
// PRAZORESGATE for the type in the valid record, PRAZORESGATEDT once it is "DATA". The expected
// field is the column name the focus goes to, so renaming a column means changing the case too.
// Case names become test names and must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Fundo, VerificacaoDoFundo,
    ::testing::Values(
        CasoFundo{"SemEnquadramento", [](CadastroFundos& c) { Limpa(c.CdsFundo, "RENDAFIXA"); },
                  "Campo \"Enquadramento\" deve ser informado!!!", "RENDAFIXA"},
        CasoFundo{"EnquadramentoAntigo", [](CadastroFundos& c) { c.CdsFundo.field("RENDAFIXA").setInteger(300); },
                  "Campo \"Enquadramento\" informado é inválido!!!", "RENDAFIXA"},
        CasoFundo{"SemCnpj", [](CadastroFundos& c) { c.CdsFundo.field("CNPJ").setText("  "); },
                  "Campo \"CNPJ\" deve ser informado!!!", "CNPJ"},
        CasoFundo{"SemSelic",
                  [](CadastroFundos& c) {
                      // The same column serves all fund types and only its caption changes: with
                      // type S an empty CNPJ is reported as "SELIC".
                      c.CdsFundo.field("FUNDOTIPO").setText("S");
                      Limpa(c.CdsFundo, "CNPJ");
                  },
                  "Campo \"SELIC\" deve ser informado!!!", "CNPJ"},
        CasoFundo{"SemImovel",
                  [](CadastroFundos& c) {
                      c.CdsFundo.field("FUNDOTIPO").setText("I");
                      Limpa(c.CdsFundo, "CNPJ");
                  },
                  "Campo \"IMÓVEL\" deve ser informado!!!", "CNPJ"},
        CasoFundo{"CnpjDeOutroFundo", [](CadastroFundos& c) { c.CdsFundo.field("CNPJ").setText("22.333.444/0001-55"); },
                  "CNPJ já Cadatradado para o Fundo FUNDO JÁ CADASTRADO!!!", "CNPJ"},
        CasoFundo{"SemNome", [](CadastroFundos& c) { Limpa(c.CdsFundo, "NOMEFUNDO"); },
                  "Campo \"Nome do Fundo\" deve ser informado!!!", "NOMEFUNDO"},
        CasoFundo{"ImovelSemEndereco",
                  [](CadastroFundos& c) {
                      c.CdsFundo.field("FUNDOTIPO").setText("I");
                      c.CdsFundo.field("CNPJ").setText("1");
                      Limpa(c.CdsFundo, "NOMEFUNDO");
                  },
                  "Campo \"Endereço do Imóvel\" deve ser informado!!!", "NOMEFUNDO"},
        CasoFundo{"SemLimite", [](CadastroFundos& c) { Limpa(c.CdsFundo, "LIMITEPERCCMN"); },
                  "Campo \"Limite % CMN\" deve ser informado!!!", "LIMITEPERCCMN"},
        CasoFundo{"SemPercentualInvestido", [](CadastroFundos& c) { Limpa(c.CdsFundo, "PERCINVESTIDO"); },
                  "Campo \"% Investido\" deve ser informado!!!", "PERCINVESTIDO"},
        CasoFundo{"SemPercentualAutorizado", [](CadastroFundos& c) { Limpa(c.CdsFundo, "PERCAUTORIZADO"); },
                  "Campo \"% Autorizado\" deve ser informado!!!", "PERCAUTORIZADO"},
        CasoFundo{"SemPatrimonio", [](CadastroFundos& c) { Limpa(c.CdsFundo, "PATRIMONIOLIQUIDO"); },
                  "Campo \"Patrimônio Liquido\" deve ser informado!!!", "PATRIMONIOLIQUIDO"},
        CasoFundo{"ExteriorSemMoeda", [](CadastroFundos& c) { c.CdsFundo.field("RENDAFIXA").setInteger(316); },
                  "Campo \"Moeda\" deve ser informado!!!", "MOEDA"},
        CasoFundo{"SemTipoDePrazo", [](CadastroFundos& c) { Limpa(c.CdsFundo, "PRAZORESGATETIPO"); },
                  "Campo \"Prazo Resgate por:\" deve ser informado!!!", "PRAZORESGATETIPO"},
        CasoFundo{"PrazoEmDiasSemPrazo", [](CadastroFundos& c) { Limpa(c.CdsFundo, "PRAZORESGATE"); },
                  "Campo \"Prazo Resgate\" deve ser informado!!!", "PRAZORESGATE"},
        CasoFundo{"DataFixaSemData", [](CadastroFundos& c) { c.CdsFundo.field("PRAZORESGATETIPO").setText("DATA"); },
                  "Campo \"Prazo Resgate\" deve ser informado!!!", "PRAZORESGATEDT"},
        CasoFundo{"SemDataInicial", [](CadastroFundos& c) { Limpa(c.CdsFundo, "DTAPLICINICIAL"); },
                  "Campo \"Data Inicial Aplicação\" deve ser informado!!!", "DTAPLICINICIAL"},
        CasoFundo{"SemValorInicial", [](CadastroFundos& c) { Limpa(c.CdsFundo, "VLRAPLICINICIAL"); },
                  "Campo \"Valor Inicial da Aplicação\" deve ser informado!!!", "VLRAPLICINICIAL"},
        CasoFundo{"SemCotistas", [](CadastroFundos& c) { Limpa(c.CdsFundo, "QTDCOTISTAS"); },
                  "Campo \"Qtd. Cotistas\" deve ser informado!!!", "QTDCOTISTAS"},
        CasoFundo{"SemCotasIniciais", [](CadastroFundos& c) { Limpa(c.CdsFundo, "QTDINICIALCOTAS"); },
                  "Campo \"Qtd. Inicial Cotas\" deve ser informado!!!", "QTDINICIALCOTAS"},
        CasoFundo{"SemValorDaCota", [](CadastroFundos& c) { Limpa(c.CdsFundo, "VLRINICIALUNITCOTA"); },
                  "Campo \"Vlr. Inicial Unit. Cota\" deve ser informado!!!", "VLRINICIALUNITCOTA"},
        CasoFundo{"SemEntidade", [](CadastroFundos& c) { Limpa(c.CdsFundo, "EMPRESA"); },
                  "Campo \"Entidade\" deve ser informado!!!", "EMPRESA"},
        CasoFundo{"SemMesDeEnvio", [](CadastroFundos& c) { Limpa(c.CdsFundo, "MESANOENVIO"); },
                  "Campo \"Mês/Ano Envio\" deve ser informado!!!", "MESANOENVIO"},
        CasoFundo{"SemTipoDeEnvio", [](CadastroFundos& c) { Limpa(c.CdsFundo, "TIPOENVIO"); },
                  "Campo \"Enviar como:\" deve ser informado!!!", "TIPOENVIO"},
        // Two failures at once: the earlier check speaks.
        CasoFundo{"NomeAntesDaEntidade",
                  [](CadastroFundos& c) {
                      // Cleared before the name, yet the name is reported: the order of the checks
                      // counts, not the order in which fields were spoiled.
                      Limpa(c.CdsFundo, "EMPRESA");
                      Limpa(c.CdsFundo, "NOMEFUNDO");
                  },
                  "Campo \"Nome do Fundo\" deve ser informado!!!", "NOMEFUNDO"}),
    [](const ::testing::TestParamInfo<CasoFundo>& info) { return std::string(info.param.nome); });

// The part decides three things in the test: which dataset is filled, which table the failure must
// name and which tab number it must carry.
struct CasoParte {
    const char* nome;
    Parte parte;
    std::function<void(db::Dataset&)> preenche;
    const char* mensagem;
    const char* campo;
};

class VerificacaoDaParte : public FundosTeste, public ::testing::WithParamInterface<CasoParte> {};

// The fund itself is filled in correctly, so its own checks pass and the save gets as far as the
// parts.
TEST_P(VerificacaoDaParte, AbreAAbaDaParteNoCampo)
{
    cadastro().Inclui();
    preencheFundo();
    // Works on the part's own dataset, which is available as soon as the new fund is open.
    GetParam().preenche(cadastro().DataSetDaParte(GetParam().parte));
    limpaMensagens();
    const auto r = cadastro().Salva();
    // As in the fund test, the failure must exist before its members can be read.
    ASSERT_TRUE(r.falha);
    EXPECT_EQ(r.falha->mensagem, GetParam().mensagem);
    EXPECT_EQ(r.falha->campo, GetParam().campo);
    EXPECT_EQ(r.falha->tabela, DeclaracaoDe(GetParam().parte).tabela);
    // The tab is the numeric value of the Parte enumerator. Reordering the enumerators changes the
    // number returned, so the window's tabs must keep the same order.
    EXPECT_EQ(r.falha->aba, static_cast<int>(GetParam().parte));
    // Comparing the whole list also proves that no second message was shown.
    EXPECT_EQ(mensagens(), std::vector<std::string>{GetParam().mensagem});
    // A faulty part holds back the entire save: the fund, though valid, is not stored without it.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TABFUNDOINVEST"), 0);
}

// Fills one field and nothing else. That is enough for the part to count as started, and its
// remaining fields become required.
void SoCnpj(db::Dataset& ds) { ds.field("CNPJ").setText("33.444.555/0001-66"); }

// Each case fills a part just far enough to reach the check it wants. For the custodian, a CNPJ
// alone stops at the name, and adding name and time of activity moves the stop to the equity. The
// wording follows the part as well, with "do" or "da" and its own caption for the equity field.
INSTANTIATE_TEST_SUITE_P(
    Partes, VerificacaoDaParte,
    ::testing::Values(CasoParte{"CustodianteSoComCnpj", Parte::Custodiante, SoCnpj,
                                "Campo \"Nome\" do Custodiante deve ser informado!!!", "NOMECUSTODIANTE"},
                      CasoParte{"CustodianteSemPatrimonio", Parte::Custodiante,
                                [](db::Dataset& ds) {
                                    SoCnpj(ds);
                                    ds.field("NOMECUSTODIANTE").setText("BANCO CUSTODIANTE");
                                    // With CNPJ, name and time of activity present, only the
                                    // equity is still missing.
                                    ds.field("TEMPOATUACAO").setInteger(12);
                                },
                                "Campo \"Valor Patrimônio\" do Custodiante deve ser informado!!!",
                                "TOTPATRIMCUSTODIANTE"},
                      CasoParte{"CorretoraSoComNome", Parte::Corretora,
                                [](db::Dataset& ds) { ds.field("NOMECORRETORA").setText("CORRETORA"); },
                                "Campo \"CNPJ\" da Corretora deve ser informado!!!", "CNPJ"},
                      CasoParte{"AdministradoraSemTempo", Parte::Administradora,
                                [](db::Dataset& ds) {
                                    SoCnpj(ds);
                                    // Name and CNPJ are there, so the time of activity is the next
                                    // thing asked for.
                                    ds.field("NOMEADMINISTRADORA").setText("ADMINISTRADORA");
                                },
                                "Campo \"Tempo de Atuação\" da Administradora deve ser informado!!!", "TEMPOATUACAO"},
                      CasoParte{"GestorSemTipoDeDocumento", Parte::Gestor,
                                [](db::Dataset& ds) {
                                    ds.field("NOMEGESTOR").setText("GESTORA");
                                    // Cleared on purpose: the next case never sets CODTIP and
                                    // still gets past this check, so a new manager record already
                                    // carries a document type.
                                    ds.field("CODTIP").setNull();
                                    ds.field("CPFCNPJ").setText("123.456.789-09");
                                },
                                "Campo \"Tipo de Doc.\" do Gestor deve ser informado!!!", "CODTIP"},
                      CasoParte{"GestorSemPatrimonio", Parte::Gestor,
                                [](db::Dataset& ds) {
                                    ds.field("NOMEGESTOR").setText("GESTORA");
                                    // The manager keeps its document in CPFCNPJ and not CNPJ, so
                                    // SoCnpj can't be used for this part.
                                    ds.field("CPFCNPJ").setText("33.444.555/0001-66");
                                    ds.field("TEMPOATUACAO").setInteger(3);
                                },
                                "Campo \"Valor do Patrimônio\" do Gestor deve ser informado!!!", "TOTPATRIMGESTOR"},
                      CasoParte{"DistribuidorSoComCnpj", Parte::Distribuidor, SoCnpj,
                                "Campo \"Nome\" do Distribuidor deve ser informado!!!", "NOMEDISTRIBUIDOR"}),
    [](const ::testing::TestParamInfo<CasoParte>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
