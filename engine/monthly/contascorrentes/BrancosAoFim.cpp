#include "monthly/contascorrentes/BrancosAoFim.h"

#include <cctype>
#include <cstdint>
#include <optional>

#include "common/Texto.h"
#include "data/Valores.h"

namespace audesp::contascorrentes {

namespace {

constexpr std::string_view NomeDoIndice = "IDX_CONDIA_TCE_BRANCO_AO_FIM";
// Each step asks the index for the next combination of such columns above the last one, and one
// more step finds there is none left; a diary with more is read as if every covered column had such
// values.
constexpr int MaximoDeCombinacoes = 64;

std::string semBrancos(std::string_view texto)
{
    std::string saida;
    for (char c : texto)
        if (!std::isspace(static_cast<unsigned char>(c))) saida += c;
    return saida;
}

// The diary's text columns in the order of their bits in the index.
constexpr std::string_view ColunasCobertas =
    "EVENTO GRUPO DISCRI BALCO BALCOC VINGRUPO VINCODIGO VINCODIGO_DET FONGRUPO FONINDUSO FONCODIGO "
    "FONRO NATCONTRAPARTIDA CODRE CDPODER CDORGAO CODLO CDCATEC CDFUNCAO CDSUBFUNCAO CDPROGRAMA "
    "CDPROJATIV NDOC ANO_DOC TPEM_NDOC MES CONTA CONTA_XML DVCONTA_XML BANCO AGENCIA DVAGENCIA FORN_TIPO "
    "FORN_IDENT NUMEROATO TIPOATO LICIT NUMLIC REGIMEDESPESA CONVENIO_TIPO CONTRATO_TIPO GRUPO_DES "
    "AD_PERIODO NUMCONV ANO_CONV NUMCONTRATO CONTRATO ANO_CONTRATO PROCESSO CODCONTRIBUICAO";

bool indiceDosBrancosAtivo(db::Connection& conexao)
{
    const db::QueryResult r =
        conexao.query("SELECT I.RDB$EXPRESSION_SOURCE FROM RDB$INDICES I WHERE I.RDB$RELATION_NAME = 'CONDIA_TCE' AND "
                      "I.RDB$INDEX_NAME = :NOME AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0",
                      db::Params{{"NOME", std::string(NomeDoIndice)}});
    if (r.rows.empty() || db::isNull(r.rows[0][0])) return false;
    return semBrancos(data::textoDe(r.rows[0][0])) == "(" + semBrancos(ExpressaoDosBrancosAoFim()) + ")";
}

}  // namespace

const std::vector<std::string>& TextosDoIndiceDeBrancos()
{
    static const std::vector<std::string> colunas = Divide(ColunasCobertas, ' ');
    return colunas;
}

std::string ExpressaoDosBrancosAoFim()
{
    std::string soma;
    std::uint64_t bit = 1;
    for (const std::string& coluna : TextosDoIndiceDeBrancos()) {
        soma += (soma.empty() ? "IIF(" : " + IIF(") + coluna + " LIKE '% ', " + std::to_string(bit) + ", 0)";
        bit <<= 1;
    }
    return "NULLIF(" + soma + ", 0)";
}

namespace {

// The bits of every covered column that holds a value ending in a blank, each combination asked of
// the index in turn; none when the postings show more combinations than are worth asking.
std::optional<std::int64_t> colunasComBranco(db::Connection& conexao)
{
    const std::string expressao = ExpressaoDosBrancosAoFim();
    const std::string proxima = "SELECT MIN(" + expressao + ") FROM CONDIA_TCE WHERE " + expressao + " > :ULTIMA";
    std::int64_t comBranco = 0;
    std::int64_t ultima = 0;
    for (int passo = 0; passo <= MaximoDeCombinacoes; ++passo) {
        const db::Value combinacao = conexao.scalar(proxima, db::Params{{"ULTIMA", ultima}});
        if (db::isNull(combinacao)) return comBranco;
        ultima = data::inteiroDe(combinacao);
        comBranco |= ultima;
    }
    return std::nullopt;
}

}  // namespace

ColunasSemVariantes LeColunasSemVariantes(db::Connection& conexao)
{
    ColunasSemVariantes semVariantes;
    std::set<std::string> textos;
    for (const db::ColumnInfo& coluna : conexao.query("SELECT FIRST 0 * FROM CONDIA_TCE").columns)
        (coluna.type == db::FieldType::Text ? textos : semVariantes).insert(coluna.field);
    if (!indiceDosBrancosAtivo(conexao)) return semVariantes;
    const std::optional<std::int64_t> comBranco = colunasComBranco(conexao);
    if (!comBranco) return semVariantes;
    const auto& cobertas = TextosDoIndiceDeBrancos();
    for (std::size_t i = 0; i < cobertas.size(); ++i)
        if ((*comBranco & (std::int64_t{1} << i)) == 0 && textos.count(cobertas[i])) semVariantes.insert(cobertas[i]);
    return semVariantes;
}

}  // namespace audesp::contascorrentes
