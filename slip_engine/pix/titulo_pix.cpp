/*
 * Connects a title to the PIX routines: its EmissaoQrCode is copied into a configuration and a
 * charge record, a routine runs, and the result lands in QRCodePix. EmissaoQrCode.TXID is both
 * input and state that the operations clear on the way, so the order of copying and clearing it
 * matters. When Gerar is not 1 nothing is requested; the three generating operations then reset
 * QRCodePix, while the two queries leave it alone.
 */
#include "slip_engine/pix/titulo_pix.h"

#include "slip_engine/pix/qr_code.h"

namespace slip {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& v) { return v.toStdString(); }

TConfiguracaoPix configuracao(const TEmissaoQrCode& e)
{
    TConfiguracaoPix c;
    c.ChavePIX = q(e.ChavePIX);
    c.RecebedorNome = q(e.RecebedorNome);
    c.RecebedorCEP = q(e.RecebedorCEP);
    c.RecebedorCidade = q(e.RecebedorCidade);
    c.RecebedorUF = q(e.RecebedorUF);
    c.Ambiente = e.Ambiente;
    c.TimeOut = e.TimeOut;
    c.CodigoBanco = e.CodigoBanco;
    c.ClientID = q(e.ClientID);
    c.ClientSecret = q(e.ClientSecret);
    c.ArqChavePrivada = q(e.ArqChavePrivada);
    c.ArqCertificado = q(e.ArqCertificado);
    return c;
}

// `completa`: every operation but the due-date charge also carries the
// immediate charge's fields and the stored location.
TCobranca cobranca(const TEmissaoQrCode& e, bool completa)
{
    TCobranca c;
    c.CompradorDocumento = q(e.CompradorDocumento);
    c.CompradorNome = q(e.CompradorNome);
    c.Vencimento = e.Vencimento;
    c.DiasPagarAposVenc = e.DiasPagarAposVenc;
    c.ValorOriginal = e.ValorOriginal;
    c.MultaModaliade = e.MultaModaliade;
    c.MultaValorPerc = e.MultaValorPerc;
    c.JurosModaliade = e.JurosModaliade;
    c.JurosValorPerc = e.JurosValorPerc;
    c.DescontoModaliade = e.DescontoModaliade;
    c.DescontoValorPerc = e.DescontoValorPerc;
    c.QR_TXID = q(e.TXID);
    if (completa) {
        c.TempoExpiracao = e.TempoExpiracao;
        c.AlterarValor = e.AlterarValor;
        c.QR_IDLOCATION = q(e.idLocation);
        c.QR_LOCATION = q(e.Location);
    }
    return c;
}

// Overwrites all four fields even when the result is empty, so a refusal also wipes the payload
// and location of an earlier charge.
void gravar(TQrCodePIX& destino, const TDadosQrCode& r)
{
    destino.QrCode = s(r.QrCode);
    destino.idLocation = s(r.idLocation);
    destino.Location = s(r.Location);
    destino.IdTX = s(r.IdTX);
}

void informar(QString* problema, const TDadosQrCode& r)
{
    if (problema)
        *problema = r.Problema;
}

} // namespace

TQrCodePIX& GerarCobrancaPix(TblTitulo& t, QString* problema)
{
    if (problema)
        problema->clear();
    if (t.EmissaoQrCode.Gerar != 1) {
        // A title that asks for no code must not keep an old one, since the slip paints whatever
        // QrCode holds.
        t.QRCodePix = TQrCodePIX();
        return t.QRCodePix;
    }
    const TConfiguracaoPix cfg = configuracao(t.EmissaoQrCode);
    if (!t.EmissaoQrCode.TXID.empty()) {
        // The earlier charge is removed first; a removal that fails does not
        // stop the new charge, but it is noted: two live charges for one
        // title can both be paid.
        bool removida = false;
        try {
            removida = CancelarCobrancaVencimentoPix(cfg, cobranca(t.EmissaoQrCode, false));
        } catch (const std::exception& e) {
            RegistrarLogPixEstacao(QStringLiteral("GerarCobrancaPix: falha ao remover a cobrança %1: %2")
                                       .arg(q(t.EmissaoQrCode.TXID), QString::fromUtf8(e.what())));
        }
        // An exception leaves two log lines, its cause above and this one; a plain false answer
        // leaves only this one.
        if (!removida)
            RegistrarLogPixEstacao(QStringLiteral("GerarCobrancaPix: a cobrança anterior %1 não foi removida")
                                       .arg(q(t.EmissaoQrCode.TXID)));
    }
    // Cleared only after the removal, which needs the old txid. From here the title no longer
    // names the earlier charge, even if the creation below throws.
    t.EmissaoQrCode.TXID.clear();
    const TDadosQrCode r = CriarCobrancaVencimentoPix(cfg, cobranca(t.EmissaoQrCode, false));
    gravar(t.QRCodePix, r);
    informar(problema, r);
    return t.QRCodePix;
}

TQrCodePIX& GerarCobrancaImediataPix(TblTitulo& t, QString* problema)
{
    if (problema)
        problema->clear();
    if (t.EmissaoQrCode.Gerar != 1) {
        t.QRCodePix = TQrCodePIX();
        return t.QRCodePix;
    }
    const TConfiguracaoPix cfg = configuracao(t.EmissaoQrCode);
    const TCobranca cob = cobranca(t.EmissaoQrCode, true);  // keeps the earlier txid for the reuse
    // Emptied before the request, so an exception leaves no old payload to be painted. The other
    // fields of QRCodePix keep their values until gravar runs.
    t.QRCodePix.QrCode.clear();
    t.EmissaoQrCode.TXID.clear();
    const TDadosQrCode r = CriarCobrancaImediataPix(cfg, cob);
    gravar(t.QRCodePix, r);
    informar(problema, r);
    return t.QRCodePix;
}

TQrCodePIX& GerarLocationPix(TblTitulo& t, QString* problema)
{
    if (problema)
        problema->clear();
    if (t.EmissaoQrCode.Gerar != 1) {
        t.QRCodePix = TQrCodePIX();
        return t.QRCodePix;
    }
    const TConfiguracaoPix cfg = configuracao(t.EmissaoQrCode);
    const TCobranca cob = cobranca(t.EmissaoQrCode, true);
    // Keeps the stored txid as a fallback for the existing-location branch; in the other branch
    // gravar replaces it.
    t.QRCodePix.IdTX = t.EmissaoQrCode.TXID;
    // A blank id means there is no location yet, so one is requested from the server. With an id,
    // the payload is rebuilt from the stored location without any request.
    if (QString::fromStdString(t.EmissaoQrCode.idLocation).trimmed().isEmpty()) {
        t.EmissaoQrCode.TXID.clear();
        const TDadosQrCode r = CriarLocationPix(cfg, cob);
        gravar(t.QRCodePix, r);
        informar(problema, r);
    } else {
        const TDadosQrCode r = MontarQrCodeLocationExistente(cfg, cob);
        // Copied field by field because gravar would also overwrite the txid kept above with an
        // empty one. When the stored location is empty these three become empty and the txid
        // survives.
        t.QRCodePix.QrCode = s(r.QrCode);
        t.QRCodePix.idLocation = s(r.idLocation);
        t.QRCodePix.Location = s(r.Location);
        if (!r.IdTX.trimmed().isEmpty())
            t.QRCodePix.IdTX = s(r.IdTX);
    }
    return t.QRCodePix;
}

namespace {

// Steps 1 and 2 of the location query; false when the stored id is no
// positive number (nothing is asked then).
bool consultarLocalizacao(TblTitulo& t)
{
    t.QRCodePix.QrCode.clear();
    bool ok = false;
    const qlonglong id = QString::fromStdString(t.EmissaoQrCode.idLocation).trimmed().toLongLong(&ok);
    // "12" with spaces around it passes as 12; an empty text, "abc", "0" and "-3" do not. By then
    // the payload is already cleared, but the other fields of QRCodePix stay as they were.
    if (!ok || id <= 0)
        return false;
    const TConfiguracaoPix cfg = configuracao(t.EmissaoQrCode);
    const TCobranca cob = cobranca(t.EmissaoQrCode, true);
    // Safe to clear only now that cob holds its own copy.
    t.EmissaoQrCode.TXID.clear();
    gravar(t.QRCodePix, ConsultarLocationPix(cfg, cob));
    // True says that the id was usable, not that the server found the location: a refusal also
    // ends here, with QRCodePix emptied.
    return true;
}

} // namespace

TQrCodePIX& ConsultarLocation(TblTitulo& t)
{
    if (t.EmissaoQrCode.Gerar != 1)
        return t.QRCodePix;
    try {
        // The answer is not needed: a bad id and a refusal both show as an empty QrCode.
        consultarLocalizacao(t);
    } catch (const std::exception& e) {
        RegistrarLogPixEstacao(QStringLiteral("ConsultarLocation: %1").arg(QString::fromUtf8(e.what())));
    }
    return t.QRCodePix;
}

std::unique_ptr<TConsultaImediata> ConsultarCobrancaImediataTXId(TblTitulo& t)
{
    auto r = std::make_unique<TConsultaImediata>();
    if (t.EmissaoQrCode.Gerar != 1)
        return r;
    // An exception in any step keeps what was filled before it, so the caller gets an object that
    // may be partly empty, not a null pointer.
    try {
        const bool lida = consultarLocalizacao(t);
        r->QrCodePIX = t.QRCodePix;
        // After an unusable id, QRCodePix.IdTX may still hold an earlier txid. It is not reported
        // as a query result here, yet the payment query below still runs with it.
        r->ConsultaJson = lida ? t.QRCodePix.IdTX : std::string();
        if (!t.QRCodePix.IdTX.empty()) {
            // Restores the txid that consultarLocalizacao cleared, now with the value of the
            // location just read.
            t.EmissaoQrCode.TXID = t.QRCodePix.IdTX;
            TCobranca cob = cobranca(t.EmissaoQrCode, true);
            cob.QR_TXID = q(t.QRCodePix.IdTX);
            TDadosPagamento pagamento;
            ConsultarPagamentoCobrancaImediata(configuracao(t.EmissaoQrCode), cob, pagamento, r->CobCompleta);
            r->RetornoJson = r->CobCompleta.AsJSON().toStdString();
            r->DadosPagamento.endToEndId = s(pagamento.endToEndId);
            r->DadosPagamento.Valor = pagamento.Valor;
            r->DadosPagamento.DataHora = pagamento.DataHora;
            r->DadosPagamento.Status = pagamento.Status;
            r->DadosPagamento.Retorno = pagamento.Retorno.toStdString();
        }
    } catch (const std::exception& e) {
        RegistrarLogPixEstacao(QStringLiteral("ConsultarCobrancaImediataTXId: %1").arg(QString::fromUtf8(e.what())));
    }
    return r;
}

} // namespace slip
