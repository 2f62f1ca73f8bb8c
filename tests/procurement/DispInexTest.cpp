/*
 * Runs the direct-contracting row of the bid-type list, TiposLicitacao()[3], against a seeded
 * database and checks what one click leaves behind: the XML file, the sent marks in CADLIC and
 * CADLICITACAO, the log and archive rows, and the memo lines. The fixture seeds contracting 200,
 * complete and marked 'X'; a test first changes rows by SQL, then calls gera3 once, then reads the
 * file of the expected lot or the memo. A run either writes the file and marks its contractings or
 * reports and stores nothing, so the failing cases end in nadaMudou(). Two parameterised suites
 * cover the legal bases and the messages, and tests with a replaced preenche isolate the header
 * from the object section. The demo town's data is run through the same path with its own seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "DemoDispensas.h"
#include "DispInexTeste.h"
#include "common/Charset.h"
#include "common/ErroConversao.h"
#include "common/LeituraArquivo.h"
#include "procurement/GeraLicDispInex.h"
#include "procurement/TiposLicitacao.h"
#include "support/LeituraXml.h"
#include "xml/ValidadorXsd.h"

namespace audesp::teste {
namespace {

namespace fs = std::filesystem;

// The seed is run unchanged, so each expectation here can be traced to a value in contratacao(200,
// 1, ...) or in the entity row. A change to that seed has to be followed here.
TEST_F(DispInex, DispensaCompletaNaOrdemDoModeloMarcadaEArquivada)
{
    ASSERT_FALSE(gera3()) << primeiraLinha();
    const std::string bytes = LeArquivo(lote(1));
    // The raw bytes are checked rather than the compacted text of arquivo(1), because the
    // declaration must name the encoding the bytes are really in.
    EXPECT_TRUE(bytes.starts_with("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")) << bytes.substr(0, 60);
    // The blank before the closing quote belongs to the expected text. It is also what produces
    // the one schema error that validaContraOEsquema requires, so removing it from the writer
    // breaks both checks.
    EXPECT_NE(bytes.find("xmlns=\"http://www.tce.sp.gov.br/audesp/xml/licitacao3 \""), std::string::npos);
    EXPECT_NE(bytes.find("xsi:schemaLocation=\"http://www.tce.sp.gov.br/audesp/xml/licitacao3 "
                         "file:../licitacao3/AUDESP4_LIC_REG_NAO3_2023_A.XSD\""),
              std::string::npos);
    EXPECT_EQ(tela.label(), "AUDESP4_3_DISPENSA_INEXIGIBILIDADE_LT1.XML");
    LeituraXml xml(latin1ToUtf8(bytes));
    // Stops the test here, since the lines below read from the root.
    ASSERT_NE(xml.raiz(), nullptr);
    EXPECT_EQ(LeituraXml::nome(xml.raiz()), "ns3:Licitacao");
    const xmlNode* descritor = LeituraXml::filho(xml.raiz(), "ns3:Descritor");
    std::vector<std::string> descricao;
    for (const xmlNode* no : LeituraXml::filhos(descritor))
        descricao.push_back(LeituraXml::nome(no) + "=" + LeituraXml::texto(no));
    // Comparing whole vectors pins the order and the absence of extra elements as well as the
    // values. Entity and municipality both come out as 1234, the CODAUDESP of entity 1.
    EXPECT_EQ(descricao,
              (std::vector<std::string>{"ns2:AnoExercicio=2023",
                                        "ns2:TipoDocumento=LICITACAO-REGISTRO-PRECOS-NAO-CONTRATACAO-DIRETA",
                                        "ns2:Entidade=1234", "ns2:Municipio=1234", "ns2:DataCriacaoXML=2023-06-20"}));
    // Several of these names are the branch of a choice taken from the seed: HOUVEPUBLIC_RATIF_TCE
    // 'S' gives PublicacaoAtoRatificacaoDt, TESOURO 'S' gives ExistenciaRecursosSim, the LRF text
    // 'Não se enquadra nas anteriores' gives NaoSeEnquadra, AUDIENCIAPUBLIC_TCE 'N' gives
    // AudienciaPublicaProcLicNao, and modality 1 gives the Dispensa element. The names are
    // compared in document order.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(LeituraXml::filho(xml.raiz(), "ns3:RegistroPrecosNao3")),
              (std::vector<std::string>{
                  "ns3:ComprasServicos", "ns3:PublicacaoAtoRatificacaoDt", "ns3:ExistenciaRecursosSim",
                  "ns3:NaoSeEnquadra", "ns3:ExisteParecerTecnicoJuridico", "ns3:AudienciaPublicaProcLicNao",
                  "ns3:ContratacaoDiretaDispensaLicitacao", "ns3:ExisteJustificativaContratacaoDireta",
                  "ns3:TrataContratacaoFundArt3Resolucao07-2014", "ns3:Autorizacao"}));
    // Values as converted from the seed: 1234.5 is written 1234.50, modality 1 becomes 10, "art.
    // 24, ii, lei 8666/93" becomes code 2, and 'Não se aplica' becomes NA. Each fragment is a
    // single leaf element, so it can be searched in the indented bytes without compacting them.
    for (const char* trecho :
         {"<ns3:PublicacaoAtoRatificacaoDt>2023-05-02</ns3:PublicacaoAtoRatificacaoDt>",
          "<ns1:ExistenciaRecursosValor>1234.50</ns1:ExistenciaRecursosValor>",
          "<ns1:ExistenciaRecursosDt>2023-04-15</ns1:ExistenciaRecursosDt>", "<ns1:Tesouro>S</ns1:Tesouro>",
          "<ns3:ModalidadeLicitacao>10</ns3:ModalidadeLicitacao>",
          "<ns3:FundamentoLei8666Art24>2</ns3:FundamentoLei8666Art24>",
          "<ns3:ExisteJustificativaContratacaoDireta>S</ns3:ExisteJustificativaContratacaoDireta>",
          "<ns1:ExisteAutorizacao-SecretEstadual-DL41165-96>NA</ns1:ExisteAutorizacao-SecretEstadual-DL41165-96>",
          "<ns1:ExisteAutorizacao-Resolucao7_2014>S</ns1:ExisteAutorizacao-Resolucao7_2014>"})
        EXPECT_NE(bytes.find(trecho), std::string::npos) << trecho;
    validaContraOEsquema(lote(1));

    // The mark is kept twice under different column names, ENVIOTCE in CADLIC and ENVIOU_TCE in
    // CADLICITACAO, and both must carry the same lot and date. The date equals the DataCriacaoXML
    // of the file.
    const std::string w = " WHERE NUMLIC = 200";
    EXPECT_EQ(valor("SELECT ENVIOTCE FROM CADLIC" + w), "S");
    EXPECT_EQ(valor("SELECT DTENVIO_TCE FROM CADLIC" + w), "2023-06-20");
    EXPECT_EQ(valor("SELECT LOTEENVIO_TCE FROM CADLIC" + w), "1");
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM CADLICITACAO" + w), "S");
    EXPECT_EQ(valor("SELECT DTENVIO_TCE FROM CADLICITACAO" + w), "2023-06-20");
    EXPECT_EQ(valor("SELECT LOTEENVIO_TCE FROM CADLICITACAO" + w), "1");
    // CADLIC is here a column of CADLICITACAO, not the table of that name.
    EXPECT_EQ(valor("SELECT CADLIC FROM CADLICITACAO" + w), "S");
    // Six log rows belong to one contracting; the test with three of them expects 18. A column
    // added to or taken from the logged changes would alter both numbers.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB WHERE TIPO_ACAO = 6 AND USUARIO = 'JOAO'"), 6);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS WHERE TABELA = 'CADLICITACAO' AND CHAVE = '200'"
                    " AND USUARIO = 'JOAO'"),
              1);
}

// Goods, information technology and works, a waiver, a non-requirement and an electronic waiver, in
// one file and one lot after the largest of any entity; the run's other modalities stay out.
TEST_F(DispInex, TresObjetosNumLoteSoComAsContratacoesDiretas)
{
    // With the seeded 200 this gives one contracting for each of modalities 1, 2 and 3, and one
    // for each object kind. 203 is just as complete and marked, but its modality 4 is a
    // competitive bid, so its modality alone keeps it out of the file.
    executa(completa(201, 2, "Compras e Serviços de TI", "art. 74, i, lei 14.133/2021"));
    executa(completa(202, 3, "Obras e Serviços de Engenharia", "art. 75, i, lei 14.133/2021"));
    executa(completa(203, 4, Compras, "art. 24, ii, lei 8666/93"));
    // The lot already used belongs to entity 2 and to the year 2022, while the run is for entity 1
    // in 2023. The new lot is still 7 + 1 = 8, so the search for the largest lot must not be
    // narrowed to the entity or the year.
    executa({"INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, ANO, ENVIOU_TCE, LOTEENVIO_TCE)"
             " VALUES (90, 90, 2, 2022, 'S', 7)"});
    ASSERT_FALSE(gera3()) << primeiraLinha();
    ASSERT_TRUE(fs::exists(lote(8)));
    LeituraXml xml(arquivo(8));
    std::vector<std::string> objetos;
    // The root also holds the Descritor, which the name test skips. front() takes the object
    // element because it is the first child of a record, the order fixed in the test of the
    // complete waiver.
    for (const xmlNode* registro : LeituraXml::filhos(xml.raiz()))
        if (LeituraXml::nome(registro) == "ns3:RegistroPrecosNao3")
            objetos.push_back(LeituraXml::nomesDosFilhos(registro).front());
    EXPECT_EQ(objetos, (std::vector<std::string>{"ns3:ComprasServicos", "ns3:ComprasServicosTI",
                                                 "ns3:ObrasServicosEngenharia"}));
    const std::string texto = arquivo(8);
    // Modality and legal basis are searched as one fragment, so the codes are shown to belong to
    // the same contracting; this needs the compacted text, in which sibling tags touch.
    // Contracting 201 has modality 2, written as 11, and its article 74, i, becomes 58.
    EXPECT_NE(texto.find("<ns3:ContratacaoDiretaInexigibilidadeLicitacao><ns3:ModalidadeLicitacao>11"
                         "</ns3:ModalidadeLicitacao><ns3:FundamentoLei14133Art74>58</ns3:FundamentoLei14133Art74>"),
              std::string::npos);
    // Contracting 202 has modality 3, the electronic waiver, which is written with the same
    // element and the same 10 as the plain waiver. Its article 75, i, becomes 63.
    EXPECT_NE(texto.find("<ns3:ContratacaoDiretaDispensaLicitacao><ns3:ModalidadeLicitacao>10"
                         "</ns3:ModalidadeLicitacao><ns3:FundamentoLei14133Art75>63</ns3:FundamentoLei14133Art75>"),
              std::string::npos);
    validaContraOEsquema(lote(8));
    // Three are 200, 201 and 202. The row of entity 2 keeps lot 7 and is not counted.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE LOTEENVIO_TCE = 8 AND ENVIOU_TCE = 'S'"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLIC WHERE LOTEENVIO_TCE = 8 AND ENVIOTCE = 'S'"), 3);
    // A contracting left out of the file must stay marked 'X', or it would count as sent without
    // having been declared.
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM CADLICITACAO WHERE NUMLIC = 203"), "X");
    // Three contractings with six rows each: 3 x 6 = 18.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB WHERE TIPO_ACAO = 6"), 18);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS WHERE CHAVE IN ('200', '201', '202')"), 3);
}

TEST_F(DispInex, SemContratacaoMarcadaUmaLinhaDeEtapaENadaMais)
{
    // 'X' is the mark that asks for sending, so 'N' leaves the run with nothing to select. That is
    // no error: gera3 returns false, and the outcome shows only in the status of the single stage
    // line.
    executa({"UPDATE CADLICITACAO SET ENVIOU_TCE = 'N'"});
    EXPECT_FALSE(gera3());
    // The size is asserted, not just expected, because the next two lines index the first element.
    ASSERT_EQ(tela.linhas().size(), 1u);
    EXPECT_EQ(tela.linhas()[0].descricao, "Dispensa/Inexigibilidade");
    EXPECT_EQ(tela.linhas()[0].status, StatusArquivo::NadaADeclarar);
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
    // No file at all is wanted, not an empty one, and likewise no log row.
    EXPECT_TRUE(fs::is_empty(saida()));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB"), 0);
}

TEST_F(DispInex, UmErroEmUmaDasContratacoesNaoMarcaNenhuma)
{
    // Contracting 200 stays valid and only 201 loses its opinion. Since both share one file, the
    // single error must hold back the valid one too, which nadaMudou() confirms for both.
    executa(completa(201, 2, Compras, "art. 25, ii, lei 8666/93"));
    executa({"UPDATE CADLIC SET PARECER = NULL WHERE NUMLIC = 201"});
    EXPECT_TRUE(gera3());
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"Licitação: O \"Parecer técnico-jurídico\"" + Vazio + "0201/2023"});
    nadaMudou();
    bool mostrou = false;
    // The run may show other dialogs, so the closing text is looked for among them all and its
    // position is left open.
    for (const std::string& t : tela.textosDosDialogos()) mostrou = mostrou || t == "Erro ao Gerar o(s) Arquivo(s)!!!";
    EXPECT_TRUE(mostrou);
}

// ---- legal basis -------------------------------------------------------------------------------

struct CasoFundamento {
    // Used as the name of the generated test, so it must be unique in the suite and made of
    // letters and digits, without blanks or accents.
    const char* nome;
    int codmod;
    const char* artigo;   // "" : none
    const char* escrito;  // the legal-basis element as written, "" : a message instead
    // Expected memo line up to the process number, which the test appends. "" means that the run
    // must succeed, and escrito is then the text looked for.
    const char* mensagem;
};

// DispInex is a plain fixture, so the parameter access is added by WithParamInterface. The seeding
// of DispInex still applies to each case.
class DispInexFundamento : public DispInex, public ::testing::WithParamInterface<CasoFundamento> {};

TEST_P(DispInexFundamento, ElementoECodigoOuMensagem)
{
    const CasoFundamento& caso = GetParam();
    // The update has no WHERE because the fixture seeds a single CADLIC row. An empty artigo is
    // stored as NULL, not as an empty text, and a given one is stored exactly as written, with its
    // blanks and capitals, since the cases test how those are read.
    executa({"UPDATE CADLIC SET CODMOD = " + std::to_string(caso.codmod) + ", ARTIGO_INCISO = " +
             (std::string(caso.artigo).empty() ? std::string("NULL") : "'" + std::string(caso.artigo) + "'")});
    const bool erro = gera3();
    if (std::string(caso.mensagem).empty()) {
        ASSERT_FALSE(erro) << primeiraLinha();
        // In the compacted text a case can ask for two neighbouring elements at once, such as
        // ModalidadeLicitacao followed by the legal basis.
        EXPECT_NE(arquivo(1).find(caso.escrito), std::string::npos) << arquivo(1);
    } else {
        EXPECT_TRUE(erro);
        // The memo is compared as a whole, so a second message caused by the same article would
        // fail the case.
        EXPECT_EQ(tela.memo(), std::vector<std::string>{std::string(caso.mensagem) + "0200/2023"});
        nadaMudou();
    }
}

const std::string OutraModalidade = "Licitação: O \"Artigo / Inciso\" \"";

// The article is matched without regard to case or outer blanks: "  ART. 75, II, LEI 14.133/2021 "
// gives 64. Inner blanks do count: "art. 25.  caput" with two blanks gives 34, while one blank
// misses the table and gives 904. A text outside the table is no error; it falls to 903 for a
// waiver and 904 for a non-requirement, under law 8666. An article known to belong to the other
// modality is an error, and the message quotes it as stored. Modality 3 follows the waiver's
// rules.
INSTANTIATE_TEST_SUITE_P(
    Casos, DispInexFundamento,
    ::testing::Values(
        CasoFundamento{"DispensaLei14133", 1, "  ART. 75, II, LEI 14.133/2021 ",
                       "<ns3:FundamentoLei14133Art75>64</ns3:FundamentoLei14133Art75>", ""},
        CasoFundamento{"DispensaLei13303", 3, "art. 29, xv, lei 13.303/2016",
                       "<ns3:FundamentoLei13303Art29>54</ns3:FundamentoLei13303Art29>", ""},
        CasoFundamento{"ChamadaPublica", 1, "chamada publica - lei federal 11.947/2009",
                       "<ns3:FundamentoLei8666Art24>38</ns3:FundamentoLei8666Art24>", ""},
        CasoFundamento{"DispensaForaDaTabela", 1, "Emergência",
                       "<ns3:ModalidadeLicitacao>10</ns3:ModalidadeLicitacao><ns3:FundamentoLei8666Art24>903"
                       "</ns3:FundamentoLei8666Art24>",
                       ""},
        CasoFundamento{"CaputDoArtigo25", 2, "art. 25.  caput",
                       "<ns3:ModalidadeLicitacao>11</ns3:ModalidadeLicitacao><ns3:FundamentoLei8666Art25>34"
                       "</ns3:FundamentoLei8666Art25>",
                       ""},
        CasoFundamento{"InexigibilidadeLei13303", 2, "art. 30, ii, lei 13.303/2016",
                       "<ns3:FundamentoLei13303Art30>56</ns3:FundamentoLei13303Art30>", ""},
        CasoFundamento{"InexigibilidadeForaDaTabela", 2, "art. 25. caput",
                       "<ns3:FundamentoLei8666Art25>904</ns3:FundamentoLei8666Art25>", ""},
        CasoFundamento{"SemArtigo", 1, "", "",
                       "Licitação: O \"Artigo / Inciso\" não pode ser vazio para o Processo "
                       "Licitatório: "},
        CasoFundamento{"DispensaComArtigoDeInexigibilidade", 1, "art. 25, i, lei 8666/93", "",
                       "Licitação: O \"Artigo / Inciso\" \"art. 25, i, lei 8666/93\" é de inexigibilidade e não pode "
                       "fundamentar a dispensa do Processo Licitatório: "},
        CasoFundamento{"DispensaEletronicaComArtigo74", 3, "Art. 74, V, Lei 14.133/2021", "",
                       "Licitação: O \"Artigo / Inciso\" \"Art. 74, V, Lei 14.133/2021\" é de inexigibilidade e não "
                       "pode fundamentar a dispensa do Processo Licitatório: "},
        CasoFundamento{"InexigibilidadeComArtigoDeDispensa", 2, "art. 29, i, lei 13.303/2016", "",
                       "Licitação: O \"Artigo / Inciso\" \"art. 29, i, lei 13.303/2016\" é de dispensa e não pode "
                       "fundamentar a inexigibilidade do Processo Licitatório: "}),
    [](const ::testing::TestParamInfo<CasoFundamento>& info) { return std::string(info.param.nome); });

// ---- messages ----------------------------------------------------------------------------------

struct CasoMensagem {
    const char* nome;
    // Executed in this order on top of the seed, before the run. Cases about agreements or
    // financing first switch the source on in RECURSOLIC and then insert its row.
    std::vector<std::string> sql;
    // Held as std::string because the cases build it by concatenation; a pointer into such a
    // temporary would be left dangling before the test runs. The process number is left off, as
    // the test appends it.
    std::string mensagem;
};

// Same arrangement as the legal-basis fixture: the complete seed first, then the SQL of the case.
class DispInexMensagem : public DispInex, public ::testing::WithParamInterface<CasoMensagem> {};

TEST_P(DispInexMensagem, UmaLinhaNoLogENadaGravado)
{
    executa(GetParam().sql);
    EXPECT_TRUE(gera3());
    // Exactly one line is accepted. A case must therefore break a single rule and leave the rest
    // of the contracting valid, or the extra messages would make it fail.
    EXPECT_EQ(tela.memo(), std::vector<std::string>{GetParam().mensagem + "0200/2023"});
    nadaMudou();
}

// Neither prefix takes a WHERE: the seed has one CADLIC row and one RECURSOLIC row, both of
// contracting 200. A case adds only the column assignments.
const std::string Lic = "UPDATE CADLIC SET ";
const std::string Rec = "UPDATE RECURSOLIC SET ";
// Closes the quotation mark that the case opens. "Licitação: O \"Valor" followed by this text
// reads: Licitação: O "Valor da Declaração de Existência de Recursos" não pode ser vazio para o
// Processo Licitatório.
const std::string Recursos = " da Declaração de Existência de Recursos\"" + Vazio;
// Left open after the type 'E': the case supplies agreement number, year, transfer and
// counterpart, in that order, and the closing parenthesis.
const std::string Estadual =
    "INSERT INTO RECURSOCONVLIC (ID, NUMLIC, CODRECURSO, TIPOCONV, NUMCONV, ANOCONV, VALORREPASSE,"
    " VALORCONTRAP) VALUES (1, 200, 1, 'E', ";
// Takes the same four values as the state agreement. Its ID is 2 and its type 'F', so one test can
// insert both without their IDs meeting.
const std::string Federal =
    "INSERT INTO RECURSOCONVLIC (ID, NUMLIC, CODRECURSO, TIPOCONV, NUMCONV, ANOCONV, VALORREPASSE,"
    " VALORCONTRAP) VALUES (2, 200, 1, 'F', ";
// The case completes it with agent, contract number, year and transfer, in that order, and the
// closing parenthesis.
const std::string Financ = "INSERT INTO RECURSOFINANLIC (ID, NUMLIC, CODRECURSO, NOME_AGENTE, NUMCONTRATO, ANOCONTRATO,"
                           " VALORREPASSE) VALUES (1, 200, 1, ";

// Empty is wider than NULL here. A blank PARECER counts as empty, and so do an agreement number
// 's/n', which has no digit, the year 'ab', and an object kind 'Locação' that is not among the
// known ones. The description of other sources fails at 101 characters, one over the limit of 100.
// The closing date is tested with HOUVEPUBLIC_RATIF_TCE set to 'N', since that is the branch that
// writes it. A source marked 'S' needs at least one row of its own, which the three "Sem" cases
// leave out.
INSTANTIATE_TEST_SUITE_P(
    Casos, DispInexMensagem,
    ::testing::Values(
        CasoMensagem{"TipoDeObjeto", {Lic + "TIPOOBJETOTCE = 'Locação'"}, "Licitação: O \"Tipo de Objeto\"" + Vazio},
        CasoMensagem{
            "DataDaRatificacao",
            {Lic + "DTRATIF_PUBLIC_TCE = NULL"},
            "Licitação: A \"Data da publicação da ratificação (Publicação do ato de ratificação da contratação "
            "direta)\"" +
                Vazio},
        CasoMensagem{"DataDoEncerramento",
                     {Lic + "HOUVEPUBLIC_RATIF_TCE = 'N', DTENC = NULL"},
                     "Licitação: A \"Data do Encerramento\"" + Vazio},
        CasoMensagem{"ValorDaDeclaracao", {Rec + "VALOR = NULL"}, "Licitação: O \"Valor" + Recursos},
        CasoMensagem{"DataDaDeclaracao", {Rec + "DTDECLARACAO = NULL"}, "Licitação: A \"Data" + Recursos},
        CasoMensagem{"SemConvenioEstadual",
                     {Rec + "TRANSFCONV_EST = 'S'"},
                     "Licitação: Pelo menos um Recurso de Convênio Estadual deve ser informado para o Processo "
                     "Licitatório: "},
        CasoMensagem{"SemConvenioFederal",
                     {Rec + "TESOURO = NULL, TRANSFCONV_FED = 'S'"},
                     "Licitação: Pelo menos um Recurso de Convênio Federal deve ser informado para o Processo "
                     "Licitatório: "},
        CasoMensagem{"SemFinanciamento",
                     {Rec + "OPERACAOCRED = 'S'"},
                     "Licitação: Pelo menos um Recurso de Financiamento deve ser informado para o Processo "
                     "Licitatório: "},
        CasoMensagem{"NumeroDoConvenioEstadual",
                     {Rec + "TRANSFCONV_EST = 'S'", Estadual + "'s/n', '2022', 10, 1)"},
                     "Licitação: O \"Número do Convênio Estadual" + Recursos},
        CasoMensagem{"AnoDoConvenioEstadual",
                     {Rec + "TRANSFCONV_EST = 'S'", Estadual + "'12', NULL, 10, 1)"},
                     "Licitação: O \"Ano do Convênio Estadual" + Recursos},
        CasoMensagem{"RepasseDoConvenioEstadual",
                     {Rec + "TRANSFCONV_EST = 'S'", Estadual + "'12', '2022', NULL, 1)"},
                     "Licitação: O \"Valor do Repasse do Convênio Estadual" + Recursos},
        CasoMensagem{"ContrapartidaDoConvenioFederal",
                     {Rec + "TRANSFCONV_FED = 'S'", Federal + "'12', '2022', 10, NULL)"},
                     "Licitação: O \"Valor da Contapartida do Convênio Federal" + Recursos},
        CasoMensagem{"AnoDoConvenioFederal",
                     {Rec + "TRANSFCONV_FED = 'S'", Federal + "'12', 'ab', 10, 1)"},
                     "Licitação: O \"Ano do Convênio Federal" + Recursos},
        CasoMensagem{"OutrasFontesVazia",
                     {Rec + "OUTRASFONTE_REC = 'S', DESCROUTROS = '  '"},
                     "Licitação: A \"Especificação das Outras Fontes de Recursos" + Recursos},
        CasoMensagem{"OutrasFontesLonga",
                     {Rec + "OUTRASFONTE_REC = 'S', DESCROUTROS = '" + std::string(101, 'x') + "'"},
                     "Licitação: A \"Especificação das Outras Fontes de Recursos da Declaração de Existência de "
                     "Recursos\" não pode conter mais que 100 caracteres para o Processo Licitatório: "},
        CasoMensagem{"AgenteFinanceiro",
                     {Rec + "OPERACAOCRED = 'S'", Financ + "NULL, '7', '2021', 100)"},
                     "Licitação: O \"Nome do Agente Financeiro" + Recursos},
        CasoMensagem{"NumeroDoFinanciamento",
                     {Rec + "OPERACAOCRED = 'S'", Financ + "'BANCO', ' ', '2021', 100)"},
                     "Licitação: O \"Número do Contrato de Financiamento" + Recursos},
        CasoMensagem{"AnoDoFinanciamento",
                     {Rec + "OPERACAOCRED = 'S'", Financ + "'BANCO', '7', NULL, 100)"},
                     "Licitação: O \"Ano do Contrato de Financiamento" + Recursos},
        CasoMensagem{"RepasseDoFinanciamento",
                     {Rec + "OPERACAOCRED = 'S'", Financ + "'BANCO', '7', '2021', NULL)"},
                     "Licitação: O \"Valor do Repasse de Financiamento" + Recursos},
        CasoMensagem{
            "EspecieDaLrf", {Lic + "LRF_ESPECIE_TCE = NULL"}, "Licitação: A \"Espécie de despesa da LRF\"" + Vazio},
        CasoMensagem{"EstimativaTrienal",
                     {Lic + "LRF_ESPECIE_TCE = 'Art. 16', LRF_ADEQUACAO_TCE = 'S'"},
                     "Licitação: As \"LRF - Estimativa trienal\"" + Vazio},
        CasoMensagem{"PrevisaoNoPpa",
                     {Lic + "LRF_ESPECIE_TCE = 'Art. 17', LRF_METAS_TCE = 'S', LRF_MEDIDAS_TCE = 'N'"},
                     "Licitação: As \"LRF - Previsão no PPA e na LDO\"" + Vazio},
        CasoMensagem{"Parecer", {Lic + "PARECER = ' '"}, "Licitação: O \"Parecer técnico-jurídico\"" + Vazio},
        CasoMensagem{"DataDaAudiencia",
                     {Lic + "AUDIENCIAPUBLIC_TCE = 'S'"},
                     "Licitação: A \"Data da audiência pública\"" + Vazio},
        CasoMensagem{"DeclaracaoDoArtigo3",
                     {Lic + "TCONTRATFUNDART3_TCE = ' '"},
                     "Licitação: A \"Declaração de disponibilidade de documentos\"" + Vazio},
        CasoMensagem{"AutorizacaoDaSecretaria",
                     {Lic + "AUTORIZACAO_TCE = NULL"},
                     "Licitação: A \"Autorização da Secretaria da Fazenda e Planejamento\"" + Vazio},
        CasoMensagem{"DeclaracaoDaResolucao",
                     {Lic + "DECLARA_DOC_TCE = NULL"},
                     "Licitação: A \"Declaração de disponibilidade de documentos\"" + Vazio}),
    [](const ::testing::TestParamInfo<CasoMensagem>& info) { return std::string(info.param.nome); });

// ---- values as written -------------------------------------------------------------------------

TEST_F(DispInex, SemFonteMarcadaNaoDeclaraRecursosNemOsConfere)
{
    // "s" is no source; neither the value nor the date of the declaration is then checked.
    executa({Rec + "TESOURO = 's', VALOR = NULL, DTDECLARACAO = NULL"});
    // The same NULL value and date produce messages in the cases ValorDaDeclaracao and
    // DataDaDeclaracao, where TESOURO is still 'S'. Only the lower-case mark makes the difference
    // here, so the comparison has to stay case-sensitive.
    ASSERT_FALSE(gera3()) << primeiraLinha();
    const std::string texto = arquivo(1);
    EXPECT_NE(texto.find("<ns3:ExistenciaRecursosNao>N</ns3:ExistenciaRecursosNao>"), std::string::npos);
    // The yes and no branches exclude each other, so the absence of the first is checked as well.
    EXPECT_EQ(texto.find("ExistenciaRecursosSim"), std::string::npos);
}

TEST_F(DispInex, NumerosDeConvenioFontesEFinanciamentoComoOTribunalLe)
{
    // 145 characters in all, over the limit of 100, of which the first 45 are blanks. The run
    // succeeds only if the blanks are removed before the length is measured.
    const std::string fontes = std::string(45, ' ') + std::string(100, 'F');
    // All sources except the treasury are switched on, with two state agreements, one federal
    // agreement and one financing contract. The values are untidy on purpose for the conversions
    // checked below, and the fiscal-law answers move the contracting to article 16.
    executa({Rec +
                 "TESOURO = NULL, TRANSFCONV_EST = 'S', TRANSFCONV_FED = 'S', OUTRASFONTE_REC = 'S',"
                 " OPERACAOCRED = 'S', EMENDAPARLAMENT_IND = 'S', DESCROUTROS = '" +
                 fontes + "'",
             Estadual + "'05', '2022', 10.125, 2)",
             "INSERT INTO RECURSOCONVLIC (ID, NUMLIC, CODRECURSO, TIPOCONV, NUMCONV, ANOCONV, VALORREPASSE,"
             " VALORCONTRAP) VALUES (3, 200, 1, 'E', '1/5', '22', 1, 0)",
             Federal + "'05', '2021', 3, 4)", Financ + "' Caixa Econômica ', ' 77 ', '2020', 99.9)",
             Lic + "LRF_ESPECIE_TCE = 'Art. 16', LRF_ESTIMATIVA_TCE = 'S', LRF_ADEQUACAO_TCE = 'x'"});
    ASSERT_FALSE(gera3()) << primeiraLinha();
    const std::string texto = arquivo(1);
    // State numbers lose other characters and leading zeros: '05' becomes 5 and '1/5' becomes 15.
    // Federal ones are padded to three digits: '05' becomes 005. Amounts get two decimals, so
    // 10.125 is written 10.13 and 2 is written 2.00. The agent's name keeps its outer blanks while
    // the contract number ' 77 ' loses them. The answer 'x' for the adequacy is written as N, not
    // reported.
    for (const std::string& trecho : std::vector<std::string>{
             "<ns1:TransferenciasConveniosEstaduais><ns1:ConvenioEstadualNum><ns1:Numero>5</ns1:Numero>"
             "<ns1:Ano>2022</ns1:Ano></ns1:ConvenioEstadualNum><ns1:RepasseConvenioEstadualValor>10.13"
             "</ns1:RepasseConvenioEstadualValor><ns1:ContrapartidaConvenioEstadualValor>2.00"
             "</ns1:ContrapartidaConvenioEstadualValor></ns1:TransferenciasConveniosEstaduais>",
             "<ns1:Numero>15</ns1:Numero><ns1:Ano>22</ns1:Ano>",
             "<ns1:ConvenioFederal><ns1:ConvenioFederalNum><ns1:Numero>005</ns1:Numero><ns1:Ano>2021</ns1:Ano>"
             "</ns1:ConvenioFederalNum>",
             "<ns1:OutrasFontesDescricao>" + std::string(100, 'F') + "</ns1:OutrasFontesDescricao>",
             "<ns1:OperacoesCredito><ns1:AgenteFinanceiro> Caixa Econômica "
             "</ns1:AgenteFinanceiro><ns1:ContratoFinanciamentoNum>77"
             "</ns1:ContratoFinanciamentoNum><ns1:ContratoFinanciamentoAno>2020</ns1:ContratoFinanciamentoAno>"
             "<ns1:RepasseContratoFinanciamentoValor>99.90</ns1:RepasseContratoFinanciamentoValor></"
             "ns1:OperacoesCredito>",
             "<ns1:EmendasParlamentaresIndividuais>S</ns1:EmendasParlamentaresIndividuais>",
             "<ns3:Artigo16><ns1:Artigo16>S</ns1:Artigo16><ns1:EstimativaTrienal>S</ns1:EstimativaTrienal>"
             "<ns1:AdequacaoPlano>N</ns1:AdequacaoPlano></ns3:Artigo16>"})
        EXPECT_NE(texto.find(trecho), std::string::npos) << trecho;
    // Article 16 replaces the branch for contractings outside the fiscal law, and a source that is
    // not marked gets no element at all, not one with N.
    EXPECT_EQ(texto.find("NaoSeEnquadra"), std::string::npos);
    EXPECT_EQ(texto.find("Tesouro"), std::string::npos);
    // The file is ISO-8859-1: one byte for the accented letter.
    EXPECT_NE(LeArquivo(lote(1)).find("Econ\xF4mica"), std::string::npos);
    validaContraOEsquema(lote(1));
}

// Only the object element, empty: the header on its own (the object's justification is the same
// column, which the object would require).
void soOElementoDoObjeto(PreenchimentoLicitacao&, AUDESP4_LIC_REG_NAO3_2018_A::IXMLRegistroPrecosNao3_t& registro,
                         ObjetoDispInex)
{
    // The getter is called for its effect, the creation of the element; the returned node is not
    // needed.
    registro->GetComprasServicos();
}
// Adapts to the signature TipoLicitacao::preenche expects, which takes the run's state alone. The
// header still comes from PreencheLicDispInexCom, and only the object routine is exchanged.
void preencheSoOCabecalho(PreenchimentoLicitacao& r) { PreencheLicDispInexCom(r, &soOElementoDoObjeto); }

TEST_F(DispInex, RatificacaoNaoPublicadaEAudienciaRealizada)
{
    // The blank justification is the reason for the reduced object routine: the header turns it
    // into N, whereas the full object section would report it and no file would be written.
    executa({Lic + "HOUVEPUBLIC_RATIF_TCE = 'N', AUDIENCIAPUBLIC_TCE = 'S', DTAUDIENCIAPUBLIC_TCE = '2023-03-03',"
                   " JUSTIFCONTRATACAOTCE = '  '"});
    // A copy, so the changed function pointer stays in this test and the shared list keeps its own
    // for the others.
    TipoLicitacao tipo = TiposLicitacao()[3];
    tipo.preenche = &preencheSoOCabecalho;
    ASSERT_FALSE(gera3(tipo)) << primeiraLinha();
    const std::string texto = arquivo(1);
    // With the ratification unpublished, the closing date takes the place of the publication date:
    // 2023-05-10 is the DTENC of the seed.
    EXPECT_NE(texto.find("<ns3:PublicacaoAtoRatificacaoNao><ns3:PublicacaoAtoRatificacao>N"
                         "</ns3:PublicacaoAtoRatificacao><ns3:DataFinalizacaoProcesso>2023-05-10"
                         "</ns3:DataFinalizacaoProcesso></ns3:PublicacaoAtoRatificacaoNao>"),
              std::string::npos);
    EXPECT_NE(texto.find("<ns3:AudienciaPublicaProcLicDt>2023-03-03</ns3:AudienciaPublicaProcLicDt>"),
              std::string::npos);
    EXPECT_NE(texto.find("<ns3:ExisteJustificativaContratacaoDireta>N</ns3:ExisteJustificativaContratacaoDireta>"),
              std::string::npos);
    validaContraOEsquema(lote(1));
}

// An object section that meets a value the court's integers cannot hold (a publication vehicle that
// is no number, digits beyond the range) used to end the click with an exception, and the later
// documents of the click with it: it is a memo line of the bid, and nothing is stored.
void objetoComInteiroInvalido(PreenchimentoLicitacao&, AUDESP4_LIC_REG_NAO3_2018_A::IXMLRegistroPrecosNao3_t& registro,
                              ObjetoDispInex)
{
    // The element is created before the exception, so the run is interrupted with a half-filled
    // record in hand, and that record must not reach a file.
    registro->GetComprasServicos();
    throw ErroConversao::Inteiro("Jornal Oficial");
}
// The same adapter as for the header test, with the throwing routine in the place of the object
// section.
void preencheComObjetoInvalido(PreenchimentoLicitacao& r) { PreencheLicDispInexCom(r, &objetoComInteiroInvalido); }

TEST_F(DispInex, InteiroInvalidoNoObjetoELinhaDoLogENaoExcecao)
{
    TipoLicitacao tipo = TiposLicitacao()[3];
    tipo.preenche = &preencheComObjetoInvalido;
    // Declared outside the macro, whose statement has a scope of its own, and started as false so
    // that only the run can make it true.
    bool erro = false;
    ASSERT_NO_THROW(erro = gera3(tipo));
    EXPECT_TRUE(erro);
    // The line quotes the offending value and ends with the process number like any other message,
    // so the user can find the bid.
    EXPECT_EQ(tela.memo(), std::vector<std::string>{
                               "Licitação: O valor \"Jornal Oficial\" não é um número válido para o Tribunal no "
                               "Processo Licitatório: 0200/2023"});
    nadaMudou();
}

// The demo town's three direct contractings, as the window writes them.
class DispInexDemo : public DispInex {
protected:
    // Replaces the seed of DispInex and does not call it, so contracting 200 is absent and the
    // file holds the demo rows only. The entity keeps number 1 and code 1234, as in the other
    // seed.
    void preencheBanco() override
    {
        executa({"INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, GERA_AUDESP) VALUES (1, 'PREFEITURA', 1234, 'S')"});
        demo::PreencheDispensas(conexao(), 2023);
    }
};

TEST_F(DispInexDemo, AsTresContratacoesNumArquivoSemMensagens)
{
    ASSERT_FALSE(gera3()) << primeiraLinha();
    const std::string texto = arquivo(1);
    // Three legal bases are expected, one per contracting: code 2 and the off-table code 903 for
    // the waivers, 58 for the non-requirement. DataFinalizacaoProcesso shows that one of them goes
    // through the branch without a published ratification.
    for (const char* trecho :
         {"<ns3:FundamentoLei8666Art24>2</ns3:FundamentoLei8666Art24>",
          "<ns3:FundamentoLei14133Art74>58</ns3:FundamentoLei14133Art74>",
          "<ns3:FundamentoLei8666Art24>903</ns3:FundamentoLei8666Art24>",
          "<ns1:ConvenioEstadualNum><ns1:Numero>88</ns1:Numero><ns1:Ano>2023</ns1:Ano></ns1:ConvenioEstadualNum>",
          "<ns3:DataFinalizacaoProcesso>2023-05-12</ns3:DataFinalizacaoProcesso>"})
        EXPECT_NE(texto.find(trecho), std::string::npos) << trecho;
    validaContraOEsquema(lote(1));
    // All three must share lot 1; an incomplete demo row would have kept the whole file from being
    // written.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE ENVIOU_TCE = 'S' AND LOTEENVIO_TCE = 1"), 3);
}

// The objects of the demo town's contractings: the medicines item by item with their quotations, the
// licence and the bridge's works as a whole, the works at their place and quoted by a person.
TEST_F(DispInexDemo, ObjetosComItensCotacoesEOLocalDaObra)
{
    ASSERT_FALSE(gera3()) << primeiraLinha();
    const std::string texto = arquivo(1);
    // A quotation names its supplier by CNPJ for a company and by CPF for a person. Quantities and
    // unit prices carry five decimals and coordinates seven, without a sign. Works judged as a
    // whole appear as one lot, quantity 1.00000 and unit LOTE, where the medicines are listed by
    // item. A failure prints the full text, since the fragments come from different contractings.
    for (const char* trecho :
         {"<ns1:Produto>DIPIRONA SODICA 500 MG CX</ns1:Produto><ns1:Quantidade>300.00000</ns1:Quantidade>",
          "<ns1:OrcamentoItemSim><ns1:CNPJ>60701190000104</ns1:CNPJ><ns1:ValorUnitario>18.90000</ns1:ValorUnitario>",
          "<ns1:OrcamentoItemSim><ns1:CNPJ>33000167000101</ns1:CNPJ><ns1:ValorUnitario>19.75000</ns1:ValorUnitario>",
          "<ns3:PedidoNomesMarcas>N</ns3:PedidoNomesMarcas>", "<ns1:TipoExecucao>2</ns1:TipoExecucao>",
          "<ns1:ConservacaoReparacaoManutencaoDe>3</ns1:ConservacaoReparacaoManutencaoDe>",
          "<ns1:LocalObraServico>Ponte do Ribeirão, Estrada Municipal "
          "040</ns1:LocalObraServico><ns1:Latitude>22.8874000"
          "</ns1:Latitude><ns1:Longitude>47.1025000</ns1:Longitude>",
          "<ns1:OrcamentoLoteSim><ns1:CPF>52998224725</ns1:CPF><ns1:ValorUnitario>96350.40000</ns1:ValorUnitario>"
          "<ns1:Quantidade>1.00000</ns1:Quantidade><ns1:UnidadeMedida>LOTE</ns1:UnidadeMedida>",
          "<ns3:PublicacaoCredenciamento><ns1:VeiculoPublicacao>7</ns1:VeiculoPublicacao>"})
        EXPECT_NE(texto.find(trecho), std::string::npos) << trecho << "\n" << texto;
}

// Needs no database, so it uses no fixture: it looks only at the static list and at the rows
// derived from it.
TEST(DispInexTipo, LinhaTresNaListaDaJanelaDepoisDaSegunda)
{
    const TipoLicitacao& tipo = TiposLicitacao()[3];
    EXPECT_EQ(tipo.titulo, "DISPENSA/INEXIGIBILIDADE");
    EXPECT_TRUE(tipo.preenche != nullptr);
    EXPECT_TRUE(tipo.construido());
    const std::vector<LinhaDaLista> linhas = LinhasDaLista(false);
    // Searched by the row number and not by index, since the position in the displayed list need
    // not equal that number.
    const auto linha3 =
        std::find_if(linhas.begin(), linhas.end(), [](const LinhaDaLista& l) { return l.tipo->linha == 3; });
    // Asserted before the iterator is dereferenced; the end iterator has no element to read.
    ASSERT_NE(linha3, linhas.end());
    EXPECT_TRUE(linha3->habilitada);
    // std::prev on the first element would be undefined, so the test stops here if row 3 leads the
    // list.
    ASSERT_NE(linha3, linhas.begin());
    EXPECT_EQ(std::prev(linha3)->tipo->linha, 2);
}

}  // namespace
}  // namespace audesp::teste
