/*
 * Sets up the database and the run for the current-account tests and reads the outcome back as
 * text. SetUp extends the MensalTeste fixture, lanca adds postings to the diary, and executa runs
 * the step on the settings held at that moment. Stored rows, the written document and the file
 * list can then be compared as strings. The free functions work on a parsed document and pick out
 * its items or flatten them.
 */
#include "ContaCorrenteTeste.h"

#include "common/Charset.h"
#include "dbclient/FieldConvert.h"
#include "monthly/contascorrentes/ContasCorrentes.h"

namespace audesp::teste {

void ContaCorrenteTeste::SetUp()
{
    MensalTeste::SetUp();
    auto& c = conexao();
    // The step refuses a month that ends after this date, as DiarioDesatualizadoNaoGeraODocumento
    // checks with 30 May. The last day of the year lets every month of 2022 through.
    c.execute("UPDATE TABEMPRESA SET TRAVA = '2022-12-31'");
    for (const char* fonte : {"001", "005", "110"})
        c.execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES (:F, 'FONTE')",
                  db::Params{{"F", std::string(fonte)}});
    struct Conta {
        const char* balco;
        const char* dc;
        const char* especific;
        const char* detalha14;
    };
    // A nullptr in the last field is stored as NULL, so only 111110300 carries an explicit 'N' in
    // DETALHA_14.
    for (const Conta& k : {Conta{"111110100", "D", "(1)", nullptr}, Conta{"111110200", "D", "(1)(2)", nullptr},
                           Conta{"111110300", "D", "(1)", "N"}, Conta{"451120100", "C", "(32)", nullptr}})
        c.execute(
            "INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, D_C, ESPECIFIC, INVERTE_SALDO, TIPO, DETALHA_14) "
            "VALUES (-1, :BALCO, 'CONTA', :DC, :ESPECIFIC, 'N', 'A', :D14)",
            db::Params{{"BALCO", std::string(k.balco)},
                       {"DC", std::string(k.dc)},
                       {"ESPECIFIC", std::string(k.especific)},
                       {"D14", k.detalha14 ? db::Value{std::string(k.detalha14)} : db::Value{}}});
    for (int parte = 1; parte <= 7; ++parte) marcaParte(parte);
    // The run shares the fixture's rules object, so codes that a test adds to its invalid sets
    // after SetUp still take effect.
    mensais().Verificacoes = regras;
}

// VINCODIGO is always '000' here; the `vincodigo` of the posting goes to VINCODIGO_DET. A test
// that needs another VINCODIGO has to update the row afterwards.
void ContaCorrenteTeste::lanca(const Lancamento& l)
{
    // An absent value becomes NULL while an empty string stays an empty string; the repair tests
    // tell the two apart.
    const auto texto = [](const std::optional<std::string>& t) { return t ? db::Value{*t} : db::Value{}; };
    conexao().execute(
        "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, EVENTO, GRUPO, DISCRI, DATAE, BALCO, DEBIT, CREDI, FONGRUPO, "
        "VINGRUPO, "
        "VINCODIGO, VINCODIGO_DET, ORGAOCONCESSOR) VALUES (-1, :UG, :IE, :EVENTO, '1', 'LANÇAMENTO DE TESTE', :DATAE, "
        ":BALCO, :DEBIT, :CREDI, :FONGRUPO, :VINGRUPO, '000', :VINCODIGO, :ORGAO)",
        db::Params{{"UG", std::int64_t{l.ug}},
                   {"IE", std::int64_t{l.ie}},
                   {"EVENTO", l.evento},
                   {"DATAE", l.data},
                   {"BALCO", l.balco},
                   {"DEBIT", Decimal::parse(l.debito)},
                   {"CREDI", Decimal::parse(l.credito)},
                   {"FONGRUPO", texto(l.fongrupo)},
                   {"VINGRUPO", texto(l.vingrupo)},
                   {"VINCODIGO", texto(l.vincodigo)},
                   {"ORGAO", l.orgao ? db::Value{*l.orgao} : db::Value{}}});
}

void ContaCorrenteTeste::executa() { contascorrentes::ContasCorrentes().contasCorrentes(mensais(), contexto()); }

// Relies on the column order of the table: everything up to and including EXERC is left out of the
// text, and what follows is joined. ENTIDADE_KOVA is the exception and only gives the prefix, so a
// row of entity 2 starts with "E2:".
std::vector<std::string> ContaCorrenteTeste::linhas(const std::string& tabela, const std::string& mes)
{
    const db::QueryResult r = conexao().query(
        "SELECT * FROM " + tabela + " WHERE MES = :MES AND EXERC = '2022' ORDER BY CODIGO", db::Params{{"MES", mes}});
    std::vector<std::string> saida;
    for (const auto& linha : r.rows) {
        std::string texto;
        std::string entidade;
        bool detalhe = false;
        bool primeira = true;
        for (std::size_t i = 0; i < r.columns.size(); ++i) {
            const std::string& nome = r.columns[i].name;
            if (nome == "ENTIDADE_KOVA" && db::FieldConvert::toText(linha[i]) != "1")
                entidade = "E" + db::FieldConvert::toText(linha[i]) + ":";
            if (nome == "EXERC") {
                detalhe = true;
                continue;
            }
            if (!detalhe || nome == "CONTA_ANTERIOR" || nome == "DB") continue;
            // A flag is used instead of testing for empty text, because a first column with no
            // text must still keep its place: "" and "5" give "|5".
            if (!primeira) texto += "|";
            primeira = false;
            // Decimals are written with two places whatever their stored scale, so 10 reads
            // "10.00".
            const auto* d = std::get_if<Decimal>(&linha[i]);
            texto += d ? d->toString(2) : db::FieldConvert::toText(linha[i]);
        }
        saida.push_back(entidade + texto);
    }
    return saida;
}

std::filesystem::path ContaCorrenteTeste::arquivo(const std::string& sufixo) const
{
    // contexto() is not const, hence the cast. The name follows the run's settings at the time of
    // the call, so take the path before changing them if the earlier file is meant.
    return pastaXml() /
           (contascorrentes::NomeArquivoContasCorrentes(const_cast<ContaCorrenteTeste*>(this)->contexto()) + sufixo);
}

std::string ContaCorrenteTeste::documento(const std::string& sufixo) const { return DocumentoGravado(arquivo(sufixo)); }

std::vector<std::string> ContaCorrenteTeste::lista() const
{
    std::vector<std::string> saida;
    for (const LinhaArquivo& l : tela.linhas())
        saida.push_back(l.descricao + " " + std::to_string(static_cast<int>(l.status)));
    return saida;
}

// Goes down two levels only: a leaf child gives its bare name, and anything below the
// grandchildren does not show.
std::vector<std::string> estrutura(const xmlNode* item)
{
    std::vector<std::string> saida;
    for (const xmlNode* filho : LeituraXml::filhos(item)) {
        std::string nome = LeituraXml::nome(filho);
        const auto netos = LeituraXml::nomesDosFilhos(filho);
        if (!netos.empty()) {
            nome += "[";
            for (std::size_t i = 0; i < netos.size(); ++i) nome += (i ? " " : "") + netos[i];
            nome += "]";
        }
        saida.push_back(nome);
    }
    return saida;
}

// The pointers lead into the tree held by `xml` and are valid only while it lives. A document
// without a root gives an empty list.
std::vector<xmlNode*> itens(const LeituraXml& xml, const std::string& lista)
{
    std::vector<xmlNode*> saida;
    xmlNode* raiz = xml.raiz();
    if (!raiz) return saida;
    for (xmlNode* contas : LeituraXml::filhos(raiz)) {
        const std::string nome = LeituraXml::nome(contas);
        if (nome != "ContasCorrentes" && nome != "ContasCorrentes_14") continue;
        // The plain and the "_14" name are both accepted, so a test passes the same list name for
        // month 14 as for the others.
        for (xmlNode* item : LeituraXml::filhos(contas))
            if (LeituraXml::nome(item) == lista || LeituraXml::nome(item) == lista + "_14") saida.push_back(item);
    }
    return saida;
}

std::string valores(const xmlNode* item)
{
    std::string saida;
    for (const xmlNode* filho : LeituraXml::filhos(item)) {
        const auto netos = LeituraXml::filhos(filho);
        if (netos.empty()) {
            saida += (saida.empty() ? "" : " ") + LeituraXml::nome(filho) + "=" + LeituraXml::texto(filho);
            continue;
        }
        for (const xmlNode* neto : netos)
            saida += (saida.empty() ? "" : " ") + LeituraXml::nome(neto) + "=" + LeituraXml::texto(neto);
    }
    return saida;
}

}  // namespace audesp::teste
