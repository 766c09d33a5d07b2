// CPF and CNPJ check digits against the Receita Federal's published examples.

#include "platform/checks/cpf_cnpj.h"

#include <gtest/gtest.h>

using namespace platform::checks;

namespace {

struct DocCase {
    const char* numero;
    bool cpf;
    bool cnpj;
};

// Published examples, their one-digit corruptions, and the forms that pass
// the arithmetic but are never issued.
const DocCase kCases[] = {
    {"11144477735", true, false},
    {"52998224725", true, false},
    {"11144477736", false, false},   // second digit wrong
    {"11144477725", false, false},   // first digit wrong
    {"11144477753", false, false},   // digits swapped
    {"00000000000", false, false},   // all equal: passes the sums, never issued
    {"99999999999", false, false},
    {"1114447773", false, false},    // ten digits
    {"111444777355", false, false},  // twelve digits
    {"1114447773A", false, false},
    {"111.444.777-35", false, false},  // punctuation is for `semPontuacao`
    {"11222333000181", false, true},
    {"11222333000182", false, false},
    {"11222333000191", false, false},
    {"00000000000000", false, false},
    {"12ABC34501DE35", false, true},   // alphanumeric CNPJ
    {"12ABC34501DE36", false, false},
    {"12abc34501de35", false, false},  // letters are capitals
    {"12ABC34501DE3A", false, false},  // check digits are digits
    {"", false, false},
};

} // namespace

TEST(ChecksCpfCnpj, ValidationTable)
{
    for (const DocCase& c : kCases) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(cpfValido(QString::fromLatin1(c.numero)), c.cpf);
        EXPECT_EQ(cpfValido(std::string_view(c.numero)), c.cpf);
        EXPECT_EQ(cnpjValido(QString::fromLatin1(c.numero)), c.cnpj);
        EXPECT_EQ(cnpjValido(std::string_view(c.numero)), c.cnpj);
        EXPECT_EQ(problemaCPF(QString::fromLatin1(c.numero)).isEmpty(), c.cpf);
        EXPECT_EQ(problemaCNPJ(QString::fromLatin1(c.numero)).isEmpty(), c.cnpj);
        const TipoDocumento esperado = c.cpf ? TipoDocumento::CPF : c.cnpj ? TipoDocumento::CNPJ : TipoDocumento::Nenhum;
        EXPECT_EQ(tipoDocumento(QString::fromLatin1(c.numero)), esperado);
    }
}

TEST(ChecksCpfCnpj, ComputesCheckDigits)
{
    EXPECT_EQ(digitosCPF(u"111444777"), QStringLiteral("35"));
    EXPECT_EQ(digitosCPF(u"529982247"), QStringLiteral("25"));
    EXPECT_EQ(digitosCNPJ(u"112223330001"), QStringLiteral("81"));
    EXPECT_EQ(digitosCNPJ(u"12ABC34501DE"), QStringLiteral("35"));
    // Remainder 1 gives 0, remainder 10 gives 1.
    EXPECT_EQ(digitosCPF(u"000000006"), QStringLiteral("04"));
    EXPECT_EQ(digitosCPF(u"100000000"), QStringLiteral("19"));
    EXPECT_FALSE(digitosCPF(u"11144477"));
    EXPECT_FALSE(digitosCPF(u"11144477X"));
    EXPECT_FALSE(digitosCNPJ(u"11222333000"));
    EXPECT_FALSE(digitosCNPJ(u"1122233300a1"));
}

TEST(ChecksCpfCnpj, EveryComputedNumberValidates)
{
    // Walk bases with every digit position moving; the computed digits must
    // validate and any other final digit must not.
    for (int i = 1; i < 2000; ++i) {
        const QString base = QStringLiteral("%1").arg(i * 4999 % 1000000000, 9, 10, QChar(u'0'));
        const auto dv = digitosCPF(base);
        ASSERT_TRUE(dv);
        const QString full = base + *dv;
        if (full == QString(11, full[0]))
            continue;
        EXPECT_TRUE(cpfValido(full)) << full.toStdString();
        QString wrong = full;
        wrong[10] = QChar(u'0' + (dv->at(1).unicode() - u'0' + 1) % 10);
        EXPECT_FALSE(cpfValido(wrong)) << wrong.toStdString();
    }
}

TEST(ChecksCpfCnpj, PunctuationAndFormatting)
{
    EXPECT_EQ(semPontuacao(u" 111.444.777-35 "), QStringLiteral("11144477735"));
    EXPECT_EQ(semPontuacao(u"11.222.333/0001-81"), QStringLiteral("11222333000181"));
    EXPECT_TRUE(cpfValido(semPontuacao(u"111.444.777-35")));
    EXPECT_EQ(formatarCPF(u"11144477735"), QStringLiteral("111.444.777-35"));
    EXPECT_EQ(formatarCNPJ(u"11222333000181"), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(formatarCNPJ(u"12ABC34501DE35"), QStringLiteral("12.ABC.345/01DE-35"));
    EXPECT_EQ(formatarCPF(u"123"), QStringLiteral("123"));
}

TEST(ChecksCpfCnpj, ProblemsNameTheDocument)
{
    EXPECT_TRUE(problemaCPF(u"11144477736").startsWith(QStringLiteral("CPF inválido: 11144477736")));
    EXPECT_TRUE(problemaCPF(u"11144477736").contains(QStringLiteral("dígito verificador")));
    EXPECT_TRUE(problemaCPF(u"123").contains(QStringLiteral("11 dígitos")));
    EXPECT_TRUE(problemaCNPJ(u"00000000000000").contains(QStringLiteral("iguais")));
}

TEST(ChecksCpfCnpj, AlphanumericCnpjAsTheFilesCarryIt)
{
    struct Case {
        const char* texto;
        const char* esperado;   // nullptr: not an alphanumeric CNPJ
    } cases[] = {
        {"12.ABC.345/01DE-35", "12ABC34501DE35"},
        {"12abc34501de35", "12ABC34501DE35"},
        {"2.ABC.345/01DE-35", nullptr},       // short and, with its zero, not valid
        {"ISENTO 12", nullptr},
        {" 12 ABC 345 01DE 35 ", "12ABC34501DE35"},
        {"11.222.333/0001-81", nullptr},      // numeric: digits as always
        {"123.456.789-09", nullptr},          // a CPF
        {"12.ABC.345/01DE-3X", nullptr},      // check digits are digits
        {"ISENTO", nullptr},
        {"12.ABC.345/01DE-355", nullptr},     // fifteen characters
        {"12.ABC.345/01DE*35", nullptr},      // another character
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const auto got = cnpjAlfanumerico(QString::fromUtf8(c.texto));
        if (c.esperado) {
            ASSERT_TRUE(got.has_value()) << c.texto;
            EXPECT_EQ(*got, QString::fromUtf8(c.esperado)) << c.texto;
        } else {
            EXPECT_FALSE(got.has_value()) << c.texto;
        }
    }
    // Short of its zeros on the left, a valid one is taken.
    const QString base = QStringLiteral("01ABC34501DE");
    const QString numero = base + *digitosCNPJ(base);
    EXPECT_EQ(cnpjAlfanumerico(formatarCNPJ(numero).mid(1)).value_or(QString()), numero);
    // What it writes is what the validators accept.
    EXPECT_TRUE(cnpjValido(QStringView(*cnpjAlfanumerico(u"12.ABC.345/01DE-35"))));
}
