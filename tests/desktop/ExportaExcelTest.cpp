#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include "reports/ExportaExcel.h"

namespace {

QString parteDoXlsx(const QString& arquivo, const QString& parte)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, parte});
    unzip.waitForFinished(30000);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

TEST(ExportaExcelTest, EntidadesVaoParaAPlanilhaComTitulosAcentosENumeros)
{
    QStandardItemModel modelo(0, 3);
    modelo.setHorizontalHeaderLabels({QStringLiteral("Entidade"), QStringLiteral("Descrição"), QStringLiteral("Oculta")});
    auto linha = [&](int codigo, const QString& nome) {
        auto* cod = new QStandardItem;
        cod->setData(codigo, Qt::EditRole);
        modelo.appendRow({cod, new QStandardItem(nome), new QStandardItem(QStringLiteral("NAOEXPORTAR"))});
    };
    linha(1, QStringLiteral("PREFEITURA MUNICIPAL DE VILA DEMONSTRAÇÃO"));
    linha(2, QStringLiteral("CÂMARA & CIA <teste>"));

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("entidades.xlsx"));
    ExportaExcel(modelo, arquivo, QStringLiteral("Entidades"), {2});

    const QString textos = parteDoXlsx(arquivo, QStringLiteral("xl/sharedStrings.xml"));
    const QString folha = parteDoXlsx(arquivo, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(textos.contains(QStringLiteral("Descrição")));
    EXPECT_TRUE(textos.contains(QStringLiteral("VILA DEMONSTRAÇÃO")));
    EXPECT_TRUE(textos.contains(QStringLiteral("CÂMARA &amp; CIA &lt;teste&gt;")));
    EXPECT_FALSE(textos.contains(QStringLiteral("NAOEXPORTAR")));
    EXPECT_TRUE(folha.contains(QStringLiteral("<c r=\"A2\"><v>1</v></c>"))) << folha.toStdString();
    EXPECT_TRUE(parteDoXlsx(arquivo, QStringLiteral("xl/workbook.xml")).contains(QStringLiteral("name=\"Entidades\"")));
}

TEST(ExportaExcelTest, PastaInexistenteFalhaComMensagem)
{
    QStandardItemModel modelo(1, 1);
    EXPECT_THROW(ExportaExcel(modelo, QStringLiteral("/nao/existe/x.xlsx"), QStringLiteral("E")), std::runtime_error);
}

} // namespace
