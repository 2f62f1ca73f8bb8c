/*
 * Runs a parameterised test over a table of damaged bids: a row changes one complete seeded bid,
 * and the test checks which complaints that gives and what the record holds where data was
 * missing. The fixture fills the database, the test body applies the row's SQL, selects the bid
 * through the production query and hands it to PreencheLicRegNao1, which writes elements under the
 * document root and messages to the memo. The memo is compared first; the document is then saved
 * to disk, read back and searched for the row's fragment. Order matters throughout: seed, change,
 * query, fill, compare, save. The strings shared by the rows depend on the seeded process number
 * 0020/2023 and on the bid number 20.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LicitacaoTeste.h"
#include "common/Charset.h"
#include "common/LeituraArquivo.h"
#include "procurement/GeraLicRegNao1.h"
#include "procurement/GeradorLicitacao.h"
#include "procurement/TiposLicitacao.h"
#include "xml/InicioDocumento.h"
#include "xml/SalvaXmlAudesp.h"

namespace audesp::teste {
namespace {

// Tail shared by the messages about a missing field. It starts with a blank because rows append it
// right after the closing quote of the field name, and it ends with the PROCLIC value of the
// seeded bid, so changing that value in preencheBanco means changing it here and in the rows that
// spell it out. It must stay above Recursos and Casos: namespace-scope strings of one file are
// constructed in order of definition, and the later ones are built from it.
const std::string Vazio = " não pode ser vazio para o Processo Licitatório: 0020/2023";
// Tail for the fields of the declaration of resources. It already holds the closing quote, so a
// row opens the quote and leaves it open: the piece ending in "Valor" plus this gives a quoted
// "Valor da Declaração de Existência de Recursos" followed by the text of Vazio. A row that closes
// the quote itself would end up with two.
const std::string Recursos = " da Declaração de Existência de Recursos\"" + Vazio;

// One change of the complete bid, the memo lines it gives (none: the run stays clean) and a piece
// of the built record.
struct Caso {
    // Becomes the last part of the GoogleTest name, so it must be unique in the table and hold
    // only ASCII letters, digits and underscores; GoogleTest rejects other names when it registers
    // the tests.
    const char* nome;
    // SQL run in order on top of the seeded bid. The UPDATE statements mostly carry no WHERE,
    // which works because the seed puts a single row in the tables they change; a second seeded
    // bid would be changed along with the first. A row may also need several statements to reach
    // its state: the state agreement case first sets the flag TRANSFCONV_EST and then inserts the
    // agreement line, since the flag alone gives the complaint that at least one agreement must be
    // informed.
    std::vector<std::string> mudanca;
    // The whole memo, in the order in which the checks report, not just the lines of interest. For
    // the commission with an empty CPF, the line about the member comes before those about the
    // number and the date of the act, so moving a check in the filling code breaks the row even if
    // the wording stays the same. An empty list is a real expectation too: a source flag in lower
    // case, 's', is taken as not set and gives no line.
    std::vector<std::string> mensagens;
    std::string trecho;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Caso. Without it, a failing test would show the parameter as a dump of the raw bytes of the
// struct.
void PrintTo(const Caso& caso, std::ostream* saida) { *saida << caso.nome; }

// A complete appeal lodged by supplier 7, used by rows that test only how the supplier is
// identified. The seed has no supplier 7, so such a row inserts it in DESFOR first. As date,
// deadline and result are all filled, the memo can hold only lines about the supplier's document;
// the values come out as 2023-04-15, S and result 1. The row about an incomplete appeal writes its
// own INSERT, because it needs those columns empty or unknown.
const std::string Recurso =
    "INSERT INTO RECURSO_INTERPOSICAO_LIC (NUMLIC, SESSAO, COD_RECURSO, CODIF, DT_RECURSO, PRAZO_RESPEITADO, RESULTADO)"
    " VALUES (20, 1, 1, 7, '2023-04-15', 'S', 'Provido')";

const Caso Casos[] = {
    {"CodigoVazio",
     {"UPDATE CADLIC SET CODTCE = NULL"},
     {"Licitação: O \"Código da Licitação do Tribunal\"" + Vazio},
     "<ns3:CodigoLicitacao>0</ns3:CodigoLicitacao>"},
    {"ProcessoComBarra",
     {"UPDATE CADLIC SET PROCESSO = '123/2023'"},
     {"Licitação: O \"Número do Processo Administrativo\" não pode ser alfanumérico e nem conter mais que 8 dígitos"
      " para o Processo Licitatório: 0020/2023"},
     "<ns3:NumeroProcessoAdm>0</ns3:NumeroProcessoAdm>"},
    {"ProcessoDeNoveDigitos",
     {"UPDATE CADLIC SET PROCESSO = '123456789'"},
     {"Licitação: O \"Número do Processo Administrativo\" não pode ser alfanumérico e nem conter mais que 8 dígitos"
      " para o Processo Licitatório: 0020/2023"},
     "<ns3:NumeroProcessoAdm>0</ns3:NumeroProcessoAdm>"},
    {"ProcessoVazio",
     {"UPDATE CADLIC SET PROCESSO = NULL"},
     {"Licitação: O \"Número do Processo Administrativo\"" + Vazio},
     "<ns3:NumeroProcessoAdm>0</ns3:NumeroProcessoAdm>"},
    {"AnoDoProcessoVazio",
     {"UPDATE CADLIC SET PROCESSO_ANO = NULL"},
     {"Licitação: O \"Ano do Processo Administrativo\"" + Vazio},
     "<ns3:AnoProcessoAdm>0</ns3:AnoProcessoAdm>"},
    {"NumeroDaModalidadeVazio",
     {"UPDATE CADLIC SET NUMPRO = NULL"},
     {"Licitação: O \"Número da Modalidade\"" + Vazio},
     "<ns3:NumeroLicitacao>0</ns3:NumeroLicitacao>"},
    {"ObjetoVazio",
     {"UPDATE CADLIC SET DISCR = '  '"},
     {"Licitação: O \"Objeto\"" + Vazio},
     "<ns3:DescricaoObjeto>0</ns3:DescricaoObjeto>"},
    {"JustificativaVazia",
     {"UPDATE CADLIC SET JUSTIFCONTRATACAOTCE = NULL"},
     {"Licitação: A \"Justificativa para Contratação\"" + Vazio},
     "<ns3:JustificativaContratacao>0</ns3:JustificativaContratacao>"},
    {"ValorPrevistoZero",
     {"UPDATE CADLIC SET VALOR = 0, VALOR1 = 500"},
     {"Licitação: O \"Valor Previsto\" não pode ser menor ou igual à zero para o Processo Licitatório: 0020/2023"},
     "<ns3:TotalLicitacaoValor>0</ns3:TotalLicitacaoValor>"},
    // The check used to be made before rounding: 0.004 passed and was written 0.00.
    {"ValorPrevistoQueArredondaAZeroPassavaNaVerificacao",
     {"UPDATE CADLIC SET VALOR = 0.004"},
     {"Licitação: O \"Valor Previsto\" não pode ser menor ou igual à zero para o Processo Licitatório: 0020/2023"},
     "<ns3:TotalLicitacaoValor>0</ns3:TotalLicitacaoValor>"},
    {"ValorDaDeclaracaoVazio",
     {"UPDATE RECURSOLIC SET VALOR = NULL"},
     {"Licitação: O \"Valor" + Recursos},
     "<ns1:ExistenciaRecursosValor>0</ns1:ExistenciaRecursosValor>"},
    {"DataDaDeclaracaoVazia",
     {"UPDATE RECURSOLIC SET DTDECLARACAO = NULL"},
     {"Licitação: A \"Data" + Recursos},
     "<ns1:ExistenciaRecursosDt>0001-01-01</ns1:ExistenciaRecursosDt>"},
    {"FonteEmMinusculaNaoConta",
     {"UPDATE RECURSOLIC SET TESOURO = 's'"},
     {},
     "<ns3:ExistenciaRecursosNao>N</ns3:ExistenciaRecursosNao>"},
    {"ConvenioEstadualSemLinha",
     {"UPDATE RECURSOLIC SET TRANSFCONV_EST = 'S'"},
     {"Licitação: Pelo menos um Recurso de Convênio Estadual deve ser informado para o Processo Licitatório: "
      "0020/2023"},
     "<ns1:Tesouro>S</ns1:Tesouro>"},
    {"ConvenioEstadualPerdeOsZeros",
     {"UPDATE RECURSOLIC SET TRANSFCONV_EST = 'S'",
      "INSERT INTO RECURSOCONVLIC (ID, NUMLIC, CODRECURSO, TIPOCONV, NUMCONV, ANOCONV, VALORREPASSE, VALORCONTRAP)"
      " VALUES (1, 20, 1, 'E', '00045', '2022', 100, 10)"},
     {},
     "<ns1:TransferenciasConveniosEstaduais><ns1:ConvenioEstadualNum><ns1:Numero>45</ns1:Numero><ns1:Ano>2022</ns1:Ano>"
     "</ns1:ConvenioEstadualNum><ns1:RepasseConvenioEstadualValor>100.00</ns1:RepasseConvenioEstadualValor>"},
    {"ConvenioEstadualDeVinteDigitos",
     {"UPDATE RECURSOLIC SET TRANSFCONV_EST = 'S'",
      "INSERT INTO RECURSOCONVLIC (ID, NUMLIC, CODRECURSO, TIPOCONV, NUMCONV, ANOCONV, VALORREPASSE, VALORCONTRAP)"
      " VALUES (1, 20, 1, 'E', '00012345678901234567', '2022', 100, 10)"},
     {},
     "<ns1:Numero>12345678901234567</ns1:Numero>"},
    {"ConvenioFederalGuardaOsZeros",
     {"UPDATE RECURSOLIC SET TRANSFCONV_FED = 'S'",
      "INSERT INTO RECURSOCONVLIC (ID, NUMLIC, CODRECURSO, TIPOCONV, NUMCONV, ANOCONV, VALORREPASSE, VALORCONTRAP)"
      " VALUES (1, 20, 1, 'F', '00045', NULL, 100, NULL)"},
     {"Licitação: O \"Ano do Convênio Federal" + Recursos,
      "Licitação: O \"Valor da Contapartida do Convênio Federal" + Recursos},
     "<ns1:Numero>000045</ns1:Numero>"},
    {"OutrasFontesCom101Caracteres",
     {"UPDATE RECURSOLIC SET OUTRASFONTE_REC = 'S', DESCROUTROS = '  " + std::string(101, 'a') + "  '"},
     {"Licitação: A \"Especificação das Outras Fontes de Recursos da Declaração de Existência de Recursos\" não pode"
      " conter mais que 100 caracteres para o Processo Licitatório: 0020/2023"},
     "<ns1:OutrasFontesDescricao>0</ns1:OutrasFontesDescricao>"},
    {"OutrasFontesCom100Caracteres",
     {"UPDATE RECURSOLIC SET OUTRASFONTE_REC = 'S', DESCROUTROS = '" + std::string(100, 'a') + "'"},
     {},
     "<ns1:OutrasFontesDescricao>" + std::string(100, 'a') + "</ns1:OutrasFontesDescricao>"},
    // The text was checked trimmed and written with its blanks, which the court refuses.
    {"OutrasFontesComBrancosEraEscritaSemAparar",
     {"UPDATE RECURSOLIC SET OUTRASFONTE_REC = 'S', DESCROUTROS = '   Recursos da Sabesp  '"},
     {},
     "<ns1:OutrasFontesDescricao>Recursos da Sabesp</ns1:OutrasFontesDescricao>"},
    {"OutrasFontesVazia",
     {"UPDATE RECURSOLIC SET OUTRASFONTE_REC = 'S'"},
     {"Licitação: A \"Especificação das Outras Fontes de Recursos da Declaração de Existência de Recursos\"" + Vazio},
     "<ns1:OutrasFontesDescricao>0</ns1:OutrasFontesDescricao>"},
    {"FinanciamentoSemLinha",
     {"UPDATE RECURSOLIC SET OPERACAOCRED = 'S'"},
     {"Licitação: Pelo menos um Recurso de Financiamento deve ser informado para o Processo Licitatório: 0020/2023"},
     "<ns1:Tesouro>S</ns1:Tesouro>"},
    {"SemItens",
     {"DELETE FROM CADPROLIC"},
     {"Licitação: Os Itens ou Lotes devem ser informados para o Processo Licitatório: 0020/2023",
      "Licitação: Pelo menos um lote / item deve ser informado para o Processo Licitatório: 0020/2023"},
     "<ns3:QuantidadeLotes>0</ns3:QuantidadeLotes>"},
    {"SemTipoDeObjeto",
     {"UPDATE CADLIC SET TIPOOBJETOTCE = NULL"},
     {"Licitação: O \"Tipo de Objeto\"" + Vazio},
     "<ns3:QuantidadeLotes>1</ns3:QuantidadeLotes>"},
    {"SemEspecieDaLrf",
     {"UPDATE CADLIC SET LRF_ESPECIE_TCE = NULL"},
     {"Licitação: A \"Espécie de despesa da LRF\"" + Vazio},
     "<ns3:ParecerTecnicoJuridico>S</ns3:ParecerTecnicoJuridico>"},
    {"Artigo16EmMinusculaSemMensagem",
     {"UPDATE CADLIC SET LRF_ESPECIE_TCE = 'Art. 16', LRF_ESTIMATIVA_TCE = 's', LRF_ADEQUACAO_TCE = NULL"},
     {"Licitação: As \"LRF - Adequação ao planejamento\"" + Vazio},
     "<ns3:LRFArtigo16><ns1:Artigo16>S</ns1:Artigo16><ns1:EstimativaTrienal>N</ns1:EstimativaTrienal>"
     "<ns1:AdequacaoPlano>N</ns1:AdequacaoPlano></ns3:LRFArtigo16>"},
    {"SemParecer",
     {"UPDATE CADLIC SET PARECER = NULL"},
     {"Licitação: O \"Parecer técnico-jurídico\"" + Vazio},
     "<ns3:ParecerTecnicoJuridico>N</ns3:ParecerTecnicoJuridico>"},
    {"AudienciaSemData",
     {"UPDATE CADLIC SET AUDIENCIAPUBLIC_TCE = 'S'"},
     {"Licitação: A \"Data da audiência pública\"" + Vazio},
     "<ns3:AudienciaPublicaDt>0001-01-01</ns3:AudienciaPublicaDt>"},
    {"SemDataDeRealizacao",
     {"UPDATE CADLIC SET DTREAL = NULL"},
     {"Licitação: A \"Data de Realização\"" + Vazio},
     "<ns3:Datas-JulgamentoDt>0001-01-01</ns3:Datas-JulgamentoDt>"},
    // The notice's own date is told even so.
    {"RevogadaSemDatasNaoAsEscreve",
     {"UPDATE CADLIC SET COMP = '7', DTREAL = NULL, DATAE = NULL"},
     {"Licitação: A \"Data do Edital / Ratificação\"" + Vazio},
     "<ns3:Datas-EntregaPropostaDt>2023-04-10</ns3:Datas-EntregaPropostaDt><ns3:TributosFederais>"},
    {"SemSessaoPublica",
     {"UPDATE CADLIC SET SESSAO_PUBLICA_TCE = NULL"},
     {"Licitação: O campo \"Sessão Pública\"" + Vazio},
     "</ns3:JulgamentoSemInversao><ns3:Homologacao-PublicacaoDt>"},
    {"HomologacaoSemData",
     {"UPDATE CADLIC SET HOUVEPUBLIC_HOM_TCE = NULL, DTHOMPUBLIC_TCE = NULL"},
     {"Licitação: A \"Data da publicação (Procedimento comprovação da publicação da homologação)\"" + Vazio},
     "<ns3:Homologacao-PublicacaoDt>0001-01-01</ns3:Homologacao-PublicacaoDt>"},
    {"SemAutorizacaoDaSecretaria",
     {"UPDATE CADLIC SET AUTORIZACAO_TCE = NULL"},
     {"Licitação: A \"Autorização da Secretaria da Fazenda e Planejamento\"" + Vazio},
     "<ns1:ExisteAutorizacao-SecretEstadual-DL41165-96>NA</ns1:ExisteAutorizacao-SecretEstadual-DL41165-96>"},
    {"SemDataDeEncerramento",
     {"UPDATE CADLIC SET DTENC = NULL"},
     {"Licitação: A \"Data do Encerramento\"" + Vazio},
     "<ns3:DtSituacaoLicitacao>0001-01-01</ns3:DtSituacaoLicitacao>"},
    {"ComissaoComUmCpfVazio",
     {"INSERT INTO COMISSAO (CODCOMISS, PORTARIA, DATA, TIPO) VALUES (3, '12/2021', NULL, '2')",
      "INSERT INTO MEMBROS (CODCOMISS, CODIGO, CPF, NOME, CARGO, CARGO_ENTIDADE) VALUES (3, 1, '123.456.789-09', "
      "'ANA', 'Presidente', 'Diretora')",
      "INSERT INTO MEMBROS (CODCOMISS, CODIGO, CPF, NOME, CARGO, CARGO_ENTIDADE) VALUES (3, 2, NULL, 'RUI', 'Membro', "
      "'Auxiliar')",
      "INSERT INTO LICITCOMISS (NUMLIC, CODCOMISS, CODIGO) VALUES (20, 3, NULL)"},
     {"Licitação: O \"CPF do Membro da Comissão\" não pode ser vazio para a Comissão código \"3\" do Processo "
      "Licitatório: 0020/2023",
      "Licitação: O \"Número da Portaria para a Comissão\" não pode ser alfanumérico e nem conter mais que 8 dígitos"
      " para a Comissão código \"3\" do Processo Licitatório: 0020/2023",
      "Licitação: A \"Data da Portaria para a Comissão\" não pode ser vazio para a Comissão código \"3\" do Processo "
      "Licitatório: 0020/2023"},
     "<ns1:CPFIntegrante>12345678909</ns1:CPFIntegrante><ns1:NomeIntegrante>ANA</ns1:NomeIntegrante>"},
    {"AtoComAnoEmTexto",
     {"INSERT INTO COMISSAO (CODCOMISS, PORTARIA, DATA, TIPO) VALUES (3, '15', '2021', '2')",
      "INSERT INTO MEMBROS (CODCOMISS, CODIGO, CPF, NOME, CARGO, CARGO_ENTIDADE) VALUES (3, 1, '12345678909', 'ANA', "
      "'Presidente', 'Diretora')",
      "INSERT INTO LICITCOMISS (NUMLIC, CODCOMISS, CODIGO) VALUES (20, 3, NULL)"},
     {},
     "<ns1:TipoComissaoLicitacao>2</ns1:TipoComissaoLicitacao><ns1:NumAtoDesignacao>15</ns1:NumAtoDesignacao>"
     "<ns1:AnoAtoDesignacao>2021</ns1:AnoAtoDesignacao></ns3:ComissaoLicitacao>"},
    {"SemObjetoESemModalidade",
     {"UPDATE CADLIC SET TIPOOBJETOTCE = NULL, CODMOD = NULL"},
     {"Licitação: O \"Tipo de Objeto\"" + Vazio, "Licitação: O \"Enquadramento / Modalidade\"" + Vazio},
     "<ns3:QuantidadeLotes>1</ns3:QuantidadeLotes><ns3:LRFNaoSeEnquadra>"},
    {"CriterioDesconhecido",
     {"UPDATE CADLIC SET DISCR7 = 'Sorteio'"},
     {"Licitação: O \"Critério de Julgamento\" não pode ser vazio para para o Processo Licitatório: 0020/2023"},
     "<ns3:TipoLicitacao>1</ns3:TipoLicitacao>"},
    {"SemAnoDaModalidadeNemDoProcesso",
     {"UPDATE CADLIC SET ANOMOD = NULL, ANO = NULL"},
     {"Licitação: O \"Ano do Processo Licitatório\"" + Vazio, "Licitação: O \"Enquadramento / Modalidade\"" + Vazio},
     "<ns3:AnoLicitacao>0</ns3:AnoLicitacao>"},
    {"FinanciamentoIncompleto",
     {"UPDATE RECURSOLIC SET OPERACAOCRED = 'S'",
      "INSERT INTO RECURSOFINANLIC (ID, NUMLIC, CODRECURSO) VALUES (1, 20, 1)"},
     {"Licitação: O \"Nome do Agente Financeiro" + Recursos,
      "Licitação: O \"Número do Contrato de Financiamento" + Recursos,
      "Licitação: O \"Ano do Contrato de Financiamento" + Recursos,
      "Licitação: O \"Valor do Repasse de Financiamento" + Recursos},
     "<ns1:OperacoesCredito><ns1:AgenteFinanceiro>0</ns1:AgenteFinanceiro><ns1:ContratoFinanciamentoNum>0"
     "</ns1:ContratoFinanciamentoNum><ns1:ContratoFinanciamentoAno>0</ns1:ContratoFinanciamentoAno>"
     "<ns1:RepasseContratoFinanciamentoValor>0</ns1:RepasseContratoFinanciamentoValor></ns1:OperacoesCredito>"},
    {"FinanciamentoCompleto",
     {"UPDATE RECURSOLIC SET OPERACAOCRED = 'S'",
      "INSERT INTO RECURSOFINANLIC (ID, NUMLIC, CODRECURSO, NOME_AGENTE, NUMCONTRATO, ANOCONTRATO, VALORREPASSE)"
      " VALUES (1, 20, 1, ' Banco do Brasil', ' 12/2020 ', '2020', 5000)"},
     {},
     "<ns1:OperacoesCredito><ns1:AgenteFinanceiro> Banco do Brasil</ns1:AgenteFinanceiro><ns1:ContratoFinanciamentoNum>"
     "12/2020</ns1:ContratoFinanciamentoNum><ns1:ContratoFinanciamentoAno>2020</ns1:ContratoFinanciamentoAno>"
     "<ns1:RepasseContratoFinanciamentoValor>5000.00</ns1:RepasseContratoFinanciamentoValor></ns1:OperacoesCredito>"},
    {"ConvenioEstadualIncompleto",
     {"UPDATE RECURSOLIC SET TRANSFCONV_EST = 'S'",
      "INSERT INTO RECURSOCONVLIC (ID, NUMLIC, CODRECURSO, TIPOCONV) VALUES (1, 20, 1, 'E')"},
     {"Licitação: O \"Número do Convênio Estadual" + Recursos, "Licitação: O \"Ano do Convênio Estadual" + Recursos,
      "Licitação: O \"Valor do Repasse do Convênio Estadual" + Recursos,
      "Licitação: O \"Valor da Contapartida do Convênio Estadual" + Recursos},
     "<ns1:Numero>0</ns1:Numero><ns1:Ano>0</ns1:Ano>"},
    {"Artigo17SemRespostas",
     {"UPDATE CADLIC SET LRF_ESPECIE_TCE = 'Art. 17'"},
     {"Licitação: As \"LRF - Metas de resultado\"" + Vazio, "Licitação: As \"LRF - Medidas de compensação\"" + Vazio,
      "Licitação: As \"LRF - Previsão no PPA e na LDO\"" + Vazio},
     "<ns3:LRFArtigo17><ns1:Artigo17>S</ns1:Artigo17><ns1:MetasResultado>N</ns1:MetasResultado>"},
    {"ComInversaoAtaDeHabilitacaoSemData",
     {"UPDATE CADLIC SET LEI_INVERTFASESTCE = 'S', JULGAMENTO_DOC_TCE = 'S', REGISTROPRECO = 'S'"},
     {"Licitação: A \"Data da ata de julgamento dos documentos de habilitação\"" + Vazio},
     "<ns3:JulgamentoComInversao><ns1:ExisteAtaAberturaJulgamentoPropostas><ns1:ExisteData>S</ns1:ExisteData>"
     "<ns1:Data>2023-04-10</ns1:Data></ns1:ExisteAtaAberturaJulgamentoPropostas><ns1:ExisteAtaJulgamentoPropostas>"
     "<ns1:ExisteData>S</ns1:ExisteData><ns1:Data>2023-04-10</ns1:Data></ns1:ExisteAtaJulgamentoPropostas>"
     "<ns1:ExisteAtaAberturaJulgamentoDocumentosHabilitacao><ns1:ExisteData>S</ns1:ExisteData><ns1:Data>0001-01-01"
     "</ns1:Data></ns1:ExisteAtaAberturaJulgamentoDocumentosHabilitacao>"},
    {"DesertaSemInversaoSemAtas",
     {"UPDATE CADLIC SET COMP = '5'"},
     {},
     "<ns3:JulgamentoSemInversao><ns1:NaoExisteAtaAberturaDocumentosHabilitacao>N"
     "</ns1:NaoExisteAtaAberturaDocumentosHabilitacao><ns1:NaoExisteAtaJulgamentoDocumentosHabilitacao>N"
     "</ns1:NaoExisteAtaJulgamentoDocumentosHabilitacao><ns1:NaoExisteAtaAberturaJulgamentoPropostas>N"
     "</ns1:NaoExisteAtaAberturaJulgamentoPropostas><ns1:NaoExisteAtaJulgamentoPropostas>N"
     "</ns1:NaoExisteAtaJulgamentoPropostas><ns1:QuadroComparativoAberturaProposta>S"},
    {"AdjudicacaoSemData",
     {"UPDATE CADLIC SET HOUVEPUBLIC_ADJ_TCE = 'S'"},
     {"Licitação: A \"Data da publicação (Procedimento comprovação da publicação da adjudicação)\"" + Vazio},
     "<ns3:Adjudicacao-Dt>0001-01-01</ns3:Adjudicacao-Dt>"},
    {"SemDeclaracaoDeDocumentos",
     {"UPDATE CADLIC SET DECLARA_DOC_TCE = NULL"},
     {"Licitação: A \"Declaração de disponibilidade de documentos\"" + Vazio},
     "<ns1:ExisteAutorizacao-Resolucao7_2014>N</ns1:ExisteAutorizacao-Resolucao7_2014>"},
    {"AtestadoIncompleto",
     {"INSERT INTO CADPRO_ATESTADODESEMP (NUMLIC, SESSAO, ITEMP, ID) VALUES (20, 1, 4, 1)"},
     {"Licitação: O \"Tópico do Item no Edital do Atestado de Desempenho\" não pode ser vazio para o Item \"4\" do "
      "Processo Licitatório: 0020/2023",
      "Licitação: A \"Descrição do Atestado de Desempenho\" não pode ser vazio para o Item \"4\" do Processo "
      "Licitatório: 0020/2023",
      "Licitação: O \"Percentual do Atestado de Desempenho\" não pode ser vazio para o Item \"4\" do Processo "
      "Licitatório: 0020/2023",
      "Licitação: A \"Quantidade do Atestado de Desempenho\" não pode ser vazio para o Item \"4\" do Processo "
      "Licitatório: 0020/2023"},
     "<ns3:AtestadoDesempenho><ns1:NumeroLote>4</ns1:NumeroLote><ns1:AtestadoEditalItem>0</ns1:AtestadoEditalItem>"},
    {"AtestadoComDescricaoLonga",
     {"INSERT INTO CADPRO_ATESTADODESEMP (NUMLIC, SESSAO, ITEMP, ID, DESCRICAO, TOPICOITEM, PERC_OBJ, QTD)"
      " VALUES (20, 1, 4, 1, '" +
      std::string(101, 'd') + "', '7.1', 50, 2.5)"},
     {"Licitação: A \"Descrição do Atestado de Desempenho\" não pode conter mais que 100 caracteres para o Item \"4\" "
      "do Processo Licitatório: 0020/2023"},
     "<ns1:AtestadoDescricao>0</ns1:AtestadoDescricao><ns1:AtestadoPercentual>50.00</ns1:AtestadoPercentual>"
     "<ns1:AtestadoQuantidade>2.50</ns1:AtestadoQuantidade>"},
    {"IndiceIncompleto",
     {"INSERT INTO INDICESLIC (NUMLIC, CODINDICE, TPINDICE) VALUES (20, 1, 'Outros')"},
     {"Licitação: A \"Descrição do Outro Índice Econômico\"" + Vazio,
      "Licitação: O \"Tópico do Item no Edital do Índice Econômico\"" + Vazio,
      "Licitação: O \"Valor do Índice Econômico\"" + Vazio},
     "<ns1:Descricao>0</ns1:Descricao>"},
    {"ComissaoIncompleta",
     {"INSERT INTO COMISSAO (CODCOMISS, PORTARIA, DATA, TIPO, PUBLIC_ATODESIG) VALUES (4, NULL, '2022', '1', 'S')",
      "INSERT INTO MEMBROS (CODCOMISS, CODIGO, CPF, NOME, CARGO) VALUES (4, 1, '12345678909', NULL, 'Membro')",
      "INSERT INTO LICITCOMISS (NUMLIC, CODCOMISS, CODIGO) VALUES (20, 4, NULL)"},
     {"Licitação: O \"Nome do Membro da Comissão\" não pode ser vazio para a Comissão código \"4\" do Processo "
      "Licitatório: 0020/2023",
      "Licitação: O \"Cargo Ocupado no Orgão / Entidade do Membro da Comissão\" não pode ser vazio para a Comissão "
      "código \"4\" do Processo Licitatório: 0020/2023",
      "Licitação: O \"Número da Portaria para a Comissão\" não pode ser vazio para a Comissão código \"4\" do Processo "
      "Licitatório: 0020/2023",
      "Licitação: A \"Data da Publicação do Ato de Designação da Comissão\" não pode ser vazio para a Comissão código "
      "\"4\" do Processo Licitatório: 0020/2023"},
     "<ns1:NumAtoDesignacao>0</ns1:NumAtoDesignacao><ns1:AnoAtoDesignacao>2022</ns1:AnoAtoDesignacao>"
     "<ns1:AtoDesignacaoComissaoDt>0001-01-01</ns1:AtoDesignacaoComissaoDt>"},
    {"RecursoEstrangeiroSemDocumento",
     {"INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, ESTRANGEIRO) VALUES (7, '03', 'ACME', 'S')", Recurso},
     {"Licitação: Rever o cadastro do fornecedor com código \"7\", não informado o \"Documento Estrangeiro\" para o"
      " Processo Licitatório: 0020/2023"},
     "<ns3:Recurso><ns1:OutroDoc>0</ns1:OutroDoc>"},
    {"RecursoIncompleto",
     {"INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, AUDESP_NUMERO) VALUES (7, '01', 'ACME', '12345678000199')",
      "INSERT INTO RECURSO_INTERPOSICAO_LIC (NUMLIC, SESSAO, COD_RECURSO, CODIF, RESULTADO) VALUES (20, 1, 1, 7, "
      "'Outro')"},
     {"Licitação: A \"Data (Interposição de Recurso)\" não pode ser vazio para o responsável com código \"7\" do "
      "Processo Licitatório: 0020/2023",
      "Licitação: O campo \"Foi Respeitado o Prazo Legal para Interposição do Recurso\" não pode ser vazio para o "
      "responsável com código \"7\" do Processo Licitatório: 0020/2023",
      "Licitação: O campo \"Resultado do Recurso (Interposição de Recurso)\" não pode ser vazio para o responsável com "
      "código \"7\" do Processo Licitatório: 0020/2023"},
     "<ns3:Recurso><ns1:CNPJ>12345678000199</ns1:CNPJ><ns1:RecursoDtImpetracao>0001-01-01</ns1:RecursoDtImpetracao>"
     "<ns1:RecursoPrazoLegal>N</ns1:RecursoPrazoLegal><ns1:RecursoResultado>0</ns1:RecursoResultado></ns3:Recurso>"},
    // Regression: an empty CNPJ of a party was written empty, which the court refuses, without a line.
    {"RecursoSemCnpjEraEscritoVazio",
     {"INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, AUDESP_NUMERO) VALUES (7, '01', 'ACME', ' ')", Recurso},
     {"Licitação: O \"CNPJ\" do responsável com código \"7\" não foi informado do Processo Licitatório: 0020/2023"},
     "<ns3:Recurso><ns1:CNPJ>0</ns1:CNPJ>"},
    {"RecursoComCnpjPontuadoSoDigitos",
     {"INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, AUDESP_NUMERO) VALUES (7, '01', 'ACME', '12.345.678/0001-99')",
      Recurso},
     {},
     "<ns3:Recurso><ns1:CNPJ>12345678000199</ns1:CNPJ>"},
    {"TipoDeFornecedorSemZeroVaiParaOutroDocumento",
     {"INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, AUDESP_NUMERO) VALUES (7, '1', 'ACME', '12345678000199')", Recurso},
     {},
     "<ns3:Recurso><ns1:OutroDoc>12345678000199</ns1:OutroDoc>"},
    {"IndiceDeOutroTipo",
     {"INSERT INTO INDICESLIC (NUMLIC, CODINDICE, TOPICOITEM, TPINDICE, DESCROUTROS, VALOR)"
      " VALUES (20, 1, '5.1', 'Outros', 'Giro', 1.5)"},
     {},
     "<ns3:IndiceEconomico><ns1:IndiceEconomicoOutro-Tipo><ns1:Outro>8</ns1:Outro><ns1:Descricao>Giro</ns1:Descricao>"
     "</ns1:IndiceEconomicoOutro-Tipo><ns1:IndiceEconomico-ItemEdital>5.1</ns1:IndiceEconomico-ItemEdital>"},
    {"RecursoDeEstrangeiro",
     {"INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, ESTRANGEIRO, ESTRANGEIRO_DOC) VALUES (7, '03', 'ACME', 'S', 'P-77')",
      Recurso},
     {},
     "<ns3:Recurso><ns1:OutroDoc>P-77</ns1:OutroDoc><ns1:RecursoDtImpetracao>2023-04-15</ns1:RecursoDtImpetracao>"
     "<ns1:RecursoPrazoLegal>S</ns1:RecursoPrazoLegal><ns1:RecursoResultado>1</ns1:RecursoResultado></ns3:Recurso>"},
    {"RecursoEstrangeiroSemMarca",
     {"INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, ESTRANGEIRO) VALUES (7, '03', 'ACME', 'N')", Recurso},
     {"Licitação: Rever o cadastro do fornecedor com código \"7\", não se enquadra nos tipos: \"CNPJ\", \"CPF\" ou"
      " \"Documento Estrangeiro\" para o Processo Licitatório: 0020/2023"},
     "<ns1:OutroDoc>0</ns1:OutroDoc>"},
    // A kind that was no number used to end the whole click with an exception.
    {"TipoDeFornecedorNaoNumericoDerrubavaOClique",
     {"INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, AUDESP_NUMERO, ESTRANGEIRO) VALUES (7, 'J', 'ACME', '1', 'S')",
      Recurso},
     {"Licitação: Rever o cadastro do fornecedor com código \"7\", não se enquadra nos tipos: \"CNPJ\", \"CPF\" ou"
      " \"Documento Estrangeiro\" para o Processo Licitatório: 0020/2023"},
     "<ns3:Recurso><ns1:OutroDoc>0</ns1:OutroDoc>"},
};

// Joins the database fixture with the table row as parameter. GoogleTest makes a new fixture
// object for each row, and the rows count on starting from the plain seed: two of them insert
// commission 3 and many insert supplier 7, so data left over from another row would collide or
// change the messages.
class LicRegNao1Mensagens : public LicitacaoTeste, public ::testing::WithParamInterface<Caso> {
protected:
    // Seeds a bid that passes the checks as it stands, so that a memo line can be traced to the
    // row's change. When PreencheLicRegNao1 gains a check on another column, that column has to be
    // filled here as well; otherwise the new line turns up in rows that have nothing to do with
    // it, including those that expect an empty memo.
    void preencheBanco() override
    {
        // Order counts: the UPDATE statements complete rows inserted above them, and run earlier
        // they would match nothing without raising an error. The keys must agree across tables:
        // item 1 leads through CADPROLIC_DETALHE to quotation 20, its product '001' to CADEST, and
        // FICHA 100 to DESDIS, whose 3, 3, 90 together with the item's 30 and 16 are repeated in
        // TABCATEC. The dates all differ, so a date in a fragment tells its column: 2023-04-10 is
        // DTENV, 2023-04-12 is DTREAL.
        executa(
            {"INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, GERA_AUDESP) VALUES (1, 'PREFEITURA MUNICIPAL', 1234, "
             "'S')",
             "INSERT INTO MODLIC (CODMOD, DESCMOD, DESCMODLEI) VALUES (1, 'CONCORRENCIA', 'CONCORRÊNCIA')",
             "INSERT INTO MODLICANO (CODMOD, EMPRESA, ANOMOD) VALUES (1, 1, 2023)",
             "INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, ANOMOD, CODMOD, COMP, CARONA, CODTCE, PROCESSO,"
             " PROCESSO_ANO, NUMPRO, DISCR, JUSTIFCONTRATACAOTCE, VALOR, DISCR7, TIPOOBJETOTCE, LRF_ESPECIE_TCE,"
             " PARECER, AUDIENCIAPUBLIC_TCE, DTENV, DATAE, DTREAL, SESSAO_PUBLICA_TCE, HOUVEPUBLIC_HOM_TCE,"
             " DTHOMPUBLIC_TCE, HOUVEPUBLIC_ADJ_TCE, AUTORIZACAO_TCE, DECLARA_DOC_TCE, DTENC, JULGAMENTO_DOC_TCE,"
             " COMPARA_PROPOSTAS_TCE, POSSUI_PARTICIPANTES_TCE)"
             " VALUES (20, '0020/2023', 1, 2023, 2023, 1, '3', 'N', 202300000020, '000123', '2023', '5/2023',"
             " 'Reforma da escola', 'Necessidade da rede', 1000.5, 'Menor Preco Unitario', 'Compras e Serviços',"
             " 'Não se enquadra nas anteriores', 'S', 'N', '2023-04-10', '2023-04-01', '2023-04-12', 'S', 'S',"
             " '2023-04-20', 'N', 'Não se aplica', 'S', '2023-04-30', 'N', 'S', 'S')",
             "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, ANO, ENVIOU_TCE) VALUES (20, 20, 1, 2023, 'X')",
             "INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (20, 1)",
             "INSERT INTO CADPROLIC (NUMLIC, ITEM, CADPRO, QUAN1) VALUES (20, 1, '001', 10)",
             "INSERT INTO RECURSOLIC (NUMLIC, CODRECURSO, TESOURO, DTDECLARACAO, VALOR) VALUES (20, 1, 'S', "
             "'2023-03-15', 1234.5)",
             // Its object and modality: one item of the budget line 100 without quotation, the notice, the nature.
             "UPDATE CADLIC SET OBJETOLICTCE = '1', NUMERO = '5/2023', NATUREZATCE = '1' WHERE NUMLIC = 20",
             "UPDATE CADPROLIC SET ELEMENTO = '30', DESDOBRO = '16', FICHA = 100, TIPOEXECUCAO = 'Execução direta'",
             "INSERT INTO CADPRO_STATUS (NUMLIC, SESSAO, ITEMP, ITEM) VALUES (20, 1, 1, 1)",
             "INSERT INTO CADORC (ID_CADORC, DTORC) VALUES (20, '2023-01-15')",
             "INSERT INTO CADPROLIC_DETALHE (NUMLIC, ITEM_CADPROLIC, ID_CADORC, ITEMORC) VALUES (20, 1, 20, 1)",
             "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('001', 'CIMENTO', 'SC')",
             "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, CATEGORIA, GRUPO, MODALIDADE)"
             " VALUES (1, 100, 1, 'N', '3', '3', '90')",
             "INSERT INTO TABCATEC (PK_TABCATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO)"
             " VALUES (1, '3', '3', '90', '30', '16')"});
    }
};

// The hook on the bid of the selection, into a document of its own (not indented), as the writer
// would put it into the file: the record is built whether the run would store it or not.
TEST_P(LicRegNao1Mensagens, MensagemExataEValorSubstituto)
{
    const Caso& caso = GetParam();
    // Has to come before the query is opened, so that both the selected bid and the tables read
    // while filling already show the change.
    executa(caso.mudanca);
    const ContextoExecucao c = contexto();
    // Picked by position, so the order of the list matters here. This entry supplies the schema,
    // the document type for the query and the writer's tag, while the filling function is called
    // by name further down; an entry inserted before it would pair that function with another
    // document's settings.
    const auto& tipo = TiposLicitacao()[2];
    // Built on the same data module whose QrGeral is opened below. The filling function is never
    // given the data set itself, so both have to refer to the one object.
    GeradorLicitacao gerador(tipo, *dados);
    // Leaving out the indentation is what lets a fragment run across several elements, such as an
    // agreement's number directly followed by its year. Line breaks and blanks between elements
    // would make those searches fail although the content was right.
    TXMLDocument documento{TXMLDocument::Opcoes{true, false}};
    // The record is added under this root, and the save below writes out the document that owns
    // it, so the two must belong together.
    XmlRef<TXMLNode> raiz = IniciaDocumento(documento, *tipo.documento->esquema, "AUDESP4_LIC_REG_NAO1_2023_A");
    // Uses the production query rather than a SELECT of the test's own, so the hook sees the
    // columns it gets in a real run.
    const ConsultaLicitacao consulta = TAUDESP_LicSQL::sql_lic(tipo.tipoDocumento, 1);
    // A reference, not a copy: the query has to be opened on the data module's own data set, where
    // the filling code can reach the current bid.
    db::TClientDataSet& bids = dados->QrGeral;
    bids.setCommandText(consulta.sql);
    // The parameters come from the same object as the SQL text and are set after it and before
    // opening, so that the query runs with values that match its placeholders.
    bids.params() = consulta.parametros;
    bids.open();
    // Stops the test here, since without exactly one bid the later comparisons would mean nothing.
    // It also shows that a row's change keeps the bid in the selection: rows that clear CODMOD, or
    // both ANOMOD and ANO, still need it to be found so that the missing data gets reported rather
    // than the bid skipped.
    ASSERT_EQ(bids.recordCount(), 1);
    // Brings together what the filling needs: the generator with its data, the run's context, the
    // bridge object prepared by the base fixture and the node that receives the elements.
    PreenchimentoLicitacao registro(gerador, c, *ponte, raiz);
    PreencheLicRegNao1(registro);
    // Compares the number, order and exact text of the lines, accents and punctuation included. It
    // is done before saving, so only what was reported up to the end of the filling counts. Being
    // an EXPECT, it lets the test go on, and one run reports both a wrong memo and a wrong
    // fragment.
    EXPECT_EQ(tela.memo(), caso.mensagens);
    const std::filesystem::path arquivo = pasta() / "registro.xml";
    // Saving through the production writer means the fragment is looked for in the bytes that
    // reach the disk, not in the tree in memory. The authorship is left at its defaults because no
    // row looks at it.
    SalvaXmlAudesp(documento, arquivo, tipo.documento->tagEscritor, AutoriaXml{});
    // The file is read as Latin-1 while the expected texts are UTF-8. An ã is one byte in the
    // first and two in the second, so without the conversion a fragment with an accent would never
    // match and the failure output would be garbled.
    const std::string texto = latin1ToUtf8(LeArquivo(arquivo));
    // Only presence is checked, not the position or the number of occurrences, so a fragment
    // should include enough of its surroundings to be unambiguous. The number 0 alone, for
    // instance, says nothing without its element. On failure both the fragment and the whole file
    // are printed, because the temporary file is awkward to inspect afterwards.
    EXPECT_NE(texto.find(caso.trecho), std::string::npos) << caso.trecho << "\n" << texto;
}

// A new row in the table becomes a test without further changes. The lambda names it after the
// row, for example CodigoVazio; without it GoogleTest would number the tests by position, and a
// row inserted in the middle would shift the names of those after it and break filters that use
// them.
INSTANTIATE_TEST_SUITE_P(Casos, LicRegNao1Mensagens, ::testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
