/*
 * Writes rows of the funding-source tables through CDSAUX, changing a code that is found and
 * adding one that is not. The writers built on grava search the rows CDSAUX already holds, so the
 * caller must have opened it on the table being written; GravaVingrupo opens its own query for
 * each row and so replaces what CDSAUX held. Each row is posted and applied at once. A refused row
 * or a standard exception is recorded in the shared result instead of being thrown, which lets the
 * caller go on to the next row.
 */
#include "rules/AuxiliaresFontes.h"

#include <string>

#include "common/ErroConversao.h"
#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "rules/TVerificacoesCadastro.h"

namespace audesp {

namespace {

using Chave = std::vector<std::pair<std::string, std::string>>;

// Joins the key's values for the result's records: group 110 and code 000 give "110/000".
std::string textoDaChave(const Chave& chave)
{
    std::string t;
    for (const auto& [coluna, valor] : chave) t += (t.empty() ? "" : "/") + valor;
    return t;
}

// Restores the dataset's refusal handler when the apply is done.
class CapturaRecusa {
public:
    // The old handler is moved out before the new one is set, and the destructor puts it back even
    // when the apply throws. The string behind motivo must outlive this object; with several
    // refusals it keeps the last text.
    CapturaRecusa(db::Dataset& d, std::string& motivo) : d_(d), anterior_(std::move(d.onUpdateError))
    {
        d_.onUpdateError = [&motivo](db::Dataset&, const db::DbError& e, db::UpdateKind) { motivo = e.what(); };
    }
    ~CapturaRecusa() { d_.onUpdateError = std::move(anterior_); }
    CapturaRecusa(const CapturaRecusa&) = delete;
    CapturaRecusa& operator=(const CapturaRecusa&) = delete;

private:
    db::Dataset& d_;
    std::function<void(db::Dataset&, const db::DbError&, db::UpdateKind)> anterior_;
};

}  // namespace

// Passing through an integer drops leading zeros, so "007" gives "7"; a text that is no number
// throws.
std::string CodigoFonro(std::string_view codigo) { return std::to_string(StrToInt64(codigo)); }

// Pads to three digits, "7" to "007"; a negative number is returned without padding.
std::string CodigoTresDigitos(std::string_view codigo)
{
    const int n = StrToInt(codigo);
    return n < 0 ? std::to_string(n) : PreencheZeros(3, std::to_string(n));
}

AuxiliaresFontes::AuxiliaresFontes(TVerificacoesCadastro& verificacoes, ResultadoAtualizaFontes& resultado)
    : v_(verificacoes), resultado_(resultado)
{
}

void AuxiliaresFontes::GravaFoninduso(const std::string& foninduso, const std::string& descricao)
{
    grava("FONINDUSO", {{"FONINDUSO", foninduso}}, {{"FONINDUSO", foninduso}, {"DESCRICAO", descricao, true}},
          NovaLinha::Append);
}

void AuxiliaresFontes::GravaFongrupo(const std::string& fongrupo, const std::string& fontipo,
                                     const std::string& fongrupodesc)
{
    // A blank type stays without a value, which poeColunas writes as null rather than as an empty
    // text.
    std::optional<std::string> tipo;
    if (!Trim(fontipo).empty()) tipo = fontipo;
    grava("FONGRUPO", {{"FONGRUPO", fongrupo}},
          {{"FONGRUPO", fongrupo}, {"FONGRUPODESC", fongrupodesc, true}, {"FONTIPO", tipo}}, NovaLinha::Append);
}

void AuxiliaresFontes::GravaFoncodigo(const std::string& foncodigo, const std::string& tipo,
                                      const std::string& foncodigodesc, const std::string& vinculado)
{
    grava("FONCODIGO", {{"FONCODIGO", foncodigo}},
          {{"FONCODIGO", foncodigo}, {"TIPO", tipo}, {"FONCODIGODESC", foncodigodesc, true}, {"VINCULADO", vinculado}},
          NovaLinha::Append);
}

void AuxiliaresFontes::GravaFonro(const std::string& fonro, const std::string& descricao)
{
    std::string codigo;
    // The conversion runs before grava and outside its handler, so its failure is recorded here,
    // under the code as received.
    try {
        codigo = CodigoFonro(fonro);
    } catch (const std::exception& e) {
        falhou("FONRO", fonro, e);
        return;
    }
    grava("FONRO", {{"FONRO", codigo}}, {{"FONRO", codigo}, {"DESCRICAO", descricao, true}}, NovaLinha::Append);
}

void AuxiliaresFontes::GravaVincodigo(const std::string& vingrupo, const std::string& vincodigo,
                                      const std::string& vincodigonome)
{
    // The column list holds only the name: the two key columns are filled by the Insert path of
    // grava, and with Append a new row would lack them.
    grava("VINCODIGO", {{"VINGRUPO", vingrupo}, {"VINCODIGO", vincodigo}}, {{"VINCODIGONOME", vincodigonome, true}},
          NovaLinha::Insert);
}

void AuxiliaresFontes::GravaVingrupo(const std::string& vingrupo, const std::string& vingruponome,
                                     const std::string& vincodigonome, const std::string& vincodigo,
                                     const std::string& detalhamento)
{
    // Group and code are written under separate handlers, so a failure on the group does not keep
    // the code from being tried.
    try {
        const std::string g = CodigoTresDigitos(vingrupo);
        gravaConsultada("VINGRUPO", g,
                        "SELECT * FROM VINGRUPO WHERE VINGRUPO= '" + g + "'  " + v_.RetornaFiltroDB("", "AND"),
                        {{"VINGRUPO", g}, {"VINGRUPONOME", vingruponome, true}});
    } catch (const std::exception& e) {
        falhou("VINGRUPO", vingrupo, e);
    }
    try {
        const std::string g = CodigoTresDigitos(vingrupo);
        // The fallbacks chain: a blank code becomes "000", a blank name takes the group's name,
        // and a blank detail takes the name just chosen. Group "5" with all three blank writes
        // 005/000 with the group's name in both texts.
        const std::string c = Trim(vincodigo).empty() ? "000" : CodigoTresDigitos(vincodigo);
        const std::string nome = Trim(vincodigonome).empty() ? vingruponome : vincodigonome;
        const std::string detalhe = Trim(detalhamento).empty() ? nome : detalhamento;
        gravaConsultada("VINCODIGO", g + "/" + c,
                        "SELECT * FROM VINCODIGO WHERE VINGRUPO='" + g + "' AND VINCODIGO='" + c + "' " +
                            v_.RetornaFiltroDB("", "AND"),
                        {{"VINGRUPO", g},
                         {"VINCODIGO", c},
                         {"VINCODIGONOME", nome, true},
                         {"DETALHAMENTO", detalhe, true},
                         {"PADRAO", std::string("S")}});
    } catch (const std::exception& e) {
        falhou("VINCODIGO", vingrupo + "/" + vincodigo, e);
    }
}

// Field names are joined with ";" in the same order as the values, as in "VINGRUPO;VINCODIGO".
// Only the rows held by CDSAUX are searched, not the table.
bool AuxiliaresFontes::Localiza(const Chave& chave)
{
    std::string campos;
    std::vector<db::Value> valores;
    for (const auto& [coluna, valor] : chave) {
        campos += (campos.empty() ? "" : ";") + coluna;
        valores.emplace_back(valor);
    }
    return v_.CDSAUX.locate(campos, valores);
}

void AuxiliaresFontes::grava(const std::string& tabela, const Chave& chave, const std::vector<Coluna>& colunas,
                             NovaLinha nova)
{
    db::TClientDataSet& d = v_.CDSAUX;
    try {
        if (Localiza(chave)) {
            d.edit();
        } else if (codigoGuardado(tabela, chave)) {
            // The table has the code although CDSAUX does not hold it, as when it was opened on
            // part of the rows. The stored row is left as it is and listed as kept, since adding
            // it would make a second row with that key.
            resultado_.mantidas.push_back({tabela, textoDaChave(chave), {}});
            return;
        } else if (nova == NovaLinha::Insert) {
            d.insert();
            for (const auto& [coluna, valor] : chave) d.field(coluna).setText(valor);
        } else {
            d.append();
        }
        // The state must be read before the post, which ends the insertion.
        const bool linhaNova = d.state() == db::DatasetState::Insert;
        poeColunas(colunas);
        d.post();
        if (aplica(tabela, textoDaChave(chave)) && linhaNova) tomaChaveDefinitiva(tabela, chave);
    } catch (const std::exception& e) {
        falhou(tabela, textoDaChave(chave), e);
    }
}

// Has no handler of its own: exceptions go to GravaVingrupo, which records them. The index is
// cleared before the command changes because one set for another table could name columns this
// query does not return.
void AuxiliaresFontes::gravaConsultada(const std::string& tabela, const std::string& codigo,
                                       const std::string& consulta, const std::vector<Coluna>& colunas)
{
    db::TClientDataSet& d = v_.CDSAUX;
    d.close();
    d.setIndexFieldNames("");
    d.setCommandText(consulta);
    d.open();
    if (d.isEmpty())
        d.append();
    else
        d.edit();
    poeColunas(colunas);
    d.post();
    aplica(tabela, codigo);
}

bool AuxiliaresFontes::codigoGuardado(const std::string& tabela, const Chave& chave)
{
    std::string sql = "SELECT COUNT(*) FROM " + tabela + " WHERE ";
    db::Params p;
    int i = 0;
    for (const auto& [coluna, valor] : chave) {
        const std::string nome = "K" + std::to_string(i++);
        // The counter has already advanced here, so the first column gets no AND. A two-column key
        // gives "VINGRUPO = :K0 AND VINCODIGO = :K1".
        sql += (i > 1 ? " AND " : "") + coluna + " = :" + nome;
        p.set(nome, valor);
    }
    // A negative FDB leaves the database condition out, so a row of any database counts as stored.
    if (v_.FDB >= 0) {
        sql += " AND DB = :DB";
        p.set("DB", std::int64_t{v_.FDB});
    }
    return data::inteiroDe(v_.Conexao.scalar(sql, p)) > 0;
}

void AuxiliaresFontes::poeColunas(const std::vector<Coluna>& colunas)
{
    db::TClientDataSet& d = v_.CDSAUX;
    for (const Coluna& c : colunas) {
        db::Field& f = d.field(c.nome);
        // A column without a value becomes null. An empty descriptive text does not erase a filled
        // one already in the row, while an empty text in any other column does overwrite.
        if (!c.valor)
            f.setNull();
        else if (!(c.descritiva && c.valor->empty() && !f.isNull() && !f.asText().empty()))
            f.setText(*c.valor);
    }
}

bool AuxiliaresFontes::aplica(const std::string& tabela, const std::string& codigo)
{
    db::TClientDataSet& d = v_.CDSAUX;
    std::string motivo;
    int recusadas = 0;
    {
        const CapturaRecusa captura(d, motivo);
        recusadas = d.applyUpdates(-1);
    }
    if (recusadas > 0) {
        // The refused change is dropped from the pending ones; otherwise it would be sent again
        // with the next row applied.
        d.cancelUpdates();
        resultado_.recusadas.push_back({tabela, codigo, motivo});
        return false;
    }
    return true;
}

// The trigger gave the new row its key: the row CDSAUX keeps takes it too, so a later change of the
// same code in the same step finds the row in the table.
void AuxiliaresFontes::tomaChaveDefinitiva(const std::string& tabela, const Chave& chave)
{
    db::TClientDataSet& d = v_.CDSAUX;
    const std::string campoChave = "PK_" + tabela;
    // A plain "=" would not match a row whose DB is null; this comparison treats two nulls as
    // equal.
    std::string sql = "SELECT " + campoChave + " FROM " + tabela + " WHERE DB IS NOT DISTINCT FROM :DB";
    db::Params p{{"DB", d.field("DB").value()}};
    int i = 0;
    for (const auto& [coluna, valor] : chave) {
        const std::string nome = "K" + std::to_string(i++);
        sql += " AND " + coluna + " = :" + nome;
        p.set(nome, valor);
    }
    const db::Value definitiva = v_.Conexao.scalar(sql, p);
    if (db::isNull(definitiva)) return;
    d.edit();
    d.field(campoChave).setValue(definitiva);
    d.post();
    // Merging the log makes the key part of the row's base values, so this local change is not
    // sent to the table as an update.
    d.mergeChangeLog();
}

// An open edit is cancelled first, then the pending changes, so the next row starts from a clean
// dataset. The failure goes to both the errors and the refused rows, whereas a refusal in aplica
// goes only to the latter; VErros keeps the latest text.
void AuxiliaresFontes::falhou(const std::string& tabela, const std::string& codigo, const std::exception& e)
{
    db::TClientDataSet& d = v_.CDSAUX;
    try {
        if (d.active()) {
            if (d.state() == db::DatasetState::Edit || d.state() == db::DatasetState::Insert) d.cancel();
            d.cancelUpdates();
        }
    } catch (const std::exception&) {
        // The dataset is closed again by the step that follows.
    }
    v_.VErros = std::string("Erro :") + e.what();
    resultado_.erros.push_back(v_.VErros);
    resultado_.recusadas.push_back({tabela, codigo, e.what()});
}

}  // namespace audesp
