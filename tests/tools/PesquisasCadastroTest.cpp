#include <gtest/gtest.h>

#include "ReenvioTeste.h"
#include "data/Valores.h"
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
        c.execute("INSERT INTO DESFOR (CODIF, INSMF, NOME, NOM_FANT) VALUES (120, '12345678909', 'JOSE DA SILVA', "
                  "'SILVINHA')");
        c.execute("INSERT INTO DESFOR (CODIF, INSMF, NOME) VALUES (13, '98765432100', 'JOSE O''HARA')");
        c.execute("INSERT INTO CONTRATOS (CODIGO, OBJETO, DTASSI, DTPUBL) VALUES ('0001/22', 'LIMPEZA;URBANA', "
                  "'2022-02-01', '2022-02-03')");
        c.execute(
            "INSERT INTO CONTRATOS (CODIGO, OBJETO, DTASSI) VALUES ('0002/22', 'OBRAS DE LIMPEZA', '2022-03-01')");
        c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (1, 1, 1, 'N', '333903900')");
        c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (2, 2, 1, 'S', '321110100')");
        c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, BALCO) VALUES (3, 3, 1, 'S', '218810100')");
        empenho(1, "1", 1, 12, "00012/22", "PE", "100", "100");
        empenho(2, "2", 2, 120, "00012/22", "DJ", "50", "0");
        empenho(3, "3", 3, 13, "00013/22", "PE", "70", "0");
        empenho(4, "4", 1, 120, "00013/22", "XX", "30", "30");
    }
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
    std::string coluna(const ConsultaPesquisa& c, const char* nome)
    {
        return coluna(conexao().query(c.sql, c.parametros), nome);
    }
    static std::string coluna(const db::QueryResult& r, const char* nome)
    {
        std::string t;
        const auto i = static_cast<std::size_t>(data::indiceColuna(r, nome));
        for (const auto& l : r.rows) t += (t.empty() ? "" : " ") + Trim(data::textoDe(l[i]));
        return t;
    }
};

struct CasoFornecedor {
    OpcaoFornecedor opcao;
    bool contem;
    const char* texto;
    const char* codigos;  // in name order
};

TEST_F(PesquisasCadastroTest, FornecedoresPorOpcaoEFiltro)
{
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

struct CasoContrato {
    const char* descricao;
    FiltroContratos filtro;
    const char* codigos;
};

TEST_F(PesquisasCadastroTest, ContratosPelosCamposPreenchidos)
{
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
        EXPECT_EQ(coluna(ConsultaPesquisa{c.sql + " ORDER BY CODIGO", c.parametros}, "CODIGO"), caso.codigos);
    }
}

TEST(PesquisasCadastro, PedidoCompletadoComOAnoDoExercicio)
{
    const std::pair<const char*, const char*> casos[] = {
        {"12", "00012/22"}, {"   12/  ", "00012/22"}, {"00012/21", "00012/21"}, {"ABC", ""}, {"", ""}};
    for (const auto& [digitado, esperado] : casos) EXPECT_EQ(CompletaPedido(digitado, "2022"), esperado) << digitado;
}

struct CasoEmpenho {
    const char* descricao;
    FiltroEmpenhos filtro;
    const char* empenhos;
    const char* quantidade;  // of the totals
};

FiltroEmpenhos Filtro(auto preenche)
{
    FiltroEmpenhos f;
    preenche(f);
    return f;
}

TEST_F(PesquisasCadastroTest, EmpenhosPelosCamposDoFormularioComTotais)
{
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
             f.planoConta = "3211";
         }),
         "2", "1"},
        {"tipos so nas linhas", Filtro([](FiltroEmpenhos& f) {
             f.tipos = {"PE", "DJ"};
         }),
         "1 2 3", "4"},
        {"funcional em branco", Filtro([](FiltroEmpenhos& f) { f.funcional = "  .   .    .    .    "; }), "1 2 3 4",
         "4"},
    };
    for (const CasoEmpenho& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        const ConsultaEmpenhos c = PesquisaEmpenhos(caso.filtro);
        EXPECT_EQ(coluna(conexao().query(c.linhas, c.parametrosLinhas), "NEMPG"), caso.empenhos);
        EXPECT_EQ(coluna(conexao().query(c.totais, c.parametrosTotais), "QUANT"), caso.quantidade);
    }
}

TEST_F(PesquisasCadastroTest, ConveniosRecebidosOuConcedidosPeloTipo)
{
    for (const char* c :
         {"INSERT INTO CADCONV (CONVENIO, TIPO, CODIF) VALUES ('C1', '5', 12)",
          "INSERT INTO CADCONV (CONVENIO, TIPO) VALUES ('C2', '2')",
          "INSERT INTO CADCONV (CONVENIO, TIPO) VALUES ('C3', 'X')", "INSERT INTO CADCONV (CONVENIO) VALUES ('C4')"})
        conexao().execute(c);
    const db::QueryResult r = conexao().query(std::string(ConsultaConvenios) + " ORDER BY CONVENIO");
    EXPECT_EQ(coluna(r, "TIPO_R_C"), "RECEBIDO CONCEDIDO CONCEDIDO CONCEDIDO");
    EXPECT_EQ(coluna(r, "NOMEFOR"), "SILVA & FILHOS   ");
}

TEST_F(PesquisasCadastroTest, TiposDeEmpenhoOferecidos)
{
    EXPECT_EQ(TiposDeEmpenho(conexao()), (std::vector<std::string>{"DJ", "PE"}));
}

}  // namespace
}  // namespace audesp::teste
