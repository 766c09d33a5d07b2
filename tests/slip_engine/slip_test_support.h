#pragma once
// Helpers of the slip engine tests: titles of a bank, a table row of a bank
// rule, and a checker of bar codes and typeable lines written from the
// published FEBRABAN rules alone (it shares no code with the engine).

#include "slip_engine/bank_rule.h"
#include "slip_engine/barcode.h"
#include "slip_engine/model.h"
#include "slip_engine/registry.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace sliptest {

using namespace slip;

// A title of the bank, due on 22/02/2025 (factor 1000), of 1.00.
inline TblTitulo titleOf(const char* banco)
{
    TblTitulo t;
    t.Cedente.ContaBancaria.Banco.setCodigo(banco);
    t.DataVencimento = DateTime::fromDate(2025, 2, 22);
    t.ValorDocumento = Currency::fromCents(100);
    return t;
}

constexpr const char* kCaller = "<caller>";

inline SlipTexts callerTexts()
{
    return {kCaller, kCaller, kCaller, kCaller, kCaller};
}

} // namespace sliptest

namespace slip {
inline std::ostream& operator<<(std::ostream& os, const SlipTexts& s)
{
    return os << "{AAgenciaCodigoCedente=\"" << s.AAgenciaCodigoCedente << "\", ANossoNumero=\"" << s.ANossoNumero
              << "\", ACarteira=\"" << s.ACarteira << "\", AEspecieDocumento=\"" << s.AEspecieDocumento
              << "\", AUsoBanco=\"" << s.AUsoBanco << "\"}";
}

} // namespace slip

namespace sliptest {

// One row of a bank family's table.
struct RuleCase {
    std::string label;
    const char* banco;
    std::function<void(TblTitulo&)> fill;
    std::string digito;     // empty: not checked in this row
    std::string campoLivre; // empty: not checked in this row
    std::optional<SlipTexts> textos = std::nullopt;
};

inline std::ostream& operator<<(std::ostream& os, const RuleCase& c)
{
    return os << c.label;
}

// --- An independent FEBRABAN checker ---------------------------------------

namespace febraban {

inline bool digits(const std::string& s)
{
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return !s.empty();
}

// Typeable-line field digit: weights 2, 1, 2, 1 ... from the right, the
// digits of each product added, 10 minus the sum's last digit (10 -> 0).
inline int fieldDigit(const std::string& s)
{
    int sum = 0;
    bool two = true;
    for (auto it = s.rbegin(); it != s.rend(); ++it, two = !two) {
        int p = (*it - '0') * (two ? 2 : 1);
        sum += p >= 10 ? p - 9 : p;
    }
    return (10 - sum % 10) % 10;
}

// General digit: the 43 digits without position 5, weights 2 to 9 from the
// right; 11 minus the remainder, and 1 where that gives 0, 10 or 11.
inline int generalDigit(const std::string& code44)
{
    std::string s = code44.substr(0, 4) + code44.substr(5);
    int sum = 0, w = 2;
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        sum += (*it - '0') * w;
        w = w == 9 ? 2 : w + 1;
    }
    int d = 11 - sum % 11;
    return (d == 0 || d == 10 || d == 11) ? 1 : d;
}

// Empty when the code is a valid slip bar code; else what is wrong.
inline std::string checkBarCode(const std::string& code)
{
    if (code.size() != 44 || !digits(code))
        return "not 44 digits: " + code;
    if (code[3] != '9')
        return "currency is not 9";
    if (code[4] - '0' != generalDigit(code))
        return "general digit " + std::string(1, code[4]) + " should be " + std::to_string(generalDigit(code));
    return {};
}

// Empty when the line is the typeable line of the code; else what is wrong.
inline std::string checkLine(const std::string& line, const std::string& code)
{
    // "AAAAA.AAAAA BBBBB.BBBBBB CCCCC.CCCCCC D EEEEEEEEEEEEEE"
    if (line.size() != 54)
        return "line is not 54 characters: " + line;
    const char* shape = "#####.##### #####.###### #####.###### # ##############";
    for (std::size_t i = 0; i < 54; ++i) {
        bool ok = shape[i] == '#' ? (line[i] >= '0' && line[i] <= '9') : line[i] == shape[i];
        if (!ok)
            return "bad shape at " + std::to_string(i + 1) + ": " + line;
    }
    std::string d;
    for (char c : line)
        if (c >= '0' && c <= '9')
            d += c;
    std::string f1 = d.substr(0, 9), f2 = d.substr(10, 10), f3 = d.substr(21, 10);
    if (d[9] - '0' != fieldDigit(f1))
        return "field 1 digit wrong";
    if (d[20] - '0' != fieldDigit(f2))
        return "field 2 digit wrong";
    if (d[31] - '0' != fieldDigit(f3))
        return "field 3 digit wrong";
    std::string rebuilt = f1.substr(0, 4) + d.substr(32, 1) + d.substr(33, 14) + f1.substr(4, 5) + f2 + f3;
    if (rebuilt != code)
        return "line rebuilds " + rebuilt + ", not " + code;
    return {};
}

} // namespace febraban

// Runs a family row: digit, free field, full bar code and line, slip texts.
inline void checkRuleCase(const RuleCase& c)
{
    TblTitulo t = titleOf(c.banco);
    if (c.fill)
        c.fill(t);
    const BankRule* rule = RuleRegistry::global().findCode(c.banco);
    ASSERT_NE(rule, nullptr) << c.banco;
    if (!c.digito.empty()) {
        EXPECT_EQ(t.DigitoNossoNumero(), c.digito);
    }
    if (!c.campoLivre.empty()) {
        EXPECT_EQ(rule->GetCampoLivreCodigoBarra(t), c.campoLivre);
        TblCobCodBar cb = t.CodigoBarra();
        EXPECT_EQ(cb.Codigo.substr(19), c.campoLivre);
        EXPECT_EQ(cb.Codigo.substr(0, 3), c.banco);
        EXPECT_EQ(febraban::checkBarCode(cb.Codigo), "");
        EXPECT_EQ(febraban::checkLine(cb.LinhaDigitavel(), cb.Codigo), "");
    }
    if (c.textos) {
        SlipTexts s = callerTexts();
        EXPECT_TRUE(formatarBoleto(t, s));
        EXPECT_EQ(s, *c.textos);
    }
}

} // namespace sliptest
