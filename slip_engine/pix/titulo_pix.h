#pragma once
// The PIX charges of a title: a charge with a due date, an immediate charge,
// a payload location, and the queries of a stored location and of an
// immediate charge with its payment. Each copies the title's EmissaoQrCode
// into the routines' records, calls them and writes the result into the
// title's QRCodePix, whose QrCode the slip paints as its QR code.
//
// The creating operations pass exceptions on (an invalid key or state, the
// debtor rule, authentication and transport errors of the provider); the two
// queries swallow them (slip printing relies on them not failing) and note
// each in the workstation's PIX log. A refusal by the server is no exception:
// QRCodePix ends empty, and `problema`, when given, receives why.

#include "platform/pix_toolkit/pix_schemas.h"
#include "slip_engine/model.h"

#include <QString>

#include <memory>
#include <string>

namespace slip {

// Payment data of a consulted immediate charge.
struct TPagamentoPix {
    std::string endToEndId;
    double Valor = 0;  // in reais
    DateTime DataHora;
    platform::pix_toolkit::TPxPIXStatusCobranca Status = platform::pix_toolkit::TPxPIXStatusCobranca::stcNENHUM;
    std::string Retorno;  // the JSON answer
};

// The result of ConsultarCobrancaImediataTXId; the caller owns it.
struct TConsultaImediata {
    TQrCodePIX QrCodePIX;
    platform::pix_toolkit::TPxPIXCobCompleta CobCompleta;
    TPagamentoPix DadosPagamento;
    std::string ConsultaJson;  // the txid the location query returned
    std::string RetornoJson;
};

TQrCodePIX& GerarCobrancaPix(TblTitulo& titulo, QString* problema = nullptr);
TQrCodePIX& GerarCobrancaImediataPix(TblTitulo& titulo, QString* problema = nullptr);
TQrCodePIX& GerarLocationPix(TblTitulo& titulo, QString* problema = nullptr);
TQrCodePIX& ConsultarLocation(TblTitulo& titulo);
std::unique_ptr<TConsultaImediata> ConsultarCobrancaImediataTXId(TblTitulo& titulo);

} // namespace slip
