/*
 * Computes SHA-256 digests as lowercase hex through OpenSSL's EVP interface, for data fed in
 * pieces or for a whole file. The context is started on construction and again after each result,
 * so one object can hash several inputs in turn. OpenSSL failures throw.
 */
#include "platform/text/digest.h"

#include <QFile>
#include <openssl/evp.h>
#include <stdexcept>

namespace platform::text {

struct Sha256::State {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    ~State() { EVP_MD_CTX_free(ctx); }
    void start()
    {
        if (!ctx || EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) != 1) throw std::runtime_error("SHA-256 unavailable");
    }
};

Sha256::Sha256() : state_(std::make_unique<State>()) { state_->start(); }

Sha256::~Sha256() = default;

void Sha256::addData(QByteArrayView bytes)
{
    if (!bytes.isEmpty() && EVP_DigestUpdate(state_->ctx, bytes.data(), size_t(bytes.size())) != 1)
        throw std::runtime_error("SHA-256 failed");
}

QByteArray Sha256::hexResult()
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_DigestFinal_ex(state_->ctx, md, &n) != 1) throw std::runtime_error("SHA-256 failed");
    // A finished context takes no more data until it is initialised again.
    state_->start();
    return QByteArray(reinterpret_cast<const char*>(md), int(n)).toHex();
}

QByteArray Sha256::hexOfFile(const QString& path)
{
    QFile f(path);
    // Empty means the file could not be opened or read; an empty file still gives 64 hex digits.
    if (!f.open(QIODevice::ReadOnly)) return {};
    Sha256 h;
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = f.read(block.data(), block.size());
        if (n < 0) return {};
        if (n == 0) break;
        h.addData(QByteArrayView(block.constData(), n));
    }
    return h.hexResult();
}

}  // namespace platform::text
