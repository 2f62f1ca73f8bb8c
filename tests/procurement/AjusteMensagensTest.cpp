/*
 * Each case breaks one part of the fixture's data, runs the contracts (kind 5) or the notes (kind
 * 6) and compares the complete log with the expected lines. One test body serves all cases: it
 * applies the SQL, runs the kind and then checks that no file, mark, archive row or log row was
 * left behind. The cases thus fix both the wording of the messages and the rule that a run with
 * messages has no effect on the stored data.
 */
#include <gtest/gtest.h>

#include "AjusteTeste.h"

namespace audesp::teste {
namespace {

// One missing value of the fixture's instruments: the lines the run logs for it, "Solução:" lines and
// empty lines included, and nothing written or marked.
struct CasoMensagem {
    // Used as the test's name, so it must be unique and free of blanks and punctuation.
    const char* nome;
    // The index of the kind to run: 5 for the contracts, 6 for the notes.
    int linha;
    // The statements run before the generation. Some cases need several, since one run can report
    // faults from different tables.
    std::vector<std::string> sql;
    // The complete log in its order. An empty string stands for an empty line that the run really
    // logs, so it can't be dropped from a case.
    std::vector<std::string> memo;
    // The step line's last state: a run with lines keeps the error state, whatever is read after them.
    StatusArquivo status = StatusArquivo::Erro;
};

// The solution texts are shared by several cases. In the expected logs each one follows its
// message and is itself followed by an empty line.
const std::string SolucaoContrato = "Solução: Entre nos Módulos Contas ou Compras altere o contrato e informe";
const std::string SolucaoTce =
    "Solução: Entre nos Módulos Contas ou Compras altere o contrato, clique na aba TCE e informe";
const std::string SolucaoCiencia = "Solução: Entre nos Módulos Contas ou Compras altere o contrato, clique no Botão "
                                   "\"Termo de Ciência\" e informe";

class MensagensDoAjuste : public AjusteTeste, public ::testing::WithParamInterface<CasoMensagem> {};

TEST_P(MensagensDoAjuste, LogaCadaFaltaENadaGrava)
{
    executa(GetParam().sql);
    // True is the expected answer here, as the run must have logged something.
    EXPECT_TRUE(geraLinha(GetParam().linha));
    // Whole vectors are compared, so a line too many, a missing one or a changed order fails, not
    // just a different text.
    EXPECT_EQ(tela.memo(), GetParam().memo);
    EXPECT_TRUE(std::filesystem::is_empty(saida()));
    // Counting sent rows works because the fixture has none before the run; a case that inserted
    // one would break this check.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AJUSTE_AUDESP WHERE ENVIOU = 'S'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESPES WHERE ENVIOU_TCE = 'S'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB"), 0);
    // The contract-phase runs show no box of their own and keep the log's page.
    EXPECT_TRUE(tela.dialogos.empty());
    EXPECT_EQ(tela.pagina, 0);
    ASSERT_EQ(tela.quantidadeLinhas(), 1);
    EXPECT_EQ(tela.linha(0).status, GetParam().status);
}

// It starts with a blank because it is appended directly to an UPDATE. Choosing the second
// contract keeps the first one valid, so the expected lines name 0002/2023 alone.
const std::string C2 = " WHERE CODIGO = '0002/2023'";

// The run goes on after a fault: the three missing dates come from a note, a publication and a
// signature, and all three are logged in the order of the contracts. Asking for a guarantee makes
// three values mandatory, hence three messages. The CNPJ 12.345.678/0001 is reduced to
// 123456780001, 12 digits where 14 are needed, and is logged twice because both contracts share
// supplier 5. An ELEMENTO of X is reported as not informed. Some messages, such as those on dates,
// have no solution lines after them.
INSTANTIATE_TEST_SUITE_P(
    Ajuste, MensagensDoAjuste,
    ::testing::Values(
        CasoMensagem{
            "semItens",
            5,
            {"DELETE FROM CONTRATOSITEMLICIT WHERE CONTRATO = '0002/2023'"},
            {"Contrato: Não foi informando nenhum item para o Contrato. - Contrato: 0002/2023", SolucaoContrato, ""}},
        CasoMensagem{"semObjeto",
                     5,
                     {"UPDATE CONTRATOS SET OBJETO_COMPLETO = '  '" + C2},
                     {"Contrato: \"Objeto\" do Contrato não informado. - Contrato: 0002/2023", SolucaoContrato, ""}},
        CasoMensagem{
            "semElemento",
            5,
            {"UPDATE CONTRATOS SET ELEMENTO = 'X'" + C2},
            {"Contrato: \"Elemento Econômico\" do Contrato não informado. - Contrato: 0002/2023", SolucaoTce, ""}},
        CasoMensagem{"semEmpenho",
                     5,
                     {"DELETE FROM DESPES WHERE PKEMP = 3102"},
                     {"Contrato: Não foi informado nenhum Empenho para o Contrato 0002/2023"}},
        CasoMensagem{"garantiaIncompleta",
                     5,
                     {"UPDATE CONTRATOS SET EXIGARANTIA = 'S'" + C2},
                     {"Contrato: \"Valor da Garantia\" não informado. - Contrato: 0002/2023", SolucaoTce, "",
                      "Contrato: \"Percentual Valor da Garantia com relação ao Contrato\" não informado. - Contrato: "
                      "0002/2023",
                      SolucaoTce, "",
                      "Contrato: \"Clausula de Garantia\" do Contrato não informado. - Contrato: 0002/2023", SolucaoTce,
                      ""}},
        CasoMensagem{
            "semClausulasPenais",
            5,
            {"UPDATE CONTRATOS SET EXICLAUPENAL = 'S'" + C2},
            {"Contrato: \"Clausulas Penais\" do Contrato não informado. - Contrato: 0002/2023", SolucaoTce, ""}},
        CasoMensagem{
            "gestorSemCargo",
            5,
            {"UPDATE DESFOR SET CARGO = ' ' WHERE CODIF = 7"},
            {"Contrato: \"Cargo do Gestor\" do Contrato não informado. - Contrato: 0001/2023", SolucaoContrato, ""}},
        CasoMensagem{"semAssinantes",
                     5,
                     {"DELETE FROM CPFCONTRATOS WHERE CONTRATO = '0002/2023'"},
                     {"Contrato: Não foi informado os dados dos Assinantes do Contrato por parte do Contratante. - "
                      "Contrato: 0002/2023",
                      SolucaoCiencia, "",
                      "Contrato: Não foi informado os dados dos Assinantes do Contrato por parte do Contratado. - "
                      "Contrato: 0002/2023",
                      SolucaoCiencia, ""}},
        // Regression: a contractor's CNPJ without its 14 digits reached the court without a line.
        CasoMensagem{"cnpjDoContratadoSemCatorzeDigitos",
                     5,
                     {"UPDATE DESFOR SET INSMF = '12.345.678/0001' WHERE CODIF = 5"},
                     {"Contrato: O \"CNPJ\" \"123456780001\" do Contratado \"PAPELARIA PAULISTA LTDA\" não tem 14 "
                      "dígitos. - Contrato: 0001/2023",
                      "Contrato: O \"CNPJ\" \"123456780001\" do Contratado \"PAPELARIA PAULISTA LTDA\" não tem 14 "
                      "dígitos. - Contrato: 0002/2023"}},
        CasoMensagem{"semCodigoDaLicitacao",
                     5,
                     {"UPDATE CADLICITACAO SET CODTCE = NULL WHERE NLICITACAO = 1"},
                     {"Licitação: Número de \"Licitação do Tribunal\" não pode ser vazio para o Processo Licitatório: "
                      "0001/2023"}},
        CasoMensagem{"outroOrgaoSemOrigem",
                     5,
                     {"UPDATE CADLIC SET OUTRORGAO_CARONA_RP = 'S' WHERE NUMLIC = 1"},
                     {"Licitação: \"Municipio de Origem\" não informado quando o Processo Licitatório pertence a outro "
                      "Orgão. >> Processo: 0001/2023",
                      "Licitação: \"Orgão de Origem\" não informado quando o Processo Licitatório pertence a outro "
                      "Orgão. >> Processo: 0001/2023"},
                     StatusArquivo::Erro},  // the court code read after the lines no longer clears the error state
        // A null date was written 1899-12-30 without a word.
        CasoMensagem{"DataNulaEraGravada18991230",
                     5,
                     {"UPDATE CONTRATOS SET DTASSI = NULL" + C2,
                      "UPDATE CONTRATOS_PUBLICACOES SET DTPUB = NULL WHERE CONTRATO = '0001/2023'",
                      "UPDATE DESPES SET DATAE = NULL WHERE PKEMP = 3101"},
                     {"Contrato: A data \"NotaEmpenhoDt\" não foi informada. - Empenho: 3101",
                      "Contrato: A data \"PublicacaoData\" não foi informada. - Contrato: 0001/2023",
                      "Contrato: A data \"AssinaturaDt\" não foi informada. - Contrato: 0002/2023"}},
        CasoMensagem{"notaSemItens",
                     6,
                     {"DELETE FROM DESPESITEM"},
                     {"Empenho: Não foi informado Itens para o Empenho, entretato, caso tenha informado não pertencem "
                      "ao Processo Licitatório!. Emp. 3103",
                      "Solução: Entre no módulo Contas e altere o Empenho e informe os Itens corretamente!", ""}},
        CasoMensagem{"notaSemContratado",
                     6,
                     {"DELETE FROM CPFCONTRATOS WHERE PKEMP = 3103 AND TIPOASSINATURA = 'F'"},
                     {"Empenho: Assinantes do Termo de Ciência do Contratado não Informado!. Emp. 3103",
                      "Entre no módulo Contas e altere o Empenho, clique na aba Audesp e em seguida clique no botão "
                      "\"Termo de Ciência\"!",
                      ""}},
        CasoMensagem{"notaSemCodigoDaLicitacao",
                     6,
                     {"UPDATE CADLICITACAO SET CODTCE = NULL WHERE NLICITACAO = 1"},
                     {"Empenho: Número de \"Licitação do Tribunal\" não pode ser vazio para o Processo Licitatório: "
                      "0001/2023"}}),
    [](const ::testing::TestParamInfo<CasoMensagem>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
