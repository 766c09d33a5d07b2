// The QR painter: what zbarimg reads back is exactly the payload, no byte
// added; the picture has the module size and margin asked for.

#include "platform/pix_toolkit/brcode.h"
#include "platform/pix_toolkit/qr_painter.h"
#include "tests/pix/support/zbar.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace platform::pix_toolkit;

namespace {

// Shared by the tests that need a larger picture. The error correction level stays at the default
// of OpcoesQRCode, so only size and margin vary here.
QImage paint(const QByteArray& bytes, int px = 4, int margem = 4)
{
    OpcoesQRCode o;
    o.pixelsPorModulo = px;
    o.modulosMargem = margem;
    return PintarQRCode(bytes, o);
}

} // namespace

TEST(QrPainter, GeometryAndColours)
{
    const QImage um = PintarQRCode(QByteArray("000201"));  // defaults: 1 px, margin 1
    ASSERT_FALSE(um.isNull());
    EXPECT_EQ(um.width(), um.height());
    // Version 1 is 21 modules; 1 module of margin on each side.
    EXPECT_EQ(um.width(), 23);
    // The margin of one module is one pixel wide at this scale, so the top row and the left column
    // must be white from end to end.
    for (int i = 0; i < um.width(); ++i) {
        EXPECT_EQ(qGray(um.pixel(i, 0)), 255);
        EXPECT_EQ(qGray(um.pixel(0, i)), 255);
    }
    EXPECT_EQ(qGray(um.pixel(1, 1)), 0);  // corner of the finder pattern
    // Two modules of margin on each side add 4 to the 21, and 3 pixels per module give 25 * 3 =
    // 75. The margin is thus counted in modules, not in pixels.
    const QImage grande = paint(QByteArray("000201"), 3, 2);
    EXPECT_EQ(grande.width(), (21 + 4) * 3);
}

TEST(QrPainter, RefusesNothingToPaintAndBadOptions)
{
    EXPECT_THROW(PintarQRCode(QByteArray()), EPxPixException);
    // The payload is paintable in this call and the next, so the exception can only come from the
    // option: no pixels per module, then a negative margin.
    EXPECT_THROW(paint(QByteArray("x"), 0, 1), EPxPixException);
    EXPECT_THROW(paint(QByteArray("x"), 1, -1), EPxPixException);
    EXPECT_THROW(PintarQRCode(QByteArray(8000, 'a')), EPxPixException);  // beyond version 40
}

TEST(QrPainter, ZbarReadsBackTheExactPayload)
{
    // Without the tool the test fails here and is not skipped, so a machine that lacks it cannot
    // report success.
    ASSERT_TRUE(pixtest::zbarDisponivel()) << "zbarimg (zbar-tools) is needed by this test";

    TPxPIXQRCodeEstatico estatico;
    estatico.setMerchantName(QStringLiteral("Fulano de Tal"));
    estatico.setMerchantCity(QStringLiteral("BRASILIA"));
    estatico.setPixKey(QStringLiteral("123e4567-e12b-12d1-a456-426655440000"));
    estatico.setTransactionAmount(1234500);
    estatico.setAdditionalInfo(QStringLiteral("Pedido 1"));
    estatico.setTxId(QStringLiteral("PED1"));

    TPxPIXQRCodeDinamico dinamico;
    dinamico.setMerchantName(QStringLiteral("ACME COMERCIO E SERVICOS"));
    dinamico.setMerchantCity(QStringLiteral("RIO DE JANEIRO"));
    dinamico.setPostalCode(QStringLiteral("20040002"));
    // The fixed part has 27 characters, so the URL has 77. In the PIX layout the 18 characters of
    // the GUI subfield plus a 4-character header and 77 make 99, the most a two-digit length can
    // state.
    dinamico.setURL(QStringLiteral("pix.example.com/qr/v2/cobv/") + QString(50, u'a'));
    dinamico.setTransactionAmount(99999999999900);

    // The last payload is digits only and no complete BR Code, so the painter is also tried on
    // bytes that no builder made.
    const std::vector<QByteArray> payloads = {estatico.QRCodeBytes(), dinamico.QRCodeBytes(),
                                              QByteArray("00020126")};
    std::vector<QImage> images;
    for (const QByteArray& p : payloads)
        images.push_back(paint(p));
    // The slip's form: the default 1-pixel picture stretched into its box.
    const QImage slip = PintarQRCode(payloads[0]);
    // Each module becomes 4 pixels wide. The 8 pixels of white around the picture add two modules
    // to its own margin of one, which gives the reader a quiet zone of three.
    QImage box(slip.width() * 4 + 16, slip.height() * 4 + 16, QImage::Format_RGB32);
    box.fill(Qt::white);
    {
        // The inner scope ends the painting before the box is copied into the list.
        QPainter painter(&box);
        // Smoothing would blend black and white at the module edges; without it each source pixel
        // becomes a plain 4 by 4 square.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(8, 8, slip.width() * 4, slip.height() * 4), slip);
    }
    images.push_back(box);

    const auto decoded = pixtest::decodificarQR(images);
    ASSERT_TRUE(decoded);
    // Results are matched by position, so images must keep the order of payloads. The stretched
    // box was added last, has no payload of its own index and is compared separately below.
    for (std::size_t i = 0; i < payloads.size(); ++i)
        EXPECT_EQ((*decoded)[i], payloads[i].toStdString());
    EXPECT_EQ(decoded->back(), payloads[0].toStdString());
    // No byte-order mark or anything else in front.
    EXPECT_EQ(decoded->front().substr(0, 6), "000201");
}

TEST(QrPainter, TextIsEncodedAsItsUtf8Bytes)
{
    ASSERT_TRUE(pixtest::zbarDisponivel());
    const QString texto = QStringLiteral("Pagamento à vista: ação");
    // The accented letters take two bytes each in UTF-8, so these 23 characters must come back as
    // 26 bytes. A one-byte encoding such as Latin-1 would give 23 and fail the comparison.
    const auto decoded = pixtest::decodificarQR({PintarQRCode(texto, OpcoesQRCode{4, 4, NivelCorrecaoQR::M})});
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->front(), texto.toUtf8().toStdString());
}
