#include "tests/pix/support/https_server.h"

#include <QHash>
#include <QMutex>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QThread>

#include <future>
#include <stdexcept>

namespace pixtest {

QByteArray PedidoHttp::cabecalho(const QByteArray& nome) const
{
    for (const auto& h : cabecalhos)
        if (h.first.compare(nome, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

bool PedidoHttp::temCabecalho(const QByteArray& nome) const
{
    for (const auto& h : cabecalhos)
        if (h.first.compare(nome, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QByteArray PedidoHttp::caminho() const
{
    const qsizetype q = alvo.indexOf('?');
    return q < 0 ? alvo : alvo.left(q);
}

RespostaTeste RespostaTeste::json(int codigo, const QByteArray& corpo)
{
    RespostaTeste r;
    r.codigo = codigo;
    r.texto = codigo == 200 ? "OK" : codigo == 201 ? "Created" : codigo == 400 ? "Bad Request"
              : codigo == 401 ? "Unauthorized" : codigo == 404 ? "Not Found" : "Status";
    r.cabecalhos.append(qMakePair(QByteArray("Content-Type"), QByteArray(codigo >= 400 ? "application/problem+json" : "application/json")));
    r.corpo = corpo;
    return r;
}

class ServidorHttpsTeste::Impl : public QThread {
public:
    OpcoesServidor opcoes;
    std::promise<quint16> pronto;
    quint16 portaAberta = 0;
    mutable QMutex mutex;
    Manipulador manipulador;
    QList<PedidoHttp> registrados;

    void run() override
    {
        QHash<QSslSocket*, QByteArray> buffers;  // outlives the server and its sockets
        QSslServer servidor;
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(QSslCertificate(opcoes.certPem, QSsl::Pem));
        conf.setPrivateKey(QSslKey(opcoes.chavePem, QSsl::Ec, QSsl::Pem));
        conf.setPeerVerifyMode(opcoes.cliente == CertificadoCliente::Exigir ? QSslSocket::VerifyPeer
                               : opcoes.cliente == CertificadoCliente::Pedir ? QSslSocket::QueryPeer
                                                                              : QSslSocket::VerifyNone);
        if (!opcoes.caClientesPem.isEmpty())
            conf.setCaCertificates(QSslCertificate::fromData(opcoes.caClientesPem, QSsl::Pem));
        servidor.setSslConfiguration(conf);
        servidor.setHandshakeTimeout(10000);
        QObject::connect(&servidor, &QTcpServer::pendingConnectionAvailable, &servidor, [&] {
            while (servidor.hasPendingConnections()) {
                auto* s = static_cast<QSslSocket*>(servidor.nextPendingConnection());
                QObject::connect(s, &QSslSocket::readyRead, s, [this, s, &buffers] { ler(s, buffers[s]); });
                QObject::connect(s, &QSslSocket::disconnected, s, [s, &buffers] {
                    buffers.remove(s);
                    s->deleteLater();
                });
                if (s->bytesAvailable() > 0)
                    ler(s, buffers[s]);
            }
        });
        if (!servidor.listen(QHostAddress::LocalHost, 0)) {
            pronto.set_value(0);
            return;
        }
        pronto.set_value(servidor.serverPort());
        exec();
        servidor.close();
    }

    void ler(QSslSocket* s, QByteArray& buf)
    {
        buf += s->readAll();
        const qsizetype fim = buf.indexOf("\r\n\r\n");
        if (fim < 0)
            return;
        PedidoHttp p;
        const QList<QByteArray> linhas = buf.left(fim).split('\n');
        const QList<QByteArray> primeira = linhas.value(0).trimmed().split(' ');
        p.metodo = primeira.value(0);
        p.alvo = primeira.value(1);
        qsizetype tamanho = 0;
        for (qsizetype i = 1; i < linhas.size(); ++i) {
            const QByteArray l = linhas[i].trimmed();
            const qsizetype c = l.indexOf(':');
            if (c <= 0)
                continue;
            p.cabecalhos.append({l.left(c).trimmed(), l.mid(c + 1).trimmed()});
            if (l.left(c).trimmed().compare("Content-Length", Qt::CaseInsensitive) == 0)
                tamanho = l.mid(c + 1).trimmed().toLongLong();
        }
        if (buf.size() < fim + 4 + tamanho)
            return;
        p.corpo = buf.mid(fim + 4, tamanho);
        buf.clear();
        const QSslCertificate cc = s->peerCertificate();
        if (!cc.isNull())
            p.cnCliente = cc.subjectInfo(QSslCertificate::CommonName).value(0);
        Manipulador m;
        {
            QMutexLocker l(&mutex);
            registrados.append(p);
            m = manipulador;
        }
        RespostaTeste r = m ? m(p) : RespostaTeste::json(404, "{}");
        if (r.semResposta)
            return;
        QByteArray out = "HTTP/1.1 " + QByteArray::number(r.codigo) + ' ' + r.texto + "\r\n";
        for (const auto& h : r.cabecalhos)
            out += h.first + ": " + h.second + "\r\n";
        out += "Content-Length: " + QByteArray::number(r.corpo.size()) + "\r\nConnection: close\r\n\r\n";
        out += r.corpo;
        s->write(out);
        s->disconnectFromHost();
    }
};

ServidorHttpsTeste::ServidorHttpsTeste(const OpcoesServidor& opcoes) : d(std::make_unique<Impl>())
{
    d->opcoes = opcoes;
    auto f = d->pronto.get_future();
    d->start();
    if (f.wait_for(std::chrono::seconds(20)) != std::future_status::ready || (d->portaAberta = f.get()) == 0)
        throw std::runtime_error("test HTTPS server did not start");
}

ServidorHttpsTeste::~ServidorHttpsTeste()
{
    d->quit();
    if (!d->wait(20000))
        d->terminate();
}

quint16 ServidorHttpsTeste::porta() const { return d->portaAberta; }

QString ServidorHttpsTeste::host() const { return QStringLiteral("127.0.0.1:%1").arg(d->portaAberta); }

void ServidorHttpsTeste::setManipulador(Manipulador m)
{
    QMutexLocker l(&d->mutex);
    d->manipulador = std::move(m);
}

QList<PedidoHttp> ServidorHttpsTeste::pedidos() const
{
    QMutexLocker l(&d->mutex);
    return d->registrados;
}

void ServidorHttpsTeste::limparPedidos()
{
    QMutexLocker l(&d->mutex);
    d->registrados.clear();
}

} // namespace pixtest
