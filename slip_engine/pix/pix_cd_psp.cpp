/*
 * Runs a provider's HTTP calls from login check to error report, with m_http as the state that the
 * steps share. PrepararHTTP checks the login and then empties that state, so body and parameters
 * have to be filled in after it. AcessarEndPoint then adds the token, builds the URL and hands
 * over to TransmitirHttp, which sets proxy, time-out and headers, sends, follows redirects and
 * unpacks the body. TratarRetornoComErro turns a failed answer into a problem record. Proxy,
 * time-out, environment and log come from the attached TPixCDLoc, without which a request raises;
 * TPxPSPCertificate adds client credentials and TLS material to the same path.
 */
#include "slip_engine/pix/pix_cd_psp.h"

#include "platform/pix_toolkit/openssl_utils.h"
#include "slip_engine/core/clock.h"
#include "slip_engine/pix/pix_cd_loc.h"

#include <QUrl>

namespace slip {

namespace {

const QString kCRLF = QStringLiteral("\r\n");
constexpr int kMaxRedirecionamentos = 10;  // follow-ups after the first: 11 redirects at most

QString mascara() { return pt::MascaraSegredos::mascara(); }

QString textoDataHora(DateTime d)
{
    return QString::fromStdString(formatDateTime("dd/mm/yyyy hh:nn:ss", d));
}

} // namespace

// The enum value is the index into the table, so the strings must keep the order of TPxPSPScope:
// value 0 gives "cob.write", value 6 "pix.write". A new scope needs its text at the matching
// position, because the index is not checked.
QString EscopoParaTexto(TPxPSPScope s)
{
    static const char* const nomes[] = {
        "cob.write",     "cob.read",     "cobv.write",    "cobv.read",    "lotecobv.write",        "lotecobv.read",
        "pix.write",     "pix.read",     "webhook.write", "webhook.read", "payloadlocation.write", "payloadlocation.read",
    };
    return QString::fromLatin1(nomes[static_cast<int>(s)]);
}

// Replaces rather than adds: the first entry with the same name, in whatever letter case, is
// removed before the new one goes in. A replaced header therefore moves to the front or the end of
// the list and does not keep its old place.
void TPxHttpEstado::definirCabecalho(const QByteArray& nome, const QByteArray& valor, bool primeiro)
{
    for (qsizetype i = 0; i < cabecalhos.size(); ++i)
        if (cabecalhos[i].first.compare(nome, Qt::CaseInsensitive) == 0) {
            cabecalhos.removeAt(i);
            break;
        }
    if (primeiro)
        cabecalhos.prepend({nome, valor});
    else
        cabecalhos.append({nome, valor});
}

QString TPxHttpEstado::cabecalhosTexto() const
{
    QString t;
    for (const auto& h : cabecalhos)
        t += QString::fromUtf8(h.first) + QStringLiteral(": ") + QString::fromUtf8(h.second) + kCRLF;
    return t;
}

// ---------------------------------------------------------------- provider

TPixCDPSP::TPixCDPSP(QObject* AOwner)
    : QObject(AOwner),
      m_epLoc(std::make_unique<TPxPixEndPointLoc>(this)),
      m_epCob(std::make_unique<TPxPixEndPointCob>(this)),
      m_epCobV(std::make_unique<TPxPixEndPointCobV>(this))
{
}

// The own pointer is cleared before the component is told, so a call back into this half-destroyed
// provider finds no link left to undo.
TPixCDPSP::~TPixCDPSP()
{
    if (m_pxPixCD) {
        TPixCDLoc* c = m_pxPixCD;
        m_pxPixCD = nullptr;
        c->notificarRemocao(this);
    }
}

// Keeps both ends of the link in step, whichever side starts the change. Each pointer is updated
// before the other side is called, so a call back with the same value stops at the first test
// instead of recursing.
void TPixCDPSP::setPxPixCD(TPixCDLoc* componente)
{
    if (componente == m_pxPixCD)
        return;
    TPixCDLoc* antigo = m_pxPixCD;
    m_pxPixCD = nullptr;
    // The old component is told only if it still points here; otherwise it may already serve
    // another provider, and clearing it would cut that link.
    if (antigo && antigo->PSP() == this)
        antigo->setPSP(nullptr);
    m_pxPixCD = componente;
    if (componente)
        componente->setPSP(this);
}

// Key and type are stored together and only after the key is recognised, so a rejected key leaves
// the former pair in force.
void TPixCDPSP::setChavePIX(const QString& chave)
{
    if (chave == m_chavePix)
        return;
    const TPxPIXTipoChave tipo = platform::pix_toolkit::DetectarTipoChave(chave);
    if (tipo == TPxPIXTipoChave::tchNenhuma) {
        const pt::EPxPixException e(QStringLiteral("Chave Inválida: %1").arg(chave));
        // With a component attached, Levantar logs the message and throws, so the plain throw
        // below is reached only by a detached provider.
        if (m_pxPixCD)
            m_pxPixCD->Levantar(e);
        throw e;
    }
    m_chavePix = chave.trimmed();
    m_tipoChave = tipo;
}

// Called from the component's side when it goes away: only the pointer is dropped, with no call
// back. A component that is no longer the attached one changes nothing.
void TPixCDPSP::notificarRemocao(TPixCDLoc* componente)
{
    if (componente == m_pxPixCD)
        m_pxPixCD = nullptr;
}

// The file is read here and not at each request, so a later change to it takes effect only when
// the path is set again. A blank path empties the list of extra authorities.
void TPixCDPSP::setArquivoAutoridades(const QString& arquivo)
{
    m_autoridades = arquivo.trimmed().isEmpty() ? QList<QSslCertificate>() : pt::CarregarAutoridades(arquivo.trimmed());
}

// The one checked way to the component: code that cannot work without it calls this and gets an
// exception instead of a null pointer. Some callers ignore the result and use it purely as that
// check.
TPixCDLoc& TPixCDPSP::componente()
{
    if (!m_pxPixCD)
        throw pt::EPxPixException(QStringLiteral("Componente PxPSP não atribuido"));
    return *m_pxPixCD;
}

int TPixCDPSP::NivelLog() const
{
    return m_pxPixCD ? m_pxPixCD->NivelLog() : 1;
}

QStringList TPixCDPSP::Segredos() const
{
    return {m_token, m_refreshToken};
}

// Runs before each log line because the token can change between two lines; a value registered
// only once would leave a renewed token unmasked.
void TPixCDPSP::registrarSegredos()
{
    if (!m_pxPixCD)
        return;
    for (const QString& s : Segredos())
        m_pxPixCD->Segredos().registrar(s);
}

// The level is tested here, and the line is then passed on as level 1 so that the component does
// not filter it again. Lines above NivelLog thus do not reach the component's log event either.
void TPixCDPSP::Log(int nivel, const QString& linha)
{
    if (!m_pxPixCD || nivel > NivelLog())
        return;
    registrarSegredos();
    m_pxPixCD->RegistrarLog(linha, 1);
}

// ---------------------------------------------------------------- steps

QString TPixCDPSP::ObterURLAmbiente(TPxPixCDAmbienteLoc)
{
    Levantar(EPxPixHttpException(QStringLiteral("Método %1 não implementado na Classe %2")
                                     .arg(QStringLiteral("ObterURLAmbiente"), NomeClasseComponente(this))));
}

void TPixCDPSP::ConfigurarHTTP()
{
    Log(3, QStringLiteral("ConfigurarHTTP"));
    ConfigurarProxy();
    ConfigurarTimeOut();
}

void TPixCDPSP::ConfigurarProxy()
{
    Log(4, QStringLiteral("ConfigurarProxy"));
    const TPxHttpProxy& p = componente().Proxy();
    m_http.proxy.host = p.Host.trimmed();
    // A blank or non-numeric port converts to 0.
    m_http.proxy.porta = static_cast<quint16>(p.Port.trimmed().toUInt());
    m_http.proxy.usuario = p.User;
    m_http.proxy.senha = p.Pass;
}

void TPixCDPSP::ConfigurarTimeOut()
{
    Log(4, QStringLiteral("ConfigurarTimeOut"));
    // 0 keeps the client's own, which is finite (pt::kTempoLimitePadraoMs).
    m_http.tempoLimiteMs = componente().TimeOut() > 0 ? componente().TimeOut() : 0;
}

void TPixCDPSP::ConfigurarHeaders(const QString& Method, const QString& AURL)
{
    Log(3, QStringLiteral("ConfigurarHeaders( ") + Method + QStringLiteral(", ") + AURL + QStringLiteral(" )"));
    // These encodings match the ones TransmitirHttp looks for when it decides whether to unpack
    // the answer; the two lists have to change together.
    m_http.definirCabecalho("Accept-Encoding", "gzip, compress, deflate");
}

void TPixCDPSP::ConfigurarAutenticacao(const QString& Method, const QString& EndPoint)
{
    Log(3, QStringLiteral("ConfigurarAutenticacao( ") + Method + QStringLiteral(", ") + EndPoint + QStringLiteral(" )"));
    // Without a token no Authorization header is set, which suits a provider whose login yields
    // none. With one, the header goes first in the list, replacing an earlier one.
    if (!m_token.isEmpty())
        m_http.definirCabecalho("Authorization", "Bearer " + m_token.toUtf8(), true);
}

// Empty hooks for providers. CalcularURLEndPoint calls the path and query ones just before it
// reads m_caminho and m_consulta, so values added there still reach the URL.
void TPixCDPSP::PrepararParametrosCaminho(const QString&, const QString&) {}
void TPixCDPSP::PrepararParametrosConsulta(const QString&, const QString&) {}
void TPixCDPSP::PrepararCorpo(const QString&, const QString&, QByteArray&) {}

void TPixCDPSP::LimparHTTP()
{
    Log(3, QStringLiteral("LimparHTTP"));
    m_http.Clear();
    m_caminho.clear();
    m_consulta.Clear();
}

// The order matters: an Autenticar that sends its own request may use m_http, and clearing
// afterwards keeps its headers and body out of the real call. Anything the caller put into the
// request before this point is lost.
void TPixCDPSP::PrepararHTTP()
{
    Log(3, QStringLiteral("PrepararHTTP"));
    componente();
    VerificarAutenticacao();
    LimparHTTP();
}

QString TPixCDPSP::CalcularCaminhoEndPoint(const QString&, const QString& EndPoint)
{
    return EndPoint.trimmed();
}

// Joins base address, endpoint path, path parameters and query. With base "B/", endpoint "/cob"
// and parameter "a1" the result is "B/cob/a1". The endpoint is appended as it stands and must
// bring its own leading slash, while each parameter is encoded and gets one slash in front.
QString TPixCDPSP::CalcularURLEndPoint(const QString& Method, const QString& EndPoint)
{
    Log(4, QStringLiteral("CalcularURLEndPoint( ") + Method + QStringLiteral(", ") + EndPoint + QStringLiteral(" )"));
    QString url = ObterURLAmbiente(componente().Ambiente()).trimmed();
    while (url.endsWith(u'/'))
        url.chop(1);
    const QString caminho = CalcularCaminhoEndPoint(Method, EndPoint);
    if (!caminho.isEmpty())
        url += caminho;
    PrepararParametrosCaminho(Method, EndPoint);
    PrepararParametrosConsulta(Method, EndPoint);
    for (const QString& p : m_caminho) {
        while (url.endsWith(u'/'))
            url.chop(1);
        url += u'/' + QString::fromLatin1(pt::CodificarURL(p));
    }
    const QByteArray q = m_consulta.AsURL();
    if (!q.isEmpty())
        url += u'?' + QString::fromLatin1(q);
    Log(4, QStringLiteral("  ") + url);
    return url;
}

// The handlers may rewrite URL, method and body before sending, and code and body afterwards;
// copies taken before each call let the log show what changed. The returned flag stays that of the
// transfer, even if a handler replaces ResultCode.
bool TPixCDPSP::AcessarEndPoint(const QString& Method, const QString& EndPoint, int& ResultCode,
                                QByteArray& RespostaHttp)
{
    RespostaHttp.clear();
    Log(2, QStringLiteral("AcessarEndPoint( ") + Method + QStringLiteral(", ") + EndPoint + QStringLiteral(" )"));
    ConfigurarAutenticacao(Method, EndPoint);
    QString url = CalcularURLEndPoint(Method, EndPoint);
    QString metodo = Method;
    if (QuandoAcessarEndPoint) {
        Log(3, QStringLiteral("ChamarEventoQuandoAcessarEndPoint( ") + EndPoint + QStringLiteral(", ") + url +
                   QStringLiteral(", ") + metodo + QStringLiteral(" )"));
        const QString u0 = url, m0 = metodo;
        const QByteArray b0 = m_http.corpo;
        QuandoAcessarEndPoint(EndPoint, url, metodo);
        if (url != u0)
            Log(3, QStringLiteral("  URL modificada: ") + u0 + QStringLiteral(" -> ") + url);
        if (metodo != m0)
            Log(3, QStringLiteral("  Method modificado: ") + m0 + QStringLiteral(" -> ") + metodo);
        if (m_http.corpo != b0) {
            if (NivelLog() >= 4)
                Log(4, QStringLiteral("  Body Original:") + kCRLF + QString::fromUtf8(b0));
            else
                Log(3, QStringLiteral("  Body Modificado"));
        }
    }
    const bool ok = TransmitirHttp(metodo, url, ResultCode, RespostaHttp);
    if (QuandoReceberRespostaEndPoint) {
        Log(3, QStringLiteral("ChamarEventoQuandoReceberRespostaEndPoint( ") + EndPoint + QStringLiteral(", ") + url +
                   QStringLiteral(", ") + metodo + QStringLiteral(", ") + QString::number(ResultCode) +
                   QStringLiteral(" )"));
        const int c0 = ResultCode;
        const QByteArray r0 = RespostaHttp;
        QuandoReceberRespostaEndPoint(EndPoint, url, metodo, ResultCode, RespostaHttp);
        if (ResultCode != c0)
            Log(3, QStringLiteral("  ResultCode modificado: ") + QString::number(c0) + QStringLiteral(" -> ") +
                       QString::number(ResultCode));
        if (RespostaHttp != r0) {
            if (NivelLog() >= 4)
                Log(4, QStringLiteral("  RespostaHttp Original:") + kCRLF + QString::fromUtf8(r0));
            else
                Log(3, QStringLiteral("  RespostaHTTP Modificada:"));
        }
    }
    Log(2, QStringLiteral("  ResultCode:") + QString::number(ResultCode));
    Log(3, QStringLiteral("  RespostaHttp: ") + QString::fromUtf8(RespostaHttp));
    return ok;
}

// Sends the current m_http once, without following redirects. Status, headers and error text go
// back into m_http, where the redirect loop and CompletarProblemaHTTP read them, while the body
// goes to the caller. The result is the transport's own flag; judging the status code is left to
// the callers.
bool TPixCDPSP::enviarUmaVez(const QString& Method, const QString& URL, QByteArray& corpoResposta)
{
    pt::RequisicaoHttp req;
    req.metodo = Method.toLatin1();
    // Strict parsing makes a malformed URL invalid instead of letting Qt repair it into a
    // different one.
    req.url = QUrl(URL, QUrl::StrictMode);
    req.cabecalhos = m_http.cabecalhos;
    req.corpo = m_http.corpo;
    req.tipoConteudo = m_http.tipoConteudo;
    req.tls = m_http.tls;
    req.autoridadesExtras = m_autoridades;
    req.proxy = m_http.proxy;
    req.tempoLimiteMs = m_http.tempoLimiteMs;
    req.limiteBytes = m_limiteResposta;
    const pt::RespostaHttp r = pt::EnviarHttp(req);
    m_http.codigo = r.codigo;
    m_http.textoStatus = r.textoStatus;
    m_http.cabecalhosResposta = r.cabecalhos;
    m_http.erroSocket = r.erro;
    corpoResposta = r.corpo;
    Log(2, QStringLiteral("  ResultCode: ") + QString::number(r.codigo) + QStringLiteral(" - ") +
               QString::fromUtf8(r.textoStatus));
    if (NivelLog() >= 4) {
        Log(4, QStringLiteral("  Sock.LastError: ") + r.erro);
        QString h;
        for (const auto& c : r.cabecalhos)
            h += QString::fromUtf8(c.first) + QStringLiteral(": ") + QString::fromUtf8(c.second) + kCRLF;
        Log(4, QStringLiteral("  Resp.Headers:") + kCRLF + h);
    }
    if (!r.enviado)
        Log(1, QStringLiteral("  Falha na comunicação: ") + r.erro);
    return r.enviado;
}

// Output values are reset first, so an exception from a later step cannot leave an earlier answer
// in them. The event runs after proxy, time-out and headers are set, which gives its handler the
// last word on what is sent.
bool TPixCDPSP::TransmitirHttp(const QString& Method, const QString& URL, int& ResultCode, QByteArray& RespostaHttp)
{
    RespostaHttp.clear();
    ResultCode = 0;
    componente();
    Log(2, QStringLiteral("TransmitirHttp( ") + Method + QStringLiteral(", ") + URL + QStringLiteral(" )"));

    QString url = URL;
    QString metodo = Method;
    ConfigurarHTTP();
    ConfigurarHeaders(metodo, url);
    if (QuandoTransmitirHttp) {
        Log(3, QStringLiteral("ChamarEventoQuandoTransmitirHttp( ") + url + QStringLiteral(", ") + metodo +
                   QStringLiteral(" )"));
        const QString u0 = url, m0 = metodo;
        QuandoTransmitirHttp(url, metodo, m_http.cabecalhos, m_http.corpo);
        if (url != u0)
            Log(3, QStringLiteral("  URL modificada: ") + u0 + QStringLiteral(" -> ") + url);
        if (metodo != m0)
            Log(3, QStringLiteral("  Method modificado: ") + m0 + QStringLiteral(" -> ") + metodo);
    }
    Log(3, QStringLiteral("  Req.Headers:") + kCRLF + m_http.cabecalhosTexto());
    Log(3, QStringLiteral("  Req.Body:") + kCRLF + QString::fromUtf8(m_http.corpo));
    // Keys and PFX data appear only as the mask and the certificate only as its size; file paths
    // are written out.
    if (!m_http.tls.vazia() && NivelLog() >= 4) {
        QString t = kCRLF;
        const pt::CredenciaisTls& c = m_http.tls;
        if (!c.pfx.isEmpty())
            t += QStringLiteral("Http.Sock.SSL.PFX: ") + mascara() + kCRLF;
        if (!c.chavePrivada.isEmpty())
            t += QStringLiteral("Http.Sock.SSL.PrivateKey: ") + mascara() + kCRLF;
        if (!c.certificado.isEmpty())
            t += QStringLiteral("Http.Sock.SSL.Certificate: ") + QString::number(c.certificado.size()) +
                 QStringLiteral(" bytes") + kCRLF;
        if (!c.arquivoChavePrivada.isEmpty())
            t += QStringLiteral("Http.Sock.SSL.PrivateKeyFile: ") + c.arquivoChavePrivada + kCRLF;
        if (!c.arquivoCertificado.isEmpty())
            t += QStringLiteral("Http.Sock.SSL.CertificateFile: ") + c.arquivoCertificado + kCRLF;
        if (!c.arquivoPfx.isEmpty())
            t += QStringLiteral("Http.Sock.SSL.PFXFile: ") + c.arquivoPfx + kCRLF;
        // This line goes straight to the component and not through Log, so the secrets must be
        // registered here.
        registrarSegredos();
        componente().RegistrarLog(t, 4);
    }

    QByteArray corpoResposta;
    bool ok = enviarUmaVez(metodo, url, corpoResposta);
    int redirecionamentos = 0;
    // The counter is tested before it is raised, so values 0 to 10 each allow one more request. If
    // the eleventh follow-up also answers with a redirect, the loop ends with ok still true and
    // the caller receives that 3xx code. Other 3xx codes, such as 308, are not followed.
    while (ok && redirecionamentos <= kMaxRedirecionamentos &&
           (m_http.codigo == 301 || m_http.codigo == 302 || m_http.codigo == 303 || m_http.codigo == 307)) {
        ++redirecionamentos;
        Log(3, QStringLiteral("  Redirect: ") + QString::number(redirecionamentos));
        QByteArray destino;
        for (const auto& h : m_http.cabecalhosResposta)
            if (h.first.compare("Location", Qt::CaseInsensitive) == 0) {
                destino = h.second;
                break;
            }
        // Whatever follows a semicolon is dropped from the target: "/loc/5;v=1" becomes "/loc/5".
        const qsizetype pv = destino.indexOf(';');
        if (pv >= 0)
            destino.truncate(pv);
        destino = destino.trimmed();
        // Resolved as a reference (RFC 3986), and followed only to the same
        // scheme, host and port: the token, the client certificate and a
        // body that may hold the client secret never go anywhere else.
        const QUrl de(url);
        const QUrl para = de.resolved(QUrl(QString::fromUtf8(destino)));
        // A missing Location needs its own test, because an empty reference resolves to the
        // current URL and would pass as the same origin, repeating the request. On refusal
        // ResultCode keeps the 3xx status, and user info and query are left out of the message.
        if (destino.isEmpty() || !para.isValid() || !pt::MesmaOrigem(de, para)) {
            const QString alvo = para.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
            m_http.erroSocket = QStringLiteral("Redirecionamento recusado para outro endereço: %1").arg(alvo);
            Log(1, QStringLiteral("  ") + m_http.erroSocket);
            ok = false;
            break;
        }
        // The new address becomes the base for a further relative redirect and is the one the
        // response event gets.
        url = para.toString(QUrl::FullyEncoded);
        // A 303 turns any method into GET, while 301 and 302 do so for POST alone; a 307, or a PUT
        // answered with 302, is repeated with its method and body. Body and content type are
        // cleared together, as a GET here carries neither.
        if (m_http.codigo == 303 || ((m_http.codigo == 301 || m_http.codigo == 302) && metodo == u"POST")) {
            metodo = QStringLiteral("GET");
            m_http.corpo.clear();
            m_http.tipoConteudo.clear();
        }
        ok = enviarUmaVez(metodo, url, corpoResposta);
    }

    if (ok) {
        QByteArray codificacao;
        for (const auto& h : m_http.cabecalhosResposta)
            if (h.first.compare("Content-Encoding", Qt::CaseInsensitive) == 0)
                codificacao = h.second.toLower();
        if (codificacao.contains("gzip") || codificacao.contains("compress") || codificacao.contains("deflate")) {
            Log(3, QStringLiteral("    Decompress Content"));
            try {
                // The response size cap applies again to the unpacked data, since a small
                // compressed body can expand far beyond it. A failure here counts as a failed
                // transfer: the result is false and the body empty, although ResultCode may still
                // be 200.
                corpoResposta = pt::Descomprimir(corpoResposta, m_limiteResposta);
            } catch (const pt::EPxPixException& e) {
                m_http.erroSocket = e.mensagem();
                Log(1, QStringLiteral("  ") + e.mensagem());
                corpoResposta.clear();
                ok = false;
            }
        }
    }
    ResultCode = m_http.codigo;
    RespostaHttp = corpoResposta;
    Log(3, QStringLiteral("Resp.Body:") + kCRLF + QString::fromUtf8(RespostaHttp));

    if (QuandoReceberRespostaHttp) {
        Log(3, QStringLiteral("ChamarEventoQuandoReceberRespostaHttp( ") + url + QStringLiteral(", ") + metodo +
                   QStringLiteral(" )"));
        const int c0 = ResultCode;
        const QByteArray r0 = RespostaHttp;
        QuandoReceberRespostaHttp(url, metodo, m_http.cabecalhosResposta, ResultCode, RespostaHttp);
        if (ResultCode != c0)
            Log(3, QStringLiteral("  ResultCode modificado: ") + QString::number(c0) + QStringLiteral(" -> ") +
                       QString::number(ResultCode));
        if (RespostaHttp != r0) {
            if (NivelLog() >= 4)
                Log(4, QStringLiteral("  RespostaHttp Original:") + kCRLF + QString::fromUtf8(r0));
            else
                Log(3, QStringLiteral("  RespostaHttp Modificada:"));
        }
    }
    return ok;
}

// Clears the old problem first, then prefers what the provider's JSON says; CompletarProblemaHTTP
// steps in when the body is blank or yields no detail.
void TPixCDPSP::TratarRetornoComErro(int ResultCode, const QByteArray& RespostaHttp, pt::TPxPIXProblema& Problema)
{
    Log(3, QStringLiteral("TratarRetornoComErro( ") + QString::number(ResultCode) + QStringLiteral(" )"));
    // A 401 drops the login but does not repeat the call: the next PrepararHTTP authenticates
    // again.
    if (ResultCode == 401)
        m_autenticado = false;
    Problema.Clear();
    if (RespostaHttp.trimmed().isEmpty()) {
        CompletarProblemaHTTP(Problema, RespostaHttp);
    } else {
        Problema.LoadFromJson(RespostaHttp);
        if (Problema.detail.isEmpty())
            CompletarProblemaHTTP(Problema, RespostaHttp);
    }
    Log(1, QStringLiteral("  ") + Problema.Mensagem());
}

// Fills only the fields still empty, so whatever the provider sent is kept. Code 0 means no HTTP
// answer arrived, hence the fixed title in place of a status text.
void TPixCDPSP::CompletarProblemaHTTP(pt::TPxPIXProblema& Problema, const QByteArray& RespostaHttp)
{
    if (Problema.status == 0)
        Problema.status = m_http.codigo;
    if (Problema.title.isEmpty())
        Problema.title = m_http.codigo == 0 ? QStringLiteral("Falha na comunicação com o PSP")
                                            : QString::fromUtf8(m_http.textoStatus);
    if (Problema.detail.isEmpty()) {
        // A body that is not text (binary, or cut by the size cap) is not
        // quoted: the transport's own error says more.
        const QString corpo = QString::fromUtf8(RespostaHttp);
        Problema.detail = corpo.trimmed().isEmpty() ? m_http.erroSocket : corpo;
    }
}

// Token, expiry and login flag stay, so clearing the data does not force a new login.
void TPixCDPSP::Clear()
{
    m_http.Clear();
    m_consulta.Clear();
    m_epLoc->Clear();
    m_epCob->Clear();
    m_epCobV->Clear();
}

// The base version only marks the login as done and obtains no token; a provider that needs one
// has to set m_token and m_validadeToken in its override.
void TPixCDPSP::Autenticar()
{
    m_autenticado = true;
}

void TPixCDPSP::VerificarValidadeToken()
{
    // An unset expiry means the token is not renewed by time. At the exact expiry moment it still
    // counts as valid; renewal starts strictly after it.
    if (m_validadeToken.isUnset() || clock().now() <= m_validadeToken)
        return;
    Log(3, QStringLiteral("RenovarToken"));
    RenovarToken();
}

void TPixCDPSP::RenovarToken()
{
    Autenticar();
    if (OnDepoisAutenticar)
        OnDepoisAutenticar(m_token, m_validadeToken);
}

// Lets the application supply a token it has kept before a new login is made, and hands it each
// newly obtained one through OnDepoisAutenticar so that it can be stored.
void TPixCDPSP::VerificarAutenticacao()
{
    if (!m_autenticado) {
        QString token;
        DateTime validade;
        if (OnAntesAutenticar)
            OnAntesAutenticar(token, validade);
        // Both token and expiry are required; a handler that gives just one is ignored and the
        // normal login runs. Locals hold the answer so that a partial one does not touch the
        // stored token.
        if (!token.isEmpty() && !validade.isUnset()) {
            m_token = token;
            m_validadeToken = validade;
            m_autenticado = true;
            Log(2, QStringLiteral("Efetuada autenticação manual") + kCRLF + QStringLiteral(" - Token: ") + mascara() +
                       kCRLF + QStringLiteral(" - Validade: ") + textoDataHora(validade));
        } else {
            Log(3, QStringLiteral("Autenticar"));
            Autenticar();
            if (OnDepoisAutenticar)
                OnDepoisAutenticar(m_token, m_validadeToken);
        }
    }
    // Runs for a supplied token as well, so one that has already expired is renewed at once.
    VerificarValidadeToken();
}

// ---------------------------------------------------------------- certificates

TPxPSPCertificate::TPxPSPCertificate(QObject* AOwner) : TPixCDPSP(AOwner) {}

// Only a real change drops the login, so setting the same value again costs no new authentication.
void TPxPSPCertificate::setClientID(const QString& v)
{
    if (v == ClientID())
        return;
    m_clientId.setTexto(v);
    m_autenticado = false;
}

void TPxPSPCertificate::setClientSecret(const QString& v)
{
    if (v == ClientSecret())
        return;
    m_clientSecret.setTexto(v);
    m_autenticado = false;
}

// File path and in-memory content exclude each other: each setter clears the other form, so the
// last one set applies. The key and PFX setters follow the same rule.
void TPxPSPCertificate::setArquivoCertificado(const QString& v)
{
    m_arqCert = v.trimmed();
    m_cert.clear();
}

void TPxPSPCertificate::setArquivoChavePrivada(const QString& v)
{
    m_arqChave = v.trimmed();
    m_chave.limpar();
}

void TPxPSPCertificate::setArquivoPFX(const QString& v)
{
    m_arqPfx = v.trimmed();
    m_pfx.limpar();
}

void TPxPSPCertificate::setCertificado(const QByteArray& v)
{
    m_cert = v;
    m_arqCert.clear();
}

void TPxPSPCertificate::setChavePrivada(const QByteArray& v)
{
    m_chave.set(v);
    m_arqChave.clear();
}

void TPxPSPCertificate::setPFX(const QByteArray& v)
{
    m_pfx.set(v);
    m_arqPfx.clear();
}

bool TPxPSPCertificate::UsarPFX(const QString&, const QString&)
{
    return !m_pfx.vazio() || !m_arqPfx.isEmpty();
}

bool TPxPSPCertificate::UsarCertificado(const QString&, const QString&)
{
    return !m_cert.isEmpty() || !m_arqCert.isEmpty();
}

bool TPxPSPCertificate::UsarChavePrivada(const QString&, const QString&)
{
    return !m_chave.vazio() || !m_arqChave.isEmpty();
}

// Builds the TLS credentials anew for each transfer, so a changed certificate applies from the
// next call and nothing is left from the last. Redirected requests reuse what is set here, as
// TransmitirHttp calls this once, before its first send.
void TPxPSPCertificate::ConfigurarHeaders(const QString& Method, const QString& AURL)
{
    TPixCDPSP::ConfigurarHeaders(Method, AURL);
    pt::CredenciaisTls& tls = m_http.tls;
    tls = pt::CredenciaisTls();
    tls.senhaPfx = m_senhaPfx.get();
    if (UsarPFX(Method, AURL)) {
        if (!m_pfx.vazio())
            tls.pfx = m_pfx.get();
        else
            tls.arquivoPfx = m_arqPfx;
        // A PFX takes precedence: separately configured certificate and key are then ignored.
        return;
    }
    if (UsarCertificado(Method, AURL)) {
        if (!m_cert.isEmpty())
            tls.certificado = pt::PEMParaDER(m_cert);
        else
            tls.arquivoCertificado = m_arqCert;
    }
    if (UsarChavePrivada(Method, AURL)) {
        if (!m_chave.vazio())
            tls.chavePrivada = m_chave.get();  // PEM kept: an encrypted PEM key needs its header
        else
            tls.arquivoChavePrivada = m_arqChave;
    }
}

// Extends the base list, which registrarSegredos feeds to the log mask. A further text secret
// added to a provider belongs in such an override, or log lines could show it.
QStringList TPxPSPCertificate::Segredos() const
{
    QStringList s = TPixCDPSP::Segredos();
    s << m_clientSecret.texto() << QString::fromUtf8(m_senhaPfx.get());
    return s;
}

} // namespace slip
