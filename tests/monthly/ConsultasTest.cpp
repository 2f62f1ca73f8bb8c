/*
 * Checks the lookups that the monthly generators share: bank codes, entity codes, resource links,
 * revenue codes and economic categories, missing-column errors and "number/year" texts. Each test
 * fills a few rows in the test databases or puts in a recording rule object, calls the method on
 * the data module, and compares the result with the grid line and the log it leaves. Several
 * lookups open a list that stays in memory, so the rows must be inserted before the first call.
 */
#include "MensalTeste.h"

#include "common/ErroConversao.h"

namespace audesp::teste {
namespace {

using ConsultasTest = MensalTeste;

// --- banks ---

struct Banco {
    const char* nome;
    const char* codigo;
    bool valido;
    // The code is passed by reference and may be rewritten, so each case also says what it holds
    // after the call.
    const char* depois;
};

class ValidaBancoTest : public MensalTeste, public testing::WithParamInterface<Banco> {};

TEST_P(ValidaBancoTest, SoCodigosInteirosDaListaDoTribunal)
{
    std::string codigo = GetParam().codigo;
    EXPECT_EQ(mensais().VALIDA_BANCO(codigo), GetParam().valido);
    EXPECT_EQ(codigo, GetParam().depois);
    EXPECT_TRUE(tela.memo().empty());
}

// Only the empty code is changed, to 001. The others must match a whole three-digit entry: "04 -
// 0" could be found as a piece of a joined list and "1" lacks its zeros, so both are refused
// unchanged.
const Banco Bancos[] = {
    {"VazioViraBancoDoBrasil", "", true, "001"},
    {"Itau", "341", true, "341"},
    {"UltimoDaLista", "757", true, "757"},
    {"ForaDaLista", "999", false, "999"},
    {"FragmentoDaListaNaoEhBanco", "04 - 0", false, "04 - 0"},
    {"UmDigitoNaoEhBanco", "0", false, "0"},
    {"SemZerosAEsquerdaNaoEhBanco", "1", false, "1"},
};

INSTANTIATE_TEST_SUITE_P(Casos, ValidaBancoTest, testing::ValuesIn(Bancos),
                         [](const testing::TestParamInfo<Banco>& info) { return std::string(info.param.nome); });

// --- entity codes ---

TEST_F(ConsultasTest, RetornaEntidadeDaListaComMovimentoOuDaTabela)
{
    // Entity 1 gets a budget row and so enters the list; entity 2 has none and is found by the
    // second way, straight from TABEMPRESA.
    conexao().execute("INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA) VALUES (-1, 1, 1)");
    TdmMensais& m = mensais();
    EXPECT_EQ(m.RETORNA_ENTIDADE(""), 0);
    EXPECT_EQ(m.RETORNA_ENTIDADE("0"), 0);
    EXPECT_FALSE(m.CdsEntidade.isEmpty()) << "the list of entities was opened";
    EXPECT_EQ(m.RETORNA_ENTIDADE("1"), 6291);
    EXPECT_EQ(m.RETORNA_ENTIDADE("2"), 6292) << "without budget rows: read from TABEMPRESA";
    EXPECT_EQ(m.RETORNA_ENTIDADE("9"), 0);
    // The quotes must be taken as part of the value: read as SQL, the condition would match every
    // row and return some entity's code instead of 0.
    EXPECT_EQ(m.RETORNA_ENTIDADE("1' OR '1'='1"), 0);
}

TEST_F(ConsultasTest, RetornaEntidadeKovaPrefereAEntidadeDeTipo1)
{
    // Entities 5 and 7 share the code 7000, and the one of TIPO 1 has the higher number, so taking
    // the first match would give 5 and fail. Code 8000 has a single entity, of TIPO 4.
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (5, 'AUTARQUIA', 3, 7000)");
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (7, 'SEDE', 1, 7000)");
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (8, 'FUNDO', 4, 8000)");
    for (int e : {5, 7, 8})
        conexao().execute("INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA) VALUES (-1, 1, " + std::to_string(e) + ")");
    TdmMensais& m = mensais();
    EXPECT_EQ(m.RETORNA_ENTIDADE_KOVA("7000"), 7);
    EXPECT_EQ(m.RETORNA_ENTIDADE_KOVA("8000"), 8) << "no entity of TIPO 1: any entity of the code";
    EXPECT_EQ(m.RETORNA_ENTIDADE_KOVA("9000"), 0);
    EXPECT_EQ(m.RETORNA_ENTIDADE_KOVA(""), 0);
    EXPECT_EQ(m.RETORNA_ENTIDADE_KOVA("0"), 0);
    // The lookup must leave the shared list without a filter, or later callers would see part of
    // it; the three records are the entities given budget rows above.
    EXPECT_FALSE(m.CdsEntidade.filtered());
    EXPECT_EQ(m.CdsEntidade.recordCount(), 3);
}

// --- resource links ---

class Regras : public VerificacoesCadastro {
public:
    // Keeps each group as it arrives, so the test sees the value after the data module has
    // converted it, and accepts 110 alone.
    bool VERIFICA_GRUPO_VINCULO(const std::string& grupo) override
    {
        grupos.push_back(grupo);
        return grupo == "110";
    }
    // Accepts any group as long as the subdivision is 000, and records both as
    // "group/subdivision".
    bool VALIDA_APLICACAO(const std::string& grupo, const std::string& desdobro) override
    {
        aplicacoes.push_back(grupo + "/" + desdobro);
        return desdobro == "000";
    }
    std::vector<std::string> grupos, aplicacoes;
};

TEST_F(ConsultasTest, GrupoDoVinculoInvalidoMarcaALinhaEEscreveNoLog)
{
    auto regras = std::make_shared<Regras>();
    TdmMensais& m = mensais();
    m.Verificacoes = regras;
    m.alteraLabel("CADASTROS");
    m.Insere("Aplicação");
    EXPECT_TRUE(m.VERIFICA_CODIGO_APLICACAO("110", "FICHA 1: "));
    EXPECT_FALSE(m.VERIFICA_CODIGO_APLICACAO("", "FICHA 2: "));
    // An empty group reaches the rule as "-1", and the log shows that same value, run together
    // with the next word.
    EXPECT_EQ(regras->grupos, (std::vector<std::string>{"110", "-1"}));
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"FICHA 2: GRUPO DO VINCULO -1INVÁLIDO PARA O AUDESP"});
    EXPECT_EQ(tela.linhas()[0].status, StatusArquivo::Erro);
}

TEST_F(ConsultasTest, DesdobroDoGrupo1EhVerificadoComoGrupo110)
{
    auto regras = std::make_shared<Regras>();
    TdmMensais& m = mensais();
    m.Verificacoes = regras;
    m.Insere("Aplicação");
    EXPECT_TRUE(m.VERIFICA_DESDOBRO_CODIGO_APLICACAO("1", "001", "A: "));
    EXPECT_FALSE(m.VERIFICA_DESDOBRO_CODIGO_APLICACAO("20", "005", "B: "));
    // Group "1" with "001" is asked as 110/000, while "20" is padded to 020 and keeps its
    // subdivision 005. The message below shows the group as the caller gave it, 20.
    EXPECT_EQ(regras->aplicacoes, (std::vector<std::string>{"110/000", "020/005"}));
    ASSERT_EQ(tela.memo().size(), 1u);
    EXPECT_EQ(tela.memo()[0],
              "B: VINCULO 20 005 NÃO PODE POSSUIR DESDOBRO DIFERENTE DE 000. Só é permitido desdobro p/ os "
              "códigos(100, 112, 130, 200, 201, 202, 203, 204, 205, 206, 207, 210, 212, 213, 220, 230, 232, 233,240, "
              "242, 243, 260, 264, 265, 266, 267, 268, 269, 280, 281, 282, 283, 284, 285, 287,288, 291, 292, 293, 294, "
              "295, 296, 297, 298, 299, 300, 301, 302, 303, 304, 305, 307,308, 309, 400, 500, 600.");
    EXPECT_EQ(tela.linhas()[0].status, StatusArquivo::Erro);
    // A group that is not a number is a conversion error, not a false result.
    EXPECT_THROW(m.VERIFICA_DESDOBRO_CODIGO_APLICACAO("A1", "000", ""), ErroConversao);
}

// --- revenue codes and economic categories of the chart ---

struct Codigo {
    const char* nome;
    const char* codigo;
    bool apenasAnalitico;
    // A null account makes the case a revenue code; any other value makes it an economic category,
    // judged together with that account.
    const char* conta;
    bool valido;
};

class CodigosDoPlanoTest : public MensalTeste, public testing::WithParamInterface<Codigo> {
protected:
    void SetUp() override
    {
        MensalTeste::SetUp();
        // One usable revenue row, then three that each fail on one column: the type S, the UTILIZA
        // mark N and the state MG.
        for (const char* linha : {"('1112500100', 'A', 'SP', '2022', 'S')", "('1112000000', 'S', 'SP', '2022', 'S')",
                                  "('1113000000', 'A', 'SP', '2022', 'N')", "('1114000000', 'A', 'MG', '2022', 'S')"})
            plano().execute(std::string("INSERT INTO TABRECEITA (CODRE, TIPO, UF, ANO, UTILIZA) VALUES ") + linha);
        // The categories are an analytic one, a synthetic one that permits RESTOS, a synthetic one
        // that does not, and an analytic one of the year 2021.
        for (const char* linha : {"('31901100', 'A', 'N', 'SP', '2022')", "('33903000', 'S', 'S', 'SP', '2022')",
                                  "('44905200', 'S', 'N', 'SP', '2022')", "('31901300', 'A', 'N', 'SP', '2021')"})
            plano().execute(std::string("INSERT INTO TABCATEC (CATEC, TIPO, PERMITE_RESTOS, UF, ANO) VALUES ") + linha);
        // Closed here so that the lookup has to open the chart database itself; the last check of
        // the test then shows that it closed it again.
        plano().close();
    }
};

TEST_P(CodigosDoPlanoTest, ConfereOCodigoComATabelaDoEstadoEAno)
{
    const Codigo& c = GetParam();
    TdmMensais& m = mensais();
    m.Insere("Receitas");
    std::string codigo = c.codigo;
    const bool valido = c.conta ? m.DEVOLVE_CATEC(codigo, c.apenasAnalitico, c.conta) : m.DEVOLVE_CODRE(codigo);
    EXPECT_EQ(valido, c.valido);
    EXPECT_EQ(codigo, c.codigo) << "the code itself is not changed";
    // A refused code marks the grid line but writes nothing to the log.
    EXPECT_EQ(tela.linhas()[0].status, c.valido ? StatusArquivo::EmAndamento : StatusArquivo::Erro);
    EXPECT_TRUE(tela.memo().empty());
    EXPECT_FALSE(dm().ConexaoPCASP.isOpen()) << "the chart database is left closed after the load";
}

// "1.1.1.2.50.01.99" loses its dots, keeps the eight digits 11125001 and gets two zeros, which
// gives the row 1112500100. A synthetic category such as 33903000 passes when analytic ones are
// required only if its row permits RESTOS and the account is one of the RESTOS accounts: 531100000
// and 895000000 pass, 522110100 does not.
const Codigo Codigos[] = {
    {"ReceitaComPontosUsaOitoDigitosMaisZeros", "1.1.1.2.50.01.99", false, nullptr, true},
    {"ReceitaSintetica", "1.1.1.2.00.00", false, nullptr, false},
    {"ReceitaNaoUtilizada", "11130000", false, nullptr, false},
    {"ReceitaDeOutroEstado", "11140000", false, nullptr, false},
    {"ReceitaVazia", "", false, nullptr, false},
    {"CategoriaAnalitica", "3.1.90.11.00", true, "522110100", true},
    {"CategoriaSinteticaSemExigirAnalitica", "3.3.90.30.00", false, "522110100", true},
    {"CategoriaSinteticaDeRestosNaConta53", "3.3.90.30.00", true, "531100000", true},
    {"CategoriaSinteticaDeRestosNaConta895", "3.3.90.30.00", true, "895000000", true},
    {"CategoriaSinteticaForaDasContasDeRestos", "3.3.90.30.00", true, "522110100", false},
    {"CategoriaSinteticaQueNaoPermiteRestos", "4.4.90.52.00", true, "531100000", false},
    {"CategoriaDeOutroAno", "3.1.90.13.00", false, "522110100", false},
    {"CategoriaVazia", " ", false, "522110100", false},
};

INSTANTIATE_TEST_SUITE_P(Casos, CodigosDoPlanoTest, testing::ValuesIn(Codigos),
                         [](const testing::TestParamInfo<Codigo>& info) { return std::string(info.param.nome); });

TEST_F(ConsultasTest, CodigosDoPlanoSaoLidosUmaVezERelidosEmCadaExecucao)
{
    plano().execute(
        "INSERT INTO TABRECEITA (CODRE, TIPO, UF, ANO, UTILIZA) VALUES ('1112500100', 'A', 'SP', '2022', 'S')");
    std::vector<bool> achou;
    // The lookups run inside a generation step because the run itself opens and closes the list.
    // The row is deleted between the two calls, so the second true can come only from memory.
    etapas.aoChamar("contasCorrentes", [&](TdmMensais& dm) {
        std::string codigo = "1112500100";
        achou.push_back(dm.DEVOLVE_CODRE(codigo));
        plano().execute("DELETE FROM TABRECEITA");
        achou.push_back(dm.DEVOLVE_CODRE(codigo));
    });
    marca({DocumentoMensal::ContaCorrente});
    mensais().GerarXML(pedido);
    EXPECT_EQ(achou, (std::vector<bool>{true, true})) << "cached for the rest of the document";
    EXPECT_FALSE(mensais().CdsLocReceita.active()) << "closed after the current accounts";
}

// --- missing columns ---

TEST_F(ConsultasTest, VerErroExplicaOCampoQueFaltaEEscreveNoLog)
{
    sessao().FabricanteAtual.siteDownload = "www.exemplo.com.br";
    // The table name is the part before the colon and the field is the part between the quotes;
    // both must appear in the dialog and in the log line.
    mensais().VER_ERRO("DESPES: Field 'CODOBRA' not found");
    ASSERT_EQ(tela.dialogos.size(), 1u);
    EXPECT_EQ(tela.dialogos[0].titulo, "ERRO DE ESTRUTURA");
    EXPECT_EQ(tela.dialogos[0].tipo, TipoDialogo::mtInformation);
    EXPECT_EQ(tela.dialogos[0].texto,
              "O Campo \"CODOBRA\" não foi encontrado na tabela DESPES!! \rAtualize a estrutura dos arquivos!!!\r"
              "Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!\r\r"
              "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"PELTRU\" pelo "
              "\"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site \"www.exemplo.com.br\" - \"Downloads\".");
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"ERRO: O CAMPO \"CODOBRA\" NÃO FOI ENCONTRADO NA TABELA DESPES"});
}

// --- number and year texts ---

struct NumeroAno {
    const char* nome;
    const char* texto;
    const char* esperado;
};

class FormataTest : public MensalTeste, public testing::WithParamInterface<NumeroAno> {};

TEST_P(FormataTest, NumeroBarraAnoDeQuatroDigitos)
{
    // FORMATA is called on the class, without a data module; "2022" is the exercise it falls back
    // on.
    EXPECT_EQ(TdmMensais::FORMATA(GetParam().texto, "2022"), GetParam().esperado);
}

// Two-digit years turn at 30: "15/30" gives 2030 and "5/98" gives 1998. A number whose year has no
// digits, as in "7/A", takes the exercise, and a text without digits gives 0/0000. Without a
// slash, "123" is expected to give both the number 123 and the year 2023, while the single digit
// "7" takes the exercise.
const NumeroAno NumerosAnos[] = {
    {"AnoCompleto", "12/2019", "12/2019"},
    {"AnoDoSeculoPassado", "5/98", "5/1998"},
    {"AnoAte30EhDesteSeculo", "15/30", "15/2030"},
    {"SemAnoUsaOExercicio", "7/A", "7/2022"},
    {"SemDigitos", "ABC", "0/0000"},
    {"Vazio", "  ", "0/0000"},
    {"SoDigitos", "123", "123/2023"},
    {"UmDigitoSoNaoViraAnoDeTresDigitos", "7", "7/2022"},
};

INSTANTIATE_TEST_SUITE_P(Casos, FormataTest, testing::ValuesIn(NumerosAnos),
                         [](const testing::TestParamInfo<NumeroAno>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
