#pragma once
// The PIX charge routines behind a title's operations. Each routine that talks
// to a server creates its own client and provider, configures them from the
// records, makes its requests and frees both on every path: no token or
// connection survives a call. Only Itaú (bank 341) has a provider; for any
// other bank nothing is sent and every result is empty.
//
// A request the server refuses is no exception: the result is empty and its
// `Problema` holds the server's explanation for a person.

#include "platform/pix_toolkit/pix_schemas.h"
#include "slip_engine/core/datetime.h"

#include <QString>

namespace slip {

class TPixCDLoc;
class TPixCDPSPItau;

struct TConfiguracaoPix {
    QString ChavePIX;
    QString RecebedorNome;
    QString RecebedorCEP;
    QString RecebedorCidade;
    QString RecebedorUF;
    int Ambiente = 0;       // 0 test (sandbox), 1 production, 2 pre-production
    int TimeOut = 0;        // ms; 0: the client's own (90 s)
    double CodigoBanco = 0;
    QString ClientID;
    QString ClientSecret;
    QString ArqChavePrivada;
    QString ArqCertificado;
};

struct TCobranca {
    QString CompradorDocumento;
    QString CompradorNome;
    DateTime Vencimento;
    int DiasPagarAposVenc = 0;
    double ValorOriginal = 0;
    int MultaModaliade = 0;
    double MultaValorPerc = 0;
    int JurosModaliade = 0;
    double JurosValorPerc = 0;
    int DescontoModaliade = 0;
    double DescontoValorPerc = 0;
    int TempoExpiracao = 0;
    bool AlterarValor = false;
    QString QR_TXID;
    QString QR_IDLOCATION;
    QString QR_LOCATION;
};

struct TDadosQrCode {
    QString idLocation;
    QString Location;
    QString QrCode;
    QString IdTX;
    // Why the result is empty when the server refused or could not be
    // reached (empty otherwise).
    QString Problema;
};

struct TDadosPagamento {
    QString endToEndId;
    double Valor = 0;  // in reais
    DateTime DataHora;
    platform::pix_toolkit::TPxPIXStatusCobranca Status = platform::pix_toolkit::TPxPIXStatusCobranca::stcNENHUM;
    QByteArray Retorno;  // the charge as JSON
};

// A new txid: a GUID's 32 hexadecimal digits (upper case), no "-" or braces.
// Empty when no GUID can be made.
QString NovoTxId();

// Receiver, environment and time-out from the record, plus the workstation's
// log and extra authorities; for bank 341 the provider is attached with the
// key and credentials and the answer is true.
bool ConfigurarPixCD(TPixCDLoc& client, TPixCDPSPItau& psp, const TConfiguracaoPix& cfg);

bool CancelarCobrancaVencimentoPix(const TConfiguracaoPix& cfg, const TCobranca& cob);
TDadosQrCode CriarCobrancaVencimentoPix(const TConfiguracaoPix& cfg, const TCobranca& cob);
TDadosQrCode CriarCobrancaImediataPix(const TConfiguracaoPix& cfg, const TCobranca& cob);
TDadosQrCode ReaproveitarCobrancaImediataPix(TPixCDLoc& client, const TCobranca& cob);
bool ConsultarPagamentoCobrancaImediata(const TConfiguracaoPix& cfg, const TCobranca& cob, TDadosPagamento& pagamento,
                                        platform::pix_toolkit::TPxPIXCobCompleta& cobCompleta);
TDadosQrCode CriarLocationPix(const TConfiguracaoPix& cfg, const TCobranca& cob);
TDadosQrCode ConsultarLocationPix(const TConfiguracaoPix& cfg, const TCobranca& cob);
TDadosQrCode MontarQrCodeLocationExistente(const TConfiguracaoPix& cfg, const TCobranca& cob);

// One line into the workstation's PIX log (for what the routines' callers
// decide: a swallowed failure, an ignored cancellation).
void RegistrarLogPixEstacao(const QString& linha);

} // namespace slip
