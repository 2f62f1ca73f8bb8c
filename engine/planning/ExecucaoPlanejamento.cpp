/*
 * Runs the ticked planning items: executa turns them into a document table and hands it to
 * ExecucaoDocumentos, which calls back into this class for checks, context and controls. verifica
 * fills the fields that contexto later copies, so it has to come first. sucesso_ and encerrada_
 * carry a failed check from one item to the next, and feitos_ keeps the results needed when an
 * exception cuts the run short.
 */
#include "planning/ExecucaoPlanejamento.h"

#include <algorithm>
#include <filesystem>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "planning/TdmInicial.h"
#include "planning/ValoresPlanejamento.h"
#include "run/DocumentoExecucao.h"
#include "run/VerificacoesExecucao.h"
#include "settings/ConfiguracaoAudesp.h"
#include "settings/Sessao.h"

namespace audesp {

namespace {

// With no package chosen (-1) the item's own flag decides: flagged gives Inicial, unflagged gives
// Atualizado. The second result is no real choice, so antes rejects that case before it asks for
// the package.
PacotePlanejamento PacoteDoItem(const ItemPlanejamento& item, int indicePacote)
{
    if (indicePacote == 0 || (indicePacote < 0 && item.semPacoteEhInicial)) return PacotePlanejamento::Inicial;
    return PacotePlanejamento::Atualizado;
}

// An item's generator as the run calls it: the generator of the package the run asked for.
class GeradorDoItem : public Gerador {
public:
    GeradorDoItem(TdmInicial& dm, const ItemPlanejamento& item) : dm_(dm), item_(item) {}
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override
    {
        // The generator is created for this one call and lives until its gera returns.
        item_.gerador(dm_, PacoteDoItem(item_, contexto.indicePacote))->gera(contexto, ponte);
    }

private:
    TdmInicial& dm_;
    // A reference into the run's itens_, so that vector must not change while the table built by
    // executa is in use.
    const ItemPlanejamento& item_;
};

}  // namespace

DesfechosExecucao DesfechosPlanejamento()
{
    DesfechosExecucao d;
    d.sucesso = {"Arquivos gerados com sucesso!", "OK", TipoDialogo::mtInformation};
    d.comErros.texto = "Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!";
    d.cancelado.texto = "Operação Cancelada pelo Usuário!";
    d.naoGerado.texto.clear();
    // Copied after sucesso is filled in; placed earlier, it would take over the default line
    // instead.
    d.nadaGerado = d.sucesso;
    for (LinhaDesfecho* linha :
         {&d.sucesso, &d.comErros, &d.nadaGeradoComErros, &d.interrompido, &d.naoGerado, &d.nadaGerado, &d.cancelado})
        linha->limpaCancelamento = true;
    return d;
}

std::string MesDoQuadrimestre(int quadrimestre)
{
    static const char* const meses[] = {"04", "08", "12"};
    // The empty string doubles as the "no period" signal: antes refuses an updated package on it,
    // and contexto then sets the month to 0.
    return quadrimestre >= 0 && quadrimestre < 3 ? meses[quadrimestre] : "";
}

ExecucaoPlanejamento::ExecucaoPlanejamento(TdmInicial& dm, PedidoPlanejamento pedido, ControlesPlanejamento* controles,
                                           std::vector<ItemPlanejamento> itens)
    : dm_(dm), pedido_(std::move(pedido)), controles_(controles), itens_(UmPorIndice(std::move(itens)))
{
    desfechos = DesfechosPlanejamento();
}

std::vector<DocumentoGerado> ExecucaoPlanejamento::executa(PonteTela& ponte)
{
    std::vector<TipoDocumento> tabela;
    std::vector<std::string> marcados;
    // Ticked titles are collected in the order of itens_, not of the request, and a requested
    // index that no item has is ignored. The title also fills the type field, by which item()
    // finds the declaration again, so titles must be distinct.
    for (const ItemPlanejamento& item : itens_) {
        const DocumentoTribunal* documento = PacoteDoItem(item, pedido_.pacote) == PacotePlanejamento::Inicial
                                                 ? item.documentoInicial
                                                 : item.documentoAtualizado;
        tabela.push_back({item.titulo, item.titulo, documento, "", "",
                          item.gerador ? std::make_shared<GeradorDoItem>(dm_, item) : nullptr});
        if (std::find(pedido_.itens.begin(), pedido_.itens.end(), item.indice) != pedido_.itens.end())
            marcados.push_back(item.titulo);
    }
    // Cleared before the frame starts, so an exception thrown ahead of iniciaControles is passed
    // on without a memo line or a final message from here.
    emGeracao_ = false;
    feitos_.clear();
    ExecucaoDocumentos execucao(*this, ponte);
    try {
        return execucao.executa(tabela, marcados);
    } catch (const EncerramentoSilencioso&) {
        // A generator ended the run after writing its reason in the memo: only the final message.
        execucao.julga(feitosAteAqui(ponte));
        // The finished documents were already judged above; the caller still receives an empty
        // list.
        return {};
    } catch (const std::exception& e) {
        // Judged on this run: an error that ended it is never followed by the success text.
        if (emGeracao_) {
            ponte.adicionaLinhaMemo("ERRO: " + MensagemDoErro(e));
            execucao.julga(feitosAteAqui(ponte));
        }
        throw;
    }
}

// Returns false so that a failing check can warn and leave verifica in one statement.
bool ExecucaoPlanejamento::aviso(PonteTela& ponte, const std::string& texto)
{
    ponte.mensagem(texto, "Atenção", TipoDialogo::mtWarning);
    return false;
}

bool ExecucaoPlanejamento::verifica(PonteTela& ponte)
{
    // Clears what an earlier run on this object left; a stale encerrada_ would make antes skip
    // every item.
    sucesso_ = true;
    encerrada_ = false;
    faltou_.clear();
    const db::QueryResult cliente =
        dm_.Conexao().query("SELECT FIRST 1 ADP_SOMAMETA, EMPRESA FROM CADCLI ORDER BY CODIGO");
    const std::string somaMeta = cliente.rows.empty() ? "" : Trim(data::textoDe(cliente.rows[0][0]));
    // Any value but "P" turns the sum rule on, including an empty field or a missing client row.
    somaMeta_ = somaMeta != "P";
    // Empty both without a client row and when the row yields no code; contexto passes it on as 0.
    const std::optional<int> empresa = cliente.rows.empty() ? std::nullopt : planejamento::CodigoDe(cliente.rows[0][1]);
    ponte.mostraPagina(0);
    ponte.processaEventos();
    sucesso_ = false;  // every check below that ends the run leaves it so
    const bool algumItem = std::any_of(itens_.begin(), itens_.end(), [this](const ItemPlanejamento& i) {
        return std::find(pedido_.itens.begin(), pedido_.itens.end(), i.indice) != pedido_.itens.end();
    });
    if (!algumItem) {
        aviso(ponte, "Marque abaixo da palavra \"PLANEJAMENTO\" os arquivos que deseja criar!");
        if (controles_) controles_->foca(ControlesPlanejamento::Controle::ListaItens);
        return false;
    }
    TextosCodigosDoTribunal codigos = TextosCodigosMensais();
    codigos.entidades = "Existem empresas sem especificação do codigo Audesp fornecido pelo TCE. Entre na opção "
                        "\"Configurações Iniciais\" e informe o codigo Audesp de cada uma das entidades existentes!";
    if (const auto falha = RegistroSemCodigoDoTribunal(dm_.Conexao(), codigos)) return aviso(ponte, *falha);
    try {
        // Trimmed before the cut, so leading blanks do not take the place of digits: " 202412"
        // gives "2024".
        ano_ =
            Trim(data::textoDe(dm_.Conexao().scalar("SELECT FIRST 1 MEXER FROM CADCLI ORDER BY CODIGO"))).substr(0, 4);
    } catch (const std::exception& e) {
        ponte.adicionaLinhaMemo("ERRO: " + MensagemDoErro(e));
        return aviso(ponte, MensagemDoErro(e));
    }
    if (const auto falha = EntidadeContabilIndefinida(empresa ? std::to_string(*empresa) : std::string()))
        return aviso(ponte, *falha);
    const ConfiguracaoAudesp audesp = dm_.sessaoDoModulo().Audesp();
    const std::string cnpj = dm_.sessaoDoModulo().CNPJCliente;
    diretorio_ = audesp.DiretorioXml(cnpj, ano_);
    const CodigoDoMunicipio municipio = MunicipioDasConfiguracoes(
        audesp.SiafiCodigo(cnpj),
        "O código SIAFI do municipio não foi informado! Entre em \"Configurações Iniciais\" e informe!");
    // An invalid code stops here, while a failure not marked invalid waits until the entity is
    // looked up, so municipio_, entidadeAudesp_ and empresa_ are already set when it ends the
    // check.
    if (municipio.invalido) return aviso(ponte, *municipio.falha);
    municipio_ = municipio.codigo;
    entidadeAudesp_ = dm_.RETORNA_ENTIDADE(empresa, "MODULO CONTAS:", ponte);
    empresa_ = empresa;
    if (municipio.falha) return aviso(ponte, *municipio.falha);
    if (const auto falha = VerificaPastaDeSaida(
            diretorio_, ponte,
            {"O diretório onde serão salvos os arquivos XML não foi especificado! Entre em \"configurações "
             "Iniciais\" e especifique!",
             false}))
        return aviso(ponte, *falha);
    ponte.limpa();
    // An entity the court code lookup did not find keeps its line for this run's log.
    if (entidadeAudesp_ == 0) dm_.RETORNA_ENTIDADE(empresa, "MODULO CONTAS:", ponte);
    // Reached after the last check; from here interrompida answers false until an item's check
    // fails.
    sucesso_ = true;
    return true;
}

ContextoExecucao ExecucaoPlanejamento::contexto()
{
    ContextoExecucao c;
    c.exercicio = StrToIntDef(ano_, 0);
    c.entidade = empresa_.value_or(0);
    c.entidadeAudesp = entidadeAudesp_;
    c.municipio = municipio_;
    c.periodo = MesDoQuadrimestre(pedido_.quadrimestre);
    // The ordinal of the period, not a calendar month: index 1 gives periodo "08" and mes 2.
    c.mes = c.periodo.empty() ? 0 : pedido_.quadrimestre + 1;
    c.indicePacote = pedido_.pacote;
    c.pacote = pedido_.pacote == 0 ? "INICIAL" : pedido_.pacote == 1 ? "ATUALIZADO" : "";
    c.pastaSaida = diretorio_;
    c.anoLayout = dm_.sessaoDoModulo().AnoLayout;
    c.hoje = dm_.sessaoDoModulo().Hoje();
    c.planejamento.somaMeta = somaMeta_;
    return c;
}

// Points into itens_, or is null when no title matches. antes dereferences it untested because its
// types come from the table executa builds from the same items.
const ItemPlanejamento* ExecucaoPlanejamento::item(const TipoDocumento& tipo) const
{
    const auto i =
        std::find_if(itens_.begin(), itens_.end(), [&](const ItemPlanejamento& d) { return d.titulo == tipo.tipo; });
    return i == itens_.end() ? nullptr : &*i;
}

void ExecucaoPlanejamento::iniciaControles(PonteTela&)
{
    // From here on, executa logs an escaping exception and shows the final message before passing
    // it on.
    emGeracao_ = true;
    if (controles_) controles_->mostraBotaoGerar(false);
}

void ExecucaoPlanejamento::restauraControles(PonteTela&)
{
    if (controles_) controles_->mostraBotaoGerar(true);
}

// Leaves faltou_ empty, so the items after this one are skipped without a memo line, unlike after
// a missing requirement.
void ExecucaoPlanejamento::encerra(PonteTela& ponte, const std::string& texto, ControlesPlanejamento::Controle foco)
{
    aviso(ponte, texto);
    if (controles_) controles_->foca(foco);
    sucesso_ = false;
    encerrada_ = true;
}

std::optional<DocumentoPulado> ExecucaoPlanejamento::antes(const TipoDocumento& tipo, PonteTela& ponte)
{
    // An earlier item ended the run; the remaining ones are skipped, with a line when a missing
    // requirement was the reason.
    if (encerrada_) {
        if (!faltou_.empty()) ponte.adicionaLinhaMemo(tipo.titulo + ": " + faltou_);
        return DocumentoPulado{};
    }
    const ItemPlanejamento& declaracao = *item(tipo);
    if (pedido_.pacote < 0 && !declaracao.semPacoteEhInicial) {
        encerra(ponte, "Especifique primeiramente o tipo de pacote!", ControlesPlanejamento::Controle::TipoPacote);
        return DocumentoPulado{};
    }
    const PacotePlanejamento pacote = PacoteDoItem(declaracao, pedido_.pacote);
    // The period matters for the updated package alone: package 1 with quadrimestre -1 stops here,
    // package 0 goes on.
    if (pacote == PacotePlanejamento::Atualizado && MesDoQuadrimestre(pedido_.quadrimestre).empty()) {
        encerra(ponte, "Informe o Quadrimestre de referência!", ControlesPlanejamento::Controle::Quadrimestre);
        return DocumentoPulado{};
    }
    // An item without a requirement function counts as having nothing missing.
    if (const std::optional<RequisitoAusente> falta = declaracao.requisito ? declaracao.requisito(dm_) : std::nullopt) {
        // Said once; the line names the missing piece for this item and each one it leaves out.
        aviso(ponte, falta->aviso);
        sucesso_ = false;
        encerrada_ = true;
        faltou_ = falta->motivo;
        ponte.adicionaLinhaMemo(tipo.titulo + ": " + faltou_);
        return DocumentoPulado{};
    }
    // No warning is shown here when the item's own check fails; that check receives the bridge.
    if (declaracao.verifica && !declaracao.verifica(dm_, pacote, ponte)) {
        sucesso_ = false;
        encerrada_ = true;
        return DocumentoPulado{};
    }
    // No value lets the item's generator run.
    return std::nullopt;
}

bool ExecucaoPlanejamento::interrompida() const { return !sucesso_; }

void ExecucaoPlanejamento::depois(const DocumentoGerado& gerado, PonteTela&) { feitos_.push_back(gerado); }

std::vector<DocumentoGerado> ExecucaoPlanejamento::feitosAteAqui(PonteTela& ponte) const
{
    // Works on a copy, so feitos_ itself stays as depois left it; the added entry has no document
    // type.
    std::vector<DocumentoGerado> feitos = feitos_;
    // A generator that threw may have reported its file before: that file is on disk too.
    feitos.push_back({nullptr, false, ponte.retiraArquivosGravados()});
    return feitos;
}

}  // namespace audesp
