/*
 * Constructs slip forms, finds their components by name, and supplies the form kind, the printer
 * and the logo a title needs. The constructor has the layout built at once; the filling then
 * reaches components through lookups that turn a wrong name or type into std::logic_error. The
 * name index belongs to one form and is built without a lock, so a form should stay on one thread.
 * The logo folder and picture cache are shared by the whole process and guarded by a mutex.
 */
#include "slip_engine/forms/slip_form.h"
#include "slip_engine/forms/layout.h"
#include "slip_engine/registry.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinterInfo>
#include <map>
#include <mutex>
#include <stdexcept>

namespace slip::forms {

using namespace platform::report;

const char* formName(FormKind kind)
{
    switch (kind) {
    case FormKind::Geral: return "TBoleto";
    case FormKind::SemRegistro: return "TBoletoSemRegistro";
    case FormKind::Caixa: return "TBoleto104";
    case FormKind::Asbace: return "TBoleto021";
    }
    return "TBoleto";
}

SlipForm::SlipForm(FormKind kind) : kind_(kind)
{
    // Runs after the members exist and sets the band pointers, which band() later dereferences
    // without a check.
    buildLayout(*this, bands_);
}

Element* SlipForm::find(const QString& name) const
{
    // An empty index means it has not been built yet. Once it holds names it is not rebuilt, so an
    // element added or renamed after the first lookup would not be found under its new name.
    if (byName_.isEmpty())
        for (const auto& band : report_.bands())
            for (const auto& e : band->elements())
                if (!byName_.contains(e->name.toLower())) // the first of a name wins, as in the report's search
                    byName_.insert(e->name.toLower(), e.get());
    const auto it = byName_.constFind(name.toLower());
    return it == byName_.constEnd() ? nullptr : *it;
}

Element& SlipForm::element(const QString& name) const
{
    Element* e = find(name);
    if (!e)
        throw std::logic_error("slip form " + std::string(formName(kind_)) + " has no component " +
                               name.toStdString());
    return *e;
}

namespace {
// Casts a pointer rather than a reference, so a mismatch gives null and the error can name the
// component.
template <class T>
T& as(const SlipForm& f, const QString& name)
{
    T* t = dynamic_cast<T*>(&f.element(name));
    if (!t)
        throw std::logic_error("slip component " + name.toStdString() + " is of another kind");
    return *t;
}
} // namespace

Label& SlipForm::label(const QString& name) const { return as<Label>(*this, name); }
Memo& SlipForm::memo(const QString& name) const { return as<Memo>(*this, name); }
Image& SlipForm::image(const QString& name) const { return as<Image>(*this, name); }

// A registered title of bank 399 falls through to the general form, and so does a title with no
// bank code.
FormKind formKindFor(const TblTitulo& titulo)
{
    const std::string& code = titulo.Cedente.ContaBancaria.Banco.Codigo();
    if (code == "399" && titulo.CobrancaRegistrada == 0)
        return FormKind::SemRegistro;
    if (code == "104")
        return FormKind::Caixa;
    if (code == "021")
        return FormKind::Asbace;
    return FormKind::Geral;
}

std::unique_ptr<SlipForm> createForm(FormKind kind) { return std::make_unique<SlipForm>(kind); }

void SelecionarImpressoraPDF(SlipForm& form, const QStringList& printers)
{
    for (const QString& p : printers)
        if (p.toUpper().contains(QLatin1String("PDF"))) {
            if (form.printerName != p)
                form.printerName = p;
            return;
        }
}

void SelecionarImpressoraPDF(SlipForm& form)
{
    QStringList names;
    for (const QPrinterInfo& p : QPrinterInfo::availablePrinters())
        names << p.printerName();
    SelecionarImpressoraPDF(form, names);
}

// --- logos -----------------------------------------------------------------

namespace {
std::mutex logoMutex;

// Built-in picture: the bank's name, set in bold type, so a slip without the
// deployer's artwork still names its bank.
QImage builtinLogo(const QString& bankCode3)
{
    QString name;
    try {
        name = QString::fromStdString(nomeBanco(bankCode3.toStdString()));
    } catch (const std::exception&) {
        // When the name lookup throws, the code itself is drawn, so the picture is never blank for
        // an unlisted bank.
        name = bankCode3;
    }
    QImage img(272, 62, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QFont f = reportFont(QStringLiteral("Arial"), 10, true);
    // A size in pixels replaces the point size, so the text fits the fixed 272 x 62 picture
    // whatever the screen resolution.
    f.setPixelSize(22);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(img.rect(), Qt::AlignCenter | Qt::TextWordWrap, name);
    p.end();
    return img;
}
// Hands out a reference to shared state, so callers must hold logoMutex while they use it.
QString& logoFolder()
{
    static QString f;
    return f;
}
} // namespace

void setLogoFolder(const QString& folder)
{
    std::lock_guard lock(logoMutex);
    logoFolder() = folder;
}

QImage logoPicture(const QString& bankCode3)
{
    // One picture per bank and folder, made once: every slip of the bank then
    // shows the very same image, which a PDF holds once for all its pages.
    static std::map<std::pair<QString, QString>, QImage> cache;
    QString folder;
    // Held through loading and drawing as well, so two threads asking for the same logo do not
    // both make it.
    std::lock_guard lock(logoMutex);
    folder = logoFolder();
    // With the folder in the key, a change of folder needs no clearing: pictures from the old
    // folder are simply not matched.
    const auto key = std::make_pair(folder, bankCode3);
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    QImage picture;
    if (!folder.isEmpty()) {
        // The order decides when several files exist. One that exists but cannot be read is passed
        // over, so a damaged "341.png" gives way to "341.jpg".
        for (const char* ext : {".png", ".jpg", ".jpeg", ".bmp"}) {
            const QString path = QDir(folder).filePath(bankCode3 + QLatin1String(ext));
            if (QFileInfo::exists(path)) {
                QImage img(path);
                if (!img.isNull()) {
                    picture = img;
                    break;
                }
            }
        }
    }
    if (picture.isNull())
        picture = builtinLogo(bankCode3);
    // QImage shares its pixels between copies, so the cache and the callers hold one picture.
    // Built-in pictures are kept too, which avoids searching the folder again.
    cache.emplace(key, picture);
    return picture;
}

} // namespace slip::forms
