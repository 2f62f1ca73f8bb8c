#include "planning/ExecucaoPlanejamento.h"

#include <algorithm>
#include <filesystem>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "execucao/PonteTela.h"
#include "planning/EncerramentoSilencioso.h"
#include "planning/MensagemDoErro.h"
#include "planning/TdmInicial.h"
#include "settings/ConfiguracaoAudesp.h"
#include "settings/Sessao.h"

namespace audesp {

namespace {

const char* const MensagemCancelado = "Operação Cancelada pelo Usuário!";
const char* const MensagemComErros = "Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!";
const char* const MensagemSucesso = "Arquivos gerados com sucesso!";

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
        item_.gerador(dm_, PacoteDoItem(item_, contexto.indicePacote))->gera(contexto, ponte);
    }

private:
    TdmInicial& dm_;
    const ItemPlanejamento& item_;
};

}  // namespace

std::string MesDoQuadrimestre(int quadrimestre)
{
    static const char* const meses[] = {"04", "08", "12"};
    return quadrimestre >= 0 && quadrimestre < 3 ? meses[quadrimestre] : "";
}

ExecucaoPlanejamento::ExecucaoPlanejamento(TdmInicial& dm, PedidoPlanejamento pedido, ControlesPlanejamento* controles,
                                           std::vector<ItemPlanejamento> itens)
    : dm_(dm), pedido_(std::move(pedido)), controles_(controles), itens_(UmPorIndice(std::move(itens)))
{
}

std::vector<DocumentoGerado> ExecucaoPlanejamento::executa(PonteTela& ponte)
{
    std::vector<TipoDocumento> tabela;
    std::vector<std::string> marcados;
    for (const ItemPlanejamento& item : itens_) {
        const DocumentoTribunal* documento =
            PacoteDoItem(item, pedido_.pacote) == PacotePlanejamento::Inicial ? item.documentoInicial
                                                                              : item.documentoAtualizado;
        tabela.push_back({item.titulo, item.titulo, documento, "", "",
                          item.gerador ? std::make_shared<GeradorDoItem>(dm_, item) : nullptr});
        if (std::find(pedido_.itens.begin(), pedido_.itens.end(), item.indice) != pedido_.itens.end())
            marcados.push_back(item.titulo);
    }
    emGeracao_ = false;
    algumGravado_ = false;
    try {
        return ExecucaoDocumentos(*this, ponte).executa(tabela, marcados);
    } catch (const EncerramentoSilencioso&) {
        // A generator ended the run after writing its reason in the memo: only the final message.
        mensagemFinal({}, ponte);
        return {};
    } catch (const std::exception& e) {
        // Judged on this run: an error that ended it is never followed by the success text.
        if (emGeracao_) {
            ponte.adicionaLinhaMemo("ERRO: " + MensagemDoErro(e));
            mensagemFinal({}, ponte);
        }
        throw;
    }
}

bool ExecucaoPlanejamento::aviso(PonteTela& ponte, const std::string& texto)
{
    ponte.mensagem(texto, "Atenção", TipoDialogo::mtWarning);
    return false;
}

bool ExecucaoPlanejamento::existe(const std::string& sql) { return !dm_.Conexao().query(sql).rows.empty(); }

bool ExecucaoPlanejamento::verifica(PonteTela& ponte)
{
    sucesso_ = true;
    encerrada_ = false;
    faltou_.clear();
    const db::QueryResult cliente =
        dm_.Conexao().query("SELECT FIRST 1 ADP_SOMAMETA, EMPRESA FROM CADCLI ORDER BY CODIGO");
    const std::string somaMeta = cliente.rows.empty() ? "" : Trim(data::textoDe(cliente.rows[0][0]));
    dm_.SOMAMETA = somaMeta != "P";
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
    if (existe("SELECT FIRST 1 1 FROM TABEMPRESA T WHERE T.CODAUDESP IS NULL AND (EXISTS (SELECT 1 FROM DESORC D "
               "WHERE D.EMPRESA = T.EMPRESA) OR EXISTS (SELECT 1 FROM DESDIS D WHERE D.EMPRESA = T.EMPRESA) OR "
               "EXISTS (SELECT 1 FROM DESCON D WHERE D.EMPRESA = T.EMPRESA))"))
        return aviso(ponte,
                     "Existem empresas sem especificação do codigo Audesp fornecido pelo TCE. Entre na opção "
                     "\"Configurações Iniciais\" e informe o codigo Audesp de cada uma das entidades existentes!");
    if (existe("SELECT FIRST 1 1 FROM TABORGAO O WHERE O.CODAUDESP IS NULL AND (EXISTS (SELECT 1 FROM DESORC D "
               "WHERE D.PODER = O.PODER AND D.ORGAO = O.ORGAO) OR EXISTS (SELECT 1 FROM DESDIS D WHERE D.PODER = "
               "O.PODER AND D.ORGAO = O.ORGAO AND D.EXTRA = 'N'))"))
        return aviso(ponte, "Existem Unidades Orçamentárias sem especificação do codigo audesp fornecido pelo TCE. "
                            "Entre na opção \"Configurações Iniciais\" e informe o codigo Audesp de cada uma das "
                            "Unidades Orçamentárias existentes!");
    if (existe("SELECT FIRST 1 1 FROM TABUNIDADE U WHERE U.CODAUDESP IS NULL AND (EXISTS (SELECT 1 FROM DESORC D "
               "WHERE D.CODLO = U.CODLO) OR EXISTS (SELECT 1 FROM DESDIS D WHERE D.CODLO = U.CODLO AND "
               "D.EXTRA = 'N'))"))
        return aviso(ponte, "Existem Unidades Executoras sem especificação do codigo audesp fornecido pelo TCE. "
                            "Entre na opção \"Configurações Iniciais\" e informe o codigo Audesp de cada uma das "
                            "Unidades Executoras existentes!");
    try {
        ano_ =
            Trim(data::textoDe(dm_.Conexao().scalar("SELECT FIRST 1 MEXER FROM CADCLI ORDER BY CODIGO"))).substr(0, 4);
    } catch (const std::exception& e) {
        ponte.adicionaLinhaMemo("ERRO: " + MensagemDoErro(e));
        return aviso(ponte, MensagemDoErro(e));
    }
    const std::string empresa = cliente.rows.empty() ? "" : Trim(data::textoDe(cliente.rows[0][1]));
    if (empresa.empty())
        return aviso(ponte, "A entidade contábil não foi definida! Entre no módulo Orçamento ou Contas no menu "
                            "\"Parametros\" \"Informações da Entidade\" e especifique a Entidade Contábil referente a "
                            "este controle contábil!");
    const ConfiguracaoAudesp audesp = dm_.sessaoDoModulo().Audesp();
    const std::string cnpj = dm_.sessaoDoModulo().CNPJCliente;
    diretorio_ = audesp.DiretorioXml(cnpj, ano_);
    try {
        municipio_ = audesp.CodigoMunicipio(cnpj);
    } catch (const ErroConfiguracao& e) {
        return aviso(ponte, e.what());
    }
    entidade_ = std::to_string(dm_.RETORNA_ENTIDADE(empresa, "MODULO CONTAS:", ponte));
    empresa_ = empresa;
    if (Trim(municipio_).empty())
        return aviso(ponte,
                     "O código SIAFI do municipio não foi informado! Entre em \"Configurações Iniciais\" e informe!");
    if (diretorio_.empty())
        return aviso(ponte, "O diretório onde serão salvos os arquivos XML não foi especificado! Entre em "
                            "\"configurações Iniciais\" e especifique!");
    std::error_code erro;
    if (!std::filesystem::is_directory(diretorio_, erro))
        return aviso(ponte, "O diretório " + diretorio_ + " onde serão salvos os arquivos XML não existe!");
    ponte.limpa();
    // An entity the court code lookup did not find keeps its line for this run's log.
    if (entidade_ == "0") dm_.RETORNA_ENTIDADE(empresa, "MODULO CONTAS:", ponte);
    sucesso_ = true;
    return true;
}

ContextoExecucao ExecucaoPlanejamento::contexto()
{
    ContextoExecucao c;
    c.exercicio = StrToIntDef(ano_, 0);
    c.entidade = StrToIntDef(empresa_, 0);
    c.entidadeAudesp = StrToInt(entidade_);
    c.municipio = municipio_;
    c.periodo = MesDoQuadrimestre(pedido_.quadrimestre);
    c.mes = c.periodo.empty() ? 0 : pedido_.quadrimestre + 1;
    c.indicePacote = pedido_.pacote;
    c.pacote = pedido_.pacote == 0 ? "INICIAL" : pedido_.pacote == 1 ? "ATUALIZADO" : "";
    c.pastaSaida = diretorio_;
    c.anoLayout = dm_.sessaoDoModulo().AnoLayout;
    c.hoje = dm_.sessaoDoModulo().Hoje();
    return c;
}

const ItemPlanejamento* ExecucaoPlanejamento::item(const TipoDocumento& tipo) const
{
    const auto i =
        std::find_if(itens_.begin(), itens_.end(), [&](const ItemPlanejamento& d) { return d.titulo == tipo.tipo; });
    return i == itens_.end() ? nullptr : &*i;
}

void ExecucaoPlanejamento::iniciaControles(PonteTela&)
{
    emGeracao_ = true;
    if (controles_) controles_->mostraBotaoGerar(false);
}

void ExecucaoPlanejamento::restauraControles(PonteTela&)
{
    if (controles_) controles_->mostraBotaoGerar(true);
}

void ExecucaoPlanejamento::encerra(PonteTela& ponte, const std::string& texto, ControlesPlanejamento::Controle foco)
{
    aviso(ponte, texto);
    if (controles_) controles_->foca(foco);
    sucesso_ = false;
    encerrada_ = true;
}

bool ExecucaoPlanejamento::antes(const TipoDocumento& tipo, PonteTela& ponte)
{
    if (encerrada_) {
        if (!faltou_.empty()) ponte.adicionaLinhaMemo(tipo.titulo + ": " + faltou_);
        return false;
    }
    const ItemPlanejamento& declaracao = *item(tipo);
    if (pedido_.pacote < 0 && !declaracao.semPacoteEhInicial) {
        encerra(ponte, "Especifique primeiramente o tipo de pacote!", ControlesPlanejamento::Controle::TipoPacote);
        return false;
    }
    const PacotePlanejamento pacote = PacoteDoItem(declaracao, pedido_.pacote);
    if (pacote == PacotePlanejamento::Atualizado && MesDoQuadrimestre(pedido_.quadrimestre).empty()) {
        encerra(ponte, "Informe o Quadrimestre de referência!", ControlesPlanejamento::Controle::Quadrimestre);
        return false;
    }
    if (const std::optional<RequisitoAusente> falta = declaracao.requisito ? declaracao.requisito(dm_) : std::nullopt) {
        // Said once; the line names the missing piece for this item and each one it leaves out.
        aviso(ponte, falta->aviso);
        sucesso_ = false;
        encerrada_ = true;
        faltou_ = falta->motivo;
        ponte.adicionaLinhaMemo(tipo.titulo + ": " + faltou_);
        return false;
    }
    if (declaracao.verifica && !declaracao.verifica(dm_, pacote, ponte)) {
        sucesso_ = false;
        encerrada_ = true;
        return false;
    }
    return true;
}

void ExecucaoPlanejamento::depois(const DocumentoGerado& gerado, PonteTela&)
{
    algumGravado_ = algumGravado_ || gerado.gravado();
}

bool ExecucaoPlanejamento::mensagemFinal(const std::vector<DocumentoGerado>&, PonteTela& ponte)
{
    // A generator that threw may have reported its file before: that file is on disk too.
    algumGravado_ = algumGravado_ || !ponte.retiraArquivosGravados().empty();
    if (ponte.cancela()) {
        aviso(ponte, MensagemCancelado);
    } else if (!ponte.memoVazio()) {
        aviso(ponte, algumGravado_ ? MensagemComErros : mensagens.nadaGeradoComErros);
        ponte.mostraPagina(1);
    } else if (sucesso_) {
        ponte.mensagem(MensagemSucesso, "OK", TipoDialogo::mtInformation);
    }
    ponte.defineCancelamento(false);
    return true;
}

}  // namespace audesp
