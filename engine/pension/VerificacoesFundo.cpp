/*
 * Decides whether a fund, its parties and a monthly movement may be saved, reporting the first
 * rule that fails. The fund's rules form a table of rows, each with a test, a column and an
 * optional adjustment, walked from top to bottom. Party and movement rules are plain lists of
 * required columns read through the same emptiness test. Questions that need other records go out
 * through the callers' callbacks, so no query is made here. The one column the code writes is the
 * fund's MOEDA, so a failed check can still leave that change in the record.
 */
#include "pension/VerificacoesFundo.h"

#include <array>
#include <vector>

#include "common/Texto.h"
#include "dbclient/Dataset.h"
#include "pension/Enquadramentos.h"
#include "pension/PartesDoFundo.h"

namespace audesp {
namespace {

constexpr const char* TabelaFundo = "TABFUNDOINVEST";
constexpr const char* TabelaMovimento = "TABFUNDOINVESTMOV";

// A column that holds nothing but blanks counts as empty, so a required field cannot be met by
// typing spaces.
bool Vazio(const db::Dataset& ds, const char* campo) { return Trim(ds.field(campo).asText()).empty(); }

std::string Exigido(std::string_view rotulo) { return "Campo \"" + std::string(rotulo) + "\" deve ser informado!!!"; }

std::string TipoDoFundo(const db::Dataset& fundo) { return Trim(fundo.field("FUNDOTIPO").asText()); }

bool PrazoEmData(const db::Dataset& fundo) { return Trim(fundo.field("PRAZORESGATETIPO").asText()) == "DATA"; }

// Null and blank text both give no value, so the integer conversion runs only on a field that
// holds some text.
std::optional<int> Codigo(const db::Dataset& ds, const char* campo)
{
    const db::Field& f = ds.field(campo);
    if (f.isNull() || Trim(f.asText()).empty()) return std::nullopt;
    return f.asInteger();
}

// One row of the fund's checks: when `falha` holds, the message and the field; `ajuste` runs when the
// row is reached and passes.
struct VerificacaoFundo {
    // True means the check failed. A test may write `mensagem` before it knows the outcome, so the
    // text has meaning only when the result is true.
    std::function<bool(db::Dataset&, const FundoComMesmoCnpj&, std::string& mensagem)> falha;
    // A function and not a fixed name, because the redemption row picks its column from the
    // record's own values.
    std::function<std::string(const db::Dataset&)> campo;
    // Left empty by rows that change nothing, so it has to be tested before it is called.
    std::function<void(db::Dataset&)> ajuste;
};

// The lambdas keep the two pointers, not copies of the text, and live as long as the static table:
// pass string literals or other storage that lasts as long.
VerificacaoFundo CampoVazio(const char* campo, const char* rotulo)
{
    return {[campo, rotulo](db::Dataset& f, const FundoComMesmoCnpj&, std::string& m) {
                m = Exigido(rotulo);
                return Vazio(f, campo);
            },
            [campo](const db::Dataset&) { return std::string(campo); },
            {}};
}

// For a row whose focus column is fixed but whose test is more than a simple emptiness check.
VerificacaoFundo NoCampo(const char* campo,
                         std::function<bool(db::Dataset&, const FundoComMesmoCnpj&, std::string&)> falha,
                         std::function<void(db::Dataset&)> ajuste = {})
{
    return {std::move(falha), [campo](const db::Dataset&) { return std::string(campo); }, std::move(ajuste)};
}

const std::vector<VerificacaoFundo>& VerificacoesDoFundo()
{
    // Built on the first call and shared by later ones, so the lambdas must keep no state of a
    // record. The order is part of the rules: it decides which message the user sees first, and
    // some rows rely on an earlier one having passed.
    static const std::vector<VerificacaoFundo> verificacoes = {
        NoCampo("RENDAFIXA",
                [](db::Dataset& f, const FundoComMesmoCnpj&, std::string& m) {
                    m = Exigido("Enquadramento");
                    return !Codigo(f, "RENDAFIXA");
                }),
        NoCampo("RENDAFIXA",
                [](db::Dataset& f, const FundoComMesmoCnpj&, std::string& m) {
                    m = "Campo \"Enquadramento\" informado é inválido!!!";
                    // The optional is dereferenced without a test because the row above has
                    // already stopped an empty RENDAFIXA; keep the two in this order. 300 is
                    // refused, 301 passes.
                    return *Codigo(f, "RENDAFIXA") < 301;
                }),
        NoCampo("CNPJ",
                [](db::Dataset& f, const FundoComMesmoCnpj&, std::string& m) {
                    const std::string tipo = TipoDoFundo(f);
                    // The same column holds a different thing for each fund type, so only the
                    // label in the message changes.
                    m = Exigido(tipo == "S" ? "SELIC" : tipo == "I" ? "IMÓVEL" : "CNPJ");
                    return Vazio(f, "CNPJ");
                }),
        NoCampo("CNPJ",
                [](db::Dataset& f, const FundoComMesmoCnpj& outro, std::string& m) {
                    // Only type "C" is compared with other funds. CODFI goes along so that a fund
                    // being edited is not reported as its own duplicate.
                    if (TipoDoFundo(f) != "C") return false;
                    const auto nome = outro(f.field("CNPJ").asText(), f.field("CODFI").asInteger());
                    if (!nome) return false;
                    m = "CNPJ já Cadatradado para o Fundo " + *nome + "!!!";
                    return true;
                }),
        NoCampo("NOMEFUNDO",
                [](db::Dataset& f, const FundoComMesmoCnpj&, std::string& m) {
                    m = Exigido(TipoDoFundo(f) == "I" ? "Endereço do Imóvel" : "Nome do Fundo");
                    return Vazio(f, "NOMEFUNDO");
                }),
        CampoVazio("LIMITEPERCCMN", "Limite % CMN"),
        CampoVazio("PERCINVESTIDO", "% Investido"),
        CampoVazio("PERCAUTORIZADO", "% Autorizado"),
        CampoVazio("PATRIMONIOLIQUIDO", "Patrimônio Liquido"),
        NoCampo(
            "MOEDA",
            [](db::Dataset& f, const FundoComMesmoCnpj&, std::string& m) {
                m = Exigido("Moeda");
                // With framing 316 a blank MOEDA fails here. With 305 the row passes whatever
                // MOEDA holds, and the adjustment below then clears it.
                return EnquadramentoNoExterior(f.field("RENDAFIXA").asInteger()) && Vazio(f, "MOEDA");
            },
            [](db::Dataset& f) {
                // Tested for null first, so a field that is already null is not written again.
                if (!EnquadramentoNoExterior(f.field("RENDAFIXA").asInteger()) && !f.field("MOEDA").isNull())
                    f.field("MOEDA").setNull();
            }),
        CampoVazio("PRAZORESGATETIPO", "Prazo Resgate por:"),
        {[](db::Dataset& f, const FundoComMesmoCnpj&, std::string& m) {
             m = Exigido("Prazo Resgate");
             // The column function below makes the same choice and must stay in step, or the focus
             // would go to the field that was not checked. "DATA" leads to PRAZORESGATEDT, any
             // other type to PRAZORESGATE; the row before has already refused a blank type.
             return Vazio(f, PrazoEmData(f) ? "PRAZORESGATEDT" : "PRAZORESGATE");
         },
         [](const db::Dataset& f) { return std::string(PrazoEmData(f) ? "PRAZORESGATEDT" : "PRAZORESGATE"); },
         {}},
        CampoVazio("DTAPLICINICIAL", "Data Inicial Aplicação"),
        CampoVazio("VLRAPLICINICIAL", "Valor Inicial da Aplicação"),
        CampoVazio("QTDCOTISTAS", "Qtd. Cotistas"),
        CampoVazio("QTDINICIALCOTAS", "Qtd. Inicial Cotas"),
        CampoVazio("VLRINICIALUNITCOTA", "Vlr. Inicial Unit. Cota"),
        CampoVazio("EMPRESA", "Entidade"),
        CampoVazio("MESANOENVIO", "Mês/Ano Envio"),
        CampoVazio("TIPOENVIO", "Enviar como:"),
    };
    return verificacoes;
}

// Both must be missing. A document holding only mask punctuation has no digits and counts as
// missing, while a name alone makes the party present and so subject to its required fields.
bool ParteAusente(const db::Dataset& ds, const DeclaracaoParte& d)
{
    return SoNumeros(ds.field(d.documento).asText()).empty() && Vazio(ds, d.nome);
}

struct VerificacaoMovimento {
    const char* campo;
    const char* rotulo;
};

// The size is written out: removing a row without lowering it would leave a last entry with null
// pointers, and one row too many does not compile.
constexpr std::array<VerificacaoMovimento, 15> CamposDoMovimento = {{
    {"CODFI", "Fundo de Investimento"},
    {"PERCINVESTIDO", "Percentual de Investimento"},
    {"RESGATE", "Resgate"},
    {"REINVESTIMENTO", "Reinvestimento"},
    {"RENDIMENTOPERIODO", "Rendimento no Período"},
    {"SALDO", "Saldo"},
    {"NUMERODOCUMENTOAPR", "Número APR"},
    {"VALUEATRISK", "Valor de Risco (VAR)"},
    {"VOLATILIDADE", "Volatilidade"},
    {"PROVISIONAMENTO", "Provisionamento"},
    {"QTDCOTAS", "Qtd.Cotas"},
    {"VALORUNITCOTA", "Vlr. Unitário da Cotas"},
    {"QTDCOTISTAS", "Qtd. Cotistas"},
    {"PATRIMONIOLIQUIDO", "Patrimônio Liquido"},
    {"MES", "Mês de Envio"},
}};

}  // namespace

std::optional<FalhaVerificacao> VerificaFundo(db::Dataset& fundo, const FundoComMesmoCnpj& outroFundo)
{
    for (const VerificacaoFundo& v : VerificacoesDoFundo()) {
        std::string mensagem;
        // A failure returns before the row's own adjustment and all later rows; adjustments of
        // rows already passed stay in the record.
        if (v.falha(fundo, outroFundo, mensagem)) return FalhaVerificacao{mensagem, TabelaFundo, v.campo(fundo), {}};
        if (v.ajuste) v.ajuste(fundo);
    }
    return std::nullopt;
}

std::optional<FalhaVerificacao> VerificaPartes(std::span<db::Dataset* const> partes)
{
    for (const DeclaracaoParte& d : PartesDoFundo()) {
        // The tab number is the index, so the span must reach the highest tab any declaration
        // names.
        const db::Dataset& ds = *partes[static_cast<std::size_t>(d.aba())];
        // A dataset without rows is still checked while in insert, since the party being typed is
        // not a stored row yet.
        if ((ds.isEmpty() && ds.state() != db::DatasetState::Insert) || ParteAusente(ds, d)) continue;
        for (const CampoExigido& c : d.exigidos)
            if (Vazio(ds, c.campo)) return FalhaVerificacao{d.mensagemExigido(c), d.tabela, c.campo, d.aba()};
    }
    return std::nullopt;
}

std::optional<FalhaVerificacao> VerificaMovimento(const db::Dataset& movimento, const MovimentoNoMes& outroNoMes)
{
    for (const VerificacaoMovimento& v : CamposDoMovimento)
        if (Vazio(movimento, v.campo)) return FalhaVerificacao{Exigido(v.rotulo), TabelaMovimento, v.campo, {}};
    const std::string mes = Trim(movimento.field("MES").asText());
    // Asked last, when CODFI and MES are known to be filled. CODMOV goes along so that the
    // movement does not count as its own duplicate.
    if (outroNoMes(movimento.field("CODFI").asInteger(), mes, movimento.field("CODMOV").asInteger()))
        return FalhaVerificacao{
            "Já existem informações para este fundo no mês de " + NomeDoMes(mes) + "!!!", TabelaMovimento, "", {}};
    return std::nullopt;
}

std::string NomeDoMes(std::string_view mes)
{
    static constexpr std::array<const char*, 12> nomes = {"JANEIRO",  "FEVEREIRO", "MARÇO",    "ABRIL",
                                                          "MAIO",     "JUNHO",     "JULHO",    "AGOSTO",
                                                          "SETEMBRO", "OUTUBRO",   "NOVEMBRO", "DEZEMBRO"};
    // Shape first: exactly two characters, the first 0 or 1, the second a digit. "1" and "1a" stop
    // here, while "00" and "13" get through and fail the range test below.
    if (mes.size() != 2 || mes[0] < '0' || mes[0] > '1' || mes[1] < '0' || mes[1] > '9') return {};
    // "09" gives 0 * 10 + 9 = 9, which is index 8, SETEMBRO.
    const int n = (mes[0] - '0') * 10 + (mes[1] - '0');
    return n >= 1 && n <= 12 ? nomes[static_cast<std::size_t>(n - 1)] : std::string();
}

}  // namespace audesp
