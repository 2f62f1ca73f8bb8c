/*
 * Prepares a run with one part ticked and turns what it leaves behind into plain strings that a
 * test can compare. The part given to the constructor decides which box SetUp leaves ticked and
 * which "_Parte" file itensDoDocumento opens, so the two stay in step. Accounts, client switches
 * and postings go straight into the test database and must be in place before executaMes.
 * Afterwards the document, the file list and the memo can be read.
 */
#include "ContaCorrenteDetalhadaTeste.h"

#include <algorithm>

namespace audesp::teste {

namespace {

// Walks the element depth first and appends to the one shared string: its attributes first, then
// its text if it is a leaf, otherwise its children. With the path "A", <A T="1"><B>2</B></A> gives
// "A@T=1 A/B=2". Text that stands beside child elements is not written.
void acrescentaNos(const xmlNode* no, const std::string& caminho, std::string& saida)
{
    const auto escreve = [&](const std::string& chave, const std::string& valor) {
        saida += (saida.empty() ? "" : " ") + chave + "=" + valor;
    };
    // Attributes bound to a namespace, such as xsi:type, are passed over and never reach the
    // compared string.
    for (const xmlAttr* a = no->properties; a != nullptr; a = a->next)
        if (a->ns == nullptr) {
            const std::string nome = reinterpret_cast<const char*>(a->name);
            escreve(caminho + "@" + nome, LeituraXml::atributo(no, nome));
        }
    const auto filhos = LeituraXml::filhos(no);
    if (filhos.empty()) {
        escreve(caminho, LeituraXml::texto(no));
        return;
    }
    for (const xmlNode* filho : filhos) acrescentaNos(filho, caminho + "/" + LeituraXml::nome(filho), saida);
}

}  // namespace

const std::string ContaCorrenteDetalhadaTeste::Iguais(97, '=');
const std::string ContaCorrenteDetalhadaTeste::Hifens(97, '-');

std::vector<std::pair<std::string, db::Value>> detalhesDoEmpenho()
{
    // CODLO 010101 joins the PODER, ORGAO and UNIDADE (01, 01, 01) that
    // cadastraUnidadeOrcamentaria inserts, so change them together. Every value is text except
    // DATA_XML, which is a Date.
    return {{"CODLO", std::string("010101")},       {"CDFUNCAO", std::string("10")},
            {"CDSUBFUNCAO", std::string("301")},    {"CDPROGRAMA", std::string("0010")},
            {"CDPROJATIV", std::string("2001")},    {"CDCATEC", std::string("3.3.90.30.00")},
            {"FONGRUPO", std::string("005")},       {"VINGRUPO", std::string("220")},
            {"VINCODIGO_DET", std::string("0001")}, {"NDOC", std::string("15")},
            {"ANO_DOC", std::string("2022")},       {"TPEM_NDOC", std::string("1")},
            {"FORN_TIPO", std::string("1")},        {"FORN_IDENT", std::string("11111111000191")},
            {"REGIMEDESPESA", std::string("1")},    {"LICIT", std::string("1")},
            {"NUMLIC", std::string("3/2022")},      {"DATA_XML", Date(2022, 5, 2)}};
}

std::vector<std::string> ordenadas(std::vector<std::string> linhas)
{
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

void ContaCorrenteDetalhadaTeste::SetUp()
{
    ContaCorrenteTeste::SetUp();
    // The base SetUp ticks all seven boxes, so this loop has to follow it to untick the other six.
    for (int parte = 1; parte <= 7; ++parte) marcaParte(parte, parte == parte_);
}

void ContaCorrenteDetalhadaTeste::cadastraConta(const std::string& balco, const std::string& dc,
                                                const std::string& especific)
{
    conexao().execute(
        "INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, D_C, ESPECIFIC, INVERTE_SALDO, TIPO) VALUES "
        "(-1, :BALCO, 'CONTA DE TESTE', :DC, :ESPECIFIC, 'N', 'A')",
        db::Params{{"BALCO", balco}, {"DC", dc}, {"ESPECIFIC", especific}});
}

void ContaCorrenteDetalhadaTeste::cadastraUnidadeOrcamentaria()
{
    conexao().execute("INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('01', '01', 'GABINETE', 10101)");
    conexao().execute("INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODAUDESP) VALUES "
                      "(-1, '01', '01', '01', 'ADMINISTRAÇÃO', 1010101)");
}

void ContaCorrenteDetalhadaTeste::chavesDoCliente(std::initializer_list<std::pair<const char*, const char*>> chaves)
{
    // A column name cannot be a bound parameter, so it is joined into the statement; the value is
    // bound as text. There is no WHERE, so every row of CADCLI changes.
    for (const auto& [coluna, valor] : chaves)
        conexao().execute("UPDATE CADCLI SET " + std::string(coluna) + " = :V", db::Params{{"V", std::string(valor)}});
    dm().QrCliente.close();  // the run reads the client record anew
}

std::string ContaCorrenteDetalhadaTeste::posta(const Postagem& p)
{
    // The number is drawn before the insert, not left as -1, so that the caller gets back the
    // SEQUENCIA sent with this row.
    const std::string sequencia = std::to_string(conta("SELECT GEN_ID(GEN_CONDIA_TCE, 1) FROM RDB$DATABASE"));
    std::string colunas = "SEQUENCIA, UG, IE, EVENTO, GRUPO, DISCRI, DATAE, BALCO, DEBIT, CREDI";
    std::string valores = ":SEQUENCIA, :UG, :IE, :EVENTO, '1', 'LANÇAMENTO DE TESTE', :DATAE, :BALCO, :DEBIT, :CREDI";
    db::Params params{{"SEQUENCIA", StrToInt64(sequencia)},
                      {"UG", std::int64_t{p.ug}},
                      {"IE", std::int64_t{p.ie}},
                      {"EVENTO", p.evento},
                      {"DATAE", p.data},
                      {"BALCO", p.balco},
                      {"DEBIT", Decimal::parse(p.debito)},
                      {"CREDI", Decimal::parse(p.credito)}};
    // Both lists grow together, so column and placeholder keep the same position: NDOC adds ",
    // NDOC" to one and ", :NDOC" to the other. A detail must not repeat one of the fixed columns
    // above, since an INSERT cannot name a column twice.
    for (const auto& [coluna, valor] : p.detalhes) {
        colunas += ", " + coluna;
        valores += ", :" + coluna;
        params.set(coluna, valor);
    }
    conexao().execute("INSERT INTO CONDIA_TCE (" + colunas + ") VALUES (" + valores + ")", params);
    return sequencia;
}

void ContaCorrenteDetalhadaTeste::executaMes(int numero)
{
    mes(numero);
    executa();
}

std::vector<std::string> ContaCorrenteDetalhadaTeste::itensDoDocumento(const std::string& lista)
{
    const LeituraXml xml(documento("_Parte" + std::to_string(parte_)));
    std::vector<std::string> saida;
    // The nodes belong to `xml`, so they are turned into strings while it is still alive.
    for (const xmlNode* item : itens(xml, lista)) saida.push_back(caminhosDoItem(item));
    return saida;
}

std::string ContaCorrenteDetalhadaTeste::linhaDaLista(const std::string& descricao) const
{
    std::string achada;
    // The added space keeps a description from matching a longer word that starts the same way.
    // Later matches overwrite earlier ones, and no match gives an empty string.
    for (const std::string& linha : lista())
        if (linha.rfind(descricao + " ", 0) == 0) achada = linha;
    return achada;
}

std::vector<std::string> ContaCorrenteDetalhadaTeste::memoDesde(const std::string& marca) const
{
    const std::vector<std::string>& memo = tela.memo();
    // When no line holds the text, the search ends at memo.end() and the result is an empty
    // vector.
    const auto inicio = std::find_if(memo.begin(), memo.end(),
                                     [&](const std::string& linha) { return linha.find(marca) != std::string::npos; });
    return {inicio, memo.end()};
}

std::string movimentoContabil(const std::string& saldoInicial, const std::string& natInicial,
                              const std::string& credito, const std::string& debito, const std::string& saldoFinal,
                              const std::string& natFinal)
{
    return "MovimentoContabil/SaldoInicial=" + saldoInicial + " MovimentoContabil/NatInicial=" + natInicial +
           " MovimentoContabil/MovimentoCredito=" + credito + " MovimentoContabil/MovimentoDebito=" + debito +
           " MovimentoContabil/SaldoFinal=" + saldoFinal + " MovimentoContabil/NatFinal=" + natFinal;
}

std::string caminhosDoItem(const xmlNode* item)
{
    std::string saida;
    // Starting at the children keeps the item's own name and attributes out, so the paths are
    // relative to the item.
    for (const xmlNode* filho : LeituraXml::filhos(item)) acrescentaNos(filho, LeituraXml::nome(filho), saida);
    return saida;
}

}  // namespace audesp::teste
