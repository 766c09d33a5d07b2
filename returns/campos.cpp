/*
 * Cuts fields out of fixed-position lines and turns their text into numbers, dates and display
 * text. The cutters keep the position beside the text, and the amount conversions use it to say
 * where a bad value sits. Failure takes three forms: functions returning an optional give nothing,
 * the date functions give a null QDate, and the amounts and numeroDeTexto throw ErroConversao. No
 * state is kept between calls.
 */
#include "returns/campos.h"

#include <cmath>

#include "platform/text/cp1252.h"

namespace returns {

namespace {

// Accepts ASCII digits alone: QChar::isDigit would also take digits of other scripts, for which
// subtracting u'0' gives wrong values.
bool digito(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

QString citado(QStringView s) { return QStringLiteral("\"") + s.toString() + QStringLiteral("\""); }

// Accumulates up to 18 digits exactly; more digits than that are beyond any
// key or amount a return file carries.
std::optional<qlonglong> acumula(QStringView digitos)
{
    // Leading zeros go before the length test, so they do not count against the 18 digits. Empty
    // or all-zero input gives 0.
    qsizetype i = 0;
    while (i < digitos.size() && digitos[i] == u'0') ++i;
    // Eighteen nines still fit a qlonglong, so the loop below cannot overflow.
    if (digitos.size() - i > 18) return std::nullopt;
    qlonglong n = 0;
    for (; i < digitos.size(); ++i) n = n * 10 + (digitos[i].unicode() - u'0');
    return n;
}

std::optional<int> parte(QStringView s, int minimo, int maximo)
{
    // Length is measured after trimming, so " 5" passes as a one-digit day. Ranges such as 1-31
    // are left to QDate.
    const QString t = Trim(s);
    if (t.size() < minimo || t.size() > maximo || !SaoDigitos(t, Vazio::Recusado)) return std::nullopt;
    return t.toInt();
}

}  // namespace

QString Campo::posicoes() const
{
    if (inicio <= 0) return {};
    if (largura <= 1) return QStringLiteral("posição %1").arg(inicio);
    return QStringLiteral("posições %1-%2").arg(inicio).arg(inicio + largura - 1);
}

Campo campoBruto(QStringView linha, int inicio, int largura)
{
    return Campo{platform::text::field(linha, inicio, largura), inicio, largura};
}

Campo campo(QStringView linha, int inicio, int largura)
{
    Campo c = campoBruto(linha, inicio, largura);
    // Only the text shrinks; inicio and largura still describe the whole field, so messages name
    // its full columns.
    c.texto = Trim(c.texto);
    return c;
}

std::optional<qlonglong> inteiroDosDigitos(QStringView digitos)
{
    if (!SaoDigitos(digitos, Vazio::Recusado)) return std::nullopt;
    return acumula(digitos);
}

std::optional<QVariant> numeroOuNada(QStringView texto)
{
    const QString t = Trim(texto);
    // There are two kinds of nothing: a null QVariant means the text was blank, while nullopt
    // means it was not a number.
    if (t.isEmpty()) return QVariant();
    qsizetype i = 0;
    bool negativo = false;
    if (t[0] == u'+' || t[0] == u'-') {
        negativo = t[0] == u'-';
        ++i;
    }
    qsizetype ponto = -1;
    for (qsizetype k = i; k < t.size(); ++k) {
        if (t[k] == u'.' || t[k] == u',') {
            // A second separator is refused, so "1.234,56" with its thousands point is not a
            // number here.
            if (ponto >= 0) return std::nullopt;
            ponto = k;
        } else if (!digito(t[k])) {
            return std::nullopt;
        }
    }
    const QStringView inteiro = ponto >= 0 ? QStringView(t).mid(i, ponto - i) : QStringView(t).mid(i);
    const QStringView fracao = ponto >= 0 ? QStringView(t).mid(ponto + 1) : QStringView();
    if (inteiro.isEmpty() && fracao.isEmpty()) return std::nullopt;
    bool fracaoZero = true;
    for (QChar c : fracao)
        if (c != u'0') fracaoZero = false;
    // A fraction that is absent or all zeros keeps the value an exact integer: "12,00" gives the
    // qlonglong 12. Above 18 digits acumula gives nothing and the double path below takes over,
    // where rounding is possible.
    if (fracaoZero) {
        if (auto n = acumula(inteiro.isEmpty() ? QStringView(u"0") : inteiro)) return QVariant(negativo ? -*n : *n);
    }
    QString texto10 = inteiro.isEmpty() ? QStringLiteral("0") : inteiro.toString();
    if (!fracao.isEmpty()) texto10 += u'.' + fracao.toString();
    bool ok = false;
    const double d = texto10.toDouble(&ok);   // only digits and '.' here: the same in every locale
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return QVariant(negativo ? -d : d);
}

QVariant numeroDeTexto(QStringView texto, const QString& oque)
{
    if (auto v = numeroOuNada(texto)) return *v;
    throw ErroConversao((oque + QStringLiteral(": ") + citado(Trim(texto)) + QStringLiteral(" não é um número válido")).toStdString());
}

double valorCentavos(const Campo& c, const QString& oque)
{
    // An empty field is an error here, not zero; a field of zeros gives 0.
    auto n = inteiroDosDigitos(c.texto);
    if (!n) {
        QString onde = c.posicoes().isEmpty() ? oque : oque + QStringLiteral(" (") + c.posicoes() + u')';
        throw ErroConversao((onde + QStringLiteral(": ") + (c.texto.isEmpty() ? QStringLiteral("vazio") : citado(c.texto)) +
                             QStringLiteral(" não é um valor em dígitos"))
                                .toStdString());
    }
    return double(*n) / 100.0;
}

double valorInteiroDecimais(const Campo& inteiro, const Campo& decimais, const QString& oque)
{
    // "inteiro,decimais" as the original joined them: both parts must be digits.
    auto i = inteiroDosDigitos(inteiro.texto);
    auto d = inteiroDosDigitos(decimais.texto);
    if (!i || !d || decimais.texto.size() > 2) {
        QString onde = oque;
        if (inteiro.inicio > 0 && decimais.inicio > 0)
            onde += QStringLiteral(" (posições %1-%2)").arg(inteiro.inicio).arg(decimais.inicio + decimais.largura - 1);
        throw ErroConversao((onde + QStringLiteral(": ") + citado(inteiro.texto + u',' + decimais.texto) +
                             QStringLiteral(" não é um valor válido"))
                                .toStdString());
    }
    // A single decimal digit counts tenths: "12" and "5" give 12.50, while "12" and "05" give
    // 12.05.
    const double cents = decimais.texto.size() == 1 ? double(*d) * 10.0 : double(*d);
    return double(*i) + cents / 100.0;
}

int anoComJanela(int doisDigitos, int anoCorrente)
{
    if (anoCorrente <= 0) anoCorrente = QDate::currentDate().year();
    // The window's first year. In 2026 it is 1976, so 76 stays 1976, while 75 gives 1975, falls
    // before the window and becomes 2075.
    const int inicio = anoCorrente - 50;
    int ano = (inicio / 100) * 100 + doisDigitos;
    if (ano < inicio) ano += 100;
    return ano;
}

QDate dataDeTexto(QStringView dia, QStringView mes, QStringView ano)
{
    auto d = parte(dia, 1, 2);
    auto m = parte(mes, 1, 2);
    const QString a = Trim(ano);
    auto y = parte(a, 1, 4);
    if (!d || !m || !y) return {};
    int year = *y;
    // The number of characters decides, not the value: "26" goes through the window, "0026" stays
    // the year 26.
    if (a.size() <= 2) year = anoComJanela(year);
    if (year < 1) return {};
    return QDate(year, *m, *d);   // invalid (31/02) stays a null QDate
}

QDate dataDDMMAAAA(QStringView f)
{
    // A short field leaves its later pieces empty, and "00000000" has year 0; both end as a null
    // QDate in dataDeTexto.
    const QString t = Trim(f);
    return dataDeTexto(QStringView(t).mid(0, 2), QStringView(t).mid(2, 2), QStringView(t).mid(4, 4));
}

QDate dataAAAAMMDD(QStringView f)
{
    const QString t = Trim(f);
    return dataDeTexto(QStringView(t).mid(6, 2), QStringView(t).mid(4, 2), QStringView(t).mid(0, 4));
}

QDate dataDDMMAA(QStringView f)
{
    const QString t = Trim(f);
    return dataDeTexto(QStringView(t).mid(0, 2), QStringView(t).mid(2, 2), QStringView(t).mid(4, 2));
}

QString textoDDMMAAAA(QStringView f)
{
    const QString t = Trim(f);
    return Trim(QStringView(t).mid(0, 2)) + u'/' + Trim(QStringView(t).mid(2, 2)) + u'/' + Trim(QStringView(t).mid(4, 4));
}

double SoNumerosValor(const QString& s)
{
    double v = 0;
    for (QChar c : s)
        if (digito(c)) v = v * 10 + (c.unicode() - u'0');
    return v;
}

// Works on characters, so a long number keeps all its digits where SoNumerosValor's double may
// round above 2^53. "T00120" gives "120".
QString textoSoNumerosValor(const QString& s)
{
    QString d;
    for (QChar c : s)
        if (digito(c) && !(d.isEmpty() && c == u'0')) d.append(c);
    return d.isEmpty() ? QStringLiteral("0") : d;
}

QString textoDeNumero(double v)
{
    // The bound is tested before the cast, which is undefined for a value a qlonglong cannot hold.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e18) return QString::number(qlonglong(v));
    return QString::number(v, 'g', 15);
}

Campo campo(QStringView linha, const platform::text::FieldSpec& f) { return campo(linha, f.start, f.width()); }
Campo campoBruto(QStringView linha, const platform::text::FieldSpec& f) { return campoBruto(linha, f.start, f.width()); }
Campo codigo(QStringView linha, const platform::text::FieldSpec& f, int n, int largura)
{
    // For a field at 231 with two-character codes, the third starts at 231 + 2 * 2 = 235. The
    // caller keeps n within the field; it is not checked here.
    return campo(linha, f.start + (n - 1) * largura, largura);
}

}  // namespace returns
