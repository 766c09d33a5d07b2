#include "tests/pix/support/proxy.h"

#include <QMutex>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <future>
#include <stdexcept>

namespace pixtest {

class ProxyTeste::Impl : public QThread {
public:
    std::promise<quint16> pronto;
    quint16 portaAberta = 0;
    mutable QMutex mutex;
    QList<QByteArray> registrados;

    void run() override
    {
        QTcpServer servidor;
        QObject::connect(&servidor, &QTcpServer::newConnection, &servidor, [&] {
            while (QTcpSocket* c = servidor.nextPendingConnection())
                atender(c);
        });
        if (!servidor.listen(QHostAddress::LocalHost, 0)) {
            pronto.set_value(0);
            return;
        }
        pronto.set_value(servidor.serverPort());
        exec();
    }

    void atender(QTcpSocket* c)
    {
        auto* buf = new QByteArray;
        QObject::connect(c, &QObject::destroyed, [buf] { delete buf; });
        QObject::connect(c, &QTcpSocket::readyRead, c, [this, c, buf] {
            *buf += c->readAll();
            const qsizetype fim = buf->indexOf("\r\n\r\n");
            if (fim < 0)
                return;
            QObject::disconnect(c, &QTcpSocket::readyRead, nullptr, nullptr);
            const QList<QByteArray> l = buf->left(fim).split('\n').value(0).trimmed().split(' ');
            const QByteArray resto = buf->mid(fim + 4);
            if (l.value(0) != "CONNECT") {
                c->write("HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                c->disconnectFromHost();
                return;
            }
            {
                QMutexLocker k(&mutex);
                registrados << l.value(1);
            }
            const QList<QByteArray> hp = l.value(1).split(':');
            auto* up = new QTcpSocket(c);
            QObject::connect(up, &QTcpSocket::connected, c, [c, up, resto] {
                c->write("HTTP/1.1 200 Connection established\r\n\r\n");
                if (!resto.isEmpty())
                    up->write(resto);
                QObject::connect(c, &QTcpSocket::readyRead, up, [c, up] { up->write(c->readAll()); });
                QObject::connect(up, &QTcpSocket::readyRead, c, [c, up] { c->write(up->readAll()); });
            });
            QObject::connect(up, &QTcpSocket::disconnected, c, [c] { c->disconnectFromHost(); });
            QObject::connect(c, &QTcpSocket::disconnected, c, [c, up] {
                up->disconnectFromHost();
                c->deleteLater();
            });
            up->connectToHost(QString::fromLatin1(hp.value(0)), hp.value(1).toUShort());
        });
    }
};

ProxyTeste::ProxyTeste() : d(std::make_unique<Impl>())
{
    auto f = d->pronto.get_future();
    d->start();
    if (f.wait_for(std::chrono::seconds(20)) != std::future_status::ready || (d->portaAberta = f.get()) == 0)
        throw std::runtime_error("test proxy did not start");
}

ProxyTeste::~ProxyTeste()
{
    d->quit();
    if (!d->wait(20000))
        d->terminate();
}

quint16 ProxyTeste::porta() const { return d->portaAberta; }

QList<QByteArray> ProxyTeste::alvos() const
{
    QMutexLocker l(&d->mutex);
    return d->registrados;
}

} // namespace pixtest
