/*
 * Checks, keeps and imports the rows of ADP_CADDPARC. One ordered table of checks serves both the
 * free function VerificaParcelamento and the family's verifica, which adds a query for repeated
 * numbers as a callback. The family's rows start with ID 0 and get their number only in the update
 * handler, when they are sent. The import follows the same path: it opens the previous exercise's
 * database, appends the agreements the entity lacks to Cds, then sends them in one transaction and
 * reopens Cds whatever the result.
 */
#include "pension/CADDPARC.h"

#include <vector>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "dbclient/Dataset.h"
#include "pension/ColunasDoAnoAnterior.h"
#include "pension/TDMPrevidencia.h"
#include "settings/Sessao.h"

namespace audesp {
namespace {

// NULL is tested first, so DataVazia judges the text of a filled field only.
bool DataVaziaNoCampo(const db::Dataset& ds, const char* campo)
{
    const db::Field& f = ds.field(campo);
    return f.isNull() || DataVazia(f.asText());
}

// The first year under the new rule, itself included: an agreement of 2021 needs an amount above
// zero, one of 2020 needs exactly zero.
constexpr int AnoDosNovosParcelamentos = 2021;

// Reads DTPARC as a date, so it needs a filled field. The table refuses an empty DTPARC before it
// reaches the two checks that call this.
int AnoDoParcelamento(const db::Dataset& ds) { return ds.field("DTPARC").asDate().year(); }

std::string Invalido(const char* rotulo, const char* regra)
{
    return std::string("\"") + rotulo + "\" informado é inválido!!!" + QuebraLinha() + regra;
}

std::string Invalida(const char* rotulo, const char* regra)
{
    return std::string("\"") + rotulo + "\" informada é inválida!!!" + QuebraLinha() + regra;
}

// One row of the table of checks. `recusa` answers true when the agreement must be refused, not
// when it passes, and `mensagem` is called only after that, so it may read the row to build its
// text.
struct Verificacao {
    const char* campo;
    bool soNoModulo;
    std::function<bool(const db::Dataset&, const NumeroJaInformado&)> recusa;
    std::function<std::string(const db::Dataset&)> mensagem;
};

// Turns a fixed text into a message function. The text is moved into the lambda, which owns it for
// as long as the table lives.
std::function<std::string(const db::Dataset&)> Texto(std::string texto)
{
    return [texto = std::move(texto)](const db::Dataset&) { return texto; };
}

// The order is part of the rules, as the walk stops at the first refusal: a blank number is
// refused before its sign is tested, and DTPARC before its year is read. A new check that relies
// on a filled column must come after that column's blank test. The table is built once, on the
// first call.
const std::vector<Verificacao>& Verificacoes()
{
    static const std::vector<Verificacao> verificacoes = {
        {"MESENVIO", false, [](const db::Dataset& p, const auto&) { return CampoEmBranco(p, "MESENVIO"); },
         Texto("Período de envio deve ser informado!!!")},
        {"EMPRESA", true, [](const db::Dataset& p, const auto&) { return CampoEmBranco(p, "EMPRESA"); },
         Texto("Entidade deve ser informada!!!")},
        {"CODAUDESP", false, [](const db::Dataset& p, const auto&) { return CampoEmBranco(p, "CODAUDESP"); },
         Texto("\"Número do Parcelamento\" deve ser informado!!!")},
        {"CODAUDESP", false, [](const db::Dataset& p, const auto&) { return p.field("CODAUDESP").asInteger() <= 0; },
         Texto(Invalido("Número do Parcelamento", "Número deve ser maior que zero!!!"))},
        {"CODAUDESP", true,
         [](const db::Dataset& p, const NumeroJaInformado& duplicado) {
             // An empty callback counts as no duplicate. A NULL ID is passed as 0, the same value
             // a new agreement starts with, so that the query leaves out no stored row with a
             // positive ID.
             return duplicado && duplicado(p.field("EMPRESA").asInteger(), p.field("CODAUDESP").asInteger(),
                                           p.field("ID").isNull() ? 0 : p.field("ID").asInteger());
         },
         [](const db::Dataset& p) {
             return "Número de Parcelamento já informado para a Entidade \"" + Trim(p.field("EMPRESA").asText()) +
                    "\" !!!";
         }},
        {"DTPARC", false, [](const db::Dataset& p, const auto&) { return DataVaziaNoCampo(p, "DTPARC"); },
         Texto("\"Data do Parcelamento\" deve ser informada!!!")},
        {"VLRPARC", false, [](const db::Dataset& p, const auto&) { return CampoEmBranco(p, "VLRPARC"); },
         Texto("\"Vlr.Total do Novo Parcelamento\" deve ser informado!!!")},
        {"VLRPARC", false, [](const db::Dataset& p, const auto&) { return ValorEmCentavos(p, "VLRPARC") < Decimal(0); },
         Texto(Invalido("Vlr.Total do Novo Parcelamento", "O Valor deve ser maior ou igual a zero!!!"))},
        {"VLRPARC", false,
         [](const db::Dataset& p, const auto&) {
             // An agreement of 15/03/2021 with 0,00 is refused here, while one of 31/12/2020 with
             // 0,00 goes on. Negative amounts of either year were already refused by the check
             // before.
             return AnoDoParcelamento(p) >= AnoDosNovosParcelamentos && ValorEmCentavos(p, "VLRPARC") <= Decimal(0);
         },
         Texto(Invalido("Vlr.Total do Novo Parcelamento",
                        "O Valor deve ser maior que zero para parcelamentos do exercício!!!"))},
        {"VLRPARC", false,
         [](const db::Dataset& p, const auto&) {
             // The opposite case: 31/12/2020 with 100,00 is refused, as the year 2020 is below the
             // limit and the rounded amount is not zero.
             return AnoDoParcelamento(p) < AnoDosNovosParcelamentos && !ValorEmCentavos(p, "VLRPARC").isZero();
         },
         Texto(Invalido("Vlr.Total do Novo Parcelamento",
                        "O Valor deve ser zero para parcelamentos de exercício anterior!!!"))},
        {"DTPARCVENC", false, [](const db::Dataset& p, const auto&) { return DataVaziaNoCampo(p, "DTPARCVENC"); },
         Texto("\"Data de Vencimento da 1ª Parcela\" deve ser informada!!!")},
        {"QTDPARC", false, [](const db::Dataset& p, const auto&) { return CampoEmBranco(p, "QTDPARC"); },
         Texto("\"Quantidade de Parcelas\" deve ser informada!!!")},
        {"QTDPARC", false, [](const db::Dataset& p, const auto&) { return p.field("QTDPARC").asInteger() <= 0; },
         Texto(Invalida("Quantidade de Parcelas", "Quantidade deve ser maior que zero!!!"))},
        {"OBS", false, [](const db::Dataset& p, const auto&) { return ObservacaoCurta(p.field("OBS").asText()); },
         Texto(MensagemObservacaoCurta)},
    };
    return verificacoes;
}

constexpr const char* ConsultaRegistro =
    "SELECT * FROM ADP_CADDPARC WHERE EMPRESA = :EMPRESA ORDER BY MESENVIO DESC, ID";
// VLRPARC is left out on purpose of the copy. This list, ColunasDoAnoAnterior and the column loop
// of copiaDoAnoAnterior must change together: a column read but not declared there would fail as
// an SQL error instead of the message that names it.
constexpr const char* ConsultaAnoAnterior =
    "select a.id, a.codaudesp, a.empresa, a.dtparc, a.dtparcvenc, a.qtdparc, a.obs, a.mesenvio from adp_caddparc a "
    "where a.empresa = :EMPRESA";
// The columns the copy reads of the previous exercise's agreements, as ConsultaAnoAnterior names them.
const ColunasLidas ColunasDoAnoAnterior[] = {
    {TabelaCADDPARC, {"ID", "CODAUDESP", "EMPRESA", "DTPARC", "DTPARCVENC", "QTDPARC", "OBS", "MESENVIO"}}};
constexpr const char* ArquivoDeAjuda = "help_caddparc.html";

// The topics Ajuda hands to the module with the key asked for. They share one file name, so each
// page written takes the place of the one before.
const TopicoDeAjuda TopicosDeAjuda[] = {
    {"CADDPARC_MES",
     ArquivoDeAjuda,
     "Período de Referência",
     {"Quadrimestre cujo pacote leva os dados: 1º Quadrimestre de 01/01 a 30/04, 2º Quadrimestre de 01/05 a 31/08 "
      "e 3º Quadrimestre de 01/09 a 31/12."}},
    {"CADDPARC_NUMPARC",
     ArquivoDeAjuda,
     "Número do Parcelamento",
     {"Identifica o parcelamento ao qual os dados se referem."}},
    {"CADDPARC_DATAPARC", ArquivoDeAjuda, "Data do Parcelamento", {"Data em que o parcelamento foi firmado."}},
    {"CADDPARC_DATAVENC",
     ArquivoDeAjuda,
     "Data de Vencimento da 1ª Parcela estabelecida no acordo de Parcelamento",
     {"Data em que a primeira parcela venceu ou vencerá."}},
    {"CADDPARC_QTD",
     ArquivoDeAjuda,
     "Quantidade de Parcelas estabelecidas no acordo de Parcelamento",
     {"Quantidade total de parcelas acordadas."}},
    {"CADDPARC_OBS",
     ArquivoDeAjuda,
     "Observações",
     {"Campo opcional, para o RPPS informar alguma situação atípica que afete os dados do demonstrativo."}},
    {"CADDPARC_VLRNOVOPARC",
     ArquivoDeAjuda,
     "Valor Total do Novo Parcelamento",
     {"Valor total acordado, somente para os novos parcelamentos firmados a partir de 2021.",
      "Os parcelamentos de exercícios anteriores informam 0,00."}},
};

}  // namespace

bool CampoEmBranco(const db::Dataset& ds, const char* campo)
{
    const db::Field& f = ds.field(campo);
    return f.isNull() || Trim(f.asText()).empty();
}

// Rounding before the comparison makes the checks judge the amount in cents: 0.004 becomes 0.00,
// so it counts as zero for an agreement of 2020 and is refused for one of 2021.
Decimal ValorEmCentavos(const db::Dataset& ds, const char* campo)
{
    const db::Field& f = ds.field(campo);
    return f.isNull() ? Decimal(0) : Arredonda(f.asDecimal(), 2);
}

// "ab" is too short, but "a" followed by two blanks has 3 characters and passes, since only the
// emptiness test trims. A text of blanks alone counts as not informed and passes too.
bool ObservacaoCurta(std::string_view obs) { return !Trim(obs).empty() && ContaCaracteres(obs) < 3; }

std::optional<FalhaVerificacao> VerificaParcelamento(const db::Dataset& parcelamento, LadoDaVerificacao lado,
                                                     const NumeroJaInformado& duplicado)
{
    for (const Verificacao& v : Verificacoes()) {
        if (v.soNoModulo && lado != LadoDaVerificacao::Modulo) continue;
        if (v.recusa(parcelamento, duplicado))
            return FalhaVerificacao{v.mensagem(parcelamento), TabelaCADDPARC, v.campo, {}};
    }
    return std::nullopt;
}

// Works by position: "08/2022" gives month "08" and, from position 3, year "2022". The size test
// is needed because substr throws when it starts past the end of the text; a bare "08" gives the
// caption with no year. The caller trims first, as a leading blank would shift both parts.
std::string ReferenciaDoEnvio(std::string_view mesenvio)
{
    const std::string_view mes = mesenvio.substr(0, 2);
    const std::string ano(mesenvio.size() > 3 ? mesenvio.substr(3, 4) : std::string_view{});
    if (mes == "04") return "1º QUADRIMESTRE DE " + ano;
    if (mes == "08") return "2º QUADRIMESTRE DE " + ano;
    if (mes == "12") return "3º QUADRIMESTRE DE " + ano;
    return {};
}

// An agreement with no date keeps the "Dt.Parc.:" label with nothing after it.
std::string LegendaDoParcelamento(int codaudesp, const std::optional<Date>& dtparc, std::string_view obs)
{
    return "Nº Parcelamento: " + std::to_string(codaudesp) +
           " - Dt.Parc.: " + (dtparc ? FormatDateTime("dd/mm/yyyy", *dtparc) : std::string()) +
           " - Obs: " + PrimeirosCaracteres(obs, 500);
}

// For 2022 the loop takes 2022, 2021 and 2020 and gives nine periods, from "04/2022" to "12/2020".
// Each value carries the closing month of its period, the same three months that ReferenciaDoEnvio
// recognises.
std::vector<PeriodoDeEnvio> PeriodosDeEnvio(int exercicio)
{
    std::vector<PeriodoDeEnvio> periodos;
    for (int ano = exercicio; ano > exercicio - 3; --ano) {
        const std::string a = std::to_string(ano);
        periodos.push_back({"1º QUADRIM. " + a, "04/" + a});
        periodos.push_back({"2º QUADRIM. " + a, "08/" + a});
        periodos.push_back({"3º QUADRIM. " + a, "12/" + a});
    }
    return periodos;
}

FamiliaCADDPARC::FamiliaCADDPARC(TDMPrevidencia& modulo)
    : FamiliaPrevidencia(modulo, "CdsCADDParc", TabelaCADDPARC, "PK_ADP_CADDPARC", ConsultaRegistro),
      CdsAuxAnt("CdsAuxAnt")
{
    db::FieldDef id = db::FieldDef::of("ID", db::FieldType::Int32);
    id.flags = {true, true, true};
    // Wide enough for the longest caption: "1º QUADRIMESTRE DE 2022" has 23 characters.
    db::FieldDef referencia = db::FieldDef::text("REFERENCIA", 26);
    referencia.kind = db::FieldKind::Calculated;
    Cds.setFieldDefs({id, referencia});
    Cds.onCalcFields = [](db::Dataset& ds) {
        ds.field("REFERENCIA").setText(ReferenciaDoEnvio(Trim(ds.field("MESENVIO").asText())));
    };
    // The agreement's ID comes from its sequence as the row is sent, before the family's key.
    auto chave = Cds.beforeUpdateRecord;
    // The base class's handler is replaced by one that numbers the row and then calls the saved
    // copy. Dropping that last call would lose the family's own key step.
    Cds.beforeUpdateRecord = [this, chave](db::Dataset& linha, db::UpdateKind tipo, bool& aplicado) {
        db::Field& id = linha.field("ID");
        // Only an insert without a positive ID draws a number. A row that already has one, such as
        // an insert sent again, keeps it, and updates and deletes are left alone.
        if (tipo == db::UpdateKind::Insert && (id.isNull() || id.asInt64() <= 0))
            id.setInteger(this->modulo().Conexao().genId("GEN_ADP_CADDPARC"));
        chave(linha, tipo, aplicado);
    };
    // The import reads through the previous exercise's connection while Cds stays on the module's
    // own, so the two databases can be used side by side.
    CdsAuxAnt.setConnection(&modulo.DM().ConexaoAnt);
}

// ID 0 marks an agreement that has no number yet; the update handler replaces it when the row is
// sent.
void FamiliaCADDPARC::valoresIniciais()
{
    Cds.field("ID").setInteger(0);
    Cds.field("VLRPARC").setDecimal(Decimal(0));
    Cds.field("EMPRESA").setInteger(modulo().AEmpresa);
}

// The row's own ID is left out, so an agreement being changed does not clash with itself. If
// number 7 is stored under ID 12, checking it for ID 12 finds nothing, while checking it for a new
// row (ID 0) finds the stored one.
bool FamiliaCADDPARC::numeroJaInformado(int empresa, int codaudesp, int id)
{
    return modulo().ExisteNoAux(
        "SELECT ID FROM ADP_CADDPARC WHERE EMPRESA = :EMPRESA AND CODAUDESP = :CODAUDESP AND ID <> :ID",
        db::Params{
            {"EMPRESA", std::int64_t{empresa}}, {"CODAUDESP", std::int64_t{codaudesp}}, {"ID", std::int64_t{id}}});
}

// Runs the module's side of the checks and passes on only the message; the column of the failure
// is dropped here.
std::optional<std::string> FamiliaCADDPARC::verifica()
{
    const auto falha = VerificaParcelamento(Cds, LadoDaVerificacao::Modulo, [this](int empresa, int numero, int id) {
        return numeroJaInformado(empresa, numero, id);
    });
    if (!falha) return std::nullopt;
    return falha->mensagem;
}

// With a closed or empty dataset there is no ID to look up, so the question goes straight to the
// base class. A failure of the query returns an error and deletes nothing, since it is not known
// whether movements exist.
ResultadoOperacao FamiliaCADDPARC::Excluir()
{
    try {
        if (Cds.active() && !Cds.isEmpty() &&
            modulo().ExisteNoAux("SELECT FIRST 1 ID FROM ADP_MOVDPARC WHERE IDCADPARC = :ID",
                                 db::Params{{"ID", Cds.field("ID").asInt64()}}))
            return ResultadoOperacao::Aviso(
                "Este parcelamento possui movimentos informados e não pode ser excluído!!!" + QuebraLinha() +
                "Exclua antes os seus movimentos.");
    } catch (const std::exception& e) {
        return ResultadoOperacao::Erro(std::string("Erro: ") + e.what());
    }
    return FamiliaPrevidencia::Excluir();
}

// Only fills Cds: the rows stay pending until ImportaAnoAnt calls aplica.
void FamiliaCADDPARC::copiaDoAnoAnterior()
{
    CdsAuxAnt.close();
    CdsAuxAnt.setCommandText(ConsultaAnoAnterior);
    CdsAuxAnt.params() = db::Params{{"EMPRESA", std::int64_t{modulo().AEmpresa}}};
    CdsAuxAnt.open();
    // Rows can be appended only to an open dataset.
    if (!Cds.active()) Reabre();
    for (CdsAuxAnt.first(); !CdsAuxAnt.eof(); CdsAuxAnt.next()) {
        const db::Params doAnterior{{"CODAUDESP", CdsAuxAnt.field("CODAUDESP").asInt64()},
                                    {"EMPRESA", CdsAuxAnt.field("EMPRESA").asInt64()}};
        // Asks the current database for the number and entity, so running the import again skips
        // what an earlier run stored and does not touch it.
        if (modulo().ExisteNoAux("SELECT ID FROM ADP_CADDPARC WHERE CODAUDESP = :CODAUDESP AND EMPRESA = :EMPRESA",
                                 doAnterior))
            continue;
        Cds.append();
        // The previous ID belongs to the other database, so the copy starts at 0 and draws its own
        // from the sequence when sent.
        Cds.field("ID").setInteger(0);
        for (const char* coluna : {"CODAUDESP", "EMPRESA", "DTPARC", "DTPARCVENC", "QTDPARC", "MESENVIO", "OBS"})
            Cds.field(coluna).setValue(CdsAuxAnt.field(coluna).value());
        Cds.post();
    }
}

ResultadoOperacao FamiliaCADDPARC::ImportaAnoAnt()
{
    TDM& dm = modulo().DM();
    // Closes the datasets and the previous connection on every way out, early returns and
    // exceptions included. Errors are swallowed because an exception leaving a destructor would
    // end the program.
    struct Desconecta {
        FamiliaCADDPARC& familia;
        ~Desconecta()
        {
            try {
                familia.CdsAuxAnt.close();
                familia.modulo().CdsAux.close();
                familia.modulo().DM().ConexaoAnt.close();
            } catch (...) {
            }
        }
    } desconecta{*this};
    try {
        // The exercise comes as text; 2022 leads to "KOVA2021.FDB". A text that is not a number
        // counts as 0.
        const int exercicio = StrToIntDef(modulo().RetornaExercicio(), 0);
        const std::string arquivo = "KOVA" + std::to_string(exercicio - 1) + ".FDB";
        if (!TestaConexao(dm.sessaoDoModulo().Suite(), arquivo, "BA"))
            return ResultadoOperacao::Aviso("Não foi possível conectar com o Banco de Dados do Exercício Anterior!!!");
        // Tested before the copy, while Cds has no new rows to undo.
        if (const auto faltam = ColunasQueFaltam(dm.ConexaoAnt, ColunasDoAnoAnterior); !faltam.empty())
            return ResultadoOperacao::Aviso(BancoAnteriorDesatualizado(faltam));
        // The rows are gathered first and the transaction starts after, so it covers just the
        // sending.
        copiaDoAnoAnterior();
        modulo().IniciaTransacao();
        ResultadoOperacao r{false, "Importação efetuada com sucesso!!!", TipoDialogo::mtInformation};
        // aplica answers how many rows were refused. A single refusal undoes the whole import, so
        // no part of the agreements is left stored alone.
        if (aplica() == 0) {
            modulo().ConfirmaTransacao();
        } else {
            modulo().DesfazTransacao();
            r = {false, "Erro ao efetuar a importação!!!", TipoDialogo::mtError};
        }
        // Reopening shows what is really stored: the new rows after a commit, the old ones after
        // an undo.
        Reabre();
        return r;
    } catch (const std::exception& e) {
        // The undo may fail too, for instance when the connection is lost. Its error is ignored so
        // that the first one, the real cause, is the one reported.
        try {
            modulo().DesfazTransacao();
            Reabre();
        } catch (...) {
        }
        return ResultadoOperacao::Erro(std::string("Erro: ") + e.what());
    }
}

std::string FamiliaCADDPARC::Ajuda(std::string_view ATipo)
{
    return modulo().PaginaDeAjuda(TopicosDeAjuda, ATipo, ArquivoDeAjuda);
}

}  // namespace audesp
