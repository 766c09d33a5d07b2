/*
 * Turns amounts and dates into Brazilian text without asking the locale. formatFloat reads the
 * picture, gets rounded digits from arredondar, groups them with agrupar and adds the sign last;
 * numero, numeroInteiro and moeda are fixed pictures on top of it. floatToStr stands apart and
 * uses no picture. There is no shared state, so calls may come in any order.
 */
#include "printing/formatos.h"

#include <QDateTime>
#include <cmath>

namespace printing {

namespace {

// The decimal digits of |valor| rounded half away from zero to `decimais`
// places, from its 15 significant digits: {integer digits, decimal digits}.
std::pair<QString, QString> arredondar(double valor, int decimais)
{
    const double a = std::fabs(valor);
    // Zero, infinity and NaN all come out as zero digits, because the steps below need a finite
    // number with an exponent.
    if (a == 0 || !std::isfinite(a)) return {QStringLiteral("0"), QString(decimais, u'0')};
    // d.dddddddddddddde±x: 15 significant digits, correctly rounded.
    const QString e = QString::number(a, 'e', 14);
    const qsizetype p = e.indexOf(u'e');
    QString digitos = e.left(p).remove(u'.');
    const int expoente = e.mid(p + 1).toInt();
    // digitos holds d0.d1d2...; the point sits after expoente + 1 digits.
    int ponto = expoente + 1;
    // Below 1, zeros go in front: 0.05 has ponto -1, gets two zeros and becomes "005...", read as
    // 0.05.
    if (ponto <= 0) {
        digitos = QString(-ponto + 1, u'0') + digitos;
        ponto = 1;
    }
    if (digitos.size() < ponto + decimais + 1) digitos += QString(ponto + decimais + 1 - digitos.size(), u'0');
    // Round at ponto + decimais.
    const int corte = ponto + decimais;
    const bool sobe = digitos[corte].unicode() >= u'5';
    digitos.truncate(corte);
    if (sobe) {
        int i = corte - 1;
        while (i >= 0 && digitos[i] == u'9') digitos[i--] = u'0';
        if (i >= 0) digitos[i] = QChar(char16_t(digitos[i].unicode() + 1));
        else {
            // The carry ran through all the digits: 9.995 to two places turns 999 into 000, then
            // 1000, and the point moves to give 10,00.
            digitos.prepend(u'1');
            ++ponto;
        }
    }
    QString inteiro = digitos.left(ponto);
    while (inteiro.size() > 1 && inteiro[0] == u'0') inteiro.remove(0, 1);
    return {inteiro, digitos.mid(ponto, decimais)};
}

QString agrupar(const QString& inteiro)
{
    QString out;
    const qsizetype n = inteiro.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A point goes where the digits left are a multiple of three: 1234567 gets them before the
        // 2 and the 5.
        if (i > 0 && (n - i) % 3 == 0) out += u'.';
        out += inteiro[i];
    }
    return out;
}

}  // namespace

QString formatFloat(const QString& picture, double valor)
{
    const qsizetype ponto = picture.indexOf(u'.');
    const QString parteInteira = ponto < 0 ? picture : picture.left(ponto);
    const QString parteDecimal = ponto < 0 ? QString() : picture.mid(ponto + 1);
    const bool milhares = parteInteira.contains(u',');
    const int minimoInteiro = int(parteInteira.count(u'0'));
    int decimaisFixos = 0, decimaisMax = 0;
    for (QChar c : parteDecimal) {
        if (c == u'0') {
            ++decimaisFixos;
            ++decimaisMax;
        } else if (c == u'#') {
            ++decimaisMax;
        }
    }
    auto [inteiro, decimal] = arredondar(valor, decimaisMax);
    while (decimal.size() > decimaisFixos && decimal.endsWith(u'0')) decimal.chop(1);
    // A picture with no "0" before the point drops a lone zero: "#.00" of 0.5 is ",50".
    if (inteiro == QLatin1String("0") && minimoInteiro == 0) inteiro.clear();
    if (inteiro.size() < minimoInteiro) inteiro = QString(minimoInteiro - inteiro.size(), u'0') + inteiro;
    QString out = milhares ? agrupar(inteiro) : inteiro;
    if (!decimal.isEmpty()) out += u',' + decimal;
    // A negative amount that rounds to zero loses its sign: -0.004 prints "0,00".
    const bool zero = !(inteiro.count(u'0') != inteiro.size() || decimal.count(u'0') != decimal.size());
    if (valor < 0 && !zero) out.prepend(u'-');
    return out;
}

QString numero(double valor) { return formatFloat(QStringLiteral("#,##0.00"), valor); }
QString numeroInteiro(double valor) { return formatFloat(QStringLiteral("#,##0"), valor); }

QString moeda(double valor)
{
    const QString n = formatFloat(QStringLiteral("#,##0.00"), std::fabs(valor));
    const bool negativo = valor < 0 && n != QLatin1String("0,00");
    return (negativo ? QStringLiteral("-R$ ") : QStringLiteral("R$ ")) + n;
}

QString floatToStr(double valor)
{
    // Switches to exponent form from 1e15 upwards.
    QString s = QString::number(valor, 'g', 15);
    s.replace(u'.', u',');
    return s;
}

QString dataTexto(const QDate& data) { return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

}  // namespace printing
