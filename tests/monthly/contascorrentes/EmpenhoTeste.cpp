/*
 * Seeds the databases for current-account tests of commitments and advances, and gives them
 * helpers to post, run and read results. SetUp creates one account per listed type, the budget
 * organ and unit, and a revenue code; lanca then writes diary rows that refer to them. A test
 * posts first, ticks a screen part, runs a month, and then reads stored rows, the memo or the XML
 * document. The part last ticked is kept in parteMarcada, which decides the document that
 * documentoDaParte opens.
 */
#include "EmpenhoTeste.h"

#include <fstream>
#include <sstream>

#include "common/Charset.h"
#include "dbclient/FieldConvert.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/ContasCorrentes.h"
#include "monthly/contascorrentes/Descritores.h"
#include "xml/TXMLDocument.h"

namespace audesp::teste {

// Type 13 has no row here, so asking contaDoTipo for it fails the test. The nature in the third
// column also tells derived fixtures on which side a normal posting goes.
const ContaDoTipo ContasDosTipos[11] = {
    {10, "622130101", "C"}, {11, "622130102", "C"}, {12, "821110100", "C"}, {14, "631100000", "C"},
    {15, "531100000", "D"}, {16, "632200000", "C"}, {17, "631900000", "C"}, {18, "621200000", "C"},
    {19, "113110100", "D"}, {20, "113110200", "D"}, {21, "113110300", "D"},
};

std::string contaDoTipo(int tipo)
{
    for (const ContaDoTipo& c : ContasDosTipos)
        if (c.tipo == tipo) return c.balco;
    // ADD_FAILURE does not stop the test, so the caller goes on with an empty account number and
    // the test is still marked as failed.
    ADD_FAILURE() << "tipo sem conta: " << tipo;
    return {};
}

void EmpenhoTeste::SetUp()
{
    // The base set-up comes first because the inserts below use the connection it belongs with.
    ContaCorrenteTeste::SetUp();
    auto& c = conexao();
    // ESPECIFIC holds the type number in parentheses, such as "(10)" for 622130101, which ties the
    // account to its type.
    for (const ContaDoTipo& k : ContasDosTipos)
        c.execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, D_C, ESPECIFIC, INVERTE_SALDO, TIPO) VALUES "
                  "(-1, :BALCO, 'CONTA', :DC, :ESPECIFIC, 'N', 'A')",
                  db::Params{{"BALCO", std::string(k.balco)},
                             {"DC", std::string(k.natureza)},
                             {"ESPECIFIC", "(" + std::to_string(k.tipo) + ")"}});
    // In the expected items of location 020101, code 7 appears as the UO and 71 as the UE; the
    // Orgao, 6291, depends on the entity's own code in TABEMPRESA.
    c.execute("INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('02', '01', 'GABINETE', 7)");
    c.execute("INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODAUDESP) VALUES "
              "(-1, '02', '01', '01', 'GABINETE DO PREFEITO', 71)");
    plano().execute("INSERT INTO TABRECEITA (CODRE, NOMRE, TIPO, UF, ANO, UTILIZA) VALUES "
                    "('1112500100', 'IPTU', 'A', 'SP', '2022', 'S')");
    // A starting choice for types 10 to 15; a fixture for a type in another part calls parte again
    // after this.
    parte(3);
}

void EmpenhoTeste::lanca(const LancamentoDetalhado& l)
{
    // An empty optional is bound as a default db::Value, not as an empty string, so a test can
    // post a row whose detail is absent.
    const auto texto = [](const std::optional<std::string>& t) { return t ? db::Value{*t} : db::Value{}; };
    const auto inteiro = [](const std::optional<std::int64_t>& n) { return n ? db::Value{*n} : db::Value{}; };
    // The column VINCODIGO gets the fixed '000', while the parameter of that name fills
    // VINCODIGO_DET. The fixed event, group and history are repeated word for word in
    // blocoDeVerificacao, so change them together.
    conexao().execute(
        "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, EVENTO, GRUPO, DISCRI, DATAE, BALCO, DEBIT, CREDI, NDOC, ANO_DOC, "
        "DATA_XML, CODLO, UO, UE, FORN_TIPO, FORN_IDENT, AD_PERIODO, FONGRUPO, VINGRUPO, VINCODIGO, VINCODIGO_DET, "
        "GRUPO_DES, MES, CODRE) VALUES (-1, :UG, :IE, '1.01.01', '1', 'LANÇAMENTO DE TESTE', :DATAE, :BALCO, :DEBIT, "
        ":CREDI, :NDOC, :ANO, :DATAXML, :CODLO, :UO, :UE, :FTIPO, :FIDENT, :PERIODO, :FONGRUPO, :VINGRUPO, '000', "
        ":VINCODIGO, :GRUPODES, :MES, :CODRE)",
        db::Params{{"UG", std::int64_t{l.ug}},
                   {"IE", std::int64_t{l.ie}},
                   {"DATAE", l.data},
                   {"BALCO", l.balco},
                   {"DEBIT", Decimal::parse(l.debito)},
                   {"CREDI", Decimal::parse(l.credito)},
                   {"NDOC", texto(l.ndoc)},
                   {"ANO", texto(l.anoDoc)},
                   {"DATAXML", l.dataXml ? db::Value{*l.dataXml} : db::Value{}},
                   {"CODLO", texto(l.codlo)},
                   {"UO", inteiro(l.uo)},
                   {"UE", inteiro(l.ue)},
                   {"FTIPO", texto(l.fornTipo)},
                   {"FIDENT", texto(l.fornIdent)},
                   {"PERIODO", texto(l.adPeriodo)},
                   {"FONGRUPO", texto(l.fongrupo)},
                   {"VINGRUPO", texto(l.vingrupo)},
                   {"VINCODIGO", texto(l.vincodigo)},
                   {"GRUPODES", texto(l.grupoDes)},
                   {"MES", texto(l.mes)},
                   {"CODRE", texto(l.codre)}});
}

void EmpenhoTeste::parte(int numero)
{
    // All seven parts are written, so a part ticked by an earlier call is cleared as well.
    for (int p = 1; p <= 7; ++p) marcaParte(p, p == numero);
    parteMarcada = numero;
}

void EmpenhoTeste::executaMes(int numero)
{
    mes(numero);
    executa();
}

void EmpenhoTeste::executaConstrutor(int numero)
{
    TdmMensais& m = mensais();
    ContextoContaCorrente ctx;
    ctx.Mensais = &m;
    ctx.Exercicio = "2022";
    std::optional<Date> encerramento;
    // Months 13 and 14 take their closing date from the earliest posting with IE 34, which the
    // test must have made beforehand. For months 1 to 12 the date stays empty.
    if (pedido.mes > 12)
        encerramento =
            data::dataDe(conexao().scalar("SELECT FIRST 1 DATAE FROM CONDIA_TCE WHERE IE=34 ORDER BY DATAE"));
    contascorrentes::PreparaPeriodo(ctx, contexto(), encerramento);
    TXMLDocument documento;
    auto raiz = documento.GetDocBinding<AUDESP_CONTASCORRENTES_2021_A::TXMLCCDetalheMovimentoMensal_t>(
        "DetalheMovimentoMensal");
    // The list hangs from the local document, so the context must not be used for it after this
    // method returns.
    ctx.ListaContasCorrentes = raiz->GetContasCorrentes()->Add();
    // Both lookups are dereferenced at once, so numero must be a type known to both tables.
    contascorrentes::ConstrutorContaCorrente(m, ctx, *contascorrentes::TipoContaCorrentePorNumero(numero),
                                             *contascorrentes::DescritorDoTipo(numero))
        .executa();
}

std::string EmpenhoTeste::documentoDaParte() const { return documento("_Parte" + std::to_string(parteMarcada)); }

void EmpenhoTeste::arrecada(const Date& dia, const std::string& valor)
{
    auto& c = conexao();
    // The revenue entry is created on the first call only; later calls add receipts to the same
    // FICHA 1.
    if (conta("SELECT COUNT(*) FROM RECDIS WHERE FICHA = 1") == 0)
        c.execute("INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA, CODRE) VALUES (-1, 1, 1, 'N', '1112500100')");
    // The next number is the highest plus one, and COALESCE makes it 1 when the table is empty.
    c.execute("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES "
              "((SELECT COALESCE(MAX(NLANC), 0) + 1 FROM RECEIT), 1, :DIA, :VALOR)",
              db::Params{{"DIA", dia}, {"VALOR", Decimal::parse(valor)}});
}

std::vector<std::string> EmpenhoTeste::blocoDeVerificacao(const std::string& tag, std::initializer_list<int> controles,
                                                          const std::vector<std::string>& linhas)
{
    const std::string iguais(97, '=');
    std::vector<std::string> bloco{iguais, "ERRO TAG: " + tag};
    for (int controle : controles) {
        // Two empty lines come before each posting's header, including the first one after the
        // tag.
        bloco.insert(bloco.end(), {"", "",
                                   "TIPO DE LANÇAMENTO: LANÇAMENTO DE ROTINA MENSAL -- EVENTO: 1.01.01 -- GRUPO: 1 -- "
                                   "CONTROLE: " +
                                       std::to_string(controle),
                                   "HISTÓRICO: LANÇAMENTO DE TESTE", std::string(97, '-')});
        bloco.insert(bloco.end(), linhas.begin(), linhas.end());
    }
    bloco.push_back(iguais);
    return bloco;
}

std::vector<std::string> EmpenhoTeste::linhasQueComecam(const std::string& inicio) const
{
    std::vector<std::string> saida;
    // Searching backwards from position 0 can match only at the start, so text found further along
    // the line does not count.
    for (const std::string& linha : tela.memo())
        if (linha.rfind(inicio, 0) == 0) saida.push_back(linha);
    return saida;
}

std::string credor(const xmlNode* item)
{
    const xmlNode* grupo = LeituraXml::filho(item, "Credor");
    // A missing group gives this text, while a group without children gives an empty string, so a
    // test can tell them apart.
    if (!grupo) return "sem Credor";
    std::string saida;
    for (const xmlNode* filho : LeituraXml::filhos(grupo)) {
        if (!saida.empty()) saida += " ";
        saida += LeituraXml::nome(filho) + " Tipo=" + LeituraXml::atributo(filho, "Tipo");
        for (const xmlNode* neto : LeituraXml::filhos(filho))
            saida += " " + LeituraXml::nome(neto) + "=" + LeituraXml::texto(neto);
    }
    return saida;
}

}  // namespace audesp::teste
