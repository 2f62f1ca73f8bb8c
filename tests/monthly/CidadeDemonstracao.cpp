/*
 * Fills the demo town by calling one filler after another on the databases the caller has opened,
 * with the exercise fixed at 2022. The budget structure goes in ahead of the monthly movement and
 * the account details, and the diary's details are completed last, over the rows already there.
 */
#include "monthly/CidadeDemonstracao.h"

#include "DemoBalancete.h"
#include "DemoCC10a21.h"
#include "DemoCC22a36.h"
#include "DemoCC2a9.h"
#include "DemoCadastros.h"
#include "DemoConciliacao.h"
#include "DemoContaContabil.h"
#include "DemoContasCorrentes.h"
#include "DemoDetalhes.h"
#include "DemoMensal.h"
#include "DemoRegrasBalancete.h"
#include "EstruturaOrcamentaria.h"

namespace audesp::teste {

void PreencheCidadeDemonstracao(db::Connection& c, const db::ConnectionParams& parametros, db::Connection& plano)
{
    c.execute("UPDATE CADCLI SET CONSIDERA_ANOANT = 'S'");
    demo::PreencheEstruturaOrcamentaria(c);
    PreencheMovimentoMensal(c, 2022);
    demo::PreencheCadastros(c, 2022);
    PreencheContasCorrentes(c, 2022);
    demo::preencheBalancete(c, 2022);
    demo::preencheRegrasBalancete(c, 2022);
    demo::completaPlanoDoBalancete(c);
    demo::PreencheConciliacao(c, 2022);
    demo::PreencheContasCorrentes10a21(c, 2022);
    demo::PreencheContasCorrentes22a36(c, 2022);
    // This filler writes to the chart-of-accounts database, not to the exercise.
    demo::PreenchePlanoContasCorrentes10a21(plano, 2022);
    demo::PreencheContasCorrentes2a9(parametros, plano, 2022);
    demo::CompletaDetalhesDoDiario(c);
}

} // namespace audesp::teste
