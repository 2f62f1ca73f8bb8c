/*
 * Inserts a fixed table of instalment agreements into ADP_CADDPARC of the connection passed as
 * anterior. One loop binds each row, deriving the signing date, the due date and the reporting
 * period from ano unless the row fixes its own signing year.
 */
#include "DemoParcelamentosAnterior.h"

#include <string>

#include "common/DataHora.h"

namespace audesp::demo {
namespace {

struct ParcelamentoAnterior {
    int id;
    int codaudesp;
    // 0 stands for the year passed as ano.
    int anoAssinatura;
    // At most 11, because the due date takes the next month of the same year: 8 gives 10
    // September.
    int mesAssinatura;
    int parcelas;
    const char* valor;  // empty: an agreement of before 2021, value 0
    const char* envio;  // the four-month period's closing month
    const char* obs;
};

constexpr ParcelamentoAnterior Parcelamentos[] = {
    {7, 2019031, 2019, 8, 60, "", "12", "Parcelamento das contribuições patronais de 2017 e 2018"},
    {8, 2021012, 0, 3, 48, "186400.00", "04", ""},
    {9, 101, 2019, 2, 60, "", "04", "PARCELAMENTO DE CONTRIBUIÇÕES PATRONAIS EM ATRASO"},
};

}  // namespace

void PreencheParcelamentosDoAnoAnterior(db::Connection& anterior, int ano)
{
    for (const ParcelamentoAnterior& p : Parcelamentos) {
        const int assinatura = p.anoAssinatura ? p.anoAssinatura : ano;
        // With ano 2021, agreement 8 (year 0) is signed on 12 March 2021 and reported as 04/2021,
        // while agreement 7 keeps 2019 and is reported as 12/2020.
        const int anoDoEnvio = p.anoAssinatura ? ano - 1 : ano;
        anterior.execute(
            "INSERT INTO ADP_CADDPARC (ID, CODAUDESP, EMPRESA, DTPARC, DTPARCVENC, QTDPARC, VLRPARC, MESENVIO, OBS, "
            "PK_ADP_CADDPARC, DB) VALUES (:ID, :CODAUDESP, 1, :DTPARC, :DTVENC, :QTD, CAST(:VALOR AS NUMERIC(18,2)), "
            ":ENVIO, :OBS, :PK, 0)",
            db::Params{{"ID", std::int64_t{p.id}},
                       {"CODAUDESP", std::int64_t{p.codaudesp}},
                       {"DTPARC", Date(assinatura, p.mesAssinatura, 12)},
                       {"DTVENC", Date(assinatura, p.mesAssinatura + 1, 10)},
                       {"QTD", std::int64_t{p.parcelas}},
                       {"VALOR", std::string(*p.valor ? p.valor : "0")},
                       {"ENVIO", std::string(p.envio) + "/" + std::to_string(anoDoEnvio)},
                       {"OBS", *p.obs ? db::Value{std::string(p.obs)} : db::Value{}},
                       {"PK", std::int64_t{910000 + p.id}}});
    }
}

}  // namespace audesp::demo
