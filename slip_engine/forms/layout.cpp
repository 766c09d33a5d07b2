// The designed layout of the four slip forms. Positions are design pixels at
// 96 per inch within each band (the report works in millimetres; px()
// converts). The compensation slip's grid is the reference; the payer's
// receipt uses it as it stands and the registration slip sits four pixels
// higher from the place-of-payment row down.

#include "slip_engine/forms/layout.h"
#include "slip_engine/forms/slip_form.h"

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>
#include <stdexcept>

namespace slip::forms {

using platform::report::Band;
using platform::report::BandKind;
using platform::report::Image;
using platform::report::Label;
using platform::report::Memo;
using platform::report::Shape;
using platform::report::px;
using platform::report::reportFont;

namespace {

// Table numbers and arithmetic in this code stay in design pixels; the conversion to millimetres
// happens here, at the moment a component is placed. Passing an already converted value would
// scale it twice.
QRectF box(double l, double t, double w, double h) { return QRectF(px(l), px(t), px(w), px(h)); }

// The vertical part is only a starting point: slipBand keeps the horizontal bits and swaps in
// AlignBottom when it has to shorten a box to clear a frame line.
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCenter = Qt::AlignHCenter | Qt::AlignVCenter;

// One box of the slip grid: caption and value.
struct GridBox {
    const char* caption;      // caption component (base name); nullptr: none
    // UTF-8, because the texts carry accents; component names are plain ASCII and are read as
    // Latin-1.
    const char* captionText;
    // Place before any band shift. The width is an upper limit: keepInCell may trim it, and the
    // caption's font size is then fitted to what remains.
    double cl, ct, cw;        // caption place (11 high)
    // slipBand also uses this name to recognise a row when a form moves, centres or drops it, so
    // renaming a value here means changing those comparisons too.
    const char* value;        // value component (base name); nullptr: none
    // Unshifted grid coordinates like those of kLines. The box may reach past its cell; it is cut
    // at the sides by keepInCell and at the bottom by the kGap rule.
    double vl, vt, vw, vh;
    Qt::Alignment align;
    double size;
    bool bold;
};

// The compensation slip's boxes (design, general form).
const GridBox kGrid[] = {
    {"lblLocalPagamento", "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)", 2, 37,
     510, "txtLocalPagamento", 8, 47, 502, 15, kLeft, 8, false},
    {"lblDataVencimento", "Vencimento", 516, 37, 190, "txtDataVencimento", 510, 46, 179, 16, kRight, 9, true},
    {"lblNomeCedente", "Beneficiário", 2, 65, 43, "txtNomeCedente", 48, 63, 457, 15, kLeft, 8, false},
    {nullptr, nullptr, 0, 0, 0, "txtEnderecoCedente", 48, 72, 457, 10.5, kLeft, 6, false},
    {"lblAgenciaCodigoCedente", "Agência/Código Beneficiário", 516, 61, 190, "txtAgenciaCodigoCedente", 510, 72, 179,
     15, kRight, 8, false},
    {"lblDataDocumento", "Data do Documento", 2, 85, 129, "txtDataDocumento", 8, 96, 117, 15, kCenter, 8, false},
    {"lblNumeroDocumento", "Número do Documento", 132, 85, 95, "txtNumeroDocumento", 128, 96, 103, 15, kCenter, 8,
     false},
    {"lblEspecieDocumento", "Espécie Doc.", 234, 85, 69, "txtEspecieDocumento", 230, 96, 79, 15, kCenter, 8, false},
    {"lblAceite", "Aceite", 314, 85, 61, "txtAceite", 310, 96, 71, 15, kCenter, 8, false},
    {"lblDataProcessamento", "Data do Processamento", 386, 85, 117, "txtDataProcessamento", 381, 96, 128, 15,
     kCenter, 8, false},
    {"lblNossoNumero", "Nosso Número", 516, 85, 190, "txtNossoNumero", 510, 96, 179, 15, kRight, 8, false},
    {"lblUsoBanco", "Uso do Banco", 2, 109, 91, "txtUsoBanco", 2, 120, 91, 15, kCenter, 8, false},
    {"lblCIP", "CIP", 99, 109, 22, "txtCIP", 99, 120, 25, 15, kCenter, 8, false},
    {"lblCarteira", "Carteira", 132, 109, 45, "txtCarteira", 128, 120, 53, 15, kCenter, 8, false},
    {"lblEspecieMoeda", "Espécie", 184, 109, 47, "txtEspecieMoeda", 179, 120, 52, 15, kCenter, 8, false},
    {"lblQuantidadeMoeda", "Quantidade", 234, 109, 143, "txtQuantidadeMoeda", 230, 120, 153, 15, kCenter, 8, false},
    {"lblValorMoeda", "Valor", 386, 109, 117, "txtValorMoeda", 381, 120, 128, 15, kCenter, 8, false},
    {"lblValorDocumento", "(=) Valor do Documento", 516, 109, 190, "txtValorDocumento", 510, 119, 179, 16, kRight, 9,
     true},
    {"lblValorDescontoAbatimento", "(-) Desconto/Abatimento", 516, 133, 190, "txtValorDescontoAbatimento", 510, 144,
     179, 15, kRight, 8, false},
    {"lblOutrasDeducoes", "(-) Outras Deduções", 516, 159, 190, "txtValorDescontoAbatimentoB", 510, 168, 179, 15,
     kRight, 8, false},
    {"lblValorMoraMulta", "(+) Mora/Multa", 516, 181, 190, "txtValorMoraMulta", 510, 191, 179, 15, kRight, 8, false},
    {"lblOutrosAcrescimos", "(+) Outros Acréscimos", 516, 206, 190, "txtValorMoraMultaB", 510, 216, 179, 15, kRight,
     8, false},
    {"lblValorCobrado", "(=) Valor Cobrado", 516, 229, 190, "txtValorCobrado", 510, 240, 179, 15, kRight, 8, false},
    {"lblSacado", "Pagador", 1, 258, 30, "txtSacadoNome", 32, 256, 475, 15, kLeft, 8, false},
    {nullptr, nullptr, 0, 0, 0, "txtSacadoRuaNumeroComplemento", 32, 270, 475, 15, kLeft, 8, false},
    {nullptr, nullptr, 0, 0, 0, "txtSacadoCEPBairroCidadeEstado", 32, 284, 475, 16, kLeft, 8, false},
    {"lblSacadoCPFCGC", "CPF/CNPJ do Pagador", 516, 253, 190, "txtSacadoCPFCGC", 528, 264, 181, 25, kLeft, 8, false},
    {"lblCodigoBaixa", "Código de Baixa", 516, 282, 190, "txtCodigoBaixa", 528, 294, 181, 16, kLeft, 8, false},
};

// For a horizontal line, top is its position and length runs to the right; for a vertical one,
// left is its position and length runs downwards. Both the slip grid and the delivery band use it.
struct Line {
    bool horizontal;
    double left, top, length;
};

// These lines are drawn and also measured against: keepInCell and lineBelow derive each value's
// room from them, so moving a line reshapes the boxes around it. The vertical line at 96 divides
// off the CIP cell and is recognised by that number in slipBand. Component names take their number
// from the order here, so inserting a line renumbers the ones after it.
const Line kLines[] = {
    {true, 0, 36, 716}, {true, 0, 59, 716}, {true, 0, 84, 716}, {true, 0, 108, 716}, {true, 0, 132, 716},
    {true, 0, 252, 716}, {true, 0, 309, 716}, {true, 512, 156, 204}, {true, 512, 180, 204}, {true, 512, 204, 204},
    {true, 512, 228, 204}, {false, 0, 37, 273}, {false, 716, 37, 273}, {false, 512, 37, 216},
    {false, 125, 85, 48}, {false, 229, 85, 48}, {false, 381, 85, 48}, {false, 309, 85, 24}, {false, 180, 109, 24},
    {false, 96, 109, 25},
};

// Logo images per bank and band (delivery, receipt, registration, compensation).
struct LogoRow {
    const char* code;
    // Indexed directly by BandRole, so the order must match the enumerators. A nullptr means that
    // band gets no image for the bank.
    const char* names[4];
    // Plays no part in placing the logos; bankLogoNames hands it on. Rows that leave it out get
    // false.
    bool keepName = false;
};

// With bankLogos set, each row becomes one image per band, and a band's images share a single
// rectangle. Two rows, 707 and 224, have no delivery image.
const LogoRow kLogos[] = {
    {"399", {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03"}, true},
    {"356", {"imgNomeBancoEntregaReal", "imgNomeBancoReal", "imgNomeBancoReal2", "imgNomeBancoReal3"}, true},
    {"748", {"imgNomeBancoEntregaSicredi", "imgNomeBancoSicredi", "imgNomeBancoSicredi2", "imgNomeBancoSicredi3"}},
    {"341", {"imgNomeBancoEntregaItau", "imgNomeBancoItau", "imgNomeBancoItau2", "imgNomeBancoItau3"}},
    {"653", {"imgNomeBancoEntregaVoiter", "imgNomeBancoVoiter", "imgNomeBancoVoiter2", "imgNomeBancoVoiter3"}},
    {"033",
     {"imgNomeBancoEntregaSantander", "imgNomeBancoSantander", "imgNomeBancoSantander2", "imgNomeBancoSantander3"}},
    {"246", {"imgNomeBancoEntregaABC", "imgNomeBancoABC", "imgNomeBancoABC2", "imgNomeBancoABC3"}},
    {"756", {"imgNomeBancoEntregaSicoob", "imgNomeBancoSicoob", "imgNomeBancoSicoob2", "imgNomeBancoSicoob3"}},
    {"707", {nullptr, "imgNomeBancoDaycoval1", "imgNomeBancoDaycoval2", "imgNomeBancoDaycoval3"}},
    {"224", {nullptr, "imgNomeBancoFibra1", "imgNomebancoFibra2", "imgNomeBancoFibra3"}},
    {"212", {"imgNomeBancoEntregaOriginal", "imgNomeBancoOriginal", "imgNomeBancoOriginal2", "imgNomeBancoOriginal3"}},
    {"643", {"imgNomeBancoEntregaPine", "imgNomeBancoPine1", "imgNomeBancoPine2", "imgNomeBancoPine3"}},
    {"329", {"imgNomeBancoEntregaQI", "imgNomeBancoQI", "imgNomeBancoQI2", "imgNomeBancoQI3"}},
    {"604",
     {"imgNomeBancoEntregaIndustrial", "imgNomeBancoIndustrial", "imgNomeBancoIndustrial2", "imgNomeBancoIndustrial3"}},
    {"457", {"imgNomeBancoEntregaUY3", "imgNomeBancoUY3", "imgNomeBancoUY32", "imgNomeBancoUY33"}},
    {"094", {"imgNomeBancoEntregaFinaxis", "imgNomeBancoFinaxis", "imgNomeBancoFinaxis2", "imgNomeBancoFinaxis3"}},
    {"274", {"imgNomeBancoEntregaBMP", "imgNomeBancoBMP", "imgNomeBancoBMP2", "imgNomeBancoBMP3"}},
    {"133", {"imgNomeBancoEntregaCresol", "imgNomeBancoCresol", "imgNomeBancoCresol2", "imgNomeBancoCresol3"}},
    {"336", {"imgNomeBancoEntregaC6Bank", "imgNomeBancoC6Bank", "imgNomeBancoC6Bank2", "imgNomeBancoC6Bank3"}},
    {"208", {"imgNomeBancoEntregaBTG", "imgNomeBancoBTG1", "imgNomeBancoBTG2", "imgNomeBancoBTG3"}},
    {"637", {"imgNomeBancoEntregaSofisa", "imgNomeBancoSofisa1", "imgNomeBancoSofisa2", "imgNomeBancoSofisa3"}},
};

// What a form holds beyond the general design, as data.
struct FormDesign {
    // Design pixels. buildLayout turns them into band heights, and the slips' dotted cut lines are
    // measured up from them: a receipt 367 high has its cut line at 362.
    double heights[4];                 // delivery, receipt, registration, compensation
    // Takes precedence over fixedLogos in bankArea.
    bool bankLogos;                    // the per-bank logo table
    const char* fixedLogos[4];         // one logo per band (nullptr: none)
    const char* fixedLogoCode;
    bool nameLabels;                   // txtNomeBanco...
    // When false, the CIP caption, its value and the dividing line at 96 are all left out.
    bool cip;
    // Adds the QR image, its caption and the copy-and-paste memo, each hidden at first.
    bool qr;
    bool receiptTypeableLine;          // txtLinhaDigitavel and lblReciboPagador
    bool parcela;                      // the instalment box beside the due date
    bool asbaceKey;
    // Width in design pixels, then the font size of the instructions.
    double memoWidth, memoSize;
    // Ordered receipt, registration, compensation: there is no delivery entry, so the index is
    // slipBand's slot and not the BandRole.
    double memoHeights[3];
    // Left, top, width and height in design pixels, used on the compensation slip only.
    double barcodeRect[4];
    // Added by slipBand's dy to tops of 84 and more, on the receipt only.
    double receiptShift;               // rows of the receipt from the document row down
    const char* reciboHeading;
    // Captions that differ (base name, text), in every slip band.
    std::vector<std::pair<const char*, const char*>> captions;
};

// The designs are function-local statics: built once, even when threads race to the first call,
// and valid until the program ends, so callers may keep the reference. They are filled by
// position, so a new field in FormDesign has to be inserted at the same place in all four. A kind
// without a case of its own gets the general design.
const FormDesign& designOf(FormKind kind)
{
    static const FormDesign geral{{187, 367, 339, 378}, true, {}, nullptr, true, true, true, true, false, false,
                                  502, 7, {105, 105, 105}, {0, 316, 415, 49}, 0, "Recibo do Pagador", {}};
    // No CIP cell and no QR code, but an instalment box and a receipt whose lower rows drop by 30.
    // Its logos are in neither the table nor fixedLogos; bankArea places them by kind.
    static const FormDesign semRegistro{
        {187, 388, 339, 378}, false, {}, nullptr, true, false, false, false, true, false, 502, 7, {105, 105, 105},
        {0, 316, 389, 49}, 30, "Recibo do Sacado",
        {{"lblNomeCedente", "Cedente"},
         {"lblAgenciaCodigoCedente", "Agência/Código Cedente"},
         {"lblSacado", "Sacado"},
         {"lblSacadoCPFCGC", "CPF/CNPJ do Sacado"},
         {"lblDataDocumento", "Data de Emissão"}}};
    // The captions are keyed by the base names in kGrid, before any band suffix, so a single entry
    // changes the text on all three slips.
    static const FormDesign caixa{
        {187, 390, 339, 380}, false, {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco3"}, "104",
        true, false, false, false, false, false, 500, 6, {105, 105, 105}, {21, 316, 413, 50}, 0, "Recibo do Pagador",
        {{"lblLocalPagamento", "Local de Pagamento"},
         {"lblEspecieMoeda", "Espécie Moeda"},
         {"lblQuantidadeMoeda", "Quantidade Moeda "},
         {"lblValorMoeda", "Valor"},
         {"lblValorDescontoAbatimento", "(-) Desconto"},
         {"lblOutrasDeducoes", "(-) Outras Deduções/Abatimentos"},
         {"lblValorMoraMulta", "(+) Mora/Multa/Juros"}}};
    // The instruction memos are shorter here to make room for the key line: starting at 145, a
    // 96-pixel memo ends at 241, about where the receipt's key begins (240), while the usual 105
    // would run to 250.
    static const FormDesign asbace{
        {187, 367, 339, 378}, false,
        {"imgNomeBancoEntregaBanestes", "imgNomeBancoBanestes1", "imgNomeBancoBanestes2", "imgNomeBancoBanestes3"},
        "021", false, true, false, true, false, true, 502, 7, {96, 96, 95}, {0, 316, 415, 49}, 0,
        "Recibo do Pagador", {}};
    switch (kind) {
    case FormKind::SemRegistro: return semRegistro;
    case FormKind::Caixa: return caixa;
    case FormKind::Asbace: return asbace;
    case FormKind::Geral: break;
    }
    return geral;
}

// A caption never runs into the frame line beside it: one that does not fit
// its box at the designed size is set smaller (down to 4.5 points).
double measuredFittingSize(const QString& text, double size, double widthMm);

// Remembers measured sizes by text, size and width. The doubles are compared exactly, which works
// because repeated layouts compute their widths from the same constants. Entries are never
// removed, so the map grows with the number of distinct questions. May be called from several
// threads.
double fittingSize(const QString& text, double size, double widthMm)
{
    // Every form of a kind asks the same questions: measured once each.
    static std::mutex m;
    static std::map<std::tuple<QString, double, double>, double> known;
    const auto key = std::make_tuple(text, size, widthMm);
    {
        std::lock_guard lock(m);
        if (auto it = known.find(key); it != known.end())
            return it->second;
    }
    // Measured with the lock released, so a slow font measurement does not hold up other threads.
    // Two threads may measure the same caption at once; they reach the same answer.
    const double fit = measuredFittingSize(text, size, widthMm);
    std::lock_guard lock(m);
    // emplace leaves an entry alone if another thread has stored it meanwhile.
    known.emplace(key, fit);
    return fit;
}

// Tries the size, then goes down in half points until the text fits. From 6 it tests 6, 5.5 and 5;
// if none fits it returns 4.5 without measuring, so at the floor the text may still be too wide. A
// size of 4.5 or less comes back unchanged.
double measuredFittingSize(const QString& text, double size, double widthMm)
{
    // A one-pixel image stands in for the output device. Set to 96 dots per inch, it makes font
    // metrics come out in design pixels whatever screen the program runs on.
    static const QImage device = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(int(96 / 0.0254));
        i.setDotsPerMeterY(int(96 / 0.0254));
        return i;
    }();
    while (size > 4.5) {
        QFont f = reportFont(platform::report::resolveFamily("Arial"), size);
        // Dividing by px(1) turns millimetres back into design pixels, the unit of the metrics.
        // One pixel is held back as a margin: a caption box 69 wide accepts 68 of text.
        if (QFontMetricsF(f, const_cast<QImage*>(&device)).horizontalAdvance(text) <= widthMm / px(1) - 1)
            break;
        size -= 0.5;
    }
    return size;
}

// Adds a fixed text whose font is shrunk, if need be, to the width of the box given, so the box
// must already be trimmed to its cell. An empty text has nothing to measure and keeps the size
// asked for.
Label& caption(Band& b, const QString& name, QRectF r, const QString& text, double size = 6,
               Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop)
{
    Label& l = b.addLabel(name, r, text, a);
    l.font = reportFont("Arial", text.isEmpty() ? size : fittingSize(text, size, r.width()));
    return l;
}

// Adds an empty field to be filled after the layout is built. As its text is not known yet, the
// size is taken as given and not fitted the way caption does it.
Label& value(Band& b, const QString& name, QRectF r, Qt::Alignment a, double size, bool bold)
{
    Label& l = b.addLabel(name, r, QString(), a);
    l.font = reportFont("Arial", size, bold);
    return l;
}

// The first horizontal frame line of the slip grid below `top` that runs under
// the point `left` (design pixels); a large value when none.
double lineBelow(double left, double top)
{
    // The large start value makes the caller's overlap test fail when no line is found, so the box
    // then keeps its full height.
    double best = 1e9;
    // A line counts only if it lies more than 6 pixels below the top, which skips one running
    // along the box's own upper edge. The short lines on the right start at 512, so a left of 510
    // would miss them; slipBand therefore calls keepInCell first, which moves such a box to 514.
    for (const Line& l : kLines)
        if (l.horizontal && l.top > top + 6 && left >= l.left - 1 && left < l.left + l.length)
            best = std::min(best, l.top);
    return best;
}

// The cell of the slip grid a box lies in: from the vertical frame line left
// of its middle to the one right of it, less a gap of two pixels each side.
// A box drawn wider is kept inside its cell, so no line runs through a text.
void keepInCell(double& left, double& width, double top, double height)
{
    // The middle of the box decides which cell it belongs to, so a box that sticks out over a line
    // is still assigned to the cell holding most of it. Coordinates must be unshifted, as in
    // kLines.
    const double mid = left + width / 2, y = top + height / 2;
    double lo = 0, hi = 716;
    for (const Line& l : kLines)
        if (!l.horizontal && y > l.top && y < l.top + l.length) {
            // Of the vertical lines crossing this height, the nearest on each side wins. For
            // txtEspecieMoeda (179, 52 wide) the middle is 205, which gives the lines at 180 and
            // 229.
            if (l.left <= mid)
                lo = std::max(lo, l.left);
            else
                hi = std::min(hi, l.left);
        }
    // The box is only ever cut, never widened: 179 to 231 between lines at 180 and 229 becomes 182
    // to 227, a width of 45. One already inside its cell with the gap to spare is left as it is.
    const double a = std::max(left, lo + 2), b = std::min(left + width, hi - 2);
    left = a;
    width = b - a;
}

// Every value sits inside its box: text that would reach the frame line
// below stands on a base 1.5 pixels above it instead.
constexpr double kGap = 1.5;

// The component is one pixel high and starts half a pixel above `top`, so the stroke is centred on
// the grid coordinate and meets the vertical lines, which are centred likewise.
void hline(Band& b, const QString& name, double left, double top, double length, Qt::PenStyle style = Qt::SolidLine)
{
    Shape& s = b.addLine(name, box(left, top - 0.5, length, 1), Shape::Kind::HorizontalLine);
    s.penWidth = px(1);
    s.penStyle = style;
}

void vline(Band& b, const QString& name, double left, double top, double length)
{
    Shape& s = b.addLine(name, box(left - 0.5, top, 1, length), Shape::Kind::VerticalLine);
    s.penWidth = px(1);
}

// Keeping the aspect and centring lets logos of different proportions share one rectangle without
// distortion.
void addImage(Band& b, const QString& name, QRectF r, const QImage& picture)
{
    Image& img = b.addImage(name, r, picture, true);
    img.keepAspect = true;
    img.center = true;
}

// The bank-name area: name label, logos, code box (all bands).
void bankArea(Band& b, BandRole role, const FormDesign& d, FormKind kind)
{
    const QString sfx = suffixOf(role);
    // The grid starts four pixels higher on the registration slip: the bank's
    // area ends on its first line there too.
    const double gridTop = role == Ficha ? 32 : 36;
    // The lowest point the logos and the name may reach: 34.5, or 30.5 on the registration slip.
    // Each height below is this less the box's own top, so the bottoms line up.
    const double room = gridTop - kGap;
    if (d.bankLogos) {
        // The logos lie one upon another in the same place; only their names tell them apart.
        for (const LogoRow& row : kLogos)
            if (row.names[role])
                addImage(b, row.names[role], box(0, 4, 134, room - 4), logoPicture(row.code));
    } else if (kind == FormKind::SemRegistro) {
        // The same names as in the 356 and 399 rows of kLogos. This form carries both logos in
        // each band, one over the other.
        static const char* real[] = {"imgNomeBancoEntregaReal", "imgNomeBancoReal", "imgNomeBancoReal2",
                                     "imgNomeBancoReal3"};
        static const char* hsbc[] = {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03"};
        addImage(b, real[role], box(2, 3, 132, room - 3), logoPicture("356"));
        // The height is capped at 27. Only the registration slip falls below the cap, with 30.5 -
        // 5 = 25.5.
        addImage(b, hsbc[role], box(17, 5, 108, std::min(27.0, room - 5)), logoPicture("399"));
    } else if (d.fixedLogos[role]) {
        addImage(b, d.fixedLogos[role], box(2, 3, 132, room - 3), logoPicture(d.fixedLogoCode));
    }
    if (d.nameLabels) {
        // The name covers the same area as the logos and is added after them, so it is sent to the
        // back to keep it from being drawn over a picture.
        Label& n = value(b, QStringLiteral("txtNomeBanco") + sfx, box(0, 6, 136, room - 6), kCenter, 10, true);
        n.sendToBack();
    }
    // The code box's side lines meet the grid's first line.
    Label& code = value(b, QStringLiteral("txtCodigoBanco") + sfx,
                        box(kind == FormKind::Asbace ? 135 : 136, 6, 84, gridTop - 6), kCenter, 18, true);
    code.frame.left = code.frame.right = true;
    code.frame.width = px(1);
}

// Builds the component's name in a band: the base name plus the band's suffix, which is empty on
// the receipt. Two components depart from that pattern: txtCIP becomes txtCip2 on the registration
// slip but txtCIP3 on the compensation slip, and lblValorMoraMulta loses its "Valor" outside the
// receipt.
QString gridName(const char* base, BandRole role)
{
    const QString b = QString::fromLatin1(base);
    if (b == QLatin1String("txtCIP"))
        return role == Ficha ? QStringLiteral("txtCip2") : b + suffixOf(role);
    if (b == QLatin1String("lblValorMoraMulta") && role != Recibo)
        return QStringLiteral("lblMoraMulta") + suffixOf(role);
    return b + suffixOf(role);
}

// Fills one of the three slips: bank area, grid boxes, optional parts, frame lines, then what
// belongs to that slip alone. The role must not be Entrega, which has no QR name or instruction
// slot; deliveryBand handles it. The band's height must already be set, since the cut line is
// measured from it.
void slipBand(Band& b, BandRole role, const FormDesign& d, FormKind kind)
{
    const QString sfx = suffixOf(role);
    bankArea(b, role, d, kind);
    // The registration slip lies four pixels higher from the place-of-payment
    // row down; the unregistered form's receipt thirty lower from the
    // document row down (a row for the beneficiary's address comes between).
    auto dy = [&](double top) {
        // Fitting against kLines is done in unshifted coordinates, and dy is applied last, when a
        // component is placed. A top of 37 becomes 33 on the registration slip; on the
        // unregistered form's receipt 96 becomes 126. Shifting earlier would compare boxes with
        // the wrong lines.
        if (role == Ficha && top >= 36) return top - 4;
        if (role == Recibo && top >= 84) return top + d.receiptShift;
        return top;
    };
    for (const GridBox& g : kGrid) {
        const QString base = g.value ? QString::fromLatin1(g.value) : QString();
        // Skipping the row drops its caption as well as its value.
        if (!d.cip && (base == QLatin1String("txtCIP")))
            continue;
        if (kind == FormKind::SemRegistro && role == Recibo && base == QLatin1String("txtEnderecoCedente"))
            continue; // that receipt has address rows of its own
        // Working copies, because kGrid is shared by all forms and bands and the adjustments below
        // apply to this one only.
        double vl = g.vl, vw = g.vw, cl = g.cl, cw = g.cw;
        double vt = g.vt, ct = g.ct;
        if (kind == FormKind::SemRegistro) {
            if (base == QLatin1String("txtDataVencimento")) {
                // Makes room for the instalment box. Its dividing line at 603 is not in kLines, so
                // keepInCell does not know it and these numbers have to clear it themselves.
                cl = 608, cw = 98, vl = 615, vw = 98;
            } else if (base == QLatin1String("txtNomeCedente")) {
                // The caption takes the upper part of the cell and the value a line of its own
                // below. From 72 with a height of 15 the value would reach 87, past the line at
                // 84, so the trimming below leaves it 10.5 high.
                cw = 510, vl = role == Compensacao ? 6 : 8, vw = 502, vt = 72, ct = 61;
            } else if (base == QLatin1String("txtUsoBanco")) {
                vl = 8, vw = 117;
            }
        }
        Qt::Alignment align = g.align;
        if (kind == FormKind::SemRegistro && base == QLatin1String("txtDataVencimento"))
            align = kCenter;
        if (g.caption) {
            const QString cname = gridName(g.caption, role);
            QString text = QString::fromUtf8(g.captionText);
            // Wording for the receipt alone. The loop after it runs later, so a form's own caption
            // for this box wins.
            if (role == Recibo && cname == QLatin1String("lblAgenciaCodigoCedente"))
                text = QStringLiteral("Agência/Código Beneficiario");
            // Compared with the base name and not with cname, which already has the band's suffix
            // and would match on the receipt only.
            for (const auto& [capBase, capText] : d.captions)
                if (QString::fromLatin1(capBase) == QString::fromLatin1(g.caption))
                    text = QString::fromUtf8(capText);
            // Trimmed before caption is called, so that the font is fitted to the width really
            // available.
            keepInCell(cl, cw, ct, 11);
            caption(b, cname, box(cl, dy(ct), cw, 11), text);
        }
        if (g.value) {
            double vh = g.vh;
            // Must come before lineBelow, which looks for lines under the left edge and needs the
            // corrected one.
            keepInCell(vl, vw, vt, vh);
            const double below = lineBelow(vl, vt);
            // Worked through for the due date: 46 + 16 = 62 passes 59 - 1.5 = 57.5, so the height
            // becomes 11.5 and the text stands on the bottom edge. Without the change to
            // AlignBottom, text centred in the shortened box could still spill over the line.
            if (vt + vh > below - kGap) {
                vh = below - kGap - vt;
                align = (align & Qt::AlignHorizontal_Mask) | Qt::AlignBottom;
            }
            value(b, gridName(g.value, role), box(vl, dy(vt), vw, dy(vt + vh) - dy(vt)), align, g.size, g.bold);
        }
    }
    // The box occupies the left part of the due-date cell, from 516 up to the divider at 603. The
    // divider's length of 22 spans the lines at 37 and 59.
    if (d.parcela) {
        caption(b, QStringLiteral("lblParcela") + sfx, box(516, dy(37), 80, 11), QStringLiteral("Parcela"));
        value(b, QStringLiteral("txtParcela") + sfx, box(519, dy(46), 78, 59 - kGap - 46),
              Qt::AlignHCenter | Qt::AlignBottom, 9, true);
        vline(b, QStringLiteral("linParcela") + sfx, 603, dy(37), 22);
    }
    // Guarantor (not on the registration slip).
    if (role != Ficha) {
        // Standing on the payer box's closing line, clear of it.
        const double h = 309 - kGap - 298;
        caption(b, QStringLiteral("lblSacadoAvalista") + sfx, box(2, dy(298), 68, h), QStringLiteral("Sacador / Avalista "),
                6, Qt::AlignLeft | Qt::AlignBottom);
        value(b, QStringLiteral("txtSacadoAvalistaNome") + sfx, box(70, dy(298), 306, h),
              Qt::AlignLeft | Qt::AlignBottom, 6, true);
        value(b, QStringLiteral("txtSacadoAvalistaCPFCGC") + sfx, box(381, dy(298), 121, h),
              Qt::AlignLeft | Qt::AlignBottom, 6, true);
    }
    // Instructions: caption, memo, PIX QR image.
    caption(b, QStringLiteral("lblInstrucoes") + sfx, box(2, dy(134), 510, 11),
            QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
                           "beneficiário.)"));
    // Turns the role into the index of memoHeights; the compensation slip takes the last place.
    const int slot = role == Recibo ? 0 : role == Ficha ? 1 : 2;
    Memo& m = b.addMemo(QStringLiteral("txtInstrucoes") + sfx, box(8, dy(145), d.memoWidth, d.memoHeights[slot]));
    m.font = reportFont("Arial", d.memoSize);
    // The memo keeps its height however many lines it receives, because the frame around it is
    // fixed.
    m.autoStretch = false;
    if (d.qr) {
        // A square code (its quiet zone inside the picture), its caption under
        // it, and the copy-and-paste text in small type under the lines.
        static const char* qrNames[] = {nullptr, "ImgQRCode", "ImgQRCode2", "ImgQRCode3"};
        // The image is created empty and, like its caption and the text memo, invisible, so a slip
        // without a Pix code shows no trace of them. To show one, the picture must be supplied and
        // the three components made visible.
        Image& qr = b.addImage(qrNames[role], box(412, dy(146), 86, 86), QImage(), true);
        qr.keepAspect = true;
        qr.center = true;
        // Smoothing would blur the edges between dark and light modules when the picture is
        // scaled, making the code harder to scan.
        qr.smooth = false;
        qr.visible = false;
        Label& qc = caption(b, QStringLiteral("lblQRCode") + sfx, box(381, dy(233), 123, 10),
                            QStringLiteral("Pague com Pix"), 6, Qt::AlignHCenter | Qt::AlignTop);
        qc.font.setBold(true);
        qc.visible = false;
        // Stays clear of its neighbours: it ends at 376, left of the QR caption at 381, and at
        // 250, above the line at 252.
        Memo& cc = b.addMemo(QStringLiteral("txtPixCopiaECola") + sfx, box(8, dy(224), 368, 26));
        cc.font = reportFont("Arial", 4.5);
        cc.autoStretch = false;
        cc.visible = false;
    }
    if (d.asbaceKey) {
        // Indexed by slot + 1, so the first entry is only filler. The registration slip's 236
        // already includes its shift of four; that is why these tops do not pass through dy while
        // the line below them does, giving 248 - 1.5 - 236 = 10.5 of height there.
        static const double keyTop[] = {0, 240, 236, 239};
        Label& k = value(b, QStringLiteral("txtChaveASBACE") + QString::number(slot + 1),
                         box(5, keyTop[slot + 1], 504, dy(252) - kGap - keyTop[slot + 1]),
                         Qt::AlignLeft | Qt::AlignBottom, 6, true);
        k.text = QStringLiteral("CHAVE ASBACE");
    }
    // Counts the lines actually drawn; a skipped one uses up no number.
    int n = 0;
    for (const Line& l : kLines) {
        if (!d.cip && !l.horizontal && l.left == 96)
            continue;
        const QString name = QStringLiteral("lin%1%2").arg(n++).arg(sfx);
        // On the unregistered form's receipt the left border runs from 37 to 310; only its lower
        // end is shifted, to 340, so it is drawn 303 long instead of 273.
        if (l.horizontal)
            hline(b, name, l.left, dy(l.top), l.length);
        else // both ends move with their rows, so a border never breaks
            vline(b, name, l.left, dy(l.top), dy(l.top + l.length) - dy(l.top));
    }
    // The band's height converted back from millimetres to design pixels, for placing the cut line
    // near its lower edge.
    const double foot = b.height / px(1);
    if (role == Recibo) {
        Label& h = caption(b, QStringLiteral("lblReciboSacado"), box(406, 14, 300, 19),
                           QString::fromUtf8(d.reciboHeading), kind == FormKind::Caixa ? 9 : 11, kRight);
        // Moved up and to the right because this form prints a typeable line across the heading's
        // usual place.
        if (kind == FormKind::Caixa)
            h.rect = box(581, 1, 125, 19);
        if (kind == FormKind::SemRegistro) {
            h.font = reportFont("Arial", 12);
            caption(b, QStringLiteral("QRLabel5"), box(225, 14, 285, 19), QStringLiteral("CNR - COBRANÇA NÃO REGISTRADA"),
                    12, kRight);
            // These rows use plain tops on purpose: they fill the strip from 84 to 114 opened by
            // the receipt's shift. Through dy, 86 would become 116 and land in the document row.
            value(b, QStringLiteral("txtCedenteRuaNumeroComplementoBairro"), box(8, 86, 475, 15), kLeft, 8, false);
            value(b, QStringLiteral("txtCedenteCEPEstado"), box(8, 100, 475, 15), kLeft, 8, false);
            caption(b, QStringLiteral("lbUsoBanco"), box(516, 86, 190, 11), QStringLiteral("Para Uso do Banco"));
            hline(b, QStringLiteral("linEnderecoCedente"), 0, 114, 716);
        }
        if (d.receiptTypeableLine) {
            // Lies over the receipt heading, hence hidden at first. Code that shows it has to hide
            // the heading, or the two print on top of each other.
            Label& ld = value(b, QStringLiteral("txtLinhaDigitavel"), box(225, 16, 481, 36 - kGap - 16),
                              Qt::AlignHCenter | Qt::AlignBottom, 12, false);
            ld.visible = false;
            // Created without a text, so its size of 7 is not fitted; like the line above it, it
            // stays hidden until needed.
            Label& rp = caption(b, QStringLiteral("lblReciboPagador"), box(225, 2, 481, 12), QString(), 7, kRight);
            rp.visible = false;
        }
        if (kind == FormKind::Caixa) {
            value(b, QStringLiteral("txtLinhaDigitavel4"), box(224, 16, 481, 36 - kGap - 16),
                  Qt::AlignHCenter | Qt::AlignBottom, 12, false);
            // Sits below the slip's frame and ends at 343 + 36 = 379, just above this form's cut
            // line at 390 - 10 = 380. That is why the line is 10 from the foot here and 5
            // elsewhere.
            Memo& sac = b.addMemo(QStringLiteral("QRMemo1"), box(43, 343, 633, 36));
            sac.font = reportFont("Arial", 7);
            sac.alignment = Qt::AlignHCenter;
            sac.autoStretch = false;
            sac.lines = {QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)"),
                         QStringLiteral("Para pessoas com deficiência auditiva ou de fala: 0800 726 2492"),
                         QStringLiteral("Ouvidoria: 0800 725 7474    www.caixa.gov.br")};
        }
        // The notes under the frame follow the receipt's shift: they start at 312, or at 342 on
        // the unregistered form.
        const double t = dy(312);
        caption(b, QStringLiteral("lblRecebidoComCheque"), box(2, t, 500, 11),
                QStringLiteral("Recebimento através do cheque núm.                             do banco"));
        caption(b, QStringLiteral("lblRecebidoComChequeB"), box(2, t + 10, 500, 11),
                QStringLiteral("Esta quitação só terá validade após o pagamento do cheque pelo"));
        caption(b, QStringLiteral("lblRecebidoComChequeC"), box(2, t + 20, 500, 11),
                kind == FormKind::SemRegistro ? QStringLiteral("banco sacado.") : QStringLiteral("banco pagador."));
        caption(b, QStringLiteral("lblAutenticacaoMecanica"), box(516, t, 190, 11),
                QStringLiteral("Autenticação mecânica"));
        // Starts 38 to the left of the band, which is the page's left margin, and is 794 long, the
        // width of A4 at 96 per inch, so it runs from one edge of the paper to the other.
        hline(b, QStringLiteral("linCorte"), -38, foot - (kind == FormKind::Caixa ? 10 : 5), 794, Qt::DotLine);
    } else if (role == Ficha) {
        caption(b, QStringLiteral("lblFichaCaixa"), box(406, 14, 300, 19), QStringLiteral("Ficha de Registro"), 11,
                kRight);
        caption(b, QStringLiteral("lblAutenticacaoMecanica2"), box(516, dy(311), 190, 11),
                QStringLiteral("Autenticação mecânica"));
        hline(b, QStringLiteral("linCorte2"), -38, foot - 5, 794, Qt::DotLine);
    } else {
        // Unlike the general receipt's typeable line, this one is visible from the start.
        value(b, QStringLiteral("txtLinhaDigitavel3"), box(225, 16, 481, 36 - kGap - 16),
              Qt::AlignHCenter | Qt::AlignBottom, 12, false);
        caption(b, QStringLiteral("lblAutenticacaoMecanica3"), box(516, 311, 190, 11),
                QStringLiteral("Autenticação mecânica - Ficha de Compensação"));
        const double* r = d.barcodeRect;
        // Empty until a barcode picture is supplied. The rectangle needs no dy, as the
        // compensation slip is never shifted. Smoothing is off so that the bars keep sharp edges
        // when scaled.
        Image& bars = b.addImage(QStringLiteral("imgCodigoBarras3"), box(r[0], r[1], r[2], r[3]), QImage(), true);
        bars.smooth = false;
    }
}

// Lays out the delivery receipt with a grid of its own. The checks against kLines do not apply
// here, so cells and lines must be kept in step by hand: a changed line calls for changed widths
// in the cell table.
void deliveryBand(Band& b, const FormDesign& d, FormKind kind)
{
    bankArea(b, Entrega, d, kind);
    caption(b, QStringLiteral("lblComprovanteEntrega"), box(kind == FormKind::Asbace ? 226 : 406, 15, 300, 19),
            QStringLiteral("Comprovante de Entrega"), 11, kind == FormKind::Asbace ? kLeft : kRight);
    struct Cell {
        // Full component names, with the band's suffix already in them; gridName is not used for
        // this band.
        const char* cap;
        const char* text;
        double l, t, w;
        const char* val;
        Qt::Alignment a;
    };
    static const Cell cells[] = {
        {"lblNomeCedenteEntrega", "Beneficiário", 2, 38, 296, "txtNomeCedenteEntrega", kLeft},
        {"lblAgenciaCodigoCedenteEntrega", "Agência/Código Beneficiário", 302, 38, 136, "txtAgenciaCodigoCedenteEntrega",
         kRight},
        {"lblSacadoEntrega", "Pagador", 2, 62, 296, "txtSacadoNomeEntrega", kLeft},
        {"lblNossoNumeroEntrega", "Nosso Número", 302, 62, 136, "txtNossoNumeroEntrega", kRight},
        {"lblDataVencimentoEntrega", "Vencimento", 2, 86, 81, "txtDataVencimentoEntrega", kCenter},
        {"lblNumeroDocumentoEntrega", "N. do Documento", 87, 86, 114, "txtNumeroDocumentoEntrega", kCenter},
        {"lblEspecieMoedaEntrega", "Espécie Moeda", 205, 86, 94, "txtEspecieMoedaEntrega", kCenter},
        {"lblValorDocumentoEntrega", "Valor do Documento", 302, 86, 136, "txtValorDocumentoEntrega", kRight},
        {"lblLocalPagamentoEntrega", "Local de Pagamento", 2, 110, 438, "txtLocalPagamentoEntrega", kLeft},
        {"lblDataProcessamentoEntrega", "Data Processamento", 531, 110, 84, "txtDataProcessamentoEntrega", kCenter},
    };
    for (const Cell& c : cells) {
        caption(b, c.cap, box(c.l, c.t, c.w, 10), QString::fromUtf8(c.text));
        // Standing 1.5 pixels above the line that closes the cell.
        value(b, c.val, box(c.l, c.t + 10, c.w, 11.5), (c.a & Qt::AlignHorizontal_Mask) | Qt::AlignBottom, 8, false);
    }
    caption(b, QStringLiteral("lblRecebi"), box(2, 135, 140, 10), QStringLiteral("Recebi(emos) o bloqueto"));
    caption(b, QStringLiteral("lblDataRecebi"), box(145, 135, 85, 10), QStringLiteral("Data"));
    caption(b, QStringLiteral("lblAssinatura"), box(234, 135, 294, 10), QStringLiteral("Assinatura"));
    caption(b, QStringLiteral("lblDataEntregador"), box(531, 135, 84, 10), QStringLiteral("Data"));
    caption(b, QStringLiteral("lblEntregador"), box(619, 135, 96, 10), QStringLiteral("Entregador"));
    caption(b, QStringLiteral("lblMotivos"), box(443, 38, 272, 10),
            QStringLiteral("Motivos de não entrega(para uso da empresa entregadora)"));
    static const char* motivos[] = {"(  ) Mudou-se", "(  ) Recusado", "(  ) Desconhecido", "(  ) Ausente",
                                    "(  ) Não Procurado", "(  ) Endereço insuficiente", "(  ) Não existe n. indicado",
                                    "(  ) Falecido", "(  ) Outros(anotar no verso)"};
    // Two columns, filled row by row: index 3 lands at 443 + 136 = 579 across and 50 + 11 = 61
    // down. The ninth stands alone in a fifth row at 94 and ends at 104, above the line at 109.
    // The bound of 9 must follow the length of motivos.
    for (int i = 0; i < 9; ++i)
        caption(b, QStringLiteral("lblMotivo%1").arg(i + 1), box(443 + (i % 2) * 136, 50 + (i / 2) * 11, 134, 10),
                QString::fromUtf8(motivos[i]));
    static const Line lines[] = {
        {true, 0, 0, 716},    {true, 0, 37, 716},   {true, 0, 109, 716},  {true, 0, 134, 716},
        {true, 0, 160, 716},  {true, 0, 61, 441},   {true, 0, 84, 441},   {false, 0, 0, 160},
        {false, 716, 0, 160}, {false, 300, 37, 73}, {false, 440, 38, 97}, {false, 85, 85, 25},
        // The signature row's boxes are divided below the place of payment,
        // never through it.
        {false, 203, 85, 25}, {false, 529, 110, 25}, {false, 143, 134, 26}, {false, 232, 134, 26},
        {false, 529, 134, 26}, {false, 617, 134, 26},
    };
    int n = 0;
    for (const Line& l : lines) {
        const QString name = QStringLiteral("linEntrega%1").arg(n++);
        if (l.horizontal)
            hline(b, name, l.left, l.top, l.length);
        else
            vline(b, name, l.left, l.top, l.length);
    }
    // A fixed position, not measured from the foot as on the slips; it suits the height of 187
    // that all four designs give this band.
    hline(b, QStringLiteral("linCorteEntrega"), -38, 173, 794, Qt::DotLine);
}

} // namespace

// The receipt has no suffix, so its components bear the plain base names. The return after the
// switch covers a value outside the enumeration.
QString suffixOf(BandRole role)
{
    switch (role) {
    case Entrega: return QStringLiteral("Entrega");
    case Recibo: return {};
    case Ficha: return QStringLiteral("2");
    case Compensacao: return QStringLiteral("3");
    }
    return {};
}

// Gives the logo table to code outside this unit, in table order. It is built at the first call
// and lives until the program ends. Callers must expect the delivery name to be missing for codes
// 707 and 224.
const std::vector<LogoName>& bankLogoNames()
{
    static const std::vector<LogoName> names = [] {
        std::vector<LogoName> v;
        for (const LogoRow& r : kLogos)
            v.push_back({r.code, {r.names[0], r.names[1], r.names[2], r.names[3]}, r.keepName});
        return v;
    }();
    return names;
}

// Returns nullptr for the general form, which uses the per-bank table instead. For the
// unregistered form it names only the second of the two logos bankArea places, so this list has to
// agree with the one there.
const char* fixedLogoName(FormKind kind, BandRole role)
{
    if (kind == FormKind::SemRegistro) {
        static const char* hsbc[] = {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03"};
        return hsbc[role];
    }
    return designOf(kind).fixedLogos[role];
}

// Sets up the page, creates the four bands and fills them. `bands` is an output indexed by
// BandRole; the bands themselves belong to the form's report. It adds components without clearing
// anything, so it is meant to run once on a form with an empty report.
void buildLayout(SlipForm& form, platform::report::Band* bands[4])
{
    using namespace platform::report;
    Report& r = form.report();
    const FormDesign& d = designOf(form.kind());
    r.page.size = QPageSize::A4;
    // The same 38 pixels by which the cut lines reach out to the left; change one and the other
    // must follow.
    r.page.orientation = QPageLayout::Portrait;
    // Bands 718 wide at 38 pixels from the paper's left edge; top margin 10 mm.
    r.page.left = px(38);
    // Already in millimetres, so no px() here.
    r.page.top = 10;
    r.page.right = 0;
    r.page.bottom = 0;
    r.options.printIfEmpty = true;
    r.font = reportFont("Arial", 10);
    // The pointers are kept while further bands are added and are used afterwards, which relies on
    // the report not moving its bands in memory.
    bands[Entrega] = &r.addBand(BandKind::Title, px(d.heights[0]), QStringLiteral("QRBandComprovanteEntrega"));
    bands[Recibo] = &r.addBand(BandKind::SubDetail, px(d.heights[1]), QStringLiteral("QRSubDetail1"));
    bands[Ficha] = &r.addBand(BandKind::SubDetail, px(d.heights[2]), QStringLiteral("QRFichaRegistro"));
    bands[Compensacao] = &r.addBand(BandKind::Summary, px(d.heights[3]), QStringLiteral("bandDetalhe"));
    deliveryBand(*bands[Entrega], d, form.kind());
    slipBand(*bands[Recibo], Recibo, d, form.kind());
    slipBand(*bands[Ficha], Ficha, d, form.kind());
    slipBand(*bands[Compensacao], Compensacao, d, form.kind());
    // Both bands are laid out like the others and only then switched off, so their components
    // exist even when just the receipt and the compensation slip print. In the general form all
    // four need 1271 pixels, more than the roughly 1123 of an A4 page.
    bands[Entrega]->enabled = false;
    bands[Ficha]->enabled = false;
}

} // namespace slip::forms
