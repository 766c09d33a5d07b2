/*
 * Turns flat charge records into provider requests and the answers back into flat results. A
 * routine that talks to the server opens a Sessao, which runs ConfigurarPixCD, and stops early
 * when no provider was attached. It then fills the request object of an endpoint, sends it and
 * reads the answer or the problem from that same endpoint. MontarQrCodeLocationExistente needs no
 * session, since it builds the payload from stored data alone.
 */
#include "slip_engine/pix/qr_code.h"

#include "platform/pix_toolkit/brcode.h"
#include "platform/pix_toolkit/openssl_utils.h"
#include "slip_engine/core/currency.h"
#include "slip_engine/pix/pix_cd_loc.h"
#include "slip_engine/pix/pix_cd_psp_itau.h"
#include "slip_engine/pix/pix_settings.h"

namespace slip {

namespace {

using pt::TPxPIXStatusCobranca;

constexpr double kCodigoItau = 341;

// Amounts travel as whole ten-thousandths, the scale ConsultarPagamentoCobrancaImediata divides
// out again: 12.34 becomes 123400. Fine, interest and discount figures take the same scale whether
// they are values or percentages, so 2 percent is held as 20000.
std::int64_t decimos(double v)
{
    return Currency::fromDouble(v).raw();  // ties to even
}

// The debtor of a charge: a name asks for a CPF (11 digits or fewer) or a
// CNPJ (12 or more); no name sends no debtor.
pt::TPxPIXDevedor devedor(const TCobranca& cob)
{
    pt::TPxPIXDevedor d;
    const QString nome = cob.CompradorNome.trimmed();
    if (nome.isEmpty())
        return d;
    QString digitos;
    // Keeps digits only, so the length test below is not misled by punctuation: a CPF typed with
    // dots and a dash still counts 11.
    for (QChar c : cob.CompradorDocumento)
        if (c >= u'0' && c <= u'9')
            digitos += c;
    // The request is still being built here, so a named debtor without a document fails before the
    // charge is queried or created.
    if (digitos.isEmpty())
        throw pt::EPxPixException(QStringLiteral("Caso o Nome do Devedor seja Informado, é necessário informar CPF ou CNPJ"));
    d.nome = nome;
    if (digitos.size() <= 11)
        d.cpf = digitos;
    else
        d.cnpj = digitos;
    return d;
}

// The result of a created charge: its payload, or one built from its
// location when the server sent none.
TDadosQrCode deCobranca(TPixCDLoc& client, const pt::TPxPIXCobCompleta& c, const QString& txid)
{
    TDadosQrCode r;
    r.QrCode = c.pixCopiaECola.trimmed();
    if (r.QrCode.isEmpty())
        r.QrCode = client.GerarQRCodeDinamico(c.loc.location);
    r.idLocation = QString::number(c.loc.id);
    r.Location = c.loc.location;
    // The txid is the one the caller sent, not one read from the answer.
    r.IdTX = txid;
    return r;
}

// The client and its provider for one routine; freed together.
struct Sessao {
    TPixCDLoc client;
    TPixCDPSPItau psp;
    // Must stay after client and psp: members are initialised in declaration order, and this
    // initialiser hands both to ConfigurarPixCD.
    bool configurado;
    explicit Sessao(const TConfiguracaoPix& cfg) : configurado(ConfigurarPixCD(client, psp, cfg)) {}
    // Members are destroyed in reverse order, psp before client. Detaching here, while both still
    // exist, keeps client from being left with a pointer to a destroyed provider.
    ~Sessao() { client.setPSP(nullptr); }
};

} // namespace

QString NovoTxId()
{
    QString g = pt::NovoGuid();
    g.remove(u'-').remove(u'{').remove(u'}');
    return g;
}

void RegistrarLogPixEstacao(const QString& linha)
{
    // Uses a client of its own with nothing but the log settings, so a line can be written when no
    // session is open. An empty path returns before that client is created.
    const ConfiguracaoPixEstacao e = configuracaoPixEstacao();
    if (e.arquivoLog.isEmpty())
        return;
    TPixCDLoc log;
    log.setArqLOG(e.arquivoLog);
    log.setNivelLog(static_cast<std::uint8_t>(e.nivelLog));
    log.RegistrarLog(linha, 1);
}

bool ConfigurarPixCD(TPixCDLoc& client, TPixCDPSPItau& psp, const TConfiguracaoPix& cfg)
{
    const ConfiguracaoPixEstacao e = configuracaoPixEstacao();
    client.setArqLOG(e.arquivoLog);
    client.setNivelLog(static_cast<std::uint8_t>(e.nivelLog));
    client.Recebedor().setNome(cfg.RecebedorNome);
    client.Recebedor().setCEP(cfg.RecebedorCEP);
    client.Recebedor().setCidade(cfg.RecebedorCidade);
    client.Recebedor().setUF(cfg.RecebedorUF);
    bool anexado = false;
    // The code arrives as a double, but whole numbers of this size are held exactly, so plain
    // equality is enough. For another bank the receiver, log, environment and time-out are still
    // set up.
    if (cfg.CodigoBanco == kCodigoItau) {
        client.setPSP(&psp);
        psp.setChavePIX(cfg.ChavePIX);
        psp.setClientID(cfg.ClientID);
        psp.setClientSecret(cfg.ClientSecret);
        psp.setArquivoChavePrivada(cfg.ArqChavePrivada);
        psp.setArquivoCertificado(cfg.ArqCertificado);
        // An empty setting leaves the provider's own value untouched.
        if (!e.arquivoAutoridades.isEmpty())
            psp.setArquivoAutoridades(e.arquivoAutoridades);
        anexado = true;
    }
    // Checked before the cast, because the record's plain int can hold values outside the three
    // known environments.
    if (cfg.Ambiente < 0 || cfg.Ambiente > 2)
        client.Levantar(pt::EPxPixException(QStringLiteral("Ambiente PIX inválido: %1").arg(cfg.Ambiente)));
    client.setAmbiente(static_cast<TPxPixCDAmbienteLoc>(cfg.Ambiente));
    client.setTimeOut(cfg.TimeOut);
    return anexado;
}

bool CancelarCobrancaVencimentoPix(const TConfiguracaoPix& cfg, const TCobranca& cob)
{
    // Without a stored txid there is nothing to remove, which counts as success and opens no
    // session.
    if (cob.QR_TXID.isEmpty())
        return true;
    Sessao s(cfg);
    if (!s.configurado)
        return false;
    auto& ep = s.psp.epCobV();
    // The revision is cleared and then given only the removed status, so values left from earlier
    // use of the endpoint do not go along. GerarCobrancaPix logs a false answer, whether it comes
    // from a missing provider or from this call.
    ep.CobVRevisada.Clear();
    ep.CobVRevisada.status = TPxPIXStatusCobranca::stcREMOVIDA_PELO_USUARIO_RECEBEDOR;
    return ep.RevisarCobranca(cob.QR_TXID);
}

TDadosQrCode CriarCobrancaVencimentoPix(const TConfiguracaoPix& cfg, const TCobranca& cob)
{
    Sessao s(cfg);
    if (!s.configurado)
        return {};
    auto& ep = s.psp.epCobV();
    pt::TPxPIXCobVSolicitada& q = ep.CobVSolicitada;
    q.Clear();
    q.chave = s.psp.ChavePIX();
    q.dataDeVencimento = cob.Vencimento.date();
    q.validadeAposVencimento = cob.DiasPagarAposVenc;
    q.devedor = devedor(cob);
    q.valor.original = decimos(cob.ValorOriginal);
    q.valor.multa = {cob.MultaModaliade, decimos(cob.MultaValorPerc)};
    q.valor.juros = {cob.JurosModaliade, decimos(cob.JurosValorPerc)};
    q.valor.desconto.modalidade = static_cast<pt::TPxPIXDescontoModalidade>(cob.DescontoModaliade);
    // These two modes take a list of dated discounts, filled here with one entry that ends at the
    // due date; other modes take a single figure. A discount of 5 is 50000 either way, but it goes
    // into descontosDataFixa for pdmPercentual and into valorPerc otherwise.
    if (q.valor.desconto.modalidade == pt::TPxPIXDescontoModalidade::pdmValorFixo ||
        q.valor.desconto.modalidade == pt::TPxPIXDescontoModalidade::pdmPercentual)
        q.valor.desconto.descontosDataFixa.append({cob.Vencimento.date(), decimos(cob.DescontoValorPerc)});
    else
        q.valor.desconto.valorPerc = decimos(cob.DescontoValorPerc);
    const QString txid = NovoTxId();
    // On a refusal only Problema is filled, so the generated txid is not passed on for a charge
    // that was not created.
    if (!ep.CriarCobranca(txid)) {
        TDadosQrCode r;
        r.Problema = ep.Problema.Mensagem();
        return r;
    }
    return deCobranca(s.client, ep.CobVGerada, txid);
}

TDadosQrCode ReaproveitarCobrancaImediataPix(TPixCDLoc& client, const TCobranca& cob)
{
    TDadosQrCode r;
    if (cob.QR_TXID.isEmpty() || cob.QR_LOCATION.isEmpty())
        return r;
    r.idLocation = cob.QR_IDLOCATION;
    r.Location = cob.QR_LOCATION;
    r.IdTX = cob.QR_TXID;
    try {
        r.QrCode = client.GerarQRCodeDinamico(cob.QR_LOCATION, cob.QR_TXID);
    } catch (const pt::EPxPixException&) {
        // The location and txid stay filled, but the empty QrCode tells CriarCobrancaImediataPix
        // that the reuse failed and a new charge is needed.
        r.QrCode.clear();
    }
    return r;
}

TDadosQrCode CriarCobrancaImediataPix(const TConfiguracaoPix& cfg, const TCobranca& cob)
{
    Sessao s(cfg);
    if (!s.configurado)
        return {};
    auto& ep = s.psp.epCob();
    pt::TPxPIXCobSolicitada& q = ep.CobSolicitada;
    q.Clear();
    q.chave = s.psp.ChavePIX();
    q.expiracao = cob.TempoExpiracao;
    q.solicitacaoPagador.clear();
    q.devedor = devedor(cob);
    q.valor.original = decimos(cob.ValorOriginal);
    q.valor.modalidadeAlteracao = cob.AlterarValor;

    TDadosQrCode r;
    // A stored charge is reused only while the query succeeds and reports it active. A concluded
    // or removed charge, a failed query or a record without a location leads to a new charge under
    // a new txid.
    if (!cob.QR_TXID.isEmpty() && ep.ConsultarCobrancaImediata(cob.QR_TXID, 0) &&
        ep.CobCompleta.status == TPxPIXStatusCobranca::stcATIVA)
        r = ReaproveitarCobrancaImediataPix(s.client, cob);
    if (!r.QrCode.isEmpty())
        return r;
    // The query above leaves the request as built.
    const QString txid = NovoTxId();
    if (!ep.CriarCobrancaImediata(txid)) {
        // A separate result, because r may still carry the old charge's location and txid after a
        // reuse that gave no payload.
        TDadosQrCode falha;
        falha.Problema = ep.Problema.Mensagem();
        return falha;
    }
    return deCobranca(s.client, ep.CobGerada, txid);
}

bool ConsultarPagamentoCobrancaImediata(const TConfiguracaoPix& cfg, const TCobranca& cob, TDadosPagamento& pagamento,
                                        pt::TPxPIXCobCompleta& cobCompleta)
{
    pagamento = TDadosPagamento();
    // With no txid the answer is true, the payment is reset and cobCompleta is left as the caller
    // passed it.
    if (cob.QR_TXID.isEmpty())
        return true;
    Sessao s(cfg);
    bool ok = false;
    if (s.configurado) {
        auto& ep = s.psp.epCob();
        ok = ep.ConsultarCobrancaImediata(cob.QR_TXID, 0);
        // Status and JSON are copied whatever the query answered, so ok must be read along with
        // them.
        const pt::TPxPIXCobCompleta& c = ep.CobCompleta;
        pagamento.Status = c.status;
        pagamento.Retorno = c.AsJSON();
        // Payment data is filled only for a concluded charge that lists a payment, and comes from
        // the first one: a valor of 123400 gives 12.34. Otherwise the amount stays 0 and the
        // identifier empty.
        if (c.status == TPxPIXStatusCobranca::stcCONCLUIDA && !c.pix.isEmpty()) {
            pagamento.Valor = static_cast<double>(c.pix.first().valor) / 10000.0;
            pagamento.endToEndId = c.pix.first().endToEndId;
            const QDateTime h = c.pix.first().horario;
            pagamento.DataHora = h.isValid() ? DateTime::fromQDateTime(h.toLocalTime()) : DateTime();
        }
        cobCompleta = c;
    }
    return ok;
}

TDadosQrCode CriarLocationPix(const TConfiguracaoPix& cfg, const TCobranca&)
{
    Sessao s(cfg);
    if (!s.configurado)
        return {};
    auto& ep = s.psp.epLoc();
    ep.LocSolicitada.Clear();
    if (!ep.CriarLocation(NovoTxId())) {
        TDadosQrCode r;
        r.Problema = ep.Problema.Mensagem();
        return r;
    }
    TDadosQrCode r;
    r.QrCode = ep.CopiaECola.trimmed();
    if (r.QrCode.isEmpty())
        r.QrCode = s.client.GerarQRCodeDinamico(ep.LocCompleta.location);
    r.idLocation = QString::number(ep.LocCompleta.id);
    r.Location = ep.LocCompleta.location;
    // Unlike deCobranca, this reports the txid held in the endpoint's answer, not the one
    // generated for the request.
    r.IdTX = ep.LocCompleta.txId;
    return r;
}

TDadosQrCode ConsultarLocationPix(const TConfiguracaoPix& cfg, const TCobranca& cob)
{
    Sessao s(cfg);
    if (!s.configurado)
        return {};
    auto& ep = s.psp.epLoc();
    ep.LocSolicitada.Clear();
    // The id goes out as stored text; consultarLocalizacao has already checked that it is a
    // positive number.
    if (!ep.ConsultarLocation(cob.QR_IDLOCATION)) {
        TDadosQrCode r;
        r.Problema = ep.Problema.Mensagem();
        return r;
    }
    TDadosQrCode r;
    r.QrCode = s.client.GerarQRCodeDinamico(ep.LocCompleta.location);
    r.idLocation = QString::number(ep.LocCompleta.id);
    r.Location = ep.LocCompleta.location;
    r.IdTX = ep.LocCompleta.txId;
    return r;
}

TDadosQrCode MontarQrCodeLocationExistente(const TConfiguracaoPix& cfg, const TCobranca& cob)
{
    TDadosQrCode r;
    if (cob.QR_IDLOCATION.isEmpty() || cob.QR_LOCATION.isEmpty())
        return r;
    r.idLocation = cob.QR_IDLOCATION;
    r.Location = cob.QR_LOCATION;
    r.IdTX = cob.QR_TXID;
    // The receiver's texts as the client's receiver keeps them (cut and
    // folded to what the code allows).
    TPxPixRecebedor rec;
    rec.setNome(cfg.RecebedorNome);
    rec.setCidade(cfg.RecebedorCidade);
    rec.setCEP(cfg.RecebedorCEP);
    pt::TPxPIXQRCodeDinamico qr;
    qr.setMerchantName(rec.Nome());
    qr.setMerchantCity(rec.Cidade());
    qr.setPostalCode(rec.CEP());
    qr.setURL(cob.QR_LOCATION);
    if (!cob.QR_TXID.isEmpty())
        qr.setTxId(cob.QR_TXID);
    r.QrCode = qr.QRCode();
    return r;
}

} // namespace slip
