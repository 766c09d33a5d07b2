#pragma once
#include <QString>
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
void checkMainRoad(const QString& dbTarget, const QString& filesFolder);
}  // namespace host_tests
