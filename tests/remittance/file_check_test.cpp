// The remittance file check: one table of files, each with the messages it
// must give, for every bank and layout the check knows.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "remittance/core/file_check.h"
#include "remittance/core/output.h"

using namespace remittance;
using K = CheckFault::Key;

namespace {

// A line of `len` characters: `head` at position 1, then blanks, with the
// given texts placed at their positions.
QString line(int len, const QString& head, std::initializer_list<std::pair<int, QString>> at = {})
{
    QString s = head + QString(std::max<qsizetype>(0, len - head.size()), u' ');
    s.truncate(len);
    for (const auto& [pos, text] : at) s.replace(pos - 1, text.size(), text);
    return s;
}

// CNAB 240 record of a bank: bank code at 1-3, record type at 8.
QString cnab(int bank, char type, int len = 240)
{
    return line(len, QStringLiteral("%1").arg(bank, 3, 10, QChar(u'0')) + QStringLiteral("0001") + QChar(type));
}

// A good CNAB 240 file of n detail lines: file header, lot header, details,
// lot trailer, file trailer.
QStringList cnabFile(int bank, int details)
{
    QStringList l{cnab(bank, '0'), cnab(bank, '1')};
    for (int i = 0; i < details; ++i) l << cnab(bank, '3');
    l << cnab(bank, '5') << cnab(bank, '9');
    return l;
}

CheckCounters countersFor(int details)
{
    CheckCounters c;
    c.header_trailler = 4;
    c.qtde_linhas = 4 + details;
    c.qtde_titulos = details;
    return c;
}

// 500 / 320 layouts: record type at 1, a line count at the end.
QString fixed(int len, char type, int count)
{
    return line(len, QString(QChar(type)), {{len - 5, QStringLiteral("%1").arg(count, 6, 10, QChar(u'0'))}});
}

struct Case {
    const char* name;
    int bank;
    const char* layout;
    QStringList lines;
    CheckCounters counters;
    std::vector<K> expected;
    int lengthLine = 0;    // the line the length message names
    int trailerLine = 0;   // the line the trailer message names
};

std::vector<Case> cases()
{
    std::vector<Case> v;
    // Bank 341: a good file, then one fault of each kind.
    v.push_back({"itau ok", 341, "CNAB 240", cnabFile(341, 2), countersFor(2), {}});
    {
        QStringList l = cnabFile(341, 2);   // 6 lines, line 4 one short
        l[3].chop(1);
        v.push_back({"itau short line 4", 341, "CNAB 240", l, countersFor(2), {K::Length}, 4});
    }
    {
        QStringList l = cnabFile(341, 2);   // a record longer than its layout is as wrong as a short one
        l[2] += u' ';
        v.push_back({"itau long line 3", 341, "CNAB 240", l, countersFor(2), {K::Length}, 3});
    }
    {
        QStringList l = cnabFile(341, 2);
        l[1] = cnab(341, '0');
        v.push_back({"itau second line not lot header ends the check", 341, "CNAB 240", l, {1, 0, 5, 1, 2},
                     {K::HeaderLot}});
    }
    {
        QStringList l = cnabFile(341, 2);
        l[0] = cnab(1, '0');
        v.push_back({"itau header of another bank", 341, "CNAB 240", l, countersFor(2), {K::HeaderFile}});
    }
    {
        CheckCounters c = countersFor(2);
        c.qtde_titulos = 3;
        v.push_back({"itau count", 341, "CNAB 240", cnabFile(341, 2), c, {K::Count1}});
    }
    {
        CheckCounters c = countersFor(2);
        c.valor_pagar = 100.02;
        c.total_pagamento = 100.01;
        v.push_back({"itau total", 341, "CNAB 240", cnabFile(341, 2), c, {K::Total}});
        c.valor_pagar = 100.004;
        c.total_pagamento = 100.001;
        v.push_back({"itau total equal at two decimals", 341, "CNAB 240", cnabFile(341, 2), c, {}});
    }
    {
        QStringList l = cnabFile(341, 2);
        l[3].chop(1);
        l.last() = cnab(341, '5');
        CheckCounters c = countersFor(2);
        c.qtde_titulos = 1;
        c.valor_pagar = 1;
        v.push_back({"itau every message after the length one", 341, "CNAB 240", l, c,
                     {K::Length, K::Trailer, K::Count1, K::Total}, 4, 6});
    }
    // Bank 237 CNAB 240: 7 lines whose last has 5 at position 8.
    {
        QStringList l = cnabFile(237, 3);
        l.last() = cnab(237, '5');
        v.push_back({"bradesco 240 trailer", 237, "CNAB 240", l, countersFor(3), {K::Trailer}, 0, 7});
    }
    // Bank 237 CNAB 500.
    {
        QStringList l{fixed(500, '0', 1), fixed(500, '1', 2), fixed(500, '1', 3), fixed(500, '1', 4), fixed(500, '9', 4)};
        CheckCounters c;
        c.qtde_titulos = 3;
        v.push_back({"bradesco 500 missing lines", 237, "CNAB 500", l, c, {K::Lines}});
        l.last() = fixed(500, '9', 5);
        v.push_back({"bradesco 500 ok", 237, "CNAB 500", l, c, {}});
        c.qtde_titulos = 2;
        v.push_back({"bradesco 500 count", 237, "CNAB 500", l, c, {K::Count1}});
        QStringList bad = l;
        bad.last() = fixed(500, '1', 5);
        c.qtde_titulos = 3;
        v.push_back({"bradesco 500 no trailer", 237, "CNAB 500", bad, c, {K::Final}});
        bad = l;
        bad[0] = fixed(500, '0', 2);
        v.push_back({"bradesco 500 header", 237, "CNAB 500", bad, c, {K::HeaderFile}});
        bad = l;
        bad[2] += u' ';
        v.push_back({"bradesco 500 long line 3", 237, "CNAB 500", bad, c, {K::Length}, 3});
    }
    // Bank 237 with a layout it has no row for: only the length (400) and the total.
    v.push_back({"bradesco 400 any content", 237, "CNAB 400", {line(400, "X"), line(400, "Y")}, {}, {}});
    // Bank 1: only the two header lines -> no trailer.
    v.push_back({"brasil only headers", 1, "CNAB 240", {cnab(1, '0'), cnab(1, '1')}, {2, 2, 0, 0, 0}, {K::Final}});
    {
        CheckCounters c = countersFor(1);
        c.qtde_titulos = 0;
        v.push_back({"brasil count", 1, "CNAB 240", cnabFile(1, 1), c, {K::Count2}});
    }
    // Bank 399: trailer message F.
    {
        QStringList l = cnabFile(399, 1);
        l.last() = cnab(399, '5');
        v.push_back({"hsbc trailer", 399, "CNAB 240", l, countersFor(1), {K::Final}});
    }
    v.push_back({"real ok", 356, "CNAB 240", cnabFile(356, 1), countersFor(1), {}});
    // Bank 409 (320 characters).
    {
        QStringList l{fixed(320, '0', 1), fixed(320, '1', 2), fixed(320, '9', 3)};
        CheckCounters c;
        c.qtde_linhas = 1;
        c.header_trailler = 2;
        c.qtde_titulos = 3;
        v.push_back({"unibanco ok", 409, "CNAB 320", l, c, {}});
        QStringList bad = l;
        bad[0] = fixed(320, '1', 1);
        v.push_back({"unibanco header", 409, "CNAB 320", bad, c, {K::Header1}});
        bad = l;
        bad.last() = fixed(320, '1', 3);
        v.push_back({"unibanco trailer", 409, "CNAB 320", bad, c, {K::Trailer}, 0, 3});
        bad = l;
        bad.last() = fixed(320, '9', 2);
        v.push_back({"unibanco lines", 409, "CNAB 320", bad, c, {K::Lines}});
        CheckCounters wrong = c;
        wrong.qtde_titulos = 2;
        v.push_back({"unibanco count", 409, "CNAB 320", l, wrong, {K::Count1}});
        bad = l;
        bad[1] += u' ';
        v.push_back({"unibanco long line 2", 409, "CNAB 320", bad, c, {K::Length}, 2});
    }
    // Bank 745 (Citibank PAY and TRL lines).
    {
        QStringList l{line(600, "PAY"), line(600, "PAY"), line(600, "PAY"), line(100, "TRL", {{4, "000000000000003"}})};
        v.push_back({"citibank ok", 745, "", l, {}, {}});
        QStringList bad = l;
        bad.last() = line(100, "TRL", {{4, "000000000000002"}});
        v.push_back({"citibank lines", 745, "", bad, {}, {K::Lines}});
        bad = l;
        bad.removeLast();
        v.push_back({"citibank no TRL", 745, "", bad, {}, {K::Trailer}, 0, 3});
        bad = l;
        bad[1] = line(599, "PAY");
        v.push_back({"citibank PAY length", 745, "", bad, {}, {K::Length}, 2});
        bad = l;
        bad[2] = line(601, "PAY");
        v.push_back({"citibank PAY too long", 745, "", bad, {}, {K::Length}, 3});
        bad = l;
        bad.last() = line(101, "TRL", {{4, "000000000000003"}});
        v.push_back({"citibank TRL too long", 745, "", bad, {}, {K::Length}, 4});
        bad = l;
        bad[1] = line(37, "XYZ");   // other lines are not tested for length
        v.push_back({"citibank other line", 745, "", bad, {}, {}});
    }
    // Banks with no header, trailer or count test: the length and the total only.
    v.push_back({"santander any content", 33, "CNAB 240", {line(240, "X"), line(240, "Y")}, {}, {}});
    v.push_back({"sicoob short", 756, "CNAB 240", {line(240, "X"), line(239, "Y")}, {}, {K::Length}, 2});
    {
        CheckCounters c;
        c.valor_pagar = 1;
        v.push_back({"sicoob total", 756, "CNAB 240", {line(240, "X")}, c, {K::Total}});
    }
    v.push_back({"other bank cnab 240", 999, "CNAB 240", {line(240, "X")}, {}, {}});
    v.push_back({"other bank cnab 600", 999, "CNAB 600", {line(600, "X")}, {}, {}});
    v.push_back({"other bank cnab 400 long", 999, "CNAB 400", {line(400, "X"), line(401, "Y")}, {}, {K::Length}, 2});
    // A bank outside the table whose register has no layout: line 1 fails.
    v.push_back({"other bank no layout", 999, "", {line(240, "X"), line(240, "Y")}, {}, {K::Length}, 1});
    return v;
}

QString expectedText(K k, const Case& c)
{
    switch (k) {
    case K::Length:
        return QString::fromUtf8("Arquivo com erro na linha %1 (Tamanho inválido).\rTente gerá-lo novamente!").arg(c.lengthLine);
    case K::HeaderFile: return QString::fromUtf8("Problemas com o Header do arquivo, tente gerá-lo novamente!");
    case K::HeaderLot: return QString::fromUtf8("Problemas com o Header do Lote, tente gerá-lo novamente!");
    case K::Header1: return QString::fromUtf8("Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!");
    case K::Final:
        return QString::fromUtf8("Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!");
    case K::Trailer:
        return QString::fromUtf8("Problemas com o registro Trailler(linha %1)! Tente gerá-lo novamente!").arg(c.trailerLine);
    case K::Lines: return QString::fromUtf8("Faltando linhas no arquivo, tente gerá-lo novamente!");
    case K::Count1:
        return QString::fromUtf8("A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!");
    case K::Count2:
        return QString::fromUtf8(
            "A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!");
    case K::Total:
        return QString::fromUtf8("O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");
    }
    return {};
}

}  // namespace

class FileCheck : public ::testing::TestWithParam<Case> {};

TEST_P(FileCheck, Messages)
{
    const Case& c = GetParam();
    const auto faults = checkRemittance(c.lines, c.bank, QString::fromUtf8(c.layout), c.counters);
    ASSERT_EQ(faults.size(), c.expected.size());
    for (size_t i = 0; i < faults.size(); ++i) {
        EXPECT_EQ(faults[i].key, c.expected[i]) << i;
        EXPECT_EQ(faults[i].text, expectedText(c.expected[i], c)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FileCheck, ::testing::ValuesIn(cases()), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(FileCheckConversion, ATestedFieldThatIsNotANumberEndsTheCheck)
{
    // A detail line with a blank record type among the lines the trailer
    // test reads.
    QStringList l = cnabFile(341, 2);
    l[2][7] = u' ';
    EXPECT_THROW(checkRemittance(l, 341, "CNAB 240", countersFor(2)), ConversionError);
    // A one-line file has no second header line to read.
    EXPECT_THROW(checkRemittance({cnab(341, '0')}, 341, "CNAB 240", {}), ConversionError);
}

TEST(FileCheckConversion, WholeNumbers)
{
    EXPECT_EQ(wholeNumber("009"), 9);
    EXPECT_EQ(wholeNumber("  12"), 12);
    EXPECT_EQ(wholeNumber("-3"), -3);
    for (const char* bad : {"", " ", "1 ", "$1F", "1.0", "x"}) EXPECT_THROW(wholeNumber(bad), ConversionError) << bad;
}

TEST(FileCheckFile, ReadsTheBytesWithAnyLineEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("PG010100.REM");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A lone CR inside a record splits it: the check sees two short lines.
    QByteArray a = cnab(756, '0').toLatin1();
    a.insert(100, '\r');
    f.write(a + "\r\n");
    f.write(cnab(756, '9').toLatin1() + "\n");
    f.close();
    auto faults = checkRemittanceFile(path, 756, "CNAB 240", {});
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].key, K::Length);
    EXPECT_THROW(checkRemittanceFile(dir.filePath("missing.REM"), 756, "CNAB 240", {}), FileError);
}

TEST(FileCheckFile, ALineEndAcrossTheReadBlocksIsOneLineEnd)
{
    // The file is read in blocks of 64 KiB: 45 lines ended by LF, then lines
    // ended by CR LF, put the CR of line 271 on the block's last byte and its
    // LF on the next block's first; ended by a lone CR, the next line starts
    // the next block. Either way the check sees the lines the whole file
    // holds, and a good file passes.
    const QStringList lines = cnabFile(756, 400);
    for (const char* end : {"\r\n", "\r"}) {
        QByteArray bytes;
        for (int i = 0; i < lines.size(); ++i) bytes += lines[i].toLatin1() + (i < 45 ? "\n" : i == 270 ? end : "\r\n");
        ASSERT_EQ(bytes.at(65535), '\r');
        QTemporaryDir dir;
        const QString path = dir.filePath("PG010100.REM");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        const auto fromFile = checkRemittanceFile(path, 756, "CNAB 240", countersFor(400));
        EXPECT_TRUE(fromFile.empty()) << end << ": " << (fromFile.empty() ? std::string() : fromFile[0].text.toStdString());
        EXPECT_EQ(fromFile.size(), checkRemittance(lines, 756, "CNAB 240", countersFor(400)).size());
    }
    // A short line right after the block's end is the one reported.
    QByteArray bytes;
    for (int i = 0; i < lines.size(); ++i) bytes += (i == 271 ? lines[i].left(200) : lines[i]).toLatin1() + (i < 45 ? "\n" : "\r\n");
    QTemporaryDir dir;
    const QString path = dir.filePath("PG010100.REM");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    const auto faults = checkRemittanceFile(path, 756, "CNAB 240", countersFor(400));
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults[0].key, K::Length);
    EXPECT_TRUE(faults[0].text.contains(QStringLiteral("linha 272"))) << faults[0].text.toStdString();
}
