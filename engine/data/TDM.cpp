/*
 * Holds the connections and shared datasets of the program in one module object, which the other
 * units reach through TDM::DM(). The constructor wires the datasets, opens the main connection and
 * loads the client record, whose database number then narrows the stored-file queries. On top of
 * that it stores datasets as packets in the database, saves the queue of generated files,
 * publishes reports to the portal and translates account and revenue codes. The shared datasets
 * keep their filter, order and position between calls, so methods reset what they depend on. The
 * free functions at the end serve the connection test, the signature layout and the recent-files
 * list.
 */
#include "data/TDM.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>

#include "common/Charset.h"
#include "common/Formatacao.h"
#include "common/LeituraArquivo.h"
#include "common/Texto.h"
#include "data/CicloPpa.h"
#include "data/GravaLogPcasp.h"
#include "data/Valores.h"
#include "data/VersaoBanco.h"
#include "dbclient/DataPacket.h"
#include "dbclient/Filter.h"
#include "settings/ConfiguracaoSuite.h"
#include "settings/Dialogos.h"
#include "settings/Sessao.h"

namespace audesp {

namespace {

// Points to the one module object without owning it. The constructor sets it and the destructor
// clears it.
TDM* instancia = nullptr;

constexpr const char* ArquivoRecentes = "ARQAUDESPRECENTE.XML";

db::ConnectionParams parametrosDoBanco(const ConfiguracaoSuite& suite, const std::string& arquivo)
{
    db::ConnectionParams p;
    // An empty file name gives an empty database path, so the parameters of an unconfigured
    // database can still be built.
    p.database = arquivo.empty() ? std::string() : suite.LocalDoBanco(arquivo);
    p.user = suite.Usuario();
    p.lockTimeout = suite.EsperaBloqueio();
    // The password comes from the environment; without the variable the field keeps its default.
    if (const char* senha = std::getenv("ISC_PASSWORD")) p.password = senha;
    return p;
}

// A folder of this process alone under the system's temporary folder (mkdtemp), removed with its
// contents when the scope ends.
class PastaPrivada {
public:
    PastaPrivada()
    {
        // mkdtemp overwrites the six X characters in place with a unique suffix, so it needs a
        // writable buffer, and the finished path is read back from that same string.
        std::string modelo = (std::filesystem::temp_directory_path() / "audesp-XXXXXX").string();
        if (!::mkdtemp(modelo.data()))
            throw std::runtime_error("Não foi possível criar uma pasta temporária em " + modelo);
        caminho_ = modelo;
    }
    ~PastaPrivada()
    {
        // With an error code, file system errors are stored there instead of thrown, as a
        // destructor must not throw. A folder that cannot be removed stays behind.
        std::error_code ignorado;
        std::filesystem::remove_all(caminho_, ignorado);
    }
    // A copy would delete the folder while the first object still uses it.
    PastaPrivada(const PastaPrivada&) = delete;
    PastaPrivada& operator=(const PastaPrivada&) = delete;
    const std::filesystem::path& caminho() const { return caminho_; }

private:
    std::filesystem::path caminho_;
};

// Closes a dataset when the scope ends, whatever happened in it.
class FechaAoSair {
public:
    explicit FechaAoSair(db::Dataset& conjunto) : conjunto_(conjunto) {}
    ~FechaAoSair()
    {
        // The destructor may run while another exception is unwinding the stack, where a second
        // one leaving it would end the program.
        try {
            conjunto_.close();
        } catch (...) {
        }
    }
    FechaAoSair(const FechaAoSair&) = delete;
    FechaAoSair& operator=(const FechaAoSair&) = delete;

private:
    db::Dataset& conjunto_;
};

}  // namespace

BancosTDM BancosTDM::DaConfiguracao(const ConfiguracaoSuite& suite, int ano)
{
    // The current year's database is the one that must be configured. The previous year, PCASP and
    // TCE may be missing and then get an empty path. For 2024 the required key is BANCO2024 and
    // the previous database is that of 2023.
    const std::string atual = suite.BancoDoAno(ano);
    if (atual.empty())
        throw std::runtime_error("O banco de dados do exercício " + std::to_string(ano) +
                                 " não está configurado (chave BANCO" + std::to_string(ano) +
                                 " da seção [CAMINHOS] do arquivo " + suite.arquivo().string() + ")!");
    BancosTDM b;
    b.atual = parametrosDoBanco(suite, atual);
    b.anterior = parametrosDoBanco(suite, suite.BancoDoAno(ano - 1));
    b.pcasp = parametrosDoBanco(suite, suite.BancoPcasp());
    b.tce = parametrosDoBanco(suite, suite.BancoTce());
    b.pastaDados = RetornaCaminho(suite, "D");
    return b;
}

TDM::TDM(BancosTDM bancos, Sessao& sessao)
    : QrCliente("QrCliente"), CdsCliente("CdsCliente"), QrGeral("QrGeral"), CdsAux("CdsAux"), CdsAux2("CdsAux2"),
      CdsAux3("CdsAux3"), QrAux("QrAux"), QRAUX2("QRAUX2"), Qraux3("Qraux3"), QrAtualiza("QrAtualiza"), SQL("SQL"),
      CdsEntidade("CdsEntidade"), CdsConjunto("CdsConjunto"), CdsVincDetalhe("CdsVincDetalhe"), CdsPCasp("CdsPCasp"),
      CdsPCASPAux("CdsPCASPAux"), QrPcasp("QrPcasp"), qrPcaspAux("qrPcaspAux"), CdsCorrelacao("CdsCorrelacao"),
      CdsTCEFDB("CdsTCEFDB"), CdsArqAudesp("CdsArqAudesp"), CdsAssinatura("CdsAssinatura"), CdsRecente("CdsRecente"),
      sessao_(sessao), bancos_(std::move(bancos))
{
    // One module at a time: DM() could not tell two apart. A new one may be created after the
    // first is destroyed.
    if (instancia != nullptr) throw std::logic_error("O módulo de dados principal (TDM) já foi criado.");
    Conexao.setParams(bancos_.atual);
    ConexaoAnt.setParams(bancos_.anterior);
    ConexaoPCASP.setParams(bancos_.pcasp);
    // Plano is a second connection to the PCASP database, used by the correlation dataset.
    Plano.setParams(bancos_.pcasp);
    ConexaoTCEFDB.setParams(bancos_.tce);
    // Must come before AbreCliente, which needs the connection and command text that QrCliente
    // receives here.
    preparaDatasets();

    Conexao.open();
    AbreCliente();
    // The client record is read after the main connection is open. Until this line cadcli_ is
    // null, and code that runs earlier, such as the dataset context, has to allow for that.
    cadcli_ = std::make_unique<TCadCli>(Conexao);

    // Set last: if a step above throws, the destructor does not run, and a pointer set earlier
    // would be left pointing to an object that was never finished.
    instancia = this;
}

TDM::~TDM()
{
    // From here on DM() throws and Existe() answers false, instead of handing out a destroyed
    // object.
    if (instancia == this) instancia = nullptr;
}

TDM& TDM::DM()
{
    if (instancia == nullptr) throw std::logic_error("O módulo de dados principal (TDM) não foi criado.");
    return *instancia;
}

Dialogos& TDM::dialogos() const { return sessao_.DialogosEmUso(); }

bool TDM::Existe() { return instancia != nullptr; }

void TDM::preparaDatasets()
{
    for (db::Dataset* d : std::initializer_list<db::Dataset*>{
             &QrCliente, &CdsCliente, &QrGeral, &CdsAux, &CdsAux2, &CdsAux3, &QrAux, &QRAUX2, &Qraux3, &QrAtualiza,
             &SQL, &CdsEntidade, &CdsConjunto, &CdsVincDetalhe, &CdsArqAudesp})
        d->setConnection(&Conexao);
    for (db::Dataset* d : {&CdsPCasp, &CdsPCASPAux, &QrPcasp, &qrPcaspAux}) d->setConnection(&ConexaoPCASP);
    // On Plano rather than ConexaoPCASP, so the closing of ConexaoPCASP in
    // Retorna_codre_correlacao leaves this dataset's connection alone.
    CdsCorrelacao.setConnection(&Plano);
    CdsTCEFDB.setConnection(&ConexaoTCEFDB);
    // CdsAssinatura and CdsRecente get a context but no connection, since their rows come from a
    // stored packet and a local file. QrAtualiza and SQL have a connection but are left out of
    // this list.
    for (db::TClientDataSet* d :
         {&QrCliente, &CdsCliente, &QrGeral,       &CdsAux,      &CdsAux2,        &CdsAux3,       &QrAux,
          &QRAUX2,    &Qraux3,     &CdsEntidade,   &CdsConjunto, &CdsVincDetalhe, &CdsPCasp,      &CdsPCASPAux,
          &QrPcasp,   &qrPcaspAux, &CdsCorrelacao, &CdsTCEFDB,   &CdsArqAudesp,   &CdsAssinatura, &CdsRecente})
        d->setContext(ContextoDataSet());
    QrCliente.setCommandText("SELECT * FROM CADCLI");
    CdsCliente.setCommandText("SELECT * FROM CADCLI");
    CdsCliente.setUpdateTableName("CADCLI");
    // An entity is listed when at least one of the four tables has a row for it. EXISTS keeps it
    // to one row per entity, however many rows match.
    CdsEntidade.setCommandText("SELECT TABEMPRESA.* FROM TABEMPRESA "
                               "WHERE EXISTS (SELECT 1 FROM DESORC WHERE DESORC.EMPRESA = TABEMPRESA.EMPRESA) "
                               "OR EXISTS (SELECT 1 FROM DESDIS WHERE DESDIS.EMPRESA = TABEMPRESA.EMPRESA) "
                               "OR EXISTS (SELECT 1 FROM DESCON WHERE DESCON.EMPRESA = TABEMPRESA.EMPRESA) "
                               "OR EXISTS (SELECT 1 FROM PPA_ACOES WHERE PPA_ACOES.EMPRESA = TABEMPRESA.EMPRESA) "
                               "ORDER BY TABEMPRESA.EMPRESA");
    CdsEntidade.setUpdateTableName("TABEMPRESA");
    // The condition is there to bring the table's columns without its stored rows: the dataset
    // serves as a queue to which new rows are added in memory.
    CdsArqAudesp.setCommandText("SELECT * FROM AUDESP4_ARQUIVOS WHERE CODIGO = -1");
    CdsArqAudesp.setUpdateTableName("AUDESP4_ARQUIVOS");
    // New queue rows start with CODIGO -1, so the code that adds them need not supply a key.
    CdsArqAudesp.onNewRecord = [](db::Dataset& d) { d.field("CODIGO").setInteger(-1); };
}

db::TClientDataSet::Context TDM::ContextoDataSet()
{
    db::TClientDataSet::Context c;
    // The lambdas read the module when they are called, not when the context is made. That gives
    // -1 while the client record is not loaded and the current number afterwards. They capture
    // this, so a dataset with this context must not be used after the module is gone.
    c.databaseNumber = [this] { return cadcli_ ? cadcli_->DB() : -1; };
    c.designMode = [this] { return sessao_.ModoDesign; };
    c.showRequiredFields = [this](const std::string& texto) { dialogos().MostraAviso(texto, TipoDialogo::mtWarning); };
    return c;
}

void TDM::AbreCliente()
{
    if (!QrCliente.active()) QrCliente.open();
}

std::string TDM::RETORNA_PARAMETRO(std::string_view modulo, std::string_view parametro)
{
    return cadcli_->Parametro(modulo, parametro);
}

bool TDM::XML_DB_EXISTE(std::string_view nome)
{
    // With database number 3 the text ends in "AND DB = 3", so the same file name can exist once
    // per entity group. Without a number the name alone decides.
    const db::Value n =
        Conexao.scalar("SELECT COUNT(*) FROM XMLFORFILES WHERE NOME = :NOME" + cadcli_->FiltraDB("", "AND"),
                       db::Params{{"NOME", std::string(nome)}});
    return data::inteiroDe(n) > 0;
}

void TDM::SAVE_XML_DB(const db::Dataset& conjunto, std::string_view nome)
{
    const db::Bytes pacote = conjunto.saveToBytes();
    // Both statements share these two parameters; DB is added later because the UPDATE has no :DB
    // marker and filters through its text.
    db::Params p{{"NOME", std::string(nome)}, {"DADOS", pacote}};
    if (XML_DB_EXISTE(nome)) {
        Conexao.execute("UPDATE XMLFORFILES SET DADOS = :DADOS, DATAHORA = CURRENT_TIMESTAMP WHERE NOME = :NOME" +
                            cadcli_->FiltraDB("", "AND"),
                        p);
        return;
    }
    // A database without a group number stores null here, not -1.
    p.set("DB", cadcli_->DB() < 0 ? db::Value{} : db::Value{std::int64_t{cadcli_->DB()}});
    Conexao.execute("INSERT INTO XMLFORFILES (PK_XMLFORFILES, NOME, DADOS, DB) VALUES (-1, :NOME, :DADOS, :DB)", p);
}

void TDM::LOAD_XML_DB(db::Dataset& conjunto, std::string_view nome)
{
    // If several rows carry the name, the one with the highest key is loaded.
    const db::QueryResult r = Conexao.query("SELECT FIRST 1 DADOS FROM XMLFORFILES WHERE NOME = :NOME" +
                                                cadcli_->FiltraDB("", "AND") + " ORDER BY PK_XMLFORFILES DESC",
                                            db::Params{{"NOME", std::string(nome)}});
    if (r.rows.empty())
        throw std::runtime_error("O arquivo " + std::string(nome) + " não está gravado no banco de dados!");
    const db::Value& dados = r.rows.front().front();
    // DADOS may arrive as bytes or as text, depending on how the database returns the column. Both
    // forms end up as the same kind of packet.
    if (const auto* bytes = std::get_if<db::Bytes>(&dados))
        conjunto.loadFromBytes(*bytes);
    else
        conjunto.loadFromBytes(db::Bytes{data::textoDe(dados)});
}

void TDM::AbreArqAudesp()
{
    if (!CdsArqAudesp.active()) CdsArqAudesp.open();
}

void TDM::AUDESP4_CARREGA_ARQ(const std::filesystem::path& arquivo, Date data, Time hora)
{
    // A queue that was not opened with AbreArqAudesp means there is nothing to record, so no
    // message appears.
    if (!CdsArqAudesp.active()) return;
    // From here the queue closes on every way out, including the empty and failed cases. Its rows
    // are gone afterwards, and a later run begins with AbreArqAudesp again.
    FechaAoSair fecha(CdsArqAudesp);
    try {
        if (CdsArqAudesp.isEmpty()) return;
        // The documents are written in a single-byte code page; the program's texts are UTF-8.
        const std::string conteudo = win1252ToUtf8(LeArquivo(arquivo));
        CdsArqAudesp.setIndexFieldNames("TABELA;CHAVE");
        CdsArqAudesp.first();
        while (!CdsArqAudesp.eof()) {
            // Every queued row receives the same time, date and full document text. None of the
            // three fields belongs to the TABELA;CHAVE order, so posting does not move the row and
            // the loop visits each one once.
            CdsArqAudesp.edit();
            CdsArqAudesp.field("HORA").setValue(hora);
            CdsArqAudesp.field("DATA").setDate(data);
            CdsArqAudesp.field("ARQUIVO").setText(conteudo);
            CdsArqAudesp.post();
            CdsArqAudesp.next();
        }
        // All of the queue or, when the database refuses a row, none of it; a caller's transaction is
        // joined and left to its owner.
        int recusadas = 0;
        {
            db::TransactionScope transacao(Conexao);
            recusadas = CdsArqAudesp.applyUpdates(-1);
            // A single refused row is enough to skip the commit; the scope then ends without it.
            if (recusadas == 0) transacao.commit();
        }
        // The message waits until the transaction scope has ended, so no transaction opened here
        // stays pending while the user reads it.
        if (recusadas > 0)
            dialogos().MostraMensagem("Erro ao Gravar Log dos Arquivos !!!" + QuebraLinha() +
                                          "O banco de dados recusou " + std::to_string(recusadas) +
                                          " registro(s); nenhum foi gravado.",
                                      TipoDialogo::mtError, Botoes::OK());
    } catch (const std::exception& e) {
        dialogos().MostraMensagem("Erro ao Gravar Log dos Arquivos !!!" + QuebraLinha() + e.what(),
                                  TipoDialogo::mtError, Botoes::OK());
    }
}

// Drops the queued rows without writing them, for a run whose files are not to be recorded.
void TDM::DescartaArqAudesp() { CdsArqAudesp.close(); }

void TDM::abreAssinaturas()
{
    // VerificaAssinatura leaves its entity filter on, so the dataset is closed and the filter
    // removed before the rows are loaded afresh.
    CdsAssinatura.close();
    CdsAssinatura.setFilter(nullptr);
    CdsAssinatura.setFiltered(false);
    if (XML_DB_EXISTE(ArquivoAssinaturas)) {
        LOAD_XML_DB(CdsAssinatura, ArquivoAssinaturas);
        return;
    }
    // On first use an empty set is created and stored at once, so the next call finds a packet to
    // load.
    DefineCamposAssinatura(CdsAssinatura);
    CdsAssinatura.createDataSet();
    SAVE_XML_DB(CdsAssinatura, ArquivoAssinaturas);
}

bool TDM::VerificaAssinatura(int entidade)
{
    abreAssinaturas();
    // The filter remains in force on return, so the caller then sees the signatures of this entity
    // alone.
    CdsAssinatura.setFilter(db::Filter::equals("ENTIDADE", db::Value{std::int64_t{entidade}}));
    CdsAssinatura.setFiltered(true);
    CdsAssinatura.first();
    if (!CdsAssinatura.isEmpty()) return true;
    const ResultadoModal resposta =
        dialogos().Pergunta("Não há assinaturas definidas para os relatórios da entidade " + std::to_string(entidade) +
                                "." + QuebraLinha() + "Deseja defini-las agora?",
                            TipoDialogo::mtConfirmation, Botoes::SimNao(), Botao::mbYes);
    // False means that the user wants to define the signatures now. Declining gives true, the same
    // answer as existing signatures, so an entity without them can still go on to its report.
    return resposta != ResultadoModal::mrYes;
}

bool TDM::perguntaPublicar()
{
    // The preselected button is No, so publishing takes a deliberate choice.
    return dialogos().Pergunta("Deseja publicar este relatório no Portal da Transparência?",
                               TipoDialogo::mtConfirmation, Botoes::SimNao(), Botao::mbNo) == ResultadoModal::mrYes;
}

void TDM::gravaNoPortal(std::optional<int> entidade, std::string_view grupo, std::string_view sigla,
                        std::string_view subgrupo, std::string_view titulo, std::string_view periodo,
                        const std::filesystem::path& arquivo)
{
    db::Params p;
    // A missing entity, group or subgroup is stored as null, not as zero or empty text. SALVA_WEB
    // passes no group; SALVA_WEB_TCE passes no entity and no subgroup.
    p.set("ENTIDADE", entidade ? db::Value{std::int64_t{*entidade}} : db::Value{});
    p.set("GRUPO", grupo.empty() ? db::Value{} : db::Value{std::string(grupo)});
    p.set("SIGLA", std::string(sigla));
    p.set("SUBGRUPO", subgrupo.empty() ? db::Value{} : db::Value{std::string(subgrupo)});
    p.set("TITULO", std::string(titulo));
    p.set("PERIODO", std::string(periodo));
    p.set("NOMEARQUIVO", arquivo.filename().string());
    // The whole file is read into memory before the transaction begins, so an unreadable file
    // fails without having opened one.
    p.set("ARQUIVO", db::Bytes{LeArquivo(arquivo)});
    p.set("USUARIO", sessao_.KOVA_Usuario);
    const int db = cadcli_ ? cadcli_->DB() : -1;
    p.set("DB", db < 0 ? db::Value{} : db::Value{std::int64_t{db}});
    db::TransactionScope transacao(Conexao);
    Conexao.execute("INSERT INTO PORTAL_ARQUIVOS (ENTIDADE, GRUPO, SIGLA, SUBGRUPO, TITULO, PERIODO, NOMEARQUIVO, "
                    "ARQUIVO, USUARIO, DB) VALUES (:ENTIDADE, :GRUPO, :SIGLA, :SUBGRUPO, :TITULO, :PERIODO, "
                    ":NOMEARQUIVO, :ARQUIVO, :USUARIO, :DB)",
                    p);
    transacao.commit();
}

bool TDM::SALVA_WEB(std::optional<int> entidade, std::string_view sigla, std::string_view subgrupo,
                    std::string_view titulo, std::string_view periodo,
                    const std::function<void(const std::filesystem::path&)>& geraPdf)
{
    try {
        // False covers both a refusal and a failure; the two differ in that a failure shows a
        // message.
        if (!perguntaPublicar()) return false;
        // Created after the user agrees and removed when the block ends, by which time
        // gravaNoPortal has read the PDF. If geraPdf throws, the folder goes too and nothing is
        // published.
        const PastaPrivada pasta;
        const std::filesystem::path pdf = pasta.caminho() / "relatorio.pdf";
        geraPdf(pdf);
        gravaNoPortal(entidade, {}, sigla, subgrupo, titulo, periodo, pdf);
        return true;
    } catch (const std::exception& e) {
        dialogos().MostraMensagem("Erro ao publicar o relatório no Portal da Transparência !!!" + QuebraLinha() +
                                      e.what(),
                                  TipoDialogo::mtError, Botoes::OK());
        return false;
    }
}

bool TDM::SALVA_WEB_TCE(std::string_view rreoRgf, std::string_view sigla, std::string_view titulo,
                        std::string_view periodo, const std::filesystem::path& arquivo)
{
    try {
        if (!perguntaPublicar()) return false;
        // The file belongs to the caller: it is stored under its own name and stays on disk.
        gravaNoPortal(std::nullopt, rreoRgf, sigla, {}, titulo, periodo, arquivo);
        return true;
    } catch (const std::exception& e) {
        dialogos().MostraMensagem("Erro ao publicar o relatório no Portal da Transparência !!!" + QuebraLinha() +
                                      e.what(),
                                  TipoDialogo::mtError, Botoes::OK());
        return false;
    }
}

std::optional<ErroDescrito> TDM::VerificaVersao() { return VerificaVersaoBanco(Conexao, ConexaoPCASP); }

// The qualified name reaches the free function; a plain AtualizaCicloPpa would find this method
// and hide it.
bool TDM::AtualizaCicloPpa() { return ::audesp::AtualizaCicloPpa(Conexao); }

void TDM::GravaLogPcasp(std::string_view ref, std::string_view tipoLanc) noexcept
{
    // The free function catches its own errors, but its arguments are built here, before it
    // starts. This try covers the version text as well.
    try {
        ::audesp::GravaLogPcasp(Conexao, ConexaoPCASP, ref, tipoLanc, RetornaVersao(), sessao_.KOVA_Login);
    } catch (...) {
    }
}

void TDM::abreCorrelacao(std::string_view uf, std::string_view ano)
{
    // The table is kept for one state and year. Repeated calls for SP and 2023 reuse it, while SP
    // and 2024 load it again.
    if (CdsCorrelacao.active() && correlacaoUf_ == uf && correlacaoAno_ == ano) return;
    CdsCorrelacao.close();
    CdsCorrelacao.setCommandText("select * from correlacao where uf = :UF and ano = :ANO");
    CdsCorrelacao.params().set("UF", std::string(uf));
    CdsCorrelacao.params().set("ANO", std::string(ano));
    CdsCorrelacao.open();
    correlacaoUf_ = uf;
    correlacaoAno_ = ano;
}

std::string TDM::RetornaInverteOrigem(std::string_view conta, std::string_view uf, std::string_view ano,
                                      std::string_view chave)
{
    // There are three possible answers: "S", "N" and empty text. Empty text means that the table
    // has rows but not this account. A blank account, a chave of "S" or a table without rows gives
    // "N".
    if (Trim(conta).empty() || chave == "S") return "N";
    abreCorrelacao(uf, ano);
    // Without clearing the filter, the emptiness test below could judge a filtered view instead of
    // the whole table.
    CdsCorrelacao.setFilter(nullptr);
    CdsCorrelacao.setFiltered(false);
    if (CdsCorrelacao.isEmpty()) return "N";
    CdsCorrelacao.setIndexFieldNames("CONTAANTERIOR");
    if (!CdsCorrelacao.locate("CONTAANTERIOR", db::Value{std::string(conta)})) return {};
    return CdsCorrelacao.field("INVERTE_ORIGEM").asText() == "S" ? "S" : "N";
}

std::string TDM::RetornaContaCorrelacao(std::string_view conta, std::string_view uf, std::string_view ano,
                                        std::string_view chave)
{
    if (chave == "S") return std::string(conta);
    abreCorrelacao(uf, ano);
    CdsCorrelacao.setIndexFieldNames("CONTAANTERIOR");
    if (CdsCorrelacao.locate("CONTAANTERIOR", db::Value{std::string(conta)}))
        return CdsCorrelacao.field("CONTAATUAL").asText();
    // An account without correlation gives this fixed text for years up to 2013 and the account
    // itself from 2014 on. Callers that test for the text must match it letter by letter.
    return StrToInt(ano) < 2014 ? "NAO_ECONTRADO" : std::string(conta);
}

std::string TDM::Retorna_codre_correlacao(std::string_view codigo, bool carregaDataSet, bool retornaAnterior)
{
    AbreCliente();
    const std::string digitos = SoNumeros(codigo);
    // The table is loaded once and then reused. Passing true forces a new load, which is needed
    // after the state or the exercise changes, as neither is compared here.
    if (carregaDataSet) correlacaoReceita_.close();
    if (!correlacaoReceita_.active()) {
        // The callback may supply another state for the revenue tables; when none is set, the
        // client's own state counts.
        const std::string uf = UFReceita ? UFReceita() : cadcli_->Estado();
        CdsPCasp.close();
        CdsPCasp.setCommandText("select codre_atual, codre_ant from correlacao_receita where uf = :UF and ano = :ANO");
        CdsPCasp.params().set("UF", uf);
        CdsPCasp.params().set("ANO", cadcli_->Exercicio());
        CdsPCasp.open();
        // The rows are copied so that the lookup goes on working after CdsPCasp and its connection
        // are closed. Whatever CdsPCasp held before the load is lost.
        correlacaoReceita_.setData(CdsPCasp.data());
        CdsPCasp.close();
        ConexaoPCASP.close();
        // findKey below searches by the fields of the current order, so this must be the old code.
        correlacaoReceita_.setIndexFieldNames("CODRE_ANT");
    }
    if (correlacaoReceita_.findKey({db::Value{digitos}})) return correlacaoReceita_.field("CODRE_ATUAL").asText();
    // With no match the caller chooses between the old code, reduced to digits, and empty text.
    return retornaAnterior ? digitos : std::string();
}

void TDM::XML_RECENTES(const std::string& arquivo)
{
    // Without a data folder there is no place for the list, so nothing is recorded.
    if (bancos_.pastaDados.empty()) return;
    RegistraRecente(CdsRecente, bancos_.pastaDados / ArquivoRecentes, arquivo, sessao_.Agora());
}

bool TDM::Diretorio(const std::string& pasta, bool cria) { return VerificaDiretorio(pasta, cria); }

std::string TDM::CaptionForm() { return "Audesp (" + RetornaVersao() + ")"; }

bool TestaConexao(const ConfiguracaoSuite& suite, std::string_view arquivo, std::string_view codigo)
{
    try {
        const std::string pasta = RetornaCaminho(suite, codigo);
        // Folder and file name are joined as plain text below, with no separator added.
        if (pasta.empty() || arquivo.empty()) return false;
        // A connection of its own, so the test works without the module and leaves the module's
        // connections alone.
        db::Connection teste(parametrosDoBanco(suite, pasta + std::string(arquivo)));
        teste.open();
        teste.close();
        return true;
    } catch (...) {
        return false;
    }
}

void DefineCamposRecentes(db::Dataset& conjunto)
{
    conjunto.close();
    conjunto.setFieldDefs({db::FieldDef::text("ARQUIVO", 255), db::FieldDef::of("DATAHORA", db::FieldType::DateTime)});
}

void DefineCamposAssinatura(db::Dataset& conjunto)
{
    // Three groups of flag, name and post follow the entity: left, centre and right. A packet
    // already stored is loaded as it is, so a change here reaches newly created sets alone.
    conjunto.close();
    conjunto.setFieldDefs({
        db::FieldDef::of("ENTIDADE", db::FieldType::Int32, true),
        db::FieldDef::of("FAZ_ESQUERDA", db::FieldType::Boolean),
        db::FieldDef::text("NOME_ESQUERDA", 100),
        db::FieldDef::text("CARGO_ESQUERDA", 100),
        db::FieldDef::of("FAZ_CENTRO", db::FieldType::Boolean),
        db::FieldDef::text("NOME_CENTRO", 100),
        db::FieldDef::text("CARGO_CENTRO", 100),
        db::FieldDef::of("FAZ_DIREITA", db::FieldType::Boolean),
        db::FieldDef::text("NOME_DIREITA", 100),
        db::FieldDef::text("CARGO_DIREITA", 100),
    });
}

void RegistraRecente(db::Dataset& conjunto, const std::filesystem::path& recentes, const std::string& arquivo,
                     const DateTime& agora)
{
    // A filter left on would hide rows from the search below and let an old entry for the same
    // file survive.
    conjunto.close();
    conjunto.setFilter(nullptr);
    conjunto.setFiltered(false);
    conjunto.setIndexFieldNames("");
    if (std::filesystem::exists(recentes)) {
        conjunto.loadFromFile(recentes);
    } else {
        DefineCamposRecentes(conjunto);
        conjunto.createDataSet();
    }
    conjunto.first();
    while (!conjunto.eof()) {
        // Removing a row brings the next one under the cursor, so next() is called just for rows
        // that stay. With A, B, A in the list and A recorded again, the result is B, A: one entry
        // per file, the newest last.
        if (conjunto.field("ARQUIVO").asText() == arquivo)
            conjunto.remove();
        else
            conjunto.next();
    }
    conjunto.append();
    conjunto.field("ARQUIVO").setText(arquivo);
    conjunto.field("DATAHORA").setDateTime(agora);
    conjunto.post();
    // Merges the pending changes first, so the saved file holds the final rows and not the history
    // of removals and additions.
    conjunto.mergeChangeLog();
    conjunto.saveToFile(recentes);
    conjunto.close();
}

}  // namespace audesp
