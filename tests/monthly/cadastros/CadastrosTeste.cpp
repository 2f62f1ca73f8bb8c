/*
 * Runs the registrations step against the test database and reads back the XML it wrote, so that
 * tests can assert on the document. A test fills the tables through insere, lancaNoDiario and the
 * cadastra helpers, calls gera, opens the result with le and then finds its nodes with itens,
 * unico and em. The reenvio flag given to le must be the one given to gera, since it takes part in
 * the file name. Rows are tied together only by the literal keys repeated in them, so a key
 * changed in one insert has to be changed in the others.
 */
#include "CadastrosTeste.h"
#include "support/Arquivos.h"

#include "DemoCadastros.h"
#include "common/Charset.h"
#include "monthly/cadastros/CadastrosContabeis.h"

namespace audesp::teste {

void CadastrosTeste::SetUp()
{
    // The base set-up comes first so that the rules and the clock below are applied on top of it.
    MensalTeste::SetUp();
    // The test keeps the same object through regras, so a set filled after SetUp, such as
    // gruposRecusados = {"999"}, is still seen when gera runs.
    mensais().Verificacoes = regras;
    // A fixed clock keeps the creation date from depending on the day the suite runs.
    sessao().Relogio = [] { return DateTime{Date(2022, 6, 10), Time()}; };
}

// Each call builds its own CadastrosContabeis, so a test can change pedido, apurado or the tables
// and call it again. What carries over between two calls is held by the fixture and the database.
void CadastrosTeste::gera(bool reenvio) { CadastrosContabeis().cadastros(mensais(), contexto(), reenvio); }

// The "2022" is a literal and does not follow the exercise under test: a test that sets
// apurado.exercicio to 2021 still finds its document under this name. Package and month do come
// from pedido.
std::filesystem::path CadastrosTeste::arquivo(bool reenvio) const
{
    return pastaXml() / NomeArquivoCadastros(pedido.textoPacote, "2022", pedido.mes, pedido.textoMes, reenvio);
}

// The nodes that itens and unico return belong to the parsed document, so the caller has to hold
// the returned reader in a variable for as long as it uses them.
std::unique_ptr<LeituraXml> CadastrosTeste::le(bool reenvio) const
{
    // ADD_FAILURE does not leave the function; it puts the expected path in the test output before
    // the read below is tried.
    if (!std::filesystem::exists(arquivo(reenvio))) ADD_FAILURE() << "documento não gravado: " << arquivo(reenvio);
    return std::make_unique<LeituraXml>(DocumentoGravado(arquivo(reenvio)));
}

std::vector<xmlNode*> CadastrosTeste::itens(const LeituraXml& documento, const std::string& tag)
{
    std::vector<xmlNode*> lista;
    // Only direct children of the list are compared. A document without "ListaCadastros" gives an
    // empty result, the same as a list without the tag.
    if (const xmlNode* cadastros = documento.caminho("ListaCadastros"))
        for (xmlNode* item : LeituraXml::filhos(cadastros))
            if (LeituraXml::nome(item) == tag) lista.push_back(item);
    return lista;
}

// The null returned after a failure may go straight to em, which reads it as an absent node. A
// test that uses the node in another way has to stop on null first.
xmlNode* CadastrosTeste::unico(const LeituraXml& documento, const std::string& tag)
{
    const auto lista = itens(documento, tag);
    if (lista.size() != 1) {
        ADD_FAILURE() << lista.size() << " itens " << tag;
        return nullptr;
    }
    return lista[0];
}

// Takes one part of the path per turn. For "Numero/gen:Ano" the slash is at 6, so the first turn
// moves to the child "Numero" and sets inicio to 7; the second finds no slash, takes "gen:Ano" up
// to the end and leaves the loop. A missing child makes the node null, and the marker is returned.
std::string CadastrosTeste::em(const xmlNode* no, const std::string& caminho)
{
    // Differs from the text of an empty element: the contract coded "/22" expects an empty number,
    // not this marker.
    const std::string ausente = "(ausente)";
    std::size_t inicio = 0;
    while (no != nullptr) {
        const auto barra = caminho.find('/', inicio);
        const std::string parte =
            caminho.substr(inicio, barra == std::string::npos ? std::string::npos : barra - inicio);
        // An attribute ends the walk at once, so whatever follows it in the path is not read. The
        // + 1 skips the '@', and xmlGetProp returns a copy that the caller must free, which is why
        // an owning pointer takes it.
        if (!parte.empty() && parte[0] == '@') {
            const XmlCharPtr valor(xmlGetProp(no, reinterpret_cast<const xmlChar*>(parte.c_str() + 1)));
            return valor ? reinterpret_cast<const char*>(valor.get()) : ausente;
        }
        // An empty part stays on the same node, so an empty path reads the text of the node passed
        // in.
        if (!parte.empty()) no = LeituraXml::filho(no, parte);
        if (barra == std::string::npos) break;
        inicio = barra + 1;
    }
    return no == nullptr ? ausente : LeituraXml::texto(no);
}

void CadastrosTeste::insere(const std::string& tabela, const db::Params& valores)
{
    demo::Insere(conexao(), tabela, valores);
}

// The defaults go in first and detalhe is set over them, so a detail can add a column or replace
// one. Passing BALCO "812310100", for instance, moves the entry from the bank account to a
// contract account.
void CadastrosTeste::lancaNoDiario(const Date& data, const db::Params& detalhe, int ug)
{
    db::Params p{
        {"SEQUENCIA", std::int64_t{-1}},     {"UG", std::int64_t{ug}}, {"IE", std::int64_t{5}}, {"DATAE", data},
        {"BALCO", std::string("111110200")}, {"DEBIT", Decimal(100)},  {"CREDI", Decimal(0)}};
    for (const auto& [nome, valor] : detalhe.items()) p.set(nome, valor);
    insere("CONDIA_TCE", p);
}

// The rows share PODER 02, ORGAO 01 and, below the organ, UNIDADE 01 and CODLO 020101. Commitments
// refer to the sheet by FICHA 10, so a test that inserts one in DESPES calls this first.
void CadastrosTeste::cadastraFicha()
{
    insere("TABORGAO", {{"PODER", std::string("02")},
                        {"ORGAO", std::string("01")},
                        {"NOME", std::string("GABINETE")},
                        {"CODAUDESP", std::int64_t{2}}});
    insere("TABUNIDADE", {{"PK_TABUNIDADE", std::int64_t{-1}},
                          {"PODER", std::string("02")},
                          {"ORGAO", std::string("01")},
                          {"UNIDADE", std::string("01")},
                          {"CODLO", std::string("020101")},
                          {"NOME", std::string("GABINETE DO PREFEITO")},
                          {"CODAUDESP", std::int64_t{3}}});
    insere("DESDIS", {{"PK_DESDIS", std::int64_t{-1}},
                      {"FICHA", std::int64_t{10}},
                      {"EMPRESA", std::int64_t{1}},
                      {"EXTRA", std::string("N")},
                      {"PODER", std::string("02")},
                      {"ORGAO", std::string("01")},
                      {"UNIDADE", std::string("01")},
                      {"CODLO", std::string("020101")}});
}

// Calls cadastraFicha itself, so a test using this one must not call that too, or the same rows
// are inserted twice. Supplier 501 serves the contract, the commitment and the agreement, and link
// group 220 serves both the diary and the agreement.
void CadastrosTeste::cadastraUmDeCada()
{
    cadastraFicha();
    const Date maio(2022, 5, 10);
    insere("VINCODIGO", {{"VINGRUPO", std::string("220")},
                         {"VINCODIGO", std::string("001")},
                         {"VINCODIGONOME", std::string("ENSINO FUNDAMENTAL")},
                         {"DETALHA_AUDESP", std::string("0001")}});
    // The link row alone is not enough: a link without a diary entry is left out of the normal
    // document.
    lancaNoDiario(maio, {{"VINGRUPO", std::string("220")}, {"VINCODIGO", std::string("001")}});
    insere("DESCON", {{"CONTA", std::string("2001-5")},
                      {"BANCO", std::string("001")},
                      {"AGENCIA", std::string("0123")},
                      {"BALCO", std::string("1112")},
                      {"RECUR", std::string("MOVIMENTO")},
                      {"EMPRESA", std::int64_t{1}}});
    lancaNoDiario(maio, {{"CONTA", std::string("2001-5")}});
    insere("DESFOR", {{"CODIF", std::int64_t{501}},
                      {"CODTIP", std::string("01")},
                      {"INSMF", std::string("12.345.678/0001-95")},
                      {"NOME", std::string("PAPELARIA CENTRAL LTDA")},
                      {"ENDER", std::string("RUA DAS FLORES")},
                      {"NUMERO", std::string("100")},
                      {"BAIRRO", std::string("CENTRO")},
                      {"CEPCI", std::string("CAMPINAS")},
                      {"UF", std::string("SP")},
                      {"CEP", std::string("13010-000")}});
    // Has no INSMF and no address, which puts a supplier without a tax number beside the CNPJ of
    // 501.
    insere("DESFOR", {{"CODIF", std::int64_t{502}},
                      {"CODTIP", std::string("05")},
                      {"NOME", std::string("FUNDO MUNICIPAL DE SAUDE")}});
    lancaNoDiario(maio, {{"CODIF", std::int64_t{501}}});
    lancaNoDiario(maio, {{"CODIF", std::int64_t{502}}});
    insere("CONTRATOS", {{"CODIGO", std::string("0012/22")},
                         {"ANO", std::string("2022")},
                         {"EMPRESA", std::int64_t{1}},
                         {"CODIF", std::int64_t{501}},
                         {"TIPOCO", std::string("1")},
                         {"MODALI", std::string("DISPENSA")},
                         {"OBJETO", std::string("MATERIAL DE ESCRITÓRIO")},
                         {"VALCON", Decimal::parse("2500.5")},
                         {"DTASSI", Date(2022, 5, 2)},
                         {"VIGENF", Date(2022, 12, 31)}});
    // BALCO has to be replaced here, because a contract is taken by its first entry in a contract
    // account; one in 712310100, for example, does not bring it in.
    lancaNoDiario(maio, {{"CONTRATO", std::string("0012/22")}, {"BALCO", std::string("812310100")}});
    insere("DESPES", {{"PKEMP", std::int64_t{1}},
                      {"FICHA", std::int64_t{10}},
                      {"NEMPG", std::string("15")},
                      {"TPEM", std::string("OR")},
                      {"DATAE", Date(2022, 5, 12)},
                      {"VADEM", Decimal(300)},
                      {"CODIF", std::int64_t{501}},
                      {"CONTRATO", std::string("0012/22")},
                      {"PRODU", std::string("AQUISIÇÃO DE MATERIAL DE ESCRITÓRIO")}});
    insere("CADCONV", {{"CONVENIO", std::string("CV1")},
                       {"NUMCONV", std::string("7/2022")},
                       {"ANO", std::string("2022")},
                       {"EMPRESA", std::int64_t{1}},
                       {"TIPO", std::string("1")},
                       {"DATA", Date(2022, 5, 3)},
                       {"DTVENC", Date(2023, 5, 2)},
                       {"VINGRUPO", std::string("220")},
                       {"LEGISLACAOTIPO", std::string("1")},
                       {"LEGISLACAONUM", std::string("100/2021")},
                       {"PROCESSO", std::string("5/2022")},
                       {"ESPECIF", std::string("TRANSPORTE ESCOLAR RURAL")},
                       {"VALOR", Decimal(1000)},
                       {"CODIF", std::int64_t{501}},
                       {"CODIF_CONC", std::int64_t{501}}});
    // The agreement gets no diary entry; this receipt of 3 May is the movement that names CV1.
    insere("RECEIT", {{"NLANC", std::int64_t{1}},
                      {"DTLAN", Date(2022, 5, 3)},
                      {"VAREC", Decimal(10)},
                      {"CONVENIO", std::string("CV1")}});
    insere("CADCONVADITAMENTO", {{"CONVENIO", std::string("CV1")},
                                 {"TERMO", std::string("01")},
                                 {"DTLAN", Date(2022, 5, 20)},
                                 {"DESCRICAO", std::string("PRORROGAÇÃO DO PRAZO")},
                                 {"VALOR", Decimal(0)}});
    // Both amendments have TERMO 01 and are tied to their parent by its code, here 0012/22 and
    // above CV1.
    insere("CONTRATOSADITAMENTO", {{"CODIGO", std::string("A1")},
                                   {"CONTRATO", std::string("0012/22")},
                                   {"TERMO", std::string("01")},
                                   {"DTLAN", Date(2022, 5, 21)},
                                   {"DESCRICAO", std::string("ACRÉSCIMO DE 10%")},
                                   {"VALOR", Decimal(250)}});
}

}  // namespace audesp::teste
