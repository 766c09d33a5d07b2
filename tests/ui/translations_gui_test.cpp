// Qt's own texts in the language of the system's windows, and the progress
// window of long work.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QProgressDialog>

#include "platform/ui/forms.h"

TEST(QtTexts, BrazilianPortugueseOnceLoaded)
{
    ASSERT_TRUE(platform::ui::installQtTranslations()) << "qt6-translations-l10n (tools/deps.sh) is not installed";
    EXPECT_TRUE(platform::ui::installQtTranslations());   // a second call loads nothing more
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
}

TEST(Progress, TheStageAndCountOnceTheWorkTakesLong)
{
    EXPECT_EQ(platform::ui::countText(3000), QStringLiteral("3.000"));
    EXPECT_EQ(platform::ui::countText(1234567), QStringLiteral("1.234.567"));
    EXPECT_EQ(platform::ui::countText(42), QStringLiteral("42"));
    {
        platform::ui::Progress quick(QStringLiteral("Verificando 3 itens…"), 3, nullptr, 60000);
        quick.step(1);
        EXPECT_FALSE(quick.shown()) << "short work shows only the busy cursor";
        EXPECT_EQ(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor, Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        platform::ui::Progress slow(QStringLiteral("Verificando 3.000 itens…"), 3000, nullptr, 0);
        slow.step(10);
        ASSERT_TRUE(slow.shown());
        auto* dialog = qApp->findChild<QProgressDialog*>(QStringLiteral("Progresso"));
        if (!dialog)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QProgressDialog*>(w)) dialog = d;
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->labelText(), QString::fromUtf8("Verificando 3.000 itens…"));
        EXPECT_EQ(dialog->maximum(), 3000);
    }
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<QProgressDialog*>(w), nullptr);
}
