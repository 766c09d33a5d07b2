/*
 * Lays out the common page of the reports: a header band with logo and title, and a footer band
 * with issue time and page number. The constructor builds the bands and hooks beforePrint, and the
 * logo is fetched only when that hook runs. Where the logo comes from is one setting shared by all
 * report objects.
 */
#include "bridge/forms/relatorio_default.h"

#include "bridge/sessao.h"

using namespace platform::report;

namespace {
// A static inside the function is created on first use, so it is ready even if called during the
// start of the program.
TF_Relatorio_Default::LogoSource& logoSource() {
    static TF_Relatorio_Default::LogoSource s;
    return s;
}
}  // namespace

// Gives back the former source so that a caller can restore it. An empty source brings back
// LogotipoEmpresa.
TF_Relatorio_Default::LogoSource TF_Relatorio_Default::setLogoSource(LogoSource source) {
    LogoSource prev = std::move(logoSource());
    logoSource() = std::move(source);
    return prev;
}

TF_Relatorio_Default::TF_Relatorio_Default(QWidget* parent) : parent_(parent) {
    page.size = QPageSize::A4;
    page.orientation = QPageLayout::Portrait;
    page.left = page.right = page.top = page.bottom = 10;
    options.firstPageHeader = true;
    options.lastPageFooter = true;
    options.printIfEmpty = false;
    font = reportFont(QStringLiteral("Arial"), 8);
    // The printable width: 210 mm of A4 less the two margins of 10. Items at the right edge end on
    // it, such as the page number at 165 with a width of 25.
    const double w = 190;

    QRBand2 = &addBand(BandKind::PageHeader, 20, QStringLiteral("QRBand2"));
    QRImage1 = &QRBand2->addImage(QStringLiteral("QRImage1"), {0, 0, 40, 16});
    QRImage1->stretch = true;
    // The placeholder until the company's logo is loaded: an empty frame.
    QRImage1->frame = Frame::all(0.1);
    QRImage1->frame.color = QColor(200, 200, 200);
    QRLabel1 = &QRBand2->addLabel(QStringLiteral("QRLabel1"), {45, 4, w - 45, 8},
                                  QString::fromUtf8("Título do Relatório"), Qt::AlignRight | Qt::AlignVCenter);
    QRLabel1->font = reportFont(QStringLiteral("Tahoma"), 14);
    QRShape1 = &QRBand2->addLine(QStringLiteral("QRShape1"), {0, 18, w, 1});

    QRBand4 = &addBand(BandKind::PageFooter, 9, QStringLiteral("QRBand4"));
    QRShape2 = &QRBand4->addLine(QStringLiteral("QRShape2"), {0, 0, w, 1});
    QRLabel4 = &QRBand4->addLabel(QStringLiteral("QRLabel4"), {0, 2, 70, 5}, QStringLiteral("ZELVO - Sistemas Corporativos"));
    QRLabel5 = &QRBand4->addLabel(QStringLiteral("QRLabel5"), {80, 2, 15, 5}, QString::fromUtf8("Emissão:"));
    QRSysData1 = &QRBand4->addSystemData(QStringLiteral("QRSysData1"), {95, 2, 40, 5}, SystemData::Kind::DateTime);
    QRLabel6 = &QRBand4->addLabel(QStringLiteral("QRLabel6"), {150, 2, 15, 5}, QString::fromUtf8("Página:"));
    QRSysData2 = &QRBand4->addSystemData(QStringLiteral("QRSysData2"), {165, 2, w - 165, 5},
                                         SystemData::Kind::PageNumber, {}, Qt::AlignRight | Qt::AlignTop);

    // The hook holds this, so it works only while the object lives at the same address.
    beforePrint = [this](Report&) { F_Relatorio_DefaultBeforePrint(); };
}

TF_Relatorio_Default::~TF_Relatorio_Default() = default;

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint() { CarregaLogotipo(); }

void TF_Relatorio_Default::CarregaLogotipo() {
    // Loaded once per report object; a missing logo or any failure prints none.
    if (!QRImage1->enabled || QRImage1->tag != 0) return;
    try {
        // Set before the load, so a source that throws is not called again at the next print.
        QRImage1->tag = 1;
        std::optional<QImage> logo = logoSource() ? logoSource()() : LogotipoEmpresa();
        QRImage1->image = logo ? *logo : QImage();
        // Removes the placeholder's frame, also when there is no logo, so that no empty box is
        // printed.
        QRImage1->frame = Frame();
    } catch (...) {
    }
}

void TF_Relatorio_Default::Preview() {
    PreviewOptions o;
    o.maximized = true;
    o.zoomToFit = true;
    preview(parent_, o);
}

void TF_Relatorio_Default::Print(const PrintOptions& o) { print(o); }
