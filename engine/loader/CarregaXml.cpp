/*
 * Loads one monthly XML document into the database, or deletes an earlier load, for the entity,
 * month and kind chosen in the window. Confirma resets the run's state, checks the choice and
 * hands over to exclui or carrega. A load writes a cleaned temporary copy, validates it against
 * its schema while PercorreXml walks the same copy inside a transaction, and commits only when the
 * document is valid and fechaCarga found no error. ERROR, EXERC, VANTOREL and the refused lines
 * are members through which these steps pass their results, so the order of the calls matters.
 */
#include "loader/CarregaXml.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <future>
#include <random>

#include "common/ErroArquivo.h"
#include "common/ErroConversao.h"
#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "loader/ErroCarga.h"
#include "loader/PercorreXml.h"
#include "settings/Dialogos.h"
#include "settings/Sessao.h"
#include "xml/ErroXml.h"
#include "xml/XmlTipo.h"

namespace audesp::carga {

namespace {

// Indexed by the value of TipoArquivoXml, like RotulosDosMeses, so the two tables and the enum
// must keep one order.
constexpr std::string_view TiposDeArquivo[] = {"CADASTROS CONTÁBEIS", "CONTAS CONTÁBEIS", "CONTAS CORRENTES"};
// Indexed from 0 while months are stored from 1: index 2 is MARÇO, stored as "03", and indexes 12
// and 13 are the two closings, stored as "13" and "14". MesNoCaminho also searches paths for these
// texts, so they must stay in upper case.
constexpr std::string_view Meses[] = {"JANEIRO",
                                      "FEVEREIRO",
                                      "MARÇO",
                                      "ABRIL",
                                      "MAIO",
                                      "JUNHO",
                                      "JULHO",
                                      "AGOSTO",
                                      "SETEMBRO",
                                      "OUTUBRO",
                                      "NOVEMBRO",
                                      "DEZEMBRO",
                                      "13º ENCERRAMENTO PARCIAL",
                                      "14º ENCERRAMENTO FINAL"};
constexpr std::string_view RotulosDosMeses[] = {"Meses Carregados (Cadastros)", "Meses Carregados (Conta-Contábil)",
                                                "Meses Carregados (Conta-Corrente)"};

// The conditions on TABEMPRESA in these two queries are repeated in LocalizaEntidade, which must
// accept the same entities; a change here has to be made there too.
const std::string SqlPesquisaNormal =
    "select EMPRESA, NOME, INCORPORADO, (select first 1 datae from condia_tce B where b.ug=tabempresa.empresa and "
    "b.ie>=33) LANC_FINAL , INCORPORADO_SIGAPRO from TABEMPRESA WHERE TIPO <> '1' AND TIPO IS NOT NULL order by NOME";
const std::string SqlPesquisaAnoAnterior =
    "select EMPRESA, NOME, INCORPORADO, (select first 1 datae from condia_tce B where b.ug=tabempresa.empresa and "
    "b.ie>=33) LANC_FINAL , INCORPORADO_SIGAPRO from TABEMPRESA WHERE ((TIPO = 1 AND EMPRESA IN (SELECT CADCLI.EMPRESA "
    "FROM CADCLI)) OR (GERA_AUDESP = 'S') OR (EMPRESA IN (SELECT CADCLI.EMPRESA FROM CADCLI)) ) order by NOME";

// The entity code as a number; none when it is not one.
std::optional<std::int64_t> codigo(std::string_view texto)
{
    std::int64_t n = 0;
    if (!TryStrToInt64(Trim(texto), n)) return std::nullopt;
    return n;
}

std::string operacaoCancelada() { return "Operação Cancelada!!!" + QuebraLinha() + "Arquivo com Erros, verifique!!!"; }

// The URI base of the court's namespaces, as the program writes its own documents.
constexpr std::string_view BaseDosNamespaces = NamespaceBaseAudesp;

}  // namespace

std::span<const std::string_view> ItensTipoArquivo() { return TiposDeArquivo; }
std::span<const std::string_view> ItensMesReferencia() { return Meses; }

// Searches the whole absolute path, so a folder name can carry the month. Letters a to z are
// raised by hand and both forms of the cedilla become C, as in /dados/Março/cad.xml, which turns
// into /DADOS/MARCO/CAD.XML and matches index 2.
bool MesNoCaminho(const std::filesystem::path& arquivo, int mes)
{
    std::string f = std::filesystem::absolute(arquivo).string();
    for (char& c : f)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    f = SubstituiTodos(SubstituiTodos(f, "Ç", "C"), "ç", "C");
    if (mes == 12) return f.find("ENCERRAMENTO") != std::string::npos;
    if (mes < 0 || mes > 13) return false;
    return f.find(SubstituiTodos(Meses[mes], "Ç", "C")) != std::string::npos;
}

// The prepared document written for the validation and the walk, removed with the object. Its
// maker holds a lock on it while it lives, so a copy nobody holds is one a killed load left behind
// (another entity's document): those are removed before a new copy is written.
class CarregaXml::ArquivoTemporario {
public:
    explicit ArquivoTemporario(std::string_view conteudo)
    {
        removeCopiasAbandonadas();
        std::random_device rd;
        caminho_ = std::filesystem::temp_directory_path() /
                   (std::string(Prefixo) + std::to_string(rd()) + std::to_string(rd()) + ".xml");
        // O_EXCL refuses a name that already exists, and mode 0600 gives access to the file's
        // owner only. Between this call and flock the file is empty and unlocked, which is why the
        // clean-up leaves empty files alone.
        descritor_ = ::open(caminho_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descritor_ < 0 || ::flock(descritor_, LOCK_EX) != 0 || !grava(conteudo)) {
            remove();
            throw ErroArquivo("Não foi possível gravar o arquivo " + caminho_.string() + "!", caminho_);
        }
    }
    ~ArquivoTemporario() { remove(); }
    ArquivoTemporario(const ArquivoTemporario&) = delete;
    ArquivoTemporario& operator=(const ArquivoTemporario&) = delete;
    const std::filesystem::path& caminho() const { return caminho_; }

    static constexpr std::string_view Prefixo = "audesp-carga-";

private:
    bool grava(std::string_view conteudo) const
    {
        // write may accept only part of the data: of 10000 bytes with 4096 taken, 5904 remain for
        // the next turn. A call interrupted by a signal is repeated, and a result of 0 counts as
        // failure so that the loop cannot spin.
        while (!conteudo.empty()) {
            const auto escritos = ::write(descritor_, conteudo.data(), conteudo.size());
            if (escritos < 0 && errno == EINTR) continue;
            if (escritos <= 0) return false;
            conteudo.remove_prefix(static_cast<std::size_t>(escritos));
        }
        return true;
    }
    void remove()
    {
        // The name goes before the descriptor is closed, so the lock is still held while the file
        // can be found. The error_code form reports a failed removal without throwing, which the
        // destructor needs, and setting -1 prevents a second close.
        std::error_code e;
        std::filesystem::remove(caminho_, e);
        if (descritor_ >= 0) ::close(descritor_);
        descritor_ = -1;
    }
    // A copy is abandoned when its lock can be taken; an empty one may be a copy just being made.
    static void removeCopiasAbandonadas()
    {
        std::error_code e;
        for (const auto& item : std::filesystem::directory_iterator(std::filesystem::temp_directory_path(e), e)) {
            const std::string nome = item.path().filename().string();
            if (nome.rfind(Prefixo, 0) != 0 || item.path().extension() != ".xml" || !item.is_regular_file(e)) continue;
            // O_NOFOLLOW refuses a symbolic link under this prefix. The lock belongs to this new
            // open description, so it conflicts even with a copy held by the same process.
            const int d = ::open(item.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            if (d < 0) continue;
            struct stat s {};
            // LOCK_NB makes the call fail at once on a held copy instead of waiting for its load
            // to end. The size check spares a copy whose maker has not locked it yet, and the
            // owner check keeps to files of the user the program runs as.
            if (::flock(d, LOCK_EX | LOCK_NB) == 0 && ::fstat(d, &s) == 0 && s.st_size > 0 && s.st_uid == ::geteuid())
                std::filesystem::remove(item.path(), e);
            ::close(d);
        }
    }

    std::filesystem::path caminho_;
    int descritor_ = -1;
};

CarregaXml::CarregaXml(TDM& dm, TelaDeEspera& tela, ModoCarga modo)
    : dm_(dm), tela_(tela), modo_(modo), catec_(dm.ConexaoPCASP, StrToIntDef(dm.CADCLI().Exercicio(), 0))
{
}

CarregaXml::~CarregaXml() = default;

void CarregaXml::aviso(const std::string& texto) const
{
    dm_.dialogos().MostraMensagem(texto, TipoDialogo::mtWarning, Botoes::OK());
}

void CarregaXml::erro(const std::string& texto) const
{
    dm_.dialogos().MostraMensagem(texto, TipoDialogo::mtError, Botoes::OK());
}

bool CarregaXml::confirma(const std::string& texto) const
{
    return dm_.dialogos().Pergunta(texto, TipoDialogo::mtWarning, Botoes::SimNao(), Botao::mbNo) ==
           ResultadoModal::mrYes;
}

// An exercise that is not a number gives 0 rather than an exception, and 0 fails a test such as
// the one for 2019 in confereEscolha.
int CarregaXml::Exercicio()
{
    dm_.CADCLI().Carrega();
    return StrToIntDef(dm_.CADCLI().Exercicio(), 0);
}

std::string CarregaXml::EmpresaDoCliente()
{
    dm_.CADCLI().Carrega();
    return dm_.CADCLI().Empresa();
}

const std::string& CarregaXml::SqlPesquisaEmpresa() const
{
    return anoAnterior() ? SqlPesquisaAnoAnterior : SqlPesquisaNormal;
}

// Gives none when the text is not a number or the entity is outside the mode's list. TIPO <> '1'
// is not true for a null TIPO, so the normal query needs no separate null test to agree with the
// search list. In the previous-year mode an entity other than the client's own brings a warning
// but is still returned.
std::optional<EntidadeDaCarga> CarregaXml::LocalizaEntidade(std::string_view texto)
{
    const auto empresa = codigo(texto);
    if (!empresa) return std::nullopt;
    const db::QueryResult r =
        anoAnterior()
            ? dm_.Conexao.query(
                  "SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = :EMPRESA AND ((TIPO = 1 AND EMPRESA "
                  "IN (SELECT CADCLI.EMPRESA FROM CADCLI)) OR (GERA_AUDESP = 'S') OR (EMPRESA IN (SELECT "
                  "CADCLI.EMPRESA FROM CADCLI)))",
                  db::Params{{"EMPRESA", *empresa}})
            : dm_.Conexao.query("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = :EMPRESA AND TIPO <> '1'",
                                db::Params{{"EMPRESA", *empresa}});
    if (r.rows.empty()) return std::nullopt;
    EntidadeDaCarga e{data::textoDe(r.rows.front()[0]), data::textoDe(r.rows.front()[1])};
    if (anoAnterior() && EmpresaDoCliente() != e.empresa)
        aviso("É necessário carregar somente as entidades que prestam contas por esta instituição!");
    return e;
}

// Marks the months of a kind and entity that have a DESCRITOR row. The chosen month only decides
// whether the panel appears; the other loaded months are marked as well. An entity that is not a
// number gives a visible panel without marks.
PainelDeMeses CarregaXml::StatusXML(int tipo, int mes, std::string_view entidade)
{
    PainelDeMeses painel;
    if (tipo < 0 || tipo > 2 || mes < 0 || Trim(entidade).empty()) return painel;
    painel.visivel = true;
    painel.rotulo = RotulosDosMeses[tipo];
    ChaveDaCarga c;
    c.tipo = static_cast<TipoArquivoXml>(tipo);
    c.anoAnterior = anoAnterior();
    c.exercicio = Exercicio();
    const auto empresa = codigo(entidade);
    if (!empresa) return painel;
    const db::QueryResult r = dm_.Conexao.query(
        "SELECT DISTINCT MES FROM DESCRITOR WHERE EXERC = :EXERC AND ENTIDADE_KOVA = :ENTIDADE AND TIPO = :TIPO",
        db::Params{{"EXERC", c.Ex()}, {"ENTIDADE", *empresa}, {"TIPO", c.TipoDescritor()}});
    for (const auto& linha : r.rows) {
        int m = 0;
        // "03" marks position 2; values such as "-1" or "-888" and unreadable texts have no
        // position and are skipped.
        if (TryStrToInt(Trim(data::textoDe(linha[0])), m) && m >= 1 && m <= 14)
            painel.carregado[static_cast<std::size_t>(m - 1)] = true;
    }
    return painel;
}

ArquivoXml CarregaXml::EscolheArquivo(const std::filesystem::path& arquivo)
{
    ArquivoXml preparado = PreparaArquivo(arquivo, Exercicio(), BaseDosNamespaces);
    // Kept for fechaCarga, which stores it in the DESCRITOR row; Valida_xml sets it again from the
    // file it actually loads.
    VANTOREL = preparado.daSuite ? "S" : "N";
    return preparado;
}

ChaveDaCarga CarregaXml::chave(const EscolhaDaCarga& e)
{
    ChaveDaCarga c;
    c.entidade = codigo(e.entidade).value_or(0);
    c.mes = e.mes + 1;
    c.tipo = static_cast<TipoArquivoXml>(e.tipo);
    c.anoAnterior = anoAnterior();
    c.exercicio = Exercicio();
    return c;
}

ResultadoDaConfirmacao CarregaXml::Confirma(const EscolhaDaCarga& escolha)
{
    ResultadoDaConfirmacao r;
    dm_.CdsVincDetalhe.close();
    // The members outlive a run, so they start afresh here: an ERROR left from a failed load would
    // make fechaCarga refuse the next one, and an old EXERC would point the next deletion at
    // another exercise.
    SITUACAO = 0;
    ERROR = 0;
    primeiraRecusa_.clear();
    linhasRecusadas_.clear();
    EXERC.clear();
    dm_.Retorna_codre_correlacao("-1", true, true);
    if (!confereEscolha(escolha, r)) return r;
    // Any operation other than 'E' takes the load road, but fechaCarga writes the DESCRITOR row
    // only for 'I'.
    if (escolha.operacao == 'E')
        exclui(escolha, r);
    else
        carrega(escolha, r);
    entregaTextoDoMemo(r);
    return r;
}

void CarregaXml::entregaTextoDoMemo(ResultadoDaConfirmacao& r)
{
    // get() empties the future, so the text is handed over once: documentoValido may have taken it
    // already, and a run that stopped before reading a file has none. If the text is still being
    // made, this waits for it.
    if (textoDoMemo_.valid()) r.textoDoArquivo = textoDoMemo_.get();
}

// Stops at the first missing item, with its message and the control to focus. It also leaves
// ENTIDADE_AUDESP_PADRAO and FAZ_MSC_DEPARA set for carrega, so it must run first.
bool CarregaXml::confereEscolha(const EscolhaDaCarga& e, ResultadoDaConfirmacao& r)
{
    if (e.tipo < 0) {
        aviso("Informe o Tipo de Arquivo!!!");
        r.foco = Controle::ArqRef;
        return false;
    }
    if (e.mes < 0) {
        aviso("Informe o Mês de Referência!!!");
        r.foco = Controle::MesRef;
        return false;
    }
    if (Trim(e.entidade).empty()) {
        aviso("Informe a Entidade do KOVA!!!");
        r.foco = Controle::EdtEntidade;
        return false;
    }
    const auto empresa = codigo(e.entidade);
    const db::QueryResult entidade =
        empresa ? dm_.Conexao.query("SELECT CODAUDESP, INCORPORADO FROM TABEMPRESA WHERE EMPRESA = :EMPRESA",
                                    db::Params{{"EMPRESA", *empresa}})
                : db::QueryResult{};
    // A text that is not a number, an unknown entity and a code of 0 all end as 0 and share one
    // message.
    ENTIDADE_AUDESP_PADRAO = entidade.rows.empty() ? 0 : data::inteiroDe(entidade.rows.front()[0]);
    if (ENTIDADE_AUDESP_PADRAO == 0) {
        aviso("Informe o Código do Audesp para a Entidade " + e.entidade + " !!!");
        r.foco = Controle::EdtEntidade;
        return false;
    }
    // Reading the first row is possible because the 0 case has already returned. Only an entity
    // with INCORPORADO "S" from exercise 2019 on turns the flag on.
    FAZ_MSC_DEPARA = data::textoDe(entidade.rows.front()[1]) == "S" && Exercicio() >= 2019;
    return true;
}

void CarregaXml::exclui(const EscolhaDaCarga& e, ResultadoDaConfirmacao& r)
{
    if (!confirma("Deseja realmente excluir os registros de " + std::string(TiposDeArquivo[e.tipo]) +
                  " referente ao mês de " + std::string(Meses[e.mes]) + " pertencente a entidade " + e.nomeEntidade +
                  "?"))
        return;
    r.ocultaPainel = true;
    const ChaveDaCarga c = chave(e);
    // Leaving without commit undoes the deletions, so a failure in the middle of the tables keeps
    // the earlier load whole.
    db::TransactionScope transacao(dm_.Conexao);
    try {
        APAGA_TABELA(dm_.Conexao, c);
    } catch (const db::DbError&) {
        erro("Erro ao Excluir os Registros!!!");
        return;
    }
    // For 'E' this deletes the DESCRITOR rows under the exercise of CADCLI, EXERC being empty, and
    // writes none.
    r.concluida = fechaCarga(e, c);
    if (!r.concluida) return;
    transacao.commit();
    dm_.dialogos().MostraMensagem("Registros do Excluídos com Sucesso!!!", TipoDialogo::mtInformation, Botoes::OK());
}

void CarregaXml::carrega(const EscolhaDaCarga& e, ResultadoDaConfirmacao& r)
{
    const std::string tipo(TiposDeArquivo[e.tipo]);
    if (Trim(e.arquivo.string()).empty()) {
        aviso("Informe o Arquivo XML de " + tipo + "!!!");
        r.foco = Controle::EdtLocal;
        return;
    }
    std::unique_ptr<ArquivoTemporario> preparado;
    // Declared after the copy it reads, so that it ends before the copy is removed.
    const std::unique_ptr<ValidacaoEmParalelo> validacao = Valida_xml(e.arquivo, preparado);
    if (!validacao) {
        aviso(operacaoCancelada());
        return;
    }
    const bool existe = std::filesystem::exists(e.arquivo);
    const ChaveDaCarga c = chave(e);
    const bool doMes = c.tipo != TipoArquivoXml::Cadastros || MesNoCaminho(e.arquivo, e.mes);
    if (!existe || !doMes) {
        // The schema's verdict comes first, so a document that is both invalid and of the wrong
        // month is reported as invalid.
        if (!documentoValido(*validacao, r)) return;
        if (!existe) {
            aviso("Arquivo não encontrado " + e.arquivo.string() + "!");
            r.ocultaPainel = true;
        } else {
            aviso("Arquivo XML não é referente ao Mês Selecionado!!!");
            r.foco = Controle::MesRef;
        }
        return;
    }
    tela_.mostraAguarde("Carregando XML...", c.tipo == TipoArquivoXml::Cadastros);
    tela_.processaEventos();

    ParametrosDoPercurso p;
    p.chave = c;
    p.entidadeDigitada = e.entidade;
    p.entidadeAudespPadrao = ENTIDADE_AUDESP_PADRAO;
    p.fazMscDepara = FAZ_MSC_DEPARA;
    p.validacao = validacao.get();
    // Asked by the walk once the file's root and header were accepted, and only when an earlier load
    // of the month and kind is there to be replaced.
    p.perguntaDeSubstituicao = "O dados já incluidos de " + tipo + " do mês de " + std::string(Meses[e.mes]) +
                               " pertencente a entidade " + e.nomeEntidade + " serão excluídos para a Importação!!!" +
                               QuebraLinha() + "Deseja realmente continuar?";
    db::TransactionScope transacao(dm_.Conexao);
    std::optional<std::string> falha;
    try {
        PercorreXml percurso(dm_, tela_, p, catec_);
        // Walks the copy and not the chosen file, so the walk and the validation read the same
        // bytes.
        percurso.PERCORRE_XML(preparado->caminho());
        SITUACAO = percurso.SITUACAO;
        ERROR = percurso.ERROR;
        EXERC = percurso.EXERC;
        primeiraRecusa_ = percurso.primeiraRecusa;
        linhasRecusadas_ = percurso.linhasRecusadas;
        // Refused lines count as errors, so even one makes fechaCarga return false and nothing is
        // committed.
        ERROR += static_cast<int>(linhasRecusadas_.size());
    } catch (const std::exception& erroDoPercurso) {
        // A value a rule cannot read, a column a table lacks, a database failure: nothing of the load
        // stays (the transaction is rolled back as it goes).
        falha = erroDoPercurso.what();
    }
    // What the walk wrote of a document the schema refuses goes before anything is said.
    if (!validacao->valido()) {
        // Rolled back before the messages, because a dialog waits for the user and would keep the
        // transaction open. The schema's message also takes the place of the walk's own failure,
        // which an invalid document may have caused.
        transacao.rollback();
        if (!documentoValido(*validacao, r)) return;
    }
    r.ocultaPainel = true;
    tela_.fechaAguarde();
    if (falha) {
        erro(*falha);
        return;
    }
    if (SITUACAO == 99) return;
    r.concluida = fechaCarga(e, c);
    if (!r.concluida) return;
    transacao.commit();
    // A failure of the update after the commit leaves the load committed and the window in its mode.
    if (c.tipo == TipoArquivoXml::ContasContabeis && !atualizaIsf()) {
        r.concluida = false;
        return;
    }
    dm_.dialogos().MostraMensagem("Registros do XML Gravados com Sucesso!!!", TipoDialogo::mtInformation, Botoes::OK());
}

// The DESCRITOR rows of the load (step 7 of the road); false when something was refused, after the
// message (the caller's transaction then rolls back).
bool CarregaXml::fechaCarga(const EscolhaDaCarga& e, const ChaveDaCarga& c)
{
    if (Trim(EXERC).empty()) EXERC = dm_.CADCLI().Exercicio();
    const db::Params p{{"ENTIDADE", c.entidade}, {"MES", c.MM()}, {"EXERC", EXERC}, {"TIPO", c.TipoDescritor()}};
    dm_.Conexao.execute("DELETE FROM DESCRITOR WHERE ENTIDADE_KOVA = :ENTIDADE AND MES = :MES AND EXERC = :EXERC AND "
                        "TIPO = :TIPO",
                        p);
    // The delete above ran for both operations, so a load replaces the row of its key instead of
    // adding a second one, and a deletion ends with none.
    if (e.operacao == 'I') {
        db::Params linha = p;
        linha.set("VANTOREL", VANTOREL);
        linha.set("DB", dm_.CADCLI().DB() >= 0 ? db::Value{std::int64_t{dm_.CADCLI().DB()}} : db::Value{});
        try {
            dm_.Conexao.execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, VANTOREL, TIPO, DB) "
                                "VALUES (-1, :ENTIDADE, :MES, :EXERC, :VANTOREL, :TIPO, :DB)",
                                linha);
        } catch (const db::DbError& recusa) {
            dm_.dialogos().MostraMensagem("Atenção: O seguinte erro ocorreu: " + QuebraLinha() + QuebraLinha() +
                                              recusa.what() + QuebraLinha() + QuebraLinha() + "Operação Cancelada !!!",
                                          TipoDialogo::mtCustom, Botoes::OK());
            // Counted instead of thrown, so the refusal passes through the common error branch
            // below, which closes ConexaoPCASP and Plano and returns false.
            ++ERROR;
        }
    }
    if (ERROR != 0) {
        dm_.ConexaoPCASP.close();
        dm_.Plano.close();
        if (!linhasRecusadas_.empty()) {
            std::string texto =
                "Erro ao Gravar os Registros do XML!!!" + QuebraLinha() + "Linhas do balancete não carregadas:";
            for (const std::string& linha : linhasRecusadas_) texto += QuebraLinha() + linha;
            if (primeiraRecusa_.empty())
                erro(texto);
            else
                dm_.dialogos().MostraMensagemComDetalhe(texto, primeiraRecusa_, TipoDialogo::mtError);
        } else if (primeiraRecusa_.empty())
            erro("Erro ao Gravar os Registros do XML!!!");
        else
            dm_.dialogos().MostraMensagemComDetalhe("Erro ao Gravar os Registros do XML!!!", primeiraRecusa_,
                                                    TipoDialogo::mtError);
        return false;
    }
    dm_.ConexaoPCASP.close();
    dm_.Plano.close();
    return true;
}

// Fills ISF only where it is null and BALCO begins with 1 or 2, so rows already filled stay as
// they are. The update is not limited to the entity or month just loaded, and two CONPLA_TCE rows
// with the same BALCO would make the subquery fail.
bool CarregaXml::atualizaIsf()
{
    try {
        dm_.Conexao.execute("update conpla_tce_mes b set b.isf=(select identificador_sup_finan from conpla_tce a where "
                            "a.balco=b.balco) where b.isf is null and (b.balco like '1%' or b.balco like '2%') ");
        return true;
    } catch (const db::DbError& falha) {
        erro(falha.what());
        return false;
    }
}

// ---- validation ---------------------------------------------------------------------------------

std::filesystem::path CarregaXml::RETORNA_CAMINHO_AUDESP()
{
    // An empty result means there is no configuration or no folder was chosen; esquemaDoDocumento
    // then goes straight to asking for the schema file. A folder chosen here is written to the
    // configuration, where the next load looks first.
    ConfiguracaoAudesp& config = dm_.sessaoDoModulo().Audesp();
    if (!config.Existe()) return {};
    const std::string pasta = config.PastaXsd();
    std::error_code e;
    if (!Trim(pasta).empty() && std::filesystem::is_directory(pasta, e)) return pasta;
    aviso("Indique a pasta se encontram os XSDs audesp está instalado!");
    const auto escolhida = tela_.escolhePasta("Selecione a Pasta onde os arquivos XML serão salvos");
    if (!escolhida) return {};
    config.GravaPastaXsd(escolhida->string());
    return *escolhida;
}

std::optional<std::filesystem::path> CarregaXml::esquemaDoDocumento(std::string_view texto)
{
    const std::filesystem::path pasta = RETORNA_CAMINHO_AUDESP();
    const std::string referencia = ReferenciaDoEsquema(texto);
    const auto daTabela =
        EsquemaDaTabela(referencia, pasta, dm_.sessaoDoModulo().NomeSchema, anoAnterior(), Exercicio());
    // Holds the table's path, or the document's own reference when the table has none, so that the
    // message below can name the file wanted; once a file is found or chosen, it holds that one.
    ARQUIVO = daTabela ? daTabela->string() : referencia;
    if (daTabela && !pasta.empty())
        if (const auto achado = LocalizaArquivo(*daTabela)) {
            ARQUIVO = achado->string();
            return achado;
        }
    aviso(ARQUIVO.empty() ? "O arquivo XML não indica o seu esquema (atributo schemaLocation do elemento raiz)! "
                            "Localize o arquivo XSD do documento."
                          : "Localize o arquivo " + ARQUIVO);
    const auto escolhido = tela_.escolheArquivo("*.XSD");
    if (escolhido) ARQUIVO = escolhido->string();
    return escolhido;
}

// A null result means the reason was already shown; carrega only adds the cancel text. On success
// preparado owns the copy that the validation reads, so the caller must keep it alive longer than
// the result.
std::unique_ptr<ValidacaoEmParalelo> CarregaXml::Valida_xml(const std::filesystem::path& caminho,
                                                            std::unique_ptr<ArquivoTemporario>& preparado)
{
    if (!std::filesystem::exists(caminho)) {
        aviso("Arquivo Xml não Encontrado!");
        return nullptr;
    }
    std::shared_ptr<const ArquivoXml> documento;
    try {
        tela_.mostraAguarde("Carregando Arquivo...");
        tela_.processaEventos();
        // The schema validation that follows reads the text whole: no separate well-formedness pass.
        ArquivoXml arquivo = PreparaArquivo(caminho, Exercicio(), BaseDosNamespaces, false);
        VANTOREL = arquivo.daSuite ? "S" : "N";
        // Cleaned before the copy is written and before the memo's text is made, so the line
        // numbers of the validation fit the text shown to the user.
        LimpaArquivoNoLugar(arquivo.texto);
        preparado = std::make_unique<ArquivoTemporario>(arquivo.texto);
        // The memo task holds a share of the document, so the text lives on after this method
        // returns.
        documento = std::make_shared<const ArquivoXml>(std::move(arquivo));
        // The memo's text is made while the document is validated and walked.
        textoDoMemo_ =
            std::async(std::launch::async | std::launch::deferred, [documento] { return documento->TextoUtf8(); });
        tela_.fechaAguarde();
    } catch (const std::exception& falha) {
        tela_.fechaAguarde();
        aviso(falha.what());
        return nullptr;
    }
    const auto esquema = esquemaDoDocumento(documento->texto);
    if (!esquema) {
        // Without its schema the document cannot be validated, so it is not loaded.
        aviso("Arquivo não validado: o esquema XSD do documento não foi localizado!!!");
        return nullptr;
    }
    try {
        auto compilado = esquemas_.Esquema(*esquema);
        tela_.mostraAguarde("Validando...");
        tela_.processaEventos();
        auto validacao = std::make_unique<ValidacaoEmParalelo>(std::move(compilado), preparado->caminho());
        tela_.fechaAguarde();
        return validacao;
    } catch (const std::exception& falha) {
        tela_.fechaAguarde();
        aviso("O seguinte erro ocorreu:" + std::string(falha.what()));
        return nullptr;
    }
}

// Waits for the validation: true when the document is valid; otherwise, after its messages (the
// first error's line, column, cause and source line, or the failure) and "Operação Cancelada", false.
bool CarregaXml::documentoValido(ValidacaoEmParalelo& validacao, ResultadoDaConfirmacao& r)
{
    if (validacao.valido()) return true;
    tela_.fechaAguarde();
    ResultadoValidacao resultado;
    try {
        // Throws when the validation itself could not be carried out, which is told apart from a
        // document with errors.
        resultado = validacao.resultado();
    } catch (const std::exception& falha) {
        aviso("O seguinte erro ocorreu:" + std::string(falha.what()));
        aviso(operacaoCancelada());
        return false;
    }
    const ErroDeValidacao& primeiro = resultado.erros.front();
    // Must come before the next line, which dereferences textoDoArquivo; the call at the end of
    // Confirma then finds the future already emptied.
    entregaTextoDoMemo(r);
    const std::string fonte = Trim(LinhaDoTexto(*r.textoDoArquivo, primeiro.linha));
    // The common errors are explained in Portuguese, libxml2's own text goes under the details.
    const std::string causa = primeiro.explicacao.empty() ? primeiro.causa : primeiro.explicacao;
    const std::string mensagem = "Arquivo inválido! " + QuebraLinha() + "LINHA:" + std::to_string(primeiro.linha) +
                                 QuebraLinha() + "CARACTER NA POSIÇÃO:" + std::to_string(primeiro.coluna) +
                                 QuebraLinha() + "CAUSA DO ERRO:" + causa + QuebraLinha() + fonte;
    if (primeiro.explicacao.empty())
        aviso(mensagem);
    else
        dm_.dialogos().MostraMensagemComDetalhe(mensagem, primeiro.causa, TipoDialogo::mtWarning);
    aviso(operacaoCancelada());
    return false;
}

}  // namespace audesp::carga
