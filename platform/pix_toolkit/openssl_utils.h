#pragma once
// Keys, certificate requests and identifiers through OpenSSL: a private key
// loaded from PEM (a file or a text) or made anew, a certificate signing
// request signed with it, PEM to DER, random GUIDs, and the owner-only file
// writer for keys and certificates.

#include <QByteArray>
#include <QString>

#include <memory>

typedef struct evp_pkey_st EVP_PKEY;

namespace platform::pix_toolkit {

// The subject of a certificate request; each field goes in as its own UTF-8
// entry (a "/" inside a name stays part of that name).
struct AssuntoCSR {
    QString commonName;        // CN
    QString organization;      // O
    QString organizationUnit;  // OU
    QString locality;          // L
    QString state;             // ST
    QString country;           // C
};

class TPxOpenSSLUtils {
public:
    TPxOpenSSLUtils();
    ~TPxOpenSSLUtils();
    TPxOpenSSLUtils(const TPxOpenSSLUtils&) = delete;
    TPxOpenSSLUtils& operator=(const TPxOpenSSLUtils&) = delete;

    // Loads an unencrypted PEM private key; raises EPxPixException when it
    // cannot be read (the message never quotes the key).
    void LerChavePrivadaDeArquivo(const QString& arquivo);
    void LerChavePrivada(const QByteArray& pem);
    // A new RSA key of `bits` bits.
    void GerarChavePrivada(int bits = 2048);
    bool temChave() const { return m_chave != nullptr; }
    // The loaded key as PEM (PKCS#8). A secret: never log it.
    QByteArray ChavePrivadaPEM() const;
    // Writes the key as PEM, owner-only (GravarArquivoPrivado).
    void GravarChavePrivada(const QString& arquivo) const;

    // A CSR for the subject, signed with the loaded key (SHA-512), as PEM.
    // Empty fields are left out.
    QByteArray CriarCSR(const AssuntoCSR& assunto) const;

private:
    EVP_PKEY* m_chave = nullptr;
};

// DER from a PEM text; data without a PEM block comes back unchanged.
QByteArray PEMParaDER(const QByteArray& dados);
inline bool EhPEM(const QByteArray& dados)
{
    const qsizetype b = dados.indexOf("BEGIN");
    return b >= 0 && dados.indexOf("END", b + 5) > b;
}

// A random (version 4) GUID in its usual text form, upper case, with braces:
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}". Empty when no random bytes could
// be had.
QString NovoGuid();

// Writes `dados` to `caminho` readable and writable by the owner only (0600),
// through a temporary name in the same folder renamed into place, so nobody
// ever sees a half file or a wider mode. Raises EPxPixException naming the
// file when it cannot be written.
void GravarArquivoPrivado(const QString& caminho, const QByteArray& dados);

} // namespace platform::pix_toolkit
