// The PIX API's messages: amounts as texts, exact 64-bit ids, status names,
// problem answers.

#include "platform/pix_toolkit/pix_schemas.h"

#include <gtest/gtest.h>

namespace pt = platform::pix_toolkit;

TEST(PixSchemas, AmountTexts)
{
    // Serves both directions: when writing, decimos is the input and texto the expected result;
    // when reading, the roles are swapped.
    struct Caso {
        std::int64_t decimos;
        const char* texto;
    };
    // Ten-thousandths to cents, ties to even.
    const Caso escrita[] = {
        {1234500, "123.45"}, {1234550, "123.46"}, {1234650, "123.46"}, {1234651, "123.47"},
        {0, "0.00"},         {5, "0.00"},         {-1234550, "-123.46"}, {99999999999900, "9999999999.99"}, {99999999999999, "10000000000.00"},
    };
    // 1234550 is 12345.5 cents and goes up to the even 12346, while 1234650 is 12346.5 and goes
    // down to the same 12346. One unit more, 1234651, is past the tie and gives 12347. The last
    // case carries through all its digits and gains one in length.
    for (const Caso& c : escrita)
        EXPECT_EQ(pt::TextoValorPix(c.decimos), QString::fromLatin1(c.texto)) << c.decimos;

    // Digits after the fourth decimal are cut, not rounded: 1.23456 gives 12345. Text that is no
    // plain decimal number gives 0, and so does a value that would overflow 64 bits once
    // multiplied by 10000. A caller therefore cannot tell a bad text from a real zero by the
    // result.
    const Caso leitura[] = {
        {1234500, "123.45"}, {1000, "0.1"}, {1000, ".10"}, {12345, "1.23456"}, {-25000, "-2.5"},
        {0, "abc"},          {0, ""},       {0, "1e3"},    {0, "12,50"},       {0, "99999999999999999"},
    };
    for (const Caso& c : leitura)
        EXPECT_EQ(pt::LerValorPix(QString::fromLatin1(c.texto)), c.decimos) << c.texto;
}

TEST(PixSchemas, LocationIdsStayExactBeyondDoublePrecision)
{
    pt::TPxPIXLocation l;
    // The id is 2^53 + 1, the first whole number a double cannot hold; a trip through one would
    // turn the final 3 into a 2.
    l.fromJson(pt::LerObjetoJson(R"({"id":9007199254740993,"location":"x/y","tipoCob":"cob","criacao":"2025-03-01T10:00:00.123Z"})"));
    EXPECT_EQ(l.id, 9007199254740993LL);
    EXPECT_EQ(l.criacao, QDateTime(QDate(2025, 3, 1), QTime(10, 0, 0, 123), Qt::UTC));
    // The comparison is on text, so it also fixes the alphabetical key order, the three digits of
    // milliseconds and the id written as a bare number.
    EXPECT_EQ(pt::JsonCompacto(l.toJson()),
              R"({"criacao":"2025-03-01T10:00:00.123Z","id":9007199254740993,"location":"x/y","tipoCob":"cob"})");
    pt::TPxPIXLocationCobSolicitada s;
    // An id that was not set is left out, rather than sent as 0 or null.
    EXPECT_EQ(pt::JsonCompacto(s.toJson()), "{}");
    s.id = 9007199254740993LL;
    EXPECT_EQ(pt::JsonCompacto(s.toJson()), R"({"id":9007199254740993})");
}

TEST(PixSchemas, ChargeStatusAndRevision)
{
    for (auto s : {pt::TPxPIXStatusCobranca::stcATIVA, pt::TPxPIXStatusCobranca::stcCONCLUIDA,
                   pt::TPxPIXStatusCobranca::stcREMOVIDA_PELO_USUARIO_RECEBEDOR, pt::TPxPIXStatusCobranca::stcREMOVIDA_PELO_PSP})
        EXPECT_EQ(pt::LerStatusCobranca(pt::TextoStatusCobranca(s)), s);
    // Names are matched with their case, and an unknown one becomes stcNENHUM instead of raising
    // an error.
    EXPECT_EQ(pt::LerStatusCobranca(QStringLiteral("ativa")), pt::TPxPIXStatusCobranca::stcNENHUM);
    pt::TPxPIXCobVRevisada r;
    // A revision with nothing set writes no keys, so a status change sends the status alone and no
    // empty values for the rest.
    EXPECT_EQ(pt::JsonCompacto(r.toJson()), "{}");
    r.status = pt::TPxPIXStatusCobranca::stcREMOVIDA_PELO_USUARIO_RECEBEDOR;
    EXPECT_EQ(pt::JsonCompacto(r.toJson()), R"({"status":"REMOVIDA_PELO_USUARIO_RECEBEDOR"})");

    pt::TPxPIXCobCompleta c;
    c.fromJson(pt::LerObjetoJson(
        R"({"txid":"T1","status":"CONCLUIDA","valor":{"original":"10.00"},"pix":[{"endToEndId":"E1","valor":"10.00","horario":"2025-03-01T10:00:00-03:00"}],)"
        R"("loc":{"id":7,"location":"a/b"},"calendario":{"dataDeVencimento":"2025-03-10","validadeAposVencimento":5},)"
        R"("valor2":1})"));
    EXPECT_EQ(c.status, pt::TPxPIXStatusCobranca::stcCONCLUIDA);
    // Must stop the test on a wrong size, because the lines below index the first payment.
    ASSERT_EQ(c.pix.size(), 1);
    EXPECT_EQ(c.pix[0].valor, 100000);
    // 10:00 at three hours behind UTC is 13:00 UTC, so the offset in the text has to be honoured.
    EXPECT_EQ(c.pix[0].horario.toUTC(), QDateTime(QDate(2025, 3, 1), QTime(13, 0), Qt::UTC));
    EXPECT_EQ(c.loc.id, 7);
    EXPECT_EQ(c.calendario.dataDeVencimento, QDate(2025, 3, 10));
    EXPECT_TRUE(c.AsJSON().contains("\"valor2\":1"));  // the answer as read
}

TEST(PixSchemas, ProblemAnswers)
{
    pt::TPxPIXProblema p;
    // Text that is not JSON leaves the object empty and throws nothing.
    p.LoadFromJson("não é json");
    EXPECT_TRUE(p.vazio());
    p.LoadFromJson(R"({"title":"Cobrança não encontrada.","status":"404","detail":"Cobrança não encontrada.","violacoes":[{"razao":"r1"},{"razao":"r2","propriedade":"p2"}]})");
    // The answer carries the status as the text "404", yet it must be read as a number.
    EXPECT_EQ(p.status, 404);
    // Title and detail are equal here and appear once. Each violation shows its reason, preceded
    // by the property when there is one: "r1" alone, then "p2: r2".
    EXPECT_EQ(p.Mensagem(), QStringLiteral("Erro 404 - Cobrança não encontrada. (r1; p2: r2)"));
}
