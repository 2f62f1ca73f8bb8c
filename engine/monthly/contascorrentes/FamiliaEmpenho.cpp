/*
 * Turns the short record of one commitment type into a full descriptor, so that types differing in
 * a few texts and columns share one set of rules. The arrangement drives nearly all the choices:
 * it sets the selection, and the grouping, keys, conversions and elements follow from it. Those
 * parts refer to the same columns by position or by name, so a column added to one must be added
 * to the others in step. Composed texts are kept in the sheet beside the descriptor, which refers
 * to them for as long as the object lives.
 */
#include "monthly/contascorrentes/FamiliaEmpenho.h"

#include <stdexcept>

#include "common/Texto.h"
#include "monthly/contascorrentes/LeituraSequencial.h"
#include "monthly/contascorrentes/TiposContaCorrente.h"

namespace audesp::contascorrentes {

namespace {

// The check of missing details reads the same columns in every type of the family, the creditor and
// the period where the type has them.
constexpr std::string_view VerificacaoEmpenho =
    "CONDIA_TCE.UG, " AUDESP_ENTIDADE_ORCAMENTARIA ", CONDIA_TCE.DATA_XML, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, "
    "CONDIA_TCE.BALCO";
constexpr std::string_view VerificacaoAdiantamentoPeriodo =
    "CONDIA_TCE.UG, " AUDESP_ENTIDADE_ORCAMENTARIA ", CONDIA_TCE.DATA_XML, CONDIA_TCE.FORN_IDENT, "
    "CONDIA_TCE.FORN_TIPO, CONDIA_TCE.AD_PERIODO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.BALCO";
constexpr std::string_view VerificacaoAdiantamento =
    "CONDIA_TCE.UG, " AUDESP_ENTIDADE_ORCAMENTARIA ", CONDIA_TCE.DATA_XML, CONDIA_TCE.FORN_IDENT, "
    "CONDIA_TCE.FORN_TIPO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.BALCO";

// The grouping columns of the detail and balance queries, in each arrangement's order.
constexpr std::string_view SelecaoPorNumero =
    "{UG} AS UG, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.DATA_XML, " AUDESP_ENTIDADE_ORCAMENTARIA
    ", CONDIA_TCE.BALCO";
// The entity stands for ORGAO, UO and UE here, so NDOC is column 5 and ANO_DOC column 6. The
// constructor orders by these positions, and moving a column changes the order of the rows without
// any error.
constexpr std::string_view SelecaoPorAno =
    "{UG} AS UG, " AUDESP_ENTIDADE_ORCAMENTARIA
    ", CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.DATA_XML, CONDIA_TCE.BALCO";
constexpr std::string_view SelecaoAdiantamentoPeriodo =
    "{UG} AS UG, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, " AUDESP_ENTIDADE_ORCAMENTARIA
    ", CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.DATA_XML, CONDIA_TCE.AD_PERIODO, CONDIA_TCE.BALCO";
constexpr std::string_view SelecaoAdiantamento =
    "{UG} AS UG, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, " AUDESP_ENTIDADE_ORCAMENTARIA
    ", CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.DATA_XML, CONDIA_TCE.BALCO";

bool ehAdiantamento(ArranjoEmpenho a)
{
    // Both advance arrangements carry the creditor; the period is tested apart, since one of them
    // has it.
    return a == ArranjoEmpenho::AdiantamentoPeriodo || a == ArranjoEmpenho::Adiantamento;
}

// Descriptors keep the address of this object, so it has to live as long as the program, as a
// namespace constant does.
const GanchosCredor Credor;

}  // namespace

DescritorEmpenho::DescritorEmpenho(const FichaEmpenho& f)
{
    const TipoContaCorrente* tipo = TipoContaCorrentePorNumero(f.tipo);
    // An unknown number stops here, before the type's error mark is read through the pointer
    // further down.
    if (!tipo) throw std::logic_error("Tipo de conta corrente inexistente: " + std::to_string(f.tipo));
    const bool adiantamento = ehAdiantamento(f.arranjo);
    const bool periodo = f.arranjo == ArranjoEmpenho::AdiantamentoPeriodo;
    const std::string_view prefixo = f.prefixo;
    // An empty prefix in the record means "same as the others", so a type fills it in just when
    // its year and date lines differ.
    const std::string_view prefixoAnoEData = f.prefixoAnoEData.empty() ? f.prefixo : f.prefixoAnoEData;
    // Texts built at run time go through here, because a temporary string would be gone when the
    // constructor returns. Literals need no keeping.
    const auto guarda = [this](std::string texto) { return folha_.guarda(std::move(texto)); };
    const auto vazio = [&](std::string_view p, const char* campo) { return guarda(LinhaCampoVazio(p, campo)); };
    const auto mensagem = [&](std::string_view modelo) {
        // Replaces {D} alone; the other placeholders of the template stay in the text to be filled
        // in later.
        return guarda(SubstituiTodos(modelo, "{D}", f.identificacao));
    };
    DescritorContaCorrente& d = folha_.descritor;
    d.tipo = f.tipo;

    d.selecaoVerificacao = periodo        ? VerificacaoAdiantamentoPeriodo
                           : adiantamento ? VerificacaoAdiantamento
                                          : VerificacaoEmpenho;
    d.obrigatorias = {
        AUDESP_OBRIGATORIAS_ENTIDADE_ORCAMENTARIA,
        {"DATA_XML", "CONDIA_TCE.DATA_XML",
         guarda("**Campo " + std::string(f.rotuloData) + " (DATA_XML) não pode ser vazio")},
        {"NDOC", "CONDIA_TCE.NDOC", "**Campo Número do Empenho (NDOC) não pode ser vazio"},
        {"ANO_DOC", "CONDIA_TCE.ANO_DOC", "**Campo Ano do Empenho (ANO_DOC) não pode ser vazio"},
    };
    // Creditor and period go in before the account and the UG, which close the list in every
    // arrangement.
    if (adiantamento)
        d.obrigatorias.insert(
            d.obrigatorias.end(),
            {{"FORN_TIPO", "CONDIA_TCE.FORN_TIPO", "**Campo Tipo do Fornecedor (FORN_TIPO) não pode ser vazio"},
             {"FORN_IDENT", "CONDIA_TCE.FORN_IDENT", "**Campo Número do Fornecedor (FORN_IDENT) não pode ser vazio"}});
    if (periodo)
        d.obrigatorias.push_back(
            {"AD_PERIODO", "CONDIA_TCE.AD_PERIODO", "**Campo Período do Adiantamento (AD_PERIODO) não pode ser vazio"});
    d.obrigatorias.insert(d.obrigatorias.end(), {ObrigatoriaConta, ObrigatoriaUG});
    d.ordemVerificacao = "1";
    d.tagVerificacao = guarda("ERRO TAG: " + std::string(tipo->marcaErro));
    d.juncoesVerificacao = JuncoesUnidades;
    d.juncoes = JuncoesEntidadeOrcamentaria;

    const std::string_view selecao = f.arranjo == ArranjoEmpenho::PorNumero ? SelecaoPorNumero
                                     : f.arranjo == ArranjoEmpenho::PorAno  ? SelecaoPorAno
                                     : periodo                              ? SelecaoAdiantamentoPeriodo
                                                                            : SelecaoAdiantamento;
    // The count must equal the number of selected columns: UG, three of the entity, NDOC, ANO_DOC,
    // DATA_XML and BALCO make 8; the creditor's type and number make 10; the period makes 11.
    const std::string_view agrupamento = periodo        ? "1,2,3,4,5,6,7,8,9,10,11"
                                         : adiantamento ? "1,2,3,4,5,6,7,8,9,10"
                                                        : "1,2,3,4,5,6,7,8";
    // Positions in the selection: "2" is NDOC in the arrangement by number, and "6,5" is year,
    // then number, in the arrangement by year. Advances ask for no order.
    const std::string_view ordem = f.arranjo == ArranjoEmpenho::PorNumero ? "2"
                                   : f.arranjo == ArranjoEmpenho::PorAno  ? "6,5"
                                                                          : "";
    // Details and balances use the same selection, grouping and order, so a row has the same
    // columns in both.
    d.selecaoDetalhamento = d.selecaoSaldos = selecao;
    d.agrupamentoDetalhamento = d.agrupamentoSaldos = agrupamento;
    d.ordemDetalhamento = d.ordemSaldoAnterior = d.ordemMovimento = ordem;
    d.tagDetalhamento = guarda("ERRO TAG: " + std::string(tipo->marcaErro) + " ");
    d.linhaDetalhamento = guarda(
        std::string("CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; EMPENHO: {NDOC}; ANO: {ANO_DOC}; ORGÃO.: "
                    "{ORGAO}; UO: {UO}; UE: {UE}") +
        (periodo ? "; PERIODO: {AD_PERIODO}" : "") +
        (f.credorNoDetalhamento ? "; TIPO FORNEC: {FORN_TIPO}; FORNEC.: {FORN_IDENT}" : "") +
        "; DATA: {DATA_XML} == SALDO: {SALDO}");

    d.chaveSaldoAnterior = periodo        ? "UG;ORGAO;UO;UE;NDOC;ANO_DOC;FORN_TIPO;FORN_IDENT;AD_PERIODO;DATA_XML;BALCO"
                           : adiantamento ? "UG;NDOC;ANO_DOC;ORGAO;UO;UE;FORN_TIPO;FORN_IDENT;DATA_XML;BALCO"
                                          : "UG;ORGAO;UO;UE;NDOC;ANO_DOC;DATA_XML;BALCO";
    // Here the names are those of the stored record, not of the diary. With a period and a
    // creditor the key ends in PERIODOAPLICACAO, the type's date column, TIPOCREDOR and
    // NUMEROCREDOR, so the date column must be the one that the DATA_XML conversion fills.
    d.chaveMesAnterior = guarda("EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;ORGAO;UO;UE;NUMEROEMPENHO;ANOEMPENHO;" +
                                std::string(periodo ? "PERIODOAPLICACAO;" : "") + std::string(f.colunaData) +
                                (adiantamento ? ";TIPOCREDOR;NUMEROCREDOR" : ""));
    d.chavePorLinha = true;
    d.pergunta = f.pergunta;
    d.erroSoDaGravacao = f.erroSoDaGravacao;
    d.prefixoErro = f.prefixo;

    d.conversoes = ConversoesEntidadeOrcamentaria(folha_, prefixo, f.prefixoUnidades);
    d.conversoes.insert(d.conversoes.end(),
                        {
                            {"NDOC", "NUMEROEMPENHO", Regra::Texto, vazio(prefixo, "NDOC"), true},
                            {"ANO_DOC", "ANOEMPENHO", Regra::Texto, vazio(prefixoAnoEData, "ANO_DOC"), true},
                        });
    if (periodo)
        d.conversoes.push_back({"AD_PERIODO", "PERIODOAPLICACAO", Regra::Inteiro, vazio(prefixo, "ADP_PERIODO"), true});
    // The date's target column comes from the record; the stored key and the XML element read that
    // same column.
    d.conversoes.push_back({"DATA_XML", f.colunaData, Regra::Data, vazio(prefixoAnoEData, "DATA_XML"), true});
    const Conversao numeroCredor{"FORN_IDENT", "NUMEROCREDOR", Regra::Texto, vazio(prefixo, "FORN_IDENT"), true};
    const Conversao tipoCredor{"FORN_TIPO", "TIPOCREDOR", Regra::InteiroDoisDigitos, vazio(prefixo, "FORN_TIPO"), true};
    // The two advance arrangements convert the creditor in opposite orders: number first with a
    // period, type first without.
    if (periodo)
        d.conversoes.insert(d.conversoes.end(), {numeroCredor, tipoCredor});
    else if (adiantamento)
        d.conversoes.insert(d.conversoes.end(), {tipoCredor, numeroCredor});

    d.mensagemNaturezaInvertida = mensagem(f.naturezaInvertida);
    d.mensagemDiferenca = mensagem(f.diferenca);
    d.mensagemNaoEncontrado = mensagem(f.naoEncontrado);
    d.comparaSoSaldoInicialNaoZero = f.comparaSoSaldoInicialNaoZero;
    d.mensagemGravacao = f.gravacao;

    d.elementos = {
        AUDESP_ELEMENTOS_ENTIDADE_ORCAMENTARIA,
        {"NumeroEmpenho/gen:Numero", "NUMEROEMPENHO", FormaElemento::Texto},
        {"NumeroEmpenho/gen:Ano", "ANOEMPENHO", FormaElemento::Texto},
    };
    if (periodo) d.elementos.push_back({"PeriodoAplicacao", "PERIODOAPLICACAO", FormaElemento::Inteiro});
    d.elementos.push_back({f.elementoData, f.colunaData, FormaElemento::Texto});
    // One element covers both creditor columns and is left to the hooks, so an advance type that
    // brings hooks of its own must handle "Credor" too.
    if (adiantamento) d.elementos.push_back({"Credor", "TIPOCREDOR", FormaElemento::Gancho});

    d.solucaoNaturezaInvertida = d.solucaoNaturezaInvertidaEncerramento = f.solucaoNaturezaInvertida;
    // The record's own hooks win; failing those, an advance gets the shared creditor hook and the
    // remaining types get none.
    d.ganchos = f.ganchos ? f.ganchos : adiantamento ? &Credor : nullptr;
}

}  // namespace audesp::contascorrentes
