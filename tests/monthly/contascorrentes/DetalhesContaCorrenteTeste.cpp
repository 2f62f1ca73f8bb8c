/*
 * Writes the chart, budget and diary rows a current-account test needs, and reads back what the
 * run left in the tables, the document, the memo and the file list. Results are flattened into
 * strings so that a test can compare them whole in one assertion. A test first ticks its part and
 * writes its rows, then calls gera, then reads. The ticked part is remembered, because the name of
 * the document to open depends on it.
 */
#include "DetalhesContaCorrenteTeste.h"

#include "common/Texto.h"
#include "dbclient/FieldConvert.h"

namespace audesp::teste {

void DetalhesContaCorrenteTeste::parte(int numero)
{
    // Sets every part explicitly, on or off, so a second call moves the tick instead of adding
    // another.
    for (int n = 1; n <= 7; ++n) marcaParte(n, n == numero);
    parteMarcada = numero;
}

void DetalhesContaCorrenteTeste::conta(const std::string& balco, const std::string& dc, const std::string& especific)
{
    conexao().execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, D_C, ESPECIFIC, INVERTE_SALDO, TIPO) "
                      "VALUES (-1, :BALCO, 'CONTA', :DC, :ESPECIFIC, 'N', 'A')",
                      db::Params{{"BALCO", balco}, {"DC", dc}, {"ESPECIFIC", especific}});
}

void DetalhesContaCorrenteTeste::lanca(const Movimento& m)
{
    // The column list and the placeholder list grow in step, and a detail's column name doubles as
    // its parameter name: UO adds ", UO" to one and ", :UO" to the other. A detail must therefore
    // not repeat a column already listed here.
    std::string colunas = "SEQUENCIA, UG, IE, EVENTO, GRUPO, DISCRI, DATAE, BALCO, DEBIT, CREDI";
    std::string valores = "-1, :UG, :IE, '1.01.01', '1', 'LANÇAMENTO DE TESTE', :DATAE, :BALCO, :DEBIT, :CREDI";
    // Amounts travel as text and are parsed to Decimal, so 50.25 reaches the table without binary
    // rounding.
    db::Params p{{"UG", std::int64_t{m.ug}}, {"IE", std::int64_t{m.ie}},          {"DATAE", m.data},
                 {"BALCO", m.balco},         {"DEBIT", Decimal::parse(m.debito)}, {"CREDI", Decimal::parse(m.credito)}};
    for (const auto& [coluna, valor] : m.detalhes) {
        colunas += ", " + coluna;
        valores += ", :" + coluna;
        p.set(coluna, valor);
    }
    conexao().execute("INSERT INTO CONDIA_TCE (" + colunas + ") VALUES (" + valores + ")", p);
}

void DetalhesContaCorrenteTeste::estruturaOrcamentaria()
{
    conexao().execute("INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('01', '01', 'GABINETE', 10101)");
    conexao().execute("INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODLO, CODAUDESP) VALUES "
                      "(1, '01', '01', '01', 'ADMINISTRAÇÃO', '0101010', 1010101)");
}

void DetalhesContaCorrenteTeste::categorias(std::initializer_list<std::pair<const char*, const char*>> lista)
{
    for (const auto& [catec, tipo] : lista)
        plano().execute(
            "INSERT INTO TABCATEC (CATEC, TIPO, PERMITE_RESTOS, UF, ANO) VALUES (:C, :T, 'N', 'SP', '2022')",
            db::Params{{"C", std::string(catec)}, {"T", std::string(tipo)}});
    plano().close();
}

void DetalhesContaCorrenteTeste::gera() { executa(); }

std::vector<std::string> DetalhesContaCorrenteTeste::gravadas(const std::string& tabela, const std::string& colunas)
{
    // Table and column names go into the statement as they are; the month alone is a parameter.
    // The year is fixed at 2022, so rows of another year do not show up.
    const std::vector<std::string> nomes = Divide(colunas, ';');
    std::string lista;
    for (const std::string& nome : nomes) lista += (lista.empty() ? "" : ", ") + nome;
    const db::QueryResult r =
        conexao().query("SELECT " + lista + " FROM " + tabela + " WHERE MES = :MES AND EXERC = '2022' ORDER BY CODIGO",
                        db::Params{{"MES", MesComDoisDigitos(contexto())}});
    std::vector<std::string> saida;
    for (const auto& linha : r.rows) {
        std::string texto;
        for (std::size_t i = 0; i < linha.size(); ++i) {
            // Tests the index and not the text, so an empty first column keeps its separator: ""
            // and "A" give "|A".
            if (i) texto += "|";
            const auto* d = std::get_if<Decimal>(&linha[i]);
            // The null test comes first, which keeps NULL distinguishable from an empty text. A
            // Decimal of 1 prints as 1.00.
            texto += db::isNull(linha[i]) ? "<nulo>" : d ? d->toString(2) : db::FieldConvert::toText(linha[i]);
        }
        saida.push_back(texto);
    }
    return saida;
}

std::vector<std::string> DetalhesContaCorrenteTeste::itensDoDocumento(const std::string& lista)
{
    // With no part ticked through parte the suffix is empty; after parte(3) it is "_Parte3".
    const std::string sufixo = parteMarcada ? "_Parte" + std::to_string(parteMarcada) : std::string();
    LeituraXml xml(documento(sufixo));
    std::vector<std::string> saida;
    // The nodes belong to the parsed document, which ends with this method, so they are copied out
    // as text.
    for (const xmlNode* item : itens(xml, lista)) saida.push_back(arvore(item));
    return saida;
}

std::vector<std::string> DetalhesContaCorrenteTeste::linhasDoMemo(const std::string& inicio) const
{
    std::vector<std::string> saida;
    for (const std::string& linha : tela.memo())
        if (linha.rfind(inicio, 0) == 0) saida.push_back(linha);
    return saida;
}

std::string DetalhesContaCorrenteTeste::estadoNaLista(const std::string& descricao) const
{
    for (const LinhaArquivo& l : tela.linhas())
        if (l.descricao == descricao) return std::to_string(static_cast<int>(l.status));
    return "ausente";
}

std::vector<std::string> DetalhesContaCorrenteTeste::controles()
{
    std::vector<std::string> saida;
    for (const auto& linha : conexao().query("SELECT SEQUENCIA FROM CONDIA_TCE ORDER BY SEQUENCIA").rows)
        saida.push_back(db::FieldConvert::toText(linha[0]));
    return saida;
}

std::string arvore(const xmlNode* no)
{
    std::string saida = LeituraXml::nome(no);
    std::string atributos;
    // Attributes are printed in the order the document holds them, so expected strings depend on
    // that order.
    for (const xmlAttr* a = no->properties; a != nullptr; a = a->next)
        atributos += (atributos.empty() ? "" : " ") + std::string(reinterpret_cast<const char*>(a->name)) + "=" +
                     LeituraXml::atributo(no, reinterpret_cast<const char*>(a->name));
    if (!atributos.empty()) saida += "{" + atributos + "}";
    const std::vector<xmlNode*> filhos = LeituraXml::filhos(no);
    // An element without child elements ends here, after its attributes: a{x=1}=2. With children b
    // and c it would read a{x=1}[b=2 c=3]. Text mixed in between child elements is not printed.
    if (filhos.empty()) return saida + "=" + LeituraXml::texto(no);
    saida += "[";
    for (std::size_t i = 0; i < filhos.size(); ++i) saida += (i ? " " : "") + arvore(filhos[i]);
    return saida + "]";
}

}  // namespace audesp::teste
