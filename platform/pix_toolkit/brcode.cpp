/*
 * Builds the text of a Pix BR Code, either a static one around a key or a dynamic one around a
 * URL. The QRCodeBytes methods narrow their QString members to ASCII strings and pass views of
 * them to the Montar functions, which can also be called directly with 8-bit text. Each Montar
 * function checks its fields first, and a failed check throws through falha. It then writes the
 * fields in ascending ID order into a stack Writer, with the checksum last because it covers all
 * the text before it. The caller's string is replaced only at the end, so a refused field leaves
 * it untouched.
 */
#include "platform/pix_toolkit/brcode.h"

#include "platform/pix_toolkit/crc16.h"
#include "platform/pix_toolkit/pix_key.h"
#include "platform/text/texto.h"

#include <cstring>

namespace platform::pix_toolkit {
namespace {

// Field names as the builders publish them, with the words a user knows.
struct Campo {
    const char* propriedade;
    const char* descricao;
};
constexpr Campo kNome{"MerchantName", "nome do recebedor"};
constexpr Campo kCidade{"MerchantCity", "cidade do recebedor"};
constexpr Campo kCEP{"PostalCode", "CEP do recebedor"};
constexpr Campo kChave{"PixKey", "chave Pix"};
constexpr Campo kInfo{"AdditionalInfo", "informação adicional"};
constexpr Campo kTxId{"TxId", "identificador da transação"};
constexpr Campo kValor{"TransactionAmount", "valor"};
constexpr Campo kMCC{"MerchantCategoryCode", "código de categoria do comerciante"};
constexpr Campo kURL{"URL", "URL da location"};

// Never returns, so the checks that call it need no return path of their own. The three texts go
// in through one arg() call, which keeps a "%1" inside a problem text from being substituted
// again.
[[noreturn]] void falha(const Campo& campo, const QString& problema)
{
    throw EPxPixException(QStringLiteral("BR Code: %1 (%2): %3")
                              .arg(QLatin1String(campo.propriedade), QString::fromUtf8(campo.descricao), problema));
}

bool printable(unsigned char c) { return c >= 0x20 && c <= 0x7E; }

void checkPrintable(const Campo& campo, std::string_view v)
{
    // One branch-free pass (the common case is clean), the position only when
    // there is something to report. Bit 7 of c + 0x60 is clear below 0x20; bit
    // 7 of c or of c + 1 is set from 0x7F up.
    unsigned char bad = 0;
    for (char ch : v) {
        const auto c = static_cast<unsigned char>(ch);
        // At the edges: 0x1F + 0x60 = 0x7F has bit 7 clear and its complement sets it, while 0x20
        // + 0x60 = 0x80 passes. 0x7E + 1 = 0x7F passes and 0x7F + 1 = 0x80 is caught. 0xFF + 1
        // wraps to 0, which is why c itself is also in the OR.
        bad |= static_cast<unsigned char>(~(c + 0x60u)) | c | static_cast<unsigned char>(c + 1u);
    }
    if (!(bad & 0x80))
        return;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!printable(static_cast<unsigned char>(v[i])))
            falha(campo, QStringLiteral("caractere não permitido na posição %1 (só ASCII imprimível, sem acentos)").arg(i + 1));
}

void checkLength(const Campo& campo, std::string_view v, std::size_t max)
{
    if (v.size() > max)
        falha(campo, QStringLiteral("tem %1 caracteres; o máximo é %2").arg(v.size()).arg(max));
}

void checkRequiredText(const Campo& campo, std::string_view v, std::size_t max)
{
    if (v.empty())
        falha(campo, QStringLiteral("não informado"));
    checkLength(campo, v, max);
    checkPrintable(campo, v);
    // Looking for spaces alone is enough here, because checkPrintable has already refused tabs and
    // other control characters.
    if (v.find_first_not_of(' ') == std::string_view::npos)
        falha(campo, QStringLiteral("em branco"));
}

// The payload is written into a stack buffer (every field is bounded, so a
// code never reaches 512 bytes) and copied out once.
struct Writer {
    char buf[512];
    // Points into this object's own buf, so a copied Writer would go on writing into the original.
    // Pass it by reference, as the helpers below do.
    char* p = buf;

    void raw(const char* s, std::size_t n)
    {
        // The space left is not checked here. With the present limits the longest static code
        // comes to 250 bytes; a new field has to be bounded before it reaches this point.
        std::memcpy(p, s, n);
        p += n;
    }
    void raw(std::string_view s) { raw(s.data(), s.size()); }
    void len2(std::size_t n)
    {
        // Needs n <= 99. A value of 100 would give '0' + 10, which is ':' and not a digit.
        p[0] = static_cast<char>('0' + n / 10);
        p[1] = static_cast<char>('0' + n % 10);
        p += 2;
    }
    // ID, two-digit length and value; callers have bounded the length.
    void tlv(const char id[3], std::string_view value)
    {
        p[0] = id[0];
        p[1] = id[1];
        p += 2;
        len2(value.size());
        raw(value);
    }
    std::string_view written() const { return std::string_view(buf, static_cast<std::size_t>(p - buf)); }
};

// Ten-thousandths to cents, ties to even.
std::int64_t toCents(std::int64_t v)
{
    std::int64_t q = v / 100;
    const std::int64_t r = v % 100;
    // 12350 gives q = 123 and r = 50; 123 is odd, so the result is 124. 12450 also ends at 124,
    // because its q is already even. 12351 is past the tie and goes up whatever q is.
    if (r > 50 || (r == 50 && (q & 1)))
        ++q;
    return q;
}

// "1234.50" into `buf`, returning its length.
std::size_t amountText(char* out, std::int64_t cents)
{
    // Filled from the back, since the digits come out lowest first, then copied to the front of
    // `out`. Expects cents >= 0 and writes no terminating zero, so callers must use the returned
    // length.
    char buf[24];
    char* p = buf + sizeof buf;
    std::int64_t whole = cents / 100;
    const int frac = static_cast<int>(cents % 100);
    *--p = static_cast<char>('0' + frac % 10);
    *--p = static_cast<char>('0' + frac / 10);
    *--p = '.';
    // Runs at least once, so amounts below 1.00 keep their leading zero: 5 cents become "0.05".
    do {
        *--p = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole);
    const std::size_t n = static_cast<std::size_t>(buf + sizeof buf - p);
    std::memcpy(out, p, n);
    return n;
}

std::int64_t checkedCents(std::int64_t amount)
{
    // Has to come before the rounding, which is written for non-negative amounts.
    if (amount < 0)
        falha(kValor, QStringLiteral("negativo"));
    const std::int64_t cents = toCents(amount);
    // 50 ten-thousandths tie down to 0 cents, while 51 give 1. Without this check, a tiny positive
    // amount would drop field 54 and turn into a code where the payer types the value.
    if (amount > 0 && cents == 0)
        falha(kValor, QStringLiteral("menor que um centavo"));
    if (cents > kValorMaximoCentavos)
        falha(kValor, QStringLiteral("não cabe no campo (máximo 9999999999.99)"));
    return cents;
}

void checkMcc(int mcc)
{
    if (mcc < 0 || mcc > 9999)
        falha(kMCC, QStringLiteral("fora da faixa 0000-9999: %1").arg(mcc));
}

// 52 to 61, the part after the account information that both codes share.
void appendMerchant(Writer& w, int mcc, std::int64_t cents, std::string_view name, std::string_view city,
                    std::string_view postalCode)
{
    // Fields 52 and 53 in one piece. The category is padded to four digits, so 42 becomes "0042";
    // checkMcc must have limited it to 0-9999 or the first character would not be a digit.
    const char head[] = {'5', '2', '0', '4', static_cast<char>('0' + mcc / 1000),
                         static_cast<char>('0' + mcc / 100 % 10), static_cast<char>('0' + mcc / 10 % 10),
                         static_cast<char>('0' + mcc % 10), '5', '3', '0', '3', '9', '8', '6'};
    w.raw(head, sizeof head);
    if (cents > 0) {
        char amount[24];
        const std::size_t n = amountText(amount, cents);
        w.tlv("54", std::string_view(amount, n));
    }
    w.raw("5802BR", 6);
    w.tlv("59", name);
    w.tlv("60", city);
    if (!postalCode.empty())
        w.tlv("61", postalCode);
}

void checkMerchant(std::string_view name, std::string_view city, std::string_view postalCode)
{
    checkRequiredText(kNome, name, kTamanhoMaximoNomeRecebedor);
    checkRequiredText(kCidade, city, kTamanhoMaximoCidadeRecebedor);
    // The postal code may be empty, so it gets no required-text check; appendMerchant then leaves
    // field 61 out.
    checkLength(kCEP, postalCode, kTamanhoMaximoCEP);
    checkPrintable(kCEP, postalCode);
}

void finish(Writer& w, std::string& out)
{
    w.raw("6304", 4);
    // Taken after "6304" is in the buffer, because the checksum includes its own ID and length.
    const std::uint16_t crc = crc16Ccitt(w.written());
    static constexpr char hex[] = "0123456789ABCDEF";
    w.p[0] = hex[(crc >> 12) & 0xF];
    w.p[1] = hex[(crc >> 8) & 0xF];
    w.p[2] = hex[(crc >> 4) & 0xF];
    w.p[3] = hex[crc & 0xF];
    w.p += 4;
    // The first and only write to `out`. The fields have been copied into the buffer by now, so
    // views that pointed into the old contents of `out` have done their work.
    out.assign(w.buf, static_cast<std::size_t>(w.p - w.buf));
}

bool isAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "https://" (any case) is implied by the code and dropped; no other scheme.
std::string_view checkedUrl(std::string_view url)
{
    url = TiraEspacos(url);
    // The size test keeps the eight-character comparison inside the view.
    if (url.size() >= 8) {
        static constexpr char https[] = "https://";
        bool same = true;
        for (int i = 0; i < 8 && same; ++i)
            same = (url[i] >= 'A' && url[i] <= 'Z' ? static_cast<char>(url[i] + 32) : url[i]) == https[i];
        if (same)
            url.remove_prefix(8);
    }
    if (url.empty())
        falha(kURL, QStringLiteral("não informada"));
    checkPrintable(kURL, url);
    // The https prefix is already off, so a "://" still present means another scheme or a second
    // one.
    if (url.find("://") != std::string_view::npos)
        falha(kURL, QStringLiteral("esquema não permitido (o código supõe https)"));
    if (url.find(' ') != std::string_view::npos)
        falha(kURL, QStringLiteral("contém espaço"));
    // Measured without the scheme. At the full 77 characters, field 26 is 18 + 4 + 77 = 99, the
    // most a two-digit length can express.
    checkLength(kURL, url, kTamanhoMaximoURL);
    return url;
}

// The field as 8-bit text; only printable ASCII gets through, so the bytes
// are the characters.
std::string latin1Field(const Campo& campo, const QString& v)
{
    std::string out(static_cast<std::size_t>(v.size()), '\0');
    for (qsizetype i = 0; i < v.size(); ++i) {
        const char16_t c = v[i].unicode();
        // Must be tested before the cast to char, which keeps only the low byte: U+0141 would
        // otherwise slip through as 0x41, the letter A.
        if (c < 0x20 || c > 0x7E)
            falha(campo, QStringLiteral("caractere não permitido na posição %1 (só ASCII imprimível, sem acentos)").arg(i + 1));
        out[static_cast<std::size_t>(i)] = static_cast<char>(c);
    }
    return out;
}

} // namespace

std::string TextoValorBRCode(std::int64_t decimosDeMilesimo)
{
    char buf[24];
    // 12345000 ten-thousandths become 123450 cents and then "1234.50".
    return std::string(buf, amountText(buf, toCents(decimosDeMilesimo)));
}

void MontarQRCodeEstatico(const CamposQRCodeEstatico& c, std::string& out)
{
    checkMerchant(c.merchantName, c.merchantCity, c.postalCode);
    const std::string_view key = TiraEspacos(c.pixKey);
    if (key.empty())
        falha(kChave, QStringLiteral("não informada"));
    if (DetectarTipoChave(key) == TPxPIXTipoChave::tchNenhuma) {
        // Comes first so that a stray character is reported with its position, and so that the
        // message below only echoes printable text.
        checkPrintable(kChave, key);
        falha(kChave, QStringLiteral("chave inválida: %1").arg(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()))));
    }
    checkPrintable(kInfo, c.additionalInfo);
    // Field 26 holds at most 99 characters: the GUI (18), the key and the
    // information (4 + length each).
    const std::size_t account = 18 + 4 + key.size() + (c.additionalInfo.empty() ? 0 : 4 + c.additionalInfo.size());
    // A 36-character key uses 18 + 4 + 36 = 58, which leaves 41: 4 for the ID and length of the
    // information and 37 for its text, the figure the message gives.
    if (account > 99)
        falha(kInfo, QStringLiteral("com a chave Pix, passa dos 99 caracteres do campo 26 (máximo de %1 caracteres para esta chave)")
                         .arg(99 - 18 - 4 - 4 - static_cast<int>(key.size())));
    std::string_view txId = c.txId;
    if (txId.empty()) {
        // The placeholder is also accepted when the caller passes it, although asterisks would
        // fail the letters-and-digits test below.
        txId = "***";
    } else if (txId != "***") {
        checkLength(kTxId, txId, kTamanhoMaximoTxIdEstatico);
        for (std::size_t i = 0; i < txId.size(); ++i)
            if (!isAlnum(txId[i]))
                falha(kTxId, QStringLiteral("caractere não permitido na posição %1 (só letras e dígitos)").arg(i + 1));
    }
    checkMcc(c.merchantCategoryCode);
    const std::int64_t cents = checkedCents(c.transactionAmount);

    // All checks that can refuse a field lie above this line.
    Writer w;
    w.raw("00020126", 8);
    // Has to equal exactly what the next two or three writes produce, or a reader would look for
    // field 52 in the wrong place.
    w.len2(account);
    w.tlv("00", kGuiPix);
    w.tlv("01", key);
    if (!c.additionalInfo.empty())
        w.tlv("02", c.additionalInfo);
    appendMerchant(w, c.merchantCategoryCode, cents, c.merchantName, c.merchantCity, c.postalCode);
    w.raw("62", 2);
    // The 4 is the ID and length of subfield 05. With "***" this yields "62070503***", the same
    // text the dynamic code writes as a constant.
    w.len2(4 + txId.size());
    w.tlv("05", txId);
    finish(w, out);
}

void MontarQRCodeDinamico(const CamposQRCodeDinamico& c, std::string& out)
{
    checkMerchant(c.merchantName, c.merchantCity, c.postalCode);
    const std::string_view url = checkedUrl(c.url);
    checkMcc(c.merchantCategoryCode);
    const std::int64_t cents = checkedCents(c.transactionAmount);

    Writer w;
    // 01 = 12: a code for one payment.
    w.raw("00020101021226", 14);
    // 18 for the GUI subfield, 4 for the ID and length of subfield 25, then the URL without its
    // scheme.
    w.len2(18 + 4 + url.size());
    w.tlv("00", kGuiPix);
    w.tlv("25", url);
    appendMerchant(w, c.merchantCategoryCode, cents, c.merchantName, c.merchantCity, c.postalCode);
    w.raw("62070503***", 11);
    finish(w, out);
}

QByteArray TPxPIXQRCodeEstatico::QRCodeBytes() const
{
    const std::string name = latin1Field(kNome, m_merchantName);
    const std::string city = latin1Field(kCidade, m_merchantCity);
    const std::string cep = latin1Field(kCEP, m_postalCode);
    // Trimmed before the character check, so a line break or non-breaking space pasted around the
    // key is dropped and not refused.
    const std::string key = latin1Field(kChave, m_pixKey.trimmed());
    const std::string info = latin1Field(kInfo, m_additionalInfo);
    const std::string txid = latin1Field(kTxId, m_txId);
    // Holds views only. The strings above must stay alive until MontarQRCodeEstatico returns, so
    // they are named locals and not temporaries.
    CamposQRCodeEstatico c;
    c.merchantName = name;
    c.merchantCity = city;
    c.postalCode = cep;
    c.pixKey = key;
    c.additionalInfo = info;
    c.txId = txid;
    c.transactionAmount = m_transactionAmount;
    c.merchantCategoryCode = m_merchantCategoryCode;
    std::string out;
    MontarQRCodeEstatico(c, out);
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

QString TPxPIXQRCodeEstatico::QRCode() const
{
    // The payload is pure ASCII, so widening it to QString loses nothing.
    return QString::fromLatin1(QRCodeBytes());
}

QByteArray TPxPIXQRCodeDinamico::QRCodeBytes() const
{
    const std::string name = latin1Field(kNome, m_merchantName);
    const std::string city = latin1Field(kCidade, m_merchantCity);
    const std::string cep = latin1Field(kCEP, m_postalCode);
    const std::string url = latin1Field(kURL, m_url);
    // Takes views of the strings above, which must outlive the call. m_txId is not even validated,
    // so its contents cannot make a dynamic code fail.
    CamposQRCodeDinamico c;
    c.merchantName = name;
    c.merchantCity = city;
    c.postalCode = cep;
    c.url = url;
    c.transactionAmount = m_transactionAmount;
    c.merchantCategoryCode = m_merchantCategoryCode;
    std::string out;
    MontarQRCodeDinamico(c, out);
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

QString TPxPIXQRCodeDinamico::QRCode() const
{
    return QString::fromLatin1(QRCodeBytes());
}

} // namespace platform::pix_toolkit
