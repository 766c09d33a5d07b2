// The PIX charges of a title against a local fake of the PIX API: charges
// with a due date and immediate charges created, reused, removed and
// consulted; payload locations created, rebuilt and consulted; the debtor and
// discount rules; refusals; other banks.

#include "platform/pix_toolkit/brcode.h"
#include "slip_engine/pix/qr_code.h"
#include "slip_engine/pix/titulo_pix.h"
#include "tests/pix/support/emv_tlv.h"
#include "tests/pix/support/fake_pix_api.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace slip;
using namespace pixtest;
namespace pt = platform::pix_toolkit;

namespace {

// Drives the charge operations on a title and checks three things: the requests that reached a
// fake server, the results left in the title, and the log. A creating call reads its settings from
// EmissaoQrCode and writes its outcome to QRCodePix; guardar copies that outcome back, as a caller
// would store it, so that the next call can reuse, rebuild or consult the charge. The fake keeps
// its list of requests until limparPedidos is called, so tests clear it before counting a second
// step. The pattern here describes the txids generated for new charges: 32 capital hex digits.
const QRegularExpression kTxId(QStringLiteral("^[0-9A-F]{32}$"));

// Gives each test its own fake server, temporary directory and a title that is complete enough to
// be charged. Member order matters: log is built from dir, so dir must be declared before it.
struct Cobrancas : ::testing::Test {
    ApiPixFalsa api;
    QTemporaryDir dir;
    QString log = dir.filePath(QStringLiteral("pix.log"));
    TblTitulo t;

    Cobrancas()
    {
        // Points the station-wide configuration at the fake server and at this test's log. It is
        // shared by the whole process, so the destructor resets it; otherwise a later test could
        // still address a server that is gone.
        definirConfiguracaoPixEstacao(api.estacao(log));
        TEmissaoQrCode& e = t.EmissaoQrCode;
        e.Gerar = 1;
        e.ChavePIX = "123e4567-e12b-12d1-a456-426655440000";
        e.RecebedorNome = "Comércio Exemplo Ltda";
        e.RecebedorCEP = "01001-000";
        e.RecebedorCidade = "São Paulo";
        e.RecebedorUF = "SP";
        e.Ambiente = 0;
        e.TimeOut = 15000;
        // The bank code decides whether a request is sent at all: with code 1 the creating
        // operations send nothing, as a later test checks.
        e.CodigoBanco = 341;
        e.ClientID = api.clientId.toStdString();
        e.ClientSecret = api.clientSecret.toStdString();
        e.CompradorNome = "José da Silva";
        // The punctuation is removed before sending, and the check digits are not verified at this
        // point: for 123456789 they would be 09, yet the charge goes out with 12345678901.
        e.CompradorDocumento = "123.456.789-01";
        e.Vencimento = DateTime::fromDate(2025, 3, 10);
        e.DiasPagarAposVenc = 30;
        e.ValorOriginal = 123.45;
        e.MultaModaliade = 2;
        e.MultaValorPerc = 2;
        e.JurosModaliade = 3;
        e.JurosValorPerc = 1.5;
        e.DescontoModaliade = 1;
        e.DescontoValorPerc = 10;
        e.TempoExpiracao = 3600;
    }
    ~Cobrancas() override { definirConfiguracaoPixEstacao(std::nullopt); }

    // A body that is not valid JSON gives an empty object, so the field comparisons fail instead
    // of crashing.
    QJsonObject corpo(const PedidoHttp& p) const { return QJsonDocument::fromJson(p.corpo).object(); }
    QString arquivoLog() const
    {
        // The log is read as Latin-1, and the accented messages searched for below match only if
        // it is decoded that way. A file that cannot be opened gives an empty string.
        QFile f(log);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    // Stores what a caller keeps of a charge, for the next operation.
    void guardar()
    {
        // Needed before a follow-up call, because reuse and rebuilding look at EmissaoQrCode and
        // not at the previous QRCodePix.
        t.EmissaoQrCode.TXID = t.QRCodePix.IdTX;
        t.EmissaoQrCode.idLocation = t.QRCodePix.idLocation;
        t.EmissaoQrCode.Location = t.QRCodePix.Location;
    }
    // The trailing slash in the paths passed here matters: "/cob/" finds immediate charges without
    // also catching those under "/cobv/".
    QList<PedidoHttp> api_(const QByteArray& metodo, const QString& caminho) const { return api.pedidos(metodo, caminho); }
};

// Turns an exception into its text so that it can be compared with an expected message. When
// nothing is thrown, the marker returned makes the comparison fail visibly.
QString mensagemDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<no exception>");
}

// The location URL a dynamic payload carries (26-25).
QString urlDoPayload(const std::string& payload)
{
    // A payload that does not parse or has a wrong CRC gives a marker text with the reason, while
    // a sound payload without a location gives an empty string, so a failed comparison tells the
    // two apart.
    const pixtest::ParsedPayload p = pixtest::parsePayload(payload);
    if (!p.error.empty() || !p.crcOk)
        return QStringLiteral("<bad payload: %1>").arg(QString::fromStdString(p.error));
    const auto it = p.account.find("25");
    return it == p.account.end() ? QString() : QString::fromStdString(it->second);
}

} // namespace

TEST_F(Cobrancas, DueDateChargeIsCreatedWithItsFields)
{
    QString problema;
    const TQrCodePIX& r = GerarCobrancaPix(t, &problema);
    EXPECT_TRUE(problema.isEmpty()) << problema.toStdString();
    const QList<PedidoHttp> puts = api_("PUT", QStringLiteral("/cobv/"));
    ASSERT_EQ(puts.size(), 1);
    // Drops the six characters of "/cobv/", leaving the txid that the client chose and put in the
    // path.
    const QString txid = caminhoApi(puts[0]).mid(6);
    EXPECT_TRUE(kTxId.match(txid).hasMatch()) << txid.toStdString();
    EXPECT_TRUE(api_("PATCH", QStringLiteral("/cobv")).isEmpty());  // nothing to remove

    const QJsonObject b = corpo(puts[0]);
    // The comparison covers the whole body, so an extra field fails as well. QJsonObject keeps its
    // keys sorted, which is why the expected text is in alphabetical order and not in the order
    // the fields were set. Amounts and percentages are strings with two decimals: 1.5 becomes
    // "1.50".
    EXPECT_EQ(QJsonDocument(b).toJson(QJsonDocument::Compact),
              QByteArray(R"({"calendario":{"dataDeVencimento":"2025-03-10","validadeAposVencimento":30},)"
                         R"("chave":"123e4567-e12b-12d1-a456-426655440000",)"
                         R"("devedor":{"cpf":"12345678901","nome":"José da Silva"},)"
                         R"("valor":{"desconto":{"descontoDataFixa":[{"data":"2025-03-10","valorPerc":"10.00"}],"modalidade":1},)"
                         R"("juros":{"modalidade":3,"valorPerc":"1.50"},"multa":{"modalidade":2,"valorPerc":"2.00"},"original":"123.45"}})"));

    const QJsonObject servidor = api.cobranca(txid);
    // For a charge, the code handed to the payer is the server's own pixCopiaECola text, passed on
    // unchanged.
    EXPECT_EQ(r.QrCode, servidor.value(QStringLiteral("pixCopiaECola")).toString().toStdString());
    // 2^53 is 9007199254740992, and the next integer has no exact double. An id read through a
    // JSON number held as double would end in 2, so it has to travel as text or as a 64-bit
    // integer.
    EXPECT_EQ(r.idLocation, "9007199254740993");  // beyond 2^53, exact
    EXPECT_EQ(r.Location, "pix.exemplo.com.br/qr/v2/cob9007199254740993");
    EXPECT_EQ(r.IdTX, txid.toStdString());
    EXPECT_TRUE(t.EmissaoQrCode.TXID.empty());
}

TEST_F(Cobrancas, DueDateChargeRemovesTheEarlierOne)
{
    // The earlier charge must exist on the server for its removal to succeed; the second half of
    // the test uses a txid that was not seeded.
    api.semear(QStringLiteral("ANTIGA0000000000000000000000001"), QJsonObject{{QStringLiteral("status"), QStringLiteral("ATIVA")}},
               true);
    t.EmissaoQrCode.TXID = "ANTIGA0000000000000000000000001";
    GerarCobrancaPix(t);
    const QList<PedidoHttp> patches = api_("PATCH", QStringLiteral("/cobv/ANTIGA0000000000000000000000001"));
    ASSERT_EQ(patches.size(), 1);
    // Removal is a status change sent by PATCH, not a DELETE, so the old charge stays on the
    // server and can still be read.
    EXPECT_EQ(patches[0].corpo, R"({"status":"REMOVIDA_PELO_USUARIO_RECEBEDOR"})");
    EXPECT_EQ(api.cobranca(QStringLiteral("ANTIGA0000000000000000000000001")).value(QStringLiteral("status")).toString(),
              QStringLiteral("REMOVIDA_PELO_USUARIO_RECEBEDOR"));
    EXPECT_EQ(api_("PUT", QStringLiteral("/cobv/")).size(), 1);
    EXPECT_FALSE(t.QRCodePix.QrCode.empty());

    // A removal the server refuses does not stop the new charge, but it is logged.
    t.EmissaoQrCode.TXID = "DESCONHECIDA00000000000000000001";
    GerarCobrancaPix(t);
    // The total is 2 because the requests of the first half have not been cleared.
    EXPECT_EQ(api_("PUT", QStringLiteral("/cobv/")).size(), 2);
    EXPECT_FALSE(t.QRCodePix.QrCode.empty());
    EXPECT_TRUE(arquivoLog().contains(
        QStringLiteral("GerarCobrancaPix: a cobrança anterior DESCONHECIDA00000000000000000001 não foi removida")));
}

TEST_F(Cobrancas, DiscountModalities)
{
    // Modalities 1 and 2 put the percentage in a dated list, using the due date as the limit,
    // while 3 and 5 carry it directly. Mixing the two shapes would change the body the server
    // validates.
    struct Caso {
        int modalidade;
        QByteArray desconto;
    };
    const Caso casos[] = {
        {1, R"({"descontoDataFixa":[{"data":"2025-03-10","valorPerc":"10.00"}],"modalidade":1})"},
        {2, R"({"descontoDataFixa":[{"data":"2025-03-10","valorPerc":"10.00"}],"modalidade":2})"},
        {3, R"({"modalidade":3,"valorPerc":"10.00"})"},
        {5, R"({"modalidade":5,"valorPerc":"10.00"})"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modalidade);
        // Without this, the PUTs of earlier cases would still be counted and the check for exactly
        // one would fail from the second case on.
        api.servidor->limparPedidos();
        t.EmissaoQrCode.DescontoModaliade = c.modalidade;
        GerarCobrancaPix(t);
        const QList<PedidoHttp> puts = api_("PUT", QStringLiteral("/cobv/"));
        ASSERT_EQ(puts.size(), 1);
        const QJsonObject d = corpo(puts[0]).value(QStringLiteral("valor")).toObject().value(QStringLiteral("desconto")).toObject();
        EXPECT_EQ(QJsonDocument(d).toJson(QJsonDocument::Compact), c.desconto);
    }
}

TEST_F(Cobrancas, DebtorRule)
{
    struct Caso {
        const char* nome;
        const char* documento;
        // A null pointer is the third outcome: the charge is created without a debtor. That
        // happens when the name is empty, even if a document is given.
        const char* json;  // empty: the message, and no request at all
    };
    // The number of digits picks the key: 11 give cpf and 14 give cnpj, once punctuation is gone.
    // "abc" leaves no digits, so it is refused like an empty document. Blanks around the name are
    // trimmed.
    const Caso casos[] = {
        {"José da Silva", "123.456.789-01", R"({"cpf":"12345678901","nome":"José da Silva"})"},
        {"  Empresa SA  ", "12.345.678/0001-95", R"({"cnpj":"12345678000195","nome":"Empresa SA"})"},
        {"", "123", nullptr},
        {"Fulano", "", ""},
        {"Fulano", "abc", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        api.servidor->limparPedidos();
        t.EmissaoQrCode.CompradorNome = c.nome;
        t.EmissaoQrCode.CompradorDocumento = c.documento;
        // Makes each case start a new charge. With a stored txid the call would first look into
        // reusing the old one.
        t.EmissaoQrCode.TXID.clear();
        // The pointer is tested before it is read, since null is a valid entry in the table.
        if (c.json && !*c.json) {
            EXPECT_EQ(mensagemDe([&] { GerarCobrancaImediataPix(t); }),
                      QStringLiteral("Caso o Nome do Devedor seja Informado, é necessário informar CPF ou CNPJ"));
            // The debtor is checked before anything is sent, so a refusal cannot leave a half-made
            // charge on the server.
            EXPECT_TRUE(api.pedidos().isEmpty());
            continue;
        }
        GerarCobrancaImediataPix(t);
        const QList<PedidoHttp> puts = api_("PUT", QStringLiteral("/cob/"));
        ASSERT_EQ(puts.size(), 1);
        const QJsonObject b = corpo(puts[0]);
        if (!c.json)
            EXPECT_FALSE(b.contains(QStringLiteral("devedor")));
        else
            EXPECT_EQ(QJsonDocument(b.value(QStringLiteral("devedor")).toObject()).toJson(QJsonDocument::Compact),
                      QByteArray(c.json));
    }
}

TEST_F(Cobrancas, ImmediateChargeIsCreatedThenReusedWhileActive)
{
    t.EmissaoQrCode.AlterarValor = true;
    GerarCobrancaImediataPix(t);
    const QList<PedidoHttp> puts = api_("PUT", QStringLiteral("/cob/"));
    ASSERT_EQ(puts.size(), 1);
    EXPECT_EQ(corpo(puts[0]).value(QStringLiteral("calendario")).toObject().value(QStringLiteral("expiracao")).toInt(), 3600);
    // Allowing the payer to change the amount adds modalidadeAlteracao with the value 1 next to
    // the original amount.
    EXPECT_EQ(QJsonDocument(corpo(puts[0]).value(QStringLiteral("valor")).toObject()).toJson(QJsonDocument::Compact),
              QByteArray(R"({"modalidadeAlteracao":1,"original":"123.45"})"));
    // Copied, because the next call overwrites QRCodePix and the reused charge must be compared
    // with this value.
    const std::string txid = t.QRCodePix.IdTX;
    ASSERT_TRUE(kTxId.match(QString::fromStdString(txid)).hasMatch());
    EXPECT_EQ(t.QRCodePix.QrCode, api.cobranca(QString::fromStdString(txid)).value(QStringLiteral("pixCopiaECola")).toString().toStdString());

    // Reused: the charge is still active and its location was kept.
    guardar();
    api.servidor->limparPedidos();
    GerarCobrancaImediataPix(t);
    // Reuse costs one GET, which confirms that the charge is still active, and no PUT.
    EXPECT_EQ(api_("GET", QStringLiteral("/cob/") + QString::fromStdString(txid)).size(), 1);
    EXPECT_TRUE(api_("PUT", QStringLiteral("/cob/")).isEmpty());
    EXPECT_EQ(t.QRCodePix.IdTX, txid);
    // The code of a reused charge must lead to the stored location, so a payer who scans it
    // reaches the same charge as before.
    EXPECT_EQ(urlDoPayload(t.QRCodePix.QrCode), QString::fromStdString(t.EmissaoQrCode.Location));
    // The stored txid is cleared once used. A caller that wants to reuse the charge again has to
    // store it again from QRCodePix, as guardar does.
    EXPECT_TRUE(t.EmissaoQrCode.TXID.empty());
}

TEST_F(Cobrancas, ImmediateChargeIsNotReusedWhenConcludedRemovedOrWithoutLocation)
{
    struct Caso {
        const char* nome;
        QByteArray status;
        // Separates the two conditions for reuse: here the charge is still ATIVA, and just the
        // missing location forces a new one.
        bool semLocation;
    };
    const Caso casos[] = {
        {"concluded", "CONCLUIDA", false},
        {"removed by the receiver", "REMOVIDA_PELO_USUARIO_RECEBEDOR", false},
        {"removed by the PSP", "REMOVIDA_PELO_PSP", false},
        {"no stored location", "ATIVA", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Drops the txid stored by the previous case, so the first call of each round creates the
        // charge that the second one then has to reject.
        t.EmissaoQrCode.TXID.clear();
        GerarCobrancaImediataPix(t);
        const std::string antigo = t.QRCodePix.IdTX;
        guardar();
        if (c.semLocation)
            t.EmissaoQrCode.Location.clear();
        // The status changes on the server alone. The title still looks reusable, so the client
        // has to ask before it decides.
        api.definirStatus(QString::fromStdString(antigo), c.status);
        api.servidor->limparPedidos();
        GerarCobrancaImediataPix(t);
        // One PUT together with a different txid shows that the charge was created anew and that
        // the old txid was not sent again.
        EXPECT_EQ(api_("PUT", QStringLiteral("/cob/")).size(), 1);
        EXPECT_NE(t.QRCodePix.IdTX, antigo);
        EXPECT_TRUE(kTxId.match(QString::fromStdString(t.QRCodePix.IdTX)).hasMatch());
        EXPECT_FALSE(t.QRCodePix.QrCode.empty());
    }
}

TEST_F(Cobrancas, PaymentOfAnImmediateCharge)
{
    GerarCobrancaImediataPix(t);
    guardar();
    const QString txid = QString::fromStdString(t.QRCodePix.IdTX);

    // Active: no payment yet.
    t.EmissaoQrCode.idLocation = "0";  // skips the location, still reads the charge
    // An unpaid charge gives neutral payment values: zero, an empty identifier and an unset date.
    // Callers should look at the status before using them.
    auto ativa = ConsultarCobrancaImediataTXId(t);
    EXPECT_EQ(ativa->DadosPagamento.Status, pt::TPxPIXStatusCobranca::stcATIVA);
    EXPECT_EQ(ativa->DadosPagamento.Valor, 0);
    EXPECT_TRUE(ativa->DadosPagamento.endToEndId.empty());
    EXPECT_TRUE(ativa->DadosPagamento.DataHora.isUnset());

    api.concluir(txid, "123.45", "2025-03-05T13:03:33.902Z");
    auto paga = ConsultarCobrancaImediataTXId(t);
    EXPECT_EQ(paga->DadosPagamento.Status, pt::TPxPIXStatusCobranca::stcCONCLUIDA);
    EXPECT_DOUBLE_EQ(paga->DadosPagamento.Valor, 123.45);
    EXPECT_EQ(paga->DadosPagamento.endToEndId, "E12345678202501011200abcdef12345");
    // Both sides are compared in UTC, so the result does not depend on the time zone of the
    // machine. The milliseconds of the server's text must survive as well.
    EXPECT_EQ(paga->DadosPagamento.DataHora.toQDateTime().toUTC(),
              QDateTime(QDate(2025, 3, 5), QTime(13, 3, 33, 902), Qt::UTC));
    EXPECT_EQ(paga->CobCompleta.txid, txid);
    EXPECT_EQ(paga->CobCompleta.pix.size(), 1);
    EXPECT_NE(paga->RetornoJson.find("\"CONCLUIDA\""), std::string::npos);
    // The server's answer is available in two places, and both must hold the same text.
    EXPECT_EQ(paga->DadosPagamento.Retorno, paga->RetornoJson);
    EXPECT_TRUE(paga->ConsultaJson.empty());  // no location was read

    // With a location id: the location first, whose txid then reads the charge.
    t.EmissaoQrCode.idLocation = "abc";
    auto nada = ConsultarCobrancaImediataTXId(t);
    EXPECT_EQ(nada->DadosPagamento.Status, pt::TPxPIXStatusCobranca::stcCONCLUIDA);  // IdTX left by the earlier read
}

TEST_F(Cobrancas, LocationsCreatedRebuiltAndConsulted)
{
    GerarLocationPix(t);
    const QList<PedidoHttp> posts = api_("POST", QStringLiteral("/loc"));
    ASSERT_EQ(posts.size(), 1);
    // Compared as raw bytes, so the blanks around the colon count: this body is not the compact
    // form used for charges.
    EXPECT_EQ(posts[0].corpo, "{\"tipoCob\" : \"cob\"}");
    EXPECT_EQ(t.QRCodePix.idLocation, "9007199254740993");
    EXPECT_EQ(t.QRCodePix.Location, "pix.exemplo.com.br/qr/v2/loc9007199254740993");
    // The payload is parsed and its CRC checked on the way to this URL. The receiver's name and
    // city carry accents in the title, and the payload must still be readable.
    EXPECT_EQ(urlDoPayload(t.QRCodePix.QrCode), QStringLiteral("pix.exemplo.com.br/qr/v2/loc9007199254740993"));
    EXPECT_TRUE(t.QRCodePix.IdTX.empty());
    const std::string payload = t.QRCodePix.QrCode;

    // Rebuilt offline from the stored id and URL.
    guardar();
    t.EmissaoQrCode.TXID = "TX1";
    api.servidor->limparPedidos();
    GerarLocationPix(t);
    EXPECT_TRUE(api.pedidos().isEmpty());
    // Rebuilding gives the same bytes as the first time, so a code that was already printed stays
    // identical. The txid is not part of it: it changed to TX1 in between and shows up just in
    // IdTX.
    EXPECT_EQ(t.QRCodePix.QrCode, payload);
    EXPECT_EQ(t.QRCodePix.IdTX, "TX1");

    // A stored id without its URL: nothing sent, nothing built.
    t.EmissaoQrCode.Location.clear();
    // The old results must be cleared even though nothing is built; otherwise the earlier code
    // would pass for the result of this call.
    GerarLocationPix(t);
    EXPECT_TRUE(api.pedidos().isEmpty());
    EXPECT_TRUE(t.QRCodePix.QrCode.empty());
    EXPECT_TRUE(t.QRCodePix.idLocation.empty());
    EXPECT_TRUE(t.QRCodePix.Location.empty());
    EXPECT_EQ(t.QRCodePix.IdTX, "TX1");

    // Consulted by id; 0, empty or not a number sends nothing.
    for (const char* id : {"0", "", "x"}) {
        t.EmissaoQrCode.idLocation = id;
        // The marker distinguishes a field that the call has emptied from one that it left alone.
        t.QRCodePix.QrCode = "antes";
        ConsultarLocation(t);
        EXPECT_TRUE(t.QRCodePix.QrCode.empty());
    }
    // Nothing has been sent since the list was cleared before the offline rebuild, so this covers
    // the rebuild, the missing URL and the three unusable ids together.
    EXPECT_TRUE(api.pedidos().isEmpty());
    t.EmissaoQrCode.idLocation = "9007199254740993";
    ConsultarLocation(t);
    EXPECT_EQ(api_("GET", QStringLiteral("/loc/9007199254740993")).size(), 1);
    EXPECT_EQ(t.QRCodePix.QrCode, payload);
}

TEST_F(Cobrancas, RefusalsLeaveNoChargeAndSayWhy)
{
    // The hook runs before the fake's own handling. Returning nullopt lets the fake answer as
    // usual, so requests other than PUT still work and the failure comes from the creation itself.
    api.setAntes([](const PedidoHttp& p) -> std::optional<RespostaTeste> {
        if (p.metodo == "PUT")
            return RespostaTeste::json(
                400, R"({"type":"https://pix.bcb.gov.br/api/v2/error/CobOperacaoInvalida","title":"Cobrança inválida.","status":400,"detail":"A requisição que busca alterar ou criar uma cobrança não respeita o schema.","violacoes":[{"razao":"O objeto cob.valor não respeita o schema.","propriedade":"cob.valor.original"}]})");
        return std::nullopt;
    });
    // Stale content that must be gone afterwards, so that a refused charge cannot be mistaken for
    // a valid one.
    t.QRCodePix.QrCode = "antigo";
    QString problema;
    GerarCobrancaImediataPix(t, &problema);
    EXPECT_TRUE(t.QRCodePix.QrCode.empty());
    EXPECT_TRUE(t.QRCodePix.IdTX.empty());
    // The message joins status, title and detail, then adds each violation as "property: reason"
    // in parentheses. The ".:" comes from a title that already ends in a full stop.
    EXPECT_EQ(problema, QStringLiteral("Erro 400 - Cobrança inválida.: A requisição que busca alterar ou criar uma cobrança "
                                       "não respeita o schema. (cob.valor.original: O objeto cob.valor não respeita o schema.)"));
    // A refusal by the server is reported through problema and does not throw, unlike bad input
    // found locally, which raises an exception.
    GerarCobrancaPix(t, &problema);
    EXPECT_TRUE(problema.startsWith(QStringLiteral("Erro 400 - Cobrança inválida.")));
    EXPECT_TRUE(arquivoLog().contains(QStringLiteral("Erro 400 - Cobrança inválida.")));
}

TEST_F(Cobrancas, OtherBanksAndGerarZeroSendNothing)
{
    t.EmissaoQrCode.CodigoBanco = 1;
    t.EmissaoQrCode.TXID = "ANTIGA";
    // Default arguments are not available through a function pointer, which is why nullptr is
    // passed explicitly below.
    for (auto op : {&GerarCobrancaPix, &GerarCobrancaImediataPix, &GerarLocationPix}) {
        // Filled before every call, so an empty field afterwards proves that the operation cleared
        // it. The third value is QrCode.
        t.QRCodePix = TQrCodePIX{"1", "l", "q", "t"};
        op(t, nullptr);
        EXPECT_TRUE(t.QRCodePix.QrCode.empty());
    }
    EXPECT_TRUE(api.pedidos().isEmpty());

    // The accepted bank is restored, so the next loop tests Gerar = 0 by itself.
    t.EmissaoQrCode.CodigoBanco = 341;
    t.EmissaoQrCode.Gerar = 0;
    for (auto op : {&GerarCobrancaPix, &GerarCobrancaImediataPix, &GerarLocationPix}) {
        t.QRCodePix = TQrCodePIX{"1", "l", "q", "t"};
        op(t, nullptr);
        EXPECT_EQ(t.QRCodePix.QrCode, "");
        EXPECT_EQ(t.QRCodePix.idLocation, "");
    }
    t.QRCodePix = TQrCodePIX{"1", "l", "q", "t"};
    t.EmissaoQrCode.idLocation = "5";
    ConsultarLocation(t);
    // Consulting with Gerar = 0 leaves the earlier result untouched, whereas the creating
    // operations above empty it.
    EXPECT_EQ(t.QRCodePix.QrCode, "q");
    auto r = ConsultarCobrancaImediataTXId(t);
    EXPECT_TRUE(r->QrCodePIX.QrCode.empty());
    EXPECT_TRUE(api.pedidos().isEmpty());

    // An environment outside the three is refused, not guessed.
    t.EmissaoQrCode.Gerar = 1;
    t.EmissaoQrCode.Ambiente = 7;
    // An exception is expected here and no request may be sent, so the environment is checked
    // before the server is contacted.
    EXPECT_EQ(mensagemDe([&] { GerarCobrancaImediataPix(t); }), QStringLiteral("Ambiente PIX inválido: 7"));
    EXPECT_TRUE(api.pedidos().isEmpty());
}

TEST_F(Cobrancas, QueriesSwallowFailuresIntoTheLog)
{
    // A state that cannot be accepted makes the operations fail. The location id is a usable
    // number, so the queries do not stop early and really meet the failure.
    t.EmissaoQrCode.RecebedorUF = "XX";
    t.EmissaoQrCode.idLocation = "12";
    t.QRCodePix.QrCode = "antes";
    EXPECT_NO_THROW(ConsultarLocation(t));
    // The failure is swallowed, but the old code is still cleared, so a caller sees an empty
    // result and finds the reason in the log.
    EXPECT_TRUE(t.QRCodePix.QrCode.empty());
    EXPECT_NO_THROW(ConsultarCobrancaImediataTXId(t));
    const QString l = arquivoLog();
    EXPECT_TRUE(l.contains(QStringLiteral("ConsultarLocation: "))) << l.toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("ConsultarCobrancaImediataTXId: ")));
    // The creating operations pass the same failure on.
    EXPECT_THROW(GerarCobrancaImediataPix(t), pt::EPxPixException);
}

TEST_F(Cobrancas, TheLogNeverHoldsTheSecretAndIsPrivate)
{
    // The three calls cover creation, reuse and a due-date charge, so the log holds the traffic of
    // each before it is searched.
    GerarCobrancaImediataPix(t);
    guardar();
    GerarCobrancaImediataPix(t);
    GerarCobrancaPix(t);
    const QString l = arquivoLog();
    // The masked entry has to be present: without this check, an empty log would satisfy the
    // negative checks that follow.
    EXPECT_TRUE(l.contains(QStringLiteral("client_secret=********")));
    EXPECT_FALSE(l.contains(api.clientSecret));
    EXPECT_FALSE(l.contains(QStringLiteral("tok-")));
    EXPECT_FALSE(l.contains(QStringLiteral("ref-")));
    // The mask keeps the read bits of group and others, and an empty result means that neither is
    // set. The owner's bits are ignored.
    EXPECT_EQ(QFileInfo(log).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

TEST(PixTxId, ThirtyTwoUpperCaseHexDigits)
{
    // A set drops duplicates, so a final size of 50 means that the 50 generated ids all differ.
    QSet<QString> vistos;
    for (int i = 0; i < 50; ++i) {
        const QString t = NovoTxId();
        EXPECT_TRUE(kTxId.match(t).hasMatch()) << t.toStdString();
        vistos << t;
    }
    EXPECT_EQ(vistos.size(), 50);
}
