#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each test process gets its own runtime and temporary folders, so
    // per-user files (print files, slip PDFs, logs) of tests running in
    // parallel never meet.
    QTemporaryDir runtime(QDir::tempPath() + QStringLiteral("/tes-test-XXXXXX"));
    if (runtime.isValid()) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QDir(runtime.path()).mkdir(QStringLiteral("tmp"));
        qputenv("TMPDIR", QFile::encodeName(runtime.path() + QStringLiteral("/tmp")));
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
