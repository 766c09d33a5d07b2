// Bar code and typeable line throughput over a seeded set of titles of every
// built-in bank. Prints titles per second for a few passes and their median;
// with --print, one line per title instead (bank, bar code, typeable line).
//
//   slip_engine [--titles N] [--seed S] [--passes P] [--print]

#include "slip_engine/barcode.h"
#include "slip_engine/registry.h"
#include "bench/support/seeded_titles.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>
#include <string>
#include <vector>

using namespace slip;

// Heap allocations are counted, so the bench can show the hot path makes none.
namespace {
std::size_t allocations = 0;
}
void* operator new(std::size_t n)
{
    ++allocations;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using bench::digits;

TblTitulo makeTitle(std::mt19937_64& rng, const std::string& code)
{
    TblTitulo t;
    bench::seededAccount(t, rng, code);
    t.Carteira = digits(rng, 2);
    t.NossoNumero = digits(rng, 7);
    t.Parcela = digits(rng, 1);
    t.DataJuliana = digits(rng, 4);
    t.CobrancaRegistrada = rng() % 4 ? 1 : 0;
    // Due dates from 2000 to 2049, amounts up to 99,999,999.99.
    t.DataVencimento = DateTime(36710.0 + static_cast<double>(rng() % 18000));
    t.ValorDocumento = Currency::fromCents(static_cast<std::int64_t>(rng() % 10000000000ULL));
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    std::size_t perBank = 30; // 1020 titles: about 4 MB of titles
    unsigned long long seed = 20250222;
    int passes = 5;
    bool print = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--print"))
            print = true;
        else if (!std::strcmp(argv[i], "--titles") && i + 1 < argc)
            perBank = std::max<std::size_t>(1, std::strtoull(argv[++i], nullptr, 10) / 34);
        else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--passes") && i + 1 < argc)
            passes = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: %s [--titles N] [--seed S] [--passes P] [--print]\n", argv[0]);
            return 2;
        }
    }

    std::vector<std::string> codes;
    for (const std::string& name : RuleRegistry::global().classNames())
        if (name.size() == 11 && name.compare(0, 8, "TblBanco") == 0)
            codes.push_back(name.substr(8));

    std::mt19937_64 rng(seed);
    std::vector<TblTitulo> titles;
    titles.reserve(perBank * codes.size());
    for (std::size_t k = 0; k < perBank; ++k)
        for (const std::string& code : codes)
            titles.push_back(makeTitle(rng, code));

    char code[44];
    char line[54];
    if (print) {
        for (TblTitulo& t : titles) {
            montarCodigoBarra(t, code);
            montarLinhaDigitavel(code, line);
            std::printf("%s %.44s %.54s\n", t.Cedente.ContaBancaria.Banco.Codigo().c_str(), code, line);
        }
        return 0;
    }

    std::printf("%zu titles of %zu banks, seed %llu\n", titles.size(), codes.size(), seed);
    std::vector<double> rates;
    unsigned checksum = 0;
    for (int p = 0; p < passes; ++p) {
        // Whole rounds over the set until a pass has lasted at least 0.3 s.
        std::size_t done = 0;
        double seconds = 0;
        const std::size_t allocationsBefore = allocations;
        auto start = std::chrono::steady_clock::now();
        do {
            for (TblTitulo& t : titles) {
                montarCodigoBarra(t, code);
                montarLinhaDigitavel(code, line);
                checksum += static_cast<unsigned char>(code[4]) + static_cast<unsigned char>(line[10]);
            }
            done += titles.size();
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        } while (seconds < 0.3);
        double rate = static_cast<double>(done) / seconds;
        rates.push_back(rate);
        std::printf("pass %d: %.0f titles/s (bar code + typeable line), %.3f heap allocations per title\n", p + 1,
                    rate, static_cast<double>(allocations - allocationsBefore) / static_cast<double>(done));
    }
    std::sort(rates.begin(), rates.end());
    std::printf("median: %.0f titles/s  (checksum %u)\n", rates[rates.size() / 2], checksum);
    return 0;
}
