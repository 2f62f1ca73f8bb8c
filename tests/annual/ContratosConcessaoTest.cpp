#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "AnualTeste.h"

namespace audesp::teste {
namespace {

const char* const Sucesso = "Arquivos gerados com sucesso!";
const char* const ComErro = "Existem Arquivos Gerados com Erro!!!\rVerifique o Log de Erros!!!";
const char* const Isolado = "AUDESP_CONTRATOCONCESSAO_ISOLADO_2023.XML";
const char* const Conjunto = "AUDESP_CONTRATOCONCESSAO_CONJUNTO_2023.XML";
const std::string Asteriscos(72, '*');

// The concession contracts on the annual test town (exercise 2023): two contracted parties and
// helpers for a contract, its amendments and its apostilles, every field informed unless the test
// says otherwise.
class ContratosConcessaoTest : public AnualTeste {
protected:
    void SetUp() override
    {
        AnualTeste::SetUp();
        conexao().execute("INSERT INTO DESFOR (PK_DESFOR, CODIF, NOME, INSMF) VALUES (501, 1, 'VIAÇÃO CIDADE LTDA', "
                          "'12.345.678/0001-90')");
        conexao().execute("INSERT INTO DESFOR (PK_DESFOR, CODIF, NOME, INSMF) VALUES (502, 2, 'ÁGUAS DO VALE S/A', "
                          "NULL)");
    }

    struct Contrato {
        int pk = 1;
        std::string codigo = "0001/2023";
        std::optional<std::string> numero = "CC-01/2023";
        int empresa = 1;
        const char* tipo = "11";
        int contratado = 501;
        Date assinatura{2023, 3, 1};
        std::optional<std::string> objeto = "TRANSPORTE COLETIVO URBANO";
        const char* valor = "1234.5";
        std::optional<Date> inicio = Date(2023, 3, 1);
        std::optional<Date> fim = Date(2028, 2, 28);
        std::optional<Date> anulacao;
    };
    void contrato(const Contrato& c)
    {
        const auto opcional = [](const auto& v) { return v ? db::Value{*v} : db::Value{}; };
        conexao().execute(
            "INSERT INTO CONTRATOS (CODIGO, PK_CONTRATOS, CONTRATO_XML, EMPRESA, TIPOCO, FK_CODIF, DTASSI, "
            "OBJETO_COMPLETO, VALCON, VIGENI, VIGENF, DTANULA) VALUES (:COD, :PK, :NUM, :EMP, :TIPO, :FOR, :ASS, :OBJ, "
            ":VAL, :INI, :FIM, :ANU)",
            db::Params{{"COD", c.codigo},
                       {"PK", std::int64_t{c.pk}},
                       {"NUM", opcional(c.numero)},
                       {"EMP", std::int64_t{c.empresa}},
                       {"TIPO", std::string(c.tipo)},
                       {"FOR", std::int64_t{c.contratado}},
                       {"ASS", c.assinatura},
                       {"OBJ", opcional(c.objeto)},
                       {"VAL", Decimal::parse(c.valor)},
                       {"INI", opcional(c.inicio)},
                       {"FIM", opcional(c.fim)},
                       {"ANU", opcional(c.anulacao)}});
    }
    // An amendment (CONTRATOSADITAMENTO) or an apostille (CONTRATOSAPOSTILAMENTO) of contract `pk`.
    void termo(const char* tabela, int pk, const char* numero, Date lancamento, const char* valor,
               std::optional<Date> encerramento)
    {
        conexao().execute(std::string("INSERT INTO ") + tabela +
                              " (CODIGO, FK_CONTRATOS, TERMO, DTLAN, VALOR, DATAENCERRAMENTO) VALUES (:C, :PK, :T, :D, "
                              ":V, :E)",
                          db::Params{{"C", std::to_string(++termos_)},
                                     {"PK", std::int64_t{pk}},
                                     {"T", std::string(numero)},
                                     {"D", lancamento},
                                     {"V", Decimal::parse(valor)},
                                     {"E", encerramento ? db::Value{*encerramento} : db::Value{}}});
    }
    void aditamento(int pk, const char* numero, Date lancamento, const char* valor, std::optional<Date> fim)
    {
        termo("CONTRATOSADITAMENTO", pk, numero, lancamento, valor, fim);
    }
    void apostilamento(int pk, const char* numero, Date lancamento, const char* valor, std::optional<Date> fim)
    {
        termo("CONTRATOSAPOSTILAMENTO", pk, numero, lancamento, valor, fim);
    }

    // The contracts of the file as number -> the text of `elemento` of their ContratoInicial or
    // AlteracaoContrato (`grupo`).
    std::vector<std::pair<std::string, std::string>> contratos(const std::string& nome, const std::string& grupo,
                                                               const std::string& elemento) const
    {
        const LeituraXml x = xml(nome);
        std::vector<std::pair<std::string, std::string>> lista;
        for (xmlNode* n : LeituraXml::filhos(x.raiz())) {
            if (LeituraXml::nome(n) != "Contrato") continue;
            const xmlNode* sub = LeituraXml::filho(n, grupo);
            if (sub == nullptr) continue;
            const xmlNode* e = LeituraXml::filho(sub, elemento);
            lista.emplace_back(LeituraXml::texto(LeituraXml::filho(n, "NumContrato")),
                               e ? LeituraXml::texto(e) : "(ausente)");
        }
        return lista;
    }

    int termos_ = 0;
};

PedidoAnual Pedido(int pacote, std::string entidade = "1") { return {pacote, std::move(entidade), {1}}; }
using Lista = std::vector<std::pair<std::string, std::string>>;

// Which contracts the two groups take, with the value and the end of validity that the amendments
// and apostilles up to the exercise give them.
TEST_F(ContratosConcessaoTest, GruposValorEFimDeVigenciaPelosTermosAteOExercicio)
{
    contrato({.pk = 1, .numero = "INICIAL"});
    // Signed two years before, amended before and in the exercise and after it: term 10 is the highest.
    contrato({.pk = 2, .codigo = "0002/2021", .numero = "ADITADO", .assinatura = {2021, 2, 1}, .valor = "1000"});
    aditamento(2, "9", {2022, 5, 1}, "100", Date(2024, 12, 31));
    aditamento(2, "10", {2023, 7, 1}, "50", Date(2025, 6, 30));
    aditamento(2, "11", {2024, 1, 15}, "999", Date(2030, 1, 1));
    apostilamento(2, "1", {2023, 8, 1}, "5", Date(2031, 1, 1));
    // Only an amendment after the exercise: not an altered contract.
    contrato({.pk = 3, .codigo = "0003/2020", .numero = "FUTURO", .assinatura = {2020, 1, 10}});
    aditamento(3, "1", {2024, 2, 1}, "10", Date(2030, 1, 1));
    // Only an apostille in the exercise, its end date taken when the amendments give none.
    contrato({.pk = 4, .codigo = "0004/2020", .numero = "APOSTILADO", .assinatura = {2020, 1, 10}, .valor = "200"});
    apostilamento(4, "1", {2023, 9, 1}, "10.25", Date(2026, 1, 1));
    // The amendment of the highest term has no end date: the apostille's is taken.
    contrato({.pk = 5, .codigo = "0005/2020", .numero = "SEMDATA", .assinatura = {2020, 1, 10}, .valor = "0"});
    aditamento(5, "1", {2023, 2, 1}, "1", Date(2024, 1, 1));
    aditamento(5, "2", {2023, 3, 1}, "1", std::nullopt);
    apostilamento(5, "1", {2022, 3, 1}, "1", Date(2027, 7, 7));
    // Annulled in the exercise, and before it.
    contrato({.pk = 6,
              .codigo = "0006/2019",
              .numero = "ANULADO",
              .assinatura = {2019, 4, 1},
              .anulacao = Date(2023, 10, 5)});
    contrato({.pk = 7,
              .codigo = "0007/2019",
              .numero = "ANULADOANTES",
              .assinatura = {2019, 4, 1},
              .anulacao = Date(2022, 10, 5)});
    // Signed and annulled in the exercise: initial, with its annulment.
    contrato(
        {.pk = 8, .codigo = "0008/2023", .numero = "INICIALANULADO", .tipo = "12", .anulacao = Date(2023, 11, 30)});
    // Another kind, a party without DESFOR row, another entity: never listed.
    contrato({.pk = 9, .codigo = "0009/2023", .numero = "OUTROTIPO", .tipo = "1"});
    contrato({.pk = 10, .codigo = "0010/2023", .numero = "SEMCONTRATADO", .contratado = 999});
    contrato({.pk = 11, .codigo = "0011/2023", .numero = "CAMARA", .empresa = 2});
    executa(Pedido(0));
    ASSERT_EQ(dialogos(), std::vector<std::string>{Sucesso}) << tela.textoMemo();
    EXPECT_EQ(contratos(Isolado, "ContratoInicial", "TipoContrato"),
              (Lista{{"INICIAL", "11"}, {"INICIALANULADO", "12"}}));
    EXPECT_EQ(contratos(Isolado, "ContratoInicial", "DataRescisao"),
              (Lista{{"INICIAL", "(ausente)"}, {"INICIALANULADO", "2023-11-30"}}));
    EXPECT_EQ(contratos(Isolado, "AlteracaoContrato", "Valor"),
              (Lista{{"ADITADO", "1155.00"}, {"APOSTILADO", "210.25"}, {"SEMDATA", "3.00"}, {"ANULADO", "1234.50"}}));
    EXPECT_EQ(contratos(Isolado, "AlteracaoContrato", "DataFimVigencia"), (Lista{{"ADITADO", "2025-06-30"},
                                                                                 {"APOSTILADO", "2026-01-01"},
                                                                                 {"SEMDATA", "2027-07-07"},
                                                                                 {"ANULADO", "2028-02-28"}}));
    EXPECT_EQ(contratos(Isolado, "AlteracaoContrato", "DataRescisao"), (Lista{{"ADITADO", "(ausente)"},
                                                                              {"APOSTILADO", "(ausente)"},
                                                                              {"SEMDATA", "(ausente)"},
                                                                              {"ANULADO", "2023-10-05"}}));
    const LeituraXml x = xml(Isolado);
    EXPECT_EQ(LeituraXml::nome(x.raiz()), "cont:ContratosConcessao");
    EXPECT_EQ(x.texto("cont:Descritor/gen:TipoDocumento"),
              "Relação de Contratos de Concessão e Permissão de Serviço Público");
    EXPECT_EQ(x.texto("cont:Descritor/gen:Entidade"), "6291");
    EXPECT_EQ(x.texto("cont:Descritor/gen:AnoExercicio"), "2024");
    EXPECT_EQ(x.caminho("cont:DeclaracaoNegativa"), nullptr);
    EXPECT_NE(arquivo(Isolado).find(
                  "/audesp/xml/contratosconcessao ../contratosconcessao/AUDESP_CONTRATOSCONCESSAO_2024_A.XSD\""),
              std::string::npos);
    EXPECT_EQ(errosDeValidacao(Isolado, "ContratosConcessao.xsd"), std::vector<std::string>{});
}

// The elements and step lines of one contract: the number from the code when the court's number is
// missing, the CNPJ's digits, the object cut to 300 characters, the value with a point in the file and
// a comma in the line.
TEST_F(ContratosConcessaoTest, ElementosELinhasDeUmContrato)
{
    const std::string objeto = std::string(299, 'A') + "ÇX";
    contrato({.codigo = "7788/2023", .numero = std::nullopt, .objeto = objeto, .anulacao = Date(2023, 12, 1)});
    executa(Pedido(0));
    ASSERT_EQ(dialogos(), std::vector<std::string>{Sucesso}) << tela.textoMemo();
    const LeituraXml x = xml(Isolado);
    const xmlNode* c = x.caminho("Contrato");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(LeituraXml::nomesDosFilhos(c),
              (std::vector<std::string>{"NumContrato", "DataAssinatura", "ContratoInicial"}));
    EXPECT_EQ(LeituraXml::nomesDosFilhos(x.caminho("Contrato/ContratoInicial")),
              (std::vector<std::string>{"TipoContrato", "NomeContratado", "CNPJContratado", "Objeto", "Valor",
                                        "DataIniVigencia", "DataFimVigencia", "DataRescisao"}));
    EXPECT_EQ(x.texto("Contrato/NumContrato"), "7788");
    EXPECT_EQ(x.texto("Contrato/DataAssinatura"), "2023-03-01");
    EXPECT_EQ(x.texto("Contrato/ContratoInicial/CNPJContratado"), "12345678000190");
    EXPECT_EQ(x.texto("Contrato/ContratoInicial/Objeto"), std::string(299, 'A') + "Ç");
    EXPECT_EQ(x.texto("Contrato/ContratoInicial/Valor"), "1234.50");
    const std::vector<std::string> esperadas{
        "Descritor",
        "     Contratos Inicial",
        "          Contrato: 7788",
        "          Dt.Assinatura: 01/03/2023",
        "          Tipo: 11 - Concessão",
        "          Contratado: VIAÇÃO CIDADE LTDA",
        "          CNPJ: 12345678000190",
        "          Objeto: " + std::string(299, 'A') + "Ç",
        "          Valor: 1234,50",
        "          Vig.Inicial: 2023-03-01",
        "          Vig.Final: 2028-02-28",
        "          Data Rescisão: 2023-12-01",
        Asteriscos,
        "     Contratos Alteração",
        "         Sem Informação de Alteração de Contrato para o Exercício",
        Asteriscos,
    };
    EXPECT_EQ(linhas(), esperadas);
    EXPECT_EQ(tela.labels.back(), "Contrato de Concessão e Pemissão");
    EXPECT_EQ(errosDeValidacao(Isolado, "ContratosConcessao.xsd"), std::vector<std::string>{});
}

// The file writer's rule holds in the object too: a comma right before a digit reaches the file as a
// point, while the step line keeps the text as stored.
TEST_F(ContratosConcessaoTest, ObjetoSegueARegraDaVirgulaDoEscritor)
{
    contrato({.objeto = "TRECHO DE 2,5 KM, EM 3 LOTES"});
    executa(Pedido(0));
    EXPECT_EQ(xml(Isolado).texto("Contrato/ContratoInicial/Objeto"), "TRECHO DE 2.5 KM, EM 3 LOTES");
    const std::vector<std::string> l = linhas();
    EXPECT_NE(std::find(l.begin(), l.end(), "          Objeto: TRECHO DE 2,5 KM, EM 3 LOTES"), l.end());
}

// Each missing CNPJ, object and validity date: an empty element, its line in the error state and one
// error line per missing value naming the contract's code; the file is written all the same.
TEST_F(ContratosConcessaoTest, ValoresAusentesUmaLinhaDeErroPorValor)
{
    contrato({.pk = 1, .codigo = "0001/2023", .contratado = 502, .objeto = std::nullopt});
    contrato({.pk = 2, .codigo = "0002/2023", .inicio = std::nullopt, .fim = std::nullopt});
    // A CNPJ without any digit writes an empty element as well, and is reported as missing.
    conexao().execute("INSERT INTO DESFOR (PK_DESFOR, CODIF, NOME, INSMF) VALUES (503, 3, 'ISENTA', 'ISENTO')");
    contrato({.pk = 3, .codigo = "0003/2023", .contratado = 503});
    executa(Pedido(0));
    EXPECT_EQ(dialogos(), std::vector<std::string>{ComErro});
    EXPECT_EQ(tela.memo(), (std::vector<std::string>{"CNPJ do Contratado não informado(Contrato: 0001/2023)!!!",
                                                     "Objeto não informado(Contrato: 0001/2023)!!!",
                                                     "Vigência Inicial não informada(Contrato: 0002/2023)!!!",
                                                     "Vigência Final não informada(Contrato: 0002/2023)!!!",
                                                     "CNPJ do Contratado não informado(Contrato: 0003/2023)!!!"}));
    EXPECT_EQ(contratos(Isolado, "ContratoInicial", "CNPJContratado"),
              (Lista{{"CC-01/2023", ""}, {"CC-01/2023", "12345678000190"}, {"CC-01/2023", ""}}));
    EXPECT_EQ(contratos(Isolado, "ContratoInicial", "DataFimVigencia"),
              (Lista{{"CC-01/2023", "2028-02-28"}, {"CC-01/2023", ""}, {"CC-01/2023", "2028-02-28"}}));
    std::vector<std::string> comErro;
    for (const LinhaArquivo& l : tela.linhas())
        if (l.status != StatusArquivo::Concluido) comErro.push_back(l.descricao);
    EXPECT_EQ(comErro, (std::vector<std::string>{"          CNPJ: ", "          Objeto: ", "          Vig.Inicial: ",
                                                 "          Vig.Final: ", "          CNPJ: "}));
    EXPECT_EQ(errosDeValidacao(Isolado, "ContratosConcessao.xsd"), std::vector<std::string>{});
}

// Without any contract in either group: the two no-information lines, the negative declaration, and
// the success message; CONJUNTO outside group mode holds no entity and declares none either.
TEST_F(ContratosConcessaoTest, SemContratosDeclaracaoNegativa)
{
    contrato({.pk = 1, .codigo = "0001/2019", .assinatura = {2019, 1, 1}});
    std::ofstream(pastaXml() / Isolado) << "antigo";
    executa(Pedido(0));
    EXPECT_EQ(dialogos(), std::vector<std::string>{Sucesso});
    EXPECT_EQ(linhas(), (std::vector<std::string>{"Descritor", "     Contratos Inicial",
                                                  "         Sem Informação de Contrato Inicial para o Exercício",
                                                  Asteriscos, "     Contratos Alteração",
                                                  "         Sem Informação de Alteração de Contrato para o Exercício",
                                                  Asteriscos, "     Declaração Negativa"}));
    const LeituraXml x = xml(Isolado);
    EXPECT_EQ(LeituraXml::nomesDosFilhos(x.raiz()),
              (std::vector<std::string>{"cont:Descritor", "cont:DeclaracaoNegativa"}));
    EXPECT_EQ(x.texto("cont:DeclaracaoNegativa"), "Nenhum dado a declarar");
    EXPECT_EQ(errosDeValidacao(Isolado, "ContratosConcessao.xsd"), std::vector<std::string>{});
    contrato({.pk = 2});
    tela = {};
    executa(Pedido(1, ""));
    EXPECT_EQ(xml(Conjunto).texto("cont:DeclaracaoNegativa"), "Nenhum dado a declarar");
}

// Only altered contracts: the initial group says it has none, and no negative declaration follows.
TEST_F(ContratosConcessaoTest, SoAlteracoesSemDeclaracaoNegativa)
{
    contrato({.pk = 1, .codigo = "0001/2019", .assinatura = {2019, 1, 1}, .anulacao = Date(2023, 2, 2)});
    executa(Pedido(0));
    const std::vector<std::string> l = linhas();
    EXPECT_EQ(l[2], "         Sem Informação de Contrato Inicial para o Exercício");
    EXPECT_EQ(std::find(l.begin(), l.end(), "     Declaração Negativa"), l.end());
    EXPECT_EQ(contratos(Isolado, "AlteracaoContrato", "DataRescisao"), (Lista{{"CC-01/2023", "2023-02-02"}}));
}

// In group mode the contracts of every entity with the chosen entity's court code, in both packages.
TEST_F(ContratosConcessaoTest, ModoDeGrupoCobreAsEntidadesDoCodigo)
{
    grupoPorCodigo();
    conexao().execute("UPDATE TABEMPRESA SET CODAUDESP = 6291 WHERE EMPRESA = 2");
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (3, 'AUTARQUIA', 7000)");
    contrato({.pk = 1, .codigo = "1", .numero = "PREFEITURA", .empresa = 1});
    contrato({.pk = 2, .codigo = "2", .numero = "CAMARA", .empresa = 2});
    contrato({.pk = 3, .codigo = "3", .numero = "AUTARQUIA", .empresa = 3});
    for (const auto& [pacote, nome] : {std::pair{0, Isolado}, std::pair{1, Conjunto}}) {
        tela = {};
        executa(Pedido(pacote, "2"));
        ASSERT_EQ(dialogos(), std::vector<std::string>{Sucesso}) << tela.textoMemo();
        EXPECT_EQ(xml(nome).texto("cont:Descritor/gen:Entidade"), "6291") << nome;
        EXPECT_EQ(contratos(nome, "ContratoInicial", "TipoContrato"), (Lista{{"PREFEITURA", "11"}, {"CAMARA", "11"}}))
            << nome;
    }
}

}  // namespace
}  // namespace audesp::teste
