/*
 * Builds a whole demo town on disk: four databases made from script folders, two INI files
 * pointing at them, and the loader and XML files around them. ConstroiCidadeDeDemonstracao drives
 * it. It first refuses a folder already in use, then creates and fills the databases, and writes
 * the settings once the paths they name exist. The helpers share the exercise year, the client's
 * CNPJ and the municipality code as constants, so database rows and INI entries agree. Failures
 * travel as exceptions to a single handler, which deletes the databases and INI files.
 */
#include "ConstroiCidade.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "CidadeDemonstracao.h"
#include "DemoCadastros.h"
#include "DemoCarregador.h"
#include "DemoContratos.h"
#include "DemoExecucoes.h"
#include "DemoFontes.h"
#include "DemoFontesStn.h"
#include "DemoFundosAnterior.h"
#include "DemoParcelamentosAnterior.h"
#include "DemoRegrasPlano.h"
#include "DemoSelecaoLicit.h"
#include "DemoVerificacoes.h"
#include "DemoVisualizador.h"
#include "common/DataHora.h"
#include "dbclient/ScriptsDaPasta.h"

namespace audesp::demo {

namespace {

namespace fs = std::filesystem;
using db::Connection;
using db::ConnectionParams;
using db::Params;

constexpr int Exercicio = ExercicioDaCidade;
constexpr const char* CnpjCliente = "46.351.026/0001-85";
constexpr const char* CodigoMunicipio = "6291";

// The password is taken from ISC_PASSWORD only when that variable is set; otherwise the default of
// ConnectionParams stays.
ConnectionParams parametros(const fs::path& banco)
{
    ConnectionParams p;
    p.database = banco.string();
    if (const char* senha = std::getenv("ISC_PASSWORD")) p.password = senha;
    return p;
}

// Returns the connection still open, with the scripts of the folder already run, so the caller can
// fill the tables at once and decides by scope when the database is released.
Connection criaBanco(const fs::path& banco, const fs::path& pastaScripts)
{
    Connection conexao = Connection::createDatabase(parametros(banco));
    audesp::db::ExecutaScriptsDaPasta(conexao, pastaScripts);
    return conexao;
}

// Expects the scripts to have left a row in CADCLI: the first statement is an UPDATE without
// WHERE, which on an empty table would change nothing and raise no error.
void preencheCliente(Connection& c)
{
    c.execute("UPDATE CADCLI SET CLNT1 = :NOME, CGC = :CGC, ENDERE = :ENDERECO, MEXER = :MEXER, EST = 'SP', "
              "EMPRESA = 1, PCASP = 'S', ADP_TIPOBALANC = 'N', CARREGA_XML = 'N', CONSIDERA_ANOANT = 'S', "
              "CONVERSAO_DIARIO = 'N', CICLO_PPA = 5",
              Params{{"NOME", std::string("PREFEITURA MUNICIPAL DE VILA DEMONSTRAÇÃO")},
                     {"CGC", std::string(CnpjCliente)},
                     {"ENDERECO", std::string("PRAÇA DA MATRIZ, 100 - CENTRO")},
                     {"MEXER", std::to_string(Exercicio)}});

    struct Entidade {
        int codigo;
        const char* nome;
        int tipo;
        int codAudesp;
    };
    // The codes 1 to 3 are repeated as the limits of the group loop further down, so an entity
    // added here joins group 1 only if that loop is extended too.
    const Entidade entidades[] = {
        {1, "PREFEITURA MUNICIPAL DE VILA DEMONSTRAÇÃO", 1, 6291},
        {2, "CÂMARA MUNICIPAL DE VILA DEMONSTRAÇÃO", 2, 6292},
        {3, "INSTITUTO DE PREVIDÊNCIA DOS SERVIDORES DE VILA DEMONSTRAÇÃO", 8, 6293},
    };
    for (const auto& e : entidades)
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP, DATA_INICIO) "
                  "VALUES (:EMPRESA, :NOME, :TIPO, :CODAUDESP, 'S', :INICIO)",
                  Params{{"EMPRESA", std::int64_t{e.codigo}},
                         {"NOME", std::string(e.nome)},
                         {"TIPO", std::int64_t{e.tipo}},
                         {"CODAUDESP", std::int64_t{e.codAudesp}},
                         {"INICIO", audesp::Date(1993, 1, 1)}});

    c.execute("INSERT INTO TABEMPGRUPO (GRUPO, DESCRICAO) VALUES (1, 'MUNICÍPIO CONSOLIDADO')");
    for (int empresa = 1; empresa <= 3; ++empresa)
        c.execute("INSERT INTO TABEMPREL (GRUPO, EMPRESA) VALUES (1, :EMPRESA)",
                  Params{{"EMPRESA", std::int64_t{empresa}}});

    // This insert and the next both pass -1 as the key, so the column can hold distinct values
    // only if the database replaces it.
    c.execute("INSERT INTO CONFIG_KOVA (PK_CONFIG_KOVA, MODULO, PARAMETRO, TIPO, DESCRICAO, VALOR) VALUES "
              "(-1, 'CONTAS', 'PAG_RET_EXTRA', 'S/N', 'Pagamentos de retenções extraorçamentárias', 'N')");
    c.execute("INSERT INTO CONFIG_KOVA (PK_CONFIG_KOVA, MODULO, PARAMETRO, TIPO, DESCRICAO, VALOR) VALUES "
              "(-1, 'CONTAS', 'CONTROLE_EXTRA', 'S/N', 'Controle da fonte extraorçamentária', 'N')");

    c.execute("INSERT INTO SENHA (LOGIN, NOME, CPF) VALUES ('DEMO', 'USUÁRIO DE DEMONSTRAÇÃO', '529.982.247-25')");
}

// The row is for SP, the same state preencheCliente writes in EST.
void preenchePlano(Connection& c)
{
    c.execute("INSERT INTO ESTADOS_PCASP (UF, EXERC_INICIAL, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, "
              "UTILIZA_PLANO_PADRAO) VALUES ('SP', '2014', 'N', 'N', 'N')");
}

// Binary mode keeps the \r\n of the INI texts exactly as composed. A file that could not be opened
// leaves the stream failed, so the one test after writing also covers that case.
void escreveTexto(const fs::path& caminho, const std::string& texto)
{
    std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
    saida << texto;
    if (!saida) throw std::runtime_error("Não foi possível gravar o arquivo " + caminho.string());
}

// Makes a folder end in exactly the slash its INI entry carries: "/tmp/vila" becomes "/tmp/vila/",
// and "/tmp/vila/" is left alone.
std::string comBarra(const fs::path& pasta)
{
    std::string s = pasta.string();
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

// Creates the data and XML folders before naming them in the settings. The year is part of several
// keys: with exercise 2022, BANCO2022 points at the exercise database and BANCO2021 at the
// previous one, while DIR2022 in AUDESP.INI gives the XML folder.
void escreveIni(const fs::path& pasta, const fs::path& banco, const fs::path& anterior, const fs::path& pcasp,
                const fs::path& tce)
{
    const fs::path dados = pasta / "dados";
    const fs::path xml = pasta / "xml" / std::to_string(Exercicio);
    fs::create_directories(dados);
    fs::create_directories(xml);

    std::ostringstream kova;
    kova << "[KOVA]\r\n"
         << "ANO=" << Exercicio << "\r\n"
         << "CLIENTLIB=libfbclient.so.2\r\n"
         << "SERVIDOR=\r\n"
         << "USUARIO=SYSDBA\r\n"
         << "TERMINAL_SERVICE=N\r\n"
         << "\r\n[CAMINHOS]\r\n"
         << "D=" << comBarra(dados) << "\r\n"
         << "AP=" << comBarra(pasta) << "\r\n"
         << "BANCO" << Exercicio << "=" << banco.string() << "\r\n"
         << "BANCO" << Exercicio - 1 << "=" << anterior.string() << "\r\n"
         << "DA=" << comBarra(pasta) << "\r\n"
         << "BA=" << comBarra(pasta) << "\r\n"
         << "PCASP=" << pcasp.string() << "\r\n"
         << "TCE=" << tce.string() << "\r\n"
         << "\r\n[ESTATISTICA]\r\n"
         << "CIDADE=VILA DEMONSTRACAO\r\n"
         << "ESTADO=SP\r\n"
         << "PAIS=Brasil\r\n"
         << "ENDERECO=\r\n";
    escreveTexto(pasta / "KOVA.INI", kova.str());

    // Characters 30 to 33 of SIAFI_CODIGO hold the municipality code.
    const std::string siafi = std::string(29, '0') + CodigoMunicipio;
    // The section is named by the same CNPJ that preencheCliente stores in CGC. Both come from
    // CnpjCliente, so a change there keeps the settings and the client record matched.
    std::ostringstream audesp;
    audesp << "[" << CnpjCliente << "]\r\n"
           << "DIR" << Exercicio << "=" << comBarra(xml) << "\r\n"
           << "SIAFI_CODIGO=" << siafi << "\r\n"
           << "\r\n[PATH]\r\n"
           << "MODULO_PPALDO=" << ModuloPpaLdoDaCidade << "\r\n";
    escreveTexto(pasta / "AUDESP.INI", audesp.str());
}

// The stand-in of the suite's PPA/LDO module: the planning run only asks whether the file is there.
void escreveModuloPpaLdo(const fs::path& pastaDoPrograma)
{
    // With an empty folder the joined path would be just the file name, and the marker would land
    // in the current working directory.
    if (pastaDoPrograma.empty()) return;
    escreveTexto(pastaDoPrograma / ModuloPpaLdoDaCidade,
                 "Substituto do módulo PPA/LDO da suíte, criado pela cidade de demonstração.\r\n");
}

}  // namespace

void PreencheComprasDaCidade(Connection& exercicio, Connection& plano, int ano)
{
    // CompletaSelecaoLicit runs after PreencheExecucoes, not right after PreencheSelecaoLicit, and
    // the commitments are issued in the diary only once the contracts are in.
    PreencheSelecaoLicit(exercicio, plano, ano);
    PreencheExecucoes(exercicio, ano);
    CompletaSelecaoLicit(exercicio, ano);
    PreencheContratos(exercicio, ano);
    EmiteNoDiarioOsEmpenhosQueFaltam(exercicio, ano);
    // These three updates come last so that the records exist and no later step here marks them
    // again. An UPDATE matching no row raises no error, so renumbering bid 101 or execution 102 in
    // a builder means changing the numbers here too.
    exercicio.execute("UPDATE CADLIC SET ENVIOTCE = NULL WHERE NUMLIC = 101");
    exercicio.execute("UPDATE CADLICITACAO SET ENVIOU_TCE = NULL WHERE NLICITACAO = 101");
    exercicio.execute("UPDATE AJUSTE_AUDESP_EXECUCAO SET ENVIOU_TCE = NULL WHERE ID = 102");
}

void ConstroiCidadeDeDemonstracao(const fs::path& destino, const OrigemDaCidade& origem)
{
    // What this run created, removed again when it fails half-way, so a new run can start afresh.
    std::vector<fs::path> criados;
    try {
        // Made absolute because these paths end up in the INI files, which must hold good whatever
        // the working directory of the program reading them.
        const fs::path pasta = fs::absolute(destino);
        fs::create_directories(pasta);
        const fs::path banco = pasta / ("KOVA" + std::to_string(Exercicio) + ".FDB");
        // The previous exercise, which the fund import reads (path code DA).
        const fs::path anterior = pasta / ("KOVA" + std::to_string(Exercicio - 1) + ".FDB");
        const fs::path pcasp = pasta / "TCE_PCASP.FDB";
        const fs::path tce = pasta / "TCE.FDB";

        // Runs while `criados` is still empty. The exception thrown here passes through the
        // handler below too, which then has nothing to delete, so the existing town survives.
        for (const fs::path& p : {banco, anterior, pcasp, tce, pasta / "KOVA.INI", pasta / "AUDESP.INI"})
            if (fs::exists(p))
                throw std::runtime_error("A pasta já tem uma cidade de demonstração (" + p.string() +
                                         "). Apague-a ou escolha outra pasta.");
        // Filled only after the check has shown that none of the six files exists, and before the
        // first is created. Moving it above the check would make a refused run delete the town it
        // found.
        criados = {banco, anterior, pcasp, tce, pasta / "KOVA.INI", pasta / "AUDESP.INI"};
        {
            // The inner block destroys both connections before the next database is built; if a
            // builder throws, they are likewise gone before the handler removes the files.
            Connection principal = criaBanco(banco, origem.esquemas);
            preencheCliente(principal);
            Connection plano = criaBanco(pcasp, origem.esquemas / "pcasp");
            preenchePlano(plano);
            // The town the tests know, then what only the program's own demonstration adds.
            PreencheCidadeDeDemonstracao(principal, parametros(banco), plano, Exercicio);
            PreencheFontesStn(principal);
            PreencheFontesDeRecurso(principal);
            PreencheVerificacoes(principal, Exercicio);
            PreencheRegrasPlano(principal, plano, Exercicio);
            PreencheComprasDaCidade(principal, plano, Exercicio);
        }
        {
            // Uses the same scripts as the exercise database but receives only the funds and
            // instalment data of the year before.
            Connection ano = criaBanco(anterior, origem.esquemas);
            PreencheFundosDoAnoAnterior(ano, Exercicio - 1);
            PreencheParcelamentosDoAnoAnterior(ano, Exercicio - 1);
        }
        // The returned connection is dropped at once: this database gets its tables from the
        // scripts and no demo rows.
        criaBanco(tce, origem.esquemas / "tce");
        escreveIni(pasta, banco, anterior, pcasp, tce);
        PreparaCarregador(pasta, origem.xsd, Exercicio);
        // Writes into xml/<exercise>, the folder escreveIni creates, so it has to stay after that
        // call.
        EscreveDocumentoComErro(pasta / "xml" / std::to_string(Exercicio));
        escreveModuloPpaLdo(origem.pastaDoPrograma);
    } catch (...) {
        // The error_code form of remove does not throw, and a file not yet created is no error, so
        // the original exception is the one rethrown. Folders stay, which does not block a new
        // run: only the six listed files are checked.
        std::error_code erro;
        for (const fs::path& p : criados) fs::remove(p, erro);
        throw;
    }
}

}  // namespace audesp::demo
