/*
 * Exports item models to .xlsx files in temporary folders and checks the XML inside them, taken
 * out with the unzip program, which must be on the path. The cases cover text and numbers, a
 * missing folder, a failed write over an earlier file, text past the cell limit, and amounts under
 * a Brazilian locale. The headings take row 1 of the sheet, so the first model row is looked for
 * in A2. A failed unzip yields an empty text, so a check that something is absent counts only
 * beside one that something is present.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <QLineEdit>
#include <QTest>

#include "dbclient/Dataset.h"
#include "desktop/common/DatasetModel.h"
#include "desktop/controls/TEvNumEdit.h"
#include "desktop/reports/ExportaExcel.h"
#include "support/DialogosGravados.h"
#include "support/DiscoCheio.h"
#include "support/LocaleDoProcesso.h"

namespace {

// The -p option sends the part to standard output, so nothing is unpacked on disk. The wait is
// bounded at 30 seconds, and the bytes are read as UTF-8, which the accented texts need.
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
    modelo.setHorizontalHeaderLabels(
        {QStringLiteral("Entidade"), QStringLiteral("Descrição"), QStringLiteral("Oculta")});
    auto linha = [&](int codigo, const QString& nome) {
        auto* cod = new QStandardItem;
        // Stored as an int, since a string would reach the sheet as text; the cell check below
        // expects a bare value.
        cod->setData(codigo, Qt::EditRole);
        modelo.appendRow({cod, new QStandardItem(nome), new QStandardItem(QStringLiteral("NAOEXPORTAR"))});
    };
    linha(1, QStringLiteral("PREFEITURA MUNICIPAL DE VILA DEMONSTRAÇÃO"));
    linha(2, QStringLiteral("CÂMARA & CIA <teste>"));

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("entidades.xlsx"));
    // The last argument lists the model columns to leave out, counted from 0: 2 is "Oculta".
    ExportaExcel(modelo, arquivo, QStringLiteral("Entidades"), {2});

    const QString textos = parteDoXlsx(arquivo, QStringLiteral("xl/sharedStrings.xml"));
    const QString folha = parteDoXlsx(arquivo, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(textos.contains(QStringLiteral("Descrição")));
    EXPECT_TRUE(textos.contains(QStringLiteral("VILA DEMONSTRAÇÃO")));
    // The markup characters must arrive escaped, or the XML part would not parse.
    EXPECT_TRUE(textos.contains(QStringLiteral("CÂMARA &amp; CIA &lt;teste&gt;")));
    EXPECT_FALSE(textos.contains(QStringLiteral("NAOEXPORTAR")));
    // No type attribute stands in this cell: a text cell would carry t="s" and an index into the
    // shared strings instead of the number.
    EXPECT_TRUE(folha.contains(QStringLiteral("<c r=\"A2\"><v>1</v></c>"))) << folha.toStdString();
    EXPECT_TRUE(parteDoXlsx(arquivo, QStringLiteral("xl/workbook.xml")).contains(QStringLiteral("name=\"Entidades\"")));
}

TEST(ExportaExcelTest, PastaInexistenteFalhaComMensagem)
{
    QStandardItemModel modelo(1, 1);
    EXPECT_THROW(ExportaExcel(modelo, QStringLiteral("/nao/existe/x.xlsx"), QStringLiteral("E")), std::runtime_error);
}

// A file that cannot be opened reads as empty, so callers check the size before comparing two
// readings.
QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed export (here a full disk) truncated the previous file and left the partial one in its place.
TEST(ExportaExcelTest, FalhaNaGravacaoMantemOArquivoAnteriorInteiro)
{
    QStandardItemModel modelo(0, 1);
    for (int i = 0; i < 200; ++i)
        modelo.appendRow(new QStandardItem(QStringLiteral("Entidade %1 com um nome comprido").arg(i)));
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("entidades.xlsx"));
    ExportaExcel(modelo, arquivo, QStringLiteral("Entidades"));
    const QByteArray anterior = conteudo(arquivo);
    // Guards the comparison at the end: had the first export written nothing, two empty readings
    // would compare equal.
    ASSERT_GT(anterior.size(), 1000);

    // One more row makes the second export differ from the first, so an overwritten file could not
    // pass for the earlier one.
    modelo.appendRow(new QStandardItem(QStringLiteral("mais uma")));
    {
        audesp::teste::DiscoCheio cheio(0);
        EXPECT_THROW(ExportaExcel(modelo, arquivo, QStringLiteral("Entidades")), std::runtime_error);
    }
    EXPECT_EQ(conteudo(arquivo), anterior);
    // Hidden files are listed too, so a temporary file left under a dotted name would also fail
    // this.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("entidades.xlsx")});
}

// A text over 32,767 characters was dropped from its cell without a word.
TEST(ExportaExcelTest, TextoAcimaDoLimiteDoExcelEhCortadoEAvisado)
{
    audesp::teste::InstalaDialogosGravados dialogos;
    QStandardItemModel modelo(0, 2);
    modelo.setHorizontalHeaderLabels({QStringLiteral("Entidade"), QStringLiteral("Descrição")});
    // FIM starts exactly one character past the limit. Each é is one QChar but two bytes in UTF-8,
    // so a cut counted in bytes would keep only about half of the text expected below.
    const QString longo = QString(MaximoCaracteresCelulaExcel, QChar(u'é')) + QStringLiteral("FIM");
    modelo.appendRow({new QStandardItem(QStringLiteral("1")), new QStandardItem(QStringLiteral("curto"))});
    modelo.appendRow({new QStandardItem(QStringLiteral("2")), new QStandardItem(longo)});
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("e.xlsx"));

    const QStringList cortadas = ExportaExcel(modelo, arquivo, QStringLiteral("E"));
    EXPECT_EQ(cortadas, QStringList{QStringLiteral("linha 3, coluna \"Descrição\"")});
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_NE(dialogos->chamadas[0].texto.find("32.767"), std::string::npos);
    EXPECT_NE(dialogos->chamadas[0].texto.find("linha 3, coluna \"Descrição\""), std::string::npos);
    const QString textos = parteDoXlsx(arquivo, QStringLiteral("xl/sharedStrings.xml"));
    EXPECT_TRUE(textos.contains(QString(MaximoCaracteresCelulaExcel, QChar(u'é')))) << "the cell keeps what fits";
    EXPECT_FALSE(textos.contains(QStringLiteral("FIM")));
}

TEST(ExportaExcelTest, ValoresExatosDoConjuntoVaoComoNumeros)
{
    audesp::db::Dataset dados("Cds");
    dados.setFieldDefs({audesp::db::FieldDef::decimal("VALOR", 18, 2)});
    dados.createDataSet();
    dados.append();
    // The amount travels as a Decimal from the dataset through DatasetModel, and the empty result
    // says that no cell was cut.
    dados.field("VALOR").setValue(audesp::Decimal::parse("1234.56"));
    dados.post();
    DatasetModel modelo(dados);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("v.xlsx"));
    EXPECT_TRUE(ExportaExcel(modelo, arquivo, QStringLiteral("V")).isEmpty());
    const QString folha = parteDoXlsx(arquivo, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(folha.contains(QStringLiteral("<c r=\"A2\"><v>1234.56</v></c>"))) << folha.toStdString();
}

// On a Brazilian desktop the C library reads "1234.56" as 1234 and prints 0.7 as "0,7": the number
// field lost the cents of "1.234,56", the cell got 1234 and the page margins made a workbook Excel
// refuses.
TEST(ExportaExcelTest, ValorDigitadoPerdiaOsCentavosEMargensSaiamComVirgulaSobLocaleBrasileiro)
{
    // Set before the field is built and held to the end of the test, so that typing, conversion
    // and export all run under the decimal comma.
    audesp::teste::LocaleDoProcesso brasileiro(audesp::teste::LocaleBrasileiro);
    if (!brasileiro.ativo()) GTEST_SKIP() << "no pt_BR.UTF-8 locale here (localedef -i pt_BR -f UTF-8 pt_BR.UTF-8)";
    TEvNumEdit edit;
    // The thousands dot is typed but gone once Return commits: the text becomes "1234,56" and the
    // value 1234.56.
    QTest::keyClicks(edit.lineEdit(), QStringLiteral("1.234,56"));
    QTest::keyClick(edit.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(edit.text(), QStringLiteral("1234,56"));
    ASSERT_DOUBLE_EQ(edit.Value(), 1234.56);

    audesp::db::Dataset dados("Cds");
    dados.setFieldDefs({audesp::db::FieldDef::decimal("VALOR", 18, 2)});
    dados.createDataSet();
    dados.append();
    dados.field("VALOR").setValue(audesp::Decimal::fromDouble(edit.Value(), 2));
    dados.post();
    QStandardItemModel digitado(0, 1);
    auto* valor = new QStandardItem;
    // The same amount is offered twice, here as a double in a plain item and above as a Decimal in
    // a dataset, because both kinds must give the same cell.
    valor->setData(edit.Value(), Qt::EditRole);
    digitado.appendRow(valor);

    const DatasetModel exato(dados);

    QTemporaryDir pasta;
    // Both models go to the same path, so the second export also replaces an existing file. The
    // casts give the list one element type.
    for (const QAbstractItemModel* modelo :
         {static_cast<const QAbstractItemModel*>(&digitado), static_cast<const QAbstractItemModel*>(&exato)}) {
        const QString arquivo = pasta.filePath(QStringLiteral("valor.xlsx"));
        EXPECT_TRUE(ExportaExcel(*modelo, arquivo, QStringLiteral("V")).isEmpty());
        const QString folha = parteDoXlsx(arquivo, QStringLiteral("xl/worksheets/sheet1.xml"));
        EXPECT_TRUE(folha.contains(QStringLiteral("<c r=\"A2\"><v>1234.56</v></c>"))) << folha.toStdString();
        EXPECT_TRUE(folha.contains(QStringLiteral("<pageMargins left=\"0.7\" right=\"0.7\""))) << folha.toStdString();
        // Looks through the whole sheet, so a comma in another 0.7 attribute would fail too.
        EXPECT_FALSE(folha.contains(QStringLiteral("0,7"))) << folha.toStdString();
    }
}

}  // namespace
