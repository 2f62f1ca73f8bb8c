/*
 * Gives the pension families the services they share: the client's exercise year, new keys, audit
 * entries, existence checks and help pages. Queries go through the main connection of the TDM, and
 * ExisteNoAux uses the single auxiliary dataset, so each check replaces the result of the one
 * before. Help pages are written as HTML files into a temporary folder that is created on first
 * use and removed by the destructor.
 */
#include "pension/TDMPrevidencia.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>

#include "common/ErroArquivo.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "settings/Sessao.h"

namespace audesp {
namespace {

// Works in one pass, so the ampersands it writes are not escaped again. Bytes of accented UTF-8
// letters match no case and pass unchanged.
std::string EscapaHtml(std::string_view texto)
{
    std::string saida;
    saida.reserve(texto.size());
    for (char c : texto) {
        switch (c) {
        case '&':
            saida += "&amp;";
            break;
        case '<':
            saida += "&lt;";
            break;
        case '>':
            saida += "&gt;";
            break;
        case '"':
            saida += "&quot;";
            break;
        default:
            saida += c;
        }
    }
    return saida;
}

}  // namespace

std::string HtmlDaAjuda(const TopicoDeAjuda& topico)
{
    std::string html = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n</head>\n<body>\n";
    if (!topico.titulo.empty()) html += "<h3>" + EscapaHtml(topico.titulo) + "</h3>\n";
    for (std::string_view p : topico.paragrafos) html += "<p>" + EscapaHtml(p) + "</p>\n";
    return html + "</body>\n</html>\n";
}

TDMPrevidencia::TDMPrevidencia(TDM& dm)
    : dm_(dm), log_(dm.Bancos().atual), transacao_(dm), CdsAux("CdsAux"), DRPA(*this), DREI(*this), CADDPARC(*this),
      MOVDPARC(*this)
{
    CdsAux.setConnection(&dm.Conexao);
}

TDMPrevidencia::~TDMPrevidencia()
{
    // The datasets are closed while the families and the transaction still exist, since members
    // are destroyed only after this body ends.
    CdsDrpa.close();
    CdsDREI.close();
    CdsCADDParc.close();
    CdsMovDParc.close();
    if (!pastaAjuda_.empty()) {
        std::error_code ignorado;
        // The overload with an error code is used so that a folder that cannot be removed does not
        // throw out of the destructor.
        std::filesystem::remove_all(pastaAjuda_, ignorado);
    }
}

std::string TDMPrevidencia::RetornaExercicio()
{
    dm_.AbreCliente();
    return Trim(dm_.QrCliente.field("MEXER").asText());
}

std::int64_t TDMPrevidencia::NovaChave(std::string_view tabela)
{
    const auto r = dm_.Conexao.query("SELECT ID FROM GEN_PK(:TABELA)", db::Params{{"TABELA", std::string(tabela)}});
    // The at calls throw std::out_of_range if the procedure returns no row, so a missing key never
    // passes as a number.
    return data::inteiroDe(r.rows.at(0).at(0));
}

void TDMPrevidencia::GravaLog(std::string_view tabela, db::Dataset& delta, db::UpdateKind tipo)
{
    log_.GravaLogDataSet(dm_.sessaoDoModulo().KOVA_Login, tabela, delta, tipo);
}

bool TDMPrevidencia::ExisteNoAux(const std::string& sql, const db::Params& parametros)
{
    // Closed before the text and parameters change. It stays open afterwards, so a caller can
    // still read the row found.
    CdsAux.close();
    CdsAux.setCommandText(sql);
    CdsAux.params() = parametros;
    CdsAux.open();
    return !CdsAux.isEmpty();
}

const std::filesystem::path& TDMPrevidencia::pastaDeAjuda()
{
    if (pastaAjuda_.empty()) {
        std::error_code erro;
        const auto base = std::filesystem::temp_directory_path(erro);
        // mkdtemp replaces the six X in place with a unique ending, so the text must be modifiable
        // and holds the real folder name afterwards.
        std::string modelo = (base / "audesp-ajuda-XXXXXX").string();
        if (erro || !::mkdtemp(modelo.data()))
            throw ErroArquivo("Não foi possível criar a pasta das páginas de ajuda em " + base.string() + "!", base);
        // Stored only once the folder exists; after a failure the path stays empty and the next
        // call tries again.
        pastaAjuda_ = modelo;
    }
    return pastaAjuda_;
}

std::string TDMPrevidencia::PaginaDeAjuda(std::span<const TopicoDeAjuda> topicos, std::string_view chave,
                                          std::string_view arquivoPadrao)
{
    const auto topico =
        std::find_if(topicos.begin(), topicos.end(), [&](const TopicoDeAjuda& t) { return t.chave == chave; });
    // An unknown key gets a page with neither title nor paragraphs, so the window still has a file
    // to show.
    const TopicoDeAjuda pagina = topico != topicos.end() ? *topico : TopicoDeAjuda{chave, arquivoPadrao, {}, {}};
    const auto caminho = pastaDeAjuda() / std::string(pagina.arquivo);
    {
        std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
        arquivo << HtmlDaAjuda(pagina);
        // Flushing brings out write errors before the path is returned; a file that could not be
        // opened fails here too.
        if (!arquivo.flush())
            throw ErroArquivo("Não foi possível gravar a página de ajuda " + caminho.string() + "!", caminho);
    }
    return SubstituiTodos(caminho.string(), "\\", "/");
}

}  // namespace audesp
