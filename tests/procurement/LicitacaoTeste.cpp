/*
 * Prepares what the bid tests share: a filled database, an output folder, a settings file, the
 * data module and the bridge to the test screen. SetUp builds them in a fixed order, and derived
 * fixtures choose the rows by overriding preencheBanco. A test then either runs chosen rows
 * through ExecucaoLicitacao with gera, or takes a ready context from contexto and drives a
 * generator itself. The query helpers turn database values into numbers or text that gtest can
 * compare.
 */
#include "LicitacaoTeste.h"

#include <fstream>

#include "common/Formatacao.h"
#include "settings/IniFile.h"
#include "xml/ValidadorXsd.h"

namespace audesp::teste {

// A fixed day keeps sending dates predictable: the tests expect 2023-06-20 in the database
// whenever they run.
const Date LicitacaoTeste::Hoje(2023, 6, 20);

namespace {

// The default bid has CARONA 'S', unlike bid 20 of the other fixtures. Its rows point at each
// other through fixed keys: item 1 leads to request 10, whose price of 25.5 comes from supplier 5,
// and 10 units at that price make the 255 of VATOF and RECURSOLIC. Changing one number means
// following it through the other statements.
const char* const BidCompleta[] = {
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, GERA_AUDESP) VALUES (1, 'PREFEITURA MUNICIPAL', 1234, 'S')",
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, GERA_AUDESP) VALUES (2, 'CAMARA MUNICIPAL', 5678, 'S')",
    "INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, COMP, CARONA, CODTCE, PROCESSO, PROCESSO_ANO,"
    " CONTROLE_ATA_RP, DTHOM, DISCR10, NOME_ORGAO_CARONA_RP, NUMPRO, DTAUTORIZA_CARONA_RP, DISCR,"
    " JUSTIFCONTRATACAOTCE, PERMITE_SUBCONTRATACAOTCE, TIPOOBJETOTCE, OBJETOLICTCE, DISCR7, LRF_ESPECIE_TCE,"
    " PARECER, AUDIENCIAPUBLIC_TCE, AMOSTRAS_TCE, AUTORIZACAO_TCE, DECLARA_DOC_TCE, POSSUI_PARTICIPANTES_TCE)"
    " VALUES (1, '0001/2023', 1, 2023, '3', 'S', 202300012345, '1234', '2023', '7', '2023-03-01', '01/03/2024',"
    " 'Prefeitura de Campinas', '12/2023', '2023-03-10', 'Aquisição de papel', 'Economia de escala', 'N',"
    " 'Compras e Serviços', '1', 'Menor Preco Unitario', 'Não se enquadra nas anteriores', 'S', 'N', 'N',"
    " 'Não se aplica', 'S', 'S')",
    "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, ANO, ENVIOU_TCE) VALUES (1, 1, 1, 2023, 'X')",
    "INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (1, 1)",
    "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('001', 'PAPEL A4', 'CX')",
    "INSERT INTO CADPROLIC (NUMLIC, ITEM, CADPRO, QUAN1, ELEMENTO, DESDOBRO, FICHA, TIPOEXECUCAO)"
    " VALUES (1, 1, '001', 10, '30', '16', 100, 'Execução direta')",
    "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, CATEGORIA, GRUPO, MODALIDADE)"
    " VALUES (1, 100, 1, 'N', '3', '3', '90')",
    "INSERT INTO TABCATEC (PK_TABCATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO)"
    " VALUES (1, '3', '3', '90', '30', '16')",
    "INSERT INTO CADPRO_STATUS (NUMLIC, SESSAO, ITEMP, ITEM) VALUES (1, 1, 1, 1)",
    "INSERT INTO CADORC (ID_CADORC, DTORC) VALUES (10, '2023-01-15')",
    "INSERT INTO FCADORC (PK_FCADORC, ID_CADORC, CODIF, DATA_PREENCHIMENTO) VALUES (1, 10, 5, '2023-01-16')",
    "INSERT INTO VCADORC (ID_CADORC, ITEM, CODIF, VLRUNI) VALUES (10, 1, 5, 25.5)",
    "INSERT INTO CADPROLIC_DETALHE (NUMLIC, ITEM_CADPROLIC, ID_CADORC, ITEMORC) VALUES (1, 1, 10, 1)",
    "INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, AUDESP_NUMERO) VALUES (5, '01', 'PAPELARIA PAULISTA LTDA',"
    " '12345678000199')",
    "INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, AUDESP_NUMERO) VALUES (6, '02', 'JOSE DA SILVA', '12345678909')",
    "INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO) VALUES (5, 6)",
    "INSERT INTO DESFOR_ADMIN (CODIF, CODIF_ADMIN) VALUES (5, 6)",
    "INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF, TIPO_EMPRESA, USA_PREFERENCIA) VALUES (1, 1, 5, 'ME', 'S')",
    "INSERT INTO CADPRO_FINAL (NUMLIC, ULT_SESSAO, ITEMP, CODIF, STATUS, SUBEM, VAUNF, VATOF)"
    " VALUES (1, 1, 1, 5, 'C', 1, 25.5, 255)",
    "INSERT INTO RECURSOLIC (NUMLIC, CODRECURSO, TESOURO, DTDECLARACAO, VALOR) VALUES (1, 1, 'S', '2023-02-01', 255)",
};

}  // namespace

void LicitacaoTeste::SetUp()
{
    BancoDeTeste::SetUp();
    // Runs before dados and ponte are created, so an override may use executa and conexao but
    // neither of those two.
    preencheBanco();
    std::filesystem::create_directories(saida());
    std::ofstream ini(pasta() / "AUDESP.INI");
    // The section name and the 2023 in DIR2023 must match the identifier and year that gera
    // passes, or the folder would not be found. The folder ends in a slash, as in contexto().
    // SIAFI_CODIGO is 29 filler characters followed by 1234, 33 in total.
    ini << "[11222333000144]\nDIR2023=" << saida().string() << "/\nSIAFI_CODIGO=" << std::string(29, 'X') << "1234\n";
    // Closing flushes the text to disk before gera opens the same file by its path.
    ini.close();
    dados = std::make_unique<DadosLicitacao>(conexao(), "JOAO", AutoriaXml{});
    ponte = std::make_unique<PonteTela>(tela);
}

void LicitacaoTeste::preencheBanco()
{
    executa(std::vector<std::string>(std::begin(BidCompleta), std::end(BidCompleta)));
}

void LicitacaoTeste::executa(const std::vector<std::string>& sql)
{
    // One statement per call, in list order, so rows that a later statement selects from must come
    // earlier in the list.
    for (const std::string& comando : sql) conexao().execute(comando);
}

std::vector<DocumentoGerado> LicitacaoTeste::gera(std::vector<int> linhas)
{
    // The settings file is read again on each call, so a test may rewrite it between two runs.
    ExecucaoLicitacao execucao(
        *dados, AmbienteLicitacao{ConfiguracaoAudesp(pasta() / "AUDESP.INI"), "11222333000144", "2023", Hoje});
    return execucao.executa(PedidoLicitacao{"1", std::move(linhas)}, *ponte);
}

std::filesystem::path LicitacaoTeste::arquivoDoLote(int lote) const
{
    return saida() / ("AUDESP4_0_REGISTRO_PRECO_LT" + std::to_string(lote) + ".XML");
}

std::int64_t LicitacaoTeste::conta(const std::string& sqlDaContagem)
{
    const db::Value v = conexao().scalar(sqlDaContagem);
    // std::get throws if the result is not a 64-bit integer, so this suits COUNT queries; valor is
    // the one for other types.
    return std::get<std::int64_t>(v);
}

// Reads only the first column of the first row. A missing row and a NULL both give "<NULL>", so a
// test that must tell them apart needs a count as well.
std::string LicitacaoTeste::valor(const std::string& sql)
{
    const auto r = conexao().query(sql);
    if (r.rows.empty() || db::isNull(r.rows.front().front())) return "<NULL>";
    const db::Value& v = r.rows.front().front();
    if (const auto* t = std::get_if<std::string>(&v)) return *t;
    if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<Date>(&v)) return d->toISO();
    // Reached by types not handled above, such as a floating-point number, so a comparison with a
    // decimal amount fails visibly with "?".
    return "?";
}

void validaContraOEsquema(const std::filesystem::path& caminho, const std::string& xsd)
{
    const EsquemaXsd esquema(std::filesystem::path(AUDESP_SOURCE_DIR) / "tests/procurement/xsd" / xsd);
    const ResultadoValidacao validacao = esquema.Valida(caminho);
    // The namespace with its trailing blank always gives one error, so an empty list means the
    // file or the schema is not what the test expects. It also protects the reading of erros[0].
    ASSERT_FALSE(validacao.erros.empty());
    for (std::size_t i = 1; i < validacao.erros.size(); ++i) ADD_FAILURE() << validacao.erros[i].Texto();
    // Matches only the end of the namespace, the blank before the quote, so one check serves
    // schemas with different namespaces.
    EXPECT_NE(validacao.erros[0].causa.find(" ' is not a valid URI"), std::string::npos) << validacao.erros[0].Texto();
}

ContextoExecucao LicitacaoTeste::contexto(const std::filesystem::path& pastaSaida) const
{
    // The values repeat what the rows say: year 2023, entity 1 and its CODAUDESP 1234. A fixture
    // that inserts another entity or year has to adjust the context it gets from here.
    ContextoExecucao c;
    c.exercicio = 2023;
    c.entidade = 1;
    c.entidadeAudesp = 1234;
    c.municipio = "1234";
    // The slash is added because the folder is kept as plain text, to which a file name can be
    // joined directly.
    c.pastaSaida = pastaSaida.string() + "/";
    c.hoje = Hoje;
    return c;
}

}  // namespace audesp::teste
