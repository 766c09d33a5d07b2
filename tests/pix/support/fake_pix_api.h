#pragma once
// A stand-in for a PSP's PIX API on the local HTTPS test server: the token
// service (client credentials) and /cob, /cobv and /loc with their state, as
// the Banco Central API describes them. Requests without the current bearer
// token get 401; unknown charges get a problem answer of 404.

#include "slip_engine/pix/pix_settings.h"
#include "tests/pix/support/https_server.h"
#include "tests/pix/support/pki.h"

#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace pixtest {

inline const QString kPrefixoSandbox = QStringLiteral("/sandboxapi/pix_recebimentos_ext_v2/v2");
inline const QString kPrefixoProducao = QStringLiteral("/pix_recebimentos/v2");

class ApiPixFalsa {
public:
    explicit ApiPixFalsa(CertificadoCliente cliente = CertificadoCliente::Pedir);
    ~ApiPixFalsa();

    PkiTeste pki;
    QTemporaryDir dir;
    QString arquivoCA;
    std::unique_ptr<ServidorHttpsTeste> servidor;

    // The workstation settings that point the Itaú provider here.
    slip::ConfiguracaoPixEstacao estacao(const QString& arquivoLog = {}) const;

    QString clientId = QStringLiteral("cliente-teste");
    QString clientSecret = QStringLiteral("s3gr3d0-do-cliente");
    int expiresIn = 3600;
    int tokensEmitidos() const;
    QString tokenAtual() const;

    // Marks an immediate charge paid (CONCLUIDA) with one payment.
    void concluir(const QString& txid, const QByteArray& valor, const QByteArray& horario);
    void definirStatus(const QString& txid, const QByteArray& status);
    QJsonObject cobranca(const QString& txid) const;
    bool existeCobranca(const QString& txid) const;
    // A charge the server already holds (a test's earlier one).
    void semear(const QString& txid, const QJsonObject& cob, bool cobv = false);

    // Answers in place of the API when it gives one.
    void setAntes(std::function<std::optional<RespostaTeste>(const PedidoHttp&)> f);

    QList<PedidoHttp> pedidos() const { return servidor->pedidos(); }
    // Requests of that method whose path (after the API prefix) starts with
    // `caminho` ("/cob", "/loc/7"...).
    QList<PedidoHttp> pedidos(const QByteArray& metodo, const QString& caminho) const;

private:
    RespostaTeste atender(const PedidoHttp& p);
    mutable QMutex m;
    QHash<QString, QJsonObject> cob_, cobv_;
    QHash<qint64, QJsonObject> loc_;
    qint64 proximaLoc_ = 9007199254740993LL;  // beyond 2^53: ids must stay exact
    int tokens_ = 0;
    QString token_;
    std::function<std::optional<RespostaTeste>(const PedidoHttp&)> antes_;
};

// The API path of a request (its prefix removed), or empty.
QString caminhoApi(const PedidoHttp& p);

} // namespace pixtest
