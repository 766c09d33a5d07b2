/*
 * Checks the Portuguese text helpers: accent folding, upper-casing, digit filters, blanks, month
 * names and date parts. Several helpers exist both for QString and for UTF-8 views, and the tests
 * hold the two forms to the same answers. Folding replaces one character by one character, so text
 * keeps its length and fixed positions do not shift.
 */
#include <gtest/gtest.h>

#include "platform/text/texto.h"

namespace {

// One UTF-16 unit and the single unit it must fold to.
struct FoldCase {
    char16_t in;
    char16_t out;
};

TEST(TiraAcentos, FoldsEveryEntryOfTheTable)
{
    const FoldCase cases[] = {
        {0x22, u' '},   {0x27, u' '},   {0xA3, u' '},   {0xA4, u' '},   {0xA9, u' '},   {0xAC, u' '},
        {0xB1, u' '},   {0xB6, u' '},   {0xBC, u' '},   {0xBD, u' '},   {0xBE, u' '},   {0xBF, u' '},
        {0xDE, u' '},   {0xF7, u' '},   {0xFE, u' '},   {0x201D, u' '}, {0x2020, u' '}, {0x2021, u' '},
        {0xC0, u'A'},   {0xC1, u'A'},   {0xC2, u'A'},   {0xC3, u'A'},   {0xC4, u'A'},   {0xC5, u'A'},
        {0xC6, u'A'},   {0xC7, u'C'},   {0xD0, u'D'},   {0xC8, u'E'},   {0xC9, u'E'},   {0xCA, u'E'},
        {0xCB, u'E'},   {0xA1, u'I'},   {0xCC, u'I'},   {0xCD, u'I'},   {0xCE, u'I'},   {0xCF, u'I'},
        {0xD1, u'N'},   {0xD2, u'O'},   {0xD3, u'O'},   {0xD4, u'O'},   {0xD5, u'O'},   {0xD6, u'O'},
        {0xD8, u'O'},   {0x152, u'R'},  {0x153, u'S'},  {0x160, u'S'},  {0xD9, u'U'},   {0xDA, u'U'},
        {0xDB, u'U'},   {0xDD, u'Y'},   {0x178, u'Y'},  {0x17D, u'Z'},  {0xA6, u'a'},   {0xAA, u'a'},
        {0xE0, u'a'},   {0xE1, u'a'},   {0xE2, u'a'},   {0xE3, u'a'},   {0xE4, u'a'},   {0xE5, u'a'},
        {0xE6, u'a'},   {0xDF, u'b'},   {0xA2, u'c'},   {0xE7, u'c'},   {0xE8, u'e'},   {0xE9, u'e'},
        {0xEA, u'e'},   {0xEB, u'e'},   {0x192, u'f'},  {0xEC, u'i'},   {0xED, u'i'},   {0xEE, u'i'},
        {0xEF, u'i'},   {0xF1, u'n'},   {0xA7, u'o'},   {0xB0, u'o'},   {0xBA, u'o'},   {0xF2, u'o'},
        {0xF3, u'o'},   {0xF4, u'o'},   {0xF5, u'o'},   {0xF6, u'o'},   {0xF8, u'o'},   {0xB5, u'u'},
        {0xF9, u'u'},   {0xFA, u'u'},   {0xFB, u'u'},   {0xA5, u'y'},   {0xFD, u'y'},   {0xFF, u'y'},
        {0x17E, u'z'},  {0xB2, u'2'},   {0xB3, u'3'},
    };
    // Pins the number of entries, so a row dropped or added by accident is noticed.
    EXPECT_EQ(std::size(cases), 93u);
    for (const auto& c : cases)
        EXPECT_EQ(TiraAcentos(QString(QChar(c.in))), QString(QChar(c.out))) << "U+" << std::hex << int(c.in);
}

TEST(TiraAcentos, LeavesEverythingElseAndKeepsLength)
{
    // The fifteen Latin-1 units that pass, and a few beyond.
    for (char16_t c : {0xA0, 0xA8, 0xAB, 0xAD, 0xAE, 0xAF, 0xB4, 0xB7, 0xB8, 0xB9, 0xBB, 0xD7, 0xDC, 0xF0, 0xFC,
                       0x161, 0x201C, 0x20AC})
        EXPECT_EQ(TiraAcentos(QString(QChar(c))), QString(QChar(c))) << "U+" << std::hex << int(c);
    for (int c = 0; c < 0x80; ++c) {
        // The double quote and the apostrophe are the two ASCII characters that the fold turns
        // into blanks.
        if (c != 0x22 && c != 0x27) {
            EXPECT_EQ(TiraAcentos(QString(QChar(c))), QString(QChar(c)));
        }
    }
    // Quotes become blanks instead of disappearing, which keeps the length: "d'Ávila" and "d
    // Avila" both have seven characters. Ü passes through this function unchanged.
    EXPECT_EQ(TiraAcentos(QStringLiteral("São João d'Ávila \"Ü\" Œ")), QStringLiteral("Sao Joao d Avila  Ü  R"));
    EXPECT_EQ(TiraAcentos(QString()), QString());
}

// This function goes further than TiraAcentos: ü, which that one leaves alone, becomes U here,
// dashes become a hyphen, and signs such as € become a blank.
TEST(MaiusculasSemAcentos, FoldsFirstThenUpperCases)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        // Upper-cased first and folded after, these kept lower-case letters.
        {"Distribuição de Papéis", "DISTRIBUICAO DE PAPEIS"},
        {"TRÊS mil", "TRES MIL"},
        {"três", "TRES"},
        {"um milhão", "UM MILHAO"},
        // What the fold table leaves: plain letters, a hyphen, blanks.
        {"Müller Über", "MULLER UBER"},
        {"Šťastný", "STASTNY"},
        {"A–B—C", "A-B-C"},
        {"“Aço”", " ACO "},
        {"Preço €10™", "PRECO  10 "},
        {"d'Ávila nº 5 ª", "D AVILA NO 5 A"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaiusculasSemAcentos(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(MaiusculasSemAcentos, EveryCharacterBecomesOnePlainUpperCaseAsciiCharacter)
{
    // The counter is an int because a char16_t wraps after 0xFFFF and the loop would never end.
    // The range includes surrogates, so each half of a pair is checked on its own.
    for (int c = 0x20; c < 0x10000; ++c) {
        if (c == 0x7F) continue;
        const char16_t u = MaiusculaSemAcento(char16_t(c));
        // ASSERT stops at the first bad unit; EXPECT could report tens of thousands of them.
        ASSERT_TRUE(u >= 0x20 && u < 0x7F) << "U+" << std::hex << c;
        ASSERT_FALSE(u >= u'a' && u <= u'z') << "U+" << std::hex << c;
        // Lower-case letters and the two quotes are left out because they are meant to change.
        if (c < 0x7F && !(c >= 'a' && c <= 'z') && c != 0x22 && c != 0x27) {
            ASSERT_EQ(u, char16_t(c)) << "ASCII passes: U+" << std::hex << c;
        }
    }
    // Control characters stay what they are, so the record builder still refuses them.
    EXPECT_EQ(MaiusculaSemAcento(u'\n'), u'\n');
    const QString s = QString::fromUtf8("Ação ü € x");
    EXPECT_EQ(MaiusculasSemAcentos(s).size(), s.size());
}

// Non-digits are dropped and zeros are added on the left up to the width, but longer input is not
// cut: the nine digits 123456789 get five zeros for width 14 and stay as they are for width 8. The
// 22-digit case would not fit a 64-bit integer, so the work has to be done on text.
TEST(TextoNumeros, PaddedDigits)
{
    struct {
        const char* in;
        const char* out14;
        const char* out8;
    } cases[] = {
        {"12.345.678/0001-95", "12345678000195", "12345678000195"},
        {"123.456.789-09", "00012345678909", "12345678909"},
        {"01310-100", "00000001310100", "01310100"},
        {"", "00000000000000", "00000000"},
        {"abc", "00000000000000", "00000000"},
        {"0000", "00000000000000", "00000000"},
        {"123456789", "00000123456789", "123456789"},
        {"1234567890123456789012", "1234567890123456789012", "1234567890123456789012"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SoNumeros14(QString::fromUtf8(c.in)), QLatin1String(c.out14)) << c.in;
        EXPECT_EQ(SoNumeros8(QString::fromUtf8(c.in)), QLatin1String(c.out8)) << c.in;
    }
    EXPECT_EQ(SoNumeros(QStringLiteral("a1\u0661b2 3")), QStringLiteral("123"));   // Arabic-Indic digit is not a digit
    // Accented letters are dropped here, not folded: "Ação" leaves "Ao".
    EXPECT_EQ(SoAlfaNumericos(QStringLiteral("Ação-1 z")), QStringLiteral("Ao1z"));
}

TEST(TextoEspacos, TrimAlignRepeat)
{
    EXPECT_EQ(TiraEspacos(QStringLiteral("     ")), QString());
    EXPECT_EQ(TiraEspacosEsquerda(QStringLiteral("     ab ")), QStringLiteral("ab "));
    EXPECT_EQ(TiraEspacosDireita(QStringLiteral(" ab   ")), QStringLiteral(" ab"));
    EXPECT_EQ(TiraEspacos(QStringLiteral("\tab\u00A0")), QStringLiteral("\tab\u00A0"));   // only U+0020 is a blank
    EXPECT_EQ(AlinhaDireita(QStringLiteral("ab"), 5), QStringLiteral("   ab"));
    // The result has four characters, not six. It matches two blanks, 6 less the four characters
    // given, followed by the text without its own blanks.
    EXPECT_EQ(AlinhaDireita(QStringLiteral(" ab "), 6), QStringLiteral("  ab"));
    // Text wider than the field is returned whole.
    EXPECT_EQ(AlinhaDireita(QStringLiteral("abcdef"), 3), QStringLiteral("abcdef"));
    EXPECT_EQ(Espacos(0), QString());
    // A negative count gives empty text, so a caller may pass the result of a subtraction
    // directly.
    EXPECT_EQ(Espacos(-2), QString());
    EXPECT_EQ(Espacos(3), QStringLiteral("   "));
    EXPECT_EQ(RepeteCaracter(u'*', -1), QString());
    EXPECT_EQ(RepeteCaracter(u'*', 4), QStringLiteral("****"));
    // The match is case-sensitive, so the capital A stays.
    EXPECT_EQ(TrocaCaracter(QStringLiteral("a.b.A"), u'a', u'x'), QStringLiteral("x.b.A"));
}

TEST(TextoDatas, MonthNamesAndDecoding)
{
    EXPECT_EQ(NomeMes(3), QStringLiteral("Março"));
    EXPECT_EQ(NomeMes(12), QStringLiteral("Dezembro"));
    // Months run from 1 to 12; a number outside gives an empty name and no error.
    EXPECT_EQ(NomeMes(0), QString());
    EXPECT_EQ(NomeMes(13), QString());
    TDataHora d = DecodificaDataHora(QDate(2025, 2, 22).startOfDay());
    EXPECT_EQ(d.Ano, 2025);
    EXPECT_EQ(d.Mes, 2);
    EXPECT_EQ(d.Dia, 22);
    // No part of a valid time is negative, so a sum of zero proves all four are zero.
    EXPECT_EQ(d.Hora + d.Minuto + d.Segundo + d.Milissegundo, 0);
    // Every time part has a different value, so two parts swapped by mistake would show.
    d = DecodificaDataHora(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58, 7)));
    EXPECT_EQ(d.Hora, 23);
    EXPECT_EQ(d.Minuto, 59);
    EXPECT_EQ(d.Segundo, 58);
    EXPECT_EQ(d.Milissegundo, 7);
}

// Blanks and control characters up to U+0020 go from both ends, while a tab inside the text stays.
// Text made of nothing else becomes empty.
TEST(Trim, BlanksAndControlCharactersOffBothEndsOnly)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // Some literals are split after a hex escape, since a following a or b would be read as part
    // of the number.
    const Case cases[] = {
        {"  a b \t\r\n", "a b"},
        {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},   // the no-break space is text
        {"", ""},
        {" \x01 ", ""},
        {"\x1F" "a\tb" "\x7F", "a\tb\x7F"},                // DEL is not a control of the trim
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Trim(std::string_view(c.in)), std::string_view(c.out)) << c.in;
        EXPECT_EQ(Trim(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    }
    // A view of the same text, never a copy.
    const std::string s = "  abc ";
    // The result points two characters into s, past its leading blanks, so s must outlive it.
    EXPECT_EQ(Trim(std::string_view(s)).data(), s.data() + 2);
}

// The UTF-8 forms are compared with the QString forms instead of with written-out results, so a
// change to one form alone fails here.
TEST(TextoUtf8, BlanksDigitsAndUpperCaseAsTheQStringRoutines)
{
    for (const char* in : {"", "   ", " ab  ", "\tab ", " 12.345-6/0001 ", "ação ok", "\xC2\xA0 9 "}) {
        const QString q = QString::fromUtf8(in);
        EXPECT_EQ(QString::fromUtf8(TiraEspacos(std::string_view(in))), TiraEspacos(q)) << in;
        EXPECT_EQ(QString::fromStdString(SoNumeros(std::string_view(in))), SoNumeros(q)) << in;
    }
    // Only a to z are raised; ç and ã keep their lower case.
    EXPECT_EQ(MaiusculasAscii(QStringLiteral("ação ok")), QStringLiteral("AçãO OK"));
}

// One text and the answer expected from both the UTF-8 and the UTF-16 form.
struct DigitsCase {
    const char* in;   // UTF-8
    bool digitos;     // every character 0-9 (the empty text aside)
};

TEST(SaoDigitos, AsciiDigitsOnlyAndTheEmptyTextAsAsked)
{
    const DigitsCase cases[] = {
        {"0", true},          {"9", true},          {"0123456789", true},  {"00000000000000000000000000000000000000000000", true},
        {"/", false},         {":", false},         {" 1", false},         {"1 ", false},
        {"12a", false},       {"-1", false},        {"+1", false},         {"1.0", false},
        {"1,0", false},       {"\t1", false},       {"1\n", false},        {"١٢٣", false},   // Arabic-Indic digits
        {"１２", false},       {"²", false},         {"1\xC2\xA0", false},  {"٣", false},
    };
    for (const auto& c : cases) {
        const QString q = QString::fromUtf8(c.in);
        // No text in the table is empty, so the choice about empty text must make no difference to
        // the answer.
        for (Vazio vazio : {Vazio::Aceito, Vazio::Recusado}) {
            EXPECT_EQ(SaoDigitos(std::string_view(c.in), vazio), c.digitos) << c.in;
            EXPECT_EQ(SaoDigitos(QStringView(q), vazio), c.digitos) << c.in;
        }
    }
    // A NUL inside the text is no digit either.
    EXPECT_FALSE(SaoDigitos(std::string_view("12\0" "3", 4), Vazio::Aceito));
    // The length is given because a view built from the pointer alone would end at the NUL and see
    // just "12", which passes. The literal is split so that the 3 is not read as part of the octal
    // escape.
    EXPECT_FALSE(SaoDigitos(QStringView(u"12\0" "3", 4), Vazio::Aceito));
    // The empty text passes only when the caller says so.
    EXPECT_TRUE(SaoDigitos(std::string_view(), Vazio::Aceito));
    // An empty text has no wrong character, so a caller that needs at least one digit must pass
    // Recusado.
    EXPECT_FALSE(SaoDigitos(std::string_view(), Vazio::Recusado));
    EXPECT_TRUE(SaoDigitos(QStringView(), Vazio::Aceito));
    EXPECT_FALSE(SaoDigitos(QStringView(), Vazio::Recusado));
    EXPECT_FALSE(SaoDigitos(QString(), Vazio::Recusado));
    // Each unit below '0' and above '9' is refused: the check is no signed wrap.
    for (char16_t u = 0; u < 0x200; ++u) {
        // Going past one byte matters: U+0130 has the low byte 0x30, which is '0', so a check that
        // narrowed the unit would accept it.
        const bool digito = u >= u'0' && u <= u'9';
        EXPECT_EQ(SaoDigitos(QStringView(&u, 1), Vazio::Recusado), digito) << int(u);
        // Bytes from 0x80 up become negative where char is signed, and they must still be refused.
        if (u < 0x100) {
            const char b = static_cast<char>(u);
            EXPECT_EQ(SaoDigitos(std::string_view(&b, 1), Vazio::Recusado), digito) << int(u);
        }
    }
}

}  // namespace
