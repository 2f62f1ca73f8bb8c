/*
 * Exercises type (8), the changes to budget appropriations, from diary entries to the stored rows,
 * the document items and the messages in the memo. The fixture registers two accounts and a budget
 * unit; each test then posts entries, runs one or more months with executaMes and compares the
 * three results. The client keys and the account decide how the classification and the application
 * code are written, so expected values are built from them. A month is also compared with the
 * stored row of the month before, which makes the order of the runs matter.
 */
#include "ContaCorrenteDetalhadaTeste.h"

#include <algorithm>

namespace audesp::teste {
namespace {

const char* const Tabela = "ADP_CCR_ALTERACAODOTACAO";
// The two accounts stand for two rules: on this one the application code depends on the
// VINC_AUDESP key, while on NaoListada it is written whatever the key says.
const char* const Listada = "522120100";
const char* const NaoListada = "522191900";
const std::string Prefixo = "(8)ALTERAÇÃODOTAÇÃOORÇAMENTÁRIA - ERRO: ";

// Both accounts are registered with nature D, so a closing balance on the credit side counts as
// inverted in the consistency test.
class AlteracaoDotacaoOrcamentariaTest : public ContaCorrenteDetalhadaTeste {
protected:
    AlteracaoDotacaoOrcamentariaTest() : ContaCorrenteDetalhadaTeste(1) {}
    void SetUp() override
    {
        // The base set-up comes first, since the registrations below work on what it prepares.
        ContaCorrenteDetalhadaTeste::SetUp();
        cadastraConta(Listada, "D", "(8)");
        cadastraConta(NaoListada, "D", "(8)");
        cadastraUnidadeOrcamentaria();
    }

    // Sets both keys together, so a test never changes one and leaves the other unstated. It has
    // to be called before executaMes; tests that skip it run with the keys the base fixture
    // provides.
    void chaves(const char* vincAudesp, const char* conversao)
    {
        chavesDoCliente({{"VINC_AUDESP", vincAudesp}, {"CONVERSAO_DIARIO", conversao}});
    }

    // A change authorised by act 123/2022 of kind 1, published on 2 May.
    static std::vector<std::pair<std::string, db::Value>>
    alteracao(const char* grupo = "220", const char* desdobro = "0001", const char* catec = "3.3.90.30.01")
    {
        // A null pointer becomes a null column, not an empty text; the case without group and code
        // relies on this.
        const auto texto = [](const char* t) { return t ? db::Value{std::string(t)} : db::Value{}; };
        // The order matters: the three fields of the act come last, at positions 9 to 11, and a
        // test drops them by cutting the list to nine.
        return {{"CODLO", texto("010101")},     {"CDFUNCAO", texto("10")},        {"CDSUBFUNCAO", texto("301")},
                {"CDPROGRAMA", texto("0010")},  {"CDPROJATIV", texto("2001")},    {"CDCATEC", texto(catec)},
                {"FONGRUPO", texto("005")},     {"VINGRUPO", texto(grupo)},       {"VINCODIGO_DET", texto(desdobro)},
                {"DATA_XML", Date(2022, 5, 2)}, {"NUMEROATO", texto("123/2022")}, {"TIPOATO", texto("1")}};
    }

    // Expected stored row for an account with no earlier balance and debits only, which is why the
    // opening and the credits are 0.00 and the debit is repeated as the closing. An empty code
    // leaves an empty column between two bars.
    static std::string linha(const std::string& classificacao, const std::string& codigo, const std::string& conta,
                             const std::string& debito)
    {
        return "6291|10101|1010101|10|301|0010|2001|" + classificacao + "|005|" + codigo + "|2022-05-02|123/2022|1|" +
               conta + "|0.00|D|0.00|" + debito + "|" + debito + "|D";
    }

    // The same change as an item of the document. Unlike the stored row, an empty code removes the
    // CodigoAplicacao element altogether instead of leaving it empty.
    static std::string item(const std::string& classificacao, const std::string& codigo, const std::string& conta,
                            const std::string& debito)
    {
        return "EntidadeOrcamentaria/gen:Orgao=6291 EntidadeOrcamentaria/gen:UO=10101 "
               "EntidadeOrcamentaria/gen:UE=1010101 "
               "Funcao=10 SubFuncao=301 Programa=0010 Acao=2001 ClassificacaoEconomicaDespesa=" +
               classificacao + " FonteRecursos=005" + (codigo.empty() ? "" : " CodigoAplicacao=" + codigo) +
               " Ato@Tipo=1 Ato/aux:Numero=123/2022 DataPublicacaoAto=2022-05-02 ContaContabil=" + conta + " " +
               movimentoContabil("0.00", "D", "0.00", debito, debito, "D");
    }
};

// One combination of the two keys, with the classification expected on both accounts and the code
// expected on the listed one, empty when there is none.
struct CasoVariante {
    const char* nome;
    const char* vincAudesp;
    const char* conversao;
    const char* classificacao;
    const char* codigoDaListada;
};

class VarianteDaAlteracaoTest : public AlteracaoDotacaoOrcamentariaTest,
                                public testing::WithParamInterface<CasoVariante> {};

// Category 3.3.90.30.01 becomes 33903001 when CONVERSAO_DIARIO is S and 33903000 when it is N.
// Group 220 with code 0001 gives 2200001, which the listed account carries only when VINC_AUDESP
// is S.
TEST_P(VarianteDaAlteracaoTest, LinhasEItensPelasDuasChaves)
{
    const CasoVariante& c = GetParam();
    chaves(c.vincAudesp, c.conversao);
    regras->gruposInvalidos = {"000"};  // the listed account's "000000" is never checked
    posta({.data = Date(2022, 5, 2), .balco = Listada, .debito = "100.00", .detalhes = alteracao()});
    posta({.data = Date(2022, 5, 3), .balco = NaoListada, .debito = "40.00", .detalhes = alteracao()});
    executaMes(5);
    // Both sides are sorted, so the test does not depend on the order in which the rows are read.
    EXPECT_EQ(ordenadas(linhas(Tabela, "05")), ordenadas({linha(c.classificacao, c.codigoDaListada, Listada, "100.00"),
                                                          linha(c.classificacao, "2200001", NaoListada, "40.00")}));
    EXPECT_EQ(ordenadas(itensDoDocumento("AlteracaoDotacaoOrcamentaria")),
              ordenadas({item(c.classificacao, c.codigoDaListada, Listada, "100.00"),
                         item(c.classificacao, "2200001", NaoListada, "40.00")}));
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Casos, VarianteDaAlteracaoTest,
                         testing::Values(CasoVariante{"SemVinculoSemConversao", "N", "N", "33903000", ""},
                                         CasoVariante{"SemVinculoComConversao", "N", "S", "33903001", ""},
                                         CasoVariante{"ComVinculoSemConversao", "S", "N", "33903000", "2200001"},
                                         CasoVariante{"ComVinculoComConversao", "S", "S", "33903001", "2200001"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The 999 of the other entity differs from this entity's April closing of 50.00, so picking that
// row would put a difference line in the memo.
TEST_F(AlteracaoDotacaoOrcamentariaTest, MesGravadoDeOutraEntidadeComOsMesmosDetalhesNaoEhOMesDestaEntidade)
{
    // The chamber's April row with every detail of the town hall's, stored before it.
    conexao().execute(
        "INSERT INTO ADP_CCR_ALTERACAODOTACAO (CODIGO, PK_ADP_CCR_ALTERACAODOTACAO, ENTIDADE_KOVA, "
        "ENTIDADE_AUDESP, MES, EXERC, ORGAO, UO, UE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, CLASSIFICACAO, "
        "FONTERECURSOS, CODIGOAPLICACAO, DATAPUBLICACAOATO, NUMEROATO, TIPOATO, CONTACONTABIL, SALDOINICIAL, "
        "NATINICIAL, MOVIMENTOCREDITO, MOVIMENTODEBITO, SALDOFINAL, NATFINAL) VALUES (0, -1, 2, 6292, '04', "
        "'2022', 6291, 10101, 1010101, '10', '301', '0010', '2001', '33903000', '005', '2200001', "
        "'2022-05-02', '123/2022', '1', '522191900', 0, 'D', 0, 999, 999, 'D')");
    posta({.data = Date(2022, 4, 5), .balco = NaoListada, .debito = "50.00", .detalhes = alteracao()});
    posta({.data = Date(2022, 5, 5), .balco = NaoListada, .debito = "10.00", .detalhes = alteracao()});
    // April has to run first: it stores the row that May is compared with. May then opens at
    // 50.00, adds 10.00 and closes at 60.00.
    executaMes(4);
    executaMes(5);
    EXPECT_EQ(linhas(Tabela, "05"),
              std::vector<std::string>{"6291|10101|1010101|10|301|0010|2001|33903000|005|2200001|2022-05-02|123/2022|1|"
                                       "522191900|50.00|D|0.00|10.00|60.00|D"});
    EXPECT_EQ(tela.memo(), std::vector<std::string>{}) << "the town hall's own April row is the one compared";
}

// A change without its act is reported but not dropped: each missing field gives a line in the
// entry's block and another with the type's prefix, and the row is stored with an empty date, ten
// zeros as the number and 0 as the kind.
TEST_F(AlteracaoDotacaoOrcamentariaTest, AtoSemNumeroTipoOuDataListadoEGravadoComOsValoresDeFalta)
{
    auto detalhes = alteracao();
    detalhes.resize(9);  // no act
    // posta returns the control number of the entry, which the memo must quote so that the entry
    // can be found in the diary.
    const std::string controle =
        posta({.data = Date(2022, 5, 2), .balco = NaoListada, .debito = "3.00", .detalhes = detalhes});
    executaMes(5);
    EXPECT_EQ(
        tela.memo(),
        (std::vector<std::string>{
            Iguais, "ERRO TAG: (8)ALTERACAODOTACAOORCAMENTARIA", "", "",
            "TIPO DE LANÇAMENTO: LANÇAMENTO DE ROTINA MENSAL -- EVENTO: 1.02.01 -- GRUPO: 1 -- CONTROLE: " + controle,
            "HISTÓRICO: LANÇAMENTO DE TESTE", Hifens, "**Campo Data da Alteração (DATA_XML) não pode ser vazio",
            "**Campo Numero do Ato (NUMEROATO) não pode ser vazio", "**Campo Tipo do Ato (TIPOATO) não pode ser vazio",
            Iguais, Prefixo + "CAMPO \"DATA_XML\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
            Prefixo + "CAMPO \"NUMEROATO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
            Prefixo + "CAMPO \"TIPOATO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!"}));
    EXPECT_EQ(
        linhas(Tabela, "05"),
        std::vector<std::string>{"6291|10101|1010101|10|301|0010|2001|33903000|005|2200001||0000000000|0|522191900|"
                                 "0.00|D|0.00|3.00|3.00|D"});
    const std::vector<std::string> itensDoTipo = itensDoDocumento("AlteracaoDotacaoOrcamentaria");
    // Stops the test unless there is exactly one item, because the next check indexes the first.
    ASSERT_EQ(itensDoTipo.size(), 1u);
    EXPECT_NE(itensDoTipo[0].find(" Ato@Tipo=0 Ato/aux:Numero=0000000000 DataPublicacaoAto= ContaContabil="),
              std::string::npos)
        << itensDoTipo[0];
}

// A null group or code stands for a null diary column, and an empty memo text for no message at
// all.
struct CasoCodigo {
    const char* nome;
    const char* grupo;
    const char* desdobro;
    const char* gravado;  // "NULL" for none
    const char* memo;
};

class CodigoDaAlteracaoTest : public AlteracaoDotacaoOrcamentariaTest,
                              public testing::WithParamInterface<CasoCodigo> {};

// The written code comes from group and code together: 001 with 0099 gives 1100000, and 220 with
// 0001 gives 2200001. Nines and nulls give no code. A refused group is reported, yet its code is
// still stored.
TEST_P(CodigoDaAlteracaoTest, CodigoJuntadoConferidoPelasSuasPartes)
{
    const CasoCodigo& c = GetParam();
    // Group 999 is on the refused list on purpose: the empty memo of the case with nines proves
    // that the group is not checked when no code is written.
    regras->gruposInvalidos = {"220", "999"};
    posta(
        {.data = Date(2022, 5, 2), .balco = NaoListada, .debito = "3.00", .detalhes = alteracao(c.grupo, c.desdobro)});
    executaMes(5);
    // COALESCE turns a null into text that can be compared. The query has no filter, so it counts
    // on the table holding the single row of this case.
    EXPECT_EQ(texto("SELECT COALESCE(CODIGOAPLICACAO, 'NULL') FROM ADP_CCR_ALTERACAODOTACAO"), c.gravado);
    // Looks at the first character of the text, so an empty string gives an empty list and not a
    // list with one empty line.
    EXPECT_EQ(tela.memo(), *c.memo ? std::vector<std::string>{c.memo} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CodigoDaAlteracaoTest,
    testing::Values(CasoCodigo{"Grupo001EhTesouro", "001", "0099", "1100000", ""},
                    CasoCodigo{"GrupoRecusado", "220", "0001", "2200001",
                               "(8)ALTERAÇÃODOTAÇÃOORÇAMENTÁRIA - ERRO: GRUPO DO VINCULO 220INVÁLIDO PARA O AUDESP"},
                    CasoCodigo{"NovesSemCodigoNemConferencia", "999", "999", "NULL", ""},
                    CasoCodigo{"SemVinculoNoDiarioEhZeros", nullptr, nullptr, "NULL", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// The part of the message shared by the expected lines, with classification 33903000; the test
// below derives the variant for 33903900 from it.
const std::string Alteracao =
    "ORGÃO: 6291, UO: 10101, UE: 1010101, FUNÇÃO: 10, SUBFUNÇÃO: 301, PROGRAMA: 0010, AÇÃO: 2001, "
    "CLASSIFICAÇÃO: 33903000, FONTE DE RECURSO: 005, ";

// Provokes three kinds of message in one run: an inverted closing balance, an earlier stored
// balance that differs from the diary, and a diary balance with no earlier stored row. The listed
// account's lines carry no application code, and its inverted-balance line has no amount either.
TEST_F(AlteracaoDotacaoOrcamentariaTest, LinhasDeConsistenciaCompletasEDaContaListada)
{
    chaves("N", "N");
    // Credits alone on accounts of nature D close at -5.00 and -6.00, which is the inverted side.
    posta({.data = Date(2022, 5, 2), .balco = Listada, .credito = "5.00", .detalhes = alteracao()});
    posta({.data = Date(2022, 5, 2), .balco = NaoListada, .credito = "6.00", .detalhes = alteracao()});
    // April entries are posted but April is not run, so the diary has an earlier balance of 30.00
    // while the stored rows are left to the insert below. The 1.00 in May gives the same change a
    // movement in the month under test.
    posta({.data = Date(2022, 4, 2),
           .balco = Listada,
           .debito = "30.00",
           .detalhes = alteracao("220", "0001", "3.3.90.39.00")});
    posta({.data = Date(2022, 5, 3),
           .balco = Listada,
           .debito = "1.00",
           .detalhes = alteracao("220", "0001", "3.3.90.39.00")});
    // The same for the other account, but with no stored April row, so its 20.00 has nothing to be
    // compared with.
    posta({.data = Date(2022, 4, 2),
           .balco = NaoListada,
           .debito = "20.00",
           .detalhes = alteracao("220", "0001", "3.3.90.39.00")});
    posta({.data = Date(2022, 5, 3),
           .balco = NaoListada,
           .debito = "1.00",
           .detalhes = alteracao("220", "0001", "3.3.90.39.00")});
    // Stores 31.00 against the diary's 30.00, so that the two differ. No application code is
    // given, as the listed account has none when VINC_AUDESP is N.
    conexao().execute(
        "INSERT INTO ADP_CCR_ALTERACAODOTACAO (CODIGO, PK_ADP_CCR_ALTERACAODOTACAO, ENTIDADE_KOVA, "
        "ENTIDADE_AUDESP, MES, EXERC, ORGAO, UO, UE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, CLASSIFICACAO, "
        "FONTERECURSOS, DATAPUBLICACAOATO, NUMEROATO, TIPOATO, CONTACONTABIL, SALDOINICIAL, NATINICIAL, "
        "MOVIMENTOCREDITO, MOVIMENTODEBITO, SALDOFINAL, NATFINAL) VALUES (0, -1, 1, 6291, '04', '2022', 6291, "
        "10101, 1010101, '10', '301', '0010', '2001', '33903900', '005', '2022-05-02', '123/2022', '1', "
        "'522120100', 0, 'D', 0, 31, 31, 'D')");
    executaMes(5);
    const std::string ato = "DATA PUBL.: 2022-05-02, NUMERO DO ATO: 123/2022, TIPO DO ATO: 1, ";
    // The difference message writes "ATO.:" with a full stop where the others write "ATO:", so it
    // needs its own text.
    const std::string atoAnterior = "DATA PUBL.: 2022-05-02, NUMERO DO ATO.: 123/2022, TIPO DO ATO.: 1, ";
    const std::string contaListada = "CONTA CONTABIL: 522120100, ENTIDADE KOVA: 1";
    const std::string contaNaoListada = "CONTA CONTABIL: 522191900, ENTIDADE KOVA: 1";
    std::string alteracao39 = Alteracao;
    // Replaces the eight digits of the classification, as 3.3.90.39.00 becomes 33903900.
    alteracao39.replace(alteracao39.find("33903000"), 8, "33903900");
    // Sorting leaves the order of the lines unchecked, but the number of lines still counts,
    // including the ruler of 101 asterisks and the two empty lines.
    EXPECT_EQ(
        ordenadas(tela.memo()),
        ordenadas({"ALTERACAODOTACAOORCAMENTARIA(8): DOTAÇÃO >= " + Alteracao + ato + contaListada +
                       " COM SALDO FINAL INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
                   "ALTERACAODOTACAOORCAMENTARIA(8): DOTAÇÃO >= " + Alteracao + ato + "CODIGO APLICAÇÃO: 2200001, " +
                       contaNaoListada + " COM SALDO FINAL DE 6.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
                   "ALTERACAODOTACAOORCAMENTARIA(8): SALDO DO XML ANTERIOR (31.00) DIFERENTE DO SALDO DO DIÁRIO "
                   "(30.00) PARA A DOTAÇÃO >= " +
                       alteracao39 + atoAnterior + contaListada + "!",
                   "ALTERACAODOTACAOORCAMENTARIA(8): DOTAÇÃO >= " + alteracao39 + ato + "CODIGO APLICAÇÃO: 2200001, " +
                       contaNaoListada + " COM SALDO DE 20.00 E NÃO ENCONTRANDO NO XML ANTERIOR!",
                   std::string(101, '*'), "", ""}));
}

}  // namespace
}  // namespace audesp::teste
