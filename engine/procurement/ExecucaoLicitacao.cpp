#include "procurement/ExecucaoLicitacao.h"

#include <algorithm>
#include <filesystem>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "procurement/ArquivoDoLote.h"
#include "procurement/TiposLicitacao.h"
#include "run/VerificacoesExecucao.h"
#include "services/TrataErro.h"

namespace audesp {

namespace {

std::string chaveDoTipo(const TipoLicitacao& tipo) { return std::to_string(tipo.linha); }

}  // namespace

DesfechosExecucao DesfechosLicitacao()
{
    DesfechosExecucao d;
    // A kind with nothing to send writes no file and is no failure; a run that wrote none says so.
    d.sucesso = {"Arquivo(s) Gerado(s) com Sucesso!", "Atenção", TipoDialogo::mtInformation};
    d.nadaGerado = {"Nenhum Arquivo Gerado, pois não há Registro(s) Selecionado(s) para Envio!", "Atenção",
                    TipoDialogo::mtInformation};
    d.comErros.texto = "Existem Arquivo(s) Gerado(s) com Erro!";
    d.nadaGeradoComErros = d.comErros;
    d.naoGerado.texto.clear();
    d.comNotas.texto = "Arquivo(s) Gerado(s) com Sucesso, com os caracteres que o arquivo não comporta removidos ou "
                       "substituídos: verifique a aba \"Log Erros\"!";
    d.excecao = {"Erro ao Gerar o xml!", "Atenção", TipoDialogo::mtError};
    return d;
}

ExecucaoLicitacao::ExecucaoLicitacao(DadosLicitacao& dados, AmbienteLicitacao ambiente)
    : dados_(dados), ambiente_(std::move(ambiente))
{
    desfechos = DesfechosLicitacao();
    for (const TipoLicitacao* tipo : TiposConstruidos()) {
        auto gerador = std::make_shared<GeradorLicitacao>(*tipo, dados_);
        geradores_.push_back(gerador);
        tabela_.push_back(TipoDocumento{chaveDoTipo(*tipo),
                                        std::string(tipo->titulo),
                                        tipo->documento,
                                        std::string(tipo->arquivoBase),
                                        {},
                                        gerador});
    }
}

std::vector<const TipoLicitacao*> ExecucaoLicitacao::TiposConstruidos()
{
    std::vector<const TipoLicitacao*> tipos;
    for (const TipoLicitacao& tipo : TiposLicitacao())
        if (!tipo.cabecalho && tipo.construido()) tipos.push_back(&tipo);
    return tipos;
}

std::vector<DocumentoGerado> ExecucaoLicitacao::executa(const PedidoLicitacao& pedido, PonteTela& ponte)
{
    pedido_ = pedido;
    std::vector<std::string> marcados;
    for (int linha : pedido.linhas) marcados.push_back(std::to_string(linha));
    return ExecucaoDocumentos(*this, ponte).executa(tabela_, marcados);
}

bool ExecucaoLicitacao::para(PonteTela& ponte, const std::string& texto)
{
    ponte.mensagem(texto, "Atenção", TipoDialogo::mtWarning);
    return false;
}

bool ExecucaoLicitacao::verifica(PonteTela& ponte)
{
    ponte.atualizaProgresso(BarraProgresso::Total, 0, -1, false, false);
    ponte.atualizaProgresso(BarraProgresso::Etapa, 0, -1, false, false);
    if (Trim(pedido_.entidade).empty()) return para(ponte, "Informe a Entidade!");
    // The one place where the typed code becomes the run's number.
    int entidade = 0;
    if (!TryStrToInt(Trim(pedido_.entidade), entidade))
        return para(ponte, "Código de entidade inválido: " + pedido_.entidade);
    db::Connection& conexao = dados_.conexao();
    const TextosCodigosDoTribunal codigos{
        "Existem Entidades sem especificação do código audesp fornecido pelo TCE. Entre na opção \"Configurações "
        "Iniciais\" e informe o codigo Audesp de cada uma das entidades existentes!"};
    if (const auto falha = RegistroSemCodigoDoTribunal(conexao, codigos)) return para(ponte, *falha);
    const std::string pasta = ambiente_.configuracao.DiretorioXml(ambiente_.cnpj, ambiente_.exercicio);
    const CodigoDoMunicipio municipioDaConfiguracao = MunicipioDasConfiguracoes(
        ambiente_.configuracao.SiafiCodigo(ambiente_.cnpj),
        "O código SIAFI não foi definido! Entre nas configurações iniciais e informe o código SIAFI do município!");
    if (municipioDaConfiguracao.falha) return para(ponte, *municipioDaConfiguracao.falha);
    const std::string& municipio = municipioDaConfiguracao.codigo;
    if (const auto falha = VerificaPastaDeSaida(
            pasta, ponte,
            {"O diretório onde serão salvos os arquivos XML não foi especificado! Entre na opção \"Configurações "
             "Iniciais\" e  especifique!",
             true, false}))
        return para(ponte, *falha);
    if (pedido_.linhas.empty()) return para(ponte, "Selecione um dos arquivos que deseja gerar!");
    recuperaLotes(ponte);

    const auto codigo = conexao.query("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = :EMPRESA",
                                      db::Params{{"EMPRESA", std::int64_t{entidade}}});
    int entidadeAudesp = 0;
    if (!codigo.rows.empty())
        if (const auto* valor = std::get_if<std::int64_t>(&codigo.rows.front().front()))
            entidadeAudesp = static_cast<int>(*valor);

    contexto_ = ContextoExecucao{};
    contexto_.exercicio = StrToInt(ambiente_.exercicio);
    contexto_.entidade = entidade;
    contexto_.entidadeAudesp = entidadeAudesp;
    contexto_.municipio = municipio;
    contexto_.pastaSaida = pasta;
    contexto_.hoje = ambiente_.hoje;

    ponte.mostraPagina(0);
    ponte.atualizaProgresso(BarraProgresso::Total, 0, static_cast<int>(pedido_.linhas.size()), false, false);
    ponte.limpa();
    return true;
}

ContextoExecucao ExecucaoLicitacao::contexto() { return contexto_; }

bool ExecucaoLicitacao::soNotasDoEscritor() const
{
    const auto algum = [this](bool (GeradorLicitacao::*estado)() const) {
        return std::any_of(geradores_.begin(), geradores_.end(), [&](const auto& g) { return ((*g).*estado)(); });
    };
    return !algum(&GeradorLicitacao::erro) && algum(&GeradorLicitacao::comNotas);
}

void ExecucaoLicitacao::recuperaLotes(PonteTela& ponte)
{
    const std::string pasta = ambiente_.configuracao.DiretorioXml(ambiente_.cnpj, ambiente_.exercicio);
    std::error_code erro;
    if (Trim(pasta).empty() || !std::filesystem::is_directory(pasta, erro)) return;
    std::vector<std::string> recuperados;
    try {
        recuperados = RecuperaLotesInterrompidos(dados_.conexao(), pasta);
    } catch (const std::exception& e) {
        ponte.mensagem("Não foi possível conferir os arquivos de lotes interrompidos da pasta " + pasta + ": " +
                           TextoDoErro(e),
                       "Atenção", TipoDialogo::mtWarning);
        return;
    }
    for (const std::string& arquivo : recuperados)
        ponte.mensagem("O arquivo " + arquivo +
                           " já estava registrado como enviado, mas a geração foi interrompida antes de ele receber o "
                           "seu nome: o arquivo foi recuperado com o nome do seu lote.",
                       "Atenção", TipoDialogo::mtInformation);
}

namespace {

const char* const EntidadesPermitidas =
    "SELECT T.EMPRESA, T.NOME FROM TABEMPRESA T WHERE (T.GERA_AUDESP = 'S' OR T.EMPRESA = (SELECT FIRST 1 C.EMPRESA"
    " FROM CADCLI C))";

}  // namespace

std::optional<EntidadeLicitacao> EntidadePermitida(db::Connection& conexao, std::string_view codigo)
{
    const std::string digitos = Trim(codigo);
    if (digitos.empty() || SoNumeros(digitos) != digitos || digitos.size() > 9) return std::nullopt;
    const auto r = conexao.query(std::string(EntidadesPermitidas) + " AND T.EMPRESA = :EMPRESA",
                                 db::Params{{"EMPRESA", static_cast<std::int64_t>(StrToInt(digitos))}});
    if (r.rows.empty()) return std::nullopt;
    const auto* empresa = std::get_if<std::int64_t>(&r.rows.front()[0]);
    const auto* nome = std::get_if<std::string>(&r.rows.front()[1]);
    return EntidadeLicitacao{empresa ? std::to_string(*empresa) : digitos, nome ? *nome : std::string()};
}

std::string SqlPesquisaEntidadesLicitacao() { return std::string(EntidadesPermitidas) + " ORDER BY T.EMPRESA"; }

std::vector<LinhaDaLista> LinhasDaLista(bool modoCompras)
{
    std::vector<LinhaDaLista> linhas;
    const TipoLicitacao* cabecalho = nullptr;
    for (const TipoLicitacao& tipo : TiposLicitacao()) {
        if (tipo.cabecalho) {
            cabecalho = &tipo;
            continue;
        }
        if (!tipo.construido()) continue;
        if (cabecalho != nullptr) linhas.push_back({cabecalho, false});
        cabecalho = nullptr;
        linhas.push_back({&tipo, !(modoCompras && tipo.desabilitadoCompras)});
    }
    return linhas;
}

}  // namespace audesp
