/*
 * Plays the PIX API in memory, so client code can be run against it over real HTTPS. A request
 * reaches atender, which first offers it to the test's hook, then serves the token paths, and then
 * checks the bearer token before it reads or changes the charge and location tables. Tests reach
 * the same tables through the public methods to seed, pay or inspect charges. One mutex guards the
 * tables, the token and the hook.
 */
#include "tests/pix/support/fake_pix_api.h"

#include "platform/pix_toolkit/brcode.h"
#include "platform/pix_toolkit/pix_schemas.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

namespace pixtest {

namespace pt = platform::pix_toolkit;

// "/pix_recebimentos/v2/cob/T1" gives "/cob/T1". The token paths carry neither prefix and so give
// empty text.
QString caminhoApi(const PedidoHttp& p)
{
    const QString c = QString::fromUtf8(p.caminho());
    for (const QString& pre : {kPrefixoSandbox, kPrefixoProducao})
        if (c.startsWith(pre))
            return c.mid(pre.size());
    return {};
}

namespace {

// The status goes out twice, as the HTTP status and as a number in the body, so that both agree.
RespostaTeste problema(int status, const QString& title, const QString& detail)
{
    return RespostaTeste::json(
        status, QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("https://pix.bcb.gov.br/api/v2/error/Teste")},
                                          {QStringLiteral("title"), title},
                                          {QStringLiteral("status"), status},
                                          {QStringLiteral("detail"), detail}})
                    .toJson(QJsonDocument::Compact));
}

QByteArray js(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

// Built with the toolkit's own class, so pixCopiaECola holds a real dynamic payload for the given
// location.
QString payload(const QString& location)
{
    pt::TPxPIXQRCodeDinamico q;
    q.setMerchantName(QStringLiteral("LOJA DO PSP"));
    q.setMerchantCity(QStringLiteral("SAO PAULO"));
    q.setURL(location);
    return q.QRCode();
}

} // namespace

ApiPixFalsa::ApiPixFalsa(CertificadoCliente cliente)
{
    // The address goes into the certificate as an IP alternative name, because clients that verify
    // the host compare it with the address they connect to.
    const Credencial srv = pki.emitir(QStringLiteral("127.0.0.1"), {QStringLiteral("IP:127.0.0.1")});
    arquivoCA = dir.filePath(QStringLiteral("ca.pem"));
    QFile f(arquivoCA);
    if (f.open(QIODevice::WriteOnly))
        f.write(pki.caPem());
    // Closing flushes the authority to disk before a client is pointed at the file.
    f.close();
    OpcoesServidor o;
    o.certPem = srv.certPem;
    o.chavePem = srv.chavePem;
    // The same authority signs the server's certificate and vouches for client ones, so a client
    // certificate for these tests has to be issued by pki.
    o.caClientesPem = pki.caPem();
    o.cliente = cliente;
    servidor = std::make_unique<ServidorHttpsTeste>(o);
    // The handler keeps a pointer to this object, which must therefore stay in place while the
    // server lives.
    servidor->setManipulador([this](const PedidoHttp& p) { return atender(p); });
}

// Members are destroyed in reverse order of declaration, which would take the mutex and the tables
// away before the server. Stopping the server first keeps its handler from using them after they
// are gone.
ApiPixFalsa::~ApiPixFalsa()
{
    servidor.reset();
}

slip::ConfiguracaoPixEstacao ApiPixFalsa::estacao(const QString& arquivoLog) const
{
    slip::ConfiguracaoPixEstacao c;
    // API, authentication and sandbox share one host; atender tells them apart by path alone.
    c.hostApiItau = c.hostAutenticacaoItau = c.hostSandboxItau = servidor->host();
    c.arquivoAutoridades = arquivoCA;
    c.arquivoLog = arquivoLog;
    c.nivelLog = 4;
    return c;
}

int ApiPixFalsa::tokensEmitidos() const
{
    QMutexLocker l(&m);
    return tokens_;
}

QString ApiPixFalsa::tokenAtual() const
{
    QMutexLocker l(&m);
    return token_;
}

// Looks only among the immediate charges. An unknown txid starts from an empty object and is
// stored, so it exists afterwards. Payments already on the charge are replaced by this one, and
// the revision number does not change.
void ApiPixFalsa::concluir(const QString& txid, const QByteArray& valor, const QByteArray& horario)
{
    QMutexLocker l(&m);
    QJsonObject c = cob_.value(txid);
    c.insert(QStringLiteral("status"), QStringLiteral("CONCLUIDA"));
    c.insert(QStringLiteral("pix"),
             QJsonArray{QJsonObject{{QStringLiteral("endToEndId"), QStringLiteral("E12345678202501011200abcdef12345")},
                                    {QStringLiteral("txid"), txid},
                                    {QStringLiteral("valor"), QString::fromLatin1(valor)},
                                    {QStringLiteral("horario"), QString::fromLatin1(horario)}}});
    cob_.insert(txid, c);
}

void ApiPixFalsa::definirStatus(const QString& txid, const QByteArray& status)
{
    QMutexLocker l(&m);
    // Pointers are used so that the loop changes the tables themselves. A txid present in both is
    // updated in both, and an unknown one changes nothing.
    for (auto* h : {&cob_, &cobv_})
        if (h->contains(txid)) {
            QJsonObject c = h->value(txid);
            c.insert(QStringLiteral("status"), QString::fromLatin1(status));
            h->insert(txid, c);
        }
}

// The immediate charge wins when both tables hold the txid; when neither does, the result is an
// empty object. Use existeCobranca to tell that apart from a charge stored empty.
QJsonObject ApiPixFalsa::cobranca(const QString& txid) const
{
    QMutexLocker l(&m);
    return cob_.contains(txid) ? cob_.value(txid) : cobv_.value(txid);
}

bool ApiPixFalsa::existeCobranca(const QString& txid) const
{
    QMutexLocker l(&m);
    return cob_.contains(txid) || cobv_.contains(txid);
}

// Stores the object as given, replacing one with the same txid. None of the fields that a PUT
// adds, such as status, loc or revisao, are filled in, so the test must supply those it needs.
void ApiPixFalsa::semear(const QString& txid, const QJsonObject& c, bool cobv)
{
    QMutexLocker l(&m);
    (cobv ? cobv_ : cob_).insert(txid, c);
}

// Passing an empty function removes the hook.
void ApiPixFalsa::setAntes(std::function<std::optional<RespostaTeste>(const PedidoHttp&)> f)
{
    QMutexLocker l(&m);
    antes_ = std::move(f);
}

QList<PedidoHttp> ApiPixFalsa::pedidos(const QByteArray& metodo, const QString& caminho) const
{
    QList<PedidoHttp> r;
    // The match is by prefix, so "/cob" also counts requests to "/cobv"; ask for "/cob/" to leave
    // those out.
    for (const PedidoHttp& p : servidor->pedidos())
        if (p.metodo == metodo && caminhoApi(p).startsWith(caminho))
            r << p;
    return r;
}

RespostaTeste ApiPixFalsa::atender(const PedidoHttp& p)
{
    std::function<std::optional<RespostaTeste>(const PedidoHttp&)> antes;
    {
        QMutexLocker l(&m);
        // The hook is copied under the lock and called after its release. QMutex is not recursive
        // by default, so a hook that calls concluir or tokenAtual would otherwise block forever.
        antes = antes_;
    }
    // A hook that returns nothing lets the request go on to the normal API, so it can merely
    // observe or fail chosen requests.
    if (antes)
        if (auto r = antes(p))
            return *r;

    // Held until the answer is built, so a check and the change that follows it cannot be split by
    // another request. Code called from here on must not take the mutex again.
    QMutexLocker l(&m);
    const QString caminho = QString::fromUtf8(p.caminho());
    if (caminho == u"/api/jwt" || caminho == u"/as/token.oauth2") {
        QUrlQuery form(QString::fromUtf8(p.corpo));
        // The id and the secret are fully decoded before comparison, so percent-encoded characters
        // in the form match the plain members.
        if (p.metodo != "POST" || form.queryItemValue(QStringLiteral("grant_type")) != u"client_credentials" ||
            form.queryItemValue(QStringLiteral("client_id"), QUrl::FullyDecoded) != clientId ||
            form.queryItemValue(QStringLiteral("client_secret"), QUrl::FullyDecoded) != clientSecret)
            return RespostaTeste::json(401, "{\"error\":\"invalid_client\"}");
        ++tokens_;
        // The new token replaces the old one at once: after "tok-2-abcdef" is issued, a request
        // with "tok-1-abcdef" gets 401. Nothing expires by time here; expiresIn is only what the
        // client is told.
        token_ = QStringLiteral("tok-%1-abcdef").arg(tokens_);
        return RespostaTeste::json(200, js({{QStringLiteral("access_token"), token_},
                                            {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                                            {QStringLiteral("expires_in"), expiresIn},
                                            {QStringLiteral("refresh_token"), QStringLiteral("ref-%1-xyz").arg(tokens_)}}));
    }
    const QString api = caminhoApi(p);
    if (api.isEmpty())
        return problema(404, QStringLiteral("Não encontrado"), QStringLiteral("Caminho desconhecido"));
    // The test for an empty token matters before the first one is issued, when a bare "Bearer "
    // header would otherwise compare equal.
    if (token_.isEmpty() || p.cabecalho("Authorization") != "Bearer " + token_.toUtf8())
        return RespostaTeste::json(401, QByteArray());

    // "/cob/T1" gives "cob" and "T1". Reading with value() yields empty text for a part that is
    // absent, so a path without an id needs no special case.
    const QStringList partes = api.split(u'/', Qt::SkipEmptyParts);
    const QString recurso = partes.value(0);
    const QString id = QUrl::fromPercentEncoding(partes.value(1).toUtf8());
    // A missing or unreadable body becomes an empty object, which a PUT then refuses for its lack
    // of chave.
    const QJsonObject corpo = QJsonDocument::fromJson(p.corpo).object();
    const QString agora = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);

    if (recurso == u"loc") {
        if (p.metodo == "POST" && id.isEmpty()) {
            // Locations and charges draw from the same counter, so their ids never coincide within
            // one server.
            const qint64 n = proximaLoc_++;
            const QJsonObject loc{{QStringLiteral("id"), n},
                                  {QStringLiteral("location"), QStringLiteral("pix.exemplo.com.br/qr/v2/loc%1").arg(n)},
                                  {QStringLiteral("tipoCob"), corpo.value(QStringLiteral("tipoCob")).toString()},
                                  {QStringLiteral("criacao"), agora}};
            loc_.insert(n, loc);
            return RespostaTeste::json(201, js(loc));
        }
        // An id that is not a number converts to 0, which the counter never hands out, and so ends
        // in the 404 below.
        if (p.metodo == "GET" && loc_.contains(id.toLongLong()))
            return RespostaTeste::json(200, js(loc_.value(id.toLongLong())));
        return problema(404, QStringLiteral("Location não encontrada"), QStringLiteral("Nenhuma location com id ") + id);
    }
    if (recurso != u"cob" && recurso != u"cobv")
        return problema(404, QStringLiteral("Não encontrado"), QStringLiteral("Recurso desconhecido"));
    // A reference, so the inserts below reach the real table. The two kinds are kept apart: the
    // same txid may exist once in each.
    auto& tabela = recurso == u"cob" ? cob_ : cobv_;
    if (p.metodo == "PUT") {
        // A PUT only creates. Sending a txid again is refused and leaves the stored charge as it
        // was; changes go through PATCH.
        if (tabela.contains(id))
            return problema(400, QStringLiteral("Cobrança inválida."), QStringLiteral("txid já utilizado: ") + id);
        if (corpo.value(QStringLiteral("chave")).toString().isEmpty()) {
            // Written out in full, unlike the other problems, because this one carries a list of
            // violations for the client to read.
            QJsonObject pr{{QStringLiteral("type"), QStringLiteral("https://pix.bcb.gov.br/api/v2/error/CobOperacaoInvalida")},
                           {QStringLiteral("title"), QStringLiteral("Cobrança inválida.")},
                           {QStringLiteral("status"), 400},
                           {QStringLiteral("detail"), QStringLiteral("A requisição que busca alterar ou criar uma cobrança não respeita o schema.")},
                           {QStringLiteral("violacoes"),
                            QJsonArray{QJsonObject{{QStringLiteral("razao"), QStringLiteral("O campo chave não foi preenchido")},
                                                   {QStringLiteral("propriedade"), QStringLiteral("chave")}}}}};
            return RespostaTeste::json(400, js(pr));
        }
        const qint64 n = proximaLoc_++;
        const QString location = QStringLiteral("pix.exemplo.com.br/qr/v2/cob%1").arg(n);
        // Starts from the client's body, so its values come back in the answer. The server's
        // fields are written over it afterwards: a status or loc sent by the client is replaced,
        // while calendario keeps its entries and gains criacao.
        QJsonObject c = corpo;
        QJsonObject cal = c.value(QStringLiteral("calendario")).toObject();
        cal.insert(QStringLiteral("criacao"), agora);
        c.insert(QStringLiteral("calendario"), cal);
        c.insert(QStringLiteral("txid"), id);
        c.insert(QStringLiteral("revisao"), 0);
        c.insert(QStringLiteral("status"), QStringLiteral("ATIVA"));
        c.insert(QStringLiteral("loc"), QJsonObject{{QStringLiteral("id"), n},
                                                     {QStringLiteral("location"), location},
                                                     {QStringLiteral("tipoCob"), recurso}});
        c.insert(QStringLiteral("location"), location);
        c.insert(QStringLiteral("pixCopiaECola"), payload(location));
        tabela.insert(id, c);
        return RespostaTeste::json(201, js(c));
    }
    // Placed after PUT, the one method that accepts an unknown txid. It also means that an
    // unsupported method on an unknown charge gets 404, not 405.
    if (!tabela.contains(id))
        return problema(404, QStringLiteral("Cobrança não encontrada."),
                        QStringLiteral("Nenhuma cobrança encontrada para o txid informado."));
    if (p.metodo == "GET")
        return RespostaTeste::json(200, js(tabela.value(id)));
    if (p.metodo == "PATCH") {
        QJsonObject c = tabela.value(id);
        // The merge is shallow: a top-level key in the body replaces the stored value whole. A
        // PATCH with a new valor object therefore drops the subfields it does not repeat.
        for (auto it = corpo.begin(); it != corpo.end(); ++it)
            c.insert(it.key(), it.value());
        // Each accepted PATCH raises the revision by one, from the 0 set at creation to 1 and so
        // on, even when the body changes nothing.
        c.insert(QStringLiteral("revisao"), c.value(QStringLiteral("revisao")).toInt() + 1);
        tabela.insert(id, c);
        return RespostaTeste::json(200, js(c));
    }
    return problema(405, QStringLiteral("Método não permitido"), QString::fromLatin1(p.metodo));
}

} // namespace pixtest
