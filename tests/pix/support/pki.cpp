#include "tests/pix/support/pki.h"

#include <openssl/bio.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace pixtest {
namespace {

template <typename T, void (*F)(T*)>
struct Del {
    void operator()(T* p) const { F(p); }
};
using Pkey = std::unique_ptr<EVP_PKEY, Del<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Del<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Del<BIO, BIO_free_all>>;

void check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("test PKI: ") + what);
}

QByteArray bioText(BIO* b)
{
    char* p = nullptr;
    const long n = BIO_get_mem_data(b, &p);
    return QByteArray(p, static_cast<qsizetype>(n));
}

Pkey novaChave()
{
    Pkey k(EVP_EC_gen("P-256"));
    check(k != nullptr, "key");
    return k;
}

QByteArray chavePem(EVP_PKEY* k)
{
    Bio b(BIO_new(BIO_s_mem()));
    check(PEM_write_bio_PrivateKey(b.get(), k, nullptr, nullptr, 0, nullptr, nullptr) == 1, "key pem");
    return bioText(b.get());
}

QByteArray certPem(X509* c)
{
    Bio b(BIO_new(BIO_s_mem()));
    check(PEM_write_bio_X509(b.get(), c) == 1, "cert pem");
    return bioText(b.get());
}

Pkey lerChave(const QByteArray& pem)
{
    Bio b(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
    Pkey k(PEM_read_bio_PrivateKey(b.get(), nullptr, nullptr, nullptr));
    check(k != nullptr, "read key");
    return k;
}

Cert lerCert(const QByteArray& pem)
{
    Bio b(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
    Cert c(PEM_read_bio_X509(b.get(), nullptr, nullptr, nullptr));
    check(c != nullptr, "read cert");
    return c;
}

void extensao(X509* c, X509* emissor, int nid, const QByteArray& valor)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, emissor, c, nullptr, nullptr, 0);
    X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor.constData());
    check(e != nullptr, "extension");
    X509_add_ext(c, e, -1);
    X509_EXTENSION_free(e);
}

Credencial fazer(const QString& cn, const QStringList& nomes, bool ca, const Credencial* emissor)
{
    static long serial = 1000;
    Pkey k = novaChave();
    Cert c(X509_new());
    X509_set_version(c.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c.get()), ++serial);
    X509_gmtime_adj(X509_getm_notBefore(c.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c.get()), 86400L * 2);
    X509_set_pubkey(c.get(), k.get());
    X509_NAME* n = X509_get_subject_name(c.get());
    const QByteArray cnb = cn.toUtf8();
    X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(cnb.constData()), -1, -1, 0);
    X509_NAME_add_entry_by_txt(n, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("Teste"), -1, -1, 0);
    Cert ec;
    Pkey ek;
    if (emissor) {
        ec = lerCert(emissor->certPem);
        ek = lerChave(emissor->chavePem);
        X509_set_issuer_name(c.get(), X509_get_subject_name(ec.get()));
    } else {
        X509_set_issuer_name(c.get(), n);
    }
    X509* emissorCert = emissor ? ec.get() : c.get();
    extensao(c.get(), emissorCert, NID_basic_constraints, ca ? "critical,CA:TRUE" : "CA:FALSE");
    extensao(c.get(), emissorCert, NID_subject_key_identifier, "hash");
    if (ca)
        extensao(c.get(), emissorCert, NID_key_usage, "critical,keyCertSign,cRLSign");
    else
        extensao(c.get(), emissorCert, NID_key_usage, "critical,digitalSignature,keyAgreement");
    if (!nomes.isEmpty())
        extensao(c.get(), emissorCert, NID_subject_alt_name, nomes.join(u',').toUtf8());
    check(X509_sign(c.get(), emissor ? ek.get() : k.get(), EVP_sha256()) > 0, "sign");
    return {certPem(c.get()), chavePem(k.get())};
}

} // namespace

PkiTeste::PkiTeste() : m_ca(fazer(QStringLiteral("AC de Teste"), {}, true, nullptr)) {}
PkiTeste::~PkiTeste() = default;

Credencial PkiTeste::emitir(const QString& cn, const QStringList& nomes) const
{
    return fazer(cn, nomes, false, &m_ca);
}

Credencial PkiTeste::autoAssinado(const QString& cn, const QStringList& nomes)
{
    return fazer(cn, nomes, false, nullptr);
}

QByteArray PkiTeste::pfx(const Credencial& c, const QByteArray& senha)
{
    Pkey k = lerChave(c.chavePem);
    Cert x = lerCert(c.certPem);
    PKCS12* p = PKCS12_create(senha.constData(), "cliente", k.get(), x.get(), nullptr, 0, 0, 0, 0, 0);
    check(p != nullptr, "pkcs12");
    Bio b(BIO_new(BIO_s_mem()));
    i2d_PKCS12_bio(b.get(), p);
    PKCS12_free(p);
    return bioText(b.get());
}

CsrLido lerCsr(const QByteArray& pem)
{
    CsrLido r;
    Bio b(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
    X509_REQ* req = PEM_read_bio_X509_REQ(b.get(), nullptr, nullptr, nullptr);
    if (!req)
        return r;
    X509_NAME* n = X509_REQ_get_subject_name(req);
    for (int i = 0; i < X509_NAME_entry_count(n); ++i) {
        X509_NAME_ENTRY* e = X509_NAME_get_entry(n, i);
        const char* sn = OBJ_nid2sn(OBJ_obj2nid(X509_NAME_ENTRY_get_object(e)));
        unsigned char* utf8 = nullptr;
        const int len = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(e));
        r.assunto << QString::fromLatin1(sn) + u'=' + QString::fromUtf8(reinterpret_cast<char*>(utf8), len);
        OPENSSL_free(utf8);
    }
    EVP_PKEY* k = X509_REQ_get0_pubkey(req);
    r.assinaturaValida = k && X509_REQ_verify(req, k) == 1;
    const int sig = X509_REQ_get_signature_nid(req);
    int md = 0, pk = 0;
    r.sha512 = OBJ_find_sigid_algs(sig, &md, &pk) == 1 && md == NID_sha512;
    X509_REQ_free(req);
    return r;
}

} // namespace pixtest
