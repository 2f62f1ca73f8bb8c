#include "xml/SalvaXmlAudesp.h"

#include <algorithm>
#include <stdexcept>

#include "common/Charset.h"
#include "common/GravacaoAtomica.h"
#include "settings/Sessao.h"
#include "common/Texto.h"

namespace audesp {

namespace {

constexpr std::string_view kDeclaracao = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
constexpr std::string_view kMoldura = "<!--=============================================================-->";

// The current-account names that take "_14" in the final closing month.
constexpr std::string_view kNomes14[] = {
    "DisponibilidadeFinanceira>", "DomicilioBancario>", "CredorFornecedor>", "IdentificadorReceitas>",
    "ReceitaArrecadar>", "PrevisaoReceitaOrcamentaria>", "DotacaoOrcamentaria>", "AlteracaoDotacaoOrcamentaria>",
    "EmissaoEmpenho>", "ReforcoEmpenho>", "AnulacaoEmpenho>", "CronogramaDesembolsoMensal>",
    "VencimentoEmpenho>", "InscricaoRPNaoProcessado>", "PagamentoEmpenho>", "CancelamentoRP>",
    "ArrecadacaoDiaria>", "ConcessaoAdiantamentos>", "UtilizadoAdiantamentos>", "DevolucaoAdiantamentos>",
    "ConcessaoConvenios>", "RecebimentoConvenios>", "QuitacaoConvenios>", "Contratos>",
    "PreEmpenho>", "DotacaoUtilizada>", "EmpenhoEmitido>", "LiquidacaoEmpenho>",
    "OrgaoRecebedor>", "TransferenciaPrevidenciaria>", "OrgaoConcessor>", "CronogramaTransferenciasFinanceiras>",
    "CronogramaTransferenciasPrevidenciarias>", "AntecipacaoReceitaOrcamentaria>",
};

// One prefix completion of the bid documents: the start and end tags of `de` become those of `para`.
struct Troca {
    std::string_view de;
    std::string_view para;
};

// In this order: later rows rely on the earlier ones (the bare LocalizacaoObra is completed again
// after its ns3 form has become ns1).
constexpr Troca kTrocasLicitacao[] = {
    {"LoteCompostoItensSim", "ns1:LoteCompostoItensSim"},
    {"TipoObraServicoEng", "ns1:TipoObraServicoEng"},
    {"LocalizacaoObra", "ns1:LocalizacaoObra"},
    {"AssessoriasConsultoriasTecnicas", "ns1:AssessoriasConsultoriasTecnicas"},
    {"AuditoriaObrasServicosEngenharia", "ns1:AuditoriaObrasServicosEngenharia"},
    {"ConsertoInstalacaoManutencaoEm", "ns1:ConsertoInstalacaoManutencaoEm"},
    {"ConservacaoReparacaoManutencaoDe", "ns1:ConservacaoReparacaoManutencaoDe"},
    {"ConstrucaoReformaAmpliacaoDe", "ns1:ConstrucaoReformaAmpliacaoDe"},
    {"ElaboracaoProjetoBasicoProjetoExecutivo", "ns1:ElaboracaoProjetoBasicoProjetoExecutivo"},
    {"EnsaiosTecnologicos", "ns1:EnsaiosTecnologicos"},
    {"EstudosImpactoAmbiental", "ns1:EstudosImpactoAmbiental"},
    {"EstudosViabilidadeTecnicaEconomica", "ns1:EstudosViabilidadeTecnicaEconomica"},
    {"LevantamentoAerofotogrametrico", "ns1:LevantamentoAerofotogrametrico"},
    {"LevantamentosTopograficosBatimetricosGeodesicos", "ns1:LevantamentosTopograficosBatimetricosGeodesicos"},
    {"Outros", "ns1:Outros"},
    {"PericiasAvaliacoes", "ns1:PericiasAvaliacoes"},
    {"SondagensOutrosProcedimentosInvestigacaoGeotecnica", "ns1:SondagensOutrosProcedimentosInvestigacaoGeotecnica"},
    {"ns3:TipoObraServicoEng", "ns1:TipoObraServicoEng"},
    {"ns3:LocalizacaoObra", "ns1:LocalizacaoObra"},
    {"LocalizacaoObra", "ns1:LocalizacaoObra"},
    {"OrcamentoLoteSim", "ns1:OrcamentoLoteSim"},
    {"OrcamentoItemSim", "ns1:OrcamentoItemSim"},
    {"ns3:ClassificacaoEconomica", "ns1:ClassificacaoEconomica"},
    {"ClassificacaoEconomica", "ns1:ClassificacaoEconomica"},
    {"TransferenciasConveniosEstaduais", "ns1:TransferenciasConveniosEstaduais"},
    {"ConvenioFederal", "ns1:ConvenioFederal"},
    {"OperacoesCredito", "ns1:OperacoesCredito"},
    {"ConvenioEstadualNum", "ns1:ConvenioEstadualNum"},
    {"ConvenioFederalNum", "ns1:ConvenioFederalNum"},
    {"PublicacaoCredenciamento", "ns3:PublicacaoCredenciamento"},
    {"ns3:LicitanteSocio", "ns1:LicitanteSocio"},
    {"CPF", "ns1:CPF"},
    {"CNPJ", "ns1:CNPJ"},
    {"OutroDoc", "ns1:OutroDoc"},
    {"LicitanteLoteItens", "ns1:LicitanteLoteItens"},
    {"ClassificacaoEconomicaOutros", "ns1:ClassificacaoEconomicaOutros"},
};

constexpr Troca kTrocasLicitacaoNao[] = {
    {"EditalPublicacao", "ns1:EditalPublicacao"},
    {"CPFIntegrante", "ns1:CPFIntegrante"},
    {"NomeIntegrante", "ns1:NomeIntegrante"},
    {"AtribuicaoIntegrante", "ns1:AtribuicaoIntegrante"},
    {"CargoOcupadoIntegrante", "ns1:CargoOcupadoIntegrante"},
    {"NaturezaCargoOcupado", "ns1:NaturezaCargoOcupado"},
    {"NumAtoDesignacao", "ns1:NumAtoDesignacao"},
    {"AnoAtoDesignacao", "ns1:AnoAtoDesignacao"},
    {"ns3:IndiceEconomicoOutro-Tipo", "ns1:IndiceEconomicoOutro-Tipo"},
};

// The root element that takes the prefix "fi:" for a pension kind tag.
struct RaizPrevidencia {
    std::string_view tipo;
    std::string_view raiz;
};
constexpr RaizPrevidencia kRaizesPrevidencia[] = {
    {"RECEITA_PREV", "DRPR"},
    {"CADASTRO_PARCELAMENTOS_RPPS", "CadastrodeParcelamentoscomRPPS"},
    {"MOV_PARCELAMENTOS_RPPS", "ParcelamentoscomRPPS"},
};

// The plain start tags "<de>" become "<para>" and their end tags "</de>" become "</para>", in every
// line. A start tag with attributes and an empty-element tag stay as they are, and so does the end
// tag that closes such a start tag, so the document stays well-formed; an end tag without a start
// tag in the text is rewritten.
void trocaTags(std::vector<std::string>& linhas, std::string_view de, std::string_view para)
{
    const std::string abre = "<" + std::string(de) + ">";
    const std::string comeco = "<" + std::string(de);
    const std::string fecha = "</" + std::string(de) + ">";
    const std::string abreNovo = "<" + std::string(para) + ">";
    const std::string fechaNovo = "</" + std::string(para) + ">";
    std::vector<bool> abertosTrocados;
    for (std::string& linha : linhas) {
        if (linha.find(comeco) == std::string::npos && linha.find(fecha) == std::string::npos) continue;
        std::string out;
        out.reserve(linha.size() + 8);
        for (size_t i = 0; i < linha.size();) {
            const std::string_view resto = std::string_view(linha).substr(i);
            if (resto.starts_with(fecha)) {
                const bool trocar = abertosTrocados.empty() || abertosTrocados.back();
                if (!abertosTrocados.empty()) abertosTrocados.pop_back();
                out += trocar ? fechaNovo : fecha;
                i += fecha.size();
            } else if (resto.starts_with(abre)) {
                abertosTrocados.push_back(true);
                out += abreNovo;
                i += abre.size();
            } else if (resto.starts_with(comeco) && resto.size() > comeco.size() &&
                       (resto[comeco.size()] == ' ' || resto[comeco.size()] == '\t')) {
                const size_t fim = resto.find('>');
                const bool vazio = fim != std::string_view::npos && fim > 0 && resto[fim - 1] == '/';
                if (!vazio) abertosTrocados.push_back(false);
                out += comeco;
                i += comeco.size();
            } else {
                out.push_back(linha[i++]);
            }
        }
        linha = std::move(out);
    }
}

// The start tag (with or without attributes, or empty) and the end tag of `nome` get the prefix.
std::string prefixaRaiz(std::string_view linha, std::string_view nome, std::string_view prefixo)
{
    std::string out;
    const std::string abre = "<" + std::string(nome);
    const std::string fecha = "</" + std::string(nome) + ">";
    size_t i = 0;
    while (i < linha.size()) {
        if (linha.substr(i).starts_with(fecha)) {
            out += "</" + std::string(prefixo) + std::string(nome) + ">";
            i += fecha.size();
            continue;
        }
        if (linha.substr(i).starts_with(abre) && i + abre.size() < linha.size()) {
            const char depois = linha[i + abre.size()];
            if (depois == ' ' || depois == '>' || depois == '/' || depois == '\t') {
                out += "<" + std::string(prefixo) + std::string(nome);
                i += abre.size();
                continue;
            }
        }
        out.push_back(linha[i++]);
    }
    return out;
}

std::string virgulaParaPonto(std::string linha)
{
    for (size_t i = 0; i + 1 < linha.size(); ++i)
        if (linha[i] == ',' && linha[i + 1] >= '0' && linha[i + 1] <= '9') linha[i] = '.';
    return linha;
}

// Replaces every occurrence in place; a line without `de` (nearly every line) costs one search.
void troca(std::string& linha, std::string_view de, std::string_view para)
{
    if (linha.find(de) != std::string::npos) linha = SubstituiTodos(linha, de, para);
}

std::string correcoesGerais(std::string linha)
{
    troca(linha, " xmlns=\"\"", "");
    troca(linha, "/audesp/xml/conciliacoes \"", "/audesp/xml/conciliacoes\"");
    troca(linha, "/audesp/xml/balancos \"", "/audesp/xml/balancos\"");
    return virgulaParaPonto(std::move(linha));
}

bool caractereDeNome(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Whether the text just before a '>' ends with one of the names of the final closing month: the same
// as replacing each "<name>>" of the list in turn (none of the replaced texts can match again).
bool terminaComNome14(std::string_view antes)
{
    constexpr size_t menorNome = sizeof("Contratos") - 1;
    if (antes.size() < menorNome) return false;
    const char ultimo = antes.back();
    for (std::string_view nome : kNomes14) {
        const std::string_view semMaior = nome.substr(0, nome.size() - 1);
        if (semMaior.back() == ultimo && antes.ends_with(semMaior)) return true;
    }
    return antes.ends_with("ContasCorrentes");
}

// "_14" before the '>' of every current-account name, and before the "/>" of "ContasCorrentes/>".
void sufixoDoMes14(std::string& linha)
{
    std::string out;
    size_t copiado = 0;
    for (size_t p = linha.find('>'); p != std::string::npos; p = linha.find('>', p + 1)) {
        const bool vazio = p > 0 && linha[p - 1] == '/';
        const size_t fim = vazio ? p - 1 : p;
        size_t inicio = fim;
        while (inicio > 0 && caractereDeNome(linha[inicio - 1])) --inicio;
        const std::string_view nome(linha.data() + inicio, fim - inicio);
        if (nome.empty() || !(vazio ? nome.ends_with("ContasCorrentes") : terminaComNome14(nome))) continue;
        out.append(linha, copiado, fim - copiado);
        out += "_14";
        copiado = fim;
    }
    if (copiado == 0) return;
    out.append(linha, copiado, std::string::npos);
    linha = std::move(out);
}

std::string correcoesDoTipo(std::string linha, std::string_view tipo)
{
    if (tipo.empty()) return linha;
    troca(linha, "BalanceteContabilGeral", "BalanceteContabilGeral" + std::string(tipo));
    troca(linha, "DetalheMovimentoMensal", "DetalheMovimentoMensal" + std::string(tipo));
    if (tipo == "_14") sufixoDoMes14(linha);
    if (tipo.find("CADASTRO_PLANEJAMENTO") != std::string_view::npos ||
        tipo.find("PLANEJAMENTO_ODS") != std::string_view::npos)
        troca(linha, "<NaoAtreladoODS></NaoAtreladoODS>", "<NaoAtreladoODS/>");
    for (const RaizPrevidencia& r : kRaizesPrevidencia)
        if (tipo == r.tipo && linha.find(r.raiz) != std::string::npos) linha = prefixaRaiz(linha, r.raiz, "fi:");
    return linha;
}

// The prefix fixes, each over the whole text: a start tag and its end tag may lie on different lines.
void trocasDePrefixo(std::vector<std::string>& linhas, std::string_view tipo)
{
    if (tipo.find("TERMOADITIVO") != std::string_view::npos)
        trocaTags(linhas, "ns3:TAditivoOutros", "ns1:TAditivoOutros");
    if (!TipoLicitacao(tipo)) return;
    for (const Troca& t : kTrocasLicitacao) trocaTags(linhas, t.de, t.para);
    if (Trim(tipo) == "LIC_REG_NAO")
        for (const Troca& t : kTrocasLicitacaoNao) trocaTags(linhas, t.de, t.para);
}

// A comment cannot hold "--": a setting with it would break the document.
std::string textoDeComentario(std::string_view texto)
{
    std::string out(texto);
    for (size_t p; (p = out.find("--")) != std::string::npos;) out.replace(p, 2, "- -");
    if (!out.empty() && out.back() == '-') out.push_back(' ');
    return out;
}

// One line per element of the result: an item that holds several lines is split, and the line
// ends are dropped. Items that are single lines already (the usual case) are moved, not copied.
std::vector<std::string> separaLinhas(std::vector<std::string> linhas)
{
    const bool jaSeparadas = std::all_of(linhas.begin(), linhas.end(), [](const std::string& item) {
        const size_t n = item.find('\n');
        return n == std::string::npos || n + 1 == item.size();
    });
    if (jaSeparadas) {
        for (std::string& item : linhas) {
            if (item.ends_with('\n')) item.pop_back();
            if (item.ends_with('\r')) item.pop_back();
        }
        return linhas;
    }
    std::vector<std::string> out;
    out.reserve(linhas.size());
    for (const std::string& item : linhas) {
        std::string_view texto = item;
        if (texto.ends_with('\n')) texto.remove_suffix(1);
        for (std::string parte : Divide(texto, '\n')) {
            if (!parte.empty() && parte.back() == '\r') parte.pop_back();
            out.push_back(std::move(parte));
        }
    }
    return out;
}

} // namespace

bool TipoLicitacao(std::string_view tipo) { return PrimeirosCaracteres(Trim(tipo), 4) == "LIC_"; }

std::vector<std::string> BannerXmlAudesp(const Fabricante& fabricante, const std::string& versao)
{
    std::string maker = "<!-- Gerado por " + textoDeComentario(fabricante.nome);
    if (!fabricante.site.empty()) maker += " - " + textoDeComentario(fabricante.site);
    maker += " -->";
    return {
        "",
        std::string(kMoldura),
        maker,
        "<!-- " + textoDeComentario(fabricante.familia) + " -->",
        "<!-- Versão: " + textoDeComentario(versao) + " -->",
        std::string(kMoldura),
        "",
    };
}

std::vector<std::string> PreparaXmlAudesp(std::vector<std::string> linhasOriginais, std::string_view tipo,
                                          const Fabricante& fabricante, const std::string& versao)
{
    const bool semLinhas = linhasOriginais.empty();
    std::vector<std::string> linhas = separaLinhas(std::move(linhasOriginais));
    if (semLinhas || (linhas.size() == 1 && Trim(linhas[0]).empty()))
        throw std::invalid_argument("O documento XML está vazio: nada a gravar");

    std::vector<std::string> corpo;
    std::string primeira = linhas[0];
    if (primeira.starts_with("\xEF\xBB\xBF")) primeira.erase(0, 3);
    const std::string aparada = Trim(primeira);
    size_t inicioCorpo = 1;
    if (aparada.starts_with("<?xml")) {
        const size_t fim = aparada.find("?>");
        const std::string resto = fim == std::string::npos ? std::string() : Trim(std::string_view(aparada).substr(fim + 2));
        if (!resto.empty()) corpo.push_back(resto);
    } else {
        inicioCorpo = 0;
    }
    for (size_t i = inicioCorpo; i < linhas.size(); ++i) corpo.push_back(std::move(linhas[i]));

    std::vector<std::string> saida;
    saida.reserve(corpo.size() + 8);
    saida.emplace_back(kDeclaracao);
    for (std::string& l : BannerXmlAudesp(fabricante, versao)) saida.push_back(correcoesGerais(std::move(l)));
    for (std::string& l : corpo) l = correcoesDoTipo(correcoesGerais(std::move(l)), tipo);
    trocasDePrefixo(corpo, tipo);
    for (std::string& l : corpo) saida.push_back(std::move(l));
    return saida;
}

void SalvaXmlAudesp(std::vector<std::string> linhas, const std::filesystem::path& arquivo, std::string_view tipo)
{
    Sessao& s = sessao();
    const std::vector<std::string> saida = PreparaXmlAudesp(std::move(linhas), tipo, s.FabricanteAtual, RetornaVersao());
    const bool latin1 = TipoLicitacao(tipo);
    std::string bytes;
    size_t tamanho = 0;
    for (const auto& l : saida) tamanho += l.size() + 2;
    bytes.reserve(tamanho);
    for (const auto& l : saida) {
        if (latin1) appendAsLatin1(bytes, l);
        else appendAsWin1252(bytes, l);
        bytes += "\r\n";
    }
    GravaArquivoAtomico(arquivo, bytes);
    if (s.RegistraArquivoRecente) s.RegistraArquivoRecente(arquivo.string());
}

void SalvaXmlAudespTexto(std::string_view texto, const std::filesystem::path& arquivo, std::string_view tipo)
{
    SalvaXmlAudesp(std::vector<std::string>{std::string(texto)}, arquivo, tipo);
}

} // namespace audesp
