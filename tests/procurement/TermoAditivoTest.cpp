/*
 * Runs the generator of contract amendments, row 8 of the table of kinds, and checks everything it
 * leaves behind: the XML file, the codes and marks in the database, the archive rows and the lines
 * on the screen. The fixture stores four amendments ready to send, and each test spoils or changes
 * some of them with SQL before running. geraLinha answers true when the run ended in error, with
 * the reasons in tela.memo(). The run is all or nothing: one bad amendment leaves the output
 * folder empty and all four still marked 'X'.
 */
#include <gtest/gtest.h>

#include "AjusteTeste.h"
#include "procurement/GeraTermoAditivo.h"
#include "procurement/TiposLicitacao.h"
#include "support/LeituraXml.h"

namespace audesp::teste {
namespace {

using Nomes = std::vector<std::string>;

// The contract instrument of the fixture sent, in the exercise 2023, with four amendments of its
// first contract marked for sending: "3201" (kind 3, value -1500, two commitment notes, one
// publication, guarantee and authorisation), "3202" (kind 99 without history, nothing optional),
// "3203" (already coded 2023000000007) and "3204/2023" (a key with a slash, whose signers the suite
// stores under that key); the entity's highest code of the year is 2023000000041, on a sent
// amendment of lot 12.
class TermoAditivo : public AjusteTeste {
protected:
    // Lot 13 follows lot 12, the highest already stored on an amendment; changing that row in the
    // fixture changes this name.
    const std::string Arquivo = "AUDESP4_TERMOADITIVO_LT13.XML";

    // The base rows come first, since the amendments hang on contracts and an Ajuste stored there.
    void preencheBanco() override
    {
        AjusteTeste::preencheBanco();
        // Amendment '3200' is already sent and belongs to another contract. It is there to hold
        // the highest code and lot, so new codes start at 2023000000042. The commitments 3111 and
        // 3112 belong to '3201' through their contract and TERMO '00001', not through its CODIGO.
        executa({
            "UPDATE CADCLI SET MEXER = '2023'",
            "UPDATE AJUSTE_AUDESP SET ENVIOU = 'S' WHERE CODAJUSTE = 3001",
            "INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, TERMO, DTLAN, CODTCE, ENVIOU_TCE, LOTEENVIO_TCE)"
            " VALUES ('3200', '0002/2023', '00001', '2023-04-20', '2023000000041', 'S', 12)",
            "INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, TERMO, DTLAN, VALOR, DESCRICAO, TIPO_TCE, JUSTIF,"
            " DATAABERTURA, DATAENCERRAMENTO, POSSUIGARANTIA, POSSUIAUTORIZTERMO, DTAUTORIZ, ENVIOU_TCE)"
            " VALUES ('3201', '0001/2023', '00001', '2023-05-10', -1500, 'Prorrogação de prazo, 12 meses', 3,"
            " 'Necessidade do serviço', '2024-04-01', '2025-03-31', 'S', 'S', '2023-05-08', 'X')",
            "INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, TERMO, DTLAN, DESCRICAO, TIPO_TCE, DATAABERTURA,"
            " DATAENCERRAMENTO, ENVIOU_TCE) VALUES ('3202', '0001/2023', '00002', '2023-05-11', 'Outro ajuste', 99,"
            " '2023-05-11', '2023-12-31', 'X')",
            "INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, TERMO, DTLAN, DESCRICAO, TIPO_TCE, DATAABERTURA,"
            " DATAENCERRAMENTO, CODTCE, ENVIOU_TCE) VALUES ('3203', '0001/2023', '00003', '2023-05-12', 'Reajuste',"
            " 1, '2023-05-12', '2023-12-31', '2023000000007', 'X')",
            "INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, TERMO, DTLAN, DESCRICAO, TIPO_TCE, DATAABERTURA,"
            " DATAENCERRAMENTO, ENVIOU_TCE) VALUES ('3204/2023', '0001/2023', '00004', '2023-05-13', 'Acrescimo', 2,"
            " '2023-05-13', '2023-12-31', 'X')",
            "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, ANULA, CODIF, CONTRATO, NUMLIC, TERMO, FRG)"
            " VALUES (3111, 100, '3111', '2023-05-15', 700, 0, 5, '0001/2023', 1, '00001', '92')",
            "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, ANULA, CODIF, CONTRATO, NUMLIC, TERMO)"
            " VALUES (3112, 100, '3112', '2023-05-16', 800, 0, 5, '0001/2023', 1, '00001')",
            "INSERT INTO CONTRATOS_PUBLICACOES (CONTRATO, TIPO, CODADIT, VEICPUB, DTPUB, DESCR, PUBVEIOFICIAL)"
            " VALUES ('0001/2023', 'A', '3201', 5, '2023-05-12', 'Diario Oficial do Estado', 'S')",
        });
        // Each amendment gets one signer per side, E for the contracting party and F for the
        // contracted one, eight rows in all. The run demands both sides, so an amendment added to
        // the fixture must be added here too.
        for (const char* codigo : {"3201", "3202", "3203", "3204/2023"})
            for (const char* lado : {"E", "F"})
                executa({std::string("INSERT INTO CPFCONTRATOS (CONTRATO, CODADIT, TIPO, TIPOASSINATURA, CPF, NOME,"
                                     " ASSINATURA) VALUES ('0001/2023', '") +
                         codigo + "', 'A', '" + lado + "', '111.444.777-35', 'MARIA GESTORA', 'S')"});
    }

    // The root's first child isn't an amendment, so amendment 0 is child 1. at() throws when the
    // file has fewer amendments than the test expects.
    const xmlNode* aditivo(LeituraXml& xml, std::size_t i) { return LeituraXml::filhos(xml.raiz()).at(i + 1); }
};

TEST_F(TermoAditivo, CodigosSeguemOMaiorDoAnoEOsAditivosSaoMarcadosComEles)
{
    // On failure the first message of the run is printed, which says why it stopped.
    ASSERT_FALSE(geraLinha(8)) << (tela.memo().empty() ? "" : tela.memo()[0]);
    const std::string texto = AjusteTeste::texto(Arquivo);
    LeituraXml xml(texto);
    ASSERT_NE(xml.raiz(), nullptr);
    // One leading element and the four amendments.
    ASSERT_EQ(LeituraXml::filhos(xml.raiz()).size(), 5u);
    // New codes continue from 2023000000041 in the order of the amendments. '3203' keeps the code
    // it already had and uses up no number, so the fourth gets 44 and not 45.
    EXPECT_EQ(textoDe(aditivo(xml, 0), "ns3:TermoAditivoCodigo"), "2023000000042");
    EXPECT_EQ(textoDe(aditivo(xml, 1), "ns3:TermoAditivoCodigo"), "2023000000043");
    EXPECT_EQ(textoDe(aditivo(xml, 2), "ns3:TermoAditivoCodigo"), "2023000000007");
    EXPECT_EQ(textoDe(aditivo(xml, 3), "ns3:TermoAditivoCodigo"), "2023000000044");

    // The exact sequence is compared, not just the presence, because order counts for the schema.
    // NotaEmpenhoDocSimilarSim appears twice, once for each of the commitments 3111 and 3112.
    const xmlNode* primeiro = aditivo(xml, 0);
    EXPECT_EQ(LeituraXml::nomesDosFilhos(primeiro),
              (Nomes{"ns3:CodigoAjuste", "ns3:TermoAditivoCodigo", "ns3:TermoAditivoNumero", "ns3:TermoAditivoAno",
                     "ns3:TermoAditivoValor", "ns3:TermoAditivoObjeto", "ns3:TermoAditivoTipo",
                     "ns3:TermoAditivoJustificativaSim", "ns3:TermoAditivoInicioVigenciaDt",
                     "ns3:TermoAditivoFimVigenciaDt", "ns3:TermoAditivoAssinaturaDt", "ns3:NotaEmpenhoDocSimilarSim",
                     "ns3:NotaEmpenhoDocSimilarSim", "ns3:PossuiExigenciaGarantia", "ns3:AutorizacaoAssinaturaSim",
                     "ns3:TermoAditivoPublicacaoSim", "ns3:TermoCienciaContratantes", "ns3:TermoCienciaContratados"}));
    // Several values change on the way to the file: the term '00001' becomes 1, the value -1500 is
    // written without its sign, and the text loses its accents. The comma of "prazo, 12" turns
    // into a space, which is why two spaces follow "prazo".
    for (const auto& [nome, valor] :
         std::vector<std::pair<std::string, std::string>>{{"ns3:CodigoAjuste", "2023000001"},
                                                          {"ns3:TermoAditivoNumero", "1"},
                                                          {"ns3:TermoAditivoAno", "2023"},
                                                          {"ns3:TermoAditivoValor", "1500.00"},
                                                          {"ns3:TermoAditivoObjeto", "Prorrogacao de prazo  12 meses"},
                                                          {"ns3:TermoAditivoAssinaturaDt", "2023-05-10"},
                                                          {"ns3:PossuiExigenciaGarantia", "S"}})
        EXPECT_EQ(textoDe(primeiro, nome), valor) << nome;
    EXPECT_EQ(textoDe(LeituraXml::filho(primeiro, "ns3:TermoAditivoTipo"), "ns1:TipoTAditivo"), "3");
    EXPECT_EQ(textoDe(LeituraXml::filho(primeiro, "ns3:NotaEmpenhoDocSimilarSim"), "ns1:FonteRecursos"), "2");
    // Kind 99 is TAditivoOutros of kind 14, renamed ns1 by the writer.
    const xmlNode* tipo = LeituraXml::filho(aditivo(xml, 1), "ns3:TermoAditivoTipo");
    EXPECT_EQ(LeituraXml::nomesDosFilhos(tipo), (Nomes{"ns1:TAditivoOutros"}));
    EXPECT_EQ(textoDe(LeituraXml::filho(tipo, "ns1:TAditivoOutros"), "ns1:TipoTAditivoOutros"), "14");
    EXPECT_EQ(textoDe(LeituraXml::filho(tipo, "ns1:TAditivoOutros"), "ns1:DescricaoTAditivoOutros"), "Outros");
    // What '3202' lacks isn't left out of the file: each missing group is written as its "Nao"
    // element with the value N.
    for (const char* n : {"ns3:TermoAditivoJustificativaNao", "ns3:NotaEmpenhoDocSimilarNao",
                          "ns3:AutorizacaoAssinaturaNao", "ns3:TermoAditivoPublicacaoNao"})
        EXPECT_EQ(textoDe(aditivo(xml, 1), n), "N") << n;
    // The checks above look at chosen elements; this one covers the structure of the whole file.
    validaContraOEsquema(arquivo(Arquivo), "AUDESP4_TERMOADITIVO_2023_A.xsd");

    // The codes stored must be those written in the file; otherwise the next run would start from
    // a wrong highest code.
    EXPECT_EQ(valor("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE CODIGO = '3201'"), "2023000000042");
    EXPECT_EQ(valor("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE CODIGO = '3204/2023'"), "2023000000044");
    EXPECT_EQ(valor("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE CODIGO = '3203'"), "2023000000007");
    // '3200' is also sent but keeps lot 12, so only the four of this run are counted.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONTRATOSADITAMENTO WHERE ENVIOU_TCE = 'S' AND LOTEENVIO_TCE = 13"), 4);
    // The commitments of an amendment are marked along with it, with type A and the same lot.
    for (const char* pkemp : {"3111", "3112"}) {
        const std::string onde = std::string(" FROM DESPES WHERE PKEMP = ") + pkemp;
        EXPECT_EQ(valor("SELECT ENVIO_TIPO_TCE" + onde), "A");
        EXPECT_EQ(valor("SELECT LOTEENVIO_TCE" + onde), "13");
    }
    // The archive keys: the contract, the amendment's date as DD.MM.YYYY and its term.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS WHERE TABELA = 'CONTRATOSADITAMENTO' AND CHAVE = "
                    "'0001/2023' AND CHAVE2 = '10.05.2023' AND CHAVE3 = '00001'"),
              1);
    // There is one file but one archive row for each amendment, as the keys identify the
    // amendment.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS"), 4);
    // The run's step line ends done.
    ASSERT_EQ(tela.quantidadeLinhas(), 1);
    EXPECT_EQ(tela.linha(0).status, StatusArquivo::Concluido);
    EXPECT_EQ(tela.linha(0).arquivo, Arquivo);
    EXPECT_EQ(tela.label(), Arquivo);
}

// The archive's CHAVE2 was the amendment's date in the process's short date format with "/" turned
// into ".": it is written DD.MM.YYYY, the form the file viewer looks up.
TEST_F(TermoAditivo, ChaveDaDataNoFormatoCurtoDoProcesso)
{
    ASSERT_FALSE(geraLinha(8)) << (tela.memo().empty() ? "" : tela.memo()[0]);
    const auto r =
        conexao().query("SELECT CHAVE2 FROM AUDESP4_ARQUIVOS WHERE TABELA = 'CONTRATOSADITAMENTO' ORDER BY CHAVE3");
    // Ordering by CHAVE3, the term, gives '00001' to '00004', whose dates run from 10 to 13 May.
    ASSERT_EQ(r.rows.size(), 4u);
    const std::vector<std::string> esperadas = {"10.05.2023", "11.05.2023", "12.05.2023", "13.05.2023"};
    for (std::size_t i = 0; i < r.rows.size(); ++i) EXPECT_EQ(std::get<std::string>(r.rows[i][0]), esperadas[i]);
}

TEST_F(TermoAditivo, SemCodigoNoAnoComecaNoPrimeiroDoAno)
{
    // Clearing both coded amendments leaves the year without codes, and '3203' now needs one as
    // well. The four therefore receive 1 to 4, and '3204/2023' ends with 4, where in the first
    // test it was only the third new code. The code is the year followed by nine digits.
    executa({"UPDATE CONTRATOSADITAMENTO SET CODTCE = NULL WHERE CODIGO IN ('3200', '3203')"});
    ASSERT_FALSE(geraLinha(8)) << (tela.memo().empty() ? "" : tela.memo()[0]);
    EXPECT_EQ(valor("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE CODIGO = '3201'"), "2023000000001");
    EXPECT_EQ(valor("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE CODIGO = '3204/2023'"), "2023000000004");
}

TEST_F(TermoAditivo, ObjetoCortadoEmMilCaracteresDeLetrasSimples)
{
    // The text has 1199 letters and a final "ç", 1200 characters in all; the file keeps the first
    // 1000, so the accented one falls outside.
    executa({"UPDATE CONTRATOSADITAMENTO SET DESCRICAO = '" + std::string(1199, 'a') + "ç' WHERE CODIGO = '3201'"});
    ASSERT_FALSE(geraLinha(8));
    LeituraXml xml(texto(Arquivo));
    EXPECT_EQ(textoDe(aditivo(xml, 0), "ns3:TermoAditivoObjeto"), std::string(1000, 'a'));
}

// The signers of the contracting party were looked for with the amendment's "/" turned into "."
// and those of the contracted party without: the key as stored finds both.
TEST_F(TermoAditivo, AssinantesDoContratanteProcuradosComBarraTrocadaPorPonto)
{
    ASSERT_FALSE(geraLinha(8)) << (tela.memo().empty() ? "" : tela.memo()[0]);
    LeituraXml xml(texto(Arquivo));
    // The fourth amendment is '3204/2023', the only key with a slash. If either search altered the
    // key, that side's element would be missing.
    const xmlNode* quarto = aditivo(xml, 3);
    EXPECT_NE(LeituraXml::filho(quarto, "ns3:TermoCienciaContratantes"), nullptr);
    EXPECT_NE(LeituraXml::filho(quarto, "ns3:TermoCienciaContratados"), nullptr);
}

TEST_F(TermoAditivo, AsSeisVerificacoesListamTudoENadaMarcam)
{
    // Three amendments are spoiled and '3204/2023' is left good. '3201' lacks its start date, and
    // '3202' a signer of the contracted party. '3203' fails five times: a blank description, no
    // type, no end date, an authorisation declared without its date, and no signer of the
    // contracting party.
    executa({"UPDATE CONTRATOSADITAMENTO SET DATAABERTURA = NULL WHERE CODIGO = '3201'",
             "DELETE FROM CPFCONTRATOS WHERE CODADIT = '3202' AND TIPOASSINATURA = 'F'",
             "UPDATE CONTRATOSADITAMENTO SET DESCRICAO = ' ', TIPO_TCE = NULL, DATAENCERRAMENTO = NULL,"
             " POSSUIAUTORIZTERMO = 'S' WHERE CODIGO = '3203'",
             "DELETE FROM CPFCONTRATOS WHERE CODADIT = '3203' AND TIPOASSINATURA = 'E'"});
    // The run goes on after the first problem, so that the user can correct all of them at once.
    EXPECT_TRUE(geraLinha(8));
    const std::string aditamentos =
        "Solução: Entre no módulo Contas ou Compras, altere o Contrato, clique na aba Aditamentos e informe!";
    const std::string ciencia = "Solução: Entre no módulo Contas ou Compras, altere o Contrato, clique na aba "
                                "Aditamentos em seguida clique no botão \"Termo de Ciência\" e informe!";
    // Messages come by amendment and, within one, in the order of the checks. The memo is compared
    // whole, so the blank lines that follow some of the solutions are part of the expected result.
    EXPECT_EQ(
        tela.memo(),
        (std::vector<std::string>{
            "Termo Aditivo: Data de Início de Vigência do Termo Aditivo não informado: - Contrato: 0001/2023 - "
            "Termo: 00001",
            aditamentos,
            "Termo Aditivo: Não foi informado os dados dos Assinantes do Termo Aditivo por parte do Contratado. "
            "- Contrato: 0001/2023 - Termo: 00002",
            ciencia, "Termo Aditivo: Descrição do Termo Aditivo não informado: - Contrato: 0001/2023 - Termo: 00003",
            aditamentos, "", "Termo Aditivo: Tipo do Termo Aditivo não informado: - Contrato: 0001/2023 - Termo: 00003",
            aditamentos, "",
            "Termo Aditivo: Data do Fim da Vigência do Termo Aditivo não informado: - Contrato: 0001/2023 - "
            "Termo: 00003",
            aditamentos,
            "Termo Aditivo: A data \"TermoAditivoAutorizacaoDt\" não foi informada. - Contrato: 0001/2023 - "
            "Termo: 00003",
            "Termo Aditivo: Não foi informado os dados dos Assinantes do Termo Aditivo por parte do "
            "Contratante. - Contrato: 0001/2023 - Termo: 00003",
            ciencia}));
    EXPECT_TRUE(std::filesystem::is_empty(saida()));
    // The count includes '3204/2023', which has nothing wrong: it isn't sent without the others.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONTRATOSADITAMENTO WHERE ENVIOU_TCE = 'X'"), 4);
    // "<NULL>" is how valor shows a NULL. No code is stored by a failed run, so the next one can
    // give the same numbers again.
    EXPECT_EQ(valor("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE CODIGO = '3201'"), "<NULL>");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESPES WHERE ENVIO_TIPO_TCE = 'A'"), 0);
}

// A term whose first five characters are no number failed the main query, and the run ended as
// empty with the done icon: now it is a message for that amendment, and nothing is stored.
TEST_F(TermoAditivo, TermoNaoNumericoDerrubavaAConsultaPrincipal)
{
    // The number of the amendment comes from the first five characters of the term, and "A-001"
    // can't be read as one.
    executa({"UPDATE CONTRATOSADITAMENTO SET TERMO = 'A-001' WHERE CODIGO = '3202'"});
    EXPECT_TRUE(geraLinha(8));
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{"Termo Aditivo: Os cinco primeiros caracteres do Termo não formam o número do "
                                        "Termo Aditivo: - Contrato: 0001/2023 - Termo: A-001",
                                        "Solução: Entre no módulo Contas ou Compras, altere o Contrato, clique na aba "
                                        "Aditamentos e informe!",
                                        ""}));
    ASSERT_EQ(tela.quantidadeLinhas(), 1);
    // All four rows were read, so the bad term stops neither the query nor the reading of the
    // other amendments.
    EXPECT_EQ(tela.linha(0).registros, "4");
    EXPECT_EQ(tela.linha(0).status, StatusArquivo::Erro);
    EXPECT_TRUE(std::filesystem::is_empty(saida()));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONTRATOSADITAMENTO WHERE ENVIOU_TCE = 'X'"), 4);
}

// The codes were the highest + 1 read without a lock: a run that gave a code another run has stored
// meanwhile marks and writes nothing and says why.
TEST_F(TermoAditivo, CodigosLidosSemTravaPodiamSairRepetidos)
{
    // A second connection to the same database plays the other user.
    db::Connection outro(parametros());
    outro.open();
    // A copy of the row, so the replaced step affects this test only and not the table.
    TipoLicitacao concorrente = TiposLicitacao()[8];
    // Static, so that the lambda can reach it without a capture.
    static db::Connection* outraConexao = nullptr;
    outraConexao = &outro;
    // The real step runs first, and the rival row is added after it. It is inserted only at the
    // first record, since a second insertion would repeat the key '3299'. Its code, 2023000000042,
    // is the stored highest, 41, plus one: the same that this run gives to '3201'.
    concorrente.preenche = [](PreenchimentoLicitacao& registro) {
        PreencheTermoAditivo(registro);
        // Another user's run stores the same next code while this one is still filling.
        if (registro.principal().recNo() == 1)
            outraConexao->execute("INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, TERMO, DTLAN, CODTCE,"
                                  " ENVIOU_TCE) VALUES ('3299', '0002/2023', '00009', '2023-05-01', '2023000000042',"
                                  " 'S')");
    };
    // The generator is built by hand because it has to run the altered row instead of the table's
    // own.
    GeradorLicitacao gerador(concorrente, *dados);
    gerador.gera(contexto(), *ponte);
    EXPECT_TRUE(gerador.erro());
    ASSERT_FALSE(tela.memo().empty());
    // Only the last line is compared, as the clash is what ends the run.
    EXPECT_EQ(tela.memo().back(),
              "Termo Aditivo: O código 2023000000042 dado ao Termo Aditivo 3201 já pertence a outro Termo Aditivo, "
              "registrado por outra geração enquanto esta corria. Nada foi registrado: gere o arquivo novamente.");
    EXPECT_TRUE(std::filesystem::is_empty(saida()));
    // The rival's amendment is stored with 'S', so it doesn't enter this count: the four are those
    // of the fixture, still waiting to be sent.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONTRATOSADITAMENTO WHERE ENVIOU_TCE = 'X'"), 4);
    EXPECT_EQ(valor("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE CODIGO = '3201'"), "<NULL>");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS"), 0);
    // The static pointer outlives the test, while the connection it points to ends with it.
    outraConexao = nullptr;
}

}  // namespace
}  // namespace audesp::teste
