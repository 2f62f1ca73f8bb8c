/*
 * Answers small questions on the court's chart and annexes: account mask, annex texts of a year,
 * detailing code of a resource link and the diary balance query. The annex texts come from a
 * constant table, and the mask figures are all read from MascaraConta, so they stay in step. The
 * detailing code depends on the client record and, for short codes, on a database procedure.
 * SaldoContasCondia only builds SQL text and parameters; running them is left to the caller.
 */
#include "trialbalance/RotinasDiario.h"

#include <algorithm>
#include <array>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "data/Valores.h"

namespace audesp {

namespace {

struct TextosAnexo {
    int ano;  // the first year of the row
    const char* titulo;
    const char* resolucao;
    const char* anexoDetalhado;  // nullptr: none
};

// By first year; a year takes the last row that starts at or before it, years before the first
// row take the first.
constexpr std::array<TextosAnexo, 6> Anexos{{
    {2018, "ANEXO TC-47", "Resolução TC Nº 47, de 19 de dezembro de 2018", nullptr},
    {2019, "ANEXO TC-66", "Resolução TC Nº 66, de 04 de dezembro de 2019", nullptr},
    {2020, "ANEXO TC-112", "Resolução TC Nº 112, de 09 de dezembro de 2020", nullptr},
    {2021, "ANEXO TC-147", "Resolução TC Nº 147, de 1º de dezembro de 2021", nullptr},
    {2022, "ANEXO TC-190", "Resolução TC Nº 190, de 14º de dezembro de 2022", nullptr},
    {2023, "ANEXO TC-217", "Resolução TC Nº 217, de 06 de dezembro de 2023", "ANEXO VI"},
}};

// A year that is not a number becomes 0 and so counts as before 2021, which switches the detailing
// off instead of raising an error.
bool clienteComDetalhamento(TDM& dm)
{
    dm.AbreCliente();
    const std::string estado = Maiusculas(Trim(dm.QrCliente.field("EST").asText()));
    return estado == "SP" && StrToIntDef(Trim(dm.QrCliente.field("MEXER").asText()), 0) >= 2021;
}

std::string detalhamentoDoVinculo(TDM& dm, std::string_view grupo, std::string_view codigo)
{
    const db::Value valor = dm.Conexao.scalar("select detalha_audesp from audesp_vinculo_detalhe(:GRUPO, :CODIGO, :DB)",
                                              db::Params{{"GRUPO", std::string(grupo)},
                                                         {"CODIGO", std::string(codigo)},
                                                         {"DB", std::int64_t{dm.CADCLI().DB()}}});
    return data::textoDe(valor);
}

// The text without its first character (a UTF-8 sequence of one to four bytes).
std::string_view semPrimeiroCaractere(std::string_view texto)
{
    // Starts after the first byte and skips the UTF-8 continuation bytes (10xxxxxx): "é12" is four
    // bytes, i stops at 2 and "12" remains. For empty text the min brings i back to 0, as substr
    // would throw on 1.
    std::size_t i = 1;
    while (i < texto.size() && (static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80) ++i;
    return texto.substr(std::min(i, texto.size()));
}

}  // namespace

std::string RetornaMascaraConta() { return MascaraConta().texto; }

int TamanhoMascaraConta() { return MascaraConta().tamanho; }

int NiveisMascaraConta() { return MascaraConta().niveis; }

std::string TituloAnexoTC(int ano, int tipo, std::string atual)
{
    // The loop keeps the last row that fits, so Anexos must stay sorted by year: 2021 ends on
    // TC-147, 2030 on TC-217, and 2015 matches nothing and keeps the first row.
    const TextosAnexo* linha = &Anexos.front();
    for (const TextosAnexo& a : Anexos)
        if (a.ano <= ano) linha = &a;
    const char* texto = tipo == 0   ? linha->titulo
                        : tipo == 1 ? linha->resolucao
                        : tipo == 2 ? linha->anexoDetalhado
                                    : nullptr;
    return texto ? std::string(texto) : atual;
}

std::string RetornaDetalhaAudesp(TDM& dm, std::string_view Grupo, std::string_view Codigo, bool Flag)
{
    if (Trim(Grupo).empty() || Trim(Codigo).empty()) return {};
    if (!clienteComDetalhamento(dm)) return {};
    const std::size_t tamanho = ContaCaracteres(Codigo);
    if (!Flag) return tamanho >= 4 ? std::string(Codigo) : detalhamentoDoVinculo(dm, Grupo, Codigo);
    if (tamanho <= 3) return std::string(Codigo);
    // These two codes must be tested before the general rule, which would turn "7001" into "001".
    if (Trim(Grupo) == "260" && Codigo == "7001") return "701";
    if (Trim(Grupo) == "260" && Codigo == "7002") return "702";
    return PrimeirosCaracteres(semPrimeiroCaractere(Codigo), 10);
}

CondicaoSql SaldoContasCondia(std::string_view tag, const CondicaoSql& condicaoExtra, std::string_view estado, int ano)
{
    if (Trim(estado) != "SP" || ano <= 2009) return {};
    const std::string colunas = tag == "(27)" ? "UG,CONDIA_TCE.BALCO,CDCATEC,UO,UE,CDFUNCAO,CDSUBFUNCAO,CDPROGRAMA,"
                                                "CDPROJATIV,FONGRUPO,VINGRUPO,VINCODIGO"
                                              : "UG,CONDIA_TCE.BALCO,UO,UE,DATA_XML,ANO_DOC,NDOC";
    // The same column list serves SELECT, GROUP BY and ORDER BY, so the grouping cannot drift from
    // the output. The extra condition follows a bare AND: it must not be empty nor start with its
    // own AND.
    CondicaoSql sql{"SELECT " + colunas +
                        ",CAST(SUM(CONDIA_TCE.DEBIT) AS NUMERIC(14,2)) DEBIT,CAST(SUM(CONDIA_TCE.CREDI) AS "
                        "NUMERIC(14,2)) CREDI,CAST(SUM(CONDIA_TCE.DEBIT-CONDIA_TCE.CREDI) AS NUMERIC(14,2)) SALDO "
                        "FROM CONDIA_TCE INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO WHERE "
                        "CONPLA_TCE.ESPECIFIC CONTAINING :TAG_DETALHE AND " +
                        condicaoExtra.texto + " GROUP BY " + colunas + " ORDER BY " + colunas,
                    condicaoExtra.parametros};
    sql.parametros.set("TAG_DETALHE", std::string(tag));
    return sql;
}

}  // namespace audesp
