/*
 * Adds rows to a database that must already hold payment order row 1: the UPDATE changes nothing,
 * and reports nothing, when no row matches.
 */
#include "DemoVerificacoes.h"

#include "common/DataHora.h"
#include "common/Decimal.h"

namespace audesp::demo {

void PreencheVerificacoes(db::Connection& c, int exercicio)
{
    c.execute("UPDATE ORDPAG SET COMP = 'S', EMPRESA = 1 WHERE ORDPG = 1");
    // The zero amounts leave this commitment without any value or payment.
    c.execute("INSERT INTO DESPES (PKEMP, PK_DESPES, FICHA, NEMPG, TPEM, DATAE, VADEM, VAPAG, ANULA) "
              "VALUES (7190, -1, 2, '190', 'EX', :DATA, 0, 0, 0)",
              db::Params{{"DATA", Date(exercicio, 12, 28)}});
    c.execute("INSERT INTO EXTRA (EXTRA, EMPRESA, DESCRICAO, BALCO) VALUES (5001, 1, 'CONSIGNAÇÕES - INSS', "
              "'218810101000000')");
}

}  // namespace audesp::demo
