// The object sections of the bid of every modality: purchases judged by item, lot and globally, IT
// purchases, the notice, the samples, the budget lines and the quotations of the items.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LicRegNao1SecoesTeste.h"
#include "procurement/SecoesLicitacao.h"
#include "xml/tribunal/AUDESP4_LIC_REG_NAO1_2023_A.h"

namespace audesp::teste {
namespace {

// Common tail of the messages about an empty field. It starts with a space because it is appended
// straight after the closing quote of a field name, and the bid number in it must match the
// fixture's bid, since messages are compared letter by letter.
const std::string Vazio = " não pode ser vazio para o Processo Licitatório: 0020/2023";

using SecoesObjeto = SecoesTeste;

// The fixture's bid is used as it stands, with one item and one quotation, plus a publication. The
// order of the children is checked level by level first, and then the values are checked as runs
// of text.
TEST_F(SecoesObjeto, CompraPorItemNaOrdemDoEsquema)
{
    // Without this row the notice would end at its date: ns1:EditalPublicacao is written only for
    // a publication of the bid. The vehicle text 'Diário Oficial do Estado' is expected as code 5,
    // and the 'S' of the last column as PublicacaoOficial.
    executa({"INSERT INTO PUBLICLIC (NUMLIC, CODPUBL, DTPUB, TIPOPUBL, NOMPUBL, TIPOPUBL_ATO_OFICIAL)"
             " VALUES (20, 1, '2023-04-02', 'Diário Oficial do Estado', 'DOE Caderno Executivo', 'S')"});
    const Registro r = gera();
    // An assertion that stops the test, because a message means that a substitute value was
    // written and the comparisons below would then fail for a secondary reason.
    ASSERT_EQ(r.memo, std::vector<std::string>{});
    LeituraXml xml(r.texto);
    // The whole list is compared, so an extra child fails the test just as a missing or misplaced
    // one does. AmostraNao closes the section because the bid asks for no samples.
    EXPECT_EQ(filhos(xml, {"ns3:ComprasServicos"}),
              (std::vector<std::string>{"ns3:ObjetoLicitacao", "ns3:Lote", "ns3:Edital", "ns3:AmostraNao"}));
    // In a purchase the quotation belongs to the item, not to the lot. The lot therefore carries
    // OrcamentoLoteNao even though the item below it has a price.
    EXPECT_EQ(filhos(xml, {"ns3:ComprasServicos", "ns3:Lote"}),
              (std::vector<std::string>{"ns1:NumeroLote", "ns1:DescricaoLote", "ns1:Quantidade", "ns1:UnidadeMedida",
                                        "ns1:TipoExecucao", "ns1:ClassificacaoEconomica", "ns1:OrcamentoLoteNao",
                                        "ns1:LoteCompostoItensSim"}));
    // OrcamentoItemSim comes last here and takes the place of the OrcamentoItemNao that an item
    // without quotation gets.
    EXPECT_EQ(filhos(xml, {"ns3:ComprasServicos", "ns3:Lote", "ns1:LoteCompostoItensSim"}),
              (std::vector<std::string>{"ns1:Produto", "ns1:Quantidade", "ns1:UnidadeMedida",
                                        "ns1:ClassificacaoEconomica", "ns1:OrcamentoItemSim"}));
    // The notice has no guarantee elements in this bid; when a guarantee is required they stand
    // after the date.
    EXPECT_EQ(filhos(xml, {"ns3:ComprasServicos", "ns3:Edital"}),
              (std::vector<std::string>{"ns1:EditalNumero", "ns1:EditalDt", "ns1:EditalPublicacao"}));
    // Each string runs over several neighbouring elements, so a match also proves that nothing
    // stands between them. Quantities and unit values carry five decimals (10 is written 10.00000,
    // 25.5 is written 25.50000), while dates are plain year-month-day.
    for (const char* parte :
         {"<ns3:ObjetoLicitacao>1</ns3:ObjetoLicitacao><ns3:Lote><ns1:NumeroLote>1</ns1:NumeroLote>"
          "<ns1:DescricaoLote>CIMENTO SC</ns1:DescricaoLote><ns1:Quantidade>10.00000</ns1:Quantidade>"
          "<ns1:UnidadeMedida>SC</ns1:UnidadeMedida><ns1:TipoExecucao>1</ns1:TipoExecucao>"
          "<ns1:ClassificacaoEconomica><ns1:TipoClassificacaoEconomica>2</ns1:TipoClassificacaoEconomica>"
          "<ns1:CodigoClassificacaoEconomica>33903000</ns1:CodigoClassificacaoEconomica></ns1:ClassificacaoEconomica>"
          "<ns1:OrcamentoLoteNao>N</ns1:OrcamentoLoteNao>",
          "<ns1:OrcamentoItemSim><ns1:CNPJ>12345678000199</ns1:CNPJ><ns1:ValorUnitario>25.50000</ns1:ValorUnitario>"
          "<ns1:Quantidade>10.00000</ns1:Quantidade><ns1:UnidadeMedida>SC</ns1:UnidadeMedida>"
          "<ns1:DtOrcamento>2023-01-16</ns1:DtOrcamento></ns1:OrcamentoItemSim>",
          "<ns3:Edital><ns1:EditalNumero>5/2023</ns1:EditalNumero><ns1:EditalDt>2023-04-01</ns1:EditalDt>"
          "<ns1:EditalPublicacao><ns1:VeiculoPublicacao>5</ns1:VeiculoPublicacao>"
          "<ns1:PublicacaoData>2023-04-02</ns1:PublicacaoData><ns1:PublicacaoDescr>DOE Caderno Executivo"
          "</ns1:PublicacaoDescr><ns1:PublicacaoOficial>S</ns1:PublicacaoOficial></ns1:EditalPublicacao></ns3:Edital>"
          "<ns3:AmostraNao>N</ns3:AmostraNao></ns3:ComprasServicos>"})
        EXPECT_NE(r.texto.find(parte), std::string::npos) << parte << "\n" << trecho(r.texto, "ns3:ComprasServicos");
}

// One judging kind of the bid: the rows that give it, the number of lots and the first lot's own
// elements (up to its classification) and how many items it lists.
struct Julgamento {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // ASCII letters and digits, as GoogleTest requires.
    const char* nome;
    // Statements run after the second item and its quotation exist, so an UPDATE without WHERE
    // reaches both items. Empty means that the fixture's own judging kind is kept.
    std::vector<std::string> mudanca;
    // Counted among the direct children of the section.
    std::size_t lotes;
    // Compared as a prefix right after the opening tag, so it has to begin with the lot number and
    // may stop at any element.
    std::string primeiroLote;
    // Counted inside the first lot only; judged by item, the second item is in the second lot and
    // does not show here.
    std::size_t itensDoPrimeiro;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Julgamento. Without it a failing case would print the bytes of the struct instead of its name.
void PrintTo(const Julgamento& j, std::ostream* saida) { *saida << j.nome; }

// The last two rows share the same DISCR7 and differ in the lot number: with LOTELIC 1 the lot
// takes its description from CADLOTELIC, and without it all items go into one lot with a fixed
// description. Both are written with quantity 1 and unit LOTE. They also drop the CADPRO_STATUS
// row of item 2, yet the lot must still list two items, so the items of a lot do not depend on
// having a status row each.
const Julgamento Julgamentos[] = {
    {"PorItemUmLotePorItem",
     {},
     2,
     "<ns1:NumeroLote>1</ns1:NumeroLote><ns1:DescricaoLote>CIMENTO SC</ns1:DescricaoLote>"
     "<ns1:Quantidade>10.00000</ns1:Quantidade><ns1:UnidadeMedida>SC</ns1:UnidadeMedida>",
     1},
    {"PorLoteQuantidadeUmEUnidadeLote",
     {"UPDATE CADLIC SET DISCR7 = 'Menor Preco Global'", "UPDATE CADPROLIC SET LOTELIC = 1",
      "DELETE FROM CADPRO_STATUS WHERE ITEMP = 2", "UPDATE CADPRO_STATUS SET LOTELIC = 1",
      "INSERT INTO CADLOTELIC (NUMLIC, LOTELIC, DESCR) VALUES (20, 1, 'Materiais')"},
     1,
     "<ns1:NumeroLote>1</ns1:NumeroLote><ns1:DescricaoLote>Materiais</ns1:DescricaoLote>"
     "<ns1:Quantidade>1.00000</ns1:Quantidade><ns1:UnidadeMedida>LOTE</ns1:UnidadeMedida>",
     2},
    {"GlobalUmaPropostaParaTodos",
     {"UPDATE CADLIC SET DISCR7 = 'Menor Preco Global'", "DELETE FROM CADPRO_STATUS WHERE ITEMP = 2"},
     1,
     "<ns1:NumeroLote>1</ns1:NumeroLote><ns1:DescricaoLote>Proposta para todos os itens</ns1:DescricaoLote>"
     "<ns1:Quantidade>1.00000</ns1:Quantidade><ns1:UnidadeMedida>LOTE</ns1:UnidadeMedida>",
     2},
};

// Joins the database fixture with the parameter, so that the test body can use both the helpers
// and GetParam.
class SecoesJulgamento : public SecoesTeste, public ::testing::WithParamInterface<Julgamento> {};

TEST_P(SecoesJulgamento, LotesDoTipoDeJulgamento)
{
    // The second item is what tells the judging kinds apart: by item it gives two lots of one
    // item, otherwise one lot of two. It must be inserted before the changes of the case, which
    // update and delete its rows as well.
    item(2, 2, "002", "4");
    cotacao(2, 5, "80", "'2023-01-16'");
    executa(GetParam().mudanca);
    const Registro r = gera();
    EXPECT_EQ(r.memo, std::vector<std::string>{});
    LeituraXml xml(r.texto);
    const xmlNode* compras = no(xml, {"ns3:ComprasServicos"});
    // Stops here if the section is absent, as the loop below walks the children of this node.
    ASSERT_NE(compras, nullptr);
    std::size_t lotes = 0;
    // The comparison adds 1 for a lot and 0 for another child, such as the notice.
    for (const xmlNode* f : LeituraXml::filhos(compras)) lotes += LeituraXml::nome(f) == "ns3:Lote";
    EXPECT_EQ(lotes, GetParam().lotes);
    // The first lot stands for the case: its text starts at its own opening tag, which is why the
    // prefix below is joined to that tag.
    const std::string lote = trecho(r.texto, "ns3:Lote");
    EXPECT_TRUE(lote.starts_with("<ns3:Lote>" + GetParam().primeiroLote)) << lote;
    std::size_t itens = 0;
    // Counts the opening tags. Searching again from p + 1 steps past the match just found, without
    // which the loop would not end.
    for (auto p = lote.find("<ns1:LoteCompostoItensSim>"); p != std::string::npos;
         p = lote.find("<ns1:LoteCompostoItensSim>", p + 1))
        ++itens;
    EXPECT_EQ(itens, GetParam().itensDoPrimeiro) << lote;
}

// The lambda turns the name of the row into the suffix of the test, so a failing case can be run
// alone by its name instead of by its index.
INSTANTIATE_TEST_SUITE_P(Tipos, SecoesJulgamento, ::testing::ValuesIn(Julgamentos),
                         [](const auto& info) { return std::string(info.param.nome); });

// The type of object stored in the bid chooses the section, so changing TIPOOBJETOTCE moves the
// same item, notice and sample answer under ns3:ComprasServicosTI.
TEST_F(SecoesObjeto, CompraDeTiComAsOitoPerguntasAntesDosLotes)
{
    // The first four answers cover the ways of reading one: 'S', a lower-case 's', a letter that
    // is neither yes nor no, and NULL. The other four are ordinary answers.
    executa({"UPDATE CADLIC SET TIPOOBJETOTCE = 'Compras e Serviços de TI', COMPTI_FINALIDADE_TCE = 'S',"
             " COMPTI_COMPATIBLIDADE_TCE = 's', COMPTI_SUBSTITUICAO_TCE = 'X', COMPTI_MARCAS_TCE = NULL,"
             " COMPTI_DESCTECNICA_TCE = 'N', COMPTI_SOFTWARE_TCE = 'S', COMPTI_MANUAIS_TCE = 'S', "
             "COMPTI_HOMOLOGACAO_TCE = 'N'"});
    const Registro r = gera();
    // Only the empty answer is told; "s" and "X" are a no.
    EXPECT_EQ(r.memo, std::vector<std::string>{"Licitação: \"Compras e Serviços de TI - Consta no pedido nomes e marcas"
                                               " de equipamentos\"" +
                                               Vazio});
    LeituraXml xml(r.texto);
    // The eight answers stand between the object and the first lot, and from the lot onwards the
    // order is that of an ordinary purchase.
    EXPECT_EQ(filhos(xml, {"ns3:ComprasServicosTI"}),
              (std::vector<std::string>{"ns3:ObjetoLicitacaoTI", "ns3:FinalidadeEquipamento",
                                        "ns3:CompatibilidadeCompuitadoresSistemas",
                                        "ns3:PedidoSubstituicaoEquipamentoAntigos", "ns3:PedidoNomesMarcas",
                                        "ns3:DescricaoTecnica", "ns3:SoftwareProprietario", "ns3:ManuaisEmPortugues",
                                        "ns3:CertificadoANATEL", "ns3:Lote", "ns3:Edital", "ns3:AmostraNao"}));
    // Traced from the update above: 'S' gives S, while 's', 'X' and NULL all give N. The
    // comparison with 'S' is thus case-sensitive, and the unanswered question is still written,
    // since its element is expected in the list of children.
    EXPECT_NE(r.texto.find("<ns3:FinalidadeEquipamento>S</ns3:FinalidadeEquipamento>"
                           "<ns3:CompatibilidadeCompuitadoresSistemas>N</ns3:CompatibilidadeCompuitadoresSistemas>"
                           "<ns3:PedidoSubstituicaoEquipamentoAntigos>N</ns3:PedidoSubstituicaoEquipamentoAntigos>"
                           "<ns3:PedidoNomesMarcas>N</ns3:PedidoNomesMarcas>"),
              std::string::npos)
        << trecho(r.texto, "ns3:ComprasServicosTI");
    // The two purchase sections exclude each other: the ordinary one must not appear beside the IT
    // one.
    EXPECT_EQ(no(xml, {"ns3:ComprasServicos"}), nullptr);
}

// The 13 capitals and the 10 characters after them make 23, and 107 more make 130. Cut to 100
// characters, 77 of the x remain, which is the number the product case expects. A cut at 100 bytes
// of UTF-8 before the accents are removed would keep only 61.
const std::string Acentuado = "ÁÉÍÓÚÂÊÔÃÕÇÀÜ ação útil" + std::string(107, 'x');  // 130 characters

// Each row gives a name, the changes to the complete bid, the exact messages in order and a piece
// of the expected XML. A value that cannot be used is replaced, not left out: 0 for a number or
// text, 0001-01-01 for a date. For the tie, 1.23465 lies between 1.2346 and 1.2347 and goes to the
// even 6, while 2.00015 goes up to 2.0002 for the same reason; a fifth decimal of zero is then
// written. The 100-character limit of a publication counts the trimmed text, but the text is
// written with its leading space.
const Caso Casos[] = {
    {"ObjetoComLetrasLeOsDigitos",
     {"UPDATE CADLIC SET OBJETOLICTCE = '12-a'"},
     {},
     "<ns3:ObjetoLicitacao>12</ns3:ObjetoLicitacao>"},
    {"ObjetoSemDigitos",
     {"UPDATE CADLIC SET OBJETOLICTCE = 'abc'"},
     {"Licitação: O \"Objeto da licitação\"" + Vazio},
     "<ns3:ObjetoLicitacao>0</ns3:ObjetoLicitacao>"},
    {"SemLoteNenhum",
     {"DELETE FROM CADPRO_STATUS"},
     {"Licitação: Pelo menos um lote / item deve ser informado para o Processo Licitatório: 0020/2023",
      "Licitação: Lotes / itens não encontrados do fornecedor com código \"5\" para o Processo Licitatório: 0020/2023"},
     "<ns3:ObjetoLicitacao>1</ns3:ObjetoLicitacao><ns3:Edital>"},
    {"TipoDeExecucaoQueAConsultaNaoConhece",
     {"UPDATE CADPROLIC SET TIPOEXECUCAO = 'Outra forma'"},
     {"Licitação: O \"Tipo de Execução\" do Lote / Item" + Vazio},
     "<ns1:TipoExecucao>0</ns1:TipoExecucao>"},
    {"DescricaoDoLoteEmBrancoSemMensagem",
     {"UPDATE CADLIC SET DISCR7 = 'Menor Preco Global'", "UPDATE CADPROLIC SET LOTELIC = 1",
      "UPDATE CADPRO_STATUS SET LOTELIC = 1", "INSERT INTO CADLOTELIC (NUMLIC, LOTELIC, DESCR) VALUES (20, 1, '   ')"},
     {},
     "<ns1:NumeroLote>1</ns1:NumeroLote><ns1:DescricaoLote></ns1:DescricaoLote><ns1:Quantidade>1.00000"},
    {"ProdutoSemAcentosCortadoEmCem",
     {"UPDATE CADEST SET DISC1 = '" + Acentuado + "', UNID1 = 'UN'"},
     {},
     "<ns1:Produto>AEIOUAEOAOCAU acao util" + std::string(77, 'x') + "</ns1:Produto>"},
    {"ValorUnitarioEmQuatroCasasEQuantidadeInteira",
     {"UPDATE VCADORC SET VLRUNI = 10.123456", "UPDATE CADPROLIC SET QUAN1 = 3"},
     {},
     "<ns1:ValorUnitario>10.12350</ns1:ValorUnitario><ns1:Quantidade>3.00000</ns1:Quantidade>"},
    // The fixed-point value of four decimals is the nearest, ties to the even one.
    {"EmpateNaQuartaCasaVaiParaOPar",
     {"UPDATE VCADORC SET VLRUNI = 1.23465", "UPDATE CADPROLIC SET QUAN1 = 2.00015"},
     {},
     "<ns1:ValorUnitario>1.23460</ns1:ValorUnitario><ns1:Quantidade>2.00020</ns1:Quantidade>"},
    {"CotacaoSemData",
     {"UPDATE FCADORC SET DATA_PREENCHIMENTO = NULL"},
     {"Licitação: A \"Data da Cotação\"" + Vazio},
     "<ns1:DtOrcamento>0001-01-01</ns1:DtOrcamento>"},
    // A quotation row without quantity is written as the item is: zero.
    {"CotacaoSemQuantidade",
     {"UPDATE CADPROLIC SET QUAN1 = NULL"},
     {},
     "<ns1:ValorUnitario>25.50000</ns1:ValorUnitario><ns1:Quantidade>0.00000</ns1:Quantidade>"},
    {"LoteSemCotacaoItemSemOrcamento",
     {"DELETE FROM VCADORC"},
     {},
     "<ns1:ClassificacaoEconomica><ns1:TipoClassificacaoEconomica>2</ns1:TipoClassificacaoEconomica>"
     "<ns1:CodigoClassificacaoEconomica>33903000</ns1:CodigoClassificacaoEconomica></ns1:ClassificacaoEconomica>"
     "<ns1:OrcamentoItemNao>N</ns1:OrcamentoItemNao></ns1:LoteCompostoItensSim>"},
    {"TipoUmDoFornecedorEhCnpj",
     {"UPDATE DESFOR SET CODTIP = '1' WHERE CODIF = 5"},
     {},
     "<ns1:OrcamentoItemSim><ns1:CNPJ>12345678000199</ns1:CNPJ>"},
    {"FornecedorEstrangeiroSemDocumento",
     {"UPDATE VCADORC SET CODIF = 7", "UPDATE FCADORC SET CODIF = 7",
      "UPDATE DESFOR SET ESTRANGEIRO_DOC = NULL WHERE CODIF = 7"},
     {"Licitação: Rever o cadastro do fornecedor com código \"7\", não informado o \"Documento Estrangeiro\" para o"
      " Processo Licitatório: 0020/2023"},
     "<ns1:OrcamentoItemSim><ns1:OutroDoc>0</ns1:OutroDoc>"},
    {"EditalSemNumeroNemData",
     {"UPDATE CADLIC SET NUMERO = ' ', DATAE = NULL"},
     {"Licitação: O \"Número do Processo Licitatório\"" + Vazio,
      "Licitação: A \"Data do Edital / Ratificação\"" + Vazio, "Licitação: A \"Data do Edital / Ratificação\"" + Vazio},
     "<ns3:Edital><ns1:EditalNumero>0</ns1:EditalNumero><ns1:EditalDt>0001-01-01</ns1:EditalDt>"},
    {"PublicacaoDe101Caracteres",
     {"INSERT INTO PUBLICLIC (NUMLIC, CODPUBL, DTPUB, TIPOPUBL, NOMPUBL) VALUES (20, 4, '2023-04-02', 'Jornal "
      "Regional', ' " +
      std::string(101, 'P') + " ')"},
     {"Licitação: O \"Detalhamento da Publicação\" não pode conter mais que 100 caracteres para a publicação com código"
      " \"4\" do Processo Licitatório: 0020/2023"},
     "<ns1:VeiculoPublicacao>4</ns1:VeiculoPublicacao><ns1:PublicacaoData>2023-04-02</ns1:PublicacaoData>"
     "<ns1:PublicacaoDescr>0</ns1:PublicacaoDescr><ns1:PublicacaoOficial>N</ns1:PublicacaoOficial>"},
    {"PublicacaoDe100CaracteresComoLida",
     {"INSERT INTO PUBLICLIC (NUMLIC, CODPUBL, TIPOPUBL, NOMPUBL) VALUES (20, 4, 'Quadro de Aviso', ' " +
      std::string(100, 'P') + "')"},
     {"Licitação: A \"Data da Publicação\" não pode ser vazio para a publicação com código \"4\" do Processo "
      "Licitatório:"
      " 0020/2023"},
     "<ns1:VeiculoPublicacao>8</ns1:VeiculoPublicacao><ns1:PublicacaoData>0001-01-01</ns1:PublicacaoData>"
     "<ns1:PublicacaoDescr> " +
         std::string(100, 'P') + "</ns1:PublicacaoDescr>"},
    {"GarantiaExigida",
     {"UPDATE CADLIC SET GARANTIA_TCE = 'S', GARANTIA_TOPICOITEM_TCE = '12.1', GARANTIA_VALOR_TCE = 1500.5"},
     {"Licitação: O \"Percentual do Valor (Garantia para participação)\"" + Vazio},
     "<ns1:EditalDt>2023-04-01</ns1:EditalDt><ns1:GarantiaEditalItem>12.1</ns1:GarantiaEditalItem>"
     "<ns1:GarantiaEditalValor>1500.50</ns1:GarantiaEditalValor><ns1:GarantiaEditalPercente>0</"
     "ns1:GarantiaEditalPercente>"
     "</ns3:Edital>"},
    {"GarantiaNaoExigida",
     {"UPDATE CADLIC SET GARANTIA_TCE = 'N', GARANTIA_VALOR_TCE = 1500.5"},
     {},
     "<ns1:EditalDt>2023-04-01</ns1:EditalDt></ns3:Edital>"},
    {"AmostraComTopicoDe21",
     {"UPDATE CADLIC SET AMOSTRAS_TCE = 'S', AMOSTRAS_TOPICOITEM_TCE = '" + std::string(21, '9') + "'"},
     {"Licitação: O \"Tópico do Item no Edital (Amostras)\" não pode conter mais que 20 caracteres para o Processo"
      " Licitatório: 0020/2023"},
     "<ns3:Amostra><ns1:AmostrasItem>0</ns1:AmostrasItem></ns3:Amostra></ns3:ComprasServicos>"},
    {"AmostraComTopico",
     {"UPDATE CADLIC SET AMOSTRAS_TCE = 'S', AMOSTRAS_TOPICOITEM_TCE = '9.3'"},
     {},
     "<ns3:Amostra><ns1:AmostrasItem>9.3</ns1:AmostrasItem></ns3:Amostra>"},
    {"FichaExtraorcamentariaNoLoteENoItem",
     {"UPDATE DESDIS SET EXTRA = 'S', FICHA_EXTRA = 123",
      "INSERT INTO EXTRA (EXTRA, EMPRESA, DESCRICAO) VALUES (123, 1, 'CONSIGNACOES')"},
     {},
     "<ns1:UnidadeMedida>SC</ns1:UnidadeMedida><ns1:TipoExecucao>1</ns1:TipoExecucao><ns1:ClassificacaoEconomica>"
     "<ns1:TipoClassificacaoEconomica>2</ns1:TipoClassificacaoEconomica><ns1:ClassificacaoEconomicaOutros>"
     "<ns1:CodigoClassificacaoEconomicaOutros>88888888</ns1:CodigoClassificacaoEconomicaOutros>"
     "<ns1:DescricaoClassificacaoEconomicaOutros>123- CONSIGNACOES</ns1:DescricaoClassificacaoEconomicaOutros>"
     "</ns1:ClassificacaoEconomicaOutros></ns1:ClassificacaoEconomica><ns1:OrcamentoLoteNao>"},
};

// A class of its own is needed because a parameterized suite cannot share the name of the plain
// SecoesObjeto tests.
class SecoesCasos : public SecoesTeste, public ::testing::WithParamInterface<Caso> {};

// Every row checks two things together: what the user is told and what is written in place of the
// value.
TEST_P(SecoesCasos, MensagemExataEValorSubstituto)
{
    // The changes start from a bid that gives no messages, so each message that appears comes from
    // the case itself.
    executa(GetParam().mudanca);
    const Registro r = gera();
    // Order and repetition count: the notice without a date is told twice, and both entries must
    // be in the list. An empty list asserts that the case is silent, as for the blank lot
    // description.
    EXPECT_EQ(r.memo, GetParam().mensagens);
    // The piece may stand anywhere in the text, so rows that prove an absence include the
    // neighbouring tags: the guarantee not required is shown by the date being followed at once by
    // the end of the notice.
    EXPECT_NE(r.texto.find(GetParam().trecho), std::string::npos) << GetParam().trecho << "\n"
                                                                  << trecho(r.texto, "ns3:ComprasServicos");
}

INSTANTIATE_TEST_SUITE_P(Casos, SecoesCasos, ::testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.nome); });

// The classification of a lot or an item from its budget line: a line of the budget, one tied to an
// extra-budgetary entry (88888888 and the entry, under the common namespace), or none at all.
TEST_F(SecoesObjeto, ClassificacaoDaFicha)
{
    // One budget line made up by the test, with what it must tell and write.
    struct Linha {
        // Select list placed before FROM RDB$DATABASE. The four aliases are kept in every row,
        // NULL included, so that the line has the same columns whatever the case.
        const char* colunas;
        std::vector<std::string> mensagens;
        // Only the content of ns1:ClassificacaoEconomica; the check adds the outer tags.
        std::string escrito;
    };
    // The second row pads its values with spaces to show the trimming: ' S ' still counts as
    // extra-budgetary, and ' 123 ' with ' CONSIGNACOES ' gives "123- CONSIGNACOES". Its own code
    // 33903000 gives way to 88888888. The third row, with a blank code, writes 0 and is the only
    // one with a message. The classification type is 2 in all three.
    const Linha linhas[] = {
        {"'N' AS EXTRA, '33903000' AS ElementoEconomico, NULL AS FICHA_EXTRA, NULL AS DESCRICAO_EXTRA",
         {},
         "<ns1:TipoClassificacaoEconomica>2</ns1:TipoClassificacaoEconomica>"
         "<ns1:CodigoClassificacaoEconomica>33903000</ns1:CodigoClassificacaoEconomica>"},
        {"' S ' AS EXTRA, '33903000' AS ElementoEconomico, ' 123 ' AS FICHA_EXTRA, ' CONSIGNACOES ' AS DESCRICAO_EXTRA",
         {},
         "<ns1:TipoClassificacaoEconomica>2</ns1:TipoClassificacaoEconomica><ns1:ClassificacaoEconomicaOutros>"
         "<ns1:CodigoClassificacaoEconomicaOutros>88888888</ns1:CodigoClassificacaoEconomicaOutros>"
         "<ns1:DescricaoClassificacaoEconomicaOutros>123- CONSIGNACOES</ns1:DescricaoClassificacaoEconomicaOutros>"
         "</ns1:ClassificacaoEconomicaOutros>"},
        {"NULL AS EXTRA, ' ' AS ElementoEconomico, NULL AS FICHA_EXTRA, NULL AS DESCRICAO_EXTRA",
         {"Licitação: A \"Classificação das Fichas da Despesa\" do Lote / Item" + Vazio},
         "<ns1:TipoClassificacaoEconomica>2</ns1:TipoClassificacaoEconomica>"
         "<ns1:CodigoClassificacaoEconomica>0</ns1:CodigoClassificacaoEconomica>"},
    };
    namespace lic = AUDESP4_LIC_REG_NAO1_2023_A;
    for (const Linha& l : linhas) {
        // The same screen serves all the rows, so its messages are cleared first and those of one
        // row cannot be counted in the next.
        tela.limpaMemo();
        // The given function fills a single lot's classification directly, so no stored bid has to
        // be altered to obtain each kind of budget line.
        const Registro r = gera([&](PreenchimentoLicitacao& registro) {
            db::TClientDataSet& linha = registro.aux2();
            // RDB$DATABASE is the Firebird system table with exactly one row, so the constants
            // come back as one line. The query has no parameters, hence the empty braces.
            registro.abre(linha, {std::string("SELECT ") + l.colunas + " FROM RDB$DATABASE", {}});
            // The nodes are created from the root down, because the classification can only be
            // reached through an added record and an added lot.
            auto e = registro.raiz()->As<lic::TXMLLicitacao>()->GetRegistroPrecosNao1()->Add();
            PreencheClassificacao(registro, e->GetComprasServicos()->GetLote()->Add()->GetClassificacaoEconomica(),
                                  linha);
        });
        EXPECT_EQ(r.memo, l.mensagens) << l.colunas;
        // Putting both outer tags around the expected content makes the check exact: another
        // element before or after it would break the match.
        EXPECT_NE(r.texto.find("<ns1:ClassificacaoEconomica>" + l.escrito + "</ns1:ClassificacaoEconomica>"),
                  std::string::npos)
            << l.colunas << "\n"
            << r.texto;
    }
}

}  // namespace
}  // namespace audesp::teste
