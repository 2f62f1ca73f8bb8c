/*
 * Fills the exercise database of the demo town by running one builder after another on connections
 * the caller already holds. The list has no branch, no transaction and no handler of its own, so
 * an exception from one builder ends the sequence and goes straight to the caller. The steps share
 * nothing but the databases: what one has to pass to a later one goes through the rows it writes.
 */
#include "CidadeDemonstracao.h"

#include "DemoBalancete.h"
#include "DemoCC10a21.h"
#include "DemoCC22a36.h"
#include "DemoCC2a9.h"
#include "DemoCadastroPlanejamento.h"
#include "DemoCadastros.h"
#include "DemoConciliacao.h"
#include "DemoContaContabil.h"
#include "DemoContasAnuais.h"
#include "DemoContasCorrentes.h"
#include "DemoDeclaracoesPrevidencia.h"
#include "DemoDetalhes.h"
#include "DemoDispensas.h"
#include "DemoFundos.h"
#include "DemoImportacaoDRPA.h"
#include "DemoLDO.h"
#include "DemoLOA.h"
#include "DemoLicitacoes.h"
#include "DemoLicitacoesModalidades.h"
#include "DemoMensal.h"
#include "DemoParcelamentos.h"
#include "DemoPlanejamento.h"
#include "DemoPrecatorios.h"
#include "DemoReenvio.h"
#include "DemoRegrasBalancete.h"
#include "DemoRelatorioAtividades.h"
#include "EstruturaOrcamentaria.h"

namespace audesp::demo {

void PreencheCidadeDeDemonstracao(db::Connection& exercicio, const db::ConnectionParams& parametros,
                                  db::Connection& plano, int ano)
{
    PreencheEstruturaOrcamentaria(exercicio);
    ::PreencheMovimentoMensal(exercicio, ano);
    PreencheCadastros(exercicio, ano);
    ::PreencheContasCorrentes(exercicio, ano);
    // Creates entity 4, the health fund; the client record set up before this function holds only
    // entities 1 to 3.
    preencheBalancete(exercicio, ano);
    preencheRegrasBalancete(exercicio, ano);
    completaPlanoDoBalancete(exercicio);
    PreencheConciliacao(exercicio, ano);
    PreencheFundos(exercicio, ano);
    PreencheImportacaoDRPA(exercicio, ano);
    PreencheDeclaracoesPrevidencia(exercicio);
    PreencheParcelamentos(exercicio, ano);
    PreencheContasCorrentes10a21(exercicio, ano);
    PreencheContasCorrentes22a36(exercicio, ano);
    PreenchePlanoContasCorrentes10a21(plano, ano);
    // Takes connection parameters in place of `exercicio`. A second connection sees only committed
    // rows, so anything it needs from the builders above has to be committed by this point.
    PreencheContasCorrentes2a9(parametros, plano, ano);
    CompletaDetalhesDoDiario(exercicio);
    PreencheLicitacoes(exercicio, ano);
    PreencheLicitacoesModalidades(exercicio, ano);
    PreencheDispensas(exercicio, ano);
    PreenchePlanejamento(exercicio, ano);
    PreencheLDO(exercicio, ano);
    PreencheLOA(exercicio, ano);
    PreencheCadastroPlanejamento(exercicio, ano);
    PreencheReenvio(exercicio, ano);
    PreencheContasAnuais(exercicio, ano);
    PreenchePrecatoriosEConcessoes(exercicio, ano);
    PreencheRelatorioAtividades(exercicio);
}

}  // namespace audesp::demo
