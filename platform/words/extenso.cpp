/*
 * Turns an amount or a whole number into Portuguese words. The calls meet in porExtenso, which
 * cuts the number into groups of three digits, has grupo word each one and adds the scale name.
 * extenso checks a double, rounds it to cents and hands it to extensoCentavos, which words the
 * whole part and the cents separately and adds the currency names. Extenso keeps a value, a
 * currency and the text made from them in step.
 */
#include "platform/words/extenso.h"

#include <QStringList>
#include <array>
#include <cmath>

namespace platform::words {

namespace {

// Fifteen digits fill the five groups kEscalas can name. A higher limit needs another scale there,
// or porExtenso would drop the leading digits.
constexpr long long kMaiorCentavos = 999999999999999LL;   // kMaiorValor in cents

// Indexed directly by 0 to 19, since the numbers below twenty are not built from tens and units.
const std::array<const char16_t*, 20> kUnidades = {
    u"zero", u"um", u"dois", u"três", u"quatro", u"cinco", u"seis", u"sete", u"oito", u"nove",
    u"dez", u"onze", u"doze", u"treze", u"quatorze", u"quinze", u"dezesseis", u"dezessete", u"dezoito", u"dezenove"};
const std::array<const char16_t*, 10> kDezenas = {
    u"", u"", u"vinte", u"trinta", u"quarenta", u"cinquenta", u"sessenta", u"setenta", u"oitenta", u"noventa"};
// Entry 1 is the form used from 101 to 199; exactly 100 is answered earlier in grupo.
const std::array<const char16_t*, 10> kCentenas = {
    u"", u"cento", u"duzentos", u"trezentos", u"quatrocentos", u"quinhentos", u"seiscentos", u"setecentos",
    u"oitocentos", u"novecentos"};

struct Escala {
    const char16_t* singular;
    const char16_t* plural;
};
// Index: the group of three digits, counted from the units.
const std::array<Escala, 5> kEscalas = {{{u"", u""},
                                         {u"mil", u"mil"},
                                         {u"milhão", u"milhões"},
                                         {u"bilhão", u"bilhões"},
                                         {u"trilhão", u"trilhões"}}};

QString s(const char16_t* t) { return QString::fromUtf16(t); }

// 1 to 999.
QString grupo(int n)
{
    if (n == 100) return QStringLiteral("cem");
    QStringList partes;
    if (n >= 100) partes << s(kCentenas[n / 100]);
    const int resto = n % 100;
    if (resto >= 20) {
        partes << s(kDezenas[resto / 10]);
        if (resto % 10) partes << s(kUnidades[resto % 10]);
    } else if (resto > 0) {
        partes << s(kUnidades[resto]);
    }
    // 234 gives "duzentos", "trinta" and "quatro", joined as "duzentos e trinta e quatro"; 215
    // gives "duzentos e quinze".
    return partes.join(QStringLiteral(" e "));
}

QString porExtenso(long long n)
{
    // Zero must leave here: the search for the lowest non-zero group below would otherwise run
    // past the array.
    if (n == 0) return s(kUnidades[0]);
    std::array<int, kEscalas.size()> grupos{};
    // Lowest group first: 1234 becomes 234, 1, 0, 0, 0.
    for (size_t i = 0; i < grupos.size(); ++i) {
        grupos[i] = int(n % 1000);
        n /= 1000;
    }
    int ultimo = 0;   // the lowest group that is not zero
    while (grupos[size_t(ultimo)] == 0) ++ultimo;
    QString out;
    for (int i = int(grupos.size()) - 1; i >= 0; --i) {
        const int g = grupos[size_t(i)];
        if (g == 0) continue;
        QString texto;
        if (i == 1 && g == 1) texto = QStringLiteral("mil");   // "mil", never "um mil"
        else {
            texto = grupo(g);
            if (i > 0) texto += u' ' + s(g == 1 ? kEscalas[size_t(i)].singular : kEscalas[size_t(i)].plural);
        }
        if (!out.isEmpty()) {
            // The last group is joined with "e" when it is below one hundred or
            // a round hundred: "mil e um", "mil e cem", "mil duzentos e dez".
            const bool comE = i == ultimo && (g < 100 || g % 100 == 0);
            out += comE ? QStringLiteral(" e ") : QStringLiteral(" ");
        }
        out += texto;
    }
    return out;
}

}  // namespace

QString numeroPorExtenso(long long n)
{
    if (n < 0 || n > kMaiorCentavos) throw ExtensoError("Número fora do intervalo do extenso: " + std::to_string(n));
    return porExtenso(n);
}

QString extensoCentavos(long long centavos, const Moeda& moeda)
{
    if (centavos < 0 || centavos > kMaiorCentavos)
        throw ExtensoError("Valor fora do intervalo do extenso: " + std::to_string(centavos) + " centavos");
    const long long inteiro = centavos / 100;
    const int cents = int(centavos % 100);
    if (inteiro == 0 && cents == 0) return porExtenso(0) + u' ' + moeda.plural;
    QString out;
    if (inteiro > 0) {
        // 2000000 gives "dois milhões de reais", but 2000001 gives "dois milhões e um reais".
        out = porExtenso(inteiro);
        // "um milhão de reais": a round million or more takes "de".
        if (inteiro >= 1000000 && inteiro % 1000000 == 0) out += QStringLiteral(" de");
        out += u' ' + (inteiro == 1 ? moeda.singular : moeda.plural);
    }
    if (cents > 0) {
        if (!out.isEmpty()) out += QStringLiteral(" e ");
        out += porExtenso(cents) + u' ' + (cents == 1 ? moeda.centavoSingular : moeda.centavoPlural);
    }
    return out;
}

QString extenso(double valor, const Moeda& moeda)
{
    // The 0.004 allows for floating point error at the top of the range and is less than half a
    // cent, so an accepted value still rounds to at most kMaiorCentavos.
    if (!std::isfinite(valor) || valor < 0 || valor > kMaiorValor + 0.004)
        throw ExtensoError("Valor fora do intervalo do extenso: " + QString::number(valor, 'f', 2).toStdString());
    return extensoCentavos(std::llround(valor * 100.0), moeda);
}

void Extenso::setValor(double v)
{
    // The text is built before the value is stored, so a throw leaves both as they were.
    texto_ = extenso(v, moeda_);
    valor_ = v;
}

void Extenso::setMoeda(const Moeda& m)
{
    // valor_ is zero or has already passed setValor, so wording it again stays in range.
    moeda_ = m;
    texto_ = extenso(valor_, moeda_);
}

}  // namespace platform::words
