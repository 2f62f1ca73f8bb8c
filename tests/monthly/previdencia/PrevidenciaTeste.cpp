/*
 * Prepares the database rows and the settings for runs of the monthly pension documents, and reads
 * back what a run produced. SetUp fixes the clock, plugs in the program's own steps and ticks the
 * boxes; fundo, parte and movimento then insert rows, which must happen before the test starts the
 * run. The rows are tied together by CODFI, the fund's code. What a test may vary is bound as a
 * parameter, and the other columns are constants in the SQL. Afterwards le, memo and
 * ErrosDeValidacaoPrevidencia give the written file, the messages and the schema errors.
 */
#include "monthly/previdencia/PrevidenciaTeste.h"

#include "common/Texto.h"
#include "monthly/EtapasDoPrograma.h"
#include "support/Arquivos.h"
#include "xml/ValidadorXsd.h"

namespace audesp::teste {

namespace {

// An empty text becomes NULL, so a test blanks a column by setting its field to "". The two
// helpers below do the same for an empty optional.
db::Value textoOuNulo(const std::string& t) { return t.empty() ? db::Value{} : db::Value{t}; }
db::Value inteiroOuNulo(const std::optional<int>& n) { return n ? db::Value{std::int64_t{*n}} : db::Value{}; }
db::Value dataOuNula(const std::optional<Date>& d) { return d ? db::Value{*d} : db::Value{}; }

}  // namespace

void PrevidenciaTeste::SetUp()
{
    MensalTeste::SetUp();
    // A fixed clock keeps the results independent of the day on which the tests run.
    sessao().Relogio = [] { return DateTime{Date(2022, 6, 10), Time(9, 30, 0)}; };
    mensais().Etapas.usa(DocumentoMensal::Previdencia, EtapasDoPrograma());
    marca(DocumentoMensal::Previdencia, true);
    marca(DocumentoPrevidencia::FundoInvestCad);
    marca(DocumentoPrevidencia::FundoInvestMov);
}

void PrevidenciaTeste::fundo(const Fundo& f)
{
    // The fund's code comes from the test, so that parties and movements can refer to it. The key
    // is sent as -1 for the table to replace.
    conexao().execute(
        "INSERT INTO TABFUNDOINVEST (CODFI, PK_TABFUNDOINVEST, DB, EMPRESA, COD_TCE, FUNDOTIPO, CNPJ, NOMEFUNDO, "
        "RENDAFIXA, LIMITEPERCCMN, PERCINVESTIDO, PERCAUTORIZADO, PATRIMONIOLIQUIDO, MOEDA, PRAZORESGATETIPO, "
        "PRAZORESGATE, PRAZORESGATEDT, DTAPLICINICIAL, VLRAPLICINICIAL, QTDINICIALCOTAS, VLRINICIALUNITCOTA, "
        "QTDCOTISTAS, MESANOENVIO, TIPOENVIO, OBSERVACAO) VALUES (:CODFI, -1, 0, :EMPRESA, :COD_TCE, :TIPO, :CNPJ, "
        ":NOME, :RENDAFIXA, 100, 12.5, 20, 1500000.25, :MOEDA, :PRAZOTIPO, :PRAZO, :PRAZODT, :APLICACAO, 50000, "
        "1000.123456, 50.25, :COTISTAS, :ENVIO, :TIPOENVIO, :OBS)",
        db::Params{{"CODFI", std::int64_t{f.codfi}},
                   {"EMPRESA", std::int64_t{f.empresa}},
                   {"COD_TCE", std::int64_t{f.codTce}},
                   {"TIPO", textoOuNulo(f.tipo)},
                   {"CNPJ", textoOuNulo(f.cnpj)},
                   {"NOME", f.nome},
                   {"RENDAFIXA", inteiroOuNulo(f.enquadramento)},
                   {"MOEDA", textoOuNulo(f.moeda)},
                   {"PRAZOTIPO", textoOuNulo(f.prazoTipo)},
                   {"PRAZO", inteiroOuNulo(f.prazo)},
                   {"PRAZODT", dataOuNula(f.prazoData)},
                   {"APLICACAO", dataOuNula(f.aplicacao)},
                   {"COTISTAS", inteiroOuNulo(f.cotistas)},
                   {"ENVIO", f.mesAnoEnvio},
                   {"TIPOENVIO", f.tipoEnvio},
                   {"OBS", textoOuNulo(f.observacao)}});
}

// Builds one INSERT for six party tables whose column names depend on the table's suffix. Table
// and column names cannot be bound as parameters, so they are concatenated, while the values that
// vary are bound.
void PrevidenciaTeste::parte(const std::string& tabela, int codfi, const std::string& documento,
                             const std::string& nome, const std::string& codtip, int codigo)
{
    // "TABFUNDOINVCUSTOD" gives "CUSTOD". The prefix is cut by its length, 11, and not compared; a
    // shorter name makes substr throw.
    const std::string sufixo = tabela.substr(std::string("TABFUNDOINV").size());
    const bool gestor = sufixo == "GESTOR";
    const bool corretora = sufixo == "CORRET";
    // NOME plus the suffix is right for GESTOR (NOMEGESTOR); the five suffixes tested below have
    // column names of their own.
    std::string colunaNome = "NOME" + sufixo;
    if (sufixo == "CUSTOD") colunaNome = "NOMECUSTODIANTE";
    if (corretora) colunaNome = "NOMECORRETORA";
    if (sufixo == "CONSULT") colunaNome = "NOMECONSULTORIA";
    if (sufixo == "ADMIN") colunaNome = "NOMEADMINISTRADORA";
    if (sufixo == "DISTR") colunaNome = "NOMEDISTRIBUIDOR";
    std::string colunas = "CODFI" + sufixo + ", CODFI, PK_" + tabela + ", DB, " +
                          (gestor ? "CPFCNPJ, CODTIP" : "CNPJ") + ", " + colunaNome + ", TEMPOATUACAO";
    // The values must follow the order of `colunas`, so an optional column is added to both
    // strings under the same condition.
    std::string valores = ":CODIGO, :CODFI, -1, 0, :DOC" + std::string(gestor ? ", :CODTIP" : "") + ", :NOME, 24";
    if (sufixo == "CUSTOD" || sufixo == "ADMIN" || gestor) {
        colunas += sufixo == "CUSTOD" ? ", TOTPATRIMCUSTODIANTE" : (gestor ? ", TOTPATRIMGESTOR" : ", TOTPATRIMADMIN");
        valores += ", 987654.3";
    }
    // An explicit code wins. Otherwise 0 leaves the numbering to the table, except for CORRET,
    // which gets 900 + codfi: fund 3 gives 903, so rows of different funds do not share a code.
    db::Params p{{"CODIGO", std::int64_t{codigo ? codigo : (corretora ? 900 + codfi : 0)}},
                 {"CODFI", std::int64_t{codfi}},
                 {"DOC", textoOuNulo(documento)},
                 {"NOME", nome}};
    // Bound for GESTOR alone, the one statement that contains :CODTIP.
    if (gestor) p.set("CODTIP", textoOuNulo(codtip));
    conexao().execute("INSERT INTO " + tabela + " (" + colunas + ") VALUES (" + valores + ")", p);
}

void PrevidenciaTeste::movimento(const Movimento& m)
{
    // `patrimonio` arrives as text and is parsed to a Decimal, so its cents do not pass through a
    // double as `cotas` does; an empty optional is stored as NULL.
    conexao().execute(
        "INSERT INTO TABFUNDOINVESTMOV (CODMOV, CODFI, MES, PERCINVESTIDO, RESGATE, REINVESTIMENTO, "
        "RENDIMENTOPERIODO, RENDIMENTOTOTAL, SALDO, NUMERODOCUMENTOAPR, VALUEATRISK, VOLATILIDADE, "
        "PROVISIONAMENTO, QTDCOTAS, VALORUNITCOTA, QTDCOTISTAS, PATRIMONIOLIQUIDO, FATORELEVANTE, OBSERVACAO) "
        "VALUES (:CODMOV, :CODFI, :MES, 12.5, 100, 0, 35.75, 0, 10035.75, 'APR 12/2022', 1.25, 0.5, 0, :COTAS, "
        "955.7, :COTISTAS, :PATRIMONIO, 'NENHUM', :OBS)",
        db::Params{{"CODMOV", std::int64_t{m.codmov}},
                   {"CODFI", std::int64_t{m.codfi}},
                   {"MES", m.mes},
                   {"COTAS", m.cotas},
                   {"COTISTAS", inteiroOuNulo(m.cotistas)},
                   {"PATRIMONIO", m.patrimonio ? db::Value{Decimal::parse(*m.patrimonio)} : db::Value{}},
                   {"OBS", textoOuNulo(m.observacao)}});
}

std::unique_ptr<LeituraXml> PrevidenciaTeste::le(const std::filesystem::path& arquivo) const
{
    return std::make_unique<LeituraXml>(DocumentoGravado(arquivo));
}

std::vector<std::string> PrevidenciaTeste::memo() const
{
    std::vector<std::string> linhas;
    for (const std::string& l : tela.memo()) linhas.push_back(l);
    return linhas;
}

std::vector<std::string> ErrosDeValidacaoPrevidencia(const std::filesystem::path& arquivo, const std::string& xsd)
{
    // The path starts at the source directory set by the build, so the schema is found whatever
    // the working directory is.
    const EsquemaXsd esquema(std::filesystem::path(AUDESP_SOURCE_DIR) / "tests/monthly/previdencia/xsd" / xsd);
    // Stays empty for a valid file, which is why the tests compare the result with IsEmpty.
    std::vector<std::string> erros;
    for (const ErroDeValidacao& erro : esquema.Valida(arquivo).erros) erros.push_back(erro.Texto());
    return erros;
}

}  // namespace audesp::teste
