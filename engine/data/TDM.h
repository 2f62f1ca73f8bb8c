#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/DataHora.h"
#include "data/TCadCli.h"
#include "data/TSQLQuery.h"
#include "data/TTransacao.h"
#include "dbclient/Connection.h"
#include "dbclient/Dataset.h"
#include "dbclient/TClientDataSet.h"
#include "services/TrataErro.h"
#include "xml/AutoriaXml.h"

namespace audesp {

class ConfiguracaoSuite;
class Dialogos;
struct Sessao;
class IPCASP;                 // data/IPCASP.h
class TVerificacoesCadastro;  // rules/TVerificacoesCadastro.h

// Where the main data module's databases are and where the suite keeps its data files.
struct BancosTDM {
    db::ConnectionParams atual;        // the current exercise (BANCO<year>)
    db::ConnectionParams anterior;     // the previous exercise (BANCO<year - 1>)
    db::ConnectionParams pcasp;        // the chart-of-accounts database TCE_PCASP
    db::ConnectionParams tce;          // the TCE database
    std::filesystem::path pastaDados;  // path code "D": the folder of ARQAUDESPRECENTE.XML

    // From the suite settings for the exercise year: user from USUARIO, the password from the
    // environment variable ISC_PASSWORD (held in memory only), locations through SERVIDOR.
    static BancosTDM DaConfiguracao(const ConfiguracaoSuite& suite, int ano);
};

// The main data module: one instance for the whole run of the program (`TDM::DM()`).
//
// It owns the connections the task modules share, the client record and the entity context, the
// datasets lent to the runs, and the stores of the suite's tables of files (AUDESP4_ARQUIVOS,
// XMLFORFILES) and of the recent files. Only the main connection opens with the module; the others
// open when first used (a closed connection reopens by itself at its next statement).
// The name under which the report signature definitions are stored in XMLFORFILES.
inline constexpr const char* ArquivoAssinaturas = "ASSINATURA_RELATORIO.XML";

class TDM {
public:
    // Opens the main connection and reads the client record (QrCliente, CADCLI). `sessao` is the
    // start-up's, kept by reference and only read: its owner gives it the client's values
    // (ClienteNaSessao). Throws db::DbError when the main database cannot be opened or read, and
    // std::logic_error when another TDM is alive.
    TDM(BancosTDM bancos, Sessao& sessao);
    ~TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    // The instance of the run. Throws std::logic_error when there is none.
    static TDM& DM();
    // The session the start-up handed on: the program's settings, user, clock and dialogs, for the
    // modules built on this one.
    Sessao& sessaoDoModulo() const { return sessao_; }
    // The dialogs of the module's session, for the modules built on this one outside a run (a run
    // talks to its screen through PonteTela). Throws std::logic_error when none are installed.
    Dialogos& dialogos() const;
    static bool Existe();

    const BancosTDM& Bancos() const { return bancos_; }

    // --- connections ---
    db::Connection Conexao;        // the current exercise
    db::Connection ConexaoAnt;     // the previous exercise
    db::Connection ConexaoPCASP;   // chart of accounts (code look-ups)
    db::Connection Plano;          // chart of accounts (account correlation)
    db::Connection ConexaoTCEFDB;  // the TCE database
    // The one transaction of the main connection shared by the writers that bracket their updates.
    TTransacao TransacaoGlobal;

    // --- the client record ---
    db::TClientDataSet QrCliente;   // "SELECT * FROM CADCLI"; close and reopen to read the row afresh
    db::TClientDataSet CdsCliente;  // the same row, editable (TRAVA, TRAVADIARIO, MEXER), applied to CADCLI
    // The entity context; `Carrega` on it rereads the row.
    TCadCli& CADCLI() { return *cadcli_; }
    // Opens QrCliente when it is closed.
    void AbreCliente();

    // --- datasets lent to the runs: the caller closes one, sets its command text, opens it ---
    db::TClientDataSet QrGeral, CdsAux, CdsAux2, CdsAux3, QrAux, QRAUX2, Qraux3;
    TSQLQuery QrAtualiza;  // queries and statements on the main connection
    TSQLQuery SQL;         // single statements on the main connection
    // The entities with activity (rows in DESORC, DESDIS, DESCON or PPA_ACOES), every column of
    // TABEMPRESA, ordered by EMPRESA; applied to TABEMPRESA by its key EMPRESA.
    db::TClientDataSet CdsEntidade;
    db::TClientDataSet CdsConjunto;     // a general reader on the main connection
    db::TClientDataSet CdsVincDetalhe;  // resource-link details; closed by the loader so its next user rereads it
    // Readers of the chart-of-accounts database (CdsCorrelacao on Plano, the others on ConexaoPCASP)
    // and of the TCE database.
    db::TClientDataSet CdsPCasp, CdsPCASPAux, QrPcasp, qrPcaspAux, CdsCorrelacao, CdsTCEFDB;
    db::TClientDataSet CdsArqAudesp;   // the queue of files to archive in AUDESP4_ARQUIVOS
    db::TClientDataSet CdsAssinatura;  // the report signature definitions of an entity
    db::TClientDataSet CdsRecente;     // the recent files (ARQAUDESPRECENTE.XML)

    // The entity context of the program's client datasets: the database number of CADCLI, the
    // session's "design" switch and the list of empty required fields shown as a warning. Task
    // modules give it to their own client datasets.
    db::TClientDataSet::Context ContextoDataSet();

    // The trimmed value of the suite parameter (CONFIG_KOVA) of the module; empty when absent.
    // Throws db::DbError.
    std::string RETORNA_PARAMETRO(std::string_view modulo, std::string_view parametro);

    // --- dataset packets stored by name in XMLFORFILES (exact names; limited to the database number
    // of the entity context). Each throws db::DbError when the table cannot be read or written. ---
    bool XML_DB_EXISTE(std::string_view nome);
    // Stores the dataset's fields and rows under the name, replacing what was stored there.
    void SAVE_XML_DB(const db::Dataset& conjunto, std::string_view nome);
    // Loads the packet stored under the name into the dataset (which ends open). Throws
    // std::runtime_error "O arquivo <nome> não está gravado no banco de dados!" when there is none.
    void LOAD_XML_DB(db::Dataset& conjunto, std::string_view nome);

    // --- archive of the sent files ---
    // Opens CdsArqAudesp empty ("... WHERE CODIGO = -1") when it is closed; a new row gets CODIGO -1
    // (the database gives the real one). Throws db::DbError.
    void AbreArqAudesp();
    // Stores the file at `arquivo` in every queued row of CdsArqAudesp (in TABELA;CHAVE order, with
    // DATA and HORA) and applies the rows in a transaction of its own: committed when every row was
    // written, rolled back otherwise; inside a transaction of the caller (TransacaoGlobal included) it
    // undoes only its own rows and leaves the caller's transaction open. Nothing when the queue is closed. A failure is
    // shown as "Erro ao Gravar Log dos Arquivos !!!" + line break + its text and is not passed on; so are rows the
    // database refused (nothing is stored then). An empty queue reads no file. The queue is closed at the end in every
    // case.
    void AUDESP4_CARREGA_ARQ(const std::filesystem::path& arquivo, Date data, Time hora);
    // Drops the queued rows without storing them: a generator whose run ends without a file calls it,
    // so that no row is ever stored with the file of another document.
    void DescartaArqAudesp();

    // --- report signatures ---
    // Loads the stored definitions ("ASSINATURA_RELATORIO.XML", created empty when missing) into
    // CdsAssinatura filtered to the entity. With a definition: true. With none it asks whether to
    // define them now: false for Yes, true for No. Throws db::DbError, and std::logic_error when the
    // session has no dialogs.
    bool VerificaAssinatura(int entidade);

    // --- the transparency portal ---
    // Asks whether to publish the printed report on the transparency portal; on Yes `geraPdf`
    // writes the report as PDF into the file it is given, and that file is stored in PORTAL_ARQUIVOS
    // (subgroup, code, title, period, entity - none for reports of several entities - and the
    // session's user). Shows its own messages and throws nothing; true when the report was stored.
    bool SALVA_WEB(std::optional<int> entidade, std::string_view sigla, std::string_view subgrupo,
                   std::string_view titulo, std::string_view periodo,
                   const std::function<void(const std::filesystem::path&)>& geraPdf);
    // The same for a report already exported to `arquivo`, filed under the group `rreoRgf`.
    bool SALVA_WEB_TCE(std::string_view rreoRgf, std::string_view sigla, std::string_view titulo,
                       std::string_view periodo, const std::filesystem::path& arquivo);

    // --- start-up checks and logs ---
    // Nothing when the main and chart-of-accounts databases are recent enough; else the failure
    // (VerificaVersaoBanco).
    std::optional<ErroDescrito> VerificaVersao();
    // Brings CADCLI.CICLO_PPA in line with the exercise year; true when it changed.
    bool AtualizaCicloPpa();
    // One PCASP_LOG row for the month and kind, with the session's login; never throws.
    void GravaLogPcasp(std::string_view ref, std::string_view tipoLanc) noexcept;

    // --- account correlation of the charts (CdsCorrelacao on Plano) ---
    // "N" at once for an empty (trimmed) account or the switch "S". Otherwise the correlation of the
    // state and year is opened (reused while it stays open for the same state and year), and the
    // account is looked up on CONTAANTERIOR: "S" when its INVERTE_ORIGEM is "S", else "N"; "N" when
    // the correlation holds no row; empty when the account is not in it. Throws db::DbError.
    std::string RetornaInverteOrigem(std::string_view conta, std::string_view uf, std::string_view ano,
                                     std::string_view chave);
    // The switch "S" gives the account unchanged. Otherwise the CONTAATUAL of the account in the
    // correlation of the state and year; not found: "NAO_ECONTRADO" for years before 2014, the account
    // unchanged from 2014 on. A year that is not a number throws ErroConversao; db::DbError passes.
    std::string RetornaContaCorrelacao(std::string_view conta, std::string_view uf, std::string_view ano,
                                       std::string_view chave);

    // The current revenue code of an old one (the digits of `codigo`): CODRE_ATUAL of the revenue
    // correlation (CORRELACAO_RECEITA of the chart-of-accounts database) of the revenue state and the
    // exercise of the entity context. The correlation is cached on first use and read again when
    // `carregaDataSet` is true; the chart connection is closed after each load. Without a row: the
    // digits when `retornaAnterior`, else empty. Throws db::DbError.
    std::string Retorna_codre_correlacao(std::string_view codigo, bool carregaDataSet, bool retornaAnterior);
    // The revenue state of the chart rules; until the rules object is installed, the client's state.
    std::function<std::string()> UFReceita;

    // --- the rules keepers (engine/rules, which this folder cannot include) ---
    // The chart-of-accounts rules of the client's state and exercise, created at start-up by
    // CriaPCASP_OBJ (rules/RegrasTDM.h), which also points UFReceita at it.
    std::shared_ptr<IPCASP> PCASP_OBJ;
    // The registration rules, created on first use with the entity code, the exercise and chart
    // databases, the rules object's standard-chart flag and the database number; later reads return
    // the same object. Defined with the rules (rules/RegrasTDM.cpp). Throws what their creation throws.
    TVerificacoesCadastro& clVerificacoesCadastro();
    // The resource-link group rules the program installs (a family above this folder gives them at
    // start-up); handed to the registration rules when they are created.
    std::function<bool(const std::string&)> RegrasGrupoVinculo;

    // --- recent files ---
    // Records a saved document in ARQAUDESPRECENTE.XML of the "D" folder (created when missing):
    // rows of the same path removed, one row with the path and the present date and time appended.
    // Nothing without a "D" folder. Throws db::DbError for a file that cannot be read or written (a
    // damaged file is left as it is). The recorder ClienteNaSessao installs swallows these
    // failures: the document itself is already saved by then.
    void XML_RECENTES(const std::string& arquivo);
    // The maker the banner of the module's documents names and their recorder of recent files: the
    // defaults and no recorder until the start-up fills them from the session (ClienteNaSessao). The
    // families hand it to the court's file writer.
    AutoriaXml Autoria;

    // Whether the folder exists; with `cria` a missing folder is created with its parents.
    static bool Diretorio(const std::string& pasta, bool cria);
    // The caption of the program's windows: "Audesp (" + the program's version + ")".
    static std::string CaptionForm();

private:
    Sessao& sessao_;
    void preparaDatasets();
    void abreCorrelacao(std::string_view uf, std::string_view ano);
    void abreAssinaturas();
    bool perguntaPublicar();
    void gravaNoPortal(std::optional<int> entidade, std::string_view grupo, std::string_view sigla,
                       std::string_view subgrupo, std::string_view titulo, std::string_view periodo,
                       const std::filesystem::path& arquivo);

    BancosTDM bancos_;
    std::unique_ptr<TCadCli> cadcli_;
    db::TClientDataSet correlacaoReceita_{"CdsCorrelacaoReceita"};
    std::string correlacaoUf_;
    std::string correlacaoAno_;
    std::shared_ptr<TVerificacoesCadastro> verificacoesCadastro_;
};

// Whether the database file `arquivo` in the folder of the path code `codigo` of the suite settings
// opens with the suite's connection settings (a throwaway connection, closed at once). Shows
// nothing and throws nothing.
bool TestaConexao(const ConfiguracaoSuite& suite, std::string_view arquivo, std::string_view codigo);

// The field list of ARQAUDESPRECENTE.XML and of the signature definitions, for the windows that
// create them.
void DefineCamposRecentes(db::Dataset& conjunto);
void DefineCamposAssinatura(db::Dataset& conjunto);

// Records `arquivo` at `agora` in the recent-files file `recentes` through `conjunto` (see
// TDM::XML_RECENTES). Throws db::DbError when the file cannot be read or written.
void RegistraRecente(db::Dataset& conjunto, const std::filesystem::path& recentes, const std::string& arquivo,
                     const DateTime& agora);

}  // namespace audesp
