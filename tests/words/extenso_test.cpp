/*
 * Checks amounts of money written out in Brazilian Portuguese. A table pairs values with their
 * exact words for the plain function, and a second list holds values that must be refused. The
 * last test covers the component, which keeps a value, its words and a currency, and must not
 * change when a value is refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/words/extenso.h"

using platform::words::extenso;
using platform::words::Extenso;
using platform::words::ExtensoError;

namespace {

struct Caso {
    double valor;
    const char* texto;
};

// "e" comes before the last group when that is below 100 or a whole hundred: 1100 is "mil e cem",
// 1101 is "mil cento e um". "de" comes before the currency when nothing follows the millions or
// higher: 1000000 has it, 1000001 does not. The computed rows sit just beside a cent: 1.005 * 1000
// is slightly under 1005, and cutting instead of rounding would lose one.
const Caso kCasos[] = {
    {0.00, "zero reais"},
    {0.01, "um centavo"},
    {0.02, "dois centavos"},
    {0.10, "dez centavos"},
    {0.99, "noventa e nove centavos"},
    {1.00, "um real"},
    {1.01, "um real e um centavo"},
    {2.50, "dois reais e cinquenta centavos"},
    {11.00, "onze reais"},
    {14.00, "quatorze reais"},
    {16.17, "dezesseis reais e dezessete centavos"},
    {19.00, "dezenove reais"},
    {21.00, "vinte e um reais"},
    {100.00, "cem reais"},
    {101.00, "cento e um reais"},
    {110.00, "cento e dez reais"},
    {999.00, "novecentos e noventa e nove reais"},
    {1000.00, "mil reais"},
    {1001.00, "mil e um reais"},
    {1100.00, "mil e cem reais"},
    {1234.56, "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
    // Thousands, then hundreds and units: "e" only inside the hundreds.
    {1101.00, "mil cento e um reais"},
    {1110.00, "mil cento e dez reais"},
    {1199.99, "mil cento e noventa e nove reais e noventa e nove centavos"},
    {2150.00, "dois mil cento e cinquenta reais"},
    {1050.00, "mil e cinquenta reais"},
    {5200.00, "cinco mil e duzentos reais"},
    {1000110.00, "um milhão cento e dez reais"},
    {2000.00, "dois mil reais"},
    {10500.00, "dez mil e quinhentos reais"},
    {100000.00, "cem mil reais"},
    {999999.99, "novecentos e noventa e nove mil novecentos e noventa e nove reais e noventa e nove centavos"},
    {1000000.00, "um milhão de reais"},
    {1000000.01, "um milhão de reais e um centavo"},
    {1000001.00, "um milhão e um reais"},
    {1500000.00, "um milhão e quinhentos mil reais"},
    {2000000.00, "dois milhões de reais"},
    {2345678.90, "dois milhões trezentos e quarenta e cinco mil seiscentos e setenta e oito reais e noventa centavos"},
    {1000000000.00, "um bilhão de reais"},
    {1001000000.00, "um bilhão e um milhão de reais"},
    {3000000000000.00, "três trilhões de reais"},
    {9999999999999.99,
     "nove trilhões novecentos e noventa e nove bilhões novecentos e noventa e nove milhões novecentos e noventa e "
     "nove mil novecentos e noventa e nove reais e noventa e nove centavos"},
    // Amounts arrive as doubles: the words are of the amount rounded to cents.
    {0.1 + 0.2, "trinta centavos"},
    {1.005 * 1000, "mil e cinco reais"},
};

TEST(Extenso, AmountsInWords)
{
    // The value is streamed so that a failure names its row.
    for (const Caso& c : kCasos) EXPECT_EQ(extenso(c.valor), QString::fromUtf8(c.texto)) << c.valor;
}

TEST(Extenso, AmountsWithoutWordsAreRefused)
{
    // The third value is one cent above the largest in the table. NaN compares false with
    // everything, so a plain range check would let it through.
    for (double v : {-0.01, -1.0, 10000000000000.00, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()})
        EXPECT_THROW(extenso(v), ExtensoError) << v;
}

TEST(Extenso, ComponentTextFollowsItsValue)
{
    Extenso e;
    e.setValor(1.0);
    EXPECT_EQ(e.Texto(), "um real");
    // The refusal has to come before anything is stored; the two checks after it read words and
    // value separately.
    EXPECT_THROW(e.setValor(-5), ExtensoError);
    EXPECT_EQ(e.Texto(), "um real");   // a refused value leaves the last words
    EXPECT_DOUBLE_EQ(e.Valor(), 1.0);
    // Singular and plural of the unit, then of its hundredth. With 2.01 the first is plural and
    // the second singular, so each is chosen by its own count.
    platform::words::Moeda dolar{"dólar", "dólares", "cent", "cents"};
    e.setMoeda(dolar);
    e.setValor(2.01);
    EXPECT_EQ(e.Texto(), QString::fromUtf8("dois dólares e um cent"));
}

}  // namespace
