#pragma once
// The PIX toolkit's error: a Portuguese text for the caller, kept as a QString
// and handed to std::exception as UTF-8.

#include <QString>

#include <stdexcept>

namespace platform::pix_toolkit {

class EPxPixException : public std::runtime_error {
public:
    explicit EPxPixException(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString& mensagem() const noexcept { return m_mensagem; }
    // The class name as the log line shows it ("EPxPixException: ...").
    virtual const char* nomeClasse() const noexcept { return "EPxPixException"; }

private:
    QString m_mensagem;
};

} // namespace platform::pix_toolkit
