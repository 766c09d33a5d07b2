#pragma once
#include <QString>
#include <QList>
#include <QPair>
#include <QStringList>

namespace host_tests {
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};
// Runs tesouraria-host with the arguments (headless) and waits for it.
// extraEnv: NAME=VALUE lines added to the environment.
Run runHost(const QStringList& args, int timeoutMs = 120000, const QStringList& extraEnv = {});
// The same with the environment changed: a value set, or removed when empty.
Run runHostWith(const QStringList& args, const QList<QPair<QString, QString>>& env, int timeoutMs = 120000);
void checkMainRoad(const QString& dbTarget, const QString& filesFolder);
}  // namespace host_tests
