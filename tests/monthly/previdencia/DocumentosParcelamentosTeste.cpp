/*
 * Builds the rows of an instalment-agreement run straight in the ADP tables and reads the run's
 * file list back as text. The three inserts hang together through the IDs a test gives: `acordo`
 * sets the agreement's ID, `movimentoDoAcordo` stores it in IDCADPARC, and `parcelaPaga` stores
 * the movement's ID in ID_MOVDPARC. Values pass as named parameters, and optional fields left
 * empty pass as a default `db::Value`.
 */
#include "monthly/previdencia/DocumentosParcelamentosTeste.h"

namespace audesp::teste {

namespace {

// An empty text binds a default `db::Value`, so a test cannot store an empty string through this
// helper.
db::Value textoOuNulo(const std::string& t) { return t.empty() ? db::Value{} : db::Value{t}; }
db::Value quantiaOuNula(const std::optional<std::string>& q) { return q ? db::Value{Decimal::parse(*q)} : db::Value{}; }

}  // namespace

void DocumentosParcelamentosTeste::SetUp()
{
    // The base set-up comes first, so the month and boxes chosen below are applied on top of its
    // state.
    PrevidenciaTeste::SetUp();
    mes(4);
    marca(DocumentoPrevidencia::FundoInvestCad, false);
    marca(DocumentoPrevidencia::FundoInvestMov, false);
    marca(DocumentoPrevidencia::CadParcRPPS);
    marca(DocumentoPrevidencia::MovParcRPPS);
}

void DocumentosParcelamentosTeste::acordo(const Acordo& a)
{
    conexao().execute(
        "INSERT INTO ADP_CADDPARC (ID, CODAUDESP, EMPRESA, DTPARC, DTPARCVENC, QTDPARC, VLRPARC, MESENVIO, OBS, "
        "PK_ADP_CADDPARC, DB) VALUES (:ID, :NUMERO, :EMPRESA, :DTPARC, :DTVENC, :QTD, :VALOR, :ENVIO, :OBS, -1, 0)",
        db::Params{{"ID", std::int64_t{a.id}},
                   {"NUMERO", std::int64_t{a.numero}},
                   {"EMPRESA", std::int64_t{a.empresa}},
                   {"DTPARC", a.data ? db::Value{*a.data} : db::Value{}},
                   {"DTVENC", a.vencimento ? db::Value{*a.vencimento} : db::Value{}},
                   {"QTD", a.parcelas ? db::Value{std::int64_t{*a.parcelas}} : db::Value{}},
                   {"VALOR", quantiaOuNula(a.valor)},
                   {"ENVIO", a.envio},
                   {"OBS", textoOuNulo(a.observacao)}});
}

void DocumentosParcelamentosTeste::movimentoDoAcordo(const MovimentoAcordo& m)
{
    std::string colunas;
    std::string valores;
    db::Params p{{"ID", std::int64_t{m.id}},
                 {"ACORDO", std::int64_t{m.acordo}},
                 {"MES", m.mes},
                 {"OBS", textoOuNulo(m.observacao)}};
    // Each name in `Colunas` serves as both column and parameter: the first turn adds ",
    // SLDINICIAL" to the columns and ", :SLDINICIAL" to the values. `quantias` must keep the same
    // order, or an amount lands in another column.
    for (std::size_t i = 0; i < Colunas.size(); ++i) {
        colunas += std::string(", ") + Colunas[i];
        valores += std::string(", :") + Colunas[i];
        p.set(Colunas[i], quantiaOuNula(m.quantias[i]));
    }
    conexao().execute("INSERT INTO ADP_MOVDPARC (ID, IDCADPARC, MESREF, OBS" + colunas +
                          ", PK_ADP_MOVDPARC, DB) VALUES (:ID, :ACORDO, :MES, :OBS" + valores + ", -1, 0)",
                      p);
}

void DocumentosParcelamentosTeste::parcelaPaga(int movimento, int numero)
{
    conexao().execute("INSERT INTO ADP_MOVDPARC_DET (ID, ID_MOVDPARC, NPARC, PK_ADP_MOVDPARC_DET, DB) VALUES "
                      "(0, :MOVIMENTO, :NPARC, -1, 0)",
                      db::Params{{"MOVIMENTO", std::int64_t{movimento}}, {"NPARC", std::int64_t{numero}}});
}

std::vector<std::string> DocumentosParcelamentosTeste::linhasQueComecamCom(const std::string& inicio) const
{
    std::vector<std::string> linhas;
    // Rows keep the order of the file list, and the state is written as its enum number, so
    // renumbering the enum changes the expected texts.
    for (const LinhaArquivo& l : tela.linhas())
        if (l.descricao.starts_with(inicio))
            linhas.push_back(l.descricao + "=" + std::to_string(static_cast<int>(l.status)));
    return linhas;
}

}  // namespace audesp::teste
