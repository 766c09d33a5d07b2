#pragma once
// A throwaway public-key infrastructure for the HTTPS tests, made with
// OpenSSL's API at set-up: a certificate authority, server and client
// certificates it signs, self-signed certificates, PKCS#12 bundles. Keys are
// EC P-256 (quick to make).

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pixtest {

struct Credencial {
    QByteArray certPem;
    QByteArray chavePem;
};

class PkiTeste {
public:
    PkiTeste();
    ~PkiTeste();
    PkiTeste(const PkiTeste&) = delete;
    PkiTeste& operator=(const PkiTeste&) = delete;

    const QByteArray& caPem() const { return m_ca.certPem; }
    // Signed by this authority; `nomes` are subjectAltName entries such as
    // "IP:127.0.0.1" or "DNS:localhost".
    Credencial emitir(const QString& cn, const QStringList& nomes = {}) const;
    // Signed by itself (no authority vouches for it).
    static Credencial autoAssinado(const QString& cn, const QStringList& nomes = {});
    // A PKCS#12 bundle of the credential, protected by `senha`.
    static QByteArray pfx(const Credencial& c, const QByteArray& senha);

private:
    Credencial m_ca;
};

// The subject entries of a PEM certificate request, in order, as
// "CN=value" texts (UTF-8), and whether its signature verifies with its own
// key and uses SHA-512.
struct CsrLido {
    QStringList assunto;
    bool assinaturaValida = false;
    bool sha512 = false;
};
CsrLido lerCsr(const QByteArray& pem);

} // namespace pixtest
