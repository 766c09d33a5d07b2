// The test kit's skips and golden files: CI's TESOURARIA_NO_SKIP=1 turns a
// skip into a failure; TES_REWRITE_GOLDEN=1 rewrites and still fails.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/testkit.h"

namespace {

// Restores an environment variable when it goes.
struct Env {
    const char* name;
    QByteArray old;
    // Tells an unset variable from one set to empty, since qgetenv gives an empty array for both.
    bool was;
    Env(const char* n, const char* value) : name(n), old(qgetenv(n)), was(qEnvironmentVariableIsSet(n))
    {
        // A null value removes the variable for the scope; the old state was already read in the
        // initializers.
        if (value) qputenv(name, value);
        else qunsetenv(name);
    }
    ~Env()
    {
        if (was) qputenv(name, old);
        else qunsetenv(name);
    }
};

// A function of its own because a fatal failure returns from where it is raised, and
// EXPECT_FATAL_FAILURE cannot use the test's local variables.
void skipping() { TES_SKIP() << "no tool here"; }

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(Skip, ASkipUnderNoSkipIsAFailure)
{
    {
        Env e("TESOURARIA_NO_SKIP", "1");
        EXPECT_FATAL_FAILURE(skipping(), "TESOURARIA_NO_SKIP=1 makes that a failure");
    }
    // Only the exact value 1 forbids skips. The cast gives all three elements one type, without
    // which the list would not compile.
    for (const char* value : {"0", "yes", static_cast<const char*>(nullptr)}) {
        Env e("TESOURARIA_NO_SKIP", value);
        EXPECT_FALSE(testkit::noSkip()) << (value ? value : "unset");
        EXPECT_EQ(testkit::skipKind(), ::testing::TestPartResult::kSkip);
    }
}

TEST(Golden, EqualDifferentRewrittenAndRefused)
{
    // Clears both names first, so a value from the caller's shell cannot make compareGolden refuse
    // in the blocks below.
    Env old1("TES_GERAR_GOLDENS", nullptr), old2("TES_REGRAVAR_GOLDEN", nullptr);
    QTemporaryDir dir;
    const QString path = dir.filePath("x.grade");
    {
        // The inner scope closes the file, so its content is on disk before it is compared.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("linha 1\nlinha 2\n");
    }
    {
        Env e("TES_REWRITE_GOLDEN", nullptr);
        // An empty result means equal; anything else is the reason for the mismatch.
        EXPECT_EQ(testkit::compareGolden(path, "linha 1\nlinha 2\n"), QString());
        const QString why = testkit::compareGolden(path, "linha 1\nlinha X\n");
        EXPECT_TRUE(why.contains("line 2")) << why.toStdString();
        EXPECT_TRUE(why.contains("|linha X|")) << why.toStdString();
        EXPECT_TRUE(testkit::compareGolden(dir.filePath("none"), "x").startsWith("no golden file"));
    }
    {
        Env e("TES_REWRITE_GOLDEN", "yes");
        EXPECT_TRUE(testkit::compareGolden(path, "novo").contains("only 1 rewrites"));
        // A refused value must leave the file as it was.
        EXPECT_EQ(read(path), "linha 1\nlinha 2\n");
    }
    {
        Env e("TES_REWRITE_GOLDEN", "1");
        // Rewritten, and still not a pass.
        EXPECT_TRUE(testkit::compareGolden(path, "novo\n").startsWith("golden rewritten: review the difference"));
        EXPECT_EQ(read(path), "novo\n");
    }
    {
        Env e("TES_GERAR_GOLDENS", "1");
        // The text equals what the previous block wrote, yet the retired variable alone prevents a
        // pass.
        EXPECT_TRUE(testkit::compareGolden(path, "novo\n").contains("not read any more"));
    }
}
