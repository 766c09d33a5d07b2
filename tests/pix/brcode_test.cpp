// BR Code payloads: the published example, field-by-field round trips through
// an independent reader, CRC vectors, and refusal of every field a payer's
// bank could reject.

#include "platform/pix_toolkit/brcode.h"
#include "platform/pix_toolkit/crc16.h"
#include "tests/pix/support/emv_tlv.h"

#include <gtest/gtest.h>

#include <random>

using namespace platform::pix_toolkit;
using pixtest::parsePayload;

namespace {

// Builds payment payloads from plain field structs and from the Qt classes, then compares them
// with a fixed text or reads them back. The two small wrappers turn the out-parameter builders
// into functions that return a string, so a payload can go straight into parsePayload, and a
// refusal passes through them as an exception. The reader sorts the text into top-level, account
// and additional fields and reports syntax errors apart from the CRC result, which is why tests
// check the error before looking up a field. The table of static refusals starts from one valid
// sample and spoils a single field per case.
std::string estatico(const CamposQRCodeEstatico& c)
{
    std::string out;
    MontarQRCodeEstatico(c, out);
    return out;
}

std::string dinamico(const CamposQRCodeDinamico& c)
{
    std::string out;
    MontarQRCodeDinamico(c, out);
    return out;
}

// Sets just the name, city and key, so amount, txid and category keep their defaults. Each call
// returns a new object, which a test may change without affecting another case.
CamposQRCodeEstatico exemploBanco()
{
    CamposQRCodeEstatico c;
    c.merchantName = "Fulano de Tal";
    c.merchantCity = "BRASILIA";
    c.pixKey = "123e4567-e12b-12d1-a456-426655440000";
    return c;
}

} // namespace

TEST(BrCodeCrc, StandardCheckValues)
{
    // 0x29B1 is the well-known check value of the CCITT CRC that starts from 0xFFFF. The empty
    // input below returns that start value unchanged, so together they pin both the polynomial and
    // the initial state.
    EXPECT_EQ(crc16Ccitt("123456789"), 0x29B1);
    EXPECT_EQ(crc16Ccitt(""), 0xFFFF);
    EXPECT_EQ(crc16Ccitt("A"), 0xB915);
    // Odd and even lengths through both loops of the table version.
    std::mt19937 rng(7);
    // Covers lengths 0 to 299 with arbitrary bytes, zeros and values above 0x7F included, so a
    // sign-extended char would show up as a mismatch with the bitwise version. The generator has a
    // fixed seed, so a failing length fails again on the next run.
    for (int n = 0; n < 300; ++n) {
        std::string s(static_cast<std::size_t>(n), '\0');
        for (char& ch : s)
            ch = static_cast<char>(rng() & 0xFF);
        EXPECT_EQ(crc16Ccitt(s), pixtest::crc16Bitwise(s)) << "length " << n;
    }
    std::string hex;
    // The leading zero must survive and the letters must be capitals: the CRC field declares a
    // length of 04, so "A1B" would break the payload.
    appendCrcHex(hex, 0x0A1B);
    EXPECT_EQ(hex, "0A1B");
}

TEST(BrCodeEstatico, PublishedExampleOfTheCentralBank)
{
    // Lengths can be checked by hand: field 26 holds 4+14 for the GUI and 4+36 for the key, which
    // gives 58. Field 62 holds 4+3 for the "***" that replaces an absent txid, which gives 07.
    EXPECT_EQ(estatico(exemploBanco()),
              "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR"
              "5913Fulano de Tal6008BRASILIA62070503***63041D3D");
}

TEST(BrCodeEstatico, FieldsRoundTrip)
{
    CamposQRCodeEstatico c;
    c.merchantName = "ACME COMERCIO LTDA";
    c.merchantCity = "SAO PAULO";
    c.postalCode = "01310100";
    // The surrounding blanks are deliberate: the account field below must hold the 14 bare digits,
    // so the key is trimmed before it is measured and written.
    c.pixKey = "  11222333000181 ";
    c.additionalInfo = "Pedido 123";
    c.txId = "PED123";
    c.transactionAmount = 1234500;  // 123.45
    c.merchantCategoryCode = 5411;
    const auto p = parsePayload(estatico(c));
    ASSERT_TRUE(p.error.empty()) << p.error;
    EXPECT_TRUE(p.crcOk);
    EXPECT_EQ(p.top.count("01"), 0u);  // a static code may be paid again
    EXPECT_EQ(p.account.at("00"), "br.gov.bcb.pix");
    EXPECT_EQ(p.account.at("01"), "11222333000181");
    EXPECT_EQ(p.account.at("02"), "Pedido 123");
    EXPECT_EQ(p.top.at("52"), "5411");
    EXPECT_EQ(p.top.at("53"), "986");
    EXPECT_EQ(p.top.at("54"), "123.45");
    EXPECT_EQ(p.top.at("58"), "BR");
    EXPECT_EQ(p.top.at("59"), "ACME COMERCIO LTDA");
    EXPECT_EQ(p.top.at("60"), "SAO PAULO");
    EXPECT_EQ(p.top.at("61"), "01310100");
    EXPECT_EQ(p.additional.at("05"), "PED123");
    // IDs in ascending order, as the standard lists them.
    for (std::size_t i = 1; i < p.fields.size(); ++i)
        EXPECT_LT(p.fields[i - 1].id, p.fields[i].id);
}

TEST(BrCodeEstatico, OptionalFieldsLeftOut)
{
    const auto p = parsePayload(estatico(exemploBanco()));
    ASSERT_TRUE(p.error.empty()) << p.error;
    // An amount left at its default drops field 54 altogether instead of writing 0.00. The
    // category behaves differently: it is still written, padded to "0000".
    EXPECT_EQ(p.top.count("54"), 0u);
    EXPECT_EQ(p.top.count("61"), 0u);
    EXPECT_EQ(p.account.count("02"), 0u);
    EXPECT_EQ(p.additional.at("05"), "***");
    EXPECT_EQ(p.top.at("52"), "0000");
}

TEST(BrCodeValor, CentsRoundHalfToEvenWithPoint)
{
    // Amounts are integers with four decimals, so one cent is 100. 150 is 1.5 cents and goes up to
    // the even 2, while 250 is 2.5 cents and goes down to the same 2; 149 and 151 sit just beside
    // the tie. The last case gives 13 characters, the longest amount accepted here.
    struct Caso {
        std::int64_t valor;
        const char* texto;
    } casos[] = {
        {10000, "1.00"},        {1234500, "123.45"},   {150, "0.02"},  {250, "0.02"},
        {149, "0.01"},          {151, "0.02"},         {100, "0.01"},  {12345678, "1234.57"},
        {99999999999900, "9999999999.99"},
    };
    for (const Caso& k : casos) {
        CamposQRCodeEstatico c = exemploBanco();
        c.transactionAmount = k.valor;
        const auto p = parsePayload(estatico(c));
        ASSERT_TRUE(p.error.empty()) << p.error;
        EXPECT_EQ(p.top.at("54"), k.texto) << k.valor;
        EXPECT_TRUE(p.crcOk);
    }
}

TEST(BrCodeDinamico, FieldsRoundTrip)
{
    CamposQRCodeDinamico c;
    c.merchantName = "ACME LTDA";
    c.merchantCity = "CURITIBA";
    c.url = "https://pix.example.com/qr/v2/9d36b84fc70b478fb95c12729b90ca25";
    c.transactionAmount = 5000000;
    const auto p = parsePayload(dinamico(c));
    ASSERT_TRUE(p.error.empty()) << p.error;
    EXPECT_TRUE(p.crcOk);
    EXPECT_EQ(p.top.at("01"), "12");
    EXPECT_EQ(p.account.at("00"), "br.gov.bcb.pix");
    // The scheme is dropped from the stored location. The second build below shows that its case
    // does not matter and that outer blanks go too.
    EXPECT_EQ(p.account.at("25"), "pix.example.com/qr/v2/9d36b84fc70b478fb95c12729b90ca25");
    EXPECT_EQ(p.account.count("01"), 0u);
    EXPECT_EQ(p.top.at("54"), "500.00");
    EXPECT_EQ(p.additional.at("05"), "***");
    c.url = " HTTPS://pix.example.com/a ";
    EXPECT_EQ(parsePayload(dinamico(c)).account.at("25"), "pix.example.com/a");
}

TEST(BrCodeDinamico, NoAmountNoTxId)
{
    TPxPIXQRCodeDinamico qr;
    qr.setMerchantName(QStringLiteral("ACME"));
    qr.setMerchantCity(QStringLiteral("RECIFE"));
    qr.setURL(QStringLiteral("pix.example.com/qr/abc"));
    // The txid set here does not reach the payload: a dynamic code carries "***" in 62-05, as the
    // check below expects.
    qr.setTxId(QStringLiteral("a1b2c3d4e5f6a1b2c3d4e5f6a1b2c3d4"));
    const auto p = parsePayload(qr.QRCode().toStdString());
    ASSERT_TRUE(p.error.empty()) << p.error;
    EXPECT_EQ(p.top.count("54"), 0u);
    EXPECT_EQ(p.additional.at("05"), "***");
    EXPECT_TRUE(p.crcOk);
}

TEST(BrCodeClasses, MatchTheFastForm)
{
    TPxPIXQRCodeEstatico qr;
    qr.setMerchantName(QStringLiteral("Fulano de Tal"));
    qr.setMerchantCity(QStringLiteral("BRASILIA"));
    qr.setPixKey(QStringLiteral("123e4567-e12b-12d1-a456-426655440000"));
    // The classes take QString and the fast form takes plain fields, yet both must give the same
    // bytes, CRC included. A change to one path that misses the other fails here.
    EXPECT_EQ(qr.QRCode().toStdString(), estatico(exemploBanco()));
    EXPECT_EQ(qr.QRCodeBytes().toStdString(), estatico(exemploBanco()));
}

namespace {

struct Recusa {
    const char* caso;
    const char* campo;  // the property the message must name
    CamposQRCodeEstatico campos;
};

} // namespace

TEST(BrCodeEstatico, RefusesWhatABankWouldReject)
{
    auto base = exemploBanco;
    std::vector<Recusa> casos;
    // Applies one change to a fresh valid sample, so a refusal can be put down to that field
    // alone. The generic parameter lets each case pass its own lambda.
    auto add = [&](const char* caso, const char* campo, auto mudar) {
        CamposQRCodeEstatico c = base();
        mudar(c);
        casos.push_back({caso, campo, c});
    };
    add("empty name", "MerchantName", [](auto& c) { c.merchantName = ""; });
    add("blank name", "MerchantName", [](auto& c) { c.merchantName = "   "; });
    // The 26 letters are one more than the name field can hold; the city of 16 and the txid of 26
    // below likewise exceed their limits of 15 and 25 by one.
    add("name of 26", "MerchantName", [](auto& c) { c.merchantName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"; });
    add("accent in name", "MerchantName", [](auto& c) { c.merchantName = "Jos\xc3\xa9"; });
    add("line feed in name", "MerchantName", [](auto& c) { c.merchantName = "ACME\nLTDA"; });
    add("DEL in name", "MerchantName", [](auto& c) { c.merchantName = "ACME\x7f"; });
    // The literal is split because a hex escape takes every hex digit that follows: joined, the A
    // and C of ACME would become part of the escape. The "Pe\xc3\xa7" "a" case below is split for
    // the same reason.
    add("unit separator in name", "MerchantName", [](auto& c) { c.merchantName = "\x1f" "ACME"; });
    add("empty city", "MerchantCity", [](auto& c) { c.merchantCity = ""; });
    add("city of 16", "MerchantCity", [](auto& c) { c.merchantCity = "SAO JOSE DOS CAM"; });
    add("tab in city", "MerchantCity", [](auto& c) { c.merchantCity = "SAO\tPAULO"; });
    add("postal code of 11", "PostalCode", [](auto& c) { c.postalCode = "12345678901"; });
    add("empty key", "PixKey", [](auto& c) { c.pixKey = ""; });
    add("CPF with wrong digit", "PixKey", [](auto& c) { c.pixKey = "11144477736"; });
    // Without the plus sign these eleven digits have the shape of a CPF, but they fail its
    // arithmetic too: the weighted sum of the first nine is 257, remainder 4, so the tenth digit
    // would have to be 7, not 2.
    add("phone without +55", "PixKey", [](auto& c) { c.pixKey = "11987654321"; });
    add("e-mail without domain", "PixKey", [](auto& c) { c.pixKey = "fulano@"; });
    add("info with accent", "AdditionalInfo", [](auto& c) { c.additionalInfo = "Pe\xc3\xa7" "a"; });
    // Forty characters give 18 + 40 + 44 = 102 for field 26, more than a two-digit length can
    // express.
    add("info too long for field 26", "AdditionalInfo",
        [](auto& c) { c.additionalInfo = "0123456789012345678901234567890123456789"; });
    add("txid of 26", "TxId", [](auto& c) { c.txId = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"; });
    add("txid with dash", "TxId", [](auto& c) { c.txId = "PED-1"; });
    add("negative amount", "TransactionAmount", [](auto& c) { c.transactionAmount = -10000; });
    // 49 is 0.49 of a cent and would round to 0.00. It is refused, unlike a plain zero, which
    // means that no amount is set.
    add("amount below a cent", "TransactionAmount", [](auto& c) { c.transactionAmount = 49; });
    // This is 10000000000.00, one character more than the largest amount in the rounding table.
    add("amount of 14 characters", "TransactionAmount",
        [](auto& c) { c.transactionAmount = 100000000000000; });
    add("MCC of five digits", "MerchantCategoryCode", [](auto& c) { c.merchantCategoryCode = 10000; });

    for (const Recusa& r : casos) {
        SCOPED_TRACE(r.caso);
        // The marker shows that a refused build leaves the caller's string as it was, so checks
        // must finish before output is written.
        std::string out = "untouched";
        try {
            MontarQRCodeEstatico(r.campos, out);
            ADD_FAILURE() << "built " << out;
        } catch (const EPxPixException& e) {
            EXPECT_TRUE(e.mensagem().contains(QLatin1String(r.campo))) << e.what();
            EXPECT_EQ(out, "untouched");
        }
    }
}

TEST(BrCodeEstatico, InfoFillsFieldTwentySixExactly)
{
    // GUI 18 + key 4+36 + info 4+37 = 99: the longest info for an EVP key.
    CamposQRCodeEstatico c = exemploBanco();
    const std::string info(37, 'x');
    c.additionalInfo = info;
    const auto p = parsePayload(estatico(c));
    ASSERT_TRUE(p.error.empty()) << p.error;
    EXPECT_EQ(p.top.at("26").size(), 99u);
    EXPECT_EQ(p.account.at("02"), info);
    // One more character makes field 26 100 long, which no longer fits its two length digits.
    const std::string longer(38, 'x');
    c.additionalInfo = longer;
    EXPECT_THROW(estatico(c), EPxPixException);
}

TEST(BrCodeDinamico, RefusesBadLocations)
{
    struct Caso {
        const char* url;
        // A fragment of the expected message, so that each case is refused for its own reason and
        // not merely refused.
        const char* trecho;
    } casos[] = {
        {"", "não informada"},
        {"http://pix.example.com/qr/1", "esquema"},
        {"ftp://pix.example.com/qr/1", "esquema"},
        {"pix.example.com/qr /1", "espaço"},
        {"pix.example.com/\xc3\xa7", "caractere"},
    };
    for (const Caso& k : casos) {
        CamposQRCodeDinamico c;
        c.merchantName = "ACME";
        c.merchantCity = "RECIFE";
        c.url = k.url;
        try {
            dinamico(c);
            ADD_FAILURE() << k.url;
        } catch (const EPxPixException& e) {
            EXPECT_TRUE(e.mensagem().contains(QStringLiteral("URL"))) << e.what();
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(k.trecho))) << e.what();
        }
    }
    CamposQRCodeDinamico c;
    c.merchantName = "ACME";
    c.merchantCity = "RECIFE";
    // With the GUI's 18 and a 4-character header, 77 characters fill field 26 to 99, and 78 would
    // make it 100. The plain run of letters also shows that no slash or dot is required.
    const std::string longest(77, 'a');
    c.url = longest;
    EXPECT_NO_THROW(dinamico(c));
    const std::string tooLong(78, 'a');
    c.url = tooLong;
    EXPECT_THROW(dinamico(c), EPxPixException);
}

TEST(BrCodeClasses, NonAsciiIsRefusedNotMangled)
{
    TPxPIXQRCodeEstatico qr;
    qr.setMerchantName(QStringLiteral("JOSÉ DA SILVA"));
    qr.setMerchantCity(QStringLiteral("BRASILIA"));
    qr.setPixKey(QStringLiteral("fulano@example.com"));
    try {
        qr.QRCode();
        FAIL();
    } catch (const EPxPixException& e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("MerchantName")));
        // Positions count from 1: the É is the fourth character of "JOSÉ". City and key are valid,
        // so the name is the one thing left to refuse.
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("posição 4")));
    }
}
