#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>

#include "desktop/app/AplicacaoAudesp.h"

namespace {

TEST(TraducoesTest, TextosPadraoDosDialogosEmPortugues)
{
    auto* app = qobject_cast<AplicacaoAudesp*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    app->instalaTraducoes();
    // Ours, where the suite's texts differ.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sim"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    // Qt's own Portuguese texts for the rest of the standard dialogs.
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    EXPECT_EQ(QLocale().name(), QStringLiteral("pt_BR"));
}

}  // namespace
