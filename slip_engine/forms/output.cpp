/*
 * Turns titles into previews, print jobs, PDF files and one-bit pictures. Each single-title path
 * obtains a freshly filled form from filledForm, lets the report inside it do the rendering, and
 * frees the form on return. The list PDF and list preview handle one form at a time and call
 * prepare() before they use its pages, while list printing and list pictures repeat the
 * single-title call. GerarPDF adds a per-user folder and a file name reserved before the export.
 * The TblTitulo methods at the end only forward to these functions.
 */
#include "slip_engine/forms/output.h"
#include "slip_engine/core/clock.h"
#include "slip_engine/core/errors.h"
#include "platform/report/pdf_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <unistd.h>

namespace slip::forms {

using namespace platform::report;

namespace {

// An error in the filling leaves through here and the unique_ptr frees the partly filled form, so
// a caller never receives one.
std::unique_ptr<SlipForm> filledForm(TblTitulo& t, FormKind kind)
{
    auto form = createForm(kind);
    PreencherBoleto(t, *form);
    return form;
}

} // namespace

void Visualizar(TblTitulo& titulo)
{
    auto form = filledForm(titulo, formKindFor(titulo));
    form->report().preview();
}

void Imprimir(TblTitulo& titulo)
{
    auto form = filledForm(titulo, formKindFor(titulo));
    PrintOptions print;
    print.printerName = form->printerName;
    form->report().print(print);
}

// Tests each UTF-16 unit against explicit ASCII ranges, so accented letters and digits of other
// scripts are replaced too. The length stays the same: "12/34.A" becomes "12_34_A". No separator
// or dot survives, so the result cannot name another folder.
QString nomeSeguro(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool ok = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '-' ||
                        u == '_';
        out += ok ? c : QLatin1Char('_');
    }
    return out;
}

QString MontarNomeArquivoPDF(const TblTitulo& titulo)
{
    // The clock is read once, so the date and the time describe the same instant.
    const QDateTime now = currentClock().now().toQDateTime();
    // The date and time as the workstation writes them; a time of midnight
    // is not written, as the short date-time form leaves it out.
    QString stamp = now.toString(QStringLiteral("dd/MM/yyyy"));
    // The comparison includes milliseconds, so only exact midnight drops the time. The stamp then
    // yields 8 digits instead of 14; at 14:07:09 the time part adds "140709".
    if (now.time() != QTime(0, 0))
        stamp += now.toString(QStringLiteral(" hh:mm:ss"));
    QString digits;
    for (QChar c : stamp)
        if (c.isDigit())
            digits += c;
    return QStringLiteral("Tit") + nomeSeguro(QString::fromStdString(titulo.NossoNumero)) +
           nomeSeguro(QString::fromStdString(titulo.NumeroDocumento)) + digits + QStringLiteral(".pdf");
}

QString pastaTemporariaBoletos()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // The user id in the name gives each user a separate folder under a temporary location that
    // may be shared.
    const QString dir = QDir(base).filePath(QStringLiteral("tesouraria-boletos-%1").arg(getuid()));
    QDir().mkpath(dir);
    // A folder of that name made by another user (or a link to one) is
    // never written into.
    const QFileInfo info(dir);
    // mkpath also succeeds when the folder already exists, so ownership has to be checked
    // afterwards. The link test comes first because the directory and owner queries follow a link
    // and would describe its target. Permissions are changed only once the other tests have
    // passed.
    if (info.isSymLink() || !info.isDir() || info.ownerId() != getuid() ||
        !QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw EngineError("A pasta temporária dos boletos não é de uso exclusivo: " + dir.toStdString());
    return dir;
}

namespace {

// Creates the file under its name, or under the name with "_2", "_3"... when
// a file of that name is there already: a slip never replaces another one
// (two banks' titles with the same numbers, made in the same second).
QString reservarArquivo(const QString& folder, const QString& name)
{
    // The extension is taken off so that the number lands before it: "Tit1.pdf" is followed by
    // "Tit1_2.pdf".
    const QString base = name.endsWith(QLatin1String(".pdf")) ? name.chopped(4) : name;
    for (int i = 1; i <= 9999; ++i) {
        const QString path =
            QDir(folder).filePath(i == 1 ? base + QStringLiteral(".pdf") : QStringLiteral("%1_%2.pdf").arg(base).arg(i));
        QFile f(path);
        // NewOnly tests and creates in a single step, so two processes cannot both take the same
        // name. The empty file left behind holds the name until the export writes into it.
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        // A failure with no file at that path is not a name clash, and trying further numbers
        // would not help.
        if (!QFileInfo::exists(path))
            throw EngineError("Não foi possível gravar o arquivo " + path.toStdString() + ": " +
                              f.errorString().toStdString());
    }
    throw EngineError("Não há nome livre para o arquivo " + name.toStdString() + " em " + folder.toStdString());
}

} // namespace

// The form is filled before a name is reserved, so a filling error leaves no empty file. Printing
// and preview come after the export, so a failure there leaves the finished PDF in place.
QString GerarPDF(TblTitulo& titulo, const QString& operacao, const QString& origemGeracao,
                 QStringList& mensagemInstrucao)
{
    const QString folder = pastaTemporariaBoletos();
    const QString name = MontarNomeArquivoPDF(titulo);
    auto form = filledForm(titulo, formKindFor(titulo));
    mensagemInstrucao = form->memo(QStringLiteral("txtInstrucoes")).lines;
    // This changes only the form's printer name, which matters solely to the print branch below;
    // the export goes to the path.
    if (origemGeracao != QLatin1String("A"))
        SelecionarImpressoraPDF(*form);
    const QString path = reservarArquivo(folder, name);
    // Both a false result and an exception pass through the handler, which removes the reserved
    // file before the error goes on.
    try {
        if (!form->report().exportPdf(path))
            throw EngineError("Não foi possível gravar o arquivo " + path.toStdString());
    } catch (...) {
        QFile::remove(path);
        throw;
    }
    PrintOptions print;
    print.printerName = form->printerName;
    // Only the first letter counts, and in upper case; any other text, including an empty one,
    // produces just the file.
    if (operacao.startsWith(QLatin1Char('I')))
        form->report().print(print);
    else if (operacao.startsWith(QLatin1Char('V')))
        form->report().preview();
    return path;
}

// Repeats the page breaking by adding up the heights of the enabled bands. With a top of 10 mm, a
// limit of 287 mm and bands of 100, 100 and 90 mm, the third would end at 300 mm, so it starts
// page 1 at 10 mm.
std::pair<int, double> compensationPlace(const SlipForm& form)
{
    const Report& r = form.report();
    const double limit = r.pageSizeMm().height() - r.page.bottom;
    int page = 0;
    double y = r.page.top;
    bool content = false;
    for (int role = Entrega; role <= Compensacao; ++role) {
        const Band& b = form.band(BandRole(role));
        if (!b.enabled)
            continue;
        // The first enabled band never causes a break, however tall it is, so no blank page
        // precedes it. The small tolerance keeps a band that ends exactly at the limit from being
        // pushed over by rounding.
        if (content && y + b.height > limit + 1e-6) {
            ++page;
            y = r.page.top;
        }
        if (role == Compensacao)
            return {page, y};
        y += b.height;
        content = true;
    }
    // Reached when the compensation band is disabled: the result is then the point just below the
    // last enabled band.
    return {page, y};
}

QImage ImagemBoleto(TblTitulo& titulo)
{
    auto form = filledForm(titulo, FormKind::Geral);
    QImage page = form->report().pageImage(0, 96);
    // Threshold conversion makes each pixel plainly black or white, without the dot patterns that
    // would blur the edges of the bars.
    return page.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

QImage ImagemFichaCompensacao(TblTitulo& titulo)
{
    auto form = filledForm(titulo, FormKind::Geral);
    const auto [pageIndex, topMm] = compensationPlace(*form);
    const QImage page = form->report().pageImage(pageIndex, 96);
    // px(1) is the length of one pixel in millimetres, so the division gives pixels: 100 mm at 96
    // per inch is row 378.
    const int top = qRound(topMm / px(1));
    const int h = page.height() - top;
    // Keeps the 727 columns from 35 up to 762 and stretches them to the full page width; the
    // height is unchanged. Scaling precedes the monochrome conversion so that the result stays
    // one-bit.
    const QImage slip = page.copy(35, top, 762 - 35, h).scaled(page.width(), h);
    return slip.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

// The pointers are borrowed and must not be null. An exception on the way destroys the uncommitted
// QSaveFile, so an earlier file at the path survives.
int gerarPDFTitulos(std::vector<TblTitulo*> titulos, const QString& path)
{
    // Each slip is filled, laid out and written before the next one is made,
    // so memory stays that of one slip whatever the number of titles. The
    // document goes to a temporary file beside the target and replaces it
    // only when whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EngineError("Não foi possível gravar o arquivo " + path.toStdString() + ": " +
                          file.errorString().toStdString());
    PdfDocumentWriter pdf(file, QStringLiteral("Boletos"));
    for (TblTitulo* t : titulos) {
        auto form = filledForm(*t, formKindFor(*t));
        const int n = form->report().prepare();
        for (int i = 0; i < n; ++i)
            pdf.addPage(form->report(), i);
    }
    const int pages = pdf.pageCount();
    if (pages > 0)
        pdf.finish();
    // Without pages the temporary file is dropped, and a file already at the path is left as it
    // was.
    if (pages == 0) {
        file.cancelWriting();
        return 0;
    }
    if (!file.commit())
        throw EngineError("Não foi possível gravar o arquivo " + path.toStdString() + ": " +
                          file.errorString().toStdString());
    return pages;
}

void visualizarTitulos(std::vector<TblTitulo*> titulos)
{
    // One preview of every slip, page after page.
    Report all;
    all.title = QStringLiteral("Boletos");
    for (TblTitulo* t : titulos) {
        auto form = filledForm(*t, formKindFor(*t));
        form->report().prepare();
        all.appendPreparedPages(form->report());
        // A lone slip keeps its own report title; several share the general one.
        if (titulos.size() == 1)
            all.title = form->report().title;
    }
    all.previewPrepared();
}

// Each title is a separate print job, so an error stops the rest after the earlier ones were sent.
void imprimirTitulos(std::vector<TblTitulo*> titulos)
{
    for (TblTitulo* t : titulos)
        Imprimir(*t);
}

std::vector<QImage> imagensBoletos(std::vector<TblTitulo*> titulos)
{
    std::vector<QImage> out;
    for (TblTitulo* t : titulos)
        out.push_back(ImagemBoleto(*t));
    return out;
}

} // namespace slip::forms

namespace slip {

// The forms:: prefix is needed in these members: the bare name would find the member itself.
void TblTitulo::PreencherBoleto(forms::SlipForm& form) { forms::PreencherBoleto(*this, form); }
void TblTitulo::Visualizar() { forms::Visualizar(*this); }
void TblTitulo::Imprimir() { forms::Imprimir(*this); }
QString TblTitulo::GerarPDF(const QString& operacao, const QString& origemGeracao, QStringList& mensagemInstrucao)
{
    return forms::GerarPDF(*this, operacao, origemGeracao, mensagemInstrucao);
}
QImage TblTitulo::ImagemBoleto() { return forms::ImagemBoleto(*this); }
QImage TblTitulo::ImagemFichaCompensacao() { return forms::ImagemFichaCompensacao(*this); }

} // namespace slip
