// A return file is checked before any row is written: each kind of bad file
// is refused with a message naming the file, the line and what is wrong,
// with nothing looked up, no row and b_processa disabled. The check reads
// the file as a stream, so neither a huge file nor a device can exhaust
// memory or block the read.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/ui/guard.h"
#include "platform/ui/scripted.h"
#include "returns/bradesco.h"
#include "returns/cnab240.h"
#include "returns/safra.h"
#include "returns/support/cnab240_linhas.h"
#include "returns/support/memoria.h"
#include "returns/unibanco.h"

using namespace returns;

namespace {

using Corpo = std::function<void(Leitura&)>;

// Binds the generic profile, as `lerCnab240` takes a second argument that a `Corpo` has no place
// for.
const Corpo generico = [](Leitura& l) { lerCnab240(l, perfilCnab240Generico()); };

// Builds a line of blanks with texts laid at 1-based positions. A text replaces as many characters
// as it has, so {395, "000003"} fills 395-400. It must end within the width: one that runs past it
// makes the line longer instead of being cut.
QString fixo(int largura, std::initializer_list<std::pair<int, QString>> campos)
{
    QString s(largura, u' ');
    for (const auto& [pos, v] : campos) s.replace(pos - 1, v.size(), v);
    return s;
}

// One byte per character, so an accented name keeps its line at its width. The UTF-8 case below
// cannot use this helper for that reason.
QByteArray bytes(const QStringList& linhas, const char* fim = "\r\n")
{
    QByteArray out;
    for (const QString& l : linhas) out += l.toLatin1() + fim;
    return out;
}

// The highest resident memory of the whole process so far, in KB on Linux. It never goes down, so
// a difference of two readings shows growth beyond the earlier peak, not what is in use now.
long picoKb()
{
    struct rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

// Drives a chosen reader over a file and turns its end into a text the tests compare. The form and
// the lookup log live as long as one test, so a test that reads several files must clear the log
// itself before each read.
class VerificacaoArquivo : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 1; i <= 20; ++i) consulta.titulos[i] = {9000.0 + i, 500.0 + i, {}};
        // The files of `bom` are of bank 001, so the chosen bank agrees with them unless a test
        // changes one side.
        form.banco = "1";
    }

    // A good bank-001 return: two payments, one lot.
    static QStringList bom()
    {
        cnab240::PagamentoA p1;
        p1.chave = "1";
        p1.centavos = 150075;
        p1.nome = QStringLiteral("JOÃO DA CONCEIÇÃO");
        cnab240::PagamentoA p2 = p1;
        p2.chave = "2";
        p2.sequencia = 3;
        QStringList l{cnab240::headerArquivo(1), cnab240::headerLote(1, 1, "03"), cnab240::segmentoA(p1), cnab240::segmentoB(p1),
                      cnab240::segmentoA(p2), cnab240::trailerLote(1, 1, 0), cnab240::trailerArquivo(1, 1, 0)};
        return cnab240::valido(l);
    }

    // Runs the reader over the file at the path; "" when it ran to its end,
    // "(silent)" on the silent stop, else the error text.
    std::string lerCaminho(const QString& caminho, const Corpo& corpo = generico)
    {
        form.caminho = caminho;
        // Set again before each read, so that a false found afterwards comes from this read.
        form.processa = true;
        try {
            // Goes through the pointer, not `consulta` directly, so a test can put its own lookups
            // in place.
            executar(form, *usada, corpo);
        } catch (const ErroRetorno& e) {
            return e.what();
        } catch (const LeituraInterrompida&) {
            return "(silent)";
        }
        return {};
    }
    std::string ler(const QByteArray& conteudo, const Corpo& corpo = generico)
    {
        return lerCaminho(pasta.arquivo("retorno.ret", conteudo), corpo);
    }

    // The refusal is whole: no lookup made, no row, nothing to process.
    void recusadoSemEfeito(const std::string& caso)
    {
        EXPECT_TRUE(form.linhas.empty()) << caso;
        // Looks at the log of `consulta`, which says nothing once `usada` points elsewhere.
        EXPECT_TRUE(consulta.chamadas.empty()) << caso << ": nothing is looked up in a refused file";
        EXPECT_FALSE(form.processa) << caso;
    }

    teste::Pasta pasta;
    teste::FormularioMemoria form;
    teste::ConsultaMemoria consulta;
    returns::ConsultaRetorno* usada = &consulta;
    platform::ui::ScriptedAnswerer::Handle script = platform::ui::ScriptedAnswerer::install();
};

}  // namespace

TEST_F(VerificacaoArquivo, AGoodFileIsRead)
{
    ASSERT_EQ(ler(bytes(bom())), "");
    ASSERT_EQ(form.linhas.size(), 2u);
    EXPECT_DOUBLE_EQ(form.linhas[0].numero(Coluna::VALOR_PAGAMENTO), 1500.75);
    EXPECT_EQ(form.linhas[0].texto(Coluna::SITUACAO), "OK");
    // The accented letters must come back from single bytes as they were written.
    EXPECT_EQ(form.linhas[0].texto(Coluna::FORNECEDOR), QStringLiteral("JOÃO DA CONCEIÇÃO"));
    EXPECT_TRUE(form.processa);
    // A good file is read without a message to the user.
    EXPECT_TRUE(script->shown().empty());
}

TEST_F(VerificacaoArquivo, EachKindOfBadFileIsRefusedNamingFileLineAndFault)
{
    const QStringList b = bom();
    // Saved again as UTF-8: the accented name takes more bytes, so read by
    // position the amount would come out as R$ 320.240.000.000,00.
    QByteArray utf8;
    for (const QString& l : b) utf8 += l.toUtf8() + "\r\n";
    QByteArray bom8 = "\xEF\xBB\xBF" + bytes(b);   // a UTF-8 mark before the header

    QStringList semTrailers = b.mid(0, 5);
    QStringList semTrailerArquivo = b.mid(0, 6);
    QStringList outroBanco = b;
    // Changed on all lines, so the file agrees with itself and disagrees with the chosen bank.
    // `linhaDeOutroBanco` changes a single line and must be caught against the header instead.
    for (QString& l : outroBanco) l.replace(0, 3, "237");
    QStringList naoRetorno = b;
    // Index 142 is position 143. "3" is neither a return ("2") nor a remittance ("1"), which has a
    // message of its own in a later test.
    naoRetorno[0].replace(142, 1, "3");
    QStringList contaLote = b;
    contaLote[5].replace(17, 6, "000009");
    QStringList contaArquivo = b;
    contaArquivo[6].replace(23, 6, "000099");
    QStringList lotes = b;
    // The same positions 18-23 hold the number of lots in the file trailer; the record count
    // stands at 24-29.
    lotes[6].replace(17, 6, "000002");
    QStringList depois = b;
    depois << b[4];
    QStringList linhaDeOutroBanco = b;
    linhaDeOutroBanco[4].replace(0, 3, "033");
    QStringList vaziaNoMeio = b;
    vaziaNoMeio.insert(3, QString());
    QStringList tipoEstranho = b;
    tipoEstranho[3].replace(7, 1, "7");
    // Header, detail and trailer of 400 bytes, with the trailer numbered 3 as the Safra reader
    // wants, so the length is what gives it away here.
    QStringList safra = {fixo(400, {{1, "0"}, {2, "2"}, {77, "422"}}), fixo(400, {{1, "1"}}), fixo(400, {{1, "9"}, {395, "000003"}})};

    // Expected texts are fragments. Those that begin with a closing quote must follow the file
    // name directly, which proves that no line number is put before them. The file without line
    // breaks is one run of 7 x 240 = 1680 bytes, given up at 480. The line of three blanks counts
    // as 3 bytes, so its CR LF is not part of the length.
    const struct {
        const char* caso;
        QByteArray conteudo;
        const char* esperado;
    } casos[] = {
        {"UTF-8", utf8, "linha 3: a linha tem 243 bytes e as linhas do leiaute CNAB 240 têm 240; o arquivo foi gravado novamente como UTF-8"},
        {"UTF-8 mark", bom8, "linha 1: a linha tem 243 bytes e as linhas do leiaute CNAB 240 têm 240; o arquivo foi gravado novamente como UTF-8"},
        {"no trailers", bytes(semTrailers), "\": o arquivo termina na linha 5 com o lote \"0001\" aberto na linha 2 sem trailer de lote (registro 5) nem trailer de arquivo (registro 9); o arquivo está truncado."},
        {"no file trailer", bytes(semTrailerArquivo), "\": o arquivo termina na linha 6 sem o trailer de arquivo (registro 9); o arquivo está truncado."},
        {"another bank", bytes(outroBanco), "linha 1: o cabeçalho é do banco \"237\" (posições 1-3) e o banco escolhido é 1; escolha o banco do arquivo."},
        {"not a return", bytes(naoRetorno), "linha 1: o cabeçalho não marca um arquivo retorno (código \"3\" na posição 143; um retorno traz \"2\")."},
        {"lot count", bytes(contaLote), "linha 6: o trailer do lote \"0001\" declara 9 registros (posições 18-23) e o lote tem 5 (linhas 2 a 6)"},
        {"record count", bytes(contaArquivo), "linha 7: o trailer de arquivo declara 99 registros (posições 24-29) e o arquivo tem 7"},
        {"lot total", bytes(lotes), "linha 7: o trailer de arquivo declara 2 lotes (posições 18-23) e o arquivo tem 1"},
        {"after the trailer", bytes(depois), "linha 8: há linhas depois do trailer de arquivo da linha 7."},
        {"a line of another bank", bytes(linhaDeOutroBanco), "linha 5: o código do banco (posições 1-3) é \"033\" e o do cabeçalho é \"001\""},
        {"an empty line", bytes(vaziaNoMeio), "linha 4: a linha está vazia e as linhas do leiaute CNAB 240 têm 240 bytes"},
        {"a record type", bytes(tipoEstranho), "linha 4: tipo de registro \"7\" na posição 8 não existe no leiaute CNAB 240."},
        {"no line breaks", b.join(QString()).toLatin1(), "linha 1: a linha passa de 480 bytes sem uma quebra de linha"},
        {"another layout", bytes(safra), "linha 1: a linha tem 400 bytes e as linhas do leiaute CNAB 240 têm 240; o arquivo não é deste leiaute ou está truncado."},
        {"blanks", "   \r\n\r\n  \n", "linha 1: a linha tem 3 bytes e as linhas do leiaute CNAB 240 têm 240"},
        {"line breaks", "\r\n\r\n", "linha 1: a linha está vazia"},
    };
    for (const auto& c : casos) {
        // The log is shared by the cases, and a lookup left from one would be blamed on the next.
        consulta.chamadas.clear();
        const std::string erro = ler(c.conteudo);
        // A match at index 0 means the text starts with the file's path.
        EXPECT_EQ(erro.rfind("Arquivo retorno \"" + form.caminho.toStdString() + "\"", 0), 0u) << c.caso << ": " << erro;
        EXPECT_NE(erro.find(c.esperado), std::string::npos) << c.caso << ": " << erro;
        recusadoSemEfeito(c.caso);
    }
}

TEST_F(VerificacaoArquivo, EachLayoutChecksItsOwnHeaderAndTrailer)
{
    // Details with just the fields these cases need. The good cases check that the read ends
    // without error, not which rows it posts.
    const QString b500 = fixo(500, {{1, "1"}, {120, "D99"}, {264, "01"}, {266, "00000000"}});
    const QString s400 = fixo(400, {{1, "1"}, {38, "D"}, {39, "000000000000000000000001"}, {108, "C"}});
    const QString u500 = fixo(500, {{1, "2"}, {65, "5"}});
    // Each layout closes its file in its own way. Bradesco's trailer declares the number of lines
    // at 2-7, header and trailer included, so three lines need "000003". Safra's carries its own
    // line number at 395-400. Unibanco's is checked just for being there, but its header sets the
    // length: 520 is good when all lines have it, a 500-byte line after a 520-byte header is
    // refused, and so is a header of 499.
    const struct {
        const char* caso;
        Corpo corpo;
        QStringList linhas;
        const char* esperado;   // "" when the file is good
    } casos[] = {
        {"Bradesco good", lerBradesco, {fixo(500, {{1, "0"}, {68, "2"}, {106, "1"}}), b500, fixo(500, {{1, "9"}, {2, "000003"}})}, ""},
        {"Bradesco count", lerBradesco, {fixo(500, {{1, "0"}, {68, "2"}, {106, "1"}}), b500, fixo(500, {{1, "9"}, {2, "000004"}})},
         "linha 3: o trailer declara 4 linhas (posições 2-7) e o arquivo tem 3"},
        {"Bradesco truncated", lerBradesco, {fixo(500, {{1, "0"}, {68, "2"}, {106, "1"}}), b500},
         "o arquivo termina na linha 2 sem o trailer de arquivo (registro 9)"},
        {"Bradesco header", lerBradesco, {b500, b500, fixo(500, {{1, "9"}, {2, "000003"}})},
         "linha 1: a primeira linha não é um cabeçalho de arquivo Bradesco de 500 posições"},
        {"Bradesco given CNAB 240", lerBradesco, bom(), "linha 1: a linha tem 240 bytes e as linhas do leiaute Bradesco de 500 posições têm 500"},
        {"Safra good", lerSafra, {fixo(400, {{1, "0"}, {2, "2"}, {77, "422"}}), s400, fixo(400, {{1, "9"}, {395, "000003"}})}, ""},
        {"Safra bank", lerSafra, {fixo(400, {{1, "0"}, {2, "2"}, {77, "341"}}), s400, fixo(400, {{1, "9"}, {395, "000003"}})},
         "linha 1: o cabeçalho é do banco \"341\" (posições 77-79) e o banco escolhido é 422"},
        {"Safra kind", lerSafra, {fixo(400, {{1, "0"}, {2, "X"}, {77, "422"}}), s400, fixo(400, {{1, "9"}, {395, "000003"}})},
         "linha 1: o cabeçalho não marca um arquivo retorno (código \"X\" na posição 2"},
        {"Safra count", lerSafra, {fixo(400, {{1, "0"}, {2, "2"}, {77, "422"}}), s400, fixo(400, {{1, "9"}, {395, "000002"}})},
         "linha 3: o trailer tem o número de linha 2 (posições 395-400) e é a linha 3 do arquivo"},
        {"Unibanco good", lerUnibanco, {fixo(520, {{1, "0"}}), fixo(520, {{1, "2"}, {65, "5"}}), fixo(520, {{1, "9"}})}, ""},
        {"Unibanco length", lerUnibanco, {fixo(520, {{1, "0"}}), u500, fixo(520, {{1, "9"}})},
         "linha 2: a linha tem 500 bytes e as linhas do leiaute Unibanco têm 520 (as do cabeçalho)"},
        {"Unibanco trailer", lerUnibanco, {fixo(500, {{1, "0"}}), u500}, "o arquivo termina na linha 2 sem o trailer de arquivo (registro 9)"},
        {"Unibanco short", lerUnibanco, {fixo(499, {{1, "0"}}), u500}, "linha 1: a linha tem 499 bytes e as linhas do leiaute Unibanco têm 500"},
    };
    for (const auto& c : casos) {
        // With no bank chosen the reader uses its own, as the Safra case shows by naming 422. The
        // "1" of `SetUp` would clash with that header.
        form.banco.clear();
        consulta.chamadas.clear();
        const std::string erro = ler(bytes(c.linhas), c.corpo);
        // An empty expected text marks a good file, which may look items up, so the checks for a
        // refusal are skipped.
        if (*c.esperado == 0) {
            EXPECT_EQ(erro, "") << c.caso;
            EXPECT_TRUE(form.processa) << c.caso;
            continue;
        }
        EXPECT_NE(erro.find(c.esperado), std::string::npos) << c.caso << ": " << erro;
        recusadoSemEfeito(c.caso);
    }
}

TEST_F(VerificacaoArquivo, ARemittanceIsRefusedBeforeAnythingElse)
{
    QStringList remessa = bom();
    remessa[0].replace(142, 1, "1");
    remessa.removeLast();   // even truncated, it is told as a remittance
    // The user is told through a message and the read then stops silently, so no error text comes
    // back. The missing trailer is not reported, which shows that the header's code is looked at
    // first.
    EXPECT_EQ(ler(bytes(remessa)), "(silent)");
    ASSERT_EQ(script->shown().size(), 1u);
    EXPECT_EQ(script->shown()[0].text, "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
    recusadoSemEfeito("remittance");
}

TEST_F(VerificacaoArquivo, OnlyARegularFileIsOpenedAndNothingBlocks)
{
    // A device never ends: refused from its kind, unopened.
    std::string erro = lerCaminho("/dev/zero");
    // Compared whole, because a path that is not a regular file has no line to name.
    EXPECT_EQ(erro, "Arquivo retorno \"/dev/zero\": o caminho é um dispositivo de caracteres, não um arquivo gravado em disco; só um arquivo retorno gravado em disco pode ser lido.");
    recusadoSemEfeito("/dev/zero");

    // A FIFO would wait for a writer. The test holds both ends open so that
    // even a reader that opened it could not wait forever.
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath("retorno.ret"));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    // Opening for both reading and writing gives the pipe a reader and a writer at once, so this
    // call does not wait for another process.
    const int guarda = ::open(fifo.constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(guarda, 0);
    erro = lerCaminho(QFile::decodeName(fifo));
    ::close(guarda);
    EXPECT_NE(erro.find("o caminho é um FIFO (pipe), não um arquivo gravado em disco"), std::string::npos) << erro;
    recusadoSemEfeito("FIFO");

    // Above the size limit: refused from its size, unread (a sparse file).
    const QString grande = pasta.caminho("grande.ret");
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Growing an empty file by `resize` sets its size without writing data. One byte over the
        // limit is 256 x 1024 x 1024 + 1 = 268435457, the number in the message.
        ASSERT_TRUE(f.resize(ArquivoRetorno::kTamanhoMaximo + 1));
    }
    erro = lerCaminho(grande);
    EXPECT_NE(erro.find("o arquivo tem 268435457 bytes, acima do limite de 256 MB de um arquivo retorno"), std::string::npos) << erro;
    recusadoSemEfeito("size");
}

TEST_F(VerificacaoArquivo, AHugeFileIsReadAsAStream)
{
    // 200 MB of line breaks: refused at its first line, without holding it.
    const QString quebras = pasta.caminho("quebras.ret");
    {
        QFile f(quebras);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray mega(1024 * 1024, '\n');
        for (int i = 0; i < 200; ++i) ASSERT_EQ(f.write(mega), mega.size());
    }
    // Taken before the first of the two reads, so the last check covers both.
    const long antes = picoKb();
    const std::string erro = lerCaminho(quebras);
    EXPECT_NE(erro.find("linha 1: a linha está vazia"), std::string::npos) << erro;
    recusadoSemEfeito("line breaks");

    // A good file of 60 MB (a quarter of a million lines) is read whole with
    // memory that does not grow with it.
    const QString valido = pasta.caminho("valido.ret");
    // With 242 bytes a line, CR LF included, this makes about 60.5 million bytes.
    const int detalhes = 250000;
    {
        QFile f(valido);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QStringList cab = {cnab240::headerArquivo(1), cnab240::headerLote(1, 1, "03")};
        f.write(bytes(cab));
        cnab240::PagamentoA p;
        p.chave = "99999";   // no such item: nothing is posted
        p.centavos = 100;
        // Built once and written again and again, so the test itself does not hold the file in
        // memory. The equal lines also carry equal codes and raise no conflict.
        const QByteArray linha = bytes({cnab240::segmentoA(p)});
        for (int i = 0; i < detalhes; ++i) f.write(linha);
        // The counts are given in full here, as the list never exists to be put through `valido`:
        // the lot adds its header and trailer to the details (250002), the file adds its own two
        // as well (250004).
        f.write(bytes({cnab240::trailerLote(1, 1, detalhes + 2), cnab240::trailerArquivo(1, 1, detalhes + 4)}));
    }
    // Counts calls without keeping them. `ConsultaMemoria` stores the SQL text of each lookup, and
    // half a million of those would grow the memory this test measures.
    struct Contagem : returns::ConsultaRetorno {
        int n = 0;
        std::optional<RegistroConsulta> primeira(const QStringList&, const QString&, const QVariant&) override
        {
            ++n;
            return std::nullopt;
        }
    } contagem;
    // Points at a local of this test, so it must not be used after the test body ends.
    usada = &contagem;
    ASSERT_EQ(lerCaminho(valido), "");
    EXPECT_TRUE(form.processa);
    EXPECT_EQ(contagem.n, 2 * detalhes) << "a bare number on a credit: title item and transfer";
    // Both sides are in KB, so the limit is 64 MB above the first reading.
    EXPECT_LT(picoKb() - antes, 64 * 1024) << "the peak memory of the reads grew with the file";
}

TEST_F(VerificacaoArquivo, ConflictingLinesForOnePaymentAreListedAtTheEnd)
{
    cnab240::PagamentoA pago;
    pago.chave = "5";
    pago.centavos = 1000;
    cnab240::PagamentoA rejeitado = pago;
    rejeitado.ocorrencias = "BW";
    rejeitado.sequencia = 3;
    cnab240::PagamentoA repetido = pago;
    repetido.sequencia = 4;
    cnab240::PagamentoA outro = pago;
    outro.chave = "6";
    outro.sequencia = 5;
    // Codes after a blank one keep their places; blanks at the end are dropped.
    cnab240::PagamentoA salteado = outro;
    // Codes are two characters wide: "BW", a blank one and "AB". The message must show the gap, as
    // closing it up would move "AB" to the second place.
    salteado.ocorrencias = "BW  AB";
    salteado.sequencia = 6;
    QStringList l{cnab240::headerArquivo(1), cnab240::headerLote(1, 1, "03"), cnab240::segmentoA(pago), cnab240::segmentoA(rejeitado),
                  cnab240::segmentoA(repetido), cnab240::segmentoA(outro), cnab240::segmentoA(salteado),
                  cnab240::trailerLote(1, 1, 0), cnab240::trailerArquivo(1, 1, 0)};
    ASSERT_EQ(ler(bytes(cnab240::valido(l))), "");
    ASSERT_EQ(form.linhas.size(), 2u) << "one row per payment";
    EXPECT_EQ(form.linhas[0].texto(Coluna::SITUACAO), "OK");
    // A conflict warns the user but does not refuse the file, so processing stays enabled.
    EXPECT_TRUE(form.processa);
    // Both payments are gathered in a single message, shown once the lines have been read.
    ASSERT_EQ(script->shown().size(), 1u) << "the same news twice is no conflict; two outcomes are";
    EXPECT_EQ(script->shown()[0].kind, platform::ui::MessageKind::Warning);
    EXPECT_EQ(script->shown()[0].text,
              QStringLiteral("Arquivo retorno \"%1\": o mesmo pagamento aparece em linhas com ocorrências diferentes; só a primeira linha de "
                             "cada um foi carregada. Confira estes pagamentos com o banco antes de processar o retorno:\n"
                             "item 5: linha 3 (ocorrências 00), carregada; linha 4 (ocorrências BW), não carregada\n"
                             "item 6: linha 6 (ocorrências 00), carregada; linha 7 (ocorrências BW  AB), não carregada")
                  .arg(form.caminho));
}
