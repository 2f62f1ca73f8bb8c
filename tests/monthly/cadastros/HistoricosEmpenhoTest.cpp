// The commitment histories of the registrations document: the numbers of repeated commitments, the
// court codes of the units, the contract, the history text and which commitments qualify.

#include "CadastrosTeste.h"

namespace audesp::teste {
namespace {

// Tests built on this class insert rows straight into DESPES, call gera() and then read the
// written document back, so they check the XML and the screen and not the generator's inner state.
class HistoricosEmpenhoTest : public CadastrosTeste {
protected:
    // The base set-up runs first and the sheet is registered next, before the test body, because a
    // commitment takes its entity and its units from the sheet it names.
    void SetUp() override
    {
        CadastrosTeste::SetUp();
        cadastraFicha();
    }
    // A commitment of sheet 10 (entity 1) of 100.00 dated 12 May, with the columns given.
    void empenho(std::int64_t pkemp, const std::string& nempg, const std::string& tpem, db::Params outros = {})
    {
        db::Params p{{"PKEMP", pkemp},
                     {"FICHA", std::int64_t{10}},
                     {"NEMPG", nempg},
                     {"TPEM", tpem},
                     {"DATAE", Date(2022, 5, 12)},
                     {"VADEM", Decimal(100)},
                     {"PRODU", std::string("AQUISIÇÃO DE MATERIAL DE CONSUMO")}};
        // This loop must come after the defaults are in place: {"VADEM", Decimal(0)} then gives a
        // commitment of zero value instead of 100.
        for (const auto& [nome, valor] : outros.items()) p.set(nome, valor);
        insere("DESPES", p);
    }
    // Returns number/year pairs such as "70/2022" in document order, so a comparison of the list
    // also checks the order. It reads what the last gera() wrote, so the flag must be the one
    // given to that call.
    std::vector<std::string> numeros(bool reenvio = false)
    {
        std::vector<std::string> lista;
        // The nodes belong to the parsed document, so doc has to stay alive for as long as the
        // loop uses them.
        const auto doc = le(reenvio);
        for (const xmlNode* item : itens(*doc, "HistoricoEmpenho"))
            lista.push_back(em(item, "NumeroEmpenho/gen:Numero") + "/" + em(item, "NumeroEmpenho/gen:Ano"));
        return lista;
    }
};

struct CasoNumero {
    const char* nome;
    // One type serves all the commitments of a case, so a case never shows what a commitment of
    // another type would do to the count.
    const char* tpem;
    const char* nempg;
    const char* nempgAnteriores;  // the number of the earlier commitments of the same type
    // Where the numbers match and a suffix applies, the expected one is this count plus one: two
    // earlier commitments give DV3.
    int anteriores;
    // Matters to the type AN alone: the OR case sets it to true, has two earlier commitments with
    // the same number and still expects a plain 21.
    bool anulacoesRepetem;
    // The number without its year; the test adds "/2022" itself.
    const char* esperado;
};

class NumeroDoEmpenhoTest : public HistoricosEmpenhoTest, public testing::WithParamInterface<CasoNumero> {};

TEST_P(NumeroDoEmpenhoTest, SufixoDosNumerosRepetidos)
{
    const CasoNumero& c = GetParam();
    // Has to be set before gera(), which is the call whose numbering it changes.
    apurado.anulacaoRepeteNumero = c.anulacoesRepetem;
    // The earlier ones are dated 1 March, 2 March and so on. That puts them before the commitment
    // under test and outside May, so they count for the suffix but get no item of their own.
    for (int n = 0; n < c.anteriores; ++n)
        empenho(100 + n, c.nempgAnteriores, c.tpem, {{"DATAE", Date(2022, 3, 1 + n)}});
    // This one is dated in May too and may have an item of its own, so the test compares the first
    // item and not the whole list.
    empenho(200, c.nempgAnteriores, c.tpem, {{"DATAE", Date(2022, 5, 20)}});  // a later one does not count
    empenho(1, c.nempg, c.tpem);
    gera();
    const auto lista = numeros();
    ASSERT_FALSE(lista.empty());
    EXPECT_EQ(lista[0], std::string(c.esperado) + "/2022");
    // A repeated number is a normal case: it earns a suffix and no line in the memo.
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
}

// Numbers are compared by value but written as typed: 0017 matches the earlier 17 and comes out as
// 0017DV2. The number 18 does not match the three earlier 81, so it stays the first, 18DV1. DA has
// a suffix from the first commitment on, while AN has one only when annulments repeat numbers.
const CasoNumero CasosNumero[] = {
    {"PrimeiroDAComONumeroEhDV1", "DA", "16", "16", 0, false, "16DV1"},
    {"TerceiroDAComONumeroEhDV3", "DA", "15", "15", 2, false, "15DV3"},
    {"NumeroComZerosEhComparadoComoNumero", "DA", "0017", "17", 1, false, "0017DV2"},
    {"OutroNumeroNaoConta", "DA", "18", "81", 3, false, "18DV1"},
    {"AnulacaoMantemONumeroSemRepeticao", "AN", "19", "19", 1, false, "19"},
    {"AnulacaoQueRepeteONumeroEhAN2", "AN", "19", "19", 1, true, "19AN2"},
    {"PrimeiraAnulacaoQueRepeteEhAN1", "AN", "20", "20", 0, true, "20AN1"},
    {"EmpenhoOrdinarioMantemONumero", "OR", "21", "21", 2, true, "21"},
};

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// nome must have no blanks or accents.
INSTANTIATE_TEST_SUITE_P(Casos, NumeroDoEmpenhoTest, testing::ValuesIn(CasosNumero),
                         [](const testing::TestParamInfo<CasoNumero>& info) { return std::string(info.param.nome); });

TEST_F(HistoricosEmpenhoTest, ElementosNaOrdemComOContratoEOHistoricoSemAcentos)
{
    // Has a CONTRATO_XML, which takes the place of the code in the document: CT-12 and not 0012.
    insere("CONTRATOS", {{"CODIGO", std::string("0012/22")},
                         {"ANO", std::string("2022")},
                         {"CONTRATO_XML", std::string("CT-12")},
                         {"EMPRESA", std::int64_t{1}}});
    // Without CONTRATO_XML the number comes from the code itself, cut at the slash: 0013/22 gives
    // 0013.
    insere("CONTRATOS",
           {{"CODIGO", std::string("0013/22")}, {"ANO", std::string("2022")}, {"EMPRESA", std::int64_t{1}}});
    // NEMPG_XML is set here alone, so the first item shows 30A where NEMPG holds 30.
    empenho(1, "30", "OR", {{"CONTRATO", std::string("0012/22")}, {"NEMPG_XML", std::string("30A")}});
    empenho(2, "31", "OR", {{"CONTRATO", std::string("0013/22")}});
    empenho(3, "32", "OR");
    gera();
    const auto doc = le();
    const auto lista = itens(*doc, "HistoricoEmpenho");
    // Stops the test on a wrong count, because the lines below index the list up to 2.
    ASSERT_EQ(lista.size(), 3u);
    // Compares names and order together: an element in the wrong place fails here even when its
    // text is right.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(lista[0]),
              (std::vector<std::string>{"NumeroEmpenho", "UnidadeOrcamentaria", "UnidadeExecutora", "NumeroContrato",
                                        "Historico", "OperacaoCadastro"}));
    EXPECT_EQ(em(lista[0], "NumeroEmpenho/gen:Numero"), "30A") << "the number of the entity files wins";
    EXPECT_EQ(em(lista[0], "NumeroContrato/gen:Numero"), "CT-12");
    EXPECT_EQ(em(lista[0], "NumeroContrato/gen:Ano"), "2022");
    EXPECT_EQ(em(lista[0], "Historico"), "AQUISICAO DE MATERIAL DE CONSUMO");
    EXPECT_EQ(em(lista[1], "NumeroContrato/gen:Numero"), "0013") << "the code without its year";
    // The reader gives "(ausente)" for an element that is not there, which keeps it apart from one
    // that is there but empty.
    EXPECT_EQ(em(lista[2], "NumeroContrato"), "(ausente)");
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
}

struct CasoHistorico {
    const char* nome;
    // May be null for a commitment without a contract. Then anoDoContrato must be null as well,
    // because registering the contract builds a std::string from this pointer.
    const char* contrato;
    const char* anoDoContrato;  // nullptr: the contract is not registered; "": registered without year
    // Must not be null: the test turns it into a std::string without a check.
    const char* produ;
    std::vector<std::string> valores;  // NumeroContrato/gen:Numero, NumeroContrato/gen:Ano, Historico
    // Decides the expected status as well: with no line the step ends as Concluido, with one or
    // more as Erro.
    std::vector<std::string> memo;
};

class ContratoEHistoricoTest : public HistoricosEmpenhoTest, public testing::WithParamInterface<CasoHistorico> {};

TEST_P(ContratoEHistoricoTest, ElementosEMemo)
{
    const CasoHistorico& c = GetParam();
    // The pointer carries three states: null inserts no contract, an empty text inserts one whose
    // ANO is null, and other texts go in as the year.
    if (c.anoDoContrato)
        insere("CONTRATOS", {{"CODIGO", std::string(c.contrato)},
                             {"ANO", *c.anoDoContrato ? db::Value{std::string(c.anoDoContrato)} : db::Value{}},
                             {"EMPRESA", std::int64_t{1}}});
    empenho(
        1, "40", "OR",
        {{"CONTRATO", c.contrato ? db::Value{std::string(c.contrato)} : db::Value{}}, {"PRODU", std::string(c.produ)}});
    gera();
    const auto doc = le();
    const xmlNode* item = unico(*doc, "HistoricoEmpenho");
    // The reads below take this node, so the test ends here when there is none.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ((std::vector<std::string>{em(item, "NumeroContrato/gen:Numero"), em(item, "NumeroContrato/gen:Ano"),
                                        em(item, "Historico")}),
              c.valores);
    EXPECT_EQ(tela.memo(), c.memo);
    // Row 4 of the screen's list is the one that belongs to the commitment histories.
    EXPECT_EQ(tela.linhas()[4].status, c.memo.empty() ? StatusArquivo::Concluido : StatusArquivo::Erro);
}

// In these cases a bad contract is reported but its item is still written: an unregistered
// contract or one without a year keeps its number and gets year 0, and a code without a slash goes
// whole. The history is measured before control characters are removed: MATERIAIS has 9 characters
// and is reported, while the same word with two control characters counts 11 and passes, though
// both are written alike.
const CasoHistorico CasosHistorico[] = {
    {"ContratoAusenteDoCadastro",
     "0099/22",
     nullptr,
     "SERVIÇOS DE LIMPEZA URBANA",
     {"0099", "0", "SERVICOS DE LIMPEZA URBANA"},
     {"ERRO: MÓDULO CONTAS- CONTRATO N.º 0099/22 INFORMADO NO EMPENHO N.º '40/OR' NÃO ENCONTRADO NA TABELA DE "
      "CADASTRO DE CONTRATOS!!!"}},
    {"ContratoSemAno",
     "0013/22",
     "",
     "SERVIÇOS DE LIMPEZA URBANA",
     {"0013", "0", "SERVICOS DE LIMPEZA URBANA"},
     {"ERRO: MÓDULO CONTAS- ANO DO CONTRATO N.º 0013/22 NÃO PODE SER VAZIO!!!"}},
    // The number was once the code without its last three characters: 3001/2.
    {"ContratoDeAnoComQuatroDigitosLevaONumeroAntesDaBarra",
     "3001/2022",
     "2022",
     "SERVIÇOS DE LIMPEZA URBANA",
     {"3001", "2022", "SERVICOS DE LIMPEZA URBANA"},
     {}},
    {"ContratoSemBarraVaiAoLogErros",
     "CT12",
     "2022",
     "SERVIÇOS DE LIMPEZA URBANA",
     {"CT12", "2022", "SERVICOS DE LIMPEZA URBANA"},
     {"ERRO: MÓDULO CONTAS- CONTRATO N.º CT12 INFORMADO NO EMPENHO N.º '40/OR' FORA DO FORMATO NÚMERO/ANO (O NÚMERO "
      "DEVE TER DE 1 A 12 LETRAS, DÍGITOS OU HÍFENS)!!!"}},
    {"NumeroQueOTribunalRecusaVaiAoLogErros",
     "12.5/22",
     "2022",
     "SERVIÇOS DE LIMPEZA URBANA",
     {"12.5", "2022", "SERVICOS DE LIMPEZA URBANA"},
     {"ERRO: MÓDULO CONTAS- CONTRATO N.º 12.5/22 INFORMADO NO EMPENHO N.º '40/OR' FORA DO FORMATO NÚMERO/ANO (O "
      "NÚMERO DEVE TER DE 1 A 12 LETRAS, DÍGITOS OU HÍFENS)!!!"}},
    {"HistoricoDeNoveLetrasEhEscritoEApontado",
     nullptr,
     nullptr,
     "MATERIAIS",
     {"(ausente)", "(ausente)", "MATERIAIS"},
     {"ERRO: MÓDULO CONTAS- EMPENHO - 40 OR->ERRO: HISTÓRICO DO EMPENHO DEVE POSSUIR MAIS DE 10 CARACTERES -> "
      "MATERIAIS"}},
    {"CaracteresDeControleSaemMasContamNoTamanho",
     nullptr,
     nullptr,
     "MATER\x1f\x1eIAIS",
     {"(ausente)", "(ausente)", "MATERIAIS"},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Casos, ContratoEHistoricoTest, testing::ValuesIn(CasosHistorico),
                         [](const testing::TestParamInfo<CasoHistorico>& info) {
                             return std::string(info.param.nome);
                         });

TEST_F(HistoricosEmpenhoTest, CodigosDasUnidadesGuardadosNoEmpenhoOuDaConfiguracao)
{
    // Codes stored in the commitment win over the settings, hence "77 88" for this one.
    empenho(1, "50", "OR", {{"UO_AUDESP", std::int64_t{77}}, {"UE_AUDESP", std::int64_t{88}}});
    // Zero counts as no code, just like the null columns of the next commitment, so both fall back
    // to 2 and 3 from the settings.
    empenho(2, "51", "OR", {{"UO_AUDESP", std::int64_t{0}}, {"UE_AUDESP", std::int64_t{0}}});
    empenho(3, "52", "OR");
    gera();
    std::vector<std::string> unidades;
    const auto doc = le();
    for (const xmlNode* item : itens(*doc, "HistoricoEmpenho"))
        unidades.push_back(em(item, "UnidadeOrcamentaria") + " " + em(item, "UnidadeExecutora"));
    EXPECT_EQ(unidades, (std::vector<std::string>{"77 88", "2 3", "2 3"}));
}

// A unit missing from the settings once gave a message box for every commitment, wrote 0 and left
// the memo and the step's status as if nothing had happened.
TEST_F(HistoricosEmpenhoTest, UnidadeSemCodigoDoTribunalVaiAoMemoComUmAvisoSo)
{
    // A sheet whose units the settings do not know. The messages name the budget unit 0909, which
    // is PODER followed by ORGAO, and the executing unit 090901, which adds UNIDADE and equals
    // CODLO.
    insere("DESDIS", {{"PK_DESDIS", std::int64_t{-1}},
                      {"FICHA", std::int64_t{11}},
                      {"EMPRESA", std::int64_t{1}},
                      {"EXTRA", std::string("N")},
                      {"PODER", std::string("09")},
                      {"ORGAO", std::string("09")},
                      {"UNIDADE", std::string("01")},
                      {"CODLO", std::string("090901")}});
    // Two commitments of the same sheet are needed to tell the two kinds of notice apart: the
    // dialogs come once for each unit, two in all, while the memo has a line for each unit of each
    // commitment, four in all.
    empenho(1, "60", "OR", {{"FICHA", std::int64_t{11}}});
    empenho(2, "61", "OR", {{"FICHA", std::int64_t{11}}});
    gera();
    EXPECT_EQ(tela.textosDosDialogos(),
              (std::vector<std::string>{"UNIDADE ORÇAMENTÁRIA 0909 NÃO ENCONTRADA NA CONFIGURAÇÃO INICIAL!",
                                        "UNIDADE EXECUTORA 090901 NÃO ENCONTRADA NA CONFIGURAÇÃO INICIAL!"}));
    EXPECT_EQ(tela.memo(), (std::vector<std::string>{"ERRO: MÓDULO CONTAS- EMPENHO - 60 OR->ERRO: UNIDADE ORÇAMENTÁRIA "
                                                     "0909 SEM CÓDIGO AUDESP NA CONFIGURAÇÃO INICIAL!",
                                                     "ERRO: MÓDULO CONTAS- EMPENHO - 60 OR->ERRO: UNIDADE EXECUTORA "
                                                     "090901 SEM CÓDIGO AUDESP NA CONFIGURAÇÃO INICIAL!",
                                                     "ERRO: MÓDULO CONTAS- EMPENHO - 61 OR->ERRO: UNIDADE ORÇAMENTÁRIA "
                                                     "0909 SEM CÓDIGO AUDESP NA CONFIGURAÇÃO INICIAL!",
                                                     "ERRO: MÓDULO CONTAS- EMPENHO - 61 OR->ERRO: UNIDADE EXECUTORA "
                                                     "090901 SEM CÓDIGO AUDESP NA CONFIGURAÇÃO INICIAL!"}));
    EXPECT_EQ(tela.linhas()[4].status, StatusArquivo::Erro);
    const auto doc = le();
    // The failure does not drop the items: they are written with 0 where the code should be.
    for (const xmlNode* item : itens(*doc, "HistoricoEmpenho")) {
        EXPECT_EQ(em(item, "UnidadeOrcamentaria"), "0");
        EXPECT_EQ(em(item, "UnidadeExecutora"), "0");
    }
}

TEST_F(HistoricosEmpenhoTest, SoEntramOsEmpenhosDoMesQueOTribunalRecebe)
{
    // Sheets 20 and 21 differ only in BALCO, so the different fate of commitments 74 and 75 can
    // come from nothing else.
    insere("DESDIS", {{"PK_DESDIS", std::int64_t{-1}},
                      {"FICHA", std::int64_t{20}},
                      {"EMPRESA", std::int64_t{1}},
                      {"EXTRA", std::string("S")},
                      {"BALCO", std::string("3211101")},
                      {"PODER", std::string("02")},
                      {"ORGAO", std::string("01")},
                      {"UNIDADE", std::string("01")},
                      {"CODLO", std::string("020101")}});
    insere("DESDIS", {{"PK_DESDIS", std::int64_t{-1}},
                      {"FICHA", std::int64_t{21}},
                      {"EMPRESA", std::int64_t{1}},
                      {"EXTRA", std::string("S")},
                      {"BALCO", std::string("2181101")},
                      {"PODER", std::string("02")},
                      {"ORGAO", std::string("01")},
                      {"UNIDADE", std::string("01")},
                      {"CODLO", std::string("020101")}});
    // Only the sheet carries the entity here, as empenho() sets no EMPRESA; this is what keeps
    // commitment 78 out.
    insere("DESDIS", {{"PK_DESDIS", std::int64_t{-1}},
                      {"FICHA", std::int64_t{22}},
                      {"EMPRESA", std::int64_t{2}},
                      {"EXTRA", std::string("N")},
                      {"PODER", std::string("02")},
                      {"ORGAO", std::string("01")},
                      {"UNIDADE", std::string("01")},
                      {"CODLO", std::string("020101")}});
    // The plain case that qualifies. The commitments after it each change the trait under test, so
    // a number too many or too few in the final list points to the rule that failed.
    empenho(1, "70", "OR");
    empenho(2, "71", "RD");
    empenho(3, "72", "OR", {{"REFORCO", std::string("S")}});
    // A commitment of zero value is left out.
    empenho(4, "73", "OR", {{"VADEM", Decimal(0)}});
    empenho(5, "74", "OR", {{"FICHA", std::int64_t{20}}});  // extra-budgetary of the class 3211
    empenho(6, "75", "OR", {{"FICHA", std::int64_t{21}}});  // other extra-budgetary
    empenho(7, "76", "AN", {{"PKEMPA", std::int64_t{2}}});  // annuls a commitment of type RD
    // Its PKEMPA leads to commitment 70, of type OR, so this annulment stays while the one before
    // it goes.
    empenho(8, "77", "AN", {{"PKEMPA", std::int64_t{1}}});
    empenho(9, "78", "OR", {{"FICHA", std::int64_t{22}}});  // another entity
    // The last day of April is just outside the month, which begins on 1 May.
    empenho(10, "79", "OR", {{"DATAE", Date(2022, 4, 30)}});
    // REFORCO "N" has the same effect as the null of the other rows.
    empenho(11, "80", "OR", {{"REFORCO", std::string("N")}});
    gera();
    EXPECT_EQ(numeros(), (std::vector<std::string>{"70/2022", "74/2022", "77/2022", "80/2022"}));
}

TEST_F(HistoricosEmpenhoTest, ReenvioEmOrdemDeNumeroEFalhaDeUmEmpenhoNaoParaOsOutros)
{
    // In a resend the mark selects the commitment and the date does not: one dated in February and
    // one with no date still enter.
    const db::Params marca{{"REENVIO", std::string("5")}, {"TIPOREENVIO", std::string("ALTERACAO")}};
    empenho(1, "92", "OR", marca);
    // The null date makes this item fail after its NumeroEmpenho has been started, which is the
    // partial item checked below.
    empenho(2, "90", "DA",
            {{"REENVIO", std::string("5")},
             {"TIPOREENVIO", std::string("INCLUSAO")},
             {"DATAE", db::Value{}},
             {"PRODU", std::string("EMPENHO SEM DATA DE EMISSÃO")}});
    empenho(3, "91", "OR",
            {{"REENVIO", std::string("5")}, {"TIPOREENVIO", std::string("INCLUSAO")}, {"DATAE", Date(2022, 2, 1)}});
    gera(true);
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{
                  "ERRO: MÓDULO CONTAS- EMPENHO - 90/DA->ERRO: HISTÓRICO INVÁLIDO -> EMPENHO SEM DATA DE EMISSÃO"});
    const auto doc = le(true);
    // They were inserted as 92, 90, 91 and come out as 90, 91, 92, so the failed item is the first
    // and the two after it prove that the run went on.
    const auto lista = itens(*doc, "HistoricoEmpenho");
    ASSERT_EQ(lista.size(), 3u) << "the item begun before the failure stays";
    EXPECT_EQ(LeituraXml::nomesDosFilhos(lista[0]), std::vector<std::string>{"NumeroEmpenho"});
    EXPECT_EQ(em(lista[1], "NumeroEmpenho/gen:Numero") + "/" + em(lista[1], "NumeroEmpenho/gen:Ano"), "91/2022");
    EXPECT_EQ(em(lista[2], "NumeroEmpenho/gen:Numero"), "92");
    // The operation is the commitment's own TIPOREENVIO, so one resend can mix INCLUSAO and
    // ALTERACAO.
    EXPECT_EQ(em(lista[2], "OperacaoCadastro"), "ALTERACAO");
    EXPECT_EQ(tela.linhas()[4].status, StatusArquivo::Erro);
}

}  // namespace
}  // namespace audesp::teste
