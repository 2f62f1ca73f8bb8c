/*
 * Sets up the surroundings of an annual run, starts the run and reads back what it wrote. SetUp()
 * prepares the databases, the INI files and the session; the data module and its auxiliary are
 * built at first use, so a test can still change rows and settings before that. executa() then
 * drives the run against the recording screen, and the reading methods look at the output folder
 * or at that screen.
 */
#include "AnualTeste.h"

#include <fstream>
#include <sstream>

#include "common/Charset.h"
#include "common/Decimal.h"
#include "xml/ValidadorXsd.h"

namespace audesp::teste {

namespace {

// A null text becomes an empty value, which keeps an amount not given apart from a zero.
db::Value Numero(const char* v) { return v ? db::Value{Decimal::parse(v)} : db::Value{}; }

}  // namespace

void AnualTeste::SetUp()
{
    // Comes first because conexao() and pasta() below rest on the base fixture.
    BancoDeTeste::SetUp();
    // Must exist before preencheCidade(), since an override may call plano(), which dereferences
    // it.
    plano_ = std::make_unique<BancoPlano>();
    // The local name hides the method, hence the explicit this.
    const std::string ano = std::to_string(this->ano());
    conexao().execute("UPDATE CADCLI SET CLNT1 = 'PREFEITURA MUNICIPAL DE TESTE', CGC = :CGC, MEXER = :MEXER, EST = "
                      "'SP', EMPRESA = 1, ADP_TIPOBALANC = 'I'",
                      db::Params{{"CGC", std::string(Cnpj)}, {"MEXER", ano}});
    preencheCidade();
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(pasta() / "KOVA.INI", std::ios::binary) << "[KOVA]\r\nANO=" + ano + "\r\n";
    std::filesystem::create_directories(pastaXml());
    escreveAudespIni(std::string("[") + Cnpj + "]\r\nDIR" + ano + "=" + pastaXml().string() +
                     "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
    sessao_.ArquivoKovaIni = pasta() / "KOVA.INI";
    sessao_.CNPJCliente = Cnpj;
    // Captures the year by value: exercise 2022 gives 20/02/2023.
    sessao_.Relogio = [a = this->ano()] { return DateTime{Date(a + 1, 2, 20), Time{}}; };
}

// An override replaces all of these rows unless it calls this method itself.
void AnualTeste::preencheCidade()
{
    auto& c = conexao();
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES (1, 'PREFEITURA MUNICIPAL', "
              "1, 6291, 'S')");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES (2, 'CAMARA MUNICIPAL', 2, "
              "6292, 'S')");
    c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, DOTAC) VALUES (1, 1, 1, 'N', 1000)");
    c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, DOTAC) VALUES (2, 2, 2, 'N', 500)");
}

// Releases in reverse order of dependence: the auxiliary was built on the data module, and that on
// the parameters of both databases.
void AnualTeste::TearDown()
{
    auxiliar_.reset();
    dm_.reset();
    plano_.reset();
    BancoDeTeste::TearDown();
}

// Later calls return the same module, so it belongs to one test and is valid only between SetUp()
// and TearDown().
TDM& AnualTeste::dm()
{
    if (!dm_) dm_ = std::make_unique<TdmDeTeste>(BancosDeTeste(parametros(), plano_->parametros(), pasta()), sessao_);
    return *dm_;
}

TdmAuxiliar& AnualTeste::auxiliar()
{
    if (!auxiliar_) auxiliar_ = std::make_unique<TdmAuxiliar>(dm());
    return *auxiliar_;
}

// Replaces the whole file; a test that calls it must repeat the keys it still needs, such as the
// output folder.
void AnualTeste::escreveAudespIni(const std::string& conteudo)
{
    std::ofstream(pasta() / "AUDESP.INI", std::ios::binary | std::ios::trunc) << conteudo;
}

void AnualTeste::conta(const std::string& balco, const std::string& indicador, std::optional<std::string> n6)
{
    conexao().execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, N6, IDENTIFICADOR_SUP_FINAN) VALUES (-1, "
                      ":B, :T, :N6, :I)",
                      db::Params{{"B", balco},
                                 {"T", "CONTA " + balco},
                                 {"N6", n6.value_or(balco)},
                                 {"I", indicador.empty() ? db::Value{} : db::Value{indicador}}});
}

// The sequence starts at 1 in each test, as GoogleTest builds a new fixture object for each, and
// goes on counting even after lines are deleted. An empty cdcatec is stored as no value, whereas
// isf does so only when unset.
void AnualTeste::lanca(const Lancamento& l)
{
    conexao().execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, BALCO, DEBIT, CREDI, ISF, CDCATEC) VALUES "
                      "(:S, :UG, :IE, :D, "
                      ":B, :DEB, :CRE, :ISF, :CAT)",
                      db::Params{{"S", std::int64_t{++sequencia_}},
                                 {"UG", std::int64_t{l.ug}},
                                 {"IE", std::int64_t{l.ie}},
                                 {"D", l.data},
                                 {"B", l.balco},
                                 {"DEB", Numero(l.debito)},
                                 {"CRE", Numero(l.credito)},
                                 {"ISF", l.isf ? db::Value{*l.isf} : db::Value{}},
                                 {"CAT", l.cdcatec.empty() ? db::Value{} : db::Value{l.cdcatec}}});
}

// Leaves the credit unset and the debit at zero, so the entry adds no amount.
void AnualTeste::fechaDiario() { lanca({.balco = "999999999", .debito = "0", .data = {Exercicio, 12, 31}, .ie = 34}); }

// The screen and the controls are members and outlive the call: a second run adds to the same
// recording unless the test resets tela first.
std::vector<DocumentoGerado> AnualTeste::executa(const PedidoAnual& pedido)
{
    PonteTela ponte(tela);
    ExecucaoAnual execucao(auxiliar(), pedido, &controles);
    return execucao.executa(ponte);
}

// A file that cannot be opened gives an empty string, so tests check for that before parsing.
// Binary mode keeps the bytes as written.
std::string AnualTeste::arquivo(const std::string& nome) const
{
    std::ifstream f(pastaXml() / nome, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The bytes are taken as Latin-1 and converted, so the texts compare equal to UTF-8 literals.
LeituraXml AnualTeste::xml(const std::string& nome) const { return LeituraXml(latin1ToUtf8(arquivo(nome))); }

// Validates the file on disk, not the converted text; an empty list means it fits the schema.
std::vector<std::string> AnualTeste::errosDeValidacao(const std::string& nome, const std::string& xsd) const
{
    const EsquemaXsd esquema(std::filesystem::path(AUDESP_SOURCE_DIR) / "tests/annual/xsd" / xsd);
    std::vector<std::string> erros;
    for (const ErroDeValidacao& erro : esquema.Valida(pastaXml() / nome).erros) erros.push_back(erro.Texto());
    return erros;
}

// Drops the status of each line; a test that needs it reads tela.linhas().
std::vector<std::string> AnualTeste::linhas() const
{
    std::vector<std::string> textos;
    for (const LinhaArquivo& l : tela.linhas()) textos.push_back(l.descricao);
    return textos;
}

}  // namespace audesp::teste
