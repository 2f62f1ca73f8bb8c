/*
 * Reads, checks and saves settings that live in two places: keys of the settings file and the
 * court code column of up to three tables. Table descriptors drive the SQL in both directions, and
 * the key values read with each row are bound back when that row is updated. Saving runs the check
 * first, then updates the codes inside a transaction, writes the file and commits last, keeping
 * the old file values at hand in case the commit fails.
 */
#include "data/ConfiguracoesIniciais.h"

#include <optional>

#include "common/Charset.h"
#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"

namespace audesp {

namespace {

// Table and column names come from this list, never from the user.
const TabelaCodigosAudesp kEntidades{"TABEMPRESA", {"EMPRESA"}, "NOME", "Entidades"};
// The order of the key columns matters: it is the sort order of the rows and the order of the
// values in each row's `chaves`.
const TabelaCodigosAudesp kOrgaos{"TABORGAO", {"PODER", "ORGAO"}, "NOME", "Órgãos"};
const TabelaCodigosAudesp kUnidades{"TABUNIDADE", {"PODER", "ORGAO", "UNIDADE"}, "NOME", "Unidades Executoras"};

// For TABORGAO this gives "PODER, ORGAO" without parameters, for a select or sort list, and "PODER
// = :PODER AND ORGAO = :ORGAO" with them, for a WHERE. Each parameter bears its column's name,
// which is how the update binds it.
std::string juntaChaves(const TabelaCodigosAudesp& t, std::string_view separador, bool comParametro)
{
    std::string texto;
    for (const std::string& chave : t.chaves) {
        if (!texto.empty()) texto += separador;
        texto += comParametro ? chave + " = :" + chave : chave;
    }
    return texto;
}

// A court code: digits that fit the INTEGER column.
std::optional<std::int64_t> codigoNumerico(const std::string& codigo)
{
    int valor = 0;
    if (codigo.empty() || SoNumeros(codigo) != codigo || !TryStrToInt(codigo, valor)) return std::nullopt;
    return valor;
}

// A character with no place in Windows-1252 does not survive the round trip, so the text comes
// back different.
bool cabeNoIni(const std::string& valor) { return win1252ToUtf8(utf8ToWin1252(valor)) == valor; }

std::vector<IniFile::Entrada> entradasDoIni(const ConfiguracoesIniciais& c, const ConfiguracaoAudesp& ini)
{
    std::vector<IniFile::Entrada> e{{c.cnpj, "DIR" + std::to_string(c.ano), c.diretorio}};
    // An empty municipality adds no entry, so the stored SIAFI_CODIGO stays untouched. Otherwise
    // the new code is merged into the value now in the file.
    if (!c.municipio.empty())
        e.push_back({c.cnpj, "SIAFI_CODIGO", SiafiComMunicipio(ini.SiafiCodigo(c.cnpj), c.municipio)});
    e.push_back({"PATH", "XSDOFICIAL", c.pastaXsd});
    e.push_back({"PATH", "COLETOR", c.coletor});
    return e;
}

void gravaCodigos(db::Connection& conexao, const CodigosAudesp& codigos)
{
    const TabelaCodigosAudesp& t = codigos.tabela;
    const std::string sql = "UPDATE " + t.tabela + " SET CODAUDESP = :CODAUDESP WHERE " + juntaChaves(t, " AND ", true);
    for (const LinhaCodigoAudesp& linha : codigos.linhas) {
        db::Params p;
        const std::string codigo = Trim(linha.codigo);
        // A blank code is stored as NULL. Dereferencing the parsed number relies on the validation
        // having already refused codes that do not parse.
        p.set("CODAUDESP", codigo.empty() ? db::Value{} : db::Value{*codigoNumerico(codigo)});
        // A row must carry one value per key column, in the descriptor's order; `at` throws when
        // one is short.
        for (std::size_t i = 0; i < t.chaves.size(); ++i) p.set(t.chaves[i], linha.chaves.at(i));
        conexao.execute(sql, p);
    }
}

}  // namespace

std::vector<TabelaCodigosAudesp> TabelasDeCodigosAudesp(db::Connection& conexao)
{
    std::vector<TabelaCodigosAudesp> tabelas{kEntidades};
    // Only these two are looked up first; TABEMPRESA is taken as present, so reading fails if it
    // is not.
    for (const TabelaCodigosAudesp* t : {&kOrgaos, &kUnidades})
        if (conexao.relationExists(t->tabela)) tabelas.push_back(*t);
    return tabelas;
}

std::vector<LinhaCodigoAudesp> LeCodigosAudesp(db::Connection& conexao, const TabelaCodigosAudesp& t)
{
    const std::string chaves = juntaChaves(t, ", ", false);
    const db::QueryResult r =
        conexao.query("SELECT " + chaves + ", " + t.nome + ", CODAUDESP FROM " + t.tabela + " ORDER BY " + chaves);
    std::vector<LinhaCodigoAudesp> linhas;
    // The keys fill the first n columns, so the name is at n and the code at n + 1: for
    // TABUNIDADE, 3 and 4.
    const std::size_t n = t.chaves.size();
    for (const auto& valores : r.rows) {
        LinhaCodigoAudesp l;
        for (std::size_t i = 0; i < n; ++i) {
            l.chaves.push_back(valores[i]);
            l.textosChave.push_back(data::apara(data::textoDe(valores[i])));
        }
        l.nome = data::apara(data::textoDe(valores[n]));
        l.codigo = data::apara(data::textoDe(valores[n + 1]));
        linhas.push_back(std::move(l));
    }
    return linhas;
}

ConfiguracoesIniciais LeConfiguracoesIniciais(db::Connection& conexao, const ConfiguracaoAudesp& ini,
                                              const std::string& cnpj, int ano, std::string* aviso)
{
    ConfiguracoesIniciais c;
    c.cnpj = cnpj;
    c.ano = ano;
    c.diretorio = ini.DiretorioXml(cnpj, std::to_string(ano));
    try {
        c.municipio = ini.CodigoMunicipio(cnpj);
    } catch (const ErroConfiguracao& e) {
        if (aviso) *aviso = e.what();
    }
    c.pastaXsd = ini.PastaXsd();
    c.coletor = ini.Coletor();
    for (const TabelaCodigosAudesp& t : TabelasDeCodigosAudesp(conexao))
        c.codigos.push_back({t, LeCodigosAudesp(conexao, t)});
    return c;
}

std::string ValidaConfiguracoesIniciais(const ConfiguracoesIniciais& c)
{
    if (Trim(c.diretorio).empty()) return "Informe o diretório de geração dos arquivos XML!!!";
    if (!c.municipio.empty() && !CodigoMunicipioValido(c.municipio))
        return "O código do município deve ter 4 dígitos!!!";
    for (const CodigosAudesp& codigos : c.codigos)
        for (std::size_t l = 0; l < codigos.linhas.size(); ++l) {
            const std::string codigo = Trim(codigos.linhas[l].codigo);
            // Blank passes because it means no code. The message counts lines from 1, hence l + 1.
            if (!codigo.empty() && !codigoNumerico(codigo))
                return "Código AUDESP inválido (" + codigo + ") na linha " + std::to_string(l + 1) + " de " +
                       codigos.tabela.tabela + "!!!";
        }
    // The municipality needs no such test, having been limited to four digits above.
    for (const auto& [valor, rotulo] :
         {std::pair{&c.diretorio, "O diretório de geração dos arquivos XML"},
          std::pair{&c.pastaXsd, "O diretório dos arquivos XSD"}, std::pair{&c.coletor, "O programa Coletor Audesp"}})
        if (!cabeNoIni(*valor))
            return std::string(rotulo) + " (" + *valor +
                   ") tem caracteres que o arquivo AUDESP.INI não pode guardar. Escolha outro caminho!!!";
    return {};
}

void GravaConfiguracoesIniciais(db::Connection& conexao, ConfiguracaoAudesp& ini, const ConfiguracoesIniciais& c)
{
    if (const std::string erro = ValidaConfiguracoesIniciais(c); !erro.empty()) throw ErroConfiguracao(erro);
    const std::vector<IniFile::Entrada> novas = entradasDoIni(c, ini);
    std::vector<std::optional<std::string>> anteriores;
    // Runs parallel to `novas`, index by index, and must be filled before the file is written. An
    // empty optional marks a key that did not exist, which is different from one holding an empty
    // text.
    for (const IniFile::Entrada& e : novas)
        anteriores.push_back(ini.ini().ValueExists(e.secao, e.chave)
                                 ? std::optional{ini.ini().ReadString(e.secao, e.chave)}
                                 : std::nullopt);

    db::TransactionScope transacao(conexao);
    for (const CodigosAudesp& codigos : c.codigos) gravaCodigos(conexao, codigos);
    ini.ini().WriteStrings(novas);  // a failure here rolls the codes back
    try {
        transacao.commit();
    } catch (...) {
        std::vector<IniFile::Entrada> voltar;
        // Undoing takes two steps: keys that had a value get it back, and keys this save created
        // are deleted. If DIR2024 was new and COLETOR was not, the first is removed and the second
        // restored.
        for (std::size_t i = 0; i < novas.size(); ++i)
            if (anteriores[i]) voltar.push_back({novas[i].secao, novas[i].chave, *anteriores[i]});
        try {
            ini.ini().WriteStrings(voltar);
            for (std::size_t i = 0; i < novas.size(); ++i)
                if (!anteriores[i]) ini.ini().DeleteKey(novas[i].secao, novas[i].chave);
        } catch (...) {
            // the commit's error is the one to report
        }
        // The inner handler has ended by now, so this rethrows the commit's exception even if the
        // restore failed too.
        throw;
    }
}

}  // namespace audesp
