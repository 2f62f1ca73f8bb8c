// The bidders of the bid of every modality and its modality sections: the document and kind of each
// bidder, the partners and administrator of the winners, the results per lot, the invitation's
// identifications, and the modality element with its number and nature.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LicRegNao1SecoesTeste.h"

namespace audesp::teste {
namespace {

// Common tail of the memo lines about an empty field. It must stay above Natureza, which is joined
// from it when the program starts, in order of definition.
const std::string Vazio = " não pode ser vazio para o Processo Licitatório: 0020/2023";
const std::string Natureza = "Licitação: A \"Natureza da Licitação\"" + Vazio;
// The text expected in CompativelMercadoFonte for each lot of a bidder whose price is compared
// with the market.
const std::string Fonte = "Fonte pesquisa de preços de mercado / cotação de preços.";

// Adds bidders to the bid that the base fixture prepares. Supplier 5, a company, is already there
// as the winner of item 1; suppliers 6 (a person) and 7 (a foreigner) are registered but take part
// only after a test enters them. The helpers write to bid 20, session 1 and item 1.
class SecoesLicitantes : public SecoesTeste {
protected:
    // Bidder `codif` of the session with its row for the item (NULL status: none).
    void licitante(int codif, const std::string& colunasProlics = "", const std::string& valoresProlics = "")
    {
        // The two optional texts are pasted into the statement as they are, so each starts with a
        // comma and text values bring their own quotes: \", TIPO_EMPRESA\" goes with \", 'me'\".
        // Both must name the same number of columns.
        executa({"INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF" + colunasProlics + ") VALUES (20, 1, " +
                 std::to_string(codif) + valoresProlics + ")"});
    }
    // Classifies a bidder for the item. The value is SQL text and goes in without quotes, while
    // the status is quoted here. In these tests a row with status C and SUBEM 1 marks the winner.
    void final(int codif, const std::string& status, int subem, const std::string& valor)
    {
        executa(
            {"INSERT INTO CADPRO_FINAL (NUMLIC, ULT_SESSAO, ITEMP, CODIF, STATUS, SUBEM, VAUNF) VALUES (20, 1, 1, " +
             std::to_string(codif) + ", '" + status + "', " + std::to_string(subem) + ", " + valor + ")"});
    }
};

TEST_F(SecoesLicitantes, PessoasAntesDasEmpresasEOsSociosDoVencedor)
{
    // Company 5 already has a person as partner. These rows add a company and a foreigner, so the
    // three kinds of document can be checked in one partner block.
    executa(
        {"INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, AUDESP_NUMERO) VALUES (8, '01', 'SOCIA LTDA', '98765432000155')",
         "INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO) VALUES (5, 8)",
         "INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO) VALUES (5, 7)"});
    // Supplier 7 is entered before 6, yet the person must be written before the foreigner. The
    // order of insertion therefore cannot produce the expected result by accident.
    licitante(7);
    final(7, "C", 3, "27");
    // The type 'me', in lower case, must give S in the small company declaration. Supplier 7 has
    // no type and gives N.
    licitante(6, ", TIPO_EMPRESA", ", 'me'");
    final(6, "C", 2, "26");
    const Registro r = gera();
    ASSERT_EQ(r.memo, std::vector<std::string>{});
    LeituraXml xml(r.texto);
    EXPECT_EQ(filhos(xml, {"ns3:Concorrencia"}),
              (std::vector<std::string>{"ns3:ModalidadeLicitacao", "ns3:NaturezaLicitacao", "ns3:PreQualificacaoNao",
                                        "ns3:Licitante"}));
    // One list for each kind of document, in the order person, company, foreigner. The pieces
    // below are searched one by one and do not prove this order.
    EXPECT_EQ(filhos(xml, {"ns3:Concorrencia", "ns3:Licitante"}),
              (std::vector<std::string>{"ns3:LicitanteCPF", "ns3:LicitanteCNPJ", "ns3:LicitanteEstrangeiro"}));
    const std::string licitantes = trecho(r.texto, "ns3:Licitante");
    // Status C with SUBEM 2 becomes result 6, and the winner gets 2; the value 26 is written as
    // 26.00. The std::string wrappers are needed because all the items of a braced list in a range
    // loop must have the same type.
    for (const std::string& parte :
         {"<ns3:LicitanteCPF><ns1:CPF>12345678909</ns1:CPF><ns1:Nome>JOSE DA SILVA</ns1:Nome>"
          "<ns1:LicitanteDeclaracaoMicroEmpresa-PequenoPorte>S</ns1:LicitanteDeclaracaoMicroEmpresa-PequenoPorte>"
          "<ns1:LicitanteLoteItens><ns1:LicitanteNumLote>1</ns1:LicitanteNumLote>"
          "<ns1:ResultadoHabilitacao>6</ns1:ResultadoHabilitacao><ns1:ValorProposta>26.00</ns1:ValorProposta>"
          "<ns1:CompativelMercadoValor>S</ns1:CompativelMercadoValor><ns1:CompativelMercadoFonte>" +
              Fonte + "</ns1:CompativelMercadoFonte></ns1:LicitanteLoteItens></ns3:LicitanteCPF>",
          // The winner's partners in the query's order: persons, companies, the others.
          std::string(
              "<ns3:LicitanteCNPJ><ns1:CNPJ>12345678000199</ns1:CNPJ><ns1:RazaoSocial>CIMENTEIRA PAULISTA LTDA"
              "</ns1:RazaoSocial><ns1:LicitanteSocio><ns1:CPF>12345678909</ns1:CPF>"
              "<ns1:CNPJ>98765432000155</ns1:CNPJ><ns1:OutroDoc>EXT-7</ns1:OutroDoc></ns1:LicitanteSocio>"
              "<ns1:LicitanteAdministrador>12345678909</ns1:LicitanteAdministrador>"
              "<ns1:LicitanteDeclaracaoMicroEmpresa-PequenoPorte>S</ns1:LicitanteDeclaracaoMicroEmpresa-PequenoPorte>"
              "<ns1:LicitanteLoteItens><ns1:LicitanteNumLote>1</ns1:LicitanteNumLote>"
              "<ns1:ResultadoHabilitacao>2</ns1:ResultadoHabilitacao>"),
          // A bidder that did not win: no partners, no administrator.
          std::string("<ns3:LicitanteEstrangeiro><ns1:OutroDoc>EXT-7</ns1:OutroDoc><ns1:RazaoSocial>CEMENTOS DEL SUR"
                      "</ns1:RazaoSocial><ns1:LicitanteDeclaracaoMicroEmpresa-PequenoPorte>N"
                      "</ns1:LicitanteDeclaracaoMicroEmpresa-PequenoPorte><ns1:LicitanteLoteItens>")})
        EXPECT_NE(licitantes.find(parte), std::string::npos) << parte << "\n" << licitantes;
}

// One bidder beside the winner (its session row, classification and proposal), the memo lines it
// gives and a piece of what is written for it.
struct Resultado {
    // Also the last part of the test name, so it must be unique in the table and made of letters,
    // digits or underscores, as GoogleTest requires.
    const char* nome;
    // Statements run in order before the record is generated, on top of the winner that the
    // fixture provides. A supplier that is not registered yet needs its DESFOR row first.
    std::vector<std::string> linhas;
    // The whole memo in order; an empty list means that no message is accepted.
    std::vector<std::string> mensagens;
    // One unbroken piece of the Licitante element. Where it ends with the closing tag of the lot,
    // it also proves that nothing follows the last value.
    std::string lote;
};

// GoogleTest finds this function through the namespace of the type, so it has to stay beside the
// struct. Failures then show the name of the case instead of raw bytes.
void PrintTo(const Resultado& r, std::ostream* saida) { *saida << r.nome; }

// 199 letters, a blank and 50 more letters make 250 characters. A cut after 200 would end on the
// blank; the expected text stops at the 199th letter, so neither the blank nor any n may come
// through.
const std::string Motivo250 = std::string(199, 'm') + " " + std::string(50, 'n');

// Status D gives result 1 and HABILITADO 'N' gives 3, even for a bidder classified second; STATUS
// 'N' gives 4 and states no reason. Without a reason in the proposal the text is \"Proposta.\" for
// 1 and \"Documentação.\" for 3. With no final classification the proposal supplies the value,
// 31.5 becoming 31.50, and its reason loses the outer blanks. A missing value is written as 0.00.
// The table must stay below Motivo250, which it copies while being initialised.
const Resultado Resultados[] = {
    {"Desclassificado",
     {"INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF) VALUES (20, 1, 6)",
      "INSERT INTO CADPRO_FINAL (NUMLIC, ULT_SESSAO, ITEMP, CODIF, STATUS, SUBEM, VAUNF) VALUES (20, 1, 1, 6, 'D', 0, "
      "1234.5)"},
     {},
     "<ns1:LicitanteNumLote>1</ns1:LicitanteNumLote><ns1:ResultadoHabilitacao>1</ns1:ResultadoHabilitacao>"
     "<ns1:MotivoDesab_Desclass>Proposta.</ns1:MotivoDesab_Desclass><ns1:ValorProposta>1234.50</ns1:ValorProposta>"},
    {"DesclassificadoComMotivoLongo",
     {"INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF) VALUES (20, 1, 6)",
      "INSERT INTO CADPRO_FINAL (NUMLIC, ULT_SESSAO, ITEMP, CODIF, STATUS, SUBEM, VAUNF) VALUES (20, 1, 1, 6, 'D', 0, "
      "NULL)",
      "INSERT INTO CADPRO_PROPOSTA (NUMLIC, SESSAO, CODIF, ITEMP, MOTIVO) VALUES (20, 1, 6, 1, '" + Motivo250 + "')"},
     {},
     "<ns1:ResultadoHabilitacao>1</ns1:ResultadoHabilitacao><ns1:MotivoDesab_Desclass>" + std::string(199, 'm') +
         "</ns1:MotivoDesab_Desclass><ns1:ValorProposta>0.00</ns1:ValorProposta></ns1:LicitanteLoteItens>"},
    {"Inabilitado",
     {"INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF, HABILITADO) VALUES (20, 1, 6, 'N')",
      "INSERT INTO CADPRO_FINAL (NUMLIC, ULT_SESSAO, ITEMP, CODIF, STATUS, SUBEM, VAUNF) VALUES (20, 1, 1, 6, 'C', 2, "
      "30)"},
     {},
     "<ns1:ResultadoHabilitacao>3</ns1:ResultadoHabilitacao><ns1:MotivoDesab_Desclass>Documentação."
     "</ns1:MotivoDesab_Desclass><ns1:ValorProposta>30.00</ns1:ValorProposta></ns1:LicitanteLoteItens>"},
    {"NaoParticipouSoTresElementos",
     {"INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF, STATUS) VALUES (20, 1, 6, 'N')",
      "INSERT INTO CADPRO_FINAL (NUMLIC, ULT_SESSAO, ITEMP, CODIF, STATUS, SUBEM, VAUNF) VALUES (20, 1, 1, 6, 'C', 2, "
      "30)"},
     {},
     "<ns1:LicitanteLoteItens><ns1:LicitanteNumLote>1</ns1:LicitanteNumLote><ns1:ResultadoHabilitacao>4"
     "</ns1:ResultadoHabilitacao><ns1:ValorProposta>30.00</ns1:ValorProposta></ns1:LicitanteLoteItens>"},
    {"SemClassificacaoFinalPelaProposta",
     {"INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF, STATUSFOR) VALUES (20, 1, 6, 'D')",
      "INSERT INTO CADPRO_PROPOSTA (NUMLIC, SESSAO, CODIF, ITEMP, VAUN1, MOTIVOFOR) VALUES (20, 1, 6, 1, 31.5,"
      " ' Certidão vencida ')"},
     {},
     "<ns1:ResultadoHabilitacao>3</ns1:ResultadoHabilitacao><ns1:MotivoDesab_Desclass>Certidão vencida"
     "</ns1:MotivoDesab_Desclass><ns1:ValorProposta>31.50</ns1:ValorProposta></ns1:LicitanteLoteItens>"},
    {"PropostaSemLanceNemMotivo",
     {"INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF) VALUES (20, 1, 6)"},
     {},
     "<ns1:ResultadoHabilitacao>1</ns1:ResultadoHabilitacao><ns1:MotivoDesab_Desclass>Proposta."
     "</ns1:MotivoDesab_Desclass><ns1:ValorProposta>0.00</ns1:ValorProposta></ns1:LicitanteLoteItens>"},
    {"TipoUmEhEmpresa",
     {"INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, AUDESP_NUMERO) VALUES (9, '1', 'AREAL PAULISTA', '11222333000181')",
      "INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF) VALUES (20, 1, 9)"},
     {},
     "<ns3:LicitanteCNPJ><ns1:CNPJ>11222333000181</ns1:CNPJ><ns1:RazaoSocial>AREAL PAULISTA</ns1:RazaoSocial>"},
    // A kind that is no number used to end the whole click with an exception.
    {"TipoNaoNumericoDerrubavaOClique",
     {"INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, AUDESP_NUMERO, ESTRANGEIRO) VALUES (9, 'J', 'AREAL PAULISTA', '1', "
      "'S')",
      "INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF) VALUES (20, 1, 9)"},
     {"Licitação: Rever o cadastro do fornecedor com código \"9\", não se enquadra nos tipos: \"CNPJ\", \"CPF\" ou"
      " \"Documento Estrangeiro\" para o Processo Licitatório: 0020/2023"},
     "<ns3:LicitanteEstrangeiro><ns1:OutroDoc>0</ns1:OutroDoc><ns1:RazaoSocial>AREAL PAULISTA</ns1:RazaoSocial>"},
};

// Combines the database helpers with the parameter. WithParamInterface is used because the fixture
// already derives from the GoogleTest test class, and TestWithParam would bring in a second one.
class SecoesResultados : public SecoesLicitantes, public ::testing::WithParamInterface<Resultado> {};

TEST_P(SecoesResultados, LoteDoLicitante)
{
    executa(GetParam().linhas);
    const Registro r = gera();
    // Compared as a whole, so an unexpected extra message fails the case even when the XML is
    // right.
    EXPECT_EQ(r.memo, GetParam().mensagens);
    const std::string licitantes = trecho(r.texto, "ns3:Licitante");
    EXPECT_NE(licitantes.find(GetParam().lote), std::string::npos) << GetParam().lote << "\n" << licitantes;
}

// The lambda replaces the numeric suffix of each test with the name of its case, which allows one
// case to be selected with a filter.
INSTANTIATE_TEST_SUITE_P(Resultados, SecoesResultados, ::testing::ValuesIn(Resultados),
                         [](const auto& info) { return std::string(info.param.nome); });

// Through the window's run: the value that does not convert is a memo line, the run ends without
// storing anything and the click goes on.
TEST_F(SecoesLicitantes, TipoNaoNumericoNaoGravaNadaENaoDerrubaOClique)
{
    // X1 contains a digit but is not a number, so the kind cannot be read from it. The supplier is
    // marked as foreign, as in the table case with kind J.
    executa({"INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, ESTRANGEIRO) VALUES (9, 'X1', 'AREAL PAULISTA', 'S')",
             "INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF) VALUES (20, 1, 9)"});
    // The qualified name reaches the run of LicitacaoTeste instead of the gera() used by the other
    // tests, which returns the record for inspection. This one goes through the screen, so the
    // memo is read from tela.
    EXPECT_NO_THROW(LicitacaoTeste::gera({1, 2}));
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{
                  "Licitação: Rever o cadastro do fornecedor com código \"9\", não se enquadra nos tipos:"
                  " \"CNPJ\", \"CPF\" ou \"Documento Estrangeiro\" para o Processo Licitatório: 0020/2023"});
    // A stored run could be noticed in three places, and all are checked: the mark on the bid, the
    // table of files and the output folder.
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM CADLICITACAO WHERE NUMLIC = 20"), "X");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS"), 0);
    EXPECT_TRUE(std::filesystem::is_empty(saida()));
}

TEST_F(SecoesLicitantes, VencedorSemSociosNemAdministrador)
{
    // Empties both tables, so winner 5 remains without partners and without an administrator. The
    // two messages must come in that order.
    executa({"DELETE FROM DESFOR_SOCIOS", "DELETE FROM DESFOR_ADMIN"});
    const Registro r = gera();
    EXPECT_EQ(r.memo,
              (std::vector<std::string>{
                  "Licitação: Informe os sócios do fornecedor com código \"5\" para o Processo Licitatório: 0020/2023",
                  "Licitação: Informe os administradores do fornecedor com código \"5\" para o Processo Licitatório:"
                  " 0020/2023"}));
    // The missing data are treated differently in the XML: the partner block is left out, so the
    // administrator follows the company name directly, and the administrator is written as 0.
    EXPECT_NE(r.texto.find("</ns1:RazaoSocial><ns1:LicitanteAdministrador>0</ns1:LicitanteAdministrador>"),
              std::string::npos);
}

TEST_F(SecoesLicitantes, SemLotesNemPropostas)
{
    executa({"DELETE FROM CADPRO_STATUS"});
    const Registro r = gera();
    // Searches for one line instead of comparing the whole memo, so other messages caused by the
    // deleted rows do not matter to this test.
    EXPECT_NE(std::find(r.memo.begin(), r.memo.end(),
                        "Licitação: Lotes / itens não encontrados do fornecedor com código \"5\" para o Processo"
                        " Licitatório: 0020/2023"),
              r.memo.end());
    // A bidder without lots gets no lot element at all, not an empty one.
    EXPECT_EQ(r.texto.find("<ns1:LicitanteLoteItens>"), std::string::npos);
}

// The modality sections: the element, its number and which of nature and pre-qualification it states.
struct Modalidade {
    const char* nome;
    // Value stored in CODMOD. It is not the number written to the XML: 2 is written as 3, and 6
    // shares the element and number of 1.
    int codmod;
    // SQL text, quotes included, pasted into the UPDATE. This is what lets one case pass NULL.
    std::string natureza;
    std::string elemento;
    // The direct children of the modality element, complete and in order, so a nature or
    // pre-qualification that does not belong to the modality fails the case.
    std::vector<std::string> filhos;
    std::vector<std::string> mensagens;
    std::string inicio;
};

void PrintTo(const Modalidade& m, std::ostream* saida) { *saida << m.nome; }

// CODMOD 1, 2, 4, 5 and 6 are written as 1, 3, 5, 6 and 1. The nature is taken from the digits of
// its text: 'Natureza 1' gives 1 and '02' gives 2. Text without digits, NULL and 99999999999,
// which does not fit in 32 bits, give 0 and the message. TomadaPrecos states no nature, so none is
// written even though the bid has one. The table must stay below Natureza, which it copies.
const Modalidade Modalidades[] = {
    {"Concorrencia",
     1,
     "'2'",
     "ns3:Concorrencia",
     {"ns3:ModalidadeLicitacao", "ns3:NaturezaLicitacao", "ns3:PreQualificacaoNao", "ns3:Licitante"},
     {},
     "<ns3:Concorrencia><ns3:ModalidadeLicitacao>1</ns3:ModalidadeLicitacao><ns3:NaturezaLicitacao>2"
     "</ns3:NaturezaLicitacao><ns3:PreQualificacaoNao>N</ns3:PreQualificacaoNao><ns3:Licitante>"},
    {"LeilaoComoConcorrencia",
     6,
     "'Natureza 1'",
     "ns3:Concorrencia",
     {"ns3:ModalidadeLicitacao", "ns3:NaturezaLicitacao", "ns3:PreQualificacaoNao", "ns3:Licitante"},
     {},
     "<ns3:Concorrencia><ns3:ModalidadeLicitacao>1</ns3:ModalidadeLicitacao><ns3:NaturezaLicitacao>1"},
    {"TomadaSemNatureza",
     2,
     "'2'",
     "ns3:TomadaPrecos",
     {"ns3:ModalidadeLicitacao", "ns3:Licitante"},
     {},
     "<ns3:TomadaPrecos><ns3:ModalidadeLicitacao>3</ns3:ModalidadeLicitacao><ns3:Licitante>"},
    {"PregaoEletronico",
     4,
     "'02'",
     "ns3:PregaoEletronico",
     {"ns3:ModalidadeLicitacao", "ns3:NaturezaLicitacao", "ns3:Licitante"},
     {},
     "<ns3:PregaoEletronico><ns3:ModalidadeLicitacao>5</ns3:ModalidadeLicitacao><ns3:NaturezaLicitacao>2"},
    {"PregaoPresencialSemDigitosNaNatureza",
     5,
     "'Normal'",
     "ns3:PregaoPresencial",
     {"ns3:ModalidadeLicitacao", "ns3:NaturezaLicitacao", "ns3:Licitante"},
     {Natureza},
     "<ns3:PregaoPresencial><ns3:ModalidadeLicitacao>6</ns3:ModalidadeLicitacao><ns3:NaturezaLicitacao>0"},
    // Digits that do not fit used to end the whole click with an exception.
    {"NaturezaQueNaoCabiaDerrubavaOClique",
     1,
     "'99999999999'",
     "ns3:Concorrencia",
     {"ns3:ModalidadeLicitacao", "ns3:NaturezaLicitacao", "ns3:PreQualificacaoNao", "ns3:Licitante"},
     {Natureza},
     "<ns3:NaturezaLicitacao>0</ns3:NaturezaLicitacao>"},
    {"ConcorrenciaSemNatureza",
     1,
     "NULL",
     "ns3:Concorrencia",
     {"ns3:ModalidadeLicitacao", "ns3:NaturezaLicitacao", "ns3:PreQualificacaoNao", "ns3:Licitante"},
     {Natureza},
     "<ns3:NaturezaLicitacao>0</ns3:NaturezaLicitacao>"},
};

class SecoesModalidades : public SecoesLicitantes, public ::testing::WithParamInterface<Modalidade> {};

TEST_P(SecoesModalidades, ElementoNumeroENatureza)
{
    const Modalidade& m = GetParam();
    // Changes the modality and nature of the bid before generating; the winner from the fixture
    // stays, so the Licitante element is expected in each case.
    executa({"UPDATE CADLIC SET CODMOD = " + std::to_string(m.codmod) + ", NATUREZATCE = " + m.natureza});
    const Registro r = gera();
    EXPECT_EQ(r.memo, m.mensagens);
    LeituraXml xml(r.texto);
    EXPECT_EQ(filhos(xml, {m.elemento}), m.filhos);
    EXPECT_NE(r.texto.find(m.inicio), std::string::npos) << m.inicio << "\n" << trecho(r.texto, m.elemento);
}

INSTANTIATE_TEST_SUITE_P(Modalidades, SecoesModalidades, ::testing::ValuesIn(Modalidades),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(SecoesLicitantes, LicitacaoSemLicitantesSemElementoNemMensagem)
{
    // Removes the classification and the session rows, so not even the fixture's winner is left.
    // Modality 2 is chosen here, which is why the result is read from TomadaPrecos.
    executa({"DELETE FROM CADPRO_FINAL", "DELETE FROM PROLICS", "UPDATE CADLIC SET CODMOD = 2"});
    const Registro r = gera();
    EXPECT_EQ(r.memo, std::vector<std::string>{});
    LeituraXml xml(r.texto);
    // With no bidders the modality element still appears with its number, but no empty Licitante
    // is created.
    EXPECT_EQ(filhos(xml, {"ns3:TomadaPrecos"}), std::vector<std::string>{"ns3:ModalidadeLicitacao"});
}

// An invitation: each bidder under the invitation's lists, ending with its identification; the
// missing partners and administrator told only for a bidder that took part.
class SecoesConvite : public SecoesLicitantes {
protected:
    // Extends the filling of the database, so each test of this class starts with three invited
    // bidders: 5 as winner, 6 in second place and 7 disqualified.
    void preencheBanco() override
    {
        // Must run first, because the updates below act on rows it inserts.
        SecoesLicitantes::preencheBanco();
        // This UPDATE has no WHERE and reaches the bidder present at this point. Placed after the
        // two inserts below, it would overwrite their identifications and all three would be
        // equal.
        executa({"UPDATE CADLIC SET CODMOD = 3", "UPDATE PROLICS SET IDENTIFIC = 'Convidado e participante'"});
        licitante(6, ", IDENTIFIC", ", 'Não convidado e participante'");
        final(6, "C", 2, "26");
        // Starts with a small letter, unlike the text used for bidder 5 in a later test; both must
        // be recognised as identification 1.
        licitante(7, ", IDENTIFIC", ", 'convidado e não participante'");
        final(7, "D", 0, "27");
    }
};

// Invited and took part gives 2, not invited but took part gives 3, invited but did not take part
// gives 1. Each bidder has a different kind of document, so the three lists are covered as well.
TEST_F(SecoesConvite, TresIdentificacoes)
{
    const Registro r = gera();
    ASSERT_EQ(r.memo, std::vector<std::string>{});
    LeituraXml xml(r.texto);
    EXPECT_EQ(filhos(xml, {"ns3:Convite"}), (std::vector<std::string>{"ns3:ModalidadeLicitacao", "ns3:Licitante"}));
    EXPECT_EQ(filhos(xml, {"ns3:Convite", "ns3:Licitante"}),
              (std::vector<std::string>{"ns3:LicitanteConviteCPF", "ns3:LicitanteConviteCNPJ",
                                        "ns3:LicitanteConviteEstrangeiro"}));
    const std::string convite = trecho(r.texto, "ns3:Convite");
    EXPECT_TRUE(convite.starts_with("<ns3:Convite><ns3:ModalidadeLicitacao>4</ns3:ModalidadeLicitacao>")) << convite;
    // Each piece is searched together with the closing tag of the lot before it, which proves that
    // the identification comes right after the lots and closes the bidder.
    for (const char* fim :
         {"<ns1:IdentificacaoLicitante>3</ns1:IdentificacaoLicitante></ns3:LicitanteConviteCPF>",
          "<ns1:IdentificacaoLicitante>2</ns1:IdentificacaoLicitante></ns3:LicitanteConviteCNPJ>",
          "<ns1:IdentificacaoLicitante>1</ns1:IdentificacaoLicitante></ns3:LicitanteConviteEstrangeiro>"})
        EXPECT_NE(convite.find(std::string("</ns1:LicitanteLoteItens>") + fim), std::string::npos) << fim << "\n"
                                                                                                   << convite;
}

TEST_F(SecoesConvite, ConvidadoQueNaoParticipouSemSociosNemAdministrador)
{
    // Bidder 5 is still the winner in the classification, but its identification now says that it
    // did not take part. That alone must silence the two messages that the same deletions cause in
    // an ordinary tender.
    executa({"UPDATE PROLICS SET IDENTIFIC = 'Convidado e não participante' WHERE CODIF = 5",
             "DELETE FROM DESFOR_SOCIOS", "DELETE FROM DESFOR_ADMIN"});
    const Registro r = gera();
    EXPECT_EQ(r.memo, std::vector<std::string>{});
    const std::string cnpj = trecho(r.texto, "ns3:LicitanteConviteCNPJ");
    // The declaration follows the company name directly, so neither partners nor administrator are
    // written. This differs from the tender without an administrator, where a 0 appears.
    EXPECT_NE(cnpj.find("</ns1:RazaoSocial><ns1:LicitanteDeclaracaoMicroEmpresa-PequenoPorte>"), std::string::npos)
        << cnpj;
    EXPECT_NE(cnpj.find("<ns1:IdentificacaoLicitante>1</ns1:IdentificacaoLicitante>"), std::string::npos) << cnpj;
}

// Left open for a foreign bidder: it is told like a company that took part.
TEST_F(SecoesConvite, EstrangeiroVencedorQueParticipouSemSocios)
{
    // Moves the victory from company 5 to foreigner 7 and marks 7 as having taken part. All three
    // updates are needed: a bidder that lost, or that did not take part, is not asked for
    // partners.
    executa({"UPDATE CADPRO_FINAL SET STATUS = 'D', SUBEM = 0 WHERE CODIF = 5",
             "UPDATE CADPRO_FINAL SET STATUS = 'C', SUBEM = 1 WHERE CODIF = 7",
             "UPDATE PROLICS SET IDENTIFIC = 'Convidado e participante' WHERE CODIF = 7"});
    const Registro r = gera();
    // Both lines name supplier 7, for which the fixture registers neither partners nor an
    // administrator.
    EXPECT_EQ(r.memo,
              (std::vector<std::string>{
                  "Licitação: Informe os sócios do fornecedor com código \"7\" para o Processo Licitatório: 0020/2023",
                  "Licitação: Informe os administradores do fornecedor com código \"7\" para o Processo Licitatório:"
                  " 0020/2023"}));
}

TEST_F(SecoesConvite, SemIdentificacao)
{
    // Clears the identification of bidder 6 alone; the others keep theirs, so a single message is
    // expected.
    executa({"UPDATE PROLICS SET IDENTIFIC = NULL WHERE CODIF = 6"});
    const Registro r = gera();
    EXPECT_EQ(r.memo, std::vector<std::string>{
                          "Licitação: Informe a Identificação do Proponente / Fornecedor para a Modalidade Convite,"
                          " fornecedor com código \"6\" do Processo Licitatório: 0020/2023"});
    // The element is still written, with 0, under the list for persons. The message in the memo is
    // what tells the user that the value is missing.
    EXPECT_NE(
        trecho(r.texto, "ns3:LicitanteConviteCPF").find("<ns1:IdentificacaoLicitante>0</ns1:IdentificacaoLicitante>"),
        std::string::npos);
}

}  // namespace
}  // namespace audesp::teste
