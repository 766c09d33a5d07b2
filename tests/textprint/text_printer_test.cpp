// The text printer component: the page grid, its ESC/P bytes and the routes
// to a file, a device and a print queue.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "platform/textprint/text_printer.h"
#include "platform/ui/scripted.h"

using namespace platform::textprint;

namespace {

// Takes ints so that codes above 127 can be written without a narrowing error, and keeps zero
// bytes, at which a QByteArray made from a plain literal would stop.
QByteArray bytes(std::initializer_list<int> b)
{
    QByteArray out;
    for (int c : b) out.append(char(c));
    return out;
}

// A missing file and an empty one both read as empty, so tests that care about the difference also
// check that the file exists.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every test gets a fresh printer with a page of 24 lines by 82 columns at 12 cpi, sending to a
// file in its own temporary folder. The folder is declared before the printer, so it is removed
// after the printer is gone.
class Printer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        out = dir.filePath("saida.prn");
        p.setDestino(Destino::arquivo(out));
        p.setTamanhoQteLinhas(24);
        p.setTamanhoQteColunas(82);
        p.setFonteTamanhoPadrao(Fonte::S12cpp);
    }
    QTemporaryDir dir;
    QString out;
    TextPrinter p;
};

TEST_F(Printer, PagesHoldWhatWasPlacedCleanedOfControlCharacters)
{
    p.Abrir();
    p.ImpF(2, 67, "15/01/2026", negrito | comp12);
    p.Imp(5, 2, "D\x1b" "M\r\n");   // a stored ESC never reaches the printer
    // Column 71, with eight characters: the text takes columns 71 to 78.
    p.Imp(6, 80 - 9, "1.234,56");
    p.Imp(7, 1, "");                 // nothing to place
    p.Imp(8, -3, "longo demais");    // right-aligned past the edge: column 1
    p.Novapagina();
    p.ImpF(1, 1, "seguinte", comp20);
    EXPECT_EQ(p.grade(),
              "1 2 67 negrito+comp12 |15/01/2026|\n"
              "1 5 2 - |DM|\n"
              "1 6 71 - |1.234,56|\n"
              "1 8 1 - |longo demais|\n"
              "2 1 1 comp20 |seguinte|\n");
    ASSERT_EQ(p.paginas().size(), 2u);
    const QStringList page = textoDaPagina(p.paginas()[0], p.formato());
    // Lines without text are returned as well, so the index is the line number less one.
    ASSERT_EQ(page.size(), 24);
    // Columns count from 1: a text at column 67 has 66 blanks before it. Nothing is padded after
    // it.
    EXPECT_EQ(page[1], QString(66, ' ') + "15/01/2026");
    EXPECT_EQ(page[4], " DM");
}

TEST_F(Printer, PlacingBeforeOpenIsAnError)
{
    // Placing needs an open report; without one it is an error of the caller, hence logic_error
    // and not ImpressoraError.
    EXPECT_THROW(p.Imp(1, 1, "x"), std::logic_error);
    EXPECT_THROW(p.Novapagina(), std::logic_error);
    p.Fechar();   // closing what is not open does nothing
    EXPECT_FALSE(QFileInfo::exists(out));
}

TEST_F(Printer, EscPBytesOfTwoPages)
{
    // The 32 lines and the 1/8 inch spacing both show up in the set-up bytes below, so they are
    // set before opening.
    p.setTamanhoQteLinhas(32);
    p.setTamanhoQteLPP(LinhasPorPolegada::Oito);
    p.Abrir();
    p.Imp(2, 3, "Ação");
    p.ImpF(2, 11, "X", negrito | comp12);
    p.ImpF(3, 11, "Y", comp17);
    p.Novapagina();
    p.Imp(1, 1, "Z");
    // The bytes go out here; until then the texts are held in the page grid.
    p.Fechar();
    ASSERT_TRUE(p.impresso());
    // Horizontal positions are in sixtieths of an inch, low byte first. At 12 cpi a column is 5 of
    // them, so column 11 gives (11 - 1) * 5 = 50 and column 1 gives 0. An empty line is a bare CR
    // LF, and after the last line with text a form feed ends the page instead of the remaining
    // blank lines. Bold and 17 cpi are switched off right after their own text, so they cannot
    // reach the next one. The last group puts the printer's modes back.
    const QByteArray expected =
        bytes({27, 64, 27, 40, 116, 3, 0, 1, 3, 0, 27, 116, 1})   // init, table 1 := PC 850, selected
        + bytes({27, 48, 27, 67, 32, 18, 27, 77})                 // 1/8", 32 lines, 12 cpi
        + "\r\n" + bytes({27, 36, 10, 0}) + "A\x87\xc6o"         // line 2, column 3 = 10/60"; "Ação" in PC 850
        + bytes({27, 36, 50, 0, 27, 69}) + "X" + bytes({27, 70})  // 12 cpi is the default already
        + "\r\n" + bytes({27, 36, 50, 0, 27, 80, 27, 15}) + "Y" + bytes({18, 27, 77})
        + "\r\n\x0c"
        + bytes({27, 36, 0, 0}) + "Z" + "\r\n\x0c"
        + bytes({27, 80, 18, 20, 27, 53, 27, 70, 27, 45, 48});
    EXPECT_EQ(readAll(out), expected);
    EXPECT_EQ(p.ultimoEnvio(), expected);
}

// The printer's table is chosen in the set-up sequence, and the texts are
// encoded for it: every Portuguese accented letter is its PC 850 byte, never
// a Windows-1252 byte that the default table draws as a box.
TEST(EscPCharacters, PortugueseLettersInTheTableTheSetUpSelects)
{
    // The expected codes are kept as ints for the same reason as in bytes(): values from 0x80 up
    // do not fit a signed char.
    struct { const char* text; std::initializer_list<int> b; } cases[] = {
        {"ÃÁÓ", {0xC7, 0xB5, 0xE0}},
        {"ãáó", {0xC6, 0xA0, 0xA2}},
        {"ÀÂÉÊÍÔÕÚÇ", {0xB7, 0xB6, 0x90, 0xD2, 0xD6, 0xE2, 0xE5, 0xE9, 0x80}},
        {"àâéêíôõúçü", {0x85, 0x83, 0x82, 0x88, 0xA1, 0x93, 0xE4, 0xA3, 0x87, 0x81}},
        {"ºª§°", {0xA7, 0xA6, 0xF5, 0xF8}},
        {"R$ 1.234,56", {'R', '$', ' ', '1', '.', '2', '3', '4', ',', '5', '6'}},
        {"€™“–", {' ', ' ', ' ', ' '}},   // not in the table: blanks, never a stray byte
    };
    // One character gives one byte, also where the table lacks it: "ÃÁÓ" is six bytes in UTF-8 and
    // three here. A text keeps its length, so the columns computed for it still hold.
    for (const auto& c : cases) EXPECT_EQ(paraCp850(QString::fromUtf8(c.text)), bytes(c.b)) << c.text;

    TextPrinter p;
    QTemporaryDir dir;
    p.setDestino(Destino::arquivo(dir.filePath("x.prn")));
    p.Abrir();
    p.Imp(1, 1, QString::fromUtf8("SÃO JOÃO"));
    p.Fechar();
    const QByteArray sent = p.ultimoEnvio();
    // The table is selected right after the initialisation, before any text.
    EXPECT_TRUE(sent.startsWith(bytes({27, 64}) + selecaoTabelaCaracteres()));
    // The function is compared with literal bytes as well; the check above alone would pass with
    // any sequence it returned.
    EXPECT_EQ(selecaoTabelaCaracteres(), bytes({27, 40, 116, 3, 0, 1, 3, 0, 27, 116, 1}));
    EXPECT_TRUE(sent.contains(bytes({'S', 0xC7, 'O', ' ', 'J', 'O', 0xC7, 'O'})));
    // 0xC3 is also the lead byte of "Ã" in UTF-8, so text sent without any encoding fails here
    // too.
    EXPECT_FALSE(sent.contains('\xC3'));   // the Windows-1252 "Ã"
}

// A ready print file (Windows-1252, control codes below 128) reaches the
// printer after the table selection, its letters in that table.
TEST_F(Printer, APrintFileIsSentForTheTableItSelects)
{
    // Written in an inner block so that the file is flushed and closed before the printer reads
    // it.
    const QString file = dir.filePath("Dup.txt");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x1b\x0f" "S\xc3O PAULO \xc1GUA \xd3TICA\r\n\x1b\x12\r\n");
    }
    // There is no Abrir() before this: a ready file is sent in one call, outside the page grid.
    p.enviarArquivo(file, "Dup.txt");
    // The letters change, 0xC3 to 0xC7, 0xC1 to 0xB5 and 0xD3 to 0xE0, while the codes below 128,
    // ESC sequences included, pass through as they are.
    EXPECT_EQ(readAll(out), selecaoTabelaCaracteres() + "\x1b\x0f" "S\xc7O PAULO \xb5GUA \xe0TICA\r\n\x1b\x12\r\n");
    // The file itself stays as it was written.
    EXPECT_EQ(readAll(file), QByteArray("\x1b\x0f" "S\xc3O PAULO \xc1GUA \xd3TICA\r\n\x1b\x12\r\n"));
    // An empty file sends an empty one.
    QFile(file).open(QIODevice::WriteOnly | QIODevice::Truncate);
    p.enviarArquivo(file, "Dup.txt");
    // Not even the table selection is written for an empty file. The next check tells this from a
    // file that was not created.
    EXPECT_EQ(readAll(out), QByteArray());
    EXPECT_TRUE(QFileInfo::exists(out));
}

// A print run shows the set-up dialog once, and a file destination keeps
// every report of the run, the first replacing what an earlier run left.
TEST_F(Printer, APrintRunAsksOnceAndKeepsEveryReportInTheFile)
{
    {
        // Old content that the first report of the run has to replace; closed at the end of the
        // block, before the printer opens the same path.
        QFile old(out);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("de uma impressao anterior");
    }
    int asked = 0;
    // The function stands in for the dialog: true accepts, false cancels, and the counter tells
    // how often it was really asked.
    p.setDialogoSetup([&](TextPrinter&) { ++asked; return true; });
    std::vector<QByteArray> sent;
    {
        // The run lasts as long as this object. Leaving the block ends it, so the reports that
        // belong together must stay inside.
        TextPrinter::Trabalho run(p);
        for (const char* t : {"UM", "DOIS", "TRES"}) {
            p.Abrir();
            p.Imp(1, 1, t);
            // Called for each report, as the calling code would; from the second one on, the run
            // repeats the first answer without asking.
            ASSERT_TRUE(p.Setup());
            p.Fechar();
            ASSERT_TRUE(p.impresso());
            // ultimoEnvio() holds a single send, so each is saved before the next one replaces it.
            sent.push_back(p.ultimoEnvio());
        }
        const QString copies = dir.filePath("copias.txt");
        QFile c(copies);
        ASSERT_TRUE(c.open(QIODevice::WriteOnly));
        c.write("COPIAS\r\n");   // a print file of the system: Windows-1252
        // Closed first, so that the bytes are on disk when the file is sent.
        c.close();
        // A ready file sent during the run is added after the reports instead of replacing them.
        p.enviarArquivo(copies, "copias.txt");
    }
    EXPECT_EQ(asked, 1);
    // The exact sum also shows that the text of the earlier run is gone.
    EXPECT_EQ(readAll(out), sent[0] + sent[1] + sent[2] + selecaoTabelaCaracteres() + "COPIAS\r\n");

    // A new run starts the file again and asks again; a cancel holds for it.
    asked = 0;
    p.setDialogoSetup([&](TextPrinter&) { ++asked; return false; });
    {
        TextPrinter::Trabalho run(p);
        for (int i = 0; i < 2; ++i) {
            p.Abrir();
            p.Imp(1, 1, "X");
            // The second pass gets the same refusal without a new question, and closing a refused
            // report sends nothing.
            EXPECT_FALSE(p.Setup());
            p.Fechar();
            EXPECT_FALSE(p.impresso());
        }
    }
    EXPECT_EQ(asked, 1);
    // Outside a run every report is on its own again.
    p.setDialogoSetup([&](TextPrinter&) { ++asked; return true; });
    p.Abrir();
    p.Imp(1, 1, "SO");
    p.Setup();
    p.Fechar();
    // The file equals the last send alone: with no run object, the report replaces what was there.
    EXPECT_EQ(readAll(out), p.ultimoEnvio());
}

TEST_F(Printer, OverlappingTextIsCutWhereTheNextBeginsAndAtTheEdge)
{
    p.setTamanhoQteColunas(10);
    p.Abrir();
    // Eight characters from column 1 would reach column 8, but the next text begins at column 4,
    // so "abc" is left.
    p.Imp(1, 1, "abcdefgh");
    p.Imp(1, 4, "XY");
    p.ImpF(1, 8, "0123456789", comp17);   // 3 columns of 12 cpi hold 4 characters of 17 cpi
    p.Fechar();
    const QByteArray sent = p.ultimoEnvio();
    // The ESC $ of the next position is part of the search: "abc" followed at once by it proves
    // the cut, where "abc" alone would also match the uncut text.
    EXPECT_TRUE(sent.contains(bytes({27, 36, 0, 0}) + "abc" + bytes({27, 36})));
    EXPECT_TRUE(sent.contains(bytes({27, 36, 15, 0}) + "XY" + bytes({27, 36})));
    // Column 8 lies at 7 * 5 = 35 sixtieths. Columns 8 to 10 are 3/12 inch, and 0.25 * 17 is a
    // little over 4, so four characters fit.
    EXPECT_TRUE(sent.contains(bytes({27, 36, 35, 0, 27, 80, 27, 15}) + "0123" + bytes({18, 27, 77})));
}

TEST_F(Printer, NothingPlacedOrSetupCancelledSendsNothing)
{
    p.Abrir();
    p.Fechar();
    EXPECT_FALSE(p.impresso());
    // Opening and closing do not create the file; it appears when there is something to send.
    EXPECT_FALSE(QFileInfo::exists(out));

    // From here the set-up dialog is answered from a queue. An empty optional stands for the user
    // cancelling it.
    auto script = platform::ui::ScriptedAnswerer::install();
    script->printer(std::nullopt);
    p.Abrir();
    p.Imp(1, 1, "x");
    EXPECT_FALSE(p.Setup());
    p.Fechar();
    EXPECT_FALSE(p.impresso());
    EXPECT_FALSE(QFileInfo::exists(out));
    ASSERT_EQ(script->shown().size(), 1u);
    EXPECT_EQ(script->shown()[0].sort, platform::ui::Shown::Sort::Printer);

    // The choice names no printer, so the report still goes to the file and the number of copies
    // is what changes.
    platform::ui::PrinterChoice c;
    c.copies = 2;
    script->printer(c);
    p.Abrir();
    p.Imp(1, 1, "x");
    EXPECT_TRUE(p.Setup());
    EXPECT_EQ(p.copias(), 2);
    p.Fechar();
    EXPECT_TRUE(p.impresso());
    EXPECT_TRUE(readAll(out).contains("x"));
}

TEST_F(Printer, AbrirDiscardsAReportLeftOpen)
{
    p.Abrir();
    p.Imp(1, 1, "velho");
    // Opening again is no error; it drops the pages of the first report, which were never closed
    // and so never sent.
    p.Abrir();
    p.Imp(1, 1, "novo");
    p.Fechar();
    EXPECT_FALSE(readAll(out).contains("velho"));
    EXPECT_TRUE(readAll(out).contains("novo"));
}

TEST_F(Printer, TextsOutsideThePageAreLeftOut)
{
    p.setTamanhoQteLinhas(3);
    p.Abrir();
    p.Imp(2, 1, "dentro");
    p.Imp(4, 1, "fora");
    p.Fechar();
    EXPECT_TRUE(readAll(out).contains("dentro"));
    EXPECT_FALSE(readAll(out).contains("fora"));
}

// --- routes

TEST_F(Printer, FileWhoseFolderDoesNotExistCannotBeOpened)
{
    p.setDestino(Destino::arquivo(dir.filePath("nao/existe/saida.prn")));
    // A plain try is used because the message is checked, not just the type. FAIL() ends the test
    // if nothing was thrown.
    try {
        p.Abrir();
        FAIL() << "opened";
    } catch (const ImpressoraError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Não foi possível abrir a impressora arquivo " +
                                                          dir.filePath("nao/existe/saida.prn")))
            << e.what();
    }
    // A failed open leaves no half-open report behind, so the destination can be changed and
    // opened again.
    EXPECT_FALSE(p.aberto());
}

TEST_F(Printer, DeviceRoute)
{
    p.setDestino(Destino::dispositivo("/dev/null"));
    p.Abrir();
    p.Imp(1, 1, "x");
    p.Fechar();
    EXPECT_TRUE(p.impresso());

    // A device that takes no bytes: the send fails, naming the device.
    p.setDestino(Destino::dispositivo("/dev/full"));
    // /dev/full opens normally and refuses every write, so this route passes the checks at open
    // and fails when the report is closed.
    p.Abrir();
    p.Imp(1, 1, "x");
    try {
        p.Fechar();
        FAIL() << "sent";
    } catch (const ImpressoraError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Falha ao enviar para a impressora dispositivo /dev/full:"))
            << e.what();
    }
    // It was true after the send to /dev/null, so the failed send has to take it back. The report
    // counts as closed even though closing threw.
    EXPECT_FALSE(p.impresso());
    EXPECT_FALSE(p.aberto());
}

TEST_F(Printer, DevicesThatAreNotDevicesAreRefusedAtOpen)
{
    QFile plain(dir.filePath("comum"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The target is the same device that is accepted above when named directly; here the link
    // itself is the reason for the refusal.
    ASSERT_TRUE(QFile::link("/dev/null", dir.filePath("link")));
    const struct {
        QString path;
        const char* why;
    } cases[] = {{"/dev/nao-existe-lp9", "No such file"},
                 {plain.fileName(), "não é um dispositivo"},
                 {dir.filePath("link"), "link simbólico"},
                 {"dev/null", "absoluto"}};
    // ADD_FAILURE and not FAIL, so that one accepted path does not hide the cases after it.
    for (const auto& c : cases) {
        p.setDestino(Destino::dispositivo(c.path));
        try {
            p.Abrir();
            ADD_FAILURE() << "opened " << c.path.toStdString();
        } catch (const ImpressoraError& e) {
            const QString m = QString::fromUtf8(e.what());
            EXPECT_TRUE(m.startsWith("Não foi possível abrir a impressora dispositivo " + c.path)) << e.what();
            EXPECT_TRUE(m.contains(QString::fromUtf8(c.why))) << e.what();
        }
    }
}

// Puts two fixture programs in the place of lp and lpstat and steers them through environment
// variables. One variable names the file that gets the arguments, one for each line, and another
// the file that gets the bytes sent. Program names and environment outlive a test, so TearDown
// restores the names and clears the forced failure.
class Queue : public Printer {
protected:
    void SetUp() override
    {
        // The base sets the page and a file destination first; the queue set below then replaces
        // that destination.
        Printer::SetUp();
        log = dir.filePath("lp.log");
        copy = dir.filePath("lp.out");
        qputenv("FAKE_LP_LOG", log.toLocal8Bit());
        qputenv("FAKE_LP_OUT", copy.toLocal8Bit());
        qputenv("FAKE_LPSTAT_KNOWN", "Matricial");
        qunsetenv("FAKE_LP_FAIL");
        // TES_FIXTURES has to be a string literal: it is joined to the paths at compile time.
        setProgramasFila(TES_FIXTURES "/printing/fake-lp", TES_FIXTURES "/printing/fake-lpstat");
        p.setDestino(Destino::fila("Matricial"));
        p.setTitulo("Boletos");
    }
    void TearDown() override
    {
        setProgramasFila("lp", "lpstat");
        qunsetenv("FAKE_LP_FAIL");
    }
    QString log, copy;
};

TEST_F(Queue, SendsRawThroughAnArgumentListAndWaits)
{
    p.Abrir();
    p.Imp(1, 1, "x");
    // Set after opening and still in force, because the number of copies is used when the report
    // is sent.
    p.setCopias(3);
    p.Fechar();
    ASSERT_TRUE(p.impresso());
    const QStringList args = QString::fromLocal8Bit(readAll(log)).split('\n', Qt::SkipEmptyParts);
    // Nine fixed arguments and the path of the file to print. The assertion stops the test before
    // args[9] could be out of range.
    ASSERT_EQ(args.size(), 10) << args.join(' ').toStdString();
    // "-o raw" asks for the ESC/P bytes to be passed on unfiltered, and "--" ends the options, so
    // the path after it is taken as a file.
    EXPECT_EQ(args.mid(0, 9), QStringList({"-d", "Matricial", "-o", "raw", "-n", "3", "-t", "Boletos", "--"}));
    EXPECT_TRUE(args[9].startsWith(pastaPrivada() + "/envio-")) << args[9].toStdString();
    EXPECT_EQ(readAll(copy), p.ultimoEnvio());
    EXPECT_FALSE(QFileInfo::exists(args[9]));   // the spool copy is gone once sent
}

TEST_F(Queue, UnknownQueueCannotBeOpenedAndAFailingSendIsReported)
{
    p.setDestino(Destino::fila("Outra"));
    try {
        p.Abrir();
        FAIL() << "opened";
    } catch (const ImpressoraError& e) {
        // The queue is looked up when opening, and the message carries the name of the program
        // that gave the answer.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Não foi possível abrir a impressora fila Outra: lpstat:"))
            << e.what();
    }
    // Names refused at open: empty, beginning with a dash and so readable as an option, holding a
    // space, and holding a slash.
    for (const char* bad : {"", "-x", "com espaço", "a/b"}) {
        p.setDestino(Destino::fila(bad));
        EXPECT_THROW(p.Abrir(), ImpressoraError) << bad;
    }

    p.setDestino(Destino::fila("Matricial"));
    qputenv("FAKE_LP_FAIL", "Unable to send data to printer.");
    // Outside the try on purpose: the queue is known, so opening must succeed and the failure must
    // come from the send in Fechar().
    p.Abrir();
    p.Imp(1, 1, "x");
    try {
        p.Fechar();
        FAIL() << "sent";
    } catch (const ImpressoraError& e) {
        // The whole text is compared: route, queue, program and what the program printed as its
        // error.
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "Falha ao enviar para a impressora fila Matricial: lp: Unable to send data to printer.");
    }
    EXPECT_FALSE(p.impresso());
}

TEST_F(Queue, MissingSendProgramCannotOpen)
{
    // A path in the temporary folder where nothing was created, so the missing program is noticed
    // at open and not after the report was built.
    setProgramasFila(dir.filePath("sem-lp"), "");
    EXPECT_THROW(p.Abrir(), ImpressoraError);
}

TEST_F(Queue, SetupChoosesTheQueue)
{
    qputenv("FAKE_LPSTAT_KNOWN", "Matricial");
    auto script = platform::ui::ScriptedAnswerer::install();
    platform::ui::PrinterChoice c;
    // The report is opened for Matricial and the dialog then moves it to another queue. Laser is
    // not among the names in FAKE_LPSTAT_KNOWN and is accepted all the same.
    c.printerName = "Laser";
    script->printer(c);
    p.Abrir();
    p.Imp(1, 1, "x");
    EXPECT_TRUE(p.Setup());
    p.Fechar();
    const QStringList args = QString::fromLocal8Bit(readAll(log)).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(args.size(), 2);
    EXPECT_EQ(args[1], "Laser");
}

TEST(Destino, FromText)
{
    EXPECT_EQ(Destino::deTexto("fila:Matricial"), Destino::fila("Matricial"));
    EXPECT_EQ(Destino::deTexto("dispositivo:/dev/usb/lp0"), Destino::dispositivo("/dev/usb/lp0"));
    // The first colon separates kind and name; later ones belong to the name, so this path keeps
    // its own.
    EXPECT_EQ(Destino::deTexto("arquivo:/tmp/a:b.prn"), Destino::arquivo("/tmp/a:b.prn"));
    // In order: empty text, a kind without a name, an unknown kind, and a path without a kind.
    for (const char* bad : {"", "fila:", "impressora:x", "/dev/lp0"}) EXPECT_THROW(Destino::deTexto(bad), std::invalid_argument) << bad;
}

TEST(PastaPrivada, BelongsToTheUserAlone)
{
    const QString p = pastaPrivada();
    struct stat st {};
    // lstat does not follow links, so a symbolic link to a folder would fail the S_ISDIR check.
    ASSERT_EQ(::lstat(QFile::encodeName(p).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask drops the file type bits and leaves the permissions: everything for the owner,
    // nothing for group and others.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
}

}  // namespace
