// A seeded mix of static and dynamic payloads over every key type, amounts,
// names, cities and txids: each parses back field by field with a good CRC,
// and a sample painted as QR codes reads back byte for byte.

#include "platform/checks/cpf_cnpj.h"
#include "platform/pix_toolkit/brcode.h"
#include "platform/pix_toolkit/qr_painter.h"
#include "tests/pix/support/emv_tlv.h"
#include "tests/pix/support/zbar.h"

#include <gtest/gtest.h>

#include <random>

using namespace platform::pix_toolkit;

namespace {

// One drawn payload. An empty text, an amount of 0 or an mcc of 0 means that the value is not
// given. The amount counts ten-thousandths, so 12300 stands for 1.23.
struct Caso {
    bool dinamico = false;
    std::string name, city, cep, key, info, txid, url;
    std::int64_t amount = 0;
    int mcc = 0;
};

std::string digits(std::mt19937_64& rng, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>('0' + rng() % 10);
    return s;
}

// Draws n characters from the alphabet, which must not be empty because its size is the divisor.
// An n of 0 gives an empty text.
std::string word(std::mt19937_64& rng, int n, const char* alphabet)
{
    const std::string a(alphabet);
    std::string s;
    for (int i = 0; i < n; ++i)
        s += a[rng() % a.size()];
    return s;
}

// Draws one of five key forms: CPF, CNPJ, e-mail, mobile phone or UUID layout. The builder must
// accept whatever comes out, so the check digits are computed and not drawn.
std::string key(std::mt19937_64& rng)
{
    switch (rng() % 5) {
    case 0: {
        // Nine digits plus two check digits make the 11 of a CPF. The CNPJ below is 12 plus 2.
        const std::string b = digits(rng, 9);
        return b + platform::checks::digitosCPF(QString::fromStdString(b))->toStdString();
    }
    case 1: {
        const std::string b = digits(rng, 12);
        return b + platform::checks::digitosCNPJ(QString::fromStdString(b))->toStdString();
    }
    case 2:
        // The fixed "x" keeps the part before the @ from ending in an underscore or hyphen. The
        // longest result has 1 + 19 + 2 + 10 + 7 = 39 characters.
        return word(rng, 1, "abcdefghijklmnopqrstuvwxyz") + word(rng, rng() % 20, "abcdefghijklmnopqrstuvwxyz0123456789_-") + "x@" +
               word(rng, 1 + rng() % 10, "abcdefghijklmnopqrstuvwxyz") + ".com.br";
    case 3:
        // Neither digit of the area code is zero. With the leading 9 and eight more digits the key
        // has 14 characters.
        return "+55" + std::to_string(1 + rng() % 9) + std::to_string(1 + rng() % 9) + "9" + digits(rng, 8);
    default: {
        std::string s = word(rng, 36, "0123456789abcdef");
        // Overwriting four of the 36 hexadecimal digits leaves groups of 8, 4, 4, 4 and 12.
        s[8] = s[13] = s[18] = s[23] = '-';
        return s;
    }
    }
}

Caso sorteio(std::mt19937_64& rng)
{
    static const char* letras = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz0123456789&.-/";
    Caso c;
    c.dinamico = rng() % 2;
    // The fixed first letter keeps the name from being empty or starting with a blank. Lengths run
    // from 1 to 25 here and from 1 to 15 for the city.
    c.name = "M" + word(rng, static_cast<int>(rng() % 25), letras);
    c.city = "C" + word(rng, static_cast<int>(rng() % 15), letras);
    if (rng() % 2)
        c.cep = digits(rng, 8);
    // About a quarter of the draws have no amount. The others start at 100, which is one cent, so
    // none of them rounds down to 0.00.
    c.amount = rng() % 4 == 0 ? 0 : static_cast<std::int64_t>(100 + rng() % 1000000000000ULL);
    c.mcc = rng() % 3 == 0 ? static_cast<int>(100 + rng() % 9900) : 0;
    if (c.dinamico) {
        c.url = "pix.example.com/qr/v2/" + word(rng, 32, "0123456789abcdef");
    } else {
        c.key = key(rng);
        if (rng() % 2)
            c.info = word(rng, static_cast<int>(rng() % 20), letras);
        if (rng() % 2)
            c.txid = word(rng, 1 + static_cast<int>(rng() % 25), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    }
    return c;
}

// Copies the case into the structure of its kind and returns the text. For a dynamic payload key,
// info and txid stay empty and are not passed on.
std::string build(const Caso& c)
{
    std::string out;
    if (c.dinamico) {
        CamposQRCodeDinamico d;
        d.merchantName = c.name;
        d.merchantCity = c.city;
        d.postalCode = c.cep;
        d.url = c.url;
        d.transactionAmount = c.amount;
        d.merchantCategoryCode = c.mcc;
        MontarQRCodeDinamico(d, out);
    } else {
        CamposQRCodeEstatico s;
        s.merchantName = c.name;
        s.merchantCity = c.city;
        s.postalCode = c.cep;
        s.pixKey = c.key;
        s.additionalInfo = c.info;
        s.txId = c.txid;
        s.transactionAmount = c.amount;
        s.merchantCategoryCode = c.mcc;
        MontarQRCodeEstatico(s, out);
    }
    return out;
}

// Works out the expected amount text apart from the builder, rounding halves to the even cent.
// 12350 is 123 cents and a half and gives 1.24; 12450 is 124 and a half and also gives 1.24.
std::string centsText(std::int64_t amount)
{
    std::int64_t q = amount / 100, r = amount % 100;
    if (r > 50 || (r == 50 && q % 2))
        ++q;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld.%02lld", static_cast<long long>(q / 100), static_cast<long long>(q % 100));
    return buf;
}

} // namespace

TEST(PayloadMix, EveryPayloadParsesBackFieldByField)
{
    // A fixed seed, so a failing case number leads to the same payload on the next run.
    std::mt19937_64 rng(20240601);
    for (int i = 0; i < 3000; ++i) {
        const Caso c = sorteio(rng);
        std::string payload;
        ASSERT_NO_THROW(payload = build(c)) << "case " << i << " key " << c.key;
        const auto p = pixtest::parsePayload(payload);
        ASSERT_TRUE(p.error.empty()) << p.error << "\n" << payload;
        ASSERT_TRUE(p.crcOk) << payload;
        EXPECT_EQ(p.top.at("59"), c.name);
        EXPECT_EQ(p.top.at("60"), c.city);
        // A missing tag reads as empty text, which is what a case without a CEP holds. The amount
        // and the info are compared the same way.
        EXPECT_EQ(p.top.count("61") ? p.top.at("61") : "", c.cep);
        char mcc[8];
        // The category is expected even when not given: 0 becomes "0000" and 100 becomes "0100".
        std::snprintf(mcc, sizeof mcc, "%04d", c.mcc);
        EXPECT_EQ(p.top.at("52"), mcc);
        EXPECT_EQ(p.top.count("54") ? p.top.at("54") : "", c.amount ? centsText(c.amount) : "");
        EXPECT_EQ(p.account.at("00"), "br.gov.bcb.pix");
        if (c.dinamico) {
            EXPECT_EQ(p.top.at("01"), "12");
            EXPECT_EQ(p.account.at("25"), c.url);
            EXPECT_EQ(p.additional.at("05"), "***");
        } else {
            EXPECT_EQ(p.account.at("01"), c.key);
            EXPECT_EQ(p.account.count("02") ? p.account.at("02") : "", c.info);
            EXPECT_EQ(p.additional.at("05"), c.txid.empty() ? "***" : c.txid);
        }
        // The EXPECT checks let the loop go on, so this stops at the first bad case and prints its
        // payload once.
        if (HasFailure())
            FAIL() << "case " << i << ": " << payload;
    }
}

TEST(PayloadMix, SampleReadsBackFromQrPictures)
{
    ASSERT_TRUE(pixtest::zbarDisponivel()) << "zbarimg (zbar-tools) is needed by this test";
    std::mt19937_64 rng(99);
    std::vector<std::string> payloads;
    std::vector<QImage> images;
    for (int i = 0; i < 24; ++i) {
        payloads.push_back(build(sorteio(rng)));
        OpcoesQRCode o;
        o.pixelsPorModulo = 3;
        // Four modules is the quiet zone the QR standard asks for around a symbol.
        o.modulosMargem = 4;
        images.push_back(PintarQRCode(QByteArray::fromStdString(payloads.back()), o));
    }
    // The pictures are read in one call, and the results are matched to the payloads by position.
    const auto decoded = pixtest::decodificarQR(images);
    ASSERT_TRUE(decoded);
    for (std::size_t i = 0; i < payloads.size(); ++i)
        EXPECT_EQ((*decoded)[i], payloads[i]);
}
