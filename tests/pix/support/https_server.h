#pragma once
// A small HTTPS/1.1 server on 127.0.0.1 for the tests, on a thread of its own
// (the client under test blocks its own thread while it waits). It reads one
// request per connection, records it, asks the handler for the answer and
// closes the connection.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

#include <functional>
#include <memory>

namespace pixtest {

struct PedidoHttp {
    QByteArray metodo;
    QByteArray alvo;  // path and query, as sent
    QList<QPair<QByteArray, QByteArray>> cabecalhos;
    QByteArray corpo;
    QString cnCliente;  // the client certificate's common name; empty without one

    QByteArray cabecalho(const QByteArray& nome) const;
    bool temCabecalho(const QByteArray& nome) const;
    QByteArray caminho() const;  // without the query
};

struct RespostaTeste {
    int codigo = 200;
    QByteArray texto = "OK";
    QList<QPair<QByteArray, QByteArray>> cabecalhos;
    QByteArray corpo;
    bool semResposta = false;  // keep the connection open and answer nothing

    static RespostaTeste json(int codigo, const QByteArray& corpo);
};

enum class CertificadoCliente { Ignorar, Pedir, Exigir };

struct OpcoesServidor {
    QByteArray certPem, chavePem;
    QByteArray caClientesPem;  // verifies client certificates (Exigir)
    CertificadoCliente cliente = CertificadoCliente::Pedir;
};

class ServidorHttpsTeste {
public:
    using Manipulador = std::function<RespostaTeste(const PedidoHttp&)>;

    explicit ServidorHttpsTeste(const OpcoesServidor& opcoes);
    ~ServidorHttpsTeste();
    ServidorHttpsTeste(const ServidorHttpsTeste&) = delete;
    ServidorHttpsTeste& operator=(const ServidorHttpsTeste&) = delete;

    quint16 porta() const;
    // "127.0.0.1:port"
    QString host() const;
    void setManipulador(Manipulador m);
    QList<PedidoHttp> pedidos() const;
    void limparPedidos();

    class Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace pixtest
