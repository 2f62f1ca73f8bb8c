/*
 * Checks the initial budget law of 2024: the XML, the memo lines on the screen and the status of
 * the stages. Most tests change a few rows of the small plan set up by LOATeste, call gera() and
 * read the written file back, so the rows must be in place before that call. Others call the
 * queries or the generator directly, to check one rule or a run that stops early. Expected amounts
 * follow from the rows of the fixture plus those the test adds.
 */
#include <gtest/gtest.h>

#include "LOATeste.h"
#include "planning/ConsultasLOA.h"
#include "planning/GeradorLOA.h"

namespace audesp::teste {
namespace {

constexpr const char* Arquivo = "AUDESP_LOA_INICIAL_2024_A.XML";

class LOAInicialTest : public LOATeste {
protected:
    // Runs the initial package, which has no period (-1). The document is also left on disk, where
    // gerou() and the readers look for it.
    std::vector<DocumentoGerado> gera() { return executa({0, -1, {3}}); }
    bool gerou() { return std::filesystem::exists(pastaXml() / Arquivo); }
};

TEST_F(LOAInicialTest, DocumentoComLeiSumarioProgramasDosDoisTiposIndicesDoAno3EValores)
{
    // Sheet 3 shares the classification of sheet 1, so both feed one action: 1234.50 + 1000.00 =
    // 2234.50. Program 0002 adds 1000.00, which makes the 3234.50 of the summary.
    fichaInicial({.ficha = 3, .programa = "0001", .dotac = "1000"});
    const auto gerados = gera();
    ASSERT_EQ(gerados.size(), 1u);
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
    valida(Arquivo, "LOAInicial.xsd");
    LeituraXml xml(utf8(Arquivo));
    xmlNode* raiz = xml.raiz();
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(LeituraXml::nome(raiz), "LOAInicial");
    EXPECT_EQ(xml.texto("Descritor/gen:TipoDocumento"), "PLAN-LOA-INICIAL");
    xmlNode* c = xml.caminho("LOAConteudo");
    EXPECT_EQ(nomes(c), (std::vector<std::string>{"Legislacao", "SumarioLOA", "ProgramaContinuadoAnual",
                                                  "ProgramaNaoContinuado"}));
    EXPECT_EQ(atributo(xml.caminho("LOAConteudo/Legislacao"), "Tipo"), "03");
    EXPECT_EQ(xml.texto("LOAConteudo/Legislacao/aux:Numero"), "123/2023");
    EXPECT_EQ(xml.texto("LOAConteudo/SumarioLOA/QuantidadeProgramas"), "2");
    EXPECT_EQ(xml.texto("LOAConteudo/SumarioLOA/DespesaTotalProgramas"), "3234.50");
    EXPECT_EQ(xml.texto("LOAConteudo/SumarioLOA/DespesaTotalAcoes"), "3234.50");

    xmlNode* continuado = filhos(c, "ProgramaContinuadoAnual")[0];
    EXPECT_EQ(em(continuado, "CodigoPrograma"), "0001");
    EXPECT_EQ(em(continuado, "EntidadeOrcamentaria/gen:Orgao") + " " + em(continuado, "EntidadeOrcamentaria/gen:UO") +
                  " " + em(continuado, "EntidadeOrcamentaria/gen:UE"),
              "6291 2 20");
    EXPECT_EQ(em(continuado, "CustoAnualPrograma"), "2234.50");
    // ANO3: the recent index from ANO2, the future one from ANO3.
    EXPECT_EQ(em(continuado, "IndicadorAnual/CodigoIndicador"), "11");
    // The plan starts in 2022 and the LDO in 2024, so the year is the third: goal 1 holds 20 in
    // ANO2 and 30 in ANO3.
    EXPECT_EQ(em(continuado, "IndicadorAnual/IndiceRecente"), "20");
    EXPECT_EQ(em(continuado, "IndicadorAnual/IndiceFuturo"), "30");
    const auto acoes = filhos(continuado, "AcaoDoProgramaLOA");
    ASSERT_EQ(acoes.size(), 1u) << "the sheets of one classification are one action";
    EXPECT_EQ(nomes(acoes[0]), (std::vector<std::string>{"EntidadeOrcamentaria", "FuncaoGoverno", "SubfuncaoGoverno",
                                                         "CodigoAcao", "MFCFAno"}));
    EXPECT_EQ(em(acoes[0], "FuncaoGoverno"), "04");
    EXPECT_EQ(em(acoes[0], "SubfuncaoGoverno"), "122");
    EXPECT_EQ(em(acoes[0], "CodigoAcao"), "2001");
    // The physical goal is the action's value for year 3 (3 out of 1, 2, 3, 4), while the cost is
    // the sum of the sheets.
    EXPECT_EQ(em(acoes[0], "MFCFAno/QuantidadeMetaFisica"), "3.00");
    EXPECT_EQ(em(acoes[0], "MFCFAno/ValorCustoFinanceiro"), "2234.50");

    xmlNode* anual = filhos(c, "ProgramaNaoContinuado")[0];
    EXPECT_EQ(em(anual, "CodigoPrograma"), "0002");
    EXPECT_EQ(em(anual, "CustoAnualPrograma"), "1000.00");
    // A non-continued program takes the recent and the future index whatever the year.
    EXPECT_EQ(em(anual, "IndicadorAnual/IndiceRecente"), "1");
    EXPECT_EQ(em(anual, "IndicadorAnual/IndiceFuturo"), "2");
    // Action 200 has 7 in year 3 and 5 in the other years, so a wrong column would show here.
    EXPECT_EQ(em(anual, "AcaoDoProgramaLOA/MFCFAno/QuantidadeMetaFisica"), "7.00");
}

// The program's court codes come from its sheet of lowest number, not from the one entered first:
// sheet 0 of program 0001, entered after sheet 1, is of organ 02.02 (codes 3 and 30).
TEST_F(LOAInicialTest, CodigosDoProgramaVemDaFichaDeMenorNumero)
{
    fichaInicial({.ficha = 0, .programa = "0001", .dotac = "10", .orgao = "02"});
    gera();
    LeituraXml xml(utf8(Arquivo));
    xmlNode* continuado = filhos(xml.caminho("LOAConteudo"), "ProgramaContinuadoAnual")[0];
    EXPECT_EQ(em(continuado, "CodigoPrograma"), "0001");
    EXPECT_EQ(em(continuado, "EntidadeOrcamentaria/gen:Orgao") + " " + em(continuado, "EntidadeOrcamentaria/gen:UO") +
                  " " + em(continuado, "EntidadeOrcamentaria/gen:UE"),
              "6291 3 30");
}

// Moves the LDO through the plan years other than the third. Year 1 has no earlier ANO column, so
// its recent index is INDICER (1.5); from year 2 on it is the column of the year before.
TEST_F(LOAInicialTest, IndicesPorTipoDeProgramaEColunaDoAno)
{
    struct Caso {
        int anoLdo;
        const char* recente;
        const char* futuro;
    };
    // goal 1: INDICER 1.5, INDICEF 2, ANO1..ANO4 10, 20, 30, 40.
    for (const Caso& caso : {Caso{2022, "1.5", "10"}, Caso{2023, "10", "20"}, Caso{2025, "30", "40"}}) {
        conexao().execute("UPDATE PPA_CADASTRO SET ANOINI = :A WHERE CODLEI = 2",
                          db::Params{{"A", std::int64_t{caso.anoLdo}}});
        // Without the removal, a case that wrote no file would be checked against the file of the
        // case before it.
        std::filesystem::remove(pastaXml() / Arquivo);
        gera();
        LeituraXml xml(utf8(Arquivo));
        xmlNode* p = filhos(xml.caminho("LOAConteudo"), "ProgramaContinuadoAnual")[0];
        EXPECT_EQ(em(p, "IndicadorAnual/IndiceRecente"), caso.recente) << caso.anoLdo;
        EXPECT_EQ(em(p, "IndicadorAnual/IndiceFuturo"), caso.futuro) << caso.anoLdo;
        // The cost comes from sheet 1 and not from the plan's yearly columns, so it stays the same
        // in every case.
        EXPECT_EQ(em(p, "CustoAnualPrograma"), "1234.50");
        EXPECT_EQ(em(p, "AcaoDoProgramaLOA/MFCFAno/ValorCustoFinanceiro"), "1234.50");
    }
}

// Covers two kinds of missing data: a goal whose yearly values are null, and a program that has a
// sheet but neither goals nor actions.
TEST_F(LOAInicialTest, ValorNuloDaMetaSaiZeroEProgramaSemMetasNemAcoesTemMarcador)
{
    conexao().execute("UPDATE PPA_METAS SET ANO2 = NULL, ANO3 = NULL WHERE CODMETA = 1");
    programa(30, "0003", "NV", 1, "P");
    fichaInicial({.ficha = 3, .programa = "0003", .projativ = "", .dotac = "0"});
    // fichaInicial binds PROJATIV as it is, so the empty text above is not a null; this update
    // makes it one.
    conexao().execute("UPDATE DESORC SET PROJATIV = NULL WHERE FICHA = 3");
    gera();
    LeituraXml xml(utf8(Arquivo));
    const auto programas = filhos(xml.caminho("LOAConteudo"), "ProgramaContinuadoAnual");
    ASSERT_EQ(programas.size(), 2u);
    EXPECT_EQ(em(programas[0], "IndicadorAnual/IndiceRecente"), "0");
    EXPECT_EQ(em(programas[0], "IndicadorAnual/IndiceFuturo"), "0");
    xmlNode* semMetas = programas[1];
    EXPECT_EQ(em(semMetas, "CodigoPrograma"), "0003");
    // em() returns "<ausente>" for a missing element, so an empty result proves that the indicator
    // was written with an empty code.
    EXPECT_EQ(em(semMetas, "IndicadorAnual/CodigoIndicador"), "");
    EXPECT_EQ(em(semMetas, "IndicadorAnual/IndiceRecente"), "0");
    EXPECT_EQ(em(semMetas, "IndicadorAnual/IndiceFuturo"), "0");
    const auto& memo = tela.memo();
    EXPECT_NE(
        std::find(memo.begin(), memo.end(),
                  "ERRO: Indicador da meta não pode ser vazio! Entre no Módulo PPA/LDO > Menu PPA > 03 - Programas "
                  "e informe!(Programa 0003)"),
        memo.end());
}

TEST_F(LOAInicialTest, CodtceVazioOuZeroTemSeuItemESuaLinha)
{
    // Null and zero are separate cases: null leaves the code empty and its memo line asks for
    // "outro indicador", while zero is written as "0" with the shorter line. Both keep their
    // indicator in the file.
    conexao().execute("UPDATE PPA_METAS SET CODTCE = NULL WHERE CODMETA = 1");
    conexao().execute("UPDATE PPA_METAS SET CODTCE = 0 WHERE CODMETA = 2");
    gera();
    LeituraXml xml(utf8(Arquivo));
    EXPECT_EQ(xml.texto("LOAConteudo/ProgramaContinuadoAnual/IndicadorAnual/CodigoIndicador"), "");
    EXPECT_EQ(xml.texto("LOAConteudo/ProgramaNaoContinuado/IndicadorAnual/CodigoIndicador"), "0");
    EXPECT_EQ(tela.memo(), (std::vector<std::string>{
                               "ERRO: Indicador da meta não pode ser vazio! Entre no Módulo PPA/LDO > Menu PPA > 03 - "
                               "Programas e informe outro indicador!(Programa 0001)",
                               "ERRO: Indicador da meta não pode ser vazio! Entre no Módulo PPA/LDO > Menu PPA > 03 - "
                               "Programas e informe!(Programa 0002)"}));
}

TEST_F(LOAInicialTest, SemParamorcNaoHaLegislacaoEAEtapaTemErro)
{
    conexao().execute("DELETE FROM PARAMORC");
    gera();
    LeituraXml xml(utf8(Arquivo));
    // With no law row the Legislacao element is left out altogether, so the summary becomes the
    // first child.
    EXPECT_EQ(nomes(xml.caminho("LOAConteudo"))[0], "SumarioLOA");
    EXPECT_EQ(tela.memo()[0], "ERRO: Lei da LOA não cadastrada!");
    // Stays false when the stage is not listed at all, so the test also fails if the row is
    // missing.
    bool etapaComErro = false;
    for (const LinhaArquivo& l : tela.linhas())
        if (l.descricao == "Leis/Decretos") etapaComErro = l.status == StatusArquivo::Aviso;  // the file is written
    EXPECT_TRUE(etapaComErro);
}

// The whole memo is compared, which fixes the order too: the program missing from the LDO comes
// first, then the sheets by number, 2 before 7.
TEST_F(LOAInicialTest, ProgramasForaDaLdoEFichasForaDaLdoEmOrdemDeFicha)
{
    // Taking program 0002 out of the LDO gives two lines, one for the program and one for its
    // sheet 2.
    conexao().execute("UPDATE PPA_PROGRAMA SET LDO = 'N' WHERE CODPROG = 20");
    // Program 0001 is in the LDO but has no action 2009, so only the sheet is reported. Its odd
    // CFPRO shows that the line prints the stored column.
    fichaInicial({.ficha = 7, .programa = "0001", .projativ = "2009", .dotac = "10", .cfpro = "X7"});
    gera();
    EXPECT_TRUE(gerou()) << "the file is written with the error lines";
    EXPECT_EQ(
        tela.memo(),
        (std::vector<std::string>{
            "LOA->PROGRAMA 0002 NÃO CADASTRADO NA LDO! ENTRE NO MÓDULO PPA/LDO E CADASTRE NOS PROGRAMAS DO PPA E "
            "IMPORTE PARA A LDO!(PROGRAMA 0002)",
            "ERRO: Funcional da Ficha: 2 (Empresa: 1, CODLO: 020201, CFPRO: 04.122.0001.2001) não consta na LDO "
            "do exercício!!! ",
            "ERRO: Funcional da Ficha: 7 (Empresa: 1, CODLO: 020101, CFPRO: X7) não consta na LDO do exercício!!! "}));
}

TEST_F(LOAInicialTest, MetaDaAcaoSomadaOuDaPrimeiraAcaoComMeta)
{
    // A second action of the same classification, and an amendment of year 2 of the first one.
    acao({.codacao = 101, .codprog = 10, .codlei = 1, .metas = {"0", "0", "6", "0"}});
    funcional(101, "04", "122");
    // Law 3 is in force from 1 June 2023, before the exercise begins, so its amendment of 0.5
    // counts.
    lei(3, "ALT", "AL", "3400", Date(2023, 5, 1), Date(2023, 6, 1));
    alteracaoAcao(1, 100, 10, 3, "AL", {"0", "0", "0.5", "0"});
    // The flag in the context chooses between adding up the actions of a classification (true) and
    // taking the first one with a goal (false). The argument 2 selects the third year, as the
    // years count from zero.
    ConsultasLOA soma(inicial(), ContextoPlanejamento{true});
    soma.RETORNA_DADOSACOESLOA(2);
    // Year 3 of both actions plus the amendment: 3 + 0.5 + 6 = 9.50.
    EXPECT_EQ(soma.CdsDadosAcao[0].META1.toString(2), "9.50");
    ConsultasLOA primeira(inicial(), ContextoPlanejamento{false});
    primeira.RETORNA_DADOSACOESLOA(2);
    // Action 100 alone with its amendment: 3 + 0.5 = 3.50. The 6 of action 101 is left out.
    EXPECT_EQ(primeira.CdsDadosAcao[0].META1.toString(2), "3.50");
}

TEST_F(LOAInicialTest, MetaSomadaSoDasAcoesEmVigorEm1DeJaneiro)
{
    // A second action of the classification, with 6 in year 3, included or excluded by law 3.
    struct Caso {
        const char* nome;
        const char* tipoLanc;
        const char* situacao;  // of law 3's amendment of the action; none when empty
        Date inicioDaLei3;
        const char* esperado;
    };
    // Action 100 always gives 3, so 9.00 means that action 101 was counted and 3.00 that it was
    // not. The fourth case fixes the limit: an exclusion in force on 1 January itself already
    // applies.
    const Caso casos[] = {
        {"incluída por lei já em vigor", "IN", "", Date(2023, 6, 1), "9.00"},
        {"incluída por lei que vigora depois", "IN", "", Date(2024, 6, 1), "3.00"},
        {"excluída por lei já em vigor", "NV", "EX", Date(2023, 6, 1), "3.00"},
        {"excluída por lei que vigora no dia", "NV", "EX", Date(2024, 1, 1), "3.00"},
        {"excluída por lei que vigora depois", "NV", "EX", Date(2024, 6, 1), "9.00"},
    };
    for (const Caso& caso : casos) {
        // Each case inserts action 101 and law 3 again, so the rows of the case before must go
        // first, the amendments ahead of the action and the law they refer to.
        for (const char* sql : {"DELETE FROM PPA_ACAOALT", "DELETE FROM PPA_ACOES WHERE CODACAO = 101",
                                "DELETE FROM PPA_CADASTRO WHERE CODLEI = 3"})
            conexao().execute(sql);
        lei(3, "ALT", "AL", "3400", Date(2023, 5, 1), caso.inicioDaLei3);
        // An included action belongs to law 3 itself. Otherwise it comes from the plan's law 1,
        // and law 3 reaches it only through the amendment inserted below.
        const bool incluida = std::string(caso.tipoLanc) == "IN";
        acao({.codacao = 101,
              .codprog = 10,
              .tipoLanc = caso.tipoLanc,
              .codlei = incluida ? 3 : 1,
              .metas = {"0", "0", "6", "0"}});
        funcional(101, "04", "122");
        if (*caso.situacao != '\0') alteracaoAcao(1, 101, 10, 3, caso.situacao);
        ConsultasLOA consultas(inicial(), ContextoPlanejamento{true});
        consultas.RETORNA_DADOSACOESLOA(2);
        // Stops the test before the element [0] of an empty list is read.
        ASSERT_FALSE(consultas.CdsDadosAcao.empty()) << caso.nome;
        EXPECT_EQ(consultas.CdsDadosAcao[0].META1.toString(2), caso.esperado) << caso.nome;
    }
}

TEST_F(LOAInicialTest, SemSomaMetaAPrimeiraAcaoComMetaNoAno2SomaSuasAlteracoes)
{
    // Leaves a goal only in year 2, so the value can be found only if the year is taken from the
    // LDO, which is moved to 2023 below.
    conexao().execute("UPDATE PPA_ACOES SET META1 = 0, META2 = 5, META3 = 0, META4 = 0 WHERE CODACAO = 100");
    acao({.codacao = 99, .codprog = 10, .codlei = 1});  // lower code, no goals: not the one
    funcional(99, "04", "122");
    lei(3, "ALT", "AL", "3400", Date(2023, 5, 1), Date(2023, 6, 1));
    lei(4, "ALT", "AL", "3500", Date(2024, 3, 1), Date(2024, 4, 1));
    alteracaoAcao(1, 100, 10, 3, "AL", {"0", "2", "0", "0"});
    alteracaoAcao(2, 100, 10, 4, "AL", {"0", "100", "0", "0"});  // its law applies after 1 January
    conexao().execute("UPDATE PPA_CADASTRO SET ANOINI = 2023 WHERE CODLEI = 2");
    ConsultasLOA c(inicial(), ContextoPlanejamento{false});
    c.RETORNA_DADOSACOESLOA(AnoDaLDO(inicial()));
    // 5 of the action plus 2 of law 3 gives 7.00; counting law 4 as well would give 107.00.
    EXPECT_EQ(c.CdsDadosAcao[0].META1.toString(2), "7.00");
}

// The three calls fill the same CdsMetasPPA of inicial(), so an empty list also shows that the
// rows of the call before were dropped.
TEST_F(LOAInicialTest, RetornaMetasLoaContaUmaExclusaoSoDepoisDaSuaData)
{
    lei(3, "ALT", "AL", "3400", Date(2024, 5, 1), Date(2024, 6, 1));
    alteracaoMeta(1, 1, 3, "EX");
    RETORNA_METASLOA(inicial(), "0001", Date(2024, 1, 1));
    ASSERT_EQ(inicial().CdsMetasPPA.size(), 1u);
    EXPECT_EQ(inicial().CdsMetasPPA[0].codtce, 11);
    // CODPROG here is the program number "0001" read as an integer, not the key 10 of the
    // program's row.
    EXPECT_EQ(inicial().CdsMetasPPA[0].CODPROG, 1);
    // The day the law comes into force already counts: on 1 June 2024 the goal is gone.
    RETORNA_METASLOA(inicial(), "0001", Date(2024, 6, 1));
    EXPECT_TRUE(inicial().CdsMetasPPA.empty());
    // Uses the date on which goal 1 was found, so only the unknown program number can empty the
    // list.
    RETORNA_METASLOA(inicial(), "0009", Date(2024, 1, 1));
    EXPECT_TRUE(inicial().CdsMetasPPA.empty());
}

// VALIDA_FUNCAO returns the text as it came, valid or not; a bad value shows only in the memo line
// and in the status of the current stage.
TEST_F(LOAInicialTest, ValidaFuncaoAceita1a28E99)
{
    // Begins with a blank for the messages that end in the value. The "not informed" message
    // already ends in two blanks, so its cases drop this one with substr(1).
    const std::string invalida =
        " (VÁLIDAS: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, "
        "22, 23, 24, 25, 26, 27, 28, 99)!";
    struct Caso {
        const char* funcao;
        std::string linha;  // empty: valid
    };
    // The values lie on both sides of each limit: 0 and 1, 28 and 29, 99 and 100. "08" shows that
    // a leading zero is accepted, and a text of blanks counts as not informed.
    const std::vector<Caso> casos{
        {"1", ""},
        {"08", ""},
        {"28", ""},
        {"99", ""},
        {"0", std::string("ERRO: MÓDULO LOA - FUNÇÃO INVÁLIDA PARA AUDESP ->0") + invalida},
        {"29", std::string("ERRO: MÓDULO LOA - FUNÇÃO INVÁLIDA PARA AUDESP ->29") + invalida},
        {"100", std::string("ERRO: MÓDULO LOA - FUNÇÃO INVÁLIDA PARA AUDESP ->100") + invalida},
        {"", std::string("ERRO: MÓDULO LOA - FUNÇÃO NÃO FOI INFORMADA, ENTRE NO MÓDULO E INFORME UMA FUNÇÃO VÁLIDA  ") +
                 invalida.substr(1)},
        {"  ",
         std::string("ERRO: MÓDULO LOA - FUNÇÃO NÃO FOI INFORMADA, ENTRE NO MÓDULO E INFORME UMA FUNÇÃO VÁLIDA  ") +
             invalida.substr(1)},
        {"A1", std::string("ERRO: MÓDULO LOA - FUNÇÃO INVÁLIDA PARA AUDESP ->A1") + invalida},
    };
    for (const Caso& caso : casos) {
        // A new screen for each case keeps the memo and the stage row free of earlier results.
        TelaGravada t;
        PonteTela ponte(t);
        // The check changes the status of the row inserted last, so a row in progress must exist
        // before the call. A valid function leaves it in progress.
        ponte.insere("ProgramaLOA");
        ponte.alteraStatus(StatusArquivo::EmAndamento);
        EXPECT_EQ(ConsultasLOA::VALIDA_FUNCAO("LOA", caso.funcao, ponte), caso.funcao);
        if (caso.linha.empty()) {
            EXPECT_TRUE(t.memo().empty()) << caso.funcao;
            EXPECT_EQ(t.linhas()[0].status, StatusArquivo::EmAndamento) << caso.funcao;
        } else {
            EXPECT_EQ(t.memo(), std::vector<std::string>{caso.linha}) << caso.funcao;
            EXPECT_EQ(t.linhas()[0].status, StatusArquivo::Aviso) << caso.funcao;
        }
    }
}

TEST_F(LOAInicialTest, FuncaoNaoNumericaEscreveSuaLinhaEOArquivoSai)
{
    // Sheet 1 is the only sheet of program 0001 here, so its function is the one written for the
    // action.
    conexao().execute("UPDATE DESORC SET FUNCAO = 'A1' WHERE FICHA = 1");
    gera();
    EXPECT_TRUE(gerou());
    LeituraXml xml(utf8(Arquivo));
    EXPECT_EQ(xml.texto("LOAConteudo/ProgramaContinuadoAnual/AcaoDoProgramaLOA/FuncaoGoverno"), "A1");
    const auto& memo = tela.memo();
    EXPECT_TRUE(std::any_of(memo.begin(), memo.end(), [](const std::string& l) {
        return l.rfind("ERRO: MÓDULO LOA - FUNÇÃO INVÁLIDA PARA AUDESP ->A1 (VÁLIDAS", 0) == 0;
    }));
}

// Without a usable plan year no index or goal column can be chosen. The run must then stop with a
// single memo line and leave no file.
TEST_F(LOAInicialTest, ColunaDoAnoForaDoPlanoParaAntesDoPrimeiroProgramaSemArquivo)
{
    for (const char* caso : {"sem lei do PPA", "LDO fora do plano"}) {
        // The order of the cases matters: the first deletes the PPA law, and the second inserts
        // code 1 again with a plan starting in 2018. That plan has four yearly columns, 2018 to
        // 2021, so 2024 falls outside it.
        if (std::string(caso) == "sem lei do PPA")
            conexao().execute("DELETE FROM PPA_CADASTRO WHERE MODULO = 'PPA'");
        else
            lei(1, "PPA", "NV", "3100", Date(2017, 11, 30), Date(2018, 1, 1), 2018);
        tela.dialogos.clear();
        tela.limpaMemo();  // each case a run of its own, as the window clears the memo at a run's start
        PonteTela ponte(tela);
        ContextoExecucao contexto;
        contexto.exercicio = 2024;
        contexto.entidadeAudesp = 6291;
        contexto.municipio = "6291";
        contexto.pastaSaida = pastaXml().string() + "/";
        // Calls the generator directly instead of through executa, with the context filled in by
        // hand.
        GeradorLOA(inicial(), PacotePlanejamento::Inicial).gera(contexto, ponte);
        EXPECT_FALSE(gerou()) << caso;
        // Exactly one line shows that the run ended before any program or sheet could add its own.
        ASSERT_EQ(tela.memo().size(), 1u) << caso;
        EXPECT_EQ(tela.memo().back().rfind("ERRO: O exercício da LDO não corresponde a nenhum ano do PPA!", 0), 0u)
            << caso;
    }
}

TEST_F(LOAInicialTest, ProgramaAusenteDeTabprogramaSaiComoContinuadoDepoisDaSuaLinha)
{
    // The annual program is looked up first; the missing one must not inherit its kind.
    fichaInicial({.ficha = 5, .programa = "0009", .dotac = "5"});
    gera();
    LeituraXml xml(utf8(Arquivo));
    const auto nomesConteudo = nomes(xml.caminho("LOAConteudo"));
    // The programs come out as 0001, 0002 and 0009. The missing one follows the annual 0002, so a
    // kind carried over from it would show as a second ProgramaNaoContinuado.
    EXPECT_EQ(nomesConteudo, (std::vector<std::string>{"Legislacao", "SumarioLOA", "ProgramaContinuadoAnual",
                                                       "ProgramaNaoContinuado", "ProgramaContinuadoAnual"}));
    const auto continuados = filhos(xml.caminho("LOAConteudo"), "ProgramaContinuadoAnual");
    EXPECT_EQ(em(continuados[1], "CodigoPrograma"), "0009");
    const auto& memo = tela.memo();
    EXPECT_NE(std::find(memo.begin(), memo.end(), "Tipo do Programa n.º 0009 não encontrado!!!"), memo.end());
}

TEST_F(LOAInicialTest, NumeroDeProgramaComAspaRodaSemErroDeSql)
{
    // The quote would end a text literal if the number were pasted into a statement, and the
    // database would then raise the error searched for below.
    programa(90, "9'1", "NV", 1, "P");
    fichaInicial({.ficha = 9, .programa = "9'1", .dotac = "1"});
    gera();
    EXPECT_TRUE(gerou());
    for (const std::string& l : tela.memo()) EXPECT_EQ(l.find("ERRO: Dynamic SQL"), std::string::npos) << l;
    LeituraXml xml(utf8(Arquivo));
    const auto continuados = filhos(xml.caminho("LOAConteudo"), "ProgramaContinuadoAnual");
    ASSERT_EQ(continuados.size(), 2u);
    // The quote comes back unchanged from the XML, so it also survives the writing and the
    // reading.
    EXPECT_EQ(em(continuados[1], "CodigoPrograma"), "9'1");
}

}  // namespace
}  // namespace audesp::teste
