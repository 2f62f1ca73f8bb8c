#include "procurement/ArquivosArmazenados.h"

#include <algorithm>
#include <array>

#include "common/Charset.h"
#include "common/Texto.h"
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
    db::Params params{{"TABELA", std::string(t->tabela)}, {"CHAVE1", chave1}};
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
    if (Maiusculas(CodificacaoDeclarada(armazenado)) != "UTF-8") return armazenado;
    std::string original;
    if (!tryUtf8ToWin1252(armazenado, original)) return armazenado;
    return original;
}

}  // namespace audesp
