/*
 * Turns a title into its 44-digit bar code, and a code into its typeable line and its bar pattern.
 * montarCodigoBarra finds the bank's rule, checks the due date, amount and free field, and writes
 * the output buffer after all checks have passed, with the general digit last. The fixed-size
 * functions expect digits at fixed offsets, so LinhaDigitavel tests the text before calling one
 * and otherwise falls back to string copies.
 */
#include "slip_engine/barcode.h"

#include "platform/text/texto.h"
#include "slip_engine/core/errors.h"
#include "slip_engine/core/text.h"
#include "slip_engine/registry.h"
#include "slip_engine/routines.h"

#include <array>
#include <cstring>

namespace slip {

namespace {

constexpr std::int64_t kMaxCents = 9999999999; // ten digits

// Indexed by digit; each pattern has five elements, exactly two of them wide ("1").
const char* const kItfPatterns[10] = {"00110", "10001", "01001", "11000", "00101",
                                      "10100", "01100", "00011", "10010", "01010"};

// Fills from the right, pads with zeros and drops any higher digits that do not fit, so callers
// check the range first. The value must not be negative, as value % 10 would then give characters
// below "0".
void writeDigits(char* out, std::int64_t value, int width)
{
    for (int k = width - 1; k >= 0; --k) {
        out[k] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

// Digit + the modulo 10 digit of the digits (a field of the typeable line).
void lineField(const char* digits, int n, char* out, int split)
{
    // Room for the longest field, 10 digits, plus its check digit.
    char g[11];
    std::memcpy(g, digits, static_cast<std::size_t>(n));
    g[n] = static_cast<char>('0' + modulo10(std::string_view(g, static_cast<std::size_t>(n))));
    std::memcpy(out, g, static_cast<std::size_t>(split));
    out[split] = '.';
    std::memcpy(out + split + 1, g + split, static_cast<std::size_t>(n + 1 - split));
}

// Weights of the general digit by position of the 44-digit code: 2 to 9
// from the right over positions 44 to 6 and 4 to 1; position 5 (the digit
// itself) weighs nothing.
constexpr std::array<int, 44> makeGeneralWeights()
{
    std::array<int, 44> w{};
    int weight = 2;
    for (int k = 43; k >= 0; --k) {
        // Skipped without advancing the weight, so the cycle runs on across the gap: position 6
        // weighs 8 and position 4 weighs 9.
        if (k == 4)
            continue;
        w[static_cast<std::size_t>(k)] = weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    return w;
}
constexpr std::array<int, 44> kGeneralWeights = makeGeneralWeights();

// The general digit of a 44-digit code (all digits known).
char digitoGeral(const char* code)
{
    int sum = 0;
    for (std::size_t k = 0; k < 44; ++k)
        sum += (code[k] - '0') * kGeneralWeights[k];
    int r = sum % 11;
    // Remainders 2 to 10 give 9 to 1; 0 and 1 would give 11 and 10, which are not single digits,
    // and become "1". The general digit is thus never "0".
    return r <= 1 ? '1' : static_cast<char>('0' + 11 - r);
}

} // namespace

char digitoGeralCodigoBarra(std::string_view code43)
{
    int r = modulo11Remainder(code43, 9);
    return r <= 1 ? '1' : static_cast<char>('0' + 11 - r);
}

void montarCodigoBarra(TblTitulo& titulo, char out[44])
{
    // Three characters without a terminator, hence memcmp and the explicit length wherever it is
    // used.
    char code3[3];
    const BankRule& rule = regraCodigoBarra(titulo, code3);

    // Due-date factor: four digits, so only 07/10/1997 to 13/10/2049.
    if (titulo.DataVencimento.isUnset())
        throw FieldError("DataVencimento",
                         "Data de vencimento (DataVencimento) não informada: o código de barras exige o vencimento");
    std::int64_t factor = fatorVencimento(titulo.DataVencimento);
    // A fifth digit would be lost in writeDigits and give the code another due date.
    if (factor < 0 || factor > 9999)
        throw FieldError("DataVencimento",
                         "Data de vencimento (DataVencimento) " + formatShortDate(titulo.DataVencimento) +
                             " fora da faixa do fator de vencimento (07/10/1997 a 13/10/2049)");

    // Amount: ten digits of cents.
    std::int64_t cents = titulo.ValorDocumento.toCents(Rounding::HalfAwayFromZero);
    if (cents < 0)
        throw FieldError("ValorDocumento", "Valor do documento (ValorDocumento) negativo: " +
                                               titulo.ValorDocumento.format2(',', '.'));
    if (cents > kMaxCents)
        throw FieldError("ValorDocumento", "Valor do documento (ValorDocumento) " +
                                               titulo.ValorDocumento.format2(',', '.') +
                                               " acima do máximo do código de barras (99.999.999,99)");

    FieldText campo;
    rule.campoLivreInto(titulo, campo);
    // Exactly 25 digits are copied below, so this check also keeps that copy within the text.
    if (campo.size() != 25 || !SaoDigitos(campo.view(), Vazio::Aceito))
        throw FieldError("CampoLivre", formatMessage("O campo livre do código de barras do banco %s (\"%s\") tem " +
                                                         std::to_string(campo.size()) +
                                                         " caracteres; são exigidos 25 dígitos",
                                                     {std::string(code3, 3), campo.str()}));

    // Set or cleared on every successful build, so a title moved from bank 021 to another bank
    // does not keep its old key.
    if (std::memcmp(code3, "021", 3) == 0)
        titulo.ChaveASBACE.assign(campo.view());
    else
        titulo.ChaveASBACE.clear();

    std::memcpy(out, code3, 3);
    out[3] = '9';
    writeDigits(out + 5, factor, 4);
    writeDigits(out + 9, cents, 10);
    std::memcpy(out + 19, campo.view().data(), 25);
    out[4] = '0'; // its weight is 0: the digit is over the 43 others
    // Must come last, since the digit depends on everything else in the buffer.
    out[4] = digitoGeral(out);
}

// The blocks are reordered: bank, currency and the first 5 free-field digits, then the other 20 in
// two tens, then the general digit, then factor and amount. The first three gain a check digit and
// a dot; with the four blanks this makes 11 + 1 + 12 + 1 + 12 + 1 + 1 + 1 + 14 = 54 characters.
void montarLinhaDigitavel(const char code[44], char out[54])
{
    char c1[9];
    std::memcpy(c1, code, 4);
    std::memcpy(c1 + 4, code + 19, 5);
    lineField(c1, 9, out, 5);          // 11 characters
    out[11] = ' ';
    lineField(code + 24, 10, out + 12, 5); // 12 characters
    out[24] = ' ';
    lineField(code + 34, 10, out + 25, 5);
    out[37] = ' ';
    out[38] = code[4];
    out[39] = ' ';
    std::memcpy(out + 40, code + 5, 14);
}

std::string TblCobCodBar::LinhaDigitavel() const
{
    // montarLinhaDigitavel reads up to offset 43 with no length of its own, so both conditions
    // must hold before the call.
    if (Codigo.size() == 44 && SaoDigitos(Codigo, Vazio::Aceito)) {
        char line[54];
        montarLinhaDigitavel(Codigo.data(), line);
        return std::string(line, sizeof line);
    }
    // Any other text: the same steps, each copy taking what there is.
    auto group = [](std::string g, long split) {
        g += DigitoModulo10(g);
        return text::copy(g, 1, split) + "." + text::copy(g, split + 1, 100);
    };
    std::string f1 = group(text::copy(Codigo, 1, 4) + text::copy(Codigo, 20, 5), 5);
    std::string f2 = group(text::copy(Codigo, 25, 10), 5);
    std::string f3 = group(text::copy(Codigo, 35, 10), 5);
    return f1 + " " + f2 + " " + f3 + " " + text::copy(Codigo, 5, 1) + " " + text::copy(Codigo, 6, 14);
}

std::string TblCobCodBar::MontarBarras2de5() const
{
    std::string s;
    s.reserve(Codigo.size() * 5 + 5);
    for (char c : Codigo) {
        if (c < '0' || c > '9')
            return "Erro";
        s += kItfPatterns[c - '0'];
    }
    // Digits are drawn in pairs, so an odd count gets a leading zero: "123" is drawn as "0123".
    if (Codigo.size() % 2 != 0)
        s.insert(0, kItfPatterns[0]);
    // "0000" is the start pattern and "100" the stop pattern; 44 digits give 4 + 220 + 3 = 227
    // elements.
    std::string out = "0000";
    out.reserve(4 + s.size() + 3);
    // Takes ten elements, two digits, per turn. The pair "01" has the patterns "00110" and "10001"
    // and becomes "0100101001".
    for (std::size_t i = 0; i + 9 < s.size(); i += 10)
        for (std::size_t k = 0; k < 5; ++k) {
            out += s[i + k];     // bar of the first digit of the pair
            out += s[i + 5 + k]; // space of the second
        }
    out += "100";
    return out;
}

} // namespace slip
