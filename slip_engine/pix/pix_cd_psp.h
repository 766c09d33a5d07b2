#pragma once
// The payment-service provider: the receiver's PIX key, the link to the PIX
// client component, and the request machinery every provider shares —
// authentication state and token renewal, URLs of end points with their path
// and query parameters, the HTTPS exchange with its redirects, decompression
// and error answers, and the log with every secret masked.
//
// A concrete provider (TPixCDPSPItau) adds its URLs, token request and
// headers. One request at a time per provider; use it from one thread.

#include "platform/pix_toolkit/https.h"
#include "platform/pix_toolkit/pix_exception.h"
#include "platform/pix_toolkit/pix_key.h"
#include "platform/pix_toolkit/query_params.h"
#include "platform/pix_toolkit/scrambled.h"
#include "slip_engine/core/datetime.h"
#include "slip_engine/pix/pix_end_points.h"

#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace slip {

class TPixCDLoc;
enum class TPxPixCDAmbienteLoc;

using platform::pix_toolkit::TPxPIXTipoChave;

class EPxPixHttpException : public platform::pix_toolkit::EPxPixException {
public:
    using EPxPixException::EPxPixException;
    const char* nomeClasse() const noexcept override { return "EPxPixHttpException"; }
};

class EPxPSPException : public platform::pix_toolkit::EPxPixException {
public:
    using EPxPixException::EPxPixException;
    const char* nomeClasse() const noexcept override { return "EPxPSPException"; }
};

enum TPxPSPScope {
    scCobWrite, scCobRead, scCobVWrite, scCobVRead, scLoteCobVWrite, scLoteCobVRead, scPixWrite, scPixRead,
    scWebhookWrite, scWebhookRead, scPayloadLocationWrite, scPayloadLocationRead,
};
using TPxPSPScopes = QList<TPxPSPScope>;
QString EscopoParaTexto(TPxPSPScope s);

enum class TPxPIXAPIVersion { ver262 };

// The request being built and the answer of the last exchange.
struct TPxHttpEstado {
    pt::CabecalhosHttp cabecalhos;
    QByteArray corpo;
    QByteArray tipoConteudo;
    pt::CredenciaisTls tls;
    pt::ProxyHttp proxy;
    int tempoLimiteMs = 0;
    // answer
    int codigo = 0;
    QByteArray textoStatus;
    pt::CabecalhosHttp cabecalhosResposta;
    QString erroSocket;

    void Clear() { *this = TPxHttpEstado(); }
    // Sets a header, replacing one of the same name; `primeiro` puts it first.
    void definirCabecalho(const QByteArray& nome, const QByteArray& valor, bool primeiro = false);
    QString cabecalhosTexto() const;
};

class TPixCDPSP : public QObject {
    Q_OBJECT

public:
    using TQuandoTransmitirHttp =
        std::function<void(QString& AURL, QString& AMethod, pt::CabecalhosHttp& ReqHeaders, const QByteArray& ReqBody)>;
    using TQuandoReceberRespostaHttp = std::function<void(QString& AURL, QString& AMethod,
                                                          const pt::CabecalhosHttp& RespHeaders, int& AResultCode,
                                                          QByteArray& RespostaHttp)>;
    using TOnAntesAutenticar = std::function<void(QString& aToken, DateTime& aValidadeToken)>;
    using TOnDepoisAutenticar = std::function<void(const QString& aToken, DateTime aValidadeToken)>;

    explicit TPixCDPSP(QObject* AOwner = nullptr);
    ~TPixCDPSP() override;

    // The component this provider serves; mirrors TPixCDLoc::PSP, so setting
    // either side links both and unlinks the former partners.
    TPixCDLoc* PxPixCD() const { return m_pxPixCD; }
    void setPxPixCD(TPixCDLoc* componente);

    // The receiver's key. An unchanged value does nothing; a value of no known
    // key type raises EPxPixException "Chave Inválida: <value>" (logged through
    // the component when one is attached); else the key is stored trimmed and
    // `TipoChave` follows it.
    const QString& ChavePIX() const { return m_chavePix; }
    void setChavePIX(const QString& chave);
    TPxPIXTipoChave TipoChave() const { return m_tipoChave; }

    // Stored; no request here sends them.
    TPxPSPScopes Scopes() const { return m_scopes; }
    void setScopes(const TPxPSPScopes& s) { m_scopes = s; }

    TQuandoTransmitirHttp QuandoTransmitirHttp;
    TQuandoReceberRespostaHttp QuandoReceberRespostaHttp;
    TOnAntesAutenticar OnAntesAutenticar;
    TOnDepoisAutenticar OnDepoisAutenticar;

    bool Autenticado() const { return m_autenticado; }
    // 0: no validity known, never renewed.
    DateTime ValidadeToken() const { return m_validadeToken; }
    bool IsBacen() const { return true; }
    TPxPIXAPIVersion APIVersion() const { return m_apiVersion; }
    void setAPIVersion(TPxPIXAPIVersion v) { m_apiVersion = v; }

    TPxPixEndPointLoc& epLoc() { return *m_epLoc; }
    TPxPixEndPointCob& epCob() { return *m_epCob; }
    TPxPixEndPointCobV& epCobV() { return *m_epCobV; }
    TPxHttpEstado& Http() { return m_http; }

    // Certificate authorities trusted beside the system's (a sandbox's own).
    // The server's certificate is always verified.
    const QList<QSslCertificate>& AutoridadesExtras() const { return m_autoridades; }
    void setAutoridadesExtras(const QList<QSslCertificate>& l) { m_autoridades = l; }
    // Reads a PEM file of authorities; raises EPxPixException when unreadable.
    void setArquivoAutoridades(const QString& arquivo);
    // Largest answer read (compressed or not); beyond it the exchange fails.
    qint64 LimiteResposta() const { return m_limiteResposta; }
    void setLimiteResposta(qint64 bytes) { m_limiteResposta = bytes; }

    // --- the request steps, in the order a descendant may override them
    virtual QString ObterURLAmbiente(TPxPixCDAmbienteLoc Ambiente);
    virtual void ConfigurarHTTP();
    virtual void ConfigurarProxy();
    virtual void ConfigurarTimeOut();
    virtual void ConfigurarHeaders(const QString& Method, const QString& AURL);
    virtual void ConfigurarAutenticacao(const QString& Method, const QString& EndPoint);
    virtual void PrepararParametrosCaminho(const QString& Method, const QString& EndPoint);
    virtual void PrepararParametrosConsulta(const QString& Method, const QString& EndPoint);
    virtual void PrepararCorpo(const QString& Method, const QString& EndPoint, QByteArray& Body);
    virtual void LimparHTTP();
    virtual void PrepararHTTP();
    virtual bool AcessarEndPoint(const QString& Method, const QString& EndPoint, int& ResultCode,
                                 QByteArray& RespostaHttp);
    virtual QString CalcularURLEndPoint(const QString& Method, const QString& EndPoint);
    virtual QString CalcularCaminhoEndPoint(const QString& Method, const QString& EndPoint);
    virtual bool TransmitirHttp(const QString& Method, const QString& URL, int& ResultCode, QByteArray& RespostaHttp);
    virtual void TratarRetornoComErro(int ResultCode, const QByteArray& RespostaHttp, pt::TPxPIXProblema& Problema);
    virtual void CompletarProblemaHTTP(pt::TPxPIXProblema& Problema, const QByteArray& RespostaHttp);
    virtual void Clear();
    virtual void Autenticar();
    virtual void VerificarValidadeToken();
    virtual void RenovarToken();
    virtual void VerificarAutenticacao();

    // Path parameters and query of the next end-point request.
    QStringList& ParametrosCaminho() { return m_caminho; }
    pt::TPxQueryParams& ParametrosConsulta() { return m_consulta; }

    // One log line through the component when `nivel` is at most its level
    // (taken as 1 without a component). Secrets are masked.
    void Log(int nivel, const QString& linha);
    int NivelLog() const;
    // Logs "<class>: <message>" and raises.
    template <typename E>
    [[noreturn]] void Levantar(const E& e)
    {
        Log(1, QString::fromLatin1(e.nomeClasse()) + QStringLiteral(": ") + e.mensagem());
        throw e;
    }

protected:
    // Hooks for descendants around an end-point request: the first may change
    // the URL, the method and the request body; the second the result code
    // and the answer. Each change is logged.
    std::function<void(const QString& AEndPoint, QString& AURL, QString& AMethod)> QuandoAcessarEndPoint;
    std::function<void(const QString& AEndPoint, const QString& AURL, const QString& AMethod, int& AResultCode,
                       QByteArray& RespostaHttp)>
        QuandoReceberRespostaEndPoint;

    // The component, or EPxPixException "Componente PxPSP não atribuido".
    TPixCDLoc& componente();
    // Values the log must never show; the component masks them.
    virtual QStringList Segredos() const;
    void registrarSegredos();

    QString m_token, m_refreshToken;
    bool m_autenticado = false;
    DateTime m_validadeToken;
    TPxHttpEstado m_http;

private:
    friend class TPixCDLoc;
    void notificarRemocao(TPixCDLoc* componente);
    bool enviarUmaVez(const QString& Method, const QString& URL, QByteArray& corpoResposta);

    TPixCDLoc* m_pxPixCD = nullptr;
    QString m_chavePix;
    TPxPIXTipoChave m_tipoChave = TPxPIXTipoChave::tchNenhuma;
    TPxPSPScopes m_scopes{scCobWrite, scCobRead, scPixWrite, scPixRead};
    TPxPIXAPIVersion m_apiVersion = TPxPIXAPIVersion::ver262;
    QList<QSslCertificate> m_autoridades;
    qint64 m_limiteResposta = pt::kLimiteRespostaPadrao;
    QStringList m_caminho;
    pt::TPxQueryParams m_consulta;
    std::unique_ptr<TPxPixEndPointLoc> m_epLoc;
    std::unique_ptr<TPxPixEndPointCob> m_epCob;
    std::unique_ptr<TPxPixEndPointCobV> m_epCobV;
};

// A provider that carries the client's credentials: the OAuth2 client id and
// secret, and a TLS client certificate (PEM or DER certificate and key, or a
// PKCS#12 bundle, each from data or a file). The id, the secret and the PFX
// password are held scrambled.
class TPxPSPCertificate : public TPixCDPSP {
    Q_OBJECT

public:
    explicit TPxPSPCertificate(QObject* AOwner = nullptr);

    QString ClientID() const { return m_clientId.texto(); }
    void setClientID(const QString& v);
    QString ClientSecret() const { return m_clientSecret.texto(); }
    void setClientSecret(const QString& v);

    // Each path is stored trimmed and empties the matching data; each data
    // value empties the matching path.
    const QString& ArquivoCertificado() const { return m_arqCert; }
    void setArquivoCertificado(const QString& v);
    const QString& ArquivoChavePrivada() const { return m_arqChave; }
    void setArquivoChavePrivada(const QString& v);
    const QString& ArquivoPFX() const { return m_arqPfx; }
    void setArquivoPFX(const QString& v);
    const QByteArray& Certificado() const { return m_cert; }
    void setCertificado(const QByteArray& v);
    QByteArray ChavePrivada() const { return m_chave.get(); }
    void setChavePrivada(const QByteArray& v);
    QByteArray PFX() const { return m_pfx.get(); }
    void setPFX(const QByteArray& v);
    QByteArray SenhaPFX() const { return m_senhaPfx.get(); }
    void setSenhaPFX(const QByteArray& v) { m_senhaPfx.set(v); }

    virtual bool UsarPFX(const QString& Method, const QString& AURL);
    virtual bool UsarCertificado(const QString& Method, const QString& AURL);
    virtual bool UsarChavePrivada(const QString& Method, const QString& AURL);

    void ConfigurarHeaders(const QString& Method, const QString& AURL) override;

protected:
    QStringList Segredos() const override;

private:
    pt::TextoEmbaralhado m_clientId, m_clientSecret, m_senhaPfx, m_chave, m_pfx;
    QString m_arqCert, m_arqChave, m_arqPfx;
    QByteArray m_cert;
};

} // namespace slip
