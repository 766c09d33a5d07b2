// Filling a slip form from a title: the texts of every box, the logos, the
// visibility and places the title asks for, the typeable line and the bar
// code. One filling serves the four forms; where a form differs it says so by
// its kind.

#include "platform/text/texto.h"
#include "slip_engine/barcode.h"
#include "slip_engine/core/clock.h"
#include "slip_engine/core/errors.h"
#include "slip_engine/core/text.h"
#include "slip_engine/forms/layout.h"
#include "slip_engine/forms/slip_form.h"
#include "slip_engine/registry.h"
#include "slip_engine/routines.h"

#include "platform/pix_toolkit/crc16.h"
#include "platform/pix_toolkit/qr_painter.h"

#include <QRegularExpression>
#include <optional>

namespace slip::forms {

using namespace platform::report;

namespace {

// In these masks '!' aligns a short number to the right, and the final blank fills the empty
// slots. A CNPJ of "12345678000195" becomes "12.345.678/0001-95". The CEP mask has no '!', so it
// fills from the left. All three have save 0 and expect plain digits.
const char* const kCpfMask = "!000\\.000\\.000\\-00;0; ";
const char* const kCnpjMask = "!00\\.000\\.000\\/0000\\-00;0; ";
const char* const kCepMask = "00000-000;0; ";

QString q(const std::string& s) { return QString::fromStdString(s); }
QString upper(const std::string& s) { return q(text::upperLatin(s)); }
QString amount(Currency c) { return q(c.format2(',', '.')); }
QString amountRs(Currency c) { return QStringLiteral("R$ ") + amount(c); }
QString date(DateTime d) { return q(formatShortDate(d)); }
// Zero and negative amounts leave the box empty instead of printing "0,00".
QString positive(Currency c) { return c > Currency() ? amount(c) : QString(); }

// The payer's and the guarantor's registration, each by its own kind.
QString documentOf(const TblPessoa& p)
{
    switch (p.TipoInscricao) {
    case tiPessoaFisica: return QStringLiteral("CPF: ") + q(AplicarMascara(kCpfMask, p.NumeroCPFCGC));
    case tiPessoaJuridica: return QStringLiteral("CNPJ: ") + q(AplicarMascara(kCnpjMask, p.NumeroCPFCGC));
    case tiOutro: break;
    }
    // Reached for tiOutro: the number is printed as stored, without a prefix or a mask.
    return q(p.NumeroCPFCGC);
}

// The title number must be a number other than zero, as the bank's systems
// read it.
void checkNossoNumero(const TblTitulo& t)
{
    // Two kinds of error leave here. An empty or zero number gives EngineError, while a text that
    // is no number at all gives ConversionError. So "000" fails as zero and "12-3" fails as a
    // conversion.
    const std::string& nn = t.NossoNumero;
    const auto invalid = [&] { return EngineError("Nosso Número em branco ou Inválido (" + nn + ")!"); };
    if (nn.empty())
        throw invalid();
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+(,\\d*)?|,\\d+)([eE][+-]?\\d+)?\\s*$"));
    const QString s = q(nn);
    if (!number.match(s).hasMatch())
        throw ConversionError("'" + nn + "' is not a valid floating point value");
    QString plain = s.trimmed();
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    if (plain.toDouble() == 0)
        throw invalid();
}

// "1234-/56789-" with its digits left empty prints as "1234/56789": a hyphen
// before nothing, a "/" or a blank is dropped.
void dropDanglingHyphen(std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '-') {
            // j only looks ahead past the blanks. They stay in the text and just the hyphen is
            // left out, so "1234- /5" becomes "1234 /5".
            std::size_t j = i + 1;
            while (j < s.size() && s[j] == ' ')
                ++j;
            if (j == s.size() || s[j] == '/')
                continue;
        }
        out += s[i];
    }
    s = std::move(out);
}

// The working state of one filling. It holds references, so the title and the form must outlive
// it. run() has to prepare texts and instrucoes before any band is written, because the band
// methods only read them. PreencherBoleto() initialises the members by position, so their order
// here matters.
struct Filling {
    TblTitulo& t;
    SlipForm& f;
    FormKind kind;
    std::string code;          // bank code, three characters
    std::string corresp;       // correspondent bank
    SlipTexts texts;
    QStringList instrucoes;
    // Empty until barcode() is first called.
    std::optional<TblCobCodBar> bars;
    // Drawn by the first band that needs it and then shared by the others.
    QImage qrPicture;

    Label& L(const QString& n) const { return f.label(n); }
    void set(const QString& n, const QString& v) const { f.label(n).text = v; }

    // The bar code is worked out on the first call and kept, so the typeable line on the receipt,
    // the one on the clearing band and the bars come from the same object. The returned reference
    // stays good for the whole filling, since bars is not set again.
    const TblCobCodBar& barcode()
    {
        if (!bars)
            bars = t.CodigoBarra();
        return *bars;
    }

    QString bankName() const { return q(t.Cedente.ContaBancaria.Banco.Nome()); }
    bool inLogoTable() const
    {
        for (const LogoName& l : bankLogoNames())
            if (code == l.code)
                return true;
        return false;
    }

    // A. The bank-name area, with the PIX QR code (F) between the emptying of
    // the logos and the choice of the logo.
    void bankArea(BandRole role)
    {
        const QString sfx = suffixOf(role);
        const QString nameLabel = QStringLiteral("txtNomeBanco") + sfx;
        // The general form carries the logos of many banks in each band. All of the band's logos
        // are emptied first, with their pictures kept in stored, and then at most the title's own
        // bank gets its picture back. The emptying must come first, or the logos of other banks
        // would be printed too.
        if (kind == FormKind::Geral) {
            Label& name = L(nameLabel);
            name.text = bankName();
            std::vector<std::pair<Image*, QImage>> stored;
            for (const LogoName& l : bankLogoNames())
                if (l.names[role]) {
                    Image& img = f.image(l.names[role]);
                    stored.emplace_back(&img, img.image);
                    img.image = QImage();
                }
            if (role != Entrega)
                pixQr(role);
            // Finds the logo by name among those emptied above and lifts it over whatever shares
            // its place.
            auto giveBack = [&](const char* n) {
                for (auto& [img, pic] : stored)
                    if (img->name == QLatin1String(n)) {
                        img->image = pic;
                        img->bringToFront();
                    }
            };
            const LogoName* row = nullptr;
            for (const LogoName& l : bankLogoNames())
                if (code == l.code)
                    row = &l;
            // These two codes are decided before the logo table is consulted, so they print their
            // name as text even if the table has a row for them. Their logos stay empty.
            if (code == "594") {
                name.text = QStringLiteral("ASA");
                name.bringToFront();
                name.font.setPointSizeF(19);
                // The top edge within the band: 4 on the receipt, 1 on the Ficha band and 5 on the
                // others.
                const double top = role == Recibo ? 4 : role == Ficha ? 1 : 5;
                name.rect.moveTop(px(top));
            } else if (code == "004") {
                name.font.setPointSizeF(8);
            } else if (row) {
                if (row->names[role])
                    giveBack(row->names[role]);
                // Where the row does not ask to keep the name, the logo stands in for it and the
                // text is cleared.
                if (!row->keepName)
                    name.text.clear();
            } else {
                // A bank without a row in the table is shown by its name alone.
                name.font.setPointSizeF(10);
            }
            return;
        }
        // The forms of one bank: their own logo, renewed with its own picture.
        if (kind == FormKind::SemRegistro) {
            L(nameLabel).text = bankName();
            // Indexed by the numeric value of BandRole, like qrNames in pixQr(). Reordering that
            // enum means reordering these arrays as well.
            static const char* real[] = {"imgNomeBancoEntregaReal", "imgNomeBancoReal", "imgNomeBancoReal2",
                                         "imgNomeBancoReal3"};
            f.image(real[role]).image = QImage();
        } else if (f.has(nameLabel)) {
            L(nameLabel).text.clear();
        }
        if (const char* logo = fixedLogoName(kind, role)) {
            Image& img = f.image(logo);
            const QImage copy = img.image;
            img.image = QImage();
            img.image = copy;
        }
    }

    // F. The PIX QR code of a slip band; the exact payload bytes are encoded,
    // as a BR Code must begin with its own first field.
    void pixQr(BandRole role)
    {
        // The first entry is null because the delivery band has no QR code. bankArea() does not
        // call this method for that role.
        static const char* qrNames[] = {nullptr, "ImgQRCode", "ImgQRCode2", "ImgQRCode3"};
        const QString sfx = suffixOf(role);
        Image& qr = f.image(qrNames[role]);
        Memo& m = f.memo(QStringLiteral("txtInstrucoes") + sfx);
        Label& caption = f.label(QStringLiteral("lblQRCode") + sfx);
        Memo& copia = f.memo(QStringLiteral("txtPixCopiaECola") + sfx);
        if (hasPix()) {
            // A quiet zone of four modules, as the QR code standard asks.
            platform::pix_toolkit::OpcoesQRCode o;
            o.pixelsPorModulo = 1;
            o.modulosMargem = 4;
            if (qrPicture.isNull())
                // One bit per pixel: a PDF keeps it sharp and small (a colour
                // picture would be stored as a lossy photograph).
                qrPicture = platform::pix_toolkit::PintarQRCode(QByteArray::fromStdString(t.QRCodePix.QrCode), o)
                                .convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
            qr.image = qrPicture;
            qr.visible = true;
            caption.visible = true;
            copia.lines = {QStringLiteral("Pix Copia e Cola: ") + q(t.QRCodePix.QrCode)};
            copia.visible = true;
            // The instructions give up width to the QR code and go down to 6 points to fit the
            // narrower box. Without a code they get the full 502 pixels and 7 points, and the
            // height stays as the layout set it.
            m.rect.setWidth(px(368));
            m.rect.setHeight(px(78));
            m.font.setPointSizeF(6);
        } else {
            qr.visible = false;
            caption.visible = false;
            copia.visible = false;
            copia.lines.clear();
            m.rect.setWidth(px(502));
            m.font.setPointSizeF(7);
        }
    }

    // Both are needed: the request to print the code and a payload to put in it. checkPixPayload()
    // and pixQr() share this test, so a payload that will not be drawn is not checked either.
    bool hasPix() const { return t.EmissaoQrCode.Gerar == 1 && !t.QRCodePix.QrCode.empty(); }

    // A payload whose check does not match was damaged on its way here: it
    // would send the payer's money nowhere, so the slip is not made.
    void checkPixPayload() const
    {
        if (!hasPix())
            return;
        // The payload has to end with "6304" and four hexadecimal digits. The checksum covers
        // everything before those digits, "6304" included. In a payload of 100 characters the tag
        // is at 92 to 95, the CRC runs over the first 96 and is compared with the last four. The
        // comparison is exact, so the case of the letters counts.
        const std::string& p = t.QRCodePix.QrCode;
        bool ok = p.size() > 8 && p.compare(p.size() - 8, 4, "6304") == 0;
        if (ok) {
            std::string expected;
            platform::pix_toolkit::appendCrcHex(
                expected, platform::pix_toolkit::crc16Ccitt(std::string_view(p).substr(0, p.size() - 4)));
            ok = p.compare(p.size() - 4, 4, expected) == 0;
        }
        if (!ok)
            throw EngineError("QR Code PIX inválido (o CRC16 não confere) no título de nosso número " + t.NossoNumero +
                              ": o boleto não foi gerado");
    }

    // B. The place-of-payment caption.
    void placeCaption(BandRole role)
    {
        const QString n = role == Entrega ? QStringLiteral("lblLocalPagamentoEntrega")
                                          : QStringLiteral("lblLocalPagamento") + suffixOf(role);
        // This form keeps the caption its layout came with.
        if (kind == FormKind::Asbace)
            return;
        if (kind == FormKind::Caixa) {
            set(n, QStringLiteral("Local de Pagamento"));
            return;
        }
        // Bank 237 gets the bare caption only together with correspondent 229 or 707. With any
        // other it falls through to the last branch, which names the bank. Code 594 is named "ASA"
        // there, as in the bank-name area of the general form.
        QString c;
        if (code == "341")
            c = QStringLiteral("Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)");
        else if (code == "399")
            c = QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)");
        else if (code == "409")
            c = QStringLiteral("Local de Pagamento:   Até o vencimento pagável em qualquer Banco.");
        else if (code == "001" || code == "329" || (code == "237" && (corresp == "229" || corresp == "707")))
            c = QStringLiteral("Local de Pagamento");
        else
            c = QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência ") +
                (code == "594" ? QStringLiteral("ASA") : bankName()) + QStringLiteral(")");
        set(n, c);
    }

    // C. The bank-code box.
    QString codeBox(BandRole role) const
    {
        // The fixed texts come first, and the bank's own digit is used only when none applies.
        // Bank 237 without correspondent 229 or 707 therefore ends in the last line, as its code,
        // a hyphen and Digito().
        if (code == "237" && corresp == "229")
            return QStringLiteral("237-2");
        if (code == "094")
            return role == Entrega ? QStringLiteral("094-9") : QStringLiteral("094-1");
        if (code == "237" && corresp == "707")
            return QStringLiteral("237-4");
        if (code == "748")
            return QStringLiteral("748-X");
        if (code == "329")
            return QStringLiteral("329-8");
        if (code == "208")
            return QStringLiteral("208-1");
        return q(code) + QStringLiteral("-") + q(t.Cedente.ContaBancaria.Banco.Digito());
    }

    // E. The beneficiary's name (the correspondent's forms where they apply).
    QString beneficiary(BandRole role) const
    {
        const QString name = upper(t.Cedente.Nome);
        if (kind == FormKind::Asbace && role != Ficha)
            return name;
        if (corresp == "707")
            return name + QStringLiteral(" / BANCO DAYCOVAL S.A");
        // The number is added as stored, without a mask, and not on the delivery band.
        if (role != Entrega && corresp == "637" && !t.Cedente.NumeroCPFCGC.empty())
            return name + QStringLiteral("      CNPJ: ") + q(t.Cedente.NumeroCPFCGC);
        return name;
    }

    // The beneficiary's registration after its name, as every slip must show
    // it (unless the correspondent's form already wrote it).
    QString beneficiaryLine(BandRole role) const
    {
        QString line = beneficiary(role);
        const TblCedente& c = t.Cedente;
        const bool written = role != Entrega && corresp == "637" && !c.NumeroCPFCGC.empty();
        // A registration made only of blanks counts as missing, so no dash is left hanging after
        // the name.
        if (!written && !Trim(c.NumeroCPFCGC).empty())
            line += QStringLiteral(" - ") + documentOf(c);
        return line;
    }

    // The beneficiary's address: the one-line text when the caller gave one,
    // else the parts of Cedente.Endereco that are filled.
    QString beneficiaryAddress() const
    {
        // The caller's own text is printed exactly as written, whereas the address put together
        // below is turned into capitals.
        if (!Trim(t.Cedente.EnderecoCedente).empty())
            return q(t.Cedente.EnderecoCedente);
        // Each separator is added only between parts that exist. "Rua A", "10", "sala 2",
        // "Centro", "Santos", "SP" and "11010000" give "RUA A, 10 SALA 2 - CENTRO - SANTOS/SP -
        // CEP 11010-000". With every part empty the result is an empty text, which
        // placeBeneficiary() takes as having no address to show.
        const TblEndereco& e = t.Cedente.Endereco;
        auto part = [](const std::string& s) { return QString::fromStdString(std::string(Trim(s))); };
        QString street = part(e.Rua);
        if (!part(e.Numero).isEmpty())
            street += (street.isEmpty() ? QString() : QStringLiteral(", ")) + part(e.Numero);
        if (!part(e.Complemento).isEmpty())
            street += QLatin1Char(' ') + part(e.Complemento);
        QStringList parts;
        // trimmed() removes the space left in front when only the complement is filled.
        for (const QString& p : {street.trimmed(), part(e.Bairro)})
            if (!p.isEmpty())
                parts << p;
        QString town = part(e.Cidade);
        if (!part(e.Estado.str()).isEmpty())
            town += (town.isEmpty() ? QString() : QStringLiteral("/")) + part(e.Estado.str());
        if (!town.isEmpty())
            parts << town;
        if (!part(e.CEP.str()).isEmpty())
            parts << QStringLiteral("CEP ") + q(AplicarMascara(kCepMask, e.CEP.str()));
        return upper(parts.join(QStringLiteral(" - ")).toStdString());
    }

    void placeBeneficiary(BandRole role)
    {
        const QString sfx = suffixOf(role);
        set(QStringLiteral("txtNomeCedente") + sfx, beneficiaryLine(role));
        Label& name = L(QStringLiteral("txtNomeCedente") + sfx);
        Label& cap = L(QStringLiteral("lblNomeCedente") + sfx);
        // The row of the beneficiary runs from the line under the place of
        // payment to the next one, 25 pixels below.
        const double row = role == Ficha ? 55 : 59;
        const QString address = beneficiaryAddress();
        if (kind == FormKind::SemRegistro && role == Recibo) {
            // Its address has rows of its own under the name: the street and
            // the complement lines as the caller wrote them.
            set(QStringLiteral("txtCedenteRuaNumeroComplementoBairro"), q(t.Cedente.Endereco.Rua));
            set(QStringLiteral("txtCedenteCEPEstado"), q(t.Cedente.Endereco.Complemento));
            name.rect = QRectF(px(8), px(row + 12), px(497), px(11.5));
            name.alignment = Qt::AlignLeft | Qt::AlignBottom;
            return;
        }
        Label& addr = L(QStringLiteral("txtEnderecoCedente") + sfx);
        // With an address the row is shared: the name takes the first 12 pixels beside its
        // caption, and the address starts at 13 and is 25 - 13 - 1.5 = 10.5 high. Without one the
        // name goes under the caption, 11.5 high. Both end at row + 23.5, which leaves 1.5 pixels
        // above the next line, and both reach 505 pixels across.
        if (!address.isEmpty()) {
            addr.text = address;
            addr.visible = true;
            cap.rect = QRectF(px(2), px(row + 2), px(43), px(11));
            name.rect = QRectF(px(48), px(row + 1), px(457), px(12));
            addr.rect = QRectF(px(48), px(row + 13), px(457), px(25 - 13 - 1.5));
        } else {
            addr.text.clear();
            addr.visible = false;
            addr.sendToBack();
            cap.rect.moveTop(px(row + 2));
            name.rect = QRectF(px(8), px(row + 12), px(497), px(25 - 12 - 1.5));
        }
        name.alignment = Qt::AlignLeft | Qt::AlignBottom;
        addr.alignment = Qt::AlignLeft | Qt::AlignBottom;
    }

    void placeOfPayment(BandRole role)
    {
        const QString n = QStringLiteral("txtLocalPagamento") + suffixOf(role);
        Label& l = L(n);
        // Bank 409 has its text printed in the letters it was given; for the others it goes to
        // capitals.
        l.text = code == "409" ? q(t.LocalPagamento) : upper(t.LocalPagamento);
        // The delivery band keeps the font size of its layout.
        if (role != Entrega)
            l.font.setPointSizeF(code == "001" ? 7 : 8);
    }

    void delivery()
    {
        // The delivery slip is optional, and when it is not wanted the band is switched off before
        // anything is written to it. It shows the beneficiary's name through beneficiary(),
        // without the added registration and address that placeBeneficiary() writes on the other
        // bands.
        Band& b = f.band(Entrega);
        if (t.ImprimeComprovanteEntrega != aSim) {
            b.enabled = false;
            return;
        }
        b.enabled = true;
        bankArea(Entrega);
        placeCaption(Entrega);
        if (kind == FormKind::Caixa)
            set(QStringLiteral("lblLocalPagamentoEntrega"), QStringLiteral("Local de Pagamento"));
        set(QStringLiteral("txtCodigoBancoEntrega"), codeBox(Entrega));
        placeOfPayment(Entrega);
        set(QStringLiteral("txtDataVencimentoEntrega"), date(t.DataVencimento));
        set(QStringLiteral("txtNomeCedenteEntrega"), beneficiary(Entrega));
        set(QStringLiteral("txtAgenciaCodigoCedenteEntrega"), q(texts.AAgenciaCodigoCedente));
        set(QStringLiteral("txtNumeroDocumentoEntrega"), q(t.NumeroDocumento));
        set(QStringLiteral("txtDataProcessamentoEntrega"), date(currentClock().now()));
        set(QStringLiteral("txtNossoNumeroEntrega"), q(texts.ANossoNumero));
        set(QStringLiteral("txtEspecieMoedaEntrega"), code == "399" ? QStringLiteral("REAL") : QStringLiteral("R$"));
        set(QStringLiteral("txtValorDocumentoEntrega"), amount(t.ValorDocumento));
        set(QStringLiteral("txtSacadoNomeEntrega"), upper(t.Sacado.Nome));
    }

    void receiptTypeableLine()
    {
        // These two forms are left out before the labels are looked up.
        if (kind == FormKind::Caixa || kind == FormKind::SemRegistro)
            return;
        Label& line = L(QStringLiteral("txtLinhaDigitavel"));
        Label& heading = L(QStringLiteral("lblReciboSacado"));
        Label& small = L(QStringLiteral("lblReciboPagador"));
        // The typeable line and the large heading take turns. Each branch sets the visibility and
        // text of what it shows or hides, and the stacking order as well, so the hidden one cannot
        // cover the other. The small caption appears only together with the line.
        if (t.Cedente.LinhaDigitavelRecibPagador == "1") {
            line.text = q(barcode().LinhaDigitavel());
            line.visible = true;
            line.bringToFront();
            heading.visible = false;
            heading.sendToBack();
            small.visible = true;
            small.text = QStringLiteral("Recibo Pagador");
        } else {
            line.text.clear();
            line.visible = false;
            line.sendToBack();
            heading.visible = true;
            heading.bringToFront();
            small.visible = false;
            small.text.clear();
        }
    }

    QString instructionsCaption(BandRole role) const
    {
        // Only the exact text "S" moves the responsibility to the guarantor; any other value, an
        // empty one included, names the beneficiary.
        const bool s = t.Cedente.ContaBancaria.BoletoResponsabilidade == "S";
        if (kind == FormKind::Caixa) {
            if (!s)
                return QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)");
            return role == Ficha ? QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista.)")
                                 : QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista)");
        }
        return s ? QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                  "responsabilidade do Sacador/Avalista.)")
                 : QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                  "responsabilidade do beneficiário.)");
    }

    // Fills one of the three payment bands: receipt, Ficha or clearing. The same steps serve them
    // all, with the suffix of the role completing the label names. The order matters, because
    // blocks near the end blank boxes that were filled further up.
    void slipBand(BandRole role)
    {
        const QString sfx = suffixOf(role);
        auto name = [&](const char* base) { return QString::fromLatin1(base) + sfx; };
        bankArea(role);
        placeCaption(role);
        set(name("txtCodigoBanco"), codeBox(role));
        placeOfPayment(role);
        set(name("txtDataVencimento"), date(t.DataVencimento));
        if (kind == FormKind::SemRegistro) {
            set(name("txtParcela"), q(t.Parcela));
        }
        placeBeneficiary(role);
        set(name("txtAgenciaCodigoCedente"), q(texts.AAgenciaCodigoCedente));
        if (role == Recibo)
            receiptTypeableLine();
        const bool unregistered = t.CobrancaRegistrada == 0;
        set(name("lblInstrucoes"), instructionsCaption(role));
        set(name("txtDataDocumento"), date(t.DataDocumento));
        set(name("txtNumeroDocumento"), q(t.NumeroDocumento));
        // On the Ficha band this label is spelled differently from the rest, so its name cannot be
        // built from the suffix. Not every form has the box, hence the has() test.
        const QString cip = role == Ficha ? QStringLiteral("txtCip2") : name("txtCIP");
        if (f.has(cip))
            set(cip, q(t.Cedente.ContaBancaria.CIP));
        // The SemRegistro form leaves the document kind, acceptance, processing date and write-off
        // code empty.
        const bool blankBoxes = kind == FormKind::SemRegistro;
        set(name("txtEspecieDocumento"),
            blankBoxes ? QString() : code == "399" ? QStringLiteral("PD") : q(texts.AEspecieDocumento));
        set(name("txtAceite"), blankBoxes                      ? QString()
                               : t.AceiteDocumento == adSim ? QStringLiteral("S")
                                                            : QStringLiteral("N"));
        set(name("txtDataProcessamento"), blankBoxes ? QString() : date(currentClock().now()));
        set(name("txtNossoNumero"), q(texts.ANossoNumero));
        set(name("txtUsoBanco"), q(texts.AUsoBanco));
        set(name("txtEspecieMoeda"), code == "399" ? QStringLiteral("REAL") : QStringLiteral("R$"));
        set(name("txtQuantidadeMoeda"), {});
        set(name("txtValorMoeda"), {});
        set(name("txtValorDocumento"), amount(t.ValorDocumento));
        f.memo(name("txtInstrucoes")).lines = instrucoes;
        // The number in the label's name follows the band: 1 on the receipt, 2 on Ficha and 3 on
        // the clearing band. The first two are written a little further down.
        if (kind == FormKind::Asbace && role == Compensacao)
            set(QStringLiteral("txtChaveASBACE3"), QStringLiteral("CHAVE ASBACE: ") + q(t.ChaveASBACE));
        set(name("txtCarteira"),
            code == "033" && texts.ACarteira == "101" ? QStringLiteral("RCR") : q(texts.ACarteira));
        if (kind == FormKind::Asbace && role != Compensacao)
            set(QStringLiteral("txtChaveASBACE%1").arg(role == Recibo ? 1 : 2),
                QStringLiteral("CHAVE ASBACE: ") + q(t.ChaveASBACE));
        set(name("txtValorDescontoAbatimento"), positive(t.DescontoAbatimento));
        set(name("txtValorCobrado"), positive(t.ValorCobrado));
        set(name("txtValorMoraMultaB"), positive(t.ValorOutrosCreditos));
        set(name("txtValorDescontoAbatimentoB"), {});
        set(name("txtValorMoraMulta"), {});
        set(name("txtSacadoNome"), upper(t.Sacado.Nome));
        set(name("txtSacadoCPFCGC"), documentOf(t.Sacado));
        const TblEndereco& e = t.Sacado.Endereco;
        set(name("txtSacadoRuaNumeroComplemento"), upper(e.Rua + ", " + e.Numero + "   " + e.Complemento));
        set(name("txtSacadoCEPBairroCidadeEstado"),
            upper(AplicarMascara(kCepMask, e.CEP.str()) + "    " + e.Bairro + "    " + e.Cidade + "    " +
                  e.Estado.str()));
        set(name("txtCodigoBaixa"),
            blankBoxes || (code == "399" && unregistered) ? QString() : q(texts.ANossoNumero));
        // Must stay after the boxes are filled, since it empties them again along with two
        // captions. It applies to bank 341 only when the collection is not registered.
        if (code == "341" && unregistered) {
            for (const char* b : {"txtCarteira", "txtValorDescontoAbatimento", "txtValorCobrado", "txtValorMoraMultaB",
                                  "lblOutrasDeducoes", "lblOutrosAcrescimos"})
                set(name(b), {});
        }
        if (role != Ficha) {
            // Without a guarantor the caption goes too, so that no empty heading is printed. The
            // Ficha band is passed over because its guarantor labels are not written here.
            if (t.SacadoAvalista.Nome.empty()) {
                set(name("lblSacadoAvalista"), {});
                set(name("txtSacadoAvalistaNome"), {});
                set(name("txtSacadoAvalistaCPFCGC"), {});
            } else {
                set(name("txtSacadoAvalistaNome"), upper(t.SacadoAvalista.Nome));
                set(name("txtSacadoAvalistaCPFCGC"), documentOf(t.SacadoAvalista));
            }
        }
    }

    // Prepares the texts, checks the title, then writes the bands from top to bottom. The checks
    // on the number and the PIX payload come before the form's first change, so a title they
    // refuse leaves its labels and pictures as they were.
    void run()
    {
        // Prologue.
        texts.AAgenciaCodigoCedente = code == "399" ? t.Cedente.CodigoCedente
                                                    : t.Cedente.ContaBancaria.CodigoAgencia + "/" +
                                                          t.Cedente.CodigoCedente;
        checkNossoNumero(t);
        // The check digit is appended only when the account asks for it, and not on the
        // SemRegistro form. Number "123" with digit "4" would go on as "123-4".
        texts.ANossoNumero = kind != FormKind::SemRegistro && t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1
                                 ? t.NossoNumero + "-" + t.CalcularDigitoNossoNumero()
                                 : t.NossoNumero;
        // The general values go in first, and formatarBoleto() then receives them together with
        // the title. Moving these assignments after that call would overwrite its results.
        texts.ACarteira = t.Carteira;
        texts.AEspecieDocumento.clear();
        texts.AUsoBanco.clear();
        formatarBoleto(t, texts);
        // Done after the formatting, so it works on the final texts. An account or number without
        // its digit would otherwise end in a bare hyphen.
        dropDanglingHyphen(texts.AAgenciaCodigoCedente);
        dropDanglingHyphen(texts.ANossoNumero);
        checkPixPayload();
        instrucoes = instructionLines(t, kind);
        // Report title.
        const std::string nome = t.Cedente.ContaBancaria.Banco.Nome();
        f.report().title = kind == FormKind::SemRegistro
                               ? QStringLiteral("Cobrança - ") + q(t.NumeroDocumento) + QStringLiteral(" - ") +
                                     q(nome) + QStringLiteral(" - Sacado: ") + q(t.Sacado.Nome)
                               : QStringLiteral(" Cobrança - ") + q(t.NumeroDocumento) + QStringLiteral("  ") +
                                     q(nome) + QStringLiteral(" - Sacado: ") + q(t.Sacado.Nome);
        // The ASBACE key printed in the boxes is the one of the bar code on
        // this slip, so the bar code is read before any key is written.
        if (kind == FormKind::Asbace)
            barcode();
        delivery();
        slipBand(Recibo);
        // The Ficha band is printed only on request. Its enabled flag is set either way, so the
        // layout's own setting does not matter.
        if (t.ImprimeFichaRegistro == tSim) {
            f.band(Ficha).enabled = true;
            slipBand(Ficha);
        } else {
            f.band(Ficha).enabled = false;
        }
        slipBand(Compensacao);
        // If nothing above needed the bar code, this is where it is worked out. The line and the
        // bars are taken from the same object and so agree with each other.
        const TblCobCodBar& cb = barcode();
        const QString line = q(cb.LinhaDigitavel());
        set(QStringLiteral("txtLinhaDigitavel3"), line);
        if (kind == FormKind::Caixa)
            set(QStringLiteral("txtLinhaDigitavel4"), line);
        f.image(QStringLiteral("imgCodigoBarras3")).image =
            cb.Imagem().convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    }
};

} // namespace

// Builds the lines of the instructions box: the caller's own texts, the standard sentences if they
// are switched on, and the assignor's data for one correspondent. The result is the same for all
// bands, so run() asks for it once. The number of lines is not limited here.
QStringList instructionLines(const TblTitulo& t, FormKind kind)
{
    QStringList out;
    const std::string code = t.Cedente.ContaBancaria.Banco.Codigo();
    auto own = [&] {
        for (const std::string& l : t.Instrucoes)
            out << q(l);
    };
    // For bank 329 the caller's lines open the box; for the others they follow the standard
    // sentences. The two tests exclude each other, so the lines are added once.
    if (code == "329")
        own();
    if (t.GeraObsevacaoPadraoVariaveis == 1) {
        if (!t.DataProtesto.isUnset())
            out << QStringLiteral("Protestar em ") + date(t.DataProtesto);
        // A rebate without a date of its own is offered until the due date. The discount and the
        // interest below just leave the date out when none is set. An amount of 10 is written as
        // "R$ 10,00".
        if (t.ValorAbatimento != Currency())
            out << QStringLiteral("Conceder abatimento de ") + amountRs(t.ValorAbatimento) +
                       QStringLiteral(" para pagamento até ") +
                       date(t.DataAbatimento.isUnset() ? t.DataVencimento : t.DataAbatimento);
        if (t.ValorDesconto != Currency()) {
            QString l = QStringLiteral("Conceder desconto de ") + amountRs(t.ValorDesconto);
            if (!t.DataDesconto.isUnset())
                l += QStringLiteral(" para pagamento até ") + date(t.DataDesconto);
            out << l;
        }
        if (t.ValorMoraJuros != Currency()) {
            QString l = QStringLiteral("Cobrar juros de ") + amountRs(t.ValorMoraJuros) +
                        QStringLiteral(" por dia de atraso");
            if (!t.DataMoraJuros.isUnset())
                l += QStringLiteral(" para pagamento a partir de ") + date(t.DataMoraJuros);
            out << l;
        }
    }
    if (code != "329")
        own();
    // Correspondent 320 adds the beneficiary's company name, CNPJ and address below the other
    // lines. The SemRegistro form gets these two lines but not the sentence about the assignment,
    // and the Asbace form gets none of them.
    if (t.Cedente.ContaBancaria.BancoCorrespondente == "320" && kind != FormKind::Asbace) {
        const TblEndereco& e = t.Cedente.Endereco;
        if (kind != FormKind::SemRegistro)
            out << QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a ") + q(t.Cedente.RazaoSocial);
        out << q(t.Cedente.RazaoSocial) + QStringLiteral(" CNPJ: ") + q(t.Cedente.NumeroCPFCGC);
        out << q(e.Rua + ", " + e.Numero + " - " + e.CEP.str() + " " + e.Bairro + " " + e.Cidade + " " +
                 e.Estado.str());
    }
    return out;
}

void PreencherBoleto(TblTitulo& titulo, SlipForm& form)
{
    // Filling changes the form for good: logos are emptied, and boxes are moved and resized. A
    // second title would start from that state and not from the layout, so each slip needs a new
    // form.
    if (form.filled)
        throw std::logic_error("a slip form is filled once");
    // The values follow the order of Filling's members: title, form, kind, bank code and
    // correspondent, then the parts that start empty.
    Filling fill{titulo, form, form.kind(), titulo.Cedente.ContaBancaria.Banco.Codigo(),
                 titulo.Cedente.ContaBancaria.BancoCorrespondente, {}, {}, {}, {}};
    // Set before the work begins, so a form whose filling ended in an exception cannot be used
    // again half written.
    form.filled = true;
    fill.run();
}

} // namespace slip::forms
