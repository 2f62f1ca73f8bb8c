#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "common/TabelaDeDados.h"
#include "common/Texto.h"
#include "rules/FiltrosFonte.h"
#include "rules/PlanoTestSupport.h"
#include "rules/TPCASPUF.h"

namespace audesp::teste {
namespace {

// An option list that records what was put in it and answers with the ticks it was given.
class ListaGravada : public IListaDeOpcoes {
public:
    void Limpa() override { textos.clear(), valores.clear(); }
    void Adiciona(std::string_view texto, std::string_view valor) override
    {
        textos.emplace_back(texto);
        valores.emplace_back(valor);
    }
    std::vector<int> Marcados() const override { return marcados; }
    std::vector<std::string> textos, valores;
    std::vector<int> marcados;
};

// Whether the text qualifies a column with the alias.
bool nomeiaAlias(const std::string& texto, const std::string& alias)
{
    return std::regex_search(texto, std::regex("(^|[^A-Za-z0-9_.])" + alias + "\\."));
}

// The main database with a table holding every column the funding-source conditions name, and the
// tables their subqueries read, so that Firebird can prepare each condition.
class FiltrosFonteTest : public RegrasPlanoTest {
protected:
    void SetUp() override
    {
        RegrasPlanoTest::SetUp();
        conexao().execute("CREATE TABLE T_FONTE (FONGRUPO VARCHAR(3), FONCODIGO VARCHAR(6), VINGRUPO VARCHAR(3), "
                          "VINCODIGO VARCHAR(6), FONRO INTEGER, FONTE_STN VARCHAR(12), COMPFR_STN SMALLINT, "
                          "TIPO_MSC VARCHAR(2), FUNCAO VARCHAR(2), SUBFUNCAO VARCHAR(3), CFPRO VARCHAR(21), "
                          "CFPRO_ANT VARCHAR(21), TIPO_KOVA VARCHAR(2), CONTA VARCHAR(12), BALCO VARCHAR(21), "
                          "EVGRUPO VARCHAR(3), EVCODIGO VARCHAR(6))");
        conexao().execute("ALTER TABLE VINCODIGO ADD FILTROPADRAO VARCHAR(20)");
        conexao().execute("ALTER TABLE FONRO ADD FILTROPADRAO VARCHAR(20)");
        conexao().execute("CREATE TABLE EVCODIGO (EVGRUPO VARCHAR(3), EVCODIGO VARCHAR(6), FILTROPADRAO VARCHAR(20))");
    }
    // Firebird prepares the condition over the rows the query names: the current rows A, the
    // carried-over rows B or both.
    void preparaNoBanco(const std::string& condicao, const std::string& contexto,
                        const std::string& tabelas = "T_FONTE A")
    {
        SCOPED_TRACE(contexto);
        ASSERT_FALSE(Trim(condicao).empty());
        EXPECT_NO_THROW(conexao().prepare("select 1 from " + tabelas + " where " + condicao)) << condicao;
    }
};

TEST_F(FiltrosFonteTest, RecursoNaoVinculadoDeCadaEstado)
{
    const TabelaDeDados& estados = TabelaDeDados::Embutida("pcasp_estados");
    std::vector<std::string> semCondicao;
    for (const auto& linha : estados.linhas()) {
        const std::string& uf = linha[estados.coluna("UF")];
        const std::string condicao = cria(uf, "2022")->MontaFiltroRecursoNaoVinculado("A");
        if (Trim(condicao).empty())
            semCondicao.push_back(uf);
        else
            preparaNoBanco(condicao, uf);
    }
    EXPECT_EQ(semCondicao, (std::vector<std::string>{"AC", "AL", "DF", "ES", "PE", "PR", "SC", "SE"}));
    EXPECT_EQ(cria("SP", "2022")->MontaFiltroRecursoNaoVinculado("DESPES"),
              " ( CAST(DESPES.FONGRUPO AS INTEGER) IN (1,4,91,94) ) ");
    EXPECT_EQ(semBrancos(cria("GO", "2022")->MontaFiltroRecursoNaoVinculado("D")),
              semBrancos("((CAST(D.FONCODIGO AS INTEGER) IN (0,5,16,17,89)) OR (CAST(D.FONCODIGO AS INTEGER) IN "
                         "(90,91,92,93) AND D.VINGRUPO IN ('024','028','032')))"));
    EXPECT_EQ(cria("ES", "2022")->MontaFiltroRecursoNaoVinculado("DESPES"), "");
}

struct CasoFiltro {
    FiltroDeFonte filtro;
    int opcoes;
};

// Every option of every filter, in the years and states whose rules differ, with each set of
// aliases: a condition Firebird accepts.
TEST_F(FiltrosFonteTest, CadaOpcaoDaUmaCondicaoQueOFirebirdPrepara)
{
    const CasoFiltro filtros[] = {
        {FiltroDeFonte::CovidEmenda, 3}, {FiltroDeFonte::AreaRecurso, 8}, {FiltroDeFonte::TipoRecurso, 16}};
    for (const auto& f : filtros) {
        EXPECT_EQ(static_cast<int>(LegendasDoFiltro(f.filtro).size()), f.opcoes);
        for (const char* uf : {"SP", "MT", "RS", "RN", "GO"})
            for (int ano : {2019, 2020, 2021, 2022, 2024})
                for (int opcao = 0; opcao < f.opcoes; ++opcao) {
                    const std::string onde =
                        std::string(uf) + " " + std::to_string(ano) + " opção " + std::to_string(opcao);
                    preparaNoBanco(CondicaoDaOpcao(f.filtro, opcao, "A", "", uf, ano), onde + " A");
                    if (f.filtro != FiltroDeFonte::TipoRecurso) continue;
                    preparaNoBanco(CondicaoDaOpcao(f.filtro, opcao, "A", "B", uf, ano), onde + " A e B",
                                   "T_FONTE A, T_FONTE B");
                    preparaNoBanco(CondicaoDaOpcao(f.filtro, opcao, "", "B", uf, ano), onde + " B", "T_FONTE B");
                }
    }
}

TEST_F(FiltrosFonteTest, PreencherMarcadasEUmaSoPelasTresFormasDeLista)
{
    const auto regras = cria("SP", "2022");
    ListaGravada lista;
    lista.textos = {"antiga"};
    EXPECT_EQ(regras->MontaFiltroAreaRecurso("A", 9, &lista), "");
    EXPECT_EQ(lista.textos,
              (std::vector<std::string>{"Ensino R.Próprios (25%)", "Ensino Vinculado (100%)", "Fundeb Magistério",
                                        "Fundeb Outros", "COVID-19", "Saúde R.Próprios (15%)", "Saúde Vínculado (100%)",
                                        "Recurso não Vinculado"}));
    EXPECT_EQ(lista.valores.front(), "0");
    EXPECT_EQ(lista.valores.back(), "7");

    lista.marcados = {0, 5};
    const std::string c0 = CondicaoDaOpcao(FiltroDeFonte::AreaRecurso, 0, "A", "", "SP", 2022);
    const std::string c5 = CondicaoDaOpcao(FiltroDeFonte::AreaRecurso, 5, "A", "", "SP", 2022);
    EXPECT_EQ(regras->MontaFiltroAreaRecurso("A", 8, &lista), "(" + c0 + " OR " + c5 + ")");
    EXPECT_EQ(regras->MontaFiltroAreaRecurso("A", 5, nullptr), "(" + c5 + ")");
    EXPECT_EQ(regras->MontaFiltroAreaRecurso("A", 8, nullptr), "");
    lista.marcados.clear();
    EXPECT_EQ(regras->MontaFiltroAreaRecurso("A", 8, &lista), "") << "nothing ticked";
    EXPECT_EQ(regras->MontaFiltroAreaRecurso("A", 12, &lista), "") << "no such option";

    ListaDeNumeros numeros({0, 16, 13});
    EXPECT_EQ(regras->MontaFiltroTipoRecurso("A", "B", 16, &numeros),
              "(" + CondicaoDaOpcao(FiltroDeFonte::TipoRecurso, 0, "A", "B", "SP", 2022) + " OR " +
                  CondicaoDaOpcao(FiltroDeFonte::TipoRecurso, 13, "A", "B", "SP", 2022) + ")")
        << "16 has no caption";
    EXPECT_EQ(regras->MontaFiltroTipoRecurso("A", "B", 17, &numeros), "");
    EXPECT_EQ(numeros.numeros.size(), 16u) << "a fill offers the 16 kinds";
    EXPECT_EQ(numeros.numeros.back(), 15);

    ListaGravada covid;
    regras->MontaFiltroCovidEmenda("A", 4, &covid);
    EXPECT_EQ(covid.textos, (std::vector<std::string>{"COVID-19", "Transf.União Emenda Parlam. individual",
                                                      "Transf.União Emenda Parlam. bancada"}));
    EXPECT_EQ(semBrancos(regras->MontaFiltroCovidEmenda("DESPES", 1, nullptr)), "((DESPES.compfr_stn = '3110'))");
    ListaDeNumeros duas({2, 1});
    EXPECT_EQ(semBrancos(regras->MontaFiltroCovidEmenda("D", 3, &duas)),
              "((D.compfr_stn = '3120') OR (D.compfr_stn = '3110'))");

    ListaGravada tipos;
    regras->MontaFiltroTipoRecurso("A", "B", 17, &tipos);
    EXPECT_EQ(tipos.textos.front(), "Ensino Infantil - Creche (R.Próprios-25%)");
    EXPECT_EQ(tipos.textos.back(), "Transf.União Emenda Parlam. bancada");
}

TEST_F(FiltrosFonteTest, FundebMagisterioPorAno)
{
    const std::string em2021 = cria("SP", "2021")->MontaFiltroAreaRecurso("A", 2, nullptr);
    EXPECT_NE(em2021.find("'_.118%'"), std::string::npos);
    EXPECT_NE(em2021.find("'_.129.0060%'"), std::string::npos);
    EXPECT_EQ(semBrancos(cria("SP", "2022")->MontaFiltroAreaRecurso("A", 2, nullptr)),
              "((A.FONTE_STN LIKE '_.54%' and A.COMPFR_STN = '1070'))");
    EXPECT_EQ(cria("SP", "2020")->MontaFiltroAreaRecurso("A", 2, nullptr).find("'_.118%'"), std::string::npos);
}

TEST_F(FiltrosFonteTest, TipoRecursoSoComOAnteriorUsaAsPartesDoAnoAnterior)
{
    const auto regras = cria("SP", "2022");
    EXPECT_EQ(semBrancos(regras->MontaFiltroTipoRecurso("", "B", 14, nullptr)),
              "((BALCO LIKE '3211%' and B.compfr_stn = '3110'))")
        << "a blank alias leaves its columns unqualified";
    EXPECT_EQ(semBrancos(regras->MontaFiltroTipoRecurso("A", "B", 14, nullptr)),
              "((A.FUNCAO IS NOT NULL and A.compfr_stn = '3110') OR (A.BALCO LIKE '3211%' and B.compfr_stn = '3110'))");
    const std::string creche = regras->MontaFiltroTipoRecurso("", "B", 0, nullptr);
    EXPECT_NE(creche.find("B.CFPRO_ANT LIKE '12.365%'"), std::string::npos);
    EXPECT_FALSE(nomeiaAlias(creche, "A"));
    EXPECT_EQ(regras->MontaFiltroTipoRecurso("", "", 0, nullptr), "");
    ListaDeNumeros todas({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    EXPECT_EQ(regras->MontaFiltroTipoRecurso("", "", 16, &todas), "");
}

TEST_F(FiltrosFonteTest, CovidDoTipoRecursoPorEstado)
{
    const std::string mtSoAnterior = cria("MT", "2022")->MontaFiltroTipoRecurso("", "B", 10, nullptr);
    EXPECT_NE(mtSoAnterior.find("B.FONRO in (72000"), std::string::npos);
    EXPECT_NE(mtSoAnterior.find("from evcodigo z where z.evgrupo = B.evgrupo"), std::string::npos);
    const std::string mtAmbos = cria("MT", "2022")->MontaFiltroTipoRecurso("A", "B", 10, nullptr);
    EXPECT_NE(mtAmbos.find("coalesce(B.FONRO,A.FONRO)"), std::string::npos);
    EXPECT_EQ(mtAmbos.find("evcodigo"), std::string::npos);
    EXPECT_EQ(semBrancos(cria("RS", "2022")->MontaFiltroTipoRecurso("", "B", 10, nullptr)),
              "(B.FONRO IN (3140,3150,3160))");
    const std::string sp = cria("SP", "2022")->MontaFiltroTipoRecurso("A", "B", 10, nullptr);
    EXPECT_NE(sp.find("B.vingrupo = '312'"), std::string::npos);
    EXPECT_FALSE(nomeiaAlias(sp, "A")) << "with both aliases the carried-over rows decide";
    EXPECT_NE(cria("RN", "2022")->MontaFiltroTipoRecurso("A", "", 10, nullptr).find("A.FONCODIGO = '919'"),
              std::string::npos);
}

TEST_F(FiltrosFonteTest, CovidEmendaDesde2022IncluiAsFontesDaSaude)
{
    EXPECT_EQ(semBrancos(cria("RS", "2022")->MontaFiltroCovidEmenda("A", 0, nullptr)),
              "(((A.FONRO in (3140,3150,3160)) OR A.FONTE_STN LIKE '_.602%' OR A.FONTE_STN LIKE '_.603%'))");
    EXPECT_EQ(semBrancos(cria("RS", "2021")->MontaFiltroCovidEmenda("A", 0, nullptr)), "(A.FONRO in (3140,3150,3160))");
}

}  // namespace
}  // namespace audesp::teste
