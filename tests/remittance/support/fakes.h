#pragma once
// In-memory stand-ins for the two sides of a remittance run, and builders of
// the rows a writer reads.

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "remittance/core/columns.h"
#include "remittance/core/run.h"

namespace remittance::testing {

struct FakeStore : RunStore {
    std::vector<Row> itemRows;
    std::map<qint64, qint64> settled;        // title key -> supplier
    std::map<qint64, QString> personType;    // supplier -> F/J
    QVariant validarCnpjCpf = 0;
    int remessa = 0;
    std::vector<std::pair<QString, Fault>> logged;   // run key, fault
    int recordCalls = 0;
    Recording answer = Recording::Recorded;
    bool publishResult = true;
    QString recordedName;
    QString program;
    int configReads = 0;
    std::function<void()> beforeRecord;   // runs inside recordSent

    void setProgram(const QString& c) override { program = c; }
    std::vector<Row> items(const Row&) override { return itemRows; }
    std::map<qint64, qint64> settledTitles(const std::vector<qint64>& keys) override;
    QString supplierPersonType(qint64 code) override;
    QVariant configuration(const QString&) override { ++configReads; return validarCnpjCpf; }
    int nextRemittanceNumber(const QDate&) override { return remessa; }
    void log(const QString& key, const Fault& f) override { logged.emplace_back(key, f); }
    std::vector<LogRow> logRows(const QString& key) override;
    void clearLog(const QString& key) override;
    Recording recordSent(const Row&, const QString& name, const std::function<bool()>& publish,
                         const std::function<void()>& unpublish) override;

    // The file a send is publishing, as the database holds it until the
    // batch is recorded.
    std::optional<PendingFile> pending;
    std::optional<PendingFile> pendingFile(const Row&) override { return pending; }
    QStringList pendingPaths() override { return pending ? QStringList{pending->path} : QStringList{}; }
    Claim claimFile(const Row&, const PendingFile& f) override
    {
        if (pending) return Claim::InProgress;
        pending = f;
        return Claim::Claimed;
    }
    void releaseFile(const Row&) override { pending.reset(); }
};

struct Shown {
    RunUi::Kind kind;
    QString text;
};

struct FakeUi : RunUi {
    std::vector<Shown> messages;
    std::vector<QString> choices;   // answers of the existing-file dialog, in order ("": cancel)
    std::vector<QString> asked;                    // the paths it was opened with
    std::vector<LogReport> reports;
    bool reportThrows = false;

    void message(Kind kind, const QString& text) override { messages.push_back({kind, text}); }
    std::optional<QString> chooseOtherFile(const QString& path, const QString&) override;
    void showLogReport(const LogReport& r) override;
    std::vector<QString> texts() const;
};

// Rows with every column null but the ones given.
Row batchRow(std::initializer_list<std::pair<const char*, QVariant>> values = {});
Row parameterRow(std::initializer_list<std::pair<const char*, QVariant>> values = {});
Row itemRow(std::initializer_list<std::pair<const char*, QVariant>> values = {});

// A complete credit item (modality 01, purpose 20, a full favoured account).
Row creditItem(qint64 item, double value, std::initializer_list<std::pair<const char*, QVariant>> more = {});

}  // namespace remittance::testing
