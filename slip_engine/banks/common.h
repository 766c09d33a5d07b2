#pragma once
// What the bank rules share: the bank's profile (code, name, what its file
// methods do), the pieces the free fields and slip texts are built from, and
// the title-number guard of the bar code.
//
// Field notation, as the banks' manuals write them: N(field, w) is the field
// to w digits, "0" on the left, keeping its rightmost characters
// (FormatarCampo); a field used without a width is taken as it is.

#include "slip_engine/bank_rule.h"
#include "slip_engine/registry.h"
#include "slip_engine/routines.h"

#include <string>
#include <string_view>

namespace slip::banks {

enum class FileMethods {
    AnswerFalse,       // add nothing, read nothing, answer false
    RaiseNotAvailable, // raise "... não está disponível para o banco %s - %s"
    Separate,          // the bank's collection files live in their own module
    Own,               // the rule overrides GerarRemessa and LerRetorno itself
};

struct BankProfile {
    const char* codigo;
    const char* nome;
    FileMethods arquivos;
};

// A rule whose name and file methods come from its profile.
class ProfiledRule : public BankRule {
public:
    explicit ProfiledRule(BankProfile profile) : profile_(profile) {}

    bool publishes(RuleMethod m) const override;
    std::string GetNomeBanco() const override { return profile_.nome; }
    bool GerarRemessa(TblCobranca& cobranca, std::vector<std::string>& remessa) const override;
    bool LerRetorno(TblCobranca& cobranca, const std::vector<std::string>& retorno) const override;

    const BankProfile& profile() const { return profile_; }

protected:
    // Appends NossoNumero to `width` digits. A title number with more
    // significant characters than the bank's field holds is refused: cutting
    // it would put another title's number in the bar code.
    void nossoNumero(FieldText& out, const TblTitulo& t, int width) const;
    void checkNossoNumero(std::string_view nossoNumero, int width) const;

private:
    BankProfile profile_;
};

// The pieces.
std::string N(std::string_view value, int width);
// The first k characters of the field, then to w digits.
std::string firstN(std::string_view value, int k, int width);
// To w characters padded on the right with blanks.
std::string padRight(std::string_view value, int width);
// To w characters with blanks on the left.
std::string padLeftBlank(std::string_view value, int width);
// Width of a beneficiary code that is never cut: 7, or its length when longer.
int codeWidth(std::string_view codigoCedente);
// The last two digits of the current year of the engine's clock.
std::string currentYY();
// The "P" rule over a base text: modulo 11 with weights 2 to 7; remainder 1
// gives "P", 0 gives "0", any other r gives 11 - r.
char pRule(std::string_view base);

inline std::string digitText(int d) { return std::string(1, static_cast<char>('0' + d)); }

// Shortcuts to the account and the beneficiary of a title.
inline const TblContaBancaria& conta(const TblTitulo& t) { return t.Cedente.ContaBancaria; }
inline const TblCedente& cedente(const TblTitulo& t) { return t.Cedente; }

} // namespace slip::banks
