/*
 * Runs the monthly XML generation against a prepared database, screen and settings file, and
 * checks which conditions stop it and which let the document steps run. The parameterised suites
 * share one path: a table row alters the fixture's starting state, GerarXML runs, and the outcome
 * is read from the dialogs, the log lines and the list of recorded step calls. All the state,
 * including the answers queued for the screen's questions, has to be in place before GerarXML is
 * called. The single tests between the suites look at side effects that must hold even when a run
 * stops or throws, such as the deleted closing entries and the diary lock put back.
 */
#include "MensalTeste.h"

#include <functional>
#include <optional>

#include "common/Texto.h"
#include "dbclient/FieldConvert.h"

namespace audesp::teste {
namespace {

// The messages separate lines with a lone carriage return, so a line feed in an expected text
// would fail the comparison. As a std::string it also makes the + between the message parts
// possible, since two bare literals cannot be added.
const std::string CR = "\r";

// Moves the request to another month and logs a routine for that same month, so the two cannot
// drift apart. The log's month is two-digit text: month 1 has to be logged in the same form as the
// "05" that other cases pass directly. Months 13 and 14 are the closing periods.
void comMes(MensalTeste& t, int numero, const char* tipoLog, int evento)
{
    t.mes(numero);
    t.registraRotina(PreencheZeros(2, std::to_string(numero)), tipoLog, evento);
}

// One check that stops the run: what the test prepares and the message the run ends with.
struct Parada {
    // Becomes the last part of the generated test's name, so it must be unique in the table and
    // hold only letters, digits and underscores.
    const char* nome;
    // Receives the fixture as an argument because the table is built before a test object exists.
    // Being outside the class, a case can use only the fixture's public members.
    std::function<void(MensalTeste&)> prepara;
    // Compared whole, so accents, double spaces and carriage returns all count.
    std::string mensagem;
};

class VerificacaoParaTest : public MensalTeste, public testing::WithParamInterface<Parada> {};

// Runs the generation once after the row's change and checks that the stop leaves nothing behind:
// no step, no log line, no DESCRITOR row, the timer off and the button back. The last dialog is
// compared because some cases get a question first and the final message after it.
TEST_P(VerificacaoParaTest, ParaComAMensagemAntesDeConstruirQualquerCoisa)
{
    // Both the trial-balance documents and the registrations are ticked so that the checks on
    // postings apply. A run without the two account documents skips them, as a later test shows.
    marca({DocumentoMensal::ContaContabil, DocumentoMensal::ContaCorrente, DocumentoMensal::Cadastros});
    GetParam().prepara(*this);
    mensais().GerarXML(pedido);

    EXPECT_EQ(ultimoDialogo(), GetParam().mensagem);
    EXPECT_TRUE(etapas.chamadas().empty()) << "no document is built";
    EXPECT_TRUE(tela.linhas().empty());
    EXPECT_FALSE(tela.cronometroAtivo);
    EXPECT_TRUE(tela.botaoGerarVisivel);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
    // The diary lock must read as it did before the run. 30 April is the last day before May, the
    // month the fixture starts in.
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022");
    // An answer still waiting would mean that the question a case prepared for was never asked.
    EXPECT_EQ(tela.respostasPendentes(), 0u);
}

// A row changes just enough of the fixture's state to reach its message. CR has to stay defined
// above this table: objects of one source file are initialised in the order of their definitions,
// and the messages are joined while the table is being built.
const Parada Paradas[] = {
    {"SemEntidade", [](MensalTeste& t) { t.pedido.entidade = 0; },
     "Selecione a Entidade para Gerar o Movimento Isolado!!!"},
    {"EncerramentoComFonte919",
     [](MensalTeste& t) {
         // Event 2600 is not what stops this run: FinalizacaoSemDetalhe uses the same month and
         // event and ends with another message. The entry of source 919 inserted next is what asks
         // for event 2638.
         comMes(t, 13, "FINAL", 2600);
         t.conexao().execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, BALCO, FONGRUPO) VALUES "
                             "(-1, 1, 32, '2022-12-31', '111110100', '919')");
     },
     "Lançamento de Encerramento efetuada com uma versão desatualizada dos Eventos Contábeis!!!" + CR + CR +
         "Atualização dos Eventos Contábeis necessária é a vrs 2638 ou superior."},
    {"RotinaSemRegistroNoLog", [](MensalTeste& t) { t.mes(6); },
     "Lançamento de Rotina do Mês efetuada com uma versão desatualizada dos Eventos Contábeis (vrs. lançada 0)!!!" +
         CR + CR + "Atualização dos Eventos Contábeis necessária é a vrs 2444 ou superior."},
    {"RotinaComEventoAntigoUsaOUltimoRegistro", [](MensalTeste& t) { t.registraRotina("05", "ROTINA", 2443); },
     "Lançamento de Rotina do Mês efetuada com uma versão desatualizada dos Eventos Contábeis (vrs. lançada 2443)!!!" +
         CR + CR + "Atualização dos Eventos Contábeis necessária é a vrs 2444 ou superior."},
    // Regression: a closing month without closing entries reported an outdated version "(vrs. lançada 0)".
    {"EncerramentoFinalSemLancamentosDizQueNaoHaLancamentos", [](MensalTeste& t) { t.mes(14); },
     "Não foi encontrado nenhum lançamento de finalização no mês 14!!!"},
    {"EncerramentoParcialSemLancamentosDizQueNaoHaLancamentos", [](MensalTeste& t) { t.mes(13); },
     "Não foi encontrado nenhum lançamento de encerramento no mês 13!!!"},
    {"EncerramentoFinalComEventoAntigo", [](MensalTeste& t) { comMes(t, 14, "FINAL", 2597); },
     "Lançamento de Encerramento efetuada com uma versão desatualizada dos Eventos Contábeis (vrs. lançada 2597)!!!" +
         CR + CR + "Atualização dos Eventos Contábeis necessária é a vrs 2598 ou superior."},
    {"VersaoDoProgramaAntigaRecusada",
     [](MensalTeste& t) {
         // One build below the minimum for family 8: 1943 against 1944, with the other three parts
         // equal. Event 2500 is above the required 2444, so the event check does not get in the
         // way.
         t.registraRotina("05", "ROTINA", 2500, "8.21.25.1943");
         // After No the question itself must remain the last dialog, so the refusal ends the run
         // without a further message. Yes is covered by VersaoDoProgramaTest.
         t.tela.responde(ResultadoModal::mrNo);
     },
     "Lançamento de Rotina do Mês efetuada com uma versão desatualizada do Zuvedo Daduz Oze (vrs. lançada "
     "8.21.25.1943)!!!" +
         CR + CR + "Atualização do Zuvedo Daduz Oze necessária é a vrs 8.21.25.1944 ou superior." + CR + CR +
         "Deseja continuar mesmo assim?"},
    {"EntidadeComOrcamentoSemCodigoAudesp",
     [](MensalTeste& t) {
         // Entity 3 is created without a code, and the DESORC row that follows gives it a budget.
         // The case covers the two together.
         t.conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (3, 'FUNDO', 3)");
         t.conexao().execute("INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA) VALUES (-1, 1, 3)");
     },
     "Existem empresas sem especificação do codigo audesp fornecido pelo TCE. Entre na opção \"Configurações "
     "Iniciais\" e informe o codigo Audesp de cada uma das entidades existentes!"},
    {"UnidadeOrcamentariaSemCodigo",
     [](MensalTeste& t) {
         // The unit gets no code, and the expense row refers to it by the same pair, PODER '01'
         // and ORGAO '02'. Changing the pair in one insert alone would leave the unit without an
         // expense.
         t.conexao().execute("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '02', 'SAÚDE')");
         t.conexao().execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO) VALUES "
                             "(-1, 1, 1, 'N', '01', '02')");
     },
     "Existem Unidades Orçamentárias sem especificação do codigo audesp fornecido pelo TCE. Entre na opção "
     "\"Configurações Iniciais\" e informe o codigo Audesp de cada uma das Unidades Orçamentárias existentes!"},
    {"UnidadeExecutoraSemCodigo",
     [](MensalTeste& t) {
         // Here the link is CODLO: '0102001' has to be the same in the unit and in the budget row
         // for the unit to count as used by the entity.
         t.conexao().execute(
             "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO) VALUES ('01', '02', '01', '0102001')");
         t.conexao().execute("INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA, CODLO) VALUES (-1, 1, 1, '0102001')");
     },
     "Existem Unidades Executoras sem especificação do codigo audesp fornecido pelo TCE. Entre na opção "
     "\"Configurações Iniciais\" e informe o codigo Audesp de cada uma das Unidades Executoras existentes!"},
    {"SemCodigoSiafi",
     [](MensalTeste& t) {
         // Keeps the entity's section and the output folder and leaves out SIAFI_CODIGO, so that
         // the missing key is the one thing wrong with the settings. The folder's key carries the
         // exercise, as in DIR2022.
         t.escreveAudespIni(std::string("[") + MensalTeste::Cnpj + "]\r\nDIR2022=" + t.pastaXml().string() + "/\r\n");
     },
     "O código SIAFI não foi definido! Entre nas configurações iniciais e informe o código SIAFI do município!"},
    // A code that is not four digits stops the run with the settings' text, as in the other families.
    {"CodigoSiafiInvalido",
     [](MensalTeste& t) {
         // Twenty-nine zeros place the four characters of the municipality at positions 30 to 33,
         // the range the message names. The length is right and the letter in 62A1 is the fault;
         // 6291 in the same place is accepted.
         t.escreveAudespIni(std::string("[") + MensalTeste::Cnpj + "]\r\nDIR2022=" + t.pastaXml().string() +
                            "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "62A1\r\n");
     },
     "O código do município (caracteres 30 a 33 da chave SIAFI_CODIGO do arquivo AUDESP.INI) deve ter 4 dígitos: \"" +
         std::string(29, '0') + "62A1\""},
    {"SemEntidadeContabil", [](MensalTeste& t) { t.conexao().execute("UPDATE CADCLI SET EMPRESA = NULL"); },
     "A entidade contábil não foi definida! Entre no módulo Orçamento ou Contas no menu \"Parametros\" \"Informações "
     "da Entidade\" e especifique a Entidade Contábil referente a este controle contábil!"},
    {"SemPastaDeSaida",
     [](MensalTeste& t) {
         // The reverse of the previous settings cases: a valid code, 6291, and no DIR2022 key.
         t.escreveAudespIni(std::string("[") + MensalTeste::Cnpj + "]\r\nSIAFI_CODIGO=" + std::string(29, '0') +
                            "6291\r\n");
     },
     "O diretório  onde serão salvos os arquivos XML não foi especificado! Entre na opção \"Configurações Iniciais\" "
     "e  especifique!"},
    {"PastaInexistenteNaoCriada",
     [](MensalTeste& t) {
         // The settings still name the folder, but it is gone from the disk, so the run asks
         // whether to create it. The queued No leads to a second dialog, and that one is compared.
         std::filesystem::remove_all(t.pastaXml());
         t.tela.responde(ResultadoModal::mrNo);
     },
     "Operação cancelada, devido o diretório onde serão salvos os arquivos xml, não existir!"},
    {"SemPacote", [](MensalTeste& t) { t.pedido.pacote = -1; }, "Informe o tipo de pacote a ser gerado!"},
    {"DezembroSemFinalizacao", [](MensalTeste& t) { comMes(t, 12, "ROTINA", 2500); },
     "Efetue a Finalização do Diário antes de efetuar o envio do mês de dezembro!"},
    {"AberturaPatrimonialSemDetalhe",
     [](MensalTeste& t) {
         comMes(t, 1, "ROTINA", 2500);
         // An entry of kind 1 in January with an empty detail gets the text of the patrimonial
         // opening; kind 2 in the next case gets the one of the budget opening.
         t.lanca(1, Date(2022, 1, 2), "111110100", "110", "000", "");
     },
     "Carrega o XML e efetue novamente o lançamento de abertura patrimonial!!!"},
    {"AberturaOrcamentariaComDetalheEmBranco",
     [](MensalTeste& t) {
         comMes(t, 1, "ROTINA", 2500);
         // The detail is not empty: it has eight characters and begins with a blank, so a test for
         // an empty string alone would let it pass.
         t.lanca(2, Date(2022, 1, 2), "521110100", "110", "000", " 1100000");
     },
     "Efetue novamente o lançamento de abertura orçamentário!!!"},
    {"RotinaDoMesSemDetalhe", [](MensalTeste& t) { t.lanca(5, Date(2022, 5, 10), "111110100", "110", "000", ""); },
     "Efetue novamente o lançamento de rotina para o Mês!!!"},
    {"FinalizacaoSemDetalhe",
     [](MensalTeste& t) {
         comMes(t, 13, "FINAL", 2600);
         // The date has to be 31 December: the run deletes closing entries of kind 33 with another
         // date, and the entry would be gone instead of being checked.
         t.lanca(33, Date(2022, 12, 31), "111110100", "110", "000", "");
     },
     "Efetue novamente o lançamento de finalização!!!"},
    {"DetalheDiferenteDoVinculo",
     [](MensalTeste& t) { t.lanca(5, Date(2022, 5, 10), "111110100", "110", "000", "1234"); },
     "Efetue novamente o lançamento de rotina para o Mês!!!"},
};

// Makes one test per row and names it after the row, so a failure shows SemEntidade, for instance,
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Casos, VerificacaoParaTest, testing::ValuesIn(Paradas),
                         [](const testing::TestParamInfo<Parada>& info) { return std::string(info.param.nome); });

// Whether a diary row's detail code agrees with its resource link.
struct Detalhe {
    const char* nome;
    // Selects the rule that applies. Group 110 serves the plain comparison, while 260 and 264 to
    // 268 accept pairings of their own.
    const char* grupo;
    const char* codigo;
    // The detail as the diary stores it. Its width may differ from the value it is compared with,
    // as 0012 does from 12.
    const char* detalhe;
    const char* detalhaAudesp;  // VINCODIGO.DETALHA_AUDESP; nullptr: no row
    // True when the run must stop with the routine message, false when it must reach the document
    // step.
    bool errado;
};

class DetalhamentoTest : public MensalTeste, public testing::WithParamInterface<Detalhe> {};

// Posts one May entry with the row's values and checks two signs of the same verdict. A run
// stopped by something else would show no message and no step, and would fail the second check for
// a row expected to pass.
TEST_P(DetalhamentoTest, DetalheDoDiarioConfereComOVinculo)
{
    const Detalhe& d = GetParam();
    // With nullptr the pair has no record in VINCODIGO, which is a case in itself: code 000 then
    // agrees with detail 0 but not with 1234.
    if (d.detalhaAudesp)
        conexao().execute(
            "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, DETALHA_AUDESP) VALUES (:G, :C, :D)",
            db::Params{{"G", std::string(d.grupo)}, {"C", std::string(d.codigo)}, {"D", std::string(d.detalhaAudesp)}});
    lanca(5, Date(2022, 5, 10), "111110100", d.grupo, d.codigo, d.detalhe);
    marca({DocumentoMensal::ContaContabil});
    mensais().GerarXML(pedido);
    const bool parou = ultimoDialogo() == "Efetue novamente o lançamento de rotina para o Mês!!!";
    EXPECT_EQ(parou, d.errado);
    EXPECT_EQ(etapas.chamadas().empty(), d.errado);
}

// With a DETALHA_AUDESP value the comparison is numeric: 0012 equals 12, and 13 does not. In group
// 260, code 701 needs 7001 and 702 needs 7002; repeating 701 is refused. In the Fundeb groups a
// digit goes in front of the code, so 101 passes as 2101 in 264 and as 0101 in 265, but 9101 is
// refused in 266, where a recorded 5555 is accepted. Code 901 is refused even as 2901, and zeros
// on both sides pass.
const Detalhe Detalhes[] = {
    {"CodigoSemDetalhaAudespIgualAoDetalhe", "110", "000", "0", nullptr, false},
    {"CodigoSemDetalhaAudespDiferente", "110", "000", "1234", nullptr, true},
    {"DetalhaAudespComparadoComoNumero", "110", "001", "0012", "12", false},
    {"DetalhaAudespDiferente", "110", "001", "13", "12", true},
    {"Grupo260Codigo701Com7001", "260", "701", "7001", nullptr, false},
    {"Grupo260Codigo701SemODetalheFixo", "260", "701", "701", nullptr, true},
    {"Grupo260Codigo702Com7002", "260", "702", "7002", nullptr, false},
    {"FundebComDoisNaFrente", "264", "101", "2101", nullptr, false},
    {"FundebComZeroNaFrente", "265", "101", "0101", nullptr, false},
    {"FundebComDetalhaAudesp", "266", "101", "5555", "5555", false},
    {"FundebComDetalheQualquer", "266", "101", "9101", nullptr, true},
    {"FundebCodigoEDetalheZerados", "267", "000", "0", nullptr, false},
    {"FundebCodigoComecandoPorNove", "268", "901", "2901", nullptr, true},
};

INSTANTIATE_TEST_SUITE_P(Casos, DetalhamentoTest, testing::ValuesIn(Detalhes),
                         [](const testing::TestParamInfo<Detalhe>& info) { return std::string(info.param.nome); });

// The program version that logged the month's routine entries.
struct Versao {
    const char* nome;
    const char* versao;
    // True when the screen must ask whether to go on with the run.
    bool pergunta;
};

class VersaoDoProgramaTest : public MensalTeste, public testing::WithParamInterface<Versao> {};

// The month and the event stay fixed at 05 and 2500, so the version alone decides whether the
// question comes. Both paths must end in the same step: an accepted old version and one that needs
// no question.
TEST_P(VersaoDoProgramaTest, PerguntaSoParaVersoesAntigasDe8E9)
{
    registraRotina("05", "ROTINA", 2500, GetParam().versao);
    marca({DocumentoMensal::ContaContabil});
    // Queued only where a question is expected, so that a version which passes does not leave an
    // unused answer behind.
    if (GetParam().pergunta) tela.responde(ResultadoModal::mrYes);
    mensais().GerarXML(pedido);
    // Ends the test when no dialog was shown, since front() on an empty container is undefined.
    ASSERT_FALSE(tela.dialogos.empty());
    EXPECT_EQ(tela.dialogos.front().pergunta, GetParam().pergunta);
    EXPECT_EQ(etapas.chamadas(), std::vector<std::string>{"ContasContabeis"}) << "Yes goes on with the run";
}

const Versao Versoes[] = {
    {"Oito_Antiga", "8.21.25.1943", true},         {"Oito_Minima", "8.21.25.1944", false},
    {"Nove_Antiga", "9.25.1526.51", true},         {"Nove_Minima", "9.25.1526.52", false},
    {"Nove_CompilacaoNova", "9.25.1527.1", false}, {"OutraFamilia", "7.0.0.1", false},
};

INSTANTIATE_TEST_SUITE_P(Casos, VersaoDoProgramaTest, testing::ValuesIn(Versoes),
                         [](const testing::TestParamInfo<Versao>& info) { return std::string(info.param.nome); });

using VerificacaoMensalTest = MensalTeste;

// The deletion of misplaced closing entries must take effect even with no document ticked and a
// run that then stops at the settings. The counts show its limits: the date decides within the
// entity, and other entities are left alone.
TEST_F(VerificacaoMensalTest, EncerramentosForaDe31DeDezembroSaoApagadosMesmoQuandoOutraVerificacaoPara)
{
    lanca(33, Date(2022, 6, 30), "111110100");
    lanca(34, Date(2022, 12, 31), "111110100");
    // Same kind and date as the first entry but for entity 2, to show that the deletion keeps to
    // the entity of the request.
    lanca(33, Date(2022, 6, 30), "111110100", "110", "000", "0000", 2);
    escreveAudespIni(std::string("[") + Cnpj + "]\r\nDIR2022=" + pastaXml().string() + "/\r\n");  // no SIAFI
    mensais().GerarXML(pedido);  // no document ticked: nothing else is checked

    EXPECT_EQ(
        ultimoDialogo(),
        "O código SIAFI não foi definido! Entre nas configurações iniciais e informe o código SIAFI do município!");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDIA_TCE WHERE UG = 1 AND IE = 33"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDIA_TCE WHERE UG = 1 AND IE = 34"), 1) << "dated 31 December: kept";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDIA_TCE WHERE UG = 2"), 1) << "another entity: kept";
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022") << "lock put back";
}

// Of every kind of entry dated on or off 31 December, only the partial and final closing entries
// (33 and 34) off that date go: a routine entry, a closing entry of kind 32 and the closing entries
// of 31 December stay, whether the diary reads them through the closing entries' index or not.
TEST_F(VerificacaoMensalTest, SoOsEncerramentos33E34ForaDe31DeDezembroSaoApagados)
{
    struct Caso {
        int ie;
        Date data;
        bool fica;
    };
    // The rows for kind 34 mark the edges: 30 December 2022 goes, and so does 31 December 2021, so
    // the year has to match as well as the day and month.
    const Caso casos[] = {
        {4, Date(2022, 6, 30), true},    {4, Date(2022, 12, 31), true},  {32, Date(2022, 6, 30), true},
        {32, Date(2022, 12, 31), true},  {33, Date(2022, 6, 30), false}, {33, Date(2022, 12, 31), true},
        {34, Date(2022, 12, 30), false}, {34, Date(2022, 12, 31), true}, {34, Date(2021, 12, 31), false}};
    // The pass with the index has to come first: the second one makes the index inactive, and
    // nothing here turns it on again.
    for (bool comIndice : {true, false}) {
        // Clears what the first pass kept; otherwise those rows would be read again and the second
        // list would not match.
        conexao().execute("DELETE FROM CONDIA_TCE");
        if (!comIndice) conexao().execute("ALTER INDEX IDX_CONDIA_TCE_ENCERRAMENTO INACTIVE");
        for (const Caso& c : casos) lanca(c.ie, c.data, "111110100");
        escreveAudespIni(std::string("[") + Cnpj + "]\r\nDIR2022=" + pastaXml().string() + "/\r\n");  // no SIAFI
        mensais().GerarXML(pedido);

        std::vector<std::string> ficaram;
        for (const Caso& c : casos)
            if (c.fica) ficaram.push_back(std::to_string(c.ie) + " " + c.data.toISO());
        std::vector<std::string> lidas;
        // The lists are compared element by element, so the order of SEQUENCIA has to repeat the
        // order in which the cases were posted. The cast gives the date as ten characters, and
        // both sides read like "33 2022-12-31".
        for (const auto& l :
             conexao().query("SELECT IE || ' ' || CAST(DATAE AS VARCHAR(10)) FROM CONDIA_TCE ORDER BY SEQUENCIA").rows)
            lidas.push_back(db::FieldConvert::toText(l[0]));
        EXPECT_EQ(lidas, ficaram) << (comIndice ? "pelo índice" : "sem o índice");
    }
}

// Makes the deletion itself fail, to check the way out by exception: the error reaches the caller,
// the lock date is back, the entry is still there and no step has run.
TEST_F(VerificacaoMensalTest, TravaDoDiarioVoltaQuandoAExclusaoDosEncerramentosFalha)
{
    lanca(33, Date(2022, 6, 30), "111110100");
    // SET TERM changes the terminator to ^ so that the semicolons inside the trigger's body do not
    // end the statement early. The trigger raises its exception before the delete, so the row
    // stays.
    conexao().executeScript("CREATE EXCEPTION E_TESTE_DIARIO 'Diário protegido';\n"
                            "SET TERM ^ ;\n"
                            "CREATE TRIGGER TBD_TESTE_DIARIO FOR CONDIA_TCE ACTIVE BEFORE DELETE POSITION 0 AS\n"
                            "BEGIN EXCEPTION E_TESTE_DIARIO; END^\n"
                            "SET TERM ; ^\n");
    marca({DocumentoMensal::Cadastros});
    EXPECT_THROW(mensais().GerarXML(pedido), db::DbError);
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022") << "the lock is not lost";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDIA_TCE WHERE IE = 33"), 1);
    EXPECT_TRUE(etapas.chamadas().empty());
    // A transaction left open would take in the statements that follow on this connection.
    EXPECT_FALSE(dm().Conexao.inTransaction());
}

TEST_F(VerificacaoMensalTest, PastaInexistenteCriadaQuandoOUsuarioAceita)
{
    // The new folder lies two levels down, so accepting the question has to create a missing
    // parent as well.
    const auto nova = pasta() / "saida" / "2022";
    escreveAudespIni(std::string("[") + Cnpj + "]\r\nDIR2022=" + nova.string() +
                     "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
    marca({DocumentoMensal::Cadastros});
    tela.responde(ResultadoModal::mrYes);
    // Holds a copy of the context taken while the step runs, because the checks come after
    // GerarXML has returned. It stays empty if the step is not called, and ASSERT_TRUE catches
    // that before it is dereferenced.
    std::optional<ContextoExecucao> visto;
    etapas.aoChamar("cadastros", [&visto](TdmMensais&, const ContextoExecucao& contexto) { visto = contexto; });
    mensais().GerarXML(pedido);
    EXPECT_EQ(tela.dialogos.front().texto,
              "O diretório " + nova.string() + "/ onde serão salvos os arquivos XML não existe! Deseja criar?");
    EXPECT_TRUE(std::filesystem::is_directory(nova));
    EXPECT_EQ(etapas.chamadas(), std::vector<std::string>{"cadastros N"});
    ASSERT_TRUE(visto);
    EXPECT_EQ(visto->pastaSaida, nova.string() + "/");
    // Characters 30 to 33 of the key, right after the 29 zeros.
    EXPECT_EQ(visto->municipio, "6291");
    EXPECT_EQ(visto->entidadeAudesp, 6291);
}

TEST_F(VerificacaoMensalTest, SemContaContabilNemCorrenteNaoVerificaLancamentosNemArmazenamento)
{
    lanca(5, Date(2022, 5, 10), "111110100", "110", "000", "");  // would stop a trial-balance run
    mes(6);                                                      // and no routine log for June
    marca({DocumentoMensal::Cadastros, DocumentoMensal::Conciliacao});
    mensais().GerarXML(pedido);
    // The record includes the argument: with the month moved to June, Conciliacao is given the
    // last day of that month.
    EXPECT_EQ(etapas.chamadas(), (std::vector<std::string>{"cadastros N", "Conciliacao 30.06.2022"}));
    EXPECT_EQ(ultimoDialogo(), "Arquivos gerados com sucesso!");
}

// Sends the same request twice. No must leave nothing that hinders a second try, and the call list
// needs no clearing in between because the first run adds nothing to it.
TEST_F(VerificacaoMensalTest, MesJaArmazenadoSoContinuaComSim)
{
    conexao().execute("INSERT INTO DESCRITOR (PK_DESCRITOR, ENTIDADE_KOVA, MES, EXERC, TIPO, ARMAZENADO) VALUES "
                      "(-1, 1, '05', '2022', 'CORRENTE', 'S')");
    marca({DocumentoMensal::ContaContabil});
    tela.responde(ResultadoModal::mrNo);
    mensais().GerarXML(pedido);
    EXPECT_EQ(ultimoDialogo(), "O Mês selecionado esta com o audesp armazenado, deseja continuar?");
    EXPECT_TRUE(etapas.chamadas().empty());

    tela.responde(ResultadoModal::mrYes);
    mensais().GerarXML(pedido);
    EXPECT_EQ(etapas.chamadas(), std::vector<std::string>{"ContasContabeis"});
}

// This stop is told by a line in the log instead of a dialog. The entry of April, before the month
// of the request, is the one that causes it.
TEST_F(VerificacaoMensalTest, ContrapartidaDeVPSemNaturezaParaComLinhaNoLog)
{
    conexao().execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, ESPECIFIC) VALUES (-1, '311110100', 'VPD (30)')");
    lanca(5, Date(2022, 4, 10), "311110100");
    lanca(5, Date(2022, 5, 10), "311110100");  // the month itself does not count
    marca({DocumentoMensal::ContaCorrente});
    mensais().GerarXML(pedido);
    EXPECT_EQ(tela.memo(),
              std::vector<std::string>{"Erro: Existe informações de natureza de contrapartida de VP não preenchidas "});
    EXPECT_EQ(tela.pagina, 1);
    EXPECT_TRUE(etapas.chamadas().empty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DESCRITOR"), 0);
}

TEST_F(VerificacaoMensalTest, OutraEntidadeSemNaturezaNaoConta)
{
    conexao().execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, ESPECIFIC) VALUES (-1, '311110100', 'VPD (36)')");
    // The last argument posts the entry to entity 2, so the run for entity 1 must go through
    // although the account is marked and the nature is missing.
    lanca(5, Date(2022, 4, 10), "311110100", "110", "000", "0000", 2);
    marca({DocumentoMensal::ContaCorrente});
    mensais().GerarXML(pedido);
    EXPECT_TRUE(tela.memo().empty());
    EXPECT_EQ(etapas.chamadas(), std::vector<std::string>{"contasCorrentes"});
}

// One posting of April against the check of the counterpart's nature, which looks the postings up by
// the variation accounts that take the nature.
struct CasoNatureza {
    const char* nome;
    const char* balco;
    const char* especific;
    int ie;
    // An empty optional is bound as a default db::Value, the case of no nature at all. A string of
    // blanks is a stored value but still counts as not filled in.
    std::optional<std::string> natureza;
    bool para;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const CasoNatureza& c, std::ostream* saida) { *saida << c.nome; }

class NaturezaDaContrapartidaTest : public VerificacaoMensalTest, public testing::WithParamInterface<CasoNatureza> {};

TEST_P(NaturezaDaContrapartidaTest, SoAsContasDeVPComAMarcaSemNatureza)
{
    const CasoNatureza& c = GetParam();
    conexao().execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, ESPECIFIC) VALUES (-1, :B, :E)",
                      db::Params{{"B", std::string(c.balco)}, {"E", std::string(c.especific)}});
    lanca(c.ie, Date(2022, 4, 10), c.balco);
    // The posting call takes no nature, so the value is written afterwards. The account number is
    // enough as a filter because the case has a single posting.
    conexao().execute(
        "UPDATE CONDIA_TCE SET NATCONTRAPARTIDA = :N WHERE BALCO = :B",
        db::Params{{"N", c.natureza ? db::Value{*c.natureza} : db::Value{}}, {"B", std::string(c.balco)}});
    marca({DocumentoMensal::ContaCorrente});
    mensais().GerarXML(pedido);
    EXPECT_EQ(!tela.memo().empty(), c.para) << ::testing::PrintToString(tela.memo());
    EXPECT_EQ(etapas.chamadas().empty(), c.para);
}

// A stop needs all of these at once: a variation account, the mark in ESPECIFIC, an entry that is
// not a closing one and no nature. The first row has them, with two blanks as the nature; each of
// the others lacks one, such as the cash account 111110100, which carries the (30) mark and still
// passes.
INSTANTIATE_TEST_SUITE_P(
    Casos, NaturezaDaContrapartidaTest,
    testing::Values(CasoNatureza{"NaturezaEmBranco", "411110100", "VPA (30)", 5, std::string("  "), true},
                    CasoNatureza{"NaturezaPreenchida", "311110100", "VPD (36)", 5, std::string("C"), false},
                    CasoNatureza{"ContaSemAMarca", "311110100", "VPD", 5, std::nullopt, false},
                    CasoNatureza{"ContaQueNaoEhDeVP", "111110100", "CAIXA (30)", 5, std::nullopt, false},
                    CasoNatureza{"LancamentoDeEncerramento", "311110100", "VPD (30)", 30, std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.nome); });

// In December the earlier months are the rest of the exercise: a posting of November without the
// nature stops the run, one of December itself does not, nor one of November with the nature.
struct CasoDezembro {
    const char* nome;
    int dia, mes;
    // With nullptr the update is skipped and the posting stays as it was first written.
    const char* natureza;
    bool para;
};

void PrintTo(const CasoDezembro& c, std::ostream* saida) { *saida << c.nome; }

class NaturezaEmDezembroTest : public VerificacaoMensalTest, public testing::WithParamInterface<CasoDezembro> {};

TEST_P(NaturezaEmDezembroTest, OsMesesAnterioresSaoORestoDoExercicio)
{
    const CasoDezembro& c = GetParam();
    conexao().execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, ESPECIFIC) VALUES (-1, '311110100', 'VPD (30)')");
    // December needs a routine record of its own, since a month without one is refused as an
    // outdated version.
    comMes(*this, 12, "ROTINA", 2500);
    lanca(33, Date(2022, 12, 31), "111110100");  // the closing that December asks for
    lanca(5, Date(2022, c.mes, c.dia), "311110100");
    // The filter by account leaves the closing entry, posted to 111110100, untouched.
    if (c.natureza)
        conexao().execute("UPDATE CONDIA_TCE SET NATCONTRAPARTIDA = :N WHERE BALCO = '311110100'",
                          db::Params{{"N", std::string(c.natureza)}});
    marca({DocumentoMensal::ContaCorrente});
    mensais().GerarXML(pedido);
    EXPECT_EQ(!tela.memo().empty(), c.para) << ::testing::PrintToString(tela.memo());
    EXPECT_EQ(etapas.chamadas().empty(), c.para);
}

// 30 November and 1 December stand on the two sides of the limit: the first stops the run, the
// second does not. 3 January shows that the check reaches back to the start of the exercise and
// not just to the month before.
INSTANTIATE_TEST_SUITE_P(Casos, NaturezaEmDezembroTest,
                         testing::Values(CasoDezembro{"DoProprioMes", 1, 12, nullptr, false},
                                         CasoDezembro{"DeNovembroSemNatureza", 30, 11, nullptr, true},
                                         CasoDezembro{"DeJaneiroSemNatureza", 3, 1, nullptr, true},
                                         CasoDezembro{"DeNovembroComNatureza", 30, 11, "C", false}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
