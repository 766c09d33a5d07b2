// The user's side of a run's end: the engine returns a stopped run as an
// outcome; the payment dialog's side turns it into the error dialog (for an
// error met on the way) and the silent stop of the user action.
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/ui/guard.h"
#include "remittance/ui/run_ui.h"

using remittance::Outcome;

namespace {

struct Errors {
    QStringList shown;
    Errors()
    {
        platform::ui::setErrorHandler([this](const std::exception& e) { shown << QString::fromUtf8(e.what()); });
    }
    ~Errors() { platform::ui::clearErrorHandler(); }
};

}  // namespace

TEST(RunEnd, OnlyAStoppedRunStopsTheUserActionAndOnlyItsErrorIsShown)
{
    struct Case {
        Outcome outcome;
        bool stops;
        QStringList errors;
    };
    const Case cases[] = {
        {Outcome::Recorded, false, {}},
        {Outcome::NotRecorded, false, {}},
        {{Outcome::Stopped}, true, {}},
        {{Outcome::Stopped, QStringLiteral("A visualização do relatório falhou")}, true, {"A visualização do relatório falhou"}},
    };
    for (const Case& c : cases) {
        Errors errors;
        if (c.stops)
            EXPECT_THROW(remittance::endRun(c.outcome), platform::ui::SilentAbort) << int(c.outcome.kind);
        else
            EXPECT_NO_THROW(remittance::endRun(c.outcome)) << int(c.outcome.kind);
        EXPECT_EQ(errors.shown, c.errors) << int(c.outcome.kind);
    }
}
