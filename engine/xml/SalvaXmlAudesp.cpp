#include "xml/SalvaXmlAudesp.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "common/Charset.h"
#include "common/ErroArquivo.h"
#include "common/GravacaoAtomica.h"
#include "common/Texto.h"
#include "xml/DocumentosTribunal.h"

namespace audesp {

namespace {

constexpr std::string_view kDeclaracao = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
constexpr std::string_view kMoldura = "<!--=============================================================-->";

// The current-account names that take "_14" in the final closing month.
constexpr std::string_view kNomes14[] = {
    "DisponibilidadeFinanceira>",
    "DomicilioBancario>",
    "CredorFornecedor>",
    "IdentificadorReceitas>",
    "ReceitaArrecadar>",
    "PrevisaoReceitaOrcamentaria>",
    "DotacaoOrcamentaria>",
    "AlteracaoDotacaoOrcamentaria>",
    "EmissaoEmpenho>",
    "ReforcoEmpenho>",
    "AnulacaoEmpenho>",
    "CronogramaDesembolsoMensal>",
    "VencimentoEmpenho>",
    "InscricaoRPNaoProcessado>",
    "PagamentoEmpenho>",
    "CancelamentoRP>",
    "ArrecadacaoDiaria>",
    "ConcessaoAdiantamentos>",
    "UtilizadoAdiantamentos>",
    "DevolucaoAdiantamentos>",
    "ConcessaoConvenios>",
    "RecebimentoConvenios>",
    "QuitacaoConvenios>",
    "Contratos>",
    "PreEmpenho>",
    "DotacaoUtilizada>",
    "EmpenhoEmitido>",
    "LiquidacaoEmpenho>",
    "OrgaoRecebedor>",
    "TransferenciaPrevidenciaria>",
    "OrgaoConcessor>",
    "CronogramaTransferenciasFinanceiras>",
    "CronogramaTransferenciasPrevidenciarias>",
    "AntecipacaoReceitaOrcamentaria>",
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

// ---- one line at a time --------------------------------------------------------------------------
//
// Each rule reads a line and, when it changes it, writes the new line into `saida` and answers true;
// a line it leaves alone (nearly every line) costs one search and no copy.

bool substitui(std::string_view linha, std::string_view de, std::string_view para, std::string& saida)
{
    std::size_t p = linha.find(de);
    if (p == std::string_view::npos) return false;
    saida.clear();
    std::size_t copiado = 0;
    for (; p != std::string_view::npos; p = linha.find(de, copiado)) {
        saida.append(linha, copiado, p - copiado);
        saida += para;
        copiado = p + de.size();
    }
    saida.append(linha, copiado);
    return true;
}

bool virgulaParaPonto(std::string_view linha, std::string& saida)
{
    bool mudou = false;
    for (std::size_t i = 0; i + 1 < linha.size(); ++i) {
        if (linha[i] != ',' || linha[i + 1] < '0' || linha[i + 1] > '9') continue;
        if (!mudou) saida.assign(linha);
        saida[i] = '.';
        mudou = true;
    }
    return mudou;
}

bool caractereDeNome(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The names of the final closing month without their '>', grouped by their last character, so that
// the look before each '>' compares only the few that can match.
const std::vector<std::string_view>& nomes14TerminadosEm(char ultimo)
{
    static const auto porUltimo = [] {
        std::array<std::vector<std::string_view>, 256> tabela;
        for (std::string_view nome : kNomes14) {
            const std::string_view semMaior = nome.substr(0, nome.size() - 1);
            tabela[static_cast<unsigned char>(semMaior.back())].push_back(semMaior);
        }
        tabela[static_cast<unsigned char>('s')].push_back("ContasCorrentes");
        return tabela;
    }();
    return porUltimo[static_cast<unsigned char>(ultimo)];
}

// Whether the text just before a '>' ends with one of the names of the final closing month: the same
// as replacing each "<name>>" of the list in turn (none of the replaced texts can match again).
bool terminaComNome14(std::string_view antes)
{
    for (std::string_view nome : nomes14TerminadosEm(antes.back()))
        if (antes.ends_with(nome)) return true;
    return false;
}

// "_14" before the '>' of every current-account name, and before the "/>" of "ContasCorrentes/>".
bool sufixoDoMes14(std::string_view linha, std::string& saida)
{
    std::size_t copiado = 0;
    bool mudou = false;
    for (std::size_t p = linha.find('>'); p != std::string_view::npos; p = linha.find('>', p + 1)) {
        const bool vazio = p > 0 && linha[p - 1] == '/';
        const std::size_t fim = vazio ? p - 1 : p;
        // Most tags end with a character no name ends with: passed over before the name is read.
        if (fim == 0 || nomes14TerminadosEm(linha[fim - 1]).empty()) continue;
        std::size_t inicio = fim;
        while (inicio > 0 && caractereDeNome(linha[inicio - 1])) --inicio;
        const std::string_view nome = linha.substr(inicio, fim - inicio);
        if (nome.empty() || !(vazio ? nome.ends_with("ContasCorrentes") : terminaComNome14(nome))) continue;
        if (!mudou) saida.clear();
        saida.append(linha, copiado, fim - copiado);
        saida += "_14";
        copiado = fim;
        mudou = true;
    }
    if (mudou) saida.append(linha, copiado);
    return mudou;
}

// The start tag (with or without attributes, or empty) and the end tag of `nome` get the prefix.
bool prefixaRaiz(std::string_view linha, std::string_view nome, std::string_view prefixo, std::string& saida)
{
    if (linha.find(nome) == std::string_view::npos) return false;
    saida.clear();
    const std::string abre = "<" + std::string(nome);
    const std::string fecha = "</" + std::string(nome) + ">";
    std::size_t i = 0;
    while (i < linha.size()) {
        if (linha.substr(i).starts_with(fecha)) {
            saida += "</" + std::string(prefixo) + std::string(nome) + ">";
            i += fecha.size();
            continue;
        }
        if (linha.substr(i).starts_with(abre) && i + abre.size() < linha.size()) {
            const char depois = linha[i + abre.size()];
            if (depois == ' ' || depois == '>' || depois == '/' || depois == '\t') {
                saida += "<" + std::string(prefixo) + std::string(nome);
                i += abre.size();
                continue;
            }
        }
        saida.push_back(linha[i++]);
    }
    return true;
}

// The plain start tags "<de>" become "<para>" and their end tags "</de>" become "</para>", line
// after line. A start tag with attributes and an empty-element tag stay as they are, and so does the
// end tag that closes such a start tag, so the document stays well-formed; an end tag without a
// start tag in the text is rewritten. The open tags seen so far are the state carried between lines.
class TrocaDeTags {
public:
    TrocaDeTags(std::string_view de, std::string_view para)
        : abre_("<" + std::string(de) + ">"), comeco_("<" + std::string(de)), fecha_("</" + std::string(de) + ">"),
          abreNovo_("<" + std::string(para) + ">"), fechaNovo_("</" + std::string(para) + ">")
    {
    }

    bool aplica(std::string_view linha, std::string& saida)
    {
        if (linha.find(comeco_) == std::string_view::npos && linha.find(fecha_) == std::string_view::npos) return false;
        saida.clear();
        for (std::size_t i = 0; i < linha.size();) {
            const std::string_view resto = linha.substr(i);
            if (resto.starts_with(fecha_)) {
                const bool trocar = abertosTrocados_.empty() || abertosTrocados_.back();
                if (!abertosTrocados_.empty()) abertosTrocados_.pop_back();
                saida += trocar ? fechaNovo_ : fecha_;
                i += fecha_.size();
            } else if (resto.starts_with(abre_)) {
                abertosTrocados_.push_back(true);
                saida += abreNovo_;
                i += abre_.size();
            } else if (resto.starts_with(comeco_) && resto.size() > comeco_.size() &&
                       (resto[comeco_.size()] == ' ' || resto[comeco_.size()] == '\t')) {
                const std::size_t fim = resto.find('>');
                const bool vazio = fim != std::string_view::npos && fim > 0 && resto[fim - 1] == '/';
                if (!vazio) abertosTrocados_.push_back(false);
                saida += comeco_;
                i += comeco_.size();
            } else {
                saida.push_back(linha[i++]);
            }
        }
        return true;
    }

private:
    std::string abre_, comeco_, fecha_, abreNovo_, fechaNovo_;
    std::vector<bool> abertosTrocados_;
};

// The prefix completions of a kind tag, in order: later rows rely on the earlier ones.
std::vector<TrocaDeTags> trocasDoTipo(std::string_view tipo)
{
    std::vector<TrocaDeTags> trocas;
    if (tipo.find("TERMOADITIVO") != std::string_view::npos)
        trocas.emplace_back("ns3:TAditivoOutros", "ns1:TAditivoOutros");
    if (!TipoLicitacao(tipo)) return trocas;
    for (const Troca& t : kTrocasLicitacao) trocas.emplace_back(t.de, t.para);
    if (Trim(tipo) == "LIC_REG_NAO")
        for (const Troca& t : kTrocasLicitacaoNao) trocas.emplace_back(t.de, t.para);
    return trocas;
}

// A comment cannot hold "--": a setting with it would break the document.
std::string textoDeComentario(std::string_view texto)
{
    std::string out(texto);
    for (std::size_t p; (p = out.find("--")) != std::string::npos;) out.replace(p, 2, "- -");
    if (!out.empty() && out.back() == '-') out.push_back(' ');
    return out;
}

// ---- what a line holds, in one pass -------------------------------------------------------------

// kMarcacao: an apostrophe, '!' or '?', which with the double quote can open a quoted value, a
// comment, a CDATA section or an instruction.
enum Classe : std::uint8_t { kVirgula = 1, kAspas = 2, kControle = 4, kNaoAscii = 8, kMarcacao = 16 };

// XML 1.0 cannot carry the C0 control characters other than tab, line feed and carriage return.
constexpr bool controleProibido(unsigned char c) { return c < 0x20 && c != '\t' && c != '\n' && c != '\r'; }

constexpr std::array<std::uint8_t, 256> kClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        if (c == ',') classes[c] = kVirgula;
        if (c == '"') classes[c] = kAspas;
        if (c == '\'' || c == '!' || c == '?') classes[c] = kMarcacao;
        if (controleProibido(static_cast<unsigned char>(c))) classes[c] = kControle;
        if (c >= 0x80) classes[c] = kNaoAscii;
    }
    return classes;
}();

std::uint8_t classesByteAByte(std::string_view texto)
{
    std::uint8_t classes = 0;
    for (const char c : texto) classes |= kClasses[static_cast<unsigned char>(c)];
    return classes;
}

// A word of eight bytes: the high bit of each byte that may be one of those that matter (a byte above
// 0x7F or under 0x20, from '!' to the apostrophe, a comma or '?'); zero when none is.
constexpr std::uint64_t kUns = 0x0101010101010101ULL;
constexpr std::uint64_t kAltos = 0x8080808080808080ULL;

std::uint64_t suspeitosDaPalavra(std::uint64_t palavra)
{
    const auto temByte = [palavra](unsigned char byte) {
        const std::uint64_t x = palavra ^ (kUns * byte);
        return (x - kUns) & ~x & kAltos;
    };
    // A byte of the word strictly between `de` and `ate` (both at most 0x80).
    const auto temEntre = [palavra](unsigned char de, unsigned char ate) {
        const std::uint64_t baixos = palavra & ~kAltos;
        return (kUns * (127 + ate) - baixos) & ~palavra & (baixos + kUns * (127 - de)) & kAltos;
    };
    return (palavra & kAltos) | ((palavra - kUns * 0x20) & ~palavra & kAltos) | temEntre(' ', '(') | temByte(',') |
           temByte('?');
}

std::uint64_t palavraEm(std::string_view texto, std::size_t i)
{
    std::uint64_t palavra;
    std::memcpy(&palavra, texto.data() + i, sizeof palavra);
    return palavra;
}

// Eight bytes at a time: a line with none of the bytes that matter (nearly every line) is passed
// over in one test per word; a word with a suspect byte (a tab among them, or '#', '$', '%' or '&',
// which share a range with '!', the double quote and the apostrophe) sends the line to the
// byte-by-byte look.
std::uint8_t classesDe(std::string_view linha)
{
    std::uint64_t suspeitos = 0;
    std::size_t i = 0;
    for (; i + 8 <= linha.size(); i += 8) suspeitos |= suspeitosDaPalavra(palavraEm(linha, i));
    return suspeitos != 0 ? classesByteAByte(linha) : classesByteAByte(linha.substr(i));
}

// A line of plain ASCII without quote, apostrophe, '!' or '?': the encoding copies it as it is, and
// only its '<' and '>' can move where the text stands in the markup. The corrections of a line bring
// none of those characters in (but for a kind tag holding one), so the classes of the line as read
// hold for it as written.
bool Simples(std::uint8_t classes) { return (classes & (kNaoAscii | kAspas | kMarcacao)) == 0; }

// The bytes after which a stretch of lines is no longer simple and free of corrections: not ASCII, a
// quote, an apostrophe, '!', '?', a comma, and every control character but the line feed (the tab
// and the carriage return among them).
constexpr std::array<bool, 256> kForaDoBloco = [] {
    std::array<bool, 256> fora{};
    for (int c = 0; c < 256; ++c)
        fora[c] = (c < 0x20 && c != '\n') || c >= 0x80 || c == '"' || c == '\'' || c == '!' || c == '?' || c == ',';
    return fora;
}();

// Where the first byte of kForaDoBloco stands in the text; npos when none does. Eight bytes at a time,
// as classesDe, a word that may hold one looked at byte by byte.
std::size_t primeiroForaDoBloco(std::string_view texto)
{
    std::size_t i = 0;
    for (; i + 8 <= texto.size(); i += 8) {
        if (suspeitosDaPalavra(palavraEm(texto, i)) == 0) continue;
        for (std::size_t j = i; j < i + 8; ++j)
            if (kForaDoBloco[static_cast<unsigned char>(texto[j])]) return j;
    }
    for (; i < texto.size(); ++i)
        if (kForaDoBloco[static_cast<unsigned char>(texto[i])]) return i;
    return std::string_view::npos;
}

bool removeControles(std::string_view linha, std::string& saida)
{
    saida.clear();
    for (const char c : linha)
        if (!controleProibido(static_cast<unsigned char>(c))) saida.push_back(c);
    return true;
}

// The element whose start tag is the last one before `posicao` in the line; empty when the line has
// none there.
std::string elementoAntes(std::string_view linha, std::size_t posicao)
{
    const auto daMarca = [&](std::size_t i) {
        return i < linha.size() && (caractereDeNome(linha[i]) || linha[i] == ':' || linha[i] == '-' || linha[i] == '.');
    };
    for (std::size_t p = linha.rfind('<', posicao); p != std::string_view::npos;) {
        if (daMarca(p + 1)) {
            std::size_t fim = p + 1;
            while (daMarca(fim)) ++fim;
            return std::string(linha.substr(p + 1, fim - p - 1));
        }
        if (p == 0) break;
        p = linha.rfind('<', p - 1);
    }
    return {};
}

// Where a character the file cannot hold stood: an element, a line of the file, the banner.
struct LugarDoCaractere {
    enum class Tipo { Elemento, Linha, Cabecalho } tipo;
    std::string nome;  // the element's name or the line's number
    bool operator==(const LugarDoCaractere&) const = default;

    // "do elemento \"Nome\"", "da linha 9 do arquivo", "do cabeçalho"; with `em`: "no", "na".
    std::string texto(bool em) const
    {
        switch (tipo) {
        case Tipo::Elemento:
            return std::string(em ? "no" : "do") + " elemento \"" + nome + "\"";
        case Tipo::Linha:
            return std::string(em ? "na" : "da") + " linha " + nome + " do arquivo";
        case Tipo::Cabecalho:
            break;
        }
        return em ? "no cabeçalho" : "do cabeçalho";
    }
};

// The notes of one kind of character the file cannot hold, one per element (or line), in order of
// first sight: the dropped control characters, the characters ISO-8859-1 lacks written as "?".
class AvisosPorLugar {
public:
    // `um` and `varios` open the note of one and of several characters; `em`: the place reads "no
    // elemento" rather than "do elemento".
    AvisosPorLugar(std::string um, std::string varios, bool em)
        : um_(std::move(um)), varios_(std::move(varios)), em_(em)
    {
    }
    void anota(LugarDoCaractere onde)
    {
        for (auto& [lugar, vezes] : lugares_)
            if (lugar == onde) {
                ++vezes;
                return;
            }
        lugares_.emplace_back(std::move(onde), 1);
    }
    void textos(std::vector<std::string>& avisos) const
    {
        for (const auto& [lugar, vezes] : lugares_)
            avisos.push_back((vezes == 1 ? um_ : std::to_string(vezes) + " " + varios_) + " " + lugar.texto(em_) +
                             " ao gravar o arquivo");
    }

private:
    std::string um_, varios_;
    bool em_;
    std::vector<std::pair<LugarDoCaractere, std::size_t>> lugares_;
};

// Whether ISO-8859-1 holds the character itself or the plain form the file writes for it.
bool CabeEmLatin1(char32_t caractere);

// ---- the document, line by line ------------------------------------------------------------------

// Turns the document's text, given in pieces of whole lines, into the lines of the file (UTF-8,
// before the encoding), handing each to `emite` with whether it is simple (Simples).
class LinhasDoArquivo {
public:
    using Emite = std::function<void(std::string_view linha, bool simples)>;
    // Simple lines that no rule changes, given together: the lines of the text, separated by "\n";
    // answers how many lines they were.
    using EmiteBloco = std::function<std::size_t(std::string_view linhas)>;

    LinhasDoArquivo(std::string_view tipo, const Fabricante& fabricante, const std::string& versao, Emite emite,
                    EmiteBloco emiteBloco = {})
        : tipo_(tipo), balanceteDoTipo_("BalanceteContabilGeral" + tipo_),
          detalheDoTipo_("DetalheMovimentoMensal" + tipo_), trocas_(trocasDoTipo(tipo)),
          banner_(BannerXmlAudesp(fabricante, versao)), emite_(std::move(emite)), emiteBloco_(std::move(emiteBloco)),
          prefixados_(prefixadosDo(tipo_))
    {
    }

    // A piece of the text: its last line break, when it ends with one, ends its last line.
    void alimenta(std::string_view pedaco)
    {
        if (pedaco.ends_with('\n')) pedaco.remove_suffix(1);
        if (!cabecalhoEscrito_ && !proxima(pedaco)) return;
        if (emiteBloco_ && tipo_.empty() && trocas_.empty())
            emBlocos(pedaco);
        else
            porLinha(pedaco);
    }

    std::vector<std::string> avisos() const
    {
        std::vector<std::string> avisos;
        avisos_.textos(avisos);
        semLatin1_.textos(avisos);
        return avisos;
    }

private:
    // The first line of the text taken in; false when it was the last.
    bool proxima(std::string_view& pedaco)
    {
        const std::size_t quebra = pedaco.find('\n');
        std::string_view linha = pedaco.substr(0, quebra);
        if (linha.ends_with('\r')) linha.remove_suffix(1);
        entrada(linha);
        if (quebra == std::string_view::npos) return false;
        pedaco.remove_prefix(quebra + 1);
        return true;
    }

    // Every line of the text, one by one.
    void porLinha(std::string_view pedaco)
    {
        while (proxima(pedaco)) {}
    }

    // Without a kind tag no rule touches a line holding none of the bytes of kForaDoBloco, and the
    // line is simple: the lines before the first such byte go as one block, the line holding it goes
    // through the rules, and so on.
    void emBlocos(std::string_view pedaco)
    {
        for (;;) {
            const std::size_t fora = primeiroForaDoBloco(pedaco);
            if (fora == std::string_view::npos) {
                bloco(pedaco);
                return;
            }
            const std::size_t inicio = pedaco.rfind('\n', fora);
            if (inicio != std::string_view::npos) {
                bloco(pedaco.substr(0, inicio));
                pedaco.remove_prefix(inicio + 1);
            }
            if (!proxima(pedaco)) return;
        }
    }

    void bloco(std::string_view linhas) { linhasEmitidas_ += emiteBloco_(linhas); }

    void entrada(std::string_view linha)
    {
        if (!cabecalhoEscrito_) {
            cabecalhoEscrito_ = true;
            cabecalho();
            std::string_view primeira = linha;
            if (primeira.starts_with("\xEF\xBB\xBF")) primeira.remove_prefix(3);
            const std::string aparada = Trim(primeira);
            if (!aparada.starts_with("<?xml")) {
                corpo(linha);
                return;
            }
            const std::size_t fim = aparada.find("?>");
            const std::string resto =
                fim == std::string::npos ? std::string() : Trim(std::string_view(aparada).substr(fim + 2));
            if (!resto.empty()) corpo(resto);
            return;
        }
        corpo(linha);
    }

    void cabecalho()
    {
        emite(kDeclaracao, false);
        for (const std::string& linha : banner_) {
            std::string_view atual = linha;
            const std::uint8_t classes = classesDe(atual);
            if (classes & kControle) {
                avisos_.anota({LugarDoCaractere::Tipo::Cabecalho, {}});
                aplica(atual, [](std::string_view l, std::string& s) { return removeControles(l, s); });
            }
            if (classes & kNaoAscii) anotaSemLatin1(atual, true);
            correcoesGerais(atual, classes);
            emite(atual, Simples(classes));
        }
    }

    void corpo(std::string_view linha)
    {
        std::string_view atual = linha;
        const std::uint8_t classes = classesDe(atual);
        if (classes & kControle) anotaControles(atual);
        if (classes & kNaoAscii) anotaSemLatin1(atual, false);
        correcoesGerais(atual, classes);
        if (!tipo_.empty()) correcoesDoTipo(atual);
        for (TrocaDeTags& troca : trocas_)
            aplica(atual, [&troca](std::string_view l, std::string& s) { return troca.aplica(l, s); });
        emite(atual, tipoSimples_ && Simples(classes));
    }

    LugarDoCaractere lugar(std::string_view linha, std::size_t posicao) const
    {
        std::string elemento = elementoAntes(linha, posicao);
        if (elemento.empty()) return {LugarDoCaractere::Tipo::Linha, std::to_string(linhasEmitidas_ + 1)};
        return {LugarDoCaractere::Tipo::Elemento, std::move(elemento)};
    }

    void anotaControles(std::string_view& atual)
    {
        for (std::size_t i = 0; i < atual.size(); ++i)
            if (controleProibido(static_cast<unsigned char>(atual[i]))) avisos_.anota(lugar(atual, i));
        aplica(atual, [](std::string_view l, std::string& s) { return removeControles(l, s); });
    }

    // The characters that the file's ISO-8859-1 cannot hold, not even by a plain form: each is
    // written as "?" and noted where it stands.
    void anotaSemLatin1(std::string_view linha, bool cabecalho)
    {
        for (std::size_t i = 0; i < linha.size();) {
            if (static_cast<unsigned char>(linha[i]) < 0x80) {
                ++i;
                continue;
            }
            const std::size_t inicio = i;
            if (CabeEmLatin1(nextCodePoint(linha, i))) continue;
            semLatin1_.anota(cabecalho ? LugarDoCaractere{LugarDoCaractere::Tipo::Cabecalho, {}}
                                       : lugar(linha, inicio));
        }
    }

    // Each empty default-namespace declaration removed, the blank before the closing quote of two
    // court namespaces removed, a comma directly followed by a digit made a point.
    void correcoesGerais(std::string_view& atual, std::uint8_t classes)
    {
        if (classes & kAspas) {
            aplica(atual, [](std::string_view l, std::string& s) { return substitui(l, " xmlns=\"\"", "", s); });
            aplica(atual, [](std::string_view l, std::string& s) {
                return substitui(l, "/audesp/xml/conciliacoes \"", "/audesp/xml/conciliacoes\"", s);
            });
            aplica(atual, [](std::string_view l, std::string& s) {
                return substitui(l, "/audesp/xml/balancos \"", "/audesp/xml/balancos\"", s);
            });
        }
        if (classes & kVirgula) aplica(atual, virgulaParaPonto);
    }

    void correcoesDoTipo(std::string_view& atual)
    {
        aplica(atual, [this](std::string_view l, std::string& s) {
            return substitui(l, "BalanceteContabilGeral", balanceteDoTipo_, s);
        });
        aplica(atual, [this](std::string_view l, std::string& s) {
            return substitui(l, "DetalheMovimentoMensal", detalheDoTipo_, s);
        });
        if (tipo_ == "_14") aplica(atual, sufixoDoMes14);
        if (tipo_.find("CADASTRO_PLANEJAMENTO") != std::string::npos ||
            tipo_.find("PLANEJAMENTO_ODS") != std::string::npos)
            aplica(atual, [](std::string_view l, std::string& s) {
                return substitui(l, "<NaoAtreladoODS></NaoAtreladoODS>", "<NaoAtreladoODS/>", s);
            });
        for (const DocumentoTribunal* d : prefixados_)
            aplica(atual,
                   [d](std::string_view l, std::string& s) { return prefixaRaiz(l, d->raiz, d->prefixoRaiz, s); });
    }

    // The documents of the kind tag whose root the court's list writes with a prefix.
    static std::vector<const DocumentoTribunal*> prefixadosDo(const std::string& tipo)
    {
        std::vector<const DocumentoTribunal*> prefixados;
        for (const DocumentoTribunal* d : DocumentosTribunal())
            if (!d->prefixoRaiz.empty() && tipo == d->tagEscritor) prefixados.push_back(d);
        return prefixados;
    }

    // Runs one rule; when it changes the line, the new line becomes the current one.
    template <class Regra>
    void aplica(std::string_view& atual, Regra&& regra)
    {
        std::string& livre = atual.data() == trabalho_[0].data() ? trabalho_[1] : trabalho_[0];
        if (!regra(atual, livre)) return;
        atual = livre;
    }

    void emite(std::string_view linha, bool simples)
    {
        ++linhasEmitidas_;
        emite_(linha, simples);
    }

    std::string tipo_;
    std::string balanceteDoTipo_;
    std::string detalheDoTipo_;
    std::vector<TrocaDeTags> trocas_;
    std::vector<std::string> banner_;
    Emite emite_;
    EmiteBloco emiteBloco_;
    std::vector<const DocumentoTribunal*> prefixados_;
    bool tipoSimples_ = Simples(classesByteAByte(tipo_));
    bool cabecalhoEscrito_ = false;
    std::size_t linhasEmitidas_ = 0;
    std::string trabalho_[2];
    AvisosPorLugar avisos_{"Caractere de controle removido", "caracteres de controle removidos", false};
    AvisosPorLugar semLatin1_{"Caractere sem representação em ISO-8859-1 gravado como \"?\"",
                              "caracteres sem representação em ISO-8859-1 gravados como \"?\"", true};
};

// ---- the encoding ----------------------------------------------------------------------------------

// The plain forms of the typographic characters ISO-8859-1 lacks; empty: the character is dropped.
struct FormaSimples {
    char32_t caractere;
    std::string_view forma;
};
constexpr FormaSimples kFormasSimples[] = {
    {U'\u2018', "'"}, {U'\u2019', "'"},  {U'\u201A', "'"},   {U'\u201B', "'"},  {U'\u2032', "'"},  {U'\u2039', "'"},
    {U'\u203A', "'"}, {U'\u201C', "\""}, {U'\u201D', "\""},  {U'\u201E', "\""}, {U'\u201F', "\""}, {U'\u2033', "\""},
    {U'\u2010', "-"}, {U'\u2011', "-"},  {U'\u2012', "-"},   {U'\u2013', "-"},  {U'\u2014', "-"},  {U'\u2015', "-"},
    {U'\u2212', "-"}, {U'\u2022', "-"},  {U'\u2026', "..."}, {U'\u2002', " "},  {U'\u2003', " "},  {U'\u2004', " "},
    {U'\u2005', " "}, {U'\u2006', " "},  {U'\u2007', " "},   {U'\u2008', " "},  {U'\u2009', " "},  {U'\u200A', " "},
    {U'\u202F', " "}, {U'\u205F', " "},  {U'\u3000', " "},   {U'\u200B', ""},   {U'\u2060', ""},   {U'\uFEFF', ""},
};

const FormaSimples* formaSimples(char32_t caractere)
{
    for (const FormaSimples& f : kFormasSimples)
        if (f.caractere == caractere) return &f;
    return nullptr;
}

bool CabeEmLatin1(char32_t caractere) { return caractere <= 0xFF || formaSimples(caractere) != nullptr; }

// Per state of CodificacaoLatin1 (in the order of its Estado), the bytes a run of plain copying stops
// at: those its `avanca` looks at there (the first of each delimiter it takes) and every byte that is
// not ASCII.
constexpr std::size_t kEstadosLatin1 = 7;
constexpr std::array<std::array<bool, 256>, kEstadosLatin1> MarcantesLatin1()
{
    constexpr std::string_view porEstado[kEstadosLatin1] = {"<", "\"'>", "\"", "'", "-", "]", "?"};
    std::array<std::array<bool, 256>, kEstadosLatin1> tabela{};
    for (std::size_t e = 0; e < kEstadosLatin1; ++e) {
        for (std::size_t b = 0x80; b < 256; ++b) tabela[e][b] = true;
        for (const char c : porEstado[e]) tabela[e][static_cast<unsigned char>(c)] = true;
    }
    return tabela;
}
constexpr auto kMarcantesLatin1 = MarcantesLatin1();

// The file's ISO-8859-1: typographic characters become their plain forms. A plain quote that
// would close the attribute value it stands in is written as a character reference instead, so where
// the line stands in the markup (text, tag, quoted value, comment...) is followed across lines.
class CodificacaoLatin1 {
public:
    void acrescenta(std::string& saida, std::string_view linha)
    {
        for (std::size_t i = 0; i < linha.size();) {
            // The characters that neither move the state nor need encoding go as one run.
            const std::size_t corrida = fimDaCorrida(linha, i);
            if (corrida > i) {
                saida.append(linha.data() + i, corrida - i);
                i = corrida;
                continue;
            }
            const unsigned char c = static_cast<unsigned char>(linha[i]);
            if (c < 0x80) {
                i += avanca(linha.substr(i), saida);
                continue;
            }
            const std::size_t inicio = i;
            const char32_t caractere = nextCodePoint(linha, i);
            const FormaSimples* simples = formaSimples(caractere);
            if (simples == nullptr)
                appendAsLatin1(saida, linha.substr(inicio, i - inicio));
            else if (simples->forma == "\"" && estado_ == Estado::AspasDuplas)
                saida += "&quot;";
            else if (simples->forma == "'" && estado_ == Estado::AspasSimples)
                saida += "&apos;";
            else
                saida += simples->forma;
        }
    }

    // A simple line (Simples): in text or inside a tag it is copied whole, and it ends inside a tag
    // when its last '<' comes after its last '>' (in text when the other way round).
    void acrescentaSimples(std::string& saida, std::string_view linha)
    {
        if (estado_ != Estado::Texto && estado_ != Estado::Marca) {
            acrescenta(saida, linha);
            return;
        }
        saida += linha;
        segueAMarcacao(linha);
    }

    // Simple lines separated by "\n", each written as acrescentaSimples writes it and ended by CR LF;
    // answers how many lines they were.
    std::size_t acrescentaLinhasSimples(std::string& saida, std::string_view linhas)
    {
        // From text or a tag the state stays one of the two, set by the last '<' or '>' of the lines.
        const bool foraDeValor = estado_ == Estado::Texto || estado_ == Estado::Marca;
        if (foraDeValor) segueAMarcacao(linhas);
        for (std::size_t quantas = 1;; ++quantas) {
            const std::size_t quebra = linhas.find('\n');
            if (foraDeValor)
                saida.append(linhas.data(), std::min(quebra, linhas.size()));
            else
                acrescentaSimples(saida, linhas.substr(0, quebra));
            saida += "\r\n";
            if (quebra == std::string_view::npos) return quantas;
            linhas.remove_prefix(quebra + 1);
        }
    }

private:
    enum class Estado { Texto, Marca, AspasDuplas, AspasSimples, Comentario, CData, Instrucao };

    // After plain text written from text or a tag: inside a tag when its last '<' comes after its
    // last '>', in text when a '>' is last; unchanged when it holds neither.
    void segueAMarcacao(std::string_view texto)
    {
        const std::size_t marca = texto.find_last_of("<>");
        if (marca != std::string_view::npos) estado_ = texto[marca] == '<' ? Estado::Marca : Estado::Texto;
    }

    // Where the run from `i` of ASCII characters that are not markup in the current state ends.
    std::size_t fimDaCorrida(std::string_view linha, std::size_t i) const
    {
        const auto& marcante = kMarcantesLatin1[static_cast<std::size_t>(estado_)];
        while (i < linha.size() && !marcante[static_cast<unsigned char>(linha[i])]) ++i;
        return i;
    }

    // Copies the markup at the start of `resto` (one character, or a whole opening or closing
    // delimiter) and moves the state; answers how many characters it took.
    std::size_t avanca(std::string_view resto, std::string& saida)
    {
        const auto toma = [&](std::string_view delimitador, Estado novo) {
            saida += delimitador;
            estado_ = novo;
            return delimitador.size();
        };
        const char c = resto.front();
        switch (estado_) {
        case Estado::Texto:
            if (resto.starts_with("<!--")) return toma("<!--", Estado::Comentario);
            if (resto.starts_with("<![CDATA[")) return toma("<![CDATA[", Estado::CData);
            if (resto.starts_with("<?")) return toma("<?", Estado::Instrucao);
            if (c == '<') return toma("<", Estado::Marca);
            break;
        case Estado::Marca:
            if (c == '"') return toma("\"", Estado::AspasDuplas);
            if (c == '\'') return toma("'", Estado::AspasSimples);
            if (c == '>') return toma(">", Estado::Texto);
            break;
        case Estado::AspasDuplas:
            if (c == '"') return toma("\"", Estado::Marca);
            break;
        case Estado::AspasSimples:
            if (c == '\'') return toma("'", Estado::Marca);
            break;
        case Estado::Comentario:
            if (resto.starts_with("-->")) return toma("-->", Estado::Texto);
            break;
        case Estado::CData:
            if (resto.starts_with("]]>")) return toma("]]>", Estado::Texto);
            break;
        case Estado::Instrucao:
            if (resto.starts_with("?>")) return toma("?>", Estado::Texto);
            break;
        }
        saida.push_back(c);
        return 1;
    }

    Estado estado_ = Estado::Texto;
};

// The file's bytes: each line in ISO-8859-1, the encoding its declaration names, followed by CR LF,
// handed on in pieces.
class BytesDoArquivo {
public:
    explicit BytesDoArquivo(const EscreveBytes& escreve) : escreve_(escreve) { bytes_.reserve(kPedaco + kPedaco / 4); }

    void linha(std::string_view linha, bool simples)
    {
        if (simples)
            codificacaoLatin1_.acrescentaSimples(bytes_, linha);
        else
            codificacaoLatin1_.acrescenta(bytes_, linha);
        bytes_ += "\r\n";
        if (bytes_.size() >= kPedaco) descarrega();
    }
    std::size_t bloco(std::string_view linhas)
    {
        const std::size_t quantas = codificacaoLatin1_.acrescentaLinhasSimples(bytes_, linhas);
        if (bytes_.size() >= kPedaco) descarrega();
        return quantas;
    }
    void descarrega()
    {
        if (!bytes_.empty()) escreve_(bytes_);
        bytes_.clear();
    }

private:
    static constexpr std::size_t kPedaco = std::size_t{256} * 1024;
    const EscreveBytes& escreve_;
    CodificacaoLatin1 codificacaoLatin1_;
    std::string bytes_;
};

// The lines of a file of the kind `tipo`, written to `bytes` line by line or, where no rule changes
// them, a stretch at a time.
LinhasDoArquivo LinhasParaOsBytes(std::string_view tipo, const Fabricante& fabricante, const std::string& versao,
                                  BytesDoArquivo& bytes)
{
    return LinhasDoArquivo(
        tipo, fabricante, versao, [&bytes](std::string_view linha, bool simples) { bytes.linha(linha, simples); },
        [&bytes](std::string_view bloco) { return bytes.bloco(bloco); });
}

// Writes the file from the text that `alimenta` hands to a LinhasDoArquivo, and answers the notes.
template <class Alimenta>
std::vector<std::string> grava(const std::filesystem::path& arquivo, std::string_view tipo, const AutoriaXml& autoria,
                               Alimenta alimenta, bool recente = true)
{
    std::vector<std::string> avisos;
    GravaArquivoAtomico(arquivo, [&](const EscreveBytes& escreve) {
        BytesDoArquivo bytes(escreve);
        LinhasDoArquivo linhas = LinhasParaOsBytes(tipo, autoria.fabricante, RetornaVersao(), bytes);
        alimenta(linhas);
        bytes.descarrega();
        avisos = linhas.avisos();
    });
    if (recente) autoria.registra(arquivo.string());
    return avisos;
}

// Refuses a document without lines, or whose only line is blank, before anything is written.
template <class Itens>
void recusaVazio(const Itens& itens)
{
    std::size_t linhas = 0;
    std::string_view unica;
    for (std::string_view texto : itens) {
        if (texto.ends_with('\n')) texto.remove_suffix(1);
        linhas += 1 + static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '\n'));
        unica = texto;
    }
    if (linhas == 0 || (linhas == 1 && Trim(unica).empty()))
        throw std::invalid_argument("O documento XML está vazio: nada a gravar");
}

class TextoParaLinhas : public DestinoDeTexto {
public:
    explicit TextoParaLinhas(LinhasDoArquivo& linhas) : linhas_(linhas) {}
    void Recebe(std::string_view pedaco) override { linhas_.alimenta(pedaco); }

private:
    LinhasDoArquivo& linhas_;
};

// The file of a document on the streamed road: opened with the first piece, written piece by piece
// as the document hands them over, and kept when concluded. A failure to write is kept and reported
// when concluding, nothing more being written meanwhile.
class EscritaContinua final : public DestinoDeTexto {
public:
    EscritaContinua(std::filesystem::path arquivo, std::string_view tipo, Fabricante fabricante)
        : arquivo_(std::move(arquivo)), tipo_(tipo), fabricante_(std::move(fabricante)), versao_(RetornaVersao())
    {
    }

    void Recebe(std::string_view pedaco) override
    {
        if (falha_) return;
        try {
            if (!linhas_) abre();
            linhas_->alimenta(pedaco);
        } catch (const ErroArquivo&) {
            falha_ = std::current_exception();
            abandona();
        }
    }

    // Writes what the document still holds and replaces the target; answers the notes.
    std::vector<std::string> conclui(const TXMLDocument& documento, const std::filesystem::path& arquivo,
                                     std::string_view tipo)
    {
        if (arquivo != arquivo_ || tipo != tipo_)
            throw std::logic_error("SalvaXmlAudesp: o documento está sendo gravado em " + arquivo_.string() +
                                   " com o tipo \"" + tipo_ + "\"");
        try {
            documento.EscreveTexto(*this);
            if (falha_) std::rethrow_exception(falha_);
            bytes_->descarrega();
            gravacao_->Conclui();
        } catch (...) {
            abandona();
            throw;
        }
        return linhas_->avisos();
    }

private:
    // The temporary file removed at once, not when the document goes.
    void abandona()
    {
        linhas_.reset();
        bytes_.reset();
        gravacao_.reset();
    }

    void abre()
    {
        gravacao_.emplace(arquivo_);
        bytes_.emplace(escreve_);
        linhas_.emplace(LinhasParaOsBytes(tipo_, fabricante_, versao_, *bytes_));
    }

    std::filesystem::path arquivo_;
    std::string tipo_;
    Fabricante fabricante_;
    std::string versao_;
    EscreveBytes escreve_ = [this](std::string_view pedaco) { gravacao_->Escreve(pedaco); };
    std::optional<GravacaoAtomica> gravacao_;
    std::optional<BytesDoArquivo> bytes_;
    std::optional<LinhasDoArquivo> linhas_;
    std::exception_ptr falha_;
};

// The tree road, or the end of the streamed road the document took.
std::vector<std::string> gravaDocumento(const TXMLDocument& documento, const std::filesystem::path& arquivo,
                                        std::string_view tipo, const AutoriaXml& autoria, bool recente)
{
    if (documento.DestinoContinuo() == nullptr)
        return grava(
            arquivo, tipo, autoria,
            [&documento](LinhasDoArquivo& arquivo) {
                TextoParaLinhas destino(arquivo);
                documento.EscreveTexto(destino);
            },
            recente);
    auto* continua = dynamic_cast<EscritaContinua*>(documento.DestinoContinuo());
    if (continua == nullptr) throw std::logic_error("SalvaXmlAudesp: o documento é gravado por outro destino");
    std::vector<std::string> avisos = continua->conclui(documento, arquivo, tipo);
    if (recente) autoria.registra(arquivo.string());
    return avisos;
}

}  // namespace

void SalvaXmlAudespAoProduzir(TXMLDocument& documento, XmlRef<TXMLNode> dono, const std::filesystem::path& arquivo,
                              std::string_view tipo, const AutoriaXml& autoria, std::size_t limite)
{
    documento.EscreveAoProduzir(dono, std::make_unique<EscritaContinua>(arquivo, tipo, autoria.fabricante), limite);
}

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

std::vector<std::string> PreparaXmlAudesp(std::vector<std::string> linhas, std::string_view tipo,
                                          const Fabricante& fabricante, const std::string& versao,
                                          std::vector<std::string>* avisos)
{
    recusaVazio(linhas);
    std::vector<std::string> saida;
    saida.reserve(linhas.size() + 8);
    LinhasDoArquivo arquivo(tipo, fabricante, versao,
                            [&saida](std::string_view linha, bool) { saida.emplace_back(linha); });
    for (const std::string& item : linhas) arquivo.alimenta(item);
    if (avisos != nullptr) *avisos = arquivo.avisos();
    return saida;
}

std::vector<std::string> SalvaXmlAudesp(std::vector<std::string> linhas, const std::filesystem::path& arquivo,
                                        std::string_view tipo, const AutoriaXml& autoria)
{
    recusaVazio(linhas);
    return grava(arquivo, tipo, autoria, [&linhas](LinhasDoArquivo& arquivo) {
        for (const std::string& item : linhas) arquivo.alimenta(item);
    });
}

std::vector<std::string> SalvaXmlAudespTexto(std::string_view texto, const std::filesystem::path& arquivo,
                                             std::string_view tipo, const AutoriaXml& autoria)
{
    recusaVazio(std::array<std::string_view, 1>{texto});
    return grava(arquivo, tipo, autoria, [texto](LinhasDoArquivo& arquivo) { arquivo.alimenta(texto); });
}

std::vector<std::string> SalvaXmlAudesp(const TXMLDocument& documento, const std::filesystem::path& arquivo,
                                        std::string_view tipo, const AutoriaXml& autoria)
{
    return gravaDocumento(documento, arquivo, tipo, autoria, true);
}

std::vector<std::string> GravaXmlAudesp(const TXMLDocument& documento, const std::filesystem::path& arquivo,
                                        std::string_view tipo, const AutoriaXml& autoria)
{
    return gravaDocumento(documento, arquivo, tipo, autoria, false);
}

}  // namespace audesp
