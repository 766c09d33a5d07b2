// The slip of a title whose PIX charge was created carries that charge's
// dynamic QR code: the charge is created against the local fake API, the
// slip written as PDF, its page rendered (pdftoppm) and read back (zbarimg).

#include "slip_engine/core/clock.h"
#include "slip_engine/forms/output.h"
#include "slip_engine/pix/titulo_pix.h"
#include "tests/pix/support/emv_tlv.h"
#include "tests/pix/support/fake_pix_api.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace slip;
using namespace pixtest;

namespace {

// findExecutable returns an empty string when the program is not on the PATH, which lets the test
// skip instead of fail.
bool ferramenta(const char* nome)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(nome)).isEmpty();
}

// Standard output only: zbarimg writes meaningless D-Bus complaints on
// standard error on these machines.
QByteArray rodar(const QString& programa, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(programa, args);
    if (!p.waitForFinished(120000)) {
        // After a timeout the process is killed and waited for, so it is not still running when p
        // is destroyed. The empty result then shows up in the caller as a page without a code.
        p.kill();
        p.waitForFinished(5000);
        return {};
    }
    return p.readAllStandardOutput();
}

// A complete title for bank 341 with its PIX settings filled in. Amount and due date stand in both
// parts and must agree: 12345 cents in the title is the 123.45 of the charge.
TblTitulo tituloItau(const ApiPixFalsa& api)
{
    TblTitulo t;
    t.Cedente.ContaBancaria.Banco.setCodigo("341");
    t.Cedente.ContaBancaria.CodigoAgencia = "57";
    t.Cedente.ContaBancaria.NumeroConta = "12345";
    t.Carteira = "109";
    t.NossoNumero = "12345678";
    t.NumeroDocumento = "NF10";
    t.DataVencimento = DateTime::fromDate(2025, 3, 10);
    t.DataDocumento = DateTime::fromDate(2025, 2, 20);
    t.ValorDocumento = Currency::fromCents(12345);
    t.Cedente.Nome = "Comércio Exemplo Ltda";
    t.Cedente.CodigoCedente = "12345";
    t.Sacado.Nome = "José da Conceição";
    t.Sacado.NumeroCPFCGC = "12345678901";
    t.Sacado.Endereco.Cidade = "São Paulo";
    t.Sacado.Endereco.Estado = "SP";
    t.Sacado.Endereco.CEP = "01001000";
    TEmissaoQrCode& e = t.EmissaoQrCode;
    e.Gerar = 1;
    e.ChavePIX = "123e4567-e12b-12d1-a456-426655440000";
    e.RecebedorNome = "Comércio Exemplo Ltda";
    e.RecebedorCidade = "São Paulo";
    e.RecebedorUF = "SP";
    e.TimeOut = 15000;
    e.CodigoBanco = 341;
    // The credentials are read from the fake API object, so both sides agree without a second copy
    // of them here.
    e.ClientID = api.clientId.toStdString();
    e.ClientSecret = api.clientSecret.toStdString();
    e.ValorOriginal = 123.45;
    e.TempoExpiracao = 3600;
    e.Vencimento = t.DataVencimento;
    return t;
}

} // namespace

TEST(BoletoPix, TheSlipCarriesTheCreatedChargesQrCode)
{
    if (!ferramenta("pdftoppm") || !ferramenta("zbarimg"))
        GTEST_SKIP() << "poppler-utils and zbar-tools are needed";
    ApiPixFalsa api;
    // Sends the PIX calls to the fake API. It has to be set before a charge is created and is
    // cleared again at the end of the test.
    definirConfiguracaoPixEstacao(api.estacao());
    // Time stands still at 20 February 2025, before the due date of 10 March, so the charge with a
    // due date is not overdue on whatever day the test runs. relogio is declared before usar and
    // so outlives it.
    FixedClock relogio(DateTime::fromDateTime(2025, 2, 20, 9, 30, 0));
    ScopedClock usar(relogio);

    // operacao creates the charge and recurso is the path segment its request must go to, so both
    // kinds of charge share the same steps.
    struct Caso {
        const char* nome;
        TQrCodePIX& (*operacao)(TblTitulo&, QString*);
        QString recurso;
    };
    const Caso casos[] = {
        {"immediate charge", &GerarCobrancaImediataPix, QStringLiteral("cob")},
        {"charge with a due date", &GerarCobrancaPix, QStringLiteral("cobv")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new title for each case; otherwise the code left by the first charge could pass for
        // that of the second.
        TblTitulo t = tituloItau(api);
        QString problema;
        // The returned reference is not needed, as the result is read from t.QRCodePix. Failure is
        // told through problema, which must stay empty.
        c.operacao(t, &problema);
        ASSERT_TRUE(problema.isEmpty()) << problema.toStdString();
        const QJsonObject cobranca = api.cobranca(QString::fromStdString(t.QRCodePix.IdTX));
        const QString esperado = cobranca.value(QStringLiteral("pixCopiaECola")).toString();
        ASSERT_FALSE(esperado.isEmpty());
        ASSERT_EQ(t.QRCodePix.QrCode, esperado.toStdString());
        // The slash on both sides keeps "/cob/" from matching "/cobv/", since one API object
        // serves both cases. Exactly one PUT means that the charge was not created twice.
        ASSERT_EQ(api.pedidos("PUT", QStringLiteral("/") + c.recurso + QStringLiteral("/")).size(), 1);

        QStringList mensagens;
        const QString pdf = forms::GerarPDF(t, QStringLiteral("X"), QStringLiteral("A"), mensagens);
        ASSERT_TRUE(QFile::exists(pdf));
        QTemporaryDir dir;
        const QString prefixo = dir.filePath(QStringLiteral("pagina"));
        // -singlefile makes pdftoppm write prefixo plus ".png" without a page number, which is the
        // name zbarimg is given next. The page is drawn at 200 dpi.
        rodar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"),
                                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                           QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, prefixo});
        const QList<QByteArray> lidos =
            rodar(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), prefixo + QStringLiteral(".png")})
                .split('\n');
        QStringList qr;
        // zbarimg reports the codes it finds one to a line, so other barcodes of the slip may be
        // in the list. A PIX payload begins with 000201: field 00, length 02, value 01. The empty
        // piece after the last line break drops out here as well.
        for (const QByteArray& l : lidos)
            if (l.startsWith("000201"))
                qr << QString::fromUtf8(l);
        // The form may paint the code in more than one band; every one is the charge's.
        ASSERT_FALSE(qr.isEmpty()) << lidos.join(" | ").toStdString();
        for (const QString& lido : qr)
            EXPECT_EQ(lido, esperado);
        // The first code is enough, as all of them were just compared with the same text.
        const ParsedPayload p = parsePayload(qr.first().toStdString());
        EXPECT_TRUE(p.crcOk);
        // The code of such a charge is dynamic: field 25 of the account part holds the address of
        // the charge, which must be the one the API gave in loc.
        EXPECT_EQ(QString::fromStdString(p.account.at("25")),
                  cobranca.value(QStringLiteral("loc")).toObject().value(QStringLiteral("location")).toString());
        // The PDF lies at a path chosen by GerarPDF, outside dir, so it is not removed along with
        // the temporary folder.
        QFile::remove(pdf);
    }
    definirConfiguracaoPixEstacao(std::nullopt);
}
