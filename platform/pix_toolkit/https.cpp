/*
 * Sends a single HTTPS request and waits for the answer, and separately unpacks compressed bodies
 * and loads certificate authorities. EnviarHttp checks the address, prepares TLS and the proxy,
 * then runs a local event loop until the reply finishes, the time runs out or the body grows too
 * large. It reports failures in the `erro` text of its result, while the file, credential and
 * decompression functions throw EPxPixException. EnviarHttp turns the credential exceptions into
 * `erro`. It does not decompress, so a caller passes the body to Descomprimir itself.
 */
#include "platform/pix_toolkit/https.h"

#include "platform/pix_toolkit/pix_exception.h"

#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslError>
#include <QSslKey>
#include <QTimer>

#include <zlib.h>

#include <memory>

namespace platform::pix_toolkit {

// Returns the first match. An absent header and one with an empty value both give an empty array.
QByteArray RespostaHttp::cabecalho(const QByteArray& nome) const
{
    for (const auto& h : cabecalhos)
        if (h.first.compare(nome, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

// An omitted port counts as 443, so an https address without a port matches the same host with
// :443 but not with :8443. Path and query play no part.
bool MesmaOrigem(const QUrl& de, const QUrl& para)
{
    return de.scheme().compare(para.scheme(), Qt::CaseInsensitive) == 0 &&
           de.host().compare(para.host(), Qt::CaseInsensitive) == 0 && de.port(443) == para.port(443);
}

namespace {

QByteArray lerArquivo(const QString& caminho, const char* oque)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw EPxPixException(QStringLiteral("Não foi possível ler o arquivo %1 (%2): %3")
                                  .arg(QString::fromLatin1(oque), caminho, f.errorString()));
    return f.readAll();
}

// QSslKey has to be told the algorithm in advance and yields a null key when it does not fit, so
// each is tried in turn. A wrong password also ends in a null key, which the caller must test for.
QSslKey lerChave(const QByteArray& dados, const QByteArray& senha)
{
    const QSsl::EncodingFormat formato = dados.contains("-----BEGIN") ? QSsl::Pem : QSsl::Der;
    for (QSsl::KeyAlgorithm alg : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa}) {
        QSslKey k(dados, alg, formato, QSsl::PrivateKey, senha);
        if (!k.isNull())
            return k;
    }
    return {};
}

// The client's certificate and key on the TLS configuration; raises
// EPxPixException naming what cannot be read.
void aplicarCredenciais(const CredenciaisTls& c, QSslConfiguration& conf)
{
    QByteArray pfx = c.pfx;
    // Bytes in memory win over a file path, here and for the certificate and key below.
    if (pfx.isEmpty() && !c.arquivoPfx.isEmpty())
        pfx = lerArquivo(c.arquivoPfx, "PFX");
    // A PFX supplies both certificate and key, so once one is present the separate fields are
    // ignored.
    if (!pfx.isEmpty()) {
        QBuffer buf(&pfx);
        buf.open(QIODevice::ReadOnly);
        QSslKey chave;
        QSslCertificate cert;
        QList<QSslCertificate> cadeia;
        // An import can succeed without a usable certificate or key, hence the two null tests.
        if (!QSslCertificate::importPkcs12(&buf, &chave, &cert, &cadeia, c.senhaPfx) || cert.isNull() ||
            chave.isNull())
            throw EPxPixException(QStringLiteral("Certificado PFX inválido ou senha incorreta"));
        conf.setPrivateKey(chave);
        // The client's own certificate must come first, followed by its issuers, because TLS sends
        // the list in this order.
        QList<QSslCertificate> local{cert};
        local += cadeia;
        conf.setLocalCertificateChain(local);
        return;
    }
    QByteArray cert = c.certificado;
    if (cert.isEmpty() && !c.arquivoCertificado.isEmpty())
        cert = lerArquivo(c.arquivoCertificado, "certificado");
    if (!cert.isEmpty()) {
        // PEM data may hold several certificates; they are kept in file order, so the client's own
        // has to be the first.
        const QSsl::EncodingFormat formato = cert.contains("-----BEGIN") ? QSsl::Pem : QSsl::Der;
        const QList<QSslCertificate> lista = QSslCertificate::fromData(cert, formato);
        if (lista.isEmpty() || lista.first().isNull())
            throw EPxPixException(QStringLiteral("Certificado do cliente inválido"));
        conf.setLocalCertificateChain(lista);
    }
    QByteArray chave = c.chavePrivada;
    if (chave.isEmpty() && !c.arquivoChavePrivada.isEmpty())
        chave = lerArquivo(c.arquivoChavePrivada, "chave privada");
    if (!chave.isEmpty()) {
        // The password field is shared: senhaPfx also opens a separately supplied key.
        const QSslKey k = lerChave(chave, c.senhaPfx);
        if (k.isNull())
            throw EPxPixException(QStringLiteral("Chave privada do cliente inválida ou senha incorreta"));
        conf.setPrivateKey(k);
    }
}

} // namespace

RespostaHttp EnviarHttp(const RequisicaoHttp& req)
{
    RespostaHttp r;
    if (!req.url.isValid() || req.url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) != 0 ||
        req.url.host().isEmpty()) {
        // User info and query are left out because either can carry a password or token, and this
        // text may end up on a screen or in a log.
        r.erro = QStringLiteral("Endereço recusado (somente HTTPS é aceito): %1")
                     .arg(req.url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
        return r;
    }

    // A copy of the default configuration, so the credentials and authorities set here affect this
    // request alone.
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Adds to the authorities already trusted and does not replace them.
    if (!req.autoridadesExtras.isEmpty())
        conf.addCaCertificates(req.autoridadesExtras);
    try {
        aplicarCredenciais(req.tls, conf);
    } catch (const EPxPixException& e) {
        r.erro = e.mensagem();
        return r;
    }

    QNetworkRequest nreq(req.url);
    nreq.setSslConfiguration(conf);
    // Redirects are not followed: a 3xx comes back with its code and headers, and the caller
    // decides whether to go on.
    nreq.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // HTTP/2 has no reason phrase, which textoStatus reads further down.
    nreq.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    nreq.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    nreq.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    nreq.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    for (const auto& h : req.cabecalhos)
        nreq.setRawHeader(h.first, h.second);
    // Set after the caller's headers, so it overrides a Content-Type given among them.
    if (!req.tipoConteudo.isEmpty())
        nreq.setHeader(QNetworkRequest::ContentTypeHeader, req.tipoConteudo);

    QNetworkAccessManager nam;
    nam.setAutoDeleteReplies(false);
    // Without a host, the proxy is switched off explicitly; otherwise an application-wide proxy
    // would apply.
    if (!req.proxy.host.isEmpty())
        nam.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, req.proxy.host, req.proxy.porta, req.proxy.usuario,
                                   req.proxy.senha));
    else
        nam.setProxy(QNetworkProxy::NoProxy);

    // The unique_ptr owns the reply, which is why automatic deletion is off above. Being declared
    // after `nam`, the reply is destroyed before its manager.
    std::unique_ptr<QNetworkReply> reply(nam.sendCustomRequest(nreq, req.metodo, req.corpo));
    const int limiteMs = TempoLimiteEfetivo(req.tempoLimiteMs);
    QEventLoop loop;
    QTimer relogio;
    relogio.setSingleShot(true);
    bool grande = false;
    QStringList errosTls;
    QByteArray corpo;
    QObject::connect(&relogio, &QTimer::timeout, &loop, [&] {
        // Set before abort(), which emits finished and ends the loop; the flag is what tells a
        // timeout from an ordinary network error afterwards.
        r.tempoEsgotado = true;
        reply->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        corpo += reply->readAll();
        // Tested as data arrives, so an oversized body is cut off early and not downloaded whole.
        // A body of exactly limiteBytes passes.
        if (corpo.size() > req.limiteBytes) {
            grande = true;
            reply->abort();
        }
    });
    // The errors are only collected. Nothing tells Qt to ignore them, so the handshake still fails
    // and the text explains why.
    QObject::connect(reply.get(), &QNetworkReply::sslErrors, &loop, [&](const QList<QSslError>& erros) {
        for (const QSslError& e : erros)
            errosTls << e.errorString();
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Started once and not renewed when data arrives, so the limit covers the whole exchange.
    relogio.start(limiteMs);
    // If the reply has already finished, its quit is past and exec() would wait for a signal that
    // never comes. User input is held back meanwhile, but timers and other events still run.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    relogio.stop();
    if (!grande && !r.tempoEsgotado)
        corpo += reply->readAll();

    // This test and the next come before the status is read, because an aborted reply may already
    // have one and its partial body must not pass as an answer.
    if (r.tempoEsgotado) {
        r.erro = QStringLiteral("Tempo esgotado (%1 ms) aguardando %2").arg(limiteMs).arg(req.url.host());
        return r;
    }
    if (grande) {
        r.erro = QStringLiteral("Resposta maior que o limite de %1 bytes").arg(req.limiteBytes);
        return r;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status means no HTTP response at all, as when the connection or handshake fails. A 404
    // does have one, so it counts as sent and the caller judges `codigo`.
    if (!status.isValid()) {
        if (!errosTls.isEmpty())
            r.erro = QStringLiteral("Certificado do servidor recusado: %1").arg(errosTls.join(QStringLiteral("; ")));
        else
            r.erro = reply->errorString();
        return r;
    }
    r.enviado = true;
    r.codigo = status.toInt();
    r.textoStatus = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    for (const auto& p : reply->rawHeaderPairs())
        r.cabecalhos.append(p);
    r.corpo = corpo;
    return r;
}

// Recognises the format from the first bytes and returns unrecognised data unchanged. Each size
// test precedes the u() calls in its condition, since at() needs a valid index.
QByteArray Descomprimir(const QByteArray& dados, std::int64_t limiteBytes)
{
    const auto u = [&](qsizetype i) { return static_cast<unsigned char>(dados.at(i)); };
    int janela = 0;
    qsizetype inicio = 0;
    if (dados.size() >= 2 && u(0) == 0x1f && u(1) == 0x8b) {
        // Adding 16 to the window size makes zlib expect a gzip header and trailer.
        janela = 15 + 16;  // gzip
    } else if (dados.size() >= 2 && (u(0) & 0x0f) == 8 && ((u(0) << 8) | u(1)) % 31 == 0) {
        janela = 15;  // zlib
    } else if (dados.size() >= 30 && dados.startsWith("PK\x03\x04")) {
        const int metodo = u(8) | (u(9) << 8);
        const qsizetype nome = u(26) | (u(27) << 8);
        const qsizetype extra = u(28) | (u(29) << 8);
        // Only the first zip entry is read. Its data follows 30 fixed bytes, the name and the
        // extra field, so an 8-character name with no extra puts it at 38.
        inicio = 30 + nome + extra;
        if (inicio > dados.size())
            throw EPxPixException(QStringLiteral("Conteúdo compactado (zip) danificado"));
        if (metodo == 0) {
            const qsizetype tamanho = static_cast<qsizetype>(u(18)) | (static_cast<qsizetype>(u(19)) << 8) |
                                      (static_cast<qsizetype>(u(20)) << 16) | (static_cast<qsizetype>(u(21)) << 24);
            if (tamanho > limiteBytes)
                throw EPxPixException(
                    QStringLiteral("Resposta descompactada maior que o limite de %1 bytes").arg(limiteBytes));
            return dados.mid(inicio, tamanho);
        }
        if (metodo != 8)
            throw EPxPixException(QStringLiteral("Conteúdo compactado (zip) de método não suportado"));
        // A negative window size means raw deflate, as zip entries carry no zlib header. The
        // stream marks its own end, so the archive's remaining records are not read.
        janela = -15;
    } else {
        return dados;
    }

    z_stream s{};
    if (inflateInit2(&s, janela) != Z_OK)
        throw EPxPixException(QStringLiteral("Falha ao iniciar a descompressão"));
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData() + inicio));
    s.avail_in = static_cast<uInt>(dados.size() - inicio);
    QByteArray out;
    char bloco[16384];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        s.next_out = reinterpret_cast<Bytef*>(bloco);
        s.avail_out = sizeof bloco;
        rc = inflate(&s, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            // zlib's memory is not freed by a destructor, so each exit after a successful
            // inflateInit2 must call inflateEnd, including those that throw.
            inflateEnd(&s);
            throw EPxPixException(QStringLiteral("Conteúdo compactado danificado"));
        }
        out.append(bloco, static_cast<qsizetype>(sizeof bloco - s.avail_out));
        // Checked after every block, so a small input that expands enormously is stopped at most
        // 16384 bytes past the limit.
        if (out.size() > limiteBytes) {
            inflateEnd(&s);
            throw EPxPixException(
                QStringLiteral("Resposta descompactada maior que o limite de %1 bytes").arg(limiteBytes));
        }
        // Spare output room with no input left means the stream was cut short. A full block proves
        // nothing yet, as more output may be pending, so the loop goes round again.
        if (rc == Z_OK && s.avail_in == 0 && s.avail_out != 0) {
            inflateEnd(&s);
            throw EPxPixException(QStringLiteral("Conteúdo compactado incompleto"));
        }
    }
    inflateEnd(&s);
    return out;
}

QList<QSslCertificate> CarregarAutoridades(const QString& arquivo)
{
    const QByteArray dados = lerArquivo(arquivo, "autoridades certificadoras");
    // Tries PEM, which may hold many certificates, and falls back to DER only if that finds none.
    QList<QSslCertificate> l = QSslCertificate::fromData(dados, QSsl::Pem);
    if (l.isEmpty())
        l = QSslCertificate::fromData(dados, QSsl::Der);
    if (l.isEmpty())
        throw EPxPixException(QStringLiteral("Nenhum certificado legível em %1").arg(arquivo));
    return l;
}

} // namespace platform::pix_toolkit
