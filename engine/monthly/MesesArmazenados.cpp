/*
 * Lists the earlier months of the exercise with their stored state, lets the user mark each one,
 * and settles the months confirmed as stored. Carrega fills the in-memory dataset CdsD, alterna
 * changes its current row, and Confirma checks the rows before it hands the marked ones to
 * armazena. The marks stay in CdsD until then: only armazena writes to the database, one
 * transaction per entity and month.
 */
#include "monthly/MesesArmazenados.h"

#include <charconv>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "data/TravaDiario.h"
#include "data/Valores.h"
#include "settings/Dialogos.h"

namespace audesp {

namespace {

// Turns the whole trimmed text into a number: "12" gives 12, while an empty text, "12a" or a
// number too large gives a null value. A null parameter makes "CODAUDESP = :CODAUDESP" match no
// row, so a bad code yields an empty result instead of an error.
db::Value codigoOuNulo(const std::string& texto)
{
    const std::string t = Trim(texto);
    std::int64_t n = 0;
    const auto [p, erro] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (t.empty() || erro != std::errc() || p != t.data() + t.size()) return {};
    return n;
}

}  // namespace

MesesArmazenados::MesesArmazenados(TDM& dm, std::string AMES, std::string ACODAUDESP, bool ACONJUNTO)
    : CdsD("CdsD"), dm_(dm), mes_(std::move(AMES)), codAudesp_(std::move(ACODAUDESP)), conjunto_(ACONJUNTO)
{
    CdsD.setFieldDefs({db::FieldDef::text("MESREF", 30), db::FieldDef::text("MES", 2, true),
                       db::FieldDef::of("CODAUDESP", db::FieldType::Int32), db::FieldDef::text("SIM", 1, true),
                       db::FieldDef::text("NAO", 1, true)});
}

// The text is read as a number, so "03" and "3" both give "Março". Numbers 13 and 14 are the two
// closings; any other text gives an empty name.
std::string MesesArmazenados::NomeDoMes(const std::string& mes)
{
    static const char* const nomes[] = {"Janeiro",
                                        "Fevereiro",
                                        "Março",
                                        "Abril",
                                        "Maio",
                                        "Junho",
                                        "Julho",
                                        "Agosto",
                                        "Setembro",
                                        "Outubro",
                                        "Novembro",
                                        "Dezembro",
                                        "Encerramento Parcial",
                                        "Encerramento Final"};
    const int numero = StrToIntDef(mes, 0);
    return numero >= 1 && numero <= 14 ? nomes[numero - 1] : std::string();
}

void MesesArmazenados::Carrega()
{
    // MES is compared as text, which follows calendar order only while the months keep two digits
    // ("09" before "10"). DISTINCT includes ARMAZENADO, so a month whose entities differ in state
    // appears once per state.
    const auto r = dm_.Conexao.query(
        "SELECT DISTINCT D.MES, T.CODAUDESP, D.ARMAZENADO FROM DESCRITOR D INNER JOIN TABEMPRESA T ON "
        "D.ENTIDADE_KOVA = T.EMPRESA WHERE D.MES < :MES AND D.EXERC = (SELECT CADCLI.MEXER FROM CADCLI) AND "
        "D.TIPO IN ('CONTABIL', 'CORRENTE') AND T.CODAUDESP = :CODAUDESP ORDER BY D.MES",
        db::Params{{"MES", mes_}, {"CODAUDESP", codigoOuNulo(codAudesp_)}});
    CdsD.createDataSet();
    for (const auto& linha : r.rows) {
        const std::string mes = data::textoDe(linha[0]);
        const std::string armazenado = data::textoDe(linha[2]);
        CdsD.append();
        CdsD.field("MESREF").setText(mes + " - " + NomeDoMes(mes));
        CdsD.field("MES").setText(mes);
        CdsD.field("CODAUDESP").setValue(linha[1]);
        // A state other than "S" or "N", null included, leaves both marks at "N", and Confirma
        // then insists on a choice.
        CdsD.field("SIM").setText(armazenado == "S" ? "S" : "N");
        CdsD.field("NAO").setText(armazenado == "N" ? "S" : "N");
        CdsD.post();
    }
    // The loaded rows become the starting state of the dataset instead of counting as pending
    // inserts.
    CdsD.mergeChangeLog();
    CdsD.first();
}

// Marking one column clears the other, so both are never "S" together. Clearing a mark leaves the
// other as it was, and the row can end with neither.
void MesesArmazenados::alterna(const char* marcado, const char* outro)
{
    if (CdsD.isEmpty()) return;
    const bool tinha = CdsD.field(marcado).asText() == "S";
    CdsD.edit();
    CdsD.field(marcado).setText(tinha ? "N" : "S");
    if (!tinha) CdsD.field(outro).setText("N");
    CdsD.post();
}

void MesesArmazenados::AlternaSim() { alterna("SIM", "NAO"); }
void MesesArmazenados::AlternaNao() { alterna("NAO", "SIM"); }

bool MesesArmazenados::Confirma()
{
    // A complete pass comes before any write, so one unmarked row stops the confirmation with
    // nothing stored. The cursor stays on that row for the user to fix.
    for (CdsD.first(); !CdsD.eof(); CdsD.next()) {
        if (CdsD.field("SIM").asText() != "S" && CdsD.field("NAO").asText() != "S") {
            dm_.dialogos().MostraMensagem("Marque \"Sim\" ou \"Não\" para os meses já gerados.!!!",
                                          TipoDialogo::mtInformation, Botoes::OK());
            return false;
        }
    }
    const auto entidades =
        dm_.Conexao.query("SELECT EMPRESA FROM TABEMPRESA WHERE CODAUDESP = :CODAUDESP ORDER BY EMPRESA",
                          db::Params{{"CODAUDESP", codigoOuNulo(codAudesp_)}});
    for (CdsD.first(); !CdsD.eof(); CdsD.next()) {
        if (CdsD.field("SIM").asText() != "S") continue;
        for (const auto& entidade : entidades.rows) armazena(CdsD.field("MES").asText(), data::inteiroDe(entidade[0]));
    }
    CdsD.first();
    return true;
}

void MesesArmazenados::armazena(const std::string& mes, std::int64_t entidade)
{
    // The month counts as stored only once its counterpart natures were settled: lifting the lock,
    // the procedure, the lock put back and the mark are one transaction.
    db::Connection& conexao = dm_.Conexao;
    const std::string codigo = std::to_string(entidade);
    const db::Params params{{"ENTIDADE", entidade}, {"MES", mes}};
    db::TransactionScope transacao(conexao);
    // DestravaDiario hands the removed lock over in this text and TravaDiario puts it back from
    // there, so the same variable must span both calls.
    std::string trava;
    DestravaDiario(conexao, "TDO", codigo, conjunto_, trava);
    conexao.execute("EXECUTE PROCEDURE AUDESP_NATCONTRAPARTIDA(:ENTIDADE, :MES, 'XML')", params);
    TravaDiario(conexao, "TDO", codigo, trava, conjunto_);
    conexao.execute("UPDATE DESCRITOR SET ARMAZENADO = 'S' WHERE TIPO IN ('CONTABIL','CORRENTE') AND MES = :MES "
                    "AND ENTIDADE_KOVA = :ENTIDADE AND EXERC = (SELECT CADCLI.MEXER FROM CADCLI) ",
                    params);
    transacao.commit();
}

}  // namespace audesp
