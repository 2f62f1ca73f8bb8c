/*
 * Builds the table that drives the procurement kinds: three group headings and eleven document
 * kinds, in window order. A document row ties a fill hook and a schema to the tables and columns
 * that record its sending, and the rows after the bids also bring their own main query. Column
 * lists used by several rows stand first as constants, and criaTipos copies them into the rows.
 * The table is built once, on the first call of TiposLicitacao, and is only read afterwards.
 */
#include "procurement/TiposLicitacao.h"

#include "procurement/DocumentosContrato.h"
#include "procurement/GeraAjuste.h"
#include "procurement/GeraDocumentoFiscal.h"
#include "procurement/GeraEmpenho.h"
#include "procurement/GeraExecucao.h"
#include "procurement/GeraExigenciaObras.h"
#include "procurement/GeraLicDispInex.h"
#include "procurement/GeraLicRegNao1.h"
#include "procurement/GeraLicRegSim.h"
#include "procurement/GeraPagamento.h"
#include "procurement/GeraTermoAditivo.h"
#include "procurement/TAUDESP_LicSQL.h"
#include "xml/AUDESP4_AJUSTE_2021_A.h"
#include "xml/AUDESP4_DOCUMENTOFISCAL_2021_A.h"
#include "xml/AUDESP4_EMPENHO_2021_A.h"
#include "xml/AUDESP4_EXECUCAO_2021_A.h"
#include "xml/AUDESP4_EXIGENCIASOBRAS_2021_A.h"
#include "xml/AUDESP4_LIC_REG_NAO1_2023_A.h"
#include "xml/AUDESP4_LIC_REG_NAO3_2018_A.h"
#include "xml/AUDESP4_LIC_REG_SIM_2017_A.h"
#include "xml/AUDESP4_PAGAMENTO_2021_A.h"
#include "xml/AUDESP4_TERMOADITIVO_2021_A.h"

namespace audesp {

namespace {

// The three columns of a bid's sending state on CADLIC and on CADLICITACAO.
const std::vector<TabelaEnvio> EnvioLicitacao = {
    {"CADLIC",
     "NUMLIC",
     {{"ENVIOTCE", ValorEnvio::Enviado}, {"DTENVIO_TCE", ValorEnvio::Hoje}, {"LOTEENVIO_TCE", ValorEnvio::Lote}}},
    {"CADLICITACAO",
     "NUMLIC",
     {{"ENVIOU_TCE", ValorEnvio::Enviado}, {"DTENVIO_TCE", ValorEnvio::Hoje}, {"LOTEENVIO_TCE", ValorEnvio::Lote}}}};

// The works columns of a contract's row of AJUSTE_AUDESP.
const TabelaEnvio EnvioObra{"AJUSTE_AUDESP",
                            "CODAJUSTE",
                            {{"LOTEENVIO_TCE_CADOBRA", ValorEnvio::Lote},
                             {"DTENVIO_TCE_CADOBRA", ValorEnvio::Hoje},
                             {"ENVIOU_TCE_CADOBRA", ValorEnvio::Enviado}}};

// The sending state of a fiscal document or a payment: date, state and lot.
const std::vector<CampoEnvio> EnvioDocumento = {
    {"DTENVIO_TCE", ValorEnvio::Hoje}, {"ENVIOU_TCE", ValorEnvio::Enviado}, {"LOTEENVIO_TCE", ValorEnvio::Lote}};

// Names only the fields in which a row departs from the defaults of TipoLicitacao. Row 1, for
// instance, gives neither variante nor argumentos, so it runs with Licitacao and Completo.
// Designated initialisers must follow the order in which the struct declares its fields, so a
// field moved there has to be moved in each row that sets it.
std::vector<TipoLicitacao> criaTipos()
{
    using S = NomeSchemaAudesp;
    // Each row's linha equals its position in this vector, from 0 to 13. A row inserted in the
    // middle means renumbering the rows after it.
    std::vector<TipoLicitacao> t;
    // A heading sets only its number, its caption and cabecalho. Its preenche and documento stay
    // null, so construido() is false and it cannot pass for a kind that can be generated.
    t.push_back({.linha = 0, .titulo = "//LICITAÇÃO", .cabecalho = true});
    // The three bid rows leave consulta empty, so their main query is found in the catalogue by
    // tipoDocumento. They share EnvioLicitacao, which marks the bid in CADLIC and in CADLICITACAO,
    // both by NUMLIC; the state column is ENVIOTCE in the first and ENVIOU_TCE in the second. All
    // three number their lots from the same column of CADLICITACAO.
    t.push_back({.linha = 1,
                 .titulo = "REGISTRO DE PREÇO (APENAS CARONA / ADESÃO)",
                 .nomeSchema = &S::LIC_REG_SIM,
                 .tipoDocumento = "LICITACAO-REGISTRO-PRECOS-SIM-TODAS-MODALIDADES",
                 .esquema = &AUDESP4_LIC_REG_SIM_2017_A::esquema,
                 .arquivoBase = "AUDESP4_0_REGISTRO_PRECO.XML",
                 .tagEscritor = "LIC_REG_SIM",
                 .etapa = "Registro de Preço",
                 .origemLote = "CADLICITACAO",
                 .envio = EnvioLicitacao,
                 .tabelaArquivo = "CADLICITACAO",
                 .chaveArquivo = "NUMLIC",
                 .preenche = &PreencheLicRegSim});
    // The document type is a named constant here, where row 1 has a literal. As the row has no
    // consulta, this text also picks the main query, so changing it changes which bids are found
    // and not just a label.
    t.push_back({.linha = 2,
                 .titulo = "LICITAÇÕES - TODAS AS MODALIDADES (MAIS REGISTRO DE PREÇO E NÃO CARONA / ADESÃO)",
                 .nomeSchema = &S::LIC_REG_NAO1,
                 .tipoDocumento = TipoDocRegistroPrecoNao,
                 .esquema = &AUDESP4_LIC_REG_NAO1_2023_A::esquema,
                 .arquivoBase = "AUDESP4_1_LICITACAO.XML",
                 .tagEscritor = "LIC_REG_NAO",
                 .etapa = "Licitação todas Modalidades",
                 .origemLote = "CADLICITACAO",
                 .envio = EnvioLicitacao,
                 .tabelaArquivo = "CADLICITACAO",
                 .chaveArquivo = "NUMLIC",
                 .preenche = &PreencheLicRegNao1});
    // The schema is LIC_REG_NAO3 while the writer's tag is LIC_DISP_INEX. The two are set
    // separately, and neither can be derived from the other.
    t.push_back({.linha = 3,
                 .titulo = "DISPENSA/INEXIGIBILIDADE",
                 .nomeSchema = &S::LIC_REG_NAO3,
                 .tipoDocumento = TipoDocContratacaoDireta,
                 .esquema = &AUDESP4_LIC_REG_NAO3_2018_A::esquema,
                 .arquivoBase = "AUDESP4_3_DISPENSA_INEXIGIBILIDADE.XML",
                 .tagEscritor = "LIC_DISP_INEX",
                 .etapa = "Dispensa/Inexigibilidade",
                 .origemLote = "CADLICITACAO",
                 .envio = EnvioLicitacao,
                 .tabelaArquivo = "CADLICITACAO",
                 .chaveArquivo = "NUMLIC",
                 .preenche = &PreencheLicDispInex});
    // Heads rows 5 to 8. From here on each document row, though not the headings, sets
    // desabilitadoCompras, which leaves the three bid rows as the document kinds still enabled in
    // purchasing mode.
    t.push_back({.linha = 4, .titulo = "//AJUSTE", .cabecalho = true});
    // Shares its schema, document type and lot column with row 6; the query, the fill hook and the
    // file name tell them apart. The frame queues the sending row itself, since arquivoPorRegistro
    // keeps its default and chaveArquivo names CODAJUSTE. With both avisa flags off, a run shows
    // neither the error page nor the success message.
    t.push_back({.linha = 5,
                 .titulo = "AJUSTE - CONTRATO",
                 .desabilitadoCompras = true,
                 .nomeSchema = &S::AJUSTE,
                 .tipoDocumento = "AJUSTE",
                 .esquema = &AUDESP4_AJUSTE_2021_A::esquema,
                 .arquivoBase = "AUDESP4_0_AJUSTE_CONTRATO.XML",
                 .etapa = "Ajuste - Contratos",
                 .origemLote = "AJUSTE_AUDESP",
                 .envio = {EnvioAjuste},
                 .tabelaArquivo = "AJUSTE_AUDESP",
                 .chaveArquivo = "CODAJUSTE",
                 .variante = VarianteEnvio::Contrato,
                 .argumentos = ArgumentosGerador::Ajuste,
                 .preenche = &PreencheAjusteContrato,
                 .consulta = &SelecaoAjusteContrato,
                 .mantemTotalEtapa = true,
                 .avisaErro = false,
                 .avisaSucesso = false});
    // Has no envio and no chaveArquivo because arquivoPorRegistro is off: the fill hook queues the
    // sending and archive rows. Turning the flag on without filling in both would leave the frame
    // with no sending columns and no key. The lots still come from AJUSTE_AUDESP, the same column
    // as row 5.
    t.push_back({.linha = 6,
                 .titulo = "AJUSTE - EMPENHO SEM CONTRATO",
                 .desabilitadoCompras = true,
                 .nomeSchema = &S::AJUSTE,
                 .tipoDocumento = "AJUSTE",
                 .esquema = &AUDESP4_AJUSTE_2021_A::esquema,
                 .arquivoBase = "AUDESP4_0_AJUSTE_EMPENHO.XML",
                 .etapa = "Ajuste - Empenho",
                 .origemLote = "AJUSTE_AUDESP",
                 .tabelaArquivo = "AJUSTE_AUDESP",
                 .variante = VarianteEnvio::Contrato,
                 .argumentos = ArgumentosGerador::Ajuste,
                 .preenche = &PreencheAjusteEmpenho,
                 .consulta = &SelecaoAjusteEmpenho,
                 .mantemTotalEtapa = true,
                 .avisaErro = false,
                 .avisaSucesso = false,
                 .arquivoPorRegistro = false});
    // Marks and archives each commitment by PKEMP in DESPES, queued by the frame. That table
    // numbers its own lots, apart from those of the Ajustes, so equal lot numbers in the two
    // tables have nothing to do with each other.
    t.push_back({.linha = 7,
                 .titulo = "EMPENHOS COM CONTRATO",
                 .desabilitadoCompras = true,
                 .nomeSchema = &S::EMPENHO,
                 .tipoDocumento = "EMPENHO",
                 .esquema = &AUDESP4_EMPENHO_2021_A::esquema,
                 .arquivoBase = "AUDESP4_EMPENHO.XML",
                 .etapa = "Empenho",
                 .origemLote = "DESPES",
                 .envio = {EnvioDespesEmpenho},
                 .tabelaArquivo = "DESPES",
                 .chaveArquivo = "PKEMP",
                 .variante = VarianteEnvio::Contrato,
                 .argumentos = ArgumentosGerador::Empenho,
                 .preenche = &PreencheEmpenho,
                 .consulta = &SelecaoEmpenho,
                 .mantemTotalEtapa = true,
                 .avisaErro = false,
                 .avisaSucesso = false});
    // The only row with a confere hook. The fill hook queues the sending rows, as in row 6, and
    // ConfereCodigosDosAditivos then sees the whole queue before it is written, so a refusal
    // leaves all the amendments of the run unmarked.
    t.push_back({.linha = 8,
                 .titulo = "TERMOS ADITIVO DO CONTRATO",
                 .desabilitadoCompras = true,
                 .nomeSchema = &S::TERMOADITIVO,
                 .tipoDocumento = "TERMOADITIVO",
                 .esquema = &AUDESP4_TERMOADITIVO_2021_A::esquema,
                 .arquivoBase = "AUDESP4_TERMOADITIVO.XML",
                 .tagEscritor = "TERMOADITIVO",
                 .etapa = "Termo Aditivo",
                 .origemLote = "CONTRATOSADITAMENTO",
                 .tabelaArquivo = "CONTRATOSADITAMENTO",
                 .variante = VarianteEnvio::Contrato,
                 .argumentos = ArgumentosGerador::AditivoExecucao,
                 .preenche = &PreencheTermoAditivo,
                 .consulta = &SelecaoTermoAditivo,
                 .mantemTotalEtapa = true,
                 .avisaErro = false,
                 .avisaSucesso = false,
                 .arquivoPorRegistro = false,
                 .confere = &ConfereCodigosDosAditivos});
    // Heads rows 10 to 13.
    t.push_back({.linha = 9, .titulo = "//EXECUÇÃO", .cabecalho = true});
    // Works are marked on the same AJUSTE_AUDESP row as the Ajuste but in columns of their own, so
    // colunaLote must name LOTEENVIO_TCE_CADOBRA; the default column would number works by the
    // lots of the Ajustes. The archive name AJUSTE_AUDESP(OBRA) likewise keeps these files apart
    // from those of rows 5 and 6. It is the only row with a preVerifica, which can end the run
    // before any record is filled, and it still shows the error page because avisaErro keeps its
    // default.
    t.push_back({.linha = 10,
                 .titulo = "OBRAS",
                 .desabilitadoCompras = true,
                 .nomeSchema = &S::EXIGENCIASOBRAS,
                 .tipoDocumento = "EXIGENCIAS-OBRAS",
                 .esquema = &AUDESP4_EXIGENCIASOBRAS_2021_A::esquema,
                 .arquivoBase = "AUDESP4_EXIGENCIAOBRA.XML",
                 .etapa = "Exigência Obras",
                 .origemLote = "AJUSTE_AUDESP",
                 .envio = {EnvioObra},
                 .tabelaArquivo = "AJUSTE_AUDESP(OBRA)",
                 .chaveArquivo = "CODIGOCONTRATO",
                 .variante = VarianteEnvio::Obras,
                 .preenche = &PreencheExigenciaObras,
                 .consulta = &SelecaoExigenciaObras,
                 .colunaLote = "LOTEENVIO_TCE_CADOBRA",
                 .avisaSucesso = false,
                 .preVerifica = &VerificaObrasPorContrato});
    // The contract-phase documents of one liquidation's road, written in ISO-8859-1 as they declare.
    t.push_back({.linha = 11,
                 .titulo = "EXECUÇÃO DA LICITAÇÃO",
                 .desabilitadoCompras = true,
                 .nomeSchema = &S::EXECUCAO,
                 .tipoDocumento = "EXECUCAO",
                 .esquema = &AUDESP4_EXECUCAO_2021_A::esquema,
                 .arquivoBase = "AUDESP4_EXECUCAO.XML",
                 .tagEscritor = "LIC_EXECUCAO",
                 .etapa = "Execução",
                 .origemLote = "AJUSTE_AUDESP_EXECUCAO",
                 .envio = {{"AJUSTE_AUDESP_EXECUCAO",
                            "ID",
                            {{"LOTEENVIO_TCE", ValorEnvio::Lote},
                             {"ENVIOU_TCE", ValorEnvio::Enviado},
                             {"DTENVIO_TCE", ValorEnvio::Hoje}}}},
                 .tabelaArquivo = "AJUSTE_AUDESP_EXECUCAO",
                 .chaveArquivo = "ID",
                 .variante = VarianteEnvio::Contrato,
                 .argumentos = ArgumentosGerador::AditivoExecucao,
                 .preenche = &PreencheExecucao,
                 .consulta = &ConsultaExecucao,
                 .avisaErro = false,
                 .avisaSucesso = false});
    // One sending marks three tables: the liquidation in VIEWLIQ, its notes in NOTA and its other
    // documents in VIEWLIQ_DOCFISCAL. In VIEWLIQ the columns are ENVIOU_DOC_TCE and
    // DTENVIO_DOC_TCE, because ENVIOU_TCE there holds the state sent with the execution. The key
    // needs both columns: liquidations 1 and 2 of one commitment share PKEMP, and without NUMSUB
    // sending one would mark both.
    t.push_back({.linha = 12,
                 .titulo = "DOCUMENTO FISCAL",
                 .desabilitadoCompras = true,
                 .nomeSchema = &S::DOCUMENTOFISCAL,
                 .tipoDocumento = "DOCUMENTO-FISCAL",
                 .esquema = &AUDESP4_DOCUMENTOFISCAL_2021_A::esquema,
                 .arquivoBase = "AUDESP4_DOCUMENTOFISCAL.XML",
                 .tagEscritor = "LIC_DOCUMENTOFISCAL",
                 .etapa = "Documento Fiscal",
                 .origemLote = "VIEWLIQ",
                 .envio = {{"VIEWLIQ",
                            "PKEMP",
                            {{"DTENVIO_DOC_TCE", ValorEnvio::Hoje},
                             {"ENVIOU_DOC_TCE", ValorEnvio::Enviado},
                             {"LOTEENVIO_TCE", ValorEnvio::Lote}},
                            "NUMSUB"},
                           {"NOTA", "PKEMP", EnvioDocumento, "NUMSUB"},
                           {"VIEWLIQ_DOCFISCAL", "PKEMP", EnvioDocumento, "NUMSUB"}},
                 .tabelaArquivo = "VIEWLIQ",
                 .chaveArquivo = "PKEMP",
                 .variante = VarianteEnvio::Contrato,
                 .argumentos = ArgumentosGerador::DocumentoPagamento,
                 .preenche = &PreencheDocumentoFiscal,
                 .consulta = &ConsultaDocumentoFiscal,
                 .avisaErro = false,
                 .avisaSucesso = false,
                 .chaveArquivo2 = "NUMSUB"});
    // Uses the same three sending columns as the fiscal documents, on DESSUB alone. Here NUMSUB is
    // the number of the payment, not of the liquidation, and together with PKEMP it keys both the
    // sending row and the archive row.
    t.push_back({.linha = 13,
                 .titulo = "PAGAMENTOS",
                 .desabilitadoCompras = true,
                 .nomeSchema = &S::PAGAMENTO,
                 .tipoDocumento = "PAGAMENTO",
                 .esquema = &AUDESP4_PAGAMENTO_2021_A::esquema,
                 .arquivoBase = "AUDESP4_PAGAMENTO.XML",
                 .tagEscritor = "LIC_PAGAMENTO",
                 .etapa = "Pagamento",
                 .origemLote = "DESSUB",
                 .envio = {{"DESSUB", "PKEMP", EnvioDocumento, "NUMSUB"}},
                 .tabelaArquivo = "DESSUB",
                 .chaveArquivo = "PKEMP",
                 .variante = VarianteEnvio::Contrato,
                 .argumentos = ArgumentosGerador::DocumentoPagamento,
                 .preenche = &PreenchePagamento,
                 .consulta = &ConsultaPagamento,
                 .avisaErro = false,
                 .avisaSucesso = false,
                 .chaveArquivo2 = "NUMSUB"});
    return t;
}

}  // namespace

// The span points into a static vector that is not changed after it is built, so callers may keep
// it, and pointers to its rows, for the life of the program.
std::span<const TipoLicitacao> TiposLicitacao()
{
    // Built on the first call, and only once even when threads race for it. The column lists
    // copied into the rows are themselves built at program start, so a static initialiser in
    // another unit must not call this function: the lists might still be empty.
    static const std::vector<TipoLicitacao> tipos = criaTipos();
    return tipos;
}

}  // namespace audesp
