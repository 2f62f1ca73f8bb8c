// The initial agreements of the registrations document.

#include "CadastrosTeste.h"

namespace audesp::teste {
namespace {

// This opens the expected memo lines below, both the notices and the error for an invalid type. It
// is a plain pointer, so the expectations join it to a std::string: adding two char pointers would
// not compile.
const char* const Aviso = "ERRO:CADASTRO DE CONVÊNIOS - COD:";

// Gives the tests a complete agreement that they spoil one column at a time. A test inserts its
// rows, runs gera() and reads the document back with le(), then compares the document, the memo
// and the list row of the agreements. Rows and settings have to be in place before gera(), which
// works from what it finds at that moment.
class ConveniosTest : public CadastrosTeste {
protected:
    void SetUp() override
    {
        // The override replaces the base set-up, so it is called here, ahead of the inserts;
        // without it the base preparation would not run.
        CadastrosTeste::SetUp();
        // Default favoured party of convenio(), through CODIF. Its document is stored with
        // punctuation and expected back as the digits 12345678000195.
        insere("DESFOR", {{"CODIF", std::int64_t{501}},
                          {"CODTIP", std::string("01")},
                          {"INSMF", std::string("12.345.678/0001-95")},
                          {"NOME", std::string("ASSOCIAÇÃO DE PAIS")}});
        // Default granting body, through CODIF_CONC. The accent in its name is there to be lost:
        // the document shows SAO PAULO.
        insere("DESFOR", {{"CODIF", std::int64_t{601}},
                          {"CODTIP", std::string("01")},
                          {"INSMF", std::string("46.379.400/0001-50")},
                          {"NOME", std::string("ESTADO DE SÃO PAULO")}});
    }
    // Agreement CV1 of entity 1 with a revenue entry on 3 May, with the columns given.
    void convenio(db::Params colunas, const std::string& codigo = "CV1", std::optional<Date> receita = Date(2022, 5, 3))
    {
        // As they stand, these defaults produce no memo line, so a notice in a test comes from the
        // columns that test changed. Keep that true when adding a column.
        db::Params p{{"CONVENIO", codigo},
                     {"NUMCONV", std::string("7/2022")},
                     {"ANO", std::string("2022")},
                     {"EMPRESA", std::int64_t{1}},
                     {"TIPO", std::string("7")},
                     {"DATA", Date(2022, 4, 20)},
                     {"DTVENC", Date(2023, 4, 19)},
                     {"VINGRUPO", std::string("220")},
                     {"LEGISLACAOTIPO", std::string("2")},
                     {"LEGISLACAONUM", std::string("1234/21")},
                     {"PROCESSO", std::string("45/98")},
                     {"ESPECIF", std::string("TRANSPORTE DOS ALUNOS DA ZONA RURAL")},
                     {"VALOR", Decimal::parse("15000.5")},
                     {"CODIF", std::int64_t{501}},
                     {"CODIF_CONC", std::int64_t{601}}};
        // Set after the defaults, so a given column replaces its default, a db::Value{} blanks it,
        // and a name not listed above, such as REENVIO, is added. Pass the agreement's code
        // through codigo and not here, because the revenue row below uses codigo.
        for (const auto& [nome, valor] : colunas.items()) p.set(nome, valor);
        insere("CADCONV", p);
        // With std::nullopt the agreement gets no revenue. Otherwise the entry number is the row
        // count plus one: 1 on an empty table, then 2, which keeps numbers distinct while no rows
        // are deleted.
        if (receita)
            insere("RECEIT", {{"NLANC", static_cast<std::int64_t>(conta("SELECT COUNT(*) FROM RECEIT") + 1)},
                              {"DTLAN", *receita},
                              {"VAREC", Decimal(1)},
                              {"CONVENIO", codigo}});
    }
};

TEST_F(ConveniosTest, ConvenioCompletoComOsElementosNaOrdem)
{
    convenio({});
    gera();
    const auto doc = le();
    const xmlNode* item = unico(*doc, "ConvenioInicial");
    ASSERT_NE(item, nullptr);
    // Comparing the whole list catches a missing, extra or swapped element, not just wrong
    // contents.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(item),
              (std::vector<std::string>{"Numero", "TipoConvenio", "OrgaoConcedente", "IdentificacaoFavorecido",
                                        "Legislacao", "NumeroProcessoNoOrgao", "DataAssinatura", "DataTermino",
                                        "Objeto", "ValorConvenioInicial", "OperacaoCadastro"}));
    // The slash of "7/2022" is dropped, giving 72022. The year is an element of its own; NUMCONV
    // and ANO both hold 2022 here, so this case does not tell which one supplies it.
    EXPECT_EQ(em(item, "Numero/gen:Numero"), "72022");
    EXPECT_EQ(em(item, "Numero/gen:Ano"), "2022");
    EXPECT_EQ(em(item, "TipoConvenio"), "9") << "type 7 is the court's 09, written without its zero";
    EXPECT_EQ(em(item, "OrgaoConcedente"), "ESTADO DE SAO PAULO");
    EXPECT_EQ(em(item, "IdentificacaoFavorecido/gen:CNPJ/@Tipo"), "01");
    EXPECT_EQ(em(item, "IdentificacaoFavorecido/gen:CNPJ/gen:Numero"), "12345678000195");
    EXPECT_EQ(em(item, "Legislacao/@Tipo"), "2");
    // Two-digit years gain their century: "1234/21" becomes 1234/2021, and the "45/98" of the
    // process number becomes 45/1998.
    EXPECT_EQ(em(item, "Legislacao/aux:Numero"), "1234/2021");
    EXPECT_EQ(em(item, "NumeroProcessoNoOrgao"), "45/1998");
    EXPECT_EQ(em(item, "DataAssinatura"), "2022-04-20");
    EXPECT_EQ(em(item, "DataTermino"), "2023-04-19");
    EXPECT_EQ(em(item, "Objeto"), "TRANSPORTE DOS ALUNOS DA ZONA RURAL");
    EXPECT_EQ(em(item, "ValorConvenioInicial"), "15000.50");
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
    // Rows count from zero and follow the order of processing: Descritor, CodigoAplicacao,
    // DomicilioBancario, CredorFornecedorDevedor and HistoricoEmpenho come first, so the
    // agreements are at 5. A kind added before them shifts this index throughout the tests.
    EXPECT_EQ(tela.linhas()[5].status, StatusArquivo::Concluido);
}

TEST_F(ConveniosTest, LinhaDosConveniosFicavaVerdeComAvisosNoMemo)
{
    convenio({}, "CV1");
    convenio({{"ESPECIF", std::string("OBRA")}}, "CV2");  // a description too short: a notice
    gera();
    ASSERT_FALSE(tela.memo().empty());
    const auto& linha = tela.linhas()[5];
    EXPECT_EQ(linha.status, StatusArquivo::Aviso) << "the memo holds lines about the agreements";
    // The expected count is taken from the written document, so the check still holds if the
    // agreement with the notice were left out of it.
    EXPECT_EQ(linha.registros, std::to_string(itens(*le(), "ConvenioInicial").size()))
        << "\"Regs.\" counts what the document holds";
}

// A missing date was once written as 1899-12-30; the notice of the memo is what reports it now.
TEST_F(ConveniosTest, ConvenioSemDadosSoTemAvisosENaoGravaDataZero)
{
    // Eight columns are spoiled, seven blanked and one cut to four letters, and each one yields a
    // pair of memo lines.
    convenio({{"NUMCONV", db::Value{}},
              {"DATA", db::Value{}},
              {"DTVENC", db::Value{}},
              {"VINGRUPO", db::Value{}},
              {"CODIF", db::Value{}},
              {"CODIF_CONC", db::Value{}},
              {"LEGISLACAOTIPO", db::Value{}},
              {"ESPECIF", std::string("OBRA")}});
    gera();
    const std::string solucao = "     Solução:ENTRE NO CADASTRO DE CONVÊNIO E ";
    // The comparison covers sixteen lines in sequence, so it fixes the order of the checks as well
    // as their wording. Moving a check in the generator breaks this test even when the texts stay
    // the same.
    EXPECT_EQ(tela.memo(), (std::vector<std::string>{
                               Aviso + std::string("CV1 SEM NÚMERO DO CONVÊNIO."),
                               solucao + "INFORME O NÚMERO DO CONVENIO P/ O CONVENIO DE COD:CV1",
                               Aviso + std::string("CV1 SEM DATA DO CONVÊNIO."),
                               solucao + "INFORME A DATA DO CONVENIO P/ O CONVENIO DE COD:CV1",
                               Aviso + std::string("CV1 SEM DATA DE VENCIMENTO."),
                               solucao + "INFORME A DATA DE VENCIMENTO P/ O CONVENIO DE COD:CV1",
                               Aviso + std::string("CV1 SEM GRUPO DE APLICAÇÃO."),
                               solucao + "INFORME O GRUPO DE APLICAÇÃO P/ O CONVENIO DE COD:CV1",
                               Aviso + std::string("CV1 SEM INFORMAÇÃO DO FAVORECIDO."),
                               solucao + "INFORME O ORGÃO FAVORECIDO P/ O CONVENIO DE COD:CV1",
                               Aviso + std::string("CV1 SEM INFORMAÇÃO DO ORGÃO CONCESSOR."),
                               solucao + "INFORME O ORGÃO CONCESSOR P/ O CONVENIO DE COD:CV1",
                               Aviso + std::string("CV1 SEM INFORMAÇÃO DO TIPO DE LEGISLAÇÃO."),
                               solucao + "INFORME O TIPO DE LEGISLAÇÃO P/ O CONVENIO DE COD:CV1",
                               Aviso + std::string("CV1 DESCRIÇÃO DO CONVENIO DEVE POSSUIR MAIS DE 5 CARACTERES."),
                               solucao + "ALTERE A DESCRIÇÃO DETALHANDO UM POUCO MAIS SOBRE CONVENIO DE COD:CV1"}));
    EXPECT_EQ(tela.linhas()[5].status, StatusArquivo::Aviso)
        << "notices mark the kind with a warning, never a green tick";
    const auto doc = le();
    // Notices do not drop the agreement: it is still written, with whatever could be filled in.
    const xmlNode* item = unico(*doc, "ConvenioInicial");
    ASSERT_NE(item, nullptr);
    // The date elements are left out altogether, which em() reports as "(ausente)". An element
    // that is present but empty gives "" instead, as with the invalid type further down.
    EXPECT_EQ(em(item, "DataAssinatura"), "(ausente)");
    EXPECT_EQ(em(item, "DataTermino"), "(ausente)");
    // A blank legislation type falls back to "0", and a blank favoured party to a special
    // identification of type 03.
    EXPECT_EQ(em(item, "Legislacao/@Tipo"), "0");
    EXPECT_EQ(em(item, "IdentificacaoFavorecido/gen:IdentificacaoEspecial/@Tipo"), "03");
}

TEST_F(ConveniosTest, ConvenioSemDescricao)
{
    // A blank description has its own notice and does not also raise the one about short
    // descriptions, hence a single pair of lines.
    convenio({{"ESPECIF", db::Value{}}});
    gera();
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{
                  Aviso + std::string("CV1 SEM DESCRIÇÃO DO CONVENIO."),
                  "     Solução:ENTRE NO CADASTRO DE CONVÊNIO E INFORME A DESCRIÇÃO P/ O CONVENIO DE COD:CV1"}));
}

TEST_F(ConveniosTest, TipoDeConvenioSemCodigoDoTribunalEhErro)
{
    convenio({{"TIPO", std::string("15")}});
    gera();
    // One line with no "Solução" after it, and the row turns to Erro where notices give Aviso.
    EXPECT_EQ(tela.memo(), std::vector<std::string>{Aviso + std::string("CV1 TIPO DE CONVÊNIO INFORMADO É INVÁLIDO.")});
    EXPECT_EQ(tela.linhas()[5].status, StatusArquivo::Erro);
    const auto doc = le();
    // The agreement is still written, with an empty type element.
    EXPECT_EQ(em(unico(*doc, "ConvenioInicial"), "TipoConvenio"), "");
}

TEST_F(ConveniosTest, NumeroComoGravadoQuandoOClienteUsaOsNumerosDosArquivos)
{
    convenio({});
    // The switch is on the client record. With 'S' the stored "7/2022" goes out unchanged, slash
    // included, instead of 72022.
    conexao().execute("UPDATE CADCLI SET ADP_CONV = 'S'");
    gera();
    const auto doc = le();
    EXPECT_EQ(em(unico(*doc, "ConvenioInicial"), "Numero/gen:Numero"), "7/2022");
}

// One row of the table below: the supplier's columns and the mode, then the element, type and
// number expected. A null insmf or docXml stands for a NULL column. The nome becomes part of the
// test's name, so it must be unique and hold just letters, digits and underscores.
struct CasoFavorecido {
    const char* nome;
    const char* insmf;
    const char* codtip;
    const char* docXml;
    bool carregaXml;
    const char* identificador;
    const char* tipo;
    const char* numero;
};

class FavorecidoTest : public ConveniosTest, public testing::WithParamInterface<CasoFavorecido> {};

TEST_P(FavorecidoTest, IdentificacaoPeloDocumento)
{
    const CasoFavorecido& c = GetParam();
    // The null pointers are tested first because building a std::string from one is undefined
    // behaviour.
    insere("DESFOR", {{"CODIF", std::int64_t{777}},
                      {"CODTIP", std::string(c.codtip)},
                      {"INSMF", c.insmf ? db::Value{std::string(c.insmf)} : db::Value{}},
                      {"DOC_XML", c.docXml ? db::Value{std::string(c.docXml)} : db::Value{}},
                      {"NOME", std::string("FAVORECIDO")}});
    // Supplier 777 replaces the default 501, so the identification comes from the row just
    // inserted.
    convenio({{"CODIF", std::int64_t{777}}});
    apurado.carregaXml = c.carregaXml;
    gera();
    const auto doc = le();
    const xmlNode* item = unico(*doc, "ConvenioInicial");
    ASSERT_NE(item, nullptr);
    const std::string caminho = std::string("IdentificacaoFavorecido/") + c.identificador;
    EXPECT_EQ(em(item, caminho + "/@Tipo"), c.tipo);
    EXPECT_EQ(em(item, caminho + "/gen:Numero"), c.numero);
}

// With carregaXml off, INSMF decides: ten or eleven digits give a CPF and NULL gives the
// supplier's code, 777. With it on, the cases of types 03 and 05 take DOC_XML and fall back to 777
// when it is NULL or blank; the INSMF "123" in one of them is ignored.
const CasoFavorecido CasosFavorecido[] = {
    {"CpfDeOnzeDigitos", "529.982.247-25", "02", nullptr, false, "gen:CPF", "02", "52998224725"},
    {"DocumentoDeDezDigitosEhCpf", "1234567890", "02", nullptr, false, "gen:CPF", "02", "1234567890"},
    {"SemDocumentoEhEspecialDoCodigo", nullptr, "02", nullptr, false, "gen:IdentificacaoEspecial", "03", "777"},
    {"ArquivosDeEntidadeTipoGenericoComDocumentoDoArquivo", nullptr, "05", "ABC-1", true, "gen:InscricaoGenerica", "05",
     "ABC-1"},
    {"ArquivosDeEntidadeTipoGenericoSemDocumentoDoArquivo", "123", "05", " ", true, "gen:InscricaoGenerica", "05",
     "777"},
    {"ArquivosDeEntidadeTipo03ComDocumentoDoArquivo", nullptr, "03", "X9", true, "gen:IdentificacaoEspecial", "03",
     "X9"},
    {"ArquivosDeEntidadeTipo03SemDocumentoDoArquivo", nullptr, "03", nullptr, true, "gen:IdentificacaoEspecial", "03",
     "777"},
};

INSTANTIATE_TEST_SUITE_P(Casos, FavorecidoTest, testing::ValuesIn(CasosFavorecido),
                         [](const testing::TestParamInfo<CasoFavorecido>& info) {
                             return std::string(info.param.nome);
                         });

TEST_F(ConveniosTest, SoEntraOConvenioMovimentadoPelaPrimeiraVezNoMes)
{
    convenio({}, "CV1");                // revenue in May
    convenio({}, "CV2", std::nullopt);  // a commitment in May
    insere("DESPES", {{"PKEMP", std::int64_t{1}},
                      {"FICHA", std::int64_t{10}},
                      {"NEMPG", std::string("1")},
                      {"TPEM", std::string("OR")},
                      {"DATAE", Date(2022, 5, 5)},
                      {"VADEM", Decimal(10)},
                      {"CONVENIO", std::string("CV2")}});
    convenio({}, "CV3", Date(2022, 4, 30));  // revenue in April and May
    insere("RECEIT", {{"NLANC", std::int64_t{99}},
                      {"DTLAN", Date(2022, 5, 9)},
                      {"VAREC", Decimal(1)},
                      {"CONVENIO", std::string("CV3")}});
    convenio({{"EMPRESA", std::int64_t{2}}}, "CV4");  // another entity
    // It has no movement at all, so the normal document skips it; its mark for month 5 brings it
    // into the resend document.
    convenio({{"REENVIO", std::string("5")}, {"TIPOREENVIO", std::string("ALTERACAO")}}, "CV5", std::nullopt);
    gera();
    gera(true);
    // CV1 and CV2 remain. CV3 already moved in April, CV4 belongs to entity 2 and CV5 carries just
    // a resend mark.
    EXPECT_EQ(itens(*le(), "ConvenioInicial").size(), 2u);
    const auto reenvio = le(true);
    EXPECT_EQ(em(unico(*reenvio, "ConvenioInicial"), "OperacaoCadastro"), "ALTERACAO");
}

TEST_F(ConveniosTest, PedidoDeCancelarEncerraOsConveniosSemPerguntar)
{
    convenio({}, "CV1");
    convenio({}, "CV2");
    bool pediu = false;
    // The callback holds local variables by reference, so it must not run after this test's body
    // ends. The flag limits it to one request, since it can be called again while the list still
    // has six rows.
    tela.aoProcessarEventos = [&] {
        if (!pediu && tela.linhas().size() == 6) {  // the agreements' step has just started
            pediu = true;
            tela.pedeCancelamento();
        }
    };
    tela.responde(ResultadoModal::mrNo);  // the next kind's cancel point asks
    gera();
    // A single question shows that the agreements' step stopped without asking. The No then lets
    // the later kinds go on, so the document is saved, with no agreements in it.
    EXPECT_EQ(tela.textosDosDialogos(), std::vector<std::string>{"Cancelar?"});
    EXPECT_TRUE(itens(*le(), "ConvenioInicial").empty());
}

}  // namespace
}  // namespace audesp::teste
