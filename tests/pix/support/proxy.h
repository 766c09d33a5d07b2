#pragma once
// A tunnelling HTTP proxy on 127.0.0.1 for the tests (CONNECT only), on a
// thread of its own; it records the CONNECT targets it was asked for.

#include <QByteArray>
#include <QList>

#include <memory>

namespace pixtest {

class ProxyTeste {
public:
    ProxyTeste();
    ~ProxyTeste();
    quint16 porta() const;
    QList<QByteArray> alvos() const;  // "host:port" of each CONNECT

    class Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace pixtest
