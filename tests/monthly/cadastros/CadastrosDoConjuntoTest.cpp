// The consolidated package: the registrations loaded from the other entities' files for the month,
// appended kind by kind after the entity's own.

#include "CadastrosTeste.h"

namespace audesp::teste {
namespace {

// Starts from a consolidated package in which the entity already has registrations of its own.
// Loaded ones come after those, so the tests tell them apart by position: index 1 is the first
// loaded item where the entity has one, and index 2 for the creditors, where it has two.
class CadastrosDoConjuntoTest : public CadastrosTeste {
protected:
    // The base setup goes first, because the package and the registrations are written into the
    // environment it prepares.
    void SetUp() override
    {
        CadastrosTeste::SetUp();
        pacote(1);
        cadastraUmDeCada();
    }
    // Inserts one registration as if it had been loaded from another entity's file. The columns
    // are taken by value since the helper adds the common ones to its own copy.
    void carregado(const std::string& tabela, db::Params colunas, const std::string& mes = "05")
    {
        // Rows of the same table get the same -1, so the insert relies on the database not keeping
        // it as a unique key.
        colunas.set("CODIGO", std::int64_t{-1});
        colunas.set("MES", mes);
        // Filled in only when absent, so that a row which brings ALTERACAO keeps it.
        if (!colunas.find("OPERACAO")) colunas.set("OPERACAO", std::string("INCLUSAO"));
        insere(tabela, colunas);
    }
    // An empty literal gives an empty text and not a null, which is how the cases below express a
    // column that is present but blank.
    static db::Value t(const char* texto) { return db::Value{std::string(texto)}; }
};

// Loads rows of several kinds and generates once. Some rows are meant to be left out, reported or
// written without certain elements, so the expected list shows both what is added and what is not.
TEST_F(CadastrosDoConjuntoTest, CadastrosCarregadosDoMesVemDepoisDosDaEntidade)
{
    // Same code as one the entity already writes, 220 and 0001, so it must not appear a second
    // time.
    carregado("ADP_CAD_APLICACAO", {{"FIXO", t("220")}, {"VARIAVEL", t("0001")}, {"NOME", t("IGUAL AO DA ENTIDADE")}});
    carregado("ADP_CAD_APLICACAO", {{"FIXO", t("264")},
                                    {"VARIAVEL", t("2002")},
                                    {"FUNDEB", t("S")},
                                    {"NOME", t("FUNDEB DA CAMARA")},
                                    {"OPERACAO", t("ALTERACAO")}});
    // Differs from the others by its month, 04. The document has two CodigoAplicacao items, the
    // entity's and the 264 one, so April stays out.
    carregado("ADP_CAD_APLICACAO", {{"FIXO", t("110")}, {"VARIAVEL", t("0000")}, {"NOME", t("DE ABRIL")}}, "04");
    // The blank check digit of the branch must leave out its element rather than write an empty
    // one.
    carregado("ADP_CAD_BANCARIO", {{"CODIGOBANCO", t("104")},
                                   {"CODIGOAGENCIA", t("00456")},
                                   {"DVCODIGOAGENCIA", t(" ")},
                                   {"NOMEAGENCIA", t("AGENCIA SUL")},
                                   {"CONTACORRENTE", t("778899")},
                                   {"DVCONTACORRENTE", t("0")},
                                   {"TIPOCONTACORRENTE", t("1")},
                                   {"NOMECONTACORRENTE", t("CAMARA")}});
    // Type 02 must come out as a CPF. The empty BAIRRO tests that one blank part drops its own
    // element while the rest of the address is kept.
    carregado("ADP_CAD_FORNECEDOR", {{"TIPO", t("02")},
                                     {"NUMERO", t("52998224725")},
                                     {"NOME", t("JOAO DA SILVA")},
                                     {"LOGRADOURO", t("RUA A 1")},
                                     {"BAIRRO", t("")},
                                     {"CIDADE", t("CAMPINAS")},
                                     {"UF", t("SP")},
                                     {"CEP", t("13010-000")}});
    // Stored among the suppliers, but type 09 must be written as an InscricaoGenerica. That is why
    // the document has three creditors, the entity's two and the CPF, and not four.
    carregado("ADP_CAD_FORNECEDOR", {{"TIPO", t("09")}, {"NUMERO", t("G1")}, {"NOME", t("INSCRICAO GENERICA")}});
    // where the loader keeps the generic registrations of an entity's file
    carregado(
        "ADP_CAD_GENERICA",
        {{"TIPO", t("04")}, {"NUMERO", t("G2")}, {"NOME", t("CARREGADA PELO LEITOR")}, {"OPERACAO", t("ALTERACAO")}});
    carregado("ADP_CAD_GENERICA", {{"TIPO", t("09")}, {"NUMERO", t("G3")}, {"NOME", t("DE ABRIL")}}, "04");
    carregado("ADP_CAD_HISTORICO", {{"NUMERO", t("500")},
                                    {"ANO", t("2022")},
                                    {"UO", t("10")},
                                    {"UE", t("20")},
                                    {"NUMEROCONTRATO", t("")},
                                    {"HISTORICO", t("HISTORICO DA CAMARA")}});
    // The unit X is not a number, which must give one line in the log. The row is still written:
    // the list holds three HistoricoEmpenho items, the entity's, 500 and this one.
    carregado("ADP_CAD_HISTORICO", {{"NUMERO", t("501")},
                                    {"ANO", t("2022")},
                                    {"UO", t("X")},
                                    {"UE", t("20")},
                                    {"HISTORICO", t("UNIDADE QUE NÃO É NÚMERO")}});
    carregado("ADP_CAD_CONVENIOINICIAL", {{"NUMEROCONVENIO", t("9/2022")},
                                          {"ANOCONVENIO", t("2022")},
                                          {"TIPOCONVENIO", t("5")},
                                          {"ORGAOCONCEDENTE", t("UNIAO")},
                                          {"TIPODOCUMENTO", t("04")},
                                          {"NUMERODOCUMENTO", t("ABC")},
                                          {"TIPOLEGISLACAO", t("1")},
                                          {"NUMEROLEGISLACAO", t("1/2020")},
                                          {"NUMEROPROCESSOORGAO", t("3/2022")},
                                          {"DATAASSINATURA", t("2022-05-01")},
                                          {"DATATERMINO", t("2023-05-01")},
                                          {"OBJETO", t("MERENDA")},
                                          {"VALOR", Decimal::parse("10.5")}});
    // This row says nothing of a bidding process, and the checks expect neither of the two expense
    // elements in the contract.
    carregado("ADP_CAD_CONTRATOINICIAL", {{"NUMEROCONTRATO", t("0007")},
                                          {"ANOCONTRATO", t("2022")},
                                          {"TIPOCONTRATACAO", t("2")},
                                          {"TIPODOCUMENTO", t("01")},
                                          {"NUMERODOCUMENTO", t("12345678000195")},
                                          {"NUMEROPROCESSOORGAO", t("0007/2022")},
                                          {"OBJETO", t("LIMPEZA")},
                                          {"DATAASSINATURA", t("2022-05-02")},
                                          {"DATATERMINO", t("2022-12-31")},
                                          {"VALCON", Decimal(99)}});
    carregado("ADP_CAD_ADCONVENIO", {{"NUMEROTERMO", t("1")},
                                     {"ANOEMISSAO", t("2022")},
                                     {"NUMEROCONVENIO", t("9/2022")},
                                     {"ANOCONVENIO", t("2022")},
                                     {"DESCRICAOALTERACAO", t("PRAZO")},
                                     {"DATAASSINATURA", t("2022-05-10")},
                                     {"VALOR", Decimal(0)}});
    // In this table the contract's number is held in NUMEROCONVENIO, and the test expects it in
    // the NumeroContrato element.
    carregado("ADP_CAD_ADCONTRATO", {{"NUMEROTERMO", t("2")},
                                     {"ANOEMISSAO", t("2022")},
                                     {"NUMEROCONVENIO", t("CT/7")},
                                     {"ANOCONVENIO", t("2022")},
                                     {"DESCRICAOALTERACAO", t("VALOR")},
                                     {"DATAASSINATURA", t("2022-05-11")},
                                     {"VALOR", Decimal(5)}});
    gera();
    const auto doc = le();
    // Items are grouped by kind, with the entity's own before the loaded ones. The two
    // InscricaoGenerica items come from different tables: G1 from the suppliers and G2 from the
    // generic registrations.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(doc->caminho("ListaCadastros")),
              (std::vector<std::string>{"CodigoAplicacao",         "CodigoAplicacao",         "DomicilioBancario",
                                        "DomicilioBancario",       "CredorFornecedorDevedor", "CredorFornecedorDevedor",
                                        "CredorFornecedorDevedor", "InscricaoGenerica",       "InscricaoGenerica",
                                        "HistoricoEmpenho",        "HistoricoEmpenho",        "HistoricoEmpenho",
                                        "ConvenioInicial",         "ConvenioInicial",         "TermosAditivosConvenio",
                                        "TermosAditivosConvenio",  "ContratoInicial",         "ContratoInicial",
                                        "TermosAditivosContrato",  "TermosAditivosContrato"}))
        << "the order of the document's declaration";
    // The whole log is compared, so the other loaded rows must not add a line of their own.
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{
                  "ERRO: MÓDULO CONTAS- EMPENHO - 501/2022->ERRO: HISTÓRICO INVÁLIDO -> UNIDADE QUE NÃO É NÚMERO"});

    const auto aplicacoes = itens(*doc, "CodigoAplicacao");
    EXPECT_EQ(em(aplicacoes[1], "CodigoAplicacaoFixoFUNDEB"), "264") << "the code the entity wrote is not repeated";
    EXPECT_EQ(em(aplicacoes[1], "OperacaoCadastro"), "ALTERACAO");

    // The node belongs to doc and is valid only while doc is held.
    const xmlNode* banco = itens(*doc, "DomicilioBancario")[1];
    EXPECT_EQ(em(banco, "DVCodigoAgencia"), "(ausente)");
    EXPECT_EQ(em(banco, "ContaCorrente"), "778899");

    const xmlNode* credor = itens(*doc, "CredorFornecedorDevedor")[2];  // after the entity's 501 and 502
    EXPECT_EQ(em(credor, "Identificacao/gen:CPF/gen:Numero"), "52998224725");
    // The list is compared in order, and the missing gen:Bairro is the empty column of the loaded
    // row.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(LeituraXml::filho(credor, "Endereco")),
              (std::vector<std::string>{"gen:Logradouro", "gen:Cidade", "gen:UF", "gen:CEP"}));
    EXPECT_EQ(em(credor, "Fornecimento"), "(ausente)");
    const auto genericas = itens(*doc, "InscricaoGenerica");
    ASSERT_EQ(genericas.size(), 2u) << "April's generic registration stays out";
    EXPECT_EQ(em(genericas[0], "InscricaoGenerica/gen:Numero"), "G1");
    EXPECT_EQ(em(genericas[1], "InscricaoGenerica/@Tipo"), "04") << "a loaded generic registration keeps its kind";
    EXPECT_EQ(em(genericas[1], "InscricaoGenerica/gen:Numero"), "G2");
    EXPECT_EQ(em(genericas[1], "Nome"), "CARREGADA PELO LEITOR");
    EXPECT_EQ(em(genericas[1], "OperacaoCadastro"), "ALTERACAO");

    const xmlNode* historico = itens(*doc, "HistoricoEmpenho")[1];
    EXPECT_EQ(em(historico, "NumeroEmpenho/gen:Numero"), "500");
    EXPECT_EQ(em(historico, "NumeroContrato"), "(ausente)");
    EXPECT_EQ(em(historico, "UnidadeExecutora"), "20");

    const xmlNode* convenio = itens(*doc, "ConvenioInicial")[1];
    EXPECT_EQ(em(convenio, "Numero/gen:Numero"), "9/2022");
    EXPECT_EQ(em(convenio, "IdentificacaoFavorecido/gen:InscricaoGenerica/@Tipo"), "04");
    EXPECT_EQ(em(convenio, "DataTermino"), "2023-05-01");
    // Values are written with two decimals: 10.5 becomes 10.50 here, and the contract's 99 becomes
    // 99.00.
    EXPECT_EQ(em(convenio, "ValorConvenioInicial"), "10.50");

    const xmlNode* contrato = itens(*doc, "ContratoInicial")[1];
    EXPECT_EQ(em(contrato, "ValorContratoInicial"), "99.00");
    EXPECT_EQ(em(contrato, "DespesaSemLicitacao"), "(ausente)");
    EXPECT_EQ(em(contrato, "DespesaComLicitacao"), "(ausente)");

    // The reference to an agreement loses its slash, 9/2022 becoming 92022, while the agreement's
    // own number keeps it. The contract's CT/7 is written unchanged.
    EXPECT_EQ(em(itens(*doc, "TermosAditivosConvenio")[1], "NumeroConvenio/gen:Numero"), "92022");
    EXPECT_EQ(em(itens(*doc, "TermosAditivosContrato")[1], "NumeroContrato/gen:Numero"), "CT/7");
}

// Both loaded rows have the entity's code, 220 with 1, yet a match removes just one of them. The
// first, PRIMEIRO, goes, and SEGUNDO is written after the entity's item.
TEST_F(CadastrosDoConjuntoTest, SoOPrimeiroCodigoCarregadoIgualAoDaEntidadeSai)
{
    // Written as 1 and not 0001, so it matches the entity's code only when the two are compared as
    // numbers.
    carregado("ADP_CAD_APLICACAO", {{"FIXO", t("220")}, {"VARIAVEL", t("1")}, {"NOME", t("PRIMEIRO")}});
    carregado("ADP_CAD_APLICACAO", {{"FIXO", t("220")}, {"VARIAVEL", t("0001")}, {"NOME", t("SEGUNDO")}});
    gera();
    const auto doc = le();
    const auto aplicacoes = itens(*doc, "CodigoAplicacao");
    // Stops here on a wrong count, because the next line reads the second item.
    ASSERT_EQ(aplicacoes.size(), 2u);
    EXPECT_EQ(em(aplicacoes[1], "NomeCodigoAplicacao"), "SEGUNDO") << "the codes are compared as numbers";
}

// Generates the resend file, which must receive the loaded rows too. A single creditor is expected
// although the setup registers two for the entity, so the item found is the loaded one.
TEST_F(CadastrosDoConjuntoTest, ReenvioTambemAcrescentaOsCarregados)
{
    carregado("ADP_CAD_FORNECEDOR", {{"TIPO", t("03")}, {"NUMERO", t("12")}, {"NOME", t("CARREGADO")}});
    gera(true);
    const auto doc = le(true);
    const xmlNode* credor = unico(*doc, "CredorFornecedorDevedor");
    // Type 03 goes to IdentificacaoEspecial and keeps its type as an attribute, unlike type 02,
    // which is written as a CPF.
    EXPECT_EQ(em(credor, "Identificacao/gen:IdentificacaoEspecial/@Tipo"), "03");
    // With no address column at all, the whole Endereco element is left out instead of being
    // written empty.
    EXPECT_EQ(em(credor, "Endereco"), "(ausente)");
    // The resend is marked in the name itself, before the exercise and the month, so it differs
    // from the file of a normal run.
    EXPECT_EQ(arquivo(true).filename(), "BALANCETE-CONJUNTO_Reenvio_2022_05_Maio_Cadastros-Contabeis_A.XML");
}

}  // namespace
}  // namespace audesp::teste
