/*
 * Runs the lookup queries for suppliers, contracts, commitments and agreements against a small set
 * of rows built so that each filter separates them. The search functions return SQL text with its
 * parameters; the tests execute it and flatten one column with `coluna`, so an expectation covers
 * the rows and their order. A commitment search yields two queries, one for the rows and one for
 * the totals, which do not apply the same filters. Helpers around the searches are checked too:
 * completing typed numbers, existence checks, row colours and the remembered search option.
 */
#include <gtest/gtest.h>

#include "ReenvioTeste.h"
#include "data/Valores.h"
#include "settings/IniFile.h"
#include "tools/reenvio/PesquisasCadastro.h"

namespace audesp::teste {
namespace {

// Suppliers 12 SILVA & FILHOS, 120 JOSE DA SILVA (fantasy name SILVINHA), 13 JOSE O'HARA; contracts;
// commitments on a budget sheet (1), a payables-carried-over one (2) and another extra-budgetary one
// (3), of the orders 00012/22 and 00013/22.
class PesquisasCadastroTest : public ReenvioTeste {
protected:
    void SetUp() override
    {
        ReenvioTeste::SetUp();
        auto& c = conexao();
        c.execute("INSERT INTO DESFOR (CODIF, INSMF, NOME, NOM_FANT) VALUES (12, '11222333000181', 'SILVA & FILHOS', "
                  "'SF')");
        // Code 120 starts with 12 and the name contains SILVA without starting with it, which
        // separates whole, starting and containing matches.
        c.execute("INSERT INTO DESFOR (CODIF, INSMF, NOME, NOM_FANT) VALUES (120, '12345678909', 'JOSE DA SILVA', "
                  "'SILVINHA')");
        c.execute("INSERT INTO DESFOR (CODIF, INSMF, NOME) VALUES (13, '98765432100', 'JOSE O''HARA')");
        // The semicolon is part of the object text, and this is the only contract with a
        // publication date.
        c.execute("INSERT INTO CONTRATOS (CODIGO, OBJETO, DTASSI, DTPUBL) VALUES ('0001/22', 'LIMPEZA;URBANA', "
                  "'2022-02-01', '2022-02-03')");
        c.execute(
            "INSERT INTO CONTRATOS (CODIGO, OBJETO, DTASSI) VALUES ('0002/22', 'OBRAS DE LIMPEZA', '2022-03-01')");
        c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 1, 1, 'N', '333903900')");
        c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (2, 2, 1, 'S', '321110100')");
        c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (3, 3, 1, 'S', '218810100')");
        // Commitments 1 and 4 are fully paid and 2 and 3 not at all. Numbers 1 and 4 share the
        // budget sheet, while 2 and 4 share supplier 120.
        empenho(1, "1", 1, 12, "00012/22", "PE", "100", "100");
        empenho(2, "2", 2, 120, "00012/22", "DJ", "50", "0");
        empenho(3, "3", 3, 13, "00013/22", "PE", "70", "0");
        empenho(4, "4", 1, 120, "00013/22", "XX", "30", "30");
    }
    // TPEM, ANULA and PRODU are the same for every commitment, so a test that filters by them must
    // first update a row, or expect all four.
    void empenho(int pkemp, const char* nempg, int ficha, int codif, const char* pedido, const char* tipo,
                 const char* vadem, const char* vapag)
    {
        conexao().execute(
            "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, NUMPED, TIPO, TPEM, VADEM, VAPAG, ANULA, PRODU) VALUES "
            "(:P, :N, :F, :C, :PED, :T, 'OR', :V, :G, 0, 'MATERIAL DE LIMPEZA')",
            db::Params{{"P", std::int64_t{pkemp}},
                       {"N", std::string(nempg)},
                       {"F", std::int64_t{ficha}},
                       {"C", std::int64_t{codif}},
                       {"PED", std::string(pedido)},
                       {"T", std::string(tipo)},
                       {"V", Decimal::parse(vadem)},
                       {"G", Decimal::parse(vapag)}});
    }
    // Runs the query with its own parameters and flattens the named column.
    std::string coluna(const ConsultaPesquisa& c, const char* nome)
    {
        return coluna(conexao().query(c.sql, c.parametros), nome);
    }
    // Joins the trimmed values with a space in row order. A blank value after the first text still
    // adds its space, so blanks at the end can be counted, but blanks before any text leave no
    // trace: an empty result means no rows or only blank ones. A missing column fails the test.
    static std::string coluna(const db::QueryResult& r, const char* nome)
    {
        std::string t;
        const int i = data::indiceColuna(r, nome);
        if (i < 0) {
            ADD_FAILURE() << "no column " << nome;
            return t;
        }
        for (const auto& l : r.rows) t += (t.empty() ? "" : " ") + Trim(data::textoDe(l[static_cast<std::size_t>(i)]));
        return t;
    }
};

// One supplier search: the option chosen, how the text is matched, and the codes expected.
struct CasoFornecedor {
    OpcaoFornecedor opcao;
    // False matches from the start of the column and true anywhere in it; the code option with
    // false takes the whole code, so "12" does not bring 120.
    bool contem;
    const char* texto;
    const char* codigos;  // in name order
};

TEST_F(PesquisasCadastroTest, FornecedoresPorOpcaoEFiltro)
{
    // Typed text is in lower case and the stored names in upper case, so matching must ignore
    // case. "silva" from the start finds only 12, and anywhere in the name also 120, JOSE DA
    // SILVA. "1122" starts the document of 12, and "456" lies inside that of 120. An empty text
    // lists every supplier.
    const CasoFornecedor casos[] = {
        {OpcaoFornecedor::Codigo, false, "", "120 13 12"},       {OpcaoFornecedor::Codigo, false, "12", "12"},
        {OpcaoFornecedor::RazaoSocial, false, "jose", "120 13"}, {OpcaoFornecedor::RazaoSocial, false, "silva", "12"},
        {OpcaoFornecedor::RazaoSocial, true, "silva", "120 12"}, {OpcaoFornecedor::RazaoSocial, true, "o'hara", "13"},
        {OpcaoFornecedor::NomeFantasia, true, "silv", "120"},    {OpcaoFornecedor::Documento, false, "1122", "12"},
        {OpcaoFornecedor::Documento, true, "456", "120"},
    };
    for (const CasoFornecedor& caso : casos) {
        SCOPED_TRACE(std::to_string(static_cast<int>(caso.opcao)) + " " + caso.texto);
        EXPECT_EQ(coluna(PesquisaFornecedores(caso.opcao, caso.contem, caso.texto), "CODIGO"), caso.codigos);
    }
}

// A pattern longer than its column (DESFOR.INSMF, CONTRATOS.OBJETO) finds nothing instead of failing.
TEST_F(PesquisasCadastroTest, TextoMaiorQueAColunaNaoEncontraNada)
{
    // Made of digits so that the code option sees a number, though one far too large for an
    // integer column.
    const std::string longo(300, '1');
    for (const OpcaoFornecedor opcao : {OpcaoFornecedor::Codigo, OpcaoFornecedor::RazaoSocial,
                                        OpcaoFornecedor::NomeFantasia, OpcaoFornecedor::Documento})
        EXPECT_EQ(coluna(PesquisaFornecedores(opcao, true, longo), "CODIGO"), "") << static_cast<int>(opcao);
    EXPECT_EQ(coluna(PesquisaContratos({"", {}, {}, longo}), "CODIGO"), "");
}

// One contract search; a field left empty in the filter does not restrict it.
struct CasoContrato {
    const char* descricao;
    // Filled by position: code, signature date, publication date, object.
    FiltroContratos filtro;
    const char* codigos;
};

TEST_F(PesquisasCadastroTest, ContratosPelosCamposPreenchidos)
{
    // A lone "/" counts as an empty code. Filled fields must all match: the signature date of
    // 0002/22 with the publication date of 0001/22 finds nothing. A typed percent sign shapes the
    // pattern, so "LIMPEZA%" skips OBRAS DE LIMPEZA, while text without one is also found past the
    // start, as ";URBANA" is.
    const CasoContrato casos[] = {
        {"nada", {"/", {}, {}, ""}, "0001/22 0002/22"},
        {"codigo", {"0002/22", {}, {}, ""}, "0002/22"},
        {"assinatura", {"", Date(2022, 2, 1), {}, ""}, "0001/22"},
        {"publicacao e assinatura", {"", Date(2022, 3, 1), Date(2022, 2, 3), ""}, ""},
        {"objeto do inicio", {"", {}, {}, "LIMPEZA%"}, "0001/22"},
        {"objeto com ponto e virgula", {"", {}, {}, ";URBANA"}, "0001/22"},
    };
    for (const CasoContrato& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        const ConsultaPesquisa c = PesquisaContratos(caso.filtro);
        // The order is appended here, so the returned SQL must end where an ORDER BY can still
        // follow.
        EXPECT_EQ(coluna(ConsultaPesquisa{c.sql + " ORDER BY CODIGO", c.parametros}, "CODIGO"), caso.codigos);
    }
}

TEST(PesquisasCadastro, PedidoCompletadoComOAnoDoExercicio)
{
    // The number is padded to five digits and gets the last two of the exercise, so "12" in 2022
    // becomes "00012/22". A year already typed is kept, and text without a number gives an empty
    // order.
    const std::pair<const char*, const char*> casos[] = {
        {"12", "00012/22"}, {"   12/  ", "00012/22"}, {"00012/21", "00012/21"}, {"ABC", ""}, {"", ""}};
    for (const auto& [digitado, esperado] : casos) EXPECT_EQ(CompletaPedido(digitado, "2022"), esperado) << digitado;
}

// One commitment search with the rows expected and the count expected from the totals, which may
// differ.
struct CasoEmpenho {
    const char* descricao;
    FiltroEmpenhos filtro;
    const char* empenhos;
    const char* quantidade;  // of the totals
};

// Lets a case set just the fields it is about and leave the others at their defaults. The
// parameter is `auto` because each lambda has its own type.
FiltroEmpenhos Filtro(auto preenche)
{
    FiltroEmpenhos f;
    preenche(f);
    return f;
}

TEST_F(PesquisasCadastroTest, EmpenhosPelosCamposDoFormularioComTotais)
{
    // "JOSE;SILVA" asks for both words in any position: commitments 2 and 4 belong to JOSE DA
    // SILVA, while JOSE O'HARA of commitment 3 lacks the second. Budget and carried-over sheets
    // add up: 1 and 4 come from sheet 1 and 2 from sheet 2. Asking for paid and payable together
    // gives the same rows as asking for neither.
    const CasoEmpenho casos[] = {
        {"nada", {}, "1 2 3 4", "4"},
        {"pedido completado", Filtro([](FiltroEmpenhos& f) { f.pedido = CompletaPedido("12", "2022"); }), "1 2", "2"},
        {"orcamentaria e restos", Filtro([](FiltroEmpenhos& f) { f.orcamentaria = f.restos = true; }), "1 2 4", "3"},
        {"so extras", Filtro([](FiltroEmpenhos& f) { f.extras = true; }), "3", "1"},
        {"fornecedor em palavras", Filtro([](FiltroEmpenhos& f) { f.fornecedor = "JOSE;SILVA"; }), "2 4", "2"},
        {"fornecedor com aspas", Filtro([](FiltroEmpenhos& f) { f.fornecedor = "jose o'h"; }), "3", "1"},
        {"pagos", Filtro([](FiltroEmpenhos& f) { f.pagos = true; }), "1 4", "2"},
        {"a pagar", Filtro([](FiltroEmpenhos& f) { f.aPagar = true; }), "2 3", "2"},
        {"pagos e a pagar", Filtro([](FiltroEmpenhos& f) { f.pagos = f.aPagar = true; }), "1 2 3 4", "4"},
        {"historico", Filtro([](FiltroEmpenhos& f) { f.historico = "limpeza"; }), "1 2 3 4", "4"},
        {"ficha e plano", Filtro([](FiltroEmpenhos& f) {
             f.ficha = "2";
             // Matches the start of the sheet's BALCO, here 321110100.
             f.planoConta = "3211";
         }),
         "2", "1"},
        {"tipos so nas linhas", Filtro([](FiltroEmpenhos& f) {
             // The types narrow the rows but not the totals: commitment 4, of type XX, leaves the
             // rows and is still counted, giving three rows and a count of 4.
             f.tipos = {"PE", "DJ"};
         }),
         "1 2 3", "4"},
        {"funcional em branco", Filtro([](FiltroEmpenhos& f) { f.funcional = "  .   .    .    .    "; }), "1 2 3 4",
         "4"},
    };
    for (const CasoEmpenho& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        const ConsultaEmpenhos c = PesquisaEmpenhos(caso.filtro);
        // No order is added here, so the expected numbers also check the order that the search
        // itself gives.
        EXPECT_EQ(coluna(conexao().query(c.linhas, c.parametrosLinhas), "NEMPG"), caso.empenhos);
        EXPECT_EQ(coluna(conexao().query(c.totais, c.parametrosTotais), "QUANT"), caso.quantidade);
    }
}

TEST_F(PesquisasCadastroTest, ConveniosRecebidosOuConcedidosPeloTipo)
{
    // Type 5 is the received one; 2, the unknown X and a null type all fall to CONCEDIDO.
    for (const char* c :
         {"INSERT INTO CADCONV (CONVENIO, TIPO, CODIF) VALUES ('C1', '5', 12)",
          "INSERT INTO CADCONV (CONVENIO, TIPO) VALUES ('C2', '2')",
          "INSERT INTO CADCONV (CONVENIO, TIPO) VALUES ('C3', 'X')", "INSERT INTO CADCONV (CONVENIO) VALUES ('C4')"})
        conexao().execute(c);
    const db::QueryResult r = conexao().query(std::string(ConsultaConvenios) + " ORDER BY CONVENIO");
    EXPECT_EQ(coluna(r, "TIPO_R_C"), "RECEBIDO CONCEDIDO CONCEDIDO CONCEDIDO");
    // The three spaces at the end stand for the blank names of C2, C3 and C4, which shows that
    // agreements without a supplier stay in the result.
    EXPECT_EQ(coluna(r, "NOMEFOR"), "SILVA & FILHOS   ");
}

TEST_F(PesquisasCadastroTest, TiposDeEmpenhoOferecidos)
{
    // The commitments hold PE twice, DJ and XX: the repeated type appears once, the order is
    // alphabetical, and XX is not offered.
    EXPECT_EQ(TiposDeEmpenho(conexao()), (std::vector<std::string>{"DJ", "PE"}));
}

TEST_F(PesquisasCadastroTest, EmpenhosPelosDemaisCamposDoFormulario)
{
    auto& c = conexao();
    // Gives commitment 2 values that no other row has, so a filter that works returns it alone and
    // one that is ignored returns all four.
    c.execute("UPDATE DESPES SET RESERVA = 'R', PROC = '15/2022', VINGRUPO = '110', VINCODIGO = '007', DATAE = "
              "'2022-04-05', CATEC = '3.3.90.30.00', TPEM = 'GL', PRODU = 'CAIXA D''AGUA' WHERE PKEMP = 2");
    // Sheet 2 is used only by commitment 2, so changing the sheet affects no other commitment.
    c.execute("UPDATE DESDIS SET EMPRESA = 5, CODLO = '020101', CFPRO = '04.122.0001.2001.0000' WHERE FICHA = 2");
    // In masked fields a blank stands for any character at that position: "02 1  " matches 020101,
    // and "3.3.90.  .  " matches 3.3.90.30.00. The source group matches from its start ("11" finds
    // 110), but the source code must be whole, so "00" does not find 007. An entity that is not a
    // number and an order holding only its slash are ignored, which leaves all four rows.
    const CasoEmpenho casos[] = {
        {"reserva", Filtro([](FiltroEmpenhos& f) { f.reserva = "R"; }), "2", "1"},
        {"processo", Filtro([](FiltroEmpenhos& f) { f.processo = "15/2022"; }), "2", "1"},
        {"grupo do vinculo pelo inicio", Filtro([](FiltroEmpenhos& f) { f.grupoVinculo = "11"; }), "2", "1"},
        {"grupo do vinculo inteiro", Filtro([](FiltroEmpenhos& f) { f.grupoVinculo = "110"; }), "2", "1"},
        {"texto maior que a coluna", Filtro([](FiltroEmpenhos& f) { f.fornecedor = std::string(300, 'J'); }), "", "0"},
        {"codigo do vinculo por inteiro", Filtro([](FiltroEmpenhos& f) { f.codigoVinculo = "00"; }), "", "0"},
        {"codigo do vinculo", Filtro([](FiltroEmpenhos& f) { f.codigoVinculo = "007"; }), "2", "1"},
        {"data", Filtro([](FiltroEmpenhos& f) { f.data = Date(2022, 4, 5); }), "2", "1"},
        {"entidade", Filtro([](FiltroEmpenhos& f) { f.entidade = "5"; }), "2", "1"},
        {"entidade sem numero", Filtro([](FiltroEmpenhos& f) { f.entidade = "X"; }), "1 2 3 4", "4"},
        {"local com brancos", Filtro([](FiltroEmpenhos& f) { f.local = "02 1  "; }), "2", "1"},
        {"funcional pela metade", Filtro([](FiltroEmpenhos& f) { f.funcional = "04.1  .    .    .    "; }), "2", "1"},
        {"categoria", Filtro([](FiltroEmpenhos& f) { f.categoria = "3.3.90.  .  "; }), "2", "1"},
        {"codigo do fornecedor", Filtro([](FiltroEmpenhos& f) { f.codigoFornecedor = "120"; }), "2 4", "2"},
        {"tipo", Filtro([](FiltroEmpenhos& f) { f.tipo = "GL"; }), "2", "1"},
        {"numero do empenho", Filtro([](FiltroEmpenhos& f) { f.empenho = "3"; }), "3", "1"},
        {"historico com aspas", Filtro([](FiltroEmpenhos& f) { f.historico = "d'agua"; }), "2", "1"},
        {"pedido so com a barra", Filtro([](FiltroEmpenhos& f) { f.pedido = "     /  "; }), "1 2 3 4", "4"},
    };
    for (const CasoEmpenho& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        const ConsultaEmpenhos q = PesquisaEmpenhos(caso.filtro);
        EXPECT_EQ(coluna(conexao().query(q.linhas, q.parametrosLinhas), "NEMPG"), caso.empenhos);
        // SomaEmpenhos runs the totals query itself and returns numbers, so the expected text is
        // converted before comparing.
        EXPECT_EQ(SomaEmpenhos(conexao(), q).encontrados, std::stoll(caso.quantidade));
    }
}

TEST_F(PesquisasCadastroTest, TotaisDosEmpenhosSomamOsValoresDoFiltroSemOsTipos)
{
    // Supplier JOSE covers commitments 2, 3 and 4: 50 + 70 + 30 makes 150 committed, and 0 + 0 +
    // 30 makes 30 paid. The type DJ reduces the rows to commitment 2 and leaves these sums alone.
    FiltroEmpenhos f;
    f.fornecedor = "JOSE";
    f.tipos = {"DJ"};
    const ConsultaEmpenhos q = PesquisaEmpenhos(f);
    const TotaisEmpenhos t = SomaEmpenhos(conexao(), q);
    EXPECT_EQ(coluna(conexao().query(q.linhas, q.parametrosLinhas), "NEMPG"), "2");
    EXPECT_EQ(t.encontrados, 3);
    EXPECT_EQ(t.empenhado, Decimal::parse("150"));
    EXPECT_EQ(t.pago, Decimal::parse("30"));
    // In SQL a SUM over no rows is null, yet the caller must receive zero amounts.
    f.fornecedor = "NINGUEM";
    const TotaisEmpenhos nenhum = SomaEmpenhos(conexao(), PesquisaEmpenhos(f));
    EXPECT_EQ(nenhum.encontrados, 0);
    EXPECT_EQ(nenhum.empenhado, Decimal{});
    EXPECT_EQ(nenhum.pago, Decimal{});
}

TEST_F(PesquisasCadastroTest, PesquisasSobDemandaAbremVaziasComSuasColunas)
{
    // The default command must be valid SQL that returns no rows and still describes its columns,
    // so a result can be shown before anything is searched.
    for (const Pesquisa* p : {&PesquisaDeFornecedores, &PesquisaDeContratos, &PesquisaDeEmpenhos}) {
        SCOPED_TRACE(p->conjunto);
        const db::QueryResult r = conexao().query(p->comandoPadrao);
        EXPECT_TRUE(r.rows.empty());
        EXPECT_GE(data::indiceColuna(r, std::string(p == &PesquisaDeEmpenhos ? "PKEMP" : "CODIGO")), 0);
    }
    // The helper fails the test when CONTRATO is missing, so the empty text also confirms the
    // column.
    EXPECT_EQ(coluna(conexao().query(PesquisaDeAditamentosContrato.comandoPadrao), "CONTRATO"), "");
}

TEST_F(PesquisasCadastroTest, ConferenciasDasPesquisasCompanheiras)
{
    auto& c = conexao();
    c.execute("INSERT INTO VINGRUPO (PK_VINGRUPO, VINGRUPO, VINGRUPONOME) VALUES (1, '110', 'GERAL')");
    c.execute("INSERT INTO VINCODIGO (PK_VINCODIGO, VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES (1, '110', '007', 'X')");
    // The group is accepted by its start, as in the commitment search.
    EXPECT_TRUE(GrupoDeVinculoExiste(c, "11"));
    EXPECT_TRUE(GrupoDeVinculoExiste(c, "110"));
    EXPECT_FALSE(GrupoDeVinculoExiste(c, "2"));
    // A quote in the text gives a plain "no" instead of breaking the query.
    EXPECT_FALSE(GrupoDeVinculoExiste(c, "1'"));
    EXPECT_TRUE(CodigoDeVinculoExiste(c, "110", "007"));
    // Here the code is matched by its start too, unlike the commitment search, which wants it
    // whole.
    EXPECT_TRUE(CodigoDeVinculoExiste(c, "1", "0"));
    EXPECT_FALSE(CodigoDeVinculoExiste(c, "110", "008"));
    EXPECT_TRUE(EntidadeExiste(c, "5"));
    EXPECT_FALSE(EntidadeExiste(c, "77"));
    // Text that is not a whole number is no entity, even though it begins with an existing one.
    EXPECT_FALSE(EntidadeExiste(c, "5 OR 1=1"));
    // Numbers shorter than three digits are trimmed and padded with zeros; longer ones and text
    // with letters stay as typed.
    const std::pair<const char*, const char*> codigos[] = {
        {"7", "007"}, {" 12 ", "012"}, {"1234", "1234"}, {"A1", "A1"}};
    for (const auto& [digitado, esperado] : codigos) EXPECT_EQ(CodigoDeVinculoComTresDigitos(digitado), esperado);
}

// A commitment row and the highlight expected for it: a colour and a flag.
struct CasoDestaque {
    LinhaDeEmpenho linha;
    DestaqueDoEmpenho esperado;
};

TEST(PesquisasCadastro, CorDaLinhaDoEmpenhoPeloTipoEPelaFicha)
{
    using enum CorDoEmpenho;
    // Type AD with its flag set is green whatever the sheet, and without the flag the sheet
    // decides again. For OR rows a budget sheet is black, an extra-budgetary one starting with
    // 3211 navy, and another extra-budgetary one red. The RD row is purple although its sheet
    // would give navy. An "S" in the last field raises the second part of the result, and a blank
    // there counts as not set.
    const CasoDestaque casos[] = {
        {{"N", "333903900", "OR", false, ""}, {Preto, false}},
        {{"S", "321110100", "OR", false, ""}, {Marinho, false}},
        {{"S", "218810100", "OR", false, ""}, {Vermelho, false}},
        {{"N", "333903900", "AD", true, ""}, {Verde, false}},
        {{"N", "333903900", "AD", false, ""}, {Preto, false}},
        {{"S", "218810100", "AD", true, ""}, {Verde, false}},
        {{"S", "321110100", "RD", false, "S"}, {Roxo, true}},
        {{"N", "333903900", "OR", false, " "}, {Preto, false}},
    };
    for (const CasoDestaque& caso : casos) {
        SCOPED_TRACE(caso.linha.extra + " " + caso.linha.balco + " " + caso.linha.tpem);
        EXPECT_EQ(DestaqueDe(caso.linha), caso.esperado);
    }
}

TEST_F(PesquisasCadastroTest, FornecedorLembraAUltimaOpcaoNoIniDasCompras)
{
    const std::filesystem::path ini = pasta() / "COMPRAS.INI";
    // The file does not exist yet, which must read as no remembered option and not as an error.
    EXPECT_EQ(UltimaOpcaoFornecedor(ini), std::nullopt);
    GravaOpcaoFornecedor(ini, OpcaoFornecedor::Documento);
    EXPECT_EQ(UltimaOpcaoFornecedor(ini), OpcaoFornecedor::Documento);
    for (const char* invalida : {"9", "-1", "X"}) {
        // Overwrites the valid option saved above, so an empty answer shows that this same key is
        // read and its value rejected: 9 and -1 are outside the options, and X is not a number.
        IniFile(ini).WriteString("FrmPesqFornecedor", "OPC", invalida);
        EXPECT_EQ(UltimaOpcaoFornecedor(ini), std::nullopt) << invalida;
    }
}

}  // namespace
}  // namespace audesp::teste
