#pragma once
// Masking of secret values in log lines. Two nets: the values a component
// knows to be secret (a client secret, a token, a password) are replaced
// wherever they appear, and the usual carriers of secrets are masked whatever
// their value: an Authorization header, a "Token:" item, JSON or form fields
// named client_secret, access_token, refresh_token, id_token, password or
// senha, and PEM private keys.

#include <QString>
#include <QStringList>

namespace platform::pix_toolkit {

class MascaraSegredos {
public:
    static QString mascara() { return QStringLiteral("********"); }

    // Adds a value to mask; empty values are ignored.
    void registrar(const QString& segredo);
    // Stops masking a value (when a token is replaced by a new one, the old
    // one stays masked: a log may still quote it).
    void esquecer(const QString& segredo);
    void limpar() { m_segredos.clear(); }
    bool vazia() const { return m_segredos.isEmpty(); }

    QString aplicar(const QString& linha) const;

private:
    QStringList m_segredos;  // longest first, so a secret inside another goes with it
};

// Only the carriers, for callers that know no values.
QString MascararPadroesDeSegredo(const QString& linha);

} // namespace platform::pix_toolkit
