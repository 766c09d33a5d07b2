#pragma once
// The end points of a payment-service provider: payload locations (/loc),
// immediate charges (/cob) and charges with a due date (/cobv). Each
// operation answers whether the server did what was asked; a refusal is no
// exception: its description is in `Problema` (from the server's problem
// answer, or from the HTTP status and the transport's error).

#include "platform/pix_toolkit/pix_schemas.h"

#include <QString>

namespace slip {

namespace pt = platform::pix_toolkit;

class TPixCDPSP;

class TPxPixEndPoint {
public:
    TPxPixEndPoint(TPixCDPSP* psp, QString endPoint);
    virtual ~TPxPixEndPoint() = default;
    TPxPixEndPoint(const TPxPixEndPoint&) = delete;
    TPxPixEndPoint& operator=(const TPxPixEndPoint&) = delete;

    TPixCDPSP* PSP() const { return m_psp; }
    const QString& EndPoint() const { return m_endPoint; }
    pt::TPxPIXProblema Problema;

    virtual void Clear() { Problema.Clear(); }

protected:
    // One request: prepares the provider (authentication included), puts the
    // path parameter and the JSON body, sends, and answers whether the code
    // was `esperado`; on any other outcome `Problema` is filled.
    bool requisitar(const QString& metodo, const QString& parametro, const QByteArray* corpo, int esperado,
                    QByteArray& resposta, const QString& consulta = {}, const QString& valorConsulta = {});

    TPixCDPSP* m_psp;
    QString m_endPoint;
};

class TPxPixEndPointLoc : public TPxPixEndPoint {
public:
    explicit TPxPixEndPointLoc(TPixCDPSP* psp);

    pt::TPxPIXLocationCobSolicitada LocSolicitada;
    pt::TPxPIXLocationCompleta LocCompleta;
    // The dynamic payload of the location created last (when the receiver
    // has a name and a city).
    QString CopiaECola;

    void Clear() override;
    // POST /loc; true on 201. An empty requested location sends
    // {"tipoCob" : "cob"}. `TxId` only goes into the log.
    bool CriarLocation(const QString& TxId = {});
    // GET /loc/{id}; true on 200. An empty id answers false at once.
    bool ConsultarLocation(const QString& idLocation);
};

class TPxPixEndPointCob : public TPxPixEndPoint {
public:
    explicit TPxPixEndPointCob(TPixCDPSP* psp);

    pt::TPxPIXCobSolicitada CobSolicitada;
    pt::TPxPIXCobGerada CobGerada;
    pt::TPxPIXCobCompleta CobCompleta;

    void Clear() override;
    // PUT /cob/{txid}; true on 201 (the answer in CobGerada).
    bool CriarCobrancaImediata(const QString& TxId);
    // GET /cob/{txid} (with ?revisao=n when n > 0); true on 200 (CobCompleta).
    bool ConsultarCobrancaImediata(const QString& TxId, int Revisao = 0);
};

class TPxPixEndPointCobV : public TPxPixEndPoint {
public:
    explicit TPxPixEndPointCobV(TPixCDPSP* psp);

    pt::TPxPIXCobVSolicitada CobVSolicitada;
    pt::TPxPIXCobVRevisada CobVRevisada;
    pt::TPxPIXCobVGerada CobVGerada;

    void Clear() override;
    // PUT /cobv/{txid}; true on 201 (CobVGerada).
    bool CriarCobranca(const QString& TxId);
    // PATCH /cobv/{txid} with CobVRevisada; true on 200 (CobVGerada).
    bool RevisarCobranca(const QString& TxId);
    // GET /cobv/{txid}; true on 200 (CobVGerada).
    bool ConsultarCobranca(const QString& TxId);
};

} // namespace slip
