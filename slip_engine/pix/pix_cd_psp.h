#pragma once
// The payment-service provider base as the PIX client component sees it: the
// receiver's PIX key (validated as it is set) and the mirrored link to the
// component. The request machinery (authentication, end points, HTTPS) builds
// on this class; the component itself never talks to a server.

#include "platform/pix_toolkit/pix_key.h"

#include <QObject>
#include <QString>

namespace slip {

class TPixCDLoc;

using platform::pix_toolkit::TPxPIXTipoChave;

class TPixCDPSP : public QObject {
    Q_OBJECT

public:
    explicit TPixCDPSP(QObject* AOwner = nullptr);
    ~TPixCDPSP() override;

    // The component this provider serves; mirrors TPixCDLoc::PSP, so setting
    // either side links both and unlinks the former partners.
    TPixCDLoc* PxPixCD() const { return m_pxPixCD; }
    void setPxPixCD(TPixCDLoc* componente);

    // The receiver's key. An unchanged value does nothing; a value of no known
    // key type raises EPxPixException "Chave Inválida: <value>" (logged through
    // the component when one is attached); else the key is stored trimmed and
    // `TipoChave` follows it.
    const QString& ChavePIX() const { return m_chavePix; }
    void setChavePIX(const QString& chave);
    TPxPIXTipoChave TipoChave() const { return m_tipoChave; }

private:
    friend class TPixCDLoc;
    // The component tells of its own end.
    void notificarRemocao(TPixCDLoc* componente);

    TPixCDLoc* m_pxPixCD = nullptr;
    QString m_chavePix;
    TPxPIXTipoChave m_tipoChave = TPxPIXTipoChave::tchNenhuma;
};

} // namespace slip
