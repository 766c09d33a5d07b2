#pragma once
// The Itaú payment-service provider (bank 341): the API base of each
// environment, the OAuth2 client-credentials token, Itaú's correlation and
// sandbox headers, the rule that decides when the client certificate goes on
// a request, and the certificate request (CSR) sent for a first certificate
// or its renewal.
//
// The three hosts (production API, production authentication, sandbox) are
// workstation settings (pix_settings.h), read when the provider is created
// and changeable on it.

#include "platform/pix_toolkit/openssl_utils.h"
#include "slip_engine/pix/pix_cd_psp.h"

#include <functional>

namespace slip {

enum class TPxOpenSSLCredential { crePubKey, crePrivKey, crePFX, creCertX09 };

class TPixCDPSPItau : public TPxPSPCertificate {
    Q_OBJECT

public:
    using TQuandoNecessitarCredenciais = std::function<void(TPxOpenSSLCredential TipoCredencial, QByteArray& Resposta)>;

    explicit TPixCDPSPItau(QObject* AOwner = nullptr);

    TQuandoNecessitarCredenciais QuandoNecessitarCredenciais;

    // Empty: a new braced GUID on every request.
    const QString& xCorrelationID() const { return m_xCorrelationID; }
    void setxCorrelationID(const QString& v) { m_xCorrelationID = v; }
    // Sent as query parameter "status_code" on every end-point request.
    const QString& SandboxStatusCode() const { return m_sandboxStatusCode; }
    void setSandboxStatusCode(const QString& v) { m_sandboxStatusCode = v; }

    // "host" or "host:port"; "https://" in front is allowed.
    QString HostAPI, HostAutenticacao, HostSandbox;

    QString ObterURLAmbiente(TPxPixCDAmbienteLoc Ambiente) override;
    QString URLToken();
    QString URLSolicitacaoCertificado();
    QString URLRenovacaoCertificado();

    void ConfigurarHeaders(const QString& Method, const QString& AURL) override;
    void PrepararParametrosConsulta(const QString& Method, const QString& EndPoint) override;
    void Autenticar() override;
    bool UsarCertificado(const QString& Method, const QString& AURL) override;
    bool UsarChavePrivada(const QString& Method, const QString& AURL) override;

    // Asks the bank for a first client certificate; the answer's body.
    QString SolicitarCertificado(const QString& TokenTemporario);
    // Asks for a renewed certificate; the answer's body.
    QString RenovarCertificado();
    // A new CSR (PEM) for the loaded private key: CN = ClientID, O = the
    // receiver's name, OU = the application's name, L, ST, C = "BR", SHA-512.
    QString GerarCertificadoCSR();

private:
    bool producao();
    QString base(bool autenticacao);
    void carregarChavePrivada();
    QString enviarCSR(const QString& url, const QString& bearer);

    QString m_xCorrelationID, m_sandboxStatusCode;
    platform::pix_toolkit::TPxOpenSSLUtils m_openssl;
};

// The toolkit's client and its Itaú provider are the same family: one
// component, one provider, three end points (loc, cob, cobv).
class TPixCDLoc;
using TPxPixCD = TPixCDLoc;
using TPxPSPItau = TPixCDPSPItau;

} // namespace slip
