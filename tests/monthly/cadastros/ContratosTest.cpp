// The initial contracts of the registrations document.

#include "CadastrosTeste.h"

namespace audesp::teste {
namespace {

// Being a plain pointer, it has to be wrapped in std::string before a "+", as two character
// pointers cannot be added.
const char* const Erro = "ERRO:CADASTRO DE CONTRATOS - COD:";

// Every test starts with supplier 501 registered, because contrato points to it unless told
// otherwise and a contract without a registered supplier is left out of the normal document.
class ContratosTest : public CadastrosTeste {
protected:
    void SetUp() override
    {
        CadastrosTeste::SetUp();
        contratado(501, {});
    }
    // Columns passed in replace the defaults or add to them. To leave a default out, pass it as an
    // empty db::Value: a supplier without a document needs INSMF given that way, or it keeps the
    // CNPJ.
    void contratado(std::int64_t codigo, db::Params colunas)
    {
        db::Params p{{"CODIF", codigo},
                     {"CODTIP", std::string("01")},
                     {"INSMF", std::string("12.345.678/0001-95")},
                     {"NOME", std::string("CONSTRUTORA ALFA LTDA")}};
        for (const auto& [nome, valor] : colunas.items()) p.set(nome, valor);
        insere("DESFOR", p);
    }
    // Contract 0012/22 of entity 1 with its first entry of the contract accounts on 9 May.
    void contrato(db::Params colunas, const std::string& codigo = "0012/22", std::optional<Date> uso = Date(2022, 5, 9),
                  const std::string& balco = "812310100", int ug = 1)
    {
        // ano sets ANO and both dates: 2022 gives a signature on 2 May 2022 and an end on 1 May
        // 2023. The code and the date of use do not follow it, so a test for another year has to
        // pass those itself.
        db::Params p{{"CODIGO", codigo},
                     {"ANO", std::to_string(ano)},
                     {"EMPRESA", std::int64_t{1}},
                     {"CODIF", std::int64_t{501}},
                     {"TIPOCO", std::string("3")},
                     {"MODALI", std::string("PREGÃO ELETRÔNICO")},
                     {"PROCLIC", std::string("12/2022")},
                     {"OBJETO", std::string("CONSTRUÇÃO DE ESCOLA")},
                     {"VALCON", Decimal::parse("1250000")},
                     {"DTASSI", Date(ano, 5, 2)},
                     {"VIGENF", Date(ano + 1, 5, 1)}};
        // Applied last, so a test can set ANO or a date against the value derived from ano.
        for (const auto& [nome, valor] : colunas.items()) p.set(nome, valor);
        insere("CONTRATOS", p);
        // Without a date the contract is registered but has no entry, which keeps it out of the
        // normal document while its amendments can still enter.
        if (uso) lancaNoDiario(*uso, {{"CONTRATO", codigo}, {"BALCO", balco}}, ug);
    }
    // Amendment 01 of the contract, dated 20 May.
    void termo(const std::string& contrato)
    {
        // The code A1 and the term 01 are fixed, so the helper is meant for one amendment per
        // test. It needs no diary entry; the date in May is enough for it to be written.
        insere("CONTRATOSADITAMENTO", {{"CODIGO", std::string("A1")},
                                       {"CONTRATO", contrato},
                                       {"TERMO", std::string("01")},
                                       {"DTLAN", Date(2022, 5, 20)},
                                       {"DESCRICAO", std::string("PRORROGAÇÃO")},
                                       {"VALOR", Decimal(0)}});
    }
    // Read when contrato is called, so a test must change it before that call.
    int ano = 2022;
};

TEST_F(ContratosTest, ContratoComOsElementosNaOrdem)
{
    contrato({{"CONTRATO_XML", std::string("CT-0012")}});
    gera();
    const auto doc = le();
    const xmlNode* item = unico(*doc, "ContratoInicial");
    ASSERT_NE(item, nullptr);
    // Compares the names as a sequence, so a child out of order fails just as a missing one does.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(item),
              (std::vector<std::string>{"Numero", "TipoContratacao", "IdentificacaoContratado", "NumeroProcessoNoOrgao",
                                        "Objeto", "DataAssinatura", "DataTermino", "ValorContratoInicial",
                                        "DespesaComLicitacao", "OperacaoCadastro"}));
    EXPECT_EQ(em(item, "Numero/gen:Numero"), "CT-0012") << "from 2022 on, the number of the entity files";
    EXPECT_EQ(em(item, "Numero/gen:Ano"), "2022");
    EXPECT_EQ(em(item, "TipoContratacao"), "3");
    // The supplier's 12.345.678/0001-95 is written as its 14 digits, without punctuation.
    EXPECT_EQ(em(item, "IdentificacaoContratado/gen:CNPJ/gen:Numero"), "12345678000195");
    // Comes from the contract's code, 0012/22 with its year widened to four digits, and not from
    // PROCLIC or CONTRATO_XML. PROCLIC is what fills NumeroLicitacao below.
    EXPECT_EQ(em(item, "NumeroProcessoNoOrgao"), "0012/2022");
    EXPECT_EQ(em(item, "Objeto"), "CONSTRUCAO DE ESCOLA");
    EXPECT_EQ(em(item, "DataAssinatura"), "2022-05-02");
    EXPECT_EQ(em(item, "DataTermino"), "2023-05-01");
    EXPECT_EQ(em(item, "ValorContratoInicial"), "1250000.00");
    EXPECT_EQ(em(item, "DespesaComLicitacao/aux:CodigoComLicitacao"), "7");
    EXPECT_EQ(em(item, "DespesaComLicitacao/aux:NumeroLicitacao"), "12/2022");
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
}

// A null modali or proclic is stored as NULL. semLicitacao and comLicitacao hold the expected code
// for one element and the absent marker for the other; both are absent when a bidding modality
// comes without its number.
struct CasoModalidade {
    const char* nome;
    const char* modali;
    const char* proclic;
    const char* semLicitacao;
    const char* comLicitacao;
    std::vector<std::string> memo;
};

class ModalidadeTest : public ContratosTest, public testing::WithParamInterface<CasoModalidade> {};

TEST_P(ModalidadeTest, CodigoDaModalidade)
{
    const CasoModalidade& c = GetParam();
    contrato({{"MODALI", c.modali ? db::Value{std::string(c.modali)} : db::Value{}},
              {"PROCLIC", c.proclic ? db::Value{std::string(c.proclic)} : db::Value{}}});
    gera();
    const auto doc = le();
    const xmlNode* item = unico(*doc, "ContratoInicial");
    ASSERT_NE(item, nullptr);
    // Both elements are read in every case, so a code written in the wrong one, or in both, is
    // caught.
    EXPECT_EQ(em(item, "DespesaSemLicitacao"), c.semLicitacao);
    EXPECT_EQ(em(item, "DespesaComLicitacao/aux:CodigoComLicitacao"), c.comLicitacao);
    EXPECT_EQ(tela.memo(), c.memo);
}

// The same text as the marker that em returns for a missing element.
const char* const Nenhum = "(ausente)";

// A PROCLIC with only a blank counts as missing: the pregão is then reported and neither element
// is written. CREDENCIAMENTO, which has a number, falls to code 0 of the element with bidding,
// while OUTROS and a null modality, which have none, give 9 in the other. Longer texts such as
// "DISPENSA ART. 24" and "CONCORRÊNCIA PÚBLICA" are still recognised.
const CasoModalidade CasosModalidade[] = {
    {"PregaoEletronico", "PREGÃO ELETRÔNICO", "7/2022", Nenhum, "7", {}},
    {"PregaoSemNumeroDeLicitacao",
     "Pregão Eletrônico",
     " ",
     Nenhum,
     Nenhum,
     {std::string(Erro) + "0012/2022 SEM INFORMAÇÃO DO NÚMERO DE LICITAÇÃO"}},
    {"Convite", "CONVITE", "1/2022", Nenhum, "2", {}},
    {"Concurso", "CONCURSO", "1/2022", Nenhum, "1", {}},
    {"Concorrencia", "CONCORRÊNCIA PÚBLICA", "1/2022", Nenhum, "4", {}},
    {"TomadaDePrecos", "TOMADA DE PREÇOS", "1/2022", Nenhum, "3", {}},
    {"Leilao", "LEILÃO", "1/2022", Nenhum, "11", {}},
    {"Bec", "BEC - BOLSA ELETRÔNICA", "1/2022", Nenhum, "8", {}},
    {"OutraModalidadeComLicitacaoEhZero", "CREDENCIAMENTO", "1/2022", Nenhum, "0", {}},
    {"Inexigibilidade", "INEXIGIBILIDADE", nullptr, "6", Nenhum, {}},
    {"DispensaPorArtigo", "DISPENSA ART. 24", nullptr, "5", Nenhum, {}},
    {"Outros", "OUTROS", nullptr, "9", Nenhum, {}},
    {"SemModalidade", nullptr, nullptr, "9", Nenhum, {}},
};

INSTANTIATE_TEST_SUITE_P(Casos, ModalidadeTest, testing::ValuesIn(CasosModalidade),
                         [](const testing::TestParamInfo<CasoModalidade>& info) {
                             return std::string(info.param.nome);
                         });

TEST_F(ContratosTest, AntesDe2022ONumeroEOProcessoVemDoCodigoDoContrato)
{
    // The year has to be changed in three places that do not follow one another: the rows that
    // contrato inserts, the MEXER column of CADCLI and the exercise held by apurado.
    ano = 2021;
    conexao().execute("UPDATE CADCLI SET MEXER = '2021'");
    apurado.exercicio = 2021;
    // CONTRATO_XML is filled on purpose, to show that it is ignored for 2021. The use date is
    // passed because the default one lies in 2022.
    contrato({{"CONTRATO_XML", std::string("CT-0012")}}, "0012/98", Date(2021, 5, 9));
    gera();
    const auto doc = le();
    const xmlNode* item = unico(*doc, "ContratoInicial");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(em(item, "Numero/gen:Numero"), "0012");
    EXPECT_EQ(em(item, "NumeroProcessoNoOrgao"), "0012/1998") << "the last four of 0012/98 as number and year";
    EXPECT_EQ(em(item, "DespesaComLicitacao/aux:NumeroLicitacao"), "12/2022");

    // Only this flag changes between the two runs, on the same rows. The process then takes 2021,
    // the contract's own year, in place of the 1998 read from the code 0012/98.
    apurado.carregaXml = true;
    gera();
    const auto comArquivos = le();
    EXPECT_EQ(em(unico(*comArquivos, "ContratoInicial"), "NumeroProcessoNoOrgao"), "0012/2021")
        << "a client loading entity files follows the rule of 2022";
}

// Missing dates were once written as 1899-12-30 without a word.
TEST_F(ContratosTest, DatasDoContratoConferidas)
{
    // The two contracts cover the two ways a date can fail. A missing one is reported and its
    // element left out, while one that is present but out of range is reported and written as it
    // stands.
    contrato({{"DTASSI", db::Value{}}, {"VIGENF", db::Value{}}}, "0012/22");
    contrato({{"VIGENF", Date(2051, 12, 31)}}, "0013/22");
    gera();
    // The order matters in this comparison: messages follow the contracts, and within one contract
    // the signature comes before the end date.
    EXPECT_EQ(tela.memo(), (std::vector<std::string>{
                               std::string(Erro) + "0012/2022 SEM A DATA DE ASSINATURA",
                               std::string(Erro) + "0012/2022 SEM A DATA DE VIGÊNCIA FINAL",
                               std::string(Erro) + "0013/2022 COM A DATA DE VIGÊNCIA FINAL \"31/12/2051\" INVÁLIDA"}));
    EXPECT_EQ(tela.linhas()[6].status, StatusArquivo::Erro);
    const auto doc = le();
    const auto lista = itens(*doc, "ContratoInicial");
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(em(lista[0], "DataAssinatura"), "(ausente)");
    EXPECT_EQ(em(lista[0], "DataTermino"), "(ausente)");
    EXPECT_EQ(em(lista[1], "DataTermino"), "2051-12-31") << "reported and still written";
}

// The number of the suite's code, as the court's contract number takes it: the part before the "/"
// (once its first four characters, so that 12/2022 went as 12/2).
struct CasoCodigo {
    const char* nome;
    const char* codigo;
    const char* numero;
    const char* processo;
    // When false, the number is still written as it was found; the only difference is the message.
    bool naForma;
};

class CodigoDoContratoTest : public ContratosTest, public testing::WithParamInterface<CasoCodigo> {};

TEST_P(CodigoDoContratoTest, NumeroAntesDaBarra)
{
    const CasoCodigo& c = GetParam();
    contrato({}, c.codigo);
    gera();
    const auto doc = le();
    const xmlNode* item = unico(*doc, "ContratoInicial");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(em(item, "Numero/gen:Numero"), c.numero);
    EXPECT_EQ(em(item, "NumeroProcessoNoOrgao"), c.processo);
    // The message quotes the code exactly as registered, "12.5/22" for instance, while the process
    // number shows it as 12.5/2022.
    EXPECT_EQ(tela.memo(), c.naForma ? std::vector<std::string>{}
                                     : std::vector<std::string>{std::string(Erro) + c.codigo +
                                                                " FORA DO FORMATO NÚMERO/ANO (O NÚMERO DEVE TER DE 1 "
                                                                "A 12 LETRAS, DÍGITOS OU HÍFENS)"});
}

// The accepted length ends at 12 characters: 123456789012 passes and 1234567890123 is reported.
// Letters and hyphens pass, a dot does not. Without a slash the whole code is the number and the
// year is the contract's, so CT12 gives CT12/2022; with nothing before the slash the number is
// empty.
const CasoCodigo CasosCodigo[] = {
    {"AnoDeDoisDigitos", "0012/22", "0012", "0012/2022", true},
    {"AnoDeQuatroDigitos", "3001/2022", "3001", "3001/2022", true},
    {"NumeroCurto", "12/2022", "12", "12/2022", true},
    {"NumeroComLetrasEHifen", "CT-12/22", "CT-12", "CT-12/2022", true},
    {"NumeroDeDozeCaracteres", "123456789012/22", "123456789012", "123456789012/2022", true},
    {"NumeroDeTrezeCaracteres", "1234567890123/22", "1234567890123", "1234567890123/2022", false},
    {"SemBarra", "CT12", "CT12", "CT12/2022", false},
    {"NumeroComPonto", "12.5/22", "12.5", "12.5/2022", false},
    {"SemNumeroAntesDaBarra", "/22", "", "/2022", false},
};

INSTANTIATE_TEST_SUITE_P(Casos, CodigoDoContratoTest, testing::ValuesIn(CasosCodigo),
                         [](const testing::TestParamInfo<CasoCodigo>& info) { return std::string(info.param.nome); });

// The same code CT12 is reported in the case SemBarra. Here CONTRATO_XML supplies the number, so
// the form of the code no longer matters.
TEST_F(ContratosTest, ComONumeroDosArquivosDaEntidadeOCodigoNaoEhConferido)
{
    contrato({{"CONTRATO_XML", std::string("CT-12")}}, "CT12");
    gera();
    const auto doc = le();
    EXPECT_EQ(em(unico(*doc, "ContratoInicial"), "Numero/gen:Numero"), "CT-12");
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
}

// The commitment's history, the contract and its amendment name the contract 3001/2022 by one number
// (the history once wrote 3001/2, the contract 3001).
TEST_F(ContratosTest, HistoricoContratoETermoLevamOMesmoNumero)
{
    // The commitment below refers to FICHA 10, which only this call registers.
    cadastraFicha();
    contrato({}, "3001/2022");
    insere("DESPES", {{"PKEMP", std::int64_t{1}},
                      {"FICHA", std::int64_t{10}},
                      {"NEMPG", std::string("40")},
                      {"TPEM", std::string("OR")},
                      {"DATAE", Date(2022, 5, 12)},
                      {"VADEM", Decimal(100)},
                      {"CONTRATO", std::string("3001/2022")},
                      {"PRODU", std::string("AQUISIÇÃO DE MATERIAL DE CONSUMO")}});
    termo("3001/2022");
    gera();
    const auto doc = le();
    // The three numbers start from different rows, in DESPES, CONTRATOS and CONTRATOSADITAMENTO,
    // each holding the full code 3001/2022. A change in how the code is cut has to reach all
    // three.
    EXPECT_EQ(em(unico(*doc, "HistoricoEmpenho"), "NumeroContrato/gen:Numero"), "3001");
    EXPECT_EQ(em(unico(*doc, "ContratoInicial"), "Numero/gen:Numero"), "3001");
    EXPECT_EQ(em(unico(*doc, "TermosAditivosContrato"), "NumeroContrato/gen:Numero"), "3001");
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
}

TEST_F(ContratosTest, TermoDeUmContratoForaDoFormatoVaiAoLogErros)
{
    // Left without an entry so that the contract itself is not written or checked. Otherwise it
    // would add its own message and the memo would no longer hold just the amendment's.
    contrato({}, "CT12", std::nullopt);
    termo("CT12");
    gera();
    const auto doc = le();
    EXPECT_EQ(em(unico(*doc, "TermosAditivosContrato"), "NumeroContrato/gen:Numero"), "CT12");
    EXPECT_EQ(tela.memo(), std::vector<std::string>{std::string(Erro) +
                                                    "CT12 NO TERMO ADITIVO 01 FORA DO FORMATO NÚMERO/ANO (O NÚMERO "
                                                    "DEVE TER DE 1 A 12 LETRAS, DÍGITOS OU HÍFENS)"});
}

TEST_F(ContratosTest, ContratadoEstrangeiroOuSemDocumento)
{
    // The foreign mark decides over the type: with CODTIP 03 and ESTRANGEIRO "S" the item gets
    // Tipo 10. Supplier 503, national and of type 02, gets Tipo 03. Both need INSMF emptied, or
    // the default CNPJ would be used for them.
    contratado(502, {{"CODTIP", std::string("03")},
                     {"ESTRANGEIRO", std::string("S")},
                     {"ESTRANGEIRO_DOC", std::string("PASS-77")},
                     {"INSMF", db::Value{}}});
    contratado(503, {{"CODTIP", std::string("02")}, {"INSMF", db::Value{}}});
    contrato({{"CODIF", std::int64_t{502}}}, "0012/22");
    contrato({{"CODIF", std::int64_t{503}}}, "0013/22");
    gera();
    const auto doc = le();
    const auto lista = itens(*doc, "ContratoInicial");
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(em(lista[0], "IdentificacaoContratado/gen:IdentificacaoEspecial/@Tipo"), "10");
    // PASS-77 has letters and a hyphen, so it is reported, yet it is written unchanged.
    EXPECT_EQ(em(lista[0], "IdentificacaoContratado/gen:IdentificacaoEspecial/gen:Numero"), "PASS-77");
    EXPECT_EQ(em(lista[1], "IdentificacaoContratado/gen:IdentificacaoEspecial/@Tipo"), "03");
    EXPECT_EQ(em(lista[1], "IdentificacaoContratado/gen:IdentificacaoEspecial/gen:Numero"), "503")
        << "without a document, the contract's supplier code";
    EXPECT_EQ(tela.memo(), std::vector<std::string>{std::string(Erro) +
                                                    "0012/2022 COM O DOCUMENTO ESTRANGEIRO DO CONTRATADO "
                                                    "INVÁLIDO(PASS-77) - O TRIBUNAL SÓ ACEITA DE 1 A 20 DÍGITOS"})
        << "the court's special identification takes digits only";
}

// Every contract after the first fails at least one condition of the normal document, and 0012/22
// alone meets them all. The last one is prepared for the resend that follows.
TEST_F(ContratosTest, SoEntraOContratoDoExercicioComOPrimeiroLancamentoDeContratosNoMes)
{
    contrato({}, "0012/22");
    contrato({}, "0013/22", Date(2022, 5, 9), "712310100");     // not a contract account
    contrato({}, "0014/22", Date(2022, 5, 9), "812310100", 2);  // entry of another UG
    contrato({{"ANO", std::string("2021")}}, "0015/21");        // another exercise
    contrato({}, "0016/22", Date(2022, 4, 9));                  // first entry in April
    // A second entry, now in May, for the contract first used on 9 April. It shows that an entry
    // in the month does not count when an earlier one exists.
    lancaNoDiario(Date(2022, 5, 9), {{"CONTRATO", std::string("0016/22")}, {"BALCO", std::string("812310100")}});
    contrato({{"CODIF", std::int64_t{999}}}, "0017/22");  // no supplier registered
    // Marked for resend in month 5, with no diary entry, another year and an unregistered
    // supplier, so the normal document has no ground to take it.
    contrato({{"ANO", std::string("1969")},
              {"REENVIO", std::string("5")},
              {"TIPOREENVIO", std::string("INCLUSAO")},
              {"CODIF", std::int64_t{999}}},
             "0018/69", std::nullopt);
    gera();
    std::vector<std::string> numeros;
    {
        const auto doc = le();
        // The numbers are copied into strings, so they outlive the document, which is released at
        // the end of this block.
        for (const xmlNode* item : itens(*doc, "ContratoInicial")) numeros.push_back(em(item, "Numero/gen:Numero"));
    }
    EXPECT_EQ(numeros, std::vector<std::string>{"0012"});

    // The resend goes by the marks alone: 0018/69 enters although supplier 999 is not registered,
    // the same lack that kept 0017/22 out of the normal document. Its year 1969 is reported as
    // invalid and written all the same.
    gera(true);
    const auto reenvio = le(true);
    EXPECT_EQ(em(unico(*reenvio, "ContratoInicial"), "Numero/gen:Ano"), "1969") << "the resend takes any supplier";
    EXPECT_EQ(tela.memo(), std::vector<std::string>{std::string(Erro) + "0018/1969 COM O ANO DO CONTRATO INVÁLIDO"});
}

}  // namespace
}  // namespace audesp::teste
