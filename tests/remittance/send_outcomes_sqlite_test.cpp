// What tesouraria-host send reports when the run did not record the file
// itself, when the password could not be checked, and what a cancel does
// with the file already in the bank's folder; on a fresh SQLite demo.
#include "tests/remittance/support/roads.h"

#include <QRegularExpression>
#include <sys/stat.h>

using namespace remittance::roads;

namespace {
std::unique_ptr<Env> sqlite() { return std::make_unique<Env>(server::testing::freshSqlite()); }
}  // namespace

// Another workstation records the batch while this run writes its file:
// this run says so and fails; the other's recording stays.
TEST(SendOutcomes, LosingAConcurrentSendIsNotASuccess)
{
    auto e = sqlite();
    e->exec("CREATE TRIGGER zelvo_fin.outra_estacao AFTER INSERT ON arquivo_remessa_envio BEGIN "
            "UPDATE pagamento_eletronico SET situacao = 'E', nome_arquivo = 'PGOUTRA' "
            "WHERE sequencial_pagamento = NEW.sequencial_pagamento; END");
    const remittance::roads::Run r = e->send(4001);
    EXPECT_EQ(r.rc, 1) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("já foi enviado ao banco por outra estação"))) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QString::fromUtf8("Pagamento 4001 enviado"))) << r.out.toStdString();
    EXPECT_EQ(e->situacao(4001), "E");
    EXPECT_EQ(e->value("SELECT nome_arquivo FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = 4001").toString(),
              "PGOUTRA");
    EXPECT_TRUE(e->files().filter(".REM").isEmpty()) << e->files().join(",").toStdString();
}

// A password that could not be checked at all is not a wrong password.
TEST(SendOutcomes, APasswordThatCouldNotBeCheckedSaysWhy)
{
    auto e = sqlite();
    e->exec("DROP TABLE zelvo.usuario_senha");
    const remittance::roads::Run r = e->send(4001);
    EXPECT_EQ(r.rc, 1);
    EXPECT_FALSE(r.out.contains(QString::fromUtf8("Senha inválida !"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("[error] Não foi possível conferir a senha: Não foi possível ler as senhas")))
        << r.out.toStdString();
    EXPECT_EQ(e->situacao(4001), "A");
}

// --arquivo is a file name of the bank's folder, nothing more.
TEST(SendOutcomes, TheOtherFileNameIsAPlainName)
{
    auto e = sqlite();
    ASSERT_EQ(e->send(4001).rc, 0);
    const QString outside = QDir(e->folder()).absoluteFilePath("../FORA.REM");
    for (const QString& bad : {QStringLiteral("../fora.rem"), QStringLiteral("sub/x.rem"), QStringLiteral("a\tb.rem"),
                               QStringLiteral("a\nb.rem"), QStringLiteral("..")}) {
        const remittance::roads::Run r = e->send(4004, {"--arquivo", bad});
        EXPECT_EQ(r.rc, 2) << bad.toStdString() << r.out.toStdString();
        EXPECT_EQ(e->situacao(4004), "A");
    }
    EXPECT_FALSE(QFile::exists(outside));
    const remittance::roads::Run ok = e->send(4004, {"--arquivo", "Avulso.rem"});
    EXPECT_EQ(ok.rc, 0) << ok.out.toStdString();
    EXPECT_TRUE(QFile::exists(e->folder() + "AVULSO.REM"));
    EXPECT_EQ(e->value("SELECT nome_arquivo FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = 4004").toString(),
              "AVULSO");
}

// Cancelling a sent batch names its file and the risk, and sets the file
// aside under a name the transmission software does not take; files are
// never readable by others.
TEST(SendOutcomes, CancelSetsTheSentFileAside)
{
    auto e = sqlite();
    ASSERT_EQ(e->send(4001).rc, 0);
    const QString file = e->folder() + Env::todayName(1) + ".REM";
    ASSERT_TRUE(QFile::exists(file));
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0007, 0u);

    const remittance::roads::Run c = e->send(4001, {"--cancel"});
    EXPECT_EQ(c.rc, 0) << c.out.toStdString();
    EXPECT_TRUE(c.out.contains(QString::fromUtf8("[confirmation] Cancelar o envio do pagamento 4001?\nO arquivo ") + file +
                               QString::fromUtf8(" pode já ter sido transmitido ao banco; ele será renomeado para ") + file +
                               ".cancelado"))
        << c.out.toStdString();
    EXPECT_TRUE(c.out.contains(QString::fromUtf8("[information] Operação de envio cancelada !\nO arquivo ") + file +
                               QString::fromUtf8(" foi renomeado para ") + file + ".cancelado."))
        << c.out.toStdString();
    EXPECT_EQ(e->situacao(4001), "A");
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QFile::exists(file + ".cancelado"));

    // Sent again: a new file; the one set aside stays as it was.
    const remittance::roads::Run again = e->send(4001);
    EXPECT_EQ(again.rc, 0) << again.out.toStdString();
    EXPECT_EQ(e->files().filter(QRegularExpression("\\.REM$")).size(), 1) << e->files().join(",").toStdString();
    EXPECT_TRUE(QFile::exists(file + ".cancelado"));
}
