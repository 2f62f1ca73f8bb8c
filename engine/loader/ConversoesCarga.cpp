/*
 * Brings values read by a load to the form the tables keep and tells whether a category is
 * acceptable. The code and amount conversions depend on their arguments alone. The category check
 * fills a map at its first call and answers from memory afterwards, while the MSC look-ups query
 * the database on each call and write a row when the key is missing.
 */
#include "loader/ConversoesCarga.h"

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"

namespace audesp::carga {

namespace {

// Characters `de` to `ate` (counting from 1) of an ASCII code, fewer when it is shorter.
std::string_view trecho(std::string_view codigo, std::size_t de, std::size_t ate)
{
    // substr throws when its start lies past the end, so a code shorter than `de` gives an empty
    // part instead.
    if (codigo.size() < de) return {};
    return codigo.substr(de - 1, ate - de + 1);
}

int numeroDoTrecho(std::string_view parte)
{
    // A blank part counts as zero: the code "110" alone becomes "110000" up to 2020 and "1100000"
    // from 2021.
    const std::string t = Trim(parte);
    return StrToInt(t.empty() ? std::string_view("0") : std::string_view(t));
}

std::string comZeros(int numero, int digitos)
{
    std::string s = std::to_string(numero < 0 ? -numero : numero);
    // The sign is not counted in the width: -5 with three digits gives "-005". A longer number is
    // not cut.
    if (s.size() < static_cast<std::size_t>(digitos)) s.insert(0, static_cast<std::size_t>(digitos) - s.size(), '0');
    return numero < 0 ? "-" + s : s;
}

}  // namespace

std::string RETORNA_APLICACAO(std::string_view codigo, int exercicio)
{
    if (Trim(codigo).empty()) return {};
    const std::size_t tamanho = codigo.size();
    const std::string grupo(trecho(codigo, 1, 3));
    if (exercicio <= 2020) {
        if (tamanho == 6 || tamanho > 7) return std::string(codigo);
        if (tamanho == 7) {
            std::string parte = Trim(trecho(codigo, 4, 7));
            if (parte.empty()) parte = "0";
            const int numero = StrToInt(parte);
            // "1100005" has the number 5 and becomes "110005"; "1101234" keeps its four digits,
            // since 1234 does not fit in three.
            if (numero < 1000) parte = comZeros(numero, 3);
            return grupo + parte;
        }
        return grupo + comZeros(numeroDoTrecho(trecho(codigo, 4, 6)), 3);
    }
    if (tamanho >= 7) return std::string(codigo);
    // "110005" has the code part "005" and becomes "1100005".
    return grupo + comZeros(numeroDoTrecho(trecho(codigo, 4, 7)), 4);
}

std::string AJUSTA_DECIMAL(std::string_view texto, bool anoAnterior)
{
    return anoAnterior ? SubstituiTodos(texto, ".", ",") : std::string(texto);
}

bool VerificaCatec::VERIFICA_CATEC(std::string_view categoria)
{
    if (!categorias_) carrega();
    // The argument is compared whole with the first eight characters of CATEC, so a longer text
    // finds nothing.
    const auto achada = categorias_->find(categoria);
    if (achada == categorias_->end()) return false;
    const Categoria& c = achada->second;
    if (c.tipo == "S") return c.permiteRestos == "S";
    if (c.excluido == "N" || Trim(c.excluido).empty()) return true;
    return c.permiteRestos == "S";
}

void VerificaCatec::carrega()
{
    struct FechaPlano {
        db::Connection& c;
        ~FechaPlano() { c.close(); }
    } fecha{plano_};
    const db::QueryResult r = plano_.query(
        "select SUBSTRING(A.CATEC FROM 1 FOR 8) as catec, a.tipo, a.excluido, a.permite_restos from tabcatec a "
        "where uf = 'SP' and ano = :ANO",
        db::Params{{"ANO", std::to_string(exercicio_)}});
    // Built aside and moved in at the end: a failed read leaves categorias_ unset and the next
    // call reads again. Of rows with the same key, the first one read stays.
    std::map<std::string, Categoria, std::less<>> categorias;
    for (const auto& linha : r.rows)
        categorias.emplace(data::textoDe(linha[0]),
                           Categoria{data::textoDe(linha[1]), data::textoDe(linha[2]), data::textoDe(linha[3])});
    categorias_ = std::move(categorias);
}

std::string TdmMSCdepara::RETORNA_FONTE_STN_DEPARA(std::string_view fongrupo, std::string_view vingrupo,
                                                   std::string_view vincodigo)
{
    const db::Params chave{{"FONGRUPO", std::string(fongrupo)},
                           {"VINGRUPO", std::string(vingrupo)},
                           {"VINCODIGO", std::string(vincodigo)}};
    const db::QueryResult r = conexao_.query("SELECT FONTE_STN FROM MSC_DEPARA_FONTE WHERE FONGRUPO = :FONGRUPO AND "
                                             "VINGRUPO = :VINGRUPO AND VINCODIGO = :VINCODIGO",
                                             chave);
    // An empty answer may also come from a row whose translation is still blank, so it does not
    // prove that the key is new.
    if (!r.rows.empty()) return Trim(data::textoDe(r.rows.front()[0]));
    conexao_.execute("INSERT INTO MSC_DEPARA_FONTE (FONGRUPO, VINGRUPO, VINCODIGO) VALUES (:FONGRUPO, :VINGRUPO, "
                     ":VINCODIGO)",
                     chave);
    return {};
}

std::string TdmMSCdepara::RETORNA_CATEC_STN(std::string_view catec)
{
    const db::Params chave{{"CATEC", std::string(catec)}};
    const db::QueryResult r = conexao_.query("SELECT CATEC_STN FROM MSC_DEPARA_CATEC WHERE CATEC = :CATEC", chave);
    if (!r.rows.empty()) return Trim(data::textoDe(r.rows.front()[0]));
    conexao_.execute("INSERT INTO MSC_DEPARA_CATEC (CATEC) VALUES (:CATEC)", chave);
    return {};
}

}  // namespace audesp::carga
