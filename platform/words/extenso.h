#pragma once
// Amount in Portuguese words, as printed on trade bills and cheques:
// "mil duzentos e trinta e quatro reais e cinquenta centavos".

#include <QObject>
#include <QString>
#include <stdexcept>

namespace platform::words {

// The largest amount written in words: the largest a NUMERIC(15,2) field holds.
inline constexpr double kMaiorValor = 9999999999999.99;

// Raised for an amount that has no words here (negative, above kMaiorValor,
// not a number).
class ExtensoError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct Moeda {
    QString singular = QStringLiteral("real");
    QString plural = QStringLiteral("reais");
    QString centavoSingular = QStringLiteral("centavo");
    QString centavoPlural = QStringLiteral("centavos");
};

// The words of an amount, rounded to cents. Zero is "zero reais".
QString extenso(double valor, const Moeda& moeda = {});
// The words of a whole number of cents.
QString extensoCentavos(long long centavos, const Moeda& moeda = {});
// The words of a whole number alone ("cento e um"), 0 to 999 999 999 999 999.
QString numeroPorExtenso(long long n);

// The component a form carries: setting its value makes its text the words.
class Extenso : public QObject {
    Q_OBJECT
public:
    explicit Extenso(QObject* parent = nullptr) : QObject(parent) {}

    double Valor() const { return valor_; }
    void setValor(double v);   // throws ExtensoError; the text is left as it was then
    QString Texto() const { return texto_; }

    Moeda moeda() const { return moeda_; }
    void setMoeda(const Moeda& m);

private:
    double valor_ = 0;
    QString texto_;
    Moeda moeda_;
};

}  // namespace platform::words
