/*
 * Reads, writes and deletes rows of RB_RELATORIOS through a borrowed connection. Lookups go by the
 * pair of layout name and report, upper-cased on both sides of the comparison, while replacing and
 * deleting go by the primary key. A save checks the description first and then runs its statements
 * in one transaction, so that the default mark and the layout change together.
 */
#include "report/LayoutsArmazenados.h"

#include <stdexcept>

#include "common/Texto.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "dbclient/Connection.h"

namespace audesp::relatorio {

namespace {

// A layout that arrives as db::Bytes is returned byte for byte; a value of another type goes
// through the general text conversion.
std::string textoDoLayout(const db::Value& v)
{
    if (const auto* b = std::get_if<db::Bytes>(&v)) return b->data;
    return data::textoDe(v);
}

}  // namespace

std::optional<LayoutsArmazenados> LayoutsArmazenados::DoPrograma()
{
    if (!TDM::Existe()) return std::nullopt;
    return LayoutsArmazenados(TDM::DM().Conexao);
}

std::vector<LayoutArmazenado> LayoutsArmazenados::Lista(std::string_view nomeLayout, std::string_view relatorio) const
{
    const auto resultado = conexao_->query(
        "SELECT PK_RB_RELATORIOS, DESCRICAO, PADRAO, LAYOUT, USUARIO FROM RB_RELATORIOS "
        "WHERE UPPER(NOMELAYOUT) = :NOMELAYOUT AND UPPER(RELATORIO) = :RELATORIO ORDER BY PK_RB_RELATORIOS",
        db::Params{{"NOMELAYOUT", Maiusculas(nomeLayout)}, {"RELATORIO", Maiusculas(relatorio)}});
    std::vector<LayoutArmazenado> lista;
    for (const auto& linha : resultado.rows) {
        LayoutArmazenado l;
        l.chave = data::inteiroDe(linha[0]);
        l.descricao = data::textoDe(linha[1]);
        // Trimmed so that a flag padded with blanks still counts: "S  " marks the default, other
        // text does not.
        l.padrao = data::apara(data::textoDe(linha[2])) == "S";
        l.layout = textoDoLayout(linha[3]);
        l.usuario = data::textoDe(linha[4]);
        lista.push_back(std::move(l));
    }
    return lista;
}

std::int64_t LayoutsArmazenados::Grava(std::string_view nomeForm, std::string_view relatorio,
                                       std::string_view descricao, bool padrao, std::string_view layout,
                                       std::string_view usuario, std::int64_t chave)
{
    // Trimmed before the check, so a description of blanks alone is refused too, before the
    // transaction begins.
    const std::string descricaoLimpa = data::apara(descricao);
    if (descricaoLimpa.empty()) throw std::invalid_argument("Informe a descrição do layout!!!");
    const std::string form = Maiusculas(nomeForm);
    const std::string nomeRelatorio = Maiusculas(relatorio);
    db::Params valores{{"DESCRICAO", descricaoLimpa},
                       {"PADRAO", std::string(padrao ? "S" : "N")},
                       {"LAYOUT", db::Bytes{std::string(layout)}},
                       {"USUARIO", std::string(usuario)}};
    db::TransactionScope transacao(*conexao_);
    // Has to run before the row itself is written: it clears the mark of the whole pair, so in the
    // reverse order it would also clear the one just set.
    if (padrao)
        conexao_->execute("UPDATE RB_RELATORIOS SET PADRAO = 'N' WHERE UPPER(NOMELAYOUT) = :NOMELAYOUT "
                          "AND UPPER(RELATORIO) = :RELATORIO",
                          db::Params{{"NOMELAYOUT", form}, {"RELATORIO", nomeRelatorio}});
    if (chave > 0) {
        valores.set("CHAVE", chave);
        const auto alteradas =
            conexao_->execute("UPDATE RB_RELATORIOS SET DESCRICAO = :DESCRICAO, PADRAO = :PADRAO, LAYOUT = :LAYOUT, "
                              "USUARIO = :USUARIO, DATAHORA = CURRENT_TIMESTAMP WHERE PK_RB_RELATORIOS = :CHAVE",
                              valores);
        // Throwing here skips the commit, so the marks cleared above do not stay cleared.
        if (alteradas == 0)
            throw std::runtime_error("O layout \"" + descricaoLimpa + "\" não existe mais no banco de dados!!!");
    } else {
        chave = conexao_->genId("GEN_RB_RELATORIOS");
        // :FORM is bound once and named twice in the statement, which fills both columns with the
        // same text.
        valores.set("CHAVE", chave).set("FORM", form).set("RELATORIO", nomeRelatorio);
        conexao_->execute("INSERT INTO RB_RELATORIOS (PK_RB_RELATORIOS, FORM, NOMELAYOUT, RELATORIO, DESCRICAO, "
                          "PADRAO, LAYOUT, USUARIO) VALUES (:CHAVE, :FORM, :FORM, :RELATORIO, :DESCRICAO, :PADRAO, "
                          ":LAYOUT, :USUARIO)",
                          valores);
    }
    transacao.commit();
    return chave;
}

// The number of deleted rows is not looked at, so a key without a row passes silently.
void LayoutsArmazenados::Exclui(std::int64_t chave)
{
    conexao_->execute("DELETE FROM RB_RELATORIOS WHERE PK_RB_RELATORIOS = :CHAVE", db::Params{{"CHAVE", chave}});
}

}  // namespace audesp::relatorio
