// The federal STN source table FONTE_STN of TVerificacoesCadastro: the update to the exercise's list
// and the long form of a short code.
#include <array>
#include <span>

#include "common/Texto.h"
#include "data/TTransacao.h"
#include "rules/ListaFonteStn.h"
#include "rules/TVerificacoesCadastro.h"

namespace audesp {

namespace {

// How the table of a range of exercises is probed and prepared. The marker is a code new in the
// year's list (for 2019 a code withdrawn from it): the table is current when it holds it (for 2019,
// when it does not).
struct RamoFonteStn {
    int desde;
    int ate;
    const char* marcador;
    bool correnteComMarcador;
    bool migraCodigosCurtos;  // codes of the short form get the detail ".0000"
    bool excluiMarcador;
    bool purgaNaoReferenciados;
};

constexpr std::array RamosFonteStn = {
    RamoFonteStn{2019, 2019, "1.941.0000", false, true, true, false},
    RamoFonteStn{2020, 2020, "1.214.2100", true, true, false, false},
    RamoFonteStn{2021, 2021, "1.129.0040", true, true, false, false},
    RamoFonteStn{2022, 2022, "9.715", true, false, false, false},
    RamoFonteStn{2023, 2023, "9.605", true, false, false, true},
    RamoFonteStn{2024, 2024, "9.503", true, false, false, true},
    RamoFonteStn{2025, 9999, "9.545", true, false, false, true},
};

// The tables whose column FONTE_STN keeps a code from being purged.
constexpr std::array TabelasQueReferemFonteStn = {"PPA_ACOES", "DESCON_DETALHE", "DESDIS",          "DESORC", "RECDIS",
                                                  "RECORC",    "EXTRA",          "CADCONV_DETALHE", "DESPES"};

constexpr const char* ConsultaCodigosCurtos = "select * from fonte_stn where substring(fonte_stn from 10 for 1) = ''";
constexpr const char* MigraCodigosCurtos =
    "UPDATE FONTE_STN SET FONTE_STN = FONTE_STN||'.0000' where substring(fonte_stn from 10 for 1) = ''";

std::string purgaDosNaoReferenciados()
{
    std::string sql = "DELETE FROM FONTE_STN A WHERE ";
    for (std::size_t i = 0; i < TabelasQueReferemFonteStn.size(); ++i)
        sql += std::string(i ? " AND " : "") + "NOT EXISTS (SELECT 1 FROM " + TabelasQueReferemFonteStn[i] +
               " X WHERE X.FONTE_STN = A.FONTE_STN)";
    return sql;
}

const RamoFonteStn* ramoDoAno(int ano)
{
    for (const RamoFonteStn& r : RamosFonteStn)
        if (ano >= r.desde && ano <= r.ate) return &r;
    return nullptr;
}

}  // namespace

std::vector<std::string> TVerificacoesCadastro::ATUALIZA_FONTE_STN()
{
    std::vector<std::string> erros;
    const auto consultaVazia = [this](const std::string& sql) {
        CDSAUX.close();
        CDSAUX.setIndexFieldNames("");
        CDSAUX.setCommandText(sql);
        CDSAUX.open();
        return CDSAUX.isEmpty();
    };
    const auto encerra = [this] {
        CDSAUX.close();
        CDSAUX.setIndexFieldNames("");
        FechaConexoes();
    };
    try {
        CDSAUX.close();
        const RamoFonteStn* ramo = ramoDoAno(ano());
        if (ramo) {
            // The probes, the preparatory statements and the list are one unit: an interrupted run
            // leaves the table as it was, so its marker never stands for a half-written list.
            TTransacao transacao;
            transacao.Inicia(Conexao);
            const bool semCurtos = !ramo->migraCodigosCurtos || consultaVazia(ConsultaCodigosCurtos);
            const auto comMarcador = [&] {
                return !consultaVazia("SELECT FONTE_STN FROM FONTE_STN WHERE FONTE_STN = '" +
                                      std::string(ramo->marcador) + "'");
            };
            // An empty table never counts as holding the year's list.
            const bool corrente = semCurtos && comMarcador() == ramo->correnteComMarcador &&
                                  !consultaVazia("SELECT FIRST 1 FONTE_STN FROM FONTE_STN");
            if (!corrente) {
                if (!semCurtos) Conexao.execute(MigraCodigosCurtos);
                if (ramo->excluiMarcador)
                    Conexao.execute("DELETE FROM FONTE_STN WHERE FONTE_STN = '" + std::string(ramo->marcador) + "'");
                if (ramo->purgaNaoReferenciados) {
                    Qrx.close();
                    Qrx.setCommandText(purgaDosNaoReferenciados());
                    Qrx.ExecSQL();
                }
                CDSAUX.close();
                CDSAUX.setCommandText("SELECT * FROM FONTE_STN");
                CDSAUX.open();
                CDSAUX.setIndexFieldNames("FONTE_STN");
                for (const CodigoFonteStn& c : ListaFonteStn(ano())) GravaFonteStn(c.codigo, c.nome, c.funcao, erros);
            }
            CDSAUX.close();
            transacao.Commit();
        }
    } catch (...) {
        encerra();  // a transaction still open was rolled back on the way here
        throw;
    }
    encerra();
    return erros;
}

void TVerificacoesCadastro::GravaFonteStn(const std::string& FONTE_STN, const std::string& NOME,
                                          const std::string& FUNCAO, std::vector<std::string>& erros)
{
    try {
        const bool existe = CDSAUX.locate("FONTE_STN", db::Value{FONTE_STN});
        if (existe)
            CDSAUX.edit();
        else
            CDSAUX.append();  // the dataset gives the new row its temporary negative key
        CDSAUX.field("FONTE_STN").setText(FONTE_STN);
        if (!NOME.empty() || !existe) CDSAUX.field("NOME").setText(NOME);
        if (!Trim(FUNCAO).empty()) CDSAUX.field("FUNCAO").setText(FUNCAO);
        CDSAUX.post();
        if (CDSAUX.applyUpdates(-1) > 0) CDSAUX.cancelUpdates();
    } catch (const std::exception& e) {
        VErros = std::string("Erro :") + e.what();
        erros.push_back(VErros);
        try {
            CDSAUX.cancel();
            CDSAUX.cancelUpdates();
        } catch (const std::exception&) {
            // the row is dropped; the next one starts afresh
        }
    }
}

std::string TVerificacoesCadastro::RETORNA_FONTE_STN(const std::string& FONTE_STN)
{
    if (!CDSAUX.active()) {
        CDSAUX.setCommandText("SELECT * FROM FONTE_STN " + RetornaFiltroDB("", "where") + " ORDER BY FONTE_STN");
        CDSAUX.open();
        CDSAUX.setIndexFieldNames("FONTE_STN");
    }
    if (Trim(FONTE_STN).empty() || ano() != 2019) return FONTE_STN;
    const db::Value chave{FONTE_STN + ".0000"};
    if (!CDSAUX.findKey(std::span<const db::Value>(&chave, 1))) return {};
    return CDSAUX.field("FONTE_STN").asText();
}

}  // namespace audesp
