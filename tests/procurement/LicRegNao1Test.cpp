/*
 * Runs row 2 of the bid list from database rows to the saved lot file and checks what the run
 * leaves behind. The fixture inserts one complete marked bid; a test changes or adds rows, calls
 * gera2, and then looks at the file, the memo, the step line and the sending columns. A refused
 * run must leave the database and the output folder untouched, which several tests check from
 * different sides. The last fixture replaces the hand-made rows with the demo town's data. Files
 * written by successful runs are also validated against the schema, where exactly one known error
 * is expected.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "DemoLicitacoes.h"
#include "DemoLicitacoesModalidades.h"
#include "LicitacaoTeste.h"
#include "common/Charset.h"
#include "common/LeituraArquivo.h"
#include "common/Texto.h"
#include "procurement/TiposLicitacao.h"
#include "support/LeituraXml.h"
#include "support/PastaTemporaria.h"
#include "xml/ValidadorXsd.h"

namespace audesp::teste {
namespace {

namespace fs = std::filesystem;

// Stands between the name of a field and the process number, as in the memo line expected below
// for "0021/2023".
const std::string Vazio = " não pode ser vazio para o Processo Licitatório: ";

// The bid of every modality: NUMLIC 20 ("0020/2023"), a closed competition of entity 1, complete and
// marked for sending, funded by the treasury, with one item.
std::vector<std::string> bid(int numlic, const std::string& codtce)
{
    // The number serves as text in the keys and in PROCLIC, where "00" is put before it: 21 gives
    // "0021/2023", so numbers of two digits keep the usual width. `codtce` is inserted unquoted,
    // which lets a test pass "NULL" for a bid without a court code.
    const std::string n = std::to_string(numlic);
    return {
        "INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, ANOMOD, CODMOD, COMP, CARONA, CODTCE, PROCESSO,"
        " PROCESSO_ANO, NUMPRO, DISCR, JUSTIFCONTRATACAOTCE, VALOR, DISCR7, TIPOOBJETOTCE, LRF_ESPECIE_TCE, PARECER,"
        " AUDIENCIAPUBLIC_TCE, DTENV, DATAE, DTREAL, SESSAO_PUBLICA_TCE, HOUVEPUBLIC_HOM_TCE, DTHOMPUBLIC_TCE,"
        " HOUVEPUBLIC_ADJ_TCE, AUTORIZACAO_TCE, DECLARA_DOC_TCE, DTENC, JULGAMENTO_DOC_TCE, COMPARA_PROPOSTAS_TCE,"
        " POSSUI_PARTICIPANTES_TCE)"
        " VALUES (" +
            n + ", '00" + n + "/2023', 1, 2023, 2023, 1, '3', 'N', " + codtce +
            ", '000123', '2023', '5/2023',"
            " 'Reforma da escola', 'Necessidade da rede', 1000.5, 'Menor Preco Unitario', 'Compras e Serviços',"
            " 'Não se enquadra nas anteriores', 'S', 'N', '2023-04-10', '2023-04-01', '2023-04-12', 'S', 'S',"
            " '2023-04-20', 'N', 'Não se aplica', 'S', '2023-04-30', 'N', 'S', 'S')",
        "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, ANO, ENVIOU_TCE) VALUES (" + n + ", " + n +
            ", 1, 2023, 'X')",
        "INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (" + n + ", 1)",
        "INSERT INTO CADPROLIC (NUMLIC, ITEM, CADPRO, QUAN1) VALUES (" + n + ", 1, '001', 10)",
        "INSERT INTO RECURSOLIC (NUMLIC, CODRECURSO, TESOURO, DTDECLARACAO, VALOR) VALUES (" + n +
            ", 1, 'S', '2023-03-15', 1234.5)",
        // Its object and modality: one item of the budget line 100 without quotation, the notice, the nature.
        "UPDATE CADLIC SET OBJETOLICTCE = '1', NUMERO = '5/2023', NATUREZATCE = '1' WHERE NUMLIC = " + n,
        "UPDATE CADPROLIC SET ELEMENTO = '30', DESDOBRO = '16', FICHA = 100, TIPOEXECUCAO = 'Execução direta'"
        " WHERE NUMLIC = " +
            n,
        "INSERT INTO CADPRO_STATUS (NUMLIC, SESSAO, ITEMP, ITEM) VALUES (" + n + ", 1, 1, 1)",
        "INSERT INTO CADORC (ID_CADORC, DTORC) VALUES (" + n + ", '2023-01-15')",
        "INSERT INTO CADPROLIC_DETALHE (NUMLIC, ITEM_CADPROLIC, ID_CADORC, ITEMORC) VALUES (" + n + ", 1, " + n +
            ", 1)",
        "INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF, TIPO_EMPRESA, USA_PREFERENCIA) VALUES (" + n +
            ", 1, 5, 'ME', 'S')",
        "INSERT INTO CADPRO_FINAL (NUMLIC, ULT_SESSAO, ITEMP, CODIF, STATUS, SUBEM, VAUNF, VATOF) VALUES (" + n +
            ", 1, 1, 5, 'C', 1, 100.05, 1000.5)",
    };
}

// The product and budget line the bids' items point at.
const std::vector<std::string> Orcamento = {
    "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('001', 'CIMENTO', 'SC')",
    "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, CATEGORIA, GRUPO, MODALIDADE) VALUES (1, 100, 1, 'N', '3', "
    "'3',"
    " '90')",
    "INSERT INTO TABCATEC (PK_TABCATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO) VALUES (1, '3', '3', '90', "
    "'30',"
    " '16')",
    "INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, AUDESP_NUMERO) VALUES (5, '01', 'CONSTRUTORA PAULISTA LTDA',"
    " '12345678000199')",
    "INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, AUDESP_NUMERO) VALUES (6, '02', 'JOSE DA SILVA', '12345678909')",
    "INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO) VALUES (5, 6)",
    "INSERT INTO DESFOR_ADMIN (CODIF, CODIF_ADMIN) VALUES (5, 6)"};

// The written file against the project's licitacao1 schema: only the default namespace's trailing
// blank, which the suite has always written, is named.
void validaContraOEsquema(const std::filesystem::path& arquivo)
{
    // The path starts from the source directory set at build time, so the check does not depend on
    // the folder the tests run in.
    const EsquemaXsd esquema(std::filesystem::path(AUDESP_SOURCE_DIR) /
                             "tests/procurement/xsd/AUDESP4_LIC_REG_NAO1_2023_A.xsd");
    const ResultadoValidacao validacao = esquema.Valida(arquivo);
    // Guards the use of erros[0] below. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    ASSERT_FALSE(validacao.erros.empty());
    // Starts at 1 because the first error is the expected one; each further error becomes a
    // failure of its own, with its text.
    for (std::size_t i = 1; i < validacao.erros.size(); ++i) ADD_FAILURE() << validacao.erros[i].Texto();
    // The blank before the closing quote is part of the namespace being matched. If the writer
    // stopped emitting it, this check would fail even though the file had become valid, so the two
    // have to change together.
    EXPECT_NE(validacao.erros[0].causa.find("'http://www.tce.sp.gov.br/audesp/xml/licitacao1 ' is not a valid URI"),
              std::string::npos)
        << validacao.erros[0].Texto();
}

// Replaces the base fixture's bid 1 with bid 20. Entity 2 has no bid here; it exists so that a
// test can give it a lot number of its own.
class LicRegNao1 : public LicitacaoTeste {
protected:
    void preencheBanco() override
    {
        executa(
            {"INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, GERA_AUDESP) VALUES (1, 'PREFEITURA MUNICIPAL', 1234, "
             "'S')",
             "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, GERA_AUDESP) VALUES (2, 'CAMARA MUNICIPAL', 5678, 'S')",
             "INSERT INTO MODLIC (CODMOD, DESCMOD, DESCMODLEI) VALUES (1, 'CONCORRENCIA', 'CONCORRÊNCIA')",
             "INSERT INTO MODLICANO (CODMOD, EMPRESA, ANOMOD) VALUES (1, 1, 2023)"});
        // Inserted once, apart from bid(), because tests call bid() again for further bids and
        // these rows would then be repeated.
        executa(Orcamento);
        executa(bid(20, "202300000020"));
    }

    // One run of row 2 through the frame, as the window will once the row is whole.
    bool gera2()
    {
        // A new generator for each run, so the error state returned below belongs to this run
        // alone. The result is true on failure, which is why the tests of good runs assert that it
        // is false.
        GeradorLicitacao gerador(TiposLicitacao()[2], *dados);
        gerador.gera(contexto(), *ponte);
        return gerador.erro();
    }
    // Lot 8 gives "AUDESP4_1_LICITACAO_LT8.XML". The inherited arquivoDoLote builds a different
    // name, so it cannot find these files.
    fs::path lote(int n) const { return saida() / ("AUDESP4_1_LICITACAO_LT" + std::to_string(n) + ".XML"); }
    std::string arquivo(int n) { return latin1ToUtf8(LeArquivo(lote(n))); }
    // Checks that a run left no trace for one bid: still marked 'X', no sending flag, no stored
    // file, no log row and an empty folder.
    void nadaMudou(int numlic = 20)
    {
        const std::string n = std::to_string(numlic);
        EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM CADLICITACAO WHERE NUMLIC = " + n), "X");
        // valor also answers "<NULL>" when no row is found, so `numlic` must be a bid that was
        // really inserted, or this check would pass without proving anything.
        EXPECT_EQ(valor("SELECT ENVIOTCE FROM CADLIC WHERE NUMLIC = " + n), "<NULL>");
        EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS"), 0);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB"), 0);
        EXPECT_TRUE(fs::is_empty(saida()));
    }
};

TEST_F(LicRegNao1, RegistroCompletoNaOrdemDoEsquema)
{
    // Shows the first memo line when the run fails; the test for an empty memo avoids reading an
    // element that is not there.
    ASSERT_FALSE(gera2()) << (tela.memo().empty() ? "" : tela.memo()[0]);
    // The raw bytes are searched without conversion. That works because the pieces looked for in
    // them are plain ASCII, which is the same in Latin-1 and UTF-8.
    const std::string bytes = LeArquivo(lote(1));
    EXPECT_NE(bytes.find("xsi:schemaLocation=\"http://www.tce.sp.gov.br/audesp/xml/licitacao1 "
                         "file:../licitacao1/AUDESP4_LIC_REG_NAO1_2023_A.XSD\""),
              std::string::npos)
        << bytes;
    // The blank before the closing quote is intended, and it is the cause of the single schema
    // error that validaContraOEsquema accepts.
    EXPECT_NE(bytes.find("xmlns=\"http://www.tce.sp.gov.br/audesp/xml/licitacao1 \""), std::string::npos);
    LeituraXml xml(latin1ToUtf8(bytes));
    ASSERT_NE(xml.raiz(), nullptr);
    // One marked bid gives one record after the descriptor; the test with two bids expects the
    // record's name twice.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(xml.raiz()),
              (std::vector<std::string>{"ns3:Descritor", "ns3:RegistroPrecosNao1"}));
    EXPECT_EQ(LeituraXml::nomesDosFilhos(LeituraXml::filho(xml.raiz(), "ns3:Descritor")),
              (std::vector<std::string>{"ns2:AnoExercicio", "ns2:TipoDocumento", "ns2:Entidade", "ns2:Municipio",
                                        "ns2:DataCriacaoXML"}));
    const xmlNode* r = LeituraXml::filho(xml.raiz(), "ns3:RegistroPrecosNao1");
    // The whole list is compared, so an element that is missing, extra or out of place fails the
    // test. A search for single pieces would not notice a wrong order.
    EXPECT_EQ(LeituraXml::nomesDosFilhos(r), (std::vector<std::string>{"ns3:LicitacaoPossuiParticipantes",
                                                                       "ns3:CodigoLicitacao",
                                                                       "ns3:NumeroProcessoAdm",
                                                                       "ns3:AnoProcessoAdm",
                                                                       "ns3:NumeroLicitacao",
                                                                       "ns3:AnoLicitacao",
                                                                       "ns3:Lei13121",
                                                                       "ns3:DescricaoObjeto",
                                                                       "ns3:JustificativaContratacao",
                                                                       "ns3:TotalLicitacaoValor",
                                                                       "ns3:TipoLicitacao",
                                                                       "ns3:Subcontratacao",
                                                                       "ns3:BeneficioLei1232006",
                                                                       "ns3:ExistenciaRecursosSim",
                                                                       "ns3:QuantidadeLotes",
                                                                       "ns3:ComprasServicos",
                                                                       "ns3:Concorrencia",
                                                                       "ns3:LRFNaoSeEnquadra",
                                                                       "ns3:ParecerTecnicoJuridico",
                                                                       "ns3:Datas-EntregaPropostaDt",
                                                                       "ns3:Datas-AberturaLicitacaoDt",
                                                                       "ns3:Datas-JulgamentoDt",
                                                                       "ns3:TributosFederais",
                                                                       "ns3:TributosEstaduais",
                                                                       "ns3:TributosMunicipais",
                                                                       "ns3:JulgamentoSemInversao",
                                                                       "ns3:SessaoPublica",
                                                                       "ns3:Homologacao-PublicacaoDt",
                                                                       "ns3:Autorizacao",
                                                                       "ns3:SituacaoLicitacao",
                                                                       "ns3:DtSituacaoLicitacao",
                                                                       "ns3:DescricaoSituacaoLicitacao"}));
    // These pieces check values, which the order above says nothing about. Amounts are written
    // with two decimals, 1000.5 as 1000.50 and 1234.5 as 1234.50. The judgement date is the
    // 2023-04-12 held in DTREAL, and the authorisation 'Não se aplica' comes out as NA.
    for (const char* trecho :
         {"<ns3:CodigoLicitacao>202300000020</ns3:CodigoLicitacao>",
          "<ns3:NumeroProcessoAdm>000123</ns3:NumeroProcessoAdm>",
          "<ns3:TotalLicitacaoValor>1000.50</ns3:TotalLicitacaoValor>",
          "<ns1:ExistenciaRecursosValor>1234.50</ns1:ExistenciaRecursosValor>",
          "<ns1:ExistenciaRecursosDt>2023-03-15</ns1:ExistenciaRecursosDt>", "<ns1:Tesouro>S</ns1:Tesouro>",
          "<ns3:Datas-JulgamentoDt>2023-04-12</ns3:Datas-JulgamentoDt>",
          "<ns1:NaoExisteAtaAberturaDocumentosHabilitacao>N</ns1:NaoExisteAtaAberturaDocumentosHabilitacao>",
          "<ns1:ExisteData>S</ns1:ExisteData>", "<ns1:Data>2023-04-10</ns1:Data>",
          "<ns1:ExisteAutorizacao-SecretEstadual-DL41165-96>NA</ns1:ExisteAutorizacao-SecretEstadual-DL41165-96>",
          "<ns3:SituacaoLicitacao>11</ns3:SituacaoLicitacao>",
          "<ns3:DescricaoSituacaoLicitacao>Homologada</ns3:DescricaoSituacaoLicitacao>"})
        EXPECT_NE(bytes.find(trecho), std::string::npos) << trecho;
    validaContraOEsquema(lote(1));
}

TEST_F(LicRegNao1, SemLicitacaoMarcadaUmaLinhaDeEtapaENadaMais)
{
    // With the mark 'N' in place of 'X' the bid is no longer picked up. Having nothing to send is
    // not an error: the run still shows its step line, but writes no file, memo or log.
    executa({"UPDATE CADLICITACAO SET ENVIOU_TCE = 'N'"});
    EXPECT_FALSE(gera2());
    // An ASSERT, because the next lines read the first element.
    ASSERT_EQ(tela.linhas().size(), 1u);
    EXPECT_EQ(tela.linhas()[0].descricao, "Licitação todas Modalidades");
    EXPECT_EQ(tela.linhas()[0].status, StatusArquivo::NadaADeclarar);
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
    EXPECT_TRUE(fs::is_empty(saida()));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB"), 0);
}

TEST_F(LicRegNao1, PrimeiraSemCodigoDoTribunalNaoGravaNada)
{
    // Takes bid 20 out so that the bid without a court code comes first. Its rows in tables such
    // as CADORC and CADPRO_STATUS stay, and they do not collide because the new bids use their own
    // numbers as keys.
    executa({"DELETE FROM CADLIC WHERE NUMLIC = 20", "DELETE FROM CADLICITACAO", "DELETE FROM CADLIC_SESSAO",
             "DELETE FROM CADPROLIC", "DELETE FROM RECURSOLIC"});
    executa(bid(21, "NULL"));
    // Bid 22 is complete, yet it must not be written either: one refused bid stops the whole file.
    executa(bid(22, "202300000022"));
    EXPECT_TRUE(gera2());
    // Comparing the whole memo also proves that bid 22 adds no line of its own.
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{"Licitação: O \"Código da Licitação do Tribunal\"" + Vazio + "0021/2023"});
    EXPECT_TRUE(fs::is_empty(saida()));
    // Both bids keep their mark, so they can be sent again once the code is filled in.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CADLICITACAO WHERE ENVIOU_TCE = 'X'"), "2");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS"), 0);
    bool mostrou = false;
    // Searches the texts of all dialogs, so the test does not depend on how many were shown or on
    // their order.
    for (const std::string& t : tela.textosDosDialogos()) mostrou = mostrou || t == "Erro ao Gerar o(s) Arquivo(s)!!!";
    EXPECT_TRUE(mostrou);
}

// Regression: every later bid with a court code switched the step line back to the done state, so
// "Log Arquivos" showed the refused document as written.
TEST_F(LicRegNao1, LinhaComErroVoltavaAConcluidaNaLicitacaoSeguinte)
{
    executa({"DELETE FROM CADLIC WHERE NUMLIC = 20", "DELETE FROM CADLICITACAO", "DELETE FROM CADLIC_SESSAO",
             "DELETE FROM CADPROLIC", "DELETE FROM RECURSOLIC"});
    // The bid with the fault goes in ahead of the good ones. With the order reversed, no later bid
    // would follow the error and the wrong status could not appear.
    executa(bid(21, "NULL"));
    executa(bid(22, "202300000022"));
    executa(bid(23, "202300000023"));
    EXPECT_TRUE(gera2());
    ASSERT_EQ(tela.linhas().size(), 1u);
    // Two good bids come after the refused one, and the line must still show the error at the end
    // of the run.
    EXPECT_EQ(tela.linhas()[0].status, StatusArquivo::Erro);
    EXPECT_TRUE(fs::is_empty(saida()));
}

TEST_F(LicRegNao1, DuasLicitacoesNoLoteSeguinteAoMaiorDeQualquerEntidade)
{
    executa(bid(23, "202300000023"));
    // Lot 7 belongs to another entity and another year, yet the next file is lot 8: the numbering
    // runs over all the bids. The row has no CADLIC beside it and is marked 'S', so it lends its
    // lot number without entering the file.
    executa({"INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, ANO, ENVIOU_TCE, LOTEENVIO_TCE)"
             " VALUES (90, 90, 2, 2022, 'S', 7)"});
    ASSERT_FALSE(gera2()) << (tela.memo().empty() ? "" : tela.memo()[0]);
    ASSERT_TRUE(fs::exists(lote(8)));
    EXPECT_EQ(tela.label(), "AUDESP4_1_LICITACAO_LT8.XML");
    for (const char* n : {"20", "23"}) {
        const std::string w = std::string(" WHERE NUMLIC = ") + n;
        EXPECT_EQ(valor("SELECT ENVIOTCE FROM CADLIC" + w), "S");
        EXPECT_EQ(valor("SELECT LOTEENVIO_TCE FROM CADLIC" + w), "8");
        // The date is the fixed Hoje of the base fixture, passed in through contexto(), not the
        // clock of the machine.
        EXPECT_EQ(valor("SELECT DTENVIO_TCE FROM CADLIC" + w), "2023-06-20");
        EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM CADLICITACAO" + w), "S");
        EXPECT_EQ(valor("SELECT CADLIC FROM CADLICITACAO" + w), "S");
        EXPECT_EQ(valor("SELECT LOTEENVIO_TCE FROM CADLICITACAO" + w), "8");
    }
    // Twelve is six log rows for each of the two bids, the same number as the column values
    // checked per bid in the loop above.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB WHERE TIPO_ACAO = 6"), 12);
    // One row is stored per bid, although both bids went into a single file.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS WHERE TABELA = 'CADLICITACAO' AND CHAVE IN ('20', '23')"),
              2);
    // The cast turns the column into a VARCHAR that DISTINCT can compare. One distinct value means
    // both rows hold the same ARQUIVO.
    EXPECT_EQ(conta("SELECT COUNT(DISTINCT CAST(ARQUIVO AS VARCHAR(32000))) FROM AUDESP4_ARQUIVOS"), 1);
    LeituraXml xml(arquivo(8));
    EXPECT_EQ(LeituraXml::nomesDosFilhos(xml.raiz()),
              (std::vector<std::string>{"ns3:Descritor", "ns3:RegistroPrecosNao1", "ns3:RegistroPrecosNao1"}));
}

// The faults of the run are mended in the frame: a file that cannot be saved leaves the bids as they were.
TEST_F(LicRegNao1, GravacaoQueFalhaDeixaAsLicitacoesMarcadasSemArquivo)
{
    // An ordinary file stands where the output folder should be, so no file can be created below
    // it and the save has to fail.
    const fs::path naoPasta = pasta() / "arquivo-comum";
    PastaTemporaria::grava(naoPasta, "x");
    // Builds its own context because gera2 uses the default output folder.
    ContextoExecucao c = contexto();
    c.pastaSaida = naoPasta.string() + "/";
    GeradorLicitacao gerador(TiposLicitacao()[2], *dados);
    gerador.gera(c, *ponte);
    EXPECT_TRUE(gerador.erro());
    ASSERT_EQ(tela.memo().size(), 1u);
    // Only the beginning is compared, since the rest of the message can vary with the temporary
    // folder.
    EXPECT_TRUE(tela.memo()[0].starts_with("ERRO: Não foi possível gravar o arquivo ")) << tela.memo()[0];
    // The failure comes when the file is saved, so this proves that no sending mark, stored file
    // or log row outlives a failed save.
    nadaMudou();
}

TEST_F(LicRegNao1, LinhaDoisNaListaDaJanelaDepoisDaPrimeira)
{
    EXPECT_TRUE(TiposLicitacao()[2].construido());
    const std::vector<LinhaDaLista> linhas = LinhasDaLista(false);
    const auto linha2 =
        std::find_if(linhas.begin(), linhas.end(), [](const LinhaDaLista& l) { return l.tipo->linha == 2; });
    // Must hold before the iterator is dereferenced: when nothing is found, find_if returns the
    // end.
    ASSERT_NE(linha2, linhas.end());
    EXPECT_TRUE(linha2->habilitada);
    // std::prev on the first element would be undefined, so this has to be an ASSERT ahead of the
    // last check.
    ASSERT_NE(linha2, linhas.begin());
    EXPECT_EQ(std::prev(linha2)->tipo->linha, 1);
}

// The demo town's bids of every modality beside its adhesions, on the test database.
class LicRegNao1Demo : public LicRegNao1 {
protected:
    // SetUp reaches this override instead of the one in LicRegNao1, so bid 20 and the Orcamento
    // rows are absent and the counts below come from the demo data alone.
    void preencheBanco() override
    {
        executa({"INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, GERA_AUDESP) VALUES (1, 'PREFEITURA', 1234, 'S')"});
        demo::PreencheLicitacoes(conexao(), 2023);
        demo::PreencheLicitacoesModalidades(conexao(), 2023);
    }
};

TEST_F(LicRegNao1Demo, SeteLicitacoesNumLoteSemErrosEAsAdesoesNaoEntram)
{
    ASSERT_FALSE(gera2()) << tela.textoMemo();
    const std::string texto = arquivo(1);
    std::size_t registros = 0;
    // Counts opening tags. Searching again from p + 1 steps past the tag just found; starting at p
    // would find the same one for ever.
    for (auto p = texto.find("<ns3:RegistroPrecosNao1>"); p != std::string::npos;
         p = texto.find("<ns3:RegistroPrecosNao1>", p + 1))
        ++registros;
    EXPECT_EQ(registros, 7u);
    // These pieces come from different kinds of bid: judgement with and without inversion, a
    // committee member's CPF and a bid nobody answered. They show that the demo data reaches those
    // branches of the record.
    for (const char* trecho : {"<ns3:LRFArtigo16>", "<ns3:JulgamentoComInversao>", "<ns3:JulgamentoSemInversao>",
                               "<ns1:CPFIntegrante>52998224725</ns1:CPFIntegrante>",
                               "<ns3:DescricaoSituacaoLicitacao>Deserta</ns3:DescricaoSituacaoLicitacao>"})
        EXPECT_NE(texto.find(trecho), std::string::npos) << trecho;
    // A bid that is written loses its 'X', as the two-bid test shows, so the three marks left
    // belong to rows this document did not take.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE ENVIOU_TCE = 'X'"), 3);
    // Repeats the schema check on varied records, which reach elements that the single bid of the
    // first test does not have.
    validaContraOEsquema(lote(1));
}

}  // namespace
}  // namespace audesp::teste
