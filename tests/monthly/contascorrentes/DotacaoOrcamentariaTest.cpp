/*
 * Runs May 2022 on postings with budget details and compares what comes out: the rows of
 * ADP_CCR_DOTACAOORC, the items of the DotacaoOrcamentaria document and the lines of the memo. The
 * fixture registers two accounts and a budget unit, and dotacao() supplies the details that a test
 * hands to posta(). linha() and item() spell the same expected row in its stored form and in its
 * document form. Client keys, postings and rows inserted by hand have to be in place before
 * executaMes(5), because the checks read what that run leaves behind.
 */
#include "ContaCorrenteDetalhadaTeste.h"

#include <algorithm>

namespace audesp::teste {
namespace {

const char* const Tabela = "ADP_CCR_DOTACAOORC";
// With VINC_AUDESP at N, rows of this account are stored without an application code, while rows
// of 522190900 keep theirs. Most expectations below rest on that difference.
const char* const Listada = "522110100";
const char* const NaoListada = "522190900";

class DotacaoOrcamentariaTest : public ContaCorrenteDetalhadaTeste {
protected:
    DotacaoOrcamentariaTest() : ContaCorrenteDetalhadaTeste(1) {}
    void SetUp() override
    {
        ContaCorrenteDetalhadaTeste::SetUp();
        // Both accounts have debit nature, so a test that only credits them ends with a balance
        // reported as inverted.
        cadastraConta(Listada, "D", "(7)");
        cadastraConta(NaoListada, "D", "(7)");
        cadastraUnidadeOrcamentaria();
    }

    // With CONVERSAO_DIARIO at S the classification keeps the last part of the posted category, so
    // 3.3.90.30.01 becomes 33903001; with N it becomes 33903000. Both keys must be set before
    // executaMes().
    void chaves(const char* vincAudesp, const char* conversao)
    {
        chavesDoCliente({{"VINC_AUDESP", vincAudesp}, {"CONVERSAO_DIARIO", conversao}});
    }

    // The order of the pairs matters: one test overwrites entries 0 and 1 by index, as CODLO and
    // CDFUNCAO, so a new column belongs at the end.
    static std::vector<std::pair<std::string, db::Value>>
    dotacao(const char* catec = "3.3.90.30.01", const char* grupo = "220", const char* desdobro = "0001")
    {
        // A null pointer becomes an empty db::Value, which lets a test leave a column without a
        // value; std::string cannot be built from a null pointer.
        const auto texto = [](const char* t) { return t ? db::Value{std::string(t)} : db::Value{}; };
        return {{"CODLO", texto("010101")},    {"CDFUNCAO", texto("10")},     {"CDSUBFUNCAO", texto("301")},
                {"CDPROGRAMA", texto("0010")}, {"CDPROJATIV", texto("2001")}, {"CDCATEC", texto(catec)},
                {"FONGRUPO", texto("005")},    {"VINGRUPO", texto(grupo)},    {"VINCODIGO_DET", texto(desdobro)}};
    }

    // Fits only rows that open at zero and receive nothing but debits, because the debit serves as
    // movement and as final balance. A debit of 42.00 ends the row with 0.00|D|0.00|42.00|42.00|D.
    static std::string linha(const char* classificacao, const char* codigo, const char* conta, const char* debito)
    {
        return std::string("6291|10101|1010101|10|301|0010|2001|") + classificacao + "|005|" + codigo + "|" + conta +
               "|0.00|D|0.00|" + debito + "|" + debito + "|D";
    }

    // Takes the arguments of linha(), so one case feeds both. An empty code drops the whole
    // CodigoAplicacao element here, whereas the stored row keeps an empty field between its bars.
    static std::string item(const char* classificacao, const char* codigo, const char* conta, const char* debito)
    {
        return std::string("EntidadeOrcamentaria/gen:Orgao=6291 EntidadeOrcamentaria/gen:UO=10101 "
                           "EntidadeOrcamentaria/gen:UE=1010101 Funcao=10 SubFuncao=301 Programa=0010 Acao=2001 "
                           "ClassificacaoEconomicaDespesa=") +
               classificacao + " FonteRecursos=005" + (*codigo ? std::string(" CodigoAplicacao=") + codigo : "") +
               " ContaContabil=" + conta + " " + movimentoContabil("0.00", "D", "0.00", debito, debito, "D");
    }
};

struct CasoVariante {
    // Becomes the suffix of the test name, so it must be unique in the suite and hold only ASCII
    // letters, digits or underscores.
    const char* nome;
    const char* vincAudesp;
    const char* conversao;
    std::vector<std::string> linhas;  // classification|code|account|debit
};

class VarianteDaDotacaoTest : public DotacaoOrcamentariaTest, public testing::WithParamInterface<CasoVariante> {};

TEST_P(VarianteDaDotacaoTest, LinhasEItensPelasDuasChaves)
{
    const CasoVariante& c = GetParam();
    chaves(c.vincAudesp, c.conversao);
    posta({.data = Date(2022, 5, 2), .balco = Listada, .debito = "100.00", .detalhes = dotacao()});
    posta({.data = Date(2022, 5, 3), .balco = NaoListada, .debito = "40.00", .detalhes = dotacao()});
    // Differs from the posting before only in the last part of the category. Without conversion
    // both fall under 33903000 and add up to 42.00; with conversion they stay two rows, 40.00 and
    // 2.00.
    posta({.data = Date(2022, 5, 4), .balco = NaoListada, .debito = "2.00", .detalhes = dotacao("3.3.90.30.02")});
    executaMes(5);
    std::vector<std::string> linhasEsperadas, itensEsperados;
    for (const std::string& l : c.linhas) {
        // Relies on the split keeping empty fields: 33903000||522110100|100.00 must give four
        // parts with an empty second one, or the indexes below would point at the wrong values.
        const auto partes = Divide(l, '|');
        linhasEsperadas.push_back(linha(partes[0].c_str(), partes[1].c_str(), partes[2].c_str(), partes[3].c_str()));
        itensEsperados.push_back(item(partes[0].c_str(), partes[1].c_str(), partes[2].c_str(), partes[3].c_str()));
    }
    // Both sides are sorted, so the test does not depend on the order in which rows or items are
    // written.
    EXPECT_EQ(ordenadas(linhas(Tabela, "05")), ordenadas(linhasEsperadas));
    EXPECT_EQ(ordenadas(itensDoDocumento("DotacaoOrcamentaria")), ordenadas(itensEsperados));
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
}

// The link key changes only the code of 522110100, and the conversion key only the classification,
// and with it the number of rows: two without conversion, three with it.
INSTANTIATE_TEST_SUITE_P(
    Casos, VarianteDaDotacaoTest,
    testing::Values(CasoVariante{"SemVinculoSemConversao",
                                 "N",
                                 "N",
                                 {"33903000||522110100|100.00", "33903000|2200001|522190900|42.00"}},
                    CasoVariante{"SemVinculoComConversao",
                                 "N",
                                 "S",
                                 {"33903001||522110100|100.00", "33903001|2200001|522190900|40.00",
                                  "33903002|2200001|522190900|2.00"}},
                    CasoVariante{"ComVinculoSemConversao",
                                 "S",
                                 "N",
                                 {"33903000|2200001|522110100|100.00", "33903000|2200001|522190900|42.00"}},
                    CasoVariante{"ComVinculoComConversao",
                                 "S",
                                 "S",
                                 {"33903001|2200001|522110100|100.00", "33903001|2200001|522190900|40.00",
                                  "33903002|2200001|522190900|2.00"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// Common beginning of the three inverted balance messages; what follows it differs by account.
const std::string Dotacao =
    "DOTACAOORCAMENTARIA(7): DOTAÇÃO >= ORGÃO: 6291, UO: 10101, UE: 1010101, FUNÇÃO: 10, SUBFUNÇÃO: "
    "301, PROGRAMA: 0010, AÇÃO: 2001";

TEST_F(DotacaoOrcamentariaTest, ContaListadaSemVinculoNomeadaEConferidaSemClassificacaoNemCodigo)
{
    chaves("N", "N");
    // 22110100 is contained in 522110100, so a search for part of the text would wrongly take it
    // as listed. Its message below shows classification and code, which proves that it is not.
    cadastraConta("22110100", "C", "(7)");
    posta({.data = Date(2022, 5, 2), .balco = Listada, .credito = "5.00", .detalhes = dotacao()});
    posta({.data = Date(2022, 5, 2), .balco = NaoListada, .credito = "6.00", .detalhes = dotacao()});
    posta({.data = Date(2022, 5, 2), .balco = "22110100", .debito = "7.00", .detalhes = dotacao()});
    // Gives May an opening balance of 30.00 on the listed account. Only May is run, so the April
    // row it is compared with has to be inserted by hand, with the same 30 as final balance.
    posta({.data = Date(2022, 4, 2), .balco = Listada, .debito = "30.00", .detalhes = dotacao("3.3.90.39.00")});
    posta({.data = Date(2022, 5, 3), .balco = Listada, .debito = "1.00", .detalhes = dotacao("3.3.90.39.00")});
    // April's row of the listed account as another program stored it, with an application code.
    conexao().execute(
        "INSERT INTO ADP_CCR_DOTACAOORC (CODIGO, PK_ADP_CCR_DOTACAOORC, ENTIDADE_KOVA, ENTIDADE_AUDESP, MES, "
        "EXERC, ORGAO, UO, UE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, CLASSIFICACAO, FONTERECURSOS, "
        "CODIGOAPLICACAO, CONTACONTABIL, SALDOINICIAL, NATINICIAL, MOVIMENTOCREDITO, MOVIMENTODEBITO, "
        "SALDOFINAL, NATFINAL) VALUES (0, -1, 1, 6291, '04', '2022', 6291, 10101, 1010101, '10', '301', "
        "'0010', '2001', '33903900', '005', '2200001', '522110100', 0, 'D', 0, 30, 30, 'D')");
    executaMes(5);
    // The April row carries code 2200001 and the May row none, yet no message about a differing
    // balance is expected: for the listed account the comparison leaves the code out.
    EXPECT_EQ(
        ordenadas(tela.memo()),
        ordenadas({Dotacao + ", FONTE DE RECURSO: 005, CONTA CONTABIL: 522110100, ENTIDADE KOVA: 1 COM SALDO FINAL DE "
                             "5.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
                   Dotacao + ", CLASSIFICAÇÃO: 33903000, FONTE DE RECURSO: 005, CODIGO DE APLICAÇÃO: 2200001, CONTA "
                             "CONTABIL: 522190900, ENTIDADE KOVA: 1 COM SALDO FINAL DE 6.00 INVERTIDO EM RELAÇÃO A SUA "
                             "NATUREZA!",
                   Dotacao + ", CLASSIFICAÇÃO: 33903000, FONTE DE RECURSO: 005, CODIGO DE APLICAÇÃO: 2200001, CONTA "
                             "CONTABIL: 22110100, ENTIDADE KOVA: 1 COM SALDO FINAL DE 7.00 INVERTIDO EM RELAÇÃO A SUA "
                             "NATUREZA!",
                   std::string(101, '*'), "", ""}))
        << "the listed account matches April without its application code; a part of a listed code is not listed";
}

TEST_F(DotacaoOrcamentariaTest, EntidadeSemCodigoAudespEUnidadeSemCadastroListadasEGravadasSemEles)
{
    chaves("S", "N");
    // Takes the code from the entity itself, which leads to the empty ORGAO and the first message
    // of the storing.
    conexao().execute("UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 1");
    auto detalhes = dotacao("3.3.90.30.01", nullptr, nullptr);
    // No unit is registered under 090909, so neither UO nor UE can be found, although the posting
    // does have a CODLO.
    detalhes[0] = {"CODLO", std::string("090909")};
    detalhes[1] = {"CDFUNCAO", db::Value{}};
    // The memo quotes the control of the faulty posting, so the value returned by posta() is
    // needed for the expected text.
    const std::string controle =
        posta({.data = Date(2022, 5, 2), .balco = NaoListada, .debito = "3.00", .detalhes = detalhes});
    executaMes(5);
    // The order is part of the test: first the block on missing details, closed by the second
    // Iguais line, then the errors of the storing. The missing group and unfolding appear only in
    // the first block.
    EXPECT_EQ(
        tela.memo(),
        (std::vector<std::string>{
            Iguais, "ERRO TAG: (7)DOTACAOORCAMENTÁRIA", "", "",
            "TIPO DE LANÇAMENTO: LANÇAMENTO DE ROTINA MENSAL -- EVENTO: 1.02.01 -- GRUPO: 1 -- CONTROLE: " + controle,
            "HISTÓRICO: LANÇAMENTO DE TESTE", Hifens,
            "**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio",
            "**Campo Desdobro do Código de Aplicação (VINCODIGO) não pode ser vazio",
            "**Campo Orgão (UG) não pode ser vazio", "**Campo Unidade Orçamentária (UO) não pode ser vazio",
            "**Campo Unidade Executora (UE) não pode ser vazio", "**Campo Função (CDFUNCAO) não pode ser vazio", Iguais,
            "(7)DOTAÇÃOORÇAMENTÁRIA - ERRO: CAMPO \"COD. AUDESP\" DA ENTIDADE 1 NÃO INFORMADO NAS CLASSIFICAÇÕES "
            "INICIAIS!!!",
            "(7)DOTAÇÃOORÇAMENTÁRIA - ERRO: CAMPO \"COD. AUDESP\" DA UNIDADE ORÇAMENTÁRIA NÃO INFORMADO NAS "
            "CLASSIFICAÇÕES INICIAIS!!!",
            "(7)DOTAÇÃOORÇAMENTÁRIA - ERRO: CAMPO \"COD. AUDESP\" DA UNIDADE EXECUTORA NÃO INFORMADO NAS "
            "CLASSIFICAÇÕES INICIAIS!!!",
            "(7)DOTAÇÃOORÇAMENTÁRIA - ERRO: CAMPO \"FUNÇÃO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!"}));
    // Joining a NULL with || would make the whole text NULL, so each column gets a substitute: -1
    // for the numbers, the word NULL for the texts.
    EXPECT_EQ(texto("SELECT COALESCE(ORGAO, -1) || '|' || COALESCE(UO, -1) || '|' || COALESCE(UE, -1) || '|' || "
                    "COALESCE(FUNCAO, 'NULL') || '|' || COALESCE(CODIGOAPLICACAO, 'NULL') FROM ADP_CCR_DOTACAOORC"),
              "-1|-1|-1|NULL|NULL")
        << "a link missing in the diary counts as 000/000: no application code";
    // The 0 after the name shows that the step ended with errors, even though its row was stored.
    EXPECT_EQ(linhaDaLista("(7)DotaçãoOrçamentária"), "(7)DotaçãoOrçamentária 0");
}

TEST_F(DotacaoOrcamentariaTest, CodigoDeAplicacaoDeZerosDeOutraEntidadeNaoSaiNoPacoteConjunto)
{
    // The row belongs to entity 2 and is inserted straight into month 05, with 10 + 5 = 15 as its
    // debit balance. No posting is made, so the run of entity 1 adds no row of its own.
    conexao().execute(
        "INSERT INTO ADP_CCR_DOTACAOORC (CODIGO, PK_ADP_CCR_DOTACAOORC, ENTIDADE_KOVA, ENTIDADE_AUDESP, MES, "
        "EXERC, ORGAO, UO, UE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, CLASSIFICACAO, FONTERECURSOS, "
        "CODIGOAPLICACAO, CONTACONTABIL, SALDOINICIAL, NATINICIAL, MOVIMENTOCREDITO, MOVIMENTODEBITO, "
        "SALDOFINAL, NATFINAL) VALUES (0, -1, 2, 6292, '05', '2022', 6292, 20101, 2010101, '01', '031', "
        "'0001', '2002', '31901100', '001', '000000', '522110100', 10, 'D', 0, 5, 15, 'D')");
    pacote(1);
    executaMes(5);
    // The item goes from FonteRecursos straight to ContaContabil: a stored code of 000000 is left
    // out of the document, just like an empty one.
    EXPECT_EQ(
        itensDoDocumento("DotacaoOrcamentaria"),
        std::vector<std::string>{"EntidadeOrcamentaria/gen:Orgao=6292 EntidadeOrcamentaria/gen:UO=20101 "
                                 "EntidadeOrcamentaria/gen:UE=2010101 Funcao=01 SubFuncao=031 Programa=0001 Acao=2002 "
                                 "ClassificacaoEconomicaDespesa=31901100 FonteRecursos=001 ContaContabil=522110100 " +
                                 movimentoContabil("10.00", "D", "0.00", "5.00", "15.00", "D")});
}

}  // namespace
}  // namespace audesp::teste
