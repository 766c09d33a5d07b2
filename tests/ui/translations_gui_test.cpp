// Qt's own texts in the language of the system's windows, and the progress
// window of long work.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QProgressDialog>

#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

TEST(QtTexts, BrazilianPortugueseOnceLoaded)
{
    // An assertion, since the translation below depends on a package of the system; the text says
    // which one to install.
    ASSERT_TRUE(platform::ui::installQtTranslations()) << "qt6-translations-l10n (tools/deps.sh) is not installed";
    EXPECT_TRUE(platform::ui::installQtTranslations());   // a second call loads nothing more
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
}

TEST(Progress, TheStageAndCountOnceTheWorkTakesLong)
{
    // Groups of three digits are separated by a dot, as in Brazil, and a number below 1000 has
    // none.
    EXPECT_EQ(platform::ui::countText(3000), QStringLiteral("3.000"));
    EXPECT_EQ(platform::ui::countText(1234567), QStringLiteral("1.234.567"));
    EXPECT_EQ(platform::ui::countText(42), QStringLiteral("42"));
    {
        // The last argument holds the window back: at 60000 a first step leaves it hidden, at 0,
        // further down, the first step shows it.
        platform::ui::Progress quick(QStringLiteral("Verificando 3 itens…"), 3, nullptr, 60000);
        quick.step(1);
        EXPECT_FALSE(quick.shown()) << "short work shows only the busy cursor";
        // overrideCursor() is null when none is set; the arrow then makes the comparison fail
        // instead of reading through a null pointer.
        EXPECT_EQ(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor, Qt::WaitCursor);
    }
    // The busy cursor goes with the object, also when the window was never shown.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        platform::ui::Progress slow(QStringLiteral("Verificando 3.000 itens…"), 3000, nullptr, 0);
        slow.step(10);
        ASSERT_TRUE(slow.shown());
        // findChild reaches objects parented to the application. A window without a parent is not
        // one of them, so the top-level windows are searched next.
        auto* dialog = qApp->findChild<QProgressDialog*>(QStringLiteral("Progresso"));
        if (!dialog)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QProgressDialog*>(w)) dialog = d;
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->labelText(), QString::fromUtf8("Verificando 3.000 itens…"));
        EXPECT_EQ(dialog->maximum(), 3000);
    }
    // Hidden windows are listed here too, so this asks for the dialog to be destroyed and not just
    // closed.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<QProgressDialog*>(w), nullptr);
}

// A print to a file names the file and asks only for the copies: no printer
// list, no "print to file (PDF)" that would not apply to it.
TEST(PrinterSetUp, AFixedTargetAsksForTheCopiesOnly)
{
    bool seen = false;
    QString shownTarget;
    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    poll.setInterval(10);
    // choosePrinter() blocks in its own event loop, so the answer has to come from a timer started
    // before the call. Each tick looks for the modal window until it is up.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            if (waited.elapsed() > 10000) poll.stop();   // a miss fails below, never hangs
            return;
        }
        // Stopped before the dialog is touched, so that no later tick handles it a second time.
        poll.stop();
        seen = w->objectName() == QLatin1String("ConfigurarImpressao");
        // Searches labels, not the window title, which ends in the same text and would prove
        // nothing.
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text().endsWith(QLatin1String(".prn"))) shownTarget = l->text();
        if (auto* copies = w->findChild<QSpinBox*>(QStringLiteral("Copias"))) copies->setValue(3);
        // Without a button box the dialog is rejected: the call returns and the checks below fail,
        // where an untouched dialog would block.
        if (auto* box = w->findChild<QDialogButtonBox*>()) box->button(QDialogButtonBox::Ok)->click();
        else static_cast<QDialog*>(w)->reject();
    });
    poll.start();
    platform::ui::PrinterRequest r;
    r.title = QStringLiteral("Configurar impressão - arquivo /tmp/boletos.prn");
    r.fixedTarget = QStringLiteral("arquivo /tmp/boletos.prn");
    const auto choice = platform::ui::choosePrinter(r);
    EXPECT_TRUE(seen);
    EXPECT_EQ(shownTarget, QStringLiteral("arquivo /tmp/boletos.prn"));
    // Checked before the choice is read, since a cancelled dialog gives an empty optional.
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->copies, 3);
    // The target was fixed by the request, so the choice carries no printer of its own.
    EXPECT_TRUE(choice->printerName.isEmpty());
}
