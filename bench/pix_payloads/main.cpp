// Rate of BR Code payload building (fields checked, payload written, CRC
// appended), static and dynamic, on one core.
//
//   pix_payloads [--rounds N] [--seconds S]   rates, median of N rounds
//   pix_payloads --print [COUNT] [--seed S]   one payload per line from a
//                                              seeded mix of both kinds

#include "platform/checks/cpf_cnpj.h"
#include "platform/pix_toolkit/brcode.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace pt = platform::pix_toolkit;

namespace {

// Draws random payment data, turns it into payloads and times that work. Sorteio fills an Entrada
// from one seeded generator; montar copies it into the library's static or dynamic struct and has
// the payload written into a string. medir cycles montar over a prepared pool, while medirClasse
// times the QString class on the static pool. main either prints the payloads of a mixed draw or
// builds both pools before the first clock reading, so drawing is not part of the rates. Because
// the draws share one generator, their order decides which entries a seed gives.
struct Entrada {
    bool dinamico = false;
    // key and info are filled for static entries and url for dynamic ones; the fields of the other
    // kind stay empty. cep is empty in about half of the entries.
    std::string name, city, cep, key, info, txid, url;
    // Counted in ten-thousandths of a real, so 10000 is one real and 100 is one cent. Zero leaves
    // the amount to the payer.
    std::int64_t amount = 0;
    int mcc = 0;
};

class Sorteio {
public:
    explicit Sorteio(std::uint64_t seed) : rng_(seed) {}

    // Each value drawn advances rng_, so adding, removing or moving a draw changes the later
    // entries of the same seed.
    Entrada proximo(int tipo /* 0 static, 1 dynamic, -1 either */)
    {
        static const char* nomes[] = {"ACME COMERCIO LTDA", "Padaria Sao Jorge", "Fulano de Tal", "J & M Servicos",
                                      "Oficina 2 Irmaos", "MERCADO BOM PRECO ME", "Ana", "Clinica Vida-Sa/ude"};
        static const char* cidades[] = {"SAO PAULO", "Rio de Janeiro", "BRASILIA", "Belo Horizonte", "CURITIBA",
                                        "Porto Alegre", "Recife", "MACEIO", "Sao Jose Campos"};
        Entrada e;
        // A fixed tipo takes no draw here, so the entries of a pool differ from those of the mixed
        // draw even with the same seed.
        e.dinamico = tipo < 0 ? rng_() % 2 == 1 : tipo == 1;
        e.name = nomes[rng_() % std::size(nomes)];
        // About a third of the names are cut to a prefix of at least one character: for "Ana" the
        // length is 1 plus 0 to 2. The names are plain ASCII, so a cut cannot split a character.
        if (rng_() % 3 == 0)
            e.name = e.name.substr(0, 1 + rng_() % e.name.size());
        e.city = cidades[rng_() % std::size(cidades)];
        if (rng_() % 2)
            e.cep = digits(8);
        // The cases cover different numbers of decimals. A cents draw of 1234 gives 123400, which
        // is 12.34 reais; a draw of 0 there is the same as no amount. The last case starts at 100,
        // one cent, and reaches just over ten billion reais.
        switch (rng_() % 4) {
        case 0: e.amount = 0; break;                                                    // payer types it
        case 1: e.amount = static_cast<std::int64_t>(1 + rng_() % 100) * 10000; break;  // whole reais
        case 2: e.amount = static_cast<std::int64_t>(rng_() % 100000000) * 100; break;  // cents
        default: e.amount = static_cast<std::int64_t>(100 + rng_() % 99999999999999ULL); break;  // four decimals
        }
        // One entry in four, on average, gets a code from 100 to 9999, so codes of three digits
        // occur too; 0 stands for none.
        e.mcc = rng_() % 4 == 0 ? static_cast<int>(100 + rng_() % 9900) : 0;
        if (e.dinamico) {
            e.url = "pix.example.com/qr/v2/" + (rng_() % 2 ? std::string("cobv/") : std::string()) + hex(32);
            if (rng_() % 2)
                e.txid = hex(32);  // kept by the caller, not written
        } else {
            e.key = key();
            if (rng_() % 2)
                e.info = std::string("Pedido ") + digits(1 + static_cast<int>(rng_() % 8));
            // A static txid has 1 to 25 letters and digits, unlike the 32 hex digits of the
            // dynamic one.
            if (rng_() % 2)
                e.txid = alnum(1 + static_cast<int>(rng_() % 25));
        }
        return e;
    }

private:
    // The result stays text, so leading zeros survive and the length is exactly n.
    std::string digits(int n)
    {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += static_cast<char>('0' + rng_() % 10);
        return s;
    }
    std::string hex(int n)
    {
        static const char h[] = "0123456789abcdef";
        std::string s;
        for (int i = 0; i < n; ++i)
            s += h[rng_() % 16];
        return s;
    }
    std::string alnum(int n)
    {
        static const char a[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        std::string s;
        // sizeof counts the terminating null of the array, so one is taken off to draw from the 62
        // visible characters.
        for (int i = 0; i < n; ++i)
            s += a[rng_() % (sizeof a - 1)];
        return s;
    }
    // Picks one of five key forms with equal chance: CPF, CNPJ, e-mail, phone or a random key in
    // 8-4-4-4-12 groups. For the first two the check digits are computed from the random base.
    std::string key()
    {
        switch (rng_() % 5) {
        case 0: {
            const std::string b = digits(9);
            return b + platform::checks::digitosCPF(QString::fromStdString(b))->toStdString();
        }
        case 1: {
            const std::string b = digits(12);
            return b + platform::checks::digitosCNPJ(QString::fromStdString(b))->toStdString();
        }
        case 2: {
            static const char* dominios[] = {"example.com", "example.com.br", "mail.example.org"};
            return "cliente" + digits(1 + static_cast<int>(rng_() % 6)) + "@" + dominios[rng_() % 3];
        }
        case 3:
            // The phone form has 14 characters: +55, two digits from 1 to 9, a fixed 9 and eight
            // more digits.
            return "+55" + std::to_string(1 + rng_() % 9) + std::to_string(1 + rng_() % 9) + "9" + digits(8);
        default: {
            std::string s = hex(32);
            // The hyphens go in from right to left, so an insertion does not shift the positions
            // still to come; 32 hex digits become 36 characters.
            s.insert(20, 1, '-');
            s.insert(16, 1, '-');
            s.insert(12, 1, '-');
            s.insert(8, 1, '-');
            return s;
        }
        }
    }

    std::mt19937_64 rng_;
};

// Filling the library struct happens inside this call, so it counts in the rate medir reports.
// Callers reuse out without clearing it and take its whole content as one payload.
void montar(const Entrada& e, std::string& out)
{
    if (e.dinamico) {
        pt::CamposQRCodeDinamico d;
        d.merchantName = e.name;
        d.merchantCity = e.city;
        d.postalCode = e.cep;
        d.url = e.url;
        d.transactionAmount = e.amount;
        d.merchantCategoryCode = e.mcc;
        pt::MontarQRCodeDinamico(d, out);
    } else {
        pt::CamposQRCodeEstatico s;
        s.merchantName = e.name;
        s.merchantCity = e.city;
        s.postalCode = e.cep;
        s.pixKey = e.key;
        s.additionalInfo = e.info;
        s.txId = e.txid;
        s.transactionAmount = e.amount;
        s.merchantCategoryCode = e.mcc;
        pt::MontarQRCodeEstatico(s, out);
    }
}

// Payloads per second over the pool, for `seconds`; the checksum keeps the
// work from being optimised away.
double medir(const std::vector<Entrada>& pool, double seconds, std::uint64_t& checksum)
{
    using clock = std::chrono::steady_clock;
    std::string out;
    // The one buffer serves the whole measurement; reserving first keeps its early growth out of
    // the timed loop.
    out.reserve(256);
    std::size_t n = 0;
    const auto start = clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    auto now = start;
    do {
        // Reading the clock once per 1024 payloads keeps its cost small. The loop may pass the
        // deadline by part of a batch, which does no harm because the rate divides by the time
        // really elapsed.
        for (int k = 0; k < 1024; ++k) {
            // n is both the pool index and the payload count. The pool must not be empty; with
            // 4096 entries, four batches go through it once.
            montar(pool[n++ % pool.size()], out);
            checksum += static_cast<unsigned char>(out[out.size() - 1]) + out.size();
        }
        now = clock::now();
    } while (now < end);
    return static_cast<double>(n) / std::chrono::duration<double>(now - start).count();
}

double medirClasse(const std::vector<Entrada>& pool, double seconds, std::uint64_t& checksum)
{
    // The same work through the QString classes the components use.
    std::vector<pt::TPxPIXQRCodeEstatico> builders;
    // Builders are set up before the clock starts, so the conversions to QString made here are not
    // timed; the loop below times QRCode() alone. The category code is not passed on.
    for (const Entrada& e : pool) {
        pt::TPxPIXQRCodeEstatico b;
        b.setMerchantName(QString::fromStdString(e.name));
        b.setMerchantCity(QString::fromStdString(e.city));
        b.setPostalCode(QString::fromStdString(e.cep));
        b.setPixKey(QString::fromStdString(e.key));
        b.setAdditionalInfo(QString::fromStdString(e.info));
        b.setTxId(QString::fromStdString(e.txid));
        b.setTransactionAmount(e.amount);
        builders.push_back(b);
    }
    using clock = std::chrono::steady_clock;
    std::size_t n = 0;
    const auto start = clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    auto now = start;
    do {
        for (int k = 0; k < 256; ++k)
            checksum += static_cast<std::uint64_t>(builders[n++ % builders.size()].QRCode().size());
        now = clock::now();
    } while (now < end);
    return static_cast<double>(n) / std::chrono::duration<double>(now - start).count();
}

// Takes a copy, so sorting leaves the caller's order alone. v must not be empty; an even count
// averages the middle two, so 1, 2, 3, 4 gives 2.5.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    bool print = false;
    long count = 1000;
    std::uint64_t seed = 20240601;
    int rounds = 7;
    double seconds = 0.5;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--print") {
            print = true;
            // COUNT is optional: a following argument that starts with a hyphen is left for the
            // next pass, so "--print --seed 5" keeps 1000.
            if (i + 1 < argc && argv[i + 1][0] != '-')
                count = std::strtol(argv[++i], nullptr, 10);
        } else if (a == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--rounds" && i + 1 < argc) {
            // Text that is not a number becomes 0 and is raised to 1, so mediana has at least one
            // value.
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--seconds" && i + 1 < argc) {
            seconds = std::max(0.01, std::atof(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--rounds N] [--seconds S] | --print [COUNT] [--seed S]\n", argv[0]);
            return 2;
        }
    }

    Sorteio sorteio(seed);
    if (print) {
        std::string out;
        for (long i = 0; i < count; ++i) {
            montar(sorteio.proximo(-1), out);
            std::fwrite(out.data(), 1, out.size(), stdout);
            std::fputc('\n', stdout);
        }
        return 0;
    }

    std::vector<Entrada> estaticos, dinamicos;
    for (int i = 0; i < 4096; ++i) {
        estaticos.push_back(sorteio.proximo(0));
        dinamicos.push_back(sorteio.proximo(1));
    }
    std::uint64_t checksum = 0;
    std::vector<double> re, rd, rc;
    medir(estaticos, 0.1, checksum);  // warm-up
    // The three measurements alternate within a round, so a slow change in the machine's load
    // touches all of them rather than one.
    for (int r = 0; r < rounds; ++r) {
        re.push_back(medir(estaticos, seconds, checksum));
        rd.push_back(medir(dinamicos, seconds, checksum));
        rc.push_back(medirClasse(estaticos, seconds, checksum));
    }
    std::printf("static payloads (payload + CRC):            %12.0f /s  (median of %d rounds)\n", mediana(re), rounds);
    std::printf("dynamic payloads (payload + CRC):           %12.0f /s  (median of %d rounds)\n", mediana(rd), rounds);
    std::printf("static through TPxPIXQRCodeEstatico (QString): %9.0f /s  (median of %d rounds)\n", mediana(rc), rounds);
    // The sum depends on how many payloads fitted in the time, so it differs between runs and is
    // no check of their content.
    std::printf("checksum %llu\n", static_cast<unsigned long long>(checksum));
    return 0;
}
