#include "slip_engine/pix/pix_cd_psp.h"

#include "slip_engine/pix/pix_cd_loc.h"

namespace slip {

TPixCDPSP::TPixCDPSP(QObject* AOwner) : QObject(AOwner) {}

TPixCDPSP::~TPixCDPSP()
{
    if (m_pxPixCD) {
        TPixCDLoc* c = m_pxPixCD;
        m_pxPixCD = nullptr;
        c->notificarRemocao(this);
    }
}

void TPixCDPSP::setPxPixCD(TPixCDLoc* componente)
{
    if (componente == m_pxPixCD)
        return;
    TPixCDLoc* antigo = m_pxPixCD;
    m_pxPixCD = nullptr;
    if (antigo && antigo->PSP() == this)
        antigo->setPSP(nullptr);
    m_pxPixCD = componente;
    if (componente)
        componente->setPSP(this);
}

void TPixCDPSP::setChavePIX(const QString& chave)
{
    if (chave == m_chavePix)
        return;
    const TPxPIXTipoChave tipo = platform::pix_toolkit::DetectarTipoChave(chave);
    if (tipo == TPxPIXTipoChave::tchNenhuma) {
        const EPxPixException e(QStringLiteral("Chave Inválida: %1").arg(chave));
        if (m_pxPixCD)
            m_pxPixCD->Levantar(e);
        throw e;
    }
    m_chavePix = chave.trimmed();
    m_tipoChave = tipo;
}

void TPixCDPSP::notificarRemocao(TPixCDLoc* componente)
{
    if (componente == m_pxPixCD)
        m_pxPixCD = nullptr;
}

} // namespace slip
