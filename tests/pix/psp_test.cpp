// The payment-service provider against a local fake of the PIX API: token
// request, reuse and renewal; Itaú's headers and certificate rule; redirects;
// error answers; URLs; decompression; the log with every secret masked; the
// certificate request.

#include "platform/pix_toolkit/openssl_utils.h"
#include "slip_engine/core/clock.h"
#include "slip_engine/pix/pix_cd_loc.h"
#include "slip_engine/pix/pix_cd_psp_itau.h"
#include "slip_engine/pix/pix_settings.h"
#include "tests/pix/support/fake_pix_api.h"
#include "tests/pix/support/proxy.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zlib.h>

using namespace slip;
using namespace pixtest;

namespace {

// Fixed key that the fixture gives to the provider through setChavePIX, so the tests share one
// valid-looking random key in UUID form.
const QString kChave = QStringLiteral("123e4567-e12b-12d1-a456-426655440000");

// Runs f and gives back the message of the library's exception, derived types included. When
// nothing is thrown, a fixed marker comes back instead of an empty string, so an EXPECT_EQ on the
// expected text fails readably. Exceptions of other types pass through to the test framework.
QString mensagemDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const platform::pix_toolkit::EPxPixException& e) {
        return e.mensagem();
    }
    return QStringLiteral("<no exception>");
}

// An ASSERT in here ends only this helper, not the test that calls it. The QFile is closed on
// return, so the data is on disk before the caller hands the path to the provider.
void gravar(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

// Fixture wiring one fake API, one component and one Itaú provider. Members die in reverse order,
// so psp goes before loc and api goes last; that is why the destructor detaches psp from loc
// first.
struct Provedor : ::testing::Test {
    // TEST_F builds the fixture without arguments, so the default value decides how the server
    // treats client certificates: it asks for one but also serves clients that send none.
    // ProvedorExigente passes the strict value instead.
    explicit Provedor(CertificadoCliente cliente = CertificadoCliente::Pedir) : api(cliente)
    {
        // The station settings point the provider at the fake server. They live outside the
        // fixture, so they are set before the provider exists and the destructor clears them for
        // the next test.
        definirConfiguracaoPixEstacao(api.estacao());
        psp = std::make_unique<TPixCDPSPItau>();
        psp->setObjectName(QStringLiteral("PSPItau"));
        loc.Recebedor().setNome(QStringLiteral("Comercio Exemplo"));
        loc.Recebedor().setCidade(QStringLiteral("Sao Paulo"));
        loc.Recebedor().setUF(QStringLiteral("SP"));
        loc.setNivelLog(4);
        // Each log line is kept in linhas, which the masking checks search later. The bool
        // reference is left as it came.
        loc.setQuandoGravarLog([this](const QString& l, bool&) { linhas << l; });
        loc.setPSP(psp.get());
        psp->setChavePIX(kChave);
        psp->setClientID(api.clientId);
        psp->setClientSecret(api.clientSecret);
        // The fake server's certificate comes from its own test authority, so the provider needs
        // this file to accept the TLS connection.
        psp->setArquivoAutoridades(api.arquivoCA);
        // Milliseconds: long enough for a slow machine. The time-out test lowers it to 300.
        loc.setTimeOut(15000);
    }
    ~Provedor() override
    {
        // loc holds a plain pointer to the provider, and psp is destroyed before loc. Detaching
        // here keeps loc from holding a dead pointer while it is torn down.
        loc.setPSP(nullptr);
        definirConfiguracaoPixEstacao(std::nullopt);
    }
    // Entries are joined with a line feed, so one search covers them all; an entry that itself
    // spans lines keeps its own breaks.
    QString todoLog() const { return linhas.join(u'\n'); }

    ApiPixFalsa api;
    TPixCDLoc loc;
    std::unique_ptr<TPixCDPSPItau> psp;
    QStringList linhas;
};

// Same wiring, but the handshake fails unless the client presents a certificate.
struct ProvedorExigente : Provedor {
    ProvedorExigente() : Provedor(CertificadoCliente::Exigir) {}
};

// A version 4 UUID in braces and capitals: the third group starts with 4 and the fourth with 8, 9,
// A or B. "{01234567-89AB-4CDE-8F01-23456789ABCD}" matches; the same text in lower case or without
// braces does not.
const QRegularExpression kGuid(QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}$"));

} // namespace

TEST_F(Provedor, TokenIsRequestedOnceAndReusedWithItauHeaders)
{
    // The first call has no token yet, so it sends two requests, the token POST and then /loc. The
    // second call sends only /loc, which gives the three requests checked below.
    ASSERT_TRUE(psp->epLoc().CriarLocation()) << psp->epLoc().Problema.Mensagem().toStdString();
    ASSERT_TRUE(psp->epLoc().CriarLocation());
    EXPECT_EQ(api.tokensEmitidos(), 1);
    EXPECT_TRUE(psp->Autenticado());

    const QList<PedidoHttp> todos = api.pedidos();
    // ASSERT and not EXPECT, because the indexes 0 to 2 are used below and would be out of range
    // with fewer requests.
    ASSERT_EQ(todos.size(), 3);
    const PedidoHttp& token = todos[0];
    EXPECT_EQ(token.metodo, "POST");
    EXPECT_EQ(token.caminho(), "/api/jwt");
    EXPECT_EQ(token.cabecalho("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(token.corpo, "grant_type=client_credentials&client_id=cliente-teste&client_secret=s3gr3d0-do-cliente");
    EXPECT_FALSE(token.temCabecalho("Authorization"));
    EXPECT_FALSE(token.temCabecalho("x-sandbox-token"));

    // A set drops duplicates, so a size of 3 after three requests proves that each one carried its
    // own correlation id, the token request included.
    QSet<QByteArray> correlacoes;
    for (const PedidoHttp& p : todos) {
        EXPECT_TRUE(kGuid.match(QString::fromLatin1(p.cabecalho("x-correlationID"))).hasMatch()) << p.cabecalho("x-correlationID").toStdString();
        correlacoes << p.cabecalho("x-correlationID");
        EXPECT_EQ(p.cabecalho("Accept-Encoding"), "gzip, compress, deflate");
        EXPECT_TRUE(p.cnCliente.isEmpty()) << "a client certificate outside production";
    }
    EXPECT_EQ(correlacoes.size(), 3);
    // Index 0 is the token request; only the two end-point requests carry the token, once as
    // Bearer and once bare in the sandbox header.
    for (int i : {1, 2}) {
        EXPECT_EQ(todos[i].caminho(), (kPrefixoSandbox + QStringLiteral("/loc")).toUtf8());
        EXPECT_EQ(todos[i].cabecalho("Authorization"), "Bearer tok-1-abcdef");
        EXPECT_EQ(todos[i].cabecalho("x-sandbox-token"), "tok-1-abcdef");
        // An empty requested location sends the default object.
        EXPECT_EQ(todos[i].corpo, "{\"tipoCob\" : \"cob\"}");
        EXPECT_EQ(todos[i].cabecalho("Content-Type"), "application/json");
    }
    // The created location, with its 64-bit id kept exactly, and its payload.
    EXPECT_EQ(psp->epLoc().LocCompleta.id, 9007199254740994LL);
    EXPECT_EQ(psp->epLoc().LocCompleta.location, QStringLiteral("pix.exemplo.com.br/qr/v2/loc9007199254740994"));
    EXPECT_TRUE(psp->epLoc().CopiaECola.contains(QStringLiteral("pix.exemplo.com.br/qr/v2/loc9007199254740994")));
}

TEST_F(Provedor, TokenIsRenewedOnceItsValidityHasPassed)
{
    // The clock stands still until the test moves it, so no real waiting is needed. usar is
    // declared after relogio and so is undone first, while the clock it refers to still exists.
    FixedClock relogio(DateTime::fromDateTime(2025, 3, 1, 10, 0, 0));
    ScopedClock usar(relogio);
    api.expiresIn = 60;
    ASSERT_TRUE(psp->epLoc().CriarLocation());
    // Validity is the time of the answer plus expires_in: 10:00:00 plus 60 s gives 10:01:00.
    EXPECT_EQ(psp->ValidadeToken(), DateTime::fromDateTime(2025, 3, 1, 10, 1, 0));
    // One second before the limit the token is reused, one second after it is replaced. The exact
    // second 10:01:00 is not tested here.
    relogio.set(DateTime::fromDateTime(2025, 3, 1, 10, 0, 59));
    ASSERT_TRUE(psp->epLoc().CriarLocation());
    EXPECT_EQ(api.tokensEmitidos(), 1);
    relogio.set(DateTime::fromDateTime(2025, 3, 1, 10, 1, 1));
    ASSERT_TRUE(psp->epLoc().CriarLocation());
    EXPECT_EQ(api.tokensEmitidos(), 2);
    EXPECT_EQ(api.pedidos().last().cabecalho("Authorization"), "Bearer tok-2-abcdef");

    // expires_in 0: valid until the answer, so the next request renews first.
    api.expiresIn = 0;
    // The second token, issued at 10:01:01 for 60 s, ended at 10:02:01, so this call fetches the
    // third. That one is valid until 11:00:00 and still serves the request it was fetched for; one
    // second later the fourth is needed.
    relogio.set(DateTime::fromDateTime(2025, 3, 1, 11, 0, 0));
    ASSERT_TRUE(psp->epLoc().CriarLocation());
    EXPECT_EQ(api.tokensEmitidos(), 3);
    relogio.set(DateTime::fromDateTime(2025, 3, 1, 11, 0, 1));
    ASSERT_TRUE(psp->epLoc().CriarLocation());
    EXPECT_EQ(api.tokensEmitidos(), 4);
}

TEST_F(Provedor, ManualTokenAndRefusedTokenRequests)
{
    // A token with validity 0 from the event is ignored.
    psp->OnAntesAutenticar = [](QString& t, DateTime& v) {
        t = QStringLiteral("manual");
        v = DateTime();
    };
    // The event gave a token, yet one was still issued by the service: without a validity the
    // provider falls back to its normal token request.
    ASSERT_TRUE(psp->epLoc().CriarLocation());
    EXPECT_EQ(api.tokensEmitidos(), 1);

    // A token with a validity is used as it is, and never shown.
    TPixCDLoc outro;
    // This provider gets no client id or secret, so it can only work through the token its event
    // supplies.
    TPixCDPSPItau manual;
    outro.setNivelLog(4);
    QStringList vistas;
    outro.setQuandoGravarLog([&](const QString& l, bool&) { vistas << l; });
    outro.setPSP(&manual);
    manual.setArquivoAutoridades(api.arquivoCA);
    // Taken from the fake, so the server accepts it although this provider never requested it.
    const QString tokenAtual = api.tokenAtual();
    manual.OnAntesAutenticar = [&](QString& t, DateTime& v) {
        t = tokenAtual;
        v = DateTime::fromDate(2999, 1, 1);
    };
    ASSERT_TRUE(manual.epLoc().CriarLocation());
    // Still 1: the count comes from the first provider, and the manual one sent no token request.
    EXPECT_EQ(api.tokensEmitidos(), 1);
    EXPECT_EQ(api.pedidos().last().cabecalho("Authorization"), "Bearer " + tokenAtual.toUtf8());
    const QString todas = vistas.join(u'\n');
    // The log tells that a manual token was used and until when, with the token itself masked. The
    // search below makes sure it does not show up in another line either.
    EXPECT_TRUE(todas.contains(QStringLiteral("Efetuada autenticação manual\r\n - Token: ********\r\n - Validade: 01/01/2999 00:00:00")));
    EXPECT_FALSE(todas.contains(tokenAtual));
    // manual is declared after outro and dies first, so it is detached while both are alive.
    outro.setPSP(nullptr);

    // A wrong secret: the token service's refusal ends the request.
    psp->setClientSecret(QStringLiteral("errado"));
    // A new secret drops the current token at once, before any request is sent. The next call
    // therefore has to go to the token service and meets the refusal.
    EXPECT_FALSE(psp->Autenticado());
    // A failure of the token request is thrown as an exception, while an error answer of the end
    // point itself makes the call return false and fills Problema. Callers have to handle both.
    const QString m = mensagemDe([&] { psp->epLoc().CriarLocation(); });
    EXPECT_EQ(m, QStringLiteral("Erro HTTP: 401, Metodo: POST, URL: https://%1/api/jwt").arg(api.servidor->host()));
    EXPECT_TRUE(todoLog().contains(QStringLiteral("EPxPixHttpException: Erro HTTP: 401")));

    // A 200 without a token.
    psp->setClientSecret(api.clientSecret);
    // The handler sees each request before the fake does. Returning an answer replaces the fake's
    // own; returning nullopt lets the fake answer as usual.
    api.setAntes([](const PedidoHttp& p) -> std::optional<RespostaTeste> {
        if (p.caminho() == "/api/jwt")
            return RespostaTeste::json(200, "{\"access_token\":\"  \",\"expires_in\":60}");
        return std::nullopt;
    });
    // A token made only of blanks counts as no token, even though the status is 200 and expires_in
    // is valid.
    EXPECT_EQ(mensagemDe([&] { psp->epLoc().CriarLocation(); }), QStringLiteral("Erro de Autenticação"));
}

TEST_F(Provedor, PreProductionUsesTheSandboxWithoutSandboxHeaderAndFixedCorrelation)
{
    loc.setAmbiente(TPxPixCDAmbienteLoc::ambPreProducao);
    // The blanks around the value are trimmed, and a fixed id replaces the generated one on all
    // three requests, the token request included.
    psp->setxCorrelationID(QStringLiteral("  minha-correlacao  "));
    // Becomes the status_code parameter in the query of the /loc request, as the target checked at
    // the end shows.
    psp->setSandboxStatusCode(QStringLiteral("201"));
    ASSERT_TRUE(psp->epLoc().CriarLocation());
    ASSERT_TRUE(psp->epLoc().CriarLocation());
    const QList<PedidoHttp> todos = api.pedidos();
    ASSERT_EQ(todos.size(), 3);
    for (const PedidoHttp& p : todos) {
        EXPECT_EQ(p.cabecalho("x-correlationID"), "minha-correlacao");
        EXPECT_FALSE(p.temCabecalho("x-sandbox-token"));
    }
    EXPECT_EQ(todos[1].alvo, (kPrefixoSandbox + QStringLiteral("/loc?status_code=201")).toUtf8());
}

TEST_F(Provedor, ProductionSendsTheClientCertificateButNotOnTheFirstCertificateRequest)
{
    QTemporaryDir dir;
    // The common name given here is what the fake reports back in cnCliente, so it tells which
    // certificate, if one at all, a request carried.
    const Credencial cli = api.pki.emitir(QStringLiteral("cliente-pem"));
    const QString arqCert = dir.filePath(QStringLiteral("cert.pem")), arqChave = dir.filePath(QStringLiteral("chave.pem"));
    gravar(arqCert, cli.certPem);
    gravar(arqChave, cli.chavePem);
    loc.setAmbiente(TPxPixCDAmbienteLoc::ambProducao);
    // Needed for the certificate request, whose OU entry takes this name; GerarCertificadoCSR
    // raises an exception when it is empty.
    loc.DadosAutomacao().NomeAplicacao = QStringLiteral("Tesouraria");
    // The surrounding blanks must be gone when the path is read back and when the file is opened.
    psp->setArquivoCertificado(QStringLiteral("  ") + arqCert + QStringLiteral(" "));
    psp->setArquivoChavePrivada(arqChave);
    EXPECT_EQ(psp->ArquivoCertificado(), arqCert);

    ASSERT_TRUE(psp->epLoc().CriarLocation());
    // Installed after the first call, and it answers only the two certificate paths, with bare PEM
    // text instead of JSON.
    api.setAntes([](const PedidoHttp& p) -> std::optional<RespostaTeste> {
        if (p.caminho().startsWith("/seguranca/v1/certificado/")) {
            RespostaTeste r;
            r.corpo = "-----BEGIN CERTIFICATE-----\nnovo\n-----END CERTIFICATE-----\n";
            return r;
        }
        return std::nullopt;
    });
    // The first certificate is requested with the temporary token passed in as Bearer and without
    // a client certificate, even though one is configured here. The renewal below uses the normal
    // token and does present the certificate.
    const QString novo = psp->SolicitarCertificado(QStringLiteral("temporario-123"));
    EXPECT_TRUE(novo.contains(QStringLiteral("novo")));
    const QString renovado = psp->RenovarCertificado();
    EXPECT_TRUE(renovado.contains(QStringLiteral("novo")));

    const QList<PedidoHttp> todos = api.pedidos();
    // Token, location, certificate request and renewal, in that order. The renewal reuses the
    // token of the first call, so there is no fifth request.
    ASSERT_EQ(todos.size(), 4);
    // Production has its own token path; the sandbox uses /api/jwt.
    EXPECT_EQ(todos[0].caminho(), "/as/token.oauth2");
    EXPECT_EQ(todos[0].cnCliente, QStringLiteral("cliente-pem"));
    EXPECT_EQ(todos[1].caminho(), (kPrefixoProducao + QStringLiteral("/loc")).toUtf8());
    EXPECT_EQ(todos[1].cnCliente, QStringLiteral("cliente-pem"));
    EXPECT_FALSE(todos[1].temCabecalho("x-sandbox-token"));

    const PedidoHttp& sol = todos[2];
    EXPECT_EQ(sol.caminho(), "/seguranca/v1/certificado/solicitacao");
    EXPECT_TRUE(sol.cnCliente.isEmpty());
    EXPECT_EQ(sol.cabecalho("Authorization"), "Bearer temporario-123");
    EXPECT_EQ(sol.cabecalho("Content-Type"), "text/plain");
    // The body is parsed back as a certificate request, so the check covers its signature and its
    // SHA-512 digest and not just its text.
    const CsrLido csr = lerCsr(sol.corpo);
    EXPECT_TRUE(csr.assinaturaValida);
    EXPECT_TRUE(csr.sha512);

    const PedidoHttp& ren = todos[3];
    EXPECT_EQ(ren.caminho(), "/seguranca/v1/certificado/renovacao");
    EXPECT_EQ(ren.cnCliente, QStringLiteral("cliente-pem"));
    EXPECT_EQ(ren.cabecalho("Authorization"), "Bearer tok-1-abcdef");
}

TEST_F(Provedor, APfxGoesOnEveryRequest)
{
    // The package holds certificate and key under one password. The environment is left as the
    // fixture has it, so the certificate is expected on the token and location requests without
    // switching to production.
    const QByteArray pacote = PkiTeste::pfx(api.pki.emitir(QStringLiteral("cliente-pfx")), "s3nha-pfx");
    psp->setPFX(pacote);
    psp->setSenhaPFX("s3nha-pfx");
    ASSERT_TRUE(psp->epLoc().CriarLocation()) << psp->epLoc().Problema.Mensagem().toStdString();
    for (const PedidoHttp& p : api.pedidos())
        EXPECT_EQ(p.cnCliente, QStringLiteral("cliente-pfx"));
    // File path and data exclude each other: setting one clears the other, so there is never a
    // doubt which package is used. The path is trimmed like the other file names.
    psp->setArquivoPFX(QStringLiteral(" /tmp/x.pfx "));
    EXPECT_EQ(psp->ArquivoPFX(), QStringLiteral("/tmp/x.pfx"));
    EXPECT_TRUE(psp->PFX().isEmpty());
    psp->setPFX(pacote);
    EXPECT_TRUE(psp->ArquivoPFX().isEmpty());
    EXPECT_FALSE(todoLog().contains(QStringLiteral("s3nha-pfx")));
}

TEST_F(ProvedorExigente, MutualTlsRequiredByTheServer)
{
    QTemporaryDir dir;
    const Credencial cli = api.pki.emitir(QStringLiteral("cliente-pem"));
    loc.setAmbiente(TPxPixCDAmbienteLoc::ambProducao);
    // Without a certificate the server ends the handshake: a clear transport error.
    const QString m = mensagemDe([&] { psp->epLoc().CriarLocation(); });
    // Status 0 means that no HTTP answer arrived. The token POST is the first request to connect,
    // so its URL is the one named, and the failure is thrown rather than put into Problema.
    EXPECT_TRUE(m.startsWith(QStringLiteral("Erro HTTP: 0, Metodo: POST, URL: https://"))) << m.toStdString();
    // The transport's own explanation follows in parentheses; only the opening one is checked, so
    // its wording is left open.
    EXPECT_TRUE(m.contains(u'(')) << m.toStdString();
    psp->setCertificado(cli.certPem);  // PEM data, sent as DER
    psp->setChavePrivada(cli.chavePem);
    // The same provider recovers once it has a certificate and key; the failed handshake leaves
    // nothing behind that blocks a new attempt.
    ASSERT_TRUE(psp->epLoc().CriarLocation()) << psp->epLoc().Problema.Mensagem().toStdString();
    EXPECT_EQ(api.pedidos().last().cnCliente, QStringLiteral("cliente-pem"));
}

TEST_F(Provedor, ErrorAnswersBecomeClearProblems)
{
    struct Caso {
        const char* nome;
        RespostaTeste resposta;
        int status;
        QString title, detail, mensagem;
    };
    // Built field by field because this case needs its own reason phrase and a body that is not
    // JSON.
    RespostaTeste naoJson;
    naoJson.codigo = 503;
    naoJson.texto = "Service Unavailable";
    naoJson.corpo = "<html>manutencao</html>";
    // A problem JSON supplies title, detail and violations. Otherwise the title is the reason
    // phrase and the detail is the raw body. The message reads "Erro status - title: detail
    // (property: reason)", and parts that are empty vanish with their separators, as in "Erro 404
    // - Not Found".
    const Caso casos[] = {
        {"problem JSON",
         RespostaTeste::json(400, R"({"type":"https://pix.bcb.gov.br/api/v2/error/CobOperacaoInvalida","title":"Cobrança inválida.","status":400,"detail":"A requisição não respeita o schema.","correlationId":"c-1","violacoes":[{"razao":"deve ser positivo","propriedade":"calendario.expiracao"}]})"),
         400, QStringLiteral("Cobrança inválida."), QStringLiteral("A requisição não respeita o schema."),
         QStringLiteral("Erro 400 - Cobrança inválida.: A requisição não respeita o schema. (calendario.expiracao: deve ser positivo)")},
        {"not JSON", naoJson, 503, QStringLiteral("Service Unavailable"), QStringLiteral("<html>manutencao</html>"),
         QStringLiteral("Erro 503 - Service Unavailable: <html>manutencao</html>")},
        {"empty 404", RespostaTeste::json(404, ""), 404, QStringLiteral("Not Found"), QString(),
         QStringLiteral("Erro 404 - Not Found")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The handler refers to c, which lives for one pass of the loop. That holds because the
        // requests are made within the same pass and the next setAntes replaces the handler.
        api.setAntes([&](const PedidoHttp& p) -> std::optional<RespostaTeste> {
            if (p.caminho().endsWith("/loc/7"))
                return c.resposta;
            return std::nullopt;
        });
        EXPECT_FALSE(psp->epLoc().ConsultarLocation(QStringLiteral("7")));
        const auto& pr = psp->epLoc().Problema;
        EXPECT_EQ(pr.status, c.status);
        EXPECT_EQ(pr.title, c.title);
        EXPECT_EQ(pr.detail, c.detail);
        EXPECT_EQ(pr.Mensagem(), c.mensagem);
        // The answers 400, 503 and 404 leave the token in place; the 401 further down is what
        // drops it.
        EXPECT_TRUE(psp->Autenticado());
    }
    // A 401 with an empty body: not authenticated any more, so the next
    // request asks for a new token.
    api.setAntes([](const PedidoHttp& p) -> std::optional<RespostaTeste> {
        if (p.caminho().endsWith("/loc/8"))
            return RespostaTeste::json(401, "");
        return std::nullopt;
    });
    EXPECT_FALSE(psp->epLoc().ConsultarLocation(QStringLiteral("8")));
    EXPECT_FALSE(psp->Autenticado());
    EXPECT_EQ(psp->epLoc().Problema.status, 401);
    EXPECT_FALSE(psp->epLoc().ConsultarLocation(QString()));  // nothing sent
    // Counted before the call so that the check does not depend on how many tokens were issued
    // earlier in the test. The result of CriarLocation is ignored, since only the new token
    // request matters.
    const int antes = api.tokensEmitidos();
    psp->epLoc().CriarLocation();
    EXPECT_EQ(api.tokensEmitidos(), antes + 1);
}

TEST_F(Provedor, TimeOutOfARequestIsAProblemNotAHang)
{
    // Fetches the token while the server still answers. Otherwise a time-out could hit the token
    // request, which throws instead of filling Problema.
    ASSERT_TRUE(psp->epLoc().CriarLocation());
    api.setAntes([](const PedidoHttp& p) -> std::optional<RespostaTeste> {
        if (p.caminho().endsWith("/loc/5")) {
            RespostaTeste r;
            // The server takes the request but sends nothing back, so only the client's own time
            // limit can end the wait.
            r.semResposta = true;
            return r;
        }
        return std::nullopt;
    });
    loc.setTimeOut(300);
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(psp->epLoc().ConsultarLocation(QStringLiteral("5")));
    // The bound is generous against the 300 ms limit but well under the fixture's 15000 ms, so it
    // fails if the new time limit is not applied. The message carries no status number because no
    // answer came.
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_EQ(psp->epLoc().Problema.Mensagem(),
              QStringLiteral("Erro - Falha na comunicação com o PSP: Tempo esgotado (300 ms) aguardando 127.0.0.1"));
}

TEST_F(Provedor, UrlsOfEndPoints)
{
    // The base ends in a slash and the end point begins with one, yet the target must contain a
    // single slash between them.
    psp->HostSandbox = QStringLiteral("https://") + api.servidor->host() + QStringLiteral("/");
    // A trailing slash of the base, a path parameter with a blank and a slash.
    EXPECT_FALSE(psp->epLoc().ConsultarLocation(QStringLiteral("a b/c")));
    // The id is one path segment: the blank becomes %20 and the slash %2F. An unencoded slash
    // would split it into two segments and address a different resource.
    EXPECT_EQ(api.pedidos().last().alvo, (kPrefixoSandbox + QStringLiteral("/loc/a%20b%2Fc")).toUtf8());
    // Starts from empty lists, so the URL below holds only what is added here.
    psp->ParametrosCaminho().clear();
    psp->ParametrosConsulta().Clear();
    psp->ParametrosCaminho() << QStringLiteral("12");
    psp->ParametrosConsulta().Values(QStringLiteral("a"), QStringLiteral("1"));
    // An entry without a name is left out of the query, so the expected URL goes straight from a=1
    // to b. The & inside the value of b becomes %26, or it would start a new parameter.
    psp->ParametrosConsulta().Add(QStringLiteral("=semnome"));
    psp->ParametrosConsulta().Values(QStringLiteral("b"), QStringLiteral("x&y"));
    EXPECT_EQ(psp->CalcularURLEndPoint(QStringLiteral("GET"), QStringLiteral("/loc")),
              QStringLiteral("https://%1%2/loc/12?a=1&b=x%26y").arg(api.servidor->host(), kPrefixoSandbox));
    platform::pix_toolkit::TPxQueryParams q;
    // The way back: the leading question mark is skipped and %26 is decoded after the split, so b
    // is "x&y" again.
    q.setAsURL("?a=1&b=x%26y");
    EXPECT_EQ(q.Value(QStringLiteral("b")), QStringLiteral("x&y"));
}

TEST_F(Provedor, RedirectsStayWithTheSameServer)
{
    ASSERT_TRUE(psp->epLoc().CriarLocation());
    // A second server, "another host" for the client (localhost is not 127.0.0.1).
    OpcoesServidor o;
    // Issued by the same authority and valid for localhost, so a client that did follow the
    // redirect would connect and be recorded. The refusals below therefore come from the address
    // check and not from a TLS error.
    const Credencial c = api.pki.emitir(QStringLiteral("localhost"), {QStringLiteral("DNS:localhost")});
    o.certPem = c.certPem;
    o.chavePem = c.chavePem;
    ServidorHttpsTeste outro(o);
    outro.setManipulador([](const PedidoHttp&) { return RespostaTeste::json(200, "{}"); });
    const QString base = QStringLiteral("https://") + api.servidor->host();

    // destino is the Location value and segue tells whether it must be followed. metodoFinal and
    // corpoFinal describe the second request, so they are only read when segue is true.
    struct Caso {
        const char* nome;
        int codigo;
        QByteArray destino;
        bool segue;
        QByteArray metodoFinal;
        bool corpoFinal;
    };
    // 301, 302 and 303 turn the POST into a GET without body, while 307 repeats it unchanged. The
    // relative "fim" is resolved against /a/ini and gives /a/fim. Another port on localhost, plain
    // http on the same address, and a target starting with // must all be refused.
    const Caso casos[] = {
        {"302 to a path: POST becomes GET", 302, "/fim", true, "GET", false},
        {"301 relative", 301, "fim", true, "GET", false},
        {"303", 303, "/fim", true, "GET", false},
        {"307 keeps POST and body", 307, "/fim", true, "POST", true},
        {"another host", 302, "https://localhost:" + QByteArray::number(outro.porta()) + "/roubo", false, "", false},
        {"scheme downgrade", 307, "http://" + api.servidor->host().toUtf8() + "/fim", false, "", false},
        {"network-path reference to another host", 302, "//localhost:" + QByteArray::number(outro.porta()) + "/x", false, "", false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        api.servidor->limparPedidos();
        api.setAntes([&](const PedidoHttp& p) -> std::optional<RespostaTeste> {
            if (p.caminho().endsWith("/ini")) {
                RespostaTeste r;
                r.codigo = k.codigo;
                r.texto = "Redirect";
                // The added "; x=1" must be cut off before the target is used, since the final
                // path is expected to be exactly /fim or /a/fim.
                r.cabecalhos.append(qMakePair(QByteArray("Location"), k.destino + "; x=1"));
                return r;
            }
            if (p.caminho().endsWith("/fim"))
                return RespostaTeste::json(200, "{\"fim\":1}");
            return std::nullopt;
        });
        // Prepares an exchange by hand, without an end point: clear the previous state, add the
        // authentication headers, then set body and content type. The order matters, because
        // clearing last would lose what was set.
        psp->LimparHTTP();
        psp->ConfigurarAutenticacao(QStringLiteral("POST"), QStringLiteral("/ini"));
        psp->Http().corpo = "client_secret=s3gr3d0";
        psp->Http().tipoConteudo = "application/x-www-form-urlencoded";
        int codigo = 0;
        QByteArray resposta;
        const bool ok = psp->TransmitirHttp(QStringLiteral("POST"), base + QStringLiteral("/a/ini"), codigo, resposta);
        const QList<PedidoHttp> vistos = api.pedidos();
        if (k.segue) {
            ASSERT_TRUE(ok);
            EXPECT_EQ(codigo, 200);
            EXPECT_EQ(resposta, "{\"fim\":1}");
            // The redirecting request and the one that followed it; the first still went to
            // /a/ini.
            ASSERT_EQ(vistos.size(), 2);
            EXPECT_EQ(vistos[1].caminho(), k.destino == "fim" ? QByteArray("/a/fim") : QByteArray("/fim"));
            EXPECT_EQ(vistos[1].metodo, k.metodoFinal);
            EXPECT_EQ(vistos[1].corpo.isEmpty(), !k.corpoFinal);
            EXPECT_EQ(vistos[1].cabecalho("Authorization"), "Bearer tok-1-abcdef");  // same server
        } else {
            // A refused redirect counts as a transport failure: false comes back, nothing more is
            // sent and erroSocket holds the reason.
            EXPECT_FALSE(ok);
            EXPECT_EQ(vistos.size(), 1);
            EXPECT_TRUE(psp->Http().erroSocket.startsWith(QStringLiteral("Redirecionamento recusado para outro endereço")));
        }
    }
    EXPECT_TRUE(outro.pedidos().isEmpty()) << "credentials went to another server";

    // Eleven redirects are followed; the twelfth answer comes back as it is.
    api.servidor->limparPedidos();
    api.setAntes([](const PedidoHttp&) -> std::optional<RespostaTeste> {
        RespostaTeste r;
        r.codigo = 302;
        r.cabecalhos.append(qMakePair(QByteArray("Location"), QByteArray("/de-novo")));
        return r;
    });
    psp->LimparHTTP();
    int codigo = 0;
    QByteArray resposta;
    // Reaching the redirect limit is not a failure: the call returns true and hands the last 302
    // to the caller. One first request plus eleven redirects makes the twelve seen by the server.
    EXPECT_TRUE(psp->TransmitirHttp(QStringLiteral("GET"), base + QStringLiteral("/x"), codigo, resposta));
    EXPECT_EQ(codigo, 302);
    EXPECT_EQ(api.pedidos().size(), 12);
}

TEST_F(Provedor, CompressedAnswersAreReadDecompressedOnlyWhenSaidSo)
{
    ASSERT_TRUE(psp->epLoc().CriarLocation());
    const QByteArray json = R"({"id":77,"location":"pix.exemplo.com.br/qr/v2/z","tipoCob":"cob"})";
    z_stream s{};
    // Window bits of 31 are 15 + 16, which makes zlib write a gzip header and trailer around a 32
    // KB window instead of its own format.
    deflateInit2(&s, 9, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    QByteArray gz(1024, '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(json.constData()));
    s.avail_in = static_cast<uInt>(json.size());
    s.next_out = reinterpret_cast<Bytef*>(gz.data());
    s.avail_out = static_cast<uInt>(gz.size());
    deflate(&s, Z_FINISH);
    // Cut to the bytes really written, because the pass without the header compares the whole
    // buffer byte for byte.
    gz.resize(static_cast<qsizetype>(s.total_out));
    deflateEnd(&s);
    // The body is the same in both passes. With Content-Encoding it comes back as the JSON text;
    // without it the gzip bytes are passed on untouched, so the provider must not guess from the
    // content.
    for (bool comCabecalho : {true, false}) {
        SCOPED_TRACE(comCabecalho);
        api.setAntes([&](const PedidoHttp& p) -> std::optional<RespostaTeste> {
            if (!p.caminho().endsWith("/loc/77"))
                return std::nullopt;
            RespostaTeste r = RespostaTeste::json(200, gz);
            if (comCabecalho)
                r.cabecalhos.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
            return r;
        });
        psp->LimparHTTP();
        psp->ConfigurarAutenticacao(QStringLiteral("GET"), QStringLiteral("/loc"));
        int codigo = 0;
        QByteArray resposta;
        ASSERT_TRUE(psp->TransmitirHttp(QStringLiteral("GET"),
                                        QStringLiteral("https://%1%2/loc/77").arg(api.servidor->host(), kPrefixoSandbox),
                                        codigo, resposta));
        EXPECT_EQ(resposta, comCabecalho ? json : gz);
    }

    // A small answer that inflates beyond the cap is refused, not read.
    QByteArray zeros(4 * 1024 * 1024, '\0');
    z_stream b{};
    deflateInit2(&b, 9, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    // Four megabytes of zeros shrink to fit these 64 KB, far below the limit of 1 MB set below.
    // Checking only the size received would let the answer through, so the limit has to hold for
    // the decompressed size.
    QByteArray bomba(64 * 1024, '\0');
    b.next_in = reinterpret_cast<Bytef*>(zeros.data());
    b.avail_in = static_cast<uInt>(zeros.size());
    b.next_out = reinterpret_cast<Bytef*>(bomba.data());
    b.avail_out = static_cast<uInt>(bomba.size());
    deflate(&b, Z_FINISH);
    bomba.resize(static_cast<qsizetype>(b.total_out));
    deflateEnd(&b);
    api.setAntes([&](const PedidoHttp& p) -> std::optional<RespostaTeste> {
        if (!p.caminho().endsWith("/loc/78"))
            return std::nullopt;
        RespostaTeste r = RespostaTeste::json(200, bomba);
        r.cabecalhos.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
        return r;
    });
    // 1024 * 1024 is the 1048576 named in the expected message.
    psp->setLimiteResposta(1024 * 1024);
    EXPECT_FALSE(psp->epLoc().ConsultarLocation(QStringLiteral("78")));
    EXPECT_EQ(psp->epLoc().Problema.detail,
              QStringLiteral("Resposta descompactada maior que o limite de 1048576 bytes"));
}

TEST_F(Provedor, SecretsNeverReachTheLogOrAMessage)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath(QStringLiteral("pix.log"));
    // From here on the log goes to a file as well as to the event, and both copies are searched
    // below.
    loc.setArqLOG(arq);
    loc.Proxy().Pass = QStringLiteral("senha-do-proxy");
    const Credencial cli = api.pki.emitir(QStringLiteral("cliente-pem"));
    psp->setChavePrivada(cli.chavePem);
    psp->setPFX(PkiTeste::pfx(cli, "s3nha-pfx"));
    psp->setSenhaPFX("s3nha-pfx");
    ASSERT_TRUE(psp->epLoc().CriarLocation());
    // The new secret forces another token request, which the server refuses, so the log of a
    // failed exchange is covered too.
    psp->setClientSecret(QStringLiteral("outro-segredo-XYZ"));
    EXPECT_NE(mensagemDe([&] { psp->epLoc().CriarLocation(); }), QString());

    QFile f(arq);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString arquivo = QString::fromLatin1(f.readAll());
    const QString eventos = todoLog();
    // The first three checks prove that the exchange and its masked headers were logged at all;
    // without them an empty log would pass the search for secrets.
    for (const QString& fonte : {arquivo, eventos}) {
        EXPECT_TRUE(fonte.contains(QStringLiteral("TransmitirHttp( POST")));
        EXPECT_TRUE(fonte.contains(QStringLiteral("Authorization: Bearer ********")));
        EXPECT_TRUE(fonte.contains(QStringLiteral("x-sandbox-token: ********")));
        for (const QString& segredo : {api.clientSecret, QStringLiteral("outro-segredo-XYZ"), QStringLiteral("tok-1-abcdef"),
                                       QStringLiteral("ref-1-xyz"), QStringLiteral("s3nha-pfx"), QStringLiteral("senha-do-proxy"),
                                       QString::fromLatin1(cli.chavePem.mid(30, 40))})
            EXPECT_FALSE(fonte.contains(segredo)) << segredo.toStdString();
    }
    // No read or write bit for group or others may be left, so the intersection has to be the
    // empty set.
    EXPECT_EQ(QFileInfo(arq).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                               QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

TEST_F(Provedor, CertificateRequestHasTheSubjectEntryByEntry)
{
    QTemporaryDir dir;
    platform::pix_toolkit::TPxOpenSSLUtils u;
    u.GerarChavePrivada(2048);
    const QString arqChave = dir.filePath(QStringLiteral("chave.pem"));
    u.GravarChavePrivada(arqChave);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(arqChave).constData(), &st), 0);
    // The mask removes the file type bits from the mode and keeps only the permissions: read and
    // write for the owner.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    psp->setArquivoChavePrivada(arqChave);

    // A name that looks like a further subject entry. It has to stay one O value, as the expected
    // list shows, and must not add a second CN.
    loc.Recebedor().setNome(QStringLiteral("ACME/CN=intruso"));
    // A required field missing: named in order, the state before the application.
    loc.Recebedor().setUF(QString());
    // The application name is missing too at this point, so the message also proves that UF is
    // checked first.
    EXPECT_EQ(mensagemDe([&] { psp->GerarCertificadoCSR(); }),
              QStringLiteral("Propriedade PxPixCD.Recebedor.UF não atribuida"));
    loc.Recebedor().setUF(QStringLiteral("SP"));
    EXPECT_EQ(mensagemDe([&] { psp->GerarCertificadoCSR(); }),
              QStringLiteral("Propriedade PxPixCD.DadosAutomacao.NomeAplicacao não atribuida"));
    loc.DadosAutomacao().NomeAplicacao = QStringLiteral("Tesouraria");

    const QString csr = psp->GerarCertificadoCSR();
    const CsrLido lido = lerCsr(csr.toLatin1());
    EXPECT_TRUE(lido.assinaturaValida);
    EXPECT_TRUE(lido.sha512);
    // The exact order of the entries counts. CN is the client id and C is BR without being set by
    // the test; the others come from the recipient and automation data.
    EXPECT_EQ(lido.assunto, (QStringList{QStringLiteral("CN=cliente-teste"), QStringLiteral("O=ACME/CN=intruso"),
                                         QStringLiteral("OU=Tesouraria"), QStringLiteral("L=Sao Paulo"),
                                         QStringLiteral("ST=SP"), QStringLiteral("C=BR")}));
    EXPECT_FALSE(todoLog().contains(QStringLiteral("PRIVATE KEY")));

    // The key from the event when no file or data is set.
    psp->setArquivoChavePrivada(QString());
    // With the path cleared there is no file, no key data and no event yet, so the request stops
    // with an exception before anything is built.
    EXPECT_EQ(mensagemDe([&] { psp->GerarCertificadoCSR(); }), QStringLiteral("Chave privada não informada"));
    // The event is asked for each kind of credential by type; it fills r only for the private key
    // and leaves other requests unanswered. u is captured by reference and outlives this handler,
    // which is replaced below.
    psp->QuandoNecessitarCredenciais = [&](TPxOpenSSLCredential t, QByteArray& r) {
        if (t == TPxOpenSSLCredential::crePrivKey)
            r = u.ChavePrivadaPEM();
    };
    EXPECT_TRUE(lerCsr(psp->GerarCertificadoCSR().toLatin1()).assinaturaValida);
    // A key from the event is checked like one from elsewhere: text that is not PEM is reported as
    // an invalid key, not as a missing one.
    psp->QuandoNecessitarCredenciais = [](TPxOpenSSLCredential, QByteArray& r) { r = "lixo"; };
    EXPECT_EQ(mensagemDe([&] { psp->GerarCertificadoCSR(); }), QStringLiteral("Chave privada inválida (PEM sem senha esperado)"));
}

TEST(PixArquivos, KeysAndCertificatesAreWrittenOwnerOnly)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath(QStringLiteral("cert.pem"));
    {
        QFile f(arq);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
        // The old file starts out readable by group and others, so the 0600 found later proves
        // that overwriting does not keep the earlier permissions. The block closes the file before
        // it is replaced.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther | QFileDevice::ReadGroup);
    }
    platform::pix_toolkit::GravarArquivoPrivado(arq, "-----BEGIN CERTIFICATE-----\n");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(arq).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    QFile f(arq);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "-----BEGIN CERTIFICATE-----\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temporary left
    // A folder that does not exist is reported by an exception, so a caller cannot take an
    // unwritten key for a saved one.
    EXPECT_THROW(platform::pix_toolkit::GravarArquivoPrivado(dir.filePath(QStringLiteral("nao/existe/x.pem")), "x"),
                 platform::pix_toolkit::EPxPixException);
}

namespace {

// A provider that uses the descendants' end-point hooks.
class PSPComGanchos : public TPixCDPSPItau {
public:
    PSPComGanchos()
    {
        // Runs after the URL has been built and before it is used, so the request goes to /loc/99
        // instead of /loc.
        QuandoAcessarEndPoint = [](const QString&, QString& url, QString&) { url += QStringLiteral("/99"); };
        // Changes the status before the end point judges it: 404 becomes 201, which CriarLocation
        // takes as a created location. Other codes pass unchanged.
        QuandoReceberRespostaEndPoint = [](const QString&, const QString&, const QString&, int& codigo, QByteArray&) {
            if (codigo == 404)
                codigo = 201;
        };
    }
};

} // namespace

TEST_F(Provedor, EventsSeeAndMayChangeEachExchange)
{
    // A header added here is sent with the request; method, URL and body stay as they are.
    psp->QuandoTransmitirHttp = [](QString&, QString&, platform::pix_toolkit::CabecalhosHttp& h, const QByteArray&) {
        h.append(qMakePair(QByteArray("x-extra"), QByteArray("1")));
    };
    // The body is changed before it is parsed, so the new host name appears in LocCompleta. The
    // log still keeps the original answer under its own heading.
    psp->QuandoReceberRespostaHttp = [](QString&, QString&, const platform::pix_toolkit::CabecalhosHttp&, int&,
                                        QByteArray& r) {
        r.replace("pix.exemplo.com.br", "trocado.exemplo");
    };
    ASSERT_TRUE(psp->epLoc().CriarLocation());
    EXPECT_EQ(api.pedidos().last().cabecalho("x-extra"), "1");
    EXPECT_TRUE(psp->epLoc().LocCompleta.location.startsWith(QStringLiteral("trocado.exemplo/")));
    EXPECT_TRUE(todoLog().contains(QStringLiteral("ChamarEventoQuandoReceberRespostaHttp( ")));
    EXPECT_TRUE(todoLog().contains(QStringLiteral("  RespostaHttp Original:")));

    PSPComGanchos ganchos;
    TPixCDLoc outro;
    // Level 3 is enough for the line that reports the changed status.
    outro.setNivelLog(3);
    QStringList vistas;
    outro.setQuandoGravarLog([&](const QString& l, bool&) { vistas << l; });
    outro.setPSP(&ganchos);
    ganchos.setClientID(api.clientId);
    ganchos.setClientSecret(api.clientSecret);
    ganchos.setArquivoAutoridades(api.arquivoCA);
    // POST /loc/99 is unknown to the server (404); the hook makes it a creation.
    EXPECT_TRUE(ganchos.epLoc().CriarLocation());
    EXPECT_EQ(api.pedidos().last().caminho(), (kPrefixoSandbox + QStringLiteral("/loc/99")).toUtf8());
    EXPECT_TRUE(vistas.join(u'\n').contains(QStringLiteral("  ResultCode modificado: 404 -> 201")));
    // ganchos outlives outro here, but the link is removed explicitly, as in the other tests with
    // a second provider.
    outro.setPSP(nullptr);
}

TEST_F(Provedor, RequestsGoThroughTheConfiguredProxy)
{
    // A local proxy that records the target of each tunnel it is asked to open.
    ProxyTeste proxy;
    loc.Proxy().Host = QStringLiteral("127.0.0.1");
    loc.Proxy().Port = QString::number(proxy.porta());
    loc.Proxy().User = QStringLiteral("usuario");
    loc.Proxy().Pass = QStringLiteral("senha-do-proxy");
    ASSERT_TRUE(psp->epLoc().CriarLocation()) << psp->epLoc().Problema.Mensagem().toStdString();
    // The API still sees the usual two requests, token and location, and the proxy was asked for
    // the API's host and port once for each of them.
    EXPECT_EQ(api.pedidos().size(), 2);
    EXPECT_EQ(proxy.alvos(), (QList<QByteArray>{api.servidor->host().toUtf8(), api.servidor->host().toUtf8()}));
    // The tunnel carries TLS end to end: the server's certificate is still checked.
    EXPECT_TRUE(api.pedidos().last().temCabecalho("Authorization"));
    EXPECT_FALSE(todoLog().contains(QStringLiteral("senha-do-proxy")));
}
