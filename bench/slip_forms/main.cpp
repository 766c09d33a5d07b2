// Slips of seeded titles of every built-in bank written into one PDF, as a
// clerk's batch would be. Prints slips per second, bytes per slip and the
// process's peak memory for each run, and their medians.
//
//   slip_forms [--slips N] [--runs R] [--seed S] [--out FILE.pdf] [--keep]
//   slip_forms --layout-only [--slips N] [--runs R]
//   slip_forms --sample DIR
//
// With --sample, one PDF per slip form (general with a PIX code, HSBC
// unregistered, Caixa, ASBACE), every band printed, to look at.
//
// Each run writes the whole file anew (FILE.pdf, by default in the temporary
// folder, removed at the end unless --keep). The peak memory is the process's
// own high-water mark, so a later run shows the largest of all runs so far.

#include "platform/pix_toolkit/crc16.h"
#include "slip_engine/forms/output.h"
#include "slip_engine/registry.h"
#include "bench/support/seeded_titles.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace slip;

namespace {

using bench::digits;

// makeTitle picks from these three lists with the literal divisors 5, 4 and 4, so a list that
// changes length needs its divisor changed too: a larger divisor would read past the end, a
// smaller one would leave the last entries unused.
const char* const kNomes[] = {"JOSÉ DA CONCEIÇÃO", "MARIA APARECIDA DOS SANTOS", "SUPERMERCADOS BOA COMPRA LTDA",
                              "PADARIA E CONFEITARIA TRIGO DE OURO LTDA", "CARLOS EDUARDO MOREIRA"};
const char* const kRuas[] = {"RUA DAS FLORES", "AV. PAULISTA", "RUA XV DE NOVEMBRO", "AV. CELSO GARCIA"};
const char* const kCidades[] = {"SÃO PAULO", "CURITIBA", "LONDRINA", "RIO DE JANEIRO"};

// A title the bank's rule accepts, with the parties a real slip carries.
TblTitulo makeTitle(std::mt19937_64& rng, const std::string& code, int index)
{
    // Every value below comes from one generator, so the order of the draws is part of what the
    // seed means. A draw added, removed or moved gives all later fields and titles other values,
    // and figures taken with the same seed no longer describe the same batch.
    TblTitulo t;
    bench::seededAccount(t, rng, code);
    auto& c = t.Cedente;
    c.Nome = "OLVENZA ALIMENTOS LTDA";
    c.TipoInscricao = tiPessoaJuridica;
    c.NumeroCPFCGC = "34512976000165";
    c.Endereco.Rua = "AV. ENGENHEIRO LUIS CARLOS BERRINI";
    c.Endereco.Numero = "1140";
    c.Endereco.Bairro = "CIDADE MONCOES";
    c.Endereco.Cidade = "SAO PAULO";
    c.Endereco.Estado = "SP";
    c.Endereco.CEP = "04571000";
    t.Carteira = digits(rng, 2);
    // The fixed leading 1 keeps the seven-digit number from ever being all zeros: six drawn zeros
    // still give 1000000.
    t.NossoNumero = "1" + digits(rng, 6);
    t.NumeroDocumento = "NF" + std::to_string(10000 + index);
    t.Parcela = digits(rng, 1);
    t.DataJuliana = digits(rng, 4);
    t.CobrancaRegistrada = rng() % 4 ? 1 : 0;
    t.DataDocumento = DateTime::fromDate(2026, 12, 1);
    t.DataVencimento = DateTime::fromDate(2027, 1, 1 + static_cast<int>(rng() % 28));
    // From 100 to 10,000,099 cents, that is 1.00 to 100,000.99, so no slip has a zero amount.
    t.ValorDocumento = Currency::fromCents(100 + static_cast<std::int64_t>(rng() % 10000000ULL));
    t.Sacado.Nome = kNomes[rng() % 5];
    t.Sacado.TipoInscricao = rng() % 2 ? tiPessoaFisica : tiPessoaJuridica;
    // The type of person is drawn first because it sets the length here: 11 digits for an
    // individual, 14 for a company. The digits are plain random ones, with no check digits worked
    // out.
    t.Sacado.NumeroCPFCGC = digits(rng, t.Sacado.TipoInscricao == tiPessoaFisica ? 11 : 14);
    t.Sacado.Endereco.Rua = kRuas[rng() % 4];
    t.Sacado.Endereco.Numero = std::to_string(rng() % 3000);
    t.Sacado.Endereco.Bairro = "CENTRO";
    t.Sacado.Endereco.Cidade = kCidades[rng() % 4];
    t.Sacado.Endereco.Estado = "SP";
    t.Sacado.Endereco.CEP = digits(rng, 8);
    t.Instrucoes = {"Não receber após 30 dias do vencimento", "Multa de 2% após o vencimento"};
    return t;
}

// The generator starts from a fixed seed and is shared by the four titles, so repeated calls draw
// the same values. Reordering the kinds below changes the values each form gets.
int writeSamples(const QString& dir)
{
    std::mt19937_64 rng(7);
    std::string pix = "00020126360014br.gov.bcb.pix0114+55119999999995204000053039865406123.455802BR"
                      "5913OLVENZA LTDA6009SAO PAULO62070503***6304";
    // The payload already ends in 6304, the id and length of the checksum field, because the CRC
    // covers those four characters as well. It is computed over the whole text first and its hex
    // digits are then added at the end.
    platform::pix_toolkit::appendCrcHex(pix, platform::pix_toolkit::crc16Ccitt(pix));
    // Each name is both the PDF's file name and the key tested in the loop, so renaming one also
    // means changing those comparisons.
    const std::pair<const char*, const char*> kinds[] = {
        {"geral", "341"}, {"sem_registro", "399"}, {"caixa", "104"}, {"asbace", "021"}};
    for (const auto& [name, code] : kinds) {
        TblTitulo t = makeTitle(rng, code, 1);
        t.ImprimeComprovanteEntrega = aSim;
        t.ImprimeFichaRegistro = tSim;
        // Replaces the value makeTitle drew at random, so the form does not depend on the seed:
        // only sem_registro is left unregistered.
        t.CobrancaRegistrada = std::string(name) == "sem_registro" ? 0 : 1;
        t.SacadoAvalista.Nome = "AVALISTA COMERCIAL LTDA";
        t.SacadoAvalista.TipoInscricao = tiPessoaJuridica;
        t.SacadoAvalista.NumeroCPFCGC = "12345678000190";
        t.Cedente.LinhaDigitavelRecibPagador = "1";
        t.Cedente.DigitoCodigoCedente.clear();
        if (std::string(name) == "geral") {
            t.EmissaoQrCode.Gerar = 1;
            t.QRCodePix.QrCode = pix;
        }
        std::vector<TblTitulo*> one{&t};
        const QString path = QDir(dir).filePath(QStringLiteral("%1.pdf").arg(QLatin1String(name)));
        forms::gerarPDFTitulos(one, path);
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}

// Linux gives ru_maxrss in kilobytes, which is why the callers divide by 1024 to print megabytes.
long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Takes a copy, so sorting leaves the caller's run order alone. An even count averages the two
// middle values: 10, 20, 40, 50 gives 30. The list must not be empty, which holds because main
// makes at least one run.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin while it is
    // constructed. Offscreen lets the bench run without a display; a platform already set in the
    // environment is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    int slips = 1000;
    int runs = 3;
    unsigned long long seed = 20261219;
    QString out = QDir(QDir::tempPath()).filePath(QStringLiteral("slip_forms_bench.pdf"));
    bool keep = false;
    bool layoutOnly = false;
    // An option that takes a value matches only when another argument follows, so a trailing
    // --slips ends in the usage text. Counts that are not numbers read as 0 and are raised to 1.
    // --sample acts at once, and arguments after it are not read.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--slips") && i + 1 < argc)
            slips = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            out = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--keep"))
            keep = true;
        else if (!std::strcmp(argv[i], "--layout-only"))
            layoutOnly = true; // the forms filled and laid out, no file written
        else if (!std::strcmp(argv[i], "--sample") && i + 1 < argc)
            return writeSamples(QString::fromLocal8Bit(argv[++i]));
        else {
            std::fprintf(stderr, "usage: %s [--slips N] [--runs R] [--seed S] [--out FILE.pdf] [--keep]\n", argv[0]);
            return 2;
        }
    }
    std::vector<std::string> codes;
    // Keeps the names made of TblBanco and three more characters, and takes those three as the
    // bank's code: TblBanco341 gives 341.
    for (const std::string& name : RuleRegistry::global().classNames())
        if (name.size() == 11 && name.compare(0, 8, "TblBanco") == 0)
            codes.push_back(name.substr(8));
    std::mt19937_64 rng(seed);
    std::vector<TblTitulo> titles;
    titles.reserve(static_cast<std::size_t>(slips));
    // Banks take turns: with three codes, titles 0 to 4 get codes 0, 1, 2, 0, 1. A batch smaller
    // than the number of banks covers only the first ones.
    for (int k = 0; k < slips; ++k)
        titles.push_back(makeTitle(rng, codes[static_cast<std::size_t>(k) % codes.size()], k));
    // Pointers into titles, taken once it is full: adding a title later could move the elements
    // and leave these dangling.
    std::vector<TblTitulo*> list;
    for (TblTitulo& t : titles)
        list.push_back(&t);

    std::printf("%d slips of %zu banks into one PDF, seed %llu\n", slips, codes.size(), seed);
    std::vector<double> rates, sizes;
    for (int r = 0; r < runs; ++r) {
        // The titles are already built, so the time covers only filling, laying out and, unless
        // layout-only, writing the file.
        const auto start = std::chrono::steady_clock::now();
        int pages = 0;
        try {
            // Goes through the form steps title by title, and prepare's results add up to the page
            // count that gerarPDFTitulos returns in the other branch.
            if (layoutOnly) {
                for (TblTitulo* t : list) {
                    auto form = forms::createForm(forms::formKindFor(*t));
                    forms::PreencherBoleto(*t, *form);
                    pages += form->report().prepare();
                }
            } else {
                pages = forms::gerarPDFTitulos(list, out);
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "run %d failed: %s\n", r + 1, e.what());
            return 1;
        }
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Read after the clock has stopped. Layout-only runs write nothing, and a missing file
        // counts as 0 bytes.
        const double bytes = static_cast<double>(QFileInfo(out).size());
        rates.push_back(slips / s);
        sizes.push_back(bytes / slips);
        std::printf("run %d: %d pages, %.2f s, %.0f slips/s, %.0f bytes/slip, peak memory %.1f MB\n", r + 1, pages, s,
                    slips / s, bytes / slips, peakKb() / 1024.0);
    }
    // The speed and size are medians, but the memory is read afresh: the mark never falls, so this
    // one reading covers all the runs.
    std::printf("median: %.0f slips/s, %.0f bytes/slip, peak memory %.1f MB\n", median(rates), median(sizes),
                peakKb() / 1024.0);
    if (!keep)
        QFile::remove(out);
    return 0;
}
