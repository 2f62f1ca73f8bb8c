/*
 * Fills a test database with court-ordered debts, runs the annual generation for that one document
 * and compares what comes out with fixed expectations. The helpers insert debts and instalment
 * movements through the connection set up by the base fixture, so all inserts must come before
 * executa. A run leaves its result in several places, which the tests cross-check: the XML file in
 * the output folder, the lines on the screen object, its error log and the closing dialog. Tests
 * that run more than once replace the screen object between runs, so that lines and messages of
 * one run don't count in the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "AnualTeste.h"

namespace audesp::teste {
namespace {

// These texts are compared whole with what the run shows, so accents, punctuation and the carriage
// return must match the program exactly.
const char* const Sucesso = "Arquivos gerados com sucesso!";
const char* const ComErro = "Existem Arquivos Gerados com Erro!!!\rVerifique o Log de Erros!!!";
// Package 0 writes the ISOLADO name and package 1 the CONJUNTO name. The year in both is the
// reference year 2023, not the 2024 that stands in the Descritor as AnoExercicio.
const char* const Isolado = "AUDESP_PRECATORIOS_ISOLADO_2023.XML";
const char* const Conjunto = "AUDESP_PRECATORIOS_CONJUNTO_2023.XML";
const char* const Informativo =
    "Informativo: Não foi informado nenhum precatório no cadastro de dívida do módulo contas";

// The map of court-ordered debts on the annual test town: the creditors 1 and 2 and a debt helper
// whose every field is informed unless the test says otherwise.
class PrecatoriosTest : public AnualTeste {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the inserts below already use its connection.
        AnualTeste::SetUp();
        conexao().execute("INSERT INTO DESFOR (PK_DESFOR, CODIF, NOME) VALUES (1, 1, 'JOSÉ DA SILVA')");
        // This creditor exists but has no name, so a debt can lack its beneficiary while its CODIF
        // still points to a row.
        conexao().execute("INSERT INTO DESFOR (PK_DESFOR, CODIF, NOME) VALUES (2, 2, NULL)");
    }

    // Defaults describe a complete debt of entity 1, so a test names just the fields it changes,
    // as in {.pkdiv = 2, .empresa = 2}. Designated initializers must follow the order of
    // declaration here, so moving a field can stop callers from compiling. The optional fields are
    // those a test can leave out of the row.
    struct Divida {
        int pkdiv = 1;
        int empresa = 1;
        int ndiv = 42;
        const char* anodiv = "2019";
        // With origin "3" the debt is reported. The negative declaration test uses "1" to keep a
        // debt out of the map.
        const char* origem = "3";
        std::optional<std::string> codTce = "2019.000123";
        std::optional<std::string> tipo = "4";
        std::optional<std::string> acao = "1002345-67.2018.8.26.0100";
        std::optional<Date> ajuizamento = Date(2018, 3, 5);
        std::optional<Date> apresentacao = Date(2019, 6, 28);
        int credor = 1;
        const char* saldoInicial = "1000.00";
    };
    void divida(const Divida& d)
    {
        // An empty optional becomes a default db::Value, which stands for NULL. An optional
        // holding blanks or an empty string is still bound as text, so the two kinds of absence
        // can be tested apart.
        const auto opcional = [](const auto& v) { return v ? db::Value{*v} : db::Value{}; };
        // The balance is parsed from text to Decimal, so no binary floating-point value enters
        // amounts that are later compared to the cent.
        conexao().execute(
            "INSERT INTO DIVIDA (PKDIV, NDIV, ANODIV, COD_TCE, TIPO_TCE, PROC_JUD_NUM, DT_PROC_JUD, DT_APRES_JUD, "
            "SALDO_INICIAL, CODIF, EMPRESA, ORIGEM) VALUES (:PK, :N, :A, :COD, :TIPO, :ACAO, :AJ, :AP, :SALDO, :CODIF, "
            ":EMPRESA, :ORIGEM)",
            db::Params{{"PK", std::int64_t{d.pkdiv}},
                       {"N", std::int64_t{d.ndiv}},
                       {"A", std::string(d.anodiv)},
                       {"COD", opcional(d.codTce)},
                       {"TIPO", opcional(d.tipo)},
                       {"ACAO", opcional(d.acao)},
                       {"AJ", opcional(d.ajuizamento)},
                       {"AP", opcional(d.apresentacao)},
                       {"SALDO", Decimal::parse(d.saldoInicial)},
                       {"CODIF", std::int64_t{d.credor}},
                       {"EMPRESA", std::int64_t{d.empresa}},
                       {"ORIGEM", std::string(d.origem)}});
    }
    // An instalment of debt `pkdiv` due on `vencimento` with one movement.
    void movimento(int pkdiv, Date vencimento, int tipo, Date lancamento, const char* valor)
    {
        // Each call opens a new instalment, and the counter supplies its key to both inserts.
        // Calling it twice for one debt therefore gives two instalments with one movement each,
        // not one instalment with two movements.
        const std::int64_t parcela = ++parcelas_;
        conexao().execute("INSERT INTO DIVIDA_PARCELA (PKDIVPARC, PKDIV, VENCI) VALUES (:P, :D, :V)",
                          db::Params{{"P", parcela}, {"D", std::int64_t{pkdiv}}, {"V", vencimento}});
        conexao().execute(
            "INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, VALOR, DTLAN, TIPO_LAN) VALUES "
            "(0, :P, :VALOR, :D, :T)",
            db::Params{{"P", parcela}, {"VALOR", Decimal::parse(valor)}, {"D", lancamento}, {"T", std::int64_t{tipo}}});
    }

    // Returns one text for each prec:Precatorio, in file order, so that index i belongs to the
    // i-th debt written. The Descritor is skipped by the comparison of the qualified name.
    std::vector<std::string> precatorios(const std::string& nome, const std::string& elemento)
    {
        const LeituraXml x = xml(nome);
        std::vector<std::string> valores;
        for (xmlNode* n : LeituraXml::filhos(x.raiz()))
            if (LeituraXml::nome(n) == "prec:Precatorio")
                valores.push_back(LeituraXml::texto(LeituraXml::filho(n, "prec:" + elemento)));
        return valores;
    }

    // GoogleTest builds a new fixture object for each test, so the numbering restarts there. A
    // second SetUp inside one test doesn't reset it.
    int parcelas_ = 0;
};

// The list {2} asks for the map alone. The entity travels as text, and an empty text means that
// none is chosen.
PedidoAnual Pedido(int pacote, std::string entidade = "1") { return {pacote, std::move(entidade), {2}}; }

TEST_F(PrecatoriosTest, UmaDividaCompletaEscreveOPrecatorioEmOrdemSemErros)
{
    // Pure defaults: debt 42 of 2019 with creditor 1 and no movement, so original and current
    // value are both 1000.
    divida({});
    executa(Pedido(0));
    // An assertion rather than an expectation: if the run failed, reading the file below would
    // only add confusing failures. The error log is printed to show why.
    ASSERT_EQ(dialogos(), std::vector<std::string>{Sucesso}) << tela.textoMemo();
    EXPECT_TRUE(tela.memo().empty());
    // Comparing the list of errors with an empty list makes a failure print the schema messages
    // themselves.
    EXPECT_EQ(errosDeValidacao(Isolado, "MapaPrecatorios.xsd"), std::vector<std::string>{});
    // The search runs on the raw text and includes the closing quote, which pins the end of the
    // schema location as well as its path.
    EXPECT_NE(arquivo(Isolado).find("/audesp/xml/precatorios ../precatorios/AUDESP_PRECATORIOS_2024_A.XSD\""),
              std::string::npos);
    const LeituraXml x = xml(Isolado);
    EXPECT_EQ(LeituraXml::namespaceDe(x.raiz()), "http://www.tce.sp.gov.br/audesp/xml/precatorios");
    // The two years differ on purpose: 2024 is the AnoExercicio and 2023 the AnoReferencia that
    // the amounts are calculated for.
    EXPECT_EQ(x.texto("prec:Descritor/gen:AnoExercicio"), "2024");
    EXPECT_EQ(x.texto("prec:Descritor/gen:TipoDocumento"), "Mapa de Precatórios");
    EXPECT_EQ(x.texto("prec:Descritor/gen:Entidade"), "6291");
    EXPECT_EQ(x.texto("prec:Descritor/gen:AnoReferencia"), "2023");
    // The comparison covers order as well as presence, so swapping two elements fails here even if
    // all the values are right.
    EXPECT_EQ(
        LeituraXml::nomesDosFilhos(x.caminho("prec:Precatorio")),
        (std::vector<std::string>{"prec:NumAcao", "prec:DataAjuizamento", "prec:NumPrecatorio", "prec:TipoPrecatorio",
                                  "prec:NomeBeneficiario", "prec:DataApresentacao", "prec:ValorOriginal",
                                  "prec:ValorAtualExercAnterior", "prec:ValorVencido", "prec:ValorAtualMonetaria",
                                  "prec:ValorCancelado", "prec:ValorPago", "prec:ValorAtualExerc"}));
    EXPECT_EQ(x.texto("prec:Precatorio/prec:NumAcao"), "1002345-67.2018.8.26.0100");
    EXPECT_EQ(x.texto("prec:Precatorio/prec:DataAjuizamento"), "2018-03-05");
    EXPECT_EQ(x.texto("prec:Precatorio/prec:NumPrecatorio"), "2019.000123");
    EXPECT_EQ(x.texto("prec:Precatorio/prec:TipoPrecatorio"), "4");
    EXPECT_EQ(x.texto("prec:Precatorio/prec:NomeBeneficiario"), "JOSÉ DA SILVA");
    EXPECT_EQ(x.texto("prec:Precatorio/prec:DataApresentacao"), "2019-06-28");
    // The screen formats values differently from the file: number 42 is padded to 000042 and
    // joined to its year, and amounts have a decimal comma where the XML has a point. A row of 59
    // asterisks closes the debt.
    const std::vector<std::string> esperadas{
        "Descritor",
        "Número Dívida KOVA: 000042/2019",
        "Número Ação: 1002345-67.2018.8.26.0100",
        "Data Ajuizamento: 2018-03-05",
        "N.Precatório Audesp: 2019.000123",
        "Tipo Precatório: 4 -\tAlimentício (art. 100, § 1º-A, CF)",
        "Beneficiário: JOSÉ DA SILVA",
        "Data Apresentacao: 2019-06-28",
        "Valor Original: 1000,00",
        "Valor Exerc.Anterior: 0,00",
        "Valor Vencido: 0,00",
        "Valor Atual.Montetária: 0,00",
        "Valor Cancelado: 0,00",
        "Valor Pago: 0,00",
        "Valor Atualizado: 1000,00",
        std::string(59, '*'),
    };
    EXPECT_EQ(linhas(), esperadas);
    EXPECT_EQ(tela.labels.back(), "Mapa de Precatórios");
}

// One debt per case, each with one instalment and one movement of the kind, launch date and due date
// given (exercise 2023, initial balance 1000): the seven amounts it writes.
TEST_F(PrecatoriosTest, OsSeteValoresPorTipoEDataDoMovimento)
{
    // The expected amounts follow the order of the elements in the XML, which isn't the order in
    // which they are checked further down.
    struct Caso {
        const char* nome;
        int tipo;
        Date lancamento;
        Date vencimento;
        const char* valor;
        std::vector<std::string> valores;  // original, anterior, vencido, atualização, cancelado, pago, atual
    };
    // Movements carry their own sign. The payment of -200 launched and due on 2023-05-01 gives
    // 200.00 paid and -200.00 overdue, and 1000 - 200 leaves 800.00. The launch date selects the
    // year: the update of 2024-01-10 counts nowhere, though due on 2023-12-31. The due date
    // decides the overdue amount, with 31 December included and 2024-03-01 left out. Inscriptions
    // (type 1) never change the current value, while the earlier payment of -300 does lower it to
    // 700.00.
    const Caso casos[] = {
        {"inscrição antes do ano",
         1,
         {2022, 5, 10},
         {2022, 6, 30},
         "500",
         {"1000.00", "500.00", "500.00", "0.00", "0.00", "0.00", "1000.00"}},
        {"atualização no ano, vence depois",
         2,
         {2023, 3, 1},
         {2024, 3, 1},
         "80",
         {"1000.00", "0.00", "0.00", "80.00", "0.00", "0.00", "1080.00"}},
        {"cancelamento no ano",
         3,
         {2023, 4, 1},
         {2023, 4, 1},
         "-100",
         {"1000.00", "0.00", "-100.00", "0.00", "100.00", "0.00", "900.00"}},
        {"pagamento no ano",
         4,
         {2023, 5, 1},
         {2023, 5, 1},
         "-200",
         {"1000.00", "0.00", "-200.00", "0.00", "0.00", "200.00", "800.00"}},
        {"pagamento de tipo 17 vencendo em 31.12",
         17,
         {2023, 6, 1},
         {2023, 12, 31},
         "-50.25",
         {"1000.00", "0.00", "-50.25", "0.00", "0.00", "50.25", "949.75"}},
        {"atualização depois do ano",
         2,
         {2024, 1, 10},
         {2023, 12, 31},
         "70",
         {"1000.00", "0.00", "0.00", "0.00", "0.00", "0.00", "1000.00"}},
        {"pagamento antes do ano",
         4,
         {2022, 12, 31},
         {2022, 12, 31},
         "-300",
         {"1000.00", "-300.00", "-300.00", "0.00", "0.00", "0.00", "700.00"}},
        {"inscrição no ano",
         1,
         {2023, 2, 1},
         {2023, 2, 1},
         "400",
         {"1000.00", "0.00", "400.00", "0.00", "0.00", "0.00", "1000.00"}},
    };
    // Keys rise with the position in casos, and results are read back by position, so the file has
    // to list the debts in this same order.
    int pk = 0;
    for (const Caso& c : casos) {
        // These debts share number, year and court code and differ only by PKDIV, so merging them
        // by their visible number would break the size check below.
        divida({.pkdiv = ++pk});
        movimento(pk, c.vencimento, c.tipo, c.lancamento, c.valor);
    }
    // It has no instalment either, so it would vanish from the map if the debts were found through
    // their instalments.
    divida({.pkdiv = ++pk});  // no movement at all
    executa(Pedido(0));
    ASSERT_EQ(dialogos(), std::vector<std::string>{Sucesso}) << tela.textoMemo();
    const char* const elementos[] = {"ValorOriginal",  "ValorVencido", "ValorAtualExercAnterior", "ValorAtualMonetaria",
                                     "ValorCancelado", "ValorPago",    "ValorAtualExerc"};
    // Translates a position in elementos to a column of Caso::valores: ValorVencido is checked
    // second but stored in column 2, and ValorAtualExercAnterior third but stored in column 1. A
    // change to either list must be repeated here.
    const int coluna[] = {0, 2, 1, 3, 4, 5, 6};
    for (std::size_t e = 0; e < std::size(elementos); ++e) {
        const std::vector<std::string> escritos = precatorios(Isolado, elementos[e]);
        // Eight cases and the debt without movement make nine. The loop below indexes this vector,
        // so a short one has to stop the test.
        ASSERT_EQ(escritos.size(), std::size(casos) + 1) << elementos[e];
        for (std::size_t i = 0; i < std::size(casos); ++i)
            EXPECT_EQ(escritos[i], casos[i].valores[static_cast<std::size_t>(coluna[e])])
                << casos[i].nome << ": " << elementos[e];
        // Positions 0 and 6 are the original and the current value, which keep the initial
        // balance. The other five are sums of movements and stay zero.
        EXPECT_EQ(escritos.back(), e == 0 || e == 6 ? "1000.00" : "0.00") << "sem movimento: " << elementos[e];
    }
    const std::vector<std::string> l = linhas();
    EXPECT_EQ(std::count(l.begin(), l.end(), std::string(59, '*')), static_cast<long>(std::size(casos) + 1));
    EXPECT_EQ(errosDeValidacao(Isolado, "MapaPrecatorios.xsd"), std::vector<std::string>{});
}

// Each value the map checks, missing: written as found, its line in the error state, its message in
// the error log, and the run's error end; the file is written and valid all the same.
TEST_F(PrecatoriosTest, CadaValorAusenteMarcaSuaLinhaEOLogDeErros)
{
    // Each function damages a complete debt in one place, so the single message and the single
    // marked line can come from that value alone.
    struct Caso {
        std::function<void(Divida&)> ausente;
        const char* elemento;
        const char* escrito;
        const char* linha;
        const char* erro;
    };
    // What stands in for an absent value depends on its kind: a date is written as 1899-12-30, the
    // type as 0 and a text as empty, while a blank action number keeps its two blanks.
    const Caso casos[] = {
        {[](Divida& d) { d.acao = "  "; }, "NumAcao", "  ", "Número Ação:   ",
         "Número da Ação não Informado!!! Entre no Módulo Contas > Cadatros Auxiliares > Dívida e informe"},
        {[](Divida& d) { d.ajuizamento.reset(); }, "DataAjuizamento", "1899-12-30", "Data Ajuizamento: 1899-12-30",
         "Número de Ajuizamento não Informado!!! Entre no Módulo Contas > Cadatros Auxiliares > Dívida e informe"},
        {[](Divida& d) { d.codTce.reset(); }, "NumPrecatorio", "", "N.Precatório Audesp: ",
         "Número do Precatório Audesp não Informado!!! Entre no Módulo Contas > Cadatros Auxiliares > Dívida e "
         "informe"},
        {[](Divida& d) { d.tipo.reset(); }, "TipoPrecatorio", "0", "Tipo Precatório: 0 - Não Informado",
         "Tipo de Precatório Audesp não Informado!!! Entre no Módulo Contas > Cadatros Auxiliares > Dívida e "
         "informe"},
        // A code that is not a whole number does not end the run: it counts as not informed.
        {[](Divida& d) { d.tipo = "A"; }, "TipoPrecatorio", "0", "Tipo Precatório: 0 - Não Informado",
         "Tipo de Precatório Audesp não Informado!!! Entre no Módulo Contas > Cadatros Auxiliares > Dívida e "
         "informe"},
        {[](Divida& d) { d.credor = 2; }, "NomeBeneficiario", "", "Beneficiário: ",
         "Beneficíario não Informado!!! Entre no Módulo Contas > Cadatros Auxiliares > Dívida e informe"},
        {[](Divida& d) { d.apresentacao.reset(); }, "DataApresentacao", "1899-12-30", "Data Apresentacao: 1899-12-30",
         "Data de Apresentação não Informado!!! Entre no Módulo Contas > Cadatros Auxiliares > Dívida e informe"},
    };
    for (const Caso& c : casos) {
        // Rebuilds the database inside one test. Each case inserts debt 1 again and expects
        // exactly one debt in the file, so rows of the previous case must be gone. GoogleTest's
        // own SetUp and TearDown still pair up around the loop.
        TearDown();
        SetUp();
        Divida d;
        c.ausente(d);
        divida(d);
        tela = {};
        executa(Pedido(0));
        EXPECT_EQ(dialogos(), std::vector<std::string>{ComErro}) << c.erro;
        EXPECT_EQ(tela.memo(), std::vector<std::string>{c.erro});
        EXPECT_EQ(precatorios(Isolado, c.elemento), std::vector<std::string>{c.escrito}) << c.erro;
        const auto& l = tela.linhas();
        // The line is looked up by its full text, since its position changes from case to case.
        const auto linha =
            std::find_if(l.begin(), l.end(), [&](const LinhaArquivo& x) { return x.descricao == c.linha; });
        // The iterator is dereferenced next, so a line that wasn't found must end the test here.
        ASSERT_NE(linha, l.end()) << c.linha;
        EXPECT_NE(linha->status, StatusArquivo::Concluido) << c.linha;
        // Exactly one line may be marked, which shows that the other values of the same debt stay
        // unaffected.
        EXPECT_EQ(std::count_if(l.begin(), l.end(),
                                [](const LinhaArquivo& x) { return x.status != StatusArquivo::Concluido; }),
                  1)
            << c.linha;
        EXPECT_EQ(errosDeValidacao(Isolado, "MapaPrecatorios.xsd"), std::vector<std::string>{}) << c.erro;
    }
}

// Without a court-ordered debt of the entity the map declares none, its informative line goes to
// the error log and the run ends with its error message; an old file of the name is replaced.
TEST_F(PrecatoriosTest, SemPrecatorioDeclaracaoNegativaComSeuInformativo)
{
    // Each debt fails a single condition: the first belongs to the requested entity but has
    // another origin, the second has the right origin but belongs to entity 2.
    divida({.pkdiv = 1, .origem = "1"});
    divida({.pkdiv = 2, .empresa = 2});
    std::ofstream(pastaXml() / Isolado) << "antigo";
    executa(Pedido(0));
    EXPECT_EQ(dialogos(), std::vector<std::string>{ComErro});
    EXPECT_EQ(tela.memo(), std::vector<std::string>{Informativo});
    const LeituraXml x = xml(Isolado);
    EXPECT_EQ(LeituraXml::nomesDosFilhos(x.raiz()),
              (std::vector<std::string>{"prec:Descritor", "prec:DeclaracaoNegativa"}));
    EXPECT_EQ(x.texto("prec:DeclaracaoNegativa"), "Nenhum dado a declarar");
    EXPECT_EQ(linhas(), (std::vector<std::string>{"Descritor", "Declaração Negativa"}));
    // The negative declaration counts as a finished line even though the run ends in error; what
    // makes the difference is the message in the error log.
    EXPECT_EQ(tela.linhas().back().status, StatusArquivo::Concluido);
    EXPECT_EQ(errosDeValidacao(Isolado, "MapaPrecatorios.xsd"), std::vector<std::string>{});
}

// CONJUNTO outside group mode holds no entity, so no debt matches, whatever the register holds.
TEST_F(PrecatoriosTest, ConjuntoSemEntidadeDeclaraNenhum)
{
    // This debt would be reported for entity 1, so the empty result comes from the request and not
    // from an empty register.
    divida({});
    executa(Pedido(1, ""));
    EXPECT_EQ(tela.memo(), std::vector<std::string>{Informativo});
    const LeituraXml x = xml(Conjunto);
    EXPECT_EQ(x.texto("prec:DeclaracaoNegativa"), "Nenhum dado a declarar");
    // The Descritor has a court code even though the request names no entity to take one from.
    EXPECT_EQ(x.texto("prec:Descritor/gen:Entidade"), "6291");
}

// In group mode the map covers every entity of the chosen entity's court code, in both packages, and
// names that code in the Descritor.
TEST_F(PrecatoriosTest, ModoDeGrupoCobreAsEntidadesDoCodigo)
{
    // Entity 2 is given the code 6291 that entity 1 reports under, while entity 3 gets 7000 and so
    // falls outside the group.
    grupoPorCodigo();
    conexao().execute("UPDATE TABEMPRESA SET CODAUDESP = 6291 WHERE EMPRESA = 2");
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (3, 'AUTARQUIA', 7000)");
    divida({.pkdiv = 1, .empresa = 1, .ndiv = 1});
    divida({.pkdiv = 2, .empresa = 2, .ndiv = 2});
    divida({.pkdiv = 3, .empresa = 3, .ndiv = 3});
    // The request names entity 2, yet two debts are expected, because entity 1 shares its code.
    // The same data serve both packages.
    for (const auto& [pacote, nome] : {std::pair{0, Isolado}, std::pair{1, Conjunto}}) {
        tela = {};
        executa(Pedido(pacote, "2"));
        ASSERT_EQ(dialogos(), std::vector<std::string>{Sucesso}) << tela.textoMemo();
        EXPECT_EQ(xml(nome).texto("prec:Descritor/gen:Entidade"), "6291") << nome;
        EXPECT_EQ(precatorios(nome, "NumAcao").size(), 2u) << nome;
        const std::vector<std::string> l = linhas();
        // Debt numbers were set equal to entity numbers, so these lines show which entities got
        // in: 2 is present and 3 is not.
        EXPECT_NE(std::find(l.begin(), l.end(), "Número Dívida KOVA: 000002/2019"), l.end());
        EXPECT_EQ(std::find(l.begin(), l.end(), "Número Dívida KOVA: 000003/2019"), l.end());
    }
}

}  // namespace
}  // namespace audesp::teste
