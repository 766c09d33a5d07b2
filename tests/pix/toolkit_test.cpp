// PIX key detection, folding to the payload's characters, the state list and
// secret masking.

#include "platform/pix_toolkit/pix_key.h"
#include "platform/pix_toolkit/secret_mask.h"
#include "platform/pix_toolkit/text_fold.h"
#include "platform/pix_toolkit/uf.h"

#include <gtest/gtest.h>

using namespace platform::pix_toolkit;
using T = TPxPIXTipoChave;

TEST(PixKey, DetectionTable)
{
    struct Caso {
        const char* chave;
        T tipo;
    } casos[] = {
        {"11144477735", T::tchCPF},
        {"11144477736", T::tchNenhuma},             // wrong check digit
        {"111.444.777-35", T::tchNenhuma},          // keys are bare digits
        {"11222333000181", T::tchCNPJ},
        {"12ABC34501DE35", T::tchCNPJ},
        {"11222333000180", T::tchNenhuma},
        {"fulano@example.com", T::tchEmail},
        {"Fulano.de_Tal+pix@sub.example.com.br", T::tchEmail},
        {"fulano@localhost", T::tchNenhuma},        // one-label domain
        {"fulano@@example.com", T::tchNenhuma},
        {"@example.com", T::tchNenhuma},
        {"fulano@example..com", T::tchNenhuma},
        {"fulano@-example.com", T::tchNenhuma},
        {".fulano@example.com", T::tchNenhuma},
        {"ful ano@example.com", T::tchNenhuma},
        {"+5511987654321", T::tchCelular},
        {"+551133334444", T::tchCelular},           // eight-digit number
        {"+5511887654321", T::tchNenhuma},          // nine digits must start with 9
        {"+5501987654321", T::tchNenhuma},          // no area code 01
        {"+14155550123", T::tchNenhuma},            // not Brazilian
        {"5511987654321", T::tchNenhuma},
        {"+55 11 98765-4321", T::tchNenhuma},
        {"123e4567-e12b-12d1-a456-426655440000", T::tchAleatoria},
        {"123E4567-E12B-12D1-A456-426655440000", T::tchAleatoria},
        {"123e4567e12b12d1a456426655440000", T::tchNenhuma},
        {"123e4567-e12b-12d1-a456-42665544000g", T::tchNenhuma},
        {"", T::tchNenhuma},
        {"invalid", T::tchNenhuma},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        EXPECT_EQ(DetectarTipoChave(std::string_view(c.chave)), c.tipo);
        EXPECT_EQ(DetectarTipoChave(QString::fromLatin1(c.chave)), c.tipo);
    }
}

TEST(PixKey, BlanksAroundAreIgnoredNonAsciiIsNoKey)
{
    EXPECT_EQ(DetectarTipoChave(QStringLiteral("  11144477735 ")), T::tchCPF);
    EXPECT_EQ(DetectarTipoChave(QStringLiteral("joão@example.com")), T::tchNenhuma);
    const QString longMail = QString(66, u'a') + QStringLiteral("@example.com");  // 78
    EXPECT_EQ(DetectarTipoChave(longMail), T::tchNenhuma);
    EXPECT_EQ(DetectarTipoChave(longMail.mid(1)), T::tchEmail);  // 77
}

TEST(TextFold, AccentsToLettersOthersToBlanks)
{
    struct Caso {
        const char16_t* entrada;
        const char* saida;
    } casos[] = {
        {u"José Conceição", "Jose Conceicao"},
        {u"ÀÁÂÃÄÅàáâãäå", "AAAAAAaaaaaa"},
        {u"ÇçÑñÿŸ", "CcNnyY"},
        {u"Ấp", "Ap"},                 // decomposes twice
        {u"Æsir Ø", " sir  "},          // no plain letter inside
        {u"a\tb\nc\rd\be", "a b c d e"}, // control characters too
        {u"R$ 10,00 - 50%", "R$ 10,00 - 50%"},
        {u"naïve café ½", "naive cafe  "},
        {u"日本", "  "},
    };
    for (const auto& c : casos) {
        const QString in = QString::fromUtf16(c.entrada);
        const QString out = DobrarTexto(in);
        EXPECT_EQ(out.toStdString(), c.saida) << in.toStdString();
        EXPECT_EQ(out.size(), in.size());
        EXPECT_TRUE(TextoPermitido(out));
    }
    EXPECT_FALSE(TextoPermitido(u"é"));
    EXPECT_FALSE(TextoPermitido(u"a\nb"));
    EXPECT_TRUE(TextoPermitido(u" ~"));
}

TEST(UF, TheTwentySevenAndNothingElse)
{
    EXPECT_EQ(ListaUF().size(), 27);
    for (const QString& uf : ListaUF())
        EXPECT_TRUE(ValidarUF(uf).isEmpty()) << uf.toStdString();
    EXPECT_TRUE(ValidarUF(u" sp ").isEmpty());
    EXPECT_EQ(ValidarUF(u"XX"), QStringLiteral("UF inválida: XX"));
    EXPECT_EQ(ValidarUF(u"SPA"), QStringLiteral("UF inválida: SPA"));
    EXPECT_FALSE(ValidarUF(u"").isEmpty());
}

TEST(SecretMask, CarriersAreMaskedWhateverTheValue)
{
    struct Caso {
        const char* linha;
        const char* segredo;
    } casos[] = {
        {"Authorization:Bearer eyJhbGciOiJIUzI1NiJ9.abc.def", "eyJhbGciOiJIUzI1NiJ9"},
        {"Authorization: Basic dXNlcjpzZWNyZXQ=", "dXNlcjpzZWNyZXQ"},
        {" - Token: tok-123456", "tok-123456"},
        {R"({"access_token":"at.987","token_type":"Bearer"})", "at.987"},
        {R"({"refresh_token" : "rt\"quoted\"x", "x":1})", "rt\\\"quoted"},
        {"grant_type=client_credentials&client_secret=s3cr3t&x=1", "s3cr3t"},
        {"-----BEGIN PRIVATE KEY-----\r\nMIIEvQIBADANBg\r\n-----END PRIVATE KEY-----", "MIIEvQIBADANBg"},
        {"-----BEGIN ENCRYPTED PRIVATE KEY-----\nMIIFHDBO\n(cut)", "MIIFHDBO"},
    };
    for (const auto& c : casos) {
        const QString out = MascararPadroesDeSegredo(QString::fromLatin1(c.linha));
        EXPECT_FALSE(out.contains(QString::fromLatin1(c.segredo))) << out.toStdString();
        EXPECT_TRUE(out.contains(MascaraSegredos::mascara())) << out.toStdString();
    }
    // The rest of the line stays.
    EXPECT_EQ(MascararPadroesDeSegredo(QStringLiteral(R"({"access_token":"abc","expires_in":300})")),
              QStringLiteral(R"({"access_token":"********","expires_in":300})"));
    EXPECT_EQ(MascararPadroesDeSegredo(QStringLiteral("ResultCode: 200 - OK")), QStringLiteral("ResultCode: 200 - OK"));
}

TEST(SecretMask, KnownValuesAnywhere)
{
    MascaraSegredos m;
    m.registrar(QStringLiteral("abc"));
    m.registrar(QStringLiteral("abcdef"));
    m.registrar(QString());
    EXPECT_EQ(m.aplicar(QStringLiteral("x=abcdef y=abc")), QStringLiteral("x=******** y=********"));
    m.esquecer(QStringLiteral("abc"));
    EXPECT_EQ(m.aplicar(QStringLiteral("abc")), QStringLiteral("abc"));
}
