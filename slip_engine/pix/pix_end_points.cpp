/*
 * Turns each charge or location operation into one HTTP request and its JSON answer into an
 * object. The caller fills a requested object first; the operation serializes it if it has a body,
 * passes it to requisitar and parses the answer only when the expected status came back. All end
 * points of a provider write to that provider's single request state, so their operations must not
 * overlap. Answer objects are emptied along the way, so that a failed call does not leave an
 * earlier result looking current.
 */
#include "slip_engine/pix/pix_end_points.h"

#include "slip_engine/pix/pix_cd_loc.h"
#include "slip_engine/pix/pix_cd_psp.h"

namespace slip {

// Thrown directly, as there is no provider whose Levantar could log it. The pointer is kept but
// not owned, so the provider must outlive the end point.
TPxPixEndPoint::TPxPixEndPoint(TPixCDPSP* psp, QString endPoint) : m_psp(psp), m_endPoint(std::move(endPoint))
{
    if (!psp)
        throw pt::EPxPixException(QStringLiteral("Componente PxPSP não atribuido"));
}

// Parameters and body are added after PrepararHTTP, on top of the state it leaves. The status must
// match exactly: with `esperado` 201, an answer of 200 is handled as an error and gives false.
bool TPxPixEndPoint::requisitar(const QString& metodo, const QString& parametro, const QByteArray* corpo, int esperado,
                                QByteArray& resposta, const QString& consulta, const QString& valorConsulta)
{
    m_psp->PrepararHTTP();
    if (!parametro.isEmpty())
        m_psp->ParametrosCaminho().append(parametro);
    // An empty name drops the value too, so a caller may pass a value unconditionally and switch
    // it off through the name.
    if (!consulta.isEmpty())
        m_psp->ParametrosConsulta().Values(consulta, valorConsulta);
    if (corpo) {
        // A copy, because PrepararCorpo may rewrite the body and the caller's bytes are const.
        QByteArray b = *corpo;
        m_psp->PrepararCorpo(metodo, m_endPoint, b);
        m_psp->Http().corpo = b;
        m_psp->Http().tipoConteudo = "application/json";
    }
    // Cleared before sending, so that after a success no problem of an earlier request remains.
    Problema.Clear();
    int codigo = 0;
    const bool ok = m_psp->AcessarEndPoint(metodo, m_endPoint, codigo, resposta);
    if (ok && codigo == esperado)
        return true;
    m_psp->TratarRetornoComErro(codigo, resposta, Problema);
    return false;
}

// ---------------------------------------------------------------- /loc

TPxPixEndPointLoc::TPxPixEndPointLoc(TPixCDPSP* psp) : TPxPixEndPoint(psp, QStringLiteral("/loc")) {}

void TPxPixEndPointLoc::Clear()
{
    TPxPixEndPoint::Clear();
    LocSolicitada.Clear();
    LocCompleta.Clear();
    CopiaECola.clear();
}

bool TPxPixEndPointLoc::CriarLocation(const QString& TxId)
{
    m_psp->Log(2, QStringLiteral("CriarLocation( ") + TxId + QStringLiteral(" )"));
    QByteArray corpo = pt::JsonCompacto(LocSolicitada.toJson()).trimmed();
    // Detects a request with no fields by removing the braces: "{}" leaves nothing and gets the
    // default body, while {"a":{}} leaves "a": and is sent as it is.
    QByteArray semChaves = corpo;
    semChaves.replace('{', QByteArray()).replace('}', QByteArray());
    if (semChaves.trimmed().isEmpty())
        corpo = "{\"tipoCob\" : \"cob\"}";
    QByteArray resposta;
    const bool ok = requisitar(QStringLiteral("POST"), {}, &corpo, 201, resposta);
    // Emptied even when the request failed, so the previous location and payload are not mistaken
    // for the new one.
    LocCompleta.Clear();
    CopiaECola.clear();
    if (!ok)
        return false;
    LocCompleta.fromJson(pt::LerObjetoJson(resposta));
    TPixCDLoc* c = m_psp->PxPixCD();
    // The payload can be built only with an attached component, a location and the receiver's name
    // and city; otherwise CopiaECola stays empty and the call still succeeds.
    if (CopiaECola.isEmpty() && c && !LocCompleta.location.isEmpty() && !c->Recebedor().Nome().isEmpty() &&
        !c->Recebedor().Cidade().isEmpty()) {
        try {
            CopiaECola = c->GerarQRCodeDinamico(LocCompleta.location);
        } catch (const pt::EPxPixException&) {
            // The location already exists on the server by now, so a payload that cannot be
            // generated does not turn the creation into a failure.
            CopiaECola.clear();
        }
    }
    return true;
}

bool TPxPixEndPointLoc::ConsultarLocation(const QString& idLocation)
{
    if (idLocation.isEmpty())
        return false;
    m_psp->Log(2, QStringLiteral("ConsultarLocation( ") + idLocation + QStringLiteral(" )"));
    // Empties LocSolicitada as well, so a caller has to fill it again before the next
    // CriarLocation.
    Clear();
    QByteArray resposta;
    if (!requisitar(QStringLiteral("GET"), idLocation, nullptr, 200, resposta))
        return false;
    LocCompleta.fromJson(pt::LerObjetoJson(resposta));
    return true;
}

// ---------------------------------------------------------------- /cob

TPxPixEndPointCob::TPxPixEndPointCob(TPixCDPSP* psp) : TPxPixEndPoint(psp, QStringLiteral("/cob")) {}

void TPxPixEndPointCob::Clear()
{
    TPxPixEndPoint::Clear();
    CobSolicitada.Clear();
    CobGerada.Clear();
    CobCompleta.Clear();
}

bool TPxPixEndPointCob::CriarCobrancaImediata(const QString& TxId)
{
    m_psp->Log(2, QStringLiteral("CriarCobrancaImediata( ") + TxId + QStringLiteral(" )"));
    CobGerada.Clear();
    // No request is made for a blank id, so the problem that requisitar would have filled in is
    // written here.
    if (TxId.trimmed().isEmpty()) {
        Problema.Clear();
        Problema.title = QStringLiteral("txid não informado");
        return false;
    }
    const QByteArray corpo = pt::JsonCompacto(CobSolicitada.toJson());
    QByteArray resposta;
    if (!requisitar(QStringLiteral("PUT"), TxId.trimmed(), &corpo, 201, resposta))
        return false;
    CobGerada.fromJson(pt::LerObjetoJson(resposta));
    return true;
}

bool TPxPixEndPointCob::ConsultarCobrancaImediata(const QString& TxId, int Revisao)
{
    m_psp->Log(2, QStringLiteral("ConsultarCobrancaImediata( ") + TxId + QStringLiteral(", ") +
                      QString::number(Revisao) + QStringLiteral(" )"));
    CobCompleta.Clear();
    if (TxId.trimmed().isEmpty())
        return false;
    QByteArray resposta;
    // A revision of 2 asks for "revisao=2"; with 0 or less the name is empty and requisitar leaves
    // the parameter out.
    if (!requisitar(QStringLiteral("GET"), TxId.trimmed(), nullptr, 200, resposta,
                    Revisao > 0 ? QStringLiteral("revisao") : QString(), QString::number(Revisao)))
        return false;
    CobCompleta.fromJson(pt::LerObjetoJson(resposta));
    return true;
}

// ---------------------------------------------------------------- /cobv

TPxPixEndPointCobV::TPxPixEndPointCobV(TPixCDPSP* psp) : TPxPixEndPoint(psp, QStringLiteral("/cobv")) {}

// Also discards both request objects; the operations below empty only CobVGerada, so a request can
// be sent again without refilling it.
void TPxPixEndPointCobV::Clear()
{
    TPxPixEndPoint::Clear();
    CobVSolicitada.Clear();
    CobVRevisada.Clear();
    CobVGerada.Clear();
}

// The id is part of the path and is chosen by the caller, hence PUT and the check for a blank one
// before anything is sent.
bool TPxPixEndPointCobV::CriarCobranca(const QString& TxId)
{
    m_psp->Log(2, QStringLiteral("CriarCobranca( ") + TxId + QStringLiteral(" )"));
    CobVGerada.Clear();
    if (TxId.trimmed().isEmpty()) {
        Problema.Clear();
        Problema.title = QStringLiteral("txid não informado");
        return false;
    }
    const QByteArray corpo = pt::JsonCompacto(CobVSolicitada.toJson());
    QByteArray resposta;
    if (!requisitar(QStringLiteral("PUT"), TxId.trimmed(), &corpo, 201, resposta))
        return false;
    CobVGerada.fromJson(pt::LerObjetoJson(resposta));
    return true;
}

// Sends CobVRevisada, not CobVSolicitada, and expects 200 because the charge exists already. The
// answer replaces whatever CobVGerada held from a creation or a query.
bool TPxPixEndPointCobV::RevisarCobranca(const QString& TxId)
{
    m_psp->Log(2, QStringLiteral("RevisarCobranca( ") + TxId + QStringLiteral(" )"));
    CobVGerada.Clear();
    if (TxId.trimmed().isEmpty())
        return false;
    const QByteArray corpo = pt::JsonCompacto(CobVRevisada.toJson());
    QByteArray resposta;
    if (!requisitar(QStringLiteral("PATCH"), TxId.trimmed(), &corpo, 200, resposta))
        return false;
    CobVGerada.fromJson(pt::LerObjetoJson(resposta));
    return true;
}

// Shares CobVGerada with creation and revision, so copy an earlier answer first if it is still
// needed.
bool TPxPixEndPointCobV::ConsultarCobranca(const QString& TxId)
{
    m_psp->Log(2, QStringLiteral("ConsultarCobranca( ") + TxId + QStringLiteral(" )"));
    CobVGerada.Clear();
    if (TxId.trimmed().isEmpty())
        return false;
    QByteArray resposta;
    if (!requisitar(QStringLiteral("GET"), TxId.trimmed(), nullptr, 200, resposta))
        return false;
    CobVGerada.fromJson(pt::LerObjetoJson(resposta));
    return true;
}

} // namespace slip
