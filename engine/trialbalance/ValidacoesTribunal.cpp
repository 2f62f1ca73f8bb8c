#include "trialbalance/ValidacoesTribunal.h"

#include <string>

#include "common/Texto.h"
#include "data/Valores.h"
#include "trialbalance/ComparacoesBalancete.h"
#include "trialbalance/RotinasDiario.h"

namespace audesp {

namespace {

// --- the shared texts ---

constexpr const char* MovimentoCreditoAno =
    "O MOVIMENTO DE CREDITO DAS SEGUINTES CONTAS DEVE ZER ZERO DE JANEIRO A DEZEMBRO";
constexpr const char* MovimentoDebitoAno =
    "O MOVIMENTO DE DEBITO DAS SEGUINTES CONTAS DEVE ZER ZERO DE JANEIRO A DEZEMBRO";
constexpr const char* SaldoNaoZeroJaneiro = "O SALDO FINAL DAS SEGUINTES CONTAS NÃO PODE SER ZERO NO MES DE JANEIRO";
constexpr const char* SolucaoRazao =
    "SOLUÇÃO: IMPRIMA O RAZÃO DE CADA UMA DAS CONTAS E VERIFIQUE SE A CONTA POSSUÍ SALDO INICIAL E SE OS SEUS "
    "LANÇAMENTOS ESTÃO CORRETOS!";
constexpr const char* CabecalhoImpeditivo = "****************************** (IMPEDITIVO) ****************************";
constexpr const char* CamposInvertidos = "SELECT A.SALDO_INICIAL,A.CREDI,A.DEBIT,A.SALDO_FINAL,B.D_C,A.BALCO,B.TITCO "
                                         "FROM CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE ";
constexpr const char* SaldoContrarioANatureza = "AND ((B.D_C='C' AND SALDO_FINAL>0) OR (B.D_C='D' AND SALDO_FINAL<0)) ";

bool meses1a12(const ContextoRegras& c) { return c.mes() >= 1 && c.mes() <= 12; }

ListaDeContas grupo(std::string_view codigos, bool comAspas)
{
    if (codigos.empty()) return {};
    if (!comAspas) return ListaDeContas::Nua(codigos);
    const std::string lista = ListaDeCodigos(codigos);
    return {lista, lista};
}

// The detail line of an account with inverted balance.
std::string linhaInvertida(const db::QueryResult& r, const std::vector<db::Value>& linha)
{
    return "->CONTA \"" + data::textoDe(Coluna(r, linha, "BALCO")) + "-" + data::textoDe(Coluna(r, linha, "TITCO")) +
           "\" NATUREZA ->" + data::textoDe(Coluna(r, linha, "D_C")) +
           " SALDO FINAL:" + Formata(Valor(Coluna(r, linha, "SALDO_FINAL")));
}

// --- the declarations, in the court's order ---

const std::vector<RegraDeclarada> RegrasMovimentos = {
    RegraValor{[](const ContextoRegras& c) { return meses1a12(c) && c.mcasp() && c.exercicio() > 2014; },
               "522920101,522920102", "CREDITO", "************ VALIDAÇÃO: 47.4.6 (IMPEDITIVO) **************",
               MovimentoCreditoAno},
    RegraValor{[](const ContextoRegras& c) { return meses1a12(c) && c.mcasp() && c.exercicio() > 2014; }, "522920103",
               "DEBITO", "************ VALIDAÇÃO: 47.4.7 (IMPEDITIVO) **************", MovimentoDebitoAno},
    RegraValor{[](const ContextoRegras& c) { return meses1a12(c) && c.mcasp() && c.exercicio() <= 2014; },
               "522910100,522910200", "CREDITO", "************ VALIDAÇÃO: 47.4.6 (IMPEDITIVO) **************",
               MovimentoCreditoAno},
    RegraValor{[](const ContextoRegras& c) { return meses1a12(c) && c.mcasp() && c.exercicio() <= 2014; }, "522910900",
               "DEBITO", "************ VALIDAÇÃO: 47.4.7 (IMPEDITIVO) **************", MovimentoDebitoAno},
    RegraValor{[](const ContextoRegras& c) { return c.mes() >= 2 && c.mes() <= 12 && c.exercicio() > 2011; },
               "531700000,532700000", "CREDITO", "************ VALIDAÇÃO: 47.4.14 (IMPEDITIVO) **************",
               MovimentoCreditoAno},
    RegraValor{[](const ContextoRegras& c) { return c.mes() == 1; }, "531700000,532700000", "SALDO_FINAL",
               "************ VALIDAÇÃO: 47.4.12 (IMPEDITIVO) **************",
               "O SALDO FINAL DAS SEGUINTES CONTAS DEVE ZER ZERO NO MES DE JANEIRO"},
    RegraValor{[](const ContextoRegras& c) { return c.mes() >= 1 && c.mes() <= 11 && c.SP(); }, "531700000,532700000",
               "DEBITO", "************ VALIDAÇÃO: 47.4.13 (IMPEDITIVO) **************", MovimentoDebitoAno},
    RegraValor{[](const ContextoRegras& c) { return c.mes() >= 1 && c.mes() <= 11 && !c.SP(); }, "531700000,532700000",
               "DEBITO", "************ VALIDAÇÃO: 47.4.13 (INDICATIVO) **************", MovimentoDebitoAno},
    RegraValor{[](const ContextoRegras& c) { return c.mes() >= 2 && c.mes() <= 14; }, "531700000,532700000", "CREDITO",
               "************ VALIDAÇÃO: 47.4.14 (IMPEDITIVO) **************",
               "O MOVIMENTO DE CREDITO DAS SEGUINTES CONTAS DEVE ZER ZERO DE FEVEREIRO AO 14º"},
};

const std::vector<RegraDeclarada> RegrasCorrespondentes = {
    RegraGrupos{[](const ContextoRegras& c) { return c.mcasp() && c.exercicio() <= 2017 && c.mes() == 1; },
                "892110000,892210000", "", "111000000", "",
                "************ VALIDAÇÃO: 47.4.23 (INDICATIVO) **************", true, "SALDO_INICIAL", "SALDO_INICIAL"},
    RegraGrupos{[](const ContextoRegras& c) { return c.mcasp() && c.exercicio() <= 2017 && c.mes() != 1; },
                "892110000,892210000", "", "111000000", "",
                "************ VALIDAÇÃO: 47.4.23 (IMPEDITIVO) **************", true, "SALDO_INICIAL", "SALDO_INICIAL"},
    RegraGrupos{[](const ContextoRegras& c) { return c.mcasp() && c.exercicio() <= 2017; }, "892110000,892210000", "",
                "111000000", "", "************ VALIDAÇÃO: 47.4.24 (IMPEDITIVO) **************", true},
    RegraIdenticos{[](const ContextoRegras& c) { return c.mcasp() && c.exercicio() <= 2021; }, "522100000,822110100",
                   "47.4.26 (IMPEDITIVO)"},
    RegraIdenticos{[](const ContextoRegras& c) { return c.mcasp() && c.exercicio() > 2014; }, "522920000,822110104",
                   "47.4.28 (IMPEDITIVO)"},
    RegraIdenticos{[](const ContextoRegras& c) { return c.mcasp() && c.exercicio() <= 2014; }, "522910000,822110104",
                   "47.4.28 (IMPEDITIVO)"},
    RegraIdenticos{[](const ContextoRegras& c) { return c.mcasp() && c.exercicio() < 2018; }, "630000000,891200000",
                   "47.4.30 (IMPEDITIVO)"},
    RegraIdenticos{[](const ContextoRegras& c) { return c.mcasp() && c.exercicio() < 2018; }, "631900000,891220400",
                   "47.4.32 (IMPEDITIVO)"},
    RegraIdenticos{[](const ContextoRegras& c) { return c.mcasp() && c.exercicio() < 2018; }, "632900000,891210300",
                   "47.4.34 (IMPEDITIVO)"},
    RegraIdenticos{[](const ContextoRegras& c) { return c.mcasp() && c.exercicio() >= 2018; }, "630000000,896200000",
                   "47.4.30 (IMPEDITIVO)"},
    RegraIdenticos{[](const ContextoRegras& c) { return c.mcasp() && c.exercicio() >= 2018; }, "631900000,896220400",
                   "47.4.32a (IMPEDITIVO)"},
    RegraIdenticos{[](const ContextoRegras& c) { return c.mcasp() && c.exercicio() >= 2018; }, "632900000,896210300",
                   "47.4.34a (IMPEDITIVO)"},
    RegraIdenticos{[](const ContextoRegras& c) { return c.mcasp() && c.exercicio() > 2022; }, "632200000,896210200",
                   "47.4.34b (IMPEDITIVO)"},
    RegraIdenticos{[](const ContextoRegras& c) { return c.mcasp() && c.exercicio() > 2022; }, "631400000,896220300",
                   "47.4.32b (IMPEDITIVO)"},
};

const std::vector<RegraDeclarada> RegrasJaneiroERestos = {
    RegraValor{[](const ContextoRegras& c) { return c.mes() == 1 && c.exercicio() < 2022; }, "522100000,622100000",
               "SALDO_FINAL", "************ VALIDAÇÃO: 47.4.40 (IMPEDITIVO) **************", SaldoNaoZeroJaneiro, true},
    RegraValor{[](const ContextoRegras& c) { return c.mes() == 1 && c.exercicio() >= 2022; }, "522100000,622100000",
               "SALDO_FINAL", "************ VALIDAÇÃO: 47.4.39 (IMPEDITIVO) **************", SaldoNaoZeroJaneiro, true},
    RegraGrupos{[](const ContextoRegras& c) { return c.exercicio() < 2022; }, "632100000,632200000,632700000,632900000",
                "", "532100000,532200000,532700000", "", "************ VALIDAÇÃO: 47.4.42 (IMPEDITIVO) **************",
                true},
    RegraGrupos{[](const ContextoRegras& c) { return c.exercicio() < 2022; },
                "631100000,631200000,631300000,631400000,631700000,631900000", "", "531100000,531200000,531700000", "",
                "************ VALIDAÇÃO: 47.4.44 (IMPEDITIVO) **************", true},
    RegraGrupos{[](const ContextoRegras& c) { return c.exercicio() >= 2022; },
                "632100000,632200000,632600000,632700000,632900000", "", "532100000,532200000,532600000,532700000", "",
                "************ VALIDAÇÃO: 47.4.40 (IMPEDITIVO) **************", true},
    RegraGrupos{[](const ContextoRegras& c) { return c.exercicio() == 2022; },
                "631100000,631200000,631300000,631400000,631500000,631600000,631700000,631900000", "",
                "531100000,531200000,531300000,531600000,531700000", "",
                "************ VALIDAÇÃO: 47.4.42 (IMPEDITIVO) **************", true},
    RegraGrupos{[](const ContextoRegras& c) { return c.exercicio() > 2022; },
                "631100000,631200000,631300000,631400000,631800000,631600000,631700000,631900000", "",
                "531100000,531200000,531300000,531600000,531700000", "",
                "************ VALIDAÇÃO: 47.4.42 (IMPEDITIVO) **************", true},
    RegraValor{[](const ContextoRegras& c) { return c.mes() == 12 && !(c.MT() && c.exercicio() > 2015); },
               "531100000,532100000", "SALDO_FINAL", "************ VALIDAÇÃO: 47.4.45 (IMPEDITIVO) **************",
               "O SALDO FINAL DAS SEGUINTES CONTAS DEVE SER ZERO NO MES DE DEZEMBRO"},
};

constexpr const char* Cabecalho47_4_52 =
    "************************ VALIDAÇÃO: 47.4.52 (IMPEDITIVO) **************************";
constexpr const char* Retencoes2188 = "218810100,218820100,218830100,218840100,218850100";

const std::vector<RegraDeclarada> RegrasRetencoes = {
    RegraGrupos{[](const ContextoRegras& c) { return c.exercicio() == 2019 && c.mes() != 0; }, Retencoes2188, "",
                "895510000", "", Cabecalho47_4_52},
    RegraGrupos{[](const ContextoRegras& c) { return c.SP() && c.exercicio() >= 2020 && c.exercicio() <= 2022; },
                Retencoes2188, "", "895510000", "", "47.4.52 (IMPEDITIVO)"},
    RegraGrupos{[](const ContextoRegras& c) { return c.SP() && c.exercicio() > 2022; }, Retencoes2188, "", "899510000",
                "", "47.4.52 (IMPEDITIVO)"},
    RegraGrupos{[](const ContextoRegras& c) { return c.MT() && c.exercicio() > 2019; },
                "21881010000,21882010000,21883010000,21884010000,21885010000", "", "89551000000", "",
                "47.4.52 (IMPEDITIVO)"},
};

constexpr const char* Cabecalho56a =
    "************************ VALIDAÇÃO: 47.4.56-a (IMPEDITIVO) **************************";
constexpr const char* Cabecalho56b =
    "************************ VALIDAÇÃO: 47.4.56-b (IMPEDITIVO) **************************";
constexpr const char* Cabecalho60b =
    "************************ VALIDAÇÃO: 47.4.60-b (IMPEDITIVO) **************************";
constexpr const char* Cabecalho56c =
    "************************ VALIDAÇÃO: 47.4.56-c (IMPEDITIVO) **************************";
constexpr const char* Cabecalho56d =
    "************************ VALIDAÇÃO: 47.4.56-d (IMPEDITIVO) **************************";
constexpr const char* Cabecalho57 =
    "************************ VALIDAÇÃO: 47.4.57 (IMPEDITIVO) **************************";

// SP, exercise after 2019, month 13 or lower.
const std::vector<RegraDeclarada> RegrasExecucao = {
    RegraGrupos{[](const ContextoRegras& c) { return c.exercicio() < 2022; }, "622130300", "", "622920103", "",
                Cabecalho56a},
    RegraGrupos{[](const ContextoRegras& c) { return c.exercicio() >= 2022; }, "622130300", "", "622920103,622920105",
                "622920104", Cabecalho56a},
    RegraGrupos{[](const ContextoRegras& c) { return c.exercicio() == 2020; }, "622130300", "", "896110000", "",
                Cabecalho56b},
    RegraGrupos{[](const ContextoRegras& c) { return c.exercicio() == 2021 && c.mes() == 1; }, "622130300", "",
                "896110000", "896120000,896190000", Cabecalho60b},
    RegraGrupos{[](const ContextoRegras& c) { return c.exercicio() >= 2022 && c.mes() == 1; }, "622920103,622920105",
                "622920104", "896110000", "896120000,896190000", Cabecalho60b},
    RegraGrupos{[](const ContextoRegras& c) { return c.exercicio() == 2021 && c.mes() != 1; }, "622130300", "",
                "896110000", "896120000,896190000", Cabecalho56b},
    RegraGrupos{[](const ContextoRegras& c) { return c.exercicio() >= 2022 && c.mes() != 1; }, "622920103,622920105",
                "622920104", "896110000", "896120000,896190000", Cabecalho56b},
    RegraGrupos{[](const ContextoRegras& c) { return c.mes() == 13; }, "821120000", "", "631100000,631200000", "",
                Cabecalho56c},
    RegraGrupos{[](const ContextoRegras& c) { return c.mes() != 13; }, "821120000", "",
                "631100000,631200000,622130100,622130200", "", Cabecalho56c},
    RegraGrupos{[](const ContextoRegras& c) { return c.mes() == 13 && c.exercicio() < 2023; }, "821130100", "",
                "632100000,631300000,631500000", "", Cabecalho56d},
    RegraGrupos{[](const ContextoRegras& c) { return c.mes() == 13 && c.exercicio() >= 2023; }, "821130100", "",
                "632100000,631300000,631800000", "", Cabecalho56d},
    RegraGrupos{[](const ContextoRegras& c) { return c.mes() != 13 && c.exercicio() < 2023; }, "821130100", "",
                "632100000,631300000,631500000,622130300", "", Cabecalho56d},
    RegraGrupos{[](const ContextoRegras& c) { return c.mes() != 13 && c.exercicio() >= 2023; }, "821130100", "",
                "632100000,631300000,631800000,622130300", "", Cabecalho56d},
    RegraGrupos{[](const ContextoRegras&) { return true; }, "821130200,821130300", "",
                "218810000,218820000,218830000,218840000,218850000", "", Cabecalho57},
    RegraIdenticos{[](const ContextoRegras& c) { return c.mes() == 13; }, "532700000,622130300",
                   "47.4.58 (IMPEDITIVO)"},
    // The unprocessed payables inscribed at the partial closing must equal the commitments still to
    // be liquidated and in liquidation, together.
    RegraGrupos{[](const ContextoRegras& c) { return c.mes() == 13; }, "531700000", "", "622130100,622130200", "",
                "************ VALIDAÇÃO: 47.4.59 (IMPEDITIVO) **************", true},
};

// A commitment rule of another year: the diary entries of its accounts whose commitment year is not
// the exercise.
struct EmpenhoDeOutroAno {
    CondicaoRegra quando;
    const char* contas;
    const char* cabecalho;
    const char* prefixo;
};

constexpr const char* Cabecalho47_4_21 =
    "--------------------------VALIDAÇÃO 47.4.21 (IMPEDITIVO)------------------------------------------------";
constexpr const char* Cabecalho47_4_22 =
    "--------------------------VALIDAÇÃO 47.4.22 (IMPEDITIVO)------------------------------------------------";

constexpr EmpenhoDeOutroAno EmpenhosDeOutroAnoDeclarados[] = {
    {[](const ContextoRegras& c) { return c.exercicio() > 2014; }, "BALCO = '522920101'", Cabecalho47_4_21,
     "ANO DO EMPENHO DIFERENTE DO EXERCÍCIO ATUAL, LANÇAMENTO EFETUADO NA CONTA 522920101-EMISSÃO DE EMPENHO: EMP N."},
    {[](const ContextoRegras& c) { return c.exercicio() <= 2014; }, "BALCO = '522910100'", Cabecalho47_4_21,
     "ANO DO EMPENHO DIFERENTE DO EXERCÍCIO ATUAL, LANÇAMENTO EFETUADO NA CONTA 522910100-EMISSÃO DE EMPENHO: EMP N."},
    {[](const ContextoRegras& c) { return c.exercicio() > 2014; }, "(BALCO = '622920101' OR BALCO = '622920102')",
     Cabecalho47_4_22,
     "ANO DO EMPENHO DIFERENTE DO EXERCÍCIO ATUAL, LANÇAMENTO EFETUADO NA CONTA 622920101 E 622920102 -EMPENHO "
     "EMITIDO: EMP N."},
    {[](const ContextoRegras& c) { return c.exercicio() <= 2014; }, "(BALCO = '622910100' OR BALCO = '622910200')",
     Cabecalho47_4_22,
     "ANO DO EMPENHO DIFERENTE DO EXERCÍCIO ATUAL, LANÇAMENTO EFETUADO NA CONTA 622910100 E 622910200 -EMPENHO "
     "EMITIDO: EMP N."},
};

// A current-account check of the payables with inverted balance (months 0 and 1).
struct DetalheInvertido {
    const char* tag;
    const char* contas;
    bool devedor;  // the rows kept: SALDO > 0 (true) or SALDO < 0
    const char* titulo;
    const char* solucao;
    std::string (*linha)(const db::QueryResult&, const std::vector<db::Value>&);
};

std::string texto(const db::QueryResult& r, const std::vector<db::Value>& linha, std::string_view coluna)
{
    return data::textoDe(Coluna(r, linha, coluna));
}

std::string linhaDoEmpenho(const db::QueryResult& r, const std::vector<db::Value>& l, const char* data)
{
    return "->CONTA: " + texto(r, l, "BALCO") + "; UG: " + texto(r, l, "UG") + "; UO: " + texto(r, l, "UO") +
           "; UE: " + texto(r, l, "UE") + data + texto(r, l, "DATA_XML") + "; EMP: " + texto(r, l, "NDOC") + "/" +
           texto(r, l, "ANO_DOC") + " COM SALDO FINAL:" + Formata(Valor(Coluna(r, l, "SALDO")));
}

const DetalheInvertido DetalhesInvertidos[] = {
    {"(14)",
     "(CONDIA_TCE.BALCO LIKE '6311%' OR CONDIA_TCE.balco like '6312%' or CONDIA_TCE.BALCO LIKE '6313%' OR "
     "CONDIA_TCE.BALCO LIKE '6321%') ",
     true,
     "->O DETALHAMENTO DAS CONTAS 6311xx/6312xx/6313xx/6321xx (TAG: 14 - VENCIMENTO EMPENHO) NÃO PODEM POSSUIR SALDO "
     "INVERTIDO! ",
     "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO > CLIQUE NO MENU \"LANÇAMENTO DE ROTINA > VERIFICAÇÃO E AJUSTES DE SALDOS "
     "<RESTOS A PAGAR 6311xx/6312xx/6313xx/6321xx>\" E EFETUE OS ACERTOS!",
     [](const db::QueryResult& r, const std::vector<db::Value>& l) { return linhaDoEmpenho(r, l, "; VENCIMENTO: "); }},
    {"(15)",
     "(CONDIA_TCE.BALCO LIKE '6311%' OR CONDIA_TCE.balco like '6312%' or CONDIA_TCE.BALCO LIKE '6313%' OR "
     "CONDIA_TCE.BALCO LIKE '6321%') ",
     true,
     "->O DETALHAMENTO DAS CONTAS 6311xx/6312xx/6313xx/6321xx (TAG: 15 - INSCRIÇÃO RP NAO PROCESSADO) NÃO PODEM "
     "POSSUIR "
     "SALDO INVERTIDO! ",
     "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO > CLIQUE NO MENU \"LANÇAMENTO DE ROTINA > VERIFICAÇÃO E AJUSTES DE SALDOS "
     "<RESTOS A PAGAR 6311xx/6313xx/6321xx >\" E EFETUE OS ACERTOS!",
     [](const db::QueryResult& r, const std::vector<db::Value>& l) { return linhaDoEmpenho(r, l, "; DATA INSCR.: "); }},
    {"(27)",
     "(CONDIA_TCE.BALCO LIKE '5312%' OR CONDIA_TCE.BALCO LIKE '5317%' OR CONDIA_TCE.BALCO LIKE '5322%' OR "
     "CONDIA_TCE.BALCO LIKE '5327%')",
     false,
     "->O DETALHAMENTO DAS CONTAS 5312xx/5317xx/5322xx/5327xx (TAG: 27 - DOTACAO UTILIZADA) NÃO PODEM POSSUIR SALDO "
     "INVERTIDO! ",
     "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO > CLIQUE NO MENU \"LANÇAMENTO DE ROTINA > VERIFICAÇÃO E AJUSTES DE SALDOS "
     "<RESTOS A PAGAR 5312xx/5317xx/5322xx/5327xx>\" E EFETUE OS ACERTOS!",
     [](const db::QueryResult& r, const std::vector<db::Value>& l) {
         return "->CONTA: " + texto(r, l, "BALCO") + "; UG: " + texto(r, l, "UG") + "; UO: " + texto(r, l, "UO") +
                "; UE: " + texto(r, l, "UE") + "; FUNÇÃO: " + texto(r, l, "CDFUNCAO") +
                "; SUBFUNÇÃO: " + texto(r, l, "CDSUBFUNCAO") + "; PROGRAMA: " + texto(r, l, "CDPROGRAMA") +
                "; PROJATIV: " + texto(r, l, "CDPROJATIV") + "; CATEC: " + texto(r, l, "CDCATEC") +
                "; FONGRUPO: " + texto(r, l, "FONGRUPO") + "; VINGRUPO: " + texto(r, l, "VINGRUPO") + "." +
                texto(r, l, "VINCODIGO") + " COM SALDO FINAL:" + Formata(Valor(Coluna(r, l, "SALDO")));
     }},
};

constexpr const char* LerroDotacaoUtilizada =
    "O DETALHAMENTO DAS CONTAS 5312xx/5317xx/5322xx/5327xx (TAG: 27 - DOTACAO UTILIZADA) NÃO PODEM POSSUIR SALDO "
    "INVERTIDO!";

// The diary period of the current-account checks (months 0 and 1).
CondicaoSql periodoDoDiario(const ContextoRegras& c)
{
    switch (c.mes()) {
    case 0:
        return Sql(" AND CONDIA_TCE.IE = 1 ");
    case 13:
        return Sql(" AND CONDIA_TCE.IE <= 33 ");
    case 14:
        return Sql(" AND CONDIA_TCE.IE <= 34 ");
    default:
        return Sql(" AND") + c.DatasAteOMes("CONDIA_TCE.DATAE", c.mes()) + " AND CONDIA_TCE.IE < 30 ";
    }
}

// One part of "47.4.1".
struct ParteSaldoInvertido {
    const char* selecao;
    const char* cabecalho;
    const char* lerro;
    const char* tipo;
    bool indicativa;
};

const ParteSaldoInvertido PartesSaldoInvertido[] = {
    {"(INVERTE_SALDO IS NULL OR INVERTE_SALDO = '' OR INVERTE_SALDO='S') AND B.TIPO='A' AND A.MES=:MES AND ((B.D_C='C' "
     "AND SALDO_FINAL>0) OR (B.D_C='D' AND SALDO_FINAL<0)) ",
     "************ VALIDAÇÃO: 47.4.1 (INDICATIVO) ****************************", "CONTAS COM SALDO INVERTIDO ",
     "INDICATIVO", true},
    {"INVERTE_SALDO='N' AND B.TIPO='A' AND A.MES=:MES AND ((B.D_C='C' AND CAST(SALDO_FINAL AS NUMERIC(14,2))>0) OR "
     "(B.D_C='D' AND CAST(SALDO_FINAL AS NUMERIC(14,2))<0)) ",
     "************ VALIDAÇÃO: 47.4.1 - CONTAS IMPEDIDAS DE INVERTER SALDO (IMPEDITIVO) ****************************",
     "CONTAS IMPEDIDAS DE INVERTER SALDO ", "IMPEDITIVO", false},
};

// One block of hints of an account with inverted balance and the accounts it is for.
struct DicaSaldoInvertido {
    bool (*aplica)(const ContextoRegras&, const std::string& balco, const std::string& titco);
    std::vector<std::string_view> linhas;
};

bool comeca(const std::string& balco, std::string_view prefixo) { return balco.rfind(prefixo, 0) == 0; }

constexpr std::string_view Solucao1Transferencia = "          SOLUÇÃO 1:Verifique se o saldo já inscrito anteriormente "
                                                   "encontra-se na mesma conta onde as baixas estão "
                                                   "sendo lançadas! ";
constexpr std::string_view Solucao1Transferencia2 =
    "                    Caso não esteja na mesma conta, faça um lançamento independente transferindo o saldo anterior "
    "para a mesma conta das baixas!";
constexpr std::string_view Cabecalho8123 = "       ---RECONHECER SALDOS INICIAIS DOS CONTRATOS -----------------------";
constexpr std::string_view Causa8123 =
    "          Indica que o total liquidado nos empenhos com contrato ultrapassou o valor do Saldo inscrito por "
    "reconhecimento dos valores dos contratos!";

const std::vector<DicaSaldoInvertido> DicasSaldoInvertido = {
    {[](const ContextoRegras&, const std::string& b, const std::string&) {
         return comeca(b, "1122") || comeca(b, "11211");
     },
     {"       ---RECONHECER SALDOS INICIAIS DE IPTU A RECEBER-------",
      "          Indica que o total recebido de IPTU ultrapassou o valor do Saldo inscrito por reconhecimento!",
      "          SOLUÇÃO:Faça o lançamento \"Independente da execução\" evento \"RECONHECIMENTO POR COMPETÊNCIA - "
      "CRÉDITOS "
      "TRIBUTÁRIOS A RECEBER\""}},
    {[](const ContextoRegras&, const std::string& b, const std::string&) { return comeca(b, "11491"); },
     {"       ---RECONHECER SALDOS DE PROVISÃO DE PERDAS DE INVESTIMENTOS DO RPPS-------",
      "          Indica que o total lançado mês a mês das receitas negativas 1328xxx(rendimento de aplicação do RPPS) "
      "agrupadas por conta contabil ",
      "          ultrapassou o valor do Saldo inscrito por reconhecimento das perdas com investimentos do RPPS!",
      "          SOLUÇÃO:Faça o lançamento \"Independente da execução\" evento \"PROVISÃO PARA PERDAS COM INVESTIMENTO "
      "DO "
      "RPPS-INSCRIÇÃO\""}},
    {[](const ContextoRegras& c, const std::string& b, const std::string&) {
         if (c.exercicio() == 2013) return comeca(b, "1123") || comeca(b, "11241");
         const bool dividaLongoPrazo =
             comeca(b, "1211") && b.size() >= 7 && (b.substr(5, 2) == "04" || b.substr(5, 2) == "05");
         return c.exercicio() > 2013 && (comeca(b, "1125") || comeca(b, "1126") || dividaLongoPrazo);
     },
     {"       ---VERIFICAR OU RECONHECER SALDOS INICIAIS DE DÍVIDA ATIVA-------",
      "          CAUSA 1-Indica que o total recebido de DÍVIDA ATIVA ultrapassou o valor do Saldo inscrito por "
      "reconhecimento!",
      "          CAUSA 2:Verifique se o saldo já inscrito anteriormente encontra-se na mesma conta onde as baixas "
      "estão "
      "sendo lançadas! Caso não esteja na mesma conta, faça um lançamento independente transferindo o saldo anterior "
      "para a mesma conta das baixas!",
      "          SOLUÇÃO:Faça o lançamento \"Independente da execução\" evento \"DÍVIDA ATIVA - TRANSFERENCIA DE LONGO "
      "PARA "
      "CURTO PRAZO (VICE-VERSA)\" transferindo os saldos iniciais para as mesmas contas onde estão sendo lançadas as "
      "baixas!"}},
    {[](const ContextoRegras&, const std::string& b, const std::string&) { return comeca(b, "2125"); },
     {"       ---RECONHECER SALDOS A PAGAR DE JUROS E ENCARGOS DA DÍVIDA -------",
      "          Indica que o total empenhado com JUROS E ENCARGOS (Elemento 21 E 22) ultrapassou o valor do Saldo "
      "inscrito por reconhecimento!",
      Solucao1Transferencia, Solucao1Transferencia2,
      "          SOLUÇÃO 2:Verifique se foram feitos os lançamento de reconhecimento dos saldos a pagar com Juros e "
      "Encargos! Caso não tenha feito, faça um lançamento independente inscrevendo os saldos a pagar de JUROS e "
      "ENCARGOS!"}},
    {[](const ContextoRegras&, const std::string& b, const std::string&) { return comeca(b, "811219901"); },
     {"       ---RECONHECER SALDOS DE CONVÊNIOS A RECEBER -------",
      "          Pelo cadastro do convênio no módulo contas será inscrito na conta 811219901 o saldo a receber, ",
      "          e após os recebimentos será transferido da 811219901 para a conta 811219904! ",
      "          Verifique se o cadastro do convênio esteja correto, caso esteja correto, mas o cadastro é de "
      "exercícios "
      "anteriores,",
      "          será necessário um lançamendo independente inserindo o saldo a receber do convênio!",
      "          Indica que o total recebido de convênios ultrapassou o valor do Saldo inscrito por reconhecimento!",
      Solucao1Transferencia, Solucao1Transferencia2,
      "          SOLUÇÃO 2:Verifique se foram feitos os lançamento de reconhecimento dos saldos de convênios a "
      "receber! "
      "Caso não tenha feito, faça um lançamento independente no evento \"4.R.16\" inscrevendo os saldos de Convênios a "
      "Receber!"}},
    {[](const ContextoRegras&, const std::string& b, const std::string&) { return comeca(b, "8122"); },
     {"       ---RECONHECER SALDOS INICIAIS DOS AUXILIOS, SUBVENÇOES E CONTRIBUIÇÕES A CONCEDER-------",
      "          Indica que o total liquidado nos elemento (41,42,43 - Aux. Subvençoes e Contrib.) ultrapassou o valor "
      "do "
      "Saldo inscrito por reconhecimento dos valores a repassar!",
      "          SOLUÇÃO:Faça o lançamento \"Independente da execução\" evento \"Atos Potenciais Passivo - Aux. "
      "Subvenções "
      "e contribuições - A Executar"}},
    {[](const ContextoRegras& c, const std::string& b, const std::string&) { return comeca(b, "8123") && c.mcasp(); },
     {Cabecalho8123, Causa8123,
      "          SOLUÇÃO1:Entre no menu \"lançamento de Rotina\" - \"Ajustes de Contratos\" e Ajuste o saldo inicial "
      "dos "
      "contratos!",
      "          SOLUÇÃO2:Entre no modulo contas \"Cadastro de Contratos\" e verifique se a conta contabil informada "
      "no "
      "cadastro é a mesma onde está lançado o saldo inicial do contrato no diário!"}},
    {[](const ContextoRegras& c, const std::string& b, const std::string&) { return comeca(b, "8123") && !c.mcasp(); },
     {Cabecalho8123, Causa8123, "          SOLUÇÃO:Faça o lançamento \"Independente da execução\" "}},
    {[](const ContextoRegras&, const std::string&, const std::string& t) {
         return Maiusculas(RemoveAcentos(t)).find("PRECATORIO") != std::string::npos;
     },
     {"       ---RECONHECER SALDOS DE PRECATÓRIOS -----------------------",
      "          Indica que o total empenhado com PRECATÓRIO ultrapassou o valor do Saldo inscrito por reconhecimento!",
      "          SOLUÇÃO 1:Verifique se o saldo já inscrito anteriormente encontra-se na mesma conta onde as baixas "
      "estão "
      "sendo lançadas! Caso não esteja na mesma conta, faça um lançamento independente transferindo o saldo anterior "
      "para a mesma conta das baixas!",
      "          SOLUÇÃO 2:Verifique se foram feitos os lançamento de reconhecimento dos saldos a pagar com "
      "precatórios!Caso não tenha feito, faça um lançamento independente inscrevendo os saldos a pagar de "
      "precatório!"}},
    {[](const ContextoRegras&, const std::string& b, const std::string&) { return comeca(b, "8323"); },
     {"       ---VERIFICAR SE OS SALDOS INICIAIS DE DÍVIDA ATIVA A RECEBER NO SISTEMA COMPENSADO FOI DIVIDIDO ENTRE AS "
      "CONTAS \"832310000-Dívida ativa tributária\" e \"832320000-Dívida ativa não tributária\")-------",
      "          SOLUÇÃO:Entre no menu \"Lançamento de Rotina\" \"Verificação e Ajuste <DÍVIDA ATIVA>\" e faça as "
      "devidas "
      "transferencias",
      "          ou", "       ---RECONHECER SALDOS INICIAIS DE DÍVIDA ATIVA A RECEBER NO SISTEMA COMPENSADO-------",
      "          Indica que o total recebido de dívida ativa ultrapassou o valor do Saldo inscrito por reconhecimento "
      "nas "
      "contas de controle!",
      "          SOLUÇÃO:Faça o lançamento \"Independente da execução\" evento \"DIVIDA ATIVA - APENAS CONTAS CONTROLE "
      "COMPENSADO -  INSCRIÇÃO\""}},
};

// The prefixes of "9.5.35" by exercise: a prefix, and the codes it leaves out.
struct PrefixoEncerramento {
    std::string_view prefixo;
    std::vector<std::string_view> exceto;
};

std::vector<PrefixoEncerramento> prefixosDoEncerramento(int exercicio)
{
    if (exercicio < 2020)
        return {{"11", {}},  {"121", {}}, {"122", {}}, {"123", {}},  {"124", {}}, {"21", {}},
                {"22", {}},  {"53", {}},  {"63", {}},  {"71", {}},   {"73", {}},  {"7912", {}},
                {"792", {}}, {"81", {}},  {"83", {}},  {"8912", {}}, {"892", {}}};
    std::vector<std::string_view> exceto63 = {"6314", "63191", "63199", "6322", "63291", "63299"};
    if (exercicio == 2022) exceto63.insert(exceto63.end(), {"6313", "6315"});
    if (exercicio >= 2023) exceto63.insert(exceto63.end(), {"6313", "6318"});
    return {{"11", {}},
            {"121", {}},
            {"122", {}},
            {"123", {}},
            {"124", {}},
            {"21", {}},
            {"22", {}},
            {"53", {"5312", "5322"}},
            {"63", exceto63},
            {"71", {}},
            {"73", {}},
            {"792", {}},
            {"81", {}},
            {"83", {}},
            {"8962", {"8962102", "8962103", "8962203", "8962204"}},
            {"892", {}}};
}

std::string condicaoDoEncerramento(int exercicio)
{
    std::string condicao;
    for (const PrefixoEncerramento& p : prefixosDoEncerramento(exercicio)) {
        std::string parte = "A.BALCO LIKE '" + std::string(p.prefixo) + "%'";
        for (std::string_view e : p.exceto) parte += " AND A.BALCO NOT LIKE '" + std::string(e) + "%'";
        condicao += (condicao.empty() ? "(" : " OR ") + (p.exceto.empty() ? parte : "(" + parte + ")");
    }
    return condicao + ")";
}

}  // namespace

void ExecutaRegras(ContextoRegras& c, const std::vector<RegraDeclarada>& regras)
{
    struct Executa {
        ContextoRegras& c;
        void operator()(const RegraValor& r) const
        {
            const std::string lista = ListaDeCodigos(r.contas);
            if (r.naoZero)
                VERIFICA_VALOR_NAO_ZERO(c, lista, std::string(r.cabecalho), std::string(r.coluna),
                                        std::string(r.mensagem));
            else
                VERIFICA_VALOR_ZERO(c, lista, std::string(r.cabecalho), std::string(r.coluna), std::string(r.mensagem));
        }
        void operator()(const RegraIdenticos& r) const
        {
            COMPARA_SALDOS_IDENTICOS(c, ListaDeCodigos(r.contas), std::string(r.titulo), "");
        }
        void operator()(const RegraGrupos& r) const
        {
            COMPARA_GRUPOS_CONTAS(c, grupo(r.grupo1, r.citadas), std::string(r.coluna1), grupo(r.deducao1, r.citadas),
                                  grupo(r.grupo2, r.citadas), std::string(r.coluna2), grupo(r.deducao2, r.citadas),
                                  std::string(r.cabecalho));
        }
    };
    for (const RegraDeclarada& regra : regras) {
        const CondicaoRegra quando = std::visit([](const auto& r) { return r.quando; }, regra);
        if (quando(c)) std::visit(Executa{c}, regra);
    }
}

void MovimentosESaldos(ContextoRegras& c) { ExecutaRegras(c, RegrasMovimentos); }

void EmpenhosDeOutroAno(ContextoRegras& c)
{
    if (!c.mcasp()) return;
    for (const EmpenhoDeOutroAno& regra : EmpenhosDeOutroAnoDeclarados) {
        if (!regra.quando(c)) continue;
        const db::QueryResult r = c.consulta(Sql(std::string("SELECT NDOC,ANO_DOC FROM CONDIA_TCE A WHERE ") +
                                                     regra.contas + " AND ANO_DOC<>:EXERCICIO ",
                                                 db::Params{{"EXERCICIO", std::to_string(c.exercicio())}}) +
                                             c.FiltroUG.em("A.UG") + " ORDER BY A.SEQUENCIA");
        if (r.rows.empty()) continue;
        c.achou();
        c.WriteMemo(regra.cabecalho);
        for (const auto& linha : r.rows)
            c.WriteMemo(regra.prefixo + data::textoDe(Coluna(r, linha, "NDOC")) +
                        " ANO_DOC:" + data::textoDe(Coluna(r, linha, "ANO_DOC")));
    }
}

void ContasCorrespondentes(ContextoRegras& c) { ExecutaRegras(c, RegrasCorrespondentes); }

void JaneiroERestosAPagar(ContextoRegras& c) { ExecutaRegras(c, RegrasJaneiroERestos); }

void RetencoesEExecucao(ContextoRegras& c)
{
    const bool comRetencoes = (c.SP() && c.exercicio() > 2018) || (c.MT() && c.exercicio() > 2019);
    const auto pagaRetencaoExtra = [&] {
        const db::QueryResult r = c.consulta(
            Sql("SELECT MODULO, TIPO, DESCRICAO, VALOR FROM CONFIG_KOVA WHERE MODULO = 'CONTAS' AND PARAMETRO = "
                "'PAG_RET_EXTRA' "));
        return Maiusculas(Trim(data::textoDe(PrimeiroValor(r, "VALOR")))) == "S";
    };
    if (comRetencoes && pagaRetencaoExtra()) ExecutaRegras(c, RegrasRetencoes);
    if (c.MT() && c.exercicio() > 2019 && pagaRetencaoExtra() && c.exercicio() == 2020 && c.mes() != 0)
        COMPARA_GRUPOS_CONTAS(
            c, ListaDeContas::Nua("82113020000"), "SALDO_FINAL", {}, ListaDeContas::Nua("89551000000"), "SALDO_FINAL",
            {}, "************************ VALIDAÇÃO APLIC: DES 36-05 (IMPEDITIVO) **************************");
    if (c.SP() && c.exercicio() > 2019 && c.mes() <= 13) ExecutaRegras(c, RegrasExecucao);
}

void AberturaEEncerramento(ContextoRegras& c)
{
    if (c.mes() == 1) {
        const db::QueryResult r = c.consulta(
            Sql("SELECT A.BALCO,B.TITCO,SUM(A.SALDO_INICIAL) SALDO_INICIAL,SUM(A.CREDI) CREDI,SUM(A.DEBIT) DEBIT FROM "
                "CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE B.TIPO='A' AND b.balco not like "
                "'218919903%' and B.ENCERRA='1'") +
            c.noMes() + " GROUP BY A.BALCO,B.TITCO ORDER BY A.BALCO");
        for (const auto& linha : r.rows) {
            const Decimal inicial = Valor(Coluna(r, linha, "SALDO_INICIAL"));
            if (inicial.isZero()) continue;
            c.achou();
            c.escreve({"--------------------------VALIDAÇÃO 9.5.17 "
                       "(INDICATIVO)------------------------------------------------",
                       "A CONTA " + data::textoDe(Coluna(r, linha, "BALCO")) + "-" +
                           data::textoDe(Coluna(r, linha, "TITCO")) +
                           " DEVE INICIAR O EXERCÍCIO COM ZERO! SALDO INICIAL->" + Formata(inicial)});
        }
    }
    if (c.mes() == 1 && c.mcasp()) {
        const db::QueryResult r = c.consulta(
            Sql("SELECT A.BALCO,A.SALDO_INICIAL SALDO_INICIAL FROM CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON "
                "A.BALCO=B.BALCO  WHERE B.TIPO='A' AND  A.MES=0 ") +
            c.FiltroUG.em("A.UG") + " AND (B.ENCERRA='12' OR B.ENCERRA='13' OR B.ENCERRA='14' OR " +
            CondicaoPrefixos({"3", "4", "521", "522", "621", "622", "7221", "780000000", "791100000", "82114", "822",
                              "832400000", "832500000", "842200000", "880000000", "8911"}) +
            ")   AND (cast(SALDO_INICIAL as numeric(14,2))<>0) ORDER BY A.BALCO");
        for (const auto& linha : r.rows) {
            c.achou();
            c.escreve({"--------------------------VALIDAÇÃO 9.5.17 "
                       "(IMPEDITIVO)------------------------------------------------",
                       "A CONTA " + data::textoDe(Coluna(r, linha, "BALCO")) +
                           " DEVE INICIAR O EXERCÍCIO COM ZERO! SALDO INICIAL->" +
                           Formata(Valor(Coluna(r, linha, "SALDO_INICIAL")))});
        }
    }
    if (c.mes() == 14 && c.mcasp() && c.SP()) {
        const db::QueryResult r = c.consulta(
            Sql("SELECT A.BALCO,B.TITCO,A.SALDO_INICIAL SALDO_INICIAL, A.SALDO_FINAL FROM CONPLA_TCE_MES A  INNER JOIN "
                "CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE B.TIPO='A' ") +
            c.noMes() + " AND  (B.ENCERRA='12' OR B.ENCERRA='13' OR B.ENCERRA='14' OR " +
            CondicaoPrefixos({"3", "4", "521", "522", "621", "622", "7221", "78", "82114", "822", "832400000",
                              "832500000", "842200000", "88"}) +
            " )   AND cast(SALDO_FINAL as numeric(14,2))<>0 ORDER BY A.BALCO");
        for (const auto& linha : r.rows) {
            c.achou();
            c.escreve({"---------------VALIDAÇÃO 9.5.14 (IMPEDITIVO)---------------------------------------------",
                       "A CONTA " + data::textoDe(Coluna(r, linha, "BALCO")) + "-" +
                           data::textoDe(Coluna(r, linha, "TITCO")) +
                           " DEVE ENCERRAR O EXERCÍCIO COM ZERO! SALDO FINAL->" +
                           Formata(Valor(Coluna(r, linha, "SALDO_FINAL")))});
        }
    }
}

void RestosAPagarInvertidos(ContextoRegras& c)
{
    if (!(c.SP() && c.exercicio() > 2011)) return;
    const db::QueryResult r = c.consulta(
        Sql(std::string(CamposInvertidos) + "B.TIPO='A' AND A.MES=:MES " + SaldoContrarioANatureza +
                "and (A.BALCO LIKE '5312%' OR A.BALCO LIKE '5317%' OR A.BALCO LIKE '5322%' OR A.BALCO LIKE '5327%' "
                "OR A.BALCO LIKE '6311%' OR a.balco like '6312%' or A.BALCO LIKE '6313%' OR A.BALCO LIKE '6321%') ",
            db::Params{{"MES", std::int64_t{c.mes()}}}) +
        c.FiltroUG.em("A.UG") + " order by A.balco");
    if (!r.rows.empty()) {
        c.achou();
        c.escreve({"", "", CabecalhoImpeditivo,
                   "->AS CONTAS DE RESTOS A PAGAR 5312xx/5317xx/5322xx/5327xx/6311xx/6312xx/6313xx/6321xx NÃO PODEM "
                   "POSSUIR SALDOS INVERTIDOS! ",
                   SolucaoRazao, Linha(72, '*')});
        for (const auto& linha : r.rows) c.escreve({linhaInvertida(r, linha), Linha(74, '-')});
        c.escreve({SolucaoRazao, " "});
    }
    if (c.mes() != 0 && c.mes() != 1) return;
    for (const DetalheInvertido& d : DetalhesInvertidos) {
        const CondicaoSql consulta =
            SaldoContasCondia(d.tag, Sql(d.contas) + periodoDoDiario(c) + c.FiltroUG.em("CONDIA_TCE.UG") + " ",
                              c.cliente.estado, c.exercicio());
        if (consulta.texto.empty()) continue;
        const db::QueryResult saldos = c.consulta(consulta);
        std::vector<const std::vector<db::Value>*> invertidos;
        for (const auto& linha : saldos.rows) {
            const Decimal saldo = Valor(Coluna(saldos, linha, "SALDO"));
            if (d.devedor ? saldo.sign() > 0 : saldo.isNegative()) invertidos.push_back(&linha);
        }
        if (invertidos.empty()) continue;
        c.achou();
        c.escreve({"", "", CabecalhoImpeditivo, d.titulo, d.solucao, Linha(72, '*')});
        for (const auto* linha : invertidos) {
            const std::string texto = d.linha(saldos, *linha);
            c.escreve({texto, Linha(74, '-')});
            if (std::string_view(d.tag) == "(27)")
                c.INSERE_ERRO("47.4.1.a", LerroDotacaoUtilizada, texto, "IMPEDITIVO");
        }
        c.escreve({d.solucao, " "});
    }
}

void SaldosInvertidos(ContextoRegras& c)
{
    for (const ParteSaldoInvertido& parte : PartesSaldoInvertido) {
        const db::QueryResult r =
            c.consulta(Sql(std::string(CamposInvertidos) + parte.selecao, db::Params{{"MES", std::int64_t{c.mes()}}}) +
                       c.FiltroUG.em("A.UG") + " order by A.balco");
        if (r.rows.empty()) continue;
        c.achou();
        c.escreve({"", "", parte.cabecalho,
                   "->AS CONTAS LISTADAS A SEGUIR POSSUEM SALDOS FINAIS INVERTIDOS EM RELAÇÃO A SUA NATUREZA! ",
                   Linha(72, '*')});
        for (const auto& linha : r.rows) {
            const std::string detalhe = linhaInvertida(r, linha);
            const std::string balco = data::textoDe(Coluna(r, linha, "BALCO"));
            const std::string titco = data::textoDe(Coluna(r, linha, "TITCO"));
            c.WriteMemo(detalhe);
            if (parte.indicativa) {
                if (comeca(balco, "8211"))
                    c.WriteMemo(
                        "Poderá ficar negativa indicando que o disponível atual nas contas de banco(111 e 114(F)) é "
                        "insuficiente para honrar compromissos com o total empenhado orçamentário,extra e restos a "
                        "pagar.");
                c.WriteMemo(Linha(74, '-'));
            }
            c.INSERE_ERRO("47.4.1", parte.lerro, detalhe, parte.tipo);
            DICAS_SALDO_INVERTIDO(c, balco, titco);
            if (!parte.indicativa) c.WriteMemo(Linha(74, '-'));
        }
        c.escreve({SolucaoRazao, " "});
    }
}

void DICAS_SALDO_INVERTIDO(ContextoRegras& c, const std::string& balco, const std::string& titco)
{
    for (const DicaSaldoInvertido& dica : DicasSaldoInvertido)
        if (dica.aplica(c, balco, titco))
            for (std::string_view linha : dica.linhas) c.WriteMemo(std::string(linha));
}

void AlertaAdiantamentos(ContextoRegras& c)
{
    if (!(c.mcasp() && c.mes() >= 12)) return;
    const int ano = c.exercicio();
    const char* prefixo = ano < 2018 ? "89431" : (ano <= 2022 ? "89531" : "89931");
    const char* conta = ano < 2018 ? "8.9.4.3.1.00.00" : (ano <= 2022 ? "8.9.5.3.1.00.00" : "8.9.9.3.1.00.00");
    const db::QueryResult r =
        c.consulta(Sql(std::string(CamposInvertidos) + "A.BALCO LIKE '" + prefixo + "%' AND B.TIPO='A'") + c.noMes() +
                   " ORDER BY A.BALCO");
    std::vector<const std::vector<db::Value>*> pendentes;
    for (const auto& linha : r.rows)
        if (!Valor(Coluna(r, linha, "SALDO_FINAL")).isZero()) pendentes.push_back(&linha);
    if (pendentes.empty()) return;
    c.achou();
    c.escreve({"", "", "************ ALERTA DO KOVA ********************************************",
               std::string("*ALERTA: A CONTA ") + conta +
                   " DE ADIANTAMENTOS CONCEDIDOS DEVERIA ESTAR COM SEU SALDO ZERADO NO FINAL DO EXERCÍCIO!",
               Linha(72, '*')});
    for (const auto* linha : pendentes) c.escreve({linhaInvertida(r, *linha), Linha(74, '-')});
    c.escreve(
        {"SOLUÇÃO: ENTRE NO MÓDULO CONTAS, MENU - PRESTAÇÃO DE CONTAS -> ",
         "         1a RELAÇÃO DE ADIANTAMENTOS -> E VERIFIQUE OS VALORES PENDENTES DE PRESTAÇÃO DE CONTAS!",
         "         EM SEGUIDA ENTRE NO MENU PRESTAÇÃO DE CONTAS, E FAÇA AS DEVIDAS PRESTAÇÕES!",
         "         CASO JÁ TENHA FEITO AS PRESTAÇÕES E PRECISE AJUSTAR ALGUM VALOR, FAÇA ATRAVÉS",
         "         DOS LANÇAMENTOS INDEPENDENTES DA EXECUÇÃO NO EVENTO \"ADIANTAMENTO - VALORES UTILIZADOS - AJUSTE "
         "MANUAL\"!",
         " "});
}

void MovimentosDoEncerramento(ContextoRegras& c)
{
    if (c.mes() != 14 || c.PI()) return;
    const db::QueryResult r =
        c.consulta(Sql(std::string(CamposInvertidos) +
                       "B.TIPO='A' AND (CAST(A.CREDI AS NUMERIC(14,2))<>0 OR CAST(A.DEBIT AS NUMERIC(14,2))<>0) AND " +
                       condicaoDoEncerramento(c.exercicio())) +
                   c.noMes() + " ORDER BY A.BALCO");
    if (r.rows.empty()) return;
    c.achou();
    c.escreve({"", "", "************ VALIDAÇÃO: 9.5.35 (IMPEDITIVO) ****************************",
               "*ALERTA: AS SEGUINTES CONTAS DEVEM POSSUIR SEU MOVIMENTO DE DÉBITO E CRÉDITO ZERADO NO 14º!*",
               Linha(67, '*')});
    for (const auto& linha : r.rows)
        c.escreve({"->CONTA \"" + data::textoDe(Coluna(r, linha, "BALCO")) + "-" +
                       data::textoDe(Coluna(r, linha, "TITCO")) + "\" NATUREZA ->" +
                       data::textoDe(Coluna(r, linha, "D_C")),
                   " MOV CREDITO:" + Formata(Valor(Coluna(r, linha, "CREDI"))),
                   " MOV DEBITO :" + Formata(Valor(Coluna(r, linha, "DEBIT"))), Linha(74, '-')});
}

}  // namespace audesp
