#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "LicitacaoTeste.h"
#include "common/Charset.h"
#include "common/LeituraArquivo.h"
#include "common/Texto.h"
#include "procurement/ArquivoDoLote.h"
#include "procurement/TiposLicitacao.h"
#include "support/LeituraXml.h"
#include "support/PastaSomenteLeitura.h"
#include "support/PastaTemporaria.h"
#include "xml/ValidadorXsd.h"

namespace audesp::teste {
namespace {

namespace fs = std::filesystem;

const std::string Processo = "0001/2023";
const std::string Vazio = " não pode ser vazio para o Processo Licitatório: ";

class RegistroPreco : public LicitacaoTeste {
protected:
    // Nothing stored, marked or archived, and no file (not even a temporary one) in the output folder.
    void nadaMudou()
    {
        EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM CADLICITACAO WHERE NUMLIC = 1"), "X");
        EXPECT_EQ(valor("SELECT CADLIC FROM CADLICITACAO WHERE NUMLIC = 1"), "<NULL>");
        EXPECT_EQ(valor("SELECT ENVIOTCE FROM CADLIC WHERE NUMLIC = 1"), "<NULL>");
        EXPECT_EQ(valor("SELECT LOTEENVIO_TCE FROM CADLIC WHERE NUMLIC = 1"), "<NULL>");
        EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS"), 0);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB"), 0);
        EXPECT_TRUE(fs::is_empty(saida())) << fs::directory_iterator(saida())->path();
    }
    bool mostrou(const std::string& texto) const
    {
        for (const std::string& t : tela.textosDosDialogos())
            if (t == texto) return true;
        return false;
    }
};

TEST_F(RegistroPreco, EscreveOLoteMarcaArquivaERegistraNumaTransacao)
{
    const auto gerados = gera();
    ASSERT_EQ(tela.memo(), std::vector<std::string>{});
    ASSERT_EQ(gerados.size(), 1u);
    ASSERT_EQ(gerados[0].arquivos, std::vector<std::string>{arquivoDoLote(1).string()});
    EXPECT_EQ(tela.textosDosDialogos(),
              (std::vector<std::string>{"Arquivo(s) gerado com sucesso!!!", "Arquivo(s) Gerado(s) com Sucesso!"}));
    EXPECT_EQ(tela.label(), "AUDESP4_0_REGISTRO_PRECO_LT1.XML");
    ASSERT_EQ(tela.linhas().size(), 1u);
    EXPECT_EQ(tela.linhas()[0].arquivo, "AUDESP4_0_REGISTRO_PRECO_LT1.XML") << "the row names its file as written";
    EXPECT_EQ(tela.linhas()[0].descricao, "Registro de Preço");
    EXPECT_EQ(tela.linhas()[0].status, StatusArquivo::Concluido);
    EXPECT_EQ(std::distance(fs::directory_iterator(saida()), fs::directory_iterator()), 1);

    // The file: ISO-8859-1, its namespaces in order, the schema location, the Descritor, the prefixes
    // the writer completed, and valid against the project's licitacao0 schema.
    const std::string bytes = LeArquivo(arquivoDoLote(1));
    EXPECT_TRUE(bytes.starts_with("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    EXPECT_NE(bytes.find("<ns3:DescricaoObjeto>Aquisi\xE7\xE3o de papel</ns3:DescricaoObjeto>"), std::string::npos);
    EXPECT_NE(bytes.find("<ns3:Licitacao xmlns=\"http://www.tce.sp.gov.br/audesp/xml/licitacao0 \" "
                         "xmlns:ns1=\"http://www.tce.sp.gov.br/audesp/xml/tagcomum\" "
                         "xmlns:ns2=\"http://www.tce.sp.gov.br/audesp/xml/generico\" "
                         "xmlns:ns3=\"http://www.tce.sp.gov.br/audesp/xml/licitacao0\" "
                         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                         "xsi:schemaLocation=\"http://www.tce.sp.gov.br/audesp/xml/licitacao0 "
                         "file:../licitacao0/AUDESP4_LIC_REG_SIM_2023_A.XSD\">"),
              std::string::npos);
    for (const char* tag : {"<ns1:ClassificacaoEconomica>", "<ns1:LoteCompostoItensSim>", "<ns1:OrcamentoItemSim>",
                            "<ns1:LicitanteSocio>", "<ns1:CPF>12345678909</ns1:CPF>", "<ns1:LicitanteLoteItens>"})
        EXPECT_NE(bytes.find(tag), std::string::npos) << tag;
    EXPECT_EQ(bytes.find("<ns3:ClassificacaoEconomica>"), std::string::npos);

    LeituraXml xml(latin1ToUtf8(bytes));
    ASSERT_NE(xml.raiz(), nullptr);
    EXPECT_EQ(LeituraXml::nome(xml.raiz()), "ns3:Licitacao");
    EXPECT_EQ(LeituraXml::namespaceDe(xml.raiz()), "http://www.tce.sp.gov.br/audesp/xml/licitacao0");
    const EsquemaXsd esquema(fs::path(AUDESP_SOURCE_DIR) / "tests/procurement/xsd/AUDESP4_LIC_REG_SIM_2023_A.xsd");
    // The default namespace keeps the trailing blank the suite has always written; the validator
    // names it, and nothing else.
    const ResultadoValidacao validacao = esquema.Valida(arquivoDoLote(1));
    ASSERT_EQ(validacao.erros.size(), 1u) << validacao.erros.back().Texto();
    EXPECT_NE(validacao.erros[0].causa.find("'http://www.tce.sp.gov.br/audesp/xml/licitacao0 ' is not a valid URI"),
              std::string::npos)
        << validacao.erros[0].Texto();

    // The marks, the lot, the archive row with the file's text and the six audit entries.
    EXPECT_EQ(valor("SELECT ENVIOTCE FROM CADLIC WHERE NUMLIC = 1"), "S");
    EXPECT_EQ(valor("SELECT DTENVIO_TCE FROM CADLIC WHERE NUMLIC = 1"), "2023-06-20");
    EXPECT_EQ(valor("SELECT LOTEENVIO_TCE FROM CADLIC WHERE NUMLIC = 1"), "1");
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM CADLICITACAO WHERE NUMLIC = 1"), "S");
    EXPECT_EQ(valor("SELECT CADLIC FROM CADLICITACAO WHERE NUMLIC = 1"), "S");
    EXPECT_EQ(valor("SELECT DTENVIO_TCE FROM CADLICITACAO WHERE NUMLIC = 1"), "2023-06-20");
    EXPECT_EQ(valor("SELECT LOTEENVIO_TCE FROM CADLICITACAO WHERE NUMLIC = 1"), "1");
    ASSERT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS"), 1);
    EXPECT_EQ(valor("SELECT TABELA FROM AUDESP4_ARQUIVOS"), "CADLICITACAO");
    EXPECT_EQ(valor("SELECT CHAVE FROM AUDESP4_ARQUIVOS"), "1");
    EXPECT_EQ(valor("SELECT USUARIO FROM AUDESP4_ARQUIVOS"), "JOAO");
    EXPECT_EQ(valor("SELECT DATA FROM AUDESP4_ARQUIVOS"), "2023-06-20");
    EXPECT_EQ(valor("SELECT ARQUIVO FROM AUDESP4_ARQUIVOS"), latin1ToUtf8(bytes));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB WHERE TIPO_ACAO = 6 AND USUARIO = 'JOAO'"), 6);
    EXPECT_EQ(valor("SELECT FIRST 1 TEXTO FROM LOG_DB WHERE TEXTO CONTAINING 'ENVIOU_TCE'"),
              "update CADLICITACAO set ENVIOU_TCE = 'S' , CADLIC = 'S'  where NUMLIC = '1' ");
}

// The lot is listed among the recent files under its final name (never the temporary one it is written
// under), and its banner names the maker the run was handed; a run that stores nothing lists nothing.
TEST_F(RegistroPreco, OLoteEntraNosRecentesPeloNomeFinalComOFabricanteRecebido)
{
    std::vector<std::string> recentes;
    const Fabricante filial{"VANTOREL Filial", "www.filial.com.br", "", "Família Filial"};
    dados = std::make_unique<DadosLicitacao>(
        conexao(), "JOAO", AutoriaXml{filial, [&recentes](const std::string& a) { recentes.push_back(a); }});

    const std::string orgao = valor("SELECT NOME_ORGAO_CARONA_RP FROM CADLIC WHERE NUMLIC = 1");
    executa({"UPDATE CADLIC SET NOME_ORGAO_CARONA_RP = '  ' WHERE NUMLIC = 1"});
    gera();
    ASSERT_FALSE(tela.memo().empty()) << "the run reached the bid";
    EXPECT_TRUE(recentes.empty());

    executa({"UPDATE CADLIC SET NOME_ORGAO_CARONA_RP = '" + orgao + "' WHERE NUMLIC = 1"});
    gera();
    ASSERT_TRUE(fs::exists(arquivoDoLote(1)));
    EXPECT_EQ(recentes, std::vector<std::string>{arquivoDoLote(1).string()});
    const std::vector<std::string> linhas = Divide(LeArquivo(arquivoDoLote(1)), '\n');
    ASSERT_GT(linhas.size(), 3u);
    EXPECT_EQ(linhas[3], "<!-- Gerado por VANTOREL Filial - www.filial.com.br -->\r");
}

TEST_F(RegistroPreco, OLoteSeguinteAoMaiorRegistrado)
{
    executa({"INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, ENVIOU_TCE, LOTEENVIO_TCE) VALUES (50, 50, 2, "
             "'S', 7)"});
    gera();
    EXPECT_TRUE(fs::exists(arquivoDoLote(8)));
    EXPECT_EQ(valor("SELECT LOTEENVIO_TCE FROM CADLIC WHERE NUMLIC = 1"), "8");
}

TEST_F(RegistroPreco, UmaMensagemNaoGravaNadaDaExecucao)
{
    executa({"UPDATE CADLIC SET NOME_ORGAO_CARONA_RP = '  ' WHERE NUMLIC = 1"});
    const auto gerados = gera();
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"Licitação: O \"Nome do Órgão Detentor\"" + Vazio + Processo});
    EXPECT_TRUE(mostrou("Erro ao Gerar o(s) Arquivo(s)!!!"));
    EXPECT_TRUE(mostrou("Existem Arquivo(s) Gerado(s) com Erro!"));
    EXPECT_EQ(tela.pagina, 1);
    EXPECT_EQ(tela.linhas()[0].status, StatusArquivo::Erro);
    EXPECT_FALSE(gerados[0].gravado());
    nadaMudou();
}

TEST_F(RegistroPreco, SemLicitacaoMarcadaNaoHaArquivo)
{
    executa({"UPDATE CADLICITACAO SET ENVIOU_TCE = 'N'"});
    gera();
    ASSERT_EQ(tela.linhas().size(), 1u);
    EXPECT_EQ(tela.linhas()[0].status, StatusArquivo::NadaADeclarar);
    EXPECT_EQ(tela.linhas()[0].registros, "0");
    EXPECT_TRUE(tela.memo().empty());
    EXPECT_TRUE(fs::is_empty(saida()));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB"), 0);
}

// The marks used to be committed before the file was written: a failed save left the bids sent.
TEST_F(RegistroPreco, MarcasGravadasAntesDoArquivo)
{
    const fs::path naoPasta = pasta() / "arquivo-comum";
    PastaTemporaria::grava(naoPasta, "x");
    GeradorLicitacao gerador(TiposLicitacao()[1], *dados);
    gerador.gera(contexto(naoPasta), *ponte);
    EXPECT_TRUE(gerador.erro());
    ASSERT_EQ(tela.memo().size(), 1u);
    EXPECT_TRUE(tela.memo()[0].starts_with("ERRO: Não foi possível gravar o arquivo ")) << tela.memo()[0];
    nadaMudou();
}

// A read-only output folder: the lot's file cannot be made; the file and the cause are told in
// Portuguese, and nothing is booked.
TEST_F(RegistroPreco, PastaSomenteLeituraNaoGravaNemMarca)
{
    {
        const PastaSomenteLeitura somenteLeitura(saida());
        gera();
    }
    ASSERT_EQ(tela.memo().size(), 1u);
    EXPECT_TRUE(tela.memo()[0].starts_with("ERRO: Não foi possível gravar o arquivo " +
                                           (saida() / "~AUDESP4_0_REGISTRO_PRECO.XML.").string()))
        << tela.memo()[0];
    EXPECT_TRUE(tela.memo()[0].ends_with(".tmp: O sistema não tem permissão para gravar ou ler o arquivo ou a pasta!"))
        << tela.memo()[0];
    nadaMudou();
}

// Regression: a folder that held the lot's temporary name made the booking end with the system's
// English text ("filesystem error: cannot rename: Is a directory"). The rename is told as the file's
// failure, in Portuguese, and the booking is undone.
TEST_F(RegistroPreco, NomeTemporarioDoLoteOcupadoSaiaEmIngles)
{
    const fs::path ocupado = saida() / "~AUDESP4_0_REGISTRO_PRECO_LT1.XML.tmp";
    fs::create_directories(ocupado / "dentro");
    const auto gerados = gera();
    ASSERT_EQ(tela.memo().size(), 1u);
    EXPECT_TRUE(tela.memo()[0].starts_with("ERRO: Não foi possível renomear o arquivo " +
                                           (saida() / "~AUDESP4_0_REGISTRO_PRECO.XML.").string()))
        << tela.memo()[0];
    EXPECT_TRUE(tela.memo()[0].ends_with(".tmp para " + ocupado.string() + ": Há uma pasta com o nome do arquivo!"))
        << tela.memo()[0];
    EXPECT_TRUE(mostrou("Existem Arquivo(s) Gerado(s) com Erro!"));
    EXPECT_FALSE(gerados[0].gravado());
    EXPECT_TRUE(fs::is_directory(ocupado / "dentro"));
    fs::remove_all(ocupado);
    nadaMudou();
}

// Regression: a folder that held the lot's name left the booked file under its temporary name with
// the system's English cause in the memo; the cause is Portuguese.
TEST_F(RegistroPreco, NomeDoLoteOcupadoSaiaEmIngles)
{
    fs::create_directories(arquivoDoLote(1));
    const auto gerados = gera();
    const fs::path registrado = saida() / "~AUDESP4_0_REGISTRO_PRECO_LT1.XML.tmp";
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"ERRO: O arquivo " + registrado.string() +
                                                    " foi registrado no lote 1, mas não pôde receber o nome "
                                                    "AUDESP4_0_REGISTRO_PRECO_LT1.XML: Há uma pasta com o nome do "
                                                    "arquivo!"});
    EXPECT_FALSE(gerados[0].gravado());
    EXPECT_TRUE(fs::exists(registrado));
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM CADLICITACAO WHERE NUMLIC = 1"), "S") << "booked in lot 1";
}

// A refused sending update used to leave the updates before it and the file behind.
TEST_F(RegistroPreco, EnvioRecusadoNaoDeixaArquivoNemMarca)
{
    executa({"CREATE EXCEPTION E_TESTE 'recusado pelo teste'",
             "CREATE TRIGGER T_TESTE FOR CADLICITACAO BEFORE UPDATE AS BEGIN EXCEPTION E_TESTE; END"});
    gera();
    ASSERT_EQ(tela.memo().size(), 1u);
    EXPECT_TRUE(tela.memo()[0].starts_with("Erro ao registrar o Envio!!! " + QuebraLinha() + QuebraLinha() + "Erro: "));
    EXPECT_NE(tela.memo()[0].find("recusado pelo teste"), std::string::npos);
    EXPECT_TRUE(mostrou("Existem Arquivo(s) Gerado(s) com Erro!"));
    nadaMudou();
}

// Regression: no test held the check of the authorisation date alone; without it the bid was
// written with the date 1899-12-30, marked and booked as a success.
TEST_F(RegistroPreco, SoADataDaAutorizacaoNulaNaoGravaNemMarca)
{
    executa({"UPDATE CADLIC SET DTAUTORIZA_CARONA_RP = NULL WHERE NUMLIC = 1"});
    const auto gerados = gera();
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"Licitação: A \"Data da Autorização\"" + Vazio + Processo});
    EXPECT_FALSE(mostrou("Arquivo(s) Gerado(s) com Sucesso!"));
    EXPECT_FALSE(gerados[0].gravado());
    nadaMudou();
}

// The marks' transaction meets a bid row that another workstation holds: the run waits its time,
// stops with the sending error and leaves nothing behind, neither mark nor file nor archive row.
TEST_F(RegistroPreco, LinhaDaLicitacaoPresaPorOutraConexaoNaoDeixaNada)
{
    db::ConnectionParams paciente = parametros();
    paciente.lockTimeout = 1;
    db::Connection daExecucao(paciente);
    daExecucao.open();
    dados = std::make_unique<DadosLicitacao>(daExecucao, "JOAO", AutoriaXml{});

    db::Connection outra(parametros());
    outra.open();
    {
        db::TransactionScope presa(outra);
        outra.execute("UPDATE CADLICITACAO SET ENVIOU_TCE = ENVIOU_TCE WHERE NUMLIC = 1");
        gera();
    }
    ASSERT_EQ(tela.memo().size(), 1u);
    EXPECT_TRUE(tela.memo()[0].starts_with("Erro ao registrar o Envio!!! ")) << tela.memo()[0];
    EXPECT_NE(tela.memo()[0].find("Um registro da tabela CADLICITACAO está em uso"), std::string::npos)
        << tela.memo()[0];
    EXPECT_TRUE(mostrou("Existem Arquivo(s) Gerado(s) com Erro!"));
    dados.reset();
    nadaMudou();
}

// Regression: a run that ended between the booking's commit and the lot name left the records
// sent and archived, no lot file and a temporary file nobody looked for. The next run names it
// after its lot and says so; the dead temporaries of the output folder go.
TEST_F(RegistroPreco, LoteRegistradoSemNomeRecuperadoNaExecucaoSeguinte)
{
    gera();
    ASSERT_TRUE(fs::exists(arquivoDoLote(1)));
    const std::string bytes = LeArquivo(arquivoDoLote(1));
    const fs::path interrompido = saida() / "~AUDESP4_0_REGISTRO_PRECO_LT1.XML.tmp";
    fs::rename(arquivoDoLote(1), interrompido);
    PastaTemporaria::grava(saida() / "~AUDESP4_0_REGISTRO_PRECO_LT2.XML.tmp", "<nunca registrado/>");
    PastaTemporaria::grava(saida() / "~AUDESP4_0_REGISTRO_PRECO.XML.123456.tmp", "<nunca registrado/>");
    PastaTemporaria::grava(saida() / ".~AUDESP4_0_REGISTRO_PRECO.XML.123456.tmp.Ab12Cd", "<meio arquivo");
    PastaTemporaria::grava(saida() / "~outro.tmp", "de outro programa");
    tela = TelaGravada{};
    ponte = std::make_unique<PonteTela>(tela);

    gera();
    EXPECT_EQ(LeArquivo(arquivoDoLote(1)), bytes);
    EXPECT_TRUE(mostrou("O arquivo " + arquivoDoLote(1).string() +
                        " já estava registrado como enviado, mas a geração foi interrompida antes de ele receber o "
                        "seu nome: o arquivo foi recuperado com o nome do seu lote."));
    std::vector<std::string> nomes;
    for (const auto& item : fs::directory_iterator(saida())) nomes.push_back(item.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    EXPECT_EQ(nomes, (std::vector<std::string>{"AUDESP4_0_REGISTRO_PRECO_LT1.XML", "~outro.tmp"}));
    fs::remove(saida() / "~outro.tmp");
}

// A lot's temporary file that a run holds (between its booking and its name) is nobody's leftover.
TEST_F(RegistroPreco, LoteTemporarioPresoPorOutraExecucaoFicaComoEsta)
{
    gera();
    const fs::path emCurso = saida() / "~AUDESP4_0_REGISTRO_PRECO_LT1.XML.tmp";
    fs::rename(arquivoDoLote(1), emCurso);
    {
        const int fd = ::open(emCurso.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        EXPECT_TRUE(RecuperaLotesInterrompidos(conexao(), saida()).empty());
        EXPECT_TRUE(fs::exists(emCurso));
        ::close(fd);
    }
    EXPECT_EQ(RecuperaLotesInterrompidos(conexao(), saida()), std::vector<std::string>{arquivoDoLote(1).string()});
    EXPECT_TRUE(fs::exists(arquivoDoLote(1)));
}

// Regression: a run whose writer removed control characters said "Arquivo(s) gerado com sucesso!!!"
// and then "Existem Arquivo(s) Gerado(s) com Erro!" of the same written and booked file.
TEST_F(RegistroPreco, CaracteresRemovidosDavamSucessoEErroDoMesmoArquivo)
{
    executa(
        {"UPDATE CADLIC SET NOME_ORGAO_CARONA_RP = 'ÓRGÃO' || ASCII_CHAR(7) || ' “DETENTOR” – € 5' WHERE NUMLIC = 1"});
    const auto gerados = gera();
    ASSERT_EQ(tela.memo().size(), 2u) << tela.textoMemo();
    EXPECT_TRUE(tela.memo()[0].starts_with("Caractere de controle removido do elemento ")) << tela.memo()[0];
    EXPECT_TRUE(tela.memo()[1].starts_with("Caractere sem representação em ISO-8859-1 gravado como \"?\" no elemento "))
        << tela.memo()[1];
    EXPECT_EQ(tela.textosDosDialogos(),
              std::vector<std::string>{"Arquivo(s) Gerado(s) com Sucesso, com os caracteres que o arquivo não comporta "
                                       "removidos ou substituídos: verifique a aba \"Log Erros\"!"});
    EXPECT_EQ(tela.pagina, 1);
    ASSERT_TRUE(gerados[0].gravado());
    EXPECT_EQ(valor("SELECT ENVIOU_TCE FROM CADLICITACAO WHERE NUMLIC = 1"), "S");
    const std::string bytes = LeArquivo(arquivoDoLote(1));
    EXPECT_NE(bytes.find("\xD3RG\xC3O \"DETENTOR\" - ? 5"), std::string::npos) << bytes;
    for (const char c : bytes)
        EXPECT_FALSE(static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) < 0xA0);
    validaContraOEsquema(arquivoDoLote(1), "AUDESP4_LIC_REG_SIM_2023_A.xsd");
}

// Regression: the project's price-registry schema asked for every company bidder before every
// person bidder, though the generator writes persons first and the court's schema takes any order.
TEST_F(RegistroPreco, LicitantesPessoaEEmpresaValidamEmQualquerOrdem)
{
    executa(
        {"INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, AUDESP_NUMERO) VALUES (8, '02', 'MARIA SOUZA', '52998224725')",
         "INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF, TIPO_EMPRESA, USA_PREFERENCIA) VALUES (1, 1, 8, 'ME', 'N')",
         "INSERT INTO CADPRO_FINAL (NUMLIC, ULT_SESSAO, ITEMP, CODIF, STATUS, SUBEM, VAUNF, VATOF)"
         " VALUES (1, 1, 1, 8, 'D', 2, 26, 260)"});
    gera();
    ASSERT_TRUE(tela.memo().empty()) << tela.textoMemo();
    const std::string texto = LeArquivo(arquivoDoLote(1));
    const auto pessoa = texto.find("<ns3:LicitanteCPF>");
    const auto empresa = texto.find("<ns3:LicitanteCNPJ>");
    ASSERT_NE(pessoa, std::string::npos) << texto;
    ASSERT_NE(empresa, std::string::npos) << texto;
    EXPECT_LT(pessoa, empresa) << "persons first, as the generator writes them";
    validaContraOEsquema(arquivoDoLote(1), "AUDESP4_LIC_REG_SIM_2023_A.xsd");
}

// A failed archive used to be a message box after which the run reported success.
TEST_F(RegistroPreco, FalhaDoArquivoMortoReportadaComoSucesso)
{
    executa({"CREATE EXCEPTION E_TESTE 'arquivo recusado'",
             "CREATE TRIGGER T_TESTE FOR AUDESP4_ARQUIVOS BEFORE INSERT AS BEGIN EXCEPTION E_TESTE; END"});
    gera();
    ASSERT_EQ(tela.memo().size(), 1u);
    EXPECT_NE(tela.memo()[0].find("arquivo recusado"), std::string::npos);
    EXPECT_FALSE(mostrou("Arquivo(s) gerado com sucesso!!!"));
    EXPECT_TRUE(mostrou("Existem Arquivo(s) Gerado(s) com Erro!"));
    nadaMudou();
}

// A failed main query used to leave the run's error flag down, as if there were nothing to send.
TEST_F(RegistroPreco, ConsultaQueFalhaNaoEhSelecaoVazia)
{
    executa({"ALTER TABLE CADLIC DROP NOME_ORGAO_CARONA_RP"});
    ContextoExecucao contexto;
    contexto.exercicio = 2023;
    contexto.entidade = 1;
    contexto.entidadeAudesp = 1234;
    contexto.pastaSaida = saida().string();
    contexto.hoje = Hoje;
    GeradorLicitacao gerador(TiposLicitacao()[1], *dados);
    gerador.gera(contexto, *ponte);
    EXPECT_TRUE(gerador.erro());
    ASSERT_EQ(tela.memo().size(), 1u);
    EXPECT_TRUE(tela.memo()[0].starts_with("ERRO: ")) << tela.memo()[0];
    EXPECT_TRUE(fs::is_empty(saida()));
}

// The validity was computed in SQL from the text DISCR10: one malformed value failed the query of
// every bid of the entity.
TEST_F(RegistroPreco, ValidadeEmTextoDerrubavaTodasAsLicitacoes)
{
    executa({"UPDATE CADLIC SET DISCR10 = '31/02/20x4' WHERE NUMLIC = 1"});
    gera();
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"Licitação: O \"Prazo de validade do Registro de Preços\" "
                                                    "(31/02/20x4) não é uma data válida para o Processo Licitatório: " +
                                                    Processo});
    nadaMudou();
}

TEST_F(RegistroPreco, ValoresAusentesComSuasMensagens)
{
    struct Caso {
        const char* ajuste;
        std::string linha;
    };
    const Caso casos[] = {
        {"UPDATE CADLIC SET PROCESSO = '123456789'",
         "Licitação: O \"Número do Processo Administrativo\" não pode ser alfanumérico e nem conter mais que 8 dígitos "
         "para o Processo Licitatório: " +
             Processo},
        {"UPDATE CADLIC SET PROCESSO = '12A'",
         "Licitação: O \"Número do Processo Administrativo\" não pode ser alfanumérico e nem conter mais que 8 dígitos "
         "para o Processo Licitatório: " +
             Processo},
        {"UPDATE CADLIC SET CODTCE = NULL", "Licitação: O \"Código da Licitação do Tribunal\"" + Vazio + Processo},
        {"UPDATE CADLIC SET LRF_ESPECIE_TCE = NULL", "Licitação: A \"Espécie de despesa da LRF\"" + Vazio + Processo},
        {"UPDATE CADLIC SET TIPOOBJETOTCE = NULL", "Licitação: O \"Tipo de Objeto\"" + Vazio + Processo},
        {"UPDATE DESFOR SET CODTIP = '03', ESTRANGEIRO = 'N' WHERE CODIF = 6",
         "Licitação: Rever o cadastro do fornecedor com código \"6\", não se enquadra nos tipos: \"CNPJ\", \"CPF\" ou "
         "\"Documento Estrangeiro\" para o Processo Licitatório: " +
             Processo + "\n" +
             "Licitação: Informe os administradores do fornecedor com código \"5\" para o Processo Licitatório: " +
             Processo},
        // An empty document of the bidder and quoting supplier was written empty without a line.
        {"UPDATE DESFOR SET AUDESP_NUMERO = NULL WHERE CODIF = 5",
         "Licitação: O \"CNPJ\" do fornecedor com código \"5\" não foi informado para o Processo Licitatório: " +
             Processo + "\n" +
             "Licitação: O \"CNPJ\" do fornecedor com código \"5\" não foi informado para o Processo "
             "Licitatório: " +
             Processo},
        {"DELETE FROM CADPRO_STATUS",
         "Licitação: Pelo menos um lote / item deve ser informado para o Processo Licitatório: " + Processo + "\n" +
             "Licitação: Lotes / itens não encontrados do fornecedor com código \"5\" para o Processo Licitatório: " +
             Processo},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.ajuste);
        conexao().startTransaction();
        executa({caso.ajuste});
        conexao().commit();
        tela = TelaGravada{};
        ponte = std::make_unique<PonteTela>(tela);
        gera();
        EXPECT_EQ(tela.textoMemo(), caso.linha);
        nadaMudou();
        TearDown();
        SetUp();
    }
}

TEST_F(RegistroPreco, SemFontesDeRecursosNaoHaDeclaracao)
{
    executa({"UPDATE RECURSOLIC SET TESOURO = 'N'",
             "UPDATE CADLIC SET LRF_ESPECIE_TCE = 'Art. 16', LRF_ESTIMATIVA_TCE = 'S', LRF_ADEQUACAO_TCE = 'x'"});
    gera();
    ASSERT_TRUE(tela.memo().empty()) << tela.memo().front();
    const std::string texto = LeArquivo(arquivoDoLote(1));
    EXPECT_NE(texto.find("<ns3:ExistenciaRecursosNao>N</ns3:ExistenciaRecursosNao>"), std::string::npos);
    EXPECT_EQ(texto.find("ExistenciaRecursosSim"), std::string::npos);
    EXPECT_NE(texto.find("<ns1:Artigo16>S</ns1:Artigo16>"), std::string::npos);
    EXPECT_NE(texto.find("<ns1:AdequacaoPlano>N</ns1:AdequacaoPlano>"), std::string::npos);
}

// Regression: the text of the other funds was checked trimmed and written with its blanks.
TEST_F(RegistroPreco, OutrasFontesComBrancosEraEscritaSemAparar)
{
    executa({"UPDATE RECURSOLIC SET OUTRASFONTE_REC = 'S', DESCROUTROS = '   Recursos da Sabesp  '"});
    gera();
    ASSERT_TRUE(tela.memo().empty()) << tela.textoMemo();
    const std::string texto = LeArquivo(arquivoDoLote(1));
    EXPECT_NE(texto.find("<ns1:OutrasFontesDescricao>Recursos da Sabesp</ns1:OutrasFontesDescricao>"),
              std::string::npos)
        << texto;
}

TEST_F(RegistroPreco, FichaExtraorcamentariaClassificadaComo88888888)
{
    executa({"UPDATE DESDIS SET EXTRA = 'S', FICHA_EXTRA = 5 WHERE FICHA = 100",
             "INSERT INTO EXTRA (EXTRA, EMPRESA, DESCRICAO) VALUES (5, 1, 'CAUÇÕES DE TERCEIROS')"});
    gera();
    ASSERT_TRUE(tela.memo().empty()) << tela.textoMemo();
    const std::string texto = latin1ToUtf8(LeArquivo(arquivoDoLote(1)));
    const std::string outros =
        "<ns1:ClassificacaoEconomicaOutros>\r\n"
        "            <ns1:CodigoClassificacaoEconomicaOutros>88888888</ns1:CodigoClassificacaoEconomicaOutros>\r\n"
        "            <ns1:DescricaoClassificacaoEconomicaOutros>5- CAUÇÕES DE TERCEIROS"
        "</ns1:DescricaoClassificacaoEconomicaOutros>";
    EXPECT_NE(texto.find(outros), std::string::npos) << texto;
}

TEST_F(RegistroPreco, EntidadeSemCodigoAudespParaAExecucao)
{
    executa({"UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 2",
             "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA) VALUES (2, 200, 2)"});
    const auto gerados = gera();
    EXPECT_TRUE(gerados.empty());
    EXPECT_EQ(tela.textosDosDialogos(),
              std::vector<std::string>{"Existem Entidades sem especificação do código audesp fornecido pelo TCE. Entre "
                                       "na opção \"Configurações Iniciais\" e informe o codigo Audesp de cada uma das "
                                       "entidades existentes!"});
    nadaMudou();
}

}  // namespace
}  // namespace audesp::teste
