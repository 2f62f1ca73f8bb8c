// The viewer of the files stored for a procurement record: the rows of its kind and keys, oldest
// first, and the stored text as it was written.

#include <gtest/gtest.h>

#include <QTableView>
#include <QTextEdit>

#include "CidadeTeste.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/procurement/TFrmAudespXML.h"
#include "support/DialogosGravados.h"

namespace {

// Members are built in this order: recorder, town, then the startup from the town's linha().
// Starting it is left to SetUp because ASSERT_NE needs a function that returns void, which a
// constructor is not.
class TFrmAudespXMLTest : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};

    void SetUp() override { ASSERT_NE(inicio.inicia(), nullptr); }
    // Stores one row with every value bound as a parameter, so quotes, markup and accents in the
    // file text need no escaping. The time is passed as text and cast by the database.
    void arquiva(int codigo, const char* tabela, const char* k1, const char* k2, const char* k3, audesp::Date dia,
                 const char* hora, const std::string& arquivo)
    {
        cidade.banco.connection().execute(
            "INSERT INTO AUDESP4_ARQUIVOS (CODIGO, TABELA, CHAVE, CHAVE2, CHAVE3, USUARIO, DATA, HORA, ARQUIVO) "
            "VALUES (:C, :T, :K1, :K2, :K3, 'DEMO', :D, CAST(:H AS TIME), :A)",
            audesp::db::Params{{"C", std::int64_t{codigo}},
                               {"T", std::string(tabela)},
                               {"K1", std::string(k1)},
                               {"K2", std::string(k2)},
                               {"K3", std::string(k3)},
                               {"D", dia},
                               {"H", std::string(hora)},
                               {"A", arquivo}});
    }
    // Sets kind and keys before show(), so they are in place when the window looks for its rows;
    // callers inspect the list as soon as this returns. Keys that are left out are passed on as
    // empty text.
    std::unique_ptr<TFrmAudespXML> abre(const char* tipo, const char* k1, const char* k2 = "", const char* k3 = "")
    {
        auto v = std::make_unique<TFrmAudespXML>(*inicio.dm());
        v->TPARQ = QString::fromUtf8(tipo);
        v->CHAVE1 = QString::fromUtf8(k1);
        v->CHAVE2 = QString::fromUtf8(k2);
        v->CHAVE3 = QString::fromUtf8(k3);
        v->show();
        return v;
    }
    // Reads the CODIGO column in list order. A list whose query did not open is not active and
    // gives an empty vector, the same as a list without rows.
    static std::vector<std::int64_t> codigos(TFrmAudespXML& v)
    {
        std::vector<std::int64_t> c;
        auto& l = v.lista();
        if (!l.active()) return c;
        for (int r = 0; r < l.recordCount(); ++r)
            c.push_back(audesp::data::inteiroDe(l.valueAt(r, l.fieldIndex("CODIGO"))));
        return c;
    }
};

// The key is given with slashes, 15/03/2023, but matches rows stored with dots. Row 3, stored with
// slashes, is therefore left out although its text equals the key. Rows 1 (2 April) and 2 (20
// March) come back as 2, 1.
TEST_F(TFrmAudespXMLTest, AmendmentIsFoundByItsDotDateOldestFirstWithItsAccents)
{
    const std::string segundo =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Aditivo>Prorrogação do prazo</Aditivo>";
    arquiva(1, "CONTRATOSADITAMENTO", "0100/22", "15.03.2023", "01/22", audesp::Date(2023, 4, 2), "09:00:00", segundo);
    arquiva(2, "CONTRATOSADITAMENTO", "0100/22", "15.03.2023", "01/22", audesp::Date(2023, 3, 20), "16:30:00", "<a/>");
    arquiva(3, "CONTRATOSADITAMENTO", "0100/22", "15/03/2023", "01/22", audesp::Date(2023, 3, 1), "08:00:00", "<b/>");
    const auto v = abre("ADITIVO", "0100/22", "15/03/2023", "01/22");
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Visualizar XML Fase 4"));
    EXPECT_EQ(codigos(*v), (std::vector<std::int64_t>{2, 1}));
    EXPECT_EQ(v->DBRichEdit1->toPlainText(), QStringLiteral("<a/>"));
    // The first row's text is shown on opening; moving the grid's current row must replace it with
    // the second one's.
    v->DBGrid1->setCurrentIndex(v->DBGrid1->model()->index(1, 0));
    // The stored text declares ISO-8859-1, but the expected value is decoded as UTF-8: the
    // declaration inside the file must not change how it is shown.
    EXPECT_EQ(v->DBRichEdit1->toPlainText(), QString::fromStdString(segundo));
    // Only the day, the time and the user are listed.
    int visiveis = 0;
    // Counts the columns left visible; the others, such as CODIGO, stay in the model but are
    // hidden.
    for (int c = 0; c < v->DBGrid1->model()->columnCount(); ++c) visiveis += v->DBGrid1->isColumnHidden(c) ? 0 : 1;
    EXPECT_EQ(visiveis, 3);
}

// The stored row has the key "-1", so a search for 100 finds nothing, and neither does the kind
// written in lower case.
TEST_F(TFrmAudespXMLTest, RecordWithoutFilesAndUnknownKindShowNothing)
{
    arquiva(1, "CADLICITACAO", "-1", "", "", audesp::Date(2023, 4, 2), "09:00:00", "<x/>");
    for (const auto& [tipo, chave] : {std::pair{"LICITACAO", "100"}, std::pair{"licitacao", ""}}) {
        SCOPED_TRACE(tipo);
        const auto v = abre(tipo, chave);
        EXPECT_TRUE(codigos(*v).empty());
        EXPECT_TRUE(v->DBRichEdit1->toPlainText().isEmpty());
    }
    // An empty key is searched as "-1".
    EXPECT_EQ(codigos(*abre("LICITACAO", " ")), (std::vector<std::int64_t>{1}));
}

TEST_F(TFrmAudespXMLTest, ListThatCannotBeReadReachesTheErrorDialogAndLeavesTheViewerOpenAndEmpty)
{
    arquiva(1, "CONTRATOSADITAMENTO", "0100/22", "15.03.2023", "01/22", audesp::Date(2023, 4, 2), "09:00:00", "<a/>");
    // Dropped after the insert, which writes this column itself. A matching row exists, so the
    // empty list below comes from the failed query and not from missing data.
    cidade.banco.connection().execute("ALTER TABLE AUDESP4_ARQUIVOS DROP CHAVE3");
    const auto v = abre("ADITIVO", "0100/22", "15/03/2023", "01/22");
    ASSERT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_TRUE(v->isVisible());
    EXPECT_TRUE(codigos(*v).empty());
    EXPECT_TRUE(v->DBRichEdit1->toPlainText().isEmpty());
}

}  // namespace
