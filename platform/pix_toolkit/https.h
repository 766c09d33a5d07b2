#pragma once
// One HTTPS exchange, synchronous for the caller, over Qt Network with
// OpenSSL: a method, a URL, headers in order, a body, the client's TLS
// credentials. What it never does, whatever the caller asks:
// - talk plain HTTP or skip the server's certificate check (the chain and the
//   host name are verified against the system's authorities plus the extra
//   ones given, never ignored);
// - follow a redirect by itself (the answer is handed back; the caller
//   decides, see `MesmaOrigem`);
// - decompress by itself (the caller sets Accept-Encoding and calls
//   `Descomprimir`);
// - wait without end (a time-out of 0 means kTempoLimitePadraoMs);
// - read an answer beyond `limiteBytes`.
// A fresh connection serves each exchange, so a connection opened with a
// client certificate never carries a later request made without one.
// A QCoreApplication must exist; the exchange runs a local event loop that
// takes no user input.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <cstdint>

namespace platform::pix_toolkit {

inline constexpr int kTempoLimitePadraoMs = 90000;
inline constexpr std::int64_t kLimiteRespostaPadrao = 16 * 1024 * 1024;

using CabecalhosHttp = QList<QPair<QByteArray, QByteArray>>;

// The client's TLS credentials: a PKCS#12 bundle, or a certificate and a key
// (PEM or DER), each from data or from a file. Data wins over a file.
struct CredenciaisTls {
    QByteArray pfx;
    QString arquivoPfx;
    QByteArray senhaPfx;      // also the key password of a PEM key
    QByteArray certificado;
    QString arquivoCertificado;
    QByteArray chavePrivada;
    QString arquivoChavePrivada;

    bool vazia() const
    {
        return pfx.isEmpty() && arquivoPfx.isEmpty() && certificado.isEmpty() && arquivoCertificado.isEmpty() &&
               chavePrivada.isEmpty() && arquivoChavePrivada.isEmpty();
    }
};

struct ProxyHttp {
    QString host;
    quint16 porta = 0;
    QString usuario;
    QString senha;
};

struct RequisicaoHttp {
    QByteArray metodo = "GET";
    QUrl url;
    CabecalhosHttp cabecalhos;   // sent in this order
    QByteArray corpo;
    QByteArray tipoConteudo;     // the body's MIME type; none without a body
    CredenciaisTls tls;
    QList<QSslCertificate> autoridadesExtras;  // trusted beside the system's
    ProxyHttp proxy;
    int tempoLimiteMs = 0;       // 0: kTempoLimitePadraoMs
    std::int64_t limiteBytes = kLimiteRespostaPadrao;
};

struct RespostaHttp {
    bool enviado = false;       // an HTTP answer was read (whatever its status)
    int codigo = 0;
    QByteArray textoStatus;
    CabecalhosHttp cabecalhos;  // as received
    QByteArray corpo;
    QString erro;               // why no answer was read (empty when `enviado`)
    bool tempoEsgotado = false;

    // The first header of that name (case ignored); empty when none.
    QByteArray cabecalho(const QByteArray& nome) const;
};

// The time-out an exchange really uses: `ms`, or the default for 0 or less.
inline int TempoLimiteEfetivo(int ms) { return ms > 0 ? ms : kTempoLimitePadraoMs; }

// Performs the exchange. Never raises for the network's faults: they come back
// in `erro`. Bad TLS credentials (an unreadable file, a wrong password) are
// faults of the caller's set-up and come back the same way, named.
RespostaHttp EnviarHttp(const RequisicaoHttp& req);

// Whether a redirect from `de` to `para` stays with the same server: the same
// scheme, host and port. Only then may credentials travel with it.
bool MesmaOrigem(const QUrl& de, const QUrl& para);

// Decompresses gzip, zlib or zip data (recognised by their first bytes; the
// first member of a zip). Anything else comes back unchanged. Raises
// EPxPixException when the data is damaged or would exceed `limiteBytes`.
QByteArray Descomprimir(const QByteArray& dados, std::int64_t limiteBytes = kLimiteRespostaPadrao);

// The certificates of a PEM (or DER) file or text; raises EPxPixException
// naming the file when none can be read.
QList<QSslCertificate> CarregarAutoridades(const QString& arquivo);

} // namespace platform::pix_toolkit
