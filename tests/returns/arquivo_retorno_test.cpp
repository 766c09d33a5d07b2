// Reading a return file: line ends of every kind, bytes that are not text,
// files that are missing or empty. Every message names the file, and the
// line when there is one.
#include <gtest/gtest.h>

#include "returns/arquivo_retorno.h"
#include "returns/support/memoria.h"

using namespace returns;

namespace {

// Reads to the end and collects the decoded lines. It takes the reader as an rvalue because
// reading uses it up; the raw bytes that proxima() also fills are not needed here.
QStringList linhas(ArquivoRetorno&& a)
{
    QStringList out;
    QString linha;
    QByteArray bytes;
    while (a.proxima(linha, bytes)) out << linha;
    return out;
}

// Turns the outcome into text that can be compared. Only ErroRetorno is caught, so any other
// exception still fails the test.
std::string mensagem(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const ErroRetorno& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace

TEST(ArquivoRetorno, EveryLineEndSplitsWithoutAddingACharacter)
{
    // A line end closes a line and does not open another, so a final one adds no empty entry, and
    // a last line without one still counts. Empty lines in the middle are kept.
    const struct {
        QByteArray in;
        QStringList out;
    } casos[] = {
        {"ab\r\ncd\r\n", {"ab", "cd"}},
        {"ab\ncd\n", {"ab", "cd"}},
        {"ab\rcd\r", {"ab", "cd"}},
        {"ab\r\ncd", {"ab", "cd"}},
        {"ab\n\ncd", {"ab", "", "cd"}},
        {"ab\r\n\x1a", {"ab"}},   // the old end-of-file mark
    };
    for (const auto& c : casos) EXPECT_EQ(linhas(ArquivoRetorno::deBytes(c.in, "x.ret")), c.out) << c.in.toStdString();
    // The same through a file on disk, read in blocks: a line end that falls
    // across two blocks still ends one line.
    teste::Pasta pasta;
    QByteArray grande;
    // Lines take 240 or 241 bytes in turn, so line ends keep shifting against any fixed block
    // size. The letter changes from line to line, so a lost or joined line shows up.
    for (int i = 0; i < 3000; ++i) grande += QByteArray(239, 'a' + i % 26) + (i % 2 ? "\r\n" : "\n");
    QStringList esperado;
    for (int i = 0; i < 3000; ++i) esperado << QString(239, QChar('a' + i % 26));
    EXPECT_EQ(linhas(ArquivoRetorno::abrir(pasta.arquivo("grande.ret", grande))), esperado);
}

TEST(ArquivoRetorno, Windows1252Text)
{
    // The literal is split after \xda because C and A are hex digits too and would be read as part
    // of the escape. Byte 0x80 is the euro sign in Windows-1252 but not in Latin-1.
    const QStringList l = linhas(ArquivoRetorno::deBytes(QByteArray("JO\xc3O A\xc7\xda" "CAR \x80\r\n"), "x.ret"));
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0], QStringLiteral("JO\u00c3O A\u00c7\u00daCAR \u20ac"));
    EXPECT_EQ(l[0].size(), 13);   // one byte, one character
}

TEST(ArquivoRetorno, BytesThatAreNotTextAreRefusedNamingLineAndColumn)
{
    // Lines and columns count from 1, and empty lines are counted. The length 9 is given because
    // the text would otherwise end at its zero byte. A single 0x1A closing the file is accepted
    // above, but two of them are not.
    const struct {
        QByteArray in;
        const char* msg;
    } casos[] = {
        {QByteArray("linha um\r\nli\x81nha dois\r\n"),
         "Arquivo retorno \"r.ret\", linha 2: coluna 3: o byte 0x81 não é texto Windows-1252; o arquivo não é um arquivo retorno em texto."},
        {QByteArray("a\tb\n"), "Arquivo retorno \"r.ret\", linha 1: coluna 2: o byte 0x09 não é texto Windows-1252; o arquivo não é um arquivo retorno em texto."},
        {QByteArray("abc\n\n\nx\0y", 9), "Arquivo retorno \"r.ret\", linha 4: coluna 2: o byte 0x00 não é texto Windows-1252; o arquivo não é um arquivo retorno em texto."},
        {QByteArray("\x1a\x1a"), "Arquivo retorno \"r.ret\", linha 1: coluna 1: o byte 0x1A não é texto Windows-1252; o arquivo não é um arquivo retorno em texto."},
    };
    for (const auto& c : casos) EXPECT_EQ(mensagem([&] { linhas(ArquivoRetorno::deBytes(c.in, "r.ret")); }), c.msg);
}

TEST(ArquivoRetorno, MissingEmptyOrNoFile)
{
    teste::Pasta pasta;
    const QString vazio = pasta.arquivo("vazio.ret", "");
    EXPECT_EQ(mensagem([&] { ArquivoRetorno::abrir(vazio); }), "Arquivo retorno \"" + vazio.toStdString() + "\": o arquivo está vazio.");
    const QString falta = pasta.caminho("nao_existe.ret");
    EXPECT_EQ(mensagem([&] { ArquivoRetorno::abrir(falta); }), "Arquivo retorno \"" + falta.toStdString() + "\": o arquivo não existe.");
    // An empty name gives the path of the folder itself.
    EXPECT_NE(mensagem([&] { ArquivoRetorno::abrir(pasta.caminho("")); }).find("o caminho é uma pasta"), std::string::npos);
    // A path of blanks counts as no path, so this message has no file name to quote.
    EXPECT_EQ(mensagem([&] { ArquivoRetorno::abrir("  "); }), "Arquivo retorno não informado.");
}
