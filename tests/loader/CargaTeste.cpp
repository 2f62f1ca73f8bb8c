/*
 * Builds the surroundings a load needs (databases, client and entity rows, INI files, schemas and
 * session), runs the XML reader in them and hands the outcome back to the test. A test composes a
 * document with the Documento functions, passes it to percorre and then reads the tables through
 * linhas, texto or conta. The screen is played by TelaCargaGravada, which records what it is told
 * and answers the pickers from queues the test fills. The data module is created on first use,
 * after SetUp has written what it depends on.
 */
#include "CargaTeste.h"

#include <fstream>

#include "DemoCarregador.h"
#include "common/Charset.h"
#include "data/Valores.h"
#include "settings/Sessao.h"
#include "support/TdmDeTeste.h"

namespace audesp::teste {

namespace {

// Binary mode keeps the bytes as given, both the \r\n of the INI files and the Windows-1252
// letters of the XML. An existing file is replaced, and it is closed on return, ready to be read.
void escreve(const std::filesystem::path& arquivo, const std::string& conteudo)
{
    std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
    saida << conteudo;
}

const std::string Tribunal = "http://www.tce.sp.gov.br/audesp/xml/";

// Returns the opening tag alone; the caller closes it with the same raiz.
std::string raizCom(const std::string& raiz, const std::string& padrao)
{
    return "<" + raiz + " xmlns=\"" + Tribunal + padrao + "\" xmlns:aux=\"" + Tribunal + "auxiliar\" xmlns:gen=\"" +
           Tribunal + "generico\">";
}

// All documents but the registrations carry the month, hence comMes. The values go in as they are,
// so a test can put in a year or entity that differs from the load's key.
std::string descritor(const Cabecalho& c, bool comMes)
{
    std::string d =
        "<Descritor><gen:AnoExercicio>" + c.ano + "</gen:AnoExercicio><gen:TipoDocumento>" + c.tipo +
        "</gen:TipoDocumento><gen:Entidade>" + c.entidade +
        "</gen:Entidade><gen:Municipio>6291</gen:Municipio><gen:DataCriacaoXML>2022-06-01</gen:DataCriacaoXML>";
    if (comMes) d += "<gen:MesExercicio>" + c.mes + "</gen:MesExercicio>";
    return d + "</Descritor>";
}

}  // namespace

void TelaCargaGravada::mostraAguarde(const std::string& legenda, bool pequena)
{
    aguardeAberto = true;
    fontePequena = pequena;
    legendas.push_back(legenda);
}

// A caption that comes before mostraAguarde is dropped, so legendas holds only texts shown in an
// open window.
void TelaCargaGravada::legendaAguarde(const std::string& legenda)
{
    if (aguardeAberto) legendas.push_back(legenda);
}

std::optional<std::filesystem::path> TelaCargaGravada::escolhePasta(const std::string& titulo)
{
    titulosDosSeletores.push_back(titulo);
    // An empty queue answers as a user who cancels; the title is recorded even then.
    if (pastas.empty()) return std::nullopt;
    auto p = pastas.front();
    pastas.pop_front();
    return p;
}

std::optional<std::filesystem::path> TelaCargaGravada::escolheArquivo(const std::string& filtro)
{
    // The filter goes into the same list as the folder titles, which keeps the order in which both
    // pickers were opened.
    titulosDosSeletores.push_back(filtro);
    if (arquivos.empty()) return std::nullopt;
    auto p = arquivos.front();
    arquivos.pop_front();
    return p;
}

void CargaTeste::SetUp()
{
    // The base comes first: the connection and the folder used below are its own.
    BancoDeTeste::SetUp();
    plano_ = std::make_unique<BancoPlano>();
    tce_ = std::make_unique<TestDatabase>("tce");
    auto& c = conexao();
    // This changes the CADCLI row that is already there. Its CGC, the section name in AUDESP.INI
    // and the session's CNPJCliente are the same number and must change together, as must the year
    // 2022 in MEXER, DIR2022 and DefineExercicio.
    c.execute("UPDATE CADCLI SET CLNT1 = 'PREFEITURA MUNICIPAL DE TESTE', CGC = '46.351.026/0001-85', MEXER = '2022', "
              "EST = 'SP', EMPRESA = 1, CONSIDERA_ANOANT = 'N'");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
              "(1, 'PREFEITURA MUNICIPAL DE TESTE', 1, 6291, 'S')");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
              "(2, 'CÂMARA MUNICIPAL DE TESTE', 2, 6292, 'S')");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
              "(3, 'INSTITUTO DE PREVIDÊNCIA DE TESTE', 8, 6293, 'S')");
    escreve(pasta() / "KOVA.INI", "[KOVA]\r\nANO=2022\r\nTERMINAL_SERVICE=N\r\n");
    demo::CopiaEsquemasDoPrograma(std::filesystem::path(AUDESP_SOURCE_DIR) / "tests/xml/xsd", pastaXsd(), 2022);
    escreveAudespIni("[46.351.026/0001-85]\r\nDIR2022=" + pasta().string() +
                     "/\r\n[PATH]\r\nXSDOFICIAL=" + pastaXsd().string() + "\r\n");
    sessao_.ArquivoKovaIni = pasta() / "KOVA.INI";
    sessao_.CNPJCliente = "46.351.026/0001-85";
    sessao_.KOVA_Login = "TESTE";
    sessao_.DefineExercicio(2022);
}

void CargaTeste::TearDown()
{
    // The data module goes before the databases whose parameters it was built with, and the base's
    // own database goes last.
    dm_.reset();
    tce_.reset();
    plano_.reset();
    BancoDeTeste::TearDown();
}

void CargaTeste::escreveAudespIni(const std::string& conteudo) { escreve(pasta() / "AUDESP.INI", conteudo); }

// Made on the first call and kept until TearDown, so a test can still change the INI files or the
// rows before it asks for it.
TDM& CargaTeste::dm()
{
    if (!dm_) {
        dm_ = std::make_unique<TdmDeTeste>(BancosDeTeste(parametros(), plano_->parametros(), pasta(), tce_->params()),
                                           sessao_);
    }
    return *dm_;
}

std::filesystem::path CargaTeste::arquivoXml(const std::string& nome, const std::string& bytes)
{
    const auto arquivo = pasta() / nome;
    escreve(arquivo, bytes);
    return arquivo;
}

// The text is written byte for byte, so it must already be encoded, as the Documento functions
// return it. A second call overwrites percurso.xml.
CargaTeste::Percurso CargaTeste::percorre(const std::string& texto, carga::TipoArquivoXml tipo, int mes,
                                          std::int64_t entidade, bool anoAnterior, bool fazMscDepara)
{
    return percorreArquivo(arquivoXml("percurso.xml", texto), tipo, mes, entidade, anoAnterior, fazMscDepara);
}

CargaTeste::Percurso CargaTeste::percorreArquivo(const std::filesystem::path& arquivo, carga::TipoArquivoXml tipo,
                                                 int mes, std::int64_t entidade, bool anoAnterior, bool fazMscDepara)
{
    carga::ParametrosDoPercurso p;
    p.chave.entidade = entidade;
    p.chave.mes = mes;
    p.chave.tipo = tipo;
    p.chave.anoAnterior = anoAnterior;
    // Read again on each run, so a test that updates CADCLI between two runs gets the new exercise
    // in the key.
    dm().CADCLI().Carrega();
    p.chave.exercicio = std::stoi(dm().CADCLI().Exercicio());
    p.entidadeDigitada = std::to_string(entidade);
    // The entity's number becomes its Audesp code through TABEMPRESA: 2 gives 6292.
    p.entidadeAudespPadrao = data::inteiroDe(
        conexao().scalar("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = :E", db::Params{{"E", entidade}}));
    p.fazMscDepara = fazMscDepara;
    carga::VerificaCatec catec(dm().ConexaoPCASP, p.chave.exercicio);
    db::TransactionScope transacao(dm().Conexao);
    carga::PercorreXml percurso(dm(), tela, p, catec);
    percurso.PERCORRE_XML(arquivo);
    // Both conditions must hold for the rows to be kept; otherwise the scope ends without a
    // commit, and the test gets the outcome all the same.
    if (percurso.SITUACAO != 99 && percurso.ERROR == 0) transacao.commit();
    return {percurso.SITUACAO, percurso.ERROR, percurso.EXERC, percurso.CONJUNTO, percurso.primeiraRecusa};
}

std::vector<std::string> CargaTeste::linhas(const std::string& sql, const db::Params& params)
{
    std::vector<std::string> saida;
    for (const auto& linha : conexao().query(sql, params).rows) {
        std::string s;
        // The separator goes before every value but the first, giving "2|05|2021"; a NULL adds an
        // empty text, so its place in the row still shows.
        for (std::size_t i = 0; i < linha.size(); ++i) s += (i ? "|" : "") + data::textoDe(linha[i]);
        saida.push_back(s);
    }
    return saida;
}

std::string CargaTeste::texto(const std::string& sql, const db::Params& params)
{
    return data::textoDe(conexao().scalar(sql, params));
}

std::int64_t CargaTeste::conta(const std::string& sql, const db::Params& params)
{
    return data::inteiroDe(conexao().scalar(sql, params));
}

std::string DocumentoContasCorrentes(const std::string& itens, const Cabecalho& c, const std::string& raiz,
                                     const std::string& secao)
{
    // The conversion is done once, over the whole document, so the pieces passed in must be UTF-8.
    return utf8ToWin1252("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + raizCom(raiz, "dadoscontabeis") +
                         descritor(c, true) + "<" + secao + ">" + itens + "</" + secao + "></" + raiz + ">\n");
}

std::string DocumentoBalancete(const std::string& linhasDoBalancete, const Cabecalho& c, const std::string& raiz)
{
    // The lines stand directly under the root, with no section around them as the current accounts
    // have.
    return utf8ToWin1252("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + raizCom(raiz, "dadoscontabeis") +
                         descritor(c, true) + linhasDoBalancete + "</" + raiz + ">\n");
}

std::string DocumentoCadastros(const std::string& registros, const Cabecalho& c)
{
    return utf8ToWin1252("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" +
                         raizCom("CadastrosContabeis", "cadastroscontabeis") + descritor(c, false) +
                         "<ListaCadastros>" + registros + "</ListaCadastros></CadastrosContabeis>\n");
}

// Returns a UTF-8 fragment to place inside an item. Credit comes before debit, in the parameters
// as in the elements, and the amounts are not checked against each other, so a balance that does
// not add up can be written too.
std::string Movimento(const std::string& conta, const std::string& saldoInicial, const std::string& natInicial,
                      const std::string& credito, const std::string& debito, const std::string& saldoFinal,
                      const std::string& natFinal)
{
    return "<ContaContabil>" + conta + "</ContaContabil><MovimentoContabil><SaldoInicial>" + saldoInicial +
           "</SaldoInicial><NatInicial>" + natInicial + "</NatInicial><MovimentoCredito>" + credito +
           "</MovimentoCredito><MovimentoDebito>" + debito + "</MovimentoDebito><SaldoFinal>" + saldoFinal +
           "</SaldoFinal><NatFinal>" + natFinal + "</NatFinal></MovimentoContabil>";
}

}  // namespace audesp::teste
