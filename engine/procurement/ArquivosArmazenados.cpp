#include "procurement/ArquivosArmazenados.h"

#include <algorithm>
#include <array>

#include "common/Charset.h"
#include "common/Texto.h"
#include "procurement/TiposLicitacao.h"
#include "xml/CodificacaoXml.h"

namespace audesp {

namespace {

const std::array<TipoArquivoArmazenado, 8> Tipos{{
    {"LICITACAO", 1, "CADLICITACAO", 1, false, false},
    {"AJUSTE", 5, "AJUSTE_AUDESP", 1},
    {"ADITIVO", 8, "CONTRATOSADITAMENTO", 3, true},
    {"EMPENHO", 7, "DESPES", 1},
    {"OBRA", 10, "AJUSTE_AUDESP(OBRA)", 1},
    {"EXECUCAO", 11, "AJUSTE_AUDESP_EXECUCAO", 1},
    {"DOCFISCAL", 12, "VIEWLIQ", 2},
    {"PAGAMENTO", 13, "DESSUB", 2},
}};

std::string ChaveDeBusca(std::string chave) { return Trim(chave).empty() ? std::string("-1") : chave; }

// True when every character of the text is a whole UTF-8 sequence.
bool EhUtf8(std::string_view texto)
{
    for (std::size_t i = 0; i < texto.size();) {
        const std::size_t inicio = i;
        if (nextCodePoint(texto, i) >= 0x80 && i - inicio == 1) return false;
    }
    return true;
}

// The table under which the kind's generator queues its files: the one the procurement frame
// declares for the generator's row, the viewer's own while that row has none.
std::string_view TabelaArquivada(const TipoArquivoArmazenado& t)
{
    const auto tipos = TiposLicitacao();
    const auto linha = static_cast<std::size_t>(t.linhaTipos);
    return linha < tipos.size() && !tipos[linha].tabelaArquivo.empty() ? tipos[linha].tabelaArquivo : t.tabela;
}

}  // namespace

std::span<const TipoArquivoArmazenado> TiposArquivoArmazenado() { return Tipos; }

const TipoArquivoArmazenado* TipoArquivo(std::string_view tipo)
{
    const auto t = std::find_if(Tipos.begin(), Tipos.end(), [&](const auto& k) { return k.tipo == tipo; });
    return t == Tipos.end() ? nullptr : &*t;
}

bool AbreArquivosArmazenados(db::TClientDataSet& lista, db::Connection& conexao, std::string_view tipo,
                             std::string chave1, std::string chave2, std::string chave3)
{
    lista.close();
    const TipoArquivoArmazenado* t = TipoArquivo(tipo);
    if (!t) return false;
    chave1 = ChaveDeBusca(std::move(chave1));
    chave2 = ChaveDeBusca(std::move(chave2));
    chave3 = ChaveDeBusca(std::move(chave3));
    if (t->chave2Data) std::replace(chave2.begin(), chave2.end(), '/', '.');
    std::string sql = "SELECT * FROM AUDESP4_ARQUIVOS WHERE TABELA = :TABELA AND CHAVE = :CHAVE1";
    db::Params params{{"TABELA", std::string(TabelaArquivada(*t))}, {"CHAVE1", chave1}};
    if (t->chaves >= 2) {
        sql += " AND CHAVE2 = :CHAVE2";
        params.set("CHAVE2", chave2);
    }
    if (t->chaves >= 3) {
        sql += " AND CHAVE3 = :CHAVE3";
        params.set("CHAVE3", chave3);
    }
    if (t->ordenaPorData) sql += " ORDER BY DATA, HORA";
    lista.setConnection(&conexao);
    lista.setCommandText(sql);
    lista.params() = params;
    lista.open();
    return true;
}

std::string TextoArquivado(const std::string& armazenado)
{
    const std::string codificacao = Maiusculas(CodificacaoDeclarada(armazenado));
    // Without a declaration an XML document is UTF-8.
    if (!codificacao.empty() && codificacao != "UTF-8" && codificacao != "UTF8") return armazenado;
    std::string original;
    if (!tryUtf8ToWin1252(armazenado, original) || !EhUtf8(original)) return armazenado;
    return original;
}

}  // namespace audesp
