/*
 * Runs the DRPA operations of TDMPrevidencia on stored rows and checks the outcome each returns,
 * the dialogs shown and what remains in the dataset, the database and the log. The tests store
 * rows with gravaDRPA, queue the user's answers, call the module through modulo() and then read
 * the tables through conexao(). Rows and answers must be in place before the operation that uses
 * them. Later tests follow a transaction through Cancelar and the module's destruction, and the
 * help pages from their creation to their removal with the module.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "DeclaracoesTeste.h"
#include "common/Decimal.h"
#include "common/Texto.h"
#include "data/Valores.h"

namespace audesp::teste {
namespace {

using ModuloPrevidencia = DeclaracoesTeste;

// Binary mode keeps the bytes as they were written, so a search compares them unchanged. A file
// that can't be opened gives an empty string, and it is then the caller's search for a title that
// fails.
std::string Conteudo(const std::filesystem::path& arquivo)
{
    std::ifstream in(arquivo, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shared pattern of the operations, on the DRPA family: what each returns and what it leaves.
TEST_F(ModuloPrevidencia, CadaOperacaoDevolveDesfechoMensagemETipo)
{
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        std::function<ResultadoOperacao(TDMPrevidencia&)> operacao;
        bool ok;
        std::string mensagem;  // the whole message, or its first line
        TipoDialogo tipo;
        std::function<void()> confere;
    };
    auto nada = [] {};
    const Caso casos[] = {
        {"alterar sem registros", nada, [](TDMPrevidencia& m) { return m.DRPA_Alterar(); }, false,
         "Não há registros para alterar!!!", TipoDialogo::mtWarning, nada},
        {"excluir sem registros", nada, [](TDMPrevidencia& m) { return m.DRPA_Excluir(); }, false,
         "Não há registros para Excluir!!!", TipoDialogo::mtWarning, nada},
        {"excluir recusado pelo usuário",
         [this] {
             gravaDRPA(1, "01");
             dialogos().responde(ResultadoModal::mrNo);
         },
         [](TDMPrevidencia& m) { return m.DRPA_Excluir(); }, true, "", TipoDialogo::mtInformation,
         [this] {
             // A refusal by the user is not a failure: the operation returns ok with an empty
             // message, and the row must still be stored. The dialog itself is checked here, apart
             // from the result.
             EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_DRPA"), 1);
             ASSERT_EQ(dialogos().chamadas.size(), 1u);
             EXPECT_EQ(dialogos().chamadas[0].texto, "Deseja realmente Excluir o registro selecionado!!!");
             EXPECT_EQ(dialogos().chamadas[0].tipo, TipoDialogo::mtConfirmation);
             EXPECT_EQ(dialogos().chamadas[0].botoes, Botoes::SimNao());
             EXPECT_EQ(dialogos().chamadas[0].padrao, Botao::mbYes) << "Yes is preselected";
         }},
        {"excluir aceito",
         [this] {
             gravaDRPA(1, "01");
             dialogos().responde(ResultadoModal::mrYes);
         },
         [](TDMPrevidencia& m) { return m.DRPA_Excluir(); }, true, "Registro Excluido com Sucesso!!!",
         TipoDialogo::mtInformation,
         [this] {
             EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_DRPA"), 0);
             EXPECT_EQ(linhasDeLog("ADP_DRPA", "EXCLUIU"), 1);
         }},
        {"excluir uma linha que outro apagou",
         [this] {
             gravaDRPA(1, "01");
             // Building the module before the DELETE lets its dataset hold a row that is then gone
             // from the table, which is what makes the accepted delete fail. With the DELETE first
             // there would be no row to select, as in the case without records.
             modulo();
             conexao().execute("DELETE FROM ADP_DRPA");
             dialogos().responde(ResultadoModal::mrYes);
         },
         [](TDMPrevidencia& m) { return m.DRPA_Excluir(); }, false, "Erro ao Excluir!", TipoDialogo::mtError,
         [this] {
             EXPECT_EQ(modulo().CdsDrpa.changeCount(), 1) << "the refused delete stays pending";
             EXPECT_EQ(linhasDeLog("ADP_DRPA", "EXCLUIU"), 0);
         }},
        {"salvar sem alteração", [this] { gravaDRPA(1, "01"); }, [](TDMPrevidencia& m) { return m.DRPA_Salvar(); },
         true, "Registro Saldo com Sucesso!!!", TipoDialogo::mtInformation,
         [this] { EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB"), 0); }},
        {"salvar recusado pelo banco",
         [this] {
             gravaDRPA(1, "01");
             gravaDRPA(1, "02");
             ASSERT_TRUE(modulo().DRPA_Alterar().ok);
             // The module stands on the row of month 02 although 01 was stored first; the check
             // makes sure that the next line turns 02 into a duplicate of 01 and not the reverse.
             ASSERT_EQ(modulo().CdsDrpa.field("MESREF").asText(), "02");
             modulo().CdsDrpa.field("MESREF").setText("01");  // the month of the other row
         },
         [](TDMPrevidencia& m) { return m.DRPA_Salvar(); }, false, "Erro ao gravar!", TipoDialogo::mtError,
         [this] {
             EXPECT_FALSE(dm().TransacaoGlobal.Ativa()) << "rolled back";
             EXPECT_EQ(modulo().CdsDrpa.changeCount(), 1) << "the refused change stays pending";
             EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_DRPA WHERE MESREF = '02'"), 1);
             EXPECT_EQ(linhasDeLog("ADP_DRPA", "ALTEROU"), 0);
         }},
        {"exceção ao salvar",
         [this] {
             // The module exists before the client row is changed and QrCliente closed.
             // DRPA_Inserir still succeeds then, and the exception comes while DRPA_Salvar runs;
             // it must come back as a result whose text begins with "Erro: ", with no transaction
             // open and no row stored.
             modulo();
             conexao().execute("UPDATE CADCLI SET MEXER = 'XXXX'");
             dm().QrCliente.close();
             ASSERT_TRUE(modulo().DRPA_Inserir().ok);
             preencheDRPA("03");
         },
         [](TDMPrevidencia& m) { return m.DRPA_Salvar(); }, false, "Erro: ", TipoDialogo::mtError,
         [this] {
             EXPECT_FALSE(dm().TransacaoGlobal.Ativa());
             EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_DRPA"), 0);
         }},
        {"exceção ao importar fora de edição", [this] { gravaDRPA(1, "01"); },
         [](TDMPrevidencia& m) { return m.DRPA_Importar("01"); }, false, "Erro: ", TipoDialogo::mtError, nada},
        {"cancelar sem edição", nada, [](TDMPrevidencia& m) { return m.DRPA_Cancelar(); }, true, "",
         TipoDialogo::mtInformation, nada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The framework has already run SetUp for the first case, so only the later ones tear down
        // and set up again; the last is torn down by the framework. Without this, the rows, log
        // entries and queued answers of one case would reach the next.
        if (&c != casos) {
            TearDown();
            SetUp();
        }
        c.prepara();
        const ResultadoOperacao r = c.operacao(modulo());
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.FTMsg, c.tipo);
        // An expected text that is empty or ends in "!" is compared with the first line of the
        // message: "Erro ao gravar!" matches "Erro ao gravar!" followed by a line break and the
        // cause. Without a line break find gives npos and substr takes the whole text. Other
        // expectations, here "Erro: ", are compared as a prefix, since the exception's words
        // follow.
        if (c.mensagem.empty() || c.mensagem.back() == '!')
            EXPECT_EQ(r.FMsg.substr(0, r.FMsg.find(QuebraLinha())), c.mensagem) << r.FMsg;
        else
            EXPECT_EQ(r.FMsg.substr(0, c.mensagem.size()), c.mensagem) << r.FMsg;
        c.confere();
        // A leftover answer would mean that the operation never asked the question the case
        // prepared for.
        EXPECT_EQ(dialogos().respostasPendentes(), 0u);
    }
}

TEST_F(ModuloPrevidencia, RecusaDoBancoDizACausaEDepoisDeCorrigidaGrava)
{
    gravaDRPA(1, "01");
    gravaDRPA(1, "02");
    ASSERT_TRUE(modulo().DRPA_Alterar().ok);
    modulo().CdsDrpa.field("MESREF").setText("01");
    const auto recusa = modulo().DRPA_Salvar();
    ASSERT_FALSE(recusa.ok);
    EXPECT_NE(recusa.FMsg.find(QuebraLinha() + "Erro: "), std::string::npos)
        << "the database's cause follows: " << recusa.FMsg;

    // The refused change is still pending in the dataset, so the same row is opened again with
    // edit() and gets a free month; no new DRPA_Alterar is needed. One ALTEROU entry at the end
    // shows that the refused attempt left none.
    modulo().CdsDrpa.edit();
    modulo().CdsDrpa.field("MESREF").setText("03");
    const auto r = modulo().DRPA_Salvar();
    EXPECT_TRUE(r.ok) << r.FMsg;
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_DRPA WHERE MESREF = '03'"), 1);
    EXPECT_EQ(linhasDeLog("ADP_DRPA", "ALTEROU"), 1);
}

TEST_F(ModuloPrevidencia, NovaLinhaGravaComAChaveDoBancoEOLogNomeiaEssaChave)
{
    ASSERT_TRUE(modulo().DRPA_Inserir().ok);
    EXPECT_EQ(modulo().AOp, "I");
    EXPECT_EQ(modulo().CdsDrpa.field("EMPRESA").asInteger(), 1);
    EXPECT_LT(modulo().CdsDrpa.field("PK_ADP_DRPA").asInt64(), 0) << "a temporary key while entered";
    preencheDRPA("05");
    const auto r = modulo().DRPA_Salvar();
    ASSERT_TRUE(r.ok) << r.FMsg;

    const std::int64_t guardada = data::inteiroDe(conexao().scalar("SELECT PK_ADP_DRPA FROM ADP_DRPA"));
    EXPECT_GT(guardada, 0);
    EXPECT_EQ(modulo().CdsDrpa.field("PK_ADP_DRPA").asInt64(), guardada) << "the dataset holds the stored key";
    EXPECT_EQ(linhasDeLog("ADP_DRPA", "INCLUIU"), 1);
    const std::string chave = data::textoDe(conexao().scalar("SELECT CHAVE FROM LOG_DB"));
    EXPECT_NE(chave.find(std::to_string(guardada)), std::string::npos) << chave;

    // The same row changed afterwards is found by that key.
    ASSERT_TRUE(modulo().DRPA_Alterar().ok);
    EXPECT_EQ(modulo().AOp, "A");
    modulo().CdsDrpa.field("OBS").setText("revisto");
    ASSERT_TRUE(modulo().DRPA_Salvar().ok);
    EXPECT_EQ(data::textoDe(conexao().scalar("SELECT OBS FROM ADP_DRPA")), "revisto");
    EXPECT_EQ(linhasDeLog("ADP_DRPA", "ALTEROU"), 1);
}

TEST_F(ModuloPrevidencia, CancelarDesfazOQueFoiDigitadoEATransacaoAberta)
{
    gravaDRPA(1, "01");
    ASSERT_TRUE(modulo().DRPA_Alterar().ok);
    modulo().CdsDrpa.field("OBS").setText("não gravar");
    // The edit and the transaction are open together here, so one DRPA_Cancelar has to undo both:
    // the field returns to its stored empty text and the transaction ends.
    modulo().IniciaTransacao();
    ASSERT_TRUE(dm().TransacaoGlobal.Ativa());
    EXPECT_TRUE(modulo().DRPA_Cancelar().ok);
    EXPECT_FALSE(dm().TransacaoGlobal.Ativa());
    EXPECT_EQ(modulo().CdsDrpa.state(), db::DatasetState::Browse);
    EXPECT_EQ(modulo().CdsDrpa.field("OBS").asText(), "");
    EXPECT_EQ(modulo().AOp, "A") << "Cancelar keeps the pending operation";
}

TEST_F(ModuloPrevidencia, IniciaTransacaoJuntaSeAUmaAbertaEODestrutorDesfaz)
{
    modulo().IniciaTransacao();
    // The row is inserted through dm().Conexao while the transaction is open and nothing commits
    // it, so its absence at the end proves the rollback.
    dm().Conexao.execute("INSERT INTO ADP_DRPA (PK_ADP_DRPA, DB, EMPRESA, MESREF) VALUES (0, 1, 1, '07')");
    modulo().IniciaTransacao();  // joins: still the one transaction
    fechaModulo();
    EXPECT_FALSE(dm().TransacaoGlobal.Ativa());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_DRPA"), 0) << "the module's destruction rolled back";
}

TEST_F(ModuloPrevidencia, CadaChaveDeAjudaGravaSuaPaginaNaPastaTemporariaQueSaiComOModulo)
{
    // The file name can't be derived from the key: DREI_RENT gives help_drei_rentacum.html and
    // IMPORTA gives help_drpa_importa.html. Hence each key is listed with its file and a text its
    // page must hold.
    struct Caso {
        std::string chave;
        std::string arquivo;
        std::string titulo;  // a text the page holds
    };
    const Caso drpa[] = {
        {"IMPORTA", "help_drpa_importa.html", "451320205"},
        {"DRPA_CPA", "help_drpa_cpa.html", "Contribuição patronal (incluída a contribuição suplementar"},
        {"DRPA_CSE", "help_drpa_cse.html", "Contribuição dos servidores (ativos, inativos e pensionistas)"},
        {"DRPA_PAR", "help_drpa_par.html", "Parcelamentos"},
        {"DRPA_AEQ", "help_drpa_aeq.html", "Aporte para equacionamento do déficit atuarial"},
        {"DRPA_ACO", "help_drpa_aco.html", "Aporte para cobertura de insuficiência financeira"},
        {"DRPA_CPR", "help_drpa_cpr.html", "Compensação previdenciária"},
    };
    const Caso drei[] = {
        {"DREI_REF", "help_drei_ref.html", "Período de referência"},
        {"DREI_RENT", "help_drei_rentacum.html", "Rentabilidade da carteira acumulada até o trimestre"},
        {"DREI_DATA", "help_drei_data.html", "Data focal da última avaliação atuarial"},
        {"DREI_RENTMETA", "help_drei_rentameta.html",
         "Meta de rentabilidade constante da última avaliação atuarial sem inflação"},
        {"DREI_INFLA", "help_drei_infla.html", "Inflação acumulada até o trimestre"},
    };
    // Follows the address that a help call returns to the file itself: its form, its name, its
    // place directly in the module's folder, which lies directly in the temporary one, and the
    // title in its content.
    auto confere = [&](const Caso& c, const std::string& endereco) {
        SCOPED_TRACE(c.chave);
        EXPECT_EQ(endereco.find('\\'), std::string::npos);
        const std::filesystem::path caminho(endereco);
        EXPECT_TRUE(caminho.is_absolute()) << endereco;
        EXPECT_EQ(caminho.filename().string(), c.arquivo);
        EXPECT_EQ(caminho.parent_path(), modulo().PastaDeAjuda());
        EXPECT_EQ(caminho.parent_path().parent_path(), std::filesystem::temp_directory_path());
        EXPECT_NE(Conteudo(caminho).find(c.titulo), std::string::npos) << Conteudo(caminho);
    };
    for (const Caso& c : drpa) confere(c, modulo().DRPA_HELP(c.chave));
    for (const Caso& c : drei) confere(c, modulo().DREI_HELP(c.chave));

    const std::filesystem::path vazia(modulo().DRPA_HELP("OUTRA"));
    EXPECT_EQ(vazia.filename(), "help_drpa.html");
    EXPECT_EQ(Conteudo(vazia).find("<p>"), std::string::npos) << "an unknown key gives an empty page";

    // The folder's path is copied while the module lives, since it is asked from the module that
    // the next line closes.
    const std::filesystem::path pasta = modulo().PastaDeAjuda();
    fechaModulo();
    EXPECT_FALSE(std::filesystem::exists(pasta)) << "the pages go with the module";
}

TEST_F(ModuloPrevidencia, PaginaReescritaAcadaChamada)
{
    const std::filesystem::path pagina(modulo().DRPA_HELP("DRPA_PAR"));
    // The temporary stream is closed at the end of the statement, so the old text is on disk
    // before the next call; that call must return the same path and write the page anew.
    std::ofstream(pagina, std::ios::trunc) << "antiga";
    EXPECT_EQ(modulo().DRPA_HELP("DRPA_PAR"), pagina.string());
    EXPECT_NE(Conteudo(pagina).find("Parcelamentos"), std::string::npos);
}

}  // namespace
}  // namespace audesp::teste
