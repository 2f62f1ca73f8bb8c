/*
 * Fills the test database with one complete bid and turns it into the text of a single XML record,
 * so a test can change some rows and compare the memo lines and the XML. The base fixture's SetUp
 * calls preencheBanco before the data module exists; item and cotacao add further items and
 * prices, tied together by a shared numbering of quotation requests. gera opens the main query,
 * lets a callback fill the record, saves the document and reads it back as UTF-8. The static
 * helpers then search that text or its parsed tree.
 */
#include "LicRegNao1SecoesTeste.h"

#include <filesystem>

#include "common/Charset.h"
#include "common/LeituraArquivo.h"
#include "procurement/GeraLicRegNao1.h"
#include "procurement/GeradorLicitacao.h"
#include "procurement/TiposLicitacao.h"
#include "xml/InicioDocumento.h"
#include "xml/SalvaXmlAudesp.h"

namespace audesp::teste {

void SecoesTeste::preencheBanco()
{
    // MODLICANO is filled by a SELECT over MODLIC, so it must stay after the six modalities: a
    // modality inserted later would have no row for 2023. The amounts agree with each other: 10
    // units at 25.5 give the 255 in RECURSOLIC and in VATOF.
    executa({
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, GERA_AUDESP) VALUES (1, 'PREFEITURA MUNICIPAL', 1234, 'S')",
        "INSERT INTO MODLIC (CODMOD, DESCMOD, DESCMODLEI) VALUES (1, 'CONCORRENCIA', 'CONCORRÊNCIA')",
        "INSERT INTO MODLIC (CODMOD, DESCMOD, DESCMODLEI) VALUES (2, 'TOMADA', 'TOMADA DE PREÇOS')",
        "INSERT INTO MODLIC (CODMOD, DESCMOD, DESCMODLEI) VALUES (3, 'CONVITE', 'CONVITE')",
        "INSERT INTO MODLIC (CODMOD, DESCMOD, DESCMODLEI) VALUES (4, 'PREGAO', 'PREGÃO ELETRÔNICO')",
        "INSERT INTO MODLIC (CODMOD, DESCMOD, DESCMODLEI) VALUES (5, 'PREGAO', 'PREGÃO PRESENCIAL')",
        "INSERT INTO MODLIC (CODMOD, DESCMOD, DESCMODLEI) VALUES (6, 'LEILAO', 'LEILÃO')",
        "INSERT INTO MODLICANO (CODMOD, EMPRESA, ANOMOD) SELECT CODMOD, 1, 2023 FROM MODLIC",
        "INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, ANOMOD, CODMOD, COMP, CARONA, CODTCE, PROCESSO,"
        " PROCESSO_ANO, NUMPRO, DISCR, JUSTIFCONTRATACAOTCE, VALOR, DISCR7, TIPOOBJETOTCE, LRF_ESPECIE_TCE,"
        " PARECER, AUDIENCIAPUBLIC_TCE, DTENV, DATAE, DTREAL, SESSAO_PUBLICA_TCE, HOUVEPUBLIC_HOM_TCE,"
        " DTHOMPUBLIC_TCE, HOUVEPUBLIC_ADJ_TCE, AUTORIZACAO_TCE, DECLARA_DOC_TCE, DTENC, JULGAMENTO_DOC_TCE,"
        " COMPARA_PROPOSTAS_TCE, POSSUI_PARTICIPANTES_TCE, OBJETOLICTCE, NUMERO, NATUREZATCE)"
        " VALUES (20, '0020/2023', 1, 2023, 2023, 1, '3', 'N', 202300000020, '000123', '2023', '5/2023',"
        " 'Compra de cimento', 'Necessidade da rede', 1000.5, 'Menor Preco Unitario', 'Compras e Serviços',"
        " 'Não se enquadra nas anteriores', 'S', 'N', '2023-04-10', '2023-04-01', '2023-04-12', 'S', 'S',"
        " '2023-04-20', 'N', 'Não se aplica', 'S', '2023-04-30', 'N', 'S', 'S', '1', '5/2023', '2')",
        "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, ANO, ENVIOU_TCE) VALUES (20, 20, 1, 2023, 'X')",
        "INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (20, 1)",
        "INSERT INTO RECURSOLIC (NUMLIC, CODRECURSO, TESOURO, DTDECLARACAO, VALOR) VALUES (20, 1, 'S', '2023-03-15', "
        "255)",
        "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('001', 'CIMENTO', 'SC')",
        "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('002', 'AREIA', 'M3')",
        "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, CATEGORIA, GRUPO, MODALIDADE)"
        " VALUES (1, 100, 1, 'N', '3', '3', '90')",
        "INSERT INTO TABCATEC (PK_TABCATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO)"
        " VALUES (1, '3', '3', '90', '30', '16')",
        "INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, AUDESP_NUMERO) VALUES (5, '01', 'CIMENTEIRA PAULISTA LTDA',"
        " '12345678000199')",
        "INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, AUDESP_NUMERO) VALUES (6, '02', 'JOSE DA SILVA', '12345678909')",
        "INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, ESTRANGEIRO, ESTRANGEIRO_DOC) VALUES (7, '03', 'CEMENTOS DEL SUR',"
        " 'S', 'EXT-7')",
        "INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO) VALUES (5, 6)",
        "INSERT INTO DESFOR_ADMIN (CODIF, CODIF_ADMIN) VALUES (5, 6)",
        "INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF, TIPO_EMPRESA, USA_PREFERENCIA) VALUES (20, 1, 5, 'me', 'S')",
        "INSERT INTO CADPRO_FINAL (NUMLIC, ULT_SESSAO, ITEMP, CODIF, STATUS, SUBEM, VAUNF, VATOF)"
        " VALUES (20, 1, 1, 5, 'C', 1, 25.5, 255)",
    });
    // CADPRO_FINAL above already awards position 1, and this call creates the CADPRO_STATUS row
    // that links position 1 to item 1. It also creates request 201, which the price on the next
    // line refers to.
    item(1, 1, "001", "10");
    cotacao(1, 5, "25.5", "'2023-01-16'");
}

// `cadpro` is quoted here, but `quantidade` and `lote` enter the SQL as they are. The default lot
// "NULL" therefore becomes an SQL NULL, and a lot of a text type would have to bring its own
// quotes.
void SecoesTeste::item(int numero, int itemp, const std::string& cadpro, const std::string& quantidade,
                       const std::string& lote)
{
    const std::string n = std::to_string(numero);
    // The digits are joined, not added: item 1 gets request 201 and item 12 gets request 2012.
    // cotacao builds the number the same way, so both must change together.
    const std::string orcamento = "20" + n;
    executa({"INSERT INTO CADPROLIC (NUMLIC, ITEM, CADPRO, QUAN1, ELEMENTO, DESDOBRO, FICHA, TIPOEXECUCAO, LOTELIC)"
             " VALUES (20, " +
                 n + ", '" + cadpro + "', " + quantidade + ", '30', '16', 100, 'Execução direta', " + lote + ")",
             "INSERT INTO CADPRO_STATUS (NUMLIC, SESSAO, ITEMP, ITEM, LOTELIC) VALUES (20, 1, " +
                 std::to_string(itemp) + ", " + n + ", " + lote + ")",
             "INSERT INTO CADORC (ID_CADORC, DTORC) VALUES (" + orcamento + ", NULL)",
             "INSERT INTO CADPROLIC_DETALHE (NUMLIC, ITEM_CADPROLIC, ID_CADORC, ITEMORC) VALUES (20, " + n + ", " +
                 orcamento + ", 1)"});
}

// `data` goes into the SQL unquoted, so a date has to arrive as "'2023-01-16'" and a missing one
// as "NULL".
void SecoesTeste::cotacao(int numero, int codif, const std::string& valor, const std::string& data)
{
    const std::string orcamento = "20" + std::to_string(numero);
    const std::string f = std::to_string(codif);
    // The key of FCADORC is the request followed by the supplier: item 1 and supplier 5 give 2015.
    // The one-digit suppliers 5 to 7 keep these keys distinct, with one price per supplier and
    // item.
    executa(
        {"INSERT INTO VCADORC (ID_CADORC, ITEM, CODIF, VLRUNI) VALUES (" + orcamento + ", 1, " + f + ", " + valor + ")",
         "INSERT INTO FCADORC (PK_FCADORC, ID_CADORC, CODIF, DATA_PREENCHIMENTO) VALUES (" + orcamento + f + ", " +
             orcamento + ", " + f + ", " + data + ")"});
}

SecoesTeste::Registro SecoesTeste::gera() { return gera(&PreencheLicRegNao1); }

// Builds the record without GeradorLicitacao::gera, so a callback can exercise one section of the
// record by itself. The generator is still constructed because the record object needs it.
SecoesTeste::Registro SecoesTeste::gera(const std::function<void(PreenchimentoLicitacao&)>& preenche)
{
    const ContextoExecucao c = contexto();
    const auto& tipo = TiposLicitacao()[2];
    GeradorLicitacao gerador(tipo, *dados);
    TXMLDocument documento{TXMLDocument::Opcoes{true, false}};
    XmlRef<TXMLNode> raiz = IniciaDocumento(documento, *tipo.documento->esquema, "AUDESP4_LIC_REG_NAO1_2023_A");
    const ConsultaLicitacao consulta = TAUDESP_LicSQL::sql_lic(tipo.tipoDocumento, 1);
    db::TClientDataSet& bids = dados->QrGeral;
    bids.close();
    bids.setCommandText(consulta.sql);
    bids.params() = consulta.parametros;
    bids.open();
    // An EXPECT, because gtest's ASSERT macros need a function that returns void. A wrong row
    // count is reported and the run goes on, so a later mismatch in the same test may only be its
    // consequence.
    EXPECT_EQ(bids.recordCount(), 1);
    PreenchimentoLicitacao registro(gerador, c, *ponte, raiz);
    preenche(registro);
    const std::filesystem::path arquivo = pasta() / "registro.xml";
    SalvaXmlAudesp(documento, arquivo, tipo.documento->tagEscritor, AutoriaXml{});
    // The bytes on disk are Latin-1. Converting them lets tests compare accented text with the
    // UTF-8 literals of the sources.
    return {tela.memo(), latin1ToUtf8(LeArquivo(arquivo))};
}

// An empty `caminho` gives the record itself. If a step is missing, the next turn of the loop
// returns nullptr before looking for a child of nothing.
const xmlNode* SecoesTeste::no(const LeituraXml& xml, const std::vector<std::string>& caminho)
{
    const xmlNode* atual = xml.raiz() == nullptr ? nullptr : LeituraXml::filho(xml.raiz(), "ns3:RegistroPrecosNao1");
    for (const std::string& nome : caminho) {
        if (atual == nullptr) return nullptr;
        atual = LeituraXml::filho(atual, nome);
    }
    return atual;
}

std::vector<std::string> SecoesTeste::filhos(const LeituraXml& xml, const std::vector<std::string>& caminho)
{
    const xmlNode* n = no(xml, caminho);
    // The marker "<ausente>" keeps a missing element apart from one that is present without
    // children, which gives an empty list.
    return n == nullptr ? std::vector<std::string>{"<ausente>"} : LeituraXml::nomesDosFilhos(n);
}

// Finds the first opening tag written without attributes, since the search text includes the
// closing bracket.
std::string SecoesTeste::trecho(const std::string& texto, const std::string& elemento)
{
    const auto inicio = texto.find("<" + elemento + ">");
    if (inicio == std::string::npos) return {};
    const auto fim = texto.find("</" + elemento + ">", inicio);
    // The 3 counts the characters "</" and ">" around the name: for "ns1:Data", 8 characters, the
    // closing tag takes 11. Without a closing tag the rest of the text is returned, so a failed
    // comparison shows what was there.
    return fim == std::string::npos ? texto.substr(inicio) : texto.substr(inicio, fim + elemento.size() + 3 - inicio);
}

// The process number is the PROCLIC that preencheBanco gives to bid 20, so the two must change
// together.
std::string SecoesTeste::mensagem(const std::string& inicio)
{
    return inicio + " para o Processo Licitatório: 0020/2023";
}

}  // namespace audesp::teste
