// The HTTPS exchange against a local server with a throwaway authority: the
// server's certificate is always verified, client credentials in PEM and
// PKCS#12, time-outs, the answer cap, and decompression.

#include "platform/pix_toolkit/https.h"
#include "platform/pix_toolkit/pix_exception.h"
#include "tests/pix/support/https_server.h"
#include "tests/pix/support/pki.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSslSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

using namespace pixtest;
namespace pt = platform::pix_toolkit;

namespace {

// One authority for the whole file: making keys is the slow part.
const PkiTeste& pki()
{
    // Built on the first call and shared afterwards, so certificates issued in different tests
    // chain to the same root.
    static PkiTeste p;
    return p;
}

// Starts a server that presents the given credential and checks client certificates against the
// test authority. By default a client without a certificate is still served. The handler set here
// answers 200 with a small JSON body, and a test may replace it afterwards.
std::unique_ptr<ServidorHttpsTeste> servidor(const Credencial& c, CertificadoCliente cliente = CertificadoCliente::Pedir)
{
    OpcoesServidor o;
    o.certPem = c.certPem;
    o.chavePem = c.chavePem;
    o.caClientesPem = pki().caPem();
    o.cliente = cliente;
    auto s = std::make_unique<ServidorHttpsTeste>(o);
    s->setManipulador([](const PedidoHttp&) { return RespostaTeste::json(200, "{\"ok\":true}"); });
    return s;
}

// Builds a request for the given server. With comAutoridade false the test root is left out, so a
// certificate signed by it cannot be verified.
pt::RequisicaoHttp pedido(const ServidorHttpsTeste& s, bool comAutoridade = true)
{
    pt::RequisicaoHttp r;
    r.url = QUrl(QStringLiteral("https://%1/ping").arg(s.host()));
    if (comAutoridade)
        r.autoridadesExtras = QSslCertificate::fromData(pki().caPem(), QSsl::Pem);
    r.tempoLimiteMs = 10000;
    return r;
}

// Names the loopback address the server is reached at, so the host check passes as well as the
// chain. It is issued once and reused.
const Credencial& servidorBom()
{
    static const Credencial c = pki().emitir(QStringLiteral("127.0.0.1"), {QStringLiteral("IP:127.0.0.1")});
    return c;
}

} // namespace

TEST(Https, ServerCertificateIsAlwaysVerified)
{
    ASSERT_TRUE(QSslSocket::supportsSsl());
    struct Caso {
        const char* nome;
        Credencial cert;
        bool autoridade;
        bool aceito;
    };
    // The refused rows fail for different reasons. The second has a good certificate but no root
    // to check it against, the third has no chain to the root, and the last has a good chain but
    // names another host, so only the host check can refuse it.
    const Caso casos[] = {
        {"signed by the configured authority", servidorBom(), true, true},
        {"authority not configured", servidorBom(), false, false},
        {"self-signed", PkiTeste::autoAssinado(QStringLiteral("127.0.0.1"), {QStringLiteral("IP:127.0.0.1")}), true, false},
        {"another host's certificate", pki().emitir(QStringLiteral("outro.exemplo"), {QStringLiteral("DNS:outro.exemplo")}),
         true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto s = servidor(c.cert);
        const pt::RespostaHttp r = pt::EnviarHttp(pedido(*s, c.autoridade));
        EXPECT_EQ(r.enviado, c.aceito) << r.erro.toStdString();
        if (c.aceito) {
            EXPECT_EQ(r.codigo, 200);
            EXPECT_EQ(r.corpo, "{\"ok\":true}");
        } else {
            EXPECT_TRUE(r.erro.startsWith(QStringLiteral("Certificado do servidor recusado"))) << r.erro.toStdString();
            // The refusal has to come during the handshake, before any part of the request reaches
            // the server.
            EXPECT_TRUE(s->pedidos().isEmpty());
        }
    }
}

TEST(Https, OnlyHttpsIsSpoken)
{
    pt::RequisicaoHttp r;
    // No server is started here: the scheme alone must cause the refusal. The query carries a
    // secret so that a message echoing the URL would be noticed.
    r.url = QUrl(QStringLiteral("http://127.0.0.1:9/token?client_secret=x"));
    const pt::RespostaHttp a = pt::EnviarHttp(r);
    EXPECT_FALSE(a.enviado);
    EXPECT_TRUE(a.erro.contains(QStringLiteral("somente HTTPS")));
    EXPECT_FALSE(a.erro.contains(QStringLiteral("client_secret")));
}

TEST(Https, MutualTlsWithPemAndPfxCredentials)
{
    // Must outlive the loop below, because the file cases name paths inside it and the folder is
    // deleted when this object goes.
    QTemporaryDir dir;
    const Credencial pem = pki().emitir(QStringLiteral("cliente-pem"));
    // The two credentials have different common names, so the name seen by the server tells which
    // one was presented.
    const Credencial pfx = pki().emitir(QStringLiteral("cliente-pfx"));
    const QByteArray pacote = PkiTeste::pfx(pfx, "senha-pfx");
    const QString arqCert = dir.filePath(QStringLiteral("c.pem")), arqChave = dir.filePath(QStringLiteral("k.pem")),
                  arqPfx = dir.filePath(QStringLiteral("c.pfx"));
    for (const auto& [n, d] : {std::pair{arqCert, pem.certPem}, {arqChave, pem.chavePem}, {arqPfx, pacote}}) {
        QFile f(n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d);
    }
    // Here a client certificate is required, which makes the row without one a refusal.
    auto s = servidor(servidorBom(), CertificadoCliente::Exigir);

    struct Caso {
        const char* nome;
        pt::CredenciaisTls tls;
        QString cn;  // empty: refused
        // Compared exactly when not empty. An empty text in a refused row means that only the
        // failure itself is checked.
        const char* erro;
    };
    pt::CredenciaisTls pemDados, pemArquivos, pfxDados, pfxArquivo, pfxSenhaErrada, nada;
    pemDados.certificado = pem.certPem;
    pemDados.chavePrivada = pem.chavePem;
    pemArquivos.arquivoCertificado = arqCert;
    pemArquivos.arquivoChavePrivada = arqChave;
    pfxDados.pfx = pacote;
    pfxDados.senhaPfx = "senha-pfx";
    pfxArquivo.arquivoPfx = arqPfx;
    pfxArquivo.senhaPfx = "senha-pfx";
    pfxSenhaErrada.pfx = pacote;
    pfxSenhaErrada.senhaPfx = "outra";
    const Caso casos[] = {
        {"PEM data", pemDados, QStringLiteral("cliente-pem"), ""},
        {"PEM files", pemArquivos, QStringLiteral("cliente-pem"), ""},
        {"PFX data", pfxDados, QStringLiteral("cliente-pfx"), ""},
        {"PFX file", pfxArquivo, QStringLiteral("cliente-pfx"), ""},
        {"PFX with a wrong password", pfxSenhaErrada, {}, "Certificado PFX inválido ou senha incorreta"},
        {"no certificate", nada, {}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // One server handles all the rows, so its record is emptied to let the size check below
        // count this exchange alone.
        s->limparPedidos();
        pt::RequisicaoHttp r = pedido(*s);
        r.tls = c.tls;
        const pt::RespostaHttp a = pt::EnviarHttp(r);
        if (!c.cn.isEmpty()) {
            ASSERT_TRUE(a.enviado) << a.erro.toStdString();
            ASSERT_EQ(s->pedidos().size(), 1);
            EXPECT_EQ(s->pedidos().first().cnCliente, c.cn);
        } else {
            EXPECT_FALSE(a.enviado);
            EXPECT_TRUE(s->pedidos().isEmpty());
            // Looks at the first character, which is the terminator when the row gives no text.
            if (*c.erro) {
                EXPECT_EQ(a.erro, QString::fromUtf8(c.erro));
            }
            // The password never shows in a message.
            EXPECT_FALSE(a.erro.contains(QStringLiteral("outra")));
        }
    }
}

TEST(Https, TimeOutIsFiniteAndReported)
{
    // Zero and negative limits become 90000 ms instead of waiting for ever. A positive limit is
    // kept as it is.
    EXPECT_EQ(pt::TempoLimiteEfetivo(0), 90000);
    EXPECT_EQ(pt::TempoLimiteEfetivo(-1), 90000);
    EXPECT_EQ(pt::TempoLimiteEfetivo(250), 250);

    auto s = servidor(servidorBom());
    // The server takes the request but sends no answer, so the client's own limit has to end the
    // wait.
    s->setManipulador([](const PedidoHttp&) {
        RespostaTeste r;
        r.semResposta = true;
        return r;
    });
    pt::RequisicaoHttp r = pedido(*s);
    r.tempoLimiteMs = 400;
    QElapsedTimer t;
    t.start();
    const pt::RespostaHttp a = pt::EnviarHttp(r);
    // Loose enough for a slow machine, yet below the 10000 ms set by pedido and the 90000 ms
    // default, so a run that ignored the 400 ms would fail.
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_FALSE(a.enviado);
    EXPECT_TRUE(a.tempoEsgotado);
    EXPECT_EQ(a.erro, QStringLiteral("Tempo esgotado (400 ms) aguardando 127.0.0.1"));
}

TEST(Https, AnswersBeyondTheCapAreRefused)
{
    auto s = servidor(servidorBom());
    s->setManipulador([](const PedidoHttp&) { return RespostaTeste::json(200, QByteArray(300000, 'a')); });
    pt::RequisicaoHttp r = pedido(*s);
    // The same 300000-byte body is refused under 100000 and accepted under 400000, which shows
    // that the limit comes from the request.
    r.limiteBytes = 100000;
    const pt::RespostaHttp a = pt::EnviarHttp(r);
    EXPECT_FALSE(a.enviado);
    EXPECT_EQ(a.erro, QStringLiteral("Resposta maior que o limite de 100000 bytes"));
    r.limiteBytes = 400000;
    EXPECT_TRUE(pt::EnviarHttp(r).enviado);
}

namespace {

// Compresses in one call. janela is zlib's window size and also picks the wrapping: 15 gives a
// zlib stream, 15 + 16 gives gzip, and -15 gives raw deflate without header or trailer.
QByteArray deflar(const QByteArray& dados, int janela)
{
    z_stream s{};
    deflateInit2(&s, 9, Z_DEFLATED, janela, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so a single Z_FINISH call has room for the whole
    // stream. The buffer is cut to the bytes written afterwards.
    QByteArray out(static_cast<qsizetype>(deflateBound(&s, static_cast<uLong>(dados.size()))) + 64, '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    s.avail_in = static_cast<uInt>(dados.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    out.resize(static_cast<qsizetype>(s.total_out));
    deflateEnd(&s);
    return out;
}

// A zip of one member, deflated.
QByteArray zip(const QByteArray& dados)
{
    // A zip member holds raw deflate data, hence the negative window.
    const QByteArray corpo = deflar(dados, -15);
    QByteArray h("PK\x03\x04", 4);
    // Zip headers store numbers with the low byte first, so 20 becomes the bytes 14 00 in
    // hexadecimal.
    auto le16 = [&](int v) { h += char(v & 0xff); h += char((v >> 8) & 0xff); };
    auto le32 = [&](quint32 v) { le16(int(v & 0xffff)); le16(int(v >> 16)); };
    // In order: version needed 2.0, no flags, method 8 (deflate), then zero for time and date.
    le16(20); le16(0); le16(8); le16(0); le16(0);
    // The checksum covers the data before compression. The compressed size comes next and the
    // original size after it.
    le32(static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(dados.constData()), static_cast<uInt>(dados.size()))));
    le32(static_cast<quint32>(corpo.size()));
    le32(static_cast<quint32>(dados.size()));
    // The name length must match the four characters of "a.js" added below. There is no extra
    // field.
    le16(4); le16(0);
    h += "a.js";
    // Ends right after the member, with no central directory, so Descomprimir has to work from the
    // local header alone.
    return h + corpo;
}

} // namespace

TEST(Https, DecompressionByFirstBytesWithACap)
{
    const QByteArray json = "{\"txid\":\"" + QByteArray(200, 'A') + "\"}";
    EXPECT_EQ(pt::Descomprimir(deflar(json, 15 + 16)), json);  // gzip
    EXPECT_EQ(pt::Descomprimir(deflar(json, 15)), json);       // zlib
    EXPECT_EQ(pt::Descomprimir(zip(json)), json);
    EXPECT_EQ(pt::Descomprimir(json), json);                   // not compressed: unchanged

    // Eight mebibytes of zeros shrink to under 20000 bytes, so the size of the input gives no hint
    // of the output. The cap has to be applied to the decompressed data.
    const QByteArray bomba = deflar(QByteArray(8 * 1024 * 1024, '\0'), 15 + 16);
    ASSERT_LT(bomba.size(), 20000);
    try {
        pt::Descomprimir(bomba, 1024 * 1024);
        // Without this line a call that throws nothing would pass.
        ADD_FAILURE() << "no exception";
    } catch (const pt::EPxPixException& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Resposta descompactada maior que o limite de 1048576 bytes"));
    }
    QByteArray truncado = deflar(json, 15 + 16);
    // The first bytes still mark the data as gzip, so it cannot pass for plain text. Half a stream
    // must raise instead of giving back a partial answer.
    truncado.chop(truncado.size() / 2);
    EXPECT_THROW(pt::Descomprimir(truncado), pt::EPxPixException);
}
