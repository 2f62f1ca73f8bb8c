#include "monthly/contascorrentes/LeituraDoPeriodo.h"

#include <cctype>
#include <set>

#include "common/Texto.h"

namespace audesp::contascorrentes {

namespace {

// The text in capitals with every run of blanks made one blank, for comparing expressions.
std::string normaliza(std::string_view texto)
{
    std::string saida;
    bool branco = false;
    for (char c : Maiusculas(Trim(texto))) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            branco = true;
            continue;
        }
        if (branco && !saida.empty()) saida += ' ';
        branco = false;
        saida += c;
    }
    return saida;
}

std::vector<std::string> divideNoNivelDeFora(std::string_view texto)
{
    std::vector<std::string> partes;
    std::string atual;
    int nivel = 0;
    bool aspas = false;
    for (char c : texto) {
        if (c == '\'') aspas = !aspas;
        if (!aspas) {
            if (c == '(') ++nivel;
            if (c == ')') --nivel;
            if (c == ',' && nivel == 0) {
                partes.push_back(Trim(atual));
                atual.clear();
                continue;
            }
        }
        atual += c;
    }
    partes.push_back(Trim(atual));
    return partes;
}

bool identificador(std::string_view texto)
{
    if (texto.empty()) return false;
    for (char c : texto)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '$') return false;
    return true;
}

}  // namespace

std::vector<ItemDaSelecao> ItensDaSelecao(std::string_view selecao)
{
    std::vector<ItemDaSelecao> itens;
    for (const std::string& parte : divideNoNivelDeFora(selecao)) {
        std::string expressao = normaliza(parte);
        std::string nome;
        // "expression AS NAME" or "expression NAME" after the last blank outside parentheses.
        const std::size_t espaco = expressao.rfind(' ');
        if (espaco != std::string::npos && identificador(expressao.substr(espaco + 1)) &&
            expressao.find(')', espaco) == std::string::npos) {
            nome = expressao.substr(espaco + 1);
            expressao.resize(espaco);
            if (expressao.ends_with(" AS")) expressao.resize(expressao.size() - 3);
        } else {
            const std::size_t ponto = expressao.rfind('.');
            const std::string coluna = ponto == std::string::npos ? expressao : expressao.substr(ponto + 1);
            if (identificador(coluna)) nome = coluna;
        }
        itens.push_back({std::move(expressao), std::move(nome)});
    }
    return itens;
}

std::optional<std::size_t> ColunasAgrupadas(std::string_view selecao, std::string_view agrupamento)
{
    const std::vector<std::string> grupo = divideNoNivelDeFora(agrupamento);
    const std::vector<ItemDaSelecao> itens = ItensDaSelecao(selecao);
    if (grupo.size() > itens.size()) return std::nullopt;
    for (std::size_t i = 0; i < grupo.size(); ++i) {
        const std::string g = normaliza(grupo[i]);
        if (g != std::to_string(i + 1) && g != itens[i].expressao) return std::nullopt;
    }
    return grupo.size();
}

JuncaoDoPlano SeparaJuncaoDoPlano(std::string_view juncoes)
{
    for (const char* juncao : {"INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO ",
                               "INNER JOIN CONPLA_TCE ON CONDIA_TCE.BALCO=CONPLA_TCE.BALCO ",
                               "INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO "}) {
        const std::size_t onde = juncoes.find(juncao);
        if (onde == std::string_view::npos) continue;
        std::string outras(juncoes.substr(0, onde));
        outras.append(juncoes.substr(onde + std::string_view(juncao).size()));
        return {juncao, outras};
    }
    return {{}, std::string(juncoes)};
}

bool NomeiaTabela(std::string_view sql, std::string_view tabela)
{
    const std::string texto = Maiusculas(sql);
    const std::string nome = Maiusculas(tabela);
    for (std::size_t onde = texto.find(nome); onde != std::string::npos; onde = texto.find(nome, onde + 1)) {
        const bool antes = onde == 0 || !identificador(texto.substr(onde - 1, 1));
        const std::size_t fim = onde + nome.size();
        const bool depois = fim == texto.size() || !identificador(texto.substr(fim, 1));
        if (antes && depois) return true;
    }
    return false;
}

namespace {

bool parteDoNome(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// The diary's columns that the texts name as CONDIA_TCE.<column>, upper-cased, each once.
std::set<std::string> colunasDoDiario(std::string_view textos)
{
    static const std::string Prefixo = "CONDIA_TCE.";
    const std::string maiusculas = Maiusculas(textos);
    std::set<std::string> colunas;
    for (std::size_t p = maiusculas.find(Prefixo); p != std::string::npos; p = maiusculas.find(Prefixo, p + 1)) {
        if (p > 0 && parteDoNome(maiusculas[p - 1])) continue;
        std::size_t fim = p + Prefixo.size();
        while (fim < maiusculas.size() && parteDoNome(maiusculas[fim])) ++fim;
        if (fim > p + Prefixo.size()) colunas.insert(maiusculas.substr(p + Prefixo.size(), fim - p - Prefixo.size()));
    }
    return colunas;
}

}  // namespace

std::optional<std::string> DiarioSomado(const std::string& textos, const std::string& doDiario)
{
    const std::set<std::string> nomeadas = colunasDoDiario(textos);
    if (nomeadas.empty() || nomeadas.count("CREDI") || nomeadas.count("DEBIT") || nomeadas.count("LANCAMENTOS"))
        return std::nullopt;
    std::string lista, comprimentos;
    for (const std::string& c : nomeadas) {
        lista += (lista.empty() ? "CONDIA_TCE." : ", CONDIA_TCE.") + c;
        comprimentos += ", OCTET_LENGTH(CONDIA_TCE." + c + ")";
    }
    return "(SELECT " + lista + std::string(SomasDoDiario) + ", COUNT(*) LANCAMENTOS FROM CONDIA_TCE WHERE 1=1 " +
           doDiario + " GROUP BY " + lista + comprimentos + ") CONDIA_TCE ";
}

std::string VariantesDaSelecao(const std::string& colunas)
{
    std::string variantes;
    for (const ItemDaSelecao& item : ItensDaSelecao(colunas))
        variantes += (variantes.empty() ? "" : " + ") + ("COALESCE(MAX(OCTET_LENGTH(" + item.expressao +
                                                         ")) - MIN(OCTET_LENGTH(" + item.expressao + ")), 0)");
    return (variantes.empty() ? std::string("0") : variantes) + " AS " + std::string(VariantesEmBranco);
}

std::optional<std::string> SomadaAntesDasJuncoes(const std::string& colunas, const std::string& juncoes,
                                                 const std::string& doPlano, const std::string& doDiario,
                                                 const std::string& resto)
{
    const std::optional<std::string> somado =
        DiarioSomado(colunas + " " + juncoes + " " + doPlano + " " + resto, doDiario);
    if (!somado) return std::nullopt;
    return "SELECT " + colunas + std::string(SomasDoDiario) + ", " + VariantesDaSelecao(colunas) + " FROM " + *somado +
           juncoes + "WHERE " + doPlano + resto;
}

}  // namespace audesp::contascorrentes
