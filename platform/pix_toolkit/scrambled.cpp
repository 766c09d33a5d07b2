/*
 * Holds a secret as two arrays of equal length, the XORed bytes and their pad, which set fills and
 * limpar wipes together.
 */
#include "platform/pix_toolkit/scrambled.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

namespace platform::pix_toolkit {

void ApagarBytes(QByteArray& dados)
{
    // The wipe must come before clear(), which lets go of the buffer.
    if (!dados.isEmpty())
        OPENSSL_cleanse(dados.data(), static_cast<size_t>(dados.size()));
    dados.clear();
}

void TextoEmbaralhado::limpar()
{
    ApagarBytes(m_dados);
    ApagarBytes(m_pad);
}

void TextoEmbaralhado::set(const QByteArray& plano)
{
    limpar();
    if (plano.isEmpty())
        return;
    m_pad.resize(plano.size());
    if (RAND_bytes(reinterpret_cast<unsigned char*>(m_pad.data()), static_cast<int>(m_pad.size())) != 1)
        m_pad.fill('\x5a');
    m_dados.resize(plano.size());
    for (qsizetype i = 0; i < plano.size(); ++i)
        m_dados[i] = static_cast<char>(plano[i] ^ m_pad[i]);
}

// The same XOR undoes itself: 0x41 ^ 0x0F = 0x4E, and 0x4E ^ 0x0F = 0x41. The result is plain text
// that the caller has to wipe.
QByteArray TextoEmbaralhado::get() const
{
    QByteArray out(m_dados.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < m_dados.size(); ++i)
        out[i] = static_cast<char>(m_dados[i] ^ m_pad[i]);
    return out;
}

} // namespace platform::pix_toolkit
