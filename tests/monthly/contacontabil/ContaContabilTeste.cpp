/*
 * Prepares the database for trial-balance runs and reads the result back in a form that tests can
 * compare. SetUp loads the chart of accounts, fixes the clock and plugs in the program's own step;
 * lancamento, diarioDeMaio and linhaDoBalancete then add the data. gera runs the month, and
 * leitura, itens and contas work from the file it wrote, while linha and dialogosComTitulo look at
 * what the run showed on screen. The request in pedido is shared by the run and by the file name
 * that arquivo expects.
 */
#include "monthly/contacontabil/ContaContabilTeste.h"

#include <memory>
#include <tuple>

#include "common/Charset.h"
#include "monthly/EtapasDoPrograma.h"
#include "monthly/contacontabil/GeracaoContasContabeis.h"
#include "support/PastaTemporaria.h"

namespace audesp::teste {

namespace {

struct ContaDoPlano {
    const char* balco;
    const char* tipo;
    const char* natureza;  // empty: NULL
    int nivel;             // its own level of the mask 9.9.9.99.99.99
};

// Four analytic accounts (bank, payroll payable, salaries, transfers received) with their levels, and
// a control account of class 7 without a registered nature.
const ContaDoPlano Plano[] = {
    {"100000000", "S", "D", 1}, {"110000000", "S", "D", 2}, {"111000000", "S", "D", 3}, {"111110000", "S", "D", 4},
    {"111110100", "S", "D", 5}, {"111110101", "A", "D", 6}, {"200000000", "S", "C", 1}, {"210000000", "S", "C", 2},
    {"211000000", "S", "C", 3}, {"211110000", "S", "C", 4}, {"211110100", "A", "C", 5}, {"300000000", "S", "D", 1},
    {"310000000", "S", "D", 2}, {"311000000", "S", "D", 3}, {"311110000", "S", "D", 4}, {"311110100", "A", "D", 5},
    {"400000000", "S", "C", 1}, {"450000000", "S", "C", 2}, {"451000000", "S", "C", 3}, {"451100000", "S", "C", 4},
    {"451100100", "A", "C", 5}, {"700000000", "S", "", 1},  {"711000000", "S", "", 3},  {"711110100", "A", "", 5},
};

// Empty text stands for a database NULL, which lets the tables and default arguments here stay
// plain strings.
db::Value nulo(const std::string& texto) { return texto.empty() ? db::Value{} : db::Value{texto}; }

}  // namespace

void ContaContabilTeste::SetUp()
{
    MensalTeste::SetUp();
    // A fixed clock keeps results that depend on today's date the same on every run.
    sessao().Relogio = [] { return DateTime{Date(2022, 6, 10), Time(9, 0, 0)}; };
    // Digits covered by each level of the mask, added up from 1, 1, 1, 2, 2 and 2.
    constexpr std::size_t prefixos[] = {1, 2, 3, 5, 7, 9};
    for (const ContaDoPlano& c : Plano) {
        const std::string balco = c.balco;
        db::Params p{{"BALCO", balco}, {"TIPO", std::string(c.tipo)}, {"DC", nulo(c.natureza)}};
        for (int n = 1; n <= 6; ++n) {
            const std::size_t digitos = prefixos[n - 1];
            // Each level column holds the ancestor's code padded with zeros to nine digits: for
            // 111110101, N4 is 111110000 and N5 is 111110100. Levels below the account's own are
            // NULL, so 111000000 fills N1 to N3.
            p.set("N" + std::to_string(n),
                  n <= c.nivel ? db::Value{balco.substr(0, digitos) + std::string(9 - digitos, '0')} : db::Value{});
        }
        conexao().execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, TIPO, D_C, N1, N2, N3, N4, N5, N6) "
                          "VALUES (-1, :BALCO, 'CONTA ' || :BALCO, :TIPO, :DC, :N1, :N2, :N3, :N4, :N5, :N6)",
                          p);
    }
    TdmMensais& m = mensais();
    // Runs of this document go through the program's real step.
    m.Etapas.usa(DocumentoMensal::ContaContabil, EtapasDoPrograma());
}

// Writes two rows with the same value, one debiting the first account and one crediting the
// second, which keeps the diary balanced whatever the caller passes. An empty evento is stored as
// NULL.
void ContaContabilTeste::lancamento(int ug, int ie, const Date& data, const std::string& debito,
                                    const std::string& credito, const std::string& valor, const std::string& evento)
{
    const Decimal v = Decimal::parse(valor);
    for (const auto& [balco, deb, cred] : {std::tuple{debito, v, Decimal()}, std::tuple{credito, Decimal(), v}})
        conexao().execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, EVENTO, DATAE, BALCO, DEBIT, CREDI) VALUES (-1, "
                          ":UG, :IE, :EVENTO, :DATAE, :BALCO, :DEBIT, :CREDI)",
                          db::Params{{"UG", std::int64_t{ug}},
                                     {"IE", std::int64_t{ie}},
                                     {"EVENTO", nulo(evento)},
                                     {"DATAE", data},
                                     {"BALCO", balco},
                                     {"DEBIT", deb},
                                     {"CREDI", cred}});
}

// For entity 1 this leaves 111110101 with 1000 - 250 + 400 = 1150 debit, 211110100 with 1000 + 300
// - 250 = 1050 credit, 311110100 with 300 debit and 451100100 with 400 credit, so both sides total
// 1450.
void ContaContabilTeste::diarioDeMaio()
{
    lancamento(1, 1, Date(2022, 1, 1), "111110101", "211110100", "1000.00");
    lancamento(1, 5, Date(2022, 5, 10), "311110100", "211110100", "300.00");
    lancamento(1, 5, Date(2022, 5, 20), "211110100", "111110101", "250.00");
    lancamento(1, 5, Date(2022, 5, 25), "111110101", "451100100", "400.00");
    // Same accounts and day as an entry of entity 1, told apart by the entity alone: if the two
    // were mixed, 311110100 would show 377 instead of 300.
    lancamento(2, 5, Date(2022, 5, 10), "311110100", "211110100", "77.00");
}

// The credit comes before the debit in the arguments, unlike in lancamento. The values are stored
// as given, with no check that the final balance follows from the others.
void ContaContabilTeste::linhaDoBalancete(int mes, int ug, const std::string& balco, const std::string& saldoInicial,
                                          const std::string& credito, const std::string& debito,
                                          const std::string& saldoFinal, const std::string& isf)
{
    conexao().execute("INSERT INTO CONPLA_TCE_MES (PK_CONPLA_TCE_MES, MES, UG, BALCO, SALDO_INICIAL, CREDI, DEBIT, "
                      "SALDO_FINAL, ISF) VALUES (-1, :MES, :UG, :BALCO, :SI, :CR, :DB, :SF, :ISF)",
                      db::Params{{"MES", std::int64_t{mes}},
                                 {"UG", std::int64_t{ug}},
                                 {"BALCO", balco},
                                 {"SI", Decimal::parse(saldoInicial)},
                                 {"CR", Decimal::parse(credito)},
                                 {"DB", Decimal::parse(debito)},
                                 {"SF", Decimal::parse(saldoFinal)},
                                 {"ISF", isf}});
}

void ContaContabilTeste::gera()
{
    marca({DocumentoMensal::ContaContabil});
    mensais().GerarXML(pedido);
}

// Has to equal the name the run writes, because gerado() only looks for this path: a difference in
// any part reads as a document that was not generated.
std::filesystem::path ContaContabilTeste::arquivo()
{
    return pastaXml() / (pedido.textoPacote + "_2022_" + MesComDoisDigitos(contexto()) + "_" + pedido.textoMes +
                         "_CONTA-CONTABIL_A.XML");
}

// A missing file turns into a root without children, so itens() and contas() return empty lists
// instead of failing. Use gerado() to tell that apart from a document without items.
LeituraXml ContaContabilTeste::leitura()
{
    // The file is in Windows-1252 (the banner has accented letters); the reader takes UTF-8.
    return LeituraXml(gerado() ? win1252ToUtf8(PastaTemporaria::le(arquivo())) : std::string("<vazio/>"));
}

std::vector<std::string> ContaContabilTeste::itens()
{
    // Kept in a local for the whole loop, since the nodes visited below belong to this document.
    const LeituraXml xml = leitura();
    std::vector<std::string> lista;
    for (const xmlNode* item : LeituraXml::filhos(xml.raiz())) {
        if (LeituraXml::nome(item) != "MovimentoMensal") continue;
        const xmlNode* codigo = LeituraXml::filho(item, "CodigoContabil");
        const xmlNode* movimento = LeituraXml::filho(item, "MovimentoContabil");
        // An item lacking either part still takes a place in the list, so the comparison fails
        // visibly instead of the item being skipped.
        if (!codigo || !movimento) {
            lista.push_back("item incompleto");
            continue;
        }
        std::string texto;
        for (const xmlNode* e : LeituraXml::filhos(codigo)) texto += LeituraXml::texto(e) + "|";
        for (const xmlNode* e : LeituraXml::filhos(movimento)) texto += LeituraXml::texto(e) + "|";
        // Drops the separator left after the last value.
        texto.pop_back();
        lista.push_back(texto);
    }
    return lista;
}

// Takes the text before the first separator. The marker of an incomplete item has none, so it
// comes through whole.
std::vector<std::string> ContaContabilTeste::contas()
{
    std::vector<std::string> lista;
    for (const std::string& item : itens()) lista.push_back(item.substr(0, item.find('|')));
    return lista;
}

// The description must match exactly, and the first matching row is returned.
const LinhaArquivo* ContaContabilTeste::linha(const std::string& descricao) const
{
    for (const LinhaArquivo& l : tela.linhas())
        if (l.descricao == descricao) return &l;
    return nullptr;
}

// Returns copies in the order in which the dialogs were shown; the caption must match exactly.
std::vector<TelaGravada::Dialogo> ContaContabilTeste::dialogosComTitulo(const std::string& titulo) const
{
    std::vector<TelaGravada::Dialogo> lista;
    for (const auto& d : tela.dialogos)
        if (d.titulo == titulo) lista.push_back(d);
    return lista;
}

}  // namespace audesp::teste
