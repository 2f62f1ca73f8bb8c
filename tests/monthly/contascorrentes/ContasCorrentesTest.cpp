/*
 * Runs the current-account step against the test database and checks what a user would find
 * afterwards: the XML file and its name, the file list, dialogs, memo, log and the repaired diary.
 * Parameterised suites cover the period texts, the choice of parts and the repair of a single
 * posting; the other tests take one situation each. A test changes the fixture's data or settings
 * first and then calls executa, which uses whatever is set by then. Failure cases also check that
 * no document or log entry is left behind.
 */
#include "ContaCorrenteTeste.h"

#include "dbclient/FieldConvert.h"
#include "support/Arquivos.h"

#include <fstream>

#include "monthly/contascorrentes/ContasCorrentes.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/TiposContaCorrente.h"

namespace audesp::teste {
namespace {

using ContasCorrentesTest = ContaCorrenteTeste;

// The period texts the builders see, by month.
struct CasoPeriodo {
    const char* nome;
    int mes;
    // Only the cases for months 13 and 14 give a closing date; the calendar months leave it empty.
    std::optional<Date> encerramento;
    const char* inicial;
    const char* final;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of the struct.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const CasoPeriodo& c, std::ostream* saida) { *saida << c.nome; }

class PeriodoTest : public ContaCorrenteTeste, public testing::WithParamInterface<CasoPeriodo> {};

TEST_P(PeriodoTest, TextosEDatasDoPeriodo)
{
    const CasoPeriodo& c = GetParam();
    mes(c.mes);
    ContextoContaCorrente ctx;
    ctx.Mensais = &mensais();
    // The year comes from this field and not from the 2022 of the fixture, which is why February
    // is expected to end on the 29th.
    ctx.Exercicio = "2024";
    contascorrentes::PreparaPeriodo(ctx, contexto(), c.encerramento);
    EXPECT_EQ(ctx.DataInicial, c.inicial);
    EXPECT_EQ(ctx.DataFinal, c.final);
    // The account filter must be filled in month 14 and empty in every other case.
    EXPECT_EQ(ctx.FiltroConta.empty(), c.mes != 14);
}

// Calendar months are written day.month.year, months 13 and 14 with slashes and the month first.
// For a closing on 31 December 2024 the final text is "12/31/2024" and the initial one
// "01/01/2025", so in these two the start lies after the end.
INSTANTIATE_TEST_SUITE_P(
    Casos, PeriodoTest,
    testing::Values(CasoPeriodo{"JaneiroComecaNoDia2", 1, std::nullopt, "02.01.2024", "31.01.2024"},
                    CasoPeriodo{"FevereiroBissexto", 2, std::nullopt, "01.02.2024", "29.02.2024"},
                    CasoPeriodo{"Dezembro", 12, std::nullopt, "01.12.2024", "31.12.2024"},
                    CasoPeriodo{"EncerramentoParcial", 13, Date(2024, 12, 31), "01/01/2025", "12/31/2024"},
                    CasoPeriodo{"EncerramentoFinal", 14, Date(2024, 12, 31), "01/01/2025", "12/31/2024"}),
    [](const auto& info) { return std::string(info.param.nome); });

// The part boxes choose the builders and the file's suffix: all seven or exactly one.
struct CasoPartes {
    const char* nome;
    std::vector<int> partes;
    const char* sufixo;  // nullptr: no document
};

// The file list of a document of those parts: the header, then every built type of the ticked
// parts in the table's order, each done.
std::vector<std::string> ListaDasPartes(const std::vector<int>& partes)
{
    std::vector<std::string> lista{"Descritor 1"};
    // A type without a builder gets no row in the file list, so it is left out here even when its
    // part is ticked.
    for (const auto& tipo : contascorrentes::TiposContaCorrente())
        if (std::find(partes.begin(), partes.end(), tipo.parte) != partes.end() &&
            contascorrentes::DescritorDoTipo(tipo.numero))
            lista.push_back(std::string(tipo.legenda) + " 1");
    return lista;
}

void PrintTo(const CasoPartes& c, std::ostream* saida) { *saida << c.nome; }

class PartesTest : public ContaCorrenteTeste, public testing::WithParamInterface<CasoPartes> {};

TEST_P(PartesTest, PartesMarcadasNoNomeDoArquivo)
{
    const CasoPartes& c = GetParam();
    // SetUp has ticked every box, so each one is set again, ticked or not.
    for (int parte = 1; parte <= 7; ++parte)
        marcaParte(parte, std::find(c.partes.begin(), c.partes.end(), parte) != c.partes.end());
    // This posting has the 001/001 link that the repairs turn into 110/000. That makes the repair
    // visible even in the cases where the choice of parts is refused.
    conexao().execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, BALCO, DEBIT, CREDI, VINGRUPO, VINCODIGO, "
                      "VINCODIGO_DET) VALUES (-1, 1, 4, '2022-05-02', '111110100', 1, 0, '001', '001', '0000')");
    executa();
    // A refused choice leaves the list empty, without even the "Descritor" row.
    EXPECT_EQ(lista(), c.sufixo ? ListaDasPartes(c.partes) : std::vector<std::string>{});
    // Looking for four names shows that the expected file exists and that none of the others was
    // written beside it. The null test comes first because a std::string cannot be built from
    // nullptr.
    for (const char* sufixo : {"", "_Parte1", "_Parte3", "_Parte7"})
        EXPECT_EQ(std::filesystem::exists(arquivo(sufixo)), c.sufixo && std::string(c.sufixo) == sufixo) << sufixo;
    if (!c.sufixo) {
        EXPECT_EQ(ultimoDialogo(), "Marcar apenas 1 parte por vez!");
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDIA_TCE WHERE VINGRUPO = '110' AND VINCODIGO = '000'"), 1)
        << "the diary's repairs run before the parts are looked at";
}

INSTANTIATE_TEST_SUITE_P(Casos, PartesTest,
                         testing::Values(CasoPartes{"TodasSemSufixo", {1, 2, 3, 4, 5, 6, 7}, ""},
                                         CasoPartes{"SoAParte1", {1}, "_Parte1"},
                                         CasoPartes{"SoAParte3", {3}, "_Parte3"},
                                         CasoPartes{"SoAParte7", {7}, "_Parte7"},
                                         CasoPartes{"DuasPartes", {1, 2}, nullptr}, CasoPartes{"Nenhuma", {}, nullptr}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ContasCorrentesTest, NomeAtualDoArquivoEFormasAntigasApagadas)
{
    mes(3);
    const auto antiga1 = pastaXml() / "BALANCETE-ISOLADO_CONTASCORRENTES_2022_AMarço.XML";
    const auto antiga2 = pastaXml() / "BALANCETE-ISOLADO_2022_Março_CONTAS-CORRENTES_A.XML";
    // Each stream is a temporary that closes at the end of the statement, so both files are
    // complete on disk before the run.
    for (const auto& a : {antiga1, antiga2}) std::ofstream(a) << "<x/>";
    executa();
    // The name is spelled out because arquivo() asks the program for it and would follow any
    // change without failing.
    EXPECT_EQ(arquivo().filename().string(), "BALANCETE-ISOLADO_2022_03_Março_CONTAS-CORRENTES_A.XML");
    EXPECT_TRUE(std::filesystem::exists(arquivo()));
    EXPECT_FALSE(std::filesystem::exists(antiga1));
    EXPECT_FALSE(std::filesystem::exists(antiga2));
    EXPECT_EQ(tela.labels.front(), "BALANCETE-ISOLADO_2022_03_Março_CONTAS-CORRENTES_A.XML");
    EXPECT_EQ(texto("SELECT REF FROM PCASP_LOG WHERE TIPO_LANC = 'XML_CORRENTE'"), "03");
    // The closing quote in the search text pins the end of the schema name, so a longer name would
    // not match.
    EXPECT_NE(DocumentoGravado(arquivo()).find("/AUDESP_CONTASCORRENTES_2022_A.XSD\""), std::string::npos)
        << "the schema name of the run";
}

// The document follows the run context it is given: the request, what the checks worked out and the
// client record (its exercise, the by-code mode) changed after the context was built change nothing.
TEST_F(ContasCorrentesTest, DocumentoSegueOContextoDaExecucaoNaoOCadastroDoCliente)
{
    lanca({.data = Date(2022, 5, 2), .debito = "10.00"});
    // A posting of a second entity, so that a run which looked beyond its own context could show
    // it in the document.
    lanca({.data = Date(2022, 5, 3), .credito = "4.00", .ug = 2});
    executa();
    const std::string esperado = DocumentoGravado(arquivo());
    const std::string memo = tela.textoMemo();
    // With the first file gone, its existence later proves that the second run wrote one.
    std::filesystem::remove(arquivo());
    // The path is worked out before the fields are swapped, since arquivo() would otherwise build
    // the name from the new ones.
    const std::filesystem::path destino = arquivo();
    const ContextoExecucao contexto = contextoETrocaOsCampos();
    contascorrentes::ContasCorrentes().contasCorrentes(mensais(), contexto);

    ASSERT_TRUE(std::filesystem::exists(destino)) << tela.textoMemo();
    EXPECT_EQ(DocumentoGravado(destino), esperado);
    // Equality also means that the memo may not hold the lines of both runs.
    EXPECT_EQ(tela.textoMemo(), memo);
}

TEST_F(ContasCorrentesTest, SemMesOuSemEncerramentoNaoHaDocumento)
{
    pedido.textoMes.clear();
    executa();
    EXPECT_EQ(ultimoDialogo(), "Informe o mês de referência!");
    // The month is set again, so the first check no longer stops the run. The diary has no
    // posting, and month 13 finds no final closing entry to take its date from.
    mes(13);
    executa();
    EXPECT_EQ(ultimoDialogo(),
              "Não foi encontrado nenhum lançamento de finalização! Portanto não será possível calcular o "
              "balancete!");
    EXPECT_EQ(tela.quantidadeLinhas(), 0);
    EXPECT_FALSE(std::filesystem::exists(arquivo()));
}

// Regression: the closing date was the earliest final closing entry of any entity; another entity
// that closed a day earlier cut this entity's closing entries out of month 13 without a line.
TEST_F(ContasCorrentesTest, EncerramentoDeOutraEntidadeCortavaOMes13)
{
    // Entity 2 closes on the 30th and entity 1 on the 31st. If the earlier date were used for
    // both, the 7.00 of the 31st would fall outside the month. The expected debit is 7 and not 8,
    // so the 1.00 of the IE 34 entry must stay out of month 13.
    lanca({.ie = 34, .data = Date(2022, 12, 30), .debito = "1.00", .ug = 2});
    lanca({.ie = 34, .data = Date(2022, 12, 31), .debito = "1.00"});
    lanca({.ie = 32, .data = Date(2022, 12, 31), .debito = "7.00"});
    mes(13);
    executa();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CCR_DISPONIBILIDADE WHERE MES = '13' AND ENTIDADE_KOVA = 1 AND "
                    "CONTACONTABIL = '111110100' AND MOVIMENTODEBITO = 7"),
              1)
        << tela.textoMemo();
}

// Regression: the path was glued to the folder, so a folder without a final separator put the file
// beside it (and left the old names in it).
TEST_F(ContasCorrentesTest, PastaSemSeparadorFinalGravavaOArquivoAoLado)
{
    // The path is set as a plain string with no separator at its end.
    apurado.pastaSaida = pastaXml().string();
    const auto antiga = pastaXml() / "BALANCETE-ISOLADO_2022_Maio_CONTAS-CORRENTES_A.XML";
    std::ofstream(antiga) << "<x/>";
    executa();
    EXPECT_TRUE(std::filesystem::exists(arquivo()));
    EXPECT_FALSE(std::filesystem::exists(antiga));
    // Plain string joining rebuilds the wrong path on purpose: a folder "xml" would give a file
    // "xmlBALANCETE..." next to it.
    EXPECT_FALSE(
        std::filesystem::exists(pastaXml().string() + contascorrentes::NomeArquivoContasCorrentes(contexto())));
}

TEST_F(ContasCorrentesTest, DiarioDesatualizadoNaoGeraODocumento)
{
    // One day short of the end of May, the smallest gap that must still stop the run.
    conexao().execute("UPDATE TABEMPRESA SET TRAVA = '2022-05-30' WHERE EMPRESA = 1");
    executa();
    EXPECT_EQ(ultimoDialogo(), "XML não pode ser Gerado! Efetue o lançamento de Rotina do diário pelo menos até o dia "
                               "31/05/2022!");
    EXPECT_EQ(tela.quantidadeLinhas(), 0) << "no Descritor row";
    EXPECT_FALSE(std::filesystem::exists(arquivo()));
}

TEST_F(ContasCorrentesTest, ReparosDoDiarioSoNasLinhasDaEntidadeComATravaDeVolta)
{
    // Four postings for four outcomes: the missing source and the unknown 777 become 001, which
    // makes the count of 2; 005 is in the table and stays; the posting of entity 2 keeps its NULL
    // because the run is for entity 1.
    lanca({.data = Date(2022, 5, 2), .debito = "1.00", .fongrupo = std::nullopt});
    lanca({.data = Date(2022, 5, 2), .debito = "1.00", .fongrupo = std::string("777")});
    lanca({.data = Date(2022, 5, 2), .debito = "1.00", .fongrupo = std::string("005")});
    lanca({.data = Date(2022, 5, 2), .debito = "1.00", .fongrupo = std::nullopt, .ug = 2});
    executa();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDIA_TCE WHERE UG = 1 AND FONGRUPO = '001'"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDIA_TCE WHERE UG = 1 AND FONGRUPO = '005'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDIA_TCE WHERE UG = 2 AND FONGRUPO IS NULL"), 1);
    // The lock is lifted while the repairs update the rows, so its date has to be back after the
    // run.
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022");
}

TEST_F(ContasCorrentesTest, ReparosDoVinculoEDaFonteNaMesmaLinhaENasOutras)
{
    // The event letter serves as a label, so that each row can be recognised in the ordered
    // result.
    lanca({.data = Date(2022, 5, 2), .debito = "1.00", .fongrupo = std::string("777"), .evento = "A"});
    lanca({.data = Date(2022, 5, 2), .debito = "1.00", .evento = "B"});
    lanca({.data = Date(2022, 5, 2), .debito = "1.00", .fongrupo = std::nullopt, .evento = "C"});
    lanca({.data = Date(2022, 5, 2), .debito = "1.00", .fongrupo = std::string("005"), .evento = "D"});
    // lanca always stores VINCODIGO '000', so the general link 001/001 has to be set afterwards.
    // Row D gets only the group and becomes 001/000, which is not the general link.
    conexao().execute("UPDATE CONDIA_TCE SET VINGRUPO = '001', VINCODIGO = '001' WHERE EVENTO IN ('A', 'B')");
    conexao().execute("UPDATE CONDIA_TCE SET VINGRUPO = '001' WHERE EVENTO = 'D'");
    executa();
    const db::QueryResult r = conexao().query(
        "SELECT EVENTO || ':' || VINGRUPO || '/' || VINCODIGO || '/' || COALESCE(FONGRUPO, '-') FROM CONDIA_TCE "
        "WHERE UG = 1 ORDER BY EVENTO");
    std::vector<std::string> linhas;
    for (const auto& linha : r.rows) linhas.push_back(db::FieldConvert::toText(linha[0]));
    // Row A needs both repairs, from 001/001/777 to 110/000/001. B needs only the link and C only
    // the source, while D needs neither and comes back unchanged.
    EXPECT_EQ(linhas, (std::vector<std::string>{"A:110/000/001", "B:110/000/001", "C:110/000/001", "D:001/000/005"}))
        << "the general link and a missing source are both mended on one row; a group 001 with another code stays";
}

// One posting before and after the diary's repairs, alone in the entity's diary: what each posting
// needs is found first, and a source compares as the database compares it (trailing blanks aside).
struct CasoReparo {
    const char* nome;
    std::optional<std::string> fongrupo;
    // When true, the posting is given the link 001/001 before the run; otherwise it keeps 110/000.
    bool vinculoGeral;
    const char* depois;  // VINGRUPO/VINCODIGO/FONGRUPO
};

void PrintTo(const CasoReparo& c, std::ostream* saida) { *saida << c.nome; }

class ReparoDoDiarioTest : public ContaCorrenteTeste, public testing::WithParamInterface<CasoReparo> {};

TEST_P(ReparoDoDiarioTest, CadaLancamentoSoComOReparoQuePrecisa)
{
    const CasoReparo& c = GetParam();
    // Adds a two-digit source beside 005, so that "05" and "005" must be told apart.
    conexao().execute("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('05', 'FONTE DE DOIS DÍGITOS')");
    lanca({.data = Date(2022, 5, 2), .debito = "1.00", .fongrupo = c.fongrupo});
    if (c.vinculoGeral) conexao().execute("UPDATE CONDIA_TCE SET VINGRUPO = '001', VINCODIGO = '001'");
    executa();
    EXPECT_EQ(
        texto("SELECT VINGRUPO || '/' || VINCODIGO || '/' || COALESCE(FONGRUPO, '-') FROM CONDIA_TCE WHERE UG = 1"),
        c.depois);
}

// In text order the sources are 001, 005, 05 and 110. So "0" falls before the first, "007" between
// 005 and 05, and "999" after the last, and each of them must become 001. "05 " counts as 05 and
// keeps its blank, because a row that needs no repair is not rewritten.
INSTANTIATE_TEST_SUITE_P(
    Casos, ReparoDoDiarioTest,
    testing::Values(CasoReparo{"SoOVinculoGeral", std::string("005"), true, "110/000/005"},
                    CasoReparo{"SoAFonteQueATabelaNaoTem", std::string("777"), false, "110/000/001"},
                    CasoReparo{"SoAFonteVazia", std::nullopt, false, "110/000/001"},
                    CasoReparo{"FonteComBrancoAoFimEhADaTabela", std::string("05 "), false, "110/000/05 "},
                    CasoReparo{"NadaAReparar", std::string("110"), false, "110/000/110"},
                    CasoReparo{"FonteAntesDaPrimeiraDaTabela", std::string("0"), false, "110/000/001"},
                    CasoReparo{"FonteEntreDuasDaTabela", std::string("007"), false, "110/000/001"},
                    CasoReparo{"FonteDepoisDaUltimaDaTabela", std::string("999"), false, "110/000/001"},
                    CasoReparo{"FonteVaziaQueNaoEhNula", std::string(""), false, "110/000/001"},
                    CasoReparo{"FonteDaTabelaComVinculoGeral", std::string("05"), true, "110/000/05"}),
    [](const auto& info) { return std::string(info.param.nome); });

// With no funding source numbered 1 the repair used to write an empty source over every source
// the table lacks, which is every source of the diary.
TEST_F(ContasCorrentesTest, SemFonteNumeroUmAsFontesDoDiarioFicamComoEstao)
{
    // The first posting keeps its default source 001, which the table now lacks, and the second
    // has none. With no 001 to put in their place, both must come out as they went in.
    conexao().execute("DELETE FROM FONGRUPO WHERE FONGRUPO = '001'");
    lanca({.data = Date(2022, 5, 2), .debito = "1.00"});
    lanca({.data = Date(2022, 5, 2), .debito = "1.00", .fongrupo = std::nullopt});
    executa();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDIA_TCE WHERE FONGRUPO = '001'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDIA_TCE WHERE FONGRUPO IS NULL"), 1);
}

// A failure inside the lock bracket used to leave the diary's lock cleared.
TEST_F(ContasCorrentesTest, FalhaNoReparoDoDiarioDeixaATravaComoEstava)
{
    // The trigger fires on updates only, so the insert below still works and the failure comes in
    // the repair. SET TERM changes the terminator for a while, so that the semicolon inside the
    // trigger body does not end the statement.
    conexao().executeScript("CREATE EXCEPTION E_TESTE_DIARIO 'diário bloqueado';\n"
                            "SET TERM ^ ;\n"
                            "CREATE TRIGGER TBU_TESTE_DIARIO FOR CONDIA_TCE ACTIVE BEFORE UPDATE POSITION 5 AS\n"
                            "BEGIN EXCEPTION E_TESTE_DIARIO; END^\n"
                            "SET TERM ; ^\n");
    // The missing source forces an update; a posting with nothing to repair would not set off the
    // trigger.
    lanca({.data = Date(2022, 5, 2), .debito = "1.00", .fongrupo = std::nullopt});
    executa();
    EXPECT_EQ(texto("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), "30/04/2022");
    // The error must be the only line of the memo, so the run stops there and adds nothing more.
    ASSERT_EQ(tela.memo().size(), 1u);
    EXPECT_TRUE(tela.memo()[0].starts_with("ERRO: ")) << tela.memo()[0];
    EXPECT_NE(tela.memo()[0].find("diário bloqueado"), std::string::npos);
    EXPECT_EQ(tela.dialogos.back().titulo, "Atenção");
    EXPECT_FALSE(std::filesystem::exists(arquivo()));
}

TEST_F(ContasCorrentesTest, FalhaAoGravarOArquivoCulpavaOColetorEFicaSemLogPcasp)
{
    // The folder is never created, so opening the file fails. Joining an empty last part gives the
    // path its final separator.
    apurado.pastaSaida = (pasta() / "sem-pasta" / "").string();
    executa();
    // One dialog only: the failure must not be reported a second time further up.
    ASSERT_EQ(tela.dialogos.size(), 1u) << ::testing::PrintToString(dialogos());
    const auto& aviso = tela.dialogos.back();
    EXPECT_TRUE(aviso.texto.starts_with("Não foi possível gravar o arquivo " + apurado.pastaSaida)) << aviso.texto;
    EXPECT_EQ(aviso.texto.find("coletor"), std::string::npos) << aviso.texto;
    EXPECT_EQ(aviso.titulo, "Atenção");
    ASSERT_FALSE(tela.memo().empty());
    EXPECT_TRUE(tela.memo().back().starts_with("ERRO: Não foi possível gravar o arquivo "));
    // A run that writes its file logs an XML_CORRENTE entry, so none may appear when the writing
    // fails.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM PCASP_LOG WHERE TIPO_LANC = 'XML_CORRENTE'"), 0);
}

// Regression: a client record without CONVERSAO_DIARIO showed "Field 'CONVERSAO_DIARIO' not found" and
// then "Operation aborted" in English; it is the structure error the other missing columns give.
TEST_F(ContasCorrentesTest, ClienteSemConversaoDoDiarioMostravaInglesETerminavaComOperationAborted)
{
    conexao().executeScript("ALTER TABLE CADCLI DROP CONVERSAO_DIARIO;");
    // The query may still be open with the old set of columns; closing it makes the run read the
    // table without the dropped one.
    dm().QrCliente.close();
    executa();
    ASSERT_FALSE(tela.dialogos.empty());
    EXPECT_EQ(tela.dialogos.back().titulo, "ERRO DE ESTRUTURA");
    EXPECT_NE(tela.dialogos.back().texto.find("O Campo \"CONVERSAO_DIARIO\" não foi encontrado na tabela CADCLI"),
              std::string::npos)
        << tela.dialogos.back().texto;
    // All the dialogs are searched and not just the last, since the English texts could come
    // before the structure error.
    for (const auto& d : tela.dialogos) {
        EXPECT_EQ(d.texto.find("Operation aborted"), std::string::npos) << d.texto;
        EXPECT_NE(d.texto, "Field 'CONVERSAO_DIARIO' not found");
    }
    for (const auto& linha : tela.memo()) EXPECT_EQ(linha.find("Operation aborted"), std::string::npos) << linha;
    EXPECT_FALSE(std::filesystem::exists(arquivo()));
}

TEST_F(ContasCorrentesTest, CampoQueATabelaNaoTemVaiParaOErroDeEstrutura)
{
    auto& c = conexao();
    // The row is stored by hand because gravaTabelas is switched off below; it gives the document
    // step something to read for May.
    c.execute(
        "INSERT INTO ADP_CCR_DISPONIBILIDADE (PK_ADP_CCR_DISPONIBILIDADE, CODIGO, ENTIDADE_KOVA, ENTIDADE_AUDESP, "
        "MES, EXERC, CONTACONTABIL, SALDOINICIAL, MOVIMENTOCREDITO, MOVIMENTODEBITO, SALDOFINAL) VALUES "
        "(-1, 0, 1, 6291, '05', '2022', '111110100', 1, 0, 0, 1)");
    // The column goes after the row is in place, so the gap is met when the run asks for the
    // field.
    c.executeScript("ALTER TABLE ADP_CCR_DISPONIBILIDADE DROP FONTERECURSOS;");
    apurado.gravaTabelas = false;
    executa();
    ASSERT_FALSE(tela.dialogos.empty());
    EXPECT_EQ(tela.dialogos.back().titulo, "ERRO DE ESTRUTURA");
    EXPECT_NE(tela.dialogos.back().texto.find("\"FONTERECURSOS\""), std::string::npos) << tela.dialogos.back().texto;
    // The memo gives the same field as the dialog, in capitals and as its last line.
    EXPECT_EQ(tela.memo().back(), "ERRO: O CAMPO \"FONTERECURSOS\" NÃO FOI ENCONTRADO");
    EXPECT_FALSE(std::filesystem::exists(arquivo()));
}

}  // namespace
}  // namespace audesp::teste
