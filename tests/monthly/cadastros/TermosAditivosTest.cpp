// The amendments of agreements and contracts in the registrations document.

#include "CadastrosTeste.h"

namespace audesp::teste {
namespace {

// Holds one agreement and two contracts, the second of another entity, so that a test has to
// insert only the amendments it is about.
class TermosAditivosTest : public CadastrosTeste {
protected:
    void SetUp() override
    {
        CadastrosTeste::SetUp();
        // The document writes this number without its slash: 7/2022 is expected as 72022.
        insere("CADCONV", {{"CONVENIO", std::string("CV1")},
                           {"NUMCONV", std::string("7/2022")},
                           {"ANO", std::string("2022")},
                           {"EMPRESA", std::int64_t{1}}});
        // CONTRATO_XML replaces the code in the XML, while the memo lines still name the contract
        // by its code 0012/22.
        insere("CONTRATOS", {{"CODIGO", std::string("0012/22")},
                             {"ANO", std::string("2022")},
                             {"CONTRATO_XML", std::string("CT-0012")},
                             {"EMPRESA", std::int64_t{1}}});
        insere("CONTRATOS",
               {{"CODIGO", std::string("0013/22")}, {"ANO", std::string("2022")}, {"EMPRESA", std::int64_t{2}}});
    }
};

struct CasoTermo {
    const char* nome;
    bool convenio;
    // Null stands for a missing number: the element is then expected empty, not absent, and a memo
    // line reports it.
    const char* termo;
    const char* descricao;
    const char* data;  // YYYY-MM-DD; nullptr: none (dates are read in the test, after static start-up)
    // Also selects the document that is read back, and changes the expected operation from
    // INCLUSAO to ALTERACAO.
    bool reenvio;
    // NumeroTermo, AnoEmissao, number, year, DescricaoAlteracao, DataAssinatura, amount
    std::vector<std::string> valores;
    std::vector<std::string> memo;
};

class CasosDeTermoTest : public TermosAditivosTest, public testing::WithParamInterface<CasoTermo> {};

TEST_P(CasosDeTermoTest, ElementosEMemo)
{
    const CasoTermo& c = GetParam();
    // Null pointers become null columns here. The amount is given as 1234.5 and expected as
    // 1234.50, which checks the two fixed decimals.
    db::Params p{{"TERMO", c.termo ? db::Value{std::string(c.termo)} : db::Value{}},
                 {"DTLAN", c.data ? db::Value{Date::parse(c.data)} : db::Value{}},
                 {"DESCRICAO", c.descricao ? db::Value{std::string(c.descricao)} : db::Value{}},
                 {"VALOR", Decimal::parse("1234.5")}};
    // The mark is what lets an amendment without a date enter the document, as no month can be
    // read from it.
    if (c.reenvio) {
        p.set("REENVIO", std::string("5"));
        p.set("TIPOREENVIO", std::string("ALTERACAO"));
    }
    // The two tables link differently: an amendment of an agreement names the agreement in
    // CONVENIO, while one of a contract has a CODIGO of its own and names the contract in
    // CONTRATO.
    if (c.convenio) {
        p.set("CONVENIO", std::string("CV1"));
        insere("CADCONVADITAMENTO", p);
    } else {
        p.set("CODIGO", std::string("A1"));
        p.set("CONTRATO", std::string("0012/22"));
        insere("CONTRATOSADITAMENTO", p);
    }
    gera(c.reenvio);
    const std::string tag = c.convenio ? "TermosAditivosConvenio" : "TermosAditivosContrato";
    const std::string amparo = c.convenio ? "NumeroConvenio" : "NumeroContrato";
    const auto doc = le(c.reenvio);
    const xmlNode* item = unico(*doc, tag);
    ASSERT_NE(item, nullptr);
    // The third child, after NumeroTermo and AnoEmissao, must be the number of the agreement or
    // contract amended.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(item)[2], amparo);
    EXPECT_EQ((std::vector<std::string>{
                  em(item, "NumeroTermo"), em(item, "AnoEmissao"), em(item, amparo + "/gen:Numero"),
                  em(item, amparo + "/gen:Ano"), em(item, "DescricaoAlteracao"), em(item, "DataAssinatura"),
                  em(item, c.convenio ? "ValorTermoAditivoConvenio" : "ValorTermoAditivoContrato")}),
              c.valores);
    EXPECT_EQ(em(item, "OperacaoCadastro"), c.reenvio ? "ALTERACAO" : "INCLUSAO");
    EXPECT_EQ(tela.memo(), c.memo);
    // Agreements report on row 7 of the screen's list and contracts on row 8.
    EXPECT_EQ(tela.linhas()[c.convenio ? 7 : 8].status,
              c.memo.empty() ? StatusArquivo::Concluido : StatusArquivo::Erro);
}

// These prefixes are constant-initialised, so they are ready when the table below is built at
// start-up. They are wrapped in std::string there because two plain pointers cannot be joined with
// +.
const char* const DoConvenio = "ERRO:CADASTRO DE CONVÊNIOS - COD:7/2022";
const char* const DoContrato = "ERRO:CADASTRO DE CONTRATOS - COD:0012/22";

// The amendment number is cut to its first five characters: 0001234 becomes 00012. A null or blank
// description is written as NÃO INFORMADO, accents kept, while a given text loses its accents.
// Without a date the year is 0 and DataAssinatura is left out. These gaps leave the item in the
// document and add one memo line each.
const CasoTermo CasosTermo[] = {
    {"TermoDeConvenio",
     true,
     "01",
     "PRORROGAÇÃO DO PRAZO",
     "2022-05-20",
     false,
     {"01", "2022", "72022", "2022", "PRORROGACAO DO PRAZO", "2022-05-20", "1234.50"},
     {}},
    {"TermoDeContratoPeloNumeroDosArquivos",
     false,
     "02",
     "ACRÉSCIMO DE 25%",
     "2022-05-21",
     false,
     {"02", "2022", "CT-0012", "2022", "ACRESCIMO DE 25%", "2022-05-21", "1234.50"},
     {}},
    {"NumeroDoTermoCortadoEmCincoCaracteres",
     true,
     "0001234",
     "PRORROGAÇÃO",
     "2022-05-20",
     false,
     {"00012", "2022", "72022", "2022", "PRORROGACAO", "2022-05-20", "1234.50"},
     {}},
    {"ConvenioSemDescricao",
     true,
     "05",
     nullptr,
     "2022-05-20",
     false,
     {"05", "2022", "72022", "2022", "NÃO INFORMADO", "2022-05-20", "1234.50"},
     {std::string(DoConvenio) + " SEM DESCRIÇÃO DO TERMO ADITIVO DO CONVENIO."}},
    {"ContratoSemTermoNemDescricao",
     false,
     nullptr,
     nullptr,
     "2022-05-20",
     false,
     {"", "2022", "CT-0012", "2022", "NÃO INFORMADO", "2022-05-20", "1234.50"},
     {std::string(DoContrato) + " SEM O NÚMERO DO TERMO ADITIVO DO CONTRATO.",
      std::string(DoContrato) + " SEM DESCRIÇÃO DO TERMO ADITIVO DO CONTRATO."}},
    {"ContratoComDescricaoEmBranco",
     false,
     "03",
     "  ",
     "2022-05-20",
     false,
     {"03", "2022", "CT-0012", "2022", "NÃO INFORMADO", "2022-05-20", "1234.50"},
     {std::string(DoContrato) + " SEM DESCRIÇÃO DO TERMO ADITIVO DO CONTRATO."}},
    // A missing date once went to the court as 1899-12-30.
    {"ReenvioSemDataEhApontadoSemDataZero",
     false,
     "04",
     "SUPRESSÃO",
     nullptr,
     true,
     {"04", "0", "CT-0012", "2022", "SUPRESSAO", "(ausente)", "1234.50"},
     {std::string(DoContrato) + " SEM A DATA DE ASSINATURA DO TERMO ADITIVO DO CONTRATO."}},
};

INSTANTIATE_TEST_SUITE_P(Casos, CasosDeTermoTest, testing::ValuesIn(CasosTermo),
                         [](const testing::TestParamInfo<CasoTermo>& info) { return std::string(info.param.nome); });

TEST_F(TermosAditivosTest, SoEntraOTermoDatadoNoMesDaEntidade)
{
    // The code doubles as the amendment number, so the list read back tells which of the rows got
    // in.
    const auto termo = [&](const char* codigo, const char* contrato, const Date& data) {
        insere("CONTRATOSADITAMENTO", {{"CODIGO", std::string(codigo)},
                                       {"CONTRATO", std::string(contrato)},
                                       {"TERMO", std::string(codigo)},
                                       {"DTLAN", data},
                                       {"DESCRICAO", std::string("ALTERAÇÃO")}});
    };
    // The last day of May still belongs to the month; the next two rows miss it by one day and by
    // one year.
    termo("01", "0012/22", Date(2022, 5, 31));
    termo("02", "0012/22", Date(2022, 6, 1));
    termo("03", "0012/22", Date(2021, 5, 10));
    termo("04", "0013/22", Date(2022, 5, 10));  // contract of another entity
    gera();
    std::vector<std::string> termos;
    const auto doc = le();
    for (const xmlNode* item : itens(*doc, "TermosAditivosContrato")) termos.push_back(em(item, "NumeroTermo"));
    EXPECT_EQ(termos, std::vector<std::string>{"01"});
}

}  // namespace
}  // namespace audesp::teste
