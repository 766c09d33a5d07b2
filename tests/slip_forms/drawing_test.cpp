// The drawing of the slips as a payer and a bank read it: every text stays
// inside its box, clear of the frame lines; borders run unbroken from row to
// row; the beneficiary is named with its registration and address on every
// form; codes never end in a hyphen with nothing after it.

#include "slip_forms_support.h"

#include "slip_engine/core/errors.h"

using namespace slipforms;
using namespace platform::report;

namespace {

// A frame line reduced to numbers. For a horizontal line a and b are x values and at is y; for a
// vertical one a and b are y values and at is x. The tests take a as the lower end.
struct Seg {
    bool horizontal;
    double a, b, at; // from a to b, at the other coordinate (mm, band relative)
    QString name;
};

// Reduces a band to the frame lines the tests measure. Hidden shapes, pens other than solid and
// shapes that are neither horizontal nor vertical lines give no segment, so a dashed line may pass
// where a frame line may not.
std::vector<Seg> segmentsOf(const Band& b)
{
    std::vector<Seg> out;
    for (const auto& e : b.elements()) {
        const auto* s = dynamic_cast<const Shape*>(e.get());
        if (!s || !s->visible || s->penStyle != Qt::SolidLine)
            continue;
        // The line is taken at the middle of its rectangle, so the height or width of that
        // rectangle does not shift the measured position.
        const QRectF r = s->rect;
        if (s->kind == Shape::Kind::HorizontalLine)
            out.push_back({true, r.left(), r.right(), r.center().y(), s->name});
        else if (s->kind == Shape::Kind::VerticalLine)
            out.push_back({false, r.top(), r.bottom(), r.center().x(), s->name});
    }
    return out;
}

// Every title the forms serve, all four bands printed, every box filled.
std::vector<std::pair<std::string, TblTitulo>> everyForm()
{
    // The first string names the form in failure messages, and the beneficiary test also branches
    // on "sem registro", so renaming that entry changes what is checked.
    std::vector<std::pair<std::string, TblTitulo>> v = {
        {"geral", itau()}, {"sem registro", hsbcUnregistered()}, {"caixa", caixa()}, {"asbace", banestes()}};
    // The entries are changed in place through the reference; a copy here would leave the returned
    // titles with their boxes unfilled.
    for (auto& [name, t] : v) {
        t.ImprimeComprovanteEntrega = aSim;
        t.ImprimeFichaRegistro = tSim;
        t.SacadoAvalista.Nome = "Avalista Ltda";
        t.Cedente.TipoInscricao = tiPessoaJuridica;
        // Given as bare digits: the beneficiary test expects the form to add the mask,
        // 34.512.976/0001-65.
        t.Cedente.NumeroCPFCGC = "34512976000165";
        t.Cedente.Endereco.Rua = "Av. Paulista";
        t.Cedente.Endereco.Numero = "1000";
        t.Cedente.Endereco.Bairro = "Bela Vista";
        t.Cedente.Endereco.Cidade = "São Paulo";
        t.Cedente.Endereco.Estado = "SP";
        t.Cedente.Endereco.CEP = "01310100";
        // Three different amounts put text into boxes that would otherwise be empty, and the
        // layout tests skip empty labels.
        t.DescontoAbatimento = Currency::fromCents(100);
        t.ValorCobrado = Currency::fromCents(200);
        t.ValorOutrosCreditos = Currency::fromCents(300);
    }
    return v;
}

} // namespace

TEST(SlipDrawing, NoFrameLineCrossesAText)
{
    for (auto& [form, title] : everyForm()) {
        TblTitulo t = title;
        auto f = filled(t);
        // Walks the bands by number, which relies on the roles from Entrega to Compensacao being
        // consecutive.
        for (int role = Entrega; role <= Compensacao; ++role) {
            const Band& b = f->band(BandRole(role));
            const std::vector<Seg> lines = segmentsOf(b);
            for (const auto& e : b.elements()) {
                const auto* l = dynamic_cast<const Label*>(e.get());
                if (!l || !l->visible || l->text.isEmpty() || l->frame.any())
                    continue;
                // The box a text may use: a frame line may touch its edge, never
                // run through it.
                const QRectF r = l->rect.adjusted(px(1), px(1), -px(1), -px(1));
                for (const Seg& s : lines) {
                    // The comparisons are strict, so touching is allowed. A box from 10 to 20
                    // pixels shrinks to 11 to 19: a line at 11 passes, one at 12 that also
                    // overlaps the box sideways fails.
                    const bool crosses = s.horizontal
                                             ? (s.at > r.top() && s.at < r.bottom() && s.a < r.right() && s.b > r.left())
                                             : (s.at > r.left() && s.at < r.right() && s.a < r.bottom() && s.b > r.top());
                    EXPECT_FALSE(crosses) << form << ": line " << s.name.toStdString() << " crosses "
                                          << l->name.toStdString() << " \"" << l->text.toStdString() << "\"";
                }
            }
        }
    }
}

// Checks the gap below each value, which the crossing test does not measure. It starts at the
// receipt, so the delivery receipt is left out.
TEST(SlipDrawing, ValuesStandClearOfTheLineUnderThem)
{
    for (auto& [form, title] : everyForm()) {
        TblTitulo t = title;
        auto f = filled(t);
        for (int role = Recibo; role <= Compensacao; ++role) {
            const Band& b = f->band(BandRole(role));
            const std::vector<Seg> lines = segmentsOf(b);
            for (const auto& e : b.elements()) {
                const auto* l = dynamic_cast<const Label*>(e.get());
                // A framed box (the bank code) meets the line on purpose.
                if (!l || !l->visible || l->text.isEmpty() || !l->name.startsWith("txt") || l->frame.any())
                    continue;
                // The nearest horizontal line under the value's top.
                double under = 1e9;
                // A line counts when it lies more than 2 pixels below the top of the box and spans
                // the left edge of the box. The first condition keeps the line above the value
                // from being taken for the one under it.
                for (const Seg& s : lines)
                    if (s.horizontal && s.at > l->rect.top() + px(2) && s.a <= l->rect.left() + px(1) &&
                        s.b > l->rect.left())
                        under = std::min(under, s.at);
                // No horizontal line lies under this value, so there is no gap to measure.
                if (under == 1e9)
                    continue;
                // With the line at 40 pixels the box must end at 38.6 or higher up.
                EXPECT_LE(l->rect.bottom(), under - px(1.4))
                    << form << " " << l->name.toStdString() << " \"" << l->text.toStdString() << "\"";
            }
        }
    }
}

// Finds the first and last full-width rows of a band, then asks for a vertical line at each side
// that joins them.
TEST(SlipDrawing, SideBordersRunFromTheFirstRowToTheLast)
{
    for (auto& [form, title] : everyForm()) {
        TblTitulo t = title;
        auto f = filled(t);
        for (int role = Recibo; role <= Compensacao; ++role) {
            const Band& b = f->band(BandRole(role));
            const std::vector<Seg> lines = segmentsOf(b);
            double top = 1e9, bottom = -1;
            // Horizontal lines longer than 700 pixels count as full-width rows; shorter ones
            // divide single boxes and say nothing about the height of the frame.
            for (const Seg& s : lines)
                if (s.horizontal && s.b - s.a > px(700)) {
                    top = std::min(top, s.at);
                    bottom = std::max(bottom, s.at);
                }
            for (const Seg& s : lines) {
                // Rows may overshoot the side borders, at 0 and 716 pixels, by 0.6 pixel at most.
                if (s.horizontal) {
                    EXPECT_TRUE(s.a >= -px(0.6) && s.b <= px(716.6))
                        << form << " " << s.name.toStdString() << " runs past the side borders";
                }
            }
            // One single vertical line has to cover the whole height on each side; two pieces set
            // end to end do not satisfy this check.
            for (double x : {0.0, px(716)}) {
                bool reaches = false;
                for (const Seg& s : lines)
                    if (!s.horizontal && std::abs(s.at - x) < px(1) && s.a <= top + px(1.5) && s.b >= bottom - px(1))
                        reaches = true;
                EXPECT_TRUE(reaches) << form << " band " << role << " border at " << x;
            }
        }
    }
}

// Checks the registration on the receipt and the compensation slip, and the address in the layout
// of each form.
TEST(SlipDrawing, BeneficiaryRegistrationAndAddressOnEveryForm)
{
    for (auto& [form, title] : everyForm()) {
        TblTitulo t = title;
        auto f = filled(t);
        for (const char* sfx : {"", "3"}) {
            const QString s = QString::fromLatin1(sfx);
            EXPECT_TRUE(f->label("txtNomeCedente" + s).text.endsWith(" - CNPJ: 34.512.976/0001-65"))
                << form << sfx << ": " << f->label("txtNomeCedente" + s).text.toStdString();
        }
        // The composed address is expected in capitals with the CEP masked, although the title
        // holds mixed case and the bare digits 01310100.
        const QString addr = QString::fromUtf8("AV. PAULISTA, 1000 - BELA VISTA - SÃO PAULO/SP - CEP 01310-100");
        EXPECT_EQ(f->label("txtEnderecoCedente3").text, addr) << form;
        EXPECT_TRUE(f->label("txtEnderecoCedente3").visible) << form;
        // The receipt of the unregistered form has its own street label, which shows the street
        // alone and keeps its case.
        if (form != "sem registro")
            EXPECT_EQ(f->label("txtEnderecoCedente").text, addr) << form;
        else
            EXPECT_EQ(f->label("txtCedenteRuaNumeroComplementoBairro").text, "Av. Paulista") << form;
    }
    // A payer of another kind: the CPF mask.
    TblTitulo t = bradesco();
    // The kind of registration selects the mask: eleven digits with tiPessoaFisica print as
    // 123.456.789-09 after "CPF:".
    t.Cedente.TipoInscricao = tiPessoaFisica;
    t.Cedente.NumeroCPFCGC = "12345678909";
    auto f = filled(t);
    EXPECT_EQ(f->label("txtNomeCedente3").text, QString::fromUtf8("COMÉRCIO EXEMPLO LTDA - CPF: 123.456.789-09"));
    EXPECT_FALSE(f->label("txtEnderecoCedente3").visible) << "no address given, none shown";
}

// Agency and beneficiary code share one label, each with an optional check digit, and the hyphen
// has to go together with its digit.
TEST(SlipDrawing, NoHyphenBeforeAnEmptyDigit)
{
    TblTitulo t = banestes();
    t.Cedente.DigitoCodigoCedente.clear();
    auto f = filled(t);
    const QString code = f->label("txtAgenciaCodigoCedente3").text;
    EXPECT_FALSE(code.endsWith('-')) << code.toStdString();
    // A hyphen directly before the slash would belong to a missing agency digit, in the middle of
    // the text where the check of the ending cannot see it.
    EXPECT_FALSE(code.contains("-/")) << code.toStdString();
    TblTitulo b = bradesco();
    b.Cedente.ContaBancaria.DigitoAgencia.clear();
    b.Cedente.DigitoCodigoCedente.clear();
    // Both digits missing leaves just the two numbers and the slash. A new form is filled for each
    // variation because a form accepts one filling.
    f = filled(b);
    EXPECT_EQ(f->label("txtAgenciaCodigoCedente3").text, "1234/0012345");
    b.Cedente.ContaBancaria.DigitoAgencia = "5";
    b.Cedente.DigitoCodigoCedente = "6";
    f = filled(b);
    EXPECT_EQ(f->label("txtAgenciaCodigoCedente3").text, "1234-5/0012345-6") << "digits given, hyphens kept";
}

TEST(SlipDrawing, CaixaCaptionsReadAsWords)
{
    // The two value captions must read exactly "Valor", with no leftover of a longer caption.
    TblTitulo t = caixa();
    auto f = filled(t);
    for (const char* n : {"lblValorMoeda", "lblValorMoeda3"})
        EXPECT_EQ(f->label(n).text, "Valor") << n;
    // A caption too wide for its column at the designed size is set smaller,
    // so it ends before the column's line.
    EXPECT_LT(f->label("lblEspecieMoeda3").font.pointSizeF(), 6);
}
