/*
 * Wraps OpenSSL behind Qt types: it holds one private key, exports it, signs certificate requests
 * with it, and turns PEM into DER. A key must be loaded or generated before CriarCSR or
 * GravarChavePrivada can work; both raise EPxPixException without one. Text leaves OpenSSL through
 * memory BIOs that lerBio copies into a QByteArray. Saving a key runs from ChavePrivadaPEM to
 * GravarArquivoPrivado, the POSIX writer, which stands alone like the GUID and PEM helpers.
 */
#include "platform/pix_toolkit/openssl_utils.h"

#include "platform/pix_toolkit/pix_exception.h"
#include "platform/pix_toolkit/scrambled.h"

#include <QFile>
#include <QFileInfo>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::pix_toolkit {
namespace {

// Lets unique_ptr release a BIO on every exit, including the throws between creating it and
// reading it.
struct BioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};
using BioPtr = std::unique_ptr<BIO, BioFree>;

QByteArray lerBio(BIO* b)
{
    // BIO_get_mem_data only lends a pointer into the BIO's own memory; the QByteArray copies the
    // bytes, so the result outlives the BIO.
    char* p = nullptr;
    const long n = BIO_get_mem_data(b, &p);
    return n > 0 ? QByteArray(p, static_cast<qsizetype>(n)) : QByteArray();
}

} // namespace

TPxOpenSSLUtils::TPxOpenSSLUtils() = default;

TPxOpenSSLUtils::~TPxOpenSSLUtils()
{
    // The object is the key's only owner, which is why copying is deleted. EVP_PKEY_free accepts
    // null, so an object without a key needs no test.
    EVP_PKEY_free(m_chave);
}

void TPxOpenSSLUtils::LerChavePrivadaDeArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EPxPixException(QStringLiteral("Não foi possível ler a chave privada %1: %2").arg(arquivo, f.errorString()));
    // The PEM buffer goes through ApagarBytes whether parsing succeeds or throws; a new exit from
    // this method has to do the same.
    QByteArray pem = f.readAll();
    try {
        LerChavePrivada(pem);
    } catch (...) {
        ApagarBytes(pem);
        throw;
    }
    ApagarBytes(pem);
}

void TPxOpenSSLUtils::LerChavePrivada(const QByteArray& pem)
{
    // The BIO reads straight from pem without copying it, so pem must stay alive and unchanged
    // until parsing ends.
    BioPtr b(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
    // An empty pass phrase: an encrypted key fails instead of prompting.
    EVP_PKEY* k = b ? PEM_read_bio_PrivateKey(b.get(), nullptr, nullptr, const_cast<char*>("")) : nullptr;
    if (!k)
        throw EPxPixException(QStringLiteral("Chave privada inválida (PEM sem senha esperado)"));
    // The old key is freed only once the new one has been parsed, so a failed load leaves the
    // previous key usable.
    EVP_PKEY_free(m_chave);
    m_chave = k;
}

void TPxOpenSSLUtils::GerarChavePrivada(int bits)
{
    // As in LerChavePrivada, a failure throws before m_chave is touched.
    EVP_PKEY* k = EVP_RSA_gen(static_cast<unsigned>(bits));
    if (!k)
        throw EPxPixException(QStringLiteral("Não foi possível gerar a chave privada"));
    EVP_PKEY_free(m_chave);
    m_chave = k;
}

QByteArray TPxOpenSSLUtils::ChavePrivadaPEM() const
{
    // No key gives an empty result instead of an error; GravarChavePrivada relies on this to raise
    // its own message.
    if (!m_chave)
        return {};
    BioPtr b(BIO_new(BIO_s_mem()));
    // The null cipher means the key is written unencrypted, the form LerChavePrivada can read
    // back.
    if (!b || PEM_write_bio_PrivateKey(b.get(), m_chave, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        throw EPxPixException(QStringLiteral("Não foi possível exportar a chave privada"));
    return lerBio(b.get());
}

void TPxOpenSSLUtils::GravarChavePrivada(const QString& arquivo) const
{
    QByteArray pem = ChavePrivadaPEM();
    if (pem.isEmpty())
        throw EPxPixException(QStringLiteral("Chave privada não carregada"));
    try {
        GravarArquivoPrivado(arquivo, pem);
    } catch (...) {
        ApagarBytes(pem);
        throw;
    }
    ApagarBytes(pem);
}

QByteArray TPxOpenSSLUtils::CriarCSR(const AssuntoCSR& a) const
{
    if (!m_chave)
        throw EPxPixException(QStringLiteral("Chave privada não carregada"));
    std::unique_ptr<X509_REQ, decltype(&X509_REQ_free)> req(X509_REQ_new(), &X509_REQ_free);
    if (!req)
        throw EPxPixException(QStringLiteral("Falha ao criar a requisição de certificado"));
    // The version field counts from zero: 0 stands for version 1 of the request format.
    X509_REQ_set_version(req.get(), 0);
    // The name still belongs to req, so it is filled in place and must not be freed separately.
    X509_NAME* nome = X509_REQ_get_subject_name(req.get());
    // The order of this table is the order of the entries in the subject, since each one is
    // appended.
    const std::pair<const char*, const QString*> campos[] = {
        {"CN", &a.commonName}, {"O", &a.organization}, {"OU", &a.organizationUnit},
        {"L", &a.locality},    {"ST", &a.state},       {"C", &a.country},
    };
    for (const auto& [campo, valor] : campos) {
        if (valor->isEmpty())
            continue;
        // The -1 and 0 at the end of the call append the value as a new, separate entry. OpenSSL
        // applies its own length limits to some fields, so a country that is not two letters ends
        // in the exception below.
        const QByteArray v = valor->toUtf8();
        if (X509_NAME_add_entry_by_txt(nome, campo, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(v.constData()),
                                       static_cast<int>(v.size()), -1, 0) != 1)
            throw EPxPixException(QStringLiteral("Valor inválido no campo %1 da requisição de certificado")
                                      .arg(QString::fromLatin1(campo)));
    }
    // The public key has to be set before signing because the signature covers it. X509_REQ_sign
    // returns the signature's length, so success is any positive number, not just 1.
    if (X509_REQ_set_pubkey(req.get(), m_chave) != 1 || X509_REQ_sign(req.get(), m_chave, EVP_sha512()) <= 0)
        throw EPxPixException(QStringLiteral("Falha ao assinar a requisição de certificado"));
    BioPtr b(BIO_new(BIO_s_mem()));
    if (!b || PEM_write_bio_X509_REQ(b.get(), req.get()) != 1)
        throw EPxPixException(QStringLiteral("Falha ao escrever a requisição de certificado"));
    return lerBio(b.get());
}

QByteArray PEMParaDER(const QByteArray& dados)
{
    if (!EhPEM(dados))
        return dados;
    // Finds the dashes that close the BEGIN line, then the END marker; only the first block is
    // decoded. In "-----BEGIN X-----" BEGIN is at 5, the search starts at 10 and finds the dashes
    // at 12, so the body starts at 17.
    const qsizetype ini = dados.indexOf("-----", dados.indexOf("BEGIN") + 5);
    const qsizetype fim = dados.indexOf("-----END", ini + 5);
    if (ini < 0 || fim < 0)
        return dados;
    QByteArray corpo = dados.mid(ini + 5, fim - ini - 5);
    QByteArray limpo;
    for (char c : corpo)
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t')
            limpo += c;
    ApagarBytes(corpo);
    return QByteArray::fromBase64(limpo);
}

QString NovoGuid()
{
    unsigned char b[16];
    if (RAND_bytes(b, sizeof b) != 1)
        return {};
    // These two lines fix the version and variant bits and leave the rest random: 0xAB in b[6]
    // becomes 0x4B, and 0xFF in b[8] becomes 0xBF. The third group therefore starts with 4 and the
    // fourth with 8, 9, A or B.
    b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);
    const QByteArray h = QByteArray(reinterpret_cast<const char*>(b), 16).toHex().toUpper();
    return QStringLiteral("{%1-%2-%3-%4-%5}")
        .arg(QString::fromLatin1(h.mid(0, 8)), QString::fromLatin1(h.mid(8, 4)), QString::fromLatin1(h.mid(12, 4)),
             QString::fromLatin1(h.mid(16, 4)), QString::fromLatin1(h.mid(20, 12)));
}

void GravarArquivoPrivado(const QString& caminho, const QByteArray& dados)
{
    const QFileInfo fi(caminho);
    // The temporary file sits in the target's own folder because rename cannot move a file across
    // file systems.
    const QByteArray temp =
        QFile::encodeName(fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".XXXXXX"));
    // mkstemp replaces the X characters in place, so from here on modelo holds the real name that
    // unlink and rename need.
    QByteArray modelo = temp;
    const int fd = ::mkstemp(modelo.data());  // created 0600
    // Only builds the exception; the caller throws it. The error number is passed in because close
    // and unlink may change errno.
    const auto falha = [&](int err) {
        return EPxPixException(QStringLiteral("Não foi possível gravar %1: %2")
                                   .arg(caminho, QString::fromLocal8Bit(std::strerror(err))));
    };
    if (fd < 0)
        throw falha(errno);
    ::fchmod(fd, 0600);
    const char* p = dados.constData();
    qsizetype resta = dados.size();
    while (resta > 0) {
        // write may take fewer bytes than asked, so the loop advances by what was written, and an
        // interrupted call is repeated. A return of 0 counts as failure, which keeps the loop from
        // spinning.
        const ssize_t n = ::write(fd, p, static_cast<size_t>(resta));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int err = errno;
            ::close(fd);
            ::unlink(modelo.constData());
            throw falha(err);
        }
        p += n;
        resta -= n;
    }
    // The data is flushed before the rename, so the final name does not come to point at contents
    // still unwritten. The error is saved at once because close can overwrite errno.
    const int sync = ::fsync(fd);
    const int syncErr = errno;
    // close stands first in the condition so that the descriptor is released even when fsync
    // failed.
    if (::close(fd) != 0 || sync != 0) {
        const int err = sync != 0 ? syncErr : errno;
        ::unlink(modelo.constData());
        throw falha(err);
    }
    // rename replaces an existing target in one step; up to here, and if it fails, the old file is
    // untouched.
    if (::rename(modelo.constData(), QFile::encodeName(fi.absoluteFilePath()).constData()) != 0) {
        const int err = errno;
        ::unlink(modelo.constData());
        throw falha(err);
    }
}

} // namespace platform::pix_toolkit
