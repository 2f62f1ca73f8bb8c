/*
 * Runs the annual documents a user asked for. executa builds the table of documents and hands it,
 * with this object, to ExecucaoDocumentos; verifica checks the request and fills contexto_, from
 * which the documents take their year, entity, codes and folder. Finished documents gather in
 * feitos_ through depois, so the list survives a run that ends in an exception. The window's
 * controls are optional, and the run also works without them.
 */
#include "annual/ExecucaoAnual.h"

#include <algorithm>

#include "annual/EntidadesDoPacote.h"
#include "annual/GeradorBalancos.h"
#include "annual/GeradorContratosConcessao.h"
#include "annual/GeradorPrecatorios.h"
#include "annual/GeradorRelatorioAtividades.h"
#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "run/DocumentoExecucao.h"
#include "run/VerificacoesExecucao.h"
#include "settings/ConfiguracaoAudesp.h"
#include "settings/Sessao.h"

namespace audesp {

namespace {

// Spaces around the number are accepted, so " 12 " gives 12; text that is not an integer gives
// none.
std::optional<int> Numero(const std::string& texto)
{
    int n = 0;
    if (!TryStrToInt(Trim(texto), n)) return std::nullopt;
    return n;
}

std::string NomeDaEntidade(db::Connection& conexao, int empresa)
{
    const db::Value nome =
        conexao.scalar("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = :EMPRESA", {{"EMPRESA", std::int64_t{empresa}}});
    return std::to_string(empresa) + " - " + Trim(data::textoDe(nome));
}

std::string SemCodigo(const std::string& entidade)
{
    return "A entidade " + entidade +
           " não tem o código Audesp informado! Entre na opção \"Configurações Iniciais\" e informe o codigo Audesp "
           "da entidade!";
}

}  // namespace

const std::vector<DocumentoAnual>& DocumentosAnuais()
{
    // Built once, on the first call. The number in front is the index a request names, and the
    // function at the end makes a new generator for a given run.
    static const std::vector<DocumentoAnual> documentos{
        {0, "BALANÇOS", &documentos::Balancos, "AUDESP_BALANCO_",
         [](ExecucaoAnual& e) { return std::make_shared<GeradorBalancos>(e); }},
        {1, "CONTRATOS DE CONCESSÃO", &documentos::ContratosConcessao, "AUDESP_CONTRATOCONCESSAO_",
         [](ExecucaoAnual& e) { return std::make_shared<GeradorContratosConcessao>(e); }},
        {2, "MAPA DE PRECATORIOS", &documentos::MapaPrecatorios, "AUDESP_PRECATORIOS_",
         [](ExecucaoAnual& e) { return std::make_shared<GeradorPrecatorios>(e); }},
        {3, "RELATÓRIO DE ATIVIDADES", &documentos::RelatorioAtividades, "AUDESP_RELATORIOATIVIDADES_",
         [](ExecucaoAnual& e) { return std::make_shared<GeradorRelatorioAtividades>(e); }},
    };
    return documentos;
}

DesfechosExecucao DesfechosAnuais()
{
    DesfechosExecucao d;
    d.sucesso = {"Arquivos gerados com sucesso!", "Atenção", TipoDialogo::mtInformation};
    d.comErros = {"Existem Arquivos Gerados com Erro!!!\rVerifique o Log de Erros!!!", "Atenção", TipoDialogo::mtError,
                  true};
    // These copies need comErros to be complete, so they come after it.
    d.nadaGeradoComErros = d.comErros;
    d.comNotas = d.comErros;
    d.naoGerado.texto.clear();
    d.cancelado = {"Operação Cancelada!!!", "Atenção", TipoDialogo::mtWarning};
    d.errosAntesDoCancelamento = true;
    for (LinhaDesfecho* linha :
         {&d.sucesso, &d.comErros, &d.nadaGeradoComErros, &d.comNotas, &d.naoGerado, &d.nadaGerado, &d.cancelado})
        linha->limpaCancelamento = true;
    return d;
}

ExecucaoAnual::ExecucaoAnual(TdmAuxiliar& dm, PedidoAnual pedido, ControlesAnual* controles,
                             std::vector<DocumentoAnual> documentos)
    : dm_(dm), pedido_(std::move(pedido)), controles_(controles), documentos_(std::move(documentos))
{
    desfechos = DesfechosAnuais();
}

std::string ExecucaoAnual::Pacote(int indice) { return indice == 0 ? "ISOLADO" : indice == 1 ? "CONJUNTO" : ""; }

std::vector<DocumentoGerado> ExecucaoAnual::executa(PonteTela& ponte)
{
    // The object can run more than once, so the table and the finished list start empty each time.
    tabela_.clear();
    std::vector<std::string> marcados;
    for (const DocumentoAnual& d : documentos_) {
        // The table holds all the documents, with a null generator where there is none; `marcados`
        // names the requested ones by title, so titles must stay distinct.
        tabela_.push_back({d.titulo, d.titulo, d.documento, d.prefixoArquivo, "",
                           d.gerador ? d.gerador(*this) : nullptr, ArquivoAnterior::ApagadoAoIniciar});
        if (std::find(pedido_.documentos.begin(), pedido_.documentos.end(), d.indice) != pedido_.documentos.end())
            marcados.push_back(d.titulo);
    }
    feitos_.clear();
    ExecucaoDocumentos execucao(*this, ponte);
    try {
        return execucao.executa(tabela_, marcados);
    } catch (const EncerramentoSilencioso&) {
        // A cancel seen inside a document: its file was deleted and is not written.
    } catch (const std::exception& e) {
        // An error outside a document's guard (a lost connection during the run's checks or a
        // document's own check before it starts): told as a document's error, without a row of its own.
        ponte.avisaErro(MensagemDoErro(e));
    }
    // Reached after a cancel or an error, when executa returned no list: the outcome is judged on
    // the documents finished until then. A normal run has returned above.
    execucao.julga(feitos_);
    return feitos_;
}

void ExecucaoAnual::depois(const DocumentoGerado& gerado, PonteTela&) { feitos_.push_back(gerado); }

// Returns false so that a failed check can warn and stop verifica in one statement.
bool ExecucaoAnual::aviso(PonteTela& ponte, const std::string& texto)
{
    ponte.mensagem(texto, "Atenção", TipoDialogo::mtWarning);
    return false;
}

// The first check that fails shows its warning and ends the run before any document starts. The
// order matters: the context is filled on the way, and later checks read what earlier steps
// stored, such as the group mode, the entity and its code.
bool ExecucaoAnual::verifica(PonteTela& ponte)
{
    if (controles_) controles_->mostraBotaoImprimir(false);
    ponte.limpa();
    ponte.mostraPagina(0);
    db::Connection& conexao = dm_.Conexao();
    const db::QueryResult cliente =
        conexao.query("SELECT FIRST 1 MEXER, ADP_TIPOBALANC, EMPRESA, ADP_SOMAMETA FROM CADCLI ORDER BY CODIGO");
    // With no client row the fields read as empty text, so the year becomes 0 and group mode stays
    // off.
    const auto campo = [&](int i) {
        return cliente.rows.empty() ? std::string() : Trim(data::textoDe(cliente.rows[0][i]));
    };
    ContextoExecucao& c = contexto_;
    // Wipes the values of a previous run, so that an old court code cannot remain when this run
    // finds none.
    c = {};
    // The year is the first four characters of MEXER: "202312" would give 2023. Text that is not a
    // number gives 0.
    c.exercicio = StrToIntDef(campo(0).substr(0, 4), 0);
    c.anoLayout = CalculaAnoLayout(c.exercicio);
    c.indicePacote = pedido_.pacote;
    c.pacote = Pacote(pedido_.pacote);
    c.conjunto = pedido_.pacote == 1;
    c.hoje = dm_.sessaoDoModulo().Hoje();
    c.anual.somaMetas = campo(3) == "S";
    if (pedido_.pacote < 0) return aviso(ponte, "Selecione o tipo de pacote a ser gerado!!!");
    if (pedido_.pacote == 0 && Trim(pedido_.entidade).empty())
        return aviso(ponte, "Selecione a Entidade para Gerar o Movimento Isolado!!!");
    c.porCodigoAudesp = campo(1) == "G";
    // An entity text that is not a number becomes 0, which from here on means that none was
    // chosen.
    c.entidade = static_cast<int>(Numero(pedido_.entidade).value_or(0));
    if (c.porCodigoAudesp && c.entidade != 0) {
        const db::Value codigo = conexao.scalar("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = :EMPRESA",
                                                {{"EMPRESA", std::int64_t{c.entidade}}});
        // A NULL code stays unset instead of becoming 0, which is how entidadeSemCodigo notices it
        // further down.
        if (!std::holds_alternative<std::monostate>(codigo))
            c.anual.codigoAudesp = static_cast<int>(data::inteiroDe(codigo));
    }
    TextosCodigosDoTribunal codigos;
    // Just the entity texts are taken from the monthly set; the other texts keep their defaults.
    codigos.entidades = TextosCodigosMensais().entidades;
    if (const auto falha = RegistroSemCodigoDoTribunal(conexao, codigos)) return aviso(ponte, *falha);
    const ConfiguracaoAudesp audesp = dm_.sessaoDoModulo().Audesp();
    const std::string cnpj = dm_.sessaoDoModulo().CNPJCliente;
    c.pastaSaida = audesp.DiretorioXml(cnpj, c.ano());
    const CodigoDoMunicipio municipio = MunicipioDasConfiguracoes(
        audesp.SiafiCodigo(cnpj),
        "O código SIAFI não foi definido! Entre nas configurações iniciais e informe o código SIAFI do município!");
    if (municipio.falha) return aviso(ponte, *municipio.falha);
    c.municipio = municipio.codigo;
    if (const auto falha = EntidadeContabilIndefinida(campo(2))) return aviso(ponte, *falha);
    c.anual.entidadeDoBalanco = dm_.RETORNA_ENTIDADE(pedido_.entidade);
    if (const auto falha = VerificaPastaDeSaida(c.pastaSaida, ponte, TextosPastaMensal())) return aviso(ponte, *falha);
    ponte.limpa();
    ponte.atualizaProgresso(BarraProgresso::Total, 0, -1, false, false);
    // A requested document without a generator does not count, so a request made up of such
    // documents gets the warning below.
    const bool algum = std::any_of(documentos_.begin(), documentos_.end(), [this](const DocumentoAnual& d) {
        return d.gerador &&
               std::find(pedido_.documentos.begin(), pedido_.documentos.end(), d.indice) != pedido_.documentos.end();
    });
    if (!algum) return aviso(ponte, "Nenhuma opção foi selecionada para Geração do XML!!!");
    if (const auto falha = entidadeSemCodigo()) return aviso(ponte, *falha);
    // Comes last because it builds on the entity, the group mode and the code settled above.
    entidadesDoDescritor();
    return true;
}

// Returns the message for the first entity that lacks a court code, or none when nothing is
// missing. Outside group mode the codes are not checked here.
std::optional<std::string> ExecucaoAnual::entidadeSemCodigo()
{
    const ContextoExecucao& c = contexto_;
    if (!c.porCodigoAudesp) return std::nullopt;
    db::Connection& conexao = dm_.Conexao();
    if (c.entidade != 0 && !c.anual.codigoAudesp) return SemCodigo(NomeDaEntidade(conexao, c.entidade));
    if (pedido_.pacote != 1) return std::nullopt;
    // A chosen entity without a code has already returned above, so this point means that no
    // entity was chosen.
    if (!c.anual.codigoAudesp)
        return std::string("Selecione a Entidade cujo código Audesp identifica o pacote CONJUNTO!!!");
    // Entities come in number order, so the message names the lowest one without a code. The code
    // passed here has no effect, because a CONJUNTO selection does not read it.
    for (const EntidadePacote& e : EntidadesDoPacote(conexao, true, true, 0, c.anual.codigoAudesp))
        if (!e.CODAUDESP) return SemCodigo(std::to_string(e.EMPRESA) + " - " + e.NOME);
    return std::nullopt;
}

// The court code the documents' Descritor names, and the balance sheets' own: the chosen entity's
// code (TCE) when it has one.
void ExecucaoAnual::entidadesDoDescritor()
{
    ContextoExecucao& c = contexto_;
    c.entidadeAudesp =
        CodigoDoDescritor(dm_.Conexao(), c.conjunto, c.porCodigoAudesp, c.entidade, c.anual.codigoAudesp);
    // Keeps the number RETORNA_ENTIDADE gave and falls back on the Descritor's code when that was
    // 0: 0 with a code of 30 gives 30.
    if (c.anual.entidadeDoBalanco == 0) c.anual.entidadeDoBalanco = c.entidadeAudesp;
}

// Hands out a copy, so later changes to contexto_ do not reach whoever holds it.
ContextoExecucao ExecucaoAnual::contexto() { return contexto_; }

void ExecucaoAnual::iniciaControles(PonteTela&)
{
    // The generate button is hidden here and shown again by restauraControles, so the two calls
    // belong together.
    if (controles_) controles_->mostraBotaoGerar(false);
}

void ExecucaoAnual::restauraControles(PonteTela&)
{
    if (controles_) controles_->mostraBotaoGerar(true);
}

}  // namespace audesp
