/*
 * Exercises the input controls, the window title helper and the waiting window, each on its own. A
 * test sets a value or sends keys and clicks, then reads back the text, value or state that
 * results. The data-bound date edit works on a dataset built in the test, with recorded dialogs in
 * place of message boxes.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "common/Texto.h"
#include "desktop/controls/TEvCheckCNPJ.h"
#include "desktop/controls/TEvCheckCPF.h"
#include "desktop/controls/TEvDateEdit.h"
#include "desktop/controls/TEvGauge.h"
#include "desktop/controls/TEvNumEdit.h"
#include "desktop/controls/TEvTimeEdit.h"

namespace {

TEST(ControlesTest, TimeEditComecaZeradoSoLeituraEMostraAHoraDoValor)
{
    TEvTimeEdit edit;
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_EQ(edit.TimeText(), QStringLiteral("00:00:00"));
    const QDateTime instante(QDate(2022, 3, 31), QTime(7, 5, 9));
    edit.setTimeValue(instante);
    EXPECT_EQ(edit.TimeValue(), instante);
    EXPECT_EQ(edit.TimeText(), QStringLiteral("07:05:09"));
    // An invalid QDateTime brings the zeros back, so the earlier 07:05:09 does not linger.
    edit.setTimeValue(QDateTime());
    EXPECT_EQ(edit.TimeText(), QStringLiteral("00:00:00"));
}

TEST(ControlesTest, GaugeLimitaOProgressoEIgnoraMaximoInvalido)
{
    TEvGauge gauge;
    gauge.setMaxValue(50);
    EXPECT_EQ(gauge.MaxValue(), 50);
    // Progress is held between 0 and the maximum: with 50 as the maximum, 80 becomes 50, and -3
    // becomes 0.
    gauge.setProgress(80);
    EXPECT_EQ(gauge.Progress(), 50);
    gauge.setProgress(-3);
    EXPECT_EQ(gauge.Progress(), 0);
    gauge.setProgress(gauge.Progress() + 1);
    EXPECT_EQ(gauge.Progress(), 1);
    gauge.setMaxValue(0);  // not above the minimum: ignored
    EXPECT_EQ(gauge.MaxValue(), 50);
    // The refused maximum left 50 in force, so 25 is 50 percent.
    gauge.setProgress(25);
    EXPECT_EQ(gauge.percentual(), 50);
    gauge.setMaxValue(20);  // a lower maximum pulls the progress in
    EXPECT_EQ(gauge.Progress(), 20);
}

TEST(ControlesTest, DateEditVazioDaZerosQueARegraDeDataVaziaReconheceEDataDigitadaEhLida)
{
    TEvDateEdit edit;
    EXPECT_TRUE(edit.isEmpty());
    // An empty edit still gives a text, the zeros, and DataVazia has to take that text for an
    // empty date; callers can then pass text() on without asking isEmpty() first.
    EXPECT_EQ(edit.text(), QStringLiteral("00/00/0000"));
    EXPECT_TRUE(audesp::DataVazia(edit.text().toStdString()));
    EXPECT_FALSE(edit.date().isValid());

    edit.lineEdit()->setFocus();
    // Only digits are typed; the edit supplies the slashes. 2024 is a leap year, so 29/02 is a
    // real day.
    QTest::keyClicks(edit.lineEdit(), QStringLiteral("29022024"));
    EXPECT_FALSE(edit.isEmpty());
    EXPECT_EQ(edit.text(), QStringLiteral("29/02/2024"));
    EXPECT_EQ(edit.date(), QDate(2024, 2, 29));
    // Emptiness and validity are separate: 31/02/2023 is neither empty nor a date, so a caller
    // that checks only isEmpty() would accept it.
    edit.setText(QStringLiteral("31/02/2023"));
    EXPECT_FALSE(edit.date().isValid()) << "a day that does not exist is no date";
    EXPECT_FALSE(edit.isEmpty());

    edit.clear();
    QTest::keyClicks(edit.lineEdit(), QStringLiteral("12"));
    EXPECT_FALSE(edit.isEmpty()) << "a date begun is not an empty date";
    edit.setText(QStringLiteral("00/00/0000"));
    EXPECT_TRUE(edit.isEmpty());
}

TEST(ControlesTest, CalendarioDoDateEditPreencheADataEscolhida)
{
    TEvDateEdit edit;
    edit.setDate(QDate(2022, 5, 10));
    edit.show();
    // The click opens the calendar, which has to start on the date already in the edit.
    QTest::mouseClick(edit.botaoCalendario(), Qt::LeftButton);
    ASSERT_NE(edit.calendario(), nullptr);
    EXPECT_EQ(edit.calendario()->selectedDate(), QDate(2022, 5, 10));
    edit.calendario()->setSelectedDate(QDate(2022, 6, 1));
    // Selecting a date in code does not emit activated, which Qt sends when the user presses Enter
    // or double-clicks a day, so the test emits it to stand for that choice.
    emit edit.calendario()->activated(QDate(2022, 6, 1));
    EXPECT_EQ(edit.text(), QStringLiteral("01/06/2022"));
}

TEST(ControlesTest, NumEditLeTextoComVirgulaERespeitaAsCasas)
{
    TEvNumEdit edit;
    edit.setDecimals(2);
    edit.setText(QStringLiteral("1234,5"));
    EXPECT_EQ(edit.text(), QStringLiteral("1234,50"));
    EXPECT_DOUBLE_EQ(edit.Value(), 1234.5);
    // With no decimals 7.6 is rounded to 8, and Value() gives the rounded 8.0, not the 7.6 that
    // was set.
    edit.setDecimals(0);
    edit.setValue(7.6);
    EXPECT_EQ(edit.text(), QStringLiteral("8"));
    EXPECT_DOUBLE_EQ(edit.Value(), 8.0);
    edit.setText(QString());
    EXPECT_DOUBLE_EQ(edit.Value(), 0.0);
}

// The value was rounded through binary floating point: 1,005 with two decimals was shown as 1,00.
TEST(ControlesTest, NumEditLeMilharesEArredondaOValorComoOsDemaisValores)
{
    TEvNumEdit edit;
    edit.setDecimals(2);
    // Dots separate thousands and are dropped, the comma starts the decimals, and the third
    // decimal is rounded away: ,891 becomes ,89.
    edit.setText(QStringLiteral("1.234.567,891"));
    EXPECT_EQ(edit.text(), QStringLiteral("1234567,89"));
    EXPECT_DOUBLE_EQ(edit.Value(), 1234567.89);
    edit.setValue(1.005);
    EXPECT_EQ(edit.text(), QStringLiteral("1,01"));
    // The nearest double to -2.675 lies slightly closer to zero, so rounding it directly would
    // give -2,67. The expected -2,68 takes the decimal value and rounds its half away from zero.
    edit.setValue(-2.675);
    EXPECT_EQ(edit.text(), QStringLiteral("-2,68"));
}

TEST(ControlesTest, CalculadoraDoNumEditAvaliaContas)
{
    // Multiplication binds tighter than addition: 10+2*3 is 10+6, while the parentheses make 12*3.
    EXPECT_EQ(TEvNumEdit::avalia(QStringLiteral("10+2*3")), 16.0);
    EXPECT_EQ(TEvNumEdit::avalia(QStringLiteral("(10+2)*3")), 36.0);
    EXPECT_EQ(TEvNumEdit::avalia(QStringLiteral("1,5 * 4")), 6.0);
    EXPECT_EQ(TEvNumEdit::avalia(QStringLiteral("-2+5")), 3.0);
    // An expression that cannot be worked out gives an empty optional, not zero, so a caller can
    // tell it from a result of 0.
    EXPECT_FALSE(TEvNumEdit::avalia(QStringLiteral("1/0")).has_value());
    EXPECT_FALSE(TEvNumEdit::avalia(QStringLiteral("2+")).has_value());
    EXPECT_FALSE(TEvNumEdit::avalia(QStringLiteral("(1+2")).has_value());
}

TEST(ControlesTest, ChecagemDeCnpjECpfDosEdits)
{
    EXPECT_TRUE(TEvCheckCNPJ::IsValid(QStringLiteral("11.222.333/0001-81")));
    // Differs from the valid number only in the last check digit, so a test of length or format
    // alone would let it through.
    EXPECT_FALSE(TEvCheckCNPJ::IsValid(QStringLiteral("11.222.333/0001-80")));
    EXPECT_TRUE(TEvCheckCPF::IsValid(QStringLiteral("529.982.247-25")));
    EXPECT_FALSE(TEvCheckCPF::IsValid(QStringLiteral("529.982.247-2X")));
}

}  // namespace

#include <QWidget>

#include "common/Texto.h"
#include "desktop/common/CaptionForm.h"

namespace {

TEST(CaptionFormTest, TituloDoModuloComAVersao)
{
    QWidget janela;
    CaptionForm(&janela);
    EXPECT_EQ(janela.windowTitle(),
              QStringLiteral("Audesp (") + QString::fromStdString(audesp::RetornaVersao()) + QStringLiteral(")"));
    // A null window must be tolerated; the test passes if the call returns.
    CaptionForm(nullptr);
}

}  // namespace

#include "dbclient/Dataset.h"
#include "dbclient/Field.h"
#include "dbclient/FieldDef.h"
#include "desktop/controls/TEvDBDateEdit.h"
#include "support/DialogosGravados.h"

namespace {

TEST(TEvDBDateEditTest, MostraOCampoDaLinhaCorrenteEGravaADataDigitada)
{
    audesp::teste::InstalaDialogosGravados dialogos;
    audesp::db::Dataset fundos("CdsFundos");
    fundos.setFieldDefs({audesp::db::FieldDef::of("CODIGO", audesp::db::FieldType::Int32),
                         audesp::db::FieldDef::of("DATA", audesp::db::FieldType::Date)});
    fundos.createDataSet();
    fundos.append();
    fundos.field("CODIGO").setInteger(1);
    fundos.field("DATA").setDate(audesp::Date(2022, 3, 31));
    fundos.post();
    // The second row gets no DATA, so its date stays NULL for the empty-edit check below.
    fundos.append();
    fundos.field("CODIGO").setInteger(2);
    fundos.post();
    fundos.first();

    TEvDBDateEdit edit;
    edit.setDataField(&fundos, "DATA");
    EXPECT_EQ(edit.text(), QStringLiteral("31/03/2022"));
    fundos.next();
    EXPECT_TRUE(edit.isEmpty()) << "a NULL date shows an empty edit";

    edit.setText(QStringLiteral("15/01/2022"));
    // gravaCampo puts the dataset into Edit and sets the field but does not post; the row is
    // stored by the caller's post().
    ASSERT_TRUE(edit.gravaCampo());
    EXPECT_EQ(fundos.state(), audesp::db::DatasetState::Edit);
    fundos.post();
    EXPECT_EQ(fundos.field("DATA").asDate(), audesp::Date(2022, 1, 15));

    edit.setText(QStringLiteral("30/02/2022"));
    // A day that does not exist is refused with one message, and the edit returns to the field's
    // date. The count of 1 also shows that the valid date before it raised none.
    EXPECT_FALSE(edit.gravaCampo());
    EXPECT_EQ(dialogos->chamadas.size(), 1u);
    EXPECT_EQ(fundos.field("DATA").asDate(), audesp::Date(2022, 1, 15)) << "the field keeps its value";
    EXPECT_EQ(edit.text(), QStringLiteral("15/01/2022"));
}

}  // namespace

#include <QLabel>
#include <QProgressBar>

#include "desktop/common/TFrmAguarde.h"

namespace {

TEST(TFrmAguardeTest, JanelaDeEsperaNaoModalComRotulosEProgressoDoChamador)
{
    TFrmAguarde aguarde;
    for (const char* nome : {"Label1", "Label2", "LARQ", "label_detalhe"})
        EXPECT_NE(aguarde.findChild<QLabel*>(QString::fromLatin1(nome)), nullptr) << nome;
    // The public member and the child found by its object name must be the same bar, so a change
    // through either shows in both.
    ASSERT_EQ(aguarde.findChild<QProgressBar*>(QStringLiteral("progresso")), aguarde.progresso);
    aguarde.Label1->setText(QStringLiteral("Salvando Arquivo..."));
    aguarde.progresso->setMaximum(10);
    aguarde.progresso->setValue(3);
    // mostra() has to return while the window stays visible, so that the caller can go on working
    // and updating the progress.
    aguarde.mostra();
    EXPECT_TRUE(aguarde.isVisible());
    EXPECT_FALSE(aguarde.isModal());
    EXPECT_EQ(aguarde.Label1->text(), QStringLiteral("Salvando Arquivo..."));
}

}  // namespace
