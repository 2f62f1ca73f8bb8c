/*
 * Prints small reports to PDF files, to a printer object and to the print preview, then reads the
 * PDF text back to check what reached the page. Input comes in two shapes: a definition paired
 * with its data sources, and a list that carries its own columns, rows and layout. Both shapes can
 * go through ImprimeParaArquivo, where a report that cannot be written ends in std::runtime_error.
 * Expected texts are looked up as substrings, so the tests pin content and some of its order, not
 * exact positions on the page.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "CidadeTeste.h"
#include "QuandoAbrir.h"
#include "TextoPdf.h"
#include "data/TDM.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/reports/ImprimeRelatorio.h"
#include "report/CadastroAssinaturas.h"
#include "report/Pipelines.h"
#include "report/RelatorioErros.h"
#include "support/DialogosGravados.h"
#include "support/DiscoCheio.h"
#include "support/PastaTemporaria.h"
#include "support/RelatorioTeste.h"

namespace {

using namespace audesp::relatorio;
using audesp::teste::BalanceteDeTeste;

// A trial balance of the test town: the client record in the page header and the entity's
// signatures under the total, as the program prints them.
TEST(RelatorioTest, BalanceteComGrupoSubtotalSubRelatorioEAssinaturasSaiEmPdfQueSeLeDeVolta)
{
    // Installed before the program starts and, as the first local, destroyed after everything that
    // could still open a dialog.
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};
    ASSERT_NE(inicio.inicia(), nullptr);
    auto& dm = *inicio.dm();
    // Left, centre and right signature, in that order; the flag says whether each one prints. The
    // centre one is stored with false, so its name must be missing from the PDF at the end.
    CadastroAssinaturas(dm).Grava(1, {Assinatura{true, "Ana Souza", "Prefeita Municipal"},
                                      Assinatura{false, "Bruno Dias", "Tesoureiro"},
                                      Assinatura{true, "Carlos Lima", "Contador CRC 1SP123"}});
    ASSERT_TRUE(dm.VerificaAssinatura(1));

    BalanceteDeTeste b;
    auto& cabecalho = b.relatorio.cabecalhoPagina;
    // Moves what the page header already holds down by 17 and makes the band 17 taller, so the
    // client record gets room and the old elements keep their distance from the bottom of the
    // band.
    for (auto& e : cabecalho.elementos) e.y += 17;
    cabecalho.altura += 17;
    const double largura = b.relatorio.pagina.larguraUtil();
    AdicionaCabecalhoCliente(cabecalho, largura);
    AdicionaAssinaturas(b.relatorio.sumario, 8, largura);
    b.relatorio.sumario.altura = 30;
    // Both pipelines have to be defined before MostraAssinaturas, which takes its source from the
    // signature pipeline.
    DefinePipelineCliente(b.dados, dm);
    DefinePipelineAssinatura(b.dados, dm);
    MostraAssinaturas(b.relatorio, b.dados.fonte(PipelineAssinatura));

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("balancete.pdf"));
    ImprimeParaArquivo(b.relatorio, b.dados, QStringLiteral("PDF"), arquivo);
    const QString texto = textoDoPdf(arquivo);
    esperaContem(texto,
                 {QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"), QStringLiteral("46.351.026/0001-85"),
                  QStringLiteral("BALANCETE"), QStringLiteral("1 ATIVO"), QStringLiteral("Fornecedores"),
                  QStringLiteral("BANCO 104"), QStringLiteral("400,00"), QStringLiteral("Subtotal"),
                  QStringLiteral("1.100,50"), QStringLiteral("Total Geral"), QStringLiteral("1.350,75"),
                  QStringLiteral("Ana Souza"), QStringLiteral("Prefeita Municipal"), QStringLiteral("Carlos Lima"),
                  QStringLiteral("Contador CRC 1SP123"), QStringLiteral("Página 1 de 1")});
    EXPECT_FALSE(texto.contains(QStringLiteral("Bruno Dias"))) << "the centre signature is not to print";
    // indexOf gives -1 for a text that is missing, which would also count as coming first; the
    // list above already demands BANCO 104, so here only the order is left to prove.
    EXPECT_LT(texto.indexOf(QStringLiteral("BANCO 104")), texto.indexOf(QStringLiteral("2 PASSIVO")))
        << "the subreport prints under its account";
}

TEST(RelatorioTest, LogDeErrosSaiComOCabecalhoDoClienteEAsLinhasDoMemo)
{
    // One row stands for the client, its values in the order of the column names, so the page
    // header can be checked without starting the program. The accented letters also have to
    // survive the way into the PDF and back.
    FonteTabela cliente({"CLNT1", "CGC", "ENDERE"});
    cliente.adiciona({std::string("Câmara Municipal de São José"), std::string("12.345.678/0001-95"),
                      std::string("Praça da Matriz, 1")});
    Dados dados;
    dados.define(PipelineCliente, cliente);
    // The empty string between the two messages is a blank line of the memo; the text after it
    // must still print.
    const Definicao log = RelatorioErros(
        {"Entidade 1 sem código AUDESP!!!", "", "Empenho 12/2022: credor sem CNPJ (ação nº 3)"}, "Janeiro/2022");
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("log.pdf"));
    ImprimeRelatorio(log, dados, arquivo);
    esperaContem(textoDoPdf(arquivo),
                 {QStringLiteral("Câmara Municipal de São José"), QStringLiteral("Praça da Matriz, 1"),
                  QStringLiteral("RELATÓRIOS DE ERROS BÁSICOS PARA GERAÇÃO DOS ARQUIVOS AUDESP"),
                  QStringLiteral("MÊS DE REFERÊNCIA:"), QStringLiteral("Janeiro/2022"),
                  QStringLiteral("Entidade 1 sem código AUDESP!!!"), QStringLiteral("credor sem CNPJ (ação nº 3)"),
                  QStringLiteral("Página 1 de 1")});
}

TEST(RelatorioTest, ListaImprimeSoAsColunasVisiveisEOTituloDoLayout)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("tabela.pdf"));
    Relatorio r;
    r.nome = QStringLiteral("ppEntidades");
    r.titulo = QStringLiteral("Entidades");
    r.cabecalho = {QStringLiteral("Prefeitura Municipal de São José")};
    r.colunas = {
        {QStringLiteral("Entidade"), Qt::AlignRight}, {QStringLiteral("Descrição")}, {QStringLiteral("Interno")}};
    r.linhas = {{QStringLiteral("1"), QStringLiteral("Prefeitura"), QStringLiteral("SEGREDO1")},
                {QStringLiteral("2"), QStringLiteral("Câmara"), QStringLiteral("SEGREDO2")}};
    // The layout brings a title of its own, different from r.titulo, and it is the layout's one
    // that is expected on the page.
    r.layout.titulo = QStringLiteral("Relação das Entidades");
    // Columns are hidden by their title. Every cell of this column begins with SEGREDO, so one
    // search at the end finds any value that prints although its heading is gone.
    r.layout.colunasOcultas = {QStringLiteral("Interno")};
    r.layout.paisagem = true;
    // Only the words before the printing date are checked, as the date changes from day to day.
    r.layout.dataImpressao = true;
    ImprimeParaArquivo(r, QStringLiteral("PDF"), arquivo);
    const QString texto = textoDoPdf(arquivo);
    esperaContem(texto, {QStringLiteral("Relação das Entidades"), QStringLiteral("Prefeitura Municipal de São José"),
                         QStringLiteral("Descrição"), QStringLiteral("Câmara"), QStringLiteral("Impresso em ")});
    EXPECT_FALSE(texto.contains(QStringLiteral("SEGREDO")));
}

TEST(RelatorioTest, ColunasDeMesmoTituloMostramCadaUmaOSeuValor)
{
    Relatorio r;
    r.colunas = {{QStringLiteral("Valor")}, {QStringLiteral("Valor")}};
    r.linhas = {{QStringLiteral("10,00"), QStringLiteral("20,00")}};
    // Lays the pages out without a PDF, with a fixed text measurer and an empty date, so the
    // result is the same on every machine. The texts come joined by "|": cells looked up by column
    // title would give 10,00 twice instead of 10,00 and 20,00.
    const auto texto = audesp::teste::juntaTextos(
        MontaPaginas(r.definicao(), r.dados(), audesp::teste::MedidorFixo(), audesp::DateTime{}));
    EXPECT_NE(texto.find("Valor|Valor|10,00|20,00"), std::string::npos) << texto;
}

TEST(RelatorioTest, ListaNaImpressoraSaiComoNaPrevia)
{
    QTemporaryDir pasta;
    // A QPrinter set to PDF output takes the place of a paper printer, so the printer path can be
    // read back like the file path.
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pasta.filePath(QStringLiteral("impressora.pdf")));
    Relatorio r;
    r.titulo = QStringLiteral("Entidades");
    r.colunas = {{QStringLiteral("Entidade"), Qt::AlignRight}, {QStringLiteral("Descrição")}};
    r.linhas = {{QStringLiteral("2"), QStringLiteral("Câmara Municipal")}};
    ImprimeNaImpressora(r, impressora);
    esperaContem(textoDoPdf(impressora.outputFileName()),
                 {QStringLiteral("Entidades"), QStringLiteral("Câmara Municipal"), QStringLiteral("Página 1 de 1")});
}

TEST(RelatorioTest, ListaSemDadosSaiEmBranco)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("vazio.pdf"));
    Relatorio r;
    r.titulo = QStringLiteral("Sem Movimento");
    // The format is given in lower case here and in capitals elsewhere; both must produce a PDF.
    // With no columns and no rows the title still prints, followed by the notice of no records.
    ImprimeParaArquivo(r, QStringLiteral("pdf"), arquivo);
    esperaContem(textoDoPdf(arquivo), {QStringLiteral("Sem Movimento"), QStringLiteral("Nenhum registro")});
}

TEST(RelatorioTest, ArquivoQueNaoPodeSerGravadoFalhaComMensagem)
{
    Relatorio r;
    r.memo = {QStringLiteral("x")};
    // Caught by hand rather than with EXPECT_THROW because the message has to name the file.
    try {
        ImprimeParaArquivo(r, QStringLiteral("PDF"), QStringLiteral("/pasta/que/nao/existe/log.pdf"));
        FAIL() << "no error for a path that cannot be written";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Não foi possível gravar o arquivo /pasta/que/nao/existe/log.pdf"),
                  std::string::npos)
            << e.what();
    }
    // The temporary folder exists, so what is left to fail here is the format, not the path.
    EXPECT_THROW(ImprimeParaArquivo(r, QStringLiteral("XLS"), QDir::temp().filePath(QStringLiteral("x.xls"))),
                 std::runtime_error);
}

TEST(RelatorioTest, PdfNumDiscoCheioFalhaEMantemOArquivoAnterior)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("balancete.pdf"));
    // The old content is only a marker text, compared whole after the failed print.
    PastaTemporaria::grava(arquivo.toStdString(), "%PDF-1.4 o balancete do mês passado");
    BalanceteDeTeste b;
    {
        const audesp::teste::DiscoCheio disco(4096);
        EXPECT_THROW(ImprimeParaArquivo(b.relatorio, b.dados, QStringLiteral("PDF"), arquivo), std::runtime_error);
    }
    // The inner block has ended the full disk by now, so the checks and the second print run with
    // room again.
    EXPECT_EQ(PastaTemporaria::le(arquivo.toStdString()), "%PDF-1.4 o balancete do mês passado");
    // Hidden files are listed too; without that flag a leftover whose name begins with a dot would
    // go unnoticed.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("balancete.pdf")})
        << "no partial file left behind";

    ImprimeParaArquivo(b.relatorio, b.dados, QStringLiteral("PDF"), arquivo);
    EXPECT_TRUE(textoDoPdf(arquivo).contains(QStringLiteral("1.350,75"))) << "with room the new file replaces it";
}

TEST(RelatorioTest, PreviaMostraTodasAsPaginasDoRelatorio)
{
    BalanceteDeTeste b;
    // Adds accounts 3001 to 3130, enough rows to spread the report over three pages.
    for (int i = 1; i <= 130; ++i) b.conta("3 RECEITA", std::to_string(3000 + i), "Receita", "1");
    // Stays -1 when the preview never opens or has no preview widget, which no real page count can
    // be mistaken for.
    int paginas = -1;
    QString titulo;
    audesp::teste::QuandoAbrir quandoAbrir;
    // Registered before the print call, because the modal preview holds that call until reject
    // closes it.
    quandoAbrir.modal<QPrintPreviewDialog>([&](QPrintPreviewDialog& previa) {
        titulo = previa.windowTitle();
        if (auto* widget = previa.findChild<QPrintPreviewWidget*>()) paginas = widget->pageCount();
        previa.reject();
    });
    // An empty file name asks for the preview; the error log test passes a path here and gets a
    // file.
    ImprimeRelatorio(b.relatorio, b.dados, QString(), QStringLiteral("DEMONSTRATIVO ANALITICO (BALANCETE MENSAL)"));
    EXPECT_EQ(paginas, 3);
    EXPECT_EQ(titulo, QStringLiteral("Visualização - DEMONSTRATIVO ANALITICO (BALANCETE MENSAL)"));
}

}  // namespace
