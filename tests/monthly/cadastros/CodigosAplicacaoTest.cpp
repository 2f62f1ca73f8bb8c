// The application codes of the registrations document: which links qualify, how each is written,
// and what the memo says.

#include "CadastrosTeste.h"

namespace audesp::teste {
namespace {

// Must be the same text as the marker em returns, which is local to that method; codigosEscritos
// relies on it to choose between the two forms.
const std::string Ausente = "(ausente)";

// Pairs a writer of links with a reader of the codes that came out, so that a test can compare a
// whole document as a list of short strings.
class CodigosAplicacaoTest : public CadastrosTeste {
protected:
    // A resource link with its court detail, used in the diary of entity 1 on the date.
    void vinculo(const std::string& grupo, const std::string& codigo, const std::string& detalhe,
                 const std::string& nome = "VINCULO DE TESTE", std::optional<Date> uso = Date(2022, 5, 9), int ug = 1)
    {
        // An empty detalhe is stored as NULL, not as an empty text. The row names no entity; ug
        // acts only through the diary entry below.
        insere("VINCODIGO", {{"VINGRUPO", grupo},
                             {"VINCODIGO", codigo},
                             {"VINCODIGONOME", nome},
                             {"DETALHA_AUDESP", detalhe.empty() ? db::Value{} : db::Value{detalhe}}});
        // Without a date the link is registered but never used, which the tests need both for a
        // link to be left out and for one that enters by its resend mark.
        if (uso) lancaNoDiario(*uso, {{"VINGRUPO", grupo}, {"VINCODIGO", codigo}}, ug);
    }
    // "<fixed>/<variable>" of each item, the FUNDEB parts marked.
    std::vector<std::string> codigosEscritos(bool reenvio = false)
    {
        // The common elements are tried first and the FUNDEB ones are read when
        // CodigoAplicacaoFixo is absent: 220 with 0001 gives "220/0001", 264 with 2001 gives
        // "FUNDEB 264/2001". An item with neither pair shows up as "FUNDEB (ausente)/(ausente)"
        // and fails the comparison.
        std::vector<std::string> codigos;
        const auto doc = le(reenvio);
        for (const xmlNode* item : itens(*doc, "CodigoAplicacao")) {
            const std::string fixo = em(item, "CodigoAplicacaoFixo");
            codigos.push_back(fixo != Ausente ? fixo + "/" + em(item, "CodigoAplicacaoVariavel")
                                              : "FUNDEB " + em(item, "CodigoAplicacaoFixoFUNDEB") + "/" +
                                                    em(item, "CodigoAplicacaoVariavelFUNDEB"));
        }
        return codigos;
    }
};

// An empty elementos means that no item may be written. Otherwise elementos and valores run in
// parallel, one text for each child, and an empty memo also means that the line must end as
// Concluido.
struct CasoAplicacao {
    const char* nome;
    const char* grupo;
    const char* codigo;
    const char* detalhe;
    const char* nomeVinculo;
    std::vector<std::string> elementos;  // the item's children, in order
    std::vector<std::string> valores;    // their texts
    std::vector<std::string> memo;
};

// Deriving a separate class keeps the TEST_F tests of CodigosAplicacaoTest out of the
// parameterised suite, so they run once and not once per case.
class CasosDeAplicacaoTest : public CodigosAplicacaoTest, public testing::WithParamInterface<CasoAplicacao> {};

TEST_P(CasosDeAplicacaoTest, ElementosEMemo)
{
    const CasoAplicacao& caso = GetParam();
    // Set for all the cases though only the last one uses group 999; the others show that the
    // refusal does not reach them.
    regras->gruposRecusados = {"999"};
    vinculo(caso.grupo, caso.codigo, caso.detalhe, caso.nomeVinculo);
    gera();
    EXPECT_EQ(tela.memo(), caso.memo);
    EXPECT_EQ(tela.linhas()[1].status, caso.memo.empty() ? StatusArquivo::Concluido : StatusArquivo::Erro);
    const auto doc = le();
    const auto lista = itens(*doc, "CodigoAplicacao");
    if (caso.elementos.empty()) {
        EXPECT_TRUE(lista.empty()) << "a code the rules refuse is left out";
        return;
    }
    // Has to be an ASSERT: with an empty list, going on would read lista[0] out of range.
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(LeituraXml::nomesDosFilhos(lista[0]), caso.elementos);
    std::vector<std::string> valores;
    for (const xmlNode* filho : LeituraXml::filhos(lista[0])) valores.push_back(LeituraXml::texto(filho));
    EXPECT_EQ(valores, caso.valores);
}

// Comum and Fundeb must stay above CasosAplicacao, which copies them while it is initialised;
// objects of one file at namespace scope are initialised in the order of their definitions.
const std::vector<std::string> Comum = {"CodigoAplicacaoFixo", "CodigoAplicacaoVariavel", "NomeCodigoAplicacao",
                                        "OperacaoCadastro"};
const std::vector<std::string> Fundeb = {"CodigoAplicacaoFixoFUNDEB", "CodigoAplicacaoVariavelFUNDEB",
                                         "NomeCodigoAplicacao", "OperacaoCadastro"};

// Names are expected without accents, so MAGISTÉRIO comes out as MAGISTERIO. Group 001 gives
// 110/0000 even though its own detail is 0005. Groups 264 and 269 go to the FUNDEB elements while
// 260 stays in the common ones. ÁGUA has four letters, one under the minimum of five, so it is
// written and reported.
const CasoAplicacao CasosAplicacao[] = {
    {"GrupoComumComODetalheDoTribunal",
     "220",
     "001",
     "0001",
     "ENSINO FUNDAMENTAL",
     Comum,
     {"220", "0001", "ENSINO FUNDAMENTAL", "INCLUSAO"},
     {}},
    {"Grupo001SempreVira110E0000",
     "001",
     "002",
     "0005",
     "RECURSOS GERAIS",
     Comum,
     {"110", "0000", "RECURSOS GERAIS", "INCLUSAO"},
     {}},
    {"GruposDoFundebNosElementosDoFundeb",
     "264",
     "001",
     "2001",
     "FUNDEB - MAGISTÉRIO",
     Fundeb,
     {"264", "2001", "FUNDEB - MAGISTERIO", "INCLUSAO"},
     {}},
    {"Grupo269AindaEhFundeb",
     "269",
     "002",
     "2002",
     "FUNDEB - OUTROS",
     Fundeb,
     {"269", "2002", "FUNDEB - OUTROS", "INCLUSAO"},
     {}},
    {"Grupo260NosElementosComuns",
     "260",
     "005",
     "0005",
     "SAÚDE - OUTROS",
     Comum,
     {"260", "0005", "SAUDE - OUTROS", "INCLUSAO"},
     {}},
    {"NomeDeQuatroLetrasEhEscritoEApontado",
     "220",
     "004",
     "0004",
     "ÁGUA",
     Comum,
     {"220", "0004", "AGUA", "INCLUSAO"},
     {"NOME DO VINCULO MUITO PEQUENO TEM QUE TER NO MÍNIMO 5 CARACTERES(220-0004:AGUA)",
      " SOLUÇÃO: ENTRE NO \"CADASTROS AUXILIARES\" \"CODIGO DE APLICAÇÃO\" E ALTERE O NOME DO VINCULO "
      "(220-0004:AGUA) INFORMANDO UM NOME MAIOR, CONTENDO MAIS DE 5 LETRAS!"}},
    {"GrupoRecusadoPelasRegrasFicaDeFora",
     "999",
     "001",
     "0001",
     "GRUPO INEXISTENTE",
     {},
     {},
     {"ERRO: MÓDULO CONTAS - CÓDIGO DE APLICAÇÃO INVÁLIDO UTILIZADO EM UMA DAS OPÇÕES "
      "RECEITA/DESPESA/CONTA CORRENTEGRUPO DO VINCULO 999INVÁLIDO PARA O AUDESP"}},
};

INSTANTIATE_TEST_SUITE_P(Casos, CasosDeAplicacaoTest, testing::ValuesIn(CasosAplicacao),
                         [](const testing::TestParamInfo<CasoAplicacao>& info) {
                             // The name becomes part of the test's name, so each nome must be
                             // unique and keep to ASCII letters, digits and underscores.
                             return std::string(info.param.nome);
                         });

TEST_F(CodigosAplicacaoTest, DesdobroRecusadoFicaDeForaComAsDuasMensagens)
{
    // The key is the group and the court detail, so 0007 and not the link's own code 007. Group
    // 230 itself is accepted, which leaves the split as the only reason for refusal.
    regras->desdobrosRecusados = {"230/0007"};
    vinculo("230", "007", "0007");
    gera();
    EXPECT_TRUE(codigosEscritos().empty());
    ASSERT_EQ(tela.memo().size(), 1u);
    // rfind with position 0 checks that the message starts with this text; what follows it is left
    // unchecked and is printed on failure.
    EXPECT_EQ(
        tela.memo()[0].rfind("ERRO: MÓDULO CONTAS - O CÓDIGO DE APLICAÇÃO 230 NÃO PODE SER DESDOBRADO EM 0007 POIS "
                             "NÃO É PERMITIDO PELAS REGRAS AUDESP!VINCULO 230 0007 NÃO PODE POSSUIR DESDOBRO",
                             0),
        0u)
        << tela.memo()[0];
}

// Each link but the first breaks one condition for entering the document, so a code that turns up
// in the list tells which condition stopped working.
TEST_F(CodigosAplicacaoTest, SoEntraOVinculoUsadoPelaPrimeiraVezNoMesPelaEntidade)
{
    vinculo("220", "001", "0001");                                         // first used in May
    vinculo("220", "002", "0002", "VINCULO DE ABRIL", Date(2022, 4, 30));  // used in April...
    // Gives the April link a use in May as well. Without this entry the case would only show a
    // link unused in the month, not one whose first use came earlier.
    lancaNoDiario(Date(2022, 5, 3), {{"VINGRUPO", std::string("220")}, {"VINCODIGO", std::string("002")}});
    vinculo("110", "000", "0000");  // detail 0: not the court's
    vinculo("001", "001", "0001");  // pairs the court does not take
    vinculo("260", "701", "7001");
    vinculo("261", "002", "0002");
    vinculo("271", "001", "0001");
    vinculo("220", "003", "0003", "VINCULO DA CAMARA", Date(2022, 5, 4), 2);  // another entity
    vinculo("220", "005", "0005", "VINCULO SEM USO", std::nullopt);
    gera();
    EXPECT_EQ(codigosEscritos(), std::vector<std::string>{"220/0001"});

    // Entity 0 lifts the filter by entity, so 220/0003, used only by UG 2, now joins the list. The
    // others stay out, since their reasons do not depend on the entity.
    pedido.entidade = 0;
    gera();
    EXPECT_EQ(codigosEscritos(), (std::vector<std::string>{"220/0001", "220/0003"})) << "no entity: every entity";
}

// The two links are opposites: 220 is used in May but has no mark, 230 is marked but never used.
// Only the second may appear in the resend.
TEST_F(CodigosAplicacaoTest, ReenvioTomaAsMarcasDoMesSemOlharODiario)
{
    vinculo("220", "001", "0001");
    vinculo("230", "001", "0001", "MARCADO PARA REENVIO", std::nullopt);
    // vinculo does not set these columns, so the mark is added afterwards; '5' is the month under
    // test.
    conexao().execute("UPDATE VINCODIGO SET REENVIO = '5', TIPOREENVIO = 'ALTERACAO' WHERE VINGRUPO = '230'");
    gera(true);
    EXPECT_EQ(codigosEscritos(true), std::vector<std::string>{"230/0001"});
}

}  // namespace
}  // namespace audesp::teste
