#pragma once
// The report base: A4 portrait in millimetres, the company logo and the
// report's title in the page header, the system's name, the date and time of
// printing and the page number in the page footer; nothing is printed for an
// empty data set; the preview opens maximised, zoomed to fit.

#include <QImage>
#include <QPointer>
#include <functional>
#include <optional>
#include <QWidget>

#include "platform/report/report.h"

class TF_Relatorio_Default : public platform::report::Report {
public:
    explicit TF_Relatorio_Default(QWidget* parent = nullptr);
    ~TF_Relatorio_Default() override;

    platform::report::Band* QRBand2 = nullptr;            // page header
    platform::report::Image* QRImage1 = nullptr;          // the logo
    platform::report::Label* QRLabel1 = nullptr;          // the report's title
    platform::report::Shape* QRShape1 = nullptr;
    platform::report::Band* QRBand4 = nullptr;            // page footer
    platform::report::Shape* QRShape2 = nullptr;
    platform::report::Label* QRLabel4 = nullptr;
    platform::report::Label* QRLabel5 = nullptr;
    platform::report::SystemData* QRSysData1 = nullptr;   // date and time of printing
    platform::report::Label* QRLabel6 = nullptr;
    platform::report::SystemData* QRSysData2 = nullptr;   // page number

    // Preview in the base's manner (maximised, zoom to fit).
    void Preview();
    void Print(const platform::report::PrintOptions& options = {});
    QWidget* parentWidget() const { return parent_; }

    // Where the logo comes from (the session's LogotipoEmpresa unless replaced).
    using LogoSource = std::function<std::optional<QImage>()>;
    static LogoSource setLogoSource(LogoSource source);

protected:
    // Runs before each print or preview; a descendant that overrides it calls this one.
    virtual void F_Relatorio_DefaultBeforePrint();

private:
    void CarregaLogotipo();
    QPointer<QWidget> parent_;
};
