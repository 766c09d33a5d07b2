#pragma once
// A writer's checks as a table: each case changes an item of a one-item
// batch and lists the faults the writer logs for it, in order.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <string>
#include <utility>
#include <vector>

#include "remittance/core/run.h"
#include "tests/remittance/support/fakes.h"

namespace remittance::testing {

struct CheckCase {
    const char* name;
    std::vector<std::pair<const char*, QVariant>> item;
    std::vector<const char*> messages;
};

// Runs the writer's run checks and item checks over the case's item and
// compares the faults logged with the case's.
template <class W>
void expectCheckFaults(const CheckCase& c, const Row& params, Row item, const QDate& payment, const QDateTime& now)
{
    FakeStore store;
    FakeUi ui;
    const Row batch = batchRow({{"SEQUENCIAL_PAGAMENTO", 1}, {"DATA_PAGAMENTO", payment}});
    for (const auto& [k, v] : c.item) item.set(QString::fromLatin1(k), v);
    RunContext run(batch, params, store, ui, now);
    run.items() = {item};
    W w;
    Validation v(run, WriterOptions::CpfCnpj::None, 0);
    w.validateRun(run, v);
    w.validate(run, run.items().front(), v);
    std::vector<QString> got;
    for (const Fault& f : v.faults()) got.push_back(f.message);
    std::vector<QString> want;
    for (const char* m : c.messages) want.push_back(QString::fromUtf8(m));
    EXPECT_EQ(got, want);
}

// The case's name as a test name (letters and digits; anything else "_").
template <class Info>
std::string checkCaseName(const Info& info)
{
    std::string n = info.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

}  // namespace remittance::testing
