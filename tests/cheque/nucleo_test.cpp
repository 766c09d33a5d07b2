// The cheque core over plain data: the two lines of words and their refusal,
// the payee and date texts, faces one, two and three per row, backs, and the
// copies file with its continuation pages.
#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>

#include "platform/textprint/text_printer.h"
#include "printing/cheque/core/copias.h"
#include "printing/cheque/core/extenso_cheque.h"
#include "printing/cheque/core/faces.h"
#include "printing/cheque/core/meses.h"
#include "printing/cheque/core/versos.h"
#include "support/golden.h"

using namespace printing::cheque;
using platform::textprint::Destino;
using platform::textprint::TextPrinter;

namespace {

QString estrelas(int n) { return QString(n, u'*'); }
// Words of a given length, easy to follow in a failure: "ABCDEFGHIJ..." repeated.
QString palavras(int n)
{
    // Letters wrap after Z, so position 26 is "A" again. A shorter text is a prefix of a longer
    // one: palavras(30) equals palavras(110).left(30).
    QString s;
    for (int i = 0; i < n; ++i) s += QChar(u'A' + i % 26);
    return s;
}

// ---------------------------------------------------------------- words

struct CasoExtenso {
    // Also becomes part of the generated test name, so it must be unique among the cases.
    const char* nome;
    int tamanho;
    // When true, valor is printed in parentheses ahead of the words and takes room from the first
    // line; when false it is left empty.
    bool comValor;
    QString valor;
    QString primeira;   // built from W = palavras(tamanho)
    QString segunda;
};

class LinhasDoExtenso : public ::testing::TestWithParam<CasoExtenso> {};

TEST_P(LinhasDoExtenso, FillAsTheChequeFormAsks)
{
    const CasoExtenso& c = GetParam();
    // The words are rebuilt from the length alone, so the expected strings below match them only
    // while tamanho is at most the 110 letters of W.
    const LinhasExtenso l = linhasExtenso(palavras(c.tamanho), c.comValor, c.valor);
    EXPECT_EQ(l.primeira, c.primeira) << c.nome;
    EXPECT_EQ(l.segunda, c.segunda) << c.nome;
}

// 110 letters are two full lines of 55. The expected texts are slices of it, so a wrong split
// shows up as a jump in the alphabet.
const QString W = palavras(110);
// The first line has 55 positions after its opening "(". Nine letters use 9 + 1 skipped + 44 "*" +
// the ")" = 55. An amount of 8 characters adds 11 with its brackets and leaves 44 for words: 30 +
// 1 + 12 + 1. Words that reach the second line fill it by the same sum: 15 + 1 + 38 + 1 = 55.
INSTANTIATE_TEST_SUITE_P(
    Casos, LinhasDoExtenso,
    ::testing::Values(
        // Nine characters: the words, one skipped position, 44 "*" and ")".
        CasoExtenso{"nove", 9, false, {}, "(" + W.left(9) + estrelas(44) + ")", "(" + estrelas(54) + ")"},
        // Seventy: the first line runs to its last position without ")".
        CasoExtenso{"setenta", 70, false, {}, "(" + W.left(55), W.mid(55, 15) + estrelas(38) + ")"},
        // With the amount in front: V of 8 characters and 30 of words.
        CasoExtenso{"com valor", 30, true, "1.234,56", "(1.234,56)(" + W.left(30) + estrelas(12) + ")",
                    "(" + estrelas(57) + ")"},
        // Words ending two positions before the end: no room for "*".
        CasoExtenso{"cinquenta e tres", 53, false, {}, "(" + W.left(53) + ")", "(" + estrelas(55) + ")"},
        // Words ending one position before the end: the first line is not
        // closed, the second starts with the skipped position.
        CasoExtenso{"cinquenta e quatro", 54, false, {}, "(" + W.left(54), estrelas(53) + ")"},
        // Exactly what the two lines hold.
        CasoExtenso{"cento e dez", 110, false, {}, "(" + W.left(55), W.mid(55, 55)},
        CasoExtenso{"com valor longo", 80, true, "1.234,56", "(1.234,56)(" + W.left(44),
                    W.mid(44, 36) + estrelas(17) + ")"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's test name, so
        // the spaces in nome have to be replaced.
        std::string n = info.param.nome;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(ExtensoDoCheque, WordsBeyondTheSecondLineDoNotFit)
{
    // 110 is the last length that fits (55 + 55), and 111 the first that does not.
    EXPECT_TRUE(cabeNoCheque(palavras(110)));
    EXPECT_FALSE(cabeNoCheque(palavras(111)));
    // A real amount of that size.
    const QString longo = palavrasDoValor(777777777.77);
    // Checks the premise first: if the wording ever became shorter, the refusal below would no
    // longer be about length.
    EXPECT_GT(longo.size(), 110) << longo.toStdString();
    EXPECT_FALSE(cabeNoCheque(longo));
}

TEST(ExtensoDoCheque, WordsAreTheAmountInWordsWithPlainLettersUpperCased)
{
    EXPECT_EQ(palavrasDoValor(1234.56), "MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS");
    // Accented letters keep their case (the printer folds them).
    EXPECT_EQ(palavrasDoValor(3), QString::fromUtf8("TRES REAIS"));
    EXPECT_EQ(valorEmAlgarismos(1234567.8), "1.234.567,80");
    EXPECT_EQ(valorEmAlgarismos(0.5), "0,50");
    // Large amounts keep their cents.
    EXPECT_EQ(valorEmAlgarismos(777777777.77), "777.777.777,77");
    // Has more than 32 bits in its whole part alone, so a conversion through a 32-bit integer
    // would fail here. A double still holds these twelve digits exactly enough for the cents.
    EXPECT_EQ(valorEmAlgarismos(9999999999.99), "9.999.999.999,99");
}

TEST(TextosDoCheque, PayeeDateAndMonths)
{
    // The payee is filled with "*" up to 55 characters: 40 + 15. A longer name comes back whole,
    // neither cut nor filled, and an empty one gives 55 "*".
    EXPECT_EQ(nominalDoCheque(QString(40, u'N')), QString(40, u'N') + estrelas(15));
    EXPECT_EQ(nominalDoCheque(QString(60, u'N')), QString(60, u'N'));
    EXPECT_EQ(nominalDoCheque({}), estrelas(55));
    // The day has two digits and is followed by four spaces. The year is not part of this text; a
    // face places it separately.
    EXPECT_EQ(localEData("Curitiba", QDate(2026, 3, 5)), QString::fromUtf8("Curitiba, 05    Março"));
    EXPECT_EQ(NomeMesCheque(12), "Dezembro");
    // Months outside 1 to 12 give an empty text instead of reading beyond the names.
    EXPECT_EQ(NomeMesCheque(0), "");
    EXPECT_EQ(NomeMesCheque(13), "");
    EXPECT_EQ(NomeMesMaiusculo(3), QString::fromUtf8("MARÇO"));
    EXPECT_EQ(NomeMesMaiusculo(1), "JANEIRO");
    EXPECT_EQ(NomeMesMaiusculo(-1), "");
}

// ---------------------------------------------------------------- layouts

LeiauteCheque leiaute(int porLinha)
{
    LeiauteCheque l;
    l.codigoBanco = 341;
    l.quantidadeLinhas = 22;
    l.largura = 90;
    l.quantidadeCheques = porLinha;
    l.oitavos = true;
    l.valor = {2, 66};
    l.extenso1 = {5, 14};
    l.extenso2 = {7, 3};
    l.nominal = {9, 4};
    l.data = {11, 36};
    l.ano = {11, 72};
    return l;
}

TEST(LeiauteDoCheque, AnIncompleteLayoutIsNamed)
{
    // An empty text means that the layout is complete. Otherwise the message lists each missing
    // setting, so two gaps are reported at once.
    EXPECT_EQ(leiaute(1).problema(), "");
    LeiauteCheque l = leiaute(1);
    l.largura = 0;
    l.ano = {};
    EXPECT_EQ(l.problema(), QString::fromUtf8(
                                "O leiaute de cheque do banco 341 está incompleto (LARGURA, LINHA_ANO/COLUNA_ANO)."));
}

// Base of the tests that print: the output goes to a file in a temporary folder, and the setup
// dialog is answered by a callback so that no window waits for a user.
class Impressora : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        p.setDestino(Destino::arquivo(pasta.filePath("cheques.prn")));
        p.setDialogoSetup([](TextPrinter&) { return true; });
    }
    // Declared before the printer, so it is destroyed after it and the folder still exists while
    // the printer is torn down.
    QTemporaryDir pasta;
    TextPrinter p;
};

std::vector<Face> faces(int n)
{
    std::vector<Face> out;
    const double valores[] = {1234.56, 10, 250000.01, 0.99, 77.7};
    // The amounts repeat from the sixth face on. Only the second face (i == 1) carries the amount
    // in front of the words, and the days start at 5 March, so n must stay at 27 or less for the
    // dates to be valid.
    for (int i = 0; i < n; ++i) {
        Face f;
        f.valor = valores[i % 5];
        f.nominal = QStringLiteral("Fornecedor %1 Ltda").arg(i + 1);
        f.data = QDate(2026, 3, 5 + i);
        f.cidade = QStringLiteral("Curitiba");
        f.valorNoExtenso = i == 1;
        out.push_back(f);
    }
    return out;
}

struct CasoFaces {
    int porLinha;
    int cheques;
    const char* golden;
};

// Impressora already derives from testing::Test. TestWithParam would add a second Test base, so
// only the parameter interface is mixed in.
class FacesDoCheque : public Impressora, public ::testing::WithParamInterface<CasoFaces> {};

TEST_P(FacesDoCheque, GoldenPageGrid)
{
    const CasoFaces c = GetParam();
    const LeiauteCheque l = leiaute(c.porLinha);
    // The page is configured before Abrir. The last argument is true for faces and false for backs
    // throughout these tests.
    configurarPagina(p, l, true);
    p.Abrir();
    ComposicaoFaces composicao(p, l);
    for (const Face& f : faces(c.cheques)) composicao.face(f);
    EXPECT_EQ(p.TamanhoQteColunas(), 90 * c.porLinha);
    EXPECT_EQ(p.TamanhoQteLinhas(), 22);
    EXPECT_EQ(p.TamanhoQteLPP(), platform::textprint::LinhasPorPolegada::Oito);
    // Rounds up, as each row of cheques is one page: 3 cheques, two per row, give (3 + 1) / 2 = 2.
    // Only the case of one per row ends on a full row, so it is the one that would catch a break
    // added after the last cheque.
    const int paginas = (c.cheques + c.porLinha - 1) / c.porLinha;
    EXPECT_EQ(int(p.paginas().size()), paginas) << "no page break after the last cheque";
    const QString erro = cheque_teste::compararGolden(QString::fromLatin1(c.golden), p.grade());
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
}

INSTANTIATE_TEST_SUITE_P(PorLinha, FacesDoCheque,
                         ::testing::Values(CasoFaces{1, 2, "faces_1_por_linha.grade"},
                                           CasoFaces{2, 3, "faces_2_por_linha.grade"},
                                           CasoFaces{3, 4, "faces_3_por_linha.grade"}),
                         [](const auto& info) { return std::to_string(info.param.porLinha) + "PorLinha"; });

TEST_F(Impressora, ThreePerRowShiftByTheWidthAndBreakBeforeTheFourth)
{
    const LeiauteCheque l = leiaute(3);
    configurarPagina(p, l, true);
    p.Abrir();
    ComposicaoFaces composicao(p, l);
    for (const Face& f : faces(4)) composicao.face(f);
    ASSERT_EQ(p.paginas().size(), 2u);
    std::vector<int> colunasDoValor;
    for (const auto& pg : p.paginas())
        for (const auto& item : pg.itens)
            if (item.linha == 2) colunasDoValor.push_back(item.coluna);
    EXPECT_EQ(colunasDoValor, (std::vector<int>{66, 156, 246, 66}));
    // Each face holds its six texts, the second in the amount mode.
    const auto& primeira = p.paginas()[0].itens;
    // Three faces of six texts. Within a face the order is amount, first and second line of words,
    // payee, place with date, and year, so index 6 is the second face's amount and index 7 its
    // first line of words.
    ASSERT_EQ(primeira.size(), 18u);
    EXPECT_EQ(primeira[0].texto, "(1.234,56)");
    EXPECT_EQ(primeira[6].texto, "(10,00)");
    EXPECT_TRUE(primeira[7].texto.startsWith("(10,00)(DEZ REAIS")) << primeira[7].texto.toStdString();
    EXPECT_EQ(primeira[4].texto, QString::fromUtf8("Curitiba, 05    Março"));
    EXPECT_EQ(primeira[5].texto, "2026");
    EXPECT_EQ(primeira[3].texto, "Fornecedor 1 Ltda" + estrelas(55 - 17));
}

TEST_F(Impressora, AFaceWhoseWordsDoNotFitIsRefused)
{
    const LeiauteCheque l = leiaute(1);
    p.Abrir();
    ComposicaoFaces composicao(p, l);
    Face f = faces(1)[0];
    f.valor = 777777777.77;
    // The words of this amount exceed the 110 characters of the two lines. The check must come
    // before anything is placed, or the form would keep half a cheque; the page opened by Abrir
    // has to remain empty.
    EXPECT_THROW(composicao.face(f), std::invalid_argument);
    EXPECT_TRUE(p.paginas().at(0).vazia()) << "nothing of the refused face is placed";
}

TEST_F(Impressora, APrinterWithAccentsTransliteratedGetsEveryTextThroughIt)
{
    const LeiauteCheque l = leiaute(1);
    p.Abrir();
    // The function given to the composer is applied to each text before it is placed. It reaches
    // both the city, which is input, and "Março", which the core itself produces.
    ComposicaoFaces composicao(p, l, [](const QString& t) { return QString(t).replace(QString::fromUtf8("ç"), "c"); });
    Face f = faces(1)[0];
    f.cidade = QString::fromUtf8("Foz do Iguaçu");
    composicao.face(f);
    ComposicaoVersos versos(p, l, [](const QString& t) { return t.toLower(); });
    versos.verso("DUP-1");
    EXPECT_TRUE(p.grade().contains("|Foz do Iguacu, 05    Marco|")) << p.grade().toStdString();
    EXPECT_TRUE(p.grade().contains("|dup-1|"));
}

// ---------------------------------------------------------------- backs

TEST(ListaDoVerso, BankNumberOrTheTitlesOwn)
{
    // The fields are the title's own number, the bank's number and the kind. "." and "-" count as
    // no bank number and fall back to the own number; an empty one does not, so title 79 yields
    // just "REC-".
    EXPECT_EQ(listaDoVerso({{"123", "9001", "DUP"}, {"77", ".", "NF"}, {"78", "-", "NF"}, {"79", "", "REC"}}),
              "DUP-9001, NF-77, NF-78, REC-");
    EXPECT_EQ(listaDoVerso({}), "");
}

TEST_F(Impressora, ABackListOf25CharactersTakesTwoLines)
{
    const LeiauteCheque l = leiaute(1);
    configurarPagina(p, l, false);
    p.Abrir();
    ComposicaoVersos versos(p, l);
    versos.verso(palavras(25));
    EXPECT_EQ(p.grade(),
              "1 5 5 - |Este cheque destina-se ao pagamento de: |\n"
              "1 5 46 - |" + palavras(20) + "|\n"
              "1 6 5 - |" + palavras(25).mid(20) + "|\n");
}

TEST_F(Impressora, BacksGoldenGridTwoPerRow)
{
    const LeiauteCheque l = leiaute(2);
    configurarPagina(p, l, false);
    p.Abrir();
    ComposicaoVersos versos(p, l);
    QString longa;
    for (int i = 0; i < 40; ++i) longa += QStringLiteral("DUP-%1, ").arg(1000 + i);   // 400 characters: cut at 320
    // Three backs at two per row: the long list sits beside the first, and the third opens a
    // second page.
    versos.verso(QStringLiteral("DUP-9001"));
    versos.verso(longa);
    versos.verso(QStringLiteral("NF-77, NF-78"));
    EXPECT_EQ(p.paginas().size(), 2u);
    const QString erro = cheque_teste::compararGolden(QStringLiteral("versos_2_por_linha.grade"), p.grade());
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
}

TEST_F(Impressora, AChequeWithoutTitlesKeepsItsPlaceOnTheBacks)
{
    // Three per row, five cheques, the second and the fourth paying nothing:
    // each back stays behind its own face (offsets 0 and 180 on the first
    // row, 90 on the second).
    const LeiauteCheque l = leiaute(3);
    p.Abrir();
    ComposicaoVersos versos(p, l);
    versos.verso("A-1");
    versos.semVerso();
    versos.verso("C-3");
    versos.semVerso();
    versos.verso("E-5");
    ASSERT_EQ(p.paginas().size(), 2u);
    std::vector<std::pair<int, QString>> listas;
    // Skips the fixed heading and keeps the lists, coding the page as thousands: the fifth cheque
    // is on page index 1 at 46 + 90, so 1136.
    for (size_t pg = 0; pg < p.paginas().size(); ++pg)
        for (const auto& item : p.paginas()[pg].itens)
            if (!item.texto.startsWith("Este")) listas.emplace_back(int(pg) * 1000 + item.coluna, item.texto);
    EXPECT_EQ(listas, (std::vector<std::pair<int, QString>>{{46, "A-1"}, {226, "C-3"}, {1000 + 136, "E-5"}}));
}

TEST_F(Impressora, RowsWithoutAnyBackStillAdvanceTheForm)
{
    const LeiauteCheque l = leiaute(1);
    p.Abrir();
    ComposicaoVersos versos(p, l);
    // semVerso places no text but uses up a position. With one cheque per row each call is a whole
    // page, and dropping the empty pages would move "C-3" from the third form to the first.
    versos.semVerso();
    versos.semVerso();
    versos.verso("C-3");
    ASSERT_EQ(p.paginas().size(), 3u);
    EXPECT_TRUE(p.paginas()[0].vazia());
    EXPECT_TRUE(p.paginas()[1].vazia());
    EXPECT_FALSE(p.paginas()[2].vazia());
}

// ---------------------------------------------------------------- copies

Copia copia(int titulos, double valor = 1500.25)
{
    Copia c;
    c.nomeBanco = QStringLiteral("BANCO ITAU S.A. - AGENCIA CENTRO DE CURITIBA PR");   // more than 40
    c.agencia = QStringLiteral("0123");
    c.data = QDate(2026, 3, 5);
    c.documento = QStringLiteral("101");
    c.valor = valor;
    c.nominal = QStringLiteral("Fornecedor de Pecas Ltda");
    // Number and supplier arrive already padded to their column widths (10 and 40). The row
    // amounts are 100, 101 and so on, and need not add up to the copy's valor. With zero titulos
    // there are no rows, the case a copy refuses.
    for (int i = 0; i < titulos; ++i)
        c.linhas.push_back({QStringLiteral("DUP"), QStringLiteral("%1").arg(5000 + i, -10),
                            QStringLiteral("Fornecedor de Pecas Ltda").leftJustified(40), 100.0 + i});
    return c;
}

TEST(CopiasDoCheque, FourteenTitlesFillOnePageEndingInEightEmptyLines)
{
    // The argument is the number given to the first copy; the part after the slash is the page
    // within that copy.
    ArquivoCopias a(10);
    ASSERT_TRUE(a.copia(copia(14)));
    const QStringList& l = a.linhas();
    ASSERT_EQ(l.size(), kLinhasPorPagina);
    EXPECT_EQ(l[0], QString(46, u' ') + "Copia: 10/1");
    // The bank name is cut to its first 40 characters.
    EXPECT_EQ(l[1], QString(12, u' ') + "BANCO ITAU S.A. - AGENCIA CENTRO DE CURI");
    EXPECT_EQ(l[2], QString(12, u' ') + "0123" + QString(44, u' ') + "05/03/2026");
    EXPECT_EQ(l[5], QString(8, u' ') + "       101" + QString(30, u' ') + "1.500,25");
    EXPECT_EQ(l[7], QString(7, u' ') + "MIL E QUINHENTOS REAIS E VINTE E CINCO CENTAVOS");
    EXPECT_EQ(l[8], QString(7, u' '));
    EXPECT_EQ(l[10], QString(29, u' ') + "Fornecedor de Pecas Ltda");
    EXPECT_EQ(l[11], "     " + QString(69, u'='));
    // Titles start at index 12, so the fourteenth is at index 25; the eight empty lines from 26 to
    // 33 complete the 34 of the form.
    EXPECT_EQ(l[12], "     DUP 5000       Fornecedor de Pecas Ltda                       100,00");
    EXPECT_EQ(l[25].left(16), "     DUP 5013   ");
    for (int i = 26; i < 34; ++i) EXPECT_EQ(l[i], "") << "line " << i + 1;
}

TEST(CopiasDoCheque, FifteenTitlesContinueOnASecondPageWithTheSameNumber)
{
    ArquivoCopias a(10);
    ASSERT_TRUE(a.copia(copia(15)));
    const QStringList& l = a.linhas();
    ASSERT_EQ(l.size(), 2 * kLinhasPorPagina);
    EXPECT_EQ(l[26], "");
    EXPECT_EQ(l[29], "");
    // The notice sits at index 30 of the page, among the blank lines after the last title, so it
    // takes no room from the titles.
    EXPECT_EQ(l[30], "       CONTINUA NA PROXIMA COPIA");
    EXPECT_EQ(l[33], "");
    EXPECT_EQ(l[34], "       CONTINUACAO DA COPIA ANTERIOR         Copia: 10/2");
    EXPECT_EQ(l[35], l[1]);
    EXPECT_EQ(l[36], l[2]);
    // Below the repeated bank lines a continuation page runs one line later than a first page:
    // index 10 reappears at 34 + 11. The first title is therefore at offset 13 instead of 12,
    // giving 47.
    EXPECT_EQ(l[45], l[10]);
    EXPECT_EQ(l[46], l[11]);
    EXPECT_TRUE(l[47].startsWith("     DUP 5014 "));
    for (int i = 48; i < 68; ++i) EXPECT_EQ(l[i], "") << "line " << i + 1;
    // Pages of one copy share its number; only the part after the slash grows.
    EXPECT_EQ(a.ultimoNumero(), 10);
}

TEST(CopiasDoCheque, GoldenFileWithAContinuationPage)
{
    ArquivoCopias a(7);
    ASSERT_TRUE(a.copia(copia(29, 98765.43)));   // three pages: 14, 14 and 1
    ASSERT_TRUE(a.copia(copia(2, 12.3)));
    // Every page keeps the form's 34 lines, a middle page too.
    ASSERT_EQ(a.linhas().size(), 4 * kLinhasPorPagina);
    EXPECT_EQ(a.linhas()[30], "       CONTINUA NA PROXIMA COPIA");
    // A middle page has its titles at offsets 13 to 26, one line lower than the first page, yet
    // its notice stays at offset 30.
    EXPECT_EQ(a.linhas()[34 + 30], "       CONTINUA NA PROXIMA COPIA");
    EXPECT_TRUE(a.linhas()[68].endsWith("Copia: 7/3"));
    // Copy 7 took three pages, 3 * 34 = 102 lines, so copy 8 begins at index 102.
    EXPECT_TRUE(a.linhas()[102].endsWith("Copia: 8/1"));
    const QString erro = cheque_teste::compararGolden(QStringLiteral("copias.txt"), a.linhas().join('\n') + '\n');
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
}

TEST(CopiasDoCheque, ACopyWithoutRowsUsesNoNumber)
{
    ArquivoCopias a(10);
    EXPECT_TRUE(a.copia(copia(1)));
    EXPECT_FALSE(a.copia(copia(0)));
    EXPECT_TRUE(a.copia(copia(2)));
    // The refused copy neither counts nor adds lines, so the third call gets number 11 and leaves
    // no gap in the sequence.
    EXPECT_EQ(a.copias(), 2);
    ASSERT_EQ(a.linhas().size(), 2 * kLinhasPorPagina);
    EXPECT_TRUE(a.linhas()[0].endsWith("Copia: 10/1"));
    EXPECT_TRUE(a.linhas()[34].endsWith("Copia: 11/1"));
}

TEST(CopiasDoCheque, FileBytesAreWindows1252WithCrLfAndNoControlCharacters)
{
    Copia c = copia(1);
    // A line break inside a name would add a line and push the rest of the form down. CR, LF and
    // tab must each become one space, which is why two spaces follow "José" below.
    c.nominal = QString::fromUtf8("José\r\nAção\tLtda");
    ArquivoCopias a(1);
    a.copia(c);
    const QByteArray b = a.bytes();
    EXPECT_EQ(b.count("\r\n"), kLinhasPorPagina);
    EXPECT_FALSE(b.contains('\t'));
    // A hexadecimal escape takes in as many hex digits as follow it. Here a space, another escape
    // or "o" ends each one; a letter from a to f right after would change the byte.
    EXPECT_TRUE(b.contains(QByteArray(29, ' ') + "Jos\xe9  A\xe7\xe3o Ltda\r\n"));
    // Equal counts mean that no LF stands without its CR.
    EXPECT_EQ(b.count('\n'), b.count("\r\n"));
}

}  // namespace
