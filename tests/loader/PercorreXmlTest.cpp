#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "CargaTeste.h"
#include "loader/ErroCarga.h"
#include "support/Arquivos.h"

namespace audesp::teste {
namespace {

using carga::TipoArquivoXml;

std::string e(const std::string& tag, const std::string& texto) { return "<" + tag + ">" + texto + "</" + tag + ">"; }

std::string disponibilidade(const std::string& entidade = "6292", const std::string& nome = "DisponibilidadeFinanceira")
{
    return "<" + nome + ">" + e("Entidade", entidade) + e("FonteRecursos", "01") + e("CodigoAplicacao", "1100000") +
           Movimento() + "</" + nome + ">";
}

class PercorreXmlTest : public CargaTeste {
protected:
    // A previous load of the chamber's May current accounts.
    void cargaAnterior()
    {
        conexao().execute(
            "INSERT INTO ADP_CCR_DISPONIBILIDADE (PK_ADP_CCR_DISPONIBILIDADE, CODIGO, ENTIDADE_KOVA, "
            "ENTIDADE_AUDESP, MES, EXERC, FONTERECURSOS) VALUES (-1, 0, 2, 6292, '05', '2022', 'ANTIGA')");
        conexao().execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO) VALUES "
                          "(-1, 2, '05', '2022', 'CORRENTE')");
    }
    std::vector<std::string> fontes()
    {
        return linhas("SELECT FONTERECURSOS FROM ADP_CCR_DISPONIBILIDADE ORDER BY CODIGO");
    }
};

// The five refusals of a document: each shows its one message, marks the walk aborted and leaves
// the previous load as it was.
struct Recusa {
    const char* nome;
    std::string documento;
    TipoArquivoXml tipo;
    const char* mensagem;
};

std::ostream& operator<<(std::ostream& os, const Recusa& r) { return os << r.nome; }

Cabecalho cabecalho(const std::string& ano, const std::string& mes, const std::string& entidade)
{
    Cabecalho c;
    c.ano = ano;
    c.mes = mes;
    c.entidade = entidade;
    return c;
}

class RecusaDoDocumentoTest : public PercorreXmlTest, public testing::WithParamInterface<Recusa> {};

TEST_P(RecusaDoDocumentoTest, MostraAMensagemUmaVezENaoMudaNada)
{
    cargaAnterior();
    const Recusa& r = GetParam();
    const Percurso p = percorre(r.documento, r.tipo);
    EXPECT_EQ(p.SITUACAO, 99);
    EXPECT_EQ(dialogos->textos(), std::vector<std::string>{r.mensagem});
    EXPECT_EQ(fontes(), std::vector<std::string>{"ANTIGA"});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 1);
    EXPECT_FALSE(tela.aguardeAberto);
}

const Recusa Recusas[] = {
    {"RaizDeOutroTipo", DocumentoCadastros(""), TipoArquivoXml::ContasCorrentes,
     "Arquivo XML não é referente ao Arquivo Selecionado!!!"},
    // The year is wrong and so is the month: only the first mismatch is reported.
    {"OutroExercicio", DocumentoContasCorrentes(disponibilidade(), cabecalho("2021", "6", "6292")),
     TipoArquivoXml::ContasCorrentes, "Arquivo XML não é referente ao Exercício de 2022!!!"},
    {"OutroMes", DocumentoContasCorrentes(disponibilidade(), cabecalho("2022", "12", "6292")),
     TipoArquivoXml::ContasCorrentes, "Arquivo XML não é referente ao Mês Selecionado!!!"},
    {"CodigoDoTribunalDesconhecido", DocumentoContasCorrentes(disponibilidade(), cabecalho("2022", "5", "9999")),
     TipoArquivoXml::ContasCorrentes, "Código da Entidade do Audesp não Encontrada!!!"},
    {"OutraEntidade", DocumentoBalancete("", cabecalho("2022", "5", "6291")), TipoArquivoXml::ContasContabeis,
     "XML selecionado não pertence a Entidade selecionada!!!"},
};

INSTANTIATE_TEST_SUITE_P(Cinco, RecusaDoDocumentoTest, testing::ValuesIn(Recusas),
                         [](const testing::TestParamInfo<Recusa>& i) { return std::string(i.param.nome); });

// An accepted document replaces the previous load of the entity, month and kind; the closing
// documents' roots and sections with "_13" and "_14" load the same kinds.
TEST_F(PercorreXmlTest, DocumentoAceitoSubstituiACargaAnteriorRaizesDosEncerramentos)
{
    cargaAnterior();
    Percurso p = percorre(DocumentoContasCorrentes(disponibilidade()), TipoArquivoXml::ContasCorrentes);
    EXPECT_EQ(p.SITUACAO, 2);
    EXPECT_EQ(fontes(), std::vector<std::string>{"01"});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0) << "the road writes the new DESCRITOR row";

    Cabecalho c;
    c.mes = "14";
    p = percorre(DocumentoContasCorrentes(disponibilidade("6292", "DisponibilidadeFinanceira_14"), c,
                                          "DetalheMovimentoMensal_14", "ContasCorrentes_14"),
                 TipoArquivoXml::ContasCorrentes, 14);
    EXPECT_EQ(p.SITUACAO, 2);
    EXPECT_EQ(linhas("SELECT MES FROM ADP_CCR_DISPONIBILIDADE ORDER BY CODIGO"),
              (std::vector<std::string>{"05", "14"}));

    c.mes = "13";
    p = percorre(DocumentoContasCorrentes(disponibilidade(), c, "DetalheMovimentoMensal_13"),
                 TipoArquivoXml::ContasCorrentes, 13);
    EXPECT_EQ(p.SITUACAO, 2);
    p = percorre(DocumentoBalancete("", c, "BalanceteContabilGeral_13"), TipoArquivoXml::ContasContabeis, 13);
    EXPECT_EQ(p.SITUACAO, 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CCR_DISPONIBILIDADE WHERE MES = '13'"), 1);
    EXPECT_TRUE(dialogos->textos().empty());
}

// A consolidated document carries every entity's records: only those of the chosen entity's court
// code stay, the others leave no row and no error; the file's own entity is not compared.
TEST_F(PercorreXmlTest, PacoteConjuntoCarregaSoOsRegistrosDaEntidadeEscolhida)
{
    Cabecalho c;
    c.tipo = "BALANCETE-CONJUNTO-CONTA-CORRENTE";
    c.entidade = "6291";
    const Percurso p = percorre(
        DocumentoContasCorrentes(disponibilidade("6291") + disponibilidade("6292") + disponibilidade("6293"), c),
        TipoArquivoXml::ContasCorrentes);
    EXPECT_TRUE(p.CONJUNTO);
    EXPECT_EQ(p.ERROR, 0);
    EXPECT_EQ(linhas("SELECT ENTIDADE_KOVA, ENTIDADE_AUDESP FROM ADP_CCR_DISPONIBILIDADE"),
              std::vector<std::string>{"2|6292"});
}

// Several entities may share a court code: the file is the chosen entity's when it is one of them.
TEST_F(PercorreXmlTest, CodigoDoTribunalCompartilhadoAceitaAEntidadeEscolhida)
{
    conexao().execute("UPDATE TABEMPRESA SET CODAUDESP = 6292 WHERE EMPRESA = 3");
    const Percurso p = percorre(DocumentoContasCorrentes(disponibilidade()), TipoArquivoXml::ContasCorrentes, 5, 3);
    EXPECT_EQ(p.SITUACAO, 2);
    EXPECT_EQ(linhas("SELECT ENTIDADE_KOVA FROM ADP_CCR_DISPONIBILIDADE"), std::vector<std::string>{"3"});
}

// A row the database refuses is counted and the walk goes on; the first refusal's text is kept.
TEST_F(PercorreXmlTest, LinhaRecusadaEhContadaEOPercursoSegue)
{
    const std::string longa = "<DisponibilidadeFinanceira>" + e("Entidade", "6292") +
                              e("FonteRecursos", std::string(30, '9')) + Movimento() + "</DisponibilidadeFinanceira>";
    const Percurso p = percorre(DocumentoContasCorrentes(longa + disponibilidade()), TipoArquivoXml::ContasCorrentes);
    EXPECT_EQ(p.SITUACAO, 2);
    EXPECT_EQ(p.ERROR, 1);
    EXPECT_NE(p.primeiraRecusa.find("truncation"), std::string::npos) << p.primeiraRecusa;
}

// ---- completions ------------------------------------------------------------------------------

std::string empenho(const std::string& numero, const std::string& classificacao, const std::string& extra = "")
{
    return "<EmissaoEmpenho><EntidadeOrcamentaria><gen:Orgao>6292</gen:Orgao><gen:UO>3</gen:UO><gen:UE>4</gen:UE>"
           "</EntidadeOrcamentaria>" +
           e("ClassificacaoDespesa", classificacao) + "<NumeroEmpenho><gen:Numero>" + numero +
           "</gen:Numero><gen:Ano>2019</gen:Ano></NumeroEmpenho>" + extra + Movimento() + "</EmissaoEmpenho>";
}

// A payable carried over of the chamber: commitment 77 of 2019, unit 3/4, its category before.
void restoAPagar(db::Connection& c)
{
    c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, BALCO) VALUES (1, 10, 2, '321110100')");
    c.execute("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, ANO_RESTO, UO_AUDESP, UE_AUDESP, CATEC_ANT, CONTRATO_TIPO) "
              "VALUES (1, 10, '77', '2019', 3, 4, '3.3.90.31.00', '5')");
}

// Every exercise: a commitment whose category cannot carry payables over takes the digits of the
// category of its payable carried over; without a matching payable it keeps its own.
TEST_F(PercorreXmlTest, EmpenhoComCategoriaRecusadaTomaADoRestoAPagar)
{
    restoAPagar(conexao());
    plano().execute("INSERT INTO TABCATEC (CATEC, TIPO, PERMITE_RESTOS, EXCLUIDO, UF, ANO) VALUES "
                    "('33903900', 'A', 'N', 'N', 'SP', '2022')");
    percorre(
        DocumentoContasCorrentes(empenho("77", "33903000") + empenho("78", "33903000") + empenho("77", "33903900")),
        TipoArquivoXml::ContasCorrentes);
    EXPECT_EQ(linhas("SELECT NUMEROEMPENHO, CLASSIFICACAO, TIPOCONVENIO, TIPOCONTRATO FROM ADP_CCR_EMISSAOEMPENHO "
                     "ORDER BY CODIGO"),
              (std::vector<std::string>{"77|33903100||", "78|33903000||", "77|33903900||"}));
}

// Exercise 2020: empty agreement and contract types of a commitment become "00" and "99" (from the
// previous exercise, the payable's own types first); an empty agreement type of an allocation "00".
TEST_F(PercorreXmlTest, Exercicio2020CompletaOsTiposDoEmpenho)
{
    conexao().execute("UPDATE CADCLI SET MEXER = '2020'");
    restoAPagar(conexao());
    const std::string dotacao =
        "<DotacaoUtilizada><EntidadeOrcamentaria><gen:Orgao>6292</gen:Orgao></EntidadeOrcamentaria>" + Movimento() +
        "</DotacaoUtilizada>";
    Cabecalho c;
    c.ano = "2020";
    percorre(DocumentoContasCorrentes(empenho("78", "33903900") + dotacao, c), TipoArquivoXml::ContasCorrentes);
    EXPECT_EQ(linhas("SELECT TIPOCONVENIO, TIPOCONTRATO FROM ADP_CCR_EMISSAOEMPENHO"),
              std::vector<std::string>{"00|99"});
    EXPECT_EQ(linhas("SELECT TIPOCONVENIO FROM ADP_CCR_DOTACAOUTILIZADA"), std::vector<std::string>{"00"});

    c.ano = "2019";
    percorre(DocumentoContasCorrentes(empenho("77", "33903900"), c), TipoArquivoXml::ContasCorrentes, 5, 2, true);
    EXPECT_EQ(linhas("SELECT TIPOCONVENIO, TIPOCONTRATO FROM ADP_CCR_EMISSAOEMPENHO WHERE EXERC = '2019'"),
              std::vector<std::string>{"00|05"});
}

// The previous exercise of 2021: an agreement record without its funding source takes the
// agreement's (FONGRUPO 2, group 001: "02" and "1100000"), or "01" and "1100000" when the agreement
// is not registered.
TEST_F(PercorreXmlTest, AnoAnteriorDe2021CompletaAFonteDoConvenio)
{
    conexao().execute("UPDATE CADCLI SET MEXER = '2021'");
    conexao().execute("INSERT INTO CADCONV (CONVENIO, NUMCONV, ANO, EMPRESA, FONGRUPO, VINGRUPO, VINCODIGO) VALUES "
                      "('C1', '9/2020', '2020', 2, '2', '001', '000')");
    const auto recebimento = [](const std::string& numero) {
        return "<RecebimentoConvenios>" + e("Entidade", "6292") + "<NumeroConvenio><gen:Numero>" + numero +
               "</gen:Numero><gen:Ano>2020</gen:Ano></NumeroConvenio>" + Movimento() + "</RecebimentoConvenios>";
    };
    Cabecalho c;
    c.ano = "2020";
    c.mes = "14";
    percorre(DocumentoContasCorrentes(recebimento("92020") + recebimento("5"), c), TipoArquivoXml::ContasCorrentes, 14,
             2, true);
    EXPECT_EQ(
        linhas("SELECT NUMEROCONVENIO, FONTERECURSOS, CODIGOAPLICACAO FROM ADP_CCR_RECEBCONVENIO ORDER BY CODIGO"),
        (std::vector<std::string>{"92020|02|1100000", "5|01|1100000"}));
}

// ---- the previous-year conversions of the current accounts -----------------------------------

class AnoAnteriorTest : public PercorreXmlTest {
protected:
    Percurso carregaDoAnoAnterior(const std::string& itens, const std::string& ano)
    {
        conexao().execute("UPDATE CADCLI SET MEXER = :ANO", db::Params{{"ANO", ano}});
        Cabecalho c;
        c.ano = std::to_string(std::stoi(ano) - 1);
        c.mes = "14";
        return percorre(DocumentoContasCorrentes(itens, c), TipoArquivoXml::ContasCorrentes, 14, 2, true);
    }
};

// The account goes to CONTA_ANTERIOR; up to 2012 CONTACONTABIL keeps it, in 2013 it stays empty,
// from 2014 it is the current chart's; an inverted account flips its natures and exchanges credit
// and debit; a blank previous account reads its natures as they are.
TEST_F(AnoAnteriorTest, ContaAnteriorENaturezasInvertidas)
{
    plano().execute("INSERT INTO CORRELACAO (UF, ANO, CONTAANTERIOR, CONTAATUAL, INVERTE_ORIGEM) VALUES "
                    "('SP', '2022', '111110100', '111119900', 'S')");
    const std::string item = "<DisponibilidadeFinanceira>" + e("Entidade", "6292") +
                             Movimento("111110100", "10.00", "D", "150.25", "0.00", "10.00", "C") +
                             "</DisponibilidadeFinanceira>";
    carregaDoAnoAnterior(item, "2022");
    EXPECT_EQ(linhas("SELECT CONTACONTABIL, CONTA_ANTERIOR, NATINICIAL, MOVIMENTOCREDITO, MOVIMENTODEBITO, NATFINAL "
                     "FROM ADP_CCR_DISPONIBILIDADE"),
              std::vector<std::string>{"111119900|111110100|C|0|150.25|D"});

    conexao().execute("DELETE FROM ADP_CCR_DISPONIBILIDADE");
    carregaDoAnoAnterior(item, "2013");
    EXPECT_EQ(linhas("SELECT CONTACONTABIL, CONTA_ANTERIOR FROM ADP_CCR_DISPONIBILIDADE"),
              std::vector<std::string>{"|111110100"});
    conexao().execute("DELETE FROM ADP_CCR_DISPONIBILIDADE");
    carregaDoAnoAnterior(item, "2012");
    EXPECT_EQ(linhas("SELECT CONTACONTABIL, CONTA_ANTERIOR FROM ADP_CCR_DISPONIBILIDADE"),
              std::vector<std::string>{"111110100|111110100"});
}

// Revenue codes: in 2017 "12202900" becomes "12300000"; from the exercise 2022 the code gains two
// zeros (its eighth digit 9 read as 3) before its correlation is looked up, and one without a
// correlation stays empty before 2023. An expense category is sought by its digits; without a
// correlation it keeps its dots.
TEST_F(AnoAnteriorTest, ReceitaEDespesaPelaCorrelacao)
{
    const auto receita = [](const std::string& codigo) {
        return "<IdentificadorReceitas>" + e("Entidade", "6292") + e("ClassificacaoEconomicaReceita", codigo) +
               Movimento() + "</IdentificadorReceitas>";
    };
    carregaDoAnoAnterior(receita("12202900") + receita("11125001"), "2017");
    EXPECT_EQ(linhas("SELECT CLASSIFICACAO FROM ADP_CCR_IDENTRECEITA ORDER BY CODIGO"),
              (std::vector<std::string>{"12300000", "11125001"}));

    conexao().execute("DELETE FROM ADP_CCR_IDENTRECEITA");
    plano().execute("INSERT INTO CORRELACAO_RECEITA (UF, ANO, CODRE_ANT, CODRE_ATUAL) VALUES "
                    "('SP', '2022', '1112501300', '1112500100')");
    const std::string dotacao = "<DotacaoOrcamentaria><EntidadeOrcamentaria><gen:Orgao>6292</gen:Orgao>"
                                "</EntidadeOrcamentaria>" +
                                e("ClassificacaoEconomicaDespesa", "3.3.90.30.00") + Movimento() +
                                "</DotacaoOrcamentaria>";
    const std::string semCorrelacao = "<DotacaoOrcamentaria><EntidadeOrcamentaria><gen:Orgao>6292</gen:Orgao>"
                                      "</EntidadeOrcamentaria>" +
                                      e("ClassificacaoEconomicaDespesa", "3.3.90.39.00") + Movimento() +
                                      "</DotacaoOrcamentaria>";
    plano().execute(
        "INSERT INTO CORRELACAO_DESPESA (UF, ANO, CATEC_ANT, CATEC_ATUAL) VALUES ('SP', '2022', '33903000', "
        "'33903001')");
    carregaDoAnoAnterior(receita("11125019") + receita("11125001") + dotacao + semCorrelacao, "2022");
    EXPECT_EQ(linhas("SELECT CLASSIFICACAO FROM ADP_CCR_IDENTRECEITA ORDER BY CODIGO"),
              (std::vector<std::string>{"11125001", ""}));
    EXPECT_EQ(linhas("SELECT CLASSIFICACAO FROM ADP_CCR_DOTACAOORC ORDER BY CODIGO"),
              (std::vector<std::string>{"33903001", "3.3.90.39.00"}));
}

// Bank domiciles from the previous exercise of 2018 take the entity's default funding source and
// application code, whatever the document says (04/600000 for the pension institute); before 2018
// the two elements are not loaded.
TEST_F(AnoAnteriorTest, DomicilioBancarioDe2018TomaAFontePadraoDaEntidade)
{
    const std::string item = "<DomicilioBancario>" + e("Entidade", "6293") + e("Banco", "001") +
                             e("FonteRecursos", "01") + e("CodigoAplicacao", "1100000") + Movimento() +
                             "</DomicilioBancario>";
    conexao().execute("UPDATE CADCLI SET MEXER = '2018'");
    Cabecalho c;
    c.ano = "2017";
    c.mes = "14";
    c.entidade = "6293";
    percorre(DocumentoContasCorrentes(item, c), TipoArquivoXml::ContasCorrentes, 14, 3, true);
    EXPECT_EQ(linhas("SELECT FONTERECURSOS, CODIGOAPLICACAO FROM ADP_CCR_BANCARIO"),
              std::vector<std::string>{"04|600000"});

    conexao().execute("DELETE FROM ADP_CCR_BANCARIO");
    conexao().execute("UPDATE CADCLI SET MEXER = '2017'");
    c.ano = "2016";
    percorre(DocumentoContasCorrentes(item, c), TipoArquivoXml::ContasCorrentes, 14, 3, true);
    EXPECT_EQ(linhas("SELECT CODIGOBANCO, FONTERECURSOS, CODIGOAPLICACAO FROM ADP_CCR_BANCARIO"),
              std::vector<std::string>{"001||"});
}

// An incorporated entity's load registers the funding-source and category keys it meets in the MSC
// translation tables (once each), inside the load's transaction.
TEST_F(PercorreXmlTest, EntidadeIncorporadaRegistraAsChavesDoDeParaMsc)
{
    const std::string dotacao =
        "<DotacaoOrcamentaria><EntidadeOrcamentaria><gen:Orgao>6292</gen:Orgao></EntidadeOrcamentaria>" +
        e("ClassificacaoEconomicaDespesa", "33903900") + e("FonteRecursos", "01") + e("CodigoAplicacao", "1100000") +
        Movimento() + "</DotacaoOrcamentaria>";
    conexao().execute("INSERT INTO MSC_DEPARA_FONTE (FONGRUPO, VINGRUPO, VINCODIGO, FONTE_STN) VALUES "
                      "('01', '110', '000', '1500')");
    percorre(DocumentoContasCorrentes(disponibilidade() + dotacao + dotacao), TipoArquivoXml::ContasCorrentes, 5, 2,
             false, true);
    EXPECT_EQ(linhas("SELECT FONGRUPO, VINGRUPO, VINCODIGO, FONTE_STN FROM MSC_DEPARA_FONTE"),
              std::vector<std::string>{"01|110|000|1500"});
    EXPECT_EQ(linhas("SELECT CATEC, CATEC_STN FROM MSC_DEPARA_CATEC"), std::vector<std::string>{"3.3.90.39.00|"});
}

// What the process writes to stderr goes to `arquivo` while the object lives.
class SaidaDeErrosCapturada {
public:
    explicit SaidaDeErrosCapturada(std::filesystem::path arquivo) : arquivo_(std::move(arquivo))
    {
        std::fflush(stderr);
        anterior_ = ::dup(STDERR_FILENO);
        const int destino = ::open(arquivo_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(destino, STDERR_FILENO);
        ::close(destino);
    }
    ~SaidaDeErrosCapturada() { devolve(); }
    SaidaDeErrosCapturada(const SaidaDeErrosCapturada&) = delete;
    SaidaDeErrosCapturada& operator=(const SaidaDeErrosCapturada&) = delete;

    // What was written; stderr is the process's again from here.
    std::string texto()
    {
        devolve();
        return ConteudoDoArquivo(arquivo_);
    }

private:
    void devolve()
    {
        if (anterior_ < 0) return;
        std::fflush(stderr);
        ::dup2(anterior_, STDERR_FILENO);
        ::close(anterior_);
        anterior_ = -1;
    }

    std::filesystem::path arquivo_;
    int anterior_ = -1;
};

// Three items of the chamber, each on a line of its own (the second on line 3); the second's funding
// source is "@", for a case to put its bytes there.
std::string tresItens()
{
    const auto item = [](const std::string& fonte) {
        return "<DisponibilidadeFinanceira>" + e("Entidade", "6292") + e("FonteRecursos", fonte) +
               e("CodigoAplicacao", "1100000") + Movimento() + "</DisponibilidadeFinanceira>";
    };
    return DocumentoContasCorrentes(item("01") + "\n" + item("@") + "\n" + item("03"));
}

// A document whose reading stops in the second item, or right after it.
struct Interrupcao {
    const char* nome;
    std::string documento;
};

std::ostream& operator<<(std::ostream& os, const Interrupcao& i) { return os << i.nome; }

Interrupcao byteQueAConversaoRecusa()
{
    // Declared Windows-1252, the byte 0x81 is none of its characters.
    std::string d = tresItens();
    d.replace(d.find("ISO-8859-1"), 10, "windows-1252");
    d[d.find('@')] = '\x81';
    return {"ByteQueAConversaoRecusa", d};
}

Interrupcao cortadoDentroDoRegistro()
{
    const std::string d = tresItens();
    return {"CortadoDentroDeUmRegistro", d.substr(0, d.find('@'))};
}

Interrupcao cortadoEntreRegistros()
{
    const std::string d = tresItens();
    const std::string fim = "</DisponibilidadeFinanceira>\n";
    return {"CortadoEntreDoisRegistros", d.substr(0, d.find(fim, d.find('@')) + fim.size())};
}

class LeituraInterrompidaTest : public PercorreXmlTest, public testing::WithParamInterface<Interrupcao> {};

// Regression: a reader that stopped before the document's end (a byte its conversion refused) ended
// the walk as at the document's end, libxml2's error on stderr alone: the earlier load was removed
// and the rest of the file never read, and the load went on to be booked. A reading that stops before
// the root element's end is a failure of the file, naming the line where it stopped; the caller's
// rollback keeps the earlier load, and nothing of libxml2 reaches stderr.
TEST_P(LeituraInterrompidaTest, EhFalhaDoArquivoComSuaLinhaENuncaOFimDoDocumento)
{
    cargaAnterior();
    SaidaDeErrosCapturada stderrDoPercurso(pasta() / "stderr.txt");
    try {
        percorre(GetParam().documento, TipoArquivoXml::ContasCorrentes);
        ADD_FAILURE() << "the walk ended as at the document's end";
    } catch (const carga::ErroCarga& erro) {
        const std::string mensagem = erro.what();
        EXPECT_TRUE(mensagem.starts_with("O arquivo " + (pasta() / "percurso.xml").string() +
                                         " não pôde ser lido (linha 3, coluna "))
            << mensagem;
    }
    EXPECT_EQ(stderrDoPercurso.texto(), "");
    EXPECT_EQ(fontes(), std::vector<std::string>{"ANTIGA"});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 1);
    EXPECT_TRUE(dialogos->textos().empty()) << "the road says it";
}

INSTANTIATE_TEST_SUITE_P(Casos, LeituraInterrompidaTest,
                         testing::Values(byteQueAConversaoRecusa(), cortadoDentroDoRegistro(), cortadoEntreRegistros()),
                         [](const testing::TestParamInfo<Interrupcao>& i) { return std::string(i.param.nome); });

// A file that cannot be read (here a folder in its place) is a failure with its cause in Portuguese.
TEST_F(PercorreXmlTest, LeituraQueFalhaDizACausa)
{
    cargaAnterior();
    const auto pastaNoLugar = pasta() / "pasta.xml";
    std::filesystem::create_directory(pastaNoLugar);
    SaidaDeErrosCapturada stderrDoPercurso(pasta() / "stderr.txt");
    try {
        percorreArquivo(pastaNoLugar, TipoArquivoXml::ContasCorrentes);
        ADD_FAILURE() << "no error";
    } catch (const carga::ErroCarga& erro) {
        EXPECT_NE(std::string(erro.what()).find("falha na leitura do arquivo: "), std::string::npos) << erro.what();
    }
    EXPECT_EQ(stderrDoPercurso.texto(), "");
    EXPECT_EQ(fontes(), std::vector<std::string>{"ANTIGA"});
}

}  // namespace
}  // namespace audesp::teste
