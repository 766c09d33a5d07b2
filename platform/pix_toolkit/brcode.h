#pragma once
// BR Code payloads (the EMV merchant-presented QR code of the PIX
// arrangement): the static code that carries the receiver's key, and the
// dynamic code that carries the URL of a payload location at the receiver's
// payment-service provider.
//
// Every field is a TLV: two-digit ID, two-digit length, value. The payload
// ends with field 63, the CRC-16/CCITT-FALSE of everything before it
// including "6304", in four upper-case hexadecimal digits. A field that
// would make a code a payer's bank could refuse raises EPxPixException naming
// the field; no payload is produced then.
//
// Amounts are the platform's fixed-point currency: a 64-bit count of
// ten-thousandths. The code carries cents (rounded half to even) with a point
// as decimal separator; an amount of 0 leaves field 54 out, so the payer types
// the amount.

#include "platform/pix_toolkit/pix_exception.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::pix_toolkit {

inline constexpr std::string_view kGuiPix = "br.gov.bcb.pix";
inline constexpr int kTamanhoMaximoNomeRecebedor = 25;    // field 59
inline constexpr int kTamanhoMaximoCidadeRecebedor = 15;  // field 60
inline constexpr int kTamanhoMaximoCEP = 10;              // field 61
inline constexpr int kTamanhoMaximoTxIdEstatico = 25;     // field 62-05
inline constexpr int kTamanhoMaximoURL = 77;              // field 26-25
// Largest amount field 54 holds (13 characters): 9 999 999 999.99.
inline constexpr std::int64_t kValorMaximoCentavos = 999999999999LL;

// The fields of a static code as 8-bit text (the fast form; the classes below
// convert from QString and call it).
struct CamposQRCodeEstatico {
    std::string_view merchantName;     // 59, 1-25 printable ASCII, not all blanks
    std::string_view merchantCity;     // 60, 1-15 printable ASCII, not all blanks
    std::string_view postalCode;       // 61, optional, up to 10 printable ASCII
    std::string_view pixKey;           // 26-01, a key of a known type (blanks around it dropped)
    std::string_view additionalInfo;   // 26-02, optional printable ASCII
    std::string_view txId;             // 62-05, up to 25 letters and digits; empty gives "***"
    std::int64_t transactionAmount = 0;  // 54, ten-thousandths; 0 leaves it out
    int merchantCategoryCode = 0;      // 52, 0-9999 as four digits
};

struct CamposQRCodeDinamico {
    std::string_view merchantName;
    std::string_view merchantCity;
    std::string_view postalCode;
    std::string_view url;              // 26-25, the location without "https://"
    std::int64_t transactionAmount = 0;
    int merchantCategoryCode = 0;
};

// Replaces `out` with the payload.
void MontarQRCodeEstatico(const CamposQRCodeEstatico& campos, std::string& out);
void MontarQRCodeDinamico(const CamposQRCodeDinamico& campos, std::string& out);

// The amount text of field 54 ("1234.50"); no range check.
std::string TextoValorBRCode(std::int64_t decimosDeMilesimo);

// The fields every BR Code shares.
class TPxPIXQRCodeBase {
public:
    const QString& MerchantName() const { return m_merchantName; }
    void setMerchantName(const QString& v) { m_merchantName = v; }
    const QString& MerchantCity() const { return m_merchantCity; }
    void setMerchantCity(const QString& v) { m_merchantCity = v; }
    const QString& PostalCode() const { return m_postalCode; }
    void setPostalCode(const QString& v) { m_postalCode = v; }
    std::int64_t TransactionAmount() const { return m_transactionAmount; }
    void setTransactionAmount(std::int64_t decimosDeMilesimo) { m_transactionAmount = decimosDeMilesimo; }
    int MerchantCategoryCode() const { return m_merchantCategoryCode; }
    void setMerchantCategoryCode(int v) { m_merchantCategoryCode = v; }
    const QString& TxId() const { return m_txId; }
    void setTxId(const QString& v) { m_txId = v; }

protected:
    QString m_merchantName, m_merchantCity, m_postalCode, m_txId;
    std::int64_t m_transactionAmount = 0;
    int m_merchantCategoryCode = 0;
};

class TPxPIXQRCodeEstatico : public TPxPIXQRCodeBase {
public:
    const QString& PixKey() const { return m_pixKey; }
    void setPixKey(const QString& v) { m_pixKey = v; }
    const QString& AdditionalInfo() const { return m_additionalInfo; }
    void setAdditionalInfo(const QString& v) { m_additionalInfo = v; }

    // The payload; raises EPxPixException naming the first bad field.
    QString QRCode() const;
    QByteArray QRCodeBytes() const;

private:
    QString m_pixKey, m_additionalInfo;
};

// The reference label (62-05) of a dynamic code is always "***": the charge's
// txid travels in the payload the location serves, and the txids of the PIX
// API (26 to 35 characters) do not fit the 25 of that field anyway. `TxId` is
// kept for the caller and not written.
class TPxPIXQRCodeDinamico : public TPxPIXQRCodeBase {
public:
    const QString& URL() const { return m_url; }
    void setURL(const QString& v) { m_url = v; }

    QString QRCode() const;
    QByteArray QRCodeBytes() const;

private:
    QString m_url;
};

} // namespace platform::pix_toolkit
