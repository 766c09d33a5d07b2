#pragma once
// The query list of a PIX API address: name=value lines in order, written as
// "a=1&b=x%26y". Names and values are percent-encoded over their UTF-8 bytes:
// every byte but the ASCII letters, the digits and ! $ ' ( ) * , - . _ ~
// becomes "%" and two upper-case hexadecimal digits.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace platform::pix_toolkit {

QByteArray CodificarURL(const QString& texto);

class TPxQueryParams {
public:
    void Clear() { m_linhas.clear(); }
    bool vazia() const { return m_linhas.isEmpty(); }
    // Sets a name's value (the first line of that name), or appends a line.
    void Values(const QString& nome, const QString& valor);
    // Appends a raw line "name=value" (a line without "=" has no value).
    void Add(const QString& linha);
    QString Value(const QString& nome) const;

    // The lines with a non-empty name, encoded and joined by "&".
    QByteArray AsURL() const;
    // Clears the list and reads an encoded query (one leading "?" dropped).
    // Each part between "&" is decoded on its own, so an encoded "%26" stays
    // inside its value.
    void setAsURL(const QByteArray& query);

private:
    QList<QPair<QString, QString>> m_linhas;
};

} // namespace platform::pix_toolkit
