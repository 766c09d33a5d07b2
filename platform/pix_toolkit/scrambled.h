#pragma once
// A secret kept scrambled in memory (a client secret, a PFX password): XORed
// with a random pad of its own, wiped when replaced or destroyed. It keeps a
// secret out of casual memory dumps and logs of whole objects; it is no
// protection against a reader of this process.

#include <QByteArray>
#include <QString>

namespace platform::pix_toolkit {

class TextoEmbaralhado {
public:
    TextoEmbaralhado() = default;
    explicit TextoEmbaralhado(const QByteArray& plano) { set(plano); }
    TextoEmbaralhado(const TextoEmbaralhado& o) { set(o.get()); }
    TextoEmbaralhado& operator=(const TextoEmbaralhado& o)
    {
        if (this != &o)
            set(o.get());
        return *this;
    }
    ~TextoEmbaralhado() { limpar(); }

    void set(const QByteArray& plano);
    QByteArray get() const;
    QString texto() const { return QString::fromUtf8(get()); }
    void setTexto(const QString& t) { set(t.toUtf8()); }
    bool vazio() const { return m_dados.isEmpty(); }
    void limpar();

private:
    QByteArray m_dados, m_pad;
};

// Overwrites the bytes in place (not optimised away).
void ApagarBytes(QByteArray& dados);

} // namespace platform::pix_toolkit
