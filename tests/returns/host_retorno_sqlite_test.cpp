// tesouraria-host retorno end to end: the demo database, the real plug-in
// loaded by the host, the reader export stored for the bank.
#include <gtest/gtest.h>

#include "common/testkit.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Runs the host program as a child process and checks its exit code, its standard output and its
// error output. The suite creates one demo database in a temporary folder, and its tests share it
// through the static dir. Each test then calls retorno with a bank and a file, which goes through
// roda and comes back as a Saida. When the program has not been built, dir stays null and the
// tests are skipped.
struct Saida {
    int codigo = -1;
    QString out, err;
};

Saida roda(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The host has a user interface, and the offscreen platform lets it run on a machine without a
    // display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TES_HOST_BIN), args);
    p.waitForFinished(120000);
    // A crash becomes -1, which can match neither the 0 nor the 1 the tests expect. Both outputs
    // are read as UTF-8, as the accented texts compared below need.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QString fixture(const char* nome) { return QStringLiteral(TES_FIXTURES "/returns/") + QLatin1String(nome); }

class HostRetorno : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Returning here leaves dir null, which SetUp reads as the sign to skip.
        if (!QFileInfo::exists(QStringLiteral(TES_HOST_BIN))) return;
        dir = new QTemporaryDir;
        const Saida s = roda({"init-demo", dir->path()});
        // If init-demo fails, its error text is shown, since the reads that follow depend on this
        // database.
        ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    }
    static void TearDownTestSuite()
    {
        // The suite owns the folder through a plain pointer; deleting it removes the database. A
        // null dir is harmless to delete.
        delete dir;
        dir = nullptr;
    }
    void SetUp() override
    {
        if (!dir) TES_SKIP() << "tesouraria-host is not built: " TES_HOST_BIN;
    }
    Saida retorno(int banco, const QString& arquivo)
    {
        // --db stands before the command and names the folder that init-demo filled.
        return roda({"--db", dir->path(), "retorno", "--banco", QString::number(banco), "--arquivo", arquivo});
    }
    static QTemporaryDir* dir;
};
QTemporaryDir* HostRetorno::dir = nullptr;

}  // namespace

TEST_F(HostRetorno, ReadsThroughTheStoredReader)
{
    const Saida s = retorno(1, fixture("cnab240_segmentos.ret"));
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString() << s.out.toStdString();
    const QStringList l = s.out.split(u'\n');
    // Must be an ASSERT: l[0] and l[2] are read below, and a short output would index past the end
    // of the list.
    ASSERT_GE(l.size(), 8) << s.out.toStdString();
    EXPECT_TRUE(l[0].startsWith("ID | SITUACAO | CGC | FORNECEDOR")) << l[0].toStdString();
    // The first row stands at l[2], after the header and one more line. CGC is blank for this
    // payment, and the amount is printed with a decimal comma.
    EXPECT_TRUE(l[2].contains(QRegularExpression("^1 +\\| OK +\\| +\\| FORNECEDOR DEMONSTRACAO .*\\| 1/01234-5/1234567-8 +\\| 910008 +\\| 1234,56 ")))
        << l[2].toStdString();
    // The hyphens stay even when the account has no check digits, as in "1234-".
    EXPECT_TRUE(s.out.contains(QRegularExpression("\\| 356/1234-/1234567- +\\| 910010 "))) << s.out.toStdString();
    EXPECT_TRUE(s.out.contains("Linhas: 5\n"));
    EXPECT_TRUE(s.out.contains("Legenda: Confirmação de Pagamentos\n"));
    EXPECT_TRUE(s.out.contains("TipoConfirmacao: 0\n"));
    EXPECT_TRUE(s.out.contains("Processa Retorno: habilitado\n"));
}

TEST_F(HostRetorno, EveryDemoBankReader)
{
    const struct {
        int banco;
        const char* arquivo;
        // cnab240_ja_retornado gives 1 row because an item already returned takes a number but is
        // left out.
        int linhas;
    } casos[] = {{1, "cnab240_ok_lf.ret", 2}, {1, "cnab240_ja_retornado.ret", 1}, {748, "sicredi_agendado.ret", 2}, {356, "real240_ok.ret", 1}};
    for (const auto& c : casos) {
        const Saida s = retorno(c.banco, fixture(c.arquivo));
        EXPECT_EQ(s.codigo, 0) << c.arquivo << s.err.toStdString();
        EXPECT_TRUE(s.out.contains(QStringLiteral("Linhas: %1\n").arg(c.linhas))) << c.arquivo << s.out.toStdString();
    }
}

TEST_F(HostRetorno, BadFilesEndWithAMessageAndTheButtonDisabled)
{
    // A failed read still prints its summary, so the tests can check the row count and the button
    // beside the exit code.
    Saida s = retorno(1, fixture("letras.ret"));
    EXPECT_EQ(s.codigo, 1);
    // The message must carry the path exactly as it was given on the command line, with the line
    // and the field.
    EXPECT_TRUE(s.err.contains("erro: Arquivo retorno \"" + fixture("letras.ret") + "\", linha 3: VALOR_DOCUMENTO")) << s.err.toStdString();
    EXPECT_TRUE(s.out.contains("Linhas: 0\n"));
    EXPECT_TRUE(s.out.contains("Processa Retorno: desabilitado\n"));

    s = retorno(1, fixture("remessa_cnab240.rem"));
    EXPECT_EQ(s.codigo, 1);
    // The refusal of a remittance is a warning on standard output, not an "erro:" line, yet the
    // exit code is 1 as for an error.
    EXPECT_TRUE(s.out.contains("[warning] Atenção! Não pode ser processado no Retorno um arquivo de Remessa!\n")) << s.out.toStdString();
    EXPECT_TRUE(s.out.contains("Leitura interrompida.\n"));
    EXPECT_TRUE(s.out.contains("Processa Retorno: desabilitado\n"));

    // A return saved again as UTF-8, and one cut short: refused before any row.
    s = retorno(1, fixture("utf8.ret"));
    EXPECT_EQ(s.codigo, 1);
    // An accented letter takes one byte in Latin-1 and two in UTF-8, so four of them stretch a
    // line from 240 bytes to 244.
    EXPECT_TRUE(s.err.contains("\", linha 5: a linha tem 244 bytes e as linhas do leiaute CNAB 240 têm 240; o arquivo foi gravado "
                               "novamente como UTF-8"))
        << s.err.toStdString();
    EXPECT_TRUE(s.out.contains("Linhas: 0\n"));
    EXPECT_TRUE(s.out.contains("Processa Retorno: desabilitado\n"));
    s = retorno(1, fixture("truncado.ret"));
    EXPECT_EQ(s.codigo, 1);
    // With both trailers gone no single line is to blame, so the text speaks of the whole file.
    EXPECT_TRUE(s.err.contains("sem trailer de lote (registro 5) nem trailer de arquivo (registro 9); o arquivo está truncado."))
        << s.err.toStdString();
    EXPECT_TRUE(s.out.contains("Processa Retorno: desabilitado\n"));
    // Another bank's file.
    s = retorno(356, fixture("cnab240_ok.ret"));
    EXPECT_EQ(s.codigo, 1);
    // The same file reads well for bank 1, so the bank chosen is the only cause of the refusal.
    EXPECT_TRUE(s.err.contains("o cabeçalho é do banco \"001\" (posições 1-3) e o banco escolhido é 356")) << s.err.toStdString();

    // A bank outside the register has no stored reader to call, and the message says so without
    // mentioning the file.
    s = retorno(9876, fixture("cnab240_ok.ret"));
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.err.contains("Banco 9876 não cadastrado.")) << s.err.toStdString();
}
