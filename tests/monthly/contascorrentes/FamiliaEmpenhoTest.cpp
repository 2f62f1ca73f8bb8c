// The types keyed by the budget entity and the commitment (10, 11, 14 to 17 and the advances 19 to
// 21), through the program's current-account step: what every one of them stores, emits and reports.

#include "EmpenhoTeste.h"

#include <algorithm>

#include "common/Texto.h"
#include "monthly/contascorrentes/TiposContaCorrente.h"

namespace audesp::teste {
namespace {

// Closes a list of consistency findings and is four characters longer than the rulers below, which
// frame the check blocks.
const std::string Asteriscos(101, '*');
const std::string Iguais(97, '=');
const std::string Hifens(97, '-');
// The carriage returns are part of the single memo line that is compared, so they must stay where
// they are.
const std::string Solucao = "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO AUDESP, CLIQUE NO MENU \"LANÇAMENTO FINAL\", \rEM SEGUIDA "
                            "NA OPÇÃO \"AJUSTE DE DETALHAMENTO NO 13º <TODOS>\" \rE EFETUE OS ACERTOS";

struct Tipo {
    // Becomes the end of the test name, so it must be unique and contain letters and digits only.
    const char* nome;
    int tipo;
    int parte;
    // Joined directly into the SQL of the tests, and quoted again in the message about a refused
    // table.
    const char* tabela;
    // The XML element's name may differ from the legend: type 19 emits ConcessaoAdiantamentos but
    // is listed as ConcessaoAdiantamento.
    const char* lista;
    const char* legenda;
    // The stored detail columns and the item's leading elements of commitment %N dated %D.
    const char* detalhes;
    // Holds names with values up to the account, while estrutura holds the names and nesting of
    // the whole item.
    const char* elementos;
    std::vector<std::string> estrutura;
    // How the type names a stored row of commitment %N dated %D in its consistency lines, and the
    // three lines with the row's name as %I.
    const char* identificacao;
    // The amounts 90.00 and 100.00 are those of the consistency test, which alters April's stored
    // balance; the two lines after it depend in the same way on its 50.00 and 20.00.
    const char* diferenca;
    const char* naoEncontrado;
    const char* invertida;
    // Advice added once after the findings; empty for the types that give none. Type 14 is the one
    // that fills it.
    const char* solucao;
    const char* gravacao;
    // The line on an empty DATA_XML of the check of missing details, and the prefixes of the
    // conversion lines of the budget entity (ORGAO, UO, UE) and of the commitment's year and date.
    const char* rotuloData;
    // Used for the entity line, and for the others as well when the two fields below are empty.
    const char* prefixo;
    // Type 20 needs its own text because these lines have two spaces before the hyphen.
    const char* prefixoUnidades;
    // Type 17 needs its own text because its tag is spelt differently in these lines; it is
    // matched as the program writes it.
    const char* prefixoAnoEData;
    // The zero-balance line of commitment %N of year %A with balance %S, the groups ordered by year.
    const char* detalhamento;
    // True puts the 2021 group before the 2022 one in the closing list; false leaves commitment 1
    // before commitment 2.
    bool porAno;
    // The state shown in the file list after the month 13 run that lists unzeroed details: 1 for
    // type 10 and 0 for the others.
    int statusNoEncerramento;
};

// Lets GoogleTest name the type in a failure instead of dumping the bytes of the struct.
void PrintTo(const Tipo& t, std::ostream* saida) { *saida << t.nome; }

// These strings must stay above Tipos: globals in one source file are initialised in order of
// definition, and estruturaCom reads them while that table is being built.
const std::string EntidadeOrcamentaria = "EntidadeOrcamentaria[gen:Orgao gen:UO gen:UE]";
const std::string NumeroEmpenho = "NumeroEmpenho[gen:Numero gen:Ano]";
const std::string Movimento =
    "MovimentoContabil[SaldoInicial NatInicial MovimentoCredito MovimentoDebito SaldoFinal NatFinal]";

// Puts a type's own elements between the shared start and the shared end. For type 10 the result
// is the entity, the commitment number, DataEmissaoReforco, ContaContabil and the movement.
std::vector<std::string> estruturaCom(std::initializer_list<std::string> proprios)
{
    std::vector<std::string> e{EntidadeOrcamentaria, NumeroEmpenho};
    e.insert(e.end(), proprios);
    e.insert(e.end(), {"ContaContabil", Movimento});
    return e;
}

// The date 10/05/2022 is the default dataXml of LancamentoDetalhado, written day first here and
// year first in the stored rows.
const char* const DetalheEmpenho =
    "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: %C; EMPENHO: %N; ANO: %A; ORGÃO.: 6291; UO: 7; UE: 71; DATA: 10/05/2022 "
    "== SALDO: %S";
// The creditor kind appears here as posted, 1, whereas the stored row holds 01. The period 30 and
// the creditor are also defaults of the posting.
const char* const DetalheConcessao =
    "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: %C; EMPENHO: %N; ANO: %A; ORGÃO.: 6291; UO: 7; UE: 71; PERIODO: 30; TIPO "
    "FORNEC: 1; FORNEC.: 12345678000199; DATA: 10/05/2022 == SALDO: %S";
// Differs from the text for type 19 by having no period. Type 20 also stores a creditor, but its
// closing line uses the plain commitment text.
const char* const DetalheDevolucao =
    "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: %C; EMPENHO: %N; ANO: %A; ORGÃO.: 6291; UO: 7; UE: 71; TIPO FORNEC: 1; "
    "FORNEC.: 12345678000199; DATA: 10/05/2022 == SALDO: %S";

// The wording differs between types in accents, spaces and order, and is compared exactly, so one
// row cannot be derived from another. Type 14 writes the commitment straight into its lines and
// leaves identificacao empty; the not-found line of type 21 ends with the row's name and gives no
// balance.
const Tipo Tipos[] = {
    {"Reforco",
     10,
     3,
     "ADP_CCR_REFORCOEMPENHO",
     "ReforcoEmpenho",
     "(10)ReforçoEmpenho",
     "6291|7|71|%N|2022|%D",
     "gen:Orgao=6291 gen:UO=7 gen:UE=71 gen:Numero=%N gen:Ano=2022 DataEmissaoReforco=%D",
     estruturaCom({"DataEmissaoReforco"}),
     "6291, UO: 7, UE: 71, EMPENHO: %N, ANO EMPENHO: 2022, DATA: %D, CONTA CONTABIL: 622130101, ENTIDADE KOVA: 1",
     "REFORCOEMPENHO(10): SALDO DO XML ANTERIOR (90.00) DIFERENTE DO SALDO DO DIÁRIO (100.00) PARA O REFORÇO >= "
     "ORGÃO: %I!",
     "REFORCOEMPENHO(10): REFORÇO >= ORGÃO: %I COM SALDO DE 50.00 E NÃO ENCONTRANDO NO XML ANTERIOR!",
     "REFORCOEMPENHO(10): REFORÇO >= ORGÃO: %I COM SALDO FINAL DE 20.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
     "",
     "REFORÇOEMPENHO(10): ERRO AO GRAVAR A TABELA DE REFORÇO DE EMPENHO (ADP_CCR_REFORCOEMPENHO)!",
     "Data de Emissão",
     "(10)REFORÇOEMPENHO - ERRO: ",
     "",
     "",
     DetalheEmpenho,
     false,
     1},
    {"Anulacao",
     11,
     3,
     "ADP_CCR_ANULACAOEMPENHO",
     "AnulacaoEmpenho",
     "(11)AnulaçãoEmpenho",
     "6291|7|71|%N|2022|%D",
     "gen:Orgao=6291 gen:UO=7 gen:UE=71 gen:Numero=%N gen:Ano=2022 DataEmissaoAnulacao=%D",
     estruturaCom({"DataEmissaoAnulacao"}),
     "6291, UO: 7, UE: 71, EMPENHO: %N, ANO EMPENHO: 2022, DATA: %D, CONTA CONTABIL: 622130102, ENTIDADE KOVA: 1",
     "ANULACAOEMPENHO(11): SALDO DO XML ANTERIOR (90.00) DIFERENTE DO SALDO DO DIÁRIO (100.00) PARA A ANULAÇÃO >= "
     "ORGÃO: %I!",
     "ANULACAOEMPENHO(11): ANULAÇÃO >= ORGÃO: %I COM SALDO DE 50.00 E NÃO ENCONTRANDO NO XML ANTERIOR!",
     "ANULACAOEMPENHO(11): ANULAÇÃO >= ORGÃO: %I COM SALDO FINAL DE 20.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
     "",
     "ANULACAOEMPENHO(11): ERRO AO GRAVAR A TABELA DE ANULAÇÃO DE EMPENHO (ADP_CCR_ANULACAOEMPENHO)!",
     "Data de Emissão",
     "(11)ANULAÇÃOEMPENHO - ERRO: ",
     "",
     "",
     DetalheEmpenho,
     false,
     0},
    {"Vencimento",
     14,
     3,
     "ADP_CCR_VENCIMENTOEMPENHO",
     "VencimentoEmpenho",
     "(14)VencimentoEmpenho",
     "6291|7|71|%N|2022|%D",
     "gen:Orgao=6291 gen:UO=7 gen:UE=71 gen:Numero=%N gen:Ano=2022 DataVencimento=%D",
     estruturaCom({"DataVencimento"}),
     "",
     "VENCIMENTOEMPENHO (14): SALDO DO XML ANTERIOR (90.00) DIFERENTE DO SALDO DO DIÁRIO (100.00) >= EMPENHO N.º "
     "%N/2022 VENCIMENTO %D!",
     "VENCIMENTOEMPENHO (14): VENCIMENTO DO EMPENHO N.º %N/2022 ORGÃO:6291 UO:7 UE:71 VENCIMENTO %D COM SALDO: 50.00 E "
     "NÃO ENCONTRANDO NO XML ANTERIOR!",
     "VENCIMENTOEMPENHO (14): VENCIMENTO DO EMPENHO N.º %N/2022 CONTA CONTÁBIL: 631100000 ORGÃO:6291 UO:7 UE:71 "
     "VENCIMENTO %D COM SALDO FINAL DE 20.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
     "ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO ROTINA > VERIFICAÇÃO E AJUSTE DE SALDOS <VENCIMENTO "
     "DE EMPENHO>\" E EFETUE OS DEVIDOS ACERTOS",
     "VENCIMENTOEMPENHO (14): ERRO AO GRAVAR A TABELA DE VENCIMENTO DE EMPENHO (ADP_CCR_VENCIMENTOEMPENHO)!",
     "Data de Vencimento",
     "(14)VENCIMENTOEMPENHO - ERRO: ",
     "",
     "",
     DetalheEmpenho,
     true,
     0},
    {"InscricaoRP",
     15,
     3,
     "ADP_CCR_RPNPROCESSADO",
     "InscricaoRPNaoProcessado",
     "(15)InscricaoRPNaoProcessado",
     "6291|7|71|%N|2022|%D",
     "gen:Orgao=6291 gen:UO=7 gen:UE=71 gen:Numero=%N gen:Ano=2022 DataInscricao=%D",
     estruturaCom({"DataInscricao"}),
     "%N/2022, ORGAO: 6291, UO: 7, UE: 71, DATA DE INSCRIÇÃO: %D, CONTA CONTABIL: 531100000, ENTIDADE KOVA: 1",
     "INSCRICAORPNAOPROCESSADO(15): SALDO DO XML ANTERIOR (90.00) DIFERENTE DO SALDO DO DIÁRIO (100.00) PARA O "
     "EMPENHO DE RESTOS >= NUMERO: %I!",
     "INSCRICAORPNAOPROCESSADO(15): EMPENHO DE RESTOS >= NUMERO: %I COM SALDO DE 50.00 E NÃO ENCONTRANDO NO XML "
     "ANTERIOR!",
     "INSCRICAORPNAOPROCESSADO(15): EMPENHO DE RESTOS >= NUMERO: %I COM SALDO FINAL DE 20.00 INVERTIDO EM RELAÇÃO A "
     "SUA NATUREZA!",
     "",
     "INSCRICAORPNAOPROCESSADO(15): ERRO AO GRAVAR A TABELA DE INSCRIÇÃO DE RESTOS À PAGAR NÃO PROCESSADOS "
     "(ADP_CCR_RPNPROCESSADO)!",
     "Data de Inscrição",
     "(15)INSCRICAORPNAOPROCESSADO - ERRO: ",
     "",
     "",
     DetalheEmpenho,
     true,
     0},
    {"Pagamento",
     16,
     4,
     "ADP_CCR_PAGEMPENHO",
     "PagamentoEmpenho",
     "(16)PagamentoEmpenho",
     "6291|7|71|%N|2022|%D",
     "gen:Orgao=6291 gen:UO=7 gen:UE=71 gen:Numero=%N gen:Ano=2022 DataPagamento=%D",
     estruturaCom({"DataPagamento"}),
     "%N/2022, ORGÃO: 6291, UO: 7, UE: 71, DATA DE PAGAMENTO: %D, CONTA CONTABIL: 632200000, ENTIDADE KOVA: 1",
     "PAGAMENTOEMPENHO(16): SALDO DO XML ANTERIOR (90.00) DIFERENTE DO SALDO DO DIÁRIO (100.00) PARA O EMPENHO >= "
     "NUMERO: %I!",
     "PAGAMENTOEMPENHO(16): EMPENHO >= NUMERO: %I COM SALDO DE 50.00 E NÃO ENCONTRANDO NO XML ANTERIOR!",
     "PAGAMENTOEMPENHO(16): EMPENHO >= NUMERO: %I COM SALDO FINAL DE 20.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
     "",
     "PAGAMENTOEMPENHO(16): ERRO AO GRAVAR A TABELA DE PAGAMENTO DE EMPENHO (ADP_CCR_PAGEMPENHO)!",
     "Data de Pagamento",
     "(16)PAGAMENTOEMPENHO - ERRO: ",
     "",
     "",
     DetalheEmpenho,
     true,
     0},
    {"CancelamentoRP",
     17,
     4,
     "ADP_CCR_CANCELRP",
     "CancelamentoRP",
     "(17)CancelamentoRP",
     "6291|7|71|%N|2022|%D",
     "gen:Orgao=6291 gen:UO=7 gen:UE=71 gen:Numero=%N gen:Ano=2022 DataCancelamento=%D",
     estruturaCom({"DataCancelamento"}),
     "%N/2022, ORGÃO: 6291, UO: 7, UE: 71, DATA DE CANCELAMENTO: %D, CONTA CONTABIL: 631900000, ENTIDADE KOVA: 1",
     "CANCELAMENTORP(17): SALDO DO XML ANTERIOR (90.00) DIFERENTE DO SALDO DO DIÁRIO (100.00) PARA O EMPENHO >= "
     "NUMERO: %I!",
     "CANCELAMENTORP(17): EMPENHO >= NUMERO: %I COM SALDO DE 50.00 E NÃO ENCONTRANDO NO XML ANTERIOR!",
     "CANCELAMENTORP(17): EMPENHO >= NUMERO: %I COM SALDO FINAL DE 20.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
     "",
     "CANCELAMENTORP(17): ERRO AO GRAVAR A TABELA DE CANCELAMENTO DE RESTOS À PAGAR (ADP_CCR_CANCELRP)!",
     "Data de Cancelamento",
     "(17)CANCELAMENTORP - ERRO: ",
     "",
     "(17)CANCELAMENTORR - ERRO: ",
     DetalheEmpenho,
     true,
     0},
    {"ConcessaoAdiantamento",
     19,
     5,
     "ADP_CCR_CONCADIANTAMENTO",
     "ConcessaoAdiantamentos",
     "(19)ConcessaoAdiantamento",
     "6291|7|71|%N|2022|30|%D|12345678000199|01",
     "gen:Orgao=6291 gen:UO=7 gen:UE=71 gen:Numero=%N gen:Ano=2022 PeriodoAplicacao=30 DataPagamento=%D "
     "gen:CNPJ=12345678000199",
     estruturaCom({"PeriodoAplicacao", "DataPagamento", "Credor[gen:CNPJ]"}),
     "%N/2022, ORGÃO: 6291, UO: 7, UE: 71, DATA DE PAGAMENTO: %D, PERÍODO DE APLICAÇÃO: 30, TIPO DE CREDOR: 01, "
     "NUMERO CREDOR: 12345678000199, CONTA CONTABIL: 113110100, ENTIDADE KOVA: 1",
     "CONCESSAOADIANTAMENTO(19): SALDO DO XML ANTERIOR (90.00) DIFERENTE DO SALDO DO DIÁRIO (100.00) PARA O EMPENHO "
     ">= NUMERO: %I!",
     "CONCESSAOADIANTAMENTO(19): EMPENHO >= NUMERO: %I COM SALDO DE 50.00 E NÃO ENCONTRANDO NO XML ANTERIOR!",
     "CONCESSAOADIANTAMENTO(19): EMPENHO >= NUMERO: %I COM SALDO FINAL DE 20.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
     "",
     "CONCESSAOADIANTAMENTO(19): ERRO AO GRAVAR A TABELA DE CONCESSÃO DE ADIANTAMENTO (ADP_CCR_CONCADIANTAMENTO)!",
     "Data da Concessão",
     "(19)CONCESSÃOADIANTAMENTO - ERRO: ",
     "",
     "",
     DetalheConcessao,
     false,
     0},
    {"UtilizadoAdiantamento",
     20,
     5,
     "ADP_CCR_UTILADIANTAMENTO",
     "UtilizadoAdiantamentos",
     "(20)UtilizadoAdiantamento",
     "6291|7|71|%N|2022|%D|01|12345678000199",
     "gen:Orgao=6291 gen:UO=7 gen:UE=71 gen:Numero=%N gen:Ano=2022 DataPrestacaoContas=%D gen:CNPJ=12345678000199",
     estruturaCom({"DataPrestacaoContas", "Credor[gen:CNPJ]"}),
     "%N/2022, ORGÃO: 6291, UO: 7, UE: 71, DATA DA PRESTAÇÃO: %D, TIPO DE CREDOR: 01, NUMERO CREDOR: 12345678000199, "
     "CONTA CONTABIL: 113110200, ENTIDADE KOVA: 1",
     "ADIANTAMENTOUTILIZADO(20): SALDO DO XML ANTERIOR (90.00) DIFERENTE DO SALDO DO DIÁRIO (100.00) PARA O EMPENHO "
     ">= NUMERO: %I!",
     "ADIANTAMENTOUTILIZADO(20): EMPENHO >= NUMERO: %I COM SALDO DE 50.00 E NÃO ENCONTRANDO NO XML ANTERIOR!",
     "ADIANTAMENTOUTILIZADO(20): EMPENHO >= NUMERO: %I COM SALDO FINAL DE 20.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
     "",
     "ADIANTAMENTOUTILIZADO(20): ERRO AO GRAVAR A TABELA DE ADIANTAMENTO UTILIZADO (ADP_CCR_UTILADIANTAMENTO)!",
     "Data da Prestação",
     "(20)ADIANTAMENTOUTILIZADO - ERRO: ",
     "(20)ADIANTAMENTOUTILIZADO  - ERRO: ",
     "",
     DetalheEmpenho,
     false,
     0},
    {"DevolucaoAdiantamento",
     21,
     5,
     "ADP_CCR_DEVOLADIANTAMENTO",
     "DevolucaoAdiantamentos",
     "(21)DevolucaoAdiantamentos",
     "6291|7|71|%N|2022|%D|01|12345678000199",
     "gen:Orgao=6291 gen:UO=7 gen:UE=71 gen:Numero=%N gen:Ano=2022 DataDevolucao=%D gen:CNPJ=12345678000199",
     estruturaCom({"DataDevolucao", "Credor[gen:CNPJ]"}),
     "%N/2022, ORGÃO: 6291, UO: 7, UE: 71, DATA DA DEVOLUÇÃO: %D, TIPO DE CREDOR: 01, NUMERO CREDOR: 12345678000199, "
     "CONTA CONTABIL: 113110300, ENTIDADE KOVA: 1",
     "DEVOLUCAOADIANTAMENTOS(21): SALDO DO XML ANTERIOR (90.00) DIFERENTE DO SALDO DO DIÁRIO (100.00) PARA O EMPENHO "
     ">= NUMERO: %I!",
     "DEVOLUCAOADIANTAMENTOS(21): EMPENHO >= NUMERO: %I",
     "DEVOLUCAOADIANTAMENTOS(21): AGRUPAMENTO (NÚMERO DO EMPENHO : %I COM SALDO FINAL DE 20.00 INVERTIDO EM RELAÇÃO "
     "A SUA NATUREZA!",
     "",
     "DEVOLUCAOADIANTAMENTOS(21): ERRO AO GRAVAR A TABELA DE DEVOLUÇÃO DE ADIANTAMENTOS (ADP_CCR_DEVOLADIANTAMENTO)!",
     "Data da Devolução",
     "(21)DEVOLUÇÃOADIANTAMENTOS - ERRO: ",
     "",
     "",
     DetalheDevolucao,
     false,
     0},
};

// A text of the table with the commitment and its date in place.
std::string com(std::string_view modelo, const std::string& numero, const std::string& data)
{
    return SubstituiTodos(SubstituiTodos(modelo, "%N", numero), "%D", data);
}

class FamiliaEmpenhoTest : public EmpenhoTeste, public testing::WithParamInterface<Tipo> {
protected:
    void SetUp() override
    {
        // The base ticks part 3, so the type's own part has to be ticked after it.
        EmpenhoTeste::SetUp();
        parte(GetParam().parte);
        // The nature comes from the same table that created the account, which keeps the postings
        // and the expected balances in agreement with the chart.
        for (const ContaDoTipo& c : ContasDosTipos)
            if (c.tipo == GetParam().tipo) natureza_ = c.natureza;
    }

    // An amount posted in the account's own nature (credit for a credit account), or against it.
    void lancaNaNatureza(int mes, int dia, const char* numero, const Date& data, const char* valor, bool contra = false)
    {
        // Comparing the two flags with != flips the side when contra is true. A credit account
        // gets a credit normally and a debit against; a debit account gets a debit normally and a
        // credit against.
        const bool credito = (natureza_ == "C") != contra;
        // The month and day date the posting and decide its period, while data is the commitment's
        // own date and is part of the grouping. A May posting may therefore carry an April date
        // and join April's group.
        lanca(LancamentoDetalhado{.data = Date(2022, mes, dia),
                                  .balco = contaDoTipo(GetParam().tipo),
                                  .debito = credito ? "0" : valor,
                                  .credito = credito ? valor : "0",
                                  .ndoc = std::string(numero),
                                  .dataXml = data});
    }

    // The type's file-list row of the last run.
    std::string linhaDaLista() const
    {
        const auto linhas = lista();
        // Rows from earlier runs may still be in the list, so the search goes from the end and
        // returns the newest. The space after the legend makes the match stop at the full name,
        // with the state after it.
        for (auto l = linhas.rbegin(); l != linhas.rend(); ++l)
            if (l->rfind(GetParam().legenda + std::string(" "), 0) == 0) return *l;
        return "sem linha";
    }

    // The balances of a stored row in the account's nature: opening, movement in and against it, final.
    std::string saldos(const char* inicial, const char* na, const char* contra, const char* final) const
    {
        // The credit column always comes before the debit column. With 100.00, 30.00, 10.00 and
        // 120.00, a credit account gives "100.00|C|30.00|10.00|120.00|C" and a debit account
        // "100.00|D|10.00|30.00|120.00|D".
        const bool credora = natureza_ == "C";
        return std::string(inicial) + "|" + natureza_ + "|" + (credora ? na : contra) + "|" + (credora ? contra : na) +
               "|" + final + "|" + natureza_;
    }

    // Either "C" or "D", set in SetUp; the posting and balance helpers depend on it.
    std::string natureza_;
};

// Commitment 7 opens May at 100.00, moves 30.00 in its nature and 10.00 against it, and ends at
// 120.00. Commitment 8 starts in May and makes a second row.
TEST_P(FamiliaEmpenhoTest, GuardaOsAgrupamentosDoMesEEmiteUmItemPorLinhaNaOrdemDoEsquema)
{
    const Tipo& t = GetParam();
    const std::string conta = contaDoTipo(t.tipo);
    lancaNaNatureza(4, 20, "7", Date(2022, 4, 5), "100.00");
    lancaNaNatureza(5, 3, "7", Date(2022, 4, 5), "30.00");
    lancaNaNatureza(5, 4, "7", Date(2022, 4, 5), "10.00", true);
    lancaNaNatureza(5, 6, "8", Date(2022, 5, 5), "5.00");
    // April has to run first, because its stored rows are what May's opening balances are checked
    // against; without them the opening of 100.00 would be reported.
    executaMes(4);
    executaMes(5);

    EXPECT_EQ(gravadas(t.tabela, "05"),
              (std::vector<std::string>{
                  com(t.detalhes, "7", "2022-04-05") + "|" + conta + "|" + saldos("100.00", "30.00", "10.00", "120.00"),
                  com(t.detalhes, "8", "2022-05-05") + "|" + conta + "|" + saldos("0.00", "5.00", "0.00", "5.00")}))
        << "postings equal in every detail are summed; another date is another row";
    EXPECT_EQ(tela.memo(), std::vector<std::string>{}) << "April holds the opening balance of May";
    EXPECT_EQ(linhaDaLista(), t.legenda + std::string(" 1"));

    LeituraXml xml(documentoDaParte());
    const auto lidos = itens(xml, t.lista);
    // An ASSERT, because the lines below index both items and must not run when one is missing.
    ASSERT_EQ(lidos.size(), 2u);
    EXPECT_EQ(estrutura(lidos[0]), t.estrutura);
    const bool credora = natureza_ == "C";
    // The XML names the movements by side, not by nature, so 30.00 is the credit on a credit
    // account and the debit on a debit account.
    EXPECT_EQ(valores(lidos[0]), com(t.elementos, "7", "2022-04-05") + " ContaContabil=" + conta +
                                     " SaldoInicial=100.00 NatInicial=" + natureza_ +
                                     " MovimentoCredito=" + (credora ? "30.00" : "10.00") + " MovimentoDebito=" +
                                     (credora ? "10.00" : "30.00") + " SaldoFinal=120.00 NatFinal=" + natureza_);
    // Compares just the leading elements; the balances of this commitment were already checked in
    // the stored rows.
    EXPECT_EQ(valores(lidos[1]).substr(0, com(t.elementos, "8", "2022-05-05").size()),
              com(t.elementos, "8", "2022-05-05"));
}

// Three commitments bring out one finding each: 7 differs from April's stored balance, 8 ends on
// the wrong side, and 9 has an opening balance but no April row.
TEST_P(FamiliaEmpenhoTest, ApontaSaldoDiferenteDoMesAnteriorSaldoSemMesAnteriorENaturezaInvertida)
{
    const Tipo& t = GetParam();
    lancaNaNatureza(4, 20, "7", Date(2022, 4, 5), "100.00");
    lancaNaNatureza(4, 21, "9", Date(2022, 4, 6), "50.00");
    executaMes(4);
    // The diary still gives 100.00 as May's opening for commitment 7, so the stored 90.00 produces
    // the difference.
    conexao().execute("UPDATE " + std::string(t.tabela) +
                      " SET SALDOFINAL = 90 WHERE MES = '04' AND NUMEROEMPENHO = '7'");
    // Commitment 9 keeps its April posting, and so its opening of 50.00, but loses the stored row
    // that would explain it.
    conexao().execute("DELETE FROM " + std::string(t.tabela) + " WHERE MES = '04' AND NUMEROEMPENHO = '9'");
    lancaNaNatureza(5, 3, "7", Date(2022, 4, 5), "1.00");
    // With no opening balance, 20.00 against the nature leaves the final balance inverted. As the
    // opening is zero, no line about the earlier month is expected.
    lancaNaNatureza(5, 3, "8", Date(2022, 5, 5), "20.00", true);
    lancaNaNatureza(5, 3, "9", Date(2022, 4, 6), "1.00");
    // Keeps lines from April's run out of the comparison.
    tela.limpaMemo();
    executaMes(5);

    const auto linha = [&](const char* modelo, const char* numero, const char* data) {
        // The row's name goes in first, so that its own %N and %D are filled by com afterwards.
        return com(SubstituiTodos(modelo, "%I", t.identificacao), numero, data);
    };
    // The findings follow the commitments 7, 8 and 9 and are not grouped by kind, so the inverted
    // line stands between the other two.
    std::vector<std::string> esperadas{linha(t.diferenca, "7", "2022-04-05"), linha(t.invertida, "8", "2022-05-05"),
                                       linha(t.naoEncontrado, "9", "2022-04-06")};
    // The advice comes once, after all the findings and before the asterisks.
    if (*t.solucao) esperadas.push_back(t.solucao);
    esperadas.insert(esperadas.end(), {Asteriscos, "", ""});
    EXPECT_EQ(tela.memo(), esperadas);
    EXPECT_EQ(linhaDaLista(), t.legenda + std::string(" 0"));
    EXPECT_EQ(gravadas(t.tabela, "05").size(), 3u) << "every finding is stored and emitted";
}

// A first run stores the month normally, then a trigger makes the table refuse inserts and the
// month is run again. The second run must report the refusal and leave the first result in place.
TEST_P(FamiliaEmpenhoTest, GravacaoRecusadaDesfazOMesComAMensagemDoTipo)
{
    const Tipo& t = GetParam();
    lancaNaNatureza(5, 3, "7", Date(2022, 5, 5), "10.00");
    executaMes(5);
    ASSERT_EQ(gravadas(t.tabela, "05").size(), 1u);
    // The exception has to exist before the trigger that raises it can be created.
    conexao().execute("CREATE EXCEPTION E_RECUSA_TESTE 'linha recusada pelo teste'");
    // Blocks inserts alone, so the run can still read or delete rows of the table before it meets
    // the refusal.
    conexao().execute("CREATE TRIGGER RECUSA_TESTE FOR " + std::string(t.tabela) +
                      " ACTIVE BEFORE INSERT POSITION 10 AS BEGIN EXCEPTION E_RECUSA_TESTE; END");
    // Gives the second run two rows to store, which shows that it goes on to the second after the
    // first is refused.
    lancaNaNatureza(5, 4, "8", Date(2022, 5, 6), "1.00");
    executaMes(5);

    // Each refused row is a line of the run (the month's two rows), then the kind's own lines.
    const std::string recusada = "ERRO: linha recusada pelo teste";
    EXPECT_EQ(tela.memo(), (std::vector<std::string>{recusada, recusada, t.gravacao,
                                                     t.legenda +
                                                         std::string(": NENHUM ITEM FOI INCLUÍDO NO "
                                                                     "ARQUIVO, POIS A GRAVAÇÃO DA "
                                                                     "TABELA ") +
                                                         t.tabela + " FOI RECUSADA!"}));
    EXPECT_EQ(linhaDaLista(), t.legenda + std::string(" 0"));
    // One row, not zero or two: whatever the second run had changed in the month was undone.
    EXPECT_EQ(gravadas(t.tabela, "05").size(), 1u) << "the month stored before stays as it was";
}

// Year, date and budget codes are missing, but the commitment number keeps its default of 123, so
// no line about NDOC is expected.
TEST_P(FamiliaEmpenhoTest, DetalhesVaziosSaoApontadosNaVerificacaoENaGravacaoEALinhaEhGravada)
{
    const Tipo& t = GetParam();
    // Removes the organ's code; the unknown location in the posting below removes the UO and the
    // UE.
    conexao().execute("UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 1");
    // 999999 matches no organ or unit created in EmpenhoTeste::SetUp. The amount goes on the
    // account's own side, so no inverted balance adds a line to the memo.
    lanca(LancamentoDetalhado{.balco = contaDoTipo(t.tipo),
                              .debito = natureza_ == "D" ? "3.00" : "0",
                              .credito = natureza_ == "C" ? "3.00" : "0",
                              .anoDoc = std::nullopt,
                              .dataXml = std::nullopt,
                              .codlo = std::string("999999")});
    executaMes(5);

    // Read from the program's own type table, so this test shows that the tag is used, not that
    // its text is right.
    const std::string tag(contascorrentes::TipoContaCorrentePorNumero(t.tipo)->marcaErro);
    const std::string p = t.prefixo;
    // An empty special prefix falls back to the general one; type 20 differs here and type 17 in
    // the line below.
    const std::string unidades = *t.prefixoUnidades ? t.prefixoUnidades : t.prefixo;
    const std::string anoEData = *t.prefixoAnoEData ? t.prefixoAnoEData : t.prefixo;
    // The check block names the date before the year, whereas the conversion lines name the year
    // before the date.
    EXPECT_EQ(
        tela.memo(),
        (std::vector<std::string>{
            Iguais, "ERRO TAG: " + tag, "", "",
            "TIPO DE LANÇAMENTO: LANÇAMENTO DE ROTINA MENSAL -- EVENTO: 1.01.01 -- GRUPO: 1 -- CONTROLE: " +
                texto("SELECT SEQUENCIA FROM CONDIA_TCE"),
            "HISTÓRICO: LANÇAMENTO DE TESTE", Hifens, "**Campo Orgão (UG) não pode ser vazio",
            "**Campo Unidade Orçamentária (UO) não pode ser vazio", "**Campo Unidade Executora (UE) não pode ser vazio",
            "**Campo " + std::string(t.rotuloData) + " (DATA_XML) não pode ser vazio",
            "**Campo Ano do Empenho (ANO_DOC) não pode ser vazio", Iguais,
            p + "CAMPO \"COD. AUDESP\" DA ENTIDADE 1 NÃO INFORMADO NAS CLASSIFICAÇÕES INICIAIS!!!",
            unidades + "CAMPO \"COD. AUDESP\" DA UNIDADE ORÇAMENTÁRIA NÃO INFORMADO NAS CLASSIFICAÇÕES INICIAIS!!!",
            unidades + "CAMPO \"COD. AUDESP\" DA UNIDADE EXECUTORA NÃO INFORMADO NAS CLASSIFICAÇÕES INICIAIS!!!",
            anoEData + "CAMPO \"ANO_DOC\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!",
            anoEData + "CAMPO \"DATA_XML\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!"}))
        << tela.textoMemo();
    EXPECT_EQ(gravadas(t.tabela, "05").size(), 1u) << "a row with empty details is stored all the same";
    EXPECT_EQ(linhaDaLista(), t.legenda + std::string(" 0"));
    LeituraXml xml(documentoDaParte());
    const auto lidos = itens(xml, t.lista);
    ASSERT_EQ(lidos.size(), 1u);
    // A missing code is emitted as 0 and a missing year as an empty value. The final space ends
    // the year, so "gen:Ano=2022" would not match.
    const std::string entidadeVazia = "gen:Orgao=0 gen:UO=0 gen:UE=0 gen:Numero=123 gen:Ano= ";
    EXPECT_EQ(valores(lidos[0]).substr(0, entidadeVazia.size()), entidadeVazia);
}

// A debit of 50.00 on 1/2022 and a credit of 50.00 on 2/2021 leave the account at zero while both
// details remain open, which is the case that month 13 lists.
TEST_P(FamiliaEmpenhoTest, NoEncerramentoListaOsDetalhesNaoZeradosDeContaZerada)
{
    const Tipo& t = GetParam();
    const std::string conta = contaDoTipo(t.tipo);
    lanca(LancamentoDetalhado{.balco = conta, .debito = "50.00", .ndoc = std::string("1")});
    lanca(LancamentoDetalhado{
        .balco = conta, .credito = "50.00", .ndoc = std::string("2"), .anoDoc = std::string("2021")});
    // The posting with IE 34 gives the closing its date. It goes to an account outside the type,
    // so the zero balance under test is not disturbed.
    lanca(Lancamento{.ie = 34, .data = Date(2022, 12, 31), .balco = "999999999", .debito = "1.00"});
    executaMes(13);

    const auto linha = [&](const char* numero, const char* ano, const char* saldo) {
        // The date passed is empty because these templates have none to fill; %C stays in the text
        // and is replaced when the expected memo is built.
        return SubstituiTodos(SubstituiTodos(com(t.detalhamento, numero, ""), "%A", ano), "%S", saldo);
    };
    const std::string primeiro = linha("1", "2022", "50");
    // Balances are debit minus credit whatever the account's nature, so the credit shows as -50,
    // and they have no decimals here.
    const std::string segundo = linha("2", "2021", "-50");
    const std::string tag(contascorrentes::TipoContaCorrentePorNumero(t.tipo)->marcaErro);
    // In this block the tag line ends with a space, unlike the tag line of the check of missing
    // details. Types with porAno list 2021 first, which puts commitment 2 before commitment 1.
    EXPECT_EQ(tela.memo(), (std::vector<std::string>{
                               "", Iguais, "ERRO TAG: " + tag + " ", "OBS: OS DETALHAMENTOS ABAIXO DEVEM SER ZERADOS ",
                               "", SubstituiTodos(t.porAno ? segundo : primeiro, "%C", conta),
                               SubstituiTodos(t.porAno ? primeiro : segundo, "%C", conta), "", Solucao, Iguais, ""}));
    EXPECT_EQ(linhaDaLista(), t.legenda + std::string(" ") + std::to_string(t.statusNoEncerramento));
}

// Runs each test once per row of Tipos and names it after the type, for example with the ending
// /Reforco.
INSTANTIATE_TEST_SUITE_P(Tipos, FamiliaEmpenhoTest, testing::ValuesIn(Tipos),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
