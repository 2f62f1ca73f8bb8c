#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "reports/ImprimeRelatorio.h"

namespace {

// The text of a PDF file, as pdftotext reads it.
QString textoDoPdf(const QString& arquivo)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TEST(RelatorioTest, LogDeErrosImpressoEmPdfPodeSerLidoDeVolta)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("log.pdf"));
    const Relatorio log = Relatorio::deMemo(QStringLiteral("Log Erros"),
                                            {QStringLiteral("Entidade 1 sem código AUDESP!!!"),
                                             QStringLiteral(""),
                                             QStringLiteral("Empenho 12/2022: credor sem CNPJ (ação nº 3)")});
    ImprimeRelatorio(log, arquivo);
    const QString texto = textoDoPdf(arquivo);
    EXPECT_TRUE(texto.contains(QStringLiteral("Log Erros"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Entidade 1 sem código AUDESP!!!"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("credor sem CNPJ (ação nº 3)"))) << texto.toStdString();
}

TEST(RelatorioTest, TabelaImprimeSoAsColunasVisiveisEOTituloDoLayout)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("tabela.pdf"));
    Relatorio r;
    r.nome = QStringLiteral("ppEntidades");
    r.titulo = QStringLiteral("Entidades");
    r.cabecalho = {QStringLiteral("Prefeitura Municipal de São José")};
    r.colunas = {{QStringLiteral("Entidade"), Qt::AlignRight}, {QStringLiteral("Descrição")}, {QStringLiteral("Interno")}};
    r.linhas = {{QStringLiteral("1"), QStringLiteral("Prefeitura"), QStringLiteral("SEGREDO1")},
                {QStringLiteral("2"), QStringLiteral("Câmara"), QStringLiteral("SEGREDO2")}};
    r.layout.titulo = QStringLiteral("Relação das Entidades");
    r.layout.colunasOcultas = {QStringLiteral("Interno")};
    r.layout.paisagem = true;
    ImprimeParaArquivo(r, QStringLiteral("PDF"), arquivo);
    const QString texto = textoDoPdf(arquivo);
    EXPECT_TRUE(texto.contains(QStringLiteral("Relação das Entidades")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Prefeitura Municipal de São José")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Câmara")));
    EXPECT_FALSE(texto.contains(QStringLiteral("SEGREDO")));
}

TEST(RelatorioTest, RelatorioSemDadosSaiEmBranco)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("vazio.pdf"));
    Relatorio r;
    r.titulo = QStringLiteral("Sem Movimento");
    ImprimeParaArquivo(r, QStringLiteral("pdf"), arquivo);
    const QString texto = textoDoPdf(arquivo);
    EXPECT_TRUE(texto.contains(QStringLiteral("Sem Movimento")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Nenhum registro")));
}

TEST(RelatorioTest, ArquivoQueNaoPodeSerGravadoFalhaComMensagem)
{
    Relatorio r = Relatorio::deMemo(QStringLiteral("Log"), {QStringLiteral("x")});
    try {
        ImprimeParaArquivo(r, QStringLiteral("PDF"), QStringLiteral("/pasta/que/nao/existe/log.pdf"));
        FAIL() << "no error for a path that cannot be written";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Não foi possível gravar o arquivo"), std::string::npos);
    }
    EXPECT_THROW(ImprimeParaArquivo(r, QStringLiteral("XLS"), QDir::temp().filePath(QStringLiteral("x.xls"))),
                 std::runtime_error);
}

TEST(RelatorioTest, LayoutArmazenadoVoltaIgual)
{
    LayoutRelatorio l;
    l.paisagem = true;
    l.tamanhoFonte = 11;
    l.margemMm = 15;
    l.titulo = QStringLiteral("Balancete = Mensal; ação");
    l.dataImpressao = true;
    l.colunasOcultas = {QStringLiteral("Saldo Anterior"), QStringLiteral("Débito")};
    EXPECT_EQ(LayoutRelatorio::le(l.serializa()), l);
    // A damaged layout keeps the built-in values where it cannot be read.
    const LayoutRelatorio danificado = LayoutRelatorio::le("fonte=abc\nmargem=999\nlixo\npaisagem=S\n");
    EXPECT_EQ(danificado.tamanhoFonte, LayoutRelatorio().tamanhoFonte);
    EXPECT_EQ(danificado.margemMm, LayoutRelatorio().margemMm);
    EXPECT_TRUE(danificado.paisagem);
}

} // namespace
