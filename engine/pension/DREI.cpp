/*
 * Lists an entity's quarterly statements, checks the row being entered and supplies the help
 * topics. One table of required columns drives both checks: PrimeiraFalta walks it for
 * VerificaJanela, which also returns the column to focus, and for verifica, which passes on the
 * message alone and then, on an insert, looks for a duplicate in the database. Both read the
 * current row of Cds.
 */
#include "pension/DREI.h"

#include <array>
#include <vector>

#include "common/Texto.h"
#include "pension/TDMPrevidencia.h"

namespace audesp {
namespace {

constexpr const char* TabelaDREI = "ADP_DREI";

// The CASE has no ELSE and compares text, so a month stored as '3' instead of '03' would get a
// null REFERENCIA. MESREF sorts as text too, and its two-digit form puts '12' before '09', the
// latest quarter first.
constexpr const char* Consulta =
    "SELECT case when a.mesref = '03' then '1º TRIMESTRE' when a.mesref = '06' then '2º TRIMESTRE' when a.mesref "
    "= '09' then '3º TRIMESTRE' when a.mesref = '12' then '4º TRIMESTRE' END REFERENCIA, A.* FROM ADP_DREI A WHERE "
    "A.EMPRESA = :EMPRESA ORDER BY MESREF DESC";

// The six checks of window and module alike, in their order.
struct CampoDREI {
    const char* coluna;
    const char* mensagem;
    const char* foco;
};

// The order decides which message appears when several columns are empty: with MESREF "06" and
// both RENTACUM and INFLACUM blank, RENTACUM is reported. A column added here becomes required in
// both checks at once.
constexpr std::array<CampoDREI, 6> Campos{{
    {"EMPRESA", "Entidade deve ser informada!!!", ""},
    {"MESREF", "Período de referência deve ser informado!!!", "MESREF"},
    {"RENTACUM", "\"Rentabilidade Acumulada\" deve ser informada!!!", "RENTACUM"},
    {"DTAVALIACAO", "\"Data de Avaliação Atuarial\" deve ser informada!!!", "DTAVALIACAO"},
    {"RENTMETA", "\"Meta de Rentabilidade\" deve ser informada!!!", "RENTMETA"},
    {"INFLACUM", "\"Inflação Acumulada\" deve ser informada!!!", "INFLACUM"},
}};

// Text of blanks counts as missing, while a typed 0 passes. DataVazia covers a null date whose
// text is not empty, and the string_view makes == compare characters instead of pointers.
bool Falta(const db::Dataset& ds, const CampoDREI& campo)
{
    const std::string texto = Trim(ds.field(campo.coluna).asText());
    return texto.empty() || (std::string_view(campo.coluna) == "DTAVALIACAO" && DataVazia(texto));
}

std::optional<FalhaVerificacao> PrimeiraFalta(const db::Dataset& ds)
{
    for (const CampoDREI& c : Campos)
        if (Falta(ds, c)) return FalhaVerificacao{c.mensagem, TabelaDREI, c.foco, std::nullopt};
    return std::nullopt;
}

// Builds a field definition with all three flags set; the constructor uses it for MESREF and
// EMPRESA, the same pair the duplicate query in verifica looks up.
db::FieldDef Chave(const char* nome)
{
    db::FieldDef d = db::FieldDef::text(nome, 0);
    d.flags = {true, true, true};
    return d;
}

const std::vector<TopicoDeAjuda>& Topicos()
{
    static const std::vector<TopicoDeAjuda> topicos{
        {"DREI_REF",
         "help_drei_ref.html",
         "Período de referência",
         {"O RPPS informa até qual trimestre se referem as informações do demonstrativo. As informações são "
          "acumuladas:",
          "1º trimestre: de 1º de janeiro a 31 de março de 2020;",
          "2º trimestre: de 1º de janeiro a 30 de junho de 2020;",
          "3º trimestre: de 1º de janeiro a 30 de setembro de 2020;",
          "4º trimestre: de 1º de janeiro a 31 de dezembro de 2020."}},
        {"DREI_RENT",
         "help_drei_rentacum.html",
         "Rentabilidade da carteira acumulada até o trimestre",
         {"A rentabilidade da carteira de investimentos do RPPS acumulada até o trimestre, em percentual."}},
        {"DREI_DATA",
         "help_drei_data.html",
         "Data focal da última avaliação atuarial",
         {"A data focal (data-base) da última avaliação atuarial disponível: conforme a Portaria MF nº 464/2018, a "
          "data em que as obrigações do plano, as contribuições, os aportes e o ativo real líquido foram trazidos a "
          "valor presente e o resultado atuarial foi apurado.",
          "Nas avaliações anuais é 31 de dezembro (exemplo: 31/12/2019)."}},
        {"DREI_RENTMETA",
         "help_drei_rentameta.html",
         "Meta de rentabilidade constante da última avaliação atuarial sem inflação",
         {"A meta de rentabilidade, somente a taxa sem a inflação, em percentual, fixada pela última avaliação "
          "atuarial disponível: a taxa real anual de retorno esperada dos ativos que garantem as obrigações do "
          "plano."}},
        {"DREI_INFLA",
         "help_drei_infla.html",
         "Inflação acumulada até o trimestre",
         {"A inflação acumulada até o trimestre, em percentual, pelo índice que a última avaliação atuarial usa "
          "na meta de rentabilidade.",
          "Cada trimestre soma as taxas mensais de todos os meses desde janeiro (exemplo: janeiro 0,21%, fevereiro "
          "0,25% e março 0,07% dão 0,53% no 1º trimestre); o 4º trimestre traz o ano inteiro."}},
    };
    return topicos;
}

}  // namespace

FamiliaDREI::FamiliaDREI(TDMPrevidencia& modulo)
    : FamiliaPrevidencia(modulo, "CdsDREI", TabelaDREI, "PK_ADP_DREI", Consulta)
{
    Cds.setFieldDefs({Chave("MESREF"), Chave("EMPRESA")});
}

std::optional<FalhaVerificacao> FamiliaDREI::VerificaJanela() { return PrimeiraFalta(Cds); }

std::optional<std::string> FamiliaDREI::verifica()
{
    // This must come first: it ensures that EMPRESA and MESREF are filled before the query below
    // converts and binds them.
    if (auto falha = PrimeiraFalta(Cds)) return falha->mensagem;
    // Limited to inserts, because on a change the query would find the very row being changed.
    if (modulo().AOp == "I" &&
        modulo().ExisteNoAux(
            "SELECT EMPRESA FROM ADP_DREI WHERE EMPRESA = :EMPRESA AND MESREF = :MESREF",
            db::Params{{"EMPRESA", Cds.field("EMPRESA").asInt64()}, {"MESREF", Cds.field("MESREF").asText()}}))
        return "Período de referência já informado para a Entidade \"" + Trim(Cds.field("EMPRESA").asText()) + "\" !!!";
    return std::nullopt;
}

std::string FamiliaDREI::Ajuda(std::string_view chave)
{
    return modulo().PaginaDeAjuda(Topicos(), chave, "help_drei.html");
}

}  // namespace audesp
