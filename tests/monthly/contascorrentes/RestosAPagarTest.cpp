// Types 15, 16 and 17, the payables registered, paid and cancelled: what each does with a group
// without commitment number, and type 15's check that a commitment belongs to the run's entity.

#include "EmpenhoTeste.h"

#include "dbclient/Connection.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/LeituraSequencial.h"
#include "monthly/contascorrentes/TiposContaCorrente.h"

namespace audesp::teste {
namespace {

// One payables type with its table and caption. The memo lines are those that follow the block
// shared by the three types, and gravadas holds the rows that must be stored for May.
struct SemEmpenho {
    const char* nome;
    int tipo;
    int parte;
    const char* tabela;
    const char* legenda;
    std::vector<std::string> memo;
    std::vector<std::string> gravadas;
};

void PrintTo(const SemEmpenho& c, std::ostream* saida) { *saida << c.nome; }

class GrupoSemEmpenhoTest : public EmpenhoTeste, public testing::WithParamInterface<SemEmpenho> {};

// Posts two entries without a usable commitment number, one null and one blank, and checks for
// each type which are stored. Whatever is stored, the status is 0.
TEST_P(GrupoSemEmpenhoTest, GrupoSemEmpenhoOuEhRelatadoSemLinhaOuEhGravadoSemNumero)
{
    const SemEmpenho& c = GetParam();
    parte(c.parte);
    const std::string conta = contaDoTipo(c.tipo);
    // Type 15 has a debit account and types 16 and 17 have credit accounts. The amount goes on the
    // normal side, so that no inverted balance adds lines to the memo.
    const bool devedora = c.tipo == 15;
    // The amounts differ so that the stored rows tell the entries apart: 8.00 has a null number
    // and 9.00, below, has one made of blanks.
    lanca(LancamentoDetalhado{
        .balco = conta, .debito = devedora ? "8.00" : "0", .credito = devedora ? "0" : "8.00", .ndoc = std::nullopt});
    lanca(LancamentoDetalhado{.balco = conta,
                              .debito = devedora ? "9.00" : "0",
                              .credito = devedora ? "0" : "9.00",
                              .ndoc = std::string("  ")});
    executaMes(5);
    std::vector<std::string> esperado =
        blocoDeVerificacao(std::string(contascorrentes::TipoContaCorrentePorNumero(c.tipo)->marcaErro), {1},
                           {"**Campo Número do Empenho (NDOC) não pode ser vazio"});
    // The common block comes first and the lines of the type after it, so the expected memo has to
    // be put together in this order.
    esperado.insert(esperado.end(), c.memo.begin(), c.memo.end());
    EXPECT_EQ(tela.memo(), esperado) << tela.textoMemo();
    EXPECT_EQ(gravadas(c.tabela, "05"), c.gravadas);
    const auto linhas = lista();
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), c.legenda + std::string(" 0")), linhas.end());
}

const std::string LinhaNdoc = " - ERRO: CAMPO \"NDOC\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!";

// Type 15 drops the null number, reports the entry as not sent and stores only the 9.00 of the
// blank one. Types 16 and 17 store both the 8.00 and the 9.00 with an empty number and repeat the
// same error line once for each.
INSTANTIATE_TEST_SUITE_P(
    Tipos, GrupoSemEmpenhoTest,
    testing::Values(
        SemEmpenho{"InscricaoRP",
                   15,
                   3,
                   "ADP_CCR_RPNPROCESSADO",
                   "(15)InscricaoRPNaoProcessado",
                   {"(15)INSCRICAORPNAOPROCESSADO - ERRO: LANÇAMENTO SEM NÚMERO DE EMPENHO (NDOC) (UG: 1, CONTA: "
                    "531100000, ANO: 2022, DATA: 10/05/2022) NÃO FOI ENVIADO NO XML!!!",
                    "(15)INSCRICAORPNAOPROCESSADO" + LinhaNdoc},
                   {"6291|7|71||2022|2022-05-10|531100000|0.00|D|0.00|9.00|9.00|D"}},
        SemEmpenho{"Pagamento",
                   16,
                   4,
                   "ADP_CCR_PAGEMPENHO",
                   "(16)PagamentoEmpenho",
                   {"(16)PAGAMENTOEMPENHO" + LinhaNdoc, "(16)PAGAMENTOEMPENHO" + LinhaNdoc},
                   {"6291|7|71||2022|2022-05-10|632200000|0.00|C|8.00|0.00|8.00|C",
                    "6291|7|71||2022|2022-05-10|632200000|0.00|C|9.00|0.00|9.00|C"}},
        SemEmpenho{"CancelamentoRP",
                   17,
                   4,
                   "ADP_CCR_CANCELRP",
                   "(17)CancelamentoRP",
                   {"(17)CANCELAMENTORP" + LinhaNdoc, "(17)CANCELAMENTORP" + LinhaNdoc},
                   {"6291|7|71||2022|2022-05-10|631900000|0.00|C|8.00|0.00|8.00|C",
                    "6291|7|71||2022|2022-05-10|631900000|0.00|C|9.00|0.00|9.00|C"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The run's entity typed with a leading zero is still the entity of the diary's rows (the window's
// request takes the typed code as a number).
TEST_F(EmpenhoTeste, EntidadeComZeroAEsquerdaNaoTornaOsEmpenhosDeOutraEntidade)
{
    // The conversion gives 1 for 01. Were the text with its zero compared with the diary's entity,
    // the commitment would look like another entity's, and the memo and the status 1 below would
    // be different.
    pedido.entidade = StrToIntDef("01", 0);
    lanca(LancamentoDetalhado{.balco = contaDoTipo(15), .debito = "8.00"});
    executaMes(5);
    EXPECT_EQ(tela.memo(), std::vector<std::string>{});
    EXPECT_EQ(gravadas("ADP_CCR_RPNPROCESSADO", "05").size(), 1u);
    EXPECT_EQ(lista().back(), "(15)InscricaoRPNaoProcessado 1");
}

// The check of the commitment's entity, on one movement row of UG 2 read as the storing reads it.
struct Posse {
    // One combination of the run's settings, and whether a commitment of entity 2 must be reported
    // under it.
    const char* nome;
    int entidade;  // 0: none
    int pacote;
    bool porCodigoAudesp;
    bool relata;
};

void PrintTo(const Posse& p, std::ostream* saida) { *saida << p.nome; }

class EntidadeDoEmpenhoTest : public EmpenhoTeste, public testing::WithParamInterface<Posse> {};

// Calls the acceptance hook of type 15 directly on a single row instead of running a whole month,
// so the message can come only from the entity check.
TEST_P(EntidadeDoEmpenhoTest, EmpenhoDeOutraEntidadeSoEhRelatadoNoPacoteIsoladoDeUmaEntidade)
{
    const Posse& p = GetParam();
    TdmMensais& m = mensais();
    // These settings go in before contexto() is called, because the context handed to the builder
    // is made from them.
    pedido.entidade = p.entidade;
    pedido.pacote = p.pacote;
    apurado.porCodigoAudesp = p.porCodigoAudesp;
    ContextoContaCorrente ctx;
    ctx.Mensais = &m;
    ctx.Execucao = contexto();
    contascorrentes::ConstrutorContaCorrente construtor(m, ctx, *contascorrentes::TipoContaCorrentePorNumero(15),
                                                        *contascorrentes::DescritorDoTipo(15));
    // RDB$DATABASE holds exactly one row in Firebird, so selecting constants from it yields one
    // made-up movement without any diary data. Its UG is 2, the value the entity of each case is
    // compared with.
    contascorrentes::LeituraSequencial movimento(
        conexao(),
        "SELECT CAST(2 AS INTEGER) AS UG, CAST(7 AS INTEGER) AS UO, CAST(71 AS INTEGER) AS UE, '123' AS NDOC, "
        "'2021' AS ANO_DOC FROM RDB$DATABASE",
        {});
    // The reader has to be moved to its first row before the hook can read a column from it.
    ASSERT_TRUE(movimento.proxima());
    EXPECT_TRUE(construtor.descritor().ganchos->aceitaMovimento(construtor, movimento))
        << "the row is stored all the same";
    // The message names the entity of the row, 2, and not that of the run, 1.
    EXPECT_EQ(tela.memo(),
              p.relata ? std::vector<std::string>{"ERRO:InscricaoRPNaoProcessado - MÓDULO CONTAS -  CODIGO LOCAL 7  71 "
                                                  " DO EMPENHO DE RESTOS A PAGAR NUMERO 123 DE 2021 NÃO PERTENCE A "
                                                  "ENTIDADE 2 DEFINIDA NA FICHA DE RESTOS A PAGAR EM QUE O EMPENHO "
                                                  "ESTÁ LANÇADO!"}
                       : std::vector<std::string>{});
    // The error mark of the context follows the report, even though the hook has accepted the row.
    EXPECT_EQ(ctx.ErroTag, p.relata);
}

// The first case is the one that reports, and each of the others changes a single setting of it:
// the same entity, another package, grouping by AUDESP code or no entity. Any one of these is
// enough to silence the check.
INSTANTIATE_TEST_SUITE_P(Casos, EntidadeDoEmpenhoTest,
                         testing::Values(Posse{"IsoladoDeOutraEntidade", 1, 0, false, true},
                                         Posse{"MesmaEntidade", 2, 0, false, false},
                                         Posse{"PacoteConjunto", 1, 1, false, false},
                                         Posse{"PorCodigoAudesp", 1, 0, true, false},
                                         Posse{"SemEntidade", 0, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
