/*
 * Supplies the bank-specific parts of a provider: it turns the configured hosts into URLs, adds
 * the bank's headers and query parameter, obtains the OAuth2 token and sends certificate signing
 * requests. The component's environment selects the host, the paths and whether the client
 * certificate is presented. Token and certificate requests fill m_http themselves and go straight
 * to TransmitirHttp, so they clear it with LimparHTTP before adding a header or a body. The token
 * that Autenticar stores in m_token is what the sandbox header and the fallback in
 * SolicitarCertificado read later.
 */
#include "slip_engine/pix/pix_cd_psp_itau.h"

#include "slip_engine/core/clock.h"
#include "slip_engine/pix/pix_cd_loc.h"
#include "slip_engine/pix/pix_settings.h"

#include <QFileInfo>
#include <QJsonObject>

namespace slip {

namespace {

QString normalizarHost(const QString& host)
{
    QString h = host.trimmed();
    while (h.endsWith(u'/'))
        h.chop(1);
    if (!h.isEmpty() && !h.contains(QStringLiteral("://")))
        h.prepend(QStringLiteral("https://"));
    return h;
}

} // namespace

TPixCDPSPItau::TPixCDPSPItau(QObject* AOwner) : TPxPSPCertificate(AOwner)
{
    const ConfiguracaoPixEstacao c = configuracaoPixEstacao();
    HostAPI = c.hostApiItau;
    HostAutenticacao = c.hostAutenticacaoItau;
    HostSandbox = c.hostSandboxItau;
}

bool TPixCDPSPItau::producao()
{
    return componente().Ambiente() == TPxPixCDAmbienteLoc::ambProducao;
}

// The flag matters in production only; every other environment uses HostSandbox for both purposes.
// An empty host raises an exception that names the setting to fill in, so no caller goes on to
// build a URL without a host.
QString TPixCDPSPItau::base(bool autenticacao)
{
    const bool prod = producao();
    const QString& host = prod ? (autenticacao ? HostAutenticacao : HostAPI) : HostSandbox;
    const QString h = normalizarHost(host);
    if (h.isEmpty())
        Levantar(EPxPixHttpException(
            QStringLiteral("Endereço do PSP Itaú não configurado (%1)")
                .arg(prod ? (autenticacao ? QStringLiteral("TESOURARIA_PIX_ITAU_AUTH") : QStringLiteral("TESOURARIA_PIX_ITAU_API"))
                          : QStringLiteral("TESOURARIA_PIX_ITAU_SANDBOX"))));
    return h;
}

// Goes by the environment passed in, while base() asks the component for its own; the two may
// differ, so the host is chosen here again.
QString TPixCDPSPItau::ObterURLAmbiente(TPxPixCDAmbienteLoc Ambiente)
{
    if (Ambiente == TPxPixCDAmbienteLoc::ambProducao) {
        const QString h = normalizarHost(HostAPI);
        if (h.isEmpty())
            Levantar(EPxPixHttpException(QStringLiteral("Endereço do PSP Itaú não configurado (TESOURARIA_PIX_ITAU_API)")));
        return h + QStringLiteral("/pix_recebimentos/v2");
    }
    const QString h = normalizarHost(HostSandbox);
    if (h.isEmpty())
        Levantar(EPxPixHttpException(QStringLiteral("Endereço do PSP Itaú não configurado (TESOURARIA_PIX_ITAU_SANDBOX)")));
    return h + QStringLiteral("/sandboxapi/pix_recebimentos_ext_v2/v2");
}

QString TPixCDPSPItau::URLToken()
{
    return base(true) + (producao() ? QStringLiteral("/as/token.oauth2") : QStringLiteral("/api/jwt"));
}

// In production the certificate service is addressed on the authentication host, not on the API
// host, hence base(true).
QString TPixCDPSPItau::URLSolicitacaoCertificado()
{
    return base(true) + (producao() ? QStringLiteral("/seguranca/v1/certificado/solicitacao")
                                    : QStringLiteral("/sandboxapi/seguranca/v1/certificado/solicitacao"));
}

QString TPixCDPSPItau::URLRenovacaoCertificado()
{
    return base(true) + (producao() ? QStringLiteral("/seguranca/v1/certificado/renovacao")
                                    : QStringLiteral("/sandboxapi/seguranca/v1/certificado/renovacao"));
}

void TPixCDPSPItau::ConfigurarHeaders(const QString& Method, const QString& AURL)
{
    TPxPSPCertificate::ConfigurarHeaders(Method, AURL);
    QString correlacao = m_xCorrelationID.trimmed();
    // Without a fixed id each call makes a new one, so two requests do not share a correlation id
    // by accident.
    if (correlacao.isEmpty())
        correlacao = platform::pix_toolkit::NovoGuid();
    if (!correlacao.isEmpty())
        m_http.definirCabecalho("x-correlationID", correlacao.toUtf8());
    // Narrower than the test in producao(): the extra header needs exactly ambTeste, and a token
    // already obtained.
    if (componente().Ambiente() == TPxPixCDAmbienteLoc::ambTeste && !m_token.isEmpty())
        m_http.definirCabecalho("x-sandbox-token", m_token.toUtf8());
}

void TPixCDPSPItau::PrepararParametrosConsulta(const QString& Method, const QString& EndPoint)
{
    TPxPSPCertificate::PrepararParametrosConsulta(Method, EndPoint);
    if (!m_sandboxStatusCode.isEmpty())
        ParametrosConsulta().Values(QStringLiteral("status_code"), m_sandboxStatusCode);
}

// The client certificate goes out in production only, and not on the request for a first
// certificate, when there is none to present yet. A production URL ending in
// "/certificado/renovacao" passes the test, one ending in "/certificado/solicitacao" does not.
bool TPixCDPSPItau::UsarCertificado(const QString& Method, const QString& AURL)
{
    return TPxPSPCertificate::UsarCertificado(Method, AURL) && producao() &&
           !AURL.contains(QStringLiteral("/solicitacao"));
}

// Must keep the same conditions as UsarCertificado, because a TLS client certificate is of no use
// without its private key.
bool TPixCDPSPItau::UsarChavePrivada(const QString& Method, const QString& AURL)
{
    return TPxPSPCertificate::UsarChavePrivada(Method, AURL) && producao() &&
           !AURL.contains(QStringLiteral("/solicitacao"));
}

// Posts the client credentials as a form and keeps the token from the answer. The token fields are
// assigned here only after a 200 with a non-empty access_token; any other outcome raises.
void TPixCDPSPItau::Autenticar()
{
    componente();
    LimparHTTP();
    pt::TPxQueryParams form;
    form.Values(QStringLiteral("grant_type"), QStringLiteral("client_credentials"));
    form.Values(QStringLiteral("client_id"), ClientID());
    form.Values(QStringLiteral("client_secret"), ClientSecret());
    m_http.corpo = form.AsURL();
    m_http.tipoConteudo = "application/x-www-form-urlencoded";
    const QString url = URLToken();
    int codigo = 0;
    QByteArray resposta;
    const bool ok = TransmitirHttp(QStringLiteral("POST"), url, codigo, resposta);
    // The body holds the client secret, so it is wiped before the outcome is examined; the error
    // paths below then run with it already gone.
    pt::ApagarBytes(m_http.corpo);
    if (ok && codigo == 200) {
        const QJsonObject o = pt::LerObjetoJson(resposta);
        const QString token = o.value(QStringLiteral("access_token")).toString().trimmed();
        if (token.isEmpty())
            Levantar(EPxPixHttpException(QStringLiteral("Erro de Autenticação")));
        const qint64 segundos = o.value(QStringLiteral("expires_in")).toInteger();
        m_token = token;
        m_refreshToken = o.value(QStringLiteral("refresh_token")).toString();
        // Has to follow the two assignments above, so that the new tokens are among the values to
        // be masked in the log.
        registrarSegredos();
        // Serials count days, so the lifetime in seconds is divided by 86400: 43200 seconds add
        // 0.5, half a day.
        m_validadeToken = DateTime(clock().now().serial() + static_cast<double>(segundos) / 86400.0);
        m_autenticado = true;
        return;
    }
    // Method and URL are filled in by one arg call, so a percent sequence inside the URL is not
    // taken for a place marker.
    QString m = QStringLiteral("Erro HTTP: %1, Metodo: %2, URL: %3").arg(codigo).arg(QStringLiteral("POST"), url);
    if (!ok && !m_http.erroSocket.isEmpty())
        m += QStringLiteral(" (") + m_http.erroSocket + u')';
    Levantar(EPxPixHttpException(m));
}

// Tries the key file, then the key data, then the callback, and stops at the first source that has
// something. A path to a file that does not exist is passed over rather than reported. When the
// callback is unset or answers only blanks, EPxPSPException is raised.
void TPixCDPSPItau::carregarChavePrivada()
{
    if (!ArquivoChavePrivada().isEmpty() && QFileInfo::exists(ArquivoChavePrivada())) {
        m_openssl.LerChavePrivadaDeArquivo(ArquivoChavePrivada());
        return;
    }
    if (!ChavePrivada().isEmpty()) {
        m_openssl.LerChavePrivada(ChavePrivada());
        return;
    }
    QByteArray resposta;
    if (QuandoNecessitarCredenciais)
        QuandoNecessitarCredenciais(TPxOpenSSLCredential::crePrivKey, resposta);
    if (resposta.trimmed().isEmpty())
        Levantar(EPxPSPException(QStringLiteral("Chave privada não informada")));
    m_openssl.LerChavePrivada(resposta.trimmed());
    pt::ApagarBytes(resposta);
}

QString TPixCDPSPItau::GerarCertificadoCSR()
{
    TPixCDLoc& c = componente();
    try {
        carregarChavePrivada();
    } catch (const EPxPSPException&) {
        // Already logged by Levantar in carregarChavePrivada. This handler must stand before the
        // one for the base class, which would log it a second time and rethrow it as a plain
        // EPxPixException.
        throw;
    } catch (const pt::EPxPixException& e) {
        Levantar(e);
    }
    const std::pair<QString, QString> exigidos[] = {
        {ClientID(), QStringLiteral("ClientID")},
        {c.Recebedor().Nome(), QStringLiteral("PxPixCD.Recebedor.Nome")},
        {c.Recebedor().Cidade(), QStringLiteral("PxPixCD.Recebedor.Cidade")},
        {c.Recebedor().UF(), QStringLiteral("PxPixCD.Recebedor.UF")},
        {c.DadosAutomacao().NomeAplicacao, QStringLiteral("PxPixCD.DadosAutomacao.NomeAplicacao")},
    };
    // Stops at the first blank value, in the order of the table, and names the property in the
    // message. The key was loaded before, so a missing key is reported ahead of a missing
    // property.
    for (const auto& [valor, nome] : exigidos)
        if (valor.trimmed().isEmpty())
            Levantar(EPxPSPException(QStringLiteral("Propriedade %1 não atribuida").arg(nome)));
    platform::pix_toolkit::AssuntoCSR a;
    a.commonName = ClientID().trimmed();
    a.organization = c.Recebedor().Nome().trimmed();
    a.organizationUnit = c.DadosAutomacao().NomeAplicacao.trimmed();
    a.locality = c.Recebedor().Cidade().trimmed();
    a.state = c.Recebedor().UF().trimmed();
    a.country = QStringLiteral("BR");
    try {
        return QString::fromLatin1(m_openssl.CriarCSR(a));
    } catch (const pt::EPxPixException& e) {
        Levantar(e);
    }
}

// An empty bearer sends the request without an Authorization header. Only a 200 counts as success.
QString TPixCDPSPItau::enviarCSR(const QString& url, const QString& bearer)
{
    // Built before m_http is touched, so a missing key or property raises before the request state
    // is cleared.
    const QString csr = GerarCertificadoCSR();
    LimparHTTP();
    if (!bearer.isEmpty()) {
        // Registered before the exchange, because a token handed in by the caller is not otherwise
        // known to the log's masking.
        componente().Segredos().registrar(bearer);
        m_http.definirCabecalho("Authorization", "Bearer " + bearer.toUtf8(), true);
    }
    m_http.corpo = csr.toLatin1();
    m_http.tipoConteudo = "text/plain";
    int codigo = 0;
    QByteArray resposta;
    const bool ok = TransmitirHttp(QStringLiteral("POST"), url, codigo, resposta);
    if (ok && codigo == 200)
        return QString::fromUtf8(resposta);
    QString m = QStringLiteral("Erro HTTP: %1, Metodo: %2, URL: %3").arg(codigo).arg(QStringLiteral("POST"), url);
    if (!ok && !m_http.erroSocket.isEmpty())
        m += QStringLiteral(" (") + m_http.erroSocket + u')';
    Levantar(EPxPixHttpException(m));
}

QString TPixCDPSPItau::SolicitarCertificado(const QString& TokenTemporario)
{
    componente();
    // Production skips this step, as the temporary token is expected to authorize the request
    // there.
    if (!producao())
        VerificarAutenticacao();
    const QString url = URLSolicitacaoCertificado();
    const QString temporario = TokenTemporario.trimmed();
    // A blank temporary token falls back to the token of the last authentication.
    return enviarCSR(url, temporario.isEmpty() ? m_token : temporario);
}

// Differs from the first request in that the authorization comes from ConfigurarAutenticacao
// instead of a token passed in, and that in production the URL lets the current client certificate
// go along.
QString TPixCDPSPItau::RenovarCertificado()
{
    componente();
    if (!producao())
        VerificarAutenticacao();
    const QString url = URLRenovacaoCertificado();
    const QString csr = GerarCertificadoCSR();
    LimparHTTP();
    PrepararHTTP();
    // The header and the body are set after LimparHTTP and PrepararHTTP, since clearing the state
    // later would drop them.
    ConfigurarAutenticacao(QStringLiteral("POST"), QStringLiteral("/renovacao"));
    m_http.corpo = csr.toLatin1();
    m_http.tipoConteudo = "text/plain";
    int codigo = 0;
    QByteArray resposta;
    const bool ok = TransmitirHttp(QStringLiteral("POST"), url, codigo, resposta);
    if (ok && codigo == 200)
        return QString::fromUtf8(resposta);
    QString m = QStringLiteral("Erro HTTP: %1, Metodo: %2, URL: %3").arg(codigo).arg(QStringLiteral("POST"), url);
    if (!ok && !m_http.erroSocket.isEmpty())
        m += QStringLiteral(" (") + m_http.erroSocket + u')';
    Levantar(EPxPixHttpException(m));
}

} // namespace slip
