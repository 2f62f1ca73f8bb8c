#include <gtest/gtest.h>

#include "AjusteTeste.h"
#include "support/LeituraXml.h"

namespace audesp::teste {
namespace {

using Nomes = std::vector<std::string>;

// The contract instrument of the fixture sent and chosen for its works: work 3301 of contract
// "0001/2023" (a road work with sanitation, two licences) and work 3302 of "0002/2023" (sanitation
// "s", no licence); another instrument already carries works lot 5.
class ExigenciaObras : public AjusteTeste {
protected:
    // Lot 6 follows the works lot 5 that instrument 3998 carries. The same row has lot 30 in its
    // own sending column, so a generator that read the wrong column would name the file LT31.
    const std::string Arquivo = "AUDESP4_EXIGENCIAOBRA_LT6.XML";

    void preencheBanco() override
    {
        // Must run first: the UPDATE below changes instrument 3001, which the base data provides,
        // and would match no row before it.
        AjusteTeste::preencheBanco();
        executa({
            "UPDATE AJUSTE_AUDESP SET ENVIOU = 'S', ENVIOU_TCE_CADOBRA = 'X' WHERE CODAJUSTE = 3001",
            "INSERT INTO AJUSTE_AUDESP (CODAJUSTE, NLICITACAO, EMPRESA, INSTRUMENTO, ENVIOU, LOTEENVIO_TCE,"
            " ENVIOU_TCE_CADOBRA, LOTEENVIO_TCE_CADOBRA) VALUES (3998, 1, 2, 'C', 'S', 30, 'S', 5)",
            "INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, DTEMISSOS, REL_IMPACTO_AMBIENTAL, ART_ESTADUAL_11263_02,"
            " ALVARA_CONST_OBRA, OBRA_SANEAMENTO, COND_FISICAS_AREAS, TEC_ART6IXLEI866693, TIPO_CLASSE_ART11LEI866693,"
            " ART_RESP_TECNICOOBRA) VALUES (3301, 1, '2023-04-15', 'S', 'N', 'S', 'S', 'S', 'N', 'NA', 'S')",
            "INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, DTEMISSOS, REL_IMPACTO_AMBIENTAL, ART_ESTADUAL_11263_02,"
            " ALVARA_CONST_OBRA, OBRA_SANEAMENTO, TIPO_CLASSE_ART11LEI866693, ART_RESP_TECNICOOBRA)"
            " VALUES (3302, 1, '2023-04-16', 'N', 'N', 'N', 's', 'N', 'N')",
            "INSERT INTO CONTRATOS_OBRA (CONTRATO, CODOBRA) VALUES ('0001/2023', 3301)",
            "INSERT INTO CONTRATOS_OBRA (CONTRATO, CODOBRA) VALUES ('0002/2023', 3302)",
            "INSERT INTO CADOBRA_LICENCA (CODOBRA, TIPO_LICENCIAMENTO, NUMLICENCA, DTLICENCA)"
            " VALUES (3301, ' LICENÇA PRÉVIA ', 'LP-12', '2023-02-01')",
            "INSERT INTO CADOBRA_LICENCA (CODOBRA, TIPO_LICENCIAMENTO, NUMLICENCA, DTLICENCA)"
            " VALUES (3301, 'licença de operação', 'LO-7', '2023-03-01')",
        });
    }
};

TEST_F(ExigenciaObras, EscreveAsObrasEMarcaSoAsColunasDeObras)
{
    // The call returns true when the run is stopped, so the first memo line is printed to say why;
    // the guard covers a stop that left no message.
    ASSERT_FALSE(geraLinha(10)) << (tela.memo().empty() ? "" : tela.memo()[0]);
    LeituraXml xml(texto(Arquivo));
    ASSERT_NE(xml.raiz(), nullptr);
    EXPECT_EQ(LeituraXml::nome(xml.raiz()), "ns1:ExigenciasObras");
    ASSERT_EQ(LeituraXml::nomesDosFilhos(xml.raiz()),
              (Nomes{"ns1:Descritor", "ns1:ArrayExigenciasObras", "ns1:ArrayExigenciasObras"}));
    EXPECT_EQ(textoDe(LeituraXml::filho(xml.raiz(), "ns1:Descritor"), "ns3:TipoDocumento"), "EXIGENCIAS-OBRAS");
    const auto itens = LeituraXml::filhos(xml.raiz());
    // Item 0 is the descriptor, so the works begin at 1.
    const xmlNode* primeira = itens[1];
    EXPECT_EQ(LeituraXml::nomesDosFilhos(primeira),
              (Nomes{"ns1:CodigoAjuste", "ns1:ExisteRelatorioImpactoAmbiental",
                     "ns1:ObraContemplaExigenciasArtigosEstadual-11263-02", "ns1:ConstaAlvaraConstrucaoObra",
                     "ns1:ObraRodoviariaSaneamentoSim", "ns1:HouvePadronizacaoTipoClasse-Art-11-Lei-8666-93",
                     "ns1:ExisteAnotacoesResponsabilidadeTecnica-ART", "ns1:DataEmissaoOrdemServico_Dt",
                     "ns1:LicencaAmbientalSim", "ns1:LicencaAmbientalSim"}));
    EXPECT_EQ(textoDe(primeira, "ns1:CodigoAjuste"), "2023000001");
    EXPECT_EQ(textoDe(primeira, "ns1:HouvePadronizacaoTipoClasse-Art-11-Lei-8666-93"), "NA");
    EXPECT_EQ(textoDe(primeira, "ns1:DataEmissaoOrdemServico_Dt"), "2023-04-15");
    // These are the children of the whole work, not just its licences: eight elements come first,
    // which puts the licences at 8 and 9. The licence texts are seeded with outer blanks and in
    // different case, accented letters included, and must still be recognised as types 1 and 3.
    const auto licencas = LeituraXml::filhos(primeira);
    EXPECT_EQ(textoDe(licencas[8], "ns2:TipoLicenciamento"), "1");
    EXPECT_EQ(textoDe(licencas[8], "ns2:NumLicenca"), "LP-12");
    EXPECT_EQ(textoDe(licencas[9], "ns2:TipoLicenciamento"), "3");
    // "s" is no "S": the work is no road work with sanitation, and has no licence.
    const xmlNode* segunda = itens[2];
    EXPECT_EQ(textoDe(segunda, "ns1:ObraRodoviariaSaneamentoNao"), "N");
    EXPECT_EQ(LeituraXml::filho(segunda, "ns1:ObraRodoviariaSaneamentoSim"), nullptr);
    EXPECT_EQ(textoDe(segunda, "ns1:LicencaAmbientalNao"), "N");
    validaContraOEsquema(arquivo(Arquivo), "AUDESP4_EXIGENCIASOBRAS_2023_A.xsd");

    const std::string onde = " FROM AJUSTE_AUDESP WHERE CODAJUSTE = 3001";
    EXPECT_EQ(valor("SELECT ENVIOU_TCE_CADOBRA" + onde), "S");
    // The works have a lot sequence of their own, so the 6 goes into the works column while
    // LOTEENVIO_TCE stays NULL.
    EXPECT_EQ(valor("SELECT LOTEENVIO_TCE_CADOBRA" + onde), "6");
    EXPECT_EQ(valor("SELECT DTENVIO_TCE_CADOBRA" + onde), "2023-06-20");
    // The instrument's own sending columns stay.
    EXPECT_EQ(valor("SELECT LOTEENVIO_TCE" + onde), "<NULL>");
    EXPECT_EQ(valor("SELECT DTENVIO" + onde), "<NULL>");
    // Works are archived under a table name of their own, which keeps them apart from the file of
    // the instrument itself. The key is the instrument, so its two works give two rows with the
    // same key.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS WHERE TABELA = 'AJUSTE_AUDESP(OBRA)' AND CHAVE = '3001'"),
              2);
    EXPECT_TRUE(tela.dialogos.empty());
}

TEST_F(ExigenciaObras, ContratoComDuasObrasParaComUmaMensagem)
{
    // Work 3302 already belongs to contract 0002/2023; linking it to 0001/2023 as well gives that
    // contract two works. The file identifies an item by its contract code alone and could not
    // tell them apart.
    executa({"INSERT INTO CONTRATOS_OBRA (CONTRATO, CODOBRA) VALUES ('0001/2023', 3302)"});
    EXPECT_TRUE(geraLinha(10));
    EXPECT_EQ(tela.memo(), (std::vector<std::string>{
                               "Obra: \"Foi informado mais de uma obra para o contrato 0001/2023. Considerando que no "
                               "arquivo \"EXIGENCIA OBRAS\" não há distinção de Obras, informe manualmente os dados da "
                               "\"EXIGENCIA OBRAS\" no Portal Audesp"}));
    // is_empty throws if the folder does not exist, so this also requires the run to have left the
    // folder in place.
    EXPECT_TRUE(std::filesystem::is_empty(saida()));
    EXPECT_EQ(valor("SELECT ENVIOU_TCE_CADOBRA FROM AJUSTE_AUDESP WHERE CODAJUSTE = 3001"), "X");
    // The pass stops the run without the end-of-run box and without turning the log's page.
    EXPECT_TRUE(tela.dialogos.empty());
    EXPECT_EQ(tela.pagina, 0);
}

TEST_F(ExigenciaObras, CadaExigenciaFaltanteEhNAEUmaMensagem)
{
    // NULL and a blank both count as missing, and an unknown licence type is reported like an
    // empty one. The licence UPDATE finds its row by the number that it clears, so both columns
    // must change in one statement. Work 3302 never had COND_FISICAS_AREAS filled in, yet no
    // message is expected for it, unlike 3301, which is a sanitation work.
    executa({"UPDATE CADOBRA SET REL_IMPACTO_AMBIENTAL = NULL, COND_FISICAS_AREAS = ' ', DTEMISSOS = NULL"
             " WHERE SEQUENCIAL = 3301",
             "UPDATE CADOBRA_LICENCA SET TIPO_LICENCIAMENTO = 'licença qualquer', NUMLICENCA = NULL"
             " WHERE NUMLICENCA = 'LO-7'",
             "UPDATE CADOBRA SET OBRA_SANEAMENTO = NULL WHERE SEQUENCIAL = 3302"});
    EXPECT_TRUE(geraLinha(10));
    // One run gathers the gaps of both works: first the fields of 3301, then its licence, then
    // 3302.
    EXPECT_EQ(tela.memo(),
              (std::vector<std::string>{
                  "Obra: \"Existe Relatório de Impacto Ambiental\" não pode ser vazio para o Número da Obra: 3301",
                  "Obra: \"Existe Levantamento de Condições Físicas nas Áreas Selecionadas\" não pode ser vazio para o "
                  "Número da Obra: 3301",
                  "Obra: \"Data de Emissão de Ordem de Serviço\" não pode ser vazia para o Número da Obra: 3301",
                  "Obra - Licença Ambiental: \"Tipo de Licenciamento\" não pode ser vazio para o Número da Obra: 3301",
                  "Obra - Licença Ambiental: \"Número da Licença\" não pode ser vazio para o Número da Obra: 3301",
                  "Obra: \"Obra Rodoviária com Saneamento\" não pode ser vazio para o Número da Obra: 3302"}));
    EXPECT_TRUE(std::filesystem::is_empty(saida()));
    EXPECT_EQ(valor("SELECT ENVIOU_TCE_CADOBRA FROM AJUSTE_AUDESP WHERE CODAJUSTE = 3001"), "X");
    // Unlike the stop for two works in one contract, this one turns to the log page and shows the
    // closing error box.
    EXPECT_EQ(tela.pagina, 1);
    EXPECT_EQ(tela.textosDosDialogos(), (std::vector<std::string>{"Erro ao Gerar o(s) Arquivo(s)!!!"}));
}

}  // namespace
}  // namespace audesp::teste
