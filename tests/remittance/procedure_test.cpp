// The ten steps of a remittance run, driven with a fake writer over an
// in-memory store: every road that stops, fails or records.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <unistd.h>

#include "remittance/core/record.h"
#include "remittance/core/run.h"
#include "tests/remittance/support/fakes.h"

using namespace remittance;
using namespace remittance::testing;

namespace {

// Drives a remittance run from its checks to its recording, with a scripted writer, store and
// screen but real files in a temporary folder. A test first sets the fakes held by the fixture,
// then runs the procedure, then compares the outcome with the messages shown, the name recorded
// and the files left on the disk. Faults in the items end a run before anything is written, and a
// written file is checked before it may take its final name. The clock is fixed at 15 March while
// the batch pays on 18 March, so the two dates can be told apart: names begin with PG1503.
const QDateTime kNow(QDate(2024, 3, 15), QTime(10, 20, 30));

// Writes `lines` records of 240 characters (or what `make` gives), after the
// common checks and a check of its own.
struct FakeWriter : Writer {
    // Returned by reference from options(), so a test may change it between two runs of the same
    // fixture.
    WriterOptions opts;
    int lines = 3;
    std::function<QString(int)> make = [](int n) { return QString::number(n).leftJustified(240, u'X'); };
    // Called before the first line is written, which lets a test look at the counters as the
    // procedure hands them over.
    std::function<void(RunContext&)> onWrite;
    // Called before the usual lines, with the open file; an exception thrown here leaves the file
    // with whatever the hook itself wrote.
    std::function<void(RemittanceFile&)> onWriteFile;
    QString ownFault;   // logged for every item when set
    int validated = 0;

    const WriterOptions& options() const override { return opts; }
    // Faults are logged through `v` and do not end the method, so one item can collect several.
    // The order of the calls is the order of the rows in the report: the common checks come first
    // and ownFault last.
    void validate(RunContext&, const Row& item, Validation& v) override
    {
        ++validated;
        v.paidTitle(item);
        v.cpfCnpj(item);
        v.modality(item);
        if (!ownFault.isEmpty()) v.fault(item, ownFault);
    }
    void write(RunContext& run, RemittanceFile& file) override
    {
        if (onWrite) onWrite(run);
        if (onWriteFile) onWriteFile(file);
        for (int i = 1; i <= lines; ++i) {
            file.writeLine(make(i));
            // The counter belongs to the writer: writeLine is not given the run, so a line that is
            // not counted here is missing from the run's totals.
            run.counters.qtde_linhas += 1;
        }
    }
};

class Procedure : public ::testing::Test {
protected:
    // Prepares a batch and two items without faults, so that a test changes just the value it is
    // about. A failed ASSERT here keeps the test body from running against an invalid folder.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The separator at the end lets tests build a path as folder + name.
        folder = dir.path() + u'/';
        batch = batchRow({{"SEQUENCIAL_PAGAMENTO", 42},
                          {"CODIGO_BANCO", 756},
                          {"LEIAUTE_PAGFOR", "CNAB 240"},
                          {"DATA_PAGAMENTO", QDate(2024, 3, 18)},
                          {"RAZAO_SOCIAL_EMPRESA", "Empresa Demo SA"},
                          {"SEQUENCIAL_CONTA_CORRENTE", 5}});
        params = parameterRow({{"DIRETORIO_ARQUIVO_REMESSA", folder}, {"CODIGO_BANCO", 756}});
        store.itemRows = {creditItem(1, 10.0), creditItem(2, 20.0)};
    }
    // Builds a new procedure for each call, while the store, screen and writer keep their state
    // between calls. Leaving out `p` means the fixture's parameter row, so this helper cannot
    // express a run without one; a test that needs that, or the counters afterwards, creates the
    // procedure itself.
    Outcome run(std::optional<Row> p = std::nullopt)
    {
        RemittanceProcedure proc(store, ui, [] { return kNow; });
        return proc.run(writer, batch, p ? p : std::optional<Row>(params));
    }
    // Hidden files are included because a remittance file has a name starting with a dot until it
    // is published; without them a forgotten temporary file would go unnoticed.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    QString folder;
    Row batch, params;
    FakeStore store;
    FakeUi ui;
    FakeWriter writer;
};

}  // namespace

TEST_F(Procedure, CleanRunWritesChecksAndRecords)
{
    EXPECT_EQ(run(), Outcome::Recorded);
    // The name is PG, the day and month of the run's clock and a two-digit number, here 00. It is
    // recorded without its extension.
    EXPECT_EQ(store.recordedName, "PG150300");
    EXPECT_EQ(store.program, "/*PRG #7863*/");
    EXPECT_EQ(files(), QStringList{"PG150300.REM"});
    ASSERT_EQ(ui.texts().size(), 1u);
    EXPECT_EQ(ui.texts()[0], "Arquivo " + folder + "PG150300.REM gerado !");
    QFile f(folder + "PG150300.REM");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Three lines of 240 characters, each followed by CR and LF: 3 * 242 = 726 bytes.
    EXPECT_EQ(bytes.size(), 3 * 242);
    EXPECT_TRUE(bytes.endsWith("XX\r\n"));
    EXPECT_EQ(writer.validated, 2);
    EXPECT_TRUE(store.logged.empty());
}

TEST_F(Procedure, FaultsStopTheRunWithTheReportAndWriteNothing)
{
    // Marks title 1001, the first item's, as already settled. The supplier code 77 given here is
    // the one expected in the report row below.
    store.settled = {{1001, 77}};
    store.itemRows[1].set("MODALIDADE_PAGAMENTO", "  ");
    writer.ownFault = "falha própria";
    // The procedure is kept in a variable because its counters are read after the run.
    RemittanceProcedure proc(store, ui, [] { return kNow; });
    EXPECT_EQ(proc.run(writer, batch, params), Outcome::Stopped);
    ASSERT_EQ(ui.reports.size(), 1u);
    const LogReport& r = ui.reports[0];
    EXPECT_EQ(r.empresa, "Empresa: Empresa Demo SA");
    EXPECT_EQ(r.numeroPagamento, QString::fromUtf8("Número Pagamento: 42"));
    EXPECT_EQ(r.dataPagamento, "Data Pagamento: 18/03/2024");
    // Two items with two faults each: the settled title and the writer's own fault for the first,
    // the blank modality and the writer's own fault for the second. Rows stay grouped by item.
    ASSERT_EQ(r.rows.size(), 4u);
    EXPECT_EQ(r.rows[0].OBSERVACAO, QString::fromUtf8("Título já está liquidado!"));
    EXPECT_EQ(r.rows[0].SEQUENCIAL_TITULO_PAGAR, 1001);
    EXPECT_EQ(r.rows[0].CODIGO_FORNECEDOR, 77);
    EXPECT_EQ(r.rows[1].OBSERVACAO, QString::fromUtf8("falha própria"));
    EXPECT_EQ(r.rows[2].OBSERVACAO, QString::fromUtf8("Modalidade de pagamento inválida ou não preenchida!"));
    EXPECT_EQ(r.rows[2].SEQUENCIAL_TITULO_PAGAR, 1002);
    EXPECT_EQ(ui.texts(), std::vector<QString>{"Envio do arquivo cancelado !"});
    EXPECT_EQ(ui.messages[0].kind, RunUi::Kind::Information);
    // One, although four faults were logged: it does not count faults.
    EXPECT_EQ(proc.counters().Erro_Remessa, 1);
    EXPECT_TRUE(files().isEmpty());
    EXPECT_EQ(store.recordCalls, 0);
    // The run's own rows go when it ends.
    EXPECT_TRUE(store.logged.empty());
}

// An error while the report is shown must not hide the stop. The outcome stays Stopped and carries
// the error's text, and the user still gets the writer's own message in the kind that the options
// ask for.
TEST_F(Procedure, StopMessageOptionAndAFailingPreview)
{
    writer.ownFault = "x";
    writer.opts.stopMessage = QString::fromUtf8("Atenção: Envio do arquivo cancelado! Devido as inconsistência o arquivo não foi gerado");
    writer.opts.stopKind = RunUi::Kind::Plain;
    ui.reportThrows = true;
    const Outcome o = run();
    EXPECT_EQ(o, Outcome::Stopped);
    EXPECT_EQ(o.message, "preview failed");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, RunUi::Kind::Plain);
    EXPECT_EQ(ui.messages[0].text, writer.opts.stopMessage);
}

// Faults of several runs may lie in the store at once, each under its run's key. A row with
// another key must neither stop this run nor be removed by the clearing at its end.
TEST_F(Procedure, OnlyThisRunsFaultsStopIt)
{
    store.logged.push_back({"outra-execucao", Fault{"falha de outra estação", 5, 5}});
    EXPECT_EQ(run(), Outcome::Recorded);
    ASSERT_EQ(store.logged.size(), 1u);
    EXPECT_EQ(store.logged[0].first, "outra-execucao");
}

TEST_F(Procedure, FolderMissing)
{
    // A blank folder and an absent parameter row must lead to the same message. The procedure is
    // called directly because the fixture's run() would replace the absent row with its default
    // one.
    for (const std::optional<Row>& p : {std::optional<Row>(parameterRow({{"DIRETORIO_ARQUIVO_REMESSA", "   "}})),
                                        std::optional<Row>()}) {
        ui.messages.clear();
        RemittanceProcedure proc(store, ui, [] { return kNow; });
        EXPECT_EQ(proc.run(writer, batch, p), Outcome::Stopped);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].kind, RunUi::Kind::Error);
        EXPECT_EQ(ui.messages[0].text, QString::fromUtf8("É necessário parametrizar o diretório do arquivo de remessa!"));
    }
    EXPECT_TRUE(files().isEmpty());
}

// The number is padded to two digits, so 2 gives PG150302, and 99 is the last one that fits. The
// extension comes from the writer's options.
TEST_F(Procedure, FileNameNumberAndExtension)
{
    struct { int remessa; const char* ext; const char* name; } cases[] = {
        {0, ".REM", "PG150300.REM"}, {2, ".REM", "PG150302.REM"}, {99, ".REM", "PG150399.REM"}, {7, ".TXT", "PG150307.TXT"}};
    for (auto c : cases) {
        store.remessa = c.remessa;
        writer.opts.extension = c.ext;
        ui.messages.clear();
        EXPECT_EQ(run(), Outcome::Recorded);
        EXPECT_TRUE(QFile::exists(folder + c.name)) << c.name;
        QFile::remove(folder + c.name);
    }
}

// Past the 100th remittance of a payment date the two-digit number is used
// up: the user is told so and names the file; no name is given twice.
TEST_F(Procedure, TheDaysNumbersUsedUpAreSaidAndANameIsAsked)
{
    // A plain conversion of 100 would give PG1503100, one digit too long; the last checks make
    // sure that no such file appears.
    store.remessa = 100;
    ui.choices = {folder + "EXTRA.REM"};
    EXPECT_EQ(run(), Outcome::Recorded);
    ASSERT_FALSE(ui.texts().empty());
    EXPECT_TRUE(ui.texts()[0].startsWith(QString::fromUtf8("Os números de remessa 00 a 99 da data de pagamento 18/03/2024 "
                                                           "já foram usados")))
        << ui.texts()[0].toStdString();
    EXPECT_TRUE(QFile::exists(folder + "EXTRA.REM"));
    EXPECT_FALSE(QFile::exists(folder + "PG1503100.REM"));
    EXPECT_EQ(store.recordedName, "EXTRA");

    // Cancelling the name stops the run with nothing written.
    store.remessa = 101;
    // An empty answer stands for a cancelled dialog.
    ui.choices = {""};
    ui.messages.clear();
    EXPECT_EQ(run(), Outcome::Stopped);
    EXPECT_EQ(files(), QStringList{"EXTRA.REM"});
}

TEST_F(Procedure, FolderWithoutSeparatorAndUpperCaseOfTheNameOnly)
{
    QDir(dir.path()).mkdir("remessa");
    // Without a final separator the path must still be joined with exactly one, which the name
    // passed to the dialog shows.
    params.set("DIRETORIO_ARQUIVO_REMESSA", dir.path() + "/remessa");
    store.remessa = 3;
    // An empty file at the proposed name forces the question; the temporary QFile closes itself at
    // once.
    QFile(dir.path() + "/remessa/PG150303.REM").open(QIODevice::WriteOnly);
    ui.choices = {dir.path() + "/remessa/outro.rem"};
    EXPECT_EQ(run(), Outcome::Recorded);
    EXPECT_EQ(ui.asked.at(0), dir.path() + "/remessa/PG150303.REM");
    EXPECT_TRUE(QFile::exists(dir.path() + "/remessa/OUTRO.REM"));
    // The name recorded is the file's, as it is on the disk.
    EXPECT_EQ(store.recordedName, "OUTRO");
}

// The second name offered is also taken, so the loop has to check each answer again instead of
// trusting the first. The third is free. The old file's size of 0 shows that nothing was written
// to it.
TEST_F(Procedure, ExistingFileAsksUntilANameIsFree)
{
    QFile(folder + "PG150300.REM").open(QIODevice::WriteOnly);
    QFile(folder + "PG150300B.REM").open(QIODevice::WriteOnly);
    ui.choices = {folder + "PG150300B.REM", folder + "PG150300C.REM"};
    EXPECT_EQ(run(), Outcome::Recorded);
    EXPECT_EQ(ui.asked.size(), 2u);
    const QString warning = QString::fromUtf8("O arquivo %1 já existe no diretório! Por favor, digite outro nome!");
    EXPECT_EQ(ui.texts()[0], warning.arg(folder + "PG150300.REM"));
    EXPECT_EQ(ui.texts()[1], warning.arg(folder + "PG150300B.REM"));
    EXPECT_EQ(store.recordedName, "PG150300C");
    QFile old(folder + "PG150300.REM");
    EXPECT_EQ(old.size(), 0);
}

// The name asked for is a file of the bank's folder: a folder, "../", a
// separator or a control character is refused and asked again; nothing is
// written outside the folder.
TEST_F(Procedure, ANameChosenIsAFileOfTheFolderOnly)
{
    QDir(dir.path()).mkdir("remessa");
    const QString bank = dir.path() + "/remessa/";
    params.set("DIRETORIO_ARQUIVO_REMESSA", bank);
    QFile(bank + "PG150300.REM").open(QIODevice::WriteOnly);
    // Seven refused names, then a good one. They cover climbing out by "..", a full path into the
    // parent folder, a tab, a line feed, the folder itself and a backslash, which Linux would
    // accept within a name.
    ui.choices = {bank + "../fora.rem", "../fora.rem", dir.path() + "/fora.rem", bank + "a\tb.rem", bank + "a\nb.rem",
                  bank + "..", bank + "sub\\x.rem", bank + "bom.rem"};
    EXPECT_EQ(run(), Outcome::Recorded);
    EXPECT_EQ(ui.asked.size(), 8u);
    const std::vector<QString> texts = ui.texts();
    const QStringList all(texts.begin(), texts.end());
    const QStringList refused = all.filter(QString::fromUtf8("não pode ser usado"));
    ASSERT_EQ(refused.size(), 7) << all.join("\n").toStdString();
    // The message must not repeat the control characters of the name it refuses.
    for (const QString& t : refused) EXPECT_FALSE(t.contains(u'\t') || t.contains(u'\n')) << t.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(QFile::exists(bank + "BOM.REM"));
    EXPECT_EQ(store.recordedName, "BOM");
}

// A link at the final name, even one pointing nowhere, is never written
// through: the message names it as a link, and another name is asked for.
TEST_F(Procedure, ALinkAtTheNameIsNamed)
{
    // The link's target does not exist, so a plain existence test, which follows links, would
    // report the name as free. The run has to look at the link itself.
    ASSERT_EQ(::symlink("/nao/existe/PG.REM", QFile::encodeName(folder + "PG150300.REM").constData()), 0);
    ui.choices = {folder + "PG150300B.REM"};
    EXPECT_EQ(run(), Outcome::Recorded);
    ASSERT_FALSE(ui.texts().empty());
    EXPECT_EQ(ui.texts()[0], QString::fromUtf8("O arquivo %1 já existe no diretório como um link para /nao/existe/PG.REM, "
                                               "que não existe! Por favor, digite outro nome!")
                                 .arg(folder + "PG150300.REM"));
    EXPECT_EQ(store.recordedName, "PG150300B");
    EXPECT_TRUE(QFileInfo(folder + "PG150300.REM").isSymLink());
}

TEST_F(Procedure, ExistingFileCancelKeepsItAndStops)
{
    QFile f(folder + "PG150300.REM");
    f.open(QIODevice::WriteOnly);
    f.write("antigo");
    f.close();
    // No choices were set, which the fake dialog answers like a cancel.
    EXPECT_EQ(run(), Outcome::Stopped);
    EXPECT_EQ(files(), QStringList{"PG150300.REM"});
    EXPECT_EQ(f.size(), 6);
    EXPECT_EQ(store.recordCalls, 0);
}

TEST_F(Procedure, ACheckFailureSetsTheFileAsideAndRecordsNothing)
{
    writer.make = [](int n) { return QString(n == 2 ? 239 : 240, u'9'); };
    EXPECT_EQ(run(), Outcome::NotRecorded);
    EXPECT_EQ(store.recordCalls, 0);
    EXPECT_EQ(files(), QStringList{"PG150300.REM.rejeitado"});
    ASSERT_EQ(ui.texts().size(), 2u);
    EXPECT_EQ(ui.texts()[0], QString::fromUtf8("Arquivo com erro na linha 2 (Tamanho inválido).\rTente gerá-lo novamente!"));
    EXPECT_TRUE(ui.texts()[1].contains("PG150300.REM.rejeitado"));
}

TEST_F(Procedure, AValueWithALineBreakCannotForgeARecord)
{
    // A writer that let a line break through would split its record; the
    // check then refuses the file, which never gets its final name.
    writer.make = [](int) { return QString(100, u'1') + "\r\n" + QString(138, u'2'); };
    EXPECT_EQ(run(), Outcome::NotRecorded);
    EXPECT_FALSE(QFile::exists(folder + "PG150300.REM"));
}

struct FailureCase {
    WriterOptions::WriteFailure option;
    // Whether the writer's exception reaches the caller of run().
    bool throws;
    // Whether the half-written file is still checked, and its error shown, before the exception
    // goes on.
    bool checkRuns;
};

class WriteFailures : public Procedure, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WriteFailures, NothingIsRecorded)
{
    writer.opts.writeFailure = GetParam().option;
    // Half a file: one short line, then the disk is full.
    writer.onWriteFile = [](RemittanceFile& f) {
        // The short line gives the check something to refuse, which makes it visible whether the
        // check ran.
        f.writeLine("X");
        throw FileError("disco cheio");
    };
    if (GetParam().throws)
        EXPECT_THROW(run(), FileError);
    else
        EXPECT_EQ(run(), Outcome::NotRecorded);
    EXPECT_EQ(store.recordCalls, 0);
    EXPECT_FALSE(QFile::exists(folder + "PG150300.REM"));
    for (const QString& f : files()) EXPECT_FALSE(f.endsWith(".tmp")) << f.toStdString();
    if (!GetParam().throws) {
        ASSERT_EQ(ui.texts().size(), 1u);
        EXPECT_TRUE(ui.texts()[0].startsWith(QString::fromUtf8("Não foi possível gerar o arquivo de remessa: disco cheio")));
        EXPECT_EQ(ui.messages[0].kind, RunUi::Kind::Error);
    } else {
        // A message appears exactly when the check ran on the half file.
        EXPECT_EQ(ui.texts().empty(), !GetParam().checkRuns);
    }
}

INSTANTIATE_TEST_SUITE_P(Options, WriteFailures,
                         ::testing::Values(FailureCase{WriterOptions::WriteFailure::Show, false, false},
                                           FailureCase{WriterOptions::WriteFailure::CheckThenPass, true, true},
                                           FailureCase{WriterOptions::WriteFailure::Pass, true, false}),
                         [](const auto& info) {
                             switch (info.param.option) {
                             case WriterOptions::WriteFailure::Show: return std::string("Show");
                             case WriterOptions::WriteFailure::CheckThenPass: return std::string("CheckThenPass");
                             case WriterOptions::WriteFailure::Pass: return std::string("Pass");
                             }
                             // Reached just for a value outside the enumeration; the function must
                             // still return a name.
                             return std::to_string(info.index);
                         });

// Losing to another workstation deletes the file altogether, unlike a failed check, which keeps it
// as .rejeitado: the folder must be empty, hidden files included.
TEST_F(Procedure, AnotherWorkstationSentTheBatchFirst)
{
    store.answer = RunStore::Recording::AlreadySent;
    EXPECT_EQ(run(), Outcome::NotRecorded);
    EXPECT_TRUE(files().isEmpty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, RunUi::Kind::Warning);
    EXPECT_TRUE(ui.messages[0].text.contains(QString::fromUtf8("já foi enviado")));
}

TEST_F(Procedure, TheFinalNameTakenMeanwhileIsNeverOverwritten)
{
    // Another program's five bytes appear at the final name after the run has chosen it. They must
    // survive, and the run's own file is set aside.
    store.beforeRecord = [&] {
        QFile f(folder + "PG150300.REM");
        f.open(QIODevice::WriteOnly);
        f.write("outro");
    };
    EXPECT_EQ(run(), Outcome::NotRecorded);
    QFile other(folder + "PG150300.REM");
    EXPECT_EQ(other.size(), 5);
    EXPECT_TRUE(QFile::exists(folder + "PG150300.REM.rejeitado"));
}

TEST_F(Procedure, EveryCounterStartsAtZeroOnEveryRun)
{
    // One procedure runs twice, because counters left from the first run can show up only in the
    // same object. Without a reset the second run would start with header_trailler at 2.
    RemittanceProcedure proc(store, ui, [] { return kNow; });
    writer.onWrite = [](RunContext& r) {
        EXPECT_EQ(r.counters.header_trailler, 0);
        EXPECT_EQ(r.counters.qtde_linhas, 0);
        r.counters.header_trailler += 2;
    };
    EXPECT_EQ(proc.run(writer, batch, params), Outcome::Recorded);
    EXPECT_EQ(proc.counters().header_trailler, 2);
    // Another number gives the second run a free name, PG150301; with the first one it would ask
    // for a name and stop.
    store.remessa = 1;
    EXPECT_EQ(proc.run(writer, batch, params), Outcome::Recorded);
}

TEST_F(Procedure, CpfCnpjCheckOfTitleSuppliers)
{
    // The supplier's person type picks the check and its label. Supplier 8 is a person, whose CPF
    // should end in 09 and not 00; the second item's CNPJ should end in 81 and not 82. The third
    // is not a title row, so its unreadable number is not reported.
    store.itemRows = {creditItem(1, 1, {{"CGC_FORNECEDOR", "123.456.789-00"}, {"CODIGO_FORNECEDOR", 8}}),
                      creditItem(2, 1, {{"CGC_FORNECEDOR", "11.222.333/0001-82"}}),
                      creditItem(3, 1, {{"TIPO", "T"}, {"CGC_FORNECEDOR", "lixo"}})};
    store.personType = {{8, "F"}, {7, "J"}};
    store.validarCnpjCpf = 1;
    writer.opts.cpfCnpj = WriterOptions::CpfCnpj::Once;
    EXPECT_EQ(run(), Outcome::Stopped);
    ASSERT_EQ(ui.reports.size(), 1u);
    ASSERT_EQ(ui.reports[0].rows.size(), 2u);
    EXPECT_EQ(ui.reports[0].rows[0].OBSERVACAO, QString::fromUtf8("CPF 123.456.789-00 está inválido!"));
    EXPECT_EQ(ui.reports[0].rows[1].OBSERVACAO, QString::fromUtf8("CNPJ 11.222.333/0001-82 está inválido!"));
}

TEST_F(Procedure, TheSwitchIsNeverTakenAsZeroWhenNull)
{
    // QVariant's own conversion would turn a null into 0 and quietly switch the check off; the run
    // must throw instead.
    store.validarCnpjCpf = QVariant();
    writer.opts.cpfCnpj = WriterOptions::CpfCnpj::Once;
    EXPECT_THROW(run(), ConversionError);
    // Read for every title row: with no title row it is never read.
    writer.opts.cpfCnpj = WriterOptions::CpfCnpj::PerRow;
    store.itemRows = {creditItem(1, 1, {{"TIPO", "T"}})};
    // The runs before have already read the switch, so the count starts again here.
    store.configReads = 0;
    EXPECT_EQ(run(), Outcome::Recorded);
    EXPECT_EQ(store.configReads, 0);
    store.itemRows = {creditItem(1, 1)};
    EXPECT_THROW(run(), ConversionError);
}
